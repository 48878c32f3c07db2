// Heat sources of field conditions against hand calculations: long-wave exchange across a cavity,
// heat exchanger, controlled heating, volume absorption, ground water flow and water convection.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_FluidPhysics.h>

#include "SourceTestModel.h"
#include "VALLORN_MODEL_ModuleRegistry.h"
#include "VALLORN_MODEL_ModuleSourceControlledHeating.h"
#include "VALLORN_MODEL_ModuleSourceEnergy.h"
#include "VALLORN_MODEL_ModuleSourceGroundWaterFlow.h"
#include "VALLORN_MODEL_ModuleSourceHeatExchanger.h"
#include "VALLORN_MODEL_ModuleSourceLongWaveRadExchange.h"
#include "VALLORN_MODEL_ModuleSourceVolumeAbsorption.h"
#include "VALLORN_MODEL_ModuleSourceWaterConvection.h"

using namespace VALLORN_MODEL;
using VallornTest::SourceTestModel;
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;

namespace {

const double SIGMA = 5.67e-8;

/*! A row of elements with temperatures, heat-source quantities declared. */
class HeatSourceTest : public ::testing::Test {
protected:
	void build(const std::vector<double> & widths, const std::vector<double> & T, int dir = 0) {
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "LiquidContent"});
		model.declare(KOR::Quantity::QT_SOURCE, {"ThermalLoad", "ThermalLoadHeatExchanger", "LongWaveRadiationLoad",
			"ThermalLoadVolumeAbsorption", "VolumeAbsorptionOutRadiation", "ThermalLoadGroundWaterFlow",
			"ThermalLoadWaterConvection", "WaterConvectionRealVelocity", "WaterConvectionUsedVelocity",
			"WaterConvectionDensityDifference"});
		const MM::Material * mat = &model.addMaterial();
		model.buildRow(widths, std::vector<const MM::Material *>(widths.size(), mat), dir);
		for (unsigned int e = 0; e < T.size(); ++e)
			model.state(e, "Temperature") = T[e];
	}
	double src(unsigned int e, const char * name) { return model.source(e, name); }

	SourceTestModel model;
};

} // namespace


TEST(SourceRegistryTest, CreatesEverySourceModuleByIdentifier) {
	for (const char * id : {"SourceLongWaveRadExchange", "SourceControlledHeating", "SourceHeatExchanger",
							"SourceVolumeAbsorption", "SourceAirChange", "SourceWTAConvectionModel",
							"SourceGroundWaterFlow", "SourceRainPenetration", "SourceWaterConvection"}) {
		SCOPED_TRACE(id);
		std::unique_ptr<AbstractModuleSource> m(ModuleRegistry::createModuleSource(id));
		EXPECT_STREQ(m->identifier(), id);
	}
}


