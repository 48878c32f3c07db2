/*	Thread schedule of the ILU(0) substitutions of an EID matrix. */
#include "KORMK_ILUSolveScheduleEID.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include <omp.h>

#include "KORMK_SparseKernels.h"

namespace KORMK {

namespace {

/*! Segments each thread should have at least (the pipeline fills in threads - 1 pieces). */
const unsigned int MIN_SEGMENTS_PER_THREAD = 8;
/*! Pieces are cut at multiples of at least this many rows (two cache lines of the
	right-hand side), rounded up to whole elements.
*/
const unsigned int MIN_PIECE_ROWS = 16;
/*! A thread publishes its progress every so many pieces (and before it waits). */
const unsigned int PUBLISH_EVERY = 4;
/*! Busy polls of a progress counter before the waiting thread yields its processor. */
const unsigned int SPINS_BEFORE_YIELD = 2000;

inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
	__builtin_ia32_pause();
#endif
}

/*! Rows per element: the length of the runs of rows with the same entries, when every row
	belongs to such a run of one common length; else 1.
*/
unsigned int rowsPerElement(unsigned int n, unsigned int e, const unsigned int * index) {
	auto sameRow = [&](unsigned int a, unsigned int b) {
		return std::equal(index + static_cast<std::size_t>(a)*e, index + static_cast<std::size_t>(a + 1)*e,
						  index + static_cast<std::size_t>(b)*e);
	};
	unsigned int u = 1;
	while (u < n && sameRow(0, u))
		++u;
	if (u == 1 || n % u != 0)
		return 1;
	for (unsigned int k = 0; k < n; k += u) {
		for (unsigned int q = 1; q < u; ++q)
			if (!sameRow(k, k + q))
				return 1;
		if (k + u < n && sameRow(k, k + u))
			return 1;
	}
	return u;
}


/*! Segment starts (rows, ascending, the first 0) of the pattern: the levels of a
	level-ordered numbering (a new level begins with the first element that needs an
	element of the current level), or the grid lines of the natural numbering (a new
	line begins with an element that does not need the element just before it),
	whichever are fewer. u is the number of rows per element.
*/
std::vector<unsigned int> segmentStarts(unsigned int n, unsigned int e, const unsigned int * index, unsigned int u) {
	std::vector<unsigned int> levels, lines;
	unsigned int levelStart = 0;
	for (unsigned int r = 0; r < n; r += u) {
		const unsigned int * col = index + static_cast<std::size_t>(r)*e;
		bool needsCurrentLevel = false;
		bool needsPrevious = false;
		for (unsigned int p = 0; p < e && col[p] < r; ++p) {
			needsCurrentLevel = needsCurrentLevel || col[p] >= levelStart;
			needsPrevious = needsPrevious || col[p] + u >= r;
		}
		if (r == 0 || needsCurrentLevel) {
			levels.push_back(r);
			levelStart = r;
		}
		if (r == 0 || !needsPrevious)
			lines.push_back(r);
	}
	return levels.size() <= lines.size() ? levels : lines;
}

/*! Entries per thread in the table of seen progress: whole cache lines. */
inline std::size_t seenStride(unsigned int threads) {
	return (threads + 7u)/8u*8u;
}

} // namespace


