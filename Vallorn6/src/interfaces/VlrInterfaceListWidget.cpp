/*
 * Shows the interfaces of the project in a table and offers to add, edit, duplicate, remove and
 * assign them. Changes go out as undo commands working on copies; the project handler's modified
 * signal then leads through onModified() to refresh(), which rebuilds the table. Table rows and
 * the project's interface list share the same index, so the current row serves as the key for
 * every action. The construction view supplies the selection for assignments and highlights those
 * of the current interface; without a view the table still works.
 */
#include "VlrInterfaceListWidget.h"

#include <algorithm>
#include <set>

#include <QAction>
#include <QHeaderView>
#include <QPainter>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "VlrAssignmentsTableWidget.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrDefinitionListForm.h"
#include "VlrInterfaceEditDialog.h"
#include "VlrInterfaceItemDelegate.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrUndoAddInterface.h"
#include "VlrUndoAssignments.h"
#include "VlrUndoModifyInterface.h"
#include "VlrUndoRemoveInterface.h"
#include "VlrUniqueName.h"

using VALLORN::Assignment;
using VALLORN::BoundaryCond;
using VALLORN::Interface;

namespace {

const int STRIP_WIDTH = 36;
const int BAR_WIDTH = 6;
const char * const MSG_INDEX = "Interface condition index %1 out of range.";
// QT_TRANSLATE_NOOP only marks the text for the translation files; physicsPixmap() translates it
// with tr() when it is needed.
const char * const MSG_MISSING_BC = QT_TRANSLATE_NOOP("VlrInterfaceListWidget",
													  "Cannot find boundary condition '%1' referenced from interface.");
const char * const WARNING_ICON = ":/gfx/symbols/warning_24x24/Warning_on_red_24x24.png";

VALLORN::Project & project() {
	return VlrProjectHandler::instance().project();
}

/*! Slot (x / 6) and colour of a boundary-condition kind's bar; slot -1 for no bar. */
int barSlot(int kind, QColor & colour) {
	switch (kind) {
		case BoundaryCond::C_HeatConduction:		colour = QColor("#e00000"); return 0;
		case BoundaryCond::C_VaporDiffusion:		colour = QColor("#5e8deb"); return 1;
		case BoundaryCond::C_ShortWaveRadiation:	colour = QColor("#ffee00"); return 2;
		case BoundaryCond::C_LongWaveRadiation:		colour = QColor("#8c0098"); return 3;
		case BoundaryCond::C_WindDrivenRain:		colour = QColor("#3bd700"); return 4;
		case BoundaryCond::C_WaterContact:			colour = QColor("#0000d5"); return 5;
		case BoundaryCond::C_AirConvection:			colour = QColor("#aecccc"); return 6;
		case BoundaryCond::C_SolutionContact:		colour = QColor("#aaaaaa"); return 7;
		default:									return -1;
	}
}

// Interfaces and assignments are linked by name alone, so this compares names and takes only
// assignments of the interface type into account.
bool isUsed(const std::string & name) {
	for (const Assignment & a : project().assignments.m_assignments)
		if (a.m_type == Assignment::AT_Interface && a.m_reference == name)
			return true;
	return false;
}

// Returns a reference into the project's list, which a change to that list can invalidate; callers
// copy what they need before pushing a command. With three interfaces, rows 0 to 2 are valid and
// row 3 throws with functionId as the origin.
const Interface & rowInterface(int row, const char * functionId) {
	const std::vector<Interface> & list = project().conditions.interfaces;
	if (row < 0 || row >= int(list.size()))
		throw KOR::Exception(KOR::FormatText(MSG_INDEX).arg(row), functionId);
	return list[row];
}

} // namespace


