/*	The field condition editor driven as a user does: per type a stored condition filled in and
	written back unchanged, the flow directions, every check of OK broken once, schedules
	created and edited from the dialog, the help button and the refill of the alternatives.
*/
#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <VALLORN_FieldCond.h>
#include <VALLORN_Project.h>

#include <VallornGuiTestSupport.h>

#include "VlrCCSelectorWidget.h"
#include "VlrConditionEditorTestSupport.h"
#include "VlrFieldConditionEditDialog.h"
#include "VlrModalTestSupport.h"
#include "VlrProjectTestSupport.h"
#include "VlrScheduleEditor.h"
#include "VlrUndoAddFieldCond.h"
#include "VlrUndoStack.h"

using VALLORN::ClimateCond;
using VALLORN::FieldCond;
using namespace VallornGuiTest;
using namespace VlrModalTest;
using namespace VlrConditionEditorTest;

namespace {

// Opens the editor on a test project and checks what becomes of the condition handed to it. The
// fixture builds one dialog per test and run() reuses it, so in tests that loop over cases,
// whatever one condition leaves in the controls meets the next. A typical test puts a FieldCond
// together, gives it to run() with a callback that works the controls, and then looks at the
// return value, at the condition and, for schedules, at the project and its undo stack. Whole
// conditions are compared through text(), that is, by what they write to XML.
class FieldEditorFixture : public VlrProjectTest::UndoFixture {
protected:
	void SetUp() override {
		VlrProjectTest::UndoFixture::SetUp();
		// Puts a default-constructed factory in place, so that one installed earlier in the same
		// process does not decide which schedule editor opens here.
		setScheduleEditorFactory(VlrScheduleEditorFactory());
		m_dialog.reset(new VlrFieldConditionEditDialog(m_window.get()));
	}
	void TearDown() override {
		// The dialog was constructed with a pointer to the main window, so it has to go before the
		// base class cleans up.
		m_dialog.reset();
		VlrProjectTest::UndoFixture::TearDown();
	}
	// edit() blocks until the dialog closes, so the controls can only be reached from fill, which
	// withModal() calls with the open dialog. A fill that never gets OK accepted leaves the result
	// false. The tests pass -1 as index throughout, with conditions that are not in the project's
	// list at that time.
	bool run(FieldCond & c, int index, const std::function<void(QDialog *)> & fill) {
		bool accepted = false;
		withModal([&]() { accepted = m_dialog->edit(c, index); }, fill);
		return accepted;
	}
	/*! An outdoor interface that delivers rain. */
	void addRainInterface(const std::string & name) {
		VALLORN::Interface i;
		i.m_name = name;
		i.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
		i.m_flag[VALLORN::Interface::F_UseStandardRain].set("UseStandardRain", true);
		// Goes straight into the project without an undo command, and after SetUp has already
		// built the dialog. The interface can therefore be offered only if the dialog reads the
		// list again after its construction.
		project().conditions.interfaces.push_back(i);
	}
	// The name has to be the object name of a combo box inside the dialog: callers use the result
	// at once, and findChild() gives a null pointer for an unknown name.
	static QComboBox * combo(QDialog * d, const char * name) { return d->findChild<QComboBox *>(name); }

