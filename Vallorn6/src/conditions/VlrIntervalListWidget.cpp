#include "VlrIntervalListWidget.h"

#include <QTableWidget>

#include "VlrScheduleEditDialog.h"

VlrIntervalListWidget::VlrIntervalListWidget(QWidget * parent, const char * objectName, bool withHelp) :
	VlrDockListWidget(parent, objectName, withHelp)
{
}


VlrScheduleEditDialog * VlrIntervalListWidget::editDialog() {
	if (m_editDialog == nullptr)
		m_editDialog = new VlrScheduleEditDialog(this);
	return m_editDialog;
}


void VlrIntervalListWidget::on_actionAdd_triggered() {
	if (addItem(false))
		m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrIntervalListWidget::on_actionDuplicate_triggered() {
	if (addItem(true))
		m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrIntervalListWidget::on_actionEdit_triggered() {
	editItem(m_tableWidget->currentRow());
}


void VlrIntervalListWidget::on_actionRemove_triggered() {
	removeItem(m_tableWidget->currentRow());
}


void VlrIntervalListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	on_actionEdit_triggered();
}
