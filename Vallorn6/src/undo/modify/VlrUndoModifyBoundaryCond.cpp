/*
 * Exchanges one boundary condition with a stored version and carries a changed name over to the
 * interfaces that refer to it. createAndPush() checks index and name first; undo() and redo() then
 * run the same exchange.
 */
#include "VlrUndoModifyBoundaryCond.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyBoundaryCond::VlrUndoModifyBoundaryCond(const QString & text, unsigned int index, const VALLORN::BoundaryCond & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyBoundaryCond::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.conditions.boundaryConditions;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyBoundaryCond", "m_idx < theProject().conditions.boundaryConditions.size()");
	// Both names are copied before the swap, because afterwards list[m_idx] and m_item have traded
	// contents.
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		// An interface can list several conditions, so every entry is compared.
		for (VALLORN::Interface & i : p.conditions.interfaces)
			for (std::string & ref : i.m_bcReferences)
				if (ref == oldName)
					ref = newName;
	}
	// Kind 1 is a boundary condition among list items, but an interface among definitions.
	setModified(VlrProjectHandler::MT_LIST_ITEM_MODIFIED, kindData(1));
}


void VlrUndoModifyBoundaryCond::redo() {
	undo();
}


void VlrUndoModifyBoundaryCond::createAndPush(int index, const VALLORN::BoundaryCond & item) {
	VlrUndoReferences::checkRename(theProject().conditions.boundaryConditions, index, item.m_name, "[VlrUndoModifyBoundaryCond::createAndPush]");
	(new VlrUndoModifyBoundaryCond(tr("Modify boundary condition"), unsigned(index), item))->push();
}