	std::unique_ptr<VlrFieldConditionEditDialog>	m_dialog;
};

/*! The condition as the project writer puts it. */
std::string text(const FieldCond & c) {
	// The condition needs a parent element to write itself into; the root serves only for that and
	// is the same for both sides of a comparison. A member that writeXML() leaves out cannot make
	// two texts differ.
	TiXmlElement root("FieldConditions");
	c.writeXML(&root);
	TiXmlPrinter p;
	root.Accept(&p);
	// The conversion to std::string copies the characters before the printer, which owns the
	// buffer, is destroyed.
	return p.CStr();
}

// The name "Source" is neither empty nor used by another condition in these tests, so the name
// checks of OK pass unless a case changes it.
FieldCond named(FieldCond::condition_t type) {
	FieldCond c;
	c.m_name = "Source";
	c.m_type = type;
	return c;
}

// The name matters as much as the value: a parameter with an empty name counts as not set, which
// is how the tests below recognise dropped ones.
void para(FieldCond & c, FieldCond::para_t p, const char * name, double value, const char * unit) {
	c.m_para[p] = KOR::Parameter(name, value, unit);
}

void flag(FieldCond & c, FieldCond::flag_t f, const char * name, bool on) {
	c.m_flag[f].set(name, on);
}

// Codes run from 0 to 5 in pairs per axis: 0 and 1 for x, 2 and 3 for y, 4 and 5 for z. In the
// combo boxes 0 reads "Right to left", 2 "Top to bottom", 4 "Front to back" and 5 "Back to front".
void direction(FieldCond & c, int d) {
	c.m_intPara[FieldCond::IP_FlowDirection].set("FlowDirection", d);
}


// Round trip per type: make() builds a condition as it would be stored, the dialog is filled from
// it, and OK is pressed with nothing changed. A value that is not shown, is shown in another unit
// without being converted back, or is written under another name makes the two texts differ.
TEST_F(FieldEditorFixture, EachTypeWritesBackWhatItWasFilledWith) {
	addRainInterface("Rainy facade");
	struct Case { const char * what; std::function<FieldCond()> make; };
	const Case cases[] = {
		{ "power limited by a sensor", []() {
			  FieldCond c = named(FieldCond::C_EnergySource);
			  // This flag selects which climate reference belongs to the source: true goes with
			  // the power in C_Power, false with the density in C_EnergySource, as in the next
			  // case. The moisture source uses it the same way for C_MassFlowRate and
			  // C_WaterSource.
			  flag(c, FieldCond::F_UseSource, "UseSource", true);
			  // The two limits below are kept only together with a sensor; without one the dialog
			  // drops them, as SkippedInputsDoNotBlockAndAreNotStored shows.
			  c.m_sensorOutputReference = "Temperature profile";
			  para(c, FieldCond::P_LimitT, "LimitT", 25, "C");
			  para(c, FieldCond::P_LimitDeltaT, "LimitDeltaT", 2, "K");
			  c.m_ccReferences[ClimateCond::C_Power] = "100 W";
			  return c; } },
		{ "source density", []() {
			  FieldCond c = named(FieldCond::C_EnergySource);
			  flag(c, FieldCond::F_UseSource, "UseSource", false);
			  c.m_ccReferences[ClimateCond::C_EnergySource] = "10 J/m3s";
			  return c; } },
		{ "moisture mass flow with a minimum", []() {
			  FieldCond c = named(FieldCond::C_WaterSource);
			  flag(c, FieldCond::F_UseSource, "UseSource", true);
			  c.m_ccReferences[ClimateCond::C_MassFlowRate] = "0.001 kg/s";
			  para(c, FieldCond::P_MinWaterContent, "MinWaterContent", 0.1, "m3/m3");
			  return c; } },
		{ "long-wave radiation in x", []() {
			  FieldCond c = named(FieldCond::C_LongWaveRadiation);
			  para(c, FieldCond::P_LeftEmissionCoefficient, "LeftEmissionCoefficient", 0.9, "-");
			  para(c, FieldCond::P_RightEmissionCoefficient, "RightEmissionCoefficient", 0.8, "-");
			  // Only x is switched on and only the left and right coefficients are given, so the
			  // text written back must not gain coefficients for the four other sides.
			  flag(c, FieldCond::F_LongWaveRadiationX, "LongWaveRadiationX", true);
			  flag(c, FieldCond::F_LongWaveRadiationY, "LongWaveRadiationY", false);
			  flag(c, FieldCond::F_LongWaveRadiationZ, "LongWaveRadiationZ", false);
			  return c; } },
		{ "air change rate", []() {
			  FieldCond c = named(FieldCond::C_AirChange);
			  // With false the amount of air comes from C_FluidChangeRate, here half an air change
			  // per hour, and not from a volume flow.
			  flag(c, FieldCond::F_UseFlowRate, "UseFlowRate", false);
			  c.m_ccReferences[ClimateCond::C_Temperature] = "Indoor temperature";
			  c.m_ccReferences[ClimateCond::C_RelativeHumidity] = "Indoor relative humidity";
			  c.m_ccReferences[ClimateCond::C_FluidChangeRate] = "0.5 1/h";
			  return c; } },
		{ "leakage convection", []() {
			  FieldCond c = named(FieldCond::C_ConvectiveSource);
			  c.m_ccReferences[ClimateCond::C_Temperature] = "Indoor temperature";
			  c.m_ccReferences[ClimateCond::C_RelativeHumidity] = "Indoor relative humidity";
			  c.m_additionalCCReferences[FieldCond::AC_AmbientTemperature] = "Outdoor temperature";
			  para(c, FieldCond::P_ConvectiveSourcekCL, "ConvectiveSourcekCL", 0.01, "m3/m2hPa");
			  para(c, FieldCond::P_ConvectiveSourceHeight, "ConvectiveSourceHeight", 5, "m");
			  para(c, FieldCond::P_ConvectiveSourcePressure, "ConvectiveSourcePressure", 2, "Pa");
			  // An even code, because the page has one button per axis and writes 0, 2 or 4. A
			  // stored 3 would come back as 2 and the texts would differ.
			  direction(c, 2);
			  return c; } },
		{ "ground water flow", []() {
			  FieldCond c = named(FieldCond::C_GroundWaterFlow);
			  c.m_ccReferences[ClimateCond::C_Temperature] = "Indoor temperature";
			  c.m_ccReferences[ClimateCond::C_Velocity] = "0.001 m/s";
			  // The direction combo box distinguishes both senses of an axis, so an odd code
			  // survives the round trip here, unlike with the axis buttons.
			  direction(c, 3);
			  return c; } },
		{ "VOC source", []() {
			  FieldCond c = named(FieldCond::C_VOCSource);
			  c.m_ccReferences[ClimateCond::C_VOCSource] = "1 mg/m3s";
			  return c; } },
		{ "rain source", []() {
			  FieldCond c = named(FieldCond::C_RainSource);
			  c.m_otherInterfaceReference = "Rainy facade";
			  para(c, FieldCond::P_RainFraction, "RainFraction", 0.02, "---");
			  direction(c, 4);
			  return c; } },
		{ "heat exchanger", []() {
			  FieldCond c = named(FieldCond::C_HeatExchanger);
			  c.m_ccReferences[ClimateCond::C_Temperature] = "Indoor temperature";
			  para(c, FieldCond::P_HeatTransferCoefficient, "HeatTransferCoefficient", 150, "W/K");
			  return c; } },
		{ "water convection", []() {
			  FieldCond c = named(FieldCond::C_WaterConvection);
			  para(c, FieldCond::P_Damping, "Damping", 0.05, "---");
			  para(c, FieldCond::P_PhysicalHeight, "PhysicalHeight", 0.1, "m");
			  return c; } },
		{ "volume absorption", []() {
			  FieldCond c = named(FieldCond::C_VolumeAbsorption);
			  c.m_ccReferences[ClimateCond::C_SWRadiationImposed] = "100 W/m2";
			  para(c, FieldCond::P_Reflection, "Reflection", 0.1, "---");
			  para(c, FieldCond::P_Extinction, "Extinction", 2, "1/m");
			  para(c, FieldCond::P_Extinction2, "Extinction2", 3, "1/m");
			  para(c, FieldCond::P_Extinction2Weight, "Extinction2Weight", 0.5, "---");
			  direction(c, 1);
			  return c; } },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(k.what);
		const FieldCond stored = k.make();
		// The dialog works on a copy, to which two foreign entries are added below; stored stays
		// without them and is the expected result. The texts are equal only if OK clears what the
		// chosen type does not use, and none of the cases uses an air pressure parameter or a gas
		// pressure reference.
		FieldCond c = stored;
		// something of another type that the dialog drops
		c.m_para[FieldCond::P_AirPressure] = KOR::Parameter("AirPressure", 1, "Pa");
		c.m_ccReferences[ClimateCond::C_GasPressure] = "Outdoor air pressure";
		ASSERT_TRUE(run(c, -1, [&](QDialog * d) {
			// The page index is the numeric value of the type, so the order of the pages has to
			// follow the order of condition_t.
			EXPECT_EQ(d->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), int(stored.m_type));
			EXPECT_EQ(pressOkCollect(d), QStringList());
		}));
		EXPECT_EQ(text(c), text(stored));
	}
}


