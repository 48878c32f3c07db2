/*	Whole-run balances of the source modules that act on parts of a construction: each runs a
	small project through the whole model and checks, step by step, that the change of the
	stored energy (or water) equals the time integral of the boundary fluxes plus the sources,
	to 1e-4 of the gross exchange. Where the module has a closed form, the run is checked against
	it as well:
	- long-wave exchange across an air cavity: the steady heat flow through a wall whose cavity
	  passes heat by radiation (grey surfaces) and conduction of the air;
	- volume absorption: the absorbed power of a one-band Beer-Lambert profile;
	- ground water flow: the upwind scheme hands over the enthalpy of the water that enters
	  minus that of the water leaving;
	- water convection: the mixing moves heat within the water and adds none;
	- the convective moisture source: the moisture it brings is the load that its formula gives;
	- the controlled heating: in its periodic steady state the mean power is the heat that the
	  wall loses at the mean sensor temperature.
	Each case prints its balance error.
*/
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Physics.h>

#include "PhysicsTestSupport.h"

using namespace PhysicsTest;

namespace {

const double SIGMA = 5.67e-8;
/*! Balance tolerance, relative to the gross exchange of the run. */
const double BALANCE_TOLERANCE = 1e-4;

std::string fieldCondition(const std::string & name, const std::string & type, const std::string & children) {
	return "<FieldCondition name=\"" + name + "\" type=\"" + type + "\">" + children + "</FieldCondition>";
}

std::string ccRef(const std::string & type, const std::string & name) {
	return "<CCReference type=\"" + type + "\">" + name + "</CCReference>";
}

/*! Material file text of air for the cavity (flag AIR). */
std::string airMaterial() {
	return materialText("Air", "AIR", "[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 1.2 kg/m3\n"
		"  CE                       = 1000 J/kgK\n"
		"  THETA_POR                = 0.999 m3/m3\n"
		"  THETA_EFF                = 0.999 m3/m3\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.025 W/mK\n"
		"  MEW                      = 1 -\n"
		"  KG                       = 1e-9 s\n");
}

/*! Runs the project, recording the balance after every step; also calls observe(model, t)
	after each record. Returns false when the run failed.
*/
bool runWithBalance(ModelRun & run, const Project & p, RunningBalance & balance,
					const std::function<void(VALLORN_MODEL::ModelImpl &, double)> & observe = nullptr)
{
	bool first = true;
	return run.run(p, [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		if (first) {
			balance.record(m, 0, m.m_y0.data());
			if (observe)
				observe(m, 0);
		}
		first = false;
		balance.record(m, t, y);
		if (observe)
			observe(m, t);
	});
}

/*! Checks every balance equation of the run and prints its error. */
void expectBalanced(const char * module, VALLORN_MODEL::ModelImpl & m, const RunningBalance & balance) {
	const char * const names[] = { "heat", "moisture" };
	for (unsigned int k = 0; k < m.balanceEquationCount; ++k) {
		SCOPED_TRACE(k);
		ASSERT_GT(balance.gross[k], 0);
		const double e = balance.relativeError(k);
		std::printf("[ balance  ] %s, %s balance: error %.2e of the gross exchange\n", module, k < 2 ? names[k] : "other", e);
		EXPECT_LT(e, BALANCE_TOLERANCE);
	}
}

/*! Sum of V * source over the elements, for a source quantity. */
double sourceSum(VALLORN_MODEL::ModelImpl & m, const std::string & quantity) {
	const unsigned int slot = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, quantity));
	double q = 0;
	for (const VALLORN_MODEL::ElementData & e : m.elements)
		q += e.V * m.elementSources[e.n][slot];
	return q;
}

/*! A heat-only project over the given x steps, started at T0 (C), with a step limit. */
Project heatProject(double duration, const std::vector<double> & xSteps, double T0, double maxStepMinutes) {
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">" + num(T0) + "</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", maxStepMinutes, "min") + param("RelTol", 1e-7, "---");
	p.xSteps = xSteps;
	return p;
}

