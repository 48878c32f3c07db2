/*
 * Supplies the schedule-specific parts of a dock list whose row actions the base class declares:
 * which modifications matter, how the rows are filled and how a schedule is added, edited or
 * removed. Adding and editing run the shared dialog on a local copy, and an undo command follows
 * only when it is accepted. Row numbers serve directly as indexes into the project's schedules, so
 * the rows have to keep that order.
 */
#include "VlrScheduleListWidget.h"

#include <set>

#include <QAction>
#include <QTableWidget>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrScheduleEditDialog.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifySchedule.h"
#include "VlrUndoRemoveSchedule.h"
#include "VlrUniqueName.h"

namespace {

std::vector<VALLORN::Schedule> & schedules() {
	return VlrProjectHandler::instance().project().conditions.schedules;
}

// The current row is -1 when the table has none, which ends in the exception instead of a bad
// access.
const VALLORN::Schedule & scheduleAt(int row, const char * functionId) {
	if (row < 0 || row >= int(schedules().size()))
		throw KOR::Exception(KOR::FormatText("Index %1 out of range.").arg(row), functionId);
	return schedules()[row];
}

} // namespace


VlrScheduleListWidget::VlrScheduleListWidget(QWidget * parent) :
	VlrIntervalListWidget(parent, "VlrScheduleListWidget", false)
{
	m_actionAdd->setToolTip(tr("Adds a new schedule"));
	m_actionEdit->setToolTip(tr("Edits the selected schedule"));
	QMetaObject::connectSlotsByName(this);
}


bool VlrScheduleListWidget::followsDefinitions(int modificationType, int definitionKind) const {
	// field conditions (3) name schedules, a new one may name one at once; edits and removals
	// of contact conditions (4) refresh too
	if (modificationType == VlrProjectHandler::MT_DEFINITION_ADDED)
		return definitionKind == 3;
	return definitionKind == 3 || definitionKind == 4;
}


bool VlrScheduleListWidget::followsListItems(int listKind) const {
	// boundary conditions (1) name schedules (2, the list's own)
	return listKind == 1 || listKind == 2;
}


void VlrScheduleListWidget::refresh() {
	const VALLORN::Conditions & c = VlrProjectHandler::instance().project().conditions;
	// Collects the names that conditions refer to; fillRows() gets them along with the schedules
	// to tell used from unused ones.
	std::set<std::string> used;
	for (const VALLORN::BoundaryCond & bc : c.boundaryConditions)
		used.insert(bc.m_scheduleName);
	for (const VALLORN::FieldCond & fc : c.fieldConditions)
		used.insert(fc.m_scheduleName);
	fillRows(c.schedules, used);
}


bool VlrScheduleListWidget::addItem(bool duplicate) {
	VALLORN::Schedule s;
	s.m_name = tr("New schedule").toStdString();
	if (duplicate)
		s = scheduleAt(m_tableWidget->currentRow(), "[VlrScheduleListWidget::on_actionDuplicate_triggered]");
	// A duplicate has brought its source's name along by now, so the free name is derived from
	// that one, else from the default.
	s.m_name = uniqueName(s.m_name, schedules());
	if (!editDialog()->editSchedule(s, -1))
		return false;
	(new VlrUndoAddListItem(tr("New schedule added"), s))->push();
	return true;
}


void VlrScheduleListWidget::editItem(int row) {
	VALLORN::Schedule s = scheduleAt(row, "[VlrScheduleListWidget::on_actionEdit_triggered]");
	if (editDialog()->editSchedule(s, row))
		VlrUndoModifySchedule::createAndPush(row, s);
}


void VlrScheduleListWidget::removeItem(int row) {
	VlrUndoRemoveSchedule::createUndoAction(row);
}
