/*	Interrupted and continued runs of the console solver on the shipped example
	ExteriorWall, shortened to ten days: the solver process is killed (SIGKILL) or
	stopped (SIGTERM) while it runs, then "--restart" finishes the run. The result
	files must then hold the row times of an uninterrupted run, without a gap or a
	double row, and values within the solver tolerance of it; damaged restart
	files are refused without a change to any file, and a finished run given
	"--restart" changes nothing.
*/
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
const char * const PROJECT = "ExteriorWall.v6p";
/*! A result file with one row per hour whose rows show how far the run has come. */
const char * const WATCHED_FILE = "Heat flux inside.v6o";
/*! Rows of a result file of the ten-day run: hours 0 to 240. */
const std::size_t ROWS_OF_THE_RUN = 241;

/*! Bytes of a file, empty when it cannot be read. */
std::string fileBytes(const fs::path & p) {
	std::ifstream in(p, std::ios::binary);
	return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/*! Content of every regular file below a directory, by path relative to it. */
std::map<std::string, std::string> snapshot(const fs::path & dir) {
	std::map<std::string, std::string> files;
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(dir))
		if (e.is_regular_file())
			files[fs::relative(e.path(), dir).string()] = fileBytes(e.path());
	return files;
}

/*! A time long before any run of a test, given to files to see whether a run rewrites them. */
const fs::file_time_type OLD_TIME = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);

/*! Gives every regular file below a directory OLD_TIME as its modification time. */
void ageFiles(const fs::path & dir) {
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(dir))
		if (e.is_regular_file())
			fs::last_write_time(e.path(), OLD_TIME);
}

/*! Every regular file below a directory with its content and whether it still has OLD_TIME, by
	path relative to it; the screen log and the lock file are left out (a refused run records
	itself there).
*/
std::map<std::string, std::pair<std::string, bool> > folderState(const fs::path & dir) {
	std::map<std::string, std::pair<std::string, bool> > files;
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(dir)) {
		if (!e.is_regular_file())
			continue;
		const std::string name = fs::relative(e.path(), dir).string();
		if (name == "log/screenlog.txt" || name == "solver.lock")
			continue;
		files[name] = std::make_pair(fileBytes(e.path()), fs::last_write_time(e.path()) == OLD_TIME);
	}
	return files;
}

/*! Data rows of an ASCII result file (time first); a row without its line end counts too. */
std::vector<std::vector<double> > rowsOf(const fs::path & file) {
	std::istringstream in(fileBytes(file));
	std::string line;
	std::vector<std::vector<double> > rows;
	bool header = true;
	while (std::getline(in, line)) {
		if (header) {
			header = !line.empty();	// the header ends with an empty line
			continue;
		}
		std::istringstream strm(line);
		std::vector<double> row;
		double v;
		while (strm >> v)
			row.push_back(v);
		if (!row.empty())
			rows.push_back(row);
	}
	return rows;
}

