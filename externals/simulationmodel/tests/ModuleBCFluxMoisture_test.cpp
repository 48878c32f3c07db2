// Moisture boundary fluxes: vapour diffusion, water contact and the enthalpy they carry, against
// hand-computed values; direction signs at lower and upper boundaries, overfilling limit, set-up errors.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Physics.h>

#include <VALLORN_ContactCond.h>

#include "BCFluxTestModel.h"
#include "VALLORN_MODEL_ModuleBCFluxMoistureEnthalpy.h"
#include "VALLORN_MODEL_ModuleBCFluxVaporDiffusion.h"
#include "VALLORN_MODEL_ModuleBCFluxWaterContact.h"
#include "VALLORN_MODEL_ModuleFluxVaporDiffusion.h"
#include "VALLORN_MODEL_ModuleRegistry.h"

using namespace VALLORN_MODEL;
using VallornTest::BCFluxTestModel;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

namespace {

/*! Vapour diffusion coefficient of air over (R_v 293.15 K), s. */
const double DELTA_AIR = 2.662e-5/(461.89*293.15);

// Fixture of the moisture tests. SetUp only declares quantities and adds materials; a test must
// build the row before it evaluates a module, then hang its conditions on the interfaces. Expected
// fluxes are first worked out as positive into the construction; the stored values count positive
// in x, so the upper side has the opposite sign.
class BCMoistureTest : public ::testing::Test {
protected:
	void SetUp() override {
		// One list of states serves the isotropic and the anisotropic water contact modules, hence
		// the potentials and permeabilities with _Y and _Z.
		model.declare(KOR::Quantity::QT_STATE, {"VaporPressure", "RelativeHumidity", "LiquidContent", "Temperature",
			"VaporPermeability", "TotalLiquidPressurePotential", "KirchhoffPotentialLiquidFlux", "LiquidPermeability",
			"KirchhoffPotentialLiquidFlux_Y", "KirchhoffPotentialLiquidFlux_Z", "LiquidPermeability_Y",
			"LiquidPermeability_Z"});
		model.declare(KOR::Quantity::QT_BCFLUX, {"FluxVaporDiffusion", "FluxLiquidConvection",
			"FluxEnthalpyVaporDiffusion", "FluxEnthalpyLiquidConvection"});
		// The bits are set before a module resolves its indices; a test that changes them later
		// resolves again or uses a new module.
		model.m_balanceEquationBits = BEID_HEAT | BEID_MOISTURE;
		// mat and tight are kept as pointers while more materials are added, so the model's
		// material container must not move its entries. The liquid content 0.3 is where the
		// overfilling test expects inflow to stop.
		mat = &model.addMaterial(0, 0.3);
		tight = &model.addMaterial(MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT);
	}
	/*! Two elements (0.1 and 0.2 m) of material m, both at p_v 1000 Pa, 50 %, 0.1 m3/m3, 293.15 K. */
	void build(const MM::Material * m) {
		// The two widths differ on purpose: a flux that depends on the element width, such as
		// water contact, comes out differently at the lower (0.1 m) and the upper side (0.2 m).
		model.buildWithBoundaries({0.1, 0.2}, {m, m});
		for (unsigned int e = 0; e < 2; ++e) {
			// Lies below the ambient pressure of the standard condition, about 0.9*1228 = 1105 Pa,
			// so vapour enters at both sides unless a test changes the climate.
			model.state(e, "VaporPressure") = 1000;
			model.state(e, "RelativeHumidity") = 0.5;
			model.state(e, "LiquidContent") = 0.1;
			model.state(e, "Temperature") = 293.15;
		}
	}
	/*! Vapour condition: Exchange 2e-8 s/m, 283.15 K, 90 %. */
	void vaporCondition() {
		vapor.m_name = "Vapour";
		vapor.m_type = BC::C_VaporDiffusion;
		vapor.m_kind = BC::K_Exchange;
		vapor.m_para[BC::P_ExchangeCoefficient].set("ExchangeCoefficient", 2e-8);
		BCFluxTestModel::link(vapor, temperature, CC::C_Temperature, 283.15);
		BCFluxTestModel::link(vapor, humidity, CC::C_RelativeHumidity, 0.9);
		// Both interfaces point to the same condition object, so a later change to vapor acts on
		// both sides at once.
		model.lowerInterface.m_boundaryConditions[BC::C_VaporDiffusion] = {&vapor};
		model.upperInterface.m_boundaryConditions[BC::C_VaporDiffusion] = {&vapor};
	}
	// Ambient vapour pressure of the standard condition, from fixed numbers. It does not follow
	// later changes of the linked climate values, so a test that alters the humidity has to
	// compute its own pressure.
	double pa() const { return KOR::saturationVaporPressure(283.15)*0.9; }
	double value(unsigned int s, const char * name) { return model.bcflux(s, name); }

