/*
 * Turns user input into a file path inside the user climate database and writes climate data
 * there. targetFile checks and joins the parts without touching the disk; write creates the
 * directories, fills a temporary file and renames it over the target.
 */
#include "VlrUserClimateTarget.h"

#include <cstdio>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <KOR_Exception.h>
#include <KOR_SafeFile.h>

#include <ZELM_ClimateDataLoader.h>

#include "VlrPathFromQString.h"

namespace VlrUserClimateTarget {

static QString tr(const char * text) {
	return QCoreApplication::translate("VlrAddUserClimateDialog", text);
}


/*! True when the text is one path part. */
static bool onePathPart(const QString & part) {
	if (part == "." || part == "..")
		return false;
	for (const QChar c : part) {
		if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
			return false;
	}
	return true;
}


QString targetFile(const QString & userClimateDB, const QStringList & categories, const QString & name, QString & error) {
	if (name.trimmed().isEmpty()) {
		error = tr("Please enter a name for the climate data file.");
		return QString();
	}
	QStringList parts;
	// Empty categories are skipped, so "A", "", "B" gives the directories A/B.
	for (const QString & c : categories) {
		if (c.isEmpty())
			continue;
		if (!onePathPart(c)) {
			error = tr("The category '%1' must be a single directory name.").arg(c);
			return QString();
		}
		parts << c;
	}
	if (!onePathPart(name)) {
		error = tr("The name '%1' must be a single file name.").arg(name);
		return QString();
	}
	QString fileName = name;
	// The test is case-sensitive: "x.C6B" becomes "x.C6B.c6b".
	if (!name.endsWith(".c6b"))
		fileName += ".c6b";
	parts << fileName;
	const QString root = QDir::cleanPath(QDir(userClimateDB).absolutePath());
	const QString target = QDir::cleanPath(root + "/" + parts.join('/'));
	// The slash after the root matters: without it "/db2/x" would pass for the root "/db". An
	// empty database path is refused because QDir would take it as the current directory.
	if (userClimateDB.isEmpty() || !target.startsWith(root + "/")) {
		error = tr("The climate data file must be placed in the user climate database '%1'.").arg(userClimateDB);
		return QString();
	}
	return target;
}


bool write(const ZELM::ClimateDataLoader & loader, const QString & targetFile, QString & error) {
	const QString dir = QFileInfo(targetFile).absolutePath();
	if (!QDir().mkpath(dir)) {
		error = tr("Cannot create climate path '%1'").arg(dir);
		return false;
	}
	QString tempName;
	{
		// Created in the target's directory, so the rename stays within one file system.
		// Auto-removal is off because the file must outlive this block, which closes it before the
		// loader writes to it by name.
		QTemporaryFile temp(dir + "/.XXXXXX.c6b.part");
		temp.setAutoRemove(false);
		if (!temp.open()) {
			error = tr("Cannot write climate data file '%1'.").arg(targetFile);
			return false;
		}
		tempName = temp.fileName();
	}
	try {
		loader.writeClimateDataKOR(pathFromQString(tempName));
	}
	catch (KOR::Exception & ex) {
		QFile::remove(tempName);
		error = QString::fromStdString(ex.what());
		return false;
	}
	// the temporary file is private (0600); the climate file gets the bits of the file it
	// replaces, or those of a new file under the user's umask
	const QByteArray targetName = QFile::encodeName(targetFile);
	// The mode is set before the rename, so the target never appears with the private bits.
	if (::chmod(QFile::encodeName(tempName).constData(), static_cast<mode_t>(KOR::replacementFileMode(targetName.toStdString()))) != 0 ||
		std::rename(QFile::encodeName(tempName).constData(), targetName.constData()) != 0)
	{
		QFile::remove(tempName);
		error = tr("Cannot write climate data file '%1'.").arg(targetFile);
		return false;
	}
	return true;
}

} // namespace VlrUserClimateTarget
