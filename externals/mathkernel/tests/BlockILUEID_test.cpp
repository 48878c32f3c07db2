/*	Tests of the ILU(0) in a block order with separators (the order of the threaded ILU
	preconditioner of large 2D and 3D models) and of the row-by-row ILU(0) it rests on:
	- row by row, the ILU(0) of a whole matrix gives the bits of the column-wise one;
	- in the block order the factors are an ILU(0): L U equals the matrix on its pattern,
	  and the substitutions solve L U x = b; every thread count gives the same bits;
	- lines that do not separate the pattern give no block order.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include <omp.h>

#include <KORMK_BlockILUEID.h>
#include <KORMK_SparseKernels.h>

#include "MathKernelTestHelpers.h"

namespace {

/*! A box of nx x ny x nz cells with neq unknowns each, holes left out, numbered naturally or
	by diagonals (i + j + k, then i, j: the levels of a bandwidth-reducing numbering); rows hold
	the own cell and the face neighbours. gridIndex gives the grid indices (i, j, k) of every row.
*/
struct Grid {
	unsigned int n = 0;
	unsigned int epr = 0;
	std::vector<unsigned int> index;
	std::vector<std::tuple<unsigned int, unsigned int, unsigned int> > gridIndex;
};

template <typename Hole>
Grid gridPattern(unsigned int nx, unsigned int ny, unsigned int nz, unsigned int neq, Hole hole, bool diagonal) {
	const unsigned int cells = nx*ny*nz;
	auto ijk = [nx, ny](unsigned int c) { return std::make_tuple(c % nx, (c/nx) % ny, c/(nx*ny)); };
	std::vector<unsigned int> order(cells);
	for (unsigned int c = 0; c < cells; ++c)
		order[c] = c;
	if (diagonal)
		std::stable_sort(order.begin(), order.end(), [&](unsigned int a, unsigned int b) {
			auto key = [&](unsigned int c) {
				unsigned int i, j, k;
				std::tie(i, j, k) = ijk(c);
				return std::make_tuple(i + j + k, i, j);
			};
			return key(a) < key(b);
		});
	std::vector<int> number(cells, -1);
	int count = 0;
	for (unsigned int c : order) {
		unsigned int i, j, k;
		std::tie(i, j, k) = ijk(c);
		if (!hole(i, j, k))
			number[c] = count++;
	}
	Grid g;
	g.n = static_cast<unsigned int>(count)*neq;
	g.epr = (nz > 1 ? 7 : 5)*neq;
	for (unsigned int c : order) {
		if (number[c] < 0)
			continue;
		unsigned int i, j, k;
		std::tie(i, j, k) = ijk(c);
		std::vector<int> cellsOfRow = { number[c] };
		if (i > 0)		cellsOfRow.push_back(number[c - 1]);
		if (i + 1 < nx)	cellsOfRow.push_back(number[c + 1]);
		if (j > 0)		cellsOfRow.push_back(number[c - nx]);
		if (j + 1 < ny)	cellsOfRow.push_back(number[c + nx]);
		if (k > 0)		cellsOfRow.push_back(number[c - nx*ny]);
		if (k + 1 < nz)	cellsOfRow.push_back(number[c + nx*ny]);
		std::vector<unsigned int> cols;
		for (int e : cellsOfRow)
			if (e >= 0)
				for (unsigned int v = 0; v < neq; ++v)
					cols.push_back(static_cast<unsigned int>(e)*neq + v);
		std::sort(cols.begin(), cols.end());
		while (cols.size() < g.epr)
			cols.push_back(cols.back());
		for (unsigned int q = 0; q < neq; ++q) {
			g.index.insert(g.index.end(), cols.begin(), cols.end());
			g.gridIndex.push_back(ijk(c));
		}
	}
	return g;
}

/*! Random values with a dominant diagonal on the pattern (padding 0). */
std::vector<double> valuesOn(const Grid & g, unsigned int seed) {
	MKTest::Random rnd(seed);
	std::vector<double> v(g.index.size(), 0.0);
	MKTest::fillPatternValuesEID(g.n, g.epr, g.index, v.data(), rnd, 8.0);
	return v;
}

