/*	The assignment table on the 2D example: texts, moving across assignments of other kinds,
	removing, typed ranges, and ranges the grid cannot take, which change nothing.
*/
#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrAssignmentsTableWidget.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrUndoStack.h"

using namespace VlrProjectTest;

// Lets the vector travel in a QVariant, which the signal spies below need to hand it back with
// value(). The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::vector<VALLORN::Assignment>)

namespace {

// Shows the material assignments of a loaded 2D example in a table of its own. Tests change the
// project through the table and then look at the project, the undo stack and the cells.
class AssignmentsTableTest : public UndoFixture {
protected:
	void SetUp() override {
		UndoFixture::SetUp();
		handler().loadProject(nullptr, copyCoarseSection2D(m_tmp.m_path), true);
		ASSERT_TRUE(handler().isValid());
		// The spy copies signal arguments by their registered type, so this has to run before a
		// QSignalSpy is set on highlightRequested.
		qRegisterMetaType<std::vector<VALLORN::Assignment> >();
		m_table.reset(new VlrAssignmentsTableWidget);
		// The type decides which assignments become rows, so it is set before the table is filled.
		m_table->setAssignmentType(VALLORN::Assignment::AT_Material);
		m_table->updateTable();
		m_table->show();
		// The grid belongs to m_table, so this pointer is valid only until TearDown resets the
		// table.
		m_grid = m_table->findChild<QTableWidget *>("tableWidgetAssignments");
	}
	// The table goes first, while the state of the base fixture is still there.
	void TearDown() override {
		m_table.reset();
		UndoFixture::TearDown();
	}
	/*! Project indices of the material assignments. */
	std::vector<unsigned int> materialIndices() {
		// Row r of the material table stands for entry r of this list, whose value is the place in
		// the project's mixed list of assignments. Tests use it to get from a row to the
		// assignment behind it.
		std::vector<unsigned int> idx;
		const auto & list = project().assignments.m_assignments;
		for (unsigned int i = 0; i < list.size(); ++i)
			if (list[i].m_type == VALLORN::Assignment::AT_Material)
				idx.push_back(i);
		return idx;
	}
	QAction * action(const char * name) { return m_table->findChild<QAction *>(name); }
	// Setting the text of an item emits the grid's change signals, so the table handles it like a
	// committed edit without an editor being opened. Column 0 holds the range.
	void typeRange(int row, const QString & text) {
		m_grid->item(row, 0)->setText(text);	// as the editor commits it
	}
	QUndoStack * stack() { return &VlrUndoStack::instance(); }
	/*! The grid index text kept for editing the row's range. */
	QString indexText(int row) { return m_grid->item(row, 0)->data(Qt::UserRole + 1).toString(); }

