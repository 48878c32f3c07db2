/*	The new-project wizard's information, calculation setup and assessments pages in a
	wizard, driven as a user does: typed dates and durations, what blocks Next, what the
	pages write into a project.
*/
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWizard>
#include <QTest>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include <KOR_Unit.h>
#include <VALLORN_Init.h>
#include <VALLORN_Project.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_RichTextEditWidget.h>
#include <Wendle_Style.h>

#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWPCalculationType.h"
#include "VlrNewProjectWPInfo.h"

namespace {

// Times in this test are seconds. A year is always 365 days, so 5 * YEAR is 157680000 s whatever
// leap years lie in between; expected values built from this must not use calendar years.
const double DAY = 86400;
const double YEAR = 365 * DAY;

/*! Stands for the geometry page: only its field "geometryType". */
class GeometryTypePage : public QWizardPage {
public:
	// registerField puts the spin box under a name that is shared by the whole wizard once the
	// page is added, so another page can read the chosen type without knowing this class.
	GeometryTypePage() {
		QVBoxLayout * lay = new QVBoxLayout(this);
		spinBox = new QSpinBox(this);
		// Covers the geometry types the cases below use, 0 to 5; setValue would clamp a number
		// outside the range without an error.
		spinBox->setRange(0, 5);
		lay->addWidget(spinBox);
		registerField("geometryType", spinBox);
	}
	QSpinBox * spinBox;
};

// Builds a fresh, shown wizard for each test, starting on the information page. The helpers move
// through it with real clicks and keys, so a test depends on the page it is on when it calls one.
class WizardPagesTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_wizard.setWizardStyle(QWizard::ModernStyle);
		m_wizard.setWindowTitle("New Project Assistant");
		m_info = new VlrNewProjectWPInfo;
		m_calc = new VlrNewProjectWPCalculationType;
		m_geometry = new GeometryTypePage;
		m_assess = new VlrNewProjectWPAssessments;
		// The order of adding is the order of the pages, which the helpers count on when they
		// press Next. addPage also hands ownership to the wizard, so the page pointers are never
		// deleted here.
		for (QWizardPage * p : std::initializer_list<QWizardPage *>{ m_info, m_calc, m_geometry, m_assess })
			m_wizard.addPage(p);
		m_wizard.resize(900, 620);
		m_wizard.show();
		// Typing and focus checks need the active window. A fatal failure in SetUp keeps the test
		// body from running.
		ASSERT_TRUE(VallornGuiTest::activate(&m_wizard));
	}
	// A click on a disabled button does nothing, so a blocked page simply stays current; callers
	// check currentPage() to notice it.
	void next() { QTest::mouseClick(m_wizard.button(QWizard::NextButton), Qt::LeftButton); }
	void back() { QTest::mouseClick(m_wizard.button(QWizard::BackButton), Qt::LeftButton); }
	bool nextEnabled() { return m_wizard.button(QWizard::NextButton)->isEnabled(); }
	/*! Replaces the text of the line edit as typed, then leaves it. */
	void type(QLineEdit * edit, const QString & text) {
		// Deleting the selection first means that an empty text really leaves the field empty, as
		// keyClicks then sends nothing. The closing Tab takes the focus away, which is when a line
		// edit reports the end of editing.
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Delete);
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Tab);
	}
	// Expects the information page to be current. A failed ASSERT ends this helper only; the
	// calling test goes on with the failure recorded.
	void toCalculationPage() {
		next();
		ASSERT_EQ(m_wizard.currentPage(), m_calc);
	}
	// Starts from the information page and leaves the calculation setup at its defaults. The
	// geometry type has to be set before the last Next, because that click enters the assessments
	// page, which then has to know the type.
	void toAssessmentsPage(int geometryType) {
		toCalculationPage();
		next();
		m_geometry->spinBox->setValue(geometryType);
		next();
		ASSERT_EQ(m_wizard.currentPage(), m_assess);
	}
	// Starts from a new Init, so what the tests read from the result was either written by the
	// calculation page or is a default of Init.
	VALLORN::Init updatedInit() {
		VALLORN::Init init;
		m_calc->updateInit(init);
		return init;
	}

	// Held by value: the wizard goes with the fixture after each test and takes the pages added to
	// it along.
	QWizard								m_wizard;
	VlrNewProjectWPInfo *				m_info = nullptr;
	VlrNewProjectWPCalculationType *	m_calc = nullptr;
	GeometryTypePage *					m_geometry = nullptr;
	VlrNewProjectWPAssessments *		m_assess = nullptr;
};

