// Module registry: creation by identifier, unknown identifiers, standard and boundary selections.

#include <memory>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_FieldCond.h>

#include "VALLORN_MODEL_AbstractModuleBE.h"
#include "VALLORN_MODEL_ModuleBEAir.h"
#include "VALLORN_MODEL_ModuleRegistry.h"
#include "VALLORN_MODEL_ModuleBEHeat.h"
#include "VALLORN_MODEL_ModuleBEPollutant.h"

using namespace VALLORN_MODEL;

// Exercises the factories that build modules from identifier strings, and the functions that turn
// balance equation bits, boundary conditions and field conditions into sets of such identifiers.
// The factories return raw pointers, which the tests take into unique_ptr at once. The selection
// functions write into a set the caller passes in, so the tests clear it between independent cases
// or let it collect on purpose. The last test joins both halves by feeding the selected
// identifiers back into the flux factory.
TEST(ModuleRegistryTest, CreatesModulesByIdentifier) {
	for (const char * id : {"BEHeat", "BEMoisture", "BEHeatMoisture", "BEHeatAnisotropic", "BEMoistureAnisotropic",
							"BEHeatMoistureAnisotropic", "BEHeatAir", "BEHeatAirMoisture",
							"BEHeatAirMoistureAnisotropic"}) {
		std::unique_ptr<AbstractModuleBE> m(ModuleRegistry::createModuleBE(id));
		// EXPECT_STREQ compares characters; a plain comparison of the two C strings would compare
		// addresses.
		EXPECT_STREQ(m->identifier(), id);
	}
	for (const char * id : {"FluxHeatConduction", "FluxVaporDiffusion", "FluxLiquidConvection", "FluxMoistureEnthalpy",
							"FluxAirConvectionEnthalpy", "FluxAirConvectionMoisture",
							"FluxAirConvectionMoistureEnthalpy", "FluxHeatConductionAnisotropic",
							"FluxVaporDiffusionAnisotropic", "FluxLiquidConvectionAnisotropic"}) {
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(id));
		EXPECT_STREQ(m->identifier(), id);
		EXPECT_FALSE(m->isBoundaryFlux());
	}
	for (const char * id : {"BCFluxAirConvectionEnthalpy", "BCFluxAirConvectionMoisture",
							"BCFluxAirConvectionMoistureEnthalpy"}) {
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(id));
		EXPECT_STREQ(m->identifier(), id);
		EXPECT_TRUE(m->isBoundaryFlux());
	}
	// the modules with air solve the air field alongside: they are air balances as well
	for (const char * id : {"BEHeatAir", "BEHeatAirMoisture", "BEHeatAirMoistureAnisotropic"}) {
		std::unique_ptr<AbstractModuleBE> m(ModuleRegistry::createModuleBE(id));
		// The cast asks the created object for its type, while includesAirBalance has only the
		// string to go by, so both answers must be kept in step when an air module is added.
		EXPECT_NE(dynamic_cast<ModuleBEAir *>(m.get()), nullptr) << id;
		EXPECT_TRUE(ModuleRegistry::includesAirBalance(id));
	}
	std::unique_ptr<AbstractModuleBE> ha(ModuleRegistry::createModuleBE("BEHeatAir"));
	// The air field adds no balance equation to the count: BEHeatAir is an air balance but still
	// reports 1.
	EXPECT_EQ(ha->numberOfBalanceEquations(), 1);
	std::unique_ptr<AbstractModuleBE> hm(ModuleRegistry::createModuleBE("BEHeatMoisture"));
	EXPECT_EQ(hm->numberOfBalanceEquations(), 2);
	// balanceEquationIds gets no array size, so the buffer must hold at least
	// numberOfBalanceEquations entries, here 2. The order matters too: the heat equation comes
	// before the moisture equation.
	unsigned int ids[2];
	hm->balanceEquationIds(ids);
	EXPECT_EQ(ids[0], 0x80000000u);
	EXPECT_EQ(ids[1], 0x40000000u);
}


