/*	Tests of the console solver's command-line parser: option table, texts and
	the missing "restart-from" option.
*/
#include <sstream>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include "VALLORN_ArgParser.h"

namespace {

// Checks the command-line parser from outside: what it offers, what it reads and which mistakes it
// reports. Each test builds its own parser, so no state passes from one to the next. Texts, value
// lists and suggestions are queried straight after construction, because the constructor already
// fills the option table; the other tests send whole command lines through parseWords() and then
// read the options and members that parse() set. Most expectations compare exact text, so
// rewording a help text or warning means changing it here too.
typedef KOR::SolverArgsParser SAP;

/*! Parses a command line given as words. */
void parseWords(VALLORN::ArgParser & args, std::vector<std::string> words) {
	// Holds bare pointers into the strings of words. That parameter is a copy owned by this call,
	// so the pointers stay valid until parse() returns. No closing null pointer is added: argc is
	// the sole end mark.
	std::vector<const char *> argv;
	for (const std::string & w : words)
		argv.push_back(w.c_str());
	args.parse(static_cast<int>(argv.size()), argv.data());
}

} // namespace


TEST(ArgParserTest, ProgramTexts) {
	VALLORN::ArgParser args;
	EXPECT_EQ(args.m_appname, "VallornSolver");
	EXPECT_EQ(args.m_manShortDescription, "Command line solver for VALLORN 6");
}


TEST(ArgParserTest, OptionTextsByIndex) {
	VALLORN::ArgParser args;
	struct Row {
		unsigned int	index;
		const char *	description;
		const char *	valueDescription;
	};
	// Mixes texts taken over from the base (version, verbosity, threads) with this solver's own
	// ones, so an override that swallows a foreign index shows up as well.
	const Row rows[] = {
		{ SAP::OPT_VERSION, "Show solver version info.", "true|false" },
		{ SAP::OPT_VERBOSITY_LEVEL, "Level of output detail (0-4).", "0-4" },
		{ SAP::OPT_NUM_THREADS, "Number of threads to use by the solver, 0 means use of OMP_NUM_THREADS environment variable.",
		  "0...<MaxNumThreads>" },
		{ SAP::OPT_INTEGRATOR, "Specify an alternative integrator engine.", "CVODE|ImplicitEuler|ADI|RK|ExplicitEuler" },
		{ SAP::OPT_LES_SOLVER, "Specify an alternative linear equation system solver: Band(<bandwidth>), BTridiag, Dense, KLU, "
		  "GMRES(<max. Krylov dimension>), BiCGStab(<max. Krylov dimension>).", "Band|BTridiag|Dense|KLU|GMRES|BiCGStab" },
		{ SAP::OPT_PRECONDITIONER, "Specify a preconditioner for the iterative solvers GMRES and BiCGStab: Band(<half-bandwidth>), "
		  "ILU(0|<#-highest-values>), ADI, ADIBoth, ADISparse.", "Band|ILU|ADI|ADIBoth|ADISparse" }
	};
	for (const Row & r : rows) {
		SCOPED_TRACE(r.index);
		EXPECT_EQ(args.description(r.index), r.description);
		EXPECT_EQ(args.descriptionValue(r.index), r.valueDescription);
	}
	// 14 is the last index with a text, so 15 is the first to throw. The expected origin names the
	// base class: an override has to hand unknown indexes on to it.
	VallornTest::expectKORException([&]() { args.description(15); }, "Missing implementation.", "[SolverArgsParser::description]");
	VallornTest::expectKORException([&]() { args.descriptionValue(15); }, "Missing implementation.",
									"[SolverArgsParser::descriptionValue]");
}


