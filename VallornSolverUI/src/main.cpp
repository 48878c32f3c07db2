/*	VallornSolverUI: runs one simulation of one project file under a monitoring window
	(see SolverUIProgram.h).
*/
#include <iostream>
#include <vector>

#include <QApplication>

#include <VALLORN_ThreadCount.h>

#include <Wendle_Platform.h>
#include <KOR_ProcessSetup.h>

#include "SolverUIProgram.h"

int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	// a reader of standard output that goes away (a closed terminal, "| head", a main program
	// that ended) ends the console output, not the run: the screen log keeps everything
	KOR::ignoreBrokenPipeSignal();
	// the OpenMP team spins for a bounded time before it sleeps (see VALLORN_ThreadCount.h)
	VALLORN::restartWithWaitPolicy(argv);
	// help, version and a refused command line need no display: answered before the application object
	std::vector<char *> own = Wendle::withoutToolkitOptions(argc, argv);
	const int answered = answerWithoutWindow(static_cast<int>(own.size()), own.data(), std::cout, std::cerr);
	if (answered >= 0)
		return answered;
	if (!Wendle::displayAvailable()) {
		std::cerr << Wendle::noDisplayMessage("VallornSolverUI") << std::endl;
		return 1;
	}
	QApplication app(argc, argv);
	// fonts, the C library's number I/O on "C" again, UTF-8 file names
	Wendle::setupPlatform();
	return runSolverUI(app, argc, argv);
}
