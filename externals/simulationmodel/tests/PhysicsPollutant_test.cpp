/*	Physics validation of the pollutant (VOC) balance: whole model runs compared with
	analytic solutions.
	- emission from a homogeneous board, sealed at its back, into clean air through a surface
	  exchange coefficient: Crank's series for a plane sheet with surface evaporation, for the
	  total VOC in the board and for the profile, together with the conservation of VOC mass
	  (rate of change of the VOC in the board against the surface flux at every step).
	The gas and adsorbed phases are coupled by the exchange rate 0.1/V of the balance (V the
	element volume in m3); the grid keeps that rate far above D/dx2, so that the two phases stay
	near equilibrium and the board behaves as one diffusing medium with
	D = Km DM / (THETA_POR + Km).
*/
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_StringUtils.h>

#include "PhysicsTestSupport.h"

using namespace PhysicsTest;

namespace {

/*! VOC database with one compound; its data in a board material (DM in m2/s, Km). */
std::string vocDatabase(double DM, double Km) {
	return "TABLE VOC_MATERIAL_DATA\nENTITY\nToluene\nBoard\n" + num(DM) + "\n" + num(Km) + "\n\n"
		   "TABLE VOC_DATA\nENTITY Toluene\ntoluene\nC7H8\n0.09214 kg/mol\n867\n"
		   "273.15 293.15 313.15\n0.0396 0.109 0.262\n273.15 373.15\n7.6e-6 1.3e-5\n";
}

/*! Material file of a porous board (open porosity thetaPor). */
std::string boardMaterial(double thetaPor) {
	return materialText("Board", "", "[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 700 kg/m3\n"
		"  CE                       = 1000 J/kgK\n"
		"  THETA_POR                = " + num(thetaPor) + " m3/m3\n"
		"  THETA_EFF                = " + num(thetaPor*0.9) + " m3/m3\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.2 W/mK\n"
		"  MEW                      = 10 -\n"
		"  KG                       = 1e-9 s\n");
}

/*! The first n positive roots of beta tan(beta) = Bi, one in each interval (k pi, k pi + pi/2). */
std::vector<double> crankRoots(double Bi, unsigned int n) {
	std::vector<double> roots;
	const double pi = 3.141592653589793;
	for (unsigned int k = 0; k < n; ++k) {
		double a = k*pi, b = k*pi + pi/2*(1 - 1e-15);
		for (int it = 0; it < 200; ++it) {
			const double c = 0.5*(a + b);
			if (c*std::tan(c) - Bi < 0)
				a = c;
			else
				b = c;
		}
		roots.push_back(0.5*(a + b));
	}
	return roots;
}

/*! Crank's plane sheet of thickness L (sealed at x = 0, evaporating at x = L, uniform C0 at
	t = 0): C/C0 at x and time t.
*/
double crankConcentration(const std::vector<double> & roots, double Bi, double D, double L, double x, double t) {
	double s = 0;
	for (double b : roots)
		s += 2*Bi*std::cos(b*x/L)*std::exp(-b*b*D*t/(L*L))/((b*b + Bi*Bi + Bi)*std::cos(b));
	return s;
}

/*! Fraction of the initial VOC still in the sheet, M/M0. */
double crankRemaining(const std::vector<double> & roots, double Bi, double D, double L, double t) {
	double s = 0;
	for (double b : roots)
		s += 2*Bi*Bi*std::exp(-b*b*D*t/(L*L))/(b*b*(b*b + Bi*Bi + Bi));
	return s;
}

/*! Board of L = 10 mm (DM = 1e-7 m2/s, Km = 2, open porosity 0.5) holding 1e-3 kg/m3 of VOC,
	emitting at its left surface into clean air at 23 C with the Biot number Bi, its right side
	sealed; 0.1 mm surface cells; outputs of both phases per element every 0.1 L2/D.
*/
const double L = 0.01, DM = 1e-7, Km = 2, thetaPor = 0.5, C0 = 1e-3;
const double D = Km*DM/(thetaPor + Km);
const double tScale = L*L/D;
const double duration = 2*tScale;

Project emissionProject(ModelRun & run, double Bi) {
	const double h = Bi*Km*DM/L;
	run.m_dir.writeFile("vocs.vdb", vocDatabase(DM, Km));
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEPollutant</BalanceEquationModule>"
		"<Interval>" + param("Duration", duration, "s") + "</Interval>";
	p.initSections = "<ModelSettingsVOC><VOCDatabase>${Project Directory}/vocs.vdb</VOCDatabase><VOCID>Toluene</VOCID>"
		"<MaterialMapping>Board==Board</MaterialMapping></ModelSettingsVOC>";
	p.solverParameter = param("MaxTimeStep", tScale/50, "s");
	p.materials = run.material("Board", "Board.m6", boardMaterial(thetaPor));
	p.xSteps = layerSteps(L, 1.25, 30);
	const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
	p.interfaces = interfaceXML("Room", { "Room VOC" });
	p.climateConditions = constantClimate("Clean air", "VOCDensity", 0, "kg/m3") +
						  constantClimate("T room", "Temperature", 23, "C");
	p.boundaryConditions = "<BoundaryCondition name=\"Room VOC\" type=\"VOCDiffusion\" kind=\"Exchange\">" +
		param("ExchangeCoefficient", h, "m/s") + "<CCReference type=\"VOCDensity\">Clean air</CCReference>"
		"<CCReference type=\"Temperature\">T room</CCReference></BoundaryCondition>";
	p.initialConditions = initialCondition("VOC0", "VOCMass", C0, "kg/m3");
	p.outputGrids = outputGrid("grid", 0.1*tScale);
	p.outputFiles = outputFile("gas", "VOCMassDensityGas", "kg/m3", "Single", "None", "grid") +
					outputFile("adsorbed", "VOCMassDensityAdsorbed", "kg/m3", "Single", "None", "grid");
	p.assignments = assignment("Material", "Element", "Board", 0, 0, n - 1, 0) +
					assignment("Interface", "Left", "Room", 0, 0, 0, 0) +
					assignment("InitialCondition", "Element", "VOC0", 0, 0, n - 1, 0) +
					assignment("Output", "Element", "gas", 0, 0, n - 1, 0) +
					assignment("Output", "Element", "adsorbed", 0, 0, n - 1, 0);
	return p;
}

} // namespace


