/*	The model options page as the user drives it: balance equations, switches, default
	conditions, the time frame and the output settings, with the commands they push.
*/
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <VallornGuiTestSupport.h>

#include <VALLORN_Project.h>

#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrSimulationTestSupport.h"

namespace {

// Drives the page through its widgets, looked up by object name, and checks the result in the
// project data and on the undo stack. The fixture opens the simulation view before a test and adds
// helpers that type, click and toggle; they end by processing events, so page and project have
// settled before the next check. Where a test needs a certain starting state, it writes that state
// straight into the project and emits modified, which makes the page refresh. Module names are
// tested in both directions: the parameterised cases write them from the groups, other tests read
// them into the groups.
typedef VALLORN::Init I;

class ModelOptionsTest : public SimulationViewFixture {
protected:
	void SetUp() override {
		SimulationViewFixture::SetUp();
		openSimulationView();
	}
	// Gives the live project, not a copy, so a test can check it or change it directly. A direct
	// change bypasses the undo stack and does not show in the widgets until modified is emitted.
	VALLORN::Project & project() { return m_window->m_projectHandler.project(); }
	// Works with key events because setText would not emit editingFinished; Delete clears the
	// selected old text and Return commits the new one.
	void enter(QLineEdit * edit, const QString & text) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Delete);
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
		QApplication::processEvents();
	}
	/*! Sets the module name as a loaded project would have it, and refreshes. */
	void setModule(const char * module) {
		project().init.balanceEquationModule = module;
		// The assignment alone reaches no widget. Without this signal the groups would still show
		// the previous module, and the toggles that follow would start from the wrong state.
		emit m_window->m_projectHandler.modified(13, nullptr);
		QApplication::processEvents();
	}
	/*! Clicks a check box or radio button on its indicator, as a user does. */
	void click(QAbstractButton * b) {
		// The default click position is the centre of the widget, which can lie beyond the
		// indicator and text of a wide box and then toggles nothing.
		QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
		QApplication::processEvents();
	}
	// Flips the group, so the caller must know its present state. QGroupBox emits toggled but not
	// clicked from setChecked, so clicked is emitted by hand, after the change so that it carries
	// the new state.
	void clickGroup(const char * name) {
		QGroupBox * g = child<QGroupBox>(name);
		g->setChecked(!g->isChecked());
		emit g->clicked(g->isChecked());
		QApplication::processEvents();
	}
};

/*! Balance groups switched from an empty module, and the name written. */
struct ModuleCase {
	const char *				name;
	// Object names of the group boxes, toggled in this order once all balances are off.
	std::vector<const char *>	groups;
	bool						anisotropy;
	// The full expected name, with the leading BE that remains even without any balance.
	const char *				module;
};

// The click orders differ on purpose from the order in the names: moisture, air, energy must still
// give BEHeatAirMoisture, and VOC, clicked first, must end up as Pollutant behind Moisture.
const ModuleCase MODULE_CASES[] = {
	{ "energyOnly", { "groupBoxBalanceEnergy" }, false, "BEHeat" },
	{ "energyMoistureAir", { "groupBoxBalanceMoisture", "groupBoxBalanceAir", "groupBoxBalanceEnergy" }, false, "BEHeatAirMoisture" },
	{ "allWithAnisotropy", { "groupBoxBalanceVOC", "groupBoxBalanceSalt", "groupBoxBalanceMoisture", "groupBoxBalanceAir",
							 "groupBoxBalanceEnergy" }, true, "BEHeatAirMoisturePollutantSaltAnisotropic" },
	{ "none", {}, false, "BE" },
};

class ModuleCases : public ModelOptionsTest, public ::testing::WithParamInterface<ModuleCase> {};

TEST_P(ModuleCases, groupsWriteModuleNameInFixedOrder) {
	const ModuleCase & c = GetParam();
	// BEHeat has just the energy group on, so one toggle leaves no balance, and each group of the
	// case then goes from off to on.
	setModule("BEHeat");
	clickGroup("groupBoxBalanceEnergy");			// everything off first
	EXPECT_EQ(project().init.balanceEquationModule, "BE");
	for (const char * g : c.groups)
		clickGroup(g);
	if (c.anisotropy)
		click(child<QCheckBox>("checkBoxUseAnisotropy"));
	EXPECT_EQ(project().init.balanceEquationModule, c.module);
	// Takes back the last click only, so the earlier name differs from case to case and is checked
	// by inequality. For "none" the last click was the switch-off, and undo brings back BEHeat.
	undoStack()->undo();
	QApplication::processEvents();
	EXPECT_NE(project().init.balanceEquationModule, c.module);
}

