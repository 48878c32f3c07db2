/*	The discretiser program run as a user runs it: the grids it makes of small layered
	constructions in the automatic, variable and equidistant modes (worked out by hand from the
	splitting rules), the selection and direction options, and every command-line error with its
	exit code, after which the project file must be unchanged.
*/
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornProgramSupport.h>
#include <VallornTestSupport.h>

#include "VALLORN_Assignment.h"
#include "VALLORN_Project.h"

namespace fs = std::filesystem;

using VallornTest::shellQuote;

namespace {

const char * const DISCRETISER = VALLORN_DISCRETISER_EXE;

/*! A project with the materials A and B, the grid and the assignments. */
std::string projectText(const std::string & grid, const std::string & assignments) {
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<VallornProject fileVersion=\"6.1\">\n"
		   "<Materials>\n"
		   "  <MaterialReference name=\"A\" color=\"#ff0000\">A.m6</MaterialReference>\n"
		   "  <MaterialReference name=\"B\" color=\"#00ff00\">B.m6</MaterialReference>\n"
		   "</Materials>\n"
		   "<Discretization>\n" + grid + "</Discretization>\n"
		   "<Assignments>\n" + assignments + "</Assignments>\n"
		   "</VallornProject>\n";
}

/*! Two layers side by side (x): material A 50 mm, material B 200 mm, one row and one stack
	plane of 1 m, interfaces on the outer left and right sides, an output over both layers.
*/
const std::string TWO_LAYERS_TEXT = projectText(
	"  <XSteps unit=\"mm\">50 200</XSteps>\n"
	"  <YSteps unit=\"m\">1</YSteps>\n"
	"  <ZSteps unit=\"m\">1</ZSteps>\n",
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>A</Reference><Range>0 0 0 0</Range></Assignment>\n"
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>B</Reference><Range>1 0 1 0</Range></Assignment>\n"
	"  <Assignment type=\"Interface\" location=\"Left\"><Reference>Outside</Reference><Range>0 0 0 0</Range></Assignment>\n"
	"  <Assignment type=\"Interface\" location=\"Right\"><Reference>Inside</Reference><Range>1 0 1 0</Range></Assignment>\n"
	"  <Assignment type=\"Output\" location=\"Element\"><Reference>Profile</Reference><Range>0 0 1 0</Range></Assignment>\n");
const char * const TWO_LAYERS = TWO_LAYERS_TEXT.c_str();

/*! Two layers on top of each other (y): material A in row 0 (50 mm), B in row 1 (200 mm), over two
	columns of 50 and 200 mm that hold the same in every row; an interface at the bottom.
*/
const std::string TWO_ROWS_TEXT = projectText(
	"  <XSteps unit=\"m\">0.05 0.2</XSteps>\n"
	"  <YSteps unit=\"m\">0.05 0.2</YSteps>\n"
	"  <ZSteps unit=\"m\">1</ZSteps>\n",
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>A</Reference><Range>0 0 1 0</Range></Assignment>\n"
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>B</Reference><Range>0 1 1 1</Range></Assignment>\n"
	"  <Assignment type=\"Interface\" location=\"Bottom\"><Reference>Ground</Reference><Range>0 0 1 0</Range></Assignment>\n");
const char * const TWO_ROWS = TWO_ROWS_TEXT.c_str();

/*! TWO_LAYERS with a maximum element width of 50 mm in the project. */
const std::string TWO_LAYERS_MAX_50_TEXT = projectText(
	"  <XSteps unit=\"mm\">50 200</XSteps>\n"
	"  <YSteps unit=\"m\">1</YSteps>\n"
	"  <ZSteps unit=\"m\">1</ZSteps>\n"
	"  <KOR:Parameter name=\"MaxElementWidth\" unit=\"mm\">50</KOR:Parameter>\n",
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>A</Reference><Range>0 0 0 0</Range></Assignment>\n"
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>B</Reference><Range>1 0 1 0</Range></Assignment>\n"
	"  <Assignment type=\"Interface\" location=\"Left\"><Reference>Outside</Reference><Range>0 0 0 0</Range></Assignment>\n"
	"  <Assignment type=\"Interface\" location=\"Right\"><Reference>Inside</Reference><Range>1 0 1 0</Range></Assignment>\n");
const char * const TWO_LAYERS_MAX_50 = TWO_LAYERS_MAX_50_TEXT.c_str();

/*! A board of 50 mm (material file without flags) beside 200 mm of room air (a material file
	flagged AIR), with an interface at the board's back.
*/
const std::string BOARD_AND_ROOM_TEXT =
	"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
	"<VallornProject fileVersion=\"6.1\">\n"
	"<DirectoryPlaceholders><Placeholder name=\"Materials\">" VALLORN_EXAMPLE_MATERIALS "</Placeholder></DirectoryPlaceholders>\n"
	"<Materials>\n"
	"  <MaterialReference name=\"Board\">${Materials}/ParticleBoard_106.m6</MaterialReference>\n"
	"  <MaterialReference name=\"Room\">${Materials}/RoomAir_107.m6</MaterialReference>\n"
	"</Materials>\n"
	"<Discretization><XSteps unit=\"mm\">50 200</XSteps></Discretization>\n"
	"<Assignments>\n"
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>Board</Reference><Range>0 0 0 0</Range></Assignment>\n"
	"  <Assignment type=\"Material\" location=\"Element\"><Reference>Room</Reference><Range>1 0 1 0</Range></Assignment>\n"
	"  <Assignment type=\"Interface\" location=\"Left\"><Reference>Back</Reference><Range>0 0 0 0</Range></Assignment>\n"
	"</Assignments>\n"
	"</VallornProject>\n";
const char * const BOARD_AND_ROOM = BOARD_AND_ROOM_TEXT.c_str();

struct RunResult {
	int			exitCode = -1;
	std::string	output;
};

bool contains(const std::string & text, const std::string & part) {
	return text.find(part) != std::string::npos;
}

std::vector<double> repeat(double v, unsigned int n) { return std::vector<double>(n, v); }

std::vector<double> join(std::initializer_list<std::vector<double> > parts) {
	std::vector<double> r;
	for (const std::vector<double> & p : parts)
		r.insert(r.end(), p.begin(), p.end());
	return r;
}

/*! A project file in a temporary folder and the discretiser run on it. */
class Discretiser : public ::testing::Test {
protected:
	/*! Writes the project "p.v6p". */
	void write(const std::string & content) {
		m_project = m_dir.writeFile("p.v6p", content);
		m_original = content;
	}

