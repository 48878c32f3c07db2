// Heat conduction boundary flux: the kinds against hand-computed values, direction signs and the
// gain/loss split at lower and upper boundaries, set-up errors, conservation with the internal flux.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "BCFluxTestModel.h"
#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"
#include "VALLORN_MODEL_ModuleFluxHeatConduction.h"
#include "VALLORN_MODEL_ModuleRegistry.h"

using namespace VALLORN_MODEL;
using VallornTest::BCFluxTestModel;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;

namespace {

const char * const PREPARE_ID = "[ModuleBCFluxHeatConduction::prepareCalculations]";

class BCHeatConductionTest : public ::testing::Test {
protected:
	void SetUp() override {
		model.declare(KOR::Quantity::QT_STATE, {"Temperature", "ThermalConductivity"});
		model.declare(KOR::Quantity::QT_BCFLUX, {"FluxHeatConduction", "FluxHeatConductionGain", "FluxHeatConductionLoss"});
		mat = &model.addMaterial();
		model.buildWithBoundaries({0.1, 0.2, 0.05}, {mat, mat, mat});
		const double T[3] = {293.15, 290.15, 285.15};
		const double lambda[3] = {1.2, 0.04, 0.8};
		for (unsigned int i = 0; i < 3; ++i) {
			model.state(i, "Temperature") = T[i];
			model.state(i, "ThermalConductivity") = lambda[i];
		}
		bc.m_name = "Outside";
		bc.m_type = BC::C_HeatConduction;
		bc.m_kind = BC::K_Exchange;
		bc.m_para[BC::P_ExchangeCoefficient].set("ExchangeCoefficient", 8);
		BCFluxTestModel::link(bc, temperature, CC::C_Temperature, 273.15);
		model.lowerInterface.m_boundaryConditions[BC::C_HeatConduction] = {&bc};
		model.upperInterface.m_boundaryConditions[BC::C_HeatConduction] = {&bc};
		module.resolveQuantityIndices();
	}
	void update() {
		module.updateFlux(model.lowerSide);
		module.updateFlux(model.upperSide);
	}
	double flux(unsigned int s) { return model.bcflux(s, "FluxHeatConduction"); }
	double gain(unsigned int s) { return model.bcflux(s, "FluxHeatConductionGain"); }
	double loss(unsigned int s) { return model.bcflux(s, "FluxHeatConductionLoss"); }

	BCFluxTestModel model;
	MM::Material * mat = nullptr;
	BC bc;
	CC temperature, heatFlux, wind;
	ModuleBCFluxHeatConduction module;
};

} // namespace


TEST_F(BCHeatConductionTest, KindsAgainstHandValues) {
	BCFluxTestModel::link(bc, heatFlux, CC::C_HeatFlux, 35);
	BCFluxTestModel::link(bc, wind, CC::C_WindVelocity, 4);
	bc.m_para[BC::P_ExchangeSlope].set("ExchangeSlope", 1.5);
	bc.m_para[BC::P_ExchangeExponent].set("ExchangeExponent", 0.5);
	// surface element temperatures: lower 293.15 K, upper 285.15 K; ambient 273.15 K
	struct Case { BC::kind_t kind; double qLower; double qUpper; };
	const Case cases[] = {
		{BC::K_Exchange,			8*(273.15 - 293.15),			8*(273.15 - 285.15)},
		{BC::K_ExchangeVelocity,	(8 + 1.5*2)*(273.15 - 293.15),	(8 + 1.5*2)*(273.15 - 285.15)},
		{BC::K_SurfaceValue,		1e5*(273.15 - 293.15),			1e5*(273.15 - 285.15)},
		{BC::K_ImposedFlux,			35,								35}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.kind);
		bc.m_kind = c.kind;
		update();
		// lower boundary: construction above, flux into it is positive x direction
		EXPECT_NEAR(flux(model.lowerSide), c.qLower, 1e-9);
		// upper boundary: construction below, flux into it is negative x direction
		EXPECT_NEAR(flux(model.upperSide), -c.qUpper, 1e-9);
	}
}


TEST_F(BCHeatConductionTest, GainAndLossReferToTheConstruction) {
	// heat into the construction at both boundaries (warm ambient)
	temperature.m_currentValue = 303.15;
	update();
	EXPECT_NEAR(gain(model.lowerSide), 8*10.0, 1e-9);
	EXPECT_EQ(loss(model.lowerSide), 0.0);
	EXPECT_NEAR(flux(model.upperSide), -8*18.0, 1e-9);	// stored against the x direction...
	EXPECT_NEAR(gain(model.upperSide), 8*18.0, 1e-9);	// ...but booked as gain
	EXPECT_EQ(loss(model.upperSide), 0.0);

	// heat out of the construction at both boundaries (cold ambient)
	temperature.m_currentValue = 273.15;
	update();
	EXPECT_NEAR(loss(model.lowerSide), 8*20.0, 1e-9);
	EXPECT_EQ(gain(model.lowerSide), 0.0);
	EXPECT_NEAR(flux(model.upperSide), 8*12.0, 1e-9);
	EXPECT_NEAR(loss(model.upperSide), 8*12.0, 1e-9);
	EXPECT_EQ(gain(model.upperSide), 0.0);
}


