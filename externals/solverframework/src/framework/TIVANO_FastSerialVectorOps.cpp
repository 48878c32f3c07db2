/*	Compiled kernels of the serial N_Vector operations. */
#include "TIVANO_FastSerialVectorOps.h"

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>

#include <omp.h>

#include <nvector/nvector_serial.h>

#include <KORMK_FasterOfTwo.h>

namespace TIVANO {

namespace {

inline sunindextype len(N_Vector v) {
	return NV_LENGTH_S(v);
}

inline realtype * dat(N_Vector v) {
	return NV_DATA_S(v);
}


/*! Vectors of at least this length are worked on in REDUCTION_BLOCKS fixed blocks; shorter
	ones in one loop.
*/
const sunindextype BLOCKED_MIN_LENGTH = 8192;
/*! Number of fixed blocks of a long vector: reductions add the blocks' partial results in
	block order, so that they do not depend on the thread count.
*/
const int REDUCTION_BLOCKS = 64;

/*! Start index of block b of a vector of length n (b = REDUCTION_BLOCKS gives n). */
inline sunindextype blockStart(sunindextype n, int b) {
	return n / REDUCTION_BLOCKS * b + std::min<sunindextype>(b, n % REDUCTION_BLOCKS);
}

/*! True when the blocks of a vector may run on the team: more than one thread and no
	enclosing parallel region.
*/
inline bool teamAvailable() {
	return omp_get_max_threads() > 1 && !omp_in_parallel();
}

/*! Runs body(onTeam) for a blocked vector operation: on the team or on the calling thread,
	whichever has been measured faster for this operation (the start of a parallel region and
	waking waiting threads can cost more than the loop; on a busy machine much more). Both
	ways give the same bits. Each operation and each thread that drives an integrator keeps
	its own measurements (Choice is a distinct type per operation).
*/
template <typename Choice, typename Body>
inline void runBlocked(Body body) {
	if (!teamAvailable()) {
		body(false);
		return;
	}
	static thread_local KORMK::FasterOfTwo choice;
	const int way = choice.choose();
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	body(way == 1);
	choice.record(way, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

/*! True when the processor and the operating system support AVX2. */
const bool HAVE_AVX2 = [] {
	__builtin_cpu_init();
	return __builtin_cpu_supports("avx2") != 0;
}();

/*! Runs f(0, n) compiled for AVX2: f is inlined here, so its element-wise loop works on four
	values per instruction instead of two. Additions, multiplications and divisions round each
	value as the two-value instructions do, and the target has no fused multiply-add, so the
	results are bit-identical. On the short vectors of 1D models the loops are short enough that
	this halves the operation's cost.
*/
template <typename F>
__attribute__((target("avx2"), noinline)) void runShortAVX2(sunindextype n, F f) {
	f(0, n);
}

/*! Runs f(begin, end) over [0, n): in one call for a short vector, block by block for a long
	one (on the team where that is faster).
*/
template <typename F>
inline void forRange(sunindextype n, F f) {
	if (n < BLOCKED_MIN_LENGTH) {
		if (HAVE_AVX2)
			runShortAVX2(n, f);
		else
			f(0, n);
		return;
	}
	runBlocked<F>([&](bool onTeam) {
		#pragma omp parallel for schedule(static) if(onTeam)
		for (int b = 0; b < REDUCTION_BLOCKS; ++b)
			f(blockStart(n, b), blockStart(n, b + 1));
	});
}

/*! Reduction over [0, n): f(begin, end) gives the result of a range (in index order), combine()
	joins two results. A long vector's block results are joined in block order, also on one
	thread, so that the result does not depend on the thread count.
*/
template <typename T, typename F, typename C>
inline T reduceRange(sunindextype n, T init, F f, C combine) {
	if (n < BLOCKED_MIN_LENGTH)
		return f(0, n);
	T partial[REDUCTION_BLOCKS];
	runBlocked<F>([&](bool onTeam) {
		#pragma omp parallel for schedule(static) if(onTeam)
		for (int b = 0; b < REDUCTION_BLOCKS; ++b)
			partial[b] = f(blockStart(n, b), blockStart(n, b + 1));
	});
	T result = init;
	for (int b = 0; b < REDUCTION_BLOCKS; ++b)
		result = combine(result, partial[b]);
	return result;
}

inline realtype plus(realtype a, realtype b) { return a + b; }

/*! Largest number of vectors whose reductions over a long vector run in one pass over its
	blocks (the block results are kept on the stack); more run one vector after the other.
*/
const int MULTI_MAX_VECTORS = 32;

/*! nvec sums over [0, n) in one pass: f(begin, end, j) gives the sum of vector j over a range
	(in index order), result[j] the total. A long vector's block sums are added in block order
	for each j, as reduceRange() adds them, so that every result has the bits of the single
	reduction and does not depend on the thread count. Needs nvec <= MULTI_MAX_VECTORS.
*/
template <typename F>
inline void sumRangeMulti(sunindextype n, int nvec, F f, realtype * result) {
	if (n < BLOCKED_MIN_LENGTH) {
		for (int j=0; j<nvec; ++j)
			result[j] = f(0, n, j);
		return;
	}
	realtype partial[REDUCTION_BLOCKS][MULTI_MAX_VECTORS];
	runBlocked<F>([&](bool onTeam) {
		#pragma omp parallel for schedule(static) if(onTeam)
		for (int b = 0; b < REDUCTION_BLOCKS; ++b) {
			const sunindextype lo = blockStart(n, b);
			const sunindextype hi = blockStart(n, b + 1);
			for (int j=0; j<nvec; ++j)
				partial[b][j] = f(lo, hi, j);
		}
	});
	for (int j=0; j<nvec; ++j) {
		realtype sum = 0;
		for (int b = 0; b < REDUCTION_BLOCKS; ++b)
			sum = plus(sum, partial[b][j]);
		result[j] = sum;
	}
}


/*! Sum of (x_i w_i)^2 over all i (in index order, by blocks for a long vector). */
inline realtype weightedSquareSum(N_Vector x, N_Vector w) {
	const realtype * xd = dat(x);
	const realtype * wd = dat(w);
	return reduceRange<realtype>(len(x), 0, [=](sunindextype b, sunindextype e) {
		realtype sum = 0;
		for (sunindextype i=b; i<e; ++i) {
			const realtype p = xd[i]*wd[i];
			sum += p*p;
		}
		return sum;
	}, plus);
}


/*! Sum of (x_i w_i)^2 over the i with id_i > 0 (in index order, by blocks for a long vector). */
inline realtype weightedSquareSumMask(N_Vector x, N_Vector w, N_Vector id) {
	const realtype * xd = dat(x);
	const realtype * wd = dat(w);
	const realtype * idd = dat(id);
	return reduceRange<realtype>(len(x), 0, [=](sunindextype b, sunindextype e) {
		realtype sum = 0;
		for (sunindextype i=b; i<e; ++i) {
			if (idd[i] > 0) {
				const realtype p = xd[i]*wd[i];
				sum += p*p;
			}
		}
		return sum;
	}, plus);
}


inline realtype rms(realtype sum, sunindextype n) {
	return std::sqrt(sum/static_cast<realtype>(n));
}


// *** standard operations ***

/*! z_i = a x_i + b y_i for i in [lo, hi) */
inline void linearSumRange(realtype a, const realtype * xd, realtype b, const realtype * yd, realtype * zd,
						   sunindextype lo, sunindextype hi)
{
	if (a == 1) {
		if (b == 1) {
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = xd[i] + yd[i];
		}
		else if (b == -1) {
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = xd[i] - yd[i];
		}
		else {
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = xd[i] + b*yd[i];
		}
	}
	else if (b == 1) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = a*xd[i] + yd[i];
	}
	else {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = a*xd[i] + b*yd[i];
	}
}


/*! z = a x + b y */
void linearSum(realtype a, N_Vector x, realtype b, N_Vector y, N_Vector z) {
	const realtype * xd = dat(x);
	const realtype * yd = dat(y);
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		linearSumRange(a, xd, b, yd, zd, lo, hi);
	});
}


/*! z_i = c */
void constant(realtype c, N_Vector z) {
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = c;
	});
}


