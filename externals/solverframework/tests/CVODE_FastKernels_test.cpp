/*	Tests of our compiled kernels for CVODE: the serial N_Vector operations
	against plain loops of their defining formulas (and the library's serial
	functions), the fused, vector array, masked and compare operations, aliased
	outputs; the band LU solver against a dense solve and against the library's
	band solver, singular matrices, input checks; the band matrix kernels; and
	that the CVODE band module uses all of them.
*/
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <omp.h>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunmatrix/sunmatrix_band.h>
#include <sunmatrix/sunmatrix_dense.h>

#include <TIVANO_CVodeData.h>
#include <TIVANO_FastSerialVectorOps.h>
#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_LESBand.h>
#include <TIVANO_LESDense.h>
#include <TIVANO_SUNBandLU.h>
#include <TIVANO_SundialsHandles.h>

#include "CVODETestModels.h"

using namespace TIVANO;

namespace {

/*! Reproducible values in [-1, 1) (linear congruential generator). */
class Values {
public:
	explicit Values(unsigned int seed) : m_s(seed) {}
	double next() {
		m_s = m_s*1664525u + 1013904223u;
		return 2.0*(m_s >> 8)/double(1u << 24) - 1.0;
	}
private:
	unsigned int m_s;
};

/*! Fixture with a SUNDIALS context and vectors with and without our kernels. */
class FastSerialVectorOps : public ::testing::Test {
protected:
	void SetUp() override {
		SUNContext ctx = nullptr;
		ASSERT_EQ(SUNContext_Create(nullptr, &ctx), 0);
		m_ctx.reset(ctx);
	}
	/*! Vector of n values with our kernels, filled with reproducible values; every
		fifth value is 0 when withZeros is set.
	*/
	N_Vector fast(unsigned int n, unsigned int seed, bool withZeros = false) {
		N_Vector v = N_VNew_Serial(static_cast<sunindextype>(n), m_ctx.get());
		m_vectors.emplace_back(v);
		EXPECT_TRUE(installFastSerialVectorOps(v));
		Values g(seed);
		for (unsigned int i=0; i<n; ++i)
			NV_Ith_S(v, i) = (withZeros && i % 5 == 2) ? 0.0 : g.next()*(1 + i % 3);
		return v;
	}
	/*! Copy of the values of v (for the plain loops). */
	static std::vector<double> values(N_Vector v) {
		return std::vector<double>(NV_DATA_S(v), NV_DATA_S(v) + NV_LENGTH_S(v));
	}
	/*! Library vector (its own serial kernels) with the values of v. */
	N_Vector libraryCopy(N_Vector v) {
		N_Vector w = N_VNew_Serial(NV_LENGTH_S(v), m_ctx.get());
		m_vectors.emplace_back(w);
		EXPECT_FALSE(hasFastSerialVectorOps(w));
		for (sunindextype i=0; i<NV_LENGTH_S(v); ++i)
			NV_Ith_S(w, i) = NV_Ith_S(v, i);
		return w;
	}
	/*! Expects the values of v to be exactly ref. */
	static void expectValues(N_Vector v, const std::vector<double> & ref) {
		ASSERT_EQ(static_cast<std::size_t>(NV_LENGTH_S(v)), ref.size());
		for (std::size_t i=0; i<ref.size(); ++i)
			EXPECT_EQ(NV_Ith_S(v, i), ref[i]) << i;
	}
	/*! Expects the values of v to be those of w up to rounding (the inputs are of order 1). */
	static void expectClose(N_Vector v, N_Vector w) {
		ASSERT_EQ(NV_LENGTH_S(v), NV_LENGTH_S(w));
		for (sunindextype i=0; i<NV_LENGTH_S(v); ++i)
			EXPECT_NEAR(NV_Ith_S(v, i), NV_Ith_S(w, i), 1e-14*(1 + std::fabs(NV_Ith_S(w, i)))) << i;
	}

	SUNContextHolder			m_ctx;
	std::vector<NVectorHolder>	m_vectors;
};


/*! Element-wise operation z = f(x, y) on vectors with our kernels, compared with
	the plain loop and with the library's function.
*/
struct ElementwiseCase {
	const char * name;
	std::function<void(N_Vector, N_Vector, N_Vector)> op;		// z = op(x, y)
	std::function<double(double, double)> formula;
	std::function<void(N_Vector, N_Vector, N_Vector)> library;
};

const double A = 0.75;
const double B = -1.5;

const ElementwiseCase ELEMENTWISE_CASES[] = {
	{"LinearSum", [](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum(A, x, B, y, z); },
		[](double x, double y) { return A*x + B*y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum_Serial(A, x, B, y, z); }},
	{"LinearSumEqualFactors", [](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum(A, x, A, y, z); },
		[](double x, double y) { return A*x + A*y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum_Serial(A, x, A, y, z); }},
	{"LinearSumOnePlus", [](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum(1.0, x, B, y, z); },
		[](double x, double y) { return x + B*y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum_Serial(1.0, x, B, y, z); }},
	{"LinearSumPlusOne", [](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum(A, x, 1.0, y, z); },
		[](double x, double y) { return A*x + y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum_Serial(A, x, 1.0, y, z); }},
	{"Sum", [](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum(1.0, x, 1.0, y, z); },
		[](double x, double y) { return x + y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum_Serial(1.0, x, 1.0, y, z); }},
	{"Difference", [](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum(1.0, x, -1.0, y, z); },
		[](double x, double y) { return x - y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VLinearSum_Serial(1.0, x, -1.0, y, z); }},
	{"Prod", [](N_Vector x, N_Vector y, N_Vector z) { N_VProd(x, y, z); },
		[](double x, double y) { return x*y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VProd_Serial(x, y, z); }},
	{"Div", [](N_Vector x, N_Vector y, N_Vector z) { N_VDiv(x, y, z); },
		[](double x, double y) { return x/y; },
		[](N_Vector x, N_Vector y, N_Vector z) { N_VDiv_Serial(x, y, z); }},
	{"Scale", [](N_Vector x, N_Vector, N_Vector z) { N_VScale(A, x, z); },
		[](double x, double) { return A*x; },
		[](N_Vector x, N_Vector, N_Vector z) { N_VScale_Serial(A, x, z); }},
	{"ScaleOne", [](N_Vector x, N_Vector, N_Vector z) { N_VScale(1.0, x, z); },
		[](double x, double) { return x; },
		[](N_Vector x, N_Vector, N_Vector z) { N_VScale_Serial(1.0, x, z); }},
	{"ScaleMinusOne", [](N_Vector x, N_Vector, N_Vector z) { N_VScale(-1.0, x, z); },
		[](double x, double) { return -x; },
		[](N_Vector x, N_Vector, N_Vector z) { N_VScale_Serial(-1.0, x, z); }},
	{"Abs", [](N_Vector x, N_Vector, N_Vector z) { N_VAbs(x, z); },
		[](double x, double) { return std::fabs(x); },
		[](N_Vector x, N_Vector, N_Vector z) { N_VAbs_Serial(x, z); }},
	{"Inv", [](N_Vector x, N_Vector, N_Vector z) { N_VInv(x, z); },
		[](double x, double) { return 1/x; },
		[](N_Vector x, N_Vector, N_Vector z) { N_VInv_Serial(x, z); }},
	{"AddConst", [](N_Vector x, N_Vector, N_Vector z) { N_VAddConst(x, B, z); },
		[](double x, double) { return x + B; },
		[](N_Vector x, N_Vector, N_Vector z) { N_VAddConst_Serial(x, B, z); }},
	{"Const", [](N_Vector, N_Vector, N_Vector z) { N_VConst(B, z); },
		[](double, double) { return B; },
		[](N_Vector, N_Vector, N_Vector z) { N_VConst_Serial(B, z); }},
	{"Compare", [](N_Vector x, N_Vector, N_Vector z) { N_VCompare(0.5, x, z); },
		[](double x, double) { return std::fabs(x) >= 0.5 ? 1.0 : 0.0; },
		[](N_Vector x, N_Vector, N_Vector z) { N_VCompare_Serial(0.5, x, z); }},
};

} // namespace


