/*	Tests of the CVODE integrator: accuracy against known solutions, output
	interpolation, tolerances and error weights, model failures, stop time,
	statistics table, metrics, profiling timers and separate instances.
*/
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>

#include <KOR_Path.h>

#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_PrecondInterface.h>
#include <TIVANO_ProfilingTimers.h>

#include <VallornTestSupport.h>

#include "CVODETestModels.h"

using namespace CVODETest;
using TIVANO::IntegratorSundialsCVODE;
using TIVANO::ProfilingTimers;

namespace {

/*! Steps until the model's end time; returns the number of steps. */
unsigned int runToEnd(IntegratorSundialsCVODE & integrator, const TIVANO::ModelInterface & model) {
	// The loop ends at the first internal step that reaches or passes endTime(), so the integrator
	// usually stands a little beyond it. Callers therefore compare with exact values at
	// integrator.t(), not at the end time.
	unsigned int steps = 0;
	while (integrator.t() < model.endTime()) {
		// A non-fatal check, because gtest's ASSERT macros do not compile in a function that
		// returns a value. A failed step is recorded and the loop goes on.
		EXPECT_EQ(integrator.step(), 1);
		++steps;
		// Bounds the loop if time stops advancing, for instance when steps keep returning -1. The
		// break comes once the count has reached 100001.
		if (steps > 100000)
			break;
	}
	return steps;
}

/*! Preconditioner that only counts its calls. */
class CountingPrecond : public TIVANO::PrecondInterface {
public:
	// A regular side. PS_NONE would be refused by the Krylov solvers, as
	// KrylovPreconditionerSideZeroIsRefused checks.
	int precondSide() const override { return PS_LEFT; }
	void init(TIVANO::ModelInterface *, TIVANO::IntegratorInterface *, TIVANO::JacobianInterface *) override { ++m_inits; }
	int setupODE(double, const double *, const double *, const double *, bool, bool &, double) override { return 0; }
	// Reports success without writing the output vector, so the class suits only tests in which no
	// solver relies on the result.
	int solve(double, const double *, const double *, const double *, const double *, double *, double, double, int) override {
		return 0;
	}
	unsigned int nRHSEvals() const override { return 0; }
	// Raised by init() alone; setupODE() and solve() leave no trace here.
	unsigned int m_inits = 0;
};

} // namespace


TEST(CVODEIntegrator, DecayMatchesExactSolutionAndCountsSteps) {
	CVDecayModel model({1.0, 10.0, 100.0});
	model.m_tEnd = 2;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	EXPECT_STREQ(integrator.identifier(), "CVODE");
	EXPECT_EQ(integrator.cvodeMem(), nullptr);
	// Tolerances are plain fields that are filled before init(), as in the other tests that change
	// them.
	integrator.relTol = 1e-8;
	integrator.absTol = 1e-12;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	EXPECT_NE(integrator.cvodeMem(), nullptr);
	EXPECT_EQ(integrator.t(), 0);
	// Before the first step dt() reports the model's suggested initial step, not a step taken.
	EXPECT_EQ(integrator.dt(), model.initialTimeStep());
	unsigned int steps = runToEnd(integrator, model);
	EXPECT_GE(integrator.t(), model.m_tEnd);
	EXPECT_EQ(integrator.numSteps(), steps);
	// Strictly more evaluations than steps: CVODE evaluates the right-hand side once at the start
	// and then at least once per step for the corrector.
	EXPECT_GT(integrator.numRhsEvals(), steps);
	EXPECT_GT(integrator.numJacEvals(), 0u);
	// The last step may end beyond m_tEnd, so numerical and exact values are both taken at the
	// time actually reached.
	const double t = integrator.t();
	const double * y = integrator.y_out(t);
	// The bound is relative, with a floor for components that have decayed away. An exact value of
	// 0.1 allows an error of 1e-7, while any value below 1e-6 allows 1e-6*1e-6 = 1e-12, which
	// equals absTol.
	for (unsigned int i=0; i<3; ++i)
		EXPECT_NEAR(y[i], model.exact(i, t), 1e-6*std::max(model.exact(i, t), 1e-6)) << "component " << i;
	// the dense module's Jacobian costs n model evaluations
	EXPECT_EQ(integrator.numJacRhsEvals(), 3*integrator.numJacEvals());
	// Refreshes the module's counters before they are compared with those of the integrator.
	les.updateStatistics();
	EXPECT_EQ(les.m_nJacEvals, integrator.numJacEvals());
	EXPECT_EQ(les.m_nRHSEvals, integrator.numJacRhsEvals());
}


