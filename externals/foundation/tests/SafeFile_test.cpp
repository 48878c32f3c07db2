/*	Tests of KOR::replaceFileSafely: the new content arrives complete, a failing writer
	leaves the old file byte for byte, no temporary file stays behind, links and access
	bits are kept; a write beyond the file-size limit is an error, not the end of the
	process; leftovers of killed saves go, the temporary file of a running save stays.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_ProcessSetup.h"
#include "KOR_SafeFile.h"

#include <VallornTestSupport.h>

namespace fs = std::filesystem;

namespace {

/*! Names of the entries of a directory (to see that no temporary stayed). */
std::vector<std::string> entries(const fs::path & dir) {
	std::vector<std::string> names;
	for (const fs::directory_entry & e : fs::directory_iterator(dir))
		names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

} // namespace

TEST(ReplaceFileSafely, NewAndExistingFile) {
	VallornTest::TempDir dir("kor_safefile");
	const std::string f = dir.path("project.vlr");
	KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) { out << "first"; });
	EXPECT_EQ(VallornTest::TempDir::readFile(f), "first");
	// a longer and then a shorter content: nothing of the old one remains
	KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) { out << std::string(200000, 'x'); });
	EXPECT_EQ(VallornTest::TempDir::readFile(f), std::string(200000, 'x'));
	KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) { out << "ab"; });
	EXPECT_EQ(VallornTest::TempDir::readFile(f), "ab");
	EXPECT_EQ(entries(dir.m_path), std::vector<std::string>{"project.vlr"});
}

TEST(ReplaceFileSafely, FailingWriterLeavesTheOldFile) {
	VallornTest::TempDir dir("kor_safefile");
	const std::string old = std::string("old\0content\n", 12) + std::string(70000, 'o');
	const std::string f = dir.writeFile("data.m6", old);

	// throws midway, after more than one buffer went to the temporary file
	EXPECT_THROW(KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) {
		out << std::string(150000, 'n');
		throw std::runtime_error("disk on fire");
	}), std::runtime_error);
	EXPECT_EQ(VallornTest::TempDir::readFile(f), old);
	EXPECT_EQ(entries(dir.m_path), std::vector<std::string>{"data.m6"});

	// a writer that leaves the stream failed counts as a failure too
	try {
		KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) {
			out << "partial";
			out.setstate(std::ios_base::failbit);
		});
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().back().m_where, "[replaceFileSafely]");
	}
	EXPECT_EQ(VallornTest::TempDir::readFile(f), old);
	EXPECT_EQ(entries(dir.m_path), std::vector<std::string>{"data.m6"});
}

TEST(ReplaceFileSafely, KeepsLinkAndAccessBits) {
	VallornTest::TempDir dir("kor_safefile");
	const std::string real = dir.writeFile("real.txt", "old");
	ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
	fs::create_symlink("real.txt", dir.path("link.txt"));

	KOR::replaceFileSafely(KOR::Path(dir.path("link.txt")), [](std::ostream & out) { out << "new"; });
	EXPECT_TRUE(fs::is_symlink(dir.path("link.txt")));
	EXPECT_EQ(VallornTest::TempDir::readFile(real), "new");
	struct stat st;
	ASSERT_EQ(::stat(real.c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ReplaceFileSafely, UnwritableDirectoryIsAnError) {
	VallornTest::TempDir dir("kor_safefile");
	try {
		KOR::replaceFileSafely(KOR::Path(dir.path("missing/dir/file.txt")), [](std::ostream & out) { out << "x"; });
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("missing/dir/file.txt"), std::string::npos) << ex.what();
	}
	EXPECT_FALSE(fs::exists(dir.path("missing")));
}

TEST(ReplaceFileSafely, WriteBeyondTheFileSizeLimitFailsAndNamesTheFile) {
	VallornTest::TempDir dir("kor_safefile");
	const std::string old(5000, 'o');
	const std::string f = dir.writeFile("Wall.v6p", old);
	const std::string report = dir.path("report.txt");
	// in a child: the limit and the ignored signal hold for its whole process
	const pid_t child = ::fork();
	if (child == 0) {
		KOR::ignoreFileSizeLimitSignal();
		const struct rlimit limit = { 8192, 8192 };
		if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
			::_exit(3);
		std::string message;
		try {
			KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) { out << std::string(100000, 'n'); });
		}
		catch (KOR::Exception & ex) {
			message = ex.what();
		}
		FILE * out = std::fopen(report.c_str(), "w");
		if (out == nullptr)
			::_exit(4);
		std::fputs(message.c_str(), out);
		std::fclose(out);
		::_exit(message.empty() ? 2 : 0);
	}
	int status = 0;
	ASSERT_EQ(::waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
	EXPECT_EQ(WEXITSTATUS(status), 0);
	EXPECT_EQ(VallornTest::TempDir::readFile(report), "Cannot write the new content of '" + f + "': File too large");
	EXPECT_EQ(VallornTest::TempDir::readFile(f), old);
	EXPECT_EQ(entries(dir.m_path), (std::vector<std::string>{ "Wall.v6p", "report.txt" }));
}

