/*	Callbacks and timing wrappers of the CVODE integrator. */
#include "TIVANO_CVodeCallbacks.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_klu.h>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_FastSerialVectorOps.h"
#include "TIVANO_JacobianInterface.h"
#include "TIVANO_ModelInterface.h"
#include "TIVANO_PrecondInterface.h"
#include "TIVANO_ProfilingTimers.h"
#include "TIVANO_SUNLinSolCustom.h"
#include "TIVANO_SolverUtils.h"
#include "TIVANO_SundialsUtils.h"

namespace TIVANO {

// Connects CVODE with the model, Jacobian and preconditioner held in CVodeData, which CVODE hands
// back as user data. Most public callbacks run an Impl function inside guardedCallback() and
// return CVODE's codes: 0 for success, positive for recoverable, negative for unrecoverable. The
// second half wraps a nonlinear and a linear solver: the wrappers forward to an inner solver and
// time linear setup, linear solve and factorization. For this, the functions CVODE registers are
// kept in the record, and the inner solver gets timed versions that call them.
static const char * const MSG_SETTIME_RECOVERABLE =
		"setTime() function (in physical model) returned with 'recoverable error' at time t=%1";
static const char * const MSG_SETY_RECOVERABLE =
		"setY() function (in physical model) returned with 'recoverable error' at time t=%1";
static const char * const MSG_YDOT_RECOVERABLE =
		"ydot() function (in physical model) returned with 'recoverable error' at time t=%1";
static const char * const MSG_CVODE_ERROR	= "Error in CVODE Integrator module '%1', function '%2':\n%3";
static const char * const MSG_CVODE_WARNING	= "CVODE Integrator module '%1', function '%2': %3\n";
static const char * const MSG_FACTORIZATION_FAILED =
		"Factorization of the iteration matrix failed (%1, solver code %2) at t=%3 s; the step is retried with a smaller step size.";
static const char * const MSG_CALLBACK_EXCEPTION =
		"Exception in %1, reported to CVODE as unrecoverable failure.";
static const char * const MSG_KLU_FAILED =
		"KLU factorization failed with KLU status %1 (%2) at t=%3 s.";

/*! Number of tries of the difference-quotient Jacobian-times-vector product
	before a recoverable model failure is passed on.
*/
static const int JTIMES_DQ_TRIES = 3;
/*! Reduction of the perturbation after a recoverable model failure. */
static const double JTIMES_DQ_REDUCTION = 0.25;


/*! Maps a model status to the CVODE convention: 0, 1 recoverable, -1 unrecoverable. */
static int cvodeResult(int modelStatus) {
	// A positive code lets CVODE try again, for example with a smaller step, while a negative one
	// ends the integration. Any status other than success and recoverable therefore counts as
	// final.
	if (modelStatus == ModelInterface::CalculationSuccess)
		return 0;
	if (modelStatus == ModelInterface::CalculationRecoverableError)
		return 1;
	return -1;
}


// Evaluates the right-hand side in the order time, state, derivatives. Each stage runs only if the
// one before succeeded, so ydot is not written when setTime() or setY() fails.
static int rhsImpl(realtype t, N_Vector y, N_Vector ydot, void * userData) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE_f]";
	CVodeData & data = *static_cast<CVodeData*>(userData);
	ModelInterface * model = data.m_model;
	ProfilingTimers::start(ProfilingTimers::TI_RHS_EVALUATION);
	const char * recoverableMsg = nullptr;
	int status = model->setTime(t);
	if (status != 0)
		recoverableMsg = MSG_SETTIME_RECOVERABLE;
	else {
		status = model->setY(N_VGetArrayPointer(y));
		if (status != 0)
			recoverableMsg = MSG_SETY_RECOVERABLE;
		else {
			status = model->ydot(N_VGetArrayPointer(ydot));
			// Set even when ydot() succeeds; the text is used only if the status maps to 1 below.
			recoverableMsg = MSG_YDOT_RECOVERABLE;
		}
	}
	ProfilingTimers::stop(ProfilingTimers::TI_RHS_EVALUATION);
	int result = cvodeResult(status);
	// Unrecoverable failures give no message here; they only return -1.
	if (result == 1 && messageWanted(2))
		KOR::message(KOR::FormatText(recoverableMsg).arg(t), KOR::MSG_WARNING, FUNC_ID, 2);
	return result;
}


