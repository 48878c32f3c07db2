/*	Tests of the threaded ILU(0) substitutions of the fixed-entries-per-row matrix:
	on grid patterns (2D, 3D, with holes, numbered naturally or by diagonals) every
	thread count gives the bits of the serial substitution; patterns without enough
	segments stay serial.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include <omp.h>

#include <KORMK_ILUSolveScheduleEID.h>
#include <KORMK_SparseKernels.h>
#include <KORMK_SparseMatrixEID.h>

#include "MathKernelTestHelpers.h"

namespace {

/*! Pattern of a box of nx x ny x nz cells with neq unknowns per cell; cells where
	hole() is true are left out. The others are numbered x fastest (natural numbering),
	or with diagonal set, by diagonals: by i+j+k, then by i, j (the levels of a
	breadth-first numbering from the corner, as a bandwidth-reducing numbering gives).
	Rows hold the own cell and the face neighbours (7-point stencil, 5-point for nz = 1).
*/
template <typename Hole>
std::vector<unsigned int> gridPattern(unsigned int nx, unsigned int ny, unsigned int nz, unsigned int neq,
									  Hole hole, unsigned int & n, unsigned int & epr, bool diagonal = false)
{
	const unsigned int cells = nx*ny*nz;
	std::vector<unsigned int> order(cells);
	for (unsigned int c = 0; c < cells; ++c)
		order[c] = c;
	if (diagonal)
		std::stable_sort(order.begin(), order.end(), [nx, ny](unsigned int a, unsigned int b) {
			auto key = [nx, ny](unsigned int c) {
				const unsigned int i = c % nx, j = (c/nx) % ny, k = c/(nx*ny);
				return std::make_tuple(i + j + k, i, j);
			};
			return key(a) < key(b);
		});
	std::vector<int> number(cells, -1);
	int count = 0;
	for (unsigned int c : order)
		if (!hole(c % nx, (c/nx) % ny, c/(nx*ny)))
			number[c] = count++;
	n = static_cast<unsigned int>(count)*neq;
	epr = (nz > 1 ? 7 : 5)*neq;
	std::vector<unsigned int> idx;
	for (unsigned int c : order) {
		if (number[c] < 0)
			continue;
		const unsigned int i = c % nx, j = (c/nx) % ny, k = c/(nx*ny);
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
		while (cols.size() < epr)
			cols.push_back(cols.back());
		for (unsigned int q = 0; q < neq; ++q)
			idx.insert(idx.end(), cols.begin(), cols.end());
	}
	return idx;
}

/*! Matrix on the pattern with a dominant diagonal and random off-diagonal values, factorised. */
void fillAndFactor(KORMK::SparseMatrixEID & m, unsigned int n, unsigned int epr, const std::vector<unsigned int> & idx) {
	MKTest::Random rnd(77);
	m.resize(n, epr, idx.data());
	MKTest::fillPatternValuesEID(n, epr, idx, m.data(), rnd, 8.0);
}

struct GridCase {
	const char *	name;
	unsigned int	nx, ny, nz, neq;
	bool			holes;
	bool			diagonal;	///< numbered by diagonals, else naturally
};

class ILUSolveScheduleGrid : public ::testing::TestWithParam<GridCase> {};

} // namespace


