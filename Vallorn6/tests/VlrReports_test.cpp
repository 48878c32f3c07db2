/*	The report documents: report kinds and their frames, the moisture accumulation
	check, the option pages, printing to PDF.
*/
#include <cctype>
#include <cstdio>
#include <limits>
#include <memory>
#include <cstdlib>
#include <iostream>
#include <fstream>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QFrame>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>

#include <MORVA_GeoFile.h>
#include <MORVA_Morva.h>
#include <VALLORN_Disc.h>
#include <VALLORN_Project.h>
#include <Wendle_ReportPreview.h>

#include <VallornGuiTestSupport.h>

#include "VlrAssessmentSettingsDialog.h"
#include "VlrReportAssessmentPage.h"
#include "VlrLocaleGuard.h"
#include "VlrMainWindow.h"
#include "VlrProjectTestSupport.h"
#include "VlrReportFrameAssessmentMoistureAccumulation.h"
#include "VlrReportFrostAssessment.h"
#include "VlrReportKinds.h"
#include "VlrReportNumberCells.h"
#include "VlrReportPages.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchHelpers.h"
#include "VlrReportTestSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;

namespace {

// The checks treat a year as 365 days: further down 400 days are expected to read as one year and
// 35 days, and the print fixture counts two years as 2 * 8760 hours.
const double YEAR = VLR_SECONDS_PER_YEAR;

/*! An output helper of a run of the duration, finished or not. */
VlrReportOutputHelper runState(double duration, bool finished) {
	VlrReportOutputHelper h;
	h.m_simulationDuration = duration;
	// An unfinished run gets a restart time halfway through. A ten-year run then stands at five
	// years, so restart time and flag agree that the end has not been reached.
	h.m_restartTime = finished ? duration : duration / 2;
	h.m_simulationFinished = finished;
	return h;
}

} // namespace


// *** the check on the yearly series ***

struct SteadyCase {
	const char *		name;
	// Moisture mass at the start and after each following year, so n + 1 values describe n years.
	// A single value holds no year to compare.
	std::vector<double>	yearly;
	double				duration;	///< s
	bool				finished;
	// Position in yearly of the first value that counts as steady, which is also the number of
	// years passed by then; -1 when no year qualifies.
	int					steadyIndex;
	const char *		steadyText;
	const char *		resultText;
};

class MoistureAccumulationCheck : public ::testing::TestWithParam<SteadyCase> {};

// Each case runs from the yearly masses through the steady index to the two sentences shown to the
// user. The index is worked out once and handed to both text functions, so a wrong index shows up
// in all the expectations after it.
TEST_P(MoistureAccumulationCheck, verdicts) {
	const SteadyCase & c = GetParam();
	// The limit is passed as a fraction here: 0.01 is 1 %. The report settings hold the same limit
	// in percent, so the two must not be exchanged without dividing by 100.
	const VlrMoistureSteadyState st = moistureAccumulationSteadyState(c.yearly, 0.01);
	EXPECT_EQ(st.steadyIndex, c.steadyIndex);
	EXPECT_EQ(moistureAccumulationSteadyStateText(st.steadyIndex, st.drying), QString(c.steadyText));
	const VlrReportOutputHelper h = runState(c.duration, c.finished);
	EXPECT_EQ(moistureAccumulationResultText(st.steadyIndex, h), QString(c.resultText));
	// the 2D frame says the same
	EXPECT_EQ(moistureAccumulation2DResultText(st.steadyIndex, h), QString(c.resultText));
}

// A steady index settles the result whatever the duration. Without one, an unfinished run is asked
// to finish, a finished run below ten years to be extended, and a finished ten-year run reports
// the risk. The limit bounds increases only: 100 to 90 is a 10 % change but counts as drying. From
// 110 to 110.5 is 0.45 %, hence index 2 in the second year. A start of zero allows no relative
// rate, so zero to zero is steady and zero to 5 is not.
INSTANTIATE_TEST_SUITE_P(Series, MoistureAccumulationCheck, ::testing::Values(
	SteadyCase{"halfAPerCent", {100, 100.5}, YEAR, true, 1, "Steady state reached after 1 year.", "No risk for moisture accumulation."},
	SteadyCase{"drying", {100, 90}, YEAR, true, 1, "The construction is constantly drying", "No risk for moisture accumulation."},
	SteadyCase{"steadyAfterTwoYears", {100, 110, 110.5}, 2 * YEAR, true, 2, "Steady state reached after 2 years.",
			   "No risk for moisture accumulation."},
	SteadyCase{"growingTwoYears", {100, 110, 121}, 2 * YEAR, true, -1, "Steady state not reached.",
			   "Extend simulation time up to 10 years."},
	SteadyCase{"growingTenYears", {100, 110, 121}, 10 * YEAR, true, -1, "Steady state not reached.",
			   "Moisture increase over 10 years. Risk for moisture accumumlation is given."},
	SteadyCase{"growingUnfinished", {100, 110, 121}, 10 * YEAR, false, -1, "Steady state not reached.",
			   "Please finish calculation."},
	SteadyCase{"singleValue", {100}, YEAR, true, -1, "Steady state not reached.", "Extend simulation time up to 10 years."},
	SteadyCase{"zeroThenZero", {0, 0}, YEAR, true, 1, "Steady state reached after 1 year.", "No risk for moisture accumulation."},
	SteadyCase{"zeroThenSome", {0, 5}, YEAR, true, -1, "Steady state not reached.", "Extend simulation time up to 10 years."}
), [](const ::testing::TestParamInfo<SteadyCase> & i) { return std::string(i.param.name); });

// With one value there is no increase to contradict drying, so the flag is true although the
// steady index of the same series is -1. Callers therefore have to look at the index before they
// trust the flag.
TEST(MoistureAccumulationCheck, aSingleValueCountsAsDrying) {
	EXPECT_TRUE(moistureAccumulationSteadyState({100}, 0.01).drying);
	EXPECT_FALSE(moistureAccumulationSteadyState({100, 110, 121}, 0.01).drying);
}

TEST(MoistureAccumulationCheck, availableTimeText) {
	// 400 days are 365 + 35, which gives one year, 35 days and no hours left over.
	EXPECT_EQ(moistureAccumulationTimeText(400 * 86400.0), QString("1 a 35 d 0 h"));
	// Zero parts are written out too: two years and five hours keep their "0 d" in the middle.
	EXPECT_EQ(moistureAccumulationTimeText(2 * YEAR + 5 * 3600.0), QString("2 a 0 d 5 h"));
}

struct RatesCase {
	const char *			name;
	// The first entry is the starting mass and each further one the mass a year later, so the text
	// has one line fewer than there are values.
	std::vector<double>		yearly;	// kg/m2
	const char *			text;
};

class MoistureAccumulationRates : public ::testing::TestWithParam<RatesCase> {};

TEST_P(MoistureAccumulationRates, perSquareMetreOfWall) {
	// The guard has to exist before the default locale is changed, since it is there to bring back
	// the locale of the tests that follow. The C locale fixes the decimal point that the expected
	// texts contain.
	const VlrLocaleGuard restoreLocale;
	QLocale::setDefault(QLocale::c());
	EXPECT_EQ(moistureAccumulationRatesText(GetParam().yearly).toStdString(), GetParam().text);
}

// Each rate is relative to the year before, not to the start: (10.954 - 2.34) / 2.34 is 368.12 %,
// and 90 to 90.9 is 1 % although the series began at 100. A start of zero would divide by zero and
// is written as infinite. The lines are joined by an HTML break with none after the last, and one
// value gives an empty text.
INSTANTIATE_TEST_SUITE_P(Series, MoistureAccumulationRates, ::testing::Values(
	RatesCase{"growth", {2.34, 10.954}, "Year 1: 368.12 % (2.340 kg/m\u00b2 to 10.954 kg/m\u00b2)"},
	RatesCase{"twoYears", {100, 90, 90.9}, "Year 1: -10.00 % (100.000 kg/m\u00b2 to 90.000 kg/m\u00b2)<br>"
										   "Year 2: 1.00 % (90.000 kg/m\u00b2 to 90.900 kg/m\u00b2)"},
	// a loss too small for two decimals is no loss: never "-0.00 %"
	RatesCase{"tinyLoss", {10, 9.9999}, "Year 1: 0.00 % (10.000 kg/m\u00b2 to 10.000 kg/m\u00b2)"},
	RatesCase{"tinyGain", {10, 10.0001}, "Year 1: 0.00 % (10.000 kg/m\u00b2 to 10.000 kg/m\u00b2)"},
	RatesCase{"fromZero", {0, 1}, "Year 1: infinite (0.000 kg/m\u00b2 to 1.000 kg/m\u00b2)"},
	RatesCase{"oneValue", {5}, ""}
), [](const ::testing::TestParamInfo<RatesCase> & i) { return std::string(i.param.name); });

