/*	What a program of the package tells about itself: its name, version, syntax, descriptions,
	exit codes and further man-page sections, set on its command-line parser in one call.

		KOR::ProgramDescription d;
		d.name = "MyTool";
		d.version = VALLORN_PROJECT_VERSION;
		d.shortDescription = "Does one thing.";
		d.exitStatus = "0  done\n2  the command line was refused\n";
		KOR::describeProgram(args, d);

	Every program's man page names the package's manual and its release date in the header.
*/
#ifndef KOR_ProgramDescriptionH
#define KOR_ProgramDescriptionH

#include <string>
#include <utility>
#include <vector>

namespace KOR {

class ArgParser;

/*! The texts of a program's help page, man page and version answer. An empty text leaves the
	parser's own (e.g. the name or short description that a derived parser sets itself).
*/
struct ProgramDescription {
	/*! Program name in help, man page and messages. */
	std::string		name;
	/*! Version in the man-page header and, with the name, in the answer to "--version". */
	std::string		version;
	/*! Replaces the standard argument summary of the syntax line. */
	std::string		syntaxArguments;
	/*! One line (man page NAME section). */
	std::string		shortDescription;
	/*! Man page DESCRIPTION section. */
	std::string		longDescription;
	/*! The exit codes, one per line ("0  the run completed"). */
	std::string		exitStatus;
	/*! Further man-page sections after EXIT STATUS (title, troff text). */
	std::vector<std::pair<std::string, std::string> >	manSections;
	/*! Registers the flag "version" (ArgParser::addVersionFlag()); off for a parser that
		answers its own version option.
	*/
	bool			versionFlag = true;
	/*! The answer to "--version"; empty: the name and the version ("MyTool 1.2.3"). */
	std::string		versionText;
};

/*! The package's manual name in every man-page header. */
extern const char * const MANUAL_NAME;
/*! The release date of the package ("YYYY-MM-DD"), the date of every man-page header. */
extern const char * const RELEASE_DATE;

/*! Sets the description's texts on the parser, with the package's manual name and release
	date, and registers the version flag (unless versionFlag is off). With the version flag,
	call it after the program's own options are added (the flag is listed last) and before
	parse().
*/
void describeProgram(ArgParser & args, const ProgramDescription & description);

} // namespace KOR

#endif // KOR_ProgramDescriptionH
