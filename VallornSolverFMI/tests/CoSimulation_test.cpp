/*	The co-simulation unit Wall1D.fmu (the example Wall1D with its outdoor temperature and
	relative humidity as inputs), run through our own importer as an importing tool runs it:
	the unit file is unpacked, its model description read, its library loaded with dlopen and
	every function resolved. The cases follow the importer's call sequence, the calls made out
	of order, FMU states, several instances, the resource locations importers pass, and compare
	with the console solver on the same project.
*/
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornTestSupport.h>

#include "FMUImporter.h"

namespace fs = std::filesystem;
using FMUImport::Log;

namespace {

const char * const UNIT_FILE = VALLORN_WALL1D_FMU;
const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const GUID_OF_UNIT_UNKNOWN = "{00000000-0000-0000-0000-000000000000}";
const double HOUR = 3600;

const char * const OUTDOOR_TEMPERATURE	= "ClimateCond.Outdoor_temperature";
const char * const OUTDOOR_HUMIDITY		= "ClimateCond.Outdoor_relative_humidity";
const char * const HEAT_FLUX_OUTSIDE	= "Heat_flux_outside";
const char * const SURFACE_TEMPERATURE	= "Surface_temperature_inside";

/*! The unit, unpacked once for all cases (the library stays loaded for the process). */
class CoSimulation : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		s_dir = new VallornTest::TempDir("vallorn_fmu");
		// a unit that cannot be unpacked or loaded fails every case (an exception thrown here
		// would only mark the cases as skipped)
		try {
			s_unit = new FMUImport::Unit(UNIT_FILE, (s_dir->m_path / "unit").string());
		}
		catch (std::exception & ex) {
			s_unitError = ex.what();
		}
	}
	static void TearDownTestSuite() {
		delete s_unit;
		delete s_dir;
		s_unit = nullptr;
		s_dir = nullptr;
		s_unitError.clear();
	}

	void SetUp() override {
		ASSERT_NE(s_unit, nullptr) << "the unit " << UNIT_FILE << " does not load: " << s_unitError;
		m_callbacks = FMUImport::callbacks(m_log);
	}
	void TearDown() override {
		for (fmi2Component c : m_instances)
			fmi().freeInstance(c);
	}

	static const FMUImport::Functions & fmi() { return s_unit->fmi; }
	static const FMUImport::ModelDescription & md() { return s_unit->md; }

	/*! A co-simulation instance (freed at the end of the case) with logging on. */
	fmi2Component instantiate(const std::string & name = "wall", const std::string & location = std::string()) {
		fmi2Component c = fmi().instantiate(name.c_str(), fmi2CoSimulation, md().guid.c_str(),
											(location.empty() ? s_unit->resourceLocation() : location).c_str(),
											&m_callbacks, fmi2False, fmi2True);
		if (c != nullptr)
			m_instances.push_back(c);
		return c;
	}
	/*! Frees an instance made by instantiate() before the end of the case. */
	void freeInstance(fmi2Component c) {
		fmi().freeInstance(c);
		m_instances.erase(std::find(m_instances.begin(), m_instances.end(), c));
	}

	/*! Result root, start time, initialisation: each call must answer fmi2OK. */
	void initialise(fmi2Component c, const std::string & root, double startTime = 0) {
		const fmi2ValueReference vr = 42;
		const fmi2String text = root.c_str();
		ASSERT_EQ(fmi().setString(c, &vr, 1, &text), fmi2OK) << m_log.text();
		ASSERT_EQ(fmi().setupExperiment(c, fmi2False, 0, startTime, fmi2False, 0), fmi2OK) << m_log.text();
		ASSERT_EQ(fmi().enterInitializationMode(c), fmi2OK) << m_log.text();
		ASSERT_EQ(fmi().exitInitializationMode(c), fmi2OK) << m_log.text();
	}

	static fmi2ValueReference ref(const std::string & name) { return md().variable(name).valueReference; }

	/*! All outputs, in model-description order. */
	std::vector<double> outputs(fmi2Component c) {
		const std::vector<fmi2ValueReference> refs = md().references("output");
		std::vector<double> values(refs.size(), std::nan(""));
		EXPECT_EQ(fmi().getReal(c, refs.data(), refs.size(), values.data()), fmi2OK) << m_log.text();
		return values;
	}
	double real(fmi2Component c, const std::string & name) {
		const fmi2ValueReference vr = ref(name);
		double v = std::nan("");
		EXPECT_EQ(fmi().getReal(c, &vr, 1, &v), fmi2OK) << m_log.text();
		return v;
	}
	void setReal(fmi2Component c, const std::string & name, double value) {
		const fmi2ValueReference vr = ref(name);
		EXPECT_EQ(fmi().setReal(c, &vr, 1, &value), fmi2OK) << m_log.text();
	}

	/*! n communication steps of size h from t (returns the new time). */
	double steps(fmi2Component c, double t, unsigned int n, double h = HOUR) {
		for (unsigned int i = 0; i < n; ++i, t += h)
			EXPECT_EQ(fmi().doStep(c, t, h, fmi2True), fmi2OK) << m_log.text();
		return t;
	}

	static VallornTest::TempDir *	s_dir;
	static FMUImport::Unit *		s_unit;
	static std::string				s_unitError;

	Log							m_log;
	fmi2CallbackFunctions		m_callbacks;
	std::vector<fmi2Component>	m_instances;
	VallornTest::TempDir		m_root{ "vallorn_fmu_results" };
};

VallornTest::TempDir * CoSimulation::s_dir = nullptr;
FMUImport::Unit * CoSimulation::s_unit = nullptr;
std::string CoSimulation::s_unitError;

/*! Runs a command through the shell and returns its standard output. */
std::string commandOutput(const std::string & cmd) {
	std::string out;
	std::FILE * p = ::popen(cmd.c_str(), "r");
	if (p == nullptr)
		return out;
	char buf[4096];
	std::size_t n;
	while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0)
		out.append(buf, n);
	::pclose(p);
	return out;
}

} // namespace


// *** The library and the model description ***

TEST_F(CoSimulation, LibraryExportsTheFunctionsOnly) {
	const std::string symbols = commandOutput("nm -D --defined-only '" + s_unit->libraryPath() + "'");
	std::istringstream strm(symbols);
	std::string address, type, name;
	std::set<std::string> names;
	while (strm >> address >> type >> name) {
		EXPECT_EQ(name.compare(0, 4, "fmi2"), 0) << name;
		names.insert(name);
	}
	EXPECT_EQ(names.size(), 44u) << symbols;
	// the unit carries the package's own shared libraries beside the library, which finds them there
	const std::string dependencies = commandOutput("env -u LD_LIBRARY_PATH ldd '" + s_unit->libraryPath() + "'");
	EXPECT_EQ(dependencies.find("not found"), std::string::npos) << dependencies;
	for (const char * lib : { "libfoundation.so", "libresultfiles.so" })
		EXPECT_NE(dependencies.find(s_unit->directory() + "/binaries/linux64/" + lib), std::string::npos) << dependencies;
	EXPECT_STREQ(fmi().getTypesPlatform(), "default");
	EXPECT_STREQ(fmi().getVersion(), "2.0");
}


