/*	The "Bitmap" page of the chart export dialog: image size in pixels or millimetres at a
	resolution, the rendered image at full size and scaled, saved to a file or copied to the
	clipboard. What is previewed is exactly what is exported.
*/
#ifndef Plv_Export2BitmapWidgetH
#define Plv_Export2BitmapWidgetH

#include <QImage>
#include <QWidget>

#include <qwt_plot_renderer.h>

#include "Plv_Export.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace Wendle {
class AspectRatioBitmapLabel;
class ValidatingLineEdit;
}

namespace PLV {

class Chart;

/*! Bitmap export page (object name "PLV__Export2BitmapWidget"). */
class PLV_EXPORT Export2BitmapWidget : public QWidget {
	Q_OBJECT
public:
	/*! Largest image rendered, in pixels (1 GiB at 4 bytes per pixel). */
	static const qint64 MAX_PIXELS = qint64(1) << 28;

	explicit Export2BitmapWidget(QWidget * parent = nullptr);
	~Export2BitmapWidget() override;

	/*! The chart to render; the first chart sets pixel mode and the chart's widget size. */
	void setChart(Chart * chart);
	/*! Pixel size and resolution; renders at the new size. */
	void setDimension(int width, int height, int resolution);
	/*! Chart parts left out; renders again. */
	void setDiscardFlags(QwtPlotRenderer::DiscardFlags flags);
	/*! Writes the rendered image; the format follows the suffix. A failure shows the
		"Export error" box, returns false and leaves an existing file as it was.
	*/
	bool saveToFile(const QString & fileName);
	/*! Puts the rendered image on the clipboard (false when there is none). */
	bool copyToClipboard();

	/*! The rendered image (null while there is none). */
	const QImage & image() const { return m_image; }
	/*! Width / height of the last complete size. */
	double aspectRatio() const { return m_aspectRatio; }
	/*! True when an image of width x height pixels may be rendered (64-bit product). */
	static bool withinPixelLimit(qint64 width, qint64 height);

	/*! Interactive use (default) shows failures in boxes; a batch run sends them to the
		message handler.
	*/
	void setInteractive(bool interactive) { m_interactive = interactive; }

signals:
	/*! False whenever the sizes are recomputed, true after a successful rendering. */
	void exportButtonsEnabled(bool enabled);

public slots:
	void updateDimensions();

private slots:
	void on_spinBox_resolution_valueChanged(int value);
	void on_lineEditPixelX_editingFinished();
	void on_lineEditPixelY_editingFinished();
	void on_lineEditMMX_editingFinished();
	void on_lineEditMMY_editingFinished();
	void on_radioButtonPixels_toggled(bool checked);

private:
	void setupForm();
	void clearPreviews(const QString & text);
	double pixelsPerMM() const;

	QSpinBox *							m_resolution = nullptr;
	QCheckBox *							m_keepAspectRatio = nullptr;
	QRadioButton *						m_pixels = nullptr;
	QRadioButton *						m_mm = nullptr;
	Wendle::ValidatingLineEdit *		m_pixelX = nullptr;
	Wendle::ValidatingLineEdit *		m_pixelY = nullptr;
	Wendle::ValidatingLineEdit *		m_mmX = nullptr;
	Wendle::ValidatingLineEdit *		m_mmY = nullptr;
	QCheckBox *							m_applyDPI = nullptr;
	QTabWidget *						m_tabs = nullptr;
	QLabel *							m_previewUnscaled = nullptr;
	Wendle::AspectRatioBitmapLabel *	m_previewScaled = nullptr;

	bool							m_interactive = true;
	Chart *								m_chart = nullptr;
	QwtPlotRenderer::DiscardFlags		m_discardFlags;
	double								m_aspectRatio = 4.0 / 3;
	QImage								m_image;
};

} // namespace PLV

#endif // Plv_Export2BitmapWidgetH