// The sign of the code selects the severity: negative codes are errors, positive ones warnings,
// and 0 writes nothing.
void CVErrHandlerFn_f(int errorCode, const char * module, const char * function, char * msg, void * /*userData*/) {
	const char * const FUNC_ID = "[CVErrHandlerFn_f]";
	if (errorCode < 0)
		KOR::message(KOR::FormatText(MSG_CVODE_ERROR).arg(module).arg(function).arg(msg), KOR::MSG_ERROR, FUNC_ID, -1);
	else if (errorCode > 0)
		KOR::message(KOR::FormatText(MSG_CVODE_WARNING).arg(module).arg(function).arg(msg), KOR::MSG_WARNING, FUNC_ID, -1);
}


// The model fills the weights and returns no status, so only an exception can signal a failure
// here.
static int ewtImpl(N_Vector y, N_Vector ewt, void * userData) {
	CVodeData & data = *static_cast<CVodeData*>(userData);
	data.m_model->calculateErrorWeights(N_VGetArrayPointer(y), N_VGetArrayPointer(ewt));
	return 0;
}


// Refreshes the Jacobian first and then the preconditioner, which may build on it. When jok is
// true, CVODE allows the stored Jacobian data to be reused, so the Jacobian step is skipped and
// the preconditioner is only told the new gamma.
static int precSetupImpl(realtype t, N_Vector y, N_Vector fy, booleantype jok, booleantype * jcurPtr,
						 realtype gamma, void * userData)
{
	CVodeData & data = *static_cast<CVodeData*>(userData);
	const double * yData = N_VGetArrayPointer(y);
	const double * fyData = N_VGetArrayPointer(fy);
	bool recomputed = false;
	int result = 0;
	if (data.m_jacobian != nullptr && !jok) {
		ProfilingTimers::start(ProfilingTimers::TI_JACOBIAN);
		result = data.m_jacobian->setup(t, yData, fyData, nullptr, gamma);
		ProfilingTimers::stop(ProfilingTimers::TI_JACOBIAN);
		recomputed = true;
		// a failed Jacobian is passed on; the preconditioner must not be built on it
		if (result != 0) {
			*jcurPtr = SUNTRUE;
			return result;
		}
	}
	// Without a preconditioner object the call ends with result 0, after at most a Jacobian
	// update.
	if (data.m_precond != nullptr) {
		bool updated = false;
		ProfilingTimers::start(ProfilingTimers::TI_PRECOND_SETUP);
		result = data.m_precond->setupODE(t, yData, fyData, nullptr, jok != SUNFALSE, updated, gamma);
		ProfilingTimers::stop(ProfilingTimers::TI_PRECOND_SETUP);
		// The preconditioner may renew Jacobian data of its own, even with no Jacobian object
		// present. CVODE must learn this through jcurPtr, because it uses the flag to decide
		// whether a fresh setup could still help after a convergence failure.
		if (updated)
			recomputed = true;
	}
	*jcurPtr = recomputed ? SUNTRUE : SUNFALSE;
	return result;
}


// Solves P z = r for the Krylov solver. Without a preconditioner, P is the identity and the m_n
// values of r are copied to z, since z must be filled in either case.
static int precSolveImpl(realtype t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z,
						 realtype gamma, realtype delta, int lr, void * userData)
{
	CVodeData & data = *static_cast<CVodeData*>(userData);
	int result = 0;
	ProfilingTimers::start(ProfilingTimers::TI_PRECOND_SOLVE);
	if (data.m_precond != nullptr)
		result = data.m_precond->solve(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), nullptr,
									   N_VGetArrayPointer(r), N_VGetArrayPointer(z), gamma, delta, lr);
	else
		std::memcpy(N_VGetArrayPointer(z), N_VGetArrayPointer(r), data.m_n*sizeof(double));
	ProfilingTimers::stop(ProfilingTimers::TI_PRECOND_SOLVE);
	return result;
}


