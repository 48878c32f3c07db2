/*	Tests of the console solver as a user meets it: the built program is run with
	command lines and its output, exit code and the directories it creates are
	checked. One test runs the program on a pseudo terminal to check when it waits
	for a key press before it ends.
*/
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornProgressGuard.h>
#include <VallornProgramSupport.h>
#include <VallornTestData.h>
#include <VallornTestSupport.h>

#include "SolverChild.h"

#include <VALLORN_ThreadCount.h>

namespace fs = std::filesystem;

using VallornTest::PRESS_KEY_PROMPT;
using VallornTest::TerminalRun;
using VallornTest::shellQuote;

namespace {

const char * const SOLVER = VALLORN_SOLVER_EXE;

/*! Output and exit code of one program run. */
struct RunResult {
	int			exitCode = -1;
	std::string	output;		///< standard output and standard error together
};

/*! Runs the solver with the arguments in the working directory, standard input from /dev/null
	(no terminal), with extra environment words for env ("NAME=value"; "-u", "NAME" removes one). A guard ends a program that
	writes nothing into the working directory for a long time (exit code 124); a slow run on a busy machine goes on.
*/
RunResult runSolver(const std::vector<std::string> & args, const fs::path & workDir,
					const std::vector<std::string> & env = {})
{
	VallornTest::TempDir outDir("vallorn_solver_out");
	const fs::path outFile = outDir.m_path / "output.txt";
	std::string cmd = "cd " + shellQuote(workDir.string()) + " && env";
	for (const std::string & e : env)
		cmd += " " + shellQuote(e);
	cmd += " " + shellQuote(SOLVER);
	for (const std::string & a : args)
		cmd += " " + shellQuote(a);
	cmd += " < /dev/null > " + shellQuote(outFile.string()) + " 2>&1";
	RunResult r;
	const int status = VallornTest::runGuarded(cmd, workDir);
	r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	r.output = VallornTest::TempDir::readFile(outFile);
	return r;
}

/*! True when the text contains the part. */
bool contains(const std::string & text, const std::string & part) {
	return text.find(part) != std::string::npos;
}

/*! Number of entries in a directory. */
std::size_t entryCount(const fs::path & dir) {
	std::size_t n = 0;
	for (auto it = fs::directory_iterator(dir); it != fs::directory_iterator(); ++it)
		++n;
	return n;
}

/*! True when the root holds the three run subdirectories. */
bool hasRunLayout(const fs::path & root) {
	return fs::is_directory(root / "log") && fs::is_directory(root / "var") && fs::is_directory(root / "results");
}

} // namespace


TEST(VallornSolverTest, HelpAndManPageWithoutProject) {
	VallornTest::TempDir work;
	RunResult help = runSolver({ "--help" }, work.m_path);
	EXPECT_EQ(help.exitCode, 0);
	EXPECT_EQ(help.output.find("Syntax: VallornSolver [options] <project file>\n"), 0u) << help.output;
	EXPECT_TRUE(contains(help.output, "--close-on-exit"));
	EXPECT_FALSE(contains(help.output, "restart-from"));

	RunResult man = runSolver({ "--man-page" }, work.m_path);
	EXPECT_EQ(man.exitCode, 0);
	EXPECT_TRUE(contains(man.output, ".TH \"VALLORNSOLVER\" 1")) << man.output;
	EXPECT_TRUE(contains(man.output, "Command line solver for VALLORN 6"));
	EXPECT_EQ(entryCount(work.m_path), 0u);
}


TEST(VallornSolverTest, VersionWithoutProject) {
	VallornTest::TempDir work;
	for (const char * flag : { "--version", "-v" }) {
		SCOPED_TRACE(flag);
		RunResult r = runSolver({ flag }, work.m_path);
		EXPECT_EQ(r.exitCode, 0) << r.output;
		EXPECT_EQ(r.output.find("VALLORN 6 Solver - Parallel Version\n"), 0u) << r.output;
		EXPECT_TRUE(contains(r.output, "Vallorn model and file format library version    6.1.8\n"));
		EXPECT_TRUE(contains(r.output, "Salt library version                             1.0.0\n"));
		EXPECT_FALSE(contains(r.output, "Missing or invalid project file argument."));
	}
	EXPECT_EQ(entryCount(work.m_path), 0u);
}


