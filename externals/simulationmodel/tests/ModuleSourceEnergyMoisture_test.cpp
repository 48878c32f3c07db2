// Prescribed energy and moisture sources: densities against hand values, the sensor limit, the
// water content limits, switching by schedule, and the set-up checks of every field condition.

#include <cmath>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "SourceTestModel.h"
#include "VALLORN_MODEL_ModuleRegistry.h"
#include "VALLORN_MODEL_ModuleSourceEnergy.h"
#include "VALLORN_MODEL_ModuleSourceMoisture.h"

using namespace VALLORN_MODEL;
using VallornTest::SourceTestModel;
// Runs the energy and moisture source modules on short rows of elements and compares the source
// densities they write into the model with values worked out by hand. Each fixture declares the
// quantities, builds the row and then lets the module resolve its indices; the tests add field
// conditions and link climate conditions that supply the numbers. prepareCalculations performs the
// set-up checks for one element, and updateSources writes that element's sources. The energy tests
// call prepareEvaluation before each round of updates.
typedef VALLORN::FieldCond FC;
typedef VALLORN::ClimateCond CC;

namespace {

// Three elements of 0.1, 0.2 and 0.3 m width, whose volumes in m3 have the same numbers.
// GoogleTest builds a new fixture for each test, so conditions and outputs do not carry over.
class EnergySourceTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "LiquidContent"});
		model.declare(KOR::Quantity::QT_SOURCE, {"ThermalLoad"});
		const MM::Material * mat = &model.addMaterial();
		model.buildRow({0.1, 0.2, 0.3}, {mat, mat, mat});
		module.resolveQuantityIndices();
	}
	double load(unsigned int e) { return model.source(e, "ThermalLoad"); }
	// One complete evaluation: prepareEvaluation once, then every element. Changes to the time or
	// to sensor outputs are made before this call and show in the loads after it.
	void updateAll() {
		module.prepareEvaluation();
		for (unsigned int e = 0; e < 3; ++e)
			module.updateSources(e);
	}

	SourceTestModel model;
	ModuleSourceEnergy module;
};

} // namespace


TEST_F(EnergySourceTest, DensityOrPowerOverVolume) {
	FC & density = model.addFieldCond(FC::C_EnergySource, "Density", {0});
	model.link(density, CC::C_EnergySource, 150);
	FC & power = model.addFieldCond(FC::C_EnergySource, "Power", {1, 2});
	// With UseSource the linked value is a total power, spread over the volume of all elements of
	// the condition. Elements 1 and 2 therefore both get 40/0.5 = 80 W/m3, not 40/0.2 = 200 and
	// 40/0.3 = 133.
	power.m_flag[FC::F_UseSource].set("UseSource", true);
	model.link(power, CC::C_Power, 40);
	for (unsigned int e = 0; e < 3; ++e)
		module.prepareCalculations(e);
	// A stale value that the update has to replace; adding to it would give 249 instead of 150.
	model.source(0, "ThermalLoad") = 99;
	updateAll();
	EXPECT_DOUBLE_EQ(load(0), 150);
	// 40 W over the volume 0.2 + 0.3 m3 of the two elements
	EXPECT_DOUBLE_EQ(load(1), 40/0.5);
	EXPECT_DOUBLE_EQ(load(2), 40/0.5);
}


TEST_F(EnergySourceTest, SwitchedBySchedule) {
	FC & base = model.addFieldCond(FC::C_EnergySource, "Base", {0});
	model.link(base, CC::C_EnergySource, 10);
	// Both conditions act on element 0. While Boost is in force the load is 500 and not 510, so it
	// takes the place of Base instead of adding to it.
	FC & boost = model.addFieldCond(FC::C_EnergySource, "Boost", {0});
	model.link(boost, CC::C_EnergySource, 500);
	const VALLORN::Schedule s = SourceTestModel::scheduleFor(3600, 1800);
	boost.schedule = &s;
	struct Case { double t; double q0; };
	// The schedule starts at 3600 s and lasts 1800 s, with both ends included: 5400 s still gives
	// 500, and 5401 s is back to 10.
	for (const Case & c : {Case{0, 10}, Case{3600, 500}, Case{5400, 500}, Case{5401, 10}}) {
		SCOPED_TRACE(c.t);
		setModuleModelTime(c.t);
		updateAll();
		EXPECT_DOUBLE_EQ(load(0), c.q0);
		EXPECT_EQ(load(1), 0);
	}
}


