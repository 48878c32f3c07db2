/*	Step-size rules of the implicit fixed-order integrators. */
#include "TIVANO_ImplicitStepSizeControl.h"

#include <algorithm>

#include <KOR_Exception.h>

#include "TIVANO_ModelInterface.h"

namespace TIVANO {

static const char * const MSG_ABORT				= "Aborting simulation (signaled from within model).";
static const char * const MSG_STEP_TOO_SMALL	= "Time step too small (rounding errors occur).";

/*! Largest step reduction factor after a failed error test. */
static const double MAX_REDUCTION = 0.2;


// The 1e-6 keeps a zero error from dividing by zero; the result 1e6 is then cut to growthLimit.
// With limit 10, a root of 0.5 gives about 2, and a root of 2 gives 0.5, raised to 1.
double acceptedStepGrowth(double errRoot, double growthLimit) {
	return std::max(std::min(growthLimit, 1/(errRoot + 1e-6)), 1.0);
}


double failedErrorTestReduction(double errRoot) {
	return std::min(MAX_REDUCTION, 1/(errRoot + 1e-6));
}


void throwOnModelAbort(int modelResult, const char * funcId) {
	if (modelResult == ModelInterface::CalculationAbort)
		throw KOR::Exception(MSG_ABORT, funcId);
}


// Compares in floating point: at t = 1e10 neighbouring doubles lie about 2e-6 apart, so dt = 1e-7
// is lost and throws.
void throwIfStepTooSmall(double t, double dt, const char * funcId) {
	if (t + dt == t)
		throw KOR::Exception(MSG_STEP_TOO_SMALL, funcId);
}

} // namespace TIVANO
