/*	The heat conduction and air convection pages of the boundary-condition editor as the
	editor drives them: kind, filled inputs, checks and the stored condition in base units.
*/
#include <cmath>
#include <limits>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_ContactCond.h>
#include <VALLORN_Project.h>

#include <Wendle_Style.h>
#include <Wendle_ValidatingLineEdit.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrBoundaryConditionWidgetAirConvection.h"
#include "VlrBoundaryConditionWidgetHeatCond.h"
#include "VlrBoundaryConditionWidgetVapDiff.h"
#include "VlrCCSelectorWidget.h"
#include "VlrProjectHandler.h"
#include "VlrTestFixture.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;
using namespace VallornGuiTest;

namespace {

// Gives each test a fresh project holding a single climate condition, so a row can be filled with
// a project entry ("Outdoor T") or with a typed constant such as "20 C". The helpers look child
// widgets up by object name and send key events, so a test goes through the same widgets a user
// does.
class BCPageTest : public VlrProgramFixture {
protected:
	void SetUp() override {
		VlrProgramFixture::SetUp();
		// The project has to be filled before a test builds a page: no test hands the handler to a
		// page, and the tests expect the project's conditions to be offered there.
		m_projectHandler.reset(new VlrProjectHandler);
		VlrProjectHandlerTestAccess::createProject(*m_projectHandler);
		ClimateCond cc;
		cc.m_name = "Outdoor T";
		cc.m_type = ClimateCond::C_Temperature;
		m_projectHandler->project().conditions.climateConditions.push_back(cc);
	}
	void TearDown() override {
		// Released before the base class tears down, the reverse of the order in SetUp().
		m_projectHandler.reset();
		VlrProgramFixture::TearDown();
	}
	// Replaces the field's content by key events instead of setText(), so validators and the
	// signals for user edits take part. The closing Tab moves the focus on, which ends the edit.
	// An empty text leaves the field cleared. A missing field ends only this helper, not the
	// calling test, because ASSERT_NE returns from the function it stands in.
	static void typeInto(QWidget * page, const char * name, const QString & text) {
		QLineEdit * e = page->findChild<QLineEdit *>(name);
		ASSERT_NE(e, nullptr) << name;
		e->selectAll();
		QTest::keyClick(e, Qt::Key_Delete);
		QTest::keyClicks(e, text);
		QTest::keyClick(e, Qt::Key_Tab);
	}
	/*! The combo box of the selector row (rows in the order they were added). */
	static QComboBox * row(QWidget * page, int n) {
		// Neither the selector nor n is checked, so a wrong row number reads past the list. The
		// numbers differ by page: heat conduction uses 0 temperature, 1 heat flux, 2 wind; air
		// convection 0 pressure, 1 temperature, 2 humidity; vapour diffusion 0 temperature, 1
		// humidity, 2 vapour pressure, 3 wind.
		return page->findChild<VlrCCSelectorWidget *>("widgetCCSelect")->findChildren<QComboBox *>()[n];
	}
	/*! Picks the placeholder for an empty text, the location entry for a location
		reference, else types the text.
	*/
	static void typeRow(QWidget * page, int n, const QString & text) {
		if (text.isEmpty()) {
			// Setting the index from code also works on a disabled row, so a test may pass an
			// empty text for rows its kind switches off.
			row(page, n)->setCurrentIndex(0);
			return;
		}
		if (text.startsWith("[current location]")) {
			// The location entry is found by its item data -1, not by its text, so whatever
			// follows the prefix in the given text plays no part in the choice.
			row(page, n)->setCurrentIndex(row(page, n)->findData(-1));
			return;
		}
		// Needs an editable combo box, as lineEdit() is null otherwise. Unlike typeInto() no Tab
		// follows, so the page has to cope with text that was typed but not left.
		QLineEdit * e = row(page, n)->lineEdit();
		e->selectAll();
		QTest::keyClick(e, Qt::Key_Delete);
		QTest::keyClicks(e, text);
	}
	std::unique_ptr<VlrProjectHandler>	m_projectHandler;
};


// One line of the table: what is entered, then what must be stored. An empty climate text picks
// the placeholder, and an empty parameter text belongs to a field that the kind leaves disabled.
struct HeatCondCase {
	const char *	label;
	int				kind;
	const char *	temperature;
	const char *	heatFlux;
	const char *	wind;
	const char *	exchange;
	const char *	slope;
	const char *	exponent;
	// Index in the flow mode combo box. In the table index 0 is expected to store nothing, while 1
	// and 2 are expected as the stored value itself.
	int				flowMode;
	// expected: references, parameter values in base units (NaN: unset), HeatingCooling (-1 unset)
	const char *	refT;
	const char *	refQ;
	const char *	refV;
	double			alpha;
	double			slopeBase;
	double			exponentBase;
	int				heatingCooling;
};

class HeatCondPage : public BCPageTest, public ::testing::WithParamInterface<HeatCondCase> {};

TEST_P(HeatCondPage, StoresWhatTheKindEnables) {
	const HeatCondCase & c = GetParam();
	VlrBoundaryConditionWidgetHeatCond page;
	page.show();
	BoundaryCond empty;
	empty.m_name = "Outside";
	// The page is filled from an empty condition first and the kind applied afterwards, so the
	// enabled state of the rows follows from the kind under test.
	page.updateInput(empty);
	page.kindChanged(c.kind);
	typeRow(&page, 0, c.temperature);
	typeRow(&page, 1, c.heatFlux);
	typeRow(&page, 2, c.wind);
	// make_pair turns the literals of different lengths into const char *, so all three pairs have
	// one type and the braced list can be looped over.
	for (auto e : { std::make_pair("lineEditExchange", c.exchange), std::make_pair("lineEditExchangeSlope", c.slope),
					std::make_pair("lineEditExchangeExp", c.exponent) }) {
		QLineEdit * le = page.findChild<QLineEdit *>(e.first);
		// Disabled fields are skipped because a user could not type there. Whether a wrongly
		// enabled field slips through still shows up: its empty input meets the expected value
		// below.
		if (le->isEnabled()) {
			typeInto(&page, e.first, e.second);
		}
	}
	// Set for all kinds, even where the combo box is hidden. With an imposed flux and index 1 the
	// mode must still be stored as 1.
	page.findChild<QComboBox *>("comboBoxHeatFlowMode")->setCurrentIndex(c.flowMode);
	bool ok = false;
	MessageBoxSeen seen = watchNextMessageBox([&]() { ok = page.checkInput(); }, QMessageBox::Ok, nullptr, 1000);
	// If the check refuses the input, the text of the message box is printed and tells which rule
	// was hit.
	ASSERT_TRUE(ok) << seen.text.toStdString();
	BoundaryCond bc;
	// Stored into a fresh condition, so any reference or parameter found in it was written by the
	// page.
	page.storeInput(bc);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_Temperature], c.refT);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_HeatFlux], c.refQ);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_WindVelocity], c.refV);
	const std::pair<int, double> paras[] = { { BoundaryCond::P_ExchangeCoefficient, c.alpha },
											 { BoundaryCond::P_ExchangeSlope, c.slopeBase },
											 { BoundaryCond::P_ExchangeExponent, c.exponentBase } };
	for (const auto & p : paras) {
		// NaN compares unequal even to itself, so it must be asked for with isnan(). An unset
		// parameter is recognised by its empty name, not by its value, since 0 is a legal
		// exponent.
		if (std::isnan(p.second)) {
			EXPECT_TRUE(bc.m_para[p.first].m_name.empty()) << p.first;
		}
		else {
			EXPECT_FALSE(bc.m_para[p.first].m_name.empty()) << p.first;
			EXPECT_DOUBLE_EQ(bc.m_para[p.first].m_value, p.second) << p.first;
		}
	}
	const KOR::IntegerParameter & hc = bc.m_intPara[BoundaryCond::IP_HeatingCooling];
	// "All flows" is stored as the absence of the parameter: flow mode 0 must leave the name empty
	// instead of writing a 0.
	if (c.heatingCooling < 0) {
		EXPECT_TRUE(hc.m_name.empty());
	}
	else {
		EXPECT_EQ(hc.m_name, "HeatingCooling");
		EXPECT_EQ(hc.m_value, c.heatingCooling);
	}
	// the stored condition fills the page back to the same inputs
	bc.m_kind = static_cast<BoundaryCond::kind_t>(c.kind);
	// Refills the page from what it has just stored; storing once more must give the same
	// parameters, which shows that neither direction loses a value or a unit.
	page.updateInput(bc);
	BoundaryCond again;
	page.storeInput(again);
	for (const auto & p : paras)
		EXPECT_EQ(again.m_para[p.first], bc.m_para[p.first]) << p.first;
	EXPECT_EQ(again.m_ccReferences[ClimateCond::C_Temperature], bc.m_ccReferences[ClimateCond::C_Temperature]);
}

