/*	Tests of the band matrix: exact solutions with partial pivoting, the
	zero-pivot result codes, misuse errors and the binary round trip.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <KOR_Exception.h>

#include <KORMK_BandMatrix.h>
#include <KORMK_SparseMatrixEID.h>

#include <VallornTestSupport.h>

#include "MathKernelTestHelpers.h"

using VallornTest::expectKORException;

namespace {

/*! Random band matrix (band entries only) in band and dense form. */
void randomBand(BandMatrix & B, MKTest::Dense & D, MKTest::Random & rnd, double diag) {
	const unsigned int n = B.m_n;
	for (unsigned int j = 0; j < n; ++j)
		for (unsigned int i = (j > B.m_mu ? j - B.m_mu : 0); i <= std::min(n - 1, j + B.m_ml); ++i) {
			const double v = (i == j) ? diag + rnd(0, 0.5) : rnd();
			B(i, j) = v;
			D(i, j) = v;
		}
}

} // namespace


TEST(BandMatrix, SolvesExactlyWithPivoting) {
	struct Case { unsigned int n, mu, ml, smu; double diag; };
	// small diagonals force row exchanges; smu = min(mu + ml, n - 1) holds their fill-in
	const std::vector<Case> cases = {
		{1, 0, 0, 0, 2.0},
		{2, 1, 1, 1, 0.01},
		{6, 1, 1, 2, 0.01},
		{9, 2, 1, 3, 0.0},		// zero diagonal: only pivoting helps
		{9, 1, 3, 4, 0.05},
		{12, 3, 3, 6, 0.1},
		{12, 3, 3, 11, 0.1},	// more stored upper bands than needed
		{10, 9, 1, 10, 0.2},	// Hessenberg form of GMRES: K + 1, K, 1, K + 1
		{20, 4, 4, 8, 4.0},		// dominant diagonal, no exchanges
	};
	MKTest::Random rnd(21);
	for (const Case & c : cases) {
		SCOPED_TRACE("n " + std::to_string(c.n) + " mu " + std::to_string(c.mu) + " ml " + std::to_string(c.ml)
					 + " smu " + std::to_string(c.smu));
		BandMatrix B(c.n, c.mu, c.ml, c.smu);
		EXPECT_EQ(c.smu + c.ml + 1, B.m_ldim);
		MKTest::Dense D(c.n);
		randomBand(B, D, rnd, c.diag);
		const std::vector<double> x = rnd.vector(c.n);
		std::vector<double> b = D.times(x);
		ASSERT_EQ(0, B.lu());
		B.backsolve(b.data());
		EXPECT_LT(MKTest::maxRelDiff(b, x), 1e-10);
	}
}


TEST(BandMatrix, ZeroPivotResultCodes) {
	// zero column 0
	{
		BandMatrix B(4, 1, 1, 2);
		for (unsigned int i = 1; i < 4; ++i) B(i, i) = 2.0;
		B(0, 1) = 1.0;
		EXPECT_EQ(1, B.lu());
	}
	// only the last diagonal element becomes 0: result 2n, not n
	{
		BandMatrix B(3, 1, 1, 2);
		B(0, 0) = 1; B(0, 1) = 1;
		B(1, 0) = 1; B(1, 1) = 2; B(1, 2) = 1;
		B(2, 1) = 1; B(2, 2) = 1;   // row 2 = row 1 - row 0
		EXPECT_EQ(6, B.lu());
		EXPECT_EQ(2u, B.m_pivots[2]);
	}
	// a zero pivot in an interior column
	{
		BandMatrix B(4, 1, 1, 2);
		B(0, 0) = 1; B(0, 1) = 1;
		B(1, 0) = 1; B(1, 1) = 1;  // column 1 below row 0 becomes 0 after elimination
		B(2, 2) = 1; B(3, 3) = 1;
		B(2, 1) = 0;
		EXPECT_EQ(2, B.lu());
	}
}


TEST(BandMatrix, EqualMagnitudeKeepsUpperRow) {
	BandMatrix B(2, 1, 1, 1);
	B(0, 0) = 1; B(0, 1) = 2;
	B(1, 0) = -1; B(1, 1) = 3;
	ASSERT_EQ(0, B.lu());
	EXPECT_EQ(0u, B.m_pivots[0]);
	std::vector<double> b = {1*1.0 + 2*2.0, -1*1.0 + 3*2.0};
	B.backsolve(b.data());
	EXPECT_NEAR(1.0, b[0], 1e-15);
	EXPECT_NEAR(2.0, b[1], 1e-15);
}


