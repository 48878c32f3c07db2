/*	Explicit Euler integrator: order, evaluation counts, failures and statistics. */
#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <TIVANO_IntegratorExplicitEuler.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using TIVANO::IntegratorExplicitEuler;

namespace {

/*! Largest error against the exact solution after integrating to T with step h. */
double errorAt(double T, double h) {
	DecayModel model({1.0, 3.0});
	model.m_dt0 = h;
	IntegratorExplicitEuler integrator;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	// Rounded instead of truncated, because T/h can come out just below a whole number and a plain
	// cast would then lose a step; 1/0.0025 gives 400 steps.
	unsigned int steps = static_cast<unsigned int>(std::lround(T/h));
	for (unsigned int s=0; s<steps; ++s)
		EXPECT_EQ(integrator.step(), 1);
	// The time is a sum of many steps h, so it meets T only up to rounding. The error below is
	// therefore taken at the integrator's own time, not at T.
	EXPECT_NEAR(integrator.t(), T, 1e-9);
	return VallornTest::maxErrorFromExact(model, integrator.y_out(integrator.t()), 2, integrator.t());
}

} // namespace


TEST(IntegratorExplicitEuler, ConvergesWithFirstOrder) {
	double e1 = errorAt(1, 0.01);
	double e2 = errorAt(1, 0.005);
	double e3 = errorAt(1, 0.0025);
	// A first order method halves its error when h is halved, so the ratio tends to 2. Higher
	// order terms still disturb it at large steps, hence the tighter tolerance for the finer pair.
	EXPECT_NEAR(e1/e2, 2.0, 0.15);
	EXPECT_NEAR(e2/e3, 2.0, 0.1);
}


TEST(IntegratorExplicitEuler, FixedStepAndEvaluationCounts) {
	DecayModel model({2.0});
	model.m_dt0 = 0.1;
	IntegratorExplicitEuler integrator;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	EXPECT_EQ(integrator.dt(), 0.1);
	// init() already evaluates the derivatives once, so the counts below start from 1.
	EXPECT_EQ(integrator.m_functionEvals, 1u);

	// model time equals t at the start of the step: two counted setY calls
	ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(integrator.m_functionEvals, 3u);
	EXPECT_DOUBLE_EQ(integrator.t(), 0.1);
	// forward Euler with the derivative of the old state
	EXPECT_DOUBLE_EQ(integrator.y_out(integrator.t())[0], 1.0 - 0.1*2.0);

	// model moved elsewhere: the state is set again first
	model.setTime(42);
	ASSERT_EQ(integrator.step(), 1);
	// One evaluation more than in the first step: 3 + 3 = 6.
	EXPECT_EQ(integrator.m_functionEvals, 6u);
	EXPECT_EQ(integrator.dt(), 0.1) << "the step never adapts";
	EXPECT_EQ(integrator.m_steps, 2u);

	// linear interpolation inside the last step, the solution vector at t
	const double * yT = integrator.y_out(integrator.t());
	// Copied by value, because the interpolating call that follows could change what yT points to;
	// the last check compares against this copy.
	double yEnd = yT[0];
	// Halfway between t = 0.1 with y = 0.8 and t = 0.2 with y = 0.8 - 0.1*1.6 = 0.64, which gives
	// 0.72.
	double yMid = integrator.y_out(integrator.t() - 0.05)[0];
	EXPECT_DOUBLE_EQ(yMid, 0.5*(yEnd + 0.8));
	// Compares addresses, not values: asking for the end time again must return the same vector as
	// before the interpolation.
	EXPECT_EQ(integrator.y_out(integrator.t()), yT);
	EXPECT_EQ(yT[0], yEnd);
}


TEST(IntegratorExplicitEuler, ModelFailuresEndTheStep) {
	struct Case { int code; int expected; };
	// Model code 1 must come back from step() as -2, the codes 2 and 7 as -1.
	for (const Case & c : { Case{1, -2}, Case{2, -1}, Case{7, -1} }) {
		SCOPED_TRACE(c.code);
		DecayModel model({1.0});
		IntegratorExplicitEuler integrator;
		integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
		// Set after init(), which calls the model itself; the next call, the first one inside
		// step(), is then the one that fails.
		model.m_failFromCall = model.m_ydotCalls + 1;
		model.m_failCode = c.code;
		EXPECT_EQ(integrator.step(), c.expected);
	}
}


TEST(IntegratorExplicitEuler, InitFailure) {
	DecayModel model({1.0});
	// The very first model call fails, which is the evaluation in init(); unlike step(), init()
	// reports this by an exception.
	model.m_failFromCall = 1;
	model.m_failCode = 1;
	IntegratorExplicitEuler integrator;
	try {
		integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing the model: failed retrieving time derivatives of initial solution.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[IntegratorExplicitEuler::init]");
	}
}


TEST(IntegratorExplicitEuler, StatisticsTableAndMetrics) {
	TempDir dir;
	DecayModel model({1.0});
	// So small that the time still prints as 0.0000 after two steps, while the step size column
	// shows the value.
	model.m_dt0 = 2e-6;
	IntegratorExplicitEuler integrator;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	integrator.writeStatisticsHeader(KOR::Path(dir.m_path.string()), false);
	integrator.step();
	integrator.writeStatistics();
	integrator.writeStatisticsHeader(KOR::Path(dir.m_path.string()), true); // continued run: no second header
	integrator.step();
	integrator.writeStatistics();

	std::vector<std::string> lines = readLines(dir.path("integrator_ExplicitEuler_stats.tsv"));
	// One header and two rows: the second header call neither adds a line nor discards the first
	// row.
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0], std::string(16, ' ') + "Time [s]\tNSteps\tNRhsEvals\t  StepSize [s]");
	// 3 evaluations are one from init() and two from the step; the next step adds two more.
	EXPECT_EQ(lines[1], std::string(19, ' ') + "0.0000\t      1\t         3\t   2.00000e-06");
	EXPECT_EQ(lines[2], std::string(19, ' ') + "0.0000\t      2\t         5\t   2.00000e-06");

	MessageCollector messages;
	std::ostringstream summary;
	integrator.writeMetrics(10, &summary);
	EXPECT_TRUE(messages.contains(
		"Integrator: Steps                          =                                 2\n"));
	const MessageCollector::Entry * e = messages.find("Integrator: Function evaluation            = ");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->id, "[IntegratorExplicitEuler::writeMetrics]");
	EXPECT_EQ(e->text.substr(e->text.size() - 9), "       5\n");
	// rfind() with position 0 can match only at the start, so this tests for a prefix.
	EXPECT_EQ(summary.str().rfind("IntegratorSteps=2\nIntegratorFunctionEvals=5\n", 0), 0u) << summary.str();
	// The measured time differs between runs, so only its key is checked.
	EXPECT_NE(summary.str().find("\nIntegratorTimeFunctionEvals="), std::string::npos);
}


TEST(IntegratorExplicitEuler, NoStatisticsFileWithoutLogDirectory) {
	DecayModel model({1.0});
	IntegratorExplicitEuler integrator;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	integrator.writeStatisticsHeader(KOR::Path(), false);
	integrator.step();
	integrator.writeStatistics(); // must not write anywhere
	// The relative name looks in the working directory, so a file left there by something else
	// would also fail this check.
	EXPECT_FALSE(std::filesystem::exists("integrator_ExplicitEuler_stats.tsv"));
}
