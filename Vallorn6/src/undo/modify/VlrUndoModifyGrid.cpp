/*
 * Exchanges the grid and the assignment list in one step, so that the project gets back the
 * assignments that belonged to the grid being restored.
 */
#include "VlrUndoModifyGrid.h"

#include "VlrProjectHandler.h"

VlrUndoModifyGrid::VlrUndoModifyGrid(const QString & text, const VALLORN::Discretization & disc, const std::vector<VALLORN::Assignment> & assignments) : m_disc(disc), m_assignments(assignments) {
	setText(text);
}


void VlrUndoModifyGrid::undo() {
	VALLORN::Project & p = theProject();
	std::swap(p.discretization, m_disc);
	p.assignments.m_assignments.swap(m_assignments);
	setModified(VlrProjectHandler::MT_GRID, nullptr);
}


void VlrUndoModifyGrid::redo() {
	undo();
}
