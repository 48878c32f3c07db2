// Enthalpy and air convection flux modules: upwinded enthalpies of liquid, vapour and air fluxes
// and the vapour that the air flux carries.

#include <gtest/gtest.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionEnthalpy.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionMoisture.h"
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
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "VaporPressure", "GasPressure", "AirPermeability"});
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


/*	Two elements, the warm one (293.15 K, 1400 Pa vapour, 101330 Pa gas) on the left and the
	cold one (273.15 K, 400 Pa, 101320 Pa) on the right. The air carries the vapour load and the
	vapour its enthalpy from the element the air comes from, computed here by hand:
	left to right 3e-4 kg/m2s of air: g_v = 1400/461.89 * 287.1/101330 * 3e-4 = 2.57636e-6,
	H_v = (2050*293.15 + 3080000) g_v; back the same with the right element's values.
*/
TEST_F(EnthalpyFluxTest, AirCarriesVaporAndItsEnthalpyUpwind) {
	model.state(0, "VaporPressure") = 1400;
	model.state(0, "GasPressure") = 101330;
	model.state(1, "VaporPressure") = 400;
	model.state(1, "GasPressure") = 101320;
	ModuleFluxAirConvectionMoisture vapor;
	ModuleFluxAirConvectionMoistureEnthalpy enthalpy;
	EXPECT_EQ(vapor.evaluationPriority(), 3.0);
	EXPECT_LT(vapor.evaluationPriority(), enthalpy.evaluationPriority());
	vapor.resolveQuantityIndices();
	enthalpy.resolveQuantityIndices();
	struct { double ja, pv, pg, T; } cases[] = {
		{ 3e-4, 1400, 101330, 293.15 },
		{ -3e-4, 400, 101320, 273.15 },
		{ 0, 0, 1, 0 }
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.ja);
		model.flux(0, "FluxAirConvection") = c.ja;
		vapor.updateFlux(0);
		enthalpy.updateFlux(0);
		const double gv = c.pv/461.89*287.1/c.pg*c.ja;
		EXPECT_NEAR(model.flux(0, "FluxVaporConvection"), gv, 1e-20);
		EXPECT_NEAR(model.flux(0, "FluxEnthalpyVaporConvection"), (2050*c.T + 3080000)*gv, 1e-13);
	}
	EXPECT_NEAR(1400/461.89*287.1/101330*3e-4, 2.57636e-6, 1e-11);

	// equal vapour and gas pressure: the vapour flux is 287.1/461.89 of the air flux
	model.state(0, "VaporPressure") = model.state(0, "GasPressure");
	model.flux(0, "FluxAirConvection") = 1e-3;
	vapor.updateFlux(0);
	EXPECT_NEAR(model.flux(0, "FluxVaporConvection"), 287.1/461.89*1e-3, 1e-18);
}