TEST_F(CoSimulation, ModelDescriptionPassesAStrictImporter) {
	EXPECT_EQ(md().fmiVersion, "2.0");
	EXPECT_FALSE(md().modelName.empty());
	EXPECT_EQ(md().guid.size(), 38u);
	EXPECT_EQ(md().variableNamingConvention, "flat");
	// elements in the schema's order
	const std::vector<std::string> order = { "ModelExchange", "CoSimulation", "UnitDefinitions", "TypeDefinitions",
											 "LogCategories", "DefaultExperiment", "VendorAnnotations",
											 "ModelVariables", "ModelStructure" };
	std::size_t last = 0;
	for (const std::string & s : md().sections) {
		const std::size_t pos = static_cast<std::size_t>(std::find(order.begin(), order.end(), s) - order.begin());
		ASSERT_LT(pos, order.size()) << s;
		EXPECT_GE(pos, last) << s;
		last = pos;
	}
	EXPECT_EQ(md().modelIdentifier, "VallornSolverFMI");
	EXPECT_EQ(fs::path(s_unit->libraryPath()).filename(), "VallornSolverFMI.so");
	for (const char * a : { "canHandleVariableCommunicationStepSize", "canGetAndSetFMUstate", "canSerializeFMUstate" })
		EXPECT_EQ(md().coSimulation(a), "true") << a;

	std::set<std::string> names;
	std::set<unsigned int> refs;
	const std::set<std::string> units(md().unitNames.begin(), md().unitNames.end());
	for (const FMUImport::ModelVariable & v : md().variables) {
		EXPECT_EQ(v.name.find(' '), std::string::npos) << v.name;
		EXPECT_TRUE(names.insert(v.name).second) << "name twice: " << v.name;
		EXPECT_TRUE(refs.insert(v.valueReference).second) << "reference twice: " << v.valueReference;
		if (!v.unit.empty()) {
			EXPECT_EQ(units.count(v.unit), 1u) << "undeclared unit " << v.unit;
		}
		if (v.causality == "input") {
			EXPECT_EQ(v.variability, "continuous") << v.name;
			EXPECT_EQ(v.type, "Real") << v.name;
			EXPECT_TRUE(v.hasStart) << v.name;
		}
		else if (v.causality == "output") {
			EXPECT_EQ(v.type, "Real") << v.name;
			EXPECT_FALSE(v.hasStart) << v.name;
		}
	}
	const FMUImport::ModelVariable & root = md().variable("resultRootDir");
	EXPECT_EQ(root.valueReference, 42u);
	EXPECT_EQ(root.type, "String");
	EXPECT_EQ(root.causality, "parameter");
	EXPECT_TRUE(root.hasStart);
	EXPECT_EQ(root.start, "");

	// inputs first, then outputs, numbered without gaps from 101
	unsigned int expected = 101;
	for (const FMUImport::ModelVariable & v : md().variables) {
		if (v.type == "Real") {
			EXPECT_EQ(v.valueReference, expected++) << v.name;
		}
	}
	EXPECT_EQ(md().references("input").size(), 2u);
	EXPECT_EQ(md().variable(OUTDOOR_TEMPERATURE).start, "0");
	EXPECT_EQ(md().variable(OUTDOOR_TEMPERATURE).unit, "C");
	EXPECT_EQ(md().variable(OUTDOOR_HUMIDITY).start, "80");

	// every output under Outputs and InitialUnknowns by its 1-based index
	std::vector<unsigned int> outputIndices;
	for (std::size_t i = 0; i < md().variables.size(); ++i)
		if (md().variables[i].causality == "output")
			outputIndices.push_back(static_cast<unsigned int>(i + 1));
	EXPECT_FALSE(outputIndices.empty());
	EXPECT_EQ(md().outputIndices, outputIndices);
	EXPECT_EQ(md().initialUnknownIndices, outputIndices);
}


TEST_F(CoSimulation, ValueReferencesAreTheLibrarysOwn) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	// the library lists its numbering in the instance's log file
	std::string screenlog;
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(m_root.m_path))
		if (e.path().filename() == "screenlog.txt")
			screenlog = VallornTest::TempDir::readFile(e.path());
	ASSERT_FALSE(screenlog.empty());
	for (const FMUImport::ModelVariable & v : md().variables) {
		if (v.type != "Real")
			continue;
		const std::string line = "VarRef[" + std::to_string(v.valueReference) + "] -> " +
								 (v.causality == "input" ? "Input" : "Output") + ": '" + v.name + "'";
		EXPECT_NE(screenlog.find(line), std::string::npos) << line;
	}
}


// *** Instantiation ***

TEST_F(CoSimulation, InstantiateRefusesBadArguments) {
	// no callback table, no logger: no instance and no message
	EXPECT_EQ(fmi().instantiate("a", fmi2CoSimulation, md().guid.c_str(), s_unit->resourceLocation().c_str(),
								nullptr, fmi2False, fmi2True), nullptr);
	fmi2CallbackFunctions noLogger = m_callbacks;
	noLogger.logger = nullptr;
	EXPECT_EQ(fmi().instantiate("a", fmi2CoSimulation, md().guid.c_str(), s_unit->resourceLocation().c_str(),
								&noLogger, fmi2False, fmi2True), nullptr);
	EXPECT_TRUE(m_log.entries.empty());

	// a wrong GUID is refused and reported even with logging off, naming both guids
	// the comparison is exact: case, braces and length count
	std::string otherCase = md().guid;
	for (char & ch : otherCase)
		ch = static_cast<char>(std::islower(static_cast<unsigned char>(ch)) ? std::toupper(ch) : std::tolower(ch));
	ASSERT_NE(otherCase, md().guid);
	const std::string resources = s_unit->directory() + "/resources";
	for (const std::string & guid : { std::string(GUID_OF_UNIT_UNKNOWN), md().guid.substr(1), md().guid + " ", otherCase }) {
		m_log.entries.clear();
		EXPECT_EQ(fmi().instantiate("a", fmi2CoSimulation, guid.c_str(), s_unit->resourceLocation().c_str(),
									&m_callbacks, fmi2False, fmi2False), nullptr) << guid;
		ASSERT_EQ(m_log.entries.size(), 1u) << guid;
		EXPECT_EQ(m_log.entries[0].status, fmi2Error);
		EXPECT_EQ(m_log.entries[0].message, "fmi2Instantiate: Invalid/mismatching guid '" + guid + "': the unit at '" +
											resources + "' is '" + md().guid + "'.");
	}
	m_log.entries.clear();
	EXPECT_EQ(fmi().instantiate("a", fmi2CoSimulation, nullptr, s_unit->resourceLocation().c_str(),
								&m_callbacks, fmi2False, fmi2False), nullptr);
	EXPECT_TRUE(m_log.contains("fmi2Instantiate: Invalid/mismatching guid: no guid given.")) << m_log.text();

	// resources without the unit's guid file: nothing to check the guid against
	for (const char * location : { static_cast<const char *>(nullptr), "", "file:///nowhere/resources" }) {
		m_log.entries.clear();
		EXPECT_EQ(fmi().instantiate("a", fmi2CoSimulation, md().guid.c_str(), location, &m_callbacks, fmi2False, fmi2False),
				  nullptr) << (location == nullptr ? "null" : location);
		ASSERT_EQ(m_log.entries.size(), 1u) << m_log.text();
		EXPECT_EQ(m_log.entries[0].message.rfind("fmi2Instantiate: Cannot check the guid against the unit: ", 0), 0u)
			<< m_log.text();
	}
	EXPECT_TRUE(m_log.contains("Cannot read the unit's guid file '/nowhere/resources/guid.txt'.")) << m_log.text();

	// an empty name: reported only with logging on
	m_log.entries.clear();
	EXPECT_EQ(fmi().instantiate("", fmi2CoSimulation, md().guid.c_str(), s_unit->resourceLocation().c_str(),
								&m_callbacks, fmi2False, fmi2False), nullptr);
	EXPECT_TRUE(m_log.entries.empty());
	EXPECT_EQ(fmi().instantiate("", fmi2CoSimulation, md().guid.c_str(), s_unit->resourceLocation().c_str(),
								&m_callbacks, fmi2False, fmi2True), nullptr);
	EXPECT_TRUE(m_log.contains("fmi2Instantiate: Missing instance name.")) << m_log.text();
}


// *** The call sequence ***

TEST_F(CoSimulation, RunsTheImportersCallSequence) {
	VallornTest::StdoutCapture stdoutCapture;
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());

	// at the start the heat flows from the wall at 20 C into the outdoor air at 0 C:
	// q = alpha (T_out - T_surface) = 25 W/m2K (0 - 20) K, positive into the wall
	EXPECT_NEAR(real(c, HEAT_FLUX_OUTSIDE), -500, 1);

	double t = 0;
	std::vector<double> last;
	for (unsigned int i = 0; i < 24; ++i) {
		setReal(c, OUTDOOR_TEMPERATURE, 0);
		setReal(c, OUTDOOR_HUMIDITY, 80);
		ASSERT_EQ(fmi().doStep(c, t, HOUR, fmi2True), fmi2OK) << m_log.text();
		t += HOUR;
		last = outputs(c);
		for (double v : last)
			EXPECT_TRUE(std::isfinite(v));
	}
	// the outer surface cools down: less heat leaves than at the start
	EXPECT_GT(real(c, HEAT_FLUX_OUTSIDE), -500);
	EXPECT_LT(real(c, HEAT_FLUX_OUTSIDE), 0);
	EXPECT_EQ(fmi().terminate(c), fmi2OK) << m_log.text();
	freeInstance(c);
	EXPECT_EQ(stdoutCapture.finish(), "");
	// messages went to the logger, with the instance's name
	ASSERT_FALSE(m_log.entries.empty());
	for (const FMUImport::LogEntry & e : m_log.entries)
		EXPECT_EQ(e.instanceName, "wall");
}