// Checks the contract of y_out(): the current solution and interpolated values live in different
// buffers, so asking for an earlier time must neither move nor overwrite the solution.
TEST(CVODEIntegrator, OutputInterpolationKeepsSolutionPointer) {
	CVHeatModel1D model(20);
	model.m_tEnd = 0.1;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.relTol = 1e-8;
	integrator.absTol = 1e-10;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	for (int i=0; i<30; ++i)
		ASSERT_EQ(integrator.step(), 1);
	const double t = integrator.t();
	const double dt = integrator.dt();
	const double * yt = integrator.y_out(t);
	// The values are kept separately because yt points into the integrator. Without the copy, an
	// interpolation that wrote into the same buffer would go unnoticed.
	std::vector<double> copy(yt, yt + model.unknownCount());
	// Half a step back lies inside the last step, the range in which CVODE's interpolation
	// polynomial is valid.
	const double tMid = t - 0.5*dt;
	const double * ymid = integrator.y_out(tMid);
	EXPECT_NE(ymid, yt);
	for (unsigned int i=0; i<model.unknownCount(); ++i)
		EXPECT_NEAR(ymid[i], model.exact(i, tMid), 1e-6);
	// Asking again for the current time must give the same pointer as before, although an
	// interpolation happened in between.
	EXPECT_EQ(integrator.y_out(t), yt);
	for (unsigned int i=0; i<model.unknownCount(); ++i)
		EXPECT_EQ(yt[i], copy[i]);
	// outside the last step there is nothing to interpolate
	VallornTest::CapturingMessageHandler messages;
	// Three step lengths back is before the start of the last step, so the request must throw
	// instead of extrapolating.
	VallornTest::expectKORException([&]() { integrator.y_out(t - 3*dt); },
									"Cannot interpolate values.", "[IntegratorSundialsCVODE::y_out]");
}


TEST(CVODEIntegrator, InitErrors) {
	// Two unknowns, so the vector with one entry used below is too short, and the one with three
	// entries is longer than needed.
	CVDecayModel model({1.0, 2.0});
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	VallornTest::expectKORException([&]() { integrator.init(&model, 0, model.initialStates(), nullptr, nullptr, nullptr); },
									"The CVODE integrator requires a linear equation solver.",
									"[IntegratorSundialsCVODE::init]");
	// One tolerance for two unknowns. A linear solver is passed this time, so the size of the
	// vector is the only reason left for the refusal.
	integrator.absTolVec = {1e-6};
	VallornTest::expectKORException([&]() { integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr); },
									"Invalid size of absTolVec.", "[IntegratorSundialsCVODE::init]");
	// a failed init leaves nothing behind
	EXPECT_EQ(integrator.cvodeMem(), nullptr);
	// a longer vector is fine: only the first n values fit
	integrator.absTolVec = {1e-6, 1e-6, 1e-6};
	// The same integrator object is used after two failed calls, so a refused init() must leave it
	// able to start normally.
	EXPECT_NO_THROW(integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr));
	EXPECT_EQ(integrator.step(), 1);
}


TEST(CVODEIntegrator, ToleranceVariantsGiveTheSameSteps) {
	// default scalar tolerances (1e-5, 1e-6), the same values per unknown, and an
	// error-weight function with the same weights: identical integrations
	struct Variant { const char * name; bool vector; bool weights; };
	// The scalar variant comes first because its step times serve as the reference for the other
	// two at the end.
	const Variant variants[] = { {"scalar", false, false}, {"vector", true, false}, {"weights", false, true} };
	std::vector<std::vector<double> > times;
	for (const Variant & v : variants) {
		SCOPED_TRACE(v.name);
		// Model, solver and integrator are new for each variant, so that m_errorWeightCalls and
		// the step history start fresh.
		CVStiffLinearModel model(6);
		model.m_tEnd = 0.5;
		model.m_useErrorWeights = v.weights;
		TIVANO::LESDense les;
		IntegratorSundialsCVODE integrator;
		if (v.vector)
			integrator.absTolVec.assign(6, 1e-6);
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		std::vector<double> t;
		while (integrator.t() < model.m_tEnd) {
			ASSERT_EQ(integrator.step(), 1);
			// The times are stored as full doubles, since the comparison after the loop is exact.
			// The step sizes follow from the error test, so a differing weight tends to show up
			// here.
			t.push_back(integrator.t());
		}
		// The model's weight function may be called only when the model asks for it. In the other
		// two variants its counter has to stay 0.
		if (v.weights)
			EXPECT_GT(model.m_errorWeightCalls, 0u);
		else
			EXPECT_EQ(model.m_errorWeightCalls, 0u);
		times.push_back(t);
	}
	// Comparing the vectors covers the number of steps as well as every single time, without any
	// tolerance.
	EXPECT_EQ(times[0], times[1]);
	EXPECT_EQ(times[0], times[2]);
}


