/*	Physics validation of heat conduction: whole model runs (set-up, integration by the
	solver framework, result files) compared with analytic solutions.

	- steady conduction through a three-layer wall with surface exchange coefficients, with and
	  without a contact resistance;
	- steady conduction through a slab with an imposed heat flux or a surface temperature;
	- transient conduction into a semi-infinite solid after a step of the ambient temperature,
	  with a finite and with a very large exchange coefficient;
	- steady two-dimensional conduction in a rectangle with one edge at another temperature.

	The boundary fluxes use the temperature of the surface element, so the grids have thin
	cells at the surfaces: the half cell that the boundary flux skips then holds a negligible
	part of the resistance.
*/
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

using namespace PhysicsTest;

namespace {

/*! Temperature in K of a value in C. */
inline double kelvin(double c) { return c + 273.15; }

} // namespace


/*	Three layers (brick 100 mm, insulation 50 mm, plaster 15 mm) between an outdoor climate
	of -10 C (h = 25 W/m2K) and an indoor climate of 20 C (h = 7.7 W/m2K), started at 20 C and
	run for 30 days, more than a hundred times the slowest time constant; once without and once
	with an additional contact resistance of 0.2 m2K/W between brick and insulation. Exact
	steady state: U = 1 / (1/h_o + sum d_i/lambda_i + R_c + 1/h_i), q = U (T_i - T_o), a linear
	profile in each layer and a jump of q R_c at the contact.
*/
TEST(PhysicsHeatConduction, SteadyLayeredWall) {
	struct Layer { const char * name; double d, rho, ce, lambda; unsigned int cells; };
	const Layer layers[3] = {
		{ "Brick",		0.100, 1800, 850,  0.80, 24 },
		{ "Insulation",	0.050,   30, 1000, 0.04, 20 },
		{ "Plaster",	0.015, 1200, 1000, 0.50, 12 }
	};
	const double hOut = 25, hIn = 7.7, TOut = -10, TIn = 20;

	for (double Rc : { 0.0, 0.2 }) {
		SCOPED_TRACE(Rc);
		ModelRun run;
		Project p;
		p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
			"<Interval>" + param("Duration", 30, "d") + "</Interval>"
			"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>";
		p.solverParameter = param("MaxTimeStep", 6, "h");
		std::vector<unsigned int> firstCell;
		for (const Layer & l : layers) {
			p.materials += run.material(l.name, std::string(l.name) + ".m6", heatMaterial(l.name, l.rho, l.ce, l.lambda));
			firstCell.push_back(static_cast<unsigned int>(p.xSteps.size()));
			const std::vector<double> s = layerSteps(l.d, 1.35, l.cells);
			p.xSteps.insert(p.xSteps.end(), s.begin(), s.end());
		}
		const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
		p.interfaces = interfaceXML("Outside", { "Outside heat" }) + interfaceXML("Inside", { "Inside heat" });
		p.climateConditions = constantClimate("T outdoor", "Temperature", TOut, "C") +
							  constantClimate("T indoor", "Temperature", TIn, "C");
		p.boundaryConditions = heatExchangeBC("Outside heat", hOut, "T outdoor") + heatExchangeBC("Inside heat", hIn, "T indoor");
		p.outputGrids = outputGrid("daily", 86400);
		p.outputFiles = outputFile("T", "Temperature", "C", "Single", "None", "daily") +
						outputFile("q", "FluxHeatConduction", "W/m2", "Single", "None", "daily");
		for (unsigned int k = 0; k < 3; ++k)
			p.assignments += assignment("Material", "Element", layers[k].name, firstCell[k], 0,
										k < 2 ? firstCell[k + 1] - 1 : n - 1, 0);
		p.assignments += assignment("Interface", "Left", "Outside", 0, 0, 0, 0) +
						 assignment("Interface", "Right", "Inside", n - 1, 0, n - 1, 0) +
						 assignment("Output", "Element", "T", 0, 0, n - 1, 0) +
						 assignment("Output", "Left", "q", 0, 0, n - 1, 0) +
						 assignment("Output", "Right", "q", n - 1, 0, n - 1, 0);
		if (Rc > 0) {
			p.contactConditions = "<ContactCondition name=\"Contact\" type=\"AdditionalResistance\">" +
								  param("HeatConductionResistance", Rc, "m2K/W") + "</ContactCondition>";
			p.assignments += assignment("ContactCondition", "Left", "Contact", firstCell[1], 0, firstCell[1], 0);
		}
		ASSERT_TRUE(run.run(p));

		// exact solution
		double R = 1/hOut + 1/hIn + Rc;
		for (const Layer & l : layers)
			R += l.d/l.lambda;
		const double U = 1/R;
		const double q = U*(TIn - TOut);	// W/m2, from inside to outside (negative x direction)
		// temperatures on the outer and the inner side of each surface and layer boundary, C
		std::vector<double> xIf = { 0 }, TIfOuter = { TOut + q/hOut }, TIfInner = { TOut + q/hOut };
		for (unsigned int k = 0; k < 3; ++k) {
			xIf.push_back(xIf.back() + layers[k].d);
			TIfOuter.push_back(TIfInner.back() + q*layers[k].d/layers[k].lambda);
			TIfInner.push_back(TIfOuter.back() + (k == 0 ? q*Rc : 0.0));
		}
		ASSERT_NEAR(TIfOuter.back() + q/hIn, TIn, 1e-12);
		auto exactT = [&](double x) {
			for (unsigned int k = 0; k < 3; ++k)
				if (x <= xIf[k + 1])
					return TIfInner[k] + (x - xIf[k])*q/layers[k].lambda;
			return TIfOuter.back();
		};

		VALLORN_MODEL::ModelImpl & m = run.model();
		std::unique_ptr<MORVA::Morva> fT = run.result("T");
		std::unique_ptr<MORVA::Morva> fq = run.result("q");
		ASSERT_EQ(fT->m_indices.size(), n);
		ASSERT_EQ(fq->m_indices.size(), n + 1);		// every side, both surfaces included
		const std::vector<double> T = run.valuesAt(*fT, 30*86400.0);
		const std::vector<double> flux = run.valuesAt(*fq, 30*86400.0);

		// the flux through every side: the exact one, against the x direction (field sign convention)
		for (unsigned int k = 0; k <= n; ++k) {
			SCOPED_TRACE(m.sides[fq->m_indices[k]].x);
			EXPECT_NEAR(-flux[k], q, 1e-3*q);
			// steady state: the same flux through every side
			EXPECT_NEAR(flux[k], flux[0], 1e-6*q);
		}
		// element temperatures on the exact profile (0.1 % of the temperature difference)
		std::vector<double> TOfCell(n);
		for (unsigned int k = 0; k < n; ++k) {
			const VALLORN_MODEL::ElementData & e = m.elements[fT->m_indices[k]];
			SCOPED_TRACE(e.x);
			EXPECT_NEAR(T[k], exactT(e.x), 1e-3*(TIn - TOut));
			TOfCell[static_cast<unsigned int>(e.i)] = T[k];
		}
		// layer boundary temperatures: extrapolated from the neighbouring cells with the flux
		// through the half cells, compared with the exact values on both sides
		for (unsigned int k = 1; k < 3; ++k) {
			SCOPED_TRACE(k);
			const unsigned int iR = firstCell[k], iL = iR - 1;
			const double TOuterSide = TOfCell[iL] + q*0.5*p.xSteps[iL]/layers[k - 1].lambda;
			const double TInnerSide = TOfCell[iR] - q*0.5*p.xSteps[iR]/layers[k].lambda;
			EXPECT_NEAR(TOuterSide, TIfOuter[k], 1e-3*(TIn - TOut));
			EXPECT_NEAR(TInnerSide, TIfInner[k], 1e-3*(TIn - TOut));
		}
		// surface temperatures: the surface cells, half a thin cell away from the surface
		EXPECT_NEAR(TOfCell[0], TIfInner[0], 1e-3*(TIn - TOut));
		EXPECT_NEAR(TOfCell[n - 1], TIfOuter[3], 1e-3*(TIn - TOut));
		// the model's final state agrees with the written result (Kelvin in the states)
		const unsigned int slotT = run.stateSlot("Temperature");
		for (unsigned int k = 0; k < n; ++k)
			EXPECT_NEAR(m.elementStates[fT->m_indices[k]][slotT], kelvin(T[k]), 1e-9);
		EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
	}
}


