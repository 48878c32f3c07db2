/*	The climate condition selector as a condition editor and its user use it: references
	shown and read back, the checks of a row, the button, creating a condition from a row,
	and the entries that standard interfaces generate; uniqueName for new definitions.
*/
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_GeneratedClimateCondName.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceModelKey.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <KOR_Parameter.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrCCSelectorWidget.h"
#include "VlrMainWindow.h"
#include "VlrParameterFromString.h"
#include "VlrProjectHandler.h"
#include "VlrTestFixture.h"
#include "VlrUndoStack.h"
#include "VlrUniqueName.h"
#include "VlrWorkerQueue.h"

using VALLORN::ClimateCond;
using namespace VallornGuiTest;

namespace {

struct Named {
	std::string m_name;
};

// One call of uniqueName: base is the wanted name, names are those already taken. The label
// becomes part of the test name, so it must be unique and limited to letters, digits and
// underscores.
struct UniqueNameCase {
	const char *				label;
	std::string					base;
	std::vector<std::string>	names;
	std::string					expected;
};

class UniqueNameTest : public ::testing::TestWithParam<UniqueNameCase> {};

TEST_P(UniqueNameTest, GivesFirstFreeCandidate) {
	std::vector<Named> list;
	for (const std::string & n : GetParam().names)
		list.push_back(Named{n});
	EXPECT_EQ(uniqueName(GetParam().base, list), GetParam().expected);
}

// The rule behind the table: an empty list returns the base unchanged, number included. Otherwise
// the base is cut at its last bracket, the bare stem is tried first, then " [2]", " [3]" and so
// on. With Wall, Wall [2], Wall [3] and Wall [4] taken, "Wall [3]" gives "Wall [5]". Blanks are
// dropped only along with a bracket: "Wall  " keeps its two and gains a third from the suffix.
INSTANTIATE_TEST_SUITE_P(Cases, UniqueNameTest, ::testing::Values(
	UniqueNameCase{"EmptyListKeepsBase", "Wall [3]", {}, "Wall [3]"},
	UniqueNameCase{"StemFree", "Wall [3]", {"Roof"}, "Wall"},
	UniqueNameCase{"NextNumberAfterTwo", "Outside [2]", {"Outside", "Outside [2]"}, "Outside [3]"},
	UniqueNameCase{"SkipsTakenNumbers", "Wall [3]", {"Wall", "Wall [2]", "Wall [3]", "Wall [4]"}, "Wall [5]"},
	UniqueNameCase{"OtherNameOnly", "New boundary condition [4]", {"Inside"}, "New boundary condition"},
	UniqueNameCase{"LeadingBracketGivesEmptyStem", "[2]", {"a"}, ""},
	UniqueNameCase{"EmptyStemTaken", "[2]", {""}, " [2]"},
	UniqueNameCase{"TrailingBlanksKeptWithoutBracket", "Wall  ", {"Wall  "}, "Wall   [2]"},
	UniqueNameCase{"CaseSensitive", "wall", {"Wall"}, "wall"},
	UniqueNameCase{"CutAtLastBracket", "A [x] [2]", {"A [x]"}, "A [x] [2]"}),
	[](const ::testing::TestParamInfo<UniqueNameCase> & i) { return std::string(i.param.label); });


// The literals pin the short form, without padding zeros or rounding to six digits; the loop then
// checks the promise that matters for stored values, that parsing the text gives the same double.
TEST(ShortestRoundTripText, ReadsBackExactly) {
	EXPECT_EQ(shortestRoundTripText(20.0), "20");
	EXPECT_EQ(shortestRoundTripText(101325.5), "101325.5");
	EXPECT_EQ(shortestRoundTripText(0.1234567), "0.1234567");
	EXPECT_EQ(shortestRoundTripText(-1e-8), "-1e-08");
	// Compared with == on purpose, without a tolerance: 1.0 / 3.0 has no finite decimal form, so
	// it only passes if enough digits are written.
	for (double v : { 0.1, 1.0 / 3.0, 293.15, 6.02214076e23, -0.0 })
		EXPECT_EQ(std::stod(shortestRoundTripText(v)), v) << v;
}


/*! A project in the handler with a few climate conditions and a selector with rows for
	Temperature, VaporPressure and the additional ambient temperature.
*/
class CCSelectorTest : public VlrProgramFixture {
protected:
	// The order matters: the window must exist before the project is created in its handler, and
	// the conditions are in the project before the selector is built. A failed ASSERT here skips
	// the test body, but TearDown still runs and copes with a null m_sel.
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// the main window owns the project handler and the undo stack
		m_window.reset(new VlrMainWindow);
		// Lets work queued at window start run out first, so that it cannot overlap with the
		// project created next.
		ASSERT_TRUE(waitUntil([this]() { return !VlrWorkerQueue::instance().hasQueuedWorkers(); }, 30000));
		VlrProjectHandlerTestAccess::createProject(VlrProjectHandler::instance());
		// One condition fits the Temperature row and one the VaporPressure row; "Indoor RH" fits
		// neither and serves the tests for a wrong condition type.
		addCC("Outdoor T", ClimateCond::C_Temperature);
		addCC("Indoor RH", ClimateCond::C_RelativeHumidity);
		addCC("Vapour", ClimateCond::C_VaporPressure);
		m_sel.reset(new VlrCCSelectorWidget);
		// The order of these three calls fixes the row numbers used by combo(), button() and
		// type(): 0 Temperature, 1 VaporPressure, 2 the additional ambient temperature.
		m_sel->addClimateCondition(ClimateCond::C_Temperature);
		m_sel->addClimateCondition(ClimateCond::C_VaporPressure, "My label");
		m_sel->addAdditionalClimateCondition(VALLORN::FieldCond::AC_AmbientTemperature);
		// Has to be shown, since isVisible() is false for children of a hidden widget and the
		// tests on hiding rows rely on it.
		m_sel->show();
	}
	void TearDown() override {
		// The selector goes before the window, because the window owns the project handler and
		// undo stack that the selector works with.
		m_sel.reset();
		m_window.reset();
		VlrProgramFixture::TearDown();
	}
	// Appends straight to the project, past the undo stack and without telling the selector. Rows
	// that are already filled list the new condition only after the next setClimateConditionName
	// call.
	void addCC(const std::string & name, ClimateCond::condition_t type) {
		ClimateCond cc;
		cc.m_name = name;
		cc.m_type = type;
		cc.m_kind = ClimateCond::K_Constant;
		// The unit is looked up from the condition type, so the value 5 gets a matching unit for
		// temperature, humidity and pressure alike.
		cc.m_para[ClimateCond::P_ConstantValue] = KOR::Parameter("ConstantValue", 5, VALLORN::KeywordList::Unit("ClimateCond::condition_t", type));
		VlrProjectHandler::instance().project().conditions.climateConditions.push_back(cc);
	}
	/*! The combo box and button of the n-th row. */
	QComboBox * combo(int row) { return m_sel->findChildren<QComboBox *>()[row]; }
	// Relies on each row having exactly one button, so that button and combo box of a row share an
	// index. The index is not checked.
	QPushButton * button(int row) { return m_sel->findChildren<QPushButton *>()[row]; }
	/*! Replaces the edit text as a user types it. */
	void type(int row, const QString & text) {
		// Goes through key events rather than setText(), so the edit signals fire as they do for a
		// user. No Tab follows: focus stays in the row, and the tests expect button and reference
		// to be right already.
		QLineEdit * e = combo(row)->lineEdit();
		e->setFocus();
		e->selectAll();
		QTest::keyClick(e, Qt::Key_Delete);
		QTest::keyClicks(e, text);
	}
	/*! Fills the climate condition editor with a valid constant of 20 (in the shown unit). */
	static void fillConstant(QDialog * d) {
		// The enum value is used as the index, so this picks the constant kind only while the box
		// lists the kinds in enum order.
		d->findChild<QComboBox *>("comboBoxKind")->setCurrentIndex(ClimateCond::K_Constant);
		QLineEdit * e = d->findChild<QLineEdit *>("lineEditConstant");
		// ASSERT leaves only this function, not the calling test; the failure is still recorded.
		ASSERT_NE(e, nullptr);
		e->selectAll();
		QTest::keyClick(e, Qt::Key_Delete);
		QTest::keyClicks(e, "20");
		// Leaving the field ends the editing, so the value is taken over before the dialog is
		// accepted.
		QTest::keyClick(e, Qt::Key_Tab);
	}
	// The start value shows whether the selector wrote to the reference at all: a row on the
	// placeholder turns "untouched" into an empty string, a disabled row leaves it alone.
	std::string read(int ccType, const std::string & before = "untouched") {
		std::string ref = before;
		m_sel->climateConditionName(ccType, ref);
		return ref;
	}
	/*! The check of the row; the message of the box it showed, empty for none. */
	QString check(int ccType, bool & ok) {
		ok = true;
		// The check runs inside the watcher because a modal message box blocks the call until it
		// is answered; here it is answered with Ok.
		MessageBoxSeen seen = watchNextMessageBox([&]() { ok = m_sel->checkClimateConditionInput(ccType); },
												  QMessageBox::Ok, nullptr, 2000);
		return seen.appeared ? seen.text : QString();
	}

