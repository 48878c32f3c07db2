/*
 * Exchanges the project's whole assignment list with the one held by the command, so the caller
 * passes the complete new list, not a difference.
 */
#include "VlrUndoAssignments.h"

#include "VlrProjectHandler.h"

VlrUndoAssignments::VlrUndoAssignments(const QString & text, const std::vector<VALLORN::Assignment> & assignments) : m_assignments(assignments) {
	setText(text);
}


void VlrUndoAssignments::undo() {
	VALLORN::Project & p = theProject();
	p.assignments.m_assignments.swap(m_assignments);
	setModified(VlrProjectHandler::MT_ASSIGNMENTS, nullptr);
}


void VlrUndoAssignments::redo() {
	undo();
}
