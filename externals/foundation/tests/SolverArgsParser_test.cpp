/*	Tests of the solver command-line options: option table, project file URIs,
	restart times in time units, thread counts, solver choices, the checks of
	handleErrors() with their reported messages, and the help page.
*/
#include <gtest/gtest.h>

#include <omp.h>

#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_MessageHandler.h"
#include "KOR_SolverArgsParser.h"

#include <VallornTestSupport.h>

#include "FoundationTestHelpers.h"

using KORTest::parseArgs;
using VallornTest::expectKORException;

namespace {

/*! Records the messages of a test instead of printing them; keeps the
	OpenMP thread count of the process unchanged.
*/
class SolverArgsParserTest : public ::testing::Test {
protected:
	void SetUp() override {
		// A parsed thread count changes the OpenMP setting of the whole process, so the count
		// found here is put back in TearDown(). Without that, ThreadCount would hand its last
		// setting of 2 threads to the tests that run after it.
		m_maxThreads = omp_get_max_threads();
		// handleErrors() and the help page print this name, and HELP_HINT spells it out. A test
		// that compares with HELP_HINT on a parser of its own has to set the same name first.
		m_parser.m_appname = "VallornSolver";
	}
	void TearDown() override {
		omp_set_num_threads(m_maxThreads);
	}

	/*! Messages reported so far, each as "text @ function id". */
	std::vector<std::string> reported() const {
		std::vector<std::string> texts;
		for (const auto & e : m_handler.entries) {
			// EXPECT is used because ASSERT returns without a value, which does not compile in a
			// function that returns a vector.
			EXPECT_EQ(e.type, KOR::MSG_ERROR);
			texts.push_back(e.text + " @ " + e.id);
		}
		return texts;
	}

	// GoogleTest builds a new fixture for each test, so the entries start empty there. Within one
	// test they pile up across parsers; a loop over several cases has to clear them itself.
	VallornTest::CapturingMessageHandler	m_handler;
	KOR::SolverArgsParser					m_parser;
	int										m_maxThreads = 1;
};

/*! Message stack of an exception thrown by parse(), innermost first; empty when none. */
std::vector<std::string> parseErrors(const std::vector<std::string> & args) {
	KOR::SolverArgsParser parser;
	std::vector<std::string> stack;
	try {
		parseArgs(parser, args);
	}
	catch (KOR::Exception & ex) {
		for (const auto & m : ex.messageStack())
			stack.push_back(m.m_what + " @ " + m.m_where);
		// An exception without messages would otherwise look like a successful parse, since both
		// would give an empty vector.
		if (stack.empty())
			stack.push_back("empty stack");
	}
	return stack;
}

const std::string PARSE_ID = " @ [SolverArgsParser::parse]";
const std::string CHECK_ID = " @ [SolverArgsParser::handleErrors]";
// Built from CHECK_ID during static initialization, which runs in order of definition within one
// source file. CHECK_ID therefore has to stay above this line.
const std::string HELP_HINT = "Use 'VallornSolver --help' for help." + CHECK_ID;

} // namespace


