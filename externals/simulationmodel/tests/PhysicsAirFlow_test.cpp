/*	Physics validation of air flow through constructions: whole model runs (set-up,
	integration by the solver framework, result files) against independent answers.

	- Darcy flow through a layer between two AirConvection exchange conditions: the flux
	  dp/(1/c0 + 1/cL + sum d_j/K) on every side, the air mass balance of every element, and
	  the flux and gas pressure as the result files give them;
	- a two-dimensional section where the air detours around an air-tight element: mass
	  balance over all sides of every element;
	- steady heat transport by conduction and air flow through a homogeneous layer against
	  the closed-form profile T0 + (TL - T0)(exp(Pe x/L) - 1)/(exp(Pe) - 1), infiltration and
	  exfiltration;
	- moisture: a wall with exfiltration in winter collects more water near its cold side than
	  the same wall without air flow; the anisotropic module agrees with the isotropic one on an
	  isotropic material.
*/
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "VALLORN_MODEL_ModuleBEAir.h"

using namespace PhysicsTest;

namespace {

const double P0 = 101325;

/*! Heat-only material with air permeability KG (s); kg 0 gives no air transport data. */
std::string airMaterial(double rho, double ce, double lambda, double kg, const std::string & name = "Insulation",
						const std::string & flags = "")
{
	std::string s = "[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = " + num(rho) + " kg/m3\n"
		"  CE                       = " + num(ce) + " J/kgK\n"
		"  THETA_POR                = 0.95 m3/m3\n"
		"  THETA_EFF                = 0.9 m3/m3\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = " + num(lambda) + " W/mK\n"
		"  MEW                      = 1 -\n";
	if (kg > 0)
		s += "  KG                       = " + num(kg) + " s\n";
	return materialText(name, flags, s);
}

/*! AirConvection exchange condition with outside pressure and temperature (and humidity). */
std::string airExchangeBC(const std::string & name, double c, const std::string & pressureCC,
						  const std::string & temperatureCC, const std::string & rhCC = "")
{
	std::string s = "<BoundaryCondition name=\"" + name + "\" type=\"AirConvection\" kind=\"Exchange\">" +
		param("ExchangeCoefficient", c, "s/m") +
		"<CCReference type=\"Temperature\">" + temperatureCC + "</CCReference>"
		"<CCReference type=\"GasPressure\">" + pressureCC + "</CCReference>";
	if (!rhCC.empty())
		s += "<CCReference type=\"RelativeHumidity\">" + rhCC + "</CCReference>";
	return s + "</BoundaryCondition>";
}

/*! Slot of a side quantity. */
unsigned int sideSlot(ModelRun & run, KOR::Quantity::type_t type, const std::string & name) {
	return run.model().resolveQuantityIndex(KOR::Quantity(type, name));
}

/*! FluxAirConvection of every side of the last run (internal and boundary slot). */
std::vector<double> airFluxes(ModelRun & run) {
	VALLORN_MODEL::ModelImpl & m = run.model();
	const unsigned int internal = sideSlot(run, KOR::Quantity::QT_FLUX, "FluxAirConvection");
	const unsigned int boundary = sideSlot(run, KOR::Quantity::QT_BCFLUX, "FluxAirConvection");
	std::vector<double> f;
	for (const VALLORN_MODEL::SideData & s : m.sides)
		f.push_back(m.sideFluxes[s.n][s.assignedInterface != nullptr ? boundary : internal]);
	return f;
}

struct DarcyRun {
	const char *	name;
	double			c0, cL;		// exchange coefficients, s/m; 0: 2K/dx of the boundary cell
	double			dp;			// outside pressure difference left - right, Pa
};

std::ostream & operator<<(std::ostream & os, const DarcyRun & c) { return os << c.name; }

class PhysicsAirFlowDarcy : public ::testing::TestWithParam<DarcyRun> {};

} // namespace


