// Heat and moisture balance: initial energy density with and without ice, temperature and
// clamping, ice split of an air layer, vapour in the pore volume (also in the anisotropic module).

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Physics.h>
#include <VALLORN_InitialCond.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleBEHeatMoisture.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;
typedef MM::MaterialIdentification MI;

namespace {

const char * const STATES[] = {"RelativeHumidity", "MoistureMassDensity", "LiquidMassDensity",
	"LiquidContent", "CapillaryPressure", "LiquidPressure", "VaporPressure", "TotalLiquidPressurePotential",
	"VaporMassDensity", "OverhygroscopicWaterMassDensity", "MoistureMassByMass", "LiquidVolumeRatio",
	"DegreeOfSaturation", "DegreeOfSaturationOver30", "IntrinsicVaporMassDensity", "IceCriteriaDIN4108_3",
	"HygricExpansion", "HygricExpansion_X", "HygricExpansion_Y", "HygricExpansion_Z",
	"KirchhoffPotentialLiquidFlux", "LiquidPermeability", "VaporPermeability",
	"KirchhoffPotentialLiquidFlux_Y", "KirchhoffPotentialLiquidFlux_Z", "VaporPermeability_Y",
	"VaporPermeability_Z", "LiquidPermeability_Y", "LiquidPermeability_Z",
	"Temperature", "ThermalConductivity", "ThermalConductivity_Y", "ThermalConductivity_Z", "EnergyDensity",
	"IceMassDensity", "IceVolumeRatio", "TotalExpansion", "ThermalExpansion", "TotalExpansion_X",
	"ThermalExpansion_X", "TotalExpansion_Y", "ThermalExpansion_Y", "TotalExpansion_Z", "ThermalExpansion_Z",
	"GasPressure"};

class HeatMoistureTest : public ::testing::Test {
protected:
	void SetUp() override {
		for (const char * n : STATES)
			model.declare(KOR::Quantity::QT_STATE, {n});
		model.m_settings.isothermalTRefGiven = true;
		model.m_settings.isothermalTRef = 293.15;
		model.m_balanceEquationBits = BEID_HEAT | BEID_MOISTURE;
	}
	void oneElement(const MM::Material * mat, double T0, double theta0) {
		model.buildRow({0.1, 0.1}, {mat, mat});
		tIc.m_type = VALLORN::InitialCond::C_Temperature;
		tIc.m_value.set("Value", T0);
		mIc.m_type = VALLORN::InitialCond::C_MoistureContent;
		mIc.m_value.set("Value", theta0);
		model.elements[0].initialConditions = {&tIc, &mIc};
	}
	MM::Material & brick() {
		MM::Material & m = model.addMaterial();
		m.read(KOR::Path(MATERIAL_TEST_DATA "/Brick_101.m6"));
		m.prepareCalculation(true);
		return m;
	}
	ModuleTestModel model;
	VALLORN::InitialCond tIc, mIc;
};

} // namespace


TEST_F(HeatMoistureTest, InitialEnergyDensity) {
	MM::Material & mat = model.addMaterial();
	mat.m_paraStorage[MM::Material::MP_RHO].set("RHO", 1800);
	mat.m_paraStorage[MM::Material::MP_CE].set("CE", 850);
	const double rc = 1800*850;
	oneElement(&mat, 263.15, 0.05);
	ModuleBEHeatMoisture m;
	double y[2];
	m.setInitialConditions(0, y);
	EXPECT_DOUBLE_EQ(y[0], (4180*50.0 + rc)*263.15);
	EXPECT_DOUBLE_EQ(y[1], 50.0);
	// with the ice model all moisture starts frozen below 0 C
	model.m_settings.useIce = true;
	m.setInitialConditions(0, y);
	EXPECT_DOUBLE_EQ(y[0], (2108*50.0 + rc)*263.15 + 232417*50.0);
	// the anisotropic module knows no ice
	ModuleBEHeatMoistureAnisotropic a;
	a.setInitialConditions(0, y);
	EXPECT_DOUBLE_EQ(y[0], (4180*50.0 + rc)*263.15);
}


TEST_F(HeatMoistureTest, TemperatureClamping) {
	MM::Material & mat = model.addMaterial();
	mat.m_paraStorage[MM::Material::MP_RHO].set("RHO", 1000);
	mat.m_paraStorage[MM::Material::MP_CE].set("CE", 1000);
	double E = 1e6*100;	// 100 K
	double T;
	ModuleBEHeatMoisture::temperatureFromEnergyDensity(mat, 0, E, T, false);
	EXPECT_EQ(T, 150.0);
	EXPECT_EQ(E, 1e6*150);
}


