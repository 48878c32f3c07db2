/*	Text of a number in the general notation: a direct path for fixed notation at small
	precisions, std::to_chars for everything else.
*/
#include "MORVA_NumberText.h"

#include <cmath>
#include <cstdint>

namespace MORVA {

namespace {

/*! Largest precision of the direct path. The product of the value with a power of ten lies
	below 10^precision and is off by at most one rounding, 10^precision * 2^-53, which stays
	below 1.2e-7 up to this precision.
*/
const int MAX_DIRECT_PRECISION = 9;
/*! A product this close to a half may round the other way than the exact product: the
	value goes to std::to_chars. Well above the product's error at MAX_DIRECT_PRECISION.
*/
const double HALF_MARGIN = 1e-6;
/*! Smallest magnitude written in fixed notation by "%g": a decimal exponent of -4. */
const double SMALLEST_FIXED = 1e-4;
/*! Powers of ten up to the largest product factor, MAX_DIRECT_PRECISION + 4; all exact. */
const double POW10[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13 };
const std::uint64_t IPOW10[] = { 1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
								 100000000ull, 1000000000ull, 10000000000ull };
/*! Longest text of the direct path: sign, "0.", three zeros and the digits. */
const int MAX_DIRECT_LENGTH = 1 + 2 + 3 + MAX_DIRECT_PRECISION;

} // namespace


std::to_chars_result generalNumberText(char * first, char * last, double v, int precision) {
	const double a = std::fabs(v);
	// "%g" with precision 0 writes one digit
	const int p = precision == 0 ? 1 : precision;
	if (p < 1 || p > MAX_DIRECT_PRECISION || !(a >= SMALLEST_FIXED && a < POW10[p]) || last - first < MAX_DIRECT_LENGTH)
		return std::to_chars(first, last, v, std::chars_format::general, precision);

	// decimal exponent x0 of a (checked by the digits below, so that a comparison with a
	// power of ten that is not exact in binary cannot go wrong unnoticed)
	int x0 = p - 1;
	while (x0 > 0 && a < POW10[x0])
		--x0;
	if (x0 == 0 && a < 1) {
		x0 = -1;
		while (x0 > -4 && a < 1/POW10[-x0])
			--x0;
	}
	// the p significant digits, rounded to nearest: the product is exact up to its one
	// rounding, so only a fraction near a half is in doubt
	const double scaled = a * POW10[p - 1 - x0];
	const double whole = std::floor(scaled);
	const double fraction = scaled - whole;
	if (std::fabs(fraction - 0.5) < HALF_MARGIN)
		return std::to_chars(first, last, v, std::chars_format::general, precision);
	std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
	int x = x0;
	if (digits == IPOW10[p]) {
		// rounded up to the next power of ten
		digits = IPOW10[p - 1];
		++x;
	}
	if (digits < IPOW10[p - 1] || digits >= IPOW10[p] || x >= p)
		return std::to_chars(first, last, v, std::chars_format::general, precision);

	char text[MAX_DIRECT_PRECISION];
	for (int i = p - 1; i >= 0; --i) {
		text[i] = static_cast<char>('0' + digits % 10);
		digits /= 10;
	}
	// without trailing zeros after the point, and without the point when nothing follows it
	int used = p;
	const int integerDigits = x >= 0 ? x + 1 : 0;
	while (used > integerDigits && text[used - 1] == '0')
		--used;
	char * out = first;
	if (v < 0)
		*out++ = '-';
	if (x >= 0) {
		for (int i = 0; i < integerDigits; ++i)
			*out++ = text[i];
		if (used > integerDigits) {
			*out++ = '.';
			for (int i = integerDigits; i < used; ++i)
				*out++ = text[i];
		}
	}
	else {
		*out++ = '0';
		*out++ = '.';
		for (int i = -1; i > x; --i)
			*out++ = '0';
		for (int i = 0; i < used; ++i)
			*out++ = text[i];
	}
	return std::to_chars_result{ out, std::errc() };
}

} // namespace MORVA