// Multiplies with the matrix that the last Jacobian setup stored, so m_jacobian must be set before
// this callback is used.
static int jtimesImpl(N_Vector v, N_Vector Jv, void * userData) {
	CVodeData & data = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_JAC_TIMES_VEC);
	int result = data.m_jacobian->jacTimesVec(N_VGetArrayPointer(v), N_VGetArrayPointer(Jv));
	ProfilingTimers::stop(ProfilingTimers::TI_JAC_TIMES_VEC);
	return result;
}


// Approximates J v by (f(t, y + sigma v) - f(t, y))/sigma, where fy already holds f(t, y). Each
// try thus costs one model evaluation.
static int dqJtimesImpl(N_Vector v, N_Vector Jv, realtype t, N_Vector y, N_Vector fy,
						void * userData, N_Vector tmp)
{
	CVodeData & data = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_JAC_TIMES_VEC);
	CVodeGetErrWeights(data.m_mem.get(), data.m_ewt.get());
	// Scales the perturbation sigma*v to a weighted norm of 1, the size of the error tolerances. A
	// norm of 4 gives sigma = 0.25.
	double sigma = 1.0/N_VWrmsNorm(v, data.m_ewt.get());
	int result = 0;
	for (int i=0; i<JTIMES_DQ_TRIES; ++i) {
		N_VLinearSum(sigma, v, 1.0, y, tmp);
		ProfilingTimers::start(ProfilingTimers::TI_RHS_LES_SOLVE);
		result = evaluateModelAt(data, t, N_VGetArrayPointer(tmp), N_VGetArrayPointer(Jv));
		ProfilingTimers::stop(ProfilingTimers::TI_RHS_LES_SOLVE);
		// Failed tries count too, so the counter shows the real number of model evaluations.
		++data.m_jtimesRhsEvals;
		// Success and unrecoverable failure both end the loop; only a recoverable failure is worth
		// a smaller perturbation.
		if (result <= 0)
			break;
		// Starting from sigma = 0.25, the tries use 0.25, 0.0625 and 0.015625. A state closer to y
		// is more likely to be accepted by the model.
		sigma *= JTIMES_DQ_REDUCTION;
	}
	if (result == 0) {
		double sigmaInv = 1.0/sigma;
		// Works in place: Jv holds f at the perturbed state and becomes the quotient. The sigma of
		// the successful try must be used, not the initial one.
		N_VLinearSum(sigmaInv, Jv, -sigmaInv, fy, Jv);
	}
	ProfilingTimers::stop(ProfilingTimers::TI_JAC_TIMES_VEC);
	return result;
}


// Writes the message stack of the exception first, then one line naming the callback, which also
// serves as the function id of the message.
void reportCallbackException(const KOR::Exception & ex, const char * callback) {
	ex.writeMessageStackToError();
	KOR::message(KOR::FormatText(MSG_CALLBACK_EXCEPTION).arg(callback), KOR::MSG_ERROR, callback, -1);
}


// Variant for failures that carry only a text, which takes the place of the message stack.
void reportCallbackException(const char * what, const char * callback) {
	KOR::message(what, KOR::MSG_ERROR, callback, -1);
	KOR::message(KOR::FormatText(MSG_CALLBACK_EXCEPTION).arg(callback), KOR::MSG_ERROR, callback, -1);
}


// CVODE is a C library, so no C++ exception may pass through its frames. The guard turns it into a
// return code.
int IntegratorSundialsCVODE_f(realtype t, N_Vector y, N_Vector ydot, void * userData) {
	return guardedCallback("[IntegratorSundialsCVODE_f]", [&]() { return rhsImpl(t, y, ydot, userData); });
}


int CVEwtFn_f(N_Vector y, N_Vector ewt, void * userData) {
	return guardedCallback("[CVEwtFn_f]", [&]() { return ewtImpl(y, ewt, userData); });
}


// Counterpart of CVEwtFn_f() that takes the weights from the tolerances in the record instead of
// asking the model.
int CVTolerancesEwtFn_f(N_Vector y, N_Vector ewt, void * userData) {
	// plain arithmetic on our vectors: nothing can throw
	const CVodeData & data = *static_cast<CVodeData*>(userData);
	errorWeights(data.m_ewtRelTol, y, data.m_absTol.get(), data.m_ewtAbsTol, ewt);
	return 0;
}


