// Rain boundary fluxes: rain load normal to the surface, snow, uptake limit of the surface, overfilling
// ramp, the split into absorbed rain and run-off, the enthalpy of the rain and the run-off cooling,
// against hand-computed values; direction signs, set-up errors.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <VALLORN_KeywordList.h>

#include <VallornTestSupport.h>

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include "BCFluxTestModel.h"
#include "VALLORN_MODEL_ModuleBCFluxRain.h"
#include "VALLORN_MODEL_ModuleBCFluxRainEnthalpy.h"
#include "VALLORN_MODEL_ModuleRegistry.h"

using namespace VALLORN_MODEL;
using VallornTest::BCFluxTestModel;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;
typedef VALLORN::Interface IF;

namespace {

const double PI = 3.141592653589793;

/*! Two brick elements of 2 cm, a rain condition on both boundary interfaces. */
class BCRainTest : public ::testing::Test {
protected:
	// The quantities are declared before build(), which writes the three states, and before the
	// modules look up their indices. The defaults describe an imposed load of 1e-4 kg/m2s in air
	// above the snow threshold, so a test changes only the input it is about.
	void SetUp() override {
		model.declare(KOR::Quantity::QT_STATE, {"LiquidContent", "LiquidPressure", "Temperature"});
		model.declare(KOR::Quantity::QT_BCFLUX, {"FluxRain", "FluxRainNormal", "FluxEnthalpyRain",
			"FluxRainRunoffCooling"});
		model.m_balanceEquationBits = BEID_HEAT | BEID_MOISTURE;
		brick = &model.addMaterial();
		brick->read(KOR::Path(MATERIAL_TEST_DATA "/Brick_101.m6"));
		brick->prepareCalculation(true);
		// Neither this material nor the next reads a material file. The tight one stands for a
		// surface without uptake, the other for a material that lacks a Kl function.
		tight = &model.addMaterial(MM::MaterialIdentification::WATER_TIGHT);
		noKl = &model.addMaterial();
		build(brick);

		rain.m_name = "Rain";
		rain.m_type = BC::C_WindDrivenRain;
		rain.m_kind = BC::K_ImposedFlux;
		rain.m_para[BC::P_MinRainTemperature].set("MinRainTemperature", 271.15);
		BCFluxTestModel::link(rain, temperature, CC::C_Temperature, 283.15);
		BCFluxTestModel::link(rain, humidity, CC::C_RelativeHumidity, 0.8);
		BCFluxTestModel::link(rain, normal, CC::C_RainFluxNormal, 1e-4);
		BCFluxTestModel::link(rain, horizontal, CC::C_RainFluxHorizontal, 2.0/3600);	// 2 mm/h
		BCFluxTestModel::link(rain, direction, CC::C_WindDirection, 1.0);
		BCFluxTestModel::link(rain, velocity, CC::C_WindVelocity, 5);
		// The three factors belong to the two rain models and have no part in the imposed load.
		// Having them all set lets a test change the model through m_kind alone.
		rain.m_para[BC::P_ExposureCoefficient].set("ExposureCoefficient", 0.9);
		rain.m_para[BC::P_RainExposureFactor].set("RainExposureFactor", 1.2);
		rain.m_para[BC::P_RainDepositionFactor].set("RainDepositionFactor", 0.35);
		// Both interfaces point to the same condition object, so a change to rain or to one of its
		// climate values acts on the lower and the upper side alike. Orientation 0.6 against wind
		// direction 1.0 gives an angle of 0.4 rad, with cosine 0.921.
		for (IF * iface : {&model.lowerInterface, &model.upperInterface}) {
			iface->m_name = "Facade";
			iface->m_para[IF::P_Orientation].set("Orientation", 0.6);
			iface->m_para[IF::P_Inclination].set("Inclination", PI/2);
			iface->m_boundaryConditions[BC::C_WindDrivenRain] = {&rain};
		}
		rainModule.resolveQuantityIndices();
		enthalpyModule.resolveQuantityIndices();
	}
	/*! Both elements of material m at 0.05 m3/m3, -1e6 Pa liquid pressure and 293.15 K. */
	void build(const MM::Material * m) {
		// Replaces the elements set up before, so a test can call build() again with another
		// material. The states have to be written again afterwards.
		model.buildWithBoundaries({0.02, 0.02}, {m, m});
		for (unsigned int e = 0; e < 2; ++e) {
			model.state(e, "LiquidContent") = 0.05;
			model.state(e, "LiquidPressure") = -1e6;
			model.state(e, "Temperature") = 293.15;
		}
	}
	/*! Runs both modules on one side (rain first, as the priorities order them). */
	void update(unsigned int side) {
		// The enthalpy module takes FluxRain and FluxRainNormal of the same side as its input. In
		// the opposite order it would work with values left from an earlier evaluation.
		rainModule.updateFlux(side);
		enthalpyModule.updateFlux(side);
	}
	double value(unsigned int s, const char * name) { return model.bcflux(s, name); }
	/*! Sets all four rain values of both sides to a marker. */
	void mark() {
		// With 99 in each slot, a zero found later must have been written by a module and cannot
		// be left over from the allocation.
		for (unsigned int s : {model.lowerSide, model.upperSide})
			for (const char * n : {"FluxRain", "FluxRainNormal", "FluxEnthalpyRain", "FluxRainRunoffCooling"})
				model.bcflux(s, n) = 99;
	}
	/*! Conductivity-form uptake limit 2 Kl(theta_eff) (-pl) / d of the brick's lower element. */
	double conductivityUptake() {
		// The factor 2/d comes from the half element width between surface and element centre:
		// 2/0.02 = 100 per metre. The pressure is read at each call, so the result follows changes
		// of element 0, and it turns negative for a positive liquid pressure. Brick, 0.3 and 0.02
		// are fixed here whatever material was built.
		return 2*brick->m_moistureTransport[0].Kl(0.3)*(-model.state(0, "LiquidPressure"))/0.02;
	}
	/*! Rain temperature after the air temperature and humidity. */
	static double rainTemperature(double T, double phi) {
		// At exactly 273.15 K the second formula applies. For 283.15 K and 0.8 it gives
		// 0.9726*119.8 + 163.35 = 279.86 K, so the rain is colder than the air. At humidity 1 both
		// formulas return the air temperature itself.
		return T < 273.15 ? std::pow(phi, 1/12.3)*(T - 124.55) + 124.55 : std::pow(phi, 1/8.02)*(T - 163.35) + 163.35;
	}

