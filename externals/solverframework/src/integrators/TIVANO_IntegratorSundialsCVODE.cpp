/*	The CVODE integrator: set-up, stepping, output interpolation, statistics
	and saved states.
*/
#include "TIVANO_IntegratorSundialsCVODE.h"

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>
#include <sunnonlinsol/sunnonlinsol_newton.h>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>
#include <KORMK_BinaryBuffer.h>

#include "TIVANO_CVodeCallbacks.h"
#include "TIVANO_CVodeData.h"
#include "TIVANO_FastSerialVectorOps.h"
#include "TIVANO_JacobianInterface.h"
#include "TIVANO_LESInterface.h"
#include "TIVANO_LESInterfaceIterative.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_PrecondInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SolverUtils.h"
#include "TIVANO_SundialsUtils.h"

namespace TIVANO {

// Drives CVODE one internal step per call behind the common integrator interface. init() builds a
// CVodeData record holding the CVODE memory, vectors and nonlinear solver, and moves it to m_data
// before the linear solver and the preconditioner attach themselves; an empty m_data therefore
// means not initialised. step() advances the time, step size and states in that record, and
// y_out() returns those states or interpolates in CVODE's history. Counter totals are a stored
// base plus CVODE's live counts, because saving or restoring a state re-initialises CVODE, which
// then starts counting anew.
static const char * const IDENTIFIER					= "CVODE";
static const char * const STATS_FILE_NAME				= "integrator_cvode_stats.tsv";

static const char * const MSG_INITIALIZING				= "Initializing CVODE integrator\n";
static const char * const MSG_NONLIN_CONV_COEF			= "Setting NonlinConvCoef to %1.\n";
static const char * const MSG_MAX_NONLIN_ITERS			= "Setting MaxNonLinIters (maxcor) to %1.\n";
static const char * const MSG_INIT_JACOBIAN				= "Initializing Jacobian implementation\n";
static const char * const MSG_INIT_LES					= "Initializing LES solver implementation\n";
static const char * const MSG_OWN_JTIMES				= "Registering own Jacobian implementation with J*v function.\n";
static const char * const MSG_DQ_JTIMES					= "Using DQ-Approximation for J*v function.\n";
static const char * const MSG_INIT_PRECOND				= "Initializing Preconditioner implementation\n";
static const char * const MSG_CVODE_INIT_ERROR			= "CVodeInit init error.";
static const char * const MSG_CVODE_INIT_CODE			= "CVodeInit returned %1 at t=%2 s.";
static const char * const MSG_INVALID_ABSTOLVEC			= "Invalid size of absTolVec.";
static const char * const MSG_PRECOND_REGISTRATION		=
		"Error registering CVSpilsPrecSetupFn_f and/or CVSpilsPrecSolveFn_f.";
static const char * const MSG_MISSING_MODEL				= "Missing model.";
static const char * const MSG_MISSING_LES				= "The CVODE integrator requires a linear equation solver.";
static const char * const MSG_NO_LINEAR_SOLVER_MODULE	=
		"The linear equation solver did not attach a linear solver module to CVODE.";
static const char * const MSG_SUNDIALS_ALLOCATION		= "Cannot create the SUNDIALS object %1 (out of memory?).";
static const char * const MSG_CANNOT_INTERPOLATE		= "Cannot interpolate values.";
static const char * const MSG_GETDKY_FAILED				= "CVodeGetDky failed with %1 at t=%2 s (last step from t=%3 s to t=%4 s).";
static const char * const MSG_STEP_FAILED				= "CVODE step failed with %1 at t=%2 s.";
static const char * const MSG_STOP_TIME_REACHED		=
		"Cannot step on: the stop time t=%1 s is not after the current time t=%2 s.";
static const char * const MSG_NOT_INITIALIZED			= "Integrator not initialized.";
static const char * const MSG_INVALID_STATE_DATA		= "Invalid CVODE integrator state data.";
static const char * const MSG_STATE_SIZE_MISMATCH		=
		"Mismatching number of unknowns in CVODE integrator state data (stored %1, expected %2).";

static const char * const MSG_METRICS_STEPS				=
		"Integrator: Steps                          =                          %1\n";
static const char * const MSG_METRICS_NEWTON_ITERS		=
		"Integrator: Newton iterations              =                          %1\n";
static const char * const MSG_METRICS_NEWTON_FAILS		=
		"Integrator: Newton convergence failures    =                          %1\n";
static const char * const MSG_METRICS_ERR_FAILS			=
		"Integrator: Error test failures            =                          %1\n";
static const char * const MSG_METRICS_FUNCTION_EVALS	=
		"Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n";
static const char * const MSG_METRICS_LES_SETUP			=
		"Integrator: LES setup                      = %1 (%2 %%)  %3\n";
static const char * const MSG_METRICS_LES_SOLVE			=
		"Integrator: LES solve                      = %1 (%2 %%)  %3\n";

/*! Header word of the saved state ("CVS6" as little-endian bytes). */
static const std::uint32_t STATE_MAGIC = 0x36535643;
/*! Layout version of the saved state. */
static const std::uint32_t STATE_VERSION = 1;


// Adds CVODE's live counts to the base: a base of 120 steps and 5 steps in CVODE give 125. Between
// a re-initialisation and the next step() the base alone is the total, since m_countersStale marks
// what CVODE still holds as already included.
CVodeCounters CVodeData::currentCounters() const {
	CVodeCounters c = m_counterBase;
	if (m_countersStale || !m_mem)
		return c;
	void * mem = m_mem.get();
	long v = 0, w = 0;
	// integrator counters; the linear solver queries fail harmlessly (v stays 0)
	// when no module or another kind of module is attached
	if (CVodeGetNumSteps(mem, &v) == CV_SUCCESS)			c.m_steps += v;
	if (CVodeGetNumRhsEvals(mem, &v) == CV_SUCCESS)			c.m_rhsEvals += v;
	if (CVodeGetNumLinSolvSetups(mem, &v) == CV_SUCCESS)	c.m_linSetups += v;
	if (CVodeGetNonlinSolvStats(mem, &v, &w) == CV_SUCCESS) {
		c.m_nonlinIters += v;
		c.m_nonlinFails += w;
	}
	if (CVodeGetNumErrTestFails(mem, &v) == CV_SUCCESS)		c.m_errTestFails += v;
	// When one of these queries fails, v may still hold the value of an earlier query; the
	// comparison with CVLS_SUCCESS keeps it out of the sum.
	if (CVodeGetNumJacEvals(mem, &v) == CVLS_SUCCESS)		c.m_jacEvals += v;
	if (CVodeGetNumLinIters(mem, &v) == CVLS_SUCCESS)		c.m_linIters += v;
	if (CVodeGetNumLinConvFails(mem, &v) == CVLS_SUCCESS)	c.m_linConvFails += v;
	if (CVodeGetNumPrecEvals(mem, &v) == CVLS_SUCCESS)		c.m_precEvals += v;
	if (CVodeGetNumPrecSolves(mem, &v) == CVLS_SUCCESS)		c.m_precSolves += v;
	if (CVodeGetNumJtimesEvals(mem, &v) == CVLS_SUCCESS)	c.m_jtimesEvals += v;
	return c;
}


/*! Creates a serial vector of n values with our compiled kernels or throws.
	CVODE and its solvers clone their vectors from the state vector, so they
	all get the kernels.
*/
static NVectorHolder newVector(unsigned int n, SUNContext ctx, const char * funcId) {
	NVectorHolder v(N_VNew_Serial(static_cast<sunindextype>(n), ctx));
	if (!v)
		throw KOR::Exception(KOR::FormatText(MSG_SUNDIALS_ALLOCATION).arg("N_Vector"), funcId);
	// Has to happen before the vector reaches CVODE, because a clone copies the operations that
	// its source has at that moment.
	installFastSerialVectorOps(v.get());
	return v;
}


IntegratorSundialsCVODE::IntegratorSundialsCVODE() {
}


// The body is here because deleting the record behind m_data needs the complete type CVodeData.
IntegratorSundialsCVODE::~IntegratorSundialsCVODE() {
}


const char * IntegratorSundialsCVODE::identifier() const {
	return IDENTIFIER;
}


// A missing model or linear solver is refused before the old record is released, so an earlier
// set-up survives these two errors. Any later failure leaves m_data empty. Until the hand-over to
// m_data the local holder owns everything, so an exception releases all that was created so far.
void IntegratorSundialsCVODE::init(ModelInterface * model, double t0, const double * y0,
								   LESInterface * lesSolver, PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::init]";
	if (model == nullptr)
		throw KOR::Exception(MSG_MISSING_MODEL, FUNC_ID);
	if (lesSolver == nullptr)
		throw KOR::Exception(MSG_MISSING_LES, FUNC_ID);

