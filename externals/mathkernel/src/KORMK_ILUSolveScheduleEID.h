/*	Thread schedule of the ILU(0) substitutions of an EID matrix.

	The forward and backward substitutions with ILU(0) factors are recursions:
	row i needs the results of the rows its entries point to. On the matrices
	of structured 2D and 3D grids the rows fall into segments, consecutive row
	ranges that follow each other along the grid:
	- in a bandwidth-reducing (Cuthill-McKee) numbering the segments are the
	  levels of the numbering: the elements of a level only need elements of
	  the level before (grid graphs have no edges inside such a level);
	- in the natural numbering the segments are the grid lines: an element
	  needs its left neighbour in the line and elements of earlier lines.
	The schedule takes whichever of the two gives fewer, longer segments and
	cuts every segment at the same row offsets, equally spaced over the widest
	segment, into as many pieces as there are threads; thread t owns piece t of
	every segment. The pieces of one thread thus form a strip across the grid,
	and a thread mostly needs rows of its own strip.

	In the forward substitution each thread works through its pieces in
	ascending order, in the backward substitution in descending order, and
	waits, before a piece, until the other threads have finished the pieces
	holding rows it needs. Each thread publishes the number of pieces it has
	finished in a cache line of its own, every few pieces and before it has to
	wait: inside a piece the substitution is the plain serial loop, and the
	threads run through the segments as a pipeline.

	Every piece is computed by the row loops of the serial substitution
	(forwardILUEIDRows(), backwardILUEIDRows()), so the results are bit-identical
	with the serial ones whatever the number of threads. As each thread takes
	its pieces in index order and a piece only waits for pieces lying wholly
	below it (above it in the backward substitution), and a thread publishes
	its progress before it waits, the waiting cannot dead-lock.

	The threads only gain while they run side by side: on a machine whose
	processors are all busy, a thread the others wait for may not get a
	processor for a while, and the pipeline can be many times slower than one
	thread. The solve therefore measures both ways and takes the faster one,
	trying the other again now and then (FasterOfTwo).

	A pattern with too few segments (1D models, thin sections) or segments too
	short for two pieces gives no usable schedule; the substitution then stays
	serial.
*/
#ifndef KORMK_ILUSolveScheduleEIDH
#define KORMK_ILUSolveScheduleEIDH

#include <atomic>
#include <memory>
#include <vector>

#include "KORMK_FasterOfTwo.h"

namespace KORMK {

/*! Thread schedule and progress counters of the ILU(0) substitutions of one
	EID pattern. Built once per pattern and thread count; a solve allocates
	nothing.
*/
class ILUSolveScheduleEID {
public:
	/*! Rows from which a matrix tries a parallel substitution. */
	static constexpr unsigned int MIN_ROWS = 8192;

	/*! Builds the schedule of the pattern for at most maxThreads threads.
		The schedule uses fewer threads when the pattern has too few or too short
		segments; threads() is then below 2 and the schedule is not usable.
	*/
	ILUSolveScheduleEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * index, int maxThreads);

	/*! Threads of the schedule; below 2 means: substitute serially. */
	int threads() const { return m_threads; }
	/*! The thread count the schedule was built for (the caller's maximum). */
	int requestedThreads() const { return m_requestedThreads; }
	/*! Segments (levels or grid lines) found in the pattern. */
	unsigned int segmentCount() const { return m_segmentCount; }

	/*! Solves L U x = b in place on b with the factors of iluEID() (values) on
		the pattern the schedule was built for, in a parallel region of its own
		with threads() threads, or serially when that has been measured faster
		(the same bits either way). Call from outside parallel regions and only when
		threads() >= 2. Should the team come up smaller, one thread substitutes
		serially. Not re-entrant: one solve at a time per schedule.
	*/
	void backsolve(const unsigned int * index, const double * values, double * b);

	/*! The choice between the threaded and the serial substitution. */
	const FasterOfTwo & choice() const { return m_choice; }

private:
	/*! A thread's count of finished pieces, alone in its cache line. The value is
		(sweep << 32) + pieces finished in that sweep, so it only grows.
	*/
	struct alignas(64) Progress {
		std::atomic<unsigned long long>	m_value;
	};
	/*! What a piece needs before it starts: thread m_thread has finished m_pieces pieces. */
	struct Requirement {
		unsigned int	m_thread;
		unsigned int	m_pieces;
	};

	/*! The substitution on the team. */
	void backsolveOnTeam(const unsigned int * index, const double * values, double * b);
	/*! Runs one sweep on thread t: pieces in ascending (forward) or descending order. */
	void sweep(unsigned int t, bool forwardSweep, unsigned long long sweepNumber,
			   const unsigned int * index, const double * values, double * b);

	/*! Rows m_pieceStart[t*segments + s] ... m_pieceEnd[t*segments + s]-1 form piece s of thread t. */
	std::vector<unsigned int>				m_pieceStart;
	std::vector<unsigned int>				m_pieceEnd;
	/*! Requirements of the pieces in the forward and backward substitutions: those of
		piece s of thread t are m_forwardNeeds[m_forwardNeedBegin[t*segments + s]] ... up to
		the next entry's begin (segments*threads + 1 entries).
	*/
	std::vector<Requirement>				m_forwardNeeds;
	std::vector<unsigned int>				m_forwardNeedBegin;
	std::vector<Requirement>				m_backwardNeeds;
	std::vector<unsigned int>				m_backwardNeedBegin;
	/*! Progress of every thread. */
	std::unique_ptr<Progress[]>				m_progress;
	/*! Per thread: the progress last seen of every thread (threads x threads values). */
	std::vector<unsigned long long>			m_seen;
	/*! Threaded or serial substitution, by measured time. */
	FasterOfTwo								m_choice;
	/*! Number of the last sweep started (forward and backward sweeps count apart). */
	unsigned int							m_sweep = 0;
	unsigned int							m_n = 0;
	unsigned int							m_elementsPerRow = 0;
	unsigned int							m_segmentCount = 0;
	int										m_threads = 1;
	int										m_requestedThreads = 1;
};

} // namespace KORMK

#endif // KORMK_ILUSolveScheduleEIDH