/*! z_i = x_i y_i */
void prod(N_Vector x, N_Vector y, N_Vector z) {
	const realtype * xd = dat(x);
	const realtype * yd = dat(y);
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = xd[i]*yd[i];
	});
}


/*! z_i = x_i / y_i */
void quotient(N_Vector x, N_Vector y, N_Vector z) {
	const realtype * xd = dat(x);
	const realtype * yd = dat(y);
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = xd[i]/yd[i];
	});
}


/*! z_i = c x_i for i in [lo, hi) */
inline void scaleRange(realtype c, const realtype * xd, realtype * zd, sunindextype lo, sunindextype hi) {
	if (xd == zd) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] *= c;
	}
	else if (c == 1) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = xd[i];
	}
	else if (c == -1) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = -xd[i];
	}
	else {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = c*xd[i];
	}
}


/*! z = c x */
void scale(realtype c, N_Vector x, N_Vector z) {
	const realtype * xd = dat(x);
	realtype * zd = dat(z);
	if (xd == zd && c == 1)
		return;
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		scaleRange(c, xd, zd, lo, hi);
	});
}


/*! z_i = |x_i| */
void absolute(N_Vector x, N_Vector z) {
	const realtype * xd = dat(x);
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = std::fabs(xd[i]);
	});
}


