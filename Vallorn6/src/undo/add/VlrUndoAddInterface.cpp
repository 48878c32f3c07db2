/*
 * Appends a stored interface to the project's list or takes it off, reporting kind 1.
 */
#include "VlrUndoAddInterface.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

VlrUndoAddInterface::VlrUndoAddInterface(const QString & text, const VALLORN::Interface & item) : m_item(item) {
	setText(text);
}


void VlrUndoAddInterface::undo() {
	// Removes by position, not by name, so the list must end as redo() left it.
	theProject().conditions.interfaces.pop_back();
	setModified(VlrProjectHandler::MT_DEFINITION_REMOVED, kindData(1));
}


void VlrUndoAddInterface::redo() {
	theProject().conditions.interfaces.push_back(m_item);
	setModified(VlrProjectHandler::MT_DEFINITION_ADDED, kindData(1));
}
