/*	Physics validation of the salt balance: whole model runs compared with known answers.
	- Pure salt diffusion in a sealed, water-filled sample that starts with salt in one half:
	  the plane-sheet series of a step profile, and the salt mass conserved to round-off.
	- A salt-laden wall drying to one side: the salt (dissolved and crystallised) stays in the
	  wall, it accumulates under the drying surface, and halite forms only where the solution
	  has reached the saturation molality of the activity model.
	- Uptake of a salt solution through a surface in contact with it: the water and salt in the
	  sample change by the boundary fluxes alone.
	- The drying run on nearby paths of the integrator (its tolerance moved in the eighth digit,
	  loosened, tightened) keeps the crystals within the pores and ends with the same crystals.
	- The drying run with one and with four threads gives the same results.
	- An evaluation of the salt model (states, fluxes, sources) allocates no memory: this test
	  program counts the allocations of the global allocation functions.
*/
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <SALT_LIB_SaltLibrary.h>

#include <VALLORN_MODEL_ModuleBEHeatMoistureSalt.h>
#include <VALLORN_MODEL_Salts.h>

#include "PhysicsTestSupport.h"
#include "VallornAllocationCounter.h"

using namespace PhysicsTest;

namespace {

/*! Sodium chloride and halite, Pitzer parameters at 25 C, a constant diffusion coefficient Ds
	(m2/s) and fast crystallisation kinetics.
*/
std::string saltDatabase(double Ds) {
	return "TABLE SPECIES\nNa+ ION sodium ion\nCl- ION chloride ion\nNaCl(aq) SOLUTION dissolved sodium chloride\n"
		"Halite SALT NaCl\n\n"
		"TABLE PITZER_ION_DATA\nENTITY Na+ CATION\n1 22.98977\n0.1 0 0 0 0 0\nENTITY Cl- ANION\n-1 35.453\n0.1 0 0 0 0 0\n\n"
		"TABLE PITZER_IONPAIR_DATA\nENTITY Na+ Cl-\n  0.0765 0 0 0 0 0\n  0.2664 0 0 0 0 0\n  0 0 0 0 0 0\n"
		"  0 0 0 0 0 0\n  0.000635 0 0 0 0 0\n  2 0 0\n  0 0 0 0 0 0 0 0 0 0 0 0 0\n  0 0 0 0 0 0 0 0 0 0 0 0 0\n\n"
		"TABLE PITZER_SALT_DATA\nENTITY Halite 3.6357 0 0 0 0 0\n\n"
		"TABLE SALT_BASE_DATA\nENTITY Halite\n1 Na+ 1 Cl-\n58.44277 2165 0\nAnhydrate NaCl\nKinetics\n  1e-3 1.0\n  1e-3 1.0\n\n"
		"TABLE SALT_SOLUTION_DATA\nENTITY NaCl(aq)\n1 Na+ 1 Cl-\nHalite\n298.15 0\nFunction Ds\n  0 10\n  " +
		num(Ds) + " " + num(Ds) + "\nFunction density\n  0 6.1\n  998 1197\n";
}

/*! A brick-like material; with vapourTight its pores exchange no vapour, so that only liquid
	and salt move.
*/
std::string brick(bool vapourTight, double scale = 1, const std::string & comment = std::string()) {
	const std::string identification = comment.empty() ? "" : "  COMMENTS                 = en:" + comment + "\n";
	auto th = [scale](double v) { return num(scale*v); };
	return materialText("Brick", vapourTight ? "VAPOR_TIGHT" : "", (identification.empty() ? "" : identification + "\n") +
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 1800 kg/m3\n"
		"  CE                       = 850 J/kgK\n"
		"  THETA_POR                = 0.35 m3/m3\n"
		"  THETA_EFF                = " + th(0.3) + " m3/m3\n\n"
		"[MOISTURE_STORAGE]\n"
		"  FUNCTION                 = Theta_l(pC)_de\n"
		"      0                3                5                6                7                8                10               12\n"
		"      " + th(0.3) + " " + th(0.28) + " " + th(0.2) + " " + th(0.1) + " " + th(0.03) + " " + th(0.01) + " " +
		th(0.002) + " 0\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.6 W/mK\n"
		"  MEW                      = 10 -\n"
		"  KG                       = 1e-9 s\n\n"
		"[MOISTURE_TRANSPORT]\n"
		"  FUNCTION                 = lgKl(Theta_l)\n"
		"      0                " + th(0.1) + " " + th(0.2) + " " + th(0.3) + "\n"
		"      -14              -11              -9               " + num(-7.5 - 2*(1 - scale)) + "\n\n"
		"[HEAT_TRANSPORT]\n"
		"  FUNCTION                 = lambda(Theta_l)\n"
		"      0                0.3\n"
		"      0.6              1.5\n");
}

const double M = 0.05844277;	// kg/mol NaCl
const double MEW = 10;

/*! Project frame of a one-dimensional brick sample of n cells of width dx with the salt model. */
Project saltProject(ModelRun & run, double Ds, bool vapourTight, unsigned int n, double dx, double duration) {
	run.m_dir.writeFile("salts.sdb", saltDatabase(Ds));
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoistureSalt</BalanceEquationModule>" + flag("UseKirchhoffPotential", false) +
		
		"<Interval>" + param("Duration", duration, "s") + "</Interval>";
	p.initSections = "<ModelSettingsSalt><SaltDatabase>${Project Directory}/salts.sdb</SaltDatabase>"
		"<SaltSpeciesIDs>NaCl(aq) Halite</SaltSpeciesIDs></ModelSettingsSalt>";
	p.solverParameter = param("MaxTimeStep", duration/50, "s");
	p.materials = run.material("Brick", "Brick.m6", brick(vapourTight));
	p.xSteps.assign(n, dx);
	p.initialConditions = initialCondition("T0", "Temperature", 20, "C");
	p.assignments = assignment("Material", "Element", "Brick", 0, 0, n - 1, 0) +
					assignment("InitialCondition", "Element", "T0", 0, 0, n - 1, 0);
	return p;
}

/*! Total salt per area (dissolved and crystallised, kg/m2) and its gross rate of change per area
	(kg/m2s) of the states y of a salt model with one solid.
*/
void saltTotals(VALLORN_MODEL::ModelImpl & m, const double * y, double & total, double & changeRate, double & gross) {
	total = changeRate = gross = 0;
	const unsigned int nbe = m.balanceEquationCount;
	for (const VALLORN_MODEL::ElementData & e : m.elements) {
		const double A = e.V/e.dx;
		total += e.V/A*(y[nbe*e.n + 2] + y[nbe*e.n + 3]);
		changeRate += e.V/A*(m.m_ydot[nbe*e.n + 2] + m.m_ydot[nbe*e.n + 3]);
		gross += e.V/A*(std::fabs(m.m_ydot[nbe*e.n + 2]) + std::fabs(m.m_ydot[nbe*e.n + 3]));
	}
}

/*! Saturation molality of halite at T (K): the molality at which the activity model's saturation
	ratio is 1.
*/
double saturationMolality(SALT_LIB::SaltLibrary & lib, double T) {
	double lo = 0.1, hi = 29;
	for (int it = 0; it < 100; ++it) {
		const double b = 0.5*(lo + hi);
		const double molal[2] = { b, b };
		double lnaw, lna[2], S[1], lnK[1];
		lib.m_fenra->calculate(T, molal, lnaw, lna, S, lnK);
		(S[0] < 1 ? lo : hi) = b;
	}
	return 0.5*(lo + hi);
}

} // namespace