// One typed start date and what must follow from it. For a rejected date only name, typed and
// valid count, since the test returns before it reads the rest.
struct StartCase {
	const char *	name;
	const char *	typed;			///< nullptr: the default left as it is
	bool			valid;
	int				year;
	// Counted from 1 January 0:00 of the year above, not from a fixed epoch.
	double			startSeconds;
	const char *	end;			///< end date shown for the default duration of 5 a
};

// Becomes the suffix of the test name, so case names must be unique and hold letters, digits and
// underscores only.
std::string startName(const ::testing::TestParamInfo<StartCase> & info) { return info.param.name; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from WizardPagesTest.
class StartDateTest : public WizardPagesTest, public ::testing::WithParamInterface<StartCase> {};

} // namespace


// Accepted and rejected dates share the first checks: Next, the error colour and the end date
// shown. Only an accepted date goes on to the values written to Init.
TEST_P(StartDateTest, startDateGivesYearStartAndBlocksNextWhenRejected) {
	const StartCase & c = GetParam();
	toCalculationPage();
	// Tests the pointer, not the text: nullptr keeps the default date, while "" goes through
	// type() and empties the field.
	if (c.typed)
		type(m_calc->lineEditStartDate, c.typed);
	EXPECT_EQ(nextEnabled(), c.valid);
	const QColor base = m_calc->lineEditStartDate->palette().color(QPalette::Base);
	// Both sides are bools, so this fails for a missing error colour on a bad date as well as for
	// a leftover one on a good date.
	EXPECT_EQ(base == QColor(Wendle::Style::ErrorEditFieldBackground), !c.valid);
	if (!c.valid) {
		// Finish of a wizard built on this page stays blocked as well
		EXPECT_FALSE(m_calc->isComplete());
		EXPECT_EQ(m_calc->lineEditEndDate->text(), "") << "no end for a rejected start";
		return;
	}
	EXPECT_EQ(m_calc->lineEditEndDate->text(), c.end);
	const VALLORN::Init init = updatedInit();
	EXPECT_EQ(init.balanceEquationModule, "BEHeatMoisture");
	EXPECT_EQ(init.intPara[VALLORN::Init::IP_StartYear].m_name, "StartYear");
	EXPECT_EQ(init.intPara[VALLORN::Init::IP_StartYear].m_value, c.year);
	const KOR::Parameter & start = init.interval.m_para[VALLORN::Interval::P_Start];
	EXPECT_EQ(start.m_name, "Start");
	EXPECT_DOUBLE_EQ(start.m_value, c.startSeconds);
	// An empty name marks a parameter that was not set. The interval is given by start and
	// duration, so the end must stay unset.
	EXPECT_TRUE(init.interval.m_para[VALLORN::Interval::P_End].m_name.empty()) << "the duration stands for the end";
	const KOR::Parameter & duration = init.interval.m_para[VALLORN::Interval::P_Duration];
	EXPECT_EQ(duration.m_name, "Duration");
	// The value is in seconds while the unit kept for display is still the year: 5 a gives
	// 157680000 s with unit "a".
	EXPECT_DOUBLE_EQ(duration.m_value, 5 * YEAR);
	EXPECT_EQ(duration.m_ioUnit, KOR::Unit("a"));
}

