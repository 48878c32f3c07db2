/*	Tests of the balance-equation set-up and the module selection of the model:
	balance-equation members, the selected flux modules, their evaluation order
	and the set-up log, overrides, and the errors of unknown or rejected modules.
*/
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_BoundaryCond.h>

#include "ModelModuleTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN_MODEL::ModelImpl;

namespace {

/*! The listing line of one module: "[identifier]" padded to 30 characters, then the description. */
std::string moduleLine(const std::string & identifier, const std::string & description) {
	// resize() pads short entries and would cut long ones. "[FluxHeatConduction]" has 20
	// characters, so it gets 10 spaces; an identifier of more than 28 characters would lose its
	// closing bracket.
	std::string bracketed = "[" + identifier + "]";
	bracketed.resize(30, ' ');
	return "  " + bracketed + " " + description + " \n";
}

/*! Identifiers of the flux modules in evaluation order. */
std::vector<std::string> fluxModuleIds(const ModelImpl & m) {
	std::vector<std::string> ids;
	for (const auto & f : m.fluxModules)
		ids.push_back(f->identifier());
	return ids;
}

/*! Expected outcome of the set-up for one balance-equation module. */
struct PhysicsCase {
	std::string					beModule;
	std::string					beDescription;
	std::vector<unsigned int>	ids;
	std::vector<std::string>	selected;		// set order, as listed
	std::vector<std::string>	evaluationOrder;
	std::vector<std::string>	listing;		// the module lines in evaluation order
};

class ModuleSelectionTest : public ::testing::TestWithParam<PhysicsCase> {};

} // namespace


TEST_P(ModuleSelectionTest, BalanceEquationsModulesAndLog) {
	const PhysicsCase & c = GetParam();
	ModuleSetupModel model(c.beModule);
	// Installed after the model is built, so messages from its construction stay out of the log
	// that is compared as a whole below.
	VallornTest::CapturingMessageHandler log;
	model.setupModules();

	// balance-equation members
	EXPECT_EQ(model->balanceEquationModule->identifier(), c.beModule);
	EXPECT_EQ(model->balanceEquationCount, c.ids.size());
	EXPECT_EQ(model->balanceEquationIds, c.ids);
	// The flag word is the OR of the ids. For BEHeatMoisture this gives 0x80000000 | 0x40000000 =
	// 0xC0000000.
	unsigned int flags = 0;
	for (unsigned int i = 0; i < c.ids.size(); ++i) {
		flags |= c.ids[i];
		ASSERT_EQ(model->balanceEquationIndex.count(c.ids[i]), 1u);
		EXPECT_EQ(model->balanceEquationIndex.at(c.ids[i]), i);
	}
	EXPECT_EQ(model->balanceEquationFlags, flags);
	EXPECT_EQ(model->m_balanceEquationBits, flags);

	// modules in evaluation order, no source modules without field conditions
	EXPECT_EQ(fluxModuleIds(*model), c.evaluationOrder);
	EXPECT_TRUE(model->sourceModules.empty());

	// the complete progress log of both steps
	std::vector<std::string> expected = {
		"\n", "Instantiating Balance Equation Module:\n",
		"'" + c.beDescription + "' [" + c.beModule + "]\n",
		std::to_string(c.ids.size()) + " balance equation(s)\n",
		"\n", "Module Setup\n", "Selecting standard flux modules:\n" };
	// The selection is logged in set order ahead of the instantiation, while the listing appended
	// last follows the evaluation order. The two differ for BEHeatMoisture, where
	// FluxMoistureEnthalpy moves from third to last place.
	for (const std::string & id : c.selected)
		expected.push_back("  " + id + "\n");
	expected.push_back("No boundary conditions parameterized.\n");
	expected.push_back("Instantiating flux modules\n");
	expected.insert(expected.end(), c.listing.begin(), c.listing.end());
	// Every progress message has to match in text and order, so a new or reworded message in
	// setupEquations() or setupModules() also needs a change here.
	EXPECT_EQ(log.texts(KOR::MSG_PROGRESS), expected);
	EXPECT_EQ(log.count(KOR::MSG_WARNING), 0u);
}

