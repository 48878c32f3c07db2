/*	Unpacking of result archives that the tests build with libarchive: a good 7z archive, and
	archives with entries that must not be written (leaving, absolute, links, devices, too
	many, too large).
*/
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <RSC_ArchiveExtractor.h>

namespace {

/*! One entry of a test archive. */
struct Entry {
	// Written into the archive as it stands, so that names such as "../x" reach the extractor.
	const char *	name;
	int				type;			///< AE_IFREG, AE_IFDIR, AE_IFLNK, AE_IFCHR
	QByteArray		content;
	const char *	link = nullptr;	///< symbolic link target
	bool			hardLink = false;
};

/*! Writes the entries as an archive of the format (ARCHIVE_FORMAT_...). */
bool writeArchive(const QString & file, int format, const std::vector<Entry> & entries) {
	// Builds the archive entry by entry: the header with name, type and link goes first, then the
	// content. An archive that cannot be opened for writing is freed here as well and reported as
	// false.
	struct archive * a = archive_write_new();
	archive_write_set_format(a, format);
	if (archive_write_open_filename(a, QFile::encodeName(file).constData()) != ARCHIVE_OK) {
		archive_write_free(a);
		return false;
	}
	for (const Entry & e : entries) {
		struct archive_entry * entry = archive_entry_new();
		archive_entry_set_pathname(entry, e.name);
		archive_entry_set_filetype(entry, static_cast<unsigned int>(e.type));
		archive_entry_set_perm(entry, 0644);
		// The same target text becomes a hard link or a symbolic link depending on the flag.
		if (e.link != nullptr && e.hardLink)
			archive_entry_set_hardlink(entry, e.link);
		else if (e.link != nullptr)
			archive_entry_set_symlink(entry, e.link);
		// The size must be set before the header is written, since tar stores it in front of the
		// content. A hard link brings no content of its own.
		if (e.type == AE_IFREG && !e.hardLink)
			archive_entry_set_size(entry, e.content.size());
		archive_write_header(a, entry);
		if (!e.content.isEmpty() && !e.hardLink)
			archive_write_data(a, e.content.constData(), static_cast<size_t>(e.content.size()));
		archive_entry_free(entry);
	}
	// Closing writes what the format still needs at the end of the archive.
	archive_write_close(a);
	archive_write_free(a);
	return true;
}

// Directories, hidden files and system entries are listed too, so that leftovers of any kind show
// up. The paths are relative and sorted because the iterator promises no order.
QStringList filesBelow(const QString & dir) {
	QStringList files;
	QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	while (it.hasNext())
		files << QDir(dir).relativeFilePath(it.next());
	files.sort();
	return files;
}

// The archive lies beside the target directory and not in it. The target therefore starts empty,
// and a file that lands next to it shows up in the listing of the temporary directory.
class Extraction : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_parent = m_tmp.filePath("target");
		QDir().mkpath(m_parent);
		m_archive = m_tmp.filePath("results.archive");
	}
	QTemporaryDir	m_tmp;
	QString			m_parent;
	QString			m_archive;
};

TEST_F(Extraction, goodArchiveIsExtractedIntoAPrivateDirectoryWithProgress) {
	ASSERT_TRUE(writeArchive(m_archive, ARCHIVE_FORMAT_7ZIP, {
		{ "Wall", AE_IFDIR, {} },
		{ "Wall/Wall.v6p", AE_IFREG, "<project/>" },
		{ "Wall/Wall/log/screenlog.txt", AE_IFREG, "done\n" },
		{ "Wall/Wall/results/T.v6o", AE_IFREG, QByteArray(300000, 'r') } }));
	QString dir, error;
	qint64 last = 0;
	ASSERT_TRUE(RSC::extractArchive(m_archive, m_parent, dir, error, [&](qint64 done, qint64) { last = done; })) << error.toStdString();
	EXPECT_TRUE(dir.startsWith(m_parent + "/extract-"));
	// The four entries give seven paths: "Wall/Wall", its "log" and its "results" have no entry of
	// their own and are created for the files in them.
	EXPECT_EQ(filesBelow(dir), QStringList({ "Wall", "Wall/Wall", "Wall/Wall.v6p", "Wall/Wall/log", "Wall/Wall/log/screenlog.txt",
											  "Wall/Wall/results", "Wall/Wall/results/T.v6o" }));
	QFile f(dir + "/Wall/Wall/log/screenlog.txt");
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray("done\n"));
	// The progress counts unpacked bytes: 10 for the project, 5 for the log and 300000 for the
	// results. The last call has to report all of them.
	EXPECT_EQ(last, 10 + 5 + 300000);
}

/*! An archive with one entry that is refused, and what the message names. */
struct RefusedCase {
	const char *		name;
	std::vector<Entry>	entries;
	// Only a part of the error text, so the rest of the wording may change.
	const char *		message;
};

class RefusedCases : public Extraction, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCases, writeNothingAndNameTheEntry) {
	const RefusedCase & c = GetParam();
	// Tar can hold the hard links and device nodes that some of the cases need.
	ASSERT_TRUE(writeArchive(m_archive, ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, c.entries));
	QString dir, error;
	RSC::ExtractionLimits limits;
	// Kept small so that tiny archives exceed them: the sixth entry and the 1001st byte are one
	// too many.
	limits.maxEntries = 5;
	limits.maxBytes = 1000;
	// The null progress callback has to be accepted.
	EXPECT_FALSE(RSC::extractArchive(m_archive, m_parent, dir, error, nullptr, limits));
	EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
	// nothing written, not even the private directory, and nothing beside the target
	EXPECT_TRUE(filesBelow(m_parent).isEmpty()) << filesBelow(m_parent).join(", ").toStdString();
	EXPECT_EQ(filesBelow(m_tmp.path()), QStringList({ "results.archive", "target" }));
}