	BCFluxTestModel model;
	MM::Material * mat = nullptr;
	MM::Material * tight = nullptr;
	BC vapor;
	BC water;
	// Linked by reference: tests change m_currentValue after linking and the next updateFlux must
	// see the new value. Links and conditions are plain pointers, so these objects have to live as
	// long as modules are evaluated.
	CC temperature, humidity, vaporPressure, windVelocity, pressureHead, waterFlux, waterTemperature;
};

} // namespace


// The expected values of other tests call this same function, so an error in it would shift them
// as well; only here is it held against a literal number.
TEST_F(BCMoistureTest, SaturationPressureReference) {
	// independent check of the ambient vapour pressure used below: p_sat(10 C) = 1228 Pa (tables)
	EXPECT_NEAR(KOR::saturationVaporPressure(283.15), 1228, 3);
}


// Resistances in series: 1/beta = 5e7 m/s for the air layer, plus sd/DELTA_AIR for a coating or
// the foil's own resistance. With sd 0.5 m the coating adds about 2.54e9 m/s, so the effective
// coefficient falls from 2e-8 to about 3.9e-10 s/m; with the foil it is about 2.0e-10 s/m.
TEST_F(BCMoistureTest, VaporExchangeAndResistances) {
	build(mat);
	vaporCondition();
	ModuleBCFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	const double beta = 2e-8;
	VALLORN::ContactCond foil;
	foil.m_type = VALLORN::ContactCond::C_Foil;
	foil.m_resistances[VALLORN::ContactCond::R_VaporDiffusion] = 5e9;

	// sdGiven separates a parameter that is not set from one set to 0. Coating and foil are not
	// added up: a positive sd replaces the foil, while an sd of 0 leaves the foil in force.
	struct Case { const char * what; double sd; bool sdGiven; bool withFoil; double betaEff; };
	const Case cases[] = {
		{"plain exchange", 0, false, false, beta},
		{"coating sd 0.5 m", 0.5, true, false, 1/(0.5/DELTA_AIR + 1/beta)},
		{"sd takes precedence over foil", 0.5, true, true, 1/(0.5/DELTA_AIR + 1/beta)},
		{"sd 0 given: foil applies", 0, true, true, 1/(1/beta + 5e9)},
		{"foil only", 0, false, true, 1/(1/beta + 5e9)}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		// Removes the value of the previous case; otherwise a case without sd would still see it.
		vapor.m_para[BC::P_SDValue].clear();
		if (c.sdGiven)
			vapor.m_para[BC::P_SDValue].set("SDValue", c.sd);
		// The contact is read through the pointer at evaluation time, so the module needs no new
		// set-up between the cases; null means no contact layer.
		vapor.m_contactCond = c.withFoil ? &foil : nullptr;
		m.updateFlux(model.lowerSide);
		m.updateFlux(model.upperSide);
		const double g = c.betaEff*(pa() - 1000);	// into the construction
		// Makes sure the ambient pressure really exceeds the 1000 Pa of the element, so that the
		// signs checked below belong to an inward flux.
		ASSERT_GT(g, 0);
		EXPECT_NEAR(value(model.lowerSide, "FluxVaporDiffusion"), g, 1e-15);
		EXPECT_NEAR(value(model.upperSide, "FluxVaporDiffusion"), -g, 1e-15);
	}
}