/*	A sealed sample of L = 40 mm, water-filled to 0.25 m3/m3, vapour-tight so that water stays
	where it is: the left half holds 1 mol/kg NaCl, the right half pure water with the same water
	mass density. The salt then diffuses with D = 1000 Ds (0.25/THETA_EFF)/(MEW m), the solution
	filling 0.25 of the 0.3 m3/m3 of capillary saturation: c/c0 = 1/2 + sum over n of
	2/(n pi) sin(n pi/2) cos(n pi x/L) exp(-n2 pi2 D t/L2).
*/
TEST(PhysicsSalt, DiffusionOfAStepFollowsThePlaneSheetSeries) {
	const double L = 0.04, Ds = 1e-9, m0 = 250, b0 = 1;
	const unsigned int n = 40;
	const double D = 1000*Ds*(0.25/0.3)/(MEW*m0);
	const double tScale = L*L/D;
	const double duration = 0.2*tScale;
	ModelRun run;
	Project p = saltProject(run, Ds, true, n, L/n, duration);
	p.initialConditions += "<InitialCondition name=\"brine\" type=\"SolutionMass\"><Reference>" + num(b0) +
		"</Reference>" + param("Value", m0*(1 + M*b0), "kg/m3") + "</InitialCondition>";
	p.initialConditions += initialCondition("water", "MoistureMass", m0, "kg/m3");
	p.outputGrids = outputGrid("grid", 0.05*tScale);
	p.outputFiles = outputFile("salt", "SaltMassDensity_NaCl(aq)", "kg/m3", "Single", "None", "grid") +
					outputFile("water", "MoistureMassDensity", "kg/m3", "Single", "None", "grid");
	p.assignments += assignment("InitialCondition", "Element", "brine", 0, 0, n/2 - 1, 0) +
					 assignment("InitialCondition", "Element", "water", n/2, 0, n - 1, 0) +
					 assignment("Output", "Element", "salt", 0, 0, n - 1, 0) +
					 assignment("Output", "Element", "water", 0, 0, n - 1, 0);

	// the salt in the sample stays the same at every step
	double total0 = -1, worst = 0;
	unsigned int steps = 0;
	auto check = [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		m.setTime(t);
		m.setY(y);
		ASSERT_EQ(m.ydot(nullptr), 0);
		double total, rate, gross;
		saltTotals(m, y, total, rate, gross);
		if (total0 < 0)
			total0 = M*b0*m0*L/2;
		worst = std::max(worst, std::fabs(total - total0)/total0);
		EXPECT_LE(std::fabs(rate), 1e-12*gross + 1e-30);
		++steps;
	};
	ASSERT_TRUE(run.run(p, check));
	EXPECT_GT(steps, 10u);
	EXPECT_LT(worst, 1e-9);

	const double pi = 3.141592653589793;
	const double c0 = M*b0*m0;
	std::unique_ptr<MORVA::Morva> fs = run.result("salt");
	std::unique_ptr<MORVA::Morva> fw = run.result("water");
	for (double t : { 0.05*tScale, 0.1*tScale, 0.2*tScale }) {
		SCOPED_TRACE(t/tScale);
		const std::vector<double> c = run.valuesAt(*fs, t);
		const std::vector<double> w = run.valuesAt(*fw, t);
		ASSERT_EQ(c.size(), n);
		double err = 0;
		for (unsigned int i = 0; i < n; ++i) {
			const double x = (i + 0.5)*L/n;
			double s = 0.5;
			// k as a double: the negated unsigned square would wrap round
			for (double k = 1; k < 400; ++k)
				s += 2/(k*pi)*std::sin(k*pi/2)*std::cos(k*pi*x/L)*std::exp(-k*k*pi*pi*D*t/(L*L));
			ASSERT_TRUE(std::isfinite(s) && std::isfinite(c[i])) << i;
			err = std::max(err, std::fabs(c[i]/c0 - s));
			EXPECT_NEAR(w[i], m0, 1e-6*m0);
		}
		EXPECT_LT(err, 0.001);
	}
}


