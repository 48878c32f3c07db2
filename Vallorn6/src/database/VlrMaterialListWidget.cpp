/*
 * Shows the material references of the open project in a table with a tool bar, and below it a
 * panel with the assignments that can be folded away. Table row i stands for entry i of the
 * project's reference list, and the actions rely on that. Changes to the list and to the
 * assignments are made on copies and handed to undo commands; the project handler's modified
 * signal then leads to onModified(), which refills the table. The construction view supplies the
 * selected grid area for assigning and highlights where the current material is used. Check
 * results arrive separately through setMaterialStatuses() and are drawn over the rows.
 */
#include "VlrMaterialListWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

#include <MM_Material.h>

#include <VALLORN_AssignmentOperations.h>
#include <VALLORN_Project.h>

#include "VlrAssignmentsTableWidget.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrDefinitionListForm.h"
#include "VlrMaterialDBWidget.h"
#include "VlrMaterialEditDialog.h"
#include "VlrMaterialReferenceEditDialog.h"
#include "VlrPathFromQString.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrSettings.h"
#include "VlrUndoAddMaterial.h"
#include "VlrUndoAssignments.h"
#include "VlrUndoModifyMaterial.h"
#include "VlrUndoRemoveMaterial.h"
#include "VlrUserMaterialDB.h"
#include "VlrWorkerQueue.h"

namespace {

// Counts as three-dimensional only when x, y and z each have at least two steps: 10, 8 and 1 steps
// are still a two-dimensional grid.
bool isThreeDimensional(const VALLORN::Project & p) {
	return p.discretization.m_xSteps.size() >= 2 && p.discretization.m_ySteps.size() >= 2 &&
		   p.discretization.m_zSteps.size() >= 2;
}

/*! Fills a row: colour swatch, name with the stored path as tool tip. */
void fillRow(QTableWidget * t, int row, const VALLORN::MaterialReference & ref) {
	// The table owns the items, and setItem() deletes the one it replaces. The swatch is enabled
	// but not selectable, so a row selection consists of the name item in column 1.
	QTableWidgetItem * swatch = new QTableWidgetItem;
	swatch->setFlags(Qt::ItemIsEnabled);
	// The alpha bits are forced to full, so 0x00336699 becomes 0xff336699 and the swatch is opaque
	// whatever alpha is stored.
	swatch->setBackground(QColor::fromRgb(ref.m_color.argb() | 0xff000000u));
	t->setItem(row, 0, swatch);
	QTableWidgetItem * name = new QTableWidgetItem(QString::fromStdString(ref.m_name));
	name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	name->setToolTip(QString::fromStdString(ref.m_filePath.str()));
	t->setItem(row, 1, name);
}

// Used for the material list and for the table of the replacement dialog, so a change here shows
// in both.
void setupTable(QTableWidget * t) {
	t->setColumnCount(2);
	t->setColumnWidth(0, 18);
	t->horizontalHeader()->hide();
	t->verticalHeader()->hide();
	t->horizontalHeader()->setStretchLastSection(true);
	t->setSelectionMode(QAbstractItemView::SingleSelection);
	t->setSelectionBehavior(QAbstractItemView::SelectRows);
	t->setAlternatingRowColors(true);
	t->verticalHeader()->setDefaultSectionSize(21);
	adjustTableRowHeight(t, false);
}

// Ten columns; the name and the cols array in materialTableText() must follow this order.
const char * const CLIPBOARD_HEADER = "Name\tDensity\tLambda\tHeatCapacity\tMy\tTheta80\tThetaEff\tThetaPor\tAw\tKleff\n";

} // namespace