TEST_F(HeatSourceTest, LongWaveExchangeAddsTheDirections) {
	build({0.02, 0.05, 0.03}, {283.15, 290, 293.15});
	FC & fc = model.addFieldCond(FC::C_LongWaveRadiation, "Cavity", {0, 2});
	fc.m_para[FC::P_RightEmissionCoefficient].set("RightEmissionCoefficient", 0.9);
	fc.m_para[FC::P_LeftEmissionCoefficient].set("LeftEmissionCoefficient", 0.8);
	fc.m_para[FC::P_TopEmissionCoefficient].set("TopEmissionCoefficient", 0.5);
	fc.m_para[FC::P_BottomEmissionCoefficient].set("BottomEmissionCoefficient", 0.95);
	model.elements[0].radiationExchangePartner[0] = &model.elements[2];
	model.elements[2].radiationExchangePartner[0] = &model.elements[0];
	// element 0 also faces element 1 across a cavity in y (its height is 1 m)
	model.elements[0].radiationExchangePartner[1] = &model.elements[1];
	ModuleSourceLongWaveRadExchange module;
	module.resolveQuantityIndices();
	for (unsigned int e = 0; e < 3; ++e)
		module.updateSources(e);
	const double Cx = 1 / (1/0.9 + 1/0.8 - 1), Cy = 1 / (1/0.95 + 1/0.5 - 1);
	const double T0 = 283.15, T1 = 290, T2 = 293.15;
	const double qx0 = Cx * SIGMA * (std::pow(T2, 4) - std::pow(T0, 4)) / 0.02;
	const double qy0 = Cy * SIGMA * (std::pow(T1, 4) - std::pow(T0, 4)) / 1.0;
	EXPECT_NEAR(src(0, "LongWaveRadiationLoad"), qx0 + qy0, 1e-9);
	// the exchange in x is mutual: what the one face gains the other loses
	EXPECT_NEAR(src(2, "LongWaveRadiationLoad") * 0.03, -qx0 * 0.02, 1e-9);
	EXPECT_EQ(src(1, "LongWaveRadiationLoad"), 0);
	// an emission coefficient of 0 gives no exchange in that direction
	fc.m_para[FC::P_TopEmissionCoefficient].set("TopEmissionCoefficient", 0);
	module.updateSources(0);
	EXPECT_NEAR(src(0, "LongWaveRadiationLoad"), qx0, 1e-9);
	EXPECT_EQ(ModuleSourceLongWaveRadExchange::exchangeCoefficient(1, 1), 1);
}


TEST_F(HeatSourceTest, HeatExchangerSpreadsItsHeatAndLeavesTheEnergySourceAlone) {
	build({0.1, 0.2, 0.3}, {290, 300, 310});
	FC & hx = model.addFieldCond(FC::C_HeatExchanger, "Coil", {0, 1, 2});
	hx.m_para[FC::P_HeatTransferCoefficient].set("HeatTransferCoefficient", 50);
	model.link(hx, CC::C_Temperature, 320);
	FC & heater = model.addFieldCond(FC::C_EnergySource, "Heater", {1});
	model.link(heater, CC::C_EnergySource, 75);
	ModuleSourceHeatExchanger exchanger;
	ModuleSourceEnergy energy;
	exchanger.resolveQuantityIndices();
	energy.resolveQuantityIndices();
	// both modules in both orders: neither overwrites the other's values
	for (int order = 0; order < 2; ++order) {
		SCOPED_TRACE(order);
		for (unsigned int e = 0; e < 3; ++e) {
			if (order == 0) { exchanger.updateSources(e); energy.updateSources(e); }
			else { energy.updateSources(e); exchanger.updateSources(e); }
		}
		const double Tm = (0.1*290 + 0.2*300 + 0.3*310) / 0.6;
		double total = 0;
		for (unsigned int e = 0; e < 3; ++e) {
			EXPECT_NEAR(src(e, "ThermalLoadHeatExchanger"), (320 - Tm) * 50 / 0.6, 1e-9);
			total += src(e, "ThermalLoadHeatExchanger") * model.elements[e].V;
		}
		EXPECT_NEAR(total, 50 * (320 - Tm), 1e-9);
		EXPECT_EQ(src(0, "ThermalLoad"), 0);
		EXPECT_EQ(src(1, "ThermalLoad"), 75);
	}
	// the set-up checks also a scheduled heat exchanger without fluid temperature
	FC & later = model.addFieldCond(FC::C_HeatExchanger, "Later", {2});
	const VALLORN::Schedule s = SourceTestModel::scheduleFor(1e6, 1);
	later.schedule = &s;
	EXPECT_NO_THROW(exchanger.prepareCalculations(0));
	EXPECT_THROW(exchanger.prepareCalculations(2), KOR::Exception);
}


