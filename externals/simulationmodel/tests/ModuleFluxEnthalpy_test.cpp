// Enthalpy flux modules: upwinded enthalpies of liquid, vapour and air fluxes.

#include <gtest/gtest.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionEnthalpy.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionMoistureEnthalpy.h"
#include "VALLORN_MODEL_ModuleFluxMoistureEnthalpy.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;

namespace {

class EnthalpyFluxTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_FLUX, {"FluxVaporDiffusion", "FluxLiquidConvection", "FluxAirConvection",
			"FluxEnthalpyLiquidConvection", "FluxEnthalpyVaporDiffusion", "FluxEnthalpyAirConvection",
			"FluxVaporConvection", "FluxEnthalpyVaporConvection"});
		model.declare(KOR::Quantity::QT_STATE, {"Temperature"});
		const MM::Material * mat = &model.addMaterial();
		model.buildRow({0.1, 0.1}, {mat, mat});
		model.state(0, "Temperature") = 293.15;
		model.state(1, "Temperature") = 273.15;
	}
	ModuleTestModel model;
};

} // namespace


TEST_F(EnthalpyFluxTest, MoistureEnthalpyUpwindsEachFluxSeparately) {
	ModuleFluxMoistureEnthalpy m;
	EXPECT_EQ(m.evaluationPriority(), 3.0);
	m.resolveQuantityIndices();
	model.flux(0, "FluxLiquidConvection") = 1e-6;	// left to right: left temperature
	model.flux(0, "FluxVaporDiffusion") = -1e-8;	// right to left: right temperature
	m.updateFlux(0);
	EXPECT_NEAR(model.flux(0, "FluxEnthalpyLiquidConvection"), 1.225367, 1e-12);
	EXPECT_NEAR(model.flux(0, "FluxEnthalpyVaporDiffusion"), -0.036399575, 1e-15);

	model.flux(0, "FluxLiquidConvection") = 0;
	model.flux(0, "FluxVaporDiffusion") = 0;
	m.updateFlux(0);
	EXPECT_EQ(model.flux(0, "FluxEnthalpyLiquidConvection"), 0.0);
	EXPECT_EQ(model.flux(0, "FluxEnthalpyVaporDiffusion"), 0.0);
}


TEST_F(EnthalpyFluxTest, AirConvectionEnthalpy) {
	ModuleFluxAirConvectionEnthalpy m;
	EXPECT_EQ(m.evaluationPriority(), 4.0);
	m.resolveQuantityIndices();
	model.flux(0, "FluxAirConvection") = 2e-4;
	m.updateFlux(0);
	EXPECT_NEAR(model.flux(0, "FluxEnthalpyAirConvection"), 1006*293.15*2e-4, 1e-12);
	model.flux(0, "FluxAirConvection") = -2e-4;
	m.updateFlux(0);
	EXPECT_NEAR(model.flux(0, "FluxEnthalpyAirConvection"), -1006*273.15*2e-4, 1e-12);
}


TEST_F(EnthalpyFluxTest, ConvectedVaporEnthalpy) {
	ModuleFluxAirConvectionMoistureEnthalpy m;
	EXPECT_EQ(m.evaluationPriority(), 4.0);
	m.resolveQuantityIndices();
	model.flux(0, "FluxVaporConvection") = -1e-8;	// from the right element at 273.15 K
	m.updateFlux(0);
	EXPECT_NEAR(model.flux(0, "FluxEnthalpyVaporConvection"), -0.036399575, 1e-15);
}
