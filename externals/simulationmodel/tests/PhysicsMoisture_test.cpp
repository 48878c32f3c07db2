/*	Physics validation of moisture transport and of the balances of the coupled model: whole
	model runs (set-up, integration by the solver framework, result files) compared with
	analytic solutions and conservation.

	- isothermal redistribution of moisture with a constant liquid diffusivity in a sealed
	  layer from a step initial profile, against the Fourier series solution;
	- hygric equilibrium of two different materials in a sealed construction;
	- steady vapour diffusion through a layer with surface exchange coefficients;
	- heat and moisture balance of a wall exchanging heat and vapour at both surfaces: the
	  change of stored water and energy equals the time integral of the boundary fluxes.
*/
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Physics.h>

#include "PhysicsTestSupport.h"

using namespace PhysicsTest;

namespace {

/*! Moisture storage and base sections shared by the test materials (a brick-like material). */
const char * const STORAGE_SECTIONS =
	"[STORAGE_BASE_PARAMETERS]\n"
	"  RHO                      = 1800 kg/m3\n"
	"  CE                       = 850 J/kgK\n"
	"  THETA_POR                = 0.35 m3/m3\n"
	"  THETA_EFF                = 0.3 m3/m3\n\n"
	"[MOISTURE_STORAGE]\n"
	"  FUNCTION                 = Theta_l(pC)_de\n"
	"      0                3                5                6                7                8                10               12\n"
	"      0.3              0.28             0.2              0.1              0.03             0.01             0.002            0\n\n";

/*! Material with the constant liquid diffusivity D (m2/s) above 0.01 m3/m3 and a vapour
	resistance so high that vapour diffusion does not count beside it. (The Kirchhoff potential
	of a diffusivity function starts its integral with a zero diffusivity at the first point,
	so the slope between the first two points is half the tabulated diffusivity: the first
	interval ends below the moisture range of the test.)
*/
std::string diffusivityMaterial(double D) {
	const std::string lgD = num(std::log10(D));
	return materialText("Constant diffusivity", "", std::string(STORAGE_SECTIONS) +
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.6 W/mK\n"
		"  MEW                      = 100000 -\n"
		"  KG                       = 1e-9 s\n\n"
		"[MOISTURE_TRANSPORT]\n"
		"  FUNCTION                 = lgDl(Theta_l)\n"
		"      0                0.01             0.29\n"
		"      " + lgD + "               " + lgD + "               " + lgD + "\n\n"
		"[HEAT_TRANSPORT]\n"
		"  FUNCTION                 = lambda(Theta_l)\n"
		"      0                0.3\n"
		"      0.6              1.5\n");
}

/*! Material with the constant liquid diffusivity D (m2/s) from a liquid conductivity function:
	the storage function is linear in log10(pC) from saturation to oven-dry (lg pC = 12),
	theta = 0.3 - 0.025 lg pC, so that d theta/d pC = -0.025/(pC ln 10); with
	Kl = 1000 D |d theta/d pC| the conductivity is lg Kl = lg(1000 D 0.025/ln 10) - 12 + 40 theta,
	linear in theta, and the diffusivity Kl d pC/d(1000 theta) is D everywhere.
*/
std::string conductivityMaterial(double D) {
	const double lgK0 = std::log10(1000*D*0.025/std::log(10.0)) - 12;
	return materialText("Constant diffusivity from Kl", "", std::string(
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 1800 kg/m3\n"
		"  CE                       = 850 J/kgK\n"
		"  THETA_POR                = 0.35 m3/m3\n"
		"  THETA_EFF                = 0.3 m3/m3\n\n"
		"[MOISTURE_STORAGE]\n"
		"  FUNCTION                 = Theta_l(pC)_de\n"
		"      0                12\n"
		"      0.3              0\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.6 W/mK\n"
		"  MEW                      = 100000 -\n"
		"  KG                       = 1e-9 s\n\n"
		"[MOISTURE_TRANSPORT]\n"
		"  FUNCTION                 = lgKl(Theta_l)\n"
		"      0                0.3\n"
		"      ") + num(lgK0) + "      " + num(lgK0 + 12) + "\n\n"
		"[HEAT_TRANSPORT]\n"
		"  FUNCTION                 = lambda(Theta_l)\n"
		"      0                0.3\n"
		"      0.6              1.5\n");
}

/*! Hygroscopic brick with a liquid conductivity function. */
std::string brickMaterial() {
	return materialText("Brick", "", std::string(STORAGE_SECTIONS) +
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.6 W/mK\n"
		"  MEW                      = 10 -\n"
		"  KG                       = 1e-9 s\n\n"
		"[MOISTURE_TRANSPORT]\n"
		"  FUNCTION                 = lgKl(Theta_l)\n"
		"      0                0.1              0.2              0.3\n"
		"      -14              -11              -9               -7.5\n\n"
		"[HEAT_TRANSPORT]\n"
		"  FUNCTION                 = lambda(Theta_l)\n"
		"      0                0.3\n"
		"      0.6              1.5\n");
}

/*! Interfaces "Outside" (0 C, 80 %; 25 W/m2K, 1e-7 s/m) and "Inside" (20 C, the given
	relative humidity in %; 8 W/m2K, 3e-8 s/m) of a wall with heat and vapour exchange.
*/
void exchangingSurfaces(Project & p, double insideRelativeHumidity) {
	p.interfaces = interfaceXML("Outside", { "Outside heat", "Outside vapour" }) +
				   interfaceXML("Inside", { "Inside heat", "Inside vapour" });
	p.climateConditions = constantClimate("T out", "Temperature", 0, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", insideRelativeHumidity, "%");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + vaporExchangeBC("Outside vapour", 1e-7, "T out", "RH out") +
						   heatExchangeBC("Inside heat", 8, "T in") + vaporExchangeBC("Inside vapour", 3e-8, "T in", "RH in");
}

/*! Moisture content in a sealed layer 0 <= x <= L with constant diffusivity D at time t when it
	started with theta1 for x < L/2 and theta2 above:
	mean + (theta1 - theta2) sum 2/(n pi) sin(n pi/2) cos(n pi x/L) exp(-n^2 pi^2 D t/L^2).
*/
double sealedStepProfile(double x, double t, double L, double D, double theta1, double theta2) {
	double sum = 0;
	for (int n = 1; n < 20000; ++n) {
		const double decay = n*n*M_PI*M_PI*D*t/(L*L);
		if (decay > 40)
			break;
		sum += 2/(n*M_PI)*std::sin(n*M_PI/2)*std::cos(n*M_PI*x/L)*std::exp(-decay);
	}
	return 0.5*(theta1 + theta2) + (theta1 - theta2)*sum;
}

} // namespace


/*	One 100 mm layer with the constant liquid diffusivity D = 1e-8 m2/s, sealed on both sides
	(no interfaces), at 20 C (isothermal model). The left half starts with 0.05 m3/m3, the
	right half with 0.15 m3/m3. Compared at three times from the first spreading of the step to
	the late, nearly even profile; the water in the layer stays what it was. Three ways to the
	same diffusivity: a diffusivity function through the Kirchhoff potential, and a
	conductivity function through the Kirchhoff potential or through the liquid pressure.
*/
TEST(PhysicsMoisture, IsothermalRedistributionConstantDiffusivity) {
	const double L = 0.1, D = 1e-8, theta1 = 0.05, theta2 = 0.15;
	struct Case { const char * name; bool fromKl; bool kirchhoff; double tolerance; };
	const Case cases[] = {
		{ "Dl function, Kirchhoff potential",	false,	true,	2e-3 },
		{ "Kl function, Kirchhoff potential",	true,	true,	5e-3 },
		// the mean conductivity of two cells across the steep early front is the largest error
		{ "Kl function, liquid pressure",		true,	false,	1e-2 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ModelRun run;
		Project p;
		p.simulationParameter = "<BalanceEquationModule>BEMoisture</BalanceEquationModule>"
			"<Interval>" + param("Duration", 3e5, "s") + "</Interval>" +
			param("IsothermalTRef", 20, "C") + flag("UseKirchhoffPotential", c.kirchhoff);
		p.materials = run.material("Layer", "Layer.m6", c.fromKl ? conductivityMaterial(D) : diffusivityMaterial(D));
		p.xSteps.assign(100, L/100);
		const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
		p.initialConditions = initialCondition("Dry half", "MoistureContent", theta1, "m3/m3") +
							  initialCondition("Wet half", "MoistureContent", theta2, "m3/m3");
		p.outputGrids = outputGrid("grid", 1e4);
		p.outputFiles = outputFile("w", "MoistureMassDensity", "kg/m3", "Single", "None", "grid") +
						outputFile("water", "MoistureMassDensity", "kg", "Integral", "None", "grid");
		p.assignments = assignment("Material", "Element", "Layer", 0, 0, n - 1, 0) +
						assignment("InitialCondition", "Element", "Dry half", 0, 0, n/2 - 1, 0) +
						assignment("InitialCondition", "Element", "Wet half", n/2, 0, n - 1, 0) +
						assignment("Output", "Element", "w", 0, 0, n - 1, 0) +
						assignment("Output", "Element", "water", 0, 0, n - 1, 0);
		ASSERT_TRUE(run.run(p));

		VALLORN_MODEL::ModelImpl & m = run.model();
		std::unique_ptr<MORVA::Morva> fw = run.result("w");
		std::unique_ptr<MORVA::Morva> fwater = run.result("water");
		ASSERT_EQ(fw->m_indices.size(), n);
		// the initial profile is the step
		const std::vector<double> w0 = run.valuesAt(*fw, 0);
		for (unsigned int k = 0; k < n; ++k)
			EXPECT_DOUBLE_EQ(w0[k], 1000*(m.elements[fw->m_indices[k]].x < L/2 ? theta1 : theta2));
		const double water0 = 1000*L*0.5*(theta1 + theta2);	// kg in the 1 m x 1 m cross section
		EXPECT_NEAR(run.valuesAt(*fwater, 0)[0], water0, 1e-9*water0);

		for (double t : { 1e4, 5e4, 3e5 }) {
			SCOPED_TRACE(t);
			const std::vector<double> w = run.valuesAt(*fw, t);
			for (unsigned int k = 0; k < n; ++k) {
				const double x = m.elements[fw->m_indices[k]].x;
				const double exact = 1000*sealedStepProfile(x, t, L, D, theta1, theta2);
				EXPECT_NEAR(w[k], exact, c.tolerance*1000*(theta2 - theta1)) << "x = " << x;
			}
			// sealed: the water stays in the layer
			EXPECT_NEAR(run.valuesAt(*fwater, t)[0], water0, 1e-6*water0);
		}
		EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
	}
}


namespace {

/*! Moisture content of the storage table of STORAGE_SECTIONS at log10(pC) (linear between the
	points).
*/
double brickTheta(double lgpc) {
	const double x[] = { 0, 3, 5, 6, 7, 8, 10, 12 };
	const double y[] = { 0.3, 0.28, 0.2, 0.1, 0.03, 0.01, 0.002, 0 };
	if (lgpc <= x[0])
		return y[0];
	for (int i = 1; i < 8; ++i)
		if (lgpc <= x[i])
			return y[i - 1] + (lgpc - x[i - 1])*(y[i] - y[i - 1])/(x[i] - x[i - 1]);
	return 0;
}

/*! Moisture content of the storage function of conductivityMaterial() at log10(pC). */
double linearTheta(double lgpc) { return 0.3 - 0.025*lgpc; }

} // namespace


/*	Two sealed layers of different materials, 40 mm of the brick and 60 mm of the material with
	the linear storage function, at 20 C, started far from each other's equilibrium (brick
	0.05 m3/m3, the other material 0.15 m3/m3), run for 35 days, about thirty times the slowest
	time constant. At equilibrium the capillary pressure is the same in every cell, and the two
	moisture contents belong to that pressure with the water of the start conserved:
	L_b theta_b(pC) + L_l theta_l(pC) = L_b 0.05 + L_l 0.15. Once with the Kirchhoff potential
	(with its correction between different materials) and once with the liquid pressure.
*/
TEST(PhysicsMoisture, HygricEquilibriumOfTwoMaterials) {
	const double Lb = 0.04, Ll = 0.06, thetaB0 = 0.05, thetaL0 = 0.15, T = 293.15;
	// equilibrium capillary pressure by bisection on log10(pC)
	const double water = Lb*thetaB0 + Ll*thetaL0;
	double lo = 0, hi = 12;
	for (int i = 0; i < 200; ++i) {
		const double mid = 0.5*(lo + hi);
		if (Lb*brickTheta(mid) + Ll*linearTheta(mid) > water)
			lo = mid;
		else
			hi = mid;
	}
	const double lgpc = 0.5*(lo + hi);
	// relative humidity of that capillary pressure: exp(-pC/(rho_w Rv T))
	const double rhEq = std::exp(-std::pow(10.0, lgpc)/(1000*461.89*T));
	ASSERT_GT(lgpc, 6);
	ASSERT_LT(lgpc, 6.8);

	for (bool kirchhoff : { true, false }) {
		SCOPED_TRACE(kirchhoff);
		ModelRun run;
		Project p;
		p.simulationParameter = "<BalanceEquationModule>BEMoisture</BalanceEquationModule>"
			"<Interval>" + param("Duration", 35, "d") + "</Interval>" +
			param("IsothermalTRef", 20, "C") + flag("UseKirchhoffPotential", kirchhoff);
		p.materials = run.material("Brick", "Brick.m6", brickMaterial()) +
					  run.material("Linear", "Linear.m6", conductivityMaterial(1e-8));
		p.xSteps = layerSteps(Lb, 1.2, 16);
		const std::vector<double> right = layerSteps(Ll, 1.2, 20);
		p.xSteps.insert(p.xSteps.end(), right.begin(), right.end());
		const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
		p.initialConditions = initialCondition("Brick start", "MoistureContent", thetaB0, "m3/m3") +
							  initialCondition("Linear start", "MoistureContent", thetaL0, "m3/m3");
		p.outputGrids = outputGrid("daily", 86400);
		p.outputFiles = outputFile("w", "MoistureMassDensity", "kg/m3", "Single", "None", "daily") +
						outputFile("rh", "RelativeHumidity", "---", "Single", "None", "daily");
		p.assignments = assignment("Material", "Element", "Brick", 0, 0, 15, 0) +
						assignment("Material", "Element", "Linear", 16, 0, n - 1, 0) +
						assignment("InitialCondition", "Element", "Brick start", 0, 0, 15, 0) +
						assignment("InitialCondition", "Element", "Linear start", 16, 0, n - 1, 0) +
						assignment("Output", "Element", "w", 0, 0, n - 1, 0) +
						assignment("Output", "Element", "rh", 0, 0, n - 1, 0);
		ASSERT_TRUE(run.run(p));

		VALLORN_MODEL::ModelImpl & m = run.model();
		std::unique_ptr<MORVA::Morva> fw = run.result("w");
		std::unique_ptr<MORVA::Morva> frh = run.result("rh");
		const std::vector<double> w = run.valuesAt(*fw, 35*86400.0);
		const std::vector<double> rh = run.valuesAt(*frh, 35*86400.0);
		ASSERT_EQ(w.size(), n);
		double storedWater = 0;
		for (unsigned int k = 0; k < n; ++k) {
			const VALLORN_MODEL::ElementData & e = m.elements[fw->m_indices[k]];
			SCOPED_TRACE(e.x);
			const bool brick = e.i < 16;
			EXPECT_NEAR(w[k], 1000*(brick ? brickTheta(lgpc) : linearTheta(lgpc)), 0.1);
			EXPECT_NEAR(rh[k], rhEq, 1e-4);
			storedWater += w[k]*e.dx;
		}
		EXPECT_NEAR(storedWater, 1000*water, 1e-6*1000*water);
		EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
	}
}


/*	Steady vapour diffusion through a 50 mm layer of a water-tight material that stores almost
	no water (mu = 10), isothermal at 20 C, between 80 % (beta = 2e-8 s/m) and 30 %
	(beta = 5e-8 s/m), started at 50 %. Exact steady state: g = (p_1 - p_2) / (1/beta_1 +
	d/delta + 1/beta_2) with the vapour permeability delta = Dv/(Rv T_ref)/mu of the material
	(Dv = 2.662e-5 m2/s at T_ref = 296.15 K), p = phi p_sat(20 C), and a linear vapour pressure
	profile.
*/
TEST(PhysicsMoisture, SteadyVaporDiffusionThroughLayer) {
	const double d = 0.05, mu = 10, beta1 = 2e-8, beta2 = 5e-8, phi1 = 0.8, phi2 = 0.3, T = 293.15;
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", 10, "d") + "</Interval>" + param("IsothermalTRef", 20, "C") +
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">50</DefaultInitialCondition>";
	p.materials = run.material("Board", "Board.m6", materialText("Vapour open board", "WATER_TIGHT",
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 600 kg/m3\n"
		"  CE                       = 1500 J/kgK\n"
		"  THETA_POR                = 0.5 m3/m3\n"
		"  THETA_EFF                = 0.001 m3/m3\n\n"
		"[MOISTURE_STORAGE]\n"
		"  FUNCTION                 = Theta_l(pC)_de\n"
		"      0                12\n"
		"      0.001            0\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.2 W/mK\n"
		"  MEW                      = " + num(mu) + " -\n"
		"  KG                       = 1e-9 s\n"));
	// the boundary fluxes use the surface cells' vapour pressure: cells of 0.04 mm at the
	// surfaces keep the skipped half cells below 0.1 % of the resistance
	p.xSteps = layerSteps(d, 1.45, 30);
	const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
	p.interfaces = interfaceXML("Humid", { "Humid vapour" }) + interfaceXML("Dry", { "Dry vapour" });
	p.climateConditions = constantClimate("T", "Temperature", 20, "C") +
						  constantClimate("RH humid", "RelativeHumidity", 100*phi1, "%") +
						  constantClimate("RH dry", "RelativeHumidity", 100*phi2, "%");
	p.boundaryConditions = vaporExchangeBC("Humid vapour", beta1, "T", "RH humid") +
						   vaporExchangeBC("Dry vapour", beta2, "T", "RH dry");
	p.outputGrids = outputGrid("daily", 86400);
	p.outputFiles = outputFile("pv", "VaporPressure", "Pa", "Single", "None", "daily") +
					outputFile("g", "FluxVaporDiffusion", "kg/m2s", "Single", "None", "daily");
	p.assignments = assignment("Material", "Element", "Board", 0, 0, n - 1, 0) +
					assignment("Interface", "Left", "Humid", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Dry", n - 1, 0, n - 1, 0) +
					assignment("Output", "Element", "pv", 0, 0, n - 1, 0) +
					assignment("Output", "Left", "g", 0, 0, n - 1, 0) +
					assignment("Output", "Right", "g", n - 1, 0, n - 1, 0);
	ASSERT_TRUE(run.run(p));

	const double psat = KOR::saturationVaporPressure(T);
	const double delta = 2.662e-5/(461.89*296.15)/mu;
	const double g = psat*(phi1 - phi2)/(1/beta1 + d/delta + 1/beta2);
	const double pSurface1 = phi1*psat - g/beta1;
	VALLORN_MODEL::ModelImpl & m = run.model();
	std::unique_ptr<MORVA::Morva> fpv = run.result("pv");
	std::unique_ptr<MORVA::Morva> fg = run.result("g");
	const std::vector<double> pv = run.valuesAt(*fpv, 10*86400.0);
	const std::vector<double> flux = run.valuesAt(*fg, 10*86400.0);
	ASSERT_EQ(flux.size(), n + 1);
	// field sign convention: from the humid left side to the dry right side, +x
	for (unsigned int k = 0; k <= n; ++k)
		EXPECT_NEAR(flux[k], g, 2e-3*g) << "side x = " << m.sides[fg->m_indices[k]].x;
	// (the little water stored lowers the permeability by (THETA_POR - theta)/THETA_POR, less
	// than 0.1 % here)
	for (unsigned int k = 0; k < n; ++k) {
		const double x = m.elements[fpv->m_indices[k]].x;
		EXPECT_NEAR(pv[k], pSurface1 - g*x/delta, 2e-3*psat*(phi1 - phi2)) << "x = " << x;
	}
	EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
}


/*	Brick wall of 50 mm, hygroscopic, with heat and vapour exchange at both surfaces: outdoor
	0 C, 80 % (h = 25 W/m2K, beta = 1e-7 s/m) and indoor 20 C, 60 % (h = 8 W/m2K,
	beta = 3e-8 s/m), started at 10 C and 40 %, run for 5 days. The water in the wall changes
	by the time integral of the vapour fluxes at the two surfaces, the energy in the wall by the
	time integral of every boundary heat flux (conduction and the enthalpy carried by the
	vapour). Checked twice: with the states and boundary fluxes after every integrator step
	(trapezoidal rule), which must balance to the solver tolerance, and with the integral
	outputs, which integrate the fluxes with the value at the end of each step (rectangle
	rule), so the maximum step is limited to keep that rule's error small.
*/
TEST(PhysicsMoisture, HeatAndMoistureBalanceOfExchangingWall) {
	ModelRun run;
	Project p;
	const double duration = 5*86400.0;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">10</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">40</DefaultInitialCondition>";
	p.solverParameter = param("MaxTimeStep", 0.5, "min");
	p.materials = run.material("Brick", "Brick.m6", brickMaterial());
	p.xSteps = layerSteps(0.05, 1.3, 20);
	const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
	exchangingSurfaces(p, 60);
	p.outputGrids = outputGrid("hourly", 3600);
	p.outputFiles = outputFile("water", "MoistureMassDensity", "kg", "Integral", "None", "hourly") +
					outputFile("energy", "EnergyDensity", "J", "Integral", "None", "hourly") +
					outputFile("gv out", "FluxVaporDiffusion", "kg/m2", "Mean", "Integral", "hourly") +
					outputFile("gv in", "FluxVaporDiffusion", "kg/m2", "Mean", "Integral", "hourly") +
					outputFile("q out", "TotalFluxHeat", "J/m2", "Mean", "Integral", "hourly") +
					outputFile("q in", "TotalFluxHeat", "J/m2", "Mean", "Integral", "hourly") +
					outputFile("qc out", "FluxHeatConduction", "J/m2", "Mean", "Integral", "hourly") +
					outputFile("qh out", "FluxEnthalpyVaporDiffusion", "J/m2", "Mean", "Integral", "hourly");
	p.assignments = assignment("Material", "Element", "Brick", 0, 0, n - 1, 0) +
					assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Inside", n - 1, 0, n - 1, 0) +
					assignment("Output", "Element", "water", 0, 0, n - 1, 0) +
					assignment("Output", "Element", "energy", 0, 0, n - 1, 0) +
					assignment("Output", "Left", "gv out", 0, 0, 0, 0) +
					assignment("Output", "Right", "gv in", n - 1, 0, n - 1, 0) +
					assignment("Output", "Left", "q out", 0, 0, 0, 0) +
					assignment("Output", "Right", "q in", n - 1, 0, n - 1, 0) +
					assignment("Output", "Left", "qc out", 0, 0, 0, 0) +
					assignment("Output", "Left", "qh out", 0, 0, 0, 0);
	// After every step, per balance equation: the stored energy and water (sum of the states
	// times the cell volumes) and the boundary fluxes into the wall (summation slots of the
	// boundary sides), integrated over the steps with the trapezoidal rule; also the gross
	// exchange (integral of the absolute flux of each surface) and the total variation of the
	// surface fluxes, which bounds the difference between the outputs' rectangle rule and the
	// trapezoidal rule.
	std::vector<double> stored0, stored, inflowIntegral, lastInflow, gross, variation;
	std::vector<std::vector<double> > lastSideInflow;
	double lastTime = 0, maxStep = 0;
	auto balances = [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		const unsigned int nb = m.balanceEquationCount;
		m.setTime(t);
		m.setY(y);
		m.ydot(nullptr);
		std::vector<double> inflow(nb, 0.0), total(nb, 0.0);
		std::vector<std::vector<double> > sideInflow;
		for (const VALLORN_MODEL::SideData & s : m.sides) {
			if (s.assignedInterface == nullptr)
				continue;
			// direction-signed: into the wall at its left surface, out of it at its right one
			const double sign = s.elementRight != nullptr ? 1.0 : -1.0;
			sideInflow.push_back(std::vector<double>(nb));
			for (unsigned int b = 0; b < nb; ++b) {
				sideInflow.back()[b] = sign*s.area*m.sideFluxes[s.n][b];
				inflow[b] += sideInflow.back()[b];
			}
		}
		for (const VALLORN_MODEL::ElementData & e : m.elements)
			for (unsigned int b = 0; b < nb; ++b)
				total[b] += e.V*y[e.n*nb + b];
		if (stored0.empty()) {
			stored0 = total;
			inflowIntegral.assign(nb, 0.0);
			gross.assign(nb, 0.0);
			variation.assign(nb, 0.0);
		}
		else {
			const double dt = std::min(t, duration) - lastTime;
			maxStep = std::max(maxStep, t - lastTime);
			for (unsigned int b = 0; b < nb; ++b) {
				inflowIntegral[b] += 0.5*(t - lastTime)*(inflow[b] + lastInflow[b]);
				for (std::size_t k = 0; k < sideInflow.size(); ++k) {
					gross[b] += 0.5*dt*(std::fabs(sideInflow[k][b]) + std::fabs(lastSideInflow[k][b]));
					variation[b] += std::fabs(sideInflow[k][b] - lastSideInflow[k][b]);
				}
			}
		}
		stored = total;
		lastInflow = inflow;
		lastSideInflow = sideInflow;
		lastTime = t;
	};
	ASSERT_TRUE(run.run(p, [&](double t, const double * y) {
		if (stored0.empty())
			balances(0, run.model().m_y0.data());
		balances(t, y);
	}));
	// the integrator may step past the end time (outputs are interpolated back to it)
	ASSERT_GE(lastTime, duration);
	VALLORN_MODEL::ModelImpl & m = run.model();
	const unsigned int iHeat = m.balanceEquationIndex.at(VALLORN_MODEL::ModelImpl::BE_HEAT);
	const unsigned int iMoisture = m.balanceEquationIndex.at(VALLORN_MODEL::ModelImpl::BE_MOISTURE);
	EXPECT_LE(maxStep, 30.0 + 1e-9);
	// conservation of the integrated model, to the solver tolerance (with a margin)
	for (unsigned int b : { iHeat, iMoisture }) {
		SCOPED_TRACE(b);
		EXPECT_NEAR(stored[b] - stored0[b], inflowIntegral[b], 1e-6*gross[b]);
	}

	auto series = [&](const std::string & name) {
		std::unique_ptr<MORVA::Morva> f = run.result(name);
		std::vector<double> v;
		for (unsigned int i = 0; i < f->m_timepoints.size(); ++i)
			v.push_back(f->data(i)[0]);
		return v;
	};
	const std::vector<double> water = series("water"), energy = series("energy");
	const std::vector<double> gvOut = series("gv out"), gvIn = series("gv in");
	const std::vector<double> qOut = series("q out"), qIn = series("q in");
	const std::vector<double> qcOut = series("qc out"), qhOut = series("qh out");
	ASSERT_EQ(water.size(), 121u);
	ASSERT_EQ(gvOut.size(), water.size());
	ASSERT_EQ(qIn.size(), water.size());

	for (std::size_t i = 1; i < water.size(); ++i) {
		SCOPED_TRACE(i);
		// boundary sign convention: the fluxes count into the construction
		const double dWater = water[i] - water[0];
		const double inflow = gvOut[i] + gvIn[i];
		EXPECT_NEAR(dWater, inflow, 2e-3*std::fabs(gvOut[i]) + 2e-3*std::fabs(gvIn[i]));
		const double dEnergy = energy[i] - energy[0];
		const double heatIn = qOut[i] + qIn[i];
		EXPECT_NEAR(dEnergy, heatIn, 2e-3*(std::fabs(qOut[i]) + std::fabs(qIn[i])));
		// the total heat flux is conduction plus vapour enthalpy
		EXPECT_NEAR(qOut[i], qcOut[i] + qhOut[i], 1e-9*(std::fabs(qcOut[i]) + std::fabs(qhOut[i])));
	}
	// at the end: the outputs' rectangle rule differs from the trapezoidal rule by at most half
	// the largest step times the total variation of the surface fluxes
	EXPECT_NEAR(water.back() - water[0], gvOut.back() + gvIn.back(),
				0.5*maxStep*variation[iMoisture] + 1e-6*gross[iMoisture]);
	EXPECT_NEAR(energy.back() - energy[0], qOut.back() + qIn.back(), 0.5*maxStep*variation[iHeat] + 1e-6*gross[iHeat]);
	// the outputs' stored amounts are the model's (initial states)
	EXPECT_NEAR(water[0], stored0[iMoisture], 1e-12*stored0[iMoisture]);
	EXPECT_NEAR(energy[0], stored0[iHeat], 1e-12*stored0[iHeat]);
	// the dry wall took up water (the inside gives more than the outside takes)
	EXPECT_GT(water.back() - water[0], 0.1);
	EXPECT_GT(gvIn.back(), 0);
	EXPECT_LT(gvOut.back(), 0);
	EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
}


/*	After every step the time-reduced outputs need the states and fluxes at the accepted state.
	The model evaluates only the elements and sides that they read when every flux is local to
	its side; the outputs must be exactly those of a complete evaluation of the model (the same
	functions at the same states). A brick wall dries and takes up heat over two days; the
	outputs read the surface sides (means and an integral of fluxes) and surface elements (mean,
	maximum and minimum of states).
*/
TEST(PhysicsMoisture, TimeReducedOutputsOfTheOutputElementsAloneEqualThoseOfACompleteEvaluation) {
	Project p;
	const double duration = 2*86400.0;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">5</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">90</DefaultInitialCondition>";
	p.xSteps = layerSteps(0.1, 1.3, 20);
	const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
	exchangingSurfaces(p, 40);
	p.outputGrids = outputGrid("hourly", 3600);
	const char * const NAMES[] = { "gv out", "q in", "qc out", "T out mean", "RH in max", "T in min", "gv in integral" };
	// (name, quantity, unit, space type, time type, grid)
	p.outputFiles = outputFile(NAMES[0], "FluxVaporDiffusion", "kg/m2s", "Mean", "Mean", "hourly") +
					outputFile(NAMES[1], "TotalFluxHeat", "W/m2", "Mean", "Mean", "hourly") +
					outputFile(NAMES[2], "FluxHeatConduction", "W/m2", "Mean", "Mean", "hourly") +
					outputFile(NAMES[3], "Temperature", "C", "Mean", "Mean", "hourly") +
					outputFile(NAMES[4], "RelativeHumidity", "%", "Mean", "Max", "hourly") +
					outputFile(NAMES[5], "Temperature", "C", "Mean", "Min", "hourly") +
					outputFile(NAMES[6], "FluxVaporDiffusion", "kg/m2", "Mean", "Integral", "hourly");
	std::vector<std::vector<std::vector<double> > > results[2];
	std::size_t localEvaluations[2] = { 0, 0 }, completeEvaluations[2] = { 0, 0 };
	for (int complete = 0; complete < 2; ++complete) {
		SCOPED_TRACE(complete ? "complete evaluation" : "output elements alone");
		ModelRun run;
		Project q = p;
		q.materials = run.material("Brick", "Brick.m6", brickMaterial());
		q.assignments = assignment("Material", "Element", "Brick", 0, 0, n - 1, 0) +
						assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
						assignment("Interface", "Right", "Inside", n - 1, 0, n - 1, 0) +
						assignment("Output", "Left", NAMES[0], 0, 0, 0, 0) +
						assignment("Output", "Right", NAMES[1], n - 1, 0, n - 1, 0) +
						assignment("Output", "Left", NAMES[2], 0, 0, 0, 0) +
						assignment("Output", "Element", NAMES[3], 0, 0, 0, 0) +
						assignment("Output", "Element", NAMES[4], n - 1, 0, n - 1, 0) +
						assignment("Output", "Element", NAMES[5], n - 1, 0, n - 1, 0) +
						assignment("Output", "Right", NAMES[6], n - 1, 0, n - 1, 0);
		ASSERT_TRUE(run.run(q, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
			// the outputs read the two surface sides and the two surface elements only
			EXPECT_TRUE(m.postStepEvaluationLocal);
			EXPECT_EQ(m.postStepElements, (std::vector<unsigned int>{ 0, n - 1 }));
			ASSERT_EQ(m.postStepSides.size(), 2u);
			for (unsigned int s : m.postStepSides)
				EXPECT_NE(m.sides[s].assignedInterface, nullptr);
			if (complete)
				m.postStepEvaluationLocal = false;
		}));
		localEvaluations[complete] = run.model().postStepLocalEvaluations;
		completeEvaluations[complete] = run.model().outsideRhsEvaluations;
		for (const char * name : NAMES) {
			std::unique_ptr<MORVA::Morva> f = run.result(name);
			std::vector<std::vector<double> > rows;
			for (unsigned int i = 0; i < f->m_timepoints.size(); ++i)
				rows.push_back(run.valuesAt(*f, f->m_timepoints[i]));
			results[complete].push_back(rows);
		}
	}
	// one complete evaluation per output time (49) in both runs, one at the end time for the
	// final restart block (the last step ends after it), and one per step in the other
	EXPECT_GT(localEvaluations[0], 49u);
	EXPECT_EQ(completeEvaluations[0], 50u);
	EXPECT_EQ(localEvaluations[1], 0u);
	EXPECT_EQ(completeEvaluations[1], 50u + localEvaluations[0]);
	for (std::size_t k = 0; k < results[0].size(); ++k) {
		SCOPED_TRACE(NAMES[k]);
		ASSERT_EQ(results[0][k].size(), 49u);
		EXPECT_EQ(results[0][k], results[1][k]);
	}
	// the outputs are not trivially equal: the wall takes up heat inside and gives off vapour outside
	EXPECT_GT(results[0][1].back().at(0), 1);
	EXPECT_LT(results[0][0].back().at(0), 0);
}


/*	A time-reduced output of primary states (those that follow from an element's unknowns alone:
	temperature, moisture mass, degrees of saturation, the ice criterion) needs after a step only
	these states of its elements, not the storage and transport functions. A wet brick wall
	freezes from outside over two days; the ice criterion is integrated in every element, the
	degree of saturation has its maximum taken over inner elements, and one inner element's
	relative humidity (a state of the storage function) and the outside vapour flux are averaged.
	The outputs must be exactly those of a complete evaluation of the model.
*/
TEST(PhysicsMoisture, TimeReducedOutputsOfPrimaryStatesEqualThoseOfACompleteEvaluation) {
	Project p;
	const double duration = 2*86400.0;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">5</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">99.9</DefaultInitialCondition>";
	p.xSteps = layerSteps(0.1, 1.3, 20);
	const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
	p.interfaces = interfaceXML("Outside", { "Outside heat", "Outside vapour" }) +
				   interfaceXML("Inside", { "Inside heat", "Inside vapour" });
	p.climateConditions = constantClimate("T out", "Temperature", -15, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", 50, "%");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + vaporExchangeBC("Outside vapour", 1e-7, "T out", "RH out") +
						   heatExchangeBC("Inside heat", 8, "T in") + vaporExchangeBC("Inside vapour", 3e-8, "T in", "RH in");
	p.outputGrids = outputGrid("hourly", 3600);
	const char * const NAMES[] = { "ice", "saturation max", "RH mean", "gv out", "T mean" };
	const unsigned int middle = n/2;
	p.outputFiles = outputFile(NAMES[0], "IceCriteriaDIN4108_3", "h", "Single", "Integral", "hourly") +
					outputFile(NAMES[1], "DegreeOfSaturation", "---", "Mean", "Max", "hourly") +
					outputFile(NAMES[2], "RelativeHumidity", "%", "Mean", "Mean", "hourly") +
					outputFile(NAMES[3], "FluxVaporDiffusion", "kg/m2s", "Mean", "Mean", "hourly") +
					outputFile(NAMES[4], "Temperature", "C", "Mean", "Mean", "hourly");
	std::vector<std::vector<std::vector<double> > > results[2];
	for (int complete = 0; complete < 2; ++complete) {
		SCOPED_TRACE(complete ? "complete evaluation" : "primary states alone");
		ModelRun run;
		Project q = p;
		q.materials = run.material("Brick", "Brick.m6", brickMaterial());
		q.assignments = assignment("Material", "Element", "Brick", 0, 0, n - 1, 0) +
						assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
						assignment("Interface", "Right", "Inside", n - 1, 0, n - 1, 0) +
						assignment("Output", "Element", NAMES[0], 0, 0, n - 1, 0) +
						assignment("Output", "Element", NAMES[1], 1, 0, 4, 0) +
						assignment("Output", "Element", NAMES[2], middle, 0, middle, 0) +
						assignment("Output", "Left", NAMES[3], 0, 0, 0, 0) +
						assignment("Output", "Element", NAMES[4], 1, 0, 4, 0);
		ASSERT_TRUE(run.run(q, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
			// all states of the flux's element and of the humidity's, primary states of the others
			EXPECT_TRUE(m.postStepEvaluationLocal);
			EXPECT_EQ(m.postStepElements, (std::vector<unsigned int>{ 0, middle }));
			std::vector<unsigned int> others;
			for (unsigned int e = 1; e < n; ++e)
				if (e != middle)
					others.push_back(e);
			EXPECT_EQ(m.postStepPrimaryElements, others);
			if (complete)
				m.postStepEvaluationLocal = false;
		}));
		for (const char * name : NAMES) {
			std::unique_ptr<MORVA::Morva> f = run.result(name);
			std::vector<std::vector<double> > rows;
			for (unsigned int i = 0; i < f->m_timepoints.size(); ++i)
				rows.push_back(run.valuesAt(*f, f->m_timepoints[i]));
			results[complete].push_back(rows);
		}
	}
	for (std::size_t k = 0; k < results[0].size(); ++k) {
		SCOPED_TRACE(NAMES[k]);
		ASSERT_EQ(results[0][k].size(), 49u);
		EXPECT_EQ(results[0][k], results[1][k]);
	}
	// not trivially equal: the outer element is frozen and wet for hours, the inside one never
	const std::vector<double> & ice = results[0][0].back();
	ASSERT_EQ(ice.size(), n);
	EXPECT_GT(ice.front(), 1);
	EXPECT_LT(ice.front(), duration/3600);
	EXPECT_EQ(ice.back(), 0);
	EXPECT_GT(results[0][1].back().at(0), 0.3);
}


/*	A running integral of the ice criterion alone (the assessment's frost check) needs after a
	step only that criterion of its elements: a liquid volume ratio above 0.3 below -5 C. The
	model finds it from the unknowns, with the temperature only where the ratio exceeds 0.3, and
	of the integral's elements alone. After every accepted step the running integral must be
	the trapezoidal sum of the criterion taken here from that step's unknowns (E, m), and the
	result file that of a complete evaluation. A wet brick wall freezes from outside over two
	days; the integral covers the outer half of the wall, and the outside vapour flux (a mean)
	needs all states of the outer element.
*/
TEST(PhysicsMoisture, IceCriterionIntegralAloneIsTheSumOverTheAcceptedSteps) {
	Project p;
	const double duration = 2*86400.0;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">5</DefaultInitialCondition>"
		"<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">99.9</DefaultInitialCondition>";
	p.xSteps = layerSteps(0.1, 1.3, 20);
	const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
	const unsigned int last = n/2;
	p.interfaces = interfaceXML("Outside", { "Outside heat", "Outside vapour" }) +
				   interfaceXML("Inside", { "Inside heat", "Inside vapour" });
	p.climateConditions = constantClimate("T out", "Temperature", -15, "C") +
						  constantClimate("RH out", "RelativeHumidity", 80, "%") +
						  constantClimate("T in", "Temperature", 20, "C") +
						  constantClimate("RH in", "RelativeHumidity", 50, "%");
	p.boundaryConditions = heatExchangeBC("Outside heat", 25, "T out") + vaporExchangeBC("Outside vapour", 1e-7, "T out", "RH out") +
						   heatExchangeBC("Inside heat", 8, "T in") + vaporExchangeBC("Inside vapour", 3e-8, "T in", "RH in");
	p.outputGrids = outputGrid("hourly", 3600);
	p.outputFiles = outputFile("ice", "IceCriteriaDIN4108_3", "h", "Single", "Integral", "hourly") +
					outputFile("gv out", "FluxVaporDiffusion", "kg/m2s", "Mean", "Mean", "hourly");
	std::vector<std::vector<double> > rows[2];
	for (int complete = 0; complete < 2; ++complete) {
		SCOPED_TRACE(complete ? "complete evaluation" : "ice criterion alone");
		ModelRun run;
		Project q = p;
		q.materials = run.material("Brick", "Brick.m6", brickMaterial());
		q.assignments = assignment("Material", "Element", "Brick", 0, 0, n - 1, 0) +
						assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
						assignment("Interface", "Right", "Inside", n - 1, 0, n - 1, 0) +
						assignment("Output", "Element", "ice", 0, 0, last, 0) +
						assignment("Output", "Left", "gv out", 0, 0, 0, 0);
		// the criterion after each accepted step from (E, m), summed as trapezoids (s)
		std::vector<double> sum(last + 1, 0.0), previous(last + 1, 0.0);
		double previousTime = 0;
		std::size_t steps = 0;
		const VALLORN_MODEL::OutputData * ice = nullptr;
		const auto criterion = [&](unsigned int e, const double * y) {
			const MM::Material & mat = *run.model().elements[e].mat;
			const double thetaEff = mat.m_paraStorage[MM::Material::MP_THETA_EFF].m_value;
			const double rhoC = mat.m_paraStorage[MM::Material::MP_RHO].m_value*mat.m_paraStorage[MM::Material::MP_CE].m_value;
			const double E = y[2*e], m = y[2*e + 1];
			const double T = E/(4180*m + rhoC);
			return (m/1000/thetaEff > 0.3 && T < 273.15 - 5) ? 1.0 : 0.0;
		};
		ASSERT_TRUE(run.run(q, [&](double t, const double * y) {
			for (unsigned int e = 0; e <= last; ++e) {
				const double c = criterion(e, y);
				sum[e] += 0.5*(t - previousTime)*(previous[e] + c);
				previous[e] = c;
			}
			previousTime = t;
			++steps;
			ASSERT_NE(ice, nullptr);
			ASSERT_EQ(ice->integrals.size(), last + 1);
			for (unsigned int e = 0; e <= last; ++e)
				ASSERT_NEAR(ice->integrals[e], sum[e], 1e-9*t) << "element " << e << " at t=" << t << " s";
		}, [&](VALLORN_MODEL::ModelImpl & m) {
			for (const VALLORN_MODEL::OutputData & od : m.outputData)
				if (od.file != nullptr && od.timeType == VALLORN::OutputFile::OTT_Integral)
					ice = &od;
			// the integral's elements alone, and of them the one slot
			EXPECT_TRUE(m.postStepEvaluationLocal);
			EXPECT_EQ(m.postStepElements, (std::vector<unsigned int>{ 0 }));
			std::vector<unsigned int> others;
			for (unsigned int e = 1; e <= last; ++e)
				others.push_back(e);
			EXPECT_EQ(m.postStepPrimaryElements, others);
			EXPECT_EQ(m.postStepPrimarySlot, static_cast<int>(run.stateSlot("IceCriteriaDIN4108_3")));
			if (complete)
				m.postStepEvaluationLocal = false;
		}));
		EXPECT_GT(steps, 49u);
		std::unique_ptr<MORVA::Morva> f = run.result("ice");
		ASSERT_EQ(f->m_timepoints.size(), 49u);
		for (unsigned int i = 0; i < f->m_timepoints.size(); ++i)
			rows[complete].push_back(run.valuesAt(*f, f->m_timepoints[i]));
		// not trivially right: the criterion holds ever later from the outside inwards (the
		// frost front) and never in the middle of the wall
		EXPECT_GT(sum.front()/3600, 24);
		EXPECT_GT(sum.front(), sum[last/2]);
		EXPECT_GT(sum[last/2], 0);
		EXPECT_EQ(sum.back(), 0);
	}
	EXPECT_EQ(rows[0], rows[1]);
}
