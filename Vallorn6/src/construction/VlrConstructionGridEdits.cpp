/*
 * Carries out edits of the construction grid as undoable steps. An edit reads the open project
 * through a const reference, lets VlrGridOperations change copies and hands the result to an undo
 * command, so the project is not written directly here. A return before the push therefore leaves
 * the project as it was, which is how refusals and caught exceptions are handled. merge() and
 * checkMergeable() share mergedCopies(), so they cannot disagree on what is mergeable. The edits
 * do not test whether a project is open or three-dimensional; that is up to the caller.
 */
#include "VlrConstructionGridEdits.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <VALLORN_DiscGrids.h>
#include <VALLORN_Project.h>

#include "VlrUndoAssignments.h"
#include "VlrUndoCommandBase.h"
#include "VlrUndoModifyGrid.h"

namespace VlrConstructionGridEdits {

namespace {

// Free functions have no tr() of their own, so the texts are looked up in the context
// VlrConstructionWidget. Under another context existing translations would not be found and the
// source text would show.
QString tr(const char * text) {
	return QCoreApplication::translate("VlrConstructionWidget", text);
}

void pushGrid(const QString & text, const VALLORN::Disc & disc, const std::vector<VALLORN::Assignment> & assignments) {
	(new VlrUndoModifyGrid(text, disc, assignments))->push();
}

// The grid is built from the project and not from the working copies, so it describes the cells as
// they are before the operation changes anything.
VALLORN::Disc::AssignmentGrid cellGrid(const VALLORN::Project & p) {
	VALLORN::Disc::AssignmentGrid grid;
	const VALLORN::Disc & d = p.discretization;
	VALLORN::Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(d.m_xSteps.size()),
											static_cast<unsigned int>(d.m_ySteps.size()),
											static_cast<unsigned int>(d.m_zSteps.size()), p.assignments.m_assignments,
											p.materials.m_materialReferences, grid);
	return grid;
}

// get_value() converts the size from m into the entered unit; a second parameter then pairs the
// number with that unit for the text. For example 0.05 m entered in mm becomes 50 with the unit
// mm.
QString sizeText(double metres, const KOR::Unit & unit) {
	KOR::Parameter p("size", metres, KOR::Unit("m"));
	KOR::Parameter shown("size", p.get_value(unit), unit);
	return QString::fromStdString(shown.toString(true));
}

} // namespace


bool insert(QWidget * parent, int dir, unsigned int index, bool before, VlrGridOperations::InsertMode mode,
			double size, const KOR::Unit & unit, const VALLORN::Range & selection) {
	const VALLORN::Project & p = VlrUndoCommandBase::theProject();
	VALLORN::Disc disc = p.discretization;
	std::vector<VALLORN::Assignment> assignments = p.assignments.m_assignments;
	const unsigned int first = dir == 1 ? selection.m_left : selection.m_bottom;
	const unsigned int last = dir == 1 ? selection.m_right : selection.m_top;
	VlrGridOperations::InsertResult r =
		VlrGridOperations::insertStep(dir, index, before, mode, size, first, last, disc, assignments);
	// r.limit is in m, like size, and goes through sizeText() so that the message speaks in the
	// unit the user typed. A refusal returns before the push, and the copies are dropped.
	switch (r.refusal) {
		case VlrGridOperations::InsertResult::R_None: break;
		case VlrGridOperations::InsertResult::R_NotLargerThanSelection:
			QMessageBox::critical(parent, QString(),
				tr("The entered size must be larger than the size %1 of currently selected colums/rows.")
					.arg(sizeText(r.limit, unit)));
			return false;
		case VlrGridOperations::InsertResult::R_NotSmallerThanStep:
			QMessageBox::critical(parent, QString(),
				tr("The entered size must be smaller than size %1 of the selected column/row besides the insert position.")
					.arg(sizeText(r.limit, unit)));
			return false;
		case VlrGridOperations::InsertResult::R_OutsideGrid:
			return false;
	}
	pushGrid((dir == 1 ? tr("Column inserted at index %1") : tr("Row inserted at index %1")).arg(index), disc,
			 assignments);
	return true;
}