/*	A 50 mm brick wall with 5 mol/kg NaCl solution at 0.2 m3/m3 dries at its left side into air
	of 20 C and 30 %, its right side sealed. Salt neither leaves nor enters: dissolved plus
	crystallised salt stays constant. The salt moves with the water to the drying side and
	accumulates there; halite forms there, and only once the solution has reached the
	saturation molality.
*/
Project dryingProject(ModelRun & run, unsigned int & n) {
	const double L = 0.05;
	const double duration = 40*86400.0;
	std::vector<double> steps = layerSteps(L, 1.2, 30);
	n = static_cast<unsigned int>(steps.size());
	Project p = saltProject(run, 1.5e-9, false, n, L/n, duration);
	p.xSteps = steps;
	const double b0 = 5;
	p.initialConditions += "<InitialCondition name=\"brine\" type=\"SolutionContent\"><Reference>" + num(b0) +
		"</Reference>" + param("Value", 0.2, "m3/m3") + "</InitialCondition>";
	p.interfaces = interfaceXML("Drying", { "Heat", "Vapour" });
	p.climateConditions = constantClimate("T air", "Temperature", 20, "C") +
						  constantClimate("RH air", "RelativeHumidity", 30, "%");
	p.boundaryConditions = heatExchangeBC("Heat", 8, "T air") + vaporExchangeBC("Vapour", 5e-8, "T air", "RH air");
	p.outputGrids = outputGrid("grid", 86400);
	p.outputFiles = outputFile("halite", "SaltMassDensity_Halite", "kg/m3", "Single", "None", "grid") +
					outputFile("salt", "SaltMassDensity_NaCl(aq)", "kg/m3", "Single", "None", "grid");
	p.assignments += assignment("InitialCondition", "Element", "brine", 0, 0, n - 1, 0) +
					 assignment("Interface", "Left", "Drying", 0, 0, 0, 0) +
					 assignment("Output", "Element", "halite", 0, 0, n - 1, 0) +
					 assignment("Output", "Element", "salt", 0, 0, n - 1, 0);
	return p;
}


TEST(PhysicsSalt, DryingWallAccumulatesAndCrystallisesSaltAtItsSurface) {
	ModelRun run;
	unsigned int n = 0;
	const Project p = dryingProject(run, n);

	double total0 = -1, worst = 0, bSat = 0;
	double molalityBeforeCrystals = 0, molalityAtOnset = 0;
	bool crystals = false;
	auto check = [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		m.setTime(t);
		m.setY(y);
		ASSERT_EQ(m.ydot(nullptr), 0);
		if (bSat == 0)
			bSat = saturationMolality(m.salts.threadData(), 293.15);
		double total, rate, gross;
		saltTotals(m, y, total, rate, gross);
		if (total0 < 0)
			total0 = total;
		worst = std::max(worst, std::fabs(total - total0)/total0);
		const unsigned int slotB = run.stateSlot("Molality");
		const unsigned int slotT = run.stateSlot("Temperature");
		const unsigned int nbe = m.balanceEquationCount;
		for (const VALLORN_MODEL::ElementData & e : m.elements) {
			const double b = m.elementStates[e.n][slotB];
			const double bs = saturationMolality(m.salts.threadData(), m.elementStates[e.n][slotT]);
			if (y[nbe*e.n + 3] > 1e-9) {
				if (!crystals)
					molalityAtOnset = std::max(molalityAtOnset, b/bs);
			}
			else if (!crystals)
				molalityBeforeCrystals = std::max(molalityBeforeCrystals, b/bs);
		}
		for (const VALLORN_MODEL::ElementData & e : m.elements)
			crystals = crystals || y[nbe*e.n + 3] > 1e-9;
	};
	ASSERT_TRUE(run.run(p, check));
	EXPECT_LT(worst, 1e-9);
	ASSERT_TRUE(crystals);
	EXPECT_NEAR(bSat, 6.1, 0.3);
	// before the first crystal no solution was supersaturated; the first crystals grew from a
	// solution at saturation
	EXPECT_LT(molalityBeforeCrystals, 1.0 + 1e-3);
	EXPECT_GT(molalityAtOnset, 0.99);

	const double duration = 40*86400.0;
	std::unique_ptr<MORVA::Morva> fh = run.result("halite");
	std::unique_ptr<MORVA::Morva> fs = run.result("salt");
	const std::vector<double> h = run.valuesAt(*fh, duration);
	const std::vector<double> c = run.valuesAt(*fs, duration);
	const std::vector<double> c0 = run.valuesAt(*fs, 0);
	// salt accumulates under the drying surface and crystallises there, hardly at the sealed back
	EXPECT_GT(h[0] + c[0], 1.5*c0[0]);
		EXPECT_LT(h[n - 1], 0.01*h[0]);

	// crystals (halite 2165 kg/m3) and solution stay within the open porosity 0.35; where halite
	// is and the pores leave room, the solution ends at saturation: the crystallisation stops
	// there; where crystals fill the pores, it can stay supersaturated
	VALLORN_MODEL::ModelImpl & m = run.model();
	const unsigned int slotB = run.stateSlot("Molality");
	const unsigned int slotT = run.stateSlot("Temperature");
	const unsigned int slotTheta = run.stateSlot("LiquidContent");
	const unsigned int slotHalite = run.stateSlot("SaltMassDensity_Halite");
	const double por = 0.35;
	unsigned int saturated = 0;
	for (unsigned int i = 0; i < n; ++i) {
		// crystal volume and solution content of the same (the last evaluated) state
		const double Vc = m.elementStates[i][slotHalite]/2165, thetaS = m.elementStates[i][slotTheta];
		// up to the integrator's overshoot of the fading precipitation (0.1 % of the porosity)
		EXPECT_LE(Vc + thetaS, por*(1 + 1e-3)) << i << ": crystals " << Vc << ", solution " << thetaS;
		if (h[i] < 1e-3 || por - Vc - thetaS < 0.01*por)
			continue;
		const double bs = saturationMolality(m.salts.threadData(), m.elementStates[i][slotT]);
		EXPECT_NEAR(m.elementStates[i][slotB]/bs, 1.0, 0.02) << i;
		++saturated;
	}
	EXPECT_GT(saturated, 0u);
	EXPECT_GT(h[0] + c[0], h[n - 1] + c[n - 1]);
}