TEST_F(FastSerialVectorOps, InstalledOnSerialVectorsAndCarriedByClones) {
	EXPECT_FALSE(installFastSerialVectorOps(nullptr));
	EXPECT_FALSE(hasFastSerialVectorOps(nullptr));
	N_Vector v = fast(6, 1);
	EXPECT_TRUE(hasFastSerialVectorOps(v));
	// the serial content stays: length, data and the array functions
	EXPECT_EQ(N_VGetVectorID(v), SUNDIALS_NVEC_SERIAL);
	EXPECT_EQ(N_VGetLength(v), 6);
	EXPECT_EQ(N_VGetArrayPointer(v), NV_DATA_S(v));
	NVectorHolder clone(N_VClone(v));
	ASSERT_TRUE(clone);
	EXPECT_TRUE(hasFastSerialVectorOps(clone.get()));
	EXPECT_EQ(N_VGetLength(clone.get()), 6);
	EXPECT_NE(N_VGetArrayPointer(clone.get()), N_VGetArrayPointer(v));
	N_VScale(2.0, v, clone.get());
	EXPECT_EQ(NV_Ith_S(clone.get(), 3), 2*NV_Ith_S(v, 3));
	// a vector of another kind is left alone
	SUNMatrixHolder dense(SUNDenseMatrix(2, 2, m_ctx.get()));
	NVectorHolder empty(N_VNewEmpty(m_ctx.get()));
	ASSERT_TRUE(empty);
	EXPECT_FALSE(installFastSerialVectorOps(empty.get()));
}


TEST_F(FastSerialVectorOps, OperationsOfAShortVectorsTableServeLongVectorsToo) {
	// a short vector's table may hold kernels of its own for short vectors; given long vectors
	// (of another table) they must compute what the long vectors' own table computes
	N_Vector s = fast(7, 3);
	const unsigned int n = 9001;
	typedef void (*Op)(N_Vector_Ops ops, N_Vector x, N_Vector y, N_Vector z);
	struct Case { const char * name; Op op; };
	const Case cases[] = {
		{ "linear sum", [](N_Vector_Ops o, N_Vector x, N_Vector y, N_Vector z) { o->nvlinearsum(0.5, x, -2.0, y, z); } },
		{ "sum", [](N_Vector_Ops o, N_Vector x, N_Vector y, N_Vector z) { o->nvlinearsum(1.0, x, 1.0, y, z); } },
		{ "scale", [](N_Vector_Ops o, N_Vector x, N_Vector, N_Vector z) { o->nvscale(-3.0, x, z); } },
		{ "constant", [](N_Vector_Ops o, N_Vector, N_Vector, N_Vector z) { o->nvconst(0.25, z); } },
		{ "scale-add", [](N_Vector_Ops o, N_Vector x, N_Vector y, N_Vector z) {
			realtype a[] = { 1.5 };
			N_Vector Y[] = { y };
			N_Vector Z[] = { z };
			ASSERT_EQ(o->nvscaleaddmulti(1, a, x, Y, Z), 0);
		} }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		N_Vector x = fast(n, 17);
		N_Vector y = fast(n, 19);
		N_Vector zShort = fast(n, 1);
		N_Vector zLong = fast(n, 1);
		c.op(s->ops, x, y, zShort);
		c.op(x->ops, x, y, zLong);
		expectValues(zShort, values(zLong));
	}
}


TEST_F(FastSerialVectorOps, ElementwiseOperationsMatchPlainLoopsAndLibrary) {
	for (const ElementwiseCase & c : ELEMENTWISE_CASES) {
		SCOPED_TRACE(c.name);
		for (unsigned int n : {1u, 2u, 7u, 400u}) {
			SCOPED_TRACE(n);
			N_Vector x = fast(n, 11 + n);
			N_Vector y = fast(n, 29 + n);
			N_Vector z = fast(n, 5);
			std::vector<double> xv = values(x), yv = values(y), ref(n);
			for (unsigned int i=0; i<n; ++i)
				ref[i] = c.formula(xv[i], yv[i]);
			N_Vector xl = libraryCopy(x), yl = libraryCopy(y), zl = libraryCopy(z);
			c.op(x, y, z);
			c.library(xl, yl, zl);
			expectValues(z, ref);
			expectClose(z, zl);
			expectValues(x, xv);
			expectValues(y, yv);
			// output in place of the first and of the second input
			c.op(x, y, x);
			expectValues(x, ref);
			N_Vector x2 = fast(n, 11 + n);
			c.op(x2, y, y);
			expectValues(y, ref);
		}
	}
}


TEST_F(FastSerialVectorOps, ReductionsMatchPlainLoopsAndLibrary) {
	for (unsigned int n : {1u, 3u, 8u, 401u}) {
		SCOPED_TRACE(n);
		N_Vector x = fast(n, 3 + n);
		N_Vector w = fast(n, 17 + n);
		N_Vector id = fast(n, 41 + n, true);		// negative, zero and positive mask values
		const std::vector<double> xv = values(x), wv = values(w), iv = values(id);
		double dot = 0, sq = 0, sqMask = 0, l1 = 0, maxAbs = 0, minimum = xv[0];
		for (unsigned int i=0; i<n; ++i) {
			dot += xv[i]*wv[i];
			sq += (xv[i]*wv[i])*(xv[i]*wv[i]);
			if (iv[i] > 0)
				sqMask += (xv[i]*wv[i])*(xv[i]*wv[i]);
			l1 += std::fabs(xv[i]);
			maxAbs = std::max(maxAbs, std::fabs(xv[i]));
			minimum = std::min(minimum, xv[i]);
		}
		EXPECT_EQ(N_VDotProd(x, w), dot);
		EXPECT_EQ(N_VWrmsNorm(x, w), std::sqrt(sq/n));
		EXPECT_EQ(N_VWrmsNormMask(x, w, id), std::sqrt(sqMask/n));
		EXPECT_EQ(N_VWL2Norm(x, w), std::sqrt(sq));
		EXPECT_EQ(N_VL1Norm(x), l1);
		EXPECT_EQ(N_VMaxNorm(x), maxAbs);
		EXPECT_EQ(N_VMin(x), minimum);
		EXPECT_EQ(N_VWSqrSumLocal(x, w), sq);
		EXPECT_EQ(N_VWSqrSumMaskLocal(x, w, id), sqMask);
		EXPECT_EQ(N_VDotProdLocal(x, w), dot);
		EXPECT_EQ(N_VMaxNormLocal(x), maxAbs);
		EXPECT_EQ(N_VMinLocal(x), minimum);
		EXPECT_EQ(N_VL1NormLocal(x), l1);
		// the library's kernels give the same up to rounding
		N_Vector xl = libraryCopy(x), wl = libraryCopy(w), idl = libraryCopy(id);
		EXPECT_NEAR(N_VWrmsNorm(x, w), N_VWrmsNorm_Serial(xl, wl), 1e-14*std::sqrt(sq/n));
		EXPECT_NEAR(N_VWrmsNormMask(x, w, id), N_VWrmsNormMask_Serial(xl, wl, idl), 1e-14*std::sqrt(sqMask/n) + 1e-300);
		EXPECT_NEAR(N_VDotProd(x, w), N_VDotProd_Serial(xl, wl), 1e-13*l1);
		EXPECT_EQ(N_VMaxNorm(x), N_VMaxNorm_Serial(xl));
		EXPECT_EQ(N_VMin(x), N_VMin_Serial(xl));
		expectValues(x, xv);
	}
}


