/*	The recursive file search over temporary trees. */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include "VlrDirectoryScan.h"

namespace {

// Creates an empty file, making the parent directories first because opening a QFile does not
// create them. A failed assertion leaves only this function, not the calling test.
void touch(const QString & path) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Strips the temporary directory's varying path so that results compare with fixed names.
QStringList relative(const QTemporaryDir & dir, const QStringList & files) {
	QStringList r;
	for (const QString & f : files)
		r.append(QDir(dir.path()).relativeFilePath(f));
	return r;
}

TEST(DirectoryScan, depthFirstInNameOrderExactSuffixes) {
	QTemporaryDir dir;
	touch(dir.filePath("b.epw"));
	touch(dir.filePath("a/z.c6b"));
	touch(dir.filePath("a/y.EPW"));		// other letter case: not taken
	touch(dir.filePath("a/deep/x.epw"));
	touch(dir.filePath("c.epw.bak"));
	touch(dir.filePath("noSuffix"));
	QStringList files;
	scanDirectoryRecursively(QDir(dir.path()), files, { "epw", "c6b" });
	// Files of subdirectories come before a directory's own: a/deep/x.epw, then a/z.c6b, then
	// b.epw. Only the last suffix counts, so c.epw.bak is left out.
	EXPECT_EQ(relative(dir, files), (QStringList{ "a/deep/x.epw", "a/z.c6b", "b.epw" }));
}

TEST(DirectoryScan, directoryLinkCycleEnds) {
	QTemporaryDir dir;
	touch(dir.filePath("sub/inner/data.epw"));
	// a link from deep inside back to the top
	ASSERT_EQ(::symlink(dir.path().toLocal8Bit().constData(), dir.filePath("sub/inner/loop").toLocal8Bit().constData()), 0);
	touch(dir.filePath("top.epw"));
	QStringList files;
	scanDirectoryRecursively(QDir(dir.path()), files, { "epw" });
	// Each file appears once, although top.epw can also be reached as sub/inner/loop/top.epw.
	EXPECT_EQ(relative(dir, files), (QStringList{ "sub/inner/data.epw", "top.epw" }));
}

TEST(DirectoryScan, missingDirectoryAddsNothing) {
	// The existing entry shows that the scan appends to the list and does not clear it.
	QStringList files{ "kept" };
	scanDirectoryRecursively(QDir("/nonexistent/climate"), files, { "epw" });
	EXPECT_EQ(files, QStringList{ "kept" });
}

} // namespace