// The lambda at the end makes beModule the name suffix of each test, so the identifiers must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Physics, ModuleSelectionTest, ::testing::Values(
	PhysicsCase{ "BEHeat", "Energy Balance Equation (KOR)", { 0x80000000u },
		{ "FluxHeatConduction" }, { "FluxHeatConduction" },
		{ moduleLine("FluxHeatConduction", "Heat Conduction Flux (KOR)") } },
	PhysicsCase{ "BEMoisture", "Moisture Balance Equation (KOR)", { 0x40000000u },
		{ "FluxLiquidConvection", "FluxVaporDiffusion" }, { "FluxLiquidConvection", "FluxVaporDiffusion" },
		{ moduleLine("FluxLiquidConvection", "Liquid Convection Flux (KOR)"),
		  moduleLine("FluxVaporDiffusion", "Vapor Diffusion Flux (KOR)") } },
	PhysicsCase{ "BEHeatMoisture", "Energy and Moisture Balance Equations (KOR)", { 0x80000000u, 0x40000000u },
		{ "FluxHeatConduction", "FluxLiquidConvection", "FluxMoistureEnthalpy", "FluxVaporDiffusion" },
		// the enthalpy flux (priority 3) needs the mass fluxes of the same side
		{ "FluxHeatConduction", "FluxLiquidConvection", "FluxVaporDiffusion", "FluxMoistureEnthalpy" },
		{ moduleLine("FluxHeatConduction", "Heat Conduction Flux (KOR)"),
		  moduleLine("FluxLiquidConvection", "Liquid Convection Flux (KOR)"),
		  moduleLine("FluxVaporDiffusion", "Vapor Diffusion Flux (KOR)"),
		  moduleLine("FluxMoistureEnthalpy", "Enthalpy flux for liquid convection and vapor diffusion (KOR)") } }
), [](const ::testing::TestParamInfo<PhysicsCase> & info) { return info.param.beModule; });


TEST(ModuleSelection, AnisotropicVariantsReplacePlainModules) {
	ModuleSetupModel model("BEHeatMoistureAnisotropic");
	model.setupModules();
	// The full list is compared, which also proves that the plain variants are gone.
	// FluxMoistureEnthalpy has no anisotropic counterpart in it and keeps its last place behind
	// the mass fluxes.
	EXPECT_EQ(fluxModuleIds(*model), (std::vector<std::string>{ "FluxHeatConductionAnisotropic",
		"FluxLiquidConvectionAnisotropic", "FluxVaporDiffusionAnisotropic", "FluxMoistureEnthalpy" }));
}


TEST(ModuleSelection, BoundaryConditionOfDisabledBalanceIsIgnored) {
	ModuleSetupModel model("BEHeat");
	VALLORN::BoundaryCond bc;
	// Vapour diffusion belongs to the moisture balance, which BEHeat does not have: its only
	// equation id is 0x80000000.
	bc.m_type = VALLORN::BoundaryCond::C_VaporDiffusion;
	bc.m_name = "Vapour outside";
	model->project.conditions.boundaryConditions.push_back(bc);
	VallornTest::CapturingMessageHandler log;
	model.setupModules();
	EXPECT_EQ(fluxModuleIds(*model), std::vector<std::string>{ "FluxHeatConduction" });
	EXPECT_EQ(log.count(KOR::MSG_WARNING,
		"Boundary condition 'Vapour outside' is ignored because required balance equation is not enabled."), 1u);
	// The ignored condition was the only one, so the set-up reports the same line as for a project
	// without conditions.
	EXPECT_EQ(log.countText("No boundary conditions parameterized.\n"), 1u);
}


