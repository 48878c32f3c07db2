/*	The thread count of a solver run, as both solver programs choose and report it. */
#ifndef VALLORN_ThreadCountH
#define VALLORN_ThreadCountH

namespace KOR {
	class SolverArgsParser;
}

namespace VALLORN {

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