int CVSpilsPrecSetupFn_f(realtype t, N_Vector y, N_Vector fy, booleantype jok, booleantype * jcurPtr,
						 realtype gamma, void * userData)
{
	return guardedCallback("[CVSpilsPrecSetupFn_f]",
						   [&]() { return precSetupImpl(t, y, fy, jok, jcurPtr, gamma, userData); });
}


int CVSpilsPrecSolveFn_f(realtype t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z,
						 realtype gamma, realtype delta, int lr, void * userData)
{
	return guardedCallback("[CVSpilsPrecSolveFn_f]",
						   [&]() { return precSolveImpl(t, y, fy, r, z, gamma, delta, lr, userData); });
}


// Time, state and right-hand side are ignored because the stored Jacobian already belongs to the
// state of its last setup.
int CVSpilsJacTimesVecFn_f(N_Vector v, N_Vector Jv, realtype /*t*/, N_Vector /*y*/, N_Vector /*fy*/,
						   void * userData, N_Vector /*tmp*/)
{
	return guardedCallback("[CVSpilsJacTimesVecFn_f]", [&]() { return jtimesImpl(v, Jv, userData); });
}


int CVSpilsDQJacTimesVecFn_f(N_Vector v, N_Vector Jv, realtype t, N_Vector y, N_Vector fy,
							 void * userData, N_Vector tmp)
{
	return guardedCallback("[CVSpilsDQJacTimesVecFn_f]",
						   [&]() { return dqJtimesImpl(v, Jv, t, y, fy, userData, tmp); });
}


// Evaluates the model without message or timer; callers add these themselves. The model is left at
// state y, so code that needs another state afterwards must set it again. The content of f is
// valid only when the result is 0.
int evaluateModelAt(CVodeData & data, double t, const double * y, double * f) {
	ModelInterface * model = data.m_model;
	int status = ModelInterface::CalculationSuccess;
	// the model may do costly work when its time changes; during a Jacobian it
	// normally stands at t already
	if (model->currentTime() != t)
		status = model->setTime(t);
	if (status == ModelInterface::CalculationSuccess)
		status = model->setY(y);
	if (status == ModelInterface::CalculationSuccess)
		status = model->ydot(f);
	return cvodeResult(status);
}


// *** Timing wrapper around CVODE's Newton solver ***

namespace {

/*! Content of the timing nonlinear solver. */
struct TimedNLSContent {
	SUNNonlinearSolver	m_inner;	///< CVODE's Newton solver (not owned).
	CVodeData *			m_data;		///< The integrator's record.
};

inline TimedNLSContent & nlsContent(SUNNonlinearSolver NLS) {
	return *static_cast<TimedNLSContent*>(NLS->content);
}

// Stands in for CVODE's linear setup function. The signature has no room for the wrapper, so the
// record is fetched from the CVODE memory; it must have been registered there as user data. The
// measured time includes any Jacobian, preconditioner and factorization work done inside.
int timedLSetup(booleantype jbad, booleantype * jcur, void * mem) {
	void * userData = nullptr;
	CVodeGetUserData(mem, &userData);
	CVodeData & data = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_LES_SETUP);
	int result = data.m_lsetup(jbad, jcur, mem);
	ProfilingTimers::stop(ProfilingTimers::TI_LES_SETUP);
	return result;
}

// Finds the record in the same way as timedLSetup() and runs the solve function stored by
// nlsSetLSolveFn().
int timedLSolve(N_Vector b, void * mem) {
	void * userData = nullptr;
	CVodeGetUserData(mem, &userData);
	CVodeData & data = *static_cast<CVodeData*>(userData);
	ProfilingTimers::start(ProfilingTimers::TI_LES_SOLVE);
	int result = data.m_lsolve(b, mem);
	ProfilingTimers::stop(ProfilingTimers::TI_LES_SOLVE);
	return result;
}

