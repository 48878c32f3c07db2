/*	Tests of the sparse matrices (compressed rows and fixed entries per row):
	pattern checks, element access, products, ILU(0) with its zero-pivot
	reports, and the binary round trips.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include <omp.h>

#include <KOR_Exception.h>

#include <KORMK_BandMatrix.h>
#include <KORMK_SparseKernels.h>
#include <KORMK_SparseMatrixCSR.h>
#include <KORMK_SparseMatrixEID.h>

#include <VallornTestSupport.h>

#include "MathKernelTestHelpers.h"

using VallornTest::expectKORException;

using namespace KORMK;

namespace {

// Exercises the two sparse storage forms against each other and against a dense reference. A
// padded EID pattern is built and filled, then copied to CSR and to a dense matrix before any
// factorisation, because ilu() replaces the matrix values by its factors. Products and ILU(0)
// solutions are then compared between the forms and with the dense arithmetic. The serialisation
// tests write records into byte buffers, overwrite single counts or indices at computed offsets,
// and expect a specific message. Where a read is refused, they also check that the caller's buffer
// position, and in several cases the target matrix, stays as it was.
const char * const MSG_NO_ELEMENT_PREFIX = "Index out of range. No element at ";
const char * const MSG_INCONSISTENT = "Inconsistent binary matrix data.";
const char * const MSG_INVALID_TYPE = "Invalid matrix type in binary data storage.";
const char * const MSG_INVALID_DIMS = "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";

/*! Dense copy of a sparse matrix. */
MKTest::Dense toDense(const SparseMatrix & A) {
	// Goes through value(), which yields 0 for positions outside the pattern, so the copy needs no
	// knowledge of the storage form. After ilu() the same call would copy the factors, so callers
	// that need the matrix itself have to copy it first.
	MKTest::Dense D(A.dimension());
	for (unsigned int i = 0; i < A.dimension(); ++i)
		for (unsigned int j = 0; j < A.dimension(); ++j)
			D(i, j) = A.value(i, j);
	return D;
}

/*! Fills every real entry of an EID matrix with random values and a dominant diagonal. */
void fillEID(SparseMatrixEID & A, MKTest::Random & rnd, double diag = 8.0) {
	const unsigned int n = A.dimension();
	const unsigned int e = A.elementsPerRow();
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int p = 0; p < e; ++p) {
			// Row i occupies the e slots starting at i*e in both the index and the data array.
			const unsigned int pos = i*e + p;
			const unsigned int c = A.index()[pos];
			// A repeated column marks padding: in a row [3, 5, 5, 5] slots 0 and 1 are filled and
			// slots 2 and 3 are skipped. The test on p keeps slot 0 from being compared with the
			// last slot of the row before, or with position -1 in row 0.
			if (p > 0 && c == A.index()[pos - 1])
				continue; // padding stays 0
			A.data()[pos] = (c == i) ? diag + rnd(0, 1) : rnd();
		}
}

/*! A CSR copy of an EID matrix (pattern and values). */
std::unique_ptr<SparseMatrixCSR> csrFromEID(const SparseMatrixEID & A) {
	// The order matters: resizeFromEID() builds the compressed pattern without padding, and
	// parseFromEID() refuses data whose entry count does not match that pattern.
	std::unique_ptr<SparseMatrixCSR> C(new SparseMatrixCSR);
	C->resizeFromEID(A.dimension(), A.elementsPerRow(), A.index().data());
	C->parseFromEID(A.dimension(), A.elementsPerRow(), A.index().data(), A.data());
	return C;
}

/*! Tridiagonal EID matrix of dimension n (first and last rows padded). */
void tridiagonalEID(unsigned int n, SparseMatrixEID & A, MKTest::Random & rnd) {
	std::vector<unsigned int> idx;
	for (unsigned int i = 0; i < n; ++i) {
		// Columns are pushed in ascending order and the last one is repeated up to three slots,
		// which is the padding form resize() accepts. For n = 3 the rows are [0,1,1], [0,1,2] and
		// [1,2,2]; for n = 1 the single row is [0,0,0].
		std::vector<unsigned int> row;
		if (i > 0) row.push_back(i - 1);
		row.push_back(i);
		if (i + 1 < n) row.push_back(i + 1);
		while (row.size() < 3) row.push_back(row.back());
		idx.insert(idx.end(), row.begin(), row.end());
	}
	A.resize(n, 3, idx.data());
	fillEID(A, rnd, 4.0);
}

/*! Checks the defining property of ILU(0): the product of the factors equals A on
	the pattern. The factors are read from the factorised values: L the lower part
	with the diagonal, U unit upper (strictly upper part).
*/
void expectILU0Property(const MKTest::Dense & A, const SparseMatrix & F, double tol) {
	const unsigned int n = A.n;
	MKTest::Dense L(n), U(n);
	for (unsigned int i = 0; i < n; ++i) {
		// The unit diagonal of U is not stored in F, because the diagonal slot holds the entry of
		// L; it has to be set here.
		U(i, i) = 1.0;
		for (unsigned int j = 0; j < n; ++j) {
			// A storage index equal to dataSize() means that the pattern has no such element.
			if (F.storageIndex(i, j) == F.dataSize())
				continue;
			if (j <= i) L(i, j) = F.value(i, j);
			else U(i, j) = F.value(i, j);
		}
	}
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j) {
			// Off the pattern the product may differ from A, since ILU(0) drops fill-in there;
			// those positions are left out of the comparison.
			if (F.storageIndex(i, j) == F.dataSize())
				continue;
			// The sum may run over the full range of k: L is zero for k > i and U is zero for k >
			// j, so terms beyond the smaller of i and j add nothing.
			double s = 0;
			for (unsigned int k = 0; k < n; ++k)
				s += L(i, k)*U(k, j);
			EXPECT_NEAR(A(i, j), s, tol) << "entry (" << i << "," << j << ")";
		}
}