TEST_F(CoSimulation, InputsChangeTheResults) {
	fmi2Component warm = instantiate("warm");
	fmi2Component cold = instantiate("cold");
	ASSERT_NE(warm, nullptr);
	ASSERT_NE(cold, nullptr);
	initialise(warm, m_root.m_path.string());
	initialise(cold, m_root.m_path.string());
	setReal(cold, OUTDOOR_TEMPERATURE, -10);
	// an input reads back in its base unit
	EXPECT_NEAR(real(cold, OUTDOOR_TEMPERATURE), 263.15, 1e-9);
	// the outputs follow at once: 25 W/m2K (-10 - 20) K at the wall's initial 20 C
	EXPECT_NEAR(real(cold, HEAT_FLUX_OUTSIDE), -750, 1);
	EXPECT_NEAR(real(warm, HEAT_FLUX_OUTSIDE), -500, 1);
	steps(warm, 0, 12);
	steps(cold, 0, 12);
	EXPECT_LT(real(cold, SURFACE_TEMPERATURE), real(warm, SURFACE_TEMPERATURE) - 0.01);
	EXPECT_LT(real(cold, HEAT_FLUX_OUTSIDE), real(warm, HEAT_FLUX_OUTSIDE));
}


TEST_F(CoSimulation, ValuesSetBeforeInitializationTakeEffect) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	// right after instantiation, before fmi2SetupExperiment, as importers do
	const fmi2ValueReference vr[] = { ref(OUTDOOR_TEMPERATURE), ref(OUTDOOR_HUMIDITY) };
	const double values[] = { -5, 90 };
	ASSERT_EQ(fmi().setReal(c, vr, 2, values), fmi2OK) << m_log.text();
	const fmi2ValueReference root = 42;
	const std::string rootText = m_root.path("runs");
	const fmi2String rootValue = rootText.c_str();
	ASSERT_EQ(fmi().setString(c, &root, 1, &rootValue), fmi2OK) << m_log.text();
	ASSERT_EQ(fmi().setupExperiment(c, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
	ASSERT_EQ(fmi().enterInitializationMode(c), fmi2OK) << m_log.text();

	EXPECT_NEAR(real(c, OUTDOOR_TEMPERATURE), 268.15, 1e-9);
	EXPECT_NEAR(real(c, OUTDOOR_HUMIDITY), 0.9, 1e-12);
	// the initial outputs belong to the set input: 25 W/m2K (-5 - 20) K
	EXPECT_NEAR(real(c, HEAT_FLUX_OUTSIDE), -625, 1);
	fmi2String text = nullptr;
	ASSERT_EQ(fmi().getString(c, &root, 1, &text), fmi2OK);
	EXPECT_EQ(std::string(text), rootText);
	EXPECT_TRUE(fs::is_directory(rootText));
}


TEST_F(CoSimulation, EveryRealVariableReadsAfterInitialization) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	for (const FMUImport::ModelVariable & v : md().variables) {
		if (v.type != "Real")
			continue;
		double value = std::nan("");
		EXPECT_EQ(fmi().getReal(c, &v.valueReference, 1, &value), fmi2OK) << v.name << "\n" << m_log.text();
		EXPECT_TRUE(std::isfinite(value)) << v.name;
	}
}


TEST_F(CoSimulation, UnknownReferencesAndTypesAreErrors) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	const fmi2ValueReference unknown = 999, output = ref(HEAT_FLUX_OUTSIDE), input = ref(OUTDOOR_TEMPERATURE);
	double v = 1;
	int i = 0;
	EXPECT_EQ(fmi().getReal(c, &unknown, 1, &v), fmi2Error);
	EXPECT_EQ(fmi().setReal(c, &unknown, 1, &v), fmi2Error);
	EXPECT_EQ(fmi().setReal(c, &output, 1, &v), fmi2Error);
	EXPECT_EQ(fmi().getInteger(c, &input, 1, &i), fmi2Error);
	EXPECT_EQ(fmi().getBoolean(c, &input, 1, &i), fmi2Error);
	EXPECT_EQ(fmi().setInteger(c, &input, 1, &i), fmi2Error);
	fmi2String s = nullptr;
	EXPECT_EQ(fmi().getString(c, &input, 1, &s), fmi2Error);
	EXPECT_TRUE(m_log.contains("Invalid input value reference 999.")) << m_log.text();

	// an error on the second of three references keeps the first applied
	const fmi2ValueReference three[] = { input, unknown, ref(OUTDOOR_HUMIDITY) };
	const double values[] = { 5, 6, 0.5 };
	EXPECT_EQ(fmi().setReal(c, three, 3, values), fmi2Error);
	EXPECT_NEAR(real(c, OUTDOOR_TEMPERATURE), 278.15, 1e-9);
	EXPECT_NEAR(real(c, OUTDOOR_HUMIDITY), 0.8, 1e-12);

	// no model-exchange states or derivatives exist: asking for some is refused, not copied
	std::array<double, 5> x{};
	EXPECT_EQ(fmi().getContinuousStates(c, x.data(), x.size()), fmi2Error);
	EXPECT_EQ(fmi().setContinuousStates(c, x.data(), x.size()), fmi2Error);
	EXPECT_EQ(fmi().getDerivatives(c, x.data(), x.size()), fmi2Error);
	EXPECT_EQ(fmi().getContinuousStates(c, x.data(), 0), fmi2OK);
	// and the instance still works
	steps(c, 0, 1);
}


// *** Calls out of order ***

namespace {

/*! One call made out of the importer's order, after a prefix of the sequence. */
struct OrderCase {
	const char *	name;
	/*! Calls done before: 0 instantiated, 1 initialization mode, 2 step mode, 3 terminated. */
	int				stage;
	/*! The call; returns its status. */
	fmi2Status		(*call)(const FMUImport::Functions & f, fmi2Component c);
};

const OrderCase ORDER_CASES[] = {
	{ "DoStepBeforeInitialization", 0, [](const FMUImport::Functions & f, fmi2Component c) { return f.doStep(c, 0, HOUR, fmi2True); } },
	{ "GetRealBeforeInitialization", 0, [](const FMUImport::Functions & f, fmi2Component c) {
		const fmi2ValueReference vr = 103; double v = 0; return f.getReal(c, &vr, 1, &v); } },
	{ "GetStringBeforeInitialization", 0, [](const FMUImport::Functions & f, fmi2Component c) {
		const fmi2ValueReference vr = 42; fmi2String s = nullptr; return f.getString(c, &vr, 1, &s); } },
	{ "ExitBeforeEnter", 0, [](const FMUImport::Functions & f, fmi2Component c) { return f.exitInitializationMode(c); } },
	{ "TerminateBeforeInitialization", 0, [](const FMUImport::Functions & f, fmi2Component c) { return f.terminate(c); } },
	{ "GetFMUstateBeforeInitialization", 0, [](const FMUImport::Functions & f, fmi2Component c) {
		fmi2FMUstate s = nullptr; return f.getFMUstate(c, &s); } },
	{ "EnterTwice", 1, [](const FMUImport::Functions & f, fmi2Component c) { return f.enterInitializationMode(c); } },
	{ "DoStepInInitializationMode", 1, [](const FMUImport::Functions & f, fmi2Component c) { return f.doStep(c, 0, HOUR, fmi2True); } },
	{ "SetupExperimentAfterInitialization", 2, [](const FMUImport::Functions & f, fmi2Component c) {
		return f.setupExperiment(c, fmi2False, 0, 0, fmi2False, 0); } },
	{ "ResultRootAfterInitialization", 2, [](const FMUImport::Functions & f, fmi2Component c) {
		const fmi2ValueReference vr = 42; const fmi2String s = "/tmp"; return f.setString(c, &vr, 1, &s); } },
	{ "EnterAfterInitialization", 2, [](const FMUImport::Functions & f, fmi2Component c) { return f.enterInitializationMode(c); } },
	{ "CancelStepWithoutAsynchronousStep", 2, [](const FMUImport::Functions & f, fmi2Component c) { return f.cancelStep(c); } },
	{ "DoStepAfterTerminate", 3, [](const FMUImport::Functions & f, fmi2Component c) { return f.doStep(c, 0, HOUR, fmi2True); } },
	{ "SetRealAfterTerminate", 3, [](const FMUImport::Functions & f, fmi2Component c) {
		const fmi2ValueReference vr = 101; const double v = 0; return f.setReal(c, &vr, 1, &v); } },
	{ "TerminateTwice", 3, [](const FMUImport::Functions & f, fmi2Component c) { return f.terminate(c); } },
};

class CallOrder : public CoSimulation, public ::testing::WithParamInterface<OrderCase> {};

} // namespace

