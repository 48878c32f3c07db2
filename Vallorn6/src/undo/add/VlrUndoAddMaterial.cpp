/*
 * Adds a material reference by exchanging the project's whole reference list with a prepared one.
 */
#include "VlrUndoAddMaterial.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

VlrUndoAddMaterial::VlrUndoAddMaterial(const QString & text, const std::vector<VALLORN::MaterialReference> & refs) : m_refs(refs) {
	setText(text);
}


void VlrUndoAddMaterial::undo() {
	// After the swap m_refs holds the replaced list, so the same call serves both directions.
	theProject().materials.m_materialReferences.swap(m_refs);
	setModified(VlrProjectHandler::MT_MATERIAL_ADDED);
}


void VlrUndoAddMaterial::redo() {
	undo();
}


void VlrUndoAddMaterial::createAndPush(const VALLORN::MaterialReference & ref) {
	// Works on a copy; the project's own list is not touched here.
	std::vector<VALLORN::MaterialReference> refs = theProject().materials.m_materialReferences;
	refs.push_back(ref);
	(new VlrUndoAddMaterial(tr("Adding material '%1'").arg(QString::fromStdString(ref.m_name)), refs))->push();
}