// The view may be null. Materials can then still be listed and edited, but nothing is highlighted
// and the Assign action stays disabled.
VlrMaterialListWidget::VlrMaterialListWidget(VlrConstructionGraphicsView * view, QWidget * parent) :
	QWidget(parent), m_constructionView(view)
{
	setObjectName("VlrMaterialListWidget");
	resize(400, 466);
	setMinimumWidth(400);
	QVBoxLayout * outer = new QVBoxLayout(this);
	outer->setObjectName("verticalLayout_2");
	outer->setContentsMargins(0, 0, 0, 0);
	splitter = new QSplitter(Qt::Vertical, this);
	splitter->setObjectName("splitter");
	outer->addWidget(splitter);
	QWidget * upper = new QWidget(splitter);
	upper->setObjectName("layoutWidget");
	QVBoxLayout * lay = new QVBoxLayout(upper);
	lay->setObjectName("verticalLayout");
	lay->setSpacing(0);
	lay->setContentsMargins(0, 0, 0, 0);
	toolBar = VlrDefinitionListForm::createToolBar(upper);
	lay->addWidget(toolBar);
	tableWidget = new QTableWidget(upper);
	tableWidget->setObjectName("tableWidget");
	setupTable(tableWidget);
	lay->addWidget(tableWidget);
	assignmentsWidget = new VlrAssignmentsTableWidget(splitter);
	assignmentsWidget->setObjectName("assignmentsWidget");
	assignmentsWidget->setMinimumSize(200, 100);
	// Only the material list is protected from collapsing. The assignments pane must stay
	// collapsible, because hiding it means giving it the size 0.
	splitter->setCollapsible(0, false);

	const auto action = [this](QAction *& a, const char * name, const QString & text, const QString & tip, const char * icon) {
		a = new QAction(QIcon(icon), text, this);
		a->setObjectName(name);
		a->setToolTip(tip.isEmpty() ? text : tip);
	};
	action(actionImportMaterial, "actionImportMaterial", tr("Import material"), tr("Imports a material from the material database."),
		   ":/gfx/actions/32x32/Materialliste/Materialimport-von-Datenbank.png");
	action(actionAdd, "actionAdd", tr("Add..."), tr("Adds/imports a new material"), ":/gfx/actions/32x32/Materialliste/Materialimport-von-Datei.png");
	action(actionEdit, "actionEdit", tr("Edit..."), tr("Edits material reference"), ":/gfx/actions/32x32/Materialliste/Editiere-Materianzuordnung.png");
	action(actionDuplicate, "actionDuplicate", tr("Duplicate"), tr("Create a copy of the currently selected definition."),
		   ":/gfx/actions/32x32/Materialliste/Kopiere-Materialeintrag.png");
	action(actionRemove, "actionRemove", tr("Remove"), QString(), ":/gfx/actions/24x24/minus.png");
	actionRemove->setShortcut(QKeySequence::Delete);
	// Delete removes a material only while the focus is in a widget that holds this action or in
	// one of its children. That is why the action is also added to the table below, and why Delete
	// keeps its usual meaning elsewhere in the window.
	actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	action(actionAssign, "actionAssign", tr("Assign"), tr("Assigns definition to construction grid"), ":/gfx/construction/assign_24x24.png");
	action(actionReplaceMaterial, "actionReplaceMaterial", tr("Replace material..."), QString(), ":/gfx/actions/32x32/Materialaustausch.png");
	action(actionExportMaterialListToClipboard, "actionExportMaterialListToClipboard", tr("Export material list to clipboard"),
		   tr("Exports a list of project materials with basic parameters to clipboard"), ":/gfx/actions/32x32/Material-aus-Datenbank.png");
	action(actionSimplifyAssignments, "actionSimplifyAssignments", tr("Simplify assignments"), QString(),
		   ":/gfx/construction/merge_columns_32x32.png");
	action(actionToggleAssignmentWindow, "actionToggleAssignmentWindow", tr("Show/hide assignment list window"),
		   tr("Shows/hides the windows with the list of assignments."), ":/gfx/construction/assignmentwindow_toggle_32x32.png");
	actionToggleAssignmentWindow->setCheckable(true);
	toolBar->addAction(actionImportMaterial);
	toolBar->addSeparator();
	for (QAction * a : { actionAdd, actionEdit, actionDuplicate, actionRemove, actionAssign, actionReplaceMaterial,
						 actionExportMaterialListToClipboard, actionSimplifyAssignments })
		toolBar->addAction(a);
	QWidget * spacer = new QWidget(toolBar);
	spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	toolBar->addWidget(spacer);
	toolBar->addAction(actionToggleAssignmentWindow);
	tableWidget->addAction(actionRemove);

	assignmentsWidget->setAssignmentType(0);
	m_referenceEditDialog = new VlrMaterialReferenceEditDialog(this);
	connect(tableWidget, &QTableWidget::currentCellChanged, this, &VlrMaterialListWidget::onMaterialTableCurrentCellChanged);
	if (m_constructionView != nullptr) {
		connect(m_constructionView, &VlrConstructionGraphicsView::selectionChanged, this, &VlrMaterialListWidget::onSelectionChanged);
		connect(m_constructionView, &VlrConstructionGraphicsView::selectionCleared, this, &VlrMaterialListWidget::onSelectionCleared);
		connect(assignmentsWidget, &VlrAssignmentsTableWidget::highlightRequested, m_constructionView,
				&VlrConstructionGraphicsView::highlightAssignments);
	}
	// This connection is what refills the table after a change, whether it was made here,
	// elsewhere or by undo.
	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrMaterialListWidget::onModified);
	connect(m_referenceEditDialog, &VlrMaterialReferenceEditDialog::materialFileEdited, this, &VlrMaterialListWidget::materialCheckRequested);
	actionSimplifyAssignments->setToolTip(tr("Simplifies overlapping material assignments for 1D and 2D projects while keeping the editable grid."));
	// No row is current yet, so the actions that need one start disabled; selecting a row or a
	// refill with a kept row enables them.
	setRowActionsEnabled(false);
	actionAssign->setEnabled(false);
	// by hand: the details panel has actions of the same names
	const struct { QAction * a; void (VlrMaterialListWidget::*slot)(); } wiring[] = {
		{ actionImportMaterial, &VlrMaterialListWidget::on_actionImportMaterial_triggered },
		{ actionAdd, &VlrMaterialListWidget::on_actionAdd_triggered },
		{ actionRemove, &VlrMaterialListWidget::on_actionRemove_triggered },
		{ actionEdit, &VlrMaterialListWidget::on_actionEdit_triggered },
		{ actionDuplicate, &VlrMaterialListWidget::on_actionDuplicate_triggered },
		{ actionAssign, &VlrMaterialListWidget::on_actionAssign_triggered },
		{ actionReplaceMaterial, &VlrMaterialListWidget::on_actionReplaceMaterial_triggered },
		{ actionToggleAssignmentWindow, &VlrMaterialListWidget::on_actionToggleAssignmentWindow_triggered },
		{ actionExportMaterialListToClipboard, &VlrMaterialListWidget::on_actionExportMaterialListToClipboard_triggered },
		{ actionSimplifyAssignments, &VlrMaterialListWidget::on_actionSimplifyAssignments_triggered }
	};
	for (const auto & s : wiring)
		connect(s.a, &QAction::triggered, this, s.slot);
	connect(tableWidget, &QTableWidget::cellDoubleClicked, this, &VlrMaterialListWidget::on_tableWidget_cellDoubleClicked);
}


