/*	Benchmarks of the property models that the salt and pipe modules evaluate
	per element in every right-hand side: one activity-model evaluation of a
	single salt (NaCl) and of a four-ion salt mixture with mixing terms, and one
	pipe heat-transfer evaluation (fluid properties, Reynolds, Nusselt and the
	coefficient). The molalities and temperatures walk through a fixed table so
	that no branch is always taken.
*/
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_FluidPhysics.h>
#include <KOR_Math.h>
#include <KOR_PipeHeatTransfer.h>

#include <SALT_LIB_Fenra.h>

using SALT_LIB::Fenra;

namespace {

Fenra::TemperatureFunction temperatureFunction(double a0, double a1) {
	Fenra::TemperatureFunction f;
	f.a[0] = a0;
	f.a[1] = a1;
	return f;
}

Fenra::Ion ion(const char * name, int kind, int z) {
	Fenra::Ion i;
	i.kind = kind;
	i.name = name;
	i.z = z;
	return i;
}

Fenra::IonPair pair(const char * c, const char * a, double b0, double b1, double b2, double a1, double a2, double C) {
	Fenra::IonPair p;
	p.name1 = c;
	p.name2 = a;
	p.beta0 = temperatureFunction(b0, -100);
	p.beta1 = temperatureFunction(b1, 50);
	p.beta2 = temperatureFunction(b2, 0);
	p.C = temperatureFunction(C, -1);
	p.alpha1 = a1;
	p.alpha2 = a2;
	return p;
}

Fenra::Salt salt(const char * name, std::vector<std::string> ions, std::vector<std::uint32_t> nu,
				 std::uint32_t water, double lnK)
{
	Fenra::Salt s;
	s.name = name;
	s.ionNames = ions;
	s.coefficients = nu;
	s.waterCount = water;
	s.lnK = temperatureFunction(lnK, 500);
	return s;
}

Fenra naclModel() {
	Fenra f;
	std::string err;
	f.init("", err, { ion("Na+", 0, 1), ion("Cl-", 1, -1) },
		   { pair("Na+", "Cl-", 0.0765, 0.2664, 0, 2, 0, 0.000635) }, {}, {},
		   { salt("Halite", { "Na+", "Cl-" }, { 1, 1 }, 0, 3.6357) }, false);
	return f;
}

Fenra mixtureModel() {
	Fenra f;
	std::string err;
	Fenra::IonPairSameKind naMg, clSo4;
	naMg.name1 = "Na+"; naMg.name2 = "Mg+2"; naMg.theta = temperatureFunction(0.07, 0);
	clSo4.name1 = "Cl-"; clSo4.name2 = "SO4-2"; clSo4.theta = temperatureFunction(0.02, 0);
	std::vector<Fenra::IonTriple> triples(4);
	const char * names[4][3] = { { "Na+", "Mg+2", "Cl-" }, { "Na+", "Mg+2", "SO4-2" },
								 { "Na+", "Cl-", "SO4-2" }, { "Mg+2", "Cl-", "SO4-2" } };
	const double psi[4] = { -0.012, -0.015, 0.0014, -0.004 };
	for (int t=0; t<4; ++t) {
		triples[t].name1 = names[t][0];
		triples[t].name2 = names[t][1];
		triples[t].name3 = names[t][2];
		triples[t].psi = temperatureFunction(psi[t], 0);
	}
	f.init("", err, { ion("Na+", 0, 1), ion("Mg+2", 0, 2), ion("Cl-", 1, -1), ion("SO4-2", 1, -2) },
		   { pair("Na+", "Cl-", 0.0765, 0.2664, 0, 2, 0, 0.000635),
			 pair("Na+", "SO4-2", 0.01958, 1.113, 0, 2, 0, 0.001757),
			 pair("Mg+2", "Cl-", 0.35235, 1.6815, 0, 2, 0, 0.00259),
			 pair("Mg+2", "SO4-2", 0.221, 3.343, -37.23, 1.4, 12, 0.00625) },
		   { naMg, clSo4 }, triples,
		   { salt("Halite", { "Na+", "Cl-" }, { 1, 1 }, 0, 3.6),
			 salt("Mirabilite", { "Na+", "SO4-2" }, { 2, 1 }, 10, -2.8),
			 salt("Epsomite", { "Mg+2", "SO4-2" }, { 1, 1 }, 7, -4.5),
			 salt("Bischofite", { "Mg+2", "Cl-" }, { 1, 2 }, 6, 10.0) }, false);
	return f;
}

const int NUM_STATES = 64;


void BM_ActivityNaCl(benchmark::State & state) {
	Fenra f = naclModel();
	double m[NUM_STATES][2], T[NUM_STATES];
	for (int i=0; i<NUM_STATES; ++i) {
		m[i][0] = m[i][1] = 0.05 + 6.0 * i / NUM_STATES;
		T[i] = 273.15 + 40.0 * (i % 7) / 7;
	}
	double lnaw, lna[2], S[1], lnK[1];
	int i = 0;
	for (auto _ : state) {
		f.calculate(T[i], m[i], lnaw, lna, S, lnK);
		benchmark::DoNotOptimize(lnaw);
		benchmark::DoNotOptimize(S[0]);
		i = (i + 1) % NUM_STATES;
	}
}
BENCHMARK(BM_ActivityNaCl);


void BM_ActivityMixture(benchmark::State & state) {
	Fenra f = mixtureModel();
	double m[NUM_STATES][4], T[NUM_STATES];
	for (int i=0; i<NUM_STATES; ++i) {
		const double s = 0.02 + 3.0 * i / NUM_STATES;
		m[i][0] = s;
		m[i][1] = 0.2 * s;
		m[i][2] = 1.1 * s;
		m[i][3] = 0.15 * s;
		T[i] = 273.15 + 40.0 * (i % 7) / 7;
	}
	double lnaw, lna[4], S[4], lnK[4];
	int i = 0;
	for (auto _ : state) {
		f.calculate(T[i], m[i], lnaw, lna, S, lnK);
		benchmark::DoNotOptimize(lnaw);
		benchmark::DoNotOptimize(S[0]);
		i = (i + 1) % NUM_STATES;
	}
}
BENCHMARK(BM_ActivityMixture);


void BM_PipeHeatTransfer(benchmark::State & state) {
	const KOR::FluidPhysics fluid(0.3, KOR::FluidPhysics::GK_ETHYLENE_GLYCOL);
	const double d = 0.016 - 2 * 0.002;		// inner diameter of a 16 x 2 mm pipe
	const double L = 40;
	double Tf[NUM_STATES], mdot[NUM_STATES];
	for (int i=0; i<NUM_STATES; ++i) {
		Tf[i] = -5.0 + 30.0 * i / NUM_STATES;
		mdot[i] = 0.002 + 0.2 * (i % 9) / 9;	// kg/s, laminar to turbulent
	}
	int i = 0;
	for (auto _ : state) {
		const double T = Tf[i];
		const double lambda = fluid.thermalConductivity(T);
		const double rho = fluid.density(T);
		const double nu = fluid.kinematicViscosity(T);
		const double Pr = fluid.prandtlNumber(T);
		const double v = mdot[i] / (rho * KOR::PI * d * d / 4);
		const double Re = KOR::pipeReynoldsNumber(v, nu, d);
		const double Nu = KOR::pipeNusseltNumber(Re, Pr, L, d);
		benchmark::DoNotOptimize(KOR::pipeHeatTransferCoefficient(Nu, lambda, d));
		i = (i + 1) % NUM_STATES;
	}
}
BENCHMARK(BM_PipeHeatTransfer);

} // namespace

BENCHMARK_MAIN();