/*! z_i = 1 / x_i */
void inv(N_Vector x, N_Vector z) {
	const realtype * xd = dat(x);
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = 1/xd[i];
	});
}


/*! z_i = x_i + b */
void addConst(N_Vector x, realtype b, N_Vector z) {
	const realtype * xd = dat(x);
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = xd[i] + b;
	});
}


/*! Sum of x_i y_i */
realtype dotProd(N_Vector x, N_Vector y) {
	const realtype * xd = dat(x);
	const realtype * yd = dat(y);
	return reduceRange<realtype>(len(x), 0, [=](sunindextype lo, sunindextype hi) {
		realtype sum = 0;
		for (sunindextype i=lo; i<hi; ++i)
			sum += xd[i]*yd[i];
		return sum;
	}, plus);
}


/*! max |x_i| (0 for an empty vector) */
realtype maxNorm(N_Vector x) {
	const realtype * xd = dat(x);
	return reduceRange<realtype>(len(x), 0, [=](sunindextype lo, sunindextype hi) {
		realtype m = 0;
		for (sunindextype i=lo; i<hi; ++i) {
			const realtype a = std::fabs(xd[i]);
			if (a > m)
				m = a;
		}
		return m;
	}, [](realtype a, realtype b) { return b > a ? b : a; });
}


/*! sqrt(sum (x_i w_i)^2 / n) */
realtype wrmsNorm(N_Vector x, N_Vector w) {
	return rms(weightedSquareSum(x, w), len(x));
}


/*! sqrt(sum over id_i > 0 of (x_i w_i)^2 / n) */
realtype wrmsNormMask(N_Vector x, N_Vector w, N_Vector id) {
	return rms(weightedSquareSumMask(x, w, id), len(x));
}


/*! min x_i (the largest real number for an empty vector) */
realtype minimum(N_Vector x) {
	const realtype * xd = dat(x);
	return reduceRange<realtype>(len(x), BIG_REAL, [=](sunindextype lo, sunindextype hi) {
		realtype m = BIG_REAL;
		for (sunindextype i=lo; i<hi; ++i) {
			if (xd[i] < m)
				m = xd[i];
		}
		return m;
	}, [](realtype a, realtype b) { return b < a ? b : a; });
}


/*! sqrt(sum (x_i w_i)^2) */
realtype wl2Norm(N_Vector x, N_Vector w) {
	return std::sqrt(weightedSquareSum(x, w));
}