	// release an earlier set-up before anything new is created
	m_data.reset();
	std::unique_ptr<CVodeData> data(new CVodeData);
	data->m_model = model;
	data->m_precond = precond;
	data->m_jacobian = jacobian;
	data->m_integrator = this;
	const unsigned int n = model->unknownCount();
	data->m_n = n;

	// The vectors, the CVODE memory and the Newton solver are created in this context, which
	// therefore has to outlive them.
	SUNContext ctx = nullptr;
	if (SUNContext_Create(nullptr, &ctx) != 0 || ctx == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_SUNDIALS_ALLOCATION).arg("SUNContext"), FUNC_ID);
	data->m_ctx.reset(ctx);
	data->m_y = newVector(n, ctx, FUNC_ID);
	data->m_yInterp = newVector(n, ctx, FUNC_ID);
	data->m_ewt = newVector(n, ctx, FUNC_ID);
	data->m_yWork.assign(n, 0);
	data->m_fWork.assign(n, 0);

	KOR::message(MSG_INITIALIZING, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	// BDF is an implicit method: its steps solve a nonlinear system by Newton iterations, which is
	// why init() insists on a linear equation solver.
	data->m_mem.reset(CVodeCreate(CV_BDF, ctx));
	if (!data->m_mem)
		throw KOR::Exception(KOR::FormatText(MSG_SUNDIALS_ALLOCATION).arg("CVodeCreate"), FUNC_ID);
	void * mem = data->m_mem.get();
	// CVODE's own messages go through the message handler from the start
	checkCVodeCall(CVodeSetErrHandlerFn(mem, CVErrHandlerFn_f, data.get()), "CVodeSetErrHandlerFn", t0, FUNC_ID);

	data->m_t = t0;
	// Serves twice: dt() reports it before the first step, and CVodeSetInitStep() below receives
	// it as the first trial size.
	data->m_dt = model->initialTimeStep();
	// Without unknowns the pointers may be null, and memcpy() requires valid ones even for zero
	// bytes.
	if (n > 0)
		std::memcpy(N_VGetArrayPointer(data->m_y.get()), y0, n*sizeof(double));

	// CVODE copies the start states into its own history, so m_y is free to serve as the output
	// vector of step(). The right-hand side function is only stored here and not called yet, so
	// the user data can follow later.
	int flag = CVodeInit(mem, IntegratorSundialsCVODE_f, t0, data->m_y.get());
	if (flag != CV_SUCCESS)
		throw KOR::Exception(KOR::Exception(KOR::FormatText(MSG_CVODE_INIT_CODE)
											.arg(cvodeFlagText(flag)).arg(t0), FUNC_ID),
							 MSG_CVODE_INIT_ERROR, FUNC_ID);
	// a run reports the time since its integrator was initialised
	ProfilingTimers::resetAll();

	// The callbacks receive the address of the record. Moving the holder to m_data below changes
	// the owner but not the address, so it stays valid, as does the local mem.
	checkCVodeCall(CVodeSetUserData(mem, data.get()), "CVodeSetUserData", t0, FUNC_ID);
	// CVODE's Newton solver inside the wrapper that times linear set-ups and solves
	data->m_innerNLS.reset(SUNNonlinSol_Newton(data->m_y.get(), ctx));
	if (!data->m_innerNLS)
		throw KOR::Exception(KOR::FormatText(MSG_SUNDIALS_ALLOCATION).arg("SUNNonlinSol_Newton"), FUNC_ID);
	// The record keeps owning the inner solver and passes it as a plain pointer, so it must live
	// as long as the wrapper. CVODE is given the wrapper only.
	data->m_NLS.reset(createTimedNonlinearSolver(*data, data->m_innerNLS.get()));
	if (!data->m_NLS)
		throw KOR::Exception(KOR::FormatText(MSG_SUNDIALS_ALLOCATION).arg("SUNNonlinearSolver"), FUNC_ID);
	checkCVodeCall(CVodeSetNonlinearSolver(mem, data->m_NLS.get()), "CVodeSetNonlinearSolver", t0, FUNC_ID);

	checkCVodeCall(CVodeSetMaxOrd(mem, maxOrder), "CVodeSetMaxOrd", t0, FUNC_ID);
	checkCVodeCall(CVodeSetMaxNumSteps(mem, maxSteps), "CVodeSetMaxNumSteps", t0, FUNC_ID);
	checkCVodeCall(CVodeSetInitStep(mem, data->m_dt), "CVodeSetInitStep", t0, FUNC_ID);
	// A maxStep of 0 means no upper limit in CVODE. The minimum is compared with the maximum set
	// before it, so a minStep above a non-zero maxStep makes the second call return an error.
	checkCVodeCall(CVodeSetMaxStep(mem, maxStep), "CVodeSetMaxStep", t0, FUNC_ID);
	checkCVodeCall(CVodeSetMinStep(mem, minStep), "CVodeSetMinStep", t0, FUNC_ID);

	// Valid tolerances with positive absolute ones give weights that CVODE neither checks nor
	// refuses: those we compute ourselves, in one pass instead of CVODE's three (one of the
	// costs of every step of a small model). CVODE sees all others, so that it refuses or
	// checks them as before.
	if (model->hasErrorWeightsFunction())
		checkCVodeCall(CVodeWFtolerances(mem, CVEwtFn_f), "CVodeWFtolerances", t0, FUNC_ID);
	else if (absTolVec.empty()) {
		// A positive absTol keeps relTol*|y| + absTol above zero even for a state of 0, so its
		// reciprocal is finite: relTol 1e-5, absTol 1e-10 and y = 0 leave 1e-10. A NaN tolerance
		// fails the comparisons and goes to CVODE as well.
		if (relTol >= 0 && absTol > 0) {
			data->m_ewtRelTol = relTol;
			data->m_ewtAbsTol = absTol;
			checkCVodeCall(CVodeWFtolerances(mem, CVTolerancesEwtFn_f), "CVodeWFtolerances", t0, FUNC_ID);
		}
		else
			checkCVodeCall(CVodeSStolerances(mem, relTol, absTol), "CVodeSStolerances", t0, FUNC_ID);
	}
	else {
		// A longer vector is accepted and its surplus ignored; a shorter one would make the copy
		// below read past its end.
		if (absTolVec.size() < n)
			throw KOR::Exception(MSG_INVALID_ABSTOLVEC, FUNC_ID);
		data->m_absTol = newVector(n, ctx, FUNC_ID);
		// only the first n values fit the unknowns
		if (n > 0)
			std::memcpy(N_VGetArrayPointer(data->m_absTol.get()), absTolVec.data(), n*sizeof(double));
		// A single entry that is not positive sends the whole vector to CVodeSVtolerances():
		// {1e-6, 0} with two unknowns does, but with one unknown the 0 is not looked at.
		bool allPositive = true;
		for (unsigned int i=0; i<n; ++i)
			allPositive = allPositive && absTolVec[i] > 0;
		if (relTol >= 0 && allPositive) {
			data->m_ewtRelTol = relTol;
			checkCVodeCall(CVodeWFtolerances(mem, CVTolerancesEwtFn_f), "CVodeWFtolerances", t0, FUNC_ID);
		}
		else
			checkCVodeCall(CVodeSVtolerances(mem, relTol, data->m_absTol.get()), "CVodeSVtolerances", t0, FUNC_ID);
	}

	// Here and for maxNonLinIters, 0 means that CVODE keeps its own default.
	if (nonlinConvCoef != 0) {
		KOR::message(KOR::FormatText(MSG_NONLIN_CONV_COEF).arg(nonlinConvCoef), KOR::MSG_PROGRESS, FUNC_ID, 1);
		checkCVodeCall(CVodeSetNonlinConvCoef(mem, nonlinConvCoef), "CVodeSetNonlinConvCoef", t0, FUNC_ID);
	}
	if (maxNonLinIters != 0) {
		KOR::message(KOR::FormatText(MSG_MAX_NONLIN_ITERS).arg(maxNonLinIters), KOR::MSG_PROGRESS, FUNC_ID, 1);
		checkCVodeCall(CVodeSetMaxNonlinIters(mem, maxNonLinIters), "CVodeSetMaxNonlinIters", t0, FUNC_ID);
	}
	if (stabLimDet)
		checkCVodeCall(CVodeSetStabLimDet(mem, SUNTRUE), "CVodeSetStabLimDet", t0, FUNC_ID);

	// the record is in place from here on: the linear solver and the preconditioner
	// attach their modules through cvodeMem() and cvodeData()
	m_data = std::move(data);
	try {
		// The Jacobian comes first because the linear solver and the preconditioner receive it in
		// their own init() calls.
		if (jacobian != nullptr) {
			KOR::message(MSG_INIT_JACOBIAN, KOR::MSG_PROGRESS, FUNC_ID, 1);
			jacobian->init(model);
		}
		KOR::message(MSG_INIT_LES, KOR::MSG_PROGRESS, FUNC_ID, 1);
		lesSolver->init(model, this, precond, jacobian);
		long lenrw = 0, leniw = 0;
		// Used as a probe: the two sizes are not needed, but CVLS_LMEM_NULL reveals that the
		// solver attached no module. The error then appears here and not in the first step().
		if (CVodeGetLinWorkSpace(mem, &lenrw, &leniw) == CVLS_LMEM_NULL)
			throw KOR::Exception(MSG_NO_LINEAR_SOLVER_MODULE, FUNC_ID);

		// Only iterative solvers work with products J*v and a preconditioner. The callbacks can be
		// registered only now, as CVODE refuses them until lesSolver->init() has attached a linear
		// solver module.
		if (dynamic_cast<LESInterfaceIterative*>(lesSolver) != nullptr) {
			// Three cases: with a Jacobian, J*v comes from its own function; with a preconditioner
			// alone, J*v is a difference quotient; with neither, the difference quotient is the
			// only callback registered.
			if (precond != nullptr || jacobian != nullptr) {
				if (CVodeSetPreconditioner(mem, CVSpilsPrecSetupFn_f, CVSpilsPrecSolveFn_f) != CVLS_SUCCESS)
					throw KOR::Exception(MSG_PRECOND_REGISTRATION, FUNC_ID);
				if (jacobian != nullptr) {
					KOR::message(MSG_OWN_JTIMES, KOR::MSG_PROGRESS, FUNC_ID, 1);
					checkCVodeCall(CVodeSetJacTimes(mem, nullptr, CVSpilsJacTimesVecFn_f), "CVodeSetJacTimes", t0, FUNC_ID);
				}
				else {
					KOR::message(MSG_DQ_JTIMES, KOR::MSG_PROGRESS, FUNC_ID, 1);
					checkCVodeCall(CVodeSetJacTimes(mem, nullptr, CVSpilsDQJacTimesVecFn_f), "CVodeSetJacTimes", t0, FUNC_ID);
				}
				if (precond != nullptr) {
					KOR::message(MSG_INIT_PRECOND, KOR::MSG_PROGRESS, FUNC_ID, 1);
					precond->init(model, this, jacobian);
				}
			}
			else {
				// our own difference quotient, so that its products and model
				// evaluations are timed and counted like all others
				checkCVodeCall(CVodeSetJacTimes(mem, nullptr, CVSpilsDQJacTimesVecFn_f), "CVodeSetJacTimes", t0, FUNC_ID);
			}
		}
	}
	catch (...) {
		// Without this, step() would find a record whose linear solver is only partly attached and
		// take it for a finished set-up.
		m_data.reset();
		throw;
	}
}


