/*	Base of the scalar functions of one variable.

	Material models (moisture retention curves and the like) derive from it so
	that KOR::LinearSplineGenerator can sample them into a table, and so that
	callers get a numerical derivative for free.
*/
#ifndef KOR_ScalarFunctionH
#define KOR_ScalarFunctionH

namespace KOR {

/*! A function f(x) of one real variable.
	Derived classes implement value(); slope() has a working default (backward difference).
	Virtual operations in this order: destructor, value, slope.
*/
class ScalarFunction {
public:
	/*! Virtual so that derived functions can be owned and destroyed through the base. */
	virtual ~ScalarFunction();

	/*! Returns f(x). Derived classes may throw KOR::Exception for arguments outside their domain. */
	virtual double value(double x) const = 0;

	/*! Returns the derivative df/dx at x.
		Default: backward difference (f(x - h) - f(x)) / ((x - h) - x) with h = |x| * 1e-8,
		or h = 1e-8 when that is 0. The denominator is the difference of the two arguments
		as they are represented, not h itself, so rounding of x - h does not bias the result.
		Costs two calls of value().
	*/
	virtual double slope(double x) const;
};

} // namespace KOR

#endif // KOR_ScalarFunctionH