/*! Lines of the rows: grid index 0 (i), 1 (j) or 2 (k). */
std::vector<unsigned int> linesOf(const Grid & g, int direction) {
	std::vector<unsigned int> lines(g.n);
	for (unsigned int r = 0; r < g.n; ++r)
		lines[r] = direction == 0 ? std::get<0>(g.gridIndex[r])
								  : direction == 1 ? std::get<1>(g.gridIndex[r]) : std::get<2>(g.gridIndex[r]);
	return lines;
}

struct GridCase {
	const char *	name;
	unsigned int	nx, ny, nz, neq;
	bool			holes;
	bool			diagonal;	///< numbered by diagonals, else naturally
	int				direction;	///< grid index that numbers the lines
};

/*! Two blocks cut out: a notch at the edge and an opening inside. */
auto holesOf(const GridCase & c) {
	return [c](unsigned int i, unsigned int j, unsigned int) {
		return c.holes && ((i < c.nx/4 && j > c.ny/2) || (i > c.nx/2 && i < c.nx/2 + 3 && j > 4 && j < 9));
	};
}

const GridCase GRID_CASES[] = {
	{ "Natural2D",			40, 30, 1, 2, false, false, 1 },
	{ "Diagonal2D",			40, 30, 1, 2, false, true,  1 },
	{ "DiagonalColumns2D",	30, 40, 1, 2, false, true,  0 },
	{ "Holes2D",			40, 30, 1, 2, true,  true,  1 },
	{ "OneUnknown2D",		50, 40, 1, 1, false, true,  1 },
	{ "Planes3D",			12, 10, 16, 2, false, true, 2 },
};

class BlockILUGrid : public ::testing::TestWithParam<GridCase> {};

} // namespace


TEST_P(BlockILUGrid, RowByRowFactorsAreTheBitsOfTheColumnWiseOnes) {
	const GridCase & c = GetParam();
	const Grid g = gridPattern(c.nx, c.ny, c.nz, c.neq, holesOf(c), c.diagonal);
	std::vector<double> reference = valuesOn(g, 11);
	std::vector<double> byRow = reference;
	ASSERT_EQ(0, KORMK::iluEID(g.n, g.epr, g.index.data(), reference.data()));
	ASSERT_EQ(0, KORMK::iluEIDRowsByRow(0, g.n, g.epr, g.index.data(), byRow.data()));
	EXPECT_EQ(0, std::memcmp(reference.data(), byRow.data(), reference.size()*sizeof(double)));

	// a row of zeros is the first failing pivot for both
	std::vector<double> a = valuesOn(g, 11);
	const unsigned int bad = g.n/3;
	std::fill(a.begin() + static_cast<std::ptrdiff_t>(bad)*g.epr, a.begin() + static_cast<std::ptrdiff_t>(bad + 1)*g.epr, 0.0);
	std::vector<double> b = a;
	EXPECT_EQ(static_cast<int>(bad) + 1, KORMK::iluEID(g.n, g.epr, g.index.data(), a.data()));
	EXPECT_EQ(static_cast<int>(bad) + 1, KORMK::iluEIDRowsByRow(0, g.n, g.epr, g.index.data(), b.data()));
}