TEST_F(EnergySourceTest, SensorLimitRampsHeaterAndCooler) {
	// f(u) = 1 - 3u^2 + 2u^3 over the ramp; L = 293.15 K, D = 2 K
	const double L = 293.15, D = 2;
	// For the heater u = (Ts - (L - D))/D. At L - 1.5 that is 0.25, giving 84.375 of 100, and at L
	// - 0.5 it is 0.75, giving 15.625. The cooler mirrors this above L, with u = (L + D - Ts)/D.
	auto f = [](double u) { return 1 - 3*u*u + 2*u*u*u; };
	struct Case { double q; double Ts; double expected; };
	const Case cases[] = {
		{100, L - 3, 100}, {100, L - D, 100}, {100, L - 1.5, 100*f(0.25)}, {100, L - 0.5, 100*f(0.75)},
		{100, L, 0}, {100, L + 0.1, 0},
		{-100, L + 3, -100}, {-100, L + D, -100}, {-100, L + 0.5, -100*f(0.75)}, {-100, L, 0}, {-100, L - 0.1, 0}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.q);
		SCOPED_TRACE(c.Ts);
		EXPECT_NEAR(ModuleSourceEnergy::sensorLimited(c.q, c.Ts, L, D), c.expected, 1e-12);
	}
	// without a ramp the source switches hard at L, which still belongs to the running side
	EXPECT_EQ(ModuleSourceEnergy::sensorLimited(100, L, L, 0), 100);
	// The two modes differ at the limit itself: with a ramp the source has faded to 0 at L,
	// without one it still runs at full strength there and stops just beyond.
	EXPECT_EQ(ModuleSourceEnergy::sensorLimited(100, L + 1e-9, L, 0), 0);
	EXPECT_EQ(ModuleSourceEnergy::sensorLimited(-100, L, L, 0), -100);
	EXPECT_EQ(ModuleSourceEnergy::sensorLimited(-100, L - 1e-9, L, 0), 0);
}


TEST_F(EnergySourceTest, SensorOutputIsResolvedByPrefixAndReadEachEvaluation) {
	model.addOutput("RH_Sensor", "RelativeHumidity");
	model.addOutput("T_SensorA", "Temperature");
	model.addOutput("T_SensorAB", "Temperature");
	FC & heater = model.addFieldCond(FC::C_EnergySource, "Heater", {0});
	model.link(heater, CC::C_EnergySource, 100);
	heater.m_sensorOutputReference = "T_Sensor";
	// With the limit at 293.15 K and a ramp of 2 K, the heater runs fully up to 291.15 K. The
	// readings used below, 290 K and 294 K, lie on either side of the ramp.
	heater.m_para[FC::P_LimitT].set("LimitT", 293.15);
	heater.m_para[FC::P_LimitDeltaT].set("LimitDeltaT", 2);
	module.prepareCalculations(0);
	// No output is called exactly 'T_Sensor'. Both T_SensorA and T_SensorAB begin with it, and the
	// first in order of definition wins, which is index 1 after RH_Sensor.
	EXPECT_EQ(heater.sensorOutputIndex, 1);

	// The values are ordered like the output definitions, so slot 1 belongs to T_SensorA.
	model.outputValues[1] = 290;
	updateAll();
	EXPECT_DOUBLE_EQ(heater.sensorValue, 290);
	EXPECT_DOUBLE_EQ(load(0), 100);
	model.outputValues[1] = 294;
	updateAll();
	EXPECT_DOUBLE_EQ(load(0), 0);
	// an output without a value now keeps the last sensor value
	model.outputValues.clear();
	updateAll();
	EXPECT_DOUBLE_EQ(heater.sensorValue, 294);
}


