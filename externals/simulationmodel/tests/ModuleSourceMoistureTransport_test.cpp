// Sources of air and water crossing the construction against hand calculations: air change (with
// the balances the model solves), the convective moisture source and rain penetration, with
// their set-up checks.

#include <cmath>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Physics.h>

#include <VALLORN_BoundaryCond.h>

#include "SourceTestModel.h"
#include "VALLORN_MODEL_ModuleSourceAirChange.h"
#include "VALLORN_MODEL_ModuleSourceRainPenetration.h"
#include "VALLORN_MODEL_ModuleSourceWTAConvectionModel.h"

using namespace VALLORN_MODEL;
using VallornTest::SourceTestModel;
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;
typedef VALLORN::BoundaryCond BC;

namespace {

// Specific gas constant of water vapour in J/(kg K). The hand calculations use it to turn a vapour
// pressure p at temperature T into a density p / (T RV).
const double RV = 461.89;

// Two-element row shared by the air and water transport tests. A test calls build() first, then
// attaches a field condition with its climate values, and only then resolves the module's quantity
// indices, prepares and updates. The results are read back by name through src().
class MoistureTransportTest : public ::testing::Test {
protected:
	// The bits choose the balances the model solves: 0x80000000 stands for heat, 0x40000000 for
	// moisture, 0xC0000000 for both.
	void build(unsigned int bits) {
		model.m_balanceEquationBits = bits;
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "VaporPressure", "LiquidContent"});
		model.declare(KOR::Quantity::QT_SOURCE, {"ThermalLoadAirChange", "MoistureEnthalpyAirChange", "MoistureLoadAirChange",
			"MoistureLoadWTAConvection", "MoistureEnthalpyWTAConvection", "MoistureLoadRainPenetration",
			"MoistureLoadEnthalpyRainPenetration"});
		// The 0.3 is the effective saturation THETA_EFF, which the rain test later approaches with
		// the liquid content.
		const MM::Material * mat = &model.addMaterial(0, 0.3);
		// The widths add up to 0.05 m. This sum returns as the volume behind the air change rate
		// and as the range thickness of the leakage.
		model.buildRow({0.02, 0.03}, {mat, mat});
		model.state(0, "Temperature") = 278.15;
		model.state(1, "Temperature") = 283.15;
		model.state(0, "VaporPressure") = 700;
		model.state(1, "VaporPressure") = 900;
		// Element 0 starts well below 0.3, so the rain source is not limited by saturation until
		// the test raises this value.
		model.state(0, "LiquidContent") = 0.05;
	}
	double src(unsigned int e, const char * name) { return model.source(e, name); }
	SourceTestModel model;
};

} // namespace


