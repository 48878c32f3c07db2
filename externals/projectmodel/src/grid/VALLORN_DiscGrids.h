/*	Index grids of the construction: per cell, what the assignments put there.

	Both grids are derived from the step counts and the assignment list and rebuilt from scratch
	whenever either changes (Disc::updateBoundaryIDGrid(), Disc::updateDiscAssignmentGrid());
	they are never stored. Cells are addressed [z][y][x].

	A face between two cells is recorded once, on the cell with the higher index: a "Right"
	assignment on column i is the lower x face ("Left") of column i + 1. Only faces on the outer
	upper boundary of the grid (last column, row, stack plane) go into the right, top and front sets.
*/
#ifndef VALLORN_DiscGridsH
#define VALLORN_DiscGridsH

#include <set>
#include <vector>

#include "VALLORN_Disc.h"

namespace VALLORN {

/*! What the assignments put into one cell. Assignments are named by their list position. */
struct Disc::CellAssignments {
	/*! Face marks: the lower x, y or z face carries a side assignment. */
	enum faceMark_t {
		FM_LowerX	= 1,
		FM_LowerY	= 2,
		FM_LowerZ	= 4
	};

	/*! The material (a reference into the project's material list), nullptr when none or void. */
	const MaterialReference *	m_material = nullptr;
	/*! Assignments with location "Element" covering the cell. */
	std::set<unsigned int>		m_elements;
	/*! Combination of faceMark_t. */
	unsigned int				m_faceMarks = 0;
	/*! Side assignments on the lower x, y, z faces. */
	std::set<unsigned int>		m_left;
	std::set<unsigned int>		m_bottom;
	std::set<unsigned int>		m_back;
	/*! Side assignments on the upper x, y, z faces; only for cells on the grid's upper boundary. */
	std::set<unsigned int>		m_right;
	std::set<unsigned int>		m_top;
	std::set<unsigned int>		m_front;
};


/*! The cell records of a grid, m_cells[z][y][x]. */
struct Disc::AssignmentGrid {
	const CellAssignments & cell(unsigned int x, unsigned int y, unsigned int z) const { return m_cells[z][y][x]; }
	CellAssignments & cell(unsigned int x, unsigned int y, unsigned int z) { return m_cells[z][y][x]; }

	unsigned int	m_nx = 0;
	unsigned int	m_ny = 0;
	unsigned int	m_nz = 0;
	std::vector<std::vector<std::vector<CellAssignments> > >	m_cells;
};


/*! Per cell the mask of the sides of interface assignments covering it, m_masks[z][y][x]. */
struct Disc::BoundaryIDGrid {
	/*! Bits of the mask: bit (location - 1) of Assignment::location_t. */
	enum side_t {
		S_Left		= 1,
		S_Right		= 2,
		S_Bottom	= 4,
		S_Top		= 8,
		S_Back		= 16,
		S_Front		= 32
	};

	unsigned int mask(unsigned int x, unsigned int y, unsigned int z) const { return m_masks[z][y][x]; }

	unsigned int	m_nx = 0;
	unsigned int	m_ny = 0;
	unsigned int	m_nz = 0;
	std::vector<std::vector<std::vector<unsigned int> > >	m_masks;
};

} // namespace VALLORN

#endif // VALLORN_DiscGridsH
