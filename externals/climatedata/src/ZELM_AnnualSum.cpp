/*
 * Accumulates area and elapsed days in one pass, then scales their ratio to a year.
 */
#include "ZELM_AnnualSum.h"

#include <algorithm>

namespace ZELM {

double annualSum(const std::vector<double> & timeDays, const std::vector<double> & ratePerHour) {
	const std::size_t n = std::min(timeDays.size(), ratePerHour.size());
	double sum = 0;
	double span = 0;
	for (std::size_t i = 1; i < n; ++i) {
		const double dt = timeDays[i] - timeDays[i - 1];
		sum += (ratePerHour[i - 1] + ratePerHour[i]) / 2 * dt;
		span += dt;
	}
	// With fewer than two pairs the loop never runs; returning here avoids dividing by zero.
	if (span <= 0)
		return 0;
	// rates per hour over days: 24 h per day
	return sum * 24 / (span / DAYS_PER_CLIMATE_YEAR);
}

} // namespace ZELM
