/*	Implicit Euler integrator: order, stop time, error control, Newton and
	linear solver bookkeeping, failures and statistics.
*/
#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESDense.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using TIVANO::IntegratorImplicitEuler;
using TIVANO::LESDense;

namespace {

/*! Dense solver that counts its set-ups and solves. */
class CountingDense : public LESDense {
public:
	// The count goes up before the base class does its work, and gamma is kept so that a test can
	// compare it with the step size that the integrator reports.
	int setup(const double * y, const double * ydot, const double * residual, double gamma) override {
		++m_setups;
		m_lastGamma = gamma;
		return LESDense::setup(y, ydot, residual, gamma);
	}
	void solve(double * b) override { ++m_solves; LESDense::solve(b); }
	unsigned int	m_setups = 0;
	unsigned int	m_solves = 0;
	double			m_lastGamma = 0;
};

/*! Configures fixed steps h: tolerances so loose that no error test fails, the
	step held at h by maxTimeStep, and a tight Newton coefficient so that every
	step solves its system to round-off.
*/
void configureFixedSteps(IntegratorImplicitEuler & integrator, double h) {
	// With both tolerances at 1000 the error estimate has no say in the step size; only the cap
	// below does.
	integrator.relTol = 1e3;
	integrator.absTol = 1e3;
	integrator.nonlinConvCoef = 1e-12;
	integrator.maxNonLinIters = 10;
	// This bounds the step only from above. The first step comes from the model, so callers also
	// set m_dt0 to the same h.
	integrator.maxTimeStep = h;
}

// Integrates two decay rates, 1 and 4, from 0 to 1 with steps h and returns the largest deviation
// from the exact solution. The steps are checked with EXPECT, not ASSERT, because ASSERT cannot be
// used in a function that returns a value.
double fixedStepError(double h) {
	DecayModel model({1.0, 4.0});
	model.m_dt0 = h;
	CountingDense les;
	IntegratorImplicitEuler integrator;
	configureFixedSteps(integrator, h);
	const double T = 1;
	// Adding up h = 0.02 fifty times may miss 1 by round-off. The stop time makes the last step
	// end on T itself, which is why the time can be compared for equality after the loop.
	integrator.stopTime = T;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	while (integrator.t() < T)
		EXPECT_EQ(integrator.step(), 1);
	EXPECT_EQ(integrator.t(), T);
	return VallornTest::maxErrorFromExact(model, integrator.y_out(T), 2, T);
}

} // namespace


// A first-order error is about C h, so halving h halves it and the ratio is 2. The next term of
// the error, of order h^2, moves the ratio away from 2 by an amount that shrinks with h, hence the
// narrower limit for the finer pair.
TEST(IntegratorImplicitEuler, ConvergesWithFirstOrder) {
	double e1 = fixedStepError(0.02);
	double e2 = fixedStepError(0.01);
	double e3 = fixedStepError(0.005);
	EXPECT_NEAR(e1/e2, 2.0, 0.15);
	EXPECT_NEAR(e2/e3, 2.0, 0.08);
}


TEST(IntegratorImplicitEuler, LastStepIsShortenedToTheStopTime) {
	// steps of 0.1 towards a stop time of 0.35: the last step must be 0.05 long and
	// its state must be the backward Euler state for 0.35, not for 0.4
	const double k = 3;
	DecayModel model({k});
	model.m_dt0 = 0.1;
	LESDense les;
	IntegratorImplicitEuler integrator;
	configureFixedSteps(integrator, 0.1);
	integrator.stopTime = 0.35;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	// The end times are 0.1, 0.2, 0.3 and 0.35.
	for (int s=0; s<4; ++s)
		ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(integrator.t(), 0.35);
	// The step length is a difference of rounded times and needs a small margin, unlike the end
	// time above.
	EXPECT_NEAR(integrator.dt(), 0.05, 1e-15);
	// Each backward Euler step divides the state by 1 + h k: three times by 1.3 and once by 1.15,
	// so 1/(2.197*1.15) = 0.3958. A full fourth step would give 1/1.3^4 = 0.3501, far outside the
	// limit of 1e-9.
	double expected = 1/(std::pow(1 + 0.1*k, 3)*(1 + 0.05*k));
	EXPECT_NEAR(integrator.y_out(0.35)[0], expected, 1e-9);
	EXPECT_NEAR(model.currentTime(), 0.35, 1e-15) << "the model was evaluated at the stop time";
}


