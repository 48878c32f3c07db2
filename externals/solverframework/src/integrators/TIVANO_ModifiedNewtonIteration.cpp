/*	Warnings of the modified Newton iteration. */
#include "TIVANO_ModifiedNewtonIteration.h"

namespace TIVANO {

static const char * const MSG_DIVERGING_LARGE	= "Diverging (delta t ratio = %1), residual/delta norms have become too large!";
static const char * const MSG_TOO_MANY_ITERS	= "Too many Newton iterations, reducing time step!";
static const char * const MSG_TOO_MANY_RETRY	= "Too many Newton iterations (delta t ratio = %1), but we retry with Jacobian computed for predicted solution!";
static const char * const MSG_DIVERGING			= "Diverging (delta t ratio = %1)!";


/*! The text of each NewtonWarning, and whether it names the step size ratio. */
static const struct {
	const char *	text;
	bool			withRatio;
} WARNINGS[] = {
	{ MSG_DIVERGING_LARGE,	true },		// NW_DIVERGING_LARGE
	{ MSG_TOO_MANY_ITERS,	false },	// NW_TOO_MANY_ITERATIONS
	{ MSG_TOO_MANY_RETRY,	true },		// NW_TOO_MANY_RETRY
	{ MSG_DIVERGING,		true }		// NW_DIVERGING
};


void warnNewtonIteration(NewtonWarning warning, double dt, double dtJac, const char * funcId, int warningLevel) {
	warnIfWanted(WARNINGS[warning].text, WARNINGS[warning].withRatio, dt, dtJac, funcId, warningLevel);
}

} // namespace TIVANO
