/*	The program VallornSolverUI from its command line to its exit code: help, man page,
	version and a refused command line on the console, before any window (they need no
	display); otherwise, in an existing QApplication, option value errors in the information
	dialog and the solver window with its event loop.

	Exit code 0 after a completed run, help, version or the restart listing; 1 after an
	option value error, a set-up error or a failed run; 2 for a refused command line (an
	unknown option, a value after a blank instead of '='); 3 after a run the user stopped
	(SolverMainWindow::EXIT_CODE_ABORTED). With "close-on-exit" the
	error texts go to standard error instead of a dialog, so a scripted run never waits.
*/
#ifndef SolverUIProgramH
#define SolverUIProgramH

#include <iosfwd>

class QApplication;

/*! Answers what needs no window: the help and man page and the version on out (exit code
	0), a refused command line on err (exit code 2). Needs no application object.
	\return the exit code, or -1 when the program goes on to its window.
*/
int answerWithoutWindow(int argc, char * argv[], std::ostream & out, std::ostream & err);

/*! Runs the program (see file comment); the application object must exist. */
int runSolverUI(QApplication & app, int argc, char * argv[]);

#endif // SolverUIProgramH
