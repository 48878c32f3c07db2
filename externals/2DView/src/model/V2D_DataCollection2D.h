/*	Drawable records of one sketch, built from a set-up: the millimetre grid geometry,
	material areas, edges and the areas of field conditions, initial conditions and
	outputs, all in grid indices. The scene creates its items from it; measurement chains
	look their parts up in it. Holds no pointer to the set-up or the project.

	Records that cannot be drawn are left out with a warning (level -1): conditions and
	outputs on sides, interfaces and contacts at no side, and any assignment whose range
	is unset or reaches past the grid.
*/
#ifndef V2D_DataCollection2DH
#define V2D_DataCollection2DH

#include <vector>

#include "V2D_AreaAssignment.h"
#include "V2D_ConstructionViewSetup2D.h"
#include "V2D_Edge.h"
#include "V2D_GridGeometry.h"
#include "V2D_MaterialAssignment.h"

namespace V2D {

class DataCollection2D {
public:
	/*! Builds all records. \param interactive True for the interactive sketch (the view
		mirrors y), false for report rendering (the geometry mirrors y).
	*/
	DataCollection2D(const ConstructionViewSetup2D & setup, bool interactive);

	const GridGeometry & gridGeometry() const { return m_gridGeometry; }
	const std::vector<MaterialAssignment> & materialAssignments() const { return m_materialAssignments; }
	std::vector<Edge> & edges() { return m_edges; }
	const std::vector<Edge> & edges() const { return m_edges; }
	const std::vector<AreaAssignment> & outputAreas() const { return m_outputAreas; }
	const std::vector<AreaAssignment> & fieldConditionAreas() const { return m_fieldConditionAreas; }
	const std::vector<AreaAssignment> & initialConditionAreas() const { return m_initialConditionAreas; }
	const ColorMap & outputColors() const { return m_outputColors; }
	const ColorMap & fieldConditionColors() const { return m_fieldConditionColors; }
	const ColorMap & initialConditionColors() const { return m_initialConditionColors; }
	const std::vector<HighlightArea> & highlightAreas() const { return m_highlightAreas; }

	/*! True when the grid geometry is not empty. */
	bool isValid() const { return !m_gridGeometry.isEmpty(); }
	void setHighlightAreas(const std::vector<HighlightArea> & areas) { m_highlightAreas = areas; }
	void addEdge(const Edge & edge) { m_edges.push_back(edge); }

	/*! First material area with exactly these indices, else an empty record. */
	MaterialAssignment findMaterialAssignment(int xStart, int yStart, int xEnd, int yEnd) const;
	/*! First edge with these indices and direction, else the empty edge. */
	Edge findEdge(int xStart, int yStart, int xEnd, int yEnd, int edgeDirection) const;

	/*! Area record of a condition or output assignment; invalid (not drawn) on sides (with
		a warning), at a point outside the grid, or with a range outside the grid (warning).
	*/
	AreaAssignment toAreaAssignment(const VALLORN::Assignment & a) const;

	/*! Cell along the steps (mm) that holds the coordinate (m); a coordinate on a border
		belongs to the lower cell, one beyond the end to the last. -1 for empty steps or a
		negative coordinate.
	*/
	static int cellIndex(const std::vector<double> & stepsMM, double coordinateM);

private:
	void addAssignment(const ColorMap & colors, const VALLORN::Assignment & a);
	/*! True when the range lies within the grid; otherwise a warning naming the assignment. */
	bool checkRange(const VALLORN::Assignment & a) const;

	GridGeometry					m_gridGeometry;
	std::vector<MaterialAssignment>	m_materialAssignments;
	std::vector<Edge>				m_edges;
	std::vector<AreaAssignment>		m_outputAreas;
	std::vector<AreaAssignment>		m_fieldConditionAreas;
	std::vector<AreaAssignment>		m_initialConditionAreas;
	ColorMap						m_outputColors;
	ColorMap						m_fieldConditionColors;
	ColorMap						m_initialConditionColors;
	std::vector<HighlightArea>		m_highlightAreas;
};

} // namespace V2D

#endif // V2D_DataCollection2DH
