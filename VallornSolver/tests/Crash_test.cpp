/*	The console solver killed (SIGKILL) twenty times at random moments of a run of the
	shipped example ExteriorWall and of its continuations. After every kill the run goes
	on with "--restart" when the restart file holds a check point, and starts anew when
	the kill came before the first one; a run that reaches its end is compared with the
	example's stored reference, within its tolerances, and the next kills go to a new run.
	A kill can come at any moment: during the set-up, while a restart file or a result
	row is written, while a continuation cuts its result files back. Whatever it hits,
	the files on disk must let the run go on to the results of an uninterrupted run, and
	no lock of the output folder may outlive the killed solver. The moments come from a
	seeded generator, so a failure can be repeated.
*/
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornTestSupport.h>

#include "ExampleReferences.h"
#include "SolverChild.h"

namespace fs = std::filesystem;

namespace {

const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const EXAMPLES = VALLORN_EXAMPLES_DIR;
const char * const REFERENCES = VALLORN_REFERENCES_DIR;
const char * const EXAMPLE = "ExteriorWall";

/*! Number of kills. */
const unsigned int KILLS = 20;
/*! Seed of the kill moments. */
const std::uint32_t SEED = 20270101u;
/*! Kill moments after the start of a solver process, ms: from the set-up to well after the
	first check point of a run (the restart file is written at most once a second).
*/
const int FIRST_KILL_MS = 20;
const int LAST_KILL_MS = 2500;
/*! Longest time a solver may take to end on its own (a year of the example), s. */
const int RUN_TIME_LIMIT_S = 600;

std::string fileBytes(const fs::path & p) {
	std::ifstream in(p, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/*! True when the restart file holds a complete block after its header (read with the file's
	own layout: magic, version, inputs, checksum; blocks of time, count, words, checksum).
*/
bool hasCheckpoint(const fs::path & file, double & time) {
	const std::string b = fileBytes(file);
	if (b.size() < 24 || b.compare(0, 8, "VRESTART") != 0)
		return false;
	std::uint32_t k;
	std::memcpy(&k, b.data() + 12, 4);
	std::size_t pos = 16;
	for (std::uint32_t i = 0; i < k && pos + 4 <= b.size(); ++i) {
		std::uint32_t length;
		std::memcpy(&length, b.data() + pos, 4);
		pos += 4 + length + 8;
	}
	pos += 8;
	if (b.size() < pos + 12)
		return false;
	std::uint32_t m;
	std::memcpy(&m, b.data() + pos + 8, 4);
	const std::size_t size = 12 + 8 * std::size_t(m) + 8;
	if (b.size() < pos + size)
		return false;
	std::memcpy(&time, b.data() + pos + ((b.size() - pos) / size - 1) * size, 8);
	return true;
}

/*! The example copied into a temporary folder, run and killed by the built solver. */
class CrashTest : public ::testing::Test {
protected:
	void SetUp() override {
		VallornTest::copyExampleTree(EXAMPLES, m_work.m_path);
		m_dir = m_work.m_path / EXAMPLE;
	}

	fs::path root() const { return m_dir / EXAMPLE; }

	/*! Starts the solver (one thread, as the reference was made), console output into a file. */
	pid_t start(bool restart) {
		m_outFile = (m_work.m_path / ("run" + std::to_string(++m_runs) + ".out")).string();
		std::vector<std::string> args = { "-x", "--num-threads=1" };
		if (restart)
			args.push_back("--restart");
		args.push_back(std::string(EXAMPLE) + ".v6p");
		return SolverChild::start(SOLVER, args, m_dir.string(), m_outFile);
	}

	/*! Waits up to ms milliseconds for the process; true with its status when it ended. */
	static bool waitFor(pid_t pid, int ms, int & status) { return SolverChild::waitFor(pid, ms, status); }

	VallornTest::TempDir	m_work;
	fs::path				m_dir;
	std::string				m_outFile;
	unsigned int			m_runs = 0;
};

} // namespace


TEST_F(CrashTest, TwentyKillsAtRandomMomentsEndWithinTheReference) {
	std::mt19937 random(SEED);
	std::uniform_int_distribution<int> moment(FIRST_KILL_MS, LAST_KILL_MS);
	unsigned int kills = 0, completedRuns = 0, continuations = 0;
	bool runPending = false;	// a run was started and has not reached its end
	std::ostringstream history;
	while (kills < KILLS || runPending) {
		double t = 0;
		const bool restart = runPending && hasCheckpoint(root() / "var" / "restart.bin", t);
		if (restart)
			++continuations;
		const int killAt = kills < KILLS ? moment(random) : RUN_TIME_LIMIT_S * 1000;
		history << (restart ? "--restart from t=" + std::to_string(t) + " s" : std::string("fresh start"))
				<< ", kill after " << killAt << " ms: ";
		const pid_t pid = start(restart);
		runPending = true;
		int status = 0;
		if (!waitFor(pid, killAt, status)) {
			::kill(pid, SIGKILL);
			::waitpid(pid, &status, 0);
			if (kills < KILLS) {
				++kills;
				history << "killed\n";
				continue;
			}
			FAIL() << "the last run did not end within " << RUN_TIME_LIMIT_S << " s\n" << history.str();
		}
		const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
		history << "ended with " << code << "\n";
		// a run that may continue is never refused: no check point, lock or result file
		// is left behind in a state that the next run cannot go on from
		ASSERT_EQ(code, 0) << fileBytes(m_outFile) << "\n" << history.str();
		SCOPED_TRACE(history.str());
		VallornTest::expectMatchesExampleReference(root() / "results", fs::path(REFERENCES) / (std::string(EXAMPLE) + ".ref"));
		ASSERT_FALSE(HasFailure()) << history.str();
		++completedRuns;
		runPending = false;
	}
	EXPECT_EQ(kills, KILLS);
	EXPECT_GT(continuations, 0u) << history.str();
	std::cout << "kills: " << kills << ", continuations: " << continuations << ", completed runs: " << completedRuns
			  << "\n" << history.str();
}
