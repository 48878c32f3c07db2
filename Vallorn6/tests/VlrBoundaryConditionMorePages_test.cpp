/*	The radiation, rain, contact, VOC and pipe collector pages of the boundary-condition
	editor as the editor drives them: kind, inputs, checks and the stored condition; on
	every page, the climate condition its selector announces.
*/
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QTranslator>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>
#include <VALLORN_Project.h>

#include <Wendle_ValueInputComboBox.h>

#include "VlrBoundaryConditionWidgetAirConvection.h"
#include "VlrBoundaryConditionWidgetHeatCond.h"
#include "VlrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "VlrBoundaryConditionWidgetLongWaveRadiation.h"
#include "VlrBoundaryConditionWidgetShortWaveRadiation.h"
#include "VlrBoundaryConditionWidgetSolutionContact.h"
#include "VlrBoundaryConditionWidgetVapDiff.h"
#include "VlrBoundaryConditionWidgetVOCDiffusion.h"
#include "VlrBoundaryConditionWidgetWaterContact.h"
#include "VlrBoundaryConditionWidgetWindDrivenRain.h"
#include "VlrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"
#include "VlrBoundaryTestSupport.h"
#include "VlrTestFixture.h"

using VALLORN::BoundaryCond;
using VALLORN::ClimateCond;
using namespace VlrBoundaryTest;

namespace {

// Marks a value as absent. NaN compares unequal even to itself, so the tests ask std::isnan() and
// never use ==.
const double UNSET = std::numeric_limits<double>::quiet_NaN();

// Gives each test its own project handler with a new project. The pages are built without being
// handed the project, so the handler has to exist before a page looks for project data.
class PageTest : public VlrProgramFixture {
protected:
	// The base fixture is set up first, then the handler, then the project inside it. Derived
	// fixtures call this before they create a page.
	void SetUp() override {
		VlrProgramFixture::SetUp();
		m_projectHandler.reset(new VlrProjectHandler);
		VlrProjectHandlerTestAccess::createProject(*m_projectHandler);
	}
	// Undoes SetUp() in reverse: the handler goes while whatever the base fixture provides is
	// still in place.
	void TearDown() override {
		m_projectHandler.reset();
		VlrProgramFixture::TearDown();
	}
	// A condition with a name and nothing else. Filling a page from it shows the start values,
	// because no parameter, flag or reference is set.
	static BoundaryCond named(const char * name) {
		BoundaryCond bc;
		bc.m_name = name;
		return bc;
	}
	/*! The parameter's value in its base unit, NaN when unset. */
	static double para(const BoundaryCond & bc, int p) {
		// The empty name is what marks a parameter as unset, not its value, so a stored 0 still
		// counts as set.
		return bc.m_para[p].m_name.empty() ? UNSET : bc.m_para[p].m_value;
	}
	// An expected NaN demands an unset parameter. Otherwise the tolerance is 1e-12, scaled up for
	// expected values above 1: for 0.002 it stays 1e-12, for 4180 it becomes 4.18e-9. That absorbs
	// rounding from unit conversion without hiding a wrong value.
	static void expectPara(const BoundaryCond & bc, int p, double expected) {
		if (std::isnan(expected))
			EXPECT_TRUE(bc.m_para[p].m_name.empty()) << p << " = " << bc.m_para[p].m_value;
		else
			EXPECT_NEAR(para(bc, p), expected, 1e-12 * std::max(1.0, std::fabs(expected))) << p;
	}
	// Tests reach the project through this handler to add conditions and interfaces that a page
	// must find.
	std::unique_ptr<VlrProjectHandler>	m_projectHandler;
};


// ---- long-wave radiation -----------------------------------------------------------

struct LongWaveCase {
	const char *	label;
	// Handed to kindChanged(); together with the ground box it decides which of the typed rows are
	// stored.
	int				kind;
	bool			ground;
	const char *	emission;		///< typed or a preset text
	// This and the next two are the references expected after storing. An empty text means the row
	// must not be stored, although the test typed something into it.
	const char *	refFlux;
	const char *	refSky;
	const char *	refGround;
	double			storedEmission;	///< NaN: refused on OK
};

class LongWavePage : public PageTest, public ::testing::WithParamInterface<LongWaveCase> {};

// Fills every row whatever the kind, then checks that only the rows belonging to the kind and the
// ground box arrive in the condition. The input is the same in each case, so an empty reference
// means the page dropped it.
TEST_P(LongWavePage, StoresTheRowsOfTheKind) {
	const LongWaveCase & c = GetParam();
	VlrBoundaryConditionWidgetLongWaveRadiation page;
	page.show();
	// The kind is announced before the page is filled and once more afterwards; the repeated call
	// must leave the same rows in use.
	page.kindChanged(c.kind);
	page.updateInput(named("LW"));
	page.kindChanged(c.kind);
	// Checked after the last kind change and before row 2 is typed, so the ground row is in use
	// when its text arrives.
	if (c.ground)
		page.findChild<QCheckBox *>("checkBoxGroundEmission")->setChecked(true);
	// Row 0 is the imposed flux, row 1 the sky emission and row 2 the ground emission.
	typeRow(&page, 0, "300 W/m2");
	typeRow(&page, 1, "[current location]::LWRadiationSkyEmission");
	typeRow(&page, 2, "250 W/m2");
	Wendle::ValueInputComboBox * combo = page.findChild<Wendle::ValueInputComboBox *>("comboBoxSurfaceEmission");
	// findText() returns -1 for a text that is not in the list. So "0.9 - most surfaces" is picked
	// as a preset, while "1.01" is typed by hand as a user would.
	const int preset = combo->findText(c.emission);
	if (preset >= 0)
		combo->setCurrentIndex(preset);
	else
		typeInto(&page, "comboBoxSurfaceEmission", c.emission);
	QString msg;
	const bool ok = checkPage(page, &msg);
	// A refused input ends the test here, as storeInput() is meant to follow a passed check only.
	// The reference texts of such a case are not compared.
	if (std::isnan(c.storedEmission)) {
		EXPECT_FALSE(ok);
		EXPECT_EQ(msg, QString("The parameter is malformed or out of the allowed value range."));
		return;
	}
	ASSERT_TRUE(ok) << msg.toStdString();
	// Storing goes into an empty condition, so whatever is found in it afterwards was written by
	// the page.
	BoundaryCond bc;
	page.storeInput(bc);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_LWRadiationFlux], c.refFlux);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_LWRadiationSkyEmission], c.refSky);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_LWRadiationGroundEmission], c.refGround);
	expectPara(bc, BoundaryCond::P_SurfaceEmissionCoefficient, c.storedEmission);
	EXPECT_EQ(bc.m_para[BoundaryCond::P_SurfaceEmissionCoefficient].m_ioUnit.name(), "-");
	EXPECT_EQ(bc.isFlagOn(BoundaryCond::F_IncludeGround), c.ground);
	// A flag that is off must stay without a name, that is, it is left out and not stored as
	// false.
	EXPECT_EQ(bc.m_flag[BoundaryCond::F_IncludeGround].m_name, c.ground ? "IncludeGround" : "");
}

