/*	VallornSolver: runs one simulation of one project file from the command line.

	The program parses its options, answers the informational ones (help, man
	page, version, restart information), creates the output directory layout
	below the output root, opens the log file "screenlog.txt", initialises the
	simulation model and hands it to the solver framework, which integrates it
	in time and writes outputs, restart blocks and statistics.

	SIGTERM (a batch system's stop) and SIGINT (Ctrl+C) end the run after the
	current step, with a last restart block and complete result rows; a second
	signal ends the program at once.

	SIGPIPE is ignored: when the reader of standard output goes away, the console
	output ends and the run goes on; log/screenlog.txt keeps every message.

	Exit code 0 after success, an informational option or a continuation of a run
	that is already complete, 1 after an error that stops the run (a wrong option
	value among them), 2 for a command line it refuses (an unknown option, a value
	after a blank instead of '=', a second project file), 128 + the signal number
	after a stop by SIGTERM or SIGINT. Before it
	ends, the program waits for one key press unless "close-on-exit" is given; it
	never waits when standard input is not a terminal (started from a script, by
	another program or detached).

	The threads of the OpenMP team spin for a bounded time before they sleep, unless
	OMP_WAIT_POLICY or GOMP_SPINCOUNT is given, and the team keeps within the processors
	that other programs leave free (VALLORN_ThreadCount.h). The runtime reads the setting
	when the program starts, so the program starts itself once more with it set.
*/

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <signal.h>

#include <KOR_Console.h>
#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_ProgramDescription.h>
#include <KOR_StringUtils.h>

#include <TIVANO_SolverControlFramework.h>

#include <VALLORN_MODEL_Directories.h>
#include <VALLORN_MODEL_Model.h>
#include <VALLORN_MODEL_ModelImpl.h>

#include <VALLORN_ArgParser.h>
#include <VALLORN_ThreadCount.h>
#include <VALLORN_Version.h>
#include <KOR_ProcessSetup.h>

namespace {

const char * const FUNC_ID = "[main]";

// Version text of the program (man page header) and banner.
const char * const PROGRAM_VERSION = VALLORN::SOLVER_VERSION;
const char * const BANNER = VALLORN::SOLVER_BANNER;

const char * const MSG_CRITICAL_ERROR		= "Critical error, simulation aborted.";
const char * const MSG_NO_LOG_FILE			= "Cannot create log file, outputs will only be printed on screen.";
const char * const MSG_INIT_COMPLETE		= "Model initialization complete.\n\n";
const char * const MSG_CREATING_FRAMEWORK	= "Creating solver framework\n";
const char * const MSG_CONTINUING			= "Continuing computation from last recorded check point\n\n";
const char * const MSG_NOTHING_TO_CONTINUE	= "The restart file ends at the end time: the run is complete, there is nothing to continue. No file was changed.\n";
const char * const MSG_STOPPED_BY_SIGNAL	= "Stopped by signal %1; continue the run with --restart.";

// Exit codes after a stop by a signal: this base plus the signal number (shell convention).
const int EXIT_CODE_SIGNAL_BASE			= 128;

// The man page's FILES and ENVIRONMENT sections (troff).
const char * const MAN_FILES =
	".IP \"<project>/\" 4\n"
	"The output folder: the project file's path without its extension, or the folder given with "
	"\\fB\\-\\-output\\-dir\\fR itself (a relative one counts from the project file's folder).\n"
	".IP \"<project>/results/*.v6o\" 4\nOne result file per output of the project.\n"
	".IP \"<project>/log/screenlog.txt\" 4\nThe run's console listing; \\fBsummary.txt\\fR beside it holds "
	"the solver statistics.\n"
	".IP \"<project>/var/restart.bin\" 4\nThe restart file that \\fB\\-\\-restart\\fR continues from.\n";
const char * const MAN_ENVIRONMENT =
	".IP OMP_NUM_THREADS 4\nThe thread count when \\fB\\-\\-num\\-threads\\fR is not given.\n"
	".IP OMP_DYNAMIC 4\n\\fBfalse\\fR keeps the team at its size on a busy machine (by default it keeps "
	"within the free processors).\n"
	".IP \"OMP_WAIT_POLICY, GOMP_SPINCOUNT\" 4\nHow long waiting threads spin; by default a bounded time.\n";

// The exit codes as the help page and the man page list them.
const char * const EXIT_STATUS_TEXT =
	"0    the run completed, or an informational option was answered\n"
	"1    an error stopped the run (project, material or climate data, an option's value)\n"
	"2    the command line was refused (an unknown option, a value without '=')\n"
	"130  stopped by SIGINT (Ctrl+C); 143 stopped by SIGTERM: continue with --restart\n";

// File names within the run directories.
const char * const SCREENLOG_FILE			= "screenlog.txt";
const char * const RESTART_FILE				= "restart.bin";

// Width of the function-id column of the log file for this program.
const int FUNCTION_ID_COLUMN_WIDTH			= 48;

// Restart modes of TIVANO::SolverControlFramework::restart() and periodic restart writing off.
const int RESTART_CONTINUE_LAST_BLOCK		= -1;
const int RESTART_FRESH_START				= 0;
const int PERIODIC_RESTART_WRITING_OFF		= 0;


/*! Number of the stop signal received, 0 while none; polled by the solver framework. */
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signalNumber) {
	stopSignal = signalNumber;
}

