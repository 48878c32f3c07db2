/*	The chart export dialog: a bitmap and a vector graphics page, the chart components to
	keep, copy to the clipboard and export to a file; and the export without a dialog from a
	file specification (the host's "--generate-chart" option).
*/
#ifndef Plv_ExportDialogH
#define Plv_ExportDialogH

#include <string>

#include <QDialog>
#include <QString>

#include "Plv_Export.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace PLV {

class Chart;
class Export2BitmapWidget;
class Export2VectorWidget;

/*! Export dialog (object name "PLV__ExportDialog"). */
class PLV_EXPORT ExportDialog : public QDialog {
	Q_OBJECT
public:
	explicit ExportDialog(QWidget * parent = nullptr);
	~ExportDialog() override;

	/*! Gives the chart to both pages and runs the dialog; true when it was accepted. */
	bool exportChart(Chart * chart);
	/*! Exports without a dialog. fileSpec is a file name, optionally followed by "@" and a
		resolution in dpi (bitmaps only); width and height are pixels for png, jpg and bmp
		files and millimetres for pdf, svg and emf files.
		Failures are reported through the message handler, not in boxes.
		\return the page's result.
		\throw KOR::Exception for a suffix that cannot be written or a bad resolution.
	*/
	bool exportChart(Chart * chart, const std::string & fileSpec, int width, int height);

	Export2VectorWidget * export2VectorWidget() const { return m_vectorPage; }
	Export2BitmapWidget * export2BitmapWidget() const { return m_bitmapPage; }

	/*! Start directory of the file dialog, set by every successful export to a file. */
	static QString m_lastExportDirectory;

	/*! The extension of a file dialog filter: the text between "(*." and the next ")". */
	static QString filterExtension(const QString & filter);
	/*! The bitmap filter: only the formats that can be written here. */
	static QString bitmapFilter();

private slots:
	void onChartComponentToggled();
	void on_pushButtonSave_clicked();
	void on_pushButtonCopyToClipboard_clicked();
	void on_tabWidget_currentChanged(int index);
	void onExportButtonsEnabled(bool enabled);
	void on_lineEditExportFilename_returnPressed();

private:
	void setupForm();

	QGroupBox *				m_renderFlags = nullptr;
	QCheckBox *				m_title = nullptr;
	QCheckBox *				m_legend = nullptr;
	QCheckBox *				m_canvasFrame = nullptr;
	QCheckBox *				m_background = nullptr;
	QCheckBox *				m_canvasBackground = nullptr;
	QTabWidget *			m_tabs = nullptr;
	Export2BitmapWidget *	m_bitmapPage = nullptr;
	Export2VectorWidget *	m_vectorPage = nullptr;
	QPushButton *			m_copy = nullptr;
	QPushButton *			m_save = nullptr;
};

} // namespace PLV

#endif // Plv_ExportDialogH
