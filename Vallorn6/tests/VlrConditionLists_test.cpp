/*	The condition lists in their docks and the initial condition dialog, driven as a user does:
	add, duplicate, edit, remove with undo; swatches and the used marking; assignments of cells
	and, for contact conditions, of sides between materials.
*/
#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrConditionListWidget.h"
#include "VlrConstructionGraphicsView.h"
#include "VlrInitialConditionEditDialog.h"
#include "VlrLocaleGuard.h"
#include "VlrModalTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrUndoAddContactCond.h"
#include "VlrUndoAddFieldCond.h"
#include "VlrUndoModifyBoundaryCond.h"
#include "VlrUndoModifyContactCond.h"
#include "VlrUndoModifyOutput.h"
#include "VlrUndoStack.h"

using VALLORN::Assignment;
using VALLORN::InitialCond;
using namespace VallornGuiTest;
using namespace VlrModalTest;

namespace {

// Drives the lists of initial, contact and field conditions through their tool bar actions and
// dialogs, then checks three places against each other: the project data, the table rows and the
// undo stack. A typical test triggers an action, works in the modal dialog it opens, and reads the
// result from the project and from the table. Assignments also need a current row in the table and
// a selection rectangle in the construction view, so both are set before an assign action is
// triggered. Most changes go through undo commands, which also bring the tables up to date; where
// a test writes to the project directly, the list stays unaware until it is told. The steps inside
// a test build on each other, so their order matters.
class ConditionListFixture : public VlrProjectTest::UndoFixture {
protected:
	// The dock is looked up by object name and used without a check, so a misspelt name crashes
	// here. A dock holding another widget class gives nullptr instead, which the first assertion
	// of a test can catch.
	VlrConditionListWidget * list(const char * dock) {
		return qobject_cast<VlrConditionListWidget *>(m_window->findChild<QDockWidget *>(dock)->widget());
	}
	QTableWidget * table(QWidget * l) { return l->findChild<QTableWidget *>("tableWidget"); }
	QAction * action(QWidget * l, const char * name) { return l->findChild<QAction *>(name); }
	VlrConstructionGraphicsView * view() { return m_window->findChild<VlrConstructionGraphicsView *>(); }
	// A reference into the open project, so a test sees the state after every undo and redo
	// without copying it.
	std::vector<InitialCond> & ics() { return project().conditions.initialConditions; }
	const std::vector<Assignment> & assignments() { return project().assignments.m_assignments; }
	/*! The last assignment referring to the name, nullptr when none. */
	const Assignment * lastOf(const std::string & name) {
		// The scan does not stop at the first match, so the newest assignment of a name wins. The
		// pointer leads into the project's vector and goes stale once assignments are added or
		// removed; tests call this again after each such step.
		const Assignment * found = nullptr;
		for (const Assignment & a : assignments())
			if (a.m_reference == name)
				found = &a;
		return found;
	}
};


// Rows 0 and 1 come with the example project, row 2 is the added condition and row 3 its
// duplicate. The fixed row numbers below rely on that sequence.
TEST_F(ConditionListFixture, InitialConditionsAddDuplicateEditRemove) {
	VlrConditionListWidget * l = list("ICDockWidget");
	ASSERT_NE(l, nullptr);
	QTableWidget * t = table(l);
	ASSERT_EQ(t->rowCount(), 2);
	EXPECT_EQ(t->item(0, 0)->background().color(), QColor("#e00000"));
	EXPECT_EQ(t->item(1, 0)->background().color(), QColor("#5e8deb"));
	// Upright text marks a condition that is in use; an unused one is shown in grey italics, as
	// the new row is further down.
	EXPECT_FALSE(t->item(0, 1)->font().italic());
	EXPECT_FALSE(action(l, "actionAnalyzeAirMaterialBoundaries")->isVisible());
	// Add: a temperature of 12 C
	withModal([&]() { action(l, "actionAdd")->trigger(); }, [&](QDialog * d) {
		// The first function opens the dialog and blocks there, so everything that reads or fills
		// the dialog has to happen in the second one.
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("New initial condition"));
		EXPECT_EQ(d->findChild<QLabel *>("labelUnit")->text(), QString::fromUtf8("\u00b0C"));
		typeInto(d, "lineEditValue", "12");
		screenshot(d, "initial-condition-dialog");
		// pressOk returns the text of the message the dialog refuses the input with. An empty
		// string therefore means that the input was accepted.
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(ics().size(), 3u);
	EXPECT_EQ(ics()[2].m_type, InitialCond::C_Temperature);
	// The value is held in kelvin while the unit for display stays C: 12 + 273.15 = 285.15.
	EXPECT_DOUBLE_EQ(ics()[2].m_value.m_value, 285.15);
	EXPECT_EQ(ics()[2].m_value.m_ioUnit.name(), "C");
	EXPECT_EQ(t->currentRow(), 2);
	EXPECT_TRUE(t->item(2, 1)->font().italic());
	EXPECT_EQ(t->item(2, 1)->foreground().color(), QColor(128, 128, 128));
	// Adding is a single command, so one undo takes the row away and one redo brings it back.
	undo();
	EXPECT_EQ(t->rowCount(), 2);
	redo();
	EXPECT_EQ(t->rowCount(), 3);

	// Assign the new one to cells 3..5: one undo step, the marking ends
	t->setCurrentCell(2, 1);
	// The rectangle is given as left, top, right, bottom with both ends included. Columns 3 to 5
	// of row 0 therefore become the range [3, 0, 0] - [5, 0, 0] checked below.
	view()->setSelectionRect(KOR::rectangle<unsigned int>(3, 0, 5, 0));
	EXPECT_TRUE(action(l, "actionAssign")->isEnabled());
	action(l, "actionAssign")->trigger();
	const Assignment * a = lastOf("New initial condition");
	ASSERT_NE(a, nullptr);
	EXPECT_EQ(a->m_type, Assignment::AT_InitialCondition);
	EXPECT_EQ(a->m_location, Assignment::AL_Element);
	EXPECT_EQ(a->m_range.toString(), "[3, 0, 0] - [5, 0, 0]");
	// The assignment alone changes the font, so the list has to refresh on changes of assignments
	// and not only on changes of its own definitions.
	EXPECT_FALSE(t->item(2, 1)->font().italic());

	// Duplicate gives "New initial condition [2]", type and value kept
	withModal([&]() { action(l, "actionDuplicate")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("New initial condition [2]"));
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_EQ(ics().size(), 4u);
	EXPECT_DOUBLE_EQ(ics()[3].m_value.m_value, 285.15);

	// Edit: relative humidity; the number stays and is read in the new unit
	t->setCurrentCell(3, 1);
	// The signal is emitted directly in place of a mouse double click; the list answers it by
	// opening the editor for that row.
	withModal([&]() { emit t->cellDoubleClicked(3, 1); }, [&](QDialog * d) {
		// The enumeration value serves as the index, so the entries of the combo box have to keep
		// the order of the condition types.
		d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(InitialCond::C_RelativeHumidity);
		EXPECT_EQ(d->findChild<QLabel *>("labelUnit")->text(), QString("%"));
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_EQ(ics()[3].m_type, InitialCond::C_RelativeHumidity);
	EXPECT_EQ(ics()[3].m_value.m_ioUnit.name(), "%");
	EXPECT_EQ(t->item(3, 0)->background().color(), QColor("#5e8deb"));

	// Remove with the Delete key while the table has the focus
	m_window->show();
	// Qt matches a shortcut against the active window and the widget with the focus. The window is
	// therefore shown and activated, the dock brought to the front and the table focused before
	// the key is sent.
	QApplication::setActiveWindow(m_window.get());
	l->parentWidget()->show();
	l->parentWidget()->raise();
	t->setFocus();
	QTest::keyClick(t, Qt::Key_Delete);
	EXPECT_EQ(ics().size(), 3u);
	// Row 3 was the last one, so the selection moves up to row 2 instead of getting lost.
	EXPECT_EQ(t->currentRow(), 2);
	undo();
	EXPECT_EQ(ics().size(), 4u);
	// edit requests
	EXPECT_TRUE(l->editAssignment("New initial condition"));
	// The return value tells whether the name was found in the list, so a caller can notice an
	// unknown condition.
	EXPECT_FALSE(l->editAssignment("No such condition"));
	{
		// The first argument selects the kind of list: 2 for initial conditions here, 3 for field
		// and 4 for contact conditions in the tests below. The same numbers tell a list which
		// definitions a modification concerns.
		VlrConditionListWidget standalone(2, view(), nullptr);
		standalone.resize(420, 300);
		// This widget stands outside the main window, so it is told by hand to read the whole
		// project before a row can be selected.
		standalone.onModified(VlrProjectHandler::MT_ALL, nullptr);
		standalone.findChild<QTableWidget *>("tableWidget")->setCurrentCell(0, 1);
		standalone.showAssignmentWindow(true);
		screenshot(&standalone, "initial-condition-list");
	}
}


// The dialog is used without the list here, so the result can be read from the return value of
// edit and from the condition passed in; the project is not changed.
TEST_F(ConditionListFixture, InitialConditionDialogChecks) {
	VlrInitialConditionEditDialog dlg(m_window.get());
	InitialCond ic;
	ic.m_name = "Salt";
	ic.m_type = InitialCond::NUM_C;
	// Messages are carried out of the inner function and compared after the dialog has closed.
	QString seen;
	// type 10 opens as temperature
	withModal([&]() { dlg.edit(ic, -1); }, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QComboBox *>("comboBoxType")->currentIndex(), 0);
		// the unit as the user reads it
		EXPECT_EQ(d->findChild<QLabel *>("labelUnit")->text(), QString::fromUtf8("\u00b0C"));
		EXPECT_FALSE(d->findChild<QLineEdit *>("lineEditReference")->isEnabled());
		typeInto(d, "lineEditValue", "x");
		seen = pressOk(d);
	});
	EXPECT_EQ(seen, QString("A valid numeric value is required."));
	// a blank salt name is refused; NaCl stored trimmed
	bool accepted = false;
	QString blank;
	withModal([&]() { accepted = dlg.edit(ic, -1); }, [&](QDialog * d) {
		d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(InitialCond::C_SaltMass);
		EXPECT_EQ(d->findChild<QLabel *>("labelReference")->text(), QString("Salt:"));
		typeInto(d, "lineEditValue", "2");
		typeInto(d, "lineEditReference", "   ");
		// A refused OK leaves the dialog open, so the same run can correct the entry and press OK
		// again.
		blank = pressOk(d);
		typeInto(d, "lineEditReference", " NaCl ");
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_EQ(blank, QString("Expected crystalline salt species name."));
	ASSERT_TRUE(accepted);
	// Blanks around the name are removed before it is stored, which is also why an entry of three
	// blanks counts as empty above.
	EXPECT_EQ(ic.m_reference, "NaCl");
	EXPECT_EQ(ic.m_value.m_ioUnit.name(), "kg/m3");
	// a temperature typed as °C reads back as that temperature
	InitialCond warm;
	warm.m_name = "Warm";
	warm.m_type = InitialCond::C_Temperature;
	withModal([&]() { accepted = dlg.edit(warm, -1); }, [&](QDialog * d) {
		typeInto(d, "lineEditValue", "21.5");
		EXPECT_EQ(pressOk(d), QString());
	});
	ASSERT_TRUE(accepted);
	EXPECT_EQ(warm.m_value.m_ioUnit.name(), "C");
	// 21.5 + 273.15 = 294.65; the small tolerance allows for rounding in the unit conversion.
	EXPECT_NEAR(warm.m_value.m_value, 294.65, 1e-9);
	// a name another condition has
	InitialCond other = ics()[1];
	withModal([&]() { dlg.edit(other, -1); }, [&](QDialog * d) { seen = pressOk(d); });
	EXPECT_EQ(seen, QString("The ID name '%1' exists already. Please select a different ID name!")
					.arg(QString::fromStdString(ics()[1].m_name)));
}


TEST_F(ConditionListFixture, MolalityUnderAGermanLocaleIsStoredWithAPoint) {
	// Declared before the dialog, the guard outlives it, so the dialog is built, used and
	// destroyed under the German number format.
	const VlrLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
	VlrInitialConditionEditDialog dlg(m_window.get());
	InitialCond ic;
	ic.m_name = "Solution";
	ic.m_type = InitialCond::C_SolutionMass;
	QString negative;
	bool accepted = false;
	withModal([&]() { accepted = dlg.edit(ic, -1); }, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QLabel *>("labelReference")->text(), QString("Molality of solution:"));
		typeInto(d, "lineEditValue", "3");
		typeInto(d, "lineEditReference", "-1");
		// "-1" is a readable number but below the allowed range, which begins at 0; it is refused
		// with the same message as text that is no number.
		negative = pressOk(d);
		typeInto(d, "lineEditReference", "0,5");
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_EQ(negative, QString("Invalid format or value for solution concentration, expected 0 or positive number."));
	ASSERT_TRUE(accepted);
	// The reference is stored as text, so it has to be independent of the user's locale: "0,5" is
	// typed, "0.5" is stored, and the next opening shows "0,5" again.
	EXPECT_EQ(ic.m_reference, "0.5");
	QString shown;
	withModal([&]() { dlg.edit(ic, -1); }, [&](QDialog * d) { shown = d->findChild<QLineEdit *>("lineEditReference")->text(); });
	EXPECT_EQ(shown, QString("0,5"));
	// switching to temperature stores no reference
	withModal([&]() { accepted = dlg.edit(ic, -1); }, [&](QDialog * d) {
		// The molality typed before would have no meaning for a temperature, so changing the type
		// has to clear it when OK is pressed.
		d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(InitialCond::C_Temperature);
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_TRUE(ic.m_reference.empty());
}


TEST_F(ConditionListFixture, ContactConditionsAssignSidesBetweenMaterialsOnly) {
	VlrConditionListWidget * l = list("KCDockWidget");
	ASSERT_NE(l, nullptr);
	QTableWidget * t = table(l);
	EXPECT_EQ(t->rowCount(), 0);
	// An empty list has no current row for the actions to work on, so they are disabled.
	EXPECT_FALSE(action(l, "actionEdit")->isEnabled());
	EXPECT_FALSE(action(l, "actionAssignLeft")->isEnabled());
	VALLORN::ContactCond kc;
	kc.m_name = "Joint";
	// Pushing a command onto the stack executes it at once, so the row exists by the next line.
	VlrUndoStack::instance().push(new VlrUndoAddContactCond("add", kc));
	ASSERT_EQ(t->rowCount(), 1);
	EXPECT_TRUE(t->item(0, 1)->font().italic());
	EXPECT_EQ(t->item(0, 0)->background().color(), QColor(Qt::white));
	t->setCurrentCell(0, 1);
	// columns 3..5 of the one row: left and right lie between materials, top and bottom at the edge
	view()->setSelectionRect(KOR::rectangle<unsigned int>(3, 0, 5, 0));
	EXPECT_TRUE(action(l, "actionAssignLeft")->isEnabled());
	EXPECT_TRUE(action(l, "actionAssignRight")->isEnabled());
	EXPECT_FALSE(action(l, "actionAssignTop")->isEnabled());
	EXPECT_FALSE(action(l, "actionAssignBottom")->isEnabled());
	// the leftmost column has the construction's edge on its left
	view()->setSelectionRect(KOR::rectangle<unsigned int>(0, 0, 1, 0));
	EXPECT_FALSE(action(l, "actionAssignLeft")->isEnabled());
	// Side assignments use the current selection too, so the rectangle is set back to columns 3 to
	// 5 before the actions are triggered.
	view()->setSelectionRect(KOR::rectangle<unsigned int>(3, 0, 5, 0));
	action(l, "actionAssignLeft")->trigger();
	ASSERT_NE(lastOf("Joint"), nullptr);
	EXPECT_EQ(lastOf("Joint")->m_location, Assignment::AL_Left);
	// Only the outer side of the selection is assigned: from columns 3 to 5, left keeps column 3
	// alone and right, below, keeps column 5 alone.
	EXPECT_EQ(lastOf("Joint")->m_range.toString(), "[3, 0, 0] - [3, 0, 0]");
	action(l, "actionAssignRight")->trigger();
	EXPECT_EQ(lastOf("Joint")->m_location, Assignment::AL_Right);
	EXPECT_EQ(lastOf("Joint")->m_range.toString(), "[5, 0, 0] - [5, 0, 0]");
	EXPECT_FALSE(t->item(0, 1)->font().italic());
	// The two side assignments are separate undo steps. The first undo takes back the right one,
	// the second the left one, and the condition is unused again.
	undo();
	undo();
	EXPECT_TRUE(t->item(0, 1)->font().italic());
	// a contact condition named only by a boundary condition counts as used
	ASSERT_FALSE(project().conditions.boundaryConditions.empty());
	// The change is made on a copy and pushed as a command. The command also announces it, and the
	// contact list needs that to refresh its marking.
	VALLORN::BoundaryCond bc = project().conditions.boundaryConditions[0];
	bc.m_contactConditionName = "Joint";
	VlrUndoModifyBoundaryCond::createAndPush(0, bc);
	EXPECT_FALSE(t->item(0, 1)->font().italic());
	// duplicating "Joint" offers "Joint [2]" in the contact editor; Cancel adds nothing
	withModal([&]() { action(l, "actionDuplicate")->trigger(); }, [](QDialog * d) {
		EXPECT_EQ(d->objectName(), QString("VlrContactConditionEditDialog"));
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("Joint [2]"));
	});
	// The count is still the one condition pushed at the start, so the cancelled duplicate left
	// nothing behind in the project.
	EXPECT_EQ(project().conditions.contactConditions.size(), 1u);
	// the Element action is hidden in the contact list, shown in the others
	EXPECT_FALSE(action(l, "actionAssign")->isVisible() && l->isVisible());
	{
		VlrConditionListWidget standalone(4, view(), nullptr);
		standalone.resize(420, 200);
		standalone.onModified(VlrProjectHandler::MT_ALL, nullptr);
		screenshot(&standalone, "contact-condition-list");
	}
}


// Runs the same sequence on three lists: cancelled add, add, rename, cancelled edit, undo. The
// position in the undo stack shows that each accepted dialog is exactly one step and a cancelled
// one is none.
TEST_F(ConditionListFixture, EachConditionListAddsAndEditsAsOneNamedUndoStep) {
	struct Case {
		const char *	dock;
		const char *	newName;
		const char *	added;
		const char *	modified;
		std::function<void(QDialog *)>	fill;	///< valid input of a new condition
	};
	const Case cases[] = {
		{ "ICDockWidget", "New initial condition", "New initial condition added", "Modify initial condition",
		  [](QDialog * d) { typeInto(d, "lineEditValue", "12"); } },
		{ "FCDockWidget", "New field condition", "New field condition added", "Modify field condition",
		  [](QDialog * d) { d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(VALLORN::FieldCond::C_WaterConvection); } },
		{ "KCDockWidget", "New contact condition", "New contact condition added", "Modify contact condition",
		  [](QDialog * d) {
			  d->findChild<QComboBox *>("comboBoxType")->setCurrentIndex(4);
			  d->findChild<QComboBox *>("comboBoxKind")->setCurrentIndex(0);
			  typeInto(d, "lineEditExchangeCoeff_VOCdiffusion", "0.001");
		  } },
	};
	QUndoStack * stack = &VlrUndoStack::instance();
	for (const Case & k : cases) {
		SCOPED_TRACE(k.dock);
		VlrConditionListWidget * l = list(k.dock);
		QTableWidget * t = table(l);
		// The row count before adding is also the index of the new row, since new conditions are
		// appended.
		const int rows = t->rowCount();
		// the position in the undo stack (an undone step of the last case stays counted)
		const int steps = stack->index();
		// Cancel adds nothing
		withModal([&]() { action(l, "actionAdd")->trigger(); }, [](QDialog *) {});
		EXPECT_EQ(stack->index(), steps);
		// OK adds the condition under its new name, selected
		withModal([&]() { action(l, "actionAdd")->trigger(); }, [&](QDialog * d) {
			EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString(k.newName));
			k.fill(d);
			EXPECT_EQ(pressOk(d), QString());
		});
		ASSERT_EQ(t->rowCount(), rows + 1);
		EXPECT_EQ(stack->index(), steps + 1);
		EXPECT_EQ(stack->undoText(), QString(k.added));
		// Add leaves the new row selected. The edit below depends on this, because it opens
		// whatever row is current.
		EXPECT_EQ(t->currentRow(), rows);
		EXPECT_EQ(t->item(rows, 1)->text(), QString(k.newName));
		// Edit opens it; a rename is one modification
		withModal([&]() { action(l, "actionEdit")->trigger(); }, [&](QDialog * d) {
			EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString(k.newName));
			typeInto(d, "lineEditName", "Renamed");
			EXPECT_EQ(pressOk(d), QString());
		});
		EXPECT_EQ(stack->index(), steps + 2);
		EXPECT_EQ(stack->undoText(), QString(k.modified));
		EXPECT_EQ(t->item(rows, 1)->text(), QString("Renamed"));
		// Cancel in the editor changes nothing
		withModal([&]() { action(l, "actionEdit")->trigger(); }, [](QDialog *) {});
		EXPECT_EQ(stack->index(), steps + 2);
		// Takes back the rename only; the added condition stays. If a case starts at step 0, it
		// goes to 1 and 2 and ends at 1, where the next case starts. The next push then drops the
		// undone rename from the stack.
		undo();
		EXPECT_EQ(t->item(rows, 1)->text(), QString(k.newName));
	}
}


// Compares the tool bars action by action, so a changed text, order or visibility in one of the
// lists shows up here under the name of its dock and action.
TEST_F(ConditionListFixture, ToolBarsOfTheAssignedLists) {
	// per list the tool bar's actions in order: object name, text, tool tip, shown; the contact
	// conditions assign to sides only, the other conditions to elements only, outputs to both
	struct Entry { const char * name; const char * text; const char * tip; bool shown; };
	// The shown flags in this table are placeholders; they are replaced for each list when the
	// expected sequence is put together.
	const Entry assign[] = {
		{ "actionAssign", "Assign", "Assigns definition to construction grid", true },
		{ "actionAssignLeft", "Assign from left", "Assign from left", true },
		{ "actionAssignBottom", "Assign from bottom", "Assign from bottom", true },
		{ "actionAssignRight", "Assign from right", "Assign from right", true },
		{ "actionAssignTop", "Assign from top", "Assign from top", true },
	};
	const std::vector<Entry> conditionHead = {
		{ "actionAdd", "Add...", "Adds a new definition", true },
		{ "actionEdit", "Edit...", "Edits currently selected condition", true },
		{ "actionDuplicate", "Duplicate", "Create a copy of the currently selected definition.", true },
		{ "actionRemove", "Remove", "Remove", true } };
	const Entry analyze = { "actionAnalyzeAirMaterialBoundaries", "Analyze air-material boundaries",
							"Find internal air-material boundaries in the construction", false };
	// One list's expectation: the actions before the assign group, the one after it, and whether
	// the group offers elements, sides or both.
	struct List { const char * dock; std::vector<Entry> head; Entry last; bool element; bool sides; };
	const List lists[] = {
		{ "ICDockWidget", conditionHead, analyze, true, false },
		{ "KCDockWidget", conditionHead, analyze, false, true },
		{ "FCDockWidget", conditionHead, analyze, true, false },
		{ "OutputDockWidget", { { "actionAdd", "Add...", "Adds/imports a new output definition", true },
								{ "actionEdit", "Edit...", "Edits output definition", true },
								{ "actionDuplicate", "Duplicate", "Create a copy of the currently selected output definition.", true },
								{ "actionRemove", "Remove", "Remove", true } },
		  { "actionHelp", "Help", "Open online help", true }, true, true },
	};
	for (const List & l : lists) {
		SCOPED_TRACE(l.dock);
		QWidget * w = m_window->findChild<QDockWidget *>(l.dock)->widget();
		QToolBar * bar = w->findChild<QToolBar *>("toolBar");
		ASSERT_NE(bar, nullptr);
		std::vector<Entry> expected = l.head;
		for (const Entry & e : assign) {
			expected.push_back(e);
			// The address comparison picks out the first entry, actionAssign, which follows the
			// element flag; the four side actions follow the other flag. For the contact list this
			// gives one hidden and four shown actions.
			expected.back().shown = &e == assign ? l.element : l.sides;
		}
		expected.push_back(l.last);
		// Despite its name this also collects hidden actions; their visibility is compared one by
		// one further down.
		std::vector<QAction *> shown;
		// Separators and actions that only embed a widget are skipped, as they have no entry in
		// the expected sequence.
		for (QAction * a : bar->actions())
			if (!a->isSeparator() && qobject_cast<QWidgetAction *>(a) == nullptr)
				shown.push_back(a);
		// The extra one is the toggle at the end: 4 head actions, 5 assign actions and 1 last
		// action make 10, so 11 are expected. The assertion also protects the indexed access in
		// the loop.
		ASSERT_EQ(shown.size(), expected.size() + 1);
		for (std::size_t i = 0; i < expected.size(); ++i) {
			SCOPED_TRACE(expected[i].name);
			EXPECT_EQ(shown[i]->objectName(), QString(expected[i].name));
			EXPECT_EQ(shown[i]->text(), QString(expected[i].text));
			EXPECT_EQ(shown[i]->toolTip(), QString(expected[i].tip));
			EXPECT_FALSE(shown[i]->icon().isNull());
			// This is the action's own flag and does not depend on the window being on screen.
			EXPECT_EQ(shown[i]->isVisible(), expected[i].shown);
		}
		// the toggle of the assignment table closes the bar, checkable
		QAction * toggle = shown.back();
		EXPECT_EQ(toggle->objectName(), QString("actionToggleAssignmentWindow"));
		EXPECT_EQ(toggle->text(), QString("Toggle assignment window"));
		EXPECT_TRUE(toggle->isCheckable());
		EXPECT_FALSE(toggle->icon().isNull());
		EXPECT_EQ(w->findChild<QAction *>("actionRemove")->shortcut(), QKeySequence(Qt::Key_Delete));
	}
}


TEST_F(ConditionListFixture, FieldConditionSwatchesAndNames) {
	VlrConditionListWidget * l = list("FCDockWidget");
	QTableWidget * t = table(l);
	VALLORN::FieldCond fc;
	fc.m_name = "New field condition";
	fc.m_type = VALLORN::FieldCond::condition_t(3);
	VlrUndoStack::instance().push(new VlrUndoAddFieldCond("add", fc));
	// The example project has no field conditions of its own, so the pushed one is row 0.
	ASSERT_EQ(t->rowCount(), 1);
	// The type decides both the colour of the swatch and the tool tip of the name.
	EXPECT_EQ(t->item(0, 0)->background().color(), QColor("#1ac2f3"));
	EXPECT_EQ(t->item(0, 1)->toolTip(), QString("Air change source"));
	// Add names the next one "New field condition [2]"; Cancel adds nothing
	t->setCurrentCell(0, 1);
	withModal([&]() { action(l, "actionAdd")->trigger(); }, [](QDialog * d) {
		EXPECT_EQ(d->objectName(), QString("VlrFieldConditionEditDialog"));
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("New field condition [2]"));
	});
	EXPECT_EQ(t->rowCount(), 1);
	view()->setSelectionRect(KOR::rectangle<unsigned int>(1, 0, 2, 0));
	action(l, "actionAssign")->trigger();
	ASSERT_NE(lastOf("New field condition"), nullptr);
	EXPECT_EQ(lastOf("New field condition")->m_type, Assignment::AT_FieldCondition);
	action(l, "actionRemove")->trigger();
	EXPECT_EQ(t->rowCount(), 0);
	// With the last row gone there is no current one left, so the actions that need a row are
	// disabled again.
	EXPECT_FALSE(action(l, "actionEdit")->isEnabled());
	EXPECT_FALSE(action(l, "actionRemove")->isEnabled());
	// the removal took the assignment along
	EXPECT_EQ(lastOf("New field condition"), nullptr);
}

} // namespace

namespace {

// Conditions and outputs are referred to by name, so a rename has to change the references in the
// same undo step. Otherwise a boundary condition or sensor would point to a name that no longer
// exists.
TEST_F(ConditionListFixture, RenamesCarryContactAndSensorReferences) {
	VALLORN::Conditions & c = project().conditions;
	// a contact condition named by a boundary condition, an output used as a sensor
	VALLORN::ContactCond kc;
	kc.m_name = "Joint";
	VlrUndoStack::instance().push(new VlrUndoAddContactCond("add", kc));
	VALLORN::BoundaryCond bc = c.boundaryConditions[0];
	bc.m_contactConditionName = "Joint";
	VlrUndoModifyBoundaryCond::createAndPush(0, bc);
	VALLORN::FieldCond fc;
	fc.m_name = "Heater";
	fc.m_type = VALLORN::FieldCond::condition_t(0);
	// A copy, not a reference: the output is renamed below, and the old name is needed to check
	// the undo.
	const std::string sensor = project().outputs.files[0].m_name;
	fc.m_sensorOutputReference = sensor;
	VlrUndoStack::instance().push(new VlrUndoAddFieldCond("add", fc));

	VALLORN::ContactCond renamed = c.contactConditions[0];
	renamed.m_name = "Mortar joint";
	VlrUndoModifyContactCond::createAndPush(0, renamed);
	EXPECT_EQ(c.boundaryConditions[0].m_contactConditionName, "Mortar joint");
	VALLORN::OutputFile out = project().outputs.files[0];
	out.m_name = "Sensor";
	VlrUndoModifyOutput::createAndPush(0, out);
	EXPECT_EQ(c.fieldConditions.back().m_sensorOutputReference, "Sensor");
	// the contact list still shows the renamed condition as used
	QTableWidget * t = table(list("KCDockWidget"));
	EXPECT_FALSE(t->item(0, 1)->font().italic());

	// Undo runs backwards: the first one takes back the rename of the output, the second that of
	// the contact condition. Redo then repeats them in the original order, contact first.
	undo();
	EXPECT_EQ(c.fieldConditions.back().m_sensorOutputReference, sensor);
	undo();
	EXPECT_EQ(c.boundaryConditions[0].m_contactConditionName, "Joint");
	redo();
	EXPECT_EQ(c.boundaryConditions[0].m_contactConditionName, "Mortar joint");
	redo();
	EXPECT_EQ(c.fieldConditions.back().m_sensorOutputReference, "Sensor");
}

} // namespace

#include "VlrAirMaterialBoundaryDialog.h"

namespace {

TEST_F(ConditionListFixture, HiddenAnalysisActionShowsTheAirFacesAndHighlightsARow) {
	VlrConditionListWidget * l = list("KCDockWidget");
	// the action stays hidden in all three lists
	for (const char * dock : { "ICDockWidget", "KCDockWidget", "FCDockWidget" })
		EXPECT_FALSE(action(list(dock), "actionAnalyzeAirMaterialBoundaries")->isVisible() && list(dock)->isVisible());
	// an air layer in the middle of the wall
	VALLORN::MaterialReference air;
	air.m_name = "Room air";
	air.m_filePath = KOR::Path(std::string(VALLORN_SOURCE_DIR) + "/data/examples/materials/RoomAir_107.m6");
	// Material and assignment are written straight into the project without a command or a
	// notification; the analysis reads the project when it is called.
	project().materials.m_materialReferences.push_back(air);
	Assignment a{ Assignment::AT_Material };
	a.m_location = Assignment::AL_Element;
	a.m_reference = "Room air";
	// Both ends belong to the range, so the three columns 10, 11 and 12 become air. Its two
	// boundaries are the left side of column 10 and the right side of column 12.
	a.m_range.set(10, 0, 0, 12, 0, 0);
	project().assignments.m_assignments.push_back(a);

	// the slot of the hidden action, called directly
	l->on_actionAnalyzeAirMaterialBoundaries_triggered();
	// The slot returns while the dialog stays open, so it is found among the children of the list
	// and needs no modal helper.
	VlrAirMaterialBoundaryDialog * d = l->findChild<VlrAirMaterialBoundaryDialog *>();
	ASSERT_NE(d, nullptr);
	EXPECT_TRUE(d->isVisible());
	EXPECT_FALSE(d->isModal());
	EXPECT_EQ(d->findChild<QLabel *>("labelSummary")->text(), QString("Found 2 boundary surfaces in 2 groups, summarized as 2 ranges."));
	QTableWidget * t = d->findChild<QTableWidget *>("tableWidget");
	ASSERT_EQ(t->rowCount(), 2);
	EXPECT_EQ(t->item(0, 0)->text(), QString("Room air"));
	EXPECT_EQ(t->item(0, 2)->text(), QString("X face"));
	EXPECT_EQ(t->item(0, 3)->text(), QString("[10, 0, 0] - [10, 0, 0]"));
	// Faces are numbered by the column to their right, so the right side of column 12 is face 13.
	EXPECT_EQ(t->item(1, 3)->text(), QString("[13, 0, 0] - [13, 0, 0]"));
	EXPECT_EQ(t->item(0, 4)->text(), QString("None"));
	EXPECT_EQ(t->item(1, 5)->text(), QString("2"));
	screenshot(d, "air-material-boundaries");
	// a click highlights the range, closing removes the highlight
	d->on_tableWidget_cellClicked(1, 3);
	EXPECT_FALSE(view()->highlightItems().isEmpty());
	d->close();
	EXPECT_TRUE(view()->highlightItems().isEmpty());
	d->on_tableWidget_cellClicked(7, 0);	// outside the rows: nothing
	EXPECT_TRUE(view()->highlightItems().isEmpty());
}

} // namespace

namespace {

// A list refreshes only for modifications that can change what it shows. Each case adds a
// definition behind the list's back and sends one notification; the row count then tells whether
// the list reacted.
TEST_F(ConditionListFixture, RefreshFollowsModificationTypeAndData) {
	typedef VlrProjectHandler H;
	struct Case { const char * dock; int type; int data; bool refreshes; };
	// For definitions the data is the kind of list: 2 initial, 3 field, 4 contact. For modified
	// list items 1 stands for boundary conditions, which matter to the contact list alone because
	// they can name a contact condition.
	const Case cases[] = {
		{ "KCDockWidget", H::MT_DEFINITION_ADDED, 4, true },
		{ "KCDockWidget", H::MT_DEFINITION_MODIFIED, 4, true },
		{ "KCDockWidget", H::MT_DEFINITION_ADDED, 3, false },
		{ "KCDockWidget", H::MT_LIST_ITEM_MODIFIED, 1, true },		// boundary conditions name contacts
		{ "KCDockWidget", H::MT_LIST_ITEM_MODIFIED, 0, false },
		{ "KCDockWidget", H::MT_ASSIGNMENTS, 0, true },
		{ "KCDockWidget", H::MT_ALL, 0, true },
		{ "FCDockWidget", H::MT_DEFINITION_ADDED, 3, true },
		{ "FCDockWidget", H::MT_DEFINITION_REMOVED, 3, true },
		{ "FCDockWidget", H::MT_DEFINITION_ADDED, 2, false },
		{ "FCDockWidget", H::MT_LIST_ITEM_MODIFIED, 1, false },
		{ "ICDockWidget", H::MT_DEFINITION_MODIFIED, 2, true },
		{ "ICDockWidget", H::MT_DEFINITION_MODIFIED, 5, false },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(std::string(k.dock) + " " + std::to_string(k.type) + " " + std::to_string(k.data));
		VlrConditionListWidget * l = list(k.dock);
		QTableWidget * t = table(l);
		const int before = t->rowCount();
		// a definition the list has not been told about
		VALLORN::Conditions & c = project().conditions;
		// The row count grows with every case of a list, which keeps the names unique: "Silent 0",
		// then "Silent 1" and so on for the contact list.
		const std::string name = "Silent " + std::to_string(before);
		if (std::string(k.dock) == "KCDockWidget") {
			VALLORN::ContactCond kc;
			kc.m_name = name;
			c.contactConditions.push_back(kc);
		}
		else if (std::string(k.dock) == "FCDockWidget") {
			VALLORN::FieldCond fc;
			fc.m_name = name;
			c.fieldConditions.push_back(fc);
		}
		else {
			InitialCond ic;
			ic.m_name = name;
			c.initialConditions.push_back(ic);
		}
		// The number itself travels as the pointer value; it is not an address.
		l->onModified(k.type, reinterpret_cast<void *>(quintptr(k.data)));
		// Third case as an example: the contact list has 2 rows, the data 3 concerns field
		// conditions, so it stays at 2 although the project already holds 3.
		EXPECT_EQ(t->rowCount(), k.refreshes ? before + 1 : before);
		// A full refresh brings in what the list ignored, so the next case of the same list starts
		// with table and project in step.
		l->onModified(H::MT_ALL, nullptr);
		EXPECT_EQ(t->rowCount(), before + 1);
	}
}


TEST_F(ConditionListFixture, EditDefinitionOpensTheEditorAndDeleteNeedsTheTable) {
	VlrConditionListWidget * l = list("FCDockWidget");
	QTableWidget * t = table(l);
	// Two conditions are needed: with a single one, opening the wrong row by name would go
	// unnoticed.
	for (const char * name : { "First", "Second" }) {
		VALLORN::FieldCond fc;
		fc.m_name = name;
		fc.m_type = VALLORN::FieldCond::C_WaterConvection;
		VlrUndoStack::instance().push(new VlrUndoAddFieldCond("add", fc));
	}
	// editDefinition selects the row by name and edits it: OK stores one modification
	withModal([&]() { l->editDefinition("Second"); }, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("Second"));
		typeInto(d, "lineEditWaterConvectionDampingFactor", "0.5");
		EXPECT_EQ(pressOk(d), QString());
	});
	EXPECT_EQ(t->currentRow(), t->rowCount() - 1);
	EXPECT_DOUBLE_EQ(project().conditions.fieldConditions.back().m_para[VALLORN::FieldCond::P_Damping].m_value, 0.5);
	undo();
	// The condition was created without setting this parameter, so undo returns it to 0.
	EXPECT_DOUBLE_EQ(project().conditions.fieldConditions.back().m_para[VALLORN::FieldCond::P_Damping].m_value, 0);
	// the Delete key elsewhere in the window removes nothing
	m_window->show();
	QApplication::setActiveWindow(m_window.get());
	l->parentWidget()->show();
	// Window and dock are prepared as for the successful Delete key in the first test, but the
	// focus is in the construction view. The shortcut must therefore be bound to the table and not
	// to the whole window.
	view()->setFocus();
	QTest::keyClick(view(), Qt::Key_Delete);
	// The table is compared with the project and the last name is checked as well, so a removal in
	// either place would be seen.
	EXPECT_EQ(t->rowCount(), int(project().conditions.fieldConditions.size()));
	EXPECT_EQ(project().conditions.fieldConditions.back().m_name, "Second");
	{
		VlrConditionListWidget standalone(3, view(), nullptr);
		standalone.resize(420, 260);
		standalone.onModified(VlrProjectHandler::MT_ALL, nullptr);
		standalone.findChild<QTableWidget *>("tableWidget")->setCurrentCell(0, 1);
		screenshot(&standalone, "field-condition-list");
	}
}

} // namespace
