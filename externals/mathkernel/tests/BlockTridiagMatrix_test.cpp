/*	Tests of the block-tridiagonal matrix with the extra blocks of its first
	and last rows: exact solutions for block sizes 1 to 5 with and without
	pivoting, singular blocks, the product, copies.
*/
#include <gtest/gtest.h>

#include <KORMK_BlockTridiagKernels.h>
#include <KORMK_BlockTridiagMatrix.h>

#include "MathKernelTestHelpers.h"

using namespace KORMK;

namespace {

/*! Dense form of the block matrix; with extraBlocks the blocks L0 (row 0, column 2)
	and U(n-1) (row n-1, column n-3) are included.
*/
MKTest::Dense toDense(const BlockTridiagMatrix & A, bool extraBlocks) {
	const unsigned int n = A.m_n, m = A.m_m;
	MKTest::Dense D(n*m);
	auto put = [&](unsigned int br, unsigned int bc, const double * blk) {
		for (unsigned int p = 0; p < m; ++p)
			for (unsigned int q = 0; q < m; ++q)
				D(br*m + p, bc*m + q) = blk[p + q*m];
	};
	for (unsigned int i = 0; i < n; ++i) {
		put(i, i, A.D(i));
		if (i > 0) put(i, i - 1, A.L(i));
		if (i + 1 < n) put(i, i + 1, A.U(i));
	}
	if (extraBlocks && n >= 3) {
		put(0, 2, A.L(0));
		put(n - 1, n - 3, A.U(n - 1));
	}
	return D;
}

/*! Random blocks; diagonal blocks dominant (diag > 0) or with zero diagonal (diag = 0). */
void fillRandom(BlockTridiagMatrix & A, MKTest::Random & rnd, double diag, bool extraBlocks) {
	for (double & v : A.m_data)
		v = rnd();
	const unsigned int m = A.m_m;
	for (unsigned int i = 0; i < A.m_n; ++i)
		for (unsigned int p = 0; p < m; ++p)
			A.D(i)[p + p*m] = diag == 0.0 ? 0.0 : A.D(i)[p + p*m] + diag;
	if (!extraBlocks) {
		std::fill(A.L(0), A.L(0) + A.m_m2, 0.0);
		std::fill(A.U(A.m_n - 1), A.U(A.m_n - 1) + A.m_m2, 0.0);
	}
}

} // namespace


struct BTCase {
	unsigned int m;
	bool pivoting;
	bool extraBlocks;
};

class BlockTridiagSolve : public ::testing::TestWithParam<BTCase> {};

TEST_P(BlockTridiagSolve, SolvesExactly) {
	const BTCase c = GetParam();
	for (unsigned int n : {4u, 5u, 9u}) {
		SCOPED_TRACE("n = " + std::to_string(n));
		MKTest::Random rnd(n*10 + c.m);
		BlockTridiagMatrix A;
		A.resize(n, c.m, c.pivoting);
		// with pivoting the diagonal blocks may have a zero diagonal (m > 1)
		const double diag = (c.pivoting && c.m > 1) ? 0.0 : 4.0*c.m;
		fillRandom(A, rnd, diag, c.extraBlocks);
		const MKTest::Dense D = toDense(A, true);
		const std::vector<double> x = rnd.vector(n*c.m);
		std::vector<double> b = D.times(x);
		ASSERT_EQ(0, A.lu());
		A.backsolve(b.data());
		EXPECT_LT(MKTest::maxRelDiff(b, x), 1e-10);
	}
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, BlockTridiagSolve, ::testing::Values(
	BTCase{1, false, true}, BTCase{2, false, true}, BTCase{3, false, true}, BTCase{4, false, true}, BTCase{5, false, true},
	BTCase{1, true, true},  BTCase{2, true, true},  BTCase{3, true, true},  BTCase{4, true, true},  BTCase{5, true, true},
	BTCase{1, false, false}, BTCase{2, false, false}, BTCase{3, true, false}, BTCase{5, true, false}),
	[](const ::testing::TestParamInfo<BTCase> & info) {
		return "m" + std::to_string(info.param.m) + (info.param.pivoting ? "_pivoting" : "_plain") +
			   (info.param.extraBlocks ? "_extraBlocks" : "_tridiagonal");
	});


