/*	Run loop of the solver framework: component selection, outputs at the
	scheduled times, statistics tables, errors and the final report.
*/
#include <gtest/gtest.h>

#include <sundials/sundials_config.h>
#include <suitesparse/SuiteSparse_config.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_IntegratorADI.h>
#include <TIVANO_IntegratorExplicitEuler.h>
#include <TIVANO_IntegratorImplicitEuler.h>
#include <TIVANO_IntegratorRungeKutta45.h>
#include <TIVANO_LESADIDirect.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_SolverControlFramework.h>

#include "SolverTestModels.h"

using namespace SolverTest;
using namespace TIVANO;

namespace {

/*! Scheduler that returns the same time again after the first output. */
class StuckScheduler : public OutputScheduler {
public:
	// The first request, below 3600, yields 3600; asked again with 3600 it returns 3600 unchanged,
	// so the sequence stops increasing exactly after one output.
	double nextOutputTime(double t) override { return (t < 3600) ? 3600 : t; }
};

/*! Framework counting its progress hook calls. */
class CountingFramework : public SolverControlFramework {
public:
	// The model pointer goes straight to the base constructor, which already queries the model for
	// its components, so the model must be set up before this object is created.
	explicit CountingFramework(ModelInterface * model) : SolverControlFramework(model) {}
	// The base implementation is not called, so progress is recorded here instead of being
	// reported. Calls for outputs keep their time, calls for steps are only counted, which lets a
	// test check the two kinds separately.
	void writeProgress(double t, bool outputTime) override {
		if (outputTime)
			m_outputProgress.push_back(t);
		else
			++m_stepProgress;
	}
	std::vector<double>	m_outputProgress;
	unsigned int		m_stepProgress = 0;
};

/*! Expects a KOR::Exception from call whose message stack holds the texts (outermost last). */
void expectMessageStack(const std::function<void()> & call, const std::vector<std::string> & innermostFirst) {
	try {
		call();
		// Reached only when call returns normally. The failure is non-fatal, so the test goes on;
		// an exception of another type is not caught here and is left to the test runner.
		ADD_FAILURE() << "expected an exception";
	}
	catch (KOR::Exception & ex) {
		std::vector<std::string> texts;
		for (const auto & m : ex.messageStack())
			texts.push_back(m.m_what);
		// Each text only has to occur somewhere in the stack, so further messages in between are
		// tolerated and the order of the inner ones is not checked.
		for (const std::string & expected : innermostFirst)
			EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected << "\n" << ex.msgStack();
		// The outermost message is checked by position. Calling back() needs a non-empty list, so
		// callers must pass at least one text.
		EXPECT_EQ(texts.back(), innermostFirst.back());
	}
}

} // namespace


