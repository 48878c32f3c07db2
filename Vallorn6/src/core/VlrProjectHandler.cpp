/*
 * Keeps the open project in memory and moves it between disk and views. Loading has two stages,
 * reading with a possible retry and then material colours, before the signals go out. Saving fills
 * in dates and directories, lets write() replace the file and only then clears the modified flag.
 * read() and write() run their work through loggedStep(), which turns exceptions into a logged
 * false. createProject() expects no open project and destroyProject() expects one, which fixes the
 * order in which the other methods call them.
 */
#include "VlrProjectHandler.h"

#include <fstream>
#include <sstream>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_SafeFile.h>

#include <MM_Material.h>

#include <VALLORN_Project.h>

#include <Wendle_Directories.h>

#include "VlrSettings.h"
#include "VlrReportSettings.h"
#include "VlrUndoStack.h"

namespace {

// Key in the placeholder maps; it must stay equal to the name inside the "${...}" literal of
// rewriteForNewLocation().
const char * const PROJECT_DIRECTORY = "Project Directory";

/*! True for the colour a new material reference has (every component 1). */
bool hasDefaultColor(const VALLORN::MaterialReference & ref) {
	const KOR::Color & c = ref.m_color;
	return c.m_red == 1 && c.m_green == 1 && c.m_blue == 1 && c.m_alpha == 1;
}

/*! A path below "${Project Directory}" of the old project directory, rewritten so that it names
	the same file seen from the new project directory. Other paths stay; a path that cannot be
	rewritten stays as well.
*/
void rewriteForNewLocation(KOR::Path & path, const std::map<std::string, KOR::Path> & oldDir, const KOR::Path & newDir) {
	// An empty oldDir means that the project has no file yet, so there is no old place to resolve
	// against.
	std::string name;
	KOR::Path rest;
	if (oldDir.empty() || !path.extractPlaceholder(name, rest) || name != PROJECT_DIRECTORY)
		return;
	try {
		// Example: "${Project Directory}/db/a.m6" of a project in /p/old resolves to
		// /p/old/db/a.m6 and, for a save into /p/new, becomes "${Project
		// Directory}/../old/db/a.m6".
		const KOR::Path resolved = path.withReplacedPlaceholders(oldDir);
		path = KOR::Path("${Project Directory}") / resolved.relativePath(newDir);
	}
	catch (KOR::Exception &) {
		// left as it is: the user sees the unresolved reference in the project checks
	}
}


/*! Runs one step of reading or writing; an exception is logged. \return false after one. */
bool loggedStep(const char * functionId, const std::function<void()> & step) {
	// What the step changed before it threw stays changed, which is why write() assigns its
	// members last.
	try {
		step();
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		return false;
	}
	catch (std::exception & ex) {
		KOR::message(KOR::FormatText("std::exception caught: %1").arg(ex.what()), KOR::MSG_ERROR, functionId, -1);
		return false;
	}
	return true;
}

} // namespace

VlrProjectHandler * VlrProjectHandler::m_self = nullptr;
VlrProjectHandler::LoadErrorViewer VlrProjectHandler::m_loadErrorViewer;

VlrProjectHandler::VlrProjectHandler() :
	m_undoStack(new VlrUndoStack)
{
	m_self = this;
}


VlrProjectHandler::~VlrProjectHandler() {
	m_undoStack.reset();
	m_project.reset();
	// Cleared last, so instance() still answers while the undo stack and the project are being
	// destroyed.
	m_self = nullptr;
}


VlrProjectHandler & VlrProjectHandler::instance() {
	if (m_self == nullptr)
		throw KOR::Exception("You must not access VlrProjectHandler::instance() when the is no VlrProjectHandler instance (anylonger).",
							 "[VlrProjectHandler::instance]");
	return *m_self;
}


VALLORN::Project & VlrProjectHandler::project() {
	if (m_project == nullptr)
		throw KOR::Exception("Must not call project() on invalid ProjectHandler.", "[VlrProjectHandler::project]");
	return *m_project;
}


