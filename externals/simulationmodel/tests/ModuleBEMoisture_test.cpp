// Moisture balance modules: parameter check, initial moisture, liquid-content clipping, states of
// special materials, states and coefficients of a real material, backward-difference conductivity.

#include <cmath>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Physics.h>
#include <VALLORN_InitialCond.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleBEMoisture.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;
typedef MM::MaterialIdentification MI;

namespace {

// SetUp declares each name on the model, so that the module can resolve its indices and the tests
// can read and write the states by name.
const char * const MOISTURE_STATES[] = {"RelativeHumidity", "MoistureMassDensity", "LiquidMassDensity",
	"LiquidContent", "CapillaryPressure", "LiquidPressure", "VaporPressure", "TotalLiquidPressurePotential",
	"VaporMassDensity", "OverhygroscopicWaterMassDensity", "MoistureMassByMass", "LiquidVolumeRatio",
	"DegreeOfSaturation", "DegreeOfSaturationOver30", "IntrinsicVaporMassDensity", "IceCriteriaDIN4108_3",
	"HygricExpansion", "HygricExpansion_X", "HygricExpansion_Y", "HygricExpansion_Z",
	"KirchhoffPotentialLiquidFlux", "LiquidPermeability", "VaporPermeability",
	"KirchhoffPotentialLiquidFlux_Y", "KirchhoffPotentialLiquidFlux_Z", "VaporPermeability_Y",
	"VaporPermeability_Z", "LiquidPermeability_Y", "LiquidPermeability_Z"};

// Fixture for the moisture balance. The module gets no model argument and works on the current
// ModuleTestModel, so a test sets up materials and elements in the model, lets the module resolve
// its indices, passes the moisture mass density y in kg/m3 and reads the resulting states back
// from the model.
class MoistureBalanceTest : public ::testing::Test {
protected:
	void SetUp() override {
		for (const char * n : MOISTURE_STATES)
			model.declare(KOR::Quantity::QT_STATE, {n});
		// No Temperature state is declared, so the temperature comes from the settings. The
		// expected values below use the same 293.15 K.
		model.m_settings.isothermalTRefGiven = true;
		model.m_settings.isothermalTRef = 293.15;
	}
	/*! One element of material mat with one initial condition. */
	void oneElement(const MM::Material * mat, VALLORN::InitialCond::condition_t type, double value) {
		// The row has two elements of the same material, but only element 0 gets the condition;
		// the tests address index 0 alone.
		model.buildRow({0.1, 0.1}, {mat, mat});
		ic.m_type = type;
		// The name turns up in the exception text that InitialMoistureMassDensity expects.
		ic.m_name = "IC1";
		ic.m_value.set("Value", value);
		// The element keeps a pointer to the fixture's ic, so a test can change type or value
		// afterwards and the next call sees the change without rebuilding the row.
		model.elements[0].initialConditions.push_back(&ic);
	}
	/*! The test brick of the material model's data, prepared for a moisture calculation. */
	MM::Material & brick() {
		MM::Material & m = model.addMaterial();
		m.read(KOR::Path(MATERIAL_TEST_DATA "/Brick_101.m6"));
		m.prepareCalculation(true);
		return m;
	}
	ModuleTestModel model;
	VALLORN::InitialCond ic;
};

} // namespace


TEST_F(MoistureBalanceTest, IsothermalReferenceTemperatureRange) {
	// checkParameters needs neither elements nor resolved indices here, just the settings. Both
	// limits belong to the valid range: 150 and 373.15 pass, while 0.01 K beyond either one
	// throws.
	ModuleBEMoisture m;
	const char * const FUNC_ID = "[ModuleBEMoisture::checkParameters]";
	struct Case { double T; bool ok; };
	for (const Case & c : {Case{150, true}, Case{373.15, true}, Case{149.99, false}, Case{373.16, false}}) {
		SCOPED_TRACE(c.T);
		model.m_settings.isothermalTRef = c.T;
		if (c.ok)
			EXPECT_NO_THROW(m.checkParameters());
		else
			VallornTest::expectKORException([&]() { m.checkParameters(); },
				"Invalid isothermal reference temperature, 150 K <= T <= 373.15 K.", FUNC_ID);
	}
	// The temperature is still 373.16 K from the last case, yet the missing parameter is what must
	// be reported, so this check has to come before the range check.
	model.m_settings.isothermalTRefGiven = false;
	VallornTest::expectKORException([&]() { m.checkParameters(); },
		"Missing isothermal reference temperature parameter.", FUNC_ID);
}