// A missing init() throws, whereas a stop time already reached or a failure in CVODE gives an
// error message and the result -1.
int IntegratorSundialsCVODE::step() {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::step]";
	if (!m_data)
		throw KOR::Exception(MSG_NOT_INITIALIZED, FUNC_ID);
	CVodeData & d = *m_data;
	void * mem = d.m_mem.get();
	// 0 means no stop time. It is passed on before every step because CVODE forgets a stop time
	// once it has been reached.
	if (stopTime != 0) {
		// CVODE would drop a stop time that is not ahead and step past it
		if (stopTime <= d.m_t) {
			KOR::message(KOR::FormatText(MSG_STOP_TIME_REACHED).arg(stopTime).arg(d.m_t), KOR::MSG_ERROR, FUNC_ID, -1);
			return -1;
		}
		// failures are reported through the error handler and end the step below
		CVodeSetStopTime(mem, stopTime);
	}
	// Preset so that m_t keeps its value if CVODE fails before it returns a time.
	double tReturned = d.m_t;
	// In CV_ONE_STEP mode the call returns after one internal step. The end time does not cut that
	// step short; CVODE takes the direction and scale of the first step from it, so a step may go
	// beyond it.
	int flag = CVode(mem, d.m_model->endTime(), d.m_y.get(), &tReturned, CV_ONE_STEP);
	// CVODE has (re)started its linear solver counters now, and they have moved (also in a
	// failed step, whose attempts the totals then hold, as the linear solver's do)
	d.m_countersStale = false;
	// Marks the cached m_counters as older than CVODE's counts. Saving and restoring a state clear
	// the mark, since they store fresh totals.
	d.m_countersBehind = true;
	// Taken over before the result is checked, so m_t follows CVODE after a failure too, while
	// m_dt, m_lastOrder and m_lastStep remain those of the last successful step.
	d.m_t = tReturned;
	// CV_TSTOP_RETURN is a success as well: the step ended exactly at the stop time.
	if (flag != CV_SUCCESS && flag != CV_TSTOP_RETURN) {
		KOR::message(KOR::FormatText(MSG_STEP_FAILED).arg(cvodeFlagText(flag)).arg(tReturned),
					 KOR::MSG_ERROR, FUNC_ID, -1);
		return -1;
	}
	CVodeGetLastOrder(mem, &d.m_lastOrder);
	CVodeGetLastStep(mem, &d.m_lastStep);
	// The size of the step just taken and not CVODE's next proposal, so that t() - dt() is the
	// start of that step.
	d.m_dt = d.m_lastStep;
	return StepSuccess;
}


