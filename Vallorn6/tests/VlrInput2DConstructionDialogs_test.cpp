/*	The companion dialogs of the two-dimensional construction input (guides, material
	rectangles, settings), driven as a user does.
*/
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>

#include "VlrInput2DConstructionGuidesDialog.h"
#include "VlrInput2DConstructionMaterialsDialog.h"
#include "VlrInput2DConstructionSettingsDialog.h"

namespace {

// Drives the guides, material rectangles and settings dialogs through clicks and keystrokes, then
// compares what their widgets show with what their getters return. Widgets are looked up by object
// name, so renaming one in a dialog breaks the tests that use it. The two fixtures fill their
// dialog with fixed data in SetUp, and the expected lists and rows in the tests follow from that
// data unless a test sets its own. The settings tests build a dialog each from the same four
// values. Cell edits and settings inputs run as parameter tables, with one dialog per case.
template <typename T>
T * child(QWidget * parent, const char * name) {
	T * w = parent->findChild<T *>(name);
	// EXPECT and not ASSERT, because ASSERT needs a function returning void. A missing widget is
	// therefore recorded as a failure and null still goes back to the caller.
	EXPECT_NE(w, nullptr) << name;
	return w;
}

// The named widget is only a container; the line edit inside is found by its type. A container
// without an edit gives null with no failure recorded here, so callers that go on to use the edit
// should assert on it first.
Wendle::ValidatingLineEdit * editIn(QWidget * parent, const char * container) {
	QWidget * c = child<QWidget>(parent, container);
	return c ? c->findChild<Wendle::ValidatingLineEdit *>() : nullptr;
}

// Replaces the content key by key, so the field sees each intermediate text as it does from a
// user. The closing Tab moves the focus on, which ends the editing of the field.
void typeInto(QLineEdit * edit, const QString & text) {
	edit->setFocus();
	edit->selectAll();
	QTest::keyClick(edit, Qt::Key_Backspace);
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Tab);
}

/*! A widget's text as the user reads it: a label's, a button's or a line edit's. */
QString shownText(QWidget * w) {
	// The three classes are unrelated, so at most one cast succeeds and their order does not
	// matter.
	if (QLabel * l = qobject_cast<QLabel *>(w))
		return l->text();
	if (QAbstractButton * b = qobject_cast<QAbstractButton *>(w))
		return b->text();
	if (QLineEdit * e = qobject_cast<QLineEdit *>(w))
		return e->text();
	// A widget of another class reads as empty, which makes a comparison with a non-empty expected
	// text fail.
	return QString();
}

// An expected pair for expectShown: the widget's object name and the exact text it must show.
struct Shown {
	const char *	name;
	const char *	text;
};

/*! Each of the named widgets is visible and shows its text. */
void expectShown(QWidget * parent, std::initializer_list<Shown> widgets) {
	for (const Shown & s : widgets) {
		// child has already recorded the failure for a missing widget, so the loop just goes on
		// and still checks the remaining ones.
		QWidget * w = child<QWidget>(parent, s.name);
		if (w == nullptr)
			continue;
		// isVisible is true only when the parents are shown too, so the dialog must be shown
		// before this is called, and a widget on a hidden tab page fails.
		EXPECT_TRUE(w->isVisible()) << s.name;
		EXPECT_EQ(shownText(w), QString(s.text)) << s.name;
	}
}

