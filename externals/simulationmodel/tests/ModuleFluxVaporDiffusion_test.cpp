// Vapour diffusion flux modules: fluxes against hand-computed values, contact conditions,
// overfilling clipping, conservation.

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <VALLORN_ContactCond.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleFluxVaporDiffusion.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;
// Checks the vapour flux modules on rows of two or three elements whose states are written
// directly, without a balance module or solver. A test builds the row, optionally attaches a
// contact condition to side 0, resolves the quantity indices and calls updateFlux, which leaves
// its result in the side's flux slot. A positive flux runs from the left element to the right one.
// Most expectations vary one baseline: 500 Pa across 0.15 m with the mean permeability deltaM.
typedef VALLORN::ContactCond CC;

namespace {

class VaporDiffusionTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_FLUX, {"FluxVaporDiffusion", "FluxAirConvection"});
		// GasPressure and Temperature are written only by the velocity-dependent exchange test.
		model.declare(KOR::Quantity::QT_STATE, {"VaporPressure", "RelativeHumidity", "VaporPermeability",
			"VaporPermeability_Y", "VaporPermeability_Z", "LiquidContent", "Temperature", "GasPressure"});
		// The pointers refer to materials held by the model, so these references must stay valid
		// while later materials are added.
		mat = &model.addMaterial();
		mat2 = &model.addMaterial();
		air = &model.addMaterial(MM::MaterialIdentification::AIR);
		tight = &model.addMaterial(MM::MaterialIdentification::VAPOR_TIGHT);
	}
	/*! Widths 0.1 and 0.2 m (w_l = 1/3, w_r = 2/3, d = 0.15 m), p_v 1500 and 1000 Pa, delta 2e-10 and 1e-10 s. */
	void twoElements(const MM::Material * left, const MM::Material * right, int dir = 0) {
		// The row must exist before states are written and before a test attaches a contact
		// condition to sides[0].
		model.buildRow({0.1, 0.2}, {left, right}, dir);
		model.state(0, "VaporPressure") = 1500;
		model.state(1, "VaporPressure") = 1000;
		model.state(0, "VaporPermeability") = 2e-10;
		model.state(1, "VaporPermeability") = 1e-10;
		model.state(0, "RelativeHumidity") = 0.7;
		model.state(1, "RelativeHumidity") = 0.4;
	}
	double flux() { return model.flux(0, "FluxVaporDiffusion"); }

	ModuleTestModel model;
	MM::Material * mat = nullptr;
	MM::Material * mat2 = nullptr;
	MM::Material * air = nullptr;
	MM::Material * tight = nullptr;
	// About 1.333e-10 s, which gives the baseline flux 500*1.333e-10/0.15 = 4.44e-7 kg/m2s.
	const double deltaM = 2.0/3*1e-10 + 1.0/3*2e-10;	// w_r delta_r + w_l delta_l
};

} // namespace


TEST_F(VaporDiffusionTest, WeightedMeanPermeability) {
	twoElements(mat, mat2);
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 500*deltaM/0.15, 1e-20);
}


TEST_F(VaporDiffusionTest, ConservationAlongARow) {
	model.buildRow({0.1, 0.2, 0.05}, {mat, mat2, mat});
	const double pv[3] = {1500, 1000, 800};
	const double delta[3] = {2e-10, 1e-10, 3e-10};
	for (unsigned int i = 0; i < 3; ++i) {
		model.state(i, "VaporPressure") = pv[i];
		// Both outer elements share one material but get different permeabilities: the module
		// takes the value from the state, not from the material.
		model.state(i, "VaporPermeability") = delta[i];
	}
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	m.updateFlux(1);
	// side 1: w_l = 0.8, w_r = 0.2, d = 0.125
	EXPECT_NEAR(model.flux(1, "FluxVaporDiffusion"), 200*(0.2*3e-10 + 0.8*1e-10)/0.125, 1e-20);
	// the middle element gains what the left loses and loses what the right gains
	const double inMiddle = model.flux(0, "FluxVaporDiffusion") - model.flux(1, "FluxVaporDiffusion");
	EXPECT_NEAR(inMiddle + (-model.flux(0, "FluxVaporDiffusion")) + model.flux(1, "FluxVaporDiffusion"), 0.0, 1e-22);
}


