/*	Alternating-direction implicit integrator. */
#include "TIVANO_IntegratorADI.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "TIVANO_ImplicitStepSizeControl.h"
#include "TIVANO_JacobianInterface.h"
#include "TIVANO_LESADIDirect.h"
#include "TIVANO_ModelInterfaceADI.h"
#include "TIVANO_PrecondInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"

namespace TIVANO {

static const char * const MSG_WRONG_MODEL		=
		"Invalid model implementation, expected model implementing the interface of ModelInterfaceADI.";
static const char * const MSG_INIT_START_TIME	= "Error initializing the model: failed setting the start time.";
static const char * const MSG_INIT_STATES		= "Error initializing the model: failed setting the initial states.";
static const char * const MSG_INIT_YDOT			= "Error initializing the model: failed retrieving time derivatives of initial solution.";
static const char * const MSG_ABSTOLVEC_SIZE	= "Invalid size of absTolVec.";
static const char * const MSG_NONLIN_CONV_COEF	= "Setting NonlinConvCoef to %1.\n";
static const char * const MSG_MAX_NONLIN_ITERS	= "Setting MaxNonLinIters to %1.\n";
static const char * const MSG_ERROR_TEST		= "Error test failed with |err| = %1.";

static const char * const STATS_FILE_NAME = "integrator_ADI_stats.tsv";

/*! Verbosity of the warnings. */
static const int WARNING_LEVEL = 3;


// The integrator owns its direct solver from construction to destruction; init() ignores the
// linear equation solver handed to it.
IntegratorADI::IntegratorADI() :
	m_lesADIDirect(new LESADIDirect)
{
}


IntegratorADI::~IntegratorADI() {
	delete m_lesADIDirect;
}


void IntegratorADI::init(ModelInterface * model, double t0, const double * y0,
						 LESInterface * /*lesSolver*/, PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorADI::init]";
	// The cast also yields nullptr for a null model, so that case ends in the same exception
	// before model is used below.
	m_model = dynamic_cast<ModelInterfaceADI*>(model);
	if (m_model == nullptr)
		throw KOR::Exception(MSG_WRONG_MODEL, FUNC_ID);
	m_precond = precond;

	m_t = t0;
	m_dt = model->initialTimeStep();
	m_dtPrev = m_dtProposed = m_dt;
	m_n = model->unknownCount();
	// assign() also clears what an earlier init() left behind. The zeros in m_errSplit become
	// m_errSplitPrev in the first step, whose error estimate therefore has no contribution from a
	// previous step.
	for (std::vector<double> * v : { &m_yStar, &m_yPrev, &m_f, &m_fx, &m_fy, &m_fPrev, &m_fxStar, &m_fyPrev,
									 &m_weights, &m_residual, &m_delta, &m_errTrap, &m_errSplit,
									 &m_errSplitPrev, &m_errComb, &m_yOut })
		v->assign(m_n, 0);
	m_y.assign(y0, y0 + m_n);

	// Time and state must be set before ydot(), which has no arguments for them. The resulting m_f
	// becomes m_fPrev in the first step and feeds its predictor.
	if (model->setTime(t0) != 0)
		throw KOR::Exception(MSG_INIT_START_TIME, FUNC_ID);
	if (model->setY(m_y.data()) != 0)
		throw KOR::Exception(MSG_INIT_STATES, FUNC_ID);
	++m_functionEvals;
	if (model->ydot(m_f.data()) != 0)
		throw KOR::Exception(MSG_INIT_YDOT, FUNC_ID);

	if (!absTolVec.empty() && absTolVec.size() != m_n)
		throw KOR::Exception(MSG_ABSTOLVEC_SIZE, FUNC_ID);