/*! The rows of an EID pattern cut or padded to another width (the real entries must fit). */
std::vector<unsigned int> rewidth(const std::vector<unsigned int> & idx, unsigned int n, unsigned int epr, unsigned int width) {
	std::vector<unsigned int> out;
	for (unsigned int r = 0; r < n; ++r) {
		std::vector<unsigned int> row(idx.begin() + r*epr, idx.begin() + (r + 1)*epr);
		// Widening repeats the last column as padding, e.g. [2,3,3] to width 5 gives [2,3,3,3,3].
		// Narrowing drops trailing slots, which loses nothing as long as they are padding.
		row.resize(width, row.back());
		out.insert(out.end(), row.begin(), row.end());
	}
	return out;
}

} // namespace


// *** Pattern checks and element access ***

TEST(SparseMatrixEID, ResizeRejectsInvalidPatterns) {
	// The bit pattern of -1 in an unsigned index. It is larger than any other column, so the row
	// {0, 1, M1} still increases and only a separate check for this value can refuse it.
	const unsigned int M1 = 0xFFFFFFFFu;
	struct Case {
		const char * name;
		unsigned int n, epr;
		std::vector<unsigned int> idx;
		const char * msg;
	};
	// Apart from the two size cases, each pattern breaks one rule in its last row, after rows that
	// are valid or, for M1, in its first row. "last row only" has two correct rows ahead of {2, 1,
	// 1}, so a check that stops early would miss it.
	const std::vector<Case> cases = {
		{"n zero",			0, 3, {}, "Invalid input in n or elementsPerRow."},
		{"epr zero",		3, 0, {}, "Invalid input in n or elementsPerRow."},
		{"minus one",		2, 3, {0, 1, M1,  0, 1, 1}, "Invalid index array, use of -1 is not allowed (anylonger)."},
		{"decreasing",		2, 3, {0, 1, 1,  2, 1, 1}, "Invalid index array, column indices must increase monotonically within each matrix row."},
		{"bad padding",		2, 4, {0, 1, 1, 1,  1, 4, 4, 6}, "Invalid index array, once an invalid (double) column matrix has found, all following column indices must be the same."},
		{"last row only",	3, 3, {0, 1, 1,  0, 1, 2,  2, 1, 1}, "Invalid index array, column indices must increase monotonically within each matrix row."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		SparseMatrixEID A;
		// The two size cases pass a null index pointer, so n and elementsPerRow have to be checked
		// before the index is read.
		expectKORException([&]() { A.resize(c.n, c.epr, c.idx.empty() ? nullptr : c.idx.data()); },
						   c.msg, "[SparseMatrixEID::resize]");
		EXPECT_EQ(0u, A.dimension()); // unchanged on error
	}
}


TEST(SparseMatrixEID, PaddedRowAccess) {
	// row 1 = [3, 5, 5, 5]: two real entries
	std::vector<unsigned int> idx = { 0, 1, 1, 1,   3, 5, 5, 5,   2, 2, 2, 2,
									  3, 3, 3, 3,   4, 4, 4, 4,   5, 5, 5, 5 };
	SparseMatrixEID A;
	A.resize(6, 4, idx.data());
	A(1, 5) = 2.5;
	// Row 1 starts at slot 1*4 = 4 and column 5 is its second entry, giving slot 5. Slots 6 and 7
	// repeat the column but are padding, so a lookup has to stop at the first match.
	EXPECT_EQ(5u, A.storageIndex(1, 5));   // the first 5 of the row
	EXPECT_EQ(2.5, A.data()[5]);
	EXPECT_EQ(0.0, A.data()[6]);           // padding untouched
	EXPECT_EQ(2.5, A.value(1, 5));
	EXPECT_EQ(0.0, A.value(1, 7));
	// Reading outside the pattern gives 0 and the index dataSize(), while the write below has to
	// throw because there is no slot to store into.
	EXPECT_EQ(A.dataSize(), A.storageIndex(1, 7));
	expectKORException([&]() { A(1, 7) = 1; }, "Index out of range. No element at (1,7) in sparsity pattern.",
					   "[SparseMatrixEID::setValue]");
	// addIdentity touches the first diagonal entry only; row 1 has none
	A.addIdentity();
	EXPECT_EQ(1.0, A.value(0, 0));
	EXPECT_EQ(2.5, A.value(1, 5));
	EXPECT_EQ(1.0, A.value(2, 2));
	EXPECT_EQ(0.0, A.data()[9]); // padding of row 2 after its diagonal stays 0
}


TEST(SparseMatrixCSR, ResizeAndAccess) {
	SparseMatrixCSR empty;
	// Row i covers ja[ia[i]] up to but not including ja[ia[i+1]]: row 0 has columns 0 and 1, row 1
	// has column 1, and the last entry of ia equals nnz = 3.
	const unsigned int ia[] = {0, 2, 3};
	const unsigned int ja[] = {0, 1, 1};
	expectKORException([&]() { empty.resize(0, 3, ia, ja); }, "Invalid input in n or nnz.", "[SparseMatrixCSR::resize]");
	expectKORException([&]() { empty.resize(2, 0, ia, ja); }, "Invalid input in n or nnz.", "[SparseMatrixCSR::resize]");

	SparseMatrixCSR A(2, 3, ia, ja);
	EXPECT_FALSE(A.hasTransposedPattern());
	A(0, 1) = 4.0;
	EXPECT_EQ(1u, A.storageIndex(0, 1));
	// 3 is dataSize(), the answer for a position that is not stored.
	EXPECT_EQ(3u, A.storageIndex(1, 0));
	EXPECT_EQ(0.0, A.value(1, 0));
	expectKORException([&]() { A(1, 0) = 1; }, "Index out of range. No element at (1,0) in sparsity pattern.",
					   "[SparseMatrixCSR::operator()]");
	A.addIdentity();
	EXPECT_EQ(1.0, A.value(0, 0));
	// addIdentity() may change diagonal entries only; the off-diagonal 4.0 has to survive.
	EXPECT_EQ(4.0, A.value(0, 1));
	EXPECT_EQ(1.0, A.value(1, 1));

	// The same pattern listed by columns: column 0 contains row 0, column 1 contains rows 0 and 1.
	const unsigned int iaT[] = {0, 1, 3};
	const unsigned int jaT[] = {0, 0, 1};
	SparseMatrixCSR B(2, 3, ia, ja, iaT, jaT);
	EXPECT_TRUE(B.hasTransposedPattern());
	SparseMatrixCSR C(2, 3, ia, ja, iaT, nullptr); // both or neither
	EXPECT_FALSE(C.hasTransposedPattern());
}


TEST(SparseMatrixCSR, ConversionFromEID) {
	// 4 x 4 with padding in rows 0 and 3
	std::vector<unsigned int> idx = { 0, 1, 1,   0, 1, 2,   1, 2, 3,   2, 3, 3 };
	// The zeros stand in the padding slots and must not reach the compressed values.
	std::vector<double> val = { 1, 2, 0,   3, 4, 5,   6, 7, 8,   9, 10, 0 };
	SparseMatrixCSR C;
	C.resizeFromEID(4, 3, idx.data());
	// 4*3 = 12 slots less the two padding slots of rows 0 and 3.
	EXPECT_EQ(10u, C.nnz());
	EXPECT_EQ((std::vector<unsigned int>{0, 2, 5, 8, 10}), C.ia());
	EXPECT_EQ((std::vector<unsigned int>{0, 1, 0, 1, 2, 1, 2, 3, 2, 3}), C.ja());
	C.parseFromEID(4, 3, idx.data(), val.data());
	EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), std::vector<double>(C.data(), C.data() + C.dataSize()));

	expectKORException([&]() { SparseMatrixCSR X; X.resizeFromEID(0, 3, idx.data()); }, "Invalid input in n.", "[SparseMatrixCSR::resizeFromEID]");
	expectKORException([&]() { SparseMatrixCSR X; X.resizeFromEID(4, 0, idx.data()); }, "Invalid input in elementsPerRow.", "[SparseMatrixCSR::resizeFromEID]");
	expectKORException([&]() { SparseMatrixCSR X; X.resizeFromEID(4, 3, nullptr); }, "Invalid input in indices.", "[SparseMatrixCSR::resizeFromEID]");

	const char * wrongSize = "Wrong matrix size! Call 'resizeFromEID' before parsing!";
	const char * fid = "[SparseMatrixCSR::parseFromEID]";
	expectKORException([&]() { C.parseFromEID(3, 3, idx.data(), val.data()); }, wrongSize, fid);
	expectKORException([&]() { C.parseFromEID(4, 2, idx.data(), val.data()); }, wrongSize, fid); // 8 < nnz
	expectKORException([&]() { C.parseFromEID(4, 3, nullptr, val.data()); }, "Invalid input in indices.", fid);
	expectKORException([&]() { C.parseFromEID(4, 3, idx.data(), nullptr); }, "Invalid input in data.", fid);
	// Row 0 now has one real entry instead of two, so the pattern yields 9 entries against the 10
	// in C. n and elementsPerRow still fit, so the mismatch shows only when the real entries are
	// counted.
	std::vector<unsigned int> fewer = { 0, 0, 0,   0, 1, 2,   1, 2, 3,   2, 3, 3 };
	expectKORException([&]() { C.parseFromEID(4, 3, fewer.data(), val.data()); }, wrongSize, fid);
	// The opposite case: row 0 has three real entries, which makes 11 and would write past the 10
	// values of C.
	std::vector<unsigned int> more = { 0, 1, 2,   0, 1, 2,   1, 2, 3,   2, 3, 3 };
	expectKORException([&]() { C.parseFromEID(4, 3, more.data(), val.data()); }, wrongSize, fid);
}


