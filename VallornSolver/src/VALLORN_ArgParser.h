/*	Command line of the console solver VallornSolver.

	The console solver offers the options of the solver programs
	(KOR::SolverArgsParser) with three changes: the program names itself, it has
	no "restart-from" option (continuing a run is only possible from the last
	restart check-point), and the options "integrator", "les-solver" and
	"precond" list the choices of this solver in their help texts.
*/
#ifndef VALLORN_ArgParserH
#define VALLORN_ArgParserH

#include <string>
#include <vector>

#include <KOR_SolverArgsParser.h>

namespace VALLORN {

/*! Command-line parser of the console solver.

	Use as KOR::SolverArgsParser: construct, parse(), processStandardFlags(),
	handleErrors(), then query the options by their KOR::SolverArgsParser index.
	The class adds no data members.
*/
class ArgParser : public KOR::SolverArgsParser {
public:
	/*! Registers the standard flags and the solver options, names the program
		"VallornSolver", removes "restart-from" and registers "integrator",
		"les-solver" and "precond" again, last, with this solver's texts.
	*/
	ArgParser();

	/*! Parses the command line as KOR::SolverArgsParser::parse() does. An "output-dir" option
		given with an empty or blank value ("-o", "-o=", "--output-dir= ") counts as given, with
		that blank value, so that the directory set-up reports the empty output path instead of
		silently using the default output root.
		Throws as KOR::SolverArgsParser::parse().
	*/
	void parse(int argc, const char * const argv[]) override;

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
	/*! Removes the option with this keyword from the option table, if it is there. */
	void removeOption(const std::string & keyword);
};

} // namespace VALLORN

#endif // VALLORN_ArgParserH
