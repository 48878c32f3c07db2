// The flux modules' loop over sides without contact condition (updatePlainFluxes) against their
// side-by-side evaluation (updateFlux): the same values, bit for bit, over a row of elements with
// both flux directions, clipped and unclipped targets, tight materials and missing coefficients.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_ModuleFluxHeatConduction.h"
#include "VALLORN_MODEL_ModuleFluxLiquidConvection.h"
#include "VALLORN_MODEL_ModuleFluxMoistureEnthalpy.h"
#include "VALLORN_MODEL_ModuleFluxVaporDiffusion.h"

using namespace VALLORN_MODEL;
using VallornTest::ModuleTestModel;
typedef MM::MaterialIdentification MI;

namespace {

/*! One configuration of the row: settings, direction of the row and a material pattern. */
struct PlainCase {
	const char *	name;
	bool			preventOverfilling;
	bool			kirchhoff;
	bool			gravity;
	int				direction;
	/*! Material of each of the seven elements: 0 ordinary, 1 a second ordinary one, 2 vapour-tight,
		3 water-tight.
	*/
	std::vector<int> materials;
};

std::ostream & operator<<(std::ostream & os, const PlainCase & c) { return os << c.name; }

const char * const FLUXES[] = { "FluxHeatConduction", "FluxVaporDiffusion", "FluxLiquidConvection",
	"FluxEnthalpyLiquidConvection", "FluxEnthalpyVaporDiffusion" };

class PlainSidesTest : public ::testing::TestWithParam<PlainCase> {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_FLUX, std::vector<std::string>(std::begin(FLUXES), std::end(FLUXES)));
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "ThermalConductivity", "ThermalConductivity_Y",
			"ThermalConductivity_Z", "VaporPressure", "RelativeHumidity", "VaporPermeability", "VaporPermeability_Y",
			"VaporPermeability_Z", "LiquidContent", "KirchhoffPotentialLiquidFlux", "KirchhoffPotentialLiquidFlux_Y",
			"KirchhoffPotentialLiquidFlux_Z", "LiquidPermeability", "LiquidPermeability_Y", "LiquidPermeability_Z",
			"LiquidPressure"});
		const MM::Material * kinds[] = { &model.addMaterial(0, 0.3), &model.addMaterial(0, 0.25),
			&model.addMaterial(MI::VAPOR_TIGHT, 0.3), &model.addMaterial(MI::WATER_TIGHT, 0.3) };
		const PlainCase & c = GetParam();
		std::vector<const MM::Material *> mats;
		for (int k : c.materials)
			mats.push_back(kinds[k]);
		model.buildRow({0.01, 0.02, 0.005, 0.03, 0.01, 0.02, 0.04}, mats, c.direction);
		model.m_settings.preventOverfilling = c.preventOverfilling;
		model.m_settings.useKirchhoffPotential = c.kirchhoff;
		model.m_settings.useBuoyancyLiquid = c.gravity;

		// states that drive fluxes both ways; liquid contents far below, within and above the
		// clipping step below THETA_EFF (0.3, the second material 0.25), also in a target whose
		// neighbour has the other THETA_EFF (element 5 receives from element 6)
		const double T[] = { 293.15, 290.0, 291.5, 280.0, 285.0, 285.0, 275.0 };
		const double pv[] = { 1500, 1200, 1300, 800, 900, 950, 1100 };
		const double theta[] = { 0.1, 0.3 - 5e-5, 0.29995, 0.31, 0.2999, 0.25 - 2e-5, 0.2 };
		const double pl[] = { -1e5, -2e5, -5e4, -3e6, -3e6, -1e4, -5e3 };
		for (unsigned int e = 0; e < 7; ++e) {
			const double f = 1 + 0.1*e;
			for (const char * q : { "ThermalConductivity", "ThermalConductivity_Y", "ThermalConductivity_Z" })
				model.state(e, q) = 0.5*f;
			for (const char * q : { "VaporPermeability", "VaporPermeability_Y", "VaporPermeability_Z" })
				model.state(e, q) = 2e-10/f;
			for (const char * q : { "LiquidPermeability", "LiquidPermeability_Y", "LiquidPermeability_Z" })
				model.state(e, q) = 1e-12*f;
			for (const char * q : { "KirchhoffPotentialLiquidFlux", "KirchhoffPotentialLiquidFlux_Y",
									"KirchhoffPotentialLiquidFlux_Z" })
				model.state(e, q) = 1e-6*pl[e]/-1e5;
			model.state(e, "Temperature") = T[e];
			model.state(e, "VaporPressure") = pv[e];
			model.state(e, "RelativeHumidity") = 0.5;
			model.state(e, "LiquidContent") = theta[e];
			model.state(e, "LiquidPressure") = pl[e];
		}
		// a material without liquid transport in element 3 (marked as not existing)
		model.state(3, "LiquidPermeability") = -1e100;

		for (const SideData & s : model.sides)
			plain.push_back(makePlainSide(s, model));
	}

	/*! All fluxes of every side, as the modules left them. */
	std::vector<double> fluxes() {
		std::vector<double> v;
		for (unsigned int s = 0; s < model.sides.size(); ++s)
			for (const char * q : FLUXES)
				v.push_back(model.flux(s, q));
		return v;
	}
	/*! Sets every flux to NaN, so that a value the module does not write shows. */
	void poisonFluxes() {
		for (unsigned int s = 0; s < model.sides.size(); ++s)
			for (const char * q : FLUXES)
				model.flux(s, q) = std::numeric_limits<double>::quiet_NaN();
	}
	/*! The modules side by side, then the same modules over the plain records; the second set of
		values must equal the first bit for bit.
	*/
	void expectSameFluxes(std::vector<std::unique_ptr<AbstractModuleFlux> > & modules) {
		for (auto & m : modules)
			m->resolveQuantityIndices();
		poisonFluxes();
		for (unsigned int s = 0; s < model.sides.size(); ++s)
			for (auto & m : modules)
				m->updateFlux(s);
		const std::vector<double> sideBySide = fluxes();
		poisonFluxes();
		for (auto & m : modules)
			m->updatePlainFluxes(plain.data(), static_cast<unsigned int>(plain.size()));
		const std::vector<double> batched = fluxes();
		ASSERT_EQ(sideBySide.size(), batched.size());
		for (std::size_t i = 0; i < batched.size(); ++i) {
			SCOPED_TRACE(std::string("side ") + std::to_string(i/5) + " " + FLUXES[i % 5]);
			if (std::isnan(sideBySide[i]))
				EXPECT_TRUE(std::isnan(batched[i]));	// a flux the modules do not compute
			else
				EXPECT_EQ(batched[i], sideBySide[i]);
		}
	}

	ModuleTestModel model;
	std::vector<PlainSide> plain;
};

} // namespace


