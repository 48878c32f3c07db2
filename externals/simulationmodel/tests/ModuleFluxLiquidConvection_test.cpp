// Liquid convection flux modules: pressure and Kirchhoff forms, gravity, air boundaries,
// water-tight materials, overfilling clipping.

#include <gtest/gtest.h>

#include <VALLORN_ContactCond.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleFluxLiquidConvection.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;
typedef VALLORN::ContactCond CC;

namespace {

class LiquidConvectionTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_FLUX, {"FluxLiquidConvection"});
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "KirchhoffPotentialLiquidFlux",
			"KirchhoffPotentialLiquidFlux_Y", "KirchhoffPotentialLiquidFlux_Z", "LiquidPermeability",
			"LiquidPermeability_Y", "LiquidPermeability_Z", "LiquidPressure", "LiquidContent"});
		mat = &model.addMaterial();
		mat2 = &model.addMaterial();
		air = &model.addMaterial(MM::MaterialIdentification::AIR);
		tight = &model.addMaterial(MM::MaterialIdentification::WATER_TIGHT);
	}
	/*! Widths 0.1 and 0.2 m (w_l = 1/3, w_r = 2/3, d = 0.15 m), p_l -1e5 and -2e5 Pa, K 2e-12 and 1e-12 s. */
	void twoElements(const MM::Material * left, const MM::Material * right, int dir = 0) {
		model.buildRow({0.1, 0.2}, {left, right}, dir);
		model.state(0, "LiquidPressure") = -1e5;
		model.state(1, "LiquidPressure") = -2e5;
		model.state(0, "LiquidPermeability") = 2e-12;
		model.state(1, "LiquidPermeability") = 1e-12;
	}
	double flux() { return model.flux(0, "FluxLiquidConvection"); }

	ModuleTestModel model;
	MM::Material * mat = nullptr;
	MM::Material * mat2 = nullptr;
	MM::Material * air = nullptr;
	MM::Material * tight = nullptr;
	const double Km = 2.0/3*1e-12 + 1.0/3*2e-12;
};

} // namespace


TEST_F(LiquidConvectionTest, PressureForm) {
	twoElements(mat, mat2);
	ModuleFluxLiquidConvection m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 1e5*Km/0.15, 1e-20);

	// a water conduction resistance in series
	CC cc;
	cc.m_type = CC::C_AdditionalResistance;
	cc.m_resistances[CC::R_WaterConduction] = 1e11;
	model.sides[0].assignedContactCond = &cc;
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 1e5/(0.15/Km + 1e11), 1e-20);
}


TEST_F(LiquidConvectionTest, GravityDrivesWaterDownwards) {
	twoElements(mat, mat2, 1);	// element 1 lies above element 0
	model.state(0, "LiquidPressure") = -1e4;
	model.state(1, "LiquidPressure") = -1e4;
	model.state(0, "LiquidPermeability_Y") = 2e-12;
	model.state(1, "LiquidPermeability_Y") = 1e-12;
	model.m_settings.useBuoyancyLiquid = true;
	ModuleFluxLiquidConvection m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	const double dG = 1000.0*9.807*(model.elements[0].y - model.elements[1].y);
	EXPECT_NEAR(flux(), dG*Km/0.15, 1e-20);
	EXPECT_LT(flux(), 0.0);

	// the anisotropic module takes the y permeabilities on this side
	model.state(0, "LiquidPermeability") = 1;
	model.state(1, "LiquidPermeability") = 1;
	ModuleFluxLiquidConvectionAnisotropic a;
	a.resolveQuantityIndices();
	a.updateFlux(0);
	EXPECT_NEAR(flux(), dG*Km/0.15, 1e-20);
}


TEST_F(LiquidConvectionTest, KirchhoffFormWithSameMaterial) {
	twoElements(mat, mat);
	model.m_settings.useKirchhoffPotential = true;
	model.state(0, "KirchhoffPotentialLiquidFlux") = 3e-6;
	model.state(1, "KirchhoffPotentialLiquidFlux") = 1e-6;
	ModuleFluxLiquidConvection m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 2e-6/0.15, 1e-18);
}


TEST_F(LiquidConvectionTest, WaterTightMaterialBlocks) {
	twoElements(mat, tight);
	ModuleFluxLiquidConvection m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	EXPECT_EQ(flux(), 0.0);

	// also across an air boundary with AirBoundaryLiquid
	CC cc;
	cc.m_type = CC::C_AirMaterialBoundary;
	cc.m_kind = CC::K_Exchange;
	cc.m_flag[CC::F_AirBoundaryLiquid].set("AirBoundaryLiquid", true);
	twoElements(tight, air);
	model.sides[0].assignedContactCond = &cc;
	m.updateFlux(0);
	EXPECT_EQ(flux(), 0.0);
}


TEST_F(LiquidConvectionTest, AirBoundaryLiquid) {
	CC cc;
	cc.m_type = CC::C_AirMaterialBoundary;
	cc.m_kind = CC::K_Exchange;
	cc.m_flag[CC::F_AirBoundaryLiquid].set("AirBoundaryLiquid", true);
	twoElements(mat, air);
	model.sides[0].assignedContactCond = &cc;
	ModuleFluxLiquidConvection m;
	m.resolveQuantityIndices();

	// material left at -1e5 Pa: water would flow from the air layer into the material
	// (g = p_l,mat K/d < 0); a dry air layer gives nothing
	model.state(1, "LiquidContent") = 0;
	m.updateFlux(0);
	EXPECT_EQ(flux(), 0.0);
	model.state(1, "LiquidContent") = 0.01;
	m.updateFlux(0);
	EXPECT_NEAR(flux(), -1e5*2e-12/0.15, 1e-20);

	// positive pressure in the material: water leaves it only above THETA_EFF (0.3)
	model.state(0, "LiquidPressure") = 1000;
	model.state(0, "LiquidContent") = 0.25;
	m.updateFlux(0);
	EXPECT_EQ(flux(), 0.0);
	model.state(0, "LiquidContent") = 0.31;
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 1000*2e-12/0.15, 1e-20);
}


TEST_F(LiquidConvectionTest, OverfillingClippingOfTarget) {
	twoElements(mat, mat2);
	model.m_settings.preventOverfilling = true;
	model.state(1, "LiquidContent") = 0.3 - 5e-5;
	ModuleFluxLiquidConvection m;
	m.resolveQuantityIndices();
	m.updateFlux(0);
	EXPECT_NEAR(flux(), 0.5*1e5*Km/0.15, 1e-6*1e5*Km/0.15);
}
