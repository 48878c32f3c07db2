/*
 * Swaps the enabled assessment types with the set held by the command. The constructor takes just
 * this set from the passed project; its other data is ignored.
 */
#include "VlrUndoAssessmentSettings.h"

#include "VlrProjectHandler.h"

VlrUndoAssessmentSettings::VlrUndoAssessmentSettings(const VALLORN::Project & project) : m_types(project.assessment.m_assessmentTypes) {
	setText(tr("Assessment settings changed"));
}


void VlrUndoAssessmentSettings::undo() {
	VALLORN::Project & p = theProject();
	p.assessment.m_assessmentTypes.swap(m_types);
	setModified(VlrProjectHandler::MT_PROJECT_SETTINGS, nullptr);
}


void VlrUndoAssessmentSettings::redo() {
	undo();
}