	std::unique_ptr<VlrAssignmentsTableWidget>	m_table;
	QTableWidget *								m_grid = nullptr;
};

// Three forms of one range are checked: the position in mm in the cell, the index text stored for
// editing, and the same index text within the tool tip.
TEST_F(AssignmentsTableTest, rowsShowRangesAndNamesInProjectOrder) {
	const std::vector<unsigned int> idx = materialIndices();
	ASSERT_EQ(m_grid->rowCount(), static_cast<int>(idx.size()));
	ASSERT_GE(idx.size(), 2u);
	EXPECT_EQ(m_grid->columnCount(), 2);
	const VALLORN::Assignment & first = project().assignments.m_assignments[idx[0]];
	// the cell shows where the material lies (widths 4.167 + 5.833 + 5.833 + 4.167 mm, all rows),
	// the indices are kept for editing and shown in the tool tip
	EXPECT_EQ(first.m_range, VALLORN::Range(0, 0, 0, 3, 17, 0));
	EXPECT_EQ(m_grid->item(0, 0)->text(), QString::fromUtf8("x 0\u201320 mm, y 0\u20131000 mm"));
	EXPECT_EQ(indexText(0), QString("0 0 3 17"));
	EXPECT_TRUE(m_grid->item(0, 0)->toolTip().contains("0 0 3 17")) << m_grid->item(0, 0)->toolTip().toStdString();
	EXPECT_EQ(m_grid->item(0, 1)->text(), QString::fromStdString(first.m_reference));
	EXPECT_FALSE(m_grid->item(0, 1)->flags() & Qt::ItemIsEditable);
	// no current row: nothing to do
	EXPECT_FALSE(action("actionRemove")->isEnabled());
	m_grid->selectRow(0);
	EXPECT_TRUE(action("actionRemove")->isEnabled());
	// The first row has no material above it to swap with.
	EXPECT_FALSE(action("actionMoveUp")->isEnabled());
	EXPECT_TRUE(action("actionMoveDown")->isEnabled());
}

// Interfaces sit on a side of their cells, so the table gains a column between range and name, and
// the name moves from column 1 to column 2. The right side lies at 375 mm, the far edge of the
// last plaster.
TEST_F(AssignmentsTableTest, interfacesGetALocationColumn) {
	m_table->setAssignmentType(VALLORN::Assignment::AT_Interface);
	m_table->updateTable();
	EXPECT_EQ(m_grid->columnCount(), 3);
	ASSERT_EQ(m_grid->rowCount(), 2);
	// sides as words, the keyword in the tool tip
	EXPECT_EQ(m_grid->item(0, 1)->text(), QString("Left side"));
	EXPECT_EQ(m_grid->item(0, 1)->toolTip(), QString("Left"));
	EXPECT_EQ(m_grid->item(1, 1)->text(), QString("Right side"));
	EXPECT_EQ(m_grid->item(1, 0)->text(), QString::fromUtf8("LimePlaster: x = 375 mm, y 0\u20131000 mm"));
	EXPECT_EQ(m_grid->item(1, 2)->text(), QString("Inside"));
}

// Assignments of all kinds share one list, so the neighbour of a row need not be the next entry in
// the project. The swap exchanges the two entries at the material indices and touches nothing
// between them.
TEST_F(AssignmentsTableTest, moveDownSwapsWithTheNextMaterialOnlyAndUndoRestores) {
	const std::string before = projectText();
	const std::vector<unsigned int> idx = materialIndices();
	// Copies, not references: the move changes the contents of these two places, and the old
	// values are needed for the comparison.
	const VALLORN::Assignment a = project().assignments.m_assignments[idx[0]];
	const VALLORN::Assignment b = project().assignments.m_assignments[idx[1]];
	m_grid->selectRow(0);
	action("actionMoveDown")->trigger();
	EXPECT_EQ(stack()->undoText(), QString("Assignments moved"));
	EXPECT_EQ(project().assignments.m_assignments[idx[0]], b);
	EXPECT_EQ(project().assignments.m_assignments[idx[1]], a);
	EXPECT_EQ(materialIndices(), idx);	// other kinds keep their places
	// The selection goes along with the moved assignment.
	EXPECT_EQ(m_grid->currentRow(), 1);
	undo();
	EXPECT_EQ(projectText(), before);
}

TEST_F(AssignmentsTableTest, removeTakesTheRowsAssignmentAndClearsTheHighlight) {
	// Set up before the row is selected, so the highlight of the selection and the one after the
	// removal are both recorded.
	QSignalSpy highlight(m_table.get(), &VlrAssignmentsTableWidget::highlightRequested);
	const std::size_t count = project().assignments.m_assignments.size();
	m_grid->selectRow(1);
	ASSERT_FALSE(highlight.isEmpty());
	EXPECT_EQ(highlight.last().at(0).value<std::vector<VALLORN::Assignment> >().size(), 1u);
	action("actionRemove")->trigger();
	EXPECT_EQ(project().assignments.m_assignments.size(), count - 1);
	EXPECT_EQ(stack()->undoText(), QString("Assignment removed"));
	// An emission with an empty list takes the highlight away. It is looked for among all
	// emissions, so the test does not depend on how many follow the removal.
	bool cleared = false;
	for (const QList<QVariant> & args : highlight)
		cleared = cleared || args.at(0).value<std::vector<VALLORN::Assignment> >().empty();
	EXPECT_TRUE(cleared);
}

// Runs of blanks and tabs separate the numbers, and the stored index text comes back with single
// blanks. Four numbers on this plane grid end up with z indices 0, not unset. Columns 0 to 1 are
// 4.167 + 5.833 = 10 mm wide.
TEST_F(AssignmentsTableTest, typedRangeIsOneStep) {
	const unsigned int first = materialIndices()[0];
	typeRange(0, "0  0\t1 1");
	EXPECT_EQ(stack()->undoText(), QString("Assignment range edited"));
	EXPECT_EQ(project().assignments.m_assignments[first].m_range, VALLORN::Range(0, 0, 0, 1, 1, 0));
	EXPECT_EQ(indexText(0), QString("0 0 1 1"));
	EXPECT_EQ(m_grid->item(0, 0)->text(), QString::fromUtf8("x 0\u201310 mm, y 0\u2013102.995 mm"));
}

// The cell displays a position in mm, but the editor must open on the indices, as those are what
// is read back on commit.
TEST_F(AssignmentsTableTest, editorOpensOnTheIndexText) {
	m_grid->setCurrentCell(0, 0);
	m_grid->editItem(m_grid->item(0, 0));
	// Item views create their editors as children of the viewport, not of the view itself.
	QLineEdit * editor = m_grid->viewport()->findChild<QLineEdit *>();
	ASSERT_NE(editor, nullptr);
	EXPECT_EQ(editor->text(), QString("0 0 3 17"));
	editor->selectAll();
	QTest::keyClicks(editor, "0 0 1 1");
	// The spy has to exist before Return is pressed, and wait() runs the event loop in which the
	// commit arrives.
	QSignalSpy committed(m_grid, &QTableWidget::cellChanged);
	QTest::keyClick(editor, Qt::Key_Return);	// the view commits it queued
	ASSERT_TRUE(committed.wait(2000));
	EXPECT_EQ(stack()->undoText(), QString("Assignment range edited"));
	EXPECT_EQ(project().assignments.m_assignments[materialIndices()[0]].m_range, VALLORN::Range(0, 0, 0, 1, 1, 0));
}

// A text the table must refuse. toolTipStart is compared as a beginning only, so a case may leave
// out the allowed limits that follow.
struct BadRange {
	const char *	name;
	const char *	text;
	const char *	toolTipStart;
};

void PrintTo(const BadRange & c, std::ostream * os) {
	*os << c.name;
}

class AssignmentsTableRefusalTest : public AssignmentsTableTest, public ::testing::WithParamInterface<BadRange> {};

// A refusal shows in the cell alone, through its tool tip and background. Comparing the undo count
// as well as the project text also catches a step that was pushed without changing anything.
TEST_P(AssignmentsTableRefusalTest, refusedRangeLeavesProjectAndUndoStackUnchanged) {
	const std::string before = projectText();
	const int count = undoCount();
	typeRange(0, GetParam().text);
	EXPECT_EQ(undoCount(), count);
	EXPECT_EQ(projectText(), before);
	EXPECT_TRUE(m_grid->item(0, 0)->toolTip().startsWith(GetParam().toolTipStart)) << m_grid->item(0, 0)->toolTip().toStdString();
	EXPECT_EQ(m_grid->item(0, 0)->background().color(), QColor("#ff7777"));
}

// The first text already fails on its form, since three numbers are neither four nor six. The
// others can be read but do not fit 26 columns and 18 rows: 26 is one past the last column 25, and
// 3 to 1 runs backwards.
INSTANTIATE_TEST_SUITE_P(
	Texts, AssignmentsTableRefusalTest,
	::testing::Values(BadRange{"threeNumbers", "1 2 3", "Invalid range format."},
					  BadRange{"pastTheGrid", "0 0 26 17", "Range outside the grid or reversed; allowed: x 0..25, y 0..17."},
					  BadRange{"reversed", "3 0 1 0", "Range outside the grid or reversed"},
					  BadRange{"sixNumbersPastX", "0 0 0 30 1 0", "Range outside the grid or reversed"}),
	[](const ::testing::TestParamInfo<BadRange> & info) { return std::string(info.param.name); });

/*! The texts of the table's rows, cells joined by " | ". */
QStringList rowTexts(QTableWidget * t) {
	// A cell without an item gives an empty text, so the number of separators still matches the
	// number of columns.
	QStringList rows;
	for (int r = 0; r < t->rowCount(); ++r) {
		QStringList cells;
		for (int c = 0; c < t->columnCount(); ++c)
			cells << (t->item(r, c) != nullptr ? t->item(r, c)->text() : QString());
		rows << cells.join(" | ");
	}
	return rows;
}

/*! Each cell as wide as its text with the item's margins (the style's focus frame margin and a
	pixel on either side).
*/
void expectCellsWhole(QTableWidget * t) {
	// With a focus frame margin of 2 pixels, for example, this is 2 * (2 + 1) = 6 pixels on top of
	// the text width.
	const int margins = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
	for (int r = 0; r < t->rowCount(); ++r)
		for (int c = 0; c < t->columnCount(); ++c) {
			const QTableWidgetItem * item = t->item(r, c);
			// A failed ASSERT leaves only this helper; the calling test carries on.
			ASSERT_NE(item, nullptr) << r << "," << c;
			EXPECT_GE(t->columnWidth(c), t->fontMetrics().horizontalAdvance(item->text()) + margins)
				<< item->text().toStdString();
		}
}

TEST_F(AssignmentsTableTest, screenshot) {
	// A row with neighbours on both sides, so that moving up, moving down and removing are all
	// possible in the picture.
	m_grid->selectRow(1);
	m_table->resize(420, 220);
	ASSERT_TRUE(QTest::qWaitForWindowExposed(m_table.get()));
	VallornGuiTest::screenshot(m_table.get(), "Vallorn6_AssignmentsTable");
	// the example's layers from the outside in: 20 mm lime plaster, 240 mm brick, 100 mm of
	// brick below 200 mm and mineral wool above, 15 mm lime plaster, all 1 m high
	EXPECT_TRUE(m_grid->isVisible());
	EXPECT_EQ(rowTexts(m_grid), QStringList({
		QString::fromUtf8("x 0\u201320 mm, y 0\u20131000 mm | LimePlaster"),
		QString::fromUtf8("x 20\u2013260 mm, y 0\u20131000 mm | ClayBrick"),
		QString::fromUtf8("x 260\u2013360 mm, y 0\u2013200 mm | ClayBrick"),
		QString::fromUtf8("x 260\u2013360 mm, y 200\u20131000 mm | MineralWool"),
		QString::fromUtf8("x 360\u2013375 mm, y 0\u20131000 mm | LimePlaster")}));
	EXPECT_EQ(m_grid->currentRow(), 1);
	EXPECT_TRUE(m_grid->item(1, 0)->isSelected());
	expectCellsWhole(m_grid);
	// the tools for the selected row in the middle: all three usable
	for (const char * name : {"actionMoveUp", "actionMoveDown", "actionRemove"}) {
		QAction * a = action(name);
		ASSERT_NE(a, nullptr) << name;
		EXPECT_TRUE(a->isEnabled()) << name;
		ASSERT_FALSE(a->associatedWidgets().isEmpty()) << name;
		// An action can be attached to several widgets, so it is enough that one of them is a
		// visible tool button.
		bool shown = false;
		for (QWidget * w : a->associatedWidgets())
			shown = shown || (qobject_cast<QToolButton *>(w) != nullptr && w->isVisible());
		EXPECT_TRUE(shown) << name;
	}

	// The same widget is switched to the other kind. Its two rows take the place of the five
	// material rows, and row 1 is now the last.
	m_table->setAssignmentType(VALLORN::Assignment::AT_Interface);
	m_table->updateTable();
	VallornGuiTest::screenshot(m_table.get(), "Vallorn6_AssignmentsTableInterfaces");
	// the two surfaces: outside on the left of the first plaster, inside on the right of the last
	EXPECT_EQ(rowTexts(m_grid), QStringList({
		QString::fromUtf8("LimePlaster: x = 0 mm, y 0\u20131000 mm | Left side | Outside"),
		QString::fromUtf8("LimePlaster: x = 375 mm, y 0\u20131000 mm | Right side | Inside")}));
	// the selected row is kept: the last one, which cannot move down
	EXPECT_EQ(m_grid->currentRow(), 1);
	EXPECT_TRUE(action("actionMoveUp")->isEnabled());
	EXPECT_FALSE(action("actionMoveDown")->isEnabled());
	EXPECT_TRUE(action("actionRemove")->isEnabled());
	expectCellsWhole(m_grid);
	// Looks for cut-off texts over the whole widget, where the check before it covers the grid's
	// cells only.
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_table.get());
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

} // namespace