/*! Number of line ends in a file. */
std::size_t lineCount(const fs::path & file) {
	const std::string bytes = fileBytes(file);
	return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

/*! Size of the header of a restart file (magic, version, inputs, checksum); 0 without one. */
std::size_t restartHeaderSize(const std::string & b) {
	if (b.size() < 24 || b.compare(0, 8, "VRESTART") != 0)
		return 0;
	std::uint32_t k;
	std::memcpy(&k, b.data() + 12, 4);
	std::size_t pos = 16;
	for (std::uint32_t i = 0; i < k && pos + 4 <= b.size(); ++i) {
		std::uint32_t length;
		std::memcpy(&length, b.data() + pos, 4);
		pos += 4 + length + 8;
	}
	return pos + 8;
}

/*! Bytes of a restart block of m words: time, count, words, checksum. */
std::size_t restartBlockSize(std::uint32_t m) { return 12 + 8 * std::size_t(m) + 8; }

/*! 64-bit FNV-1a, the checksum of the restart file. */
std::uint64_t fnv1a(const char * p, std::size_t n) {
	std::uint64_t h = 0xcbf29ce484222325ull;
	for (std::size_t i = 0; i < n; ++i) {
		h ^= static_cast<unsigned char>(p[i]);
		h *= 0x100000001b3ull;
	}
	return h;
}

/*! Time of the last complete block of a restart file; NaN without one. */
double lastBlockTime(const fs::path & file) {
	const std::string b = fileBytes(file);
	const std::size_t header = restartHeaderSize(b);
	if (header == 0 || b.size() < header + 12)
		return std::nan("");
	std::uint32_t m;
	std::memcpy(&m, b.data() + header + 8, 4);
	const std::size_t size = restartBlockSize(m);
	if (b.size() < header + size)
		return std::nan("");
	double t;
	std::memcpy(&t, b.data() + header + ((b.size() - header) / size - 1) * size, 8);
	return t;
}


/*! Copies the shipped examples without the result folders of earlier runs in the source tree. */
void copyExamples(const fs::path & target) { VallornTest::copyExampleTree(EXAMPLES, target); }


/*! A copy of the example in a temporary folder, run with the built solver. */
class ContinuationTest : public ::testing::Test {
protected:
	void SetUp() override {
		copyExamples(m_work.m_path);
		m_dir = m_work.m_path / "ExteriorWall";
		setDuration("10");
	}

	/*! Makes another shipped example the project of the test. */
	void useExample(const std::string & name) {
		m_example = name;
		m_project = name + ".v6p";
		m_dir = m_work.m_path / name;
	}

	/*! Sets the duration of the simulation (in days unless another unit is given). */
	void setDuration(const std::string & days, const std::string & unit = "d") {
		const fs::path file = m_dir / m_project;
		std::string text = fileBytes(file);
		const std::string key = "<KOR:Parameter name=\"Duration\" unit=\"";
		const std::size_t pos = text.find(key);
		ASSERT_NE(pos, std::string::npos);
		const std::size_t end = text.find("</KOR:Parameter>", pos);
		text.replace(pos, end - pos, key + unit + "\">" + days);
		std::ofstream(file, std::ios::binary) << text;
	}

	fs::path root() const { return m_dir / m_example; }
	fs::path results() const { return root() / "results"; }
	fs::path restartFile() const { return root() / "var" / "restart.bin"; }

	/*! Starts the solver (one thread, no pause at the end) with output into "<name>.out",
		with an extra option when one is given.
	*/
	pid_t start(bool restart, const char * extra = nullptr) {
		const std::string out = (m_work.m_path / ("run" + std::to_string(++m_runs) + ".out")).string();
		std::vector<std::string> args = { "-x", "--num-threads=1" };
		if (restart)
			args.push_back("--restart");
		if (extra != nullptr)
			args.push_back(extra);
		args.push_back(m_project);
		m_lastOutput = out;
		return SolverChild::start(SOLVER, args, m_dir.string(), out, m_fileSizeLimit);
	}

	/*! Waits for the process; its exit code, or 128 + the signal that ended it. The console
		output is kept in m_output. A process that does not end within a minute is killed.
	*/
	int wait(pid_t pid) {
		int status = 0;
		if (!SolverChild::waitFor(pid, 60000, status)) {
			::kill(pid, SIGKILL);
			::waitpid(pid, &status, 0);
			ADD_FAILURE() << "the solver did not end";
		}
		m_output = fileBytes(m_lastOutput);
		return SolverChild::exitCode(status);
	}

	/*! Runs the solver to its end. */
	int run(bool restart, const char * extra = nullptr) { return wait(start(restart, extra)); }

	/*! Replaces the first occurrence of a text in a file below the example's folder. */
	void replaceIn(const fs::path & file, const std::string & from, const std::string & to) {
		std::string text = fileBytes(file);
		const std::size_t pos = text.find(from);
		ASSERT_NE(pos, std::string::npos) << file << ": " << from;
		text.replace(pos, from.size(), to);
		std::ofstream(file, std::ios::binary) << text;
	}

	/*! Waits until the watched result file has at least rows lines or the process ended.
		\return false when the process ended before.
	*/
	bool waitForRows(pid_t pid, std::size_t rows) {
		const fs::path watched = results() / WATCHED_FILE;
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
		while (std::chrono::steady_clock::now() < deadline) {
			int status = 0;
			if (::waitpid(pid, &status, WNOHANG) == pid) {
				m_endedEarly = true;
				return false;
			}
			if (fs::exists(watched) && lineCount(watched) >= rows)
				return true;
			std::this_thread::sleep_for(std::chrono::microseconds(200));
		}
		return false;
	}

	/*! Result rows of every result file of an uninterrupted run of the same project. */
	std::map<std::string, std::vector<std::vector<double> > > uninterruptedResults() {
		VallornTest::TempDir other;
		copyExamples(other.m_path);
		fs::copy_file(m_dir / m_project, other.m_path / m_example / m_project, fs::copy_options::overwrite_existing);
		const fs::path saved = m_dir;
		m_dir = other.m_path / m_example;
		const int rc = run(false);
		EXPECT_EQ(rc, 0) << m_output;
		std::map<std::string, std::vector<std::vector<double> > > rows;
		for (const fs::directory_entry & e : fs::directory_iterator(m_dir / m_example / "results"))
			if (e.path().extension() == ".v6o")
				rows[e.path().filename().string()] = rowsOf(e.path());
		m_dir = saved;
		return rows;
	}

	/*! Every result file has the row times of the reference, each row complete, and values
		within the solver tolerance: 1 % of the largest magnitude of the file (integrator steps
		differ after a continuation). This holds for the means too, also for the first mean after
		a checkpoint written between two output times (a stop by a signal): it covers its whole
		output interval.
	*/
	void expectResultsLike(const std::map<std::string, std::vector<std::vector<double> > > & reference) {
		ASSERT_FALSE(reference.empty());
		for (const auto & ref : reference) {
			SCOPED_TRACE(ref.first);
			const fs::path file = results() / ref.first;
			const std::string bytes = fileBytes(file);
			ASSERT_FALSE(bytes.empty());
			EXPECT_EQ(bytes.back(), '\n') << "no torn last row";
			const std::vector<std::vector<double> > rows = rowsOf(file);
			ASSERT_EQ(rows.size(), ref.second.size());
			double scale = 0;
			for (const std::vector<double> & r : ref.second)
				for (std::size_t j = 1; j < r.size(); ++j)
					scale = std::max(scale, std::fabs(r[j]));
			for (std::size_t i = 0; i < rows.size(); ++i) {
				ASSERT_EQ(rows[i].size(), ref.second[i].size()) << "row " << i;
				EXPECT_EQ(rows[i][0], ref.second[i][0]) << "row " << i;
				for (std::size_t j = 1; j < rows[i].size(); ++j)
					EXPECT_NEAR(rows[i][j], ref.second[i][j], 0.01 * scale + 1e-12) << "row " << i << ", column " << j;
			}
		}
	}

	VallornTest::TempDir	m_work;
	/*! The example (folder, project and output folder name) and its project file. */
	std::string				m_example = "ExteriorWall";
	std::string				m_project = PROJECT;
	fs::path				m_dir;
	std::string				m_output;
	std::string				m_lastOutput;
	unsigned int			m_runs = 0;
	bool					m_endedEarly = false;
	/*! Largest file the solver may write (bytes), 0 for no limit. */
	rlim_t					m_fileSizeLimit = 0;
};

} // namespace


TEST_F(ContinuationTest, KilledAtSeveralPointsAndContinued) {
	const auto reference = uninterruptedResults();
	ASSERT_EQ(reference.at(WATCHED_FILE).size(), ROWS_OF_THE_RUN);
	// SIGKILL leaves no chance to tidy up: whatever is on disk must be enough to go on
	bool restart = false;
	for (std::size_t rows : { 40u, 110u, 180u }) {
		SCOPED_TRACE(rows);
		const pid_t pid = start(restart);
		if (waitForRows(pid, rows)) {
			::kill(pid, SIGKILL);
			EXPECT_EQ(wait(pid), 128 + SIGKILL);
		}
		else
			ASSERT_EQ(wait(pid), 0) << "ended before it could be killed: " << m_output;
		const double t = lastBlockTime(restartFile());
		ASSERT_TRUE(std::isfinite(t)) << "no complete checkpoint on disk after the kill";
		restart = true;
	}
	ASSERT_EQ(run(true), 0) << m_output;
	expectResultsLike(reference);
	EXPECT_DOUBLE_EQ(lastBlockTime(restartFile()), 10 * 86400.0);
}