/*! The dialog shows every text whole. */
void expectNothingClipped(QWidget * dlg) {
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(dlg);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

// Collects the texts in row order, so one comparison checks number, order and format of the
// entries together.
QStringList itemTexts(QListWidget * list) {
	QStringList texts;
	for (int i = 0; i < list->count(); ++i)
		texts << list->item(i)->text();
	return texts;
}

// *** guides ***

class GuidesDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The two equal vertical guides at 0.25 are there for the test of preselection. The last
		// two arguments are kind and position of the guide to preselect: 1 is horizontal, 2 is
		// vertical, and 0 leaves no guide current.
		m_dlg.setGuides({0.5, 1.0, 2.0}, {0.25, 0.25, 3.0}, 0, 0);
		m_dlg.show();
		m_tabs = child<QTabWidget>(&m_dlg, "tabWidget");
		m_horizontal = child<QListWidget>(&m_dlg, "listHorizontal");
		m_vertical = child<QListWidget>(&m_dlg, "listVertical");
		m_position = editIn(&m_dlg, "widgetPositionEdit");
		// A fatal failure in SetUp keeps the test body from running, so the tests can use
		// m_position without checking it.
		ASSERT_NE(m_position, nullptr);
	}

	// visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
	// the list itself. With ControlModifier the row is added to the selection instead of replacing
	// it.
	void clickRow(QListWidget * list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
		QRect r = list->visualItemRect(list->item(row));
		QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
	}

	// Owns the widgets that the pointers below refer to. GoogleTest creates a new fixture object
	// for each test, so moves and removals do not carry over.
	VlrInput2DConstructionGuidesDialog	m_dlg;
	QTabWidget *						m_tabs = nullptr;
	QListWidget *						m_horizontal = nullptr;
	QListWidget *						m_vertical = nullptr;
	Wendle::ValidatingLineEdit *		m_position = nullptr;
};

TEST_F(GuidesDialogTest, listsShowPositionsWithUnitAndEditIsOffWithoutCurrentGuide) {
	EXPECT_EQ(m_dlg.windowTitle(), QString("Helper Lines"));
	EXPECT_EQ(itemTexts(m_horizontal), QStringList({"0.500 m", "1.000 m", "2.000 m"}));
	EXPECT_EQ(itemTexts(m_vertical), QStringList({"0.250 m", "0.250 m", "3.000 m"}));
	EXPECT_EQ(m_horizontal->selectionMode(), QAbstractItemView::ExtendedSelection);
	EXPECT_EQ(m_dlg.selectedGuideKind(), 0);
	EXPECT_EQ(m_dlg.selectedGuidePosition(), 0.0);
	// Without a current guide there is nothing to move, so the field is disabled and empty rather
	// than showing a position of 0.
	EXPECT_FALSE(m_position->isEnabled());
	EXPECT_TRUE(m_position->text().isEmpty());
	// Move Selected without a current guide does nothing
	QTest::mouseClick(child<QPushButton>(&m_dlg, "pushButtonMoveSelected"), Qt::LeftButton);
	EXPECT_EQ(m_dlg.horizontalGuides(), std::vector<double>({0.5, 1.0, 2.0}));
}

TEST_F(GuidesDialogTest, movingAGuideSortsAndKeepsItCurrent) {
	// Row 1 is the guide at 1.0. Moved to 3 it sorts behind 2.0 and ends in row 2, so the current
	// item has to follow the guide and not the row number.
	clickRow(m_horizontal, 1);
	EXPECT_TRUE(m_position->isEnabled());
	EXPECT_EQ(m_position->value(), 1.0);
	typeInto(m_position, "3");
	QTest::mouseClick(child<QPushButton>(&m_dlg, "pushButtonMoveSelected"), Qt::LeftButton);
	EXPECT_EQ(m_dlg.horizontalGuides(), std::vector<double>({0.5, 2.0, 3.0}));
	EXPECT_EQ(itemTexts(m_horizontal), QStringList({"0.500 m", "2.000 m", "3.000 m"}));
	ASSERT_NE(m_horizontal->currentItem(), nullptr);
	EXPECT_EQ(m_horizontal->currentItem()->text(), QString("3.000 m"));
	EXPECT_TRUE(m_horizontal->currentItem()->isSelected());
	EXPECT_EQ(m_position->value(), 3.0);
	EXPECT_EQ(m_dlg.selectedGuideKind(), 1);
	EXPECT_EQ(m_dlg.selectedGuidePosition(), 3.0);
	// the other tab is untouched
	EXPECT_EQ(m_dlg.verticalGuides(), std::vector<double>({0.25, 0.25, 3.0}));
}

