/*	Tests of a program's description on its parser: help, man page header and version answer. */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "KOR_ArgParser.h"
#include "KOR_ProgramDescription.h"

#include "FoundationTestHelpers.h"

using KORTest::parseArgs;

namespace {

KOR::ProgramDescription toolDescription() {
	KOR::ProgramDescription d;
	d.name = "Tool";
	d.version = "2.1";
	d.syntaxArguments = "<in> <out>";
	d.shortDescription = "Does one thing.";
	d.longDescription = "Reads in and writes out.";
	d.exitStatus = "0  done\n2  the command line was refused\n";
	d.manSections = { { "FILES", ".IP x 4\nA file.\n" } };
	return d;
}

} // namespace


/*! The man page's header carries the name, the release date (a real date, never empty), the
	program's version and the package's manual; the sections follow from the description.
*/
TEST(ProgramDescription, ManPageHeaderHasTheReleaseDateAndTheManual) {
	EXPECT_TRUE(std::regex_match(std::string(KOR::RELEASE_DATE), std::regex("20[0-9]{2}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])")))
		<< KOR::RELEASE_DATE;
	KOR::ArgParser args;
	KOR::describeProgram(args, toolDescription());
	std::ostringstream man;
	args.printManPage(man);
	const std::string header = man.str().substr(0, man.str().find('\n'));
	EXPECT_EQ(header, std::string(".TH \"TOOL\" 1 \"") + KOR::RELEASE_DATE + "\" \"2.1\" \"" + KOR::MANUAL_NAME + "\"");
	for (const char * part : { "Tool\\fR \\- Does one thing.", "Reads in and writes out.", ".SH \"EXIT STATUS\"\n.IP 0 4\ndone\n",
							   ".SH \"FILES\"\n.IP x 4\nA file.\n" })
		EXPECT_NE(man.str().find(part), std::string::npos) << part << "\n" << man.str();
}


/*! The version flag answers with the name and version, or with the program's own text; a
	parser that answers its own version option gets none; empty texts keep the parser's own.
*/
TEST(ProgramDescription, VersionFlagAndTextsKeptByEmptyFields) {
	struct Case {
		bool		versionFlag;
		std::string	versionText;
		std::string	answer;		///< to --version, empty: no such flag
	};
	const Case cases[] = {
		{ true, "", "Tool 2.1\n" },
		{ true, "Tool 2.1 (package 6.1.8)\nBanner", "Tool 2.1 (package 6.1.8)\nBanner\n" },
		{ false, "", "" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.answer);
		KOR::ArgParser args;
		args.addOption('a', "all", "Process all files.", "true|false", "false");
		KOR::ProgramDescription d = toolDescription();
		d.versionFlag = c.versionFlag;
		d.versionText = c.versionText;
		KOR::describeProgram(args, d);
		parseArgs(args, { "Tool", "--version" });
		std::ostringstream out, err;
		const int answer = args.answerInformationalOptions(out, err);
		if (c.answer.empty()) {
			EXPECT_EQ(answer, int(KOR::ArgParser::EXIT_USAGE_ERROR)) << err.str();
			continue;
		}
		EXPECT_EQ(answer, 0) << err.str();
		EXPECT_EQ(out.str(), c.answer);
		std::ostringstream help;
		args.printHelp(help);
		EXPECT_EQ(help.str().rfind("Syntax: Tool <in> <out>", 0), 0u) << help.str();
		EXPECT_NE(help.str().find("Exit status:\n0  done\n"), std::string::npos) << help.str();
	}

	KOR::ArgParser named;
	named.m_appname = "Named";
	named.m_manShortDescription = "Its own line.";
	KOR::ProgramDescription d;
	d.version = "1.0";
	d.versionFlag = false;
	KOR::describeProgram(named, d);
	EXPECT_EQ(named.m_appname, "Named");
	EXPECT_EQ(named.m_manShortDescription, "Its own line.");
	EXPECT_EQ(named.m_manVersionString, "1.0");
}
