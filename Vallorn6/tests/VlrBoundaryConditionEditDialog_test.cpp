/*	The boundary-condition editor and the two condition lists on the ExteriorWall example,
	in the main window, driven as a user does: types and kinds, names, schedules, add,
	duplicate, edit and remove with undo and redo, and every condition confirmed unchanged.
*/
#include <cstdlib>


#include <sstream>

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QUndoStack>

#include <tinyxml.h>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>
#include <VALLORN_Schedule.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrBoundaryConditionEditDialog.h"
#include "VlrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "VlrBoundaryConditionWidgetAirConvection.h"
#include "VlrBoundaryTestSupport.h"
#include "VlrCCBCListWidget.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrScheduleEditor.h"
#include "VlrSolverRunSupport.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifyBoundaryCond.h"
#include "VlrUndoModifyInterface.h"
#include "VlrUndoStack.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;
using namespace VlrBoundaryTest;
using namespace VallornGuiTest;
using namespace VlrSolverRun;

namespace {

/*! The main window with ExteriorWall loaded. */
/*! A schedule editor that names the schedule and gives it one interval. */
class StandInScheduleEditor : public VlrScheduleEditor {
public:
	// The counter belongs to the test and must outlive the editors, of which the factory makes a
	// new one for each request.
	explicit StandInScheduleEditor(int * calls) : m_calls(calls) {}
	// Shows no window and reports an accepted edit, so a click on the schedule button returns with
	// the work done. The name stays as handed over, which means that names seen by the tests were
	// chosen outside this editor. Editing again leaves one interval, not two.
	bool editSchedule(VALLORN::Schedule & schedule, int /*index*/) override {
		++*m_calls;
		schedule.m_intervals.resize(1);
		return true;
	}
	int * m_calls;
};


class ExteriorWallFixture : public VlrProjectTest::UndoFixture {
protected:
	// Works on a copy in the temporary folder, so the example itself stays as it is. A failed
	// check here keeps the test body from running on a project that did not load.
	void SetUp() override {
		VlrProjectTest::UndoFixture::SetUp();
		const QString file = VlrProjectTest::copyExample(m_tmp.m_path / "ew", "ExteriorWall");
		VlrProjectHandler::instance().loadProject(nullptr, file, true);
		ASSERT_TRUE(VlrProjectHandler::instance().isValid());
		// The tests address the conditions by position: 0 is the outside heat conduction, 1 the
		// outside vapour diffusion, 4 the rain.
		ASSERT_EQ(bcs().size(), 5u);
		m_signals.clear();
	}
	void TearDown() override {
		// The factory is shared by the whole program and holds a reference to a local counter of
		// the test that installed it. That counter is gone by now, so the factory must be replaced
		// before anything else asks for an editor.
		setScheduleEditorFactory(VlrScheduleEditorFactory());
		VlrProjectTest::UndoFixture::TearDown();
	}
	VALLORN::Project & theProject() { return VlrProjectHandler::instance().project(); }
	// Gives the live vector. Adding a condition may move its elements, so the tests edit copies
	// and call this again after each change.
	std::vector<BoundaryCond> & bcs() { return theProject().conditions.boundaryConditions; }
	VlrCCBCListWidget * list(bool climate) {
		return qobject_cast<VlrCCBCListWidget *>(
			m_window->findChild<QDockWidget *>(climate ? "CCDockWidget" : "BCDockWidget")->widget());
	}
	QTableWidget * table(bool climate) { return list(climate)->findChild<QTableWidget *>("tableWidget"); }
	// Looks the action up by its object name; a renamed action gives a null pointer here.
	QAction * listAction(bool climate, const char * name) { return list(climate)->findChild<QAction *>(name); }
	/*! Runs the editor on bc; fill gets the dialog and presses OK or Cancel itself through the result. */
	bool runEditor(VlrBoundaryConditionEditDialog & dlg, BoundaryCond & bc, int index,
				   const std::function<void(QDialog *)> & fill, bool accept) {
		// edit() does not return until the dialog closes, so it is passed on as a function and
		// fill runs while the dialog is open. accept chooses between OK and Cancel afterwards;
		// fill may be null when nothing is to be entered.
		bool res = false;
		handleNextDialog([&]() { res = dlg.edit(bc, index); }, fill, accept);
		return res;
	}
	static QComboBox * combo(QDialog * d, const char * name) { return d->findChild<QComboBox *>(name); }
	/*! Installs the stand-in schedule editor (counting its runs in calls) and adds a schedule of the name. */
	void useStandInScheduleEditor(int & calls, const char * scheduleName) {
		// Captures calls by reference, so the counter has to live in the test for as long as the
		// dialogs run.
		setScheduleEditorFactory([&calls](QWidget *) {
			return std::unique_ptr<VlrScheduleEditor>(new StandInScheduleEditor(&calls));
		});
		// Put straight into the project and not through a command, so the undo steps counted later
		// are those of the dialog.
		VALLORN::Schedule existing;
		existing.m_name = scheduleName;
		theProject().conditions.schedules.push_back(existing);
	}
	static QWidget * currentPage(QDialog * d) { return d->findChild<QStackedWidget *>("stackedWidget")->currentWidget(); }
	/*! OK pressed; the text of the message box it brought (the dialog then stays open). */
	static QString pressOk(QDialog * d) {
		MessageBoxSeen s = watchNextMessageBox([d]() { d->accept(); }, QMessageBox::Ok, nullptr, 1000);
		// An empty result means that no message box came, which is how a caller sees that OK was
		// not refused.
		return s.appeared ? s.text : QString();
	}
};

TEST_F(ExteriorWallFixture, DefaultConditionOpensAsHeatConductionExchange) {
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	// Its type is still NUM_C, which is no entry of the type list, so the dialog has to choose a
	// start of its own.
	BoundaryCond bc;
	bc.m_name = "Fresh";
	const bool accepted = runEditor(dlg, bc, -1, [](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxType")->currentIndex(), int(BoundaryCond::C_HeatConduction));
		// The kind list holds just the kinds the chosen type allows, so its positions do not match
		// the enum; the kind is read from the item's data.
		EXPECT_EQ(combo(d, "comboBoxKind")->currentData().toInt(), int(BoundaryCond::K_Exchange));
		EXPECT_EQ(combo(d, "comboBoxKind")->count(), 5);
		EXPECT_EQ(combo(d, "comboBoxType")->count(), 9);
		EXPECT_EQ(currentPage(d)->objectName(), QString("VlrBoundaryConditionWidgetHeatCond"));
		EXPECT_EQ(combo(d, "comboBoxSchedule")->currentText(), QString("<no schedule/always enabled>"));
		EXPECT_EQ(d->findChild<QPushButton *>("pushButtonEditSchedule")->text(), QString("Create new..."));
	}, false);
	EXPECT_FALSE(accepted);
	// The dialog showed heat conduction, yet after Cancel the condition still has no type: the
	// start values reach it through OK alone.
	EXPECT_EQ(bc.m_type, BoundaryCond::NUM_C);
	EXPECT_EQ(bc.m_name, "Fresh");
}


TEST_F(ExteriorWallFixture, KindTheTypeDoesNotAllowGivesWayToTheFirstAllowed) {
	// a vapour diffusion condition of kind SurfaceValue, as a file may hold it
	BoundaryCond bc = bcs()[1];
	ASSERT_EQ(bc.m_type, BoundaryCond::C_VaporDiffusion);
	// Vapour diffusion does not offer this kind, so the dialog can't select it and falls back to
	// the first kind in its list. Confirming then writes Exchange over the stored kind, while the
	// humidity reference stays.
	bc.m_kind = BoundaryCond::K_SurfaceValue;
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	ASSERT_TRUE(runEditor(dlg, bc, 1, [](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxKind")->currentData().toInt(), int(BoundaryCond::K_Exchange));
	}, true));
	EXPECT_EQ(bc.m_kind, BoundaryCond::K_Exchange);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_RelativeHumidity], "[current location]::RelativeHumidity");
}


