/*	Small helpers of the chart models (library-internal). */
#ifndef Plv_UtilitiesH
#define Plv_UtilitiesH

#include <climits>
#include <cmath>

#include <QPair>

namespace PLV {

/*! Stores the value when it differs from the stored one (doubles compare exactly, a NaN
	counting as different). \return true when the value was stored.
*/
template <typename T>
bool storeIfChanged(T & stored, const T & value) {
	if (stored == value)
		return false;
	stored = value;
	return true;
}

/*! The value range of a colour scale: the data range with automatic scaling, else the fixed
	ends where they are not NaN; an empty range is widened to (minimum, minimum + 1).
*/
inline QPair<double, double> valueRange(bool autoScale, double minimumZ, double maximumZ, double dataMinimum, double dataMaximum) {
	double minimum = dataMinimum, maximum = dataMaximum;
	if (!autoScale) {
		minimum = std::isnan(minimumZ) ? dataMinimum : minimumZ;
		maximum = std::isnan(maximumZ) ? dataMaximum : maximumZ;
	}
	if (minimum >= maximum)
		maximum = minimum + 1;
	return QPair<double, double>(minimum, maximum);
}

/*! A transformed coordinate truncated to an integer pixel; values outside the integer range
	(and NaN) give INT_MIN.
*/
inline int truncatedPixel(double v) {
	if (!(v >= INT_MIN && v <= INT_MAX))
		return INT_MIN;
	return static_cast<int>(v);
}

} // namespace PLV

#endif // Plv_UtilitiesH