TEST(VallornSolverTest, CommandLineErrors) {
	VallornTest::TempDir work;
	const std::string project = work.writeFile("c.v6p", "<VallornProject/>");
	struct Case {
		std::vector<std::string>	args;
		std::string					message;
		bool						parseError;	///< reported as critical error
	};
	const Case cases[] = {
		{ {}, "Missing or invalid project file argument.", false },
		{ { "-x" }, "Missing or invalid project file argument.", false },
		{ { "--verbosity-level=5", project }, "Invalid argument for option '--verbosity-level', number must be in the range 0..4.", false },
		{ { "--verbosity-level=-1", project }, "Invalid argument for option '--verbosity-level', number must be in the range 0..4.", false },
		{ { "--verbosity-level=high", project }, "Invalid argument for option '--verbosity-level'.", false },
		{ { "--num-threads=abc", project }, "Invalid value to '--num-threads' option.", true },
		{ { "--help", "--num-threads=-2" }, "Invalid value to '--num-threads' option.", true },
		{ { "--les-solver=GMRES)30(", project }, "Invalid format of --les-solver option, argument was 'GMRES)30('.", true }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		RunResult r = runSolver(c.args, work.m_path);
		EXPECT_EQ(r.exitCode, 1) << r.output;
		EXPECT_TRUE(contains(r.output, c.message)) << r.output;
		if (c.parseError) {
			EXPECT_TRUE(contains(r.output, "Critical error, simulation aborted.")) << r.output;
			EXPECT_FALSE(contains(r.output, "Syntax:"));
		}
		else {
			EXPECT_TRUE(contains(r.output, "Use 'VallornSolver --help' for help.")) << r.output;
		}
		// no run directory is created for a rejected command line
		EXPECT_FALSE(fs::exists(work.m_path / "c"));
	}
}


TEST(VallornSolverTest, MissingProjectFile) {
	VallornTest::TempDir work;
	RunResult r = runSolver({ "-x", "nothing.v6p" }, work.m_path);
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_TRUE(contains(r.output, "Project file 'nothing.v6p' does not exist (or access denied).")) << r.output;
	EXPECT_TRUE(contains(r.output, "Initialization of Vallorn Model for project 'nothing.v6p' failed.")) << r.output;
	EXPECT_TRUE(contains(r.output, "Critical error, simulation aborted.")) << r.output;
	EXPECT_EQ(entryCount(work.m_path), 0u);
}


TEST(VallornSolverTest, DirectoryLayout) {
	VallornTest::TempDir work;
	fs::create_directories(work.m_path / "a/b");
	const std::string project = work.writeFile("a/b/c.v6p", "<VallornProject/>");
	const fs::path absoluteRoot = work.m_path / "elsewhere/run1";
	struct Case {
		std::vector<std::string>	args;
		fs::path					root;
	};
	const Case cases[] = {
		{ { project }, work.m_path / "a/b/c" },							// no output-dir: project path without extension
		{ { "a/b/c.v6p" }, work.m_path / "a/b/c" },						// relative project path
		{ { "--output-dir=out/x", project }, work.m_path / "a/b/out/x" },	// relative root below the project directory
		{ { "-o=" + absoluteRoot.string(), "a/b/c.v6p" }, absoluteRoot }	// absolute root unchanged
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.root.string());
		std::vector<std::string> args{ "--restart-info" };
		args.insert(args.end(), c.args.begin(), c.args.end());
		RunResult r = runSolver(args, work.m_path);
		EXPECT_EQ(r.exitCode, 0) << r.output;
		EXPECT_TRUE(hasRunLayout(c.root)) << r.output;
		// restart-info opens no log file
		EXPECT_FALSE(fs::exists(c.root / "log/screenlog.txt"));
		EXPECT_TRUE(contains(r.output, "restart.bin")) << r.output;
	}
	// the working directory only holds what the cases created
	EXPECT_FALSE(fs::exists(work.m_path / "out"));

	RunResult blank = runSolver({ "-x", "-o=   ", project }, work.m_path);
	EXPECT_EQ(blank.exitCode, 1);
	EXPECT_TRUE(contains(blank.output, "Empty output path specified with -o option.")) << blank.output;
}


