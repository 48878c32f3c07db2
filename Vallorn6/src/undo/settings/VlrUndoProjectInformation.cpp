/*
 * Swaps six information texts of the project with trimmed ones held by the command.
 */
#include "VlrUndoProjectInformation.h"

#include "VlrProjectHandler.h"
#include <KOR_StringUtils.h>

namespace {

// Entry i belongs to m_texts[i] in both loops below, so the table, the loop bounds and the member
// array must keep the same length. The comment text is not included; VlrUndoProjectDescription
// handles it.
const VALLORN::Project::projectInfo_t INFO_TEXTS[6] = {
	VALLORN::Project::PI_ProjectName, VALLORN::Project::PI_ConstructionID, VALLORN::Project::PI_UserName,
	VALLORN::Project::PI_Company, VALLORN::Project::PI_Description, VALLORN::Project::PI_Location
};

} // namespace

VlrUndoProjectInformation::VlrUndoProjectInformation(const VALLORN::Project & project) {
	setText(tr("Project information modified"));
	for (int i = 0; i < 6; ++i)
		m_texts[i] = KOR::trimmedCopy(project.projectInfo[INFO_TEXTS[i]], " \t\r");
}


void VlrUndoProjectInformation::undo() {
	VALLORN::Project & p = theProject();
	for (int i = 0; i < 6; ++i)
		std::swap(p.projectInfo[INFO_TEXTS[i]], m_texts[i]);
	setModified(VlrProjectHandler::MT_PROJECT_SETTINGS, nullptr);
}


void VlrUndoProjectInformation::redo() {
	undo();
}
