/*	Benchmark of the CVODE integrator's linear solver paths.

	Two diffusion problems with exact solutions (from the solver framework's
	test models): a 1D heat equation with two coupled fields per node, and a
	2D heat equation on the unit square. Each benchmark integrates the problem
	to its end time with one linear solver path; besides the wall time it
	reports the steps, right-hand-side evaluations of CVODE, Jacobian
	evaluations, model evaluations spent on Jacobians and Jacobian-times-vector
	products, model evaluations of the preconditioner, linear solver set-ups
	(factorisations or preconditioner set-ups), linear iterations and the
	largest error against the exact solution.

	The band LU kernels of the band module alone: factorisation and solve of a
	band matrix of ExteriorWall's shape (200 unknowns, bandwidths 3) whose weak
	diagonal needs row exchanges in most columns, as the heat and moisture
	iteration matrices do.

	The vector kernels on the integrator's vectors of Section100x100 (20 000
	values) on 1, 2, 4 and 8 threads: a linear sum, a dot product, the prediction's
	row of five linear sums, five dot products fused, and an empty parallel
	region over the kernels' blocks (the least a team call can cost). Between
	two steps CVODE and its Krylov solver call some 60 such kernels one after
	the other; their cost per call on the team against one thread says how far
	that work can divide.
*/
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <omp.h>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

#include <KOR_MessageHandler.h>

#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_LESBTridiag.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_LESGMRES.h>
#include <TIVANO_LESKLU.h>
#include <TIVANO_PrecondADI.h>
#include <TIVANO_PrecondADISparse.h>
#include <TIVANO_PrecondBand.h>
#include <TIVANO_PrecondILU.h>
#include <TIVANO_FastSerialVectorOps.h>
#include <TIVANO_SUNBandLU.h>
#include <TIVANO_SundialsHandles.h>

#include "CVODETestModels.h"

using namespace TIVANO;
using namespace CVODETest;

