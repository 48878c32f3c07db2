/*
 * Swaps the contents of the entire project with the copy held by the command and has all views
 * updated.
 */
#include "VlrUndoProject.h"

#include "VlrProjectHandler.h"

VlrUndoProject::VlrUndoProject(const QString & text, const VALLORN::Project & project) : m_project(project) {
	setText(text);
}


void VlrUndoProject::undo() {
	VALLORN::Project & p = theProject();
	std::swap(p, m_project);
	setModified(VlrProjectHandler::MT_ALL, nullptr);
}


void VlrUndoProject::redo() {
	undo();
}