// The cases walk around the limits of the emission coefficient: 0 and 1 are accepted, -0.01 and
// 1.01 refused. The ground row is stored with either kind as soon as its box is checked.
INSTANTIATE_TEST_SUITE_P(Cases, LongWavePage, ::testing::Values(
	LongWaveCase{"ComponentsDefault", BoundaryCond::K_LongWaveComponents, false, "0.9 - most surfaces",
				 "", "[current location]::LWRadiationSkyEmission", "", 0.9},
	LongWaveCase{"ComponentsWithGroundAluminium", BoundaryCond::K_LongWaveComponents, true, "0.11 - Aluminum polished",
				 "", "[current location]::LWRadiationSkyEmission", "250 W/m2", 0.11},
	LongWaveCase{"ImposedFlux", BoundaryCond::K_ImposedFlux, false, "1", "300 W/m2", "", "", 1},
	LongWaveCase{"ImposedFluxThenGround", BoundaryCond::K_ImposedFlux, true, "0", "300 W/m2", "", "250 W/m2", 0},
	LongWaveCase{"AboveOneRefused", BoundaryCond::K_LongWaveComponents, false, "1.01", "", "", "", UNSET},
	LongWaveCase{"NegativeRefused", BoundaryCond::K_LongWaveComponents, false, "-0.01", "", "", "", UNSET}),
	[](const ::testing::TestParamInfo<LongWaveCase> & i) { return std::string(i.param.label); });


// Uses one page for several fills and kind changes in a row, so anything left over from an earlier
// step would show up in a later check.
TEST_F(PageTest, LongWaveFillsDefaultAndGroundFlag) {
	VlrBoundaryConditionWidgetLongWaveRadiation page;
	page.show();
	page.kindChanged(BoundaryCond::K_LongWaveComponents);
	page.updateInput(named("LW"));
	Wendle::ValueInputComboBox * combo = page.findChild<Wendle::ValueInputComboBox *>("comboBoxSurfaceEmission");
	// The condition carries no emission coefficient, so the page offers 0.9 by itself.
	EXPECT_DOUBLE_EQ(combo->value(), 0.9);
	EXPECT_EQ(combo->count(), 11);
	EXPECT_FALSE(row(&page, 2)->isVisible());
	BoundaryCond bc = named("LW");
	bc.m_flag[BoundaryCond::F_IncludeGround].set("IncludeGround", true);
	bc.m_ccReferences[ClimateCond::C_LWRadiationGroundEmission] = "250 W/m2";
	// Filling the same page again must replace the earlier state: the flag in the condition checks
	// the box, and the box brings up row 2.
	page.updateInput(bc);
	EXPECT_TRUE(page.findChild<QCheckBox *>("checkBoxGroundEmission")->isChecked());
	EXPECT_TRUE(row(&page, 2)->isVisible());
	// unchecking drops flag and reference
	page.findChild<QCheckBox *>("checkBoxGroundEmission")->setChecked(false);
	// Row 2 was filled with "250 W/m2" a moment ago, so the empty reference below shows that the
	// box decides, not the text in the row.
	BoundaryCond stored;
	page.storeInput(stored);
	EXPECT_TRUE(stored.m_flag[BoundaryCond::F_IncludeGround].m_name.empty());
	EXPECT_FALSE(stored.m_flag[BoundaryCond::F_IncludeGround].m_state);
	EXPECT_TRUE(stored.m_ccReferences[ClimateCond::C_LWRadiationGroundEmission].empty());
	// kind switches hide rows and keep what was typed
	page.kindChanged(BoundaryCond::K_ImposedFlux);
	// Typed under the kind that uses row 0, then the kind is switched away and back; the text has
	// to survive the time in which the row is not in use.
	typeRow(&page, 0, "280 W/m2");
	page.kindChanged(BoundaryCond::K_LongWaveComponents);
	page.kindChanged(BoundaryCond::K_ImposedFlux);
	EXPECT_EQ(row(&page, 0)->currentText(), QString("280 W/m2"));
}


// ---- short-wave radiation ----------------------------------------------------------

