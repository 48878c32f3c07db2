/*	Replaces the set of enabled assessment types. */
#ifndef VlrUndoAssessmentSettingsH
#define VlrUndoAssessmentSettingsH

#include <VALLORN_Project.h>

#include "VlrUndoCommandBase.h"

/*! Replaces the set of enabled assessment types. */
class VlrUndoAssessmentSettings : public VlrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(VlrUndoAssessmentSettings)
public:
	VlrUndoAssessmentSettings(const VALLORN::Project & project);
	void undo() override;
	void redo() override;
private:
	std::set<VALLORN::Assessment::AssessmentType>	m_types;
};

#endif // VlrUndoAssessmentSettingsH
