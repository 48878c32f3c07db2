/*	Tests of the salt flux modules against hand calculations on a small stand-in model:
	- the internal salt transport: upwinding of the salt carried by the liquid flux, diffusion
	  by the molality difference through the weighted coefficient and a contact's salt
	  resistance, and the cases that stop it (water-tight materials, foils, an element without
	  water);
	- the solution contact at a boundary: imposed and surface-value liquid fluxes with the salt
	  and enthalpy they carry, the overfilling clip of inflows, surface diffusion, the sign at
	  both ends, and no fluxes without a condition in force or at a water-tight material;
	- the set-up checks of the solution contact.
*/
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Math.h>

#include <VALLORN_ContactCond.h>
#include <VALLORN_ModelSettingsSalt.h>

#include "BCFluxTestModel.h"
#include "VALLORN_MODEL_ModuleBCFluxSolutionContact.h"
#include "VALLORN_MODEL_ModuleFluxSaltTransport.h"
#include "VALLORN_MODEL_Salts.h"

using VallornTest::BCFluxTestModel;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

namespace {

const double M = 0.05844277;

/*! Row of three elements (widths 2, 4, 4 mm) with the salt model of the test database (NaCl with
	halite) and the states the salt fluxes read.
*/
class SaltFluxTest : public ::testing::Test {
protected:
	void SetUp() override {
		VALLORN::ModelSettingsSalt settings;
		settings.m_saltDatabase = KOR::Path(std::string(SALT_TEST_DATA) + "/salts.sdb");
		settings.m_saltSpeciesIDs = "NaCl(aq) Halite";
		salts.init(settings, {});
		model.m_salts = &salts;
		wet = &model.addMaterial();
		tight = &model.addMaterial(MM::MaterialIdentification::WATER_TIGHT);
		model.declare(KOR::Quantity::QT_STATE, { "Temperature", "Molality", "MoistureMassDensity",
			"SaltMassDensity_NaCl(aq)", "SaltDiffusionCoefficient", "LiquidPressure", "KirchhoffPotentialLiquidFlux",
			"LiquidPermeability", "LiquidContent" });
		model.declare(KOR::Quantity::QT_FLUX, { "FluxSaltConvection", "FluxSaltDiffusion", "FluxLiquidConvection",
			"FluxEnthalpyLiquidConvection" });
		model.buildWithBoundaries({ 0.002, 0.004, 0.004 }, { wet, wet, wet });
		setElement(0, 100, 2, 1e-6);
		setElement(1, 200, 1, 3e-6);
		setElement(2, 150, 1, 3e-6);
	}
	/*! Water m (kg/m3), molality b and diffusion coefficient D of element e. */
	void setElement(unsigned int e, double m, double b, double D) {
		model.state(e, "MoistureMassDensity") = m;
		model.state(e, "Molality") = b;
		model.state(e, "SaltMassDensity_NaCl(aq)") = M*b*m;
		model.state(e, "SaltDiffusionCoefficient") = D;
		model.state(e, "Temperature") = 293.15;
		model.state(e, "LiquidContent") = m/1000;
	}

	VALLORN_MODEL::Salts	salts;
	BCFluxTestModel			model;
	MM::Material *			wet = nullptr;
	MM::Material *			tight = nullptr;
	VallornTest::CapturingMessageHandler messages;
};

} // namespace


