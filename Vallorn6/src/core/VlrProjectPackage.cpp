/*
 * Builds a zip package from the open project and unpacks such packages again. Export fills a
 * scratch directory beside the package with copies of the project, material and climate files,
 * rewrites the references to "${Project Directory}" and renames the finished archive over the
 * package name. Import checks and reads the whole archive into memory before the first file is
 * written, then hands the project file it found back to the caller. No state is kept between
 * calls: the open project and the options come from VlrProjectHandler and VlrSettings, and export
 * needs the project saved on disk.
 */
#include "VlrProjectPackage.h"

#include <cstdio>
#include <ostream>
#include <map>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_SafeFile.h>

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {

/*! Remembers the files copied into one folder of the package: file name to canonical source. */
class CopiedFiles {
public:
	/*! Copies source into the folder under its own name, or shares an earlier copy of the same
		source. \return empty on success, else the error text (duplicateText for another source
		of the same name).
	*/
	QString copy(const QString & source, const QString & folder, const QString & duplicateText, QString & target) {
		// The canonical path identifies a source, so two spellings of one file, or a link to it,
		// share a copy. With "a/brick.dat" copied first, a second reference to "a/brick.dat"
		// returns empty at once, while "b/brick.dat" returns duplicateText. The target is set in
		// each case, even when an error is returned.
		const QFileInfo info(source);
		target = folder + "/" + info.fileName();
		const QString canonical = info.canonicalFilePath();
		const auto it = m_sources.find(info.fileName());
		if (it != m_sources.end()) {
			if (it->second == canonical)
				return QString();
			return duplicateText.arg(info.fileName());
		}
		// The map compares names case-sensitively; the test on disk also catches names that a
		// case-insensitive file system treats as equal.
		if (QFileInfo::exists(target) || !QFile::copy(source, target))
			return VlrProjectPackage::tr("Cannot copy file '%1' --> '%2'.").arg(source, target);
		m_sources[info.fileName()] = canonical;
		return QString();
	}
private:
	std::map<QString, QString> m_sources;
};


/*! Splits a climate data reference into the file and its column suffix ("?3"). */
void splitColumnSuffix(const QString & reference, QString & file, QString & suffix) {
	// "weather.csv?3" gives the file "weather.csv" and the suffix "?3"; without a question mark
	// the suffix is empty. The mark stays in the suffix, so joining both parts restores the
	// reference.
	const int pos = reference.indexOf('?');
	file = pos < 0 ? reference : reference.left(pos);
	suffix = pos < 0 ? QString() : reference.mid(pos);
}


/*! Resolved file of a reference; throws KOR::Exception for an unresolvable placeholder. */
QString resolved(const KOR::Path & reference) {
	return QString::fromStdString(VlrProjectHandler::instance().replacePathPlaceholders(reference).str());
}


/*! A file name beside the target that does not exist yet. */
QString unusedNameBeside(const QString & target) {
	QString name;
	do {
		// Staying in the target's directory keeps the later rename within one file system, where
		// it needs no copying.
		name = target + QString(".part%1").arg(QRandomGenerator::global()->generate() % 1000000);
	} while (QFileInfo::exists(name));
	return name;
}


/*! One file entry of an archive, read completely before anything is written. */
struct ArchiveEntry {
	QString		name;
	bool		isDirectory = false;
	QByteArray	data;
};

const char * const PACKAGE_SUFFIX = ".v6pp";

} // namespace


