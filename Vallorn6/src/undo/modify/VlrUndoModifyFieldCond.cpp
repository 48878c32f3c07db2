/*
 * Swaps one field condition with a stored version and renames the assignments that refer to it.
 * createAndPush() checks the request before a command exists, so undo() can work directly on the
 * stored index.
 */
#include "VlrUndoModifyFieldCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyFieldCond::VlrUndoModifyFieldCond(const QString & text, unsigned int index, const VALLORN::FieldCond & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyFieldCond::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.conditions.fieldConditions;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyFieldCond", "m_idx < theProject().conditions.fieldConditions.size()");
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	// From here on m_item holds the version that was in the list, ready for the next call in the
	// other direction.
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		// Skipped for an unchanged name, since the references then still fit.
		p.renameAssignmentReferences(VALLORN::Assignment::AT_FieldCondition, oldName, newName);
	}
	setModified(VlrProjectHandler::MT_DEFINITION_MODIFIED, kindData(3));
}


void VlrUndoModifyFieldCond::redo() {
	undo();
}


void VlrUndoModifyFieldCond::createAndPush(int index, const VALLORN::FieldCond & item) {
	VlrUndoReferences::checkRename(theProject().conditions.fieldConditions, index, item.m_name, "[VlrUndoModifyFieldCond::createAndPush]");
	(new VlrUndoModifyFieldCond(tr("Modify field condition"), unsigned(index), item))->push();
}
