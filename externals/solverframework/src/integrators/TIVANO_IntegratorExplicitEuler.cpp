/*	Explicit Euler integrator. */
#include "TIVANO_IntegratorExplicitEuler.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "TIVANO_ExplicitIntegratorReport.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

// Advances a model by explicit steps of fixed size. The model keeps its own time and state, so
// each step first sets these and then reads the derivatives back. init() has to run before step(),
// because it sizes the vectors and supplies a missing step size. The state before the step stays
// in m_yPrev, from which y_out() interpolates.
static const char * const MSG_INITIALIZING		= "Initializing Explicit Euler integrator\n";
static const char * const MSG_INIT_START_TIME	= "Error initializing the model: failed setting the start time.";
static const char * const MSG_INIT_STATES		= "Error initializing the model: failed setting the initial states.";
static const char * const MSG_INIT_YDOT			= "Error initializing the model: failed retrieving time derivatives of initial solution.";

static const char * const STATS_FILE_NAME = "integrator_ExplicitEuler_stats.tsv";


/*! Step result of a model call: -2 for a recoverable error (1), -1 for any other failure. */
static int stepFailure(int modelResult) {
	return (modelResult == 1) ? -2 : -1;
}


IntegratorExplicitEuler::IntegratorExplicitEuler() {
}


IntegratorExplicitEuler::~IntegratorExplicitEuler() {
}


void IntegratorExplicitEuler::init(ModelInterface * model, double t0, const double * y0,
								   LESInterface * /*lesSolver*/, PrecondInterface * /*precond*/,
								   JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[IntegratorExplicitEuler::init]";
	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 1);
	m_model = model;
	m_t = t0;
	// A step size that is already set, by the caller or by an earlier init(), is kept; only zero
	// is replaced.
	if (m_dt == 0)
		m_dt = model->initialTimeStep();
	m_n = model->unknownCount();
	m_y.assign(y0, y0 + m_n);
	m_yPrev.assign(m_n, 0);
	m_ydot.assign(m_n, 0);
	m_yOut.assign(m_n, 0);

	if (model->setTime(t0) != 0)
		throw KOR::Exception(MSG_INIT_START_TIME, FUNC_ID);
	++m_functionEvals;
	if (model->setY(m_y.data()) != 0)
		throw KOR::Exception(MSG_INIT_STATES, FUNC_ID);
	if (model->ydot(m_ydot.data()) != 0)
		throw KOR::Exception(MSG_INIT_YDOT, FUNC_ID);

	ProfilingTimers::resetAll();
}


int IntegratorExplicitEuler::step() {
	int res;
	ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
	// A completed step leaves the model at m_t, so this additional setY() is needed only when the
	// model time was moved in between or an attempt broke off.
	if (m_model->currentTime() != m_t) {
		++m_functionEvals;
		if ((res = m_model->setY(m_y.data())) != 0) {
			ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
			return stepFailure(res);
		}
	}
	// The calls are chained so that the first failure skips the rest and its result stays in res,
	// while the timer is still stopped at one place for both outcomes.
	if ((res = m_model->setTime(m_t + m_dt)) == 0) {
		++m_functionEvals;
		if ((res = m_model->setY(m_y.data())) == 0)
			res = m_model->ydot(m_ydot.data());
	}
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
	if (res != 0)
		return stepFailure(res);

	// The swap saves the old state without copying. m_y then holds outdated values, all of which
	// the loop overwrites: y = 2, ydot = -0.5 and dt = 0.1 give 1.95.
	m_y.swap(m_yPrev);
	for (unsigned int i=0; i<m_n; ++i)
		m_y[i] = m_yPrev[i] + m_dt*m_ydot[i];

	ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
	++m_functionEvals;
	// The model receives the new state at the end time it already has, so both agree with m_t and
	// m_y after the step. An ordinary step thus counts two function evaluations.
	res = m_model->setY(m_y.data());
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
	if (res != 0)
		return stepFailure(res);

	++m_steps;
	m_t += m_dt;
	return StepSuccess;
}


const double * IntegratorExplicitEuler::y_out(double t) {
	return interpolateInLastStep(m_n, t, m_t, m_dt, m_y.data(), m_yPrev.data(), m_yOut.data());
}


void IntegratorExplicitEuler::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, STATS_FILE_NAME, doRestart);
	if (!m_statsFile || doRestart)
		return;
	writeExplicitStatisticsHeader(*m_statsFile, false);
}


void IntegratorExplicitEuler::writeStatistics() {
	if (!m_statsFile)
		return;
	writeExplicitStatisticsLine(*m_statsFile, m_t, m_dt, reportCounts());
}


void IntegratorExplicitEuler::writeMetrics(double totalSeconds, std::ostream * metricsFile) {
	writeExplicitMetrics(totalSeconds, metricsFile, reportCounts(), "[IntegratorExplicitEuler::writeMetrics]");
}


ExplicitIntegratorCounts IntegratorExplicitEuler::reportCounts() const {
	return ExplicitIntegratorCounts{ m_steps, m_functionEvals, nullptr };
}

} // namespace TIVANO