TEST_F(MoistureBalanceTest, InitialMoistureMassDensity) {
	const char * const FUNC_ID = "[ModuleBEMoisture::computeInitialMoistureMassDensity]";
	MM::Material & mat = model.addMaterial();	// RHO 2000, THETA_EFF 0.3
	oneElement(&mat, VALLORN::InitialCond::C_MoistureMassByMass, 0.05);
	// Mass by mass is multiplied by the dry density: 0.05*2000 = 100 kg/m3.
	EXPECT_DOUBLE_EQ(ModuleBEMoisture::computeInitialMoistureMassDensity(model.elements[0], 293.15), 100.0);
	ic.m_type = VALLORN::InitialCond::C_MoistureContent;
	ic.m_value.set("Value", 0.1);
	// A volumetric content is multiplied by the water density: 0.1*1000 = 100 kg/m3, the same
	// result by another path.
	EXPECT_DOUBLE_EQ(ModuleBEMoisture::computeInitialMoistureMassDensity(model.elements[0], 293.15), 100.0);
	ic.m_value.set("Value", 0.31);
	VallornTest::expectKORException([&]() { ModuleBEMoisture::computeInitialMoistureMassDensity(model.elements[0], 293.15); },
		"Initial moisture content is higher than Theta_Eff for 'IC1'", FUNC_ID);

	// moisture-tight: 0 whatever the condition says
	mat.m_identification.m_flags = MI::VAPOR_TIGHT | MI::WATER_TIGHT;
	// The condition still holds 0.31, which threw a moment ago, so tightness has to be decided
	// before the content is compared with THETA_EFF.
	EXPECT_EQ(ModuleBEMoisture::computeInitialMoistureMassDensity(model.elements[0], 293.15), 0.0);

	// air: vapour density at the humidity; no capillary pressure
	mat.m_identification.m_flags = MI::AIR;
	ic.m_type = VALLORN::InitialCond::C_RelativeHumidity;
	ic.m_value.set("Value", 0.5);
	// Ideal gas law: half the saturation pressure divided by R_v*T gives the vapour density in
	// kg/m3.
	EXPECT_NEAR(ModuleBEMoisture::computeInitialMoistureMassDensity(model.elements[0], 293.15),
				KOR::saturationVaporPressure(293.15)*0.5/(461.89*293.15), 1e-15);
	ic.m_type = VALLORN::InitialCond::C_CapillaryPressure;
	VallornTest::expectKORException([&]() { ModuleBEMoisture::computeInitialMoistureMassDensity(model.elements[0], 293.15); },
		"Initial condition CAPPRESS (Capillary pressure) is not applicable to air materials (material ).", FUNC_ID);
}


TEST_F(MoistureBalanceTest, LiquidContentClipping) {
	MM::Material & mat = model.addMaterial(0, 0.3, 0.4);	// limit 0.4, robust maximum 0.45
	struct Case { double theta; bool robust; int status; double thetaAfter; };
	const Case cases[] = {
		{0.35, true, 0, 0.3}, {0.42, true, 0, 0.3}, {0.44, true, 0, 0.3},
		{0.46, true, 1, 0.46},	// retry, rho_w unchanged
		{0.46, false, 0, 0.46},	// no robustness: unchanged
		{-0.01, true, 0, 0.0},
	};
	// rhoW is passed in and corrected in place: 350 comes back as 300 because 0.35 lies above
	// THETA_EFF, and -10 comes back as 0. Above the robust maximum nothing is clipped and status 1
	// is returned instead.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.theta);
		// thetaL and thetaEff are pure outputs and need no start value. thetaEff has to be 0.3 in
		// each case, also when the call asks for a retry.
		double rhoW = 1000*c.theta, thetaL, thetaEff;
		EXPECT_EQ(ModuleBEMoisture::updateThetal(mat, rhoW, thetaL, thetaEff, c.robust), c.status);
		EXPECT_NEAR(rhoW, 1000*c.thetaAfter, 1e-9);
		EXPECT_EQ(thetaEff, 0.3);
	}
}