/*	The drying wall on nearby paths of the integrator: its relative tolerance moved in the eighth
	digit, loosened and tightened. Every path keeps the crystals within the pores at every step
	(their growth fades out as they fill the pores and stops short of them), and every path ends
	with the crystal profile of a tight run: the surface cells whose pores the crystals close do
	not depend on the low bits of the steps.
*/
struct DryingPath { const char * name; double relTol; };

std::ostream & operator<<(std::ostream & out, const DryingPath & p) { return out << p.name; }

class DryingWallOnNearbyPaths : public ::testing::TestWithParam<DryingPath> {
protected:
	/*! Halite profile at the end of the drying run with the given relative tolerance; with check,
		the crystals are checked against the pores at every step.
	*/
	static std::vector<double> haliteAtTheEnd(double relTol, bool check) {
		ModelRun run;
		unsigned int n = 0;
		Project p = dryingProject(run, n);
		p.solverParameter += param("RelTol", relTol, "---");
		const double por = 0.35;
		double worst = 0;
		unsigned int steps = 0;
		auto atStep = [&](double, const double * y) {
			const VALLORN_MODEL::ModelImpl & m = run.model();
			const unsigned int nbe = m.balanceEquationCount;
			for (const VALLORN_MODEL::ElementData & e : m.elements)
				worst = std::max(worst, y[nbe*e.n + 3]/2165/por);
			++steps;
		};
		EXPECT_TRUE(run.run(p, check ? StepObservingFramework::StepFunction(atStep) : nullptr));
		if (check) {
			EXPECT_GT(steps, 100u);
			EXPECT_LE(worst, 1.0) << "crystals fill " << worst << " of the pores";
		}
		std::unique_ptr<MORVA::Morva> f = run.result("halite");
		return run.valuesAt(*f, 40*86400.0);
	}
};

TEST_P(DryingWallOnNearbyPaths, KeepsTheCrystalsWithinThePoresAndEndsAlike) {
	static const std::vector<double> tight = haliteAtTheEnd(1e-7, false);
	const std::vector<double> h = haliteAtTheEnd(GetParam().relTol, true);
	ASSERT_EQ(h.size(), tight.size());
	ASSERT_GT(tight.front(), 100.0);
	for (std::size_t i = 0; i < h.size(); ++i)
		EXPECT_NEAR(h[i], tight[i], 1e-4*tight.front()) << i;
}

const DryingPath DRYING_PATHS[] = {
	{ "Default",		1e-5 },
	{ "EighthDigitUp",	1e-5*(1 + 1e-8) },
	{ "EighthDigitDown", 1e-5*(1 - 1e-8) },
	{ "Looser",			2e-5 },
	{ "Tighter",		1e-6 },
};

INSTANTIATE_TEST_SUITE_P(RelTol, DryingWallOnNearbyPaths, ::testing::ValuesIn(DRYING_PATHS),
	[](const ::testing::TestParamInfo<DryingPath> & info) { return std::string(info.param.name); });