	/*! Runs the program with the options and the project file (as the last argument). */
	RunResult run(const std::vector<std::string> & args, bool withProject = true) const {
		std::string cmd = shellQuote(DISCRETISER);
		for (const std::string & a : args)
			cmd += " " + shellQuote(a);
		if (withProject)
			cmd += " " + shellQuote(m_project);
		const std::string outFile = m_dir.path("run.out");
		cmd += " < /dev/null > " + shellQuote(outFile) + " 2>&1";
		RunResult r;
		const int status = std::system(cmd.c_str());
		r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
		r.output = VallornTest::TempDir::readFile(outFile);
		return r;
	}

	/*! The project as the program left it. */
	VALLORN::Project result(const std::string & file = std::string()) const {
		VallornTest::CapturingMessageHandler quiet;
		VALLORN::Project p;
		p.readXML(file.empty() ? m_project : file, false);
		return p;
	}

	/*! The entries of the folder other than the project and the console listing. */
	std::vector<std::string> strayFiles() const {
		std::vector<std::string> names;
		for (const fs::directory_entry & e : fs::directory_iterator(m_dir.m_path)) {
			const std::string n = e.path().filename().string();
			if (n != "p.v6p" && n != "run.out" && n != "out.v6p")
				names.push_back(n);
		}
		return names;
	}