namespace {

/*! Temperature rise ratio (T - T0)/(Ta - T0) in a semi-infinite solid (thermal diffusivity a,
	conductivity lambda) at depth x and time t after the ambient temperature stepped from T0
	to Ta, with the surface exchange coefficient h (Carslaw and Jaeger):
	erfc(xi) - exp(H x + H^2 a t) erfc(xi + H sqrt(a t)), xi = x / (2 sqrt(a t)), H = h / lambda.
	The second term is evaluated as exp(-xi^2) erfcx(xi + H sqrt(a t)), which stays finite
	for large H.
*/
double semiInfiniteRise(double x, double t, double a, double lambda, double h) {
	const double s = std::sqrt(a*t);
	const double xi = x/(2*s);
	const double beta = h/lambda*s;
	const double z = xi + beta;
	double erfcx;
	if (z < 25)
		erfcx = std::exp(z*z)*std::erfc(z);
	else {
		// asymptotic series of exp(z^2) erfc(z)
		const double iz2 = 1/(2*z*z);
		erfcx = (1 - iz2 + 3*iz2*iz2 - 15*iz2*iz2*iz2)/(z*std::sqrt(M_PI));
	}
	return std::erfc(xi) - std::exp(-xi*xi)*erfcx;
}

} // namespace


/*	Semi-infinite solid (lambda 1 W/mK, rho c 1e6 J/m3K, a = 1e-6 m2/s) at 0 C whose surface
	meets an ambient of 20 C from t = 0 on, once with a finite exchange coefficient and once
	with 1e6 W/m2K (practically a surface temperature step, the erfc profile). The domain is
	3.5 m deep, more than ten penetration depths at the last time compared, and its far end is
	adiabatic; the cells grow from 0.1 mm at the surface.
*/
TEST(PhysicsHeatConduction, TransientSemiInfiniteSolid) {
	const double lambda = 1.0, rhoC = 1e6, a = lambda/rhoC, T0 = 0, Ta = 20;
	const double times[] = { 1e4, 3e4, 1e5 };
	for (double h : { 10.0, 1e6 }) {
		SCOPED_TRACE(h);
		ModelRun run;
		Project p;
		p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
			"<Interval>" + param("Duration", 1e5, "s") + "</Interval>"
			"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">" + num(T0) + "</DefaultInitialCondition>";
		p.materials = run.material("Solid", "Solid.m6", heatMaterial("Solid", 1000, rhoC/1000, lambda));
		p.xSteps = geometricSteps(1e-4, 1.12, 75);
		const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
		double depth = 0;
		for (double d : p.xSteps)
			depth += d;
		ASSERT_GT(depth, 10*std::sqrt(a*times[2]));
		p.interfaces = interfaceXML("Surface", { "Surface heat" });
		p.climateConditions = constantClimate("T ambient", "Temperature", Ta, "C");
		p.boundaryConditions = heatExchangeBC("Surface heat", h, "T ambient");
		p.outputGrids = outputGrid("grid", 1e4);
		p.outputFiles = outputFile("T", "Temperature", "C", "Single", "None", "grid");
		p.assignments = assignment("Material", "Element", "Solid", 0, 0, n - 1, 0) +
						assignment("Interface", "Left", "Surface", 0, 0, 0, 0) +
						assignment("Output", "Element", "T", 0, 0, n - 1, 0);
		ASSERT_TRUE(run.run(p));

		VALLORN_MODEL::ModelImpl & m = run.model();
		std::unique_ptr<MORVA::Morva> fT = run.result("T");
		ASSERT_EQ(fT->m_indices.size(), n);
		for (double t : times) {
			SCOPED_TRACE(t);
			const std::vector<double> T = run.valuesAt(*fT, t);
			const double penetration = 2*std::sqrt(a*t);
			unsigned int compared = 0;
			for (unsigned int k = 0; k < n; ++k) {
				const double x = m.elements[fT->m_indices[k]].x;
				if (x > 3*penetration)
					continue;
				const double exact = T0 + (Ta - T0)*semiInfiniteRise(x, t, a, lambda, h);
				EXPECT_NEAR(T[k], exact, 2.5e-3*(Ta - T0)) << "x = " << x;
				++compared;
			}
			EXPECT_GT(compared, 20u);
		}
		EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
	}
}


