/*
 * Swaps one initial condition with a stored version, renames the assignments that refer to it and
 * reports a changed definition of kind 2. The command keeps a single copy, which is the new
 * version before redo() and the old one after it.
 */
#include "VlrUndoModifyInitialCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyInitialCond::VlrUndoModifyInitialCond(const QString & text, unsigned int index, const VALLORN::InitialCond & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyInitialCond::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.conditions.initialConditions;
	// The command finds its item by position, so the list must have the same order as when the
	// command was made.
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyInitialCond", "m_idx < theProject().conditions.initialConditions.size()");
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		// Assignments refer to the condition by name and would lose it without this.
		p.renameAssignmentReferences(VALLORN::Assignment::AT_InitialCondition, oldName, newName);
	}
	setModified(VlrProjectHandler::MT_DEFINITION_MODIFIED, kindData(2));
}


void VlrUndoModifyInitialCond::redo() {
	undo();
}


void VlrUndoModifyInitialCond::createAndPush(int index, const VALLORN::InitialCond & item) {
	VlrUndoReferences::checkRename(theProject().conditions.initialConditions, index, item.m_name, "[VlrUndoModifyInitialCond::createAndPush]");
	(new VlrUndoModifyInitialCond(tr("Modify initial condition"), unsigned(index), item))->push();
}