// Like dt(), this returns 0 before init(), where step() and y_out() throw.
double IntegratorSundialsCVODE::t() const {
	return m_data ? m_data->m_t : 0;
}


double IntegratorSundialsCVODE::dt() const {
	return m_data ? m_data->m_dt : 0;
}


const double * IntegratorSundialsCVODE::y_out(double t) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::y_out]";
	if (!m_data)
		throw KOR::Exception(MSG_NOT_INITIALIZED, FUNC_ID);
	CVodeData & d = *m_data;
	// The exact comparison is intended: a caller that passes t() back gets the solution vector
	// itself, without interpolation. Other times go to CVodeGetDky(), whose derivative of order 0
	// is the solution; it refuses times outside the last step.
	if (t == d.m_t)
		return N_VGetArrayPointer(d.m_y.get());
	int flag = CVodeGetDky(d.m_mem.get(), t, 0, d.m_yInterp.get());
	if (flag != CV_SUCCESS)
		throw KOR::Exception(KOR::Exception(KOR::FormatText(MSG_GETDKY_FAILED).arg(cvodeFlagText(flag)).arg(t)
											.arg(d.m_t - d.m_dt).arg(d.m_t), FUNC_ID),
							 MSG_CANNOT_INTERPOLATE, FUNC_ID);
	return N_VGetArrayPointer(d.m_yInterp.get());
}