	int undoCount() { return VlrUndoStack::instance().count(); }
	// Triggers the window's action, as the menu does, instead of calling the undo stack directly.
	void undo() { m_window->action("actionUndo")->trigger(); }

	// Declared before m_sel: members are destroyed in reverse order, so the selector would go
	// first even without TearDown.
	std::unique_ptr<VlrMainWindow>			m_window;
	std::unique_ptr<VlrCCSelectorWidget>	m_sel;
};


TEST_F(CCSelectorTest, RowsEntriesAndLabels) {
	// An empty reference refills the row from the project and puts it on the placeholder.
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "");
	m_sel->setClimateConditionName(ClimateCond::C_VaporPressure, "");
	QComboBox * t = combo(0);
	// Placeholder, "Outdoor T" and the location entry; the other two project conditions are left
	// out because their type does not match the row.
	ASSERT_EQ(t->count(), 3);
	EXPECT_EQ(t->itemText(0), VlrCCSelectorWidget::placeholderText());
	EXPECT_EQ(t->itemText(0), QString("<select or create new...>"));
	EXPECT_EQ(t->itemText(1), QString("Outdoor T"));
	EXPECT_TRUE(t->itemText(2).startsWith("[Current location]::"));
	// Item data of -1 marks the location entry; other tests find it by this value.
	EXPECT_EQ(t->itemData(2).toInt(), -1);
	EXPECT_EQ(t->itemData(2, Qt::UserRole + 1).toString(), t->itemText(2));
	// vapour pressure has no location entry
	ASSERT_EQ(combo(1)->count(), 2);
	EXPECT_EQ(combo(1)->itemText(1), QString("Vapour"));
	QList<QLabel *> labels = m_sel->findChildren<QLabel *>();
	ASSERT_EQ(labels.size(), 3);
	EXPECT_EQ(labels[1]->text(), QString("My label"));
	EXPECT_TRUE(labels[0]->toolTip().endsWith("[Temperature]")) << labels[0]->toolTip().toStdString();
	EXPECT_TRUE(labels[1]->toolTip().endsWith("[VaporPressure]"));
	// The placeholder text itself must never end up in a condition: it reads back as an empty
	// reference.
	EXPECT_EQ(read(ClimateCond::C_Temperature), "");
}


