/*	Tests of the command-line parser: parsing of flags, options and arguments,
	query errors, duplicate registration, command line, help and man page output,
	and the standard flags.
*/
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_ArgParser.h"
#include "KOR_Exception.h"

#include <VallornTestSupport.h>

#include "FoundationTestHelpers.h"

using KORTest::parseArgs;
using VallornTest::expectKORException;

namespace {

/*! Parser with two flags (one with short flag) and two value options. */
class ArgParserTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_parser.m_appname = "tool";
		m_parser.addOption('a', "all", "Process all files.", "true|false", "false");
		m_parser.addOption('o', "output", "Output file name.", "file", "out.txt");
		m_parser.addOption(0, "level", "Level of detail.", "0-4", "1");
		m_parser.addOption(0, "verbose", "Verbose output.", "true|false", "false");
	}

	KOR::ArgParser	m_parser;
};

} // namespace


struct ParseCase {
	std::vector<std::string>			m_argv;
	std::vector<std::string>			m_args;			///< expected positional arguments (with program name)
	std::vector<std::string>			m_optionsLeft;	///< expected options left
	std::map<std::string, std::string>	m_given;		///< options expected to be given, with value
};

TEST_F(ArgParserTest, ParsesFlagsOptionsAndArguments) {
	const std::vector<ParseCase> cases = {
		{ {"prog"}, {"prog"}, {}, {} },
		{ {"prog", "in.txt", "out.txt"}, {"prog", "in.txt", "out.txt"}, {}, {} },
		// flags without value become "true", a flag given "=false" is given but off
		{ {"prog", "--all"}, {"prog"}, {}, {{"all", "true"}} },
		{ {"prog", "-a"}, {"prog"}, {}, {{"all", "true"}} },
		{ {"prog", "--all=false"}, {"prog"}, {}, {{"all", "false"}} },
		// values must be joined with '='; blanks and tabs around the value are removed
		{ {"prog", "--output= a b \t"}, {"prog"}, {}, {{"output", "a b"}} },
		{ {"prog", "-o=f.txt"}, {"prog"}, {}, {{"output", "f.txt"}} },
		{ {"prog", "--output", "x.txt"}, {"prog", "x.txt"}, {}, {} },
		// only the first of combined short flags counts
		{ {"prog", "-ao"}, {"prog"}, {}, {{"all", "true"}} },
		// a later occurrence replaces an earlier one
		{ {"prog", "--level=2", "--level=3"}, {"prog"}, {}, {{"level", "3"}} },
		// negative numbers are arguments, unknown short and long options are left over
		{ {"prog", "-5", "-.5", "-q"}, {"prog", "-5", "-.5"}, {"-q"}, {} },
		{ {"prog", "-", "--", "-=x"}, {"prog"}, {"-", "--", "-=x"}, {} },
		{ {"prog", "--unknown=3", "--Level=2"}, {"prog"}, {"--unknown=3", "--Level=2"}, {} },
		{ {"prog", "--level=4", "p1", "-z", "p2", "--verbose"}, {"prog", "p1", "p2"}, {"-z"},
		  {{"level", "4"}, {"verbose", "true"}} }
	};
	const std::vector<std::string> names = {"all", "output", "level", "verbose"};
	for (const ParseCase & c : cases) {
		std::string cmd;
		for (const std::string & a : c.m_argv)
			cmd += "[" + a + "]";
		SCOPED_TRACE(cmd);
		KOR::ArgParser parser;
		parser.addOption('a', "all", "", "true|false", "false");
		parser.addOption('o', "output", "", "file", "out.txt");
		parser.addOption(0, "level", "", "0-4", "1");
		parser.addOption(0, "verbose", "", "true|false", "false");
		parseArgs(parser, c.m_argv);
		EXPECT_EQ(parser.m_args, c.m_args);
		EXPECT_EQ(parser.m_optionsLeft, c.m_optionsLeft);
		for (const std::string & n : names) {
			auto it = c.m_given.find(n);
			if (it == c.m_given.end()) {
				EXPECT_FALSE(parser.hasOption(n)) << n;
			}
			else {
				EXPECT_TRUE(parser.hasOption(n)) << n;
				EXPECT_EQ(parser.option(n), it->second) << n;
			}
		}
	}
}


