/*	Malformed projects, materials and climate files given to the console solver: each
	is refused at set-up with exit code 1 and a message that names the value, element,
	line or file at fault, before any step is computed. The shipped examples are
	copied into a temporary folder and changed there, one fault per case.
	A second table gives input values that are NaN, negative where the quantity cannot
	be, or absurd, one of each checked kind: the message must name the parameter, the
	object (condition, material, section) and the file. A third gives location climate
	data with values missing that the run takes from them.
*/
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornProgressGuard.h>
#include <VallornTestSupport.h>

#include <ZELM_ClimateDataLoader.h>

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


/*! The solver's output and exit status for the examples with one text replaced. The run
	gets at most 2 GB of address space, so that a grid too large for the computer ends in
	an allocation failure, not in the system's memory killer.
*/
struct SolverRun {
	int				status = -1;
	std::string		output;
	/*! Files in the results and var folders of the run's output folder after the run. */
	std::size_t		writtenFiles = 0;
};

/*! The solver's output and exit status for the examples copied and changed by prepare
	(given the folder of the copy; it reports its own failures).
*/
SolverRun runPrepared(const char * example, const std::function<bool(const fs::path &)> & prepare) {
	SolverRun run;
	VallornTest::TempDir work;
	VallornTest::copyExampleTree(EXAMPLES, work.m_path);
	if (!prepare(work.m_path))
		return run;

	const fs::path dir = work.m_path / example;
	const fs::path out = work.m_path / "out.txt";
	// at most 2 GB of address space, so that a grid too big is refused before it is allocated;
	// not under AddressSanitizer, which reserves terabytes of address space for its shadow memory
#if defined(__SANITIZE_ADDRESS__)
	const std::string limit = "";
#else
	const std::string limit = "ulimit -v 2000000 && ";
#endif
	const std::string cmd = "cd '" + dir.string() + "' && " + limit + "'" + SOLVER +
							"' -x --num-threads=1 '" + example + ".v6p' < /dev/null > '" + out.string() + "' 2>&1";
	run.status = VallornTest::runGuarded(cmd, dir);
	run.output = readText(out);
	for (const char * sub : { "results", "var" }) {
		const fs::path folder = dir / example / sub;
		std::error_code ec;
		if (fs::is_directory(folder, ec))
			for (const fs::directory_entry & e : fs::recursive_directory_iterator(folder, ec))
				run.writtenFiles += e.is_regular_file() ? 1 : 0;
	}
	return run;
}

/*! Replaces the first occurrence of a text in a file; false (and a failure) when it is not there. */
bool replaceInFile(const fs::path & file, const std::string & from, const std::string & to) {
	std::string text = readText(file);
	const std::size_t pos = text.find(from);
	if (pos == std::string::npos) {
		ADD_FAILURE() << "text to replace not found: " << from.substr(0, 200);
		return false;
	}
	text.replace(pos, from.size(), to);
	std::ofstream(file, std::ios::binary) << text;
	return true;
}

SolverRun runChanged(const char * example, const char * changedFile, const std::string & from, const std::string & to) {
	return runPrepared(example, [&](const fs::path & work) { return replaceInFile(work / changedFile, from, to); });
}

/*! Refused at set-up: exit code 1, the solver's abort line, no step computed and no result
	or state file written.
*/
void expectRefusedAtSetup(const SolverRun & run) {
	ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
	EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
	EXPECT_NE(run.output.find("Critical error, simulation aborted."), std::string::npos) << run.output;
	EXPECT_EQ(run.output.find("Running solver from time"), std::string::npos) << "refused before the first step";
	EXPECT_EQ(run.writtenFiles, 0u) << "no result or state file of a refused run";
}

} // namespace