/*! Sum of |x_i| */
realtype l1Norm(N_Vector x) {
	const realtype * xd = dat(x);
	return reduceRange<realtype>(len(x), 0, [=](sunindextype lo, sunindextype hi) {
		realtype sum = 0;
		for (sunindextype i=lo; i<hi; ++i)
			sum += std::fabs(xd[i]);
		return sum;
	}, plus);
}


/*! z_i = 1 if |x_i| >= c, else 0 */
void compare(realtype c, N_Vector x, N_Vector z) {
	const realtype * xd = dat(x);
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		for (sunindextype i=lo; i<hi; ++i)
			zd[i] = (std::fabs(xd[i]) >= c) ? 1 : 0;
	});
}


/*! z_i = 1 / x_i where x_i is not 0 (z_i is left alone where it is);
	true when no x_i is 0.
*/
booleantype invTest(N_Vector x, N_Vector z) {
	const realtype * xd = dat(x);
	realtype * zd = dat(z);
	const bool allNonZero = reduceRange<bool>(len(z), true, [=](sunindextype lo, sunindextype hi) {
		bool ok = true;
		for (sunindextype i=lo; i<hi; ++i) {
			if (xd[i] == 0)
				ok = false;
			else
				zd[i] = 1/xd[i];
		}
		return ok;
	}, [](bool a, bool b) { return a && b; });
	return allNonZero ? SUNTRUE : SUNFALSE;
}


/*! Constraint test of x against c: c_i = 2 needs x_i > 0, 1 needs x_i >= 0,
	-1 needs x_i <= 0, -2 needs x_i < 0, 0 nothing. m_i = 1 where the test
	fails, else 0; true when all pass.
*/
booleantype constrMask(N_Vector c, N_Vector x, N_Vector m) {
	const realtype * cd = dat(c);
	const realtype * xd = dat(x);
	realtype * md = dat(m);
	const bool allPassed = reduceRange<bool>(len(x), true, [=](sunindextype lo, sunindextype hi) {
		bool passed = true;
		for (sunindextype i=lo; i<hi; ++i) {
			const realtype ci = cd[i];
			const realtype xi = xd[i];
			bool failed = false;
			if (ci == 2)
				failed = !(xi > 0);
			else if (ci == 1)
				failed = !(xi >= 0);
			else if (ci == -1)
				failed = !(xi <= 0);
			else if (ci == -2)
				failed = !(xi < 0);
			md[i] = failed ? 1 : 0;
			if (failed)
				passed = false;
		}
		return passed;
	}, [](bool a, bool b) { return a && b; });
	return allPassed ? SUNTRUE : SUNFALSE;
}


/*! min of num_i / denom_i over the i with denom_i != 0 (the largest real
	number when there is none).
*/
realtype minQuotient(N_Vector num, N_Vector denom) {
	const realtype * nd = dat(num);
	const realtype * dd = dat(denom);
	return reduceRange<realtype>(len(num), BIG_REAL, [=](sunindextype lo, sunindextype hi) {
		realtype m = BIG_REAL;
		for (sunindextype i=lo; i<hi; ++i) {
			if (dd[i] == 0)
				continue;
			const realtype q = nd[i]/dd[i];
			if (q < m)
				m = q;
		}
		return m;
	}, [](realtype a, realtype b) { return b < a ? b : a; });
}


// *** fused operations ***

/*! z = sum c_j X_j; z may be any of the X_j. */
int linearCombination(int nvec, realtype * c, N_Vector * X, N_Vector z) {
	if (nvec < 1)
		return -1;
	realtype * zd = dat(z);
	forRange(len(z), [=](sunindextype lo, sunindextype hi) {
		const realtype * x0 = dat(X[0]);
		const realtype c0 = c[0];
		if (nvec == 1) {
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = c0*x0[i];
			return;
		}
		const realtype * x1 = dat(X[1]);
		const realtype c1 = c[1];
		if (nvec == 2) {
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = c0*x0[i] + c1*x1[i];
			return;
		}
		const realtype * x2 = dat(X[2]);
		const realtype c2 = c[2];
		if (nvec == 3) {
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = c0*x0[i] + c1*x1[i] + c2*x2[i];
			return;
		}
		// element by element, so that z may be any of the inputs
		for (sunindextype i=lo; i<hi; ++i) {
			realtype s = c0*x0[i] + c1*x1[i] + c2*x2[i];
			for (int j=3; j<nvec; ++j)
				s += c[j]*dat(X[j])[i];
			zd[i] = s;
		}
	});
	return 0;
}


