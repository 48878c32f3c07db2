/*	Tests of KOR::replaceFileSafely: the new content arrives complete, a failing writer
	leaves the old file byte for byte, no temporary file stays behind, links and access
	bits are kept; a write beyond the file-size limit is an error, not the end of the
	process; leftovers of killed saves go, the temporary file of a running save stays, also
	beside another process that cleans up leftovers all the while.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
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


namespace {

/*! Content of the saved file in its version n: 2 kB, the version on its first and its last line. */
std::string versionContent(int n) {
	const std::string stamp = "version " + std::to_string(n) + "\n";
	std::string text = stamp;
	text.append(2048 - 2 * stamp.size(), static_cast<char>('a' + n % 26));
	return text + stamp;
}

/*! True when the text is one complete version (what a reader of the file may ever see). */
bool isCompleteVersion(const std::string & text) {
	const std::size_t firstEnd = text.find('\n');
	if (text.size() != 2048 || firstEnd == std::string::npos || text.compare(0, 8, "version ") != 0)
		return false;
	const std::string stamp = text.substr(0, firstEnd + 1);
	return text.compare(text.size() - stamp.size(), stamp.size(), stamp) == 0;
}

struct ConcurrentCase {
	const char *				name;
	KOR::TemporaryFileMethod	method;
};

std::ostream & operator<<(std::ostream & os, const ConcurrentCase & c) { return os << c.name; }

const ConcurrentCase CONCURRENT_CASES[] = {
	{ "Unnamed", KOR::TemporaryFileMethod::Unnamed },
	{ "Named", KOR::TemporaryFileMethod::Named }
};

class ConcurrentCleanUp : public ::testing::TestWithParam<ConcurrentCase> {};

/*! A temporary directory in memory (/dev/shm) where there is one, else in the temporary folder:
	the saves' synchronisations to the disk cost nothing there, which lets more saves meet the
	other process's clean-up in the same time. Removed with its content.
*/
struct MemoryDir {
	MemoryDir() {
		std::error_code ec;
		const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK | X_OK) == 0
			? fs::path("/dev/shm") : fs::temp_directory_path();
		std::string tmpl = (base / "kor_safefile_XXXXXX").string();
		if (::mkdtemp(&tmpl[0]) == nullptr)
			throw std::runtime_error("cannot create temporary directory");
		m_path = tmpl;
	}
	~MemoryDir() {
		std::error_code ec;
		fs::remove_all(m_path, ec);
	}
	std::string path(const std::string & name) const { return (m_path / name).string(); }
	fs::path	m_path;
};

} // namespace

// One process saves a project 20000 times while another opens it and cleans up leftovers of
// killed saves (as a second program does when it opens or saves the same project) as fast as it
// can: no save fails, every read finds a complete file, and no temporary file stays behind.
TEST_P(ConcurrentCleanUp, EverySaveSucceedsBesideAnotherProgramsCleanUp) {
	const int SAVES = 20000;
	MemoryDir dir;
	const std::string f = dir.path("Wall.v6p");
	{
		std::ofstream first(f, std::ios::binary);
		first << versionContent(0);
	}
	const std::string report = dir.path("reader.txt");
	int stop[2];
	ASSERT_EQ(::pipe(stop), 0);
	const pid_t reader = ::fork();
	ASSERT_GE(reader, 0);
	if (reader == 0) {
		// the other program: open the file, clean up, until the saving one closes the pipe
		::close(stop[1]);
		::fcntl(stop[0], F_SETFL, O_NONBLOCK);
		long rounds = 0, incomplete = 0;
		std::string bad;
		char byte;
		while (::read(stop[0], &byte, 1) < 0 && errno == EAGAIN) {
			const std::string text = VallornTest::TempDir::readFile(f);
			if (!isCompleteVersion(text) && ++incomplete == 1)
				bad = text.substr(0, 40);
			KOR::removeStaleTemporaryFiles(KOR::Path(f));
			++rounds;
		}
		FILE * out = std::fopen(report.c_str(), "w");
		if (out == nullptr)
			::_exit(4);
		std::fprintf(out, "%ld %ld %s", rounds, incomplete, bad.c_str());
		std::fclose(out);
		::_exit(0);
	}
	::close(stop[0]);
	int failures = 0;
	std::string firstFailure;
	for (int n = 1; n <= SAVES; ++n) {
		try {
			KOR::replaceFileSafely(KOR::Path(f), [n](std::ostream & out) { out << versionContent(n); }, GetParam().method);
		}
		catch (KOR::Exception & ex) {
			if (++failures == 1)
				firstFailure = ex.what();
		}
	}
	::close(stop[1]);
	int status = 0;
	ASSERT_EQ(::waitpid(reader, &status, 0), reader);
	ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader status " << status;

	EXPECT_EQ(failures, 0) << "first: " << firstFailure;
	EXPECT_EQ(VallornTest::TempDir::readFile(f), versionContent(SAVES));
	long rounds = 0, incomplete = 0;
	std::istringstream readerReport(VallornTest::TempDir::readFile(report));
	readerReport >> rounds >> incomplete;
	// the other program ran beside the saves all the while
	EXPECT_GT(rounds, 100);
	EXPECT_EQ(incomplete, 0) << readerReport.str();
	EXPECT_EQ(entries(dir.m_path), (std::vector<std::string>{ "Wall.v6p", "reader.txt" }));
}

INSTANTIATE_TEST_SUITE_P(Methods, ConcurrentCleanUp, ::testing::ValuesIn(CONCURRENT_CASES),
						 [](const ::testing::TestParamInfo<ConcurrentCase> & i) { return std::string(i.param.name); });