TEST_F(BCMoistureTest, VaporPressureGivenAndVelocityDependentExchange) {
	build(mat);
	vaporCondition();
	ModuleBCFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	// With the flag set the 700 Pa of the reference count, although temperature and humidity are
	// still linked and would give about 1105 Pa and an inward flux.
	vapor.m_flag[BC::F_UseVaporPressure].set("UseVaporPressure", true);
	BCFluxTestModel::link(vapor, vaporPressure, CC::C_VaporPressure, 700);
	// The coefficient becomes 2e-8 + 1e-9*3^2 = 2.9e-8 s/m. Times 700 - 1000 Pa this is -8.7e-6
	// kg/m2s into the construction, stored as +8.7e-6 at the upper side.
	vapor.m_kind = BC::K_ExchangeVelocity;
	vapor.m_para[BC::P_ExchangeSlope].set("ExchangeSlope", 1e-9);
	vapor.m_para[BC::P_ExchangeExponent].set("ExchangeExponent", 2);
	BCFluxTestModel::link(vapor, windVelocity, CC::C_WindVelocity, 3);
	m.updateFlux(model.upperSide);
	// drying outwards through the upper boundary: stored positive
	EXPECT_NEAR(value(model.upperSide, "FluxVaporDiffusion"), -(2e-8 + 9e-9)*(700 - 1000), 1e-16);
}


TEST_F(BCMoistureTest, TightMaterialAndNoConditionGiveZero) {
	build(tight);
	vaporCondition();
	ModuleBCFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	// A value no module would give: the zero expected below must have been written by updateFlux
	// and cannot be a leftover.
	model.bcflux(model.lowerSide, "FluxVaporDiffusion") = 99;
	m.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxVaporDiffusion"), 0.0);
	// Second half: the open material comes back and the condition goes, so the zero can now only
	// come from the missing condition. The module keeps its resolved indices across the rebuild.
	model.lowerInterface.m_boundaryConditions[BC::C_VaporDiffusion].clear();
	build(mat);
	model.bcflux(model.lowerSide, "FluxVaporDiffusion") = 99;
	m.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxVaporDiffusion"), 0.0);
}


TEST_F(BCMoistureTest, OverfillingLimitsOnlyInwardFluxes) {
	build(mat);
	vaporCondition();
	ModuleBCFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	model.m_settings.preventOverfilling = true;
	const double g = 2e-8*(pa() - 1000);
	struct Case { double thetaL; double factor; };
	// The limit is the 0.3 of the material. At and above it inflow stops; 1e-4 below it the full
	// flux of about 2.1e-6 still passes, so any fading lies within that last 1e-4.
	for (const Case & c : {Case{0.3, 0.0}, Case{0.35, 0.0}, Case{0.3 - 1e-4, 1.0}, Case{0.1, 1.0}}) {
		SCOPED_TRACE(c.thetaL);
		model.state(0, "LiquidContent") = c.thetaL;
		m.updateFlux(model.lowerSide);
		EXPECT_NEAR(value(model.lowerSide, "FluxVaporDiffusion"), c.factor*g, 1e-16);
	}
	// outward flux from a saturated element passes
	humidity.m_currentValue = 0.2;
	// The loop ended with 0.1, so the element has to be filled again. At 20 % humidity the ambient
	// pressure is only about 246 Pa and vapour leaves, which the limit must not hinder.
	model.state(0, "LiquidContent") = 0.3;
	m.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxVaporDiffusion"), 2e-8*(KOR::saturationVaporPressure(283.15)*0.2 - 1000), 1e-16);
}


// The steps build on each other: an error is provoked, then repaired where the next check could
// not be reached otherwise. The module is not resolved here, so prepareCalculations must work
// without quantity indices.
TEST_F(BCMoistureTest, VaporPrepareErrors) {
	build(mat);
	vaporCondition();
	ModuleBCFluxVaporDiffusion m;
	const char * const ID = "[ModuleBCFluxVaporDiffusion::prepareCalculations]";
	EXPECT_NO_THROW(m.prepareCalculations(model.lowerSide));
	vapor.m_flag[BC::F_UseVaporPressure].set("UseVaporPressure", true);
	VallornTest::expectKORException([&]() { m.prepareCalculations(model.lowerSide); },
		"Invalid reference in boundary condition 'Vapour' with type 'Vapor diffusion'.\n"
		"A climate condition of type 'Water vapour pressure' needs to be specified.", ID);
	// Repairs the missing reference, so that the next call gets as far as the exchange
	// coefficient.
	BCFluxTestModel::link(vapor, vaporPressure, CC::C_VaporPressure, 700);
	vapor.m_para[BC::P_ExchangeCoefficient].clear();
	VallornTest::expectKORException([&]() { m.prepareCalculations(model.lowerSide); },
		"Missing parameter 'Exchange coefficient for still air' [Exchange coefficient for still air] "
		"in boundary condition 'Vapour'.", ID);
	// The exchange coefficient is still missing, yet the refusal must name the kind: a surface
	// value is not a kind the vapour flux accepts.
	vapor.m_kind = BC::K_SurfaceValue;
	VallornTest::expectKORException([&]() { m.prepareCalculations(model.lowerSide); },
		"Invalid kind type of the boundary condition 'Vapour' with type 'Vapor diffusion'.", ID);
}


