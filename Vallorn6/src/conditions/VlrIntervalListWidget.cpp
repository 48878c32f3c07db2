/*
 * Keeps a dock list in step with the project and passes its actions on to addItem(), editItem()
 * and removeItem(). onModified() sorts a project change into definitions, list items or
 * everything, asks followsDefinitions() or followsListItems() whether it matters here, and
 * refreshes the list if so.
 */
#include "VlrIntervalListWidget.h"

#include <QTableWidget>

#include "VlrProjectHandler.h"
#include "VlrScheduleEditDialog.h"

VlrIntervalListWidget::VlrIntervalListWidget(QWidget * parent, const char * objectName, bool withHelp) :
	VlrDockListWidget(parent, objectName, withHelp)
{
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrIntervalListWidget::onModified);
}


void VlrIntervalListWidget::onModified(int modificationType, void * data) {
	// The pointer carries a small integer, the kind of the changed object, and must not be
	// dereferenced.
	const int kind = int(reinterpret_cast<quintptr>(data));
	bool follows = false;
	switch (modificationType) {
		case VlrProjectHandler::MT_DEFINITION_ADDED:
		case VlrProjectHandler::MT_DEFINITION_MODIFIED:
		case VlrProjectHandler::MT_DEFINITION_REMOVED:
			follows = followsDefinitions(modificationType, kind);
			break;
		case VlrProjectHandler::MT_LIST_ITEM_ADDED:
		case VlrProjectHandler::MT_LIST_ITEM_MODIFIED:
		case VlrProjectHandler::MT_LIST_ITEM_REMOVED:
			follows = followsListItems(kind);
			break;
		case VlrProjectHandler::MT_ALL:
			follows = true;
			break;
		default:
			break;
	}
	// A change can also be reported while no valid project is present; the list is then left as it
	// is.
	if (follows && VlrProjectHandler::instance().isValid())
		refresh();
}


VlrScheduleEditDialog * VlrIntervalListWidget::editDialog() {
	// Created on first use and then reused by later calls.
	if (m_editDialog == nullptr)
		m_editDialog = new VlrScheduleEditDialog(this);
	return m_editDialog;
}


void VlrIntervalListWidget::on_actionAdd_triggered() {
	// Selecting the last row relies on a new item being listed at the end.
	if (addItem(false))
		m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrIntervalListWidget::on_actionDuplicate_triggered() {
	if (addItem(true))
		m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrIntervalListWidget::on_actionEdit_triggered() {
	// currentRow() is -1 when there is no current cell, and that value is passed on as it is.
	editItem(m_tableWidget->currentRow());
}


void VlrIntervalListWidget::on_actionRemove_triggered() {
	removeItem(m_tableWidget->currentRow());
}


void VlrIntervalListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	on_actionEdit_triggered();
}