// Some cases put a good entry before the bad one, to show that it does not stay behind either.
// "a/../../x" starts inside the directory and leaves it only at the second "..". In the symbolic
// link case the second entry would be written through the link, so the link itself has to be
// refused.
INSTANTIATE_TEST_SUITE_P(Extraction, RefusedCases, ::testing::Values(
	RefusedCase{ "parentReference", { { "ok.txt", AE_IFREG, "a" }, { "../x", AE_IFREG, "evil" } }, "'../x' is refused: its name leaves" },
	RefusedCase{ "innerParentReference", { { "a/../../x", AE_IFREG, "evil" } }, "'a/../../x' is refused" },
	RefusedCase{ "absolute", { { "/tmp/x", AE_IFREG, "evil" } }, "'/tmp/x' is refused: its name is absolute" },
	RefusedCase{ "symbolicLink", { { "link", AE_IFLNK, {}, "/etc" }, { "link/passwd", AE_IFREG, "evil" } }, "'link' is refused: it is a symbolic link" },
	RefusedCase{ "hardLink", { { "a", AE_IFREG, "a" }, { "b", AE_IFREG, {}, "/etc/passwd", true } }, "'b' is refused: it is a hard link" },
	RefusedCase{ "device", { { "dev", AE_IFCHR, {} } }, "'dev' is refused: it is neither a file nor a directory" },
	RefusedCase{ "tooManyEntries", { { "1", AE_IFREG, "1" }, { "2", AE_IFREG, "2" }, { "3", AE_IFREG, "3" }, { "4", AE_IFREG, "4" },
									 { "5", AE_IFREG, "5" }, { "6", AE_IFREG, "6" } }, "more than 5 entries" },
	RefusedCase{ "tooLarge", { { "big", AE_IFREG, QByteArray(1001, 'b') } }, "'big' is refused: the archive holds more than 1000 bytes" }),
	[](const ::testing::TestParamInfo<RefusedCase> & i) { return std::string(i.param.name); });

// Both names are acceptable by themselves, so the failure comes only when the second "a" meets the
// file written for the first. By then the private directory exists, and it has to be removed along
// with that file.
TEST_F(Extraction, entryGivenTwiceIsRefusedAndThePrivateDirectoryRemoved) {
	ASSERT_TRUE(writeArchive(m_archive, ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, { { "a", AE_IFREG, "1" }, { "a", AE_IFREG, "2" } }));
	QString dir, error;
	EXPECT_FALSE(RSC::extractArchive(m_archive, m_parent, dir, error));
	EXPECT_TRUE(error.contains("'a' cannot be written")) << error.toStdString();
	EXPECT_TRUE(filesBelow(m_parent).isEmpty());
}

TEST_F(Extraction, notAnArchiveIsReported) {
	QFile f(m_archive);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("this is no archive at all");
	f.close();
	QString dir, error;
	EXPECT_FALSE(RSC::extractArchive(m_archive, m_parent, dir, error));
	// Only some message is required here, not a certain wording.
	EXPECT_FALSE(error.isEmpty());
	EXPECT_TRUE(filesBelow(m_parent).isEmpty());
}

// Runs the extraction through the worker and checks that its signals are handled in the thread
// that started it.
TEST_F(Extraction, workerReportsInTheCallersThread) {
	ASSERT_TRUE(writeArchive(m_archive, ARCHIVE_FORMAT_7ZIP, { { "r.txt", AE_IFREG, "results" } }));
	RSC::ExtractionWorker worker;
	// a receiver in this thread: the worker's signals reach it queued, through the event loop
	QObject receiver;
	QThread * const caller = QThread::currentThread();
	int progressCalls = 0;
	bool finishedCalled = false, ok = false, allInCaller = true;
	QString directory, error;
	// The receiver gives the connection its thread. Without it the lambda would run directly in
	// the thread that emits the signal.
	QObject::connect(&worker, &RSC::ExtractionWorker::progress, &receiver, [&](qint64, qint64) {
		++progressCalls;
		allInCaller = allInCaller && QThread::currentThread() == caller;
	});
	QObject::connect(&worker, &RSC::ExtractionWorker::finished, &receiver, [&](bool success, QString dir, QString message) {
		// A plain bool is enough: the handlers run inside qWait in this same thread, so no other
		// thread touches these variables.
		finishedCalled = true;
		ok = success;
		directory = dir;
		error = message;
		allInCaller = allInCaller && QThread::currentThread() == caller;
	});
	worker.start(m_archive, m_parent);
	QElapsedTimer clock;
	clock.start();
	// qWait runs the event loop that delivers the queued signals; a plain sleep would never see
	// them. The limit of 30 seconds turns a worker that never finishes into a failed test.
	while (!finishedCalled && clock.elapsed() < 30000)
		QTest::qWait(10);
	ASSERT_TRUE(finishedCalled);
	EXPECT_TRUE(ok) << error.toStdString();
	EXPECT_TRUE(QFile::exists(directory + "/r.txt"));
	// Signals queued from one thread to one receiver arrive in the order they were emitted, so
	// progress reported before the end has been counted by now.
	EXPECT_GT(progressCalls, 0);
	EXPECT_TRUE(allInCaller);
}

} // namespace