TEST_F(ExteriorWallFixture, SwitchingTypeAwayAndBackRestoresKindAndPipePage) {
	BoundaryCond bc;
	bc.m_name = "Pipe";
	bc.m_type = BoundaryCond::C_HeatConduction;
	bc.m_kind = BoundaryCond::K_PipeCollectorModel;
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	runEditor(dlg, bc, -1, [](QDialog * d) {
		EXPECT_NE(qobject_cast<VlrBoundaryConditionWidgetHeatCondPipeModel *>(currentPage(d)), nullptr);
		// Air convection has a single kind, so the pipe kind can't survive in the list itself. The
		// dialog must remember it per type to bring it back when heat conduction returns.
		combo(d, "comboBoxType")->setCurrentIndex(BoundaryCond::C_AirConvection);
		EXPECT_NE(qobject_cast<VlrBoundaryConditionWidgetAirConvection *>(currentPage(d)), nullptr);
		EXPECT_EQ(combo(d, "comboBoxKind")->count(), 1);
		combo(d, "comboBoxType")->setCurrentIndex(BoundaryCond::C_HeatConduction);
		EXPECT_EQ(combo(d, "comboBoxKind")->currentData().toInt(), int(BoundaryCond::K_PipeCollectorModel));
		EXPECT_NE(qobject_cast<VlrBoundaryConditionWidgetHeatCondPipeModel *>(currentPage(d)), nullptr);
		// and a kind chosen by the user is remembered as well
		combo(d, "comboBoxKind")->setCurrentIndex(combo(d, "comboBoxKind")->findData(int(BoundaryCond::K_SurfaceValue)));
		// A second round with a kind chosen in the dialog, to show that the memory follows the
		// user and does not just repeat what the condition held when the dialog opened.
		combo(d, "comboBoxType")->setCurrentIndex(BoundaryCond::C_WindDrivenRain);
		combo(d, "comboBoxType")->setCurrentIndex(BoundaryCond::C_HeatConduction);
		EXPECT_EQ(combo(d, "comboBoxKind")->currentData().toInt(), int(BoundaryCond::K_SurfaceValue));
	}, false);
}


TEST_F(ExteriorWallFixture, OnlyTheCurrentPageStores) {
	BoundaryCond bc = bcs()[0];		// heat conduction, exchange
	// Three values that the heat conduction page does not show. On OK they must be gone, or the
	// condition would keep settings that no input of its page reveals.
	bc.m_para[BoundaryCond::P_SDValue] = KOR::Parameter("SDValue", 2, "m");
	bc.m_ccReferences[ClimateCond::C_VaporPressure] = "1000 Pa";
	bc.m_contactConditionName = "Foil";
	const BoundaryCond before = bcs()[0];
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	// Nothing is entered, so the differences below come from confirming alone.
	ASSERT_TRUE(runEditor(dlg, bc, 0, nullptr, true));
	EXPECT_TRUE(bc.m_para[BoundaryCond::P_SDValue].m_name.empty());
	EXPECT_TRUE(bc.m_ccReferences[ClimateCond::C_VaporPressure].empty());
	EXPECT_TRUE(bc.m_contactConditionName.empty());
	EXPECT_EQ(bc.m_para[BoundaryCond::P_ExchangeCoefficient], before.m_para[BoundaryCond::P_ExchangeCoefficient]);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_Temperature], before.m_ccReferences[ClimateCond::C_Temperature]);
}


struct NameCase {
	const char *	label;
	const char *	name;
	// The condition at this position is left out of the comparison, so it may keep its name; -1
	// stands for a new condition, which is compared with the whole list.
	int				index;		///< of the edited condition; the list holds "Outside heat conduction" at 0
	const char *	message;	///< empty: accepted
};