// Marks a parameter that must not be stored. Compare it with std::isnan(), as == is false for it.
const double UNSET = std::numeric_limits<double>::quiet_NaN();

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores. The two moving air cases guard the exponent: -0.5 must be accepted with its
// sign, and "0" must be stored as a set parameter of value 0, not taken for a missing one.
INSTANTIATE_TEST_SUITE_P(Cases, HeatCondPage, ::testing::Values(
	HeatCondCase{"SurfaceValueOnlyCooling", BoundaryCond::K_SurfaceValue, "20 C", "", "", "", "", "", 2,
				 "20 C", "", "", UNSET, UNSET, UNSET, 2},
	HeatCondCase{"SurfaceValueAllFlows", BoundaryCond::K_SurfaceValue, "Outdoor T", "", "", "", "", "", 0,
				 "Outdoor T", "", "", UNSET, UNSET, UNSET, -1},
	HeatCondCase{"ImposedFluxKeepsFlowMode", BoundaryCond::K_ImposedFlux, "", "5 W/m2", "", "", "", "", 1,
				 "", "5 W/m2", "", UNSET, UNSET, UNSET, 1},
	HeatCondCase{"Exchange", BoundaryCond::K_Exchange, "[current location]::Temperature", "", "", "25", "", "", 0,
				 "[current location]::Temperature", "", "", 25, UNSET, UNSET, -1},
	HeatCondCase{"ExchangeVelocityNegativeExponent", BoundaryCond::K_ExchangeVelocity, "20 C", "", "3 m/s", "8", "4.5",
				 "-0.5", 0, "20 C", "", "3 m/s", 8, 4.5, -0.5, -1},
	HeatCondCase{"ExchangeVelocityZeroExponent", BoundaryCond::K_ExchangeVelocity, "20 C", "", "3 m/s", "8", "4.5",
				 "0", 0, "20 C", "", "3 m/s", 8, 4.5, 0, -1}),
	[](const ::testing::TestParamInfo<HeatCondCase> & i) { return std::string(i.param.label); });


