#include "VlrDefinitionListForm.h"

#include <algorithm>

#include <QAction>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>

namespace VlrDefinitionListForm {

QAction * createAction(QObject * owner, const char * name, const QString & text, const QString & tip, const char * icon) {
	QAction * a = new QAction(QIcon(icon), text, owner);
	a->setObjectName(name);
	a->setToolTip(tip.isEmpty() ? text : tip);
	return a;
}


QToolBar * createToolBar(QWidget * parent) {
	QToolBar * toolBar = new QToolBar(parent);
	toolBar->setObjectName("toolBar");
	toolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	toolBar->setMaximumHeight(32);
	toolBar->setAutoFillBackground(true);
	toolBar->setIconSize(QSize(24, 24));
	toolBar->setFloatable(false);
	return toolBar;
}


QTableWidget * createTable(QWidget * parent) {
	QTableWidget * table = new QTableWidget(parent);
	table->setObjectName("tableWidget");
	table->setAlternatingRowColors(true);
	table->setSelectionMode(QAbstractItemView::SingleSelection);
	table->setSelectionBehavior(QAbstractItemView::SelectRows);
	table->horizontalHeader()->setVisible(false);
	table->verticalHeader()->setVisible(false);
	table->horizontalHeader()->setStretchLastSection(true);
	table->verticalHeader()->setDefaultSectionSize(18);
	return table;
}


bool reselectRow(QTableWidget * table, int previousRow) {
	if (previousRow == -1 || table->rowCount() == 0)
		return false;
	table->selectRow(std::min(previousRow, table->rowCount() - 1));
	return true;
}

} // namespace VlrDefinitionListForm
