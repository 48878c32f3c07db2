/*
 * Swaps one interface with a stored version and updates two sorts of references: assignments that
 * hold the interface's name, and climate references to names generated from the interface. Both
 * sets of names are taken before the swap, and the renames follow it.
 */
#include "VlrUndoModifyInterface.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyInterface::VlrUndoModifyInterface(const QString & text, unsigned int index, const VALLORN::Interface & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyInterface::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.conditions.interfaces;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyInterface", "m_idx < theProject().conditions.interfaces.size()");
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	// The maps are built while list[m_idx] is still the outgoing version and m_item the incoming
	// one; after the swap they would be reversed.
	const std::map<int, std::string> oldGenerated = VlrUndoReferences::generatedNames(list[m_idx]);
	const std::map<int, std::string> newGenerated = VlrUndoReferences::generatedNames(m_item);
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		p.renameAssignmentReferences(VALLORN::Assignment::AT_Interface, oldName, newName);
	}
	// Runs even if m_name stays the same, as it compares the generated names instead.
	VlrUndoReferences::renameGeneratedClimateReferences(p, oldGenerated, newGenerated);
	setModified(VlrProjectHandler::MT_DEFINITION_MODIFIED, kindData(1));
}


void VlrUndoModifyInterface::redo() {
	undo();
}


void VlrUndoModifyInterface::createAndPush(int index, const VALLORN::Interface & item) {
	VlrUndoReferences::checkRename(theProject().conditions.interfaces, index, item.m_name, "[VlrUndoModifyInterface::createAndPush]");
	(new VlrUndoModifyInterface(tr("Modify interface"), unsigned(index), item))->push();
}
