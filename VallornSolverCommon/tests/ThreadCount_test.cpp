/*	Tests of the thread-count rule of the solver programs: a given count stays, no count or
	0 takes the OpenMP team size, and the messages say which.
*/
#include <cstdlib>
#include <string>
#include <vector>

#include <omp.h>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "VALLORN_ArgParser.h"
#include "VALLORN_ThreadCount.h"

namespace {

struct ThreadCase {
	const char *	name;
	const char *	option;			///< nullptr: no option
	int				expectedCount;	///< 0: the team size of the runtime
	bool			given;
};

std::ostream & operator<<(std::ostream & os, const ThreadCase & c) { return os << c.name; }

const ThreadCase THREAD_CASES[] = {
	{ "Given", "--num-threads=3", 3, true },
	{ "Zero", "--num-threads=0", 0, false },
	{ "Missing", nullptr, 0, false }
};

class ThreadCount : public ::testing::TestWithParam<ThreadCase> {};

} // namespace


TEST_P(ThreadCount, CountAndMessages) {
	const ThreadCase & c = GetParam();
	// the team size the runtime would use without a count (the parser of a given count changes it)
	omp_set_num_threads(2);
	const int teamSize = VALLORN::openMPTeamSize();
	ASSERT_EQ(teamSize, 2);

	std::vector<const char *> argv = { "VallornSolver" };
	if (c.option != nullptr)
		argv.push_back(c.option);
	argv.push_back("project.v6p");
	VALLORN::ArgParser args;
	args.parse(static_cast<int>(argv.size()), argv.data());

	VallornTest::CapturingMessageHandler capture;
	EXPECT_EQ(VALLORN::chooseThreadCount(args, "[test]"), c.given);
	const int expected = c.expectedCount != 0 ? c.expectedCount : teamSize;
	EXPECT_EQ(args.m_numParallelThreads, expected);
	ASSERT_EQ(capture.entries.size(), c.given ? 1u : 2u);
	EXPECT_EQ(capture.entries[0].text, "OpenMP parallelization enabled: using " + std::to_string(expected) + " thread(s)\n\n");
	EXPECT_EQ(capture.entries[0].id, "[test]");
	if (!c.given) {
		const std::string & source = capture.entries[1].text;
		if (std::getenv("OMP_NUM_THREADS") != nullptr)
			EXPECT_EQ(source, "Number of threads selected from variable OMP_NUM_THREADS = " + std::to_string(expected) + "\n\n");
		else
			EXPECT_NE(source.find("all " + std::to_string(expected) + " cores are used"), std::string::npos) << source;
	}
	omp_set_num_threads(1);
}

INSTANTIATE_TEST_SUITE_P(Options, ThreadCount, ::testing::ValuesIn(THREAD_CASES),
						 [](const ::testing::TestParamInfo<ThreadCase> & i) { return std::string(i.param.name); });
