/*	Adaptive spline generation: refinement by interval halving, then thinning. */
#include "KOR_LinearSplineGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_ScalarFunction.h"

namespace KOR {

// Message texts
static const char * const MSG_EXISTING_DATA		= "Spline data already existing in generator, using min/max values: %1/%2";
static const char * const MSG_INVALID_INTERVAL	= "Invalid interval (xMin must be < than xMax)!";
static const char * const MSG_START				= "Starting spline generation with %1 points, reltol = %2, abstol = %3.\n";
static const char * const MSG_DIVISION_BY_ZERO	= "Division by zero while adding spline points!";
static const char * const MSG_PASS				= "  Intervals refined = %1, max abs. error = %2, fEvals = %4, current spline size of %3";
static const char * const MSG_PASS_SIZE			= " [%1]\n";
static const char * const MSG_PASS_LIMIT		= "Spline generation stopped after %1 refinement passes without convergence.";

/*! Verbosity level of all generator messages. */
static const int GENERATOR_MESSAGE_LEVEL = 3;

/*! Safety limit of refinement passes. Each pass halves every interval that still needs it,
	and the relative width limit below ends any chain of halvings after about 40 passes,
	so this limit only ends generation that would otherwise not terminate.
*/
static const unsigned int MAX_PASSES = 1000;
/*! Capacity reserved up front at most, whatever maxPoints says (the arrays still grow). */
static const std::size_t MAX_RESERVED_POINTS = 1 << 20;
/*! Verbosity level of the warning at the pass limit. */
static const int PASS_LIMIT_WARNING_LEVEL = 1;

/*! An interval whose half width relative to its larger end magnitude falls to this
	value is not split any further (the split would be lost in rounding).
*/
static const double MIN_RELATIVE_HALF_WIDTH = 1e-11;

/*! Error e relative to the tolerance band absTol + relTol * |reference|: at most 1 means
	the tolerance is met. The magnitude of the reference keeps the band positive for
	negative functions (capillary pressures). A zero band gives infinity or NaN, which
	never counts as met.
*/
static inline double toleranceQuotient(double e, double reference, double absTol, double relTol) {
	return std::fabs(e) / (relTol * std::fabs(reference) + absTol);
}


bool LinearSplineGenerator::generate(const ScalarFunction & f, double xMin, double xMax, double absTol, double relTol,
									 unsigned int maxPoints, bool useExistingPoints)
{
	const char * const FUNC_ID = "[LinearSplineGenerator::generate]";

	if (!m_x.empty()) {
		xMin = std::min(xMin, m_x.front());
		xMax = std::max(xMax, m_x.back());
		message(FormatText(MSG_EXISTING_DATA).arg(xMin).arg(xMax), MSG_PROGRESS, FUNC_ID, GENERATOR_MESSAGE_LEVEL);
	}
	if (!(xMin < xMax))
		throw Exception(MSG_INVALID_INTERVAL, FUNC_ID);

	// work on copies: a failing function evaluation must leave the spline unchanged
	std::vector<double> X, Y;
	const std::size_t capacity = std::min<std::size_t>(maxPoints, MAX_RESERVED_POINTS);
	X.reserve(capacity);
	Y.reserve(capacity);
	unsigned int fEvals = 0;
	if (useExistingPoints && m_x.size() >= 2 && m_x.size() == m_y.size()) {
		X = m_x;
		Y = m_y;
	}
	else {
		X.push_back(xMin);
		X.push_back(xMax);
		Y.push_back(f.value(xMin));
		Y.push_back(f.value(xMax));
		fEvals = 2;
	}
	// one refine flag per interval (char, not bool, for plain insert/erase)
	std::vector<char> refine(X.size() - 1, 1);

	message(FormatText(MSG_START).arg(static_cast<unsigned int>(X.size())).arg(relTol).arg(absTol),
			MSG_PROGRESS, FUNC_ID, GENERATOR_MESSAGE_LEVEL);

	unsigned int passes = 0;
	for (;;) {
		// refinement pass
		unsigned int examined = 0;
		double maxError = absTol;
		for (std::size_t i = 0; i + 1 < X.size(); ++i) {
			if (!refine[i])
				continue;
			++examined;
			const double m = (X[i] + X[i+1]) * 0.5;
			if (m == X[i])
				throw Exception(MSG_DIVISION_BY_ZERO, FUNC_ID);
			const double fm = f.value(m);
			++fEvals;
			const double e = std::fabs(fm - (Y[i] + Y[i+1]) * 0.5);
			if (toleranceQuotient(e, fm, absTol, relTol) <= 1) {
				refine[i] = 0;
				continue;
			}
			maxError = std::max(maxError, e);
			const double halfWidth = std::min(m - X[i], X[i+1] - m);
			const double scale = std::max(std::fabs(X[i]), std::fabs(X[i+1]));
			if (halfWidth / scale > MIN_RELATIVE_HALF_WIDTH) {
				X.insert(X.begin() + static_cast<std::ptrdiff_t>(i) + 1, m);
				Y.insert(Y.begin() + static_cast<std::ptrdiff_t>(i) + 1, fm);
				// left half keeps its set flag, the new right half is examined next pass
				refine.insert(refine.begin() + static_cast<std::ptrdiff_t>(i) + 1, 1);
				++i;
			}
			else {
				refine[i] = 0;	// too narrow to split
			}
		}
		message(FormatText(MSG_PASS).arg(examined).arg(maxError).arg(static_cast<unsigned int>(X.size())).arg(fEvals),
				MSG_PROGRESS, FUNC_ID, GENERATOR_MESSAGE_LEVEL);

		// thinning: drop points that their neighbours reproduce within the tolerance
		for (std::size_t i = 2; i < X.size() - 1; ) {
			const double interpolated = Y[i-2] + (Y[i] - Y[i-2]) * (X[i-1] - X[i-2]) / (X[i] - X[i-2]);
			if (toleranceQuotient(interpolated - Y[i-1], interpolated, absTol, relTol) < 1) {
				// Was the point the midpoint of the merged interval? Then that interval has just
				// been checked at its midpoint; refining it again would re-create the point, and
				// generation would alternate between splitting and thinning for ever.
				const bool wasMidpoint = ((X[i-2] + X[i]) * 0.5 == X[i-1]);
				X.erase(X.begin() + static_cast<std::ptrdiff_t>(i) - 1);
				Y.erase(Y.begin() + static_cast<std::ptrdiff_t>(i) - 1);
				refine.erase(refine.begin() + static_cast<std::ptrdiff_t>(i) - 1);
				if (wasMidpoint)
					refine[i-2] = 0;
			}
			else
				++i;
		}
		message(FormatText(MSG_PASS_SIZE).arg(static_cast<unsigned int>(X.size())), MSG_PROGRESS, FUNC_ID, GENERATOR_MESSAGE_LEVEL);

		++passes;
		if (passes >= MAX_PASSES && examined != 0 && X.size() <= maxPoints)
			message(FormatText(MSG_PASS_LIMIT).arg(passes), MSG_WARNING, FUNC_ID, PASS_LIMIT_WARNING_LEVEL);
		if (examined == 0 || X.size() > maxPoints || passes >= MAX_PASSES) {
			m_x.swap(X);
			m_y.swap(Y);
			// the old slopes do not belong to the new points
			m_slope.clear();
			m_valid = false;
			return examined != 0;
		}
	}
}


bool LinearSplineGenerator::generate(LinearSpline & target, const ScalarFunction & f, double xMin, double xMax,
									 double absTol, double relTol, unsigned int maxPoints, bool useExistingPoints)
{
	LinearSplineGenerator gen;
	gen.m_x = target.m_x;
	gen.m_y = target.m_y;
	const bool result = gen.generate(f, xMin, xMax, absTol, relTol, maxPoints, useExistingPoints);
	target.setValues(gen.m_x, gen.m_y);
	return result;
}

} // namespace KOR