namespace {

/*! Nodes of the 1D problem (two fields each). */
const unsigned int N1D = 200;
/*! Nodes per direction of the 2D problem. */
const unsigned int N2D = 30;

/*! The components of one path. */
struct Components {
	std::unique_ptr<LESInterface>		m_les;
	std::unique_ptr<PrecondInterface>	m_precond;
	std::unique_ptr<JacobianInterface>	m_jacobianOwned;
	JacobianInterface *					m_jacobian = nullptr;
};

typedef std::function<void(Components &, CVTestModel &)> Maker;

/*! Gives the path a CSR Jacobian with the model's sparsity pattern, owned by the components. */
void useCSRJacobian(Components & c, const CVTestModel & model) {
	std::vector<unsigned int> ia, ja;
	jacobianPattern(model, ia, ja);
	c.m_jacobianOwned.reset(
				new JacobianSparseCSR(model.unknownCount(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
	c.m_jacobian = c.m_jacobianOwned.get();
}

/*! Integrates a fresh model with the path; only the integration is timed. */
template <typename ModelT>
void runPath(benchmark::State & state, std::function<ModelT()> makeModel, Maker make) {
	KOR::MessageHandlerStore::instance().messageHandler()->setConsoleVerbosityLevel(-2);
	double steps = 0, rhs = 0, jacs = 0, jacRhs = 0, precRhs = 0, setups = 0, linIters = 0, maxErr = 0;
	for (auto _ : state) {
		state.PauseTiming();
		ModelT model = makeModel();
		Components c;
		make(c, model);
		IntegratorSundialsCVODE integrator;
		integrator.relTol = 1e-6;
		integrator.absTol = 1e-9;
		model.m_jacobian = c.m_jacobian;
		integrator.init(&model, 0, model.initialStates(), c.m_les.get(), c.m_precond.get(), c.m_jacobian);
		state.ResumeTiming();
		while (integrator.t() < model.endTime())
			if (integrator.step() != 1) {
				state.SkipWithError("integrator step failed");
				break;
			}
		state.PauseTiming();
		steps = integrator.numSteps();
		rhs = integrator.numRhsEvals();
		jacs = integrator.numJacEvals();
		jacRhs = integrator.numJacRhsEvals() + integrator.numJtimesRhsEvals();
		if (c.m_jacobian != nullptr)
			jacRhs += c.m_jacobian->nRHSEvals();
		precRhs = (c.m_precond != nullptr) ? c.m_precond->nRHSEvals() : 0;
		setups = integrator.numLinSolvSetups();
		linIters = integrator.numLinIters();
		const double * y = integrator.y_out(integrator.t());
		maxErr = 0;
		for (unsigned int i=0; i<model.unknownCount(); ++i)
			maxErr = std::max(maxErr, std::fabs(y[i] - model.exact(i, integrator.t())));
		state.ResumeTiming();
	}
	state.counters["steps"] = steps;
	state.counters["rhsEvals"] = rhs;
	state.counters["jacEvals"] = jacs;
	state.counters["jacRhsEvals"] = jacRhs;
	state.counters["precRhsEvals"] = precRhs;
	state.counters["linSetups"] = setups;
	state.counters["linIters"] = linIters;
	state.counters["maxError"] = maxErr;
}

CVHeatModel1D heat1D() {
	CVHeatModel1D model(N1D, 2, 50.0, 0.3);
	model.m_tEnd = 0.2;
	return model;
}

CVHeatModel2D heat2D() {
	CVHeatModel2D model(N2D, N2D);
	model.m_tEnd = 0.05;
	return model;
}

void BM_Heat1D_Dense(benchmark::State & state) {
	runPath<CVHeatModel1D>(state, heat1D, [](Components & c, CVTestModel &) { c.m_les.reset(new LESDense); });
}
void BM_Heat1D_Band(benchmark::State & state) {
	runPath<CVHeatModel1D>(state, heat1D, [](Components & c, CVTestModel &) { c.m_les.reset(new LESBand(2, 2)); });
}
void BM_Heat1D_BTridiag(benchmark::State & state) {
	runPath<CVHeatModel1D>(state, heat1D, [](Components & c, CVTestModel &) { c.m_les.reset(new LESBTridiag(N1D, 2)); });
}
void BM_Heat1D_KLU(benchmark::State & state) {
	runPath<CVHeatModel1D>(state, heat1D, [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESKLU);
		useCSRJacobian(c, m);
	});
}
void BM_Heat1D_GMRES_Band(benchmark::State & state) {
	runPath<CVHeatModel1D>(state, heat1D, [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESGMRES);
		c.m_precond.reset(new PrecondBand(2, 2, PrecondInterface::PS_LEFT));
		useCSRJacobian(c, m);
	});
}
void BM_Heat1D_GMRES_ILU(benchmark::State & state) {
	runPath<CVHeatModel1D>(state, heat1D, [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESGMRES);
		c.m_precond.reset(new PrecondILU(PrecondInterface::PS_LEFT));
		useCSRJacobian(c, m);
	});
}

void BM_Heat2D_Band(benchmark::State & state) {
	runPath<CVHeatModel2D>(state, heat2D, [](Components & c, CVTestModel &) { c.m_les.reset(new LESBand(N2D, N2D)); });
}
void BM_Heat2D_KLU(benchmark::State & state) {
	runPath<CVHeatModel2D>(state, heat2D, [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESKLU);
		useCSRJacobian(c, m);
	});
}
void BM_Heat2D_GMRES(benchmark::State & state) {
	runPath<CVHeatModel2D>(state, heat2D, [](Components & c, CVTestModel &) { c.m_les.reset(new LESGMRES); });
}
void BM_Heat2D_GMRES_ILU(benchmark::State & state) {
	runPath<CVHeatModel2D>(state, heat2D, [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESGMRES);
		c.m_precond.reset(new PrecondILU(PrecondInterface::PS_LEFT));
		useCSRJacobian(c, m);
	});
}
void BM_Heat2D_GMRES_ADI(benchmark::State & state) {
	runPath<CVHeatModel2D>(state, heat2D, [](Components & c, CVTestModel &) {
		c.m_les.reset(new LESGMRES);
		PrecondADI * adi = new PrecondADI(N2D*N2D, 1, PrecondInterface::PS_LEFT);
		c.m_precond.reset(adi);
		c.m_jacobian = adi;
	});
}
void BM_Heat2D_GMRES_ADISparse(benchmark::State & state) {
	runPath<CVHeatModel2D>(state, heat2D, [](Components & c, CVTestModel &) {
		c.m_les.reset(new LESGMRES);
		c.m_precond.reset(new PrecondADISparse(0, PrecondInterface::PS_LEFT));
	});
}

