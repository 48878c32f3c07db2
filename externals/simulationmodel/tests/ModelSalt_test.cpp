/*	Tests of the salt and pollutant set-up: a project without salt and pollutant
	balance passes the steps untouched; a project that asks for either balance
	stops with a clear error, because this build has no salt or pollutant database.
*/
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_SolverArgsParser.h>
#include <KOR_StringUtils.h>

#include <VALLORN_MODEL_Model.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ModelImpl;

namespace {

const char * const SALT_NOT_AVAILABLE = "The salt model is not available in this version of the solver.";
const char * const SALT_INIT_FAILED = "Salt module initialization failed.";

/*! The Wall1D test project, written into dir with its material placeholder pointing to the
	test materials and with the given Init section; returns the file path.
*/
std::string writeWall1D(const VallornTest::TempDir & dir, const std::string & init) {
	std::ifstream in(dataDir() + "/Wall1D.v6p");
	std::stringstream buf;
	buf << in.rdbuf();
	std::string text = buf.str();
	EXPECT_FALSE(text.empty());
	const std::string materials = std::filesystem::absolute(dataDir() + "/materials").string();
	text = KOR::replaceText(text, "${Project Directory}/materials", materials, KOR::RM_REPLACE_ALL);
	const std::string root = "<VallornProject fileVersion=\"6.1.0\">";
	const std::size_t pos = text.find(root);
	EXPECT_NE(pos, std::string::npos);
	if (pos != std::string::npos && !init.empty())
		text.insert(pos + root.size(), "\n" + init);
	return dir.writeFile("Wall1D.v6p", text);
}

/*! Init section with a balance-equation module and optional salt settings. */
std::string initSection(const std::string & module, const std::string & saltSettings = std::string()) {
	return "<Init><SimulationParameter><BalanceEquationModule>" + module +
		   "</BalanceEquationModule></SimulationParameter>" + saltSettings + "</Init>";
}

/*! Runs Model::init on the project file and returns the set-up error. */
KOR::Exception runInit(const std::string & projectFile) {
	KOR::SolverArgsParser args;
	std::vector<const char *> argv = { "VallornSolver", projectFile.c_str() };
	args.parse(static_cast<int>(argv.size()), argv.data());
	VALLORN_MODEL::Model model;
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	return VallornTest::expectKORException([&]() { model.init(args); }, "Error during model setup.",
										   "[ModelImpl::setupCalculation]");
}

} // namespace


TEST(ModelSaltTest, WithoutSaltAndPollutantNothingHappens) {
	for (const char * module : { "BEHeat", "BEHeatMoisture", "" }) {
		SCOPED_TRACE(module);
		ModelImpl m;
		m.loadBuiltInQuantities();
		m.project.init.balanceEquationModule = module;
		// settings present but unused: they must not trigger the salt model
		m.project.init.modelSettingsSalt.m_saltSpeciesIDs = "NaCl";
		m.project.outputs.grids.resize(1);
		m.balanceEquationFlags = HEAT_MOISTURE;
		const std::size_t quantities = m.quantityManager.size();
		VallornTest::CapturingMessageHandler capture;
		EXPECT_NO_THROW(m.setupSaltModel());
		EXPECT_NO_THROW(m.initSaltSolutions());
		EXPECT_EQ(m.quantityManager.size(), quantities);
		EXPECT_TRUE(m.project.outputs.files.empty());
		EXPECT_TRUE(m.project.assignments.m_assignments.empty());
		EXPECT_TRUE(capture.entries.empty());
	}
}