	KOR::message(KOR::FormatText(MSG_NONLIN_CONV_COEF).arg(nonlinConvCoef), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(KOR::FormatText(MSG_MAX_NONLIN_ITERS).arg(maxNonLinIters), KOR::MSG_PROGRESS, FUNC_ID, 1);

	m_lesADIDirect->init(model, this, precond, jacobian);
	if (jacobian != nullptr)
		jacobian->init(model);
	if (precond != nullptr)
		precond->init(model, this, jacobian);

	// the first half steps after init() always set up their matrices: after a repeated
	// init() the direct solver holds no valid matrices (they were created anew)
	for (unsigned int d=0; d<2; ++d) {
		m_matrix[d].m_stepsSinceJac = 0;
		m_matrix[d].m_dtJac = m_dt;
		m_matrix[d].m_forceJacobian = true;
	}
}


// Only an abort throws. Other non-zero model results pass, so the callers carry on with whatever
// the model has delivered.
void IntegratorADI::handleErrors(int result) const {
	throwOnModelAbort(result, "[IntegratorADI::handleErrors]");
}


void IntegratorADI::computeWeights() {
	computeErrorWeights(*m_model, m_n, m_y.data(), m_weights.data());
}


// Evaluates the model at m_y and forms the residual of the half step that belongs to the model's
// current direction, so setDirection() must come first. With m_dt = 0.2, m_yPrev = 1, m_fyPrev = 1
// and m_fx = 2, the ADI_X residual vanishes at m_y = 1 + 0.1 + 0.2 = 1.3.
void IntegratorADI::evaluateResidual() {
	ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
	handleErrors(m_model->setY(m_y.data()));
	const double h2 = m_dt/2;
	switch (m_model->direction()) {
		case ModelInterfaceADI::ADI_X :
			++m_functionEvals;
			handleErrors(m_model->ydot(m_fx.data()));
			for (unsigned int i=0; i<m_n; ++i)
				m_residual[i] = m_y[i] - m_yPrev[i] - h2*m_fyPrev[i] - h2*m_fx[i];
			break;

		case ModelInterfaceADI::ADI_Y :
			++m_functionEvals;
			handleErrors(m_model->ydot(m_fy.data()));
			// The second half step starts from m_yStar and takes the x derivative as known, so
			// only m_fy changes during its iteration.
			for (unsigned int i=0; i<m_n; ++i)
				m_residual[i] = m_y[i] - m_yStar[i] - h2*m_fxStar[i] - h2*m_fy[i];
			break;

		default :
			// all directions: only the derivatives are refreshed
			++m_functionEvals;
			handleErrors(m_model->ydot(m_f.data()));
	}
	// The weights depend on m_y, so they are renewed before each norm is taken.
	computeWeights();
	m_residualNorm = weightedRMSNorm(m_n, m_residual.data(), m_weights.data());
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
}


// Only the proposal is halved; m_dt keeps the failed value until the loop in step() derives the
// next trial from m_dtProposed.
void IntegratorADI::decreaseTimeStepNonLinearFailure() {
	m_dtProposed = m_dt/2;
	throwIfStepTooSmall(m_t, m_dt, "[IntegratorADI::decreaseTimeStepNonLinearFailure]");
}


// Repeats trials until one passes the error test or an exception ends the integration. Each trial
// runs the predictor, the half step in x, the half step in y, and an evaluation in all directions
// for the error test.
int IntegratorADI::step() {
	const char * const FUNC_ID = "[IntegratorADI::step]";
	m_dtPrev = m_dt;
	// The swaps turn the last accepted values into the previous ones without copying. They stand
	// before the loop because a repeated trial must start from the same previous values; m_y then
	// holds outdated data until the predictor overwrites it.
	m_y.swap(m_yPrev);
	m_f.swap(m_fPrev);
	m_fy.swap(m_fyPrev);
	m_errSplit.swap(m_errSplitPrev);
	m_growthLimit = IMPLICIT_MAX_GROWTH;

	for (;;) {
		// attempt with the proposed step, fitted to the stop time
		m_dt = limitStepToStopTime(m_t, m_dtProposed, stopTime, m_stepEndsAtStopTime);
		// At the stop time the exact value is used, since m_t + m_dt could miss it by rounding.
		double tTrial = m_stepEndsAtStopTime ? stopTime : m_t + m_dt;
		handleErrors(m_model->setTime(tTrial));

		// predictor, evaluated in the direction the model currently has
		for (unsigned int i=0; i<m_n; ++i)
			m_y[i] = m_yPrev[i] + m_dt*m_fPrev[i];
		evaluateResidual();
		if (residualTooLarge(m_residualNorm, FUNC_ID, WARNING_LEVEL)) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		// first half step: implicit in direction 0
		m_itersThisStage = 0;
		m_model->setDirection(ModelInterfaceADI::ADI_X);
		evaluateResidual();
		int res = solveNonLinearSystem();
		// Result 1 asks for a new trial with a fresh matrix. m_dtProposed stays as it is, so the
		// step size is not reduced; other non-zero results halve it.
		if (res == 1) {
			m_matrix[0].m_forceJacobian = true;
			continue;
		}
		if (res != 0) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}
		// The state is copied because m_y goes on as the starting guess of the second half step.
		// m_fx can be swapped, as the next ADI_X evaluation rewrites it.
		std::copy(m_y.begin(), m_y.end(), m_yStar.begin());
		m_fxStar.swap(m_fx);

		// second half step: implicit in direction 1
		m_itersThisStage = 0;
		m_model->setDirection(ModelInterfaceADI::ADI_Y);
		evaluateResidual();
		res = solveNonLinearSystem();
		// A failure here repeats the first half step too, as the loop restarts from the predictor.
		if (res == 1) {
			m_matrix[1].m_forceJacobian = true;
			continue;
		}
		if (res != 0) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		// derivatives in all directions at the new state
		m_model->setDirection(ModelInterfaceADI::ADI_ALL);
		evaluateResidual();
		if (residualTooLarge(m_residualNorm, FUNC_ID, WARNING_LEVEL)) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		if (!errorTest())
			continue;
		// The norm carries a factor 6 under the cube root: 0.02 gives a root of 0.49 and growth of
		// about 2, while any norm above 1/6 leaves the step size unchanged.
		double g = acceptedStepGrowth(std::cbrt(6*m_errNorm), m_growthLimit);
		// A step change beyond a ratio of 1.3 forces new matrices, so growth below 1.5 is given up
		// while both matrices are still fresh.
		if (g < IMPLICIT_MIN_GROWTH && m_matrix[0].m_stepsSinceJac < IMPLICIT_MIN_STEPS_FOR_SMALL_GROWTH &&
			m_matrix[1].m_stepsSinceJac < IMPLICIT_MIN_STEPS_FOR_SMALL_GROWTH)
		{
			g = 1;
		}
		// Growth applies to the proposal, not to m_dt, so a step shortened to meet the stop time
		// does not shrink the following ones.
		m_dtProposed = std::min(g*m_dtProposed, maxTimeStep);
		m_t = timeAfterStep(m_t, m_dt, m_stepEndsAtStopTime);
		++m_steps;
		return StepSuccess;
	}
}


