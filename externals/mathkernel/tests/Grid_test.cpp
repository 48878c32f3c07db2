/*	Tests of the bandwidth-reducing grid numbering: Cuthill-McKee passes,
	rectilinear loop orders, domains, and the numbering of small 1D, 2D and 3D
	grids with their half bandwidths.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

#include <KOR_MessageHandler.h>

#include <KORMK_Grid.h>

#include <VallornTestSupport.h>

using KOR::Grid;

namespace {

typedef std::tuple<int, int, int> Pos;

/*! Grid graph of the given cell positions (in the caller's order) with face neighbours. */
Grid gridFromPositions(const std::vector<Pos> & cells) {
	Grid g;
	std::map<Pos, unsigned int> lookup;
	for (unsigned int x = 0; x < cells.size(); ++x) {
		lookup[cells[x]] = x;
		g.m_nodes.push_back(Grid::NodePosition{std::get<0>(cells[x]), std::get<1>(cells[x]), std::get<2>(cells[x])});
	}
	g.m_adjacency.resize(cells.size());
	const int d[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
	for (unsigned int x = 0; x < cells.size(); ++x)
		for (const auto & dd : d) {
			Pos q(std::get<0>(cells[x]) + dd[0], std::get<1>(cells[x]) + dd[1], std::get<2>(cells[x]) + dd[2]);
			auto it = lookup.find(q);
			if (it != lookup.end())
				g.m_adjacency[x].push_back(it->second);
		}
	return g;
}

/*! All cells of an I x J x K box, in a scrambled but fixed order. */
std::vector<Pos> box(int I, int J, int K) {
	std::vector<Pos> cells;
	for (int k = 0; k < K; ++k)
		for (int j = 0; j < J; ++j)
			for (int i = 0; i < I; ++i)
				cells.emplace_back(i, j, k);
	// deterministic shuffle
	for (std::size_t a = 0; a < cells.size(); ++a)
		std::swap(cells[a], cells[(a*7 + 3) % cells.size()]);
	return cells;
}

/*! Largest |N(x) - N(y)| over the edges of an adjacency. */
unsigned int actualHalfBandwidth(const std::vector<std::vector<unsigned int> > & adj, const std::vector<unsigned int> & N) {
	unsigned int h = 0;
	for (unsigned int x = 0; x < adj.size(); ++x)
		for (unsigned int y : adj[x])
			h = std::max(h, N[x] > N[y] ? N[x] - N[y] : N[y] - N[x]);
	return h;
}

bool isPermutation(std::vector<unsigned int> N) {
	std::sort(N.begin(), N.end());
	for (unsigned int k = 0; k < N.size(); ++k)
		if (N[k] != k)
			return false;
	return true;
}

/*! Checks the state after generate() against the caller's graph. */
void expectConsistentResult(const Grid & before, const Grid & g) {
	ASSERT_EQ(before.m_adjacency.size(), g.m_numbering.size());
	ASSERT_TRUE(isPermutation(g.m_numbering));
	for (unsigned int x = 0; x < before.m_nodes.size(); ++x) {
		const unsigned int p = g.m_numbering[x];
		EXPECT_EQ(before.m_nodes[x].i, g.m_nodes[p].i);
		EXPECT_EQ(before.m_nodes[x].j, g.m_nodes[p].j);
		EXPECT_EQ(before.m_nodes[x].k, g.m_nodes[p].k);
		std::vector<unsigned int> expected;
		for (unsigned int y : before.m_adjacency[x])
			expected.push_back(g.m_numbering[y]);
		EXPECT_EQ(expected, g.m_adjacency[p]); // same order, renamed
	}
	EXPECT_EQ(actualHalfBandwidth(before.m_adjacency, g.m_numbering), g.maxHalfBandwidth());
}

} // namespace


TEST(Grid, LineOfNodes) {
	VallornTest::CapturingMessageHandler capture;
	// positions 0 .. 5 on a line, caller order scrambled
	Grid g = gridFromPositions({Pos(3, 0, 0), Pos(0, 0, 0), Pos(5, 0, 0), Pos(1, 0, 0), Pos(4, 0, 0), Pos(2, 0, 0)});
	const Grid before = g;
	std::vector<unsigned int> W(6);
	EXPECT_EQ(1u, g.rectilinearNumbering(6, 0, W));
	EXPECT_EQ((std::vector<unsigned int>{3, 0, 5, 1, 4, 2}), W);
	for (unsigned int end : {1u, 2u}) { // the nodes at positions 0 and 5
		std::vector<Grid::Domain> domains;
		g.CMK(6, end, 0, domains, W);
		ASSERT_EQ(1u, domains.size());
		EXPECT_EQ(1u, domains[0].halfBandwidth);
		EXPECT_EQ(1u, domains[0].minNeighborCount);
		EXPECT_EQ(0u, W[end]);
	}
	const int indentation = capture.indentation();
	g.generate();
	EXPECT_EQ(indentation, capture.indentation());
	EXPECT_EQ(1u, g.maxHalfBandwidth());
	expectConsistentResult(before, g);
}