TEST(MoistureAccumulationCheck, crossSectionOfTheWall) {
	// the solver's integral is over the y and z steps: the report divides by their product
	const auto steps = [](std::vector<double> v, const char * unit) { return KOR::UnitVector(v.begin(), v.end(), KOR::Unit(unit)); };
	VALLORN::Disc disc;
	// The steps carry different units on purpose: 0.5 m times 200 cm is 1 square metre only if
	// each vector is converted to metres first. Multiplying the bare numbers would give 100.
	disc.m_ySteps = steps({0.5}, "m");
	disc.m_zSteps = steps({200}, "cm");
	EXPECT_DOUBLE_EQ(moistureAccumulationCrossSection(disc), 1.0);
	// Steps of one direction are added before the product is taken: 0.5 * (0.25 + 0.25) = 0.25.
	disc.m_zSteps = steps({0.25, 0.25}, "m");
	EXPECT_DOUBLE_EQ(moistureAccumulationCrossSection(disc), 0.25);
	// An empty step vector gives an area of exactly 0, which the caller has to test before
	// dividing the mass by it.
	disc.m_zSteps = KOR::UnitVector();
	EXPECT_EQ(moistureAccumulationCrossSection(disc), 0) << "no steps: no area to divide by";
}

TEST(MoistureAccumulationCheck, yearlySamplesStartAtTheFirstTimePoint) {
	// hourly from 1000 s for two years: samples at 1000 s, one and two years later
	std::vector<double> t, v;
	// A year is a whole number of hourly steps, so the loop reaches 2 * YEAR + 1000 itself and the
	// third sample has a point to land on. Ending the series one step earlier would leave the
	// second full year incomplete.
	for (double s = 1000; s <= 2 * YEAR + 1000; s += 3600) {
		t.push_back(s);
		// The value is the time in years, so a returned sample tells directly which time point it
		// was taken from.
		v.push_back(s / YEAR);
	}
	const std::vector<double> y = yearlySamples(t, v);
	ASSERT_EQ(y.size(), 3u);
	// The first sample is the first value itself and is held to rounding error. The later two may
	// be off by half an hourly step, the furthest the nearest time point can lie from the wanted
	// time.
	EXPECT_NEAR(y[0], 1000 / YEAR, 1e-12);
	EXPECT_NEAR(y[1], 1 + 1000 / YEAR, 0.5 * 3600 / YEAR);
	EXPECT_NEAR(y[2], 2 + 1000 / YEAR, 0.5 * 3600 / YEAR);
	// a series shorter than a year gives its first value only
	EXPECT_EQ(yearlySamples({0, 3600}, {4, 5}), std::vector<double>{4});
}

namespace {

// Builds one output record in memory, without files. Kind 0 with layer -1 stands for the whole
// construction and kind 1 with a layer index for a single layer. The selection flag is left at its
// default, which the layer test relies on as selected.
VlrReportOutputData record(int kind, int layer, bool yearly, const std::vector<double> & t, const std::vector<double> & v) {
	VlrReportOutputData r;
	r.m_kind = kind;
	r.m_layerIndex = layer;
	r.m_yearly = yearly;
	r.m_timePoints = KOR::UnitVector(t.begin(), t.end(), KOR::Unit("s"));
	r.m_values = KOR::UnitVector(v.begin(), v.end(), KOR::Unit("kg"));
	return r;
}

} // namespace

TEST(MoistureAccumulationCheck, theWholeConstructionNeedsTheYearlyFile) {
	std::vector<double> yearly;
	// only the hourly series: not a yearly series
	const std::vector<VlrReportOutputData> hourlyOnly{record(0, -1, false, {0, 3600}, {10, 11})};
	// The first argument after the records asks for the whole construction. An hourly series is
	// refused there instead of being sampled, so the caller must handle false.
	EXPECT_FALSE(moistureAccumulationSeries(hourlyOnly, true, yearly));
	// The hourly record comes first and ends on 11, the yearly one on 10.05. The expected result
	// can come only from the record flagged yearly, not from the first one of the right kind.
	const std::vector<VlrReportOutputData> both{record(0, -1, false, {0, 3600}, {10, 11}),
												record(0, -1, true, {0, YEAR}, {10, 10.05})};
	ASSERT_TRUE(moistureAccumulationSeries(both, true, yearly));
	EXPECT_EQ(yearly, (std::vector<double>{10, 10.05}));
}

TEST(MoistureAccumulationCheck, singleLayersAreSummedAndMustMatch) {
	std::vector<double> yearly;
	KOR::UnitVector t, sum;
	// These records are not flagged yearly: for single layers the yearly values are sampled from
	// the series themselves. The third layer holds 100 so that including it by accident would give
	// 104 and 106 in place of 4 and 6.
	std::vector<VlrReportOutputData> layers{record(1, 0, false, {0, YEAR}, {1, 2}), record(1, 1, false, {0, YEAR}, {3, 4}),
											record(1, 2, false, {0, YEAR}, {100, 100})};
	layers[2].m_selected = false;
	// The time points and the summed series are optional outputs, and the later calls leave them
	// out. The sum is taken point by point over the selected layers: 1 + 3 and 2 + 4.
	ASSERT_TRUE(moistureAccumulationSeries(layers, false, yearly, &t, &sum));
	EXPECT_EQ(yearly, (std::vector<double>{4, 6}));
	EXPECT_EQ(sum.m_values, (std::vector<double>{4, 6}));
	// different numbers of time points
	layers[1] = record(1, 1, false, {0, YEAR / 2, YEAR}, {3, 3, 4});
	EXPECT_FALSE(moistureAccumulationSeries(layers, false, yearly));
	// no selected layer
	layers[0].m_selected = layers[1].m_selected = false;
	// An empty selection is a failure and not a sum of zero, which would otherwise pass as a
	// steady construction.
	EXPECT_FALSE(moistureAccumulationSeries(layers, false, yearly));
}


// *** reports printed to PDF ***

namespace {

// pdftotext ends each page with a form feed, so counting these gives the number of pages. An empty
// text counts as no pages.
int pdfPages(const std::string & text) {
	return int(std::count(text.begin(), text.end(), '\f'));
}

} // namespace

// Sets up a wall project with result files that look like those of a finished two-year run, so the
// report tests need no solver. Tests change the project, settings or files first and then build a
// report, because the report reads the outputs when it is given its data. The expected verdicts in
// the tests follow from the masses written here.
class ReportPrintTest : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		const QString file = copyExample(m_tmp.m_path, "Wall1D");
		load(file);
		VALLORN::Project & p = handler().project();
		// The moisture check needs a balance of heat and moisture; with a purely thermal one the
		// report prints a note in place of the check.
		p.init.balanceEquationModule = "BEHeatMoisture";
		p.init.interval.setStartAndDuration(0, 2, KOR::Unit("a"));
		p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation};
		// Results are looked up in a directory beside the project file that has the file's name
		// without its extension.
		const fs::path dir = fs::path(file.toStdString()).replace_extension("");
		// The restart time equals the two-year duration set above, which is what makes the run
		// count as finished.
		writeRestart(dir / "var" / "restart.bin", {2 * YEAR});
		// The first year grows by 5 % and the second by 0.02 / 10.5, about 0.19 %. With a 1 %
		// limit the state is steady after two years; with 0.1 % it never is.
		writeMassFile(dir / "results" / VlrReportOutputHelper::YEARLY_FILE, {0, YEAR, 2 * YEAR}, {10, 10.5, 10.52});
		std::vector<double> t, v;
		// One point a day is enough for the hourly series. It rises evenly and passes 10.26 after
		// one year, where the yearly file has 10.5. Judged by this series both years would grow by
		// about 2.5 %, so using it for the check would turn the verdict round.
		for (int h = 0; h <= 2 * 8760; h += 24) {
			t.push_back(h * 3600.0);
			v.push_back(10 + 0.52 * h / (2 * 8760.0));
		}
		writeMassFile(dir / "results" / VlrReportOutputHelper::HOURLY_FILE, t, v);
		m_reportSettings = m_settings->m_reportSettings;
		// These are frame ids, and the list is the selection to print. Pages and reports work on
		// this same settings object, so a change here reaches a report that already exists.
		m_reportSettings->m_frames = {2, 3, 4, 9, 10, 11};
	}
	/*! Prints the report into a PDF; its text. */
	std::string print(Wendle::Report & report, const char * name) {
		// Returns the text extracted from the PDF, or an empty string when pdftotext is missing.
		// Callers have to test for empty before they look for sentences. Each print within a test
		// uses its own file name in the temporary directory.
		const std::string t = printToPdf(report, QString::fromStdString(m_tmp.path(name)));
		if (std::getenv("VLR_DUMP_PDF") != nullptr)
			std::cerr << t;
		return t;
	}
	// Points to the settings object held through m_settings and is valid only after SetUp; the
	// fixture does not delete it.
	VlrReportSettings * m_reportSettings = nullptr;
};

