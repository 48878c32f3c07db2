/*	The amount per year of an hourly rate: constant rates over one and several years give
	the sum of one year, a linear rate its analytic integral, degenerate inputs 0.
*/
#include <gtest/gtest.h>

#include <vector>

#include "ZELM_AnnualSum.h"

namespace {

/*! Hourly time points in days, the first at 1 h. */
std::vector<double> hours(std::size_t n) {
	std::vector<double> t(n);
	for (std::size_t i = 0; i < n; ++i)
		t[i] = double(i + 1) / 24;
	return t;
}

} // namespace


TEST(AnnualSum, aConstantRateOverOneOrSeveralYearsGivesTheAmountOfOneYear) {
	for (int years : { 1, 2, 3, 10 }) {
		SCOPED_TRACE(years);
		const std::size_t n = std::size_t(years) * 8760;
		// 0.1 l/m2h every hour of a year: 876 l/m2a, whatever the file's length
		EXPECT_NEAR(ZELM::annualSum(hours(n), std::vector<double>(n, 0.1)), 876, 1e-7);	// summation of 87600 steps
	}
}


TEST(AnnualSum, aLinearRateGivesItsMeanTimesTheHoursOfAYear) {
	// rate rising linearly from 0 to 2 over two years: mean 1 per hour, 8760 per year
	const std::vector<double> t = { 0, 365, 730 };
	const std::vector<double> r = { 0, 1, 2 };
	EXPECT_NEAR(ZELM::annualSum(t, r), 8760, 1e-9);
	// uneven steps: half a day of rate 2, then a day and a half of rate 2 falling to 0
	const std::vector<double> t2 = { 0, 0.5, 2 };
	const std::vector<double> r2 = { 2, 2, 0 };
	// integral 2 * 12 h + 1 * 36 h = 60 over 2 d
	EXPECT_NEAR(ZELM::annualSum(t2, r2), 60.0 / 2 * 365, 1e-9);
}


TEST(AnnualSum, noSpanGivesZero) {
	struct Case { std::vector<double> t, r; };
	for (const Case & c : { Case{ {}, {} }, Case{ { 5 }, { 3 } }, Case{ { 5, 5 }, { 3, 3 } }, Case{ { 1, 2, 3 }, {} } }) {
		SCOPED_TRACE(c.t.size());
		EXPECT_EQ(ZELM::annualSum(c.t, c.r), 0);
	}
}