TEST(CVODEIntegrator, ErrorWeightsOfEveryToleranceFormAtEveryStep) {
	// CVODE's error weights 1/(relTol |y_i| + absTol_i) from the states at the start of each
	// step, bit for bit, whether we or CVODE compute them (a zero absolute tolerance is CVODE's)
	struct Case {
		// One tolerance setting. An empty absTolVec means that the scalar absTol applies;
		// otherwise the vector replaces it, which is why the vector cases can leave absTol at 0.
		const char *		name;
		double				relTol;
		double				absTol;
		std::vector<double>	absTolVec;
	};
	const Case cases[] = {
		{ "scalar",					1e-5,	1e-6,	{} },
		{ "scalar, relTol 0",		0,		1e-4,	{} },
		{ "scalar, relTol 1",		1,		1e-6,	{} },
		{ "vector",					1e-4,	0,		{ 1e-6, 1e-3, 1e-9, 2e-6, 5e-5, 1e-6 } },
		{ "vector, relTol 1",		1,		0,		{ 1e-6, 1e-3, 1e-9, 2e-6, 5e-5, 1e-6 } },
		{ "vector with a zero",		1e-5,	0,		{ 1e-6, 0, 1e-6, 1e-6, 1e-6, 1e-6 } },
		{ "scalar zero",			1e-5,	0,		{} }
	};
	// Must match the length of the tolerance vectors in the table above.
	const unsigned int n = 6;
	// The test needs a SUNDIALS context of its own to create the vector that receives the weights;
	// the integrators work with theirs.
	SUNContext ctx = nullptr;
	ASSERT_EQ(SUNContext_Create(nullptr, &ctx), 0);
	N_Vector weights = N_VNew_Serial(n, ctx);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		CVStiffLinearModel model(n);
		model.m_tEnd = 0.5;
		TIVANO::LESDense les;
		IntegratorSundialsCVODE integrator;
		integrator.relTol = c.relTol;
		integrator.absTol = c.absTol;
		integrator.absTolVec = c.absTolVec;
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		for (int step = 0; step < 8; ++step) {
			// For the first pass this is the initial state, afterwards the result of the previous
			// step: in both cases the state from which the next step starts.
			const double * y = integrator.y_out(integrator.t());
			// A copy is needed because y points into the integrator and the coming step changes
			// what it holds.
			const std::vector<double> start(y, y + n);
			ASSERT_EQ(integrator.step(), 1);
			// CVODE sets the weights at the beginning of a step, so after the step they still
			// belong to the state saved in start.
			ASSERT_EQ(CVodeGetErrWeights(integrator.cvodeMem(), weights), CV_SUCCESS);
			for (unsigned int i=0; i<n; ++i) {
				const double a = c.absTolVec.empty() ? c.absTol : c.absTolVec[i];
				// Exact comparison, so the order of operations here matters: product, sum, then
				// reciprocal. For the first case and |y| = 1 this gives 1/(1e-5 + 1e-6), about
				// 90909. Where the absolute tolerance is 0, the weight is finite only as long as
				// the state is not 0.
				EXPECT_EQ(NV_Ith_S(weights, i), 1/(c.relTol*std::fabs(start[i]) + a)) << "step " << step << ", " << i;
			}
		}
	}
	// The vector goes before its context, because it refers to the context it was created with.
	N_VDestroy(weights);
	SUNContext_Free(&ctx);
}


