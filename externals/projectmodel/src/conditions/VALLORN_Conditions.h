/*	The Conditions section of a project: the lists of condition definitions.

	Interfaces, schedules, climate, boundary, initial, field and contact conditions and
	solution definitions, each an ordered list in file order. Names are not checked for
	uniqueness here; the clean-up and the users of the project match them.
*/
#ifndef VALLORN_ConditionsH
#define VALLORN_ConditionsH

#include <vector>

#include "VALLORN_BoundaryCond.h"
#include "VALLORN_ClimateCond.h"
#include "VALLORN_ContactCond.h"
#include "VALLORN_FieldCond.h"
#include "VALLORN_InitialCond.h"
#include "VALLORN_Interface.h"
#include "VALLORN_Schedule.h"
#include "VALLORN_SolutionDefinition.h"

class TiXmlElement;

namespace VALLORN {

/*! The eight condition lists of a project. Plain value type. */
class Conditions {
public:
	/*! List elements of the section, keyword category "Conditions::conditionList_t". */
	enum conditionList_t {
		CL_Schedules,
		CL_Interfaces,
		CL_ClimateConditions,
		CL_BoundaryConditions,
		CL_InitialConditions,
		CL_FieldConditions,
		CL_ContactConditions,
		CL_SolutionDefinitions,
		NUM_CL
	};

	/*! Reads the Conditions element: every child is a list element named by a
		"Conditions::conditionList_t" keyword whose children are appended to that list
		(SolutionDefinitions is accepted and not read).
		Throws KOR::Exception ("[Conditions::readXML]"): "Unknown XML tag '%1' in 'Conditions'
		section." for other elements, and entry errors on top of "Error reading elements in
		section '%1'.". Entries read before the error stay in their lists.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment "Conditions data, specifies how construction interacts with
		environment", the "Conditions" element with the non-empty lists (Interfaces, Schedules,
		ClimateConditions, BoundaryConditions, InitialConditions, FieldConditions,
		ContactConditions, SolutionDefinitions, each behind an empty comment) and the separator
		comment; nothing when all lists are empty. Both forms give the same section.
	*/
	void writeXML(TiXmlElement * root, bool writeCompleteForm) const;

	/*! Appends an empty comment and the list element of one list with its definitions; nothing
		for an empty list. SolutionDefinitions has no file form: its element stays empty.
	*/
	void writeListXML(TiXmlElement * parent, conditionList_t list, bool writeCompleteForm) const;

	/*! Checks contact, field, initial and boundary conditions, interfaces and solution
		definitions, list by list in this order. Throws KOR::Exception
		("[Conditions::checkParameters]") on top of "Conditions have invalid parameters.".
	*/
	void checkParameters() const;

	std::vector<Interface>			interfaces;
	std::vector<Schedule>			schedules;
	std::vector<ClimateCond>		climateConditions;
	std::vector<BoundaryCond>		boundaryConditions;
	std::vector<InitialCond>		initialConditions;
	std::vector<FieldCond>			fieldConditions;
	std::vector<ContactCond>		contactConditions;
	std::vector<SolutionDefinition>	solutionDefinitions;
};

} // namespace VALLORN

#endif // VALLORN_ConditionsH