	VallornTest::TempDir	m_dir;
	std::string				m_project;
	std::string				m_original;
};

void expectSteps(const std::vector<double> & actual, const std::vector<double> & expected, const char * what) {
	ASSERT_EQ(actual.size(), expected.size()) << what;
	double sumA = 0, sumE = 0;
	for (std::size_t i = 0; i < expected.size(); ++i) {
		EXPECT_NEAR(actual[i], expected[i], 1e-12) << what << " step " << i;
		sumA += actual[i];
		sumE += expected[i];
	}
	EXPECT_NEAR(sumA, sumE, 1e-15) << what << ": the widths must add up to the construction";
}

/*! The ranges of the assignments, in list order, in the file form. */
std::vector<std::string> ranges(const VALLORN::Project & p) {
	std::vector<std::string> r;
	for (const VALLORN::Assignment & a : p.assignments.m_assignments)
		r.push_back(a.m_range.encodedString());
	return r;
}

// ---------------------------------------------------------------------------------------------
// grids of the three modes

struct GridCase {
	const char *				name;
	const char *				project;
	std::vector<std::string>	args;
	std::vector<double>			x, y;
	std::vector<std::string>	ranges;		// empty: not checked
};

void PrintTo(const GridCase & c, std::ostream * os) { *os << c.name; }

std::string gridCaseName(const ::testing::TestParamInfo<GridCase> & info) { return info.param.name; }

class DiscretiserGrid : public Discretiser, public ::testing::WithParamInterface<GridCase> {};

// Geometric series from both sides with first step 10 mm and ratio 2:
//   50 mm: 10, then 30 mm left <= 2 * 20 mm, halves 15 >= 10: 10 15 | 15 10
//   200 mm: 10 20 40, then 60 mm left <= 2 * 80 mm, halves 30 < 40: one middle element 60
// From one side (row of 200 mm, ratio 2): 10 20 40 80 leave 50 mm < 160; 80 > 50/2 joins the rest,
//   130/3 = 43.33 >= 40: 10 20 40 and three steps of 43.33.
// Stretch function from the lower side with steepness e = 0.5 * 1.25 + 1.6 = 2.225: the count
//   N = floor(1 / ((s/a - 1) tanh(e)/e + 1) + 0.5) is 2 for both widths, raised to 3; positions
//   a (1 + tanh(e (i/3 - 1)) / tanh(e)).
double stretchStep(double a, int i) {
	const double e = 2.225, T = std::tanh(e);
	auto p = [&](int k) { return k == 0 ? 0.0 : (k == 3 ? a : a * (1 + std::tanh(e * (k / 3.0 - 1)) / T)); };
	return p(i + 1) - p(i);
}
// The stretch function fine at both sides, steepness 2.225: N = floor(1 / ((2s/a - 1) tanh(e)/(2e)
//   + 0.5) + 0.5) is 3 for 50 mm and for 200 mm (s = 10 mm); positions a/2 (1 + tanh(2e (i/3 - 1/2)) / tanh(e)).
double bothSidesStep(double a, int i) {
	const double e = 2.225, T = std::tanh(e);
	auto p = [&](int k) { return k == 0 ? 0.0 : (k == 3 ? a : a * 0.5 * (1 + std::tanh(2 * e * (k / 3.0 - 0.5)) / T)); };
	return p(i + 1) - p(i);
}

const GridCase GRID_CASES[] = {
	{"auto_bothLayersFineAtBothSides", TWO_LAYERS, {"--mode=auto", "-x=0.01", "-l=2", "-X=1"},
	 {0.01, 0.015, 0.015, 0.01, 0.01, 0.02, 0.04, 0.06, 0.04, 0.02, 0.01}, {1},
	 {"0 0 3 0", "4 0 10 0", "0 0 0 0", "10 0 10 0", "0 0 10 0"}},
	// the 60 mm middle element above 50 mm widens to its 40 mm neighbours: 140 mm in three steps
	{"auto_maximumWidth", TWO_LAYERS, {"-x=0.01", "-l=2", "-X=0.05"},
	 join({{0.01, 0.015, 0.015, 0.01, 0.01, 0.02}, repeat(0.14 / 3, 3), {0.02, 0.01}}), {1}, {}},
	// a maximum not above the minimum means no maximum
	{"auto_maximumBelowMinimumIsNone", TWO_LAYERS, {"-x=0.01", "-l=2", "-X=0.005"},
	 {0.01, 0.015, 0.015, 0.01, 0.01, 0.02, 0.04, 0.06, 0.04, 0.02, 0.01}, {1}, {}},
	{"auto_stretchXOverridesLevelOfDetail", TWO_LAYERS, {"-x=0.01", "-l=3", "--stretchX=2", "-X=1"},
	 {0.01, 0.015, 0.015, 0.01, 0.01, 0.02, 0.04, 0.06, 0.04, 0.02, 0.01}, {1}, {}},
	// rows: the bottom row is fine at both sides (interface below, material above), the upper row
	// at its lower side; the two columns hold the same and are not in the mask
	{"auto_rowsOnly", TWO_ROWS, {"-d=Y", "-y=0.01", "-l=2", "-Y=1"},
	 {0.05, 0.2}, join({{0.01, 0.015, 0.015, 0.01}, {0.01, 0.02, 0.04}, repeat(0.13 / 3, 3)}),
	 {"0 0 1 3", "0 4 1 9", "0 0 1 0"}},
	// x and z: the equal columns are merged and stay one element (no interface left or right)
	{"auto_directionZX", TWO_ROWS, {"-d=ZX", "-x=0.01", "-l=2"},
	 {0.25}, {0.05, 0.2}, {"0 0 0 0", "0 1 0 1", "0 0 0 0"}},
	// a selection of the second layer only
	{"auto_selection", TWO_LAYERS, {"-x=0.01", "-l=2", "-X=1", "--selection=[(1,0,0);(1,0,0)]"},
	 {0.05, 0.01, 0.02, 0.04, 0.06, 0.04, 0.02, 0.01}, {1},
	 {"0 0 0 0", "1 0 7 0", "0 0 0 0", "7 0 7 0", "0 0 7 0"}},
	// a selection with a direction given backwards leaves that direction alone
	{"auto_invertedSelection", TWO_LAYERS, {"-x=0.01", "-l=2", "-c=(1,0,0);(0,0,0)"},
	 {0.05, 0.2}, {1}, {}},
	// variable: every cell of the range once, fine from the left with the stretch function
	{"vari_fromTheLeft", TWO_LAYERS, {"-m=vari", "-d=X", "-x=0.01", "-X=1", "-1"},
	 {stretchStep(0.05, 0), stretchStep(0.05, 1), stretchStep(0.05, 2),
	  stretchStep(0.2, 0), stretchStep(0.2, 1), stretchStep(0.2, 2)}, {1},
	 {"0 0 2 0", "3 0 5 0", "0 0 0 0", "5 0 5 0", "0 0 5 0"}},
	{"vari_fromTheRight", TWO_LAYERS, {"-m=vari", "-d=X", "-x=0.01", "-X=1", "--right"},
	 {stretchStep(0.05, 2), stretchStep(0.05, 1), stretchStep(0.05, 0),
	  stretchStep(0.2, 2), stretchStep(0.2, 1), stretchStep(0.2, 0)}, {1}, {}},
	// no side flag: each cell fine towards its interfaces and material neighbours, here both sides
	{"vari_noSideRefinesAtMaterialBoundaries", TWO_LAYERS, {"-m=vari", "-x=0.01", "-X=1"},
	 {bothSidesStep(0.05, 0), bothSidesStep(0.05, 1), bothSidesStep(0.05, 2),
	  bothSidesStep(0.2, 0), bothSidesStep(0.2, 1), bothSidesStep(0.2, 2)}, {1},
	 {"0 0 2 0", "3 0 5 0", "0 0 0 0", "5 0 5 0", "0 0 5 0"}},
	// without a maximum on the command line the default one of 10 mm: 5 10 10 10 10 5 | 5 10 20 40 50
	// 40 20 10 5, whose steps from the first to the last one above 10 mm (170 mm) become 17 of 10 mm
	{"auto_defaultMaximumWidth", TWO_LAYERS, {"-x=0.005", "-l=2"},
	 join({{0.005}, repeat(0.01, 4), {0.005, 0.005}, repeat(0.01, 19), {0.005}}), {1}, {}},
	// the project's maximum element width applies when the command line gives none
	{"auto_projectMaximumWidth", TWO_LAYERS_MAX_50, {"-x=0.01", "-l=2"},
	 join({{0.01, 0.015, 0.015, 0.01, 0.01, 0.02}, repeat(0.14 / 3, 3), {0.02, 0.01}}), {1}, {}},
	{"auto_commandLineOverridesProjectMaximum", TWO_LAYERS_MAX_50, {"-x=0.01", "-l=2", "-X=1"},
	 {0.01, 0.015, 0.015, 0.01, 0.01, 0.02, 0.04, 0.06, 0.04, 0.02, 0.01}, {1}, {}},
	// room air stays one element, also in variable mode; the board is fine at its back (interface)
	// and towards the room
	{"auto_airLayerStaysOneElement", BOARD_AND_ROOM, {"-x=0.01", "-l=2", "-X=1"}, {0.01, 0.015, 0.015, 0.01, 0.2}, {1},
	 {"0 0 3 0", "4 0 4 0", "0 0 0 0"}},
	// asked to split the room: fine towards the board only (no interface at its far side)
	{"auto_airLayerSplitWhenAsked", BOARD_AND_ROOM, {"-x=0.01", "-l=2", "-X=1", "--splitAir"},
	 join({{0.01, 0.015, 0.015, 0.01, 0.01, 0.02, 0.04}, repeat(0.13 / 3, 3)}), {1}, {}},
	{"vari_airLayerStaysOneElement", BOARD_AND_ROOM, {"-m=vari", "-x=0.01", "-X=1", "-1", "-2"},
	 {bothSidesStep(0.05, 0), bothSidesStep(0.05, 1), bothSidesStep(0.05, 2), 0.2}, {1}, {}},
	// widths not above the minimum stay as they are
	{"vari_minimumAboveWidths", TWO_LAYERS, {"-m=vari", "-x=0.3", "-1", "-2"}, {0.05, 0.2}, {1}, {}},
	// equidistant, a count over the whole range: steps of about 250/4 mm; 50 mm stays one element,
	// 200 mm gives floor(3.2 + 0.5) = 3 steps
	{"equi_countOverRange", TWO_LAYERS, {"-m=equi", "--nXYZ=(4,1,1)"},
	 join({{0.05}, repeat(0.2 / 3, 3)}), {1}, {"0 0 0 0", "1 0 3 0", "0 0 0 0", "3 0 3 0", "0 0 3 0"}},
	{"equi_countPerCell", TWO_LAYERS, {"-m=equi", "-b=(2,1,1)"},
	 join({repeat(0.025, 2), repeat(0.1, 2)}), {1}, {"0 0 1 0", "2 0 3 0", "0 0 0 0", "3 0 3 0", "0 0 3 0"}},
	// target 30 mm: 50 mm in floor(1.67 + 0.5) = 2, 200 mm in floor(6.67 + 0.5) = 7 steps
	{"equi_width", TWO_LAYERS, {"-m=equi", "--dXYZ=(0.03,0.1,0.1)"},
	 join({repeat(0.025, 2), repeat(0.2 / 7, 7)}), {1}, {}},
	// equidistant works in x only; the two equal columns are merged first
	{"equi_rowsUntouched", TWO_ROWS, {"-m=equi", "-b=(2,2,2)"}, repeat(0.125, 2), {0.05, 0.2}, {}}
};

TEST_P(DiscretiserGrid, writesTheGridWorkedOutByHand) {
	const GridCase & c = GetParam();
	write(c.project);
	const RunResult r = run(c.args);
	ASSERT_EQ(r.exitCode, 0) << r.output;
	const VALLORN::Project p = result();
	expectSteps(p.discretization.m_xSteps.m_values, c.x, "x");
	expectSteps(p.discretization.m_ySteps.m_values, c.y, "y");
	if (!c.ranges.empty()) {
		EXPECT_EQ(ranges(p), c.ranges);
	}
	EXPECT_TRUE(strayFiles().empty()) << "left behind: " << strayFiles().front();
}

INSTANTIATE_TEST_SUITE_P(Modes, DiscretiserGrid, ::testing::ValuesIn(GRID_CASES), gridCaseName);


TEST_F(Discretiser, keepsTheProjectsMaximumElementWidth) {
	write(TWO_LAYERS_MAX_50);
	ASSERT_EQ(run({"-x=0.01"}).exitCode, 0);
	EXPECT_DOUBLE_EQ(result().discretization.m_maxElementWidth.m_value, 0.05);
	write(TWO_LAYERS);
	ASSERT_EQ(run({"-x=0.01"}).exitCode, 0);
	EXPECT_EQ(result().discretization.m_maxElementWidth.m_value, 0);
}


TEST_F(Discretiser, listsTheElementsOfEachLayerAndSaysWhereTheMinimumIsNotReached) {
	struct Case {
		const char *				name;
		std::vector<std::string>	args;
		std::vector<std::string>	lines;		// in the listing
		bool						notReached;	// the minimum of the 200 mm layer
	};
	// the stretch function of steepness 0.5 * 2 + 1.6 = 2.6 splits 200 mm into 3 elements with a
	// first one of 0.1 (1 + tanh(-0.8667)/tanh(2.6)) = 29.2 mm, far above the 2 mm asked for; with
	// the default maximum the layer gets 20 equal elements of 10 mm, still above 2 mm
	const Case cases[] = {
		{"auto", {"-x=0.01", "-l=2", "-X=1"},
		 {"Elements per layer in X-direction:", "  layer 0 (0.05 m, A): 4 element(s), 0.01 m to 0.015 m",
		  "  layer 1 (0.2 m, B): 7 element(s), 0.01 m to 0.06 m"}, false},
		{"variStretch", {"-m=vari", "-d=X", "-F=2", "-x=0.002", "-X=1", "-1", "-2"},
		 {"  layer 1 (0.2 m, B): 3 element(s), 0.0292", "Layer 1 in X-direction (0.2 m): its smallest element is 0.0292"}, true},
		{"variDefaultMaximum", {"-m=vari", "-d=X", "-F=2", "-x=0.002", "-1", "-2"},
		 {"  layer 1 (0.2 m, B): 20 element(s), 0.01 m to 0.01 m",
		  "Layer 1 in X-direction (0.2 m): its smallest element is 0.01 m, the minimum element width 0.002 m is not reached."},
		 true}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		write(TWO_LAYERS);
		const RunResult r = run(c.args);
		ASSERT_EQ(r.exitCode, 0) << r.output;
		for (const std::string & line : c.lines)
			EXPECT_TRUE(contains(r.output, line)) << line << "\n" << r.output;
		EXPECT_EQ(contains(r.output, "Layer 1 in X-direction (0.2 m): its smallest element"), c.notReached) << r.output;
		EXPECT_TRUE(contains(r.output, "Grid successfully discretised")) << r.output;
	}
}


TEST_F(Discretiser, discretisingAgainUndoesTheEarlierRefinementFirst) {
	write(TWO_LAYERS);
	ASSERT_EQ(run({"-x=0.01", "-l=2"}).exitCode, 0);
	const std::vector<double> once = result().discretization.m_xSteps.m_values;
	const std::vector<std::string> rangesOnce = ranges(result());
	const RunResult r = run({"-x=0.01", "-l=2", "--verbosity-level=2"});
	ASSERT_EQ(r.exitCode, 0) << r.output;
	EXPECT_TRUE(contains(r.output, "Discretization range after removal of existing grid: [0, 0, 0] - [1, 0, 0]"))
		<< r.output;
	expectSteps(result().discretization.m_xSteps.m_values, once, "x");
	EXPECT_EQ(ranges(result()), rangesOnce);
}


TEST_F(Discretiser, writesTheOutputFileAndLeavesTheProject) {
	write(TWO_LAYERS);
	const std::string out = m_dir.path("out.v6p");
	const RunResult r = run({"-x=0.01", "-l=2", "-o=" + out});
	ASSERT_EQ(r.exitCode, 0) << r.output;
	EXPECT_TRUE(contains(r.output, "Writing project to '" + out + "'"));
	EXPECT_TRUE(contains(r.output, "Elements (all/used): 11/11"));
	EXPECT_EQ(VallornTest::TempDir::readFile(m_project), m_original);
	EXPECT_EQ(result(out).discretization.m_xSteps.size(), 11u);
	EXPECT_TRUE(strayFiles().empty());
}


TEST_F(Discretiser, keepsThePermissionsOfTheReplacedFile) {
	write(TWO_LAYERS);
	ASSERT_EQ(::chmod(m_project.c_str(), 0640), 0);
	ASSERT_EQ(run({"-x=0.01"}).exitCode, 0);
	struct stat st;
	ASSERT_EQ(::stat(m_project.c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 0777, 0640u);
}


TEST_F(Discretiser, aFailedWriteLeavesTheProjectUnchanged) {
	write(TWO_LAYERS);
	const RunResult r = run({"-x=0.01", "-o=" + m_dir.path("missing/folder/out.v6p")});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_TRUE(contains(r.output, "Critical error, discretisation aborted.")) << r.output;
	EXPECT_EQ(VallornTest::TempDir::readFile(m_project), m_original);
	EXPECT_TRUE(strayFiles().empty());
}


/*! A command line the program would not carry out as written is refused (exit code 2) before
	the project is read: a second file name (which would be ignored and the project itself
	overwritten) with the hint to the output file option, an unknown option by its name.
*/
TEST_F(Discretiser, refusesASecondFileNameAndUnknownOptionsAndLeavesTheProject) {
	write(TWO_LAYERS);
	const std::string out = m_dir.path("out.v6p");
	struct Case {
		std::vector<std::string>	args;
		std::string					message;
	};
	const Case cases[] = {
		{ { "-q", m_project, out },
		  "VallornDiscretiser: Argument '" + out + "' is one too many; to write another file use --output-file=" + out + "\n" },
		{ { "-q", m_project, "-l=2", out, "other.v6p" }, "Argument 'other.v6p' is one too many" },
		{ { "-q", "--bogus", m_project }, "VallornDiscretiser: Unknown option '--bogus'.\n" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		const RunResult r = run(c.args, false);
		EXPECT_EQ(r.exitCode, 2) << r.output;
		EXPECT_TRUE(contains(r.output, c.message)) << r.output;
		EXPECT_TRUE(contains(r.output, "Try 'VallornDiscretiser --help' for the options.")) << r.output;
		EXPECT_FALSE(contains(r.output, "Writing project")) << r.output;
		EXPECT_EQ(VallornTest::TempDir::readFile(m_project), m_original);
		EXPECT_FALSE(fs::exists(out));
		EXPECT_TRUE(strayFiles().empty());
	}
	// the output file option writes the other file
	const RunResult r = run({ "-q", "--output-file=" + out, m_project }, false);
	EXPECT_EQ(r.exitCode, 0) << r.output;
	EXPECT_TRUE(fs::exists(out));
	EXPECT_EQ(VallornTest::TempDir::readFile(m_project), m_original);
}


TEST_F(Discretiser, helpAndManPageEndWithZero) {
	write(TWO_LAYERS);
	const RunResult help = run({"--help"}, false);
	EXPECT_EQ(help.exitCode, 0);
	for (const char * part : {"VallornDiscretiser", "--mode", "auto|equi|vari", "--selection", "--nXYZEach",
							  "--close-on-exit", "--allBoundaries", "--splitAir", "X|Y|Z|XY|YZ|XZ|XYZ"})
		EXPECT_TRUE(contains(help.output, part)) << part << "\n" << help.output;
	const RunResult man = run({"--man-page"}, false);
	EXPECT_EQ(man.exitCode, 0);
	EXPECT_TRUE(contains(man.output, ".TH")) << man.output;
	EXPECT_EQ(VallornTest::TempDir::readFile(m_project), m_original);
}

// ---------------------------------------------------------------------------------------------
// errors: message, exit code, project untouched

struct ErrorCase {
	const char *				name;
	std::vector<std::string>	args;
	int							exitCode;
	const char *				message;
	const char *				project = TWO_LAYERS;
	bool						withProject = true;
};

void PrintTo(const ErrorCase & c, std::ostream * os) { *os << c.name; }

std::string errorCaseName(const ::testing::TestParamInfo<ErrorCase> & info) { return info.param.name; }

class DiscretiserError : public Discretiser, public ::testing::WithParamInterface<ErrorCase> {};

const ErrorCase ERROR_CASES[] = {
	{"noProjectFile", {}, 1, "Missing project file specification.", TWO_LAYERS, false},
	{"projectFileMissing", {"-q", "/nonexistent/p.v6p"}, 1,
	 "Project file '/nonexistent/p.v6p' does not exist or is not accessible.", TWO_LAYERS, false},
	{"projectNotReadable", {}, 1, "Failed to read project file", "<VallornProject><Discretization>"},
	{"invalidMode", {"--mode=fine"}, 1, "Invalid discretisation mode set."},
	{"equiWithoutElementOption", {"-m=equi"}, 1, "Equi-distant mode requires one of the options nXYZ, nXYZEach or dXYZ."},
	{"equiWithTwoElementOptions", {"-m=equi", "-n=(4,1,1)", "-t=(0.1,0.1,0.1)"}, 1,
	 "Cannot have options nXYZ, nXYZEach and dXYZ at the same time, please use only one!"},
	{"equiCountsNotThree", {"-m=equi", "-n=(4,1)"}, 1, "Element counts not specified correctly in parameter nXYZ."},
	{"equiCountNotANumber", {"-m=equi", "-b=(4,a,1)"}, 1, "Invalid  argument for ny. Please check command line syntax."},
	{"equiWidthNotANumber", {"-m=equi", "-t=(x,1,1)"}, 1, "Invalid argument for dx. Please check command line syntax."},
	{"selectionOneCoordinate", {"-c=(0,0,0)"}, 1,
	 "Invalid selection given on commandline! Please add two coordinates separated by semi-colon."},
	{"selectionFirstCoordinateShort", {"-c=(0,0);(1,0,0)"}, 2, "Please add a valid first coordinate"},
	{"selectionSecondCoordinateShort", {"-c=(0,0,0);(1,0)"}, 3, "Please add a valid second coordinate"},
	{"selectionLetter", {"-c=(0,a,0);(1,0,0)"}, 4, "Invalid selection given on commandline! Please check selection string."},
	{"selectionOutsideGrid", {"-c=(0,0,0);(2,0,0)"}, 1, "lies outside the grid of 2 x 1 x 1 elements."},
	{"selectionNegative", {"-c=(-1,0,0);(1,0,0)"}, 1,
	 "Invalid selection given on commandline! The range [-1, 0, 0] - [1, 0, 0] lies outside the grid of 2 x 1 x 1 elements."},
	// an empty grid is reported as such, also with a selection
	{"noGridWithSelection", {"-c=(0,0,0);(1,0,0)"}, 8, "Invalid discretisation for x, y, z in project file found.",
	 "<VallornProject fileVersion=\"6.1\"><Materials/></VallornProject>"},
	{"stretchXNotANumber", {"--stretchX=abc"}, 5, "Invalid value for stretch x factor submitted to parser."},
	{"stretchYNotANumber", {"-G=abc"}, 6, "Invalid value for stretch y factor submitted to parser."},
	{"stretchZNotANumber", {"-H=abc"}, 7, "Invalid value for stretch z factor submitted to parser."},
	{"stretchBelowOne", {"-F=0.5"}, 5, "Invalid stretch x factor 0.5: the automatic discretisation needs a factor of at least 1."},
	{"stretchVariSteepness", {"-m=vari", "-G=-4"}, 6, "the variable discretisation needs a factor above -3.2."},
	{"levelOfDetailNotANumber", {"-l=fine"}, 10, "Invalid value for all stretch factos submitted to parser."},
	{"levelOfDetailBelowOne", {"-l=0.5"}, 10, "the stretch factor of the automatic discretisation must be at least 1."},
	{"directionLetter", {"-d=XW"}, 1, "Invalid format/value for argument 'direction'"},
	{"minimumZero", {"-x=0"}, 1, "Invalid minimum x value 0: the minimum element width must be a number larger than 0."},
	{"minimumNegative", {"--minimumY=-0.01"}, 1, "Invalid minimum y value -0.01"},
	{"minimumNotANumber", {"-z=small"}, 1, "Invalid  argument for minimum z option. Please check command line syntax."},
	{"maximumNotANumber", {"-X=big"}, 1, "Invalid  argument for maximum x option. Please check command line syntax."},
	{"noGrid", {}, 8, "Invalid discretisation for x, y, z in project file found. Please check project file.",
	 "<VallornProject fileVersion=\"6.1\"><Materials/></VallornProject>"},
	{"assignmentOutsideGrid", {}, 1, "Error while trying to update grid before actual discretisation takes place.",
	 "<VallornProject fileVersion=\"6.1\"><Discretization><XSteps>0.1</XSteps></Discretization><Assignments>"
	 "<Assignment type=\"Output\" location=\"Element\"><Reference>O</Reference><Range>0 0 3 0</Range></Assignment>"
	 "</Assignments></VallornProject>"}
};

TEST_P(DiscretiserError, endsWithMessageAndExitCodeAndLeavesTheProject) {
	const ErrorCase & c = GetParam();
	write(c.project);
	const RunResult r = run(c.args, c.withProject);
	EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
	EXPECT_TRUE(contains(r.output, c.message)) << r.output;
	EXPECT_TRUE(contains(r.output, "VALLORN 6 Project Discretiser/Grid Generator, Version 2.1")) << r.output;
	EXPECT_EQ(VallornTest::TempDir::readFile(m_project), m_original);
	EXPECT_TRUE(strayFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(CommandLine, DiscretiserError, ::testing::ValuesIn(ERROR_CASES), errorCaseName);

} // namespace


TEST(DiscretiserTerminal, waitsForAKeyOnATerminalUnlessCloseOnExit) {
	VallornTest::TempDir work;
	work.writeFile("p.v6p", TWO_LAYERS);
	struct Case {
		std::vector<std::string>	args;
		int							exitCode;
		bool						prompted;
	};
	const Case cases[] = {
		{{"p.v6p"}, 0, true},
		{{"-q", "p.v6p"}, 0, false},
		{{}, 1, true},							// missing project file
		{{"--close-on-exit"}, 1, false},
		{{"-c=(0,0)", "p.v6p"}, 1, true},		// a selection error
		{{"-m=equi", "-q", "p.v6p"}, 1, false},	// the critical error
		{{"--help"}, 0, true}
	};
	for (const Case & c : cases) {
		std::string trace;
		for (const std::string & a : c.args)
			trace += a + " ";
		SCOPED_TRACE(trace);
		const VallornTest::TerminalRun r = VallornTest::runOnTerminal(DISCRETISER, c.args, work.m_path);
		EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
		EXPECT_EQ(r.prompted, c.prompted) << r.output;
	}
}