TEST_F(ReportPrintTest, assessmentReportOfAOneDimensionalWall) {
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	EXPECT_TRUE(report.m_outputHelper.m_simulationFinished);
	// One record for the yearly file and one for the hourly file.
	ASSERT_EQ(report.m_outputHelper.m_outputData.size(), 2u);
	// frameIds lists the frames this report kind offers in their order, whether or not they are
	// selected. The selection in the settings decides which of them are printed.
	EXPECT_EQ(report.frameIds(), (std::vector<int>{RF_ProjectInformation, RF_SolverSettings, RF_Construction,
										 RF_MoistureAccumulation, RF_FrostRisk, RF_MouldRisk}));
	const std::string text = print(report, "assessment.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_NE(text.find("Moisture accumulation check"), std::string::npos) << text;
	// Spaces and line breaks are removed before the search, because table cells and wrapped lines
	// split words in the extracted text in ways that depend on the layout.
	EXPECT_NE(squeezed(text).find("Calculationfinished"), std::string::npos);
	EXPECT_NE(squeezed(text).find("2a0d0h"), std::string::npos);
	// 10 -> 10.5 is 5 %, 10.5 -> 10.52 less than 1 %
	EXPECT_NE(text.find("Steady state reached after 2 years."), std::string::npos);
	EXPECT_NE(text.find("No risk for moisture accumulation."), std::string::npos);
	EXPECT_EQ(text.find("In this case a different criterion"), std::string::npos);
	// printing again gives the same
	const std::string again = print(report, "assessment2.pdf");
	EXPECT_EQ(again, text);
	EXPECT_EQ(pdfPages(again), pdfPages(text));
	// a deselected frame is absent
	m_reportSettings->setFrameId(RF_MoistureAccumulation, false);
	const std::string without = print(report, "without.pdf");
	EXPECT_EQ(without.find("Moisture accumulation check"), std::string::npos);
}

TEST_F(ReportPrintTest, anotherLimitAndTheThermalOnlyNote) {
	// The value is in percent. The second year's growth of about 0.19 % passes the default check
	// but exceeds 0.1 %, and as the run lasts only two years the advice is to extend it.
	m_reportSettings->m_moistureAccumulationCheckPercentage = 0.1;
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	std::string text = print(report, "limit.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_NE(squeezed(text).find("maximumchangerateof0.1%"), std::string::npos) << text;
	EXPECT_NE(text.find("Steady state not reached."), std::string::npos);
	EXPECT_NE(text.find("Extend simulation time up to 10 years."), std::string::npos);

	handler().project().init.balanceEquationModule = "BEHeat";
	VlrReportOutput1D thermal(*m_reportSettings);
	// The second report is given the first one's data object, which refers to the same project,
	// and so sees the balance module changed just above. The first report must outlive it.
	thermal.setReportData(&report.m_data);
	text = print(thermal, "thermal.pdf");
	EXPECT_NE(text.find("This is a pure thermal simulation."), std::string::npos) << text;
	EXPECT_EQ(text.find("Moisture accumulation check"), std::string::npos);
}

TEST_F(ReportPrintTest, missingYearlyFileSaysNoData) {
	const fs::path yearly = fs::path(handler().projectFile().toStdString()).replace_extension("") / "results" /
							VlrReportOutputHelper::YEARLY_FILE;
	// The file has to go before the report is built, since the outputs are read at that point. The
	// hourly series stays in place, which shows that it is not used as a substitute.
	fs::remove(yearly);
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	const std::string text = print(report, "noyearly.pdf");
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	EXPECT_NE(text.find("No data for moisture accumulation check."), std::string::npos) << text;
	EXPECT_EQ(text.find("Steady state"), std::string::npos);
}

TEST_F(ReportPrintTest, aSecondSetReportDataReadsAfresh) {
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	// ReportOn has already handed over the data once. If the second call appended instead of
	// replacing, there would be four records, twelve frames and repeated warnings.
	report.setReportData(&report.m_data);
	EXPECT_EQ(report.m_outputHelper.m_outputData.size(), 2u);
	EXPECT_EQ(report.frameIds(), (std::vector<int>{RF_ProjectInformation, RF_SolverSettings, RF_Construction,
										 RF_MoistureAccumulation, RF_FrostRisk, RF_MouldRisk}));
	EXPECT_EQ(report.m_projectHelper.m_warnings.size(), 0);
}


// *** option pages ***

class ReportPagesTest : public ReportPrintTest {};

TEST_F(ReportPagesTest, inputPageChartOptions) {
	VlrReportSettings & s = *m_reportSettings;
	// The selection contains the interfaces but not the field conditions, so one option panel
	// starts visible and the other hidden.
	s.m_frames = {2, 4, 5};
	s.m_outdoorClimateCharts = true;
	VlrReportInput1D report(s);
	VlrReportData data(&handler().project());
	Wendle::ReportPreview preview(&report, &data);
	VlrReportInput1DInputPageWidget * page = new VlrReportInput1DInputPageWidget(&preview);
	preview.addPage("Input data", page);
	QSignalSpy changed(page, &Wendle::ReportPreviewPageWidget::reportSettingsChanged);
	// the boxes show the frame selection and the settings
	EXPECT_TRUE(page->checkBox(RF_Interfaces)->isChecked());
	EXPECT_FALSE(page->checkBox(RF_FieldConditions)->isChecked());
	EXPECT_TRUE(page->m_outdoorClimateCharts->isChecked());
	// isVisibleTo tells whether the panel would show if the page did. The preview is never opened
	// here, so isVisible would be false for both panels.
	EXPECT_FALSE(page->m_sourceOptions->isVisibleTo(page));
	EXPECT_TRUE(page->m_interfaceOptions->isVisibleTo(page));
	// loading the settings again writes nothing back
	s.m_wtaClimateCharts = true;
	emit page->settingsChanged();
	EXPECT_TRUE(page->m_wtaClimateCharts->isChecked());
	EXPECT_EQ(changed.count(), 0);
	// a click stores and asks for a layout once
	QTest::mouseClick(page->m_outdoorClimateCharts, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_FALSE(s.m_outdoorClimateCharts);
	EXPECT_EQ(changed.count(), 1);
	// a frame box selects its frame; hiding the panel keeps the chart options
	page->checkBox(RF_Interfaces)->setChecked(false);
	EXPECT_FALSE(s.hasFrameId(RF_Interfaces));
	EXPECT_FALSE(page->m_interfaceOptions->isVisibleTo(page));
	EXPECT_TRUE(s.m_wtaClimateCharts);
	page->checkBox(RF_FieldConditions)->setChecked(true);
	EXPECT_TRUE(s.hasFrameId(RF_FieldConditions));
	EXPECT_TRUE(page->m_sourceOptions->isVisibleTo(page));
}

TEST_F(ReportPagesTest, assessmentFramesPageSelectsWhatIsPrinted) {
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	Wendle::ReportPreview preview(&report, &report.m_data);
	VlrReportOutput1DFramesPageWidget * page = new VlrReportOutput1DFramesPageWidget(&preview);
	preview.addPage("Output data", page);
	// Counted before the box is cleared. Removing a frame may leave the number of pages unchanged
	// when it only shared a page, hence the less-or-equal below.
	const int pagesWith = preview.pages().size();
	QCheckBox * box = page->checkBox(RF_MoistureAccumulation);
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->text(), QString("Moisture accumulation"));
	EXPECT_TRUE(box->isChecked());
	EXPECT_NE(page->checkBox(RF_MouldRisk), nullptr);
	const std::string with = print(report, "with.pdf");
	box->setChecked(false);
	EXPECT_FALSE(m_reportSettings->hasFrameId(RF_MoistureAccumulation));
	EXPECT_LE(preview.pages().size(), pagesWith);
	// what the box says is what the PDF holds
	const std::string without = print(report, "without.pdf");
	// Without pdftotext both texts are empty. The test then goes on with the widget checks in
	// place of skipping, and the comparison of the two prints below holds trivially.
	if (!with.empty()) {
		EXPECT_NE(with.find("Moisture accumulation check"), std::string::npos) << with;
		EXPECT_EQ(without.find("Moisture accumulation check"), std::string::npos) << without;
		EXPECT_NE(without.find("Check for frost risk"), std::string::npos) << without;
	}
	QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
	EXPECT_TRUE(m_reportSettings->hasFrameId(RF_MoistureAccumulation));
	// Selecting the frame again must restore the same document, so the frame also has to return to
	// its old place in the order.
	EXPECT_EQ(print(report, "again.pdf"), with);
	// the 2D page has no mould growth box
	VlrReportOutput2DFramesPageWidget page2(&preview);
	EXPECT_EQ(page2.checkBox(RF_MouldRisk), nullptr);
	EXPECT_NE(page2.checkBox(RF_FrostRisk), nullptr);
}

TEST_F(ReportPagesTest, locationPageHasItsFourFrames) {
	VlrReportLocationClimate report(*m_reportSettings);
	VlrReportData data(&handler().project());
	Wendle::ReportPreview preview(&report, &data);
	VlrReportLocationInputWidget page(&preview);
	// The test itself never hands the data to the report. The project is set because building the
	// preview does so, which the page relies on.
	EXPECT_EQ(report.m_project, &handler().project());
	for (const char * name : {"checkBoxProjectInformation", "checkBoxClimateDescription", "checkBoxClimateCharts",
							  "checkBoxClimateAdditional"})
		EXPECT_NE(page.findChild<QCheckBox *>(name), nullptr) << name;
	page.checkBox(RF_ClimateCharts)->setChecked(false);
	EXPECT_FALSE(m_reportSettings->hasFrameId(RF_ClimateCharts));
	page.checkBox(RF_ClimateCharts)->setChecked(true);
	EXPECT_TRUE(m_reportSettings->hasFrameId(RF_ClimateCharts));
}

TEST_F(ReportPagesTest, previewScreenshots) {
	// the assessment report of the wall with its frames page
	{
		// Report and data are declared before the preview in each of these blocks, so the preview
		// is destroyed first and never refers to a report that is gone.
		ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
		Wendle::ReportPreview preview(&report, &report.m_data);
		// The date is a fixed text, so screenshots taken on different days can be compared.
		preview.set("Wall1D", handler().projectFile(), "01.01.2027", "Assessment report");
		preview.addPage("Output data", new VlrReportOutput1DFramesPageWidget(&preview));
		EXPECT_EQ(preview.windowTitle(), QString("Assessment report"));
		EXPECT_GE(preview.pages().size(), 1);
		VallornGuiTest::screenshot(&preview, "report_preview_assessment_1d");
	}
	// the input-data report with its chart options
	{
		// This selection stays in the shared settings and therefore also holds for the location
		// report in the next block.
		m_reportSettings->m_frames = {2, 5, 8};
		VlrReportInput1D report(*m_reportSettings);
		VlrReportData data(&handler().project());
		Wendle::ReportPreview preview(&report, &data);
		preview.set("Wall1D", handler().projectFile(), "01.01.2027", "Input data report");
		preview.addPage("Input data", new VlrReportInput1DInputPageWidget(&preview));
		VallornGuiTest::screenshot(&preview, "report_preview_input_1d");
	}
	// the location climate report
	{
		VlrReportLocationClimate report(*m_reportSettings);
		VlrReportData data(&handler().project());
		Wendle::ReportPreview preview(&report, &data);
		preview.set("Wall1D", handler().projectFile(), "01.01.2027", "Location climate report");
		preview.addPage("Input data", new VlrReportLocationInputWidget(&preview));
		VallornGuiTest::screenshot(&preview, "report_preview_location");
	}
}


// *** frost risk ***

struct RunCase {
	const char *				name;
	std::vector<double>			slotValues;
	// First and last slot of each run, both included; a run of one slot has the same number twice.
	std::vector<VlrFrostRun>	runs;
};

class FrostRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(FrostRuns, ofSlotValues) {
	EXPECT_EQ(frostRuns(GetParam().slotValues), GetParam().runs);
}

// Every ordered comparison with NaN is false, so a test for a value above 0 rejects it without a
// separate check.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A slot belongs to a run when its value is above 0, so 0 and -1 both end one. In 0, 5, 7, 0, 3
// the slots 1 and 2 form a run and slot 4 another. A run still open at the last slot has to be
// closed after the loop over the slots, which the last case covers.
INSTANTIATE_TEST_SUITE_P(Slots, FrostRuns, ::testing::Values(
	RunCase{"twoRuns", {0, 5, 7, 0, 3}, {{1, 2}, {4, 4}}},
	// a slot without data ends a run: no run spans cells without values
	RunCase{"gapWithoutData", {4, NaN, 4}, {{0, 0}, {2, 2}}},
	RunCase{"allWithoutData", {NaN, NaN}, {}},
	RunCase{"noneAbove0", {0, -1, 0}, {}},
	RunCase{"openToTheEnd", {0, 1, 1}, {{1, 2}}}
), [](const ::testing::TestParamInfo<RunCase> & i) { return std::string(i.param.name); });

TEST(FrostRisk, runExtentAndLabels) {
	double pos, thickness;
	// The position is the sum of the widths before the run, 10 mm, and the thickness the sum of
	// slots 1 and 2: 20 + 30 = 50 mm. The widths are in metres and are scaled here only for the
	// comparison.
	frostRunExtent({0.01, 0.02, 0.03}, VlrFrostRun{1, 2}, pos, thickness);
	EXPECT_NEAR(pos * 1000, 10.0, 1e-9);
	EXPECT_NEAR(thickness * 1000, 50.0, 1e-9);
	// The counts one and two are written as words, and digits start at three.
	EXPECT_EQ(frostAreaCountText(1), QString("One area"));
	EXPECT_EQ(frostAreaCountText(2), QString("Two areas"));
	EXPECT_EQ(frostAreaCountText(3), QString("3 areas"));
}

namespace {

/*! A grid of c x r cells of 0.1 m with the cells at risk marked 1 (others 0). */
VlrFrostGrid grid(int c, int r, const std::vector<std::pair<int, int>> & risk, const std::vector<std::string> & names = {}) {
	VlrFrostGrid g;
	g.resize(c, r);
	// One more grid line than cells, since both outer edges are included.
	for (int i = 0; i <= c; ++i)
		g.x.push_back(0.1 * i);
	for (int j = 0; j <= r; ++j)
		g.y.push_back(0.1 * j);
	// Every cell starts as present, without risk and with the first material, so a test only
	// states what differs. With the default empty name list, index 0 already lies beyond the table
	// and gives no name.
	for (std::size_t k = 0; k < g.values.size(); ++k) {
		g.values[k] = 0;
		g.present[k] = 1;
		g.materialIndex[k] = 0;
	}
	for (const auto & p : risk)
		g.values[g.cell(p.first, p.second)] = 1;
	g.materialNames = names;
	return g;
}

} // namespace

TEST(FrostRisk, areasTouchBySidesOnly) {
	// corner contact: two areas
	const std::vector<VlrFrostArea> corner = frostAreas(grid(3, 3, {{0, 0}, {1, 1}}));
	ASSERT_EQ(corner.size(), 2u);
	// an L: one area of three cells
	const std::vector<VlrFrostArea> l = frostAreas(grid(3, 3, {{0, 0}, {0, 1}, {1, 0}}));
	ASSERT_EQ(l.size(), 1u);
	EXPECT_EQ(l[0].cells.size(), 3u);
	// Three cells of 0.1 m by 0.1 m make 0.03 square metres. The columns and rows below are those
	// of the enclosing rectangle, which also takes in the free fourth cell.
	EXPECT_NEAR(l[0].area, 0.03, 1e-12);
	EXPECT_EQ(l[0].firstColumn, 0);
	EXPECT_EQ(l[0].lastColumn, 1);
	EXPECT_EQ(l[0].lastRow, 1);
	// one column
	const std::vector<VlrFrostArea> col = frostAreas(grid(1, 4, {{0, 1}, {0, 2}}));
	ASSERT_EQ(col.size(), 1u);
	EXPECT_EQ(col[0].firstRow, 1);
	EXPECT_EQ(col[0].lastRow, 2);
	// cells without data are no risk
	VlrFrostGrid g = grid(2, 1, {{0, 0}, {1, 0}});
	// The cell is still marked present, so the missing value alone has to keep it out of the area.
	g.values[g.cell(1, 0)] = NaN;
	EXPECT_EQ(frostAreas(g)[0].cells.size(), 1u);
}

TEST(FrostRisk, materialNamesByTheirPositionInTheTable) {
	VlrFrostGrid g = grid(2, 1, {{0, 0}, {1, 0}}, {"Brick", "Mortar"});
	// Both cells belong to one area. Its names are a set, so a material that fills several cells
	// is listed once, and the out-of-range index must neither fail nor add an empty name.
	g.materialIndex[g.cell(0, 0)] = 1;
	g.materialIndex[g.cell(1, 0)] = 7;		// beyond the table: no name
	const std::vector<VlrFrostArea> a = frostAreas(g);
	ASSERT_EQ(a.size(), 1u);
	EXPECT_EQ(a[0].materials, std::set<std::string>{"Mortar"});
	g.materialIndex[g.cell(1, 0)] = 0;
	EXPECT_EQ(frostAreas(g)[0].materials, (std::set<std::string>{"Brick", "Mortar"}));
}

namespace {

/*! Geometry of nx x ny cells of the widths and the frost check result with one value per element. */
void writeIceCheck(const fs::path & dir, const std::vector<double> & xw, const std::vector<double> & yw,
				   const std::vector<double> & values)
{
	fs::create_directories(dir);
	MORVA::GeoFile geo;
	geo.m_filename = (dir / "ice.g6a").string();
	geo.m_isBinary = false;
	MORVA::GeoFile::Material m;
	m.ID = 1;
	m.name = "ClayBrick";
	geo.m_materials = {m};
	geo.m_xWidths = xw;
	geo.m_yWidths = yw;
	geo.m_zWidths = {1};
	// Turns widths into edges and centres: 0.1 and 0.3 give edges 0, 0.1 and 0.4 and centres 0.05
	// and 0.25. The edges are reset on each call, but the centres are appended and have to be
	// empty beforehand.
	auto lines = [](const std::vector<double> & w, std::vector<double> & grid, std::vector<double> & centres) {
		grid = {0};
		for (double v : w) {
			centres.push_back(grid.back() + v / 2);
			grid.push_back(grid.back() + v);
		}
	};
	lines(xw, geo.m_xGridLines, geo.m_xCenters);
	lines(yw, geo.m_yGridLines, geo.m_yCenters);
	geo.m_zGridLines = {0, 1};
	geo.m_zCenters = {0.5};
	std::vector<unsigned int> indices;
	// x runs fastest, so element n is j * nx + i. The values passed in must follow the same order,
	// with one for each element.
	for (std::size_t j = 0; j < yw.size(); ++j)
		for (std::size_t i = 0; i < xw.size(); ++i) {
			MORVA::GeoFile::Element e;
			e.n = std::uint32_t(geo.m_elements.size());
			e.i = std::uint32_t(i);
			e.j = std::uint32_t(j);
			e.x = geo.m_xCenters[i];
			e.y = geo.m_yCenters[j];
			geo.m_elements.push_back(e);
			indices.push_back(e.n);
		}
	// The type is derived from the geometry, so this comes after widths, grid lines and elements
	// are filled in and before the file is written.
	geo.updateGeometryType();
	geo.write();
	MORVA::Morva r;
	r.m_filename = (dir / VLR_ICE_CHECK_FILE).string();
	r.m_isBinary = false;
	r.m_type = MORVA::Morva::T_FIELD;
	r.m_projectFile = "wall.v6p";
	r.m_quantity = "IceCheck";
	r.m_quantityKeyword = "IceCheck";
	r.m_spaceType = MORVA::Morva::ST_SINGLE;
	r.m_timeType = MORVA::Morva::TT_NONE;
	r.m_valueUnit = "---";
	r.m_timeUnit = "s";
	// Only the name is given, because the geometry file lies in the same directory as the result.
	r.m_geoFilename = "ice.g6a";
	r.m_startYear = 2020;
	r.m_indices = indices;
	r.writeHeader();
	// Two time points are written: all zero at the start and the given values an hour later. A
	// reader that took the first one would find no areas at all.
	r.appendData(0, std::vector<double>(values.size(), 0.0));
	r.appendData(3600, values);
	// The file is closed before the function returns, so a report built straight afterwards reads
	// the complete data.
	r.closeFile();
}

} // namespace

TEST_F(ReportPrintTest, frostFrameOfTheWall) {
	VALLORN::Project & p = handler().project();
	const fs::path results = fs::path(handler().projectFile().toStdString()).replace_extension("") / "results";
	// Only the frost frame is printed, so the sentences searched for can't come from another
	// frame.
	m_reportSettings->m_frames = {RF_FrostRisk};
	// not asked for
	{
		// The three blocks go through the states of the frame: assessment not activated, activated
		// without a result file, and activated with one. Each builds its own report because the
		// project or the files have changed since the last. The skip in this block leaves the
		// whole test, so the later blocks need no check for an empty text.
		ReportOn<VlrReportOutput1D> report(*m_reportSettings, p);
		const std::string text = print(report, "frost0.pdf");
		if (text.empty())
			GTEST_SKIP() << "pdftotext missing";
		EXPECT_NE(text.find("Assessment for freezing is not activated."), std::string::npos) << text;
	}
	p.assessment.m_assessmentTypes.insert(VALLORN::Assessment::AT_IceCriteriaDIN4108);
	// asked for, no result
	{
		ReportOn<VlrReportOutput1D> report(*m_reportSettings, p);
		const std::string text = print(report, "frost1.pdf");
		EXPECT_NE(text.find("Error in freezing assessment."), std::string::npos) << text;
		EXPECT_NE(text.find("Freezing output data do not exist."), std::string::npos);
	}
	// two runs in the wall's grid
	const std::vector<double> xw = p.discretization.m_xSteps.m_values;
	std::vector<double> values(xw.size(), 0.0);
	// The first two cells form one run and the last cell a second, each touching a surface of the
	// wall. The cells between must include at least one zero, or the runs would merge.
	values[0] = values[1] = 1;
	values[xw.size() - 1] = 1;
	writeIceCheck(results, xw, {1}, values);
	{
		ReportOn<VlrReportOutput1D> report(*m_reportSettings, p);
		// the positions and thicknesses on one line at every resolution and table font
		VlrReportNumbers::expectNumbersOnOneLine(report);
		const std::string text = print(report, "frost2.pdf");
		EXPECT_NE(text.find("Two areas with frost risk found."), std::string::npos) << text;
		EXPECT_NE(text.find("LimePlaster"), std::string::npos);
		EXPECT_NE(squeezed(text).find("outlinedinlightblue"), std::string::npos);
		Wendle::ReportPreview preview(&report, &report.m_data);
		preview.set("Wall1D", handler().projectFile(), "01.01.2027", "Assessment report");
		VallornGuiTest::screenshot(&preview, "report_preview_frost_1d");
	}
}


// *** assessment settings dialog ***

class AssessmentDialogTest : public UndoFixture {
protected:
	typedef std::set<VALLORN::Assessment::AssessmentType> Types;
	// Returns a copy of what the project holds at the moment of the call, so it has to be called
	// again after each click or undo.
	Types types() { return project().assessment.m_assessmentTypes; }
};

TEST_F(AssessmentDialogTest, oneUndoStepPerClickAndWoodAssessmentsStay) {
	// The dialog has no box for the two wood assessments. They are set so that a dialog that
	// rebuilt the set from its boxes alone would be caught losing them.
	project().assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation,
											  VALLORN::Assessment::AT_WoodDegradation68800,
											  VALLORN::Assessment::AT_WoodDegradationWTA6_8};
	// Taken after the direct assignment above, so that only the dialog's own steps are counted.
	const int before = undoCount();
	VlrAssessmentSettingsDialog dlg(m_window.get());
	dlg.show();
	EXPECT_TRUE(dlg.m_moistureTotal->isChecked());
	EXPECT_FALSE(dlg.m_frost->isChecked());
	EXPECT_TRUE(dlg.m_mould->isEnabled());
	QTest::mouseClick(dlg.m_frost, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_EQ(types(), (Types{VALLORN::Assessment::AT_MoistureAccumulation, VALLORN::Assessment::AT_IceCriteriaDIN4108,
							  VALLORN::Assessment::AT_WoodDegradation68800, VALLORN::Assessment::AT_WoodDegradationWTA6_8}));
	QTest::mouseClick(dlg.m_moistureTotal, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_EQ(types().count(VALLORN::Assessment::AT_MoistureAccumulation), 0u);
	EXPECT_EQ(undoCount(), before + 2);
	EXPECT_TRUE(handler().isModified());
	VallornGuiTest::screenshot(&dlg, "assessment_settings_dialog");
	// Each click has already changed the project, so rejecting the dialog takes nothing back; only
	// undo does.
	dlg.reject();
	// The steps come off in reverse order: the first undo brings the moisture assessment back, the
	// second removes the frost assessment.
	undo();
	EXPECT_EQ(types().count(VALLORN::Assessment::AT_MoistureAccumulation), 1u);
	undo();
	EXPECT_EQ(types(), (Types{VALLORN::Assessment::AT_MoistureAccumulation, VALLORN::Assessment::AT_WoodDegradation68800,
							  VALLORN::Assessment::AT_WoodDegradationWTA6_8}));
}

TEST_F(AssessmentDialogTest, disabledBoxesOfA2DProjectKeepTheirTypes) {
	std::vector<double> ys(3, 0.1);
	// Three steps in y make the project two-dimensional, and in such a project the mould and
	// single-layer boxes are disabled.
	project().discretization.m_ySteps = KOR::UnitVector(ys.begin(), ys.end(), KOR::Unit("m"));
	project().assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoldGrowth};
	VlrAssessmentSettingsDialog dlg(m_window.get());
	dlg.show();
	// A type already stored is still shown as checked. A click on another box must then keep it,
	// even though the disabled box can't be changed by hand.
	EXPECT_TRUE(dlg.m_mould->isChecked());
	EXPECT_FALSE(dlg.m_mould->isEnabled());
	EXPECT_FALSE(dlg.m_moistureSingle->isEnabled());
	QTest::mouseClick(dlg.m_frost, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_EQ(types(), (Types{VALLORN::Assessment::AT_MoldGrowth, VALLORN::Assessment::AT_IceCriteriaDIN4108}));
}


// *** assessment options page ***

class AssessmentPageTest : public ReportPrintTest {
protected:
	void SetUp() override {
		ReportPrintTest::SetUp();
		handler().project().assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation,
															VALLORN::Assessment::AT_MoistureAccumulationSingle};
		const fs::path results = fs::path(handler().projectFile().toStdString()).replace_extension("") / "results";
		// One file for each of the wall's four layers, with a constant mass of 1 to 4. With the
		// two files of the base fixture this makes six records.
		for (int i = 0; i < 4; ++i)
			writeMassFile(results / ("Internal_MoistMassIntegral_1h_" + std::to_string(i) + ".v6o"), {0, YEAR}, {1.0 + i, 1.0 + i});
	}
};

TEST_F(AssessmentPageTest, moistureOptionsAndLayerSelection) {
	m_reportSettings->m_moistureAccumulationCheckPercentage = 1.239;
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	ASSERT_EQ(report.m_outputHelper.m_outputData.size(), 6u);
	Wendle::ReportPreview preview(&report, &report.m_data);
	VlrReportOutput1DAssessmentPageWidget * page = new VlrReportOutput1DAssessmentPageWidget(&preview, &report);
	preview.addPage("Assessment settings", page);
	QSignalSpy changed(page, &Wendle::ReportPreviewPageWidget::reportSettingsChanged);
	VlrReportPreviewMoistAccumulationSettingsWidget * w = page->m_moisture;
	EXPECT_TRUE(w->isEnabled());
	ASSERT_EQ(w->m_layers->count(), 4);
	// numbered and named along the construction, as the charts of the layers and the sketch
	// (the material ranges are ordered by name: this construction's differ)
	const std::vector<VlrReportLayer> & layers = report.m_projectHelper.m_layers;
	ASSERT_EQ(layers.size(), 4u);
	// If the layers happened to be in the order of their names, a list filled from the wrong
	// source would pass unnoticed. The flag records that at least one position differs.
	bool otherOrder = false;
	for (int i = 0; i < 4; ++i) {
		EXPECT_EQ(w->m_layers->item(i)->text(), QString("%1 - %2").arg(i).arg(QString::fromStdString(layers[std::size_t(i)].name)));
		otherOrder = otherOrder || report.m_projectHelper.m_materialRanges1D[std::size_t(i)].name != layers[std::size_t(i)].name;
	}
	EXPECT_TRUE(otherOrder) << "a construction whose layers are not in the order of their names";
	EXPECT_FALSE(w->m_layers->isEnabled());
	// showing the settings again stores and signals nothing, and lists the layers once
	emit page->settingsChanged();
	EXPECT_EQ(changed.count(), 0);
	EXPECT_EQ(w->m_layers->count(), 4);
	// 1.239 shows as 1.24; 1.23 counts as unchanged, 1.24 as a change
	w->m_percentage->setValue(1.23);
	EXPECT_EQ(changed.count(), 0);
	EXPECT_DOUBLE_EQ(m_reportSettings->m_moistureAccumulationCheckPercentage, 1.239);
	w->m_percentage->setValue(1.24);
	EXPECT_EQ(changed.count(), 1);
	EXPECT_DOUBLE_EQ(m_reportSettings->m_moistureAccumulationCheckPercentage, 1.24);
	// layer selection: unchecking one item deselects only its record
	QTest::mouseClick(w->m_layerSelection, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_FALSE(m_reportSettings->m_moistAccumulationFromTotal);
	EXPECT_TRUE(w->m_layers->isEnabled());
	EXPECT_EQ(changed.count(), 2);
	w->m_layers->item(2)->setCheckState(Qt::Unchecked);
	EXPECT_EQ(changed.count(), 3);
	// The records of the whole construction have layer -1 and must stay selected as well.
	for (const VlrReportOutputData & r : report.m_outputHelper.m_outputData)
		EXPECT_EQ(r.m_selected, r.m_layerIndex != 2) << r.m_layerIndex;
	w->m_layers->item(2)->setCheckState(Qt::Checked);
	EXPECT_EQ(changed.count(), 4);
	EXPECT_TRUE(report.m_outputHelper.m_outputData[4].m_selected);
	VallornGuiTest::screenshot(&preview, "report_preview_assessment_settings");
}

// A construction whose outside is its last end counts its layers from there: the list goes
// from the outside in, each item still selecting its own layer's record.
TEST_F(AssessmentPageTest, layersAreCountedFromTheOutside) {
	// the wall's two interfaces change ends: the outside on the right
	std::vector<VALLORN::Assignment *> ends;
	for (VALLORN::Assignment & a : handler().project().assignments.m_assignments)
		if (a.m_type == VALLORN::Assignment::AT_Interface)
			ends.push_back(&a);
	ASSERT_EQ(ends.size(), 2u);
	// Only the references are exchanged. Each assignment keeps its location, so the outside
	// condition now sits at the other end.
	std::swap(ends[0]->m_reference, ends[1]->m_reference);
	for (VALLORN::Interface & i : handler().project().conditions.interfaces)
		i.m_otherSideType = i.m_name == "Outside" ? VALLORN::Interface::OS_SideOutdoor : VALLORN::Interface::OS_SideIndoor;
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	VlrReportProjectHelper & helper = report.m_projectHelper;
	ASSERT_EQ(helper.m_leftInterfaceSide, VlrReportProjectHelper::S_Indoor);
	ASSERT_EQ(helper.m_rightInterfaceSide, VlrReportProjectHelper::S_Outdoor);
	ASSERT_TRUE(helper.layersFromLastEnd());
	Wendle::ReportPreview preview(&report, &report.m_data);
	VlrReportOutput1DAssessmentPageWidget * page = new VlrReportOutput1DAssessmentPageWidget(&preview, &report);
	preview.addPage("Assessment settings", page);
	VlrReportPreviewMoistAccumulationSettingsWidget * w = page->m_moisture;
	ASSERT_EQ(w->m_layers->count(), 4);
	for (int number = 0; number < 4; ++number) {
		// With four layers the list shows index 3 as number 0 and index 0 as number 3.
		const int index = 3 - number;
		EXPECT_EQ(w->m_layers->item(number)->text(),
				  QString("%1 - %2").arg(number).arg(QString::fromStdString(helper.m_layers[std::size_t(index)].name)));
		// The item carries the layer's index along with its text. A click has to use this index
		// and not the row, or unchecking the first item would deselect the record of the wrong
		// layer.
		EXPECT_EQ(w->m_layers->item(number)->data(Qt::UserRole).toInt(), index);
		EXPECT_EQ(helper.layerNumber(index), number);
	}
	// outdoors at both ends, or at neither: counted from the first end
	helper.m_leftInterfaceSide = VlrReportProjectHelper::S_Outdoor;
	EXPECT_EQ(helper.layerNumber(0), 0);
	helper.m_leftInterfaceSide = helper.m_rightInterfaceSide = VlrReportProjectHelper::S_Other;
	EXPECT_EQ(helper.layerNumber(3), 3);
}

TEST_F(AssessmentPageTest, aReadingByLayersShowsItsLayersToChooseFrom) {
	// Both settings are stored before the page exists, so this covers the state the page takes on
	// when it is built and not its reaction to a click.
	m_reportSettings->m_moistAccumulationFromTotal = false;
	m_reportSettings->m_singleMoistAccumulationOutput = true;
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	Wendle::ReportPreview preview(&report, &report.m_data);
	VlrReportOutput1DAssessmentPageWidget * page = new VlrReportOutput1DAssessmentPageWidget(&preview, &report);
	preview.addPage("Assessment settings", page);
	VlrReportPreviewMoistAccumulationSettingsWidget * w = page->m_moisture;
	EXPECT_TRUE(w->m_layerSelection->isChecked());
	EXPECT_TRUE(w->m_showLayers->isChecked());
	EXPECT_TRUE(w->m_layers->isEnabled()) << "the layers of a reading by layers can be chosen";
	EXPECT_EQ(w->m_layers->count(), 4);
	// back to the whole construction: nothing to choose
	QTest::mouseClick(w->m_totalConstruction, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_TRUE(m_reportSettings->m_moistAccumulationFromTotal);
	EXPECT_FALSE(w->m_layers->isEnabled());
}

TEST_F(AssessmentPageTest, mouldOptionsAndDisabledWithoutResults) {
	// the mould options apply to an active mould check only
	{
		ReportOn<VlrReportOutput1D> inactive(*m_reportSettings, handler().project());
		Wendle::ReportPreview preview(&inactive, &inactive.m_data);
		VlrReportOutput1DAssessmentPageWidget page(&preview, &inactive);
		EXPECT_FALSE(page.m_mould->isEnabled());
		// isHidden tells whether the note itself was hidden. isVisible would be false for either
		// note, because the page is never shown.
		EXPECT_FALSE(page.m_mouldNote->isHidden());
		EXPECT_TRUE(page.m_mouldNote->text().contains("not activated")) << page.m_mouldNote->text().toStdString();
		EXPECT_TRUE(page.m_moisture->isEnabled());
		EXPECT_TRUE(page.m_moistureNote->isHidden());
	}
	handler().project().assessment.m_assessmentTypes.insert(VALLORN::Assessment::AT_MoldGrowth);
	// A new report is built after the mould assessment is added.
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	Wendle::ReportPreview preview(&report, &report.m_data);
	VlrReportOutput1DAssessmentPageWidget page(&preview, &report);
	QSignalSpy changed(&page, &Wendle::ReportPreviewPageWidget::reportSettingsChanged);
	VlrReportPreviewMouldCheckSettingsWidget * m = page.m_mould;
	EXPECT_TRUE(m->isEnabled());
	EXPECT_FALSE(m->m_vttMaterial->isEnabled());
	QTest::mouseClick(m->m_vtt, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_TRUE(m_reportSettings->m_mouldCheckVTT);
	EXPECT_TRUE(m->m_vttMaterial->isEnabled());
	m->m_vttSurface->setCurrentIndex(2);
	// The setting counts from one and the list from zero, so the third entry is stored as 3.
	EXPECT_EQ(m_reportSettings->m_mouldCheckVTTSurface, 3);
	EXPECT_EQ(changed.count(), 2);
	// Switching the model off disables its fields and labels but keeps the chosen surface for the
	// next time.
	QTest::mouseClick(m->m_vtt, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	EXPECT_FALSE(m->m_vttSurface->isEnabled());
	EXPECT_FALSE(m->m_vttLabels[1]->isEnabled());
	EXPECT_EQ(m_reportSettings->m_mouldCheckVTTSurface, 3);

	// a thermal project: both widgets disabled
	handler().project().init.balanceEquationModule = "BEHeat";
	VlrReportOutput1D thermal(*m_reportSettings);
	thermal.setReportData(&report.m_data);
	// The preview still belongs to the moisture report. The widgets are disabled because the page
	// looks at the report it is given, not at the one in the preview.
	VlrReportOutput1DAssessmentPageWidget page2(&preview, &thermal);
	EXPECT_FALSE(page2.m_moisture->isEnabled());
	EXPECT_FALSE(page2.m_mould->isEnabled());
}

TEST_F(AssessmentPageTest, withoutTheSingleLayerTypeOnlyTheTotalIsUsable) {
	handler().project().assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation};
	// The stored choice asks for single layers, but the project no longer has that assessment. The
	// page must fall back to the whole construction, although the layer files are still in the
	// results directory.
	m_reportSettings->m_moistAccumulationFromTotal = false;
	ReportOn<VlrReportOutput1D> report(*m_reportSettings, handler().project());
	Wendle::ReportPreview preview(&report, &report.m_data);
	VlrReportOutput1DAssessmentPageWidget page(&preview, &report);
	EXPECT_TRUE(page.m_moisture->m_totalConstruction->isChecked());
	EXPECT_FALSE(page.m_moisture->m_layerSelection->isEnabled());
	EXPECT_FALSE(page.m_moisture->m_showLayers->isEnabled());
}


// *** sketch helpers ***

TEST(ReportSketchHelpers, greyedColorMap) {
	const V2D::ColorMap m{{"a", QColor(255, 0, 0)}, {"b", QColor(0, 0, 255)}};
	const V2D::ColorMap g = greyedColorMap(m, "b");
	// Qt's grey value is (11 * r + 16 * g + 5 * b) / 32, cut to an integer: pure red gives 2805 /
	// 32 = 87 and pure blue 1275 / 32 = 39. The named entry keeps its colour.
	EXPECT_EQ(g.at("a"), QColor(87, 87, 87));
	EXPECT_EQ(g.at("b"), QColor(0, 0, 255));
	// A name that is not in the map greys every entry.
	EXPECT_EQ(greyedColorMap(m, "none").at("b"), QColor(39, 39, 39));
	EXPECT_TRUE(greyedColorMap(V2D::ColorMap(), "a").empty());
}

TEST(ReportSketchHelpers, stylesShowOneDefinition) {
	V2D::ConstructionViewSetup2D s;
	setupInterfaceColors(s, {{"in", Qt::red}, {"out", Qt::green}}, "out");
	// The construction is drawn grey, the interfaces are visible and the other object groups are
	// hidden.
	EXPECT_EQ(s.m_viewSettings.m_objectVisibilities,
			  (ObjectVisibilities{{V2D::Grey, V2D::Visible, V2D::Hidden, V2D::Hidden, V2D::Hidden, V2D::Hidden}}));
	EXPECT_EQ(s.m_interfaceColors.at("out"), QColor(Qt::green));
	EXPECT_NE(s.m_interfaceColors.at("in"), QColor(Qt::red));
	// The same setup object is used again, so this call also has to hide the interfaces that the
	// call before made visible.
	setupFieldConditionStyles(s, {{"heat", Qt::red}, {"rain", Qt::blue}}, "rain");
	EXPECT_EQ(s.m_viewSettings.m_objectVisibilities[V2D::OG_FieldConditions], V2D::Visible);
	EXPECT_EQ(s.m_viewSettings.m_objectVisibilities[V2D::OG_Interfaces], V2D::Hidden);
	ASSERT_EQ(s.m_viewSettings.m_sourceStyles.size(), 2u);
	// Other field conditions stay in the style map but are marked invisible; they are not left
	// out.
	EXPECT_FALSE(s.m_viewSettings.m_sourceStyles.at("heat").m_visible);
	EXPECT_TRUE(s.m_viewSettings.m_sourceStyles.at("rain").m_visible);
	EXPECT_EQ(s.m_viewSettings.m_sourceStyles.at("rain").m_alpha, 120);
	EXPECT_EQ(s.m_viewSettings.m_sourceStyles.at("rain").m_brush, int(Qt::BDiagPattern));
}

namespace {

VALLORN::Assignment output(const std::string & ref, VALLORN::Assignment::location_t loc, unsigned x1, unsigned x2, unsigned y1,
						   unsigned y2)
{
	VALLORN::Assignment a;
	a.m_type = VALLORN::Assignment::AT_Output;
	a.m_location = loc;
	a.m_reference = ref;
	// The range gives the first and last cell of each direction, both included, with z fixed to
	// the first cell. Four columns are therefore 0 to 3.
	a.m_range = VALLORN::Range(x1, y1, 0, x2, y2, 0);
	return a;
}

} // namespace

TEST(ReportSketchHelpers, outputsGroupedByLocation) {
	VALLORN::Disc d;
	const std::vector<double> xs(4, 0.1), ys(3, 0.1), zs(1, 1.0);
	d.m_xSteps = KOR::UnitVector(xs.begin(), xs.end(), KOR::Unit("m"));
	d.m_ySteps = KOR::UnitVector(ys.begin(), ys.end(), KOR::Unit("m"));
	d.m_zSteps = KOR::UnitVector(zs.begin(), zs.end(), KOR::Unit("m"));
	VlrAssignmentLists lists;
	// The grid has 4 x 3 cells. "b" and "a" share side and range and form one group with sorted
	// names. "whole" covers all cells and "rows" only two of the three rows, so the last argument
	// of the grouping separates them. The output without a reference is left out everywhere.
	lists[VALLORN::Assignment::AT_Output] = {
		output("b", VALLORN::Assignment::AL_Left, 0, 0, 0, 2), output("a", VALLORN::Assignment::AL_Left, 0, 0, 0, 2),
		output("whole", VALLORN::Assignment::AL_Element, 0, 3, 0, 2),
		output("rows", VALLORN::Assignment::AL_Element, 0, 3, 0, 1), output("", VALLORN::Assignment::AL_Top, 0, 3, 2, 2)};
	const std::vector<VlrOutputAssignmentGroup> parts = groupOutputsByLocation(lists, d, false);
	ASSERT_EQ(parts.size(), 2u);
	EXPECT_EQ(parts[0].names, (QStringList{"a", "b"}));
	EXPECT_EQ(parts[0].assignments.size(), 2u);
	EXPECT_EQ(parts[1].names, QStringList{"rows"});
	const std::vector<VlrOutputAssignmentGroup> whole = groupOutputsByLocation(lists, d, true);
	ASSERT_EQ(whole.size(), 1u);
	EXPECT_EQ(whole[0].names, QStringList{"whole"});
	EXPECT_EQ(assignedReferenceNames(lists, VALLORN::Assignment::AT_Output), (QStringList{"a", "b", "rows", "whole"}));
	EXPECT_EQ(assignmentsWithReference(lists, VALLORN::Assignment::AT_Output, "b").size(), 1u);
	EXPECT_TRUE(assignmentsWithReference(lists, VALLORN::Assignment::AT_Output, "B").empty());
}


// *** 2D frost frame ***

class Report2DTest : public HandlerFixture {};

TEST_F(Report2DTest, frostAreasOfTheSection) {
	const QString file = copyExample(m_tmp.m_path, "Section2D");
	load(file);
	VALLORN::Project & p = handler().project();
	p.init.balanceEquationModule = "BEHeatMoisture";
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_IceCriteriaDIN4108};
	const std::vector<double> xw = p.discretization.m_xSteps.m_values, yw = p.discretization.m_ySteps.m_values;
	ASSERT_GE(xw.size(), 3u);
	ASSERT_GE(yw.size(), 3u);
	// an L of three cells in the corner, one cell apart from it diagonally
	std::vector<double> values(xw.size() * yw.size(), 0.0);
	// Addresses the values in the order in which the file writer numbers its elements, with x
	// running fastest.
	auto at = [&](std::size_t i, std::size_t j) -> double & { return values[j * xw.size() + i]; };
	at(0, 0) = at(1, 0) = at(0, 1) = 1;
	// Cell (1, 1) stays free, so this cell shares no side with the L and has to be counted as an
	// area of its own.
	at(2, 2) = 1;
	std::vector<double> xm(xw), ym(yw);
	KOR::UnitVector xv(xm.begin(), xm.end(), p.discretization.m_xSteps.m_unit), yv(ym.begin(), ym.end(), p.discretization.m_ySteps.m_unit);
	// The project may keep its steps in another unit, while the widths go into the geometry file
	// as bare numbers that are taken as metres.
	xv.convert(KOR::Unit("m"));
	yv.convert(KOR::Unit("m"));
	const fs::path dir = fs::path(file.toStdString()).replace_extension("");
	writeIceCheck(dir / "results", xv.m_values, yv.m_values, values);
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_FrostRisk};
	ReportOn<VlrReportOutput2D> report(s, p);
	// All five frames are listed although only the frost frame is selected. There is no mould
	// frame in the two-dimensional report.
	EXPECT_EQ(report.frameIds(), (std::vector<int>{RF_ProjectInformation, RF_SolverSettings, RF_Construction,
										 RF_MoistureAccumulation, RF_FrostRisk}));
	// the corners, sizes and areas on one line at every resolution and table font
	VlrReportNumbers::expectNumbersOnOneLine(report);
	if (std::getenv("VALLORN_SCREENSHOT_DIR") != nullptr) {
		// The larger font lasts until the end of the block, so the print that is searched below is
		// made with the usual one.
		const VlrReportNumbers::ApplicationFontSize large(14);
		printToPdf(report, QString::fromStdString(m_tmp.path("frost2d_14pt.pdf")));
	}
	const std::string text = printToPdf(report, QString::fromStdString(m_tmp.path("frost2d.pdf")));
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// The two-dimensional frame writes this count as a digit, whereas the frame of the wall says
	// "Two areas".
	EXPECT_NE(text.find("2 areas with frost risk found."), std::string::npos) << text;
	EXPECT_NE(text.find("ClayBrick"), std::string::npos);
	EXPECT_NE(text.find("marked frost areas"), std::string::npos);
	Wendle::ReportPreview preview(&report, &report.m_data);
	preview.set("Section2D", handler().projectFile(), "01.01.2027", "Assessment report");
	preview.addPage("Output data", new VlrReportOutput2DFramesPageWidget(&preview));
	VallornGuiTest::screenshot(&preview, "report_preview_frost_2d");

	// the same areas in a section 60 times as large (6 m high): corners and sizes of four
	// digits and a group separator ("6.179,7") stay on one line at large table fonts
	for (double & v : xv.m_values)
		v *= 60;
	for (double & v : yv.m_values)
		v *= 60;
	// Overwrites the result and geometry of the first part. The project's own grid stays as it
	// was, so the larger sizes can come only from the geometry file.
	writeIceCheck(dir / "results", xv.m_values, yv.m_values, values);
	// A new report is needed because the first one has already read the small section. It uses the
	// first report's data, as both refer to the same project.
	VlrReportOutput2D wide(s);
	wide.setReportData(&report.m_data);
	VlrReportNumbers::expectNumbersOnOneLine(wide);
	if (std::getenv("VALLORN_SCREENSHOT_DIR") != nullptr) {
		const VlrReportNumbers::ApplicationFontSize large(14);
		// The German locale writes a point between groups of digits and a comma before the
		// decimals, which gives the longest numbers. It applies to this block only.
		const VlrLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
		printToPdf(wide, QString::fromStdString(m_tmp.path("frost2d_wide_14pt.pdf")));
	}
}
