/*	Tick marks that point from one canvas edge into the canvas: a BottomScale item sits at
	the top edge, a TopScale item at the bottom edge, a LeftScale item at the right edge and
	a RightScale item at the left edge. The position is recomputed on every draw, so the
	ticks stay on the edges after zooming or resizing.
*/
#ifndef Plv_PlotScaleItemH
#define Plv_PlotScaleItemH

#include <qwt_plot_scaleitem.h>

#include "Plv_Export.h"

namespace PLV {

/*! Inward ticks along one canvas edge. */
class PLV_EXPORT PlotScaleItem : public QwtPlotScaleItem {
public:
	/*! Ticks only (no backbone, no labels), pen width 1. */
	explicit PlotScaleItem(QwtScaleDraw::Alignment alignment);
	void draw(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & canvasRect) const override;
};

} // namespace PLV

#endif // Plv_PlotScaleItemH