TEST_F(BCPageTest, HeatCondKindsEnableRowsAndFlowMode) {
	VlrBoundaryConditionWidgetHeatCond page;
	// isVisible() is true only if the parents are shown too, so the visibility checks below need
	// the page on screen.
	page.show();
	page.kindChanged(BoundaryCond::K_ImposedFlux);
	EXPECT_FALSE(row(&page, 0)->isEnabled());
	EXPECT_TRUE(row(&page, 1)->isEnabled());
	// A row the kind does not use is greyed out but stays in place, whereas the flow mode combo
	// box disappears.
	EXPECT_TRUE(row(&page, 0)->isVisible());
	EXPECT_FALSE(page.findChild<QComboBox *>("comboBoxHeatFlowMode")->isVisible());
	EXPECT_FALSE(page.findChild<QLabel *>("labelExchange")->isEnabled());
	page.kindChanged(BoundaryCond::K_Exchange);
	EXPECT_TRUE(page.findChild<QComboBox *>("comboBoxHeatFlowMode")->isVisible());
	EXPECT_TRUE(page.findChild<QLabel *>("labelExchange")->isEnabled());
	EXPECT_FALSE(page.findChild<QLineEdit *>("lineEditExchangeSlope")->isEnabled());
	EXPECT_EQ(page.findChild<QLabel *>("labelExchange")->toolTip(), QString("ExchangeCoefficient"));
	// the unit as users write it
	EXPECT_TRUE(page.findChild<QLabel *>("labelExchange")->text().endsWith(QString::fromUtf8("[W/(m\u00b2\u00b7K)]:")));
	// the slope must be above 0
	page.kindChanged(BoundaryCond::K_ExchangeVelocity);
	// All other inputs are valid, so the slope of 0 is the only reason left for the check to fail.
	typeRow(&page, 0, "20 C");
	typeRow(&page, 2, "3 m/s");
	typeInto(&page, "lineEditExchange", "8");
	typeInto(&page, "lineEditExchangeSlope", "0");
	typeInto(&page, "lineEditExchangeExp", "1");
	// Starts as true so that the false expected below can only come from checkInput().
	bool ok = true;
	MessageBoxSeen seen = watchNextMessageBox([&]() { ok = page.checkInput(); }, QMessageBox::Ok, nullptr, 2000);
	EXPECT_FALSE(ok);
	EXPECT_EQ(seen.title, QString("Invalid input"));
	EXPECT_EQ(seen.text, QString("The parameter is malformed or out of the allowed value range."));
}


