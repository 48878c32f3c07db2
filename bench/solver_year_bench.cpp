/*	Benchmark of a whole simulation: one year of a one-dimensional wall.

	The wall is 240 mm brick (outside, left) and 100 mm insulation (inside,
	right) in 200 elements, graded towards the surfaces and the material joint.
	Heat and moisture transport (BEHeatMoisture) with heat conduction and vapour
	diffusion exchange at both surfaces. The outdoor climate changes every hour:
	temperature and relative humidity are tabulated hourly values (annual and
	daily waves with a reproducible pseudo-random weather part), written by the
	benchmark into ".ccd" files next to the project; the indoor climate is
	constant. Profiles of temperature, relative humidity and moisture content
	are written once a day.

	The model runs in-process as the console solver runs it (directories, model
	set-up, solver framework, statistics) with the automatic solver choice on
	one thread. The benchmark then prints the wall time and the integrator
	figures of "summary.txt": steps, right-hand-side evaluations, Jacobian
	evaluations and factorisations (linear solver set-ups), each with the time
	spent in it where the statistics hold one. The right-hand-side evaluations of
	CVODE and those of the difference-quotient Jacobians are counted apart.

	With "--example=NAME" the benchmark runs the shipped example project
	data/examples/NAME/NAME.v6p instead (e.g. ExteriorWall: one year of a
	masonry wall under outdoor climate with sun and driving rain; Exfiltration1D:
	one year of air leaking out through an insulated wall, with the air pressure
	field solved at every change of the model time; HeatedScreed2D: floor heating
	with a chain of three water pipes, which the benchmark turns into one heating
	season, 1 October to 30 April, with an hourly supply temperature from a
	heating curve of the benchmark's outdoor temperature and a night setback);
	the examples folder is copied into the work directory first. For projects with air flow the
	benchmark also prints the number of pressure-field updates and the time and
	share of the run spent in them. For projects with salt (e.g. SaltDrying1D: 60
	days of a salt-laden brick drying to one side) it prints the share of the
	activity model in the right-hand side: after the run, the model's final state
	is evaluated repeatedly (every element's state updated each time), and the
	activity model alone is evaluated as often on the same molalities and
	temperatures.

	With "--setup-only" the benchmark only writes the project and its climate files
	into the given work directory and ends (the benchmark driver runs them with
	the console solvers of the builds it compares).

	Usage: solver_year_bench [work directory] [--example=NAME] [--setup-only] [solver options]
	Without a work directory the run happens in a fresh temporary directory that
	is removed afterwards; a given directory is created and kept (project,
	climate files and results stay for inspection). Solver options (arguments
	starting with '-', e.g. "--les-solver=BTridiag") are passed on to the solver's
	command line after "--num-threads=1", for comparisons with the automatic choice.
*/
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <omp.h>
#include <unistd.h>

#include <VallornExampleCopy.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_SolverArgsParser.h>

#include <TIVANO_SolverControlFramework.h>

#include <VALLORN_MODEL_Directories.h>
#include <VALLORN_MODEL_Model.h>
#include <VALLORN_MODEL_ModelImpl.h>
#include <VALLORN_MODEL_ModuleBEAir.h>
#include <VALLORN_MODEL_Salts.h>

#include <SALT_LIB_SaltLibrary.h>

namespace fs = std::filesystem;