// A reference put into a row and what comes back. The two differ where the row normalises a typed
// constant.
struct RoundTripCase {
	const char *	label;
	int				ccType;
	std::string		reference;
	bool			typed;		///< typed by the user instead of given by the condition
	QString			shown;		///< empty: not checked
	std::string		readBack;
};

// WithParamInterface instead of TestWithParam, because CCSelectorTest already derives from the
// gtest base class and a second copy would be ambiguous.
class CCSelectorRoundTrip : public CCSelectorTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(CCSelectorRoundTrip, ShowsAndReadsBack) {
	const RoundTripCase & c = GetParam();
	// Covers just the two rows added by condition type; a type other than C_Temperature is taken
	// as the VaporPressure row.
	const int row = c.ccType == ClimateCond::C_Temperature ? 0 : 1;
	if (c.typed) {
		m_sel->setClimateConditionName(c.ccType, "");
		type(row, QString::fromStdString(c.reference));
	}
	else {
		m_sel->setClimateConditionName(c.ccType, c.reference);
	}
	if (!c.shown.isEmpty()) {
		EXPECT_EQ(combo(row)->currentText().toStdString(), c.shown.toStdString());
	}
	EXPECT_EQ(read(c.ccType), c.readBack);
}

// The location reference is shown with a capital C but read back in lower case; on VaporPressure,
// which has no such entry, it stays plain text. Typed constants are rewritten in shortest form
// with their unit kept, not converted: "20.000 C" gives "20 C", "293.15 K" stays. Without a unit
// the text is no constant and is only trimmed, so " 20 " gives "20".
INSTANTIATE_TEST_SUITE_P(Cases, CCSelectorRoundTrip, ::testing::Values(
	RoundTripCase{"LocationOnTemperature", ClimateCond::C_Temperature, "[current location]::Temperature", false,
				  "[Current location]::Temperature", "[current location]::Temperature"},
	RoundTripCase{"LocationOnVaporPressureIsText", ClimateCond::C_VaporPressure, "[current location]::Temperature", false,
				  "[current location]::Temperature", "[current location]::Temperature"},
	RoundTripCase{"ProjectCondition", ClimateCond::C_Temperature, "Outdoor T", false, "Outdoor T", "Outdoor T"},
	RoundTripCase{"UnknownNameAsText", ClimateCond::C_Temperature, "Gone", false, "Gone", "Gone"},
	RoundTripCase{"Constant", ClimateCond::C_Temperature, "20 C", true, "20 C", "20 C"},
	RoundTripCase{"ConstantTrailingZeros", ClimateCond::C_Temperature, "20.000 C", true, "", "20 C"},
	RoundTripCase{"ConstantKelvin", ClimateCond::C_Temperature, "293.15 K", true, "", "293.15 K"},
	RoundTripCase{"ConstantKeepsAllDigits", ClimateCond::C_VaporPressure, "101325.5 Pa", true, "", "101325.5 Pa"},
	RoundTripCase{"ConstantSevenDigits", ClimateCond::C_Temperature, "0.1234567 C", true, "", "0.1234567 C"},
	RoundTripCase{"NoUnitKeptAsText", ClimateCond::C_Temperature, " 20 ", true, "", "20"}),
	[](const ::testing::TestParamInfo<RoundTripCase> & i) { return std::string(i.param.label); });


