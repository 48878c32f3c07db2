/*	Krylov linear equation solvers: the own GMRES against the dense direct solver,
	preconditioning, Jacobian products, convergence limits, errors and statistics.
*/
#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <TIVANO_IntegratorExplicitEuler.h>
#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_JacobianSparseEID.h>
#include <TIVANO_LESBiCGStab.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_LESGMRES.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using namespace TIVANO;

namespace {

const unsigned int N = 12;

/*! A non-symmetric, diagonally dominant pentadiagonal matrix. */
void fillModel(LinearModel & model) {
	// The conditions drop entries outside the matrix. In row 5 the diagonal is -15 against
	// off-diagonals of 2 + 1.5 + 0.5 + 0.7 = 4.7 in sum; with gamma = 0.05 the iteration matrix
	// has 1.75 against 0.235 there.
	for (unsigned int i=0; i<N; ++i) {
		model.m_y0[i] = 1 + 0.2*i;
		model.A(i, i) = -10.0 - i;
		if (i > 0) model.A(i, i-1) = 2.0;
		if (i + 1 < N) model.A(i, i+1) = 1.0 + 0.1*i;
		if (i > 1) model.A(i, i-2) = -0.5;
		if (i + 2 < N) model.A(i, i+2) = 0.7;
	}
}

/*! Accuracy of the difference-quotient product: its increment (|y|_2/n) epsRel + epsAbs
	does not scale with the (weighted, hence small) Krylov vectors, so the product
	carries a relative error of about 1e-4 here; with a Jacobian it is exact.
*/
const double DQ_TOLERANCE = 1e-3;

/*! Fixture: model, implicit Euler integrator, derivatives at y0, a right-hand side
	and the dense direct solution for comparison.
*/
class GMRESFixture : public ::testing::Test {
protected:
	GMRESFixture() : model(N) {
		fillModel(model);
		// Must be set before a GMRES solver is initialised, as its tolerance m_delta is derived
		// from it. The tiny value makes the iteration error negligible, leaving the Jacobian
		// product as the main source of deviation.
		integrator.nonlinConvCoef = 1e-10;
		f.resize(N);
		model.setY(model.initialStates());
		model.ydot(f.data());
		b.resize(N);
		for (unsigned int i=0; i<N; ++i)
			b[i] = std::cos(0.7*i);
		LESDense dense;
		dense.init(&model, &integrator, nullptr, nullptr);
		dense.setup(model.initialStates(), f.data(), nullptr, gamma);
		// Solves on a copy, because the solve overwrites its argument and the tests still need b.
		reference = b;
		dense.solve(reference.data());
	}

	// The tolerance is absolute and depends on how the Jacobian product is formed: DQ_TOLERANCE
	// for difference quotients, a tighter one with a Jacobian.
	void expectReference(const std::vector<double> & x, double tol) {
		for (unsigned int i=0; i<N; ++i)
			EXPECT_NEAR(x[i], reference[i], tol) << i;
	}

	// The reference solution belongs to this gamma, so a test that compares with it must pass the
	// same value to setup.
	const double				gamma = 0.05;
	LinearModel					model;
	IntegratorImplicitEuler		integrator;
	std::vector<double>			f;
	std::vector<double>			b;
	std::vector<double>			reference;
};

} // namespace


TEST_F(GMRESFixture, AgreesWithDirectSolver) {
	LESGMRES gmres;
	gmres.init(&model, &integrator, nullptr, nullptr);
	// For N = 12 this is 3.46*1e-10*0.1, about 3.5e-11; the factor 0.1 is the linear convergence
	// coefficient that init sets.
	EXPECT_DOUBLE_EQ(gmres.m_delta, std::sqrt(double(N))*1e-10*0.1);
	ASSERT_EQ(gmres.setup(model.initialStates(), f.data(), nullptr, gamma), 0);
	std::vector<double> x = b;
	gmres.solve(x.data());
	expectReference(x, DQ_TOLERANCE);
	EXPECT_LE(gmres.m_linIters, N) << "at most n iterations with K >= n";
	EXPECT_EQ(gmres.m_linConvFails, 0u);
	EXPECT_EQ(gmres.m_nRHSEvals, gmres.m_linIters) << "one difference quotient per iteration without Jacobian";
	// Equality leaves no room for an extra product to form a starting residual.
	EXPECT_EQ(gmres.m_jacTimesVecs, gmres.m_linIters);
}


