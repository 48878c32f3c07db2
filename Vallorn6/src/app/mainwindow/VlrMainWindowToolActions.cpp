/*	The main window's view, tool, report and help actions: preferences, reference windows,
	the external programs, web pages and the update check.
*/
#include "VlrMainWindow.h"
#include "VlrAssessmentSettingsDialog.h"
#include "VlrReportLauncher.h"
#include "VlrPostProcessingStart.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_Project.h>

#include <Wendle_AutoUpdater.h>
#include <Wendle_Directories.h>
#include <Wendle_ProcessLauncher.h>

#include "VlrAboutDialog.h"
#include "VlrConstants.h"
#include "VlrConstantsWidget.h"
#include "VlrFMIExportDialog.h"
#include "VlrFMUExport.h"
#include "VlrInput2DConstructionDialog.h"
#include "VlrLogFileDialog.h"
#include "VlrOpenHelp.h"
#include "VlrPostProcessing.h"
#include "VlrPreferencesDialog.h"
#include "VlrSettings.h"

#include "VlrConditionListWidget.h"
#include "VlrInterfaceListWidget.h"
#include "VlrMaterialDBWidget.h"
#include "VlrMaterialListWidget.h"
#include "VlrMaterialStudyDialog.h"
#include "VlrOutputListWidget.h"


// A direction counts as resolved when its step list has more than one entry. Steps of 20, 15 and 8
// give 3; 20, 15 and 1 give 2; 20, 1 and 1 give 1. The result is 0 without a valid project and for
// layouts the tests reject, such as 1, 1, 1 or 20, 1, 8, so callers must handle 0 as well.
int VlrMainWindow::projectDimension() const {
	if (!m_projectHandler.isValid())
		return 0;
	// The handler is const inside this const method, and the cast lets project() be called on it.
	// The const reference keeps the project read-only here.
	const VALLORN::Project & p = const_cast<VlrProjectHandler &>(m_projectHandler).project();
	const std::size_t nx = p.discretization.m_xSteps.size();
	const std::size_t ny = p.discretization.m_ySteps.size();
	const std::size_t nz = p.discretization.m_zSteps.size();
	if (nx > 1 && ny > 1 && nz > 1)
		return 3;
	if (nx > 1 && ny > 1 && nz == 1)
		return 2;
	// The inequality acts as an exclusive or: one of x and y must be resolved, not both, so a 1D
	// project may run along either axis.
	if (nz == 1 && ((nx > 1) != (ny > 1)))
		return 1;
	return 0;
}


// The dialog is created on first use and then kept as a child of the window. Reuse works because
// edit() refills the pages from the settings on each call, so input from a cancelled run does not
// come back. The result is true when the user accepted.
bool VlrMainWindow::editPreferences(int page) {
	if (m_preferencesDialog == nullptr)
		m_preferencesDialog = new VlrPreferencesDialog(this);
	return m_preferencesDialog->edit(page);
}


void VlrMainWindow::on_actionEditPreferences_triggered() {
	editPreferences(VlrPreferencesDialog::P_Appearance);
}


void VlrMainWindow::on_actionViewConstants_triggered() {
	VlrConstantsWidget dlg(this);
	dlg.exec();
}


void VlrMainWindow::on_actionHelpAboutVallorn_triggered() {
	VlrAboutDialog dlg(this);
	dlg.exec();
}


void VlrMainWindow::on_actionHelpAboutQt_triggered() {
	QMessageBox::aboutQt(this, tr("About Qt..."));
}


void VlrMainWindow::on_actionShow_logfile_triggered() {
	VlrLogFileDialog dlg(this);
	dlg.setLogFile(Wendle::Directories::globalLogFile(), QString(), false);
	dlg.exec();
}


// An empty address in the settings makes the action do nothing.
void VlrMainWindow::on_actionHelpVisitDiscussionForum_triggered() {
	const QString address = VlrSettings::instance().url(VlrSettings::UT_Forum);
	if (!address.isEmpty())
		VlrOpenHelp::openUrl(this, QUrl(address));
}


void VlrMainWindow::on_actionVisit_tutorial_site_triggered() {
	// the online documentation, else the help index installed with the program
	const QString address = VlrSettings::instance().url(VlrSettings::UT_TutorialSite);
	if (!address.isEmpty())
		VlrOpenHelp::openUrl(this, QUrl(address));
}


