/*	The console solver's help names only what the solver takes: every value listed for the
	integrator, the linear equation solver and the preconditioner is accepted by the model's
	solver set-up, and every verbosity level of the stated range by the command-line parser.
*/
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include <VALLORN_ArgParser.h>
#include <VALLORN_MODEL_ModelImpl.h>

namespace {

typedef KOR::SolverArgsParser SAP;

/*! Parses "VallornSolver <options> wall.v6p". */
void parse(VALLORN::ArgParser & args, const std::vector<std::string> & options) {
	std::vector<std::string> words = { "VallornSolver" };
	words.insert(words.end(), options.begin(), options.end());
	words.push_back("wall.v6p");
	std::vector<const char *> argv;
	for (const std::string & w : words)
		argv.push_back(w.c_str());
	args.parse(static_cast<int>(argv.size()), argv.data());
}

/*! Runs the model's solver set-up on a default project with the options; the error text, empty
	when the options were taken.
*/
std::string setupError(const std::vector<std::string> & options) {
	try {
		VALLORN::ArgParser args;
		parse(args, options);
		VALLORN_MODEL::ModelImpl model;
		model.setupSolverParameter(args);
	}
	catch (KOR::Exception & ex) {
		return ex.msgStack();
	}
	return std::string();
}

} // namespace


TEST(HelpValues, EverySolverChoiceOfTheHelpIsTaken) {
	VALLORN::ArgParser args;
	std::stringstream help;
	parse(args, { "--help" });
	ASSERT_TRUE(args.processStandardFlags(help));
	struct Option { unsigned int index; std::vector<std::string> before; };
	// a preconditioner goes with an iterative solver
	const Option options[] = { { SAP::OPT_INTEGRATOR, {} }, { SAP::OPT_LES_SOLVER, {} },
							   { SAP::OPT_PRECONDITIONER, { "--les-solver=GMRES" } } };
	for (const Option & o : options) {
		const std::string keyword = args.keyword(o.index);
		const std::string listed = args.descriptionValue(o.index);
		// what the help page shows
		EXPECT_NE(help.str().find("--" + keyword + "=<" + listed + ">"), std::string::npos) << keyword;
		EXPECT_EQ(KOR::splitToVector(listed, '|'), args.options(o.index)) << keyword;
		for (const std::string & value : args.options(o.index)) {
			SCOPED_TRACE("--" + keyword + "=" + value);
			std::vector<std::string> line = o.before;
			line.push_back("--" + keyword + "=" + value);
			EXPECT_EQ(setupError(line), "");
		}
	}
	// the numbers that the descriptions name in parentheses
	for (const char * line : { "--les-solver=Band(2)", "--les-solver=GMRES(30)", "--les-solver=BiCGStab(20)" })
		EXPECT_EQ(setupError({ line }), "") << line;
	for (const char * line : { "--precond=Band(1)", "--precond=ILU(0)", "--precond=ILU(5)" })
		EXPECT_EQ(setupError({ "--les-solver=GMRES", line }), "") << line;
	// and what the solver refuses is not listed
	for (const char * value : { "auto", "TFQMR" })
		EXPECT_NE(setupError({ std::string("--les-solver=") + value }), "") << value;
}


TEST(HelpValues, VerbosityRangeOfTheHelpIsTaken) {
	VALLORN::ArgParser args;
	EXPECT_EQ(args.descriptionValue(SAP::OPT_VERBOSITY_LEVEL), "0-4");
	EXPECT_NE(args.description(SAP::OPT_VERBOSITY_LEVEL).find("(0-4)"), std::string::npos);
	// the parser checks the level with its error handling: true ends the program
	for (const std::string & level : args.options(SAP::OPT_VERBOSITY_LEVEL)) {
		SCOPED_TRACE(level);
		VALLORN::ArgParser a;
		parse(a, { "--verbosity-level=" + level });
		std::stringstream out;
		EXPECT_FALSE(a.handleErrors(out));
		EXPECT_EQ(a.option(SAP::OPT_VERBOSITY_LEVEL), level);
	}
	EXPECT_EQ(args.options(SAP::OPT_VERBOSITY_LEVEL).size(), 5u);
	VALLORN::ArgParser beyond;
	parse(beyond, { "--verbosity-level=5" });
	std::stringstream out;
	EXPECT_TRUE(beyond.handleErrors(out));
}