TEST_F(HeatSourceTest, ControlledHeatingSwitchesAfterStepsWithHysteresis) {
	build({0.1, 0.1}, {280, 280});
	model.addOutput("T_SensorSurfaceInside", "Temperature");
	FC & floor = model.addFieldCond(FC::C_EnergySource, "Floor", {0});
	// the floor heating only comes into force later: the sensor is found all the same
	const VALLORN::Schedule winter = SourceTestModel::scheduleFor(1e6, 1e6);
	floor.schedule = &winter;
	ModuleSourceControlledHeating module;
	module.resolveQuantityIndices();
	module.prepareCalculations(1);	// no energy source there: no sensor yet
	module.postStepUpdate(0);
	EXPECT_EQ(module.heatingPower(), 0);
	module.prepareCalculations(0);
	floor.schedule = nullptr;
	// (time s, sensor K, power afterwards W/m3)
	struct Step { double t; double Ts; double power; };
	const Step steps[] = {
		{0, 274, 240000},		// on
		{10, 277, 240000},		// within 30 s of the switch: stays
		{31, 277, 0},			// off
		{41, 274, 0},			// 10 s after the switch-off: stays off
		{61, 274, 240000},		// 30 s after: on again
		{100, 275.15, 240000},	// the switching temperatures themselves change nothing
		{140, 276.15, 240000},
		{180, 276.2, 0},
	};
	for (const Step & s : steps) {
		SCOPED_TRACE(s.t);
		model.outputValues[0] = s.Ts;
		module.postStepUpdate(s.t);
		EXPECT_EQ(module.heatingPower(), s.power);
	}
	EXPECT_FALSE(module.needsPostStepUpdate(200));
	EXPECT_TRUE(module.needsPostStepUpdate(210.5));
	// an output without a value now changes nothing
	model.outputValues.clear();
	module.postStepUpdate(1000);
	EXPECT_EQ(module.heatingPower(), 0);
	model.outputValues[0] = 270;
	module.postStepUpdate(1000);
	module.updateSources(0);
	module.updateSources(1);
	EXPECT_EQ(src(0, "ThermalLoad"), 240000);
	EXPECT_EQ(src(1, "ThermalLoad"), 0);

	// the controller state of a restart file: a second controller given it switches as the first
	ASSERT_EQ(module.stateWordCount(), 2u);
	std::vector<double> state(module.stateWordCount());
	model.outputValues[0] = 277;
	module.postStepUpdate(1031);	// off at 1031 s, 31 s after it went on
	module.writeState(state.data());
	EXPECT_EQ(state, std::vector<double>({ 1031, 0 }));
	ModuleSourceControlledHeating continued;
	continued.resolveQuantityIndices();
	continued.prepareCalculations(0);
	continued.readState(state.data());
	for (const Step & s : { Step{ 1050, 274, 0 }, Step{ 1062, 274, 240000 }, Step{ 1070, 275.5, 240000 } }) {
		SCOPED_TRACE(s.t);
		model.outputValues[0] = s.Ts;
		module.postStepUpdate(s.t);
		continued.postStepUpdate(s.t);
		EXPECT_EQ(module.heatingPower(), s.power);
		EXPECT_EQ(continued.heatingPower(), s.power);
	}

	model.outputs[0].m_quantity = "RelativeHumidity";
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Output file definition with name 'T_Sensor' must be a Temperature.", "[ModuleSourceControlledHeating::prepareCalculations]");
	model.outputs[0].m_name = "T_Sensor";
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing output file definition with name 'T_Sensor'", "[ModuleSourceControlledHeating::prepareCalculations]");
}