// The splitter reports the size 0 for a collapsed pane, so this also notices when the user dragged
// the panel shut.
bool VlrMaterialListWidget::isDetailsPanelVisible() const {
	const QList<int> sizes = splitter->sizes();
	return sizes.size() > 1 && sizes[1] != 0;
}


// Shares the height 60 to 40: at a height of 500 the list gets 300 and the panel 200. Hiding gives
// the list everything.
void VlrMaterialListWidget::setDetailsPanelVisible(bool visible) {
	const int h = height();
	splitter->setSizes(visible ? QList<int>{ int(h * 0.6), int(h * 0.4) } : QList<int>{ h, 0 });
	// The button has to follow when the panel is opened from code, as in editAssignment().
	// Blocking keeps this update from sending signals as if the state had been switched through
	// the action.
	actionToggleAssignmentWindow->blockSignals(true);
	actionToggleAssignmentWindow->setChecked(visible);
	actionToggleAssignmentWindow->blockSignals(false);
}


// Tries the assignment with the given index first; a negative index or a failed selection falls
// back to the name of the definition. The result tells whether anything was selected, but the
// panel is opened in either case.
bool VlrMaterialListWidget::editAssignment(const QString & name, int assignmentIndex) {
	setDetailsPanelVisible(true);
	if (assignmentIndex >= 0 && assignmentsWidget->selectAssignment(assignmentIndex))
		return true;
	return assignmentsWidget->selectAssignmentOfDefinition(name);
}