TEST_F(ContinuationTest, StopBySignalEndsAfterTheStepAndContinues) {
	const auto reference = uninterruptedResults();
	std::vector<double> stopTimes;
	struct Case { int signal; std::size_t rows; };
	for (const Case & c : { Case{ SIGTERM, 60 }, Case{ SIGINT, 150 } }) {
		SCOPED_TRACE(c.signal);
		const pid_t pid = start(c.signal != SIGTERM);
		ASSERT_TRUE(waitForRows(pid, c.rows)) << "ended before the signal";
		::kill(pid, c.signal);
		EXPECT_EQ(wait(pid), 128 + c.signal) << m_output;
		EXPECT_NE(m_output.find("Stopped by signal " + std::to_string(c.signal) + "; continue the run with --restart."),
				  std::string::npos) << m_output;
		// complete rows up to the checkpoint, and the checkpoint at the stop
		const double t = lastBlockTime(restartFile());
		ASSERT_TRUE(std::isfinite(t));
		EXPECT_LT(t, 10 * 86400.0);
		const std::vector<std::vector<double> > rows = rowsOf(results() / WATCHED_FILE);
		ASSERT_FALSE(rows.empty());
		EXPECT_EQ(fileBytes(results() / WATCHED_FILE).back(), '\n');
		EXPECT_LE(rows.back()[0] * 3600, t + 1e-6);
		EXPECT_GT(rows.back()[0] * 3600, t - 3600);
		stopTimes.push_back(t);
	}
	// the stops fell between two output times, where the first mean after them was short before
	EXPECT_TRUE(std::any_of(stopTimes.begin(), stopTimes.end(), [](double t) { return std::fmod(t, 3600) > 1; }));
	ASSERT_EQ(run(true), 0) << m_output;
	expectResultsLike(reference);
}


TEST_F(ContinuationTest, LongerRunContinuesWithoutGapAndFinishedRunStaysAsItIs) {
	ASSERT_EQ(run(false), 0) << m_output;
	// a finished run: nothing to continue, no file changes
	const auto before = snapshot(root() / "results");
	const std::string restartBefore = fileBytes(restartFile());
	EXPECT_EQ(run(true), 0) << m_output;
	EXPECT_NE(m_output.find("there is nothing to continue"), std::string::npos) << m_output;
	EXPECT_EQ(snapshot(root() / "results"), before);
	EXPECT_EQ(fileBytes(restartFile()), restartBefore);

	// the same run made longer continues from its end: the row of the restart time stays once
	setDuration("12");
	const auto reference = uninterruptedResults();
	ASSERT_EQ(run(true), 0) << m_output;
	expectResultsLike(reference);
}


TEST_F(ContinuationTest, TornResultFilesAfterAnOlderCheckpoint) {
	const auto reference = uninterruptedResults();
	// a checkpoint from the middle of the run, then the run went on and the disk ran full:
	// every result file ends in a torn row long after the checkpoint
	const pid_t pid = start(false);
	ASSERT_TRUE(waitForRows(pid, 100));
	::kill(pid, SIGTERM);
	ASSERT_EQ(wait(pid), 128 + SIGTERM) << m_output;
	const std::string checkpoint = fileBytes(restartFile());
	ASSERT_EQ(run(true), 0) << m_output;
	std::ofstream(restartFile(), std::ios::binary) << checkpoint;
	for (const fs::directory_entry & e : fs::directory_iterator(results())) {
		if (e.path().extension() != ".v6o")
			continue;
		// the yearly files of the assessments hold the row of the start only, written before
		// the checkpoint: no torn row after it
		if (rowsOf(e.path()).size() < 3)
			continue;
		const std::string bytes = fileBytes(e.path());
		const std::size_t cut = bytes.rfind('\n', bytes.size() * 9 / 10);
		std::ofstream(e.path(), std::ios::binary) << bytes.substr(0, cut + 4);
	}
	ASSERT_EQ(run(true), 0) << m_output;
	expectResultsLike(reference);
}


TEST_F(ContinuationTest, DamagedRestartFilesAreRefusedWithoutAChange) {
	ASSERT_EQ(run(false), 0) << m_output;
	const std::string good = fileBytes(restartFile());
	const std::size_t header = restartHeaderSize(good);
	ASSERT_GT(header, 0u);
	std::uint32_t m;
	std::memcpy(&m, good.data() + header + 8, 4);
	const std::size_t blockSize = restartBlockSize(m);
	ASSERT_EQ(good.size(), header + blockSize);
	// a block with other content and its checksum made to fit: only the value checks find it
	auto withBlock = [&](double t, std::size_t word, double value) {
		std::string b = good;
		std::memcpy(&b[header], &t, 8);
		std::memcpy(&b[header + 12 + 8 * word], &value, 8);
		const std::uint64_t checksum = fnv1a(b.data() + header, blockSize - 8);
		std::memcpy(&b[header + blockSize - 8], &checksum, 8);
		return b;
	};
	std::string otherProject = good.substr(0, header);
	const std::uint32_t otherCount = m + 3;
	std::string block;
	const double half = 5 * 86400.0;
	block.append(reinterpret_cast<const char *>(&half), 8);
	block.append(reinterpret_cast<const char *>(&otherCount), 4);
	block.append(std::string(8 * std::size_t(otherCount), '\0'));
	const std::uint64_t checksum = fnv1a(block.data(), block.size());
	block.append(reinterpret_cast<const char *>(&checksum), 8);
	otherProject += block;
	std::string flipped = good;
	flipped[header + 12 + 8 * 7] ^= 0x10;
	// the layout of the solver versions before the header: blocks of time, count and words
	const std::string earlier = good.substr(header, blockSize - 8);

	struct Case { const char * name; std::string content; const char * reason; };
	const Case cases[] = {
		{ "empty", std::string(), "it is not a restart file" },
		{ "header only", good.substr(0, header), "the file holds no complete block (0 bytes)" },
		{ "truncated block", good.substr(0, header + blockSize / 2), "the file holds no complete block" },
		{ "another project", otherProject, "the file belongs to another project" },
		{ "NaN time", withBlock(std::nan(""), 0, 293.15), "which is not a finite number" },
		{ "state of 1e300", withBlock(half, 0, 1e300), "beyond any state of the model" },
		{ "flipped bit", flipped, "is damaged: its checksum does not match" },
		{ "earlier layout", earlier, "was written by an earlier version of the solver" },
	};
	// with a longer duration the run could go on: only the checks can stop it
	setDuration("20");
	const auto before = snapshot(root() / "results");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::ofstream(restartFile(), std::ios::binary) << c.content;
		EXPECT_EQ(run(true), 1) << m_output;
		// the output root lies beside the project, named after it
		EXPECT_NE(m_output.find("Restart file 'ExteriorWall/var/restart.bin' cannot be used: "), std::string::npos)
			<< m_output;
		EXPECT_NE(m_output.find(c.reason), std::string::npos) << m_output;
		EXPECT_EQ(snapshot(root() / "results"), before);
		EXPECT_EQ(fileBytes(restartFile()), c.content);
	}
}


