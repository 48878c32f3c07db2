/*	Text of a number in the general notation of the data lines of ASCII result files.

	A result file of a year holds millions of numbers, and their formatting is most of the
	cost of writing it. The text must stay exactly what it was (the characters of printf's
	"%.*g"): files are compared byte for byte, and readers rely on them. Most values of a
	result file (temperatures, humidities, fluxes) are written in fixed notation at a small
	precision; for them the digits follow from one product with a power of ten and a
	rounding, which is exact unless the product lies within its rounding error of a half:
	then, and for every other value, std::to_chars gives the text.
*/
#ifndef MORVA_NumberTextH
#define MORVA_NumberTextH

#include <charconv>

namespace MORVA {

/*! Writes v into [first, last) with the characters of std::to_chars(first, last, v,
	std::chars_format::general, precision) (printf's "%.*g"), and returns its result.
	Allocates nothing; thread-safe.
*/
std::to_chars_result generalNumberText(char * first, char * last, double v, int precision);

} // namespace MORVA

#endif // MORVA_NumberTextH
