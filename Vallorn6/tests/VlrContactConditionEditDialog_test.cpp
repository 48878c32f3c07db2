/*	The contact condition editor driven as a user does: per type and kind what is written (and
	read back through the condition's writer and reader), the adaptive-foil chart, the checks
	on OK with the number ranges and the foil that vanished from the database.
*/
#include <functional>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <KOR_Exception.h>

#include <Plv_LineSeriesContentModel.h>

#include <VALLORN_ContactCond.h>
#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrConditionEditorTestSupport.h"
#include "VlrContactConditionEditDialog.h"
#include "VlrModalTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrSettings.h"
#include "VlrUndoAddContactCond.h"
#include "VlrUndoStack.h"

using VALLORN::ContactCond;
using namespace VallornGuiTest;
using namespace VlrModalTest;
using namespace VlrConditionEditorTest;

namespace {

// Drives the contact condition editor through its open modal dialog and looks at what it leaves in
// the ContactCond passed to edit(). SetUp puts known foils into the settings singleton and builds
// the dialog; TearDown restores the lists, since the singleton outlives a test. A test calls run()
// with a lambda that finds widgets by object name, fills them and presses OK through
// pressOkCollect, which returns the messages shown. Afterwards the condition is checked directly
// or through roundTrip(), which sends it through the XML writer and reader. A fill that leaves the
// dialog open ends as a cancel, and run() then gives false.
class ContactEditorFixture : public VlrProjectTest::UndoFixture {
protected:
	void SetUp() override {
		// The base comes first because the dialog built at the end takes the inherited m_window as
		// its parent.
		VlrProjectTest::UndoFixture::SetUp();
		VlrSettings & s = VlrSettings::instance();
		m_saved[0] = s.m_constantSdFoils;
		m_saved[1] = s.m_adaptiveFoils;
		m_saved[2] = s.m_directionalAdaptiveFoils;
		// These follow "User-defined" in the foil name box, so index 1 is Foil A and index 2 is
		// Foil B. The third argument is the sd-value: choosing index 1 shows 2.
		s.m_constantSdFoils = { testFoil(7, "Foil A", 2, {}, {}, {}), testFoil(8, "Foil B", 50, {}, {}, {}) };
		s.m_adaptiveFoils = { testFoil(21, "Membrane", 1, { 0, 0.5, 1 }, { 10, 4, 0.2 }, {}) };
		// Humidity points as fractions, then the curve for the positive and the one for the
		// negative direction. The final 0.9 and 0.25 must arrive in P_WEIGHT_FACTOR_NEG and
		// P_SCALING_C_NEG.
		s.m_directionalAdaptiveFoils = { testFoil(31, "Directional", 1, { 0, 0.6, 1 }, { 8, 3, 1 }, { 20, 6, 2 }, 0.9, 0.25) };
		// One dialog serves all run() calls of a test, so edit() has to refresh it from the
		// condition and the foil lists each time. The chart test relies on this when it swaps the
		// lists between runs.
		m_dialog.reset(new VlrContactConditionEditDialog(m_window.get()));
	}
	void TearDown() override {
		// Goes before the base fixture is torn down. m_window was given as the parent, and a Qt
		// parent deletes its children; the unique_ptr would then delete the dialog a second time.
		m_dialog.reset();
		VlrSettings & s = VlrSettings::instance();
		s.m_constantSdFoils = m_saved[0];
		s.m_adaptiveFoils = m_saved[1];
		s.m_directionalAdaptiveFoils = m_saved[2];
		VlrProjectTest::UndoFixture::TearDown();
	}
	/*! Edits the condition, fill works on the open dialog; true when accepted. */
	bool run(ContactCond & c, int index, const std::function<void(QDialog *)> & fill) {
		bool accepted = false;
		// edit() blocks until the dialog closes, so the filling has to be handed over as a second
		// callable that works while the first one waits.
		withModal([&]() { accepted = m_dialog->edit(c, index); }, fill);
		return accepted;
	}
	// findChild returns null for an unknown name and the callers use the result directly: a widget
	// renamed in the form must be renamed here too.
	static QComboBox * combo(QDialog * d, const char * name) { return d->findChild<QComboBox *>(name); }
	static void selectType(QDialog * d, int type, int kindItem = 0) {
		// The type is set first because the same kind item stands for different kinds: item 1 is
		// stored as kind 1 for type 0, but as kind 3 for type 2.
		combo(d, "comboBoxType")->setCurrentIndex(type);
		combo(d, "comboBoxKind")->setCurrentIndex(kindItem);
	}

