/*	Implicit Euler integrator with modified Newton iteration and error control. */
#include "TIVANO_IntegratorImplicitEuler.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "TIVANO_ImplicitStepSizeControl.h"
#include "TIVANO_JacobianInterface.h"
#include "TIVANO_LESInterface.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_PrecondInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

// Integrates with backward Euler steps whose size follows the error estimate and the success of
// the Newton iteration. After init(), step() predicts a state, evaluates its residual, lets
// solveNonLinearSystem() correct it with a matrix that may stem from an earlier step, and passes
// the result to errorTest(). A failure leads back to the top of the same loop with a smaller step
// or a new matrix. evaluateResidual() refreshes derivatives, residual and weights together from
// m_y, while m_yPrev and m_ydotPrev stay fixed during all attempts of one step.
static const char * const MSG_INITIALIZING		= "Initializing Implicit Euler integrator\n";
static const char * const MSG_MISSING_LES		= "Expected valid pointer to LES-solver object.";
static const char * const MSG_INIT_SET_TIME		= "Error initializing the model in setTime(): failed setting the start time.";
static const char * const MSG_INIT_SET_Y		= "Error initializing the model in setY(): failed setting the initial states.";
static const char * const MSG_INIT_YDOT			= "Error initializing the model in ydot(): failed setting the initial states.";
static const char * const MSG_ABSTOLVEC_SIZE	= "Invalid size of absTolVec.";
static const char * const MSG_NONLIN_CONV_COEF	= "Setting NonlinConvCoef to %1.\n";
static const char * const MSG_MAX_NONLIN_ITERS	= "Setting MaxNonLinIters to %1.\n";
static const char * const MSG_ERROR_TEST		= "Error test failed with |err| = %1 (max = %2 in element %3).";
static const char * const MSG_STEPS				=
		"Integrator: Steps                          =                          %1\n";
static const char * const MSG_NEWTON_ITERS		=
		"Integrator: Newton iterations              =                          %1\n";
static const char * const MSG_NEWTON_FAILS		=
		"Integrator: Newton convergence failures    =                          %1\n";
static const char * const MSG_ERR_FAILS			=
		"Integrator: Error test failures            =                          %1\n";
static const char * const MSG_FUNCTION_EVALS	=
		"Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n";
static const char * const MSG_LES_SETUP			=
		"Integrator: LES setup                      = %1 (%2 %%)  %3\n";
static const char * const MSG_LES_SOLVE			=
		"Integrator: LES solve                      = %1 (%2 %%)  %3\n";

static const char * const STATS_FILE_NAME = "integrator_ImplicitEuler_stats.tsv";

/*! Verbosity of warnings and iteration table. */
static const int WARNING_LEVEL = 3;


IntegratorImplicitEuler::IntegratorImplicitEuler() {
}


IntegratorImplicitEuler::~IntegratorImplicitEuler() {
}


void IntegratorImplicitEuler::init(ModelInterface * model, double t0, const double * y0,
								   LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorImplicitEuler::init]";
	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (lesSolver == nullptr)
		throw KOR::Exception(MSG_MISSING_LES, FUNC_ID);
	m_model = model;
	m_lesSolver = lesSolver;
	m_precond = precond;

	m_t = t0;
	// m_dtJac gets a value here too, because solveNonLinearSystem() divides by it before the first
	// matrix set-up.
	m_dt = m_dtProposed = m_matrix.m_dtJac = model->initialTimeStep();
	m_n = model->unknownCount();
	m_y.assign(y0, y0 + m_n);
	m_ydot.assign(m_n, 0);
	m_yPrev.assign(m_n, 0);
	m_ydotPrev.assign(m_n, 0);
	m_yPred.assign(m_n, 0);
	m_residual.assign(m_n, 0);
	m_delta.assign(m_n, 0);
	m_weights.assign(m_n, 0);
	m_errVec.assign(m_n, 0);
	m_yOut.assign(m_n, 0);

	if (model->setTime(t0) != 0)
		throw KOR::Exception(MSG_INIT_SET_TIME, FUNC_ID);
	if (model->setY(m_y.data()) != 0)
		throw KOR::Exception(MSG_INIT_SET_Y, FUNC_ID);
	++m_functionEvals;
	if (model->ydot(m_ydot.data()) != 0)
		throw KOR::Exception(MSG_INIT_YDOT, FUNC_ID);

	// computeErrorWeights() reads one entry per unknown without checking the size, so a vector of
	// another length has to be refused here.
	if (!absTolVec.empty() && absTolVec.size() != m_n)
		throw KOR::Exception(MSG_ABSTOLVEC_SIZE, FUNC_ID);

	KOR::message(KOR::FormatText(MSG_NONLIN_CONV_COEF).arg(nonlinConvCoef), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_MAX_NONLIN_ITERS).arg(maxNonLinIters), KOR::MSG_PROGRESS, FUNC_ID, 1);

	lesSolver->init(model, this, precond, jacobian);
	// Unlike the linear solver, the Jacobian and the preconditioner are optional and may be null.
	if (jacobian != nullptr)
		jacobian->init(model);
	if (precond != nullptr)
		precond->init(model, this, jacobian);

	m_itersSinceJac = 0;
	m_matrix.m_stepsSinceJac = 0;
	// the first attempt after init() always sets up the iteration matrix: after a repeated
	// init() the linear solver holds no valid matrix (it was sized anew), even though
	// Newton iterations have been counted before
	m_matrix.m_forceJacobian = true;
	ProfilingTimers::resetAll();
}