TEST_P(PlainSidesTest, IsotropicModulesGiveTheSideBySideValues) {
	std::vector<std::unique_ptr<AbstractModuleFlux> > modules;
	modules.emplace_back(new ModuleFluxHeatConduction);
	modules.emplace_back(new ModuleFluxVaporDiffusion);
	modules.emplace_back(new ModuleFluxLiquidConvection);
	modules.emplace_back(new ModuleFluxMoistureEnthalpy);
	expectSameFluxes(modules);
}


TEST_P(PlainSidesTest, AnisotropicModulesGiveTheSideBySideValues) {
	std::vector<std::unique_ptr<AbstractModuleFlux> > modules;
	modules.emplace_back(new ModuleFluxHeatConductionAnisotropic);
	modules.emplace_back(new ModuleFluxVaporDiffusionAnisotropic);
	modules.emplace_back(new ModuleFluxLiquidConvectionAnisotropic);
	modules.emplace_back(new ModuleFluxMoistureEnthalpy);
	expectSameFluxes(modules);
}


// Kirchhoff potentials across different materials need material functions: those cases keep one
// material for the ordinary elements.
INSTANTIATE_TEST_SUITE_P(Rows, PlainSidesTest, ::testing::Values(
	PlainCase{ "PressureForm", false, false, false, 0, { 0, 0, 1, 0, 1, 1, 0 } },
	PlainCase{ "PressureFormClipped", true, false, false, 0, { 0, 0, 1, 0, 1, 1, 0 } },
	PlainCase{ "TightMaterialsClipped", true, false, false, 0, { 0, 2, 0, 3, 0, 1, 1 } },
	PlainCase{ "KirchhoffFormClipped", true, true, false, 0, { 0, 0, 0, 0, 3, 0, 0 } },
	PlainCase{ "GravityAlongY", true, false, true, 1, { 0, 0, 1, 0, 1, 1, 0 } },
	PlainCase{ "KirchhoffGravityAlongZ", false, true, true, 2, { 0, 0, 0, 3, 0, 0, 0 } }
), [](const ::testing::TestParamInfo<PlainCase> & info) { return std::string(info.param.name); });