void VlrProjectHandler::updateLastReadTime() {
	if (m_project == nullptr)
		throw KOR::Exception("Must not call updateLastReadTime() on invalid project.", "[VlrProjectHandler::updateLastReadTime]");
	// A file time of 12:00:00 gives 12:00:05, so a change of the file within these 5 s does not
	// look newer than the last read.
	m_lastReadTime = QFileInfo(m_projectFile).lastModified().addSecs(5);
}


void VlrProjectHandler::setModified(int modificationType, void * data) {
	// The flag is set before the signal, so receivers that ask isModified() get true.
	m_modified = true;
	emit modified(modificationType, data);
}


void VlrProjectHandler::createProject() {
	// Q_ASSERT is checked in debug builds only; in a release build reset() would delete a project
	// still open without a word, so callers must close it first.
	Q_ASSERT(m_project == nullptr);
	m_project.reset(new VALLORN::Project);
	m_projectFile.clear();
	m_modified = false;
}


void VlrProjectHandler::takeNewProject(const VALLORN::Project & project) {
	// no sketch settings pass from the previous project to the new one
	VlrSettings::instance().m_reportSettings->clearSketchSettings();
	createProject();
	*m_project = project;
	// Must follow createProject(), which clears the flag. The project exists in memory only, and
	// the flag makes closeProject() offer to save it.
	m_modified = true;
	emit modified(MT_ALL, nullptr);
	emit updateActions();
}


// The modified flag is left as it is; createProject() resets it for the next project.
void VlrProjectHandler::destroyProject() {
	Q_ASSERT(m_project != nullptr);
	m_project.reset();
	m_projectFile.clear();
}


QString VlrProjectHandler::sketchFileName(const QString & projectFile) {
	// "/p/wall.v6p" gives "/p/wall.rps"; a name without the suffix just gets ".rps" appended.
	QString base = projectFile;
	if (base.endsWith(".v6p"))
		base.chop(4);
	return base + ".rps";
}


void VlrProjectHandler::showLoadError(QWidget * parent, const QString & text, const QString & fileName) {
	// The box blocks until it is closed, so the viewer comes after it. The viewer can set
	// m_reloadRequested, which loadProject() reads once this method has returned.
	QMessageBox::critical(parent, tr("Error loading project"), text);
	if (m_loadErrorViewer)
		m_loadErrorViewer(parent, fileName);
}


QString VlrProjectHandler::absoluteProjectPath(const QString & fileName) {
	// A name of blanks counts as empty too; otherwise it would become a path below the working
	// directory.
	if (fileName.trimmed().isEmpty())
		return QString();
	// In the working directory /home/w, "../a/./b.v6p" becomes "/home/a/b.v6p".
	return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}