// *** Products ***

TEST(SparseMatrix, ProductsMatchDenseAndThreadCount) {
	MKTest::Random rnd;
	// widths 5, 7, 10, 14, 15 have unrolled forms; 3 and 20 use the loop; the last
	// cases are large enough for the product to run on the whole thread team
	struct Case { unsigned int I, J, neq, width; };
	// The row count is I*J*neq: 6 for the first case, 2400 for {60, 40, 1, 5}.
	for (const Case & c : std::vector<Case>{ {6, 1, 1, 3}, {5, 4, 1, 5}, {5, 4, 1, 7}, {4, 3, 2, 10},
											 {4, 3, 2, 14}, {3, 3, 3, 15}, {5, 2, 4, 20},
											 {60, 40, 1, 5}, {40, 30, 2, 10}, {50, 50, 1, 3} })
	{
		unsigned int epr = 0;
		const std::vector<unsigned int> stencil = MKTest::stencilPatternEID(c.I, c.J, c.neq, epr);
		const std::vector<unsigned int> idx = rewidth(stencil, c.I*c.J*c.neq, epr, c.width);
		epr = c.width;
		SCOPED_TRACE("elementsPerRow = " + std::to_string(epr));
		const unsigned int n = c.I*c.J*c.neq;
		SparseMatrixEID A;
		A.resize(n, epr, idx.data());
		fillEID(A, rnd);
		std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
		// The reference is taken from A after the width change, so it describes exactly the
		// entries that the products see.
		const MKTest::Dense D = toDense(A);
		const std::vector<double> x = rnd.vector(n);
		const std::vector<double> ref = D.times(x);

		// The results start at 99 so that a product which adds to its output, or skips a row, is
		// noticed.
		std::vector<double> yE(n, 99.0), yC(n, 99.0);
		C->multiply(x.data(), yC.data());
		EXPECT_LT(MKTest::maxRelDiff(yC, ref), 1e-14);
		// The thread count set in the loop is process-wide for this thread's later regions, so it
		// is saved here and restored afterwards to keep other tests independent of this one.
		const int savedThreads = omp_get_max_threads();
		std::vector<double> y1;
		for (int threads : {1, 2, 3, 8}) {
			omp_set_num_threads(threads);
			A.multiply(x.data(), yE.data());
			// The run on one thread must come first in the list, as it supplies y1. The other
			// counts are compared for exact equality: dividing the rows among threads must not
			// change the order of additions within a row. The dense reference below is compared
			// with a tolerance instead.
			if (threads == 1)
				y1 = yE;
			else
				EXPECT_EQ(y1, yE) << threads << " threads";
		}
		omp_set_num_threads(savedThreads);
		EXPECT_LT(MKTest::maxRelDiff(y1, ref), 1e-14);
	}
}