// The first text is no number, the second is one the field refuses all the same. Row 0 stays
// current throughout, so only the invalid input can be what stops the move.
TEST_F(GuidesDialogTest, invalidPositionMovesNothing) {
	clickRow(m_horizontal, 0);
	for (const char * text : {"abc", "2000000"}) {
		typeInto(m_position, text);
		EXPECT_FALSE(m_position->isValid()) << text;
		QTest::mouseClick(child<QPushButton>(&m_dlg, "pushButtonMoveSelected"), Qt::LeftButton);
		EXPECT_EQ(m_dlg.horizontalGuides(), std::vector<double>({0.5, 1.0, 2.0})) << text;
	}
}

TEST_F(GuidesDialogTest, preselectionPicksFirstOfEqualGuidesAndRemoveTakesSeveral) {
	// Kind 2 with position 0.25 matches rows 0 and 1 of the vertical list; the first match must
	// become current. The call also replaces the content of a dialog that is already shown.
	m_dlg.setGuides({0.5, 1.0, 2.0}, {0.25, 0.25, 3.0}, 2, 0.25);
	EXPECT_EQ(m_tabs->currentIndex(), 1);
	EXPECT_EQ(m_vertical->currentRow(), 0);
	EXPECT_EQ(m_dlg.selectedGuideKind(), 2);
	EXPECT_EQ(m_dlg.selectedGuidePosition(), 0.25);

	// Back to the horizontal list, so that the removal acts there. The vertical list, where 0.25
	// was current a moment ago, must keep its three entries.
	m_tabs->setCurrentIndex(0);
	clickRow(m_horizontal, 0);
	// Rows 0 and 2 are now selected together, so one click removes 0.5 and 2.0 and leaves 1.0.
	clickRow(m_horizontal, 2, Qt::ControlModifier);
	QTest::mouseClick(child<QPushButton>(&m_dlg, "pushButtonRemoveSelected"), Qt::LeftButton);
	EXPECT_EQ(m_dlg.horizontalGuides(), std::vector<double>({1.0}));
	EXPECT_EQ(m_dlg.verticalGuides(), std::vector<double>({0.25, 0.25, 3.0}));
	// A removal leaves no guide current, even though one remains in the list, and so the position
	// field is switched off again.
	EXPECT_EQ(m_dlg.selectedGuideKind(), 0);
	EXPECT_FALSE(m_position->isEnabled());

	// nothing selected: the list stays, the current guide is cleared
	QTest::mouseClick(child<QPushButton>(&m_dlg, "pushButtonRemoveSelected"), Qt::LeftButton);
	EXPECT_EQ(m_dlg.horizontalGuides(), std::vector<double>({1.0}));
	EXPECT_EQ(m_dlg.selectedGuideKind(), 0);
}

TEST_F(GuidesDialogTest, closeAcceptsAndEmptyListShowsEmptyTab) {
	m_dlg.setGuides({}, {}, 0, 0);
	EXPECT_EQ(m_horizontal->count(), 0);
	EXPECT_FALSE(m_position->isEnabled());
	QDialogButtonBox * box = child<QDialogButtonBox>(&m_dlg, "buttonBox");
	QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
	// In a QDialogButtonBox the Close button has the reject role, so Accepted shows that the
	// dialog turns closing into accepting.
	EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
}

