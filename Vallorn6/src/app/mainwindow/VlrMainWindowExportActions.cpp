/*	The main window's actions that save templates, variants and packages, clean the project
	and import projects of the former generation.
*/
#include "VlrMainWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include <KOR_Path.h>

#include <VALLORN_Project.h>

#include "VlrCreateVariantDialog.h"
#include "VlrExampleCopy.h"
#include "VlrNewProjectFlow.h"
#include "VlrProjectPackage.h"
#include "VlrSettings.h"
#include "VlrUndoProject.h"
#include "VlrUndoStack.h"

#include "VlrMaterialIdMapper.h"
#include "VlrProjectImporters.h"
#include "VlrWirtanaConstructionImport.h"
#include "VlrWirtanaConstructionSelectionDialog.h"
#include "VlrProjectImportDialog.h"

#include "VlrConstructionGraphicsView.h"
#include "VlrConstructionWidget.h"

// These actions write the open project to other places or bring a foreign one in. The saving ones
// settle the target name first and then call exportProjectPackage() or the project handler;
// creating a variant also edits the open project's info fields, which must be rolled back if the
// save fails. The imports end either in closeAndLoad(), for a converted project file, or in
// VlrNewProjectFlow, for a seed built in memory. In both cases the open project is closed only
// after the import itself has succeeded. Dialog options, directories and the last import directory
// are shared through VlrSettings.
void VlrMainWindow::on_actionFileSaveAsTemplate_triggered() {
	setFocus();
	if (!m_projectHandler.isValid())
		return;
	const QString dir = VlrSettings::instance().m_directories[VlrSettings::DT_Templates];
	// A missing directory is created, then tested again. An empty setting has to stop here, since
	// the path built below would otherwise begin at the file system root.
	if (dir.isEmpty() || (!QFileInfo(dir).isDir() && !QDir().mkpath(dir)) || !QFileInfo(dir).isDir()) {
		QMessageBox::critical(this, tr("Error creating directory"),
							  tr("Cannot create/access template project directory '%1'.").arg(dir));
		return;
	}
	// baseName() ends at the first dot, so "wall.v2.v6p" proposes "wall".
	const QString proposal = QFileInfo(m_projectHandler.projectFile()).baseName();
	bool ok = false;
	const QString name = QInputDialog::getText(this, tr("Enter file name"), tr("File name for project template"),
											   QLineEdit::Normal, proposal, &ok);
	if (!ok || name.isEmpty())
		return;
	// the template lies in the templates directory, never elsewhere
	if (name.contains('/') || name.contains('\\') || name.contains("..")) {
		QMessageBox::critical(this, tr("Invalid file name"), tr("Please enter a valid file name!"));
		return;
	}
	const QString path = dir + "/" + templatePackageName(name);
	// No is the default button, so pressing Enter by habit does not replace an existing template.
	if (QFileInfo::exists(path)
		&& QMessageBox::question(this, tr("Save as template"), tr("The template '%1' exists already. Replace it?").arg(path),
								 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
		return;
	// The picture is written only once the package exists, and its name is the full package name
	// with ".png" added, so the two can be matched by name.
	if (exportProjectPackage(path, false))
		m_constructionWidget->graphicsView()->saveConstructionImage(path + ".png", VlrSettings::instance().m_thumbNailSize);
	else
		QMessageBox::critical(this, tr("Error creating project package"), tr("Cannot create project package '%1'.").arg(path));
}


void VlrMainWindow::on_actionFileCreateVariant_triggered() {
	setFocus();
	if (!m_projectHandler.isValid())
		return;
	// A variant stores the path of its base project, so the base needs a file first. Whether the
	// user gave it one is read from projectFile(), which is still empty after a cancelled dialog.
	if (m_projectHandler.projectFile().isEmpty()) {
		QMessageBox::information(this, tr("Project file must be saved"), tr("Before creating a variant, you need to save this project."));
		m_projectHandler.saveWithNewName(this);
		if (m_projectHandler.projectFile().isEmpty())
			return;
	}
	else if (!m_projectHandler.saveProject(this, m_projectHandler.projectFile(), true))
		return;
	thumbnailPath();

	const QString baseFile = m_projectHandler.projectFile();
	QString variantFile, description;
	VlrCreateVariantDialog dlg(this);
	if (!dlg.edit(baseFile, variantFile, description))
		return;

	VALLORN::Project & p = m_projectHandler.project();
	// The fields are changed directly in the open project and not through the undo stack, so the
	// old values are kept here for the rollback.
	const std::string oldBase = p.projectInfo[VALLORN::Project::PI_VariantBaseProject];
	const std::string oldDescription = p.projectInfo[VALLORN::Project::PI_VariantDescription];
	// Stored relative to the variant's directory: base "/p/wall.v6p" and variant
	// "/p/variants/a.v6p" give "../wall.v6p". The link thus survives when both are moved together.
	p.projectInfo[VALLORN::Project::PI_VariantBaseProject] =
		QFileInfo(variantFile).absoluteDir().relativeFilePath(QFileInfo(baseFile).absoluteFilePath()).toStdString();
	p.projectInfo[VALLORN::Project::PI_VariantDescription] = description.toUtf8().toStdString();
	if (!m_projectHandler.saveProject(this, variantFile, true)) {
		// the fields belong to the variant only: the open project is still the base project
		p.projectInfo[VALLORN::Project::PI_VariantBaseProject] = oldBase;
		p.projectInfo[VALLORN::Project::PI_VariantDescription] = oldDescription;
		return;
	}
	thumbnailPath();
}


void VlrMainWindow::on_actionFileExport_triggered() {
	// The project must be saved before it is packed; this also makes sure that the proposal below
	// has a file name to start from, "/p/wall.v6p" giving "/p/wall.v6pp".
	if (!saveProject())
		return;
	const QFileInfo project(m_projectHandler.projectFile());
	const QString proposal = project.absolutePath() + "/" + project.baseName() + ".v6pp";
	QString file = QFileDialog::getSaveFileName(this, tr("Specify VALLORN project package file"), proposal,
		tr("VALLORN project packages (*.v6pp);;All files (*.*)"), nullptr,
		VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (file.isEmpty())
		return;
	file = projectPackageName(file);
	// Tested on the final name, after projectPackageName() had its say: a name such as ".v6pp" has
	// nothing before its first dot and is refused.
	if (QFileInfo(file).baseName().isEmpty()) {
		QMessageBox::critical(this, tr("Invalid file name"), tr("Please enter a valid file name!"));
		return;
	}
	if (exportProjectPackage(file, false))
		QMessageBox::information(this, tr("Export project package"),
								 tr("Export of project package '%1' complete.").arg(QFileInfo(file).fileName()));
}


void VlrMainWindow::on_actionEditCleanProject_triggered() {
	setFocus();
	if (!m_projectHandler.isValid())
		return;
	// Cleaning runs on a copy, so the open project changes only through the undo command pushed
	// below and the user can take it back.
	VALLORN::Project copy = m_projectHandler.project();
	try {
		copy.clean();
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
	}
	m_projectHandler.undoStack().push(new VlrUndoProject(tr("Removed unused definitions"), copy));
}


void VlrMainWindow::on_actionFileImportV5Project_triggered() {
	VlrSettings & s = VlrSettings::instance();
	QString file = QFileDialog::getOpenFileName(this, tr("Import VALLORN 5 project"),
		s.m_propertyMap.value(VlrSettings::PT_LastImportDirectory).toString(),
		tr("VALLORN 5 project files and packages (*.vpj *.vpp)"), nullptr,
		s.m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (file.isEmpty())
		return;
	const QFileInfo info(file);
	// Remembered as soon as a file is chosen, so the next dialog starts there even if this import
	// fails.
	s.m_propertyMap[VlrSettings::PT_LastImportDirectory] = info.absolutePath();
	if (info.suffix() == "vpp") {
		// Only the last suffix is dropped: "wall.v2.vpp" is extracted into the directory "wall.v2"
		// beside the package.
		const QString target = info.absoluteDir().absoluteFilePath(info.completeBaseName());
		if (QFileInfo::exists(target)) {
			QMessageBox::critical(this, tr("Import VALLORN 5 project"),
				tr("Target directory '%1' exists already. Please remove this directory first before attempting conversion.")
					.arg(QFileInfo(target).absoluteFilePath()));
			return;
		}
		// into the directory just checked, never beside the package over files lying there
		QString projectFile;
		if (!VlrProjectPackage::extractProjectPackage(this, file, target, projectFile, false) || projectFile.isEmpty())
			return;
		// From here on a package is treated like a plain project file.
		file = projectFile;
	}
	// one log window for all conversions of the program run
	VlrProjectImportDialog * dlg = findChild<VlrProjectImportDialog *>(QString(), Qt::FindDirectChildrenOnly);
	if (dlg == nullptr)
		dlg = new VlrProjectImportDialog(this);
	// Only the result 1 leads to loading; with any other the open project stays as it is.
	if (dlg->convert(file) == 1)
		closeAndLoad(file.trimmed());
}


namespace {

/*! The error report: the error text, and the log when it has entries. */
void showImportError(QWidget * parent, const QString & title, const QString & error, const VlrImportLog & log) {
	const QString text = log.toText();
	QMessageBox::critical(parent, title, text.isEmpty() ? error : error + "\n\n" + text);
}

} // namespace


// Both foreign formats share this frame: detect the format, let the registry pick the importer for
// the detected version, fill a seed, then start a new project from it. The flag selects the texts
// and the middle part; error and log are passed through all steps, so one report at the end can
// cover them.
void VlrMainWindow::importForeignProject(bool murv) {
	VlrSettings & s = VlrSettings::instance();
	const QString title = murv ? tr("Import MURV project") : tr("Import Wirtana project");
	const QString file = QFileDialog::getOpenFileName(this, title,
		s.m_propertyMap.value(VlrSettings::PT_LastImportDirectory).toString(),
		murv ? tr("MURV project files (*.mv2p);;All files (*.*)") : tr("Wirtana project files (*.rmxml *.xml);;All files (*.*)"),
		nullptr, s.m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (file.isEmpty())
		return;
	s.m_propertyMap[VlrSettings::PT_LastImportDirectory] = QFileInfo(file).absolutePath();

	const VlrProjectImporterRegistry & registry = projectImporters();
	VlrImportFormatInfo info;
	VlrImportLog log;
	QString error;
	if (!registry.detectImportFormat(file, info, log, error)) {
		QMessageBox::critical(this, title, error);
		return;
	}
	VlrNewProjectWizardSeed seed;
	bool ok = false;
	if (murv) {
		IVlrVersionedMurvProjectImporter * importer = registry.murvImporterFor(info);
		if (importer == nullptr) {
			// No importer has run yet, so the explanation comes from the detected format info and
			// not from error.
			showImportError(this, title, info.m_message, log);
			return;
		}
		ok = importer->importProject(file, seed, log, error);
	}
	else {
		IVlrVersionedWirtanaProjectReader * reader = registry.wirtanaReaderFor(info);
		if (reader == nullptr) {
			showImportError(this, title, info.m_message, log);
			return;
		}
		VlrWirtanaProject project;
		// This format needs two stages: the reader yields the project, the user picks one
		// construction, and only that one is turned into the seed. Cancelling the selection ends
		// the import without a message.
		ok = reader->readProject(file, project, log, error);
		if (ok) {
			VlrWirtanaConstructionSelectionDialog dlg(this);
			dlg.setProject(project);
			if (dlg.exec() != QDialog::Accepted)
				return;
			// the databases are searched afresh for each import
			VlrMaterialIdMapper mapper(s.m_directories[VlrSettings::DT_MaterialDB], s.m_directories[VlrSettings::DT_UserMaterialDB]);
			ok = importWirtanaConstruction(mapper, project, dlg.selectedConstruction(), seed, log, error);
		}
	}
	// Reached from a failed MURV import as well as from either Wirtana stage, since all of them
	// set ok.
	if (!ok) {
		showImportError(this, title, error, log);
		return;
	}
	// errors are shown as well as warnings: neither may stay hidden
	if (log.has(VlrImportLogEntry::Warning) || log.has(VlrImportLogEntry::Error))
		QMessageBox::information(this, title, log.toText());
	// Closed this late on purpose of order: a failed or cancelled import above has then not
	// touched the open project. If the user refuses to close it, the seed is dropped.
	if (m_projectHandler.isValid() && !m_projectHandler.closeProject(this))
		return;
	if (VlrNewProjectFlow::newProjectFromSeed(this, seed))
		switchView(1, action("actionViewShowConstruction"));
}


void VlrMainWindow::on_actionFileImportMurvProject_triggered() {
	importForeignProject(true);
}


void VlrMainWindow::on_actionFileImportWirtanaProject_triggered() {
	importForeignProject(false);
}