class EditorName : public ExteriorWallFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EditorName, IsCheckedAgainstTheOtherConditions) {
	const NameCase & c = GetParam();
	BoundaryCond bc = bcs()[0];
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	// The expected message decides how the dialog ends. A refused name leaves the dialog open
	// after OK, so runEditor() has to close it with Cancel.
	const bool acceptable = std::string(c.message).empty();
	QString message;
	// an acceptable name: OK closes the dialog (a message box would fail the test)
	const bool accepted = runEditor(dlg, bc, c.index, [&](QDialog * d) {
		d->findChild<QLineEdit *>("lineEditName")->setText(QString::fromUtf8(c.name));
		if (!acceptable) {
			// Reads the message while the dialog is still open; the check that follows shows that
			// the refusal did not close it.
			message = pressOk(d);
			EXPECT_TRUE(d->isVisible());
		}
	}, acceptable);
	EXPECT_EQ(message, QString::fromUtf8(c.message));
	EXPECT_EQ(accepted, acceptable);
	if (accepted) {
		EXPECT_EQ(bc.m_name, c.name);
	}
}

// The same name passes with index 0 and fails with -1, where the original counts as another
// condition. Names are compared as typed: surrounding blanks make a different name, and three
// blanks are not empty.
INSTANTIATE_TEST_SUITE_P(Cases, EditorName, ::testing::Values(
	NameCase{"Empty", "", 0, "Please enter an ID name!"},
	NameCase{"OwnNameKept", "Outside heat conduction", 0, ""},
	NameCase{"NameOfAnother", "Outside vapour diffusion", 0,
			 "The ID name 'Outside vapour diffusion' exists already. Please select a different ID name!"},
	NameCase{"CopyWithTheNameOfTheOriginal", "Outside heat conduction", -1,
			 "The ID name 'Outside heat conduction' exists already. Please select a different ID name!"},
	NameCase{"SurroundingBlanksMakeAnotherName", " Outside vapour diffusion ", 0, ""},
	NameCase{"BlanksOnly", "   ", 0, ""}),
	[](const ::testing::TestParamInfo<NameCase> & i) { return std::string(i.param.label); });


TEST_F(ExteriorWallFixture, UnknownScheduleIsRefusedAndCreateNewOpensTheIntervalEditor) {
	BoundaryCond bc = bcs()[0];
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	QString refused, offeredName;
	const std::size_t schedules = theProject().conditions.schedules.size();
	runEditor(dlg, bc, 0, [&](QDialog * d) {
		QComboBox * s = combo(d, "comboBoxSchedule");
		// Selects the text first, so that the typed keys replace it and do not add to it.
		s->lineEdit()->selectAll();
		QTest::keyClicks(s->lineEdit(), "Night");
		EXPECT_EQ(d->findChild<QPushButton *>("pushButtonEditSchedule")->text(), QString("Create new..."));
		// A name that no schedule has must stop OK, as the condition would otherwise refer to
		// something that does not exist. The text stays in the field, and the button below takes
		// it over as the name of a new schedule.
		refused = pressOk(d);
		// the schedule list installed the interval list editor; Cancel creates nothing
		handleNextDialog([d]() { d->findChild<QPushButton *>("pushButtonEditSchedule")->click(); },
						 [&](QDialog * editor) { offeredName = editor->findChild<QLineEdit *>("lineEditName")->text(); }, false);
	}, false);
	EXPECT_EQ(refused, QString("There is no schedule with the ID name 'Night' defined."));
	EXPECT_EQ(offeredName, QString("Night"));
	EXPECT_EQ(theProject().conditions.schedules.size(), schedules);
}


TEST_F(ExteriorWallFixture, ScheduleCreatedThroughTheFactoryIsOneUndoStepAndChosen) {
	int calls = 0;
	// Takes the name the dialog would propose, so the new schedule has to become "New schedule
	// [2]".
	useStandInScheduleEditor(calls, "New schedule");
	BoundaryCond bc = bcs()[0];
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	const int undoSteps = undoCount();
	ASSERT_TRUE(runEditor(dlg, bc, 0, [&](QDialog * d) {
		d->findChild<QPushButton *>("pushButtonEditSchedule")->click();
		EXPECT_EQ(combo(d, "comboBoxSchedule")->currentText(), QString("New schedule [2]"));
		EXPECT_EQ(d->findChild<QPushButton *>("pushButtonEditSchedule")->text(), QString("Edit..."));
		// editing the chosen one again changes it in place
		d->findChild<QPushButton *>("pushButtonEditSchedule")->click();
	}, true));
	EXPECT_EQ(calls, 2);
	// Creating and editing are a step each, and they stay on the stack apart from what happens to
	// the condition.
	EXPECT_EQ(undoCount(), undoSteps + 2);
	ASSERT_EQ(theProject().conditions.schedules.size(), 2u);
	EXPECT_EQ(theProject().conditions.schedules[1].m_name, "New schedule [2]");
	EXPECT_EQ(theProject().conditions.schedules[1].m_intervals.size(), 1u);
	EXPECT_EQ(bc.m_scheduleName, "New schedule [2]");

	// the placeholder stores no schedule
	ASSERT_TRUE(runEditor(dlg, bc, 0, [](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxSchedule")->currentText(), QString("New schedule [2]"));
		// Entry 0 is the text for "no schedule". It must be stored as an empty name and not as the
		// text itself.
		combo(d, "comboBoxSchedule")->setCurrentIndex(0);
	}, true));
	EXPECT_TRUE(bc.m_scheduleName.empty());
}


