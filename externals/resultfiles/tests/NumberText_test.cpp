/*	Tests of the general-notation number text of the ASCII data lines: every value gives the
	characters of std::to_chars (printf's "%g") at every precision, the awkward ones (halves,
	values that round up a digit, the borders of the fixed notation, denormals, zeros,
	non-numbers) and millions of random ones of the magnitudes result files hold.
*/
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "MORVA_NumberText.h"

namespace {

std::string expectedText(double v, int precision) {
	char buffer[400];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::general, precision);
	return std::string(buffer, r.ptr);
}

std::string writtenText(double v, int precision) {
	char buffer[400];
	const std::to_chars_result r = MORVA::generalNumberText(buffer, buffer + sizeof(buffer), v, precision);
	EXPECT_EQ(r.ec, std::errc());
	return std::string(buffer, r.ptr);
}

/*! Precisions of the direct path and beyond it. */
const int PRECISIONS[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 17 };

} // namespace


TEST(NumberText, AwkwardValuesGiveTheTextOfToChars) {
	const double inf = std::numeric_limits<double>::infinity();
	std::vector<double> values = { 0.0, -0.0, 1.0, -1.0, 0.5, 2.5, 12.5, 0.125, 0.0625, 999999.5, 9.9999996,
		9.99999951, 0.099999999951, 99.99995, 0.00099999995, 1e-4, 1e-5, 0.1, 0.01, 0.001, 123456789.123,
		1e300, -1e300, 1e-300, 4.9e-324, -4.9e-324, 2.2250738585072014e-308, 1.5e-310,
		std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(), inf, -inf, std::nan(""),
		273.15, -273.15, 20.000000000000004, 19.999999999999996, 1e9, 1e10, 1e15, 8760, 0.3, 0.7 };
	// the neighbours of every power of ten the notation turns at, and of halves at each precision
	for (int e = -6; e <= 12; ++e) {
		const double p = std::pow(10.0, e);
		for (double base : { p, 5 * p, 9.5 * p, 0.95 * p, 1.5 * p }) {
			values.push_back(base);
			values.push_back(std::nextafter(base, 0.0));
			values.push_back(std::nextafter(base, inf));
		}
	}
	for (double v : values)
		for (int precision : PRECISIONS) {
			SCOPED_TRACE(precision);
			EXPECT_EQ(writtenText(v, precision), expectedText(v, precision)) << v;
			EXPECT_EQ(writtenText(-v, precision), expectedText(-v, precision)) << -v;
		}
}


TEST(NumberText, RandomValuesGiveTheTextOfToChars) {
	// magnitudes from below the fixed notation to beyond it, random mantissas, and values
	// next to a half of the last digit, where the rounding is decided
	std::mt19937_64 random(20250102);
	std::uniform_real_distribution<double> exponent(-7.0, 12.0);
	std::uniform_int_distribution<std::int64_t> digits(1, 999999999);
	std::uniform_int_distribution<int> ulps(-3, 3);
	unsigned int mismatches = 0;
	for (int precision : PRECISIONS) {
		SCOPED_TRACE(precision);
		for (int i = 0; i < 200000; ++i) {
			double v = std::pow(10.0, exponent(random));
			if (i % 2 == 1) {
				// (n + 1/2) at the precision's last digit, moved by a few units of the last place
				const int p = std::max(precision, 1);
				const double scale = std::pow(10.0, std::floor(std::log10(v)) - p + 1);
				v = (static_cast<double>(digits(random) % static_cast<std::int64_t>(std::pow(10.0, p))) + 0.5) * scale;
				for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1)
					v = std::nextafter(v, k > 0 ? std::numeric_limits<double>::infinity() : 0.0);
			}
			if (i % 3 == 0)
				v = -v;
			if (writtenText(v, precision) != expectedText(v, precision) && ++mismatches <= 10)
				ADD_FAILURE() << "precision " << precision << ", value " << expectedText(v, 17) << ": "
							  << writtenText(v, precision) << " instead of " << expectedText(v, precision);
		}
	}
	EXPECT_EQ(mismatches, 0u);
}


TEST(NumberText, TooSmallABufferIsReportedAsToCharsDoes) {
	char buffer[4];
	for (double v : { 12.089, 123456.0, 0.000123 }) {
		SCOPED_TRACE(v);
		const std::to_chars_result r = MORVA::generalNumberText(buffer, buffer + sizeof(buffer), v, 6);
		const std::to_chars_result e = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::general, 6);
		EXPECT_EQ(r.ec, e.ec);
		EXPECT_EQ(r.ptr, e.ptr);
	}
}
