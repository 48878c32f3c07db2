/*	The report preview: the pages as they will print, the options pages of the report,
	and Print and "Save as PDF".

	The preview lays the report out on an A4 page at PREVIEW_DPI and shows each page as a
	picture; a change of an option page or of a frame's check box lays it out again.
*/
#ifndef Wendle_ReportPreviewH
#define Wendle_ReportPreviewH

#include <map>

#include <QDialog>
#include <QImage>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace Wendle {

class Report;
class ReportData;
class ReportPreview;
class ReportSettingsBase;

/*! Base of the option pages of a report preview. */
class ReportPreviewPageWidget : public QWidget {
	Q_OBJECT
public:
	/*! \param parent The preview the page is made for (the page keeps it; addPage() reparents the page). */
	explicit ReportPreviewPageWidget(QWidget * parent = nullptr);
	/*! The preview the page was made for; null when its parent was none. */
	ReportPreview * preview() const { return m_preview; }
	/*! The settings of the preview's report; null without preview. */
	ReportSettingsBase * reportSettings() const;
signals:
	/*! An option that changes the look (not the data) changed. */
	void settingsChanged();
	/*! An option of the report settings changed: the report is laid out again. */
	void reportSettingsChanged();

private:
	ReportPreview *	m_preview;	///< not owned
};

/*! Modal preview of a report. */
class ReportPreview : public QDialog {
	Q_OBJECT
public:
	/*! Resolution of the preview's pages (dots per inch). */
	static constexpr int PREVIEW_DPI = 72;

	/*! Gives the data to the report and lets it register its frames (before the first layout).
		\param report Not owned. \param data Not owned.
	*/
	ReportPreview(Report * report, const ReportData * data, QWidget * parent = nullptr);

	/*! Header texts of the pages (project, file, date) and the title of the window. */
	void set(const QString & project, const QString & file, const QString & date, const QString & title);
	/*! Adds an option page (the preview owns it). */
	void addPage(const QString & title, ReportPreviewPageWidget * page);
	/*! A check box that selects or deselects the frame with the id. */
	void registerCheckBox(QCheckBox * box, int frameId);

	/*! Lays the report out again and shows its pages. */
	void updatePreview();
	/*! The report shown (not owned). */
	Report * report() const { return m_report; }
	/*! The pages as shown. */
	const QList<QImage> & pages() const { return m_pages; }
	/*! Saves the report as PDF at the resolution; false after a message when it fails. */
	bool savePdf(const QString & fileName, int dpi = 300);

public slots:
	void print();
	void saveAsPdf();

private:
	Report *			m_report;		///< not owned
	QTabWidget *		m_tabs;
	QWidget *			m_pageArea;
	QVBoxLayout *		m_pageLayout;
	QLabel *			m_pageCount;
	QList<QImage>		m_pages;
	std::map<QCheckBox *, int>	m_boxes;
};

} // namespace Wendle

#endif // Wendle_ReportPreviewH