TEST_F(HeatMoistureTest, IceSplitOfAirLayer) {
	MM::Material & air = model.addMaterial(MI::AIR, 1.0, 1.0);
	air.m_paraStorage[MM::Material::MP_RHO].set("RHO", 1.205);
	air.m_paraStorage[MM::Material::MP_CE].set("CE", 1006);
	oneElement(&air, 263.15, 0.0);
	model.m_settings.useIce = true;
	ModuleBEHeatMoisture m;
	m.resolveQuantityIndices();
	const double rc = 1.205*1006;
	const double mw = 0.01;
	// partly frozen at 273.15 K: ice from the energy balance at the melting point
	const double iceExpected = 0.004;
	const double E = (4180*mw + rc)*273.15 - iceExpected*((4180 - 2108)*273.15 - 232417);
	const double y[2] = {E, mw};
	EXPECT_EQ(m.updateStates(0, y), 0);
	EXPECT_NEAR(model.state(0, "IceMassDensity"), iceExpected, 1e-12);
	// all frozen well below the melting point
	const double y2[2] = {(2108*mw + rc)*250 + 232417*mw, mw};
	EXPECT_EQ(m.updateStates(0, y2), 0);
	EXPECT_NEAR(model.state(0, "IceMassDensity"), mw, 1e-15);
}


TEST_F(HeatMoistureTest, VaporIsCountedInThePoreVolume) {
	MM::Material & mat = brick();	// THETA_POR 0.35
	oneElement(&mat, 293.15, 0.05);
	model.state(0, "LiquidPressure") = -1e6;
	const double rc = 1800*850;
	const double y[2] = {(4180*50.0 + rc)*293.15, 50.0};

	ModuleBEHeatMoisture iso;
	iso.resolveQuantityIndices();
	EXPECT_EQ(iso.updateStates(0, y), 0);
	EXPECT_NEAR(model.state(0, "Temperature"), 293.15, 1e-9);
	const double rhoV = model.state(0, "IntrinsicVaporMassDensity");
	EXPECT_NEAR(rhoV, model.state(0, "VaporPressure")/(461.89*293.15), 1e-15);
	EXPECT_NEAR(model.state(0, "VaporMassDensity"), (0.35 - 0.05)*rhoV, 1e-15);
	EXPECT_NEAR(model.state(0, "GasPressure"), 287.1*1.205*293.15 + model.state(0, "VaporPressure"), 1e-9);
	const double vaporIso = model.state(0, "VaporMassDensity");

	ModuleBEHeatMoistureAnisotropic aniso;
	aniso.resolveQuantityIndices();
	aniso.prepareCalculations(0);
	model.state(0, "VaporMassDensity") = 0;
	EXPECT_EQ(aniso.updateStates(0, y), 0);
	EXPECT_NEAR(model.state(0, "VaporMassDensity"), vaporIso, 1e-15);
	EXPECT_NEAR(model.state(0, "LiquidMassDensity"), 50.0 - vaporIso, 1e-12);
	// isotropic brick: the directional coefficients equal the isotropic ones
	EXPECT_DOUBLE_EQ(model.state(0, "ThermalConductivity_Y"), model.state(0, "ThermalConductivity"));
}


TEST_F(HeatMoistureTest, IceModelConflictsWithKirchhoffPotential) {
	MM::Material & mat = model.addMaterial();
	oneElement(&mat, 293.15, 0.05);
	model.m_settings.useIce = true;
	model.m_settings.useKirchhoffPotential = true;
	ModuleBEHeatMoisture m;
	VallornTest::expectKORException([&]() { m.resolveQuantityIndices(); },
		"Cannot use Kirchhoff-potential and ice model at the same time!", "[ModuleBEHeatMoisture::iceModelInit]");
}


TEST_F(HeatMoistureTest, IceModelRoundTripOfRealMaterial) {
	MM::Material & mat = brick();
	oneElement(&mat, 263.15, 0.1);
	model.m_settings.useIce = true;
	ModuleBEHeatMoisture m;
	m.resolveQuantityIndices();	// builds the mapping functions
	const double rc = 1800*850;
	const double mw = 100;
	// energy density of 100 kg/m3 with the unfrozen water of -10 C at -10 C
	const double T = 263.15;
	const double uw = ModuleBEHeatMoisture::unfrozenWaterMassDensity(mat, ModuleBEHeatMoisture::freezingPressure(T), T);
	ASSERT_GT(uw, 0.0);
	ASSERT_LT(uw, mw);
	const double ice = mw - uw;
	const double y[2] = {(rc + 4180*uw + 2108*ice)*T + 232417*ice, mw};
	model.state(0, "LiquidPressure") = -1e6;
	EXPECT_EQ(m.updateStates(0, y), 0);
	EXPECT_NEAR(model.state(0, "Temperature"), T, 0.05);
	EXPECT_NEAR(model.state(0, "IceMassDensity"), ice, 0.01*ice);
	// the states reproduce the energy density
	const double Ts = model.state(0, "Temperature");
	const double iceS = model.state(0, "IceMassDensity");
	const double Eback = (rc + 4180*(mw - iceS) + 2108*iceS)*Ts + 232417*iceS;
	EXPECT_NEAR(Eback, y[0], 1e-3*y[0]);

	// above 0 C no ice
	const double y2[2] = {(rc + 4180*mw)*283.15, mw};
	EXPECT_EQ(m.updateStates(0, y2), 0);
	EXPECT_EQ(model.state(0, "IceMassDensity"), 0.0);
	EXPECT_NEAR(model.state(0, "Temperature"), 283.15, 1e-9);
}


