/*	Drawing of construction lines (material and boundary lines of a construction) over a
	chart, shared by the colour-grid and the vector-field item (library-internal).
*/
#ifndef Plv_ConstructionLineDrawingH
#define Plv_ConstructionLineDrawingH

#include <QPen>
#include <QRectF>

#include <MORVA_ConstructionLines2D.h>

class QPainter;
class QwtScaleMap;

namespace PLV {

/*! Which lines near the rect's edges are still drawn. */
struct ConstructionLineClip {
	/*! Pixels below the rect's bottom edge down to which horizontal lines are drawn. */
	int		below = 0;
	/*! Vertical lines up to the current pen width left of and right of the rect are drawn. */
	bool	penWidthBeside = false;
};

/*! Thin (material) lines with the pen, then thick (boundary) lines with twice its width;
	horizontal lines before vertical ones. Coordinates are truncated to integers and the
	lines clipped to the rect; nothing is drawn with a Qt::NoPen pen.
*/
void drawConstructionLines(QPainter * painter, const MORVA::ConstructionLines2D & lines, const QPen & pen,
						   const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						   const ConstructionLineClip & clip);

} // namespace PLV

#endif // Plv_ConstructionLineDrawingH