void VlrMaterialListWidget::setRowActionsEnabled(bool enabled) {
	for (QAction * a : { actionEdit, actionDuplicate, actionRemove, actionReplaceMaterial })
		a->setEnabled(enabled);
}


// The assignments table is refreshed on every modification, the material rows only for the types
// listed in the condition. A new modification type that touches the material references has to be
// added there, or the rows no longer match the project's list.
void VlrMaterialListWidget::onModified(int modificationType, void *) {
	if (!VlrProjectHandler::hasInstance())
		return;		// the window is going
	assignmentsWidget->updateTable();
	if (modificationType != 0 && modificationType != 1 && modificationType != 2 && modificationType != 3 &&
		modificationType != 0xff0001)
		return;
	VlrProjectHandler & h = VlrProjectHandler::instance();
	// Read before the table is emptied, because clearing the contents also drops the selection.
	const int current = tableWidget->currentRow();
	// Without blocking, every step of the refill could run onMaterialTableCurrentCellChanged() on
	// a half-filled table. The price is that the row actions have to be set by hand further down.
	tableWidget->blockSignals(true);
	tableWidget->clearContents();
	// Stands in for the project's list when no project is valid, so that the table ends up with no
	// rows.
	const std::vector<VALLORN::MaterialReference> empty;
	const auto & refs = h.isValid() ? h.project().materials.m_materialReferences : empty;
	tableWidget->setRowCount(int(refs.size()));
	for (std::size_t i = 0; i < refs.size(); ++i)
		fillRow(tableWidget, int(i), refs[i]);
	// The selection stays on the same row number, not on the same material. If row 4 was current
	// and only four rows are left, row 3 is selected; with no row current before, none is chosen.
	const bool keep = current != -1 && tableWidget->rowCount() > 0;
	if (keep)
		tableWidget->selectRow(std::min(current, tableWidget->rowCount() - 1));
	setRowActionsEnabled(keep);
	tableWidget->blockSignals(false);
	updateMaterialStatusDisplay();
	// The selection was restored with signals blocked, so the highlighting in the view has to be
	// renewed by a direct call. The zeros mean nothing: the handler ignores its arguments and asks
	// the table.
	if (modificationType == 3 && tableWidget->currentRow() != -1)
		onMaterialTableCurrentCellChanged(0, 0, 0, 0);
	updateAssignAction();
	const bool threeD = h.isValid() && isThreeDimensional(h.project());
	actionSimplifyAssignments->setEnabled(!threeD);
	actionSimplifyAssignments->setToolTip(threeD
		? tr("Disabled for 3D projects. The material editor works on the original 1D/2D assignment grid only.")
		: tr("Simplifies overlapping material assignments for 1D and 2D projects while keeping the editable grid."));
}


// Assigning needs a material row, a view and a selected area in it. Since any of these can change
// alone, this is called after row changes, view selection changes and refills.
void VlrMaterialListWidget::updateAssignAction() {
	actionAssign->setEnabled(tableWidget->currentRow() != -1 && m_constructionView != nullptr && !m_constructionView->m_selectionSideTypes.empty());
}


void VlrMaterialListWidget::onSelectionChanged(QRect) {
	updateAssignAction();
}


void VlrMaterialListWidget::onSelectionCleared() {
	updateAssignAction();
}


// The statuses are kept, keyed by reference name, because a refill creates new items and has to
// draw the marks again.
void VlrMaterialListWidget::setMaterialStatuses(const QHash<QString, VlrMaterialStatus> & statuses) {
	m_materialStatuses = statuses;
	updateMaterialStatusDisplay();
}