void VlrProjectHandler::loadProject(QWidget * parent, const QString & givenFileName, bool silent) {
	const char * const FUNC_ID = "[VlrProjectHandler::loadProject]";
	// a path given relative to the program's working directory (a command line argument)
	const QString fileName = absoluteProjectPath(givenFileName);
	// reading stage, repeated when the user asks for it in the log file dialog
	for (;;) {
		// Reset in each pass; a request left from an earlier failure would otherwise repeat the
		// load although the user did not ask again.
		m_reloadRequested = false;
		VlrSettings::instance().m_reportSettings->clearSketchSettings();
		createProject();
		try {
			// read() reports failure as false and has logged the cause; throwing here leads it
			// into the same handler as a failed sanity check.
			if (!read(fileName))
				throw KOR::Exception(KOR::FormatText("Error reading project '%1'").arg(fileName.toStdString()), FUNC_ID);
			m_project->GUISanityChecks();
			break;
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			// The half-read project goes before any dialog opens, and the next pass can call
			// createProject() again.
			destroyProject();
			if (silent)
				return;
			showLoadError(parent, tr("Error loading project file '%1', see error log file '%2' for details.")
									  .arg(fileName, Wendle::Directories::globalLogFile()), fileName);
			if (!m_reloadRequested)
				return;
		}
	}

	// material stage: references at the default colour take over the colour of their file
	bool colorsTaken = false;
	// Two levels of failure: a path whose placeholders cannot be resolved throws outside the inner
	// try and ends the whole load, while a material file that cannot be read or prepared is logged
	// and only costs its reference the colour.
	try {
		// Every module name other than "BEHeat" counts as a calculation with moisture, an empty
		// name included.
		const bool moisture = m_project->init.balanceEquationModule != "BEHeat";
		for (VALLORN::MaterialReference & ref : m_project->materials.m_materialReferences) {
			if (!hasDefaultColor(ref))
				continue;
			const KOR::Path file = replacePathPlaceholders(ref.m_filePath);
			try {
				MM::Material mat;
				mat.read(file);
				mat.prepareCalculation(moisture);
				// Taken only after reading and preparing have both succeeded; until then the
				// reference keeps the default colour.
				ref.m_color = mat.m_identification.m_color;
				colorsTaken = true;
			}
			catch (KOR::Exception & ex) {
				ex.writeMessageStackToError();
			}
		}
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		if (!silent)
			showLoadError(parent, tr("Data in project was missing/invalid, see error log '%1' for details.")
									  .arg(Wendle::Directories::globalLogFile()), fileName);
		// Must come before the renewed load, whose createProject() expects no open project.
		destroyProject();
		// "Reload project" in the log file dialog: the user may have mended the file meanwhile
		if (m_reloadRequested)
			loadProject(parent, fileName, silent);
		return;
	}

	// receivers of the first signal see the project as modified
	m_modified = true;
	emit modified(MT_ALL, nullptr);
	// Now the real state: unmodified unless a colour was taken over, which the file does not hold
	// yet. This also overwrites a flag that a receiver set during the signal above.
	m_modified = colorsTaken;
	emit updateActions();
	// A receiver of the signals may have closed or replaced the project; only a file that is still
	// the open one enters the recent list.
	if (m_projectFile == fileName)
		addToRecentProjects(fileName);
	emit projectFileNameChanged(fileName);
	emit projectLoaded();
}


void VlrProjectHandler::reloadProject(QWidget * parent) {
	// A copy is needed because destroyProject() clears m_projectFile before the load uses the
	// path.
	const QString file = m_projectFile;
	m_modified = false;
	if (isValid()) {
		destroyProject();
		emit updateActions();
	}
	loadProject(parent, file, false);
}


bool VlrProjectHandler::closeProject(QWidget * parent) {
	if (!isValid())
		return true;
	if (m_modified) {
		QMessageBox box(QMessageBox::Question, tr("Save project before closing"),
						tr("Would you like to save the project before closing it?"),
						QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
		box.setDefaultButton(QMessageBox::NoButton);
		const int answer = box.exec();
		if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton)
			return false;
		if (answer == QMessageBox::Save) {
			// Without a file name the dialog has to supply one. Cancelling it (2) and a failed
			// write (1) both keep the project open.
			if (m_projectFile.isEmpty()) {
				if (saveWithNewName(parent) != 0)
					return false;
			}
			else if (!saveProject(parent, m_projectFile, true))
				return false;
		}
	}
	destroyProject();
	emit updateActions();
	return true;
}


