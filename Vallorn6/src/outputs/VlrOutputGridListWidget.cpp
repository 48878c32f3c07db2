/*
 * Connects a general interval list to the output grids of the project. The base class calls in
 * through the overrides: refresh() supplies the rows, and the add, edit and remove functions act
 * on a row that equals the index in the project's vector. Changes are made on a copy in the editor
 * and reach the project through undo commands.
 */
#include "VlrOutputGridListWidget.h"

#include <set>

#include <QAction>
#include <QTableWidget>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "VlrOpenHelp.h"
#include "VlrProjectHandler.h"
#include "VlrScheduleEditDialog.h"
#include "VlrSettings.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifyOutputGrid.h"
#include "VlrUndoRemoveOutputGrid.h"
#include "VlrUndoStack.h"
#include "VlrUniqueName.h"

namespace {

std::vector<VALLORN::OutputGrid> & grids() {
	return VlrProjectHandler::instance().project().outputs.grids;
}

// Covers row -1 too, which a table reports when nothing is current. functionId names the action in
// the error.
const VALLORN::OutputGrid & gridAt(int row, const char * functionId) {
	if (row < 0 || row >= int(grids().size()))
		throw KOR::Exception(KOR::FormatText("Output grid index %1 out of range.").arg(row), functionId);
	return grids()[row];
}

} // namespace


VlrOutputGridListWidget::VlrOutputGridListWidget(QWidget * parent) :
	VlrIntervalListWidget(parent, "VlrOutputGridListWidget", true)
{
	m_actionAdd->setToolTip(tr("Adds/imports a new output definition"));
	m_actionEdit->setToolTip(tr("Edits output definition"));
	m_actionDuplicate->setToolTip(tr("Create a copy of the currently selected output definition."));
	// Finds the help slot's action by object name, so the base constructor must have created it by
	// now.
	QMetaObject::connectSlotsByName(this);
}


bool VlrOutputGridListWidget::followsDefinitions(int /*modificationType*/, int definitionKind) const {
	// output files (5) name grids, a new one may name one at once
	return definitionKind == 5;
}


bool VlrOutputGridListWidget::followsListItems(int listKind) const {
	// the grids (3) themselves
	return listKind == 3;
}


// Use is decided by name: a grid counts as used if some output file carries its exact name.
void VlrOutputGridListWidget::refresh() {
	const VALLORN::Outputs & o = VlrProjectHandler::instance().project().outputs;
	std::set<std::string> used;
	for (const VALLORN::OutputFile & f : o.files)
		used.insert(f.m_gridName);
	fillRows(o.grids, used);
}


bool VlrOutputGridListWidget::addItem(bool duplicate) {
	VALLORN::OutputGrid g;
	g.m_name = tr("New output grid").toStdString();
	if (duplicate)
		g = gridAt(m_tableWidget->currentRow(), "[VlrOutputGridListWidget::on_actionDuplicate_triggered]");
	// Applies to the duplicate as well, whose copied name is by definition taken. The index -1
	// passed to the editor marks a grid that is not in the project yet.
	g.m_name = uniqueName(g.m_name, grids());
	if (!editDialog()->editOutputGrid(g, -1))
		return false;
	VlrUndoStack::instance().push(new VlrUndoAddListItem(tr("New output grid added"), g));
	return true;
}


void VlrOutputGridListWidget::editItem(int row) {
	VALLORN::OutputGrid g = gridAt(row, "[VlrOutputGridListWidget::on_actionEdit_triggered]");
	if (editDialog()->editOutputGrid(g, row))
		VlrUndoModifyOutputGrid::createAndPush(row, g);
}


void VlrOutputGridListWidget::removeItem(int row) {
	VlrUndoRemoveOutputGrid::createUndoAction(row);
}


void VlrOutputGridListWidget::on_actionHelp_triggered() {
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpOutputs);
}
