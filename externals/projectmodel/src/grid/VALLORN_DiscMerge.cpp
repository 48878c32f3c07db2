/*	Undoing an earlier refinement: merging neighbouring grid lines that hold the same assignments. */
#include "VALLORN_DiscGrids.h"

#include "VALLORN_Assignment.h"

namespace VALLORN {

namespace {

typedef Disc::CellAssignments Cell;

/*! True when line g - 1 and line g of direction d (0 x, 1 y, 2 z) can be one line: in every cell pair
	over the whole grid the same material, the same element assignments, no side assignment
	between them, and the same side assignments on the faces along the line.
*/
bool equalLines(const Disc::AssignmentGrid & grid, int d, unsigned int g) {
	const unsigned int n[3] = {grid.m_nx, grid.m_ny, grid.m_nz};
	const int o1 = (d == 0) ? 1 : 0;
	const int o2 = (d == 2) ? 1 : 2;
	const unsigned int faceMark = 1u << d;
	for (unsigned int j1 = 0; j1 < n[o1]; ++j1) {
		for (unsigned int j2 = 0; j2 < n[o2]; ++j2) {
			unsigned int c[3];
			c[d] = g;
			c[o1] = j1;
			c[o2] = j2;
			const Cell & cur = grid.cell(c[0], c[1], c[2]);
			--c[d];
			const Cell & prev = grid.cell(c[0], c[1], c[2]);
			if (cur.m_material != prev.m_material || cur.m_elements != prev.m_elements || (cur.m_faceMarks & faceMark))
				return false;
			// faces of the other two directions: lower faces always, upper faces on the last line
			if (d != 0) {
				if (cur.m_left != prev.m_left)
					return false;
				if (c[0] + 1 == grid.m_nx && cur.m_right != prev.m_right)
					return false;
			}
			if (d != 1) {
				if (cur.m_bottom != prev.m_bottom)
					return false;
				if (c[1] + 1 == grid.m_ny && cur.m_top != prev.m_top)
					return false;
			}
			if (d != 2) {
				if (cur.m_back != prev.m_back)
					return false;
				if (c[2] + 1 == grid.m_nz && cur.m_front != prev.m_front)
					return false;
			}
		}
	}
	return true;
}

} // namespace


void Disc::mergeEqualNeighbours(const AssignmentGrid & grid, KOR::UnitVector & xSteps, KOR::UnitVector & ySteps,
								KOR::UnitVector & zSteps, std::vector<Assignment> & assignments, int dirMask,
								Range & range)
{
	KOR::UnitVector * vectors[3] = {&xSteps, &ySteps, &zSteps};
	unsigned int * firsts[3] = {&range.m_left, &range.m_bottom, &range.m_back};
	unsigned int * lasts[3] = {&range.m_right, &range.m_top, &range.m_front};
	const unsigned int n[3] = {grid.m_nx, grid.m_ny, grid.m_nz};

	for (int d = 0; d < 3; ++d) {
		if ((dirMask & (1 << d)) == 0)
			continue;
		const unsigned int first = *firsts[d];
		const unsigned int last = *lasts[d];
		if (first >= last || last >= n[d] || vectors[d]->size() != n[d])
			continue; // a single line, an inverted range or a range beyond the grid: nothing to merge
		const std::vector<double> & old = vectors[d]->m_values;

		// groups of equal neighbouring lines, as [group first, group last]
		std::vector<std::pair<unsigned int, unsigned int> > groups(1, std::make_pair(first, first));
		for (unsigned int g = first + 1; g <= last; ++g) {
			if (equalLines(grid, d, g))
				groups.back().second = g;
			else
				groups.push_back(std::make_pair(g, g));
		}

		std::vector<double> merged(old.begin(), old.begin() + first);
		unsigned int removed = 0;
		for (const std::pair<unsigned int, unsigned int> & grp : groups) {
			double w = 0;
			for (unsigned int g = grp.first; g <= grp.second; ++g)
				w += old[g];
			merged.push_back(w);
			const unsigned int k = grp.second - grp.first + 1;
			if (k == 1)
				continue;
			const long long a = static_cast<long long>(grp.first) - removed;
			const long long b = static_cast<long long>(grp.second) - removed;
			for (Assignment & asg : assignments) {
				if (asg.m_location == Assignment::AL_Coordinate)
					continue; // points keep their place, the widths add up to the same
				unsigned int * F[3] = {&asg.m_range.m_left, &asg.m_range.m_bottom, &asg.m_range.m_back};
				unsigned int * L[3] = {&asg.m_range.m_right, &asg.m_range.m_top, &asg.m_range.m_front};
				adjustIndexRange(*F[d], *L[d], a, b, a, a);
				collapseOntoSide(asg);
			}
			removed += k - 1;
		}
		merged.insert(merged.end(), old.begin() + last + 1, old.end());
		vectors[d]->m_values = merged;
		*lasts[d] = last - removed;
	}
}

} // namespace VALLORN