TEST_P(CallOrder, IsAnErrorAndHarmless) {
	const OrderCase & oc = GetParam();
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	if (oc.stage >= 1) {
		const fmi2ValueReference vr = 42;
		const std::string root = m_root.m_path.string();
		const fmi2String text = root.c_str();
		ASSERT_EQ(fmi().setString(c, &vr, 1, &text), fmi2OK);
		ASSERT_EQ(fmi().enterInitializationMode(c), fmi2OK) << m_log.text();
	}
	if (oc.stage >= 2) {
		ASSERT_EQ(fmi().exitInitializationMode(c), fmi2OK);
	}
	if (oc.stage >= 3) {
		steps(c, 0, 1);
		ASSERT_EQ(fmi().terminate(c), fmi2OK);
	}
	m_log.entries.clear();
	EXPECT_EQ(oc.call(fmi(), c), fmi2Error);
	EXPECT_FALSE(m_log.entries.empty());
	for (const FMUImport::LogEntry & e : m_log.entries) {
		EXPECT_EQ(e.status, fmi2Error) << e.message;
	}
	// the instance can go on where the sequence allows it
	if (oc.stage == 2)
		steps(c, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(CoSimulation, CallOrder, ::testing::ValuesIn(ORDER_CASES),
						 [](const ::testing::TestParamInfo<OrderCase> & info) { return std::string(info.param.name); });


TEST_F(CoSimulation, NullInstanceIsAnError) {
	double v = 0;
	const fmi2ValueReference vr = 103;
	EXPECT_EQ(fmi().doStep(nullptr, 0, HOUR, fmi2True), fmi2Error);
	EXPECT_EQ(fmi().getReal(nullptr, &vr, 1, &v), fmi2Error);
	EXPECT_EQ(fmi().enterInitializationMode(nullptr), fmi2Error);
	EXPECT_EQ(fmi().reset(nullptr), fmi2Error);
	fmi().freeInstance(nullptr);
}


TEST_F(CoSimulation, FailedInitializationIsReportedAndResettable) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	// the parent of the result root does not exist; the '%' in the path reaches the logger as text
	const std::string bad = m_root.path("no%s%n dir/results");
	const fmi2ValueReference vr = 42;
	const fmi2String text = bad.c_str();
	ASSERT_EQ(fmi().setString(c, &vr, 1, &text), fmi2OK);
	EXPECT_EQ(fmi().enterInitializationMode(c), fmi2Error);
	EXPECT_TRUE(m_log.contains("Invalid results parent directory '" + m_root.path("no%s%n dir") + "'.")) << m_log.text();
	EXPECT_TRUE(m_log.contains("Model initialization failed.")) << m_log.text();
	EXPECT_EQ(fmi().doStep(c, 0, HOUR, fmi2True), fmi2Error);

	// after a reset the instance initialises with a valid root
	ASSERT_EQ(fmi().reset(c), fmi2OK);
	initialise(c, m_root.m_path.string());
	steps(c, 0, 2);
}


TEST_F(CoSimulation, ResetRestartsTheRun) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	steps(c, 0, 3);
	const std::vector<double> first = outputs(c);
	setReal(c, OUTDOOR_TEMPERATURE, 15);
	steps(c, 3*HOUR, 3);
	ASSERT_EQ(fmi().reset(c), fmi2OK);
	initialise(c, m_root.m_path.string());
	steps(c, 0, 3);
	EXPECT_EQ(outputs(c), first);
}


// *** Result directories ***

namespace {

/*! True when an open file other than one opened here holds a write lock on the file. */
bool lockedByAnotherFile(const fs::path & file) {
	const int fd = ::open(file.c_str(), O_RDONLY);
	if (fd < 0)
		return false;
	struct flock fl;
	std::memset(&fl, 0, sizeof(fl));
	fl.l_type = F_WRLCK;
	fl.l_whence = SEEK_SET;
	const bool asked = ::fcntl(fd, F_OFD_GETLK, &fl) == 0;
	::close(fd);
	return asked && fl.l_type != F_UNLCK;
}

} // namespace


/*! Names of the entries of a directory, sorted. */
std::set<std::string> entryNames(const fs::path & dir) {
	std::set<std::string> names;
	for (const fs::directory_entry & e : fs::directory_iterator(dir))
		names.insert(e.path().filename().string());
	return names;
}

TEST_F(CoSimulation, InstancesWriteIntoFoldersNamedAfterThem) {
	// what the result root holds already stays as it is
	fs::create_directories(m_root.m_path / "results");
	fs::create_directories(m_root.m_path / "log");
	m_root.writeFile("results/keep.txt", "mine");
	// two live instances of one name, and a name that is no file name
	fmi2Component a = instantiate("a");
	fmi2Component b = instantiate("a");
	fmi2Component w = instantiate("my wall/1");
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	ASSERT_NE(w, nullptr);
	for (fmi2Component c : { a, b, w }) {
		initialise(c, m_root.m_path.string());
		steps(c, 0, 1);
	}
	EXPECT_EQ(VallornTest::TempDir::readFile(m_root.m_path / "results/keep.txt"), "mine");
	EXPECT_EQ(entryNames(m_root.m_path), (std::set<std::string>{ "a", "a_2", "log", "my_wall_1", "results" }));
	for (const char * name : { "a", "a_2", "my_wall_1" }) {
		const fs::path dir = m_root.m_path / name;
		EXPECT_TRUE(fs::is_regular_file(dir / "log/screenlog.txt")) << dir;
		EXPECT_TRUE(fs::is_regular_file(dir / "results/Heat flux outside.v6o")) << dir;
		// each instance holds its folder as every solver does: no solver can write into it meanwhile
		EXPECT_TRUE(lockedByAnotherFile(dir / "solver.lock")) << dir;
		// the importer learns where
		EXPECT_TRUE(m_log.contains("Results and log files of this instance are written to '" + dir.string() + "'."))
			<< m_log.text();
	}
}


TEST_F(CoSimulation, ALaterInstanceOfTheNameReusesItsFolderAndClearsOnlyWhatTheUnitMade) {
	const fs::path dir = m_root.m_path / "wall";
	// a subfolder that the user made and filled: never emptied
	fs::create_directories(dir / "var");
	m_root.writeFile("wall/var/mine.txt", "mine");
	fmi2Component c = instantiate("wall");
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	steps(c, 0, 2);
	freeInstance(c);
	const std::size_t rowsOfTwoSteps = VallornTest::resultFileRows(dir / "results/Heat flux outside.v6o").size();
	ASSERT_GT(rowsOfTwoSteps, 0u);
	m_root.writeFile("wall/results/stale.v6o", "from the run before");
	m_root.writeFile("wall/log/stale.txt", "from the run before");

	c = instantiate("wall");
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	EXPECT_FALSE(fs::exists(dir / "results/stale.v6o"));
	EXPECT_FALSE(fs::exists(dir / "log/stale.txt"));
	EXPECT_EQ(VallornTest::TempDir::readFile(dir / "var/mine.txt"), "mine");
	steps(c, 0, 1);
	// the file holds this run's rows, not the earlier run's longer series
	EXPECT_LT(VallornTest::resultFileRows(dir / "results/Heat flux outside.v6o").size(), rowsOfTwoSteps);
	EXPECT_EQ(entryNames(m_root.m_path), std::set<std::string>{ "wall" });
}