TEST_P(BlockILUGrid, FactorsAreAnILU0OfTheBlockOrderOnEveryThreadCount) {
	const GridCase & c = GetParam();
	const Grid g = gridPattern(c.nx, c.ny, c.nz, c.neq, holesOf(c), c.diagonal);
	const std::vector<unsigned int> lines = linesOf(g, c.direction);
	const std::vector<double> A = valuesOn(g, 23);
	const unsigned int n = g.n, e = g.epr;
	MKTest::Random rnd(3);
	const std::vector<double> b = rnd.vector(n);
	const double gamma = -1.0; // I - gamma A = I + A: dominant diagonal

	std::vector<double> firstFactors, firstSolution;
	const int savedThreads = omp_get_max_threads();
	for (int threads : { 1, 2, 3, 8 }) {
		SCOPED_TRACE(::testing::Message() << threads << " threads");
		omp_set_num_threads(threads);
		KORMK::BlockILUEID m(n, e, g.index.data(), lines.data(), 6, 32);
		ASSERT_GE(m.blockCount(), 2u);
		ASSERT_LE(m.blockCount(), 6u);
		ASSERT_EQ(m.partStarts().size(), 2*m.blockCount());
		EXPECT_EQ(m.partStarts().back(), n);
		std::vector<unsigned int> sorted = m.order();
		std::sort(sorted.begin(), sorted.end());
		for (unsigned int r = 0; r < n; ++r)
			ASSERT_EQ(sorted[r], r) << "the order is no permutation";

		m.assignIdentityMinus(gamma, A.data());
		const std::vector<double> M = m.values();
		ASSERT_EQ(0, m.factorize());
		// several solves in a row, one in place
		std::vector<double> x(n);
		m.solve(b.data(), x.data());
		std::vector<double> inPlace = b;
		m.backsolve(inPlace.data());
		EXPECT_EQ(0, std::memcmp(x.data(), inPlace.data(), n*sizeof(double)));

		if (firstFactors.empty()) {
			const std::vector<unsigned int> & idx = m.index();
			const std::vector<double> & F = m.values();
			// ILU(0): (L U)(r,c) = M(r,c) on the pattern, L lower with its diagonal, U unit upper
			auto upper = [&](unsigned int k, unsigned int col) {
				for (unsigned int p = 0; p < e; ++p)
					if (idx[k*e + p] == col)
						return F[k*e + p];
				return 0.0;
			};
			double worst = 0;
			for (unsigned int r = 0; r < n; ++r)
				for (unsigned int p = 0; p < e; ++p) {
					if (p > 0 && idx[r*e + p] == idx[r*e + p - 1])
						break;
					const unsigned int col = idx[r*e + p];
					double lu = 0;
					for (unsigned int q = 0; q < e && idx[r*e + q] <= r; ++q) {
						const unsigned int k = idx[r*e + q];
						if (k == col)
							lu += F[r*e + q];
						else if (k < col)
							lu += F[r*e + q]*upper(k, col);
					}
					worst = std::max(worst, std::fabs(lu - M[r*e + p])/std::max(1.0, std::fabs(M[r*e + p])));
				}
			EXPECT_LT(worst, 1e-12);

			// the solution satisfies L U x = b (in the new order)
			std::vector<double> xn(n), y(n, 0.0);
			for (unsigned int k = 0; k < n; ++k)
				xn[k] = x[m.order()[k]];
			for (unsigned int r = 0; r < n; ++r) {
				y[r] = xn[r];
				for (unsigned int p = 0; p < e; ++p)
					if (idx[r*e + p] > r && (p == 0 || idx[r*e + p] != idx[r*e + p - 1]))
						y[r] += F[r*e + p]*xn[idx[r*e + p]];
			}
			double residual = 0;
			for (unsigned int r = 0; r < n; ++r) {
				double s = 0;
				for (unsigned int p = 0; p < e && idx[r*e + p] <= r; ++p)
					s += F[r*e + p]*y[idx[r*e + p]];
				residual = std::max(residual, std::fabs(s - b[m.order()[r]]));
			}
			EXPECT_LT(residual, 1e-12);
			firstFactors = F;
			firstSolution = x;
		}
		else {
			EXPECT_EQ(0, std::memcmp(m.values().data(), firstFactors.data(), firstFactors.size()*sizeof(double)));
			EXPECT_EQ(0, std::memcmp(x.data(), firstSolution.data(), n*sizeof(double)))
				<< "max. deviation " << MKTest::maxRelDiff(x, firstSolution);
		}
	}
	omp_set_num_threads(savedThreads);
}

INSTANTIATE_TEST_SUITE_P(Grids, BlockILUGrid, ::testing::ValuesIn(GRID_CASES),
						 [](const ::testing::TestParamInfo<GridCase> & i) { return std::string(i.param.name); });


