/*	Elementary vector operations as OpenMP work-sharing code.

	Every operation follows the same pattern (shown as a template over the
	element operation): a single construct handles the head of n mod 8 elements
	and broadcasts its length with copyprivate; a static work-sharing loop over
	the start indices of the remaining blocks of eight elements follows, whose
	implicit barrier ends the operation. The eight-element bodies are written
	out so that the compiler can vectorise them.
*/
#include "KORMK_VectorOperations.h"

namespace KORMK {

namespace {

/*! Applies op(i) to all i < n, shared among the threads of the enclosing
	parallel region (or done by the calling thread outside one).
*/
template <typename Op>
inline void shareWork(unsigned int n, Op op) {
	unsigned int head;
#pragma omp single copyprivate(head)
	{
		head = n % 8;
		for (unsigned int i = 0; i < head; ++i)
			op(i);
	}
	if (head == n)
		return;
#pragma omp for schedule(static)
	for (unsigned int s = head; s < n; s += 8) {
		op(s);
		op(s + 1);
		op(s + 2);
		op(s + 3);
		op(s + 4);
		op(s + 5);
		op(s + 6);
		op(s + 7);
	}
}

} // namespace


void copyVector(unsigned int n, const double * x, double * y) {
	shareWork(n, [=](unsigned int i) { y[i] = x[i]; });
}


void addScaledVector(unsigned int n, double a, const double * x, double * y) {
	if (a == 1.0)
		shareWork(n, [=](unsigned int i) { y[i] += x[i]; });
	else
		shareWork(n, [=](unsigned int i) { y[i] = a*x[i] + y[i]; });
}


void linearCombination(unsigned int n, double a, const double * x, double b, const double * y, double * z) {
	shareWork(n, [=](unsigned int i) { z[i] = a*x[i] + b*y[i]; });
}


void scaleVectorInto(unsigned int n, double a, const double * x, double * y) {
	shareWork(n, [=](unsigned int i) { y[i] = a*x[i]; });
}


void scaleVector(unsigned int n, double a, double * x) {
	shareWork(n, [=](unsigned int i) { x[i] *= a; });
}


void subtractVector(unsigned int n, const double * x, double * y) {
	shareWork(n, [=](unsigned int i) { y[i] -= x[i]; });
}

} // namespace KORMK