// The case name becomes part of the test name, so it must be unique and hold only characters that
// are valid there.
INSTANTIATE_TEST_SUITE_P(Model, ModuleCases, ::testing::ValuesIn(MODULE_CASES),
						 [](const ::testing::TestParamInfo<ModuleCase> & i) { return std::string(i.param.name); });

} // namespace


TEST_F(ModelOptionsTest, moduleNameReadInAnyOrderAndLambdaOptionsFollowGroups) {
	// Moisture before Heat is the reverse of the order the page writes, yet both groups must be
	// recognised.
	setModule("BEMoistureHeat");
	EXPECT_TRUE(child<QGroupBox>("groupBoxBalanceEnergy")->isChecked());
	EXPECT_TRUE(child<QGroupBox>("groupBoxBalanceMoisture")->isChecked());
	EXPECT_FALSE(child<QGroupBox>("groupBoxBalanceAir")->isChecked());
	EXPECT_FALSE(child<QWidget>("widgetLambdaOptions")->isEnabled());
	// With moisture on, the lambda options were disabled; heat alone enables them.
	clickGroup("groupBoxBalanceMoisture");
	EXPECT_EQ(project().init.balanceEquationModule, "BEHeat");
	EXPECT_TRUE(child<QWidget>("widgetLambdaOptions")->isEnabled());
	click(child<QRadioButton>("radioButtonLambdaDesign"));
	EXPECT_EQ(project().init.lambdaSelection, I::LS_LambdaDesign);
}


TEST_F(ModelOptionsTest, uncheckedFlagIsUnsetAndKirchhoffWarns) {
	setModule("BEHeatMoisture");
	QCheckBox * gravity = child<QCheckBox>("checkBoxMoistureFlowUseGravity");
	click(gravity);
	EXPECT_TRUE(project().init.flags[I::F_UseBouyancyLiquid].isEnabled());
	click(gravity);
	// Switching off by click clears the flag entirely, which shows as an empty name and not as a
	// stored false.
	EXPECT_TRUE(project().init.flags[I::F_UseBouyancyLiquid].m_name.empty());
	EXPECT_FALSE(gravity->isChecked());

	QCheckBox * kirchhoff = child<QCheckBox>("checkBoxUseKirchoffPotential");
	// Makes sure the switch is off, so that the click below is the one that turns it on and raises
	// the message.
	if (kirchhoff->isChecked())
		click(kirchhoff);
	ASSERT_FALSE(project().init.flags[I::F_UseKirchhoffPotential].isEnabled());
	// The message appears during the click, so the click is passed in as a callback and the helper
	// hands back the text shown.
	const QString text = VallornGuiTest::answerNextMessageBox([&]() { click(kirchhoff); }, QMessageBox::Ok);
	EXPECT_EQ(text, "Do not use the Kirchhoff-potential when ice or salt model is enabled!");
	// The message only warns: after Ok the potential is on all the same.
	EXPECT_TRUE(project().init.flags[I::F_UseKirchhoffPotential].isEnabled());
}


TEST_F(ModelOptionsTest, startDateMovesEndAndKeepsDuration) {
	const double before = project().init.interval.duration();
	enter(child<QLineEdit>("lineEditStartDate"), "01.07.2010 12:00:00");
	EXPECT_EQ(project().init.intPara[I::IP_StartYear].m_value, 2010);
	// The start is stored as seconds from the beginning of the start year. January to June 2010
	// have 31 + 28 + 31 + 30 + 31 + 30 = 181 days, and noon adds 12 hours.
	EXPECT_DOUBLE_EQ(project().init.interval.m_para[VALLORN::Interval::P_Start].m_value, 181 * 86400.0 + 12 * 3600);
	EXPECT_DOUBLE_EQ(project().init.interval.duration(), before);
}


