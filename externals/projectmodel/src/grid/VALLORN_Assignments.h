/*	The Assignments section of a project.

	The ordered list of assignments; later entries are applied over earlier ones by the
	simulation model, and positions in the list serve as assignment indices.
*/
#ifndef VALLORN_AssignmentsH
#define VALLORN_AssignmentsH

#include <vector>

#include "VALLORN_Assignment.h"

class TiXmlElement;

namespace VALLORN {

class Disc;

/*! The assignments of a project, in file order. Plain value type. */
class Assignments {
public:
	/*! Appends the entries of the Assignments element.
		Throws KOR::Exception ("[read_range_XML]") for a failing entry.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment "List of all assignments of materials and conditions", the
		"Assignments" element with every assignment and the separator comment; nothing for an
		empty list.
	*/
	void writeXML(TiXmlElement * root, bool writeCompleteForm) const;

	/*! Checks every assignment against the grid of disc. Throws KOR::Exception
		("[Assignments::checkParameters]") on top of "Assignments have invalid parameters.".
	*/
	void checkParameters(const Disc & disc) const;

	/*! The assignments. */
	std::vector<Assignment>	m_assignments;
};

} // namespace VALLORN

#endif // VALLORN_AssignmentsH