bool remove(int dir, const VALLORN::Range & selection) {
	const VALLORN::Project & p = VlrUndoCommandBase::theProject();
	VALLORN::Disc disc = p.discretization;
	std::vector<VALLORN::Assignment> assignments = p.assignments.m_assignments;
	const unsigned int first = dir == 1 ? selection.m_left : selection.m_bottom;
	const unsigned int last = dir == 1 ? selection.m_right : selection.m_top;
	try {
		VlrGridOperations::removeSteps(dir, first, last, disc, assignments);
	}
	catch (KOR::Exception &) {
		return false;	// a selection outside the grid: the actions are not offered then
	}
	pushGrid(dir == 1 ? tr("Columns removed") : tr("Rows removed"), disc, assignments);
	return true;
}


namespace {

/*! Merges on copies; false (and the message) when the selection does not become one line. */
bool mergedCopies(QWidget * parent, int dir, const VALLORN::Range & selection, VALLORN::Disc & disc,
				  std::vector<VALLORN::Assignment> & assignments, VALLORN::Range & range) {
	const VALLORN::Project & p = VlrUndoCommandBase::theProject();
	disc = p.discretization;
	assignments = p.assignments.m_assignments;
	range = selection;
	bool collapsed = false;
	try {
		// A return of false and an exception mean the same to the caller: not mergeable. In both
		// cases disc and assignments may hold a half-done state and must not be used.
		collapsed = VlrGridOperations::mergeRange(dir, cellGrid(p), disc, assignments, range);
	}
	catch (KOR::Exception &) {
		collapsed = false;
	}
	if (!collapsed) {
		QMessageBox::critical(parent, tr("Invalid selection"),
							  dir == 1 ? tr("The selected columns cannot be merged into a single column.")
									   : tr("The selected rows cannot be merged into a single row."));
	}
	return collapsed;
}

} // namespace


bool merge(QWidget * parent, int dir, const VALLORN::Range & selection, VALLORN::Range & merged) {
	VALLORN::Disc disc;
	std::vector<VALLORN::Assignment> assignments;
	VALLORN::Range range;
	if (!mergedCopies(parent, dir, selection, disc, assignments, range))
		return false;
	pushGrid(dir == 1 ? tr("Columns merged") : tr("Rows merged"), disc, assignments);
	// Written only on success, so the caller's range keeps its value when the merge is refused.
	merged = range;
	return true;
}


bool checkMergeable(QWidget * parent, int dir, const VALLORN::Range & selection) {
	VALLORN::Disc disc;
	std::vector<VALLORN::Assignment> assignments;
	VALLORN::Range range;
	// Runs the full merge on local copies and drops them; only the verdict and the message remain.
	return mergedCopies(parent, dir, selection, disc, assignments, range);
}


bool removeCalculationGrid(const VALLORN::Range & selection) {
	const VALLORN::Project & p = VlrUndoCommandBase::theProject();
	VALLORN::Disc disc = p.discretization;
	std::vector<VALLORN::Assignment> assignments = p.assignments.m_assignments;
	try {
		VlrGridOperations::removeCalculationGrid(cellGrid(p), disc, assignments, selection);
	}
	catch (KOR::Exception &) {
		return false;
	}
	pushGrid(tr("Calculation grid removed"), disc, assignments);
	return true;
}


bool assignVoid(const VALLORN::Range & selection) {
	// The steps stay as they are, so the undo command for assignments alone is enough and no grid
	// copy is made.
	std::vector<VALLORN::Assignment> assignments = VlrUndoCommandBase::theProject().assignments.m_assignments;
	VlrGridOperations::assignVoid(selection, assignments);
	(new VlrUndoAssignments(tr("Void region created"), assignments))->push();
	return true;
}


bool mirror(int dir) {
	const VALLORN::Project & p = VlrUndoCommandBase::theProject();
	VALLORN::Disc disc = p.discretization;
	std::vector<VALLORN::Assignment> assignments = p.assignments.m_assignments;
	VlrGridOperations::mirror(dir, disc, assignments);
	pushGrid(dir == 1 ? tr("Mirrored construction left/right") : tr("Mirrored construction top/bottom"), disc,
			 assignments);
	return true;
}


bool setRotationSymmetric(bool on) {
	const VALLORN::Project & p = VlrUndoCommandBase::theProject();
	VALLORN::Disc disc = p.discretization;
	VlrGridOperations::setRotationSymmetric(disc, on);
	// VlrUndoModifyGrid takes grid and assignments together, so the unchanged assignments go along
	// with the new geometry type.
	pushGrid(tr("Switch between rotation symmetric and regular geometry"), disc, p.assignments.m_assignments);
	return true;
}

} // namespace VlrConstructionGridEdits
