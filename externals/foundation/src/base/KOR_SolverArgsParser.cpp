/*	Solver command-line options: option tables, typed values and checks. */
#include "KOR_SolverArgsParser.h"

#include <ostream>
#include <sstream>

#include <omp.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"

namespace KOR {

// Messages of the tables
static const char * const MSG_MISSING_IMPLEMENTATION	= "Missing implementation.";

// Messages of parse()
static const char * const MSG_EXPECTED_TIME_UNIT		= "Expected time unit for restart time parameter.";
static const char * const MSG_INVALID_OPTION_VALUE		= "Invalid value to '--%1' option.";
static const char * const MSG_INVALID_LES_FORMAT		= "Invalid format of --les-solver option, argument was '%1'.";
static const char * const MSG_INVALID_LES_INTEGER		= "Invalid integer value used in --les-solver option "
														  "(value in parenthesis must be a positive integer), argument was '%1'.";
static const char * const MSG_INVALID_PRECOND_FORMAT	= "Invalid format of --precond option, argument was '%1'.";
static const char * const MSG_INVALID_PRECOND_INTEGER	= "Invalid integer value used in --precond option "
														  "(value in parenthesis must not be negative), argument was '%1'.";

// Messages of handleErrors()
static const char * const MSG_MISSING_PROJECT_FILE		= "Missing or invalid project file argument.";
static const char * const MSG_CONFLICTING_OPTIONS		= "Cannot have both '--%1' and '--%2' options.";
static const char * const MSG_MISSING_TIME_UNIT			= "Invalid or missing time-unit argument for option '--%1'.";
static const char * const MSG_INVALID_ARGUMENT			= "Invalid argument for option '--%1'.";
static const char * const MSG_VERBOSITY_RANGE			= "Invalid argument for option '--%1', number must be in the range 0..4.";
static const char * const MSG_HELP_HINT					= "Use '%1 --help' for help.";

// Layout of the help page: line width and the column after which descriptions start.
static const unsigned int HELP_LINE_WIDTH			= 79;
static const unsigned int HELP_DESCRIPTION_COLUMN	= 26;

// Highest verbosity level accepted by the check (0-4, as the description says).
static const unsigned int MAX_VERBOSITY_LEVEL		= 4;

// "file:///C:/..." (at least 11 characters, ':' as tenth character) loses "file:///",
// any other "file://..." loses "file://".
static const char * const	FILE_URI_PREFIX			= "file://";
static const char * const	FILE_URI_DRIVE_PREFIX	= "file:///";
static const std::size_t	FILE_URI_DRIVE_MIN_LENGTH = 11;
static const std::size_t	FILE_URI_DRIVE_COLON_POS = 9;

// Restart times are given in any time unit and stored in seconds.
static const char * const	RESTART_TIME_UNIT		= "s";


/*! One row of the option table. */
struct SolverOptionRow {
	char			m_shortFlag;
	const char *	m_keyword;
	const char *	m_description;
	const char *	m_descriptionValue;
	const char *	m_defaultValue;
};

// The option table, in index order (SolverArgsParser::options_t).
static const SolverOptionRow SOLVER_OPTIONS[SolverArgsParser::NUM_OPTIONS] = {
	{ 'v', "version", "Show solver version info.", "true|false", "false" },
	{ 0, "disable-headers", "Disable periodically printed headers in console output.", "true|false", "false" },
	{ 0, "step-stats", "Enable statistics outputs after each completed solver step.", "true|false", "false" },
	{ 'x', "close-on-exit", "Close console window after finishing simulation.", "true|false", "false" },
	{ 0, "verbosity-level", "Level of output detail (0-4).", "0-4", "1" },
	{ 0, "restart-info", "Prints information about the restart file (if available).", "true|false", "false" },
	{ 'r', "restart", "Continue stopped simulation from last restart check-point.", "true|false", "false" },
	{ 0, "restart-from", "Continue stopped simulation from the given restart time.", "value unit", "" },
	{ 0, "disable-periodic-restart-file-writing", "Disable periodic restart file writing (do not write restart file "
		"during simulation, only at end of simulation).", "true|false", "false" },
	{ 't', "test-init", "Run the solver initialization and stop.", "true|false", "false" },
	{ 'o', "output-dir", "Writes solver output to different base directory.", "directory", "" },
	{ 'n', "num-threads", "Number of threads to use by the solver, 0 means use of OMP_NUM_THREADS environment "
		"variable.", "0...<MaxNumThreads>", "0" },
	{ 0, "integrator", "Specify an alternative integrator engine.", "auto|CVode|ImplicitEuler", "auto" },
	{ 0, "les-solver", "Specify an alternative linear equation system solver.", "auto|BTridiag|Band|GMRES|BiCGStab|TFQMR", "auto" },
	{ 0, "precond", "Specify an alternative preconditioner for iterative solver.", "auto|Band|ILU", "auto" }
};


SolverArgsParser::SolverArgsParser() {
	// the constructor registers from this class's own tables (no virtual dispatch yet)
	for (unsigned int i = 0; i < NUM_OPTIONS; ++i)
		addOption(SolverArgsParser::shortFlag(i), SolverArgsParser::keyword(i), SolverArgsParser::description(i),
				  SolverArgsParser::descriptionValue(i), SolverArgsParser::defaultValue(i));
}


char SolverArgsParser::shortFlag(unsigned int index) const {
	if (index >= NUM_OPTIONS)
		return 0;
	return SOLVER_OPTIONS[index].m_shortFlag;
}


std::string SolverArgsParser::keyword(unsigned int index) const {
	if (index >= NUM_OPTIONS)
		return std::string();
	return SOLVER_OPTIONS[index].m_keyword;
}


std::string SolverArgsParser::description(unsigned int index) const {
	if (index >= NUM_OPTIONS)
		throw Exception(MSG_MISSING_IMPLEMENTATION, "[SolverArgsParser::description]");
	return SOLVER_OPTIONS[index].m_description;
}


std::string SolverArgsParser::descriptionValue(unsigned int index) const {
	if (index >= NUM_OPTIONS)
		throw Exception(MSG_MISSING_IMPLEMENTATION, "[SolverArgsParser::descriptionValue]");
	return SOLVER_OPTIONS[index].m_descriptionValue;
}


std::string SolverArgsParser::defaultValue(unsigned int index) const {
	if (index >= NUM_OPTIONS)
		throw Exception(MSG_MISSING_IMPLEMENTATION, "[SolverArgsParser::defaultValue]");
	return SOLVER_OPTIONS[index].m_defaultValue;
}


std::vector<std::string> SolverArgsParser::options(unsigned int index) const {
	switch (index) {
		case OPT_VERSION:
		case OPT_DISABLE_HEADERS:
		case OPT_STEP_STATS:
		case OPT_CLOSE_ON_EXIT:
		case OPT_RESTART_INFO:
		case OPT_RESTART:
		case OPT_DISABLE_PERIODIC_RESTART:
		case OPT_TEST_INIT:
			return { "true", "false" };
		case OPT_VERBOSITY_LEVEL:
			return { "0", "1", "2", "3", "4" };
		case OPT_INTEGRATOR:
			return { "auto", "CVode", "ImplicitEuler", "RK" };
		case OPT_LES_SOLVER:
			return { "auto", "BTridiag", "Band", "GMRES", "BiCGStab", "TFQMR" };
		case OPT_PRECONDITIONER:
			return { "auto", "Band", "ILU" };
		default:
			return std::vector<std::string>();
	}
}


unsigned int SolverArgsParser::recordIndex(unsigned int index) const {
	char flag = shortFlag(index);
	if (flag != 0)
		return optionIndex(flag, std::string());
	std::string kw = keyword(index);
	if (kw.empty())
		return static_cast<unsigned int>(m_options.size());
	return optionIndex(0, kw);
}


bool SolverArgsParser::isDefined(unsigned int index) const {
	return recordIndex(index) != m_options.size();
}


bool SolverArgsParser::flagEnabled(unsigned int index) const {
	char flag = shortFlag(index);
	if (flag != 0)
		return ArgParser::option(flag) == "true";
	std::string kw = keyword(index);
	if (kw.empty())
		return false;
	return ArgParser::flagEnabled(kw);
}


bool SolverArgsParser::hasOption(unsigned int index) const {
	char flag = shortFlag(index);
	if (flag != 0)
		return ArgParser::hasOption(flag);
	return ArgParser::hasOption(keyword(index));
}


const std::string & SolverArgsParser::option(unsigned int index) const {
	char flag = shortFlag(index);
	if (flag != 0)
		return ArgParser::option(flag);
	return ArgParser::option(keyword(index));
}


/*! Splits "NAME(n)" into the name and the integer.
	\return False on a format error (')' before '(', no integer between them).
	Without '(' or ')' the whole text is the name and hasInteger is false.
*/
static bool splitNameAndInteger(const std::string & value, std::string & name, bool & hasInteger, int & number) {
	hasInteger = false;
	std::size_t openPos = value.find('(');
	std::size_t closePos = value.find(')');
	if (openPos == std::string::npos || closePos == std::string::npos) {
		name = value;
		return true;
	}
	name = value.substr(0, openPos);
	if (openPos > closePos)
		return false;
	try {
		number = string2val<int>(value.substr(openPos + 1, closePos - openPos - 1));
	}
	catch (Exception &) {
		return false;
	}
	hasInteger = true;
	return true;
}


/*! Text in the local code page converted to UTF-8. */
static std::string localToUtf8(const std::string & text) {
	return WstringToUTF8(ANSIToWstring(text));
}


void SolverArgsParser::parse(int argc, const char * const argv[]) {
	const char * const FUNC_ID = "[SolverArgsParser::parse]";

	ArgParser::parse(argc, argv);

	if (!m_args.empty())
		m_executablePath = m_args[0];

	if (m_args.size() >= 2) {
		std::string projectFile = m_args[1];
		if (projectFile.compare(0, std::string(FILE_URI_PREFIX).size(), FILE_URI_PREFIX) == 0) {
			const std::size_t drivePrefixLength = std::string(FILE_URI_DRIVE_PREFIX).size();
			if (projectFile.compare(0, drivePrefixLength, FILE_URI_DRIVE_PREFIX) == 0 &&
				projectFile.size() >= FILE_URI_DRIVE_MIN_LENGTH &&
				projectFile[FILE_URI_DRIVE_COLON_POS] == ':')
			{
				projectFile = projectFile.substr(drivePrefixLength);	// file:///C:/x -> C:/x
			}
			else
				projectFile = projectFile.substr(std::string(FILE_URI_PREFIX).size()); // file:///x -> /x
		}
		m_projectFile = projectFile;
	}

	if (isDefined(OPT_RESTART) && flagEnabled(OPT_RESTART))
		m_restart = true;

	// a derived parser may have removed restart-from: it is then never given
	if (isDefined(OPT_RESTART_FROM) && hasOption(OPT_RESTART_FROM)) {
		m_restart = true;
		m_restartFrom = true;
		try {
			std::istringstream strm(option(OPT_RESTART_FROM));
			double value;
			std::string unitName;
			if (strm >> value >> unitName) {
				Unit timeUnit(unitName);
				Unit seconds(RESTART_TIME_UNIT);
				if (timeUnit.baseUnitIndex() != seconds.baseUnitIndex())
					throw Exception(MSG_EXPECTED_TIME_UNIT, FUNC_ID);
				UnitList::instance().convert(timeUnit.id(), seconds.id(), value);
				m_restartTime = value;
			}
			// without number and unit the restart time stays unset; handleErrors() reports it
		}
		catch (Exception & ex) {
			throw Exception(ex, FormatText(MSG_INVALID_OPTION_VALUE).arg(keyword(OPT_RESTART_FROM)), FUNC_ID);
		}
	}

	if (isDefined(OPT_NUM_THREADS) && hasOption(OPT_NUM_THREADS)) {
		int numThreads = -1;
		try {
			numThreads = string2val<int>(option(OPT_NUM_THREADS));
		}
		catch (Exception &) {
			numThreads = -1; // reported below, without the conversion message
		}
		if (numThreads < 0)
			throw Exception(FormatText(MSG_INVALID_OPTION_VALUE).arg(keyword(OPT_NUM_THREADS)), FUNC_ID);
		m_numParallelThreads = numThreads;
		// The runtime rejects a count of 0 (it would run one thread); leaving the runtime's
		// setting as it is keeps the meaning of 0: the count of OMP_NUM_THREADS.
		if (numThreads > 0)
			omp_set_num_threads(numThreads);
	}
	else {
		int teamSize = 1;
#pragma omp parallel
		{
#pragma omp master
			teamSize = omp_get_num_threads();
		}
		m_numParallelThreads = teamSize;
	}

	m_lesSolverName.clear();
	m_lesSolverOption = -1;
	m_preconditionerName.clear();
	m_preconditionerOption = -1;

	if (isDefined(OPT_LES_SOLVER) && hasOption(OPT_LES_SOLVER)) {
		const std::string & value = option(OPT_LES_SOLVER);
		bool hasInteger = false;
		int number = -1;
		if (!splitNameAndInteger(value, m_lesSolverName, hasInteger, number))
			throw Exception(FormatText(MSG_INVALID_LES_FORMAT).arg(value), FUNC_ID);
		if (hasInteger) {
			if (number < 1)
				throw Exception(FormatText(MSG_INVALID_LES_INTEGER).arg(value), FUNC_ID);
			m_lesSolverOption = number;
		}
	}

	if (isDefined(OPT_PRECONDITIONER) && hasOption(OPT_PRECONDITIONER)) {
		const std::string & value = option(OPT_PRECONDITIONER);
		bool hasInteger = false;
		int number = -1;
		if (!splitNameAndInteger(value, m_preconditionerName, hasInteger, number))
			throw Exception(FormatText(MSG_INVALID_PRECOND_FORMAT).arg(value), FUNC_ID);
		if (hasInteger) {
			if (number < 0)
				throw Exception(FormatText(MSG_INVALID_PRECOND_INTEGER).arg(value), FUNC_ID);
			m_preconditionerOption = number;
		}
	}

	// command-line texts come in the local code page
	m_projectFile = localToUtf8(m_projectFile.str());
	if (isDefined(OPT_OUTPUT_DIR) && hasOption(OPT_OUTPUT_DIR)) {
		std::string & outputDir = m_options[recordIndex(OPT_OUTPUT_DIR)].m_value;
		outputDir = localToUtf8(outputDir);
	}
}


bool SolverArgsParser::handleErrors(std::ostream & errStream) const {
	const char * const FUNC_ID = "[SolverArgsParser::handleErrors]";
	try {
		if (m_projectFile.str().empty())
			throw Exception(MSG_MISSING_PROJECT_FILE, FUNC_ID);

		if (m_restartFrom) {
			if (isDefined(OPT_RESTART) && flagEnabled(OPT_RESTART))
				throw Exception(FormatText(MSG_CONFLICTING_OPTIONS)
								.arg(keyword(OPT_RESTART)).arg(keyword(OPT_RESTART_FROM)), FUNC_ID);
			if (m_restartTime == -1)
				throw Exception(FormatText(MSG_MISSING_TIME_UNIT).arg(keyword(OPT_RESTART_FROM)), FUNC_ID);
		}

		int level = 0;
		try {
			level = string2val<int>(option(OPT_VERBOSITY_LEVEL));
		}
		catch (Exception & ex) {
			throw Exception(ex, FormatText(MSG_INVALID_ARGUMENT).arg(keyword(OPT_VERBOSITY_LEVEL)), FUNC_ID);
		}
		// a negative level wraps around to a large number and is rejected as well
		if (static_cast<unsigned int>(level) > MAX_VERBOSITY_LEVEL)
			throw Exception(FormatText(MSG_VERBOSITY_RANGE).arg(keyword(OPT_VERBOSITY_LEVEL)), FUNC_ID);
		return false;
	}
	catch (Exception & ex) {
		MessageHandler::setConsoleTextColor(MessageHandler::CONSOLE_BRIGHT_RED);
		ex.writeMessageStackToError();
		message(FormatText(MSG_HELP_HINT).arg(m_appname), MSG_ERROR, FUNC_ID, -1);
		MessageHandler::setConsoleTextColor(MessageHandler::CONSOLE_WHITE);
		return true;
	}
	catch (std::exception & ex) {
		MessageHandler::setConsoleTextColor(MessageHandler::CONSOLE_BRIGHT_RED);
		errStream << ex.what() << std::endl;
		errStream << "\nUse '" << m_appname << " --help' for help." << std::endl;
		MessageHandler::setConsoleTextColor(MessageHandler::CONSOLE_WHITE);
		return true;
	}
}


void SolverArgsParser::printHelp(std::ostream & out) const {
	printHelpAndExamples(out);
}


void SolverArgsParser::printHelpAndExamples(std::ostream & out) const {
	out << "Syntax: " << m_appname << " [options] <project file>\n\n";
	printFlags(out, HELP_LINE_WIDTH, HELP_DESCRIPTION_COLUMN);
	printOptions(out, HELP_LINE_WIDTH, HELP_DESCRIPTION_COLUMN);
	out << "\nExamples:\n\n"
		   "Starting solver\n"
		   "> " << m_appname << " <project file>\n\n"
		   "Starting solver with different LES solver\n"
		   "> " << m_appname << " --les-solver=GMRES <project file>\n\n"
		   "Starting solver with GMRES(30) and band preconditioner\n"
		   "> " << m_appname << " --les-solver=GMRES(30) --precond=Band <project file>\n\n"
		   "Starting solver with GMRES(30) and band preconditioner with user-defined half-bandwidth\n"
		   "> " << m_appname << " --les-solver=GMRES(30) --precond=Band(1) <project file>\n";
	if (!m_exitStatusText.empty()) {
		out << "\n";
		printExitStatus(out);
	}
}

} // namespace KOR