/*! Mistakes on the command line are named with what was meant, and the run is refused (exit
	code 2) before its output folder is made: a misspelt option would run another simulation
	than the one asked for.
*/
TEST(VallornSolverTest, CommandLineMistakesAreRefusedBeforeAnythingIsWritten) {
	VallornTest::TempDir work;
	const std::string project = std::string(VALLORN_EXAMPLES_DIR) + "/Wall1D/Wall1D.v6p";
	const std::string outDir = "-o=" + (work.m_path / "out").string();
	struct Case {
		std::vector<std::string>	args;
		std::vector<std::string>	mistakes;
	};
	const Case cases[] = {
		{ { "-x", "-t", outDir, "--num-thread=2", project },
		  { "VallornSolver: Unknown option '--num-thread=2'; did you mean '--num-threads'?" } },
		{ { "-x", "-t", outDir, "--num-threads", "2", project },
		  { "VallornSolver: Option '--num-threads' is followed by a blank instead of '=': write '--num-threads=2'." } },
		{ { "-x", "-t", outDir, project, "--verbosity=2", "--frobnicate" },
		  { "VallornSolver: Unknown option '--verbosity=2'; did you mean '--verbosity-level'?",
			"VallornSolver: Unknown option '--frobnicate'." } },
		{ { "-x", "-t", outDir, project, "--num-threads" },
		  { "VallornSolver: Option '--num-threads' needs a value: write '--num-threads=<value>'." } }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args[3]);
		const RunResult r = runSolver(c.args, work.m_path);
		EXPECT_EQ(r.exitCode, 2) << r.output;
		for (const std::string & m : c.mistakes)
			EXPECT_TRUE(contains(r.output, m)) << m << "\n" << r.output;
		EXPECT_TRUE(contains(r.output, "Try 'VallornSolver --help' for the options.")) << r.output;
		EXPECT_FALSE(fs::exists(work.m_path / "out")) << r.output;
	}
}


TEST(VallornSolverTest, LogFileAndThreadLines) {
	VallornTest::TempDir work;
	const std::string project = work.writeFile("c.v6p", "<VallornProject/>");
	struct Case {
		std::vector<std::string>	args;
		std::string					threadLine;
		bool						fromEnvironment;
	};
	const Case cases[] = {
		{ { "-x", project }, "OpenMP parallelization enabled: using 3 thread(s)\n", true },
		{ { "-x", "--num-threads=0", project }, "OpenMP parallelization enabled: using 3 thread(s)\n", true },
		{ { "-x", "-n=2", project }, "OpenMP parallelization enabled: using 2 thread(s)\n", false }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.threadLine);
		RunResult r = runSolver(c.args, work.m_path, { "OMP_NUM_THREADS=3" });
		EXPECT_TRUE(contains(r.output, "VALLORN 6 Solver - Parallel Version")) << r.output;
		EXPECT_TRUE(contains(r.output, c.threadLine)) << r.output;
		EXPECT_EQ(contains(r.output, "Number of threads selected from variable OMP_NUM_THREADS = 3\n"), c.fromEnvironment)
			<< r.output;
		EXPECT_FALSE(contains(r.output, "using 0 thread(s)"));
		EXPECT_FALSE(contains(r.output, "all 3 cores are used"));

		const std::string log = VallornTest::TempDir::readFile(work.m_path / "c/log/screenlog.txt");
		EXPECT_TRUE(contains(log, "VALLORN 6 Solver - Parallel Version")) << log;
		// the log file keeps its own threshold: the level-2 details of the set-up are there
		EXPECT_TRUE(contains(log, "Executable path:")) << log;
		EXPECT_FALSE(contains(r.output, "Executable path:"));
		if (r.exitCode != 0) {
			EXPECT_EQ(r.exitCode, 1);
			EXPECT_TRUE(contains(r.output, "Critical error, simulation aborted.")) << r.output;
			EXPECT_TRUE(contains(log, "Critical error, simulation aborted.")) << log;
		}
	}
}


TEST(VallornSolverTest, ThreadLineWithoutVariableSaysAllCores) {
	VallornTest::TempDir work;
	const std::string project = work.writeFile("c.v6p", "<VallornProject/>");
	const RunResult r = runSolver({ "-x", project }, work.m_path, { "-u", "OMP_NUM_THREADS" });
	EXPECT_FALSE(contains(r.output, "OMP_NUM_THREADS =")) << r.output;
	EXPECT_TRUE(contains(r.output, "Number of threads neither given with --num-threads nor in variable "
								   "OMP_NUM_THREADS: all ")) << r.output;
	EXPECT_TRUE(contains(r.output, " cores are used\n")) << r.output;
}


