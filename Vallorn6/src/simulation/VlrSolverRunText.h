/*	What the program says about a solver run started from the simulation page: the state
	line (running, finished, stopped, failed with its exit code), the error text of a failed
	run, and whether the user stopped it.

	A run the user stopped is no failure: the page asked for the stop itself ("Stop solver"),
	or the solver tells of it, by its exit code (the graphical solver after its Abort button,
	the console solver after SIGINT or SIGTERM) or by the line its screen log ends with after
	an Abort ("Run aborted at t=..."). Such a run is continued from its restart file.
*/
#ifndef VlrSolverRunTextH
#define VlrSolverRunTextH

#include <QString>

namespace Wendle {
	class ProcessRun;
}

/*! Exit code of the graphical solver after the user's Abort. */
const int SOLVER_EXIT_CODE_ABORTED = 3;
/*! Exit code of the console solver stopped by SIGINT (Ctrl+C). */
const int SOLVER_EXIT_CODE_SIGINT = 130;
/*! Exit code of the console solver stopped by SIGTERM. */
const int SOLVER_EXIT_CODE_SIGTERM = 143;

/*! Lines of the output's end taken as the error text of a failed run. */
const int SOLVER_ERROR_TEXT_LINES = 12;

/*! True for a run of the graphical solver (which shows its output in its own window). */
bool isGraphicalSolverRun(const Wendle::ProcessRun & run);

/*! The screen log of the project's runs: <project dir>/<project base name>/log/screenlog.txt. */
QString solverScreenLogFile(const QString & projectFile);

/*! Where the page's runs write their standard output and error:
	<output dir>/log/solver_output.txt.
*/
QString solverOutputFile(const QString & projectFile);

/*! For an ended run that the user stopped (see above): true, and when the screen log says
	where, the simulation time of the stop ("t=1.5 d (16.01. 12:00)") in stoppedAt.
*/
bool solverRunWasStopped(const Wendle::ProcessRun & run, QString * stoppedAt = nullptr);

/*! The state line of a run: running (with its process), finished, stopped (with the way
	on), failed (with the exit code), or not started.
*/
QString solverRunStatusText(const Wendle::ProcessRun & run);

/*! True for an ended run that shows in the error style: it failed, was not stopped by the user. */
bool solverRunFailed(const Wendle::ProcessRun & run);

/*! The error text of a failed run: the block of unindented lines that ends the output (the
	solver indents its progress, not its messages of a failure), at most
	SOLVER_ERROR_TEXT_LINES; the last non-empty lines when the output ends indented; else the
	run's errorString().
*/
QString solverRunErrorText(const Wendle::ProcessRun & run);

#endif // VlrSolverRunTextH