TEST_F(ExteriorWallFixture, ScheduleButtonFollowsTheTypedNameAndNamesItsUndoSteps) {
	int calls = 0;
	useStandInScheduleEditor(calls, "Workdays");
	// The undo texts are read while the dialog is open, because the schedule steps are pushed at
	// once and do not wait for OK.
	QUndoStack * stack = &VlrUndoStack::instance();
	BoundaryCond bc = bcs()[0];
	bc.m_scheduleName = "Workdays";
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	ASSERT_TRUE(runEditor(dlg, bc, 0, [&](QDialog * d) {
		QComboBox * s = combo(d, "comboBoxSchedule");
		QPushButton * button = d->findChild<QPushButton *>("pushButtonEditSchedule");
		// the stored schedule is shown; the list holds the no-schedule entry and the schedules
		EXPECT_EQ(s->currentText(), QString("Workdays"));
		ASSERT_EQ(s->count(), 2);
		EXPECT_EQ(s->itemText(0), QString("<no schedule/always enabled>"));
		EXPECT_EQ(button->text(), QString("Edit..."));
		// letter case matters, blanks do not
		for (const char * typed : { "workdays", " Workdays ", "Night" }) {
			// "Night" has to come last: it stays in the field after the loop and is the name the
			// next click creates.
			s->lineEdit()->selectAll();
			QTest::keyClicks(s->lineEdit(), typed);
			EXPECT_EQ(button->text(), QString(std::string(typed) == " Workdays " ? "Edit..." : "Create new...")) << typed;
		}
		// a typed unknown name is created under that name, one undo step, and chosen
		button->click();
		EXPECT_EQ(stack->undoText(), QString("Created schedule 'Night'"));
		EXPECT_EQ(s->currentText(), QString("Night"));
		EXPECT_EQ(button->text(), QString("Edit..."));
		ASSERT_EQ(s->count(), 3);
		// a known one is edited in place
		button->click();
		EXPECT_EQ(stack->undoText(), QString("Modified schedule"));
		s->lineEdit()->selectAll();
		// The blanks are dropped both when the name is looked up and when it is stored, so the
		// condition ends up with "Night".
		QTest::keyClicks(s->lineEdit(), "  Night ");
	}, true));
	EXPECT_EQ(calls, 2);
	EXPECT_EQ(bc.m_scheduleName, "Night");
	ASSERT_EQ(theProject().conditions.schedules.size(), 2u);
	EXPECT_EQ(theProject().conditions.schedules[1].m_name, "Night");
	// the no-schedule entry proposes a free name
	ASSERT_TRUE(runEditor(dlg, bc, 0, [&](QDialog * d) {
		combo(d, "comboBoxSchedule")->setCurrentIndex(0);
		EXPECT_EQ(d->findChild<QPushButton *>("pushButtonEditSchedule")->text(), QString("Create new..."));
		d->findChild<QPushButton *>("pushButtonEditSchedule")->click();
		// Without a number this time, since the project's schedules are called "Workdays" and
		// "Night" and the proposed name is free.
		EXPECT_EQ(stack->undoText(), QString("Created schedule 'New schedule'"));
		EXPECT_EQ(combo(d, "comboBoxSchedule")->currentText(), QString("New schedule"));
	}, true));
	EXPECT_EQ(bc.m_scheduleName, "New schedule");
}


// ---- the lists -----------------------------------------------------------------------

TEST_F(ExteriorWallFixture, ListsShowRowsColoursAndUsage) {
	QTableWidget * b = table(false);
	ASSERT_EQ(b->rowCount(), 5);
	// One colour per row, in the order of the project's conditions. Column 0 carries the colour
	// and column 1 the name.
	const QColor expected[] = { Qt::red, QColor("lightskyblue"), Qt::yellow, Qt::yellow, QColor("royalblue") };
	for (int r = 0; r < 5; ++r) {
		EXPECT_EQ(b->item(r, 1)->text(), QString::fromStdString(bcs()[r].m_name));
		EXPECT_EQ(b->item(r, 0)->background().color(), expected[r]) << r;
		EXPECT_FALSE(b->item(r, 1)->font().italic()) << r;
	}
	QTableWidget * c = table(true);
	ASSERT_EQ(c->rowCount(), 1);
	EXPECT_EQ(c->item(0, 1)->text(), QString("Vallornheim rain"));
	EXPECT_EQ(c->item(0, 0)->background().color(), QColor(Qt::white));
	EXPECT_EQ(c->item(0, 1)->foreground().color(), QColor(Qt::black));

	// an unused condition is grey and italic, and black once an interface uses it
	BoundaryCond unused = bcs()[0];
	// A name that no interface refers to is what makes this copy unused; under the old name it
	// would count as used.
	unused.m_name = "Spare";
	(new VlrUndoAddListItem("add", unused))->push();
	ASSERT_EQ(b->rowCount(), 6);
	EXPECT_TRUE(b->item(5, 1)->font().italic());
	EXPECT_EQ(b->item(5, 1)->foreground().color(), QColor(128, 128, 128));
	{	// the list on its own, as the dock shows it
		// This list has no main window to pass on changes, so it is filled by calling onModified()
		// by hand.
		VlrCCBCListWidget standalone(nullptr, false);
		standalone.resize(360, 200);
		standalone.onModified(VlrProjectHandler::MT_ALL, nullptr);
		QTableWidget * t = standalone.findChild<QTableWidget *>("tableWidget");
		t->selectRow(1);
		EXPECT_TRUE(t->item(5, 1)->font().italic());
		screenshot(&standalone, "bc-list-unused");
	}
	// A changed copy goes through a command, because the list learns of the new use from the
	// command's notification. Writing into the project directly would leave the row grey.
	VALLORN::Interface outside = theProject().conditions.interfaces[0];
	outside.m_bcReferences.push_back("Spare");
	VlrUndoModifyInterface::createAndPush(0, outside);
	EXPECT_FALSE(b->item(5, 1)->font().italic());
	EXPECT_EQ(b->item(5, 1)->foreground().color(), QColor(Qt::black));
	// a climate condition that nothing references any more turns grey
	BoundaryCond rain = bcs()[4];
	// The rain condition is what uses the project's climate condition. Pointing it to the current
	// location takes that use away, although the boundary condition itself stays; undo brings the
	// reference back, and the row with it.
	rain.m_ccReferences[ClimateCond::C_RainFluxHorizontal] = "[current location]::RainFluxHorizontal";
	VlrUndoModifyBoundaryCond::createAndPush(4, rain);
	EXPECT_TRUE(c->item(0, 1)->font().italic());
	undo();
	EXPECT_FALSE(c->item(0, 1)->font().italic());
}