// *** ILU(0) ***

/*! The same matrix in both storage schemes. */
struct ILUCase {
	SparseMatrixEID eid;
	std::unique_ptr<SparseMatrixCSR> csr;
};

// Eliminating entry (i, i-1) of a tridiagonal matrix changes only the diagonal (i, i), so no
// fill-in arises and ILU(0) is the full LU factorisation. One substitution therefore returns x up
// to rounding.
TEST(SparseMatrixILU, TridiagonalIsExactAndBothFormsAgree) {
	MKTest::Random rnd(7);
	for (unsigned int n : {1u, 2u, 3u, 9u, 40u}) {
		SCOPED_TRACE("n = " + std::to_string(n));
		SparseMatrixEID A;
		tridiagonalEID(n, A, rnd);
		std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
		const MKTest::Dense D = toDense(A);
		const std::vector<double> x = rnd.vector(n);
		const std::vector<double> b = D.times(x);

		ASSERT_EQ(0, A.ilu());
		ASSERT_EQ(0, C->ilu());
		// backsolveILU() works in place: the right-hand side goes in and the solution comes out,
		// so each form needs its own copy of b.
		std::vector<double> xe = b, xc = b;
		A.backsolveILU(xe.data());
		C->backsolveILU(xc.data());
		// Exact equality on purpose: both forms must perform the same operations in the same
		// order. Reordering the arithmetic in one of them would fail here even if the result
		// stayed accurate.
		EXPECT_EQ(xe, xc);
		EXPECT_LT(MKTest::maxRelDiff(xe, x), 1e-12);
	}
}


TEST(SparseMatrixILU, ElementBlocksOnALineAreExact) {
	// elements on a line with 2 and 3 equations: the pattern closes under elimination
	MKTest::Random rnd(11);
	for (unsigned int neq : {2u, 3u}) {
		SCOPED_TRACE("neq = " + std::to_string(neq));
		unsigned int epr = 0;
		std::vector<unsigned int> idx = MKTest::stencilPatternEID(12, 1, neq, epr);
		// Twelve elements with neq unknowns each, giving 24 and 36 rows.
		const unsigned int n = 12*neq;
		SparseMatrixEID A;
		A.resize(n, epr, idx.data());
		fillEID(A, rnd);
		std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
		const std::vector<double> x = rnd.vector(n);
		const std::vector<double> b = toDense(A).times(x);
		ASSERT_EQ(0, A.ilu());
		ASSERT_EQ(0, C->ilu());
		std::vector<double> xe = b, xc = b;
		A.backsolveILU(xe.data());
		C->backsolveILU(xc.data());
		// Unlike the tridiagonal test, each form is compared with x within a tolerance, not with
		// the other form bit by bit.
		EXPECT_LT(MKTest::maxRelDiff(xe, x), 1e-12);
		EXPECT_LT(MKTest::maxRelDiff(xc, x), 1e-12);
	}
}


