/*
 * Serves initial, field and contact conditions with one widget, where m_kind selects the project
 * list, the look, the texts and the dialog. Edits run on a copy in a dialog and reach the project
 * through commands on the undo stack; the project's modified signal then brings the table up to
 * date through the base class. Initial and field conditions are assigned to a whole rectangle,
 * contact conditions to one side of it. Table rows, names() and the project's condition vectors
 * share the same index, and the actions depend on that.
 */
#include "VlrConditionListWidget.h"

#include <algorithm>

#include <QAction>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

#include "VlrAirMaterialBoundaryDialog.h"
#include "VlrAssignedListSupport.h"
#include "VlrAssignmentsTableWidget.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrContactConditionEditDialog.h"
#include "VlrFieldConditionEditDialog.h"
#include "VlrInitialConditionEditDialog.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrUndoAddContactCond.h"
#include "VlrUndoAddFieldCond.h"
#include "VlrUndoAddInitialCond.h"
#include "VlrUndoAssignments.h"
#include "VlrUndoModifyContactCond.h"
#include "VlrUndoModifyFieldCond.h"
#include "VlrUndoModifyInitialCond.h"
#include "VlrUndoRemoveDefinition.h"
#include "VlrUndoStack.h"
#include "VlrUniqueName.h"
#include "VlrWorkerQueue.h"

using VALLORN::Assignment;
using VALLORN::FieldCond;
using VALLORN::InitialCond;

