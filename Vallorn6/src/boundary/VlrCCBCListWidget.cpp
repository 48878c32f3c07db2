/*
 * Shows one of two project lists in a table, colour in column 0 and name in column 1, and turns
 * the toolbar actions into changes of that list. Table row and list index are the same number, so
 * the current row goes straight to the editors and undo commands. The action slots work on copies
 * and hand the result to undo commands; they do not write table cells themselves. The table is
 * rebuilt when onModified() hears of a change: refresh() fills the rows and then marks the unused
 * ones. That order matters, because filling creates new items with the default font.
 */
#include "VlrCCBCListWidget.h"

#include <QAction>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "VlrBoundaryConditionEditDialog.h"
#include "VlrClimateConditionEditDialog.h"
#include "VlrDefinitionListForm.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifyBoundaryCond.h"
#include "VlrUndoModifyClimateCond.h"
#include "VlrUndoRemoveBoundaryCond.h"
#include "VlrUndoRemoveClimateCond.h"
#include "VlrUniqueName.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;

namespace {

VALLORN::Project & project() {
	return VlrProjectHandler::instance().project();
}

// Both radiation types share yellow, so the colour alone does not tell them apart. A type without
// a case gets white, the colour that the climate list uses for its rows.
QColor typeColor(int type) {
	switch (type) {
		case BoundaryCond::C_HeatConduction:		return Qt::red;
		case BoundaryCond::C_VaporDiffusion:		return QColor("lightskyblue");
		case BoundaryCond::C_WindDrivenRain:		return QColor("royalblue");
		case BoundaryCond::C_ShortWaveRadiation:	return Qt::yellow;
		case BoundaryCond::C_LongWaveRadiation:		return Qt::yellow;
		case BoundaryCond::C_WaterContact:			return Qt::darkBlue;
		case BoundaryCond::C_AirConvection:			return QColor("aliceblue");
		case BoundaryCond::C_VOCDiffusion:			return QColor("lime");
		case BoundaryCond::C_SolutionContact:		return QColor("orchid");
		default:									return Qt::white;
	}
}

// The array is taken by reference with its length in the type, so this compiles only for reference
// arrays of exactly NUM_C entries. Names are compared exactly, including case.
bool referencesName(const std::string (&refs)[ClimateCond::NUM_C], const std::string & name) {
	for (const std::string & r : refs)
		if (r == name)
			return true;
	return false;
}

/*! The element of the row; a row outside the list is an error of the calling action. */
template <typename T>
const T & rowItem(const std::vector<T> & list, int row, const char * message, const char * functionId) {
	// The range is checked while the row is still an int: the -1 that currentRow() gives without a
	// selection would otherwise become a huge unsigned index.
	if (row < 0 || row >= int(list.size()))
		throw KOR::Exception(KOR::FormatText(message).arg(row), functionId);
	return list[row];
}

// rowItem() puts the offending row in place of %1.
const char * const MSG_CC_INDEX = "Climate condition index %1 out of range.";
const char * const MSG_BC_INDEX = "Boundary condition index %1 out of range.";

} // namespace


// setupForm() has to run first, since the lines after it use the table and the actions it creates.
// The table stays empty here; its rows come with the first modification that leads to refresh().
VlrCCBCListWidget::VlrCCBCListWidget(QWidget * parent, bool isClimateConditionList) :
	QWidget(parent),
	m_isClimateConditionList(isClimateConditionList)
{
	setupForm();
	layout()->setContentsMargins(0, 0, 0, 0);
	m_tableWidget->setColumnCount(2);
	m_tableWidget->setColumnWidth(0, 25);
	adjustTableRowHeight(m_tableWidget, false);
	m_tableWidget->setMinimumHeight(50);
	// Connected by hand because the slot's name does not follow the on_object_signal pattern that
	// connectSlotsByName() looks for.
	connect(m_tableWidget, &QTableWidget::currentCellChanged, this, &VlrCCBCListWidget::onTableCurrentCellChanged);
	// Delete acts only while the focus is in a widget holding this action or in one of its
	// children, so it does not remove a condition while the user works elsewhere in the window.
	// The table therefore gets the action as well as the toolbar.
	m_actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	m_tableWidget->addAction(m_actionRemove);
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrCCBCListWidget::onModified);
	// Connects slots such as on_actionAdd_triggered() by the object names of the children, so the
	// children must exist and be named by now. Renaming an action or such a slot breaks the link
	// without a compile error.
	QMetaObject::connectSlotsByName(this);
	setRowActionsEnabled(false);
}