TEST(ModuleSelection, UserDefinedModulesReplaceOrAreAdded) {
	ModuleSetupModel model("BEHeatMoisture");
	// The key is the module to use and the value the module it takes the place of.
	model->project.init.fluxModules["FluxVaporDiffusionAnisotropic"] = "FluxVaporDiffusion";
	// FluxSaltTransport is not part of the selection for BEHeatMoisture, so nothing is removed:
	// FluxLiquidConvection stays and the anisotropic variant runs beside it.
	model->project.init.fluxModules["FluxLiquidConvectionAnisotropic"] = "FluxSaltTransport";
	VallornTest::CapturingMessageHandler log;
	model.setupModules();

	// the overridden module is dropped; the override of a module that is not selected adds its module
	EXPECT_EQ(fluxModuleIds(*model), (std::vector<std::string>{ "FluxHeatConduction", "FluxLiquidConvection",
		"FluxLiquidConvectionAnisotropic", "FluxVaporDiffusionAnisotropic", "FluxMoistureEnthalpy" }));
	EXPECT_EQ(log.countText("Selecting user-defined flux modules:\n"), 1u);
	EXPECT_EQ(log.countText("  FluxLiquidConvectionAnisotropic [replaces FluxSaltTransport]\n"), 1u);
	EXPECT_EQ(log.countText("  FluxVaporDiffusionAnisotropic [replaces FluxVaporDiffusion]\n"), 1u);
	EXPECT_EQ(log.texts(KOR::MSG_WARNING),
			  std::vector<std::string>{ "Module 'FluxSaltTransport' is not used in this simulation model.\n" });
}


TEST(ModuleSelection, Errors) {
	{
		SCOPED_TRACE("unknown balance-equation module");
		ModuleSetupModel model("BEFoo");
		VallornTest::expectKORException([&]() { model->setupEquations(); },
			"There is no BE module known with identifier 'BEFoo'.", "");
		EXPECT_FALSE(model->balanceEquationModule);
	}
	{
		SCOPED_TRACE("balance-equation module rejects the project");
		ModuleSetupModel model("BEMoisture");
		// The ModuleSetupModel constructor sets this temperature for every module, so it has to be
		// cleared to make the moisture balance reject the project.
		model->project.init.para[VALLORN::Init::P_IsothermalTRef].clear();
		KOR::Exception ex = VallornTest::expectKORException([&]() { model->setupEquations(); },
			"Error initializing BE module.", "[ModelImpl::setupEquations]");
		ASSERT_GE(ex.messageStack().size(), 2u);
		// The front of the stack is the origin of the error, the back the wrapper added last by
		// setupEquations().
		EXPECT_EQ(ex.messageStack().front().m_where, "[ModuleBEMoisture::checkParameters]");
	}
	{
		SCOPED_TRACE("unknown user-defined flux module");
		ModuleSetupModel model("BEHeat");
		model->project.init.fluxModules["FluxNoSuchModule"] = "";
		// Called outside the lambda, so that an error from this step cannot be taken for the
		// expected one.
		model->setupEquations();
		VallornTest::expectKORException([&]() { model->setupModules(); },
			"There is no flux module known with identifier 'FluxNoSuchModule'.", "");
	}
}


TEST(ModuleSelection, ModelIsTheModulesCurrentModel) {
	ModuleSetupModel first("BEHeat");
	ModuleSetupModel second("BEHeat");
	// Building a model also makes it current, so the one constructed last wins until another is
	// set up.
	EXPECT_EQ(VALLORN_MODEL::ModuleModelInterface::current(), second.m_model.get());
	EXPECT_EQ(VALLORN_MODEL::currentModel, second.m_model.get());

	// setting up a model makes it current for the modules and the model code alike
	first->setupEquations();
	EXPECT_EQ(VALLORN_MODEL::ModuleModelInterface::current(), first.m_model.get());
	EXPECT_EQ(VALLORN_MODEL::currentModel, first.m_model.get());
	// Addresses are compared: the tables must refer to the containers of this model and not to
	// those of the second one.
	EXPECT_EQ(first->m_elementTable, &first->elements);
	EXPECT_EQ(first->m_sideTable, &first->sides);
	EXPECT_TRUE(first->m_settings.isothermalTRefGiven);
	EXPECT_DOUBLE_EQ(first->m_settings.isothermalTRef, 293.15);
}


