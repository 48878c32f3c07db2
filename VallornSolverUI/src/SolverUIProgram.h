/*	The program VallornSolverUI from its command line to its exit code, run in an existing
	QApplication: help and version in the information dialog, option errors there too, and
	otherwise the solver window with its event loop.

	Exit code 0 after a completed run, help, version or the restart listing; 1 after an
	option error, a set-up error, a failed or an aborted run. With "close-on-exit" the error
	texts go to standard error instead of a dialog, so a scripted run never waits.
*/
#ifndef SolverUIProgramH
#define SolverUIProgramH

class QApplication;

/*! Runs the program (see file comment); the application object must exist. */
int runSolverUI(QApplication & app, int argc, char * argv[]);

#endif // SolverUIProgramH