VlrInterfaceListWidget::VlrInterfaceListWidget(QWidget * parent, VlrConstructionGraphicsView * view) :
	QWidget(parent),
	m_view(view)
{
	setupForm();
	layout()->setContentsMargins(0, 0, 0, 0);
	// The pane with the table cannot be dragged shut, while the assignment list below it can
	// shrink to nothing.
	m_splitter->setCollapsible(0, false);
	m_tableWidget->setColumnCount(2);
	m_tableWidget->setColumnWidth(0, STRIP_WIDTH);
	m_tableWidget->setMinimumHeight(30);
	// The expanding spacer pushes the toggle action to the far end of the tool bar.
	QWidget * spacer = new QWidget(m_toolBar);
	spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	m_toolBar->insertWidget(m_actionToggleAssignmentWindow, spacer);
	m_tableWidget->setItemDelegateForColumn(0, new VlrInterfaceItemDelegate(this));
	adjustTableRowHeight(m_tableWidget, false);
	m_assignmentsWidget->setAssignmentType(Assignment::AT_Interface);
	connect(m_tableWidget, &QTableWidget::currentCellChanged, this, &VlrInterfaceListWidget::onTableCurrentCellChanged);
	// The view is optional; the slots that use it test the pointer again.
	if (m_view) {
		connect(m_view, &VlrConstructionGraphicsView::selectionChanged, this, &VlrInterfaceListWidget::onSelectionChanged);
		connect(m_view, &VlrConstructionGraphicsView::selectionCleared, this, &VlrInterfaceListWidget::onSelectionCleared);
		connect(m_assignmentsWidget, &VlrAssignmentsTableWidget::highlightRequested, m_view,
				&VlrConstructionGraphicsView::highlightAssignments);
	}
	// The four directions share one slot that tells them apart by the sender, so they are
	// connected by hand and not by name.
	for (QAction * a : { m_actionAssignLeft, m_actionAssignRight, m_actionAssignTop, m_actionAssignBottom })
		connect(a, &QAction::triggered, this, &VlrInterfaceListWidget::onAssignTriggered);
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrInterfaceListWidget::onModified);
	// The Delete key then acts only while the focus is in a widget that holds the action, or in a
	// child of one. This is why the action is also added to the table, and why Delete keeps its
	// usual meaning elsewhere in the window.
	m_actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	m_tableWidget->addAction(m_actionRemove);
	// Connects the on_..._triggered and on_tableWidget_... slots through the object names given in
	// setupForm(), so it has to follow that call.
	QMetaObject::connectSlotsByName(this);
	// No row is current yet, so all actions that need one start disabled.
	setRowActionsEnabled(false);
	updateAssignActions();
}


VlrInterfaceListWidget::~VlrInterfaceListWidget() = default;


// Creates the actions first, then the tool bar that shows them, and a vertical splitter with the
// table above the assignment list.
void VlrInterfaceListWidget::setupForm() {
	setObjectName("VlrInterfaceListWidget");
	resize(532, 511);
	setWindowTitle(tr("Interface/Boundary"));
	auto action = [this](const char * name, const QString & text, const QString & tip, const char * icon) {
		return VlrDefinitionListForm::createAction(this, name, text, tip, icon);
	};
	m_actionAdd = action("actionAdd", tr("Add..."), tr("Adds a new surface/boundary definition"), ":/gfx/actions/24x24/plus.png");
	m_actionRemove = action("actionRemove", tr("Remove"), QString(), ":/gfx/actions/24x24/minus.png");
	m_actionRemove->setShortcut(QKeySequence(Qt::Key_Delete));
	m_actionEdit = action("actionEdit", tr("Edit..."), tr("Edits surface/boundary definition"), ":/gfx/actions/32x32/edit_32x32.png");
	m_actionAssignLeft = action("actionAssignLeft", tr("Assign from left"), QString(),
								":/gfx/construction/assign_bound_cond_left_24x24.png");
	m_actionAssignRight = action("actionAssignRight", tr("Assign from right"), tr("Assign from right"),
								 ":/gfx/construction/assign_bound_cond_right_24x24.png");
	m_actionAssignTop = action("actionAssignTop", tr("Assign from top"), QString(),
							   ":/gfx/construction/assign_bound_cond_top_24x24.png");
	m_actionAssignBottom = action("actionAssignBottom", tr("Assign from bottom"), QString(),
								  ":/gfx/construction/assign_bound_cond_bottom_24x24.png");
	m_actionDuplicate = action("actionDuplicate", tr("Duplicate"), tr("Create a copy of the currently selected definition."),
							   ":/gfx/actions/24x24/editcopy.png");
	m_actionToggleAssignmentWindow = action("actionToggleAssignmentWindow", tr("Show/hide assignment list window"),
											tr("Shows/hides the windows with the list of assignments."),
											":/gfx/construction/assignmentwindow_toggle_32x32.png");
	// Needed because the toggle slot reads isChecked() to decide between showing and hiding.
	m_actionToggleAssignmentWindow->setCheckable(true);

	QVBoxLayout * outer = new QVBoxLayout(this);
	outer->setObjectName("verticalLayout_2");
	m_splitter = new QSplitter(Qt::Vertical, this);
	m_splitter->setObjectName("splitter");
	outer->addWidget(m_splitter);
	QWidget * pane = new QWidget(m_splitter);
	pane->setObjectName("layoutWidget");
	QVBoxLayout * layout = new QVBoxLayout(pane);
	layout->setObjectName("verticalLayout");
	layout->setSpacing(0);
	layout->setContentsMargins(0, 0, 0, 0);
	m_toolBar = VlrDefinitionListForm::createToolBar(pane);
	for (QAction * a : { m_actionAdd, m_actionEdit, m_actionDuplicate, m_actionRemove, m_actionAssignLeft, m_actionAssignBottom,
						 m_actionAssignRight, m_actionAssignTop, m_actionToggleAssignmentWindow })
		m_toolBar->addAction(a);
	layout->addWidget(m_toolBar);
	m_tableWidget = VlrDefinitionListForm::createTable(pane);
	layout->addWidget(m_tableWidget);
	m_splitter->addWidget(pane);
	m_assignmentsWidget = new VlrAssignmentsTableWidget(m_splitter);
	m_assignmentsWidget->setObjectName("assignmentsWidget");
	m_assignmentsWidget->setMinimumSize(200, 100);
	m_splitter->addWidget(m_assignmentsWidget);
}


