/*
 * Builds a tool bar over a one-column table and keeps the row actions in step with the table's
 * current row. The constructor creates the actions, places them and connects the table; fillRows()
 * later replaces the rows from (name, used) pairs. The action state follows the current row in two
 * ways: through onTableCurrentCellChanged() while the user moves in the table, and directly in
 * fillRows(), which works with the table's signals blocked.
 */
#include "VlrDockListWidget.h"

#include <QAction>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "VlrDefinitionListForm.h"
#include "VlrQuantityTableView.h"

VlrDockListWidget::VlrDockListWidget(QWidget * parent, const char * objectName, bool withHelp) :
	QWidget(parent)
{
	setObjectName(objectName);
	// An empty tip falls back to the action's text, so Add gets "Add..." as its tool tip.
	auto action = [this](const char * name, const QString & text, const QString & tip, const char * icon) {
		QAction * a = new QAction(QIcon(icon), text, this);
		a->setObjectName(name);
		a->setToolTip(tip.isEmpty() ? text : tip);
		return a;
	};
	m_actionAdd = action("actionAdd", tr("Add..."), QString(), ":/gfx/actions/24x24/plus.png");
	m_actionEdit = action("actionEdit", tr("Edit..."), QString(), ":/gfx/actions/32x32/edit_32x32.png");
	m_actionDuplicate = action("actionDuplicate", tr("Duplicate"), tr("Create a copy of the currently selected definition."),
							   ":/gfx/actions/24x24/editcopy.png");
	m_actionRemove = action("actionRemove", tr("Remove"), QString(), ":/gfx/actions/24x24/minus.png");
	m_actionRemove->setShortcut(QKeySequence(Qt::Key_Delete));
	// Delete triggers Remove only while the focus is in a widget that holds this action or in one
	// of its children.
	m_actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);

	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	layout->setSpacing(0);
	layout->setContentsMargins(0, 0, 0, 0);
	m_toolBar = new QToolBar(this);
	m_toolBar->setObjectName("toolBar");
	m_toolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	m_toolBar->setMaximumHeight(32);
	m_toolBar->setAutoFillBackground(true);
	m_toolBar->setIconSize(QSize(24, 24));
	m_toolBar->setFloatable(false);
	m_toolBar->addAction(m_actionAdd);
	m_toolBar->addAction(m_actionEdit);
	m_toolBar->addAction(m_actionDuplicate);
	m_toolBar->addAction(m_actionRemove);
	// Without help m_actionHelp stays null, so code that uses it has to test for that.
	if (withHelp) {
		m_actionHelp = action("actionHelp", tr("Help"), tr("Show online help"), ":/gfx/actions/24x24/info.png");
		m_toolBar->addAction(m_actionHelp);
	}
	layout->addWidget(m_toolBar);

	m_tableWidget = new QTableWidget(this);
	m_tableWidget->setObjectName("tableWidget");
	m_tableWidget->setColumnCount(1);
	m_tableWidget->setAlternatingRowColors(true);
	m_tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_tableWidget->horizontalHeader()->setVisible(false);
	m_tableWidget->verticalHeader()->setVisible(false);
	m_tableWidget->horizontalHeader()->setStretchLastSection(true);
	m_tableWidget->verticalHeader()->setDefaultSectionSize(18);
	m_tableWidget->setMinimumHeight(30);
	adjustTableRowHeight(m_tableWidget, false);
	// The shortcut context goes by the widgets the action was added to; without this line Delete
	// would do nothing while the table has the focus.
	m_tableWidget->addAction(m_actionRemove);
	layout->addWidget(m_tableWidget);
	connect(m_tableWidget, &QTableWidget::currentCellChanged, this, &VlrDockListWidget::onTableCurrentCellChanged);
	setRowActionsEnabled(false);
}


QColor VlrDockListWidget::unusedColor() {
	return QColor(128, 128, 128, 255);
}


void VlrDockListWidget::onTableCurrentCellChanged(int, int, int, int) {
	setRowActionsEnabled(m_tableWidget->currentRow() != -1);
}


void VlrDockListWidget::setRowActionsEnabled(bool on) {
	m_actionRemove->setEnabled(on);
	m_actionEdit->setEnabled(on);
	m_actionDuplicate->setEnabled(on);
}


void VlrDockListWidget::fillRows(const std::vector<std::pair<std::string, bool>> & rows) {
	const int current = m_tableWidget->currentRow();
	// Resizing can move the current cell, and the slot must not react to a half-filled table.
	m_tableWidget->blockSignals(true);
	m_tableWidget->clearContents();
	m_tableWidget->setRowCount(int(rows.size()));
	for (unsigned int i = 0; i < rows.size(); ++i) {
		QTableWidgetItem * item = new QTableWidgetItem(QString::fromStdString(rows[i].first));
		// Qt::ItemIsEditable is left out so that a name cannot be typed over in place.
		item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		if (!rows[i].second) {
			QFont f = item->font();
			f.setItalic(true);
			item->setFont(f);
			item->setForeground(unusedColor());
		}
		m_tableWidget->setItem(int(i), 0, item);
	}
	// No signal reports the new current row here, so the result of reselectRow() sets the action
	// state by hand.
	setRowActionsEnabled(VlrDefinitionListForm::reselectRow(m_tableWidget, current));
	m_tableWidget->blockSignals(false);
}