TEST(ArgParserTest, AcceptedValueLists) {
	VALLORN::ArgParser args;
	// Order counts in these comparisons. The same names in the same order, joined with '|', form
	// the value descriptions tested above, so a new solver name has to go into both.
	EXPECT_EQ(args.options(SAP::OPT_LES_SOLVER),
			  (std::vector<std::string>{ "Band", "BTridiag", "Dense", "KLU", "GMRES", "BiCGStab" }));
	EXPECT_EQ(args.options(SAP::OPT_PRECONDITIONER),
			  (std::vector<std::string>{ "Band", "ILU", "ADI", "ADIBoth", "ADISparse" }));
	EXPECT_EQ(args.options(SAP::OPT_INTEGRATOR),
			  (std::vector<std::string>{ "CVODE", "ImplicitEuler", "ADI", "RK", "ExplicitEuler" }));
	EXPECT_EQ(args.options(SAP::OPT_VERBOSITY_LEVEL), (std::vector<std::string>{ "0", "1", "2", "3", "4" }));
	EXPECT_EQ(args.options(SAP::OPT_CLOSE_ON_EXIT), (std::vector<std::string>{ "true", "false" }));
	// An empty list means that there is no fixed choice, not that every value passes: a thread
	// count of -1 still makes parse() throw.
	EXPECT_TRUE(args.options(SAP::OPT_OUTPUT_DIR).empty());
	EXPECT_TRUE(args.options(SAP::OPT_NUM_THREADS).empty());
}


TEST(ArgParserTest, RestartFromIsUnknown) {
	VALLORN::ArgParser args;
	// The base's index still exists although the option was taken out of the table, so code that
	// asks by index needs this answer.
	EXPECT_FALSE(args.isDefined(SAP::OPT_RESTART_FROM));
	// "--restart-from=10 d" is a single word with a blank inside, as a quoted shell argument would
	// be. It must be left over whole, without "d" turning into the project file.
	parseWords(args, { "VallornSolver", "--restart-from=10 d", "p.v6p" });
	EXPECT_FALSE(args.m_restart);
	EXPECT_FALSE(args.m_restartFrom);
	ASSERT_EQ(args.m_optionsLeft.size(), 1u);
	EXPECT_EQ(args.m_optionsLeft[0], "--restart-from=10 d");
	EXPECT_EQ(args.m_projectFile.str(), "p.v6p");
	std::ostringstream err;
	EXPECT_FALSE(args.handleErrors(err));
}


TEST(ArgParserTest, HelpListsComponentOptionsLastWithOwnTexts) {
	VALLORN::ArgParser args;
	std::ostringstream help;
	args.printHelp(help);
	const std::string text = help.str();
	EXPECT_EQ(text.find("Syntax: VallornSolver [options] <project file>\n\n"), 0u);
	EXPECT_EQ(text.find("restart-from"), std::string::npos);
	const std::size_t integrator = text.find("--integrator=");
	const std::size_t lesSolver = text.find("--les-solver=");
	const std::size_t precond = text.find("--precond=");
	const std::size_t numThreads = text.find("--num-threads=");
	// These must stop the test: npos is the largest size_t, so a missing "--integrator=" would
	// still pass the order check "numThreads < integrator" below.
	ASSERT_NE(integrator, std::string::npos);
	ASSERT_NE(lesSolver, std::string::npos);
	ASSERT_NE(precond, std::string::npos);
	ASSERT_NE(numThreads, std::string::npos);
	// moved to the end of the table, in this order
	EXPECT_LT(numThreads, integrator);
	EXPECT_LT(integrator, lesSolver);
	EXPECT_LT(lesSolver, precond);
	EXPECT_NE(text.find("ImplicitEuler"), std::string::npos);
	EXPECT_NE(text.find("ADISparse"), std::string::npos);
	// "auto" is the default of the integrator and preconditioner options but no value to choose,
	// so the help must not show it. The search covers the whole text, so a word such as
	// "automatic" in any description would fail too.
	EXPECT_EQ(text.find("auto"), std::string::npos);
	EXPECT_NE(text.find("> VallornSolver --les-solver=GMRES(30) --precond=Band(1) <project file>\n"), std::string::npos);
}