TEST(IntegratorImplicitEuler, ErrorControlFollowsTheTolerance) {
	// semi-discrete heat equation, stiff: errors must shrink with the tolerance
	auto run = [](double relTol, unsigned int & steps) {
		HeatModel1D model(20);
		model.m_dt0 = 1e-5;
		LESDense les;
		IntegratorImplicitEuler integrator;
		integrator.relTol = relTol;
		// The absolute tolerance follows the relative one, so that both tighten together and
		// neither alone sets the error in one of the runs.
		integrator.absTol = relTol*1e-2;
		const double T = 0.05;
		integrator.stopTime = T;
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		while (integrator.t() < T)
			integrator.step();
		steps = integrator.m_steps;
		const double * y = integrator.y_out(T);
		// The errors of all nodes are divided by one common scale, the exact value at node 10, so
		// a node with a small value does not dominate the maximum.
		double err = 0;
		for (unsigned int i=0; i<20; ++i)
			err = std::max(err, std::fabs(y[i] - model.exact(i, T))/model.exact(10, T));
		return err;
	};
	unsigned int steps3, steps4;
	double e3 = run(1e-3, steps3);
	double e4 = run(1e-4, steps4);
	EXPECT_LT(e3, 0.1);
	// The local error of a first-order method goes with h^2. A tolerance ten times tighter thus
	// shortens the steps by about sqrt(10) = 3.16, and the global error falls about as much, so a
	// factor of 3 is close to the best that can be asked for.
	EXPECT_LT(e4, e3/3);
	EXPECT_GT(steps4, steps3);
}


TEST(IntegratorImplicitEuler, StiffSystemWithLargeSteps) {
	// eigenvalues -1 and -1000: backward Euler stays stable far beyond 2/1000
	LinearModel model(2);
	// The matrix is lower triangular, so its diagonal holds the eigenvalues. Starting from (1, 0),
	// the second unknown climbs to the first within a few milliseconds and then follows its slow
	// decay, where large steps pay off.
	model.A(0, 0) = -1;
	model.A(1, 0) = 999;
	model.A(1, 1) = -1000;
	model.m_y0 = {1, 0};
	model.m_dt0 = 1e-4;
	TIVANO::LESBand les(1, 1);
	IntegratorImplicitEuler integrator;
	integrator.relTol = 1e-4;
	integrator.absTol = 1e-8;
	integrator.stopTime = 5;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	while (integrator.t() < 5)
		integrator.step();
	// exact: y0 = exp(-t), y1 = exp(-t) - exp(-1000 t)
	const double * y = integrator.y_out(5);
	// The factors multiply to 0.1, so both values may be off by 10 % of exp(-5).
	EXPECT_NEAR(y[0], std::exp(-5.0), 2e-3*std::exp(-5.0)*50);
	EXPECT_NEAR(y[1], std::exp(-5.0), 2e-3*std::exp(-5.0)*50);
	// An explicit Euler method held to steps of 2/1000 would need 5/0.002 = 2500 steps, so staying
	// under 2000 shows that stability does not limit the step.
	EXPECT_LT(integrator.m_steps, 2000u);
}