/*	The salt and pollutant modules: created by their identifiers; the combined pollutant balances
	give the same answers through every base the model may hold them by, and those with air are
	air balances.
*/
TEST(ModuleRegistryTest, SaltAndPollutantModules) {
	for (const char * id : {"FluxSaltTransport", "FluxVOCDiffusion", "FluxAirConvectionVOC"}) {
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(id));
		EXPECT_STREQ(m->identifier(), id);
		EXPECT_FALSE(m->isBoundaryFlux());
	}
	for (const char * id : {"BCFluxSolutionContact", "BCFluxVOCDiffusion", "BCFluxAirConvectionVOC"}) {
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(id));
		EXPECT_STREQ(m->identifier(), id);
		EXPECT_TRUE(m->isBoundaryFlux());
	}
	for (const char * id : {"SourceVOC", "SourceSaltCrystallization"}) {
		std::unique_ptr<AbstractModuleSource> m(ModuleRegistry::createModuleSource(id));
		EXPECT_STREQ(m->identifier(), id);
	}
	std::unique_ptr<AbstractModuleBE> salt(ModuleRegistry::createModuleBE("BEHeatMoistureSalt"));
	EXPECT_STREQ(salt->identifier(), "BEHeatMoistureSalt");

	// The equations column counts two for the pollutant balance and one more for heat. Air adds
	// none, so BEAirPollutant stays at 2 and BEHeatAirPollutant at 3.
	struct Case { const char * id; int equations; bool heat; bool air; };
	const Case cases[] = {
		{ "BEPollutant",		2, false, false },
		{ "BEHeatPollutant",	3, true, false },
		{ "BEAirPollutant",		2, false, true },
		{ "BEHeatAirPollutant",	3, true, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.id);
		std::unique_ptr<AbstractModuleBE> m(ModuleRegistry::createModuleBE(c.id));
		EXPECT_EQ(ModuleRegistry::includesAirBalance(c.id), c.air);
		// Every entry points into the one object owned by m, reached by way of a different base
		// class. Calls through each of them must end in the same overrides, otherwise the answer
		// would depend on which base pointer the caller holds.
		std::vector<AbstractModuleBE *> views = { m.get() };
		if (AbstractModuleBE * p = dynamic_cast<VALLORN_MODEL::ModuleBEPollutant *>(m.get()))
			views.push_back(p);
		if (AbstractModuleBE * h = dynamic_cast<VALLORN_MODEL::ModuleBEHeat *>(m.get()))
			views.push_back(h);
		ModuleBEAir * air = dynamic_cast<ModuleBEAir *>(m.get());
		EXPECT_EQ(air != nullptr, c.air);
		if (air != nullptr)
			views.push_back(air);
		// A failed cast adds no view, so the count reveals a missing base: 2 for BEPollutant (the
		// factory's pointer and the pollutant base) and 4 for BEHeatAirPollutant.
		EXPECT_EQ(views.size(), 2u + (c.heat ? 1 : 0) + (c.air ? 1 : 0));
		for (AbstractModuleBE * v : views) {
			EXPECT_STREQ(v->identifier(), c.id);
			// ASSERT rather than EXPECT, because the count decides how many entries of ids are
			// compared below; a wrong one ends the test here.
			ASSERT_EQ(v->numberOfBalanceEquations(), c.equations);
			// Three is the largest equation count in the table. The zeros make an entry that was
			// not written show up as a mismatch.
			unsigned int ids[3] = { 0, 0, 0 };
			v->balanceEquationIds(ids);
			// Heat leads when present, and the second pollutant equation has the identifier of the
			// first plus 1.
			const std::vector<unsigned int> expected = c.heat
				? std::vector<unsigned int>{ 0x80000000u, 0x20000000u, 0x20000001u }
				: std::vector<unsigned int>{ 0x20000000u, 0x20000001u };
			EXPECT_EQ(std::vector<unsigned int>(ids, ids + c.equations), expected);
		}
	}
}


// Lookup needs the exact identifier, including its case: 'beheat' fails although 'BEHeat' exists.
// Each factory throws with its own message and function name instead of returning a null pointer.
TEST(ModuleRegistryTest, UnknownIdentifiers) {
	VallornTest::expectKORException([]() { ModuleRegistry::createModuleBE("BEAir"); },
		"There is no BE module known with identifier 'BEAir'.", "[ModuleRegistry::createModuleBE]");
	VallornTest::expectKORException([]() { ModuleRegistry::createModuleBE("beheat"); },
		"There is no BE module known with identifier 'beheat'.", "[ModuleRegistry::createModuleBE]");
	VallornTest::expectKORException([]() { ModuleRegistry::createModuleFlux("FluxHeat"); },
		"There is no flux module known with identifier 'FluxHeat'.", "[ModuleRegistry::createModuleFlux]");
	VallornTest::expectKORException([]() { ModuleRegistry::createModuleSource("SourceX"); },
		"There is no source module known with identifier 'SourceX'.", "[ModuleRegistry::createModuleSource]");
}


TEST(ModuleRegistryTest, StandardFluxSelection) {
	std::set<std::string> ids;
	// The enabled balances are passed as bits joined by OR, and the whole set is compared, so a
	// surplus module fails the test just as a missing one does.
	ModuleRegistry::standardFluxModuleIdentifiers(0x80000000u | 0x40000000u, false, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"FluxHeatConduction", "FluxLiquidConvection", "FluxMoistureEnthalpy",
										  "FluxVaporDiffusion"}));
	ids.clear();
	// Without the 0x40000000 bit no vapor, liquid or moisture enthalpy flux appears. The
	// 0x10000000 bit brings in the air convection of the balances that are enabled, here enthalpy
	// and VOC.
	ModuleRegistry::standardFluxModuleIdentifiers(0x80000000u | 0x20000000u | 0x10000000u, false, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"FluxAirConvectionEnthalpy", "FluxAirConvectionVOC", "FluxHeatConduction",
										  "FluxVOCDiffusion"}));
	EXPECT_TRUE(ModuleRegistry::includesAirBalance("BEHeatAirPollutant"));
	EXPECT_FALSE(ModuleRegistry::includesAirBalance("BEHeat"));
	EXPECT_TRUE(ModuleRegistry::isAnisotropicModule("BEHeatAirMoistureAnisotropic"));
	// The lower-case 'anisotropic' must not count, so the check on the name is case-sensitive.
	EXPECT_FALSE(ModuleRegistry::isAnisotropicModule("BEHeatanisotropic"));
}


