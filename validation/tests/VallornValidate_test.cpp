/*	The checker program as a user runs it, on a hand-made case whose "solver" is a small script
	that leaves hand-made result files (or fails): exit codes 0 (all pass), 1 (a case fails) and
	2 (wrong options, no cases), the report lines, runs in a work folder that leave the case
	folder untouched, and comparing results already there without running.
*/
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "CheckerTestFiles.h"

namespace fs = std::filesystem;

namespace {

const char * const VALIDATE = VALLORN_VALIDATE_EXE;

class VallornValidate : public ::testing::Test {
protected:
	/*! A case folder "case" with a project, a reference of the linear profile 100 + 200 x and
		the hand-made result files in "canned/", and a stand-in solver that copies them into
		the solver's output folder (or exits with exitCode when it is not 0).
	*/
	void makeCase(double offset, int exitCode) {
		fs::create_directories(m_dir.m_path / "case" / "canned");
		m_dir.writeFile("case/case.txt", "NAME = Hand-made case\nPROJECT = Test.v6p\nREFERENCE = test.ref\n");
		m_dir.writeFile("case/Test.v6p", "<VallornProject/>\n");
		std::string table = "x 1\n";
		std::vector<double> row;
		for (double x : CheckerTest::CENTRES) {
			table += std::to_string(1000*x) + " " + std::to_string(100 + 200*x) + "\n";
			row.push_back(100 + 200*x + offset);
		}
		m_dir.writeFile("case/test.ref", CheckerTest::referenceFile("kg/m3", "0.5 kg/m3", table));
		m_dir.writeFile("case/canned/Test_1234.g6a", CheckerTest::geometryFile());
		m_dir.writeFile("case/canned/profile.v6o",
						CheckerTest::resultFile("MoistureMassDensity", "kg/m3", { 1 }, { row }));
		const std::string script = exitCode != 0
			? "#!/bin/sh\necho 'stand-in solver fails'\nexit " + std::to_string(exitCode) + "\n"
			: "#!/bin/sh\n[ \"$1\" = -x ] && [ \"$3\" = Test.v6p ] || exit 9\n"
			  "mkdir -p Test/results && cp canned/* Test/results/\n";
		m_solver = m_dir.writeFile("solver.sh", script);
		fs::permissions(m_solver, fs::perms::owner_all);
	}

	/*! Runs the checker with the arguments; returns the exit code, output in m_output. */
	int run(const std::string & args) {
		const std::string out = m_dir.path("out.txt");
		const std::string cmd = std::string("'") + VALIDATE + "' " + args + " > '" + out + "' 2>&1 < /dev/null";
		const int status = std::system(cmd.c_str());
		m_output = VallornTest::TempDir::readFile(out);
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	std::string caseDir() const { return m_dir.path("case"); }
	bool has(const std::string & text) const { return m_output.find(text) != std::string::npos; }

	VallornTest::TempDir	m_dir;
	std::string				m_solver;
	std::string				m_output;
};

} // namespace


TEST_F(VallornValidate, PassingCaseInWorkFolder) {
	makeCase(0.2, 0);
	EXPECT_EQ(run("--solver='" + m_solver + "' --work='" + m_dir.path("work") + "' '" + caseDir() + "'"), 0) << m_output;
	EXPECT_TRUE(has("Running Hand-made case (Test.v6p) ...")) << m_output;
	EXPECT_TRUE(has("| Hand-made case | test profile | +0.2 kg/m3 |")) << m_output;
	EXPECT_TRUE(has("| 0.5 kg/m3 | 40 % (60 % inside) | PASS |")) << m_output;
	EXPECT_TRUE(has("Hand-made case: PASS, at most 40.0 % of a tolerance used\n1 passed, 0 failed\n")) << m_output;
	// the run happened in the work folder; the case folder has no results
	EXPECT_TRUE(fs::is_regular_file(m_dir.m_path / "work" / "Test" / "Test" / "results" / "profile.v6o"));
	EXPECT_FALSE(fs::exists(m_dir.m_path / "case" / "Test"));
}


TEST_F(VallornValidate, FailingCaseAndResultsAlreadyThere) {
	makeCase(0.6, 0);
	EXPECT_EQ(run("--solver='" + m_solver + "' '" + caseDir() + "'"), 1) << m_output;
	EXPECT_TRUE(has("| 120 % (20 % outside) | FAIL |")) << m_output;
	EXPECT_TRUE(has("Hand-made case: FAIL\n0 passed, 1 failed\n")) << m_output;
	// the results the run left in the case folder are compared again without the solver
	EXPECT_EQ(run("--no-run --solver=/nonexistent '" + caseDir() + "'"), 1) << m_output;
	EXPECT_FALSE(has("Running")) << m_output;
	EXPECT_TRUE(has("| +0.6 kg/m3 |")) << m_output;
}


TEST_F(VallornValidate, RelativePathsFromTheCurrentFolder) {
	makeCase(0.1, 0);
	const std::string out = m_dir.path("out.txt");
	const std::string cmd = "cd '" + m_dir.m_path.string() + "' && '" + VALIDATE +
							"' --solver=./solver.sh --work=work case > out.txt 2>&1 < /dev/null";
	const int status = std::system(cmd.c_str());
	m_output = VallornTest::TempDir::readFile(out);
	EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << m_output;
	EXPECT_TRUE(has("| Hand-made case | test profile | +0.1 kg/m3 |")) << m_output;
}


TEST_F(VallornValidate, SolverFailureFailsTheCase) {
	makeCase(0, 3);
	EXPECT_EQ(run("--solver='" + m_solver + "' --work='" + m_dir.path("work") + "' '" + caseDir() + "'"), 1) << m_output;
	EXPECT_TRUE(has("FAIL: the solver stopped with exit code 3 (console output in '")) << m_output;
	EXPECT_EQ(VallornTest::TempDir::readFile(m_dir.m_path / "work" / "Test" / "Test.log"), "stand-in solver fails\n");
}


TEST_F(VallornValidate, WrongOptionsAndMissingCases) {
	EXPECT_EQ(run("--colour"), 2);
	EXPECT_TRUE(has("VallornValidate: Unknown option '--colour'.")) << m_output;
	EXPECT_EQ(run("--detail"), 2);
	EXPECT_TRUE(has("VallornValidate: Unknown option '--detail'; did you mean '--details'?")) << m_output;
	EXPECT_EQ(run("--solver"), 2);
	EXPECT_TRUE(has("Option '--solver' needs a value: write '--solver=<PATH>'")) << m_output;
	EXPECT_EQ(run("'" + m_dir.m_path.string() + "'"), 2);
	EXPECT_TRUE(has("No validation case (folder with 'case.txt') found below")) << m_output;
	EXPECT_EQ(run("--help"), 0);
	EXPECT_TRUE(has("Syntax: VallornValidate [options] [case folder ...]")) << m_output;
	EXPECT_TRUE(has("Exit status:")) << m_output;
}