/*	The board of emissionProject(), all its VOC adsorbed at the start, with the Biot numbers
	h L / (Km DM) 0.5 and 5; times from a tenth to twice L2/D.
*/
TEST(PhysicsPollutant, BoardEmissionFollowsCrank) {
	const std::vector<double> times = { 0.1*tScale, 0.3*tScale, 0.6*tScale, 1.0*tScale, 2.0*tScale };
	for (double Bi : { 0.5, 5.0 }) {
		SCOPED_TRACE(Bi);
		ModelRun run;
		const Project p = emissionProject(run, Bi);
		const unsigned int n = static_cast<unsigned int>(p.xSteps.size());

		// conservation at every accepted step: the VOC in the board (both phases) changes only by
		// the surface flux; the exchange between the phases and the internal fluxes cancel
		unsigned int steps = 0;
		double worstImbalance = 0;
		auto checkBalance = [&](double t, const double * y) {
			VALLORN_MODEL::ModelImpl & m = run.model();
			m.setTime(t);
			m.setY(y);
			ASSERT_EQ(m.ydot(nullptr), 0);
			const unsigned int slot = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_BCFLUX, "FluxVOCDiffusion"));
			const unsigned int exchange = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCAdsorptionRate"));
			double change = 0, surface = 0, gross = 0;
			for (const VALLORN_MODEL::ElementData & e : m.elements) {
				change += e.V*(m.m_ydot[2*e.n] + m.m_ydot[2*e.n + 1]);
				gross += e.V*std::fabs(m.elementSources[e.n][exchange]);
			}
			for (const VALLORN_MODEL::SideData & sd : m.sides)
				if (sd.assignedInterface != nullptr)
					surface += (sd.elementRight != nullptr ? 1.0 : -1.0)*sd.area*m.sideFluxes[sd.n][slot];
			ASSERT_LT(surface, 0);	// emission
			// round-off of the phase exchange, which is far larger than the emission
			gross += std::fabs(surface);
			worstImbalance = std::max(worstImbalance, std::fabs(change - surface)/gross);
			++steps;
		};
		ASSERT_TRUE(run.run(p, checkBalance));
		EXPECT_GT(steps, 10u);
		EXPECT_LT(worstImbalance, 1e-12);

		const std::vector<double> roots = crankRoots(Bi, 60);
		std::unique_ptr<MORVA::Morva> fg = run.result("gas");
		std::unique_ptr<MORVA::Morva> fa = run.result("adsorbed");
		ASSERT_EQ(fg->m_indices.size(), n);
		for (double t : times) {
			SCOPED_TRACE(t);
			const std::vector<double> g = run.valuesAt(*fg, t);
			const std::vector<double> a = run.valuesAt(*fa, t);
			double mass = 0, x = 0;
			double worst = 0;
			for (unsigned int i = 0; i < n; ++i) {
				const double dx = p.xSteps[i];
				const double C = g[i] + a[i];
				mass += C*dx;
				// distance from the sealed side of the element centre
				const double xc = L - (x + 0.5*dx);
				x += dx;
				worst = std::max(worst, std::fabs(C/C0 - crankConcentration(roots, Bi, D, L, xc, t)));
			}
			EXPECT_LT(worst, 0.01);
			EXPECT_NEAR(mass/(C0*L), crankRemaining(roots, Bi, D, L, t), 0.01);
		}
	}
}