/*! Z_j = a_j x + Y_j */
int scaleAddMulti(int nvec, realtype * a, N_Vector x, N_Vector * Y, N_Vector * Z) {
	if (nvec < 1)
		return -1;
	const realtype * xd = dat(x);
	forRange(len(x), [=](sunindextype lo, sunindextype hi) {
		for (int j=0; j<nvec; ++j) {
			const realtype aj = a[j];
			const realtype * yd = dat(Y[j]);
			realtype * zd = dat(Z[j]);
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = aj*xd[i] + yd[i];
		}
	});
	return 0;
}


/*! d_j = x . Y_j */
int dotProdMulti(int nvec, N_Vector x, N_Vector * Y, realtype * d) {
	if (nvec < 1)
		return -1;
	if (nvec > MULTI_MAX_VECTORS) {
		for (int j=0; j<nvec; ++j)
			d[j] = dotProd(x, Y[j]);
		return 0;
	}
	// one pass over the blocks of x for all products (one parallel region, x from the cache)
	const realtype * xd = dat(x);
	sumRangeMulti(len(x), nvec, [=](sunindextype lo, sunindextype hi, int j) {
		const realtype * yd = dat(Y[j]);
		realtype sum = 0;
		for (sunindextype i=lo; i<hi; ++i)
			sum += xd[i]*yd[i];
		return sum;
	}, d);
	return 0;
}


// *** vector array operations ***

/*! Z_j = a X_j + b Y_j */
int linearSumVectorArray(int nvec, realtype a, N_Vector * X, realtype b, N_Vector * Y, N_Vector * Z) {
	if (nvec < 1)
		return -1;
	if (len(Z[0]) < BLOCKED_MIN_LENGTH) {
		for (int j=0; j<nvec; ++j)
			linearSum(a, X[j], b, Y[j], Z[j]);
		return 0;
	}
	// all vectors block by block in one parallel region
	forRange(len(Z[0]), [=](sunindextype lo, sunindextype hi) {
		for (int j=0; j<nvec; ++j) {
			// the special cases of linearSum(), so that the bits are those of single sums
			linearSumRange(a, dat(X[j]), b, dat(Y[j]), dat(Z[j]), lo, hi);
		}
	});
	return 0;
}


/*! Z_j = c_j X_j */
int scaleVectorArray(int nvec, realtype * c, N_Vector * X, N_Vector * Z) {
	if (nvec < 1)
		return -1;
	if (len(Z[0]) < BLOCKED_MIN_LENGTH) {
		for (int j=0; j<nvec; ++j)
			scale(c[j], X[j], Z[j]);
		return 0;
	}
	forRange(len(Z[0]), [=](sunindextype lo, sunindextype hi) {
		for (int j=0; j<nvec; ++j) {
			if (c[j] != 1 || dat(X[j]) != dat(Z[j]))
				scaleRange(c[j], dat(X[j]), dat(Z[j]), lo, hi);
		}
	});
	return 0;
}


/*! Z_j = c */
int constVectorArray(int nvec, realtype c, N_Vector * Z) {
	if (nvec < 1)
		return -1;
	if (len(Z[0]) < BLOCKED_MIN_LENGTH) {
		for (int j=0; j<nvec; ++j)
			constant(c, Z[j]);
		return 0;
	}
	forRange(len(Z[0]), [=](sunindextype lo, sunindextype hi) {
		for (int j=0; j<nvec; ++j) {
			realtype * zd = dat(Z[j]);
			for (sunindextype i=lo; i<hi; ++i)
				zd[i] = c;
		}
	});
	return 0;
}


