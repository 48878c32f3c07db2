/*
 * Turns line positions and extents from axis values into pixels and draws them in two passes, one
 * with the given pen and one with a pen of double width. Two lambdas, one per direction, do the
 * mapping and clipping for both passes, and the painter gets its old state back at the end.
 */
#include "Plv_ConstructionLineDrawing.h"

#include <algorithm>
#include <vector>

#include <QPainter>

#include <qwt_scale_map.h>

#include "Plv_Utilities.h"

namespace PLV {

void drawConstructionLines(QPainter * painter, const MORVA::ConstructionLines2D & lines, const QPen & pen,
						   const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						   const ConstructionLineClip & clip) {
	if (pen.style() == Qt::NoPen)
		return;
	auto horizontal = [&](const std::vector<MORVA::ConstructionLines2D::Line> & list) {
		for (const MORVA::ConstructionLines2D::Line & l : list) {
			const int py = truncatedPixel(yMap.transform(l.pos));
			if (py < rect.top() || py > rect.bottom() + clip.below)
				continue;
			const double a = xMap.transform(l.start), b = xMap.transform(l.end);
			const int from = truncatedPixel(std::max(std::min(a, b), rect.left()));
			const int to = truncatedPixel(std::min(std::max(a, b), rect.right()));
			painter->drawLine(from, py, to, py);
		}
	};
	auto vertical = [&](const std::vector<MORVA::ConstructionLines2D::Line> & list) {
		// Read from the painter on each call, so the margin follows the pass: a pen of width 1
		// allows 1 pixel for material lines and 2 for boundary lines.
		const double beside = clip.penWidthBeside ? painter->pen().widthF() : 0.0;
		for (const MORVA::ConstructionLines2D::Line & l : list) {
			const int px = truncatedPixel(xMap.transform(l.pos));
			if (px < rect.left() - beside || px > rect.right() + beside)
				continue;
			const double a = yMap.transform(l.start), b = yMap.transform(l.end);
			// The y map usually runs downwards, so start can land below end; the two are ordered
			// before clamping. Pixels 300 and 100 in a rect from 120 to 280 give 120 to 280.
			const int from = truncatedPixel(std::max(std::min(a, b), rect.top()));
			const int to = truncatedPixel(std::min(std::max(a, b), rect.bottom()));
			painter->drawLine(px, from, px, to);
		}
	};
	painter->save();
	painter->setPen(pen);
	horizontal(lines.m_horizontalMaterialLines);
	vertical(lines.m_verticalMaterialLines);
	QPen thick(pen);
	thick.setWidthF(2 * pen.widthF());
	painter->setPen(thick);
	horizontal(lines.m_horizontalBoundaryLines);
	vertical(lines.m_verticalBoundaryLines);
	painter->restore();
}

} // namespace PLV