// One line of the table for the air convection page. The message decides the expected outcome: if
// it is empty, the check must pass and the result is compared as well.
struct AirCase {
	const char *	label;
	const char *	pressure;
	const char *	rh;
	const char *	exchange;
	QString			message;	///< empty: passes
};

class AirConvectionPage : public BCPageTest, public ::testing::WithParamInterface<AirCase> {};

TEST_P(AirConvectionPage, ChecksAndStores) {
	const AirCase & c = GetParam();
	VlrBoundaryConditionWidgetAirConvection page;
	page.show();
	BoundaryCond empty;
	page.updateInput(empty);
	page.kindChanged(BoundaryCond::K_Exchange);
	typeRow(&page, 0, c.pressure);
	// The temperature is the same valid constant in all cases, so only pressure, humidity and
	// coefficient can change the outcome.
	typeRow(&page, 1, "20 C");
	typeRow(&page, 2, c.rh);
	typeInto(&page, "lineEditExchange", c.exchange);
	bool ok = false;
	MessageBoxSeen seen = watchNextMessageBox([&]() { ok = page.checkInput(); }, QMessageBox::Ok, nullptr, 1000);
	// Result and message are tied together: a failure must show exactly the expected text, and a
	// pass must show no text at all.
	EXPECT_EQ(ok, c.message.isEmpty());
	EXPECT_EQ(seen.text.toStdString(), c.message.toStdString());
	if (!ok)
		return;
	BoundaryCond bc;
	page.storeInput(bc);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_GasPressure], c.pressure);
	// The humidity row was left on its placeholder; the stored reference must be empty and not the
	// placeholder's text.
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_RelativeHumidity], "");
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_VOCDensity], "");
	EXPECT_EQ(bc.m_para[BoundaryCond::P_ExchangeCoefficient].m_name, "ExchangeCoefficient");
	EXPECT_EQ(bc.m_para[BoundaryCond::P_ExchangeCoefficient].m_ioUnit.name(), "s/m");
	// The literal is enough because the one case that passes the check enters 0.002.
	EXPECT_DOUBLE_EQ(bc.m_para[BoundaryCond::P_ExchangeCoefficient].m_value, 0.002);
}

// The coefficient has an open lower limit: 0 is refused with the same message as -1. An empty
// pressure is refused while an empty humidity passes, so not each enabled row is mandatory.
INSTANTIATE_TEST_SUITE_P(Cases, AirConvectionPage, ::testing::Values(
	AirCase{"EmptyHumidityPasses", "101325 Pa", "", "0.002", ""},
	AirCase{"EmptyPressureFails", "", "", "0.002",
			"A climate condition is required. Please select a climate condition or enter a constant value."},
	AirCase{"ZeroExchangeFails", "101325 Pa", "", "0", "The parameter is malformed or out of the allowed value range."},
	AirCase{"NegativeExchangeFails", "101325 Pa", "", "-1", "The parameter is malformed or out of the allowed value range."}),
	[](const ::testing::TestParamInfo<AirCase> & i) { return std::string(i.param.label); });