ILUSolveScheduleEID::ILUSolveScheduleEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index,
										 int maxThreads) :
	m_n(n),
	m_elementsPerRow(elementsPerRow),
	m_requestedThreads(maxThreads)
{
	const unsigned int e = elementsPerRow;
	if (n == 0 || e == 0)
		return;
	// the backward sweep relies on a structurally symmetric pattern (as ILU(0) itself)
	if (!structurallySymmetricEID(n, e, index))
		return;
	const unsigned int u = rowsPerElement(n, e, index);
	std::vector<unsigned int> segmentStart = segmentStarts(n, e, index, u);
	const unsigned int S = static_cast<unsigned int>(segmentStart.size());
	m_segmentCount = S;
	segmentStart.push_back(n);

	// cuts at multiples of whole elements of at least MIN_PIECE_ROWS rows
	const unsigned int align = u*((MIN_PIECE_ROWS + u - 1)/u);
	unsigned int maxWidth = 0;
	for (unsigned int s = 0; s < S; ++s)
		maxWidth = std::max(maxWidth, segmentStart[s+1] - segmentStart[s]);
	long long threads = std::max(1, maxThreads);
	threads = std::min<long long>(threads, S/MIN_SEGMENTS_PER_THREAD);
	threads = std::min<long long>(threads, maxWidth/align);
	m_threads = static_cast<int>(std::max(1LL, threads));
	if (m_threads < 2)
		return;
	const unsigned int T = static_cast<unsigned int>(m_threads);

	// the same offsets in every segment, equally spaced over the widest one: a thread's pieces
	// form a strip across the grid, its neighbours' strips beside it
	std::vector<unsigned int> cut(T + 1, 0);
	for (unsigned int t = 1; t < T; ++t) {
		const unsigned int offset = static_cast<unsigned int>(static_cast<unsigned long long>(maxWidth)*t/T);
		cut[t] = std::min(maxWidth, std::max(cut[t-1], (offset + align/2)/align*align));
	}
	cut[T] = maxWidth;

	// piece t of every segment to thread t
	m_pieceStart.resize(static_cast<std::size_t>(T)*S);
	m_pieceEnd.resize(static_cast<std::size_t>(T)*S);
	std::vector<unsigned int> ownerOf(n), segmentOf(n);
	for (unsigned int s = 0; s < S; ++s) {
		const unsigned int a = segmentStart[s];
		const unsigned int width = segmentStart[s+1] - a;
		for (unsigned int t = 0; t < T; ++t) {
			const unsigned int first = a + std::min(width, cut[t]);
			const unsigned int last = a + std::min(width, cut[t+1]);
			m_pieceStart[t*S + s] = first;
			m_pieceEnd[t*S + s] = last;
			for (unsigned int i = first; i < last; ++i) {
				ownerOf[i] = t;
				segmentOf[i] = s;
			}
		}
	}

	// what each piece needs of the other threads: in the forward substitution thread v has
	// finished segment s' after s'+1 pieces, in the backward substitution after S-s' pieces
	std::vector<unsigned int> forwardNeed(T), backwardNeed(T);
	m_forwardNeedBegin.reserve(static_cast<std::size_t>(T)*S + 1);
	m_backwardNeedBegin.reserve(static_cast<std::size_t>(T)*S + 1);
	for (unsigned int t = 0; t < T; ++t)
		for (unsigned int s = 0; s < S; ++s) {
			std::fill(forwardNeed.begin(), forwardNeed.end(), 0);
			std::fill(backwardNeed.begin(), backwardNeed.end(), 0);
			for (unsigned int i = m_pieceStart[t*S + s]; i < m_pieceEnd[t*S + s]; ++i) {
				const unsigned int * col = index + static_cast<std::size_t>(i)*e;
				for (unsigned int p = 0; p < e; ++p) {
					const unsigned int c = col[p];
					const unsigned int v = ownerOf[c];
					if (v == t)
						continue;
					if (c < i)
						forwardNeed[v] = std::max(forwardNeed[v], segmentOf[c] + 1);
					else if (c > i)
						backwardNeed[v] = std::max(backwardNeed[v], S - segmentOf[c]);
				}
			}
			m_forwardNeedBegin.push_back(static_cast<unsigned int>(m_forwardNeeds.size()));
			m_backwardNeedBegin.push_back(static_cast<unsigned int>(m_backwardNeeds.size()));
			for (unsigned int v = 0; v < T; ++v) {
				if (forwardNeed[v] > 0)
					m_forwardNeeds.push_back(Requirement{ v, forwardNeed[v] });
				if (backwardNeed[v] > 0)
					m_backwardNeeds.push_back(Requirement{ v, backwardNeed[v] });
			}
		}
	m_forwardNeedBegin.push_back(static_cast<unsigned int>(m_forwardNeeds.size()));
	m_backwardNeedBegin.push_back(static_cast<unsigned int>(m_backwardNeeds.size()));
	m_progress.reset(new Progress[T]);
	for (unsigned int t = 0; t < T; ++t)
		m_progress[t].m_value.store(0, std::memory_order_relaxed);
	m_seen.assign(static_cast<std::size_t>(T)*seenStride(T), 0);
}


