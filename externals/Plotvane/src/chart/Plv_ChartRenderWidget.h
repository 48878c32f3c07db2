/*	The preview of a vector export: draws a chart inside its own bounds as it comes out at
	a size in millimetres, and the logical resolution of the screen a widget is on.
*/
#ifndef Plv_ChartRenderWidgetH
#define Plv_ChartRenderWidgetH

#include <QPoint>
#include <QSizeF>
#include <QWidget>

#include "Plv_Export.h"

namespace PLV {

class Chart;

/*! Logical dots per inch of the widget's screen; without a widget (or its screen) of the
	screen at point, then of the primary screen; 96 without any screen or for a value that
	is not positive.
*/
PLV_EXPORT double logicalScreenDpi(QWidget * widget, const QPoint & point);

/*! Vector export preview. The export page writes the members and calls update(). */
class PLV_EXPORT ChartRenderWidget : public QWidget {
	Q_OBJECT
public:
	explicit ChartRenderWidget(QWidget * parent = nullptr);

	/*! Chart to preview (not owned); null paints the background only. */
	Chart *		m_chart = nullptr;
	/*! Width / height of the preview area. */
	double		m_aspectRatio = 1.0;
	/*! Export size in millimetres. */
	QSizeF		m_sizeMM;
	/*! Curves through their data-reduction fitter. */
	bool		m_dataReduction = false;
	/*! QwtPlotRenderer discard flags of the export. */
	int			m_discardFlags = 0;

	/*! The outline the preview draws in a widget of the given size for an aspect ratio. */
	static QSize previewSize(const QSize & widgetSize, double aspectRatio);

protected:
	void paintEvent(QPaintEvent * event) override;
};

} // namespace PLV

#endif // Plv_ChartRenderWidgetH
