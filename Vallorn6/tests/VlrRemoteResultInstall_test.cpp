/*	Downloaded results put into the project's result directory: a result archive built with
	libarchive, unpacked in-process and installed; the archives that do not fit; and old
	results that survive when the new ones cannot be put in place.
*/
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <VallornGuiTestSupport.h>

#include <RSC_ArchiveExtractor.h>

#include "VlrRemoteResultInstall.h"

namespace {

class RemoteResultInstall : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		// The project gets a directory of its own inside the temporary one. Downloads and unpacked
		// archives lie beside it, so its entries show just what an installation leaves there.
		m_projectFile = m_tmp.filePath("project/Wall.v6p");
		write(m_projectFile, "<project/>");
		write(m_tmp.filePath("project/Wall/results/T.v6o"), "old results");
		write(m_tmp.filePath("project/Wall/log/screenlog.txt"), "old log");
	}
	// ASSERT_TRUE returns from this function only, which is why it must be void; the calling test
	// goes on after a failure.
	static void write(const QString & path, const QByteArray & content) {
		QDir().mkpath(QFileInfo(path).absolutePath());
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(content);
	}
	// A file that is missing or cannot be opened reads as empty, so a comparison with expected
	// content fails for it too.
	static QByteArray read(const QString & path) {
		QFile f(path);
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	}
	/*! An unpacked result archive: top directory, project file and results with log. */
	QString unpacked(const QString & top = "run", const QString & project = "Wall", bool withLog = true) {
		const QString dir = m_tmp.filePath("unpacked");
		write(dir + "/" + top + "/" + project + ".v6p", "<project/>");
		write(dir + "/" + top + "/" + project + "/results/T.v6o", "new results");
		if (withLog)
			write(dir + "/" + top + "/" + project + "/log/screenlog.txt", "new log");
		return dir;
	}
	// A backup directory left behind by an installation would appear here as a third name beside
	// "Wall" and "Wall.v6p".
	QStringList projectDirEntries() const {
		return QDir(m_tmp.filePath("project")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
	}

	QTemporaryDir	m_tmp;
	QString			m_projectFile;
};

TEST_F(RemoteResultInstall, archiveIsUnpackedAndReplacesTheOldResults) {
	const QString archive = m_tmp.filePath("download.7z");
	struct archive * a = archive_write_new();
	archive_write_set_format_7zip(a);
	ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(archive).constData()), ARCHIVE_OK);
	// The archive lists files only, so the extraction has to create "run" and the directories
	// below it from the paths.
	const std::pair<const char *, QByteArray> files[] = {
		{ "run/Wall.v6p", "<project/>" }, { "run/Wall/results/T.v6o", "new results" }, { "run/Wall/log/screenlog.txt", "new log" } };
	for (const auto & f : files) {
		struct archive_entry * e = archive_entry_new();
		archive_entry_set_pathname(e, f.first);
		archive_entry_set_filetype(e, AE_IFREG);
		archive_entry_set_perm(e, 0644);
		// The size belongs to the entry's header and must be set before archive_write_header(),
		// which in turn comes before the data.
		archive_entry_set_size(e, f.second.size());
		archive_write_header(a, e);
		archive_write_data(a, f.second.constData(), static_cast<size_t>(f.second.size()));
		archive_entry_free(e);
	}
	// Closing writes the end of the 7z file. Without it the extraction below would read an
	// incomplete archive.
	archive_write_close(a);
	archive_write_free(a);

	QString dir, error;
	// The extraction reports in dir where it has unpacked the files, and the installation takes
	// its input from there.
	ASSERT_TRUE(RSC::extractArchive(archive, m_tmp.path(), dir, error)) << error.toStdString();
	ASSERT_TRUE(VlrRemoteResultInstall::install(dir, m_projectFile, error)) << error.toStdString();
	EXPECT_EQ(read(m_tmp.filePath("project/Wall/results/T.v6o")), QByteArray("new results"));
	EXPECT_EQ(read(m_tmp.filePath("project/Wall/log/screenlog.txt")), QByteArray("new log"));
	// no backup left
	EXPECT_EQ(projectDirEntries(), QStringList({ "Wall", "Wall.v6p" }));
}

