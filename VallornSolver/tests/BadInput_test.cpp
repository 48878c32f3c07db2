/*	Malformed projects, materials and climate files given to the console solver: each
	is refused at set-up with exit code 1 and a message that names the value, element,
	line or file at fault, before any step is computed. The shipped examples are
	copied into a temporary folder and changed there, one fault per case.
*/
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

namespace fs = std::filesystem;

namespace {

const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const EXAMPLES = VALLORN_EXAMPLES_DIR;

/*! One fault: a text replaced in a file of the examples, and what the solver must say. */
struct BadInputCase {
	const char *	name;
	const char *	example;	///< example folder and project name
	const char *	file;		///< file changed, relative to the examples folder
	std::string		from;		///< text replaced (must occur in the file)
	std::string		to;
	const char *	message;	///< part of the solver's output
};

void PrintTo(const BadInputCase & c, std::ostream * os) { *os << c.name; }

std::string readText(const fs::path & p) {
	return VallornTest::TempDir::readFile(p);
}

/*! 100 000 nested elements inside the project's root element. */
std::string deepNesting() {
	std::string s;
	for (int i = 0; i < 100000; ++i)
		s += "<a>";
	return "<VallornProject fileVersion=\"6.1.0\">\n" + s;
}

class BadInputTest : public ::testing::TestWithParam<BadInputCase> {};

} // namespace


TEST_P(BadInputTest, RefusedWithExitCodeAndMessage) {
	const BadInputCase & c = GetParam();
	VallornTest::TempDir work;
	fs::copy(EXAMPLES, work.m_path, fs::copy_options::recursive);
	const fs::path file = work.m_path / c.file;
	std::string text = readText(file);
	const std::size_t pos = text.find(c.from);
	ASSERT_NE(pos, std::string::npos) << c.from;
	text.replace(pos, c.from.size(), c.to);
	std::ofstream(file, std::ios::binary) << text;

	const fs::path dir = work.m_path / c.example;
	const fs::path out = work.m_path / "out.txt";
	const std::string cmd = "cd '" + dir.string() + "' && timeout 120 '" + SOLVER + "' -x --num-threads=1 '" +
							c.example + ".v6p' < /dev/null > '" + out.string() + "' 2>&1";
	const int status = std::system(cmd.c_str());
	const std::string output = readText(out);
	ASSERT_TRUE(WIFEXITED(status)) << output;
	EXPECT_EQ(WEXITSTATUS(status), 1) << output;
	EXPECT_NE(output.find(c.message), std::string::npos) << output;
	EXPECT_NE(output.find("Critical error, simulation aborted."), std::string::npos) << output;
	EXPECT_EQ(output.find("Running solver from time"), std::string::npos) << "refused before the first step";
}

INSTANTIATE_TEST_SUITE_P(Solver, BadInputTest, ::testing::Values(
	BadInputCase{ "DurationNaN", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>",
		"<KOR:Parameter name=\"Duration\" unit=\"a\">nan</KOR:Parameter>",
		"Error in XML file, line 19: Value 'nan' of parameter 'Duration' is not a finite number." },
	BadInputCase{ "DurationUnsetMarker", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>",
		"<KOR:Parameter name=\"Duration\" unit=\"a\">1.#QNAN</KOR:Parameter>",
		"Parameter 'Duration' of the interval is not a finite number." },
	BadInputCase{ "InitialRelativeHumidityNaN", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Value\" unit=\"%\">80</KOR:Parameter>",
		"<KOR:Parameter name=\"Value\" unit=\"%\">NaN</KOR:Parameter>",
		"Value 'NaN' of parameter 'Value' is not a finite number." },
	BadInputCase{ "InitialTemperatureBelowAbsoluteZero", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Value\" unit=\"C\">20</KOR:Parameter>",
		"<KOR:Parameter name=\"Value\" unit=\"C\">-300</KOR:Parameter>",
		"Initial condition 'Initial temperature' has a temperature below absolute zero (-26.85 K)." },
	BadInputCase{ "NegativeHeatExchangeCoefficient", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">25</KOR:Parameter>",
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">-25</KOR:Parameter>",
		"Parameter 'ExchangeCoefficient' of boundary condition 'Outside heat conduction' must not be negative" },
	BadInputCase{ "ClimateRelativeHumidityAbove100", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"%\">80</KOR:Parameter>",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"%\">120</KOR:Parameter>",
		"Climate condition 'Outdoor relative humidity' has a relative humidity of 120 %, outside 0 to 100 %." },
	BadInputCase{ "ClimateTemperatureBelowAbsoluteZero", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"C\">0</KOR:Parameter>",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"C\">-400</KOR:Parameter>",
		"Climate condition 'Outdoor temperature' has a temperature below absolute zero" },
	BadInputCase{ "GridStepNaN", "Wall1D", "Wall1D/Wall1D.v6p",
		"<XSteps unit=\"mm\">1.1058 1.4376", "<XSteps unit=\"mm\">1.1058 nan",
		"Error in XML file, line 29: Width 2 of 'XSteps' is not a finite number." },
	BadInputCase{ "OutputGridOfTooManyRows", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>",
		"<KOR:Parameter name=\"StepSize\" unit=\"s\">0.001</KOR:Parameter>",
		"Output grid 'hourly' would write 3.1536e+10 rows within the simulation interval, more than 1e+09" },
	BadInputCase{ "NestedElements", "Wall1D", "Wall1D/Wall1D.v6p",
		"<VallornProject fileVersion=\"6.1.0\">", deepNesting(),
		"elements are nested deeper than 256 levels." },
	BadInputCase{ "MaterialPorosityAboveOne", "Wall1D", "materials/ClayBrick_101.m6",
		"THETA_POR                = 0.32 m3/m3", "THETA_POR                = 3.2 m3/m3",
		"Parameter THETA_POR = 3.2 (base units) lies outside its physical range: it must be > 0 and <= 1 m3/m3." },
	BadInputCase{ "MaterialDensityNegative", "Wall1D", "materials/ClayBrick_101.m6",
		"RHO                      = 1800 kg/m3", "RHO                      = -1800 kg/m3",
		"Parameter RHO = -1800 (base units) lies outside its physical range: it must be > 0 kg/m3." },
	BadInputCase{ "MaterialConductivityNaN", "Wall1D", "materials/ClayBrick_101.m6",
		"LAMBDA                   = 0.6 W/mK", "LAMBDA                   = nan W/mK",
		"Invalid format of argument 'nan W/mK' to keyword 'LAMBDA'." },
	BadInputCase{ "MaterialCapillaryPressureAbsurd", "Wall1D", "materials/ClayBrick_101.m6",
		"      12               10               9                8.5",
		"      2.1e9            10               9                8.5",
		"Value 1 of the y values of function pC(Theta_l)_de is 2.1e+09, outside its physical range" },
	BadInputCase{ "ClimateValueInfinite", "ExteriorWall", "ExteriorWall/climate/Vallornheim.epw",
		"?9*9*9?9?9?9,8.1,6.5,90,98212,", "?9*9*9?9?9?9,inf,6.5,90,98212,",
		"Value 'inf' in field 7 of line 10 of '" }
), [](const ::testing::TestParamInfo<BadInputCase> & info) { return std::string(info.param.name); });