TEST_F(ExteriorWallFixture, AddEditDuplicateRemoveAreUndoSteps) {
	QTableWidget * b = table(false);
	EXPECT_TRUE(listAction(false, "actionAdd")->isEnabled());
	// Add: a new heat conduction condition
	handleNextDialog([&]() { listAction(false, "actionAdd")->trigger(); }, [](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("New boundary condition"));
		screenshot(d, "bc-editor-heatcond");
		typeRow(currentPage(d), 0, "20 C");
		typeInto(currentPage(d), "lineEditExchange", "8");
	}, true);
	ASSERT_EQ(bcs().size(), 6u);
	EXPECT_EQ(bcs()[5].m_name, "New boundary condition");
	EXPECT_EQ(bcs()[5].m_ccReferences[ClimateCond::C_Temperature], "20 C");
	// The new row becomes the current one, which is what enables Edit, Duplicate and Remove for
	// it.
	EXPECT_EQ(b->currentRow(), 5);
	EXPECT_TRUE(listAction(false, "actionEdit")->isEnabled());
	undo();
	EXPECT_EQ(b->rowCount(), 5);
	redo();
	ASSERT_EQ(b->rowCount(), 6);

	// Duplicate "Wall [3]" gives "Wall"
	BoundaryCond wall = bcs()[5];
	wall.m_name = "Wall [3]";
	(new VlrUndoAddListItem("add", wall))->push();
	// Row 5 is the condition added above, so "Wall [3]" is row 6.
	b->selectRow(6);
	handleNextDialog([&]() { listAction(false, "actionDuplicate")->trigger(); }, [](QDialog * d) {
		// The number is taken off before a free name is sought, and "Wall" is free here.
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("Wall"));
	}, true);
	ASSERT_EQ(bcs().size(), 8u);
	EXPECT_EQ(bcs()[7].m_name, "Wall");
	EXPECT_EQ(b->item(7, 1)->text(), QString("Wall"));

	// Edit renames, and the interface follows
	b->selectRow(0);
	handleNextDialog([&]() { listAction(false, "actionEdit")->trigger(); }, [](QDialog * d) {
		d->findChild<QLineEdit *>("lineEditName")->setText("Outside heat transfer");
	}, true);
	EXPECT_EQ(bcs()[0].m_name, "Outside heat transfer");
	// Interfaces refer to conditions by name, so a rename must reach them too, or the interface
	// would lose its condition.
	EXPECT_EQ(theProject().conditions.interfaces[0].m_bcReferences[0], "Outside heat transfer");
	EXPECT_EQ(b->currentRow(), 0);
	undo();
	EXPECT_EQ(bcs()[0].m_name, "Outside heat conduction");
	EXPECT_EQ(b->item(0, 1)->text(), QString("Outside heat conduction"));
	redo();
	EXPECT_EQ(b->item(0, 1)->text(), QString("Outside heat transfer"));

	// a cancelled editor changes nothing
	const int steps = undoCount();
	// Selects a row first, since Edit works on the current one.
	b->selectRow(1);
	handleNextDialog([&]() { listAction(false, "actionEdit")->trigger(); }, nullptr, false);
	EXPECT_EQ(undoCount(), steps);

	// Remove with the Delete key (unused, so no question); the selection moves to the new last row
	b->selectRow(7);
	// A key press reaches the table only if it has the focus, and for that its window must be
	// visible and active.
	m_window->show();
	QApplication::setActiveWindow(m_window.get());
	b->setFocus();
	QTest::keyClick(b, Qt::Key_Delete);
	ASSERT_EQ(bcs().size(), 7u);
	// Row 7 is gone, so the selection goes to row 6, now the last. The actions stay enabled
	// because a row is still current.
	EXPECT_EQ(b->currentRow(), 6);
	EXPECT_TRUE(listAction(false, "actionEdit")->isEnabled());
	EXPECT_TRUE(listAction(false, "actionRemove")->isEnabled());
	undo();
	EXPECT_EQ(bcs().size(), 8u);
	EXPECT_EQ(bcs()[7].m_name, "Wall");
	redo();
	EXPECT_EQ(bcs().size(), 7u);
}


/*! Fills every enabled input of the current page as a new user would: each climate row a
	constant of 1 in the quantity's unit, each empty or invalid number field 1.
*/
void fillEveryInput(QWidget * page) {
	VlrCCSelectorWidget * selector = page->findChild<VlrCCSelectorWidget *>("widgetCCSelect");
	// The rows of the selector stand in the order of these types, so position i serves for both.
	const std::vector<int> & types = selector->climateConditionTypes();
	for (unsigned int i = 0; i < types.size(); ++i) {
		QComboBox * c = row(page, int(i));
		if (!c->isEnabled() || !c->isVisible())
			continue;
		// The number is typed with the unit of the row's own quantity, so that it is taken as a
		// constant of that quantity.
		typeRow(page, int(i), QString("1 %1").arg(VALLORN::KeywordList::Unit("ClimateCond::condition_t", types[i])));
	}
	// Fields that are already valid keep their defaults; just the marked ones get a number.
	// typeInto() looks a field up by name, so each of them needs an object name of its own.
	for (Wendle::ValidatingLineEdit * e : page->findChildren<Wendle::ValidatingLineEdit *>())
		if (e->isEnabled() && e->isVisible() && !e->isValid())
			typeInto(page, e->objectName().toLatin1().constData(), "1");
}

struct TypeKindCase {
	int type;
	int kind;
};

class EveryTypeAndKind : public ExteriorWallFixture, public ::testing::WithParamInterface<TypeKindCase> {};

