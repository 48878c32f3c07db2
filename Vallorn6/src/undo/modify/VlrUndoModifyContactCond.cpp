/*
 * Swaps one contact condition with a stored version and keeps the references by name in step. They
 * sit in two places, the assignments and the boundary conditions, and both are renamed in the same
 * call as the swap. Running that call again reverses everything, which is why redo() simply calls
 * undo().
 */
#include "VlrUndoModifyContactCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyContactCond::VlrUndoModifyContactCond(const QString & text, unsigned int index, const VALLORN::ContactCond & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyContactCond::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.conditions.contactConditions;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyContactCond", "m_idx < theProject().conditions.contactConditions.size()");
	// Copies, not references: the swap below would change what a reference shows.
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		// The type limits the rename to contact conditions, so assignments of another type that
		// use the same name keep it.
		p.renameAssignmentReferences(VALLORN::Assignment::AT_ContactCondition, oldName, newName);
		// boundary conditions name their contact condition, too
		for (VALLORN::BoundaryCond & bc : p.conditions.boundaryConditions)
			if (bc.m_contactConditionName == oldName)
				bc.m_contactConditionName = newName;
	}
	setModified(VlrProjectHandler::MT_DEFINITION_MODIFIED, kindData(4));
}


void VlrUndoModifyContactCond::redo() {
	undo();
}


void VlrUndoModifyContactCond::createAndPush(int index, const VALLORN::ContactCond & item) {
	VlrUndoReferences::checkRename(theProject().conditions.contactConditions, index, item.m_name, "[VlrUndoModifyContactCond::createAndPush]");
	(new VlrUndoModifyContactCond(tr("Modify contact condition"), unsigned(index), item))->push();
}
