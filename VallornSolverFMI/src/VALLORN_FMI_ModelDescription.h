/*	The model description ("modelDescription.xml") of a co-simulation unit.

	Written for the variables of realVariables(): the string parameter with the result root
	first, then the real variables in value-reference order; inputs with their start values,
	outputs without; every unit used declared in UnitDefinitions; each output listed under
	Outputs and InitialUnknowns by its 1-based index in ModelVariables. Names are flat
	(variableNamingConvention "flat").
*/
#ifndef VALLORN_FMI_ModelDescriptionH
#define VALLORN_FMI_ModelDescriptionH

#include <string>
#include <vector>

#include "VALLORN_FMI_Variables.h"

namespace VALLORN_FMI {

/*! Values of the model description besides the variables. */
struct ModelDescriptionInfo {
	/*! Model name (the project's name). */
	std::string		modelName;
	/*! The unit's guid with braces (see VALLORN_FMI_UnitGuid.h). */
	std::string		guid;
	/*! Model identifier: the library's file name in the unit without its extension;
		MODEL_IDENTIFIER when empty. */
	std::string		modelIdentifier;
	/*! Description text; left out when empty. */
	std::string		description;
	/*! Default experiment stop time in s; left out when not above 0. */
	double			stopTime = 0;
};

/*! The text of the model description (UTF-8). */
std::string modelDescriptionXML(const ModelDescriptionInfo & info, const std::vector<Variable> & variables);

/*! The text with the characters & < > " ' as XML entities. */
std::string xmlEscaped(const std::string & text);

} // namespace VALLORN_FMI

#endif // VALLORN_FMI_ModelDescriptionH