SUNNonlinearSolver_Type nlsGetType(SUNNonlinearSolver NLS) {
	return SUNNonlinSolGetType(nlsContent(NLS).m_inner);
}
int nlsInitialize(SUNNonlinearSolver NLS) {
	return SUNNonlinSolInitialize(nlsContent(NLS).m_inner);
}
int nlsSetup(SUNNonlinearSolver NLS, N_Vector y, void * mem) {
	return SUNNonlinSolSetup(nlsContent(NLS).m_inner, y, mem);
}
int nlsSolve(SUNNonlinearSolver NLS, N_Vector y0, N_Vector y, N_Vector w, realtype tol,
			 booleantype callLSetup, void * mem)
{
	// The inner solver runs the whole Newton loop and reaches the timed setup and solve functions
	// from there, so no timer is needed here.
	return SUNNonlinSolSolve(nlsContent(NLS).m_inner, y0, y, w, tol, callLSetup, mem);
}
// Frees the wrapper but not the inner solver, which its owner must release separately. The content
// goes first because SUNNonlinSolFreeEmpty() releases only the operations table and the structure
// itself.
int nlsFree(SUNNonlinearSolver NLS) {
	if (NLS == nullptr)
		return SUN_NLS_SUCCESS;
	delete static_cast<TimedNLSContent*>(NLS->content);
	NLS->content = nullptr;
	SUNNonlinSolFreeEmpty(NLS);
	return SUN_NLS_SUCCESS;
}
int nlsSetSysFn(SUNNonlinearSolver NLS, SUNNonlinSolSysFn fn) {
	return SUNNonlinSolSetSysFn(nlsContent(NLS).m_inner, fn);
}
// Keeps CVODE's function in the record and gives the inner solver the timed one. A null function
// is passed on as null, so that the inner solver still sees that there is no setup and
// timedLSetup() never calls a null pointer. The record has one slot, so it serves one wrapper at a
// time.
int nlsSetLSetupFn(SUNNonlinearSolver NLS, SUNNonlinSolLSetupFn fn) {
	TimedNLSContent & c = nlsContent(NLS);
	c.m_data->m_lsetup = fn;
	return SUNNonlinSolSetLSetupFn(c.m_inner, fn != nullptr ? timedLSetup : nullptr);
}
int nlsSetLSolveFn(SUNNonlinearSolver NLS, SUNNonlinSolLSolveFn fn) {
	TimedNLSContent & c = nlsContent(NLS);
	c.m_data->m_lsolve = fn;
	return SUNNonlinSolSetLSolveFn(c.m_inner, fn != nullptr ? timedLSolve : nullptr);
}
int nlsSetConvTestFn(SUNNonlinearSolver NLS, SUNNonlinSolConvTestFn fn, void * ctestData) {
	return SUNNonlinSolSetConvTestFn(nlsContent(NLS).m_inner, fn, ctestData);
}
int nlsSetMaxIters(SUNNonlinearSolver NLS, int maxIters) {
	return SUNNonlinSolSetMaxIters(nlsContent(NLS).m_inner, maxIters);
}
// The counters live in the inner solver, so CVODE's statistics are the same as without the
// wrapper.
int nlsGetNumIters(SUNNonlinearSolver NLS, long int * n) {
	return SUNNonlinSolGetNumIters(nlsContent(NLS).m_inner, n);
}
int nlsGetCurIter(SUNNonlinearSolver NLS, int * iter) {
	return SUNNonlinSolGetCurIter(nlsContent(NLS).m_inner, iter);
}
int nlsGetNumConvFails(SUNNonlinearSolver NLS, long int * n) {
	return SUNNonlinSolGetNumConvFails(nlsContent(NLS).m_inner, n);
}


// *** Timing wrapper around a direct linear solver ***

/*! Content of the timing linear solver. */
struct TimedLSContent {
	SUNLinearSolver	m_inner;	///< The library's solver (not owned).
	CVodeData *		m_data;		///< The integrator's record.
};

inline TimedLSContent & lsContent(SUNLinearSolver S) {
	return customLinSolContent<TimedLSContent>(S);
}

