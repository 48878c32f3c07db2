/*
 * Duplicates an example project's directory under a name not yet taken and then repairs the copied
 * project file. copyExampleProject() drives the steps: it picks the target, copies the tree, reads
 * the copied project file as UTF-8 and writes it back only when a reference had to change. The
 * first failure ends the run with the path concerned in error. The two package name functions
 * stand apart and work on strings alone.
 */
#include "VlrExampleCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

/*! Copies the directory's files and sub-directories into target (created). Never overwrites. */
bool copyDirectory(const QString & source, const QString & target, QString & error) {
	if (!QDir().mkpath(target)) {
		error = target;
		return false;
	}
	const QDir src(source);
	for (const QFileInfo & fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
		const QString dest = target + "/" + fi.fileName();
		// Tested before isDir(), which follows links: a link to a directory would otherwise be
		// copied as a whole tree.
		if (fi.isSymLink())
			continue;
		if (fi.isDir()) {
			if (!copyDirectory(fi.absoluteFilePath(), dest, error))
				return false;
		}
		else if (QFileInfo::exists(dest) || !QFile::copy(fi.absoluteFilePath(), dest)) {
			error = dest;
			return false;
		}
	}
	return true;
}

} // namespace


QString firstFreeDirectory(const QString & parentDirectory, const QString & name) {
	const QDir parent(parentDirectory);
	QString candidate = parent.absoluteFilePath(name);
	for (int n = 2; QFileInfo::exists(candidate); ++n)
		candidate = parent.absoluteFilePath(QString("%1-%2").arg(name).arg(n));
	return candidate;
}


int rewriteReferencesLeavingDirectory(QString & projectText, const QString & originalDirectory) {
	const QString base = QDir::cleanPath(QDir(originalDirectory).absolutePath());
	// The path ends before the next "<" or double quote, that is with its XML element or
	// attribute. A placeholder without a "/" behind it does not match and stays.
	static const QRegularExpression RE("\\$\\{Project Directory\\}(/[^<\"]*)");
	int count = 0;
	QString result;
	int last = 0;
	QRegularExpressionMatchIterator it = RE.globalMatch(projectText);
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		// With base "/ex/Wall", "/../db/a.m6" resolves to "/ex/db/a.m6" and is written out, while
		// "/sub/../b" resolves to "/ex/Wall/b" and keeps its text.
		const QString resolved = QDir::cleanPath(base + m.captured(1));
		result += projectText.mid(last, m.capturedStart() - last);
		// The added "/" keeps a sibling such as "/ex/Wall2" from counting as inside "/ex/Wall".
		if (resolved == base || resolved.startsWith(base + "/"))
			result += m.captured(0);
		else {
			result += resolved;
			++count;
		}
		last = m.capturedEnd();
	}
	result += projectText.mid(last);
	projectText = result;
	return count;
}


bool copyExampleProject(const QString & exampleProjectFile, const QString & targetParentDirectory,
						QString & copiedProjectFile, QString & error)
{
	const QFileInfo example(exampleProjectFile);
	const QString exampleDir = example.absolutePath();
	const QString target = firstFreeDirectory(targetParentDirectory, QFileInfo(exampleDir).fileName());
	// a target inside the example would copy itself without end
	const QString cleanTarget = QDir::cleanPath(target);
	if (cleanTarget.startsWith(QDir::cleanPath(exampleDir) + "/")) {
		error = target;
		return false;
	}
	if (!copyDirectory(exampleDir, target, error))
		return false;
	copiedProjectFile = target + "/" + example.fileName();

	QFile in(copiedProjectFile);
	if (!in.open(QIODevice::ReadOnly)) {
		error = copiedProjectFile;
		return false;
	}
	QString text = QString::fromUtf8(in.readAll());
	in.close();
	// The base is the example's directory, not the target, because the references were written as
	// seen from there.
	if (rewriteReferencesLeavingDirectory(text, exampleDir) == 0)
		return true;
	QSaveFile out(copiedProjectFile);
	if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
		error = copiedProjectFile;
		return false;
	}
	return true;
}


QString templatePackageName(const QString & name) {
	QString result = name;
	// "wall.v6p" becomes "wall.v6pp" here and then passes the next test unchanged.
	if (result.endsWith(".v6p"))
		result += "p";
	if (!result.endsWith(".v6pp"))
		result += ".v6pp";
	return result;
}


QString projectPackageName(const QString & name) {
	return name.endsWith(".v6pp") ? name : name + ".v6pp";
}
