/*	The main window's actions that open, save, reload and close projects, the copies of
	examples and templates, and the conversion of single-element outputs after reading.
*/
#include "VlrMainWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <VALLORN_Project.h>

#include "VlrExampleCopy.h"
#include "VlrNewProjectFlow.h"
#include "VlrOutputCoordinates.h"
#include "VlrSettings.h"
#include "VlrUndoAssignments.h"
#include "VlrUndoStack.h"

namespace {

// The routes that open an existing project meet in closeAndLoad(), which closes the current
// project, loads the new one and offers the conversion of its outputs. Checks, package extraction
// and copying come before that call, so a failure there leaves the current project open. Outcomes
// are often read back from m_projectHandler: isValid() tells whether a project is open, and an
// empty projectFile() that it has no file yet. The save actions use the latter to choose between
// asking for a name and writing directly.
QFileDialog::Options dialogOptions() {
	return VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
}

const char * const LAST_EXAMPLE_DIR_KEY = "LastExampleSaveDirectory";

} // namespace


// Returns true only if the new project is open at the end. False can mean two things: the old
// project was not closed and is still there, or it was closed and loading failed, so that none is
// open.
bool VlrMainWindow::closeAndLoad(const QString & fileName) {
	if (m_projectHandler.isValid() && !m_projectHandler.closeProject(this))
		return false;
	m_projectHandler.loadProject(this, fileName, false);
	if (!m_projectHandler.isValid())
		return false;
	thumbnailPath();
	// outputs of one element are offered as coordinate outputs after each read
	onFixProjectAfterRead();
	return true;
}


void VlrMainWindow::on_actionFileNew_triggered() {
	setFocus();
	if (m_projectHandler.isValid() && !m_projectHandler.closeProject(this))
		return;
	// The view changes only when a project was really created; after a cancelled flow it stays as
	// it was.
	if (VlrNewProjectFlow::newProject(this))
		switchView(1, action("actionViewShowConstruction"));
}


void VlrMainWindow::on_actionFileOpen_triggered() {
	setFocus();
	// the open project stays until another one is chosen (closeAndLoad() asks to save it)
	VlrSettings & s = VlrSettings::instance();
	QString fileName = QFileDialog::getOpenFileName(this, tr("Select VALLORN project file"),
		s.m_propertyMap.value(VlrSettings::PT_LastFileOpenDirectory).toString(),
		tr("VALLORN projects and project packages (*.v6p *.v6pp);;All files (*.*)"), nullptr, dialogOptions());
	if (fileName.isEmpty())
		return;
	if (!QFileInfo(fileName).isFile()) {
		QMessageBox::critical(this, tr("File not found"), tr("The file '%1' does not exist or cannot be accessed.").arg(fileName));
		return;
	}
	// Called for plain project files and packages alike, and before anything is closed.
	if (!extractProjectPackage(this, fileName, false))
		return;
	// The directory is remembered only after a successful load, so a broken file does not move the
	// start of the next dialog.
	if (closeAndLoad(fileName))
		s.m_propertyMap[VlrSettings::PT_LastFileOpenDirectory] = QFileInfo(fileName).absolutePath();
}


void VlrMainWindow::onOpenProjectByFilename(const QString & fileName) {
	// Tested before closeAndLoad(), which would close the current project before finding out that
	// the file is missing.
	if (!QFileInfo(fileName).isFile()) {
		QMessageBox::critical(this, tr("File not found"), tr("The file '%1' cannot be found or does not exist.").arg(fileName));
		return;
	}
	setFocus();
	closeAndLoad(fileName);
}


void VlrMainWindow::onOpenExampleByFilename(const QString & fileName) {
	if (!QFileInfo(fileName).isFile()) {
		QMessageBox::critical(this, tr("File not found"), tr("The file '%1' cannot be found or does not exist.").arg(fileName));
		return;
	}
	VlrSettings & s = VlrSettings::instance();
	// The target directory for examples has its own key in the settings store, apart from the last
	// open directory; the first time, the dialog starts in the home directory.
	QSettings store(s.m_organization, s.m_applicationName);
	const QString dir = QFileDialog::getExistingDirectory(this, tr("Select directory to copy example project into"),
		store.value(LAST_EXAMPLE_DIR_KEY, QDir::homePath()).toString(), dialogOptions() | QFileDialog::ShowDirsOnly);
	if (dir.isEmpty())
		return;
	store.setValue(LAST_EXAMPLE_DIR_KEY, dir);
	// never over an earlier copy: the first free name, and the user is told where
	QString copied, error;
	if (!copyExampleProject(fileName, dir, copied, error)) {
		QMessageBox::critical(this, tr("Write error"), tr("Cannot copy example, maybe missing permissions?") + "\n" + error);
		return;
	}
	QMessageBox::information(this, tr("Example copied"), tr("The example was copied to '%1'.").arg(QFileInfo(copied).absolutePath()));
	// The copy is opened like any other project. If the user then keeps the current project open,
	// the copy stays on disk at the place just named.
	onOpenProjectByFilename(copied);
}