TEST(ArgParserTest, ShortFlagsAndDefaults) {
	VALLORN::ArgParser args;
	parseWords(args, { "VallornSolver", "-x", "-t", "-o=out dir", "p.v6p" });
	EXPECT_TRUE(args.flagEnabled(SAP::OPT_CLOSE_ON_EXIT));
	EXPECT_TRUE(args.flagEnabled(SAP::OPT_TEST_INIT));
	EXPECT_FALSE(args.flagEnabled(SAP::OPT_RESTART));
	EXPECT_TRUE(args.hasOption(SAP::OPT_OUTPUT_DIR));
	EXPECT_EQ(args.option(SAP::OPT_OUTPUT_DIR), "out dir");
	// Options that were not given return their default as text, here "1" and "auto".
	EXPECT_EQ(args.option(SAP::OPT_VERBOSITY_LEVEL), "1");
	EXPECT_EQ(args.option(SAP::OPT_INTEGRATOR), "auto");
	EXPECT_EQ(args.option(SAP::OPT_PRECONDITIONER), "auto");
}


TEST(ArgParserTest, BlankOutputDirCountsAsGiven) {
	struct Case {
		std::vector<std::string>	words;
		bool						given;
		std::string					value;
	};
	// Blanks that were typed are kept ("-o=  " gives two), while an empty or absent value becomes
	// one blank. The last mention wins: "-o=runs" followed by "-o=" ends as " ". Without the
	// option the value is "", so a single blank separates "given but empty" from "not given".
	const Case cases[] = {
		{ { "VallornSolver", "-o=  ", "p.v6p" }, true, "  " },
		{ { "VallornSolver", "--output-dir=", "p.v6p" }, true, " " },
		{ { "VallornSolver", "-o", "p.v6p" }, true, " " },
		{ { "VallornSolver", "-o=  ", "--output-dir=runs", "p.v6p" }, true, "runs" },
		{ { "VallornSolver", "-o=runs", "-o=", "p.v6p" }, true, " " },
		{ { "VallornSolver", "p.v6p" }, false, "" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.words[1]);
		VALLORN::ArgParser args;
		parseWords(args, c.words);
		EXPECT_EQ(args.hasOption(SAP::OPT_OUTPUT_DIR), c.given);
		EXPECT_EQ(args.option(SAP::OPT_OUTPUT_DIR), c.value);
		EXPECT_EQ(args.m_projectFile.str(), "p.v6p");
	}
}


TEST(ArgParserTest, ClosestRegisteredOption) {
	VALLORN::ArgParser args;
	// Suggestions come back without dashes, and the part from '=' on does not hinder the match.
	// "--restart-from" leads to "restart" since its own keyword is gone from the table. An empty
	// text means that nothing is near enough.
	const std::pair<const char *, const char *> cases[] = {
		{ "--num-thread=2", "num-threads" },
		{ "--numthreads=2", "num-threads" },
		{ "--verbosity=3", "verbosity-level" },
		{ "--close-on-exti", "close-on-exit" },
		{ "--outputdir=runs", "output-dir" },
		{ "--restart-from=10 d", "restart" },
		{ "--frobnicate", "" },
		{ "--x", "" },
		{ "-q", "" },
		{ "--", "" }
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.first);
		EXPECT_EQ(args.closestOption(c.first), c.second);
	}
}


/*! One command line with the mistakes it is refused for, the project file and the thread option it must give. */
struct CommandLineWarningCase {
	// Becomes the end of the GoogleTest name, so it must be unique and made of letters and digits.
	const char *				name;
	std::vector<std::string>	words;
	// Complete texts in the order reported; empty for a command line that is accepted.
	std::vector<std::string>	warnings;
	std::string					projectFile;
	bool						threadsGiven;
};

class ArgParserWarningTest : public ::testing::TestWithParam<CommandLineWarningCase> {};