// Start seconds are full days before the date plus the time of day. For 15 March at noon: 31 + 28
// days of January and February, 14 days of March and 43200 s, together 6350400 s. Adding five
// years of 365 days keeps day and month, even across a leap year.
INSTANTIATE_TEST_SUITE_P(Cases, StartDateTest, ::testing::Values(
	StartCase{ "defaults", nullptr, true, 2020, 0, "01.01.2025  0:00:00" },
	StartCase{ "midMarchNoon", "15.03.2021 12:00:00", true, 2021, (59 + 14) * DAY + 43200, "15.03.2026 12:00:00" },
	// years of 365 days: 29 February runs on into 1 March
	StartCase{ "leapDayOfNoLeapYear", "29.02.2021 00:00:00", true, 2021, 59 * DAY, "01.03.2026  0:00:00" },
	StartCase{ "monthThirteen", "01.13.2021 00:00:00", false, 0, 0, "" },
	StartCase{ "timeMissing", "15.03.2021", false, 0, 0, "" },
	StartCase{ "notADate", "next spring", false, 0, 0, "" },
	StartCase{ "empty", "", false, 0, 0, "" }
), startName);


// Follows one start date through three durations: the default, 2 a and 10 d. Each must move the
// end date shown, and the last is then read back from Init.
TEST_F(WizardPagesTest, durationMovesTheEndDateAndIsWrittenInItsUnit) {
	toCalculationPage();
	type(m_calc->lineEditStartDate, "01.07.2020 00:00:00");
	EXPECT_EQ(m_calc->lineEditEndDate->text(), "01.07.2025  0:00:00");
	// type() has just pressed Tab in the start date, so the focus shows which field comes next in
	// the tab order.
	EXPECT_TRUE(m_calc->lineEditDuration->hasFocus()) << "Tab passes the end date, which is shown only";
	type(m_calc->lineEditDuration, "2");
	EXPECT_EQ(m_calc->lineEditEndDate->text(), "01.07.2022  0:00:00");
	// ten days, chosen in the unit box
	const int d = m_calc->comboBoxUnitDuration->findText("d");
	// findText gives -1 for a missing entry, and setting that index would clear the selection
	// instead of choosing days.
	ASSERT_GE(d, 0);
	// The unit is switched before the number is typed, so "10" is taken as days: 1 July plus 10
	// days is 11 July.
	m_calc->comboBoxUnitDuration->setCurrentIndex(d);
	type(m_calc->lineEditDuration, "10");
	EXPECT_EQ(m_calc->lineEditEndDate->text(), "11.07.2020  0:00:00");
	const VALLORN::Init init = updatedInit();
	EXPECT_DOUBLE_EQ(init.interval.m_para[VALLORN::Interval::P_Duration].m_value, 10 * DAY);
	EXPECT_EQ(init.interval.m_para[VALLORN::Interval::P_Duration].m_ioUnit, KOR::Unit("d"));
	// 1 July has 31 + 28 + 31 + 30 + 31 + 30 = 181 days before it, although 2020 is a leap year,
	// because years are counted with 365 days.
	EXPECT_DOUBLE_EQ(init.interval.m_para[VALLORN::Interval::P_Start].m_value, 181 * DAY);
	// no duration (zero is not a simulation) blocks Next
	type(m_calc->lineEditDuration, "0");
	EXPECT_FALSE(nextEnabled());
	// A valid duration must lift the block again, so the page checks its state anew after each
	// entry.
	type(m_calc->lineEditDuration, "3");
	EXPECT_TRUE(nextEnabled());
}


TEST_F(WizardPagesTest, backAndNextKeepTheCalculationChoices) {
	toCalculationPage();
	// Clicks near the left edge, on the indicator. The default is the centre of the widget, which
	// can miss when the layout stretches the button beyond its text.
	QTest::mouseClick(m_calc->radioButtonPureThermal, Qt::LeftButton, Qt::NoModifier, QPoint(8, m_calc->radioButtonPureThermal->height() / 2));
	ASSERT_TRUE(m_calc->radioButtonPureThermal->isChecked());
	EXPECT_TRUE(m_wizard.field("thermalCalculation").toBool());
	type(m_calc->lineEditStartDate, "15.03.2021 12:00:00");
	next();
	back();
	// Leaves the calculation page backwards. QWizard by default resets a page's registered fields
	// at this point, so the choices surviving it is what the test is about.
	back();
	next();
	ASSERT_EQ(m_wizard.currentPage(), m_calc);
	EXPECT_TRUE(m_calc->radioButtonPureThermal->isChecked());
	EXPECT_FALSE(m_calc->radioButtonHygrothermalSimulation->isChecked());
	EXPECT_EQ(m_calc->lineEditStartDate->text(), "15.03.2021 12:00:00");
	// The pure thermal choice shows in the module name: "BEHeat" here, against "BEHeatMoisture"
	// for the default hygrothermal run.
	EXPECT_EQ(updatedInit().balanceEquationModule, "BEHeat");

	// a start year equal to the one the project has is left as it is
	VALLORN::Init init;
	// The name serves as a marker. The typed date is in 2021 too, so updateInit must not touch the
	// parameter; rewriting it would turn the name into "StartYear".
	init.intPara[VALLORN::Init::IP_StartYear].set("Kept", 2021);
	m_calc->updateInit(init);
	EXPECT_EQ(init.intPara[VALLORN::Init::IP_StartYear].m_name, "Kept");
}