/*	Long vectors (2D and 3D models) are worked on in fixed blocks, very long ones by the
	OpenMP team: the results must be the same bits on 1, 2 and 8 threads, the element-wise
	operations those of the plain loops, the sums those of the plain loops up to rounding (they
	add up block by block). Lengths just below and at the blocked length, on the team, and ones
	that do not divide into the blocks evenly.
*/
TEST_F(FastSerialVectorOps, LongVectorsGiveTheSameBitsOnEveryThreadCount) {
	const int threadsBefore = omp_get_max_threads();
	for (unsigned int n : {8191u, 8192u, 20001u, 100003u}) {
		SCOPED_TRACE(n);
		N_Vector x = fast(n, 5 + n);
		N_Vector w = fast(n, 23 + n);
		N_Vector id = fast(n, 47 + n, true);
		N_Vector z = fast(n, 1);
		N_Vector y = fast(n, 2);
		const std::vector<double> xv = values(x), wv = values(w), iv = values(id);
		double dot = 0, sq = 0, l1 = 0, sqMask = 0;
		for (unsigned int i=0; i<n; ++i) {
			dot += xv[i]*wv[i];
			sq += (xv[i]*wv[i])*(xv[i]*wv[i]);
			if (iv[i] > 0)
				sqMask += (xv[i]*wv[i])*(xv[i]*wv[i]);
			l1 += std::fabs(xv[i]);
		}
		std::vector<std::vector<double> > first;
		for (int threads : {1, 2, 8}) {
			SCOPED_TRACE(threads);
			omp_set_num_threads(threads);
			std::vector<double> r = { N_VDotProd(x, w), N_VWrmsNorm(x, w), N_VWrmsNormMask(x, w, id), N_VL1Norm(x),
									  N_VMaxNorm(x), N_VMin(x), N_VMinQuotient(x, w), N_VWSqrSumLocal(x, w) };
			N_VLinearSum(0.5, x, -2.0, w, z);
			std::vector<double> zv = values(z);
			for (unsigned int i=0; i<n; ++i)
				ASSERT_EQ(zv[i], 0.5*xv[i] - 2.0*wv[i]) << i;
			N_Vector X[] = { x, w, id, z };
			realtype c[] = { 1.5, -0.25, 2.0, 0.125 };
			ASSERT_EQ(N_VLinearCombination(4, c, X, y), 0);
			const std::vector<double> yv = values(y);
			for (unsigned int i=0; i<n; ++i)
				ASSERT_EQ(yv[i], 1.5*xv[i] - 0.25*wv[i] + 2.0*iv[i] + 0.125*zv[i]) << i;
			r.push_back(N_VInvTest(id, z) ? 1.0 : 0.0);
			const std::vector<double> invv = values(z);
			r.insert(r.end(), invv.begin(), invv.end());
			EXPECT_NEAR(r[0], dot, 1e-13*l1);
			EXPECT_NEAR(r[1], std::sqrt(sq/n), 1e-14*std::sqrt(sq/n));
			EXPECT_NEAR(r[2], std::sqrt(sqMask/n), 1e-14*std::sqrt(sqMask/n));
			EXPECT_NEAR(r[3], l1, 1e-14*l1);
			if (first.empty())
				first.push_back(r);
			else
				EXPECT_EQ(r, first.front());
		}
		// short vectors add up in index order; long ones block by block, on every thread count
		if (n < 8192) {
			EXPECT_EQ(first.front()[0], dot);
		}
	}
	omp_set_num_threads(threadsBefore);
}


/*! The fused and vector array operations on long vectors run all vectors block by block in
	one pass: each result must have the bits of the single operation on that vector (the Krylov
	solver and the integrator mix both forms), on every thread count, also with the outputs in
	place of inputs and with factors of 1 and -1 (the single operations' special cases).
*/
TEST_F(FastSerialVectorOps, LongVectorArraysGiveTheBitsOfSingleOperationsOnEveryThreadCount) {
	const int threadsBefore = omp_get_max_threads();
	const int NV = 5;
	for (unsigned int n : {8192u, 20001u}) {
		SCOPED_TRACE(n);
		N_Vector X[NV], Y[NV], W[NV], Z[NV];
		for (int j=0; j<NV; ++j) {
			X[j] = fast(n, 400 + j);
			Y[j] = fast(n, 500 + j);
			W[j] = fast(n, 600 + j);
			Z[j] = fast(n, 700 + j);
		}
		N_Vector x = fast(n, 800);
		N_Vector id = fast(n, 900, true);
		N_Vector ref = fast(n, 1);
		realtype c[NV] = { 1.0, -1.0, 0.375, -2.5, 1.0 };
		for (int threads : {1, 2, 3, 8}) {
			SCOPED_TRACE(threads);
			omp_set_num_threads(threads);
			realtype d[NV], nrm[NV], nrmMask[NV];
			ASSERT_EQ(N_VDotProdMulti(NV, x, X, d), 0);
			ASSERT_EQ(N_VWrmsNormVectorArray(NV, X, W, nrm), 0);
			ASSERT_EQ(N_VWrmsNormMaskVectorArray(NV, X, W, id, nrmMask), 0);
			for (int j=0; j<NV; ++j) {
				EXPECT_EQ(d[j], N_VDotProd(x, X[j])) << j;
				EXPECT_EQ(nrm[j], N_VWrmsNorm(X[j], W[j])) << j;
				EXPECT_EQ(nrmMask[j], N_VWrmsNormMask(X[j], W[j], id)) << j;
			}
			for (realtype a : {1.0, 0.75}) {
				for (realtype b : {1.0, -1.0, -1.5}) {
					ASSERT_EQ(N_VLinearSumVectorArray(NV, a, X, b, Y, Z), 0);
					for (int j=0; j<NV; ++j) {
						N_VLinearSum(a, X[j], b, Y[j], ref);
						expectValues(Z[j], values(ref));
					}
				}
			}
			// in place: Z_j = a Z_j + b Y_j, then Z_j = c_j Z_j
			std::vector<std::vector<double> > before;
			for (int j=0; j<NV; ++j)
				before.push_back(values(Z[j]));
			ASSERT_EQ(N_VLinearSumVectorArray(NV, 0.5, Z, -1.0, Y, Z), 0);
			ASSERT_EQ(N_VScaleVectorArray(NV, c, Z, Z), 0);
			for (int j=0; j<NV; ++j) {
				std::vector<double> r(n);
				for (unsigned int i=0; i<n; ++i)
					r[i] = c[j]*(0.5*before[j][i] - NV_Ith_S(Y[j], i));
				expectValues(Z[j], r);
			}
			ASSERT_EQ(N_VScaleVectorArray(NV, c, X, Z), 0);
			for (int j=0; j<NV; ++j) {
				N_VScale(c[j], X[j], ref);
				expectValues(Z[j], values(ref));
			}
			ASSERT_EQ(N_VConstVectorArray(NV, -0.5, Z), 0);
			for (int j=0; j<NV; ++j)
				expectValues(Z[j], std::vector<double>(n, -0.5));
		}
	}
	omp_set_num_threads(threadsBefore);
}


