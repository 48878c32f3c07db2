/*	Edge of a sketch: a line along one side of a run of grid cells (an interface or
	contact assignment, or a side of a material area).
*/
#ifndef V2D_EdgeH
#define V2D_EdgeH

#include <vector>

#include <QColor>

class QTextStream;

namespace V2D {

struct MaterialAssignment;

/*! Side of a run of cells on which an edge lies (values are stored in files). */
enum EdgeDirection {
	ED_Top = 1,
	ED_Left = 2,
	ED_Right = 4,
	ED_Bottom = 8
};

/*! Kind of an edge (values are stored in files). */
enum EdgeType {
	ET_Boundary = 0,			///< interface assignment
	ET_Contact = 1,				///< contact-condition assignment
	ET_AssignmentInterface = 2,	///< side of a material area touching another one
	ET_OpenInterface = 3,		///< side of a material area without neighbour
	ET_None = 4					///< empty edge record
};

struct Edge {
	/*! The empty edge: Top, no type, indices 0, invalid colour. */
	Edge() = default;
	Edge(int direction, int type, const QColor & color, int xStart, int yStart, int xEnd, int yEnd);
	/*! Indices xStart, yStart, xEnd, yEnd; fewer than four throw std::out_of_range. */
	Edge(int direction, int type, const QColor & color, const std::vector<int> & indices);

	/*! Usable in a measurement chain: a type and more than one cell along it. */
	bool isValid() const { return m_edgeType != ET_None && (m_xStart != m_xEnd || m_yStart != m_yEnd); }
	/*! Direction, type and indices (the colour is not compared). */
	bool operator==(const Edge & other) const;
	bool operator!=(const Edge & other) const { return !operator==(other); }

	/*! Side-panel text: header, object type, side, four index lines. */
	void writeInfo(QTextStream & out) const;

	int		m_edgeDirection = ED_Top;
	int		m_edgeType = ET_None;
	int		m_xStart = 0;
	int		m_yStart = 0;
	int		m_xEnd = 0;
	int		m_yEnd = 0;
	QColor	m_color;
};

/*! Cells of one side of a material area: from..to along the side at the fixed index. */
struct SideCells {
	int	m_from;
	int	m_to;
	int	m_fixed;
};

/*! The side d of the area as edge cells: Top at its last row, Bottom at its first, in the
	interactive view and in report mode alike, so that an edge record names the same cells
	in both (chains stored from the dialog find their edges in reports).
	Throws std::invalid_argument "No edge direction given!" for another direction.
*/
SideCells sideCells(const MaterialAssignment & m, int direction);

/*! Edge direction of an assignment location: Left 2, Right 4, Bottom 8, Top 1.
	Throws std::runtime_error "Interface without direction!" for any other location.
*/
int edgeDirectionFromLocation(int location);

} // namespace V2D

#endif // V2D_EdgeH