// Checks the direction as shown and as written, starting from codes the controls cannot all
// represent. Axis buttons fold a pair onto its even code, so 3 selects y and is written as 2.
// Combo boxes keep all six codes and clamp the rest: 7 becomes 5 and -3 becomes 0.
TEST_F(FieldEditorFixture, FlowDirectionsReadAndStored) {
	// The rain cases below name no interface. OK accepts them only because this one is available
	// for the dialog to select by itself.
	addRainInterface("Rainy facade");
	struct Case { FieldCond::condition_t type; int stored; int written; const char * shown; };
	const Case cases[] = {
		{ FieldCond::C_ConvectiveSource, 1, 0, "radioButton_WTAConvXDirection" },
		{ FieldCond::C_ConvectiveSource, 3, 2, "radioButton_WTAConvYDirection" },
		{ FieldCond::C_ConvectiveSource, 5, 4, "radioButton_WTAConvZDirection" },
		{ FieldCond::C_ConvectiveSource, -1, 0, "radioButton_WTAConvXDirection" },
		{ FieldCond::C_RainSource, 3, 2, "radioButton_RainSourceYDirection" },
		{ FieldCond::C_RainSource, 5, 4, "radioButton_RainSourceZDirection" },
		{ FieldCond::C_GroundWaterFlow, 7, 5, "Back to front" },
		{ FieldCond::C_GroundWaterFlow, -3, 0, "Right to left" },
		{ FieldCond::C_GroundWaterFlow, 2, 2, "Top to bottom" },
		{ FieldCond::C_VolumeAbsorption, 7, 5, "Back to front" },
		{ FieldCond::C_VolumeAbsorption, 4, 4, "Front to back" },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.stored));
		FieldCond c = named(k.type);
		// -1 is a mark of this table and is never stored: the condition then has no direction at
		// all, and the dialog has to fall back to x and write 0.
		if (k.stored != -1)
			direction(c, k.stored);
		// The references needed by the various types are set for every case, so that OK has
		// nothing to complain about; those the current type does not use do no harm.
		c.m_ccReferences[ClimateCond::C_Temperature] = "Indoor temperature";
		c.m_ccReferences[ClimateCond::C_RelativeHumidity] = "Indoor relative humidity";
		c.m_additionalCCReferences[FieldCond::AC_AmbientTemperature] = "Outdoor temperature";
		c.m_ccReferences[ClimateCond::C_Velocity] = "0.001 m/s";
		c.m_ccReferences[ClimateCond::C_SWRadiationImposed] = "100 W/m2";
		ASSERT_TRUE(run(c, -1, [&](QDialog * d) {
			if (k.type == FieldCond::C_GroundWaterFlow)
				EXPECT_EQ(combo(d, "comboBoxGroundWaterFlowDirections")->currentText(), QString(k.shown));
			else if (k.type == FieldCond::C_VolumeAbsorption)
				EXPECT_EQ(combo(d, "comboBoxVolumeAbsorptionFlowDirections")->currentText(), QString(k.shown));
			else
				EXPECT_TRUE(d->findChild<QRadioButton *>(k.shown)->isChecked());
			EXPECT_EQ(pressOkCollect(d), QStringList());
		}));
		// The name is checked too, since a condition that came without a direction must leave with
		// a complete, named parameter and not just with a number.
		EXPECT_EQ(c.m_intPara[FieldCond::IP_FlowDirection].m_name, "FlowDirection");
		EXPECT_EQ(c.m_intPara[FieldCond::IP_FlowDirection].m_value, k.written);
	}
}