/*! Unpacked archives that do not fit the project, and the message. */
struct MismatchCase {
	// Becomes part of the generated test name, so it may contain only letters, digits and
	// underscores.
	const char *	name;
	// Base name of the project in the archive; the current project is "Wall".
	const char *	project;
	bool			withLog;
	bool			twoTops;
	// Compared in full, so each case must fail for its own reason and not just fail somehow.
	const char *	message;
};

class MismatchCases : public RemoteResultInstall, public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(MismatchCases, leaveTheOldResults) {
	const MismatchCase & c = GetParam();
	const QString dir = unpacked("run", c.project, c.withLog);
	if (c.twoTops)
		QDir().mkpath(dir + "/second");
	QString error;
	// The mismatch has to be found before the old results are touched: afterwards they are still
	// readable and no backup lies beside them.
	EXPECT_FALSE(VlrRemoteResultInstall::install(dir, m_projectFile, error));
	EXPECT_EQ(error, c.message);
	EXPECT_EQ(read(m_tmp.filePath("project/Wall/results/T.v6o")), QByteArray("old results"));
	EXPECT_EQ(projectDirEntries(), QStringList({ "Wall", "Wall.v6p" }));
}

// "wall" against "Wall" shows that the names are compared with their letter case. The case without
// a log shows that a results directory alone is not enough.
INSTANTIATE_TEST_SUITE_P(RemoteResultInstall, MismatchCases, ::testing::Values(
	MismatchCase{ "twoTopDirectories", "Wall", true, true, "Expected single top-level directory within archive, got #2" },
	MismatchCase{ "resultsWithoutLog", "Wall", false, false, "Archive does not contain project file with correct results directory." },
	MismatchCase{ "otherProject", "Roof", true, false, "Downloaded results are not for the current project (project file mismatch)." },
	MismatchCase{ "letterCase", "wall", true, false, "Downloaded results are not for the current project (project file mismatch)." }),
	[](const ::testing::TestParamInfo<MismatchCase> & i) { return std::string(i.param.name); });

TEST_F(RemoteResultInstall, oldResultsSurviveAReadOnlyProjectDirectory) {
	const QString dir = unpacked();
	QString error;
	{
		// The lock lives in this block only, so the directory can be changed again when the
		// results are checked and m_tmp is deleted.
		VallornGuiTest::LockedDir lock(m_tmp.filePath("project"));
		// Where locking has no effect the installation would succeed and the test would say
		// nothing about the failure, so it is skipped.
		if (!lock.locked())
			GTEST_SKIP() << "cannot lock the project directory";
		EXPECT_FALSE(VlrRemoteResultInstall::install(dir, m_projectFile, error));
	}
	// Only the start of the message is fixed here; anything that follows it is free.
	EXPECT_TRUE(error.startsWith("Cannot delete results directory of current project.")) << error.toStdString();
	EXPECT_EQ(read(m_tmp.filePath("project/Wall/results/T.v6o")), QByteArray("old results"));
	EXPECT_EQ(read(m_tmp.filePath("project/Wall/log/screenlog.txt")), QByteArray("old log"));
	EXPECT_EQ(projectDirEntries(), QStringList({ "Wall", "Wall.v6p" }));
}

TEST_F(RemoteResultInstall, resultsThatCannotBeMovedAreCopied) {
	const QString dir = unpacked();
	QString error;
	{
		// the unpacked directory cannot lose its entries: the rename fails, the copy works
		VallornGuiTest::LockedDir lock(dir + "/run");
		if (!lock.locked())
			GTEST_SKIP() << "cannot lock the unpacked directory";
		// Success is expected although the source cannot be emptied: the copy alone counts, and
		// what stays in the unpacked directory is no error.
		EXPECT_TRUE(VlrRemoteResultInstall::install(dir, m_projectFile, error)) << error.toStdString();
	}
	EXPECT_EQ(read(m_tmp.filePath("project/Wall/results/T.v6o")), QByteArray("new results"));
	// The way by copying must also clear its backup of the old results, just like the way by
	// renaming.
	EXPECT_EQ(projectDirEntries(), QStringList({ "Wall", "Wall.v6p" }));
}

} // namespace
