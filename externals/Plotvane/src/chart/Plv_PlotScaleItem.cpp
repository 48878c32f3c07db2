/*
 * Draws ticks along a canvas edge by moving the scale item there just before the base class paints
 * it. The alignment names the side the ticks point to, which is why each one belongs on the
 * opposite edge.
 */
#include "Plv_PlotScaleItem.h"

#include <QPen>

#include <qwt_scale_map.h>

namespace PLV {

PlotScaleItem::PlotScaleItem(QwtScaleDraw::Alignment alignment) :
	QwtPlotScaleItem(alignment, 0.0)
{
	QwtScaleDraw * sd = scaleDraw();
	sd->enableComponent(QwtAbstractScaleDraw::Backbone, false);
	sd->enableComponent(QwtAbstractScaleDraw::Labels, false);
	sd->enableComponent(QwtAbstractScaleDraw::Ticks, true);
	sd->setPenWidth(1);
}


void PlotScaleItem::draw(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & canvasRect) const {
	double pos = 0;
	switch (scaleDraw()->alignment()) {
		// The position is an axis value, so the edge pixel goes through invTransform() and the
		// base class maps it back. The small inset keeps the result inside the canvas despite
		// rounding; the base class skips a scale that lies outside.
		case QwtScaleDraw::BottomScale:	pos = yMap.invTransform(canvasRect.top() + 0.01); break;
		case QwtScaleDraw::TopScale:	pos = yMap.invTransform(canvasRect.bottom() - 1); break;
		case QwtScaleDraw::LeftScale:	pos = xMap.invTransform(canvasRect.right() - 1); break;
		case QwtScaleDraw::RightScale:	pos = xMap.invTransform(canvasRect.left() + 0.01); break;
	}
	// setPosition() is not const; the position belongs to the drawing only
	const_cast<PlotScaleItem *>(this)->setPosition(pos);
	QwtPlotScaleItem::draw(painter, xMap, yMap, canvasRect);
}

} // namespace PLV
