/*	Simulation model: assignment of initial and field conditions to cells and of
	interfaces and contact conditions to faces.

	The discretisation calls these passes on its element matrix (conditions)
	and on the side matrix of each face orientation (interfaces and contact
	conditions). Interfaces belong on boundary faces (one adjacent element),
	contact conditions on internal faces (two adjacent elements); assignments to
	other faces are ignored with a warning.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <set>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_ContactCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_InitialCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>

namespace VALLORN_MODEL {

// Messages of assignInitialConditions() and assignFieldConditions()
static const char * const MSG_ASSIGNING_ICS				= "Assigning Initial Conditions\n";
static const char * const MSG_ASSIGNING_FCS				= "Assigning field conditions\n";
static const char * const MSG_CONDITION					= "'%1' [%2]\n";
static const char * const MSG_ASSIGNED_TO				= "  assigned to %1\n";
static const char * const MSG_UNKNOWN_CONDITION			= "Assignment references undefined %1 '%2'.";

// Messages of assignInterfacesOrContactConditions()
static const char * const MSG_ASSIGNING_INTERFACES		= "Assigning interfaces\n";
static const char * const MSG_ASSIGNING_CONTACT_CONDS	= "Assigning contact conditions\n";
static const char * const MSG_PROGRAMMING_ERROR			= "Programming error! This function is only useful when type is "
														  "VALLORN::Assignment::ST_INTERFACE or VALLORN::Assignment::ST_CONTACTCOND ! "
														  "But you selected type: %1. ";
static const char * const MSG_ROTATION_AXIS				= "You must not assign interfaces to the rotation axis (left side) of a "
														  "rotation symmetric geometry.";
static const char * const MSG_DUPLICATE_CONTACT_COND	= "Duplicate assignment of contact condition, assigned to %2  %1\n";
// The placeholders are numbered by the order in which the caller passes its arguments, here
// location, range, name. The name printed first is therefore %3; reordering the arg() calls would
// swap the parts of the text.
static const char * const MSG_ASSIGNED					= "'%3' assigned to %2  %1\n";
static const char * const MSG_MISPLACED_INTERFACES		= "The following interfaces are assigned in the interior of the construction "
														  "(between two material elements) or to a void area. This is invalid and the "
														  "respective interface assignments are ignored in the calculation.";
static const char * const MSG_MISPLACED_CONTACT_CONDS	= "The following contact conditions are assigned at the boundary of the "
														  "construction to a void area. This is invalid and the respective contact "
														  "condition assignments are ignored in the calculation.";
static const char * const MSG_MISPLACED_NAME			= "  '%1'";


/*! Appends the condition to the condition list of every cell of the assignment's range,
	z outermost, then y, then x. Void cells carry the condition too. The range is checked by
	the matrix access.
*/
template <typename T>
static void assignToCells(KOR::matrix_3d<ElementData> & elementMatrix, const VALLORN::Range & r, T * cond,
						  std::vector<T *> ElementData::*list)
{
	// Both bounds of a range are inclusive: m_left = 2 and m_right = 4 covers three cells, and
	// equal bounds cover one. Nothing is replaced, so a cell covered by overlapping assignments
	// ends up with one entry for each of them, in assignment order.
	for (unsigned int k = r.m_back; k <= r.m_front; ++k)
		for (unsigned int j = r.m_bottom; j <= r.m_top; ++j)
			for (unsigned int i = r.m_left; i <= r.m_right; ++i)
				(elementMatrix.at(i, j, k).*list).push_back(cond);
}


// Resolves each initial condition assignment by name and appends a pointer to the condition to the
// covered cells. The lists are not cleared first, so a second call on the same matrix would enter
// every condition twice.
void ModelImpl::assignInitialConditions(KOR::matrix_3d<ElementData> & elementMatrix) {
	const char * const FUNC_ID = "[ModelImpl::assignInitialConditions]";
	KOR::message(MSG_ASSIGNING_ICS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;
	// Taken by reference because the cells store addresses of elements of this very vector. Adding
	// or removing conditions while the element matrix is in use could leave those pointers
	// dangling.
	std::vector<VALLORN::InitialCond> & ics = project.conditions.initialConditions;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_InitialCondition)
			continue;
		VALLORN::InitialCond * ic = nullptr;
		// The first condition with a matching name wins; a later one with the same name is never
		// reached.
		for (VALLORN::InitialCond & c : ics)
			if (c.m_name == a.m_reference) {
				ic = &c;
				break;
			}
		// An unknown name aborts the pass. Cells filled by earlier assignments keep their entries,
		// so the matrix is only partly assigned after this exception.
		if (ic == nullptr)
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_CONDITION).arg("initial condition").arg(a.m_reference), FUNC_ID);
		KOR::message(KOR::FormatText(MSG_CONDITION).arg(ic->m_name)
					 .arg(VALLORN::KeywordList::Keyword("InitialCond::condition_t", ic->m_type)), KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::message(KOR::FormatText(MSG_ASSIGNED_TO).arg(a.m_range.toString()), KOR::MSG_PROGRESS, FUNC_ID, 1);
		assignToCells(elementMatrix, a.m_range, ic, &ElementData::initialConditions);
	}
}