// A geometry type number and whether the checks that need layers are offered for it.
struct GeometryCase {
	const char *	name;
	int				geometryType;
	bool			layered;
};

class AssessmentsTest : public WizardPagesTest, public ::testing::WithParamInterface<GeometryCase> {};

// The geometry type decides only which boxes are enabled. Their check marks stay, so all cases
// expect the same three assessments.
TEST_P(AssessmentsTest, singleLayerAndMouldChecksOnlyForLayers) {
	toAssessmentsPage(GetParam().geometryType);
	EXPECT_TRUE(m_assess->checkBoxAssMoistening->isEnabled());
	EXPECT_TRUE(m_assess->checkBoxFrostDamages->isEnabled());
	EXPECT_EQ(m_assess->checkBoxAssMoisteningSingle->isEnabled(), GetParam().layered);
	EXPECT_EQ(m_assess->checkBoxMoldGrowth->isEnabled(), GetParam().layered);
	EXPECT_TRUE(m_assess->checkBoxMoldGrowth->isChecked()) << "entering the page changes no check";
	EXPECT_TRUE(m_wizard.button(QWizard::FinishButton)->isEnabled());
	VALLORN::Project p;
	// Three types are expected, as the single-layer check starts unchecked. For types 2 and 5 the
	// mould box is disabled yet still checked, and its assessment is written all the same.
	m_assess->createAssessments(p);
	// a disabled box that is checked counts
	EXPECT_EQ(p.assessment.m_assessmentTypes, (std::set<VALLORN::Assessment::AssessmentType>{
		VALLORN::Assessment::AT_MoistureAccumulation, VALLORN::Assessment::AT_IceCriteriaDIN4108,
		VALLORN::Assessment::AT_MoldGrowth }));
}

INSTANTIATE_TEST_SUITE_P(Cases, AssessmentsTest, ::testing::Values(
	GeometryCase{ "oneDimensional", 0, true }, GeometryCase{ "oneDimensionalVertical", 1, true },
	GeometryCase{ "twoDimensional", 2, false }, GeometryCase{ "rotationSymmetricLayers", 4, true },
	GeometryCase{ "threeDimensional", 5, false }
), [](const ::testing::TestParamInfo<GeometryCase> & info) { return std::string(info.param.name); });


// Clicks the skip box on and off again and looks at the group and the written assessments each
// time. Type 0 is layered, so none of the four boxes is disabled by the geometry.
TEST_F(WizardPagesTest, skippingEmptiesTheAssessmentsAndUncheckingChecksAllFour) {
	toAssessmentsPage(0);
	QTest::mouseClick(m_assess->checkBoxSkip, Qt::LeftButton, Qt::NoModifier, QPoint(8, m_assess->checkBoxSkip->height() / 2));
	ASSERT_TRUE(m_assess->checkBoxSkip->isChecked());
	EXPECT_FALSE(m_assess->groupBox->isEnabled());
	VALLORN::Project skipped;
	m_assess->createAssessments(skipped);
	EXPECT_TRUE(skipped.assessment.m_assessmentTypes.empty());
	QTest::mouseClick(m_assess->checkBoxSkip, Qt::LeftButton, Qt::NoModifier, QPoint(8, m_assess->checkBoxSkip->height() / 2));
	EXPECT_TRUE(m_assess->groupBox->isEnabled());
	// Taking back the skip does not restore the earlier state: the single-layer box, unchecked at
	// first, is now checked as well.
	for (QCheckBox * c : { m_assess->checkBoxAssMoistening, m_assess->checkBoxAssMoisteningSingle, m_assess->checkBoxFrostDamages,
						   m_assess->checkBoxMoldGrowth })
		EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
	VALLORN::Project all;
	m_assess->createAssessments(all);
	// The types are kept in a set, so a size of 4 also shows that each box stands for a different
	// one.
	EXPECT_EQ(all.assessment.m_assessmentTypes.size(), 4u);
}


