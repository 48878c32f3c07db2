#include "VlrOutputGridListWidget.h"

#include <set>

#include <QAction>
#include <QTableWidget>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "VlrMainWindow.h"
#include "VlrProjectHandler.h"
#include "VlrScheduleEditDialog.h"
#include "VlrSettings.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifyOutputGrid.h"
#include "VlrUndoRemoveOutputGrid.h"
#include "VlrUniqueName.h"

namespace {

std::vector<VALLORN::OutputGrid> & grids() {
	return VlrProjectHandler::instance().project().outputs.grids;
}

const VALLORN::OutputGrid & gridAt(int row, const char * functionId) {
	if (row < 0 || row >= int(grids().size()))
		throw KOR::Exception(KOR::FormatText("Output grid index %1 out of range.").arg(row), functionId);
	return grids()[row];
}

} // namespace


VlrOutputGridListWidget::VlrOutputGridListWidget(QWidget * parent) :
	VlrDockListWidget(parent, "VlrOutputGridListWidget", true)
{
	m_actionAdd->setToolTip(tr("Adds/imports a new output definition"));
	m_actionEdit->setToolTip(tr("Edits output definition"));
	m_actionDuplicate->setToolTip(tr("Create a copy of the currently selected output definition."));
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrOutputGridListWidget::onModified);
	QMetaObject::connectSlotsByName(this);
}


void VlrOutputGridListWidget::onModified(int modificationType, void * data) {
	const int kind = int(reinterpret_cast<quintptr>(data));
	switch (modificationType) {
		case VlrProjectHandler::MT_DEFINITION_ADDED:		// a new output may use a grid
		case VlrProjectHandler::MT_DEFINITION_MODIFIED:
		case VlrProjectHandler::MT_DEFINITION_REMOVED:
			if (kind == 5)
				refresh();
			break;
		case VlrProjectHandler::MT_LIST_ITEM_ADDED:
		case VlrProjectHandler::MT_LIST_ITEM_MODIFIED:
		case VlrProjectHandler::MT_LIST_ITEM_REMOVED:
			if (kind == 3)
				refresh();
			break;
		case VlrProjectHandler::MT_ALL:
			refresh();
			break;
		default:
			break;
	}
}


void VlrOutputGridListWidget::refresh() {
	if (!VlrProjectHandler::instance().isValid())
		return;
	const VALLORN::Outputs & o = VlrProjectHandler::instance().project().outputs;
	std::set<std::string> used;
	for (const VALLORN::OutputFile & f : o.files)
		used.insert(f.m_gridName);
	std::vector<std::pair<std::string, bool>> rows;
	for (const VALLORN::OutputGrid & g : o.grids)
		rows.emplace_back(g.m_name, used.count(g.m_name) != 0);
	fillRows(rows);
}


void VlrOutputGridListWidget::editor() {
	if (m_editDialog == nullptr)
		m_editDialog = new VlrScheduleEditDialog(this);
}


void VlrOutputGridListWidget::addNew(VALLORN::OutputGrid & grid) {
	editor();
	if (!m_editDialog->editOutputGrid(grid, -1))
		return;
	VlrMainWindow::addUndoCommand(new VlrUndoAddListItem(tr("New output grid added"), grid));
	m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrOutputGridListWidget::on_actionAdd_triggered() {
	VALLORN::OutputGrid g;
	g.m_name = uniqueName(tr("New output grid").toStdString(), grids());
	addNew(g);
}


void VlrOutputGridListWidget::on_actionDuplicate_triggered() {
	VALLORN::OutputGrid g = gridAt(m_tableWidget->currentRow(), "[VlrOutputGridListWidget::on_actionDuplicate_triggered]");
	g.m_name = uniqueName(g.m_name, grids());
	addNew(g);
}


void VlrOutputGridListWidget::on_actionEdit_triggered() {
	const int row = m_tableWidget->currentRow();
	VALLORN::OutputGrid g = gridAt(row, "[VlrOutputGridListWidget::on_actionEdit_triggered]");
	editor();
	if (m_editDialog->editOutputGrid(g, row))
		VlrUndoModifyOutputGrid::createAndPush(row, g);
}


void VlrOutputGridListWidget::on_actionRemove_triggered() {
	VlrUndoRemoveOutputGrid::createUndoAction(m_tableWidget->currentRow());
}


void VlrOutputGridListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	on_actionEdit_triggered();
}


void VlrOutputGridListWidget::on_actionHelp_triggered() {
	VlrSettings::instance().openHelpPage(VlrSettings::UT_HelpOutputs);
}
