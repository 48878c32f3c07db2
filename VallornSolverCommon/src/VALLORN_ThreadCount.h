/*	The OpenMP settings of a solver run, as both solver programs choose and report them: the
	thread count, and how long the team's threads spin before they sleep.

	A thread that waits at a barrier or for the next parallel region spins for a bounded
	time (WAIT_SPIN_COUNT turns, some tens of microseconds) and then sleeps, unless
	OMP_WAIT_POLICY or GOMP_SPINCOUNT is given. The steps of a run open several thousand
	short parallel regions per second (vector operations, products, the model evaluation
	with its barriers): a thread that has gone to sleep takes tens of microseconds to wake,
	longer than much of a region's work, so some spinning pays. Spinning long does not: on a
	machine whose processors are all busy, a team of fixed size (OMP_DYNAMIC=false) then
	takes the processors from the very threads it waits for. Measured on 15 cores with a
	fixed team of 8 threads on a 64 x 64 section: idle, 10 000 turns run as fast as 100 000
	(0.21 s); with 30 busy processes beside it 10 000 turns take 6-8 s and 100 000 turns
	19-32 s (with no spinning 1.4 s under load but 0.41 s idle). The solver framework keeps
	an adaptive team within the processors that other programs leave free
	(TIVANO::ThreadBudget). The runtime reads the setting when the program starts, so the
	program starts itself once more with it set.
*/
#ifndef VALLORN_ThreadCountH
#define VALLORN_ThreadCountH

namespace KOR {
	class SolverArgsParser;
}

namespace VALLORN {

/*! Turns a waiting thread spins before it sleeps (GOMP_SPINCOUNT). */
const char * const WAIT_SPIN_COUNT = "10000";

/*! Starts the program anew with GOMP_SPINCOUNT=WAIT_SPIN_COUNT when neither OMP_WAIT_POLICY
	nor GOMP_SPINCOUNT is set (see the file comment); returns only when one is set already or
	the start fails (the run then goes on with the runtime's default). Call first in main(),
	before any thread exists.
*/
void restartWithWaitPolicy(char * argv[]);

/*! Number of threads of an OpenMP parallel region with the calling thread's current settings. */
int openMPTeamSize();

/*! Settles the thread count of a parsed command line: a count above 0 given with
	"num-threads" stays; no count or 0 takes the OpenMP team size of the calling thread
	(OMP_NUM_THREADS, or all cores). Writes the count into args.m_numParallelThreads and sends
	"OpenMP parallelization enabled: using %1 thread(s)" and, without a given count, the line
	that names where the count came from, as progress messages with the function id.
	\return true when the count was given on the command line.
*/
bool chooseThreadCount(KOR::SolverArgsParser & args, const char * funcId);

} // namespace VALLORN

#endif // VALLORN_ThreadCountH