bool VlrProjectHandler::saveProject(QWidget * parent, const QString & fileName, bool addToRecent) {
	QString name = absoluteProjectPath(fileName);
	// The test is case-sensitive: "a.V6P" becomes "a.V6P.v6p".
	if (!name.endsWith(".v6p"))
		name += ".v6p";
	VALLORN::Project & p = project();
	const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
	// The creation date is filled in once and then kept. Dates and placeholders go into the open
	// project before the write, so they remain there even when it fails.
	if (p.projectInfo[VALLORN::Project::PI_created].empty())
		p.projectInfo[VALLORN::Project::PI_created] = now.toStdString();
	p.projectInfo[VALLORN::Project::PI_lastEdited] = now.toStdString();
	const VlrSettings & settings = VlrSettings::instance();
	// A directory that is not set or empty leaves the project's own placeholder as it is.
	for (int i = 0; i < VlrSettings::NUM_DT; ++i) {
		const auto it = settings.m_directories.find(VlrSettings::DirectoryType(i));
		if (it != settings.m_directories.end() && !it->second.isEmpty())
			p.placeholders[VlrSettings::PLACEHOLDER_NAMES[i]] = KOR::Path(it->second.toStdString());
	}

	if (!write(name)) {
		QMessageBox::critical(parent, tr("Saving failed"),
							  tr("Error while saving project file, see error log file '%1' for details.")
								  .arg(Wendle::Directories::globalLogFile()));
		return false;
	}
	// Only a successful write() clears the flag; after a failure closeProject() still asks.
	m_modified = false;
	emit updateActions();
	if (addToRecent)
		addToRecentProjects(name);
	const QString sketchFile = sketchFileName(name);
	// The project file is in place by now, so a failure here brings a warning and the save still
	// counts as done.
	if (!VlrSettings::instance().m_reportSettings->writeSketch2D(sketchFile)) {
		KOR::message(KOR::FormatText("Cannot write sketch settings file '%1'.").arg(sketchFile.toStdString()),
					 KOR::MSG_WARNING, "[VlrProjectHandler::saveProject]", -1);
		QMessageBox::warning(parent, tr("Sketch settings not saved"),
							 tr("The project was saved, but its sketch settings could not be written to '%1'.").arg(sketchFile));
	}
	emit projectFileNameChanged(name);
	return true;
}