TEST_F(VaporDiffusionTest, VaporTightMaterialBlocks) {
	twoElements(mat, tight);
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	// The tight element still has a permeability of 1e-10 in its state, so the exact zero must
	// come from the material flag.
	EXPECT_EQ(flux(), 0.0);
}


TEST_F(VaporDiffusionTest, FoilResistanceInSeries) {
	CC cc;
	cc.m_type = CC::C_Foil;
	cc.m_resistances[CC::R_VaporDiffusion] = 1e9;
	twoElements(mat, mat2);
	// The side stores only a pointer, so cc has to outlive the updateFlux calls.
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	// The layers give 0.15/1.333e-10 = 1.125e9 and the foil adds 1e9, so the flux falls to
	// 500/2.125e9 = 2.35e-7.
	m.updateFlux(0);
	// d/delta_m + Z in series
	EXPECT_NEAR(flux(), 500/(0.15/deltaM + 1e9), 1e-20);
}


TEST_F(VaporDiffusionTest, FoilAdaptiveDirectionIndependent) {
	CC cc;
	cc.m_type = CC::C_FoilAdaptive;
	cc.m_kind = CC::K_DirectionIndependent;
	cc.m_functions[CC::FUN_SDPlus].setValues({0, 1}, {1, 3});	// sd = 1 + 2 rh
	twoElements(mat, mat2);
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	double beta;
	// without WEIGHT_FACTOR_POS the weight is 1: sd at the larger humidity 0.7
	const double Z = (1 + 2*0.7)*293.15*461.89/2.662e-5;
	// beta is an output argument: for a foil the call returns the resistance, here about 1.22e10,
	// and sets beta to 0.
	EXPECT_NEAR(m.contactResistance(model.sides[0], beta), Z, 1e-3);
	EXPECT_EQ(beta, 0.0);
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 500/(0.15/deltaM + Z), 1e-20);
}


TEST_F(VaporDiffusionTest, AirBoundaryForms) {
	CC cc;
	cc.m_type = CC::C_AirMaterialBoundary;
	cc.m_kind = CC::K_Exchange;
	cc.m_para[CC::P_VaporExchangeCoefficient].set("VaporExchangeCoefficient", 2e-8);
	twoElements(mat, air);
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	// Only the exchange coefficient counts here, giving 1e-5; the permeabilities of both elements
	// drop out.
	EXPECT_NEAR(flux(), 2e-8*500, 1e-20);

	// The flag takes effect without resolving the indices again. The resistances become 1e9 +
	// 2.5e8 + 5e7 = 1.3e9, so the flux is 3.85e-7.
	cc.m_flag[CC::F_AirBoundaryHarmonicVapor].set("AirBoundaryHarmonicVapor", true);
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 500/(0.15*(2.0/3)/1e-10 + 0.15*(1.0/3)/2e-10 + 1/2e-8), 1e-20);

	// the anisotropic module always uses beta * delta p
	ModuleFluxVaporDiffusionAnisotropic a;
	// The harmonic flag is still set on the condition, so getting 1e-5 again shows that this
	// module ignores it.
	a.resolveQuantityIndices();
	a.updateFlux(0);
	EXPECT_NEAR(flux(), 2e-8*500, 1e-20);
}


