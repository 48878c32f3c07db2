/*
 * Lists the assignments of one kind and turns edits, moves and removals into undo commands.
 * updateTable fills m_rows, which maps each table row to its index in the project's full
 * assignment list, and the handlers go through that map, so it must match the current list. A
 * change copies the list, alters the copy, pushes it as a VlrUndoAssignments and refills the
 * table. Range cells display positions, while the index text to edit sits in ROLE_INDEX_TEXT. Call
 * setAssignmentType before updateTable, since it lays out the columns that updateTable fills.
 */
#include "VlrAssignmentsTableWidget.h"
#include "ui_VlrAssignmentsTableWidget.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

#include <KOR_Exception.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include "VlrAssignmentRangeText.h"
#include "VlrProjectHandler.h"
#include "VlrQuantityTableView.h"
#include "VlrUndoAssignments.h"

namespace {

/*! Role of the range cells holding the grid index text that the user edits. */
const int ROLE_INDEX_TEXT = Qt::UserRole + 1;

/*! Opens the range cell's editor on the index text, while the cell shows the positions. */
class IndexTextDelegate : public QStyledItemDelegate {
public:
	using QStyledItemDelegate::QStyledItemDelegate;
	// Replaces just the text loaded into the editor. Committing stays with the base class, which
	// writes the typed text into the cell and so leads to on_tableWidgetAssignments_cellChanged.
	void setEditorData(QWidget * editor, const QModelIndex & index) const override {
		QLineEdit * line = qobject_cast<QLineEdit *>(editor);
		const QVariant indexText = index.data(ROLE_INDEX_TEXT);
		if (line != nullptr && indexText.isValid())
			line->setText(indexText.toString());
		else
			QStyledItemDelegate::setEditorData(editor, index);
	}
};

bool threeD(const VALLORN::Project & p) {
	return p.discretization.m_zSteps.size() > 1;
}

} // namespace


VlrAssignmentsTableWidget::VlrAssignmentsTableWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::VlrAssignmentsTableWidget)
{
	// setupUi also connects the on_<object>_<signal> slots by name, so renaming such a slot or its
	// widget silently breaks the connection.
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	QTableWidget * t = m_ui->tableWidgetAssignments;
	adjustTableRowHeight(t, false);
	QPalette pal = t->palette();
	pal.setColor(QPalette::Base, QColor("#f9f6c8"));
	pal.setColor(QPalette::AlternateBase, QColor("#f9ffd8"));
	t->setPalette(pal);
	t->setMinimumHeight(30);
	// The view does not take ownership of a delegate; the table as parent deletes it.
	t->setItemDelegateForColumn(0, new IndexTextDelegate(t));
	// The shortcut works while the focus is in this widget or a child of it, so several such
	// tables in one window do not compete for it. It needs addAction to be active at all.
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	addAction(m_ui->actionRemove);
	connect(t, &QTableWidget::currentCellChanged, this, &VlrAssignmentsTableWidget::onAssignmentTableCurrentCellChanged);
	m_ui->actionMoveUp->setEnabled(false);
	m_ui->actionMoveDown->setEnabled(false);
	m_ui->actionRemove->setEnabled(false);
}


VlrAssignmentsTableWidget::~VlrAssignmentsTableWidget() {
	delete m_ui;
}


bool VlrAssignmentsTableWidget::hasLocationColumn() const {
	return m_kind == VALLORN::Assignment::AT_Interface || m_kind == VALLORN::Assignment::AT_ContactCondition ||
		   m_kind == VALLORN::Assignment::AT_Output;
}


void VlrAssignmentsTableWidget::setAssignmentType(int kind) {
	m_kind = kind;
	QTableWidget * t = m_ui->tableWidgetAssignments;
	QStringList labels;
	labels << tr("Range");
	if (hasLocationColumn())
		labels << tr("Location");
	// The name is column 1 or 2 depending on the kind; updateTable follows this with its running
	// column number.
	labels << tr("Name");
	t->setColumnCount(labels.size());
	t->setHorizontalHeaderLabels(labels);
	t->setColumnWidth(0, 100);
	if (hasLocationColumn())
		t->setColumnWidth(1, 80);
}