struct CheckCase {
	const char *	label;
	int				ccType;
	std::string		reference;	///< typed into the row
	QString			message;	///< empty: passes
};

class CCSelectorCheck : public CCSelectorTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CCSelectorCheck, MessageOrPass) {
	const CheckCase & c = GetParam();
	const int row = c.ccType == ClimateCond::C_Temperature ? 0 : 1;
	// Set as a condition's reference, not by key strokes; a text that matches no entry stays in
	// the edit field and is checked there.
	m_sel->setClimateConditionName(c.ccType, c.reference);
	bool ok = false;
	const QString msg = check(c.ccType, ok);
	// An empty expected message also stands for a passed check, so result and message box are
	// tested against each other.
	EXPECT_EQ(ok, c.message.isEmpty());
	EXPECT_EQ(msg.toStdString(), c.message.toStdString());
	if (!ok && c.message.startsWith("The unit")) {
		// the offending text is selected for retyping
		EXPECT_EQ(combo(row)->lineEdit()->selectedText(), combo(row)->currentText());
	}
}

// Expected when the text is neither a known condition nor a value with a known unit. A generated
// name that no longer exists gets a shorter message.
const QString MSG_FORMAT("There is not such climate condition defined, or the parameter string has an invalid format "
						 "(expected '<value> <unit>'). Possibly the entered unit is invalid/unknown.");

