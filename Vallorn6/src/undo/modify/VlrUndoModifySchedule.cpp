/*
 * Swaps one schedule with a stored version and carries a new name over to the conditions that use
 * it. createAndPush() checks index and name, then the pushed command repeats the same exchange for
 * undo() and redo().
 */
#include "VlrUndoModifySchedule.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifySchedule::VlrUndoModifySchedule(const QString & text, unsigned int index, const VALLORN::Schedule & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifySchedule::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.conditions.schedules;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifySchedule", "m_idx < theProject().conditions.schedules.size()");
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	// Leaves the replaced schedule in m_item, so that the next call puts it back.
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		// Two separate lists name schedules, and both must follow or the conditions would point to
		// a name that is gone.
		for (VALLORN::BoundaryCond & bc : p.conditions.boundaryConditions)
			if (bc.m_scheduleName == oldName)
				bc.m_scheduleName = newName;
		for (VALLORN::FieldCond & fc : p.conditions.fieldConditions)
			if (fc.m_scheduleName == oldName)
				fc.m_scheduleName = newName;
	}
	setModified(VlrProjectHandler::MT_LIST_ITEM_MODIFIED, kindData(2));
}


void VlrUndoModifySchedule::redo() {
	undo();
}


void VlrUndoModifySchedule::createAndPush(int index, const VALLORN::Schedule & item) {
	VlrUndoReferences::checkRename(theProject().conditions.schedules, index, item.m_name, "[VlrUndoModifySchedule::createAndPush]");
	(new VlrUndoModifySchedule(tr("Modified schedule"), unsigned(index), item))->push();
}
