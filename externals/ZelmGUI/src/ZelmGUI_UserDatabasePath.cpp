/*
 * Checks file name texts and paths before they are used below a database directory. The first two
 * functions look at the text alone, while liesInside() also consults the file system to resolve
 * links.
 */
#include "ZelmGUI_UserDatabasePath.h"

#include <QDir>
#include <QFileInfo>

namespace ZELMGUI {

bool isPlainPathPart(const QString & text) {
	if (text.isEmpty() || text == "." || text == "..")
		return false;
	for (QChar c : text)
		if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
			return false;
	return true;
}


bool hasNoParentParts(const QString & text) {
	QString unified = text;
	unified.replace('\\', '/');
	for (const QString & part : unified.split('/'))
		if (part.trimmed() == "..")
			return false;
	return true;
}


namespace {

/*! The absolute, cleaned path with the deepest existing directory resolved. */
QString resolved(const QString & path) {
	QString clean = QDir::cleanPath(QDir(path).absolutePath());
	QString existing = clean;
	QString rest;
	// Missing tail parts move into rest until an existing directory is found. If only /db exists
	// and links to /data/db, then /db/new/a becomes /data/db/new/a.
	while (!existing.isEmpty() && !QFileInfo(existing).exists()) {
		int slash = existing.lastIndexOf('/');
		if (slash <= 0)
			return clean;
		rest = existing.mid(slash) + rest;
		existing = existing.left(slash);
	}
	QString canonical = QFileInfo(existing).canonicalFilePath();
	return canonical.isEmpty() ? clean : QDir::cleanPath(canonical + rest);
}

} // namespace


bool liesInside(const QString & path, const QString & directory) {
	if (path.isEmpty() || directory.isEmpty())
		return false;
	QString dir = resolved(directory);
	QString target = resolved(path);
	// The closing slash keeps /data/db2/x from counting as inside /data/db.
	if (!dir.endsWith('/'))
		dir += '/';
	return target.startsWith(dir) && target.size() > dir.size();
}

} // namespace ZELMGUI
