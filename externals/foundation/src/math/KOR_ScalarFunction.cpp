/*	Numerical derivative of scalar functions. */
#include "KOR_ScalarFunction.h"

#include <cmath>

namespace KOR {

/*! Relative step of the numerical derivative (and absolute step at x = 0). */
static const double SLOPE_RELATIVE_STEP = 1e-8;

ScalarFunction::~ScalarFunction() = default;

double ScalarFunction::slope(double x) const {
	double h = std::fabs(x) * SLOPE_RELATIVE_STEP;
	if (h == 0)
		h = SLOPE_RELATIVE_STEP;
	const double xLeft = x - h;
	return (value(xLeft) - value(x)) / (xLeft - x);
}

} // namespace KOR