TEST_F(GuidesDialogTest, screenshot) {
	// Unlike in SetUp, a guide is preselected here: kind 1 at 1.0, which is row 1 of the
	// horizontal list.
	m_dlg.setGuides({0.5, 1.0, 2.0}, {0.25, 1.375, 3.0}, 1, 1.0);
	VallornGuiTest::screenshot(&m_dlg, "Vallorn6_Input2D_GuidesDialog");
	EXPECT_EQ(m_dlg.windowTitle(), QString("Helper Lines"));
	// the horizontal guide at 1 m is the current one: its tab in front, its row selected and
	// its position in the field, ready to be moved or removed
	ASSERT_EQ(m_tabs->count(), 2);
	EXPECT_EQ(m_tabs->tabText(0), QString("Horizontal"));
	EXPECT_EQ(m_tabs->tabText(1), QString("Vertical"));
	EXPECT_EQ(m_tabs->currentIndex(), 0);
	EXPECT_TRUE(m_horizontal->isVisible());
	EXPECT_EQ(itemTexts(m_horizontal), QStringList({"0.500 m", "1.000 m", "2.000 m"}));
	ASSERT_NE(m_horizontal->currentItem(), nullptr);
	EXPECT_EQ(m_horizontal->currentItem()->text(), QString("1.000 m"));
	EXPECT_TRUE(m_horizontal->currentItem()->isSelected());
	EXPECT_EQ(itemTexts(m_vertical), QStringList({"0.250 m", "1.375 m", "3.000 m"}));
	EXPECT_TRUE(m_position->isVisible());
	EXPECT_TRUE(m_position->isEnabled());
	// The field shows the plain number, while the list shows the same position with three decimals
	// and its unit.
	EXPECT_EQ(m_position->text(), QString("1"));
	expectShown(&m_dlg, {{"labelPosition", "Position"}, {"labelPositionUnit", "m"},
						 {"pushButtonMoveSelected", "Move Selected"}, {"pushButtonRemoveSelected", "Remove Selected"}});
	EXPECT_TRUE(child<QPushButton>(&m_dlg, "pushButtonMoveSelected")->isEnabled());
	EXPECT_TRUE(child<QPushButton>(&m_dlg, "pushButtonRemoveSelected")->isEnabled());
	QPushButton * close = child<QDialogButtonBox>(&m_dlg, "buttonBox")->button(QDialogButtonBox::Close);
	ASSERT_NE(close, nullptr);
	EXPECT_TRUE(close->isVisible());
	EXPECT_TRUE(close->isEnabled());
	expectNothingClipped(&m_dlg);
}

// *** material rectangles ***

class MaterialsDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		// Members that are not set keep the defaults of RectangleRow. The second row sets only its
		// material and x, so its size of 0.5 x 0.5 and its y of 0 in the table come from there.
		std::vector<VlrInput2DConstructionMaterialsDialog::RectangleRow> rows(3);
		rows[0].material = "Brick";
		rows[0].width = 0.365;
		rows[0].height = 2.5;
		rows[1].material = "Mineral wool";
		rows[1].x = 0.365;
		rows[2].material = "VOID";
		rows[2].width = 0.25;
		rows[2].height = 0.125;
		rows[2].x = 1;
		rows[2].y = -0.5;
		// The second argument is the row to preselect, here "Mineral wool".
		m_dlg.setRectangles(rows, 1);
		EXPECT_TRUE(VallornGuiTest::activate(&m_dlg));
		m_table = child<QTableWidget>(&m_dlg, "tableWidget");
	}

	/*! Edits a cell as a user: double click, type, Enter. */
	void editCell(int row, int column, const QString & text) {
		// The first click makes the cell current, the double click then asks for an editor. Both
		// use viewport coordinates, as visualItemRect returns them.
		QRect r = m_table->visualItemRect(m_table->item(row, column));
		QTest::mouseClick(m_table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
		QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
		// An item view creates its cell editors as children of the viewport. None there, or only a
		// hidden one, means that the cell is read-only; this is noted for the test instead of
		// failing, since some cases expect it.
		QLineEdit * line = m_table->viewport()->findChild<QLineEdit *>();
		if (line == nullptr || !line->isVisible()) {
			m_noEditor = true;
			return;
		}
		line->selectAll();
		QTest::keyClicks(line, text);
		// The typed text must arrive in the editor unfiltered, even "abc" or "-1". Bad values are
		// thus refused when the edit is committed, not while typing.
		EXPECT_EQ(line->text(), text);
		QTest::keyClick(line, Qt::Key_Return);
		QCoreApplication::processEvents();	// the delegate commits queued
	}

	QString text(int row, int column) const { return m_table->item(row, column)->text(); }

	VlrInput2DConstructionMaterialsDialog	m_dlg;
	QTableWidget *							m_table = nullptr;
	// Set by editCell when no editor opened and not reset afterwards, so it speaks for a single
	// edit per test.
	bool									m_noEditor = false;
};

