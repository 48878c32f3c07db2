/*
 * Removes a boundary condition by preparing complete new lists of boundary conditions and
 * interfaces and exchanging them with the project's. createUndoAction() does all the searching and
 * asks the user; undo() and redo() only swap, so a second swap brings both lists back.
 */
#include "VlrUndoRemoveBoundaryCond.h"

#include <algorithm>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

void VlrUndoRemoveBoundaryCond::undo() {
	VALLORN::Project & p = theProject();
	p.conditions.boundaryConditions.swap(m_bcs);
	p.conditions.interfaces.swap(m_interfaces);
	setModified(VlrProjectHandler::MT_LIST_ITEM_REMOVED, kindData(1));
}


void VlrUndoRemoveBoundaryCond::redo() {
	undo();
}


void VlrUndoRemoveBoundaryCond::createUndoAction(int index) {
	const VALLORN::Project & p = theProject();
	VlrUndoReferences::checkIndex(p.conditions.boundaryConditions, index, "Condition index %1 out of range.",
								  "[VlrUndoRemoveBoundaryCond::createUndoAction]");
	// A copy, because it is still needed for the search, the new list and the command text.
	const std::string name = p.conditions.boundaryConditions[std::size_t(index)].m_name;
	// References are erased in this copy, so a refusal below leaves the project as it was.
	std::vector<VALLORN::Interface> interfaces = p.conditions.interfaces;
	std::set<std::string> users;
	for (VALLORN::Interface & i : interfaces) {
		auto it = std::find(i.m_bcReferences.begin(), i.m_bcReferences.end(), name);
		if (it != i.m_bcReferences.end()) {
			users.insert(i.m_name);
			i.m_bcReferences.erase(it);
		}
	}
	// Asks only if an interface refers to the condition; an unused one goes without a question.
	if (!users.empty() && !VlrUndoReferences::confirmRemoval("VlrUndoRemoveBoundaryCond",
			QT_TRANSLATE_NOOP("VlrUndoRemoveBoundaryCond", "The definition is still being used by the following conditions: %1. "
							  "Should it be deleted anyway?"), users))
		return;
	VlrUndoRemoveBoundaryCond * cmd = new VlrUndoRemoveBoundaryCond;
	cmd->m_bcs = VlrUndoReferences::withoutName(p.conditions.boundaryConditions, name);
	cmd->m_interfaces = interfaces;
	cmd->setText(tr("Removed boundary condition '%1'").arg(QString::fromStdString(name)));
	cmd->push();
}