void VlrAssignmentsTableWidget::updateTable() {
	QTableWidget * t = m_ui->tableWidgetAssignments;
	// Read before the refill, so that the same row number can be selected again below.
	const int kept = t->currentRow();
	// Filling cells emits cellChanged, and the handler would parse each position text as a typed
	// range. The block also holds back currentCellChanged, hence the direct calls of its slot in
	// this method.
	const QSignalBlocker block(t);
	t->clearContents();
	m_rows.clear();
	if (!VlrProjectHandler::instance().isValid()) {
		t->setRowCount(0);
		onAssignmentTableCurrentCellChanged(-1, -1, -1, -1);
		return;
	}
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const std::vector<VALLORN::Assignment> & list = p.assignments.m_assignments;
	// Stores the index in the full list, not a count within the kind, so later edits hit the right
	// entry among the other kinds.
	for (unsigned int i = 0; i < list.size(); ++i)
		if (list[i].m_type == m_kind)
			m_rows.push_back(i);
	t->setRowCount(static_cast<int>(m_rows.size()));
	const bool is3D = threeD(p);
	for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
		const VALLORN::Assignment & a = list[m_rows[static_cast<std::size_t>(r)]];
		const QString indexText = VlrAssignmentRangeText::rangeText(a, is3D);
		QTableWidgetItem * range = new QTableWidgetItem(VlrAssignmentRangeText::rangeMeaning(a, p));
		range->setData(ROLE_INDEX_TEXT, indexText);
		range->setToolTip(tr("Grid indices: %1 (edit to change)").arg(indexText));
		range->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
		t->setItem(r, 0, range);
		int c = 1;
		if (hasLocationColumn()) {
			QTableWidgetItem * loc = new QTableWidgetItem(VlrAssignmentRangeText::locationText(a, p));
			loc->setToolTip(QString::fromLatin1(VALLORN::KeywordList::Keyword("Assignment::location_t", a.m_location)));
			loc->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
			t->setItem(r, c++, loc);
		}
		QTableWidgetItem * name = new QTableWidgetItem(QString::fromUtf8(a.m_reference.c_str()));
		name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		t->setItem(r, c, name);
	}
	// After removing the last of four rows, kept is 3 and three rows remain, so row 2 gets
	// selected.
	if (kept != -1 && t->rowCount() > 0)
		t->selectRow(std::min(kept, t->rowCount() - 1));
	t->resizeColumnToContents(0);
	if (hasLocationColumn())
		t->resizeColumnToContents(1);
	// The slot ignores its arguments and reads the current row itself, so -1 is good for any
	// state. It sets the actions and requests the highlight for the row selected above.
	onAssignmentTableCurrentCellChanged(-1, -1, -1, -1);
}


bool VlrAssignmentsTableWidget::selectAssignmentOfDefinition(const QString & name) {
	if (!VlrProjectHandler::instance().isValid())
		return false;
	const std::vector<VALLORN::Assignment> & list = VlrProjectHandler::instance().project().assignments.m_assignments;
	// References are compared as UTF-8 bytes, so the match is exact and case-sensitive.
	const std::string ref = name.toUtf8().toStdString();
	for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
		if (list[m_rows[static_cast<std::size_t>(r)]].m_reference == ref) {
			m_ui->tableWidgetAssignments->selectRow(r);
			m_ui->tableWidgetAssignments->scrollToItem(m_ui->tableWidgetAssignments->item(r, 0));
			return true;
		}
	return false;
}


// An index that belongs to an assignment of another kind is not in m_rows and gives false, with
// the selection left as it was.
bool VlrAssignmentsTableWidget::selectAssignment(int index) {
	for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
		if (static_cast<int>(m_rows[static_cast<std::size_t>(r)]) == index) {
			m_ui->tableWidgetAssignments->selectRow(r);
			m_ui->tableWidgetAssignments->scrollToItem(m_ui->tableWidgetAssignments->item(r, 0));
			return true;
		}
	return false;
}


VALLORN::Assignment VlrAssignmentsTableWidget::stringToRange(const QString & text, int location) {
	return VlrAssignmentRangeText::stringToRange(text, location);
}


void VlrAssignmentsTableWidget::onAssignmentTableCurrentCellChanged(int, int, int, int) {
	const int r = m_ui->tableWidgetAssignments->currentRow();
	// Covers an empty table and a missing current row (-1). The last highlight stays in this case,
	// as nothing is emitted.
	if (r < 0 || r >= static_cast<int>(m_rows.size())) {
		m_ui->actionMoveUp->setEnabled(false);
		m_ui->actionMoveDown->setEnabled(false);
		m_ui->actionRemove->setEnabled(false);
		return;
	}
	m_ui->actionRemove->setEnabled(true);
	// With three rows, row 0 can only move down, row 2 only up and row 1 both ways.
	m_ui->actionMoveDown->setEnabled(r < static_cast<int>(m_rows.size()) - 1);
	m_ui->actionMoveUp->setEnabled(r > 0);
	const std::vector<VALLORN::Assignment> & list = VlrProjectHandler::instance().project().assignments.m_assignments;
	emit highlightRequested(std::vector<VALLORN::Assignment>(1, list[m_rows[static_cast<std::size_t>(r)]]));
}