/*! Band matrix of n unknowns, bandwidths mu = ml = w, stored with the fill-in rows:
	reproducible values in [-1, 1] with a weak diagonal, so that most columns pivot (as the
	heat and moisture matrices of the wall examples do), or with a dominant one, which needs no
	row exchanges (as heat conduction alone).
*/
struct BandLUProblem {
	explicit BandLUProblem(bool dominant, sunindextype n = 200, sunindextype w = 3) : m_n(n), m_w(w) {
		const sunindextype smu = 2*w;
		const sunindextype ld = smu + w + 1;
		m_values.assign(static_cast<std::size_t>(n*ld), 0.0);
		unsigned int x = 12345;
		for (sunindextype j=0; j<n; ++j)
			for (sunindextype i=std::max<sunindextype>(0, j - w); i<=std::min(n - 1, j + w); ++i) {
				x = x*1103515245u + 12345u;
				const double v = 2.0*((x >> 8) & 0xffff)/65535.0 - 1.0;
				m_values[static_cast<std::size_t>(j*ld + i - j + smu)] =
					(i == j) ? (dominant ? 2.0*(2*w + 1) + v : 0.1*v) : v;
			}
		m_data = m_values;
		m_cols.resize(static_cast<std::size_t>(n));
		for (sunindextype j=0; j<n; ++j)
			m_cols[static_cast<std::size_t>(j)] = m_data.data() + j*ld;
		m_pivots.resize(static_cast<std::size_t>(n));
		m_inverse.resize(static_cast<std::size_t>(n));
	}
	/*! Factorises as the band solver of the integrator does: with the reciprocals of the pivots. */
	sunindextype factor() {
		std::copy(m_values.begin(), m_values.end(), m_data.begin());
		return bandLUFactor(m_cols.data(), m_n, m_w, m_w, 2*m_w, m_pivots.data(), m_inverse.data());
	}
	sunindextype				m_n, m_w;
	std::vector<double>			m_values, m_data;
	std::vector<double*>		m_cols;
	std::vector<sunindextype>	m_pivots;
	std::vector<double>			m_inverse;
};

/*! Argument 0: weak diagonal (pivoting), 1: dominant diagonal. */
void BM_BandLUFactor(benchmark::State & state) {
	BandLUProblem p(state.range(0) != 0);
	sunindextype exchanges = 0;
	for (auto _ : state) {
		std::copy(p.m_values.begin(), p.m_values.end(), p.m_data.begin());
		const auto start = std::chrono::steady_clock::now();
		benchmark::DoNotOptimize(bandLUFactor(p.m_cols.data(), p.m_n, p.m_w, p.m_w, 2*p.m_w, p.m_pivots.data(),
											  p.m_inverse.data()));
		state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
	}
	for (sunindextype k=0; k<p.m_n; ++k)
		exchanges += (p.m_pivots[static_cast<std::size_t>(k)] != k) ? 1 : 0;
	state.counters["row_exchanges"] = static_cast<double>(exchanges);
}