TEST_P(BadInputTest, RefusedWithExitCodeAndMessage) {
	const BadInputCase & c = GetParam();
	const SolverRun run = runChanged(c.example, c.file, c.from, c.to);
	expectRefusedAtSetup(run);
	EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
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
	// a temperature amplitude in C would be read as a temperature of 282.15 K
	BadInputCase{ "TemperatureAmplitudeInCelsius", "Exfiltration1D", "Exfiltration1D/Exfiltration1D.v6p",
		"<KOR:Parameter name=\"Amplitude1\" unit=\"K\">9</KOR:Parameter>",
		"<KOR:Parameter name=\"Amplitude1\" unit=\"C\">9</KOR:Parameter>",
		"Parameter 'Amplitude1' is a temperature difference and must be given in K, not in C "
		"(9 C would be taken as the temperature 282.15 K).\nError reading element 'KOR:Parameter' in ClimateCondition element.\n"
		"Error reading entry 1! Please check line: 51." },
	BadInputCase{ "InitialTemperatureBelowAbsoluteZero", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"Value\" unit=\"C\">20</KOR:Parameter>",
		"<KOR:Parameter name=\"Value\" unit=\"C\">-300</KOR:Parameter>",
		"Initial condition 'Initial temperature' has a temperature below absolute zero (-26.85 K)." },
	BadInputCase{ "NegativeHeatExchangeCoefficient", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">25</KOR:Parameter>",
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">-25</KOR:Parameter>",
		"Parameter 'ExchangeCoefficient' of boundary condition 'Outside heat conduction' is -25 W/m2K: it must be >= 0 W/m2K" },
	BadInputCase{ "ClimateRelativeHumidityAbove100", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"%\">80</KOR:Parameter>",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"%\">120</KOR:Parameter>",
		"Climate condition 'Outdoor relative humidity' has a relative humidity of 120 %, outside 0 to 100 %." },
	BadInputCase{ "ClimateTemperatureBelowAbsoluteZero", "Wall1D", "Wall1D/Wall1D.v6p",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"C\">0</KOR:Parameter>",
		"<KOR:Parameter name=\"ConstantValue\" unit=\"C\">-400</KOR:Parameter>",
		"Climate condition 'Outdoor temperature' has a temperature below absolute zero" },
	BadInputCase{ "GridStepNaN", "Wall1D", "Wall1D/Wall1D.v6p",
		"<XSteps unit=\"mm\">0.1 0.15", "<XSteps unit=\"mm\">0.1 nan",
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
		"Parameter RHO = -1800 (base units) lies outside its physical range: it must be > 0 and <= 25000 kg/m3." },
	BadInputCase{ "MaterialConductivityNaN", "Wall1D", "materials/ClayBrick_101.m6",
		"LAMBDA                   = 0.6 W/mK", "LAMBDA                   = nan W/mK",
		"Invalid format of argument 'nan W/mK' to keyword 'LAMBDA'." },
	BadInputCase{ "MaterialCapillaryPressureAbsurd", "Wall1D", "materials/ClayBrick_101.m6",
		"      12               10               9                8.5",
		"      2.1e9            10               9                8.5",
		"Value 1 of the y values of function pC(Theta_l)_de is 2.1e+09, outside its physical range" },
	BadInputCase{ "ClimateValueInfinite", "ExteriorWall", "ExteriorWall/climate/Vallornheim.epw",
		"?9*9*9?9?9?9,8.1,6.5,90,98212,", "?9*9*9?9?9?9,inf,6.5,90,98212,",
		"Value 'inf' in field 7 of line 10 of '" },
	// weather lines that do not follow the calendar: a July hour at 1 January 13:00, an hour twice
	BadInputCase{ "ClimateHourOutOfOrder", "ExteriorWall", "ExteriorWall/climate/Vallornheim.epw",
		"\n2023,1,1,13,60,", "\n2023,7,7,13,60,",
		"Line 21 of 'climate/Vallornheim.epw' holds month 7, day 7, hour 13, but month 1, day 1, hour 13 belongs there." },
	BadInputCase{ "ClimateHourRepeated", "ExteriorWall", "ExteriorWall/climate/Vallornheim.epw",
		"\n2023,1,1,13,60,", "\n2023,1,1,12,60,",
		"Line 21 of 'climate/Vallornheim.epw' holds month 1, day 1, hour 12, but month 1, day 1, hour 13 belongs there. "
		"The data lines must hold every hour of the year once, in order. The line repeats the hour of the line before it." },
	// weather lines that cannot be read: refused with the line, the field and what it holds
	BadInputCase{ "ClimateLastLineMissing", "ExteriorWall", "ExteriorWall/climate/Vallornheim.epw",
		"\n2023,12,31,24,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,3.1,3.1,100,97947,0,0,303,0,0,0,0,0,0,9999,198,"
		"4.5,10,9,8.0,300,0,919999999,11,0.081,0,3,0.20,1.7,1.0\n", "\n",
		"Line 8768 of 'climate/Vallornheim.epw' is missing: the file ends after 8759 data lines, but the year has 8760 "
		"hours, one data line each (the first hour missing is month 12, day 31, hour 24).\n"
		"Error reading file 'climate/Vallornheim.epw' for hour 8759." },
	BadInputCase{ "ClimateLineCutAfterField15", "ExteriorWall", "ExteriorWall/climate/Vallornheim.epw",
		"\n2023,1,1,21,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,4.9,1.9,81,98588,0,0,301,0,0,0,0,0,0,9999,251,"
		"8.6,9,8,16.5,600,0,999999999,10,0.081,0,88,0.20,0.0,1.0\n",
		"\n2023,1,1,21,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,4.9,1.9,81,98588,0,0,301,0,0\n",
		"Line 29 of 'climate/Vallornheim.epw' holds 15 comma-separated field(s), a data line at least 35: field 16 (diffuse "
		"horizontal radiation) and the fields after it are missing. Found: '2023,1,1,21,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9"
		"?9?9?9*9*9?9?9?9,4.9,1.9,81,98588,0,0,301,0,0'.\nError reading file 'climate/Vallornheim.epw' for hour 20." },
	BadInputCase{ "ClimateTemperatureFieldEmpty", "ExteriorWall", "ExteriorWall/climate/Vallornheim.epw",
		"\n2023,1,1,21,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,4.9,",
		"\n2023,1,1,21,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,,",
		"Line 29 of 'climate/Vallornheim.epw', field 7 (dry bulb temperature) is empty; a number belongs there.\n"
		"Error reading file 'climate/Vallornheim.epw' for hour 20." },
	BadInputCase{ "ClimateRainFileMissingMarker", "ExteriorWall", "ExteriorWall/climate/Vallornheim_Rain.ccd",
		"\n4 05:30:00 0.0\n", "\n4 05:30:00 -9999\n",
		"value -9999 mm/h at hour 101.5 (day 4, 05:30:00) lies outside the plausible range 0 to 100 mm/h. Correct the value "
		"or choose other climate data.\nLine 108 of 'climate/Vallornheim_Rain.ccd' gives it: field 3 (RainFluxHorizontal) "
		"holds -9999 kg/m2h. -9999 marks a missing value in location climate data" }
), [](const ::testing::TestParamInfo<BadInputCase> & info) { return std::string(info.param.name); });