TEST_P(ILUSolveScheduleGrid, EveryThreadCountGivesTheSerialBits) {
	const GridCase & g = GetParam();
	auto hole = [&](unsigned int i, unsigned int j, unsigned int) {
		// two blocks cut out: a notch at the edge and an opening inside
		return g.holes && ((i < g.nx/4 && j > g.ny/2) || (i > g.nx/2 && i < g.nx/2 + 5 && j > 10 && j < 20));
	};
	unsigned int n = 0, epr = 0;
	const std::vector<unsigned int> idx = gridPattern(g.nx, g.ny, g.nz, g.neq, hole, n, epr, g.diagonal);
	ASSERT_GE(n, KORMK::ILUSolveScheduleEID::MIN_ROWS);

	KORMK::SparseMatrixEID reference;
	fillAndFactor(reference, n, epr, idx);
	ASSERT_EQ(0, KORMK::iluEID(n, epr, idx.data(), reference.data()));
	MKTest::Random rnd(5);
	const std::vector<double> rhs = rnd.vector(n);
	std::vector<double> serial = rhs;
	KORMK::backsolveILUEID(n, epr, idx.data(), reference.data(), serial.data());

	const int savedThreads = omp_get_max_threads();
	for (int threads : { 1, 2, 3, 8 }) {
		omp_set_num_threads(threads);
		KORMK::SparseMatrixEID m;
		fillAndFactor(m, n, epr, idx);
		ASSERT_EQ(0, m.ilu());
		// several solves in a row: the per-row flags carry over from solve to solve
		for (int repeat = 0; repeat < 3; ++repeat) {
			std::vector<double> x = rhs;
			m.backsolveILU(x.data());
			EXPECT_EQ(0, std::memcmp(x.data(), serial.data(), n*sizeof(double)))
				<< threads << " threads, solve " << repeat << ": max. deviation " << MKTest::maxRelDiff(x, serial);
		}
		// a copy of the factored matrix solves alike (serially until a factorisation of its own)
		KORMK::SparseMatrixEID copy(m);
		std::vector<double> x = rhs;
		copy.backsolveILU(x.data());
		EXPECT_EQ(0, std::memcmp(x.data(), serial.data(), n*sizeof(double))) << threads << " threads, copy";
	}
	omp_set_num_threads(savedThreads);

	// the grid has segments enough for a threaded schedule: its lines, or its diagonals
	const KORMK::ILUSolveScheduleEID schedule(n, epr, idx.data(), 8);
	EXPECT_GE(schedule.threads(), 2);
	EXPECT_LE(schedule.threads(), 8);
	if (!g.holes) {
		EXPECT_EQ(g.diagonal ? g.nx + g.ny + g.nz - 2 : g.ny*g.nz, schedule.segmentCount());
	}
}

INSTANTIATE_TEST_SUITE_P(Grids, ILUSolveScheduleGrid, ::testing::Values(
	GridCase{ "Section100x60TwoUnknowns", 100, 60, 1, 2, false, false },
	GridCase{ "Section120x80WithHoles", 120, 80, 1, 2, true, false },
	GridCase{ "Box30x20x16TwoUnknowns", 30, 20, 16, 2, false, false },
	GridCase{ "Section96x96ThreeUnknowns", 96, 96, 1, 3, false, false },
	GridCase{ "Section100x100ByDiagonals", 100, 100, 1, 2, false, true },
	GridCase{ "Section150x60ByDiagonalsWithHoles", 150, 60, 1, 2, true, true },
	GridCase{ "Box24x24x24ByDiagonals", 24, 24, 24, 1, false, true }),
	[](const ::testing::TestParamInfo<GridCase> & info) { return std::string(info.param.name); });


TEST(ILUSolveScheduleEID, PatternsWithoutGridLinesStaySerial) {
	// a 1D chain: one line
	{
		unsigned int n = 0, epr = 0;
		const std::vector<unsigned int> idx = gridPattern(20000, 1, 1, 2, [](unsigned int, unsigned int, unsigned int) { return false; }, n, epr);
		const KORMK::ILUSolveScheduleEID s(n, epr, idx.data(), 8);
		EXPECT_EQ(1u, s.segmentCount());
		EXPECT_EQ(1, s.threads());
	}
	// a section of only 6 lines
	{
		unsigned int n = 0, epr = 0;
		const std::vector<unsigned int> idx = gridPattern(2000, 6, 1, 1, [](unsigned int, unsigned int, unsigned int) { return false; }, n, epr);
		const KORMK::ILUSolveScheduleEID s(n, epr, idx.data(), 8);
		EXPECT_EQ(6u, s.segmentCount());
		EXPECT_EQ(1, s.threads());
	}
	// a grid pattern whose symmetry is broken in one entry
	{
		unsigned int n = 0, epr = 0;
		std::vector<unsigned int> idx = gridPattern(100, 100, 1, 1, [](unsigned int, unsigned int, unsigned int) { return false; }, n, epr);
		// row 5050 (5 entries, all distinct) loses its last neighbour: its padding repeats the one before
		idx[5050*epr + 4] = idx[5050*epr + 3];
		const KORMK::ILUSolveScheduleEID s(n, epr, idx.data(), 8);
		EXPECT_EQ(1, s.threads());
	}
	// fewer threads asked than the grid allows
	{
		unsigned int n = 0, epr = 0;
		const std::vector<unsigned int> idx = gridPattern(100, 100, 1, 2, [](unsigned int, unsigned int, unsigned int) { return false; }, n, epr);
		EXPECT_EQ(1, KORMK::ILUSolveScheduleEID(n, epr, idx.data(), 1).threads());
		EXPECT_EQ(3, KORMK::ILUSolveScheduleEID(n, epr, idx.data(), 3).threads());
	}
}