// Works like assignInitialConditions(), but on the field conditions and the separate
// fieldConditions list of the cells, so the two passes do not affect each other's results.
void ModelImpl::assignFieldConditions(KOR::matrix_3d<ElementData> & elementMatrix) {
	const char * const FUNC_ID = "[ModelImpl::assignFieldConditions]";
	KOR::message(MSG_ASSIGNING_FCS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;
	// Must be a reference for the same reason as the initial conditions: pointers to its elements
	// outlive this function in the cells.
	std::vector<VALLORN::FieldCond> & fcs = project.conditions.fieldConditions;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_FieldCondition)
			continue;
		VALLORN::FieldCond * fc = nullptr;
		for (VALLORN::FieldCond & c : fcs)
			if (c.m_name == a.m_reference) {
				fc = &c;
				break;
			}
		if (fc == nullptr)
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_CONDITION).arg("field condition").arg(a.m_reference), FUNC_ID);
		KOR::message(KOR::FormatText(MSG_CONDITION).arg(fc->m_name)
					 .arg(VALLORN::KeywordList::Keyword("FieldCond::condition_t", fc->m_type)), KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::message(KOR::FormatText(MSG_ASSIGNED_TO).arg(a.m_range.toString()), KOR::MSG_PROGRESS, FUNC_ID, 1);
		// The member pointer selects which list of the cell receives the condition; its element
		// type has to match the type of fc.
		assignToCells(elementMatrix, a.m_range, fc, &ElementData::fieldConditions);
	}
}


/*! The faces of a side matrix that an assignment location addresses in a direction; empty
	when the location belongs to another direction (or is Element or Coordinate).
*/
static std::vector<SideData *> facesOfLocation(KOR::matrix_3d<SideData> & sideMatrix, int direction,
											   const VALLORN::Assignment & a)
{
	std::vector<SideData *> faces;
	const VALLORN::Range & r = a.m_range;
	// incomplete ranges are dropped by the definition set-up (with a warning); the face index
	// "last + 1" must not wrap around for them
	const unsigned int unset = VALLORN::Range::UNSET;
	if (r.m_left == unset || r.m_right == unset || r.m_bottom == unset || r.m_top == unset ||
		r.m_back == unset || r.m_front == unset)
	{
		return faces;
	}
	if (direction == 0 && (a.m_location == VALLORN::Assignment::AL_Left || a.m_location == VALLORN::Assignment::AL_Right)) {
		// Face x lies on the low side of cell x, so the far side of a range is one past its last
		// cell. For cells 2 to 4, Left gives face 2 and Right gives face 5, which is also the Left
		// face of a range starting at cell 5.
		const unsigned int x = (a.m_location == VALLORN::Assignment::AL_Left) ? r.m_left : r.m_right + 1;
		for (unsigned int z = r.m_back; z <= r.m_front; ++z)
			for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
				faces.push_back(&sideMatrix.at(x, y, z));
	}
	else if (direction == 1 && (a.m_location == VALLORN::Assignment::AL_Bottom || a.m_location == VALLORN::Assignment::AL_Top)) {
		// Same rule in y: cells 0 to 3 give face 0 for Bottom and face 4 for Top. The side matrix
		// thus needs one more layer than there are cells in its own direction.
		const unsigned int y = (a.m_location == VALLORN::Assignment::AL_Bottom) ? r.m_bottom : r.m_top + 1;
		for (unsigned int z = r.m_back; z <= r.m_front; ++z)
			for (unsigned int x = r.m_left; x <= r.m_right; ++x)
				faces.push_back(&sideMatrix.at(x, y, z));
	}
	else if (direction == 2 && (a.m_location == VALLORN::Assignment::AL_Back || a.m_location == VALLORN::Assignment::AL_Front)) {
		const unsigned int z = (a.m_location == VALLORN::Assignment::AL_Back) ? r.m_back : r.m_front + 1;
		for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
			for (unsigned int x = r.m_left; x <= r.m_right; ++x)
				faces.push_back(&sideMatrix.at(x, y, z));
	}
	return faces;
}