namespace {

/*! One input value of the examples changed: the texts the solver's messages must hold. */
struct InputValueCase {
	const char *				name;
	const char *				example;	///< example folder and project name
	const char *				file;		///< file changed, relative to the examples folder
	std::string					from;		///< text replaced (must occur in the file)
	std::string					to;
	std::vector<std::string>	names;		///< parameter, object and file as the messages give them
};

void PrintTo(const InputValueCase & c, std::ostream * os) { *os << c.name; }

class InputValueTest : public ::testing::TestWithParam<InputValueCase> {};

std::string parameter(const std::string & name, const std::string & unit, const std::string & value) {
	return "<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + value + "</KOR:Parameter>";
}

/*! A z/y grid of n widths of 1 mm each. */
std::string steps(const char * axis, int n) {
	std::string s = std::string("<") + axis + " unit=\"m\">";
	for (int i = 0; i < n; ++i)
		s += i == 0 ? "0.001" : " 0.001";
	return s + "</" + axis + ">";
}

const char * const WALL = "Wall1D/Wall1D.v6p";
const char * const EXTERIOR = "ExteriorWall/ExteriorWall.v6p";
const char * const BRICK = "materials/ClayBrick_101.m6";
const char * const BRICK_ERROR = "Error reading material file '../materials/ClayBrick_101.m6'.";
const std::string WALL_DEPTH = "<YSteps unit=\"m\">1</YSteps>\n\t\t<ZSteps unit=\"m\">1</ZSteps>";

std::vector<InputValueCase> inputValueCases() {
	const auto P = parameter;
	return {
		// boundary conditions: coefficients of every kind, absurd exchange coefficients
		{ "HeatExchangeAbsurd", "Wall1D", WALL, P("ExchangeCoefficient", "W/m2K", "25"), P("ExchangeCoefficient", "W/m2K", "1e12"),
		  { "Parameter 'ExchangeCoefficient' of boundary condition 'Outside heat conduction' is 1e+12 W/m2K: it must be >= 0 W/m2K and <= 1e+06 W/m2K." } },
		{ "VapourExchangeNegative", "Wall1D", WALL, P("ExchangeCoefficient", "s/m", "1.2e-7"), P("ExchangeCoefficient", "s/m", "-1.2e-7"),
		  { "Parameter 'ExchangeCoefficient' of boundary condition 'Outside vapour diffusion' is -1.2e-07 s/m" } },
		{ "VapourExchangeAbsurd", "Wall1D", WALL, P("ExchangeCoefficient", "s/m", "1.2e-7"), P("ExchangeCoefficient", "s/m", "1e3"),
		  { "Parameter 'ExchangeCoefficient' of boundary condition 'Outside vapour diffusion' is 1000 s/m: it must be >= 0 s/m and <= 1 s/m." } },
		{ "AbsorptionAboveOne", "ExteriorWall", EXTERIOR, P("SurfaceAbsorptionCoefficient", "---", "0.68"), P("SurfaceAbsorptionCoefficient", "---", "1.5"),
		  { "Parameter 'SurfaceAbsorptionCoefficient' of boundary condition 'Outside short-wave radiation' is 1.5 ---: it must be >= 0 and <= 1." } },
		{ "AbsorptionNegative", "ExteriorWall", EXTERIOR, P("SurfaceAbsorptionCoefficient", "---", "0.68"), P("SurfaceAbsorptionCoefficient", "---", "-0.1"),
		  { "Parameter 'SurfaceAbsorptionCoefficient' of boundary condition 'Outside short-wave radiation' is -0.1" } },
		{ "EmissionAboveOne", "ExteriorWall", EXTERIOR, P("SurfaceEmissionCoefficient", "---", "0.9"), P("SurfaceEmissionCoefficient", "---", "2"),
		  { "Parameter 'SurfaceEmissionCoefficient' of boundary condition 'Outside long-wave radiation' is 2" } },
		{ "RainExposureNegative", "ExteriorWall", EXTERIOR, P("ExposureCoefficient", "---", "0.7"), P("ExposureCoefficient", "---", "-0.7"),
		  { "Parameter 'ExposureCoefficient' of boundary condition 'Outside wind-driven rain' is -0.7" } },
		{ "RainExposureAbsurd", "ExteriorWall", EXTERIOR, P("ExposureCoefficient", "---", "0.7"), P("ExposureCoefficient", "---", "1e6"),
		  { "Parameter 'ExposureCoefficient' of boundary condition 'Outside wind-driven rain' is 1e+06 ---: it must be >= 0 and <= 10." } },
		{ "RainTemperatureAbsurd", "ExteriorWall", EXTERIOR, P("MinRainTemperature", "C", "0"), P("MinRainTemperature", "C", "500"),
		  { "Parameter 'MinRainTemperature' of boundary condition 'Outside wind-driven rain' is 500 C" } },
		// interfaces, field and contact conditions
		{ "InclinationAbsurd", "ExteriorWall", EXTERIOR, P("Inclination", "Deg", "90"), P("Inclination", "Deg", "200"),
		  { "Parameter 'Inclination' out of range", "Interface definition 'Outside'" } },
		{ "RainSourceFractionAboveOne", "RainPenetration1D", "RainPenetration1D/RainPenetration1D.v6p",
		  P("RainFraction", "---", "0.01"), P("RainFraction", "---", "5"),
		  { "Parameter 'RainFraction' out of range", "field condition 'Rain behind the render'" } },
		{ "VOCTransferNegative", "VOCEmission1D", "VOCEmission1D/VOCEmission1D.v6p",
		  P("VOCMassTransferCoefficient", "m/s", "0.0015"), P("VOCMassTransferCoefficient", "m/s", "-0.0015"),
		  { "Parameter 'VOCMassTransferCoefficient' out of range", "contact condition 'Board surface'" } },
		// initial conditions
		{ "InitialRelativeHumidityAbove100", "Wall1D", WALL, P("Value", "%", "80"), P("Value", "%", "150"),
		  { "Initial condition 'Initial relative humidity' has an invalid relative humidity (> 100 %)." } },
		// temperatures beyond those of air (1e6 C ran at the upper temperature limit, 150 C failed
		// in the integrator); the warning of a high temperature stays
		{ "InitialTemperatureAbsurd", "Wall1D", WALL, P("Value", "C", "20"), P("Value", "C", "1e6"),
		  { "Initial condition 'Initial temperature' has probably an invalid temperature (>= 100 C).",
		    "Initial condition 'Initial temperature' has a temperature of 1e+06 C, outside the range of air temperatures from -100 to 100 C." } },
		{ "InitialTemperatureAboveAirRange", "Wall1D", WALL, P("Value", "C", "20"), P("Value", "C", "150"),
		  { "Initial condition 'Initial temperature' has a temperature of 150 C, outside the range of air temperatures from -100 to 100 C." } },
		{ "InitialPollutantNegative", "VOCEmission1D", "VOCEmission1D/VOCEmission1D.v6p", P("Value", "kg/m3", "0.005"), P("Value", "kg/m3", "-0.005"),
		  { "Initial condition 'Toluene in the board' has an invalid mass density (< 0 kg/m3)." } },
		// simulation interval, solver settings, output intervals
		{ "DurationZero", "Wall1D", WALL, P("Duration", "a", "1"), P("Duration", "a", "0"),
		  { "Parameter 'Duration' of the simulation interval of section 'Init' is 0 a: it must be > 0 a and <= 1000 a." } },
		{ "DurationNegative", "Wall1D", WALL, P("Duration", "a", "1"), P("Duration", "d", "-3"),
		  { "DURATION parameter is negative in interval.", "Init has invalid parameters." } },
		{ "DurationAbsurd", "Wall1D", WALL, P("Duration", "a", "1"), P("Duration", "a", "1e12"),
		  { "Parameter 'Duration' of the simulation interval of section 'Init' is 1e+12 a" } },
		{ "MaxTimeStepZero", "ExteriorWall", EXTERIOR, P("MaxTimeStep", "h", "1"), P("MaxTimeStep", "h", "0"),
		  { "Parameter 'MaxTimeStep' of the solver settings of section 'Init' is 0 h: it must be > 0 s." } },
		{ "MaxTimeStepNegative", "ExteriorWall", EXTERIOR, P("MaxTimeStep", "h", "1"), P("MaxTimeStep", "h", "-1"),
		  { "Parameter 'MaxTimeStep' of the solver settings of section 'Init' is -1 h" } },
		{ "RelativeToleranceAboveOne", "ExteriorWall", EXTERIOR, P("MaxTimeStep", "h", "1"), P("MaxTimeStep", "h", "1") + P("RelTol", "---", "2"),
		  { "Parameter 'RelTol' of the solver settings of section 'Init' is 2 ---: it must be > 0 and < 1." } },
		{ "OutputStepZero", "Wall1D", WALL, P("StepSize", "h", "1"), P("StepSize", "h", "0"),
		  { "STEPSIZE  parameter of interval #1 in Output Grid 'hourly' is <= 0" } },
		// grid: widths, and grids too large for the solver or the computer
		{ "GridWidthNegative", "Wall1D", WALL, "<XSteps unit=\"mm\">0.1 0.15", "<XSteps unit=\"mm\">0.1 -0.15",
		  { "x-steps vector contains negative or zero width" } },
		{ "GridDepthZero", "Wall1D", WALL, "<YSteps unit=\"m\">1</YSteps>", "<YSteps unit=\"m\">0</YSteps>",
		  { "y-steps vector contains negative or zero width" } },
		{ "GridStepAbsurd", "Section2D", "Section2D/Section2D.v6p", "18.6265 23.283 29.1039", "18.6265 1e308 29.1039",
		  { "y-step 28 is 1e+305 m, larger than the limit of 10 km.", "Disc has invalid parameters." } },
		// a first step of 1e-300 mm for 0.1 mm (it failed in the integrator at t = 0 without naming it)
		{ "GridStepTiny", "Wall1D", WALL, "<XSteps unit=\"mm\">0.1 0.15", "<XSteps unit=\"mm\">1e-300 0.15",
		  { "Invalid discretization found in section 'Discretization', x-step 1 is 1e-303 m, smaller than the limit of 0.001 mm.",
		    "Disc has invalid parameters." } },
		{ "GridExtentAbsurd", "Wall1D", WALL, WALL_DEPTH, "<YSteps unit=\"m\">6000 6000</YSteps>\n\t\t<ZSteps unit=\"m\">1</ZSteps>",
		  { "the construction extends 12000 m in y, more than the limit of 10 km." } },
		{ "GridBeyondNumbering", "Wall1D", WALL, WALL_DEPTH, steps("YSteps", 20000) + steps("ZSteps", 20000),
		  { "The grid of 110 x 20000 x 20000 = 4.4e+10 elements has more elements than the solver can number" } },
		{ "GridBeyondMemory", "Wall1D", WALL, WALL_DEPTH, steps("YSteps", 4000) + steps("ZSteps", 4000),
		  { "The grid of 110 x 4000 x 4000 = 1.76e+09 elements needs at least" } },
		{ "GridBeyondAddressSpace", "Wall1D", WALL, WALL_DEPTH, steps("YSteps", 300) + steps("ZSteps", 300),
		  { "grid of 110 x 300 x 300 = 9.9e+06 elements" } },
		// materials: base parameters and tables, negative and absurd
		{ "MaterialConductivityAbsurd", "Wall1D", BRICK, "LAMBDA                   = 0.6 W/mK", "LAMBDA                   = 1e12 W/mK",
		  { "Parameter LAMBDA = 1e+12 (base units) lies outside its physical range: it must be > 0 and <= 1e+05 W/mK.", BRICK_ERROR } },
		{ "MaterialDensityAbsurd", "Wall1D", BRICK, "RHO                      = 1800 kg/m3", "RHO                      = 1e9 kg/m3",
		  { "Parameter RHO = 1e+09 (base units) lies outside its physical range", BRICK_ERROR } },
		{ "MaterialHeatCapacityNegative", "Wall1D", BRICK, "CE                       = 850 J/kgK", "CE                       = -850 J/kgK",
		  { "Parameter CE = -850 (base units) lies outside its physical range", BRICK_ERROR } },
		{ "MaterialHeatCapacityAbsurd", "Wall1D", BRICK, "CE                       = 850 J/kgK", "CE                       = 1e10 J/kgK",
		  { "Parameter CE = 1e+10 (base units) lies outside its physical range: it must be > 0 and <= 1e+05 J/kgK.", BRICK_ERROR } },
		{ "MaterialVapourResistanceNegative", "Wall1D", BRICK, "MEW                      = 10 -", "MEW                      = -10 -",
		  { "Parameter MEW = -10 (base units) lies outside its physical range", BRICK_ERROR } },
		{ "MaterialPorosityNegative", "Wall1D", BRICK, "THETA_POR                = 0.32 m3/m3", "THETA_POR                = -0.32 m3/m3",
		  { "Parameter THETA_POR = -0.32 (base units) lies outside its physical range", BRICK_ERROR } },
		{ "MaterialWaterUptakeAbsurd", "Wall1D", BRICK, "AW                       = 0.3 kg/m2s05", "AW                       = 3000 kg/m2s05",
		  { "Parameter AW = 3000 (base units) lies outside its physical range", BRICK_ERROR } },
		{ "MaterialConductivityTableNegative", "Wall1D", BRICK, "      0.6              0.74", "      -0.6             0.74",
		  { "Value 1 of the y values of function lambda(Theta_l) is -0.6, outside its physical range", BRICK_ERROR } },
		// more water than the pores hold: the effective saturation and a storage function value
		{ "MaterialSaturationAbovePorosity", "Wall1D", BRICK, "THETA_EFF                = 0.25 m3/m3", "THETA_EFF                = 0.5 m3/m3",
		  { "Parameter THETA_EFF = 0.5 m3/m3 is larger than the open porosity THETA_POR = 0.32 m3/m3", BRICK_ERROR } },
		{ "MaterialStorageTableAbovePorosity", "Wall1D", BRICK, "      0.25             0.249            0.246",
		  "      0.9              0.249            0.246",
		  { "Value 1 of the y values of function Theta_l(pC)_de is 0.9 m3/m3, larger than the open porosity THETA_POR = 0.32 m3/m3",
		    BRICK_ERROR } },
		// salt database: a negative kinetics exponent (the run crawled without end)
		{ "SaltKineticsExponentNegative", "SaltDrying1D", "SaltDrying1D/NaCl.sdb", "Kinetics\n  1e-2 1.0\n  1e-2 1.0",
		  "Kinetics\n  1e-2 1.0\n  1e-2 -0.0001",
		  { "Kinetics parameter g_sol of salt 'Halite' is -0.0001: the exponent must be greater than 0.",
		    "Error reading salt database file 'NaCl.sdb'." } },
		{ "MaterialLiquidConductivityTableNaN", "Wall1D", BRICK, "      -22.23           -21.23", "      nan              -21.23",
		  { "'nan' at character pos #6 is not a valid number.", "lgKl(Theta_l)", BRICK_ERROR } },
	};
}

} // namespace