TEST_F(ArgParserTest, QueriesFallBackToDefaults) {
	parseArgs(m_parser, {"prog", "--all=false", "--level="});
	EXPECT_FALSE(m_parser.flagEnabled("all"));
	EXPECT_TRUE(m_parser.hasOption('a'));
	EXPECT_FALSE(m_parser.flagEnabled("verbose"));
	// a value option given without value counts as not given and keeps its default
	EXPECT_FALSE(m_parser.hasOption("level"));
	EXPECT_EQ(m_parser.option("level"), "1");
	EXPECT_EQ(m_parser.option('o'), "out.txt");
	EXPECT_FALSE(m_parser.flagEnabled("help"));

	KOR::ArgParser p2;
	p2.addOption('a', "all", "", "true|false", "false");
	parseArgs(p2, {"prog", "-a"});
	EXPECT_TRUE(p2.flagEnabled("all"));
}


TEST_F(ArgParserTest, UnknownOptionQueriesThrow) {
	const std::string funcId = "[ArgParser::hasOption]";
	const std::string msg = "Option 'nope' has not been defined with addOption().";
	expectKORException([&]() { m_parser.flagEnabled("nope"); }, msg, funcId);
	expectKORException([&]() { m_parser.hasOption("nope"); }, msg, funcId);
	expectKORException([&]() { m_parser.option("nope"); }, msg, funcId);
	const std::string msgFlag = "Option 'z' has not been defined with addOption().";
	expectKORException([&]() { m_parser.hasOption('z'); }, msgFlag, funcId);
	expectKORException([&]() { m_parser.option('z'); }, msgFlag, funcId);
	// long names are case-sensitive
	expectKORException([&]() { m_parser.option("Output"); },
					   "Option 'Output' has not been defined with addOption().", funcId);
}


namespace {

/*! Set while a test runs code that must not end the process. */
bool g_exitForbidden = false;

/*! Turns a process end during such code into a failure exit code, so that an
	exit(0) cannot pass for a successful test run.
*/
void failOnForbiddenExit() {
	if (g_exitForbidden) {
		std::fputs("process ended while registering a duplicate option\n", stderr);
		std::_Exit(3);
	}
}

} // namespace


TEST_F(ArgParserTest, DuplicateOptionThrowsInsteadOfEndingTheProcess) {
	static const bool registered = (std::atexit(failOnForbiddenExit) == 0);
	ASSERT_TRUE(registered);
	g_exitForbidden = true;
	const std::string funcId = "[ArgParser::addOption]";
	const unsigned int count = m_parser.optionIndex(0, "no such option");
	// same short flag ('a' is 97)
	expectKORException([&]() { m_parser.addOption('a', "again", "", "true|false", "false"); },
					   "Overwriting existing option '97' / 'again' not allowed.", funcId);
	// same long name without short flag
	expectKORException([&]() { m_parser.addOption(0, "help", "", "true|false", "false"); },
					   "Overwriting existing option '0' / 'help' not allowed.", funcId);
	// same long name with a new short flag would leave the new record unreachable
	expectKORException([&]() { m_parser.addOption('h', "output", "", "file", ""); },
					   "Overwriting existing option '104' / 'output' not allowed.", funcId);
	g_exitForbidden = false;
	// nothing was added, the parser remains usable
	EXPECT_EQ(m_parser.optionIndex(0, "no such option"), count);
	EXPECT_EQ(m_parser.optionIndex(0, "again"), count);
	EXPECT_EQ(m_parser.optionIndex('h', ""), count);
	parseArgs(m_parser, {"prog", "-a"});
	EXPECT_TRUE(m_parser.flagEnabled("all"));
}