TEST_F(MoistureTransportTest, AirChangeByTheSolvedBalances) {
	struct Case { const char * name; unsigned int bits; };
	for (const Case & c : {Case{"heat and moisture", 0xC0000000u}, Case{"moisture only", 0x40000000u},
						   Case{"heat only", 0x80000000u}}) {
		SCOPED_TRACE(c.name);
		// One fixture serves all three cases, so build() runs repeatedly on the same model and the
		// slots are emptied before the quantities are declared again.
		model.slots.clear();
		build(c.bits);
		// Differs from the 283.15 K of element 1, so a module taking the wrong temperature for the
		// vapour density would miss the expected value.
		model.m_settings.isothermalTRef = 291.15;
		FC & fc = model.addFieldCond(FC::C_AirChange, "Vented cavity", {0, 1});
		fc.m_flag[FC::F_UseFlowRate].set("UseFlowRate", true);
		model.link(fc, CC::C_FluidFlowRate, 0.01);	// m3/s over 0.05 m3: n = 0.2 1/s
		model.link(fc, CC::C_Temperature, 268.15);
		model.link(fc, CC::C_RelativeHumidity, 0.8);
		ModuleSourceAirChange module;
		QuantityDescriptionSet qd;
		module.quantityDescriptions(qd);
		const bool heat = (c.bits & 0x80000000u) != 0, moisture = (c.bits & 0x40000000u) != 0;
		// Gives 3, 1 and 2 descriptions for the three cases: a module offers only the quantities
		// of the balances being solved.
		EXPECT_EQ(qd.size(), (heat ? 2u : 0u) + (moisture ? 1u : 0u));
		module.resolveQuantityIndices();
		module.prepareCalculations(1);
		model.source(1, "MoistureLoadAirChange") = 7;	// untouched without the moisture balance
		module.updateSources(1);
		const double n = 0.2, Ta = 268.15, TE = 283.15;
		// Without a heat balance the element's vapour density follows from the reference
		// temperature: 900 / (291.15 RV) is about 0.00669 kg/m3, against 0.00688 kg/m3 at the
		// element's own 283.15 K.
		const double Tstar = heat ? TE : 291.15;
		const double rhoA = KOR::saturationVaporPressure(Ta) * 0.8 / (Ta * RV), rhoE = 900 / (Tstar * RV);
		if (heat) {
			// Colder ambient air gives a negative source: -15 K * 1.205 * 1006 * 0.2 1/s =
			// -3636.69 W/m3.
			EXPECT_NEAR(src(1, "ThermalLoadAirChange"), (Ta - TE) * 1.205 * 1006 * n, 1e-9);
		}
		if (moisture) {
			EXPECT_NEAR(src(1, "MoistureLoadAirChange"), (rhoA - rhoE) * n, 1e-15);
		}
		else {
			EXPECT_EQ(src(1, "MoistureLoadAirChange"), 7);
		}
		// the entering vapour brings the enthalpy at the ambient temperature, the leaving vapour
		// takes that at the element's
		if (heat && moisture) {
			EXPECT_NEAR(src(1, "MoistureEnthalpyAirChange"),
						((2050 * Ta + 3080000) * rhoA - (2050 * TE + 3080000) * rhoE) * n, 1e-9);
		}
	}
}


TEST_F(MoistureTransportTest, AirChangeSetUpChecksEveryCondition) {
	build(0xC0000000u);
	FC & fc = model.addFieldCond(FC::C_AirChange, "Cavity", {0});
	model.link(fc, CC::C_Temperature, 268.15);
	model.link(fc, CC::C_RelativeHumidity, 0.8);
	// The flow rate flag is not set here, so the change rate is the climate condition that the
	// set-up asks for.
	model.link(fc, CC::C_FluidChangeRate, 0.001);
	ModuleSourceAirChange module;
	module.resolveQuantityIndices();
	EXPECT_NO_THROW(module.prepareCalculations(0));
	FC & later = model.addFieldCond(FC::C_AirChange, "Night ventilation", {0});
	const VALLORN::Schedule s = SourceTestModel::scheduleFor(1e6, 1);
	// The condition keeps a pointer to the schedule, so the schedule has to outlive the checks
	// below.
	later.schedule = &s;
	// With this flag a flow rate is required, and the change rate linked below does not replace
	// it. The same module passed before this condition was added, so the exception comes from it
	// alone.
	later.m_flag[FC::F_UseFlowRate].set("UseFlowRate", true);
	model.link(later, CC::C_Temperature, 268.15);
	model.link(later, CC::C_RelativeHumidity, 0.8);
	model.link(later, CC::C_FluidChangeRate, 0.001);
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing reference in field condition 'Night ventilation' with type 'Air exchange with ambient air for a given air change rate'.\n"
		"A climate condition of type 'Air/gas/fluid flow rate' needs to be specified.",
		"[ModuleSourceAirChange::prepareCalculations]");
}