// *** Resource locations ***

namespace {

struct LocationCase {
	const char *	name;
	/*! Directory name to unpack into (may hold a blank). */
	const char *	directory;
	/*! Builds the location from the absolute resources path (blank percent-encoded by the case). */
	std::string		(*location)(const std::string & resources);
};

std::string encodeBlanks(const std::string & s) {
	std::string r;
	for (char c : s)
		r += c == ' ' ? std::string("%20") : std::string(1, c);
	return r;
}

const LocationCase LOCATION_CASES[] = {
	{ "TrailingSlash", "unit", [](const std::string & r) { return "file://" + r + "/"; } },
	{ "PercentEncodedBlank", "unit with blank", [](const std::string & r) { return "file://" + encodeBlanks(r); } },
	{ "LocalHost", "unit", [](const std::string & r) { return "file://localhost" + r; } },
	{ "ShortForm", "unit", [](const std::string & r) { return "file:" + r; } },
	{ "PlainPath", "unit", [](const std::string & r) { return r; } },
};

class ResourceLocation : public CoSimulation, public ::testing::WithParamInterface<LocationCase> {};

} // namespace

TEST_P(ResourceLocation, Initialises) {
	const LocationCase & lc = GetParam();
	const fs::path dir = m_root.m_path / lc.directory;
	FMUImport::unzip(UNIT_FILE, dir.string());
	fmi2Component c = instantiate("wall", lc.location((dir / "resources").string()));
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.path("results"));
	steps(c, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(CoSimulation, ResourceLocation, ::testing::ValuesIn(LOCATION_CASES),
						 [](const ::testing::TestParamInfo<LocationCase> & info) { return std::string(info.param.name); });


TEST_F(CoSimulation, MissingProjectIsReported) {
	// the unit's guid file alone
	fs::create_directories(m_root.m_path / "nowhere");
	fs::copy_file(s_unit->directory() + "/resources/guid.txt", m_root.m_path / "nowhere/guid.txt");
	fmi2Component c = instantiate("wall", "file://" + m_root.path("nowhere"));
	ASSERT_NE(c, nullptr);
	const fmi2ValueReference vr = 42;
	const std::string root = m_root.path("results");
	const fmi2String text = root.c_str();
	ASSERT_EQ(fmi().setString(c, &vr, 1, &text), fmi2OK);
	EXPECT_EQ(fmi().enterInitializationMode(c), fmi2Error);
	// the importer learns the cause, not only the outermost message
	EXPECT_TRUE(m_log.contains("Error creating project/ output directories.")) << m_log.text();
	EXPECT_TRUE(m_log.contains("Project file '" + m_root.path("nowhere") + "/Project.v6p' does not exist")) << m_log.text();
}


// *** FMU states ***

TEST_F(CoSimulation, RestoredStateReproducesTheOutputs) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	double t = steps(c, 0, 5);
	fmi2FMUstate state = nullptr;
	ASSERT_EQ(fmi().getFMUstate(c, &state), fmi2OK) << m_log.text();
	ASSERT_NE(state, nullptr);
	const std::vector<double> atState = outputs(c);

	setReal(c, OUTDOOR_TEMPERATURE, -8);
	steps(c, t, 5);
	const std::vector<double> after = outputs(c);

	// back to the state: the outputs are those of its time, and the same steps give the same outputs
	ASSERT_EQ(fmi().setFMUstate(c, state), fmi2OK) << m_log.text();
	EXPECT_EQ(outputs(c), atState);
	setReal(c, OUTDOOR_TEMPERATURE, -8);
	steps(c, t, 5);
	EXPECT_EQ(outputs(c), after);

	// through the serialised form: freed, deserialised into a new block, set
	size_t size = 0;
	ASSERT_EQ(fmi().serializedFMUstateSize(c, state, &size), fmi2OK);
	std::vector<char> bytes(size);
	ASSERT_EQ(fmi().serializeFMUstate(c, state, bytes.data(), bytes.size()), fmi2OK);
	std::uint64_t header = 0;
	for (int i = 7; i >= 0; --i)
		header = (header << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
	EXPECT_EQ(header, size);
	ASSERT_EQ(fmi().freeFMUstate(c, &state), fmi2OK);
	EXPECT_EQ(state, nullptr);
	ASSERT_EQ(fmi().deSerializeFMUstate(c, bytes.data(), bytes.size(), &state), fmi2OK) << m_log.text();
	ASSERT_EQ(fmi().setFMUstate(c, state), fmi2OK) << m_log.text();
	setReal(c, OUTDOOR_TEMPERATURE, -8);
	steps(c, t, 5);
	EXPECT_EQ(outputs(c), after);
	EXPECT_EQ(fmi().freeFMUstate(c, &state), fmi2OK);
}


TEST_F(CoSimulation, StateOfTheStartRepeatsTheFirstSteps) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	fmi2FMUstate start = nullptr;
	ASSERT_EQ(fmi().getFMUstate(c, &start), fmi2OK) << m_log.text();
	const std::vector<double> initial = outputs(c);
	steps(c, 0, 3);
	const std::vector<double> after = outputs(c);
	ASSERT_EQ(fmi().setFMUstate(c, start), fmi2OK) << m_log.text();
	EXPECT_EQ(outputs(c), initial);
	steps(c, 0, 3);
	EXPECT_EQ(outputs(c), after);
}


namespace {

/*! The rows of every result file of the instance of that name (its folder below root), by file name. */
std::map<std::string, std::vector<std::vector<double> > > resultRows(const fs::path & root, const std::string & instance) {
	std::map<std::string, std::vector<std::vector<double> > > rows;
	for (const fs::directory_entry & f : fs::directory_iterator(root / instance / "results"))
		if (f.path().extension() == ".v6o")
			rows[f.path().filename().string()] = VallornTest::resultFileRows(f.path());
	return rows;
}

} // namespace


TEST_F(CoSimulation, StepsRepeatedFromARestoredStateReplaceTheirRows) {
	// the steps taken again from a state (with another input, as an importer iterating a
	// coupling step does) leave the result files as if only the repeated steps had been taken
	struct Case {
		const char *	name;
		unsigned int	stepsBeforeState;
	};
	for (const Case & k : { Case{ "later", 5 }, Case{ "start", 0 } }) {
		SCOPED_TRACE(k.name);
		const std::string straightName = std::string(k.name) + "straight";
		const std::string repeatedName = std::string(k.name) + "repeated";
		fmi2Component straight = instantiate(straightName);
		fmi2Component repeated = instantiate(repeatedName);
		ASSERT_NE(straight, nullptr);
		ASSERT_NE(repeated, nullptr);
		initialise(straight, m_root.m_path.string());
		initialise(repeated, m_root.m_path.string());
		const double t = steps(straight, 0, k.stepsBeforeState);
		steps(repeated, 0, k.stepsBeforeState);
		// taking a state starts the integrator anew: both take one
		fmi2FMUstate state = nullptr, unused = nullptr;
		ASSERT_EQ(fmi().getFMUstate(straight, &unused), fmi2OK) << m_log.text();
		ASSERT_EQ(fmi().getFMUstate(repeated, &state), fmi2OK) << m_log.text();

		setReal(repeated, OUTDOOR_TEMPERATURE, 25);
		steps(repeated, t, 3);
		// twice back to the state: the second time over rows of the first repetition
		for (int round = 0; round < 2; ++round) {
			ASSERT_EQ(fmi().setFMUstate(repeated, state), fmi2OK) << m_log.text();
			setReal(repeated, OUTDOOR_TEMPERATURE, round == 0 ? 15.0 : -8.0);
			steps(repeated, t, round == 0 ? 1 : 3);
		}
		setReal(straight, OUTDOOR_TEMPERATURE, -8);
		steps(straight, t, 3);

		const std::map<std::string, std::vector<std::vector<double> > > expected = resultRows(m_root.m_path, straightName);
		const std::map<std::string, std::vector<std::vector<double> > > rows = resultRows(m_root.m_path, repeatedName);
		ASSERT_FALSE(expected.empty());
		ASSERT_EQ(rows.size(), expected.size());
		for (const auto & f : expected) {
			SCOPED_TRACE(f.first);
			ASSERT_EQ(rows.count(f.first), 1u);
			EXPECT_EQ(rows.at(f.first), f.second);
			for (std::size_t i = 1; i < f.second.size(); ++i)
				EXPECT_LT(f.second[i - 1].at(0), f.second[i].at(0));
		}
		// the hourly outputs: one row per hour from the start on, each time once
		EXPECT_EQ(rows.at("Heat flux outside.v6o").size(), k.stepsBeforeState + 4u);
		EXPECT_EQ(fmi().freeFMUstate(repeated, &state), fmi2OK);
		EXPECT_EQ(fmi().freeFMUstate(straight, &unused), fmi2OK);
	}
}


