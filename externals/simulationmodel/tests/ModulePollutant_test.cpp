/*	Tests of the pollutant (VOC) modules against hand calculations on a small stand-in model:
	- the balance module: initial phases by material, states and the phase exchange, VOC-tight
	  elements left alone;
	- the internal diffusion flux: weighted mean permeability inside materials, the surface
	  transfer at an air element (default coefficient and contact condition), VOC-tight sides;
	- the surface flux: exchange with the ambient VOC density, the reference temperature, the
	  sign at both ends of the row, VOC-tight elements and the set-up errors.
	- the air change, whose pollutant load this build lacks, refuses the pollutant balance.
	The VOC data come from a small database: toluene in a board (DM 1e-7 m2/s, Km 2) and the
	generated air record.
*/
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_Exception.h>

#include <POM_PollutantModule.h>

#include <VALLORN_ContactCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_InitialCond.h>

#include "BCFluxTestModel.h"
#include "VALLORN_MODEL_ModuleBCFluxVOCDiffusion.h"
#include "VALLORN_MODEL_ModuleBEPollutant.h"
#include "VALLORN_MODEL_ModuleFluxVOCDiffusion.h"
#include "VALLORN_MODEL_ModuleSourceAirChange.h"

using VALLORN_MODEL::ModuleModelInterface;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

namespace {

const double TREF = 296.15;
const double THETA_POR = 0.4;

/*! Row of four elements: air, board, board, tight material (no VOC data); boundary sides at both
	ends; the pollutant module with toluene in board and air.
*/
class PollutantTest : public ::testing::Test {
protected:
	void SetUp() override {
		const std::string database =
			"TABLE VOC_MATERIAL_DATA\nENTITY\nToluene\nBoard\n1e-7\n2\n\n"
			"TABLE VOC_DATA\nENTITY Toluene\ntoluene\nC7H8\n0.09214 kg/mol\n867\n"
			"273.15 293.15 313.15\n0.0396 0.109 0.262\n273.15 373.15\n7.6e-6 1.3e-5\n";
		pollutants.readDatabase(KOR::Path(dir.writeFile("vocs.vdb", database)));
		std::string err;
		ASSERT_TRUE(pollutants.init({ "Toluene" }, { "Air", "Board" }, true, err)) << err;
		MM::Material & air = model.addMaterial(MM::MaterialIdentification::AIR, 0.99, 0.99);
		MM::Material & board = model.addMaterial(0, 0.35, THETA_POR);
		MM::Material & tight = model.addMaterial(0, 0.1, 0.1);
		model.declare(KOR::Quantity::QT_STATE, {"IntrinsicVOCDensity", "PartialPressureVOC", "VOCMassDensityGas",
			"VOCMassDensityAdsorbed", "VOCPermeability"});
		model.declare(KOR::Quantity::QT_SOURCE, {"VOCDesorptionRate", "VOCAdsorptionRate"});
		model.declare(KOR::Quantity::QT_FLUX, {"FluxVOCDiffusion"});
		model.buildWithBoundaries({ 0.01, 0.002, 0.003, 0.01 }, { &air, &board, &board, &tight });
		model.m_pollutantModule = &pollutants;
		model.m_vocMaterialIndex = { 0, 1, ModuleModelInterface::NO_VOC_MATERIAL };
		R = pollutants.vocDataRefs[0]->gasConstant();
	}

	VallornTest::TempDir			dir;
	POM::PollutantModule			pollutants;
	VallornTest::BCFluxTestModel	model;
	double							R = 0;
};

} // namespace


