#include "VlrFMUExport.h"

#include <cstdio>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <JlCompress.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_SafeFile.h>

#include <VALLORN_FMI_ModelDescription.h>
#include <VALLORN_FMI_UnitGuid.h>
#include <VALLORN_FMI_UnitLibraries.h>
#include <VALLORN_FMI_UnitModes.h>
#include <VALLORN_Project.h>

#include <Wendle_ProcessLauncher.h>

#include "VlrProjectPackage.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {

const char * const PROJECT_FILE = "Project.v6p";
const char * const RESOURCE_PREFIX = "${Project Directory}/";
const char * const SALT_DIR = "DB_salt";
const char * const VOC_DIR = "DB_Pollutants";

/*! A library of another platform: packed when the installation has it. */
struct OtherPlatform {
	const char *	file;
	const char *	directory;
	const char *	extension;
};

const OtherPlatform OTHER_PLATFORMS[] = {
	{ "VallornSolverFMI.dll", "win64", ".dll" },
	{ "libVallornSolverFMI.dylib", "darwin64", ".dylib" }
};

/*! Copies a file, replacing nothing: false when the target exists or the copy fails. */
bool copyFile(const QString & source, const QString & target) {
	return QFile::copy(source, target);
}

/*! The library folder of an installed tree relative to its program folder. */
#ifdef VALLORN_INSTALL_BIN_TO_LIB
const char * const BIN_TO_LIB = VALLORN_INSTALL_BIN_TO_LIB;
#else
const char * const BIN_TO_LIB = "../lib";
#endif

/*! The co-simulation library's folder in a build tree, beside the program's folder. */
const char * const BUILD_LIBRARY_DIR = "../VallornSolverFMI";

} // namespace


const char * const VlrFMUExport::LINUX_LIBRARY = "VallornSolverFMI.so";


QStringList VlrFMUExport::libraryDirectories(const QString & installDir) {
	if (installDir.isEmpty())
		return QStringList();
	const QDir install(installDir);
	QStringList dirs;
	for (const QString & rel : { QString("."), QString(BIN_TO_LIB), QString(BUILD_LIBRARY_DIR) }) {
		const QString dir = QDir::cleanPath(install.absoluteFilePath(rel));
		if (!dirs.contains(dir))
			dirs << dir;
	}
	return dirs;
}


QString VlrFMUExport::findLibraryDirectory(const QString & installDir, QString & notFound) {
	notFound.clear();
	QStringList candidates;
	for (const QString & dir : libraryDirectories(installDir))
		candidates << dir + "/" + LINUX_LIBRARY;
	const QString library = Wendle::ProcessLauncher::firstExistingFile(candidates);
	if (library.isEmpty()) {
		notFound = Wendle::ProcessLauncher::searchedPlacesText(candidates, false);
		return QString();
	}
	// the folder of the file itself: its libraries lie beside it, not beside a link to it
	return QFileInfo(QFileInfo(library).canonicalFilePath()).absolutePath();
}


VlrFMUExport::VlrFMUExport() = default;


VlrFMUExport::~VlrFMUExport() = default;


QString VlrFMUExport::modelNameError(const QString & modelName) {
	static const QRegularExpression IDENTIFIER("^[A-Za-z_][A-Za-z0-9_]*$");
	if (modelName.isEmpty())
		return tr("A model name is needed.");
	if (!IDENTIFIER.match(modelName).hasMatch())
		return tr("The model name '%1' cannot be used: it must begin with a letter or '_' and hold only letters, "
				  "digits and '_'.").arg(modelName);
	return QString();
}