bool VlrProjectPackage::createProjectPackage(QWidget * parent, const QString & directory, const VALLORN::Project & project) {
	// Deletes the directory with everything in it, so callers must pass one that is used for the
	// export alone. Returning false lets each failing step leave with a single return statement.
	auto fail = [&](const QString & text) {
		QMessageBox::critical(parent, tr("Export error"), text);
		QDir(directory).removeRecursively();
		return false;
	};
	const QString materialDir = directory + "/materials";
	const QString climateDir = directory + "/climate";
	if (!QDir().mkpath(materialDir) || !QDir().mkpath(climateDir))
		return fail(tr("Cannot create directory '%1'.").arg(directory));

	try {
		// materials: one copy per file, shared by every reference to the same file
		CopiedFiles materials;
		std::vector<VALLORN::MaterialReference> newMaterials;
		for (const VALLORN::MaterialReference & ref : project.materials.m_materialReferences) {
			const QString written = QString::fromStdString(ref.m_filePath.str());
			const QString source = resolved(ref.m_filePath);
			// isFile() is also false for a directory, so a reference to a folder stops the export
			// here and not in the copy.
			if (!QFileInfo(source).isFile())
				return fail(tr("Cannot open/access referenced material file '%1' [%2].").arg(source, written));
			QString target;
			const QString err = materials.copy(source, materialDir, tr("Duplicate material file '%1' referenced in project."), target);
			if (!err.isEmpty())
				return fail(err);
			// The reference keeps its other fields and changes just its path, for example from
			// "/data/brick.dat" to "${Project Directory}/materials/brick.dat". The placeholder
			// makes the package independent of the place it is unpacked to.
			VALLORN::MaterialReference copy = ref;
			copy.m_filePath = KOR::Path(("${Project Directory}/materials/" + QFileInfo(source).fileName()).toStdString());
			newMaterials.push_back(copy);
		}

		// climate data files, treated like materials: the same source is shared, another
		// source of the same name stops the export
		CopiedFiles climate;
		const QString duplicateClimate = tr("Duplicate climate data file '%1' referenced in project.");
		std::vector<VALLORN::ClimateCond> newClimate;
		for (const VALLORN::ClimateCond & cc : project.conditions.climateConditions) {
			VALLORN::ClimateCond copy = cc;
			// Conditions of another kind are taken over as they are. They are still appended
			// below, so the new list has the same length and order as the old one.
			if (cc.m_kind == VALLORN::ClimateCond::K_TabulatedData) {
				const QString written = QString::fromStdString(cc.m_filename.str());
				QString source, suffix;
				// The column suffix has to come off before the file tests, because no file is
				// called "weather.csv?3". It is put back on the rewritten path, so conditions
				// reading "?1" and "?2" of one file share a copy and keep their columns.
				splitColumnSuffix(resolved(cc.m_filename), source, suffix);
				if (!QFileInfo(source).isFile())
					return fail(tr("Cannot open/access referenced climate data file '%1' [%2].").arg(source, written));
				QString target;
				const QString err = climate.copy(source, climateDir, duplicateClimate, target);
				if (!err.isEmpty())
					return fail(err);
				copy.m_filename = KOR::Path(("${Project Directory}/climate/" + QFileInfo(source).fileName() + suffix).toStdString());
			}
			newClimate.push_back(copy);
		}

		KOR::Path location;
		// The location climate goes into the same folder as the tabulated data and therefore
		// through the same CopiedFiles object; a name clash between the two is found like any
		// other. Without a valid path, location stays empty and is written that way.
		if (project.init.climateDataFilePath.isValid()) {
			const QString written = QString::fromStdString(project.init.climateDataFilePath.str());
			const QString source = resolved(project.init.climateDataFilePath);
			if (!QFileInfo(source).isFile())
				return fail(tr("Cannot open/access referenced climate data container '%1' [%2].").arg(source, written));
			QString target;
			const QString err = climate.copy(source, climateDir, duplicateClimate, target);
			if (!err.isEmpty())
				return fail(err);
			location = KOR::Path(("${Project Directory}/climate/" + QFileInfo(source).fileName()).toStdString());
		}

		// the project: the saved file, re-read and pointed into the package
		const QString projectFile = VlrProjectHandler::instance().projectFile();
		const QString packedFile = directory + "/" + QFileInfo(projectFile).fileName();
		// QFile::copy does not overwrite, so a file of this name already in the directory makes
		// the export fail.
		if (!QFile::copy(projectFile, packedFile))
			return fail(tr("Cannot copy file '%1' --> '%2'.").arg(projectFile, packedFile));
		VALLORN::Project packed;
		try {
			packed.readXML(packedFile.toStdString(), false);
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			return fail(tr("Error processing copied project file."));
		}
		// The paths rewritten above use "${Project Directory}" and need none of the project's own
		// placeholders.
		packed.placeholders.clear();
		packed.clean();
		// The order matters: this assignment also brings in the old climateDataFilePath, which is
		// replaced by the packed location three lines further down. Init, material references and
		// climate conditions come from the project passed in; the rest comes from the saved file.
		packed.init = project.init;
		packed.materials.m_materialReferences = newMaterials;
		packed.conditions.climateConditions = newClimate;
		packed.init.climateDataFilePath = location;
		// Both entries get the time of the export, so the packed project does not carry the
		// creation date of its source.
		const std::string now = QDateTime::currentDateTime().toString(Qt::TextDate).toStdString();
		packed.projectInfo[VALLORN::Project::PI_created] = now;
		packed.projectInfo[VALLORN::Project::PI_lastEdited] = now;
		packed.writeXML(packedFile.toStdString(), VlrSettings::instance().m_writeCompleteProject);
	}
	catch (KOR::Exception & ex) {
		// An unresolvable placeholder thrown by resolved() ends here, as does a KOR exception
		// while the project is written.
		ex.writeMessageStackToError();
		return fail(tr("Error writing project package content:\n%1").arg(QString::fromStdString(ex.msgStack())));
	}
	return true;
}


