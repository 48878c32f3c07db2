/*
 * Trades the project's output grids and output files against prepared lists in which the grid is
 * gone and its references are blank. One swap serves both directions, so redo calls undo.
 */
#include "VlrUndoRemoveOutputGrid.h"

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

void VlrUndoRemoveOutputGrid::undo() {
	VALLORN::Project & p = theProject();
	p.outputs.grids.swap(m_grids);
	p.outputs.files.swap(m_files);
	setModified(VlrProjectHandler::MT_LIST_ITEM_REMOVED, kindData(3));
}


void VlrUndoRemoveOutputGrid::redo() {
	undo();
}


void VlrUndoRemoveOutputGrid::createUndoAction(int index) {
	const VALLORN::Project & p = theProject();
	VlrUndoReferences::checkIndex(p.outputs.grids, index, "Definition index %1 out of range.",
								  "[VlrUndoRemoveOutputGrid::createUndoAction]");
	const std::string name = p.outputs.grids[std::size_t(index)].m_name;
	// The references are cleared in a copy, so the project stays unchanged if the user declines
	// below. The loop also collects the file names for the question.
	std::vector<VALLORN::OutputFile> files = p.outputs.files;
	std::set<std::string> users;
	for (VALLORN::OutputFile & f : files)
		if (f.m_gridName == name) {
			f.m_gridName.clear();
			users.insert(f.m_name);
		}
	if (!users.empty() && !VlrUndoReferences::confirmRemoval("VlrUndoRemoveOutputGrid",
			QT_TRANSLATE_NOOP("VlrUndoRemoveOutputGrid", "The output grid is still being used by the following output files: %1. "
							  "Should it be deleted anyway?"), users))
		return;
	VlrUndoRemoveOutputGrid * cmd = new VlrUndoRemoveOutputGrid;
	cmd->m_grids = VlrUndoReferences::withoutName(p.outputs.grids, name);
	// Hands the edited list over without copying it again.
	cmd->m_files.swap(files);
	cmd->setText(tr("Removed output grid '%1'").arg(QString::fromStdString(name)));
	cmd->push();
}
