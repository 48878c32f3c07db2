/*
 * Adds an item to one of four project lists and takes it off again. The constructor overload
 * picked by the item's type sets m_listKind and fills the one matching member. Both undo() and
 * redo() switch on that number, which also goes into the change report.
 */
#include "VlrUndoAddListItem.h"

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

VlrUndoAddListItem::VlrUndoAddListItem(const QString & text, const VALLORN::ClimateCond & cc) : m_listKind(0), m_cc(cc) {
	setText(text);
}


VlrUndoAddListItem::VlrUndoAddListItem(const QString & text, const VALLORN::BoundaryCond & bc) : m_listKind(1), m_bc(bc) {
	setText(text);
}


VlrUndoAddListItem::VlrUndoAddListItem(const QString & text, const VALLORN::Schedule & schedule) :
	m_listKind(2), m_schedule(schedule)
{
	setText(text);
}


VlrUndoAddListItem::VlrUndoAddListItem(const QString & text, const VALLORN::OutputGrid & grid) : m_listKind(3), m_grid(grid) {
	setText(text);
}


void VlrUndoAddListItem::undo() {
	VALLORN::Project & p = theProject();
	// The item to drop is found by its position, so the chosen list must end as redo() left it.
	switch (m_listKind) {
		case 0: p.conditions.climateConditions.pop_back(); break;
		case 1: p.conditions.boundaryConditions.pop_back(); break;
		case 2: p.conditions.schedules.pop_back(); break;
		default: p.outputs.grids.pop_back(); break;
	}
	setModified(VlrProjectHandler::MT_LIST_ITEM_REMOVED, kindData(m_listKind));
}


void VlrUndoAddListItem::redo() {
	VALLORN::Project & p = theProject();
	switch (m_listKind) {
		case 0: p.conditions.climateConditions.push_back(m_cc); break;
		case 1: p.conditions.boundaryConditions.push_back(m_bc); break;
		case 2: p.conditions.schedules.push_back(m_schedule); break;
		// Stands for kind 3, the one value left that a constructor sets.
		default: p.outputs.grids.push_back(m_grid); break;
	}
	setModified(VlrProjectHandler::MT_LIST_ITEM_ADDED, kindData(m_listKind));
}