TEST_F(PageTest, ShortWaveKindsAndAbsorption) {
	VlrBoundaryConditionWidgetShortWaveRadiation page;
	page.show();
	page.kindChanged(BoundaryCond::K_StandardRadiationModel);
	page.updateInput(named("SW"));
	Wendle::ValueInputComboBox * combo = page.findChild<Wendle::ValueInputComboBox *>("comboBoxAbsorptionCoeff");
	EXPECT_DOUBLE_EQ(combo->value(), 0.6);
	EXPECT_FALSE(row(&page, 0)->isVisible());
	EXPECT_TRUE(page.findChild<QLabel *>("labelShwRadCCInfo")->isVisible());
	// The number at the end of the preset text is the value: "Roof: bare metal - 0.2" has to be
	// stored as 0.2.
	combo->setCurrentIndex(combo->findText("Roof: bare metal - 0.2"));
	ASSERT_TRUE(checkPage(page));		// no climate condition asked for
	BoundaryCond bc;
	page.storeInput(bc);
	EXPECT_TRUE(bc.m_ccReferences[ClimateCond::C_SWRadiationImposed].empty());
	expectPara(bc, BoundaryCond::P_SurfaceAbsorptionCoefficient, 0.2);

	page.kindChanged(BoundaryCond::K_ImposedFlux);
	EXPECT_TRUE(row(&page, 0)->isVisible());
	EXPECT_FALSE(page.findChild<QLabel *>("labelShwRadCCInfo")->isVisible());
	QString msg;
	// Nothing has been typed into row 0 so far, so the check that passed for the other kind must
	// now fail and give a message.
	EXPECT_FALSE(checkPage(page, &msg));	// the imposed flux needs its climate condition
	EXPECT_FALSE(msg.isEmpty());
	typeRow(&page, 0, "100 W/m2");
	ASSERT_TRUE(checkPage(page));
	// A second, empty condition keeps the result apart from what the first kind stored.
	BoundaryCond imposed;
	page.storeInput(imposed);
	EXPECT_EQ(imposed.m_ccReferences[ClimateCond::C_SWRadiationImposed], "100 W/m2");
}


// ---- wind-driven rain --------------------------------------------------------------

struct RainCase {
	const char *	label;
	int				kind;
	const char *	exposure;
	const char *	minT;
	const char *	liquid;
	// Expected result of the check. When it is false the test stops there and the stored values
	// that follow are not compared.
	bool			accepted;
	double			storedExposure;
	double			storedMinT;		///< in C as given; stored in K
	double			storedLiquid;
	bool			normal;			///< RainFluxNormal stored
	bool			horizontal;		///< RainFluxHorizontal, wind direction and velocity stored
};

class RainPage : public PageTest, public ::testing::WithParamInterface<RainCase> {};

// Types all six climate rows and three parameters for each kind, then checks which of them are
// stored. Temperature is expected with both kinds, while the rain and wind rows depend on the
// kind.
TEST_P(RainPage, StoresParametersAndTheRowsOfTheKind) {
	const RainCase & c = GetParam();
	VlrBoundaryConditionWidgetWindDrivenRain page;
	page.show();
	page.kindChanged(c.kind);
	page.updateInput(named("Rain"));
	typeRow(&page, 0, "[current location]::Temperature");
	typeRow(&page, 1, "[current location]::RelativeHumidity");
	// Row 2 is the rain flux normal to the surface, used by the imposed flux. Rows 3 to 5 are
	// horizontal rain, wind direction and wind velocity, used by the standard model.
	typeRow(&page, 2, "0.001 l/m2s");
	typeRow(&page, 3, "[current location]::RainFluxHorizontal");
	typeRow(&page, 4, "[current location]::WindDirection");
	typeRow(&page, 5, "[current location]::WindVelocity");
	typeInto(&page, "lineEditExposureCoefficient", c.exposure);
	typeInto(&page, "lineEditMinRainTemp", c.minT);
	typeInto(&page, "lineEditSurfaceLiquidFraction", c.liquid);
	QString msg;
	const bool ok = checkPage(page, &msg);
	// Compares the outcome with the expectation, so a wrongly accepted input fails as well as a
	// wrongly refused one.
	ASSERT_EQ(ok, c.accepted) << msg.toStdString();
	if (!ok)
		return;
	BoundaryCond bc;
	page.storeInput(bc);
	expectPara(bc, BoundaryCond::P_ExposureCoefficient, c.storedExposure);
	// The table gives Celsius and the condition holds Kelvin: "0" becomes 273.15 and "-2" becomes
	// 271.15. The unit for display must remain C, which is checked separately below.
	expectPara(bc, BoundaryCond::P_MinRainTemperature, c.storedMinT + 273.15);
	expectPara(bc, BoundaryCond::P_SurfaceLiquidFraction, c.storedLiquid);
	EXPECT_EQ(bc.m_para[BoundaryCond::P_MinRainTemperature].m_ioUnit.name(), "C");
	// Compares emptiness, not text: a row that belongs to the kind must leave a reference, and the
	// others must leave none.
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_RainFluxNormal].empty(), !c.normal);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_RainFluxHorizontal].empty(), !c.horizontal);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_WindDirection].empty(), !c.horizontal);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_WindVelocity].empty(), !c.horizontal);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_Temperature], "[current location]::Temperature");
	// back into the page: a stored 0 C stays 0 C
	page.updateInput(bc);
	BoundaryCond again;
	page.storeInput(again);
	// Storing, filling and storing again has to give equal parameters, so opening and closing the
	// editor without a change does not alter the condition.
	for (int p : { BoundaryCond::P_ExposureCoefficient, BoundaryCond::P_MinRainTemperature,
				   BoundaryCond::P_SurfaceLiquidFraction })
		EXPECT_EQ(again.m_para[p], bc.m_para[p]) << p;
}