TEST_F(ModelOptionsTest, endDateGivesDurationAndEqualEndStoresNothing) {
	enter(child<QLineEdit>("lineEditStartDate"), "01.01.2010 00:00:00");
	QComboBox * unit = child<QComboBox>("comboBoxUnitDuration");
	// Fixes the display unit, so that the duration field can be compared with a number of days
	// below.
	unit->setCurrentIndex(unit->findText("d"));
	enter(child<QLineEdit>("lineEditEndDate"), "11.01.2012 00:00:00");
	// A reference, so the later checks read the current value and not the one at this point.
	const KOR::Parameter & d = project().init.interval.m_para[VALLORN::Interval::P_Duration];
	// 2010 and 2011 have 365 days each, and 11 January is 10 days further: 730 + 10 = 740.
	EXPECT_DOUBLE_EQ(d.m_value, 740 * 86400.0);
	// An end date is converted to a duration; the end parameter itself stays unset.
	EXPECT_TRUE(project().init.interval.m_para[VALLORN::Interval::P_End].m_name.empty());
	EXPECT_EQ(child<QLineEdit>("lineEditDuration")->text().toDouble(), 740);

	const int commands = undoStack()->count();
	// An end equal to the start would mean a duration of zero, so nothing is pushed and the 740
	// days remain.
	enter(child<QLineEdit>("lineEditEndDate"), "01.01.2010 00:00:00");
	EXPECT_EQ(undoStack()->count(), commands);
	EXPECT_DOUBLE_EQ(d.m_value, 740 * 86400.0);
	enter(child<QLineEdit>("lineEditDuration"), "740");		// the same again: nothing
	EXPECT_EQ(undoStack()->count(), commands);
}


TEST_F(ModelOptionsTest, durationFromEndShownInFittingUnit) {
	VALLORN::Interval & iv = project().init.interval;
	iv.m_para[VALLORN::Interval::P_Start].set("Start", 0, "s");
	// With the duration cleared, the page can get the length only from end minus start, 30 * 86400
	// s, and must show it as 30 d.
	iv.m_para[VALLORN::Interval::P_Duration].clear();
	iv.m_para[VALLORN::Interval::P_End].set("End", 30 * 86400.0, "s");
	emit m_window->m_projectHandler.modified(13, nullptr);
	QApplication::processEvents();
	EXPECT_EQ(child<QLineEdit>("lineEditDuration")->text().toDouble(), 30);
	EXPECT_EQ(child<QComboBox>("comboBoxUnitDuration")->currentText(), "d");
}


TEST_F(ModelOptionsTest, outputSettings) {
	QCheckBox * binary = child<QCheckBox>("checkBoxBinaryOutputs");
	// Starts from off whatever the default is, so the next click surely switches on.
	if (binary->isChecked())
		click(binary);
	click(binary);
	EXPECT_TRUE(project().outputs.binaryFormat.isEnabled());
	EXPECT_EQ(project().outputs.binaryFormat.m_name, "BinaryFormat");
	// The precision applies to ASCII output, so its field and label are disabled while binary is
	// on.
	EXPECT_FALSE(child<QSpinBox>("spinBoxOutputASCIIPrecision")->isEnabled());
	EXPECT_FALSE(child<QWidget>("labelOutputASCIIPrecision")->isEnabled());
	click(binary);
	QSpinBox * precision = child<QSpinBox>("spinBoxOutputASCIIPrecision");
	// Setting 4 first makes -1 a real change; setValue emits nothing when the value stays the
	// same.
	precision->setValue(4);
	precision->setValue(-1);
	EXPECT_EQ(project().outputs.intPara[VALLORN::Outputs::IP_AsciiPrecision].m_value, -1);
	QComboBox * unit = child<QComboBox>("comboBoxOutputTimeUnit");
	unit->setCurrentIndex(unit->findText("d"));
	EXPECT_EQ(project().outputs.timeUnit.name(), "d");
	enter(child<QLineEdit>("lineEditOverHygRH"), "98");
	// Typed in percent, stored as a fraction.
	EXPECT_DOUBLE_EQ(project().outputs.para[VALLORN::Outputs::P_MaximumHygricRH].m_value, 0.98);
}


TEST_F(ModelOptionsTest, outputRefreshDefaultsAndBadUnit) {
	project().outputs.para[VALLORN::Outputs::P_MaximumHygricRH].clear();
	// K is a known unit but not one of time. The page falls back to showing h, while the project
	// must keep K, because a refresh may not write back.
	project().outputs.timeUnit = KOR::Unit("K");
	const int commands = undoStack()->count();
	emit m_window->m_projectHandler.modified(14, nullptr);
	QApplication::processEvents();
	EXPECT_EQ(child<QLineEdit>("lineEditOverHygRH")->text().toDouble(), 95);
	EXPECT_EQ(child<QComboBox>("comboBoxOutputTimeUnit")->currentText(), "h");
	EXPECT_EQ(project().outputs.timeUnit.name(), "K");
	EXPECT_EQ(undoStack()->count(), commands);
}