TEST(VallornSolverTest, LogFileAppendedOnRestart) {
	VallornTest::TempDir work;
	const std::string project = work.writeFile("c.v6p", "<VallornProject/>");
	const fs::path log = work.m_path / "c/log/screenlog.txt";
	auto bannerCount = [&]() {
		const std::string text = VallornTest::TempDir::readFile(log);
		std::size_t n = 0;
		for (std::size_t pos = text.find("VALLORN 6 Solver"); pos != std::string::npos; pos = text.find("VALLORN 6 Solver", pos + 1))
			++n;
		return n;
	};
	runSolver({ "-x", project }, work.m_path);
	EXPECT_EQ(bannerCount(), 1u);
	runSolver({ "-x", "--restart", project }, work.m_path);
	EXPECT_EQ(bannerCount(), 2u);
	runSolver({ "-x", "-r", project }, work.m_path);
	EXPECT_EQ(bannerCount(), 3u);
	runSolver({ "-x", project }, work.m_path);
	EXPECT_EQ(bannerCount(), 1u);
}


TEST(VallornSolverTest, CommandLineListingContinues) {
	VallornTest::TempDir work;
	RunResult r = runSolver({ "--cmd-line", "--options-left", "--version" }, work.m_path);
	EXPECT_EQ(r.exitCode, 0) << r.output;
	EXPECT_TRUE(contains(r.output, "Command line: ")) << r.output;
	EXPECT_TRUE(contains(r.output, "VALLORN 6 Solver - Parallel Version")) << r.output;
	// an unknown option is refused also beside the listings
	r = runSolver({ "--cmd-line", "--unknown-option", "--version" }, work.m_path);
	EXPECT_EQ(r.exitCode, 2) << r.output;
	EXPECT_TRUE(contains(r.output, "Unknown option '--unknown-option'.")) << r.output;
}


TEST(VallornSolverTest, WaitForKeyOnlyOnTerminalWithoutCloseOnExit) {
	VallornTest::TempDir work;
	// no terminal: never waits, with or without close-on-exit (runSolver reads /dev/null)
	RunResult noTerminal = runSolver({}, work.m_path);
	EXPECT_EQ(noTerminal.exitCode, 1);
	EXPECT_FALSE(contains(noTerminal.output, PRESS_KEY_PROMPT));

	// on a terminal: waits for one key unless close-on-exit is given, on every exit path
	struct Case {
		std::vector<std::string>	args;
		int							exitCode;
		bool						prompted;
	};
	const Case cases[] = {
		{ { "--version" }, 0, true },
		{ { "--version", "-x" }, 0, false },
		{ {}, 1, true },								// command-line error
		{ { "--close-on-exit" }, 1, false },
		{ { "-x", "--num-threads=abc", "p.v6p" }, 1, false },	// failure during parsing
		{ { "--num-threads=abc", "p.v6p" }, 1, true }
	};
	for (const Case & c : cases) {
		std::string trace;
		for (const std::string & a : c.args)
			trace += a + " ";
		SCOPED_TRACE(trace);
		TerminalRun r = VallornTest::runOnTerminal(SOLVER, c.args, work.m_path);
		EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
		EXPECT_EQ(r.prompted, c.prompted) << r.output;
	}
}


/*	The OpenMP team spins for a bounded time before it sleeps, unless the user chose a policy or
	a spin count (the runtime lists its settings with OMP_DISPLAY_ENV=verbose).
*/
TEST(VallornSolverTest, TeamSpinsBoundedUnlessAPolicyIsGiven) {
	VallornTest::TempDir work;
	const std::string bounded = std::string("GOMP_SPINCOUNT = '") + VALLORN::WAIT_SPIN_COUNT + "'";
	RunResult r = runSolver({ "--version" }, work.m_path, { "OMP_DISPLAY_ENV=verbose" });
	EXPECT_EQ(r.exitCode, 0) << r.output;
	EXPECT_TRUE(contains(r.output, bounded)) << r.output;
	for (const char * given : { "OMP_WAIT_POLICY=ACTIVE", "GOMP_SPINCOUNT=7" }) {
		SCOPED_TRACE(given);
		r = runSolver({ "--version" }, work.m_path, { "OMP_DISPLAY_ENV=verbose", given });
		EXPECT_EQ(r.exitCode, 0) << r.output;
		EXPECT_FALSE(contains(r.output, bounded)) << r.output;
	}
	r = runSolver({ "--version" }, work.m_path, { "OMP_DISPLAY_ENV=verbose", "OMP_WAIT_POLICY=ACTIVE" });
	EXPECT_TRUE(contains(r.output, "OMP_WAIT_POLICY = 'ACTIVE'")) << r.output;
}