TEST(SolverControlFramework, ComponentSelection) {
	MessageCollector messages;
	messages.setConsoleVerbosityLevel(2);
	DecayModel model({1.0});

	// nothing from the model: the framework creates and owns the CVODE integrator
	// and a dense solver for it
	{
		SolverControlFramework defaults(&model);
		ASSERT_NE(defaults.m_integrator, nullptr);
		EXPECT_NE(dynamic_cast<IntegratorSundialsCVODE*>(defaults.m_integrator), nullptr);
		EXPECT_NE(dynamic_cast<LESDense*>(defaults.m_lesSolver), nullptr);
	}

	// implicit integrator without solver: a dense solver of the framework; hourly outputs
	IntegratorImplicitEuler implicitEuler;
	model.m_integrator = &implicitEuler;
	// The previous framework queried the same model in its constructor. Without clearing, its
	// calls would precede the five compared below.
	model.m_calls.clear();
	{
		SolverControlFramework framework(&model);
		// Comparing the whole list fixes both the order of the queries and that each is made just
		// once per setModel.
		EXPECT_EQ(model.m_calls, (std::vector<std::string>{"integrator", "les", "precond", "jacobian", "scheduler"}));
		EXPECT_NE(dynamic_cast<LESDense*>(framework.m_lesSolver), nullptr);
		EXPECT_TRUE(messages.contains("Creating generic Dense LES solver.\n"));
		ASSERT_NE(framework.m_outputScheduler, nullptr);
		EXPECT_EQ(framework.m_outputScheduler->nextOutputTime(0), 3600);
		EXPECT_EQ(framework.m_integrator, &implicitEuler);

		// a second setModel frees the defaults and takes the model's solver
		LESDense own;
		// This scheduler and the solver above are stack objects, so the framework may only borrow
		// them; deleting them as it does with its own defaults would be undefined behaviour.
		IntervalScheduler scheduler(10);
		model.m_les = &own;
		model.m_scheduler = &scheduler;
		framework.setModel(&model);
		EXPECT_EQ(framework.m_lesSolver, &own);
		EXPECT_EQ(framework.m_outputScheduler, &scheduler);
		// The model outlives this block while the solver and scheduler do not. Resetting both
		// pointers keeps the frameworks built below from receiving dangling ones.
		model.m_les = nullptr;
		model.m_scheduler = nullptr;
	}

	// explicit integrators refuse linear solvers
	for (int kind : {0, 1}) {
		SCOPED_TRACE(kind);
		IntegratorExplicitEuler ee;
		IntegratorRungeKutta45 rk;
		// The cast gives both branches of the conditional a common type, since pointers to two
		// sibling classes do not convert to each other.
		model.m_integrator = (kind == 0) ? static_cast<IntegratorInterface*>(&ee) : &rk;
		// Otherwise the message of the first pass would still be in the collector and would
		// satisfy the check in the second.
		messages.entries.clear();
		{
			SolverControlFramework framework(&model);
			EXPECT_EQ(framework.m_lesSolver, nullptr);
			EXPECT_TRUE(messages.contains("Explicit intergrators to not require LES solvers.\n"));
		}
		LESDense les;
		// The same model with the same integrator was accepted just above, so the offered solver
		// is the only difference that can cause the exception.
		model.m_les = &les;
		try {
			SolverControlFramework framework(&model);
			ADD_FAILURE() << "expected an exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Providing LES solvers for explicit integrators is not needed and hence treated as an error.");
			// The last entry is the outermost one. Finding setModel there shows that the
			// constructor passes the exception on without adding a message of its own.
			EXPECT_EQ(ex.messageStack().back().m_where, "[SolverControlFramework::setModel]");
		}
		// The solver dies at the end of this pass, and the next one starts by expecting that no
		// solver is offered.
		model.m_les = nullptr;
	}
	// The integrators were local to the loop body, so the pointer would otherwise refer to a
	// destroyed object.
	model.m_integrator = nullptr;

	// the ADI integrator brings its own solver, whatever the model offers
	HeatModel2D adiModel(4, 4);
	// Overriding both queries makes the model offer a dense solver alongside the ADI integrator,
	// so the two candidates compete. Unlike with explicit integrators, the superfluous solver is
	// ignored rather than refused.
	struct ADIModel : public HeatModel2D {
		ADIModel() : HeatModel2D(4, 4) {}
		IntegratorInterface * integratorInterface() override { return &m_adi; }
		LESInterface * lesInterface() override { return &m_dense; }
		IntegratorADI	m_adi;
		LESDense		m_dense;
	} withADI;
	SolverControlFramework framework(&withADI);
	EXPECT_EQ(framework.m_lesSolver, withADI.m_adi.m_lesADIDirect);
}


TEST(SolverControlFramework, OutputsAtScheduledTimes) {
	// decay over ten hours with hourly outputs; steps do not fall on output times
	DecayModel model({1e-4, 3e-4});
	model.m_tEnd = 36000;
	model.m_dt0 = 100;
	IntegratorImplicitEuler integrator;
	integrator.relTol = 1e-6;
	integrator.absTol = 1e-9;
	// 3600 is no multiple of 1234, and the limit is shorter than the output interval, so no step
	// can contain two outputs and at least three steps are needed between outputs.
	integrator.maxTimeStep = 1234;
	model.m_integrator = &integrator;
	CountingFramework framework(&model);
	framework.restart(0);

	// One initial output plus 36000/3600 = 10 hourly ones. The check is fatal because the loop
	// below indexes up to 10.
	ASSERT_EQ(model.m_outputTimes.size(), 11u);
	for (unsigned int k=0; k<=10; ++k) {
		EXPECT_DOUBLE_EQ(model.m_outputTimes[k], 3600.0*k);
		// For the faster rate, 3e-4 times a step of 1234 gives 0.37, and a straight line across an
		// exponential is then off by up to about 0.37*0.37/8 = 1.7 percent. The relative bound of
		// 3 percent leaves room for the integration error.
		for (unsigned int i=0; i<2; ++i)
			// linear interpolation inside steps of up to 1234 s dominates the error
			EXPECT_NEAR(model.m_outputStates[k][i], model.exact(i, 3600.0*k), 3e-2*model.exact(i, 3600.0*k));
	}
	// The initial output at time 0 triggers no progress call for outputs, hence the comparison
	// from the second output time on.
	EXPECT_EQ(framework.m_outputProgress, std::vector<double>(model.m_outputTimes.begin() + 1, model.m_outputTimes.end()));
	// stepCompleted once at the start and after every step
	EXPECT_EQ(model.m_stepCompletedTimes.size(), integrator.m_steps + 1);
	EXPECT_EQ(model.m_stepCompletedTimes.front(), 0);
	EXPECT_EQ(framework.m_stepProgress, integrator.m_steps + 1);
	// The last step is not required to hit the end time; it may pass it, and the final output is
	// then interpolated.
	EXPECT_GE(integrator.t(), 36000);
}


