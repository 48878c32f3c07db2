/*	Outline of a two-dimensional construction for result charts.

	After a geometry has been read, the outline of the construction in the x-y
	plane is derived from its element table: material lines where neighbouring
	cells hold different materials and boundary lines where a cell borders the grid
	edge or an empty cell. The charting library draws them over colour-grid and
	vector-field charts of field results, and line charts draw the vertical ones.
*/
#ifndef MORVA_ConstructionLines2DH
#define MORVA_ConstructionLines2DH

#include <vector>

#include "KOR_Unit.h"

namespace MORVA {

class GeoFile;

/*! Construction outline: four lists of axis-parallel line segments and the units of
	their coordinates. Copied by value.
*/
class ConstructionLines2D {
public:
	/*! One axis-parallel line segment. */
	struct Line {
		/*! Fixed coordinate: x of a vertical line, y of a horizontal line. */
		double pos;
		/*! Start coordinate along the line. */
		double start;
		/*! End coordinate along the line. */
		double end;
	};

	/*! No lines; both units "m". */
	ConstructionLines2D();
	/*! No lines; both units the given one. */
	explicit ConstructionLines2D(const KOR::Unit & unit);

	/*! Replaces the four line lists with the outline of the geometry's element table
		(x-y plane; layers, z and the side table play no part); the units stay.
		Elements whose number is 0xFFFFFFFF are ignored.
		Throws KOR::Exception ("[ConstructionLines2D::generate]") when an element's column
		or row index lies outside the grid, or the grid lines do not fit the cell
		centres; the line lists are then left unchanged.
	*/
	void generate(const GeoFile & geometry);

	/*! Removes all lines; the units stay. */
	void clear();

	/*! True when all four line lists are empty. */
	bool empty() const;
	/*! True when the thin and the thick vertical line lists are both empty. */
	bool verticalLinesEmpty() const;

	/*! Vertical lines between different materials (thin lines). */
	std::vector<Line>	m_verticalMaterialLines;
	/*! Horizontal lines between different materials (thin lines). */
	std::vector<Line>	m_horizontalMaterialLines;
	/*! Vertical lines at the construction's boundary (thick lines). */
	std::vector<Line>	m_verticalBoundaryLines;
	/*! Horizontal lines at the construction's boundary (thick lines). */
	std::vector<Line>	m_horizontalBoundaryLines;
	/*! Unit of the x coordinates. */
	KOR::Unit			m_xUnit;
	/*! Unit of the y coordinates. */
	KOR::Unit			m_yUnit;
};

} // namespace MORVA

#endif // MORVA_ConstructionLines2DH