TEST_F(SaltFluxTest, InternalSaltTransport) {
	VALLORN_MODEL::ModuleFluxSaltTransport f;
	EXPECT_EQ(f.evaluationPriority(), 2);
	f.resolveQuantityIndices();
	// side 0 between elements 0 (2 mm) and 1 (4 mm): weights 1/3 and 2/3, distance 3 mm
	const double D = (1e-6 + 2*3e-6)/3;
	const double d = 0.003;

	struct Case {
		const char * name;
		double jl;				// liquid flux of the side
		double convection;		// expected salt convection
	};
	const Case cases[] = {
		{ "water to the right carries the left salt per water",	2e-6,	M*2*2e-6 },
		{ "water to the left carries the right salt per water",	-2e-6,	-M*1*2e-6 },
		{ "no water flux",										0,		0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		model.flux(0, "FluxLiquidConvection") = c.jl;
		f.updateFlux(0);
		EXPECT_NEAR(model.flux(0, "FluxSaltConvection"), c.convection, 1e-20);
		EXPECT_NEAR(model.flux(0, "FluxSaltDiffusion"), D*M*(2 - 1)/d, 1e-18);
	}

	// equal molalities: no diffusion, whatever the water does
	model.flux(1, "FluxLiquidConvection") = 1e-6;
	f.updateFlux(1);
	EXPECT_EQ(model.flux(1, "FluxSaltDiffusion"), 0);
	EXPECT_NEAR(model.flux(1, "FluxSaltConvection"), M*1*1e-6, 1e-20);

	// a contact's salt resistance lies in series with the diffusion
	VALLORN::ContactCond cc;
	cc.m_type = VALLORN::ContactCond::C_AdditionalResistance;
	cc.m_para[VALLORN::ContactCond::P_SaltDiffusionResistance].set("SaltDiffusionResistance", 5e3);
	cc.setupFoilResistances();
	model.sides[0].assignedContactCond = &cc;
	f.updateFlux(0);
	EXPECT_NEAR(model.flux(0, "FluxSaltDiffusion"), M*(2 - 1)/(d/D + 5e3), 1e-18);

	// a foil lets no salt through: neither the tiny water flux nor diffusion carry any
	VALLORN::ContactCond foil;
	foil.m_type = VALLORN::ContactCond::C_Foil;
	foil.setupFoilResistances();
	model.sides[0].assignedContactCond = &foil;
	f.updateFlux(0);
	EXPECT_LT(std::fabs(model.flux(0, "FluxSaltDiffusion")), 1e-20);
	// an additional resistance that blocks salt stops both fluxes
	VALLORN::ContactCond blocking;
	blocking.m_type = VALLORN::ContactCond::C_AdditionalResistance;
	blocking.m_para[VALLORN::ContactCond::P_SaltDiffusionResistance].set("SaltDiffusionResistance", 1e30);
	blocking.setupFoilResistances();
	ASSERT_TRUE(blocking.blocksFlux(VALLORN::ContactCond::FK_Salt));
	model.sides[0].assignedContactCond = &blocking;
	model.flux(0, "FluxLiquidConvection") = 2e-6;
	f.updateFlux(0);
	EXPECT_EQ(model.flux(0, "FluxSaltConvection"), 0);
	EXPECT_EQ(model.flux(0, "FluxSaltDiffusion"), 0);
	model.sides[0].assignedContactCond = nullptr;

	// an element without water carries no salt (and no 0/0)
	setElement(0, 0, 0, 1e-6);
	model.state(0, "SaltMassDensity_NaCl(aq)") = 1e-3;
	f.updateFlux(0);
	EXPECT_EQ(model.flux(0, "FluxSaltConvection"), 0);
	EXPECT_TRUE(std::isfinite(model.flux(0, "FluxSaltDiffusion")));

	// a water-tight material on either side stops both fluxes
	model.elements[1].mat = tight;
	f.updateFlux(0);
	f.updateFlux(1);
	for (unsigned int s : { 0u, 1u }) {
		EXPECT_EQ(model.flux(s, "FluxSaltConvection"), 0);
		EXPECT_EQ(model.flux(s, "FluxSaltDiffusion"), 0);
	}
}


TEST_F(SaltFluxTest, SolutionContactImposedFlux) {
	VALLORN_MODEL::ModuleBCFluxSolutionContact f;
	EXPECT_EQ(f.evaluationPriority(), 3);
	f.resolveQuantityIndices();
	BC bc;
	bc.m_name = "Brine";
	bc.m_type = BC::C_SolutionContact;
	bc.m_kind = BC::K_ImposedFlux;
	CC flow, conc, temp;
	BCFluxTestModel::link(bc, flow, CC::C_WaterFlux, 1e-5);
	BCFluxTestModel::link(bc, conc, CC::C_SolutionConcentration, 3);
	BCFluxTestModel::link(bc, temp, CC::C_Temperature, 283.15);
	model.lowerInterface.m_boundaryConditions[BC::C_SolutionContact] = { &bc };
	model.upperInterface.m_boundaryConditions[BC::C_SolutionContact] = { &bc };
	f.prepareCalculations(model.lowerSide);
	f.prepareCalculations(model.upperSide);

	// inflow carries the condition's solution; stored against x at the upper end
	f.updateFlux(model.lowerSide);
	f.updateFlux(model.upperSide);
	const double jdLower = 1e-6*M*(3 - 2)/0.002*2;
	const double jdUpper = 3e-6*M*(3 - 1)/0.004*2;
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxLiquidConvection"), 1e-5);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxSaltConvection"), 1e-5*3*M);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxEnthalpyLiquidConvection"), 1e-5*4180*283.15);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxSaltDiffusion"), jdLower);
	EXPECT_DOUBLE_EQ(model.bcflux(model.upperSide, "FluxLiquidConvection"), -1e-5);
	EXPECT_DOUBLE_EQ(model.bcflux(model.upperSide, "FluxSaltConvection"), -1e-5*3*M);
	EXPECT_DOUBLE_EQ(model.bcflux(model.upperSide, "FluxSaltDiffusion"), -jdUpper);

	// outflow carries the element's salt per water at the element's temperature, never clipped
	flow.m_currentValue = -1e-5;
	model.state(0, "LiquidContent") = 0.3;
	f.updateFlux(model.lowerSide);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxLiquidConvection"), -1e-5);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxSaltConvection"), -1e-5*M*2);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxEnthalpyLiquidConvection"), -1e-5*4180*293.15);

	// inflow into an element close to THETA_EFF (0.3) is reduced smoothly, at THETA_EFF stopped
	flow.m_currentValue = 1e-5;
	for (double theta : { 0.29995, 0.3, 0.31 }) {
		SCOPED_TRACE(theta);
		model.state(0, "LiquidContent") = theta;
		f.updateFlux(model.lowerSide);
		const double g = KOR::smoothStep(0.3 - theta, 1e-4);
		EXPECT_NEAR(model.bcflux(model.lowerSide, "FluxLiquidConvection"), 1e-5*g, 1e-20);
		EXPECT_NEAR(model.bcflux(model.lowerSide, "FluxSaltConvection"), 1e-5*g*3*M, 1e-20);
	}
	model.state(0, "LiquidContent") = 0.1;

	// a scheduled condition out of force and a water-tight element give no fluxes at all
	VALLORN::Schedule later = VallornTest::scheduleFor(3600, 3600);
	bc.schedule = &later;
	f.updateFlux(model.lowerSide);
	for (const char * q : { "FluxLiquidConvection", "FluxSaltConvection", "FluxSaltDiffusion", "FluxEnthalpyLiquidConvection" })
		EXPECT_EQ(model.bcflux(model.lowerSide, q), 0) << q;
	bc.schedule = nullptr;
	model.elements[0].mat = tight;
	f.updateFlux(model.lowerSide);
	for (const char * q : { "FluxLiquidConvection", "FluxSaltConvection", "FluxSaltDiffusion", "FluxEnthalpyLiquidConvection" })
		EXPECT_EQ(model.bcflux(model.lowerSide, q), 0) << q;

	// on an interface without solution contact only the salt fluxes are written: the liquid and
	// enthalpy fluxes of other boundary modules stay
	model.elements[0].mat = wet;
	model.lowerInterface.m_boundaryConditions[BC::C_SolutionContact].clear();
	model.bcflux(model.lowerSide, "FluxLiquidConvection") = 7e-6;
	model.bcflux(model.lowerSide, "FluxSaltDiffusion") = 1;
	f.updateFlux(model.lowerSide);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxLiquidConvection"), 7e-6);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxSaltDiffusion"), 0);
}


