/*
 * Lists the output definitions of a project and assigns them to the area selected in the
 * construction view. A table row is at the same time the index into the project's output files, so
 * names() and the row functions must keep that order. Definitions are edited as copies in a dialog
 * that is created once and reused, and both definitions and assignments change through undo
 * commands. Which assign actions are enabled follows from the type of the current output's
 * quantity and from the sides of the selection.
 */
#include "VlrOutputListWidget.h"

#include <algorithm>

#include <QAction>
#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include "VlrAssignedListSupport.h"
#include "VlrAssignmentsTableWidget.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrCoordinateAssignmentSelectionDialog.h"
#include "VlrOpenHelp.h"
#include "VlrOutputEditDialog.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrSettings.h"
#include "VlrUndoAddOutput.h"
#include "VlrUndoAssignments.h"
#include "VlrUndoModifyOutput.h"
#include "VlrUndoRemoveDefinition.h"
#include "VlrUndoStack.h"
#include "VlrUniqueName.h"

using VALLORN::Assignment;
using VALLORN::OutputFile;

namespace {

std::vector<OutputFile> & outputs() {
	return VlrProjectHandler::instance().project().outputs.files;
}

const std::vector<Assignment> & assignments() {
	return VlrProjectHandler::instance().project().assignments.m_assignments;
}

// For actions that need a valid row. A missing selection arrives as -1 and ends in the exception
// instead of an access outside the vector.
const OutputFile & outputAt(int row, const char * functionId) {
	if (row < 0 || row >= int(outputs().size()))
		throw KOR::Exception(KOR::FormatText("Output index %1 out of range.").arg(row), functionId);
	return outputs()[unsigned(row)];
}

const KOR::Quantity * findQuantity(const std::string & name) {
	try {
		return &KOR::Quantity::firstQuantityWithName(VlrSettings::instance().m_quantityManager, name);
	}
	catch (KOR::Exception &) {
		return nullptr;
	}
}

// Codes outside 0 to 4 have no keyword to look up and appear as dashes, so a tool tip can be built
// for a definition with an unset reduction.
QString keywordOrDash(const char * category, int value) {
	if (value < 0 || value >= 5)
		return "---";
	return VALLORN::KeywordList::Keyword(category, value);
}

// sides of a selection in the order of the view's side flags
enum { SIDE_LEFT, SIDE_RIGHT, SIDE_BOTTOM, SIDE_TOP };

} // namespace


VlrOutputListWidget::VlrOutputListWidget(VlrConstructionGraphicsView * view, QWidget * parent) :
	VlrAssignedListWidget(Assignment::AT_Output, view, parent)
{
	// The actions and the table have to exist before they can be connected.
	setupForm();
	connectForm();
}


void VlrOutputListWidget::setupForm() {
	setObjectName("VlrOutputListWidget");
	m_actionAdd = makeListAction(this, "actionAdd", tr("Add..."), tr("Adds/imports a new output definition"),
								 ":/gfx/actions/24x24/plus.png");
	m_actionEdit = makeListAction(this, "actionEdit", tr("Edit..."), tr("Edits output definition"),
								  ":/gfx/actions/32x32/edit_32x32.png");
	m_actionDuplicate = makeListAction(this, "actionDuplicate", tr("Duplicate"),
									   tr("Create a copy of the currently selected output definition."),
									   ":/gfx/actions/24x24/editcopy.png");
	createCommonActions();
	m_actionHelp = makeListAction(this, "actionHelp", tr("Help"), tr("Open online help"), ":/gfx/actions/24x24/info.png");
	buildForm(m_actionHelp, 18, 30);
}


std::vector<std::string> VlrOutputListWidget::names() const {
	std::vector<std::string> n;
	for (const OutputFile & f : outputs())
		n.push_back(f.m_name);
	return n;
}


// Switching off includes the assign actions. Switching on leaves them alone, because whether they
// apply depends on the selection and the quantity, which onSelectionCleared() evaluates.
void VlrOutputListWidget::setRowActionsEnabled(bool on) {
	VlrAssignedListWidget::setRowActionsEnabled(on);
	if (!on)
		for (QAction * a : { m_actionAssign, m_actionAssignLeft, m_actionAssignRight, m_actionAssignTop, m_actionAssignBottom })
			a->setEnabled(false);
}