TEST_F(MaterialsDialogTest, tableShowsRowsWithThreeDecimalsAndPreselectedRow) {
	EXPECT_EQ(m_dlg.windowTitle(), QString("Material Rectangles"));
	ASSERT_EQ(m_table->columnCount(), 5);
	QStringList headers;
	for (int c = 0; c < 5; ++c)
		headers << m_table->horizontalHeaderItem(c)->text();
	EXPECT_EQ(headers, QStringList({"Material", "Width [m]", "Height [m]", "X [m]", "Y [m]"}));
	ASSERT_EQ(m_table->rowCount(), 3);
	EXPECT_EQ(text(0, 0), QString("Brick"));
	EXPECT_EQ(text(0, 1), QString("0.365"));
	EXPECT_EQ(text(1, 1), QString("0.500"));
	EXPECT_EQ(text(2, 4), QString("-0.500"));
	EXPECT_EQ(m_table->currentRow(), 1);
}

// One edit of row 0. applied tells whether rowsChanged is expected, and shown is the cell's text
// afterwards: the new value with three decimals, or the old text if the edit is refused. name
// becomes part of the test's name and so must be unique and consist of letters and digits.
struct CellEdit {
	const char *	name;
	int				column;
	const char *	typed;
	bool			applied;
	const char *	shown;
};

// GoogleTest finds this overload by the argument's type and prints the case's name; otherwise it
// would print the bytes of the struct.
void PrintTo(const CellEdit & c, std::ostream * os) {
	*os << c.name;
}

// Adds the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside that of the fixture.
class MaterialsCellTest : public MaterialsDialogTest, public ::testing::WithParamInterface<CellEdit> {};

TEST_P(MaterialsCellTest, sizesPositiveFiniteOthersReadOnly) {
	const CellEdit & c = GetParam();
	QSignalSpy changed(&m_dlg, &VlrInput2DConstructionMaterialsDialog::rowsChanged);
	// auto makes this a copy, so it still holds the old rows after the edit.
	const auto before = m_dlg.rectangles();
	editCell(0, c.column, c.typed);
	// Exactly one signal for an applied edit: when "0.25" is typed the cell ends up as "0.250",
	// and that reformatting must not be announced as another change.
	EXPECT_EQ(changed.count(), c.applied ? 1 : 0);
	// Columns 1 and 2 are width and height, the only ones that can be edited.
	if (c.column >= 1 && c.column <= 2) {
		ASSERT_FALSE(m_noEditor);
		EXPECT_EQ(text(0, c.column), QString(c.shown));
		const double v = c.column == 1 ? m_dlg.rectangles()[0].width : m_dlg.rectangles()[0].height;
		// The expected text also serves as the expected number, so a table entry for a size must
		// show its value completely in three decimals. After a refused edit this proves that the
		// stored size is the old one, for example 0.365.
		EXPECT_EQ(v, QString(c.shown).toDouble());
	}
	else {
		// no editor opens: the cell and the row stay
		EXPECT_TRUE(m_noEditor);
		EXPECT_EQ(text(0, c.column), QString(c.shown));
		EXPECT_EQ(m_dlg.rectangles()[0].material, before[0].material);
		EXPECT_EQ(m_dlg.rectangles()[0].x, before[0].x);
		EXPECT_EQ(m_dlg.rectangles()[0].y, before[0].y);
	}
}