namespace {

/*! Steady temperature ratio (T - T0)/(T1 - T0) in the rectangle 0 <= x <= a, 0 <= y <= b
	whose edge y = b is at T1 and whose other edges are at T0 (Fourier series over odd n):
	sum 4/(n pi) sin(n pi x/a) sinh(n pi y/a)/sinh(n pi b/a).
*/
double rectangleRatio(double x, double y, double a, double b) {
	if (x <= 0 || x >= a || y <= 0)
		return 0;
	if (y >= b)
		return 1;
	double sum = 0;
	// terms decay like exp(-n pi (b - y)/a): summed until they are below 1e-16
	for (int n = 1; n < 2000000; n += 2) {
		const double k = n*M_PI/a;
		if (k*(b - y) > 37)
			break;
		// sinh(k y)/sinh(k b) without overflow
		const double ratio = std::exp(k*(y - b))*(1 - std::exp(-2*k*y))/(1 - std::exp(-2*k*b));
		sum += 4/(n*M_PI)*std::sin(k*x)*ratio;
	}
	return sum;
}

} // namespace


/*	Square 0.2 m x 0.2 m (lambda 1 W/mK, a = 1e-5 m2/s) with the top edge held at 20 C and
	the three other edges at 0 C through exchange coefficients of 1e6 W/m2K, started at 0 C
	and run for 20 hours (over a hundred times the slowest time constant).
	With such a coefficient the surface cells take the edge temperatures at their centres
	(the boundary flux uses the surface cell's temperature), so the model solves the
	rectangle spanned by the centres of the surface cells; the series solution is taken for
	that rectangle. Compared in every cell except those near the two top corners, where the
	edge temperature jumps.
*/
TEST(PhysicsHeatConduction, SteadyRectangle2D) {
	const double A = 0.2, B = 0.2, T0 = 0, T1 = 20, h = 1e6;
	ModelRun run;
	Project p;
	p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
		"<Interval>" + param("Duration", 20, "h") + "</Interval>"
		"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">" + num(T0) + "</DefaultInitialCondition>";
	p.materials = run.material("Plate", "Plate.m6", heatMaterial("Plate", 100, 1000, 1.0));
	p.xSteps = layerSteps(A, 1.15, 36);
	p.ySteps = layerSteps(B, 1.15, 36);
	const unsigned int nx = static_cast<unsigned int>(p.xSteps.size()), ny = static_cast<unsigned int>(p.ySteps.size());
	p.interfaces = interfaceXML("Cold", { "Cold edge" }) + interfaceXML("Warm", { "Warm edge" });
	p.climateConditions = constantClimate("T cold", "Temperature", T0, "C") + constantClimate("T warm", "Temperature", T1, "C");
	p.boundaryConditions = heatExchangeBC("Cold edge", h, "T cold") + heatExchangeBC("Warm edge", h, "T warm");
	p.outputGrids = outputGrid("grid", 3600);
	p.outputFiles = outputFile("T", "Temperature", "C", "Single", "None", "grid");
	p.assignments = assignment("Material", "Element", "Plate", 0, 0, nx - 1, ny - 1) +
					assignment("Interface", "Left", "Cold", 0, 0, 0, ny - 1) +
					assignment("Interface", "Right", "Cold", nx - 1, 0, nx - 1, ny - 1) +
					assignment("Interface", "Bottom", "Cold", 0, 0, nx - 1, 0) +
					assignment("Interface", "Top", "Warm", 0, ny - 1, nx - 1, ny - 1) +
					assignment("Output", "Element", "T", 0, 0, nx - 1, ny - 1);
	ASSERT_TRUE(run.run(p));

	VALLORN_MODEL::ModelImpl & m = run.model();
	std::unique_ptr<MORVA::Morva> fT = run.result("T");
	ASSERT_EQ(fT->m_indices.size(), nx*ny);
	const std::vector<double> T = run.valuesAt(*fT, 20*3600.0);
	// the rectangle of the surface cell centres
	const double x0 = 0.5*p.xSteps.front(), x1 = A - 0.5*p.xSteps.back();
	const double y0 = 0.5*p.ySteps.front(), y1 = B - 0.5*p.ySteps.back();
	unsigned int compared = 0;
	for (unsigned int k = 0; k < T.size(); ++k) {
		const VALLORN_MODEL::ElementData & e = m.elements[fT->m_indices[k]];
		const double cornerDistance = std::min(std::hypot(e.x, e.y - B), std::hypot(e.x - A, e.y - B));
		if (cornerDistance < 0.1*A)
			continue;
		const double exact = T0 + (T1 - T0)*rectangleRatio(e.x - x0, e.y - y0, x1 - x0, y1 - y0);
		EXPECT_NEAR(T[k], exact, 1e-3*(T1 - T0)) << "x = " << e.x << ", y = " << e.y;
		++compared;
	}
	EXPECT_GT(compared, nx*ny/2);
	// the centre: 1/4 of the difference by superposition of the four edge problems
	EXPECT_NEAR(rectangleRatio(A/2, B/2, A, B), 0.25, 1e-12);
	EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
}