TEST_F(PollutantTest, BalanceInitialPhasesAndExchange) {
	VALLORN_MODEL::ModuleBEPollutant be;
	be.resolveQuantityIndices();
	VALLORN::InitialCond ic;
	ic.m_type = VALLORN::InitialCond::C_VOCMass;
	ic.m_value.set("Value", 1e-6);
	for (VALLORN_MODEL::ElementData & e : model.elements)
		e.initialConditions.push_back(&ic);

	// air all gas, board all adsorbed, tight material nothing
	const double expected[4][2] = { { 1e-6, 0 }, { 0, 1e-6 }, { 0, 1e-6 }, { 0, 0 } };
	for (unsigned int e = 0; e < 4; ++e) {
		double y[2] = { -1, -1 };
		be.setInitialConditions(e, y);
		EXPECT_EQ(y[0], expected[e][0]) << e;
		EXPECT_EQ(y[1], expected[e][1]) << e;
	}

	// board element at the reference temperature: partial pressure, permeability, exchange rate
	const double rhoG = 2e-6, rhoA = 3e-6, V = model.elements[1].V;
	be.updateStates(1, std::vector<double>{ rhoG, rhoA }.data());
	const double rhoI = rhoG/THETA_POR;
	EXPECT_DOUBLE_EQ(model.state(1, "IntrinsicVOCDensity"), rhoI);
	EXPECT_DOUBLE_EQ(model.state(1, "PartialPressureVOC"), rhoI*R*TREF);
	EXPECT_DOUBLE_EQ(model.state(1, "VOCPermeability"), pollutants.logKVOC(0, 1, TREF));
	const double r = (rhoI - rhoA/2)*0.1/V;
	const unsigned int des = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCDesorptionRate"));
	const unsigned int ads = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCAdsorptionRate"));
	EXPECT_DOUBLE_EQ(model.elementSources[1][ads], r);
	EXPECT_DOUBLE_EQ(model.elementSources[1][des], -r);

	// equilibrium: no exchange
	be.updateStates(2, std::vector<double>{ rhoG, 2*rhoI }.data());
	EXPECT_EQ(model.elementSources[2][ads], 0);

	// air: the gas density is the intrinsic one, permeability of still air, no exchange
	be.updateStates(0, std::vector<double>{ rhoG, 0 }.data());
	EXPECT_DOUBLE_EQ(model.state(0, "IntrinsicVOCDensity"), rhoG);
	EXPECT_DOUBLE_EQ(model.state(0, "VOCPermeability"), pollutants.vocDataRefs[0]->Dair(TREF)/(R*TREF));
	EXPECT_EQ(model.elementSources[0][ads], 0);

	// VOC-tight: nothing written
	model.state(3, "PartialPressureVOC") = -7;
	be.updateStates(3, std::vector<double>{ 1, 1 }.data());
	EXPECT_EQ(model.state(3, "PartialPressureVOC"), -7);
}


TEST_F(PollutantTest, InternalDiffusionFlux) {
	VALLORN_MODEL::ModuleFluxVOCDiffusion f;
	f.resolveQuantityIndices();
	const double p[4] = { 1e-3, 3e-3, 2e-3, 5e-3 };
	const double P[4] = { 7e-10, 2e-11, 5e-11, 1 };
	for (unsigned int e = 0; e < 4; ++e) {
		model.state(e, "PartialPressureVOC") = p[e];
		model.state(e, "VOCPermeability") = P[e];
	}
	for (unsigned int s = 0; s < 3; ++s)
		f.updateFlux(s);
	// air | board: default surface transfer, not the permeabilities
	EXPECT_DOUBLE_EQ(model.flux(0, "FluxVOCDiffusion"), 2.5e-8*(p[0] - p[1]));
	// board | board: weighted mean permeability over the centre distance
	const VALLORN_MODEL::SideData & s1 = model.sides[1];
	EXPECT_DOUBLE_EQ(model.flux(1, "FluxVOCDiffusion"),
					 (s1.widthFractionLeft*P[1] + s1.widthFractionRight*P[2])*(p[1] - p[2])/s1.distance);
	// board | VOC-tight: nothing
	EXPECT_EQ(model.flux(2, "FluxVOCDiffusion"), 0);

	// a VOCMassTransfer contact gives beta_c / (R 296.15); a negative one is refused
	VALLORN::ContactCond contact;
	contact.m_type = VALLORN::ContactCond::C_VOCMassTransfer;
	contact.m_para[VALLORN::ContactCond::P_VOCMassTransferCoefficient].set("VOCMassTransferCoefficient", 3e-3);
	model.sides[0].assignedContactCond = &contact;
	f.updateFlux(0);
	EXPECT_DOUBLE_EQ(model.flux(0, "FluxVOCDiffusion"), 3e-3/(R*TREF)*(p[0] - p[1]));
	contact.m_para[VALLORN::ContactCond::P_VOCMassTransferCoefficient].m_value = -1;
	VallornTest::expectKORException([&]() { f.updateFlux(0); }, "Invalid mass transfer coefficient, must be > 0.",
									"[ModuleFluxVOCDiffusion::updateFlux]");
}