// Each case starts from a condition prepared to pass, spoils one input and expects OK to refuse
// it. Apart from the message, three things must hold: the dialog stays open, the focus goes to the
// faulty input where the case names one, and the condition handed in is not touched.
TEST_F(FieldEditorFixture, EveryCheckOfOkBrokenOnce) {
	FieldCond taken = named(FieldCond::C_WaterConvection);
	taken.m_name = "Taken";
	// Pushing the command puts the condition into the project, where the "name taken" case finds
	// it. The conditions edited below are called "Source" and do not collide with it.
	VlrUndoStack::instance().push(new VlrUndoAddFieldCond("add", taken));
	struct Case {
		const char * what;
		FieldCond::condition_t type;
		std::function<void(QDialog *)> fill;
		const char * message;	///< the last message shown
		const char * focus;		///< nullptr: focus not checked
	};
	// Inputs that would fail earlier have to be made valid first. For "delta T" a sensor is
	// selected and the limit set to 20, otherwise the message would be about the limit; for
	// "emission front" the back side gets 0.9. The schedule is typed as " Nope " but reported as
	// 'Nope', so the blanks around it are removed before the lookup.
	const Case cases[] = {
		{ "empty name", FieldCond::C_WaterConvection, [](QDialog * d) { typeInto(d, "lineEditName", ""); },
		  "Please enter an ID name!", nullptr },
		{ "name taken", FieldCond::C_WaterConvection, [](QDialog * d) { typeInto(d, "lineEditName", "Taken"); },
		  "The ID name 'Taken' exists already. Please select a different ID name!", nullptr },
		{ "unknown schedule", FieldCond::C_WaterConvection,
		  [](QDialog * d) { combo(d, "comboBoxSchedule")->setEditText(" Nope "); },
		  "There is no schedule with the ID name 'Nope' defined.", "comboBoxSchedule" },
		{ "energy source without climate", FieldCond::C_EnergySource, [](QDialog *) {},
		  "Climate data for energy source density is missing or invalid.", nullptr },
		{ "temperature limit", FieldCond::C_EnergySource, [](QDialog * d) {
			  // Entry 0 means no limit and leaves the limit edits disabled and unchecked; entry 1
			  // is the first sensor and brings the check into play.
			  combo(d, "comboBoxEneSourceSensorTemperature")->setCurrentIndex(1);
			  typeInto(d, "lineEditEnergySourceLimitT", "warm");
		  }, "Temperature limit value is invalid.", "lineEditEnergySourceLimitT" },
		{ "delta T", FieldCond::C_EnergySource, [](QDialog * d) {
			  combo(d, "comboBoxEneSourceSensorTemperature")->setCurrentIndex(1);
			  typeInto(d, "lineEditEnergySourceLimitT", "20");
			  typeInto(d, "lineEditEnergySourceLimitDeltaT", "-1");
		  }, "Delta T is invalid.", "lineEditEnergySourceLimitDeltaT" },
		{ "minimum moisture", FieldCond::C_WaterSource, [](QDialog * d) {
			  // The minimum is checked only while its box is ticked, and a new moisture source
			  // starts with the box clear, so one click turns it on. The 2 is then refused as a
			  // moisture content in m3/m3.
			  d->findChild<QCheckBox *>("checkBoxMoistureSourceDefaultMinimum")->click();
			  typeInto(d, "lineEditMoistureSourceDefaultMinimum", "2");
		  }, "Invalid minimum moisture content.", "lineEditMoistureSourceDefaultMinimum" },
		{ "maximum moisture", FieldCond::C_WaterSource, [](QDialog * d) {
			  d->findChild<QCheckBox *>("checkBoxMoistureSourceDefaultMaximum")->click();
			  typeInto(d, "lineEditMoistureSourceDefaultMaximum", "0");
		  }, "Invalid maximum moisture content.", "lineEditMoistureSourceDefaultMaximum" },
		{ "emission left", FieldCond::C_LongWaveRadiation, [](QDialog * d) {
			  d->findChild<QCheckBox *>("checkBox_XDirection")->click();
			  typeInto(d, "lineEdit_LeftEmissionCoefficient", "1.5");
		  }, "Invalid emission coefficient left.", "lineEdit_LeftEmissionCoefficient" },
		{ "emission front", FieldCond::C_LongWaveRadiation, [](QDialog * d) {
			  d->findChild<QCheckBox *>("checkBox_ZDirection")->click();
			  typeInto(d, "lineEdit_BackEmissionCoefficient", "0.9");
			  typeInto(d, "lineEdit_FrontEmissionCoefficient", "");
		  }, "Invalid emission coefficient front.", "lineEdit_FrontEmissionCoefficient" },
		{ "air change temperature", FieldCond::C_AirChange, [](QDialog *) {},
		  "Climate data for temperature is missing or invalid.", nullptr },
		{ "leakage permeability", FieldCond::C_ConvectiveSource, [](QDialog * d) {
			  // The height of 0 does not become the reported error: the expected message is the
			  // one about the empty permeability.
			  typeInto(d, "lineEdit_WTAConvectionBuildingHeight", "0");
			  typeInto(d, "lineEdit_WTAConvectionKCL", "");
		  }, "Invalid value for permeability.", "lineEdit_WTAConvectionKCL" },
		{ "leakage pressure", FieldCond::C_ConvectiveSource,
		  [](QDialog * d) { typeInto(d, "lineEdit_WTAConvectionMechPressure", "-2"); },
		  "Invalid value for additional pressure.", "lineEdit_WTAConvectionMechPressure" },
		{ "rain without interface", FieldCond::C_RainSource, [](QDialog *) {},
		  "Interface for rain is missing or invalid.", nullptr },
		{ "transfer coefficient", FieldCond::C_HeatExchanger,
		  [](QDialog * d) { typeInto(d, "lineEditHeatExchangerTransferCoefficient", "-1"); },
		  "Invalid value for transfer coefficient.", "lineEditHeatExchangerTransferCoefficient" },
		{ "damping", FieldCond::C_WaterConvection,
		  [](QDialog * d) { typeInto(d, "lineEditWaterConvectionDampingFactor", "2"); },
		  "Invalid value for damping factor.", "lineEditWaterConvectionDampingFactor" },
		{ "physical height", FieldCond::C_WaterConvection,
		  [](QDialog * d) { typeInto(d, "lineEditWaterConvectionPhysicalHeight", "-0.1"); },
		  "Invalid value for physical height.", "lineEditWaterConvectionPhysicalHeight" },
		{ "second band weight", FieldCond::C_VolumeAbsorption,
		  [](QDialog * d) { typeInto(d, "lineEditVolumeAbsorptionExtinction2Weight", "2"); },
		  "Invalid value for second band weight.", "lineEditVolumeAbsorptionExtinction2Weight" },
	};
	for (const Case & k : cases) {
		SCOPED_TRACE(k.what);
		FieldCond c = named(k.type);
		// Only the air change case goes without a temperature, because the missing temperature is
		// the very error it expects.
		c.m_ccReferences[ClimateCond::C_Temperature] = k.type == FieldCond::C_AirChange ? "" : "Indoor temperature";
		c.m_ccReferences[ClimateCond::C_RelativeHumidity] = "Indoor relative humidity";
		c.m_additionalCCReferences[FieldCond::AC_AmbientTemperature] = "Outdoor temperature";
		c.m_ccReferences[ClimateCond::C_WaterSource] = "0.001 kg/m3s";
		c.m_ccReferences[ClimateCond::C_SWRadiationImposed] = "100 W/m2";
		// Compares with the label in the table above. If that label is changed here or there
		// alone, the case gets its reference, OK accepts the condition and the test fails.
		if (std::string(k.what) != "energy source without climate")
			c.m_ccReferences[ClimateCond::C_EnergySource] = "10 J/m3s";
		const std::string before = text(c);
		EXPECT_FALSE(run(c, -1, [&](QDialog * d) {
			k.fill(d);
			const QStringList shown = pressOkCollect(d);
			// Guards back(), which must not be called on an empty list. Inside the callback an
			// ASSERT leaves only the lambda, so the loop goes on with the next case.
			ASSERT_FALSE(shown.isEmpty());
			EXPECT_EQ(shown.back(), QString(k.message));
			EXPECT_TRUE(d->isVisible());
			if (k.focus != nullptr) {
				// focusWidget() of the dialog tells which child holds the focus within that
				// window, even if the window itself is not the active one.
				EXPECT_EQ(d->focusWidget(), d->findChild<QWidget *>(k.focus));
			}
		}));
		// OK may write to the condition only after all checks have passed; a partly filled
		// condition would show up here.
		EXPECT_EQ(text(c), before);
	}
}