void IntegratorImplicitEuler::handleErrors(int result) const {
	throwOnModelAbort(result, "[IntegratorImplicitEuler::handleErrors]");
}


void IntegratorImplicitEuler::computeWeights() {
	// The weights follow the current iterate, not the old state, so the scale of the norms can
	// shift slightly from one Newton iteration to the next.
	computeErrorWeights(*m_model, m_n, m_y.data(), m_weights.data());
}


void IntegratorImplicitEuler::evaluateResidual() {
	ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
	handleErrors(m_model->setY(m_y.data()));
	++m_functionEvals;
	handleErrors(m_model->ydot(m_ydot.data()));
	// The residual is zero when y satisfies the backward Euler equation. For y = 1.9, yPrev = 2,
	// dt = 0.1 and ydot = -0.9 it is 1.9 - 2 + 0.09 = -0.01.
	for (unsigned int i=0; i<m_n; ++i)
		m_residual[i] = m_y[i] - m_yPrev[i] - m_dt*m_ydot[i];
	computeWeights();
	m_residualNorm = weightedRMSNorm(m_n, m_residual.data(), m_weights.data());
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
}


void IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure() {
	// The size that was really tried is halved, not the proposal: if the stop time had cut a
	// proposal of 100 s to 20 s, the new proposal is 10 s.
	m_dtProposed = m_dt/2;
	throwIfStepTooSmall(m_t, m_dt, "[IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure]");
}