// A liquid fraction of 1 or 3 passes and 0.5 is refused; an exposure of 0.7 or 1 passes and 0 is
// refused. The imposed flux case shows that the three parameters are stored even though that kind
// does not take the horizontal rain and wind rows.
INSTANTIATE_TEST_SUITE_P(Cases, RainPage, ::testing::Values(
	RainCase{"StandardModel", BoundaryCond::K_StandardRainModel, "0.7", "0", "1.0", true, 0.7, 0, 1, false, true},
	RainCase{"ImposedFluxKeepsParameters", BoundaryCond::K_ImposedFlux, "1", "-2", "3", true, 1, -2, 3, true, false},
	RainCase{"LiquidFractionBelowOneRefused", BoundaryCond::K_StandardRainModel, "1", "-2", "0.5", false, 0, 0, 0, false, false},
	RainCase{"ZeroExposureRefused", BoundaryCond::K_StandardRainModel, "0", "-2", "1", false, 0, 0, 0, false, false}),
	[](const ::testing::TestParamInfo<RainCase> & i) { return std::string(i.param.label); });


// Start values are meant for parameters without a name only. The critical input is a temperature
// of 0 C, which a test for zero would mistake for unset and replace by -2.
TEST_F(PageTest, RainStartValuesApplyOnlyToUnsetParameters) {
	VlrBoundaryConditionWidgetWindDrivenRain page;
	page.updateInput(named("Rain"));
	EXPECT_EQ(page.findChild<QLineEdit *>("lineEditExposureCoefficient")->text(), QString("1"));
	EXPECT_EQ(page.findChild<QLineEdit *>("lineEditMinRainTemp")->text(), QString("-2"));
	EXPECT_EQ(page.findChild<QLineEdit *>("lineEditSurfaceLiquidFraction")->text(), QString("1"));
	// Sets the one parameter whose start value differs from 0 C; the page must show "0" and not
	// "-2".
	BoundaryCond bc = named("Rain");
	bc.m_para[BoundaryCond::P_MinRainTemperature] = KOR::Parameter("MinRainTemperature", 0, "C");
	page.updateInput(bc);
	EXPECT_EQ(page.findChild<QLineEdit *>("lineEditMinRainTemp")->text(), QString("0"));

	VlrBoundaryConditionWidgetWindDrivenRainASHRAE160 ashrae;
	// The ASHRAE page gets the same condition: it must respect the given 0 C too, while its two
	// factors are unset and start at 1 and 0.5.
	ashrae.updateInput(bc);
	EXPECT_EQ(ashrae.findChild<QLineEdit *>("lineEditMinRainTemp")->text(), QString("0"));
	EXPECT_DOUBLE_EQ(ashrae.findChild<Wendle::ValueInputComboBox *>("comboBoxRainExposureFactor")->value(), 1);
	EXPECT_DOUBLE_EQ(ashrae.findChild<Wendle::ValueInputComboBox *>("comboBoxRainDepositionFactor")->value(), 0.5);
}


struct AshraeCase {
	const char *	label;
	// Looked up among the presets first and typed if it is not there, so one column serves both
	// ways of input.
	const char *	exposure;	///< preset text or typed
	const char *	deposition;
	bool			accepted;
	// Compared with the stored rain exposure factor; fd below is compared with the rain deposition
	// factor. Neither is looked at in a refused case.
	double			fe;
	double			fd;
};

class AshraePage : public PageTest, public ::testing::WithParamInterface<AshraeCase> {};

// Chooses or types the two factors and leaves minimum temperature and liquid fraction alone, so
// the start values of the page are stored along with them. No kind is announced to this page.
TEST_P(AshraePage, StoresFactors) {
	const AshraeCase & c = GetParam();
	VlrBoundaryConditionWidgetWindDrivenRainASHRAE160 page;
	page.show();
	page.updateInput(named("Rain"));
	// The rows are numbered differently from the other rain page: there is no row for the normal
	// rain flux, so horizontal rain is row 2 here and not row 3.
	typeRow(&page, 0, "[current location]::Temperature");
	typeRow(&page, 1, "[current location]::RelativeHumidity");
	typeRow(&page, 2, "[current location]::RainFluxHorizontal");
	typeRow(&page, 3, "[current location]::WindDirection");
	typeRow(&page, 4, "[current location]::WindVelocity");
	for (auto f : { std::make_pair("comboBoxRainExposureFactor", c.exposure),
					std::make_pair("comboBoxRainDepositionFactor", c.deposition) }) {
		Wendle::ValueInputComboBox * combo = page.findChild<Wendle::ValueInputComboBox *>(f.first);
		const int preset = combo->findText(f.second);
		if (preset >= 0)
			combo->setCurrentIndex(preset);
		else
			typeInto(&page, f.first, f.second);
	}
	QString msg;
	ASSERT_EQ(checkPage(page, &msg), c.accepted) << msg.toStdString();
	if (!c.accepted)
		return;
	BoundaryCond bc;
	page.storeInput(bc);
	expectPara(bc, BoundaryCond::P_RainExposureFactor, c.fe);
	expectPara(bc, BoundaryCond::P_RainDepositionFactor, c.fd);
	// Not typed in this test: the start value of -2 C gives 273.15 - 2 = 271.15 K.
	expectPara(bc, BoundaryCond::P_MinRainTemperature, 271.15);
	expectPara(bc, BoundaryCond::P_SurfaceLiquidFraction, 1);
	EXPECT_TRUE(bc.m_ccReferences[ClimateCond::C_RainFluxNormal].empty());
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_WindVelocity], "[current location]::WindVelocity");
}

