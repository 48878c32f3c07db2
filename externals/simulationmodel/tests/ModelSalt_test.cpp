/*	Tests of the salt and pollutant set-up: a project without salt and pollutant
	balance passes the steps untouched; the salt set-up reads the salt database into
	one library per thread, registers the species' quantities, generates the salt
	outputs and turns salt initial conditions into solutions, and stops with a clear
	error for bad settings; every pollutant balance maps the project's materials onto
	the VOC database.
*/
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <omp.h>

#include <SALT_LIB_SaltLibrary.h>

#include <VallornTestSupport.h>

#include <KOR_SolverArgsParser.h>
#include <KOR_StringUtils.h>

#include <VALLORN_MODEL_Model.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ModelImpl;

namespace {

const char * const SALT_INIT_FAILED = "Salt module initialization failed.";

std::string saltDatabase() {
	return std::string(SALT_TEST_DATA) + "/salts.sdb";
}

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


TEST(ModelSaltTest, SaltSettingsErrorsAreClear) {
	VallornTest::TempDir dir;
	const std::string broken = dir.writeFile("broken.sdb", "TABLE SPECIES\nNa+ NOSUCHTYPE sodium\n");
	struct Case { const char * module; std::string database; const char * species; const char * cause; };
	const Case cases[] = {
		{ "BEHeatMoistureSalt",	"",						"NaCl(aq) Halite",	"Missing salt database filename." },
		{ "beheatmoisturesalt",	saltDatabase(),			"",					"Missing salt species ID string." },
		{ "BEHeatMoistureSalt",	dir.path("none.sdb"), "NaCl(aq) Halite", "Error reading salt database file" },
		{ "BEHeatMoistureSalt",	broken,					"NaCl(aq) Halite",	"Error reading salt database file" },
		{ "BEHeatMoistureSalt",	saltDatabase(),			"Unknown(aq)",		"Error initializing salt library for calculation." },
		{ "BEHeatMoistureSalt",	saltDatabase(),			"Na+ Cl- Halite",	"Currently only the single-salt model is implemented." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.module) + " / " + c.database + " / " + c.species);
		ModelImpl m;
		m.loadBuiltInQuantities();
		m.project.init.balanceEquationModule = c.module;
		m.project.init.modelSettingsSalt.m_saltDatabase = KOR::Path(c.database);
		m.project.init.modelSettingsSalt.m_saltSpeciesIDs = c.species;
		VallornTest::CapturingMessageHandler capture;
		KOR::Exception ex = VallornTest::expectKORException([&]() { m.setupSaltModel(); }, SALT_INIT_FAILED,
															"[Salts::init]");
		EXPECT_NE(ex.msgStack().find(c.cause), std::string::npos) << ex.msgStack();
		EXPECT_FALSE(m.salts.initialized());
		ASSERT_FALSE(capture.entries.empty());
		EXPECT_EQ(capture.entries.front().text, "Setting up salt module\n");
	}
}