TEST_F(HeatSourceTest, VolumeAbsorptionBeerLambert) {
	build({0.01, 0.01}, {293.15, 293.15});
	FC & fc = model.addFieldCond(FC::C_VolumeAbsorption, "Glass", {0, 1});
	VALLORN::ClimateCond & I = model.link(fc, CC::C_SWRadiationImposed, 500);
	fc.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 1);
	fc.m_para[FC::P_Reflection].set("Reflection", 0.1);
	fc.m_para[FC::P_Extinction].set("Extinction", 30);
	FC::ElementIndex i0, i1;
	i1.i = 1;
	fc.elementDepths[i0] = {0.01, -0.001, 0.01};	// an entry depth below 0 counts as the surface
	fc.elementDepths[i1] = {0.01, 0.01, 0.02};
	ModuleSourceVolumeAbsorption module;
	module.resolveQuantityIndices();
	EXPECT_NO_THROW(module.prepareCalculations(0));
	const double q0 = 0.9 * 500;
	struct Case { const char * name; double w; double k2; };
	for (const Case & c : {Case{"one band", 0, 0}, Case{"two bands", 0.3, 200}}) {
		SCOPED_TRACE(c.name);
		fc.m_para[FC::P_Extinction2Weight].set("Extinction2Weight", c.w);
		fc.m_para[FC::P_Extinction2].set("Extinction2", c.k2);
		auto left = [&](double s) { return q0 * ((1 - c.w) * std::exp(-30 * s) + c.w * std::exp(-c.k2 * s)); };
		module.updateSources(0);
		module.updateSources(1);
		EXPECT_NEAR(src(0, "ThermalLoadVolumeAbsorption"), (left(0) - left(0.01)) / 0.01, 1e-9);
		EXPECT_NEAR(src(1, "ThermalLoadVolumeAbsorption"), (left(0.01) - left(0.02)) / 0.01, 1e-9);
		EXPECT_EQ(src(0, "VolumeAbsorptionOutRadiation"), 0);
	}
	I.m_currentValue = 1e-10;
	module.updateSources(0);
	EXPECT_EQ(src(0, "ThermalLoadVolumeAbsorption"), 0);

	const char * const FUNC_ID = "[ModuleSourceVolumeAbsorption::prepareCalculations]";
	model.m_settings.geometryType = 1;	// rotation symmetric: flow in x refused, in y accepted
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Cannot use media flow model in x and z-direction when using rotation symmetric geometry.", FUNC_ID);
	fc.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 3);
	EXPECT_NO_THROW(module.prepareCalculations(0));
	fc.m_intPara[FC::IP_FlowDirection] = KOR::IntegerParameter();
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing parameter 'FlowDirection' in field condition 'Glass'.", FUNC_ID);
}


TEST_F(HeatSourceTest, GroundWaterFlowUpwind) {
	build({0.1, 0.2, 0.1}, {283.15, 285.15, 288.15});
	FC & fc = model.addFieldCond(FC::C_GroundWaterFlow, "Aquifer", {0, 1, 2});
	fc.minThetaEff = 0.3;
	VALLORN::ClimateCond & v = model.link(fc, CC::C_Velocity, 1e-5);
	model.link(fc, CC::C_Temperature, 281.15);
	fc.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 1);	// left to right
	ModuleSourceGroundWaterFlow module;
	module.resolveQuantityIndices();
	module.prepareCalculations(0);
	const double k = 1000 * 0.3 * 4180 * 1e-5;
	struct Case { int dir; double q[3]; };
	const Case cases[] = {
		// left to right: the element at the grid edge takes the inflowing water at 281.15 K
		{1, {k * (281.15 - 283.15) / 0.1, k * (283.15 - 285.15) / 0.2, k * (285.15 - 288.15) / 0.1}},
		// right to left
		{0, {k * (285.15 - 283.15) / 0.1, k * (288.15 - 285.15) / 0.2, k * (281.15 - 288.15) / 0.1}},
		// top to bottom in a row along x: every element at the upper grid edge, widths dy = 1 m
		{2, {k * (281.15 - 283.15), k * (281.15 - 285.15), k * (281.15 - 288.15)}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.dir);
		fc.m_intPara[FC::IP_FlowDirection].set("FlowDirection", c.dir);
		for (unsigned int e = 0; e < 3; ++e) {
			module.updateSources(e);
			EXPECT_NEAR(src(e, "ThermalLoadGroundWaterFlow"), c.q[e], 1e-9);
		}
	}
	v.m_currentValue = 0;
	module.updateSources(1);
	EXPECT_EQ(src(1, "ThermalLoadGroundWaterFlow"), 0);

	const char * const FUNC_ID = "[ModuleSourceGroundWaterFlow::prepareCalculations]";
	model.m_settings.geometryType = 1;
	fc.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 1);
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Cannot use media flow model in x and z-direction when using rotation symmetric geometry.", FUNC_ID);
	fc.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 2);
	EXPECT_NO_THROW(module.prepareCalculations(0));
	fc.m_intPara[FC::IP_FlowDirection].set("FlowDirection", 6);
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"GroundWaterFlow field condition direction wrong.", FUNC_ID);
	fc.m_intPara[FC::IP_FlowDirection] = KOR::IntegerParameter();
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing parameter 'FlowDirection' from FC GroundWaterFlow.", FUNC_ID);
}


