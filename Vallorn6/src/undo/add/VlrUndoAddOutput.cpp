/*
 * Appends a stored output file to the project's list or takes it off, reporting kind 5.
 */
#include "VlrUndoAddOutput.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

VlrUndoAddOutput::VlrUndoAddOutput(const QString & text, const VALLORN::OutputFile & item) : m_item(item) {
	setText(text);
}


void VlrUndoAddOutput::undo() {
	// Expects the file appended by redo() to be the last one.
	theProject().outputs.files.pop_back();
	setModified(VlrProjectHandler::MT_DEFINITION_REMOVED, kindData(5));
}


void VlrUndoAddOutput::redo() {
	theProject().outputs.files.push_back(m_item);
	setModified(VlrProjectHandler::MT_DEFINITION_ADDED, kindData(5));
}