TEST_F(BCHeatConductionTest, HeatingOrCoolingOnly) {
	// lower: ambient colder than the surface (q < 0); upper: warmer (q > 0)
	temperature.m_currentValue = 289.15;
	struct Case { int mode; double qLower; double qUpper; };
	for (const Case & c : {Case{1, 0.0, 8*4.0}, Case{2, -8*4.0, 0.0}, Case{0, -8*4.0, 8*4.0}, Case{7, -8*4.0, 8*4.0}}) {
		SCOPED_TRACE(c.mode);
		bc.m_intPara[BC::IP_HeatingCooling].set("HeatingCooling", c.mode);
		update();
		EXPECT_NEAR(flux(model.lowerSide), c.qLower, 1e-9);
		EXPECT_NEAR(flux(model.upperSide), -c.qUpper, 1e-9);
	}
}


TEST_F(BCHeatConductionTest, NothingInForceGivesZeros) {
	update();
	VALLORN::Schedule off;
	off.m_enabled = false;
	bc.schedule = &off;
	update();
	for (unsigned int s : {model.lowerSide, model.upperSide}) {
		EXPECT_EQ(flux(s), 0.0);
		EXPECT_EQ(gain(s), 0.0);
		EXPECT_EQ(loss(s), 0.0);
	}
}


TEST_F(BCHeatConductionTest, PrepareChecksReferencesAndParameters) {
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));
	EXPECT_NO_THROW(module.prepareCalculations(0));	// internal side without interface

	bc.m_kind = BC::K_ExchangeVelocity;
	VallornTest::expectKORException([&]() { module.prepareCalculations(model.lowerSide); },
		"Invalid reference in boundary condition 'Outside' with type 'Heat conduction'.\n"
		"A climate condition of type 'Wind velocity' needs to be specified.", PREPARE_ID);
	BCFluxTestModel::link(bc, wind, CC::C_WindVelocity, 4);
	VallornTest::expectKORException([&]() { module.prepareCalculations(model.lowerSide); },
		"Missing parameter 'Slope coefficient for moving air' [Slope coefficient for moving air] "
		"in boundary condition 'Outside'.", PREPARE_ID);

	// an exponent the power function would refuse at every evaluation stops the set-up
	bc.m_para[BC::P_ExchangeSlope].set("ExchangeSlope", 1.5);
	bc.m_para[BC::P_ExchangeExponent].set("ExchangeExponent", 51);
	EXPECT_THROW(module.prepareCalculations(model.lowerSide), KOR::Exception);
	bc.m_para[BC::P_ExchangeExponent].set("ExchangeExponent", 0.5);
	EXPECT_NO_THROW(module.prepareCalculations(model.lowerSide));

	bc.m_kind = BC::K_ImposedFlux;
	VallornTest::expectKORException([&]() { module.prepareCalculations(model.lowerSide); },
		"Invalid reference in boundary condition 'Outside' with type 'Heat conduction'.\n"
		"A climate condition of type 'Imposed heat flux' needs to be specified.", PREPARE_ID);

	bc.m_kind = BC::K_StandardRainModel;
	VallornTest::expectKORException([&]() { module.prepareCalculations(model.lowerSide); },
		"Invalid kind type of the boundary condition 'Outside' with type 'Heat conduction'.", PREPARE_ID);

	// the pipe kind starts with its fluid heat capacity (at the start of a chain, without fluid properties)
	bc.m_kind = BC::K_PipeCollectorModel;
	VallornTest::expectKORException([&]() { module.prepareCalculations(model.lowerSide); },
		"Missing parameter 'Pipe collector model: heat capacity of fluid' [Pipe collector model: heat capacity of "
		"fluid] in boundary condition 'Outside'.", PREPARE_ID);
}


TEST_F(BCHeatConductionTest, ConservationWithTheInternalFlux) {
	model.declare(KOR::Quantity::QT_FLUX, {"FluxHeatConduction"});
	ModuleFluxHeatConduction internal;
	internal.resolveQuantityIndices();
	internal.updateFlux(0);
	internal.updateFlux(1);
	temperature.m_currentValue = 289.15;	// gain at the upper, loss at the lower boundary
	update();
	// per element: flux through its x- side minus flux through its x+ side (area 1)
	const unsigned int xMinus[3] = {model.lowerSide, 0, 1};
	const unsigned int xPlus[3] = {0, 1, model.upperSide};
	double total = 0;
	for (unsigned int e = 0; e < 3; ++e)
		total += flux(xMinus[e]) - flux(xPlus[e]);
	const double netGain = gain(model.lowerSide) - loss(model.lowerSide) + gain(model.upperSide) - loss(model.upperSide);
	EXPECT_NEAR(total, netGain, 1e-9);
	EXPECT_NEAR(netGain, 8*(289.15 - 293.15) + 8*(289.15 - 285.15), 1e-9);
	// the boundary element of the upper side receives +q through its x+ side
	EXPECT_NEAR(-flux(model.upperSide), 8*4.0, 1e-9);
}


TEST_F(BCHeatConductionTest, RegistryCreatesTheModule) {
	std::unique_ptr<AbstractModuleFlux> m(ModuleRegistry::createModuleFlux("BCFluxHeatConduction"));
	EXPECT_TRUE(m->isBoundaryFlux());
	EXPECT_STREQ(m->description(), "Boundary Condition: Heat Conduction Flux (KOR)");
	QuantityDescriptionSet q;
	m->quantityDescriptions(q);
	ASSERT_EQ(q.size(), 3u);
	EXPECT_EQ(q.find(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxHeatConduction", 0))->balanceEquationId, BEID_HEAT);
	EXPECT_EQ(q.find(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxHeatConductionGain", 0))->balanceEquationId, 0u);
	EXPECT_EQ(q.find(QuantityDescription(KOR::Quantity::QT_BCFLUX, "FluxHeatConductionLoss", 0))->balanceEquationId, 0u);
}