	// Constant, adaptive and directional foils, in this order in both SetUp and TearDown.
	std::vector<MM::Material>						m_saved[3];
	std::unique_ptr<VlrContactConditionEditDialog>	m_dialog;
};

/*! The condition after the writer and the reader. */
ContactCond roundTrip(const ContactCond & c) {
	// The writer hangs its element below this root, as it would below the list element of a
	// project, and the reader is given that child.
	TiXmlElement root("Conditions");
	c.writeXML(&root);
	ContactCond back;
	try {
		back.readXML(root.FirstChildElement("ContactCondition"));
	}
	catch (KOR::Exception & ex) {
		// ADD_FAILURE instead of an ASSERT macro, which would need a function returning void. The
		// test goes on with whatever was read so far.
		ADD_FAILURE() << ex.msgStack();
	}
	return back;
}

// A parameter counts as given when it has a name, whatever its value, so a stored 0 is in the set
// as well. The loop index is the enum value, which lets the result be compared with a set of P_
// constants.
std::set<int> givenParameters(const ContactCond & c) {
	std::set<int> s;
	for (int p = 0; p < ContactCond::NUM_P; ++p)
		if (!c.m_para[p].m_name.empty())
			s.insert(p);
	return s;
}

// Tells which flags are present, not which are on: the directional case clicks the negative
// direction and still expects F_SDPositiveDirection here.
std::set<int> givenFlags(const ContactCond & c) {
	std::set<int> s;
	for (int f = 0; f < ContactCond::NUM_F; ++f)
		if (!c.m_flag[f].m_name.empty())
			s.insert(f);
	return s;
}


// Sets are compared for equality, so an item too many fails just as a missing one does. This
// catches leftovers of another type as well as inputs that were not written.
TEST_F(ContactEditorFixture, EachTypeAndKindWritesItsOwnItems) {
	typedef ContactCond C;
	struct Case {
		const char * what;
		std::function<void(QDialog *)> fill;
		// The numbers of m_type and m_kind expected in the stored condition. The kind is not the
		// combo box position: the one-curve foil is item 1 in the box and 3 in the condition.
		int type, kind;
		std::set<int> paras, flags;
		std::string foil;
		// How many of the two sd curves must be filled: 0 for conditions without a curve, 1 for
		// the adaptive foil with one curve, 2 for the directional one.
		int functions;
	};
	const Case cases[] = {
		{ "still air", [](QDialog * d) {
			  selectType(d, 0, 0);
			  // Just the heat coefficient is typed, yet the vapour coefficient is expected too: it
			  // is stored with the value the dialog already held.
			  typeInto(d, "lineEditExchangeCoeff_boundHeat", "5");
			  // The click toggles the box. The flag is expected in either state, since the
			  // moving-air case leaves the box alone and lists the flag as well.
			  d->findChild<QCheckBox *>("checkBoxAirBoundaryLiquid")->click();
		  }, 0, 0, { C::P_HeatExchangeCoefficient, C::P_VaporExchangeCoefficient },
		  { C::F_AirBoundaryLiquid, C::F_AirBoundaryHarmonicVapor }, "", 0 },
		{ "moving air", [](QDialog * d) {
			  selectType(d, 0, 1);
			  // Slope and exponent are open for input with this kind, and the stored parameters
			  // grow from two to six.
			  EXPECT_TRUE(d->findChild<QLineEdit *>("lineEditExchangeCoeffSlope_boundHeat")->isEnabled());
			  typeInto(d, "lineEditExchangeCoeff_boundHeat", "5");
			  typeInto(d, "lineEditExchangeCoeff_boundVapor", "2e-8");
			  typeInto(d, "lineEditExchangeCoeffSlope_boundHeat", "4");
			  typeInto(d, "lineEditExchangeCoeffExponent_boundHeat", "0.8");
			  typeInto(d, "lineEditExchangeCoeffSlope_boundVapor", "3e-8");
			  typeInto(d, "lineEditExchangeCoeffExponent_boundVapor", "1");
		  }, 0, 1, { C::P_HeatExchangeCoefficient, C::P_HeatExchangeSlope, C::P_HeatExchangeExponent, C::P_VaporExchangeCoefficient,
					 C::P_VaporExchangeSlope, C::P_VaporExchangeExponent },
		  { C::F_AirBoundaryLiquid, C::F_AirBoundaryHarmonicVapor }, "", 0 },
		{ "user-defined foil", [](QDialog * d) {
			  selectType(d, 1);
			  // The foil name box is left on its first entry, whose text "User-defined" becomes
			  // the stored foil name.
			  typeInto(d, "lineEditFoilSDValue", "0.5");
		  }, 1, 4, { C::P_VaporDiffusionSD }, {}, "User-defined", 0 },
		{ "database foil", [](QDialog * d) {
			  selectType(d, 1);
			  // Entry 2 is Foil B. Its stored name is made of id and name, "8 - Foil B", and its
			  // sd-value cannot be edited because it belongs to the database.
			  combo(d, "comboBox_FoilName")->setCurrentIndex(2);
			  EXPECT_TRUE(d->findChild<QLineEdit *>("lineEditFoilSDValue")->isReadOnly());
		  }, 1, 4, { C::P_VaporDiffusionSD }, {}, "8 - Foil B", 0 },
		{ "adaptive foil, one curve", [](QDialog * d) { selectType(d, 2, 1); },
		  2, 3, {}, { C::F_SDPositiveDirection }, "21 - Membrane", 1 },
		{ "adaptive foil by direction", [](QDialog * d) {
			  // Item 0 is the direction-dependent kind, stored as 2. It takes its foil from the
			  // directional list and brings weights and scaling factors for both directions, which
			  // the one-curve kind does not have.
			  selectType(d, 2, 0);
			  d->findChild<QRadioButton *>("radioButton_negativeDirection")->click();
		  }, 2, 2, { C::P_WEIGHT_FACTOR_POS, C::P_WEIGHT_FACTOR_NEG, C::P_SCALING_A_POS, C::P_SCALING_B_POS, C::P_SCALING_C_POS,
					 C::P_SCALING_A_NEG, C::P_SCALING_B_NEG, C::P_SCALING_C_NEG },
		  { C::F_SDPositiveDirection }, "31 - Directional", 2 },
		{ "two resistances", [](QDialog * d) {
			  selectType(d, 3);
			  // The edit of an unchecked resistance is disabled, so the box is clicked before the
			  // typing. Resistances left unchecked must not appear in the condition, which is why
			  // two parameters are expected.
			  d->findChild<QCheckBox *>("checkBoxHeatFlow")->click();
			  typeInto(d, "lineEditHeatFlowResistance", "0.2");
			  d->findChild<QCheckBox *>("checkBoxAir")->click();
			  typeInto(d, "lineEditAirFlowResistance", "1e5");
		  }, 3, 4, { C::P_HeatConductionResistance, C::P_AirConvectionResistance }, {}, "", 0 },
		{ "VOC mass transfer", [](QDialog * d) {
			  selectType(d, 4);
			  typeInto(d, "lineEditExchangeCoeff_VOCdiffusion", "0.001");
		  }, 4, 0, { C::P_VOCMassTransferCoefficient }, {}, "", 0 },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(k.what);
		// a condition that held items of every other page: they are dropped
		ContactCond c;
		c.m_name = "Joint";
		// The start values are chosen to clash with the cases: still air, for example, must lose
		// the HeatExchangeSlope of 9 but have the harmonic vapour flag, because its own page
		// writes that one.
		c.m_type = C::C_AdditionalResistance;
		c.m_para[C::P_SaltDiffusionResistance] = KOR::Parameter("SaltDiffusionResistance", 1, "m/s");
		c.m_para[C::P_HeatExchangeSlope] = KOR::Parameter("HeatExchangeSlope", 9, "J/m3K");
		c.m_flag[C::F_AirBoundaryHarmonicVapor].set("AirBoundaryHarmonicVapor", true);
		// A refused dialog ends the whole test here, not just this case, since the comparisons
		// below mean nothing for a condition that was not written.
		ASSERT_TRUE(run(c, -1, [&](QDialog * d) {
			k.fill(d);
			EXPECT_EQ(pressOkCollect(d), QStringList());
		}));
		// Compared after writing and reading, so an item that the dialog sets but the writer or
		// reader loses fails too.
		const ContactCond back = roundTrip(c);
		EXPECT_EQ(back.m_name, "Joint");
		EXPECT_EQ(int(back.m_type), k.type);
		EXPECT_EQ(int(back.m_kind), k.kind);
		EXPECT_EQ(givenParameters(back), k.paras);
		EXPECT_EQ(givenFlags(back), k.flags);
		EXPECT_EQ(back.m_foilName, k.foil);
		// Each filled curve adds 1, so the sum tells how many there are but not which of the two.
		EXPECT_EQ(int(!back.m_functions[0].empty()) + int(!back.m_functions[1].empty()), k.functions);
	}
}


// Where the previous test looks at which items are written, this one looks at their content:
// number, unit and curve points.
TEST_F(ContactEditorFixture, ValuesUnitsAndCurvesAsWritten) {
	ContactCond c;
	c.m_name = "VOC";
	ASSERT_TRUE(run(c, -1, [&](QDialog * d) {
		selectType(d, 4);
		typeInto(d, "lineEditExchangeCoeff_VOCdiffusion", "0.001");
		EXPECT_EQ(pressOkCollect(d), QStringList());
	}));
	EXPECT_DOUBLE_EQ(c.m_para[ContactCond::P_VOCMassTransferCoefficient].m_value, 0.001);
	// stored in m/s, the unit in which the project reader and the model take it
	EXPECT_EQ(c.m_para[ContactCond::P_VOCMassTransferCoefficient].m_ioUnit.name(), "m/s");
	EXPECT_DOUBLE_EQ(roundTrip(c).m_para[ContactCond::P_VOCMassTransferCoefficient].m_value, 0.001);
	// checkParameters() reports by exception. It is run on the read-back copy, the state a loaded
	// project would hand to the model.
	EXPECT_NO_THROW(roundTrip(c).checkParameters());

	ContactCond a;
	a.m_name = "Directional";
	ASSERT_TRUE(run(a, -1, [&](QDialog * d) {
		selectType(d, 2, 0);
		// a new condition has no direction flag: the negative direction is checked
		EXPECT_TRUE(d->findChild<QRadioButton *>("radioButton_negativeDirection")->isChecked());
		// Moves away from the preselected negative direction, so that the flag checked below can
		// be on just because of this click.
		d->findChild<QRadioButton *>("radioButton_positiveDirection")->click();
		EXPECT_EQ(pressOkCollect(d), QStringList());
	}));
	// The lists of the "Directional" foil must not be swapped: 20, 6, 2 is its negative curve. The
	// humidity points stay fractions in the condition, although the chart shows them in percent.
	EXPECT_EQ(a.m_functions[ContactCond::FUN_SDMinus].y(), std::vector<double>({ 20, 6, 2 }));
	EXPECT_EQ(a.m_functions[ContactCond::FUN_SDPlus].x(), std::vector<double>({ 0, 0.6, 1 }));
	EXPECT_DOUBLE_EQ(a.m_para[ContactCond::P_WEIGHT_FACTOR_NEG].m_value, 0.9);
	EXPECT_DOUBLE_EQ(a.m_para[ContactCond::P_SCALING_C_NEG].m_value, 0.25);
	EXPECT_TRUE(a.isFlagOn(ContactCond::F_SDPositiveDirection));
	// the written condition passes the model's own check
	EXPECT_NO_THROW(roundTrip(a).checkParameters());
}


TEST_F(ContactEditorFixture, NewConditionOpensOnUserDefinedFoilAndReloadsStoredValues) {
	ContactCond c;
	c.m_name = "New";
	// The result is ignored because nothing presses OK: the dialog is inspected and then
	// cancelled.
	run(c, -1, [&](QDialog * d) {
		// The new condition has no valid type yet, and the dialog falls back to the foil with
		// constant sd-value.
		EXPECT_EQ(combo(d, "comboBoxType")->currentIndex(), 1);
		EXPECT_EQ(combo(d, "comboBoxType")->currentText(),
				  QString("Foil (no liquid flux, no air flow, constant vapor diffusion barrier)"));
		// This type has a single kind, so there is nothing to choose.
		EXPECT_FALSE(combo(d, "comboBoxKind")->isEnabled());
		EXPECT_EQ(combo(d, "comboBox_FoilName")->currentText(), QString("User-defined"));
		// "User-defined" and the two constant foils from SetUp.
		EXPECT_EQ(combo(d, "comboBox_FoilName")->count(), 3);
		EXPECT_FALSE(d->findChild<QLineEdit *>("lineEditFoilSDValue")->isReadOnly());
		// a database foil puts its sd-value into the read-only edit; back to user-defined keeps it
		combo(d, "comboBox_FoilName")->setCurrentIndex(1);
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditFoilSDValue")->text(), QString("2"));
		combo(d, "comboBox_FoilName")->setCurrentIndex(0);
		EXPECT_FALSE(d->findChild<QLineEdit *>("lineEditFoilSDValue")->isReadOnly());
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditFoilSDValue")->text(), QString("2"));
	});
	EXPECT_EQ(c.m_name, "New");
	// NUM_C, the end of the type enum, is what a fresh condition holds. Finding it here shows that
	// neither opening the dialog nor changing the foil wrote to the condition.
	EXPECT_EQ(c.m_type, ContactCond::NUM_C);		// cancelled: untouched

	// a stored air boundary with kind Exchange: moving-air inputs disabled, stored values shown
	ContactCond air;
	air.m_name = "Air";
	air.m_type = ContactCond::C_AirMaterialBoundary;
	// K_Exchange is the kind of still air, for which a slope would have no meaning; the
	// coefficient of 6 gives the reload check a value to recognise.
	air.m_kind = ContactCond::K_Exchange;
	air.m_para[ContactCond::P_HeatExchangeCoefficient] = KOR::Parameter("HeatExchangeCoefficient", 6, "W/m2K");
	run(air, -1, [&](QDialog * d) {
		EXPECT_FALSE(d->findChild<QLineEdit *>("lineEditExchangeCoeffSlope_boundHeat")->isEnabled());
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditExchangeCoeff_boundHeat")->text(), QString("6"));
		// The 9 exists in the widget alone. The condition keeps its 6 until OK, so a type change
		// that fills the page again from the condition brings back 6.
		typeInto(d, "lineEditExchangeCoeff_boundHeat", "9");
		// switching the type and back reloads the stored value
		combo(d, "comboBoxType")->setCurrentIndex(3);
		combo(d, "comboBoxType")->setCurrentIndex(0);
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEditExchangeCoeff_boundHeat")->text(), QString("6"));
	});
}


TEST_F(ContactEditorFixture, AdaptiveFoilChartSeriesAndAxes) {
	ContactCond c;
	c.m_name = "Chart";
	c.m_type = ContactCond::C_FoilAdaptive;
	c.m_kind = ContactCond::K_DirectionDependent;
	run(c, -1, [&](QDialog * d) {
		// The chart model has no member access here; it is found by its class among the children
		// of the dialog.
		PLV::LineSeriesContentModel * m = d->findChild<PLV::LineSeriesContentModel *>();
		ASSERT_NE(m, nullptr);
		// isVisibleTo asks whether the button would be shown together with the dialog, so the
		// answer does not depend on the state of the window itself.
		EXPECT_TRUE(d->findChild<QRadioButton *>("radioButton_positiveDirection")->isVisibleTo(d));
		ASSERT_EQ(m->seriesCount(), 2);
		EXPECT_EQ(m->seriesData(0, PLV::AbstractLineSeriesModel::SeriesTitle).toString(), QString("positive direction"));
		EXPECT_EQ(m->seriesData(1, PLV::AbstractLineSeriesModel::SeriesTitle).toString(), QString("negative direction"));
		EXPECT_EQ(m->seriesData(1, PLV::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor(Qt::red));
		EXPECT_DOUBLE_EQ(m->xValues(0)[1], 60);		// relative humidity in %
		// The axis ends a tenth above the highest point of both curves: 20 * 1.1 = 22. The single
		// curve further down peaks at 10 and gives 11.
		EXPECT_DOUBLE_EQ(m->axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum).toDouble(), 22);
		EXPECT_DOUBLE_EQ(m->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisMaximum).toDouble(), 100);
		EXPECT_EQ(m->axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText).toString(),
				  QString("sd-value [m]"));
		EXPECT_FALSE(m->data(PLV::AbstractChartModel::LegendVisible).toBool());
		d->resize(810, 593);
		screenshot(d, "contact-condition-adaptive-foil");
		// direction independent: one untitled blue curve, radio buttons hidden
		combo(d, "comboBoxKind")->setCurrentIndex(1);
		EXPECT_FALSE(d->findChild<QRadioButton *>("radioButton_positiveDirection")->isVisibleTo(d));
		ASSERT_EQ(m->seriesCount(), 1);
		EXPECT_EQ(m->seriesData(0, PLV::AbstractLineSeriesModel::SeriesTitle).toString(), QString());
		EXPECT_DOUBLE_EQ(m->axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum).toDouble(), 11);
	});
	// a foil without curve values still gets the axis 0 to 1
	VlrSettings::instance().m_adaptiveFoils = { testFoil(22, "Empty", 1, {}, {}, {}) };
	// The condition must be of the kind that reads m_adaptiveFoils, the list just replaced; with
	// the direction-dependent kind the dialog would still offer the "Directional" foil.
	c.m_kind = ContactCond::K_DirectionIndependent;
	run(c, -1, [&](QDialog * d) {
		PLV::LineSeriesContentModel * m = d->findChild<PLV::LineSeriesContentModel *>();
		EXPECT_DOUBLE_EQ(m->axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisMaximum).toDouble(), 1);
	});
	// no adaptive foils at all: the chart stays empty and OK is refused
	VlrSettings::instance().m_adaptiveFoils.clear();
	run(c, -1, [&](QDialog * d) {
		EXPECT_EQ(d->findChild<PLV::LineSeriesContentModel *>()->seriesCount(), 0);
		// A message instead of a written condition: there is no curve to store.
		EXPECT_EQ(pressOkCollect(d), QStringList("Database does not contain adaptive foils."));
		EXPECT_TRUE(d->isVisible());
	});
}