void VlrMainWindow::on_actionHelpCheckForUpdates_triggered() {
	if (VlrSettings::instance().url(VlrSettings::UT_UpdateInfo).isEmpty())
		return; // the entry is disabled; the start page's link leads here too
	// One updater serves the window: it is created at the first check and reused by later ones.
	if (m_autoUpdater == nullptr)
		m_autoUpdater = new Wendle::AutoUpdater(this);
	m_autoUpdater->checkForUpdateInfo(VlrSettings::instance().url(VlrSettings::UT_UpdateInfo), VERSION, true, QString());
}


// Tries three sources in turn: the editor from the settings, the one found through the
// installation directory, and the one the user picks in the preferences. An editor found by the
// second step is used for this start and not written to the settings, so the search runs again
// next time.
void VlrMainWindow::on_actionViewZelmeditor_triggered() {
	VlrSettings & s = VlrSettings::instance();
	QString editor = s.m_zelmEditorExecutable;
	if (!QFileInfo(editor).isFile()) {
		// no editor chosen (or the chosen one is gone): the package's own climate editor
		QString notFound;
		editor = Wendle::ProcessLauncher::findExecutable(VlrSettings::CLIMATE_EDITOR, s.m_installDir, notFound);
		if (editor.isEmpty()) {
			QMessageBox::information(this, tr("Setup external tool"),
									 tr("Please select first the path to the external climate editor in the preferences dialog!")
									 + "\n\n" + tr("The climate editor '%1' was not found.").arg(VlrSettings::CLIMATE_EDITOR)
									 + " " + notFound);
			// Accepting the preferences is not enough, as the path may still be empty or point to
			// no file, hence the second check. The reference s shows the values the dialog has
			// just stored.
			if (!editPreferences(VlrPreferencesDialog::P_Tools) || !QFileInfo(s.m_zelmEditorExecutable).isFile())
				return;
			// The local copy still holds the empty search result and must be read again from the
			// settings.
			editor = s.m_zelmEditorExecutable;
		}
	}
	if (!Wendle::ProcessLauncher::startDetached(editor, QStringList(), QString(), 0).isValid())
		QMessageBox::critical(this, tr("Error starting external application"),
							  tr("Climate editor '%1' could not be started.").arg(editor));
}


// Unlike the climate editor, this program has no fallback search: the path in the settings must
// name an existing file, before or after a visit to the preferences, or nothing is started.
void VlrMainWindow::on_actionViewExternalPostProcessing_triggered() {
	VlrSettings & s = VlrSettings::instance();
	if (!QFileInfo(s.m_kelvaneExecutable).isFile()) {
		QMessageBox::information(this, tr("Setup external tool"),
								 tr("Please select first the path to the external post processing in the preferences dialog!"));
		if (!editPreferences(VlrPreferencesDialog::P_Tools) || !QFileInfo(s.m_kelvaneExecutable).isFile())
			return;
	}
	// session file found, chosen or written, then started unless it still runs
	openResultsInPostProcessing(this, m_postProcessingProcess);
}


// Passes on the opposite of the material list's state instead of flipping each list by itself. If
// that panel is hidden, the request is to show them, whatever state the others are in.
void VlrMainWindow::on_actionWindowToggleVisibilityAssignmentWindows_triggered() {
	// the material list leads: each list's own button may have changed its panel since
	setAssignmentWindowsVisible(!m_materialListWidget->isDetailsPanelVisible());
}


// Projects of dimension 0 or 3 get no preview and no message. The 0 also covers an invalid
// project, so project() is not reached without one.
void VlrMainWindow::on_actionReportsInputData_triggered() {
	const int dim = projectDimension();
	if (dim == 1 || dim == 2)
		runReportPreview(this, m_projectHandler.project(), RR_InputData);
}


void VlrMainWindow::on_actionReportsOutputData_triggered() {
	const int dim = projectDimension();
	if (dim == 1 || dim == 2)
		runReportPreview(this, m_projectHandler.project(), RR_Assessment);
}


// The database widget is requested after the wait has succeeded; if the wait returns false, no
// dialog appears.
void VlrMainWindow::on_actionViewMaterialDatabase_triggered() {
	if (!m_workerQueue.waitForMaterialDatabase())
		return;
	VlrMaterialDBWidget * db = materialDBWidget();
	// maximized when exec() shows it: a window shown before exec() would not be modal
	db->setWindowState(db->windowState() | Qt::WindowMaximized);
	db->exec();
}


