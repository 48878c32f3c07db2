/*	Command line of the console solver: option table adjustments and own texts. */
#include "VALLORN_ArgParser.h"

#include <algorithm>

#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>

namespace VALLORN {

// Program texts shown in help and man page.
const char * const ArgParser::RESTART_IGNORE_CHANGES = "restart-ignore-changes";
const char * const ArgParser::RESTART_IGNORE_CHANGES_DESCRIPTION =
	"Continue with --restart although the restart file was written for other inputs: the project "
	"(apart from its end time and outputs), a material file or a climate data file was changed since. "
	"Without this flag such a continuation is refused and the changed inputs are named; use it only "
	"when the change was made on purpose and the stored state still fits.";

static const char * const PROGRAM_NAME			= "VallornSolver";
static const char * const PROGRAM_DESCRIPTION	= "Command line solver for VALLORN 6";

// Own texts of the solver component options.
// The value lists name exactly the choices the model's solver set-up takes (any case); without
// the option the project's setting (by default the automatic choice) stays.
static const char * const LES_SOLVER_DESCRIPTION =
	"Specify an alternative linear equation system solver: Band(<bandwidth>), BTridiag, Dense, KLU, "
	"GMRES(<max. Krylov dimension>), BiCGStab(<max. Krylov dimension>).";
static const char * const PRECOND_DESCRIPTION =
	"Specify a preconditioner for the iterative solvers GMRES and BiCGStab: Band(<half-bandwidth>), "
	"ILU(0|<#-highest-values>), ADI, ADIBoth, ADISparse.";
static const char * const INTEGRATOR_VALUES	= "CVODE|ImplicitEuler|ADI|RK|ExplicitEuler";
static const char * const LES_SOLVER_VALUES	= "Band|BTridiag|Dense|KLU|GMRES|BiCGStab";
static const char * const PRECOND_VALUES	= "Band|ILU|ADI|ADIBoth|ADISparse";

// Mistakes of the command line: the run is refused, since it would not be the one asked for.
static const char * const MSG_OPTION_LEFT			= "Unknown option '%1'.";
static const char * const MSG_OPTION_LEFT_CLOSEST	= "Unknown option '%1'; did you mean '--%2'?";
static const char * const MSG_VALUE_AFTER_BLANK		= "Option '%1' is followed by a blank instead of '=': "
													  "write '%1=%2'.";
static const char * const MSG_EXTRA_ARGUMENT		= "Argument '%1' is one too many: the project file is '%2'.";
static const char * const MSG_NO_VALUE				= "Option '--%1' needs a value: write '--%1=<value>'.";
static const char * const MSG_VALUE_AFTER_BLANK_KEPT	= "Option '%1' is followed by a blank instead of '=': "
														  "write '%1=<value>' to give the option a value "
														  "('%2' is taken as the project file).";

ArgParser::ArgParser() {
	m_appname = PROGRAM_NAME;
	m_manShortDescription = PROGRAM_DESCRIPTION;
	// one project file: a second one is refused, it would not be run
	m_maxArguments = 1;
	m_extraArgumentText = MSG_EXTRA_ARGUMENT;

	// Continuing from an arbitrary restart time is not offered by this program.
	removeOption(keyword(OPT_RESTART_FROM));

	// A continuation over inputs changed on purpose (the restart file names the inputs it
	// was written for, and a continuation under others is refused without this flag).
	addOption(0, RESTART_IGNORE_CHANGES, RESTART_IGNORE_CHANGES_DESCRIPTION, "true|false", "false");

	// The solver component options move to the end of the table with this solver's texts.
	const unsigned int componentOptions[] = { OPT_INTEGRATOR, OPT_LES_SOLVER, OPT_PRECONDITIONER };
	for (unsigned int idx : componentOptions)
		removeOption(keyword(idx));
	for (unsigned int idx : componentOptions)
		addOption(shortFlag(idx), keyword(idx), ArgParser::description(idx),
				  ArgParser::descriptionValue(idx), defaultValue(idx));
}


void ArgParser::parse(int argc, const char * const argv[]) {
	m_optionWarnings.clear();
	m_valueAfterBlank.clear();
	// A value option without '=' followed by a word that is no option: the word was meant as
	// the option's value. It is kept out of the positional arguments, so that it is not taken
	// for the project file, unless it is the only positional word of the line ("-o p.v6p"). The
	// same for "true" or "false" after a flag.
	std::vector<int> strayWords;
	int positionalWords = 0;
	for (int i = 1; i < argc && argv != nullptr; ++i) {
		if (argv[i] == nullptr)
			continue;
		const std::string arg(argv[i]);
		if (arg.empty() || arg[0] != '-') {
			++positionalWords;
			continue;
		}
		if (i + 1 >= argc || argv[i + 1] == nullptr)
			continue;
		const std::string next(argv[i + 1]);
		if (arg.size() < 2 || arg.find('=') != std::string::npos || next.empty() || next[0] == '-')
			continue;
		const unsigned int idx = (arg[1] == '-') ? optionIndex(0, arg.substr(2))
												 : (arg.size() == 2 ? optionIndex(arg[1], std::string())
																	: static_cast<unsigned int>(m_options.size()));
		if (idx == m_options.size())
			continue;
		if (m_options[idx].m_isFlag && next != "true" && next != "false")
			continue;
		strayWords.push_back(i + 1);
		m_valueAfterBlank.push_back(m_options[idx].m_longName);
	}
	const bool keepLastAsProject = !strayWords.empty() && positionalWords == static_cast<int>(strayWords.size());
	std::vector<const char *> kept;
	std::vector<std::string> valueWarnings;
	for (int i = 0; i < argc && argv != nullptr; ++i) {
		const bool stray = std::find(strayWords.begin(), strayWords.end(), i) != strayWords.end();
		if (!stray) {
			kept.push_back(argv[i]);
			continue;
		}
		const std::string option(argv[i - 1]);
		const std::string value(argv[i]);
		if (keepLastAsProject && i == strayWords.back()) {
			kept.push_back(argv[i]);
			valueWarnings.push_back(KOR::FormatText(MSG_VALUE_AFTER_BLANK_KEPT).arg(option).arg(value).str());
		}
		else
			valueWarnings.push_back(KOR::FormatText(MSG_VALUE_AFTER_BLANK).arg(option).arg(value).str());
	}
	argc = static_cast<int>(kept.size());
	argv = kept.data();

	// The parser drops blank option values, which would make "-o= " mean "no output-dir".
	// Find the last output-dir word and remember whether its value is blank.
	const std::string longForm = "--" + keyword(OPT_OUTPUT_DIR);
	const std::string shortForm = std::string("-") + shortFlag(OPT_OUTPUT_DIR);
	bool blankOutputDir = false;
	std::string blankValue;
	for (int i = 1; i < argc && argv != nullptr; ++i) {
		if (argv[i] == nullptr)
			continue;
		const std::string arg(argv[i]);
		const std::size_t eqPos = arg.find('=');
		const std::string name = arg.substr(0, eqPos);
		if (name != longForm && name != shortForm)
			continue;
		std::string value = (eqPos == std::string::npos) ? std::string() : arg.substr(eqPos + 1);
		blankValue = value;
		KOR::trimInPlace(value, " \t\r");
		blankOutputDir = value.empty();
	}
	// the options left are collected before the typed values are checked: the warnings are
	// complete also when the parse throws
	try {
		KOR::SolverArgsParser::parse(argc, argv);
	}
	catch (...) {
		addOptionWarnings(valueWarnings);
		throw;
	}
	addOptionWarnings(valueWarnings);
	if (blankOutputDir)
		setOption(keyword(OPT_OUTPUT_DIR), blankValue.empty() ? std::string(" ") : blankValue);
}


void ArgParser::addOptionWarnings(const std::vector<std::string> & valueWarnings) {
	for (const std::string & word : m_optionsLeft) {
		const std::string closest = closestOption(word);
		m_optionWarnings.push_back(closest.empty() ? KOR::FormatText(MSG_OPTION_LEFT).arg(word).str()
												   : KOR::FormatText(MSG_OPTION_LEFT_CLOSEST).arg(word).arg(closest).str());
	}
	m_optionWarnings.insert(m_optionWarnings.end(), valueWarnings.begin(), valueWarnings.end());
	const std::vector<std::string> extra = extraArgumentErrors();
	m_optionWarnings.insert(m_optionWarnings.end(), extra.begin(), extra.end());
}


std::vector<std::string> ArgParser::usageErrors() const {
	std::vector<std::string> errors = m_optionWarnings;
	// a value option without value that no word followed (the last word of the line)
	for (const std::string & name : m_optionsWithoutValue)
		if (std::find(m_valueAfterBlank.begin(), m_valueAfterBlank.end(), name) == m_valueAfterBlank.end())
			errors.push_back(KOR::FormatText(MSG_NO_VALUE).arg(name).str());
	return errors;
}


void ArgParser::removeOption(const std::string & keyword) {
	m_options.erase(std::remove_if(m_options.begin(), m_options.end(),
								   [&keyword](const OptionType & o) { return o.m_longName == keyword; }),
					m_options.end());
}


std::string ArgParser::description(unsigned int index) const {
	switch (index) {
		case OPT_LES_SOLVER:		return LES_SOLVER_DESCRIPTION;
		case OPT_PRECONDITIONER:	return PRECOND_DESCRIPTION;
		default:					return KOR::SolverArgsParser::description(index);
	}
}


std::string ArgParser::descriptionValue(unsigned int index) const {
	switch (index) {
		case OPT_INTEGRATOR:		return INTEGRATOR_VALUES;
		case OPT_LES_SOLVER:		return LES_SOLVER_VALUES;
		case OPT_PRECONDITIONER:	return PRECOND_VALUES;
		default:					return KOR::SolverArgsParser::descriptionValue(index);
	}
}


std::vector<std::string> ArgParser::options(unsigned int index) const {
	switch (index) {
		case OPT_INTEGRATOR:
			return KOR::splitToVector(INTEGRATOR_VALUES, '|');
		case OPT_LES_SOLVER:
			return KOR::splitToVector(LES_SOLVER_VALUES, '|');
		case OPT_PRECONDITIONER:
			return KOR::splitToVector(PRECOND_VALUES, '|');
		default:
			return KOR::SolverArgsParser::options(index);
	}
}

} // namespace VALLORN
