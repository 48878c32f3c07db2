/*	The climate table: model on the example file, zooming view driven by keys, wheel and
	clipboard, and the table dialog.
*/
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "ZelmGUI_ClimateDataTableModel.h"
#include "ZelmGUI_ClimateTableViewDialog.h"
#include "ZelmGUI_ZoomingTableView.h"

using namespace ZELMGUI;
using VallornGuiTest::answerNextMessageBox;
typedef ZELM::ClimateDataLoader Loader;

namespace {

// Expected for the locked time column and for missing values.
const QColor LIGHT_GREY(224, 224, 224);

// Gives each test its own loader with the example data, so edits do not carry over. The model
// works directly on m_loader: tests write into m_data and see the change through cell(). For that
// the loader has to outlive the model, which the order of the members ensures. Column 0 is the
// time; column c shows m_data[c - 1].
class ClimateTable : public ::testing::Test {
protected:
	void SetUp() override {
		m_loader = ZelmGUITest::exampleLoader();
		m_model.setClimateDataLoader(&m_loader);
	}
	QVariant cell(int row, int col, int role = Qt::DisplayRole) { return m_model.index(row, col).data(role); }

	Loader					m_loader;
	ClimateDataTableModel	m_model{nullptr};
};

TEST_F(ClimateTable, exampleFileRowsAndTimes) {
	EXPECT_EQ(m_model.rowCount(), 8760);
	EXPECT_EQ(m_model.columnCount(), 10);
	// A loader without a start year (0) is shown with the year 2007.
	const QString year = QString::number(m_loader.m_startYear == 0 ? 2007 : m_loader.m_startYear);
	// Each row is labelled with the end of its hour: row 0 shows 1:00, row 23 shows 0:00 of the
	// next day, and row 8759 lies 8760 hours, or 365 days, after the start.
	EXPECT_EQ(cell(0, 0).toString(), "01.01." + year + "  1:00:00");
	EXPECT_EQ(cell(23, 0).toString(), "02.01." + year + "  0:00:00");
	EXPECT_EQ(cell(8759, 0).toString(), "01.01." + QString::number(year.toInt() + 1) + "  0:00:00");
	// no time points: the time column is grey and cannot be edited
	EXPECT_EQ(cell(0, 0, Qt::BackgroundRole).value<QColor>(), LIGHT_GREY);
	// Qt item flags: 33 is selectable (1) plus enabled (32), 35 has editable (2) in addition.
	EXPECT_EQ(int(m_model.flags(m_model.index(0, 0))), 33);
	EXPECT_EQ(int(m_model.flags(m_model.index(0, 1))), 35);
	EXPECT_FALSE(m_model.setData(m_model.index(0, 0), "01.01.2007 02:00:00"));
	// Qt alignment bits: 134 is vertically centred (128) with 4 and 2 for horizontally centred and
	// right; 129 is vertically centred plus left (1).
	EXPECT_EQ(cell(0, 1, Qt::TextAlignmentRole).toInt(), 134);
	EXPECT_EQ(cell(0, 0, Qt::TextAlignmentRole).toInt(), 129);
	EXPECT_EQ(cell(5, 1).toString(), QLocale().toString(m_loader.m_data[0][5], 'f', 2));
	EXPECT_EQ(m_model.headerData(7, Qt::Vertical).toString(), "7");
	EXPECT_EQ(m_model.headerData(1, Qt::Horizontal).toString(), "Temperature [\u00b0C]");
	EXPECT_EQ(m_model.headerData(10 - 1, Qt::Horizontal).toString(), "Rain [l/(m\u00b2\u00b7h)]");
	// FileHeaderRole gives the plain header text that copying with a header row puts on the
	// clipboard; the display role uses the formatted units.
	EXPECT_EQ(m_model.headerData(1, Qt::Horizontal, ZELMGUI::ClimateDataTableModel::FileHeaderRole).toString(), "Temperature [C]");

	// A model without a loader must answer as an empty table and not reach for data.
	ClimateDataTableModel empty(nullptr);
	EXPECT_EQ(empty.rowCount(), 0);
	EXPECT_FALSE(empty.headerData(1, Qt::Horizontal).isValid());
}

// One value with its expected text and colour. An invalid QColor stands for no colour from the
// model, so the view uses its default.
struct MarkCase {
	friend void PrintTo(const MarkCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	int				column;
	double			value;
	const char *	display;
	QColor			foreground; // invalid: default colour
};

class ClimateTableMarks : public ClimateTable, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(ClimateTableMarks, valueLook) {
	const MarkCase & c = GetParam();
	// Written past the model straight into the loader; cell() reads the current value, so no
	// signal or reset is needed.
	m_loader.m_data[std::size_t(c.column - 1)][3] = c.value;
	EXPECT_EQ(cell(3, c.column).toString(), c.display);
	QVariant fg = cell(3, c.column, Qt::ForegroundRole);
	if (c.foreground.isValid())
		EXPECT_EQ(fg.value<QColor>(), c.foreground);
	else
		EXPECT_FALSE(fg.isValid());
}

// The limits themselves are still valid: 100 stays in the default colour and 100.5 turns red, -100
// stays and -100.1 turns red. The missing value -9999 is also below -100, but it is recognised
// first and shown as grey dashes.
INSTANTIATE_TEST_SUITE_P(Table, ClimateTableMarks, ::testing::Values(
	MarkCase{"Missing", 1, -9999, "---", LIGHT_GREY},
	MarkCase{"HumidityAtLimit", 2, 100, "100.00", QColor()},
	MarkCase{"HumidityAbove", 2, 100.5, "100.50", QColor(Qt::red)},
	MarkCase{"TemperatureAtLimit", 1, -100, "-100.00", QColor()},
	MarkCase{"TemperatureBelow", 1, -100.1, "-100.10", QColor(Qt::red)},
	MarkCase{"NegativeRadiation", 3, -1, "-1.00", QColor(Qt::red)}),
	[](const ::testing::TestParamInfo<MarkCase> & info) { return std::string(info.param.name); });

// The editor starts with 0 for a missing value, not with dashes or -9999. Other values are offered
// with six significant digits, so 12.345678 becomes 12.3457.
TEST_F(ClimateTable, missingValueEditsAsZero) {
	m_loader.m_data[0][2] = -9999;
	EXPECT_EQ(cell(2, 1, Qt::EditRole).toString(), "0");
	m_loader.m_data[0][2] = 12.345678;
	EXPECT_EQ(cell(2, 1, Qt::EditRole).toString(), "12.3457");
}

TEST_F(ClimateTable, headerColoursAndToolTips) {
	EXPECT_FALSE(m_model.headerData(1, Qt::Horizontal, Qt::ForegroundRole).isValid());
	EXPECT_FALSE(m_model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
	// the file's rain is complete: default colour; without rain data: dark grey, no tool tip
	EXPECT_FALSE(m_model.headerData(9, Qt::Horizontal, Qt::ForegroundRole).isValid());
	// A series with nothing but missing values counts as not present, which is different from a
	// gap in a series. The flags must be updated after the direct write, and setting the loader
	// again makes the model take them over.
	m_loader.m_data[Loader::CQ_RAIN].assign(Loader::HOURS_PER_YEAR, Loader::MISSING_VALUE);
	m_loader.updateQuantityFlags();
	m_model.setClimateDataLoader(&m_loader);
	EXPECT_EQ(m_model.headerData(9, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(80, 80, 80));
	EXPECT_FALSE(m_model.headerData(9, Qt::Horizontal, Qt::ToolTipRole).isValid());

	// An edit through the model renews the header state at once. The tool tip counts rows from 1,
	// so index 4 is row #5; a valid value at the same place clears the mark again.
	ASSERT_TRUE(m_model.setData(m_model.index(4, 2), "150", Qt::EditRole));
	EXPECT_EQ(m_model.headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
	EXPECT_EQ(m_model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "Invalid value found in row #5");
	ASSERT_TRUE(m_model.setData(m_model.index(4, 2), "50", Qt::EditRole));
	EXPECT_FALSE(m_model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
	ASSERT_TRUE(m_model.setData(m_model.index(9, 1), "-9999", Qt::EditRole));
	EXPECT_EQ(m_model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), "A value is missing in row #10");
}

// A refused edit leaves the old number untouched. Text that is not a number is refused, and so is
// a good number under a role other than EditRole.
TEST_F(ClimateTable, editsChangeTheLoader) {
	EXPECT_TRUE(m_model.setData(m_model.index(3, 1), "12.5", Qt::EditRole));
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][3], 12.5);
	EXPECT_FALSE(m_model.setData(m_model.index(3, 1), "abc", Qt::EditRole));
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][3], 12.5);
	EXPECT_FALSE(m_model.setData(m_model.index(3, 1), "7", Qt::DisplayRole));
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][3], 12.5);
}