	BCFluxTestModel model;
	MM::Material * brick = nullptr;
	MM::Material * tight = nullptr;
	MM::Material * noKl = nullptr;
	BC rain;
	// The condition refers to these objects by pointer, so they live as long as the fixture, and a
	// new m_currentValue takes effect at the next update.
	CC temperature, humidity, normal, horizontal, direction, velocity;
	ModuleBCFluxRain rainModule;
	ModuleBCFluxRainEnthalpy enthalpyModule;
};

} // namespace


TEST_F(BCRainTest, RainLoadOfTheRainModels) {
	// the surface takes up far more than the rain brings: everything is absorbed
	ASSERT_GT(conductivityUptake(), 1e-2);
	// The largest load in the table is the horizontal rain, 5.6e-4 kg/m2s, well below the 1e-2
	// asserted above. Absorbed rain and load must therefore agree in each case.
	const double Rh = 2.0/3600, v = 5, c = std::cos(1.0 - 0.6);
	// The formula takes the rain in mm/h, hence 2.0 as the base, and the division by 3600 leads
	// back to a flux per second. The result is about 1.53e-4 kg/m2s.
	const double standard = 2.0/9*v*std::pow(2.0, 8.0/9)*c*0.32224/3600*0.9;	// (3600 Rh)^(8/9) with 2 mm/h
	// Linear in the horizontal rain, unlike the standard model: 0.35*1.2*0.2*5*0.921*5.56e-4 is
	// about 2.15e-4 kg/m2s.
	const double ashrae = 0.35*1.2*0.2*v*c*Rh;
	struct Case { const char * what; int kind; double inclination; double windDirection; double g; };
	// Wind from behind makes the cosine negative, and the load must then be 0 rather than
	// negative. The flat roof of the standard model has the wind from behind as well, which shows
	// that the wind plays no part there. The pair around 45 degrees fixes the limit: 45 degrees
	// itself still counts as flat, 1e-9 rad more does not.
	const Case cases[] = {
		{"imposed", BC::K_ImposedFlux, PI/2, 1.0, 1e-4},
		{"standard, facing the wind", BC::K_StandardRainModel, PI/2, 1.0, standard},
		{"standard, 45 degrees: horizontal rain", BC::K_StandardRainModel, PI*45/180, 1.0, Rh},
		{"standard, just steeper than 45 degrees: wind formula", BC::K_StandardRainModel, PI*45/180 + 1e-9, 1.0, standard},
		{"standard, flat roof", BC::K_StandardRainModel, 0, 1.0 + PI, Rh},
		{"standard, wind from behind", BC::K_StandardRainModel, PI/2, 0.6 + PI, 0},
		{"ASHRAE 160, facing the wind", BC::K_ASHRAE160RainModel, PI/2, 1.0, ashrae},
		{"ASHRAE 160, flat roof: no 45 degree rule", BC::K_ASHRAE160RainModel, 0, 1.0, ashrae},
		{"ASHRAE 160, wind from behind", BC::K_ASHRAE160RainModel, PI/2, 0.6 + 2.5, 0}
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(k.what);
		rain.m_kind = static_cast<BC::kind_t>(k.kind);
		model.lowerInterface.m_para[IF::P_Inclination].set("Inclination", k.inclination);
		direction.m_currentValue = k.windDirection;
		mark();
		rainModule.updateFlux(model.lowerSide);
		// The small absolute part of the tolerance serves the cases with an expected load of 0,
		// where the relative part vanishes.
		EXPECT_NEAR(value(model.lowerSide, "FluxRainNormal"), k.g, 1e-12*k.g + 1e-20);
		EXPECT_NEAR(value(model.lowerSide, "FluxRain"), k.g, 1e-12*k.g + 1e-20);
	}
	// no horizontal rain, no rain load
	rain.m_kind = BC::K_StandardRainModel;
	// The last case left the wind behind the facade, which gives zero by itself. Turning it back
	// to the front makes the missing horizontal rain the only reason for the zeros below.
	direction.m_currentValue = 1.0;
	horizontal.m_currentValue = 0;
	mark();
	update(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxRainNormal"), 0.0);
	EXPECT_EQ(value(model.lowerSide, "FluxRain"), 0.0);
	EXPECT_EQ(value(model.lowerSide, "FluxEnthalpyRain"), 0.0);
	EXPECT_EQ(value(model.lowerSide, "FluxRainRunoffCooling"), 0.0);
}


TEST_F(BCRainTest, WindwardFacadeTakesUpMoreThanTheLee) {
	// Both models contain the same cosine of the angle between wind and surface normal, so the
	// same expectations hold for either.
	for (int kind : {BC::K_StandardRainModel, BC::K_ASHRAE160RainModel}) {
		SCOPED_TRACE(kind);
		rain.m_kind = static_cast<BC::kind_t>(kind);
		// the lower facade faces the wind (orientation 1.0 rad), the upper one faces away from it
		model.lowerInterface.m_para[IF::P_Orientation].set("Orientation", 1.0);
		// Half a turn from the wind gives cosine -1, for which the load is cut off at 0.
		model.upperInterface.m_para[IF::P_Orientation].set("Orientation", 1.0 + PI);
		update(model.lowerSide);
		update(model.upperSide);
		EXPECT_GT(value(model.lowerSide, "FluxRain"), 0.0);
		EXPECT_EQ(value(model.upperSide, "FluxRain"), 0.0);
		// a side wind brings less rain than a frontal one
		model.upperInterface.m_para[IF::P_Orientation].set("Orientation", 1.0 + PI/3);
		update(model.upperSide);
		// The upper side stores its flux with the opposite sign, hence the minus. The load is
		// linear in the cosine and cos(PI/3) = 0.5, so half the frontal rain is expected. This
		// holds because the surface absorbs the whole load on both sides.
		EXPECT_NEAR(-value(model.upperSide, "FluxRain"), 0.5*value(model.lowerSide, "FluxRain"), 1e-15);
	}
}


TEST_F(BCRainTest, SnowBringsNothing) {
	struct Case { const char * what; double minT; bool given; double T; bool rains; };
	// Rain needs an air temperature above the threshold; equality still counts as snow. Without a
	// threshold even air at 250.15 K brings rain.
	const Case cases[] = {
		{"air at the threshold", 271.15, true, 271.15, false},
		{"air below the threshold", 271.15, true, 265.15, false},
		{"air above the threshold", 271.15, true, 271.16, true},
		{"threshold not given: 0 K", 0, false, 250.15, true}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		// SetUp and the earlier cases leave a threshold behind, so it is removed first. Otherwise
		// the last case would not test the missing parameter.
		rain.m_para[BC::P_MinRainTemperature].clear();
		if (c.given)
			rain.m_para[BC::P_MinRainTemperature].set("MinRainTemperature", c.minT);
		temperature.m_currentValue = c.T;
		mark();
		update(model.lowerSide);
		if (c.rains) {
			// An exact comparison is possible because the imposed load passes through without
			// arithmetic when the surface can take up all of it.
			EXPECT_EQ(value(model.lowerSide, "FluxRain"), 1e-4);
			EXPECT_NEAR(value(model.lowerSide, "FluxEnthalpyRain"), 1e-4*4180*rainTemperature(c.T, 0.8), 1e-9);
		}
		else {
			// The load itself is zero too, not just the absorbed part. Otherwise the snow would
			// count as run-off and cool the surface.
			for (const char * n : {"FluxRain", "FluxRainNormal", "FluxEnthalpyRain", "FluxRainRunoffCooling"})
				EXPECT_EQ(value(model.lowerSide, n), 0.0) << n;
		}
	}
}


TEST_F(BCRainTest, ConductivityFormLimitsTheUptake) {
	// cap: the water that fills the pore space of the 2 cm element within one second
	const double cap = 0.3*1000*0.02;
	struct Case { const char * what; double pl; double g; };
	// In order, the smallest of three quantities is the suction limit, the rain and the filling
	// cap of 0.3*1000*0.02 = 6 kg/m2s. In the last case a positive pressure would turn the suction
	// limit negative, and it is cut off at 0, so all the rain runs off.
	const Case cases[] = {
		{"suction limits", -1000, 0.0},		// g below: 10 times the suction limit
		{"rain limits", -1000, 1e-9},
		{"filling cap limits", -1e15, 1e3},
		{"saturated surface element: no suction", 500, 1e-4}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		model.state(0, "LiquidPressure") = c.pl;
		const double a1 = std::max(0.0, conductivityUptake());
		// A g of 0 in the table is a mark for ten times the suction limit, which is known only
		// after the pressure has been set.
		const double g = (c.g == 0) ? 10*a1 : c.g;
		normal.m_currentValue = g;
		// Makes sure that suction really exceeds the cap in this case; otherwise the test could
		// pass without ever reaching the cap.
		if (c.pl == -1e15) {
			ASSERT_GT(a1, cap);
		}
		mark();
		update(model.lowerSide);
		const double absorbed = std::min(std::min(a1, cap), g);
		EXPECT_NEAR(value(model.lowerSide, "FluxRain"), absorbed, 1e-12*absorbed);
		// The load is stored unreduced whatever the surface absorbs, as the run-off is the
		// difference of the two fluxes.
		EXPECT_EQ(value(model.lowerSide, "FluxRainNormal"), g);
	}
}


TEST_F(BCRainTest, SurfaceLiquidFractionAndKirchhoffForm) {
	normal.m_currentValue = 1e3;	// far more than any uptake limit
	const MM::MoistureTransport & mt = brick->m_moistureTransport[0];
	// The potential difference between the effective saturation 0.3 and the element's content of
	// 0.05 takes the place of Kl times pressure, over the same half element width.
	const double kirchhoff = 2*(mt.kirchhoffPotential(0.3) - mt.kirchhoffPotential(0.05))/0.02;
	const double conductivity = conductivityUptake();
	ASSERT_GT(kirchhoff, 0.0);
	// If the two forms agreed, the cases below could not tell which one was used.
	ASSERT_NE(kirchhoff, conductivity);
	struct Case { const char * what; bool useKirchhoff; double fraction; double expected; };
	// A fraction of -1 means that the parameter is not set. Only values above 1 reduce the uptake,
	// by dividing Kl: 2 gives a half, 4 a quarter. Such a reduction also switches from the
	// Kirchhoff to the conductivity form, while a value above 1 by mere rounding must not.
	const Case cases[] = {
		{"not given", false, -1, conductivity},
		{"0.5: no reduction", false, 0.5, conductivity},
		{"1: no reduction", false, 1, conductivity},
		{"2: Kl halved", false, 2, 0.5*conductivity},
		{"Kirchhoff, not given", true, -1, kirchhoff},
		{"Kirchhoff, 0.5", true, 0.5, kirchhoff},
		{"Kirchhoff, 1 + 1e-11 counts as 1", true, 1 + 1e-11, kirchhoff},
		{"Kirchhoff, 2: conductivity form with Kl halved", true, 2, 0.5*conductivity},
		{"4: a quarter", false, 4, 0.25*conductivity}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		model.m_settings.useKirchhoffPotential = c.useKirchhoff;
		rain.m_para[BC::P_SurfaceLiquidFraction].clear();
		if (c.fraction >= 0)
			rain.m_para[BC::P_SurfaceLiquidFraction].set("SurfaceLiquidFraction", c.fraction);
		rainModule.updateFlux(model.lowerSide);
		EXPECT_NEAR(value(model.lowerSide, "FluxRain"), c.expected, 1e-12*c.expected);
	}
	// the Kirchhoff form knows no filling cap: a tiny element caps only the conductivity form
	rain.m_para[BC::P_SurfaceLiquidFraction].clear();
	// Only the volume changes, so the suction limit keeps its value while the filling cap drops to
	// 3e-10 kg/m2s.
	model.elements[0].V = 1e-12;
	const double cap = 0.3*1000*1e-12;
	ASSERT_GT(kirchhoff, cap);
	model.m_settings.useKirchhoffPotential = false;
	rainModule.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxRain"), cap, 1e-12*cap);
	model.m_settings.useKirchhoffPotential = true;
	rainModule.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxRain"), kirchhoff, 1e-12*kirchhoff);
	// and takes up nothing into an element wetter than theta_eff
	model.state(0, "LiquidContent") = 0.31;
	// The potential difference from 0.3 to 0.31 is negative. Without a lower limit of 0 the rain
	// would draw water out of the wall.
	rainModule.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxRain"), 0.0);
}


TEST_F(BCRainTest, WaterTightSurfaceLetsEverythingRunOff) {
	// Replaces the brick elements from SetUp while the rain condition and its load of 1e-4 stay as
	// they are.
	build(tight);
	update(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxRain"), 0.0);
	EXPECT_EQ(value(model.lowerSide, "FluxRainNormal"), 1e-4);
	EXPECT_EQ(value(model.lowerSide, "FluxEnthalpyRain"), 0.0);
	// The run-off of 1e-4 kg/m2s at 279.86 K warms up to the surface at 293.15 K and takes about
	// 5.6 W/m2 with it, hence the negative sign.
	EXPECT_LT(value(model.lowerSide, "FluxRainRunoffCooling"), 0.0);	// rain colder than the surface
	// a negative imposed load passes unchanged into both fluxes
	normal.m_currentValue = -2e-5;
	// The uptake limit of this surface is 0, so the value -2e-5 in FluxRain shows that the limits
	// are applied to positive loads only.
	rainModule.updateFlux(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxRain"), -2e-5);
	EXPECT_EQ(value(model.lowerSide, "FluxRainNormal"), -2e-5);
}


TEST_F(BCRainTest, OverfillingRampAndWarning) {
	model.m_settings.preventOverfilling = true;
	normal.m_currentValue = 1e3;
	// One value serves all cases, because the uptake depends on the pressure and not on the liquid
	// content that the loop changes.
	const double a = conductivityUptake();
	// smooth step over 2e-4 m3/m3 below theta_eff: 3 s^2 - 2 s^3, s = (theta_eff - theta_l) / 2e-4
	struct Case { double thetaL; double factor; };
	// For 0.3 - 0.5e-4, s = 0.25 and the factor is 3*0.0625 - 2*0.015625 = 0.15625. Contents at or
	// above 0.3 give 0, and contents 2e-4 or more below it give 1.
	for (const Case & c : {Case{0.3, 0.0}, Case{0.32, 0.0}, Case{0.3 - 0.5e-4, 0.15625}, Case{0.3 - 1e-4, 0.5},
						   Case{0.3 - 1.5e-4, 0.84375}, Case{0.299, 1.0}, Case{0.05, 1.0}})
	{
		SCOPED_TRACE(c.thetaL);
		model.state(0, "LiquidContent") = c.thetaL;
		rainModule.updateFlux(model.lowerSide);
		// The tolerance is wider than elsewhere because s comes from the small difference of two
		// nearly equal contents, which loses digits.
		EXPECT_NEAR(value(model.lowerSide, "FluxRain"), c.factor*a, 1e-9*a);
		EXPECT_EQ(value(model.lowerSide, "FluxRainNormal"), 1e3);
	}

	// Created after the loop, so the clipped cases above do not enter the count.
	VallornTest::CapturingMessageHandler capture;
	// The warning has level 4. At verbosity 3 the flux is clipped without a message, at 4 the same
	// state produces exactly one.
	capture.setConsoleVerbosityLevel(3);
	model.state(0, "LiquidContent") = 0.3;
	rainModule.updateFlux(model.lowerSide);
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 0u);
	capture.setConsoleVerbosityLevel(4);
	rainModule.updateFlux(model.lowerSide);
	ASSERT_EQ(capture.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(capture.entries[0].text, "Applying clipping to rain flux due to overfilling of boundary element. "
			  "ThetaL = 0.3  m3/m3, ThetaEff = 0.3 m3/m3");
	EXPECT_EQ(capture.entries[0].id, "[ModuleBCFluxRain::updateFlux]");
	EXPECT_EQ(capture.entries[0].level, 4);
	// no clipping, no warning
	model.state(0, "LiquidContent") = 0.05;
	// The messages add up in the handler, so a count that stays at 1 means that this evaluation
	// added none.
	rainModule.updateFlux(model.lowerSide);
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 1u);
}


TEST_F(BCRainTest, EnthalpyAndRunoffCooling) {
	const double Ts = 293.15;
	struct Case { const char * what; double T; double phi; double a; double g; };
	// Here a is the absorbed rain and g the load. Both are written straight into the slots, so the
	// enthalpy module is tested apart from the uptake limits. The warm rain at humidity 1 keeps
	// 300.15 K, lies above the surface temperature and turns the cooling into heating.
	const Case cases[] = {
		{"warm air, part runs off", 283.15, 0.8, 3e-5, 1e-4},
		{"frost, part runs off", 268.15, 0.9, 3e-5, 1e-4},
		{"heavy run-off", 283.15, 0.8, 0, 100},
		{"all absorbed", 283.15, 0.8, 1e-4, 1e-4},
		{"warm rain", 300.15, 1.0, 1e-5, 5e-4},
		{"air at the freezing point: the warm-air formula", 273.15, 0.9, 3e-5, 1e-4}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		temperature.m_currentValue = c.T;
		humidity.m_currentValue = c.phi;
		for (unsigned int s : {model.lowerSide, model.upperSide}) {
			// stored as BCFluxRain stores them: positive in the positive coordinate direction
			const double sign = (s == model.upperSide) ? -1 : 1;
			model.bcflux(s, "FluxRain") = sign*c.a;
			model.bcflux(s, "FluxRainNormal") = sign*c.g;
			enthalpyModule.updateFlux(s);
			const double Tr = rainTemperature(c.T, c.phi);
			// The run-off m stands in the denominator of the exponent, so the case with everything
			// absorbed needs its own branch, and the cooling must then be exactly 0. With m = 7e-5
			// the exponent is about -684 and the film leaves at surface temperature; with m = 100
			// it is about -4.8e-4 and the film hardly warms.
			const double m = c.g - c.a;
			const double To = (m > 0) ? std::exp(-200/(m*4180))*(Tr - Ts) + Ts : Ts;
			EXPECT_NEAR(value(s, "FluxEnthalpyRain"), sign*c.a*4180*Tr, 1e-9);
			EXPECT_NEAR(value(s, "FluxRainRunoffCooling"), sign*(Tr - To)*m*4180, 1e-9*(1 + std::fabs(Tr - Ts)*m*4180));
			if (m == 0) {
				EXPECT_EQ(value(s, "FluxRainRunoffCooling"), 0.0);
			}
		}
	}
	// limits of the film exchange: a thin film takes the surface temperature (all its heat is
	// exchanged), a thick one exchanges at most 200 W/m2K (Tr - Ts)
	temperature.m_currentValue = 283.15;
	humidity.m_currentValue = 0.8;
	const double Tr = rainTemperature(283.15, 0.8);
	ASSERT_LT(Tr, 283.15);
	model.bcflux(model.lowerSide, "FluxRain") = 0;
	model.bcflux(model.lowerSide, "FluxRainNormal") = 1e-4;
	enthalpyModule.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxRainRunoffCooling"), (Tr - Ts)*1e-4*4180, 1e-9);
	// For a thick film 1 - exp(-x) approaches x = 200/(1000*4180) = 4.8e-5. The remaining relative
	// deviation is about x/2 = 2.4e-5, which lies within the tolerance of 1e-4.
	model.bcflux(model.lowerSide, "FluxRainNormal") = 1e3;
	enthalpyModule.updateFlux(model.lowerSide);
	EXPECT_NEAR(value(model.lowerSide, "FluxRainRunoffCooling"), 200*(Tr - Ts), 1e-4*200*(Ts - Tr));
}


TEST_F(BCRainTest, AbsorbedPlusRunoffIsTheIncomingRain) {
	// the rain limited by the surface: what is not absorbed runs off and is cooled by the surface
	model.state(0, "LiquidPressure") = -1000;
	const double a = conductivityUptake();
	// Three times the uptake leaves a run-off of twice the uptake, so both the absorbed and the
	// run-off path carry water.
	normal.m_currentValue = 3*a;
	update(model.lowerSide);
	const double absorbed = value(model.lowerSide, "FluxRain");
	const double incoming = value(model.lowerSide, "FluxRainNormal");
	EXPECT_NEAR(absorbed, a, 1e-12*a);
	const double m = incoming - absorbed;
	EXPECT_NEAR(m, 2*a, 1e-12*a);
	const double Tr = rainTemperature(283.15, 0.8);
	// The rain at 279.86 K is expected to leave at the temperature reached by exchange with the
	// 293.15 K surface at 200 W/m2K.
	const double To = std::exp(-200/(m*4180))*(Tr - 293.15) + 293.15;
	EXPECT_NEAR(value(model.lowerSide, "FluxRainRunoffCooling"), (Tr - To)*m*4180, 1e-9);
	EXPECT_NEAR(value(model.lowerSide, "FluxEnthalpyRain"), a*4180*Tr, 1e-9);
}


TEST_F(BCRainTest, UpperBoundaryStoresOppositeSigns) {
	// Equal pressure in both elements makes the two sides mirror images, so the values may be
	// compared exactly, apart from the sign.
	model.state(0, "LiquidPressure") = model.state(1, "LiquidPressure") = -1000;
	normal.m_currentValue = 3*conductivityUptake();
	update(model.lowerSide);
	update(model.upperSide);
	for (const char * n : {"FluxRain", "FluxRainNormal", "FluxEnthalpyRain", "FluxRainRunoffCooling"}) {
		SCOPED_TRACE(n);
		// Zero equals its own negative, so the comparison below would also pass if nothing were
		// computed. The load of three times the uptake gives both absorption and run-off, and so
		// four nonzero fluxes.
		EXPECT_NE(value(model.lowerSide, n), 0.0);
		EXPECT_EQ(value(model.upperSide, n), -value(model.lowerSide, n));
	}
}


TEST_F(BCRainTest, InactiveConditionGivesZeros) {
	VALLORN::Schedule later;
	later.m_name = "Later";
	VALLORN::Interval iv;
	// The condition is active from 1000 s to 1100 s, which excludes the model time at the start of
	// the test and includes the 1050 s set below.
	iv.setStartAndDuration(1000, 100, KOR::Unit("s"));
	later.m_intervals.push_back(iv);
	// The condition keeps a pointer to the local schedule, so it may be evaluated only while this
	// test runs.
	rain.schedule = &later;
	mark();
	update(model.lowerSide);
	for (const char * n : {"FluxRain", "FluxRainNormal", "FluxEnthalpyRain", "FluxRainRunoffCooling"})
		EXPECT_EQ(value(model.lowerSide, n), 0.0) << n;
	setModuleModelTime(1050);
	update(model.lowerSide);
	EXPECT_EQ(value(model.lowerSide, "FluxRain"), 1e-4);
	// The model time is not part of the fixture and outlasts it. Without the reset, later tests
	// would start at 1050 s.
	setModuleModelTime(0);
}


TEST_F(BCRainTest, NegativeHumidityStopsTheEvaluation) {
	humidity.m_currentValue = -0.5;
	// The rain module does not use the humidity and runs through. The enthalpy module raises it to
	// the power 1/8.02, which has no real value for a negative base.
	rainModule.updateFlux(model.lowerSide);
	VallornTest::expectKORException([&]() { enthalpyModule.updateFlux(model.lowerSide); },
		"Negative base in power function, base = -0.5", "[KOR::f_pow]");
}


TEST_F(BCRainTest, RainPrepareErrors) {
	const char * const ID = "[ModuleBCFluxRain::prepareCalculations]";
	// Checks the message together with the place that raises it, so an error of the same wording
	// from elsewhere does not count.
	auto expectError = [&](const std::string & msg) {
		VallornTest::expectKORException([&]() { rainModule.prepareCalculations(model.lowerSide); }, msg, ID);
	};
	auto reference = [](const char * type) {
		return std::string("Invalid reference in boundary condition 'Rain' with type 'Wind-driven rain'.\n"
						   "A climate condition of type '") + type + "' needs to be specified.";
	};
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
	rain.m_climateConds[CC::C_Temperature] = nullptr;
	expectError(reference("Temperature"));
	rain.m_climateConds[CC::C_Temperature] = &temperature;
	rain.m_climateConds[CC::C_RainFluxNormal] = nullptr;
	expectError(reference("Rain flux density normal to the wall surface"));

	// the rain models need the interface's inclination, then its orientation, then their climate data
	rain.m_kind = BC::K_StandardRainModel;
	// The reference to the normal rain flux is still null here. The rain models compute the load
	// themselves and must not ask for it.
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
	for (int kind : {BC::K_StandardRainModel, BC::K_ASHRAE160RainModel}) {
		SCOPED_TRACE(kind);
		rain.m_kind = static_cast<BC::kind_t>(kind);
		// Inclination and orientation are both missing, so the message also shows which is checked
		// first. The missing items are then restored one by one, and the error must move on to the
		// next.
		model.lowerInterface.m_para[IF::P_Inclination].clear();
		model.lowerInterface.m_para[IF::P_Orientation].clear();
		expectError("Missing parameter 'Inclination of the building element' [Inclination of the building element] "
					"in interface definition 'Facade'.");
		model.lowerInterface.m_para[IF::P_Inclination].set("Inclination", PI/2);
		expectError("Missing parameter 'Orientation of the building element' [Orientation of the building element] "
					"in interface definition 'Facade'.");
		// An orientation of 0 is a valid value and must not be taken for a missing parameter.
		model.lowerInterface.m_para[IF::P_Orientation].set("Orientation", 0);
		rain.m_climateConds[CC::C_RainFluxHorizontal] = nullptr;
		rain.m_climateConds[CC::C_WindDirection] = nullptr;
		rain.m_climateConds[CC::C_WindVelocity] = nullptr;
		expectError(reference("Rain flux density on a horizontal plane"));
		rain.m_climateConds[CC::C_RainFluxHorizontal] = &horizontal;
		expectError(reference("Wind direction (north 0°, east 90°)"));
		rain.m_climateConds[CC::C_WindDirection] = &direction;
		expectError(reference("Wind velocity"));
		rain.m_climateConds[CC::C_WindVelocity] = &velocity;
		EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
	}

	rain.m_kind = BC::K_Exchange;
	expectError(" Invalid kind type of the boundary condition 'Rain'!");
	// every condition of the list is checked
	BC second(rain);
	second.m_name = "Second";
	rain.m_kind = BC::K_StandardRainModel;
	model.lowerInterface.m_boundaryConditions[BC::C_WindDrivenRain] = {&rain, &second};
	expectError(" Invalid kind type of the boundary condition 'Second'!");
}


TEST_F(BCRainTest, RainModelsRequireTheirFactors) {
	const char * const ID = "[ModuleBCFluxRain::prepareCalculations]";
	auto missing = [&](int parameter) {
		// The description comes from the keyword list and appears twice in the message, so a
		// reworded description does not break the test.
		const std::string d = VALLORN::KeywordList::Description("BoundaryCond::para_t", parameter);
		VallornTest::expectKORException([&]() { rainModule.prepareCalculations(model.lowerSide); },
			"Missing parameter '" + d + "' [" + d + "] in boundary condition 'Rain'.", ID);
	};
	// without its factors a rain model would give no rain at all, silently
	rain.m_kind = BC::K_ASHRAE160RainModel;
	rain.m_para[BC::P_RainExposureFactor].clear();
	missing(BC::P_RainExposureFactor);
	rain.m_para[BC::P_RainExposureFactor].set("RainExposureFactor", 1.2);
	rain.m_para[BC::P_RainDepositionFactor].clear();
	missing(BC::P_RainDepositionFactor);
	rain.m_para[BC::P_RainDepositionFactor].set("RainDepositionFactor", 0.35);
	// Stays cleared from here on; the checks of the standard model below depend on it.
	rain.m_para[BC::P_ExposureCoefficient].clear();
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));	// not used by this model

	// the standard model uses its exposure coefficient on surfaces steeper than 45 degrees only
	rain.m_kind = BC::K_StandardRainModel;
	missing(BC::P_ExposureCoefficient);
	// At exactly 45 degrees the standard model uses the horizontal rain, for which it needs no
	// coefficient.
	model.lowerInterface.m_para[IF::P_Inclination].set("Inclination", PI/4);
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
	rain.m_para[BC::P_RainExposureFactor].clear();
	rain.m_para[BC::P_RainDepositionFactor].clear();
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
}