namespace {

// Directory with the brick and insulation material files (set by the build).
const char * const MATERIALS_DIR = VALLORN_BENCH_MATERIALS_DIR;
// The shipped example projects (set by the build).
const char * const EXAMPLES_DIR = VALLORN_BENCH_EXAMPLES_DIR;
const char * const BRICK_FILE = "Brick_17.m6";
const char * const INSULATION_FILE = "Insulation_23.m6";

const char * const PROJECT_FILE = "WallYear.v6p";
const char * const OUTDOOR_T_FILE = "outdoor_temperature.ccd";
const char * const OUTDOOR_RH_FILE = "outdoor_relative_humidity.ccd";

// Layers: thickness (m) and element count; 200 elements in all.
const double BRICK_THICKNESS = 0.24;
const int BRICK_ELEMENTS = 140;
const double INSULATION_THICKNESS = 0.10;
const int INSULATION_ELEMENTS = 60;
// Ratio of the largest to the smallest element within a layer (refined at both layer ends).
const double GRID_STRETCH = 20;

// Hourly outdoor climate of one year: annual and daily waves plus weather noise.
const int HOURS_PER_YEAR = 8760;
const double T_MEAN = 9.0;			// C
const double T_ANNUAL_AMPLITUDE = 9.0;	// C, coldest mid January
const double T_DAILY_AMPLITUDE = 4.0;	// C, warmest mid afternoon
const double T_NOISE = 2.5;			// C, amplitude of the weather part
const double RH_MEAN = 78.0;			// %
const double RH_ANNUAL_AMPLITUDE = 8.0;	// %, most humid in winter
const double RH_DAILY_AMPLITUDE = 10.0;	// %, most humid at night
const double RH_NOISE = 6.0;			// %
const double RH_MIN = 30.0;
const double RH_MAX = 98.0;
const double PI = 3.14159265358979323846;


/*! Element widths of a layer, refined towards both ends: widths grow geometrically from each end
	to the middle so that the largest is GRID_STRETCH times the smallest; they add up to the thickness.
*/
std::vector<double> layerWidths(double thickness, int count) {
	const int half = count / 2;
	const double q = half > 1 ? std::pow(GRID_STRETCH, 1.0 / (half - 1)) : 1.0;
	std::vector<double> w(static_cast<std::size_t>(count));
	for (int i = 0; i < count; ++i) {
		const int fromEnd = i < count - i - 1 ? i : count - i - 1;
		w[static_cast<std::size_t>(i)] = std::pow(q, fromEnd);
	}
	double sum = 0;
	for (double x : w)
		sum += x;
	for (double & x : w)
		x *= thickness / sum;
	return w;
}


/*! Reproducible smooth weather noise in [-1, 1]: a random value per day (linear congruential
	generator), interpolated linearly between the days.
*/
class DailyNoise {
public:
	explicit DailyNoise(std::uint32_t seed) {
		std::uint32_t s = seed;
		for (double & v : m_values) {
			s = s * 1664525u + 1013904223u;
			v = 2.0 * (s >> 8) / double(1u << 24) - 1.0;
		}
	}
	double value(int hour) const {
		const int day = hour / 24;
		const double f = (hour % 24) / 24.0;
		return (1 - f) * m_values[static_cast<std::size_t>(day)] + f * m_values[static_cast<std::size_t>(day + 1)];
	}
private:
	double m_values[367];
};


/*! Writes a ".ccd" file with hourly values at the ends of the hours 1 ... 8760. */
template <typename F>
void writeHourlyClimateFile(const fs::path & file, const char * quantity, const char * unit, F valueAtHour) {
	std::ofstream out(file);
	out << "# Hourly outdoor climate of one year, generated by solver_year_bench.\n";
	out << quantity << "   " << unit << "\n\n";
	char line[64];
	for (int h = 1; h <= HOURS_PER_YEAR; ++h) {
		std::snprintf(line, sizeof(line), "%d %02d:00:00 %.2f\n", h / 24, h % 24, valueAtHour(h));
		out << line;
	}
	if (!out)
		throw std::runtime_error("Cannot write climate file '" + file.string() + "'.");
}


void writeClimateFiles(const fs::path & dir) {
	const DailyNoise tNoise(17u), rhNoise(4711u);
	writeHourlyClimateFile(dir / OUTDOOR_T_FILE, "Temperature", "C", [&](int h) {
		const double yearPhase = 2 * PI * (h - 15 * 24) / HOURS_PER_YEAR;
		const double dayPhase = 2 * PI * (h % 24 - 9) / 24.0;
		return T_MEAN - T_ANNUAL_AMPLITUDE * std::cos(yearPhase) + T_DAILY_AMPLITUDE * std::sin(dayPhase)
			   + T_NOISE * tNoise.value(h);
	});
	writeHourlyClimateFile(dir / OUTDOOR_RH_FILE, "RelativeHumidity", "%", [&](int h) {
		const double yearPhase = 2 * PI * (h - 15 * 24) / HOURS_PER_YEAR;
		const double dayPhase = 2 * PI * (h % 24 - 9) / 24.0;
		const double rh = RH_MEAN + RH_ANNUAL_AMPLITUDE * std::cos(yearPhase) - RH_DAILY_AMPLITUDE * std::sin(dayPhase)
						  + RH_NOISE * rhNoise.value(h);
		return rh < RH_MIN ? RH_MIN : (rh > RH_MAX ? RH_MAX : rh);
	});
}


/*! Replaces the one occurrence of from in text by to; throws when it is not there. */
void replaceOnce(std::string & text, const std::string & from, const std::string & to) {
	const std::size_t pos = text.find(from);
	if (pos == std::string::npos || text.find(from, pos + 1) != std::string::npos)
		throw std::runtime_error("Example project text not found once: " + from);
	text.replace(pos, from.size(), to);
}


/*! Turns the floor heating example into one heating season (1 October to 30 April): an hourly supply
	temperature from a heating curve, 20 C + 0.8 (20 C - outdoor temperature) between 25 and 40 C,
	lowered to 25 C from 22 to 6 h, in a ".ccd" file next to the project.
*/
void makeHeatingSeason(const fs::path & projectFile) {
	const DailyNoise tNoise(17u);
	writeHourlyClimateFile(projectFile.parent_path() / "supply_temperature.ccd", "Temperature", "C", [&](int h) {
		const double yearPhase = 2 * PI * (h - 15 * 24) / HOURS_PER_YEAR;
		const double dayPhase = 2 * PI * (h % 24 - 9) / 24.0;
		const double tOut = T_MEAN - T_ANNUAL_AMPLITUDE * std::cos(yearPhase) + T_DAILY_AMPLITUDE * std::sin(dayPhase)
							+ T_NOISE * tNoise.value(h);
		const int hourOfDay = h % 24;
		if (hourOfDay >= 22 || hourOfDay < 6)
			return 25.0;
		const double t = 20 + 0.8 * (20 - tOut);
		return t < 25 ? 25.0 : (t > 40 ? 40.0 : t);
	});
	std::ifstream in(projectFile);
	std::stringstream text;
	text << in.rdbuf();
	std::string project = text.str();
	replaceOnce(project, "<KOR:Parameter name=\"Start\" unit=\"d\">0</KOR:Parameter>",
				"<KOR:Parameter name=\"Start\" unit=\"d\">273</KOR:Parameter>");
	replaceOnce(project, "<KOR:Parameter name=\"Duration\" unit=\"d\">14</KOR:Parameter>",
				"<KOR:Parameter name=\"Duration\" unit=\"d\">212</KOR:Parameter>");
	replaceOnce(project,
		"<ClimateCondition name=\"Supply temperature\" type=\"Temperature\" kind=\"Constant\">\n"
		"\t\t\t\t<KOR:Parameter name=\"ConstantValue\" unit=\"C\">35</KOR:Parameter>",
		"<ClimateCondition name=\"Supply temperature\" type=\"Temperature\" kind=\"TabulatedData\">\n"
		"\t\t\t\t<Filename>${Project Directory}/supply_temperature.ccd</Filename>\n"
		"\t\t\t\t<KOR:Flag name=\"UseInterpolation\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"Cyclic\">true</KOR:Flag>");
	std::ofstream out(projectFile);
	out << project;
	if (!out)
		throw std::runtime_error("Cannot write project file '" + projectFile.string() + "'.");
}


void writeProject(const fs::path & dir) {
	std::vector<double> widths = layerWidths(BRICK_THICKNESS, BRICK_ELEMENTS);
	const std::vector<double> insulation = layerWidths(INSULATION_THICKNESS, INSULATION_ELEMENTS);
	widths.insert(widths.end(), insulation.begin(), insulation.end());
	std::ostringstream xsteps;
	xsteps.precision(10);
	for (std::size_t i = 0; i < widths.size(); ++i)
		xsteps << (i ? " " : "") << widths[i];

	const int last = BRICK_ELEMENTS + INSULATION_ELEMENTS - 1;
	const std::string all = "0 0 " + std::to_string(last) + " 0";
	const std::string brick = "0 0 " + std::to_string(BRICK_ELEMENTS - 1) + " 0";
	const std::string ins = std::to_string(BRICK_ELEMENTS) + " 0 " + std::to_string(last) + " 0";
	const std::string lastElem = std::to_string(last) + " 0 " + std::to_string(last) + " 0";

	std::ofstream out(dir / PROJECT_FILE);
	out <<
R"(<?xml version="1.0" encoding="UTF-8" ?>
<VallornProject fileVersion="6.1.0">
	<ProjectInfo>
		<ProjectName>WallYear - benchmark wall</ProjectName>
	</ProjectInfo>
	<DirectoryPlaceholders>
		<Placeholder name="Material Database">)" << MATERIALS_DIR << R"(</Placeholder>
	</DirectoryPlaceholders>
	<Init>
		<SimulationParameter>
			<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>
			<Interval>
				<KOR:Parameter name="Start" unit="d">0</KOR:Parameter>
				<KOR:Parameter name="Duration" unit="a">1</KOR:Parameter>
			</Interval>
			<DefaultInitialCondition name="DefaultTemperature" unit="C">20</DefaultInitialCondition>
			<DefaultInitialCondition name="DefaultRelativeHumidity" unit="%">80</DefaultInitialCondition>
		</SimulationParameter>
	</Init>
	<Materials>
		<MaterialReference name="Brick" color="#c04020">${Material Database}/)" << BRICK_FILE << R"(</MaterialReference>
		<MaterialReference name="Insulation" color="#ffff00">${Material Database}/)" << INSULATION_FILE << R"(</MaterialReference>
	</Materials>
	<Discretization>
		<XSteps unit="m">)" << xsteps.str() << R"(</XSteps>
		<YSteps unit="m">1</YSteps>
		<ZSteps unit="m">1</ZSteps>
	</Discretization>
	<Conditions>
		<Interfaces>
			<Interface name="Outside" type="Detailed">
				<BCReference>Outside heat conduction</BCReference>
				<BCReference>Outside vapour diffusion</BCReference>
			</Interface>
			<Interface name="Inside" type="Detailed">
				<BCReference>Inside heat conduction</BCReference>
				<BCReference>Inside vapour diffusion</BCReference>
			</Interface>
		</Interfaces>
		<ClimateConditions>
			<ClimateCondition name="Outdoor temperature" type="Temperature" kind="TabulatedData">
				<Filename>${Project Directory}/)" << OUTDOOR_T_FILE << R"(</Filename>
				<KOR:Flag name="UseInterpolation">true</KOR:Flag>
				<KOR:Flag name="Cyclic">true</KOR:Flag>
			</ClimateCondition>
			<ClimateCondition name="Outdoor relative humidity" type="RelativeHumidity" kind="TabulatedData">
				<Filename>${Project Directory}/)" << OUTDOOR_RH_FILE << R"(</Filename>
				<KOR:Flag name="UseInterpolation">true</KOR:Flag>
				<KOR:Flag name="Cyclic">true</KOR:Flag>
			</ClimateCondition>
			<ClimateCondition name="Indoor temperature" type="Temperature" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="C">20</KOR:Parameter>
			</ClimateCondition>
			<ClimateCondition name="Indoor relative humidity" type="RelativeHumidity" kind="Constant">
				<KOR:Parameter name="ConstantValue" unit="%">50</KOR:Parameter>
			</ClimateCondition>
		</ClimateConditions>
		<BoundaryConditions>
			<BoundaryCondition name="Outside heat conduction" type="HeatConduction" kind="Exchange">
				<KOR:Parameter name="ExchangeCoefficient" unit="W/m2K">25</KOR:Parameter>
				<CCReference type="Temperature">Outdoor temperature</CCReference>
			</BoundaryCondition>
			<BoundaryCondition name="Outside vapour diffusion" type="VaporDiffusion" kind="Exchange">
				<KOR:Parameter name="ExchangeCoefficient" unit="s/m">1.2e-7</KOR:Parameter>
				<CCReference type="Temperature">Outdoor temperature</CCReference>
				<CCReference type="RelativeHumidity">Outdoor relative humidity</CCReference>
			</BoundaryCondition>
			<BoundaryCondition name="Inside heat conduction" type="HeatConduction" kind="Exchange">
				<KOR:Parameter name="ExchangeCoefficient" unit="W/m2K">8</KOR:Parameter>
				<CCReference type="Temperature">Indoor temperature</CCReference>
			</BoundaryCondition>
			<BoundaryCondition name="Inside vapour diffusion" type="VaporDiffusion" kind="Exchange">
				<KOR:Parameter name="ExchangeCoefficient" unit="s/m">2.5e-8</KOR:Parameter>
				<CCReference type="Temperature">Indoor temperature</CCReference>
				<CCReference type="RelativeHumidity">Indoor relative humidity</CCReference>
			</BoundaryCondition>
		</BoundaryConditions>
	</Conditions>
	<Outputs>
		<KOR:Unit name="TimeUnit">d</KOR:Unit>
		<KOR:Flag name="BinaryFormat">false</KOR:Flag>
		<OutputGrids>
			<OutputGrid name="daily">
				<Interval>
					<KOR:Parameter name="Duration" unit="a">0</KOR:Parameter>
					<KOR:Parameter name="StepSize" unit="d">1</KOR:Parameter>
				</Interval>
			</OutputGrid>
		</OutputGrids>
		<OutputFiles>
			<OutputFile name="Temperature profile">
				<Quantity unit="C">Temperature</Quantity>
				<TimeType>None</TimeType>
				<SpaceType>Single</SpaceType>
				<OutputGrid>daily</OutputGrid>
			</OutputFile>
			<OutputFile name="Relative humidity profile">
				<Quantity unit="%">RelativeHumidity</Quantity>
				<TimeType>None</TimeType>
				<SpaceType>Single</SpaceType>
				<OutputGrid>daily</OutputGrid>
			</OutputFile>
			<OutputFile name="Moisture mass density profile">
				<Quantity unit="kg/m3">MoistureMassDensity</Quantity>
				<TimeType>None</TimeType>
				<SpaceType>Single</SpaceType>
				<OutputGrid>daily</OutputGrid>
			</OutputFile>
		</OutputFiles>
	</Outputs>
	<Assignments>
		<Assignment type="Material" location="Element">
			<Reference>Brick</Reference>
			<Range>)" << brick << R"(</Range>
		</Assignment>
		<Assignment type="Material" location="Element">
			<Reference>Insulation</Reference>
			<Range>)" << ins << R"(</Range>
		</Assignment>
		<Assignment type="Interface" location="Left">
			<Reference>Outside</Reference>
			<Range>0 0 0 0</Range>
		</Assignment>
		<Assignment type="Interface" location="Right">
			<Reference>Inside</Reference>
			<Range>)" << lastElem << R"(</Range>
		</Assignment>
		<Assignment type="Output" location="Element">
			<Reference>Temperature profile</Reference>
			<Range>)" << all << R"(</Range>
		</Assignment>
		<Assignment type="Output" location="Element">
			<Reference>Relative humidity profile</Reference>
			<Range>)" << all << R"(</Range>
		</Assignment>
		<Assignment type="Output" location="Element">
			<Reference>Moisture mass density profile</Reference>
			<Range>)" << all << R"(</Range>
		</Assignment>
	</Assignments>
</VallornProject>
)";
	if (!out)
		throw std::runtime_error("Cannot write project file '" + (dir / PROJECT_FILE).string() + "'.");
}