// Ties the option enum to the registered table. Each row stands at the position given by its enum
// value, so a new or moved option needs the same change in the rows.
TEST_F(SolverArgsParserTest, RegistersSolverOptionsInIndexOrder) {
	struct Row { unsigned int m_index; const char * m_keyword; char m_flag; const char * m_default; };
	const std::vector<Row> rows = {
		{ KOR::SolverArgsParser::OPT_VERSION, "version", 'v', "false" },
		{ KOR::SolverArgsParser::OPT_DISABLE_HEADERS, "disable-headers", 0, "false" },
		{ KOR::SolverArgsParser::OPT_STEP_STATS, "step-stats", 0, "false" },
		{ KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT, "close-on-exit", 'x', "false" },
		{ KOR::SolverArgsParser::OPT_VERBOSITY_LEVEL, "verbosity-level", 0, "1" },
		{ KOR::SolverArgsParser::OPT_RESTART_INFO, "restart-info", 0, "false" },
		{ KOR::SolverArgsParser::OPT_RESTART, "restart", 'r', "false" },
		{ KOR::SolverArgsParser::OPT_RESTART_FROM, "restart-from", 0, "" },
		{ KOR::SolverArgsParser::OPT_DISABLE_PERIODIC_RESTART, "disable-periodic-restart-file-writing", 0, "false" },
		{ KOR::SolverArgsParser::OPT_TEST_INIT, "test-init", 't', "false" },
		{ KOR::SolverArgsParser::OPT_OUTPUT_DIR, "output-dir", 'o', "" },
		{ KOR::SolverArgsParser::OPT_NUM_THREADS, "num-threads", 'n', "0" },
		{ KOR::SolverArgsParser::OPT_INTEGRATOR, "integrator", 0, "auto" },
		{ KOR::SolverArgsParser::OPT_LES_SOLVER, "les-solver", 0, "auto" },
		{ KOR::SolverArgsParser::OPT_PRECONDITIONER, "precond", 0, "auto" }
	};
	// Stops the test when an option has no row here, or a row has no option; the loop would
	// otherwise check a shifted or incomplete table.
	ASSERT_EQ(rows.size(), static_cast<std::size_t>(KOR::SolverArgsParser::NUM_OPTIONS));
	for (std::size_t i = 0; i < rows.size(); ++i) {
		SCOPED_TRACE(rows[i].m_keyword);
		EXPECT_EQ(rows[i].m_index, i);
		EXPECT_EQ(m_parser.keyword(rows[i].m_index), rows[i].m_keyword);
		EXPECT_EQ(m_parser.shortFlag(rows[i].m_index), rows[i].m_flag);
		EXPECT_EQ(m_parser.defaultValue(rows[i].m_index), rows[i].m_default);
		// registered after the four standard flags, in index order
		EXPECT_EQ(m_parser.optionIndex(rows[i].m_flag, rows[i].m_keyword), i + 4);
		// Before any parse() an option reads as its default, and hasOption() tells this apart from
		// a value given by the user.
		EXPECT_EQ(m_parser.option(rows[i].m_index), rows[i].m_default);
		EXPECT_FALSE(m_parser.hasOption(rows[i].m_index));
	}
	EXPECT_EQ(m_parser.options(KOR::SolverArgsParser::OPT_INTEGRATOR),
			  (std::vector<std::string>{"auto", "CVode", "ImplicitEuler", "RK"}));
	EXPECT_EQ(m_parser.options(KOR::SolverArgsParser::OPT_VERBOSITY_LEVEL),
			  (std::vector<std::string>{"0", "1", "2", "3", "4"}));
	// An empty list stands for a free value: the thread count is any number, so there are no
	// choices to offer.
	EXPECT_TRUE(m_parser.options(KOR::SolverArgsParser::OPT_NUM_THREADS).empty());
}


// NUM_OPTIONS is the first index behind the solver's own options. There the flag, keyword and
// choice queries answer with neutral values, while the three text queries throw.
TEST_F(SolverArgsParserTest, TableOperationsAboveLastIndex) {
	const unsigned int idx = KOR::SolverArgsParser::NUM_OPTIONS;
	EXPECT_EQ(m_parser.shortFlag(idx), 0);
	EXPECT_EQ(m_parser.keyword(idx), "");
	EXPECT_TRUE(m_parser.options(idx).empty());
	EXPECT_FALSE(m_parser.flagEnabled(idx));
	// The three operations share one signature, so a member pointer lets one loop call them. The
	// function id in the exception shows which of them threw.
	struct Case { const char * m_funcId; std::string (KOR::SolverArgsParser::*m_op)(unsigned int) const; };
	const std::vector<Case> cases = {
		{ "[SolverArgsParser::description]", &KOR::SolverArgsParser::description },
		{ "[SolverArgsParser::descriptionValue]", &KOR::SolverArgsParser::descriptionValue },
		{ "[SolverArgsParser::defaultValue]", &KOR::SolverArgsParser::defaultValue }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_funcId);
		expectKORException([&]{ (m_parser.*c.m_op)(idx); }, "Missing implementation.", c.m_funcId);
	}
}


TEST_F(SolverArgsParserTest, ProjectFileFromArgumentOrFileUri) {
	struct Case { std::string m_arg; std::string m_expected; };
	const std::vector<Case> cases = {
		{ "project.v6p", "project.v6p" },
		{ "file:///C:/data/p", "C:/data/p" },
		{ "file:///home/p", "/home/p" },
		{ "file://C:/p", "C:/p" },
		// "file:///" with fewer than 11 characters loses only "file://"
		{ "file:///ab", "/ab" },
		// valid UTF-8 stays as it is
		{ "/tmp/W\xC3\xA4rme.v6p", "/tmp/W\xC3\xA4rme.v6p" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_arg);
		KOR::SolverArgsParser parser;
		// The flag in front and the second file behind show that flags are skipped and that the
		// first plain argument becomes the project file.
		parseArgs(parser, {"/opt/bin/solver", "-x", c.m_arg, "second.v6p"});
		EXPECT_EQ(parser.m_projectFile.str(), c.m_expected);
		EXPECT_EQ(parser.m_executablePath.str(), "/opt/bin/solver");
		EXPECT_TRUE(parser.flagEnabled(KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT));
	}
}


