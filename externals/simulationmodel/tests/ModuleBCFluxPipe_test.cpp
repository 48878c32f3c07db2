// Pipe collector model of the heat conduction boundary flux: heat released and return temperature
// against the effectiveness formula, the share of every side, chains traversed in flow order, the
// given-power and no-flow cases, the fluid-property mode, and the check and order of pipe chains.

#include <cmath>
#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_FluidPhysics.h>
#include <KOR_PipeHeatTransfer.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include "ModuleTestModel.h"
#include "VALLORN_MODEL_BCFluxRoutines.h"
#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"
#include "VALLORN_MODEL_PipeConnections.h"

using namespace VALLORN_MODEL;
typedef VALLORN::BoundaryCond BC;
typedef VALLORN::ClimateCond CC;
typedef ModuleBCFluxHeatConduction::ModelData PipeData;

namespace {

const double PI = 3.141592653589793;

/*! Pipe geometry of the tests: D 20 mm, wall 2 mm, lambda_p 0.35 W/mK. */
const double D = 0.02, WALL = 0.002, LAMBDA_P = 0.35;

/*! Effectiveness formula of one pipe: heat Q released (W) and return temperature for inlet Tin,
	surrounding Ts, length L, mass flow m, heat capacity c and inner coefficient alpha.
*/
struct PipeResult { double UA; double Q; double Tout; };
PipeResult effectiveness(double Tin, double Ts, double L, double m, double c, double alpha) {
	const double ro = D / 2, ri = ro - WALL;
	PipeResult r;
	r.UA = 2 * PI / (std::log(ro / ri) / LAMBDA_P + 1 / (alpha * ri));
	const double C = m * c;
	r.Q = (1 - std::exp(-r.UA * L / C)) * C * (Tin - Ts);
	r.Tout = Tin - r.Q / C;
	return r;
}

/*! Elements in a row; every pipe interface lies on its own boundary sides around chosen elements. */
class PipeTest : public ::testing::Test {
protected:
	void SetUp() override {
		setModuleModelTime(0);
		model.declare(KOR::Quantity::QT_STATE, {"Temperature"});
		model.declare(KOR::Quantity::QT_BCFLUX, {"FluxHeatConduction", "FluxHeatConductionGain", "FluxHeatConductionLoss"});
		const MM::Material * mat = &model.addMaterial();
		model.buildRow({0.1, 0.1, 0.1, 0.1}, {mat, mat, mat, mat});
		model.m_settings.firstStepZ = 0.5;	// model depth dz0
		model.m_interfaceTable = &interfaces;
		interfaces.reserve(8);
		bcs.reserve(8);
		module.resolveQuantityIndices();
	}

