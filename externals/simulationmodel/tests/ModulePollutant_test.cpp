/*	Tests of the pollutant (VOC) modules against hand calculations on a small stand-in model:
	- the balance module: initial phases by material, states and the phase exchange, VOC-tight
	  elements left alone;
	- the internal diffusion flux: weighted mean permeability inside materials, the surface
	  transfer at an air element (default coefficient and contact condition), VOC-tight sides;
	- the surface flux: exchange with the ambient VOC density, the reference temperature, the
	  sign at both ends of the row, VOC-tight elements and the set-up errors;
	- the pollutant load of the air change, the prescribed VOC source with its schedule and its
	  set-up check, and the VOC carried by air inside and across the boundary.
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
#include "VALLORN_MODEL_ModuleBCFluxAirConvectionVOC.h"
#include "VALLORN_MODEL_ModuleFluxAirConvectionVOC.h"
#include "VALLORN_MODEL_ModuleSourceAirChange.h"
#include "VALLORN_MODEL_ModuleSourceVOC.h"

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


/*	Air change with the VOC balance alone: the load (c_a - c) n with the ambient VOC density of the
	condition (0 without one) and the element's intrinsic VOC density, switched by the schedule;
	only VOCLoadAirChange is provided.
*/
TEST_F(PollutantTest, AirChangeExchangesTheVOC) {
	model.m_balanceEquationBits = VALLORN_MODEL::BEID_VOC_GAS | VALLORN_MODEL::BEID_VOC_ADSORBED;
	model.declare(KOR::Quantity::QT_SOURCE, {"VOCLoadAirChange"});
	model.allocate();
	VALLORN_MODEL::ModuleSourceAirChange source;
	VALLORN_MODEL::QuantityDescriptionSet d;
	source.quantityDescriptions(d);
	ASSERT_EQ(d.size(), 1u);
	EXPECT_EQ(d.begin()->name, "VOCLoadAirChange");
	EXPECT_EQ(d.begin()->balanceEquationId, VALLORN_MODEL::BEID_VOC_GAS);
	source.resolveQuantityIndices();

	VALLORN::FieldCond fc;
	fc.m_name = "Ventilation";
	fc.m_type = VALLORN::FieldCond::C_AirChange;
	CC rate, outside;
	rate.m_currentValue = 2.0/3600;
	fc.m_climateConds[CC::C_FluidChangeRate] = &rate;
	model.elements[0].fieldConditions.push_back(&fc);
	EXPECT_NO_THROW(source.prepareCalculations(0));	// no temperature needed for the VOC alone
	model.state(0, "IntrinsicVOCDensity") = 4e-7;
	const unsigned int slot = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCLoadAirChange"));

	source.updateSources(0);
	EXPECT_DOUBLE_EQ(model.elementSources[0][slot], (0 - 4e-7)*2.0/3600);
	outside.m_currentValue = 1e-7;
	fc.m_climateConds[CC::C_VOCDensity] = &outside;
	source.updateSources(0);
	EXPECT_DOUBLE_EQ(model.elementSources[0][slot], (1e-7 - 4e-7)*2.0/3600);
	// out of force: no load
	const VALLORN::Schedule later = VallornTest::scheduleFor(3600, 3600);
	fc.schedule = &later;
	source.updateSources(0);
	EXPECT_EQ(model.elementSources[0][slot], 0);
	VALLORN_MODEL::setModuleModelTime(4000);
	source.updateSources(0);
	EXPECT_DOUBLE_EQ(model.elementSources[0][slot], (1e-7 - 4e-7)*2.0/3600);
	VALLORN_MODEL::setModuleModelTime(0);
}