TEST_F(BCRainTest, RainPrepareRequiresKlWhereTheConductivityFormIsUsed) {
	const char * const ID = "[ModuleBCFluxRain::prepareCalculations]";
	build(noKl);
	VallornTest::expectKORException([&]() { rainModule.prepareCalculations(model.lowerSide); },
		"Kl(Thetal) function not available!", ID);
	// The Kirchhoff form works with the potential instead of Kl, so the same material passes once
	// the setting is changed.
	model.m_settings.useKirchhoffPotential = true;
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
	// a reduced surface uses the conductivity form even with the Kirchhoff potential
	rain.m_para[BC::P_SurfaceLiquidFraction].set("SurfaceLiquidFraction", 2);
	VallornTest::expectKORException([&]() { rainModule.prepareCalculations(model.lowerSide); },
		"Kl(Thetal) function not available!", ID);
	// A fraction of 1 reduces nothing, so the Kirchhoff form stays in use and Kl is not needed.
	rain.m_para[BC::P_SurfaceLiquidFraction].set("SurfaceLiquidFraction", 1);
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));

	// a water-tight surface takes up nothing; a side without rain condition needs nothing
	model.m_settings.useKirchhoffPotential = false;
	// Switching the Kirchhoff potential off first brings back the setting that failed for the
	// other material, so it is the tightness that makes the check pass.
	build(tight);
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
	build(noKl);
	model.lowerInterface.m_boundaryConditions[BC::C_WindDrivenRain].clear();
	EXPECT_NO_THROW(rainModule.prepareCalculations(model.lowerSide));
}