/*! The "key=value" lines of a summary file. */
std::map<std::string, std::string> readSummary(const fs::path & file) {
	std::map<std::string, std::string> values;
	std::ifstream in(file);
	std::string line;
	while (std::getline(in, line)) {
		const std::size_t eq = line.find('=');
		if (eq != std::string::npos)
			values[line.substr(0, eq)] = line.substr(eq + 1);
	}
	return values;
}


/*! Figures of the air pressure-field solver of a run (zero without air flow). */
struct AirFieldFigures {
	unsigned long	updates = 0;
	double			seconds = 0;
};


/*! Share of the activity model in the right-hand side of a salt model (zero without salt). */
struct SaltFigures {
	unsigned int	evaluations = 0;
	double			rhsSeconds = 0;			///< per right-hand side with all element states updated
	double			activitySeconds = 0;	///< per evaluation of the activity model for all elements
};


/*! Times the right-hand side at the model's current state, every element's states updated each time
	(two states that differ in the last digits alternate), and the activity model alone on the
	same molalities and temperatures.
*/
void measureSaltShare(VALLORN_MODEL::ModelImpl & m, SaltFigures & salt) {
	if (!m.salts.initialized())
		return;
	const unsigned int N = 2000;
	std::vector<double> y[2] = { m.m_y, m.m_y };
	for (double & v : y[1])
		v *= 1 + 1e-14;
	std::vector<double> ydot(m.m_y.size());
	const auto t0 = std::chrono::steady_clock::now();
	for (unsigned int i = 0; i < N; ++i) {
		m.setY(y[i % 2].data());
		m.ydot(ydot.data());
	}
	const auto t1 = std::chrono::steady_clock::now();
	const unsigned int slotB = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Molality"));
	const unsigned int slotT = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
	SALT_LIB::SaltLibrary & lib = m.salts.threadData();
	VALLORN_MODEL::Salts::Workspace & w = m.salts.threadWorkspace();
	double sink = 0;
	const auto t2 = std::chrono::steady_clock::now();
	for (unsigned int i = 0; i < N; ++i) {
		for (const VALLORN_MODEL::ElementData & e : m.elements) {
			const double b = m.elementStates[e.n][slotB];
			for (std::size_t k = 0; k < w.ionMolalities.size(); ++k)
				w.ionMolalities[k] = b*lib.m_stoichCoeffs[k];
			double lnaw = 0;
			lib.m_fenra->calculate(m.elementStates[e.n][slotT], w.ionMolalities.data(), lnaw, w.lnActivities.data(),
								   w.saturationRatios.data(), w.lnK.data());
			sink += lnaw;
		}
	}
	const auto t3 = std::chrono::steady_clock::now();
	salt.evaluations = N;
	salt.rhsSeconds = std::chrono::duration<double>(t1 - t0).count()/N;
	salt.activitySeconds = std::chrono::duration<double>(t3 - t2).count()/N + (sink == 12345.6789 ? 1e-30 : 0.0);
}