void ILUSolveScheduleEID::sweep(unsigned int t, bool forwardSweep, unsigned long long sweepNumber,
								const unsigned int * index, const double * values, double * b)
{
	const unsigned int S = m_segmentCount;
	const unsigned long long base = sweepNumber << 32;
	std::atomic<unsigned long long> & own = m_progress[t].m_value;
	unsigned long long * seen = m_seen.data() + static_cast<std::size_t>(t)*seenStride(static_cast<unsigned int>(m_threads));
	const Requirement * needs = forwardSweep ? m_forwardNeeds.data() : m_backwardNeeds.data();
	const unsigned int * needBegin = (forwardSweep ? m_forwardNeedBegin.data() : m_backwardNeedBegin.data()) + t*S;
	unsigned int published = 0;
	for (unsigned int k = 0; k < S; ++k) {
		const unsigned int s = forwardSweep ? k : S - 1 - k;
		for (const Requirement * q = needs + needBegin[s]; q != needs + needBegin[s+1]; ++q) {
			const unsigned long long target = base + q->m_pieces;
			if (seen[q->m_thread] >= target)
				continue;
			const std::atomic<unsigned long long> & other = m_progress[q->m_thread].m_value;
			unsigned long long value = other.load(std::memory_order_acquire);
			if (value < target) {
				// the others may wait for this thread: publish before waiting
				if (published < k) {
					own.store(base + k, std::memory_order_release);
					published = k;
				}
				unsigned int spins = 0;
				do {
					if (++spins < SPINS_BEFORE_YIELD)
						cpuRelax();
					else
						std::this_thread::yield();
					value = other.load(std::memory_order_acquire);
				} while (value < target);
			}
			seen[q->m_thread] = value;
		}
		if (forwardSweep)
			forwardILUEIDRows(m_pieceStart[t*S + s], m_pieceEnd[t*S + s], m_elementsPerRow, index, values, b);
		else
			backwardILUEIDRows(m_pieceStart[t*S + s], m_pieceEnd[t*S + s], m_elementsPerRow, index, values, b);
		if ((k + 1) % PUBLISH_EVERY == 0) {
			own.store(base + k + 1, std::memory_order_release);
			published = k + 1;
		}
	}
	own.store(base + S, std::memory_order_release);
}


void ILUSolveScheduleEID::backsolve(const unsigned int * index, const double * values, double * b) {
	// both ways give the same bits; the measured times decide
	const int way = m_choice.choose();
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	if (way == 1)
		backsolveOnTeam(index, values, b);
	else
		backsolveILUEID(m_n, m_elementsPerRow, index, values, b);
	m_choice.record(way, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}


void ILUSolveScheduleEID::backsolveOnTeam(const unsigned int * index, const double * values, double * b) {
	const unsigned int n = m_n;
	const int T = m_threads;
	// two sweeps per solve; the counters start anew before the sweep number could overflow
	if (m_sweep > std::numeric_limits<unsigned int>::max() - 4) {
		for (int t = 0; t < T; ++t)
			m_progress[t].m_value.store(0, std::memory_order_relaxed);
		std::fill(m_seen.begin(), m_seen.end(), 0);
		m_sweep = 0;
	}
	const unsigned long long forwardSweep = ++m_sweep;
	const unsigned long long backwardSweep = ++m_sweep;

	#pragma omp parallel num_threads(T)
	{
		if (omp_get_num_threads() != T) {
			// a smaller team than the schedule's: substitute on one thread
			#pragma omp single
			backsolveILUEID(n, m_elementsPerRow, index, values, b);
		}
		else {
			const unsigned int t = static_cast<unsigned int>(omp_get_thread_num());
			sweep(t, true, forwardSweep, index, values, b);
			// A row's upper inputs are rows whose forward substitution needed this row
			// (symmetric pattern): once they are finished backward, no forward reader of
			// this row's value remains.
			sweep(t, false, backwardSweep, index, values, b);
		}
	}
}

} // namespace KORMK