void IntegratorSundialsCVODE::writeStatisticsHeader(const KOR::Path & logDirectory, bool doRestart) {
	m_statsFile = openStatisticsFile(logDirectory, STATS_FILE_NAME, doRestart);
	if (!m_statsFile || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	// The column widths have to match those in writeStatistics(), or the table loses its
	// alignment.
	out << std::right
		<< std::setw(25) << "Time [s]" << '\t'
		<< std::setw(10) << "Steps" << '\t'
		<< std::setw(10) << "RhsEvals" << '\t'
		<< std::setw(10) << "LinSetups" << '\t'
		<< std::setw(8) << "NIters" << '\t'
		<< std::setw(11) << "NConvFails" << '\t'
		<< std::setw(11) << "NErrFails" << '\t'
		<< std::setw(6) << "Order" << '\t'
		<< std::setw(14) << "StepSize [s]" << std::endl;
}


void IntegratorSundialsCVODE::writeStatistics() {
	if (!m_statsFile || !m_data)
		return;
	const CVodeData & d = *m_data;
	const CVodeCounters & c = d.counters();
	// No row is written before the first step. The total includes a restored base, so after a
	// restart with steps in the saved state rows are written at once.
	if (c.m_steps == 0)
		return;
	std::ostream & out = *m_statsFile;
	out << std::right << std::fixed << std::setprecision(10)
		<< std::setw(25) << d.m_t << '\t'
		<< std::setw(10) << c.m_steps << '\t'
		<< std::setw(10) << c.m_rhsEvals << '\t'
		<< std::setw(10) << c.m_linSetups << '\t'
		<< std::setw(8) << c.m_nonlinIters << '\t'
		<< std::setw(11) << c.m_nonlinFails << '\t'
		<< std::setw(11) << c.m_errTestFails << '\t'
		<< std::setw(6) << d.m_lastOrder << '\t';
	writeStepSizeColumn(out, d.m_lastStep, 8, 6);
}


void IntegratorSundialsCVODE::writeMetrics(double totalSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::writeMetrics]";
	// Without init() the report is still written, with the counters as constructed.
	CVodeCounters c;
	if (m_data)
		c = m_data->counters();
	std::string ustr = KOR::Time::fittingTimeUnit(totalSeconds);
	double tRhs = ProfilingTimers::total(ProfilingTimers::TI_RHS_EVALUATION);
	double tSetup = ProfilingTimers::total(ProfilingTimers::TI_LES_SETUP);
	double tSolve = ProfilingTimers::total(ProfilingTimers::TI_LES_SOLVE);
	writeMetricsCountLine(MSG_METRICS_STEPS, static_cast<unsigned int>(c.m_steps), FUNC_ID);
	writeMetricsCountLine(MSG_METRICS_NEWTON_ITERS, static_cast<unsigned int>(c.m_nonlinIters), FUNC_ID);
	writeMetricsCountLine(MSG_METRICS_NEWTON_FAILS, static_cast<unsigned int>(c.m_nonlinFails), FUNC_ID);
	writeMetricsCountLine(MSG_METRICS_ERR_FAILS, static_cast<unsigned int>(c.m_errTestFails), FUNC_ID);
	writeMetricsTimeLine(MSG_METRICS_FUNCTION_EVALS, tRhs, totalSeconds, ustr,
						 static_cast<unsigned int>(c.m_rhsEvals), FUNC_ID);
	writeMetricsTimeLine(MSG_METRICS_LES_SETUP, tSetup, totalSeconds, ustr,
						 static_cast<unsigned int>(c.m_linSetups), FUNC_ID);
	// Linear solves are not counted separately. Each Newton iteration performs one, so the
	// iteration count is used here and for IntegratorLESSolve below.
	writeMetricsTimeLine(MSG_METRICS_LES_SOLVE, tSolve, totalSeconds, ustr,
						 static_cast<unsigned int>(c.m_nonlinIters), FUNC_ID);
	// The times go out as the timers gave them, whereas the message lines above also receive the
	// unit ustr.
	if (metricsFile != nullptr) {
		*metricsFile << "IntegratorSteps=" << c.m_steps << '\n'
					 << "IntegratorErrorTestFails=" << c.m_errTestFails << '\n'
					 << "IntegratorNonLinearConvFails=" << c.m_nonlinFails << '\n'
					 << "IntegratorFunctionEvals=" << c.m_rhsEvals << '\n'
					 << "IntegratorTimeFunctionEvals=" << tRhs << '\n'
					 << "IntegratorLESSetup=" << c.m_linSetups << '\n'
					 << "IntegratorTimeLESSetup=" << tSetup << '\n'
					 << "IntegratorLESSolve=" << c.m_nonlinIters << '\n'
					 << "IntegratorTimeLESSolve=" << tSolve << '\n';
	}
}


