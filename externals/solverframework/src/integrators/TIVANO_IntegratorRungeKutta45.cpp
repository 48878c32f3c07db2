/*	Dormand-Prince 5(4) integrator with PI step-size control. */
#include "TIVANO_IntegratorRungeKutta45.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "TIVANO_ExplicitIntegratorReport.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

// Integrates the model equations with an embedded explicit Runge-Kutta pair, repeating each step
// with a smaller size until its error norm is at most 1 or the model reports a failure. init()
// copies the start states and puts the first derivative into m_k[0]; step() depends on it, because
// computeStages() evaluates only the stages 2 to 7. On acceptance step() swaps buffers instead of
// copying them, and the last stage becomes the first of the next step. m_dtProposed carries the
// next trial size between calls, while m_dt keeps the size last accepted.
static const char * const MSG_INIT_STATE		= "t = %1, dt = %2\n";
static const char * const MSG_STEP				= "step() t = %1, dt = %2\n";
static const char * const MSG_ACCEPTED			= "err = %1, dtProposed = %2\n";
static const char * const MSG_REJECTED			= "err = %1, dtProposed = %2 - repeat\n";
static const char * const MSG_INIT_START_TIME	= "Error initializing the model: failed setting the start time.";
static const char * const MSG_INIT_STATES		= "Error initializing the model: failed setting the initial states.";
static const char * const MSG_INIT_YDOT			= "Error initializing the model: failed retrieving time derivatives of initial solution.";

static const char * const STATS_FILE_NAME = "integrator_RK45_stats.tsv";

/*! Smallest error norm (keeps the controller's powers finite). */
static const double MIN_ERROR = 1e-20;
/*! Safety factor of the controller. */
static const double SAFETY = 0.9;
/*! Exponent of the previous error norm (integral part of the controller). */
static const double BETA = 0.04;
/*! Exponent of the current error norm. */
static const double ALPHA = 0.17;
/*! Largest growth of the step after an accepted trial. */
static const double MAX_GROWTH = 20;
/*! Largest reduction of the step after a rejected trial. */
static const double MIN_REDUCTION = 0.2;

// Dormand-Prince 5(4) tableau
static const double C2 = 1.0/5, C3 = 3.0/10, C4 = 4.0/5, C5 = 8.0/9;
static const double A21 = 1.0/5;
static const double A31 = 3.0/40, A32 = 9.0/40;
static const double A41 = 44.0/45, A42 = -56.0/15, A43 = 32.0/9;
static const double A51 = 19372.0/6561, A52 = -25360.0/2187, A53 = 64448.0/6561, A54 = -212.0/729;
static const double A61 = 9017.0/3168, A62 = -355.0/33, A63 = 46732.0/5247, A64 = 49.0/176, A65 = -5103.0/18656;
// fifth-order weights (also the stage arguments of the seventh stage)
static const double B1 = 35.0/384, B3 = 500.0/1113, B4 = 125.0/192, B5 = -2187.0/6784, B6 = 11.0/84;
// error coefficients: fifth-order minus fourth-order weights
static const double E1 = 71.0/57600, E3 = -71.0/16695, E4 = 71.0/1920, E5 = -17253.0/339200, E6 = 22.0/525,
					E7 = -1.0/40;


IntegratorRungeKutta45::IntegratorRungeKutta45(double initialStepSize) :
	m_dt(initialStepSize)
{
}


IntegratorRungeKutta45::~IntegratorRungeKutta45() {
}


void IntegratorRungeKutta45::init(ModelInterface * model, double t0, const double * y0,
								  LESInterface * /*lesSolver*/, PrecondInterface * /*precond*/,
								  JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[IntegratorRungeKutta45::init]";
	m_model = model;
	m_t = t0;
	if (m_dt == 0)
		m_dt = model->initialTimeStep();
	KOR::message(KOR::FormatText(MSG_INIT_STATE).arg(m_t).arg(m_dt), KOR::MSG_PROGRESS, FUNC_ID, 4);
	m_dtProposed = m_dt;
	// No error norm precedes the first step, so the controller starts from the floor: pow(1e-20,
	// 0.04) is about 0.16. A first err of 0.5 then gives the factor 0.9*0.158*1.125 = 0.16, a
	// cautious second step.
	m_errPrev = MIN_ERROR;
	m_n = model->unknownCount();
	m_y.assign(y0, y0 + m_n);
	m_yPrev = m_y;
	m_yNew.assign(m_n, 0);
	m_yOut.assign(m_n, 0);
	for (std::vector<double> & k : m_k)
		k.assign(m_n, 0);
	m_errVec.assign(m_n, 0);

	// Time first, then states, then derivatives, the same order as in evaluateStage(). The result
	// in m_k[0] is k1 of the first step.
	if (model->setTime(t0) != 0)
		throw KOR::Exception(MSG_INIT_START_TIME, FUNC_ID);
	++m_functionEvals;
	if (model->setY(m_y.data()) != 0)
		throw KOR::Exception(MSG_INIT_STATES, FUNC_ID);
	if (model->ydot(m_k[0].data()) != 0)
		throw KOR::Exception(MSG_INIT_YDOT, FUNC_ID);

	// The timers leave out the evaluation above, while m_functionEvals includes it.
	ProfilingTimers::resetAll();
}