/*	A 2D section of 64 x 64 elements (8192 unknowns: the model evaluation, the vector
	operations of the integrator and the ILU substitutions of the preconditioner run on the team)
	gives the same result files, bit for bit, on 1, 2 and 8 threads: every element and side is
	evaluated by the same formulas whatever thread takes it, the sums of the norms and dot
	products run over fixed blocks, and every row of a substitution is computed as in the serial
	loop. So does a run on 8 threads whose team follows the free processors of the machine and
	may change its size between steps (the last run, without OMP_DYNAMIC=false).
*/
TEST(VallornSolverTest, ResultFilesDoNotDependOnTheThreadCount) {
	std::string project = VallornTest::TempDir::readFile(fs::path(VallornTest::testDataDir()) / "Section64x64.v6p");
	const std::string materials = "${Project Directory}/../../data/examples/materials";
	const std::size_t pos = project.find(materials);
	ASSERT_NE(pos, std::string::npos);
	project.replace(pos, materials.size(), VALLORN_EXAMPLE_MATERIALS);

	VallornTest::TempDir work;
	std::vector<std::map<std::string, std::string> > results;
	// OMP_DYNAMIC=false: the team keeps its size also on a busy machine
	const std::vector<std::string> fixed = { "OMP_DYNAMIC=false" }, adaptive = { "-u", "OMP_DYNAMIC" };
	const std::pair<int, std::vector<std::string> > runs[] = { { 1, fixed }, { 2, fixed }, { 8, fixed }, { 8, adaptive } };
	for (const std::pair<int, std::vector<std::string> > & run : runs) {
		const int threads = run.first;
		const bool fixedTeam = run.second == fixed;
		SCOPED_TRACE(::testing::Message() << threads << (fixedTeam ? " threads" : " threads, adaptive team"));
		const std::string name = "threads" + std::to_string(threads) + (fixedTeam ? "" : "adaptive");
		const fs::path dir = work.m_path / name;
		fs::create_directories(dir);
		work.writeFile(name + "/Section64x64.v6p", project);
		const RunResult r = runSolver({ "-x", "--num-threads=" + std::to_string(threads), "Section64x64.v6p" }, dir,
									  run.second);
		ASSERT_EQ(r.exitCode, 0) << r.output;
		std::map<std::string, std::string> files;
		for (const fs::directory_entry & e : fs::directory_iterator(dir / "Section64x64" / "results")) {
			if (e.path().extension() != ".v6o")
				continue;
			// without the header line of the creation time
			std::string text = VallornTest::TempDir::readFile(e.path());
			const std::size_t c = text.find("CREATED");
			if (c != std::string::npos)
				text.erase(c, text.find('\n', c) - c);
			files[e.path().filename().string()] = text;
		}
		EXPECT_EQ(files.size(), 7u);
		results.push_back(files);
	}
	for (std::size_t k = 1; k < results.size(); ++k)
		for (const std::pair<const std::string, std::string> & f : results[0]) {
			ASSERT_EQ(results[k].count(f.first), 1u) << f.first;
			EXPECT_TRUE(results[k].at(f.first) == f.second) << f.first << " differs in run " << k + 1
				<< " (" << runs[k].first << " threads" << (runs[k].second == fixed ? ")" : ", adaptive team)");
		}
}


/*! One edit of the example Wall1D (its project, a material or an added climate file) and what
	the run must say about it.
*/
struct UnitCase {
	const char *				name;
	const char *				file;		///< below the copied examples folder
	const char *				from;
	const char *				to;
	bool						refused;
	std::vector<std::string>	messages;	///< parts of the output ("%DIR%" is the examples folder)
};

/*! The example Wall1D with a climate file for its outdoor temperature, copied into a fresh folder. */
class WrongUnitTest : public ::testing::TestWithParam<UnitCase> {
public:
	void SetUp() override {
		VallornTest::copyExampleTree(fs::path(VALLORN_EXAMPLES_DIR) / "Wall1D", m_work.m_path / "Wall1D");
		VallornTest::copyExampleTree(VALLORN_EXAMPLE_MATERIALS, m_work.m_path / "materials");
		// cyclic data of a year: the last point lies within one interval of the year's end
		m_work.writeFile("Wall1D/Outdoor.ccd", "Temperature   C\n\n0 00:00:00  -2\n200 00:00:00  4\n");
		replaceIn("Wall1D/Wall1D.v6p",
				  "<ClimateCondition name=\"Outdoor temperature\" type=\"Temperature\" kind=\"Constant\">\n"
				  "\t\t\t\t<KOR:Parameter name=\"ConstantValue\" unit=\"C\">0</KOR:Parameter>",
				  "<ClimateCondition name=\"Outdoor temperature\" type=\"Temperature\" kind=\"TabulatedData\">\n"
				  "\t\t\t\t<Filename>${Project Directory}/Outdoor.ccd</Filename>\n"
				  "\t\t\t\t<KOR:Flag name=\"Cyclic\">true</KOR:Flag>");
	}