// *** Saved states ***
//
// Layout (little-endian): magic and version (uint32 each); n (uint64) and the
// n states; t and dt (doubles); the CVodeCounters::COUNT counter totals and the
// two difference-quotient evaluation counters (int64 each); the last order
// (int64) and the last step size (double).

/*! Number of 8-byte counter words in the saved state: CVODE's counters and our two. */
static const unsigned int STATE_COUNTER_WORDS = CVodeCounters::COUNT + 2;

// Must agree with serialize() byte for byte, as the caller sizes its buffer by it. For 10 unknowns
// the sum is 144 bytes plus 8 for each of the CVodeCounters::COUNT counters. A new field has to be
// added here, in serialize() and in deserialize(), together with a new STATE_VERSION.
std::size_t IntegratorSundialsCVODE::serializationSize() const {
	if (!m_data)
		return 0;
	return 2*sizeof(std::uint32_t) + sizeof(std::uint64_t) + m_data->m_n*sizeof(double) + 2*sizeof(double)
			+ STATE_COUNTER_WORDS*sizeof(std::int64_t) + sizeof(std::int64_t) + sizeof(double);
}


// Although const, this changes the course of the run: the final call restarts CVODE at the current
// state, so the next step begins at order 1 without history. The const does not extend to the
// record behind m_data, which makes this possible. The buffer must offer serializationSize()
// bytes.
void IntegratorSundialsCVODE::serialize(void ** dataPtr) const {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::serialize]";
	if (!m_data)
		throw KOR::Exception(MSG_NOT_INITIALIZED, FUNC_ID);
	CVodeData & d = *m_data;
	using namespace KORMK::BinaryBuffer;
	write<std::uint32_t>(dataPtr, STATE_MAGIC);
	write<std::uint32_t>(dataPtr, STATE_VERSION);
	write<std::uint64_t>(dataPtr, d.m_n);
	writeArray<double>(dataPtr, N_VGetArrayPointer(d.m_y.get()), d.m_n);
	write<double>(dataPtr, d.m_t);
	write<double>(dataPtr, d.m_dt);
	CVodeCounters c = d.currentCounters();
	// Widened to 64 bits so that the layout does not depend on the platform's size of long.
	for (unsigned int i=0; i<CVodeCounters::COUNT; ++i)
		write<std::int64_t>(dataPtr, c[i]);
	write<std::int64_t>(dataPtr, d.m_jacRhsEvals);
	write<std::int64_t>(dataPtr, d.m_jtimesRhsEvals);
	write<std::int64_t>(dataPtr, d.m_lastOrder);
	write<double>(dataPtr, d.m_lastStep);
	// continue from exactly the state that a restore of these bytes gives
	reinitAtCurrentState();
}


