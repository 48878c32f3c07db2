/*	Tests of the small dense kernels (unrolled sizes 2, 3, 4 and the general
	form) and of the dense matrix with partial pivoting.
*/
#include <gtest/gtest.h>

#include <KORMK_DenseKernels.h>
#include <KORMK_DenseMatrix.h>

#include "MathKernelTestHelpers.h"

using namespace KORMK;

namespace {

/*! Column-major random block, diagonally dominant when diag > 0. */
std::vector<double> randomBlock(unsigned int n, MKTest::Random & rnd, double diag) {
	std::vector<double> A = rnd.vector(static_cast<std::size_t>(n)*n);
	for (unsigned int i = 0; i < n; ++i)
		A[i + i*n] += diag;
	return A;
}

/*! y = A x for a column-major block (reference). */
std::vector<double> refMatVec(unsigned int n, const std::vector<double> & A, const double * x) {
	std::vector<double> y(n, 0.0);
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j)
			y[i] += A[i + j*n]*x[j];
	return y;
}

/*! B = A X for column-major blocks (reference), column by column. */
std::vector<double> refBlockProduct(unsigned int n, const std::vector<double> & A, const std::vector<double> & X) {
	std::vector<double> B(static_cast<std::size_t>(n)*n);
	for (unsigned int c = 0; c < n; ++c) {
		std::vector<double> col = refMatVec(n, A, X.data() + c*n);
		std::copy(col.begin(), col.end(), B.begin() + c*n);
	}
	return B;
}

} // namespace


class DenseKernelSizes : public ::testing::TestWithParam<unsigned int> {};

TEST_P(DenseKernelSizes, FactorAndSolveWithoutPivoting) {
	const unsigned int n = GetParam();
	MKTest::Random rnd(n);
	const std::vector<double> A = randomBlock(n, rnd, 2.0*n);
	const std::vector<double> x = rnd.vector(n);
	std::vector<double> b = refMatVec(n, A, x.data());
	std::vector<double> F = A;
	ASSERT_EQ(0, denseFactor(n, F.data()));
	denseSolve(n, F.data(), b.data());
	EXPECT_LT(MKTest::maxRelDiff(b, x), 1e-13);

	// block solve: B = A X for a random X gives X back, column by column
	const std::vector<double> X = rnd.vector(static_cast<std::size_t>(n)*n);
	std::vector<double> B = refBlockProduct(n, A, X);
	denseSolveBlock(n, F.data(), B.data());
	EXPECT_LT(MKTest::maxRelDiff(B, X), 1e-13);
}


TEST_P(DenseKernelSizes, FactorAndSolveWithPivoting) {
	const unsigned int n = GetParam();
	MKTest::Random rnd(100 + n);
	std::vector<double> A = randomBlock(n, rnd, 0.0);
	if (n > 1)
		A[0] = 0.0; // the first pivot must come from another row
	const std::vector<double> x = rnd.vector(n);
	std::vector<double> b = refMatVec(n, A, x.data());
	std::vector<double> F = A;
	std::vector<unsigned int> piv(n);
	ASSERT_EQ(0, denseFactorPivot(n, F.data(), piv.data()));
	if (n > 1) {
		EXPECT_NE(0u, piv[0]);
	}
	std::vector<double> bb = b;
	denseSolvePivot(n, F.data(), piv.data(), bb.data());
	EXPECT_LT(MKTest::maxRelDiff(bb, x), 1e-11);

	const std::vector<double> X = rnd.vector(static_cast<std::size_t>(n)*n);
	std::vector<double> B = refBlockProduct(n, A, X);
	denseSolveBlockPivot(n, F.data(), piv.data(), B.data());
	EXPECT_LT(MKTest::maxRelDiff(B, X), 1e-11);

	// the same through the dense matrix class
	DenseMatrix M(n);
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j)
			M(i, j) = A[i + j*n];
	ASSERT_EQ(0, M.lu());
	M.backsolve(b.data());
	EXPECT_LT(MKTest::maxRelDiff(b, x), 1e-11);
}


TEST_P(DenseKernelSizes, ProductKernels) {
	const unsigned int n = GetParam();
	MKTest::Random rnd(200 + n);
	const std::vector<double> A = rnd.vector(static_cast<std::size_t>(n)*n);
	const std::vector<double> B = rnd.vector(static_cast<std::size_t>(n)*n);
	const std::vector<double> x = rnd.vector(n);
	const std::vector<double> ax = refMatVec(n, A, x.data());

	std::vector<double> y(n, 5.0);
	denseMatVec(n, A.data(), x.data(), y.data());
	EXPECT_LT(MKTest::maxRelDiff(y, ax), 1e-15);

	std::vector<double> y0 = rnd.vector(n);
	std::vector<double> yAdd = y0, ySub = y0, refAdd(n), refSub(n);
	for (unsigned int i = 0; i < n; ++i) {
		refAdd[i] = y0[i] + ax[i];
		refSub[i] = y0[i] - ax[i];
	}
	denseAddMatVec(n, A.data(), x.data(), yAdd.data());
	denseSubtractMatVec(n, A.data(), x.data(), ySub.data());
	EXPECT_LT(MKTest::maxRelDiff(yAdd, refAdd), 1e-14);
	EXPECT_LT(MKTest::maxRelDiff(ySub, refSub), 1e-14);

	std::vector<double> C = rnd.vector(static_cast<std::size_t>(n)*n);
	std::vector<double> refC = C;
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j)
			for (unsigned int k = 0; k < n; ++k)
				refC[i + j*n] -= A[i + k*n]*B[k + j*n];
	denseSubtractProduct(n, A.data(), B.data(), C.data());
	EXPECT_LT(MKTest::maxRelDiff(C, refC), 1e-14);
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, DenseKernelSizes, ::testing::Values(1u, 2u, 3u, 4u, 5u, 7u),
	[](const ::testing::TestParamInfo<unsigned int> & info) { return "n" + std::to_string(info.param); });


TEST(DenseKernels, ZeroPivots) {
	// without pivoting: -2 for any zero diagonal element met, the last one included
	for (unsigned int n : {2u, 3u, 4u, 5u}) {
		SCOPED_TRACE("n = " + std::to_string(n));
		std::vector<double> I(static_cast<std::size_t>(n)*n, 0.0);
		for (unsigned int i = 0; i < n; ++i)
			I[i + i*n] = 1.0;
		std::vector<double> A = I;
		A[0] = 0.0;
		EXPECT_EQ(-2, denseFactor(n, A.data()));
		A = I;
		A[(n - 1) + (n - 1)*n] = 0.0;
		EXPECT_EQ(-2, denseFactor(n, A.data()));

		// with pivoting: k + 1 for a zero column k
		std::vector<unsigned int> piv(n);
		A = I;
		for (unsigned int i = 0; i < n; ++i)
			A[i + 1*n] = 0.0; // column 1 empty
		EXPECT_EQ(2, denseFactorPivot(n, A.data(), piv.data()));

		DenseMatrix M(n);
		for (unsigned int i = 0; i < n; ++i)
			M(i, i) = 1.0;
		M(n - 1, n - 1) = 0.0;
		EXPECT_EQ(static_cast<int>(n), M.lu());
	}
}


TEST(DenseKernels, PivotTiesKeepFirstRow) {
	// |1| and |-1| in column 0: no exchange
	std::vector<double> A = {1, -1, 2, 3};
	std::vector<unsigned int> piv(2);
	ASSERT_EQ(0, denseFactorPivot(2, A.data(), piv.data()));
	EXPECT_EQ(0u, piv[0]);
	EXPECT_EQ(1u, piv[1]);
}