void VlrCCBCListWidget::setupForm() {
	setObjectName("VlrCCBCListWidget");
	resize(465, 230);
	setWindowTitle(tr("Form"));
	auto action = [this](const char * name, const QString & text, const QString & tip, const char * icon) {
		return VlrDefinitionListForm::createAction(this, name, text, tip, icon);
	};
	m_actionAdd = action("actionAdd", tr("Add..."), tr("Adds a new definition"), ":/gfx/actions/24x24/plus.png");
	m_actionRemove = action("actionRemove", tr("Remove"), QString(), ":/gfx/actions/24x24/minus.png");
	m_actionRemove->setShortcut(QKeySequence(Qt::Key_Delete));
	m_actionEdit = action("actionEdit", tr("Edit..."), tr("Edits currently selected condition"),
						  ":/gfx/actions/32x32/edit_32x32.png");
	m_actionDuplicate = action("actionDuplicate", tr("Duplicate"), tr("Create a copy of the currently selected definition."),
							   ":/gfx/actions/24x24/editcopy.png");
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	layout->setSpacing(0);
	m_toolBar = VlrDefinitionListForm::createToolBar(this);
	m_toolBar->addAction(m_actionAdd);
	m_toolBar->addAction(m_actionEdit);
	m_toolBar->addAction(m_actionDuplicate);
	m_toolBar->addAction(m_actionRemove);
	layout->addWidget(m_toolBar);
	m_tableWidget = VlrDefinitionListForm::createTable(this);
	layout->addWidget(m_tableWidget);
}


// Add is left out because it needs no current row.
void VlrCCBCListWidget::setRowActionsEnabled(bool on) {
	m_actionRemove->setEnabled(on);
	m_actionEdit->setEnabled(on);
	m_actionDuplicate->setEnabled(on);
}


void VlrCCBCListWidget::editDefinition(const QString & definitionName) {
	if (m_isClimateConditionList)
		return;
	for (int row = 0; row < m_tableWidget->rowCount(); ++row)
		if (m_tableWidget->item(row, 1)->text() == definitionName) {
			// The edit slot reads its row from currentRow(), so the row has to be made current
			// before the call.
			m_tableWidget->selectRow(row);
			on_actionEdit_triggered();
			// Editing can rebuild the table, so the loop must not go on over its items. With
			// duplicate names the first row wins.
			return;
		}
}


void VlrCCBCListWidget::onModified(int modificationType, void * data) {
	// The pointer carries a small integer, not an address, and must not be dereferenced; a null
	// pointer reads as kind 0.
	const int kind = int(reinterpret_cast<quintptr>(data));
	switch (modificationType) {
		case VlrProjectHandler::MT_DEFINITION_ADDED:
		case VlrProjectHandler::MT_DEFINITION_MODIFIED:
		case VlrProjectHandler::MT_DEFINITION_REMOVED:
		case VlrProjectHandler::MT_ALL:
			refresh();
			break;
		case VlrProjectHandler::MT_LIST_ITEM_ADDED:
		case VlrProjectHandler::MT_LIST_ITEM_MODIFIED:
		case VlrProjectHandler::MT_LIST_ITEM_REMOVED:
			// The boundary list refreshes for any kind of list item, the climate list for kinds 0
			// and 1 only. With kind 2, for example, the boundary list is rebuilt and the climate
			// list keeps its rows.
			if (!m_isClimateConditionList || kind == 0 || kind == 1)
				refresh();
			break;
		default:
			break;
	}
}


void VlrCCBCListWidget::refresh() {
	// The update methods read the project at once, so without a valid one the rows stay as they
	// are.
	if (!VlrProjectHandler::instance().isValid())
		return;
	if (m_isClimateConditionList) {
		updateClimateConditionTable();
		markUnusedClimateConditions();
	}
	else {
		updateBoundaryConditionTable();
		markUnusedBoundaryConditions();
	}
}


