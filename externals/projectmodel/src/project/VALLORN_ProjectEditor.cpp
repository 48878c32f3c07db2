/*	Operations of the editing program on a whole project. */
#include "VALLORN_Project.h"

#include <KOR_Exception.h>

namespace VALLORN {

void Project::GUISanityChecks() const {
	try {
		// The discretisation comes first because the assignments are checked against it; a failure
		// there skips the second check.
		discretization.checkParameters();
		assignments.checkParameters(discretization);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Project has invalid/missing parameters.", "[Project::GUISanityChecks]");
	}
}


void Project::renameAssignmentReferences(Assignment::type_t type, const std::string & oldName,
										 const std::string & newName)
{
	// Only assignments change; the definition's own m_name and names held by other definitions
	// stay as they are.
	for (Assignment & a : assignments.m_assignments)
		if (a.m_type == type && a.m_reference == oldName)
			a.m_reference = newName;
}

} // namespace VALLORN
