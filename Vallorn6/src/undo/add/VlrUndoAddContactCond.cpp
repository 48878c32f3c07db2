/*
 * Appends a contact condition to the project's list and removes it with pop_back(), so undo()
 * relies on later additions having been undone first.
 */
#include "VlrUndoAddContactCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

VlrUndoAddContactCond::VlrUndoAddContactCond(const QString & text, const VALLORN::ContactCond & item) : m_item(item) {
	setText(text);
}


void VlrUndoAddContactCond::undo() {
	theProject().conditions.contactConditions.pop_back();
	setModified(VlrProjectHandler::MT_DEFINITION_REMOVED, kindData(4));
}


void VlrUndoAddContactCond::redo() {
	theProject().conditions.contactConditions.push_back(m_item);
	setModified(VlrProjectHandler::MT_DEFINITION_ADDED, kindData(4));
}