TEST_F(GMRESFixture, JacobianProductNeedsNoModelEvaluations) {
	std::vector<unsigned int> idx;
	const unsigned int m = 5;
	for (unsigned int i=0; i<N; ++i) {
		std::vector<unsigned int> cols;
		// Uses signed integers, since i - 2 would wrap around in the first two rows.
		for (int j=int(i)-2; j<=int(i)+2; ++j)
			if (j >= 0 && j < int(N))
				cols.push_back(static_cast<unsigned int>(j));
		// The table needs five columns in each row, so short rows repeat their last column: row 0
		// becomes 0, 1, 2, 2, 2.
		while (cols.size() < m)
			cols.push_back(cols.back());
		idx.insert(idx.end(), cols.begin(), cols.end());
	}
	JacobianSparseEID jac(N, m, idx.data(), true);
	jac.setColoringType(JacobianSparseEID::CT_COLORS);
	jac.init(&model);
	LESGMRES gmres;
	gmres.init(&model, &integrator, nullptr, &jac);
	gmres.setup(model.initialStates(), f.data(), nullptr, gamma);
	// Columns five apart, such as 0, 5 and 10, share no row in a pentadiagonal matrix, so five
	// evaluations cover all twelve columns.
	EXPECT_EQ(jac.nRHSEvals(), 5u) << "the set-up generates the Jacobian";
	// Taken after the set-up, whose evaluations are legitimate; from here on the solve has to
	// manage with matrix products.
	unsigned int callsBefore = model.m_ydotCalls;
	std::vector<double> x = b;
	gmres.solve(x.data());
	EXPECT_EQ(model.m_ydotCalls, callsBefore);
	EXPECT_EQ(gmres.m_nRHSEvals, 0u);
	EXPECT_EQ(gmres.m_jacTimesVecs, gmres.m_linIters);
	expectReference(x, 1e-6);
}


TEST_F(GMRESFixture, PreconditioningFromEachSide) {
	// Side 1 is left, 2 right, 3 both and 0 none. A new preconditioner and solver in each pass
	// keep the counters separate.
	for (int side : {1, 2, 3, 0}) {
		SCOPED_TRACE(side);
		DiagonalPrecond precond(model, side);
		LESGMRES gmres;
		gmres.init(&model, &integrator, &precond, nullptr);
		gmres.setup(model.initialStates(), f.data(), nullptr, gamma);
		EXPECT_EQ(precond.m_setups, 1u);
		EXPECT_EQ(gmres.m_precSetups, 1u);
		std::vector<double> x = b;
		gmres.solve(x.data());
		// Preconditioning may change the path of the iteration but not its result, so each side
		// must reach the same reference.
		expectReference(x, DQ_TOLERANCE);
		EXPECT_EQ(gmres.m_precSolves, precond.m_solves);
		if (side == 0) {
			EXPECT_EQ(precond.m_solves, 0u) << "side 0 applies no preconditioning";
		}
		else {
			EXPECT_GT(precond.m_solves, 0u);
			// With side 3 the preconditioner is still called with 1 or 2, one side at a time, and
			// never with 3 itself.
			for (int s : precond.m_sides)
				EXPECT_TRUE(s == 1 || s == 2);
			bool sawLeft = std::find(precond.m_sides.begin(), precond.m_sides.end(), 1) != precond.m_sides.end();
			bool sawRight = std::find(precond.m_sides.begin(), precond.m_sides.end(), 2) != precond.m_sides.end();
			// Tests both directions: a requested side must occur and an unrequested one must not.
			// For side 1 that means left calls and no right calls.
			EXPECT_EQ(sawLeft, side == 1 || side == 3);
			EXPECT_EQ(sawRight, side == 2 || side == 3);
		}
	}
}