int IntegratorImplicitEuler::step() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::step]";
	// The last solution becomes the old state by swapping, without a copy. This must stay outside
	// the loop, since a second swap on a retry would make the rejected attempt the starting point.
	m_y.swap(m_yPrev);
	m_ydot.swap(m_ydotPrev);
	// Each step starts with the full growth limit; errorTest() lowers it for the rest of the step.
	m_growthLimit = IMPLICIT_MAX_GROWTH;

	for (;;) {
		// attempt with the proposed step, fitted to the stop time
		m_itersThisAttempt = 0;
		m_dt = limitStepToStopTime(m_t, m_dtProposed, stopTime, m_stepEndsAtStopTime);
		// Taking the stop time itself instead of the sum gives the model the same time that
		// timeAfterStep() reports later, free of rounding.
		double tTrial = m_stepEndsAtStopTime ? stopTime : m_t + m_dt;
		handleErrors(m_model->setTime(tTrial));

		// predictor
		for (unsigned int i=0; i<m_n; ++i)
			m_y[i] = m_yPrev[i] + m_dt*m_ydotPrev[i];
		// Newton changes m_y in place, so the prediction is kept separately for errorTest(), which
		// derives the error from the distance between the two.
		std::copy(m_y.begin(), m_y.end(), m_yPred.begin());
		// This evaluation provides the first right-hand side of the Newton iteration and also the
		// derivatives that the matrix set-up uses.
		evaluateResidual();
		writeIterationStats(0, 0, 0);

		// A prediction rejected here costs neither a matrix set-up nor a linear solve.
		if (residualTooLarge(m_residualNorm, FUNC_ID, WARNING_LEVEL)) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		int res = solveNonLinearSystem();
		if (res == 0) {
			// errorTest() has already reduced the proposal, so the next attempt can start at once
			// from the unchanged old state.
			if (!errorTest())
				continue;
			// The local error grows with the square of the step size, hence the root. The factor 6
			// lets the root reach 1 at an error norm of 1/6 already; a norm of 0.24 gives
			// sqrt(1.44) = 1.2.
			double g = acceptedStepGrowth(std::sqrt(6*m_errNorm), m_growthLimit);
			// While the matrix is still young, a factor below the minimum growth is replaced by 1.
			// The unchanged step size then lets the next step reuse the matrix.
			if (g < IMPLICIT_MIN_GROWTH && m_matrix.m_stepsSinceJac < IMPLICIT_MIN_STEPS_FOR_SMALL_GROWTH)
				g = 1;
			// The factor is applied to the proposal, not to m_dt, so a step cut short by the stop
			// time does not make the following ones small. A proposal of 100 s cut to 5 s becomes
			// 200 s with g = 2.
			m_dtProposed = std::min(g*m_dtProposed, maxTimeStep);
			m_t = timeAfterStep(m_t, m_dt, m_stepEndsAtStopTime);
			++m_steps;
			return StepSuccess;
		}
		// In this case the proposal is left alone: the same step size is tried again, and only the
		// matrix is renewed.
		if (res == 1)
			m_matrix.m_forceJacobian = true;
		else
			decreaseTimeStepNonLinearFailure();
	}
}


int IntegratorImplicitEuler::solveNonLinearSystem() {
	// The matrix counts as an old one until a set-up takes place in this attempt.
	m_matrix.m_matrixCurrent = false;
	double ratio = m_dt/m_matrix.m_dtJac;
	// The matrix depends on the step size, so it is reused only while the ratio stays within the
	// limit in both directions. For m_dtJac = 10 and m_dt = 12 the ratio is 1.2. Once the matrix
	// has served too many steps, only exactly the same step size keeps it in use. The first
	// condition forces a set-up before the very first solve.
	bool reuse = m_newtonIters > 0 && !m_matrix.m_forceJacobian &&
				 ratio >= 1/IMPLICIT_MAX_DT_RATIO && ratio <= IMPLICIT_MAX_DT_RATIO &&
				 (m_matrix.m_stepsSinceJac <= IMPLICIT_MAX_STEPS_SINCE_JAC || m_dt == m_matrix.m_dtJac);
	if (!reuse) {
		// matrix at the predicted state; the result of the set-up is not examined
		ProfilingTimers::start(ProfilingTimers::TI_LES_SETUP);
		m_lesSolver->setup(m_y.data(), m_ydot.data(), nullptr, m_dt);
		ProfilingTimers::stop(ProfilingTimers::TI_LES_SETUP);
		++m_jacSetups;
		m_matrix.setUp(m_dt);
	}
	int res = newtonIteration();
	if (res == 0) {
		// The difference quotient satisfies the step equation exactly for the accepted y and needs
		// no further model call. It becomes the slope of the next predictor: going from 2 to 1.9
		// in 0.1 s gives -1.
		for (unsigned int i=0; i<m_n; ++i)
			m_ydot[i] = (m_y[i] - m_yPrev[i])/m_dt;
	}
	return res;
}


int IntegratorImplicitEuler::newtonIteration() {
	// The iteration works directly on the members through these pointers. The residual norm is
	// passed by address because the evaluateResidual() callback renews it during the iteration.
	const NewtonSystem system{ m_n, m_y.data(), m_delta.data(), m_residual.data(), m_weights.data(), &m_residualNorm,
							   m_dt, maxNonLinIters, nonlinConvCoef, &m_newtonIters, &m_itersThisAttempt,
							   &m_convFails, &m_divergedFails, "[IntegratorImplicitEuler::newtonIteration]",
							   WARNING_LEVEL };
	return modifiedNewtonIteration(system, m_matrix,
		[this](double * delta) {
			ProfilingTimers::start(ProfilingTimers::TI_LES_SOLVE);
			// The one vector carries the right-hand side in and the correction out. Only the solve
			// is timed here, since evaluateResidual() runs its own timer.
			m_lesSolver->solve(delta);
			ProfilingTimers::stop(ProfilingTimers::TI_LES_SOLVE);
		},
		[this]() { evaluateResidual(); },
		[this](double resRate, double deltaNorm, double deltaRate) {
			writeIterationStats(resRate, deltaNorm, deltaRate);
		});
}