TEST_F(ContinuationTest, SecondSolverOnTheSameProjectIsRefusedAndTheFirstRunsOn) {
	// long enough for the first run to outlast the four refused ones also on a fast build and a
	// busy machine (ten days take a fraction of a second)
	setDuration("120");
	const auto reference = uninterruptedResults();
	const pid_t first = start(false);
	ASSERT_TRUE(waitForRows(first, 30)) << "ended before the second solver could start";
	const std::string firstOutput = m_lastOutput;
	// a continuation and a fresh run of the same project while the first one writes, also
	// after a clean-up deleted the lock file (the folder itself stays locked; who holds it
	// is then unknown)
	struct Case { const char * name; bool restart; bool deleteLockFile; std::string message; };
	const std::string inUse = "The output folder '" + root().string() + "' is in use by another solver";
	const Case cases[] = {
		{ "continuation", true, false, inUse + " (process " + std::to_string(first) + ")." },
		{ "fresh run", false, false, inUse + " (process " + std::to_string(first) + ")." },
		{ "continuation after the lock file was deleted", true, true, inUse + ".\nOnly one run at a time" },
		{ "fresh run after the lock file was deleted", false, true, inUse + ".\nOnly one run at a time" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		if (c.deleteLockFile)
			fs::remove(root() / "solver.lock");
		int firstStatus = 0;
		ASSERT_EQ(::waitpid(first, &firstStatus, WNOHANG), 0) << "the first run ended before this case";
		const pid_t second = start(c.restart);
		EXPECT_EQ(wait(second), 1) << m_output;
		EXPECT_NE(m_output.find(c.message), std::string::npos) << m_output;
		EXPECT_EQ(m_output.find("Reading project file"), std::string::npos) << "stopped before the set-up: " << m_output;
		EXPECT_FALSE(c.deleteLockFile && fs::exists(root() / "solver.lock")) << "the refused solver made a lock file";
	}
	m_lastOutput = firstOutput;
	ASSERT_EQ(wait(first), 0) << m_output;
	expectResultsLike(reference);
	for (const fs::directory_entry & e : fs::directory_iterator(results()))
		EXPECT_EQ(fileBytes(e.path()).find('\0'), std::string::npos) << e.path();
	// a screen log of the first run only
	const std::string log = fileBytes(root() / "log" / "screenlog.txt");
	EXPECT_EQ(log.find("is in use by another solver"), std::string::npos);
}


TEST_F(ContinuationTest, RestartAfterAChangeOfTheInputsIsRefusedUnlessOnPurpose) {
	struct Case {
		const char * name;
		fs::path file;		// relative to the example's folder
		const char * from;
		const char * to;
		const char * change;	// what the refusal names; empty: no change of the state's inputs
	};
	const fs::path materials = fs::path("..") / "materials";
	const Case cases[] = {
		{ "heat exchange coefficient", PROJECT, "unit=\"W/m2K\">12<", "unit=\"W/m2K\">13<",
		  "the project section 'Conditions' has changed" },
		{ "conductivity of the brick", materials / "ClayBrick_101.m6", "= 0.6 W/mK", "= 0.7 W/mK",
		  "the material file 'ClayBrick_101.m6' has changed" },
		{ "rain data", fs::path("climate") / "Vallornheim_Rain.ccd", "0 05:30:00 0.0", "0 05:30:00 0.5",
		  "the data file 'Vallornheim_Rain.ccd' of climate condition 'Vallornheim rain' has changed" },
		{ "a comment of the project", PROJECT, "<!-- brick 365 mm", "<!-- brick of 365 mm", "" },
		{ "the description of the project", PROJECT, "<Location>Vallornheim</Location>", "<Location>Vallornheim Nord</Location>", "" },
	};
	ASSERT_EQ(run(false), 0) << m_output;
	const std::string finished = fileBytes(restartFile());
	setDuration("12");
	const auto before = snapshot(root());
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const fs::path file = m_dir / c.file;
		const std::string original = fileBytes(file);
		replaceIn(file, c.from, c.to);
		if (std::string(c.change).empty()) {
			// not part of the state: the run continues to the later end as without the change
			ASSERT_EQ(run(true), 0) << m_output;
			EXPECT_EQ(rowsOf(results() / WATCHED_FILE).size(), ROWS_OF_THE_RUN + 48);
		}
		else {
			EXPECT_EQ(run(true), 1) << m_output;
			EXPECT_NE(m_output.find("Restart file 'ExteriorWall/var/restart.bin' was written for other inputs: " +
									std::string(c.change) + ". The run cannot be continued; existing output files are left "
									"unchanged. Start the run anew, or continue anyway with --restart-ignore-changes"),
					  std::string::npos) << m_output;
			// the screen log tells what happened, the lock file names the last solver; nothing else changes
			auto after = snapshot(root());
			auto expected = before;
			for (const char * f : { "log/screenlog.txt", "solver.lock" }) {
				after.erase(f);
				expected.erase(f);
			}
			EXPECT_TRUE(after == expected);

			// on purpose: the run continues and says what it continues over
			ASSERT_EQ(run(true, "--restart-ignore-changes"), 0) << m_output;
			EXPECT_NE(m_output.find("was written for other inputs: " + std::string(c.change) +
									". Continuing anyway, as requested with --restart-ignore-changes."), std::string::npos)
				<< m_output;
			EXPECT_EQ(rowsOf(results() / WATCHED_FILE).size(), ROWS_OF_THE_RUN + 48);
		}
		// back to the finished ten-day run for the next case
		std::ofstream(file, std::ios::binary) << original;
		for (const auto & f : before)
			std::ofstream(root() / f.first, std::ios::binary) << f.second;
		std::ofstream(restartFile(), std::ios::binary) << finished;
	}
}