// Unlike the exposure coefficient of the other rain page, an exposure factor of 0 is accepted
// here. A negative deposition factor is refused.
INSTANTIATE_TEST_SUITE_P(Cases, AshraePage, ::testing::Values(
	AshraeCase{"SteepSlopeRoof", "1.4 - severe exposure, building height 10 m to 20 m", "0.35 - below steep-slope roof",
			   true, 1.4, 0.35},
	AshraeCase{"TallBuildingRunoff", "1.5 - building height > 20 m, all exposure types", "1.00 - subject to runoff",
			   true, 1.5, 1.0},
	AshraeCase{"ZeroExposureAccepted", "0", "0.50 - below low-slope roof", true, 0, 0.5},
	AshraeCase{"NegativeDepositionRefused", "1", "-0.1", false, 0, 0}),
	[](const ::testing::TestParamInfo<AshraeCase> & i) { return std::string(i.param.label); });


// ---- water and solution contact ----------------------------------------------------

struct ContactCase {
	const char *	label;
	// Chooses the solution page instead of the water page and decides whether a concentration is
	// expected.
	bool			solution;
	int				kind;
	// Stands for two expectations: the row is enabled, and its text is stored. The same goes for
	// the flux below.
	bool			headEnabled;
	bool			fluxEnabled;
};

class ContactPage : public PageTest, public ::testing::WithParamInterface<ContactCase> {};

// Pressure head and water flux exclude each other: the kind enables one row and disables the
// other. The text typed into the disabled row must not reach the condition.
TEST_P(ContactPage, KindChoosesPressureHeadOrWaterFlux) {
	const ContactCase & c = GetParam();
	// The solution page is a kind of water page, so one pointer type covers both and the shared
	// rows have the same numbers.
	std::unique_ptr<VlrBoundaryConditionWidgetWaterContact> page(
		c.solution ? new VlrBoundaryConditionWidgetSolutionContact : new VlrBoundaryConditionWidgetWaterContact);
	page->show();
	page->kindChanged(c.kind);
	page->updateInput(named("Water"));
	EXPECT_EQ(row(page.get(), 1)->isEnabled(), c.headEnabled);
	EXPECT_EQ(row(page.get(), 2)->isEnabled(), c.fluxEnabled);
	// A row that the kind does not use is only disabled here and stays visible, whereas the
	// radiation pages hide theirs.
	EXPECT_TRUE(row(page.get(), 1)->isVisible());
	typeRow(page.get(), 0, "15 C");
	typeRow(page.get(), 1, "0.2 m");
	typeRow(page.get(), 2, "0.001 kg/m2s");
	// Checked once without the concentration, which must fail although the other rows are filled,
	// and again after it has been typed.
	if (c.solution) {
		QString msg;
		EXPECT_FALSE(checkPage(*page, &msg));	// the concentration is asked for every kind
		typeRow(page.get(), 3, "0.1 mol/kg");
	}
	QString msg;
	ASSERT_TRUE(checkPage(*page, &msg)) << msg.toStdString();
	BoundaryCond bc;
	page->storeInput(bc);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_Temperature], "15 C");
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_PressureHead], c.headEnabled ? "0.2 m" : "");
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_WaterFlux], c.fluxEnabled ? "0.001 kg/m2s" : "");
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_SolutionConcentration], c.solution ? "0.1 mol/kg" : "");
}

// Surface value and hydrostatic profile both take the pressure head, the imposed flux takes the
// water flux. The solution page follows the same rule.
INSTANTIATE_TEST_SUITE_P(Cases, ContactPage, ::testing::Values(
	ContactCase{"WaterImposedFlux", false, BoundaryCond::K_ImposedFlux, false, true},
	ContactCase{"WaterSurfaceValue", false, BoundaryCond::K_SurfaceValue, true, false},
	ContactCase{"WaterHydrostatic", false, BoundaryCond::K_HydrostaticProfile, true, false},
	ContactCase{"SolutionImposedFlux", true, BoundaryCond::K_ImposedFlux, false, true},
	ContactCase{"SolutionHydrostatic", true, BoundaryCond::K_HydrostaticProfile, true, false}),
	[](const ::testing::TestParamInfo<ContactCase> & i) { return std::string(i.param.label); });


// ---- VOC diffusion -----------------------------------------------------------------

TEST_F(PageTest, VOCNeedsAPositiveCoefficientAndLeavesTemperatureUnchecked) {
	VlrBoundaryConditionWidgetVOCDiffusion page;
	page.show();
	page.kindChanged(BoundaryCond::K_Exchange);
	page.updateInput(named("VOC"));
	// This page gives no start value for the coefficient; the user has to enter one.
	EXPECT_TRUE(page.findChild<QLineEdit *>("lineEditExchange")->text().isEmpty());
	typeRow(&page, 0, "0.001 kg/m3");
	// Put straight into the line edit as a text that is no value. The check must pass in spite of
	// it, and the text is stored as it stands.
	row(&page, 1)->lineEdit()->setText("nonsense");
	QString msg;
	EXPECT_FALSE(checkPage(page, &msg));
	EXPECT_EQ(msg, QString("The parameter is malformed or out of the allowed value range."));
	typeInto(&page, "lineEditExchange", "0");
	EXPECT_FALSE(checkPage(page));
	typeInto(&page, "lineEditExchange", "0.002");
	ASSERT_TRUE(checkPage(page, &msg)) << msg.toStdString();
	BoundaryCond bc;
	page.storeInput(bc);
	expectPara(bc, BoundaryCond::P_ExchangeCoefficient, 0.002);
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_VOCDensity], "0.001 kg/m3");
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::C_Temperature], "nonsense");
}


