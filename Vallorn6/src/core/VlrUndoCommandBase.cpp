/*
 * Routes edit commands to the shared undo stack and project handler.
 */
#include "VlrUndoCommandBase.h"

#include "VlrProjectHandler.h"
#include "VlrUndoStack.h"

// Needs a command allocated with new.
void VlrUndoCommandBase::push() {
	VlrUndoStack::instance().push(this);
}


VALLORN::Project & VlrUndoCommandBase::theProject() {
	return VlrProjectHandler::instance().project();
}


void VlrUndoCommandBase::setModified(int modificationType, void * data) {
	// May be a kindData() number, not an address.
	VlrProjectHandler::instance().setModified(modificationType, data);
}
