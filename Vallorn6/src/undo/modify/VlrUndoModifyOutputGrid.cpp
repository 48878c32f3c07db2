/*
 * Swaps one output grid with a stored version and carries a new name over to the output files that
 * write on it. Output grids are not assigned to ranges, so there are no assignments to rename
 * here.
 */
#include "VlrUndoModifyOutputGrid.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyOutputGrid::VlrUndoModifyOutputGrid(const QString & text, unsigned int index, const VALLORN::OutputGrid & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyOutputGrid::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.outputs.grids;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyOutputGrid", "m_idx < theProject().outputs.grids.size()");
	const std::string oldName = list[m_idx].m_name;
	// The incoming name, read while m_item still holds the incoming version.
	const std::string newName = m_item.m_name;
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		for (VALLORN::OutputFile & f : p.outputs.files)
			if (f.m_gridName == oldName)
				f.m_gridName = newName;
	}
	// Kind 3 is an output grid among list items, but a field condition among definitions.
	setModified(VlrProjectHandler::MT_LIST_ITEM_MODIFIED, kindData(3));
}


void VlrUndoModifyOutputGrid::redo() {
	undo();
}


void VlrUndoModifyOutputGrid::createAndPush(int index, const VALLORN::OutputGrid & item) {
	VlrUndoReferences::checkRename(theProject().outputs.grids, index, item.m_name, "[VlrUndoModifyOutputGrid::createAndPush]");
	(new VlrUndoModifyOutputGrid(tr("Modified output grid"), unsigned(index), item))->push();
}