TEST(ModuleRegistryTest, BoundaryAndSourceSelection) {
	// Has to exist before the calls whose warnings it collects. The count at the end covers all
	// four boundary selections, so a result of 1 also shows that the three successful ones did not
	// raise this warning.
	VallornTest::CapturingMessageHandler capture;
	VALLORN::BoundaryCond bc;
	bc.m_name = "Outside";
	std::set<std::string> ids;
	bc.m_type = VALLORN::BoundaryCond::C_VaporDiffusion;
	// One condition can select several modules: vapor diffusion brings its moisture enthalpy flux
	// along even though the heat bit is not set.
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(bc, 0x40000000u, false, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"BCFluxMoistureEnthalpy", "BCFluxVaporDiffusion"}));
	ids.clear();
	bc.m_type = VALLORN::BoundaryCond::C_WindDrivenRain;
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(bc, 0x40000000u, true, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"BCFluxRain"}));
	ids.clear();
	bc.m_type = VALLORN::BoundaryCond::C_AirConvection;
	// Only the VOC variant is chosen, since neither the heat nor the moisture bit is set; with
	// those two bits instead of 0x20000000, the same condition type yields the enthalpy and
	// moisture variants.
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(bc, 0x10000000u | 0x20000000u, false, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"BCFluxAirConvectionVOC"}));
	ids.clear();
	bc.m_type = VALLORN::BoundaryCond::C_HeatConduction;
	// Heat conduction without the heat bit is no error: the set stays empty and a warning names
	// the condition.
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(bc, 0x40000000u, false, ids);
	EXPECT_TRUE(ids.empty());
	EXPECT_EQ(capture.count(KOR::MSG_WARNING,
		"Boundary condition 'Outside' is ignored because required balance equation is not enabled."), 1u);

	VALLORN::FieldCond fc;
	fc.m_name = "Heater";
	fc.m_type = VALLORN::FieldCond::C_EnergySource;
	// The 0x08000000 bit adds the salt crystallization source next to the one for the condition
	// itself. Repeating the call changes nothing, because the set drops duplicates, so several
	// conditions of one type still yield one module.
	ModuleRegistry::retrieveSourceModuleIdentifier(fc, 0x80000000u | 0x08000000u, ids);
	ModuleRegistry::retrieveSourceModuleIdentifier(fc, 0x80000000u | 0x08000000u, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"SourceEnergy", "SourceSaltCrystallization"}));
	ids.clear();
	fc.m_type = VALLORN::FieldCond::C_AirChange;
	ModuleRegistry::retrieveSourceModuleIdentifier(fc, 0x20000000u, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"SourceAirChange"}));
}


/*	The heat-air-moisture balance: the standard fluxes and an AirConvection condition select the
	air convection modules, and every selected identifier names a module the registry creates.
*/
TEST(ModuleRegistryTest, HeatAirMoistureSelectionCanBeCreated) {
	const unsigned int bits = 0x80000000u | 0x40000000u | 0x10000000u;
	std::set<std::string> ids;
	ModuleRegistry::standardFluxModuleIdentifiers(bits, false, ids);
	VALLORN::BoundaryCond bc;
	bc.m_name = "Outside air";
	bc.m_type = VALLORN::BoundaryCond::C_AirConvection;
	// The set is not cleared first: boundary identifiers are added to the standard ones, and the
	// expected list holds both.
	ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(bc, bits, false, ids);
	EXPECT_EQ(ids, (std::set<std::string>{"BCFluxAirConvectionEnthalpy", "BCFluxAirConvectionMoisture",
		"BCFluxAirConvectionMoistureEnthalpy", "FluxAirConvectionEnthalpy", "FluxAirConvectionMoisture",
		"FluxAirConvectionMoistureEnthalpy", "FluxHeatConduction", "FluxLiquidConvection", "FluxMoistureEnthalpy",
		"FluxVaporDiffusion"}));
	for (const std::string & id : ids) {
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(id));
		// compare returns 0 when the first two characters are "BC", so the prefix of the
		// identifier and the module's own isBoundaryFlux must agree.
		EXPECT_EQ(m->isBoundaryFlux(), id.compare(0, 2, "BC") == 0) << id;
	}
}