// The choice on the calculation page reaches across the geometry page: a thermal run forces
// skipping and locks the box, and going back to hygrothermal unlocks it.
TEST_F(WizardPagesTest, thermalCalculationSkipsTheAssessments) {
	toCalculationPage();
	QTest::mouseClick(m_calc->radioButtonPureThermal, Qt::LeftButton, Qt::NoModifier, QPoint(8, m_calc->radioButtonPureThermal->height() / 2));
	next();
	next();
	ASSERT_EQ(m_wizard.currentPage(), m_assess);
	EXPECT_TRUE(m_assess->checkBoxSkip->isChecked());
	EXPECT_FALSE(m_assess->checkBoxSkip->isEnabled());
	VALLORN::Project p;
	m_assess->createAssessments(p);
	EXPECT_TRUE(p.assessment.m_assessmentTypes.empty()) << "the solver assesses hygrothermal runs only";
	// back to hygrothermal: the user may check them again
	back();
	back();
	QTest::mouseClick(m_calc->radioButtonHygrothermalSimulation, Qt::LeftButton, Qt::NoModifier,
					  QPoint(8, m_calc->radioButtonHygrothermalSimulation->height() / 2));
	next();
	next();
	EXPECT_TRUE(m_assess->checkBoxSkip->isEnabled());
}


// The description is checked from both sides: typed text must come out as HTML, and HTML set from
// code must show as formatted text. The wizard opens on this page, so no step is needed.
TEST_F(WizardPagesTest, descriptionTypedAndSeeded) {
	QTextEdit * edit = m_info->widget->textEdit();
	edit->setFocus();
	QTest::keyClicks(edit, "Exterior wall, insulated");
	EXPECT_TRUE(m_info->descriptionHtml().contains("Exterior wall, insulated"));
	EXPECT_TRUE(m_info->descriptionHtml().contains("<html")) << "as HTML";
	m_info->setDescriptionHtml("<p>Imported <b>wall</b> &amp; roof</p>");
	// The exact match shows that the earlier typing was replaced, not added to, and that tags and
	// the &amp; entity were interpreted.
	EXPECT_EQ(edit->toPlainText(), "Imported wall & roof");
	EXPECT_TRUE(nextEnabled());
}