// Needs a preceding init() with a model of the same size: only states, times and counters are
// restored, while tolerances, solvers and limits stay as init() set them.
void IntegratorSundialsCVODE::deserialize(void ** dataPtr) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::deserialize]";
	if (!m_data)
		throw KOR::Exception(MSG_NOT_INITIALIZED, FUNC_ID);
	CVodeData & d = *m_data;
	using namespace KORMK::BinaryBuffer;
	// check the whole header before anything is changed
	void * p = *dataPtr;
	// Reading goes through the copy p, so a refused header leaves the caller's pointer where it
	// was.
	std::uint32_t magic = read<std::uint32_t>(&p);
	std::uint32_t version = read<std::uint32_t>(&p);
	if (magic != STATE_MAGIC || version != STATE_VERSION)
		throw KOR::Exception(MSG_INVALID_STATE_DATA, FUNC_ID);
	std::uint64_t n = read<std::uint64_t>(&p);
	// Compared in 64 bits before any state is read: 12 stored states for a model with 10 unknowns
	// throw here and never reach the state vector.
	if (n != d.m_n)
		throw KOR::Exception(KOR::FormatText(MSG_STATE_SIZE_MISMATCH).arg(static_cast<std::size_t>(n)).arg(d.m_n), FUNC_ID);
	readArray<double>(&p, N_VGetArrayPointer(d.m_y.get()), d.m_n);
	d.m_t = read<double>(&p);
	d.m_dt = read<double>(&p);
	CVodeCounters c;
	for (unsigned int i=0; i<CVodeCounters::COUNT; ++i)
		c[i] = static_cast<long>(read<std::int64_t>(&p));
	d.m_jacRhsEvals = static_cast<long>(read<std::int64_t>(&p));
	d.m_jtimesRhsEvals = static_cast<long>(read<std::int64_t>(&p));
	d.m_lastOrder = static_cast<int>(read<std::int64_t>(&p));
	d.m_lastStep = read<double>(&p);
	*dataPtr = p;
	// The restored totals become the new base. The linear solver module keeps its old counts until
	// the next CVode() call: with 400 restored iterations and 150 left in the module, the total
	// would be 550 if m_countersStale did not exclude them.
	d.m_counterBase = c;
	d.m_counters = c;
	d.m_countersBehind = false;
	d.m_countersStale = true;
	// CVODE copies the restored states from m_y and starts again at order 1.
	int flag = CVodeReInit(d.m_mem.get(), d.m_t, d.m_y.get());
	checkCVodeCall(flag, "CVodeReInit", d.m_t, FUNC_ID);
	// Makes the restored step size the first trial in place of the initial step set by init().
	checkCVodeCall(CVodeSetInitStep(d.m_mem.get(), d.m_dt), "CVodeSetInitStep", d.m_t, FUNC_ID);
}