/*! SIGTERM and SIGINT set stopSignal once; the handlers reset themselves, so that a second
	signal ends the program the usual way.
*/
void installStopHandlers() {
	struct sigaction action;
	action.sa_handler = onStopSignal;
	sigemptyset(&action.sa_mask);
	action.sa_flags = SA_RESETHAND;
	::sigaction(SIGTERM, &action, nullptr);
	::sigaction(SIGINT, &action, nullptr);
}


/*! True when close-on-exit was given on a parsed (or partly parsed) command line. Never throws. */
bool closeOnExitRequested(const VALLORN::ArgParser & args) {
	try {
		return args.flagEnabled(KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT);
	}
	catch (...) {
		return false;
	}
}


/*! Sends the banner as one progress message. */
void printBannerMessage() {
	KOR::message(BANNER, KOR::MSG_PROGRESS, FUNC_ID, 1);
}


/*! The program steps from creating the model to the end of the run.
	\param pauseOnExit Set from the command line as soon as it is parsed (also when parsing fails).
	\return The exit code.
	Throws KOR::Exception and standard exceptions; main() reports them.
*/
int runSolver(int argc, char * argv[], bool & pauseOnExit) {
	VALLORN_MODEL::Model model;
	VALLORN::ArgParser args;
	try {
		args.parse(argc, argv);
	}
	catch (...) {
		// the option values are read before the typed values fail, so close-on-exit is known
		pauseOnExit = !closeOnExitRequested(args);
		throw;
	}
	KOR::ProgramDescription d;
	d.version = PROGRAM_VERSION;
	d.exitStatus = EXIT_STATUS_TEXT;
	d.longDescription =
		"Runs one simulation of the coupled heat, air, moisture, salt and pollutant transport of one "
		"project file and writes its results, logs and restart file into the output folder. When the reader of "
		"its standard output goes away (a closed terminal, a pipe into head, a program that started it and "
		"ended), the run goes on without console output; log/screenlog.txt keeps every message.";
	d.manSections = { { "FILES", MAN_FILES }, { "ENVIRONMENT", MAN_ENVIRONMENT } };
	// the solver options answer --version with the version listing
	d.versionFlag = false;
	KOR::describeProgram(args, d);
	pauseOnExit = !closeOnExitRequested(args);

	// a misspelt option or a value after a blank would run another simulation than the one
	// asked for: refused before anything is read or written
	if (args.reportUsageErrors(std::cerr))
		return KOR::ArgParser::EXIT_USAGE_ERROR;

	// help, man page, command line, options left
	if (args.processStandardFlags(std::cout))
		return 0;

	if (args.flagEnabled(KOR::SolverArgsParser::OPT_VERSION)) {
		std::cout << BANNER << std::endl;
		VALLORN_MODEL::ModelImpl::printVersionStrings();
		TIVANO::SolverControlFramework::printVersionInfo();
		return 0;
	}

	if (args.handleErrors(std::cerr))
		return 1;

	// the output folder is locked before any file in it is touched (listing the restart
	// file only reads it, also while another solver runs)
	const bool restartInfoOnly = args.flagEnabled(KOR::SolverArgsParser::OPT_RESTART_INFO);
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile, !restartInfoOnly);
	const VALLORN_MODEL::Directories & dirs = model.directories();

	if (restartInfoOnly) {
		TIVANO::SolverControlFramework::printRestartFileInfo(dirs.m_varDir / RESTART_FILE);
		return 0;
	}

	const KOR::Path logFile = dirs.m_logDir / SCREENLOG_FILE;
	// handleErrors() has checked that the level is an integer from 0 to 4
	const int verbosityLevel = KOR::string2val<int>(args.option(KOR::SolverArgsParser::OPT_VERBOSITY_LEVEL));
	KOR::MessageHandler * handler = KOR::MessageHandlerStore::instance().messageHandler();
	handler->setConsoleVerbosityLevel(verbosityLevel);
	handler->m_functionIdColumnWidth = FUNCTION_ID_COLUMN_WIDTH;
	std::string errmsg;
	if (!handler->openLogFile(logFile.str(), args.m_restart, errmsg)) {
		KOR::message(errmsg, KOR::MSG_WARNING, FUNC_ID, 1);
		KOR::message(MSG_NO_LOG_FILE, KOR::MSG_WARNING, FUNC_ID, 1);
	}

	printBannerMessage();
	VALLORN_MODEL::ModelImpl::printVersionStrings();
	TIVANO::SolverControlFramework::printVersionInfo();
	KOR::message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);

	VALLORN::chooseThreadCount(args, FUNC_ID);

	model.init(args);
	if (args.m_restart && model.impl() != nullptr && model.impl()->continuationFinished()) {
		KOR::message(MSG_NOTHING_TO_CONTINUE, KOR::MSG_PROGRESS, FUNC_ID, 0);
		return 0;
	}

	KOR::message(MSG_INIT_COMPLETE, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::message(MSG_CREATING_FRAMEWORK, KOR::MSG_PROGRESS, FUNC_ID, 1);

	TIVANO::SolverControlFramework framework(model.modelInterface());
	framework.stepStatistics = args.flagEnabled(KOR::SolverArgsParser::OPT_STEP_STATS);
	framework.logDirectory = dirs.m_logDir;
	framework.stopAfterInit = args.flagEnabled(KOR::SolverArgsParser::OPT_TEST_INIT);
	framework.restartFilename = dirs.m_varDir / RESTART_FILE;
	framework.ignoreInputChanges = args.flagEnabled(VALLORN::ArgParser::RESTART_IGNORE_CHANGES);
	if (args.flagEnabled(KOR::SolverArgsParser::OPT_DISABLE_PERIODIC_RESTART))
		framework.restartFileMode = PERIODIC_RESTART_WRITING_OFF;

	framework.stopRequest = &stopSignal;
	installStopHandlers();

	if (args.m_restart) {
		KOR::message(MSG_CONTINUING, KOR::MSG_PROGRESS, FUNC_ID, 1);
		framework.restart(RESTART_CONTINUE_LAST_BLOCK);
	}
	else
		framework.restart(RESTART_FRESH_START);

	if (!framework.stopAfterInit)
		framework.writeStatistics();
	if (framework.stoppedOnRequest()) {
		const int signalNumber = stopSignal;
		KOR::message(KOR::FormatText(MSG_STOPPED_BY_SIGNAL).arg(signalNumber), KOR::MSG_ERROR, FUNC_ID, 0);
		return EXIT_CODE_SIGNAL_BASE + signalNumber;
	}
	return 0;
}

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	// a reader of standard output that goes away (a closed terminal, "| head", a main program
	// that ended) ends the console output, not the run: the screen log keeps everything
	KOR::ignoreBrokenPipeSignal();
	VALLORN::restartWithWaitPolicy(argv);
	KOR::MessageHandler::setupUtf8Console();
	bool pauseOnExit = true;
	int exitCode = 1;
	try {
		exitCode = runSolver(argc, argv, pauseOnExit);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		KOR::message(MSG_CRITICAL_ERROR, KOR::MSG_ERROR, FUNC_ID, 0);
		exitCode = 1;
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 0);
		KOR::message(MSG_CRITICAL_ERROR, KOR::MSG_ERROR, FUNC_ID, 0);
		exitCode = 1;
	}
	if (pauseOnExit)
		KOR::waitForKeyPress();
	return exitCode;
}