TEST_F(PollutantTest, SurfaceFluxExchangesWithAmbientAir) {
	VALLORN_MODEL::ModuleBCFluxVOCDiffusion f;
	model.declare(KOR::Quantity::QT_BCFLUX, {"FluxVOCDiffusion"});
	f.resolveQuantityIndices();
	BC bc;
	bc.m_name = "Room";
	bc.m_type = BC::C_VOCDiffusion;
	bc.m_kind = BC::K_Exchange;
	bc.m_para[BC::P_ExchangeCoefficient].set("ExchangeCoefficient", 2e-4);
	CC density, temperature;
	model.link(bc, density, CC::C_VOCDensity, 5e-5);
	model.lowerInterface.m_boundaryConditions[BC::C_VOCDiffusion] = {&bc};
	model.upperInterface.m_boundaryConditions[BC::C_VOCDiffusion] = {&bc};
	const double beta = 2e-4/(R*TREF);

	// the rows's lower end is air, its upper end VOC-tight
	model.state(0, "PartialPressureVOC") = 2e-3;
	model.state(3, "PartialPressureVOC") = 2e-3;
	f.prepareCalculations(model.lowerSide);
	f.updateFlux(model.lowerSide);
	f.updateFlux(model.upperSide);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxVOCDiffusion"), beta*(R*5e-5*TREF - 2e-3));
	EXPECT_EQ(model.bcflux(model.upperSide, "FluxVOCDiffusion"), 0);

	// the ambient temperature enters only the ambient partial pressure; stored against x at the
	// upper end
	model.link(bc, temperature, CC::C_Temperature, 283.15);
	model.elements[3].mat = model.elements[1].mat;
	f.updateFlux(model.lowerSide);
	f.updateFlux(model.upperSide);
	const double g = beta*(R*5e-5*283.15 - 2e-3);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxVOCDiffusion"), g);
	EXPECT_DOUBLE_EQ(model.bcflux(model.upperSide, "FluxVOCDiffusion"), -g);

	// without a condition in force: zero
	model.lowerInterface.m_boundaryConditions[BC::C_VOCDiffusion].clear();
	f.updateFlux(model.lowerSide);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxVOCDiffusion"), 0);
}


TEST_F(PollutantTest, SurfaceFluxSetupErrors) {
	const char * const FUNC_ID = "[ModuleBCFluxVOCDiffusion::prepareCalculations]";
	VALLORN_MODEL::ModuleBCFluxVOCDiffusion f;
	BC bc;
	bc.m_name = "Room";
	bc.m_type = BC::C_VOCDiffusion;
	bc.m_kind = BC::K_Exchange;
	model.lowerInterface.m_boundaryConditions[BC::C_VOCDiffusion] = {&bc};
	CC density;

	// missing VOC density
	try { f.prepareCalculations(model.lowerSide); ADD_FAILURE() << "no exception"; }
	catch (KOR::Exception & ex) { EXPECT_NE(std::string(ex.what()).find("Invalid reference in boundary condition 'Room'"), std::string::npos); }
	// missing temperature: a warning, then the missing exchange coefficient
	model.link(bc, density, CC::C_VOCDensity, 0);
	VallornTest::CapturingMessageHandler capture;
	try { f.prepareCalculations(model.lowerSide); ADD_FAILURE() << "no exception"; }
	catch (KOR::Exception & ex) { EXPECT_NE(std::string(ex.what()).find("Missing parameter"), std::string::npos); }
	EXPECT_EQ(capture.count(KOR::MSG_WARNING, "Temperature not specified for VOC diffusion boundary condition, "
											  "assuming reference temperature of 23 C."), 1u);
	// another kind
	bc.m_para[BC::P_ExchangeCoefficient].set("ExchangeCoefficient", 1e-4);
	bc.m_kind = BC::K_SurfaceValue;
	VallornTest::expectKORException([&]() { f.prepareCalculations(model.lowerSide); },
		"Invalid kind type of the boundary condition 'Room' with type 'VOC diffusion'.", FUNC_ID);
	bc.m_kind = BC::K_Exchange;
	EXPECT_NO_THROW(f.prepareCalculations(model.lowerSide));
}


/*	The air change has no pollutant load in this build: with the pollutant balance its set-up
	stops with a clear error instead of leaving the VOC in the room untouched.
*/
TEST_F(PollutantTest, AirChangeWithPollutantBalanceIsRefused) {
	VALLORN::FieldCond fc;
	fc.m_name = "Ventilation";
	fc.m_type = VALLORN::FieldCond::C_AirChange;
	model.elements[0].fieldConditions.push_back(&fc);
	model.m_balanceEquationBits = VALLORN_MODEL::BEID_VOC_GAS | VALLORN_MODEL::BEID_VOC_ADSORBED;
	VALLORN_MODEL::ModuleSourceAirChange source;
	VallornTest::expectKORException([&]() { source.prepareCalculations(0); },
		"The pollutant load of the air change in field condition 'Ventilation' is not available in this version "
		"of the solver.", "[ModuleSourceAirChange::prepareCalculations]");
	EXPECT_NO_THROW(source.prepareCalculations(1));	// no air change there
}
