/*	VallornSolverUI: runs one simulation of one project file under a monitoring window
	(see SolverUIProgram.h).
*/
#include <QApplication>

#include <VALLORN_ThreadCount.h>

#include <Wendle_Platform.h>
#include <KOR_ProcessSetup.h>

#include "SolverUIProgram.h"

int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	// the OpenMP team spins for a bounded time before it sleeps (see VALLORN_ThreadCount.h)
	VALLORN::restartWithWaitPolicy(argv);
	QApplication app(argc, argv);
	// fonts, the C library's number I/O on "C" again, UTF-8 file names
	Wendle::setupPlatform();
	return runSolverUI(app, argc, argv);
}