TEST_F(FieldEditorFixture, SkippedInputsDoNotBlockAndAreNotStored) {
	// no sensor: bad limits do not matter and are not written
	FieldCond e = named(FieldCond::C_EnergySource);
	e.m_ccReferences[ClimateCond::C_EnergySource] = "10 J/m3s";
	ASSERT_TRUE(run(e, -1, [&](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxEneSourceSensorTemperature")->currentText(), QString("No limit on energy source"));
		EXPECT_FALSE(d->findChild<QLineEdit *>("lineEditEnergySourceLimitT")->isEnabled());
		// The edit is disabled and takes no key presses, so the bad text is set directly.
		d->findChild<QLineEdit *>("lineEditEnergySourceLimitT")->setText("x");
		EXPECT_EQ(pressOkCollect(d), QStringList());
	}));
	// An empty name means the parameter was not written, so the "x" was neither checked nor
	// stored.
	EXPECT_TRUE(e.m_para[FieldCond::P_LimitT].m_name.empty());
	EXPECT_TRUE(e.m_sensorOutputReference.empty());
	// a blank name passes as entered; a moisture source switched to a heat exchanger keeps nothing of it
	FieldCond m = named(FieldCond::C_WaterSource);
	para(m, FieldCond::P_MinWaterContent, "MinWaterContent", 0.1, "m3/m3");
	m.m_ccReferences[ClimateCond::C_WaterSource] = "0.001 kg/m3s";
	ASSERT_TRUE(run(m, -1, [&](QDialog * d) {
		// Two blanks are not an empty name, and unlike a schedule name they are not trimmed: OK
		// accepts them and stores them as they are.
		typeInto(d, "lineEditName", "  ");
		combo(d, "comboBoxType")->setCurrentIndex(FieldCond::C_HeatExchanger);
		// The heat exchanger needs a temperature that the moisture source never had. Without it OK
		// would refuse, and the clearing of the old values could not be observed.
		d->findChild<VlrCCSelectorWidget *>("widgetCCSelectHeatExchangerTemperature")
			->setClimateConditionName(ClimateCond::C_Temperature, "Indoor temperature");
		EXPECT_EQ(pressOkCollect(d), QStringList());
	}));
	EXPECT_EQ(m.m_name, "  ");
	EXPECT_EQ(m.m_type, FieldCond::C_HeatExchanger);
	EXPECT_TRUE(m.m_para[FieldCond::P_MinWaterContent].m_name.empty());
	EXPECT_TRUE(m.m_ccReferences[ClimateCond::C_WaterSource].empty());
	// The flag was not set on entry either. It stays unnamed, so the moisture page left behind by
	// the switch has not written its choice.
	EXPECT_FALSE(m.m_flag[FieldCond::F_UseSource].m_name.size() > 0);
}