TEST_F(GMRESFixture, SmallRightHandSideGivesZero) {
	LESGMRES gmres;
	// Raised before init, which lifts m_delta from about 3.5e-11 to sqrt(12)*0.1*0.1, about 0.035.
	integrator.nonlinConvCoef = 0.1;
	gmres.init(&model, &integrator, nullptr, nullptr);
	gmres.setup(model.initialStates(), f.data(), nullptr, gamma);
	std::vector<double> x(N, 1e-9);
	gmres.solve(x.data());
	// Compared exactly: the right-hand side is already below the tolerance, so the solver has to
	// store zeros without a single iteration.
	for (double v : x)
		EXPECT_EQ(v, 0.0);
	EXPECT_EQ(gmres.m_linIters, 0u);
}


TEST_F(GMRESFixture, SmallKrylovDimensionCountsAFailure) {
	LESGMRES gmres;
	// Far below the twelve dimensions that guarantee a solution; it has to be set before init.
	gmres.maxKrylovDim = 3;
	gmres.init(&model, &integrator, nullptr, nullptr);
	gmres.setup(model.initialStates(), f.data(), nullptr, gamma);
	std::vector<double> x = b;
	gmres.solve(x.data());
	// The solver stops at the limit and counts one failure, but still writes its best
	// approximation to x.
	EXPECT_EQ(gmres.m_linIters, 3u);
	EXPECT_EQ(gmres.m_linConvFails, 1u);
	// the approximation still reduces the residual of M x = b
	double res0 = 0, res = 0;
	for (unsigned int i=0; i<N; ++i) {
		double Mx = x[i];
		for (unsigned int j=0; j<N; ++j)
			Mx -= gamma*model.A(i, j)*x[j];
		// Sums of squares suffice for the comparison. res0 belongs to x = 0, so the check demands
		// that three iterations beat doing nothing.
		res += (Mx - b[i])*(Mx - b[i]);
		res0 += b[i]*b[i];
	}
	EXPECT_LT(res, res0);
}


TEST(LESGMRES, WithImplicitEulerMatchesDirectRun) {
	// Both solvers are created and the flag picks one, so the two runs differ in nothing else. The
	// integrator is declared last and therefore destroyed before the solver and the model it was
	// given.
	auto run = [](bool iterative) {
		HeatModel1D model(15);
		model.m_dt0 = 1e-4;
		LESDense dense;
		LESGMRES gmres;
		IntegratorImplicitEuler integrator;
		integrator.relTol = 1e-5;
		integrator.absTol = 1e-8;
		integrator.stopTime = 0.02;
		if (iterative)
			integrator.init(&model, 0, model.initialStates(), &gmres, nullptr, nullptr);
		else
			integrator.init(&model, 0, model.initialStates(), &dense, nullptr, nullptr);
		// The last step may end beyond 0.02, so the result is requested for that time and copied
		// before the locals go out of scope.
		while (integrator.t() < 0.02)
			integrator.step();
		const double * y = integrator.y_out(0.02);
		return std::vector<double>(y, y + 15);
	};
	std::vector<double> direct = run(false);
	std::vector<double> iterative = run(true);
	// All nodes share one tolerance scaled with the middle node, so nodes with small values are
	// not held to a stricter limit.
	for (unsigned int i=0; i<15; ++i)
		EXPECT_NEAR(iterative[i], direct[i], 1e-3*std::fabs(direct[7]));
}


