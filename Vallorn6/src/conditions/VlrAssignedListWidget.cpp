/*
 * Keeps a table of definitions in step with the project and the construction view. A derived list
 * creates its Add, Edit and Duplicate actions, then calls createCommonActions(), buildForm() and
 * connectForm() in that order. From then on onModified() turns project changes into refresh()
 * calls, and a change of the current row highlights that definition's assignments in the view. The
 * table row serves as the index into names() throughout, so the derived names() and decorateRow()
 * must agree on the order.
 */
#include "VlrAssignedListWidget.h"

#include <QAction>
#include <QTableWidget>

#include <VALLORN_Project.h>

#include "VlrAssignedListSupport.h"
#include "VlrAssignmentsTableWidget.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrDefinitionListForm.h"
#include "VlrProjectHandler.h"

using VALLORN::Assignment;

// Builds no widgets, because the form needs actions and virtual methods of the derived class,
// which are not available while this constructor runs.
VlrAssignedListWidget::VlrAssignedListWidget(int kind, VlrConstructionGraphicsView * view, QWidget * parent) :
	QWidget(parent),
	m_kind(kind),
	m_view(view)
{
}


void VlrAssignedListWidget::createCommonActions() {
	auto action = [this](const char * name, const QString & text, const QString & tip, const char * icon,
						 VlrAssignIconKind drawn) {
		return makeListAction(this, name, text, tip, icon, drawn);
	};
	m_actionRemove = action("actionRemove", tr("Remove"), QString(), ":/gfx/actions/24x24/minus.png", AIK_Element);
	m_actionRemove->setShortcut(QKeySequence(Qt::Key_Delete));
	// Limits Delete to the time when the focus is in a widget holding the action or in a child of
	// it, so the key keeps its meaning elsewhere in the window.
	m_actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	m_actionAssign = action("actionAssign", tr("Assign"), tr("Assigns definition to construction grid"),
							":/gfx/construction/assign_24x24.png", AIK_Element);
	// the side assigns, their tool tips their texts
	const struct {
		// Points at the member to fill, so that one loop can create the four actions.
		QAction **			action;
		const char *		name;
		const char *		text;
		const char *		icon;
		VlrAssignIconKind	drawn;
	} sides[] = {
		{ &m_actionAssignLeft, "actionAssignLeft", QT_TR_NOOP("Assign from left"),
		  ":/gfx/construction/assign_bound_cond_left_24x24.png", AIK_Left },
		{ &m_actionAssignBottom, "actionAssignBottom", QT_TR_NOOP("Assign from bottom"),
		  ":/gfx/construction/assign_bound_cond_bottom_24x24.png", AIK_Bottom },
		{ &m_actionAssignRight, "actionAssignRight", QT_TR_NOOP("Assign from right"),
		  ":/gfx/construction/assign_bound_cond_right_24x24.png", AIK_Right },
		{ &m_actionAssignTop, "actionAssignTop", QT_TR_NOOP("Assign from top"),
		  ":/gfx/construction/assign_bound_cond_top_24x24.png", AIK_Top },
	};
	// QT_TR_NOOP merely marks the texts for translation; the translation itself takes place in
	// tr() here.
	for (const auto & side : sides)
		*side.action = action(side.name, tr(side.text), QString(), side.icon, side.drawn);
	m_actionToggleAssignmentWindow = action("actionToggleAssignmentWindow", tr("Toggle assignment window"), QString(),
											":/gfx/construction/assignmentwindow_toggle_32x32.png", AIK_Panes);
	m_actionToggleAssignmentWindow->setCheckable(true);
}


// The actions named here must have been created already, Add, Edit and Duplicate by the derived
// class.
void VlrAssignedListWidget::buildForm(QAction * last, int swatchWidth, int minimumHeight) {
	const VlrAssignedListForm f = buildAssignedListForm(this,
		{ m_actionAdd, m_actionEdit, m_actionDuplicate, m_actionRemove, m_actionAssign, m_actionAssignLeft,
		  m_actionAssignBottom, m_actionAssignRight, m_actionAssignTop, last },
		m_actionToggleAssignmentWindow, m_actionRemove, swatchWidth, minimumHeight, m_kind);
	m_splitter = f.splitter;
	m_toolBar = f.toolBar;
	m_tableWidget = f.table;
	m_assignmentsWidget = f.assignments;
}


void VlrAssignedListWidget::connectForm() {
	connect(m_tableWidget, &QTableWidget::currentCellChanged, this, &VlrAssignedListWidget::onTableCurrentCellChanged);
	// The list also works without a view; it then has no selection to follow and nothing to
	// highlight.
	if (m_view != nullptr) {
		connect(m_view, &VlrConstructionGraphicsView::selectionChanged, this, &VlrAssignedListWidget::onSelectionChanged);
		connect(m_view, &VlrConstructionGraphicsView::selectionCleared, this, &VlrAssignedListWidget::onSelectionCleared);
		connect(m_assignmentsWidget, &VlrAssignmentsTableWidget::highlightRequested, m_view,
				&VlrConstructionGraphicsView::highlightAssignments);
	}
	for (QAction * a : { m_actionAssign, m_actionAssignLeft, m_actionAssignRight, m_actionAssignTop, m_actionAssignBottom })
		connect(a, &QAction::triggered, this, &VlrAssignedListWidget::onAssignTriggered);
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrAssignedListWidget::onModified);
	// Finds the on_<object name>_<signal> slots through the object names of the children. It must
	// therefore run after the form is built, and renaming "tableWidget" or an action cuts the
	// connection without a compile error.
	QMetaObject::connectSlotsByName(this);
	setRowActionsEnabled(false);
}


bool VlrAssignedListWidget::followsListItems(int /*listKind*/) const {
	return false;
}