/*! Each page as photographed: its title, the choices and texts it shows, which buttons lead
	on, and no text cut.
*/
TEST_F(WizardPagesTest, screenshotsOfThePages) {
	// Checks whatever page is current, so it must be called after the page has been brought into
	// the wanted state.
	auto expectShown = [&](const char * title, const char * shot) {
		// Lets pending layout and paint events run first; otherwise the picture and the check for
		// cut text could see an older state.
		QApplication::processEvents();
		VallornGuiTest::screenshot(&m_wizard, shot);
		EXPECT_EQ(m_wizard.currentPage()->title(), title);
		// the page's own widgets; the wizard's header (title and subtitle) is the wizard's
		const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(m_wizard.currentPage());
		EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
	};
	m_info->setDescriptionHtml("<p><b>Exterior wall</b> of the new office building, brick with inner insulation.</p>");
	expectShown("Project information", "Vallorn6_NewProjectWizard_Info");
	QTextEdit * description = m_info->widget->textEdit();
	EXPECT_TRUE(description->isVisible());
	EXPECT_EQ(description->toPlainText(), "Exterior wall of the new office building, brick with inner insulation.");
	QTextCursor bold(description->document());
	// charFormat describes the character before the cursor, so position 1 reads the format of the
	// leading "E" of the bold words.
	bold.setPosition(1);
	EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
	EXPECT_FALSE(m_wizard.button(QWizard::BackButton)->isEnabled());
	EXPECT_TRUE(nextEnabled());

	toCalculationPage();
	type(m_calc->lineEditStartDate, "15.03.2021 12:00:00");
	expectShown("Calculation setup", "Vallorn6_NewProjectWizard_CalculationType");
	EXPECT_EQ(m_calc->subTitle(), "Select the type of simulation you want to perform. Other settings, such as ice formation, "
								  "can be made later in the simulation settings.");
	// a hygrothermal run of 5 years by default
	EXPECT_TRUE(m_calc->radioButtonHygrothermalSimulation->isChecked());
	EXPECT_FALSE(m_calc->radioButtonPureThermal->isChecked());
	EXPECT_EQ(m_calc->lineEditStartDate->text(), "15.03.2021 12:00:00");
	EXPECT_EQ(m_calc->lineEditEndDate->text(), "15.03.2026 12:00:00");
	EXPECT_EQ(m_calc->lineEditDuration->text(), "5");
	EXPECT_EQ(m_calc->comboBoxUnitDuration->currentText(), "a");
	EXPECT_NE(m_calc->lineEditStartDate->palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));
	EXPECT_TRUE(nextEnabled());

	// Month 13 is out of range, so the page must show its rejected state; text, colour, end date
	// and buttons are then checked together.
	type(m_calc->lineEditStartDate, "31.13.2021 12:00:00");
	expectShown("Calculation setup", "Vallorn6_NewProjectWizard_CalculationTypeRejectedStart");
	// the rejected date in the error colour, no end date but the form asked for, no way on
	EXPECT_EQ(m_calc->lineEditStartDate->text(), "31.13.2021 12:00:00");
	EXPECT_EQ(m_calc->lineEditStartDate->palette().color(QPalette::Base), QColor(Wendle::Style::ErrorEditFieldBackground));
	EXPECT_EQ(m_calc->lineEditEndDate->text(), "");
	// A placeholder is visible only while the field is empty, so it appears just when there is no
	// end date to show.
	EXPECT_EQ(m_calc->lineEditEndDate->placeholderText(), "dd.mm.yyyy hh:mm:ss");
	EXPECT_FALSE(nextEnabled());
	EXPECT_TRUE(m_wizard.button(QWizard::BackButton)->isEnabled());

	// A valid date has to be restored first, as Next is disabled until then. The two clicks pass
	// over the geometry page, whose spin box still holds its initial 0.
	type(m_calc->lineEditStartDate, "15.03.2021 12:00:00");
	next();
	next();
	ASSERT_EQ(m_wizard.currentPage(), m_assess);
	expectShown("Set up predefined assessments", "Vallorn6_NewProjectWizard_Assessments");
	// a one-dimensional construction: all four offered, the single-layer check left to the user
	EXPECT_FALSE(m_assess->checkBoxSkip->isChecked());
	EXPECT_TRUE(m_assess->groupBox->isEnabled());
	struct Check { QCheckBox * box; const char * text; bool checked; };
	// Expected state on first entry with type 0: all boxes enabled, and all but the single-layer
	// one checked.
	const Check checks[] = {
		{ m_assess->checkBoxAssMoistening, "Check for the total construction", true },
		{ m_assess->checkBoxAssMoisteningSingle, "Check for each single layer", false },
		{ m_assess->checkBoxFrostDamages, "Check for possible damage due to ice formation according to DIN 4108-3 D.7.5", true },
		{ m_assess->checkBoxMoldGrowth, "Check for mould growth at the inner surface according to DIN 4108-3 D.7.6", true },
	};
	for (const Check & c : checks) {
		EXPECT_TRUE(c.box->isVisible()) << c.text;
		EXPECT_TRUE(c.box->isEnabled()) << c.text;
		EXPECT_EQ(c.box->text(), c.text);
		EXPECT_EQ(c.box->isChecked(), c.checked) << c.text;
	}
	EXPECT_TRUE(m_wizard.button(QWizard::FinishButton)->isVisible());
	EXPECT_TRUE(m_wizard.button(QWizard::FinishButton)->isEnabled());
}