TEST_F(SolverArgsParserTest, LocalCodePageTextsBecomeUtf8) {
	// a byte that is no valid UTF-8 is a Latin-1 character of the local code page
	parseArgs(m_parser, {"solver", "/tmp/W\xE4rme.v6p", "--output-dir=/tmp/out\xE4"});
	// The byte E4 announces a three-byte sequence in UTF-8, but 'r' follows, so the text is not
	// valid and is read as Latin-1. Character 0xE4 then becomes the two bytes C3 A4. Option values
	// take the same way as the project file.
	EXPECT_EQ(m_parser.m_projectFile.str(), "/tmp/W\xC3\xA4rme.v6p");
	EXPECT_EQ(m_parser.option(KOR::SolverArgsParser::OPT_OUTPUT_DIR), "/tmp/out\xC3\xA4");
}


// The text before the parenthesis is the name, the number inside is its argument, and -1 stands
// for no number given. The lower limit differs: GMRES(0) is refused, Band(0) is accepted.
TEST_F(SolverArgsParserTest, SolverAndPreconditionerChoices) {
	struct Case {
		std::string m_arg;
		std::string m_error;		///< expected message, empty when parsing succeeds
		std::string m_lesName;
		int			m_lesArg;
		std::string m_precondName;
		int			m_precondArg;
	};
	const std::vector<Case> cases = {
		{ "--les-solver=GMRES(30)", "", "GMRES", 30, "", -1 },
		{ "--les-solver=GMRES", "", "GMRES", -1, "", -1 },
		{ "--les-solver=GMRES(30)tail", "", "GMRES", 30, "", -1 },
		{ "--les-solver=GMRES(0)", "Invalid integer value used in --les-solver option (value in parenthesis must be "
		  "a positive integer), argument was 'GMRES(0)'.", "", -1, "", -1 },
		{ "--les-solver=GMRES)30(", "Invalid format of --les-solver option, argument was 'GMRES)30('.", "", -1, "", -1 },
		{ "--les-solver=GMRES()", "Invalid format of --les-solver option, argument was 'GMRES()'.", "", -1, "", -1 },
		{ "--precond=Band(0)", "", "", -1, "Band", 0 },
		{ "--precond=ILU", "", "", -1, "ILU", -1 },
		{ "--precond=ILU(x)", "Invalid format of --precond option, argument was 'ILU(x)'.", "", -1, "", -1 },
		{ "--precond=Band(-1)", "Invalid integer value used in --precond option (value in parenthesis must not be "
		  "negative), argument was 'Band(-1)'.", "", -1, "", -1 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_arg);
		KOR::SolverArgsParser parser;
		// One loop serves good and bad rows. A bad row that parses fails at "expected exception";
		// a good row that throws fails in the catch block, because its expected message is empty.
		try {
			parseArgs(parser, {"solver", c.m_arg, "p.v6p"});
			EXPECT_TRUE(c.m_error.empty()) << "expected exception";
			EXPECT_EQ(parser.m_lesSolverName, c.m_lesName);
			EXPECT_EQ(parser.m_lesSolverOption, c.m_lesArg);
			EXPECT_EQ(parser.m_preconditionerName, c.m_precondName);
			EXPECT_EQ(parser.m_preconditionerOption, c.m_precondArg);
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(ex.what(), c.m_error);
			EXPECT_EQ(ex.messageStack().size(), 1u);
			EXPECT_EQ(ex.messageStack().back().m_where, "[SolverArgsParser::parse]");
		}
	}
}


TEST_F(SolverArgsParserTest, RestartTimeInTimeUnits) {
	struct Case { std::string m_value; double m_seconds; };
	// The expected seconds follow from the unit factors: 10 d is 10 * 86400 = 864000, and a year
	// counts 365 days. For "4 sqrt(h)" the value is 4 * 60 = 240 in roots of seconds, and 240
	// squared is 57600 = 16 * 3600.
	const std::vector<Case> cases = {
		{ "10 d", 864000 },
		{ "10d", 864000 },
		{ "2 h", 7200 },
		{ "90 min", 5400 },
		{ "1.5 a", 1.5 * 365 * 86400 },
		{ "250 ms", 0.25 },
		{ "4 sqrt(h)", 16 * 3600 }		// square-root unit of time: (4 sqrt(h))^2 = 16 h
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_value);
		KOR::SolverArgsParser parser;
		parseArgs(parser, {"solver", "--restart-from=" + c.m_value, "p.v6p"});
		EXPECT_TRUE(parser.m_restart);
		EXPECT_TRUE(parser.m_restartFrom);
		// The tolerance is relative, because unit factors bring rounding errors that grow with the
		// value. For 864000 s it allows about 0.0009 s.
		EXPECT_NEAR(parser.m_restartTime, c.m_seconds, 1e-9 * c.m_seconds);
	}
}