QString VlrOutputListWidget::outputToolTip(const OutputFile & output) {
	QString tip = "<html><body><table>";
	tip += tr("<tr><td>Quantity:</td><td><i>%1</i></td></tr>").arg(QString::fromStdString(output.m_quantity));
	tip += tr("<tr><td>Output grid:</td><td><i>%1</i></td></tr>").arg(QString::fromStdString(output.m_gridName));
	tip += tr("<tr><td>Spatial integration:&nbsp;</td><td><i>%1</i></td></tr>")
		   .arg(keywordOrDash("OutputFile::space_type_t", int(output.m_spaceType)));
	tip += tr("<tr><td>Time integration:</td><td><i>%1</i></td></tr>")
		   .arg(keywordOrDash("OutputFile::time_type_t", int(output.m_timeType)));
	return tip + "</table></body></html>";
}


// Reads the vector without a range check, so the row must belong to an existing output. An unknown
// quantity has no colour and is marked with a warning icon instead.
void VlrOutputListWidget::decorateRow(int row, QTableWidgetItem * swatch, QTableWidgetItem * name) const {
	const OutputFile & file = outputs()[unsigned(row)];
	const KOR::Quantity * q = findQuantity(file.m_quantity);
	if (q != nullptr)
		swatch->setBackground(QColor::fromRgba(q->m_color.argb()));
	else {
		swatch->setIcon(QIcon(":/gfx/symbols/warning_24x24/Warning_on_red_24x24.png"));
		swatch->setToolTip(tr("Invalid/unknown quantity."));
	}
	name->setToolTip(outputToolTip(file));
}


// Works out the assign actions from scratch: first all are switched off, then those that suit the
// current output and selection are switched on. Without a valid row, a view or a selection they
// stay off.
void VlrOutputListWidget::onSelectionCleared() {
	for (QAction * a : { m_actionAssign, m_actionAssignLeft, m_actionAssignRight, m_actionAssignTop, m_actionAssignBottom })
		a->setEnabled(false);
	const int row = m_tableWidget->currentRow();
	if (row < 0 || row >= int(outputs().size()) || m_view == nullptr || m_view->m_selectionSideTypes.empty())
		return;
	const std::string & quantity = outputs()[unsigned(row)].m_quantity;
	const KOR::Quantity * q = findQuantity(quantity);
	bool elements = true;
	bool sides = true;
	// An unknown quantity is reported, but elements and sides both stay allowed, since its type
	// cannot rule out either.
	if (q == nullptr)
		KOR::message(KOR::FormatText("Quantity '%1' is not recognized.").arg(quantity), KOR::MSG_ERROR,
					 "[VlrOutputListWidget::onSelectionCleared]", -1);
	else {
		// States and sources belong to elements, boundary fluxes to sides, and fluxes to both. A
		// quantity of another type can be assigned to neither.
		elements = q->m_type == KOR::Quantity::QT_STATE || q->m_type == KOR::Quantity::QT_SOURCE
				   || q->m_type == KOR::Quantity::QT_FLUX;
		sides = q->m_type == KOR::Quantity::QT_FLUX || q->m_type == KOR::Quantity::QT_BCFLUX;
	}
	m_actionAssign->setEnabled(elements);
	if (!sides)
		return;
	const std::vector<int> & flags = m_view->m_selectionSideTypes;
	// A side can take an assignment if its flag is from 2 to 7; for example, 1 and 8 leave the
	// action disabled. The vector must hold four flags in the order of the SIDE_ constants.
	auto open = [&flags](int side) { return flags[unsigned(side)] >= 2 && flags[unsigned(side)] <= 7; };
	m_actionAssignLeft->setEnabled(open(SIDE_LEFT));
	m_actionAssignRight->setEnabled(open(SIDE_RIGHT));
	m_actionAssignBottom->setEnabled(open(SIDE_BOTTOM));
	m_actionAssignTop->setEnabled(open(SIDE_TOP));
}


