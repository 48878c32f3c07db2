/*
 * Holds the parts of a dock list that do not depend on the kind of definition: its widget tree,
 * its actions and the conversion of a grid selection into an assignment. The actions have to exist
 * before buildAssignedListForm() runs, since it only places them. The returned struct holds plain
 * pointers, while the widgets belong to their Qt parents below owner. setAssignmentWindowVisible()
 * later works on the two panes of that splitter.
 */
#include "VlrAssignedListSupport.h"

#include <algorithm>

#include <QAction>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "VlrAssignmentsTableWidget.h"
#include "VlrQuantityTableView.h"

QAction * makeListAction(QObject * owner, const char * name, const QString & text, const QString & tip,
						 const char * icon, VlrAssignIconKind drawn)
{
	QAction * a = new QAction(assignActionIcon(icon, drawn), text, owner);
	a->setObjectName(name);
	a->setToolTip(tip.isEmpty() ? text : tip);
	return a;
}


VALLORN::Assignment selectionAssignment(const KOR::rectangle<unsigned int> & selection, VALLORN::Assignment::type_t type,
										VALLORN::Assignment::location_t location, const std::string & reference)
{
	using VALLORN::Assignment;
	// The corners are put in order first, so a selection running from right to left gives the same
	// range.
	const unsigned int x1 = std::min(selection.left, selection.right), x2 = std::max(selection.left, selection.right);
	const unsigned int y1 = std::min(selection.bottom, selection.top), y2 = std::max(selection.bottom, selection.top);
	Assignment a{ type };
	a.m_reference = reference;
	a.m_location = location;
	// For columns 2 to 5 and rows 1 to 3, AL_Right gives column 5 with rows 1 to 3, AL_Bottom
	// gives row 1 with columns 2 to 5, and AL_Element the whole block.
	switch (location) {
		case Assignment::AL_Left:	a.m_range.set(x1, y1, 0, x1, y2, 0); break;
		case Assignment::AL_Right:	a.m_range.set(x2, y1, 0, x2, y2, 0); break;
		case Assignment::AL_Bottom:	a.m_range.set(x1, y1, 0, x2, y1, 0); break;
		case Assignment::AL_Top:	a.m_range.set(x1, y2, 0, x2, y2, 0); break;
		default:					a.m_range.set(x1, y1, 0, x2, y2, 0); break;
	}
	return a;
}


void setAssignmentWindowVisible(QSplitter * splitter, QAction * toggle, int height, bool visible) {
	if (visible)
		splitter->setSizes(QList<int>() << int(height * 0.6) << int(height * 0.4));
	else
		splitter->setSizes(QList<int>() << height << 0);
	// Signals are blocked so that setting the check mark does not run slots which would size the
	// splitter again.
	toggle->blockSignals(true);
	toggle->setChecked(visible);
	toggle->blockSignals(false);
}


VlrAssignedListForm buildAssignedListForm(QWidget * owner, const QList<QAction *> & actions, QAction * toggle,
										  QAction * removeAction, int swatchWidth, int minimumHeight, int assignmentKind)
{
	VlrAssignedListForm f;
	QVBoxLayout * layout = new QVBoxLayout(owner);
	layout->setContentsMargins(0, 0, 0, 0);
	f.splitter = new QSplitter(Qt::Vertical, owner);
	f.splitter->setObjectName("splitter");
	QWidget * top = new QWidget(f.splitter);
	top->setObjectName("layoutWidget");
	QVBoxLayout * topLayout = new QVBoxLayout(top);
	topLayout->setContentsMargins(0, 0, 0, 0);
	topLayout->setSpacing(0);
	f.toolBar = new QToolBar(top);
	f.toolBar->setObjectName("toolBar");
	f.toolBar->setMaximumHeight(32);
	f.toolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
	f.toolBar->setIconSize(QSize(24, 24));
	f.toolBar->setFloatable(false);
	f.toolBar->setAutoFillBackground(true);
	for (QAction * a : actions)
		f.toolBar->addAction(a);
	// The expanding spacer takes up the spare width and so pushes the toggle to the far end of the
	// tool bar.
	QWidget * spacer = new QWidget(f.toolBar);
	spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	f.toolBar->addWidget(spacer);
	f.toolBar->addAction(toggle);
	topLayout->addWidget(f.toolBar);
	f.table = new QTableWidget(top);
	f.table->setObjectName("tableWidget");
	f.table->setColumnCount(2);
	f.table->setColumnWidth(0, swatchWidth);
	f.table->horizontalHeader()->setStretchLastSection(true);
	f.table->horizontalHeader()->setVisible(false);
	f.table->verticalHeader()->setVisible(false);
	f.table->setAlternatingRowColors(true);
	f.table->setSelectionMode(QAbstractItemView::SingleSelection);
	f.table->setSelectionBehavior(QAbstractItemView::SelectRows);
	f.table->setMinimumHeight(minimumHeight);
	adjustTableRowHeight(f.table, false);
	// A shortcut bound to widgets works while the focus is in a widget that holds the action, so
	// the table needs the action as well as the tool bar.
	f.table->addAction(removeAction);
	topLayout->addWidget(f.table);
	f.splitter->addWidget(top);
	f.assignments = new VlrAssignmentsTableWidget(f.splitter);
	f.assignments->setObjectName("assignmentsWidget");
	f.assignments->setAssignmentType(assignmentKind);
	f.splitter->addWidget(f.assignments);
	// The definition pane is index 0 and cannot collapse; the assignment pane can, which lets a
	// size of 0 hide it.
	f.splitter->setCollapsible(0, false);
	layout->addWidget(f.splitter);
	return f;
}