bool VlrProjectPackage::exportProjectPackage(QWidget * parent, const QString & packageFile, bool withSubFolder) {
	const QFileInfo package(packageFile);
	// baseName() stops at the first dot: "wall.v2.v6pp" gives the scratch directory
	// "wall_folder2zip" in the package's own folder.
	const QString tmpDir = package.absolutePath() + "/" + package.baseName() + "_folder2zip";
	if (QFileInfo::exists(tmpDir)) {
		if (QMessageBox::question(parent, tr("Export error"), tr("Export directory '%1' exists already. Overwrite?").arg(tmpDir),
								  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
			return false;
		// Whether the removal worked is judged by the directory still being there, not by the
		// return value.
		QDir(tmpDir).removeRecursively();
		if (QFileInfo::exists(tmpDir)) {
			QMessageBox::critical(parent, tr("Export error"),
								  tr("Export directory cannot be removed (are files within directory still being used?). "
									 "Please remove directory manually and try again!"));
			return false;
		}
	}
	if (!QDir().mkpath(tmpDir)) {
		QMessageBox::critical(parent, tr("Export error"), tr("Cannot create directory '%1'.").arg(tmpDir));
		return false;
	}
	QString contentDir = tmpDir;
	// The archive is made from tmpDir in both cases. With a sub folder the content moves one level
	// down, so the archive has a single top folder such as "wall_package". If mkpath fails,
	// createProjectPackage reports it when it makes its folders below the same path.
	if (withSubFolder) {
		contentDir = tmpDir + "/" + QFileInfo(VlrProjectHandler::instance().projectFile()).baseName() + "_package";
		QDir().mkpath(contentDir);
	}
	if (!createProjectPackage(parent, contentDir, VlrProjectHandler::instance().project())) {
		// createProjectPackage has removed just contentDir, which may be a sub folder, so the
		// scratch directory above it is cleared here.
		QDir(tmpDir).removeRecursively();
		return false;
	}

	// zipped beside the package, which is replaced only by a complete archive
	const QString partFile = unusedNameBeside(package.absoluteFilePath());
	bool ok = JlCompress::compressDir(partFile, tmpDir, true);
	// QFile::rename refuses an existing target, whereas the rename of POSIX systems replaces it in
	// one step. The previous package therefore stays in place until the new archive is complete.
	if (ok)
		ok = std::rename(QFile::encodeName(partFile).constData(), QFile::encodeName(package.absoluteFilePath()).constData()) == 0;
	// After a successful rename there is nothing left under this name; after a failure this drops
	// the incomplete archive. The clean-up comes before the result is examined so that both
	// outcomes share it.
	QFile::remove(partFile);
	QDir(tmpDir).removeRecursively();
	if (!ok) {
		QMessageBox::critical(parent, tr("Export error"), tr("Cannot create project package '%1'.").arg(packageFile));
		return false;
	}
	return true;
}


// Tests that need just the name come first, then the link flag, then the walk through the file
// system. The first match decides the reason returned.
QString VlrProjectPackage::unsafeEntryReason(const QString & targetDirectory, const QString & entryName, bool isLink) {
	if (entryName.isEmpty())
		return tr("empty name");
	// Both slash styles and drive letters such as "C:" are tested on every platform, since an
	// archive can come from another system.
	if (entryName.startsWith('/') || entryName.startsWith('\\') || QRegularExpression("^[A-Za-z]:").match(entryName).hasMatch())
		return tr("absolute name");
	// Splitting at both separators also finds the ".." in "a\..\b". Whole components are compared,
	// so a name like "x..y" passes.
	const QStringList parts = entryName.split(QRegularExpression("[/\\\\]"), Qt::SkipEmptyParts);
	if (parts.contains(".."))
		return tr("'..' in name");
	if (isLink)
		return tr("link");
	// through existing directories: no link may lead outside the target
	const QString root = QFileInfo(targetDirectory).canonicalFilePath();
	if (root.isEmpty())
		return tr("target directory missing");
	QString current = root;
	for (const QString & part : parts) {
		if (part == ".")
			continue;
		current += "/" + part;
		const QFileInfo info(current);
		// The link test comes before exists(), which is false for a dangling link and would end
		// the walk too early. With root "/p", a link "/p/m" to "/p/materials" may be passed
		// through, one to "/q" is refused, and a link as the last part is refused wherever it
		// points. Comparing with root plus "/" keeps "/pq" from counting as inside "/p". The walk
		// stops at the first missing component, as nothing can exist below it.
		if (info.isSymLink()) {
			const QString real = info.canonicalFilePath();
			if (real.isEmpty() || (real != root && !real.startsWith(root + "/")) || &part == &parts.back())
				return tr("leads through a link");
		}
		else if (!info.exists())
			break;
	}
	return QString();
}


// Works in two passes: the first checks and reads the entries, the second writes them. The
// question about existing files lies between the passes, so a refusal, a damaged entry or a "No"
// leaves the existing files untouched.
bool VlrProjectPackage::extractProjectPackage(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
											  QString & projectFile, bool currentGeneration)
{
	const QString title = tr("Import error");
	const QString cannotExtract = tr("Cannot extract project package '%1'.").arg(packageFile);
	// Must precede the entry checks, because unsafeEntryReason resolves this directory and rejects
	// each entry if it is missing.
	if (!QDir().mkpath(targetDirectory)) {
		QMessageBox::critical(parent, title, cannotExtract);
		return false;
	}

	// every entry is checked and read before the first file is written
	std::vector<ArchiveEntry> entries;
	QStringList existing;
	{
		QuaZip zip(packageFile);
		if (!zip.open(QuaZip::mdUnzip)) {
			QMessageBox::critical(parent, title, cannotExtract);
			return false;
		}
		for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
			QuaZipFileInfo64 info;
			if (!zip.getCurrentFileInfo(&info)) {
				QMessageBox::critical(parent, title, cannotExtract);
				return false;
			}
			// Archives made on Unix keep the file mode in the upper 16 bits of the external
			// attributes. Mode 0120777 masked with 0170000 gives 0120000, a symbolic link; 0100644
			// gives 0100000, a plain file.
			const quint32 unixMode = info.externalAttr >> 16;
			const bool isLink = (unixMode & 0170000) == 0120000;
			const QString reason = unsafeEntryReason(targetDirectory, info.name, isLink);
			if (!reason.isEmpty()) {
				QMessageBox::critical(parent, title, tr("Project package '%1' holds the unsafe entry '%2' (%3). Nothing was extracted.")
														 .arg(packageFile, info.name, reason));
				return false;
			}
			ArchiveEntry e;
			e.name = QDir::cleanPath(info.name);
			// Taken from the raw name, because cleanPath() drops the trailing slash that marks a
			// directory.
			e.isDirectory = info.name.endsWith('/') || info.name.endsWith('\\');
			if (!e.isDirectory) {
				QuaZipFile f(&zip);
				if (!f.open(QIODevice::ReadOnly)) {
					QMessageBox::critical(parent, title, cannotExtract);
					return false;
				}
				e.data = f.readAll();
				f.close();
				// Checked after close(), since a checksum mismatch is reported when the entry is
				// closed, not while it is read.
				if (f.getZipError() != UNZ_OK) {
					QMessageBox::critical(parent, title, tr("Project package '%1' is damaged at entry '%2'. Nothing was extracted.")
															 .arg(packageFile, info.name));
					return false;
				}
				const QFileInfo target(targetDirectory + "/" + e.name);
				if (target.exists() || target.isSymLink())
					existing.append(e.name);
			}
			entries.push_back(e);
		}
		// goToNextFile() returns false both at the end of the archive and on an error; the error
		// code tells the two apart.
		if (zip.getZipError() != UNZ_OK) {
			QMessageBox::critical(parent, title, cannotExtract);
			return false;
		}
	}
	bool anyFile = false;
	// An archive that is empty or holds nothing but directories is treated as one that cannot be
	// extracted.
	for (const ArchiveEntry & e : entries)
		anyFile = anyFile || !e.isDirectory;
	if (!anyFile) {
		QMessageBox::critical(parent, title, cannotExtract);
		return false;
	}
	if (!existing.isEmpty()) {
		// At most ten names are shown: with twelve existing files the box lists ten and adds
		// "...".
		const QStringList shown = existing.mid(0, 10);
		if (QMessageBox::question(parent, tr("Extract project package"),
								  tr("These files exist already in '%1':\n%2%3\nOverwrite them?")
									  .arg(targetDirectory, shown.join("\n"), existing.size() > shown.size() ? "\n..." : ""),
								  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
			return false;
	}

	// writing: each file replaced in one step; after a failure the new files are removed again
	QStringList created;
	// Lists the written files in archive order, overwritten ones included, for the project file
	// search below; created holds just those that were new.
	QStringList extracted;
	for (const ArchiveEntry & e : entries) {
		const QString target = targetDirectory + "/" + e.name;
		try {
			if (e.isDirectory) {
				if (!QDir().mkpath(target))
					throw KOR::Exception(KOR::FormatText("Cannot create directory '%1'.").arg(target.toStdString()), "[VlrProjectPackage]");
				continue;
			}
			// An archive may hold "materials/brick.dat" without an entry for "materials", so the
			// parent directory is made for each file.
			if (!QDir().mkpath(QFileInfo(target).absolutePath()))
				throw KOR::Exception(KOR::FormatText("Cannot create directory '%1'.").arg(QFileInfo(target).absolutePath().toStdString()),
									 "[VlrProjectPackage]");
			// Has to be asked before the write, after which the target exists in either case.
			const bool isNew = !QFileInfo::exists(target);
			KOR::replaceFileSafely(KOR::Path(target.toStdString()), [&](std::ostream & out) {
				out.write(e.data.constData(), std::streamsize(e.data.size()));
			});
			if (isNew)
				created.append(target);
			extracted.append(target);
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			// Files that replaced an existing one are not in this list and stay, as deleting them
			// would leave the user with neither content.
			for (const QString & f : created)
				QFile::remove(f);
			QMessageBox::critical(parent, title, tr("Cannot extract project package '%1': writing '%2' failed.").arg(packageFile, target));
			return false;
		}
	}

	const QString suffix = currentGeneration ? ".v6p" : ".vpj";
	// The first match in archive order wins. Without a match projectFile keeps the caller's value,
	// which extractPackageFile uses to detect a package without a project.
	for (const QString & f : extracted)
		if (f.endsWith(suffix)) {
			projectFile = f;
			break;
		}
	return true;
}


// fileName changes only when the method succeeds with a package; after a cancel or an error it
// still names the package.
bool VlrProjectPackage::extractPackageFile(QWidget * parent, QString & fileName, bool askForProjectFile) {
	if (!fileName.endsWith(PACKAGE_SUFFIX))
		return true;
	const VlrSettings & settings = VlrSettings::instance();
	const QString startDir = settings.m_recentProjects.isEmpty() ? QString()
		: QFileInfo(settings.m_recentProjects.front()).absolutePath();
	const QFileDialog::Options options = settings.m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
	QString targetDir;
	QString chosenProject;
	if (askForProjectFile) {
		chosenProject = QFileDialog::getSaveFileName(parent, tr("Specify VALLORN project file"),
			startDir + "/" + QFileInfo(fileName).baseName(), tr("VALLORN project files (*.v6p);;All files (*.*)"), nullptr, options);
		if (chosenProject.isEmpty())
			return false;
		// "wall" becomes "wall.v6p", and "wall.txt" becomes "wall.txt.v6p".
		if (!chosenProject.endsWith(".v6p"))
			chosenProject += ".v6p";
		targetDir = QFileInfo(chosenProject).absolutePath();
	}
	else {
		targetDir = QFileDialog::getExistingDirectory(parent, tr("Select target directory to extract project package into"), startDir,
													  options);
		if (targetDir.isEmpty())
			return false;
	}

	// Starts empty, so an empty value after a successful extraction means that no file ended in
	// ".v6p".
	QString projectFile;
	if (!extractProjectPackage(parent, fileName, targetDir, projectFile, true))
		return false;
	if (projectFile.isEmpty()) {
		QMessageBox::critical(parent, tr("Import error"), tr("Project package does not contain a VALLORN project file (v6p file)."));
		return false;
	}
	if (!askForProjectFile) {
		fileName = projectFile;
		return true;
	}
	// Without this comparison, choosing the name the project already has in the package would
	// delete the freshly extracted file in the next step.
	if (QFileInfo(projectFile).absoluteFilePath() != QFileInfo(chosenProject).absoluteFilePath()) {
		// QFile::rename does not overwrite, so an existing file of the chosen name has to go
		// first.
		if (QFileInfo::exists(chosenProject) && !QFile::remove(chosenProject)) {
			QMessageBox::critical(parent, tr("Write error"), tr("Cannot remove existing project file (maybe missing permissions?)."));
			return false;
		}
		if (!QFile::rename(projectFile, chosenProject) || !QFileInfo::exists(chosenProject)) {
			QMessageBox::critical(parent, tr("Write error"), tr("Cannot rename project file to target file (invalid file name?)."));
			return false;
		}
	}
	fileName = chosenProject;
	return true;
}