TEST_F(ContinuationTest, ResultFilesWithoutTheirRowsUpToTheRestartTimeAreRefused) {
	ASSERT_EQ(run(false), 0) << m_output;
	setDuration("20");
	const auto complete = snapshot(root());
	const std::string restart = fileBytes(restartFile());
	std::vector<fs::path> files;
	for (const fs::directory_entry & e : fs::directory_iterator(results()))
		if (e.path().extension() == ".v6o")
			files.push_back(e.path());
	ASSERT_FALSE(files.empty());
	const fs::path watched = results() / WATCHED_FILE;

	// the first data lines of every file removed (the yearly files of the assessments hold one)
	auto dropFirstRows = [&](std::size_t count) {
		for (const fs::path & f : files) {
			std::string b = fileBytes(f);
			const std::size_t rows = b.find("\n\n") + 2;
			std::size_t end = rows;
			for (std::size_t i = 0; i < count && end < b.size(); ++i)
				end = b.find('\n', end) + 1;
			b.erase(rows, end - rows);
			std::ofstream(f, std::ios::binary) << b;
		}
	};
	// the data line of hour 121 (the files count in hours) removed or written twice
	auto editRowAt121h = [](const fs::path & f, bool twice) {
		std::string b = fileBytes(f);
		const std::size_t pos = b.find("\n121 ", b.find("\n\n"));
		if (pos == std::string::npos)
			return;
		const std::size_t end = b.find('\n', pos + 1);
		if (twice)
			b.insert(end, b.substr(pos, end - pos));
		else
			b.erase(pos, end - pos);
		std::ofstream(f, std::ios::binary) << b;
	};

	struct Case {
		const char * name;
		std::function<void()> damage;
		const char * message;
	};
	const std::vector<Case> cases = {
		{ "every file cut to half its bytes", [&] {
			for (const fs::path & f : files) {
				const std::string b = fileBytes(f);
				std::ofstream(f, std::ios::binary) << b.substr(0, b.size() / 2);
			}
		  }, "Result file 'ExteriorWall/results/" },
		{ "one file without its last day", [&] {
			const std::string b = fileBytes(watched);
			std::size_t cut = b.size();
			for (int i = 0; i < 25; ++i)
				cut = b.rfind('\n', cut - 1);
			std::ofstream(watched, std::ios::binary) << b.substr(0, cut + 1);
		  }, "Heat flux inside.v6o' ends early: its last row before the restart time is at 9.000 d, but its output "
		     "schedule has a row at 10.000 d (the restart file continues from 10.000 d)" },
		{ "the row at 121 h deleted from every file", [&] {
			for (const fs::path & f : files)
				editRowAt121h(f, false);
		  }, "' misses rows: row 122 is at 5.083 d, 2.000 h after the row before it, while the rows around it are "
		     "1.000 h apart, so the results would have a gap" },
		{ "the row at 121 h twice in one file", [&] { editRowAt121h(watched, true); },
		  "Heat flux inside.v6o' has its rows out of order: row 123 is at 5.042 d, which does not follow the time of "
		  "the row before it (5.042 d)" },
		{ "one file deleted", [&] { fs::remove(watched); }, "Heat flux inside.v6o' does not exist or its header cannot be read" },
		{ "one file emptied", [&] { std::ofstream(watched, std::ios::binary); },
		  "Heat flux inside.v6o' does not exist or its header cannot be read" },
		{ "one header broken", [&] {
			std::string b = fileBytes(watched);
			b.replace(0, b.find('\n'), "garbage");
			std::ofstream(watched, std::ios::binary) << b;
		  }, "Heat flux inside.v6o' does not exist or its header cannot be read" },
		{ "header only", [&] {
			const std::string b = fileBytes(watched);
			std::ofstream(watched, std::ios::binary) << b.substr(0, b.find("\n\n") + 2);
		  }, "Heat flux inside.v6o' ends early: its last row before the restart time is at no row" },
		{ "the row at 0 h deleted from every file", [&] { dropFirstRows(1); },
		  "Result file 'ExteriorWall/results/Temperature profile.v6o' does not begin where its output schedule does: "
		  "its first row is at 1.000 h, but the schedule has its first row at 0 s (the start of the run, or the first "
		  "output time after it), so the results would have a gap." },
		{ "the rows at 0 h and 1 h deleted from every file", [&] { dropFirstRows(2); },
		  "Result file 'ExteriorWall/results/Temperature profile.v6o' does not begin where its output schedule does: "
		  "its first row is at 2.000 h, but the schedule has its first row at 0 s" },
		{ "the row at 0 h deleted from one file", [&] {
			std::string b = fileBytes(watched);
			const std::size_t rows = b.find("\n\n") + 2;
			b.erase(rows, b.find('\n', rows) + 1 - rows);
			std::ofstream(watched, std::ios::binary) << b;
		  }, "Heat flux inside.v6o' does not begin where its output schedule does: its first row is at 1.000 h" },
		{ "the only row of the yearly files deleted", [&] {
			for (const fs::path & f : files)
				if (rowsOf(f).size() == 1) {
					const std::string b = fileBytes(f);
					std::ofstream(f, std::ios::binary) << b.substr(0, b.find("\n\n") + 2);
				}
		  }, "ends early: its last row before the restart time is at no row, but its output schedule has a row at 0 s" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		c.damage();
		ageFiles(root());
		const auto damaged = folderState(root());
		EXPECT_EQ(run(true), 1) << m_output;
		EXPECT_NE(m_output.find(c.message), std::string::npos) << m_output;
		EXPECT_NE(m_output.find("The run cannot be continued; no file was changed. Start the run anew."), std::string::npos)
			<< m_output;
		// nothing changed, nothing rewritten, but the screen log and the lock file's process id
		EXPECT_TRUE(folderState(root()) == damaged) << "files changed by a refused continuation";
		EXPECT_EQ(fileBytes(restartFile()), restart);
		// back to the complete ten-day run
		for (const fs::path & f : files)
			fs::remove(f);
		for (const auto & f : complete)
			std::ofstream(root() / f.first, std::ios::binary) << f.second;
	}
	// the complete files continue
	ASSERT_EQ(run(true), 0) << m_output;
	EXPECT_EQ(rowsOf(watched).size(), 2 * ROWS_OF_THE_RUN - 1);
}


TEST_F(ContinuationTest, ChangedOutputGridContinuesAcrossTheChange) {
	// the outputs may change between a run and its continuation: rows of a coarser grid
	// after those of the first one are no gap, also for a later continuation
	ASSERT_EQ(run(false), 0) << m_output;
	replaceIn(m_dir / m_project, "<KOR:Parameter name=\"StepSize\" unit=\"h\">1<", "<KOR:Parameter name=\"StepSize\" unit=\"h\">2<");
	setDuration("12");
	ASSERT_EQ(run(true), 0) << m_output;
	setDuration("14");
	ASSERT_EQ(run(true), 0) << m_output;
	const std::vector<std::vector<double> > rows = rowsOf(results() / WATCHED_FILE);
	ASSERT_EQ(rows.size(), ROWS_OF_THE_RUN + 48);
	for (std::size_t i = 1; i < rows.size(); ++i)
		EXPECT_EQ(rows[i][0] - rows[i - 1][0], i < ROWS_OF_THE_RUN ? 1.0 : 2.0) << "row " << i;
}


TEST_F(ContinuationTest, OutputGridStartedLaterContinuesFilesThatBeginAtTheStart) {
	// a file begins at the start of the run, or at its grid's first output time: a grid that now
	// starts half an hour later leaves the files of the first run (rows from 0 h) continuable
	ASSERT_EQ(run(false), 0) << m_output;
	replaceIn(m_dir / m_project, "<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n",
			  "<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
			  "\t\t\t\t\t<KOR:Parameter name=\"Start\" unit=\"h\">0.5</KOR:Parameter>\n");
	setDuration("12");
	ASSERT_EQ(run(true), 0) << m_output;
	const std::vector<std::vector<double> > rows = rowsOf(results() / WATCHED_FILE);
	ASSERT_EQ(rows.size(), ROWS_OF_THE_RUN + 48);
	EXPECT_EQ(rows.front()[0], 0.0);
	EXPECT_EQ(rows[ROWS_OF_THE_RUN - 1][0], 240.0);
	EXPECT_EQ(rows[ROWS_OF_THE_RUN][0], 240.5);
	EXPECT_EQ(rows.back()[0], 287.5);
}


TEST_F(ContinuationTest, ControlledHeatingContinuesAsTheUninterruptedRun) {
	// the wall under constant climates with a controlled heater in the brick (the 10 mm element
	// 43, 165 mm to 175 mm from the outside) and its sensor at the outer surface (element 3,
	// 0.5 mm to 0.8 mm deep): the heating goes on when the surface falls below 2 C (after about 12 h)
	// and off above 3 C (about 3 h later)
	useExample("Wall1D");
	const fs::path project = m_dir / m_project;
	replaceIn(project, "</Interval>\n\t\t</SimulationParameter>",
			  "</Interval>\n\t\t\t<SourceModules>\n\t\t\t\t<Module overrides=\"SourceEnergy\">SourceControlledHeating</Module>\n"
			  "\t\t\t</SourceModules>\n\t\t</SimulationParameter>\n"
			  // the controller switches after steps: short steps make the switch times of both runs alike
			  "\t\t<SolverParameter>\n\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"s\">20</KOR:Parameter>\n"
			  "\t\t</SolverParameter>");
	replaceIn(project, "\t\t</ClimateConditions>",
			  "\t\t\t<ClimateCondition name=\"Heating\" type=\"EnergySource\" kind=\"Constant\">\n"
			  "\t\t\t\t<KOR:Parameter name=\"ConstantValue\" unit=\"W/m3\">0</KOR:Parameter>\n"
			  "\t\t\t</ClimateCondition>\n\t\t</ClimateConditions>");
	replaceIn(project, "\t\t</InitialConditions>\n\t</Conditions>",
			  "\t\t</InitialConditions>\n\t\t<FieldConditions>\n\t\t\t<FieldCondition name=\"Heater\" type=\"EnergySource\">\n"
			  "\t\t\t\t<CCReference type=\"EnergySource\">Heating</CCReference>\n\t\t\t</FieldCondition>\n"
			  "\t\t</FieldConditions>\n\t</Conditions>");
	replaceIn(project, "\t\t</OutputFiles>",
			  "\t\t\t<OutputFile name=\"T_SensorSurfaceOutside\">\n\t\t\t\t<Quantity unit=\"C\">Temperature</Quantity>\n"
			  "\t\t\t\t<TimeType>None</TimeType>\n\t\t\t\t<SpaceType>Single</SpaceType>\n\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
			  "\t\t\t</OutputFile>\n\t\t\t<OutputFile name=\"Heating power\">\n\t\t\t\t<Quantity unit=\"W/m3\">ThermalLoad</Quantity>\n"
			  "\t\t\t\t<TimeType>Mean</TimeType>\n\t\t\t\t<SpaceType>Mean</SpaceType>\n\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
			  "\t\t\t</OutputFile>\n\t\t</OutputFiles>");
	replaceIn(project, "\t</Assignments>",
			  "\t\t<Assignment type=\"FieldCondition\" location=\"Element\">\n\t\t\t<Reference>Heater</Reference>\n"
			  "\t\t\t<Range>43 0 43 0</Range>\n\t\t</Assignment>\n"
			  "\t\t<Assignment type=\"Output\" location=\"Element\">\n\t\t\t<Reference>T_SensorSurfaceOutside</Reference>\n"
			  "\t\t\t<Range>3 0 3 0</Range>\n\t\t</Assignment>\n"
			  "\t\t<Assignment type=\"Output\" location=\"Element\">\n\t\t\t<Reference>Heating power</Reference>\n"
			  "\t\t\t<Range>43 0 43 0</Range>\n\t\t</Assignment>\n\t</Assignments>");
	setDuration("3");
	const auto reference = uninterruptedResults();
	// the run switches on and off and on again
	const std::vector<std::vector<double> > & power = reference.at("Heating power.v6o");
	ASSERT_EQ(power.size(), 73u);
	std::size_t switches = 0;
	for (std::size_t i = 1; i < power.size(); ++i)
		switches += (power[i][1] > 0) != (power[i - 1][1] > 0);
	EXPECT_GE(switches, 3u);

	// stopped at 14 h with the heating on, continued over its switching off to the end
	setDuration("14", "h");
	ASSERT_EQ(run(false), 0) << m_output;
	ASSERT_EQ(rowsOf(results() / "Heating power.v6o").back()[1], 240000) << "the heating runs at the stop";
	setDuration("3");
	ASSERT_EQ(run(true), 0) << m_output;
	expectResultsLike(reference);
}


TEST_F(ContinuationTest, RestartFileOfAnotherProjectIsRefusedWithWhatDiffers) {
	useExample("Wall1D");
	setDuration("1");
	ASSERT_EQ(run(false), 0) << m_output;
	const std::string foreign = fileBytes(restartFile());
	useExample("ExteriorWall");
	ASSERT_EQ(run(false), 0) << m_output;
	setDuration("20");
	std::ofstream(restartFile(), std::ios::binary) << foreign;
	const auto before = snapshot(results());
	EXPECT_EQ(run(true), 1) << m_output;
	for (const char * change : { "Restart file 'ExteriorWall/var/restart.bin' was written for other inputs: ",
								 "the project section 'Discretization' has changed",
								 "the climate data file 'Vallornheim.epw' was not used by the run that wrote the file" })
		EXPECT_NE(m_output.find(change), std::string::npos) << change << "\n" << m_output;
	// both walls use the same material files: these are no difference
	const std::size_t refusal = m_output.find("was written for other inputs: ");
	ASSERT_NE(refusal, std::string::npos);
	const std::string line = m_output.substr(refusal, m_output.find('\n', refusal) - refusal);
	EXPECT_EQ(line.find("the material file"), std::string::npos) << line;
	EXPECT_TRUE(snapshot(results()) == before);
	EXPECT_EQ(fileBytes(restartFile()), foreign);
}


TEST_F(ContinuationTest, FileSizeLimitOrAFileInPlaceOfTheOutputFolderEndWithTheReason) {
	// a write beyond the limit fails (the signal the kernel sends is ignored) and is named; a
	// plain file where the output folder belongs is named as such, not as missing privileges
	struct Case {
		const char * name;
		rlim_t limit;
		bool fileAsOutputFolder;
		std::string message;
	};
	const Case cases[] = {
		{ "file-size limit of 200 KiB", 200 * 1024, false,
		  "Error writing file 'ExteriorWall/results/Temperature profile.v6o'." },
		{ "file in place of the output folder", 0, true,
		  "Cannot create directory 'ExteriorWall': 'ExteriorWall' exists and is not a folder." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		fs::remove_all(root());
		if (c.fileAsOutputFolder)
			std::ofstream(root(), std::ios::binary) << "notes";
		const auto inputs = snapshot(m_dir);
		m_fileSizeLimit = c.limit;
		EXPECT_EQ(run(false), 1) << "exit 1, not ended by a signal: " << m_output;
		m_fileSizeLimit = 0;
		EXPECT_NE(m_output.find(c.message), std::string::npos) << m_output;
		EXPECT_NE(m_output.find("Critical error, simulation aborted."), std::string::npos) << m_output;
		if (c.fileAsOutputFolder) {
			EXPECT_EQ(snapshot(m_dir), inputs) << "no file changed, the one in the way included";
		}
		else {
			// the inputs stay; every result file written holds whole rows below the limit
			for (const auto & f : inputs)
				EXPECT_EQ(fileBytes(m_dir / f.first), f.second) << f.first;
			for (const fs::directory_entry & e : fs::directory_iterator(results())) {
				EXPECT_LE(fs::file_size(e.path()), c.limit) << e.path();
				const std::string bytes = fileBytes(e.path());
				EXPECT_EQ(bytes.find('\0'), std::string::npos) << e.path();
			}
		}
		fs::remove_all(root());
	}
}


TEST_F(ContinuationTest, ForgedRestartFilesAreRefusedOrStopWithoutWritingResults) {
	// blocks changed on purpose, their checksums made to fit: what the checksums cannot find
	ASSERT_EQ(run(false), 0) << m_output;
	const std::string good = fileBytes(restartFile());
	const std::size_t header = restartHeaderSize(good);
	ASSERT_GT(header, 0u);
	std::uint32_t m;
	std::memcpy(&m, good.data() + header + 8, 4);
	const std::size_t blockSize = restartBlockSize(m);
	ASSERT_EQ(good.size(), header + blockSize);
	const double end = 10 * 86400.0;
	auto word = [&](const std::string & b, std::size_t i) {
		double v;
		std::memcpy(&v, b.data() + header + 12 + 8 * i, 8);
		return v;
	};
	auto sealed = [&](std::string b) {
		const std::uint64_t checksum = fnv1a(b.data() + header, blockSize - 8);
		std::memcpy(&b[header + blockSize - 8], &checksum, 8);
		return b;
	};
	std::string movedBack = good;
	const double earlier = end - 3600;
	std::memcpy(&movedBack[header], &earlier, 8);
	// each time-averaged output keeps its integral, last value, integral at the last output
	// and the time of that output (the end time here): its integral becomes 1e308
	std::string hugeIntegrals = good;
	unsigned int integrals = 0;
	for (std::size_t i = 3; i < m; ++i)
		if (word(good, i) == end) {
			const double huge = 1e308;
			std::memcpy(&hugeIntegrals[header + 12 + 8 * (i - 3)], &huge, 8);
			++integrals;
		}
	ASSERT_GT(integrals, 0u);

	struct Case { const char * name; std::string content; std::string message; };
	const Case cases[] = {
		{ "block time moved 1 h back", sealed(movedBack),
		  "Restart file 'ExteriorWall/var/restart.bin' cannot be used: its last block has the time 9.958 d, which does "
		  "not fit the last output of 'Rain load normal to the surface' it records (10.000 d): a block is written after "
		  "the outputs of its time and before the next ones are due, so its time was changed." },
		{ "integrals of 1e308", sealed(hugeIntegrals),
		  "Output 'Vapour flux inside' has the value inf at 10.042 d (value 1 of the row), not a finite number. The run "
		  "stops without writing the results of this time into any output file." },
	};
	setDuration("20");
	const auto before = snapshot(results());
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::ofstream(restartFile(), std::ios::binary) << c.content;
		EXPECT_EQ(run(true), 1) << m_output;
		EXPECT_NE(m_output.find(c.message), std::string::npos) << m_output;
		EXPECT_TRUE(snapshot(results()) == before) << "a result file changed";
	}
}


/*! A header field of a result file ("TIME_TYPE", "QUANTITY_KW", "VALUE_UNIT"), empty without it. */
std::string headerField(const fs::path & file, const std::string & key) {
	std::istringstream in(fileBytes(file));
	std::string line;
	while (std::getline(in, line) && !line.empty()) {
		if (line.compare(0, key.size(), key) != 0 || line.find('=') == std::string::npos)
			continue;
		const std::size_t value = line.find_first_not_of(' ', line.find('=') + 1);
		const std::size_t end = line.find_last_not_of(' ');
		return value == std::string::npos ? std::string() : line.substr(value, end + 1 - value);
	}
	return std::string();
}


TEST_F(ContinuationTest, FinishedRunContinuedToALaterEndGivesTheMeansAndIntegralsOfAnUninterruptedRun) {
	// the last step of a run ends after its end time; the block of the end time holds the states
	// of that time, and the time integrals must be those of that time as well, or the first mean
	// and integral after it count the end of the step twice
	struct Case { const char * example; const char * first; const char * then; };
	const Case cases[] = {
		{ "Wall1D", "1", "2" },
		{ "ExteriorWall", "5", "12" },
		{ "ExteriorWall", "10", "20" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.example) + " " + c.first + " d, then " + c.then + " d");
		copyExamples(m_work.m_path / c.example);
		const fs::path saved = m_dir;
		m_dir = m_work.m_path / c.example / c.example;
		m_example = c.example;
		m_project = m_example + ".v6p";
		// the heat flux inside integrated as well, beside its hourly means
		const fs::path project = m_dir / m_project;
		const std::string text = fileBytes(project);
		const std::size_t file = text.find("<OutputFile name=\"Heat flux inside\">");
		ASSERT_NE(file, std::string::npos);
		const std::size_t fileEnd = text.find("</OutputFile>", file) + 13;
		std::string integral = text.substr(file, fileEnd - file);
		for (const auto & edit : { std::make_pair("\"Heat flux inside\"", "\"Heat flux inside in total\""),
								   std::make_pair("unit=\"W/m2\"", "unit=\"kJ/m2\""),
								   std::make_pair("<TimeType>Mean<", "<TimeType>Integral<") }) {
			const std::size_t pos = integral.find(edit.first);
			ASSERT_NE(pos, std::string::npos) << edit.first;
			integral.replace(pos, std::strlen(edit.first), edit.second);
		}
		std::ofstream(project, std::ios::binary) << text.substr(0, fileEnd) << "\n\t\t\t" << integral << text.substr(fileEnd);
		const std::string assigned = fileBytes(project);
		const std::size_t use = assigned.find("<Reference>Heat flux inside</Reference>");
		ASSERT_NE(use, std::string::npos);
		const std::size_t begin = assigned.rfind("<Assignment ", use);
		const std::string assignment = assigned.substr(begin, assigned.find("</Assignment>", use) + 13 - begin);
		std::string copy = assignment;
		copy.replace(copy.find("Heat flux inside"), 16, "Heat flux inside in total");
		replaceIn(project, assignment, assignment + "\n\t\t" + copy);

		setDuration(c.then);
		const auto reference = uninterruptedResults();
		setDuration(c.first);
		ASSERT_EQ(run(false), 0) << m_output;
		setDuration(c.then);
		ASSERT_EQ(run(true), 0) << m_output;
		const double end = std::stod(c.first) * 24;	// hours, the time unit of the files
		std::size_t compared = 0;
		for (const auto & ref : reference) {
			const fs::path f = results() / ref.first;
			const std::string timeType = headerField(f, "TIME_TYPE");
			if (timeType != "MEAN" && timeType != "INTEGRAL")
				continue;
			SCOPED_TRACE(ref.first);
			const std::vector<std::vector<double> > rows = rowsOf(f);
			ASSERT_EQ(rows.size(), ref.second.size());
			const VallornTest::ReferenceTolerance tol =
				VallornTest::referenceTolerance(headerField(f, "QUANTITY_KW"), headerField(f, "VALUE_UNIT"));
			double largest = 0;
			for (const std::vector<double> & r : ref.second)
				for (std::size_t j = 1; j < r.size(); ++j)
					largest = std::max(largest, std::fabs(r[j]));
			// the row of the old end, and the first two after it
			for (std::size_t i = 0; i < rows.size(); ++i) {
				if (!(rows[i][0] >= end && rows[i][0] <= end + 2))
					continue;
				ASSERT_EQ(rows[i].size(), ref.second[i].size());
				EXPECT_EQ(rows[i][0], ref.second[i][0]);
				for (std::size_t j = 1; j < rows[i].size(); ++j) {
					const double expected = ref.second[i][j];
					EXPECT_NEAR(rows[i][j], expected, tol.abs + tol.rel * std::fabs(expected) + tol.range * largest)
						<< "row at " << rows[i][0] << " h, column " << j;
				}
				++compared;
			}
		}
		// the hourly means of the example and the integral
		EXPECT_GE(compared, 3u * 3u);
		m_dir = saved;
	}
}