/*	Steady conduction through one 100 mm slab (lambda 0.5 W/mK) with the other kinds of heat
	conduction condition on one side and an exchange condition (h = 10 W/m2K, 0 C) on the other:
	an imposed heat flux of 20 W/m2 into the slab (on the right and on the left surface, which
	differ in the sign of the stored flux), and a surface temperature of 30 C. Exact steady
	state: a linear profile carrying the flux q, with the exchange surface at 0 C + q/h.
*/
TEST(PhysicsHeatConduction, SteadySlabWithImposedFluxOrSurfaceTemperature) {
	const double d = 0.1, lambda = 0.5, h = 10, qImposed = 20, TSurface = 30;
	struct Case { const char * name; bool imposedOnRight; bool surfaceValue; };
	const Case cases[] = {
		{ "imposed flux on the right", true, false },
		{ "imposed flux on the left", false, false },
		{ "surface temperature on the right", true, true }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ModelRun run;
		Project p;
		p.simulationParameter = "<BalanceEquationModule>BEHeat</BalanceEquationModule><LambdaSelection>LambdaDry</LambdaSelection>"
			"<Interval>" + param("Duration", 20, "d") + "</Interval>"
			"<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">10</DefaultInitialCondition>";
		p.materials = run.material("Slab", "Slab.m6", heatMaterial("Slab", 1000, 1000, lambda));
		p.xSteps = layerSteps(d, 1.4, 30);
		const unsigned int n = static_cast<unsigned int>(p.xSteps.size());
		p.interfaces = interfaceXML("Special", { "Special heat" }) + interfaceXML("Exchange", { "Exchange heat" });
		p.climateConditions = constantClimate("T ambient", "Temperature", 0, "C") +
							  constantClimate("q imposed", "HeatFlux", qImposed, "W/m2") +
							  constantClimate("T surface", "Temperature", TSurface, "C");
		p.boundaryConditions = heatExchangeBC("Exchange heat", h, "T ambient");
		if (c.surfaceValue)
			p.boundaryConditions += "<BoundaryCondition name=\"Special heat\" type=\"HeatConduction\" kind=\"SurfaceValue\">"
									"<CCReference type=\"Temperature\">T surface</CCReference></BoundaryCondition>";
		else
			p.boundaryConditions += "<BoundaryCondition name=\"Special heat\" type=\"HeatConduction\" kind=\"ImposedFlux\">"
									"<CCReference type=\"HeatFlux\">q imposed</CCReference></BoundaryCondition>";
		p.outputGrids = outputGrid("daily", 86400);
		p.outputFiles = outputFile("T", "Temperature", "C", "Single", "None", "daily") +
						outputFile("q special", "FluxHeatConduction", "W/m2", "Mean", "None", "daily");
		const unsigned int special = c.imposedOnRight ? n - 1 : 0, exchange = c.imposedOnRight ? 0 : n - 1;
		p.assignments = assignment("Material", "Element", "Slab", 0, 0, n - 1, 0) +
						assignment("Interface", c.imposedOnRight ? "Right" : "Left", "Special", special, 0, special, 0) +
						assignment("Interface", c.imposedOnRight ? "Left" : "Right", "Exchange", exchange, 0, exchange, 0) +
						assignment("Output", "Element", "T", 0, 0, n - 1, 0) +
						assignment("Output", c.imposedOnRight ? "Right" : "Left", "q special", special, 0, special, 0);
		ASSERT_TRUE(run.run(p));

		// flux into the slab at the special surface and temperature at the exchange surface
		const double q = c.surfaceValue ? TSurface/(1/h + d/lambda) : qImposed;
		const double TExchange = q/h;
		VALLORN_MODEL::ModelImpl & m = run.model();
		std::unique_ptr<MORVA::Morva> fT = run.result("T");
		std::unique_ptr<MORVA::Morva> fq = run.result("q special");
		const std::vector<double> T = run.valuesAt(*fT, 20*86400.0);
		// boundary sign convention: positive into the slab
		EXPECT_NEAR(run.valuesAt(*fq, 20*86400.0)[0], q, 1e-3*q);
		for (unsigned int k = 0; k < n; ++k) {
			const VALLORN_MODEL::ElementData & e = m.elements[fT->m_indices[k]];
			const double distance = c.imposedOnRight ? e.x : d - e.x;	// from the exchange surface
			EXPECT_NEAR(T[k], TExchange + q*distance/lambda, 1e-3*q*(1/h + d/lambda)) << "x = " << e.x;
		}
		EXPECT_EQ(run.m_log.count(KOR::MSG_ERROR), 0u);
	}
}