TEST(SparseMatrixILU, FactorsReproduceMatrixOnPattern) {
	// 2D stencil with fill-in dropped: L U equals A exactly on the pattern, and the
	// substitution solves L U x = b
	MKTest::Random rnd(3);
	unsigned int epr = 0;
	std::vector<unsigned int> idx = MKTest::stencilPatternEID(5, 4, 2, epr);
	const unsigned int n = 5*4*2;
	SparseMatrixEID A;
	A.resize(n, epr, idx.data());
	fillEID(A, rnd);
	std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
	// Taken before ilu() runs, since both matrices hold L and U in place of their values
	// afterwards.
	const MKTest::Dense D = toDense(A);
	ASSERT_EQ(0, A.ilu());
	ASSERT_EQ(0, C->ilu());
	expectILU0Property(D, A, 1e-12);
	expectILU0Property(D, *C, 1e-12);

	// backsolve: multiply the result by the factors again
	const std::vector<double> b = rnd.vector(n);
	std::vector<double> z = b;
	A.backsolveILU(z.data());
	MKTest::Dense L(n), U(n);
	for (unsigned int i = 0; i < n; ++i) {
		U(i, i) = 1;
		for (unsigned int j = 0; j < n; ++j)
			if (A.storageIndex(i, j) != A.dataSize())
				(j <= i ? L(i, j) : U(i, j)) = A.value(i, j);
	}
	// The substitution is checked through the factors, not against a solution of the original
	// system: with fill-in dropped, L U differs from the matrix off the pattern, so z solves L U z
	// = b but not D z = b.
	std::vector<double> lu = L.times(U.times(z));
	EXPECT_LT(MKTest::maxRelDiff(lu, b), 1e-12);
	std::vector<double> zc = b;
	C->backsolveILU(zc.data());
	EXPECT_EQ(z, zc);
}


TEST(SparseMatrixILU, ColumnPatternServesNonSymmetricPatterns) {
	// lower bidiagonal plus diagonal plus a few upper entries: not structurally symmetric
	//   row 0: 0 2      row 1: 0 1      row 2: 1 2 4     row 3: 0 3     row 4: 2 3 4
	const unsigned int ia[] = {0, 2, 4, 7, 9, 12};
	// The pattern has (2,1) but not (1,2), and (3,0) but not (0,3). The rows of a column therefore
	// cannot be read off the row-wise lists, which is why iaT and jaT are passed as well.
	const unsigned int ja[] = {0, 2,  0, 1,  1, 2, 4,  0, 3,  2, 3, 4};
	// column-wise pattern
	const unsigned int iaT[] = {0, 3, 5, 8, 10, 12};
	const unsigned int jaT[] = {0, 1, 3,  1, 2,  0, 2, 4,  3, 4,  2, 4};
	// Worked pivot of row 4: U(2,4) = 2/6, so L(4,4) = 8 - 3*(2/6) = 7; (3,4) is not stored and
	// contributes nothing. Fill-in does occur, e.g. 2*(1/4) at (1,2), and is dropped, which leaves
	// the pivot of row 2 at 6.
	const double vals[] = {4, 1,  2, 5,  1, 6, 2,  1, 7,  3, 1, 8};
	SparseMatrixCSR A(5, 12, ia, ja, iaT, jaT);
	std::copy(vals, vals + 12, A.data());
	const MKTest::Dense D = toDense(A);
	ASSERT_EQ(0, A.ilu());
	expectILU0Property(D, A, 1e-13);
}


TEST(SparseMatrixILU, ZeroAndNonFinitePivotsAreReported) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	struct Case {
		const char * name;
		std::vector<double> diag;	// diagonal of a 5 x 5 tridiagonal matrix
		// Set to 0 where a zero or denormal further down must still be there when its row is
		// reached. With 1, the elimination would turn the middle zero into a non-zero pivot and
		// nothing would be reported.
		double offDiag;
		// Return value of ilu(): 0 on success, otherwise the number of the first unusable pivot
		// counted from 1. NaN at diag[3] gives 4.
		int expected;
	};
	const std::vector<Case> cases = {
		{"zero first",		{0, 4, 4, 4, 4}, 1, 1},
		{"zero middle",		{4, 4, 0, 4, 4}, 0, 3},
		{"zero last",		{4, 4, 4, 4, 0}, 0, 5},
		{"NaN",				{4, 4, 4, nan, 4}, 1, 4},
		{"infinite",		{4, inf, 4, 4, 4}, 1, 2},
		{"denormal",		{4, 4, 1e-320, 4, 4}, 0, 3},
		{"pivot cancels",	{1, 1, 4, 4, 4}, 1, 2},		// 1 - 1*1 = 0 in row 2
		{"fine",			{4, 4, 4, 4, 4}, 1, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MKTest::Random rnd;
		SparseMatrixEID A;
		tridiagonalEID(5, A, rnd);
		// Overwrites every real entry, so the random values from tridiagonalEID() have no
		// influence on the pivots.
		for (unsigned int i = 0; i < 5; ++i) {
			A(i, i) = c.diag[i];
			if (i > 0) A(i, i - 1) = c.offDiag;
			if (i + 1 < 5) A(i, i + 1) = c.offDiag;
		}
		// Copied after the overwrite and before A.ilu(), so that both forms factorise the same
		// matrix.
		std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
		EXPECT_EQ(c.expected, A.ilu());
		EXPECT_EQ(c.expected, C->ilu());
	}
}


