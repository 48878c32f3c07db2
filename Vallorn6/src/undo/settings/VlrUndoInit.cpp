/*
 * Swaps the project's Init section with the copy held by the command. Solver settings and location
 * lie inside that section, so they are exchanged too.
 */
#include "VlrUndoInit.h"

#include "VlrProjectHandler.h"

VlrUndoInit::VlrUndoInit(const QString & text, const VALLORN::Init & init) : m_init(init) {
	setText(text);
}


void VlrUndoInit::undo() {
	std::swap(theProject().init, m_init);
	setModified(VlrProjectHandler::MT_PROJECT_SETTINGS);
}


void VlrUndoInit::redo() {
	undo();
}


void VlrUndoInit::createAndPush(const QString & text, const VALLORN::Init & init) {
	(new VlrUndoInit(text, init))->push();
}