bool VlrFMUExport::prepare(QWidget * parent, const VALLORN::Project & cleaned, QString & error) {
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	m_work.reset(new QTemporaryDir(QDir::tempPath() + "/VallornFMUExport-XXXXXX"));
	if (!m_work->isValid()) {
		error = tr("Cannot create a temporary directory: %1").arg(m_work->errorString());
		return false;
	}
	const QString resources = m_work->filePath("resources");
	if (!VlrProjectPackage::createProjectPackage(parent, resources, cleaned)) {
		error = tr("Error while exporting project to FMU directory.");
		return false;
	}
	const QString packedFile = resources + "/" + QFileInfo(handler.projectFile()).fileName();
	const QString unitProject = resources + "/" + PROJECT_FILE;

	try {
		VALLORN::Project packed;
		packed.readXML(packedFile.toStdString(), false);
		// the package stamps the time of packing; the unit keeps the project's own dates, so that
		// the same project gives the same unit (and guid) whenever it is exported
		for (const VALLORN::Project::projectInfo_t info : { VALLORN::Project::PI_created, VALLORN::Project::PI_lastEdited })
			packed.projectInfo[info] = cleaned.projectInfo[info];

		// the salt and pollutant databases travel with the unit
		struct Database {
			KOR::Path *		reference;
			const char *	directory;
		};
		const Database databases[] = {
			{ &packed.init.modelSettingsSalt.m_saltDatabase, SALT_DIR },
			{ &packed.init.modelSettingsVOC.m_vocDatabase, VOC_DIR }
		};
		for (const Database & db : databases) {
			if (db.reference->str().empty())
				continue;
			const QString source = QString::fromStdString(handler.replacePathPlaceholders(*db.reference).str());
			if (!QFileInfo(source).isFile()) {
				error = tr("Cannot open/access referenced database file '%1' [%2].").arg(source, QString::fromStdString(db.reference->str()));
				return false;
			}
			const QString name = QFileInfo(source).fileName();
			if (!QDir().mkpath(resources + "/" + db.directory) || !copyFile(source, resources + "/" + db.directory + "/" + name)) {
				error = tr("Cannot copy file '%1' --> '%2'.").arg(source, resources + "/" + db.directory);
				return false;
			}
			*db.reference = KOR::Path((RESOURCE_PREFIX + QString(db.directory) + "/" + name).toStdString());
		}
		// every file the unit's project refers to must lie in the unit
		for (const VALLORN::ClimateCond & cc : packed.conditions.climateConditions) {
			const std::string ref = cc.m_filename.str();
			if (!ref.empty() && ref.compare(0, std::string(RESOURCE_PREFIX).size(), RESOURCE_PREFIX) != 0) {
				error = tr("The climate condition '%1' refers to the file '%2', which the unit cannot carry.")
							.arg(QString::fromStdString(cc.m_name), QString::fromStdString(ref));
				return false;
			}
		}

		packed.writeXML(unitProject.toStdString(), VlrSettings::instance().m_writeCompleteProject);
		if (packedFile != unitProject)
			QFile::remove(packedFile);

		// numbered as the library numbers them when it reads the unit's project
		QTemporaryDir scratch(QDir::tempPath() + "/VallornFMUSetup-XXXXXX");
		if (!scratch.isValid()) {
			error = tr("Cannot create a temporary directory: %1").arg(scratch.errorString());
			return false;
		}
		m_unit = VALLORN_FMI::projectUnit(unitProject.toStdString(), scratch.path().toStdString());
	}
	catch (KOR::Exception & ex) {
		error = tr("The project cannot be set up as co-simulation unit:\n%1").arg(QString::fromStdString(ex.msgStack()));
		return false;
	}
	catch (std::exception & ex) {
		error = tr("The project cannot be set up as co-simulation unit:\n%1").arg(QString::fromLocal8Bit(ex.what()));
		return false;
	}
	return true;
}


