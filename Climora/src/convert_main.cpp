/*	ClimoraConvert: converts the weather file of a station into a climate container.

	ClimoraConvert <station description file> <target .c6b file>

	The station description file names the weather file, how to read it and the
	location record (see RmzStationConversion.h). The program prints the yearly figures
	of the container written; it ends with 1 and the reason on an error, with 2 for a
	refused command line.
*/
#include <cstdio>
#include <iostream>

#include <QCoreApplication>
#include <QStringList>

#include "KOR_ArgParser.h"
#include "KOR_ProgramDescription.h"
#include "KOR_Exception.h"
#include "KOR_ProcessSetup.h"

#include <VALLORN_ProjectVersion.h>

#include "RmzStationConversion.h"

namespace {

// The exit codes as the help page lists them.
const char * const EXIT_STATUS_TEXT =
	"0  the container was written, or an informational option was answered\n"
	"1  the conversion failed (the description, the weather file, the target)\n"
	"2  the command line was refused (not two arguments, an unknown option)\n";

} // namespace


int main(int argc, char * argv[]) {
	KOR::ignoreFileSizeLimitSignal();
	KOR::ArgParser parser;
	KOR::ProgramDescription d;
	d.name = "ClimoraConvert";
	d.version = VALLORN_PROJECT_VERSION;
	d.syntaxArguments = "<station description file> <target .c6b file>";
	d.exitStatus = EXIT_STATUS_TEXT;
	d.shortDescription = "Converts the weather file of a station into a Vallorn climate container.";
	d.longDescription =
		"Reads a station description file (the weather file it names, how to read its columns, the location "
		"record), checks the values against the ranges the solver accepts, writes the climate container and "
		"prints its yearly figures.";
	d.manSections = {
		{ "FILES", ".IP \"<station description file>\" 4\nNames the weather file and describes its columns "
				   "and the location.\n"
				   ".IP \"<target .c6b file>\" 4\nThe climate container written; replaced only when the "
				   "conversion succeeded.\n" },
		{ "SEE ALSO", "\\fBClimora\\fR(1)\n" } };
	KOR::describeProgram(parser, d);
	parser.m_maxArguments = 2;
	parser.m_extraArgumentText = "Argument '%1' is one too many: the station description is '%2'.";
	parser.parse(argc, argv);
	const int answered = parser.answerInformationalOptions(std::cout, std::cerr);
	if (answered >= 0)
		return answered;
	if (parser.m_args.size() != 3) {
		std::fprintf(stderr, "Usage: ClimoraConvert <station description file> <target .c6b file>\n"
							 "Try 'ClimoraConvert --help' for the options.\n");
		return KOR::ArgParser::EXIT_USAGE_ERROR;
	}
	QCoreApplication app(argc, argv);
	const QStringList args = { QString::fromStdString(parser.m_args[0]), QString::fromStdString(parser.m_args[1]),
							   QString::fromStdString(parser.m_args[2]) };
	try {
		const ZELM::ClimateDataLoader c = RmzStationConversion::convertAndWrite(args[1], args[2]);
		std::fputs(RmzStationConversion::summaryText(args[2], c).c_str(), stdout);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "ClimoraConvert: %s\n", ex.msgStack().c_str());
		return 1;
	}
	return 0;
}