TEST(CVODEIntegrator, StiffLinearSystemAccuracy) {
	CVStiffLinearModel model(8);
	model.m_tEnd = 1;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.relTol = 1e-7;
	integrator.absTol = 1e-10;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	runToEnd(integrator, model);
	const double t = integrator.t();
	const double * y = integrator.y_out(t);
	// The bound is scaled by component 0 for all eight components, not by each one's own size. If
	// exact(0, t) were 0.5, each could deviate by 5e-6 + 1e-8.
	for (unsigned int i=0; i<8; ++i)
		EXPECT_NEAR(y[i], model.exact(i, t), 1e-5*std::fabs(model.exact(0, t)) + 1e-8) << i;
}


TEST(CVODEIntegrator, RecoverableModelErrorShortensStep) {
	CVDecayModel model({5.0});
	model.m_tEnd = 1;
	// The failure is asked for at call 6 with code 1. CVODE answers a recoverable failure by
	// trying again, usually with a smaller step, so the run can still reach its end.
	model.m_failAtCall = 6;
	model.m_failCode = 1;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	// The handler exists before init(), so the warning is caught wherever the sixth evaluation
	// happens.
	VallornTest::CapturingMessageHandler messages;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	runToEnd(integrator, model);
	// Only the beginning of the text is compared because the message goes on with the time of the
	// failure, which depends on the step control.
	bool warned = false;
	for (const auto & e : messages.entries)
		if (e.text.rfind("ydot() function (in physical model) returned with 'recoverable error' at time t=", 0) == 0) {
			warned = true;
			EXPECT_EQ(e.type, KOR::MSG_WARNING);
			EXPECT_EQ(e.id, "[IntegratorSundialsCVODE_f]");
			EXPECT_EQ(e.level, 2);
		}
	EXPECT_TRUE(warned);
	// The failed evaluation must not leave a mark on the result. The bound of 1e-4 fits the
	// default tolerances of 1e-5 and 1e-6.
	EXPECT_NEAR(integrator.y_out(integrator.t())[0], model.exact(0, integrator.t()), 1e-4);
}


TEST(CVODEIntegrator, AbortingModelFailsStep) {
	CVDecayModel model({5.0});
	// From the fourth evaluation on the model reports code 2. CVODE gives CV_RHSFUNC_FAIL for a
	// negative return value, so this code has to reach it as an unrecoverable failure, unlike code
	// 1 in the test above.
	model.m_failAtCall = 4;
	model.m_failPermanently = true;
	model.m_failCode = 2;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	int result = 1;
	// Ten steps are enough: each one needs at least one evaluation, so the failing call comes
	// early. The loop ends at the first result other than 1.
	for (int i=0; i<10 && result == 1; ++i)
		result = integrator.step();
	EXPECT_EQ(result, -1);
	// The failure is expected to show up twice: once from CVODE's own error handler, and once from
	// step(), which names the CVODE result code.
	bool cvodeError = false, stepError = false;
	for (const auto & e : messages.entries) {
		if (e.id == "[CVErrHandlerFn_f]" && e.type == KOR::MSG_ERROR
			&& e.text.rfind("Error in CVODE Integrator module 'CVODE', function 'CVode':\n", 0) == 0)
			cvodeError = true;
		if (e.id == "[IntegratorSundialsCVODE::step]" && e.text.find("CV_RHSFUNC_FAIL") != std::string::npos)
			stepError = true;
	}
	EXPECT_TRUE(cvodeError);
	EXPECT_TRUE(stepError);
}


TEST(CVODEIntegrator, ExceptionInModelBecomesFailedStep) {
	// an exception must not unwind through CVODE: it is reported and the step fails
	class ThrowingModel : public CVDecayModel {
	public:
		ThrowingModel() : CVDecayModel({1.0}) {}
		int ydot(double * ydot) override {
			// Calls 1 to 3 work normally; the fourth and every later one throw.
			if (++m_calls > 3)
				throw KOR::Exception("model broke", "[ThrowingModel::ydot]");
			return CVDecayModel::ydot(ydot);
		}
		unsigned int m_calls = 0;
	};
	ThrowingModel model;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	int result = 1;
	for (int i=0; i<10 && result == 1; ++i)
		result = integrator.step();
	EXPECT_EQ(result, -1);
	// Exactly one entry also shows that the step was not retried, since each further evaluation
	// would throw and be reported again.
	EXPECT_EQ(messages.countText("model broke"), 1u);
}


