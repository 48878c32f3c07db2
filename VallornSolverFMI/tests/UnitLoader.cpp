/*	UnitLoader: runs an unpacked co-simulation unit a few steps, as an importing tool on another
	machine would, with nothing but the C and C++ runtime (it needs no library beyond them, so it
	runs in a root that holds only these and the unit).

	UnitLoader <unit directory> <result directory> <steps> <step size in s>

	It reads the guid and the real variables from modelDescription.xml, loads
	binaries/linux64/<modelIdentifier>.so with dlopen, instantiates the unit, sets the result
	root (value reference 42), initialises it, sets each input to its start value, takes the
	steps and prints after each one the time and all outputs, one line. Exit code 0 when every
	call answered fmi2OK and every output is a finite number, else 1 with the failing step on
	standard error (and the unit's messages).
*/
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

#include "VALLORN_FMI2Functions.h"

namespace {

void logger(fmi2ComponentEnvironment, fmi2String instanceName, fmi2Status status, fmi2String category,
			fmi2String message, ...)
{
	char text[4096];
	va_list args;
	va_start(args, message);
	std::vsnprintf(text, sizeof(text), message, args);
	va_end(args);
	if (status != fmi2OK)
		std::fprintf(stderr, "[%s] %s (status %d): %s\n", instanceName, category, static_cast<int>(status), text);
}

/*! The value of an attribute in a start tag's text, empty when missing. */
std::string attribute(const std::string & tag, const std::string & name) {
	const std::regex re("\\b" + name + "=\"([^\"]*)\"");
	std::smatch m;
	return std::regex_search(tag, m, re) ? m[1].str() : std::string();
}

int fail(const std::string & what) {
	std::fprintf(stderr, "UnitLoader: %s\n", what.c_str());
	return 1;
}

template <typename F>
F * function(void * handle, const char * name) {
	return reinterpret_cast<F *>(dlsym(handle, name));
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc != 5) {
		std::fprintf(stderr, "Usage: UnitLoader <unit directory> <result directory> <steps> <step size in s>\n");
		return 2;
	}
	const std::string unit = argv[1];
	const std::string results = argv[2];
	const int steps = std::atoi(argv[3]);
	const double h = std::atof(argv[4]);

	std::ifstream in(unit + "/modelDescription.xml");
	if (!in)
		return fail("cannot read " + unit + "/modelDescription.xml");
	const std::string md((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	std::smatch m;
	if (!std::regex_search(md, m, std::regex("<fmiModelDescription[^>]*>")))
		return fail("no fmiModelDescription element");
	const std::string guid = attribute(m[0].str(), "guid");
	if (!std::regex_search(md, m, std::regex("<CoSimulation[^>]*>")))
		return fail("no CoSimulation element");
	const std::string identifier = attribute(m[0].str(), "modelIdentifier");

	// the real inputs (with their start values) and outputs
	std::vector<fmi2ValueReference> inputs, outputs;
	std::vector<fmi2Real> starts;
	const std::regex variable("<ScalarVariable([^>]*)>\\s*<Real([^>]*)>");
	for (std::sregex_iterator it(md.begin(), md.end(), variable), end; it != end; ++it) {
		const std::string tag = (*it)[1].str();
		const fmi2ValueReference vr = static_cast<fmi2ValueReference>(std::stoul(attribute(tag, "valueReference")));
		if (attribute(tag, "causality") == "input") {
			inputs.push_back(vr);
			starts.push_back(std::atof(attribute((*it)[2].str(), "start").c_str()));
		}
		else if (attribute(tag, "causality") == "output")
			outputs.push_back(vr);
	}

	const std::string library = unit + "/binaries/linux64/" + identifier + ".so";
	void * handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
	if (handle == nullptr)
		return fail(std::string("cannot load the unit's library: ") + dlerror());
	auto instantiate = function<fmi2InstantiateTYPE>(handle, "fmi2Instantiate");
	auto setString = function<fmi2SetStringTYPE>(handle, "fmi2SetString");
	auto setupExperiment = function<fmi2SetupExperimentTYPE>(handle, "fmi2SetupExperiment");
	auto enterInit = function<fmi2EnterInitializationModeTYPE>(handle, "fmi2EnterInitializationMode");
	auto exitInit = function<fmi2ExitInitializationModeTYPE>(handle, "fmi2ExitInitializationMode");
	auto setReal = function<fmi2SetRealTYPE>(handle, "fmi2SetReal");
	auto getReal = function<fmi2GetRealTYPE>(handle, "fmi2GetReal");
	auto doStep = function<fmi2DoStepTYPE>(handle, "fmi2DoStep");
	auto terminate = function<fmi2TerminateTYPE>(handle, "fmi2Terminate");
	auto freeInstance = function<fmi2FreeInstanceTYPE>(handle, "fmi2FreeInstance");
	if (!instantiate || !setString || !setupExperiment || !enterInit || !exitInit || !setReal || !getReal || !doStep ||
		!terminate || !freeInstance)
		return fail("the unit's library lacks an FMI function");

	const fmi2CallbackFunctions callbacks = { logger, nullptr, nullptr, nullptr, nullptr };
	const std::string resources = "file://" + unit + "/resources";
	fmi2Component c = instantiate("loader", fmi2CoSimulation, guid.c_str(), resources.c_str(), &callbacks, fmi2False,
								  fmi2False);
	if (c == nullptr)
		return fail("fmi2Instantiate failed");
	const fmi2ValueReference root = 42;
	const fmi2String rootText = results.c_str();
	if (setString(c, &root, 1, &rootText) != fmi2OK)
		return fail("fmi2SetString of the result root failed");
	if (setupExperiment(c, fmi2False, 0, 0, fmi2False, 0) != fmi2OK || enterInit(c) != fmi2OK)
		return fail("fmi2SetupExperiment or fmi2EnterInitializationMode failed");
	if (!inputs.empty() && setReal(c, inputs.data(), inputs.size(), starts.data()) != fmi2OK)
		return fail("fmi2SetReal of the inputs failed");
	if (exitInit(c) != fmi2OK)
		return fail("fmi2ExitInitializationMode failed");
	std::vector<fmi2Real> values(outputs.size());
	double t = 0;
	for (int i = 0; i < steps; ++i, t += h) {
		if (doStep(c, t, h, fmi2True) != fmi2OK)
			return fail("fmi2DoStep at t = " + std::to_string(t) + " s failed");
		if (getReal(c, outputs.data(), outputs.size(), values.data()) != fmi2OK)
			return fail("fmi2GetReal failed");
		std::ostringstream line;
		line.precision(10);
		line << t + h;
		for (double v : values) {
			if (!std::isfinite(v))
				return fail("an output is not a finite number after t = " + std::to_string(t + h) + " s");
			line << ' ' << v;
		}
		std::printf("%s\n", line.str().c_str());
	}
	if (terminate(c) != fmi2OK)
		return fail("fmi2Terminate failed");
	freeInstance(c);
	return 0;
}