TEST(ModelSaltTest, SaltBalanceGetsClearError) {
	struct Case { const char * module; const char * database; const char * species; const char * cause; };
	const Case cases[] = {
		{ "SaltHeatMoisture",	"${Project Directory}/salts.db",	"NaCl",	SALT_NOT_AVAILABLE },
		{ "beheatmoisturesalt",	"/data/salts.db",					"NaCl",	SALT_NOT_AVAILABLE },
		{ "SaltHeatMoisture",	"",									"NaCl",	"Missing salt database filename." },
		{ "SaltHeatMoisture",	"/data/salts.db",					"",		"Missing salt species ID string." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.module) + " / " + c.database + " / " + c.species);
		ModelImpl m;
		m.project.init.balanceEquationModule = c.module;
		m.project.init.modelSettingsSalt.m_saltDatabase = KOR::Path(c.database);
		m.project.init.modelSettingsSalt.m_saltSpeciesIDs = c.species;
		VallornTest::CapturingMessageHandler capture;
		KOR::Exception ex = VallornTest::expectKORException([&]() { m.setupSaltModel(); }, SALT_INIT_FAILED,
															"[Salts::init]");
		VallornTest::expectStackTexts(ex, { c.cause, SALT_INIT_FAILED });
		EXPECT_EQ(ex.messageStack().front().m_where, "[Salts::init]");
		ASSERT_FALSE(capture.entries.empty());
		EXPECT_EQ(capture.entries.front().text, "Setting up salt module\n");
	}

	// salt solutions of the initial conditions exist only with a salt balance
	ModelImpl m;
	m.balanceEquationFlags = HEAT_MOISTURE | ModelImpl::BE_SALT;
	VallornTest::expectKORException([&]() { m.initSaltSolutions(); }, SALT_NOT_AVAILABLE, "[Salts::initSolutions]");
}


TEST(ModelSaltTest, PollutantBalanceGetsClearError) {
	struct Case { const char * database; const char * voc; const char * message; };
	const Case cases[] = {
		{ "",				"",				"Missing VOC/pollutant database filename." },
		{ "",				"Toluene",		"Missing VOC/pollutant database filename." },
		{ "/data/voc.db",	"",				"Missing VOC ID string." },
		{ "/data/voc.db",	"Toluene",		"The pollutant model is not available in this version of the solver." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.database) + " / " + c.voc);
		ModelImpl m;
		m.project.init.balanceEquationModule = "BEHeatMoisturePollutant";
		m.project.init.modelSettingsVOC.m_vocDatabase = KOR::Path(c.database);
		m.project.init.modelSettingsVOC.m_vocID = c.voc;
		VallornTest::CapturingMessageHandler capture;
		VallornTest::expectKORException([&]() { m.setupPollutants(); }, c.message, "[Pollutants::init]");
		ASSERT_FALSE(capture.entries.empty());
		EXPECT_EQ(capture.entries.front().text, "Setting up pollutant module\n");
	}
}


TEST(ModelSaltTest, SetupSequenceOfWall1D) {
	// without salt the set-up passes the salt and pollutant steps and completes
	{
		VallornTest::TempDir dir;
		VallornTest::CapturingMessageHandler capture;
		const std::string projectFile = writeWall1D(dir, std::string());
		KOR::SolverArgsParser args;
		std::vector<const char *> argv = { "VallornSolver", projectFile.c_str() };
		args.parse(static_cast<int>(argv.size()), argv.data());
		VALLORN_MODEL::Model model;
		model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
		try {
			model.init(args);
		}
		catch (KOR::Exception & ex) {
			ADD_FAILURE() << ex.msgStack();
		}
		EXPECT_NE(model.modelInterface(), nullptr);
	}
	// with a salt balance the set-up stops in the salt set-up, before the balance equations
	{
		VallornTest::TempDir dir;
		VallornTest::CapturingMessageHandler capture;
		KOR::Exception ex = runInit(writeWall1D(dir, initSection("SaltHeatMoisture",
			"<ModelSettingsSalt><SaltDatabase>/data/salts.db</SaltDatabase>"
			"<SaltSpeciesIDs>NaCl</SaltSpeciesIDs></ModelSettingsSalt>")));
		VallornTest::expectStackTexts(ex, { SALT_NOT_AVAILABLE, SALT_INIT_FAILED, "Error during model setup." });
	}
}