/*! A short loader with time points. */
Loader timedLoader(const std::vector<double> & times, int startYear = 2010) {
	Loader l;
	l.m_startYear = startYear;
	l.m_dataTimePoints = times;
	// Each series gets as many values as there are time points, since both belong to the same
	// rows. The value 1.0 is valid in all columns, so red marks can come only from the times.
	for (auto & s : l.m_data)
		s.assign(times.size(), 1.0);
	l.checkData();
	return l;
}

// Equal neighbouring times are in order; only a step back is marked, and the mark sits on the
// later row: in 0, 7200, 3600 it is row 2. Times are kept in seconds, so 03:00 on the first day
// becomes 10800. In number mode with the unit h, 7200 is shown as 2 and the input 1.5 is stored as
// 5400.
TEST(ClimateTableTimes, orderMarksAndTimeEdits) {
	Loader ordered = timedLoader({0, 3600, 3600, 7200});
	ClimateDataTableModel m(nullptr);
	m.setClimateDataLoader(&ordered);
	for (int r = 0; r < 4; ++r)
		EXPECT_FALSE(m.index(r, 0).data(Qt::ForegroundRole).isValid());
	EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());

	Loader unordered = timedLoader({0, 7200, 3600});
	m.setClimateDataLoader(&unordered);
	EXPECT_FALSE(m.index(1, 0).data(Qt::ForegroundRole).isValid());
	EXPECT_EQ(m.index(2, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
	EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

	EXPECT_TRUE(m.setData(m.index(2, 0), "01.01.2010 03:00:00"));
	EXPECT_DOUBLE_EQ(unordered.m_dataTimePoints[2], 10800);
	EXPECT_FALSE(m.setData(m.index(2, 0), "yesterday"));
	m.setTimeColumnType(false, "h");
	EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Time [h]");
	EXPECT_EQ(m.index(1, 0).data().toString(), "2");
	EXPECT_EQ(m.index(1, 0).data(Qt::TextAlignmentRole).toInt(), 130);
	EXPECT_TRUE(m.setData(m.index(1, 0), "1.5"));
	EXPECT_DOUBLE_EQ(unordered.m_dataTimePoints[1], 5400);
}

// Removing two rows from row 1 on must shorten the time points and the series together. The last
// series, m_data[8], is checked as a sample.
TEST(ClimateTableTimes, removeRows) {
	Loader l = timedLoader({0, 3600, 7200, 10800});
	ClimateDataTableModel m(nullptr);
	m.setClimateDataLoader(&l);
	EXPECT_TRUE(m.removeRows(1, 2));
	EXPECT_EQ(l.m_dataTimePoints, (std::vector<double>{0, 10800}));
	EXPECT_EQ(l.m_data[8].size(), 2u);
	EXPECT_EQ(m.rowCount(), 2);
}

// *** zooming view ***

class TableView : public ClimateTable {
protected:
	// The base version fills the model and has to be called by hand, because this one overrides
	// it. Waiting for the exposed window matters, as keys and wheel events are sent to a view that
	// is really shown.
	void SetUp() override {
		ClimateTable::SetUp();
		m_view.setModel(&m_model);
		m_view.resize(800, 400);
		m_view.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
	}
	void select(int top, int left, int bottom, int right) {
		m_view.selectionModel()->select(QItemSelection(m_model.index(top, left), m_model.index(bottom, right)),
										QItemSelectionModel::ClearAndSelect);
		// NoUpdate moves the current cell without touching the selection just made. Copying works
		// on the selection, while the edge jumps start from the current cell.
		m_view.selectionModel()->setCurrentIndex(m_model.index(top, left), QItemSelectionModel::NoUpdate);
	}
	// Goes through the key and not through copyFromClipBoard(), so the key handling is tested
	// along with the paste.
	void paste(const QString & text) {
		QApplication::clipboard()->setText(text);
		QTest::keyClick(&m_view, Qt::Key_V, Qt::ControlModifier);
	}
	// Sends one wheel step with Ctrl held; a delta of 120 is one notch of a common mouse wheel.
	// The event goes to the viewport, from which the scroll area passes it on to wheelEvent().
	void wheel(int delta) {
		QPoint p = m_view.viewport()->rect().center();
		QWheelEvent e(p, m_view.viewport()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
					  Qt::NoScrollPhase, false);
		QApplication::sendEvent(m_view.viewport(), &e);
	}
	// A member of the derived class, so it is destroyed before the model and the loader of the
	// base class.
	ZoomingTableView	m_view;
};

TEST_F(TableView, copyBlockThroughTheClipboard) {
	select(1, 1, 2, 2);
	QTest::keyClick(&m_view, Qt::Key_C, Qt::ControlModifier);
	// Cells are copied as displayed, and the last line also ends with a line feed.
	QString expected = cell(1, 1).toString() + "\t" + cell(1, 2).toString() + "\n"
			+ cell(2, 1).toString() + "\t" + cell(2, 2).toString() + "\n";
	EXPECT_EQ(QApplication::clipboard()->text(), expected);
	m_view.copyToClipBoard(1);
	EXPECT_EQ(QApplication::clipboard()->text(), "Temperature [C]\tRelativeHumidity [%]\n" + expected);
}

TEST_F(TableView, ctrlArrowsJumpToTheEdges) {
	m_view.setCurrentIndex(m_model.index(10, 3));
	QTest::keyClick(&m_view, Qt::Key_Down, Qt::ControlModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(8759, 3));
	QTest::keyClick(&m_view, Qt::Key_Left, Qt::ControlModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(8759, 0));
	QTest::keyClick(&m_view, Qt::Key_Up, Qt::ControlModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(0, 0));
	QTest::keyClick(&m_view, Qt::Key_Right, Qt::ControlModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(0, 9));

	select(10, 4, 10, 4);
	QTest::keyClick(&m_view, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
	EXPECT_EQ(m_view.currentIndex(), m_model.index(8759, 4));
	QModelIndexList sel = m_view.selectionModel()->selectedIndexes();
	// Rows 10 to 8759 with both ends included: 8759 - 10 + 1 = 8750 cells, all in the starting
	// column.
	EXPECT_EQ(sel.size(), 8750);
	for (const QModelIndex & i : sel)
		EXPECT_EQ(i.column(), 4);
}

TEST_F(TableView, ctrlWheelZoomsWithinLimits) {
	QFont f = m_view.font();
	// The steps below build on this starting size, so the test depends on a default font of 9
	// points.
	EXPECT_EQ(f.pointSize(), 9);
	wheel(120);
	EXPECT_EQ(m_view.font().pointSize(), 10);
	wheel(-120);
	wheel(-120);
	EXPECT_EQ(m_view.font().pointSize(), 8);
	f.setPointSize(4);
	m_view.setFont(f);
	wheel(-120);
	EXPECT_EQ(m_view.font().pointSize(), 4);
	f.setPointSize(100);
	m_view.setFont(f);
	wheel(120);
	EXPECT_EQ(m_view.font().pointSize(), 100);
}

// The selected cell takes the top left value of the block; tabs lead to the next series, line
// feeds to the next hour.
TEST_F(TableView, pasteValuesWritesTheLoader) {
	select(5, 1, 5, 1);
	paste("1.5\t2.5\n3.5\t4.5\n");
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][5], 1.5);
	EXPECT_DOUBLE_EQ(m_loader.m_data[1][5], 2.5);
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][6], 3.5);
	EXPECT_DOUBLE_EQ(m_loader.m_data[1][6], 4.5);
	// beyond the data end rows are dropped
	select(8759, 1, 8759, 1);
	paste("7\n8\n9\n");
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][8759], 7);
	EXPECT_EQ(m_loader.m_data[0].size(), 8760u);
}

