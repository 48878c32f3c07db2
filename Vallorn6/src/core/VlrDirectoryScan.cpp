/*
 * Walks a directory tree and gathers matching files in one list that the recursion hands on by
 * reference, so finds from a sub-directory stand between those of its neighbours.
 */
#include "VlrDirectoryScan.h"

#include <QFileInfo>

void scanDirectoryRecursively(const QDir & directory, QStringList & files, const QStringList & suffixes) {
	const QFileInfoList entries = directory.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
														   QDir::Name);
	for (const QFileInfo & entry : entries) {
		if (entry.isDir()) {
			if (!entry.isSymLink())
				scanDirectoryRecursively(QDir(entry.absoluteFilePath()), files, suffixes);
			continue;
		}
		const QString name = entry.fileName();
		const int dot = name.lastIndexOf('.');
		// Only the last dot counts: "a.tar.gz" is tested as "gz".
		if (dot >= 0 && suffixes.contains(name.mid(dot + 1)))
			files.append(entry.absoluteFilePath());
	}
}
