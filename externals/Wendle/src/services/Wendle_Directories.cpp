/*	Where a graphical program finds and keeps its files. */
#include "Wendle_Directories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Wendle {

// Composes the program's paths from two static names. Databases, resources and translations hang
// below installRootDir(), which looks at the file system anew on each call; user data, log and
// cache paths come from QStandardPaths. appname must be set before the first call, and
// applicationDirPath() needs the application object. Just the temporary-file functions and
// checkForWriteAccess() change the disk.
QString Directories::appname;
QString Directories::devdir;

/*! How far above the program the search for the source tree goes. */
static const int SOURCE_TREE_SEARCH_DEPTH = 6;

QString Directories::installRootDir() {
	const QDir programDir(QCoreApplication::applicationDirPath());
	// With appname "Vallorn6", a program in /usr/bin gives /usr/share/Vallorn6. An empty appname
	// would give /usr/share itself.
	const QString installed = QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral("../share/") + appname));
	if (QFileInfo(installed).isDir())
		return installed;
	if (!devdir.isEmpty()) {
		QDir d(programDir);
		// Tests the program's own folder and up to five parents. From /src/build/bin, a folder
		// /src/Vallorn6 is found in the third round and gives /src. isDir() keeps an executable of
		// the same name from matching.
		for (int i = 0; i < SOURCE_TREE_SEARCH_DEPTH; ++i) {
			if (QFileInfo(d.absoluteFilePath(devdir)).isDir())
				return QDir::cleanPath(d.absolutePath());
			if (!d.cdUp())
				break;
		}
#ifdef WENDLE_SOURCE_TREE
		// a build tree outside the source tree
		const QDir source(QStringLiteral(WENDLE_SOURCE_TREE));
		if (QFileInfo(source.absoluteFilePath(devdir)).isDir())
			return QDir::cleanPath(source.absolutePath());
#endif
	}
	// This path may not exist; callers notice when they open a file below it.
	return installed;
}


QString Directories::databasesDir() {
	return installRootDir() + QStringLiteral("/data");
}


QString Directories::resourcesRootDir() {
	return installRootDir() + QStringLiteral("/resources");
}


QString Directories::userDataDir() {
	return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + appname;
}


QString Directories::globalLogFile() {
	return userDataDir() + QLatin1Char('/') + appname + QStringLiteral(".log");
}


QString Directories::updateFilePath() {
	return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') + appname
			+ QStringLiteral("/update");
}


QString Directories::translationsFilePath(const QString & langId) {
	return resourcesRootDir() + QStringLiteral("/translations/") + appname + QLatin1Char('_') + langId + QStringLiteral(".qm");
}


QString Directories::tmpDir() {
	const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') + appname
			+ QStringLiteral("/tmp");
	// mkpath() also succeeds when the directory is already there, so repeated calls do no harm.
	if (!QDir().mkpath(dir))
		return QString();
	return dir;
}


QString Directories::generateTempFileName() {
	const QString base = tmpDir();
	if (base.isEmpty())
		return QString();
	// The constructor replaces the X characters with random ones and creates the directory, so the
	// result names a directory, not a file.
	QTemporaryDir dir(base + QStringLiteral("/tmp-XXXXXX"));
	if (!dir.isValid())
		return QString();
	dir.setAutoRemove(false); // handed over to the caller
	return dir.path();
}


bool Directories::checkForWriteAccess(const QString & path) {
	if (path.isEmpty())
		return false;
	QFileInfo info(path);
	if (info.isDir())
		return false;
	QFile f(path);
	if (info.exists()) {
		// appending writes nothing: the file stays as it was
		if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
			return false;
		f.close();
		return true;
	}
	// NewOnly: never takes over a file that appeared meanwhile
	if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
		return false;
	// The probe file is removed again, so a true answer does not reserve the name.
	f.close();
	f.remove();
	return true;
}

} // namespace Wendle