TEST(BandMatrix, MisuseErrors) {
	BandMatrix empty;
	expectKORException([&]() { empty.lu(); }, "Matrix is empty.", "[BandMatrix::lu]");
	BandMatrix B(5, 1, 1, 2);
	B.m_pivots.resize(3);
	expectKORException([&]() { B.lu(); }, "Mismatching sizes of matrix (n = 5) and pivots vector (size = 3).", "[BandMatrix::lu]");
}


TEST(BandMatrix, ValueOutsideBandIsZero) {
	BandMatrix B(5, 1, 2, 2);
	B(3, 2) = 7;
	EXPECT_EQ(7.0, B.value(3, 2));
	EXPECT_EQ(0.0, B.value(4, 0));   // below ml
	EXPECT_EQ(0.0, B.value(0, 3));   // above smu
	EXPECT_EQ(0.0, B.value(5, 5));   // outside the matrix
}


TEST(BandMatrix, CopyHasOwnColumns) {
	BandMatrix A(4, 1, 1, 2);
	A(1, 1) = 3;
	BandMatrix B(A);
	BandMatrix C;
	C = A;
	A(1, 1) = 5;
	EXPECT_EQ(3.0, B(1, 1));
	EXPECT_EQ(3.0, C(1, 1));
	EXPECT_EQ(B.m_data.data(), B.m_colPtr[0]);
	EXPECT_EQ(C.m_data.data() + 3*C.m_ldim, C.m_colPtr[3]);
}


TEST(BandMatrix, SerializationRoundTrip) {
	MKTest::Random rnd(4);
	BandMatrix A(7, 2, 1, 3);
	MKTest::Dense D(7);
	randomBand(A, D, rnd, 0.1);
	ASSERT_EQ(0, A.lu()); // factors and pivots are part of the state
	EXPECT_EQ(17 + 8*7*A.m_ldim + 4*7u, A.serializationSize());
	std::vector<char> buf(A.serializationSize() + 8, 0);
	void * p = buf.data();
	A.serialize(&p);
	ASSERT_EQ(A.serializationSize(), static_cast<std::size_t>(static_cast<char*>(p) - buf.data()));
	EXPECT_EQ(2, buf[0]);

	BandMatrix R(7, 2, 1, 3);
	p = buf.data();
	R.deserialize(&p);
	EXPECT_EQ(A.serializationSize(), static_cast<std::size_t>(static_cast<char*>(p) - buf.data()));
	EXPECT_EQ(A.m_data, R.m_data);
	EXPECT_EQ(A.m_pivots, R.m_pivots);
	const std::vector<double> x = rnd.vector(7);
	std::vector<double> b = D.times(x);
	R.backsolve(b.data());
	EXPECT_LT(MKTest::maxRelDiff(b, x), 1e-10);

	// another shape
	for (BandMatrix * other : {new BandMatrix(8, 2, 1, 3), new BandMatrix(7, 1, 1, 3),
							   new BandMatrix(7, 2, 2, 3), new BandMatrix(7, 2, 1, 2)})
	{
		p = buf.data();
		expectKORException([&]() { other->deserialize(&p); },
						   "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).",
						   "[BandMatrix::deserialize]");
		delete other;
	}
	// other type codes
	for (char code : {char(4), char(5)}) {
		std::vector<char> bad = buf;
		bad[0] = code;
		p = bad.data();
		expectKORException([&]() { R.deserialize(&p); }, "Invalid matrix type in binary data storage.",
						   "[BandMatrix::deserialize]");
		EXPECT_EQ(bad.data(), p);
	}
	// a pivot pointing outside the matrix would make backsolve write out of bounds
	{
		std::vector<char> bad = buf;
		const uint32_t piv = 7;
		std::memcpy(bad.data() + 17 + 8*7*A.m_ldim + 4*2, &piv, 4);
		BandMatrix S(7, 2, 1, 3);
		p = bad.data();
		expectKORException([&]() { S.deserialize(&p); }, "Inconsistent binary matrix data.", "[BandMatrix::deserialize]");
		EXPECT_EQ(std::vector<double>(S.m_data.size(), 0.0), S.m_data);
	}
}