// Three failures to keep apart: "Indoor RH" is found in the project although the Temperature row
// does not list it, so the type is reported; "%" is a known unit that does not convert to K, so
// the units are named; "Grad" is unknown, so the format message appears.
INSTANTIATE_TEST_SUITE_P(Cases, CCSelectorCheck, ::testing::Values(
	CheckCase{"Location", ClimateCond::C_Temperature, "[current location]::Temperature", ""},
	CheckCase{"LocationOnVaporPressure", ClimateCond::C_VaporPressure, "[current location]::Temperature", MSG_FORMAT},
	CheckCase{"ProjectCondition", ClimateCond::C_Temperature, "Outdoor T", ""},
	CheckCase{"OtherType", ClimateCond::C_Temperature, "Indoor RH",
			  "The selected climate condition definition does not have the correct condition type."},
	CheckCase{"Constant", ClimateCond::C_Temperature, "20 C", ""},
	CheckCase{"ConstantOtherUnitSameBase", ClimateCond::C_Temperature, "293.15 K", ""},
	CheckCase{"WrongUnit", ClimateCond::C_Temperature, "50 %",
			  "The unit '%' entered for this constant climate condition parameter cannot be converted to the "
			  "requested parameter unit 'K'."},
	CheckCase{"NoUnit", ClimateCond::C_Temperature, "20", MSG_FORMAT},
	CheckCase{"UnknownUnit", ClimateCond::C_Temperature, "20 Grad", MSG_FORMAT},
	CheckCase{"Placeholder", ClimateCond::C_Temperature, "",
			  "A climate condition is required. Please select a climate condition or enter a constant value."}),
	[](const ::testing::TestParamInfo<CheckCase> & i) { return std::string(i.param.label); });


TEST_F(CCSelectorTest, DisabledRowPassesAndLeavesReference) {
	// The placeholder would fail the check in an enabled row, so passing below shows that the
	// disabled row is skipped.
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "");
	m_sel->setClimateConditionInputEnabled(ClimateCond::C_Temperature, false);
	bool ok = false;
	EXPECT_EQ(check(ClimateCond::C_Temperature, ok), QString());
	EXPECT_TRUE(ok);
	EXPECT_EQ(read(ClimateCond::C_Temperature, "kept"), "kept");
	EXPECT_TRUE(combo(0)->isVisible());
	// Unlike setClimateConditionInputEnabled, which leaves the row visible, this hides both combo
	// box and button. Switching it on again also enables the input, although that was disabled
	// separately before.
	m_sel->setClimateConditionEnabled(ClimateCond::C_Temperature, false);
	EXPECT_FALSE(combo(0)->isVisible());
	EXPECT_FALSE(button(0)->isVisible());
	m_sel->setClimateConditionEnabled(ClimateCond::C_Temperature, true);
	EXPECT_TRUE(combo(0)->isVisible());
	EXPECT_TRUE(combo(0)->isEnabled());
}


TEST_F(CCSelectorTest, ButtonTextAndState) {
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "");
	EXPECT_EQ(button(0)->text(), QString("Create new..."));
	EXPECT_TRUE(button(0)->isEnabled());
	// a project name of any type gives Edit...
	type(0, "Indoor RH");
	EXPECT_EQ(button(0)->text(), QString("Edit..."));
	type(0, "Outdoor T");
	EXPECT_EQ(button(0)->text(), QString("Edit..."));
	type(0, "20 C");
	EXPECT_EQ(button(0)->text(), QString("Create new..."));
	// the location entry disables the button until its text is edited
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "[current location]::Temperature");
	EXPECT_FALSE(button(0)->isEnabled());
	// End drops a selection, so Backspace removes just the last character and the text stops
	// matching the location entry.
	QTest::keyClick(combo(0)->lineEdit(), Qt::Key_End);
	QTest::keyClick(combo(0)->lineEdit(), Qt::Key_Backspace);
	EXPECT_TRUE(button(0)->isEnabled());
	// a disabled row on the location entry keeps its button disabled
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "[current location]::Temperature");
	// Enabling the input must not simply enable the button as well: the location entry still
	// decides its state.
	m_sel->setClimateConditionInputEnabled(ClimateCond::C_Temperature, true);
	EXPECT_FALSE(button(0)->isEnabled());
}


