/*	Physics validation of the sources: whole model runs with field conditions and embedded pipes.
	- energy and water balance of a wall with a heat source and a water source inside: the change
	  of the stored energy and water equals the time integral of the boundary fluxes plus the
	  time integral of the sources, and the sources deliver what their densities say;
	- a heated pipe in a slab: at steady state the heat the pipe releases into the model
	  (Q dz0 / L) leaves through the surfaces, Q follows the effectiveness formula of the pipe and
	  the fluid leaves at the temperature that Q gives; the stored energy balances the boundary
	  fluxes (the pipe sides included) over the run.
*/
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_Interface.h>

#include "PhysicsTestSupport.h"
#include "VALLORN_MODEL_ModuleBCFluxHeatConduction.h"

using namespace PhysicsTest;

namespace {

std::string fieldCondition(const std::string & name, const std::string & type, const std::string & children) {
	return "<FieldCondition name=\"" + name + "\" type=\"" + type + "\">" + children + "</FieldCondition>";
}

} // namespace


/*	Wall of 200 mm between 0 C, 80 % outside and 20 C, 50 % inside (heat and vapour exchange),
	started at 10 C and 40 %; elements 6 to 9 (60 to 100 mm) carry a heat source of 400 W/m3,
	elements 12 to 14 a water source of 2 g/h spread over their volume (UseSource), elements 15
	to 17 a heat exchanger with water at 2 C (2 W/K); run for two days. The heat source delivers 400 W/m3 times its volume, the water source its mass flow;
	the water enters as liquid at the element temperature, so its enthalpy is part of the heat
	sources, and so is the heat exchanger's own load beside the energy source's.
*/
TEST(PhysicsSources, EnergyAndWaterBalanceWithSources) {
	ModelRun run;
	Project p;
	const double duration = 2 * 86400.0;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">10</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">40</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 0.5, "min") + param("RelTol", 1e-7, "---");
	p.materials = run.material("Masonry", "Masonry.m6", wetMaterial());
	p.xSteps = std::vector<double>(20, 0.01);
	p.interfaces = interfaceXML("Outside", { "Outside heat", "Outside vapour" }) +
				   interfaceXML("Inside", { "Inside heat", "Inside vapour" });
	p.climateConditions = constantClimate("T out", "Temperature", 0, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", 50, "%") +
						  constantClimate("Heat", "EnergySource", 400, "W/m3") +
						  constantClimate("Leak", "MassFlowRate", 2e-3 / 3600, "kg/s") +
						  constantClimate("Coil water", "Temperature", 2, "C");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + vaporExchangeBC("Outside vapour", 1e-7, "T out", "RH out") +
						   heatExchangeBC("Inside heat", 8, "T in") + vaporExchangeBC("Inside vapour", 3e-8, "T in", "RH in");
	p.fieldConditions = fieldCondition("Heater", "EnergySource", "<CCReference type=\"EnergySource\">Heat</CCReference>") +
		fieldCondition("Wetting", "WaterSource", flag("UseSource", true) + "<CCReference type=\"MassFlowRate\">Leak</CCReference>") +
		fieldCondition("Coil", "HeatExchanger", param("HeatTransferCoefficient", 2, "W/K") +
					   "<CCReference type=\"Temperature\">Coil water</CCReference>");
	p.assignments = assignment("Material", "Element", "Masonry", 0, 0, 19, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Inside", 19, 0, 19, 0) +
					assignment("FieldCondition", "Element", "Heater", 6, 0, 9, 0) +
					assignment("FieldCondition", "Element", "Wetting", 12, 0, 14, 0) +
					assignment("FieldCondition", "Element", "Coil", 15, 0, 17, 0);
	RunningBalance balance;
	// time integrals (trapezoidal rule, at the balance's time points) of the single source slots
	const std::vector<std::string> slotNames = { "ThermalLoad", "ThermalLoadHeatExchanger", "MoistureLoadEnthalpy", "MoistureLoad" };
	std::vector<double> slotIntegral(slotNames.size(), 0.0), lastSlot;
	double lastT = 0;
	auto slotSums = [&](VALLORN_MODEL::ModelImpl & m) {
		std::vector<double> sums;
		for (const std::string & name : slotNames) {
			const unsigned int slot = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, name));
			double q = 0;
			for (const VALLORN_MODEL::ElementData & e : m.elements)
				q += e.V * m.elementSources[e.n][slot];
			sums.push_back(q);
		}
		return sums;
	};
	ASSERT_TRUE(run.run(p, [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		if (lastSlot.empty()) {
			balance.record(m, 0, m.m_y0.data());
			lastSlot = slotSums(m);
		}
		balance.record(m, t, y);
		const std::vector<double> sums = slotSums(m);
		for (std::size_t k = 0; k < sums.size(); ++k)
			slotIntegral[k] += 0.5 * (t - lastT) * (sums[k] + lastSlot[k]);
		lastSlot = sums;
		lastT = t;
	}));
	const VALLORN_MODEL::ModelImpl & m = run.model();
	ASSERT_GE(balance.lastTime, duration);
	for (unsigned int b = 0; b < m.balanceEquationCount; ++b) {
		SCOPED_TRACE(b);
		EXPECT_NEAR(balance.stored[b] - balance.stored0[b], balance.boundary[b] + balance.sources[b], 1e-6 * balance.gross[b]);
	}
	// the sources deliver what their densities say: 400 W/m3 over 40 mm of 1 m2, 2 g/h
	const double T = balance.lastTime;
	EXPECT_NEAR(slotIntegral[0], 400 * 0.04 * T, 1e-9 * 400 * 0.04 * T);
	EXPECT_NEAR(slotIntegral[3], 2e-3 / 3600 * T, 1e-9 * 2e-3 / 3600 * T);
	// the heat balance takes the energy source, the heat exchanger (which cools its elements, the
	// coil being colder than the wall) and the enthalpy of the water source, each in its own slot
	const unsigned int iHeat = m.balanceEquationIndex.at(VALLORN_MODEL::ModelImpl::BE_HEAT);
	EXPECT_LT(slotIntegral[1], 0);
	EXPECT_GT(slotIntegral[2], 2e-3 / 3600 * T * 4180 * 273.15);
	EXPECT_NEAR(balance.sources[iHeat], slotIntegral[0] + slotIntegral[1] + slotIntegral[2], 1e-9 * balance.gross[iHeat]);
	EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
}