	void replaceIn(const std::string & file, const std::string & from, const std::string & to) {
		const fs::path path = m_work.m_path / file;
		std::string text = VallornTest::TempDir::readFile(path);
		const std::size_t pos = text.find(from);
		ASSERT_NE(pos, std::string::npos) << file << ": " << from;
		text.replace(pos, from.size(), to);
		m_work.writeFile(file, text);
	}

	VallornTest::TempDir m_work;
};

/*! Makes the edit of a case, runs the project and checks exit code, messages and results. */
void runEditedWall(WrongUnitTest & t, const UnitCase & c) {
	t.replaceIn(c.file, c.from, c.to);
	const fs::path work = t.m_work.m_path;
	const RunResult r = runSolver({ "-x", (work / "Wall1D/Wall1D.v6p").string() }, work);
	for (std::string m : c.messages) {
		const std::size_t dir = m.find("%DIR%");
		if (dir != std::string::npos)
			m.replace(dir, 5, work.string());
		EXPECT_TRUE(contains(r.output, m)) << m << "\n" << r.output;
	}
	bool results = false;
	if (fs::is_directory(work / "Wall1D/Wall1D/results"))
		for (const fs::directory_entry & e : fs::directory_iterator(work / "Wall1D/Wall1D/results"))
			results = results || e.path().extension() == ".v6o";
	if (c.refused) {
		EXPECT_NE(r.exitCode, 0) << r.output;
		EXPECT_FALSE(results) << "results written although the run was refused";
	}
	else {
		EXPECT_EQ(r.exitCode, 0) << r.output;
		EXPECT_TRUE(results);
	}
}

