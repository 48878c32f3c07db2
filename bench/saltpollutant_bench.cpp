/*	Benchmarks of the property models that the salt and pipe modules evaluate
	per element in every right-hand side: one activity-model evaluation of a
	single salt (NaCl) and of a four-ion salt mixture with every mixing term (the
	parameter sets of the activity-model tests), and one pipe heat-transfer
	evaluation (fluid properties, Reynolds, Nusselt and the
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

#include "FenraModels.h"

using SALT_LIB::Fenra;

namespace {

const int NUM_STATES = 64;

/*! Times Fenra::calculate on a table of states: every ion's molality a fixed share of a
	walking strength s (0.02 to 3 mol/kg), temperatures from 0 to 40 °C.
*/
template <int N>
void activityBenchmark(benchmark::State & state, Fenra & f, const double (&share)[N]) {
	double m[NUM_STATES][N], T[NUM_STATES];
	for (int i=0; i<NUM_STATES; ++i) {
		const double s = 0.02 + 3.0 * i / NUM_STATES;
		for (int k=0; k<N; ++k)
			m[i][k] = share[k] * s;
		T[i] = 273.15 + 40.0 * (i % 7) / 7;
	}
	double lnaw, lna[N], S[N], lnK[N];
	int i = 0;
	for (auto _ : state) {
		f.calculate(T[i], m[i], lnaw, lna, S, lnK);
		benchmark::DoNotOptimize(lnaw);
		benchmark::DoNotOptimize(S[0]);
		i = (i + 1) % NUM_STATES;
	}
}


void BM_ActivityNaCl(benchmark::State & state) {
	Fenra f;
	std::string err;
	if (!FenraModels::initNaClModel(f, FenraModels::NACL_CPHI / 2, err))
		state.SkipWithError(err.c_str());
	const double share[2] = { 1, 1 };
	activityBenchmark(state, f, share);
}
BENCHMARK(BM_ActivityNaCl);


void BM_ActivityMixture(benchmark::State & state) {
	Fenra f;
	std::string err;
	if (!FenraModels::initSeawaterModel(f, err))
		state.SkipWithError(err.c_str());
	const double share[4] = { 1, 0.2, 1.1, 0.15 };
	activityBenchmark(state, f, share);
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
