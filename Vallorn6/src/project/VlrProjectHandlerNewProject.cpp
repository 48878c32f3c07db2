/*	New projects of the project handler: made by the new-project wizard on a project of its
	own, taken over only when the wizard finished.
*/
#include "VlrProjectHandler.h"

#include <VALLORN_Project.h>

#include "VlrNewProjectWizardDialog.h"
#include "VlrSettings.h"
#include "VlrReportSettings.h"


bool VlrProjectHandler::newProject(QWidget * parent) {
	return runNewProjectWizard(parent, nullptr);
}


bool VlrProjectHandler::newProjectFromSeed(QWidget * parent, const VlrNewProjectWizardSeed & seed) {
	return runNewProjectWizard(parent, &seed);
}


bool VlrProjectHandler::runNewProjectWizard(QWidget * parent, const VlrNewProjectWizardSeed * seed) {
	VALLORN::Project target;
	{
		VlrNewProjectWizardDialog dlg(parent);
		const bool created = seed != nullptr ? dlg.createProjectFromSeed(target, *seed) : dlg.createProject(target);
		if (!created)
			return false;
	}
	// no sketch settings pass from the previous project to the new one
	VlrSettings::instance().m_reportSettings->clearSketchSettings();
	createProject();
	*m_project = target;
	m_modified = true;
	emit modified(MT_ALL, nullptr);
	emit updateActions();
	return true;
}