TEST_P(WrongUnitTest, OtherDimensionStopsTheRunConvertingUnitRuns) {
	runEditedWall(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(FileKinds, WrongUnitTest, ::testing::Values(
	UnitCase{ "ProjectBoundaryCondition", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">25", "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/mK\">25",
		true, { "Error in project file '%DIR%/Wall1D/Wall1D.v6p':",
				"Parameter 'ExchangeCoefficient' is given in unit 'W/mK', which does not convert to the expected unit 'W/m2K'." } },
	UnitCase{ "ProjectVapourCoefficient", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">1.2e-7", "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"m/s\">1.2e-7",
		true, { "Parameter 'ExchangeCoefficient' is given in unit 'm/s', which does not convert to the expected unit 's/m'." } },
	UnitCase{ "ProjectKeywordParameter", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Duration\" unit=\"a\">1", "<KOR:Parameter name=\"Duration\" unit=\"m\">1",
		true, { "Error in project file '%DIR%/Wall1D/Wall1D.v6p':",
				"Parameter 'Duration' is given in unit 'm', which does not convert to the expected unit 'd'." } },
	UnitCase{ "ProjectClimateConstant", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"%\">80", "<KOR:Parameter name=\"ConstantValue\" unit=\"C\">80",
		true, { "Parameter 'RelativeHumidity' is given in unit 'C', which does not convert to the expected unit '%'." } },
	UnitCase{ "ProjectInitialCondition", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Value\" unit=\"C\">20", "<KOR:Parameter name=\"Value\" unit=\"Pa\">20",
		true, { "Parameter 'Value' is given in unit 'Pa', which does not convert to the expected unit 'C'." } },
	UnitCase{ "MaterialConductivity", "materials/ClayBrick_101.m6", "0.6 W/mK", "0.6 W/m2K",
		true, { "Parameter 'LAMBDA' is given in unit 'W/m2K', which does not convert to the expected unit 'W/mK'.",
				"materials/ClayBrick_101.m6'." } },
	UnitCase{ "MaterialDensity", "materials/ClayBrick_101.m6", "1800 kg/m3", "1800 kg/m2",
		true, { "Parameter 'RHO' is given in unit 'kg/m2', which does not convert to the expected unit 'kg/m3'." } },
	UnitCase{ "ClimateFile", "Wall1D/Outdoor.ccd", "Temperature   C", "Temperature   W/m2",
		true, { "Parameter 'Temperature' is given in unit 'W/m2', which does not convert to the expected unit 'C'.",
				"Wrong unit in climate data file '%DIR%/Wall1D/Outdoor.ccd'." } },
	UnitCase{ "MaterialKiloJoule", "materials/ClayBrick_101.m6", "850 J/kgK", "0.85 kJ/kgK", false, {} },
	UnitCase{ "ClimateFileKelvin", "Wall1D/Outdoor.ccd", "Temperature   C\n\n0 00:00:00  -2\n200 00:00:00  4",
		"Temperature   K\n\n0 00:00:00  271.15\n200 00:00:00  277.15", false, {} },
	UnitCase{ "ProjectDurationInDays", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Duration\" unit=\"a\">1", "<KOR:Parameter name=\"Duration\" unit=\"d\">20", false, {} }
), [](const ::testing::TestParamInfo<UnitCase> & info) { return std::string(info.param.name); });


/*! The same wall with climate data that a run must not take: refused before any result is written. */
class ClimateDataEditTest : public WrongUnitTest {};

TEST_P(ClimateDataEditTest, ImplausibleOrShortClimateDataStopTheRun) {
	runEditedWall(*this, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ClimateFile, ClimateDataEditTest, ::testing::Values(
	UnitCase{ "ImplausibleTemperature", "Wall1D/Outdoor.ccd", "200 00:00:00  4", "200 00:00:00  150", true,
		{ "Climate condition 'Outdoor temperature' (Temperature, file '%DIR%/Wall1D/Outdoor.ccd'): value 150 C at hour "
		  "4800 (day 200, 00:00:00) lies outside the plausible range -100 to 100 C." } },
	UnitCase{ "CyclicDataEndEarly", "Wall1D/Outdoor.ccd", "200 00:00:00  4", "100 00:00:00  4", true,
		{ "Climate condition 'Outdoor temperature' (file '%DIR%/Wall1D/Outdoor.ccd'): the data end at day 100, 00:00:00, "
		  "more than one data interval (100 d) before the end of the year (day 365)" } }
), [](const ::testing::TestParamInfo<UnitCase> & info) { return std::string(info.param.name); });


/*! Elements that no material assignment covers are named once before the run, as ranges. */
TEST(VallornSolverTest, UncoveredElementsAreNamedOnce) {
	VallornTest::TempDir work;
	VallornTest::copyExampleTree(fs::path(VALLORN_EXAMPLES_DIR) / "Wall1D", work.m_path / "Wall1D");
	VallornTest::copyExampleTree(VALLORN_EXAMPLE_MATERIALS, work.m_path / "materials");
	const fs::path project = work.m_path / "Wall1D/Wall1D.v6p";
	std::string text = VallornTest::TempDir::readFile(project);
	// the brick starts two elements later, the mineral wool ends three elements earlier
	for (const std::pair<const char *, const char *> & edit : { std::make_pair("<Range>19 0 61 0</Range>", "<Range>21 0 61 0</Range>"),
															  std::make_pair("<Range>62 0 90 0</Range>", "<Range>62 0 87 0</Range>") }) {
		const std::size_t pos = text.find(edit.first);
		ASSERT_NE(pos, std::string::npos) << edit.first;
		text.replace(pos, std::string(edit.first).size(), edit.second);
	}
	work.writeFile("Wall1D/Wall1D.v6p", text);

	const RunResult r = runSolver({ "-x", "-t", project.string() }, work.m_path);
	const std::string warning = "Construction elements without material assignment (left out of the construction, "
								"ranges 'left bottom right top'): 19 0 20 0, 88 0 90 0.";
	const std::size_t first = r.output.find(warning);
	EXPECT_NE(first, std::string::npos) << r.output;
	EXPECT_EQ(r.output.find(warning, first + 1), std::string::npos) << "warned more than once\n" << r.output;

	// the unchanged example has every element covered
	work.writeFile("Wall1D/Wall1D.v6p", VallornTest::TempDir::readFile(fs::path(VALLORN_EXAMPLES_DIR) / "Wall1D/Wall1D.v6p"));
	const RunResult clean = runSolver({ "-x", "-t", project.string() }, work.m_path);
	EXPECT_EQ(clean.exitCode, 0) << clean.output;
	EXPECT_FALSE(contains(clean.output, "without material assignment")) << clean.output;
}


/*! A reader of the solver's standard output that goes away early ("VallornSolver -x … | head -c 200",
	a closed terminal, a main program that ended) ends the console output, not the run: the run
	completes with exit code 0, its summary and a screen log as complete as that of a run on a file.
	The child starts with SIGPIPE at its default, as from a shell, whatever this process does.
*/
TEST(VallornSolverTest, ReaderOfTheOutputGoneTheRunCompletes) {
	VallornTest::TempDir work;
	VallornTest::copyExampleTree(fs::path(VALLORN_EXAMPLES_DIR) / "Wall1D", work.m_path / "Wall1D");
	VallornTest::copyExampleTree(VALLORN_EXAMPLE_MATERIALS, work.m_path / "materials");
	const std::string project = (work.m_path / "Wall1D/Wall1D.v6p").string();
	const std::string errFile = (work.m_path / "stderr.txt").string();

	int out[2];
	ASSERT_EQ(::pipe(out), 0);
	const std::vector<const char *> argv = { SOLVER, "-x", "--num-threads=1", project.c_str(), nullptr };
	const pid_t pid = ::fork();
	ASSERT_GE(pid, 0);
	if (pid == 0) {
		::signal(SIGPIPE, SIG_DFL);
		const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int nullIn = ::open("/dev/null", O_RDONLY);
		if (err < 0 || nullIn < 0)
			::_exit(126);
		::dup2(nullIn, STDIN_FILENO);
		::dup2(out[1], STDOUT_FILENO);
		::dup2(err, STDERR_FILENO);
		::close(out[0]);
		::close(out[1]);
		::execv(SOLVER, const_cast<char * const *>(argv.data()));
		::_exit(127);
	}
	::close(out[1]);
	// as head -c 200: the first 200 bytes, then the reader is gone
	std::string head;
	char buf[200];
	while (head.size() < sizeof(buf)) {
		const ssize_t n = ::read(out[0], buf, sizeof(buf) - head.size());
		if (n <= 0)
			break;
		head.append(buf, static_cast<std::size_t>(n));
	}
	::close(out[0]);
	EXPECT_EQ(head.size(), sizeof(buf));
	EXPECT_EQ(head.compare(0, 24, "VALLORN 6 Solver - Paral"), 0) << head;

	int status = 0;
	ASSERT_TRUE(SolverChild::waitFor(pid, 240000, status)) << "the solver did not end";
	EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
	EXPECT_EQ(SolverChild::exitCode(status), 0) << VallornTest::TempDir::readFile(errFile);
	const fs::path log = work.m_path / "Wall1D/Wall1D/log";
	EXPECT_TRUE(fs::is_regular_file(log / "summary.txt"));
	// the screen log has the run to its end: the closing statistics after the last progress line
	const std::string screenlog = VallornTest::TempDir::readFile(log / "screenlog.txt");
	EXPECT_TRUE(contains(screenlog, "Model: output-only evaluations after steps")) << screenlog.substr(screenlog.size() > 3000 ? screenlog.size() - 3000 : 0);
	EXPECT_FALSE(contains(screenlog, "[Error")) << screenlog;
	EXPECT_EQ(VallornTest::TempDir::readFile(errFile), "");
	// and its results are those of a run whose output goes to a file
	VallornTest::TempDir plain;
	VallornTest::copyExampleTree(fs::path(VALLORN_EXAMPLES_DIR) / "Wall1D", plain.m_path / "Wall1D");
	VallornTest::copyExampleTree(VALLORN_EXAMPLE_MATERIALS, plain.m_path / "materials");
	const RunResult reference = runSolver({ "-x", "--num-threads=1", "Wall1D/Wall1D.v6p" }, plain.m_path);
	ASSERT_EQ(reference.exitCode, 0) << reference.output;
	std::size_t compared = 0;
	for (const fs::directory_entry & e : fs::directory_iterator(plain.m_path / "Wall1D/Wall1D/results")) {
		if (e.path().extension() != ".v6o")
			continue;
		SCOPED_TRACE(e.path().filename().string());
		const std::vector<std::vector<double> > expected = VallornTest::resultFileRows(e.path());
		ASSERT_FALSE(expected.empty());
		EXPECT_EQ(VallornTest::resultFileRows(work.m_path / "Wall1D/Wall1D/results" / e.path().filename()), expected);
		++compared;
	}
	EXPECT_GT(compared, 5u);
}