// The count goes up before the model is called, so failed evaluations are included. After a
// non-zero result the remaining calls are skipped, but stop() is still reached and the timer stays
// paired.
int IntegratorRungeKutta45::evaluateStage(double t, const double * yArg, double * k) {
	ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
	++m_functionEvals;
	int res = m_model->setTime(t);
	if (res == 0)
		res = m_model->setY(yArg);
	if (res == 0)
		res = m_model->ydot(k);
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
	return res;
}


// Requires m_k[0] to be the derivative at m_t and m_y. Neither of them is written here, so a
// rejected trial can be repeated from the same start; m_yNew serves as scratch space for the stage
// arguments.
int IntegratorRungeKutta45::computeStages(double h) {
	const double * y = m_y.data();
	double * yn = m_yNew.data();
	const double * k1 = m_k[0].data();
	double * k2 = m_k[1].data();
	double * k3 = m_k[2].data();
	double * k4 = m_k[3].data();
	double * k5 = m_k[4].data();
	double * k6 = m_k[5].data();
	double * k7 = m_k[6].data();
	const unsigned int n = m_n;
	int res;

	// With h = 0.1 the second stage is evaluated at m_t + 0.02 from y + 0.02*k1.
	for (unsigned int i=0; i<n; ++i)
		yn[i] = y[i] + h*A21*k1[i];
	if ((res = evaluateStage(m_t + C2*h, yn, k2)) != 0) return res;

	for (unsigned int i=0; i<n; ++i)
		yn[i] = y[i] + h*(A31*k1[i] + A32*k2[i]);
	if ((res = evaluateStage(m_t + C3*h, yn, k3)) != 0) return res;

	for (unsigned int i=0; i<n; ++i)
		yn[i] = y[i] + h*(A41*k1[i] + A42*k2[i] + A43*k3[i]);
	if ((res = evaluateStage(m_t + C4*h, yn, k4)) != 0) return res;

	for (unsigned int i=0; i<n; ++i)
		yn[i] = y[i] + h*(A51*k1[i] + A52*k2[i] + A53*k3[i] + A54*k4[i]);
	if ((res = evaluateStage(m_t + C5*h, yn, k5)) != 0) return res;

	for (unsigned int i=0; i<n; ++i)
		yn[i] = y[i] + h*(A61*k1[i] + A62*k2[i] + A63*k3[i] + A64*k4[i] + A65*k5[i]);
	if ((res = evaluateStage(m_t + h, yn, k6)) != 0) return res;

	// This argument is already the fifth-order solution, so m_yNew must not be overwritten
	// afterwards. k7 becomes the derivative at the new state.
	for (unsigned int i=0; i<n; ++i)
		yn[i] = y[i] + h*(B1*k1[i] + B3*k3[i] + B4*k4[i] + B5*k5[i] + B6*k6[i]);
	if ((res = evaluateStage(m_t + h, yn, k7)) != 0) return res;

	// Subtracting the weights beforehand gives the error estimate without forming the fourth-order
	// solution.
	for (unsigned int i=0; i<n; ++i)
		m_errVec[i] = h*(E1*k1[i] + E3*k3[i] + E4*k4[i] + E5*k5[i] + E6*k6[i] + E7*k7[i]);
	return 0;
}