/*! nrm_j = wrms(X_j, W_j) */
int wrmsNormVectorArray(int nvec, N_Vector * X, N_Vector * W, realtype * nrm) {
	if (nvec < 1)
		return -1;
	if (nvec > MULTI_MAX_VECTORS) {
		for (int j=0; j<nvec; ++j)
			nrm[j] = wrmsNorm(X[j], W[j]);
		return 0;
	}
	sumRangeMulti(len(X[0]), nvec, [=](sunindextype lo, sunindextype hi, int j) {
		const realtype * xd = dat(X[j]);
		const realtype * wd = dat(W[j]);
		realtype sum = 0;
		for (sunindextype i=lo; i<hi; ++i) {
			const realtype p = xd[i]*wd[i];
			sum += p*p;
		}
		return sum;
	}, nrm);
	for (int j=0; j<nvec; ++j)
		nrm[j] = rms(nrm[j], len(X[j]));
	return 0;
}


/*! nrm_j = masked wrms(X_j, W_j, id) */
int wrmsNormMaskVectorArray(int nvec, N_Vector * X, N_Vector * W, N_Vector id, realtype * nrm) {
	if (nvec < 1)
		return -1;
	if (nvec > MULTI_MAX_VECTORS) {
		for (int j=0; j<nvec; ++j)
			nrm[j] = wrmsNormMask(X[j], W[j], id);
		return 0;
	}
	const realtype * idd = dat(id);
	sumRangeMulti(len(X[0]), nvec, [=](sunindextype lo, sunindextype hi, int j) {
		const realtype * xd = dat(X[j]);
		const realtype * wd = dat(W[j]);
		realtype sum = 0;
		for (sunindextype i=lo; i<hi; ++i) {
			if (idd[i] > 0) {
				const realtype p = xd[i]*wd[i];
				sum += p*p;
			}
		}
		return sum;
	}, nrm);
	for (int j=0; j<nvec; ++j)
		nrm[j] = rms(nrm[j], len(X[j]));
	return 0;
}


// *** local reductions (a serial vector is all local) ***

realtype wsqrSumLocal(N_Vector x, N_Vector w) {
	return weightedSquareSum(x, w);
}

realtype wsqrSumMaskLocal(N_Vector x, N_Vector w, N_Vector id) {
	return weightedSquareSumMask(x, w, id);
}


// *** the most frequent operations on short vectors, compiled for AVX2 ***
//
// The integrator calls these some ten times per step on the few hundred values of a 1D model:
// there the call that chooses the AVX2 loop inside the operation costs a measurable share of the
// operation. Vectors shorter than BLOCKED_MIN_LENGTH on processors with AVX2 get these in their
// operations table instead; each computes exactly what its operation computes (the same loops,
// see runShortAVX2()) and passes a long vector on to the operation itself.

__attribute__((target("avx2"))) void linearSumShort(realtype a, N_Vector x, realtype b, N_Vector y, N_Vector z) {
	const sunindextype n = len(z);
	if (n >= BLOCKED_MIN_LENGTH) {
		linearSum(a, x, b, y, z);
		return;
	}
	linearSumRange(a, dat(x), b, dat(y), dat(z), 0, n);
}


__attribute__((target("avx2"))) void scaleShort(realtype c, N_Vector x, N_Vector z) {
	const sunindextype n = len(z);
	if (n >= BLOCKED_MIN_LENGTH) {
		scale(c, x, z);
		return;
	}
	const realtype * xd = dat(x);
	realtype * zd = dat(z);
	if (xd == zd && c == 1)
		return;
	scaleRange(c, xd, zd, 0, n);
}


__attribute__((target("avx2"))) void constantShort(realtype c, N_Vector z) {
	const sunindextype n = len(z);
	if (n >= BLOCKED_MIN_LENGTH) {
		constant(c, z);
		return;
	}
	realtype * zd = dat(z);
	for (sunindextype i=0; i<n; ++i)
		zd[i] = c;
}