TEST_F(SaltFluxTest, SolutionContactSurfaceValueOnBrick) {
	MM::Material & brick = model.addMaterial();
	brick.read(KOR::Path(MATERIAL_TEST_DATA "/Brick_101.m6"));
	brick.prepareCalculation(true);
	model.elements[0].mat = &brick;
	VALLORN_MODEL::ModuleBCFluxSolutionContact f;
	f.resolveQuantityIndices();
	BC bc;
	bc.m_name = "Brine";
	bc.m_type = BC::C_SolutionContact;
	bc.m_kind = BC::K_SurfaceValue;
	CC head, conc, temp;
	BCFluxTestModel::link(bc, head, CC::C_PressureHead, 0.1);
	BCFluxTestModel::link(bc, conc, CC::C_SolutionConcentration, 2);
	BCFluxTestModel::link(bc, temp, CC::C_Temperature, 293.15);
	model.lowerInterface.m_boundaryConditions[BC::C_SolutionContact] = { &bc };
	model.state(0, "LiquidPressure") = -1e6;
	model.state(0, "LiquidPermeability") = 1e-12;
	f.updateFlux(model.lowerSide);
	const double pl = 1000*9.81*0.1;
	const double K = brick.m_moistureTransport[0].Kl(brick.m_moistureStorage.Thetal_pl(pl, 293.15));
	const double c = (pl + 1e6)*0.5*(K + 1e-12)/0.002*2;
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxLiquidConvection"), c);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxSaltConvection"), c*2*M);
	// equal molality: no surface diffusion
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxSaltDiffusion"), 0);
}