// "m" is a known unit but not one of time, while "fortnights" is no unit at all. Both end in the
// same outer message and differ in the inner one, which is why the stack is compared and not just
// what().
TEST_F(SolverArgsParserTest, RestartTimeErrors) {
	EXPECT_EQ(parseErrors({"solver", "--restart-from=10 m", "p.v6p"}),
			  (std::vector<std::string>{ "Expected time unit for restart time parameter." + PARSE_ID,
										 "Invalid value to '--restart-from' option." + PARSE_ID }));
	// an unknown unit keeps the unit list's message innermost
	std::vector<std::string> stack = parseErrors({"solver", "--restart-from=10 fortnights", "p.v6p"});
	// The size has to be certain before the two elements are read by index.
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_NE(stack[0].find("'fortnights'"), std::string::npos);
	EXPECT_EQ(stack[1], "Invalid value to '--restart-from' option." + PARSE_ID);
}


// A number without a unit passes parse() and leaves m_restartTime at -1. The mistake shows up only
// in handleErrors(), so a caller has to run that check before using the time.
TEST_F(SolverArgsParserTest, RestartTimeWithoutUnitIsReportedByTheCheck) {
	parseArgs(m_parser, {"solver", "--restart-from=10", "p.v6p"});
	EXPECT_TRUE(m_parser.m_restartFrom);
	EXPECT_EQ(m_parser.m_restartTime, -1);
	std::stringstream err;
	EXPECT_TRUE(m_parser.handleErrors(err));
	EXPECT_EQ(reported(), (std::vector<std::string>{
		"Invalid or missing time-unit argument for option '--restart-from'." + CHECK_ID, HELP_HINT }));
	// The messages go through the message handler; the stream passed in receives nothing in this
	// case.
	EXPECT_EQ(err.str(), "");
}


TEST_F(SolverArgsParserTest, RestartFlag) {
	parseArgs(m_parser, {"solver", "-r", "p.v6p"});
	EXPECT_TRUE(m_parser.m_restart);
	EXPECT_FALSE(m_parser.m_restartFrom);
	// The same -1 as for a missing unit, yet no error here: the time matters only together with
	// m_restartFrom.
	EXPECT_EQ(m_parser.m_restartTime, -1);
	std::stringstream err;
	EXPECT_FALSE(m_parser.handleErrors(err));
	EXPECT_TRUE(m_handler.entries.empty());
}


TEST_F(SolverArgsParserTest, RestartAndRestartFromExcludeEachOther) {
	// Each option is valid by itself and "2 h" is a proper time, so parse() accepts both and the
	// conflict is the one error left for handleErrors().
	parseArgs(m_parser, {"solver", "--restart", "--restart-from=2 h", "p.v6p"});
	std::stringstream err;
	EXPECT_TRUE(m_parser.handleErrors(err));
	EXPECT_EQ(reported(), (std::vector<std::string>{
		"Cannot have both '--restart' and '--restart-from' options." + CHECK_ID, HELP_HINT }));
}


// The steps depend on their order, because each parser sees the thread count that the code before
// it left in the process: first 3 from "-n=3", then 2 from the direct call.
TEST_F(SolverArgsParserTest, ThreadCount) {
	parseArgs(m_parser, {"solver", "-n=3", "p.v6p"});
	EXPECT_EQ(m_parser.m_numParallelThreads, 3);
	// Written by the master thread alone and read after the region, whose end waits for the whole
	// team, so the access needs no lock.
	int teamSize = 0;
#pragma omp parallel
	{
#pragma omp master
		teamSize = omp_get_num_threads();
	}
	EXPECT_EQ(teamSize, 3);

	// without the option the count is the team size of a parallel region
	KOR::SolverArgsParser p2;
	parseArgs(p2, {"solver", "p.v6p"});
	EXPECT_EQ(p2.m_numParallelThreads, 3);
	// Changed behind the parser's back, to show that the count is taken anew at each parse and is
	// not a remembered option value.
	omp_set_num_threads(2);
	KOR::SolverArgsParser p3;
	parseArgs(p3, {"solver", "p.v6p"});
	EXPECT_EQ(p3.m_numParallelThreads, 2);

	// 0 leaves the runtime's count (from OMP_NUM_THREADS) as it is
	KOR::SolverArgsParser p4;
	parseArgs(p4, {"solver", "--num-threads=0", "p.v6p"});
	// An explicit 0 is stored as 0, whereas a missing option stores the measured team size. Code
	// that uses this member as a number of threads has to expect the 0.
	EXPECT_EQ(p4.m_numParallelThreads, 0);
	EXPECT_EQ(omp_get_max_threads(), 2);
}