namespace {

/*! Water contact on the test brick of the material model. */
class BCWaterContactTest : public BCMoistureTest {
protected:
	// The base SetUp must run first because it declares the quantities. The row is then built of
	// the brick, and the potentials are written last, since build does not fill them.
	void SetUp() override {
		BCMoistureTest::SetUp();
		brick = &model.addMaterial();
		// MATERIAL_TEST_DATA has to be a string literal given by the build, because it is joined
		// to the file name at compile time.
		brick->read(KOR::Path(MATERIAL_TEST_DATA "/Brick_101.m6"));
		// Follows the reading and precedes any use of the storage and transport functions, which
		// supply both Ke and the expected fluxes.
		brick->prepareCalculation(true);
		build(brick);
		water.m_name = "Rain water";
		water.m_type = BC::C_WaterContact;
		water.m_kind = BC::K_SurfaceValue;
		BCFluxTestModel::link(water, pressureHead, CC::C_PressureHead, 0.2);
		BCFluxTestModel::link(water, waterFlux, CC::C_WaterFlux, 1e-4);
		model.lowerInterface.m_boundaryConditions[BC::C_WaterContact] = {&water};
		model.upperInterface.m_boundaryConditions[BC::C_WaterContact] = {&water};
		// Potential at a liquid content of 0.05, while the LiquidContent state stays at 0.1. The
		// expected fluxes rest on the stored potential alone, so a module that recomputed it from
		// the content would fail.
		Ke = brick->m_moistureTransport[0].kirchhoffPotential(0.05);
		model.state(0, "KirchhoffPotentialLiquidFlux") = Ke;
		model.state(1, "KirchhoffPotentialLiquidFlux") = Ke;
	}
	/*! 2 (K(Thetal(pl, 293.15 K)) - Ke) / d. */
	double expected(double pl, double d) const {
		// The potential drops from the wetted surface to the element centre over half the width,
		// d/2, which gives the factor 2. The surface content follows from the liquid pressure at
		// 293.15 K, the temperature build gives the elements. Positive means into the
		// construction.
		const double thetaS = brick->m_moistureStorage.Thetal_pl(pl, 293.15);
		return 2*(brick->m_moistureTransport[0].kirchhoffPotential(thetaS) - Ke)/d;
	}
	MM::Material * brick = nullptr;
	double Ke = 0;
};

} // namespace


TEST_F(BCWaterContactTest, SurfaceValueAndHydrostaticProfile) {
	ModuleBCFluxWaterContact m;
	m.resolveQuantityIndices();
	m.updateFlux(model.lowerSide);
	m.updateFlux(model.upperSide);
	// A head of 0.2 m gives 1000*9.81*0.2 = 1962 Pa at the surface.
	const double gLower = expected(1000*9.81*0.2, 0.1);
	// gLower also scales the tolerances below, which would make no sense if it were zero or
	// negative.
	ASSERT_GT(gLower, 0);
	EXPECT_NEAR(value(model.lowerSide, "FluxLiquidConvection"), gLower, 1e-12*gLower);
	// The upper element is twice as thick, so it takes half the flux, and inflow there runs
	// against x.
	EXPECT_NEAR(value(model.upperSide, "FluxLiquidConvection"), -expected(1000*9.81*0.2, 0.2), 1e-12*gLower);

	// hydrostatic: the element's y width (1 m) is subtracted; below it no water enters
	water.m_kind = BC::K_HydrostaticProfile;
	// The head of 0.2 m less the 1 m width leaves -0.8 m, so the flux has to be exactly zero and
	// must not turn into suction.
	m.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxLiquidConvection"), 0.0);
	// 1.5 m less 1 m leaves 0.5 m, that is 4905 Pa at the surface.
	pressureHead.m_currentValue = 1.5;
	m.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxLiquidConvection"), expected(1000*9.81*0.5, 0.1), 1e-12*gLower);
}