TEST_F(MoistureBalanceTest, MoistureTightAndAirMaterialStates) {
	MM::Material & tight = model.addMaterial(MI::VAPOR_TIGHT | MI::WATER_TIGHT);
	oneElement(&tight, VALLORN::InitialCond::C_MoistureContent, 0.1);
	ModuleBEMoisture m;
	m.resolveQuantityIndices();
	double y = 0;
	m.setInitialConditions(0, &y);
	EXPECT_EQ(y, 0.0);
	// Even a nonzero y of 50 kg/m3 must not show up in the states of a tight material, and the
	// call still reports success.
	y = 50;
	EXPECT_EQ(m.updateStates(0, &y), 0);
	EXPECT_EQ(model.state(0, "LiquidContent"), 0.0);
	EXPECT_EQ(model.state(0, "RelativeHumidity"), 0.0);
	EXPECT_EQ(model.state(0, "CapillaryPressure"), -1e100);
	EXPECT_EQ(model.state(0, "LiquidPressure"), -1e100);
	EXPECT_EQ(model.state(0, "LiquidPermeability"), -1e100);
	EXPECT_EQ(model.state(0, "VaporPermeability"), -1e100);

	// air above saturation: the excess is liquid
	tight.m_identification.m_flags = MI::AIR;
	// The flags were changed on the material that the element points to, so the same module and
	// its resolved indices serve for the air case.
	const double rhoVs = KOR::saturationVaporPressure(293.15)/(461.89*293.15);
	y = rhoVs + 0.01;
	EXPECT_EQ(m.updateStates(0, &y), 0);
	EXPECT_DOUBLE_EQ(model.state(0, "RelativeHumidity"), 1.0);
	// Liquid takes volume from the vapour: y = c + rhoVs*(1 - c/1000). With y = rhoVs + 0.01 this
	// gives c*(1 - rhoVs/1000) = 0.01, so c is slightly more than 0.01 and the remaining vapour y
	// - c slightly less than rhoVs.
	const double c = 0.01/(1 - rhoVs/1000);
	EXPECT_NEAR(model.state(0, "LiquidContent"), c/1000, 1e-15);
	EXPECT_NEAR(model.state(0, "VaporMassDensity"), y - c, 1e-15);
	EXPECT_NEAR(model.state(0, "LiquidMassDensity"), c, 1e-15);
}


TEST_F(MoistureBalanceTest, RealMaterialStatesAreConsistent) {
	MM::Material & mat = brick();
	oneElement(&mat, VALLORN::InitialCond::C_RelativeHumidity, 0.8);
	ModuleBEMoisture m;
	m.resolveQuantityIndices();
	double y = 0;
	m.setInitialConditions(0, &y);
	const double pc80 = KOR::capillaryPressureFromRelHumidity(0.8, 293.15);
	EXPECT_NEAR(y, 1000*mat.m_moistureStorage.Thetal_pl(pc80, 293.15), 1e-9);
	// The liquid pressure that belongs to y is stored first, so that updateStates starts from a
	// state consistent with 80 % humidity.
	model.state(0, "LiquidPressure") = pc80;
	EXPECT_EQ(m.updateStates(0, &y), 0);
	EXPECT_NEAR(model.state(0, "RelativeHumidity"), 0.8, 1e-4);
	const double pv = model.state(0, "VaporPressure");
	// Saturation pressure at 20 °C is about 2340 Pa, so the humidity tolerance of 1e-4 already
	// means about 0.23 Pa; 0.5 Pa leaves room for it.
	EXPECT_NEAR(pv, 0.8*KOR::saturationVaporPressure(293.15), 0.5);
	const double thetaL = y/1000;
	// Vapour is an ideal gas in the volume the liquid leaves free, 0.35 - thetaL per m3 of
	// material.
	EXPECT_NEAR(model.state(0, "VaporMassDensity"), (0.35 - thetaL)*pv/(461.89*293.15), 1e-12);
	EXPECT_NEAR(model.state(0, "LiquidPermeability"), mat.m_moistureTransport[0].Kl(thetaL), 1e-20);
	EXPECT_GT(model.state(0, "VaporPermeability"), 0.0);
}


