/*
 * Hands undo commands to the main window and gives them one way to reach the project and report
 * its changes.
 */
#include "VlrUndoCommandBase.h"

#include "VlrMainWindow.h"
#include "VlrProjectHandler.h"

void VlrUndoCommandBase::push() {
	VlrMainWindow::addUndoCommand(this);
}


VALLORN::Project & VlrUndoCommandBase::theProject() {
	return VlrProjectHandler::instance().project();
}


void VlrUndoCommandBase::setModified(int modificationType, void * data) {
	VlrProjectHandler::instance().setModified(modificationType, data);
}
