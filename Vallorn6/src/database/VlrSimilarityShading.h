/*	The colour factor of the similar-material search: how much lighter than pale green a row
	of the database table is drawn for its distance from the reference values.
*/
#ifndef VlrSimilarityShadingH
#define VlrSimilarityShadingH

#include <algorithm>

/*! distance * 400 / max(0.5, maxDistance) + 100, kept within 100 and 10000 before it becomes
	an int: a distance that cannot be compared is the largest double, whose factor would not
	fit an int.
*/
inline int similarityShadingFactor(double distance, double maxDistance) {
	const double f = distance * 400.0 / std::max(0.5, maxDistance) + 100.0;
	if (!(f < 10000.0))		// also NaN and infinity
		return 10000;
	if (!(f > 100.0))
		return 100;
	return static_cast<int>(f);
}

#endif // VlrSimilarityShadingH