TEST_F(BCWaterContactTest, ImposedFluxAndOverfilling) {
	ModuleBCFluxWaterContact m;
	m.resolveQuantityIndices();
	water.m_kind = BC::K_ImposedFlux;
	model.m_settings.preventOverfilling = true;
	// The overfilling limit of the brick is taken from its own parameters, not from the 0.3 used
	// for mat.
	const double thetaEff = brick->m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
	model.state(0, "LiquidContent") = thetaEff;
	m.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxLiquidConvection"), 0.0);		// saturated: inflow stopped
	// An imposed flux counts positive into the construction, so a negative one drains it. It
	// passes through unscaled, hence the exact comparisons; at the upper side outflow runs along x
	// and is stored as +1e-4.
	waterFlux.m_currentValue = -1e-4;
	m.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxLiquidConvection"), -1e-4);	// drainage passes
	m.updateFlux(model.upperSide);
	EXPECT_EQ(value(model.upperSide, "FluxLiquidConvection"), 1e-4);
}


TEST_F(BCWaterContactTest, WaterTightAndPrepareErrors) {
	ModuleBCFluxWaterContact m;
	m.resolveQuantityIndices();
	// Only the material of the first element is exchanged; the states and the linked condition
	// would still drive water in.
	model.elements[0].mat = tight;
	m.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxLiquidConvection"), 0.0);

	const char * const ID = "[ModuleBCFluxWaterContact::prepareCalculations]";
	EXPECT_NO_THROW(m.prepareCalculations(model.lowerSide));
	// The first element is still water-tight here, yet the missing pressure head must be refused:
	// for water contact the reference check does not depend on the material.
	water.m_climateConds[CC::C_PressureHead] = nullptr;
	VallornTest::expectKORException([&]() { m.prepareCalculations(model.lowerSide); },
		"Invalid reference in boundary condition 'Rain water' with type 'Water contact'.\n"
		"A climate condition of type 'Pressure head' needs to be specified.", ID);
	water.m_kind = BC::K_Exchange;
	// The anisotropic module is expected to report under the same function id as the isotropic
	// one. The pressure head is still missing, but the unsuitable kind is what gets named.
	ModuleBCFluxWaterContactAnisotropic a;
	VallornTest::expectKORException([&]() { a.prepareCalculations(model.lowerSide); },
		"Invalid kind type of the boundary condition 'Rain water' with type 'Water contact'.", ID);
}


TEST_F(BCWaterContactTest, AnisotropicTakesThePotentialOfTheSideDirection) {
	ModuleBCFluxWaterContactAnisotropic m;
	m.resolveQuantityIndices();
	// Differs from Ke, which belongs to a content of 0.05, so the flux shows which of the two
	// potentials was used.
	const double KeY = brick->m_moistureTransport[0].kirchhoffPotential(0.02);
	model.state(0, "KirchhoffPotentialLiquidFlux_Y") = KeY;
	m.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxLiquidConvection"), expected(1000*9.81*0.2, 0.1), 1e-9);
	// Turns the side into the y direction without touching its geometry. The expected value below
	// swaps the potentials: 2*(Ks - Ke)/0.1 + 2*(Ke - KeY)/0.1 = 2*(Ks - KeY)/0.1, with Ks the
	// potential at the surface.
	model.sides[model.lowerSide].orientation = 1;
	m.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxLiquidConvection"), expected(1000*9.81*0.2, 0.1) + 2*(Ke - KeY)/0.1, 1e-9);
}