TEST_F(BCPageTest, NewClimateConditionOfferedInEveryRowWhileConditionIsNew) {
	VlrBoundaryConditionWidgetAirConvection page;
	BoundaryCond bc;
	// No boundary condition of this name is in the project, which is what makes the condition
	// count as new here.
	bc.m_name = "Not in project";
	page.updateInput(bc);
	typeRow(&page, 0, "101325 Pa");
	ClimateCond cc;
	cc.m_name = "Fresh";
	cc.m_type = ClimateCond::C_Temperature;
	// The climate condition must be in the project before the page is told about it, as the
	// rebuilt row has to offer it as an entry.
	m_projectHandler->project().conditions.climateConditions.push_back(cc);
	// The name comes with blanks around it on purpose: the row must show "Fresh", so the page has
	// to trim it before looking for the entry.
	page.onClimateConditionEdited(ClimateCond::C_Temperature, "  Fresh ");
	EXPECT_EQ(row(&page, 1)->currentText(), QString("Fresh"));
	EXPECT_NE(row(&page, 1)->findText("Fresh"), -1);
	// the other rows were rebuilt and keep what they showed
	EXPECT_EQ(row(&page, 0)->currentText(), QString("101325 Pa"));
	// for a condition of the project only the row of the type is rebuilt
	bc.m_name = "In project";
	m_projectHandler->project().conditions.boundaryConditions.push_back(bc);
	// Refilled before typing, since updateInput() sets the rows from the condition and would
	// replace the typed pressure.
	page.updateInput(bc);
	typeRow(&page, 0, "1 bar");
	page.onClimateConditionEdited(ClimateCond::C_Temperature, "Fresh");
	// The pressure was typed but never stored, so it survives only if the edit of a temperature
	// leaves this row's text alone.
	EXPECT_EQ(row(&page, 0)->currentText(), QString("1 bar"));
	EXPECT_EQ(row(&page, 1)->currentText(), QString("Fresh"));
}

// One line of the table: the coating the condition starts with, what the user changes, and which
// of foil, sd-value and slope must be stored.
struct VapDiffCase {
	const char *	label;
	std::string		storedContact;	///< contact condition name of the filled condition
	bool			chooseFoil;		///< the user picks the foil before OK
	int				kindAfter;		///< kind chosen last
	bool			useVapourPressure;
	const char *	contactStored;
	bool			sdStored;
	bool			slopeStored;
};

// Adds two contact conditions to the project, of which only the foil suits a vapour diffusion
// condition.
class VapDiffPage : public BCPageTest, public ::testing::WithParamInterface<VapDiffCase> {
protected:
	void SetUp() override {
		BCPageTest::SetUp();
		VALLORN::ContactCond foil;
		foil.m_name = "PE foil";
		foil.m_type = VALLORN::ContactCond::C_Foil;
		VALLORN::ContactCond other;
		other.m_name = "Gap";
		other.m_type = VALLORN::ContactCond::C_AdditionalResistance;
		// The foil is deliberately second. Its index in the project is 1, while counting only
		// foils would give 0, so the item data checked in the test tells the two apart.
		m_projectHandler->project().conditions.contactConditions = { other, foil };
	}
};