// The label must read the same with a translator at work, while the other texts of the page are
// translated as usual.
TEST_F(PageTest, VOCLabelIsTheSameInEveryLanguage) {
	// a translator that turns every text into something else
	class Everything : public QTranslator {
	public:
		// A translator with no file loaded reports itself as empty; this one has to count as
		// filled, since it makes up its texts itself.
		bool isEmpty() const override { return false; }
		QString translate(const char *, const char * source, const char *, int) const override {
			return QString("xx ") + source;
		}
	} translator;
	// Installed only while the page is built, so that the texts set in the constructor pass
	// through it.
	QCoreApplication::installTranslator(&translator);
	VlrBoundaryConditionWidgetVOCDiffusion page;
	QCoreApplication::removeTranslator(&translator);
	EXPECT_EQ(page.findChild<QLabel *>("labelExchange")->text(), QString("Mass transfer coefficient [m/s]:"));
	EXPECT_TRUE(page.findChild<QLabel *>("labelExchange")->toolTip().isEmpty());
	// Proves that the translator was really at work. Without this line the label check would also
	// pass if nothing had been translated.
	EXPECT_TRUE(page.findChild<QGroupBox *>("groupBoxClimate")->title().startsWith("xx "));
}


// ---- pipe collector ----------------------------------------------------------------

class PipePage : public PageTest {
protected:
	QComboBox * combo(const char * name) { return m_page->findChild<QComboBox *>(name); }
	QDoubleSpinBox * spin(const char * name) { return m_page->findChild<QDoubleSpinBox *>(name); }
	QLineEdit * edit(const char * name) { return m_page->findChild<QLineEdit *>(name); }
	// The project comes first, then the page; TearDown() removes them the other way round, so the
	// page is gone before the project handler.
	void SetUp() override {
		PageTest::SetUp();
		m_page.reset(new VlrBoundaryConditionWidgetHeatCondPipeModel);
		m_page->show();
	}
	void TearDown() override {
		m_page.reset();
		PageTest::TearDown();
	}
	// Enters the geometry as the fields show it. Thickness and diameter are in millimetres there:
	// 2 is stored as 0.002 and 20 as 0.02, while the length of 100 stays 100.
	void fillGeometry() {
		typeInto(m_page.get(), "lineEditPipeCollectorLength", "100");
		typeInto(m_page.get(), "lineEditPipeCollectorThickness", "2");
		typeInto(m_page.get(), "lineEditPipeCollectorDiameter", "20");
	}
	std::unique_ptr<VlrBoundaryConditionWidgetHeatCondPipeModel> m_page;
};

// An empty condition has neither a power reference nor the fluid flag, and the page then opens
// with type 1.
TEST_F(PipePage, NewConditionOpensWithDefinedSupplyTemperature) {
	m_page->updateInput(named("Pipe"));
	// Compares the data of the entry and not its position, so the order of the list does not
	// matter.
	EXPECT_EQ(combo("comboBoxPipeModelType")->currentData().toInt(), 1);
	EXPECT_TRUE(row(m_page.get(), 0)->isVisible());
	EXPECT_TRUE(row(m_page.get(), 2)->isVisible());
	EXPECT_FALSE(row(m_page.get(), 3)->isVisible());
	EXPECT_EQ(edit("lineEditPipeCollectorFluidHeatCapacity")->text(), QString("4180"));
	EXPECT_EQ(edit("lineEditPipeCollectorThermalConductivity")->text(), QString("0.4"));
	EXPECT_DOUBLE_EQ(spin("doubleSpinBoxModelFraction")->value(), 100);
	EXPECT_EQ(combo("comboBoxGlycolKind")->currentIndex(), 0);
	// With the first glycol kind selected there is no content to enter, hence the disabled box.
	EXPECT_FALSE(spin("doubleSpinBoxGlycolContent")->isEnabled());
	EXPECT_EQ(m_page->findChild<QCheckBox *>("checkBoxPipeCollectorTr")->text(),
			  QString("Return temperature from pipe collector"));
}


// The condition has no field for the type; the page derives it. A power reference gives type 0,
// the fluid flag type 2, and neither of them type 1.
TEST_F(PipePage, TypeFollowsPowerReferenceAndFluidFlag) {
	BoundaryCond power = named("Pipe");
	power.m_ccReferences[ClimateCond::C_Power] = "50 W";
	power.m_ccReferences[ClimateCond::C_MassFlowRate] = "0.1 kg/s";
	power.m_ccReferences[ClimateCond::C_HeatTransferCoefficient] = "100 W/m2K";
	m_page->updateInput(power);
	EXPECT_EQ(combo("comboBoxPipeModelType")->currentData().toInt(), 0);
	EXPECT_FALSE(row(m_page.get(), 0)->isVisible());
	EXPECT_TRUE(row(m_page.get(), 3)->isVisible());

	BoundaryCond adaptive = named("Pipe");
	adaptive.m_flag[BoundaryCond::F_FluidSettingsHeatPipe].set("FluidSettingsHeatPipe", true);
	adaptive.m_intPara[BoundaryCond::IP_HP_GlycolKind].set("HP_GlycolKind", 2);
	adaptive.m_para[BoundaryCond::P_PipeCollectorGlycolContent] = KOR::Parameter("PipeCollectorGlycolContent", 30, "%");
	adaptive.m_ccReferences[ClimateCond::C_Temperature] = "35 C";
	adaptive.m_ccReferences[ClimateCond::C_MassFlowRate] = "0.1 kg/s";
	// The page still shows the power type from the step before, so this also tests the change from
	// one type to another.
	m_page->updateInput(adaptive);
	EXPECT_EQ(combo("comboBoxPipeModelType")->currentData().toInt(), 2);
	EXPECT_TRUE(spin("doubleSpinBoxGlycolContent")->isVisible());
	EXPECT_FALSE(edit("lineEditPipeCollectorFluidHeatCapacity")->isVisible());
	EXPECT_DOUBLE_EQ(spin("doubleSpinBoxGlycolContent")->value(), 30);
	fillGeometry();
	QString msg;
	// No heat transfer coefficient was given, so passing here shows that this type does not ask
	// for one.
	ASSERT_TRUE(checkPage(*m_page, &msg)) << msg.toStdString();
	BoundaryCond stored;
	m_page->storeInput(stored);
	EXPECT_TRUE(stored.isFlagOn(BoundaryCond::F_FluidSettingsHeatPipe));
	EXPECT_EQ(stored.m_intPara[BoundaryCond::IP_HP_GlycolKind].m_value, 2);
	// Shown as 30 %, stored as the fraction 0.3.
	expectPara(stored, BoundaryCond::P_PipeCollectorGlycolContent, 0.3);
	// The heat capacity field is hidden for this type and its value must not be stored.
	expectPara(stored, BoundaryCond::P_PipeCollectorFluidHeatCapacity, UNSET);
	expectPara(stored, BoundaryCond::P_PipeCollectorDiameter, 0.02);
	expectPara(stored, BoundaryCond::P_PipeCollectorThickness, 0.002);
	expectPara(stored, BoundaryCond::P_PipeCollectorLength, 100);
	// and back: 30 % again
	m_page->updateInput(stored);
	EXPECT_DOUBLE_EQ(spin("doubleSpinBoxGlycolContent")->value(), 30);
	// all outputs unchecked are stored as false
	for (int o = 0; o < BoundaryCond::NUM_O; ++o) {
		// Outputs differ from the flags of the other pages: an unchecked output is written with
		// its name and the state false.
		EXPECT_FALSE(stored.m_outputs[o].m_name.empty()) << o;
		EXPECT_FALSE(stored.m_outputs[o].m_state) << o;
	}
}