TEST_F(BCMoistureTest, EnthalpyAtTheUpwindTemperature) {
	build(mat);
	vaporCondition();
	water.m_type = BC::C_WaterContact;
	// No water flux is linked: the enthalpy module works from the stored FluxLiquidConvection and
	// takes only the temperature from the condition.
	water.m_kind = BC::K_ImposedFlux;
	BCFluxTestModel::link(water, waterTemperature, CC::C_Temperature, 278.15);
	model.lowerInterface.m_boundaryConditions[BC::C_WaterContact] = {&water};
	model.upperInterface.m_boundaryConditions[BC::C_WaterContact] = {&water};
	// Four different temperatures are now in play: air 283.15, water 278.15, lower element 293.15
	// and upper element 288.15 K. Any mix-up changes a result.
	model.state(1, "Temperature") = 288.15;
	ModuleBCFluxMoistureEnthalpy m;
	// The enthalpy is computed from the vapour and liquid fluxes, which must be there before it;
	// this test writes them by hand.
	EXPECT_EQ(m.evaluationPriority(), 2.0);
	m.resolveQuantityIndices();
	// lower side: both fluxes enter (stored positive, construction above): ambient temperatures
	model.bcflux(model.lowerSide, "FluxVaporDiffusion") = 2e-6;
	model.bcflux(model.lowerSide, "FluxLiquidConvection") = 3e-5;
	// upper side: both fluxes leave (stored positive, construction below): element temperature
	model.bcflux(model.upperSide, "FluxVaporDiffusion") = 1e-6;
	model.bcflux(model.upperSide, "FluxLiquidConvection") = 4e-5;
	m.updateFlux(model.lowerSide);
	m.updateFlux(model.upperSide);
	// (2050*283.15 + 3080000)*2e-6 is about 7.32 W/m2: sensible heat of the vapour plus its latent
	// part. Liquid water carries 4180*T only.
	EXPECT_NEAR(value(model.lowerSide, "FluxEnthalpyVaporDiffusion"), (2050*283.15 + 3080000)*2e-6, 1e-9);
	EXPECT_NEAR(value(model.lowerSide, "FluxEnthalpyLiquidConvection"), 4180*278.15*3e-5, 1e-9);
	EXPECT_NEAR(value(model.upperSide, "FluxEnthalpyVaporDiffusion"), (2050*288.15 + 3080000)*1e-6, 1e-9);
	EXPECT_NEAR(value(model.upperSide, "FluxEnthalpyLiquidConvection"), 4180*288.15*4e-5, 1e-9);
	// an inward flux at the upper side (stored negative) takes the ambient temperature
	model.bcflux(model.upperSide, "FluxVaporDiffusion") = -1e-6;
	m.updateFlux(model.upperSide);
	EXPECT_NEAR(value(model.upperSide, "FluxEnthalpyVaporDiffusion"), -(2050*283.15 + 3080000)*1e-6, 1e-9);
	// without heat balance the isothermal reference temperature stands for the element
	model.m_balanceEquationBits = BEID_MOISTURE;
	// The element still holds 288.15 K, so a result with 300 K shows that the stored state is no
	// longer used: about 3.695 instead of 3.671 W/m2.
	model.m_settings.isothermalTRef = 300;
	m.resolveQuantityIndices();
	model.bcflux(model.upperSide, "FluxVaporDiffusion") = 1e-6;
	m.updateFlux(model.upperSide);
	EXPECT_NEAR(value(model.upperSide, "FluxEnthalpyVaporDiffusion"), (2050*300.0 + 3080000)*1e-6, 1e-9);
}