/*	A project whose water source under a schedule lacks its rate: the schedule is not in force at
	the start, yet the set-up refuses the project with a message that names the field condition,
	rather than letting the run meet the gap when the schedule begins.
*/
TEST(PhysicsSources, ScheduledSourceWithoutReferenceStopsTheSetUp) {
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", 2, "d") + "</Interval>";
	p.materials = run.material("Masonry", "Masonry.m6", wetMaterial());
	p.xSteps = std::vector<double>(5, 0.02);
	p.climateConditions = constantClimate("Leak", "WaterSource", 1e-6, "kg/m3s");
	p.schedules = "<Schedule name=\"Second day\" enabled=\"true\"><Interval>" + param("Start", 1, "d") + param("Duration", 1, "d") +
				  "</Interval></Schedule>";
	p.fieldConditions = fieldCondition("Leak", "WaterSource", "<CCReference type=\"WaterSource\">Leak</CCReference>") +
		fieldCondition("Burst", "WaterSource", "<Schedule>Second day</Schedule>");
	p.assignments = assignment("Material", "Element", "Masonry", 0, 0, 4, 0) +
					assignment("FieldCondition", "Element", "Leak", 1, 0, 3, 0) +
					assignment("FieldCondition", "Element", "Burst", 2, 0, 2, 0);
	try {
		run.runOrThrow(p);
		ADD_FAILURE() << "the set-up accepted a scheduled water source without its rate";
	}
	catch (KOR::Exception & ex) {
		const std::string msg = ex.msgStack();
		EXPECT_NE(msg.find("Missing reference in field condition 'Burst' with type 'Simple liquid water source'."),
				  std::string::npos) << msg;
	}
}