	/*! A pipe condition of length L in mode 1 (given inlet temperature and inner coefficient). */
	BC & addPipe(const std::string & name, double L, const std::string & fedBy = std::string()) {
		bcs.push_back(BC());
		BC & bc = bcs.back();
		bc.m_name = name + "Pipe";
		bc.m_type = BC::C_HeatConduction;
		bc.m_kind = BC::K_PipeCollectorModel;
		bc.m_para[BC::P_PipeCollectorDiameter].set("PipeCollectorDiameter", D);
		bc.m_para[BC::P_PipeCollectorThickness].set("PipeCollectorThickness", WALL);
		bc.m_para[BC::P_PipeCollectorThermalConductivity].set("PipeCollectorThermalConductivity", LAMBDA_P);
		bc.m_para[BC::P_PipeCollectorLength].set("PipeCollectorLength", L);
		bc.m_otherInterfaceReference = fedBy;
		link(bc, CC::C_HeatTransferCoefficient, 1000);
		return bc;
	}
	/*! The interface of the pipe condition on boundary sides at the listed elements (weights, area 0.05 m2). */
	void addInterface(const std::string & name, BC & bc, const std::vector<std::pair<unsigned int, double> > & at) {
		interfaces.push_back(VALLORN::Interface());
		VALLORN::Interface & iface = interfaces.back();
		iface.m_name = name;
		iface.m_boundaryConditions[BC::C_HeatConduction] = {&bc};
		for (const auto & p : at) {
			SideData s;
			s.n = static_cast<int>(model.sides.size());
			s.elementRight = &model.elements[p.first];
			s.extrapolationElement = static_cast<int>(p.first);
			s.area = 0.05;
			s.pipeWeight = p.second;
			iface.m_elementIndices.push_back(static_cast<unsigned int>(s.n));
			model.sides.push_back(s);
		}
	}
	void finish() {
		for (VALLORN::Interface & i : interfaces)
			i.m_modelData.reset(module.createModelData(i));
		for (VALLORN::Interface & i : interfaces)
			for (unsigned int s : i.m_elementIndices)
				model.sides[s].assignedInterface = &i;
		model.allocate();
		for (unsigned int e = 0; e < 4; ++e)
			model.state(e, "Temperature") = T[e];
		for (const VALLORN::Interface & i : interfaces)
			for (unsigned int s : i.m_elementIndices)
				module.prepareCalculations(s);
	}
	void link(BC & bc, int type, double value) {
		climate.push_back(CC());
		climate.back().m_currentValue = value;
		bc.m_climateConds[type] = &climate.back();
	}
	const PipeData & data(unsigned int i) { return static_cast<const PipeData &>(*interfaces[i].m_modelData); }
	/*! Heat into the model through the sides of interface i, W. */
	double heatIntoModel(unsigned int i) {
		double q = 0;
		for (unsigned int s : interfaces[i].m_elementIndices) {
			module.updateFlux(s);
			// the sides lie below their elements: the stored flux is the flux into the construction
			q += model.sideFluxes[s][model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_BCFLUX, "FluxHeatConduction"))]
				 * model.sides[s].area;
		}
		return q;
	}

	VallornTest::ModuleTestModel model;
	ModuleBCFluxHeatConduction module;
	std::vector<VALLORN::Interface> interfaces;
	std::vector<BC> bcs;
	std::deque<CC> climate;
	double T[4] = {293.15, 295.15, 291.15, 289.15};
};

} // namespace


TEST_F(PipeTest, SinglePipeDeliversTheEffectivenessHeat) {
	BC & bc = addPipe("Floor", 12);
	bc.m_para[BC::P_PipeCollectorFluidHeatCapacity].set("PipeCollectorFluidHeatCapacity", 4180);
	link(bc, CC::C_Temperature, 308.15);
	link(bc, CC::C_MassFlowRate, 0.02);
	// two sides with 60 % and 40 % of the circumference around elements at 293.15 K and 295.15 K
	addInterface("Floor", bc, {{0, 0.6}, {1, 0.4}});
	finish();
	module.prepareEvaluation();
	const double Ts = 0.6 * T[0] + 0.4 * T[1];
	const PipeResult r = effectiveness(308.15, Ts, 12, 0.02, 4180, 1000);
	const PipeData & md = data(0);
	EXPECT_NEAR(md.surroundingTemperature, Ts, 1e-12);
	EXPECT_DOUBLE_EQ(md.inletTemperature, 308.15);
	EXPECT_NEAR(md.heatTransferPerLength, r.UA, 1e-12);
	EXPECT_NEAR(md.heatFlow, r.Q, 1e-9);
	EXPECT_NEAR(md.returnTemperature, r.Tout, 1e-12);
	EXPECT_GT(md.heatFlow, 0);
	// into a two-dimensional model of depth dz0 the sides take Q dz0 / L together
	EXPECT_NEAR(heatIntoModel(0), r.Q * 0.5 / 12, 1e-9);
	// the outputs of the pipe
	EXPECT_DOUBLE_EQ(md.boundaryConditionOutput(BC::O_PipeCollectorTr), md.returnTemperature);
	EXPECT_DOUBLE_EQ(md.boundaryConditionOutput(BC::O_PipeCollectorQdot), md.heatFlow);
	EXPECT_DOUBLE_EQ(md.boundaryConditionOutput(BC::O_PipeCollectorT0), 308.15);
	EXPECT_DOUBLE_EQ(md.boundaryConditionOutput(BC::O_PipeCollectorHP), 1000);
}


