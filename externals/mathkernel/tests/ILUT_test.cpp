/*	Tests of the dual-threshold incomplete LU factorisation (ILUT): exact
	factors without dropping, the drop rules, lfil limits, the failure codes
	and messages, the selection helper, and refactorisations into the same record.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <KORMK_ILUT.h>
#include <KORMK_SparseMatrixCSR.h>

#include "MathKernelTestHelpers.h"

using namespace KORMK;

namespace {

/*! CSR matrix from a dense one (entries != 0 plus the diagonal). */
void csrFromDense(const MKTest::Dense & D, SparseMatrixCSR & A) {
	std::vector<unsigned int> ia(1, 0), ja;
	std::vector<double> v;
	for (unsigned int i = 0; i < D.n; ++i) {
		for (unsigned int j = 0; j < D.n; ++j)
			if (D(i, j) != 0.0 || i == j) {
				ja.push_back(j);
				v.push_back(D(i, j));
			}
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
	A.resize(D.n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	std::copy(v.begin(), v.end(), A.data());
}

/*! Non-symmetric 2D 5-point matrix on an I x J grid (natural numbering). */
MKTest::Dense stencilMatrix(unsigned int I, unsigned int J, MKTest::Random & rnd) {
	MKTest::Dense D(I*J);
	for (unsigned int j = 0; j < J; ++j)
		for (unsigned int i = 0; i < I; ++i) {
			const unsigned int p = i + I*j;
			D(p, p) = 6.0 + rnd(0, 1);
			if (i > 0) D(p, p - 1) = rnd(-2, 0);
			if (i + 1 < I) D(p, p + 1) = rnd(-2, 0);
			if (j > 0) D(p, p - I) = rnd(-2, 0);
			if (j + 1 < J) D(p, p + I) = rnd(-2, 0);
		}
	return D;
}

/*! A CSR copy of a dense matrix and the row view of it that ilut() reads
	(the view points into A, so the pair is not copied).
*/
struct ViewedCSR {
	explicit ViewedCSR(const MKTest::Dense & D) {
		csrFromDense(D, A);
		view.setView(A);
	}
	ViewedCSR(const ViewedCSR &) = delete;
	ViewedCSR & operator=(const ViewedCSR &) = delete;

	SparseMatrixCSR	A;
	SparseRows		view;
};

/*! Solves D y = D x in place with the factors and returns the largest relative
	deviation of y from x.
*/
double iluSolveError(const MKTest::Dense & D, const ILUFactors & F, const std::vector<double> & x) {
	std::vector<double> b = D.times(x);
	iluSolve(b.data(), b.data(), F);
	return MKTest::maxRelDiff(b, x);
}

unsigned int totalEntries(const SparseRows & R) {
	unsigned int s = 0;
	for (unsigned int c : R.nnzrow)
		s += c;
	return s;
}

} // namespace


TEST(ILUT, WithoutDroppingFactorsAreExact) {
	MKTest::Random rnd(1);
	const MKTest::Dense D = stencilMatrix(6, 5, rnd);
	ViewedCSR m(D);
	ILUFactors F;
	std::ostringstream out;
	ASSERT_EQ(0, ilut(m.view, F, static_cast<int>(D.n), 0.0, out));
	EXPECT_TRUE(out.str().empty());
	const std::vector<double> x = rnd.vector(D.n);
	const std::vector<double> b = D.times(x);
	std::vector<double> z(D.n);
	iluSolve(b.data(), z.data(), F);
	EXPECT_LT(MKTest::maxRelDiff(z, x), 1e-12);
	// in place
	std::vector<double> w = b;
	iluSolve(w.data(), w.data(), F);
	EXPECT_EQ(z, w);
	// fill-in happened: the factors hold more entries than the strict parts of A
	EXPECT_GT(totalEntries(F.L) + totalEntries(F.U) + D.n, m.A.nnz());
}


TEST(ILUT, ViewSeesRefilledValues) {
	MKTest::Random rnd(2);
	MKTest::Dense D = stencilMatrix(4, 4, rnd);
	ViewedCSR m(D);
	// scale the values after the view was made: the factors follow
	for (unsigned int k = 0; k < m.A.dataSize(); ++k)
		m.A.data()[k] *= 2.0;
	for (double & a : D.a)
		a *= 2.0;
	ILUFactors F;
	std::ostringstream out;
	ASSERT_EQ(0, ilut(m.view, F, 16, 0.0, out));
	EXPECT_LT(iluSolveError(D, F, rnd.vector(16)), 1e-12);
}


TEST(ILUT, LfilZeroIsADiagonalPreconditioner) {
	MKTest::Random rnd(3);
	const MKTest::Dense D = stencilMatrix(5, 3, rnd);
	ViewedCSR m(D);
	ILUFactors F;
	std::ostringstream out;
	ASSERT_EQ(0, ilut(m.view, F, 0, 0.001, out));
	EXPECT_EQ(0u, totalEntries(F.L));
	EXPECT_EQ(0u, totalEntries(F.U));
	std::vector<double> b = rnd.vector(D.n), z(D.n);
	iluSolve(b.data(), z.data(), F);
	// first row: no elimination, so its diagonal is A's; z_0 = b_0 / a_00
	EXPECT_DOUBLE_EQ(b[0]/D(0, 0), z[0]);
	for (unsigned int i = 0; i < D.n; ++i)
		EXPECT_DOUBLE_EQ(b[i]*F.D[i], z[i]);
}


TEST(ILUT, LfilKeepsTheLargestEntries) {
	// row 3 has three lower entries of different magnitude; lfil = 1 keeps the largest
	MKTest::Dense D(4);
	for (unsigned int i = 0; i < 4; ++i)
		D(i, i) = 10.0;
	D(3, 0) = 1.0; D(3, 1) = -5.0; D(3, 2) = 2.0;
	D(0, 3) = 0.5; D(1, 3) = -0.25;
	ViewedCSR m(D);
	ILUFactors F;
	std::ostringstream out;
	ASSERT_EQ(0, ilut(m.view, F, 1, 0.0, out));
	ASSERT_EQ(1u, F.L.nnzrow[3]);
	EXPECT_EQ(1u, F.L.ja[3][0]);
	EXPECT_DOUBLE_EQ(-5.0/10.0, F.L.ma[3][0]); // multiplier a(3,1) / u(1,1)
	for (unsigned int i = 0; i < 4; ++i)
		EXPECT_LE(F.U.nnzrow[i], 1u);
}


TEST(ILUT, FillInAtTheThresholdIsKept) {
	// eliminating row 2 with row 0 creates the fill-in -1 at column 1;
	// tnorm = (|1| + |1|) / 2 * tol = tol
	MKTest::Dense D(3);
	D(0, 0) = 1; D(0, 1) = 1;
	D(1, 1) = 1;
	D(2, 0) = 1; D(2, 2) = 1;
	ViewedCSR m(D);
	std::ostringstream out;
	{
		ILUFactors F;
		ASSERT_EQ(0, ilut(m.view, F, 3, 1.0, out)); // |fill| == tnorm: kept
		EXPECT_EQ(2u, F.L.nnzrow[2]);
		EXPECT_LT(iluSolveError(D, F, {1, 2, 3}), 1e-15);
	}
	{
		ILUFactors F;
		ASSERT_EQ(0, ilut(m.view, F, 3, 1.0000001, out)); // just above: dropped
		EXPECT_EQ(1u, F.L.nnzrow[2]);
	}
}


TEST(ILUT, FailuresReportCodeAndMessage) {
	std::ostringstream out;
	// illegal lfil
	{
		MKTest::Dense D(2);
		D(0, 0) = 1; D(1, 1) = 1;
		ViewedCSR m(D);
		ILUFactors F;
		EXPECT_EQ(-1, ilut(m.view, F, -1, 0.001, out));
		EXPECT_EQ("ilut: Illegal value for lfil.\n", out.str());
	}
	// a row of zeros and a row without entries
	for (bool storedZeros : {true, false}) {
		SCOPED_TRACE(storedZeros ? "stored zeros" : "no entries");
		out.str("");
		SparseMatrixCSR A;
		if (storedZeros) {
			MKTest::Dense D(3);
			D(0, 0) = 1; D(2, 2) = 1; // row 1 holds only its zero diagonal
			csrFromDense(D, A);
		}
		else {
			const unsigned int ia[] = {0, 1, 1, 2};
			const unsigned int ja[] = {0, 2};
			A.resize(3, 2, ia, ja);
			A.data()[0] = 1; A.data()[1] = 1;
		}
		SparseRows view;
		view.setView(A);
		ILUFactors F;
		EXPECT_EQ(-2, ilut(view, F, 2, 0.001, out));
		EXPECT_EQ("ilut: zero row encountered.\n", out.str());
		EXPECT_EQ(0u, F.L.nnzrow[2]);
		EXPECT_EQ(0.0, F.D[1]);
		freeILUFactors(F);
		EXPECT_TRUE(F.empty());
	}
	// a zero pivot in the last row
	{
		out.str("");
		MKTest::Dense D(2);
		D(0, 0) = 1; D(0, 1) = 1; D(1, 0) = 1; D(1, 1) = 1;
		ViewedCSR m(D);
		ILUFactors F;
		EXPECT_EQ(-2, ilut(m.view, F, 2, 0.0, out));
		EXPECT_EQ("zero diagonal encountered.\n", out.str());
		EXPECT_EQ(1u, F.U.nnzrow[0]); // row 0 was completed
		EXPECT_EQ(0u, F.L.nnzrow[1]);
		EXPECT_EQ(0.0, F.D[1]);
		freeILUFactors(F);
		EXPECT_TRUE(F.empty());
		freeILUFactors(F); // an empty record stays as it is
		EXPECT_TRUE(F.empty());
	}
}


TEST(ILUT, RefactorisationReusesTheRecord) {
	MKTest::Random rnd(8);
	const MKTest::Dense D = stencilMatrix(3, 3, rnd);
	ViewedCSR m(D);
	ILUFactors F;
	std::ostringstream out;
	ASSERT_EQ(0, ilut(m.view, F, 9, 0.0, out));
	freeILUFactors(F);
	ASSERT_EQ(0, ilut(m.view, F, 9, 0.0, out));
	ASSERT_EQ(0, ilut(m.view, F, 9, 0.0, out)); // a filled record is factorised anew
	EXPECT_LT(iluSolveError(D, F, rnd.vector(9)), 1e-13);
}


TEST(ILUT, QuickSplitSelectsLargestMagnitudes) {
	const std::vector<double> values = {0.5, -7.0, 3.0, 0.0, -2.5, 9.0, 1.0, -3.5};
	for (unsigned int ncut = 0; ncut <= values.size() + 1; ++ncut) {
		SCOPED_TRACE("ncut = " + std::to_string(ncut));
		std::vector<double> a = values;
		std::vector<int> ind(a.size());
		for (std::size_t k = 0; k < ind.size(); ++k)
			ind[k] = static_cast<int>(k);
		quickSplit(a.data(), ind.data(), static_cast<unsigned int>(a.size()), ncut);
		// the indices still belong to their values
		for (std::size_t k = 0; k < a.size(); ++k)
			EXPECT_EQ(values[ind[k]], a[k]);
		if (ncut == 0 || ncut > values.size()) {
			EXPECT_EQ(values, a); // nothing done
			continue;
		}
		std::vector<double> mags;
		for (double v : values)
			mags.push_back(std::fabs(v));
		std::sort(mags.rbegin(), mags.rend());
		const double threshold = mags[ncut - 1];
		for (unsigned int k = 0; k < ncut; ++k)
			EXPECT_GE(std::fabs(a[k]), threshold);
		for (std::size_t k = ncut; k < a.size(); ++k)
			EXPECT_LE(std::fabs(a[k]), threshold);
	}
}


/*	A preconditioner refactorises its record during the integration: new values, another fill
	limit, a failed factorisation in between. Each time the factors must be those of a fresh
	record, and a factorisation of the shape before reuses the storage.
*/
TEST(ILUT, RefactorisationIntoTheSameRecordEqualsAFreshOne) {
	MKTest::Random rnd(7);
	const MKTest::Dense D1 = stencilMatrix(7, 6, rnd);
	MKTest::Dense D2 = D1;
	for (double & a : D2.a)
		a *= 1.0 + 0.3*rnd(0, 1);
	MKTest::Dense zeroDiagonal = D1;
	zeroDiagonal(0, 0) = 0.0;
	zeroDiagonal(0, 1) = 0.0;
	zeroDiagonal(0, 7) = 0.0;
	struct Step { const MKTest::Dense * D; int lfil; int result; };
	const Step steps[] = {
		{ &D1, 3, 0 }, { &D2, 3, 0 }, { &D1, 8, 0 }, { &zeroDiagonal, 3, -2 }, { &D2, 1, 0 }, { &D2, 3, 0 }
	};
	ILUFactors reused;
	std::ostringstream out;
	const unsigned int * storageBefore = nullptr;
	for (const Step & step : steps) {
		SCOPED_TRACE("lfil " + std::to_string(step.lfil) + ", result " + std::to_string(step.result));
		ViewedCSR m(*step.D);
		ASSERT_EQ(step.result, ilut(m.view, reused, step.lfil, 0.001, out));
		if (step.result != 0)
			continue;
		ILUFactors fresh;
		ASSERT_EQ(0, ilut(m.view, fresh, step.lfil, 0.001, out));
		EXPECT_EQ(reused.D, fresh.D);
		for (const SparseRows * r : { &reused.L, &reused.U }) {
			const SparseRows & f = r == &reused.L ? fresh.L : fresh.U;
			ASSERT_EQ(r->nnzrow, f.nnzrow);
			for (unsigned int i = 0; i < r->n; ++i) {
				EXPECT_TRUE(std::equal(r->ja[i], r->ja[i] + r->nnzrow[i], f.ja[i])) << "row " << i;
				EXPECT_TRUE(std::equal(r->ma[i], r->ma[i] + r->nnzrow[i], f.ma[i])) << "row " << i;
			}
		}
		EXPECT_LT(iluSolveError(*step.D, reused, rnd.vector(step.D->n)), step.lfil >= 3 ? 0.2 : 1.0);
		// the same matrix and fill as the step before: nothing grows, the rows stay where they were
		if (&step == &steps[5]) {
			EXPECT_EQ(reused.U.ja[0], storageBefore);
		}
		storageBefore = reused.U.ja[0];
	}
}
