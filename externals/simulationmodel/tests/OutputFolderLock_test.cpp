/*	Tests of the output folder lock: one holder at a time, also within one process; the
	holder named; the lock gone with a killed holder; asking changes nothing; a deleted or
	replaced lock file does not free the folder.
*/
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <VALLORN_MODEL_OutputFolderLock.h>

namespace fs = std::filesystem;
using VALLORN_MODEL::OutputFolderLock;

namespace {

/*! Text of the first message of an exception's stack. */
std::string thrownBy(OutputFolderLock & lock, const KOR::Path & folder) {
	try {
		lock.acquire(folder);
	}
	catch (KOR::Exception & ex) {
		return ex.what();
	}
	return std::string();
}

/*! Reads a whole file. */
std::string fileText(const fs::path & p) {
	std::ifstream in(p);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace


TEST(OutputFolderLock, OneHolderAtATimeAndTheHolderIsNamed) {
	VallornTest::TempDir dir;
	const KOR::Path folder(dir.m_path.string());
	long pid = -1;
	EXPECT_FALSE(OutputFolderLock::isLocked(folder, pid)) << "a folder without lock file is free";
	EXPECT_EQ(pid, 0);
	EXPECT_FALSE(fs::exists(dir.m_path / OutputFolderLock::LOCK_FILE_NAME)) << "asking creates no file";

	OutputFolderLock first;
	first.acquire(folder);
	EXPECT_TRUE(first.isHeld());
	EXPECT_EQ(std::atol(fileText(dir.m_path / OutputFolderLock::LOCK_FILE_NAME).c_str()), static_cast<long>(::getpid()));
	// asking from the same process (which opens and closes the file) keeps the lock
	EXPECT_TRUE(OutputFolderLock::isLocked(folder, pid));
	EXPECT_EQ(pid, static_cast<long>(::getpid()));

	// a second run, even of the same process, is refused and learns who holds the folder
	OutputFolderLock second;
	const std::string msg = thrownBy(second, folder);
	EXPECT_NE(msg.find("is in use by another solver (process " + std::to_string(::getpid()) + ")"), std::string::npos) << msg;
	EXPECT_NE(msg.find(dir.m_path.string()), std::string::npos) << msg;
	EXPECT_FALSE(second.isHeld());
	EXPECT_TRUE(first.isHeld());

	// given back (also by moving the holder away): free for the next run
	OutputFolderLock moved(std::move(first));
	EXPECT_FALSE(first.isHeld());
	EXPECT_TRUE(OutputFolderLock::isLocked(folder, pid));
	moved.release();
	EXPECT_FALSE(OutputFolderLock::isLocked(folder, pid));
	EXPECT_EQ(thrownBy(second, folder), std::string());
	EXPECT_TRUE(second.isHeld());
}


TEST(OutputFolderLock, KilledHolderLeavesNoStaleLock) {
	VallornTest::TempDir dir;
	const KOR::Path folder(dir.m_path.string());
	int ready[2];
	ASSERT_EQ(::pipe(ready), 0);
	const pid_t child = ::fork();
	if (child == 0) {
		OutputFolderLock lock;
		try {
			lock.acquire(folder);
		}
		catch (...) {
			::_exit(2);
		}
		const char c = 'x';
		if (::write(ready[1], &c, 1) != 1)
			::_exit(3);
		::pause();
		::_exit(0);
	}
	char c = 0;
	ASSERT_EQ(::read(ready[0], &c, 1), 1);
	long pid = 0;
	EXPECT_TRUE(OutputFolderLock::isLocked(folder, pid));
	EXPECT_EQ(pid, static_cast<long>(child));
	OutputFolderLock mine;
	const std::string msg = thrownBy(mine, folder);
	EXPECT_NE(msg.find("(process " + std::to_string(child) + ")"), std::string::npos) << msg;

	::kill(child, SIGKILL);
	int status = 0;
	::waitpid(child, &status, 0);
	::close(ready[0]);
	::close(ready[1]);
	// the kernel dropped the lock with the process; the file with its id stays
	EXPECT_TRUE(fs::exists(dir.m_path / OutputFolderLock::LOCK_FILE_NAME));
	EXPECT_FALSE(OutputFolderLock::isLocked(folder, pid));
	EXPECT_EQ(thrownBy(mine, folder), std::string());
	EXPECT_TRUE(mine.isHeld());
}


TEST(OutputFolderLock, FolderThatCannotHoldALockFile) {
	VallornTest::TempDir dir;
	OutputFolderLock lock;
	const std::string msg = thrownBy(lock, KOR::Path((dir.m_path / "missing").string()));
	EXPECT_NE(msg.find("Cannot lock the output folder"), std::string::npos) << msg;
	EXPECT_NE(msg.find("No such file or directory"), std::string::npos) << msg;
	EXPECT_FALSE(lock.isHeld());
}


TEST(OutputFolderLock, DeletedOrReplacedLockFileKeepsTheFolderLocked) {
	// a clean-up that removes "solver.lock" while a run goes must not let a second solver in
	struct Case { const char * name; bool writeNewFile; };
	const Case cases[] = { { "deleted", false }, { "replaced by a new file", true } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir dir;
		const KOR::Path folder(dir.m_path.string());
		const fs::path lockFile = dir.m_path / OutputFolderLock::LOCK_FILE_NAME;
		OutputFolderLock first;
		first.acquire(folder);
		fs::remove(lockFile);
		if (c.writeNewFile)
			std::ofstream(lockFile) << "12345\n";
		long pid = -1;
		EXPECT_TRUE(OutputFolderLock::isLocked(folder, pid));
		EXPECT_EQ(pid, c.writeNewFile ? 12345 : 0);
		OutputFolderLock second;
		const std::string msg = thrownBy(second, folder);
		EXPECT_NE(msg.find("is in use by another solver"), std::string::npos) << msg;
		EXPECT_FALSE(second.isHeld());
		EXPECT_EQ(fs::exists(lockFile), c.writeNewFile) << "the refused solver touched no lock file";
		first.release();
		EXPECT_FALSE(OutputFolderLock::isLocked(folder, pid));
		EXPECT_EQ(thrownBy(second, folder), std::string());
	}
}