TEST_F(FieldEditorFixture, NewConditionHelpAndAlternatives) {
	FieldCond c;
	c.m_name = "New field condition";
	// OK is not pressed, so the result of run() says nothing here and is ignored. The callback
	// only looks at what a fresh condition shows and at what changes when the type is switched in
	// the open dialog.
	run(c, -1, [&](QDialog * d) {
		EXPECT_EQ(combo(d, "comboBoxType")->currentIndex(), 0);
		EXPECT_TRUE(d->findChild<QRadioButton *>("radioButtonEnergySourceDensity")->isChecked());
		EXPECT_FALSE(d->findChild<QLineEdit *>("lineEditEnergySourceLimitDeltaT")->isEnabled());
		EXPECT_TRUE(d->findChild<QLineEdit *>("lineEditEnergySourceLimitDeltaT")->text().isEmpty());
		QPushButton * help = d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Help);
		// Help is available for the leakage type; it is off for the energy source shown first and
		// must go off again on the change to air change below.
		EXPECT_FALSE(help->isEnabled());
		combo(d, "comboBoxType")->setCurrentIndex(FieldCond::C_ConvectiveSource);
		EXPECT_TRUE(help->isEnabled());
		EXPECT_TRUE(d->findChild<QRadioButton *>("radioButton_WTAConvXDirection")->isChecked());
		// The condition holds no permeability, so this is the default that the dialog proposes.
		EXPECT_EQ(d->findChild<QLineEdit *>("lineEdit_WTAConvectionKCL")->text(), QString("0.007"));
		d->resize(868, 563);
		screenshot(d, "field-condition-leakage");
		combo(d, "comboBoxType")->setCurrentIndex(FieldCond::C_AirChange);
		EXPECT_FALSE(help->isEnabled());
	});
	// a power source first, then a density source: the second shows "Source density"
	FieldCond power = named(FieldCond::C_EnergySource);
	flag(power, FieldCond::F_UseSource, "UseSource", true);
	run(power, -1, [&](QDialog * d) { EXPECT_TRUE(d->findChild<QRadioButton *>("radioButtonEnergySourcePower")->isChecked()); });
	// No UseSource flag is set, which has to count as density. The same dialog still has the power
	// button checked from the run before, so leaving the buttons alone when the flag is missing
	// would fail here.
	FieldCond density = named(FieldCond::C_EnergySource);
	run(density, -1, [&](QDialog * d) {
		EXPECT_TRUE(d->findChild<QRadioButton *>("radioButtonEnergySourceDensity")->isChecked());
	});
}


