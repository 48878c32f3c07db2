/*	Tests of the output quantities a project offers: the quantities of the modules
	the project's balance equations select, one summation flux per balance equation,
	and the current model left as it was, also after a failed set-up.
*/
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "ModelSetupTestHelpers.h"

using VALLORN_MODEL::ModelImpl;

namespace {

/*! The one-dimensional wall of the test data with the given balance-equation module. */
VALLORN::Project wallProject(const std::string & beModule) {
	VALLORN::Project p;
	p.placeholders["Project Directory"] = KOR::Path(ModelSetupTest::dataDir());
	p.placeholders["Material Database"] = KOR::Path(ModelSetupTest::dataDir() + "/materials");
	p.readXML(ModelSetupTest::dataDir() + "/Wall1D.v6p", false);
	p.init.balanceEquationModule = beModule;
	p.init.para[VALLORN::Init::P_IsothermalTRef].set("IsothermalTRef", 293.15);
	return p;
}

bool has(const std::set<std::string> & s, const std::string & name) { return s.count(name) == 1; }

} // namespace


TEST(OutputQuantities, HygrothermalWallOffersBothBalancesWithTheirSummationFluxes) {
	VallornTest::CapturingMessageHandler log;
	const VALLORN::Project project = wallProject("BEHeatMoisture");
	const std::set<std::string> names = ModelImpl::availableOutputQuantities(project);
	for (const char * n : { "TotalFluxHeat", "TotalFluxMoisture", "FluxHeatConduction", "FluxVaporDiffusion",
							"FluxLiquidConvection", "FluxEnthalpyVaporDiffusion", "FluxEnthalpyLiquidConvection",
							"Temperature", "RelativeHumidity" })
		EXPECT_TRUE(has(names, n)) << n;
	// the project itself is not changed
	EXPECT_EQ(project.init.balanceEquationModule, "BEHeatMoisture");
}

TEST(OutputQuantities, HeatOnlyWallOffersNoMoistureQuantities) {
	VallornTest::CapturingMessageHandler log;
	const std::set<std::string> names = ModelImpl::availableOutputQuantities(wallProject("BEHeat"));
	EXPECT_TRUE(has(names, "TotalFluxHeat"));
	EXPECT_TRUE(has(names, "FluxHeatConduction"));
	EXPECT_TRUE(has(names, "Temperature"));
	EXPECT_FALSE(has(names, "TotalFluxMoisture"));
	EXPECT_FALSE(has(names, "FluxVaporDiffusion"));
	EXPECT_FALSE(has(names, "RelativeHumidity"));
}

TEST(OutputQuantities, SaltWallOffersTheQuantitiesOfItsSpecies) {
	VallornTest::CapturingMessageHandler log;
	VALLORN::Project project = wallProject("BEHeatMoistureSalt");
	project.init.modelSettingsSalt.m_saltDatabase = KOR::Path(std::string(SALT_TEST_DATA) + "/salts.sdb");
	project.init.modelSettingsSalt.m_saltSpeciesIDs = "NaCl(aq) Halite";
	// on by default, and the salt balance refuses it
	project.init.flags[VALLORN::Init::F_UseKirchhoffPotential].set("UseKirchhoffPotential", false);
	const std::set<std::string> names = ModelImpl::availableOutputQuantities(project);
	for (const char * n : { "TotalFluxSalt", "TotalFluxSalt1", "SaltMassDensity_NaCl(aq)", "SaltMassDensity_Halite",
							"SourceMassProductionRate_Halite", "Molality", "WaterActivity", "FluxSaltDiffusion",
							"FluxSaltConvection", "RelativeHumidity" })
		EXPECT_TRUE(has(names, n)) << n;
}

TEST(OutputQuantities, CurrentModelIsRestoredAlsoAfterAFailedSetup) {
	VallornTest::CapturingMessageHandler log;
	ModelImpl running;	// becomes the current model
	ASSERT_EQ(VALLORN_MODEL::currentModel, &running);

	ModelImpl::availableOutputQuantities(wallProject("BEHeat"));
	EXPECT_EQ(VALLORN_MODEL::currentModel, &running);
	EXPECT_EQ(VALLORN_MODEL::ModuleModelInterface::current(), &running);

	VallornTest::expectKORException([&]() { ModelImpl::availableOutputQuantities(wallProject("BEFoo")); },
		"There is no BE module known with identifier 'BEFoo'.", "");
	EXPECT_EQ(VALLORN_MODEL::currentModel, &running);
	EXPECT_EQ(VALLORN_MODEL::ModuleModelInterface::current(), &running);
}
