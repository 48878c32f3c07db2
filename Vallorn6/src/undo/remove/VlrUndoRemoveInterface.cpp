/*
 * Works out the interface and assignment lists as they are to look after the removal, then trades
 * them against the project's own. The creating function checks the index, asks the user and
 * filters; undo and redo swap and notify the views. After each swap the command holds the lists
 * for the opposite direction. The index serves to find a name, and interfaces sharing that name go
 * together.
 */
#include "VlrUndoRemoveInterface.h"

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

void VlrUndoRemoveInterface::exchange() {
	VALLORN::Project & p = theProject();
	p.conditions.interfaces.swap(m_interfaces);
	p.assignments.m_assignments.swap(m_assignments);
}


void VlrUndoRemoveInterface::undo() {
	exchange();
	setModified(VlrProjectHandler::MT_DEFINITION_ADDED, kindData(1));
}


void VlrUndoRemoveInterface::redo() {
	exchange();
	setModified(VlrProjectHandler::MT_DEFINITION_REMOVED, kindData(1));
}


void VlrUndoRemoveInterface::createRemoveDefinitionAction(int index) {
	const VALLORN::Project & p = theProject();
	VlrUndoReferences::checkIndex(p.conditions.interfaces, index, "Interface index %1 out of range.",
								  "[VlrUndoRemoveInterface::createRemoveDefinitionAction]");
	const VALLORN::Interface & iface = p.conditions.interfaces[std::size_t(index)];
	const std::string name = iface.m_name;
	std::set<std::string> users;
	// Conditions refer to the generated names, not to the interface's own name. An empty one is
	// skipped, as it would match blank references.
	for (const auto & generated : VlrUndoReferences::generatedNames(iface)) {
		if (generated.second.empty())
			continue;
		for (const VALLORN::BoundaryCond & bc : p.conditions.boundaryConditions)
			for (const std::string & ref : bc.m_ccReferences)
				if (ref == generated.second)
					users.insert(bc.m_name);
		for (const VALLORN::FieldCond & fc : p.conditions.fieldConditions)
			for (const std::string & ref : fc.m_ccReferences)
				if (ref == generated.second)
					users.insert(fc.m_name);
	}
	// Declining leaves the project untouched, since no command exists yet.
	if (!users.empty() && !VlrUndoReferences::confirmRemoval("VlrUndoRemoveInterface",
			QT_TRANSLATE_NOOP("VlrUndoRemoveInterface", "The definition is still being used by the following conditions: %1. "
							  "Should it be deleted anyway?"), users))
		return;
	VlrUndoRemoveInterface * cmd = new VlrUndoRemoveInterface;
	cmd->m_interfaces = VlrUndoReferences::withoutName(p.conditions.interfaces, name);
	// An assignment of another type stays even when its reference has the same name.
	for (const VALLORN::Assignment & a : p.assignments.m_assignments)
		if (a.m_type != VALLORN::Assignment::AT_Interface || a.m_reference != name)
			cmd->m_assignments.push_back(a);
	cmd->setText(tr("Removed definition '%1' of type '%2'").arg(QString::fromStdString(name), tr("Surface/Boundary")));
	cmd->push();
}