TEST(SolverControlFramework, NoOutputsBeyondTheEndTime) {
	// fixed steps of 0.4 to an end time of 0.9 with outputs every 0.25: the last step
	// passes 1.0, which lies after the end time
	DecayModel model({1.0});
	model.m_tEnd = 0.9;
	model.m_dt0 = 0.4;
	IntegratorExplicitEuler integrator;
	IntervalScheduler scheduler(0.25);
	model.m_integrator = &integrator;
	model.m_scheduler = &scheduler;
	TempDir dir;
	SolverControlFramework framework(&model);
	framework.restartFilename = KOR::Path(dir.path("restart.bin"));
	framework.restartFileMode = 0;
	framework.restart(0);
	// The steps end at 0.4, 0.8 and 1.2. The first contains 0.25, the second 0.5 and 0.75, the
	// third only 1.0, which is dropped because it exceeds 0.9. Multiples of 0.25 are exact in
	// binary, so plain equality works.
	EXPECT_EQ(model.m_outputTimes, (std::vector<double>{0, 0.25, 0.5, 0.75}));
	EXPECT_DOUBLE_EQ(integrator.t(), 1.2);

	// the one block of mode 0 (after the 24 bytes of a header without inputs) is at the end
	// time, with the interpolated states
	const std::string file = readFile(dir.path("restart.bin"));
	// Fatal, because substr throws on a file shorter than 24 bytes and the copies below read 20
	// bytes of the block.
	ASSERT_EQ(file.size(), 24u + 12u + 8u + 8u);
	const std::string data = file.substr(24);
	double t, y;
	std::uint32_t m;
	// The fields are packed without padding, so the state at offset 12 is not aligned for a
	// double; copying bytes avoids a misaligned read.
	std::memcpy(&t, data.data(), 8);
	std::memcpy(&m, data.data() + 8, 4);
	std::memcpy(&y, data.data() + 12, 8);
	EXPECT_EQ(t, 0.9);
	EXPECT_EQ(m, 1u);
	// With rate 1 and step 0.4 each explicit Euler step multiplies by 1 - 0.4 = 0.6, giving 0.36
	// at 0.8 and 0.216 at 1.2. The end time 0.9 lies at (0.9 - 0.8)/0.4 = 0.25 of the last step,
	// so the stored state is 0.324.
	double y08 = 0.6*0.6, y12 = y08*0.6;
	EXPECT_NEAR(y, y08 + (y12 - y08)*0.25, 1e-14);
}


TEST(SolverControlFramework, EndTimeEqualsStartTime) {
	TempDir dir;
	DecayModel model({1.0});
	model.m_tEnd = 0;
	IntegratorImplicitEuler integrator;
	model.m_integrator = &integrator;
	// The temporary stream is closed at the end of this statement, so the old content is on disk
	// before the run opens the file. Only then does a size of 0 prove truncation.
	std::ofstream(dir.path("restart.bin")) << "old content";
	SolverControlFramework framework(&model);
	framework.logDirectory = KOR::Path(dir.m_path.string());
	framework.restartFilename = KOR::Path(dir.path("restart.bin"));
	framework.restart(0);
	// The initial state is still written once, although no step follows.
	EXPECT_EQ(model.m_outputTimes, std::vector<double>{0});
	EXPECT_EQ(integrator.m_steps, 0u);
	// The tables are created when the run starts, not at the first step, so they exist even for an
	// empty run.
	EXPECT_TRUE(std::filesystem::exists(dir.path("integrator_ImplicitEuler_stats.tsv")));
	EXPECT_TRUE(std::filesystem::exists(dir.path("LES_direct_stats.tsv")));
	EXPECT_EQ(std::filesystem::file_size(dir.path("restart.bin")), 0u) << "truncated, no block written";
}


