/*
 * Swaps one climate condition with a stored version and, if the name differs, hands the rename to
 * VlrUndoReferences. The swap leaves the previous version in m_item, so the next call goes the
 * opposite way, names included.
 */
#include "VlrUndoModifyClimateCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyClimateCond::VlrUndoModifyClimateCond(const QString & text, unsigned int index, const VALLORN::ClimateCond & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyClimateCond::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.conditions.climateConditions;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyClimateCond", "m_idx < theProject().conditions.climateConditions.size()");
	// Has to be read before the swap. With "A" in the list and "B" in m_item, the first call
	// renames A to B and the next one B to A.
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		VlrUndoReferences::renameClimateReferences(p, oldName, newName);
	}
	setModified(VlrProjectHandler::MT_LIST_ITEM_MODIFIED, kindData(0));
}


void VlrUndoModifyClimateCond::redo() {
	undo();
}


void VlrUndoModifyClimateCond::createAndPush(int index, const VALLORN::ClimateCond & item) {
	VlrUndoReferences::checkRename(theProject().conditions.climateConditions, index, item.m_name, "[VlrUndoModifyClimateCond::createAndPush]");
	(new VlrUndoModifyClimateCond(tr("Modify climate condition"), unsigned(index), item))->push();
}