TEST_F(FastSerialVectorOps, InvTestConstrMaskAndMinQuotient) {
	const unsigned int n = 12;
	N_Vector x = fast(n, 7, true);		// zeros at 2 and 7
	N_Vector z = fast(n, 8);
	const std::vector<double> xv = values(x), zv = values(z);
	EXPECT_EQ(N_VInvTest(x, z), SUNFALSE);
	for (unsigned int i=0; i<n; ++i)
		EXPECT_EQ(NV_Ith_S(z, i), (xv[i] == 0) ? zv[i] : 1/xv[i]) << i;
	EXPECT_EQ(N_VInvTestLocal(x, z), SUNFALSE);
	N_Vector nz = fast(n, 9);
	EXPECT_EQ(N_VInvTest(nz, z), SUNTRUE);
	for (unsigned int i=0; i<n; ++i)
		EXPECT_EQ(NV_Ith_S(z, i), 1/NV_Ith_S(nz, i));

	// constraint codes 2 (> 0), 1 (>= 0), -1 (<= 0), -2 (< 0), 0 (none), against values -1, 0, 1
	const double codes[] = {2, 1, -1, -2, 0};
	const double xs[] = {-1, 0, 1};
	N_Vector c = fast(15, 1), y = fast(15, 2), m = fast(15, 3);
	std::vector<double> expected;
	for (unsigned int k=0; k<5; ++k)
		for (unsigned int j=0; j<3; ++j) {
			NV_Ith_S(c, 3*k + j) = codes[k];
			NV_Ith_S(y, 3*k + j) = xs[j];
			const double v = xs[j];
			bool ok = (codes[k] == 2) ? v > 0 : (codes[k] == 1) ? v >= 0 : (codes[k] == -1) ? v <= 0
					: (codes[k] == -2) ? v < 0 : true;
			expected.push_back(ok ? 0.0 : 1.0);
		}
	EXPECT_EQ(N_VConstrMask(c, y, m), SUNFALSE);
	expectValues(m, expected);
	EXPECT_EQ(N_VConstrMaskLocal(c, y, m), SUNFALSE);
	N_VConst(0.0, c);
	EXPECT_EQ(N_VConstrMask(c, y, m), SUNTRUE);
	expectValues(m, std::vector<double>(15, 0.0));

	// quotients only where the denominator is not 0
	N_Vector num = fast(n, 21);
	double q = BIG_REAL;
	for (unsigned int i=0; i<n; ++i)
		if (xv[i] != 0)
			q = std::min(q, NV_Ith_S(num, i)/xv[i]);
	EXPECT_EQ(N_VMinQuotient(num, x), q);
	EXPECT_EQ(N_VMinQuotientLocal(num, x), q);
	N_VConst(0.0, x);
	EXPECT_EQ(N_VMinQuotient(num, x), BIG_REAL);
}


TEST_F(FastSerialVectorOps, FusedAndVectorArrayOperations) {
	const unsigned int n = 37;
	const unsigned int NV = 6;
	realtype c[NV] = {0.5, -1.25, 2.0, 1.0, -0.125, 3.5};
	for (unsigned int nvec=1; nvec<=NV; ++nvec) {
		SCOPED_TRACE(nvec);
		N_Vector X[NV];
		std::vector<std::vector<double>> xv;
		for (unsigned int j=0; j<nvec; ++j) {
			X[j] = fast(n, 100 + j);
			xv.push_back(values(X[j]));
		}
		std::vector<double> ref(n);
		for (unsigned int i=0; i<n; ++i) {
			double s = c[0]*xv[0][i];
			for (unsigned int j=1; j<nvec; ++j)
				s += c[j]*xv[j][i];
			ref[i] = s;
		}
		N_Vector z = fast(n, 1);
		EXPECT_EQ(N_VLinearCombination(static_cast<int>(nvec), c, X, z), 0);
		expectValues(z, ref);
		// the result in place of the first and of the last input
		EXPECT_EQ(N_VLinearCombination(static_cast<int>(nvec), c, X, X[nvec - 1]), 0);
		expectValues(X[nvec - 1], ref);
		for (unsigned int i=0; i<n; ++i)
			NV_Ith_S(X[nvec - 1], i) = xv[nvec - 1][i];
		EXPECT_EQ(N_VLinearCombination(static_cast<int>(nvec), c, X, X[0]), 0);
		expectValues(X[0], ref);
		for (unsigned int i=0; i<n; ++i)
			NV_Ith_S(X[0], i) = xv[0][i];

		// Z_j = c_j x + Y_j, Z in place of Y
		N_Vector x = fast(n, 77);
		N_Vector Y[NV], Z[NV];
		for (unsigned int j=0; j<nvec; ++j) {
			Y[j] = fast(n, 200 + j);
			Z[j] = fast(n, 300 + j);
		}
		EXPECT_EQ(N_VScaleAddMulti(static_cast<int>(nvec), c, x, Y, Z), 0);
		for (unsigned int j=0; j<nvec; ++j) {
			std::vector<double> r(n);
			for (unsigned int i=0; i<n; ++i)
				r[i] = c[j]*NV_Ith_S(x, i) + NV_Ith_S(Y[j], i);
			expectValues(Z[j], r);
			EXPECT_EQ(N_VScaleAddMulti(1, &c[j], x, &Y[j], &Y[j]), 0);
			expectValues(Y[j], r);
		}

		realtype d[NV];
		EXPECT_EQ(N_VDotProdMulti(static_cast<int>(nvec), x, X, d), 0);
		for (unsigned int j=0; j<nvec; ++j) {
			double s = 0;
			for (unsigned int i=0; i<n; ++i)
				s += NV_Ith_S(x, i)*xv[j][i];
			EXPECT_EQ(d[j], s);
		}

		// vector arrays: Z_j = a X_j + b Y_j, Z_j = c_j X_j, Z_j = const, norms
		EXPECT_EQ(N_VLinearSumVectorArray(static_cast<int>(nvec), A, X, B, Y, Z), 0);
		for (unsigned int j=0; j<nvec; ++j)
			for (unsigned int i=0; i<n; ++i)
				EXPECT_EQ(NV_Ith_S(Z[j], i), A*xv[j][i] + B*NV_Ith_S(Y[j], i));
		EXPECT_EQ(N_VScaleVectorArray(static_cast<int>(nvec), c, X, Z), 0);
		for (unsigned int j=0; j<nvec; ++j)
			for (unsigned int i=0; i<n; ++i)
				EXPECT_EQ(NV_Ith_S(Z[j], i), c[j]*xv[j][i]);
		EXPECT_EQ(N_VConstVectorArray(static_cast<int>(nvec), -2.5, Z), 0);
		for (unsigned int j=0; j<nvec; ++j)
			expectValues(Z[j], std::vector<double>(n, -2.5));
		N_Vector id = fast(n, 5, true);
		realtype nrm[NV], nrmMask[NV];
		EXPECT_EQ(N_VWrmsNormVectorArray(static_cast<int>(nvec), X, Y, nrm), 0);
		EXPECT_EQ(N_VWrmsNormMaskVectorArray(static_cast<int>(nvec), X, Y, id, nrmMask), 0);
		for (unsigned int j=0; j<nvec; ++j) {
			EXPECT_EQ(nrm[j], N_VWrmsNorm(X[j], Y[j]));
			EXPECT_EQ(nrmMask[j], N_VWrmsNormMask(X[j], Y[j], id));
		}
	}
	// no vectors: a failure code, nothing touched
	N_Vector z = fast(n, 1);
	N_Vector X[1] = {fast(n, 2)};
	EXPECT_NE(N_VLinearCombination(0, c, X, z), 0);
	EXPECT_NE(N_VScaleAddMulti(0, c, z, X, X), 0);
}


