/*
 * Shifts the rectangle that Qwt computes for an in-canvas legend away from the borders it is
 * aligned to, using one offset per direction.
 */
#include "Plv_LegendItem.h"

namespace PLV {

LegendItem::LegendItem() {
	setMargin(4);
	// the offsets take the place of the single border distance
	setBorderDistance(0);
}

void LegendItem::setOffsetInCanvas(Qt::Orientation orientation, int pixels) {
	const int i = orientation == Qt::Horizontal ? 0 : 1;
	// An unchanged offset must not trigger itemChanged(), which can cause a replot.
	if (m_offset[i] == pixels)
		return;
	m_offset[i] = pixels;
	itemChanged();
}

int LegendItem::offsetInCanvas(Qt::Orientation orientation) const {
	return m_offset[orientation == Qt::Horizontal ? 0 : 1];
}

QRect LegendItem::geometry(const QRectF & canvasRect) const {
	QRect r = QwtPlotLegendItem::geometry(canvasRect);
	const Qt::Alignment a = alignment();
	// Inwards means right from the left border but left from the right one: a right-aligned legend
	// at x = 300 with offset 10 moves to 290. Centred directions ignore their offset.
	if (a & Qt::AlignLeft)
		r.moveLeft(r.left() + m_offset[0]);
	else if (a & Qt::AlignRight)
		r.moveLeft(r.left() - m_offset[0]);
	if (a & Qt::AlignTop)
		r.moveTop(r.top() + m_offset[1]);
	else if (a & Qt::AlignBottom)
		r.moveTop(r.top() - m_offset[1]);
	return r;
}

} // namespace PLV