/*! Runs the project as the console solver does, on one thread, with the solver settings of the
	project (automatic choice). Returns the run root with the log directory.
*/
fs::path runProject(const fs::path & projectFile, const std::string & executable,
					const std::vector<std::string> & solverOptions, AirFieldFigures & air, SaltFigures & salt)
{
	const std::string project = projectFile.string();
	std::vector<const char *> argv{ executable.c_str(), "--num-threads=1" };
	for (const std::string & o : solverOptions)
		argv.push_back(o.c_str());
	argv.push_back(project.c_str());
	KOR::SolverArgsParser args;
	args.parse(static_cast<int>(argv.size()), argv.data());
	if (args.handleErrors(std::cerr))
		throw std::runtime_error("Invalid solver options.");

	VALLORN_MODEL::Model model;
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	const VALLORN_MODEL::Directories & dirs = model.directories();

	KOR::MessageHandler * handler = KOR::MessageHandlerStore::instance().messageHandler();
	handler->setConsoleVerbosityLevel(0);
	std::string errmsg;
	handler->openLogFile((dirs.m_logDir / "screenlog.txt").str(), false, errmsg);

	omp_set_num_threads(1);
	model.init(args);
	TIVANO::SolverControlFramework framework(model.modelInterface());
	framework.logDirectory = dirs.m_logDir;
	framework.restartFilename = dirs.m_varDir / "restart.bin";
	framework.restart(0);
	framework.writeStatistics();
	const VALLORN_MODEL::ModuleBEAir * be =
		dynamic_cast<const VALLORN_MODEL::ModuleBEAir *>(model.impl()->balanceEquationModule.get());
	if (be != nullptr && be->airSolver() != nullptr) {
		air.updates = be->airSolver()->updateCount();
		air.seconds = be->airSolver()->updateSeconds();
	}
	measureSaltShare(*model.impl(), salt);
	return fs::path(dirs.m_logDir.str());
}

} // namespace