/*	A dry sample (0.01 m3/m3, no salt) in contact at its left side with a 1 mol/kg NaCl solution
	at zero pressure head: at every step the water and the salt in the sample change by the
	fluxes through that surface.
*/
TEST(PhysicsSalt, SolutionUptakeChangesTheSampleByTheBoundaryFluxes) {
	const double L = 0.05;
	const unsigned int n = 25;
	ModelRun run;
	Project p = saltProject(run, 1.5e-9, false, n, L/n, 2*86400.0);
	p.xSteps = layerSteps(L, 1.15, n);
	p.initialConditions += initialCondition("dry", "MoistureContent", 0.15, "m3/m3");
	p.interfaces = interfaceXML("Brine", { "Solution" });
	p.climateConditions = constantClimate("Head", "PressureHead", 0, "m") +
						  constantClimate("Concentration", "SolutionConcentration", 1, "mol/kg") +
						  constantClimate("T brine", "Temperature", 20, "C");
	p.boundaryConditions = "<BoundaryCondition name=\"Solution\" type=\"SolutionContact\" kind=\"SurfaceValue\">"
		"<CCReference type=\"PressureHead\">Head</CCReference>"
		"<CCReference type=\"SolutionConcentration\">Concentration</CCReference>"
		"<CCReference type=\"Temperature\">T brine</CCReference></BoundaryCondition>";
	p.assignments += assignment("InitialCondition", "Element", "dry", 0, 0, n - 1, 0) +
					 assignment("Interface", "Left", "Brine", 0, 0, 0, 0);

	double worstWater = 0, worstSalt = 0, saltIn = 0;
	auto check = [&](double t, const double * y) {
		VALLORN_MODEL::ModelImpl & m = run.model();
		m.setTime(t);
		m.setY(y);
		ASSERT_EQ(m.ydot(nullptr), 0);
		const unsigned int nbe = m.balanceEquationCount;
		const auto bc = [&](const char * name) {
			return m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_BCFLUX, name));
		};
		double water = 0, salt = 0, grossWater = 0, grossSalt = 0;
		for (const VALLORN_MODEL::ElementData & e : m.elements) {
			const double A = e.V/e.dx;
			water += e.V/A*m.m_ydot[nbe*e.n + 1];
			salt += e.V/A*(m.m_ydot[nbe*e.n + 2] + m.m_ydot[nbe*e.n + 3]);
			grossWater += e.V/A*std::fabs(m.m_ydot[nbe*e.n + 1]);
			grossSalt += e.V/A*(std::fabs(m.m_ydot[nbe*e.n + 2]) + std::fabs(m.m_ydot[nbe*e.n + 3]));
		}
		double jw = 0, js = 0;
		for (const VALLORN_MODEL::SideData & s : m.sides)
			if (s.assignedInterface != nullptr) {
				const double sign = s.elementRight != nullptr ? 1.0 : -1.0;
				jw += sign*m.sideFluxes[s.n][bc("FluxLiquidConvection")];
				js += sign*(m.sideFluxes[s.n][bc("FluxSaltConvection")] + m.sideFluxes[s.n][bc("FluxSaltDiffusion")]);
			}
		worstWater = std::max(worstWater, std::fabs(water - jw)/(grossWater + std::fabs(jw)));
		worstSalt = std::max(worstSalt, std::fabs(salt - js)/(grossSalt + std::fabs(js) + 1e-300));
		saltIn = std::max(saltIn, js);
	};
	ASSERT_TRUE(run.run(p, check));
	EXPECT_LT(worstWater, 1e-9);
	EXPECT_LT(worstSalt, 1e-9);
	EXPECT_GT(saltIn, 0);
}


/*	The drying run with one and with four threads (the model's minimum of elements per thread
	set to 1, so that the teams really run): every thread has its own salt library, and the
	results agree.
*/
TEST(PhysicsSalt, ThreadCountDoesNotChangeTheDrying) {
	std::vector<double> results[2];
	for (unsigned int k = 0; k < 2; ++k) {
		ModelRun run;
		run.m_threads = k == 0 ? 1 : 4;
		unsigned int n = 0;
		const Project p = dryingProject(run, n);
		ASSERT_TRUE(run.run(p, nullptr, [](VALLORN_MODEL::ModelImpl & m) { m.minElementsPerThread = 1; }));
		for (const char * output : { "halite", "salt" }) {
			std::unique_ptr<MORVA::Morva> f = run.result(output);
			const std::vector<double> v = run.valuesAt(*f, 40*86400.0);
			results[k].insert(results[k].end(), v.begin(), v.end());
		}
	}
	ASSERT_EQ(results[0].size(), results[1].size());
	for (std::size_t i = 0; i < results[0].size(); ++i)
		EXPECT_NEAR(results[0][i], results[1][i], 1e-12*std::max(1.0, std::fabs(results[0][i]))) << i;
}