TEST_F(CoSimulation, BadStatesAreRefused) {
	fmi2Component c = instantiate();
	fmi2Component other = instantiate("other");
	ASSERT_NE(c, nullptr);
	ASSERT_NE(other, nullptr);
	initialise(c, m_root.m_path.string());
	initialise(other, m_root.m_path.string());
	fmi2FMUstate state = nullptr, otherState = nullptr;
	ASSERT_EQ(fmi().getFMUstate(c, &state), fmi2OK);
	ASSERT_EQ(fmi().getFMUstate(other, &otherState), fmi2OK);
	size_t size = 0;
	ASSERT_EQ(fmi().serializedFMUstateSize(c, state, &size), fmi2OK);
	std::vector<char> bytes(size);
	ASSERT_EQ(fmi().serializeFMUstate(c, state, bytes.data(), bytes.size()), fmi2OK);

	// a block of another instance, a released one
	EXPECT_EQ(fmi().setFMUstate(c, otherState), fmi2Error);
	fmi2FMUstate released = otherState;
	ASSERT_EQ(fmi().freeFMUstate(other, &otherState), fmi2OK);
	EXPECT_EQ(fmi().setFMUstate(other, released), fmi2Error);
	EXPECT_EQ(fmi().freeFMUstate(other, &released), fmi2Error);
	fmi2FMUstate none = nullptr;
	EXPECT_EQ(fmi().freeFMUstate(c, &none), fmi2Error);
	EXPECT_EQ(fmi().freeFMUstate(c, nullptr), fmi2OK);

	// a buffer too small, bytes of the wrong size, a damaged header
	EXPECT_EQ(fmi().serializeFMUstate(c, state, bytes.data(), bytes.size() - 1), fmi2Error);
	fmi2FMUstate fresh = nullptr;
	EXPECT_EQ(fmi().deSerializeFMUstate(c, bytes.data(), bytes.size() - 1, &fresh), fmi2Error);
	EXPECT_EQ(fresh, nullptr);
	std::vector<char> longer(bytes);
	longer.push_back(0);
	EXPECT_EQ(fmi().deSerializeFMUstate(c, longer.data(), longer.size(), &fresh), fmi2Error);
	std::vector<char> damaged(bytes);
	damaged[0] = static_cast<char>(damaged[0] + 1);
	EXPECT_EQ(fmi().deSerializeFMUstate(c, damaged.data(), damaged.size(), &fresh), fmi2Error);
	EXPECT_EQ(fresh, nullptr);

	// a second get into the same variable overwrites the same block
	fmi2FMUstate again = state;
	EXPECT_EQ(fmi().getFMUstate(c, &again), fmi2OK);
	EXPECT_EQ(again, state);
	EXPECT_EQ(fmi().freeFMUstate(c, &state), fmi2OK);
}


// *** Several instances ***

TEST_F(CoSimulation, InstancesSteppedAlternatelyGiveTheResultsOfEachAlone) {
	const unsigned int n = 8;
	auto inputAt = [](unsigned int i) { return -5.0 + static_cast<double>(i); };
	std::vector<std::vector<double> > alone;
	{
		fmi2Component c = instantiate("alone");
		ASSERT_NE(c, nullptr);
		initialise(c, m_root.m_path.string());
		for (unsigned int i = 0; i < n; ++i) {
			setReal(c, OUTDOOR_TEMPERATURE, inputAt(i));
			steps(c, i*HOUR, 1);
			alone.push_back(outputs(c));
		}
	}
	fmi2Component a = instantiate("first");
	fmi2Component b = instantiate("second");
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	initialise(a, m_root.m_path.string());
	initialise(b, m_root.m_path.string());
	for (unsigned int i = 0; i < n; ++i) {
		setReal(a, OUTDOOR_TEMPERATURE, inputAt(i));
		steps(a, i*HOUR, 1);
		setReal(b, OUTDOOR_TEMPERATURE, inputAt(i));
		steps(b, i*HOUR, 1);
		EXPECT_EQ(outputs(a), alone[i]) << i;
		EXPECT_EQ(outputs(b), alone[i]) << i;
	}
}


TEST_F(CoSimulation, InstancesInThreadsDoNotInterfere) {
	const unsigned int n = 6;
	fmi2Component reference = instantiate("reference");
	ASSERT_NE(reference, nullptr);
	initialise(reference, m_root.m_path.string());
	steps(reference, 0, n);
	const std::vector<double> expected = outputs(reference);

	std::vector<fmi2Component> instances;
	for (const char * name : { "t1", "t2", "t3" }) {
		instances.push_back(instantiate(name));
		ASSERT_NE(instances.back(), nullptr);
		initialise(instances.back(), m_root.m_path.string());
	}
	std::vector<int> failures(instances.size(), 0);
	std::vector<std::thread> threads;
	for (std::size_t k = 0; k < instances.size(); ++k)
		threads.emplace_back([&, k] {
			for (unsigned int i = 0; i < n; ++i)
				if (fmi().doStep(instances[k], i*HOUR, HOUR, fmi2True) != fmi2OK)
					++failures[k];
		});
	for (std::thread & t : threads)
		t.join();
	for (std::size_t k = 0; k < instances.size(); ++k) {
		EXPECT_EQ(failures[k], 0);
		EXPECT_EQ(outputs(instances[k]), expected) << k;
	}
}


// *** Against the console solver ***

namespace {

/*! Runs the console solver on a copy of the unit's project (from its unpacked directory) in dir,
	for hours h instead of its year; returns the project file's path (the results lie beside it
	in "Project/results").
*/
fs::path runConsoleSolver(const std::string & unitDirectory, const fs::path & dir, unsigned int hours) {
	const fs::path project = dir / "Project.v6p";
	fs::copy(unitDirectory + "/resources", dir, fs::copy_options::recursive);
	std::string text = VallornTest::TempDir::readFile(project);
	const std::string year = "<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>";
	const std::size_t pos = text.find(year);
	EXPECT_NE(pos, std::string::npos);
	if (pos == std::string::npos)
		return project;
	text.replace(pos, year.size(), "<KOR:Parameter name=\"Duration\" unit=\"h\">" + std::to_string(hours) +
				 "</KOR:Parameter>");
	std::ofstream(project) << text;
	const std::string cmd = "cd '" + dir.string() + "' && '" + SOLVER +
							"' -x --num-threads=1 Project.v6p < /dev/null > solver.out 2>&1";
	const int status = std::system(cmd.c_str());
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << VallornTest::TempDir::readFile(dir / "solver.out");
	return project;
}

} // namespace


TEST_F(CoSimulation, AgreesWithTheConsoleSolver) {
	// the console solver on the unit's own project, for two days
	const unsigned int n = 48;
	const fs::path project = runConsoleSolver(s_unit->directory(), m_root.m_path / "console", n);
	ASSERT_FALSE(HasFailure());

	// the unit without FMU states (taking one re-initialises the integrator)
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.path("fmu"));
	steps(c, 0, n);
	for (const FMUImport::ModelVariable & v : md().variables) {
		if (v.causality != "output")
			continue;
		std::string fileName = v.name;
		std::replace(fileName.begin(), fileName.end(), '_', ' ');
		const std::vector<std::vector<double> > rows = VallornTest::resultFileRows(project.parent_path() / "Project/results" / (fileName + ".v6o"));
		ASSERT_FALSE(rows.empty()) << fileName;
		ASSERT_EQ(rows.back().size(), 2u) << fileName;
		EXPECT_NEAR(rows.back()[0], 48, 1e-9) << fileName;
		const double console = rows.back()[1];
		const double fmu = real(c, v.name);
		EXPECT_NEAR(fmu, console, 2e-3 * std::fabs(console) + 1e-3) << v.name;
	}
}