TEST_P(VapDiffPage, StoresCoatingAndDefaults) {
	const VapDiffCase & c = GetParam();
	VlrBoundaryConditionWidgetVapDiff page;
	page.show();
	BoundaryCond bc;
	bc.m_name = "Outside";
	bc.m_type = BoundaryCond::C_VaporDiffusion;
	bc.m_contactConditionName = c.storedContact;
	if (c.useVapourPressure)
		bc.m_flag[BoundaryCond::F_UseVaporPressure].set("UseVaporPressure", true);
	// Here the kind is applied before the page is filled, the other way round than in the heat
	// conduction test.
	page.kindChanged(BoundaryCond::K_Exchange);
	page.updateInput(bc);
	// unset parameters open with their defaults
	EXPECT_EQ(page.findChild<Wendle::ValidatingLineEdit *>("lineEditExchange")->value(), 1e-8);
	// The default slope of 0 opens the field but does not pass as input for moving air, which is
	// why a slope is typed further down for that kind.
	EXPECT_EQ(page.findChild<Wendle::ValidatingLineEdit *>("lineEditExchangeSlope")->value(), 0.0);
	EXPECT_EQ(page.findChild<Wendle::ValidatingLineEdit *>("lineEditSdValue")->value(), 0.0);
	// only the foil contact conditions are offered
	QComboBox * kc = page.findChild<QComboBox *>("comboBoxContactCondition");
	// Entry 0 plus the one foil; "Gap" has another type and must be missing.
	ASSERT_EQ(kc->count(), 2);
	EXPECT_EQ(kc->itemText(1), QString("PE foil"));
	EXPECT_EQ(kc->itemData(1).toInt(), 1);
	if (c.chooseFoil) {
		// The radio button is clicked first, as it switches the coating from sd-value to contact
		// condition; the foil is picked afterwards.
		QTest::mouseClick(page.findChild<QRadioButton *>("radioButtonContactCondition"), Qt::LeftButton);
		kc->setCurrentIndex(1);
	}
	// Changing the kind after the foil was chosen must not throw that choice away: the stored name
	// is still expected to be "PE foil", without an sd-value.
	page.kindChanged(c.kindAfter);
	// Humidity and vapour pressure exclude each other: the flag decides which of rows 1 and 2 can
	// be filled.
	EXPECT_EQ(row(&page, 1)->isEnabled(), !c.useVapourPressure);
	EXPECT_EQ(row(&page, 2)->isEnabled(), c.useVapourPressure);
	typeRow(&page, 0, "20 C");
	typeRow(&page, c.useVapourPressure ? 2 : 1, c.useVapourPressure ? "1200 Pa" : "80 %");
	if (c.kindAfter == BoundaryCond::K_ExchangeVelocity) {
		typeRow(&page, 3, "2 m/s");
		typeInto(&page, "lineEditExchangeSlope", "1e-9");
	}
	bool ok = false;
	MessageBoxSeen seen = watchNextMessageBox([&]() { ok = page.checkInput(); }, QMessageBox::Ok, nullptr, 1000);
	ASSERT_TRUE(ok) << seen.text.toStdString();
	BoundaryCond out;
	page.storeInput(out);
	EXPECT_EQ(out.m_contactConditionName, c.contactStored);
	// sd-value and contact condition are alternatives. In each case exactly one of them is
	// expected to be stored.
	EXPECT_EQ(!out.m_para[BoundaryCond::P_SDValue].m_name.empty(), c.sdStored);
	EXPECT_EQ(!out.m_para[BoundaryCond::P_ExchangeSlope].m_name.empty(), c.slopeStored);
	// Nobody typed this coefficient; the default shown by the page has to be stored like an
	// entered value.
	EXPECT_DOUBLE_EQ(out.m_para[BoundaryCond::P_ExchangeCoefficient].m_value, 1e-8);
	EXPECT_EQ(out.m_flag[BoundaryCond::F_UseVaporPressure].m_name, c.useVapourPressure ? "UseVaporPressure" : "");
	EXPECT_EQ(out.m_ccReferences[ClimateCond::C_VaporPressure], c.useVapourPressure ? "1200 Pa" : "");
	EXPECT_EQ(out.m_ccReferences[ClimateCond::C_RelativeHumidity], c.useVapourPressure ? "" : "80 %");
}