TEST(SolverControlFramework, SchedulerReturningTheSameTime) {
	DecayModel model({1e-4});
	model.m_tEnd = 10000;
	model.m_dt0 = 500;
	IntegratorImplicitEuler integrator;
	// Steps of at most 500 pass 3600 well before the end time of 10000, so the repeated output
	// time is met during the run and not hidden by its end.
	integrator.maxTimeStep = 500;
	StuckScheduler scheduler;
	model.m_integrator = &integrator;
	model.m_scheduler = &scheduler;
	SolverControlFramework framework(&model);
	expectMessageStack([&] { framework.restart(0); },
					   { "Output scheduler returned output time 3600, which is <= last output time 3600.",
						 "Error during integration." });
}


TEST(SolverControlFramework, StepFailureAndMissingComponents) {
	DecayModel model({1.0});
	IntegratorExplicitEuler integrator;
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	model.m_failFromCall = 3; // init evaluates once, the first step fails
	model.m_failCode = 1;
	expectMessageStack([&] { framework.restart(0); },
					   { "Error during integrator step call.", "Error during integration." });

	SolverControlFramework empty;
	expectMessageStack([&] { empty.restart(0); }, { "Missing model, integrator or outputScheduler." });
	// restartFrom checks the components itself and has its own wording, while restart and run
	// share one text.
	expectMessageStack([&] { empty.restartFrom(0); }, { "Invalid pointers to model, integrator or outputScheduler." });
	expectMessageStack([&] { empty.run(0); }, { "Missing model, integrator or outputScheduler." });

	// A failure on the very first evaluation hits the initialization of the integrator, so the
	// stack ends with the initialization message and not with the one for the integration loop.
	DecayModel failingInit({1.0});
	failingInit.m_failFromCall = 1;
	failingInit.m_failCode = 2;
	failingInit.m_integrator = &integrator;
	SolverControlFramework f2(&failingInit);
	expectMessageStack([&] { f2.restart(0); },
					   { "Error initializing the model: failed retrieving time derivatives of initial solution.",
						 "Initialization of Integrator failed." });
}


TEST(SolverControlFramework, StatisticsTablesAfterOutputSteps) {
	for (bool stepStats : {false, true}) {
		SCOPED_TRACE(stepStats);
		// A new directory for each pass keeps the rows of one setting out of the count for the
		// other.
		TempDir dir;
		DecayModel model({1.0});
		model.m_tEnd = 1;
		model.m_dt0 = 0.05;
		IntegratorExplicitEuler integrator;
		// An interval of 0.2 with steps of 0.05 places one output in every fourth step, so the two
		// settings give clearly different row counts.
		IntervalScheduler scheduler(0.2);
		model.m_integrator = &integrator;
		model.m_scheduler = &scheduler;
		SolverControlFramework framework(&model);
		framework.logDirectory = KOR::Path(dir.m_path.string());
		framework.stepStatistics = stepStats;
		framework.restart(0);
		// The framework is still alive here, so the rows must have been flushed to disk by the
		// time restart returns.
		std::vector<std::string> lines = readLines(dir.path("integrator_ExplicitEuler_stats.tsv"));
		// header plus one line per step with outputs (5 of 20 steps), or per step
		EXPECT_EQ(lines.size(), 1u + (stepStats ? 20u : 5u));
	}
}


