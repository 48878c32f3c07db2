/*
 * Swaps one material reference with a stored version and renames the assignments that use it.
 * undo() and redo() are the same exchange, so the number of calls made decides which version is in
 * the project.
 */
#include "VlrUndoModifyMaterial.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyMaterial::VlrUndoModifyMaterial(const QString & text, unsigned int index, const VALLORN::MaterialReference & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyMaterial::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.materials.m_materialReferences;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyMaterial", "m_idx < theProject().materials.m_materialReferences.size()");
	// Taken before the swap. Changing "Brick" to "Clay" gives oldName "Brick" on the first call
	// and "Clay" on the second, so the assignments follow both ways.
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		p.renameAssignmentReferences(VALLORN::Assignment::AT_Material, oldName, newName);
	}
	setModified(VlrProjectHandler::MT_MATERIAL_MODIFIED, nullptr);
}


void VlrUndoModifyMaterial::redo() {
	undo();
}


void VlrUndoModifyMaterial::createAndPush(int index, const VALLORN::MaterialReference & item) {
	// Comes before the command is created, so a rejected edit leaves nothing to delete.
	VlrUndoReferences::checkRename(theProject().materials.m_materialReferences, index, item.m_name, "[VlrUndoModifyMaterial::createAndPush]");
	(new VlrUndoModifyMaterial(tr("Modify material reference '%1'").arg(QString::fromStdString(item.m_name)), unsigned(index), item))->push();
}