TEST_P(EveryTypeAndKind, IsCreatedEditedAndRemovedThroughTheList) {
	const TypeKindCase & c = GetParam();
	QTableWidget * b = table(false);
	handleNextDialog([&]() { listAction(false, "actionAdd")->trigger(); }, [&](QDialog * d) {
		// The type comes before the kind, because changing it fills the kind list anew. The other
		// way round the chosen kind could be lost.
		combo(d, "comboBoxType")->setCurrentIndex(c.type);
		combo(d, "comboBoxKind")->setCurrentIndex(combo(d, "comboBoxKind")->findData(c.kind));
		fillEveryInput(currentPage(d));
		// fillEveryInput() leaves a wall thickness of 1 mm and a diameter of 1 mm, thus a radius
		// of 0.5 mm. With 20 mm the radius is 10 mm and the wall fits.
		if (c.kind == BoundaryCond::K_PipeCollectorModel)		// a pipe wall thinner than its radius
			typeInto(currentPage(d), "lineEditPipeCollectorDiameter", "20");
		// Lets the pending layout events run before sizes are measured.
		QApplication::processEvents();
		// the kind's text is whole, and the dialog is as tall as this page needs, not the tallest
		// (on a real display the window manager applies the dialog's new size a little later)
		waitUntil([&]() { return currentPage(d)->height() <= currentPage(d)->sizeHint().height() + 40; }, 10000);
		QComboBox * kinds = combo(d, "comboBoxKind");
		EXPECT_GE(kinds->width(), kinds->sizeHint().width()) << kinds->currentText().toStdString();
		EXPECT_LE(currentPage(d)->height(), currentPage(d)->sizeHint().height() + 40) << currentPage(d)->objectName().toStdString();
		screenshot(d, QString("bc-editor-%1-%2")
					  .arg(VALLORN::KeywordList::Keyword("BoundaryCond::condition_t", c.type),
						   VALLORN::KeywordList::Keyword("BoundaryCond::kind_t", c.kind)));
	}, true);
	ASSERT_EQ(bcs().size(), 6u);
	EXPECT_EQ(bcs()[5].m_type, c.type);
	EXPECT_EQ(bcs()[5].m_kind, c.kind);
	// the model accepts what the editor stored
	try {
		// Checks the stored condition with the model's own rules, which shows that the dialog's
		// idea of valid input agrees with them.
		bcs()[5].checkParameters();
	}
	catch (KOR::Exception & ex) {
		ADD_FAILURE() << ex.msgStack();
	}
	// edited again: opens on its type and kind and stores the same
	const BoundaryCond stored = bcs()[5];
	handleNextDialog([&]() { listAction(false, "actionEdit")->trigger(); }, [&](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxType")->currentIndex(), c.type);
		EXPECT_EQ(combo(d, "comboBoxKind")->currentData().toInt(), c.kind);
	}, true);
	// Compares what would be written to the project file, so that a value changed by opening and
	// confirming shows up whatever field it is in. The two roots have the same name and thus
	// differ in their content alone.
	std::ostringstream a, e;
	TiXmlElement rootA("r"), rootE("r");
	stored.writeXML(&rootA, true);
	bcs()[5].writeXML(&rootE, true);
	a << rootA;
	e << rootE;
	EXPECT_EQ(e.str(), a.str());
	// No interface uses this condition, so Remove acts without asking and no dialog has to be
	// answered.
	b->selectRow(5);
	listAction(false, "actionRemove")->trigger();
	EXPECT_EQ(bcs().size(), 5u);
}

// Takes the kinds from the dialog's own table, so a kind added there is tested without a change
// here. allowedKinds() is called without an object, so no dialog is needed while gtest collects
// the cases.
std::vector<TypeKindCase> everyTypeAndKind() {
	std::vector<TypeKindCase> cases;
	for (int t = 0; t < BoundaryCond::NUM_C; ++t)
		for (int k : VlrBoundaryConditionEditDialog::allowedKinds(t))
			cases.push_back(TypeKindCase{ t, k });
	return cases;
}

// The keywords make up the test's name; the pair of type and kind keeps it unique.
INSTANTIATE_TEST_SUITE_P(Cases, EveryTypeAndKind, ::testing::ValuesIn(everyTypeAndKind()),
	[](const ::testing::TestParamInfo<TypeKindCase> & i) {
		return std::string(VALLORN::KeywordList::Keyword("BoundaryCond::condition_t", i.param.type)) + "_"
			+ VALLORN::KeywordList::Keyword("BoundaryCond::kind_t", i.param.kind);
	});


TEST_F(ExteriorWallFixture, ClimateListAddsAndRemoves) {
	QTableWidget * c = table(true);
	handleNextDialog([&]() { listAction(true, "actionAdd")->trigger(); }, [](QDialog * d) {
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditName")->text(), QString("New climate data"));
		typeInto(d, "lineEditConstant", "20");
	}, true);
	ASSERT_EQ(theProject().conditions.climateConditions.size(), 2u);
	EXPECT_EQ(c->rowCount(), 2);
	EXPECT_EQ(c->currentRow(), 1);
	// Nothing refers to the new climate condition yet, so it is shown as unused, and Remove below
	// takes it without a question.
	EXPECT_TRUE(c->item(1, 1)->font().italic());
	listAction(true, "actionRemove")->trigger();
	EXPECT_EQ(theProject().conditions.climateConditions.size(), 1u);
	undo();
	EXPECT_EQ(c->rowCount(), 2);
}


struct RefreshCase {
	const char *	label;
	int				type;
	// Tells which kind of list item changed: 0 climate condition, 1 boundary condition, 2
	// schedule.
	int				data;
	bool			climate;
	bool			boundary;
};

class ListRefresh : public ExteriorWallFixture, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(ListRefresh, FollowsTheModificationType) {
	const RefreshCase & c = GetParam();
	// changed behind the lists' back: only a refresh shows it
	ClimateCond cc;
	cc.m_name = "Quiet";
	// Goes past the undo commands, so no notification is sent and both tables still show their old
	// rows. A list that then has one row more must have been filled again by the call below.
	theProject().conditions.climateConditions.push_back(cc);
	BoundaryCond bc;
	bc.m_name = "Quiet";
	bcs().push_back(bc);
	// Both lists get the same notification and have to decide for themselves whether it concerns
	// them.
	list(true)->onModified(c.type, VlrUndoCommandBase::kindData(c.data));
	list(false)->onModified(c.type, VlrUndoCommandBase::kindData(c.data));
	EXPECT_EQ(table(true)->rowCount(), c.climate ? 2 : 1);
	EXPECT_EQ(table(false)->rowCount(), c.boundary ? 6 : 5);
}

