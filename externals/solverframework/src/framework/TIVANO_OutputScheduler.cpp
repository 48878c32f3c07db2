/*	Default output schedule: every full hour. */
#include "TIVANO_OutputScheduler.h"

#include <cmath>

namespace TIVANO {

/*! One hour in seconds. */
static const double HOUR = 3600;
/*! Tolerance below a full hour that still counts as that hour [s]. */
static const double HOUR_TOLERANCE = 3.6e-5;

OutputScheduler::~OutputScheduler() {
}

double OutputScheduler::nextOutputTime(double t) {
	double b = HOUR*std::trunc(t/HOUR);
	if (t + HOUR_TOLERANCE > b)
		return b + HOUR;
	return b;
}

} // namespace TIVANO