/*	State update of the salt balance on trial states of the drying wall: a molality beyond the
	activity model's range (a drying element) and a solution that no longer fits into the pores
	ask for a smaller step instead of stopping the run; a solution up to 5 % above the pore space
	is clipped; an element without water takes 0.001 kg/m3 for the molality; overshoots below zero
	count as nothing.
*/
TEST(SaltBalanceModule, TrialStatesAskForSmallerStepsInsteadOfFailing) {
	ModelRun run;
	unsigned int n = 0;
	Project p = dryingProject(run, n);
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoistureSalt</BalanceEquationModule>" +
		flag("UseKirchhoffPotential", false) + "<Interval>" + param("Duration", 3600, "s") + "</Interval>";
	bool checked = false;
	ASSERT_TRUE(run.run(p, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
		VALLORN_MODEL::AbstractModuleBE & be = *m.balanceEquationModule;
		const unsigned int slotB = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "Molality"));
		const unsigned int slotTheta = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "LiquidContent"));
		const unsigned int slotAw = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "WaterActivity"));
		struct Case { double m, c, s; int result; };
		const Case cases[] = {
			{ 100,		M*40*100,	0,		1 },	// 40 mol/kg: beyond the activity model
			{ 300*1.1,	0,			0,		1 },	// 10 % above the pore space
			{ 303,		0,			0,		0 },	// 1 % above: clipped
			{ 0,		1e-6,		0,		0 },	// no water
			{ -1e-3,	-1e-6,		-1e-6,	0 },	// overshoot below zero
			{ 100,		M*2*100,	0,		0 },	// an ordinary state
		};
		for (const Case & c : cases) {
			SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.c));
			// 20 C in every case
			const double y[4] = { (1800*850 + 4180*std::max(c.m, 0.0))*293.15, c.m, c.c, c.s };
			int res = -1;
			EXPECT_NO_THROW(res = be.updateStates(0, y));
			EXPECT_EQ(res, c.result);
			if (res != 0)
				continue;
			const VALLORN_MODEL::ConstValueRow st = m.elementStates[0];
			if (c.m == 303) {
				EXPECT_NEAR(st[slotTheta], 0.3, 1e-12);
			}
			else if (c.m == 0) {
				EXPECT_NEAR(st[slotB], 1e-6/(M*0.001), 1e-9);
			}
			else if (c.m < 0) {
				EXPECT_EQ(st[slotB], 0);
				EXPECT_EQ(st[slotAw], 1);
			}
			else if (c.m == 100) {
				EXPECT_NEAR(st[slotB], 2, 1e-12);
				EXPECT_LT(st[slotAw], 0.95);
			}
		}
		checked = true;
	}));
	EXPECT_TRUE(checked);
}


/*	The salt diffusion coefficient of the balance is 1000 Ds min(1, Theta_s/THETA_EFF)/MEW: the
	value measured at capillary saturation (THETA_EFF 0.3 of the brick) there and above, the
	liquid's share of it below, and none in a dry element, where no solution connects the pores.
*/
TEST(SaltBalanceModule, SaltDiffusesOnlyThroughTheSolution) {
	ModelRun run;
	unsigned int n = 0;
	Project p = dryingProject(run, n);
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoistureSalt</BalanceEquationModule>" +
		flag("UseKirchhoffPotential", false) + "<Interval>" + param("Duration", 3600, "s") + "</Interval>";
	bool checked = false;
	ASSERT_TRUE(run.run(p, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
		VALLORN_MODEL::AbstractModuleBE & be = *m.balanceEquationModule;
		const unsigned int slotD = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "SaltDiffusionCoefficient"));
		const double Ds = 1.5e-9, saturated = 1000*Ds/MEW;
		// water mass density (kg/m3) and the expected share of the saturated coefficient, 1 mol/kg
		struct Case { double m, share; };
		const Case cases[] = { { 0, 0 }, { 30, 0.1 }, { 150, 0.5 }, { 300, 1 }, { 302, 1 } };
		for (const Case & c : cases) {
			SCOPED_TRACE(c.m);
			const double y[4] = { (1800*850 + 4180*c.m)*293.15, c.m, M*1*c.m, 0 };
			ASSERT_EQ(be.updateStates(0, y), 0);
			EXPECT_NEAR(m.elementStates[0][slotD], c.share*saturated, 1e-12*saturated);
		}
		checked = true;
	}));
	EXPECT_TRUE(checked);
}


