/*	The main window's side of the project check: the stored findings of the open project, the
	check button of the construction view and the status column of the material list that
	show them, the results dialog with its edit and replace requests, and the offer to
	replace deprecated materials after a project was loaded.
*/
#include "VlrMainWindow.h"

#include <QMessageBox>
#include <QTimer>

#include <VALLORN_Project.h>

#include "VlrCCBCListWidget.h"
#include "VlrConditionListWidget.h"
#include "VlrConstructionWidget.h"
#include "VlrDeprecatedMaterials.h"
#include "VlrInterfaceListWidget.h"
#include "VlrMaterialCheckDialog.h"
#include "VlrMaterialListWidget.h"
#include "VlrMaterialStatus.h"
#include "VlrOutputListWidget.h"
#include "VlrProjectCheck.h"
#include "VlrProjectCheckProgramContext.h"
#include "VlrSettings.h"
#include "VlrUndoProject.h"

namespace {

/*! Id of the "do not show again" choice of the offer after loading. */
const char * const DEPRECATED_MATERIALS_ID = "deprecated_materials_on_project_load";

} // namespace


void VlrMainWindow::onProjectModified(int modificationType, void * data) {
	(void)data;
	(void)modificationType;
	// every rule reads some part of the project: conditions and schedules (list items), the
	// grid (cell dimensions), the solver settings and the location included, so any change
	// makes the stored findings those of an older state
	m_projectCheckPending = true;
	if (m_projectHandler.isValid())
		updateProjectCheck();
}


void VlrMainWindow::onMaterialCheckRequested() {
	m_projectCheckPending = true;
	if (m_projectHandler.isValid())
		updateProjectCheck();
}


void VlrMainWindow::updateProjectCheck() {
	m_worstCheckSeverity = 0;
	QHash<QString, VlrMaterialStatus> statuses;
	if (m_projectHandler.isValid()) {
		const VALLORN::Project & project = m_projectHandler.project();
		m_projectCheckResults = runProjectChecks(project, VlrProjectCheckProgramContext(m_projectHandler));
		m_worstCheckSeverity = worstSeverity(m_projectCheckResults);
		m_projectCheckPending = false;
		statuses = collectMaterialStatuses(project, m_projectHandler, m_projectCheckResults);
	}
	else {
		m_projectCheckResults.clear();
		// the next project that opens is checked at its first action update
		m_projectCheckPending = true;
	}
	if (m_materialListWidget != nullptr)
		m_materialListWidget->setMaterialStatuses(statuses);
	if (m_constructionWidget != nullptr)
		m_constructionWidget->updateProjectCheckButton(m_worstCheckSeverity, unsigned(m_projectCheckResults.size()));
}


void VlrMainWindow::onProjectCheckRequested() {
	if (m_projectCheckPending)
		updateProjectCheck();
	VlrMaterialCheckDialog dlg(m_projectCheckResults, this);
	connect(&dlg, &VlrMaterialCheckDialog::editProjectObjectRequested, this, &VlrMainWindow::onProjectCheckObjectEditRequested);
	connect(&dlg, &VlrMaterialCheckDialog::replaceDeprecatedMaterialRequested,
			this, &VlrMainWindow::onProjectCheckReplaceDeprecatedMaterialRequested);
	dlg.exec();
}


void VlrMainWindow::onProjectCheckObjectEditRequested(int category, QString objectName, int assignmentIndex) {
	if (!m_projectHandler.isValid())
		return;
	const std::vector<VALLORN::Assignment> & assignments = m_projectHandler.project().assignments.m_assignments;
	if (assignmentIndex >= 0 && assignmentIndex < int(assignments.size())) {
		bool done = false;
		switch (assignments[std::size_t(assignmentIndex)].m_type) {
			case VALLORN::Assignment::AT_Material: done = m_materialListWidget->editAssignment(objectName, assignmentIndex); break;
			case VALLORN::Assignment::AT_Interface: done = m_interfaceListWidget->editAssignment(objectName, assignmentIndex); break;
			case VALLORN::Assignment::AT_InitialCondition: done = m_icListWidget->editAssignment(objectName, assignmentIndex); break;
			case VALLORN::Assignment::AT_FieldCondition: done = m_fcListWidget->editAssignment(objectName, assignmentIndex); break;
			case VALLORN::Assignment::AT_ContactCondition: done = m_kcListWidget->editAssignment(objectName, assignmentIndex); break;
			case VALLORN::Assignment::AT_Output: done = m_outputListWidget->editAssignment(objectName, assignmentIndex); break;
			default: break;
		}
		if (done)
			return;
	}
	switch (category) {
		case 1: m_materialListWidget->editDefinition(objectName); break;
		case 2: m_interfaceListWidget->editDefinition(objectName); break;
		case 3: m_bcListWidget->editDefinition(objectName); break;
		case 4:
			if (!m_fcListWidget->editAssignment(objectName, assignmentIndex))
				m_fcListWidget->editDefinition(objectName);
			break;
		case 7: m_outputListWidget->editDefinition(objectName); break;
		case 11: m_kcListWidget->editDefinition(objectName); break;
		default: break;
	}
}