TEST_F(ArgParserTest, OptionIndexLookup) {
	// four standard flags come first
	EXPECT_EQ(m_parser.optionIndex(0, "help"), 0u);
	EXPECT_EQ(m_parser.optionIndex(0, "options-left"), 3u);
	EXPECT_EQ(m_parser.optionIndex('a', ""), 4u);
	EXPECT_EQ(m_parser.optionIndex("output"), 5u);
	// a short flag takes precedence over the long name
	EXPECT_EQ(m_parser.optionIndex('o', "all"), 5u);
	EXPECT_EQ(m_parser.optionIndex('q', "all"), 8u);
	EXPECT_EQ(m_parser.optionIndex("Help"), 8u);
}


TEST(ArgParser, BlankShortFlagMeansNone) {
	KOR::ArgParser parser;
	parser.addOption(' ', "first", "First.", "true|false", "false");
	parser.addOption(' ', "second", "Second.", "true|false", "false");
	std::stringstream strm;
	parser.printHelp(strm);
	EXPECT_NE(strm.str().find("\n  --first  "), std::string::npos);
	EXPECT_EQ(strm.str().find("- ,"), std::string::npos);
	parseArgs(parser, {"prog", "- "});
	EXPECT_EQ(parser.m_optionsLeft, std::vector<std::string>{"- "});
	EXPECT_FALSE(parser.hasOption("first"));
}


TEST_F(ArgParserTest, SetOption) {
	m_parser.setOption("output", "result.txt");
	EXPECT_TRUE(m_parser.hasOption("output"));
	EXPECT_EQ(m_parser.option('o'), "result.txt");
	expectKORException([&]() { m_parser.setOption("nope", "x"); }, "Unknown option '--nope'.", "[ArgParser::setOption]");
}


TEST_F(ArgParserTest, CommandLineListsGivenFlagsAndOptions) {
	parseArgs(m_parser, {"prog", "in.txt", "--level= 2", "--verbose", "--output=x.txt", "-a", "-q", "--all=false"});
	// flags in option order without value, then value options with value
	EXPECT_EQ(m_parser.commandLine(), "prog in.txt\n -a\n --verbose\n -o=x.txt\n --level=2");
}


TEST_F(ArgParserTest, HelpPage) {
	// a prefix of exactly 19 characters (description column 20) moves the description
	// to the next line; empty paragraphs are dropped; a word longer than the room
	// stands alone on a line that exceeds the width
	m_parser.addOption(0, "exactly-19-ab", "Own line.", "true|false", "false");
	m_parser.addOption(0, "exactly-18-a", "Same line.\n\nSecond paragraph.", "true|false", "false");
	m_parser.addOption(0, "long-word", std::string(65, 'w'), "true|false", "false");
	m_parser.addOption(0, "mode", "", "", "x");
	std::stringstream strm;
	m_parser.printHelp(strm);
	const std::string expected =
		"Syntax: tool [flags] [options] arg1 arg2 ...\n"
		"\n"
		"Flags:\n"
		"  --help            Prints the help page.\n"
		"  --man-page        Prints the man page (source version) to std output.\n"
		"  --cmd-line        Prints the command line as it was understood by the command\n"
		"                    line parser.\n"
		"  --options-left    Prints all options that are unknown to the command line\n"
		"                    parser.\n"
		"  -a, --all         Process all files.\n"
		"  --verbose         Verbose output.\n"
		"  --exactly-19-ab  \n"
		"                    Own line.\n"
		"  --exactly-18-a    Same line.\n"
		"                    Second paragraph.\n"
		"  --long-word      \n"
		"                    " + std::string(65, 'w') + "\n"
		"\n"
		"Options:\n"
		"  -o=<...>, --output=<file>  \n"
		"                    Output file name.\n"
		"  --level=<0-4>     Level of detail.\n"
		"  --mode=<...>     \n"
		"\n";
	EXPECT_EQ(strm.str(), expected);
}