/*	NaCl with halite: one library per possible thread, each set up alike; the quantities of both
	species and the dummy fluxes of the solid; five generated outputs over the whole grid; the
	solution density; salt initial conditions become solutions of the dissolved salt.
*/
TEST(ModelSaltTest, SaltSetupOfSodiumChloride) {
	const int threads = omp_get_max_threads();
	omp_set_num_threads(3);
	ModelImpl m;
	m.loadBuiltInQuantities();
	m.project.init.balanceEquationModule = "BEHeatMoistureSalt";
	m.project.init.modelSettingsSalt.m_saltDatabase = KOR::Path(saltDatabase());
	m.project.init.modelSettingsSalt.m_saltSpeciesIDs = "Halite NaCl(aq)";
	m.project.outputs.grids.resize(2);
	m.project.outputs.grids[0].m_name = "hourly";
	m.project.outputs.grids[1].m_name = "daily";
	m.project.discretization.m_xSteps.m_values = { 0.01, 0.02, 0.03 };
	m.project.discretization.m_ySteps.m_values = { 1 };
	m.project.discretization.m_zSteps.m_values = { 1 };
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupSaltModel());
	omp_set_num_threads(threads);

	ASSERT_TRUE(m.salts.initialized());
	ASSERT_EQ(m.salts.m_speciesCount, 2u);
	EXPECT_EQ(m.salts.m_solidCount, 1u);
	EXPECT_EQ(m.salts.m_speciesList[0]->m_ID, "NaCl(aq)");
	EXPECT_EQ(m.salts.m_speciesList[1]->m_ID, "Halite");
	EXPECT_NEAR(m.salts.molarMass(), 0.05844277, 1e-12);
	EXPECT_DOUBLE_EQ(m.salts.solutionDensity(0, 293.15), 1000);
	EXPECT_NEAR(m.salts.solutionDensity(2, 293.15), 1000*(1 + 2*0.05844277), 1e-9);
	// every thread of a team of three finds its own library
	std::vector<const SALT_LIB::SaltLibrary *> libs(3, nullptr);
	#pragma omp parallel num_threads(3)
	libs[static_cast<std::size_t>(omp_get_thread_num())] = &m.salts.threadData();
	for (std::size_t i = 0; i < 3; ++i) {
		ASSERT_NE(libs[i], nullptr);
		EXPECT_EQ(libs[i]->m_calcSpeciesCount, 2u);
		for (std::size_t j = 0; j < i; ++j)
			EXPECT_NE(libs[i], libs[j]);
	}
	// a larger team than at set-up gets an error, not someone else's library
	bool refused = false;
	#pragma omp parallel num_threads(4)
	{
		if (omp_get_thread_num() == 3 && omp_get_num_threads() == 4) {
			try {
				m.salts.threadData();
			}
			catch (KOR::Exception &) {
				refused = true;
			}
		}
		else if (omp_get_num_threads() != 4)
			refused = true;	// the runtime gave fewer threads: nothing to check
	}
	EXPECT_TRUE(refused);

	typedef KOR::Quantity Q;
	for (const char * name : { "SaltMassDensity_NaCl(aq)", "SaltMassDensity_Halite" })
		EXPECT_NE(m.quantityManager.index(Q::QT_STATE, name), KOR::QuantityManager::NOT_FOUND) << name;
	for (const char * name : { "SourceMassProductionRate_NaCl(aq)", "SourceMassProductionRate_Halite" })
		EXPECT_NE(m.quantityManager.index(Q::QT_SOURCE, name), KOR::QuantityManager::NOT_FOUND) << name;
	EXPECT_NE(m.quantityManager.index(Q::QT_FLUX, "TotalFluxDummyHalite"), KOR::QuantityManager::NOT_FOUND);
	EXPECT_NE(m.quantityManager.index(Q::QT_BCFLUX, "TotalBCFluxDummyHalite"), KOR::QuantityManager::NOT_FOUND);
	EXPECT_EQ(m.quantityManager.index(Q::QT_FLUX, "TotalFluxDummyNaCl(aq)"), KOR::QuantityManager::NOT_FOUND);

	const std::vector<std::string> quantities = { "IntrinsicSolutionDensity", "Molality", "WaterActivity",
		"SaltMassDensity_NaCl(aq)", "SaltMassDensity_Halite" };
	ASSERT_EQ(m.project.outputs.files.size(), quantities.size());
	ASSERT_EQ(m.project.assignments.m_assignments.size(), quantities.size());
	for (std::size_t i = 0; i < quantities.size(); ++i) {
		const VALLORN::OutputFile & of = m.project.outputs.files[i];
		EXPECT_EQ(of.m_quantity, quantities[i]);
		EXPECT_EQ(of.m_gridName, "hourly");
		EXPECT_EQ(of.m_timeType, VALLORN::OutputFile::OTT_None);
		EXPECT_EQ(of.m_spaceType, VALLORN::OutputFile::OST_Single);
		const VALLORN::Assignment & as = m.project.assignments.m_assignments[i];
		EXPECT_EQ(as.m_reference, of.m_name);
		EXPECT_EQ(as.m_type, VALLORN::Assignment::AT_Output);
		EXPECT_EQ(as.m_range, m.project.discretization.fullRange());
	}
	EXPECT_EQ(m.project.outputs.files[3].m_name, "SaltModel - Mass Density of NaCl(aq)");

	// salt initial conditions: the reference is the molality of the dissolved salt
	m.balanceEquationFlags = HEAT_MOISTURE | ModelImpl::BE_SALT;
	VALLORN::InitialCond ic;
	ic.m_type = VALLORN::InitialCond::C_SolutionMass;
	ic.m_name = "brine";
	ic.m_reference = " 0.5 ";
	m.project.conditions.initialConditions.push_back(ic);
	ic.m_type = VALLORN::InitialCond::C_MoistureContent;
	ic.m_name = "water";
	ic.m_reference = "not a number";
	m.project.conditions.initialConditions.push_back(ic);
	ASSERT_NO_THROW(m.initSaltSolutions());
	const VALLORN::SolutionDefinition & sol = m.project.conditions.initialConditions[0].m_solution;
	EXPECT_EQ(sol.m_name, "Solution of IC 'brine'");
	EXPECT_EQ(sol.m_speciesIDs, (std::vector<std::string>{ "NaCl(aq)" }));
	EXPECT_EQ(sol.m_concentrations, (std::vector<double>{ 0.5 }));
	EXPECT_TRUE(m.project.conditions.initialConditions[1].m_solution.m_concentrations.empty());

	struct Bad { const char * reference; const char * message; };
	const Bad bad[] = {
		{ "half molar", "Invalid number format of salt solution reference 'half molar' (expected a floating point number) in initial condition 'brine'." },
		{ "-1", "Invalid salt solution in initial condition 'brine'." },
	};
	for (const Bad & b : bad) {
		m.project.conditions.initialConditions[0].m_reference = b.reference;
		VallornTest::expectKORException([&]() { m.initSaltSolutions(); }, b.message, "[Salts::initSolutions]");
	}
}