void VlrMainWindow::onOpenTemplateByFilename(const QString & fileName) {
	// The extraction needs a variable of its own, because the parameter is const and is used again
	// below for the directory to remember.
	QString projectFile = fileName;
	if (!extractProjectPackage(this, projectFile, true))
		return;
	if (closeAndLoad(projectFile))
		VlrSettings::instance().m_propertyMap[VlrSettings::PT_LastFileOpenDirectory] = QFileInfo(fileName).absolutePath();
}


void VlrMainWindow::on_actionFileSave_triggered() {
	setFocus();
	if (!m_projectHandler.isValid())
		return;
	if (m_projectHandler.projectFile().isEmpty())
		m_projectHandler.saveWithNewName(this);
	else
		m_projectHandler.saveProject(this, m_projectHandler.projectFile(), true);
	// Still empty when the user cancelled the name dialog; there is then no file to make a
	// thumbnail for.
	if (!m_projectHandler.projectFile().isEmpty())
		thumbnailPath();
}


void VlrMainWindow::on_actionFileSaveAs_triggered() {
	setFocus();
	if (!m_projectHandler.isValid())
		return;
	m_projectHandler.saveWithNewName(this);
	if (!m_projectHandler.projectFile().isEmpty())
		thumbnailPath();
}


void VlrMainWindow::on_actionFileReload_triggered() {
	setFocus();
	if (!m_projectHandler.isValid())
		return;
	// Without a file there is no stored state to return to.
	if (m_projectHandler.projectFile().isEmpty()) {
		QMessageBox::information(this, tr("Reload project"), tr("The project has not yet been saved."));
		return;
	}
	if (m_projectHandler.isModified()) {
		QMessageBox box(QMessageBox::Question, tr("Reload project"), tr("The project has been modified. Discard those changes?"),
						QMessageBox::Discard | QMessageBox::Cancel, this);
		box.setDefaultButton(static_cast<QPushButton *>(nullptr));
		// Anything but Discard keeps the changes, including closing the box with Escape, which
		// counts as Cancel.
		if (box.exec() != QMessageBox::Discard)
			return;
	}
	m_projectHandler.reloadProject(this);
	// Asked again because the project may be gone if its file could not be read.
	if (m_projectHandler.isValid())
		thumbnailPath();
}


void VlrMainWindow::on_actionFileClose_triggered() {
	setFocus();
	if (m_projectHandler.isValid())
		m_projectHandler.closeProject(this);
}


void VlrMainWindow::on_actionFileOpenProjectDir_triggered() {
	if (m_projectHandler.projectFile().isEmpty()) {
		QMessageBox::critical(this, QString(), tr("Please save the project file first!"));
		return;
	}
	VlrSettings::instance().m_urlOpener(QUrl::fromLocalFile(QFileInfo(m_projectHandler.projectFile()).absolutePath()));
}


void VlrMainWindow::on_actionEditTextEditProject_triggered() {
	VlrSettings::instance().openFileInTextEditor(this, m_projectHandler.projectFile());
}


void VlrMainWindow::onFixProjectAfterRead() {
	if (!m_projectHandler.isValid())
		return;
	const VALLORN::Project & p = m_projectHandler.project();
	unsigned int converted = 0;
	// Works on a const project and returns the complete assignment list, with the number of
	// changed entries in converted. Nothing is modified until the command below is pushed.
	const std::vector<VALLORN::Assignment> assignments = singleElementOutputsAtCoordinates(p, converted);
	// With no such output the user is not asked at all, so most loads need not be interrupted.
	if (!converted)
		return;
	if (QMessageBox::question(this, tr("Project Data Upgrade"),
			tr("One or more output assignments reference a single element. Such outputs can be converted to coordinate "
			   "assignments, which makes grid generation much easier. Convert these assignments to coordinate assignments?"),
			QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
		return;
	// Pushed as an undo command, so the user can return to the element outputs after accepting.
	m_projectHandler.undoStack().push(new VlrUndoAssignments(tr("Modified assignments"), assignments));
}