// A schedule concerns the boundary list alone, since boundary conditions refer to schedules.
// Climate and boundary items refresh both lists, as the colouring by use depends on the two
// together. Grid and material changes leave them as they are.
INSTANTIATE_TEST_SUITE_P(Cases, ListRefresh, ::testing::Values(
	RefreshCase{"DefinitionAdded", VlrProjectHandler::MT_DEFINITION_ADDED, 3, true, true},
	RefreshCase{"DefinitionRemoved", VlrProjectHandler::MT_DEFINITION_REMOVED, 0, true, true},
	RefreshCase{"ClimateItem", VlrProjectHandler::MT_LIST_ITEM_MODIFIED, 0, true, true},
	RefreshCase{"BoundaryItem", VlrProjectHandler::MT_LIST_ITEM_ADDED, 1, true, true},
	RefreshCase{"ScheduleItem", VlrProjectHandler::MT_LIST_ITEM_REMOVED, 2, false, true},
	RefreshCase{"WholeProject", VlrProjectHandler::MT_ALL, 0, true, true},
	RefreshCase{"Grid", VlrProjectHandler::MT_GRID, 0, false, false},
	RefreshCase{"Material", VlrProjectHandler::MT_MATERIAL_MODIFIED, 0, false, false}),
	[](const ::testing::TestParamInfo<RefreshCase> & i) { return std::string(i.param.label); });


TEST_F(ExteriorWallFixture, EditDefinitionByName) {
	QString opened;
	handleNextDialog([&]() { list(false)->editDefinition("Outside vapour diffusion"); }, [&](QDialog * d) {
		opened = d->findChild<QLineEdit *>("lineEditName")->text();
		EXPECT_EQ(combo(d, "comboBoxType")->currentIndex(), int(BoundaryCond::C_VaporDiffusion));
		screenshot(d, "bc-editor-vapdiff");
	}, false);
	EXPECT_EQ(opened, QString("Outside vapour diffusion"));
	// Opening by name also makes the row current, and it stays so after Cancel.
	EXPECT_EQ(table(false)->currentRow(), 1);
	// nothing opens: an unknown name, or the climate list
	const int steps = undoCount();
	// Differs from the real name in its first letter, so the lookup has to respect upper and lower
	// case. No dialog is expected, and so none is handled here.
	list(false)->editDefinition("outside vapour diffusion");
	list(true)->editDefinition("Vallornheim rain");
	EXPECT_EQ(undoCount(), steps);
}


TEST_F(ExteriorWallFixture, EveryConditionConfirmedUnchangedRunsToTheSameResults) {
	// twenty days keep the two runs short
	const QString original = VlrProjectTest::copyExample(m_tmp.m_path / "run", "ExteriorWall");
	VlrProjectTest::replaceInFile(original, "<KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter>",
								  "<KOR:Parameter name=\"Duration\" unit=\"d\">20</KOR:Parameter>");
	// Takes the place of the project loaded in SetUp, so that the shortened duration also ends up
	// in the saved copy.
	VlrProjectHandler::instance().loadProject(nullptr, original, true);
	ASSERT_TRUE(VlrProjectHandler::instance().isValid());
	const int steps = undoCount();
	for (bool climate : { true, false }) {
		QTableWidget * t = table(climate);
		for (int r = 0; r < t->rowCount(); ++r) {
			t->selectRow(r);
			handleNextDialog([&]() { listAction(climate, "actionEdit")->trigger(); }, [&](QDialog * d) {
				if (!climate && r == 4)
					screenshot(d, "bc-editor-rain");
			}, true);		// OK (a message box would fail the test)
		}
	}
	// One climate condition and five boundary conditions make the six steps.
	EXPECT_EQ(undoCount(), steps + 6);		// each confirmed edit is one step, also when nothing changed
	// Saved in the same folder as the original, so that relative paths in both projects lead to
	// the same files.
	const QString edited = QFileInfo(original).absolutePath() + "/ExteriorWallEdited.v6p";
	ASSERT_TRUE(VlrProjectHandler::instance().saveProject(nullptr, edited, false));

	// Runs both at the same time in the background. The shell's wait without arguments returns 0
	// whatever the runs return, so the check below covers just the shell; the result of each run
	// is read from its .rc file.
	const std::string cmd = solverRun(original) + " & " + solverRun(edited) + " & wait";
	ASSERT_EQ(std::system(cmd.c_str()), 0);
	for (const QString & f : { original, edited })
		ASSERT_EQ(VlrProjectTest::readFile(f + ".rc"), "0\n") << f.toStdString() << "\n" << VlrProjectTest::readFile(f + ".out");
	const auto expected = resultRows(resultDirOf(original));
	// Two empty sets of results would be equal as well. These checks make sure that there is
	// something to compare.
	ASSERT_GE(expected.size(), 10u);
	for (const auto & file : expected)
		ASSERT_FALSE(file.second.empty()) << file.first;
	EXPECT_EQ(resultRows(resultDirOf(edited)), expected);
}


