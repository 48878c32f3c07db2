/*	What a co-simulation unit of a project offers, found as the library finds it: the project
	is set up as the library sets it up when it is instantiated, and its real variables are
	numbered by realVariables(). The packer and the editing program's export both use this,
	so that the model description they write and the library can never disagree.
*/
#ifndef VALLORN_FMI_ProjectUnitH
#define VALLORN_FMI_ProjectUnitH

#include <string>
#include <vector>

#include <VALLORN_Project.h>

#include "VALLORN_FMI_Variables.h"

namespace VALLORN_FMI {

/*! The variables of a project's unit and the values of its model description. */
struct ProjectUnit {
	/*! Real variables in value-reference order. */
	std::vector<Variable>	variables;
	/*! Length of the simulation in s (end minus start). */
	double					stopTime = 0;
	/*! The project's name from its project information. */
	std::string				description;
	/*! The project as the set-up left it (its placeholders include the project directory). */
	VALLORN::Project		project;
};

/*! Sets the project up as the library does and numbers its variables.
	\param projectFile The project file (absolute or relative to the working directory).
	\param scratchDirectory An existing directory for the set-up's output files; the caller
		removes it.
	Throws KOR::Exception when the project cannot be set up or two variables share a name.
*/
ProjectUnit projectUnit(const std::string & projectFile, const std::string & scratchDirectory);

} // namespace VALLORN_FMI

#endif // VALLORN_FMI_ProjectUnitH
