/*	Tests of the CVODE linear solver paths: every direct and Krylov module,
	alone and with each preconditioner, on stiff diffusion problems with exact
	solutions. All paths must reproduce the solution and agree with each other;
	their statistics counters must fit how the modules work. Also the attach
	errors of the modules and the iterative statistics of the solvers.
*/
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <omp.h>

#include <TIVANO_CVodeLinearSolvers.h>
#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_JacobianSparseCSR.h>
#include <TIVANO_JacobianSparseEID.h>
#include <TIVANO_LESBTridiag.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESBiCGStab.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_LESGMRES.h>
#include <TIVANO_LESKLU.h>
#include <TIVANO_PrecondADI.h>
#include <TIVANO_PrecondADISparse.h>
#include <TIVANO_PrecondBand.h>
#include <TIVANO_PrecondILU.h>
#include <TIVANO_PrecondILUT.h>
#include <TIVANO_ProfilingTimers.h>

#include <VallornTestSupport.h>

#include "CVODETestModels.h"

using namespace CVODETest;
using namespace TIVANO;

namespace {

/*! The solver components of one path (owned here, as the simulation model owns them). */
struct Components {
	std::unique_ptr<LESInterface>		m_les;
	std::unique_ptr<PrecondInterface>	m_precond;
	std::unique_ptr<JacobianInterface>	m_jacobianOwned;
	// Does not own its object. It points to m_jacobianOwned, or to the preconditioner when that is
	// also the Jacobian, or stays null when the path works without one.
	JacobianInterface *					m_jacobian = nullptr;
};

/*! A CSR Jacobian with the model's exact pattern. */
std::unique_ptr<JacobianSparseCSR> csrJacobian(const CVTestModel & model) {
	// ia holds the start of each row in ja, and ja the column indices, so the size of ja is the
	// number of nonzeros.
	std::vector<unsigned int> ia, ja;
	jacobianPattern(model, ia, ja);
	return std::unique_ptr<JacobianSparseCSR>(
				new JacobianSparseCSR(model.unknownCount(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
}

/*! An EID Jacobian of a one-field 1D or 2D model with a 5-point stencil pattern. */
std::unique_ptr<JacobianSparseEID> eidJacobian(const CVTestModel & model, unsigned int entriesPerRow) {
	std::vector<unsigned int> ia, ja;
	jacobianPattern(model, ia, ja);
	const unsigned int n = model.unknownCount();
	// each row's columns, padded by repeating the last one
	std::vector<unsigned int> index;
	// The index is capped at the row's last entry. With five entries per row, columns {0, 1, 12}
	// become 0, 1, 12, 12, 12. Each row needs at least one entry, and entriesPerRow must cover the
	// longest row, or columns would be dropped.
	for (unsigned int i=0; i<n; ++i)
		for (unsigned int e=0; e<entriesPerRow; ++e)
			index.push_back(ja[std::min(ia[i] + e, ia[i+1] - 1)]);
	return std::unique_ptr<JacobianSparseEID>(new JacobianSparseEID(n, entriesPerRow, index.data(), true));
}

// Tells runPath() which relation between the counters has to hold. For the first three rules the
// expected number itself comes from m_evalsPerJacobian; only CR_KLU and CR_KRYLOV_DQ are tested
// for by name.
enum CounterRule {
	CR_DENSE,			///< n model evaluations per Jacobian
	CR_BAND,			///< min(mu + ml + 1, n) per Jacobian
	CR_BTRIDIAG,		///< 3 m per Jacobian
	CR_KLU,				///< the sparse Jacobian counts its own
	CR_KRYLOV_DQ,		///< one model evaluation per J*v product
	CR_KRYLOV_JAC		///< the Jacobian's J*v products, no model evaluations
};

/*! One linear solver path. */
struct SolverPath {
	const char *	m_name;
	// Fills an empty Components. The model is passed in because sparse Jacobians need its pattern.
	std::function<void(Components &, CVTestModel &)>	m_make;
	CounterRule		m_rule;
	// Read only for direct solvers other than KLU; the remaining paths carry 0 here.
	unsigned int	m_evalsPerJacobian;
	// True if the preconditioner callbacks must have been called. That includes GMRES with a
	// Jacobian and no preconditioner, where these callbacks set up the Jacobian.
	bool			m_preconditioned;
};

// gtest uses this to print the parameter in its output; otherwise it would show the raw bytes of
// the structure.
std::ostream & operator<<(std::ostream & os, const SolverPath & p) { return os << p.m_name; }

/*! Result of one run. */
struct RunResult {
	std::vector<double>	m_y;
	double				m_t = 0;
	unsigned int		m_steps = 0;
};

/*! Integrates the model to its end time with the path's components and checks the counters. */
RunResult runPath(const SolverPath & path, CVTestModel & model) {
	// Declared before the integrator, so it is destroyed after it: the solver components outlive
	// the integrator that works with them.
	Components c;
	path.m_make(c, model);
	IntegratorSundialsCVODE integrator;
	integrator.relTol = 1e-7;
	integrator.absTol = 1e-10;
	// The model receives pointers to objects that live only in this function. After the return it
	// may still be used for exact(), as the callers do, but not for another look at its solver.
	model.m_integrator = &integrator;
	model.m_les = c.m_les.get();
	model.m_jacobian = c.m_jacobian;
	integrator.init(&model, 0, model.initialStates(), c.m_les.get(), c.m_precond.get(), c.m_jacobian);
	RunResult res;
	while (integrator.t() < model.endTime()) {
		EXPECT_EQ(integrator.step(), 1);
		// Leaves the loop on the first recorded failure, so a failing step does not produce
		// thousands of messages. The count is raised before the check and includes the current
		// step.
		if (++res.m_steps > 20000 || ::testing::Test::HasFailure())
			break;
	}
	res.m_t = integrator.t();
	const double * y = integrator.y_out(res.m_t);
	// The values are copied because y points into the integrator, which ends with this function.
	res.m_y.assign(y, y + model.unknownCount());

	// Needed before the counters of the solver object are read below.
	c.m_les->updateStatistics();
	// The kind of solver decides which statistics exist; the two casts select between the direct
	// and the iterative checks.
	if (LESInterfaceDirect * direct = dynamic_cast<LESInterfaceDirect*>(c.m_les.get())) {
		EXPECT_GT(direct->m_nJacEvals, 0u);
		EXPECT_EQ(direct->m_nJacEvals, integrator.numJacEvals());
		// A set-up may reuse the saved Jacobian if only the step size factor has changed, so there
		// can be fewer Jacobians than set-ups but not more.
		EXPECT_LE(direct->m_nJacEvals, integrator.numLinSolvSetups());
		if (path.m_rule == CR_KLU) {
			// KLU takes its matrix from the sparse Jacobian, so the evaluations are those counted
			// by the Jacobian object, and their number depends on its pattern.
			EXPECT_EQ(direct->m_nRHSEvals, c.m_jacobian->nRHSEvals());
			EXPECT_GT(direct->m_nRHSEvals, 0u);
		}
		else
			EXPECT_EQ(direct->m_nRHSEvals, path.m_evalsPerJacobian*direct->m_nJacEvals);
	}
	if (LESInterfaceIterative * it = dynamic_cast<LESInterfaceIterative*>(c.m_les.get())) {
		EXPECT_GT(it->m_linIters, 0u);
		EXPECT_EQ(it->m_linIters, integrator.numLinIters());
		EXPECT_GT(it->m_jacTimesVecs, 0u);
		// With difference quotients each product J*v costs one model evaluation. With a Jacobian
		// object the product uses the stored matrix, and the module itself counts none.
		if (path.m_rule == CR_KRYLOV_DQ)
			EXPECT_EQ(it->m_nRHSEvals, it->m_jacTimesVecs);
		else
			EXPECT_EQ(it->m_nRHSEvals, 0u);
		if (path.m_preconditioned) {
			EXPECT_GT(it->m_precSolves, 0u);
			EXPECT_GT(it->m_precSetups, 0u);
		}
		// The timers are shared, but init() has reset them, so this time was measured in the
		// current run.
		EXPECT_GT(ProfilingTimers::total(ProfilingTimers::TI_JAC_TIMES_VEC), 0);
	}
	return res;
}

// 1D problem: two coupled fields on 30 nodes (n = 60), bandwidths 2
const unsigned int N1D = 30;
const unsigned int M1D = 2;

// Gives each run a model of its own, since integrating changes the model's state.
CVHeatModel1D makeHeat1D() {
	CVHeatModel1D model(N1D, M1D, 50.0, 0.3);
	model.m_tEnd = 0.05;
	return model;
}

// Takes over the raw pointer and converts it to the interface type, so that the result can be
// moved into Components::m_precond.
template <typename P>
std::unique_ptr<PrecondInterface> precond(P * p) { return std::unique_ptr<PrecondInterface>(p); }

// The order matters: StiffPathsAgree takes entry 0 as its reference and addresses entries 1 and 3
// by index. The expected evaluations are 30*2 = 60 for the dense path, 2+2+1 = 5 and 7+4+1 = 12
// for the band paths, and 3*2 = 6 for the block-tridiagonal one.
const SolverPath PATHS_1D[] = {
	{"Dense", [](Components & c, CVTestModel &) { c.m_les.reset(new LESDense); }, CR_DENSE, N1D*M1D, false},
	{"Band", [](Components & c, CVTestModel &) { c.m_les.reset(new LESBand(2, 2)); }, CR_BAND, 5, false},
	{"BandWide", [](Components & c, CVTestModel &) { c.m_les.reset(new LESBand(7, 4)); }, CR_BAND, 12, false},
	{"BTridiag", [](Components & c, CVTestModel &) { c.m_les.reset(new LESBTridiag(N1D, M1D)); }, CR_BTRIDIAG, 3*M1D, false},
	{"KLU", [](Components & c, CVTestModel & m) {
		// KLU cannot run without a Jacobian and accepts only the CSR type, as KLUInitErrors
		// checks.
		c.m_les.reset(new LESKLU);
		c.m_jacobianOwned = csrJacobian(m);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KLU, 0, false},
	{"GMRES", [](Components & c, CVTestModel &) { c.m_les.reset(new LESGMRES); }, CR_KRYLOV_DQ, 0, false},
	{"GMRESJacobian", [](Components & c, CVTestModel & m) {
		// There is no preconditioner here, yet the path is marked as preconditioned: the Jacobian
		// is set up through the preconditioner callbacks, so their counters must rise.
		c.m_les.reset(new LESGMRES);
		c.m_jacobianOwned = csrJacobian(m);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KRYLOV_JAC, 0, true},
	{"GMRESBandPrecond", [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESGMRES);
		c.m_precond = precond(new PrecondBand(2, 2, PrecondInterface::PS_LEFT));
		c.m_jacobianOwned = csrJacobian(m);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KRYLOV_JAC, 0, true},
	{"GMRESCVodeBandPrecond", [](Components & c, CVTestModel &) {
		// The same band preconditioner as in the path above, but without a Jacobian object, so the
		// products J*v come from difference quotients and the counter rule changes.
		c.m_les.reset(new LESGMRES);
		c.m_precond = precond(new PrecondBand(2, 2, PrecondInterface::PS_LEFT));
	}, CR_KRYLOV_DQ, 0, true},
	{"GMRESILURight", [](Components & c, CVTestModel & m) {
		// Preconditioning from the right; the following path and the BiCGStab path cover the left
		// side.
		c.m_les.reset(new LESGMRES);
		c.m_precond = precond(new PrecondILU(PrecondInterface::PS_RIGHT));
		c.m_jacobianOwned = csrJacobian(m);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KRYLOV_JAC, 0, true},
	{"GMRESILUT", [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESGMRES);
		c.m_precond = precond(new PrecondILUT(PrecondInterface::PS_LEFT, 5));
		c.m_jacobianOwned = csrJacobian(m);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KRYLOV_JAC, 0, true},
	{"BiCGStabILU", [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESBiCGStab);
		c.m_precond = precond(new PrecondILU(PrecondInterface::PS_LEFT));
		c.m_jacobianOwned = csrJacobian(m);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KRYLOV_JAC, 0, true},
};

class CVODESolverPath1D : public ::testing::TestWithParam<SolverPath> {};

} // namespace


TEST_P(CVODESolverPath1D, ReproducesExactSolution) {
	VallornTest::CapturingMessageHandler messages;	// keeps the "no preconditioner" warnings quiet
	CVHeatModel1D model = makeHeat1D();
	RunResult res = runPath(GetParam(), model);
	// The checks in runPath() do not stop the test. Without this line a broken run would
	// additionally be judged by its solution.
	ASSERT_FALSE(HasFailure());
	// Uses the time that was reached, which can lie beyond the model's end time.
	double maxErr = VallornTest::maxErrorFromExact(model, res.m_y.data(), model.unknownCount(), res.m_t);
	// the solution has decayed to about 0.6; tolerances 1e-7 / 1e-10
	EXPECT_LT(maxErr, 2e-5);
}


TEST(CVODESolverPaths, StiffPathsAgree) {
	// band, KLU, block-tridiagonal and preconditioned GMRES against the dense path
	VallornTest::CapturingMessageHandler messages;
	std::vector<RunResult> results;
	std::vector<std::string> names;
	for (const SolverPath & p : PATHS_1D) {
		CVHeatModel1D model = makeHeat1D();
		model.m_tEnd = 0.05;
		results.push_back(runPath(p, model));
		names.push_back(p.m_name);
	}
	// The dense path, first in the table.
	const RunResult & ref = results[0];
	for (std::size_t k=1; k<results.size(); ++k) {
		SCOPED_TRACE(names[k]);
		CVHeatModel1D model = makeHeat1D();
		// The runs end at slightly different times, because none has a stop time. The factor
		// exact(reference time)/exact(own time) moves a value to the reference time: if the exact
		// value is 0.60 there and 0.59 at the own end, it is multiplied by 0.60/0.59. This needs
		// exact values other than 0.
		for (unsigned int i=0; i<ref.m_y.size(); ++i) {
			// compare at the same time through the exact decay between the two end times
			double scale = model.exact(i, ref.m_t)/model.exact(i, results[k].m_t);
			EXPECT_NEAR(results[k].m_y[i]*scale, ref.m_y[i], 3e-5);
		}
	}
	// the matrix-based paths see the same Jacobian: the same step sequence
	EXPECT_EQ(results[1].m_steps, ref.m_steps);		// band
	// The Krylov paths are not held to the same step count: they solve the linear systems only up
	// to a tolerance, which can influence the step control.
	EXPECT_EQ(results[3].m_steps, ref.m_steps);		// block-tridiagonal
}

// The names from the table become part of the test names, so they have to be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Paths, CVODESolverPath1D, ::testing::ValuesIn(PATHS_1D),
						 [](const ::testing::TestParamInfo<SolverPath> & info) { return std::string(info.param.m_name); });


namespace {

const unsigned int NX = 12;
const unsigned int NY = 10;

// With x numbered first, the neighbours in y are NX entries away. This gives half-bandwidths of 12
// and 2*12 + 1 = 25 evaluations per band Jacobian.
const SolverPath PATHS_2D[] = {
	{"Band", [](Components & c, CVTestModel &) { c.m_les.reset(new LESBand(NX, NX)); }, CR_BAND, 2*NX + 1, false},
	{"KLU", [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESKLU);
		c.m_jacobianOwned = csrJacobian(m);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KLU, 0, false},
	{"GMRESILUEID", [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESGMRES);
		c.m_precond = precond(new PrecondILU(PrecondInterface::PS_LEFT));
		// Five entries per row hold the 5-point stencil; rows at the boundary are filled up by
		// repetition.
		c.m_jacobianOwned = eidJacobian(m, 5);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KRYLOV_JAC, 0, true},
	{"GMRESILUTEID", [](Components & c, CVTestModel & m) {
		c.m_les.reset(new LESGMRES);
		c.m_precond = precond(new PrecondILUT(PrecondInterface::PS_RIGHT, 10));
		c.m_jacobianOwned = eidJacobian(m, 5);
		c.m_jacobian = c.m_jacobianOwned.get();
	}, CR_KRYLOV_JAC, 0, true},
	{"GMRESADILeft", [](Components & c, CVTestModel &) {
		c.m_les.reset(new LESGMRES);
		// This object is preconditioner and Jacobian at once. m_precond owns it and m_jacobian
		// only refers to it; putting it into m_jacobianOwned as well would delete it twice.
		PrecondADI * adi = new PrecondADI(NX*NY, 1, PrecondInterface::PS_LEFT);
		c.m_precond.reset(adi);
		c.m_jacobian = adi;
	}, CR_KRYLOV_JAC, 0, true},
	{"GMRESADIBoth", [](Components & c, CVTestModel &) {
		c.m_les.reset(new LESGMRES);
		PrecondADI * adi = new PrecondADI(NX*NY, 1, PrecondInterface::PS_BOTH);
		c.m_precond.reset(adi);
		c.m_jacobian = adi;
	}, CR_KRYLOV_JAC, 0, true},
	{"GMRESADISparse", [](Components & c, CVTestModel &) {
		c.m_les.reset(new LESGMRES);
		// This preconditioner comes without a Jacobian object, so the Krylov solver forms its
		// products by difference quotients and the DQ rule applies.
		c.m_precond = precond(new PrecondADISparse(0, PrecondInterface::PS_RIGHT));
	}, CR_KRYLOV_DQ, 0, true},
	{"BiCGStabADISparse", [](Components & c, CVTestModel &) {
		c.m_les.reset(new LESBiCGStab);
		c.m_precond = precond(new PrecondADISparse(0, PrecondInterface::PS_LEFT));
	}, CR_KRYLOV_DQ, 0, true},
};

class CVODESolverPath2D : public ::testing::TestWithParam<SolverPath> {};

} // namespace


TEST_P(CVODESolverPath2D, ReproducesExactSolution) {
	VallornTest::CapturingMessageHandler messages;
	CVHeatModel2D model(NX, NY);
	model.m_tEnd = 0.02;
	RunResult res = runPath(GetParam(), model);
	ASSERT_FALSE(HasFailure());
	double maxErr = VallornTest::maxErrorFromExact(model, res.m_y.data(), model.unknownCount(), res.m_t);
	EXPECT_LT(maxErr, 2e-5);
}

INSTANTIATE_TEST_SUITE_P(Paths, CVODESolverPath2D, ::testing::ValuesIn(PATHS_2D),
						 [](const ::testing::TestParamInfo<SolverPath> & info) { return std::string(info.param.m_name); });


/*! A 2D heat problem large enough for the block order of the ILU preconditioner (its grid
	rows and columns given as for a model of the simulation): on 1, 2, 3 and 8 threads the
	runs are the same bits, they reproduce the exact solution, and the block order costs
	hardly more linear iterations than the factors of the whole grid.
*/
TEST(CVODESolverPaths, GridBlockILUGivesTheSameRunOnEveryThreadCount) {
	VallornTest::CapturingMessageHandler messages;
	// 9000 unknowns.
	const unsigned int nx = 100, ny = 90, n = nx*ny;
	// EID pattern of the 5-point stencil, numbered x first
	std::vector<unsigned int> index, rowOf(n), columnOf(n);
	for (unsigned int j = 0; j < ny; ++j)
		for (unsigned int i = 0; i < nx; ++i) {
			const unsigned int k = i + j*nx;
			std::vector<unsigned int> cols = { k };
			if (i > 0)		cols.push_back(k - 1);
			if (i + 1 < nx)	cols.push_back(k + 1);
			if (j > 0)		cols.push_back(k - nx);
			if (j + 1 < ny)	cols.push_back(k + nx);
			// Sorted first, so that the padding repeats the largest column. Row 0 has the columns
			// {0, 1, 100} and is stored as 0, 1, 100, 100, 100.
			std::sort(cols.begin(), cols.end());
			while (cols.size() < 5)
				cols.push_back(cols.back());
			index.insert(index.end(), cols.begin(), cols.end());
			// Grid row and column of each unknown, handed to the preconditioner in the runs that
			// use the block order.
			rowOf[k] = j;
			columnOf[k] = i;
		}
	struct Run {
		std::vector<double>	m_y;
		double				m_t = 0;
		unsigned int		m_steps = 0;
		long				m_linIters = 0;
		// Whether the preconditioner chose the block order during init().
		bool				m_blocks = false;
	};
	auto run = [&](int threads, bool gridLines) {
		// Set before anything is created, so that the set-up, too, runs with the requested number
		// of threads.
		omp_set_num_threads(threads);
		CVHeatModel2D model(nx, ny);
		model.m_tEnd = 0.01;
		JacobianSparseEID jacobian(n, 5, index.data(), true);
		PrecondILU precond(PrecondInterface::PS_LEFT);
		// The grid lines have to be known before init(), since m_order is checked right after it.
		// Without them the whole grid is factorised in one piece.
		if (gridLines)
			precond.setGridLines(1, rowOf, columnOf);
		LESGMRES les;
		IntegratorSundialsCVODE integrator;
		integrator.relTol = 1e-7;
		integrator.absTol = 1e-10;
		model.m_integrator = &integrator;
		model.m_les = &les;
		model.m_jacobian = &jacobian;
		integrator.init(&model, 0, model.initialStates(), &les, &precond, &jacobian);
		Run r;
		r.m_blocks = precond.m_order != nullptr;
		while (integrator.t() < model.endTime() && r.m_steps < 20000 && !::testing::Test::HasFailure()) {
			EXPECT_EQ(integrator.step(), 1);
			++r.m_steps;
		}
		r.m_t = integrator.t();
		const double * y = integrator.y_out(r.m_t);
		// A copy, because integrator and solver end with this call of the lambda.
		r.m_y.assign(y, y + n);
		r.m_linIters = integrator.numLinIters();
		EXPECT_LT(VallornTest::maxErrorFromExact(model, y, n, r.m_t), 2e-5) << threads << " threads";
		return r;
	};
	// The tests that follow in the same process should find the previous setting. The checks up to
	// the restoring call are non-fatal, so none of them can skip it.
	const int savedThreads = omp_get_max_threads();
	// The baseline for the linear iterations, without the block order. If it needs 200, the final
	// check allows 200*5/4 + 10 = 260 in integer arithmetic.
	const Run whole = run(1, false);
	EXPECT_FALSE(whole.m_blocks);
	std::vector<Run> runs;
	// One thread comes first and serves as the reference for the other counts. Besides being equal
	// among themselves, all runs are compared with the exact solution inside the lambda.
	for (int threads : { 1, 2, 3, 8 }) {
		runs.push_back(run(threads, true));
		const Run & r = runs.back();
		EXPECT_TRUE(r.m_blocks);
		EXPECT_EQ(r.m_steps, runs[0].m_steps) << threads << " threads";
		EXPECT_EQ(r.m_t, runs[0].m_t) << threads << " threads";
		// Bitwise comparison of all 9000 values. The plain == keeps a failure short: it prints the
		// message and not both vectors.
		EXPECT_TRUE(r.m_y == runs[0].m_y) << threads << " threads: the solution differs from one thread's";
	}
	omp_set_num_threads(savedThreads);
	// the separators keep every coupling: not many more iterations than the whole grid's ILU(0)
	EXPECT_LE(runs[0].m_linIters, whole.m_linIters*5/4 + 10)
		<< "block order " << runs[0].m_linIters << ", whole grid " << whole.m_linIters;
}


// *** attach errors ***

TEST(CVODEModules, AttachErrorsNameModuleAndThrow) {
	struct Case {
		const char *	m_name;
		// Returns a raw pointer that the loop takes over at once. A factory is used so that each
		// case builds its own solver.
		std::function<LESInterface*()>	m_make;
		const char *	m_message;
		const char *	m_funcId;
	};
	// For the six unknowns of the model: a bandwidth of 6 exceeds the largest possible one of 5, 5
	// blocks of size 1 cover only 5 unknowns, and 6 blocks of size 0 cover none.
	const Case cases[] = {
		{"band wider than the system", []() { return new LESBand(6, 1); },
			"CVBand init error (wrong input?)", "[LESBand::init]"},
		{"blocks not covering the unknowns", []() { return new LESBTridiag(5, 1); },
			"CVBTridiag init error (wrong input?)", "[LESBTridiag::init]"},
		{"block size 0", []() { return new LESBTridiag(6, 0); },
			"CVBTridiag init error (wrong input?)", "[LESBTridiag::init]"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		CVDecayModel model({1, 2, 3, 4, 5, 6});
		std::unique_ptr<LESInterface> les(c.m_make());
		IntegratorSundialsCVODE integrator;
		VallornTest::CapturingMessageHandler messages;
		// The helper returns the exception, so that its message stack can be examined further.
		KOR::Exception ex = VallornTest::expectKORException(
					[&]() { integrator.init(&model, 0, model.initialStates(), les.get(), nullptr, nullptr); },
					"Error initializing linear equation solver.", c.m_funcId);
		// the inner entry names the result code
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_NE(ex.messageStack()[0].m_what.find("CVLS_ILL_INPUT (-3)"), std::string::npos) << ex.messageStack()[0].m_what;
		ASSERT_EQ(messages.countText(c.m_message), 1u);
		for (const auto & e : messages.entries)
			if (e.text == c.m_message) {
				EXPECT_EQ(e.type, KOR::MSG_ERROR);
				EXPECT_EQ(e.level, -1);
			}
		// An init() that fails while attaching the solver must release the CVODE memory it had
		// already created.
		EXPECT_EQ(integrator.cvodeMem(), nullptr);
	}
}


TEST(CVODEModules, AttachResultCodes) {
	CVDecayModel model({1, 2, 3, 4});
	LESDense les;
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	// before init there is no CVODE memory
	EXPECT_EQ(attachCVodeDense(&integrator, 4), CVODE_ATTACH_MEM_NULL);
	// A missing integrator gives the same code as one without CVODE memory, and it also leaves an
	// error message.
	EXPECT_EQ(attachCVodeBTridiag(nullptr, 2, 2), CVODE_ATTACH_MEM_NULL);
	EXPECT_EQ(messages.countText("Error in CVODE Integrator module 'CVBTRIDIAG', function 'CVBTridiag':\nIntegrator memory is NULL."), 1u);
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	// The product of block count and block size is 0 in this and the next call, not the 4 unknowns
	// of the model.
	EXPECT_EQ(attachCVodeBTridiag(&integrator, 4, 0), CVODE_ATTACH_ILL_INPUT);
	EXPECT_EQ(attachCVodeBTridiag(&integrator, 0, 4), CVODE_ATTACH_ILL_INPUT);
	EXPECT_EQ(attachCVodeBand(&integrator, 4, 4, 0), CVODE_ATTACH_ILL_INPUT);
	// The size is checked against the integrator, which has 4 unknowns and not 5.
	EXPECT_EQ(attachCVodeDense(&integrator, 5), CVODE_ATTACH_ILL_INPUT);
	EXPECT_EQ(attachCVodeSPGMR(&integrator, 4, 10), CVODE_ATTACH_ILL_INPUT);
	std::vector<unsigned int> ia = {0, 1, 2, 3, 4}, ja = {0, 1, 2, 3};
	// A plain diagonal pattern, which is acceptable in itself, so the refusal below is due to the
	// storage code 2.
	JacobianSparseCSR jac(4, 4, ia.data(), ja.data());
	EXPECT_EQ(attachCVodeKLU(&integrator, &les, &jac, 2), CVODE_ATTACH_ILL_INPUT);
	// a pattern without its diagonal would be changed by CVODE behind KLU's back
	std::vector<unsigned int> ja2 = {1, 0, 3, 2};
	// Each row has one entry beside the diagonal: (0,1), (1,0), (2,3) and (3,2). CVODE builds I -
	// gamma*J in the matrix and would have to insert the missing diagonal entries, which changes
	// the structure.
	JacobianSparseCSR offDiagonal(4, 4, ia.data(), ja2.data());
	EXPECT_EQ(attachCVodeKLU(&integrator, &les, &offDiagonal, CVODE_SPARSE_CSR), CVODE_ATTACH_ILL_INPUT);
	// attaching again replaces the module; the integrator works with the last one
	EXPECT_EQ(attachCVodeBTridiag(&integrator, 2, 2), CVODE_ATTACH_SUCCESS);
	// Four blocks of size 1 now replace the two blocks of size 2; both layouts cover the 4
	// unknowns.
	EXPECT_EQ(attachCVodeBTridiag(&integrator, 4, 1), CVODE_ATTACH_SUCCESS);
	for (int i=0; i<20; ++i)
		ASSERT_EQ(integrator.step(), 1);
	// 3*1 evaluations per Jacobian belong to the module attached last. The replaced one with
	// blocks of size 2 would cost 6.
	EXPECT_EQ(integrator.numJacRhsEvals(), 3*integrator.numJacEvals());
}


TEST(CVODEModules, SparseModuleWithCompressedColumns) {
	// the same system through compressed-column storage (transposed copy of the CSR Jacobian)
	std::vector<std::vector<double> > results;
	for (int storage : {CVODE_SPARSE_CSR, CVODE_SPARSE_CSC}) {
		CVBoundaryStencilModel model(8);
		model.m_tEnd = 0.2;
		std::unique_ptr<JacobianSparseCSR> jac = csrJacobian(model);
		LESDense les;
		IntegratorSundialsCVODE integrator;
		integrator.relTol = 1e-8;
		integrator.absTol = 1e-12;
		// init() attaches the dense solver first, because attaching needs existing CVODE memory.
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, jac.get());
		// Replaces the dense module before the first step. Calling the attach function directly
		// lets the test choose the storage, which LESKLU does not offer here as an argument.
		ASSERT_EQ(attachCVodeKLU(&integrator, &les, jac.get(), storage), CVODE_ATTACH_SUCCESS);
		while (integrator.t() < model.m_tEnd)
			ASSERT_EQ(integrator.step(), 1);
		// Both runs are read at exactly m_tEnd. The loop stops with the first step that reaches
		// this time, so it lies within the last step and can be interpolated; no correction for
		// different end times is needed.
		const double * y = integrator.y_out(model.m_tEnd);
		results.emplace_back(y, y + model.unknownCount());
	}
	// the factorisations of A and of its transpose differ in rounding only
	for (std::size_t i=0; i<results[0].size(); ++i)
		EXPECT_NEAR(results[0][i], results[1][i], 1e-7*std::fabs(results[0][i]) + 1e-12);
}


TEST(CVODEModules, KLUInitErrors) {
	CVDecayModel model({1, 2});
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	{
		// A new solver in each block, while the integrator is the same and has to cope with the
		// failure before.
		LESKLU les;
		VallornTest::expectKORException([&]() { integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr); },
										"Error initializing LESKLU linear solver: missing Jacobian.", "[LESKLU::init]");
	}
	{
		LESKLU les;
		// A full 2 by 2 pattern including the diagonal, so it is the type of the Jacobian that is
		// refused, not its structure.
		std::vector<unsigned int> index = {0, 1, 0, 1};
		JacobianSparseEID eid(2, 2, index.data(), true);
		VallornTest::expectKORException([&]() { integrator.init(&model, 0, model.initialStates(), &les, nullptr, &eid); },
										"Error initializing LESKLU linear solver: only JacobianSparseCSR  is allowed.",
										"[LESKLU::init]");
	}
}


TEST(CVODEModules, KrylovPreconditionerSideZeroIsRefused) {
	class NoSidePrecond : public PrecondInterface {
	public:
		// The only unusual answer of this class. All other methods report success, so the side
		// alone can be the reason for the refusal.
		int precondSide() const override { return PS_NONE; }
		void init(ModelInterface *, IntegratorInterface *, JacobianInterface *) override {}
		int setupODE(double, const double *, const double *, const double *, bool, bool &, double) override { return 0; }
		int solve(double, const double *, const double *, const double *, const double *, double *, double, double, int) override {
			return 0;
		}
		unsigned int nRHSEvals() const override { return 0; }
	};
	CVDecayModel model({1, 2});
	NoSidePrecond p;
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	LESGMRES gmres;
	VallornTest::expectKORException([&]() { integrator.init(&model, 0, model.initialStates(), &gmres, &p, nullptr); },
									"Error initialising preconditioner for LESGMRES linear equation solver: "
									"Preconditioner attribute 'Left', 'Right' or 'Both is enforced.", "[LESGMRES::init]");
	// The second solver gets the same preconditioner and the same integrator, which has just been
	// through a failed init().
	LESBiCGStab bicg;
	VallornTest::expectKORException([&]() { integrator.init(&model, 0, model.initialStates(), &bicg, &p, nullptr); },
									"Error initialising preconditioner for LESBiCGStab linear equation solver: "
									"Preconditioner attribute 'Left', 'Right' or 'Both is enforced.", "[LESBiCGStab::init]");
}


TEST(CVODEModules, KrylovMessagesAndEpsLin) {
	CVHeatModel1D model(20);
	model.m_tEnd = 0.01;
	std::unique_ptr<JacobianSparseCSR> jac = csrJacobian(model);
	LESGMRES gmres;
	// Set before init(), which reports the value it passes on.
	gmres.linIterConvCoeff = 0.01;
	gmres.maxKrylovDim = 10;
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	// A Jacobian but no preconditioner: both the registration of the J*v function and the warning
	// about the missing preconditioner are expected.
	integrator.init(&model, 0, model.initialStates(), &gmres, nullptr, jac.get());
	EXPECT_EQ(messages.countText("Setting EpsLin (eplifac,linIterConvCoeff) to 0.01.\n"), 1u);
	EXPECT_EQ(messages.countText("Registering own Jacobian implementation with J*v function.\n"), 1u);
	EXPECT_EQ(messages.countText("No Preconditioner is set for LESGMRES linear equation solver."), 1u);
	while (integrator.t() < model.m_tEnd)
		ASSERT_EQ(integrator.step(), 1);
	// without preconditioner but with a Jacobian: left preconditioning, so that the
	// preconditioner callbacks set up the Jacobian; the solves pass vectors unchanged
	gmres.updateStatistics();
	// Set-ups and solves are counted although no preconditioner exists, because the callbacks are
	// in use for the Jacobian.
	EXPECT_GT(gmres.m_precSetups, 0u);
	EXPECT_GT(gmres.m_precSolves, 0u);
	EXPECT_GT(jac->nRHSEvals(), 0u);
	// the iterative statistics read the module's counters
	std::ostringstream summary;
	gmres.writeMetrics(1, &summary);
	std::ostringstream expected;
	// The line break at the end makes the whole number count, not just its first digits.
	expected << "LESLinearIters=" << integrator.numLinIters() << '\n';
	EXPECT_NE(summary.str().find(expected.str()), std::string::npos);
	std::ostringstream expectedJac;
	// These evaluations come from the Jacobian object, not from the Krylov module, whose own count
	// is 0 when it uses a Jacobian.
	expectedJac << "LESRHSEvalsJacGeneration=" << jac->nRHSEvals() << '\n';
	EXPECT_NE(summary.str().find(expectedJac.str()), std::string::npos);

	// without Jacobian and preconditioner: no callback messages, our difference quotient
	CVHeatModel1D model2(20);
	model2.m_tEnd = 0.01;
	LESGMRES gmres2;
	IntegratorSundialsCVODE integrator2;
	VallornTest::CapturingMessageHandler messages2;
	integrator2.init(&model2, 0, model2.initialStates(), &gmres2, nullptr, nullptr);
	// The difference quotient is used without an announcement, so the message must be absent.
	EXPECT_EQ(messages2.countText("Using DQ-Approximation for J*v function.\n"), 0u);
	while (integrator2.t() < model2.m_tEnd)
		ASSERT_EQ(integrator2.step(), 1);
	gmres2.updateStatistics();
	// With neither Jacobian nor preconditioner there is nothing to set up, and every J*v product
	// costs one model evaluation.
	EXPECT_EQ(gmres2.m_precSetups, 0u);
	EXPECT_EQ(gmres2.m_nRHSEvals, gmres2.m_jacTimesVecs);
}


TEST(CVODEModules, DirectStatisticsWithCVODE) {
	CVHeatModel1D model(10);
	LESBand les(1, 1);
	IntegratorSundialsCVODE integrator;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	for (int i=0; i<30; ++i)
		ASSERT_EQ(integrator.step(), 1);
	// Only now, so that the messages of init() and of the steps are not collected with the
	// metrics.
	VallornTest::CapturingMessageHandler messages;
	std::ostringstream summary;
	les.writeMetrics(10, &summary);
	std::ostringstream setups;
	// The two lines must open the summary in this order, since the search below accepts a match at
	// position 0 only.
	setups << "LESSetups=" << integrator.numLinSolvSetups() << '\n'
		   << "LESJacEvals=" << integrator.numJacEvals() << '\n';
	EXPECT_EQ(summary.str().rfind(setups.str(), 0), 0u);
	// the band module with the CVODE integrator: serialisation is possible (the counters
	// are part of the integrator's state)
	EXPECT_EQ(les.serializationSize(), 0u);
}