void VlrMainWindow::onProjectCheckReplaceDeprecatedMaterialRequested(QString objectName) {
	if (!m_projectHandler.isValid())
		return;
	const VlrProjectCheckProgramContext context(m_projectHandler);
	std::vector<VlrDeprecatedMaterialInfo> kept;
	for (const VlrDeprecatedMaterialInfo & info : collectDeprecatedMaterials(m_projectHandler.project(), context))
		if (info.name == objectName)
			kept.push_back(info);
	if (!kept.empty() && kept.front().replacementFound) {
		VALLORN::Project copy = m_projectHandler.project();
		if (replaceDeprecatedMaterials(copy, kept, context) > 0) {
			// the command's modification reruns the check, at redo and at undo
			(new VlrUndoProject(tr("Replaced deprecated material"), copy))->push();
			return;
		}
	}
	// also when the successor lies outside both database directories: the user learns
	// that nothing was replaced
	QMessageBox::information(this, tr("Material replacement"),
							 tr("No replacement material is available for '%1'.").arg(objectName));
}


void VlrMainWindow::onProjectLoaded() {
	m_checkDeprecatedMaterialsPending = true;
	QTimer::singleShot(0, this, &VlrMainWindow::checkDeprecatedMaterials);
}


void VlrMainWindow::checkDeprecatedMaterials() {
	if (!m_checkDeprecatedMaterialsPending)
		return;
	if (!m_projectHandler.isValid()) {
		m_checkDeprecatedMaterialsPending = false;
		return;
	}
	// the replacements are looked up in the databases: onWorkerThreadFinished() calls again
	if (m_workerQueue.hasQueuedWorkers())
		return;
	m_checkDeprecatedMaterialsPending = false;

	const VlrProjectCheckProgramContext context(m_projectHandler);
	const std::vector<VlrDeprecatedMaterialInfo> infos = collectDeprecatedMaterials(m_projectHandler.project(), context);
	if (infos.empty())
		return;
	QStringList lines;
	bool anyReplacement = false;
	for (const VlrDeprecatedMaterialInfo & info : infos) {
		if (info.replacementFound) {
			lines << tr("%1 → %2 (ID %3)").arg(info.name, info.replacementName).arg(info.replacementId);
			anyReplacement = true;
		}
		else if (info.deprecatedState < 0)
			lines << tr("%1 (removed without replacement)").arg(info.name);
		else
			lines << tr("%1 (replacement ID %2 not found)").arg(info.name).arg(info.deprecatedState);
	}
	QString text = tr("This project uses deprecated material data sets.\n\n%1").arg(lines.join("\n"));
	VlrSettings & settings = VlrSettings::instance();
	if (!anyReplacement) {
		settings.showDoNotShowAgainMessage(this, DEPRECATED_MATERIALS_ID, tr("Deprecated materials used"), text);
		return;
	}
	text += tr("\n\nReplace all available materials now?");
	if (settings.showDoNotShowAgainQuestion(this, DEPRECATED_MATERIALS_ID, tr("Deprecated materials used"), text,
											QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
		return;
	VALLORN::Project copy = m_projectHandler.project();
	if (replaceDeprecatedMaterials(copy, infos, context) > 0)
		(new VlrUndoProject(tr("Replaced deprecated materials"), copy))->push();
}
