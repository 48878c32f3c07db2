/*	Internal access to the points of a KOR::LinearSpline.

	The material model reads the x and y values of its splines in many places
	(checks, scaling of normalised functions, reverse functions). This header
	keeps that access in one spot.
*/
#ifndef MM_SplineAccessH
#define MM_SplineAccessH

#include <vector>

#include <KOR_LinearSpline.h>

namespace MM {

/*! The x values of a spline. */
inline const std::vector<double> & xValues(const KOR::LinearSpline & s) { return s.x(); }
/*! The y values of a spline. */
inline const std::vector<double> & yValues(const KOR::LinearSpline & s) { return s.y(); }
/*! True when the spline has points (its x vector is not empty). */
inline bool hasPoints(const KOR::LinearSpline & s) { return !s.x().empty(); }

} // namespace MM

#endif // MM_SplineAccessH