TEST_F(ExteriorWallFixture, ScreenshotsOfThePipeAndAshraePages) {
	VlrBoundaryConditionEditDialog dlg(m_window.get());
	BoundaryCond bc;
	bc.m_name = "Pipe";
	bc.m_type = BoundaryCond::C_HeatConduction;
	bc.m_kind = BoundaryCond::K_PipeCollectorModel;
	runEditor(dlg, bc, -1, [](QDialog * d) {
		screenshot(d, "bc-editor-pipe");
		QWidget * page = currentPage(d);
		// Fatal inside a lambda leaves just the lambda; the dialog is then cancelled and the test
		// goes on with the next page.
		ASSERT_NE(qobject_cast<VlrBoundaryConditionWidgetHeatCondPipeModel *>(page), nullptr);
		EXPECT_EQ(combo(d, "comboBoxType")->currentText(), QString("Heat conduction"));
		EXPECT_EQ(combo(d, "comboBoxKind")->currentData().toInt(), int(BoundaryCond::K_PipeCollectorModel));
		// a new pipe: a defined supply temperature, fed by no other interface
		EXPECT_EQ(page->findChild<QComboBox *>("comboBoxPipeModelType")->currentText(),
				  QString("Supply temperature - defined parameter"));
		EXPECT_FALSE(page->findChild<QCheckBox *>("checkBoxPipeCollectorOtherInterfaceSelection")->isChecked());
		EXPECT_FALSE(page->findChild<QComboBox *>("comboBoxConnectedInterface")->isEnabled());
		// the climate rows that model takes, each still to be chosen; no heat load row
		QStringList rows;
		// The selector also holds labels of rows this model does not take, so the hidden ones are
		// passed over.
		for (QLabel * l : page->findChild<VlrCCSelectorWidget *>("widgetCCSelect")->findChildren<QLabel *>())
			if (l->isVisible())
				rows << l->text();
		EXPECT_EQ(rows, QStringList({ "Temperature", "Mass flow rate", "Heat transfer coefficient" }));
		for (int r = 0; r < 3; ++r) {
			EXPECT_TRUE(row(page, r)->isVisible() && row(page, r)->isEnabled()) << r;
			EXPECT_EQ(row(page, r)->currentText(), VlrCCSelectorWidget::placeholderText()) << r;
		}
		EXPECT_FALSE(row(page, 3)->isVisible());
		// the parameters in display units: the three sizes to be entered (marked), the
		// pipe's conductivity and the fluid's heat capacity at their defaults, the whole pipe
		struct Parameter { const char * label; const char * edit; const char * text; bool valid; };
		const Parameter parameters[] = {
			{ "labelPipeCollectorLength", "lineEditPipeCollectorLength", "", false },
			{ "labelPipeCollectorThickness", "lineEditPipeCollectorThickness", "", false },
			{ "labelPipeCollectorDiameter", "lineEditPipeCollectorDiameter", "", false },
			{ "labelPipeCollectorThermalConductivity", "lineEditPipeCollectorThermalConductivity", "0.4", true },
			{ "labelPipeCollectorFluidHeatCapacity", "lineEditPipeCollectorFluidHeatCapacity", "4180", true } };
		// Goes with parameters by position; a new entry there needs its unit here and a higher
		// count in the loop.
		const char * const units[] = { "[m]:", "[mm]:", "[mm]:", "[W/(m\u00b7K)]:", "[J/(kg\u00b7K)]:" };
		for (std::size_t i = 0; i < 5; ++i) {
			const Parameter & p = parameters[i];
			QLabel * label = page->findChild<QLabel *>(p.label);
			Wendle::ValidatingLineEdit * edit = page->findChild<Wendle::ValidatingLineEdit *>(p.edit);
			ASSERT_TRUE(label != nullptr && edit != nullptr) << p.edit;
			EXPECT_TRUE(label->isVisible() && edit->isVisible() && edit->isEnabled()) << p.edit;
			EXPECT_TRUE(label->text().endsWith(QString::fromUtf8(units[i]))) << label->text().toStdString();
			EXPECT_EQ(edit->text(), QString(p.text)) << p.edit;
			// An empty size is marked as invalid, so the user has to enter it, while the fields
			// with defaults can be left as they are.
			EXPECT_EQ(edit->isValid(), p.valid) << p.edit;
		}
		EXPECT_EQ(page->findChild<QDoubleSpinBox *>("doubleSpinBoxModelFraction")->text(), QString("100%"));
		// the glycol inputs belong to the adaptive model only
		EXPECT_FALSE(page->findChild<QWidget *>("comboBoxGlycolKind")->isVisible());
		EXPECT_FALSE(page->findChild<QWidget *>("doubleSpinBoxGlycolContent")->isVisible());
		for (const char * name : { "checkBoxPipeCollectorT0", "checkBoxPipeCollectorTr", "checkBoxPipeCollectorQdot",
								   "checkBoxPipeCollectorHeatTransmission" }) {
			QCheckBox * box = page->findChild<QCheckBox *>(name);
			EXPECT_TRUE(box->isVisible() && !box->isChecked()) << name;
		}
		// Looks for texts that do not fit their widgets; describe() names them if the check fails.
		const QList<ClippedText> clipped = clippedTexts(d);
		EXPECT_TRUE(clipped.isEmpty()) << describe(clipped).toStdString();
	}, false);
	// The first dialog was cancelled, so the condition is as it was before and can be used again
	// with another type and kind.
	bc.m_type = BoundaryCond::C_WindDrivenRain;
	bc.m_kind = BoundaryCond::K_ASHRAE160RainModel;
	runEditor(dlg, bc, -1, [](QDialog * d) {
		EXPECT_EQ(currentPage(d)->objectName(), QString("VlrBoundaryConditionWidgetWindDrivenRainASHRAE160"));
		screenshot(d, "bc-editor-ashrae160");
		QWidget * page = currentPage(d);
		EXPECT_EQ(combo(d, "comboBoxKind")->currentText(), QString("Wind driven rain model according to ASHRAE 160"));
		// the five climate quantities of the model, each still to be chosen
		for (int r = 0; r < 5; ++r) {
			// Visible and enabled, but still on the placeholder: the model needs these quantities,
			// and none is chosen for the user.
			EXPECT_TRUE(row(page, r)->isVisible() && row(page, r)->isEnabled()) << r;
			EXPECT_EQ(row(page, r)->currentText(), VlrCCSelectorWidget::placeholderText()) << r;
		}
		// the model's start values: medium exposure of a low building, below a low-slope roof
		EXPECT_EQ(page->findChild<QComboBox *>("comboBoxRainExposureFactor")->currentText(),
				  QString("1.0 - medium exposure, building height < 10 m"));
		EXPECT_EQ(page->findChild<QComboBox *>("comboBoxRainDepositionFactor")->currentText(),
				  QString("0.50 - below low-slope roof"));
		// The start values below are what a user gets without typing; they are compared as text in
		// the unit of the label.
		EXPECT_EQ(page->findChild<QLineEdit *>("lineEditMinRainTemp")->text(), QString("-2"));
		EXPECT_TRUE(page->findChild<QLabel *>("labelMinRainTemp")->text().endsWith(QString::fromUtf8("[\u00b0C]:")));
		EXPECT_EQ(page->findChild<QLineEdit *>("lineEditSurfaceLiquidFraction")->text(), QString("1"));
		const QList<ClippedText> clipped = clippedTexts(d);
		EXPECT_TRUE(clipped.isEmpty()) << describe(clipped).toStdString();
	}, false);
}

} // namespace
