/*	The interval list editor, filled as a user fills it: the checks of the interval table
	with their messages and cells, the computed intervals, count changes and the ID name rules.
*/
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <VALLORN_Interval.h>
#include <VALLORN_OutputGrid.h>
#include <VALLORN_Project.h>
#include <VALLORN_Schedule.h>

#include <VallornGuiTestSupport.h>

#include "VlrModalTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrScheduleEditDialog.h"

using VALLORN::Interval;
using namespace VallornGuiTest;
using namespace VlrModalTest;

namespace {

// Drives the interval list dialog through its widgets and checks messages, cells and the intervals
// left in the edited object. The helpers find the tables and the count box by object name. The
// fixture opens the dialog modally from editGrid() or editSchedule() and runs a fill callback
// meanwhile, so checks on live widgets sit inside the callback and checks on the edited object
// follow the call. A case table feeds one parameterised test for the OK checks; separate tests
// cover computed cells, count changes, ID names and the enabled flag.
QTableWidget * inputTable(QDialog * d) { return d->findChild<QTableWidget *>("tableWidget"); }
QTableWidget * computedTable(QDialog * d) { return d->findChild<QTableWidget *>("tableWidgetCalculated"); }
QSpinBox * countBox(QDialog * d) { return d->findChild<QSpinBox *>("spinBoxIntervalCount"); }

QString cell(QTableWidget * t, int row, int column) {
	QTableWidgetItem * i = t->item(row, column);
	return i == nullptr ? QString("<none>") : i->text();
}

/*! Types text into a cell as the item delegate does: the item's text changes. */
void typeCell(QDialog * d, int row, int column, const QString & text) {
	// The item must exist already, because item() gives null for an unfilled cell; raise the
	// interval count before typing into a new column.
	inputTable(d)->item(row, column)->setText(text);
}

class IntervalEditorFixture : public VlrProjectTest::UndoFixture {
protected:
	// index is the grid's position in the project, or -1 for a new one. IdNameRules depends on the
	// difference: with its own index a grid may keep its name.
	bool editGrid(VALLORN::OutputGrid & grid, int index, const std::function<void(QDialog *)> & fill) {
		bool res = false;
		// The call blocks while the dialog is open, so the result leaves the lambda by reference
		// and fill does its work in between.
		withModal([&]() { res = m_dlg->editOutputGrid(grid, index); }, fill);
		return res;
	}
	bool editSchedule(VALLORN::Schedule & s, int index, const std::function<void(QDialog *)> & fill) {
		bool res = false;
		withModal([&]() { res = m_dlg->editSchedule(s, index); }, fill);
		return res;
	}
	void SetUp() override {
		VlrProjectTest::UndoFixture::SetUp();
		// Needs m_window, so the base class has to be set up first.
		m_dlg.reset(new VlrScheduleEditDialog(m_window.get()));
	}
	void TearDown() override {
		// Reverse order of SetUp(): the dialog was built on m_window and must go before the base
		// class tears down.
		m_dlg.reset();
		VlrProjectTest::UndoFixture::TearDown();
	}
	std::unique_ptr<VlrScheduleEditDialog> m_dlg;
};


/*! One column's four cells ("" leaves a cell empty, "-" leaves it as the default gave it). */
struct Column {
	// The members stand in the order of the table rows, 0 for start to 3 for step; the test uses
	// that index as the row.
	const char * start;
	const char * duration;
	const char * end;
	const char * step;
};

/*! A filled interval table and what OK says about it. */
struct IntervalCase {
	const char *		name;
	// True opens the grid editor with four rows, false the schedule editor with three, where the
	// step text is not typed.
	bool				grid;
	std::vector<Column>	columns;
	const char *		message;		///< empty: accepted
	// Compared only when a message is expected; accepted cases carry 0, 0 as filler.
	int					row;			///< cell of the message
	int					column;
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
std::ostream & operator<<(std::ostream & os, const IntervalCase & c) { return os << c.name; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class IntervalChecks : public IntervalEditorFixture, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalChecks, FirstFaultIsShownAtItsCell) {
	const IntervalCase & c = GetParam();
	QString seen;
	int row = -1, column = -1;
	bool focused = false;
	auto fill = [&](QDialog * d) {
		// The count comes first, since it creates the columns whose items typeCell() dereferences.
		countBox(d)->setValue(int(c.columns.size()));
		for (unsigned int i = 0; i < c.columns.size(); ++i) {
			const Column & col = c.columns[i];
			const char * texts[4] = { col.start, col.duration, col.end, col.step };
			for (int r = 0; r < (c.grid ? 4 : 3); ++r) {
				// Skips cells left at their default and the start cell of later grid columns,
				// which is locked because that start follows from the interval before.
				if (std::string(texts[r]) == "-" || (c.grid && r == 0 && i > 0))
					continue;
				// Rows are typed from top to bottom, so an empty end comes after the duration. It
				// must not clear it: "2 d" followed by "" is still accepted as a duration of 2 d.
				typeCell(d, r, int(i), texts[r]);
			}
		}
		seen = pressOk(d);
		// Read after OK, as the refusal moves the current cell to the fault, and still inside the
		// callback while the table is there.
		row = inputTable(d)->currentRow();
		column = inputTable(d)->currentColumn();
		focused = d->focusWidget() == inputTable(d);
	};
	bool accepted = false;
	if (c.grid) {
		VALLORN::OutputGrid g;
		g.m_name = "Grid";
		accepted = editGrid(g, -1, fill);
	}
	else {
		VALLORN::Schedule s;
		s.m_name = "Night";
		accepted = editSchedule(s, -1, fill);
	}
	if (std::string(c.message).empty()) {
		EXPECT_EQ(seen, QString());
		EXPECT_TRUE(accepted);
	}
	else {
		EXPECT_EQ(seen, QString(c.message));
		EXPECT_EQ(row, c.row);
		EXPECT_EQ(column, c.column);
		EXPECT_TRUE(focused);
		EXPECT_FALSE(accepted);
	}
}

// Each column lists start, duration, end and step. The start cell is stricter about blanks than
// the duration cell: " 0 d" is refused, " 2 d" accepted. GridAccepted may end on a duration of 0 d
// because that interval is the last; the same value in the first of two schedule intervals is
// refused.
INSTANTIATE_TEST_SUITE_P(Table, IntervalChecks, ::testing::Values(
	IntervalCase{ "ScheduleAccepted", false, { { "0 d", "2 d", "", "" }, { "5 d", "", "7 d", "" } }, "", 0, 0 },
	IntervalCase{ "TabBetweenValueAndUnit", false, { { "0\td", "2 d", "", "" } }, "", 0, 0 },
	IntervalCase{ "LeadingBlankInStart", false, { { " 0 d", "2 d", "", "" } }, "Invalid start time.", 0, 0 },
	IntervalCase{ "TwoBlanksInStart", false, { { "0  d", "2 d", "", "" } }, "Invalid start time.", 0, 0 },
	IntervalCase{ "UnknownUnit", false, { { "0 d", "2 parsec", "", "" } }, "Invalid duration.", 1, 0 },
	IntervalCase{ "MassIsNoTime", false, { { "3 kg", "2 d", "", "" } }, "Invalid start time.", 0, 0 },
	IntervalCase{ "LeadingBlankIgnoredInDuration", false, { { "0 d", " 2 d", "", "" } }, "", 0, 0 },
	IntervalCase{ "BadEnd", false, { { "0 d", "", "x d", "" } }, "Invalid end time.", 2, 0 },
	IntervalCase{ "DurationKeptWithoutEnd", false, { { "0 d", "2 d", "-", "" }, { "0 d", "1 d", "", "" } }, "", 0, 0 },
	IntervalCase{ "NeitherGiven", false, { { "0 d", "1 d", "", "" }, { "1 d", "", "", "" } },
				  "Either duration or end time is required.", 1, 1 },
	IntervalCase{ "NegativeDuration", false, { { "0 d", "-1 d", "", "" } }, "Negative duration is not allowed.", 1, 0 },
	IntervalCase{ "ZeroDurationNotLast", false, { { "0 d", "0 d", "", "" }, { "1 d", "1 d", "", "" } },
				  "A duration of zero is only allowed in the last interval.", 1, 0 },
	IntervalCase{ "GridAccepted", true, { { "0 d", "10 d", "", "1 h" }, { "", "0 d", "", "1 d" } }, "", 0, 0 },
	IntervalCase{ "GridMissingStep", true, { { "0 d", "1 d", "", "" } }, "Missing step size.", 3, 0 },
	IntervalCase{ "GridZeroStep", true, { { "0 d", "1 d", "", "0 h" } }, "Invalid step size.", 3, 0 },
	IntervalCase{ "GridStepInMetres", true, { { "0 d", "1 d", "", "1 m" } }, "Invalid step size.", 3, 0 }
), [](const ::testing::TestParamInfo<IntervalCase> & info) { return std::string(info.param.name); });


TEST_F(IntervalEditorFixture, RedundantEndAndDurationIsRefused) {
	// typing a duration clears the end time; only a cell changed behind the editor's back holds both
	VALLORN::Schedule s;
	s.m_name = "Both";
	Interval iv;
	iv.setStartAndDuration(0, 1, KOR::Unit("d"));
	// Written straight into m_para, past the setter, so that the interval holds a duration of 1 d
	// and an end of 2 d together.
	iv.m_para[Interval::P_End] = KOR::Parameter("End", 2, "d");
	s.m_intervals.push_back(iv);
	QString seen;
	editSchedule(s, -1, [&](QDialog * d) {
		EXPECT_EQ(cell(inputTable(d), 1, 0), QString("1 d"));
		EXPECT_EQ(cell(inputTable(d), 2, 0), QString("2 d"));
		seen = pressOk(d);
	});
	EXPECT_EQ(seen, QString("Redundant definition of end time and duration is not allowed."));
}


TEST_F(IntervalEditorFixture, NewGridShowsInfiniteDurationAndNoEnd) {
	VALLORN::OutputGrid g;
	g.m_name = "Grid";
	editGrid(g, -1, [&](QDialog * d) {
		EXPECT_EQ(d->windowTitle(), QString("Edit output grid"));
		QTableWidget * in = inputTable(d);
		// A failed ASSERT leaves just this callback, not the test; the checks after editGrid()
		// still run.
		ASSERT_EQ(in->rowCount(), 4);
		EXPECT_EQ(cell(in, 0, 0), QString("0 d"));
		EXPECT_EQ(cell(in, 1, 0), QString("0 d"));
		EXPECT_EQ(cell(in, 3, 0), QString("1 h"));
		EXPECT_EQ(in->horizontalHeaderItem(0)->text(), QString("Interval #1"));
		QTableWidget * out = computedTable(d);
		// A last interval with the duration 0 d has no end: the input shows "0 d", the computed
		// table "infinite", and the end becomes "---".
		EXPECT_EQ(cell(out, 1, 0), QString("infinite"));
		EXPECT_EQ(cell(out, 2, 0), QString("---"));
		// Italic marks a value the editor derived; the duration below was given and stays upright.
		EXPECT_TRUE(out->item(2, 0)->font().italic());
		EXPECT_EQ(out->item(2, 0)->foreground().color(), QColor(128, 128, 128));
		EXPECT_FALSE(out->item(1, 0)->font().italic());
		// Enabled without the selectable or editable flag, so the computed cells cannot be typed
		// into.
		EXPECT_EQ(out->item(1, 0)->flags(), Qt::ItemIsEnabled);
		screenshot(d, "output-grid-interval-editor-new");
	});
	// the default interval stays with the caller's object on Cancel
	ASSERT_EQ(g.m_intervals.size(), 1u);
	// Times are held in seconds, so the default step of 1 h reads 3600.
	EXPECT_EQ(g.m_intervals[0].m_para[Interval::P_StepSize].m_value, 3600.0);
}


TEST_F(IntervalEditorFixture, LaterGridIntervalsStartWhereTheOneBeforeEnds) {
	VALLORN::OutputGrid g;
	g.m_name = "Grid";
	const bool accepted = editGrid(g, -1, [&](QDialog * d) {
		countBox(d)->setValue(2);
		QTableWidget * in = inputTable(d);
		// the start cell of the second column is off limits
		EXPECT_EQ(in->item(0, 1)->flags(), Qt::NoItemFlags);
		EXPECT_EQ(cell(in, 0, 1), QString());
		typeCell(d, 2, 0, "10 d");		// end time clears the duration
		EXPECT_EQ(cell(in, 1, 0), QString());
		typeCell(d, 1, 1, "5 d");		// duration clears the end time
		EXPECT_EQ(cell(in, 2, 1), QString());
		typeCell(d, 1, 0, "2 parsec");	// text that does not parse clears nothing
		EXPECT_EQ(cell(in, 2, 0), QString("10 d"));
		// Removes the unreadable text again; left in place, it would make OK refuse the duration.
		typeCell(d, 1, 0, "");
		QTableWidget * out = computedTable(d);
		// Derived from the input: end 10 d minus start 0 d.
		EXPECT_EQ(cell(out, 1, 0), QString("10 d"));
		EXPECT_TRUE(out->item(1, 0)->font().italic());
		EXPECT_EQ(cell(out, 0, 1), QString("10 d"));
		EXPECT_TRUE(out->item(0, 1)->font().italic());
		// The second interval starts at 10 d, where the first ends, and lasts 5 d, which gives 15
		// d.
		EXPECT_EQ(cell(out, 2, 1), QString("15 d"));
		EXPECT_EQ(cell(out, 3, 1), QString("1 h"));
		screenshot(d, "output-grid-interval-editor");
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_TRUE(accepted);
	ASSERT_EQ(g.m_intervals.size(), 2u);
	EXPECT_EQ(g.m_intervals[0].m_para[Interval::P_End].m_value, 10 * 86400.0);
	// An empty name marks a parameter that is not set: the derived start is shown in the dialog
	// but not stored.
	EXPECT_TRUE(g.m_intervals[1].m_para[Interval::P_Start].m_name.empty());
	EXPECT_EQ(g.m_intervals[1].m_para[Interval::P_Duration].m_value, 5 * 86400.0);
	// what the solver reads: the grid completed for a run is valid, outputs 1 h apart after 10 d
	VALLORN::OutputGrid run = g;
	// Works on the copy, so g keeps exactly what the dialog stored.
	EXPECT_NO_THROW(run.setupIntervals());
	EXPECT_NO_THROW(run.checkParameters());
	// 10 d are 864000 s. The next output lies strictly after the time passed in, at 867600 s.
	EXPECT_DOUBLE_EQ(run.nextOutputTime(10 * 86400.0), 10 * 86400.0 + 3600);
}


TEST_F(IntervalEditorFixture, ShrinkAndGrowBringsBackTheStoredIntervals) {
	VALLORN::Schedule s;
	s.m_name = "Three";
	for (int i = 0; i < 3; ++i) {
		Interval iv;
		// Gives 0 d for 1 d, 10 d for 2 d and 20 d for 3 d, so each column can be told from the
		// others.
		iv.setStartAndDuration(10 * i, 1 + i, KOR::Unit("d"));
		s.m_intervals.push_back(iv);
	}
	editSchedule(s, -1, [&](QDialog * d) {
		EXPECT_EQ(d->windowTitle(), QString("Edit schedule"));
		// An edit not yet confirmed by OK, in the column that the smaller count removes.
		typeCell(d, 1, 2, "9 d");
		countBox(d)->setValue(1);
		EXPECT_EQ(inputTable(d)->columnCount(), 1);
		countBox(d)->setValue(3);
		EXPECT_EQ(cell(inputTable(d), 0, 1), QString("10 d"));
		EXPECT_EQ(cell(inputTable(d), 1, 2), QString("3 d"));	// the stored one, not the edit
	});
	VALLORN::Schedule fresh;
	fresh.m_name = "Fresh";
	editSchedule(fresh, -1, [&](QDialog * d) {
		EXPECT_EQ(computedTable(d)->item(2, 0)->text(), QString("1 d"));
		EXPECT_TRUE(computedTable(d)->item(2, 0)->font().italic());
		countBox(d)->setValue(2);
		// Unlike a grid, a schedule gives the added interval a start of its own, 0 d, instead of
		// the end of the one before.
		EXPECT_EQ(cell(inputTable(d), 0, 1), QString("0 d"));
		EXPECT_EQ(cell(inputTable(d), 1, 1), QString("1 d"));
		EXPECT_EQ(inputTable(d)->rowCount(), 3);
	});
}


TEST_F(IntervalEditorFixture, IdNameRules) {
	// Grid 0 is edited and grid 1 lends the name already in use, so both must exist before they
	// are indexed.
	ASSERT_GE(project().outputs.grids.size(), 2u);
	const std::string taken = project().outputs.grids[1].m_name;
	VALLORN::OutputGrid g = project().outputs.grids[0];
	QString empty, existing, own;
	editGrid(g, 0, [&](QDialog * d) {
		QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
		// A refused OK leaves the dialog open, which lets one callback try both faults in turn.
		name->clear();
		empty = pressOk(d);
		name->setText(QString::fromStdString(taken));
		existing = pressOk(d);
	});
	EXPECT_EQ(empty, QString("Please enter an ID name!"));
	EXPECT_EQ(existing, QString("The ID name '%1' exists already. Please select a different ID name!")
						.arg(QString::fromStdString(taken)));
	// an edited grid keeps its own name, a new one may not take it
	EXPECT_TRUE(editGrid(g, 0, [&](QDialog * d) { own = pressOk(d); }));
	EXPECT_EQ(own, QString());
	VALLORN::OutputGrid copy = project().outputs.grids[0];
	// The same name under index -1 is compared with grid 0 as well and is refused.
	EXPECT_FALSE(editGrid(copy, -1, [&](QDialog * d) { own = pressOk(d); }));
	EXPECT_TRUE(own.startsWith("The ID name"));
}


TEST_F(IntervalEditorFixture, EditingKeepsADisabledSchedule) {
	VALLORN::Schedule s;
	s.m_name = "Off";
	s.m_enabled = false;
	ASSERT_TRUE(editSchedule(s, -1, [&](QDialog * d) { typeCell(d, 1, 0, "3 h"); EXPECT_EQ(pressOk(d), QString()); }));
	EXPECT_FALSE(s.m_enabled);
	ASSERT_EQ(s.m_intervals.size(), 1u);
	EXPECT_EQ(s.m_intervals[0].m_para[Interval::P_Duration].m_value, 3 * 3600.0);
	// The unit typed by the user is kept for display beside the value in seconds, 10800 for 3 h.
	EXPECT_EQ(s.m_intervals[0].m_para[Interval::P_Duration].m_ioUnit.name(), "h");
	EXPECT_NO_THROW(s.m_intervals[0].checkParameters());
}

} // namespace
