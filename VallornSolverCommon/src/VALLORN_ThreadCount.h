/*	The OpenMP settings of a solver run, as both solver programs choose and report them: the
	thread count, and passive waiting of the team's threads.

	The threads of the OpenMP team wait passively (they sleep at a barrier instead of
	spinning), unless OMP_WAIT_POLICY is given: on a machine whose processors are all busy,
	spinning threads take the processors from the very threads they wait for, and a model
	evaluation with barriers then takes a hundred times as long. The runtime reads the policy
	when the program starts, so the program starts itself once more with the policy set.
*/
#ifndef VALLORN_ThreadCountH
#define VALLORN_ThreadCountH

namespace KOR {
	class SolverArgsParser;
}

namespace VALLORN {

/*! Starts the program anew with OMP_WAIT_POLICY=PASSIVE when the variable is not set (see the
	file comment); returns only when it is set already or the start fails (the run then goes on
	with the runtime's default policy). Call first in main(), before any thread exists.
*/
void restartWithPassiveWaiting(char * argv[]);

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
