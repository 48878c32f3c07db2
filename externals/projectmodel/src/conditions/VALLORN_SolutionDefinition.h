/*	Salt solution definitions.

	A solution definition names the ion species of a salt solution and their
	concentrations. The salt model set-up creates them from the salt solution references
	of initial conditions and checks each one; the project file reader does not fill them.
*/
#ifndef VALLORN_SolutionDefinitionH
#define VALLORN_SolutionDefinitionH

#include <string>
#include <vector>

namespace VALLORN {

/*! Ion species of a salt solution with one concentration each (in the salt model's unit).
	Plain value type.
*/
class SolutionDefinition {
public:
	/*! Checks that there are concentrations and that none is negative; the species ID names
		are not checked. Throws KOR::Exception ("[SolutionDefinition::checkParameters]")
		"Species ID names and concentrations required (solution definition must not be empty)."
		or "Negative concentration is not allowed.", stacked under "Error in solution definition '%1'!".
	*/
	void checkParameters() const;

	/*! Name of the solution. */
	std::string					m_name;
	/*! ID names of the ion species. */
	std::vector<std::string>	m_speciesIDs;
	/*! One concentration per species. */
	std::vector<double>			m_concentrations;
};

} // namespace VALLORN

#endif // VALLORN_SolutionDefinitionH