TEST_F(EnergySourceTest, SetUpChecksEveryFieldConditionWhateverItsSchedule) {
	const char * const FUNC_ID = "[ModuleSourceEnergy::prepareCalculations]";
	FC & inForce = model.addFieldCond(FC::C_EnergySource, "Always", {0});
	model.link(inForce, CC::C_EnergySource, 1);
	// a scheduled condition that is not in force at set-up still needs its reference
	FC & later = model.addFieldCond(FC::C_EnergySource, "Later", {0});
	// UseSource changes which reference is required: the energy source linked next does not
	// satisfy the check, which now asks for a power.
	later.m_flag[FC::F_UseSource].set("UseSource", true);
	model.link(later, CC::C_EnergySource, 1);
	const VALLORN::Schedule s = SourceTestModel::scheduleFor(1e6, 10);
	later.schedule = &s;
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing reference in field condition 'Later' with type 'Simple energy source'.\n"
		"A climate condition of type 'Heat load/power' needs to be specified.", FUNC_ID);
	// With the power linked, the same set-up passes, so the next failures can come only from the
	// sensor reference.
	model.link(later, CC::C_Power, 1);
	EXPECT_NO_THROW(module.prepareCalculations(0));

	later.m_sensorOutputReference = "T_Probe";
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Missing output file definition with name 'T_Probe'", FUNC_ID);
	// This name matches 'T_Probe' by prefix, so the lookup succeeds and the check moves on to the
	// quantity, which must be a temperature.
	model.addOutput("T_Probe1", "RelativeHumidity");
	VallornTest::expectKORException([&]() { module.prepareCalculations(0); },
		"Output file definition with name 'T_Probe' (reference from energy source) must be a 'Temperature'.", FUNC_ID);
}


// Needs neither model nor field condition, hence a plain TEST without a fixture.
TEST(SourceRegistryTest, CreatesSourceModulesByIdentifier) {
	for (const char * id : {"SourceEnergy", "SourceMoisture"}) {
		SCOPED_TRACE(id);
		std::unique_ptr<AbstractModuleSource> m(ModuleRegistry::createModuleSource(id));
		EXPECT_STREQ(m->identifier(), id);
	}
}


namespace {

// Two elements with a leak of 1e-4 kg/(m3 s) on the first only; the second shows what an element
// without a condition gets.
class MoistureSourceTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "LiquidContent"});
		model.declare(KOR::Quantity::QT_SOURCE, {"MoistureLoad", "MoistureLoadEnthalpy"});
		// The 0.3 is the THETA_EFF that the water content cases run up to.
		const MM::Material * mat = &model.addMaterial(0, 0.3);
		model.buildRow({0.1, 0.1}, {mat, mat});
		model.state(0, "Temperature") = 283.15;
		model.state(0, "LiquidContent") = 0.1;
		module.resolveQuantityIndices();
		fc = &model.addFieldCond(FC::C_WaterSource, "Leak", {0});
		// Keeping the pointer lets a test change the rate, even its sign, without linking another
		// climate condition.
		rate = &model.link(*fc, CC::C_WaterSource, 1e-4);
	}
	double load() { return model.source(0, "MoistureLoad"); }
	double enthalpy() { return model.source(0, "MoistureLoadEnthalpy"); }

	SourceTestModel model;
	ModuleSourceMoisture module;
	FC * fc = nullptr;
	VALLORN::ClimateCond * rate = nullptr;
};

} // namespace


