/*
 * Swaps one x step, one y step and the assignment list with the values held by the command, then
 * notifies the views.
 */
#include "VlrUndoCellDimension.h"

#include "VlrProjectHandler.h"

VlrUndoCellDimension::VlrUndoCellDimension(const QString & text, double width, double height,
										   const std::pair<quint32, quint32> & indices,
										   const std::vector<VALLORN::Assignment> & assignments) :
	m_width(width), m_height(height), m_indices{ indices.first, indices.second }, m_assignments(assignments)
{
	setText(text);
}


void VlrUndoCellDimension::undo() {
	VALLORN::Project & p = theProject();
	// The indices are not checked here; they must fit the step lists at every undo and redo.
	std::swap(p.discretization.m_xSteps.m_values[m_indices[0]], m_width);
	std::swap(p.discretization.m_ySteps.m_values[m_indices[1]], m_height);
	p.assignments.m_assignments.swap(m_assignments);
	setModified(VlrProjectHandler::MT_CELL_DIMENSION, m_indices);
}


void VlrUndoCellDimension::redo() {
	undo();
}
