/*	The guard of the tests' solver runs: a run that keeps writing goes on however long it
	takes, one that stops writing is ended.
*/
#include <chrono>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornProgressGuard.h>
#include <VallornTestSupport.h>

namespace {

TEST(ProgressGuard, ARunThatKeepsWritingOutlivesTheIdleTimeAndKeepsItsExitCode) {
	VallornTest::TempDir work;
	// six seconds of work, a line every half second, against an idle limit of two seconds
	const std::string cmd = "cd '" + work.m_path.string() + "' && for i in 1 2 3 4 5 6 7 8 9 10 11 12; do "
							"echo $i >> log.txt; sleep 0.5; done; exit 3";
	const int status = VallornTest::runGuarded(cmd, work.m_path, 2);
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(WEXITSTATUS(status), 3);
	EXPECT_EQ(VallornTest::TempDir::readFile(work.m_path / "log.txt").size(), 27u);
}

TEST(ProgressGuard, ARunThatStopsWritingIsEndedWithItsChildren) {
	VallornTest::TempDir work;
	const auto start = std::chrono::steady_clock::now();
	// the shell's child keeps the process group alive: the whole group is ended
	const std::string cmd = "cd '" + work.m_path.string() + "' && echo started > log.txt && sleep 600 && echo no > late.txt";
	const int status = VallornTest::runGuarded(cmd, work.m_path, 2);
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(WEXITSTATUS(status), 124);
	EXPECT_LT(seconds, 60.0);
	EXPECT_FALSE(std::filesystem::exists(work.m_path / "late.txt"));
}

} // namespace