int main(int argc, char * argv[]) {
	bool keep = false;
	fs::path workDir;
	std::vector<std::string> solverOptions;
	std::string example;
	bool setupOnly = false;
	const std::string EXAMPLE_OPTION = "--example=";
	for (int i = 1; i < argc; ++i) {
		if (std::string(argv[i]) == "--setup-only")
			setupOnly = true;
		else if (std::string(argv[i]).compare(0, EXAMPLE_OPTION.size(), EXAMPLE_OPTION) == 0)
			example = std::string(argv[i]).substr(EXAMPLE_OPTION.size());
		else if (argv[i][0] == '-')
			solverOptions.push_back(argv[i]);
		else if (!keep) {
			workDir = fs::absolute(argv[i]);
			keep = true;
		}
	}
	if (setupOnly && (!keep || !example.empty())) {
		std::cerr << "--setup-only needs a work directory and no example.\n";
		return 1;
	}
	if (!keep)
		workDir = fs::temp_directory_path() / ("solver_year_bench_" + std::to_string(::getpid()));
	int exitCode = 0;
	try {
		fs::create_directories(workDir);
		fs::path projectFile = workDir / PROJECT_FILE;
		if (example.empty()) {
			writeClimateFiles(workDir);
			writeProject(workDir);
			if (setupOnly) {
				std::printf("%s\n", projectFile.string().c_str());
				return 0;
			}
		}
		else {
			VallornTest::copyExampleTree(EXAMPLES_DIR, workDir / "examples");
			projectFile = workDir / "examples" / example / (example + ".v6p");
			if (!fs::exists(projectFile))
				throw std::runtime_error("No example project '" + projectFile.string() + "'.");
			if (example == "HeatedScreed2D")
				makeHeatingSeason(projectFile);
		}

		const auto start = std::chrono::steady_clock::now();
		AirFieldFigures air;
		SaltFigures salt;
		const fs::path logDir = runProject(projectFile, fs::absolute(argv[0]).string(), solverOptions, air, salt);
		const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

		std::map<std::string, std::string> s = readSummary(logDir / "summary.txt");
		auto get = [&](const char * key) { return s.count(key) ? s[key] : std::string("n/a"); };
		std::string optionText;
		for (const std::string & o : solverOptions)
			optionText += " " + o;
		if (example.empty())
			std::printf("solver_year_bench: 1D wall, %d elements, BEHeatMoisture, one year, hourly outdoor climate, 1 thread%s\n",
						BRICK_ELEMENTS + INSULATION_ELEMENTS, optionText.empty() ? ", automatic solver choice" : optionText.c_str());
		else
			std::printf("solver_year_bench: example %s, 1 thread%s\n", example.c_str(),
						optionText.empty() ? ", automatic solver choice" : optionText.c_str());
		std::printf("  wall time (set-up and run)       %10.3f s\n", wall);
		std::printf("  wall time (solver framework)     %10s s\n", get("WallClockTime").c_str());
		std::printf("  steps                            %10s\n", get("IntegratorSteps").c_str());
		std::printf("  right-hand-side evaluations      %10s   (%s s)\n", get("IntegratorFunctionEvals").c_str(),
					get("IntegratorTimeFunctionEvals").c_str());
		std::printf("  Newton iterations (LES solves)   %10s   (%s s)\n", get("IntegratorLESSolve").c_str(),
					get("IntegratorTimeLESSolve").c_str());
		std::printf("  error test / convergence fails   %10s / %s\n", get("IntegratorErrorTestFails").c_str(),
					get("IntegratorNonLinearConvFails").c_str());
		std::printf("  LES set-ups (Jacobian + factor.) %10s   (%s s)\n", get("IntegratorLESSetup").c_str(),
					get("IntegratorTimeLESSetup").c_str());
		std::printf("  Jacobian evaluations             %10s\n", get("LESJacEvals").c_str());
		std::printf("  RHS evaluations for Jacobians    %10s   (%s s)\n", get("LESRHSEvals").c_str(),
					get("LESTimeRHSEvals").c_str());
		std::printf("  factorisations                   %10s   (%s s)\n", get("LESSetups").c_str(),
					get("LESTimeJacEvals").c_str());
		std::printf("  output writing                   %10s s\n", get("FrameworkTimeWriteOutputs").c_str());
		if (air.updates > 0) {
			const double frameworkWall = std::atof(get("WallClockTime").c_str());
			std::printf("  air pressure-field updates       %10lu   (%.3f s, %.1f %% of the solver framework)\n",
						air.updates, air.seconds, frameworkWall > 0 ? 100*air.seconds/frameworkWall : 0.0);
		}
		if (salt.evaluations > 0)
			std::printf("  activity model in the RHS        %10.1f %%   (%.2f us of %.2f us per evaluation, %u evaluations)\n",
						100*salt.activitySeconds/salt.rhsSeconds, 1e6*salt.activitySeconds, 1e6*salt.rhsSeconds,
						salt.evaluations);
		if (keep)
			std::printf("  summary file                     %s\n", (logDir / "summary.txt").string().c_str());
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		exitCode = 1;
	}
	catch (std::exception & ex) {
		std::cerr << ex.what() << std::endl;
		exitCode = 1;
	}
	if (!keep) {
		std::error_code ec;
		fs::remove_all(workDir, ec);
	}
	return exitCode;
}