TEST_F(BCRainTest, EnthalpyPrepareErrors) {
	const char * const ID = "[ModuleBCFluxRainEnthalpy::prepareCalculations]";
	EXPECT_NO_THROW(enthalpyModule.prepareCalculations(model.lowerSide));
	// Both references are removed at once to show that the temperature is reported before the
	// humidity.
	rain.m_climateConds[CC::C_Temperature] = nullptr;
	rain.m_climateConds[CC::C_RelativeHumidity] = nullptr;
	VallornTest::expectKORException([&]() { enthalpyModule.prepareCalculations(model.lowerSide); },
		"Invalid reference in boundary condition 'Rain' with type 'Wind-driven rain'.\n"
		"A climate condition of type 'Temperature' needs to be specified.", ID);
	rain.m_climateConds[CC::C_Temperature] = &temperature;
	VallornTest::expectKORException([&]() { enthalpyModule.prepareCalculations(model.lowerSide); },
		"Invalid reference in boundary condition 'Rain' with type 'Wind-driven rain'.\n"
		"A climate condition of type 'Relative humidity' needs to be specified.", ID);
}


TEST(BCRainModules, RegistryQuantitiesAndOrder) {
	std::unique_ptr<AbstractModuleFlux> rain(ModuleRegistry::createModuleFlux("BCFluxRain"));
	std::unique_ptr<AbstractModuleFlux> enthalpy(ModuleRegistry::createModuleFlux("BCFluxRainEnthalpy"));
	EXPECT_STREQ(rain->identifier(), "BCFluxRain");
	EXPECT_STREQ(enthalpy->identifier(), "BCFluxRainEnthalpy");
	EXPECT_STREQ(rain->description(), "Boundary Condition: Rain Flux (KOR)");
	EXPECT_STREQ(enthalpy->description(), "Boundary Condition: Rain Flux (KOR)");
	EXPECT_TRUE(rain->isBoundaryFlux());
	EXPECT_TRUE(enthalpy->isBoundaryFlux());
	// the enthalpy reads what the rain module stored for the same side
	EXPECT_EQ(rain->evaluationPriority(), 1.0);
	EXPECT_EQ(enthalpy->evaluationPriority(), 2.0);

	QuantityDescriptionSet set;
	rain->quantityDescriptions(set);
	enthalpy->quantityDescriptions(set);
	ASSERT_EQ(set.size(), 4u);
	struct Case { const char * name; unsigned int id; };
	// FluxRainNormal carries no balance equation because FluxRain already brings the absorbed
	// water into the moisture balance; the load serves to find the run-off.
	for (const Case & c : {Case{"FluxRain", BEID_MOISTURE}, Case{"FluxRainNormal", 0},
						   Case{"FluxEnthalpyRain", BEID_HEAT}, Case{"FluxRainRunoffCooling", BEID_HEAT}})
	{
		SCOPED_TRACE(c.name);
		auto it = set.find(QuantityDescription(KOR::Quantity::QT_BCFLUX, c.name, 0));
		ASSERT_NE(it, set.end());
		EXPECT_EQ(it->balanceEquationId, c.id);
	}

	// without the rain fluxes the enthalpy module cannot resolve its slots
	BCFluxTestModel model;
	model.declare(KOR::Quantity::QT_STATE, {"Temperature", "LiquidContent", "LiquidPressure"});
	// Only the outputs of the enthalpy module are declared. It fails on its input FluxRain, and
	// the rain module fails on the same name, which is its own output.
	model.declare(KOR::Quantity::QT_BCFLUX, {"FluxEnthalpyRain", "FluxRainRunoffCooling"});
	VallornTest::expectKORException([&]() { enthalpy->resolveQuantityIndices(); },
		"Quantity with ID name 'FluxRain' is not defined or not being calculated with the currently "
		"selected set of calculation modules.", "[ModelImpl::resolveQuantityIndex]");
	VallornTest::expectKORException([&]() { rain->resolveQuantityIndices(); },
		"Quantity with ID name 'FluxRain' is not defined or not being calculated with the currently "
		"selected set of calculation modules.", "[ModelImpl::resolveQuantityIndex]");
}