TEST_F(FastSerialVectorOps, EmptyVectors) {
	N_Vector x = fast(0, 1), y = fast(0, 2);
	N_VLinearSum(1.0, x, 2.0, y, y);
	N_VConst(1.0, x);
	EXPECT_EQ(N_VDotProd(x, y), 0.0);
	EXPECT_EQ(N_VMaxNorm(x), 0.0);
	EXPECT_EQ(N_VL1Norm(x), 0.0);
	EXPECT_EQ(N_VMin(x), BIG_REAL);
	EXPECT_EQ(N_VInvTest(x, y), SUNTRUE);
}


// *** band LU ***

namespace {

/*! Fixture with a SUNDIALS context and dense reference solves. */
class SUNBandLU : public ::testing::Test {
protected:
	void SetUp() override {
		SUNContext ctx = nullptr;
		ASSERT_EQ(SUNContext_Create(nullptr, &ctx), 0);
		m_ctx.reset(ctx);
	}
	/*! Fills the band of A with reproducible values; diagonal + dominance*(row index parity),
		so that weak diagonals need row exchanges.
	*/
	static void fill(SUNMatrix A, unsigned int seed, double dominance) {
		const sunindextype n = SUNBandMatrix_Columns(A);
		const sunindextype mu = SUNBandMatrix_UpperBandwidth(A), ml = SUNBandMatrix_LowerBandwidth(A);
		Values g(seed);
		for (sunindextype j=0; j<n; ++j)
			for (sunindextype i=std::max<sunindextype>(0, j - mu); i<=std::min(n - 1, j + ml); ++i)
				SM_ELEMENT_B(A, i, j) = g.next() + ((i == j && j % 2 == 0) ? dominance : 0.0);
	}
	/*! Row-major dense copy of the band of A. */
	static std::vector<double> dense(SUNMatrix A) {
		const sunindextype n = SUNBandMatrix_Columns(A);
		const sunindextype mu = SUNBandMatrix_UpperBandwidth(A), ml = SUNBandMatrix_LowerBandwidth(A);
		std::vector<double> D(static_cast<std::size_t>(n*n), 0.0);
		for (sunindextype j=0; j<n; ++j)
			for (sunindextype i=std::max<sunindextype>(0, j - mu); i<=std::min(n - 1, j + ml); ++i)
				D[static_cast<std::size_t>(i*n + j)] = SM_ELEMENT_B(A, i, j);
		return D;
	}
	/*! Solves D x = b by Gauss elimination with partial pivoting (D row-major, copied). */
	static std::vector<double> denseSolve(std::vector<double> D, std::vector<double> b) {
		const std::size_t n = b.size();
		for (std::size_t k=0; k<n; ++k) {
			std::size_t p = k;
			for (std::size_t i=k+1; i<n; ++i)
				if (std::fabs(D[i*n + k]) > std::fabs(D[p*n + k]))
					p = i;
			for (std::size_t j=0; j<n; ++j)
				std::swap(D[k*n + j], D[p*n + j]);
			std::swap(b[k], b[p]);
			for (std::size_t i=k+1; i<n; ++i) {
				const double f = D[i*n + k]/D[k*n + k];
				for (std::size_t j=k; j<n; ++j)
					D[i*n + j] -= f*D[k*n + j];
				b[i] -= f*b[k];
			}
		}
		for (std::size_t k=n; k-- > 0; ) {
			double s = b[k];
			for (std::size_t j=k+1; j<n; ++j)
				s -= D[k*n + j]*b[j];
			b[k] = s/D[k*n + k];
		}
		return b;
	}
	N_Vector vector(sunindextype n) {
		N_Vector v = N_VNew_Serial(n, m_ctx.get());
		m_vectors.emplace_back(v);
		return v;
	}
	SUNContextHolder			m_ctx;
	std::vector<NVectorHolder>	m_vectors;
};

struct BandShape {
	sunindextype n, mu, ml;
};

} // namespace