bool IntegratorRungeKutta45::adjustStepSize(double err) {
	const char * const FUNC_ID = "[IntegratorRungeKutta45::adjustStepSize]";
	if (err <= 1) {
		m_dt = m_dtProposed;
		// With m_errPrev = 1 and err = 0.01 the factor is 0.9*1*2.19 = 1.97, so the next trial is
		// nearly twice as long.
		double factor = SAFETY*std::pow(m_errPrev, BETA)*std::pow(err, -ALPHA);
		m_dtProposed = std::min(std::min(factor, MAX_GROWTH)*m_dtProposed, maxTimeStep);
		if (messageWanted(4))
			KOR::message(KOR::FormatText(MSG_ACCEPTED).arg(err).arg(m_dtProposed), KOR::MSG_PROGRESS, FUNC_ID, 4);
		return true;
	}
	// The previous error plays no part here. err = 10 gives 0.9*0.68 = 0.61; err = 1e6 would give
	// 0.09 and is raised to 0.2. As err exceeds 1, the factor stays below 0.9 and each repeat is
	// shorter.
	m_dtProposed = std::max(SAFETY*std::pow(err, -ALPHA), MIN_REDUCTION)*m_dtProposed;
	if (messageWanted(4))
		KOR::message(KOR::FormatText(MSG_REJECTED).arg(err).arg(m_dtProposed), KOR::MSG_PROGRESS, FUNC_ID, 4);
	++m_errTestFails;
	return false;
}


int IntegratorRungeKutta45::step() {
	const char * const FUNC_ID = "[IntegratorRungeKutta45::step]";
	if (messageWanted(4))
		KOR::message(KOR::FormatText(MSG_STEP).arg(m_t).arg(m_dt), KOR::MSG_PROGRESS, FUNC_ID, 4);

	if (m_model->currentTime() != m_t) {
		ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
		++m_functionEvals;
		int res = m_model->setY(m_y.data());
		ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
		if (res != 0)
			return (res == 1) ? -2 : -1;
	}

	const bool useVector = !absTolVec.empty();
	double err;
	do {
		int res = computeStages(m_dtProposed);
		if (res != 0)
			return (res == 1) ? -2 : -1;
		// Root mean square of the errors relative to their tolerances. For a state of 100 with
		// relTol 1e-5 and absTol 1e-6 the scale is 0.001001; an error of that size contributes 1,
		// the limit of acceptance.
		double sum = 0;
		for (unsigned int i=0; i<m_n; ++i) {
			double atol = useVector ? absTolVec[i] : absTol;
			double scale = std::max(std::fabs(m_yNew[i]), std::fabs(m_y[i]))*relTol + atol;
			double q = m_errVec[i]/scale;
			sum += q*q;
		}
		err = std::max(MIN_ERROR, std::sqrt(sum/m_n));
	}
	while (!adjustStepSize(err));

	++m_steps;
	m_errPrev = err;
	m_t += m_dt;
	// The order of the swaps matters: m_yPrev must receive the old state before m_y takes the new
	// one. m_yNew is left with an outdated state that the next trial overwrites.
	m_yPrev.swap(m_y);
	m_y.swap(m_yNew);
	m_k[0].swap(m_k[6]); // first same as last: f at the new state is the next first stage
	return StepSuccess;
}


const double * IntegratorRungeKutta45::y_out(double t) {
	// m_yPrev belongs to m_t - m_dt and m_y to m_t, which is why step() updates all four together.
	return interpolateInLastStep(m_n, t, m_t, m_dt, m_y.data(), m_yPrev.data(), m_yOut.data());
}


void IntegratorRungeKutta45::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	// An empty m_statsFile is a regular state that turns writeStatistics() off.
	m_statsFile = openStatisticsFile(logDirectory, STATS_FILE_NAME, doRestart);
	if (!m_statsFile || doRestart)
		return;
	writeExplicitStatisticsHeader(*m_statsFile, true);
}


void IntegratorRungeKutta45::writeStatistics() {
	if (!m_statsFile)
		return;
	writeExplicitStatisticsLine(*m_statsFile, m_t, m_dt, reportCounts());
}


void IntegratorRungeKutta45::writeMetrics(double totalSeconds, std::ostream * metricsFile) {
	writeExplicitMetrics(totalSeconds, metricsFile, reportCounts(), "[IntegratorRungeKutta45::writeMetrics]");
}


ExplicitIntegratorCounts IntegratorRungeKutta45::reportCounts() const {
	// Holds the address of m_errTestFails, so the result must not outlive this object.
	return ExplicitIntegratorCounts{ m_steps, m_functionEvals, &m_errTestFails };
}

} // namespace TIVANO