// Divides the current height: 500 pixels become 300 for the table and 200 for the assignments, or
// 500 and 0 when hidden.
void VlrInterfaceListWidget::setDetailsPanelVisible(bool visible) {
	const int h = height();
	if (visible)
		m_splitter->setSizes(QList<int>() << int(0.6 * h) << int(0.4 * h));
	else
		m_splitter->setSizes(QList<int>() << h << 0);
	// The panel can also be opened from code, as editAssignment() does, so the button is set to
	// match. Blocking its signals keeps this from looking like a user action.
	m_actionToggleAssignmentWindow->blockSignals(true);
	m_actionToggleAssignmentWindow->setChecked(visible);
	m_actionToggleAssignmentWindow->blockSignals(false);
}


// Collects the kinds of boundary condition that act on the interface and draws one coloured bar
// for each. A null pixmap together with a filled toolTip reports a reference that cannot be
// resolved; refresh() shows a warning icon in that case.
QPixmap VlrInterfaceListWidget::physicsPixmap(const Interface & iface, QString & toolTip) const {
	// A set, so several conditions of the same kind still give one bar.
	std::set<int> kinds;
	switch (iface.m_type) {
		case Interface::IT_EngineeringOutdoor:
			// With user data the flags decide which kinds apply; the other outdoor types are drawn
			// with heat conduction and vapour diffusion only.
			if (iface.m_climateTypeOutdoor == Interface::CTO_OutdoorUserData) {
				const std::pair<int, int> flags[] = {
					{ Interface::F_UseHeatCond, BoundaryCond::C_HeatConduction },
					{ Interface::F_UseVapDiff, BoundaryCond::C_VaporDiffusion },
					{ Interface::F_UseShortWaveRadiation, BoundaryCond::C_ShortWaveRadiation },
					{ Interface::F_UseLongWaveRadiation, BoundaryCond::C_LongWaveRadiation },
					{ Interface::F_UseStandardRain, BoundaryCond::C_WindDrivenRain } };
				for (const auto & f : flags)
					if (iface.m_flag[f.first].isEnabled())
						kinds.insert(f.second);
				// Leaves the switch, so the fixed pair below does not replace the kinds collected
				// from the flags.
				break;
			}
			kinds = { BoundaryCond::C_HeatConduction, BoundaryCond::C_VaporDiffusion };
			break;
		case Interface::IT_EngineeringIndoor:
		case Interface::IT_GroundContact:
			kinds = { BoundaryCond::C_HeatConduction, BoundaryCond::C_VaporDiffusion };
			break;
		case Interface::IT_Detailed: {
			const std::vector<BoundaryCond> & bcs = project().conditions.boundaryConditions;
			for (const std::string & ref : iface.m_bcReferences) {
				auto it = std::find_if(bcs.begin(), bcs.end(), [&ref](const BoundaryCond & bc) { return bc.m_name == ref; });
				// One missing condition is enough to give up the whole strip, and the tooltip
				// names the first one found.
				if (it == bcs.end()) {
					toolTip = tr(MSG_MISSING_BC).arg(QString::fromStdString(ref));
					return QPixmap();
				}
				kinds.insert(it->m_type);
			}
		} break;
		default:
			break;
	}
	QPixmap pixmap(m_tableWidget->columnWidth(0), m_tableWidget->verticalHeader()->defaultSectionSize());
	// A transparent background lets the colour of the row show between the bars.
	pixmap.fill(QColor(255, 255, 255, 0));
	QPainter painter(&pixmap);
	painter.setPen(Qt::NoPen);
	for (int kind : kinds) {
		QColor colour;
		const int slot = barSlot(kind, colour);
		if (slot < 0)
			continue;
		painter.setBrush(colour);
		// Every kind has a fixed place, so the same colour lines up across rows. Wind-driven rain
		// in slot 4 starts at x = 24 and is 6 pixels wide, even if the slots before it are empty.
		painter.drawRect(slot * BAR_WIDTH, 0, BAR_WIDTH, pixmap.height());
	}
	return pixmap;
}


