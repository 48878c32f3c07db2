/*	What the sketch says about an item: the side panel about a selected one (names, kinds and
	positions in millimetres, as the user entered the construction, not cell indices) and the
	status line about the one under the mouse.
*/
#ifndef V2D_SelectionTextH
#define V2D_SelectionTextH

#include <QString>

namespace V2D {

class Edge;
class GridGeometry;
class MaterialAssignment;

/*! "Brick\nx: 0 – 240 mm\ny: 0 – 1000 mm" (without the positions when the geometry is empty). */
QString selectionText(const MaterialAssignment & material, const GridGeometry & geometry);

/*! "Interface at the left\nx: 0 mm\ny: 0 – 1000 mm" (without the positions when the geometry is empty). */
QString selectionText(const Edge & edge, const GridGeometry & geometry);

/*! Status line over a material: "Material ClayBrick – click to select". */
QString hoverText(const MaterialAssignment & material);

/*! Status line over a side: "Interface at the left – click to select". */
QString hoverText(const Edge & edge);

/*! Status line over an area of an assignment type (VALLORN::Assignment::type_t): "Output Surface temperature inside". */
QString areaHoverText(int assignmentType, const QString & name);

/*! Status line over a measurement chain. */
QString chainHoverText();

} // namespace V2D

#endif // V2D_SelectionTextH