TEST(ReplaceFileSafely, LeftoversOfKilledSavesGoButNotTheFileOfARunningSave) {
	VallornTest::TempDir dir("kor_safefile");
	const std::string f = dir.writeFile("Wall.v6p", "old");
	// two leftovers of killed saves, the temporary file another program is writing (it holds
	// the lock), and files that only look alike
	dir.writeFile(".Wall.v6p.tmpA1b2C3", "half");
	dir.writeFile(".Wall.v6p.tmpzzzzzz", "half");
	const std::string running = dir.writeFile(".Wall.v6p.tmpRUNNIN", "being written");
	dir.writeFile(".Wall.v6p.tmpshort", "not ours");
	dir.writeFile(".Other.v6p.tmpA1b2C3", "of another file");
	dir.writeFile("Wall.v6p.tmpA1b2C3", "no leading dot");
	const int fd = ::open(running.c_str(), O_RDONLY);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(::flock(fd, LOCK_EX), 0);

	const std::vector<std::string> kept = { ".Other.v6p.tmpA1b2C3", ".Wall.v6p.tmpRUNNIN", ".Wall.v6p.tmpshort",
											"Wall.v6p", "Wall.v6p.tmpA1b2C3" };
	// on open (asked for) and on save
	KOR::removeStaleTemporaryFiles(KOR::Path(f));
	EXPECT_EQ(entries(dir.m_path), kept);
	dir.writeFile(".Wall.v6p.tmpA1b2C3", "half");
	KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) { out << "new"; });
	EXPECT_EQ(entries(dir.m_path), kept);
	EXPECT_EQ(VallornTest::TempDir::readFile(f), "new");
	EXPECT_EQ(VallornTest::TempDir::readFile(running), "being written");

	// once that save has ended, its file (had it stayed) is a leftover too
	::close(fd);
	KOR::removeStaleTemporaryFiles(KOR::Path(f));
	EXPECT_FALSE(fs::exists(running));
}


TEST(ReplaceFileSafely, NewFilesFollowTheUmask) {
	VallornTest::TempDir dir("kor_safefile");
	const mode_t saved = ::umask(022);
	for (const mode_t mask : { mode_t(022), mode_t(077), mode_t(002), mode_t(027), mode_t(0) }) {
		SCOPED_TRACE(mask);
		::umask(mask);
		EXPECT_EQ(KOR::currentUmask(), mask);
		const std::string f = dir.path("new_" + std::to_string(mask) + ".txt");
		EXPECT_EQ(KOR::replacementFileMode(f), 0666u & ~mask);
		KOR::replaceFileSafely(KOR::Path(f), [](std::ostream & out) { out << "x"; });
		struct stat st;
		ASSERT_EQ(::stat(f.c_str(), &st), 0);
		EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
		// a file that exists keeps its bits whatever the umask
		ASSERT_EQ(::chmod(f.c_str(), 0604), 0);
		EXPECT_EQ(KOR::replacementFileMode(f), 0604u);
	}
	::umask(saved);
}