TEST_P(InputValueTest, RefusedNamingParameterObjectAndFile) {
	const InputValueCase & c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
	// this grid is refused by the allocation failure the address-space limit brings about
	if (std::string(c.name) == "GridBeyondAddressSpace")
		GTEST_SKIP() << "needs the address-space limit, under which AddressSanitizer cannot start";
#endif
	const SolverRun run = runChanged(c.example, c.file, c.from, c.to);
	expectRefusedAtSetup(run);
	// the project file is named on top of every set-up error
	std::vector<std::string> names = c.names;
	names.push_back("Project file '" + std::string(c.example) + ".v6p' cannot be set up for calculation.");
	for (const std::string & n : names)
		EXPECT_NE(run.output.find(n), std::string::npos) << "'" << n << "' not in:\n" << run.output;
}

INSTANTIATE_TEST_SUITE_P(Solver, InputValueTest, ::testing::ValuesIn(inputValueCases()),
	[](const ::testing::TestParamInfo<InputValueCase> & info) { return std::string(info.param.name); });


namespace {

/*! Location climate data with values missing (-9999) that the run takes from them. */
struct MissingClimateCase {
	const char *	name;
	int				quantity;		///< ZELM::ClimateDataLoader::component_t
	unsigned int	first, count;	///< missing hours
	const char *	message;		///< part of the solver's output
};

void PrintTo(const MissingClimateCase & c, std::ostream * os) { *os << c.name; }

class MissingClimateTest : public ::testing::TestWithParam<MissingClimateCase> {};

} // namespace