TEST(ModuleSelection, BoundaryConditionsAddBoundaryFluxModules) {
	ModuleSetupModel model("BEHeatMoisture");
	// C_HeatConduction appears twice to show that two conditions of one kind still give a single
	// BCFluxHeatConduction module.
	const VALLORN::BoundaryCond::condition_t types[] = { VALLORN::BoundaryCond::C_HeatConduction,
		VALLORN::BoundaryCond::C_VaporDiffusion, VALLORN::BoundaryCond::C_HeatConduction };
	for (VALLORN::BoundaryCond::condition_t t : types) {
		VALLORN::BoundaryCond bc;
		bc.m_type = t;
		bc.m_name = "bc" + std::to_string(model->project.conditions.boundaryConditions.size());
		model->project.conditions.boundaryConditions.push_back(bc);
	}
	VallornTest::CapturingMessageHandler log;
	model.setupModules();
	// one module per identifier, priority 1 first (by identifier), then 2 and 3
	EXPECT_EQ(fluxModuleIds(*model), (std::vector<std::string>{ "BCFluxHeatConduction", "BCFluxVaporDiffusion",
		"FluxHeatConduction", "FluxLiquidConvection", "FluxVaporDiffusion", "BCFluxMoistureEnthalpy",
		"FluxMoistureEnthalpy" }));
	EXPECT_EQ(log.countText("Selecting standard boundary flux modules:\n"), 1u);
	// None of the three conditions is of an enthalpy type; the module is selected in addition to
	// those of the conditions.
	EXPECT_EQ(log.countText("  BCFluxMoistureEnthalpy\n"), 1u);
	EXPECT_EQ(log.countText("No boundary conditions parameterized.\n"), 0u);

	// boundary-flux slots: summation slots, the heat and moisture groups, then the unsummed ones
	model->setupQuantities();
	const std::vector<VALLORN_MODEL::QuantityDescription> & bc = model->boundaryFluxQuantities;
	ASSERT_GE(bc.size(), 2u);
	EXPECT_EQ(bc[0].name, "TotalFluxHeat");
	EXPECT_EQ(bc[1].name, "TotalFluxMoisture");
	// First slot behind the summed ones. With, say, two heat fluxes and one moisture flux it is 2
	// + 2 + 1 = 5: slots 2 and 3 are heat, slot 4 is moisture, and slots from 5 on go into no
	// balance.
	const unsigned int summed = 2 + model->boundaryFluxesPerBalanceEquation[0] + model->boundaryFluxesPerBalanceEquation[1];
	for (unsigned int k = 2; k < bc.size(); ++k) {
		SCOPED_TRACE(bc[k].name);
		EXPECT_EQ(bc[k].type, KOR::Quantity::QT_BCFLUX);
		if (k < summed) {
			const unsigned int groupId = k < 2 + model->boundaryFluxesPerBalanceEquation[0] ? 0x80000000u : 0x40000000u;
			EXPECT_EQ(bc[k].balanceEquationId, groupId);
		}
		else {
			EXPECT_EQ(model->balanceEquationIndex.count(bc[k].balanceEquationId), 0u);
			// The handler from above is still installed, so it also holds the messages of
			// setupQuantities(), one for each unsummed slot.
			EXPECT_EQ(log.countText("BCFlux in slot " + std::to_string(k) + " is not summed up into any balance equation.\n"), 1u);
		}
	}
	// the internal and the boundary heat conduction flux share their name but not their slot list
	EXPECT_EQ(model->fluxQuantities[model->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_FLUX,
		"FluxHeatConduction"))].type, KOR::Quantity::QT_FLUX);
	// The index is resolved for the quantity type given and counts within the list of that type,
	// so the same name must be looked up as QT_BCFLUX before indexing bc.
	EXPECT_EQ(bc[model->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_BCFLUX, "FluxHeatConduction"))].balanceEquationId,
			  0x80000000u);
	// Only warnings raised by setupQuantities() itself count here; those with another origin are
	// let through.
	for (const auto & e : log.ofType(KOR::MSG_WARNING))
		EXPECT_NE(e.id, "[ModelImpl::setupQuantities]") << e.text;
}
