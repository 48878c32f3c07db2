/*	Bandwidth-reducing numbering of grid nodes (Cuthill-McKee per domain). */
#include "KORMK_Grid.h"

#include <algorithm>
#include <utility>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

namespace KOR {

static const char * const MSG_NEW_DOMAIN		= "Starting new domain after %1 nodes.\n";
static const char * const MSG_OPTIMIZE_DOMAIN	= "Optimizing numbering in domain #%1.\n";
static const char * const MSG_DOMAIN_RANGE		= "Domain element range: %1..%2, size = %3\n";
static const char * const MSG_OPTIMIZE_CMK		= "Optimizing CMK numbering starting from node:\n";
static const char * const MSG_CANDIDATE			= "%1 -> hbw = %2\n";
// The order texts name the loops outermost first, matching the order[] entries set beside each use
// in rectilinearNumbering().
static const char * const MSG_ORDER_JIK			= "Numbering Order: row, col, stack [JIK] (loop order)\n";
static const char * const MSG_ORDER_KJI			= "Numbering Order: stack, row, col [KJI] (loop order)\n";
static const char * const MSG_ORDER_JKI			= "Numbering Order: row, stack, col [JKI] (loop order)\n";
static const char * const MSG_ORDER_IJK			= "Numbering Order: col, row, stack [IJK] (loop order)\n";
static const char * const MSG_ORDER_KIJ			= "Numbering Order: stack, col, row [KIJ] (loop order)\n";
static const char * const MSG_ORDER_IKJ			= "Numbering Order: col, stack, row [IKJ] (loop order)\n";

static const char * const FUNC_CMK			= "[KOR::Grid::CMK]";
static const char * const FUNC_GENERATE		= "[Grid::generate]";
static const char * const FUNC_RECTILINEAR	= "[Grid::rectilinearNumbering]";

/*! Marks a node without number (and an empty box position). */
static const unsigned int UNSET = 0xFFFFFFFFu;
/*! Neighbour counts are capped at the six faces of a grid cell. */
static const unsigned int MAX_FACE_NEIGHBORS = 6;

namespace {

// The handler is shared by the whole program, so each raise needs its matching lowerIndentation();
// generate() makes two of each per domain.
void raiseIndentation() {
	MessageHandlerStore::instance().messageHandler()->increaseIndentation();
}

void lowerIndentation() {
	MessageHandlerStore::instance().messageHandler()->decreaseIndentation();
}

} // namespace


// Breadth-first pass that measures the half bandwidth while it numbers. For a partial range,
// startNode and all neighbours of the range's nodes must lie inside the range. The path 0-1-2
// gives half bandwidth 1 from node 0, but 2 from node 1, because node 2 then gets number 2 and its
// neighbour number 0.
void Grid::CMK(unsigned int count, unsigned int startNode, unsigned int firstNumber,
			   std::vector<Domain> & domains, std::vector<unsigned int> & numbering) const
{
	domains.clear();
	if (count == 0)
		return;
	const unsigned int nodeCount = static_cast<unsigned int>(m_adjacency.size());
	const unsigned int lastNode = firstNumber + count; // one past the last node to number
	// Callers reuse the array between passes; a stale number here would count as already assigned
	// and distort the bandwidth and the queue.
	for (unsigned int x = firstNumber; x < lastNode; ++x)
		numbering[x] = UNSET;

	// The queue keeps every node once; a node leaves it only to be numbered,
	// so "enqueued and not numbered" is "waiting in the queue".
	std::vector<unsigned int> queue(nodeCount);
	std::vector<char> enqueued(nodeCount, 0);
	// Queue positions run in step with the numbers, so starting at firstNumber keeps them within
	// the array.
	unsigned int head = firstNumber;
	unsigned int tail = firstNumber;
	queue[tail++] = startNode;
	enqueued[startNode] = 1;

	unsigned int hbw = 1;
	unsigned int minNeighbors = MAX_FACE_NEIGHBORS;
	unsigned int domainStart = firstNumber;
	std::vector<std::pair<unsigned int, unsigned int> > noted;

	for (unsigned int i = firstNumber; i < lastNode; ++i) {
		if (head == tail) {
			// queue ran empty: the rest of the graph is not connected to what was numbered
			domains.push_back(Domain{hbw, minNeighbors, domainStart, i - 1});
			message(FormatText(MSG_NEW_DOMAIN).arg(i), MSG_PROGRESS, FUNC_CMK, 1);
			hbw = 1;
			minNeighbors = MAX_FACE_NEIGHBORS;
			domainStart = i;
			// Fewer than count nodes are numbered at this point, so the scan finds one; the
			// restart takes the lowest free index.
			unsigned int next = firstNumber;
			while (next < lastNode && numbering[next] != UNSET)
				++next;
			queue[tail++] = next;
			enqueued[next] = 1;
		}
		const unsigned int x = queue[head++];
		// Set before the neighbours are examined, so an entry of x in its own list gives
		// difference 0.
		numbering[x] = i;
		const std::vector<unsigned int> & neighbors = m_adjacency[x];
		minNeighbors = std::min(minNeighbors, static_cast<unsigned int>(neighbors.size()));

		noted.clear();
		for (unsigned int y : neighbors) {
			// An edge is measured when its second end gets a number, since only then are both
			// numbers known.
			if (numbering[y] != UNSET) {
				const unsigned int ny = numbering[y];
				hbw = std::max(hbw, ny > i ? ny - i : i - ny);
			}
			else if (!enqueued[y]) {
				noted.push_back(std::make_pair(static_cast<unsigned int>(m_adjacency[y].size()), y));
				// Marked at once, so that a node reachable from several numbered nodes enters the
				// queue a single time.
				enqueued[y] = 1;
			}
		}
		// lowest neighbour count first, ties by node index
		std::sort(noted.begin(), noted.end());
		for (const std::pair<unsigned int, unsigned int> & p : noted)
			queue[tail++] = p.second;
	}
	domains.push_back(Domain{hbw, minNeighbors, domainStart, lastNode - 1});
}


// Fills a box with the nodes and walks it with the smallest extent innermost. Nothing is written
// to numbering when UNSET is returned, and as the largest unsigned value UNSET loses every
// "smaller than" comparison in generate().
unsigned int Grid::rectilinearNumbering(unsigned int count, unsigned int firstNumber,
										std::vector<unsigned int> & numbering) const
{
	if (count == 0)
		return UNSET;
	const unsigned int lastNode = firstNumber + count;
	int imin = m_nodes[firstNumber].i, imax = imin;
	int jmin = m_nodes[firstNumber].j, jmax = jmin;
	int kmin = m_nodes[firstNumber].k, kmax = kmin;
	for (unsigned int x = firstNumber + 1; x < lastNode; ++x) {
		const NodePosition & p = m_nodes[x];
		imin = std::min(imin, p.i); imax = std::max(imax, p.i);
		jmin = std::min(jmin, p.j); jmax = std::max(jmax, p.j);
		kmin = std::min(kmin, p.k); kmax = std::max(kmax, p.k);
	}
	const unsigned int I = static_cast<unsigned int>(imax - imin + 1);
	const unsigned int J = static_cast<unsigned int>(jmax - jmin + 1);
	const unsigned int K = static_cast<unsigned int>(kmax - kmin + 1);

	// lookup box, position (i, j, k) at i + I*(j + J*k)
	std::vector<unsigned int> box(static_cast<std::size_t>(I)*J*K, UNSET);
	for (unsigned int x = firstNumber; x < lastNode; ++x) {
		const NodePosition & p = m_nodes[x];
		// Widened to size_t before multiplying, so large boxes do not overflow 32 bits.
		std::size_t pos = static_cast<std::size_t>(p.i - imin) + I*(static_cast<std::size_t>(p.j - jmin) + J*static_cast<std::size_t>(p.k - kmin));
		if (box[pos] != UNSET)
			return UNSET; // two nodes at one position: no rectilinear order exists
		box[pos] = x;
	}

	// loop order: axis 0 = column i, 1 = row j, 2 = stack k; outermost first
	unsigned int order[3];
	unsigned int result;
	const char * msg;
	// The comparisons sort the extents in descending order. With I = 3, J = 5, K = 2 the loops run
	// J, I, K: neighbours differ by 1 along k, by 2 along i and by 3*2 = 6 along j, which is the
	// result.
	if (I < J) {
		if (K < I) {
			order[0] = 1; order[1] = 0; order[2] = 2; msg = MSG_ORDER_JIK; result = K*I;
		}
		else if (J < K) {
			order[0] = 2; order[1] = 1; order[2] = 0; msg = MSG_ORDER_KJI; result = J*I;
		}
		else {
			order[0] = 1; order[1] = 2; order[2] = 0; msg = MSG_ORDER_JKI; result = K*I;
		}
	}
	else {
		if (K < J) {
			order[0] = 0; order[1] = 1; order[2] = 2; msg = MSG_ORDER_IJK; result = K*J;
		}
		else if (I < K) {
			order[0] = 2; order[1] = 0; order[2] = 1; msg = MSG_ORDER_KIJ; result = J*I;
		}
		else {
			order[0] = 0; order[1] = 2; order[2] = 1; msg = MSG_ORDER_IKJ; result = K*J;
		}
	}
	message(msg, MSG_PROGRESS, FUNC_RECTILINEAR, 1);

	const unsigned int extent[3] = { I, J, K };
	unsigned int number = firstNumber;
	unsigned int idx[3];
	for (idx[order[0]] = 0; idx[order[0]] < extent[order[0]]; ++idx[order[0]]) {
		for (idx[order[1]] = 0; idx[order[1]] < extent[order[1]]; ++idx[order[1]]) {
			for (idx[order[2]] = 0; idx[order[2]] < extent[order[2]]; ++idx[order[2]]) {
				const unsigned int x = box[idx[0] + I*(static_cast<std::size_t>(idx[1]) + J*static_cast<std::size_t>(idx[2]))];
				// Skipping empty positions only brings numbers closer together, so for nodes one
				// grid step apart the returned product remains an upper bound.
				if (x != UNSET)
					numbering[x] = number++;
			}
		}
	}
	return result;
}


// Records start at half bandwidth 1, so 0 occurs only with an empty domain list.
unsigned int Grid::maxHalfBandwidth() const {
	unsigned int hbw = 0;
	for (const Domain & d : m_domains)
		hbw = std::max(hbw, d.halfBandwidth);
	return hbw;
}


// N must be a permutation of 0 ... n - 1; a repeated target would overwrite one node's record and
// leave another empty.
void Grid::renumberGraph(const std::vector<unsigned int> & N) {
	const std::size_t n = m_adjacency.size();
	std::vector<std::vector<unsigned int> > adjacency(n);
	std::vector<NodePosition> nodes(n);
	for (std::size_t x = 0; x < n; ++x) {
		std::vector<unsigned int> & target = adjacency[N[x]];
		// Takes over the neighbour list without copying; the old array is discarded afterwards.
		target.swap(m_adjacency[x]);
		for (unsigned int & y : target)
			y = N[y];
		nodes[N[x]] = m_nodes[x];
	}
	m_adjacency.swap(adjacency);
	m_nodes.swap(nodes);
}


// Works in two stages: a pass over the whole graph makes every domain a contiguous number range,
// then each range is improved on its own. B holds the best numbering so far and W the trial one,
// both relative to the first pass.
void Grid::generate() {
	m_domains.clear();
	m_numbering.clear();
	const unsigned int n = static_cast<unsigned int>(m_adjacency.size());
	if (n == 0)
		return;
	// renumberGraph() reads a position for every node. If none were given, all nodes share (0, 0,
	// 0), and rectilinearNumbering() rejects domains of two or more nodes.
	if (m_nodes.size() != n)
		m_nodes.resize(n, NodePosition{0, 0, 0});

	// first pass over the whole graph, from node 0
	std::vector<unsigned int> N(n);
	CMK(n, 0, 0, m_domains, N);
	renumberGraph(N);
	m_numbering = N;

	std::vector<unsigned int> W(n);
	for (unsigned int x = 0; x < n; ++x)
		W[x] = x;
	std::vector<unsigned int> B(W);
	std::vector<Domain> scratch;
	bool changed = false;

	for (std::size_t u = 0; u < m_domains.size(); ++u) {
		Domain & dom = m_domains[u];
		message(FormatText(MSG_OPTIMIZE_DOMAIN).arg(static_cast<unsigned int>(u + 1)), MSG_PROGRESS, FUNC_GENERATE, 1);
		raiseIndentation();
		const unsigned int size = dom.lastNumber - dom.firstNumber + 1;
		message(FormatText(MSG_DOMAIN_RANGE).arg(dom.firstNumber).arg(dom.lastNumber).arg(size),
				MSG_PROGRESS, FUNC_GENERATE, 1);
		unsigned int best = dom.halfBandwidth;

		const unsigned int rect = rectilinearNumbering(size, dom.firstNumber, W);
		if (rect < best) {
			best = rect;
			// Copying all of W is correct because it differs from B only within the current
			// domain's range.
			B = W;
		}

		std::vector<unsigned int> candidates;
		for (unsigned int x = dom.firstNumber; x <= dom.lastNumber; ++x)
			if (m_adjacency[x].size() == dom.minNeighborCount)
				candidates.push_back(x);

		message(MSG_OPTIMIZE_CMK, MSG_PROGRESS, FUNC_GENERATE, 1);
		raiseIndentation();
		for (unsigned int c : candidates) {
			CMK(size, c, dom.firstNumber, scratch, W);
			// The range is one connected domain, so the pass yields a single record.
			const unsigned int hbw = scratch.front().halfBandwidth;
			// The node shown is a first-pass number, not the caller's index.
			message(FormatText(MSG_CANDIDATE).arg(c).arg(hbw), MSG_PROGRESS, FUNC_GENERATE, 1);
			// Strict comparison: on ties the earlier numbering stays, the first pass before all
			// others.
			if (hbw < best) {
				best = hbw;
				B = W;
			}
		}
		if (best < dom.halfBandwidth) {
			dom.halfBandwidth = best;
			changed = true;
		}
		// Discards the last trial; otherwise a losing order would enter B with the next domain's
		// copy.
		W = B;
		lowerIndentation();
		lowerIndentation();
	}

	if (changed) {
		renumberGraph(B);
		// Chains both stages: a node numbered 2 by the first pass ends at B[2]. Domain ranges stay
		// valid, as B permutes only within them.
		for (unsigned int & num : m_numbering)
			num = B[num];
	}
}

} // namespace KOR