// "Gone" names no contact condition of the project and "Gap" one of the wrong type. Both end like
// the plain case, with an empty name and an sd-value, so a name that cannot be offered is not
// carried along.
INSTANTIATE_TEST_SUITE_P(Cases, VapDiffPage, ::testing::Values(
	VapDiffCase{"SdValue", "", false, BoundaryCond::K_Exchange, false, "", true, false},
	VapDiffCase{"FoilThenKindChangeStoresNoSdValue", "", true, BoundaryCond::K_ExchangeVelocity, false, "PE foil", false, true},
	VapDiffCase{"StoredFoilKept", "PE foil", false, BoundaryCond::K_Exchange, false, "PE foil", false, false},
	VapDiffCase{"UnknownFoilFallsBackToSdValue", "Gone", false, BoundaryCond::K_Exchange, false, "", true, false},
	VapDiffCase{"NonFoilContactNotOffered", "Gap", false, BoundaryCond::K_Exchange, false, "", true, false},
	VapDiffCase{"VapourPressureDirectly", "", false, BoundaryCond::K_Exchange, true, "", true, false}),
	[](const ::testing::TestParamInfo<VapDiffCase> & i) { return std::string(i.param.label); });


/*! A parameter row as the user reads it: caption, value, enabled. */
struct ShownRow {
	const char *	label;
	const char *	edit;
	const char *	caption;
	const char *	value;
	bool			enabled;
};

// Compares the texts on screen, not the stored numbers, so the display unit and number format are
// covered too. The trace names the field in a failure message; a missing widget ends the helper at
// that row and leaves the rest unchecked.
static void expectRows(QWidget * page, std::initializer_list<ShownRow> rows) {
	for (const ShownRow & r : rows) {
		SCOPED_TRACE(r.edit);
		QLabel * label = page->findChild<QLabel *>(r.label);
		Wendle::ValidatingLineEdit * edit = page->findChild<Wendle::ValidatingLineEdit *>(r.edit);
		ASSERT_TRUE(label != nullptr && edit != nullptr);
		EXPECT_TRUE(label->isVisible());
		// The captions hold characters such as the superscript 2 as UTF-8, so they are converted
		// explicitly.
		EXPECT_EQ(label->text(), QString::fromUtf8(r.caption));
		EXPECT_EQ(edit->text(), r.value);
		EXPECT_EQ(label->isEnabled(), r.enabled);
		EXPECT_EQ(edit->isEnabled(), r.enabled);
	}
}

/*! The climate rows: the text each shows and whether it can be chosen. */
static void expectClimateRows(QWidget * page, std::initializer_list<std::pair<const char *, bool>> rows) {
	int n = 0;
	for (const auto & r : rows) {
		SCOPED_TRACE(n);
		QComboBox * combo = page->findChild<VlrCCSelectorWidget *>("widgetCCSelect")->findChildren<QComboBox *>()[n];
		EXPECT_TRUE(combo->isVisible());
		// The text is compared only for enabled rows. The empty text given for a disabled row is a
		// filler and says nothing about what it shows.
		if (r.second) {
			EXPECT_EQ(combo->currentText(), r.first);
		}
		EXPECT_EQ(combo->isEnabled(), r.second);
		++n;
	}
}