// One fraction as stored and the percentage the box must show for it.
struct FractionCase {
	const char *	label;
	double			stored;		///< fraction, NaN unset
	double			shown;		///< percent
};

class PipeFraction : public PipePage, public ::testing::WithParamInterface<FractionCase> {};

// The stored fraction goes in as a percentage, for instance 0.25 as 25 %. An unset case leaves the
// parameter without a name, so the page has to choose the value itself.
TEST_P(PipeFraction, ShownAsOneOfTheFractionsThatFit) {
	BoundaryCond bc = named("Pipe");
	if (!std::isnan(GetParam().stored))
		bc.m_para[BoundaryCond::P_PipeCollectorModelFraction] =
			KOR::Parameter("PipeCollectorModelFraction", GetParam().stored * 100, "%");
	m_page->updateInput(bc);
	EXPECT_DOUBLE_EQ(spin("doubleSpinBoxModelFraction")->value(), GetParam().shown);
}

// 0.75 is not among the offered fractions and is shown as 100, the same as an unset one.
INSTANTIATE_TEST_SUITE_P(Cases, PipeFraction, ::testing::Values(
	FractionCase{"Quarter", 0.25, 25}, FractionCase{"Half", 0.5, 50}, FractionCase{"ThreeQuartersDoesNotFit", 0.75, 100},
	FractionCase{"Full", 1, 100}, FractionCase{"Unset", UNSET, 100}),
	[](const ::testing::TestParamInfo<FractionCase> & i) { return std::string(i.param.label); });


// Steps through the box, types a value that is not offered, and finally stores one that is.
TEST_F(PipePage, FractionBoxOffersExactlyQuarterHalfAndFull) {
	m_page->updateInput(named("Pipe"));
	QDoubleSpinBox * box = spin("doubleSpinBoxModelFraction");
	box->setValue(25);
	std::vector<double> seen = { box->value() };
	// More steps than there are fractions: 25, 50, 100, and then the box has to stay at 100
	// instead of running on or starting over.
	for (int i = 0; i < 4; ++i) {
		box->stepBy(1);
		seen.push_back(box->value());
	}
	EXPECT_EQ(seen, (std::vector<double>{ 25, 50, 100, 100, 100 }));
	box->stepBy(-1);
	EXPECT_DOUBLE_EQ(box->value(), 50);
	// typing 75 is not accepted: the box falls back to a fraction that fits
	box->findChild<QLineEdit *>()->selectAll();
	QTest::keyClicks(box, "75");
	// Leaving the box with Tab ends the typing, and only then is the final value examined.
	QTest::keyClick(box, Qt::Key_Tab);
	EXPECT_NE(box->value(), 75);
	fillGeometry();
	typeRow(m_page.get(), 0, "35 C");
	typeRow(m_page.get(), 1, "0.1 kg/s");
	typeRow(m_page.get(), 2, "100 W/m2K");
	// Set explicitly because the test above does not fix which fraction the box fell back to.
	box->setValue(50);
	ASSERT_TRUE(checkPage(*m_page));
	BoundaryCond bc;
	m_page->storeInput(bc);
	expectPara(bc, BoundaryCond::P_PipeCollectorModelFraction, 0.5);
	expectPara(bc, BoundaryCond::P_PipeCollectorFluidHeatCapacity, 4180);
}


