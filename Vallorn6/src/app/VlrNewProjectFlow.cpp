/*	New projects: the new-project wizard makes the project on a project of its own; the
	project handler takes it over only when the wizard finished.
*/
#include "VlrNewProjectFlow.h"

#include <VALLORN_Project.h>

#include "VlrNewProjectWizardDialog.h"
#include "VlrProjectHandler.h"

namespace VlrNewProjectFlow {

namespace {

bool runWizard(QWidget * parent, const VlrNewProjectWizardSeed * seed) {
	VALLORN::Project target;
	{
		VlrNewProjectWizardDialog dlg(parent);
		const bool created = seed != nullptr ? dlg.createProjectFromSeed(target, *seed) : dlg.createProject(target);
		if (!created)
			return false;
	}
	VlrProjectHandler::instance().takeNewProject(target);
	return true;
}

} // namespace


bool newProject(QWidget * parent) {
	return runWizard(parent, nullptr);
}


bool newProjectFromSeed(QWidget * parent, const VlrNewProjectWizardSeed & seed) {
	return runWizard(parent, &seed);
}

} // namespace VlrNewProjectFlow