/*	A block of elements gets the states that an update element by element gives, to the bit:
	brick elements from dry to wet and from frost to heat, an air layer and a moisture-tight
	element, in a block whose length is no multiple of the vector width, with one element
	beyond the robust maximum among them (its failure bit comes back, the others are updated).
	The relative humidity is Kelvin's law of the liquid pressure (to rounding).
*/
TEST_F(HeatMoistureTest, BlockOfElementsGetsTheStatesOfSingleUpdates) {
	MM::Material & mat = brick();
	MM::Material & air = model.addMaterial(MI::AIR, 1.0, 1.0);
	air.m_paraStorage[MM::Material::MP_RHO].set("RHO", 1.205);
	air.m_paraStorage[MM::Material::MP_CE].set("CE", 1006);
	MM::Material & tight = model.addMaterial(MI::VAPOR_TIGHT | MI::WATER_TIGHT);
	tight.m_paraStorage[MM::Material::MP_CE].set("CE", 1000);
	const double rc = 1800*850;
	// (material, temperature in K, moisture mass density in kg/m3)
	struct Case { const MM::Material * mat; double T; double m; };
	const std::vector<Case> cases = {
		{ &mat, 293.15, 1.0 }, { &mat, 263.15, 20.0 }, { &mat, 283.15, 150.0 }, { &air, 283.15, 0.005 },
		{ &mat, 313.15, 60.0 }, { &mat, 293.15, 1000.0 }, { &tight, 293.15, 0.0 }, { &mat, 273.15, 280.0 },
		{ &mat, 303.15, 5.0 } };
	const unsigned int n = static_cast<unsigned int>(cases.size());
	const unsigned int failing = 5;		// 1000 kg/m3 is beyond the robust maximum of the brick
	std::vector<const MM::Material *> mats;
	std::vector<double> y;
	for (const Case & c : cases) {
		mats.push_back(c.mat);
		const double rhoC = c.mat->m_paraStorage[MM::Material::MP_RHO].m_value
							*c.mat->m_paraStorage[MM::Material::MP_CE].m_value;
		y.push_back((4180*c.m + (c.mat == &mat ? rc : rhoC))*c.T);
		y.push_back(c.m);
	}
	model.buildRow(std::vector<double>(n, 0.01), mats);
	model.m_settings.preventOverfilling = true;
	ModuleBEHeatMoisture be;
	be.resolveQuantityIndices();
	ASSERT_GT(be.stateBlockSize(), 1u);

	std::vector<std::vector<double> > single(n);
	for (unsigned int e = 0; e < n; ++e) {
		model.state(e, "LiquidPressure") = -1e6;
		EXPECT_EQ(be.updateStates(e, &y[2*e]), e == failing ? 1 : 0) << e;
		for (const char * s : STATES)
			single[e].push_back(model.state(e, s));
	}
	for (unsigned int e = 0; e < n; ++e)
		for (const char * s : STATES)
			model.state(e, s) = (std::string(s) == "LiquidPressure") ? -1e6 : 0.0;
	std::vector<unsigned int> elements;
	std::vector<const double *> ys;
	for (unsigned int e = 0; e < n; ++e) {
		elements.push_back(e);
		ys.push_back(&y[2*e]);
	}
	EXPECT_EQ(be.updateStatesBlock(elements.data(), ys.data(), n), 1);
	for (unsigned int e = 0; e < n; ++e) {
		SCOPED_TRACE(e);
		if (e == failing)
			continue;
		for (unsigned int k = 0; k < single[e].size(); ++k)
			EXPECT_EQ(model.state(e, STATES[k]), single[e][k]) << STATES[k];
		const double T = model.state(e, "Temperature");
		EXPECT_NEAR(T, cases[e].T, 1e-9);
		if (cases[e].mat == &mat) {
			EXPECT_NEAR(model.state(e, "RelativeHumidity"),
						std::exp(model.state(e, "LiquidPressure")/(461890*T)), 1e-15);
		}
	}
	EXPECT_EQ(model.state(6, "RelativeHumidity"), 0);
	EXPECT_GT(model.state(3, "RelativeHumidity"), 0.5);
	EXPECT_LT(model.state(0, "RelativeHumidity"), model.state(2, "RelativeHumidity"));
}