TEST_F(MoistureSourceTest, SourceWithItsLiquidEnthalpy) {
	module.updateSources(0);
	module.updateSources(1);
	EXPECT_DOUBLE_EQ(load(), 1e-4);
	// The enthalpy follows from the water rate and the element's own temperature in kelvin:
	// 1e-4*4180*283.15 = 118.36.
	EXPECT_DOUBLE_EQ(enthalpy(), 1e-4*4180*283.15);
	EXPECT_EQ(model.source(1, "MoistureLoad"), 0);

	fc->m_flag[FC::F_UseSource].set("UseSource", true);
	model.link(*fc, CC::C_MassFlowRate, 2e-5);
	module.updateSources(0);
	// The mass flow now counts instead of the linked rate, divided by the element's volume of 0.1
	// m3: 2e-5/0.1 = 2e-4.
	EXPECT_DOUBLE_EQ(load(), 2e-5/0.1);
}


TEST_F(MoistureSourceTest, WaterContentLimits) {
	fc->m_para[FC::P_MaxWaterContent].set("MaxWaterContent", 0.2);
	fc->m_para[FC::P_MinWaterContent].set("MinWaterContent", 0.05);
	// Smooth step over a fade 1e-6 wide, valid only for distances within it; the cases outside
	// carry plain values. At 0.4e-6 below the maximum it gives 0.48 - 0.128 = 0.352, and at 0.3e-6
	// above the minimum 0.27 - 0.054 = 0.216.
	auto s = [](double x) { x /= 1e-6; return 3*x*x - 2*x*x*x; };
	struct Case { const char * name; double g; double thetaL; double expected; };
	const Case cases[] = {
		{"source well below the limit", 1e-4, 0.1, 1e-4},
		{"source within the fade of MaxWaterContent", 1e-4, 0.2 - 0.4e-6, 1e-4*s(0.4e-6)},
		{"source at MaxWaterContent", 1e-4, 0.2, 0},
		{"source above MaxWaterContent, below THETA_EFF", 1e-4, 0.25, 0},
		{"source at THETA_EFF", 1e-4, 0.3, 0},
		{"sink well above the limit", -1e-4, 0.1, -1e-4},
		{"sink within the fade of MinWaterContent", -1e-4, 0.05 + 0.3e-6, -1e-4*s(0.3e-6)},
		{"sink at MinWaterContent", -1e-4, 0.05, 0},
	};
	// The sign of the rate selects the limit: sources fade out towards MaxWaterContent, sinks
	// towards MinWaterContent.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		rate->m_currentValue = c.g;
		model.state(0, "LiquidContent") = c.thetaL;
		module.updateSources(0);
		EXPECT_NEAR(load(), c.expected, 1e-12);
	}
	// a negative MinWaterContent counts as 0: a sink runs down to a dry material
	fc->m_para[FC::P_MinWaterContent].set("MinWaterContent", -0.1);
	rate->m_currentValue = -1e-4;
	model.state(0, "LiquidContent") = 0;
	module.updateSources(0);
	EXPECT_EQ(load(), 0);
	// 1e-3 is a thousand fade widths above the effective minimum of 0, so the sink runs at its
	// full rate.
	model.state(0, "LiquidContent") = 1e-3;
	module.updateSources(0);
	EXPECT_DOUBLE_EQ(load(), -1e-4);
}


TEST_F(MoistureSourceTest, SetUpChecksScheduledConditions) {
	FC & later = model.addFieldCond(FC::C_WaterSource, "Later", {1});
	const VALLORN::Schedule s = SourceTestModel::scheduleFor(1e6, 10);
	later.schedule = &s;
	// Set-up checks only the conditions of the element it is given: element 0 passes, while
	// element 1 fails over 'Later' although its schedule starts far in the future.
	EXPECT_NO_THROW(module.prepareCalculations(0));
	VallornTest::expectKORException([&]() { module.prepareCalculations(1); },
		"Missing reference in field condition 'Later' with type 'Simple liquid water source'.\n"
		"A climate condition of type 'Liquid water production rate' needs to be specified.",
		"[ModuleSourceMoisture::prepareCalculations]");
}