// Filters the project's change messages. The assignment list is updated on each of them while the
// project is valid, but the table is rebuilt only for changes that can affect interfaces.
void VlrInterfaceListWidget::onModified(int modificationType, void * data) {
	if (!VlrProjectHandler::instance().isValid())
		return;
	m_assignmentsWidget->updateTable();
	// The pointer carries a plain number and must not be dereferenced.
	const int kind = int(reinterpret_cast<quintptr>(data));
	switch (modificationType) {
		// A changed assignment matters to the table too, because unused interfaces are drawn
		// differently.
		case VlrProjectHandler::MT_ASSIGNMENTS:
		case VlrProjectHandler::MT_ALL:
			break;
		case VlrProjectHandler::MT_DEFINITION_ADDED:
		case VlrProjectHandler::MT_DEFINITION_MODIFIED:
		case VlrProjectHandler::MT_DEFINITION_REMOVED:
		case VlrProjectHandler::MT_LIST_ITEM_MODIFIED:
		case VlrProjectHandler::MT_LIST_ITEM_REMOVED:
			// Definition and list item messages also arrive for other lists; this one answers to
			// kind 1 only.
			if (kind != 1)
				return;
			break;
		default:
			return;
	}
	refresh(modificationType);
}


// Rebuilds all rows from the project and tries to keep the current row. Items are created anew
// each time, so pointers to table items must not be kept across a call.
void VlrInterfaceListWidget::refresh(int modificationType) {
	const std::vector<Interface> & list = project().conditions.interfaces;
	// Has to be read before the rows are rebuilt, because it is the only record of what was
	// current.
	const int current = m_tableWidget->currentRow();
	// Without blocking, setting the rows and the current cell would run
	// onTableCurrentCellChanged() in the middle of the rebuild, when some items may not exist yet.
	m_tableWidget->blockSignals(true);
	m_tableWidget->clearContents();
	m_tableWidget->setRowCount(int(list.size()));
	for (unsigned int i = 0; i < list.size(); ++i) {
		QString toolTip;
		const QPixmap strip = physicsPixmap(list[i], toolTip);
		QTableWidgetItem * stripItem = new QTableWidgetItem;
		stripItem->setToolTip(toolTip);
		// Not selectable, so the strip keeps its own look when the row is selected.
		stripItem->setFlags(Qt::ItemIsEnabled);
		if (strip.isNull())
			stripItem->setData(Qt::DecorationRole, QIcon(WARNING_ICON));
		else
			stripItem->setData(Qt::DecorationRole, strip);
		m_tableWidget->setItem(int(i), 0, stripItem);
		QTableWidgetItem * name = new QTableWidgetItem(QString::fromStdString(list[i].m_name));
		name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		m_tableWidget->setItem(int(i), 1, name);
	}
	bool selected = false;
	if (current != -1 && m_tableWidget->rowCount() > 0) {
		// Removing the last of four rows leaves current at 3 and three rows, so min(3, 2) selects
		// the new last row. Removing an earlier row selects the one that moved up.
		const int row = std::min(current, m_tableWidget->rowCount() - 1);
		m_tableWidget->setCurrentCell(row, 1);
		m_tableWidget->selectRow(row);
		selected = true;
	}
	setRowActionsEnabled(selected);
	m_tableWidget->blockSignals(false);
	// Interfaces without an assignment appear in grey italics.
	for (unsigned int i = 0; i < list.size(); ++i) {
		QTableWidgetItem * item = m_tableWidget->item(int(i), 1);
		const bool used = isUsed(list[i].m_name);
		QFont f = item->font();
		f.setItalic(!used);
		item->setFont(f);
		item->setForeground(used ? QColor(Qt::black) : QColor(128, 128, 128));
	}
	// The signals were blocked when the selection moved to another interface, so the view is told
	// by hand to highlight the assignments of the one now current.
	if (modificationType == VlrProjectHandler::MT_DEFINITION_REMOVED && m_tableWidget->currentRow() != -1)
		onTableCurrentCellChanged(m_tableWidget->currentRow(), 1, -1, -1);
}