namespace {

// Asks the handler at each call instead of storing a reference in the widget, so a stale one
// cannot be left behind.
VALLORN::Conditions & conditions() {
	return VlrProjectHandler::instance().project().conditions;
}

// Related quantities share a colour: the four moisture and capillary pressure types are dark blue,
// the three salt and solution types grey. An unlisted type gives white.
QColor initialConditionColor(int type) {
	switch (type) {
		case InitialCond::C_Temperature:			return QColor("#e00000");
		case InitialCond::C_MoistureContent:
		case InitialCond::C_MoistureMass:
		case InitialCond::C_MoistureMassByMass:
		case InitialCond::C_CapillaryPressure:		return QColor("#0000d5");
		case InitialCond::C_RelativeHumidity:		return QColor("#5e8deb");
		case InitialCond::C_VOCMass:				return QColor("#442222");
		case InitialCond::C_SolutionMass:
		case InitialCond::C_SolutionContent:
		case InitialCond::C_SaltMass:				return QColor("#aaaaaa");
		default:									return Qt::white;
	}
}

/*! Swatch colour and tool tip of a field condition type. */
std::pair<QColor, const char *> fieldConditionLook(int type) {
	// The type value is the index into this table, so the order of the entries has to match the
	// numbering of the field condition types. An entry inserted in the middle would shift the look
	// of those after it.
	static const std::pair<const char *, const char *> LOOK[] = {
		{ "#e00000", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Simple energy source") },
		{ "#0000d5", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Moisture source") },
		{ "#8c0098", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Longwave radiation source") },
		{ "#1ac2f3", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Air change source") },
		{ "#5e8deb", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Convective leakage source") },
		{ "#df8e2d", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Water flow source") },
		{ "#442222", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Simple VOC source") },
		{ "#7fff00", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Rain penetration source") },
		{ "#e00000", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Heat exchanger source") },
		{ "#0000d5", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Water convection source") },
		{ "#e00000", QT_TRANSLATE_NOOP("VlrConditionListWidget", "Volume radiation absorption") },
	};
	// The table has 11 entries, so 0 to 10 are found, while -1 or 11 gives white and an empty
	// text.
	if (type < 0 || type >= int(sizeof(LOOK) / sizeof(LOOK[0])))
		return { Qt::white, "" };
	return { QColor(LOOK[type].first), LOOK[type].second };
}

const char * indexMessage(int kind) {
	switch (kind) {
		case Assignment::AT_InitialCondition:	return "Initial condition index %1 out of range.";
		case Assignment::AT_FieldCondition:		return "Field condition index %1 out of range.";
		default:								return "Contact condition index %1 out of range.";
	}
}

// side classes of the construction view: 4 = material on both sides of every cell
const int BETWEEN_MATERIALS = 4;
// The values 0 to 3 are the positions of the sides in the view's m_selectionSideTypes, so their
// order matters.
enum { SIDE_LEFT, SIDE_RIGHT, SIDE_BOTTOM, SIDE_TOP };

} // namespace


// The form comes first because the lines after it use its actions and table. The closing
// onSelectionCleared() gives the assign actions their initial state.
VlrConditionListWidget::VlrConditionListWidget(int kind, VlrConstructionGraphicsView * view, QWidget * parent) :
	VlrAssignedListWidget(kind, view, parent)
{
	setupForm();
	const bool contact = m_kind == Assignment::AT_ContactCondition;
	// A contact condition belongs to a side of the selection and the other kinds to its cells, so
	// either the plain Assign or the four side actions are shown.
	m_actionAssign->setVisible(!contact);
	for (QAction * a : { m_actionAssignLeft, m_actionAssignRight, m_actionAssignTop, m_actionAssignBottom })
		a->setVisible(contact);
	m_actionAnalyzeAirMaterialBoundaries->setVisible(false);
	connectForm();
	onSelectionCleared();
}


// Creates the three actions whose texts are particular to this list, then the common ones, and
// calls buildForm() last because it puts them all in the tool bar.
void VlrConditionListWidget::setupForm() {
	setObjectName("VlrConditionListWidget");
	setWindowTitle(tr("Form"));
	m_actionAdd = makeListAction(this, "actionAdd", tr("Add..."), tr("Adds a new definition"), ":/gfx/actions/24x24/plus.png");
	m_actionEdit = makeListAction(this, "actionEdit", tr("Edit..."), tr("Edits currently selected condition"),
								  ":/gfx/actions/32x32/edit_32x32.png");
	m_actionDuplicate = makeListAction(this, "actionDuplicate", tr("Duplicate"),
									   tr("Create a copy of the currently selected definition."), ":/gfx/actions/24x24/editcopy.png");
	createCommonActions();
	m_actionAnalyzeAirMaterialBoundaries = makeListAction(this, "actionAnalyzeAirMaterialBoundaries",
														  tr("Analyze air-material boundaries"),
														  tr("Find internal air-material boundaries in the construction"),
														  ":/gfx/construction/air_material_boundary_24x24.svg");
	buildForm(m_actionAnalyzeAirMaterialBoundaries, 25, 50);
}


// The position of a name equals the index of its condition in the project's vector. Sorting or
// filtering here would make edits and swatches hit the wrong condition.
std::vector<std::string> VlrConditionListWidget::names() const {
	std::vector<std::string> n;
	const VALLORN::Conditions & c = conditions();
	if (m_kind == Assignment::AT_InitialCondition)
		for (const InitialCond & d : c.initialConditions) n.push_back(d.m_name);
	else if (m_kind == Assignment::AT_FieldCondition)
		for (const FieldCond & d : c.fieldConditions) n.push_back(d.m_name);
	else
		for (const VALLORN::ContactCond & d : c.contactConditions) n.push_back(d.m_name);
	return n;
}


bool VlrConditionListWidget::followsListItems(int listKind) const {
	return m_kind == Assignment::AT_ContactCondition && listKind == 1;
}


// The base class rebuilds the table with its signals blocked, so the assign actions would miss a
// change of the current row; they are worked out again here.
void VlrConditionListWidget::refresh(bool followRow) {
	VlrAssignedListWidget::refresh(followRow);
	onSelectionCleared();
}


// The row is used as an index without a check, which holds as long as it comes from names().
// Contact conditions keep the white swatch and have no tool tip.
void VlrConditionListWidget::decorateRow(int row, QTableWidgetItem * swatch, QTableWidgetItem * name) const {
	const VALLORN::Conditions & c = conditions();
	QColor colour = Qt::white;
	QString tip;
	if (m_kind == Assignment::AT_InitialCondition)
		colour = initialConditionColor(c.initialConditions[unsigned(row)].m_type);
	else if (m_kind == Assignment::AT_FieldCondition) {
		const std::pair<QColor, const char *> look = fieldConditionLook(c.fieldConditions[unsigned(row)].m_type);
		colour = look.first;
		tip = tr(look.second);
	}
	swatch->setBackground(colour);
	name->setToolTip(tip);
}


// A contact condition also counts as used when a boundary condition refers to it by name, even if
// no assignment does.
bool VlrConditionListWidget::isUsed(const std::string & name) const {
	if (VlrAssignedListWidget::isUsed(name))
		return true;
	if (m_kind == Assignment::AT_ContactCondition)
		for (const VALLORN::BoundaryCond & bc : conditions().boundaryConditions)
			if (bc.m_contactConditionName == name)
				return true;
	return false;
}


void VlrConditionListWidget::onSelectionCleared() {
	// Everything is switched off first, so the early return below leaves no action enabled from an
	// earlier selection.
	for (QAction * a : { m_actionAssign, m_actionAssignLeft, m_actionAssignRight, m_actionAssignTop, m_actionAssignBottom })
		a->setEnabled(false);
	if (m_tableWidget->currentRow() < 0 || m_view == nullptr || m_view->m_selectionSideTypes.empty())
		return;
	m_actionAssign->setEnabled(true);
	// A vector that is not empty must hold all four sides, since they are indexed without a check.
	// With the values 4, 0, 4, 4 the left, bottom and top actions are enabled and the right one is
	// not.
	const std::vector<int> & flags = m_view->m_selectionSideTypes;
	m_actionAssignLeft->setEnabled(flags[SIDE_LEFT] == BETWEEN_MATERIALS);
	m_actionAssignRight->setEnabled(flags[SIDE_RIGHT] == BETWEEN_MATERIALS);
	m_actionAssignBottom->setEnabled(flags[SIDE_BOTTOM] == BETWEEN_MATERIALS);
	m_actionAssignTop->setEnabled(flags[SIDE_TOP] == BETWEEN_MATERIALS);
}


void VlrConditionListWidget::onAssignTriggered() {
	const int row = m_tableWidget->currentRow();
	const std::vector<std::string> n = names();
	// The row and the selection are tested again here, so the slot does nothing when either is
	// gone, whatever the state of the action.
	if (m_view == nullptr || m_view->m_selectionSideTypes.empty() || row < 0 || row >= int(n.size()))
		return;
	// Taken by value, so that the same rectangle is at hand after the push.
	const KOR::rectangle<unsigned int> sel = m_view->m_selectionRect;
	// senderLocation() has to be called within this slot, while the triggering action is still the
	// sender.
	const Assignment a = selectionAssignment(sel, Assignment::type_t(m_kind), senderLocation(), n[unsigned(row)]);
	const QString name = QString::fromStdString(a.m_reference);
	QString text;
	if (m_kind == Assignment::AT_InitialCondition)
		text = tr("Assigned initial condition '%1'").arg(name);
	else if (m_kind == Assignment::AT_FieldCondition)
		text = tr("Assigned source/sink (field condition) '%1'").arg(name);
	else
		text = tr("Assigned resistance (contact condition) '%1'").arg(name);
	// The command receives the complete new list. The change is made on a copy, and the project
	// itself is left to the command.
	std::vector<Assignment> list = VlrProjectHandler::instance().project().assignments.m_assignments;
	list.push_back(a);
	VlrUndoStack::instance().push(new VlrUndoAssignments(text, list));
	// Sets the rectangle again after the project has changed, so the user keeps the selection.
	m_view->setSelectionRect(sel);
}


// Condition and Dialog are deduced from the arguments, so a caller names just the two command
// classes. A row of -1 starts from a default condition; a valid row with add set makes a
// duplicate, and without add edits that row.
template <class AddCommand, class ModifyCommand, class Condition, class Dialog>
void VlrConditionListWidget::runEditorOn(const std::vector<Condition> & list, Dialog *& dialog, int row, bool add,
										 const std::string & name, const QString & addedText) {
	// The dialog works on this copy, so cancelling leaves the project as it was.
	Condition c;
	if (row >= 0)
		c = list[unsigned(row)];
	if (add)
		c.m_name = name;
	// Created at first use and then reused; the pointer is passed by reference so that the member
	// keeps it, and this widget owns the dialog.
	if (dialog == nullptr)
		dialog = new Dialog(this);
	// A duplicate passes -1 like a new condition, because it has no index in the project yet.
	if (!dialog->edit(c, add ? -1 : row))
		return;
	if (add) {
		VlrUndoStack::instance().push(new AddCommand(addedText, c));
		// Relies on the push having refreshed the table already, with the new condition in its
		// last row.
		m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
	}
	else
		ModifyCommand::createAndPush(row, c);
}


void VlrConditionListWidget::runEditor(int row, bool add, const std::string & name) {
	const VALLORN::Conditions & c = conditions();
	if (m_kind == Assignment::AT_FieldCondition)
		runEditorOn<VlrUndoAddFieldCond, VlrUndoModifyFieldCond>(c.fieldConditions, m_fieldConditionDialog, row, add, name,
																 tr("New field condition added"));
	else if (m_kind == Assignment::AT_ContactCondition)
		runEditorOn<VlrUndoAddContactCond, VlrUndoModifyContactCond>(c.contactConditions, m_contactConditionDialog, row, add,
																	 name, tr("New contact condition added"));
	else
		runEditorOn<VlrUndoAddInitialCond, VlrUndoModifyInitialCond>(c.initialConditions, m_initialConditionDialog, row, add,
																	 name, tr("New initial condition added"));
}


void VlrConditionListWidget::on_actionAdd_triggered() {
	// For a contact condition the material database has to be ready first; if the wait returns
	// false, no dialog opens.
	if (m_kind == Assignment::AT_ContactCondition && !VlrWorkerQueue::instance().waitForMaterialDatabase())
		return;
	const std::vector<std::string> n = names();
	const char * base = m_kind == Assignment::AT_InitialCondition ? "New initial condition"
						: m_kind == Assignment::AT_FieldCondition ? "New field condition" : "New contact condition";
	// The default name is translated before it is made unique, so it is compared in the language
	// in which it will be stored.
	runEditor(-1, true, uniqueName(tr(base).toStdString(), n.begin(), n.end()));
}


void VlrConditionListWidget::on_actionDuplicate_triggered() {
	const int row = m_tableWidget->currentRow();
	if (row < 0)
		return;
	const std::vector<std::string> n = names();
	// The table and the project should have the same length; row 3 with three names means they are
	// out of step, and an exception is better than copying the wrong condition.
	if (row >= int(n.size()))
		throw KOR::Exception(KOR::FormatText(indexMessage(m_kind)).arg(row), "[VlrConditionListWidget::on_actionDuplicate_triggered]");
	// This form of uniqueName() is given objects with an m_name, so the plain strings are wrapped.
	struct Named { std::string m_name; };
	std::vector<Named> named;
	for (const std::string & s : n)
		named.push_back(Named{ s });
	runEditor(row, true, uniqueName(n[unsigned(row)], named));
}


void VlrConditionListWidget::on_actionEdit_triggered() {
	const int row = m_tableWidget->currentRow();
	if (row < 0)
		return;
	if (row >= int(names().size()))
		throw KOR::Exception(KOR::FormatText(indexMessage(m_kind)).arg(row), "[VlrConditionListWidget::on_actionEdit_triggered]");
	// The empty name is not used, since runEditorOn() sets a name only when adding.
	runEditor(row, false, std::string());
}


void VlrConditionListWidget::on_actionRemove_triggered() {
	const int row = m_tableWidget->currentRow();
	if (row < 0)
		return;
	// The row doubles as the index of the definition within its kind, and the command class does
	// the removal.
	VlrUndoRemoveDefinition::createRemoveDefinitionAction(m_kind, row);
}


void VlrConditionListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	// Acts on the current row instead of the arguments, so it shares the checks of the Edit
	// action.
	on_actionEdit_triggered();
}


// Looks for the name in the displayed table and takes the first match; an unknown name does
// nothing. The cell is made current first because the edit action reads the current row.
void VlrConditionListWidget::editDefinition(const QString & definitionName) {
	for (int row = 0; row < m_tableWidget->rowCount(); ++row)
		if (m_tableWidget->item(row, 1)->text() == definitionName) {
			m_tableWidget->setCurrentCell(row, 1);
			on_actionEdit_triggered();
			return;
		}
}


// A negative index asks for an assignment of the definition, any other value for that very
// assignment. If the name is not listed, the result is false and neither the row nor the window
// changes.
bool VlrConditionListWidget::editAssignment(const QString & definitionName, int assignmentIndex) {
	for (int row = 0; row < m_tableWidget->rowCount(); ++row)
		if (m_tableWidget->item(row, 1)->text() == definitionName) {
			m_tableWidget->setCurrentCell(row, 1);
			showAssignmentWindow(true);
			return assignmentIndex < 0 ? m_assignmentsWidget->selectAssignmentOfDefinition(definitionName)
									   : m_assignmentsWidget->selectAssignment(assignmentIndex);
		}
	return false;
}


void VlrConditionListWidget::on_actionAnalyzeAirMaterialBoundaries_triggered() {
	if (m_kind != Assignment::AT_ContactCondition)
		return;
	// The dialog is created and connected once; connecting at every call would run the slots
	// several times per click.
	if (m_airMaterialBoundaryDialog == nullptr) {
		m_airMaterialBoundaryDialog = new VlrAirMaterialBoundaryDialog(this);
		connect(m_airMaterialBoundaryDialog, &VlrAirMaterialBoundaryDialog::boundarySelected,
				this, &VlrConditionListWidget::onAirMaterialBoundarySelected);
		connect(m_airMaterialBoundaryDialog, &VlrAirMaterialBoundaryDialog::boundarySelectionCleared,
				this, &VlrConditionListWidget::onAirMaterialBoundarySelectionCleared);
	}
	m_airMaterialBoundaryDialog->analyze(VlrProjectHandler::instance().project(), VlrProjectHandler::instance());
}


void VlrConditionListWidget::onAirMaterialBoundarySelected(Assignment::location_t location, unsigned int left,
														   unsigned int bottom, unsigned int back, unsigned int right,
														   unsigned int top, unsigned int front)
{
	if (m_view == nullptr)
		return;
	// A temporary assignment that merely carries the location and range to the view; it has no
	// reference and is not added to the project.
	Assignment a{ Assignment::AT_ContactCondition };
	a.m_location = location;
	a.m_range.set(left, bottom, back, right, top, front);
	m_view->highlightAssignments(std::vector<Assignment>(1, a));
}


void VlrConditionListWidget::onAirMaterialBoundarySelectionCleared() {
	// The empty list replaces the boundary shown before, so nothing remains to be highlighted.
	if (m_view != nullptr)
		m_view->highlightAssignments(std::vector<Assignment>());
}