TEST_F(SUNBandLU, SolvesLikeDenseEliminationAndLibraryBandSolver) {
	// small bandwidths (register paths), wide ones (plain loops), bands as wide as the matrix
	const BandShape shapes[] = {
		{1, 0, 0}, {2, 1, 1}, {5, 0, 0}, {6, 1, 1}, {9, 3, 3}, {40, 3, 3}, {40, 1, 4}, {40, 5, 2},
		{30, 8, 8}, {60, 12, 9}, {50, 10, 20}, {7, 6, 6}, {12, 2, 11}, {400, 3, 3},
		// equal bandwidths of every fixed-length factorisation, interior and last columns
		{40, 2, 2}, {40, 4, 4}, {45, 5, 5}, {50, 6, 6}, {50, 7, 7}, {11, 5, 5}, {17, 8, 8}
	};
	for (const BandShape & s : shapes) {
		for (double dominance : {0.0, 6.0}) {
			SCOPED_TRACE(::testing::Message() << "n=" << s.n << " mu=" << s.mu << " ml=" << s.ml
						 << " dominance=" << dominance);
			SUNMatrixHolder A(SUNBandMatrix(s.n, s.mu, s.ml, m_ctx.get()));
			ASSERT_TRUE(A);
			fill(A.get(), static_cast<unsigned int>(s.n + 7*s.mu + 13*s.ml), dominance);
			const std::vector<double> D = dense(A.get());
			SUNMatrixHolder Alib(SUNBandMatrix(s.n, s.mu, s.ml, m_ctx.get()));
			ASSERT_EQ(SUNMatCopy(A.get(), Alib.get()), SUNMAT_SUCCESS);

			N_Vector b = vector(s.n), x = vector(s.n), xlib = vector(s.n);
			Values g(3);
			std::vector<double> bv(static_cast<std::size_t>(s.n));
			for (sunindextype i=0; i<s.n; ++i)
				bv[i] = NV_Ith_S(b, i) = g.next();
			const std::vector<double> ref = denseSolve(D, bv);

			SUNLinearSolverHolder LS(SUNLinSol_BandLU(A.get(), m_ctx.get()));
			ASSERT_TRUE(LS);
			EXPECT_EQ(SUNLinSolGetType(LS.get()), SUNLINEARSOLVER_DIRECT);
			ASSERT_EQ(SUNLinSolInitialize(LS.get()), SUNLS_SUCCESS);
			ASSERT_EQ(SUNLinSolSetup(LS.get(), A.get()), SUNLS_SUCCESS);
			EXPECT_EQ(SUNLinSolLastFlag(LS.get()), 0);
			ASSERT_EQ(SUNLinSolSolve(LS.get(), A.get(), x, b, 0.0), SUNLS_SUCCESS);

			SUNLinearSolverHolder LSlib(SUNLinSol_Band(b, Alib.get(), m_ctx.get()));
			ASSERT_TRUE(LSlib);
			ASSERT_EQ(SUNLinSolInitialize(LSlib.get()), SUNLS_SUCCESS);
			ASSERT_EQ(SUNLinSolSetup(LSlib.get(), Alib.get()), SUNLS_SUCCESS);
			ASSERT_EQ(SUNLinSolSolve(LSlib.get(), Alib.get(), xlib, b, 0.0), SUNLS_SUCCESS);

			double scale = 0;
			for (double v : ref)
				scale = std::max(scale, std::fabs(v));
			for (sunindextype i=0; i<s.n; ++i) {
				EXPECT_NEAR(NV_Ith_S(x, i), ref[i], 1e-9*scale) << i;
				EXPECT_NEAR(NV_Ith_S(x, i), NV_Ith_S(xlib, i), 1e-12*scale) << i;
				EXPECT_EQ(NV_Ith_S(b, i), bv[i]);
			}
			// the residual of the original matrix is small
			for (sunindextype i=0; i<s.n; ++i) {
				double r = -bv[i];
				for (sunindextype j=0; j<s.n; ++j)
					r += D[static_cast<std::size_t>(i*s.n + j)]*NV_Ith_S(x, j);
				EXPECT_NEAR(r, 0.0, 1e-10*scale) << i;
			}
			// in place (x is b), and the register paths against the plain loops
			N_Vector xb = vector(s.n);
			N_VScale(1.0, b, xb);
			ASSERT_EQ(SUNLinSolSolve(LS.get(), A.get(), xb, xb, 0.0), SUNLS_SUCCESS);
			std::vector<double> plain(bv);
			// the pivots are the solver's: repeat the factorisation on a copy to get them
			SUNMatrixHolder F(SUNBandMatrix(s.n, s.mu, s.ml, m_ctx.get()));
			fill(F.get(), static_cast<unsigned int>(s.n + 7*s.mu + 13*s.ml), dominance);
			std::vector<sunindextype> pivots(static_cast<std::size_t>(s.n));
			ASSERT_EQ(bandLUFactor(SUNBandMatrix_Cols(F.get()), s.n, s.mu, s.ml,
								   SUNBandMatrix_StoredUpperBandwidth(F.get()), pivots.data()), 0);
			std::vector<double> windowed(bv);
			bandLUSolve(SUNBandMatrix_Cols(F.get()), s.n, s.ml, SUNBandMatrix_StoredUpperBandwidth(F.get()),
						pivots.data(), windowed.data());
			bandLUSolvePlain(SUNBandMatrix_Cols(F.get()), s.n, s.ml, SUNBandMatrix_StoredUpperBandwidth(F.get()),
							 pivots.data(), plain.data());
			// the solver multiplies by the reciprocals of the pivots: the same as the windowed solve
			// given them, within rounding of the divisions
			std::vector<double> inverse(static_cast<std::size_t>(s.n));
			bandLUInversePivots(SUNBandMatrix_Cols(F.get()), s.n, SUNBandMatrix_StoredUpperBandwidth(F.get()),
								inverse.data());
			std::vector<double> windowedInverse(bv);
			bandLUSolve(SUNBandMatrix_Cols(F.get()), s.n, s.ml, SUNBandMatrix_StoredUpperBandwidth(F.get()),
						pivots.data(), windowedInverse.data(), inverse.data());
			for (sunindextype i=0; i<s.n; ++i) {
				EXPECT_EQ(NV_Ith_S(xb, i), NV_Ith_S(x, i)) << i;
				EXPECT_EQ(windowed[i], plain[i]) << i;
				EXPECT_EQ(windowedInverse[i], NV_Ith_S(x, i)) << i;
				EXPECT_NEAR(windowedInverse[i], windowed[i], 1e-12*scale) << i;
			}
		}
	}
}


// The fixed-length factorisation of equal small bandwidths does the operations of the plain loops
// in their order: factors and pivots have the same bits, whether every column exchanges rows, none
// does (dominant diagonal) or only a few do (the fill-in they leave reaches the columns after
// them). The reciprocals of the pivots come with the factorisation.
TEST_F(SUNBandLU, FixedLengthFactorisationHasTheBitsOfThePlainLoops) {
	const BandShape shapes[] = {
		{40, 1, 1}, {40, 2, 2}, {40, 3, 3}, {200, 3, 3}, {45, 5, 5}, {50, 8, 8}, {12, 3, 3}, {40, 2, 5}, {30, 9, 9}
	};
	enum Exchanges { EVERY_COLUMN, NONE, A_FEW };
	for (const BandShape & s : shapes) {
		for (Exchanges e : { EVERY_COLUMN, NONE, A_FEW }) {
			SCOPED_TRACE(::testing::Message() << "n=" << s.n << " mu=" << s.mu << " ml=" << s.ml << " exchanges " << e);
			SUNMatrixHolder A(SUNBandMatrix(s.n, s.mu, s.ml, m_ctx.get()));
			fill(A.get(), static_cast<unsigned int>(3*s.n + s.mu), 0.0);
			if (e != EVERY_COLUMN) {
				for (sunindextype j=0; j<s.n; ++j)
					SM_ELEMENT_B(A.get(), j, j) = 4.0*(s.mu + s.ml + 1);
			}
			if (e == A_FEW) {
				for (sunindextype j : { s.n/4, s.n/4 + 1, s.n/2 })
					SM_ELEMENT_B(A.get(), j, j) = 1e-3;
			}
			SUNMatrixHolder P(SUNMatClone(A.get()));
			ASSERT_EQ(SUNMatCopy(A.get(), P.get()), SUNMAT_SUCCESS);
			const sunindextype smu = SUNBandMatrix_StoredUpperBandwidth(A.get());
			std::vector<sunindextype> pivots(static_cast<std::size_t>(s.n)), plainPivots(pivots.size());
			std::vector<double> inv(static_cast<std::size_t>(s.n));
			ASSERT_EQ(bandLUFactor(SUNBandMatrix_Cols(A.get()), s.n, s.mu, s.ml, smu, pivots.data(), inv.data()), 0);
			ASSERT_EQ(bandLUFactorPlain(SUNBandMatrix_Cols(P.get()), s.n, s.mu, s.ml, smu, plainPivots.data()), 0);
			EXPECT_EQ(pivots, plainPivots);
			const sunindextype len = SM_LDATA_B(A.get());
			for (sunindextype k=0; k<len; ++k)
				ASSERT_EQ(SUNBandMatrix_Data(A.get())[k], SUNBandMatrix_Data(P.get())[k]) << k;
			bool exchanged = false;
			for (sunindextype k=0; k<s.n; ++k) {
				EXPECT_EQ(inv[k], 1/SM_ELEMENT_B(A.get(), k, k)) << k;
				exchanged = exchanged || pivots[k] != k;
			}
			EXPECT_EQ(exchanged, e != NONE);
		}
	}
}