void VlrInterfaceListWidget::setRowActionsEnabled(bool on) {
	m_actionRemove->setEnabled(on);
	m_actionEdit->setEnabled(on);
	m_actionDuplicate->setEnabled(on);
}


void VlrInterfaceListWidget::onSelectionChanged(QRect) {
	updateAssignActions();
}


void VlrInterfaceListWidget::onSelectionCleared() {
	updateAssignActions();
}


// Switches all four actions off first, then enables those whose side of the selection is an outer
// surface. This needs a current row, a view and exactly four side entries; if one is missing, all
// stay disabled.
void VlrInterfaceListWidget::updateAssignActions() {
	for (QAction * a : { m_actionAssignLeft, m_actionAssignRight, m_actionAssignBottom, m_actionAssignTop })
		a->setEnabled(false);
	if (m_tableWidget->currentRow() == -1 || m_view == nullptr || m_view->m_selectionSideTypes.size() != 4)
		return;
	const int OUTER_SURFACE = 2;
	// The order is left, right, bottom, top. Side types 2, 0, 0, 2 thus enable the left and the
	// top action.
	const std::vector<int> & sides = m_view->m_selectionSideTypes;
	m_actionAssignLeft->setEnabled(sides[0] == OUTER_SURFACE);
	m_actionAssignRight->setEnabled(sides[1] == OUTER_SURFACE);
	m_actionAssignBottom->setEnabled(sides[2] == OUTER_SURFACE);
	m_actionAssignTop->setEnabled(sides[3] == OUTER_SURFACE);
}


// Updates the actions and highlights the assignments of the row's interface in the view. Only the
// row argument is used, so refresh() and the click slot can call it with -1 for the previous cell.
void VlrInterfaceListWidget::onTableCurrentCellChanged(int currentRow, int, int, int) {
	if (currentRow == -1) {
		setRowActionsEnabled(false);
		updateAssignActions();
		return;
	}
	setRowActionsEnabled(true);
	const std::string name = m_tableWidget->item(currentRow, 1)->text().toStdString();
	std::vector<Assignment> used;
	for (const Assignment & a : project().assignments.m_assignments)
		if (a.m_type == Assignment::AT_Interface && a.m_reference == name)
			used.push_back(a);
	// Called even with an empty list, so that an unused interface does not leave the previous
	// highlighting in place.
	if (m_view)
		m_view->highlightAssignments(used);
	updateAssignActions();
}


// The dialog is created on first use and then kept; as a child of this widget it is deleted with
// it.
void VlrInterfaceListWidget::createDialog() {
	if (m_editDialog == nullptr)
		m_editDialog = new VlrInterfaceEditDialog(this);
}


