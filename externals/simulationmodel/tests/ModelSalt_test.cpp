/*	Tests of the salt and pollutant set-up: a project without salt and pollutant
	balance passes the steps untouched; a project that asks for a salt balance or a
	combined pollutant balance stops with a clear error, because this build has
	neither; the pollutant balance on its own maps the project's materials onto the
	VOC database.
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


/*	The pollutant balance on its own reads the VOC database and maps every material reference:
	two references mapped to one database material both get its index, an unmapped one is
	VOC-tight with a warning; a mapped porous material without open porosity is rejected, as
	its gas phase would have no volume; the combined pollutant balances are not available.
*/
TEST(ModelSaltTest, PollutantSetupMapsEveryMaterial) {
	const std::string database =
		"TABLE VOC_MATERIAL_DATA\nENTITY\nToluene\nBoard\n1e-7\n2\n\nENTITY\nToluene\nBrick\n4e-7\n5\n\n"
		"TABLE VOC_DATA\nENTITY Toluene\ntoluene\nC7H8\n0.09214 kg/mol\n867\n"
		"273.15 293.15 313.15\n0.0396 0.109 0.262\n273.15 373.15\n7.6e-6 1.3e-5\n";
	VallornTest::TempDir dir;
	const std::string dbFile = dir.writeFile("vocs.vdb", database);
	const std::uint32_t NONE = VALLORN_MODEL::ModuleModelInterface::NO_VOC_MATERIAL;

	struct Case {
		const char * module;
		double porosityOfSecond;	// THETA_POR of the second material, 0 = not given
		const char * error;			// nullptr: set-up succeeds
	};
	const Case cases[] = {
		{ "BEPollutant",		0.4,	nullptr },
		{ "BEPollutant",		0,		"Material 'Wall B' is mapped to VOC data but has no open porosity THETA_POR > 0, "
										"which the pollutant model needs for its gas phase." },
		{ "BEHeatPollutant",	0.4,	"The pollutant model is not available in this version of the solver." },
		{ "BEAirPollutant",		0.4,	"The pollutant model is not available in this version of the solver." },
		{ "BEHeatAirPollutant",	0.4,	"The pollutant model is not available in this version of the solver." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.module) + " / " + std::to_string(c.porosityOfSecond));
		ModelImpl m;
		m.project.init.balanceEquationModule = c.module;
		VALLORN::ModelSettingsVOC & voc = m.project.init.modelSettingsVOC;
		voc.m_vocDatabase = KOR::Path(dbFile);
		voc.m_vocID = "Toluene";
		voc.m_materialMapping = { { "Wall A", "Board" }, { "Wall B", "Board" }, { "Stone", "Brick" } };
		for (const char * name : { "Wall A", "Wall B", "Plaster", "Stone" }) {
			VALLORN::MaterialReference ref;
			ref.m_name = name;
			m.project.materials.m_materialReferences.push_back(ref);
			m.materials.push_back(MM::Material());
			m.materials.back().m_paraStorage[MM::Material::MP_THETA_POR].set("THETA_POR", 0.4);
		}
		if (c.porosityOfSecond == 0)
			m.materials[1].m_paraStorage[MM::Material::MP_THETA_POR] = KOR::Parameter();
		VallornTest::CapturingMessageHandler capture;
		if (c.error != nullptr) {
			VallornTest::expectKORException([&]() { m.setupPollutants(); }, c.error, "[Pollutants::init]");
			EXPECT_EQ(m.m_pollutantModule, nullptr);
			continue;
		}
		ASSERT_NO_THROW(m.setupPollutants());
		EXPECT_EQ(m.m_pollutantModule, &m.pollutantModule);
		m.m_materialTable = &m.materials;	// as the module set-up does
		// database materials in ascending order: Board 0, Brick 1
		EXPECT_EQ(m.m_vocMaterialIndex, (std::vector<std::uint32_t>{ 0, 0, NONE, 1 }));
		for (unsigned int i = 0; i < 4; ++i)
			EXPECT_EQ(m.vocMaterialIndex(&m.materials[i]), m.m_vocMaterialIndex[i]);
		EXPECT_EQ(m.vocMaterialIndex(nullptr), NONE);
		EXPECT_EQ(capture.count(KOR::MSG_WARNING, "Material 'Plaster' is not mapped to any dataset in VOC database. "
												  "Hence, it is considered VOC-tight."), 1u);
		EXPECT_EQ(m.pollutantModule.materialNames, (std::vector<std::string>{ "Board", "Brick" }));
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