TEST_F(PipeTest, ChainIsTraversedInFlowOrder) {
	BC & a = addPipe("A", 5);
	a.m_para[BC::P_PipeCollectorFluidHeatCapacity].set("PipeCollectorFluidHeatCapacity", 3800);
	link(a, CC::C_Temperature, 313.15);
	link(a, CC::C_MassFlowRate, 0.01);
	// the downstream pipes carry no flow rate or heat capacity of their own (but a different
	// heat capacity on C, which must not be used)
	BC & b = addPipe("B", 8, "A");
	BC & c = addPipe("C", 3, "B");
	c.m_para[BC::P_PipeCollectorFluidHeatCapacity].set("PipeCollectorFluidHeatCapacity", 1000);
	// listed against the flow: the set-up sorts the list into A, B, C
	addInterface("C", c, {{2, 1.0}});
	addInterface("B", b, {{1, 1.0}});
	addInterface("A", a, {{0, 1.0}});
	for (VALLORN::Interface & i : interfaces)
		i.m_modelData.reset(module.createModelData(i));
	orderPipeInterfaces(interfaces, "[Test]");
	ASSERT_EQ(interfaces[0].m_name, "A");
	EXPECT_EQ(interfaces[1].m_name, "B");
	EXPECT_EQ(interfaces[2].m_name, "C");
	// each interface kept its own pipe data
	for (const VALLORN::Interface & i : interfaces)
		EXPECT_EQ(static_cast<const PipeData &>(*i.m_modelData).boundaryCond->m_name, i.m_name + "Pipe");
	for (VALLORN::Interface & i : interfaces) {
		i.m_modelData.reset();	// finish() creates them again
		for (unsigned int s : i.m_elementIndices)
			model.sides[s].assignedInterface = &i;
	}
	finish();
	module.prepareEvaluation();
	const PipeResult ra = effectiveness(313.15, T[0], 5, 0.01, 3800, 1000);
	const PipeResult rb = effectiveness(ra.Tout, T[1], 8, 0.01, 3800, 1000);
	const PipeResult rc = effectiveness(rb.Tout, T[2], 3, 0.01, 3800, 1000);
	EXPECT_NEAR(data(0).returnTemperature, ra.Tout, 1e-12);
	EXPECT_NEAR(data(1).inletTemperature, ra.Tout, 1e-12);
	EXPECT_NEAR(data(1).returnTemperature, rb.Tout, 1e-12);
	EXPECT_NEAR(data(2).inletTemperature, rb.Tout, 1e-12);
	EXPECT_NEAR(data(2).returnTemperature, rc.Tout, 1e-12);
	EXPECT_NEAR(data(2).heatFlow, rc.Q, 1e-9);
	// energy of the fluid: what enters the chain minus what leaves equals the heat released
	EXPECT_NEAR(0.01 * 3800 * (313.15 - data(2).returnTemperature), ra.Q + rb.Q + rc.Q, 1e-9);
}


TEST_F(PipeTest, GivenPowerAndNoFlow) {
	BC & bc = addPipe("Slab", 10);
	bc.m_para[BC::P_PipeCollectorFluidHeatCapacity].set("PipeCollectorFluidHeatCapacity", 4180);
	link(bc, CC::C_Power, 200);
	link(bc, CC::C_MassFlowRate, 0.05);
	addInterface("Slab", bc, {{0, 0.5}, {1, 0.5}});
	finish();
	module.prepareEvaluation();
	EXPECT_EQ(module.pipeMode(bc), 0);
	const double Ts = 0.5 * (T[0] + T[1]);
	const PipeResult unit = effectiveness(Ts + 1, Ts, 10, 0.05, 4180, 1000);	// (1 - E) C for 1 K
	const double C = 0.05 * 4180;
	EXPECT_DOUBLE_EQ(data(0).heatFlow, 200);
	EXPECT_NEAR(data(0).inletTemperature, Ts + 200 / unit.Q, 1e-9);
	EXPECT_NEAR(data(0).returnTemperature, data(0).inletTemperature - 200 / C, 1e-9);
	EXPECT_NEAR(heatIntoModel(0), 200 * 0.5 / 10, 1e-9);

	// power 0: the fluid stays at the surrounding temperature; the sides only even out their
	// temperatures with it, which adds up to nothing
	climate[1].m_currentValue = 0;
	module.prepareEvaluation();
	EXPECT_NEAR(data(0).inletTemperature, Ts, 1e-12);
	EXPECT_NEAR(data(0).returnTemperature, Ts, 1e-12);
	EXPECT_NEAR(heatIntoModel(0), 0, 1e-9);

	// a mass flow rate below 1e-10 kg/s: no flow, nothing released
	climate[2].m_currentValue = 5e-11;
	module.prepareEvaluation();
	EXPECT_TRUE(data(0).noFlow);
	EXPECT_EQ(data(0).heatFlow, 0);
	EXPECT_NEAR(data(0).inletTemperature, Ts, 1e-12);
	EXPECT_NEAR(data(0).returnTemperature, Ts, 1e-12);
	EXPECT_EQ(heatIntoModel(0), 0);
}