/*! Presses the row's button; the name the climate condition editor proposes, accepted or
	cancelled as asked.
*/
struct CreateCase {
	const char *	label;
	// When empty, nothing is typed and the row stays on the placeholder.
	std::string		typed;
	std::string		proposed;
};

class CCSelectorCreate : public CCSelectorTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CCSelectorCreate, ProposesNameAndAddsOnAccept) {
	// Takes the default name, so that the placeholder case has to arrive at "New climate condition
	// [2]".
	addCC("New climate condition", ClimateCond::C_Temperature);
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "");
	if (!GetParam().typed.empty())
		type(0, QString::fromStdString(GetParam().typed));
	// A reference to the vector, not to an element: it stays valid when adding a condition
	// reallocates the storage.
	std::vector<ClimateCond> & list = VlrProjectHandler::instance().project().conditions.climateConditions;
	const size_t before = list.size();
	QString proposedName;
	// cancelled: nothing added, nothing signalled
	int emitted = 0;
	// The lambda captures locals by reference and stays connected until m_sel is destroyed in
	// TearDown, so the signal must not fire after the test body has ended.
	QObject::connect(m_sel.get(), &VlrCCSelectorWidget::climateConditionEdited, [&](int t, QString n) {
		++emitted;
		EXPECT_EQ(t, int(ClimateCond::C_Temperature));
		proposedName = n;
	});
	EXPECT_TRUE(handleNextDialog([&]() { QTest::mouseClick(button(0), Qt::LeftButton); }, nullptr, false));
	EXPECT_EQ(list.size(), before);
	EXPECT_EQ(emitted, 0);
	// Cancelling left the row as it was, so a second click proposes the same name; this time the
	// editor is filled in and accepted.
	EXPECT_TRUE(handleNextDialog([&]() { QTest::mouseClick(button(0), Qt::LeftButton); }, &fillConstant, true));
	ASSERT_EQ(list.size(), before + 1);
	EXPECT_EQ(list.back().m_name, GetParam().proposed);
	EXPECT_EQ(list.back().m_type, ClimateCond::C_Temperature);
	EXPECT_EQ(emitted, 1);
	EXPECT_EQ(proposedName.toStdString(), GetParam().proposed);
	// the row lists the new condition only after the owner refills it
	EXPECT_EQ(combo(0)->findText(QString::fromStdString(GetParam().proposed)), -1);
	// A single undo takes the new condition out again, so creating it has to be one step on the
	// stack.
	undo();
	EXPECT_EQ(list.size(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, CCSelectorCreate, ::testing::Values(
	CreateCase{"TypedConstant", "20 C", "20 C"},
	CreateCase{"Placeholder", "", "New climate condition [2]"}),
	[](const ::testing::TestParamInfo<CreateCase> & i) { return std::string(i.param.label); });


TEST_F(CCSelectorTest, EditExistingPushesModification) {
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "Outdoor T");
	QString edited;
	QObject::connect(m_sel.get(), &VlrCCSelectorWidget::climateConditionEdited, [&](int, QString n) { edited = n; });
	// Compared with a count taken here, so the test does not depend on what the stack held before.
	const int before = undoCount();
	EXPECT_TRUE(handleNextDialog([&]() { QTest::mouseClick(button(0), Qt::LeftButton); }, &fillConstant, true));
	EXPECT_EQ(edited, QString("Outdoor T"));
	EXPECT_EQ(undoCount(), before + 1);
	// Still the three conditions from SetUp: the edited one is replaced, not added a second time.
	EXPECT_EQ(VlrProjectHandler::instance().project().conditions.climateConditions.size(), 3u);
}