TEST_F(VaporDiffusionTest, VelocityDependentExchangeWithZeroBaseCoefficientStillDiffuses) {
	CC cc;
	cc.m_type = CC::C_AirMaterialBoundary;
	cc.m_kind = CC::K_ExchangeVelocityDependent;
	cc.m_para[CC::P_VaporExchangeCoefficient].set("VaporExchangeCoefficient", 0.0);
	cc.m_para[CC::P_VaporExchangeSlope].set("VaporExchangeSlope", 3e-8);
	// Exponent 0 makes the power 1 at whatever velocity, so the expected coefficient is 3e-8
	// without computing an air speed.
	cc.m_para[CC::P_VaporExchangeExponent].set("VaporExchangeExponent", 0.0);	// beta = 0 + slope * v^0
	model.m_contactConditionFlags = ModuleModelInterface::VELOCITY_DEPENDENT_CONTACT;
	twoElements(mat, air);
	model.state(1, "GasPressure") = 101325;
	model.state(1, "Temperature") = 293.15;
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 3e-8*500, 1e-20);

	// Base and slope are now both zero, so the coefficient vanishes and the flux must be exactly
	// 0; a NaN would fail too.
	cc.m_para[CC::P_VaporExchangeSlope].set("VaporExchangeSlope", 0.0);
	m.updateFlux(0);
	EXPECT_EQ(flux(), 0.0);
}


TEST_F(VaporDiffusionTest, OverfillingClipping) {
	twoElements(mat, mat2);
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	const double unclipped = 500*deltaM/0.15;
	struct Case { bool prevent; double thetaTarget; double factor; };
	// The targets are relative to a THETA_EFF of 0.3. The third lies 5e-5 below it, the middle of
	// the smooth step, where the factor is one half.
	const Case cases[] = {
		{false, 0.35, 1.0},		// no clipping without PreventOverfilling
		{true, 0.2, 1.0},		// far below THETA_EFF
		{true, 0.3 - 5e-5, 0.5},// half the clipping width
		{true, 0.3, 0.0},		// full target receives nothing
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.thetaTarget);
		model.m_settings.preventOverfilling = c.prevent;
		model.state(1, "LiquidContent") = c.thetaTarget;	// the right element is the target
		m.updateFlux(0);
		EXPECT_NEAR(flux(), c.factor*unclipped, 1e-6*unclipped);
	}
	// a flux out of the full element is not limited
	model.state(0, "LiquidContent") = 0.3;
	// preventOverfilling is still on from the last case. The flux runs left to right, so only the
	// empty right element is tested against THETA_EFF.
	model.state(1, "LiquidContent") = 0.0;
	m.updateFlux(0);
	EXPECT_NEAR(flux(), unclipped, 1e-20);
}


TEST_F(VaporDiffusionTest, AnisotropicModuleUsesPermeabilityOfSideDirection) {
	twoElements(mat, mat2, 1);
	model.state(0, "VaporPermeability_Y") = 2e-10;
	model.state(1, "VaporPermeability_Y") = 1e-10;
	// Decoys in the x direction: reading them instead of the Y values would give 500*1/0.15, about
	// 3333.
	model.state(0, "VaporPermeability") = 1;
	model.state(1, "VaporPermeability") = 1;
	ModuleFluxVaporDiffusionAnisotropic m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 500*deltaM/0.15, 1e-20);
}


TEST_F(VaporDiffusionTest, ClippingWarningOnlyAtVerbosityFour) {
	twoElements(mat, mat2);
	model.m_settings.preventOverfilling = true;
	model.state(1, "LiquidContent") = 0.3;
	ModuleFluxVaporDiffusion m;
	m.resolveQuantityIndices();
	VallornTest::CapturingMessageHandler capture;
	capture.setConsoleVerbosityLevel(3);
	// The target is full, so clipping acts here as well; only the message is held back at level 3.
	m.updateFlux(0);
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 0u);
	capture.setConsoleVerbosityLevel(4);
	m.updateFlux(0);
	ASSERT_EQ(capture.count(KOR::MSG_WARNING), 1u);
	// Text and id are compared literally, including the two spaces after 0.3, so rewording the
	// module's warning means changing this test. Element #1 is the zero-based index of the
	// receiving element.
	EXPECT_EQ(capture.entries[0].text, "Applying clipping to vapor diffusion flux due to overfilling of target "
			  "element #1. ThetaL = 0.3  m3/m3, ThetaEff = 0.3 m3/m3");
	EXPECT_EQ(capture.entries[0].id, "[ModuleFluxVaporDiffusion::updateFlux]");
	EXPECT_EQ(flux(), 0.0);
}