int VlrProjectHandler::saveWithNewName(QWidget * parent) {
	const QString file = QFileDialog::getSaveFileName(parent, tr("Specify Vallorn project file"), m_projectFile,
		tr("Vallorn project files (*.v6p);;All files (*.*)"), nullptr,
		VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (file.isEmpty())
		return 2;
	// baseName() ends at the first dot, so a bare ".v6p" has an empty base name and is refused.
	if (QFileInfo(file).baseName().isEmpty()) {
		QMessageBox::critical(parent, tr("Invalid file name"), tr("Please enter a valid file name!"));
		return 2;
	}
	if (!saveProject(parent, file, true))
		return 1;
	// m_projectFile instead of file, since saveProject() may have appended the suffix.
	emit projectFileNameChanged(m_projectFile);
	return 0;
}


void VlrProjectHandler::addToRecentProjects(const QString & fileName) {
	VlrSettings & settings = VlrSettings::instance();
	const QString path = QFileInfo(fileName).absoluteFilePath();
	const int index = settings.m_recentProjects.indexOf(path);
	// Only a new path can push out the oldest: with a limit of 3, adding d to a, b, c leaves d, a,
	// b. A known path just moves to the front.
	if (index == -1) {
		settings.m_recentProjects.prepend(path);
		while (settings.m_recentProjects.size() > int(settings.m_maxRecentProjects))
			settings.m_recentProjects.removeLast();
	}
	else
		settings.m_recentProjects.move(index, 0);
	emit updateRecentProjects();
}


KOR::Path VlrProjectHandler::replacePathPlaceholders(const KOR::Path & path) {
	// Works on a copy, so the overriding entries below do not reach the project. project() throws
	// without an open project, even for a path that has no placeholder.
	std::map<std::string, KOR::Path> map = project().placeholders;
	const VlrSettings & settings = VlrSettings::instance();
	for (int i = 0; i < VlrSettings::NUM_DT; ++i) {
		const auto it = settings.m_directories.find(VlrSettings::DirectoryType(i));
		if (it != settings.m_directories.end())
			map[VlrSettings::PLACEHOLDER_NAMES[i]] = KOR::Path(it->second.toStdString());
	}
	// Entered last, so the real directory wins over a project placeholder of the same name. A
	// project never saved gets no entry here.
	if (!m_projectFile.isEmpty())
		map[PROJECT_DIRECTORY] = KOR::Path(QFileInfo(m_projectFile).absolutePath().toStdString());
	if (!path.hasPlaceholder())
		return path;
	return path.withReplacedPlaceholders(map);
}


bool VlrProjectHandler::read(const QString & fileName) {
	const char * const FUNC_ID = "[VlrProjectHandler::read]";
	Q_ASSERT(isValid());
	if (!QFileInfo(fileName).isFile()) {
		KOR::message(KOR::FormatText("File '%1' does not exist or permissions are missing for accessing the file.")
						 .arg(fileName.toStdString()), KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	return loggedStep(FUNC_ID, [&]() {
		m_project->readXML(fileName.toStdString(), false);
		// what a save that was killed left beside the file goes on opening it
		KOR::removeStaleTemporaryFiles(KOR::Path(fileName.toStdString()));
		// Set before the sketch file is read; if that throws, loadProject() drops the project and
		// the name together.
		m_projectFile = fileName;
		m_lastReadTime = QFileInfo(fileName).lastModified();
		// A missing sketch file is no error: loadProject() has cleared the sketch settings, and
		// they simply stay that way.
		const QString sketchFile = sketchFileName(fileName);
		if (QFileInfo::exists(sketchFile))
			VlrSettings::instance().m_reportSettings->readSketch2D(sketchFile);
	});
}


bool VlrProjectHandler::write(const QString & fileName) {
	const char * const FUNC_ID = "[VlrProjectHandler::write]";
	Q_ASSERT(isValid());
	return loggedStep(FUNC_ID, [&]() {
		// references are rewritten on a copy: after a failure the project keeps its paths
		VALLORN::Project copy = *m_project;
		std::map<std::string, KOR::Path> oldDir;
		if (!m_projectFile.isEmpty())
			oldDir[PROJECT_DIRECTORY] = KOR::Path(QFileInfo(m_projectFile).absolutePath().toStdString());
		// Taken from the file being written, so saving under another name in the same directory
		// leaves the references pointing to the same files.
		const KOR::Path newDir(QFileInfo(fileName).absolutePath().toStdString());
		for (VALLORN::MaterialReference & ref : copy.materials.m_materialReferences)
			rewriteForNewLocation(ref.m_filePath, oldDir, newDir);
		for (VALLORN::ClimateCond & cc : copy.conditions.climateConditions)
			rewriteForNewLocation(cc.m_filename, oldDir, newDir);
		for (auto & placeholder : copy.placeholders)
			rewriteForNewLocation(placeholder.second, oldDir, newDir);

		// the text is made in a private directory, then replaces the project file in one step
		QTemporaryDir tmp;
		if (!tmp.isValid())
			throw KOR::Exception("Cannot create temporary directory for saving.", FUNC_ID);
		const std::string tmpFile = (tmp.path() + "/project.v6p").toStdString();
		copy.writeXML(tmpFile, VlrSettings::instance().m_writeCompleteProject);
		std::ifstream in(tmpFile, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		if (!in)
			throw KOR::Exception("Cannot read back the written project text.", FUNC_ID);
		// The complete text is in memory before the project file is touched, so an exception from
		// writeXML() cannot damage the old file.
		const std::string content = text.str();
		try {
			KOR::replaceFileSafely(KOR::Path(fileName.toStdString()), [&](std::ostream & out) {
				out.write(content.data(), std::streamsize(content.size()));
				if (m_writeFault)
					m_writeFault(out);
			});
		}
		catch (KOR::Exception & ex) {
			// Wraps the cause in a message that names the project file, so the log shows both.
			throw KOR::Exception(ex, KOR::FormatText("Cannot create/write file '%1' (path does not exists or missing permissions).")
									 .arg(fileName.toStdString()), FUNC_ID);
		}
		*m_project = copy;
		// Reached only when the file has been replaced. Rewritten paths and file name must change
		// together, because the paths are resolved against the directory of this name. The project
		// is assigned into the existing object, so references obtained from project() stay valid.
		m_projectFile = fileName;
		m_lastReadTime = QFileInfo(fileName).lastModified();
	});
}