TEST(IntegratorImplicitEuler, StatisticsAddUp) {
	HeatModel1D model(8);
	model.m_dt0 = 1e-4;
	CountingDense les;
	IntegratorImplicitEuler integrator;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	ASSERT_EQ(integrator.step(), 1);
	EXPECT_GE(les.m_setups, 1u) << "the first attempt always sets up the iteration matrix";
	// Compared straight after the first step, when the latest set-up must belong to the step size
	// that was accepted.
	EXPECT_EQ(les.m_lastGamma, integrator.dt());
	for (int s=0; s<30; ++s)
		integrator.step();
	// The solver and the integrator count independently: one solve for each Newton iteration, and
	// one set-up with one Jacobian evaluation for each set-up the integrator records.
	EXPECT_EQ(les.m_solves, integrator.m_newtonIters);
	EXPECT_EQ(les.m_setups, integrator.m_jacSetups);
	EXPECT_EQ(les.m_nJacEvals, integrator.m_jacSetups);
	// The model sees the integrator's own evaluations and those spent on the difference quotients
	// of the Jacobian; together they must account for each call.
	EXPECT_EQ(model.m_ydotCalls, integrator.m_functionEvals + les.m_nRHSEvals);
	EXPECT_EQ(integrator.jacobianTimeStep() > 0, true);

	// y_out at t - dt gives the previous state, at t the solution vector
	std::vector<double> before(integrator.y_out(integrator.t()), integrator.y_out(integrator.t()) + 8);
	integrator.step();
	const double * yT = integrator.y_out(integrator.t());
	// The values are copied because the pointer alone could not show whether the interpolation
	// that follows has overwritten the solution.
	std::vector<double> atT(yT, yT + 8);
	const double * yPrev = integrator.y_out(integrator.t() - integrator.dt());
	for (unsigned int i=0; i<8; ++i)
		EXPECT_DOUBLE_EQ(yPrev[i], before[i]);
	EXPECT_EQ(integrator.y_out(integrator.t()), yT) << "same pointer after an interpolation";
	for (unsigned int i=0; i<8; ++i)
		EXPECT_EQ(yT[i], atT[i]);
	const double * later = integrator.y_out(integrator.t() + 1);
	for (unsigned int i=0; i<8; ++i)
		EXPECT_EQ(later[i], atT[i]) << "a time after t gives y";
}


TEST(IntegratorImplicitEuler, RepeatedInitStartsOver) {
	// a second init() (a co-simulation starting over) must not reuse the matrix of the
	// first run: the linear solver was sized anew
	auto steps = [](IntegratorImplicitEuler & integrator, HeatModel1D & model, LESDense & les) {
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		for (int s=0; s<5; ++s)
			integrator.step();
		const double * y = integrator.y_out(integrator.t());
		return std::vector<double>(y, y + 6);
	};
	// Model, solver and integrator are shared by both runs on purpose, so that anything left over
	// from the first would show up in the second.
	HeatModel1D model(6);
	model.m_dt0 = 1e-3;
	LESDense les;
	IntegratorImplicitEuler integrator;
	std::vector<double> first = steps(integrator, model, les);
	unsigned int firstIters = integrator.m_newtonIters;
	unsigned int firstSetups = integrator.m_jacSetups;
	std::vector<double> second = steps(integrator, model, les);
	// the same work as the first run: no attempt with a stale matrix
	EXPECT_EQ(integrator.m_newtonIters, 2*firstIters);
	// The counters run on across init(), so two equal runs give exactly twice the count of the
	// first.
	EXPECT_EQ(integrator.m_jacSetups, 2*firstSetups);
	for (unsigned int i=0; i<6; ++i) {
		EXPECT_TRUE(std::isfinite(second[i]));
		EXPECT_NEAR(second[i], first[i], 1e-12);
	}
}


TEST(IntegratorImplicitEuler, InitErrors) {
	DecayModel model({1.0, 2.0});
	LESDense les;
	{
		IntegratorImplicitEuler integrator;
		try {
			integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
			FAIL() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Expected valid pointer to LES-solver object.");
			EXPECT_EQ(ex.messageStack().back().m_where, "[IntegratorImplicitEuler::init]");
		}
	}
	{
		IntegratorImplicitEuler integrator;
		// One tolerance for a model with two unknowns.
		integrator.absTolVec = {1e-6};
		try {
			integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
			FAIL() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Invalid size of absTolVec.");
		}
	}
	{
		DecayModel failing({1.0});
		// The first evaluation of the model happens inside init(). Code 1 is fatal here, although
		// step() carries on after it, as the next test shows.
		failing.m_failFromCall = 1;
		failing.m_failCode = 1;
		IntegratorImplicitEuler integrator;
		try {
			integrator.init(&failing, 0, failing.initialStates(), &les, nullptr, nullptr);
			FAIL() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Error initializing the model in ydot(): failed setting the initial states.");
		}
	}
}