__attribute__((target("avx2"))) int scaleAddMultiShort(int nvec, realtype * a, N_Vector x, N_Vector * Y, N_Vector * Z) {
	const sunindextype n = len(x);
	if (nvec < 1 || n >= BLOCKED_MIN_LENGTH)
		return scaleAddMulti(nvec, a, x, Y, Z);
	const realtype * xd = dat(x);
	for (int j=0; j<nvec; ++j) {
		const realtype aj = a[j];
		const realtype * yd = dat(Y[j]);
		realtype * zd = dat(Z[j]);
		for (sunindextype i=0; i<n; ++i)
			zd[i] = aj*xd[i] + yd[i];
	}
	return 0;
}

} // namespace


bool installFastSerialVectorOps(N_Vector v) {
	if (v == nullptr || v->ops == nullptr || v->ops->nvgetvectorid == nullptr || v->content == nullptr
		|| N_VGetVectorID(v) != SUNDIALS_NVEC_SERIAL)
		return false;
	N_Vector_Ops ops = v->ops;
	const bool shortAVX2 = HAVE_AVX2 && len(v) < BLOCKED_MIN_LENGTH;
	ops->nvlinearsum		= shortAVX2 ? linearSumShort : linearSum;
	ops->nvconst			= shortAVX2 ? constantShort : constant;
	ops->nvprod				= prod;
	ops->nvdiv				= quotient;
	ops->nvscale			= shortAVX2 ? scaleShort : scale;
	ops->nvabs				= absolute;
	ops->nvinv				= inv;
	ops->nvaddconst			= addConst;
	ops->nvdotprod			= dotProd;
	ops->nvmaxnorm			= maxNorm;
	ops->nvwrmsnorm			= wrmsNorm;
	ops->nvwrmsnormmask		= wrmsNormMask;
	ops->nvmin				= minimum;
	ops->nvwl2norm			= wl2Norm;
	ops->nvl1norm			= l1Norm;
	ops->nvcompare			= compare;
	ops->nvinvtest			= invTest;
	ops->nvconstrmask		= constrMask;
	ops->nvminquotient		= minQuotient;

	ops->nvlinearcombination	= linearCombination;
	ops->nvscaleaddmulti		= shortAVX2 ? scaleAddMultiShort : scaleAddMulti;
	ops->nvdotprodmulti			= dotProdMulti;

	ops->nvlinearsumvectorarray		= linearSumVectorArray;
	ops->nvscalevectorarray			= scaleVectorArray;
	ops->nvconstvectorarray			= constVectorArray;
	ops->nvwrmsnormvectorarray		= wrmsNormVectorArray;
	ops->nvwrmsnormmaskvectorarray	= wrmsNormMaskVectorArray;

	ops->nvdotprodlocal		= dotProd;
	ops->nvmaxnormlocal		= maxNorm;
	ops->nvminlocal			= minimum;
	ops->nvl1normlocal		= l1Norm;
	ops->nvinvtestlocal		= invTest;
	ops->nvconstrmasklocal	= constrMask;
	ops->nvminquotientlocal	= minQuotient;
	ops->nvwsqrsumlocal		= wsqrSumLocal;
	ops->nvwsqrsummasklocal	= wsqrSumMaskLocal;
	return true;
}


bool hasFastSerialVectorOps(N_Vector v) {
	return v != nullptr && v->ops != nullptr && v->ops->nvwrmsnorm == wrmsNorm;
}


void errorWeights(realtype relTol, N_Vector y, N_Vector absTol, realtype absTolScalar, N_Vector w) {
	const realtype * yd = dat(y);
	realtype * wd = dat(w);
	if (absTol != nullptr) {
		const realtype * ad = dat(absTol);
		forRange(len(w), [=](sunindextype lo, sunindextype hi) {
			for (sunindextype i=lo; i<hi; ++i)
				wd[i] = 1/(relTol*std::fabs(yd[i]) + ad[i]);
		});
	}
	else {
		forRange(len(w), [=](sunindextype lo, sunindextype hi) {
			for (sunindextype i=lo; i<hi; ++i)
				wd[i] = 1/(std::fabs(yd[i])*relTol + absTolScalar);
		});
	}
}

} // namespace TIVANO
