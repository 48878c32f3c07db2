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
*/
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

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

} // namespace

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

BENCHMARK_MAIN();