TEST(IntegratorImplicitEuler, ModelAbortAndRecoverableErrors) {
	{
		DecayModel model({1.0});
		LESDense les;
		IntegratorImplicitEuler integrator;
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		// Counted from the calls already made, so init() succeeds and the failure falls into
		// step().
		model.m_failFromCall = model.m_ydotCalls + 1; // the predictor's residual evaluation
		model.m_failCode = 2;
		try {
			integrator.step();
			FAIL() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Aborting simulation (signaled from within model).");
			EXPECT_EQ(ex.messageStack().back().m_where, "[IntegratorImplicitEuler::handleErrors]");
		}
	}
	{
		// a recoverable result is accepted: the integrator goes on
		DecayModel model({1.0});
		LESDense les;
		IntegratorImplicitEuler integrator;
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		model.m_failFromCall = model.m_ydotCalls + 1;
		model.m_failCode = 1;
		EXPECT_EQ(integrator.step(), 1);
	}
}


TEST(IntegratorImplicitEuler, LargePredictorResidualHalvesTheStepWithWarning) {
	// y' = -1000 y with a first step of 1 s: the explicit predictor lands far off
	DecayModel model({1000.0});
	// Explicit Euler would extrapolate from 1 to 1 - 1000 = -999, whereas the backward Euler
	// result is 1/1001.
	model.m_dt0 = 1;
	LESDense les;
	IntegratorImplicitEuler integrator;
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(3);
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	ASSERT_EQ(integrator.step(), 1);
	// The retries happen within the one call of step(), and a single halving of the first step
	// already gives 0.5.
	EXPECT_LE(integrator.dt(), 0.5);
	const MessageCollector::Entry * e = messages.find("Reducing time step, residual of extrapolation was  ");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->type, KOR::MSG_WARNING);
	EXPECT_EQ(e->id, "[IntegratorImplicitEuler::step]");
	EXPECT_EQ(e->level, 3);
}


TEST(IntegratorImplicitEuler, StatisticsTableAndMetrics) {
	TempDir dir;
	DecayModel model({1.0});
	model.m_dt0 = 0.5;
	LESDense les;
	IntegratorImplicitEuler integrator;
	configureFixedSteps(integrator, 0.5);
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	integrator.writeStatisticsHeader(KOR::Path(dir.m_path.string()), false);
	integrator.step();
	integrator.writeStatistics();
	std::vector<std::string> lines = readLines(dir.path("integrator_ImplicitEuler_stats.tsv"));
	ASSERT_EQ(lines.size(), 2u);
	// The 17 blanks and the 8 characters of the title make up the 25 columns of the time value
	// below.
	EXPECT_EQ(lines[0], std::string(17, ' ') + "Time [s]\t     Steps\t  RhsEvals\t  NJacEvals\t  NIters\t"
			  "  NDiverged\t NConvFails\t  NErrFails\t  StepSize [s]");
	char expected[300];
	std::snprintf(expected, sizeof(expected), "%25.4f\t%10u\t%10u\t%11u\t%8u\t%11u\t%11u\t%11u\t%14.6f",
				  0.5, integrator.m_steps, integrator.m_functionEvals, integrator.m_jacSetups,
				  integrator.m_newtonIters, 0u, 0u, 0u, 0.5);
	EXPECT_EQ(lines[1], expected);

	MessageCollector messages;
	std::ostringstream summary;
	integrator.writeMetrics(3, &summary);
	EXPECT_NE(messages.find("Integrator: LES setup                      = "), nullptr);
	EXPECT_NE(messages.find("Integrator: Newton convergence failures    =                                 0\n"), nullptr);
	std::string s = summary.str();
	// Searching backwards from position 0 can match only at the start, so this tests for a prefix.
	EXPECT_EQ(s.rfind("IntegratorSteps=1\nIntegratorNewtonConvFails=0\nIntegratorErrorTestFails=0\n", 0), 0u) << s;
	EXPECT_NE(s.find("IntegratorLESSolve="), std::string::npos);
}