/*! Net heat flow into the construction through its boundary sides (W), positive inwards. */
double boundaryHeatFlow(VALLORN_MODEL::ModelImpl & m, const std::string & interfaceName) {
	double q = 0;
	for (const VALLORN_MODEL::SideData & s : m.sides)
		if (s.assignedInterface != nullptr && s.assignedInterface->m_name == interfaceName)
			q += (s.elementRight != nullptr ? 1.0 : -1.0) * s.area * m.sideFluxes[s.n][0];
	return q;
}

} // namespace


/*	Wall: 60 mm of solid (lambda 1 W/mK), a 30 mm air cavity (0.025 W/mK), 60 mm of solid, all
	in cells of 20 and 10 mm; 0 C outside (25 W/m2K), 20 C inside (8 W/m2K). The two faces of the
	cavity (emission coefficients 0.9 and 0.8) exchange long-wave radiation between the solid cells
	at its ends. Steady state: with the temperatures T_A = T_out + q R_out and T_B = T_in - q R_in of
	those cells the heat flow q is C sigma (T_B^4 - T_A^4) + (T_B - T_A) / R_air, with
	C = 1 / (1/0.9 + 1/0.8 - 1) and R_air the conduction from cell centre to cell centre.
*/
TEST(PhysicsModuleBalances, LongWaveExchangeAcrossACavity) {
	ModelRun run;
	Project p = heatProject(3 * 86400.0, { 0.02, 0.02, 0.02, 0.01, 0.01, 0.01, 0.02, 0.02, 0.02 }, 10, 5);
	p.materials = run.material("Solid", "Solid.m6", heatMaterial("Solid", 1000, 1000, 1.0)) +
				  run.material("Air", "Air.m6", airMaterial());
	p.interfaces = interfaceXML("Outside", { "Outside heat" }) + interfaceXML("Inside", { "Inside heat" });
	p.climateConditions = constantClimate("T out", "Temperature", 0, "C") + constantClimate("T in", "Temperature", 20, "C");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + heatExchangeBC("Inside heat", 8, "T in");
	p.fieldConditions = fieldCondition("Cavity", "LongWaveRadiation", flag("LongWaveRadiationX", true) +
		param("RightEmissionCoefficient", 0.9, "---") + param("LeftEmissionCoefficient", 0.8, "---"));
	p.assignments = assignment("Material", "Element", "Solid", 0, 0, 2, 0) +
					assignment("Material", "Element", "Air", 3, 0, 5, 0) +
					assignment("Material", "Element", "Solid", 6, 0, 8, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Inside", 8, 0, 8, 0) +
					assignment("FieldCondition", "Element", "Cavity", 2, 0, 6, 0);
	RunningBalance balance;
	ASSERT_TRUE(runWithBalance(run, p, balance));
	VALLORN_MODEL::ModelImpl & m = run.model();
	expectBalanced("long-wave exchange in a cavity", m, balance);

	// the closed-form steady state, solved by bisection for q
	const double To = 273.15, Ti = 293.15;
	// the exchange coefficients act on the surface cells' temperatures, as every boundary flux of
	// the model does; from there 20 mm of solid to the centre of the next cell
	const double Rout = 1.0/25 + 0.02 + 0.02, Rin = 1.0/8 + 0.02 + 0.02;
	const double Rair = 0.01 / 1.0 + 0.03 / 0.025 + 0.01 / 1.0;
	const double C = 1 / (1/0.9 + 1/0.8 - 1);
	auto residual = [&](double q) {
		const double TA = To + q * Rout, TB = Ti - q * Rin;
		return C * SIGMA * (std::pow(TB, 4) - std::pow(TA, 4)) + (TB - TA) / Rair - q;
	};
	double lo = 0, hi = (Ti - To) / (Rout + Rin);
	for (int i = 0; i < 200; ++i) {
		const double mid = 0.5 * (lo + hi);
		(residual(mid) > 0 ? lo : hi) = mid;
	}
	const double q = 0.5 * (lo + hi);
	EXPECT_GT(q, 3 * (Ti - To) / (Rout + Rin + Rair));
	EXPECT_NEAR(boundaryHeatFlow(m, "Inside"), q, 1e-4 * q);
	EXPECT_NEAR(-boundaryHeatFlow(m, "Outside"), q, 1e-4 * q);
	// the two faces exchange what one gains and the other loses
	EXPECT_NEAR(sourceSum(m, "LongWaveRadiationLoad"), 0, 1e-9 * q);
}


/*	A 100 mm pane of a transparent material (extinction 20 1/m, reflection 0.1) under 400 W/m2
	imposed from the left, both faces at 8 W/m2K to 20 C. The absorbed power is
	(1 - 0.1) 400 (1 - exp(-20 * 0.1)) W/m2 at every time.
*/
TEST(PhysicsModuleBalances, VolumeAbsorptionInATransparentPane) {
	ModelRun run;
	Project p = heatProject(86400.0, std::vector<double>(10, 0.01), 20, 5);
	p.materials = run.material("Glass", "Glass.m6", heatMaterial("Glass", 2500, 800, 1.0));
	p.interfaces = interfaceXML("Left", { "Left heat" }) + interfaceXML("Right", { "Right heat" });
	p.climateConditions = constantClimate("T air", "Temperature", 20, "C") +
						  constantClimate("Sun", "SWRadiationImposed", 400, "W/m2");
	p.boundaryConditions = heatExchangeBC("Left heat", 8, "T air") + heatExchangeBC("Right heat", 8, "T air");
	p.fieldConditions = fieldCondition("Pane", "VolumeAbsorption", "<FlowDirection>1</FlowDirection>" +
		param("Extinction", 20, "1/m") + param("Reflection", 0.1, "---") + ccRef("SWRadiationImposed", "Sun"));
	p.assignments = assignment("Material", "Element", "Glass", 0, 0, 9, 0) +
					assignment("Interface", "Left", "Left", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Right", 9, 0, 9, 0) +
					assignment("FieldCondition", "Element", "Pane", 0, 0, 9, 0);
	RunningBalance balance;
	const double absorbed = 0.9 * 400 * (1 - std::exp(-2.0));
	double worst = 0;
	ASSERT_TRUE(runWithBalance(run, p, balance, [&](VALLORN_MODEL::ModelImpl & m, double) {
		worst = std::max(worst, std::fabs(sourceSum(m, "ThermalLoadVolumeAbsorption") - absorbed));
	}));
	expectBalanced("volume absorption", run.model(), balance);
	EXPECT_LT(worst, 1e-9 * absorbed);
	// the sources are the whole of the heat the pane gains: the balance's source part
	EXPECT_NEAR(balance.sources[0], absorbed * balance.lastTime, 1e-9 * absorbed * balance.lastTime);
}


/*	Ground water at 8 C flowing at 1e-6 m/s from left to right through 200 mm of a saturated
	material (THETA_EFF 0.4) that starts at 20 C; left face adiabatic, right face 8 W/m2K to
	20 C. The upwind scheme hands the heat over from cell to cell: the summed source is
	rho_w c_w v THETA_EFF (T_in - T_last) at every time, the enthalpy of the water entering at 8 C
	minus that of the water leaving at the temperature of the last cell.
*/
TEST(PhysicsModuleBalances, GroundWaterFlowThroughASaturatedLayer) {
	ModelRun run;
	Project p = heatProject(2 * 86400.0, std::vector<double>(10, 0.02), 20, 5);
	p.materials = run.material("Gravel", "Gravel.m6", heatMaterial("Gravel", 1800, 900, 1.5));
	p.interfaces = interfaceXML("Right", { "Right heat" });
	p.climateConditions = constantClimate("T air", "Temperature", 20, "C") +
						  constantClimate("T water", "Temperature", 8, "C") +
						  constantClimate("Flow", "Velocity", 1e-6, "m/s");
	p.boundaryConditions = heatExchangeBC("Right heat", 8, "T air");
	p.fieldConditions = fieldCondition("Aquifer", "GroundWaterFlow", "<FlowDirection>1</FlowDirection>" +
		ccRef("Temperature", "T water") + ccRef("Velocity", "Flow"));
	p.assignments = assignment("Material", "Element", "Gravel", 0, 0, 9, 0) +
					assignment("Interface", "Right", "Right", 9, 0, 9, 0) +
					assignment("FieldCondition", "Element", "Aquifer", 0, 0, 9, 0);
	RunningBalance balance;
	double worst = 0, scale = 0;
	ASSERT_TRUE(runWithBalance(run, p, balance, [&](VALLORN_MODEL::ModelImpl & m, double) {
		const unsigned int T = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
		const double expected = 1000 * 4180 * 1e-6 * 0.4 * (281.15 - m.elementStates[9][T]);
		worst = std::max(worst, std::fabs(sourceSum(m, "ThermalLoadGroundWaterFlow") - expected));
		scale = std::max(scale, std::fabs(expected));
	}));
	expectBalanced("ground water flow", run.model(), balance);
	ASSERT_GT(scale, 1);
	EXPECT_LT(worst, 1e-9 * scale);
	// the water cooled the layer
	EXPECT_LT(balance.stored[0], balance.stored0[0]);
}


/*	A water column of 200 mm (cells of 20 mm along y), warm (40 C) in its lower half and cold
	(10 C) in its upper half, insulated all round: the buoyant mixing moves heat upwards and adds
	none, so the stored heat stays as it was while the layers even out.
*/
TEST(PhysicsModuleBalances, WaterConvectionInAClosedColumn) {
	ModelRun run;
	Project p = heatProject(6 * 3600.0, { 0.1 }, 10, 1);
	p.ySteps = std::vector<double>(10, 0.02);
	p.materials = run.material("Water", "Water.m6", heatMaterial("Water", 1000, 4180, 0.6));
	p.initialConditions = initialCondition("Warm", "Temperature", 40, "C");
	p.fieldConditions = fieldCondition("Tank", "WaterConvection", param("PhysicalHeight", 0.2, "m") + param("Damping", 0.1, "---"));
	p.assignments = assignment("Material", "Element", "Water", 0, 0, 0, 9) +
					assignment("InitialCondition", "Element", "Warm", 0, 0, 0, 4) +
					assignment("FieldCondition", "Element", "Tank", 0, 0, 0, 9);
	RunningBalance balance;
	double gross = 0, worstSum = 0, last = 0, lastT = 0;
	ASSERT_TRUE(runWithBalance(run, p, balance, [&](VALLORN_MODEL::ModelImpl & m, double t) {
		double absolute = 0;
		const unsigned int slot = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "ThermalLoadWaterConvection"));
		for (const VALLORN_MODEL::ElementData & e : m.elements)
			absolute += e.V * std::fabs(m.elementSources[e.n][slot]);
		gross += 0.5 * (t - lastT) * (absolute + last);
		last = absolute;
		lastT = t;
		worstSum = std::max(worstSum, std::fabs(sourceSum(m, "ThermalLoadWaterConvection")));
	}));
	VALLORN_MODEL::ModelImpl & m = run.model();
	// no boundary: the balance's scale is the heat the mixing moved
	ASSERT_GT(gross, 0);
	const double e = std::fabs(balance.stored[0] - balance.stored0[0]) / gross;
	std::printf("[ balance  ] water convection, heat balance: error %.2e of the heat moved\n", e);
	EXPECT_LT(e, BALANCE_TOLERANCE);
	EXPECT_LT(worstSum * balance.lastTime, 1e-9 * gross);
	// the mixing has moved heat: the top has warmed well beyond what conduction alone gives
	const unsigned int T = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
	double top = 0;
	for (const VALLORN_MODEL::ElementData & el : m.elements)
		if (el.j == 9)
			top = m.elementStates[el.n][T];
	EXPECT_GT(top, 283.15 + 5);
}