TEST(CVODEIntegrator, StopTimeIsNotPassed) {
	CVDecayModel model({1.0});
	model.m_tEnd = 10;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	// Well before the model's end time of 10, so it is the stop time that ends the first loop.
	integrator.stopTime = 0.25;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	while (integrator.t() < 0.25) {
		ASSERT_EQ(integrator.step(), 1);
		EXPECT_LE(integrator.t(), 0.25);
	}
	// Equality without tolerance: CVODE sets its time to the stop time itself when it gets there,
	// so no rounding remains.
	EXPECT_EQ(integrator.t(), 0.25);
	EXPECT_NEAR(integrator.y_out(0.25)[0], std::exp(-0.25), 1e-4);
	// stepping on without a later stop time is refused (CVODE would pass it unnoticed)
	{
		VallornTest::CapturingMessageHandler messages;
		// A refused step returns -1 and leaves the time where it was, so the integration can go on
		// once stopTime has been moved.
		EXPECT_EQ(integrator.step(), -1);
		EXPECT_EQ(messages.countText("Cannot step on: the stop time t=0.25 s is not after the current time t=0.25 s."), 1u);
		EXPECT_EQ(integrator.t(), 0.25);
	}
	// the next communication interval
	integrator.stopTime = 0.5;
	// Changing the field is enough; no new init() is needed between two communication intervals.
	while (integrator.t() < 0.5)
		ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(integrator.t(), 0.5);
}


TEST(CVODEIntegrator, StatisticsTable) {
	VallornTest::TempDir dir;
	KOR::Path logDir(dir.m_path.string());
	const std::string file = dir.path("integrator_cvode_stats.tsv");
	const std::string header =
			"                 Time [s]\t     Steps\t  RhsEvals\t LinSetups\t  NIters\t NConvFails\t  NErrFails\t Order\t  StepSize [s]";
	{
		// The block ends the integrator's life before the file is read back, so the checks do not
		// read a file that is still being written.
		CVDecayModel model({0.01});
		model.m_tEnd = 5;
		model.m_dt0 = 0.5;
		TIVANO::LESDense les;
		IntegratorSundialsCVODE integrator;
		// Initial step and maximum step are both 0.5. With a decay rate this small, accuracy does
		// not limit the step, which makes the last column predictable.
		integrator.maxStep = 0.5;
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		integrator.writeStatisticsHeader(logDir, false);
		integrator.writeStatistics();		// before the first step: nothing
		while (integrator.t() < 5)
			ASSERT_EQ(integrator.step(), 1);
		integrator.writeStatistics();
	}
	{
		std::ifstream in(file);
		std::string line;
		ASSERT_TRUE(std::getline(in, line));
		EXPECT_EQ(line, header);
		ASSERT_TRUE(std::getline(in, line));
		// the slow decay runs at the maximum step: 0.5 in fixed notation
		EXPECT_EQ(line.substr(line.size() - 14), "      0.500000");
		// time: fixed with 10 decimals, 25 characters, then a tab
		EXPECT_EQ(line[25], '\t');
		// 25 characters with 10 decimals put the decimal point at index 25 - 10 - 1 = 14.
		EXPECT_EQ(line.find('.'), 14u);
		EXPECT_GE(std::stod(line.substr(0, 25)), 5.0);
		// Header and one row only: the call of writeStatistics() before the first step must not
		// have added a line.
		EXPECT_FALSE(std::getline(in, line));
	}
	{
		// continued run: appended without a second header; tiny steps in scientific notation
		CVDecayModel model({1.0});
		model.m_tEnd = 1;
		model.m_dt0 = 2e-6;
		TIVANO::LESDense les;
		IntegratorSundialsCVODE integrator;
		integrator.maxStep = 2e-6;
		integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
		// With true the existing table is continued: the row of the first run stays and the header
		// is not written again.
		integrator.writeStatisticsHeader(logDir, true);
		for (int i=0; i<3; ++i)
			ASSERT_EQ(integrator.step(), 1);
		integrator.writeStatistics();
	}
	std::ifstream in(file);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	// One header, the row of the first run and the row of the continued run.
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0], header);
	// Two characters for "2.", eight decimals and four for the exponent fill the 14 characters of
	// the last column exactly.
	EXPECT_EQ(lines[2].substr(lines[2].size() - 14), "2.00000000e-06");
	// the fields are tab separated with the header's widths
	std::istringstream fields(lines[2]);
	std::string f;
	std::getline(fields, f, '\t');
	EXPECT_EQ(f.size(), 25u);
	// The step count is right-aligned in 10 characters: nine blanks and the 3 from the three steps
	// of the second run.
	std::getline(fields, f, '\t');
	EXPECT_EQ(f, "         3");
}


