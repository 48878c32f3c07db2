/*	Building the index grids of the construction from the assignments. */
#include "VALLORN_DiscGrids.h"

#include <new>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

#include "VALLORN_Assignment.h"
#include "VALLORN_MaterialReference.h"

namespace VALLORN {

namespace {

// Turns the assignment list into per-cell lookup tables, so that grid algorithms need not search
// the list for each cell. One table holds a bit mask of interface sides; the other holds material
// pointers and the list positions of element and side assignments. Both are sized afresh and then
// filled in list order. The mask table clips ranges to the grid, while the detailed one throws on
// ranges that are inverted or reach beyond it.
const char * const MSG_GRID_TOO_LARGE	= "The grid is too large (can't allocate continuous memory)! ";
const char * const MSG_INVALID_RANGE	= "Invalid range '%1' in assignment '%2'.";
const char * const MSG_OUT_OF_GRID		= "An index in the range '%1' in assignment '%2' is out of grid range.";

/*! Name of the void material: cells of a material assignment with this reference lose their material. */
const char * const VOID_MATERIAL		= "VOID";

} // namespace


// Marks the cells that an interface range itself covers; an upper side is not moved to the next
// cell as it is in the detailed grid.
void Disc::updateBoundaryIDGrid(unsigned int nx, unsigned int ny, unsigned int nz,
								const std::vector<Assignment> & assignments, BoundaryIDGrid & grid)
{
	const char * const FUNC_ID = "[Discretization::updateBoundaryIDGrid]";
	try {
		grid.m_masks.assign(nz, std::vector<std::vector<unsigned int> >(ny, std::vector<unsigned int>(nx, 0u)));
	}
	catch (std::bad_alloc &) {
		throw KOR::Exception(MSG_GRID_TOO_LARGE, FUNC_ID);
	}
	grid.m_nx = nx;
	grid.m_ny = ny;
	grid.m_nz = nz;
	for (const Assignment & a : assignments) {
		if (a.m_type != Assignment::AT_Interface)
			continue;
		if (a.m_location < Assignment::AL_Left || a.m_location > Assignment::AL_Front)
			continue; // elements and points carry no side
		// Relies on the side locations being numbered from 1 in the order of side_t, so the first
		// gives bit 1 and the sixth bit 32.
		const unsigned int bit = 1u << (a.m_location - 1);
		const Range & r = a.m_range;
		for (unsigned int z = r.m_back; z <= r.m_front && z < nz; ++z)
			for (unsigned int y = r.m_bottom; y <= r.m_top && y < ny; ++y)
				for (unsigned int x = r.m_left; x <= r.m_right && x < nx; ++x)
					grid.m_masks[z][y][x] |= bit;
	}
}


void Disc::updateDiscAssignmentGrid(unsigned int nx, unsigned int ny, unsigned int nz,
									const std::vector<Assignment> & assignments,
									const std::vector<MaterialReference> & materials, AssignmentGrid & grid)
{
	const char * const FUNC_ID = "[Discretization::updateDiscAssignmentGrid]";
	try {
		// Built aside and moved in, so a failed allocation leaves the previous contents of grid
		// untouched.
		AssignmentGrid fresh;
		fresh.m_cells.assign(nz, std::vector<std::vector<CellAssignments> >(ny, std::vector<CellAssignments>(nx)));
		fresh.m_nx = nx;
		fresh.m_ny = ny;
		fresh.m_nz = nz;
		grid = std::move(fresh);
	}
	catch (std::bad_alloc &) {
		throw KOR::Exception(MSG_GRID_TOO_LARGE, FUNC_ID);
	}

	// List positions are stored, so erasing or reordering assignments makes the grid stale. A
	// throw inside this loop leaves grid filled with the entries handled so far.
	for (unsigned int idx = 0; idx < assignments.size(); ++idx) {
		const Assignment & a = assignments[idx];
		if (a.m_location == Assignment::AL_Coordinate)
			continue;
		const Range & r = a.m_range;
		if (r.m_left > r.m_right || r.m_bottom > r.m_top || r.m_back > r.m_front)
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_RANGE).arg(r.toString()).arg(a.m_reference), FUNC_ID);
		if (r.m_right >= nx || r.m_top >= ny || r.m_front >= nz)
			throw KOR::Exception(KOR::FormatText(MSG_OUT_OF_GRID).arg(r.toString()).arg(a.m_reference), FUNC_ID);