// Checks the messages of both Krylov solvers, the defaults of LESBiCGStab, and which combinations
// are refused.
TEST(LESIterative, InitErrorsAndMessages) {
	LinearModel model(N);
	IntegratorExplicitEuler explicitEuler;
	IntegratorImplicitEuler implicitEuler;
	MessageCollector messages;
	LESGMRES gmres;
	try {
		gmres.init(&model, &explicitEuler, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing Sundials GMRES linear solver: Only 'IntegratorSundialsIDA' or 'IntegratorSundialsCVODE' are suitable integrators.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[LESGMRES::init]");
	}
	// The warning must be there although init threw, so it is issued before the integrator is
	// checked.
	const MessageCollector::Entry * w = messages.find("No Preconditioner is set for LESGMRES linear equation solver.");
	ASSERT_NE(w, nullptr);
	EXPECT_EQ(w->level, -1);
	EXPECT_EQ(w->type, KOR::MSG_WARNING);

	LESBiCGStab bicg;
	// Read before init, so these are the values set by the constructor.
	EXPECT_EQ(bicg.maxKrylovDim, 50u);
	EXPECT_EQ(bicg.m_epsRel, 1e-7);
	EXPECT_EQ(bicg.m_epsAbs, 1e-8);
	try {
		bicg.init(&model, &implicitEuler, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing LESBiCGStab linear solver: Only 'IntegratorSundialsCVODE' is currently supported.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[LESBiCGStab::init]");
	}
	EXPECT_NE(messages.find("No Preconditioner is set for LESBiCGStab linear equation solver."), nullptr);

	struct Case { std::function<void()> call; const char * msg; const char * id; };
	const Case cases[] = {
		{ [&] { bicg.serializationSize(); },
		  "Currently, when generating FMUs with rollback capabilities, LESBiCGStab linear equation system solver cannot be used.",
		  "[LESBiCGStab::serializationSize]" },
		{ [&] { gmres.serializationSize(); },
		  "Currently, when generating FMUs with rollback capabilities, LESGMRES linear equation system solver can only be used together with CVODE.",
		  "[LESGMRES::serializationSize]" }
	};
	for (const Case & c : cases) {
		try {
			c.call();
			// Records the failure and goes on, so the second case is still tested.
			ADD_FAILURE() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), c.msg);
			EXPECT_EQ(ex.messageStack().back().m_where, c.id);
		}
	}

	// A fresh solver with a suitable integrator: init has to replace the unset coefficient by 0.1
	// and report it.
	LESGMRES own;
	own.init(&model, &implicitEuler, nullptr, nullptr);
	EXPECT_EQ(own.linIterConvCoeff, 0.1);
	EXPECT_TRUE(messages.contains("Setting LinIterConvCoeff to 0.1.\n"));
}


TEST(LESIterative, StatisticsTableAndMetrics) {
	TempDir dir;
	LinearModel model(N);
	fillModel(model);
	IntegratorImplicitEuler integrator;
	LESGMRES gmres;
	gmres.init(&model, &integrator, nullptr, nullptr);
	std::vector<double> f(N), b(N, 1);
	model.setY(model.initialStates());
	model.ydot(f.data());
	gmres.setup(model.initialStates(), f.data(), nullptr, 0.1);
	// Solving first gives the table non-zero counters to show.
	gmres.solve(b.data());
	gmres.writeStatisticsHeader(KOR::Path(dir.m_path.string()), false);
	gmres.writeStatistics(3);
	// Read while the solver still exists, so the written row must already have reached the file.
	std::vector<std::string> lines = readLines(dir.path("LES_iterative_stats.tsv"));
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], std::string(20, ' ') + "Time\t  NLIters\t NLCFails\t  NPEvals\t  NPSolve\t"
			  "    NJvEvals\t    NRhsEvals");
	char expected[200];
	// Iterations, products and evaluations are taken from the solver, since their number is not
	// fixed here. The three zeros are convergence failures and the two preconditioner counters.
	std::snprintf(expected, sizeof(expected), "%25.10f\t%10u\t%10u\t%10u\t%10u\t%13u\t%13u", 3.0,
				  gmres.m_linIters, 0u, 0u, 0u, gmres.m_jacTimesVecs, gmres.m_nRHSEvals);
	EXPECT_EQ(lines[1], expected);

	// Created after the solve, so the nine entries checked below come from writeMetrics alone.
	MessageCollector messages;
	std::ostringstream summary;
	gmres.writeMetrics(10, &summary);
	const MessageCollector::Entry * e = messages.find("LES: Function evaluations (Jacobian gen.)  = ");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->text.substr(e->text.size() - 9), "       0\n") << "no Jacobian";
	EXPECT_EQ(e->id, "[LESInterfaceIterative::writeMetrics]");
	EXPECT_EQ(messages.entries.size(), 9u);
	std::string s = summary.str();
	std::ostringstream start;
	start << "LESLinearIters=" << gmres.m_linIters << "\nLESLinearConvFails=0\nLESRHSEvals=" << gmres.m_nRHSEvals << "\n";
	EXPECT_EQ(s.rfind(start.str(), 0), 0u) << s;
	// The leading line break ties each key to the start of a line; for the time just the key is
	// looked up, because its value varies.
	for (const char * key : { "\nLESRHSEvalsJacGeneration=0\n", "\nLESPreSetup=0\n", "\nLESTimePreSolves=" })
		EXPECT_NE(s.find(key), std::string::npos) << key;
}