TEST(CVODEIntegrator, MetricsLinesAndSummaryKeys) {
	CVDecayModel model({2.0, 3.0});
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	for (int i=0; i<20; ++i)
		ASSERT_EQ(integrator.step(), 1);
	// Installed after the steps, so that the count of seven entries covers the output of
	// writeMetrics() alone.
	VallornTest::CapturingMessageHandler messages;
	std::ostringstream summary;
	integrator.writeMetrics(100, &summary);
	ASSERT_EQ(messages.entries.size(), 7u);
	EXPECT_EQ(messages.entries[0].text,
			  "Integrator: Steps                          =                                20\n");
	EXPECT_EQ(messages.entries[0].id, "[IntegratorSundialsCVODE::writeMetrics]");
	EXPECT_EQ(messages.entries[0].level, 1);
	// Only the beginnings are compared from here on, since iteration counts and measured times are
	// not known in advance.
	EXPECT_EQ(messages.entries[1].text.rfind("Integrator: Newton iterations              =", 0), 0u);
	EXPECT_EQ(messages.entries[4].text.rfind("Integrator: Function evaluation (Newton)   = ", 0), 0u);
	EXPECT_EQ(messages.entries[6].text.rfind("Integrator: LES solve                      = ", 0), 0u);
	std::string s = summary.str();
	for (const char * key : {"IntegratorSteps=20\n", "IntegratorErrorTestFails=", "IntegratorNonLinearConvFails=",
							 "IntegratorFunctionEvals=", "IntegratorTimeFunctionEvals=", "IntegratorLESSetup=",
							 "IntegratorTimeLESSetup=", "IntegratorLESSolve=", "IntegratorTimeLESSolve="})
		EXPECT_NE(s.find(key), std::string::npos) << key;
	// The line break belongs to the search text: without it a count of 12 would also be found in a
	// line that says 123.
	std::ostringstream expectedFunctionEvals;
	expectedFunctionEvals << "IntegratorFunctionEvals=" << integrator.numRhsEvals() << '\n';
	EXPECT_NE(s.find(expectedFunctionEvals.str()), std::string::npos);
}


TEST(CVODEIntegrator, ProfilingTimersResetAtInitAndMeasureTheRun) {
	CVHeatModel1D model(30);
	model.m_tEnd = 0.05;
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	// Gives a timer something to lose. The timers are static and shared by all integrators, so
	// init() has to clear what earlier runs left behind.
	ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	for (int i=0; i<ProfilingTimers::NUM_TIMERS; ++i)
		EXPECT_EQ(ProfilingTimers::total(i), 0) << i;
	runToEnd(integrator, model);
	EXPECT_GT(ProfilingTimers::total(ProfilingTimers::TI_RHS_EVALUATION), 0);
	EXPECT_GT(ProfilingTimers::total(ProfilingTimers::TI_LES_SETUP), 0);
	EXPECT_GT(ProfilingTimers::total(ProfilingTimers::TI_LES_SOLVE), 0);
	EXPECT_GT(ProfilingTimers::total(ProfilingTimers::TI_JACOBIAN), 0);
	EXPECT_GT(ProfilingTimers::total(ProfilingTimers::TI_FACTORIZATION), 0);
	EXPECT_GT(ProfilingTimers::total(ProfilingTimers::TI_RHS_JACOBIAN), 0);
	// No preconditioner is used, so its share of the evaluation time has to remain exactly 0.
	EXPECT_EQ(ProfilingTimers::total(ProfilingTimers::TI_RHS_PRECOND_SETUP), 0);
	// the set-up contains the Jacobian and the factorisation
	EXPECT_GE(ProfilingTimers::total(ProfilingTimers::TI_LES_SETUP),
			  ProfilingTimers::total(ProfilingTimers::TI_FACTORIZATION));
}