void VlrCCBCListWidget::onTableCurrentCellChanged(int, int, int, int) {
	setRowActionsEnabled(m_tableWidget->currentRow() != -1);
}


// Rows are built in list order, which keeps row i equal to list index i.
void VlrCCBCListWidget::updateClimateConditionTable() {
	std::vector<std::pair<QString, QColor>> rows;
	for (const ClimateCond & cc : project().conditions.climateConditions)
		rows.emplace_back(QString::fromStdString(cc.m_name), QColor(Qt::white));
	fillTable(rows);
}


void VlrCCBCListWidget::updateBoundaryConditionTable() {
	std::vector<std::pair<QString, QColor>> rows;
	for (const BoundaryCond & bc : project().conditions.boundaryConditions)
		rows.emplace_back(QString::fromStdString(bc.m_name), typeColor(bc.m_type));
	fillTable(rows);
}


void VlrCCBCListWidget::fillTable(const std::vector<std::pair<QString, QColor>> & rows) {
	// Remembered as a number because the items of the old rows are deleted below.
	const int current = m_tableWidget->currentRow();
	// Keeps onTableCurrentCellChanged() from running on a half-filled table. The action states it
	// would have set are therefore set by hand after the rows are in place.
	m_tableWidget->blockSignals(true);
	m_tableWidget->clearContents();
	m_tableWidget->setRowCount(int(rows.size()));
	for (unsigned int i = 0; i < rows.size(); ++i) {
		QTableWidgetItem * colour = new QTableWidgetItem;
		colour->setBackground(rows[i].second);
		// Without the editable flag a double click cannot start typing in the cell and is left to
		// open the editor dialog.
		colour->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		m_tableWidget->setItem(int(i), 0, colour);
		QTableWidgetItem * name = new QTableWidgetItem(rows[i].first);
		name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		m_tableWidget->setItem(int(i), 1, name);
	}
	setRowActionsEnabled(VlrDefinitionListForm::reselectRow(m_tableWidget, current));
	m_tableWidget->blockSignals(false);
}


// Entry i of the vector belongs to row i. The loop stops at the shorter of the two, so a row
// without an entry keeps its look.
void VlrCCBCListWidget::markRows(const std::vector<bool> & used) {
	for (unsigned int i = 0; i < used.size() && int(i) < m_tableWidget->rowCount(); ++i) {
		QTableWidgetItem * item = m_tableWidget->item(int(i), 1);
		QFont f = item->font();
		f.setItalic(!used[i]);
		item->setFont(f);
		item->setForeground(used[i] ? QColor(Qt::black) : QColor(128, 128, 128));
	}
}


// A boundary condition counts as used when at least one interface lists its name among its
// references. The flags are collected in list order to match the rows.
void VlrCCBCListWidget::markUnusedBoundaryConditions() {
	const VALLORN::Conditions & c = project().conditions;
	std::vector<bool> used;
	for (const BoundaryCond & bc : c.boundaryConditions) {
		bool u = false;
		for (const VALLORN::Interface & iface : c.interfaces)
			for (const std::string & ref : iface.m_bcReferences)
				u = u || ref == bc.m_name;
		used.push_back(u);
	}
	markRows(used);
}


// A reference from a boundary or a field condition is enough, even when that boundary condition is
// itself not used by any interface.
void VlrCCBCListWidget::markUnusedClimateConditions() {
	const VALLORN::Conditions & c = project().conditions;
	std::vector<bool> used;
	for (const ClimateCond & cc : c.climateConditions) {
		bool u = false;
		for (const BoundaryCond & bc : c.boundaryConditions)
			u = u || referencesName(bc.m_ccReferences, cc.m_name);
		for (const VALLORN::FieldCond & fc : c.fieldConditions)
			u = u || referencesName(fc.m_ccReferences, cc.m_name);
		used.push_back(u);
	}
	markRows(used);
}