// Checks the layout in two passes: first the grid cell of each edit with its neighbours, on the
// dialog without opening it, then the focus order page by page in the open dialog.
TEST_F(FieldEditorFixture, EachValueShowsItsCaptionAndUnitBesideIt) {
	// page, edit, its row in the parameter grid, the caption left of it, the unit right of it
	struct Row { int page; const char * edit; int row; const char * caption; const char * unit; };
	// A null unit means there is no unit label; some of these captions carry the unit in brackets
	// instead.
	const Row rows[] = {
		{ 0, "lineEditEnergySourceLimitT", 2, "Temperature limit:", "\u00b0C" },
		{ 0, "lineEditEnergySourceLimitDeltaT", 3, "Control tolerance:", "K" },
		{ 1, "lineEditMoistureSourceDefaultMinimum", 2, "User defined", "m\u00b3/m\u00b3" },
		{ 1, "lineEditMoistureSourceDefaultMaximum", 5, "User defined", "m\u00b3/m\u00b3" },
		{ 2, "lineEdit_LeftEmissionCoefficient", 1, "Left side:", nullptr },
		{ 2, "lineEdit_RightEmissionCoefficient", 2, "Right side:", nullptr },
		{ 2, "lineEdit_BottomEmissionCoefficient", 4, "Bottom side:", nullptr },
		{ 2, "lineEdit_TopEmissionCoefficient", 5, "Top side:", nullptr },
		{ 2, "lineEdit_BackEmissionCoefficient", 7, "Back side:", nullptr },
		{ 2, "lineEdit_FrontEmissionCoefficient", 8, "Front side:", nullptr },
		{ 4, "lineEdit_WTAConvectionKCL", 0, "Air permeance of the \u201cmoisture leaks\u201d of the component [m\u00b3/(m\u00b2\u00b7h\u00b7Pa)]:", nullptr },
		{ 4, "lineEdit_WTAConvectionBuildingHeight", 1, "Height of the continuous air space in building [m]:", nullptr },
		{ 4, "lineEdit_WTAConvectionMechPressure", 2, "Pressure difference due to mechanical ventilation systems [Pa]:", nullptr },
		{ 7, "lineEditRainSourceFraction", 0, "Fraction of normal rain flow", nullptr },
		{ 8, "lineEditHeatExchangerTransferCoefficient", 1, "Transfer coefficient", "W/K" },
		{ 9, "lineEditWaterConvectionDampingFactor", 1, "Damping factor", "\u2013" },
		{ 9, "lineEditWaterConvectionPhysicalHeight", 4, "Physical height", "m" },
		{ 10, "lineEditVolumeAbsorptionSurfaceReflection", 1, "Reflection", nullptr },
		{ 10, "lineEditVolumeAbsorptionExtinction", 3, "Extinction", nullptr },
		{ 10, "lineEditVolumeAbsorptionExtinction2", 4, "Extinction 2", nullptr },
		{ 10, "lineEditVolumeAbsorptionExtinction2Weight", 5, "Band 2 weight", nullptr },
	};
	QStackedWidget * pages = m_dialog->findChild<QStackedWidget *>("stackedWidget");
	// The count of 11 returns as the bound of the page loop below, and tabOrder is indexed by page
	// without a range check. A new page therefore needs a new entry there and both numbers raised.
	ASSERT_EQ(pages->count(), 11);
	for (const Row & r : rows) {
		SCOPED_TRACE(r.edit);
		QLineEdit * e = m_dialog->findChild<QLineEdit *>(r.edit);
		ASSERT_NE(e, nullptr);
		EXPECT_TRUE(pages->widget(r.page)->isAncestorOf(e));
		// The grid is the layout of the edit's own parent, so the edit has to sit in it directly
		// and not in a nested layout.
		QGridLayout * grid = qobject_cast<QGridLayout *>(e->parentWidget()->layout());
		ASSERT_NE(grid, nullptr);
		int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
		grid->getItemPosition(grid->indexOf(e), &row, &column, &rowSpan, &columnSpan);
		EXPECT_EQ(row, r.row);
		EXPECT_EQ(column, 1);
		EXPECT_EQ(columnSpan, 1);
		QLabel * caption = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
		ASSERT_NE(caption, nullptr);
		EXPECT_EQ(caption->text(), QString::fromUtf8(r.caption));
		// itemAtPosition() returns null for an empty cell, so a row without a unit must not even
		// hold an empty label.
		QLayoutItem * unit = grid->itemAtPosition(row, 2);
		if (r.unit == nullptr)
			EXPECT_EQ(unit, nullptr);
		else {
			ASSERT_NE(unit, nullptr);
			ASSERT_NE(qobject_cast<QLabel *>(unit->widget()), nullptr);
			EXPECT_EQ(qobject_cast<QLabel *>(unit->widget())->text(), QString::fromUtf8(r.unit));
		}
		// The column of the edits has to have a stretch factor, so that it takes up spare width
		// when the dialog grows.
		EXPECT_GT(grid->columnStretch(1), 0);
	}
	// Tab walks each page top to bottom
	const std::vector<std::vector<const char *>> tabOrder = {
		{ "radioButtonEnergySourceDensity", "radioButtonEnergySourcePower", "comboBoxEneSourceSensorTemperature", "lineEditEnergySourceLimitT",
		  "lineEditEnergySourceLimitDeltaT" },
		{ "radioButtonMoistureSourceDensity", "radioButtonMoistureMassFlow", "checkBoxMoistureSourceDefaultMinimum", "lineEditMoistureSourceDefaultMinimum",
		  "checkBoxMoistureSourceDefaultMaximum", "lineEditMoistureSourceDefaultMaximum" },
		{ "checkBox_XDirection", "lineEdit_LeftEmissionCoefficient", "lineEdit_RightEmissionCoefficient",
		  "checkBox_YDirection", "lineEdit_BottomEmissionCoefficient", "lineEdit_TopEmissionCoefficient",
		  "checkBox_ZDirection", "lineEdit_BackEmissionCoefficient", "lineEdit_FrontEmissionCoefficient" },
		{ "radioButtonAirChangeRate", "radioButtonAirVolumeFlow" },
		{ "lineEdit_WTAConvectionKCL", "lineEdit_WTAConvectionBuildingHeight", "lineEdit_WTAConvectionMechPressure",
		  "radioButton_WTAConvXDirection", "radioButton_WTAConvYDirection", "radioButton_WTAConvZDirection" },
		{ "comboBoxGroundWaterFlowDirections" },
		{},
		{ "comboBoxRainSourceInterface", "lineEditRainSourceFraction", "radioButton_RainSourceXDirection",
		  "radioButton_RainSourceYDirection", "radioButton_RainSourceZDirection" },
		{ "lineEditHeatExchangerTransferCoefficient" },
		{ "lineEditWaterConvectionDampingFactor", "lineEditWaterConvectionPhysicalHeight" },
		{ "lineEditVolumeAbsorptionSurfaceReflection", "lineEditVolumeAbsorptionExtinction", "lineEditVolumeAbsorptionExtinction2",
		  "lineEditVolumeAbsorptionExtinction2Weight", "comboBoxVolumeAbsorptionFlowDirections" },
	};
	FieldCond c;
	c.m_name = "Tabbed";
	run(c, -1, [&](QDialog * d) {
		d->resize(868, 563);
		for (int page = 0; page < 11; ++page) {
			SCOPED_TRACE(page);
			// The type combo box switches the pages, its index being the page number; nothing is
			// accepted, so the condition needs no valid values.
			combo(d, "comboBoxType")->setCurrentIndex(page);
			ASSERT_EQ(pages->currentIndex(), page);
			// the page's own widgets that take the focus, in the dialog's focus chain; the
			// climate selectors' insides are theirs
			const QList<VlrCCSelectorWidget *> selectors = pages->widget(page)->findChildren<VlrCCSelectorWidget *>();
			QStringList chain;
			// The focus chain is a ring through all widgets of the window, those of hidden pages
			// included. The walk starts at the dialog and ends when it comes round to it, which is
			// why the test stands at the end of the loop.
			QWidget * w = d;
			do {
				w = w->nextInFocusChain();
				// isAncestorOf() is false for the widget itself, so the selector is compared
				// separately from its children.
				const bool inSelector = std::any_of(selectors.begin(), selectors.end(),
													[w](const QWidget * s) { return s == w || s->isAncestorOf(w); });
				// Tests the policy but not whether the widget is enabled, so the limit edits of
				// page 0 count although no sensor is selected.
				if (pages->widget(page)->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !inSelector)
					chain << w->objectName();
			} while (w != d);
			QStringList expected;
			for (const char * n : tabOrder[std::size_t(page)])
				expected << n;
			EXPECT_EQ(chain, expected);
			// The number is padded to two digits, so page 3 gives "field-condition-page-03" and
			// the images sort in page order.
			screenshot(d, QString("field-condition-page-%1").arg(page, 2, 10, QChar('0')));
		}
	});
}