// The list of connectable interfaces comes from the project, so two pipe conditions and three
// interfaces are put there before the page is filled.
TEST_F(PipePage, OtherInterfaceFeedsTheInlet) {
	VALLORN::Project & p = m_projectHandler->project();
	BoundaryCond other = named("Other pipe");
	other.m_type = BoundaryCond::C_HeatConduction;
	other.m_kind = BoundaryCond::K_PipeCollectorModel;
	p.conditions.boundaryConditions.push_back(other);
	BoundaryCond self = named("Pipe");
	self.m_type = BoundaryCond::C_HeatConduction;
	self.m_kind = BoundaryCond::K_PipeCollectorModel;
	p.conditions.boundaryConditions.push_back(self);
	VALLORN::Interface a, b, c;
	a.m_name = "Collector A";
	// Listed because it also refers to a pipe condition other than the edited one. "Only this
	// pipe" has no other and is left out, and the third interface repeats a name, so one entry
	// remains.
	a.m_bcReferences = { "Pipe", "Other pipe" };
	b.m_name = "Only this pipe";
	b.m_bcReferences = { "Pipe" };
	c.m_name = "Collector A";		// same name once only
	c.m_bcReferences = { "Other pipe" };
	p.conditions.interfaces = { a, b, c };

	m_page->updateInput(self);
	QComboBox * ifaces = combo("comboBoxConnectedInterface");
	ASSERT_EQ(ifaces->count(), 1);
	EXPECT_EQ(ifaces->itemText(0), QString("Collector A"));
	EXPECT_FALSE(ifaces->isEnabled());
	m_page->findChild<QCheckBox *>("checkBoxPipeCollectorOtherInterfaceSelection")->setChecked(true);
	EXPECT_TRUE(ifaces->isEnabled());
	// The inlet now comes from the other interface, so temperature, mass flow and fluid heat
	// capacity can no longer be entered.
	EXPECT_FALSE(row(m_page.get(), 0)->isEnabled());
	EXPECT_FALSE(row(m_page.get(), 1)->isEnabled());
	EXPECT_FALSE(edit("lineEditPipeCollectorFluidHeatCapacity")->isEnabled());
	// no interface chosen: OK does nothing, without message
	QString msg = "none";
	EXPECT_FALSE(checkPage(*m_page, &msg));
	// Completes all other input, which leaves the missing interface as the only reason for the
	// next refusal.
	fillGeometry();
	typeRow(m_page.get(), 2, "100 W/m2K");
	EXPECT_FALSE(checkPage(*m_page, &msg));
	EXPECT_TRUE(msg.isEmpty());
	ifaces->setCurrentIndex(0);
	ASSERT_TRUE(checkPage(*m_page, &msg)) << msg.toStdString();
	BoundaryCond bc;
	m_page->storeInput(bc);
	EXPECT_EQ(bc.m_otherInterfaceReference, "Collector A");
	// The disabled inlet rows and the heat capacity must not be stored beside the interface
	// reference.
	EXPECT_TRUE(bc.m_ccReferences[ClimateCond::C_Temperature].empty());
	EXPECT_TRUE(bc.m_ccReferences[ClimateCond::C_MassFlowRate].empty());
	expectPara(bc, BoundaryCond::P_PipeCollectorFluidHeatCapacity, UNSET);
}


// ---- every page with a climate selector -------------------------------------------

TEST_F(PageTest, EveryPageShowsTheClimateConditionItsSelectorCreatedOrEdited) {
	// Holds a function instead of a finished page, so each page is created in its own pass of the
	// loop and deleted at the end of it.
	struct Page { const char * name; std::function<VlrBoundaryConditionAbstractWidget *()> make; };
	const Page pages[] = {
		{ "air convection", []() { return new VlrBoundaryConditionWidgetAirConvection; } },
		{ "heat conduction", []() { return new VlrBoundaryConditionWidgetHeatCond; } },
		{ "pipe collector", []() { return new VlrBoundaryConditionWidgetHeatCondPipeModel; } },
		{ "long-wave radiation", []() { return new VlrBoundaryConditionWidgetLongWaveRadiation; } },
		{ "short-wave radiation", []() { return new VlrBoundaryConditionWidgetShortWaveRadiation; } },
		{ "VOC diffusion", []() { return new VlrBoundaryConditionWidgetVOCDiffusion; } },
		{ "vapour diffusion", []() { return new VlrBoundaryConditionWidgetVapDiff; } },
		{ "water contact", []() { return new VlrBoundaryConditionWidgetWaterContact; } },
		{ "wind-driven rain", []() { return new VlrBoundaryConditionWidgetWindDrivenRain; } },
		{ "wind-driven rain ASHRAE 160", []() { return new VlrBoundaryConditionWidgetWindDrivenRainASHRAE160; } },
	};
	for (const Page & p : pages) {
		// Adds the page name to any failure message, as the checks are the same for each page.
		SCOPED_TRACE(p.name);
		std::unique_ptr<VlrBoundaryConditionAbstractWidget> page(p.make());
		page->show();
		VlrCCSelectorWidget * selector = page->findChild<VlrCCSelectorWidget *>("widgetCCSelect");
		ASSERT_NE(selector, nullptr);
		const std::vector<int> types = selector->climateConditionTypes();
		ASSERT_FALSE(types.empty());
		// Rows may be disabled by the kind, so all are enabled here, and again after
		// updateInput().
		for (int type : types)
			selector->setClimateConditionInputEnabled(type, true);
		// the selector announces a climate condition that the user created in its editor: the
		// page shows it (trimmed) in the row of its type, the other rows keep what they showed
		ClimateCond cc;
		// The page name makes the condition distinct; the project is kept through the loop and
		// collects one condition per pass.
		cc.m_name = std::string("Fresh ") + p.name;
		cc.m_type = ClimateCond::condition_t(types.back());
		m_projectHandler->project().conditions.climateConditions.push_back(cc);
		page->updateInput(named("Not in project"));
		for (int type : types)
			selector->setClimateConditionInputEnabled(type, true);
		// Gives the first row a text that must survive. A page with a single type has no other row
		// to compare with, so this is skipped there.
		if (types.size() > 1)
			typeRow(page.get(), 0, "5");
		// Sends the signal in place of the selector's editor. The blanks around the name have to
		// be gone in the row, otherwise it would not match the name in the project.
		emit selector->climateConditionEdited(types.back(), QString::fromStdString("  " + cc.m_name + " "));
		std::string shown;
		selector->climateConditionName(types.back(), shown);
		EXPECT_EQ(shown, cc.m_name);
		if (types.size() > 1) {
			std::string first;
			selector->climateConditionName(types.front(), first);
			EXPECT_EQ(first, "5");
		}
	}
}

} // namespace