/*	Slab of 100 x 100 mm (five by five cells of 20 mm, depth 1 m) with a pipe in the centre
	cell: outer diameter 16 mm, wall 2 mm, lambda_p 0.35 W/mK, length 20 m, water (4180 J/kgK)
	at 0.01 kg/s entering at 35 C, inner coefficient 500 W/m2K. Top surface 8 W/m2K to 20 C,
	bottom 4 W/m2K to 10 C, sides adiabatic; started at 20 C and run for 20 days to the steady
	state.
*/
TEST(PhysicsSources, HeatedPipeInSlab) {
	ModelRun run;
	Project p;
	const double duration = 20 * 86400.0, L = 20, mdot = 0.01, c = 4180, Tin = 308.15;
	p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 2, "min") + param("RelTol", 1e-7, "---");
	p.materials = run.material("Screed", "Screed.m6", heatMaterial("Screed", 2000, 1000, 1.4));
	p.xSteps = std::vector<double>(5, 0.02);
	p.ySteps = std::vector<double>(5, 0.02);
	p.interfaces = interfaceXML("Top", { "Top heat" }) + interfaceXML("Bottom", { "Bottom heat" }) +
				   interfaceXML("Pipe", { "Pipe heat" });
	p.climateConditions = constantClimate("T room", "Temperature", 20, "C") +
						  constantClimate("T below", "Temperature", 10, "C") +
						  constantClimate("T supply", "Temperature", 35, "C") +
						  constantClimate("Flow", "MassFlowRate", mdot, "kg/s") +
						  constantClimate("Alpha", "HeatTransferCoefficient", 500, "W/m2K");
	p.boundaryConditions = heatExchangeBC("Top heat", 8, "T room") + heatExchangeBC("Bottom heat", 4, "T below") +
		"<BoundaryCondition name=\"Pipe heat\" type=\"HeatConduction\" kind=\"PipeCollectorModel\">" +
		param("PipeCollectorDiameter", 0.016, "m") + param("PipeCollectorThickness", 0.002, "m") +
		param("PipeCollectorLength", L, "m") + param("PipeCollectorThermalConductivity", 0.35, "W/mK") +
		param("PipeCollectorFluidHeatCapacity", c, "J/kgK") + param("PipeCollectorModelFraction", 100, "%") +
		"<CCReference type=\"Temperature\">T supply</CCReference><CCReference type=\"MassFlowRate\">Flow</CCReference>"
		"<CCReference type=\"HeatTransferCoefficient\">Alpha</CCReference></BoundaryCondition>";
	p.assignments = assignment("Material", "Element", "Screed", 0, 0, 4, 1) +
					assignment("Material", "Element", "Screed", 0, 3, 4, 4) +
					assignment("Material", "Element", "Screed", 0, 2, 1, 2) +
					assignment("Material", "Element", "Screed", 3, 2, 4, 2) +
					assignment("Interface", "Top", "Top", 0, 4, 4, 4) +
					assignment("Interface", "Bottom", "Bottom", 0, 0, 4, 0) +
					assignment("Interface", "Right", "Pipe", 1, 2, 1, 2) +
					assignment("Interface", "Left", "Pipe", 3, 2, 3, 2) +
					assignment("Interface", "Top", "Pipe", 2, 1, 2, 1) +
					assignment("Interface", "Bottom", "Pipe", 2, 3, 2, 3);
	RunningBalance balance;
	bool first = true;
	ASSERT_TRUE(run.run(p, [&](double t, const double * y) {
		if (first)
			balance.record(run.model(), 0, run.model().m_y0.data());
		first = false;
		balance.record(run.model(), t, y);
	}));
	VALLORN_MODEL::ModelImpl & m = run.model();
	// the pipe sides are boundary sides: the stored heat balances the boundary fluxes
	EXPECT_NEAR(balance.stored[0] - balance.stored0[0], balance.boundary[0], 1e-6 * balance.gross[0]);

	const VALLORN::Interface * pipeIface = nullptr;
	for (const VALLORN::Interface & i : m.project.conditions.interfaces)
		if (i.m_name == "Pipe")
			pipeIface = &i;
	ASSERT_NE(pipeIface, nullptr);
	const auto * md = dynamic_cast<const VALLORN_MODEL::ModuleBCFluxHeatConduction::ModelData *>(pipeIface->m_modelData.get());
	ASSERT_NE(md, nullptr);
	// effectiveness of the pipe at the final surrounding temperature
	const double ro = 0.008, ri = 0.006;
	const double UA = 2 * M_PI / (std::log(ro / ri) / 0.35 + 1 / (500 * ri));
	const double Q = (1 - std::exp(-UA * L / (mdot * c))) * mdot * c * (Tin - md->surroundingTemperature);
	EXPECT_NEAR(md->heatFlow, Q, 1e-9 * Q);
	EXPECT_NEAR(md->returnTemperature, Tin - Q / (mdot * c), 1e-9);
	EXPECT_GT(Q, 0);
	// the pipe sides take Q dz0 / L; at steady state it leaves through top and bottom
	double pipeIn = 0, surfacesOut = 0;
	for (const VALLORN_MODEL::SideData & s : m.sides) {
		if (s.assignedInterface == nullptr)
			continue;
		const double into = (s.elementRight != nullptr ? 1.0 : -1.0) * s.area * m.sideFluxes[s.n][0];
		if (s.assignedInterface == pipeIface)
			pipeIn += into;
		else
			surfacesOut -= into;
	}
	EXPECT_NEAR(pipeIn, Q * 1.0 / L, 1e-9 * Q);
	EXPECT_NEAR(surfacesOut, pipeIn, 1e-4 * pipeIn);
	EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
}