TEST(ArgParser, HelpPageWithSyntaxArgumentsAndWithoutOptions) {
	KOR::ArgParser parser;
	parser.m_appname = "conv";
	parser.m_syntaxArguments = "<input> <output>";
	std::stringstream strm;
	parser.printHelp(strm);
	const std::string text = strm.str();
	const std::string start = "Syntax: conv <input> <output>\n\nFlags:\n  --help ";
	EXPECT_EQ(text.substr(0, start.size()), start);
	EXPECT_EQ(text.find("Options:"), std::string::npos);
	EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}


TEST_F(ArgParserTest, ManPage) {
	m_parser.m_manReleaseDate = "2024-01-01";
	m_parser.m_manVersionString = "1.0";
	m_parser.m_manManualName = "Tools";
	m_parser.m_manShortDescription = "does things";
	m_parser.m_manLongDescription = "Long text.";
	std::stringstream strm;
	m_parser.printManPage(strm);
	const std::string expected = R"(.TH "TOOL" 1 "2024-01-01" "1.0" "Tools"
.SH NAME
.B tool\fR \- does things
.SH SYNOPSIS
.B tool [flags] [options] arg1 arg2 ...
.SH DESCRIPTION
Long text.
.SH FLAGS
.IP "\fB\-\-help\fR" 4
Prints the help page.
.IP "\fB\-\-man-page\fR" 4
Prints the man page (source version) to std output.
.IP "\fB\-\-cmd-line\fR" 4
Prints the command line as it was understood by the command line parser.
.IP "\fB\-\-options-left\fR" 4
Prints all options that are unknown to the command line parser.
.IP "\fB\-a\fR, \fB\-\-all\fR" 4
Process all files.
.IP "\fB\-\-verbose\fR" 4
Verbose output.

.SH OPTIONS
.IP "\fB\-o=<...>\fR, \fB\-\-output=<file>\fR" 4
Output file name.
.IP "\fB\-\-level=<0-4>\fR" 4
Level of detail.

)";
	EXPECT_EQ(strm.str(), expected);

	// with syntax arguments the synopsis switches back to roman font before them
	m_parser.m_syntaxArguments = "<file>";
	std::stringstream strm2;
	m_parser.printManPage(strm2);
	EXPECT_NE(strm2.str().find(".SH SYNOPSIS\n.B tool\\fR <file>\n.SH DESCRIPTION\n"), std::string::npos);
}


struct StandardFlagCase {
	std::vector<std::string>	m_argv;
	bool						m_end;		///< expected result
	std::string					m_start;	///< expected start of the output (whole output when m_exact)
	bool						m_exact;
};

TEST(ArgParser, ProcessStandardFlags) {
	const std::vector<StandardFlagCase> cases = {
		{ {"prog"}, false, "", true },
		{ {"prog", "--help"}, true, "Syntax: prog [flags] [options] arg1 arg2 ...\n\nFlags:\n", false },
		{ {"prog", "--help=false"}, false, "", true },
		{ {"prog", "--man-page"}, true, ".TH \"PROG\" 1 ", false },
		{ {"prog", "--cmd-line", "x", "--level=3"}, false, "Command line: prog x\n --cmd-line\n --level=3\n", true },
		{ {"prog", "--options-left", "-q", "--zzz=1"}, false, "Options left:\n-q --zzz=1 \n", true },
		{ {"prog", "--options-left"}, false, "", true },
		// cmd-line is printed before the help
		{ {"prog", "--cmd-line", "--help"}, true, "Command line: prog\n --help\n --cmd-line\nSyntax: prog", false }
	};
	for (const StandardFlagCase & c : cases) {
		std::string cmd;
		for (const std::string & a : c.m_argv)
			cmd += "[" + a + "]";
		SCOPED_TRACE(cmd);
		KOR::ArgParser parser;
		parser.m_appname = "prog";
		parser.addOption(0, "level", "", "", "1");
		parseArgs(parser, c.m_argv);
		std::stringstream strm;
		EXPECT_EQ(parser.processStandardFlags(strm), c.m_end);
		if (c.m_exact) {
			EXPECT_EQ(strm.str(), c.m_start);
		}
		else {
			EXPECT_EQ(strm.str().substr(0, c.m_start.size()), c.m_start);
		}
	}
}