namespace {

/*! A water column of four elements (0.05 m high each, bottom to top), PhysicalHeight 0 (local form). */
class WaterConvectionTest : public HeatSourceTest {
protected:
	void SetUp() override {
		build({0.05, 0.05, 0.05, 0.05}, {303.15, 293.15, 288.15, 288.15}, 1);
		fc = &model.addFieldCond(FC::C_WaterConvection, "Tank", {0, 1, 2, 3});
		fc->m_para[FC::P_PhysicalHeight].set("PhysicalHeight", 0);
		module.resolveQuantityIndices();
	}
	/*! Hand calculation of the local form for element e (lower and upper partner). */
	ModuleSourceWaterConvection::State hand(unsigned int lower, unsigned int upper, double a, double dyElement) {
		const KOR::HeatCarrierFluid w(0.0, 0);
		const double Tl = model.state(lower, "Temperature") - 273.15, Tu = model.state(upper, "Temperature") - 273.15;
		ModuleSourceWaterConvection::State s;
		s.densityDifference = w.density(Tu) - w.density(Tl);
		const double dy = model.elements[upper].y - model.elements[lower].y;
		if (s.densityDifference <= 0 || dy <= 0)
			return s;
		const double rhom = 0.5 * (w.density(Tu) + w.density(Tl)), cm = 0.5 * (w.heatCapacity(Tu) + w.heatCapacity(Tl));
		s.velocity = a * std::sqrt(9.807 * dy * s.densityDifference / rhom);
		s.usedVelocity = std::min(0.001, s.velocity);
		s.conductivity = cm * rhom * s.usedVelocity * dyElement;
		return s;
	}
	ModuleSourceWaterConvection module;
	FC * fc = nullptr;
};

} // namespace


TEST_F(WaterConvectionTest, WarmWaterBelowMixesUpwardsAndConservesHeat) {
	for (unsigned int e = 0; e < 4; ++e)
		module.updateSources(e);
	// element 1 pairs its lower and upper neighbours; the bottom element pairs itself with its upper one
	const ModuleSourceWaterConvection::State s1 = hand(0, 2, 0.02, 0.05), s0 = hand(0, 1, 0.02, 0.05);
	EXPECT_GT(s1.densityDifference, 0);
	EXPECT_NEAR(src(1, "WaterConvectionDensityDifference"), s1.densityDifference, 1e-12);
	EXPECT_NEAR(src(1, "WaterConvectionRealVelocity"), s1.velocity, 1e-15);
	EXPECT_NEAR(src(1, "WaterConvectionUsedVelocity"), s1.usedVelocity, 1e-15);
	// heat from element 0 into element 1: (T0 - T1) (lambda0 + lambda1)/2 A / d over the volume of 1
	const ModuleSourceWaterConvection::State s2 = hand(1, 3, 0.02, 0.05);
	const double q01 = (303.15 - 293.15) * 0.5 * (s0.conductivity + s1.conductivity) * 1.0 / 0.05;
	const double q21 = (288.15 - 293.15) * 0.5 * (s2.conductivity + s1.conductivity) * 1.0 / 0.05;
	EXPECT_NEAR(src(1, "ThermalLoadWaterConvection"), (q01 + q21) / 0.05, 1e-9);
	EXPECT_LT(src(0, "ThermalLoadWaterConvection"), 0);	// the warm bottom loses heat
	double total = 0;
	for (unsigned int e = 0; e < 4; ++e)
		total += src(e, "ThermalLoadWaterConvection") * model.elements[e].V;
	EXPECT_NEAR(total, 0, 1e-9);
}