// The direction (0 = x, 1 = y, 2 = z) must match the orientation of the side matrix, since it
// decides which locations are picked up and which index gets the extra face. Covering all
// locations takes one call per direction.
void ModelImpl::assignInterfacesOrContactConditions(int type, int direction, KOR::matrix_3d<SideData> & sideMatrix) {
	const char * const FUNC_ID = "[ModelImpl::assignInterfacesOrContactConditions]";
	const bool interfaces = (type == VALLORN::Assignment::AT_Interface);
	const bool contactConds = (type == VALLORN::Assignment::AT_ContactCondition);
	if (interfaces)
		KOR::message(MSG_ASSIGNING_INTERFACES, KOR::MSG_PROGRESS, FUNC_ID, 1);
	else if (contactConds)
		KOR::message(MSG_ASSIGNING_CONTACT_CONDS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	const bool rotationSymmetric = (project.discretization.geometryType() == VALLORN::Disc::G_RSym);
	// A set, so that a name is reported once per call however many of its faces are misplaced.
	std::set<std::string> misplaced;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (static_cast<int>(a.m_type) != type)
			continue;
		// Checked inside the loop, so an unsupported type throws only if the project holds an
		// assignment of that type.
		if (!interfaces && !contactConds)
			throw KOR::Exception(KOR::FormatText(MSG_PROGRAMMING_ERROR).arg(type), FUNC_ID);

		VALLORN::Interface * iface = nullptr;
		const VALLORN::ContactCond * cc = nullptr;
		if (interfaces) {
			for (VALLORN::Interface & i : project.conditions.interfaces)
				if (i.m_name == a.m_reference) {
					iface = &i;
					break;
				}
			if (iface == nullptr)
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_CONDITION).arg("interface").arg(a.m_reference), FUNC_ID);
		}
		else {
			for (const VALLORN::ContactCond & c : project.conditions.contactConditions)
				if (c.m_name == a.m_reference) {
					cc = &c;
					break;
				}
			if (cc == nullptr)
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_CONDITION).arg("contact condition").arg(a.m_reference), FUNC_ID);
		}

		// The name has already been resolved here, so an undefined reference throws even when its
		// location belongs to another direction.
		std::vector<SideData *> faces = facesOfLocation(sideMatrix, direction, a);
		if (faces.empty())
			continue;	// a location of another direction, Element or Coordinate

		const std::string locationText = VALLORN::KeywordList::Description("Assignment::location_t", a.m_location);
		for (SideData * s : faces) {
			const bool left = (s->elementLeft != nullptr);
			const bool right = (s->elementRight != nullptr);
			if (interfaces) {
				// True for exactly one neighbour. Faces between two elements and faces with none
				// on either side both count as misplaced.
				if (left != right) {
					// In a rotation symmetric geometry the x = 0 face is the axis, not an outer
					// surface, so this stops the pass instead of only giving a warning.
					if (rotationSymmetric && direction == 0 && a.m_location == VALLORN::Assignment::AL_Left && s->i == 0)
						throw KOR::Exception(MSG_ROTATION_AXIS, FUNC_ID);
					// Overwrites without a check: if two assignments address the same face, the
					// later one in the project's list wins.
					s->assignedInterface = iface;
				}
				else
					misplaced.insert(a.m_reference);
			}
			else {
				if (left && right) {
					// Unlike interfaces, a second contact condition on a face is an error, even if
					// it is the same one. Right of cells 2 to 4 and Left of cells 5 to 7 both
					// address face 5 and collide here. The pointers must therefore be null before
					// the pass starts.
					if (s->assignedContactCond != nullptr)
						throw KOR::Exception(KOR::FormatText(MSG_DUPLICATE_CONTACT_COND).arg(locationText)
											 .arg(a.m_range.toString()), FUNC_ID);
					s->assignedContactCond = cc;
				}
				else
					misplaced.insert(a.m_reference);
			}
		}
		// Logged once per assignment that has faces in this direction, even if some or all of them
		// were misplaced.
		KOR::message(KOR::FormatText(MSG_ASSIGNED).arg(locationText).arg(a.m_range.toString()).arg(a.m_reference),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	}

	// Misplaced faces are skipped one by one, so an assignment named here may still be in effect
	// on its other faces.
	if (!misplaced.empty()) {
		KOR::message(interfaces ? MSG_MISPLACED_INTERFACES : MSG_MISPLACED_CONTACT_CONDS, KOR::MSG_WARNING, nullptr, -1);
		for (const std::string & name : misplaced)
			KOR::message(KOR::FormatText(MSG_MISPLACED_NAME).arg(name), KOR::MSG_WARNING, nullptr, -1);
	}
}

} // namespace VALLORN_MODEL