TEST_F(BCRainTest, ParallelSidesMatchSerialEvaluation) {
	// many boundary sides along y, alternately lower and upper boundaries, with different states
	const unsigned int n = 256;
	std::vector<double> widths(n, 0.01);
	std::vector<const MM::Material *> mats(n, brick);
	model.buildRow(widths, mats, 1);
	// The sides made by buildRow() give way to one boundary side for each element.
	model.sides.clear();
	for (unsigned int e = 0; e < n; ++e) {
		VALLORN_MODEL::SideData s;
		s.n = static_cast<int>(e);
		s.orientation = 0;
		// An element on the left makes the side an upper boundary, one on the right a lower
		// boundary. The interface assigned below has to follow the same rule, or sign and
		// condition would not match.
		if (e % 2)
			s.elementLeft = &model.elements[e];
		else
			s.elementRight = &model.elements[e];
		s.extrapolationElement = static_cast<int>(e);
		s.distance = 1;
		s.area = 0.01;
		s.assignedInterface = (e % 2) ? &model.upperInterface : &model.lowerInterface;
		model.sides.push_back(s);
	}
	// Comes after the sides are complete, so that the flux table has a row for each of them, and
	// before the states are written.
	model.allocate();
	for (unsigned int e = 0; e < n; ++e) {
		model.state(e, "LiquidContent") = 0.05;
		// Pressures from -1e3 to -2.56e5 Pa and temperatures from 280 to 305.5 K give each element
		// its own state, so values mixed up between threads can show in the results.
		model.state(e, "LiquidPressure") = -1e3*(1 + e);
		model.state(e, "Temperature") = 280 + 0.1*e;
	}
	normal.m_currentValue = 1e-6;
	for (unsigned int s = 0; s < n; ++s)
		update(s);
	const ValueTable serial = model.sideFluxes;
	// Clears the serial results. A side left out by the parallel loop would otherwise still hold
	// the right values.
	for (std::size_t s = 0; s < model.sideFluxes.size(); ++s)
		model.sideFluxes[s].assign(model.sideFluxes[s].size(), 0.0);
#pragma omp parallel for schedule(static)
	// The loop variable is signed because older OpenMP versions accept no unsigned one.
	for (int s = 0; s < static_cast<int>(n); ++s)
		update(static_cast<unsigned int>(s));
	// Exact equality is required: each side is computed by itself from unchanged states and
	// nothing is summed across threads, so the order of evaluation must not change a single bit.
	EXPECT_EQ(model.sideFluxes, serial);
}
