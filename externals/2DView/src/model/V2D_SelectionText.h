/*	What the side panel of the sketch says about a selected item: names, kinds and
	positions in millimetres, as the user entered the construction, not cell indices.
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

} // namespace V2D

#endif // V2D_SelectionTextH