/*! The two pages as photographed: the condition's climate references and parameters in
	display units, the rows its kind enables, nothing cut.
*/
TEST_F(BCPageTest, screenshot) {
	VlrBoundaryConditionWidgetHeatCond page;
	BoundaryCond bc;
	bc.m_name = "Outside";
	bc.m_ccReferences[ClimateCond::C_Temperature] = "Outdoor T";
	bc.m_para[BoundaryCond::P_ExchangeCoefficient] = KOR::Parameter("ExchangeCoefficient", 25, "W/m2K");
	page.updateInput(bc);
	page.kindChanged(BoundaryCond::K_Exchange);
	// A fixed size keeps the picture and the search for cut texts comparable between runs.
	page.resize(700, 380);
	page.show();
	VallornGuiTest::screenshot(&page, "VlrBoundaryConditionWidgetHeatCond");
	// exchange with still air: temperature and coefficient only
	expectClimateRows(&page, { { "Outdoor T", true }, { "", false }, { "", false } });
	expectRows(&page, {
		{ "labelExchange", "lineEditExchange", "Exchange coefficient for still air [W/(m\u00b2\u00b7K)]:", "25", true },
		{ "labelExchangeSlope", "lineEditExchangeSlope", "Slope coefficient for moving air [J/(m\u00b3\u00b7K)]:", "", false },
		{ "labelExchangeExp", "lineEditExchangeExp", "Exponent for moving air [\u2013]:", "", false },
	});
	QComboBox * flowMode = page.findChild<QComboBox *>("comboBoxHeatFlowMode");
	ASSERT_NE(flowMode, nullptr);
	EXPECT_TRUE(flowMode->isVisible());
	EXPECT_EQ(flowMode->currentText(), "All flows");
	QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&page);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();

	VlrBoundaryConditionWidgetVapDiff vapour;
	BoundaryCond vd;
	vd.m_name = "Outside vapour";
	vd.m_ccReferences[ClimateCond::C_Temperature] = "Outdoor T";
	vd.m_ccReferences[ClimateCond::C_RelativeHumidity] = "80 %";
	// Chosen to differ from the default of 1e-8, so the "2e-08" expected below proves that the
	// stored value is shown.
	vd.m_para[BoundaryCond::P_ExchangeCoefficient] = KOR::Parameter("ExchangeCoefficient", 2e-8, "s/m");
	vapour.kindChanged(BoundaryCond::K_ExchangeVelocity);
	vapour.updateInput(vd);
	vapour.resize(700, 480);
	vapour.show();
	VallornGuiTest::screenshot(&vapour, "VlrBoundaryConditionWidgetVapDiff");
	// moving air: humidity and wind; the vapour pressure only when asked for
	expectClimateRows(&vapour, { { "Outdoor T", true }, { "80 %", true }, { "", false }, { "<select or create new...>", true } });
	QCheckBox * pressure = vapour.findChild<QCheckBox *>("checkBoxVapPress");
	ASSERT_NE(pressure, nullptr);
	EXPECT_FALSE(pressure->isChecked());
	// one spelling on the page: the climate row and the check box both say "vapour"
	EXPECT_EQ(pressure->text(), "Specify vapour pressure directly");
	QStringList labels;
	// The caption of the climate row is searched among all labels of the page by its text, not by
	// an object name.
	for (const QLabel * l : vapour.findChildren<QLabel *>())
		labels << l->text();
	EXPECT_TRUE(labels.contains("Water vapour pressure")) << labels.join(" | ").toStdString();
	EXPECT_TRUE(vapour.findChild<QRadioButton *>("radioButtonSdValue")->isChecked());
	// the choices in words; the keyword only in the tool tip
	EXPECT_EQ(vapour.findChild<QRadioButton *>("radioButtonSdValue")->text(), "sd-value");
	EXPECT_EQ(vapour.findChild<QRadioButton *>("radioButtonContactCondition")->text(), "Contact condition");
	EXPECT_EQ(vapour.findChild<QRadioButton *>("radioButtonContactCondition")->toolTip(), "ContactCondition");
	expectRows(&vapour, {
		{ "labelExchange", "lineEditExchange", "Exchange coefficient for still air [s/m]:", "2e-08", true },
		{ "labelExchangeSlope", "lineEditExchangeSlope", "Slope coefficient for moving air [s\u00b2/m\u00b2]:", "0", true },
		{ "labelExchangeExp", "lineEditExchangeExp", "Exponent for moving air [\u2013]:", "0", true },
		{ "labelSdValue", "lineEditSdValue", "sd-value of painting / surface coating [m]:", "0", true },
	});
	// the slope of moving air must be above zero: its default asks for a value
	EXPECT_EQ(vapour.findChild<QLineEdit *>("lineEditExchangeSlope")->palette().color(QPalette::Base),
			  QColor(Wendle::Style::ErrorEditFieldBackground));
	// Counterpart to the slope: a valid coefficient must not have the error background, so the
	// colour marks the faulty field and not the whole page.
	EXPECT_NE(vapour.findChild<QLineEdit *>("lineEditExchange")->palette().color(QPalette::Base),
			  QColor(Wendle::Style::ErrorEditFieldBackground));
	// The sd-value is the active choice, so the list of contact conditions is locked.
	EXPECT_FALSE(vapour.findChild<QComboBox *>("comboBoxContactCondition")->isEnabled());
	clipped = VallornGuiTest::clippedTexts(&vapour);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

} // namespace