TEST_F(MoistureTransportTest, ConvectiveMoistureSourceOfTheWTAModel) {
	build(0xC0000000u);
	FC & fc = model.addFieldCond(FC::C_ConvectiveSource, "Leakage", {0, 1});
	// Equals the summed widths of both elements; the moisture flow is divided by it to become a
	// volume source.
	fc.rangeThickness = 0.05;
	fc.m_para[FC::P_ConvectiveSourceHeight].set("ConvectiveSourceHeight", 5);
	fc.m_para[FC::P_ConvectiveSourcePressure].set("ConvectiveSourcePressure", 0);
	fc.m_para[FC::P_ConvectiveSourcekCL].set("ConvectiveSourcekCL", 1e-5);
	VALLORN::ClimateCond & Ti = model.link(fc, CC::C_Temperature, 293.15);
	model.link(fc, CC::C_RelativeHumidity, 0.5);
	VALLORN::ClimateCond & To = model.link(fc, CC::C_Temperature, 0);
	// Both temperatures are linked under the same type, so the slots are set by hand: indoor air
	// in the regular one, outdoor air in the additional one behind NUM_C.
	fc.m_climateConds[CC::C_Temperature] = &Ti;
	fc.m_climateConds[CC::NUM_C + FC::AC_AmbientTemperature] = &To;
	To.m_currentValue = 263.15;
	ModuleSourceWTAConvectionModel module;
	module.resolveQuantityIndices();
	module.prepareCalculations(0);
	// Stack pressure plus the mechanical part pm, times the vapour density excess over saturation
	// at Tc. For 30 K difference and pm = 0 the pressure is about 3.26 Pa. The outdoor temperature
	// is fixed at 263.15 K, so this holds only for the first check.
	auto expected = [&](double pm, double Tc) {
		const double dp = 9.807 * 5 * 0.5 * 1.3 * (293.15 - 263.15) / 293.15 + pm;
		const double drho = KOR::saturationVaporPressure(293.15) * 0.5 / (293.15 * RV)
							- KOR::saturationVaporPressure(Tc) / (Tc * RV);
		return (dp > 0 && drho > 0) ? dp * 1e-5 * drho / 0.05 : 0.0;
	};
	module.updateSources(0);
	module.updateSources(1);
	// the coldest element (278.15 K) sets the saturation; every element gets the same source
	const double g = expected(0, 278.15);
	EXPECT_GT(g, 0);
	EXPECT_NEAR(src(0, "MoistureLoadWTAConvection"), g, 1e-15);
	EXPECT_NEAR(src(1, "MoistureLoadWTAConvection"), g, 1e-15);
	// The moisture source is common to the range, but its enthalpy is taken at the element's own
	// temperature, here 283.15 K.
	EXPECT_NEAR(src(1, "MoistureEnthalpyWTAConvection"), g * 4180 * 283.15, 1e-9);

	struct Case { const char * name; double To; double pm; double T0; };
	// Each case removes one driving force. Equal temperatures give 0 Pa, -1000 Pa outweighs the
	// 3.26 Pa, and with both elements at 283.15 K the saturation pressure of about 1230 Pa exceeds
	// the indoor vapour pressure of about 1170 Pa. The source is then 0 and never negative.
	for (const Case & c : {Case{"outdoor as warm as indoor", 293.15, 0, 278.15},
						   Case{"large negative pressure", 263.15, -1000, 278.15},
						   Case{"indoor air drier than saturation at the coldest element", 263.15, 0, 283.15}}) {
		SCOPED_TRACE(c.name);
		To.m_currentValue = c.To;
		fc.m_para[FC::P_ConvectiveSourcePressure].set("ConvectiveSourcePressure", c.pm);
		model.state(0, "Temperature") = c.T0;
		module.updateSources(0);
		EXPECT_EQ(src(0, "MoistureLoadWTAConvection"), 0);
	}
	// The indoor temperature stays linked, yet it is not accepted in place of the ambient one.
	fc.m_climateConds[CC::NUM_C + FC::AC_AmbientTemperature] = nullptr;
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing reference in field condition 'Leakage' with type 'Moisture source due to air flow through leakages WTA 6.2'.\n"
		"An additional climate condition of type 'Ambient temperature for use in WTAConvectionModel.' needs to be specified.",
		"[ModuleSourceWTAConvectionModel::prepareCalculations]");
}