// Infinity and NaN have cases of their own because a check of the sign alone can miss them:
// infinity is greater than zero, and NaN is not less than or equal to zero. The refused cases
// expect the text that SetUp put into the cell.
INSTANTIATE_TEST_SUITE_P(
	Cells, MaterialsCellTest,
	::testing::Values(CellEdit{"widthChanged", 1, "0.25", true, "0.250"},
					  CellEdit{"heightChanged", 2, "1.5", true, "1.500"},
					  CellEdit{"zeroRefused", 1, "0", false, "0.365"},
					  CellEdit{"negativeRefused", 2, "-1", false, "2.500"},
					  CellEdit{"textRefused", 1, "abc", false, "0.365"},
					  CellEdit{"infRefused", 1, "inf", false, "0.365"},
					  CellEdit{"nanRefused", 2, "nan", false, "2.500"},
					  CellEdit{"materialReadOnly", 0, "Concrete", false, "Brick"},
					  CellEdit{"xReadOnly", 3, "5", false, "0.000"},
					  CellEdit{"yReadOnly", 4, "5", false, "0.000"}),
	[](const ::testing::TestParamInfo<CellEdit> & info) { return std::string(info.param.name); });

TEST_F(MaterialsDialogTest, removingRowsSelectsNeighbourAndLastRemovalGivesMinusOne) {
	QSignalSpy changed(&m_dlg, &VlrInput2DConstructionMaterialsDialog::rowsChanged);
	// Selecting a row may signal as well, so the test looks only at the last value sent and not at
	// the number of signals.
	QSignalSpy selected(&m_dlg, &VlrInput2DConstructionMaterialsDialog::selectedRowChanged);
	QPushButton * remove = child<QPushButton>(&m_dlg, "pushButtonRemoveSelected");
	m_table->selectRow(2);
	QTest::mouseClick(remove, Qt::LeftButton);
	ASSERT_EQ(m_dlg.rectangles().size(), 2u);
	EXPECT_EQ(m_table->currentRow(), 1);	// the removed one was last: the new last row
	EXPECT_EQ(changed.count(), 1);
	// Stops the test before last() is called on an empty list.
	ASSERT_FALSE(selected.isEmpty());
	EXPECT_EQ(selected.last().at(0).toInt(), 1);

	// With "Brick" removed from row 0, "Mineral wool" moves up into its place, so the current row
	// stays 0.
	m_table->selectRow(0);
	QTest::mouseClick(remove, Qt::LeftButton);
	ASSERT_EQ(m_dlg.rectangles().size(), 1u);
	EXPECT_EQ(m_dlg.rectangles()[0].material, QString("Mineral wool"));
	EXPECT_EQ(m_table->currentRow(), 0);

	// No row is selected by hand this time: the click works because the previous removal left the
	// remaining row selected.
	QTest::mouseClick(remove, Qt::LeftButton);
	EXPECT_TRUE(m_dlg.rectangles().empty());
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_EQ(selected.last().at(0).toInt(), -1);
	// Three removals, one signal each.
	EXPECT_EQ(changed.count(), 3);
}

