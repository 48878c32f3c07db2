/*
 * Replaces a project's results directory with one from an unpacked archive. All checks come before
 * the first rename, so an archive that does not fit leaves the project untouched. From then on the
 * old results wait under a backup name, to be moved back on failure or deleted on success.
 */
#include "VlrRemoteResultInstall.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <KOR_Path.h>

bool VlrRemoteResultInstall::install(const QString & extractedDirectory, const QString & projectFile, QString & error) {
	// Hidden directories count too; loose files beside the directory do not.
	const QStringList top = QDir(extractedDirectory).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
	if (top.size() != 1) {
		error = tr("Expected single top-level directory within archive, got #%1").arg(top.size());
		return false;
	}
	const QDir topDir(QDir(extractedDirectory).filePath(top.front()));
	const QStringList projects = topDir.entryList({ "*.v6p" }, QDir::Files);
	if (projects.isEmpty()) {
		error = tr("Downloaded archive does not contain a valid project file.");
		return false;
	}
	QString chosen;
	// "house.v6p" qualifies if "house" and "house/log" are directories; the first match is taken.
	for (const QString & p : projects) {
		const QString results = topDir.filePath(QFileInfo(p).completeBaseName());
		if (QFileInfo(results).isDir() && QFileInfo(results + "/log").isDir()) {
			chosen = p;
			break;
		}
	}
	if (chosen.isEmpty()) {
		error = tr("Archive does not contain project file with correct results directory.");
		return false;
	}
	const QFileInfo project(projectFile);
	if (projectFile.isEmpty() || chosen != project.fileName()) {
		error = tr("Downloaded results are not for the current project (project file mismatch).");
		return false;
	}
	const QString newResults = topDir.filePath(QFileInfo(chosen).completeBaseName());
	const QString target = project.absolutePath() + "/" + project.completeBaseName();

	// the old results are kept under a free name beside them until the new ones are in place
	QString backup;
	if (QFileInfo::exists(target)) {
		// The first pass always forms ".backup-1"; if that exists, ".backup-2" follows, and so on.
		for (int n = 1; backup.isEmpty() || QFileInfo::exists(backup); ++n)
			backup = target + QString(".backup-%1").arg(n);
		if (!QDir().rename(target, backup)) {
			error = tr("Cannot delete results directory of current project. Maybe a local solver is still running or "
					   "post-processing is running?");
			return false;
		}
	}
	bool placed = QDir().rename(newResults, target);
	if (!placed) {
		// another file system: copied, and a partial copy taken away again
		placed = KOR::Path(newResults.toStdString()).copy(KOR::Path(target.toStdString()));
		if (!placed)
			QDir(target).removeRecursively();
	}
	if (!placed) {
		if (!backup.isEmpty())
			QDir().rename(backup, target);
		error = tr("Cannot rename temporary results directory into current directory.");
		return false;
	}
	// Deleted only now that the new results are in place; a failure to delete does not change the
	// outcome.
	if (!backup.isEmpty())
		QDir(backup).removeRecursively();
	return true;
}
