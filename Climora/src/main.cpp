/*	Climora, the climate data manager: one window.

	Help, man page and version are answered on the console before the application object
	exists, so they need no display; an unknown option or an argument is refused (exit code
	2): the program opens its files from its window only.
*/
#include <iostream>

#include <QApplication>

#include <KOR_ProcessSetup.h>
#include <KOR_ArgParser.h>

#include <Wendle_Platform.h>

#include <VALLORN_ProjectVersion.h>

#include "MainWindow.h"

namespace {

// The exit codes as the help page lists them.
const char * const EXIT_STATUS_TEXT =
	"0  the window was closed, or an informational option was answered\n"
	"1  there is no display to show the window on\n"
	"2  the command line was refused (an unknown option, an argument)\n";

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	KOR::ArgParser args;
	args.m_appname = "Climora";
	args.m_syntaxArguments = "[flags]";
	args.m_manVersionString = VALLORN_PROJECT_VERSION;
	args.m_exitStatusText = EXIT_STATUS_TEXT;
	args.m_manManualName = "Vallorn Manual";
	args.m_manShortDescription = "The climate data manager of Vallorn.";
	args.m_manLongDescription =
		"Loads a climate text file into a numbered editor, lets the user describe its columns (fixed widths or "
		"a divider), assign climate quantities and units and enter the location, and writes the data as a "
		"binary climate container (.c6b) and/or one-quantity climate files (.ccd). Files are opened from the "
		"window.";
	args.m_manSections = {
		{ "FILES", ".IP \"*.c6b, *.ccd\" 4\nThe climate container and the one-quantity climate files it writes.\n"
				   ".IP \"*.cfmt\" 4\nA saved description of a text file's columns.\n" },
		{ "ENVIRONMENT", ".IP \"DISPLAY, QT_QPA_PLATFORM\" 4\nThe display of the window; help, man page and "
						 "version need none.\n" },
		{ "SEE ALSO", "\\fBClimoraConvert\\fR(1), \\fBVallorn6\\fR(1)\n" } };
	args.addVersionFlag(std::string("Climora ") + VALLORN_PROJECT_VERSION);
	// the toolkit's own options (-platform, -style, ...) are the application object's
	const std::vector<char *> own = Wendle::withoutToolkitOptions(argc, argv);
	args.parse(static_cast<int>(own.size()), own.data());
	const int answered = args.answerInformationalOptions(std::cout, std::cerr);
	if (answered >= 0)
		return answered;
	if (!Wendle::displayAvailable()) {
		std::cerr << Wendle::noDisplayMessage("Climora") << std::endl;
		return 1;
	}
	if (args.m_args.size() > 1) {
		std::cerr << "Climora: the climate files are opened from the window; '" << args.m_args[1]
				  << "' is no option.\nTry 'Climora --help' for the options." << std::endl;
		return KOR::ArgParser::EXIT_USAGE_ERROR;
	}
	QApplication app(argc, argv);
	MainWindow window;
	window.show();
	return app.exec();
}
