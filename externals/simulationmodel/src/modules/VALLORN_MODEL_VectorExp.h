/*	Exponentials of a whole array in the vector units of the processor.

	The balance equations need one exponential per element (the relative humidity
	from the liquid pressure). Called element by element it costs a library call
	with its latency each; over an array the vector variant of the C library
	(libmvec) computes four at once. The function is built for AVX2 and for the
	base instruction set, and the loader chooses the variant the processor
	supports. The vector functions keep a deviation of a few units in the last
	place from the scalar exp.
*/
#ifndef VALLORN_MODEL_VectorExpH
#define VALLORN_MODEL_VectorExpH

namespace VALLORN_MODEL {

/*! Array lengths of vectorExp() are multiples of this count. */
constexpr unsigned int VECTOR_EXP_LANES = 4;

/*! Replaces each of the n values of x by its exponential. n must be a multiple of
	VECTOR_EXP_LANES, so that every value goes through the same vector function (an element's
	result does not depend on its position in the array). Allocates nothing.
*/
void vectorExp(double * x, unsigned int n);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_VectorExpH