// Row and column numbers in the messages count from 1 within the pasted text, not within the
// table. The messages are compared word for word, so a new wording in the view has to be repeated
// here.
struct PasteErrorCase {
	friend void PrintTo(const PasteErrorCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	int				column;
	const char *	text;
	const char *	message;
};

class TablePasteError : public TableView, public ::testing::WithParamInterface<PasteErrorCase> {};

TEST_P(TablePasteError, refusedWithMessage) {
	// A full copy, because a refused paste must write nothing. In LaterCellNoNumber the first line
	// is good, yet it may not reach the loader: the whole text is checked before the first value
	// is written.
	Loader before = m_loader;
	select(2, GetParam().column, 2, GetParam().column);
	QString shown = answerNextMessageBox([&]() { paste(GetParam().text); }, QMessageBox::Ok);
	EXPECT_EQ(shown, GetParam().message);
	EXPECT_EQ(m_loader.m_data, before.m_data);
}

INSTANTIATE_TEST_SUITE_P(Table, TablePasteError, ::testing::Values(
	PasteErrorCase{"RowLengths", 1, "1\t2\n3\n", "Row #2 contains 1 colums, but previous row(s) contained 2."},
	PasteErrorCase{"FirstCellNoNumber", 1, "x\t2\n", "Value x in column 1 of row #1 is not a valid number."},
	PasteErrorCase{"LaterCellNoNumber", 1, "1\t2\n3\ty\n", "Value y in column 2 of row #2 is not a valid number."},
	PasteErrorCase{"DisabledTimeColumn", 0, "1\t2\n", "Cannot paste into disabled column. Please select editable column, first!"}),
	[](const ::testing::TestParamInfo<PasteErrorCase> & info) { return std::string(info.param.name); });

// A year of hourly time points. Unlike in the example file, the time column can be edited here and
// the table can grow.
class TimedTableView : public ::testing::Test {
protected:
	void SetUp() override {
		std::vector<double> times(8760);
		for (std::size_t i = 0; i < times.size(); ++i)
			times[i] = i * 3600.0;
		m_loader = timedLoader(times, 2010);
		m_model.setClimateDataLoader(&m_loader);
		m_view.setModel(&m_model);
		m_view.show();
	}
	// Calls the paste directly, so neither the keyboard focus nor an exposed window matters.
	void pasteAt(int row, int col, const QString & text) {
		m_view.selectionModel()->select(m_model.index(row, col), QItemSelectionModel::ClearAndSelect);
		QApplication::clipboard()->setText(text);
		m_view.copyFromClipBoard();
	}
	Loader					m_loader;
	ClimateDataTableModel	m_model{nullptr};
	ZoomingTableView		m_view;
};

// A stamp is converted to seconds since the start of 2010, so the first of January at midnight
// gives 0. A bare number counts as hours: 1.5 becomes 5400. The first pasted line decides which
// kind the rest must have, and a mixture is refused.
TEST_F(TimedTableView, pasteTimesAsStampsAndNumbers) {
	pasteAt(3, 0, "01.01.2010 00:00:00\t5\n");
	EXPECT_DOUBLE_EQ(m_loader.m_dataTimePoints[3], 0);
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][3], 5);
	pasteAt(4, 0, "1.5\t20\n");
	EXPECT_DOUBLE_EQ(m_loader.m_dataTimePoints[4], 5400);
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][4], 20);
	QString shown = answerNextMessageBox([&]() { pasteAt(5, 0, "1\t2\n02.01.2010 00:00:00\t3\n"); }, QMessageBox::Ok);
	EXPECT_EQ(shown, "Time value 02.01.2010 00:00:00 in row #2 is a date/time stamp, but previous rows had a number value.");
}