TEST_F(MaterialsDialogTest, screenshot) {
	VallornGuiTest::screenshot(&m_dlg, "Vallorn6_Input2D_MaterialsDialog");
	EXPECT_EQ(m_dlg.windowTitle(), QString("Material Rectangles"));
	EXPECT_TRUE(m_table->isVisible());
	QStringList headers;
	for (int c = 0; c < m_table->columnCount(); ++c)
		headers << m_table->horizontalHeaderItem(c)->text();
	EXPECT_EQ(headers, QStringList({"Material", "Width [m]", "Height [m]", "X [m]", "Y [m]"}));
	// the three rectangles as set, in metres with three decimals; the second one selected
	const QStringList rows[] = {{"Brick", "0.365", "2.500", "0.000", "0.000"},
								{"Mineral wool", "0.500", "0.500", "0.365", "0.000"},
								{"VOID", "0.250", "0.125", "1.000", "-0.500"}};
	// Must hold before the loop, since text() dereferences the item of each cell.
	ASSERT_EQ(m_table->rowCount(), 3);
	for (int r = 0; r < 3; ++r) {
		QStringList shown;
		for (int c = 0; c < m_table->columnCount(); ++c)
			shown << text(r, c);
		EXPECT_EQ(shown, rows[r]) << r;
	}
	EXPECT_EQ(m_table->currentRow(), 1);
	EXPECT_TRUE(m_table->item(1, 0)->isSelected());
	// every column whole in the table's width: nothing to scroll to
	EXPECT_FALSE(m_table->horizontalScrollBar()->isVisible());
	expectShown(&m_dlg, {{"pushButtonRemoveSelected", "Remove Selected"}});
	EXPECT_TRUE(child<QPushButton>(&m_dlg, "pushButtonRemoveSelected")->isEnabled());
	QPushButton * close = child<QDialogButtonBox>(&m_dlg, "buttonBox")->button(QDialogButtonBox::Close);
	ASSERT_NE(close, nullptr);
	EXPECT_TRUE(close->isVisible());
	expectNothingClipped(&m_dlg);
}

// *** settings ***

TEST(SettingsDialogTest, valuesShownAndReadBack) {
	// The arguments are width, height, snap distance and merge tolerance. The dialog is not shown
	// here, so the getters must work on a hidden one too.
	VlrInput2DConstructionSettingsDialog dlg(5, 4, 0.2, 1e-4);
	EXPECT_EQ(dlg.windowTitle(), QString("Settings"));
	// The dialog's own width() and height() hide those of QWidget: called on this class they
	// return the entered metres, called through a QWidget pointer the size in pixels.
	EXPECT_EQ(dlg.width(), 5.0);
	EXPECT_EQ(dlg.height(), 4.0);
	EXPECT_EQ(dlg.snapDistance(), 0.2);
	EXPECT_EQ(dlg.autoGridMergeTolerance(), 1e-4);
	EXPECT_TRUE(dlg.inputsValid());
	EXPECT_GE(editIn(&dlg, "widgetWidthEdit")->minimumWidth(), 180);
}

// One text typed into one field. container names the widget around the line edit, and label is how
// the message must begin; it stays empty for valid input, where no message is expected.
struct SettingsInput {
	const char *	name;
	const char *	container;
	const char *	typed;
	bool			valid;
	const char *	label;
};

void PrintTo(const SettingsInput & c, std::ostream * os) {
	*os << c.name;
}

class SettingsInputTest : public ::testing::TestWithParam<SettingsInput> {};

TEST_P(SettingsInputTest, okRefusesInvalidInputAndFocusesTheField) {
	const SettingsInput & c = GetParam();
	// The four start values are valid, so only the typed text can make the input invalid, and the
	// message must name just that field.
	VlrInput2DConstructionSettingsDialog dlg(5, 4, 0.2, 1e-4);
	EXPECT_TRUE(VallornGuiTest::activate(&dlg));
	Wendle::ValidatingLineEdit * edit = editIn(&dlg, c.container);
	ASSERT_NE(edit, nullptr);
	typeInto(edit, c.typed);
	EXPECT_EQ(dlg.inputsValid(), c.valid);
	QPushButton * ok = child<QDialogButtonBox>(&dlg, "buttonBox")->button(QDialogButtonBox::Ok);
	VallornGuiTest::MessageBoxSeen seen =
		VallornGuiTest::watchNextMessageBox([ok]() { QTest::mouseClick(ok, Qt::LeftButton); }, QMessageBox::Ok, nullptr,
											1000);
	// The message box appears exactly for the invalid inputs; a valid one closes the dialog
	// without any.
	EXPECT_EQ(seen.appeared, !c.valid);
	if (c.valid) {
		EXPECT_EQ(dlg.result(), QDialog::Accepted);
		EXPECT_FALSE(dlg.isVisible());
		return;
	}
	EXPECT_EQ(seen.title, QString("Invalid input"));
	EXPECT_TRUE(seen.text.startsWith(c.label)) << seen.text.toStdString();
	EXPECT_TRUE(dlg.isVisible());
	// typeInto left the field with Tab and the click went to OK, so the focus is here only because
	// the dialog put it back.
	EXPECT_EQ(dlg.focusWidget(), edit);
}