TEST_P(ArgParserWarningTest, OneMistakePerUnusedWord) {
	const CommandLineWarningCase & c = GetParam();
	VALLORN::ArgParser args;
	parseWords(args, c.words);
	EXPECT_EQ(args.usageErrors(), c.warnings);
	EXPECT_EQ(args.m_projectFile.str(), c.projectFile);
	EXPECT_EQ(args.hasOption(SAP::OPT_NUM_THREADS), c.threadsGiven);
}

// A word after a registered option is skipped as its misplaced value: in "p.v6p -n 4" the 4 is no
// surplus argument. If it is the only candidate for the project file, as in "-n p.v6p", it stays
// the project and the warning shows "<value>" instead. An unknown option claims no word, so
// "--threads 4 p.v6p" makes "4" the project and "p.v6p" one too many. A flag takes "true" as a
// value but leaves "p.v6p" alone.
INSTANTIATE_TEST_SUITE_P(CommandLines, ArgParserWarningTest, ::testing::Values(
	CommandLineWarningCase{ "Clean", { "VallornSolver", "-x", "--num-threads=2", "p.v6p" }, {}, "p.v6p", true },
	CommandLineWarningCase{ "MisspeltOption", { "VallornSolver", "--num-thread=2", "p.v6p" },
		{ "Unknown option '--num-thread=2'; did you mean '--num-threads'?" }, "p.v6p", false },
	CommandLineWarningCase{ "TwoUnknownOptions", { "VallornSolver", "--frobnicate", "p.v6p", "--verbosity=2" },
		{ "Unknown option '--frobnicate'.",
		  "Unknown option '--verbosity=2'; did you mean '--verbosity-level'?" }, "p.v6p", false },
	CommandLineWarningCase{ "ValueAfterBlankLong", { "VallornSolver", "--num-threads", "4", "p.v6p" },
		{ "Option '--num-threads' is followed by a blank instead of '=': write '--num-threads=4'." }, "p.v6p", false },
	CommandLineWarningCase{ "ValueAfterBlankShortAfterProject", { "VallornSolver", "p.v6p", "-n", "4" },
		{ "Option '-n' is followed by a blank instead of '=': write '-n=4'." }, "p.v6p", false },
	CommandLineWarningCase{ "FlagValueAfterBlank", { "VallornSolver", "-x", "true", "p.v6p" },
		{ "Option '-x' is followed by a blank instead of '=': write '-x=true'." }, "p.v6p", false },
	CommandLineWarningCase{ "FlagBeforeProject", { "VallornSolver", "-x", "p.v6p" }, {}, "p.v6p", false },
	CommandLineWarningCase{ "ValueOptionLastWithoutValue", { "VallornSolver", "p.v6p", "--num-threads" },
		{ "Option '--num-threads' needs a value: write '--num-threads=<value>'." }, "p.v6p", false },
	CommandLineWarningCase{ "OnlyWordStaysProject", { "VallornSolver", "-n", "p.v6p" },
		{ "Option '-n' is followed by a blank instead of '=': write '-n=<value>' to give the option a value "
		  "('p.v6p' is taken as the project file)." }, "p.v6p", false },
	CommandLineWarningCase{ "UnknownOptionWithBlankValue", { "VallornSolver", "--threads", "4", "p.v6p" },
		{ "Unknown option '--threads'.",
		  "Argument 'p.v6p' is one too many: the project file is '4'." }, "4", false }
), [](const ::testing::TestParamInfo<CommandLineWarningCase> & info) { return std::string(info.param.name); });


TEST(ArgParserTest, MistakesCompleteWhenTypedValueFails) {
	VALLORN::ArgParser args;
	// The count -1 makes parse() throw, yet the misspelt option must already be recorded by then,
	// so that the user learns of both mistakes. The parser lives outside the throwing call and can
	// still be asked.
	EXPECT_THROW(parseWords(args, { "VallornSolver", "--num-thread=2", "--num-threads=-1", "p.v6p" }), KOR::Exception);
	ASSERT_EQ(args.usageErrors().size(), 1u);
	EXPECT_EQ(args.usageErrors()[0], "Unknown option '--num-thread=2'; did you mean '--num-threads'?");
}
