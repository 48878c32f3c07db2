/*	Runge-Kutta 4/5 integrator: order, step-size control and failures. */
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <TIVANO_IntegratorRungeKutta45.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using TIVANO::IntegratorRungeKutta45;

namespace {

/*! Error at T with fixed steps h: the tolerances are so loose that every trial is
	accepted and the step is held at h by maxTimeStep.
*/
double fixedStepError(double T, double h) {
	// Returns the largest error of two decay rates, 1 and 2.5, after T/h equal steps.
	DecayModel model({1.0, 2.5});
	model.m_dt0 = h;
	IntegratorRungeKutta45 integrator;
	integrator.relTol = 1e4;
	integrator.absTol = 1e4;
	integrator.maxTimeStep = h;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	// The quotient T/h may fall just below a whole number, and a plain cast would then lose a
	// step. Rounding gives 20, 40 and 80 steps for the three sizes used below.
	unsigned int steps = static_cast<unsigned int>(std::lround(T/h));
	for (unsigned int s=0; s<steps; ++s) {
		EXPECT_EQ(integrator.step(), 1);
		EXPECT_DOUBLE_EQ(integrator.dt(), h);
	}
	EXPECT_NEAR(integrator.t(), T, 1e-9);
	// The error is taken at the time actually reached, not at T. A T slightly before it would be
	// interpolated linearly, and that error could hide the fifth order.
	return VallornTest::maxErrorFromExact(model, integrator.y_out(integrator.t()), 2, integrator.t());
}

} // namespace


// Halving the step should divide the error by 2^5 = 32. The first limit admits ratios from about
// 25 to 41, the second a narrower band because the higher-order terms fade as h shrinks.
TEST(IntegratorRungeKutta45, ConvergesWithFifthOrder) {
	double e1 = fixedStepError(2, 0.1);
	double e2 = fixedStepError(2, 0.05);
	double e3 = fixedStepError(2, 0.025);
	// observed orders approach 5 from above as the step shrinks
	EXPECT_NEAR(std::log2(e1/e2), 5.0, 0.35);
	EXPECT_NEAR(std::log2(e2/e3), 5.0, 0.2);
}


TEST(IntegratorRungeKutta45, ErrorControlAndCounts) {
	// the semi-discrete heat equation is mildly stiff for an explicit method
	HeatModel1D model(10);
	model.m_dt0 = 1e-3;
	IntegratorRungeKutta45 integrator;
	integrator.relTol = 1e-7;
	integrator.absTol = 1e-9;
	integrator.maxTimeStep = 0.004;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	const double T = 0.1;
	while (integrator.t() < T) {
		// Read before the call, since step() replaces it with the proposal for the step after.
		double dtBefore = integrator.m_dtProposed;
		ASSERT_EQ(integrator.step(), 1);
		EXPECT_LE(integrator.dt(), dtBefore*(1 + 1e-12)) << "accepted trial not larger than proposed";
		// The step may grow at most twentyfold from one step to the next; the factor next to it
		// only absorbs round-off.
		EXPECT_LE(integrator.m_dtProposed, 20*integrator.dt()*(1 + 1e-12));
		EXPECT_LE(integrator.m_dtProposed, integrator.maxTimeStep);
	}
	// one initial setY, six stage evaluations per trial (accepted or rejected)
	EXPECT_EQ(integrator.m_functionEvals, 1 + 6*(integrator.m_steps + integrator.m_errTestFails));
	// The model's own counter must agree with the integrator's, so no evaluation goes unrecorded.
	EXPECT_EQ(model.m_ydotCalls, 1 + 6*(integrator.m_steps + integrator.m_errTestFails));

	// No stop time is set, so the last step can run past T and the state at T is interpolated
	// between its two ends.
	double maxErr = VallornTest::maxErrorFromExact(model, integrator.y_out(T), 10, T);
	// linear interpolation within the last (short) step dominates the error at T
	EXPECT_LT(maxErr, 1e-4);
	// At the end of the step nothing is interpolated, which allows a limit a hundred times
	// tighter.
	const double * yEnd = integrator.y_out(integrator.t());
	for (unsigned int i=0; i<10; ++i)
		EXPECT_NEAR(yEnd[i], model.exact(i, integrator.t()), 1e-6);
}


TEST(IntegratorRungeKutta45, RejectionShrinksTheTrial) {
	DecayModel model({50.0});
	model.m_dt0 = 1.0; // far too large: the first trials are rejected
	IntegratorRungeKutta45 integrator;
	integrator.relTol = 1e-6;
	integrator.absTol = 1e-8;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	ASSERT_EQ(integrator.step(), 1);
	ASSERT_GT(integrator.m_errTestFails, 0u);
	// each rejection reduces by a factor within [0.2, 0.9]
	double ratio = integrator.dt()/1.0;
	EXPECT_LE(ratio, std::pow(0.9, integrator.m_errTestFails) + 1e-12);
	EXPECT_GE(ratio, std::pow(0.2, integrator.m_errTestFails) - 1e-12);
}