// The short form "-n=-4" is reported under the long name too. In contrast to '--restart-from', the
// stack holds one message.
TEST_F(SolverArgsParserTest, InvalidThreadCount) {
	for (const std::string arg : {"--num-threads=-1", "--num-threads=abc", "-n=-4"}) {
		SCOPED_TRACE(arg);
		// the conversion's own message is not kept
		EXPECT_EQ(parseErrors({"solver", arg, "p.v6p"}),
				  std::vector<std::string>{ "Invalid value to '--num-threads' option." + PARSE_ID });
	}
}


TEST_F(SolverArgsParserTest, VerbosityLevelCheck) {
	struct Case { std::string m_arg; std::vector<std::string> m_reported; };
	const std::string range = "Invalid argument for option '--verbosity-level', number must be in the range 0..4." + CHECK_ID;
	// Both ends of 0..4 are valid. parse() lets any text through; handleErrors() converts it, so
	// "abc" yields the conversion message first, then the option's message and the hint.
	const std::vector<Case> cases = {
		{ "--verbosity-level=0", {} },
		{ "--verbosity-level=4", {} },
		{ "--verbosity-level=5", { range, HELP_HINT } },
		{ "--verbosity-level=-1", { range, HELP_HINT } },
		{ "--verbosity-level=abc", { "Could not convert 'abc' into value. @ [string2val]",
									 "Invalid argument for option '--verbosity-level'." + CHECK_ID, HELP_HINT } }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_arg);
		// The fixture's handler lives through the whole loop; without this, the messages of
		// "--verbosity-level=5" would be counted again for the cases after it.
		m_handler.entries.clear();
		KOR::SolverArgsParser parser;
		parser.m_appname = "VallornSolver";
		parseArgs(parser, {"solver", c.m_arg, "p.v6p"});
		std::stringstream err;
		EXPECT_EQ(parser.handleErrors(err), !c.m_reported.empty());
		EXPECT_EQ(reported(), c.m_reported);
	}
}


TEST_F(SolverArgsParserTest, MissingProjectFile) {
	// A call without arguments is no parse error, so that "--help" alone can work; the missing
	// file is left to handleErrors().
	parseArgs(m_parser, {"solver"});
	std::stringstream err;
	EXPECT_TRUE(m_parser.handleErrors(err));
	EXPECT_EQ(reported(), (std::vector<std::string>{ "Missing or invalid project file argument." + CHECK_ID, HELP_HINT }));
}


TEST_F(SolverArgsParserTest, ShortFlagsAndValues) {
	// The last option stands behind the project file to show that parsing goes on after the first
	// plain argument.
	parseArgs(m_parser, {"solver", "-x", "-v", "-t", "--step-stats", "-o=/tmp/out", "p.v6p", "--integrator=ImplicitEuler"});
	EXPECT_TRUE(m_parser.flagEnabled(KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT));
	EXPECT_TRUE(m_parser.flagEnabled(KOR::SolverArgsParser::OPT_VERSION));
	EXPECT_TRUE(m_parser.flagEnabled(KOR::SolverArgsParser::OPT_TEST_INIT));
	EXPECT_TRUE(m_parser.flagEnabled(KOR::SolverArgsParser::OPT_STEP_STATS));
	EXPECT_FALSE(m_parser.flagEnabled(KOR::SolverArgsParser::OPT_RESTART));
	EXPECT_TRUE(m_parser.hasOption(KOR::SolverArgsParser::OPT_OUTPUT_DIR));
	EXPECT_EQ(m_parser.option(KOR::SolverArgsParser::OPT_OUTPUT_DIR), "/tmp/out");
	EXPECT_EQ(m_parser.option(KOR::SolverArgsParser::OPT_INTEGRATOR), "ImplicitEuler");
	// The default text comes from option() only. m_lesSolverName stays empty when no solver was
	// chosen, so an empty name must be read as "auto".
	EXPECT_EQ(m_parser.option(KOR::SolverArgsParser::OPT_LES_SOLVER), "auto");
	EXPECT_TRUE(m_parser.m_lesSolverName.empty());
	EXPECT_EQ(m_parser.m_projectFile.str(), "p.v6p");
	// base queries by long name still work on the derived parser
	EXPECT_TRUE(m_parser.flagEnabled("close-on-exit"));
	std::stringstream err;
	EXPECT_FALSE(m_parser.handleErrors(err));
}