TEST(SparseMatrixILU, MissingDiagonalIsReported) {
	// row 1 of the CSR pattern has no diagonal entry
	const unsigned int ia[] = {0, 2, 3, 5};
	const unsigned int ja[] = {0, 1,  0,  1, 2};
	SparseMatrixCSR A(3, 5, ia, ja);
	std::fill(A.data(), A.data() + 5, 1.0);
	A(0, 0) = 3;
	// Row index 1, counted from 1. The pivot of row 0 is 3 and therefore usable, so the missing
	// diagonal is the first thing to report.
	EXPECT_EQ(2, A.ilu());
	// last row without diagonal
	const unsigned int ia2[] = {0, 2, 4};
	// Row 1 does store its diagonal here. The matrix is a full 2 x 2 block of ones, and the pivot
	// vanishes through the elimination.
	const unsigned int ja2[] = {0, 1,  0, 1};
	SparseMatrixCSR B(2, 4, ia2, ja2);
	std::fill(B.data(), B.data() + 4, 1.0);
	EXPECT_EQ(2, B.ilu()); // 1 - 1*1 = 0
}


// *** Serialisation ***

namespace {

/*! A small EID matrix with padding and random values. */
void smallEID(SparseMatrixEID & A) {
	// The fixed seed makes repeated calls build the same matrix. Later tests rely on this when
	// they compare a separately built target with A.
	MKTest::Random rnd(5);
	unsigned int epr = 0;
	std::vector<unsigned int> idx = MKTest::stencilPatternEID(3, 2, 2, epr);
	A.resize(12, epr, idx.data());
	fillEID(A, rnd);
}

/*! Serialises a matrix into a new buffer and checks the advanced byte count. */
std::vector<char> serializeChecked(const SparseMatrix & A) {
	// The 16 spare bytes leave room behind the record, so the distance the pointer has moved is
	// measured independently of the buffer's end. The buffer is cut to the exact record length
	// before it is returned.
	std::vector<char> buf(A.serializationSize() + 16, 0);
	void * p = buf.data();
	A.serialize(&p);
	EXPECT_EQ(A.serializationSize(), static_cast<std::size_t>(static_cast<char*>(p) - buf.data()));
	buf.resize(A.serializationSize());
	return buf;
}

void writeUInt32(std::vector<char> & buf, std::size_t pos, uint32_t v) {
	// Copied bytewise because the fields follow a one-byte code and are not aligned, e.g. at
	// offset 9. The caller has to keep pos + 4 within the buffer.
	std::memcpy(buf.data() + pos, &v, 4);
}

} // namespace


TEST(SparseMatrixSerialization, RoundTrips) {
	SparseMatrixEID A;
	smallEID(A);
	std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
	// 17 is the type code (1), n and elementsPerRow (4 each) and the counts of the value and index
	// vectors (4 each).
	EXPECT_EQ(17 + 8*A.dataSize() + 4*A.index().size(), A.serializationSize());
	// 29 is the type code (1), n and nnz (4 each) and five vector counts (4 each): values, ia, ja,
	// iaT and jaT. The last two are written even without a column-wise pattern, with count 0.
	EXPECT_EQ(29 + 8*C->nnz() + 4*(C->dimension() + 1 + C->nnz()), C->serializationSize());

	// EID: recreate into an empty object, deserialize into one of the same shape
	{
		std::vector<char> buf = serializeChecked(A);
		EXPECT_EQ(4, buf[0]);
		SparseMatrixEID R;
		void * p = buf.data();
		R.recreate(&p);
		EXPECT_EQ(buf.data() + buf.size(), p);
		EXPECT_EQ(A.dimension(), R.dimension());
		EXPECT_EQ(A.elementsPerRow(), R.elementsPerRow());
		EXPECT_EQ(A.index(), R.index());
		// Compares the bytes, so the values must come back bit for bit and not merely numerically
		// equal.
		EXPECT_EQ(0, std::memcmp(A.data(), R.data(), 8*A.dataSize()));

		SparseMatrixEID S;
		// Unlike recreate(), deserialize() does not adapt the shape; the target has to be sized
		// first.
		S.resize(A.dimension(), A.elementsPerRow(), A.index().data());
		// recreate() has moved p to the end of the record, so it must be set back before the
		// second read.
		p = buf.data();
		S.deserialize(&p);
		EXPECT_EQ(buf.data() + buf.size(), p);
		EXPECT_EQ(0, std::memcmp(A.data(), S.data(), 8*A.dataSize()));
	}
	// CSR with and without the column-wise pattern
	for (bool transposed : {false, true}) {
		SCOPED_TRACE(transposed ? "with column pattern" : "without column pattern");
		SparseMatrixCSR T;
		if (transposed) {
			// the stencil pattern is symmetric: the column-wise pattern equals the row-wise one
			T.resize(C->dimension(), C->nnz(), C->ia().data(), C->ja().data(), C->ia().data(), C->ja().data());
		}
		else {
			T.resize(C->dimension(), C->nnz(), C->ia().data(), C->ja().data());
		}
		std::copy(C->data(), C->data() + C->dataSize(), T.data());
		std::vector<char> buf = serializeChecked(T);
		EXPECT_EQ(5, buf[0]);
		SparseMatrixCSR R;
		void * p = buf.data();
		R.recreate(&p);
		EXPECT_EQ(buf.data() + buf.size(), p);
		EXPECT_EQ(T.dimension(), R.dimension());
		EXPECT_EQ(T.nnz(), R.nnz());
		EXPECT_EQ(T.ia(), R.ia());
		EXPECT_EQ(T.ja(), R.ja());
		EXPECT_EQ(T.iaT(), R.iaT());
		EXPECT_EQ(T.jaT(), R.jaT());
		EXPECT_EQ(transposed, R.hasTransposedPattern());
		EXPECT_EQ(0, std::memcmp(T.data(), R.data(), 8*T.dataSize()));

		SparseMatrixCSR S(T); // same shape
		// The copy already holds the right values; clearing them makes sure that the comparison
		// sees what deserialize() wrote.
		std::fill(S.data(), S.data() + S.dataSize(), 0.0);
		p = buf.data();
		S.deserialize(&p);
		EXPECT_EQ(0, std::memcmp(T.data(), S.data(), 8*T.dataSize()));
	}
	// restored ILU factors solve like the original ones
	{
		SparseMatrixEID F;
		smallEID(F);
		ASSERT_EQ(0, F.ilu());
		std::vector<char> buf = serializeChecked(F);
		SparseMatrixEID R;
		void * p = buf.data();
		// R is not factorised again: the record carries the factors in place of the matrix values,
		// and the substitution must work from them directly.
		R.recreate(&p);
		std::vector<double> b1(12, 1.0), b2(12, 1.0);
		F.backsolveILU(b1.data());
		R.backsolveILU(b2.data());
		EXPECT_EQ(b1, b2);
	}
}