// Solves the half step of the current direction, reusing that direction's matrix where possible.
// Returns 0 after convergence, otherwise the code of newtonIteration(), which step() interprets.
int IntegratorADI::solveNonLinearSystem() {
	const int d = (m_model->direction() == ModelInterfaceADI::ADI_X) ? 0 : 1;
	NewtonMatrixState & matrix = m_matrix[d];
	matrix.m_matrixCurrent = false;
	// A matrix made for step 0.1 serves 0.125 (ratio 1.25) but not 0.14 or 0.07 (ratios 1.4 and
	// 1.43). After more than 200 converged solves any change of step size requires a new one.
	bool needed = m_newtonIters[d] == 0 || matrix.m_forceJacobian ||
				  m_dt/matrix.m_dtJac > IMPLICIT_MAX_DT_RATIO || matrix.m_dtJac/m_dt > IMPLICIT_MAX_DT_RATIO ||
				  (matrix.m_stepsSinceJac > IMPLICIT_MAX_STEPS_SINCE_JAC && m_dt != matrix.m_dtJac);
	if (needed) {
		// the result of the set-up is not examined
		ProfilingTimers::start(ProfilingTimers::TI_LES_SETUP);
		// Each half step weights its implicit derivative with m_dt/2, so the matrix is set up with
		// that factor, while setUp() below records the full step for the ratio test.
		m_lesADIDirect->setup(m_y.data(), (d == 0) ? m_fx.data() : m_fy.data(), nullptr, m_dt/2);
		ProfilingTimers::stop(ProfilingTimers::TI_LES_SETUP);
		++m_jacSetups[d];
		matrix.setUp(m_dt);
	}
	int res = newtonIteration();
	if (res != 0)
		return res;
	// refresh the stage derivative at the converged state
	evaluateResidual();
	return 0;
}


int IntegratorADI::newtonIteration() {
	const int d = (m_model->direction() == ModelInterfaceADI::ADI_X) ? 0 : 1;
	// The system points directly into the member vectors and counters, so evaluateResidual()
	// updates the residual and norm the iteration reads. It is built anew per call because step()
	// swaps vectors between solves.
	const NewtonSystem system{ m_n, m_y.data(), m_delta.data(), m_residual.data(), m_weights.data(), &m_residualNorm,
							   m_dt, maxNonLinIters, nonlinConvCoef, &m_newtonIters[d], &m_itersThisStage,
							   &m_convFails[d], &m_divergedFails[d], "[IntegratorADI::newtonIteration]",
							   WARNING_LEVEL };
	return modifiedNewtonIteration(system, m_matrix[d],
		[this](double * delta) {
			ProfilingTimers::start(ProfilingTimers::TI_LES_SOLVE);
			m_lesADIDirect->solve(delta);
			ProfilingTimers::stop(ProfilingTimers::TI_LES_SOLVE);
		},
		[this]() { evaluateResidual(); },
		[](double /*resRate*/, double /*deltaNorm*/, double /*deltaRate*/) {});
}