/*	The emission run with one and with four threads (the model's minimum of elements per thread
	set to 1, so that the teams really run): the element loops write disjoint data, so the
	results agree to the last bit.
*/
TEST(PhysicsPollutant, ThreadCountDoesNotChangeTheEmission) {
	std::vector<double> results[2];
	for (unsigned int k = 0; k < 2; ++k) {
		ModelRun run;
		run.m_threads = k == 0 ? 1 : 4;
		ASSERT_TRUE(run.run(emissionProject(run, 5.0), nullptr,
							[](VALLORN_MODEL::ModelImpl & m) { m.minElementsPerThread = 1; }));
		for (const char * output : { "gas", "adsorbed" }) {
			std::unique_ptr<MORVA::Morva> f = run.result(output);
			const std::vector<double> v = run.valuesAt(*f, duration);
			results[k].insert(results[k].end(), v.begin(), v.end());
		}
	}
	ASSERT_EQ(results[0].size(), results[1].size());
	ASSERT_FALSE(results[0].empty());
	EXPECT_EQ(results[0], results[1]);
}


/*	The energy and VOC balance at a constant 23 C (initial temperature and surface at 23 C) gives
	the emission of the VOC balance alone: the energy density comes first in the element's
	unknowns, the VOC phases after it, and the VOC follows the element's temperature.
*/
TEST(PhysicsPollutant, EnergyAndVOCBalanceEmitsLikeTheVOCBalanceAlone) {
	std::vector<double> results[2];
	for (unsigned int k = 0; k < 2; ++k) {
		ModelRun run;
		Project p = emissionProject(run, 5.0);
		const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
		if (k == 1) {
			p.simulationParameter = KOR::replaceText(p.simulationParameter, "BEPollutant</BalanceEquationModule>",
				"BEHeatPollutant</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>", KOR::RM_REPLACE_ALL);
			p.interfaces = interfaceXML("Room", { "Room VOC", "Room heat" });
			p.boundaryConditions += heatExchangeBC("Room heat", 8, "T room");
			p.initialConditions += initialCondition("T0", "Temperature", 23, "C");
			p.assignments += assignment("InitialCondition", "Element", "T0", 0, 0, n - 1, 0);
		}
		ASSERT_TRUE(run.run(p));
		for (const char * output : { "gas", "adsorbed" }) {
			std::unique_ptr<MORVA::Morva> f = run.result(output);
			for (double t : { 0.3*tScale, duration }) {
				const std::vector<double> v = run.valuesAt(*f, t);
				results[k].insert(results[k].end(), v.begin(), v.end());
			}
		}
	}
	ASSERT_EQ(results[0].size(), results[1].size());
	for (std::size_t i = 0; i < results[0].size(); ++i)
		EXPECT_NEAR(results[1][i], results[0][i], 1e-4*C0) << i;
}