// Runs the schedule editor from inside the field condition editor. Schedules enter the project
// through undo commands of their own while the outer dialog is still open, so they do not depend
// on how that dialog ends.
TEST_F(FieldEditorFixture, SchedulesCreatedAndEditedFromTheDialog) {
	std::vector<VALLORN::Schedule> & schedules = project().conditions.schedules;
	// The project may already have schedules. The old count is also the index of the first one
	// created here, and so its row in the table further down.
	const std::size_t before = schedules.size();
	QTableWidget * scheduleTable = m_window->findChild<QDockWidget *>("ScheduleDockWidget")->widget()->findChild<QTableWidget *>();
	FieldCond c = named(FieldCond::C_WaterConvection);
	ASSERT_TRUE(run(c, -1, [&](QDialog * d) {
		QPushButton * button = d->findChild<QPushButton *>("pushButtonEditSchedule");
		EXPECT_EQ(button->text(), QString("Create new..."));
		// the no-schedule entry proposes "New schedule"
		withModal([&]() { button->click(); }, [&](QDialog * s) {
			EXPECT_EQ(s->findChild<QLineEdit *>("lineEditName")->text(), QString("New schedule"));
			EXPECT_EQ(pressOk(s), QString());
		});
		ASSERT_EQ(schedules.size(), before + 1);
		EXPECT_EQ(VlrUndoStack::instance().undoText(), QString("Created schedule 'New schedule'"));
		EXPECT_EQ(combo(d, "comboBoxSchedule")->currentText(), QString("New schedule"));
		EXPECT_EQ(button->text(), QString("Edit..."));
		// the next one is "New schedule [2]"; a typed unknown name is proposed as typed
		combo(d, "comboBoxSchedule")->setCurrentIndex(0);
		// The callback does not press OK, so the proposed name is read and the schedule editor is
		// cancelled.
		withModal([&]() { button->click(); }, [&](QDialog * s) {
			EXPECT_EQ(s->findChild<QLineEdit *>("lineEditName")->text(), QString("New schedule [2]"));
		});
		combo(d, "comboBoxSchedule")->setEditText("Night");
		EXPECT_EQ(button->text(), QString("Create new..."));
		withModal([&]() { button->click(); }, [&](QDialog * s) {
			EXPECT_EQ(s->findChild<QLineEdit *>("lineEditName")->text(), QString("Night"));
		});
		EXPECT_EQ(schedules.size(), before + 1);		// both cancelled
		// letter case matters, blanks do not
		combo(d, "comboBoxSchedule")->setEditText("new schedule");
		EXPECT_EQ(button->text(), QString("Create new..."));
		combo(d, "comboBoxSchedule")->setEditText(" New schedule ");
		EXPECT_EQ(button->text(), QString("Edit..."));
		// editing renames the schedule; the combo follows
		withModal([&]() { button->click(); }, [&](QDialog * s) {
			typeInto(s, "lineEditName", "Working days");
			EXPECT_EQ(pressOk(s), QString());
		});
		// The new schedule was appended, so it is the last one; the rename changed it in place and
		// added none.
		EXPECT_EQ(schedules.back().m_name, "Working days");
		EXPECT_EQ(VlrUndoStack::instance().undoText(), QString("Modified schedule"));
		EXPECT_EQ(combo(d, "comboBoxSchedule")->currentText(), QString("Working days"));
		EXPECT_EQ(pressOkCollect(d), QStringList());
	}));
	EXPECT_EQ(c.m_scheduleName, "Working days");
	// the new schedule is unused until a condition that names it enters the project
	const int row = int(before);
	// Makes sure the row exists before its item is used. An italic name marks a schedule that no
	// condition in the project refers to; accepting the dialog changed only c, which is not part
	// of the project yet.
	ASSERT_GT(scheduleTable->rowCount(), row);
	EXPECT_TRUE(scheduleTable->item(row, 0)->font().italic());
	VlrUndoStack::instance().push(new VlrUndoAddFieldCond("add", c));
	EXPECT_FALSE(scheduleTable->item(row, 0)->font().italic());
	// Takes back only the adding of the condition. The schedule stays in the project and turns
	// italic again.
	undo();
	EXPECT_TRUE(scheduleTable->item(row, 0)->font().italic());

	// Cancel of the field condition keeps a schedule created from it
	FieldCond cancelled = named(FieldCond::C_WaterConvection);
	EXPECT_FALSE(run(cancelled, -1, [&](QDialog * d) {
		withModal([&]() { d->findChild<QPushButton *>("pushButtonEditSchedule")->click(); },
				  [&](QDialog * s) { EXPECT_EQ(pressOk(s), QString()); });
	}));
	// Two more than at the start: "Working days", which the undo above left alone, and the one
	// just confirmed in the inner dialog although the outer one was cancelled.
	EXPECT_EQ(schedules.size(), before + 2);
}

} // namespace