namespace {

/*! Like the console solver's parser: offers no restart-from. */
class NoRestartFromParser : public KOR::SolverArgsParser {
public:
	NoRestartFromParser() {
		// Enum value and table position differ: OPT_RESTART_FROM is 7, but four standard flags
		// come first, so its entry is at 11. The position is therefore looked up by keyword.
		// Erasing moves the later entries down by one, and "index + 4" no longer holds for them.
		m_options.erase(m_options.begin() + optionIndex(keyword(OPT_RESTART_FROM)));
	}
};

} // namespace


TEST_F(SolverArgsParserTest, RemovedOptionIsUnknown) {
	NoRestartFromParser parser;
	EXPECT_FALSE(parser.isDefined(KOR::SolverArgsParser::OPT_RESTART_FROM));
	parseArgs(parser, {"solver", "--restart-from=10 d", "p.v6p"});
	EXPECT_FALSE(parser.m_restartFrom);
	EXPECT_FALSE(parser.m_restart);
	// The removed option is kept as raw text among the leftovers. handleErrors() does not object
	// to these, so a program that wants to refuse unknown options has to look at m_optionsLeft.
	EXPECT_EQ(parser.m_optionsLeft, std::vector<std::string>{"--restart-from=10 d"});
	std::stringstream err;
	EXPECT_FALSE(parser.handleErrors(err));
}


TEST_F(SolverArgsParserTest, HelpPageWithExamples) {
	parseArgs(m_parser, {"solver", "--help"});
	std::stringstream strm;
	// the standard flag prints the solver's own help
	EXPECT_TRUE(m_parser.processStandardFlags(strm));
	const std::string text = strm.str();
	// The 55 characters are the whole syntax line, the blank line and the "Flags:" heading with
	// its line feed. In the next check, "  -v, --version" takes 15 columns, and 11 blanks fill it
	// up to 26.
	EXPECT_EQ(text.substr(0, 55), "Syntax: VallornSolver [options] <project file>\n\nFlags:\n");
	// descriptions start after column 26
	EXPECT_NE(text.find("\n  -v, --version" + std::string(11, ' ') + "Show solver version info.\n"), std::string::npos);
	// a prefix of 25 characters or more stands on a line of its own
	EXPECT_NE(text.find("\n  --verbosity-level=<0-4>  \n" + std::string(26, ' ') + "Level of output detail (0-4).\n"),
			  std::string::npos);
	EXPECT_NE(text.find("\n  -n=<...>, --num-threads=<0...<MaxNumThreads>>  \n"
						"                          Number of threads"), std::string::npos);
	const std::string examples =
		"\n\n\nExamples:\n\n"
		"Starting solver\n"
		"> VallornSolver <project file>\n\n"
		"Starting solver with different LES solver\n"
		"> VallornSolver --les-solver=GMRES <project file>\n\n"
		"Starting solver with GMRES(30) and band preconditioner\n"
		"> VallornSolver --les-solver=GMRES(30) --precond=Band <project file>\n\n"
		"Starting solver with GMRES(30) and band preconditioner with user-defined half-bandwidth\n"
		"> VallornSolver --les-solver=GMRES(30) --precond=Band(1) <project file>\n";
	// The sizes are unsigned: for a shorter text the difference below would wrap around and
	// substr() would throw.
	ASSERT_GT(text.size(), examples.size());
	EXPECT_EQ(text.substr(text.size() - examples.size()), examples);
	// every line but the long example lines fits into 79 columns
	std::istringstream lines(text);
	std::string line;
	while (std::getline(lines, line)) {
		// compare() with position 0 also works for empty and very short lines, so no length test
		// is needed before it.
		if (line.compare(0, 2, "> ") != 0 && line.compare(0, 8, "Starting") != 0) {
			EXPECT_LE(line.size(), 79u) << line;
		}
	}
}
