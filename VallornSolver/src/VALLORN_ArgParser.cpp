/*	Command line of the console solver: option table adjustments and own texts. */
#include "VALLORN_ArgParser.h"

#include <algorithm>

#include <KOR_StringUtils.h>

namespace VALLORN {

// Program texts shown in help and man page.
static const char * const PROGRAM_NAME			= "VallornSolver";
static const char * const PROGRAM_DESCRIPTION	= "Command line solver for VALLORN 6";

// Own texts of the solver component options.
static const char * const LES_SOLVER_DESCRIPTION =
	"Specify an alternative linear equation system solver: ADI, BTridiag, Band, Dense, GMRES, BiCGStab";
static const char * const PRECOND_DESCRIPTION =
	"Specify an alternative preconditioner for iterative solver: Band(<half-bandwidth>), "
	"ILU(0|<#-highest-values>), ADI, ADIBOTH, ADISPARSE.";
static const char * const INTEGRATOR_VALUES	= "auto|CVODE|IMPLICITEULER|ADI|RK|EXPLICITEULER";
static const char * const LES_SOLVER_VALUES	= "auto|ADI|BTridiag|Band|KLU|GMRES|BiCGStab";
static const char * const PRECOND_VALUES	= "auto|Band|ILU|ADI|ADIBOTH|ADISPARSE";


ArgParser::ArgParser() {
	m_appname = PROGRAM_NAME;
	m_manShortDescription = PROGRAM_DESCRIPTION;

	// Continuing from an arbitrary restart time is not offered by this program.
	removeOption(keyword(OPT_RESTART_FROM));

	// The solver component options move to the end of the table with this solver's texts.
	const unsigned int componentOptions[] = { OPT_INTEGRATOR, OPT_LES_SOLVER, OPT_PRECONDITIONER };
	for (unsigned int idx : componentOptions)
		removeOption(keyword(idx));
	for (unsigned int idx : componentOptions)
		addOption(shortFlag(idx), keyword(idx), ArgParser::description(idx),
				  ArgParser::descriptionValue(idx), defaultValue(idx));
}


void ArgParser::parse(int argc, const char * const argv[]) {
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
	KOR::SolverArgsParser::parse(argc, argv);
	if (blankOutputDir)
		setOption(keyword(OPT_OUTPUT_DIR), blankValue.empty() ? std::string(" ") : blankValue);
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
		case OPT_LES_SOLVER:
			return { "auto", "ADI", "BTridiag", "Band", "Dense", "KLU", "GMRES", "BiCGStab" };
		case OPT_PRECONDITIONER:
			return { "Band", "ILU", "ADI", "ADIBOTH", "ADISPARSE" };
		default:
			return KOR::SolverArgsParser::options(index);
	}
}

} // namespace VALLORN