namespace {

/*! Parser whose help is its own, and that can drop a standard flag. */
class CustomParser : public KOR::ArgParser {
public:
	void printHelp(std::ostream & out) const override { out << "custom help\n"; }
	void removeOption(const std::string & name) { m_options.erase(m_options.begin() + optionIndex(name)); }
};

} // namespace


TEST(ArgParser, ProcessStandardFlagsUsesDerivedHelp) {
	CustomParser parser;
	parseArgs(parser, {"prog", "--help"});
	std::stringstream strm;
	EXPECT_TRUE(parser.processStandardFlags(strm));
	EXPECT_EQ(strm.str(), "custom help\n");
}


TEST(ArgParser, ProcessStandardFlagsReportsExceptions) {
	CustomParser parser;
	parser.removeOption("help");
	parseArgs(parser, {"prog", "--cmd-line"});
	std::stringstream out;
	std::stringstream err;
	std::streambuf * oldErr = std::cerr.rdbuf(err.rdbuf());
	bool end = parser.processStandardFlags(out);
	std::cerr.rdbuf(oldErr);
	EXPECT_FALSE(end);
	EXPECT_EQ(out.str(), "Command line: prog\n --cmd-line\n");
	EXPECT_EQ(err.str(), "Option 'help' has not been defined with addOption().\n"
						 "Exception while processing default command-line arguments.\n");
}


/*! A command line with mistakes is refused with one sentence per mistake: the unknown option
	with the registered one it most likely means, the value option without '=' and value. The
	help and the version are answered only on a sound line.
*/
TEST_F(ArgParserTest, MistakesAreNamedAndRefusedBeforeTheAnswers) {
	m_parser.addVersionFlag("tool 1.2.3");
	m_parser.m_exitStatusText = "0  done\n2  the command line was refused\n";
	struct Case {
		std::vector<std::string>	argv;
		std::vector<std::string>	errors;
		int							answer;		///< of answerInformationalOptions()
		const char *				out;		///< begins the standard output
	};
	const Case cases[] = {
		{ { "tool", "in.txt" }, {}, -1, "" },
		{ { "tool", "--versoin" }, { "Unknown option '--versoin'; did you mean '--version'?" }, 2, "" },
		{ { "tool", "--outptu=x", "--frobnicate" },
		  { "Unknown option '--outptu=x'; did you mean '--output'?", "Unknown option '--frobnicate'." }, 2, "" },
		// a value option given alone, and with its value after a blank (that becomes an argument)
		{ { "tool", "--level" }, { "Option '--level' needs a value: write '--level=<0-4>' (with '=', no blank)." }, 2, "" },
		{ { "tool", "-o", "x.txt" }, { "Option '--output' needs a value: write '--output=<file>' (with '=', no blank)." }, 2, "" },
		// an empty value after '=' is the program's to judge
		{ { "tool", "--output=" }, {}, -1, "" },
		{ { "tool", "--help", "--bogus" }, { "Unknown option '--bogus'." }, 2, "" },
		{ { "tool", "--help" }, {}, 0, "Syntax: tool" },
		{ { "tool", "--version" }, {}, 0, "tool 1.2.3\n" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.argv.back());
		KOR::ArgParser p;
		p.m_appname = m_parser.m_appname;
		p.addOption('a', "all", "Process all files.", "true|false", "false");
		p.addOption('o', "output", "Output file name.", "file", "out.txt");
		p.addOption(0, "level", "Level of detail.", "0-4", "1");
		p.addVersionFlag("tool 1.2.3");
		p.m_exitStatusText = m_parser.m_exitStatusText;
		parseArgs(p, c.argv);
		EXPECT_EQ(p.usageErrors(), c.errors);
		std::ostringstream out, err;
		EXPECT_EQ(p.answerInformationalOptions(out, err), c.answer);
		EXPECT_EQ(out.str().compare(0, std::string(c.out).size(), c.out), 0) << out.str();
		if (!c.errors.empty()) {
			EXPECT_NE(err.str().find("tool: " + c.errors.front()), std::string::npos) << err.str();
			EXPECT_NE(err.str().find("Try 'tool --help' for the options."), std::string::npos) << err.str();
		}
		if (c.answer == 0 && c.argv.back() == "--help") {
			EXPECT_NE(out.str().find("Exit status:\n0  done\n2  the command line was refused\n"), std::string::npos) << out.str();
		}
	}
}