// The study refers to the project by its file, so a project that has never been given a file name
// is turned away first.
void VlrMainWindow::on_actionMaterialStudy_triggered() {
	if (!m_projectHandler.isValid() || m_projectHandler.projectFile().isEmpty()) {
		QMessageBox::warning(this, tr("Material study"), tr("Please save the current project before creating a material study configuration."));
		return;
	}
	// Pairs of material name and path, in the order of the project's references.
	QList<QPair<QString, QString> > materials;
	for (const VALLORN::MaterialReference & ref : m_projectHandler.project().materials.m_materialReferences) {
		QString path = QString::fromStdString(ref.m_filePath.str());
		// The path already holds the stored text, so if the replacement throws, the assignment is
		// skipped and that text goes into the list. One unresolvable placeholder therefore does
		// not stop the loop.
		try {
			path = QString::fromStdString(m_projectHandler.replacePathPlaceholders(ref.m_filePath).str());
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();	// the stored text stands
		}
		materials.append(qMakePair(QString::fromStdString(ref.m_name), path));
	}
	const QString installDir = VlrSettings::instance().m_installDir;
	// When the search finds nothing, the dialog still gets a full path: with /opt/app as
	// installation directory it is /opt/app/VallornSolver plus the platform's suffix for
	// executables.
	QString solver = Wendle::ProcessLauncher::findExecutable("VallornSolver", installDir);
	if (solver.isEmpty())
		solver = installDir + "/VallornSolver" + Wendle::ProcessLauncher::executableSuffix();
	VlrMaterialStudyDialog dlg(this);
	dlg.setup(m_projectHandler.projectFile(), solver, materials);
	dlg.exec();
}


void VlrMainWindow::on_actionAssessment_settings_triggered() {
	if (!m_projectHandler.isValid())
		return;
	VlrAssessmentSettingsDialog dlg(this);
	dlg.exec();
}


void VlrMainWindow::on_actionHelp2DInputDialogTest_triggered() {
	// only runs the 2D input without data; it changes no project, so Ok with a drawing asks first
	VlrInput2DConstructionDialog dlg(this);
	dlg.setResultUnused(true);
	dlg.exec();
}


// Runs in a fixed order: save, clean a copy, prepare, ask the user, write. A failing step after
// the save shows a message and ends the export, while a declined dialog ends it silently.
void VlrMainWindow::on_actionFileExportFMU_triggered() {
	if (!saveProject())
		return;
	// clean() works on this copy, so the project open in the window keeps what the export strips.
	VALLORN::Project cleaned = m_projectHandler.project();
	QString error;
	VlrFMUExport exporter;
	try {
		cleaned.clean();
	}
	catch (KOR::Exception & ex) {
		QMessageBox::critical(this, tr("FMU Export Error"), QString::fromStdString(ex.msgStack()));
		return;
	}
	// prepare() has to come before the dialog and write(): the dialog is fed from exporter.unit(),
	// and the same exporter object is used for writing.
	if (!exporter.prepare(this, cleaned, error)) {
		QMessageBox::critical(this, tr("FMU Export Error"), error);
		return;
	}
	// one dialog for the window's life
	VlrFMIExportDialog * dlg = findChild<VlrFMIExportDialog *>(QString(), Qt::FindDirectChildrenOnly);
	// The search with an empty name matches by type among the window's direct children, so a
	// second export finds the dialog made by the first. Another direct child of this type would be
	// picked up as well.
	if (dlg == nullptr)
		dlg = new VlrFMIExportDialog(this);
	if (dlg->edit(m_projectHandler.projectFile(), exporter.unit().project, exporter.unit().variables) != 1)
		return;
	// The model name and target path are read from the dialog's members, which are still there
	// after edit() because the dialog outlives the call.
	if (!exporter.write(dlg->modelName, dlg->fmuFilePath, VlrSettings::instance().m_installDir, thumbnailPath(), error)) {
		QMessageBox::critical(this, tr("FMU Export Error"), error);
		return;
	}
	QMessageBox::information(this, tr("FMU Export complete"), tr("FMU '%1' created.").arg(dlg->fmuFilePath));
}
