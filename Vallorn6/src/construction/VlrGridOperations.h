/*	The grid operations of the construction editor, on copies of a grid and its assignment list:
	inserting, removing, merging columns and rows, removing the calculation grid, void regions,
	mirroring and the switch to rotation-symmetric geometry.

	Directions are 1 (x, columns) and 2 (y, rows). Every operation keeps the assignments in place:
	index ranges follow the changed steps (Disc::modifySteps), side assignments stay on their side,
	coordinate points move with the construction. The editor asks the user, calls one of these,
	pushes one undo command with the result and selects what the operation names.
*/
#ifndef VlrGridOperationsH
#define VlrGridOperationsH

#include <vector>

#include <VALLORN_Assignment.h>
#include <VALLORN_Disc.h>

namespace VlrGridOperations {

/*! How the size of an inserted column or row is meant. */
enum InsertMode {
	/*! The new column gets the size. */
	IM_Add,
	/*! The selection together with the new column gets the size. */
	IM_Insert,
	/*! The neighbouring column is split, the new part gets the size. */
	IM_Split
};

/*! Result of an insertion. */
struct InsertResult {
	/*! Why nothing was inserted. */
	enum refusal_t {
		R_None,
		/*! Insert mode: the size is not larger than the selection (limit: the selection's size). */
		R_NotLargerThanSelection,
		/*! Split mode: the size is not smaller than the column (limit: the column's size). */
		R_NotSmallerThanStep,
		/*! The index or the selection lies outside the grid. */
		R_OutsideGrid
	};
	refusal_t	refusal = R_None;
	/*! The size the entered one was compared with, in m. */
	double		limit = 0;
	bool ok() const { return refusal == R_None; }
};

/*! Inserts a column (dir 1) or row (dir 2) of the given size (m) beside cell index: before it
	when before is set, else after it. selFirst..selLast is the selection in that direction (its
	size counts in insert mode). On a refusal disc and assignments stay unchanged.
*/
InsertResult insertStep(int dir, unsigned int index, bool before, InsertMode mode, double size, unsigned int selFirst,
						unsigned int selLast, VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments);

/*! Removes the columns (dir 1) or rows (dir 2) first..last: coordinate points inside the strip
	(1e-8 m tolerance) and assignments lying on it alone go, the rest follows.
	Throws KOR::Exception for indices outside the grid.
*/
void removeSteps(int dir, unsigned int first, unsigned int last, VALLORN::Disc & disc,
				 std::vector<VALLORN::Assignment> & assignments);

/*! Merges equal neighbouring columns (dir 1) or rows (dir 2) inside the range; grid is the
	assignment grid of disc and assignments at entry. True when the range became one column or row.
*/
bool mergeRange(int dir, const VALLORN::Disc::AssignmentGrid & grid, VALLORN::Disc & disc,
				std::vector<VALLORN::Assignment> & assignments, VALLORN::Range & range);

/*! Merges equal neighbours in x and y inside the range (the whole grid when it is unset). */
void removeCalculationGrid(const VALLORN::Disc::AssignmentGrid & grid, VALLORN::Disc & disc,
						   std::vector<VALLORN::Assignment> & assignments, VALLORN::Range range);

/*! Appends a material assignment of "VOID" to the range. */
void assignVoid(const VALLORN::Range & range, std::vector<VALLORN::Assignment> & assignments);

/*! Mirrors the construction left/right (dir 1) or top/bottom (dir 2). */
void mirror(int dir, VALLORN::Disc & disc, std::vector<VALLORN::Assignment> & assignments);

/*! Rotation-symmetric: one z step of 0 m; otherwise one of 1 m. */
void setRotationSymmetric(VALLORN::Disc & disc, bool on);

/*! The grid's counts as the range (0, 0, 0, nx - 1, ny - 1, nz - 1); unset when a count is 0. */
VALLORN::Range wholeGrid(const VALLORN::Disc & disc);

} // namespace VlrGridOperations

#endif // VlrGridOperationsH