/*! A positional argument beyond the count the program takes is refused with the program's
	sentence, which names it (and the first argument); options between the arguments do not
	count, and without a count any number is taken.
*/
TEST(ArgParser, ArgumentsBeyondTheProgramsCountAreRefused) {
	const std::size_t ANY = std::numeric_limits<std::size_t>::max();
	struct Case {
		std::size_t					maxArguments;
		std::vector<std::string>	argv;
		std::vector<std::string>	errors;
	};
	const Case cases[] = {
		{ ANY, { "tool", "a", "b", "c" }, {} },
		{ 1, { "tool", "in.v6p" }, {} },
		{ 1, { "tool" }, {} },
		{ 1, { "tool", "-a", "in.v6p", "out.v6p" }, { "Argument 'out.v6p' is one too many; write --output=out.v6p (in 'in.v6p')." } },
		{ 1, { "tool", "in.v6p", "x", "--output=o", "y" },
		  { "Argument 'x' is one too many; write --output=x (in 'in.v6p').",
			"Argument 'y' is one too many; write --output=y (in 'in.v6p')." } },
		{ 0, { "tool", "x" }, { "Argument 'x' is one too many; write --output=x (in 'x')." } },
		// after an unknown option
		{ 2, { "tool", "--bogus", "a", "b", "c" },
		  { "Unknown option '--bogus'.", "Argument 'c' is one too many; write --output=c (in 'a')." } }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.argv.back());
		KOR::ArgParser p;
		p.m_appname = "tool";
		p.addOption('a', "all", "Process all files.", "true|false", "false");
		p.addOption('o', "output", "Output file name.", "file", "");
		p.m_maxArguments = c.maxArguments;
		p.m_extraArgumentText = "Argument '%1' is one too many; write --output=%1 (in '%2').";
		parseArgs(p, c.argv);
		EXPECT_EQ(p.usageErrors(), c.errors);
		std::ostringstream out, err;
		EXPECT_EQ(p.answerInformationalOptions(out, err), c.errors.empty() ? -1 : int(KOR::ArgParser::EXIT_USAGE_ERROR));
		if (!c.errors.empty()) {
			EXPECT_NE(err.str().find("tool: " + c.errors.back() + "\n"), std::string::npos) << err.str();
		}
	}
	// the parser's own sentence, without a program's
	KOR::ArgParser plain;
	plain.m_maxArguments = 1;
	parseArgs(plain, { "tool", "a", "b" });
	EXPECT_EQ(plain.usageErrors(), std::vector<std::string>{ "Argument 'b' is one too many." });
}


/*! The exit codes become the man page's EXIT STATUS section, an indented line going on with
	the code above it; further sections follow it.
*/
TEST_F(ArgParserTest, ManPageListsTheExitStatusAndFurtherSections) {
	m_parser.m_exitStatusText = "0  done\n2  refused:\n   an unknown option\n";
	m_parser.m_manSections = { { "FILES", ".IP x 4\nA file.\n" } };
	std::ostringstream man;
	m_parser.printManPage(man);
	EXPECT_NE(man.str().find(".SH \"EXIT STATUS\"\n.IP 0 4\ndone\n.IP 2 4\nrefused:\nan unknown option\n"
							 ".SH \"FILES\"\n.IP x 4\nA file.\n"), std::string::npos) << man.str();
}
