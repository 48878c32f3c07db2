/*
 * Removes a climate condition by exchanging three lists with the project's: the climate
 * conditions, and the boundary and field conditions with their references cleared.
 * createUndoAction() prepares the lists and asks the user, while undo() and redo() only swap.
 */
#include "VlrUndoRemoveClimateCond.h"

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

void VlrUndoRemoveClimateCond::undo() {
	VALLORN::Project & p = theProject();
	p.conditions.climateConditions.swap(m_ccs);
	p.conditions.boundaryConditions.swap(m_bcs);
	p.conditions.fieldConditions.swap(m_fcs);
	setModified(VlrProjectHandler::MT_LIST_ITEM_REMOVED, kindData(0));
}


void VlrUndoRemoveClimateCond::redo() {
	undo();
}


void VlrUndoRemoveClimateCond::createUndoAction(int index) {
	const VALLORN::Project & p = theProject();
	VlrUndoReferences::checkIndex(p.conditions.climateConditions, index, "Condition index %1 out of range.",
								  "[VlrUndoRemoveClimateCond::createUndoAction]");
	const std::string name = p.conditions.climateConditions[std::size_t(index)].m_name;
	// the references are cleared on a copy of the referring lists
	VALLORN::Project changed;
	// Only these two lists are filled, as they are the ones the command exchanges later.
	changed.conditions.boundaryConditions = p.conditions.boundaryConditions;
	changed.conditions.fieldConditions = p.conditions.fieldConditions;
	std::set<std::string> users;
	// Renaming to an empty string clears the references, and the same pass collects the names of
	// the users for the question.
	VlrUndoReferences::renameClimateReferences(changed, name, std::string(), &users);
	if (!users.empty() && !VlrUndoReferences::confirmRemoval("VlrUndoRemoveClimateCond",
			QT_TRANSLATE_NOOP("VlrUndoRemoveClimateCond", "The definition is still being used by the following conditions: %1. "
							  "Should it be deleted anyway?"), users))
		return;
	VlrUndoRemoveClimateCond * cmd = new VlrUndoRemoveClimateCond;
	// Works by name, so further climate conditions of the same name go too.
	cmd->m_ccs = VlrUndoReferences::withoutName(p.conditions.climateConditions, name);
	// Swapping hands the prepared lists over without another copy; changed is not used afterwards.
	cmd->m_bcs.swap(changed.conditions.boundaryConditions);
	cmd->m_fcs.swap(changed.conditions.fieldConditions);
	cmd->setText(tr("Removed climate condition '%1'").arg(QString::fromStdString(name)));
	cmd->push();
}
