/*	Runs the console solver on a project file, as a user runs it: in the project's folder,
	without waiting for a key, with the console output in a log file.
*/
#ifndef VALIDATION_SolverRunH
#define VALIDATION_SolverRunH

#include <string>

namespace VALIDATION {

/*! Runs solver -x --num-threads=1 <project> in folder dir, console output into logFile;
	returns the solver's exit code, or -1 when it could not be started or did not end
	normally.
*/
int runSolver(const std::string & solver, const std::string & dir, const std::string & project,
			  const std::string & logFile);

} // namespace VALIDATION

#endif // VALIDATION_SolverRunH
