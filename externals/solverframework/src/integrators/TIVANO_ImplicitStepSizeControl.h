/*	Step-size rules of the implicit fixed-order integrators (implicit Euler and ADI).

	After an accepted step the next step grows by 1/(r + 1e-6), where r is the root
	of 6 times the error norm that fits the order of the method (square root for
	first order, cube root for second order); after a failed error test it shrinks
	by the same factor, at least to a fifth. A model that signals abort and a step
	that no longer changes the time end the integration with an exception.
*/
#ifndef TIVANO_ImplicitStepSizeControlH
#define TIVANO_ImplicitStepSizeControlH

namespace TIVANO {

/*! Largest ratio between the step size and a matrix's step size for reuse. */
const double IMPLICIT_MAX_DT_RATIO = 1.3;
/*! Converged solves after which a matrix is reused only for the same step size. */
const unsigned int IMPLICIT_MAX_STEPS_SINCE_JAC = 200;
/*! Converged solves since the last set-up below which small growth factors are dropped. */
const unsigned int IMPLICIT_MIN_STEPS_FOR_SMALL_GROWTH = 20;
/*! Growth factors below this are dropped (while the matrix is fresh). */
const double IMPLICIT_MIN_GROWTH = 1.5;
/*! Largest step growth within a step. */
const double IMPLICIT_MAX_GROWTH = 10;

/*! Growth factor of the step after an accepted step with error root errRoot:
	1/(errRoot + 1e-6), at most growthLimit and at least 1.
*/
double acceptedStepGrowth(double errRoot, double growthLimit);

/*! Factor of the step after a failed error test with error root errRoot:
	1/(errRoot + 1e-6), at most 0.2.
*/
double failedErrorTestReduction(double errRoot);

/*! Throws KOR::Exception("Aborting simulation (signaled from within model).", funcId)
	for the model result CalculationAbort; other results are accepted.
*/
void throwOnModelAbort(int modelResult, const char * funcId);

/*! Throws KOR::Exception("Time step too small (rounding errors occur).", funcId) when
	a step of dt [s] no longer changes the time t [s].
*/
void throwIfStepTooSmall(double t, double dt, const char * funcId);

} // namespace TIVANO

#endif // TIVANO_ImplicitStepSizeControlH
