/*	Callbacks and thin wrappers that the CVODE integrator hands to SUNDIALS
	(private header).

	All callbacks receive the integrator's CVodeData record as user data. The
	profiling timers that measure CVODE's work are started and stopped here,
	in our own callbacks and wrappers, so the library stays as published:
	- timer 0: model evaluations of the step and the Newton iteration (right-hand side);
	- timers 1 and 2: linear solver set-ups and solves (wrapper around CVODE's
	  Newton solver, which calls them);
	- timer 3: Jacobian evaluations (Jacobian functions, Jacobian set-up before a
	  preconditioner set-up); timer 4: factorisations (wrapper around the direct
	  linear solvers);
	- timer 5: model evaluations of difference-quotient Jacobians;
	- timers 6 and 7: Jacobian-times-vector products and their model evaluations;
	- timers 8 and 10: preconditioner set-ups and solves.
	The callbacks run on the thread that calls CVode(), outside parallel regions.
*/
#ifndef TIVANO_CVodeCallbacksH
#define TIVANO_CVodeCallbacksH

#include <exception>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "TIVANO_CVodeData.h"

namespace TIVANO {

/*! Reports an exception that reached a callback: its message stack as error
	messages, then "Exception in %1, reported to CVODE as unrecoverable failure.".
*/
void reportCallbackException(const KOR::Exception & ex, const char * callback);
/*! The same for other exceptions. */
void reportCallbackException(const char * what, const char * callback);

/*! Runs f() and returns its result; an exception must not unwind through CVODE's
	C frames, so it is reported here and turned into -1 (unrecoverable failure).
*/
template <typename F>
int guardedCallback(const char * callback, F f) {
	try {
		return f();
	}
	catch (KOR::Exception & ex) {
		reportCallbackException(ex, callback);
	}
	catch (std::exception & ex) {
		reportCallbackException(ex.what(), callback);
	}
	catch (...) {
		reportCallbackException("unknown exception", callback);
	}
	return -1;
}

/*! Right-hand side: the model's setTime(), setY() and ydot(), timed with timer 0.
	\return 0, 1 for a recoverable model error (CVODE retries with a smaller step), -1 otherwise.
*/
int IntegratorSundialsCVODE_f(realtype t, N_Vector y, N_Vector ydot, void * userData);

/*! Error handler: negative codes as error messages, positive codes as warnings. */
void CVErrHandlerFn_f(int errorCode, const char * module, const char * function, char * msg, void * userData);

/*! Error weights from the model's calculateErrorWeights(). \return 0. */
int CVEwtFn_f(N_Vector y, N_Vector ewt, void * userData);

/*! Error weights of the relative and absolute tolerances in CVodeData (m_ewtRelTol with
	m_absTol, or m_ewtAbsTol when that is empty), as CVODE computes them from the same
	tolerances, in one pass. \return 0.
*/
int CVTolerancesEwtFn_f(N_Vector y, N_Vector ewt, void * userData);

/*! Preconditioner set-up: the Jacobian's setup() (when jok is false, timer 3), then
	the preconditioner's setupODE() (timer 8). *jcurPtr tells whether either
	recomputed its Jacobian data. \return the failing or last result (0 when none).
*/
int CVSpilsPrecSetupFn_f(realtype t, N_Vector y, N_Vector fy, booleantype jok, booleantype * jcurPtr,
						 realtype gamma, void * userData);

/*! Preconditioner solve (timer 10): the preconditioner's solve(), or z = r without one. */
int CVSpilsPrecSolveFn_f(realtype t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z,
						 realtype gamma, realtype delta, int lr, void * userData);

/*! Jacobian times vector with the model's Jacobian (timer 6). */
int CVSpilsJacTimesVecFn_f(N_Vector v, N_Vector Jv, realtype t, N_Vector y, N_Vector fy,
						   void * userData, N_Vector tmp);

/*! Difference-quotient Jacobian times vector (timer 6, model evaluations timer 7):
	Jv = (f(t, y + sigma v) - f(t, y)) / sigma with sigma = 1 / ||v||_WRMS, reduced
	by a factor of 4 up to twice after recoverable model failures.
*/
int CVSpilsDQJacTimesVecFn_f(N_Vector v, N_Vector Jv, realtype t, N_Vector y, N_Vector fy,
							 void * userData, N_Vector tmp);

/*! Evaluates the model at time t and states y into f for a difference quotient:
	setTime() only when the model is at another time, then setY() and ydot().
	\return 0, 1 for a recoverable model error, -1 for any other failure.
*/
int evaluateModelAt(CVodeData & data, double t, const double * y, double * f);

/*! A nonlinear solver that forwards everything to inner (CVODE's Newton solver,
	not owned) and wraps the linear solver set-ups and solves it calls in timers
	1 and 2. CVODE's functions are kept in data. \return nullptr when out of memory.
*/
SUNNonlinearSolver createTimedNonlinearSolver(CVodeData & data, SUNNonlinearSolver inner);

/*! A direct linear solver that forwards everything to inner (not owned) and wraps
	the set-up (the factorisation) in timer 4. A failed set-up is reported as a
	warning naming the solver's result code and the time. \return nullptr when out of memory.
*/
SUNLinearSolver createTimedLinearSolver(CVodeData & data, SUNLinearSolver inner);

} // namespace TIVANO

#endif // TIVANO_CVodeCallbacksH
