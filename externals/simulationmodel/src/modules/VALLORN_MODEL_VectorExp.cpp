/*	This file alone is compiled with -ffast-math (see CMakeLists.txt): only then do the C
	library's headers declare the vector variants of exp that the loop below calls. The loop
	holds nothing but the exponential, so the option changes no other arithmetic.
*/
#include "VALLORN_MODEL_VectorExp.h"

#include <cmath>

namespace VALLORN_MODEL {

__attribute__((target_clones("avx2", "default")))
void vectorExp(double * x, unsigned int n) {
	for (unsigned int i = 0; i < n; i += VECTOR_EXP_LANES) {
		double * v = x + i;
		#pragma omp simd
		for (unsigned int j = 0; j < VECTOR_EXP_LANES; ++j)
			v[j] = std::exp(v[j]);
	}
}

} // namespace VALLORN_MODEL