// Combines the deviation from the trapezoidal rule with the change of the splitting term since the
// previous step. It relies on m_f and m_weights from the evaluation in all directions just before.
bool IntegratorADI::errorTest() {
	const char * const FUNC_ID = "[IntegratorADI::errorTest()]";
	const double h2 = m_dt/2;
	const double splitRatio = m_dt/m_dtPrev;
	for (unsigned int i=0; i<m_n; ++i) {
		m_errTrap[i] = m_y[i] - m_yPrev[i] - h2*(m_fPrev[i] + m_f[i]);
		m_errSplit[i] = -h2*(m_f[i] - m_fPrev[i]);
		// The previous term is scaled by the step ratio. With steps 0.1 then 0.2 and m_f rising by
		// 1 then 2, the terms are -0.05 and -0.2, leaving -0.2 + 2*0.05 = -0.1.
		m_errComb[i] = m_errSplit[i] - splitRatio*m_errSplitPrev[i];
	}
	m_errTrapNorm = weightedRMSNorm(m_n, m_errTrap.data(), m_weights.data());
	m_errSplitNorm = weightedRMSNorm(m_n, m_errSplit.data(), m_weights.data())/6;
	m_errNorm = weightedRMSNorm(m_n, m_errComb.data(), m_weights.data())/6 + m_errTrapNorm;
	// A NaN norm fails this comparison too, so such a trial is rejected.
	if (m_errNorm < 1)
		return true;

	++m_errTestFails;
	if (messageWanted(WARNING_LEVEL))
		KOR::message(KOR::FormatText(MSG_ERROR_TEST).arg(m_errNorm), KOR::MSG_WARNING, FUNC_ID, WARNING_LEVEL);
	// A norm of 1 has root 1.82 and would give 0.55, but the factor is capped at 0.2. Only norms
	// above about 21 cut deeper.
	m_dtProposed = failedErrorTestReduction(std::cbrt(6*m_errNorm))*m_dt;
	throwIfStepTooSmall(m_t, m_dtProposed, FUNC_ID);
	// Once an error test has failed, the step size may not grow at the end of this step; the next
	// step() call lifts the limit.
	m_growthLimit = 1;
	return false;
}


// Interpolates between m_yPrev at the start and m_y at the end of the last accepted step, so it
// must be called before the next step() swaps them.
const double * IntegratorADI::y_out(double t) {
	return interpolateInLastStep(m_n, t, m_t, m_dt, m_y.data(), m_yPrev.data(), m_yOut.data());
}


void IntegratorADI::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, STATS_FILE_NAME, doRestart);
	// A restart writes no second header. Without an open file writeStatistics() does nothing
	// either.
	if (!m_statsFile || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	out << std::right << std::setw(25) << "Time\t"
		<< std::setw(10) << "Steps\t"
		<< std::setw(10) << "RhsEvals\t"
		<< std::setw(11) << "NJacEvals\t"
		<< std::setw(8) << "NIters\t"
		<< std::setw(11) << "NDiverged" << '\t'
		<< std::setw(11) << "NConvFails" << '\t'
		<< std::setw(11) << "NErrFails" << '\t'
		<< std::setw(14) << "TruncError\t"
		<< std::setw(11) << "ResError\t"
		<< std::setw(14) << "SplitError\t"
		<< std::setw(14) << "StepSize [s]" << std::endl;
}


// Set-ups, iterations and failures are kept per direction and reported as sums of both.
void IntegratorADI::writeStatistics() {
	if (!m_statsFile)
		return;
	std::ostream & out = *m_statsFile;
	out << std::right << std::fixed << std::setprecision(4) << std::setw(25) << m_t
		<< std::setprecision(0)
		<< std::setw(10) << m_steps << '\t'
		<< std::setw(10) << m_functionEvals << '\t'
		<< std::setw(11) << m_jacSetups[0] + m_jacSetups[1] << '\t'
		<< std::setw(8) << m_newtonIters[0] + m_newtonIters[1] << '\t'
		<< std::setw(11) << m_divergedFails[0] + m_divergedFails[1] << '\t'
		<< std::setw(11) << m_convFails[0] + m_convFails[1] << '\t'
		<< std::setw(11) << m_errTestFails << '\t'
		<< std::setprecision(4)
		<< std::setw(14) << m_errNorm << '\t'
		<< std::setw(11) << m_errSplitNorm << '\t'
		<< std::setw(14) << m_errTrapNorm << '\t';
	writeStepSizeColumn(out, m_dt, 8, 6);
}

} // namespace TIVANO
