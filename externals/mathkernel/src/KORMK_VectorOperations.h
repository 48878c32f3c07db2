/*	Elementary operations on vectors of doubles.

	Each operation is OpenMP work-sharing code without a parallel region of its
	own: called by all threads of an enclosing parallel region it splits the
	work among them; called from serial code it runs on the calling thread alone.

	Inside a parallel region every thread of the region must call the same
	operation with the same arguments (shared vectors) in the same order as the
	others: the operations contain a single construct, a work-sharing loop and a
	barrier, so a thread that skips a call blocks the others.

	Work sharing: the first thread to arrive does the n mod 8 leading elements
	and hands that count to the others; then blocks of eight consecutive elements
	are shared by a static work-sharing loop, followed by a barrier. Every
	element is written by exactly one thread. Nothing is allocated.
*/
#ifndef KORMK_VectorOperationsH
#define KORMK_VectorOperationsH

namespace KORMK {

/*! y_i = x_i for i = 0 .. n-1. */
void copyVector(unsigned int n, const double * x, double * y);

/*! y_i = a x_i + y_i (for a exactly 1: y_i = x_i + y_i, without multiplying). */
void addScaledVector(unsigned int n, double a, const double * x, double * y);

/*! z_i = a x_i + b y_i. */
void linearCombination(unsigned int n, double a, const double * x, double b, const double * y, double * z);

/*! y_i = a x_i. */
void scaleVectorInto(unsigned int n, double a, const double * x, double * y);

/*! x_i = a x_i. */
void scaleVector(unsigned int n, double a, double * x);

/*! y_i = y_i - x_i. */
void subtractVector(unsigned int n, const double * x, double * y);

} // namespace KORMK

#endif // KORMK_VectorOperationsH
