/*	Base of the integrators with error control (CVODE, implicit Euler, ADI,
	Runge-Kutta 4/5): the error tolerances and the stop time.
*/
#ifndef TIVANO_IntegratorErrorControlledH
#define TIVANO_IntegratorErrorControlledH

#include <vector>

#include "TIVANO_IntegratorInterface.h"

namespace TIVANO {

/*! Integrator with relative and absolute error tolerances and an optional stop
	time. The simulation model sets the members after construction, before init().
*/
class IntegratorErrorControlled : public IntegratorInterface {
public:
	/*! Sets the defaults below. */
	IntegratorErrorControlled();
	/*! Frees absTolVec. */
	~IntegratorErrorControlled() override;

	/*! Relative tolerance. */
	double				relTol = 1e-5;
	/*! Absolute tolerance, used when absTolVec is empty. */
	double				absTol = 1e-6;
	/*! One absolute tolerance per unknown; when filled it replaces absTol. */
	std::vector<double>	absTolVec;
	/*! Time [s] that a step must not pass; 0 means none. */
	double				stopTime = 0;

protected:
	/*! Error weights of the n unknowns y into weights: the model's own weights when it
		provides them, otherwise 1/(|y_i| relTol + atol_i) with atol_i from absTolVec
		when that is filled (then of size n), else absTol. Allocates nothing (called for
		every Newton iteration).
	*/
	void computeErrorWeights(ModelInterface & model, unsigned int n, const double * y, double * weights) const;

	/*! Time [s] reached by an accepted step of size dt [s] from t [s]: the stop time
		itself when the step was fitted to it (endsAtStopTime, see limitStepToStopTime()),
		otherwise t + dt, yet never past a stop time that lay ahead of t (rounding).
	*/
	double timeAfterStep(double t, double dt, bool endsAtStopTime) const;
};

} // namespace TIVANO

#endif // TIVANO_IntegratorErrorControlledH
