/*	The "Vector graphics" page of the chart export dialog: the size in millimetres (typed or
	taken from the host's list of used sizes), data reduction, background, a scaled preview;
	writes PDF, SVG or EMF files or puts an EMF picture on the clipboard.
*/
#ifndef Plv_Export2VectorWidgetH
#define Plv_Export2VectorWidgetH

#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <qwt_plot_renderer.h>

#include "Plv_Export.h"

class QCheckBox;
class QComboBox;

namespace Wendle {
class ValidatingLineEdit;
}

namespace PLV {

class Chart;
class ChartRenderWidget;

/*! Vector export page (object name "PLV__Export2VectorWidget"). */
class PLV_EXPORT Export2VectorWidget : public QWidget {
	Q_OBJECT
public:
	/*! One used export size: the field texts as they stood, and when it was used last. */
	struct DimensionHistory {
		QString		m_width;
		QString		m_height;
		QDateTime	m_lastUsed;
	};

	/*! Largest side in millimetres. */
	static constexpr double MAX_SIDE_MM = 800;

	explicit Export2VectorWidget(QWidget * parent = nullptr);
	~Export2VectorWidget() override;

	/*! The chart to export; the first chart sets 160 x 120 mm. */
	void setChart(Chart * chart);
	/*! Writes both fields; nothing is recomputed. */
	void setDimension(double width, double height);
	/*! The host's list of used sizes (not owned, not null); fills the combo box. */
	void setDimensionHistory(QList<DimensionHistory> * dimensionHistory);
	/*! Marks the current size as used now, adding it to the list when new. */
	void updateDimensionHistory();
	void setDiscardFlags(QwtPlotRenderer::DiscardFlags flags);
	/*! Writes a PDF, SVG or EMF file chosen by the suffix. Any failure (invalid or too large
		size, other suffix, write error) shows its box, returns false and leaves an existing
		file as it was.
	*/
	bool saveToFile(const QString & fileName);
	/*! Puts the chart on the clipboard as EMF (false for a side above the limit). */
	bool copyToClipboard();

	/*! Recomputes the aspect ratio and the preview from the fields; reports whether the
		export buttons may be enabled.
	*/
	void updateDimensions();

	/*! The size in device pixels at resolution dpi. */
	static QSizeF deviceSize(const QSizeF & sizeMM, int dpi);
	/*! The preview (for the host's and the tests' eyes). */
	const ChartRenderWidget * preview() const { return m_preview; }

	/*! Interactive use (default) shows failures in boxes; a batch run sends them to the
		message handler.
	*/
	void setInteractive(bool interactive) { m_interactive = interactive; }

signals:
	void exportButtonsEnabled(bool enabled);

private slots:
	void on_lineEditMMX_editingFinishedSuccessfully();
	void on_lineEditMMY_editingFinishedSuccessfully();
	void on_checkBoxDataReduction_toggled(bool checked);
	void on_comboBoxLastPlotDimensions_currentIndexChanged(int index);

private:
	void setupForm();
	void fillHistoryComboBox();
	/*! The common steps of an export: renderer flags, size check (false after the box, or
		without a chart), history, resolution, the chart in its export state (to be reset by
		the caller).
	*/
	bool prepareExport(QwtPlotRenderer & renderer, QSizeF & devSize, int & dpi);
	bool writeFile(const QString & fileName, const QString & suffix, QwtPlotRenderer & renderer,
				   const QSizeF & devSize, int dpi);

	QCheckBox *						m_keepAspectRatio = nullptr;
	Wendle::ValidatingLineEdit *	m_mmX = nullptr;
	Wendle::ValidatingLineEdit *	m_mmY = nullptr;
	QComboBox *						m_history = nullptr;
	QCheckBox *						m_dataReduction = nullptr;
	QCheckBox *						m_noTransparency = nullptr;
	ChartRenderWidget *				m_preview = nullptr;

	bool							m_interactive = true;
	Chart *							m_chart = nullptr;
	QwtPlotRenderer::DiscardFlags	m_discardFlags;
	double							m_aspectRatio = 4.0 / 3;
	QList<DimensionHistory> *		m_dimensionHistory = nullptr;
};

} // namespace PLV

#endif // Plv_Export2VectorWidgetH