// ExteriorWall run on a container made from its weather file with values taken out: a series
// missing throughout, or a gap too long to bridge, is refused before the first step (the run
// took 20 C or 80 % for them)
TEST_P(MissingClimateTest, RefusedAtSetupNamingFileAndQuantity) {
	const MissingClimateCase & c = GetParam();
	const SolverRun run = runPrepared("ExteriorWall", [&](const fs::path & work) {
		const fs::path climate = work / "ExteriorWall" / "climate";
		ZELM::ClimateDataLoader l;
		l.readClimateData(KOR::Path((climate / "Vallornheim.epw").string()), false);
		for (unsigned int k = c.first; k < c.first + c.count; ++k)
			l.m_data[c.quantity][k] = ZELM::ClimateDataLoader::MISSING_VALUE;
		l.writeClimateDataKOR(KOR::Path((climate / "missing.c6b").string()));
		return replaceInFile(work / "ExteriorWall" / "ExteriorWall.v6p", "${Example Climate}/Vallornheim.epw",
							 "${Example Climate}/missing.c6b");
	});
	expectRefusedAtSetup(run);
	EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Solver, MissingClimateTest, ::testing::Values(
	MissingClimateCase{ "TemperatureThroughout", ZELM::ClimateDataLoader::CQ_TEMPERATURE, 0, 8760,
		"Climate data file 'climate/missing.c6b' holds no value of the air temperature (every value is marked missing), "
		"but the project takes the air temperature from it." },
	MissingClimateCase{ "HumidityThroughout", ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY, 0, 8760,
		"Climate data file 'climate/missing.c6b' holds no value of the relative humidity" },
	MissingClimateCase{ "TemperatureGapOf7Hours", ZELM::ClimateDataLoader::CQ_TEMPERATURE, 100, 7,
		"Climate data file 'climate/missing.c6b': the air temperature is missing in hour 100 of the year (day 4, 04:00 to "
		"05:00) for 7 h, longer than the 6 h that are filled by interpolation." }
), [](const ::testing::TestParamInfo<MissingClimateCase> & info) { return std::string(info.param.name); });