TEST_F(CoSimulation, HourlyMeansAgreeWithTheUnitSteppedEveryMinute) {
	// the console solver takes long steps; the unit stepped every 60 s integrates its means over
	// short ones: with running totals of second order both agree from the first hour on
	const unsigned int hours = 24;
	const fs::path project = runConsoleSolver(s_unit->directory(), m_root.m_path / "console", hours);
	ASSERT_FALSE(HasFailure());
	fmi2Component c = instantiate("minute");
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	steps(c, 0, hours * 60, 60);
	const std::map<std::string, std::vector<std::vector<double> > > unitRows = resultRows(m_root.m_path, "minute");
	unsigned int means = 0;
	for (const auto & f : unitRows) {
		const std::string text = VallornTest::TempDir::readFile(project.parent_path() / "Project/results" / f.first);
		const std::size_t timeType = text.find("TIME_TYPE");
		if (timeType == std::string::npos || text.substr(timeType, text.find('\n', timeType) - timeType).find("MEAN") == std::string::npos)
			continue;
		SCOPED_TRACE(f.first);
		++means;
		const std::vector<std::vector<double> > console =
			VallornTest::resultFileRows(project.parent_path() / "Project/results" / f.first);
		ASSERT_EQ(console.size(), hours + 1u);
		ASSERT_EQ(f.second.size(), console.size());
		double largest = 0;
		for (const std::vector<double> & row : f.second)
			for (std::size_t j = 1; j < row.size(); ++j)
				largest = std::max(largest, std::fabs(row[j]));
		for (std::size_t i = 1; i < console.size(); ++i) {
			ASSERT_EQ(console[i].size(), f.second[i].size());
			EXPECT_NEAR(console[i][0], f.second[i][0], 1e-9);
			for (std::size_t j = 1; j < console[i].size(); ++j)
				EXPECT_NEAR(console[i][j], f.second[i][j], 2e-3 * largest) << "hour " << console[i][0];
		}
	}
	EXPECT_GE(means, 3u);
}


// *** Logging, model exchange, start time, status ***

