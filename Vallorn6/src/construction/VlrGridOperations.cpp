/*
 * Edits a grid and its assignment list in place so that both keep describing the same
 * construction. Inserting and removing pass through replaceBlock() to Disc::modifySteps(), which
 * changes steps and index ranges together; merging is left to Disc::mergeEqualNeighbours().
 * Mirroring converts the assignments itself and then reverses the steps. The functions hold no
 * state between calls, so the caller's copies carry everything from one operation to the next.
 */
#include "VlrGridOperations.h"

#include <algorithm>
#include <numeric>

#include <KOR_Unit.h>

namespace VlrGridOperations {

namespace {

/*! Insertion sizes closer than this to their limit are refused. */
const double SIZE_EPS = 1e-7;
/*! Tolerance of coordinate points at the edges of a removed strip, m. */
const double COORDINATE_EPS = 1e-8;

std::vector<double> & stepsOf(int dir, VALLORN::Disc & disc) {
	return dir == 1 ? disc.m_xSteps.m_values : disc.m_ySteps.m_values;
}

unsigned int count(const std::vector<double> & v) {
	return static_cast<unsigned int>(v.size());
}

// endIndex is exclusive and clipped to the vector; callers with an inclusive last index pass last
// + 1.
double sum(const std::vector<double> & steps, unsigned int first, unsigned int endIndex) {
	endIndex = std::min(endIndex, count(steps));
	double s = 0;
	for (unsigned int i = first; i < endIndex; ++i)
		s += steps[i];
	return s;
}

// Puts newSteps in place of first to last; an empty vector removes the block. The counts are those
// before the change and are taken before the step vector is altered.
void replaceBlock(int dir, unsigned int first, unsigned int last, const std::vector<double> & newSteps,
				  VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments) {
	const unsigned int nx = count(disc.m_xSteps.m_values);
	const unsigned int ny = count(disc.m_ySteps.m_values);
	const unsigned int nz = count(disc.m_zSteps.m_values);
	VALLORN::Disc::modifySteps(dir, newSteps, first, last, nx, ny, nz, stepsOf(dir, disc), assignments);
}

} // namespace


// All checks come before replaceBlock(), so a refusal leaves both arguments untouched. The cell at
// index is replaced by a pair: for a cell of 3 m, adding 1 m before it gives {1, 3}, splitting off
// 1 m before it gives {1, 2}.
InsertResult insertStep(int dir, unsigned int index, bool before, InsertMode mode, double size, unsigned int selFirst,
						unsigned int selLast, VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments) {
	InsertResult result;
	const std::vector<double> & steps = stepsOf(dir, disc);
	if (index >= steps.size() || selFirst > selLast || selLast >= steps.size()) {
		result.refusal = InsertResult::R_OutsideGrid;
		return result;
	}
	const double s = steps[index];
	double added = size;
	switch (mode) {
		case IM_Add: break;
		case IM_Insert: {
			const double selection = sum(steps, selFirst, selLast + 1);
			// With a selection of 5 m, a size of 6 adds a step of 1 m and a size of 5 is refused.
			// The margin rules out steps of practically no width.
			if (size <= selection + SIZE_EPS) {
				result.refusal = InsertResult::R_NotLargerThanSelection;
				result.limit = selection;
				return result;
			}
			added = size - selection;
		} break;
		case IM_Split:
			// The part that remains of the split cell, s - size, must stay larger than the margin.
			if (s <= size + SIZE_EPS) {
				result.refusal = InsertResult::R_NotSmallerThanStep;
				result.limit = s;
				return result;
			}
			break;
	}
	std::vector<double> newSteps;
	if (mode == IM_Split)
		newSteps = before ? std::vector<double>{size, s - size} : std::vector<double>{s - size, size};
	else
		newSteps = before ? std::vector<double>{added, s} : std::vector<double>{s, added};
	replaceBlock(dir, index, index, newSteps, disc, assignments);
	return result;
}


// Works on a new list and swaps it in at the end, so an exception from replaceBlock() leaves the
// caller's assignments as they were.
void removeSteps(int dir, unsigned int first, unsigned int last, VALLORN::Disc & disc,
				 std::vector<VALLORN::Assignment> & assignments) {
	const std::vector<double> & steps = stepsOf(dir, disc);
	// The strip's edges are measured before the steps go. For steps of 1, 2 and 3 m, removing
	// index 1 covers 1 to 3 m.
	const double lower = sum(steps, 0, first);
	const double upper = lower + sum(steps, first, last + 1);
	std::vector<VALLORN::Assignment> kept;
	kept.reserve(assignments.size());
	for (const VALLORN::Assignment & a : assignments) {
		if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
			const double c = dir == 1 ? a.m_x : a.m_y;
			// The tolerance widens the strip, so points lying exactly on one of its edges are
			// dropped as well.
			if (lower - COORDINATE_EPS < c && c < upper + COORDINATE_EPS)
				continue;
		}
		kept.push_back(a);
	}
	replaceBlock(dir, first, last, std::vector<double>(), disc, kept);
	assignments.swap(kept);
}