/*	Without output grid the quantities are registered but no output is generated. */
TEST(ModelSaltTest, SaltOutputsNeedAnOutputGrid) {
	ModelImpl m;
	m.loadBuiltInQuantities();
	m.project.init.balanceEquationModule = "BEHeatMoistureSalt";
	m.project.init.modelSettingsSalt.m_saltDatabase = KOR::Path(saltDatabase());
	m.project.init.modelSettingsSalt.m_saltSpeciesIDs = "NaCl(aq) Halite";
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupSaltModel());
	EXPECT_TRUE(m.project.outputs.files.empty());
	EXPECT_EQ(capture.count(KOR::MSG_WARNING, "Cannot auto-generate salt outputs because no output grid is defined."), 1u);
	EXPECT_NE(m.quantityManager.index(KOR::Quantity::QT_STATE, "SaltMassDensity_Halite"), KOR::QuantityManager::NOT_FOUND);
}


TEST(ModelSaltTest, PollutantBalanceGetsClearError) {
	struct Case { const char * database; const char * voc; const char * message; const char * funcId; };
	const Case cases[] = {
		{ "",				"",				"Missing VOC/pollutant database filename.", "[Pollutants::init]" },
		{ "",				"Toluene",		"Missing VOC/pollutant database filename.", "[Pollutants::init]" },
		{ "/data/voc.db",	"",				"Missing VOC ID string.", "[Pollutants::init]" },
		{ "/data/voc.db",	"Toluene",		"Couldn't open database '/data/voc.db'.", "[PollutantModule::readDatabase]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.database) + " / " + c.voc);
		ModelImpl m;
		m.project.init.balanceEquationModule = "BEHeatPollutant";
		m.project.init.modelSettingsVOC.m_vocDatabase = KOR::Path(c.database);
		m.project.init.modelSettingsVOC.m_vocID = c.voc;
		VallornTest::CapturingMessageHandler capture;
		VallornTest::expectKORException([&]() { m.setupPollutants(); }, c.message, c.funcId);
		ASSERT_FALSE(capture.entries.empty());
		EXPECT_EQ(capture.entries.front().text, "Setting up pollutant module\n");
	}
}


/*	The pollutant balance on its own reads the VOC database and maps every material reference:
	two references mapped to one database material both get its index, an unmapped one is
	VOC-tight with a warning; a mapped porous material without open porosity is rejected, as
	its gas phase would have no volume; the combined pollutant balances are set up alike.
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
		{ "BEHeatPollutant",	0.4,	nullptr },
		{ "BEAirPollutant",		0.4,	nullptr },
		{ "BEHeatAirPollutant",	0.4,	nullptr },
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
	// a salt database that cannot be read stops the set-up in the salt set-up
	{
		VallornTest::TempDir dir;
		VallornTest::CapturingMessageHandler capture;
		KOR::Exception ex = runInit(writeWall1D(dir, initSection("BEHeatMoistureSalt",
			"<ModelSettingsSalt><SaltDatabase>/data/salts.db</SaltDatabase>"
			"<SaltSpeciesIDs>NaCl</SaltSpeciesIDs></ModelSettingsSalt>")));
		EXPECT_NE(ex.msgStack().find("Error reading salt database file '/data/salts.db'."), std::string::npos);
		EXPECT_NE(ex.msgStack().find(SALT_INIT_FAILED), std::string::npos);
	}
}


// The salt balance takes the liquid flux from the liquid pressure: a project that leaves the
// Kirchhoff potential on (its default) is refused with the flag to switch off.
TEST(ModelSaltTest, KirchhoffPotentialIsRefusedWithTheWayOut) {
	VallornTest::TempDir dir;
	VallornTest::CapturingMessageHandler capture;
	KOR::Exception ex = runInit(writeWall1D(dir, initSection("BEHeatMoistureSalt",
		"<ModelSettingsSalt><SaltDatabase>" + saltDatabase() + "</SaltDatabase>"
		"<SaltSpeciesIDs>NaCl(aq) Halite</SaltSpeciesIDs></ModelSettingsSalt>")));
	EXPECT_NE(ex.msgStack().find("Cannot use Kirchhoff potential in combination with salt balance equation.\n"
								 "Switch off the flag UseKirchhoffPotential of the project"), std::string::npos)
		<< ex.msgStack();
}