/*	Air pressed through the board (5 Pa over 10 mm) brings air with 1e-6 kg/m3 of VOC from the
	left and carries the board's VOC out at the right. At every step the VOC in the board changes
	by the VOC carried across the two surfaces; at the end the board's gas holds the incoming
	concentration throughout, and the outflow carries as much as the inflow brings.
*/
TEST(PhysicsPollutant, AirFlowCarriesVOCThroughTheBoard) {
	const double Kg = 1e-7, dp = 5, cIn = 1e-6;
	ModelRun run;
	run.m_dir.writeFile("vocs.vdb", vocDatabase(DM, Km));
	const std::vector<double> steps = layerSteps(L, 1.2, 20);
	const unsigned int n = static_cast<unsigned int>(steps.size());
	// transit of the VOC front: the board holds (THETA_POR + Km) cIn per m3 and receives j/1.205 cIn
	const double j = Kg*dp/L;
	const double tFill = (thetaPor + Km)*L*1.205/j;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEAirPollutant</BalanceEquationModule>"
		"<Interval>" + param("Duration", 8*tFill, "s") + "</Interval>";
	p.initSections = "<ModelSettingsVOC><VOCDatabase>${Project Directory}/vocs.vdb</VOCDatabase><VOCID>Toluene</VOCID>"
		"<MaterialMapping>Board==Board</MaterialMapping></ModelSettingsVOC>";
	p.solverParameter = param("MaxTimeStep", tFill/20, "s");
	p.materials = run.material("Board", "Board.m6", KOR::replaceText(boardMaterial(thetaPor), "KG                       = 1e-9 s",
		"KG                       = " + num(Kg) + " s", KOR::RM_REPLACE_ALL));
	p.xSteps = steps;
	p.interfaces = interfaceXML("Upstream", { "Air in" }) + interfaceXML("Downstream", { "Air out" });
	p.climateConditions = constantClimate("p in", "GasPressure", 101325 + dp, "Pa") +
						  constantClimate("p out", "GasPressure", 101325, "Pa") +
						  constantClimate("VOC in", "VOCDensity", cIn, "kg/m3") +
						  constantClimate("Clean", "VOCDensity", 0, "kg/m3") +
						  constantClimate("T", "Temperature", 23, "C");
	auto airBC = [&](const std::string & name, const std::string & pressure, const std::string & voc, double dx) {
		return "<BoundaryCondition name=\"" + name + "\" type=\"AirConvection\" kind=\"Exchange\">" +
			param("ExchangeCoefficient", 2*Kg/dx, "s/m") + "<CCReference type=\"Temperature\">T</CCReference>"
			"<CCReference type=\"GasPressure\">" + pressure + "</CCReference>"
			"<CCReference type=\"VOCDensity\">" + voc + "</CCReference></BoundaryCondition>";
	};
	p.boundaryConditions = airBC("Air in", "p in", "VOC in", steps.front()) + airBC("Air out", "p out", "Clean", steps.back());
	p.outputGrids = outputGrid("grid", tFill);
	p.outputFiles = outputFile("intrinsic", "IntrinsicVOCDensity", "kg/m3", "Single", "None", "grid");
	p.assignments = assignment("Material", "Element", "Board", 0, 0, n - 1, 0) +
					assignment("Interface", "Left", "Upstream", 0, 0, 0, 0) +
					assignment("Interface", "Right", "Downstream", n - 1, 0, n - 1, 0) +
					assignment("Output", "Element", "intrinsic", 0, 0, n - 1, 0);

	double worst = 0, inflow = 0, outflow = 0;
	auto check = [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		m.setTime(t);
		m.setY(y);
		ASSERT_EQ(m.ydot(nullptr), 0);
		const unsigned int slot = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_BCFLUX, "FluxVOCConvection"));
		const unsigned int exchange = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCAdsorptionRate"));
		double change = 0, gross = 0, surface = 0;
		for (const VALLORN_MODEL::ElementData & e : m.elements) {
			change += e.V*(m.m_ydot[2*e.n] + m.m_ydot[2*e.n + 1]);
			gross += e.V*(std::fabs(m.elementSources[e.n][exchange]) + std::fabs(m.m_ydot[2*e.n]));
		}
		for (const VALLORN_MODEL::SideData & sd : m.sides)
			if (sd.assignedInterface != nullptr) {
				const double into = (sd.elementRight != nullptr ? 1.0 : -1.0)*sd.area*m.sideFluxes[sd.n][slot];
				surface += into;
				if (sd.elementRight != nullptr)
					inflow = into;
				else
					outflow = -into;
			}
		gross += std::fabs(inflow) + std::fabs(outflow);
		worst = std::max(worst, std::fabs(change - surface)/gross);
	};
	ASSERT_TRUE(run.run(p, check));
	EXPECT_LT(worst, 1e-10);
	EXPECT_NEAR(inflow, j/1.205*cIn, 0.01*j/1.205*cIn);
	EXPECT_NEAR(outflow, inflow, 0.01*inflow);
	std::unique_ptr<MORVA::Morva> f = run.result("intrinsic");
	const std::vector<double> c = run.valuesAt(*f, 8*tFill);
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(c[i], cIn, 0.01*cIn) << i;
}