TEST(SparseMatrixSerialization, WrongTypeAndShapeAreRefused) {
	SparseMatrixEID A;
	smallEID(A);
	std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
	std::vector<char> eidBuf = serializeChecked(A);
	std::vector<char> csrBuf = serializeChecked(*C);
	BandMatrix band(4, 1, 1, 2);
	std::vector<char> bandBuf(band.serializationSize());
	void * bp = bandBuf.data();
	band.serialize(&bp);

	SparseMatrixEID E;
	// The targets have the same shape as the valid records, so the type code is the reason for the
	// refusal and not a dimension.
	E.resize(A.dimension(), A.elementsPerRow(), A.index().data());
	SparseMatrixCSR S(*C);
	for (std::vector<char> * buf : {&csrBuf, &bandBuf}) {
		void * p = buf->data();
		expectKORException([&]() { E.deserialize(&p); }, MSG_INVALID_TYPE, "[SparseMatrixEID::deserialize]");
		// Uses the same p as the call before, which works because a refused read leaves the
		// position at the start of the record.
		expectKORException([&]() { E.recreate(&p); }, MSG_INVALID_TYPE, "[SparseMatrixEID::recreate]");
		EXPECT_EQ(buf->data(), p); // position unchanged
	}
	for (std::vector<char> * buf : {&eidBuf, &bandBuf}) {
		void * p = buf->data();
		expectKORException([&]() { S.deserialize(&p); }, MSG_INVALID_TYPE, "[SparseMatrixCSR::deserialize]");
		expectKORException([&]() { S.recreate(&p); }, MSG_INVALID_TYPE, "[SparseMatrixCSR::recreate]");
	}

	// another n
	SparseMatrixEID small;
	unsigned int epr = 0;
	std::vector<unsigned int> idx = MKTest::stencilPatternEID(2, 2, 2, epr);
	// 2*2*2 = 8 rows against the 12 in the record.
	small.resize(8, epr, idx.data());
	void * p = eidBuf.data();
	expectKORException([&]() { small.deserialize(&p); }, MSG_INVALID_DIMS, "[SparseMatrixEID::deserialize]");
	SparseMatrixCSR smallCSR;
	smallCSR.resizeFromEID(8, epr, idx.data());
	p = csrBuf.data();
	expectKORException([&]() { smallCSR.deserialize(&p); }, MSG_INVALID_DIMS, "[SparseMatrixCSR::deserialize]");

	// same n and nnz but a column-wise pattern the target does not have: count mismatch
	SparseMatrixCSR T;
	// The record carries n + 1 = 13 column pointers while S, built without a column-wise pattern,
	// expects 0; n, nnz and the type code all agree.
	T.resize(C->dimension(), C->nnz(), C->ia().data(), C->ja().data(), C->ia().data(), C->ja().data());
	std::vector<char> tBuf = serializeChecked(T);
	std::vector<double> before(S.data(), S.data() + S.dataSize());
	p = tBuf.data();
	expectKORException([&]() { S.deserialize(&p); },
					   "Invalid vector size " + std::to_string(C->dimension() + 1) + ", expected 0.",
					   "KOR::deserializeVector(unsigned int)");
	// The values come before the column-wise pattern in the record, so this holds only if the
	// later counts are checked before the first value is stored.
	EXPECT_EQ(before, std::vector<double>(S.data(), S.data() + S.dataSize())); // nothing overwritten
	EXPECT_EQ(tBuf.data(), p);
}


