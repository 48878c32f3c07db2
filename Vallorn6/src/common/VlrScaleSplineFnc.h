/*	Scaling of a material function when the base parameter it is tied to changes: the function
	is brought to the new value at its first or last point. Plain functions are multiplied by
	one factor; functions stored as a decimal logarithm (lgKl, lgDl, lgKv) are shifted, which
	multiplies the function they stand for by one factor and keeps the shape of the curve.
*/
#ifndef VlrScaleSplineFncH
#define VlrScaleSplineFncH

namespace KOR {
	class LinearSpline;
}

/*! Text of the exception thrown for a reference value within +-1e-10. */
extern const char * const SCALE_SPLINE_ZERO_REFERENCE;

/*! Multiplies every x value (scaleX) or y value by target / reference, reference being the
	first (useFirst) or last value of that column, so that the reference becomes the target.
	A spline without values is left alone. Throws KOR::Exception "Cannot scale spline function
	if scaling value is 0" ("[ScaleSplineFnc]") for a reference within +-1e-10, and the
	exception of KOR::LinearSpline::setValues when the scaled table is no valid spline; in
	both cases the spline keeps its old values.
*/
void ScaleSplineFnc(KOR::LinearSpline & spline, bool scaleX, bool useFirst, double target);

/*! For a function of decimal logarithms: adds target - reference to every y value, reference
	being the first (useFirst) or last y value, so that the reference becomes the target and the
	function 10^y is multiplied by 10^(target - reference) everywhere. Any reference will do.
	A spline without values is left alone; a failing KOR::LinearSpline::setValues throws and
	leaves the spline as it was.
*/
void ShiftLogSplineFnc(KOR::LinearSpline & spline, bool useFirst, double target);

#endif // VlrScaleSplineFncH
