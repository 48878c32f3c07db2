/*	Small dense kernels on column-major blocks.

	Every kernel is written once as a template over the block size; the sizes
	2, 3 and 4 are instantiated with a compile-time size, so the compiler
	unrolls their loops completely, and all other sizes use the run-time form.
*/
#include "KORMK_DenseKernels.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace KORMK {

namespace {

/*! Block size: a compile-time constant N, or the run-time value when N is 0. */
template <unsigned int N>
struct Size {
	explicit Size(unsigned int) {}
	constexpr operator unsigned int() const { return N; }
};

template <>
struct Size<0> {
	explicit Size(unsigned int n) : m_n(n) {}
	operator unsigned int() const { return m_n; }
	unsigned int m_n;
};

template <unsigned int N>
int factor(unsigned int nRuntime, double * A) {
	const unsigned int n = Size<N>(nRuntime);
	for (unsigned int k = 0; k < n; ++k) {
		const double pivot = A[k + k*n];
		if (pivot == 0.0)
			return -2;
		const double r = 1.0/pivot;
		for (unsigned int i = k + 1; i < n; ++i)
			A[i + k*n] *= r;
		for (unsigned int j = k + 1; j < n; ++j) {
			const double akj = A[k + j*n];
			if (akj == 0.0)
				continue;
			for (unsigned int i = k + 1; i < n; ++i)
				A[i + j*n] -= A[i + k*n]*akj;
		}
	}
	return 0;
}

template <unsigned int N>
void solve(unsigned int nRuntime, const double * F, double * b) {
	const unsigned int n = Size<N>(nRuntime);
	// forward, unit lower L
	for (unsigned int j = 0; j < n; ++j) {
		const double bj = b[j];
		for (unsigned int i = j + 1; i < n; ++i)
			b[i] -= F[i + j*n]*bj;
	}
	// backward, U
	for (unsigned int j = n; j-- > 0; ) {
		b[j] /= F[j + j*n];
		const double bj = b[j];
		for (unsigned int i = 0; i < j; ++i)
			b[i] -= F[i + j*n]*bj;
	}
}

template <unsigned int N>
void solveBlock(unsigned int nRuntime, const double * F, double * B) {
	const unsigned int n = Size<N>(nRuntime);
	for (unsigned int c = 0; c < n; ++c)
		solve<N>(n, F, B + c*n);
}

template <unsigned int N>
void subtractProduct(unsigned int nRuntime, const double * A, const double * B, double * C) {
	const unsigned int n = Size<N>(nRuntime);
	for (unsigned int j = 0; j < n; ++j) {
		for (unsigned int k = 0; k < n; ++k) {
			const double bkj = B[k + j*n];
			for (unsigned int i = 0; i < n; ++i)
				C[i + j*n] -= A[i + k*n]*bkj;
		}
	}
}

template <unsigned int N>
void subtractMatVec(unsigned int nRuntime, const double * A, const double * x, double * y) {
	const unsigned int n = Size<N>(nRuntime);
	for (unsigned int j = 0; j < n; ++j) {
		const double xj = x[j];
		for (unsigned int i = 0; i < n; ++i)
			y[i] -= A[i + j*n]*xj;
	}
}

template <unsigned int N>
void matVec(unsigned int nRuntime, const double * A, const double * x, double * y) {
	const unsigned int n = Size<N>(nRuntime);
	for (unsigned int i = 0; i < n; ++i)
		y[i] = A[i]*x[0];
	for (unsigned int j = 1; j < n; ++j) {
		const double xj = x[j];
		for (unsigned int i = 0; i < n; ++i)
			y[i] += A[i + j*n]*xj;
	}
}

/*! Calls kernel(std::integral_constant<unsigned int, N>()) with N the block size n for the
	sizes with unrolled kernels (2, 3, 4) and N = 0 (run-time size) otherwise; resolved at
	compile time into a plain switch, nothing is allocated or called indirectly.
*/
template <typename Kernel>
inline auto dispatchBlockSize(unsigned int n, Kernel && kernel) {
	switch (n) {
		case 2 : return kernel(std::integral_constant<unsigned int, 2>());
		case 3 : return kernel(std::integral_constant<unsigned int, 3>());
		case 4 : return kernel(std::integral_constant<unsigned int, 4>());
		default: return kernel(std::integral_constant<unsigned int, 0>());
	}
}

} // namespace


int denseFactor(unsigned int n, double * A) {
	return dispatchBlockSize(n, [&](auto N) { return factor<decltype(N)::value>(n, A); });
}


int denseFactorPivot(unsigned int n, double * A, unsigned int * piv) {
	for (unsigned int k = 0; k < n; ++k) {
		// pivot: largest magnitude in column k, first one on ties
		unsigned int l = k;
		double maxAbs = std::fabs(A[k + k*n]);
		for (unsigned int i = k + 1; i < n; ++i) {
			const double a = std::fabs(A[i + k*n]);
			if (a > maxAbs) {
				maxAbs = a;
				l = i;
			}
		}
		piv[k] = l;
		if (A[l + k*n] == 0.0)
			return static_cast<int>(k + 1);
		if (l != k) {
			for (unsigned int j = 0; j < n; ++j)
				std::swap(A[l + j*n], A[k + j*n]);
		}
		const double r = 1.0/A[k + k*n];
		for (unsigned int i = k + 1; i < n; ++i)
			A[i + k*n] *= r;
		for (unsigned int j = k + 1; j < n; ++j) {
			const double akj = A[k + j*n];
			if (akj == 0.0)
				continue;
			for (unsigned int i = k + 1; i < n; ++i)
				A[i + j*n] -= A[i + k*n]*akj;
		}
	}
	return 0;
}


void denseSolve(unsigned int n, const double * F, double * b) {
	dispatchBlockSize(n, [&](auto N) { return solve<decltype(N)::value>(n, F, b); });
}


void denseSolvePivot(unsigned int n, const double * F, const unsigned int * piv, double * b) {
	for (unsigned int k = 0; k < n; ++k)
		if (piv[k] != k)
			std::swap(b[k], b[piv[k]]);
	denseSolve(n, F, b);
}


void denseSolveBlock(unsigned int n, const double * F, double * B) {
	dispatchBlockSize(n, [&](auto N) { return solveBlock<decltype(N)::value>(n, F, B); });
}


void denseSolveBlockPivot(unsigned int n, const double * F, const unsigned int * piv, double * B) {
	for (unsigned int c = 0; c < n; ++c)
		denseSolvePivot(n, F, piv, B + c*n);
}


void denseSubtractProduct(unsigned int n, const double * A, const double * B, double * C) {
	dispatchBlockSize(n, [&](auto N) { return subtractProduct<decltype(N)::value>(n, A, B, C); });
}


void denseSubtractMatVec(unsigned int n, const double * A, const double * x, double * y) {
	dispatchBlockSize(n, [&](auto N) { return subtractMatVec<decltype(N)::value>(n, A, x, y); });
}


void denseMatVec(unsigned int n, const double * A, const double * x, double * y) {
	if (n == 0)
		return;
	dispatchBlockSize(n, [&](auto N) { return matVec<decltype(N)::value>(n, A, x, y); });
}


void denseAddMatVec(unsigned int n, const double * A, const double * x, double * y) {
	for (unsigned int j = 0; j < n; ++j) {
		const double xj = x[j];
		for (unsigned int i = 0; i < n; ++i)
			y[i] += A[i + j*n]*xj;
	}
}

} // namespace KORMK