TEST_F(PipeTest, FluidPropertiesGiveTheInnerCoefficient) {
	BC & bc = addPipe("Fluid", 20);
	bc.m_flag[BC::F_FluidSettingsHeatPipe].set("FluidSettingsHeatPipe", true);
	bc.m_intPara[BC::IP_HP_GlycolKind].set("HP_GlycolKind", 0);
	// glycol kind 0 is water whatever the glycol content says
	bc.m_para[BC::P_PipeCollectorGlycolContent].set("PipeCollectorGlycolContent", 0.3);
	bc.m_climateConds[CC::C_HeatTransferCoefficient] = nullptr;
	link(bc, CC::C_Temperature, 303.15);
	link(bc, CC::C_MassFlowRate, 0.03);
	addInterface("Fluid", bc, {{3, 1.0}});
	finish();
	module.prepareEvaluation();
	EXPECT_EQ(module.pipeMode(bc), 2);
	const KOR::HeatCarrierFluid water(0.0, 0);
	const double di = D - 2 * WALL, ri = di / 2;
	const double w = 0.03 / (PI * ri * ri * water.density(30));
	const double Re = w * di / water.kinematicViscosity(30);
	const double Nu = KOR::pipeNusseltNumber(Re, water.prandtlNumber(30), 20, di);
	const double alpha = KOR::pipeHeatTransferCoefficient(Nu, water.thermalConductivity(30), di);
	EXPECT_NEAR(data(0).innerHeatTransferCoefficient, alpha, 1e-9 * alpha);
	const PipeResult r = effectiveness(303.15, T[3], 20, 0.03, water.heatCapacity(30), alpha);
	EXPECT_NEAR(data(0).returnTemperature, r.Tout, 1e-10);
}


TEST(PipeChainTest, ChecksNameThePipe) {
	struct Case { const char * name; std::vector<std::pair<std::string, std::string> > pipes; const char * message; };
	const Case cases[] = {
		{"connection to itself", {{"A", "A"}}, "Interface 'A' has pipe connection to itself."},
		{"single connection to a missing interface", {{"A", "Nowhere"}},
			"Interface pipe connection 'Nowhere' is not a valid connection."},
		{"single connection to an interface without pipe", {{"A", "Wall"}},
			"Interface pipe connection 'Wall' is not a valid connection."},
		{"two pipes fed by one", {{"A", ""}, {"B", "A"}, {"C", "A"}}, "Interface pipe connection 'A' is connected twice."},
		{"cycle beside a valid chain", {{"A", ""}, {"B", "A"}, {"X", "Y"}, {"Y", "X"}},
			"Interface pipe connection loop detected. The pipe of interface 'X' is fed by its own chain."},
		{"cycle of three fed into a chain", {{"P", "R"}, {"Q", "P"}, {"R", "Q"}},
			"Interface pipe connection loop detected. The pipe of interface 'P' is fed by its own chain."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<VALLORN::Interface> ifaces;
		ifaces.push_back(VALLORN::Interface());
		ifaces.back().m_name = "Wall";
		for (const auto & p : c.pipes) {
			ifaces.push_back(VALLORN::Interface());
			ifaces.back().m_name = p.first;
			PipeData * md = new PipeData;
			md->connectedInterfaceName = p.second;
			ifaces.back().m_modelData.reset(md);
		}
		VallornTest::expectKORException([&]() { orderPipeInterfaces(ifaces, "[ModelImpl::setupQuantities]"); },
										c.message, "[ModelImpl::setupQuantities]");
	}
}


TEST(PipeChainTest, SortedListAndPipesWithoutChainStayAsTheyAre) {
	std::vector<VALLORN::Interface> ifaces(5);
	const char * names[5] = {"Wall", "A", "B", "Single", "C"};
	const char * fed[5] = {nullptr, "", "A", "", "B"};
	for (int i = 0; i < 5; ++i) {
		ifaces[i].m_name = names[i];
		if (fed[i] != nullptr) {
			PipeData * md = new PipeData;
			md->connectedInterfaceName = fed[i];
			ifaces[i].m_modelData.reset(md);
		}
	}
	orderPipeInterfaces(ifaces, "[Test]");
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(ifaces[i].m_name, names[i]);
}