// The caller's object is edited in place and reaches the project only through the undo command, so
// cancelling leaves the project unchanged. The index -1 stands for a condition that is not in the
// list yet.
void VlrCCBCListWidget::addNew(ClimateCond & cc) {
	// Created on first use and kept for later calls; as a child of this widget it is deleted with
	// it.
	if (m_ccEditDialog == nullptr)
		m_ccEditDialog = new VlrClimateConditionEditDialog(this);
	if (!m_ccEditDialog->edit(cc, -1))
		return;
	(new VlrUndoAddListItem(tr("Created climate condition '%1'").arg(QString::fromStdString(cc.m_name)), cc))->push();
	// Relies on the push having refreshed the table before it returns and on the new condition
	// being last in the list.
	m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrCCBCListWidget::addNew(BoundaryCond & bc) {
	if (m_bcEditDialog == nullptr)
		m_bcEditDialog = new VlrBoundaryConditionEditDialog(this);
	if (!m_bcEditDialog->edit(bc, -1))
		return;
	(new VlrUndoAddListItem(tr("Created boundary condition '%1'").arg(QString::fromStdString(bc.m_name)), bc))->push();
	m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrCCBCListWidget::on_actionAdd_triggered() {
	if (m_isClimateConditionList) {
		ClimateCond cc;
		// References between conditions are by name, so a new one starts with a name not yet taken
		// in its list.
		cc.m_name = uniqueName(tr("New climate data").toStdString(), project().conditions.climateConditions);
		addNew(cc);
	}
	else {
		BoundaryCond bc;
		bc.m_name = uniqueName(tr("New boundary condition").toStdString(), project().conditions.boundaryConditions);
		addNew(bc);
	}
}


void VlrCCBCListWidget::on_actionDuplicate_triggered() {
	const int row = m_tableWidget->currentRow();
	if (m_isClimateConditionList) {
		const std::vector<ClimateCond> & list = project().conditions.climateConditions;
		// A copy, not a reference: the dialog changes it, and the original must keep its name and
		// values.
		ClimateCond cc = rowItem(list, row, MSG_CC_INDEX, "[VlrCCBCListWidget::on_actionDuplicate_triggered]");
		cc.m_name = uniqueName(cc.m_name, list);
		addNew(cc);
	}
	else {
		const std::vector<BoundaryCond> & list = project().conditions.boundaryConditions;
		BoundaryCond bc = rowItem(list, row, MSG_BC_INDEX, "[VlrCCBCListWidget::on_actionDuplicate_triggered]");
		bc.m_name = uniqueName(bc.m_name, list);
		addNew(bc);
	}
}


// The row is read once, before the dialog opens, and the same number then tells the undo command
// which entry to replace.
void VlrCCBCListWidget::on_actionEdit_triggered() {
	const int row = m_tableWidget->currentRow();
	if (m_isClimateConditionList) {
		const std::vector<ClimateCond> & list = project().conditions.climateConditions;
		ClimateCond cc = rowItem(list, row, MSG_CC_INDEX, "[VlrCCBCListWidget::on_actionEdit_triggered]");
		if (m_ccEditDialog == nullptr)
			m_ccEditDialog = new VlrClimateConditionEditDialog(this);
		if (m_ccEditDialog->edit(cc, row))
			VlrUndoModifyClimateCond::createAndPush(row, cc);
	}
	else {
		const std::vector<BoundaryCond> & list = project().conditions.boundaryConditions;
		BoundaryCond bc = rowItem(list, row, MSG_BC_INDEX, "[VlrCCBCListWidget::on_actionEdit_triggered]");
		if (m_bcEditDialog == nullptr)
			m_bcEditDialog = new VlrBoundaryConditionEditDialog(this);
		if (m_bcEditDialog->edit(bc, row))
			VlrUndoModifyBoundaryCond::createAndPush(row, bc);
	}
}


void VlrCCBCListWidget::on_actionRemove_triggered() {
	const int row = m_tableWidget->currentRow();
	if (m_isClimateConditionList)
		VlrUndoRemoveClimateCond::createUndoAction(row);
	else
		VlrUndoRemoveBoundaryCond::createUndoAction(row);
}


// The arguments are not needed: the click has already made its row current, and the edit slot
// reads that.
void VlrCCBCListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	on_actionEdit_triggered();
}