TEST(IntegratorRungeKutta45, ModelFailuresAndInit) {
	for (int code : {1, 2}) {
		SCOPED_TRACE(code);
		DecayModel model({1.0});
		IntegratorRungeKutta45 integrator;
		integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
		// A trial needs six new evaluations, so the third one fails in the middle of the first
		// step.
		model.m_failFromCall = model.m_ydotCalls + 3;
		model.m_failCode = code;
		// Unlike init(), step() reports a failing model by its return value: -2 for code 1 and -1
		// for code 2. In both cases the step is not counted.
		EXPECT_EQ(integrator.step(), code == 1 ? -2 : -1);
		EXPECT_EQ(integrator.m_steps, 0u);
	}
	DecayModel model({1.0});
	// Here the very first evaluation fails, the one init() makes for the initial derivatives, and
	// even code 1 then ends in an exception.
	model.m_failFromCall = 1;
	model.m_failCode = 1;
	IntegratorRungeKutta45 integrator;
	try {
		integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
		FAIL() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing the model: failed retrieving time derivatives of initial solution.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[IntegratorRungeKutta45::init]");
	}
	IntegratorRungeKutta45 withStep(0.25);
	DecayModel m2({1.0});
	withStep.init(&m2, 0, m2.initialStates(), nullptr, nullptr, nullptr);
	EXPECT_EQ(withStep.dt(), 0.25) << "a step given at construction wins over the model's";
	EXPECT_EQ(withStep.serializationSize(), 0u);
}


TEST(IntegratorRungeKutta45, StatisticsTable) {
	TempDir dir;
	DecayModel model({1.0});
	model.m_dt0 = 0.5;
	IntegratorRungeKutta45 integrator;
	integrator.relTol = 1e4;
	integrator.absTol = 1e4;
	integrator.maxTimeStep = 0.5;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	integrator.writeStatisticsHeader(KOR::Path(dir.m_path.string()), false);
	integrator.step();
	integrator.writeStatistics();
	std::vector<std::string> lines = readLines(dir.path("integrator_RK45_stats.tsv"));
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], std::string(16, ' ') + "Time [s]\tNSteps\tNRhsEvals\tNFails\t  StepSize [s]");
	// One accepted step costs the evaluation in init() and six stages, hence 7 evaluations and no
	// failures.
	EXPECT_EQ(lines[1], std::string(19, ' ') + "0.5000\t      1\t         7\t         0\t        0.5000");
}


TEST(IntegratorRungeKutta45, MetricsNameStepsFailuresAndEvaluations) {
	DecayModel model({1.0, 30.0});
	model.m_dt0 = 0.5; // far too large for the tolerances: the first trials are rejected
	IntegratorRungeKutta45 integrator;
	integrator.relTol = 1e-6;
	integrator.absTol = 1e-8;
	integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr);
	while (integrator.t() < 1)
		ASSERT_EQ(integrator.step(), 1);
	ASSERT_GT(integrator.m_errTestFails, 0u);
	// seven stages per trial, the first stage of each step being the last of the one before
	EXPECT_EQ(integrator.m_functionEvals, 1 + 6*(integrator.m_steps + integrator.m_errTestFails));

	// Created only after the integration, so that its entries hold just the messages of
	// writeMetrics() and can be counted exactly.
	MessageCollector messages;
	std::ostringstream summary;
	integrator.writeMetrics(10, &summary);
	// Builds the end of a message: the count right-aligned in 8 columns and a line break, 9
	// characters for counts of up to 8 digits.
	auto countText = [](unsigned int count) {
		std::ostringstream s;
		s << std::setw(8) << count << '\n';
		return s.str();
	};
	ASSERT_EQ(messages.entries.size(), 3u);
	EXPECT_EQ(messages.entries[0].text,
			  "Integrator: Steps                          =                          " + countText(integrator.m_steps));
	EXPECT_EQ(messages.entries[1].text,
			  "Integrator: Error test failures            =                          "
			  + countText(integrator.m_errTestFails));
	EXPECT_EQ(messages.entries[2].text.rfind("Integrator: Function evaluation            = ", 0), 0u);
	// Only the start and the last 9 characters of this message are compared; what stands between
	// them is left open.
	EXPECT_EQ(messages.entries[2].text.substr(messages.entries[2].text.size() - 9),
			  countText(integrator.m_functionEvals));
	for (const MessageCollector::Entry & e : messages.entries)
		EXPECT_EQ(e.id, "[IntegratorRungeKutta45::writeMetrics]");

	std::ostringstream expected;
	expected << "IntegratorSteps=" << integrator.m_steps << "\nIntegratorErrorTestFails=" << integrator.m_errTestFails
			 << "\nIntegratorFunctionEvals=" << integrator.m_functionEvals << "\nIntegratorTimeFunctionEvals=";
	const std::string metrics = summary.str();
	// The expected text stops after the last key, because the value that follows it is not known
	// beforehand.
	EXPECT_EQ(metrics.rfind(expected.str(), 0), 0u) << metrics;
	// Four line breaks show that nothing is written beyond the four entries.
	EXPECT_EQ(std::count(metrics.begin(), metrics.end(), '\n'), 4);
}