bool IntegratorImplicitEuler::errorTest() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::errorTest()]";
	// Weighted errors are not negative, so starting at -1 lets the first element register even
	// when its error is zero.
	double maxErr = -1;
	unsigned int maxIdx = 0;
	for (unsigned int i=0; i<m_n; ++i) {
		// Explicit predictor and implicit corrector have leading errors of equal size and opposite
		// sign, so half their distance estimates the local error. A prediction of 1.8 and a result
		// of 1.9 give 0.05, which a weight of 10 turns into 0.5.
		m_errVec[i] = std::fabs(m_y[i] - m_yPred[i])/2;
		double werr = m_weights[i]*m_errVec[i];
		if (werr > maxErr) {
			maxErr = werr;
			maxIdx = i;
		}
	}
	// The mean over all unknowns decides, so a single element may exceed 1 in a step that passes.
	// The largest element is used only for the message, and a norm of exactly 1 fails.
	m_errNorm = weightedRMSNorm(m_n, m_errVec.data(), m_weights.data());
	if (m_errNorm < 1)
		return true;

	++m_errTestFails;
	if (messageWanted(WARNING_LEVEL))
		KOR::message(KOR::FormatText(MSG_ERROR_TEST).arg(m_errNorm).arg(maxErr).arg(maxIdx),
					 KOR::MSG_WARNING, FUNC_ID, WARNING_LEVEL);
	// The reduction starts from the step that failed, because the proposal may have been longer.
	// The result is stored before the check, which examines the new size.
	m_dtProposed = failedErrorTestReduction(std::sqrt(6*m_errNorm))*m_dt;
	throwIfStepTooSmall(m_t, m_dtProposed, FUNC_ID);
	// A step that has failed the test once may not propose a larger size when it finally succeeds.
	m_growthLimit = 1;
	return false;
}


void IntegratorImplicitEuler::writeIterationStats(double resRate, double deltaNorm, double deltaRate) {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeIterationStats]";
	// Leaving early avoids formatting a row that nobody sees, as this is called for each Newton
	// iteration.
	if (!messageWanted(WARNING_LEVEL))
		return;
	if (m_newtonIters == 0 && m_steps == 0) {
		std::ostringstream header;
		header << std::left
			   << std::setw(6) << "Steps " << std::setw(7) << "TIters " << std::setw(11) << "t_{n+1} "
			   << std::setw(11) << "dt " << std::setw(7) << "NIters " << std::setw(7) << "NItJac "
			   << std::setw(13) << "NStepsJac " << std::setw(13) << "JacCurrent " << std::setw(12) << "ResNorm "
			   << std::setw(12) << "CRateRes " << std::setw(12) << "DeltaNorm " << std::setw(14) << "CRateDelta "
			   << "\n";
		KOR::message(header.str(), KOR::MSG_PROGRESS, FUNC_ID, WARNING_LEVEL);
	}
	std::ostringstream row;
	row << std::left
		<< std::setw(6) << m_steps << std::setw(7) << m_newtonIters
		<< std::setw(11) << KOR::Time::durationText(m_t + m_dt) << std::setw(11) << m_dt
		<< std::setw(7) << m_itersThisAttempt << std::setw(7) << m_itersSinceJac
		<< std::setw(13) << m_matrix.m_stepsSinceJac << std::setw(13) << (m_matrix.m_matrixCurrent ? "true" : "false")
		<< std::setprecision(3)
		<< std::setw(12) << m_residualNorm << std::setw(12) << resRate
		<< std::setw(12) << deltaNorm << std::setw(14) << deltaRate << "\n";
	KOR::message(row.str(), KOR::MSG_PROGRESS, FUNC_ID, WARNING_LEVEL);
}