// Combines two sources: whether the project uses the material, and the stored check result. An
// unassigned material is grey and italic, a removed one is struck out. It must run after the rows
// were filled, since it only changes existing items and skips rows without one.
void VlrMaterialListWidget::updateMaterialStatusDisplay() {
	if (!VlrProjectHandler::hasInstance())
		return;
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (!h.isValid())
		return;
	const VALLORN::Project & p = h.project();
	const auto & refs = p.materials.m_materialReferences;
	for (std::size_t i = 0; i < refs.size(); ++i) {
		QTableWidgetItem * item = tableWidget->item(int(i), 1);
		if (item == nullptr)
			continue;
		bool assigned = false;
		for (const VALLORN::Assignment & a : p.assignments.m_assignments)
			assigned = assigned || (a.m_type == VALLORN::Assignment::AT_Material && a.m_reference == refs[i].m_name);
		// A name without stored status yields a default-constructed one.
		const VlrMaterialStatus s = m_materialStatuses.value(QString::fromStdString(refs[i].m_name));
		QFont f = item->font();
		f.setItalic(!assigned);
		f.setStrikeOut(s.removed);
		item->setFont(f);
		item->setForeground(assigned ? QColor(Qt::black) : QColor(128, 128, 128, 255));
		QStringList lines;
		QIcon icon;
		// The worst severity picks the icon and the first line of the tool tip: 3 and above is an
		// error, 2 a potential problem and 1 a warning, the last two with the same icon.
		if (s.worstSeverity >= 3) {
			icon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
			lines << tr("Project check contains an error.");
		}
		else if (s.worstSeverity == 2) {
			icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
			lines << tr("Project check contains a potential problem.");
		}
		else if (s.worstSeverity == 1) {
			icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
			lines << tr("Project check contains a warning.");
		}
		lines << s.checkMessages;
		if (s.deprecated) {
			if (s.removed)
				lines << tr("Material is obsolete and has been removed without replacement.");
			else if (s.replacementFound)
				lines << tr("Material is obsolete and can be replaced by material ID %1.").arg(s.replacementID);
			else
				lines << tr("Material is obsolete.");
			// An icon from the project check takes precedence, so an obsolete material with an
			// error keeps the error icon.
			if (icon.isNull())
				icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
		}
		// Set even when empty, which clears the icon of an earlier check once the problem is gone.
		item->setIcon(icon);
		QString tip = QString::fromStdString(refs[i].m_filePath.str());
		if (!lines.isEmpty())
			tip += "\n\n" + lines.join("\n");
		item->setToolTip(tip);
	}
}


void VlrMaterialListWidget::on_actionImportMaterial_triggered() {
	// The browser opens only when the wait for the material database reports success.
	if (VlrWorkerQueue::instance().waitForMaterialDatabase())
		VlrMaterialDBWidget::shared()->exec();
}


// Also called directly by onModified(), so it works from the table's current row and not from the
// arguments. With no row current, everything that needs one is disabled.
void VlrMaterialListWidget::onMaterialTableCurrentCellChanged(int, int, int, int) {
	const int row = tableWidget->currentRow();
	if (row == -1) {
		setRowActionsEnabled(false);
		actionAssign->setEnabled(false);
		return;
	}
	setRowActionsEnabled(true);
	if (!VlrProjectHandler::hasInstance())
		return;
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (h.isValid() && m_constructionView != nullptr && tableWidget->item(row, 1) != nullptr) {
		const std::string name = tableWidget->item(row, 1)->text().toStdString();
		std::vector<VALLORN::Assignment> used;
		for (const VALLORN::Assignment & a : h.project().assignments.m_assignments)
			if (a.m_type == VALLORN::Assignment::AT_Material && a.m_reference == name)
				used.push_back(a);
		// For an unused material the list is empty, and it is passed on all the same, so that the
		// view is told about the change from the previous material.
		m_constructionView->highlightAssignments(used);
	}
	updateAssignAction();
}


