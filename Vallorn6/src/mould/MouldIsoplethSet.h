/*	Germination isopleths of the isopleth method for mould at inner surfaces.

	An isopleth gives, per surface temperature, the relative humidity above which mould
	spores germinate within a given time. The set holds four substrate classes with six
	curves each; only substrate class 1 (heavily polluted surfaces) carries data: the
	isopleths for germination within 1, 2, 4, 8 and 16 days and the lowest isopleth for
	mould (LIM), below which no germination is expected at all.
*/
#ifndef MouldIsoplethSetH
#define MouldIsoplethSetH

#include <array>
#include <string>

#include <KOR_LinearSpline.h>

/*! The germination isopleths of four substrate classes, six curves each
	(x: surface temperature in C, y: relative humidity in %).
	Plain value type; create it filled with createMouldIsoplethSet().
*/
class MouldIsoplethSet {
public:
	/*! Number of substrate classes (0 to 3). */
	static constexpr unsigned int SUBSTRATE_CLASS_COUNT = 4;
	/*! Number of curves per substrate class. */
	static constexpr unsigned int CURVE_COUNT = 6;
	/*! Index of the limit curve (LIM), which has no germination time. */
	static constexpr unsigned int LIMIT_CURVE = 5;
	/*! The only substrate class with data. */
	static constexpr unsigned int POLLUTED_SUBSTRATE = 1;

	/*! Germination time per curve index in days: 1, 2, 4, 8, 16 and 0 for the limit curve. */
	static constexpr std::array<double, CURVE_COUNT> germinationDays = {{ 1, 2, 4, 8, 16, 0 }};

	/*! A copy of curve curveIndex (0 to 5) of substrate class 1 when substrateClass is 1;
		an empty default spline for every other class or curve index.
	*/
	KOR::LinearSpline isopleth(unsigned int substrateClass, unsigned int curveIndex) const;

	/*! The curves per substrate class; classes 0, 2 and 3 hold empty splines. */
	std::array<std::array<KOR::LinearSpline, CURVE_COUNT>, SUBSTRATE_CLASS_COUNT>	curves;
	/*! The curve names per substrate class; empty for classes 0, 2 and 3. */
	std::array<std::array<std::string, CURVE_COUNT>, SUBSTRATE_CLASS_COUNT>			names;
};

/*! A new isopleth set with the curves and names of substrate class 1, built from the fixed
	tables (0.25 C grid up to 30 C, constant extrapolation at both ends).
	The splines are built on every call. Throws what KOR::LinearSpline::setValues throws,
	which the fixed tables never trigger.
*/
MouldIsoplethSet createMouldIsoplethSet();

#endif // MouldIsoplethSetH