const double * IntegratorImplicitEuler::y_out(double t) {
	// Between two calls of step(), m_yPrev and m_y belong to the times m_t - m_dt and m_t, which
	// are the ends of the interpolation interval.
	return interpolateInLastStep(m_n, t, m_t, m_dt, m_y.data(), m_yPrev.data(), m_yOut.data());
}


void IntegratorImplicitEuler::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, STATS_FILE_NAME, doRestart);
	if (!m_statsFile || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	out << std::right << std::setw(25) << "Time [s]" << '\t'
		<< std::setw(10) << "Steps" << '\t'
		<< std::setw(10) << "RhsEvals" << '\t'
		<< std::setw(11) << "NJacEvals" << '\t'
		<< std::setw(8) << "NIters" << '\t'
		<< std::setw(11) << "NDiverged" << '\t'
		<< std::setw(11) << "NConvFails" << '\t'
		<< std::setw(11) << "NErrFails" << '\t'
		<< std::setw(14) << "StepSize [s]" << std::endl;
}


void IntegratorImplicitEuler::writeStatistics() {
	if (!m_statsFile)
		return;
	std::ostream & out = *m_statsFile;
	// Order and widths of the columns repeat those in writeStatisticsHeader(), so a change has to
	// be made in both. The counters are running totals, while the step size is that of the last
	// step alone.
	out << std::right << std::fixed << std::setprecision(4) << std::setw(25) << m_t << '\t'
		<< std::setw(10) << m_steps << '\t'
		<< std::setw(10) << m_functionEvals << '\t'
		<< std::setw(11) << m_jacSetups << '\t'
		<< std::setw(8) << m_newtonIters << '\t'
		<< std::setw(11) << m_divergedFails << '\t'
		<< std::setw(11) << m_convFails << '\t'
		<< std::setw(11) << m_errTestFails << '\t';
	writeStepSizeColumn(out, m_dt, 8, 6);
}


void IntegratorImplicitEuler::writeMetrics(double totalSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeMetrics]";
	std::string ustr = KOR::Time::fittingTimeUnit(totalSeconds);
	double tRhs = ProfilingTimers::total(ProfilingTimers::TI_RHS_EVALUATION);
	double tSetup = ProfilingTimers::total(ProfilingTimers::TI_LES_SETUP);
	double tSolve = ProfilingTimers::total(ProfilingTimers::TI_LES_SOLVE);
	writeMetricsCountLine(MSG_STEPS, m_steps, FUNC_ID);
	writeMetricsCountLine(MSG_NEWTON_ITERS, m_newtonIters, FUNC_ID);
	// Iterations that ran out and iterations that diverged are reported as one sum here, although
	// the statistics table lists them separately.
	writeMetricsCountLine(MSG_NEWTON_FAILS, m_convFails + m_divergedFails, FUNC_ID);
	writeMetricsCountLine(MSG_ERR_FAILS, m_errTestFails, FUNC_ID);
	writeMetricsTimeLine(MSG_FUNCTION_EVALS, tRhs, totalSeconds, ustr, m_functionEvals, FUNC_ID);
	writeMetricsTimeLine(MSG_LES_SETUP, tSetup, totalSeconds, ustr, m_jacSetups, FUNC_ID);
	writeMetricsTimeLine(MSG_LES_SOLVE, tSolve, totalSeconds, ustr, m_newtonIters, FUNC_ID);
	// The log lines are written in any case; the file is optional. It receives the timer totals as
	// they are, without the unit chosen for the log.
	if (metricsFile != nullptr) {
		*metricsFile << "IntegratorSteps=" << m_steps << '\n'
					 << "IntegratorNewtonConvFails=" << m_convFails + m_divergedFails << '\n'
					 << "IntegratorErrorTestFails=" << m_errTestFails << '\n'
					 << "IntegratorFunctionEvals=" << m_functionEvals << '\n'
					 << "IntegratorTimeFunctionEvals=" << tRhs << '\n'
					 << "IntegratorLESSetup=" << m_jacSetups << '\n'
					 << "IntegratorTimeLESSetup=" << tSetup << '\n'
					 << "IntegratorLESSolve=" << m_newtonIters << '\n'
					 << "IntegratorTimeLESSolve=" << tSolve << '\n';
	}
}

} // namespace TIVANO