// Finds a free name by counting up in square brackets. An existing suffix is cut off first, from
// the last bracket on, so copies of copies do not pile up suffixes: with "Brick" and "Brick [2]"
// taken, the proposal "Brick [2]" is reduced to "Brick" and ends as "Brick [3]". The reduced name
// itself is used when it is free. With an empty list the proposal is returned unchanged, brackets
// included.
QString VlrMaterialListWidget::makeUniqueReferenceName(const QString & proposal, const std::vector<VALLORN::MaterialReference> & refs) {
	if (refs.empty())
		return proposal;
	QString base = proposal;
	const int bracket = base.lastIndexOf('[');
	if (bracket >= 0) {
		base = base.left(bracket);
		while (base.endsWith(' '))
			base.chop(1);
	}
	const auto taken = [&refs](const QString & n) {
		for (const VALLORN::MaterialReference & r : refs)
			if (r.m_name == n.toStdString())
				return true;
		return false;
	};
	if (!taken(base))
		return base;
	for (int i = 2;; ++i) {
		const QString candidate = QString("%1 [%2]").arg(base).arg(i);
		if (!taken(candidate))
			return candidate;
	}
}


// Turns the current row into an index that is valid for the project's list, and throws when there
// is no row or the table and the list disagree. The name of the calling method goes into the
// exception.
int VlrMaterialListWidget::currentReference(const char * functionId) const {
	const int row = tableWidget->currentRow();
	const auto & refs = VlrProjectHandler::instance().project().materials.m_materialReferences;
	if (row < 0 || std::size_t(row) >= refs.size())
		throw KOR::Exception(KOR::FormatText("Material reference index %1 out of range.").arg(row), functionId);
	return row;
}


// Works on its own copy, so cancelling the dialog leaves the project untouched. The -1 takes the
// place of the row that editing passes, as the entry is not in the list yet.
void VlrMaterialListWidget::addReference(VALLORN::MaterialReference ref) {
	if (!m_referenceEditDialog->editReference(ref, -1))
		return;
	VlrUndoAddMaterial::createAndPush(ref);
	// Takes the last row for the new entry. This relies on the push having added the reference at
	// the end and the modified signal having refilled the table already.
	tableWidget->selectRow(tableWidget->rowCount() - 1);
}


void VlrMaterialListWidget::on_actionAdd_triggered() {
	VALLORN::MaterialReference ref;
	ref.m_name = makeUniqueReferenceName(tr("New material reference"),
										 VlrProjectHandler::instance().project().materials.m_materialReferences).toStdString();
	addReference(ref);
}


void VlrMaterialListWidget::on_actionDuplicate_triggered() {
	const auto & refs = VlrProjectHandler::instance().project().materials.m_materialReferences;
	VALLORN::MaterialReference ref = refs[std::size_t(currentReference("[VlrMaterialListWidget::on_actionDuplicate_triggered]"))];
	ref.m_name = makeUniqueReferenceName(QString::fromStdString(ref.m_name), refs).toStdString();
	addReference(ref);
}


void VlrMaterialListWidget::on_actionEdit_triggered() {
	const int row = currentReference("[VlrMaterialListWidget::on_actionEdit_triggered]");
	VALLORN::MaterialReference ref = VlrProjectHandler::instance().project().materials.m_materialReferences[std::size_t(row)];
	// The dialog edits a copy, and the project changes only through the undo command when the
	// dialog was accepted.
	if (m_referenceEditDialog->editReference(ref, row))
		VlrUndoModifyMaterial::createAndPush(row, ref);
}


void VlrMaterialListWidget::on_tableWidget_cellDoubleClicked(int, int) {
	on_actionEdit_triggered();
}


void VlrMaterialListWidget::on_actionRemove_triggered() {
	VlrUndoRemoveMaterial::createUndoAction(currentReference("[VlrMaterialListWidget::on_actionRemove_triggered]"));
}


// Appends one assignment for the selected grid area and pushes the extended list as a whole, so a
// single undo takes it back. Existing assignments of the same area stay in the list.
void VlrMaterialListWidget::on_actionAssign_triggered() {
	if (m_constructionView == nullptr || !!m_constructionView->m_selectionSideTypes.empty() || tableWidget->currentRow() < 0)
		return;
	// Copied before the push and set again after it, so the area is selected afterwards even if
	// the project change resets the selection.
	const KOR::rectangle<unsigned int> rect = m_constructionView->m_selectionRect;
	const QString name = tableWidget->item(tableWidget->currentRow(), 1)->text();
	VALLORN::Assignment a;
	a.m_type = VALLORN::Assignment::AT_Material;
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_range = VALLORN::Range(rect.left, rect.top, 0, rect.right, rect.bottom, 0);
	a.m_reference = name.toStdString();
	std::vector<VALLORN::Assignment> list = VlrProjectHandler::instance().project().assignments.m_assignments;
	list.push_back(a);
	(new VlrUndoAssignments(tr("Assigning material '%1'").arg(name), list))->push();
	m_constructionView->setSelectionRect(rect);
}