TEST(CVODEIntegrator, DirectSolverIgnoresPreconditioner) {
	CVDecayModel model({1.0});
	TIVANO::LESDense les;
	CountingPrecond precond;
	IntegratorSundialsCVODE integrator;
	VallornTest::CapturingMessageHandler messages;
	integrator.init(&model, 0, model.initialStates(), &les, &precond, nullptr);
	// The preconditioner is passed to init(), but a direct solver must not even initialise it; a
	// message tells the user instead.
	EXPECT_EQ(precond.m_inits, 0u);
	EXPECT_EQ(messages.countText("LESDense solver is chosen: Preconditioner will be ignored."), 1u);
	EXPECT_EQ(messages.countText("Initializing CVODE integrator\n"), 1u);
	EXPECT_EQ(messages.countText("Initializing LES solver implementation\n"), 1u);
	EXPECT_EQ(integrator.step(), 1);
}


TEST(CVODEIntegrator, SettingsMessages) {
	CVDecayModel model({1.0});
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.nonlinConvCoef = 0.05;
	integrator.maxNonLinIters = 4;
	// CVODE's stability limit detection works from order 3 upwards. Together with maxOrder 2
	// below, this checks that both settings are accepted and the integration still runs.
	integrator.stabLimDet = true;
	integrator.maxOrder = 2;
	VallornTest::CapturingMessageHandler messages;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	EXPECT_EQ(messages.countText("Setting NonlinConvCoef to 0.05.\n"), 1u);
	EXPECT_EQ(messages.countText("Setting MaxNonLinIters (maxcor) to 4.\n"), 1u);
	for (int i=0; i<50; ++i)
		ASSERT_EQ(integrator.step(), 1);
	// Nothing is asserted afterwards: the test passes if the call with an empty path does not
	// throw.
	integrator.writeStatisticsHeader(KOR::Path(), false);
}


TEST(CVODEIntegrator, TwoInstancesInterleavedMatchSeparateRuns) {
	// each instance has its own SUNDIALS context and record
	CVStiffLinearModel modelA(5), modelB(5), modelC(5);
	TIVANO::LESDense lesA, lesB, lesC;
	IntegratorSundialsCVODE a, b, c;
	// a is stepped alternately with b, which takes two steps for each one of a. c is stepped on
	// its own and shows what a should have done undisturbed.
	a.init(&modelA, 0, modelA.initialStates(), &lesA, nullptr, nullptr);
	b.init(&modelB, 0, modelB.initialStates(), &lesB, nullptr, nullptr);
	c.init(&modelC, 0, modelC.initialStates(), &lesC, nullptr, nullptr);
	std::vector<double> tA, tC;
	for (int i=0; i<40; ++i) {
		ASSERT_EQ(a.step(), 1);
		ASSERT_EQ(b.step(), 1);
		ASSERT_EQ(b.step(), 1);
		tA.push_back(a.t());
	}
	for (int i=0; i<40; ++i) {
		ASSERT_EQ(c.step(), 1);
		tC.push_back(c.t());
	}
	// Exact equality of all 40 times: any state shared between the instances, such as step size,
	// order or a saved Jacobian, could shift them.
	EXPECT_EQ(tA, tC);
	for (unsigned int i=0; i<5; ++i)
		EXPECT_EQ(a.y_out(a.t())[i], c.y_out(c.t())[i]);
}


TEST(CVODEIntegrator, InitCanStartOver) {
	CVDecayModel model({3.0});
	TIVANO::LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	for (int i=0; i<10; ++i)
		ASSERT_EQ(integrator.step(), 1);
	std::vector<double> first;
	first.push_back(integrator.t());
	// The value is stored, not the pointer, because init() may replace the memory behind it.
	first.push_back(integrator.y_out(integrator.t())[0]);
	integrator.init(&model, 0, model.initialStates(), &les, nullptr, nullptr);
	EXPECT_EQ(integrator.numSteps(), 0u);
	for (int i=0; i<10; ++i)
		ASSERT_EQ(integrator.step(), 1);
	// The second run must repeat the first bit for bit, so neither step size, order nor Jacobian
	// may be carried over from before the second init().
	EXPECT_EQ(integrator.t(), first[0]);
	EXPECT_EQ(integrator.y_out(integrator.t())[0], first[1]);
}
