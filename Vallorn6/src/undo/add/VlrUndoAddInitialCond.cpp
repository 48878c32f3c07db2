/*
 * Appends a stored initial condition to the project's list or takes it off, reporting kind 2.
 */
#include "VlrUndoAddInitialCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

VlrUndoAddInitialCond::VlrUndoAddInitialCond(const QString & text, const VALLORN::InitialCond & item) : m_item(item) {
	setText(text);
}


void VlrUndoAddInitialCond::undo() {
	theProject().conditions.initialConditions.pop_back();
	setModified(VlrProjectHandler::MT_DEFINITION_REMOVED, kindData(2));
}


void VlrUndoAddInitialCond::redo() {
	// Copies m_item and keeps it, so that redo() can run again after an undo().
	theProject().conditions.initialConditions.push_back(m_item);
	setModified(VlrProjectHandler::MT_DEFINITION_ADDED, kindData(2));
}
