/*	Climora, the climate data manager: one window.

	Help, man page and version are answered on the console before the application object
	exists, so they need no display; an unknown option or an argument is refused (exit code
	2): the program opens its files from its window only.
*/
#include <iostream>

#include <QApplication>

#include <KOR_ProcessSetup.h>
#include <KOR_ArgParser.h>
#include <KOR_ProgramDescription.h>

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
	KOR::ProgramDescription d;
	d.name = "Climora";
	d.version = VALLORN_PROJECT_VERSION;
	d.syntaxArguments = "[flags]";
	d.exitStatus = EXIT_STATUS_TEXT;
	d.shortDescription = "The climate data manager of Vallorn.";
	d.longDescription =
		"Loads a climate text file into a numbered editor, lets the user describe its columns (fixed widths or "
		"a divider), assign climate quantities and units and enter the location, and writes the data as a "
		"binary climate container (.c6b) and/or one-quantity climate files (.ccd). Files are opened from the "
		"window.";
	d.manSections = {
		{ "FILES", ".IP \"*.c6b, *.ccd\" 4\nThe climate container and the one-quantity climate files it writes.\n"
				   ".IP \"*.cfmt\" 4\nA saved description of a text file's columns.\n" },
		{ "ENVIRONMENT", ".IP \"DISPLAY, QT_QPA_PLATFORM\" 4\nThe display of the window; help, man page and "
						 "version need none.\n" },
		{ "SEE ALSO", "\\fBClimoraConvert\\fR(1), \\fBVallorn6\\fR(1)\n" } };
	KOR::describeProgram(args, d);
	args.m_maxArguments = 0;
	args.m_extraArgumentText = "Argument '%1' is one too many: the climate files are opened from the window.";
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
	QApplication app(argc, argv);
	MainWindow window;
	window.show();
	return app.exec();
}