TEST(SparseMatrixSerialization, CorruptCountsFailCleanly) {
	SparseMatrixEID A;
	smallEID(A);
	std::unique_ptr<SparseMatrixCSR> C = csrFromEID(A);
	const unsigned int n = A.dimension();
	const unsigned int nnz = C->nnz();

	// CSR layout: code(1) n(4) nnz(4) | values count(4) + 8 nnz | ia count(4) + 4 (n+1) | ja ...
	const std::size_t posValCount = 9;
	const std::size_t posIaCount = posValCount + 4 + 8*nnz;
	const std::size_t posJaCount = posIaCount + 4 + 4*(n + 1);
	const std::size_t posJa = posJaCount + 4;
	const std::size_t posIaTCount = posJa + 4*nnz;
	struct Case {
		const char * name;
		std::size_t pos;
		uint32_t value;
	};
	// Each case changes a single field. posJa + 4 is the second column index, where n is one past
	// the last valid column; posIaCount + 4 + 4*n is the last row pointer, which has to equal nnz.
	// The final case announces n + 1 column pointers, whose contents and the following count then
	// come from the trailing bytes and the zero slack, leaving iaT without a matching jaT.
	const std::vector<Case> cases = {
		{"value count below nnz",	posValCount, nnz - 1},
		{"huge value count",		posValCount, 0xFFFFFFF0u},
		{"row pointer count",		posIaCount, n},
		{"column count",			posJaCount, nnz + 1},
		{"column out of range",		posJa + 4, n},
		{"row pointer past nnz",	posIaCount + 4 + 4*n, nnz + 3},
		{"half column pattern",		posIaTCount, n + 1},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<char> buf = serializeChecked(*C);
		buf.resize(buf.size() + 256, 0); // slack: a corrupt count may make the reader look past the record
		writeUInt32(buf, c.pos, c.value);
		// recreate into an existing matrix: must stay as it was
		SparseMatrixCSR R(*C);
		void * p = buf.data();
		expectKORException([&]() { R.recreate(&p); }, MSG_INCONSISTENT, "[SparseMatrixCSR::recreate]");
		EXPECT_EQ(buf.data(), p);
		EXPECT_EQ(C->ia(), R.ia());
		EXPECT_EQ(C->ja(), R.ja());
		EXPECT_EQ(0, std::memcmp(C->data(), R.data(), 8*nnz));
	}

	// EID layout: code(1) n(4) epr(4) | values count(4) + 8 size | index count(4) + 4 size
	const std::size_t size = A.dataSize();
	// Offset 5 is elementsPerRow, behind the code and n; raising it makes n*elementsPerRow
	// disagree with both counts. The third case overwrites the first column index with n, one past
	// the valid range.
	const std::vector<Case> eidCases = {
		{"value count",		9, static_cast<uint32_t>(size + 1)},
		{"index count",		9 + 4 + 8*size, static_cast<uint32_t>(size - 1)},
		{"column out of range", 9 + 4 + 8*size + 4, n},
		{"epr changed",		5, A.elementsPerRow() + 1},
	};
	for (const Case & c : eidCases) {
		SCOPED_TRACE(c.name);
		std::vector<char> buf = serializeChecked(A);
		buf.resize(buf.size() + 256, 0);
		writeUInt32(buf, c.pos, c.value);
		SparseMatrixEID R;
		// Built from the same seed as A, so A shows the contents R must still have after the
		// refusal.
		smallEID(R);
		void * p = buf.data();
		expectKORException([&]() { R.recreate(&p); }, MSG_INCONSISTENT, "[SparseMatrixEID::recreate]");
		EXPECT_EQ(buf.data(), p);
		EXPECT_EQ(A.index(), R.index());
		EXPECT_EQ(0, std::memcmp(A.data(), R.data(), 8*size));
	}

	// deserialize: a count that does not fit the target reports the vector message
	{
		std::vector<char> buf = serializeChecked(A);
		// The same damage as for recreate() gives another message here: the target's size is
		// already fixed, so the vector reader compares the count with it and reports both numbers.
		writeUInt32(buf, 9, static_cast<uint32_t>(size - 2));
		SparseMatrixEID R;
		smallEID(R);
		void * p = buf.data();
		expectKORException([&]() { R.deserialize(&p); },
						   "Invalid vector size " + std::to_string(size - 2) + ", expected " + std::to_string(size) + ".",
						   "KOR::deserializeVector(double)");
		EXPECT_EQ(buf.data(), p);
	}
	// deserialize: a corrupted column index is refused before anything is overwritten
	{
		std::vector<char> buf = serializeChecked(*C);
		// The counts remain correct and only the first column index is wrong (1000 with n = 12),
		// so the contents must be checked, not just the sizes.
		writeUInt32(buf, posJa, 1000);
		SparseMatrixCSR R(*C);
		// A marker that differs from the record's values, so that values written before the index
		// check would show up.
		std::fill(R.data(), R.data() + nnz, 0.5);
		void * p = buf.data();
		expectKORException([&]() { R.deserialize(&p); }, MSG_INCONSISTENT, "[SparseMatrixCSR::deserialize]");
		EXPECT_EQ(C->ja(), R.ja());
		EXPECT_EQ(0.5, R.data()[0]);
	}
}
