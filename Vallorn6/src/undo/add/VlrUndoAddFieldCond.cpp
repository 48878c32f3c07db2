/*
 * Appends a stored field condition to the project's list or takes it off, reporting kind 3.
 */
#include "VlrUndoAddFieldCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

VlrUndoAddFieldCond::VlrUndoAddFieldCond(const QString & text, const VALLORN::FieldCond & item) : m_item(item) {
	setText(text);
}


void VlrUndoAddFieldCond::undo() {
	// Relies on the item appended by redo() still being the last in the list.
	theProject().conditions.fieldConditions.pop_back();
	setModified(VlrProjectHandler::MT_DEFINITION_REMOVED, kindData(3));
}


void VlrUndoAddFieldCond::redo() {
	theProject().conditions.fieldConditions.push_back(m_item);
	setModified(VlrProjectHandler::MT_DEFINITION_ADDED, kindData(3));
}