TEST_F(MoistureBalanceTest, BackwardDifferenceConductivityAtSaturationStaysFinite) {
	MM::Material & mat = brick();
	// only the Kirchhoff potential drives the conductivity (liquid model without Kl), the Kl function is kept
	mat.m_moistureTransport[0].m_liquidModel = MM::MoistureTransport::LM_DL_FUNCTION;
	oneElement(&mat, VALLORN::InitialCond::C_MoistureContent, 0.3);
	ModuleBEMoisture m;
	m.resolveQuantityIndices();
	const double y = 305;	// above THETA_EFF both pressures of the difference are clipped to -1 Pa
	// With the old pressure at -1 Pa and the new one clipped to -1 Pa, the pressure difference is
	// zero and cannot serve as a divisor. The expected result is therefore the Kl function at
	// 0.305.
	model.state(0, "LiquidPressure") = -1;
	EXPECT_EQ(m.updateStates(0, &y), 0);
	const double Kl = model.state(0, "LiquidPermeability");
	EXPECT_TRUE(std::isfinite(Kl));
	EXPECT_GE(model.state(0, "CapillaryPressure"), -1.0);
	// The tolerance is relative, because liquid conductivities are so small that a fixed one could
	// hide a wrong value.
	EXPECT_NEAR(Kl, mat.m_moistureTransport[0].Kl(0.305), 1e-12*mat.m_moistureTransport[0].Kl(0.305));

	// in the hygroscopic range the slope of the potential over the liquid pressure is used
	const double y2 = 50;
	// This replaces the pressure left by the first call, so the second difference does not start
	// from the clipped value.
	model.state(0, "LiquidPressure") = -1e6;
	EXPECT_EQ(m.updateStates(0, &y2), 0);
	const double K2 = model.state(0, "LiquidPermeability");
	EXPECT_TRUE(std::isfinite(K2));
	// The exact slope depends on the material functions, so only its sign and finiteness are
	// checked.
	EXPECT_GT(K2, 0.0);
}


TEST_F(MoistureBalanceTest, DegreeOfSaturationOutputs) {
	MM::Material & mat = model.addMaterial();	// THETA_EFF 0.3, RHO 2000
	oneElement(&mat, VALLORN::InitialCond::C_MoistureContent, 0.0);
	mat.m_identification.m_flags = MI::AIR | MI::WATER_TIGHT;	// no storage functions needed
	ModuleBEMoisture m;
	m.resolveQuantityIndices();
	for (double sat : {0.25, 0.5}) {
		// Both inputs describe the same moisture: for sat = 0.25 they are 0.075 m3/m3 and 75
		// kg/m3. They are written by hand, without a preceding updateStates.
		model.state(0, "LiquidContent") = 0.3*sat;
		model.state(0, "MoistureMassDensity") = 300*sat;
		m.updateOutputQuantities(0);
		EXPECT_NEAR(model.state(0, "DegreeOfSaturation"), sat, 1e-12);
		// Only the part above 0.3 counts: 0.25 gives 0 rather than -0.05, and 0.5 gives 0.2.
		EXPECT_NEAR(model.state(0, "DegreeOfSaturationOver30"), sat > 0.3 ? sat - 0.3 : 0.0, 1e-12);
		EXPECT_NEAR(model.state(0, "MoistureMassByMass"), 300*sat/2000, 1e-12);
	}
}