// With the heat balance the enthalpy of the water and vapour entering needs the condition's
// temperature, and the refusal says why; without it the enthalpy fluxes are outputs only and a
// condition without temperature carries its enthalpy at the isothermal reference temperature.
TEST_F(BCMoistureTest, EnthalpyTemperatureNeededOnlyByTheHeatBalance) {
	build(mat);
	vaporCondition();
	// With the vapour pressure given directly, the diffusion flux itself needs no temperature, so
	// the refusal below can only come from the enthalpy.
	vapor.m_flag[BC::F_UseVaporPressure].set("UseVaporPressure", true);
	vapor.m_climateConds[CC::C_Temperature] = nullptr;
	water.m_name = "Water";
	water.m_type = BC::C_WaterContact;
	water.m_kind = BC::K_ImposedFlux;
	model.lowerInterface.m_boundaryConditions[BC::C_WaterContact] = {&water};
	{
		ModuleBCFluxMoistureEnthalpy m;
		m.resolveQuantityIndices();
		// Both conditions lack a temperature at this point; the vapour condition is the one
		// reported first. The stack must also keep the underlying reference error, which is
		// checked next.
		KOR::Exception ex = VallornTest::expectKORException([&]() { m.prepareCalculations(model.lowerSide); },
			"The heat balance needs the temperature of the air at boundary condition 'Vapour': the vapour that "
			"enters brings its enthalpy at that temperature.", "[ModuleBCFluxMoistureEnthalpy::prepareCalculations]");
		EXPECT_TRUE(VallornTest::stackHas(ex, "Invalid reference in boundary condition 'Vapour' with type 'Vapor diffusion'.\n"
			"A climate condition of type 'Temperature' needs to be specified."));
	}
	// Gives the vapour condition its temperature, so that the check moves on to the water
	// condition. The object is merely borrowed; the water condition stays without one.
	BCFluxTestModel::link(vapor, waterTemperature, CC::C_Temperature, 283.15);
	{
		ModuleBCFluxMoistureEnthalpy m;
		m.resolveQuantityIndices();
		KOR::Exception ex = VallornTest::expectKORException([&]() { m.prepareCalculations(model.lowerSide); },
			"The heat balance needs the temperature of the water that enters through boundary condition 'Water': the "
			"water brings its enthalpy at that temperature.", "[ModuleBCFluxMoistureEnthalpy::prepareCalculations]");
		EXPECT_TRUE(VallornTest::stackHas(ex, "Invalid reference in boundary condition 'Water' with type 'Water contact'.\n"
			"A climate condition of type 'Temperature' needs to be specified."));
	}
	// moisture only: nothing to refuse; entering water takes the isothermal reference temperature
	model.m_balanceEquationBits = BEID_MOISTURE;
	model.m_settings.isothermalTRef = 293.15;
	// Takes the temperature away again, so neither condition has one when the set-up is expected
	// to pass.
	vapor.m_climateConds[CC::C_Temperature] = nullptr;
	ModuleBCFluxMoistureEnthalpy m;
	m.resolveQuantityIndices();
	EXPECT_NO_THROW(m.prepareCalculations(model.lowerSide));
	model.bcflux(model.lowerSide, "FluxLiquidConvection") = 3e-5;
	model.bcflux(model.lowerSide, "FluxVaporDiffusion") = 2e-6;
	m.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxEnthalpyLiquidConvection"), 4180*293.15*3e-5, 1e-9);
	EXPECT_NEAR(value(model.lowerSide, "FluxEnthalpyVaporDiffusion"), (2050*293.15 + 3080000)*2e-6, 1e-9);
}


// Does not use the fixture, because that declares both carrier fluxes, and the point here is what
// happens when they are absent.
TEST(BCMoistureEnthalpy, OptionalFluxes) {
	BCFluxTestModel model;
	model.declare(KOR::Quantity::QT_STATE, {"Temperature"});
	model.declare(KOR::Quantity::QT_BCFLUX, {"FluxEnthalpyVaporDiffusion", "FluxEnthalpyLiquidConvection"});
	model.m_balanceEquationBits = BEID_HEAT | BEID_MOISTURE;
	ModuleBCFluxMoistureEnthalpy m;
	VallornTest::expectKORException([&]() { m.resolveQuantityIndices(); },
		"Boundary flux module 'BCFluxMoistureEnthalpy' expects quantities 'FluxWaterContact' and/or "
		"'FluxVaporDiffusion' to be computed.", "[ModuleBCFluxMoistureEnthalpy::resolveQuantityIndices]");

	// vapour only: the liquid enthalpy stays 0
	model.declare(KOR::Quantity::QT_BCFLUX, {"FluxVaporDiffusion"});
	const MM::Material & mat = model.addMaterial();
	model.buildWithBoundaries({0.1}, {&mat});
	m.resolveQuantityIndices();
	BC vapor;
	vapor.m_type = BC::C_VaporDiffusion;
	CC t;
	BCFluxTestModel::link(vapor, t, CC::C_Temperature, 280);
	model.lowerInterface.m_boundaryConditions[BC::C_VaporDiffusion] = {&vapor};
	model.bcflux(model.lowerSide, "FluxVaporDiffusion") = 1e-6;
	// A leftover value that updateFlux has to overwrite with 0, even though there is no liquid
	// flux to compute from.
	model.bcflux(model.lowerSide, "FluxEnthalpyLiquidConvection") = 5;
	m.updateFlux(model.lowerSide);
	EXPECT_NEAR(model.bcflux(model.lowerSide, "FluxEnthalpyVaporDiffusion"), (2050*280.0 + 3080000)*1e-6, 1e-9);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxEnthalpyLiquidConvection"), 0.0);
}


