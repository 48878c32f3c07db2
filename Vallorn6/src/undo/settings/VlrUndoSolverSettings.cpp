/*
 * Swaps the solver settings inside the Init section with those held by the command, leaving the
 * rest of that section alone.
 */
#include "VlrUndoSolverSettings.h"

#include "VlrProjectHandler.h"

VlrUndoSolverSettings::VlrUndoSolverSettings(const QString & text, const VALLORN::SolverSettings & settings) : m_settings(settings) {
	setText(text);
}


void VlrUndoSolverSettings::undo() {
	VALLORN::Project & p = theProject();
	std::swap(p.init.solverSettings, m_settings);
	setModified(VlrProjectHandler::MT_SOLVER_SETTINGS, nullptr);
}


void VlrUndoSolverSettings::redo() {
	undo();
}