// Points every assignment of the current material to another one chosen in a small dialog. Only
// the assignments change: the replaced reference stays in the material list and is then shown as
// unassigned.
void VlrMaterialListWidget::on_actionReplaceMaterial_triggered() {
	const int row = currentReference("[VlrMaterialListWidget::on_actionReplaceMaterial_triggered]");
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const auto & refs = p.materials.m_materialReferences;
	// With a single reference there is nothing to choose from.
	if (refs.size() == 1) {
		QMessageBox::critical(this, tr("Select material"), tr("First import another material into the material list!"));
		return;
	}
	const std::string current = refs[std::size_t(row)].m_name;
	QDialog dlg(this);
	dlg.setObjectName("replaceMaterialDialog");
	dlg.setWindowTitle(tr("Select material"));
	QVBoxLayout * lay = new QVBoxLayout(&dlg);
	QTableWidget * table = new QTableWidget(&dlg);
	table->setObjectName("tableWidgetReplacement");
	setupTable(table);
	int n = 0;
	for (const VALLORN::MaterialReference & r : refs)
		if (r.m_name != current) {
			table->setRowCount(n + 1);
			fillRow(table, n++, r);
		}
	lay->addWidget(table);
	QDialogButtonBox * box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, &dlg);
	lay->addWidget(box);
	connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
	connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
	// Preselects the first row, so OK works without a click.
	table->selectRow(0);
	if (dlg.exec() != QDialog::Accepted)
		return;
	const QList<QTableWidgetItem *> selected = table->selectedItems();
	QString newName;
	for (QTableWidgetItem * item : selected)
		if (item->column() == 1) {
			newName = item->text().trimmed();
			break;
		}
	if (newName.isEmpty())
		return;		// the user cleared the selection: nothing to assign
	// The type is compared as well as the name, because assignments of other kinds may refer to a
	// definition with the same name. All matches go into one command and are undone together.
	std::vector<VALLORN::Assignment> list = p.assignments.m_assignments;
	for (VALLORN::Assignment & a : list)
		if (a.m_type == VALLORN::Assignment::AT_Material && a.m_reference == current)
			a.m_reference = newName.toStdString();
	(new VlrUndoAssignments(tr("Assigned material '%1' instead of '%2'").arg(newName, QString::fromStdString(current)), list))->push();
}


void VlrMaterialListWidget::on_actionToggleAssignmentWindow_triggered() {
	// When triggered arrives, the checkable action has already switched, so its state is the
	// wanted one.
	setDetailsPanelVisible(actionToggleAssignmentWindow->isChecked());
}


