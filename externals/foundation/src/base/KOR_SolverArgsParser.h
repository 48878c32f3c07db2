/*	Command-line options of the solver programs.

	SolverArgsParser registers the fifteen solver options on top of the standard
	flags of ArgParser and derives typed values after parsing: the project file,
	the restart request and restart time, the thread count (applied to the
	OpenMP runtime), and the chosen linear equation solver and preconditioner
	with their optional integer argument ("GMRES(30)", "Band(1)").

	Calling order of a solver program:

		MySolverArgParser args;		// sets m_appname, m_manShortDescription
		args.parse(argc, argv);
		if (args.processStandardFlags(std::cout))
			return 0;
		if (args.handleErrors(std::cerr))
			return 1;
		... read m_projectFile, m_restart, flagEnabled(SolverArgsParser::OPT_...) ...

	A solver program derives its parser from this class and may replace the
	option tables (description(), descriptionValue(), options(), ...).
*/
#ifndef KOR_SolverArgsParserH
#define KOR_SolverArgsParserH

#include <iosfwd>
#include <string>
#include <vector>

#include "KOR_ArgParser.h"
#include "KOR_Path.h"

namespace KOR {

/*! Command-line parser of the solver programs. */
class SolverArgsParser : public ArgParser {
public:
	/*! Option indexes of the solver options, in registration order. */
	enum options_t : unsigned int {
		OPT_VERSION,				///< "version" (-v): show version info.
		OPT_DISABLE_HEADERS,		///< "disable-headers": no periodic console headers.
		OPT_STEP_STATS,				///< "step-stats": statistics after each step.
		OPT_CLOSE_ON_EXIT,			///< "close-on-exit" (-x): do not wait for a key press.
		OPT_VERBOSITY_LEVEL,		///< "verbosity-level": console verbosity, 0..4.
		OPT_RESTART_INFO,			///< "restart-info": print restart file info.
		OPT_RESTART,				///< "restart" (-r): continue from the last check-point.
		OPT_RESTART_FROM,			///< "restart-from": continue from a given time ("10 d").
		OPT_DISABLE_PERIODIC_RESTART,///< "disable-periodic-restart-file-writing".
		OPT_TEST_INIT,				///< "test-init" (-t): initialise and stop.
		OPT_OUTPUT_DIR,				///< "output-dir" (-o): base directory of the outputs.
		OPT_NUM_THREADS,			///< "num-threads" (-n): OpenMP thread count, 0: OMP_NUM_THREADS.
		OPT_INTEGRATOR,				///< "integrator": integrator engine.
		OPT_LES_SOLVER,				///< "les-solver": linear equation solver, "NAME(n)".
		OPT_PRECONDITIONER,			///< "precond": preconditioner, "NAME(n)".
		NUM_OPTIONS					///< Number of solver options.
	};

	/*! Registers the standard flags and the fifteen solver options in index order
		(taken from this class's own tables). Thread count 1, no restart.
	*/
	SolverArgsParser();

	/*! Parses the command line (ArgParser::parse()) and derives the typed values:
		executable path, project file (a "file://" prefix removed, converted to UTF-8),
		restart and restart time, thread count (sets the OpenMP thread count), solver and
		preconditioner names and arguments. Must run on the main thread before any
		parallel region.
		Throws KOR::Exception ("[SolverArgsParser::parse]") for an unusable restart time
		unit, a bad thread count and malformed les-solver / precond values. A missing unit
		or number in restart-from is left to handleErrors().
	*/
	void parse(int argc, const char * const argv[]) override;

	/*! Writes the help page with usage examples (printHelpAndExamples()). */
	void printHelp(std::ostream & out) const override;

	/*! Checks the parsed command line. Never throws.
		Errors (a missing project file, restart together with restart-from, restart-from
		without time unit, a bad verbosity level) are sent as error messages followed by
		"Use '<app> --help' for help."; other standard exceptions are written to errStream.
		\return True when the command line is invalid (the error has been reported).
	*/
	bool handleErrors(std::ostream & errStream) const;

	/*! Help page: syntax line, flags and options (descriptions from column 26) and examples. */
	void printHelpAndExamples(std::ostream & out) const;

	/*! Short flag of an option; 0 when it has none or for an index above 14. */
	virtual char shortFlag(unsigned int index) const;
	/*! Keyword (long name) of an option; empty for an index above 14. */
	virtual std::string keyword(unsigned int index) const;
	/*! Description of an option. Throws "Missing implementation." ("[SolverArgsParser::description]")
		for an index above 14.
	*/
	virtual std::string description(unsigned int index) const;
	/*! Value description of an option. Throws "Missing implementation."
		("[SolverArgsParser::descriptionValue]") for an index above 14.
	*/
	virtual std::string descriptionValue(unsigned int index) const;
	/*! Default value of an option ("false" for flags). Throws "Missing implementation."
		("[SolverArgsParser::defaultValue]") for an index above 14.
	*/
	virtual std::string defaultValue(unsigned int index) const;
	/*! Accepted values of an option; empty when any value goes (and above 14). */
	virtual std::vector<std::string> options(unsigned int index) const;

	using ArgParser::flagEnabled;
	using ArgParser::hasOption;
	using ArgParser::option;

	/*! True when the option's value (or default) is "true"; looked up by short flag when
		the option has one, else by keyword; false when the keyword is empty.
		Throws "[ArgParser::hasOption]" when the option is not registered.
	*/
	bool flagEnabled(unsigned int index) const;
	/*! True when the option was given (same lookup as flagEnabled(unsigned int)). */
	bool hasOption(unsigned int index) const;
	/*! The given value or the default (same lookup as flagEnabled(unsigned int)). */
	const std::string & option(unsigned int index) const;

	/*! True when the option with this index is registered (derived parsers may remove options). */
	bool isDefined(unsigned int index) const;

	/*! Path of the executable (the program name argument). */
	Path			m_executablePath;
	/*! Project file, the first positional argument (UTF-8). */
	Path			m_projectFile;
	/*! Continue a stopped simulation (restart or restart-from given). */
	bool			m_restart = false;
	/*! Continue from m_restartTime (restart-from given). */
	bool			m_restartFrom = false;
	/*! Restart time in seconds; -1 when not set. */
	double			m_restartTime = -1;
	/*! Thread count: the given num-threads (0: the runtime default following OMP_NUM_THREADS)
		or the team size of a parallel region when not given.
	*/
	int				m_numParallelThreads = 1;
	/*! Linear equation solver name from les-solver ("GMRES"); empty when not given. */
	std::string		m_lesSolverName;
	/*! Integer argument of les-solver ("GMRES(30)" gives 30), at least 1; -1 when none. */
	int				m_lesSolverOption = -1;
	/*! Preconditioner name from precond ("Band"); empty when not given. */
	std::string		m_preconditionerName;
	/*! Integer argument of precond ("Band(1)" gives 1), at least 0; -1 when none. */
	int				m_preconditionerOption = -1;

private:
	/*! Index into m_options of a solver option, m_options.size() when not registered. */
	unsigned int recordIndex(unsigned int index) const;
};

} // namespace KOR

#endif // KOR_SolverArgsParserH
