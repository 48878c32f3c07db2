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

} // namespace


int runSolverUI(QApplication & app, int argc, char * argv[]) {
	Q_INIT_RESOURCE(VallornSolverUI);
	app.setWindowIcon(QIcon(QPixmap(":/VallornSolverUI.png")));
	Wendle::setLightColorScheme(app);

	ConsoleMessageHandler startupMessages;
	KOR::MessageHandlerStore::instance().setMessageHandler(&startupMessages);
	struct DefaultHandlerAtEnd {
		~DefaultHandlerAtEnd() { KOR::MessageHandlerStore::instance().setDefaultMessageHandler(); }
	} defaultHandlerAtEnd;

	VALLORN::ArgParser args;
	args.m_appname = PROGRAM_NAME;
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
	args.m_manVersionString = VALLORN::SOLVER_VERSION;

	// help and man page end here; the command line and the options left are shown in the console
	std::stringstream standardFlags;
	if (args.processStandardFlags(standardFlags)) {
		showInfo(QString::fromStdString(standardFlags.str()));
		return 0;
	}

	if (args.flagEnabled(KOR::SolverArgsParser::OPT_VERSION)) {
		KOR::message(std::string(VALLORN::SOLVER_BANNER) + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		VALLORN_MODEL::ModelImpl::printVersionStrings();
		TIVANO::SolverControlFramework::printVersionInfo();
		showInfo(joined(startupMessages));
		return 0;
	}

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