// Type and ID are those of the inner solver, because CVODE chooses its matrix handling by them.
SUNLinearSolver_Type lsGetType(SUNLinearSolver S) {
	return SUNLinSolGetType(lsContent(S).m_inner);
}
SUNLinearSolver_ID lsGetID(SUNLinearSolver S) {
	return SUNLinSolGetID(lsContent(S).m_inner);
}
int lsInitialize(SUNLinearSolver S) {
	return SUNLinSolInitialize(lsContent(S).m_inner);
}
// Times the factorization and explains a failure in a warning. The result goes back unchanged,
// since its sign tells CVODE whether a retry makes sense.
int lsSetup(SUNLinearSolver S, SUNMatrix A) {
	TimedLSContent & c = lsContent(S);
	ProfilingTimers::start(ProfilingTimers::TI_FACTORIZATION);
	int result = SUNLinSolSetup(c.m_inner, A);
	ProfilingTimers::stop(ProfilingTimers::TI_FACTORIZATION);
	if (result != SUNLS_SUCCESS) {
		const char * const FUNC_ID = "[IntegratorSundialsCVODE::linearSolverSetup]";
		double t = 0;
		CVodeGetCurrentTime(c.m_data->m_mem.get(), &t);
		// KLU keeps its own status in its common structure, which tells the cause more precisely
		// than the general SUNDIALS code.
		if (SUNLinSolGetID(c.m_inner) == SUNLINEARSOLVER_KLU) {
			int status = SUNLinSol_KLUGetCommon(c.m_inner)->status;
			KOR::message(KOR::FormatText(MSG_KLU_FAILED).arg(status).arg(kluStatusName(status)).arg(t),
						 KOR::MSG_WARNING, FUNC_ID, 1);
		}
		else if (messageWanted(1)) {
			KOR::message(KOR::FormatText(MSG_FACTORIZATION_FAILED)
						 .arg(linearSolverCodeName(result))
						 .arg(static_cast<int>(SUNLinSolLastFlag(c.m_inner))).arg(t),
						 KOR::MSG_WARNING, FUNC_ID, 1);
		}
	}
	return result;
}
// Not timed here, because timedLSolve() already measures the linear solve as a whole.
int lsSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype tol) {
	return SUNLinSolSolve(lsContent(S).m_inner, A, x, b, tol);
}
sunindextype lsLastFlag(SUNLinearSolver S) {
	return SUNLinSolLastFlag(lsContent(S).m_inner);
}
int lsSpace(SUNLinearSolver S, long int * lenrw, long int * leniw) {
	return SUNLinSolSpace(lsContent(S).m_inner, lenrw, leniw);
}

} // namespace


// Builds the wrapper around inner, which stays the property of the caller. Both inner and data are
// kept by pointer and must outlive the wrapper. The result is nullptr when memory runs out.
SUNNonlinearSolver createTimedNonlinearSolver(CVodeData & data, SUNNonlinearSolver inner) {
	SUNNonlinearSolver NLS = SUNNonlinSolNewEmpty(data.m_ctx.get());
	if (NLS == nullptr)
		return nullptr;
	NLS->content = new (std::nothrow) TimedNLSContent{inner, &data};
	if (NLS->content == nullptr) {
		// The empty solver already exists at this point and would leak without this call.
		SUNNonlinSolFreeEmpty(NLS);
		return nullptr;
	}
	// A new empty solver has only null operations, so a forwarder not entered here would be
	// missing for CVODE.
	NLS->ops->gettype			= nlsGetType;
	NLS->ops->initialize		= nlsInitialize;
	NLS->ops->setup				= nlsSetup;
	NLS->ops->solve				= nlsSolve;
	NLS->ops->free				= nlsFree;
	NLS->ops->setsysfn			= nlsSetSysFn;
	NLS->ops->setlsetupfn		= nlsSetLSetupFn;
	NLS->ops->setlsolvefn		= nlsSetLSolveFn;
	NLS->ops->setctestfn		= nlsSetConvTestFn;
	NLS->ops->setmaxiters		= nlsSetMaxIters;
	NLS->ops->getnumiters		= nlsGetNumIters;
	NLS->ops->getcuriter		= nlsGetCurIter;
	NLS->ops->getnumconvfails	= nlsGetNumConvFails;
	return NLS;
}


// The content passes into the new solver by move, while inner remains with the caller. Only setup
// gets special treatment; the other operations are plain forwarders.
SUNLinearSolver createTimedLinearSolver(CVodeData & data, SUNLinearSolver inner) {
	std::unique_ptr<TimedLSContent> c(new (std::nothrow) TimedLSContent{inner, &data});
	return newCustomLinearSolver(data.m_ctx.get(), std::move(c),
								 { lsGetType, lsGetID, lsInitialize, lsSetup, lsSolve, lsLastFlag, lsSpace });
}

} // namespace TIVANO
