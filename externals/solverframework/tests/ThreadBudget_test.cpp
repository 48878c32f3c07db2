/*	Team size within the free processors of the machine. */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <omp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <TIVANO_ThreadBudget.h>

using TIVANO::ThreadBudget;

TEST(ThreadBudget, TeamTakesTheProcessorsOthersLeaveFree) {
	struct Case { int maxThreads, processors; double others; int team; };
	const Case cases[] = {
		{ 8, 15, 0.0, 8 },		// idle machine: the given count
		{ 8, 15, 7.0, 8 },		// 8 left free
		{ 8, 15, 9.4, 6 },		// 5.6 free: a fraction below 0.5 counts as free
		{ 8, 15, 9.5, 5 },		// ... from 0.5 on as busy
		{ 8, 15, 15.0, 1 },		// every processor busy: one thread
		{ 8, 15, 40.0, 1 },		// overloaded
		{ 8, 4, 0.0, 4 },		// never more than the processors
		{ 1, 15, 0.0, 1 },
		{ 8, 15, -1.0, 8 }		// not sampled yet
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(::testing::Message() << c.maxThreads << " threads, " << c.processors << " processors, "
										  << c.others << " others");
		EXPECT_EQ(ThreadBudget::teamSize(c.maxThreads, c.processors, c.others), c.team);
	}
}


TEST(ThreadBudget, ReadsTheRunnableCountAndTheTaskState) {
	EXPECT_EQ(ThreadBudget::runnableTasks("0.50 0.40 0.30 3/412 1234\n"), 3);
	EXPECT_EQ(ThreadBudget::runnableTasks("12.01 9.40 7.30 17/1412 99"), 17);
	EXPECT_EQ(ThreadBudget::runnableTasks(""), -1);
	EXPECT_EQ(ThreadBudget::runnableTasks("0.50 0.40 0.30"), -1);
	EXPECT_EQ(ThreadBudget::runnableTasks("0.50 0.40 0.30 /412 1"), -1);
	EXPECT_EQ(ThreadBudget::runnableTasks("0.50 0.40 0.30 x/412 1"), -1);

	EXPECT_TRUE(ThreadBudget::isRunnable("1234 (VallornSolver) R 1 2 3"));
	EXPECT_FALSE(ThreadBudget::isRunnable("1234 (VallornSolver) S 1 2 3"));
	// a command name may hold blanks and parentheses: the state follows the last one
	EXPECT_TRUE(ThreadBudget::isRunnable("77 (a) S (b)) R 1"));
	EXPECT_FALSE(ThreadBudget::isRunnable("77 (a) R (b)) S 1"));
	EXPECT_FALSE(ThreadBudget::isRunnable(""));
	EXPECT_FALSE(ThreadBudget::isRunnable("77 (a)"));
}


/*! Processes that keep every processor busy until they are ended (other programs, as far as
	the budget can tell).
*/
class BusyProcesses {
public:
	explicit BusyProcesses(int count) {
		for (int i = 0; i < count; ++i) {
			const pid_t pid = ::fork();
			if (pid == 0) {
				// at most 30 s, should the test die before it ends them
				const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
				volatile unsigned long spin = 0;
				while (std::chrono::steady_clock::now() < end)
					for (int k = 0; k < 100000; ++k)
						spin = spin + 1;
				::_exit(0);
			}
			if (pid > 0)
				m_pids.push_back(pid);
		}
	}
	~BusyProcesses() {
		for (pid_t pid : m_pids)
			::kill(pid, SIGKILL);
		for (pid_t pid : m_pids)
			::waitpid(pid, nullptr, 0);
	}
	std::size_t count() const { return m_pids.size(); }
	/*! True when every child is runnable (its /proc/<pid>/stat says R), which is what the
		budget counts.
	*/
	bool allRunnable() const {
		for (pid_t pid : m_pids) {
			std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
			std::string stat;
			std::getline(in, stat);
			if (!ThreadBudget::isRunnable(stat))
				return false;
		}
		return true;
	}
	/*! Waits until every child runs (they start within milliseconds; the limit is generous
		for a loaded machine); false when they did not within it.
	*/
	bool waitUntilRunnable() const {
		const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		while (!allRunnable()) {
			if (std::chrono::steady_clock::now() > limit)
				return false;
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		return true;
	}
private:
	std::vector<pid_t> m_pids;
};


/*! The machine's processors, as the budget counts them. */
int machineProcessors() {
	return std::max(omp_get_num_procs(), static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
}


TEST(ThreadBudget, BusyMachineGetsOneThreadAndTheCountComesBackAtTheEnd) {
	omp_set_num_threads(4);
	const int processors = machineProcessors();
	{
		BusyProcesses busy(processors);
		ASSERT_EQ(busy.count(), static_cast<std::size_t>(processors));
		ASSERT_TRUE(busy.waitUntilRunnable());
		ThreadBudget budget;
		budget.start();
		ASSERT_TRUE(budget.active());
		EXPECT_EQ(budget.currentTeamSize(), 1);
		EXPECT_EQ(omp_get_max_threads(), 1);
		// while the machine stays busy, the team stays at one thread
		const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
		while (std::chrono::steady_clock::now() < end) {
			budget.update();
			EXPECT_EQ(omp_get_max_threads(), 1);
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		budget.finish();
		EXPECT_FALSE(budget.active());
		EXPECT_EQ(omp_get_max_threads(), 4);
	}
	omp_set_num_threads(1);
}


TEST(ThreadBudget, FixedCountWithDynamicAdjustmentOffOrOneThread) {
	::setenv("OMP_DYNAMIC", " FALSE ", 1);
	omp_set_num_threads(4);
	{
		BusyProcesses busy(machineProcessors());
		ASSERT_TRUE(busy.waitUntilRunnable());
		ThreadBudget budget;
		budget.start();
		EXPECT_FALSE(budget.active());
		budget.update();
		EXPECT_EQ(budget.currentTeamSize(), 4);
		EXPECT_EQ(omp_get_max_threads(), 4);
	}
	::unsetenv("OMP_DYNAMIC");
	omp_set_num_threads(1);
	ThreadBudget single;
	single.start();
	EXPECT_FALSE(single.active());
	EXPECT_EQ(single.currentTeamSize(), 1);
}