TEST_F(MoistureTransportTest, RainPenetrationBehindTheCladding) {
	build(0xC0000000u);
	// Sized before the reference to the interface is taken, since resizing later could invalidate
	// it.
	model.interfaces.resize(1);
	VALLORN::Interface & facade = model.interfaces[0];
	facade.m_name = "Facade";
	BC rain;
	rain.m_name = "Driving rain";
	rain.m_type = BC::C_WindDrivenRain;
	rain.m_kind = BC::K_ImposedFlux;
	rain.m_para[BC::P_MinRainTemperature].set("MinRainTemperature", 273.15);
	VALLORN::ClimateCond Ta, gn;
	Ta.m_currentValue = 283.15;
	gn.m_currentValue = 1e-4;
	// The conditions hold pointers to these local values, so a later change of Ta acts on the next
	// update without a new set-up.
	rain.m_climateConds[CC::C_Temperature] = &Ta;
	rain.m_climateConds[CC::C_RainFluxNormal] = &gn;
	facade.m_boundaryConditions[BC::C_WindDrivenRain] = {&rain};
	FC & fc = model.addFieldCond(FC::C_RainSource, "Behind the cladding", {0});
	// The interface is looked up by its exact name, including upper and lower case, as the last
	// check below shows.
	fc.m_otherInterfaceReference = "Facade";
	fc.m_para[FC::P_RainFraction].set("RainFraction", 0.01);
	fc.rangeThickness = 0.02;
	ModuleSourceRainPenetration module;
	module.resolveQuantityIndices();
	module.prepareCalculations(0);
	module.updateSources(0);
	// 1 % of the normal rain, spread over the 20 mm of the source layer, arriving at the air temperature
	const double s = 1e-4 * 0.01 / 0.02;
	EXPECT_NEAR(src(0, "MoistureLoadRainPenetration"), s, 1e-15);
	// Element 0 is at 278.15 K, so this value also shows that the air temperature of 283.15 K is
	// used and not the element's.
	EXPECT_NEAR(src(0, "MoistureLoadEnthalpyRainPenetration"), s * 283.15 * 4180, 1e-9);

	struct Case { const char * name; double T; double thetaL; double expected; };
	// Both limits themselves already give no source. Half of 1e-6 below THETA_EFF gives half the
	// source, 2.5e-5 instead of 5e-5 kg/m3s, so the inflow fades out close to saturation instead
	// of stopping abruptly.
	const Case cases[] = {
		{"snow at the minimum rain temperature", 273.15, 0.05, 0},
		{"element at THETA_EFF", 283.15, 0.3, 0},
		{"element just below THETA_EFF", 283.15, 0.3 - 0.5e-6, s * 0.5},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Ta.m_currentValue = c.T;
		model.state(0, "LiquidContent") = c.thetaL;
		module.updateSources(0);
		EXPECT_NEAR(src(0, "MoistureLoadRainPenetration"), c.expected, 1e-12);
	}

	const char * const FUNC_ID = "[ModuleSourceRainPenetration::prepareCalculations]";
	// The faults from here on add up, none is taken back, so the messages also show the order of
	// the checks. This rain model needs the rain on a horizontal plane; the normal rain linked
	// above is not enough.
	rain.m_kind = BC::K_StandardRainModel;
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Invalid reference in boundary condition 'Driving rain' with type 'Wind-driven rain'.\n"
		"A climate condition of type 'Rain flux density on a horizontal plane' needs to be specified.", FUNC_ID);
	// The horizontal rain is still missing too, so the inclination is checked before it.
	facade.m_para[VALLORN::Interface::P_Inclination] = KOR::Parameter();
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing parameter 'Inclination of the building element' [Inclination of the building element] "
		"in interface definition 'Facade'.", FUNC_ID);
	// Reported although the inclination is still missing: an unsuitable kind is refused before the
	// inclination matters.
	rain.m_kind = BC::K_Exchange;
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		" Invalid kind type of the boundary condition 'Driving rain'!", FUNC_ID);
	// The boundary condition still has its invalid kind, but without a matching interface the
	// set-up stops before looking at it.
	fc.m_otherInterfaceReference = "facade";
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing interface reference in field condition 'Behind the cladding' with type 'A fraction of rain flow is set as source ISO 15026 E.4'.\n"
		"Interface facade needs to be specified completly.", FUNC_ID);
}