TEST_F(SaltFluxTest, SolutionContactSetupChecks) {
	VALLORN_MODEL::ModuleBCFluxSolutionContact f;
	struct Case { int kind; std::vector<int> references; const char * message; };
	const Case cases[] = {
		{ BC::K_Exchange, { CC::C_PressureHead, CC::C_Temperature, CC::C_SolutionConcentration },
		  "Invalid kind type of the boundary condition 'Brine'" },
		{ BC::K_SurfaceValue, { CC::C_Temperature, CC::C_SolutionConcentration }, "Invalid reference in boundary condition 'Brine'" },
		{ BC::K_ImposedFlux, { CC::C_PressureHead, CC::C_Temperature, CC::C_SolutionConcentration },
		  "Invalid reference in boundary condition 'Brine'" },
		{ BC::K_SurfaceValue, { CC::C_PressureHead, CC::C_SolutionConcentration }, "Invalid reference in boundary condition 'Brine'" },
		{ BC::K_SurfaceValue, { CC::C_PressureHead, CC::C_Temperature }, "Invalid reference in boundary condition 'Brine'" },
		{ BC::K_HydrostaticProfile, { CC::C_PressureHead, CC::C_Temperature, CC::C_SolutionConcentration }, nullptr },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.kind);
		BC bc;
		bc.m_name = "Brine";
		bc.m_type = BC::C_SolutionContact;
		bc.m_kind = static_cast<BC::kind_t>(c.kind);
		std::vector<CC> ccs(c.references.size());
		for (std::size_t i = 0; i < ccs.size(); ++i)
			BCFluxTestModel::link(bc, ccs[i], c.references[i], 1);
		model.lowerInterface.m_boundaryConditions[BC::C_SolutionContact] = { &bc };
		if (c.message == nullptr) {
			EXPECT_NO_THROW(f.prepareCalculations(model.lowerSide));
			continue;
		}
		try {
			f.prepareCalculations(model.lowerSide);
			ADD_FAILURE() << "accepted";
		}
		catch (KOR::Exception & ex) {
			EXPECT_NE(ex.msgStack().find(c.message), std::string::npos) << ex.msgStack();
		}
	}
}