TEST_F(SUNBandLU, RefactorisesAfterFillInAndReportsZeroPivots) {
	const sunindextype n = 8, mu = 2, ml = 2;
	SUNMatrixHolder A(SUNBandMatrix(n, mu, ml, m_ctx.get()));
	ASSERT_TRUE(installFastBandMatrixOps(A.get()));
	SUNLinearSolverHolder LS(SUNLinSol_BandLU(A.get(), m_ctx.get()));
	ASSERT_TRUE(LS);
	// weak diagonal: row exchanges leave fill-in above the upper bandwidth
	fill(A.get(), 5, 0.0);
	SUNMatrixHolder saved(SUNMatClone(A.get()));
	ASSERT_EQ(SUNMatCopy(A.get(), saved.get()), SUNMAT_SUCCESS);
	ASSERT_EQ(SUNLinSolSetup(LS.get(), A.get()), SUNLS_SUCCESS);
	// refill from the saved matrix (the fill rows keep the old fill-in) and factorise again
	ASSERT_EQ(SUNMatCopy(saved.get(), A.get()), SUNMAT_SUCCESS);
	for (sunindextype j=0; j<n; ++j)
		SM_COLUMN_B(A.get(), j)[-SUNBandMatrix_StoredUpperBandwidth(A.get())] = 1e30;
	ASSERT_EQ(SUNLinSolSetup(LS.get(), A.get()), SUNLS_SUCCESS);
	N_Vector b = vector(n), x = vector(n);
	for (sunindextype i=0; i<n; ++i)
		NV_Ith_S(b, i) = 1.0 + i;
	ASSERT_EQ(SUNLinSolSolve(LS.get(), A.get(), x, b, 0.0), SUNLS_SUCCESS);
	const std::vector<double> ref = denseSolve(dense(saved.get()), std::vector<double>(NV_DATA_S(b), NV_DATA_S(b) + n));
	for (sunindextype i=0; i<n; ++i)
		EXPECT_NEAR(NV_Ith_S(x, i), ref[i], 1e-10*(1 + std::fabs(ref[i])));

	// a zero column: failure at that column (1-based), recoverable
	ASSERT_EQ(SUNMatCopy(saved.get(), A.get()), SUNMAT_SUCCESS);
	for (sunindextype i=3-mu; i<=3+ml; ++i)
		SM_ELEMENT_B(A.get(), i, 3) = 0.0;
	EXPECT_EQ(SUNLinSolSetup(LS.get(), A.get()), SUNLS_LUFACT_FAIL);
	EXPECT_EQ(SUNLinSolLastFlag(LS.get()), 4);
	EXPECT_GT(SUNLS_LUFACT_FAIL, 0);
	// only the last diagonal element vanishes: failure at column n
	SUNMatrixHolder U(SUNBandMatrix(3, 1, 0, m_ctx.get()));
	SM_ELEMENT_B(U.get(), 0, 0) = 2;
	SM_ELEMENT_B(U.get(), 1, 1) = 3;
	SM_ELEMENT_B(U.get(), 0, 1) = 1;
	SM_ELEMENT_B(U.get(), 1, 2) = 1;
	SUNLinearSolverHolder LS3(SUNLinSol_BandLU(U.get(), m_ctx.get()));
	EXPECT_EQ(SUNLinSolSetup(LS3.get(), U.get()), SUNLS_LUFACT_FAIL);
	EXPECT_EQ(SUNLinSolLastFlag(LS3.get()), 3);
}


TEST_F(SUNBandLU, RejectsUnfitMatrices) {
	SUNMatrixHolder dense(SUNDenseMatrix(4, 4, m_ctx.get()));
	EXPECT_EQ(SUNLinSol_BandLU(dense.get(), m_ctx.get()), nullptr);
	EXPECT_FALSE(installFastBandMatrixOps(dense.get()));
	EXPECT_EQ(SUNLinSol_BandLU(nullptr, m_ctx.get()), nullptr);
	// no room for the fill-in of the row exchanges
	SUNMatrixHolder narrow(SUNBandMatrixStorage(6, 1, 1, 1, m_ctx.get()));
	EXPECT_EQ(SUNLinSol_BandLU(narrow.get(), m_ctx.get()), nullptr);
	// a solver for 6 unknowns does not take a matrix of 5
	SUNMatrixHolder A6(SUNBandMatrix(6, 1, 1, m_ctx.get()));
	SUNMatrixHolder A5(SUNBandMatrix(5, 1, 1, m_ctx.get()));
	SUNLinearSolverHolder LS(SUNLinSol_BandLU(A6.get(), m_ctx.get()));
	ASSERT_TRUE(LS);
	EXPECT_EQ(SUNLinSolSetup(LS.get(), A5.get()), SUNLS_ILL_INPUT);
	EXPECT_EQ(SUNLinSolSetup(LS.get(), dense.get()), SUNLS_ILL_INPUT);
	N_Vector x = vector(6), b = vector(6);
	EXPECT_EQ(SUNLinSolSolve(LS.get(), A5.get(), x, b, 0.0), SUNLS_ILL_INPUT);
}