TEST(SolverControlFramework, StatisticsReportAndSummary) {
	TempDir dir;
	DecayModel model({1.0});
	model.m_tEnd = 1;
	model.m_dt0 = 0.1;
	IntegratorImplicitEuler integrator;
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	framework.logDirectory = KOR::Path(dir.m_path.string());
	framework.restart(0);

	// Created only after the run, so that entry 0 is the first line of the report and the fixed
	// indices below hold.
	MessageCollector messages;
	framework.writeStatistics();
	ASSERT_GE(messages.entries.size(), 4u);
	EXPECT_EQ(messages.entries[0].text, "\nSolver statistics\n");
	EXPECT_EQ(messages.entries[0].id, "[SolverControlFramework::writeStatistics]");
	EXPECT_EQ(messages.entries[1].text, std::string(78, '-') + "\n");
	EXPECT_EQ(messages.entries[2].text.substr(0, 45), "Wall clock time                            = ");
	// Label and equals sign take 45 characters, the value is padded to 13, and the newline adds
	// one.
	EXPECT_EQ(messages.entries[2].text.size(), 45u + 13u + 1u);
	EXPECT_NE(messages.find("Framework: Output writing                  = "), nullptr);
	EXPECT_NE(messages.find("Framework: Step-completed calculations     = "), nullptr);
	EXPECT_NE(messages.find("Integrator: Steps"), nullptr);
	EXPECT_NE(messages.find("LES: Jacobian matrix evaluations"), nullptr);
	EXPECT_EQ(messages.entries.back().text, std::string(78, '-') + "\n");
	EXPECT_EQ(model.m_metricsCalls, 1u);

	std::vector<std::string> lines = readLines(dir.path("summary.txt"));
	ASSERT_GE(lines.size(), 4u);
	// rfind with start position 0 can match only at the beginning, which makes it a prefix test.
	// The timings themselves vary between runs and are not compared.
	EXPECT_EQ(lines[0].rfind("WallClockTime=", 0), 0u);
	EXPECT_EQ(lines[1].rfind("FrameworkTimeWriteOutputs=", 0), 0u);
	EXPECT_EQ(lines[2].rfind("FrameworkTimeStepCompleted=", 0), 0u);
	EXPECT_EQ(lines[3], "IntegratorSteps=" + std::to_string(integrator.m_steps));
	EXPECT_NE(std::find(lines.begin(), lines.end(), "LESSetups=0"), lines.end());
	EXPECT_EQ(lines.back(), "ModelMetrics=1") << "the model's lines come last";
	// every model evaluation is counted once, by the integrator or by the linear solver
	auto value = [&](const std::string & key) {
		// Appending the equals sign to the key prevents a match with a longer key that merely
		// starts the same way.
		for (const std::string & l : lines)
			if (l.rfind(key + "=", 0) == 0)
				return std::stoul(l.substr(key.size() + 1));
		ADD_FAILURE() << key;
		// A missing key has already been reported as a failure; the 0 only lets the test continue,
		// and its type must equal that of stoul for the return type to be deduced.
		return 0ul;
	};
	EXPECT_EQ(value("IntegratorFunctionEvals") + value("LESRHSEvals"), model.m_ydotCalls);
	// Each Newton iteration performs exactly one linear solve.
	EXPECT_EQ(value("IntegratorLESSolve"), integrator.m_newtonIters);

	// without log directory the report is complete and no file is written
	TempDir other;
	std::filesystem::path cwd = std::filesystem::current_path();
	// An empty path could resolve to the working directory. Moving into an empty one makes a stray
	// summary file detectable.
	std::filesystem::current_path(other.m_path);
	framework.logDirectory = KOR::Path();
	messages.entries.clear();
	framework.writeStatistics();
	// Restored before the temporary directory is destroyed, and so that later tests in the same
	// process do not start in a removed directory.
	std::filesystem::current_path(cwd);
	EXPECT_TRUE(std::filesystem::is_empty(other.m_path));
	EXPECT_NE(messages.find("Framework: Output writing"), nullptr);
	// The count accumulates over both reports: the model is asked for its metrics even when no
	// file is written.
	EXPECT_EQ(model.m_metricsCalls, 2u);
}


TEST(SolverControlFramework, VersionLines) {
	MessageCollector messages;
	// Called on the class, so the versions can be printed without a model or a framework object.
	SolverControlFramework::printVersionInfo();
	ASSERT_EQ(messages.entries.size(), 3u);
	EXPECT_EQ(messages.entries[0].text, "Integrator Framework Version                     1.1.0\n");
	// the versions of the libraries this program is linked with, from their own headers
	EXPECT_EQ(messages.entries[1].text, "SUNDIALS Version                                 " SUNDIALS_VERSION "\n");
	EXPECT_EQ(messages.entries[2].text, "Suite Sparse Version                             "
			  + std::to_string(SUITESPARSE_MAIN_VERSION) + "." + std::to_string(SUITESPARSE_SUB_VERSION) + "."
			  + std::to_string(SUITESPARSE_SUBSUB_VERSION) + "\n");
	for (const auto & e : messages.entries) {
		// The search starts right after the word Version and finds the first character of the
		// value. For the first line, 28 characters of label and 21 spaces give the zero-based
		// index 49.
		EXPECT_EQ(e.text.find_first_not_of(' ', e.text.find("Version") + 7), 49u) << "value in column 50";
		EXPECT_EQ(e.id, "[SolverControlFramework::printVersionInfo]");
		EXPECT_EQ(e.level, 1);
	}
}