/*! Argument 0: weak diagonal (pivoting), 1: dominant diagonal. */
void BM_BandLUSolve(benchmark::State & state) {
	BandLUProblem p(state.range(0) != 0);
	if (p.factor() != 0) {
		state.SkipWithError("singular band matrix");
		return;
	}
	std::vector<double> b(static_cast<std::size_t>(p.m_n));
	for (auto _ : state) {
		for (std::size_t i=0; i<b.size(); ++i)
			b[i] = 1.0 + 0.01*static_cast<double>(i);
		bandLUSolve(p.m_cols.data(), p.m_n, p.m_w, 2*p.m_w, p.m_pivots.data(), b.data(), p.m_inverse.data());
		benchmark::DoNotOptimize(b.data());
	}
}

/*! Length of the vectors of the kernel benchmarks: the unknowns of Section100x100. */
const sunindextype NVEC = 20000;

/*! Vectors with our kernels for the kernel benchmarks; the thread count of the benchmark
	argument while it lives.
*/
struct KernelVectors {
	explicit KernelVectors(int threads) : m_threadsBefore(omp_get_max_threads()) {
		omp_set_num_threads(threads);
		SUNContext ctx = nullptr;
		SUNContext_Create(nullptr, &ctx);
		m_ctx.reset(ctx);
		for (int j=0; j<6; ++j) {
			N_Vector v = N_VNew_Serial(NVEC, m_ctx.get());
			installFastSerialVectorOps(v);
			for (sunindextype i=0; i<NVEC; ++i)
				NV_Ith_S(v, i) = 1.0 + 1e-5*static_cast<double>((i*(j + 3)) % 1000);
			m_v.emplace_back(v);
		}
	}
	~KernelVectors() {
		m_v.clear();
		omp_set_num_threads(m_threadsBefore);
	}
	N_Vector operator[](int j) { return m_v[static_cast<std::size_t>(j)].get(); }

	int							m_threadsBefore;
	SUNContextHolder			m_ctx;
	std::vector<NVectorHolder>	m_v;
};

void BM_VectorLinearSum(benchmark::State & state) {
	KernelVectors v(static_cast<int>(state.range(0)));
	for (auto _ : state)
		N_VLinearSum(0.5, v[0], -0.25, v[1], v[2]);
}

void BM_VectorDotProd(benchmark::State & state) {
	KernelVectors v(static_cast<int>(state.range(0)));
	for (auto _ : state)
		benchmark::DoNotOptimize(N_VDotProd(v[0], v[1]));
}

/*! The predictor's five linear sums of a step at order 2 and 3 (one kernel call each). */
void BM_VectorPredictorSums(benchmark::State & state) {
	KernelVectors v(static_cast<int>(state.range(0)));
	for (auto _ : state)
		for (int k=0; k<5; ++k)
			N_VLinearSum(1.0, v[k], 1e-9, v[k + 1], v[k]);
}

void BM_VectorDotProdMulti5(benchmark::State & state) {
	KernelVectors v(static_cast<int>(state.range(0)));
	N_Vector Y[5] = { v[1], v[2], v[3], v[4], v[5] };
	realtype d[5];
	for (auto _ : state) {
		N_VDotProdMulti(5, v[0], Y, d);
		benchmark::DoNotOptimize(d);
	}
}

/*! An empty parallel loop over the kernels' 64 blocks: the floor of a call on the team. */
void BM_ParallelRegionFloor(benchmark::State & state) {
	KernelVectors v(static_cast<int>(state.range(0)));
	double sink[64];
	for (auto _ : state) {
		#pragma omp parallel for schedule(static)
		for (int b=0; b<64; ++b)
			sink[b] = b;
		benchmark::DoNotOptimize(sink);
	}
}

} // namespace

BENCHMARK(BM_BandLUFactor)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BandLUSolve)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Heat1D_Dense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat1D_Band)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat1D_BTridiag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat1D_KLU)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat1D_GMRES_Band)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat1D_GMRES_ILU)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat2D_Band)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat2D_KLU)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat2D_GMRES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat2D_GMRES_ILU)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat2D_GMRES_ADI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heat2D_GMRES_ADISparse)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_VectorLinearSum)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VectorDotProd)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VectorPredictorSums)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VectorDotProdMulti5)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParallelRegionFloor)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
