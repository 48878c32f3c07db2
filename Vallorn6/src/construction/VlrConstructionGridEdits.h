/*	The grid edits of the construction editor on the open project: each works on copies of the
	project's grid and assignments (VlrGridOperations.h) and, when it goes through, pushes exactly
	one undo command with its text. Refusals are told in a message box with the given parent and
	push nothing. The selection is a range of cell indices (left, bottom, 0, right, top, 0).
*/
#ifndef VlrConstructionGridEditsH
#define VlrConstructionGridEditsH

#include <VALLORN_Range.h>

#include "VlrGridOperations.h"

class QWidget;

namespace KOR {
	class Unit;
}

namespace VlrConstructionGridEdits {

/*! Inserts a column (dir 1) or row (dir 2) beside the cell index, before it when before is set.
	size is in m, unit the unit it was entered in (for the messages).
	"Column inserted at index %1" or "Row inserted at index %1".
*/
bool insert(QWidget * parent, int dir, unsigned int index, bool before, VlrGridOperations::InsertMode mode,
			double size, const KOR::Unit & unit, const VALLORN::Range & selection);

/*! Removes the selected columns (dir 1) or rows (dir 2): "Columns removed", "Rows removed". */
bool remove(int dir, const VALLORN::Range & selection);

/*! Merges the selected columns (dir 1) or rows (dir 2) into one: "Columns merged", "Rows
	merged"; "Invalid selection" when they differ. merged gets the new selection.
*/
bool merge(QWidget * parent, int dir, const VALLORN::Range & selection, VALLORN::Range & merged);

/*! True when the selected columns (dir 1) or rows (dir 2) merge into one; otherwise says so
	("Invalid selection") as merge() does. Pushes nothing.
*/
bool checkMergeable(QWidget * parent, int dir, const VALLORN::Range & selection);

/*! Merges equal neighbours in x and y inside the selection (unset: the whole grid):
	"Calculation grid removed".
*/
bool removeCalculationGrid(const VALLORN::Range & selection);

/*! Assigns "VOID" to the selection: "Void region created". */
bool assignVoid(const VALLORN::Range & selection);

/*! "Mirrored construction left/right" (dir 1) or "Mirrored construction top/bottom" (dir 2). */
bool mirror(int dir);

/*! "Switch between rotation symmetric and regular geometry". */
bool setRotationSymmetric(bool on);

} // namespace VlrConstructionGridEdits

#endif // VlrConstructionGridEditsH
