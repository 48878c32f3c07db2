/*	Tests of the structured grid lookup: sweep orderings and the Jacobian index
	pattern of 3-, 5- and 7-point stencils.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <KORMK_SparseMatrixEID.h>
#include <KORMK_StructuredGridPattern.h>

using KORMK::StructuredGridPattern;
typedef StructuredGridPattern::ElementRecord Rec;

namespace {

/*! Elements of an I x J x K box; element numbers assigned by a permutation so that
	number order and grid order differ.
*/
std::vector<Rec> boxElements(unsigned int I, unsigned int J, unsigned int K) {
	const unsigned int N = I*J*K;
	std::vector<Rec> recs;
	for (unsigned int k = 0; k < K; ++k)
		for (unsigned int j = 0; j < J; ++j)
			for (unsigned int i = 0; i < I; ++i) {
				const unsigned int natural = i + I*(j + J*k);
				recs.push_back(Rec{i, j, k, (natural*7 + 2) % N}); // 7 is coprime to the sizes used
			}
	std::set<unsigned int> numbers;
	for (const Rec & r : recs)
		numbers.insert(r.n);
	EXPECT_EQ(N, numbers.size()); // a permutation
	return recs;
}

/*! Expected row of element e: its own and its face neighbours' unknowns, ascending, padded. */
std::vector<unsigned int> expectedRow(const std::vector<Rec> & recs, const Rec & e, unsigned int n, unsigned int width) {
	std::set<unsigned int> cols;
	for (const Rec & r : recs) {
		const int d = std::abs(int(r.i) - int(e.i)) + std::abs(int(r.j) - int(e.j)) + std::abs(int(r.k) - int(e.k));
		if (d <= 1)
			for (unsigned int v = 0; v < n; ++v)
				cols.insert(r.n*n + v);
	}
	std::vector<unsigned int> row(cols.begin(), cols.end());
	row.resize(width, row.back());
	return row;
}

} // namespace


TEST(StructuredGridPattern, SparsityPatterns) {
	struct Case { unsigned int I, J, K; int type; unsigned int n; unsigned int width; };
	const std::vector<Case> cases = {
		{5, 1, 1, 1, 1, 3},		// one row of elements, 3-point stencil
		{1, 4, 1, 1, 2, 6},		// one column, two equations
		{4, 3, 1, 2, 1, 5},
		{4, 3, 1, 2, 2, 10},
		{3, 3, 1, 2, 3, 15},
		{2, 2, 2, 3, 1, 7},
		{3, 2, 2, 3, 2, 14},
		{6, 1, 1, 2, 2, 10},	// a 1D grid with the two-dimensional type, as the model uses it
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.I) + "x" + std::to_string(c.J) + "x" + std::to_string(c.K)
					 + " type " + std::to_string(c.type) + " n " + std::to_string(c.n));
		const std::vector<Rec> recs = boxElements(c.I, c.J, c.K);
		StructuredGridPattern pat;
		pat.setup(recs, c.type);
		std::vector<unsigned int> index;
		unsigned int epr = 0;
		EXPECT_EQ(c.width, pat.generateSparsityPattern(index, epr, c.n));
		EXPECT_EQ(c.width, epr);
		ASSERT_EQ(recs.size()*c.n*epr, index.size());
		for (const Rec & e : recs) {
			const std::vector<unsigned int> expected = expectedRow(recs, e, c.n, epr);
			for (unsigned int q = 0; q < c.n; ++q) {
				const unsigned int r = e.n*c.n + q;
				EXPECT_EQ(expected, std::vector<unsigned int>(index.begin() + r*epr, index.begin() + (r + 1)*epr))
					<< "row " << r;
			}
		}
		// the pattern is accepted by the fixed-entries-per-row matrix, every diagonal present
		KORMK::SparseMatrixEID A;
		const unsigned int N = static_cast<unsigned int>(recs.size())*c.n;
		ASSERT_NO_THROW(A.resize(N, epr, index.data()));
		for (unsigned int r = 0; r < N; ++r)
			EXPECT_NE(A.dataSize(), A.storageIndex(r, r));
	}
}


TEST(StructuredGridPattern, UnknownTypeGivesNoPattern) {
	StructuredGridPattern pat;
	pat.setup(boxElements(2, 2, 1), 4);
	std::vector<unsigned int> index(3, 1);
	unsigned int epr = 99;
	EXPECT_EQ(0u, pat.generateSparsityPattern(index, epr, 2));
	EXPECT_EQ(0u, epr);
	EXPECT_TRUE(index.empty());
}


TEST(StructuredGridPattern, DirectionOrderings) {
	// 3 columns x 2 rows, one cell missing (i = 1, j = 1)
	const std::vector<Rec> recs = {
		{0, 0, 0, 4}, {1, 0, 0, 0}, {2, 0, 0, 2},
		{0, 1, 0, 1},               {2, 1, 0, 3},
	};
	StructuredGridPattern pat;
	pat.setup(recs, 2);
	std::vector<unsigned int> o0, o1;
	pat.directionOrderings(o0, o1);
	EXPECT_EQ((std::vector<unsigned int>{4, 0, 2, 1, 3}), o0); // row by row, x contiguous
	EXPECT_EQ((std::vector<unsigned int>{4, 1, 0, 2, 3}), o1); // column by column, y contiguous
}