TEST_F(TimedTableView, pasteAtTheEndExtendsTheData) {
	pasteAt(8759, 0, "100\t1\n101\t2\n102\t3\n");
	// Row 8759 is overwritten and two rows are added: 8759 + 3 = 8762.
	ASSERT_EQ(m_loader.m_dataTimePoints.size(), 8762u);
	for (const auto & s : m_loader.m_data)
		EXPECT_EQ(s.size(), 8762u);
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][8761], 3);
	// Only the first series was in the pasted text; the others are filled with the missing value
	// in the new rows so that all lengths stay equal.
	EXPECT_DOUBLE_EQ(m_loader.m_data[1][8761], -9999);
	EXPECT_DOUBLE_EQ(m_loader.m_dataTimePoints[8761], 102 * 3600.0);
	EXPECT_EQ(m_model.rowCount(), 8762);

	// from column 1 only the rows that exist are written
	pasteAt(8761, 1, "7\n8\n9\n");
	EXPECT_EQ(m_loader.m_data[0].size(), 8762u);
	EXPECT_DOUBLE_EQ(m_loader.m_data[0][8761], 7);
}

// *** dialog ***

TEST(ClimateTableDialog, titleAndCopyOfTheWholeTable) {
	Loader loader = ZelmGUITest::exampleLoader();
	loader.m_city = "Potsdam";
	ClimateTableViewDialog dlg;
	QString title;
	// The dialog is modal, so dlg.show() does not return until it is closed. The checks therefore
	// run in the callback, and the title is saved there for the comparison afterwards.
	bool handled = VallornGuiTest::handleNextDialog([&]() { dlg.show(&loader); }, [&](QDialog * d) {
		title = d->windowTitle();
		VallornGuiTest::screenshot(d, "ClimateTableViewDialog");
		QToolButton * copy = d->findChild<QToolButton *>("toolButtonCopyToClipboard");
		ASSERT_TRUE(copy);
		QTest::mouseClick(copy, Qt::LeftButton);
	}, true);
	EXPECT_TRUE(handled);
	EXPECT_EQ(title, "Climate table view Potsdam");
	QStringList lines = QApplication::clipboard()->text().split('\n');
	ASSERT_EQ(lines.size(), 8762); // 8761 lines and the empty part after the last line feed
	EXPECT_TRUE(lines.last().isEmpty());
	EXPECT_EQ(lines[0].split('\t').size(), 10);
	EXPECT_EQ(lines[0].split('\t')[0], "Date/Time");
	EXPECT_EQ(lines[8760].split('\t').size(), 10);
}

} // namespace