/*	The prescribed VOC source: the value of the condition in force (the later one wins while it
	is), 0 without one; a scheduled condition without its reference is refused at set-up even while
	it is out of force.
*/
TEST_F(PollutantTest, VOCSourceFollowsTheConditionInForce) {
	model.declare(KOR::Quantity::QT_SOURCE, {"VOCSource"});
	model.allocate();
	VALLORN_MODEL::ModuleSourceVOC source;
	source.resolveQuantityIndices();
	const unsigned int slot = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCSource"));
	VALLORN::FieldCond base, boost;
	for (VALLORN::FieldCond * fc : { &base, &boost }) {
		fc->m_type = VALLORN::FieldCond::C_VOCSource;
		model.elements[1].fieldConditions.push_back(fc);
	}
	base.m_name = "Base";
	boost.m_name = "Boost";
	CC low, high;
	low.m_currentValue = 1e-9;
	high.m_currentValue = 5e-9;
	base.m_climateConds[CC::C_VOCSource] = &low;
	const VALLORN::Schedule later = VallornTest::scheduleFor(3600, 1800);
	boost.schedule = &later;

	// the scheduled condition is out of force now, but its missing reference is found
	VallornTest::expectKORException([&]() { source.prepareCalculations(1); },
		"Missing reference in field condition 'Boost' with type 'Simple VOC/pollutant source'.\n"
		"A climate condition of type 'Pollutant production rate' needs to be specified.",
		"[ModuleSourceVOC::prepareCalculations]");
	boost.m_climateConds[CC::C_VOCSource] = &high;
	EXPECT_NO_THROW(source.prepareCalculations(1));

	struct Case { double t; double value; };
	for (const Case & c : { Case{ 0, 1e-9 }, Case{ 3600, 5e-9 }, Case{ 5401, 1e-9 } }) {
		SCOPED_TRACE(c.t);
		VALLORN_MODEL::setModuleModelTime(c.t);
		source.updateSources(0);
		source.updateSources(1);
		EXPECT_EQ(model.elementSources[0][slot], 0);
		EXPECT_EQ(model.elementSources[1][slot], c.value);
	}
	VALLORN_MODEL::setModuleModelTime(0);
}


/*	VOC carried by air, with the air's volume flux (mass flux over 1.205 kg/m3): inside, the
	intrinsic VOC density of the element the air comes from, none
	across a VOC-tight element or without air flux; at the boundary the ambient density for inflow
	(clean air without one) and the element's for outflow.
*/
TEST_F(PollutantTest, AirCarriesTheVOC) {
	model.declare(KOR::Quantity::QT_STATE, {"AirPermeability"});
	model.declare(KOR::Quantity::QT_FLUX, {"FluxVOCConvection", "FluxAirConvection"});
	model.allocate();
	VALLORN_MODEL::ModuleFluxAirConvectionVOC f;
	f.resolveQuantityIndices();
	model.state(0, "IntrinsicVOCDensity") = 2e-6;
	model.state(1, "IntrinsicVOCDensity") = 5e-6;
	model.state(2, "IntrinsicVOCDensity") = 7e-6;
	struct Case { unsigned int side; double ja; double expected; };
	const Case cases[] = {
		{ 0, 1e-3, 1e-3/1.205*2e-6 },	// air to the right: left element's density
		{ 0, -1e-3, -1e-3/1.205*5e-6 },	// to the left: right element's density
		{ 1, 0, 0 },				// no air flux
		{ 2, 1e-3, 0 },				// into the VOC-tight element
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.side);
		model.flux(c.side, "FluxAirConvection") = c.ja;
		model.flux(c.side, "FluxVOCConvection") = 1;
		f.updateFlux(c.side);
		EXPECT_DOUBLE_EQ(model.flux(c.side, "FluxVOCConvection"), c.expected);
	}

	VALLORN_MODEL::ModuleBCFluxAirConvectionVOC b;
	b.resolveQuantityIndices();
	BC bc;
	bc.m_name = "Leak";
	bc.m_type = BC::C_AirConvection;
	CC pressure, density;
	model.link(bc, pressure, CC::C_GasPressure, 101325);
	model.lowerInterface.m_boundaryConditions[BC::C_AirConvection] = {&bc};
	// two warnings without temperature and ambient density, no error
	EXPECT_NO_THROW(b.prepareCalculations(model.lowerSide));
	// lower end (element 0 is elementRight): a > 0 enters
	model.bcflux(model.lowerSide, "FluxAirConvection") = 2e-3;
	b.updateFlux(model.lowerSide);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxVOCConvection"), 0);	// clean air
	model.link(bc, density, CC::C_VOCDensity, 3e-7);
	b.updateFlux(model.lowerSide);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxVOCConvection"), 3e-7*2e-3/1.205);
	model.bcflux(model.lowerSide, "FluxAirConvection") = -2e-3;
	b.updateFlux(model.lowerSide);
	EXPECT_DOUBLE_EQ(model.bcflux(model.lowerSide, "FluxVOCConvection"), -2e-3/1.205*2e-6);
	// no condition in force: nothing
	model.lowerInterface.m_boundaryConditions[BC::C_AirConvection].clear();
	b.updateFlux(model.lowerSide);
	EXPECT_EQ(model.bcflux(model.lowerSide, "FluxVOCConvection"), 0);
	// a condition without gas pressure is refused
	BC bad;
	bad.m_name = "Bad";
	bad.m_type = BC::C_AirConvection;
	model.lowerInterface.m_boundaryConditions[BC::C_AirConvection] = {&bad};
	EXPECT_THROW(b.prepareCalculations(model.lowerSide), KOR::Exception);
}