/*	A 100 mm layer (K = 2e-5 s, 20 cells) between two AirConvection exchange conditions. With
	c = 2K/dx at both ends the exchange spans the half boundary cell and the flux is K dp/L;
	with other coefficients it is dp/(1/c0 + 1/cL + sum of the internal centre distances / K).
*/
TEST_P(PhysicsAirFlowDarcy, FluxBalanceAndOutputs) {
	const DarcyRun & c = GetParam();
	const double L = 0.1, K = 2e-5;
	const unsigned int n = 20;
	const double dx = L/n;
	const double c0 = c.c0 > 0 ? c.c0 : 2*K/dx, cL = c.cL > 0 ? c.cL : 2*K/dx;
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeatAir</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", 2, "h") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 10, "min");
	p.materials = run.material("Insulation", "Insulation.m6", airMaterial(30, 1000, 0.04, K));
	p.xSteps.assign(n, dx);
	p.interfaces = interfaceXML("Left", { "Left air" }) + interfaceXML("Right", { "Right air" });
	p.climateConditions = constantClimate("T", "Temperature", 20, "C") +
						  constantClimate("p left", "GasPressure", P0 + c.dp, "Pa") +
						  constantClimate("p right", "GasPressure", P0, "Pa");
	p.boundaryConditions = airExchangeBC("Left air", c0, "p left", "T") + airExchangeBC("Right air", cL, "p right", "T");
	p.outputGrids = outputGrid("hourly", 3600);
	p.outputFiles = outputFile("air flux", "FluxAirConvection", "kg/m2s", "Mean", "None", "hourly") +
					outputFile("pressure", "GasPressureOffset", "Pa", "Mean", "None", "hourly");
	p.assignments = assignment("Material", "Element", "Insulation", 0, 0, n - 1, 0) +
					assignment("Interface", "Left", "Left", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Right", n - 1, 0, n - 1, 0) +
					assignment("Output", "Right", "air flux", n - 1, 0, n - 1, 0) +
					assignment("Output", "Element", "pressure", 0, 0, 0, 0);
	ASSERT_TRUE(run.run(p));

	const double m = c.dp/(1/c0 + 1/cL + (n - 1)*dx/K);
	if (c.c0 == 0 && c.cL == 0) {
		EXPECT_NEAR(m, K*c.dp/L, 1e-15);
	}
	const std::vector<double> f = airFluxes(run);
	ASSERT_EQ(f.size(), n + 1);
	for (unsigned int j = 0; j < f.size(); ++j)
		EXPECT_NEAR(f[j], m, 1e-7*std::fabs(m)) << "side " << j;
	VALLORN_MODEL::ModelImpl & model = run.model();
	for (const VALLORN_MODEL::ElementData & e : model.elements) {
		double out = 0;
		for (int pos = 0; pos < 6; ++pos)
			if (e.sides[pos] != nullptr)
				out += (pos % 2 ? 1 : -1)*f[e.sides[pos]->n]*e.sides[pos]->area;
		EXPECT_NEAR(out, 0, 1e-7*std::fabs(m)) << "element " << e.n;
	}
	// the field follows changes of the model time only: the same time reuses it
	const VALLORN_MODEL::ModuleBEAir * air =
		dynamic_cast<const VALLORN_MODEL::ModuleBEAir *>(model.balanceEquationModule.get());
	ASSERT_NE(air, nullptr);
	ASSERT_NE(air->airSolver(), nullptr);
	const unsigned long updates = air->airSolver()->updateCount();
	const double t = air->airSolver()->time();
	model.setTime(t);
	EXPECT_EQ(air->airSolver()->updateCount(), updates);
	model.setTime(t + 1);
	EXPECT_EQ(air->airSolver()->updateCount(), updates + 1);
	EXPECT_EQ(air->airSolver()->time(), t + 1);

	// boundary flux outputs count positive into the construction: -m at the right surface
	std::unique_ptr<MORVA::Morva> flux = run.result("air flux");
	EXPECT_NEAR(run.valuesAt(*flux, 7200)[0], -m, 1e-7*std::fabs(m));
	// the first element sits behind the left exchange resistance
	std::unique_ptr<MORVA::Morva> pressure = run.result("pressure");
	EXPECT_NEAR(run.valuesAt(*pressure, 7200)[0], c.dp - m/c0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Exchange, PhysicsAirFlowDarcy, ::testing::Values(
	DarcyRun{ "ExchangeSpansHalfCell", 0, 0, 10 },
	DarcyRun{ "WeakExchangeReverse", 1e-4, 3e-4, -25 }),
	[](const ::testing::TestParamInfo<DarcyRun> & info) { return std::string(info.param.name); });


/*	A 3 x 3 section whose middle element is air-tight, between a higher pressure on the left and
	the reference pressure on the right: the air detours through the upper and lower rows, so the
	sides in y carry air as well. The air-tight element's sides carry nothing, every element
	balances over all its sides, what enters on the left leaves on the right, and the upper and
	lower rows carry the same (symmetry).
*/
TEST(PhysicsAirFlow, AirDetoursAroundAnAirTightElement) {
	const double K = 1e-5, d = 0.05, dp = 20;
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeatAir</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", 1, "h") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 10, "min");
	p.materials = run.material("Insulation", "Insulation.m6", airMaterial(30, 1000, 0.04, K)) +
				  run.material("Tight", "Tight.m6", airMaterial(30, 1000, 0.04, 0, "Tight", "AIR_TIGHT"));
	p.xSteps.assign(3, d);
	p.ySteps.assign(3, d);
	p.interfaces = interfaceXML("Left", { "Left air" }) + interfaceXML("Right", { "Right air" });
	p.climateConditions = constantClimate("T", "Temperature", 20, "C") +
						  constantClimate("p left", "GasPressure", P0 + dp, "Pa") +
						  constantClimate("p right", "GasPressure", P0, "Pa");
	p.boundaryConditions = airExchangeBC("Left air", 1e-3, "p left", "T") + airExchangeBC("Right air", 1e-3, "p right", "T");
	p.assignments = assignment("Material", "Element", "Insulation", 0, 0, 2, 2) +
					assignment("Material", "Element", "Tight", 1, 1, 1, 1) +
					assignment("Interface", "Left", "Left", 0, 0, 0, 2) +
					assignment("Interface", "Right", "Right", 2, 0, 2, 2);
	ASSERT_TRUE(run.run(p));

	VALLORN_MODEL::ModelImpl & m = run.model();
	ASSERT_EQ(m.elements.size(), 9u);
	const std::vector<double> f = airFluxes(run);
	double maxFlux = 0;
	for (double v : f)
		maxFlux = std::max(maxFlux, std::fabs(v));
	ASSERT_GT(maxFlux, 1e-4);
	const double tol = 1e-7*maxFlux;
	double in = 0, out = 0, yFlux = 0;
	std::vector<double> rowFlux(3, 0.0);
	for (const VALLORN_MODEL::ElementData & e : m.elements) {
		double balance = 0;
		for (int pos = 0; pos < 6; ++pos) {
			const VALLORN_MODEL::SideData * s = e.sides[pos];
			if (s == nullptr)
				continue;
			const double mA = f[s->n]*s->area;
			balance += (pos % 2) ? mA : -mA;
			if (e.i == 1 && e.j == 1) {
				EXPECT_EQ(f[s->n], 0) << "side " << s->n;
			}
			if (s->assignedInterface != nullptr && pos == 0)
				in += mA;
			if (s->assignedInterface != nullptr && pos == 1)
				out += mA;
			if (pos == 3 && s->assignedInterface == nullptr)
				yFlux = std::max(yFlux, std::fabs(f[s->n]));
			if (pos == 1 && e.i == 0)
				rowFlux[e.j] = f[s->n];
		}
		EXPECT_NEAR(balance, 0, tol) << "element " << e.i << "," << e.j;
	}
	EXPECT_NEAR(in, out, tol);
	EXPECT_GT(in, 0);
	EXPECT_GT(yFlux, 0.05*maxFlux);
	EXPECT_NEAR(rowFlux[0], rowFlux[2], tol);
	EXPECT_EQ(rowFlux[1], 0);
}


/*	Steady conduction with air flow through a homogeneous 100 mm layer of insulation, surface
	temperatures 20 C (left) and 0 C (right) held by very large exchange coefficients, the air
	flowing from left to right (exfiltration from the warm side) or back. The element centres of
	the two boundary cells take the surface temperatures, so the closed form is applied between
	them: x from the first centre, L the distance of the outer centres, Pe = 1006 m L/lambda
	with the air mass flux m of the run.
*/
TEST(PhysicsAirFlow, AdvectionConductionClosedForm) {
	const double L = 0.1, lambda = 0.04, K = 1e-4, T0 = 20, TL = 0;
	const unsigned int n = 200;
	for (double dp : { 0.8, -0.8 }) {
		SCOPED_TRACE(dp);
		ModelRun run;
		Project p;
		p.simulationParameter = "<BalanceEquationModule>BEHeatAir</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
			"<Interval>" + param("Duration", 10, "d") + "</Interval>"
			"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">10</DefaultInitialCondition>";
		p.solverParameter = param("MaxTimeStep", 2, "h") + param("AbsTolAir", 1e-4, "kg");
		p.materials = run.material("Insulation", "Insulation.m6", airMaterial(30, 1000, lambda, K));
		p.xSteps.assign(n, L/n);
		p.interfaces = interfaceXML("Left", { "Left heat", "Left air" }) + interfaceXML("Right", { "Right heat", "Right air" });
		p.climateConditions = constantClimate("T left", "Temperature", T0, "C") +
							  constantClimate("T right", "Temperature", TL, "C") +
							  constantClimate("p left", "GasPressure", P0 + dp, "Pa") +
							  constantClimate("p right", "GasPressure", P0, "Pa");
		p.boundaryConditions = heatExchangeBC("Left heat", 1e6, "T left") + heatExchangeBC("Right heat", 1e6, "T right") +
							   airExchangeBC("Left air", 1, "p left", "T left") +
							   airExchangeBC("Right air", 1, "p right", "T right");
		p.assignments = assignment("Material", "Element", "Insulation", 0, 0, n - 1, 0) +
						assignment("Interface", "Left", "Left", 0, 0, 0, 0) +
						assignment("Interface", "Right", "Right", n - 1, 0, n - 1, 0);
		ASSERT_TRUE(run.run(p));

		VALLORN_MODEL::ModelImpl & m = run.model();
		const double mAir = airFluxes(run)[0];
		EXPECT_GT(std::fabs(mAir), 5e-4);
		const double x0 = m.elements.front().x, Leff = m.elements.back().x - x0;
		const double Pe = 1006*mAir*Leff/lambda;
		const unsigned int Tslot = run.stateSlot("Temperature");
		double maxDev = 0;
		for (const VALLORN_MODEL::ElementData & e : m.elements) {
			const double exact = T0 + (TL - T0)*std::expm1(Pe*(e.x - x0)/Leff)/std::expm1(Pe);
			maxDev = std::max(maxDev, std::fabs(m.elementStates[e.n][Tslot] - 273.15 - exact));
		}
		EXPECT_LT(maxDev, 0.005*(T0 - TL)) << "Pe " << Pe;
		// the profile differs clearly from the linear one of pure conduction
		const VALLORN_MODEL::ElementData & mid = m.elements[n/2];
		EXPECT_GT(std::fabs(m.elementStates[mid.n][Tslot] - 273.15 - 0.5*(T0 + TL)), 1.0);
	}
}


namespace {

/*! Hygroscopic, fairly open porous material with air permeability KG. */
std::string porousMaterial() {
	return materialText("Porous board", "", std::string(
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 300 kg/m3\n"
		"  CE                       = 1500 J/kgK\n"
		"  THETA_POR                = 0.8 m3/m3\n"
		"  THETA_EFF                = 0.7 m3/m3\n\n"
		"[MOISTURE_STORAGE]\n"
		"  FUNCTION                 = Theta_l(pC)_de\n"
		"      0                3                5                6                7                8                10               12\n"
		"      0.7              0.6              0.3              0.1              0.03             0.01             0.002            0\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.05 W/mK\n"
		"  MEW                      = 5 -\n"
		"  KG                       = 2e-6 s\n\n"
		"[MOISTURE_TRANSPORT]\n"
		"  FUNCTION                 = lgKl(Theta_l)\n"
		"      0                0.1              0.4              0.7\n"
		"      -16              -13              -10              -8\n\n"
		"[HEAT_TRANSPORT]\n"
		"  FUNCTION                 = lambda(Theta_l)\n"
		"      0                0.7\n"
		"      0.05             0.6\n"));
}

/*! Water in the outer quarter of the wall (kg/m2) after 20 winter days, with the indoor pressure
	raised by dp, for the given balance-equation module. Also returns the whole moisture profile.
*/
double coldSideWater(const std::string & module, double dp, std::vector<double> & profile) {
	const unsigned int n = 40;
	const double L = 0.1;
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>" + module + "</BalanceEquationModule>"
		"<Interval>" + param("Duration", 20, "d") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">10</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">50</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 1, "h") + param("AbsTolAir", 1e-4, "kg");
	p.materials = run.material("Board", "Board.m6", porousMaterial());
	p.xSteps.assign(n, L/n);
	p.interfaces = interfaceXML("Inside", { "In heat", "In vapour", "In air" }) +
				   interfaceXML("Outside", { "Out heat", "Out vapour", "Out air" });
	p.climateConditions = constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", 60, "%") +
						  constantClimate("p in", "GasPressure", P0 + dp, "Pa") +
						  constantClimate("T out", "Temperature", -5, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("p out", "GasPressure", P0, "Pa");
	p.boundaryConditions = heatExchangeBC("In heat", 8, "T in") + vaporExchangeBC("In vapour", 3e-8, "T in", "RH in") +
						   airExchangeBC("In air", 1e-3, "p in", "T in", "RH in") +
						   heatExchangeBC("Out heat", 25, "T out") + vaporExchangeBC("Out vapour", 1e-7, "T out", "RH out") +
						   airExchangeBC("Out air", 1e-3, "p out", "T out", "RH out");
	p.assignments = assignment("Material", "Element", "Board", 0, 0, n - 1, 0) +
					assignment("Interface", "Left", "Inside", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Outside", n - 1, 0, n - 1, 0);
	if (!run.run(p))
		return 0;
	VALLORN_MODEL::ModelImpl & m = run.model();
	const unsigned int slot = run.stateSlot("MoistureMassDensity");
	double water = 0;
	profile.clear();
	for (const VALLORN_MODEL::ElementData & e : m.elements) {
		profile.push_back(m.elementStates[e.n][slot]);
		if (e.x > 0.75*L)
			water += m.elementStates[e.n][slot]*e.dx;
	}
	return water;
}

} // namespace


/*	Winter: 20 C and 60 % inside, -5 C and 80 % outside. With the indoor pressure 10 Pa above the
	outdoor one, warm humid air flows out through the wall and its vapour condenses towards the
	cold side: the outer quarter collects more water than without air flow (some 17 % more
	after 20 days here; the air also carries heat outwards and warms the cold side). The
	anisotropic module gives the same result on this isotropic material.
*/
TEST(PhysicsAirFlow, ExfiltrationWetsTheColdSide) {
	std::vector<double> still, leaky, leakyAnisotropic;
	const double without = coldSideWater("BEHeatAirMoisture", 0, still);
	const double with = coldSideWater("BEHeatAirMoisture", 10, leaky);
	EXPECT_GT(with, 1.1*without) << "without air flow " << without << " kg/m2, with " << with << " kg/m2";
	coldSideWater("BEHeatAirMoistureAnisotropic", 10, leakyAnisotropic);
	ASSERT_EQ(leakyAnisotropic.size(), leaky.size());
	for (unsigned int i = 0; i < leaky.size(); ++i)
		EXPECT_NEAR(leakyAnisotropic[i], leaky[i], 1e-3*leaky[i] + 1e-4) << "element " << i;
}


/*	With the air balance every material that lets air pass needs air transport data: a material
	without KG stops the set-up with a message naming it; the same material flagged AIR_TIGHT
	needs none and the run completes without air flow.
*/
TEST(PhysicsAirFlow, MaterialWithoutAirTransportData) {
	for (const char * flags : { "", "AIR_TIGHT" }) {
		SCOPED_TRACE(flags);
		ModelRun run;
		Project p;
		p.simulationParameter = "<BalanceEquationModule>BEHeatAir</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
			"<Interval>" + param("Duration", 1, "h") + "</Interval>"
			"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
		p.materials = run.material("Board", "Board.m6", airMaterial(30, 1000, 0.04, 0, "Closed board", flags));
		p.xSteps.assign(4, 0.01);
		p.interfaces = interfaceXML("Left", { "Left air" });
		p.climateConditions = constantClimate("T", "Temperature", 20, "C") +
							  constantClimate("p", "GasPressure", P0 + 5, "Pa");
		p.boundaryConditions = airExchangeBC("Left air", 1e-3, "p", "T");
		p.assignments = assignment("Material", "Element", "Board", 0, 0, 3, 0) +
						assignment("Interface", "Left", "Left", 0, 0, 0, 0);
		if (std::string(flags).empty()) {
			try {
				run.runOrThrow(p);
				ADD_FAILURE() << "material without air transport data accepted";
			}
			catch (KOR::Exception & ex) {
				// the material model's own air transport preparation refuses it first
				EXPECT_NE(ex.msgStack().find("KG is necessary for air flow model."), std::string::npos) << ex.msgStack();
				EXPECT_NE(ex.msgStack().find("Error initializing material 'Closed board'."), std::string::npos)
					<< ex.msgStack();
			}
		}
		else {
			ASSERT_TRUE(run.run(p));
			for (double f : airFluxes(run))
				EXPECT_EQ(f, 0);
		}
	}
}