TEST_F(ContactEditorFixture, OkRefusesNamesNumbersAndVanishedFoils) {
	ContactCond other;
	other.m_name = "Taken";
	// Pushing the command is what puts the condition into the project and so occupies the name;
	// the last part of the test fetches it again from the end of the list.
	VlrUndoStack::instance().push(new VlrUndoAddContactCond("add", other));
	// A null focus means that the case makes no statement about the focus, as with the two name
	// cases.
	struct Case { const char * what; std::function<void(QDialog *)> fill; const char * message; const char * focus; };
	const Case cases[] = {
		{ "empty name", [](QDialog * d) { typeInto(d, "lineEditName", ""); }, "Please enter an ID name!", nullptr },
		{ "name taken", [](QDialog * d) { typeInto(d, "lineEditName", "Taken"); },
		  "The ID name 'Taken' exists already. Please select a different ID name!", nullptr },
		{ "foil sd not a number", [](QDialog * d) { typeInto(d, "lineEditFoilSDValue", "abc"); },
		  "A positive numeric value is required.", "lineEditFoilSDValue" },
		{ "foil sd zero", [](QDialog * d) { typeInto(d, "lineEditFoilSDValue", "0"); },
		  "A positive numeric value is required.", "lineEditFoilSDValue" },
		{ "VOC coefficient negative", [](QDialog * d) {
			  selectType(d, 4);
			  typeInto(d, "lineEditExchangeCoeff_VOCdiffusion", "-1");
		  }, "A positive numeric value is required.", "lineEditExchangeCoeff_VOCdiffusion" },
		{ "checked resistance empty", [](QDialog * d) {
			  selectType(d, 3);
			  // An unchecked resistance is not examined at all, so the box has to be ticked for
			  // the empty text to matter.
			  d->findChild<QCheckBox *>("checkBoxLiquidWater")->click();
			  typeInto(d, "lineEditLiquidWaterResistance", "");
		  }, "A positive numeric value is required.", "lineEditLiquidWaterResistance" },
		{ "exponent not a number", [](QDialog * d) {
			  selectType(d, 0, 1);
			  // The message asks for a number, not a positive one: the limits for exponents differ
			  // from those for coefficients and sd-values.
			  typeInto(d, "lineEditExchangeCoeffExponent_boundVapor", "x");
		  }, "A numeric value is required.", "lineEditExchangeCoeffExponent_boundVapor" },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(k.what);
		// Starts as a valid foil with an sd-value of 1 m, so the one wrong entry made by the case
		// is the sole reason for a refusal. Cases that choose no type work on this foil page.
		ContactCond c;
		c.m_name = "Mine";
		c.m_type = ContactCond::C_Foil;
		c.m_para[ContactCond::P_VaporDiffusionSD] = KOR::Parameter("VaporDiffusionSD", 1, "m");
		const ContactCond before = c;
		// Index -1 means that no stored condition is being edited, so each name in the project
		// counts as taken.
		EXPECT_FALSE(run(c, -1, [&](QDialog * d) {
			k.fill(d);
			// Comparing with a one-element list also makes sure that the checks stop at the first
			// problem and do not show a second box.
			EXPECT_EQ(pressOkCollect(d), QStringList(k.message));
			EXPECT_TRUE(d->isVisible());
			if (k.focus != nullptr) {
				// The dialog is asked for its own focus widget, which is known even when the
				// window is not the active one.
				EXPECT_EQ(d->focusWidget(), d->findChild<QWidget *>(k.focus));
			}
		}));
		// A refused OK must not have written a part of the input into the caller's condition.
		EXPECT_EQ(c.m_name, before.m_name);
		EXPECT_EQ(c.m_type, before.m_type);
	}
	// a disabled (unchecked) resistance with a bad text does not block
	ContactCond r;
	r.m_name = "Resistance";
	EXPECT_TRUE(run(r, -1, [&](QDialog * d) {
		selectType(d, 3);
		EXPECT_EQ(pressOkCollect(d), QStringList());
	}));
	// editing a condition under its own name passes
	ContactCond taken = project().conditions.contactConditions.back();
	// The stored "Taken" never got a type, so it is completed to a valid foil first; otherwise
	// something other than the name could decide the result.
	taken.m_type = ContactCond::C_Foil;
	taken.m_para[ContactCond::P_VaporDiffusionSD] = KOR::Parameter("VaporDiffusionSD", 1, "m");
	// back() was copied, hence its index is size - 1. With it the dialog can leave the condition's
	// own entry out of the search for taken names.
	EXPECT_TRUE(run(taken, int(project().conditions.contactConditions.size()) - 1,
					[&](QDialog * d) { EXPECT_EQ(pressOkCollect(d), QStringList()); }));

	// the foil lists replaced while the dialog is open: the chosen foil is gone
	ContactCond a;
	a.m_name = "Adaptive";
	a.m_type = ContactCond::C_FoilAdaptive;
	a.m_kind = ContactCond::K_DirectionIndependent;
	EXPECT_FALSE(run(a, -1, [&](QDialog * d) {
		// The dialog opened with "21 - Membrane" selected, and now the list holds just id 99, so
		// the selection can no longer be found when OK is pressed.
		VlrSettings::instance().m_adaptiveFoils = { testFoil(99, "Reloaded", 1, { 0, 1 }, { 1, 1 }, {}) };
		EXPECT_EQ(pressOkCollect(d), QStringList("The selected foil is no longer in the material database."));
		EXPECT_TRUE(d->isVisible());
	}));
	EXPECT_EQ(a.m_type, ContactCond::C_FoilAdaptive);
	// Refused before anything was copied: not even the curve that was on the screen reaches the
	// condition.
	EXPECT_TRUE(a.m_functions[0].empty());
}

} // namespace
