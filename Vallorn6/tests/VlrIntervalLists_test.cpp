/*	The schedule list and the output grid list in the main window's docks: add, duplicate,
	edit and remove as undo steps, the unused marking and the row actions.
*/
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrOutputGridListWidget.h"
#include "VlrModalTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrScheduleEditor.h"
#include "VlrScheduleListWidget.h"
#include "VlrUndoAddFieldCond.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoAddOutput.h"
#include "VlrUndoModifyBoundaryCond.h"
#include "VlrUndoModifyOutput.h"
#include "VlrUndoStack.h"

using namespace VallornGuiTest;
using namespace VlrModalTest;

namespace {

QString nameOf(QDialog * d) { return d->findChild<QLineEdit *>("lineEditName")->text(); }

class IntervalListFixture : public VlrProjectTest::UndoFixture {
protected:
	QWidget * dock(const char * name) { return m_window->findChild<QDockWidget *>(name)->widget(); }
	QWidget * grids() { return dock("OutputGridsDockWidget"); }
	QWidget * schedules() { return dock("ScheduleDockWidget"); }
	QTableWidget * table(QWidget * list) { return list->findChild<QTableWidget *>("tableWidget"); }
	QAction * action(QWidget * list, const char * name) { return list->findChild<QAction *>(name); }
	bool italic(QWidget * list, int row) { return table(list)->item(row, 0)->font().italic(); }
	std::vector<VALLORN::OutputGrid> & projectGrids() { return project().outputs.grids; }
	std::vector<VALLORN::Schedule> & projectSchedules() { return project().conditions.schedules; }
};


TEST_F(IntervalListFixture, GridListFollowsTheProject) {
	QWidget * g = grids();
	ASSERT_NE(qobject_cast<VlrOutputGridListWidget *>(g), nullptr);
	QTableWidget * t = table(g);
	ASSERT_EQ(t->rowCount(), int(projectGrids().size()));
	EXPECT_EQ(t->item(0, 0)->text(), QString::fromStdString(projectGrids()[0].m_name));
	EXPECT_FALSE(italic(g, 0));
	EXPECT_FALSE(action(g, "actionEdit")->isEnabled());
	t->setCurrentCell(0, 0);
	EXPECT_TRUE(action(g, "actionEdit")->isEnabled());
	EXPECT_TRUE(action(g, "actionDuplicate")->isEnabled());

	// Add twice: "New output grid", then "New output grid [2]"; each one undo step
	for (const char * expected : { "New output grid", "New output grid [2]" }) {
		withModal([&]() { action(g, "actionAdd")->trigger(); }, [&](QDialog * d) {
			EXPECT_EQ(nameOf(d), QString(expected));
			EXPECT_EQ(pressOk(d), QString());
		});
	}
	ASSERT_EQ(projectGrids().size(), 4u);
	EXPECT_EQ(projectGrids()[3].m_name, "New output grid [2]");
	EXPECT_EQ(t->currentRow(), 3);
	// nothing uses the new grids: grey italics
	EXPECT_TRUE(italic(g, 3));
	EXPECT_EQ(t->item(3, 0)->foreground().color(), QColor(128, 128, 128));
	undo();
	EXPECT_EQ(t->rowCount(), 3);
	redo();
	EXPECT_EQ(t->rowCount(), 4);

	// an output that starts using grid 2 ends the marking at once (also on its addition)
	VALLORN::OutputFile f = project().outputs.files[0];
	f.m_name = "Uses new";
	f.m_gridName = "New output grid";
	VlrUndoStack::instance().push(new VlrUndoAddOutput("New output added", f));
	EXPECT_FALSE(italic(g, 2));
	undo();
	EXPECT_TRUE(italic(g, 2));

	// Cancel adds nothing
	withModal([&]() { action(g, "actionAdd")->trigger(); }, [](QDialog *) {});
	EXPECT_EQ(projectGrids().size(), 4u);

	// Edit: a renamed grid; its users follow
	t->setCurrentCell(0, 0);
	const std::string old = projectGrids()[0].m_name;
	withModal([&]() { emit t->cellDoubleClicked(0, 0); },
			  [&](QDialog * d) {
		d->findChild<QLineEdit *>("lineEditName")->setText("Renamed");
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_EQ(projectGrids()[0].m_name, "Renamed");
	EXPECT_EQ(t->item(0, 0)->text(), QString("Renamed"));
	EXPECT_EQ(t->currentRow(), 0);
	undo();
	EXPECT_EQ(projectGrids()[0].m_name, old);

	// Duplicate: the copy is offered under a free name
	t->setCurrentCell(1, 0);
	withModal([&]() { action(g, "actionDuplicate")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(nameOf(d), QString::fromStdString(projectGrids()[1].m_name + " [2]"));
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(projectGrids().size(), 5u);
	EXPECT_EQ(projectGrids()[4].m_intervals.size(), projectGrids()[1].m_intervals.size());
	{
		VlrOutputGridListWidget standalone(nullptr);
		standalone.resize(320, 200);
		standalone.onModified(VlrProjectHandler::MT_ALL, nullptr);
		standalone.findChild<QTableWidget *>("tableWidget")->setCurrentCell(0, 0);
		screenshot(&standalone, "output-grid-list");
	}
}


TEST_F(IntervalListFixture, RemovingAUsedGridAsksFirst) {
	QWidget * g = grids();
	QTableWidget * t = table(g);
	t->setCurrentCell(0, 0);
	const std::size_t n = projectGrids().size();
	const QString asked = answerNextMessageBox([&]() { action(g, "actionRemove")->trigger(); }, QMessageBox::No);
	EXPECT_TRUE(asked.startsWith("The output grid is still being used by the following output files:"));
	EXPECT_EQ(projectGrids().size(), n);
	// the Delete key in the table removes too; Yes removes
	m_window->show();
	QApplication::setActiveWindow(m_window.get());
	g->parentWidget()->show();
	g->parentWidget()->raise();
	t->setFocus();
	answerNextMessageBox([&]() { QTest::keyClick(t, Qt::Key_Delete); }, QMessageBox::Yes);
	EXPECT_EQ(projectGrids().size(), n - 1);
	EXPECT_EQ(t->rowCount(), int(n - 1));
	// removing every row leaves the row actions disabled
	while (!projectGrids().empty()) {
		t->setCurrentCell(t->rowCount() - 1, 0);
		answerNextMessageBox([&]() { action(g, "actionRemove")->trigger(); }, QMessageBox::Yes);
	}
	EXPECT_EQ(t->rowCount(), 0);
	EXPECT_FALSE(action(g, "actionRemove")->isEnabled());
	EXPECT_FALSE(action(g, "actionEdit")->isEnabled());
	undo();
	EXPECT_EQ(t->rowCount(), 1);
}


TEST_F(IntervalListFixture, ScheduleListAddsEditsAndMarksUnused) {
	QWidget * s = schedules();
	ASSERT_NE(qobject_cast<VlrScheduleListWidget *>(s), nullptr);
	QTableWidget * t = table(s);
	const int before = t->rowCount();
	EXPECT_FALSE(action(s, "actionRemove")->isEnabled());
	for (const char * expected : { "New schedule", "New schedule [2]" }) {
		withModal([&]() { action(s, "actionAdd")->trigger(); }, [&](QDialog * d) {
			EXPECT_EQ(nameOf(d), QString(expected));
			EXPECT_EQ(d->windowTitle(), QString("Edit schedule"));
			EXPECT_EQ(pressOk(d), QString());
		});
	}
	ASSERT_EQ(t->rowCount(), before + 2);
	EXPECT_EQ(projectSchedules().back().m_name, "New schedule [2]");
	ASSERT_EQ(projectSchedules().back().m_intervals.size(), 1u);
	EXPECT_TRUE(italic(s, before));
	// a boundary condition that follows the schedule ends the marking
	ASSERT_FALSE(project().conditions.boundaryConditions.empty());
	VALLORN::BoundaryCond bc = project().conditions.boundaryConditions[0];
	bc.m_scheduleName = "New schedule";
	VlrUndoModifyBoundaryCond::createAndPush(0, bc);
	EXPECT_FALSE(italic(s, before));
	EXPECT_TRUE(italic(s, before + 1));

	// Duplicate of "Night [2]" offers "Night" while no schedule has that name
	VALLORN::Schedule night = projectSchedules().back();
	night.m_name = "Night [2]";
	(new VlrUndoAddListItem("add", night))->push();
	t->setCurrentCell(t->rowCount() - 1, 0);
	withModal([&]() { action(s, "actionDuplicate")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(nameOf(d), QString("Night"));
	});
	// Remove a used schedule: asked, Yes clears the reference; undo brings both back
	t->setCurrentCell(before, 0);
	const QString asked = answerNextMessageBox([&]() { action(s, "actionRemove")->trigger(); }, QMessageBox::Yes);
	EXPECT_TRUE(asked.startsWith("The schedule is still being used by the following conditions:"));
	EXPECT_TRUE(project().conditions.boundaryConditions[0].m_scheduleName.empty());
	undo();
	EXPECT_EQ(project().conditions.boundaryConditions[0].m_scheduleName, "New schedule");
	{
		VlrScheduleListWidget standalone(nullptr);
		standalone.resize(320, 200);
		standalone.onModified(VlrProjectHandler::MT_ALL, nullptr);
		standalone.findChild<QTableWidget *>("tableWidget")->setCurrentCell(0, 0);
		screenshot(&standalone, "schedule-list");
	}
}


TEST_F(IntervalListFixture, ScheduleListEditsDuplicatesAndCancels) {
	QWidget * s = schedules();
	QTableWidget * t = table(s);
	QUndoStack * stack = &VlrUndoStack::instance();
	withModal([&]() { action(s, "actionAdd")->trigger(); }, [&](QDialog * d) { EXPECT_EQ(pressOk(d), QString()); });
	EXPECT_EQ(stack->undoText(), QString("New schedule added"));
	const int n = t->rowCount();
	ASSERT_EQ(n, int(projectSchedules().size()));
	EXPECT_EQ(t->currentRow(), n - 1);

	// Cancel in the editor adds nothing, neither for Add nor for Duplicate
	const int steps = undoCount();
	withModal([&]() { action(s, "actionAdd")->trigger(); }, [](QDialog *) {});
	withModal([&]() { action(s, "actionDuplicate")->trigger(); }, [](QDialog *) {});
	EXPECT_EQ(t->rowCount(), n);
	EXPECT_EQ(undoCount(), steps);

	// Edit opens the current row under its own name; a rename is one undo step
	t->setCurrentCell(n - 1, 0);
	withModal([&]() { action(s, "actionEdit")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(nameOf(d), QString("New schedule"));
		d->findChild<QLineEdit *>("lineEditName")->setText("Workdays");
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_EQ(projectSchedules().back().m_name, "Workdays");
	EXPECT_EQ(t->item(n - 1, 0)->text(), QString("Workdays"));
	EXPECT_EQ(undoCount(), steps + 1);
	// a double click edits too; Cancel there keeps the schedule
	withModal([&]() { emit t->cellDoubleClicked(n - 1, 0); }, [&](QDialog * d) {
		EXPECT_EQ(nameOf(d), QString("Workdays"));
	});
	EXPECT_EQ(undoCount(), steps + 1);
	undo();
	EXPECT_EQ(projectSchedules().back().m_name, "New schedule");

	// Duplicate appends the copy with its intervals and selects it
	withModal([&]() { action(s, "actionDuplicate")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(nameOf(d), QString("New schedule [2]"));
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(t->rowCount(), n + 1);
	EXPECT_EQ(t->currentRow(), n);
	EXPECT_EQ(projectSchedules()[n].m_intervals.size(), projectSchedules()[n - 1].m_intervals.size());
	EXPECT_EQ(stack->undoText(), QString("New schedule added"));

	// the grid list names its additions in its own words
	withModal([&]() { action(grids(), "actionAdd")->trigger(); }, [&](QDialog * d) { EXPECT_EQ(pressOk(d), QString()); });
	EXPECT_EQ(stack->undoText(), QString("New output grid added"));
}


TEST_F(IntervalListFixture, ScheduleFollowsAFieldConditionEditedInItsDock) {
	// a field condition without a schedule, and a schedule nothing follows yet
	VALLORN::FieldCond fc;
	fc.m_name = "Convection";
	fc.m_type = VALLORN::FieldCond::C_WaterConvection;
	VlrUndoStack::instance().push(new VlrUndoAddFieldCond("add", fc));
	QWidget * s = schedules();
	withModal([&]() { action(s, "actionAdd")->trigger(); }, [&](QDialog * d) {
		d->findChild<QLineEdit *>("lineEditName")->setText("Night");
		EXPECT_EQ(pressOk(d), QString());
	});
	const int row = table(s)->rowCount() - 1;
	ASSERT_EQ(table(s)->item(row, 0)->text(), QString("Night"));
	EXPECT_TRUE(italic(s, row));

	// the user picks the schedule in the field condition's editor: the marking ends
	QWidget * fcList = dock("FCDockWidget");
	QTableWidget * fcTable = fcList->findChild<QTableWidget *>("tableWidget");
	ASSERT_EQ(fcTable->rowCount(), 1);
	fcTable->setCurrentCell(0, 1);
	withModal([&]() { action(fcList, "actionEdit")->trigger(); }, [&](QDialog * d) {
		QComboBox * c = d->findChild<QComboBox *>("comboBoxSchedule");
		c->setCurrentIndex(c->findText("Night"));
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(project().conditions.fieldConditions[0].m_scheduleName, "Night");
	EXPECT_FALSE(italic(s, row));
	undo();
	EXPECT_TRUE(italic(s, row));
	redo();
	EXPECT_FALSE(italic(s, row));
}


TEST_F(IntervalListFixture, RefreshFollowsModificationTypeAndData) {
	typedef VlrProjectHandler H;
	// definition kinds: 3 field, 4 contact, 5 output; list kinds: 1 boundary conditions,
	// 2 schedules, 3 output grids
	struct Case { bool gridList; int type; int data; bool refreshes; };
	const Case cases[] = {
		{ false, H::MT_DEFINITION_ADDED, 3, true },			// a new field condition may follow a schedule
		{ false, H::MT_DEFINITION_MODIFIED, 3, true },
		{ false, H::MT_DEFINITION_REMOVED, 3, true },
		{ false, H::MT_DEFINITION_ADDED, 4, false },
		{ false, H::MT_DEFINITION_MODIFIED, 4, true },
		{ false, H::MT_DEFINITION_REMOVED, 4, true },
		{ false, H::MT_DEFINITION_MODIFIED, 5, false },
		{ false, H::MT_LIST_ITEM_ADDED, 1, true },
		{ false, H::MT_LIST_ITEM_MODIFIED, 2, true },
		{ false, H::MT_LIST_ITEM_REMOVED, 2, true },
		{ false, H::MT_LIST_ITEM_MODIFIED, 3, false },
		{ false, H::MT_LIST_ITEM_MODIFIED, 0, false },
		{ false, H::MT_ASSIGNMENTS, 0, false },
		{ false, H::MT_ALL, 0, true },
		{ true, H::MT_DEFINITION_ADDED, 5, true },			// a new output may use a grid
		{ true, H::MT_DEFINITION_MODIFIED, 5, true },
		{ true, H::MT_DEFINITION_REMOVED, 5, true },
		{ true, H::MT_DEFINITION_MODIFIED, 3, false },
		{ true, H::MT_LIST_ITEM_ADDED, 3, true },
		{ true, H::MT_LIST_ITEM_MODIFIED, 3, true },
		{ true, H::MT_LIST_ITEM_REMOVED, 3, true },
		{ true, H::MT_LIST_ITEM_MODIFIED, 2, false },
		{ true, H::MT_LIST_ITEM_MODIFIED, 1, false },
		{ true, H::MT_SOLVER_SETTINGS, 0, false },
		{ true, H::MT_ALL, 0, true },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(std::string(k.gridList ? "grids " : "schedules ") + std::to_string(k.type) + " "
					 + std::to_string(k.data));
		QWidget * l = k.gridList ? grids() : schedules();
		QTableWidget * t = table(l);
		const int before = t->rowCount();
		// an item the list has not been told about
		const std::string name = "Silent " + std::to_string(before);
		if (k.gridList) {
			VALLORN::OutputGrid g;
			g.m_name = name;
			projectGrids().push_back(g);
		}
		else {
			VALLORN::Schedule sch;
			sch.m_name = name;
			projectSchedules().push_back(sch);
		}
		QMetaObject::invokeMethod(l, "onModified", Q_ARG(int, k.type), Q_ARG(void *, reinterpret_cast<void *>(quintptr(k.data))));
		EXPECT_EQ(t->rowCount(), k.refreshes ? before + 1 : before);
		QMetaObject::invokeMethod(l, "onModified", Q_ARG(int, H::MT_ALL), Q_ARG(void *, nullptr));
		EXPECT_EQ(t->rowCount(), before + 1);
	}
	// without a project the lists keep what they show
	const int gridRows = table(grids())->rowCount();
	const int scheduleRows = table(schedules())->rowCount();
	VlrProjectHandlerTestAccess::destroyProject(handler());
	for (QWidget * l : { grids(), schedules() })
		QMetaObject::invokeMethod(l, "onModified", Q_ARG(int, H::MT_ALL), Q_ARG(void *, nullptr));
	EXPECT_EQ(table(grids())->rowCount(), gridRows);
	EXPECT_EQ(table(schedules())->rowCount(), scheduleRows);
}


TEST_F(IntervalListFixture, ConditionEditorsReachTheIntervalEditor) {
	setScheduleEditorFactory(VlrScheduleEditorFactory());
	// without an installed factory the condition editors get the interval editor
	std::unique_ptr<VlrScheduleEditor> editor = createScheduleEditor(m_window.get());
	VALLORN::Schedule sch;
	sch.m_name = "From condition";
	bool accepted = false;
	withModal([&]() { accepted = editor->editSchedule(sch, -1); }, [&](QDialog * d) {
		EXPECT_EQ(nameOf(d), QString("From condition"));
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_TRUE(accepted);
	EXPECT_EQ(sch.m_intervals.size(), 1u);
}

} // namespace