void VlrOutputListWidget::onAssignTriggered() {
	if (m_view == nullptr || m_view->m_selectionSideTypes.empty())
		return;
	const int row = m_tableWidget->currentRow();
	const OutputFile & output = outputAt(row, "[VlrOutputListWidget::onAssignTriggered]");
	// Held by value, so that the same rectangle can be selected again after the undo command has
	// been pushed.
	const KOR::rectangle<unsigned int> sel = m_view->m_selectionRect;
	const Assignment::location_t location = senderLocation();
	Assignment a = selectionAssignment(sel, Assignment::AT_Output, location, output.m_name);
	if (location == Assignment::AL_Element && a.m_range.m_left == a.m_range.m_right && a.m_range.m_bottom == a.m_range.m_top) {
		// one cell: the element or a coordinate within it
		if (m_coordinateDialog == nullptr)
			m_coordinateDialog = new VlrCoordinateAssignmentSelectionDialog(this);
		// Cancelling this dialog drops the whole assignment; nothing has been stored up to here.
		if (!m_coordinateDialog->select(a.m_range.m_left, a.m_range.m_bottom, VlrProjectHandler::instance().project().discretization, a))
			return;
	}
	// The command takes a complete list, so the new assignment is appended to a copy and the
	// project's list is not touched directly.
	std::vector<Assignment> list = assignments();
	list.push_back(a);
	VlrUndoStack::instance().push(new VlrUndoAssignments(tr("Assigned output file '%1'").arg(QString::fromStdString(output.m_name)), list));
	m_view->setSelectionRect(sel);
}


void VlrOutputListWidget::editor() {
	if (m_editDialog == nullptr)
		m_editDialog = new VlrOutputEditDialog(this);
}


void VlrOutputListWidget::addNew(OutputFile & output) {
	editor();
	if (!m_editDialog->edit(output, -1))
		return;
	VlrUndoStack::instance().push(new VlrUndoAddOutput(tr("New output added"), output));
	// Relies on the table having been refreshed by the push, with the new output in its last row.
	m_tableWidget->selectRow(m_tableWidget->rowCount() - 1);
}


void VlrOutputListWidget::on_actionAdd_triggered() {
	OutputFile f;
	f.m_name = uniqueName(tr("New output").toStdString(), outputs());
	addNew(f);
}


void VlrOutputListWidget::on_actionDuplicate_triggered() {
	OutputFile f = outputAt(m_tableWidget->currentRow(), "[VlrOutputListWidget::on_actionDuplicate_triggered]");
	// The original still holds this name, so the copy needs another one before the editor opens.
	f.m_name = uniqueName(f.m_name, outputs());
	addNew(f);
}


void VlrOutputListWidget::on_actionEdit_triggered() {
	const int row = m_tableWidget->currentRow();
	OutputFile f = outputAt(row, "[VlrOutputListWidget::on_actionEdit_triggered]");
	editor();
	// The row serves twice: it keeps the output from clashing with its own name in the dialog, and
	// it tells the command which definition to replace.
	if (m_editDialog->edit(f, row))
		VlrUndoModifyOutput::createAndPush(row, f);
}


void VlrOutputListWidget::on_actionRemove_triggered() {
	VlrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::AT_Output, m_tableWidget->currentRow());
}


void VlrOutputListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	on_actionEdit_triggered();
}


// Opens the editor for the first row whose name column matches exactly; an unknown name does
// nothing. The row is selected first because the edit action works on the current row.
void VlrOutputListWidget::editDefinition(const QString & definitionName) {
	for (int row = 0; row < m_tableWidget->rowCount(); ++row)
		if (m_tableWidget->item(row, 1)->text() == definitionName) {
			m_tableWidget->selectRow(row);
			on_actionEdit_triggered();
			return;
		}
}


// Tries the given assignment first and falls back to one of the named definition if the index is
// negative or cannot be selected. The result tells whether either attempt succeeded.
bool VlrOutputListWidget::editAssignment(const QString & definitionName, int assignmentIndex) {
	showAssignmentWindow(true);
	if (assignmentIndex >= 0 && m_assignmentsWidget->selectAssignment(assignmentIndex))
		return true;
	return m_assignmentsWidget->selectAssignmentOfDefinition(definitionName);
}


void VlrOutputListWidget::on_actionHelp_triggered() {
	VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpOutputs);
}
