/*	The shading factor of the similar-material search under UndefinedBehaviorSanitizer: the
	distances that cannot be compared (largest double, infinity, NaN) and negative ones give
	factors within 100 and 10000, without an overflowing conversion. Exit code 0 on success.
*/
#include <cstdio>
#include <limits>

#include "VlrSimilarityShading.h"

int main() {
	const double big = std::numeric_limits<double>::max();
	const struct { double d, max; int expected; } cases[] = {
		{ 0, 1, 100 }, { 0.5, 1, 300 }, { 0.5, 0, 500 }, { big, 1, 10000 }, { big, 1e-300, 10000 },
		{ std::numeric_limits<double>::infinity(), 1, 10000 }, { std::numeric_limits<double>::quiet_NaN(), 1, 10000 },
		{ -big, 1, 100 }, { 24.7, 1, 9980 }
	};
	int failures = 0;
	for (const auto & c : cases) {
		const int f = similarityShadingFactor(c.d, c.max);
		if (f != c.expected) {
			std::printf("factor(%g, %g) = %d, expected %d\n", c.d, c.max, f, c.expected);
			++failures;
		}
	}
	return failures == 0 ? 0 : 1;
}