// Discards CVODE's history, so times before t() can be interpolated again only after the next
// step. Errors carry the name of serialize(), the caller.
void IntegratorSundialsCVODE::reinitAtCurrentState() const {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::serialize]";
	CVodeData & d = *m_data;
	// fold CVODE's counts into the base before CVODE forgets them
	d.m_counterBase = d.currentCounters();
	d.m_counters = d.m_counterBase;
	d.m_countersBehind = false;
	// With this flag a second save without a step in between adds nothing twice, because
	// currentCounters() then returns the base alone.
	d.m_countersStale = true;
	checkCVodeCall(CVodeReInit(d.m_mem.get(), d.m_t, d.m_y.get()), "CVodeReInit", d.m_t, FUNC_ID);
	checkCVodeCall(CVodeSetInitStep(d.m_mem.get(), d.m_dt), "CVodeSetInitStep", d.m_t, FUNC_ID);
}


void * IntegratorSundialsCVODE::cvodeMem() const {
	// The record owns this memory, so the pointer becomes invalid when init() replaces the record
	// or the integrator is destroyed.
	return m_data ? m_data->m_mem.get() : nullptr;
}


/*! Counter i of the current totals as unsigned 32-bit value (0 before init()). */
static unsigned int counterValue(const CVodeData * d, long CVodeCounters::* member) {
	if (d == nullptr)
		return 0;
	// Collects all totals to pick one of them, so each accessor below repeats the full set of
	// CVODE queries. Totals above 32 bits wrap around.
	return static_cast<unsigned int>(d->currentCounters().*member);
}

unsigned int IntegratorSundialsCVODE::numLinSolvSetups() const	{ return counterValue(m_data.get(), &CVodeCounters::m_linSetups); }
unsigned int IntegratorSundialsCVODE::numJacEvals() const		{ return counterValue(m_data.get(), &CVodeCounters::m_jacEvals); }
unsigned int IntegratorSundialsCVODE::numLinIters() const		{ return counterValue(m_data.get(), &CVodeCounters::m_linIters); }
unsigned int IntegratorSundialsCVODE::numLinConvFails() const	{ return counterValue(m_data.get(), &CVodeCounters::m_linConvFails); }
unsigned int IntegratorSundialsCVODE::numPrecEvals() const		{ return counterValue(m_data.get(), &CVodeCounters::m_precEvals); }
unsigned int IntegratorSundialsCVODE::numPrecSolves() const		{ return counterValue(m_data.get(), &CVodeCounters::m_precSolves); }
unsigned int IntegratorSundialsCVODE::numJtimesEvals() const	{ return counterValue(m_data.get(), &CVodeCounters::m_jtimesEvals); }
unsigned int IntegratorSundialsCVODE::numSteps() const			{ return counterValue(m_data.get(), &CVodeCounters::m_steps); }
unsigned int IntegratorSundialsCVODE::numRhsEvals() const		{ return counterValue(m_data.get(), &CVodeCounters::m_rhsEvals); }
unsigned int IntegratorSundialsCVODE::numNonlinIters() const	{ return counterValue(m_data.get(), &CVodeCounters::m_nonlinIters); }
unsigned int IntegratorSundialsCVODE::numNonlinConvFails() const { return counterValue(m_data.get(), &CVodeCounters::m_nonlinFails); }
unsigned int IntegratorSundialsCVODE::numErrTestFails() const	{ return counterValue(m_data.get(), &CVodeCounters::m_errTestFails); }

// This counter and the next are kept in the record itself. CVodeReInit() does not touch them, so
// they need no base and no stale flag.
unsigned int IntegratorSundialsCVODE::numJacRhsEvals() const {
	return m_data ? static_cast<unsigned int>(m_data->m_jacRhsEvals) : 0;
}

unsigned int IntegratorSundialsCVODE::numJtimesRhsEvals() const {
	return m_data ? static_cast<unsigned int>(m_data->m_jtimesRhsEvals) : 0;
}


// Maps a numeric code to one of the accessors above. An unknown code gives 0, which the caller
// cannot tell from a counter that is still at 0.
int IntegratorSundialsCVODE::counter(int type) const {
	unsigned int value = 0;
	switch (type) {
		case 0 :	value = numSteps(); break;
		case 1 :	value = numNonlinIters(); break;
		case 2 :	value = numNonlinConvFails(); break;
		case 3 :	value = numErrTestFails(); break;
		case 4 :	value = numRhsEvals(); break;
		case 5 :	value = numJacEvals(); break;
		case 6 :	value = numJacRhsEvals(); break;
		case 7 :	value = numLinIters(); break;
		case 8 :	value = numLinConvFails(); break;
		case 9 :	value = numPrecEvals(); break;
		case 10 :	value = numPrecSolves(); break;
		// Code 11 is the count of model evaluations kept in the record, code 12 CVODE's own count
		// of J*v products.
		case 11 :	value = numJtimesRhsEvals(); break;
		case 12 :	value = numJtimesEvals(); break;
		default :	break;
	}
	return static_cast<int>(value);
}

} // namespace TIVANO
