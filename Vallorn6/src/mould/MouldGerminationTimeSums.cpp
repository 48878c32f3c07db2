/*	Germination time sums: time above each isopleth, interval by interval. */
#include "MouldGerminationTimeSums.h"

#include <algorithm>

#include <KOR_Exception.h>

#include "MouldMessages.h"
#include "MouldSeries.h"

namespace {

/*! Hours of the interval [a, b] that lie above the curve, with humidity phi0 -> phi1 and
	curve values c -> g at both ends, all linear in time.
*/
double hoursAbove(double a, double b, double phi0, double phi1, double c, double g) {
	const bool startAbove = phi0 >= c;
	const bool endAbove = phi1 >= g;
	if (startAbove && endAbove)
		return b - a;
	if (!startAbove && !endAbove)
		return 0;
	// the lines cross inside the interval: phi0 - c and phi1 - g have opposite signs, so the
	// difference of the slopes is not zero
	const double denominator = (phi1 - phi0) - (g - c);
	double crossing = ((c * b - g * a) - (phi0 * b - phi1 * a)) / denominator;
	crossing = std::min(b, std::max(a, crossing));
	return endAbove ? b - crossing : crossing - a;
}

} // namespace


std::array<double, MouldIsoplethSet::CURVE_COUNT> germinationTimeSums(const MouldIsoplethSet & set,
	const KOR::UnitVector & time, const KOR::UnitVector & temperature, const KOR::UnitVector & relativeHumidity)
{
	const char * const FUNC_ID = "[germinationTimeSums]";
	std::array<double, MouldIsoplethSet::CURVE_COUNT> sums;
	sums.fill(0);

	const MouldSeries series(time, temperature, relativeHumidity, "h", FUNC_ID);
	const std::vector<double> & t = series.time.m_values;
	const std::vector<double> & temp = series.temperature.m_values;
	const std::vector<double> & rh = series.relativeHumidity.m_values;

	for (unsigned int j = 0; j < MouldIsoplethSet::CURVE_COUNT; ++j) {
		const KOR::LinearSpline & curve = set.curves[MouldIsoplethSet::POLLUTED_SUBSTRATE][j];
		if (curve.empty() || !curve.valid())
			continue;
		const double days = MouldIsoplethSet::germinationDays[j];
		// hours are summed first and divided once, so that a germination time spent in
		// steps (48 half hours for 1 day) gives exactly 1
		double hoursTotal = 0;
		unsigned int intervalsAbove = 0;
		for (std::size_t i = 1; i < t.size(); ++i) {
			const double hours = hoursAbove(t[i - 1], t[i], rh[i - 1], rh[i],
											curve.value(temp[i - 1]), curve.value(temp[i]));
			hoursTotal += hours;
			if (hours > 0)
				++intervalsAbove;
		}
		sums[j] = days > 0 ? hoursTotal / (days * 24) : intervalsAbove;
	}
	return sums;
}