void VlrAssignmentsTableWidget::swapAssignments(int a, int b) {
	if (a < 0 || b < 0 || a >= static_cast<int>(m_rows.size()) || b >= static_cast<int>(m_rows.size()))
		return;
	std::vector<VALLORN::Assignment> list = VlrProjectHandler::instance().project().assignments.m_assignments;
	// a and b are table rows. With m_rows {1, 4}, swapping rows 0 and 1 exchanges list entries 1
	// and 4, while entries 2 and 3 of other kinds keep their places.
	std::swap(list[m_rows[static_cast<std::size_t>(a)]], list[m_rows[static_cast<std::size_t>(b)]]);
	(new VlrUndoAssignments(tr("Assignments moved"), list))->push();
}


void VlrAssignmentsTableWidget::on_actionMoveUp_triggered() {
	const int r = m_ui->tableWidgetAssignments->currentRow();
	if (r <= 0)
		return;
	swapAssignments(r, r - 1);
	updateTable();
	// updateTable has selected the old row number again; this moves the selection along with the
	// assignment.
	m_ui->tableWidgetAssignments->selectRow(r - 1);
}


void VlrAssignmentsTableWidget::on_actionMoveDown_triggered() {
	const int r = m_ui->tableWidgetAssignments->currentRow();
	if (r < 0 || r + 1 >= static_cast<int>(m_rows.size()))
		return;
	swapAssignments(r, r + 1);
	updateTable();
	// As for moving up, the selection has to follow the moved assignment after the refill.
	m_ui->tableWidgetAssignments->selectRow(r + 1);
}


void VlrAssignmentsTableWidget::on_actionRemove_triggered() {
	const int r = m_ui->tableWidgetAssignments->currentRow();
	if (r < 0 || r >= static_cast<int>(m_rows.size()))
		return;
	std::vector<VALLORN::Assignment> list = VlrProjectHandler::instance().project().assignments.m_assignments;
	list.erase(list.begin() + m_rows[static_cast<std::size_t>(r)]);
	(new VlrUndoAssignments(tr("Assignment removed"), list))->push();
	// Clears the highlight of the removed assignment first; updateTable then requests one for the
	// row that takes its place, if there is one.
	emit highlightRequested(std::vector<VALLORN::Assignment>());
	updateTable();
}


void VlrAssignmentsTableWidget::markInvalid(int row, const QString & toolTip) {
	QTableWidget * t = m_ui->tableWidgetAssignments;
	// Changing the background or tool tip emits cellChanged, which would parse the same bad text
	// again and come back here without end.
	const QSignalBlocker block(t);
	QTableWidgetItem * item = t->item(row, 0);
	if (item == nullptr)
		return;
	// Two shades, so that the alternating rows stay distinguishable. The mark lasts until
	// updateTable creates new items.
	item->setBackground(QColor(row % 2 == 1 ? "#ff7087" : "#ff7777"));
	item->setToolTip(toolTip);
}


void VlrAssignmentsTableWidget::on_tableWidgetAssignments_cellChanged(int row, int column) {
	if (column != 0 || row < 0 || row >= static_cast<int>(m_rows.size()))
		return;
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const unsigned int index = m_rows[static_cast<std::size_t>(row)];
	const VALLORN::Assignment & old = p.assignments.m_assignments[index];
	VALLORN::Assignment parsed;
	try {
		// The location of the existing assignment decides whether the text is read as coordinates
		// or as cell indices; the text itself cannot change the location.
		parsed = stringToRange(m_ui->tableWidgetAssignments->item(row, 0)->text(), old.m_location);
	}
	catch (KOR::Exception &) {
		markInvalid(row, tr("Invalid range format."));
		return;
	}
	// With one z step the text normally carries no z, and the parser's defaults would overwrite
	// the stored values. Typed z values are dropped here too.
	if (!threeD(p)) {
		parsed.m_range.m_back = old.m_range.m_back;
		parsed.m_range.m_front = old.m_range.m_front;
		parsed.m_z = old.m_z;
	}
	// All changes go into this copy; the project's list, which old refers to, stays untouched
	// until the undo command is pushed.
	std::vector<VALLORN::Assignment> list = p.assignments.m_assignments;
	VALLORN::Assignment & a = list[index];
	if (old.m_location == VALLORN::Assignment::AL_Coordinate) {
		a.m_x = parsed.m_x;
		a.m_y = parsed.m_y;
		a.m_z = parsed.m_z;
	}
	else {
		// checked before anything is pushed: a range past the grid would fail inside the views
		QString allowed;
		if (!VlrAssignmentRangeText::fitsGrid(parsed.m_range, p.discretization, allowed)) {
			markInvalid(row, tr("Range outside the grid or reversed; allowed: %1.").arg(allowed));
			return;
		}
		// Takes over the range alone, so type, location and reference name survive the edit.
		a.m_range = parsed.m_range;
	}
	(new VlrUndoAssignments(tr("Assignment range edited"), list))->push();
	updateTable();
}