TEST_F(ModelOptionsTest, defaultHumidityIsOfferedOnceWhicheverBalancesAreOn) {
	// one parameter, one field: in the moisture group, or in the heat group for heat-only runs
	auto shown = [this] {
		// A field counts only if it passes both tests: isHidden looks at the field's own hidden
		// state, whereas isEnabled is also false when a parent is disabled, as the children of an
		// unchecked group box are.
		QStringList names;
		for (const char * n : { "lineEditInitialRelativeHumidityT", "lineEditInitialRelativeHumidity" })
			if (!child<QLineEdit>(n)->isHidden() && child<QLineEdit>(n)->isEnabled())
				names << n;
		return names;
	};
	setModule("BEHeatMoisture");
	EXPECT_EQ(shown(), QStringList{ "lineEditInitialRelativeHumidity" });
	clickGroup("groupBoxBalanceMoisture");
	EXPECT_EQ(shown(), QStringList{ "lineEditInitialRelativeHumidityT" });
	enter(child<QLineEdit>("lineEditInitialRelativeHumidityT"), "65");
	EXPECT_DOUBLE_EQ(project().init.defaultInitialConditions[I::DIC_DefaultRelativeHumidity].m_value, 0.65);	// stored as a fraction
	// Back in the moisture group, the other field must show the 65 typed into the first one.
	clickGroup("groupBoxBalanceMoisture");
	EXPECT_EQ(child<QLineEdit>("lineEditInitialRelativeHumidity")->text(), "65");
}


TEST_F(ModelOptionsTest, initialTemperatureShownInDegreesCelsiusAndStoredInC) {
	EXPECT_EQ(child<QLabel>("labelInitialTemperatureUnit")->text(), QString::fromUtf8("\u00b0C"));
	enter(child<QLineEdit>("lineEditInitialTemperature"), "12");
	const KOR::Parameter & t = project().init.defaultInitialConditions[I::DIC_DefaultTemperature];
	// The degree sign belongs to the label only; the stored unit is named C, and 12 becomes
	// 285.15.
	EXPECT_EQ(t.m_ioUnit.name(), "C");
	EXPECT_DOUBLE_EQ(t.m_value, 12 + 273.15);	// the base value in K
}

// The salt balance refuses the Kirchhoff potential: choosing the salt balance switches it off in
// the same command (undo brings both back), and with the salt balance the switch can go off but
// not on again.
TEST_F(ModelOptionsTest, choosingSaltBalanceSwitchesKirchhoffPotentialOff) {
	setModule("BEHeatMoisture");
	QCheckBox * kirchhoff = child<QCheckBox>("checkBoxUseKirchoffPotential");
	// a new project has the potential on
	ASSERT_TRUE(project().init.flags[I::F_UseKirchhoffPotential].isEnabled());
	ASSERT_TRUE(kirchhoff->isChecked());
	const int commands = undoStack()->count();
	clickGroup("groupBoxBalanceSalt");
	EXPECT_EQ(project().init.balanceEquationModule, "BEHeatMoistureSalt");
	const KOR::Flag & flag = project().init.flags[I::F_UseKirchhoffPotential];
	// Here the flag keeps its name with state false, unlike the flag cleared by a click on its
	// box.
	EXPECT_EQ(flag.m_name, "UseKirchhoffPotential");
	EXPECT_FALSE(flag.m_state);
	EXPECT_FALSE(kirchhoff->isChecked());
	EXPECT_FALSE(kirchhoff->isEnabled());
	EXPECT_EQ(kirchhoff->toolTip(), "The salt balance takes the liquid flux from the liquid pressure: the Kirchhoff "
									"potential cannot be used with it.");
	// Both changes share one command; with two, a single undo would leave the project half
	// restored.
	ASSERT_EQ(undoStack()->count(), commands + 1);
	EXPECT_EQ(undoStack()->text(commands), "Balance equation combination changed");
	VallornGuiTest::screenshot(kirchhoff, "model-options-salt-without-kirchhoff");

	undoStack()->undo();
	QApplication::processEvents();
	EXPECT_EQ(project().init.balanceEquationModule, "BEHeatMoisture");
	EXPECT_TRUE(project().init.flags[I::F_UseKirchhoffPotential].isEnabled());
	EXPECT_TRUE(kirchhoff->isChecked());
	EXPECT_TRUE(kirchhoff->isEnabled());

	// an older salt project with the potential on: the switch stays usable to turn it off
	project().init.flags[I::F_UseKirchhoffPotential].set("UseKirchhoffPotential", true);
	// Set directly in the project, because the page itself does not let the potential be on
	// together with salt.
	setModule("BEHeatMoistureSalt");
	EXPECT_TRUE(kirchhoff->isChecked());
	ASSERT_TRUE(kirchhoff->isEnabled());
	click(kirchhoff);
	EXPECT_FALSE(project().init.flags[I::F_UseKirchhoffPotential].isEnabled());
	EXPECT_FALSE(kirchhoff->isEnabled());
}
