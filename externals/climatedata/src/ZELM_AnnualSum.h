/*	The amount per year of a quantity given as a rate per hour over time points in days,
	such as the annual rain load of a climate file.
*/
#ifndef ZELM_AnnualSumH
#define ZELM_AnnualSumH

#include <vector>

namespace ZELM {

/*! Length of the year of the climate files (no leap days) [d]. */
constexpr double DAYS_PER_CLIMATE_YEAR = 365;

/*! The trapezoidal integral of the hourly rates over the time points, per year of 365 days of
	the span between the first and the last time point: a file of several years gives the
	amount of one year, and a year of hourly values the sum of its 8760 hours.
	\param timeDays Time points in days, ascending.
	\param ratePerHour Values per hour at the time points (e.g. rain in l/m2h); pairs beyond
		the shorter of both vectors are ignored.
	\return The amount per year (e.g. l/m2a); 0 when the time points span no time.
*/
double annualSum(const std::vector<double> & timeDays, const std::vector<double> & ratePerHour);

} // namespace ZELM

#endif // ZELM_AnnualSumH
