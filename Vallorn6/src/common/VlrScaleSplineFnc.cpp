/*
 * Brings a spline to a new end value by multiplying one column or by adding to y. Both functions
 * work on copies of the columns and hand them to replaceValues(), which touches the spline only
 * after the new table was accepted.
 */
#include "VlrScaleSplineFnc.h"

#include <cmath>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>

const char * const SCALE_SPLINE_ZERO_REFERENCE = "Cannot scale spline function if scaling value is 0";

namespace {

/*! Below this magnitude a reference value counts as 0 and cannot be scaled. */
const double ZERO_REFERENCE_LIMIT = 1e-10;

/*! Gives the spline the new table only when it is a valid spline. */
void replaceValues(KOR::LinearSpline & spline, const std::vector<double> & x, const std::vector<double> & y) {
	KOR::LinearSpline scaled;
	scaled.setValues(x, y);
	spline.swap(scaled);
}

} // namespace


void ScaleSplineFnc(KOR::LinearSpline & spline, bool scaleX, bool useFirst, double target) {
	const char * const FUNC_ID = "[ScaleSplineFnc]";
	if (spline.empty())
		return;
	std::vector<double> x = spline.x();
	std::vector<double> y = spline.y();
	std::vector<double> & values = scaleX ? x : y;
	const double reference = useFirst ? values.front() : values.back();
	if (std::fabs(reference) <= ZERO_REFERENCE_LIMIT)
		throw KOR::Exception(SCALE_SPLINE_ZERO_REFERENCE, FUNC_ID);
	// With y values 2, 4, 6, the first as reference and target 3, the factor is 1.5 and the result
	// 3, 6, 9.
	const double factor = target / reference;
	for (double & v : values)
		v *= factor;
	replaceValues(spline, x, y);
}


void ShiftLogSplineFnc(KOR::LinearSpline & spline, bool useFirst, double target) {
	if (spline.empty())
		return;
	std::vector<double> x = spline.x();
	std::vector<double> y = spline.y();
	// First value -9 and target -10 give a shift of -1, so the function 10^y drops to a tenth at
	// every point.
	const double shift = target - (useFirst ? y.front() : y.back());
	for (double & v : y)
		v += shift;
	replaceValues(spline, x, y);
}
