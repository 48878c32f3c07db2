/*	Command line of the console solver VallornSolver.

	The console solver offers the options of the solver programs
	(KOR::SolverArgsParser) with three changes: the program names itself, it has
	no "restart-from" option (continuing a run is only possible from the last
	restart check-point), it adds the flag "restart-ignore-changes", and the options "integrator", "les-solver" and
	"precond" list the choices of this solver in their help texts.
*/
#ifndef VALLORN_ArgParserH
#define VALLORN_ArgParserH

#include <string>
#include <vector>

#include <KOR_SolverArgsParser.h>

namespace VALLORN {

/*! Command-line parser of the console solver.

	Use as KOR::SolverArgsParser: construct, parse(), reportUsageErrors(),
	processStandardFlags(), handleErrors(), then query the options by their
	KOR::SolverArgsParser index. parse() also writes one text per word of the
	command line that it could not use (m_optionWarnings): the program refuses the
	command line with them (usageErrors()), since a misspelt option would run
	another simulation than the one asked for.
*/
class ArgParser : public KOR::SolverArgsParser {
public:
	/*! Flag "restart-ignore-changes": continue with "restart" although the restart file was
		written for other inputs (project, material or climate data changed since).
	*/
	static const char * const RESTART_IGNORE_CHANGES;
	/*! Help text of that flag. */
	static const char * const RESTART_IGNORE_CHANGES_DESCRIPTION;

	/*! Registers the standard flags and the solver options, names the program
		"VallornSolver", removes "restart-from" and registers "integrator",
		"les-solver" and "precond" again, last, with this solver's texts.
	*/
	ArgParser();

	/*! Parses the command line as KOR::SolverArgsParser::parse() does. An "output-dir" option
		given with an empty or blank value ("-o", "-o=", "--output-dir= ") counts as given, with
		that blank value, so that the directory set-up reports the empty output path instead of
		silently using the default output root.
		A registered option written with a blank instead of '=' before its value ("--num-threads 4",
		"-o dir", "-x true") leaves the option without value; the word after it is not taken as a
		positional argument (so not as the project file) and a warning names the form to write.
		Every option left (m_optionsLeft) gets a text that names the closest registered option
		when one is near; every positional word after the project file gets one as well.
		Throws as KOR::SolverArgsParser::parse().
	*/
	void parse(int argc, const char * const argv[]) override;

	/*! The mistakes of the command line: m_optionWarnings, and a value option given last
		without its value. The program ends with EXIT_USAGE_ERROR when there is one.
	*/
	std::vector<std::string> usageErrors() const override;

	/*! Mistakes of the command line: one per option left, one per option whose value was
		written after a blank, one per positional word after the project file. Filled by parse().
	*/
	std::vector<std::string> m_optionWarnings;

	/*! Description of an option: own texts for "les-solver" and "precond", the base's otherwise.
		Throws "Missing implementation." for an index above 14 (as the base).
	*/
	std::string description(unsigned int index) const override;
	/*! Value description of an option: own texts for "integrator", "les-solver" and "precond",
		the base's otherwise. Throws "Missing implementation." for an index above 14.
	*/
	std::string descriptionValue(unsigned int index) const override;
	/*! Accepted values of an option: own lists for "les-solver" and "precond", the base's
		otherwise (empty: any value).
	*/
	std::vector<std::string> options(unsigned int index) const override;

private:
	/*! Appends a warning per option left, then the warnings about values after a blank, then
		one per positional word after the project file.
	*/
	void addOptionWarnings(const std::vector<std::string> & valueWarnings);

	/*! Removes the option with this keyword from the option table, if it is there. */
	void removeOption(const std::string & keyword);

	/*! Long names of the options whose value followed after a blank (see parse()). */
	std::vector<std::string> m_valueAfterBlank;
};

} // namespace VALLORN

#endif // VALLORN_ArgParserH
