/*	Warnings of the modified Newton iteration. */
#include "TIVANO_ModifiedNewtonIteration.h"

namespace TIVANO {

static const char * const MSG_DIVERGING_LARGE	= "Diverging (delta t ratio = %1), residual/delta norms have become too large!";
static const char * const MSG_TOO_MANY_ITERS	= "Too many Newton iterations, reducing time step!";
static const char * const MSG_TOO_MANY_RETRY	= "Too many Newton iterations (delta t ratio = %1), but we retry with Jacobian computed for predicted solution!";
static const char * const MSG_DIVERGING			= "Diverging (delta t ratio = %1)!";


void warnNewtonIteration(NewtonWarning warning, double dt, double dtJac, const char * funcId, int warningLevel) {
	switch (warning) {
		case NW_DIVERGING_LARGE :
			warnIfWanted(MSG_DIVERGING_LARGE, true, dt, dtJac, funcId, warningLevel);
			break;
		case NW_TOO_MANY_ITERATIONS :
			warnIfWanted(MSG_TOO_MANY_ITERS, false, dt, dtJac, funcId, warningLevel);
			break;
		case NW_TOO_MANY_RETRY :
			warnIfWanted(MSG_TOO_MANY_RETRY, true, dt, dtJac, funcId, warningLevel);
			break;
		case NW_DIVERGING :
			warnIfWanted(MSG_DIVERGING, true, dt, dtJac, funcId, warningLevel);
			break;
	}
}

} // namespace TIVANO
