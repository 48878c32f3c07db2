/*
 * Swaps the project's comment text with the one held by the command. The constructor trims the new
 * text; undo brings the old one back exactly as it was.
 */
#include "VlrUndoProjectDescription.h"

#include "VlrProjectHandler.h"

VlrUndoProjectDescription::VlrUndoProjectDescription(const QString & description) : m_description(description.trimmed().toUtf8().toStdString()) {
	setText(tr("Project description modified"));
}


void VlrUndoProjectDescription::undo() {
	VALLORN::Project & p = theProject();
	std::swap(p.projectInfo[VALLORN::Project::PI_Comment], m_description);
	setModified(VlrProjectHandler::MT_PROJECT_SETTINGS, nullptr);
}


void VlrUndoProjectDescription::redo() {
	undo();
}