// Reads each material from its file again, so the values are those on disk. Without a valid
// project only the header line is returned.
QString VlrMaterialListWidget::materialTableText() {
	VlrProjectHandler & h = VlrProjectHandler::instance();
	QString text = CLIPBOARD_HEADER;
	if (!h.isValid())
		return text;
	for (const VALLORN::MaterialReference & ref : h.project().materials.m_materialReferences) {
		const KOR::Path path = h.replacePathPlaceholders(ref.m_filePath);
		// A reference whose file is missing is left out, while an existing file that cannot be
		// read gets a line of its own below.
		if (!path.exists())
			continue;
		MM::Material m;
		try {
			m.read(path);
		}
		catch (...) {
			// The path and "Not valid" fill two fields and the eight tabs add eight empty ones,
			// which makes the ten columns of the header.
			text += "\"" + QString::fromStdString(path.str()).replace("\"", "\"\"") + "\"\t" + "Not valid" + QString(8, '\t') + "\n";
			continue;
		}
		// a quote inside the name is doubled, so that the field stays one field
		text += "\"" + QString::fromStdString(m.m_identification.m_name.string("en", true)).replace("\"", "\"\"") + "\"\t";
		// Same order as the header after the name. A null unit means that the parameter's own
		// input/output unit is used instead of a fixed one. A parameter without a name is written
		// as "No", and numbers follow the locale's decimal sign. The entries refer to parameters
		// of m, so they are valid only within this pass of the loop.
		const struct { const KOR::Parameter & p; const char * unit; } cols[] = {
			{ m.m_paraStorage[MM::Material::MP_RHO], "kg/m3" }, { m.m_paraTransport[MM::Material::MP_LAMBDA], "W/mK" },
			{ m.m_paraStorage[MM::Material::MP_CE], nullptr }, { m.m_paraTransport[MM::Material::MP_MEW], nullptr },
			{ m.m_paraStorage[MM::Material::MP_THETA_80], "m3/m3" }, { m.m_paraStorage[MM::Material::MP_THETA_EFF], "m3/m3" },
			{ m.m_paraStorage[MM::Material::MP_THETA_POR], "m3/m3" }, { m.m_paraTransport[MM::Material::MP_AW], nullptr },
			{ m.m_paraTransport[MM::Material::MP_KLEFF], nullptr }
		};
		const int n = int(sizeof(cols) / sizeof(cols[0]));
		for (int i = 0; i < n; ++i) {
			const KOR::Parameter & p = cols[i].p;
			if (p.m_name.empty())
				text += "No";
			else
				text += QString("%L1").arg(cols[i].unit != nullptr ? p.get_value(cols[i].unit) : p.valueInIOUnit(), 0, 'g', -1);
			text += i + 1 < n ? "\t" : "\n";
		}
	}
	return text;
}


void VlrMaterialListWidget::on_actionExportMaterialListToClipboard_triggered() {
	QApplication::clipboard()->setText(materialTableText(), QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Material information send to clipboard."));
}


void VlrMaterialListWidget::on_actionSimplifyAssignments_triggered() {
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	if (isThreeDimensional(p))
		return;
	const std::vector<VALLORN::Assignment> & old = p.assignments.m_assignments;
	const std::vector<VALLORN::Assignment> simplified = VALLORN::simplifyAssignments(old);
	// The sizes are compared first because std::equal takes its length from the old list alone and
	// would read past a shorter one. An unchanged result pushes nothing, so no empty step lands in
	// the undo history.
	if (simplified.size() == old.size() && std::equal(old.begin(), old.end(), simplified.begin()))
		return;
	(new VlrUndoAssignments(tr("Simplified material assignments"), simplified))->push();
}


// Opens the material file behind a reference in the editor, not the reference itself as
// on_actionEdit_triggered() does. The name must match exactly; without a match nothing happens.
void VlrMaterialListWidget::editDefinition(const QString & name) {
	VlrProjectHandler & h = VlrProjectHandler::instance();
	if (!h.isValid())
		return;
	for (const VALLORN::MaterialReference & ref : h.project().materials.m_materialReferences) {
		if (ref.m_name != name.toStdString())
			continue;
		KOR::Path path;
		MM::Material m;
		// Resolving the placeholders and reading stand in one block, so either failure is logged
		// and reported and the editor does not open with incomplete data.
		try {
			path = h.replacePathPlaceholders(ref.m_filePath);
			m.read(path);
		}
		catch (KOR::Exception & ex) {
			ex.writeMessageStackToError();
			QMessageBox::critical(this, tr("Error reading material file"),
								  tr("There were errors reading the material file, see application log file."));
			return;
		}
		VlrMaterialEditDialog dlg(this);
		dlg.setLanguage(VlrSettings::instance().m_langId.toStdString());
		// Only when the editor reports success is the entry stored and a new check requested, as
		// earlier check results may no longer fit the edited material.
		if (dlg.setMaterial(QString::fromStdString(path.str()), m)) {
			// the in-memory user database follows the written file
			storeUserMaterialEntry(QString::fromStdString(path.str()), dlg.material());
			emit materialCheckRequested();
		}
		// Only the first reference with this name is handled.
		return;
	}
}