/*	A masonry wall of 200 mm between 0 C, 80 % outside and 20 C, 50 % inside; indoor air leaks
	through its outer 60 mm (kCL 0.2 m3/m2hPa, 5 m air space, 1 Pa overpressure) and leaves the
	vapour above saturation at the coldest of those cells there. The moisture source is
	dp kCL (rho_v,in - rho_v,sat(T_coldest)) / 0.06 m in each of its cells, with the stack
	pressure dp = 9.807 * 5 * 0.5 * 1.3 * (T_in - T_out) / T_in + 1 Pa.
*/
TEST(PhysicsModuleBalances, ConvectiveMoistureSourceOfLeakingIndoorAir) {
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", 2 * 86400.0, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">10</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">60</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 2, "min") + param("RelTol", 1e-7, "---");
	p.materials = run.material("Masonry", "Masonry.m6", wetMaterial());
	p.xSteps = std::vector<double>(10, 0.02);
	p.interfaces = interfaceXML("Outside", { "Outside heat", "Outside vapour" }) +
				   interfaceXML("Inside", { "Inside heat", "Inside vapour" });
	p.climateConditions = constantClimate("T out", "Temperature", 0, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", 50, "%");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + vaporExchangeBC("Outside vapour", 1e-7, "T out", "RH out") +
						   heatExchangeBC("Inside heat", 8, "T in") + vaporExchangeBC("Inside vapour", 3e-8, "T in", "RH in");
	p.fieldConditions = fieldCondition("Leak", "ConvectiveSource", "<FlowDirection>1</FlowDirection>" +
		param("ConvectiveSourcekCL", 0.2, "m3/m2hPa") + param("ConvectiveSourceHeight", 5, "m") +
		param("ConvectiveSourcePressure", 1, "Pa") + ccRef("Temperature", "T in") + ccRef("RelativeHumidity", "RH in") +
		ccRef("AmbientTemperature", "T out"));
	p.assignments = assignment("Material", "Element", "Masonry", 0, 0, 9, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Inside", 9, 0, 9, 0) +
					assignment("FieldCondition", "Element", "Leak", 0, 0, 2, 0);
	RunningBalance balance;
	const double Ti = 293.15, To = 273.15;
	const double dp = 9.807 * 5 * 0.5 * 1.3 * (Ti - To) / Ti + 1;
	const double kCL = 0.2 / 3600;
	const double rhoIn = KOR::saturationVaporPressure(Ti) * 0.5 / (Ti * 461.89);
	double worst = 0, scale = 0, brought = 0, last = 0, lastT = 0;
	ASSERT_TRUE(runWithBalance(run, p, balance, [&](VALLORN_MODEL::ModelImpl & m, double t) {
		const unsigned int T = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
		const double Tc = std::min({ m.elementStates[0][T], m.elementStates[1][T], m.elementStates[2][T] });
		const double drho = rhoIn - KOR::saturationVaporPressure(Tc) / (Tc * 461.89);
		const double expected = drho > 0 ? dp * kCL * drho / 0.06 * 0.06 : 0;		// over 60 mm of 1 m2
		const double source = sourceSum(m, "MoistureLoadWTAConvection");
		worst = std::max(worst, std::fabs(source - expected));
		scale = std::max(scale, std::fabs(expected));
		brought += 0.5 * (t - lastT) * (source + last);
		last = source;
		lastT = t;
	}));
	VALLORN_MODEL::ModelImpl & m = run.model();
	expectBalanced("convective moisture source", m, balance);
	ASSERT_GT(scale, 0);
	EXPECT_LT(worst, 1e-9 * scale);
	// the leak is the whole of the moisture balance's source
	const unsigned int iMoisture = m.balanceEquationIndex.at(VALLORN_MODEL::ModelImpl::BE_MOISTURE);
	EXPECT_NEAR(balance.sources[iMoisture], brought, 1e-9 * brought);
	EXPECT_GT(brought, 0);
}


/*	A slab of 101 mm (five cells of 10 mm on either side of a heating cell of 1 mm; 2000 kg/m3,
	1000 J/kgK, 1.5 W/mK) between air at -10 C on both faces (8 W/m2K). The controlled heating
	(240 kW/m3 in the heating cell, on below 2 C, off above 3 C of its own temperature, switching
	at most every 30 s) settles into a periodic state. Closed form: the slab is linear, so over
	whole periods the mean power is U (mean sensor temperature - T_air), with U the conductance
	from the heating cell to the air through both faces; and the mean sensor temperature lies in
	the switching band.
*/
TEST(PhysicsModuleBalances, ControlledHeatingHoldsItsSensorInTheBand) {
	ModelRun run;
	std::vector<double> steps(5, 0.01);
	steps.push_back(0.001);
	steps.insert(steps.end(), 5, 0.01);
	const double duration = 3 * 86400.0;
	Project p = heatProject(duration, steps, 0, 1);
	p.solverParameter = param("MaxTimeStep", 1, "min") + param("RelTol", 1e-8, "---") + param("AbsTolEnergy", 1e-3, "J");
	p.simulationParameter += "<SourceModules><Module overrides=\"SourceEnergy\">SourceControlledHeating</Module></SourceModules>";
	p.materials = run.material("Screed", "Screed.m6", heatMaterial("Screed", 2000, 1000, 1.5));
	p.interfaces = interfaceXML("Left", { "Air heat" }) + interfaceXML("Right", { "Air heat" });
	p.climateConditions = constantClimate("T air", "Temperature", -10, "C");
	p.boundaryConditions = heatExchangeBC("Air heat", 8, "T air");
	p.fieldConditions = fieldCondition("Heating", "EnergySource", "");
	p.outputGrids = outputGrid("Hourly", 3600);
	p.outputFiles = outputFile("T_SensorSurface heating cell", "Temperature", "C", "Mean", "None", "Hourly");
	p.assignments = assignment("Material", "Element", "Screed", 0, 0, 10, 0) +
					assignment("Interface", "Left", "Left", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Right", 10, 0, 10, 0) +
					assignment("FieldCondition", "Element", "Heating", 5, 0, 5, 0) +
					assignment("Output", "Element", "T_SensorSurface heating cell", 5, 0, 5, 0);
	RunningBalance balance;
	// the power changes only at the end of a step and holds during the next: integrated as such
	const double windowStart = duration / 3;
	double energy = 0, held = 0, lastT = 0, sensorIntegral = 0, powerIntegral = 0, lastSensor = 0;
	double lowest = 1e9, highest = -1e9;
	unsigned int switches = 0;
	ASSERT_TRUE(runWithBalance(run, p, balance, [&](VALLORN_MODEL::ModelImpl & m, double t) {
		const unsigned int T = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Temperature"));
		const double sensor = m.elementStates[5][T];
		const double power = sourceSum(m, "ThermalLoad");
		const double dt = t - lastT;
		energy += dt * held;
		if (lastT >= windowStart) {
			powerIntegral += dt * held;
			sensorIntegral += 0.5 * dt * (sensor + lastSensor);
			lowest = std::min(lowest, sensor);
			highest = std::max(highest, sensor);
		}
		if (t > 0 && power != held)
			++switches;
		held = power;
		lastSensor = sensor;
		lastT = t;
	}));
	// balance with the piecewise constant power
	const double error = std::fabs(balance.stored[0] - balance.stored0[0] - balance.boundary[0] - energy) /
						 (balance.gross[0] + energy);
	std::printf("[ balance  ] controlled heating, heat balance: error %.2e of the gross exchange\n", error);
	EXPECT_LT(error, BALANCE_TOLERANCE);
	EXPECT_GT(switches, 20u);

	const double window = lastT - windowStart;
	const double meanPower = powerIntegral / window;
	const double meanSensor = sensorIntegral / window;
	const double U = 2 / (1.0/8 + (0.0005 + 0.045) / 1.5);
	std::printf("[ steady   ] controlled heating: mean power %.3f W/m2, U (Ts - Ta) %.3f W/m2, mean sensor %.3f C\n",
				meanPower, U * (meanSensor - 263.15), meanSensor - 273.15);
	EXPECT_NEAR(meanPower, U * (meanSensor - 263.15), 2e-3 * meanPower);
	EXPECT_GT(meanSensor, 275.15 - 0.1);
	EXPECT_LT(meanSensor, 276.15 + 0.1);
	// the band with what a 30 s hold adds at 240 kW/m3 in 2 MJ/m3K (3.6 K at most); the tight
	// tolerance keeps the integration error of states referred to 0 K below the exchanges
	EXPECT_GT(lowest, 275.15 - 4);
	EXPECT_LT(highest, 276.15 + 4);
}
