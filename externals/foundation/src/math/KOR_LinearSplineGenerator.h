/*	Adaptive sampling of a scalar function into a linear spline.

	Expensive material functions (for example a moisture retention curve that
	needs a numerical integration per value) are sampled once into a table, so
	that the simulation evaluates them by table look-up. Intervals are halved
	until the midpoint error meets absTol + relTol * |f|; points that linear
	interpolation between their neighbours reproduces within the same tolerance
	are removed again.
*/
#ifndef KOR_LinearSplineGeneratorH
#define KOR_LinearSplineGeneratorH

#include "KOR_LinearSpline.h"

namespace KOR {

class ScalarFunction;

/*! A linear spline with one additional operation: generate(). */
class LinearSplineGenerator : public LinearSpline {
public:
	/*! Samples f on [xMin, xMax] into this spline's x and y values.

		When the spline already holds x values, the interval is widened to include them.
		With useExistingPoints set and at least two points, refinement starts from the
		existing points; otherwise from (xMin, f(xMin)) and (xMax, f(xMax)).
		Each pass halves every interval whose midpoint error e = |f(m) - linear value|
		exceeds absTol + relTol * |f(m)|, unless the interval is narrower than 1e-11
		relative to its larger end magnitude; then points that interpolation between
		their neighbours reproduces within absTol + relTol * |interpolated value| are removed
		(the first, the last and the one before the last are kept); when a removed point was
		the midpoint of the merged interval, that interval counts as checked. Generation ends
		after at most 1000 passes (a warning, result true); regular runs need about 40.
		Progress messages at level 3 ("[LinearSplineGenerator::generate]").

		Slopes are not computed: the spline is invalid afterwards, call setValues() with
		the generated x and y (or use the static form, which does that).

		\param f Function to sample (not owned; only f.value() is called).
		\param absTol Absolute tolerance (units of f), should be > 0.
		\param relTol Relative tolerance (-).
		\param maxPoints Passes stop once the point count exceeds this number.
		\param useExistingPoints Refine the spline's own points instead of starting anew.
		\return false when a pass found no interval to refine (converged); true when the
			point count exceeded maxPoints (or the pass limit was reached).
		Throws KOR::Exception "Invalid interval (xMin must be < than xMax)!" and
		"Division by zero while adding spline points!"; exceptions of f pass through.
		On any exception the spline keeps its previous x and y.
	*/
	bool generate(const ScalarFunction & f, double xMin, double xMax, double absTol, double relTol,
				  unsigned int maxPoints, bool useExistingPoints);

	/*! Same sampling for a target spline: starts from the target's x and y, generates and
		sets the result into the target with setValues() (so the target is valid, with
		constant extrapolation). Returns the result of the member form.
	*/
	static bool generate(LinearSpline & target, const ScalarFunction & f, double xMin, double xMax,
						 double absTol, double relTol, unsigned int maxPoints, bool useExistingPoints);
};

} // namespace KOR

#endif // KOR_LinearSplineGeneratorH