bool VlrFMUExport::write(const QString & modelName, const QString & targetFile, const QString & installDir,
						 const QString & thumbnail, QString & error)
{
	error = modelNameError(modelName);
	if (!error.isEmpty())
		return false;
	if (!m_work) {
		error = tr("Error while exporting project to FMU directory.");
		return false;
	}
	const QDir work(m_work->path());

	// model description
	VALLORN_FMI::ModelDescriptionInfo info;
	info.modelName = modelName.toStdString();
	info.modelIdentifier = modelName.toStdString();
	info.description = m_unit.description;
	info.stopTime = m_unit.stopTime;
	// with the guid derived from it and from the resources, written into both
	try {
		VALLORN_FMI::writeUnitDescription(info, m_unit.variables, work.path().toStdString());
	}
	catch (KOR::Exception & ex) {
		error = tr("Cannot write the model description:\n%1").arg(QString::fromStdString(ex.msgStack()));
		return false;
	}

	// the library of this platform with the libraries it needs, and those of other platforms
	QString notFound;
	const QString libraryDir = findLibraryDirectory(installDir, notFound);
	const QDir install(libraryDir.isEmpty() ? installDir : libraryDir);
	const QString library = install.filePath(LINUX_LIBRARY);
	const QString linuxDir = work.filePath("binaries/linux64");
	if (libraryDir.isEmpty()) {
		error = tr("Error copying VALLORN FMI library '%1' into FMU directory structure (file missing?).").arg(library)
				+ "\n" + notFound;
		return false;
	}
	if (!QDir().mkpath(linuxDir) || !copyFile(library, linuxDir + "/" + modelName + ".so")) {
		error = tr("Cannot copy file '%1' --> '%2'.").arg(library, linuxDir);
		return false;
	}
	std::vector<std::string> bundled;
	try {
		bundled = VALLORN_FMI::bundledLibraryFiles(library.toStdString());
	}
	catch (KOR::Exception & ex) {
		error = tr("Error copying VALLORN FMI library '%1' into FMU directory structure (file missing?).").arg(library)
				+ "\n" + QString::fromStdString(ex.msgStack());
		return false;
	}
	for (const std::string & name : bundled) {
		const QString source = install.filePath(QString::fromStdString(name));
		if (!QFileInfo(source).isFile() || !copyFile(source, linuxDir + "/" + QString::fromStdString(name))) {
			error = tr("Error copying VALLORN FMI library '%1' into FMU directory structure (file missing?).").arg(source);
			return false;
		}
	}
	for (const OtherPlatform & p : OTHER_PLATFORMS) {
		const QString source = install.filePath(p.file);
		if (!QFileInfo(source).isFile())
			continue;
		const QString dir = work.filePath(QString("binaries/") + p.directory);
		if (!QDir().mkpath(dir) || !copyFile(source, dir + "/" + modelName + p.extension)) {
			error = tr("Cannot copy file '%1' --> '%2'.").arg(source, dir);
			return false;
		}
	}
	if (!thumbnail.isEmpty() && QFileInfo(thumbnail).isFile()) {
		if (!copyFile(thumbnail, work.filePath("model.png"))) {
			error = tr("Cannot copy file '%1' --> '%2'.").arg(thumbnail, work.filePath("model.png"));
			return false;
		}
	}

	// the modes of an archive for others, whatever the user's umask
	try {
		VALLORN_FMI::setUnitModes(work.path().toStdString());
	}
	catch (KOR::Exception & ex) {
		error = tr("Cannot set the file modes of the unit:\n%1").arg(QString::fromStdString(ex.msgStack()));
		return false;
	}

	// the archive: complete beside the target first, then put in its place
	const QFileInfo target(targetFile);
	const QString compressError = tr("Error compressing the FMU archive (maybe invalid target path or invalid characters used?).")
								  + "\n" + target.absoluteFilePath();
	QTemporaryFile archive(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
	if (!archive.open()) {
		error = compressError;
		return false;
	}
	archive.close();
	if (!JlCompress::compressDir(archive.fileName(), work.path(), true)) {
		error = compressError;
		return false;
	}
	// the temporary file is private (0600); the unit gets the bits of the file it replaces, or
	// those of a new file under the user's umask
	const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
	if (::chmod(QFile::encodeName(archive.fileName()).constData(),
				static_cast<mode_t>(KOR::replacementFileMode(targetName.toStdString()))) != 0) {
		error = compressError;
		return false;
	}
	if (std::rename(QFile::encodeName(archive.fileName()).constData(), targetName.constData()) != 0) {
		error = compressError;
		return false;
	}
	// renamed: nothing left to remove
	archive.setAutoRemove(false);
	return true;
}