TEST_F(SUNBandLU, MatrixKernelsMatchTheirDefinitions) {
	const sunindextype n = 9, mu = 2, ml = 3;
	SUNMatrixHolder A(SUNBandMatrix(n, mu, ml, m_ctx.get()));
	SUNMatrixHolder B(SUNBandMatrix(n, mu, ml, m_ctx.get()));
	ASSERT_TRUE(installFastBandMatrixOps(A.get()));
	EXPECT_TRUE(hasFastBandMatrixOps(A.get()));
	EXPECT_FALSE(hasFastBandMatrixOps(B.get()));
	fill(A.get(), 1, 2.0);
	fill(B.get(), 2, 0.0);
	const std::vector<double> a = dense(A.get()), b = dense(B.get());

	SUNMatrixHolder C(SUNMatClone(A.get()));
	ASSERT_TRUE(C);
	EXPECT_TRUE(hasFastBandMatrixOps(C.get()));
	EXPECT_EQ(SUNMatGetID(C.get()), SUNMATRIX_BAND);
	EXPECT_EQ(SUNBandMatrix_StoredUpperBandwidth(C.get()), SUNBandMatrix_StoredUpperBandwidth(A.get()));
	EXPECT_EQ(dense(C.get()), std::vector<double>(static_cast<std::size_t>(n*n), 0.0));

	ASSERT_EQ(SUNMatCopy(A.get(), C.get()), SUNMAT_SUCCESS);
	EXPECT_EQ(dense(C.get()), a);
	ASSERT_EQ(SUNMatScaleAdd(-0.5, C.get(), B.get()), SUNMAT_SUCCESS);
	std::vector<double> expected(a.size());
	for (std::size_t k=0; k<a.size(); ++k)
		expected[k] = -0.5*a[k] + b[k];
	EXPECT_EQ(dense(C.get()), expected);
	ASSERT_EQ(SUNMatScaleAddI(3.0, C.get()), SUNMAT_SUCCESS);
	for (std::size_t k=0; k<a.size(); ++k)
		expected[k] = 3.0*expected[k] + ((k/n == k%n) ? 1.0 : 0.0);
	EXPECT_EQ(dense(C.get()), expected);
	ASSERT_EQ(SUNMatZero(C.get()), SUNMAT_SUCCESS);
	EXPECT_EQ(dense(C.get()), std::vector<double>(a.size(), 0.0));

	// into a matrix of wider bands: left to the library, same values
	SUNMatrixHolder W(SUNBandMatrix(n, mu + 2, ml + 1, m_ctx.get()));
	ASSERT_TRUE(installFastBandMatrixOps(W.get()));
	ASSERT_EQ(SUNMatCopy(A.get(), W.get()), SUNMAT_SUCCESS);
	for (sunindextype i=0; i<n; ++i)
		for (sunindextype j=std::max<sunindextype>(0, i - ml - 1); j<=std::min(n - 1, i + mu + 2); ++j)
			EXPECT_EQ(SM_ELEMENT_B(W.get(), i, j), a[static_cast<std::size_t>(i*n + j)]) << i << "," << j;
}


// *** the CVODE band module ***

TEST(CVODEFastKernels, BandModuleUsesTheKernelsAndFollowsDenseModule) {
	CVODETest::CVHeatModel1D modelBand(20, 2, 30.0, 0.25), modelDense(20, 2, 30.0, 0.25);
	modelBand.m_tEnd = modelDense.m_tEnd = 0.05;
	LESBand band(3, 3);
	LESDense dense;
	IntegratorSundialsCVODE ib, id;
	ib.init(&modelBand, 0, modelBand.initialStates(), &band, nullptr, nullptr);
	id.init(&modelDense, 0, modelDense.initialStates(), &dense, nullptr, nullptr);
	const CVodeData * d = ib.cvodeData();
	ASSERT_NE(d, nullptr);
	EXPECT_TRUE(hasFastSerialVectorOps(d->m_y.get()));
	EXPECT_TRUE(hasFastSerialVectorOps(d->m_ewt.get()));
	EXPECT_TRUE(hasFastBandMatrixOps(d->m_A.get()));
	EXPECT_EQ(SUNLinSolGetID(d->m_innerLS.get()), SUNLINEARSOLVER_CUSTOM);
	while (ib.t() < modelBand.m_tEnd)
		ASSERT_EQ(ib.step(), 1);
	while (id.t() < modelDense.m_tEnd)
		ASSERT_EQ(id.step(), 1);
	EXPECT_GT(ib.numLinSolvSetups(), 1u);
	const double * yb = ib.y_out(modelBand.m_tEnd);
	const double * yd = id.y_out(modelDense.m_tEnd);
	for (unsigned int k=0; k<modelBand.unknownCount(); ++k) {
		EXPECT_NEAR(yb[k], yd[k], 1e-8*std::fabs(yd[k]) + 1e-12) << k;
		EXPECT_NEAR(yb[k], modelBand.exact(k, modelBand.m_tEnd), 1e-5) << k;
	}
}


TEST(CVODEFastKernels, BandOfElementsGroupsFewerColumnsForTheSameJacobian) {
	// A band of whole elements (b unknowns each, coupled to the neighbours) groups the
	// columns of elements three apart: 3 b model evaluations per Jacobian instead of
	// mu + ml + 1. The Jacobian is the same, so are the steps and the solution's bits.
	// Bandwidths that are no multiple of elements keep the plain grouping.
	struct Case {
		unsigned int fields, mu, blockSize, evalsPerJacobian;
	};
	const Case cases[] = {
		{2, 3, 2, 6},		// h = 1: elements 3 apart, 2 unknowns
		{2, 5, 2, 10},		// a wider band of elements: h = 2, elements 5 apart
		{3, 5, 3, 9},		// h = 1 with 3 unknowns
		{2, 4, 2, 9},		// 4 is no band of whole elements of 2: plain band
		{2, 3, 1, 7},		// no elements given: plain band
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(::testing::Message() << "fields=" << c.fields << " mu=" << c.mu << " blockSize=" << c.blockSize);
		CVODETest::CVHeatModel1D modelPlain(19, c.fields, 30.0, 0.25), modelElements(19, c.fields, 30.0, 0.25);
		modelPlain.m_tEnd = modelElements.m_tEnd = 0.05;
		LESBand plain(c.mu, c.mu);
		LESBand elements(c.mu, c.mu, c.blockSize);
		IntegratorSundialsCVODE ip, ie;
		ip.init(&modelPlain, 0, modelPlain.initialStates(), &plain, nullptr, nullptr);
		ie.init(&modelElements, 0, modelElements.initialStates(), &elements, nullptr, nullptr);
		while (ip.t() < modelPlain.m_tEnd)
			ASSERT_EQ(ip.step(), 1);
		while (ie.t() < modelElements.m_tEnd)
			ASSERT_EQ(ie.step(), 1);
		EXPECT_EQ(ie.numSteps(), ip.numSteps());
		EXPECT_EQ(ie.numJacEvals(), ip.numJacEvals());
		ASSERT_GT(ie.numJacEvals(), 0u);
		EXPECT_EQ(ip.numJacRhsEvals(), (2*c.mu + 1)*ip.numJacEvals());
		EXPECT_EQ(ie.numJacRhsEvals(), c.evalsPerJacobian*ie.numJacEvals());
		const double * yp = ip.y_out(modelPlain.m_tEnd);
		const double * ye = ie.y_out(modelElements.m_tEnd);
		for (unsigned int k=0; k<modelPlain.unknownCount(); ++k) {
			EXPECT_EQ(ye[k], yp[k]) << k;
			// the model knows its exact solution for one or two fields
			if (c.fields <= 2) {
				EXPECT_NEAR(ye[k], modelElements.exact(k, modelElements.m_tEnd), 1e-5) << k;
			}
		}
	}
}