TEST(BCMoistureRegistry, CreatesTheModules) {
	struct Case { const char * id; const char * description; };
	const Case cases[] = {
		{"BCFluxVaporDiffusion", "Boundary Condition: Vapor Diffusion Flux (KOR)"},
		{"BCFluxWaterContact", "Boundary Condition: Water Contact Liquid Water Flux (KOR)"},
		{"BCFluxWaterContactAnisotropic", "Boundary Condition: Water Contact Liquid Water Flux Anisotropic (KOR)"},
		{"BCFluxMoistureEnthalpy", "Boundary Condition: Enthalpy flux for liquid convection and vapor diffusion (KOR)"}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.id);
		// The registry hands out a raw pointer that the caller owns; the unique_ptr deletes it.
		std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux(c.id));
		EXPECT_TRUE(m->isBoundaryFlux());
		EXPECT_STREQ(m->description(), c.description);
	}
}


TEST_F(BCMoistureTest, ParallelSidesMatchSerialEvaluation) {
	// many boundary sides (one per element, alternately lower and upper boundaries in y)
	const unsigned int n = 256;
	std::vector<double> widths(n, 0.01);
	std::vector<const MM::Material *> mats(n, mat);
	model.buildRow(widths, mats, 0);
	// The sides made by buildRow are replaced by one boundary side per element. Pointers into
	// model.elements are taken below, so that container must not grow from here on.
	model.sides.clear();
	for (unsigned int e = 0; e < n; ++e) {
		SideData s;
		s.n = static_cast<int>(e);
		s.orientation = 1;
		// A side with only a right element is a lower boundary, one with only a left element an
		// upper boundary; even and odd sides therefore store inflow with opposite signs.
		if (e % 2 == 0)
			s.elementRight = &model.elements[e];
		else
			s.elementLeft = &model.elements[e];
		s.extrapolationElement = static_cast<int>(e);
		s.distance = 1;
		s.area = 1;
		// All sides share this interface, upper boundaries included, so the parallel loop reads a
		// single condition from all threads.
		s.assignedInterface = &model.lowerInterface;
		model.sides.push_back(s);
	}
	// Has to follow the change of the sides, so that the flux storage matches them, and precede
	// the writing of the states.
	model.allocate();
	for (unsigned int e = 0; e < n; ++e) {
		// 800 to 1055 Pa, below the ambient 1105 Pa or so throughout: vapour enters at all sides
		// and the overfilling limit applies to them.
		model.state(e, "VaporPressure") = 800 + e;
		model.state(e, "RelativeHumidity") = 0.4 + 0.001*e;
		// The content reaches 0.2999 at e = 100 and the limit 0.3 at about e = 200, so the row
		// covers full, reduced and stopped inflow.
		model.state(e, "LiquidContent") = 0.2998 + 1e-6*e;	// some inward fluxes are faded out
		model.state(e, "Temperature") = 280 + 0.05*e;
	}
	model.m_settings.preventOverfilling = true;
	vaporCondition();
	ModuleBCFluxVaporDiffusion vap;
	ModuleBCFluxMoistureEnthalpy enth;
	vap.resolveQuantityIndices();
	enth.resolveQuantityIndices();
	std::vector<double> serialFlux(n), serialEnthalpy(n);
	// The vapour flux of a side must come first, because the enthalpy of the same side is computed
	// from it.
	for (unsigned int s = 0; s < n; ++s) {
		vap.updateFlux(s);
		enth.updateFlux(s);
		serialFlux[s] = value(s, "FluxVaporDiffusion");
		serialEnthalpy[s] = value(s, "FluxEnthalpyVaporDiffusion");
	}
	// Wipes the serial results, so that a side skipped by the parallel loop cannot pass with its
	// old value.
	for (unsigned int s = 0; s < n; ++s)
		model.sideFluxes[s].assign(model.sideFluxes[s].size(), -1.0);
	// A signed loop counter, as older OpenMP versions require. The schedule deals neighbouring
	// sides to different threads. Both modules are shared, so updateFlux may write only to its own
	// side and must keep no working values in the module.
	const int count = static_cast<int>(n);
#pragma omp parallel for schedule(static, 1)
	for (int s = 0; s < count; ++s) {
		vap.updateFlux(static_cast<unsigned int>(s));
		enth.updateFlux(static_cast<unsigned int>(s));
	}
	for (unsigned int s = 0; s < n; ++s) {
		SCOPED_TRACE(s);
		// Exact equality is intended: a side goes through the same arithmetic in both runs, and
		// nothing is summed across threads.
		EXPECT_EQ(value(s, "FluxVaporDiffusion"), serialFlux[s]);
		EXPECT_EQ(value(s, "FluxEnthalpyVaporDiffusion"), serialEnthalpy[s]);
	}
}