/*	The board of emissionProject() (Bi 5) emitting into a room of 2.5 m of well-mixed air that is
	replaced by clean air twice an hour: at every step the VOC in board and room changes by the
	air-change load alone, and the emission keeps the room concentration below that of the board's
	pores.
*/
TEST(PhysicsPollutant, VentilatedRoomLosesOnlyWhatTheAirChangeRemoves) {
	ModelRun run;
	Project p = emissionProject(run, 5.0);
	const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
	p.materials += run.material("Room air", "Air.m6", materialText("Room air", "AIR",
		"[STORAGE_BASE_PARAMETERS]\n  RHO                      = 1.205 kg/m3\n  CE                       = 1006 J/kgK\n"
		"  THETA_POR                = 0.999 m3/m3\n  THETA_EFF                = 0.999 m3/m3\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA                   = 0.025 W/mK\n  MEW                      = 1 -\n"
		"  KG                       = 1e-3 s\n"));
	p.initSections = KOR::replaceText(p.initSections, "<MaterialMapping>Board==Board</MaterialMapping>",
		"<MaterialMapping>Board==Board</MaterialMapping><MaterialMapping>Room air==Air</MaterialMapping>", KOR::RM_REPLACE_ALL);
	// the room at the board's surface (left), the surface exchange replaced by the room air
	p.xSteps.insert(p.xSteps.begin(), 2.5);
	p.interfaces.clear();
	p.boundaryConditions.clear();
	p.climateConditions = constantClimate("Rate", "FluidChangeRate", 2, "1/h");
	p.fieldConditions = "<FieldCondition name=\"Ventilation\" type=\"AirChange\"><CCReference type=\"FluidChangeRate\">Rate"
		"</CCReference></FieldCondition>";
	p.assignments = assignment("Material", "Element", "Room air", 0, 0, 0, 0) +
					assignment("Material", "Element", "Board", 1, 0, n, 0) +
					assignment("FieldCondition", "Element", "Ventilation", 0, 0, 0, 0) +
					assignment("InitialCondition", "Element", "VOC0", 1, 0, n, 0);
	p.outputFiles.clear();

	double worst = 0, removed = 0;
	unsigned int steps = 0;
	auto check = [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		m.setTime(t);
		m.setY(y);
		ASSERT_EQ(m.ydot(nullptr), 0);
		const unsigned int load = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCLoadAirChange"));
		const unsigned int exchange = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_SOURCE, "VOCAdsorptionRate"));
		const unsigned int intrinsic = run.stateSlot("IntrinsicVOCDensity");
		double change = 0, sources = 0, gross = 0;
		for (const VALLORN_MODEL::ElementData & e : m.elements) {
			change += e.V*(m.m_ydot[2*e.n] + m.m_ydot[2*e.n + 1]);
			sources += e.V*m.elementSources[e.n][load];
			gross += e.V*(std::fabs(m.elementSources[e.n][exchange]) + std::fabs(m.m_ydot[2*e.n]));
		}
		gross += std::fabs(sources);
		worst = std::max(worst, std::fabs(change - sources)/gross);
		removed = std::min(removed, sources);
		// the room's air is never richer than the pores at the board's surface
		EXPECT_LE(m.elementStates[0][intrinsic], m.elementStates[1][intrinsic]*(1 + 1e-9));
		++steps;
	};
	ASSERT_TRUE(run.run(p, check));
	EXPECT_GT(steps, 10u);
	EXPECT_LT(worst, 1e-10);
	EXPECT_LT(removed, 0);
}