// The valid cases sit on the limits: a width of 0.1 is accepted while 0.05 is refused, and a snap
// distance of 0 is accepted while -0.1 is refused.
INSTANTIATE_TEST_SUITE_P(
	Inputs, SettingsInputTest,
	::testing::Values(SettingsInput{"widthBelowMinimum", "widgetWidthEdit", "0.05", false, "Width"},
					  SettingsInput{"heightText", "widgetHeightEdit", "abc", false, "Height"},
					  SettingsInput{"snapNegative", "widgetSnapEdit", "-0.1", false, "Snap distance"},
					  SettingsInput{"toleranceTooLarge", "widgetAutoGridMergeToleranceEdit", "2e6", false,
									"Auto-grid merge tolerance"},
					  SettingsInput{"snapZeroValid", "widgetSnapEdit", "0", true, ""},
					  SettingsInput{"widthMinimumValid", "widgetWidthEdit", "0.1", true, ""}),
	[](const ::testing::TestParamInfo<SettingsInput> & info) { return std::string(info.param.name); });

TEST(SettingsDialogTest, cancelRejects) {
	VlrInput2DConstructionSettingsDialog dlg(5, 4, 0.2, 1e-4);
	dlg.show();
	QTest::mouseClick(child<QDialogButtonBox>(&dlg, "buttonBox")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
	EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST(SettingsDialogTest, screenshot) {
	VlrInput2DConstructionSettingsDialog dlg(5, 4, 0.2, 1e-4);
	dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	VallornGuiTest::screenshot(&dlg, "Vallorn6_Input2D_SettingsDialog");
	EXPECT_EQ(dlg.windowTitle(), QString("Settings"));
	// each value in its field, as given, with its caption and unit
	const struct { const char * caption; const char * text; const char * container; const char * value; const char * unit; }
	// caption and unit are object names of labels, container that of the widget around the edit.
	// value is written with a decimal point whatever the locale.
	ROWS[] = {{"labelWidth", "Width", "widgetWidthEdit", "5", "labelWidthUnit"},
			  {"labelHeight", "Height", "widgetHeightEdit", "4", "labelHeightUnit"},
			  {"labelSnap", "Snap distance", "widgetSnapEdit", "0.2", "labelSnapUnit"},
			  {"labelAutoGridMergeTolerance", "Auto-grid merge tolerance", "widgetAutoGridMergeToleranceEdit", "0.0001",
			   "labelAutoGridMergeToleranceUnit"}};
	for (const auto & r : ROWS) {
		expectShown(&dlg, {{r.caption, r.text}, {r.unit, "m"}});
		Wendle::ValidatingLineEdit * edit = editIn(&dlg, r.container);
		ASSERT_NE(edit, nullptr) << r.container;
		EXPECT_TRUE(edit->isVisible()) << r.container;
		EXPECT_TRUE(edit->isEnabled()) << r.container;
		// The field shows numbers in the default locale, so the expected text is formatted
		// likewise: "0.0001" is parsed with the point and becomes "0,0001" where the comma is the
		// decimal separator.
		EXPECT_EQ(edit->text(), QLocale().toString(QString(r.value).toDouble())) << r.container;
		EXPECT_TRUE(edit->isValid()) << r.container;
	}
	QDialogButtonBox * box = child<QDialogButtonBox>(&dlg, "buttonBox");
	for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
		// button() returns null for a button the box does not have, so this must come before the
		// two checks that use it.
		ASSERT_NE(box->button(b), nullptr);
		EXPECT_TRUE(box->button(b)->isVisible());
		EXPECT_TRUE(box->button(b)->isEnabled());
	}
	expectNothingClipped(&dlg);
}

} // namespace
