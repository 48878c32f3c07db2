/*
 * Exchanges three condition lists of the project, schedules, boundary conditions and field
 * conditions, with versions prepared when the command is created. All three change before the
 * views are notified, so they do not see a condition naming a schedule already removed. Redo calls
 * undo because the swap reverses itself.
 */
#include "VlrUndoRemoveSchedule.h"

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

void VlrUndoRemoveSchedule::undo() {
	VALLORN::Project & p = theProject();
	p.conditions.schedules.swap(m_schedules);
	p.conditions.boundaryConditions.swap(m_bcs);
	p.conditions.fieldConditions.swap(m_fcs);
	setModified(VlrProjectHandler::MT_LIST_ITEM_REMOVED, kindData(2));
}


void VlrUndoRemoveSchedule::redo() {
	undo();
}


void VlrUndoRemoveSchedule::createUndoAction(int index) {
	const VALLORN::Project & p = theProject();
	VlrUndoReferences::checkIndex(p.conditions.schedules, index, "Definition index %1 out of range.",
								  "[VlrUndoRemoveSchedule::createUndoAction]");
	const std::string name = p.conditions.schedules[std::size_t(index)].m_name;
	// Working copies: declining the question drops them and leaves the project as it was.
	std::vector<VALLORN::BoundaryCond> bcs = p.conditions.boundaryConditions;
	std::vector<VALLORN::FieldCond> fcs = p.conditions.fieldConditions;
	std::set<std::string> users;
	for (VALLORN::BoundaryCond & bc : bcs)
		if (bc.m_scheduleName == name) {
			bc.m_scheduleName.clear();
			// A set lists each name once, even when a boundary and a field condition share it.
			users.insert(bc.m_name);
		}
	for (VALLORN::FieldCond & fc : fcs)
		if (fc.m_scheduleName == name) {
			fc.m_scheduleName.clear();
			users.insert(fc.m_name);
		}
	if (!users.empty() && !VlrUndoReferences::confirmRemoval("VlrUndoRemoveSchedule",
			QT_TRANSLATE_NOOP("VlrUndoRemoveSchedule", "The schedule is still being used by the following conditions: %1. "
							  "Should it be deleted anyway?"), users))
		return;
	VlrUndoRemoveSchedule * cmd = new VlrUndoRemoveSchedule;
	cmd->m_schedules = VlrUndoReferences::withoutName(p.conditions.schedules, name);
	cmd->m_bcs.swap(bcs);
	cmd->m_fcs.swap(fcs);
	cmd->setText(tr("Removed schedule '%1'").arg(QString::fromStdString(name)));
	cmd->push();
}