TEST_F(ContinuationTest, RefusedContinuationWritesNoFileOfTheOutputFolder) {
	// the set-up writes files of its own before the continuation is checked (the indoor climate
	// generated from the outdoor one into var/, the geometry summary into log/): a refused
	// continuation must leave them, as every other file, as they were
	ASSERT_EQ(run(false), 0) << m_output;
	setDuration("20");
	ASSERT_TRUE(fs::exists(root() / "var" / "Inside_IndoorRelativeHumidityWTA.ccd"));
	const auto finished = snapshot(root());
	const fs::path epw = m_dir / "climate" / "Vallornheim.epw";
	const fs::path brick = m_work.m_path / "materials" / "ClayBrick_101.m6";
	struct Case {
		const char * name;
		std::function<void()> change;
		std::function<void()> undo;
		const char * message;
	};
	const std::string epwBytes = fileBytes(epw);
	const std::string brickBytes = fileBytes(brick);
	const std::string restartBytes = fileBytes(restartFile());
	const std::vector<Case> cases = {
		{ "the outdoor temperature of one hour 10 K higher", [&] {
			// the 101st line, dry-bulb temperature (field 7)
			std::string b = epwBytes;
			std::size_t pos = 0;
			for (int i = 0; i < 100; ++i)
				pos = b.find('\n', pos) + 1;
			for (int f = 0; f < 6; ++f)
				pos = b.find(',', pos) + 1;
			const std::size_t end = b.find(',', pos);
			b.replace(pos, end - pos, std::to_string(std::stod(b.substr(pos, end - pos)) + 10));
			std::ofstream(epw, std::ios::binary) << b;
		  }, [&] { std::ofstream(epw, std::ios::binary) << epwBytes; },
		  "Restart file 'ExteriorWall/var/restart.bin' was written for other inputs: the climate data file "
		  "'Vallornheim.epw' has changed." },
		{ "the conductivity of the brick changed", [&] { replaceIn(brick, "= 0.6 W/mK", "= 0.7 W/mK"); },
		  [&] { std::ofstream(brick, std::ios::binary) << brickBytes; },
		  "the material file 'ClayBrick_101.m6' has changed" },
		{ "a damaged restart block", [&] {
			std::string b = restartBytes;
			b[b.size() - 20] ^= 0x10;
			std::ofstream(restartFile(), std::ios::binary) << b;
		  }, [] {}, "is damaged: its checksum does not match" },
		{ "the first row deleted from a result file", [&] {
			const fs::path f = results() / WATCHED_FILE;
			std::string b = fileBytes(f);
			const std::size_t rows = b.find("\n\n") + 2;
			b.erase(rows, b.find('\n', rows) + 1 - rows);
			std::ofstream(f, std::ios::binary) << b;
		  }, [] {}, "does not begin where its output schedule does" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		c.change();
		ageFiles(root());
		const auto before = folderState(root());
		EXPECT_EQ(run(true), 1) << m_output;
		EXPECT_NE(m_output.find(c.message), std::string::npos) << m_output;
		EXPECT_TRUE(folderState(root()) == before) << "a file of the output folder was written";
		// back to the finished ten-day run
		c.undo();
		for (const auto & f : finished)
			std::ofstream(root() / f.first, std::ios::binary) << f.second;
	}
	// accepted, the continuation writes them anew
	ageFiles(root());
	ASSERT_EQ(run(true), 0) << m_output;
	const auto after = folderState(root());
	for (const char * f : { "var/Inside_IndoorRelativeHumidityWTA.ccd", "var/Inside_IndoorTemperatureWTA.ccd",
							"log/GeometryInfo.txt" }) {
		ASSERT_EQ(after.count(f), 1u) << f;
		EXPECT_FALSE(after.at(f).second) << f << " not written by the accepted continuation";
		EXPECT_EQ(after.at(f).first, finished.at(f)) << f;
	}
	EXPECT_EQ(rowsOf(results() / WATCHED_FILE).size(), 2 * ROWS_OF_THE_RUN - 1);
}