TEST_F(WaterConvectionTest, StableLayeringAndTheVelocityCap) {
	// colder water below: no convection, the negative density difference is reported
	for (unsigned int e = 0; e < 4; ++e)
		model.state(e, "Temperature") = 283.15 + 5 * e;
	module.updateSources(1);
	EXPECT_LT(src(1, "WaterConvectionDensityDifference"), 0);
	EXPECT_EQ(src(1, "WaterConvectionRealVelocity"), 0);
	EXPECT_EQ(src(1, "ThermalLoadWaterConvection"), 0);
	// strong damping factor: the real velocity exceeds 1 mm/s, the used one is capped
	model.state(0, "Temperature") = 343.15;
	model.state(1, "Temperature") = 283.15;
	model.state(2, "Temperature") = 278.15;
	fc->m_para[FC::P_Damping].set("Damping", 1);
	module.updateSources(1);
	EXPECT_GT(src(1, "WaterConvectionRealVelocity"), 0.001);
	EXPECT_EQ(src(1, "WaterConvectionUsedVelocity"), 0.001);
	// a negative damping turns the convection off
	fc->m_para[FC::P_Damping].set("Damping", -1);
	module.updateSources(1);
	EXPECT_EQ(src(1, "WaterConvectionRealVelocity"), 0);
}


TEST_F(WaterConvectionTest, ColumnFormInterpolatesBetweenTheBracketingElements) {
	// PhysicalHeight 0.06 m: the points 0.03 m below and above element 1 (centre 0.075 m) lie at
	// 0.045 m (between elements 0 and 1: 0.02 above 0's centre, 0.03 below 1's) and at 0.105 m
	fc->m_para[FC::P_PhysicalHeight].set("PhysicalHeight", 0.06);
	FC::WaterColumn wc;
	wc.lowerPoint.elementBelow = 0;
	wc.lowerPoint.elementAbove = 1;
	wc.lowerPoint.distanceBelow = 0.02;
	wc.lowerPoint.distanceAbove = 0.03;
	wc.upperPoint.elementBelow = 1;
	wc.upperPoint.elementAbove = 2;
	wc.upperPoint.distanceBelow = 0.03;
	wc.upperPoint.distanceAbove = 0.02;
	FC::ElementIndex idx;
	idx.j = 1;
	fc->waterColumns[idx] = wc;
	const ModuleSourceWaterConvection::State st = module.convectionState(model.elements[1], fc);
	const KOR::HeatCarrierFluid w(0.0, 0);
	auto rho = [&](unsigned int e) { return w.density(model.state(e, "Temperature") - 273.15); };
	auto cp = [&](unsigned int e) { return w.heatCapacity(model.state(e, "Temperature") - 273.15); };
	const double rhoLow = (0.03 * rho(0) + 0.02 * rho(1)) / 0.05, rhoUp = (0.02 * rho(1) + 0.03 * rho(2)) / 0.05;
	const double cLow = (0.03 * cp(0) + 0.02 * cp(1)) / 0.05, cUp = (0.02 * cp(1) + 0.03 * cp(2)) / 0.05;
	EXPECT_NEAR(st.densityDifference, rhoUp - rhoLow, 1e-12);
	const double rhom = 0.5 * (rhoUp + rhoLow);
	const double v = 0.02 * std::sqrt(9.807 * 0.06 * (rhoUp - rhoLow) / rhom);
	EXPECT_NEAR(st.velocity, v, 1e-15);
	EXPECT_NEAR(st.conductivity, 0.5 * (cUp + cLow) * rhom * std::min(0.001, v) * 0.06, 1e-12);
	// an element without a record (element numbers -1) has no convection
	const ModuleSourceWaterConvection::State none = module.convectionState(model.elements[3], fc);
	EXPECT_EQ(none.velocity, 0);
	EXPECT_EQ(none.densityDifference, 0);
}