TEST_F(CoSimulation, LoggingFollowsTheSwitch) {
	// only 1 switches logging on
	fmi2Component c = fmi().instantiate("quiet", fmi2CoSimulation, md().guid.c_str(), s_unit->resourceLocation().c_str(),
										&m_callbacks, fmi2False, 2);
	ASSERT_NE(c, nullptr);
	m_instances.push_back(c);
	EXPECT_EQ(fmi().setupExperiment(c, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
	EXPECT_TRUE(m_log.entries.empty()) << m_log.text();
	// the switch's own message comes before the switch
	const fmi2String categories[] = { "progress", "error" };
	EXPECT_EQ(fmi().setDebugLogging(c, fmi2True, 2, categories), fmi2OK);
	EXPECT_TRUE(m_log.entries.empty()) << m_log.text();
	EXPECT_EQ(fmi().doStep(c, 0, HOUR, fmi2True), fmi2Error);
	EXPECT_FALSE(m_log.entries.empty());
	m_log.entries.clear();
	EXPECT_EQ(fmi().setDebugLogging(c, fmi2False, 0, nullptr), fmi2OK);
	EXPECT_TRUE(m_log.contains("fmi2SetDebugLogging: logging switched false.")) << m_log.text();
	m_log.entries.clear();
	EXPECT_EQ(fmi().doStep(c, 0, HOUR, fmi2True), fmi2Error);
	EXPECT_TRUE(m_log.entries.empty()) << m_log.text();
}


TEST_F(CoSimulation, ModelExchangeInstanceHasNoStates) {
	fmi2Component c = fmi().instantiate("me", fmi2ModelExchange, md().guid.c_str(), s_unit->resourceLocation().c_str(),
										&m_callbacks, fmi2False, fmi2True);
	ASSERT_NE(c, nullptr);
	m_instances.push_back(c);
	initialise(c, m_root.m_path.string());
	fmi2FMUstate state = nullptr;
	EXPECT_EQ(fmi().getFMUstate(c, &state), fmi2Error);
	EXPECT_EQ(state, nullptr);
	EXPECT_TRUE(m_log.contains("fmi2GetFMUstate is called though FMU was not yet completely set up")) << m_log.text();
	fmi2EventInfo info;
	info.newDiscreteStatesNeeded = fmi2True;
	info.terminateSimulation = fmi2True;
	EXPECT_EQ(fmi().newDiscreteStates(c, &info), fmi2OK);
	EXPECT_EQ(info.newDiscreteStatesNeeded, fmi2False);
	EXPECT_EQ(info.terminateSimulation, fmi2True);
	fmi2Boolean enterEventMode = fmi2True, terminate = fmi2True;
	EXPECT_EQ(fmi().completedIntegratorStep(c, fmi2True, &enterEventMode, &terminate), fmi2OK);
	EXPECT_EQ(enterEventMode, fmi2False);
	EXPECT_EQ(terminate, fmi2False);
}


TEST_F(CoSimulation, StartTimeShiftsTheTimeAxis) {
	const double start = 86400;
	fmi2Component shifted = instantiate("shifted");
	fmi2Component plain = instantiate("plain");
	ASSERT_NE(shifted, nullptr);
	ASSERT_NE(plain, nullptr);
	initialise(shifted, m_root.m_path.string(), start);
	initialise(plain, m_root.m_path.string());
	steps(shifted, start, 2);
	steps(plain, 0, 2);
	// constant climates: the same wall two hours after its start
	EXPECT_EQ(outputs(shifted), outputs(plain));
	double t = 0;
	EXPECT_EQ(fmi().getRealStatus(shifted, fmi2LastSuccessfulTime, &t), fmi2OK);
	EXPECT_EQ(t, start + 2*HOUR);
	// a step of size 0 at the current time does nothing; one ending before it is refused
	EXPECT_EQ(fmi().doStep(shifted, start + 2*HOUR, 0, fmi2True), fmi2OK) << m_log.text();
	EXPECT_EQ(fmi().doStep(shifted, start, HOUR, fmi2True), fmi2Error);
	EXPECT_TRUE(m_log.contains("reset from integrator time point 7200 to the new communication interval end 3600 is not supported"))
		<< m_log.text();
	EXPECT_EQ(fmi().doStep(shifted, start, -HOUR, fmi2True), fmi2Error);

	fmi2Component nan = instantiate("nan");
	ASSERT_NE(nan, nullptr);
	EXPECT_EQ(fmi().setupExperiment(nan, fmi2False, 0, std::nan(""), fmi2False, 0), fmi2Error);
}


TEST_F(CoSimulation, StatusFunctionsAnswerOnlyWhatTheyKnow) {
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	initialise(c, m_root.m_path.string());
	steps(c, 0, 1);
	fmi2Status status = fmi2Fatal;
	EXPECT_EQ(fmi().getStatus(c, fmi2DoStepStatus, &status), fmi2Discard);
	EXPECT_EQ(status, fmi2Fatal);
	fmi2Boolean terminated = fmi2True;
	EXPECT_EQ(fmi().getBooleanStatus(c, fmi2Terminated, &terminated), fmi2OK);
	EXPECT_EQ(terminated, fmi2False);
	fmi2Integer i = 7;
	EXPECT_EQ(fmi().getIntegerStatus(c, fmi2DoStepStatus, &i), fmi2Discard);
	EXPECT_EQ(i, 7);
	fmi2String s = nullptr;
	EXPECT_EQ(fmi().getStringStatus(c, fmi2PendingStatus, &s), fmi2Discard);
	const fmi2ValueReference vr = ref(HEAT_FLUX_OUTSIDE);
	const fmi2Integer order = 1;
	double d = 0;
	EXPECT_EQ(fmi().getRealOutputDerivatives(c, &vr, 1, &order, &d), fmi2Error);
	EXPECT_EQ(fmi().getDirectionalDerivative(c, &vr, 1, &vr, 1, &d, &d), fmi2Warning);
}


TEST_F(CoSimulation, EmptyResultRootMeansTheHomeDirectory) {
	const char * saved = std::getenv("HOME");
	const std::string savedHome = saved != nullptr ? saved : "";
	::setenv("HOME", m_root.m_path.c_str(), 1);
	fmi2Component c = instantiate();
	ASSERT_NE(c, nullptr);
	const fmi2Status initStatus = fmi().enterInitializationMode(c);
	if (saved != nullptr)
		::setenv("HOME", savedHome.c_str(), 1);
	else
		::unsetenv("HOME");
	ASSERT_EQ(initStatus, fmi2OK) << m_log.text();
	const fmi2ValueReference vr = 42;
	fmi2String root = nullptr;
	ASSERT_EQ(fmi().getString(c, &vr, 1, &root), fmi2OK);
	EXPECT_EQ(std::string(root), m_root.path("Vallorn6"));
	EXPECT_TRUE(fs::is_directory(m_root.m_path / "Vallorn6"));
}


// *** The packer ***

namespace {

/*! Runs the packer on a project into a unit tree; returns its exit code, its error output in err. */
int runPacker(const fs::path & project, const fs::path & tree, std::string & err) {
	const fs::path errFile = tree.parent_path() / "packer.err";
	const std::string cmd = std::string("'") + VALLORN_PACKER_EXE + "' '" + project.string() + "' '" + VALLORN_FMI_LIBRARY +
							"' '" + tree.string() + "' > /dev/null 2> '" + errFile.string() + "'";
	const int status = std::system(cmd.c_str());
	err = VallornTest::TempDir::readFile(errFile);
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(CoSimulation, PackerPacksAProjectWithClimateFiles) {
	// ExteriorWall reads an EPW location climate and a rain data file
	const fs::path tree = m_root.m_path / "tree";
	std::string err;
	ASSERT_EQ(runPacker(fs::path(VALLORN_EXAMPLES_DIR) / "ExteriorWall/ExteriorWall.v6p", tree, err), 0) << err;
	EXPECT_TRUE(fs::is_regular_file(tree / "modelDescription.xml"));
	EXPECT_TRUE(fs::is_regular_file(tree / "binaries/linux64/VallornSolverFMI.so"));
	const std::string project = VallornTest::TempDir::readFile(tree / "resources/Project.v6p");
	EXPECT_NE(project.find("${Project Directory}/climate/Vallornheim.epw"), std::string::npos);
	EXPECT_NE(project.find("${Project Directory}/materials/ClayBrick_101.m6"), std::string::npos);

	// another project, another guid; the library (the same binary) refuses Wall1D's guid for it
	FMUImport::Unit unit(UNIT_FILE, (m_root.m_path / "unused").string());
	const FMUImport::ModelDescription md = FMUImport::readModelDescription((tree / "modelDescription.xml").string());
	EXPECT_NE(md.guid, unit.md.guid);
	EXPECT_EQ(VallornTest::TempDir::readFile(tree / "resources/guid.txt"), md.guid + "\n");
	const std::string location = "file://" + (tree / "resources").string();
	EXPECT_EQ(unit.fmi.instantiate("exterior", fmi2CoSimulation, unit.md.guid.c_str(), location.c_str(), &m_callbacks,
								   fmi2False, fmi2True), nullptr);
	EXPECT_TRUE(m_log.contains("Invalid/mismatching guid '" + unit.md.guid + "'")) << m_log.text();

	// the unpacked unit runs (its own copy of the library)
	fmi2Component c = unit.fmi.instantiate("exterior", fmi2CoSimulation, md.guid.c_str(), location.c_str(), &m_callbacks,
										   fmi2False, fmi2True);
	ASSERT_NE(c, nullptr);
	const std::string root = m_root.path("results");
	const fmi2String rootText = root.c_str();
	const fmi2ValueReference vr = 42;
	EXPECT_EQ(unit.fmi.setString(c, &vr, 1, &rootText), fmi2OK);
	EXPECT_EQ(unit.fmi.enterInitializationMode(c), fmi2OK) << m_log.text();
	EXPECT_EQ(unit.fmi.exitInitializationMode(c), fmi2OK);
	EXPECT_EQ(unit.fmi.doStep(c, 0, HOUR, fmi2True), fmi2OK) << m_log.text();
	unit.fmi.freeInstance(c);
}


TEST_F(CoSimulation, GuidIsTheSameForTheSameProjectAndAnotherForAChange) {
	// Wall1D.fmu's project, copied to another place from which its materials are found the same
	// way; and once more with a shorter simulation
	const fs::path source = VALLORN_WALL1D_PROJECT;
	fs::create_directories(m_root.m_path / "data/examples");
	fs::create_directory_symlink(fs::path(VALLORN_EXAMPLES_DIR) / "materials", m_root.m_path / "data/examples/materials");
	const fs::path copyDir = m_root.m_path / "a/b/c/d";
	fs::create_directories(copyDir);
	const std::string text = VallornTest::TempDir::readFile(source);
	std::ofstream(copyDir / "Wall1D.v6p", std::ios::binary) << text;
	std::string shorter = text;
	const std::string duration = "<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>";
	ASSERT_NE(shorter.find(duration), std::string::npos);
	shorter.replace(shorter.find(duration), duration.size(), "<KOR:Parameter name=\"Duration\" unit=\"h\">48</KOR:Parameter>");
	std::ofstream(copyDir / "Shorter.v6p", std::ios::binary) << shorter;

	std::string err;
	ASSERT_EQ(runPacker(copyDir / "Wall1D.v6p", m_root.m_path / "same", err), 0) << err;
	ASSERT_EQ(runPacker(copyDir / "Shorter.v6p", m_root.m_path / "shorter", err), 0) << err;
	EXPECT_EQ(FMUImport::readModelDescription((m_root.m_path / "same/modelDescription.xml").string()).guid, md().guid);
	EXPECT_NE(FMUImport::readModelDescription((m_root.m_path / "shorter/modelDescription.xml").string()).guid, md().guid);
}


TEST_F(CoSimulation, PackerReportsBadInput) {
	std::string err;
	// a material file that is not there
	VallornTest::copyExampleTree(fs::path(VALLORN_EXAMPLES_DIR) / "Wall1D", m_root.m_path / "Wall1D");
	EXPECT_EQ(runPacker(m_root.m_path / "Wall1D/Wall1D.v6p", m_root.m_path / "tree", err), 1);
	EXPECT_NE(err.find("Packing the co-simulation unit failed."), std::string::npos) << err;
	EXPECT_NE(err.find("materials/LimePlaster_103.m6"), std::string::npos) << err;

	// a unit directory that holds something already
	fs::create_directories(m_root.m_path / "full");
	m_root.writeFile("full/x", "x");
	EXPECT_EQ(runPacker(fs::path(VALLORN_EXAMPLES_DIR) / "Wall1D/Wall1D.v6p", m_root.m_path / "full", err), 1);
	EXPECT_NE(err.find("exists and is not empty"), std::string::npos) << err;
	EXPECT_EQ(VallornTest::TempDir::readFile(m_root.m_path / "full/x"), "x");

	// two outputs whose names are the same once blanks become '_'
	fs::copy(s_unit->directory() + "/resources", m_root.m_path / "clash", fs::copy_options::recursive);
	const fs::path clash = m_root.m_path / "clash/Project.v6p";
	std::string text = VallornTest::TempDir::readFile(clash);
	for (const std::string & from : { std::string("\"Heat flux inside\""), std::string(">Heat flux inside<") }) {
		const std::string to = from.front() + std::string("Heat_flux_outside") + from.back();
		for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos))
			text.replace(pos, from.size(), to);
	}
	std::ofstream(clash) << text;
	EXPECT_EQ(runPacker(clash, m_root.m_path / "clash_tree", err), 1);
	EXPECT_NE(err.find("Variable name 'Heat_flux_outside' is used twice (value references 106 and 107)"), std::string::npos) << err;
}