void VlrAssignedListWidget::setRowActionsEnabled(bool on) {
	m_actionRemove->setEnabled(on);
	m_actionEdit->setEnabled(on);
	m_actionDuplicate->setEnabled(on);
}


// sender() is set only while a slot runs in response to a signal. Called directly, this method
// falls through to AL_Element, as it does for the plain Assign action.
Assignment::location_t VlrAssignedListWidget::senderLocation() const {
	QObject * source = sender();
	return source == m_actionAssignLeft ? Assignment::AL_Left
		   : source == m_actionAssignRight ? Assignment::AL_Right
		   : source == m_actionAssignBottom ? Assignment::AL_Bottom
		   : source == m_actionAssignTop ? Assignment::AL_Top : Assignment::AL_Element;
}


void VlrAssignedListWidget::onModified(int modificationType, void * data) {
	if (!VlrProjectHandler::instance().isValid())
		return;
	m_assignmentsWidget->updateTable();
	// The pointer carries a kind number in its value and is not an address, so it must not be
	// dereferenced.
	const int kind = int(reinterpret_cast<quintptr>(data));
	switch (modificationType) {
		case VlrProjectHandler::MT_ASSIGNMENTS:
		case VlrProjectHandler::MT_ALL:
			// A changed assignment can alter which names count as used, so the table is rebuilt
			// although the definitions may be the same.
			refresh(false);
			break;
		case VlrProjectHandler::MT_DEFINITION_ADDED:
		case VlrProjectHandler::MT_DEFINITION_MODIFIED:
		case VlrProjectHandler::MT_DEFINITION_REMOVED:
			// After a removal another definition may occupy the current row, so the view has to
			// follow; adding or modifying leaves the highlight alone.
			if (kind == m_kind)
				refresh(modificationType == VlrProjectHandler::MT_DEFINITION_REMOVED);
			break;
		case VlrProjectHandler::MT_LIST_ITEM_ADDED:
		case VlrProjectHandler::MT_LIST_ITEM_MODIFIED:
		case VlrProjectHandler::MT_LIST_ITEM_REMOVED:
			if (followsListItems(kind))
				refresh(false);
			break;
		default:
			break;
	}
}


void VlrAssignedListWidget::refresh(bool followRow) {
	const std::vector<std::string> n = names();
	const int current = m_tableWidget->currentRow();
	// Clearing and filling would otherwise emit currentCellChanged while the table is only partly
	// filled.
	m_tableWidget->blockSignals(true);
	m_tableWidget->clearContents();
	m_tableWidget->setRowCount(int(n.size()));
	for (unsigned int i = 0; i < n.size(); ++i) {
		QTableWidgetItem * swatch = new QTableWidgetItem;
		// Without the selectable flag the swatch is not drawn as selected, so its colour stays
		// visible in the selected row.
		swatch->setFlags(Qt::ItemIsEnabled);
		QTableWidgetItem * name = new QTableWidgetItem(QString::fromStdString(n[i]));
		name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		decorateRow(int(i), swatch, name);
		m_tableWidget->setItem(int(i), 0, swatch);
		const bool used = isUsed(n[i]);
		QFont f = name->font();
		f.setItalic(!used);
		name->setFont(f);
		name->setForeground(used ? QColor(Qt::black) : QColor(128, 128, 128));
		m_tableWidget->setItem(int(i), 1, name);
	}
	const bool rowCurrent = VlrDefinitionListForm::reselectRow(m_tableWidget, current);
	// The blocked signals cannot switch the row actions, so it is done by hand; an empty table
	// leaves them disabled.
	setRowActionsEnabled(rowCurrent);
	m_tableWidget->blockSignals(false);
	if (followRow && rowCurrent)
		onTableCurrentCellChanged(m_tableWidget->currentRow(), 0, -1, -1);
}


bool VlrAssignedListWidget::isUsed(const std::string & name) const {
	for (const Assignment & a : VlrProjectHandler::instance().project().assignments.m_assignments)
		if (a.m_type == m_kind && a.m_reference == name)
			return true;
	return false;
}


// Ignores its arguments and asks the table for the current row, which is why callers can pass
// placeholders such as 0 and -1.
void VlrAssignedListWidget::onTableCurrentCellChanged(int, int, int, int) {
	const int row = m_tableWidget->currentRow();
	const std::vector<std::string> n = names();
	if (row < 0 || row >= int(n.size())) {
		setRowActionsEnabled(false);
		return;
	}
	setRowActionsEnabled(true);
	std::vector<Assignment> own;
	for (const Assignment & a : VlrProjectHandler::instance().project().assignments.m_assignments)
		if (a.m_type == m_kind && a.m_reference == n[unsigned(row)])
			own.push_back(a);
	if (m_view != nullptr)
		m_view->highlightAssignments(own);
	// Despite its name this slot works out the assign actions afresh, which depend on the current
	// row as well as on the selection.
	onSelectionCleared();
}


void VlrAssignedListWidget::on_tableWidget_clicked(const QModelIndex & /*index*/) {
	// Clicking the row that is already current emits no currentCellChanged, so the click itself
	// brings the highlight back.
	onTableCurrentCellChanged(m_tableWidget->currentRow(), 0, -1, -1);
}


void VlrAssignedListWidget::onSelectionChanged(QRect /*selection*/) {
	onSelectionCleared();
}


void VlrAssignedListWidget::showAssignmentWindow(bool visible) {
	setAssignmentWindowVisible(m_splitter, m_actionToggleAssignmentWindow, height(), visible);
}


void VlrAssignedListWidget::on_actionToggleAssignmentWindow_triggered() {
	// The action has already changed its check mark when triggered arrives, so isChecked() is the
	// wanted state.
	showAssignmentWindow(m_actionToggleAssignmentWindow->isChecked());
}
