/*
 * Removes one interface, condition or output file together with the assignments that refer to it.
 * createRemoveDefinitionAction() prepares a shortened copy of the one list chosen by kind and a
 * filtered copy of the assignments. exchange() swaps both with the project's, so undo() and redo()
 * differ only in what they report.
 */
#include "VlrUndoRemoveDefinition.h"

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

namespace {

/*! Copy of the list without the element at the index; its name. */
template <typename T>
std::vector<T> withoutIndex(const std::vector<T> & list, int index, const char * message, std::string & name) {
	// Must come first, since it throws for a bad index before the list is accessed.
	VlrUndoReferences::checkIndex(list, index, message, "[VlrUndoRemoveDefinition::createRemoveDefinitionAction]");
	name = list[std::size_t(index)].m_name;
	std::vector<T> r = list;
	r.erase(r.begin() + index);
	return r;
}

} // namespace


void VlrUndoRemoveDefinition::exchange() {
	VALLORN::Project & p = theProject();
	// Only the list of this kind was prepared. Swapping another one would put an empty list into
	// the project.
	switch (m_kind) {
		case 1: p.conditions.interfaces.swap(m_interfaces); break;
		case 2: p.conditions.initialConditions.swap(m_initialConds); break;
		case 3: p.conditions.fieldConditions.swap(m_fieldConds); break;
		case 4: p.conditions.contactConditions.swap(m_contactConds); break;
		// Stands for kind 5, as other numbers are refused when the command is created.
		default: p.outputs.files.swap(m_outputs); break;
	}
	p.assignments.m_assignments.swap(m_assignments);
}


void VlrUndoRemoveDefinition::undo() {
	exchange();
	setModified(VlrProjectHandler::MT_DEFINITION_ADDED, kindData(m_kind));
}


void VlrUndoRemoveDefinition::redo() {
	exchange();
	setModified(VlrProjectHandler::MT_DEFINITION_REMOVED, kindData(m_kind));
}


void VlrUndoRemoveDefinition::createRemoveDefinitionAction(int kind, int index) {
	const char * const FUNC_ID = "[VlrUndoRemoveDefinition::createRemoveDefinitionAction]";
	const VALLORN::Project & p = theProject();
	VlrUndoRemoveDefinition * cmd = new VlrUndoRemoveDefinition;
	cmd->m_kind = kind;
	std::string name;
	QString type;
	// The command already exists while the index and kind are checked, so an exception has to pass
	// through the catch block that deletes it.
	try {
		switch (kind) {
			case 1:
				cmd->m_interfaces = withoutIndex(p.conditions.interfaces, index, "Interface index %1 out of range.", name);
				type = tr("Surface/Boundary");
				break;
			case 2:
				cmd->m_initialConds = withoutIndex(p.conditions.initialConditions, index, "Initial condition index %1 out of range.", name);
				type = tr("Initial Condition");
				break;
			case 3:
				cmd->m_fieldConds = withoutIndex(p.conditions.fieldConditions, index, "Field condition index %1 out of range.", name);
				type = tr("Field Condition");
				break;
			case 4:
				cmd->m_contactConds = withoutIndex(p.conditions.contactConditions, index, "Contact condition index %1 out of range.", name);
				type = tr("Contact Condition");
				break;
			case 5:
				cmd->m_outputs = withoutIndex(p.outputs.files, index, "Output file index %1 out of range.", name);
				type = tr("Output File");
				break;
			default:
				throw KOR::Exception(KOR::FormatText("Definition kind %1 unknown.").arg(kind), FUNC_ID);
		}
	}
	catch (...) {
		delete cmd;
		throw;
	}
	// Keeps an assignment if its type or its name differs. For kind 3 and name "B", a type 3
	// assignment to "B" is dropped, while a type 2 assignment to "B" and a type 3 assignment to
	// "C" stay. This needs the numbers of kind and m_type to agree.
	for (const VALLORN::Assignment & a : p.assignments.m_assignments)
		if (int(a.m_type) != kind || a.m_reference != name)
			cmd->m_assignments.push_back(a);
	cmd->setText(tr("Removed definition '%1' of type '%2'").arg(QString::fromStdString(name), type));
	cmd->push();
}
