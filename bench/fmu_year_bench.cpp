/*	Benchmark of the co-simulation unit: one year of the packed example Wall1D.fmu in one-hour
	communication steps, against the console solver on the same project.

	The unit is run through the test importer (unpacked, model description read, library
	loaded with dlopen): instantiate, initialise, 8760 times set the two inputs to their start
	values / fmi2DoStep over one hour / read all outputs, terminate, free. The console solver
	runs the unit's own project (resources/Project.v6p) as a separate process with one thread.
	Both print their wall time and the integrator's steps and right-hand-side evaluations (the
	unit's from its log file, the console solver's from "summary.txt"). The unit sets the
	integrator's stop time at every communication point and evaluates the model once more after
	each step, so one-hour steps cap its step size where the console solver may take longer steps.

	Usage: fmu_year_bench [--mode=both|fmu|console] [--steps=N]
	"fmu" or "console" runs one side only (for timing each as a whole process); --steps gives the
	number of one-hour steps (default 8760). OMP_NUM_THREADS=1 is set for the unit as well.
*/
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "FMUImporter.h"

namespace fs = std::filesystem;

namespace {

const char * const UNIT_FILE = VALLORN_BENCH_WALL1D_FMU;
const char * const SOLVER = VALLORN_BENCH_SOLVER_EXE;
const double HOUR = 3600;

/*! A fresh directory, removed at the end. */
struct WorkDir {
	fs::path path;
	WorkDir() {
		std::string tmpl = (fs::temp_directory_path() / "fmu_year_bench_XXXXXX").string();
		if (::mkdtemp(&tmpl[0]) == nullptr)
			throw std::runtime_error("cannot create a work directory");
		path = tmpl;
	}
	~WorkDir() {
		std::error_code ec;
		fs::remove_all(path, ec);
	}
};

std::string readFile(const fs::path & p) {
	std::ifstream in(p, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/*! Value of "key=value" in a summary text, -1 when missing. */
double summaryValue(const std::string & text, const std::string & key) {
	const std::size_t pos = text.find(key + "=");
	return pos == std::string::npos ? -1 : std::atof(text.c_str() + pos + key.size() + 1);
}

void runUnit(const fs::path & work, unsigned int steps) {
	FMUImport::Unit unit(UNIT_FILE, (work / "unit").string());
	FMUImport::Log log;
	const fmi2CallbackFunctions callbacks = FMUImport::callbacks(log);
	const std::vector<fmi2ValueReference> inputs = unit.md.references("input");
	std::vector<double> inputValues;
	for (fmi2ValueReference vr : inputs)
		for (const FMUImport::ModelVariable & v : unit.md.variables)
			if (v.valueReference == vr)
				inputValues.push_back(std::atof(v.start.c_str()));
	const std::vector<fmi2ValueReference> outputs = unit.md.references("output");
	std::vector<double> outputValues(outputs.size());

	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	fmi2Component c = unit.fmi.instantiate("bench", fmi2CoSimulation, unit.md.guid.c_str(), unit.resourceLocation().c_str(),
										   &callbacks, fmi2False, fmi2False);
	if (c == nullptr)
		throw std::runtime_error("fmi2Instantiate failed: " + log.text());
	const std::string root = (work / "results").string();
	const fmi2String rootText = root.c_str();
	const fmi2ValueReference rootRef = 42;
	bool ok = unit.fmi.setString(c, &rootRef, 1, &rootText) == fmi2OK &&
			  unit.fmi.setupExperiment(c, fmi2False, 0, 0, fmi2False, 0) == fmi2OK &&
			  unit.fmi.enterInitializationMode(c) == fmi2OK && unit.fmi.exitInitializationMode(c) == fmi2OK;
	for (unsigned int i = 0; ok && i < steps; ++i) {
		ok = unit.fmi.setReal(c, inputs.data(), inputs.size(), inputValues.data()) == fmi2OK &&
			 unit.fmi.doStep(c, i*HOUR, HOUR, fmi2True) == fmi2OK &&
			 unit.fmi.getReal(c, outputs.data(), outputs.size(), outputValues.data()) == fmi2OK;
	}
	ok = ok && unit.fmi.terminate(c) == fmi2OK;
	unit.fmi.freeInstance(c);
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	if (!ok)
		throw std::runtime_error("the unit failed: " + log.text());

	std::string screenlog;
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(work / "results"))
		if (e.path().filename() == "screenlog.txt")
			screenlog = readFile(e.path());
	unsigned long integratorSteps = 0, rhs = 0;
	const std::size_t pos = screenlog.find("Integrator statistics: ");
	if (pos != std::string::npos)
		std::sscanf(screenlog.c_str() + pos, "Integrator statistics: %lu steps, %lu", &integratorSteps, &rhs);
	std::printf("unit    : %u one-hour steps in %.3f s wall time (instantiation to free); integrator steps %lu, "
				"integrator RHS evaluations %lu, model evaluations after the communication steps %u\n",
				steps, seconds, integratorSteps, rhs, steps);
	std::printf("unit    : last outputs:");
	for (double v : outputValues)
		std::printf(" %.6g", v);
	std::printf("\n");
}

void runConsole(const fs::path & work, unsigned int steps) {
	FMUImport::unzip(UNIT_FILE, (work / "console").string());
	const fs::path project = work / "console" / "resources" / "Project.v6p";
	if (steps != 8760) {
		std::string text = readFile(project);
		const std::string year = "<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>";
		const std::size_t pos = text.find(year);
		if (pos != std::string::npos)
			text.replace(pos, year.size(), "<KOR:Parameter name=\"Duration\" unit=\"h\">" + std::to_string(steps) + "</KOR:Parameter>");
		std::ofstream(project) << text;
	}
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	const std::string cmd = "cd '" + project.parent_path().string() + "' && '" + SOLVER +
							"' -x --num-threads=1 Project.v6p < /dev/null > solver.out 2>&1";
	const int status = std::system(cmd.c_str());
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
		throw std::runtime_error("the console solver failed:\n" + readFile(project.parent_path() / "solver.out"));
	const std::string summary = readFile(project.parent_path() / "Project" / "log" / "summary.txt");
	std::printf("console : %u h in %.3f s wall time (process); integrator steps %.0f, integrator RHS evaluations %.0f, "
				"Jacobian RHS evaluations %.0f\n", steps, seconds, summaryValue(summary, "IntegratorSteps"),
				summaryValue(summary, "IntegratorFunctionEvals"), summaryValue(summary, "LESRHSEvals"));
}

} // namespace


int main(int argc, char * argv[]) {
	std::string mode = "both";
	unsigned int steps = 8760;
	for (int i = 1; i < argc; ++i) {
		const std::string a = argv[i];
		if (a.compare(0, 7, "--mode=") == 0)
			mode = a.substr(7);
		else if (a.compare(0, 8, "--steps=") == 0)
			steps = static_cast<unsigned int>(std::atoi(a.c_str() + 8));
		else {
			std::cerr << "Usage: fmu_year_bench [--mode=both|fmu|console] [--steps=N]\n";
			return 1;
		}
	}
	if ((mode != "both" && mode != "fmu" && mode != "console") || steps == 0) {
		std::cerr << "Usage: fmu_year_bench [--mode=both|fmu|console] [--steps=N]\n";
		return 1;
	}
	::setenv("OMP_NUM_THREADS", "1", 1);
	try {
		WorkDir work;
		if (mode != "console")
			runUnit(work.path, steps);
		if (mode != "fmu")
			runConsole(work.path, steps);
	}
	catch (std::exception & ex) {
		std::cerr << ex.what() << std::endl;
		return 1;
	}
	return 0;
}