TEST(BlockILUEID, LinesThatDoNotSeparateGiveNoBlockOrder) {
	const GridCase c = { "Grid", 40, 30, 1, 2, false, true, 1 };
	const Grid g = gridPattern(c.nx, c.ny, c.nz, c.neq, holesOf(c), c.diagonal);
	const std::vector<unsigned int> rows = linesOf(g, 1);
	const std::vector<unsigned int> columns = linesOf(g, 0);
	ASSERT_GE(KORMK::BlockILUEID(g.n, g.epr, g.index.data(), rows.data(), 6, 32).blockCount(), 2u);

	// lines numbered out of their order across the grid: neighbours of a line lie beyond the next
	std::vector<unsigned int> shuffled(g.n);
	for (unsigned int r = 0; r < g.n; ++r)
		shuffled[r] = (rows[r]*7) % c.ny;
	EXPECT_LT(KORMK::BlockILUEID(g.n, g.epr, g.index.data(), shuffled.data(), 6, 32).blockCount(), 2u);

	// diagonals separate as well: the neighbours of a cell lie on the diagonals beside its own
	std::vector<unsigned int> diagonals(g.n);
	for (unsigned int r = 0; r < g.n; ++r)
		diagonals[r] = rows[r] + columns[r];
	const KORMK::BlockILUEID byDiagonals(g.n, g.epr, g.index.data(), diagonals.data(), 6, 32);
	EXPECT_GE(byDiagonals.blockCount(), 2u);

	// one line, or blocks that would be too short
	const std::vector<unsigned int> one(g.n, 0);
	EXPECT_LT(KORMK::BlockILUEID(g.n, g.epr, g.index.data(), one.data(), 6, 32).blockCount(), 2u);
	EXPECT_LT(KORMK::BlockILUEID(g.n, g.epr, g.index.data(), rows.data(), 6, g.n/2).blockCount(), 2u);

	// a coupling beyond the stencil (a pipe from the first row of cells to the last)
	Grid piped = g;
	auto couple = [&](unsigned int from, unsigned int to) {
		unsigned int * row = piped.index.data() + static_cast<std::size_t>(from)*g.epr;
		// the row's padding takes the new column (rows at the edge of the grid have padding)
		std::vector<unsigned int> cols;
		for (unsigned int p = 0; p < g.epr; ++p)
			if (p == 0 || row[p] != row[p-1])
				cols.push_back(row[p]);
		ASSERT_LT(cols.size(), g.epr);
		cols.push_back(to);
		std::sort(cols.begin(), cols.end());
		while (cols.size() < g.epr)
			cols.push_back(cols.back());
		std::copy(cols.begin(), cols.end(), row);
	};
	const unsigned int first = 0, last = g.n - 1; // corner cells: fewer neighbours, padding left
	couple(first, last);
	couple(last, first);
	EXPECT_LT(KORMK::BlockILUEID(g.n, g.epr, piped.index.data(), rows.data(), 6, 32).blockCount(), 2u);
}


TEST(BlockILUEID, FailedPivotNamesItsRowInTheOriginalNumbering) {
	const GridCase c = { "Grid", 40, 30, 1, 2, false, true, 1 };
	const Grid g = gridPattern(c.nx, c.ny, c.nz, c.neq, holesOf(c), c.diagonal);
	const std::vector<unsigned int> rows = linesOf(g, 1);
	KORMK::BlockILUEID m(g.n, g.epr, g.index.data(), rows.data(), 6, 32);
	ASSERT_GE(m.blockCount(), 2u);
	// the first row of the second block: in the original numbering somewhere else
	const unsigned int position = m.partStarts()[1];
	const unsigned int row = m.order()[position];
	ASSERT_NE(row, position);
	std::vector<double> A = valuesOn(g, 5);
	// I - A: the row's diagonal becomes 0 and its other entries too, so elimination keeps it 0
	for (unsigned int p = 0; p < g.epr; ++p)
		A[row*g.epr + p] = g.index[row*g.epr + p] == row ? 1.0 : 0.0;
	m.assignIdentityMinus(1.0, A.data());
	EXPECT_EQ(static_cast<int>(row) + 1, m.factorize());
}
