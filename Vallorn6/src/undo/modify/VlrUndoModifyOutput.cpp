/*
 * Swaps one output file with a stored version and carries a new name over to the assignments and
 * to the field conditions that use the output as a sensor. The swap and all renames belong to one
 * call, so repeating it restores the earlier state.
 */
#include "VlrUndoModifyOutput.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoReferences.h"

VlrUndoModifyOutput::VlrUndoModifyOutput(const QString & text, unsigned int index, const VALLORN::OutputFile & item) : m_idx(index), m_item(item) {
	setText(text);
}


void VlrUndoModifyOutput::undo() {
	VALLORN::Project & p = theProject();
	auto & list = p.outputs.files;
	Q_ASSERT_X(m_idx < list.size(), "VlrUndoModifyOutput", "m_idx < theProject().outputs.files.size()");
	// Needed as copies, because the swap replaces the name at this index.
	const std::string oldName = list[m_idx].m_name;
	const std::string newName = m_item.m_name;
	std::swap(list[m_idx], m_item);
	if (oldName != newName) {
		// Covers the assignments only; the sensor references are plain strings in the field
		// conditions and need the loop below.
		p.renameAssignmentReferences(VALLORN::Assignment::AT_Output, oldName, newName);
		// energy sources follow an output as their sensor
		for (VALLORN::FieldCond & fc : p.conditions.fieldConditions)
			if (fc.m_sensorOutputReference == oldName)
				fc.m_sensorOutputReference = newName;
	}
	setModified(VlrProjectHandler::MT_DEFINITION_MODIFIED, kindData(5));
}


void VlrUndoModifyOutput::redo() {
	undo();
}


void VlrUndoModifyOutput::createAndPush(int index, const VALLORN::OutputFile & item) {
	VlrUndoReferences::checkRename(theProject().outputs.files, index, item.m_name, "[VlrUndoModifyOutput::createAndPush]");
	(new VlrUndoModifyOutput(tr("Modify output"), unsigned(index), item))->push();
}