/*	Crystals take their volume from the pores of the brick (porosity 0.35, saturation content
	0.3): the solution content is at most what they leave, 0.35 - V_c; where that is less than
	the saturation content, the solution fills the room left as the water fills the whole pore
	space of the salt-free brick, so that its liquid pressure reaches saturation when the room is
	full. A salt database without the density of a solid is refused at set-up.
*/
TEST(SaltBalanceModule, CrystalsLeaveTheSolutionOnlyTheRestOfThePores) {
	ModelRun run;
	unsigned int n = 0;
	Project p = dryingProject(run, n);
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoistureSalt</BalanceEquationModule>" +
		flag("UseKirchhoffPotential", false) + "<Interval>" + param("Duration", 3600, "s") + "</Interval>";
	bool checked = false;
	ASSERT_TRUE(run.run(p, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
		VALLORN_MODEL::AbstractModuleBE & be = *m.balanceEquationModule;
		const unsigned int slotTheta = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "LiquidContent"));
		const unsigned int slotPl = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, "LiquidPressure"));
		const MM::Material & mat = *m.elements[0].mat;
		// water (kg/m3), halite (kg/m3); expected solution content and the content at which the
		// salt-free storage function gives the liquid pressure
		struct Case { double m, s, theta, storageContent; };
		const double Vc = 0.3;		// 649.5 kg/m3 of halite: room 0.05
		const Case cases[] = {
			{ 100,	0,			0.1,	0.1 },			// no crystals: the storage function itself
			{ 100,	0.02*2165,	0.1,	0.1 },			// room 0.33 above saturation: nothing changes
			{ 25,	Vc*2165,	0.025,	0.15 },			// half the room: half of saturation
			{ 50,	Vc*2165,	0.05,	0.3 },			// room full: saturated
			{ 60,	Vc*2165,	0.05,	0.3*1.05 },		// beyond the room: clipped, pressed out
		};
		for (const Case & c : cases) {
			SCOPED_TRACE(testing::Message() << c.m << " kg/m3 water, " << c.s << " kg/m3 halite");
			const double y[4] = { ((1800 + c.s)*850 + 4180*c.m)*293.15, c.m, M*1*c.m, c.s };
			ASSERT_EQ(be.updateStates(0, y), 0);
			EXPECT_NEAR(m.elementStates[0][slotTheta], c.theta, 1e-12);
			EXPECT_NEAR(m.elementStates[0][slotPl], mat.m_moistureStorage.pl_Thetal(c.storageContent, 293.15, -1e5),
						1e-6*std::fabs(m.elementStates[0][slotPl]) + 1e-6);
		}
		checked = true;
	}));
	EXPECT_TRUE(checked);

	ModelRun noDensity;
	Project q = dryingProject(noDensity, n);
	std::string db = saltDatabase(1.5e-9);
	const std::string line = "58.44277 2165 0";
	db.replace(db.find(line), line.size(), "58.44277 0 0");
	noDensity.m_dir.writeFile("salts.sdb", db);
	try {
		noDensity.runOrThrow(q);
		ADD_FAILURE() << "expected the set-up to fail";
	}
	catch (KOR::Exception & ex) {
		EXPECT_NE(ex.msgStack().find("Missing density of salt species 'Halite' (second value after the molar mass in its "
									 "salt base data): the salt balance needs it for the volume of the crystals in the pores."),
				  std::string::npos) << ex.msgStack();
	}
}


/*	Pore clogging: a base brick (ID 7) with two variants measured at 40 and 20 kg/m3 of salt,
	listed in that order. The set-up sorts them by content; storage and liquid conductivity are
	interpolated between the base (at 0) and the variants, the last variant alone beyond its
	content. Variants with equal contents, without their base or without a readable content are
	refused at set-up.
*/
TEST(SaltBalanceModule, PoreCloggingVariantsAreSortedAndInterpolated) {
	auto variantProject = [](ModelRun & run, const std::vector<std::pair<std::string, std::string> > & variants) {
		Project p = saltProject(run, 1.5e-9, false, 4, 0.01, 3600);
		p.materials = run.material("Brick", "Brick_7.m6", brick(false));
		const double scales[] = { 0.5, 0.8, 0.9 };
		for (std::size_t i = 0; i < variants.size(); ++i)
			p.materials += run.material("Variant " + std::to_string(i), variants[i].first,
										brick(false, scales[i], variants[i].second));
		p.assignments = assignment("Material", "Element", "Brick", 0, 0, 3 - static_cast<unsigned int>(variants.size()), 0);
		for (std::size_t i = 0; i < variants.size(); ++i) {
			const unsigned int x = 3 - static_cast<unsigned int>(variants.size() - 1 - i);
			p.assignments += assignment("Material", "Element", "Variant " + std::to_string(i), x, 0, x, 0);
		}
		p.initialConditions += initialCondition("wet", "MoistureContent", 0.1, "m3/m3");
		p.assignments += assignment("InitialCondition", "Element", "T0", 0, 0, 3, 0) +
						 assignment("InitialCondition", "Element", "wet", 0, 0, 3, 0);
		return p;
	};

	{
		ModelRun run;
		const Project p = variantProject(run, { { "Brick_100007.m6", "SALT_CONTENT=40 kg/m3" },
												{ "Brick_200007.m6", "SALT_CONTENT=20 kg/m3" } });
		bool checked = false;
		ASSERT_TRUE(run.run(p, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
			const auto & be = dynamic_cast<const VALLORN_MODEL::ModuleBEHeatMoistureSalt &>(*m.balanceEquationModule);
			const MM::Material * base = nullptr;
			for (const MM::Material & mat : m.materials)
				if (mat.m_id == 7)
					base = &mat;
			ASSERT_NE(base, nullptr);
			const auto & table = be.poreCloggingVariants();
			ASSERT_EQ(table.count(base), 1u);
			const auto & list = table.at(base);
			EXPECT_EQ(list.contents, (std::vector<double>{ 20, 40 }));
			ASSERT_EQ(list.materials.size(), 2u);
			EXPECT_EQ(list.materials[0]->m_id, 200007);
			EXPECT_EQ(list.materials[1]->m_id, 100007);
			// largest contents: 0.3 (base), 0.24 (20 kg/m3), 0.15 (40 kg/m3)
			EXPECT_NEAR(be.poreCloggingThetal_pl(*base, 0, 0, 293.15), 0.3, 1e-12);
			EXPECT_NEAR(be.poreCloggingThetal_pl(*base, 10, 0, 293.15), 0.27, 1e-12);
			EXPECT_NEAR(be.poreCloggingThetal_pl(*base, 30, 0, 293.15), 0.195, 1e-12);
			EXPECT_NEAR(be.poreCloggingThetal_pl(*base, 80, 0, 293.15), 0.15, 1e-12);
			// liquid conductivity at 0.1 m3/m3: 1e-11 s for the base, 10^-10.5 s for the variant of
			// 20 kg/m3; below 1e-10 kg/m3 and for a missing coefficient the given value stays
			const double K = be.poreCloggingKl(*base, 10, 0.1, 1e-11);
			EXPECT_NEAR(K, 0.5e-11 + 0.5*std::pow(10.0, -10.5), 1e-20);
			EXPECT_EQ(be.poreCloggingKl(*base, 1e-11, 0.1, 1e-11), 1e-11);
			EXPECT_EQ(be.poreCloggingKl(*base, 10, 0.1, -1e100), -1e100);
			checked = true;
		}));
		EXPECT_TRUE(checked);
	}

	struct Bad { std::vector<std::pair<std::string, std::string> > variants; const char * message; };
	const Bad bad[] = {
		{ { { "Brick_100007.m6", "SALT_CONTENT=20 kg/m3" }, { "Brick_200007.m6", "SALT_CONTENT=20 kg/m3" } },
		  "have the same salt content 20 kg/m3." },
		{ { { "Brick_100008.m6", "SALT_CONTENT=20 kg/m3" } },
		  "Found material from pore-clogging-parameterization group with ID #100008 but base material with ID #8 cannot be found" },
		{ { { "Brick_100007.m6", "clogged with salt" } },
		  "Expected comment with encoded salt content (format 'SALT_CONTENT=<value> kg/m3') in material with ID#100007." },
	};
	for (const Bad & b : bad) {
		SCOPED_TRACE(b.message);
		ModelRun run;
		const Project p = variantProject(run, b.variants);
		try {
			run.runOrThrow(p);
			ADD_FAILURE() << "set-up accepted the variants";
		}
		catch (KOR::Exception & ex) {
			EXPECT_NE(ex.msgStack().find(b.message), std::string::npos) << ex.msgStack();
		}
	}
}


