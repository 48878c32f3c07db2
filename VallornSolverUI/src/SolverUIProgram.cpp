#include "SolverUIProgram.h"

#include <iostream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPlainTextEdit>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_ProgramDescription.h>

#include <TIVANO_SolverControlFramework.h>

#include <VALLORN_ArgParser.h>
#include <VALLORN_Version.h>

#include <VALLORN_MODEL_ModelImpl.h>

#include <Wendle_QtCompat.h>

#include "ConsoleMessageHandler.h"
#include "InfoDialog.h"
#include "SolverMainWindow.h"

namespace {

const char * const FUNC_ID = "[main]";
const char * const PROGRAM_NAME = "VallornSolverUI";
const char * const MSG_CRITICAL_ERROR = "Critical error.";

/*! The collected messages as one text. */
QString joined(const ConsoleMessageHandler & handler) {
	QStringList lines;
	for (const std::string & m : handler.m_messages)
		lines.append(QString::fromStdString(m));
	return lines.join("\n");
}

/*! Shows the text in the information dialog and waits for Ok. */
void showInfo(const QString & text) {
	InfoDialog dlg;
	dlg.plainTextEdit()->setPlainText(text);
	dlg.exec();
}

/*! An error text: in the information dialog, or on standard error with close-on-exit. */
void showError(const QString & text, bool closeOnExit) {
	if (closeOnExit)
		std::cerr << text.toStdString() << std::endl;
	else
		showInfo(text);
}

/*! True when close-on-exit is on a (possibly partly) parsed command line. Never throws. */
bool closeOnExitRequested(const VALLORN::ArgParser & args) {
	try {
		return args.flagEnabled(KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT);
	}
	catch (...) {
		return false;
	}
}

// The exit codes as the help page and the man page list them.
const char * const EXIT_STATUS_TEXT =
	"0  the run completed, or an informational option was answered\n"
	"1  an error stopped the run (an option's value, project, material or climate data)\n"
	"2  the command line was refused (an unknown option, a value without '=')\n"
	"3  the user stopped the run (Abort, or Close while it ran)\n";

/*! The program's texts on its parser (help, man page). */
void describeSolverUI(VALLORN::ArgParser & args) {
	KOR::ProgramDescription d;
	d.name = PROGRAM_NAME;
	d.version = VALLORN::SOLVER_VERSION;
	d.exitStatus = EXIT_STATUS_TEXT;
	d.shortDescription = "Runs one simulation of a Vallorn project under a window with live charts.";
	d.longDescription =
		"Runs the simulation of one project file as the console solver VallornSolver does, with its options, "
		"in a window that shows the console output, live one-dimensional profiles and the solver statistics, "
		"with Abort and Close. The results go into the same output folder as the console solver's. A run "
		"stopped with Abort, or with Close while it runs, ends the program with exit code 3. When the reader of "
		"its standard output goes away, the run goes on; log/screenlog.txt keeps every message.";
	d.manSections = {
		{ "FILES", ".IP \"<project>/\" 4\nThe output folder, as for \\fBVallornSolver\\fR(1): results/*.v6o, "
				   "log/screenlog.txt, var/restart.bin.\n" },
		{ "ENVIRONMENT", ".IP OMP_NUM_THREADS 4\nThe thread count when \\fB\\-\\-num\\-threads\\fR is not given.\n"
						 ".IP \"DISPLAY, QT_QPA_PLATFORM\" 4\nThe display of the window; help, man page and version "
						 "need none.\n" },
		{ "SEE ALSO", "\\fBVallornSolver\\fR(1), \\fBVallorn6\\fR(1)\n" } };
	// the solver options answer --version with the version listing
	d.versionFlag = false;
	KOR::describeProgram(args, d);
}

} // namespace


int answerWithoutWindow(int argc, char * argv[], std::ostream & out, std::ostream & err) {
	VALLORN::ArgParser args;
	describeSolverUI(args);
	try {
		args.parse(argc, argv);
	}
	catch (...) {
		// a value that is no number: the window's start-up reports it
		return -1;
	}
	if (args.reportUsageErrors(err))
		return KOR::ArgParser::EXIT_USAGE_ERROR;
	std::stringstream standardFlags;
	if (args.processStandardFlags(standardFlags)) {
		out << standardFlags.str() << std::flush;
		return 0;
	}
	if (args.flagEnabled(KOR::SolverArgsParser::OPT_VERSION)) {
		out << VALLORN::SOLVER_BANNER << std::flush;
		VALLORN_MODEL::ModelImpl::printVersionStrings();
		TIVANO::SolverControlFramework::printVersionInfo();
		std::cout << std::flush;
		return 0;
	}
	return -1;
}


int runSolverUI(QApplication & app, int argc, char * argv[]) {
	// help, man page, version and a refused command line: on the console, without a window
	const int answered = answerWithoutWindow(argc, argv, std::cout, std::cerr);
	if (answered >= 0)
		return answered;
	Q_INIT_RESOURCE(VallornSolverUI);
	app.setWindowIcon(QIcon(QPixmap(":/VallornSolverUI.png")));
	Wendle::setLightColorScheme(app);

	ConsoleMessageHandler startupMessages;
	KOR::MessageHandlerStore::instance().setMessageHandler(&startupMessages);
	struct DefaultHandlerAtEnd {
		~DefaultHandlerAtEnd() { KOR::MessageHandlerStore::instance().setDefaultMessageHandler(); }
	} defaultHandlerAtEnd;

	VALLORN::ArgParser args;
	describeSolverUI(args);
	try {
		args.parse(argc, argv);
	}
	catch (KOR::Exception & ex) {
		// a thread count or restart time that is no number: the same report as handleErrors() gives
		ex.writeMessageStackToError();
		KOR::message(KOR::FormatText("Use '%1 --help' for help.").arg(PROGRAM_NAME), KOR::MSG_ERROR,
					 "[SolverArgsParser::handleErrors]", 0);
		showError(joined(startupMessages), closeOnExitRequested(args));
		return 1;
	}
	const bool closeOnExit = closeOnExitRequested(args);

	// the command line as understood, when asked for, goes into the console
	std::stringstream standardFlags;
	args.processStandardFlags(standardFlags);

	std::stringstream errors;
	if (args.handleErrors(errors)) {
		if (!errors.str().empty())
			startupMessages.m_messages.push_back(errors.str());
		showError(joined(startupMessages), closeOnExit);
		return 1;
	}

	SolverMainWindow window;
	window.show();
	if (!standardFlags.str().empty())
		KOR::message(standardFlags.str(), KOR::MSG_PROGRESS, FUNC_ID, -1);
	try {
		window.setupAndRunSolver(args);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		KOR::message(MSG_CRITICAL_ERROR, KOR::MSG_ERROR, FUNC_ID, -1);
		// the window closes at once: its console text goes into the dialog
		const QString text = window.m_textBrowserConsoleLog->toPlainText();
		window.hide();
		showError(text, closeOnExit);
		return 1;
	}
	const int result = app.exec();
	return result != 0 ? result : window.exitCode();
}