		if (a.m_type == Assignment::AT_Material) {
			// Points into materials, which must therefore not be reallocated or destroyed while
			// grid is in use.
			const MaterialReference * mat = nullptr;
			if (a.m_reference != VOID_MATERIAL) {
				for (const MaterialReference & m : materials) {
					if (m.m_name == a.m_reference) {
						mat = &m;
						break;
					}
				}
				if (mat == nullptr)
					continue; // unknown material: reported by the project checks
			}
			// Later entries overwrite earlier ones, so list order decides the material where
			// ranges overlap, and a void entry clears what came before it.
			for (unsigned int z = r.m_back; z <= r.m_front; ++z)
				for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
					for (unsigned int x = r.m_left; x <= r.m_right; ++x)
						grid.cell(x, y, z).m_material = mat;
			continue;
		}

		switch (a.m_location) {
			case Assignment::AL_Element :
				for (unsigned int z = r.m_back; z <= r.m_front; ++z)
					for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
						for (unsigned int x = r.m_left; x <= r.m_right; ++x)
							grid.cell(x, y, z).m_elements.insert(idx);
				break;

			case Assignment::AL_Left :
			case Assignment::AL_Right : {
				// With nx = 4, a right side on column 1 is stored as a left side of column 2, in
				// the same set as left assignments made there. On column 3 there is no next cell,
				// so it goes into m_right and sets no face mark.
				const bool outer = (a.m_location == Assignment::AL_Right && r.m_right + 1 == nx);
				const unsigned int x = (a.m_location == Assignment::AL_Left) ? r.m_left : (outer ? r.m_right : r.m_right + 1);
				for (unsigned int z = r.m_back; z <= r.m_front; ++z)
					for (unsigned int y = r.m_bottom; y <= r.m_top; ++y) {
						CellAssignments & c = grid.cell(x, y, z);
						if (outer)
							c.m_right.insert(idx);
						else {
							// equalLines() reads this mark and refuses to join the column with the
							// one before it.
							c.m_faceMarks |= CellAssignments::FM_LowerX;
							c.m_left.insert(idx);
						}
					}
			} break;

			case Assignment::AL_Bottom :
			case Assignment::AL_Top : {
				// Same scheme across rows: a top side stays on its own row only when that is the
				// last one.
				const bool outer = (a.m_location == Assignment::AL_Top && r.m_top + 1 == ny);
				const unsigned int y = (a.m_location == Assignment::AL_Bottom) ? r.m_bottom : (outer ? r.m_top : r.m_top + 1);
				for (unsigned int z = r.m_back; z <= r.m_front; ++z)
					for (unsigned int x = r.m_left; x <= r.m_right; ++x) {
						CellAssignments & c = grid.cell(x, y, z);
						if (outer)
							c.m_top.insert(idx);
						else {
							c.m_faceMarks |= CellAssignments::FM_LowerY;
							c.m_bottom.insert(idx);
						}
					}
			} break;

			case Assignment::AL_Back :
			case Assignment::AL_Front : {
				// A front side before the last stack plane lands in the back set of the plane
				// after it.
				const bool outer = (a.m_location == Assignment::AL_Front && r.m_front + 1 == nz);
				const unsigned int z = (a.m_location == Assignment::AL_Back) ? r.m_back : (outer ? r.m_front : r.m_front + 1);
				for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
					for (unsigned int x = r.m_left; x <= r.m_right; ++x) {
						CellAssignments & c = grid.cell(x, y, z);
						if (outer)
							c.m_front.insert(idx);
						else {
							c.m_faceMarks |= CellAssignments::FM_LowerZ;
							c.m_back.insert(idx);
						}
					}
			} break;

			default : ; // location not set: nothing to record
		}
	}
}

} // namespace VALLORN
