/*	Germination time sums of the isopleth method.

	For each isopleth the time that the surface spends above it is summed up and divided
	by the isopleth's germination time, so that a sum of 1 means the germination time is
	reached. The limit curve (LIM) has no germination time: its sum counts the intervals
	that spent any time above it.
*/
#ifndef MouldGerminationTimeSumsH
#define MouldGerminationTimeSumsH

#include <array>

#include <KOR_UnitVector.h>

#include "MouldIsoplethSet.h"

/*! The six germination time sums of substrate class 1 over a series.
	\param set The isopleths (createMouldIsoplethSet()).
	\param time Time points in a time unit (converted to h), increasing.
	\param temperature Surface temperature per time point in a temperature unit (converted to C).
	\param relativeHumidity Surface relative humidity per time point (converted to %).
	\return Per curve index: for curves 0 to 4 the time above the curve divided by its
		germination time (germination is expected once the sum reaches 1); for the limit
		curve the number of intervals with any time above it. Between two time points
		humidity and isopleth value are taken as linear in time; an end exactly on the
		curve counts as above it. Fewer than two time points give six zeros.
	Throws KOR::Exception ("[germinationTimeSums]") when temperature or humidity hold fewer
	values than time, and the unit conversion errors of KOR::UnitVector::convert.
*/
std::array<double, MouldIsoplethSet::CURVE_COUNT> germinationTimeSums(const MouldIsoplethSet & set,
	const KOR::UnitVector & time, const KOR::UnitVector & temperature, const KOR::UnitVector & relativeHumidity);

#endif // MouldGerminationTimeSumsH