TEST(PlainSideRecord, CopiesWhatTheFluxLoopReads) {
	ModuleTestModel model;
	const MM::Material * a = &model.addMaterial(MI::VAPOR_TIGHT, 0.3);
	const MM::Material * b = &model.addMaterial(MI::WATER_TIGHT, 0.25);
	model.declare(KOR::Quantity::QT_STATE, {"Temperature", "LiquidContent"});
	model.declare(KOR::Quantity::QT_FLUX, {"FluxHeatConduction"});
	model.buildRow({0.1, 0.3}, {a, b});
	const PlainSide p = makePlainSide(model.sides[0], model);
	EXPECT_EQ(p.side, 0u);
	EXPECT_EQ(p.left, 0u);
	EXPECT_EQ(p.right, 1u);
	EXPECT_EQ(p.materialFlags, MI::VAPOR_TIGHT | MI::WATER_TIGHT);
	EXPECT_DOUBLE_EQ(p.distance, 0.2);
	EXPECT_DOUBLE_EQ(p.widthFractionLeft, 0.25);
	EXPECT_DOUBLE_EQ(p.widthFractionRight, 0.75);
	EXPECT_EQ(p.materialLeft, a);
	EXPECT_EQ(p.materialRight, b);
	EXPECT_EQ(p.thetaEffLeft, 0.3);
	EXPECT_EQ(p.thetaEffRight, 0.25);
	// the rows the loops address directly
	EXPECT_EQ(model.elementStates.values() + p.leftStates, model.elementStates[0].data());
	EXPECT_EQ(model.elementStates.values() + p.rightStates, model.elementStates[1].data());
	EXPECT_EQ(model.sideFluxes.values() + p.fluxes, model.sideFluxes[0].data());
}


TEST(PlainSideClipping, HalfStepBelowSaturationHalvesTheFlux) {
	// the smooth step's value where it acts: the target (right element) half a step width below
	// THETA_EFF receives half the flux, from the plain loop as from the general path
	ModuleTestModel model;
	model.declare(KOR::Quantity::QT_FLUX, {"FluxVaporDiffusion"});
	model.declare(KOR::Quantity::QT_STATE, {"VaporPressure", "RelativeHumidity", "VaporPermeability", "LiquidContent"});
	const MM::Material * m = &model.addMaterial(0, 0.3);
	model.buildRow({0.1, 0.2}, {m, m});
	model.state(0, "VaporPressure") = 1500;
	model.state(1, "VaporPressure") = 1000;
	model.state(0, "VaporPermeability") = 2e-10;
	model.state(1, "VaporPermeability") = 1e-10;
	model.state(1, "LiquidContent") = 0.3 - 0.5*OVERFILLING_STEP_WIDTH;
	model.m_settings.preventOverfilling = true;
	ModuleFluxVaporDiffusion module;
	module.resolveQuantityIndices();
	const PlainSide p = makePlainSide(model.sides[0], model);
	module.updatePlainFluxes(&p, 1);
	const double unclipped = 500*(2.0/3*1e-10 + 1.0/3*2e-10)/0.15;
	EXPECT_NEAR(model.flux(0, "FluxVaporDiffusion"), 0.5*unclipped, 1e-9*unclipped);
}