TEST(Grid, UnconnectedPartsGiveTwoDomains) {
	VallornTest::CapturingMessageHandler capture;
	// part A: nodes 0, 2, 4 on a line; part B: nodes 1, 3
	Grid g;
	g.m_adjacency = { {2}, {3}, {0, 4}, {1}, {2} };
	g.m_nodes = { {0, 0, 0}, {0, 5, 0}, {1, 0, 0}, {1, 5, 0}, {2, 0, 0} };
	std::vector<Grid::Domain> domains;
	std::vector<unsigned int> N(5);
	g.CMK(5, 0, 0, domains, N);
	EXPECT_EQ((std::vector<unsigned int>{0, 3, 1, 4, 2}), N);
	ASSERT_EQ(2u, domains.size());
	EXPECT_EQ(0u, domains[0].firstNumber);
	EXPECT_EQ(2u, domains[0].lastNumber);
	EXPECT_EQ(3u, domains[1].firstNumber);
	EXPECT_EQ(4u, domains[1].lastNumber);
	EXPECT_EQ(1u, domains[1].halfBandwidth);
	ASSERT_EQ(1u, capture.countText("Starting new domain after 3 nodes.\n"));
	for (const VallornTest::CapturingMessageHandler::Entry & m : capture.entries)
		if (m.text == "Starting new domain after 3 nodes.\n") {
			EXPECT_EQ("[KOR::Grid::CMK]", m.id);
			EXPECT_EQ(KOR::MSG_PROGRESS, m.type);
			EXPECT_EQ(1, m.level);
		}
}


TEST(Grid, TiesGoToTheSmallerNodeIndex) {
	// star: centre 0 lists its leaves in the order 3, 1, 2
	Grid g;
	g.m_adjacency = { {3, 1, 2}, {0}, {0}, {0} };
	g.m_nodes.resize(4, Grid::NodePosition{0, 0, 0});
	std::vector<Grid::Domain> domains;
	std::vector<unsigned int> N(4);
	g.CMK(4, 0, 0, domains, N);
	EXPECT_EQ((std::vector<unsigned int>{0, 1, 2, 3}), N);
	// fewer neighbours first: node 2 (1 neighbour) before node 1 (2 neighbours)
	Grid h;
	h.m_adjacency = { {1, 2}, {0, 3}, {0}, {1} };
	h.m_nodes.resize(4, Grid::NodePosition{0, 0, 0});
	h.CMK(4, 0, 0, domains, N);
	EXPECT_EQ((std::vector<unsigned int>{0, 2, 1, 3}), N);
	EXPECT_EQ(2u, domains[0].halfBandwidth);
	EXPECT_EQ(1u, domains[0].minNeighborCount);
}


TEST(Grid, RectilinearLoopOrders) {
	VallornTest::CapturingMessageHandler capture;
	struct Case {
		int I, J, K;
		const char * msg;
		unsigned int result;
		int outer, middle, inner; // axes 0 i, 1 j, 2 k
	};
	const std::vector<Case> cases = {
		{2, 3, 1, "Numbering Order: row, col, stack [JIK] (loop order)\n", 2, 1, 0, 2},
		{3, 4, 5, "Numbering Order: stack, row, col [KJI] (loop order)\n", 12, 2, 1, 0},
		{2, 4, 3, "Numbering Order: row, stack, col [JKI] (loop order)\n", 6, 1, 2, 0},
		{4, 3, 1, "Numbering Order: col, row, stack [IJK] (loop order)\n", 3, 0, 1, 2},
		{3, 2, 4, "Numbering Order: stack, col, row [KIJ] (loop order)\n", 6, 2, 0, 1},
		{4, 2, 3, "Numbering Order: col, stack, row [IKJ] (loop order)\n", 6, 0, 2, 1},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.msg);
		capture.entries.clear();
		const std::vector<Pos> cells = box(c.I, c.J, c.K);
		Grid g = gridFromPositions(cells);
		std::vector<unsigned int> W(cells.size());
		EXPECT_EQ(c.result, g.rectilinearNumbering(static_cast<unsigned int>(cells.size()), 0, W));
		ASSERT_EQ(1u, capture.countText(c.msg));
		EXPECT_EQ("[Grid::rectilinearNumbering]", capture.entries.back().id);
		// the numbers follow the loop order, and the full box has exactly that half bandwidth
		const int ext[3] = {c.I, c.J, c.K};
		for (unsigned int x = 0; x < cells.size(); ++x) {
			const int idx[3] = {std::get<0>(cells[x]), std::get<1>(cells[x]), std::get<2>(cells[x])};
			const unsigned int expected = static_cast<unsigned int>(
				(idx[c.outer]*ext[c.middle] + idx[c.middle])*ext[c.inner] + idx[c.inner]);
			EXPECT_EQ(expected, W[x]);
		}
		EXPECT_EQ(c.result, actualHalfBandwidth(g.m_adjacency, W));
	}
}