/*	The drying wall, with a solution contact at its back as well: once set up, evaluations of the
	model with changed states (every element's states, all fluxes and sources, the activity model
	and the crystallisation rates) allocate nothing.
*/
// the count that the evaluation test relies on sees every form of allocation, and each form's
// block goes back to the allocator it came from (the sorting buffer comes from the nothrow form)
TEST(SaltBalanceModule, AllocationCountSeesEveryForm) {
	struct alignas(64) Block { double v[8]; };
	std::vector<int> order(1000);
	for (std::size_t i = 0; i < order.size(); ++i)
		order[i] = static_cast<int>((i * 7919) % order.size());
	long before = VallornTest::allocationCount();
	std::stable_sort(order.begin(), order.end());
	EXPECT_GT(VallornTest::allocationCount(), before);
	EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

	before = VallornTest::allocationCount();
	std::vector<Block> blocks(3);
	EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.data()) % 64, 0u);
	std::unique_ptr<double[]> values(new double[5]);
	std::unique_ptr<Block[]> alignedValues(new (std::nothrow) Block[2]);
	ASSERT_NE(alignedValues, nullptr);
	EXPECT_EQ(reinterpret_cast<std::uintptr_t>(alignedValues.get()) % 64, 0u);
	EXPECT_EQ(VallornTest::allocationCount() - before, 3);
}


TEST(SaltBalanceModule, EvaluationAllocatesNothing) {
	ModelRun run;
	unsigned int n = 0;
	Project p = dryingProject(run, n);
	p.simulationParameter = "<BalanceEquationModule>BEHeatMoistureSalt</BalanceEquationModule>" +
		flag("UseKirchhoffPotential", false) + "<Interval>" + param("Duration", 3600, "s") + "</Interval>";
	p.interfaces += interfaceXML("Brine", { "Solution" });
	p.climateConditions += constantClimate("Flow", "WaterFlux", 1e-6, "kg/m2s") +
						   constantClimate("Concentration", "SolutionConcentration", 2, "mol/kg");
	p.boundaryConditions += "<BoundaryCondition name=\"Solution\" type=\"SolutionContact\" kind=\"ImposedFlux\">"
		"<CCReference type=\"WaterFlux\">Flow</CCReference>"
		"<CCReference type=\"SolutionConcentration\">Concentration</CCReference>"
		"<CCReference type=\"Temperature\">T air</CCReference></BoundaryCondition>";
	p.assignments += assignment("Interface", "Right", "Brine", n - 1, 0, n - 1, 0);
	long allocations = -1;
	ASSERT_TRUE(run.run(p, nullptr, [&](VALLORN_MODEL::ModelImpl & m) {
		std::vector<double> y[2] = { m.m_y0, m.m_y0 };
		for (double & v : y[1])
			v *= 1 + 1e-12;
		std::vector<double> ydot(m.m_y0.size());
		m.setTime(0);
		m.setY(y[0].data());
		ASSERT_EQ(m.ydot(ydot.data()), 0);
		const long before = VallornTest::allocationCount();
		for (unsigned int i = 1; i <= 10; ++i) {
			m.setY(y[i % 2].data());
			ASSERT_EQ(m.ydot(ydot.data()), 0);
		}
		allocations = VallornTest::allocationCount() - before;
	}));
	EXPECT_EQ(allocations, 0);
}
