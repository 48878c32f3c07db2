#include "VALLORN_ThreadCount.h"

#include <cstdlib>

#include <omp.h>
#include <unistd.h>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_SolverArgsParser.h>

namespace VALLORN {

namespace {

const char * const MSG_THREADS				= "OpenMP parallelization enabled: using %1 thread(s)\n\n";
const char * const MSG_THREADS_FROM_ENV		= "Number of threads selected from variable OMP_NUM_THREADS = %1\n\n";
const char * const MSG_THREADS_ALL_CORES	= "Number of threads neither given with --num-threads nor in variable "
											  "OMP_NUM_THREADS: all %1 cores are used\n\n";

} // namespace


void restartWithWaitPolicy(char * argv[]) {
	if (std::getenv("OMP_WAIT_POLICY") != nullptr || std::getenv("GOMP_SPINCOUNT") != nullptr)
		return;
	if (::setenv("GOMP_SPINCOUNT", WAIT_SPIN_COUNT, 0) != 0)
		return;
	::execv("/proc/self/exe", argv);
}


int openMPTeamSize() {
	int teamSize = 1;
#pragma omp parallel
	{
#pragma omp master
		teamSize = omp_get_num_threads();
	}
	return teamSize;
}


bool chooseThreadCount(KOR::SolverArgsParser & args, const char * funcId) {
	// A count of 0 means the OpenMP default (OMP_NUM_THREADS), the same as no count at all:
	// the runtime keeps its setting and the model uses the team size of a parallel region.
	const bool threadCountGiven = args.hasOption(KOR::SolverArgsParser::OPT_NUM_THREADS) &&
								  args.m_numParallelThreads > 0;
	if (!threadCountGiven)
		args.m_numParallelThreads = openMPTeamSize();
	KOR::message(KOR::FormatText(MSG_THREADS).arg(args.m_numParallelThreads), KOR::MSG_PROGRESS, funcId, 1);
	if (!threadCountGiven) {
		const bool fromEnvironment = std::getenv("OMP_NUM_THREADS") != nullptr;
		KOR::message(KOR::FormatText(fromEnvironment ? MSG_THREADS_FROM_ENV : MSG_THREADS_ALL_CORES)
					 .arg(args.m_numParallelThreads), KOR::MSG_PROGRESS, funcId, 1);
	}
	return threadCountGiven;
}

} // namespace VALLORN