TEST(Grid, SmallGridsReachTheirBandwidths) {
	VallornTest::CapturingMessageHandler capture;
	struct Case { int I, J, K; unsigned int hbw; };
	// 1D: 1; a 10 x 3 strip: its width; a 4 x 4 square: 4; a 3 x 4 x 5 box: at most 12
	for (const Case & c : std::vector<Case>{ {7, 1, 1, 1}, {1, 8, 1, 1}, {10, 3, 1, 3}, {4, 4, 1, 4}, {3, 4, 5, 12} }) {
		SCOPED_TRACE(std::to_string(c.I) + " x " + std::to_string(c.J) + " x " + std::to_string(c.K));
		capture.entries.clear();
		Grid g = gridFromPositions(box(c.I, c.J, c.K));
		const Grid before = g;
		const int indentation = capture.indentation();
		g.generate();
		EXPECT_EQ(indentation, capture.indentation());
		ASSERT_EQ(1u, g.m_domains.size());
		EXPECT_LE(g.maxHalfBandwidth(), c.hbw);
		if (c.K == 1) {
			EXPECT_EQ(c.hbw, g.maxHalfBandwidth());
		}
		expectConsistentResult(before, g);
		EXPECT_EQ(1u, capture.countText("Optimizing numbering in domain #1.\n"));
	}
}


TEST(Grid, OnlyTheImprovableDomainIsRenumbered) {
	VallornTest::CapturingMessageHandler capture;
	// domain A: nodes 0, 1, 2 on a line at i = 2, 1, 0 (optimal already)
	// domain B: nodes 3 ... 7 on a line, node 3 in the middle: i(5) < i(4) < i(3) < i(6) < i(7)
	Grid g;
	g.m_adjacency = { {1}, {0, 2}, {1},  {4, 6}, {5, 3}, {4}, {3, 7}, {6} };
	g.m_nodes = { {2, 0, 0}, {1, 0, 0}, {0, 0, 0},  {12, 4, 0}, {11, 4, 0}, {10, 4, 0}, {13, 4, 0}, {14, 4, 0} };
	const Grid before = g;
	g.generate();
	ASSERT_EQ(2u, g.m_domains.size());
	EXPECT_EQ(1u, g.m_domains[0].halfBandwidth);
	EXPECT_EQ(1u, g.m_domains[1].halfBandwidth); // first pass from node 3 gave 2
	// domain A keeps its first-pass numbering (ties do not replace it), domain B is numbered along the line
	EXPECT_EQ((std::vector<unsigned int>{0, 1, 2, 5, 4, 3, 6, 7}), g.m_numbering);
	expectConsistentResult(before, g);

	EXPECT_EQ(1u, capture.countText("Optimizing numbering in domain #1.\n"));
	EXPECT_EQ(1u, capture.countText("Optimizing numbering in domain #2.\n"));
	EXPECT_EQ(1u, capture.countText("Domain element range: 0..2, size = 3\n"));
	EXPECT_EQ(1u, capture.countText("Domain element range: 3..7, size = 5\n"));
	EXPECT_EQ(2u, capture.countText("Optimizing CMK numbering starting from node:\n"));
	EXPECT_EQ(2u, capture.countText("Numbering Order: col, stack, row [IKJ] (loop order)\n"));
	for (const VallornTest::CapturingMessageHandler::Entry & m : capture.entries)
		if (m.text.find("Optimizing") == 0 || m.text.find("Domain element") == 0 || m.text.find(" -> hbw = ") != std::string::npos) {
			EXPECT_EQ("[Grid::generate]", m.id) << m.text;
		}
	// the two line ends of each domain are tried as start nodes
	EXPECT_EQ(4u, std::count_if(capture.entries.begin(), capture.entries.end(),
		[](const VallornTest::CapturingMessageHandler::Entry & m) { return m.text.find(" -> hbw = 1\n") != std::string::npos; }));
}


TEST(Grid, EmptyGraph) {
	Grid g;
	g.generate();
	EXPECT_TRUE(g.m_numbering.empty());
	EXPECT_EQ(0u, g.maxHalfBandwidth());
}