void VlrInterfaceListWidget::addThroughDialog(Interface & iface) {
	createDialog();
	// The index -1 stands for an interface not in the project's list yet. On Cancel nothing is
	// pushed and iface is simply dropped.
	if (!m_editDialog->edit(iface, -1))
		return;
	(new VlrUndoAddInterface(tr("New interface added"), iface))->push();
	// Relies on the table already showing the new interface as its last row after the push.
	m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrInterfaceListWidget::on_actionAdd_triggered() {
	Interface iface;
	iface.m_name = uniqueName(tr("New interface").toStdString(), project().conditions.interfaces);
	addThroughDialog(iface);
}


void VlrInterfaceListWidget::on_actionDuplicate_triggered() {
	const int row = m_tableWidget->currentRow();
	if (row == -1)
		return;
	// A real copy, so renaming it and editing it in the dialog leave the original untouched.
	Interface copy = rowInterface(row, "[VlrInterfaceListWidget::on_actionDuplicate_triggered]");
	copy.m_name = uniqueName(copy.m_name, project().conditions.interfaces);
	addThroughDialog(copy);
}


void VlrInterfaceListWidget::on_actionEdit_triggered() {
	const int row = m_tableWidget->currentRow();
	if (row == -1)
		return;
	// The dialog writes into this copy, and the project changes only through the undo command.
	// This keeps the old state available for undo.
	Interface copy = rowInterface(row, "[VlrInterfaceListWidget::on_actionEdit_triggered]");
	createDialog();
	if (!m_editDialog->edit(copy, row))
		return;
	VlrUndoModifyInterface::createAndPush(row, copy);
}


void VlrInterfaceListWidget::on_actionRemove_triggered() {
	const int row = m_tableWidget->currentRow();
	if (row == -1)
		return;
	VlrUndoRemoveInterface::createRemoveDefinitionAction(row);
}


// Adds an assignment that covers one edge of the selected rectangle. The action that sent the
// signal gives the side; a direct call has no sender and returns without any change.
void VlrInterfaceListWidget::onAssignTriggered() {
	const int row = m_tableWidget->currentRow();
	if (row == -1 || m_view == nullptr || m_view->m_selectionSideTypes.size() != 4)
		return;
	// Taken as a copy, because it is needed again after the push.
	const KOR::rectangle<unsigned int> rect = m_view->m_selectionRect;
	// Rows count upwards, so the bottom edge holds the first index and the top edge the last one.
	const unsigned int firstX = rect.left, lastX = rect.right, firstY = rect.bottom, lastY = rect.top;
	Assignment a;
	a.m_type = Assignment::AT_Interface;
	a.m_reference = rowInterface(row, "[VlrInterfaceListWidget::onAssignTriggered]").m_name;
	unsigned int x1 = firstX, y1 = firstY, x2 = lastX, y2 = lastY;
	QObject * s = sender();
	if (s == m_actionAssignLeft) {
		a.m_location = Assignment::AL_Left;
		// Reduces the range to the column at the left edge. For columns 2 to 5 and rows 1 to 4,
		// left gives columns 2 to 2 with rows 1 to 4, and bottom gives columns 2 to 5 with rows 1
		// to 1.
		x2 = x1;
	}
	else if (s == m_actionAssignRight) {
		a.m_location = Assignment::AL_Right;
		x1 = x2;
	}
	else if (s == m_actionAssignBottom) {
		a.m_location = Assignment::AL_Bottom;
		y2 = y1;
	}
	else if (s == m_actionAssignTop) {
		a.m_location = Assignment::AL_Top;
		y1 = y2;
	}
	else
		return;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	// The command receives the complete new list, so the project's own list stays unchanged until
	// the push.
	std::vector<Assignment> list = project().assignments.m_assignments;
	list.push_back(a);
	(new VlrUndoAssignments(tr("Assigned surface/boundary '%1'").arg(QString::fromStdString(a.m_reference)), list))->push();
	// Sets the selection again after the change, so the user can go on to assign another side of
	// the same rectangle.
	m_view->setSelectionRect(rect);
}


void VlrInterfaceListWidget::on_tableWidget_cellDoubleClicked(int, int) {
	on_actionEdit_triggered();
}


void VlrInterfaceListWidget::on_tableWidget_clicked(QModelIndex index) {
	// A click on the row that is already current raises no currentCellChanged signal, so this call
	// restores its highlighting in the view.
	onTableCurrentCellChanged(index.row(), index.column(), -1, -1);
}


void VlrInterfaceListWidget::on_actionToggleAssignmentWindow_triggered() {
	setDetailsPanelVisible(m_actionToggleAssignmentWindow->isChecked());
}


// Opens the dialog for the first row with exactly this name; an unknown name does nothing.
void VlrInterfaceListWidget::editDefinition(QString definitionName) {
	for (int row = 0; row < m_tableWidget->rowCount(); ++row)
		if (m_tableWidget->item(row, 1)->text() == definitionName) {
			// The edit slot works on the current row, so the row has to be selected first.
			m_tableWidget->selectRow(row);
			on_actionEdit_triggered();
			return;
		}
}


// Opens the assignment list and selects the given assignment. A negative index, or one that cannot
// be selected, falls back to an assignment of the named definition; the result tells whether that
// worked.
bool VlrInterfaceListWidget::editAssignment(QString definitionName, int assignmentIndex) {
	setDetailsPanelVisible(true);
	if (assignmentIndex >= 0 && m_assignmentsWidget->selectAssignment(assignmentIndex))
		return true;
	return m_assignmentsWidget->selectAssignmentOfDefinition(definitionName);
}