// Entries generated from standard interfaces are not stored among the project's climate
// conditions; the row derives them from the interfaces whenever it is refilled.
TEST_F(CCSelectorTest, GeneratedEntriesOnePerStandardInterface) {
	VALLORN::Interface iface;
	iface.m_name = "Inside";
	iface.m_type = VALLORN::Interface::IT_EngineeringIndoor;
	iface.m_climateTypeIndoor = VALLORN::Interface::CTI_IndoorDIN4108_2014;
	// Built with the library function rather than written out, so the test compares with the name
	// the library really gives for this interface.
	const std::string name = VALLORN::generatedClimateCondName(ClimateCond::C_Temperature,
															   VALLORN::InterfaceModelKey(iface), iface);
	ASSERT_FALSE(name.empty());
	std::vector<VALLORN::Interface> & ifaces = VlrProjectHandler::instance().project().conditions.interfaces;
	ifaces.push_back(iface);
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, name);
	EXPECT_EQ(combo(0)->currentText().toStdString(), name);
	// -2 marks a generated entry, as -1 marks the location. Neither has a definition to edit,
	// hence the disabled button.
	EXPECT_EQ(combo(0)->currentData().toInt(), -2);
	EXPECT_FALSE(button(0)->isEnabled());
	bool ok = false;
	EXPECT_EQ(check(ClimateCond::C_Temperature, ok), QString());
	EXPECT_TRUE(ok);
	EXPECT_EQ(read(ClimateCond::C_Temperature), name);
	// a second interface with the same model gives the same name twice
	ifaces.push_back(iface);
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, "");
	int found = 0;
	for (int i = 0; i < combo(0)->count(); ++i)
		if (combo(0)->itemText(i).toStdString() == name && combo(0)->itemData(i).toInt() == -2)
			++found;
	// Entries are not merged by name: two interfaces give two entries with equal text.
	EXPECT_EQ(found, 2);
	// the interface gone: the generated name no longer checks
	m_sel->setClimateConditionName(ClimateCond::C_Temperature, name);
	// The row is not refilled and still shows the entry, so the check has to look at the project's
	// current interfaces, not at the item data alone.
	ifaces.clear();
	EXPECT_EQ(check(ClimateCond::C_Temperature, ok), QString("There is not such climate condition defined."));
	EXPECT_FALSE(ok);
}


TEST_F(CCSelectorTest, AdditionalRowUsesTemperature) {
	m_sel->setAdditionalClimateConditionName(VALLORN::FieldCond::AC_AmbientTemperature, "Outdoor T");
	EXPECT_EQ(combo(2)->currentText(), QString("Outdoor T"));
	// The first -1 is the item data of the location entry, the second is findData's result for
	// "not found". The row has this entry because it is treated as a temperature.
	EXPECT_NE(combo(2)->findData(-1), -1);
	type(2, "20.0 C");
	std::string ref;
	m_sel->additionalClimateConditionName(VALLORN::FieldCond::AC_AmbientTemperature, ref);
	// Returned as typed, whereas a row added by condition type shortens such a constant, as from
	// "20.000 C" to "20 C".
	EXPECT_EQ(ref, "20.0 C");
	m_sel->setAdditionalClimateConditionName(VALLORN::FieldCond::AC_AmbientTemperature, "Vapour");
	// Watches the box directly because check() serves only the rows added by condition type and
	// drops the title, which is tested here too.
	MessageBoxSeen seen = watchNextMessageBox([&]() {
		EXPECT_FALSE(m_sel->checkAdditionalClimateConditionInput(VALLORN::FieldCond::AC_AmbientTemperature)); },
		QMessageBox::Ok, nullptr, 2000);
	EXPECT_EQ(seen.title, QString("Invalid climate condition"));
	EXPECT_EQ(seen.text, QString("The selected climate condition definition does not have the correct condition type."));
}

} // namespace