// range is updated by the merge, and the result is read from its new bounds.
bool mergeRange(int dir, const VALLORN::Disc::AssignmentGrid & grid, VALLORN::Disc & disc,
				std::vector<VALLORN::Assignment> & assignments, VALLORN::Range & range) {
	VALLORN::Disc::mergeEqualNeighbours(grid, disc.m_xSteps, disc.m_ySteps, disc.m_zSteps, assignments, dir, range);
	return dir == 1 ? range.m_left == range.m_right : range.m_bottom == range.m_top;
}


// range is a copy, so the caller's bounds do not follow the merge. The 3 combines the flags for x
// (1) and y (2).
void removeCalculationGrid(const VALLORN::Disc::AssignmentGrid & grid, VALLORN::Disc & disc,
						   std::vector<VALLORN::Assignment> & assignments, VALLORN::Range range) {
	if (range == VALLORN::Range())
		range = wholeGrid(disc);
	VALLORN::Disc::mergeEqualNeighbours(grid, disc.m_xSteps, disc.m_ySteps, disc.m_zSteps, assignments, 3, range);
}


// Adds to the end of the list; earlier assignments on the same range stay in it.
void assignVoid(const VALLORN::Range & range, std::vector<VALLORN::Assignment> & assignments) {
	VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_reference = "VOID";
	a.m_range = range;
	assignments.push_back(a);
}


void mirror(int dir, VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments) {
	std::vector<double> & steps = stepsOf(dir, disc);
	// Without this return, count - 1 below would wrap around for an empty grid.
	if (steps.empty())
		return;
	const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
	const unsigned int last = count(steps) - 1;
	const VALLORN::Assignment::location_t lower = dir == 1 ? VALLORN::Assignment::AL_Left : VALLORN::Assignment::AL_Bottom;
	const VALLORN::Assignment::location_t upper = dir == 1 ? VALLORN::Assignment::AL_Right : VALLORN::Assignment::AL_Top;
	for (VALLORN::Assignment & a : assignments) {
		if (a.m_location == VALLORN::Assignment::AL_Coordinate) {
			double & c = dir == 1 ? a.m_x : a.m_y;
			// Points have no index range to turn; in a width of 6 m a point at 1 m moves to 5 m.
			c = total - c;
			continue;
		}
		unsigned int & lo = dir == 1 ? a.m_range.m_left : a.m_range.m_bottom;
		unsigned int & hi = dir == 1 ? a.m_range.m_right : a.m_range.m_top;
		// The bounds swap roles: among 5 columns, range 1 to 2 becomes 2 to 3. newLo holds the
		// result until the old lo has been used for hi.
		const unsigned int newLo = last - hi;
		hi = last - lo;
		lo = newLo;
		if (a.m_location == lower)
			a.m_location = upper;
		else if (a.m_location == upper)
			a.m_location = lower;
	}
	std::reverse(steps.begin(), steps.end());
}


void setRotationSymmetric(VALLORN::Disc & disc, bool on) {
	// Replaces all earlier z steps by a single one; the unit is set along with it so that the
	// number reads as metres.
	disc.m_zSteps.m_values.assign(1, on ? 0.0 : 1.0);
	disc.m_zSteps.m_unit = KOR::Unit("m");
}


VALLORN::Range wholeGrid(const VALLORN::Disc & disc) {
	const std::size_t nx = disc.m_xSteps.size(), ny = disc.m_ySteps.size(), nz = disc.m_zSteps.size();
	// Tested before the subtraction, because 0 - 1 would wrap to a huge index.
	if (nx == 0 || ny == 0 || nz == 0)
		return VALLORN::Range();
	return VALLORN::Range(0, 0, 0, static_cast<unsigned int>(nx - 1), static_cast<unsigned int>(ny - 1),
						  static_cast<unsigned int>(nz - 1));
}

} // namespace VlrGridOperations
