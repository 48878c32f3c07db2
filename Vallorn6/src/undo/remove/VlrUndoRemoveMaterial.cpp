/*
 * Swaps the project's material references and assignments with filtered copies held by the
 * command. The creating function prepares both copies without touching the project. A swap is its
 * own inverse, so redo can call undo, and both send the same notification.
 */
#include "VlrUndoRemoveMaterial.h"

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

void VlrUndoRemoveMaterial::undo() {
	VALLORN::Project & p = theProject();
	p.materials.m_materialReferences.swap(m_refs);
	p.assignments.m_assignments.swap(m_assignments);
	setModified(VlrProjectHandler::MT_MATERIAL_REMOVED);
}


void VlrUndoRemoveMaterial::redo() {
	undo();
}


void VlrUndoRemoveMaterial::createUndoAction(int index) {
	const VALLORN::Project & p = theProject();
	VlrUndoReferences::checkIndex(p.materials.m_materialReferences, index, "Material index %1 out of range.",
								  "[VlrUndoRemoveMaterial::createUndoAction]");
	const std::string name = p.materials.m_materialReferences[std::size_t(index)].m_name;
	VlrUndoRemoveMaterial * cmd = new VlrUndoRemoveMaterial;
	cmd->setText(tr("Removed material '%1'").arg(QString::fromStdString(name)));
	cmd->m_refs = VlrUndoReferences::withoutName(p.materials.m_materialReferences, name);
	// The type is tested as well as the name, so an interface assignment whose reference equals
	// the material's name is kept.
	for (const VALLORN::Assignment & a : p.assignments.m_assignments)
		if (a.m_type != VALLORN::Assignment::AT_Material || a.m_reference != name)
			cmd->m_assignments.push_back(a);
	cmd->push();
}