TEST(BlockTridiagMatrix, FewerThanFourBlockRows) {
	MKTest::Random rnd;
	for (unsigned int m : {1u, 2u}) {
		BlockTridiagMatrix A(3, m);
		fillRandom(A, rnd, 3.0, true);
		const std::vector<double> before = A.m_data;
		EXPECT_EQ(-1, A.lu());
		EXPECT_EQ(-1, A.factorize());
		EXPECT_EQ(before, A.m_data);
	}
}


TEST(BlockTridiagMatrix, SingularDiagonalBlock) {
	struct Case { unsigned int m; bool pivoting; unsigned int row; };
	for (const Case & c : std::vector<Case>{ {1, false, 0}, {1, false, 3}, {2, false, 0}, {2, false, 2},
											 {3, true, 0}, {3, true, 4}, {2, true, 1} })
	{
		SCOPED_TRACE("m " + std::to_string(c.m) + " row " + std::to_string(c.row));
		BlockTridiagMatrix A;
		A.resize(5, c.m, c.pivoting);
		// identity diagonal blocks, no coupling: the singular block is found in its own row
		for (unsigned int i = 0; i < 5; ++i)
			for (unsigned int p = 0; p < c.m; ++p)
				A.D(i)[p + p*c.m] = (i == c.row) ? 0.0 : 1.0;
		EXPECT_EQ(static_cast<int>(c.row + 1), A.lu());
	}
}


TEST(BlockTridiagMatrix, ProductIgnoresExtraBlocks) {
	for (unsigned int m : {1u, 2u, 3u, 5u}) {
		for (unsigned int n : {1u, 2u, 6u}) {
			SCOPED_TRACE("m " + std::to_string(m) + " n " + std::to_string(n));
			MKTest::Random rnd(m + 7*n);
			BlockTridiagMatrix A(n, m);
			fillRandom(A, rnd, 1.0, true);
			const std::vector<double> x = rnd.vector(n*m);
			std::vector<double> y(n*m, 99.0);
			A.multiply(x.data(), y.data());
			EXPECT_LT(MKTest::maxRelDiff(y, toDense(A, false).times(x)), 1e-14);
		}
	}
}


TEST(BlockTridiagMatrix, CopiesOwnTheirBlocks) {
	BlockTridiagMatrix A(5, 2);
	A.D(3)[1] = 2.0;
	BlockTridiagMatrix B(4, 3);
	B = A; // different sizes: arrays taken over, pointers rebuilt
	EXPECT_EQ(5u, B.m_n);
	EXPECT_EQ(2u, B.m_m);
	EXPECT_EQ(B.m_data.data(), B.m_blocks[0]);
	EXPECT_EQ(B.m_data.data() + (5 + 3)*4, B.D(3));
	EXPECT_EQ(2.0, B.D(3)[1]);
	A.D(3)[1] = 7.0;
	EXPECT_EQ(2.0, B.D(3)[1]);

	BlockTridiagMatrix C(5, 2);
	double * const before = C.m_data.data();
	C = A; // same sizes: copied in place
	EXPECT_EQ(before, C.m_data.data());
	EXPECT_EQ(7.0, C.D(3)[1]);

	const BlockTridiagMatrix E(A);
	EXPECT_EQ(E.m_data.data() + 2*5*4, E.U(0));
}


TEST(BlockTridiagMatrix, ScalarKernelsMatchBlockKernels) {
	// block size 1 through the block kernels equals the scalar form
	MKTest::Random rnd(9);
	BlockTridiagMatrix A;
	A.resize(7, 1, false);
	fillRandom(A, rnd, 4.0, true);
	std::vector<double> data = A.m_data;
	std::vector<double*> blocks(21);
	for (unsigned int i = 0; i < 21; ++i)
		blocks[i] = data.data() + i;
	ASSERT_EQ(0, btridiagFactor(7, 1, blocks.data()));
	ASSERT_EQ(0, A.lu());
	for (std::size_t i = 0; i < data.size(); ++i)
		EXPECT_NEAR(A.m_data[i], data[i], 1e-14);
	std::vector<double> b1 = rnd.vector(7), b2 = b1;
	btridiagSolve(7, 1, blocks.data(), b1.data());
	A.backsolve(b2.data());
	EXPECT_LT(MKTest::maxRelDiff(b1, b2), 1e-14);
}
