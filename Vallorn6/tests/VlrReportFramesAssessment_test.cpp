/*	The assessment frames of the results reports printed to PDF from result files written by
	hand: the inner-surface mould risk of a 1D wall and the moisture accumulation of a 2D
	section, one case per row.
*/
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <QImage>

#include <VALLORN_Project.h>

#include "MouldVTTModel.h"
#include "VlrMouldTestFiles.h"
#include "VlrProjectTestSupport.h"
#include "VlrReportFrameAssessmentMouldRisk.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"
#include "VlrReportTestSupport.h"

using namespace VlrProjectTest;
using namespace VlrReportTest;
using VlrMouldTest::Surface;
// Prints the mould risk frame and the moisture accumulation frame from hand-made results, so no
// solver has to run. Each parameterised test sets up a plain baseline, lets the case's arrange
// function change it, writes the small result files, overwrites the report helper's fields and
// searches the printed PDF text for sentences that must and must not appear. The settings, the
// project and the temporary directory come from the handler fixture, so changes have to be made
// before the report is printed. Further tests build the mould frame directly to inspect its
// sketch, and check the 1D accumulation masses per square metre. Without pdftotext the printing
// tests skip themselves.
typedef VlrReportProjectHelper PH;

namespace {

/*! The first hour at which the VTT index at 20 C / 95 % (classes 1, 1, 4) reaches the level. */
unsigned int hoursToIndex(double level) {
	// Asks the program's own VTT model instead of fixing an hour, so a case built on this stays at
	// the threshold if the model's constants change. The index into the series counts as hours
	// because the surface values lie one hour apart. Reaching the level exactly counts.
	Surface s;
	s.add(2000, 20, 95);
	const KOR::UnitVector t(s.t.begin(), s.t.end(), KOR::Unit("s"));
	const KOR::UnitVector T(s.T.begin(), s.T.end(), KOR::Unit("C"));
	const KOR::UnitVector rh(s.RH.begin(), s.RH.end(), KOR::Unit("%"));
	const KOR::UnitVector m = vttMouldIndex(t, T, rh, 1, 1, 4);
	for (unsigned int i = 0; i < m.size(); ++i)
		if (m.m_values[i] >= level)
			return i;
	// Reached when 2000 hours do not suffice for the level. A caller cannot tell this from a level
	// met at hour 0, so the level asked for has to be one that this climate attains.
	return 0;
}

} // namespace


// *** mould risk ***

/*! What a case changes: the surface climate, the ends of the wall, the files. */
struct MouldContext {
	// Starts without values; the test adds the dry baseline before the case's arrange function
	// sees it.
	Surface			surface;
	// The default ends, outdoor first and indoor last, make a valid 1D wall, so a case sets just
	// the end it wants to be different.
	int				firstSide = PH::S_Outdoor;
	int				lastSide = PH::S_Indoor;
	int				projectType = PH::PT_1DX;
	/*! Runs after the two files were written into the directory. */
	std::function<void(const std::string &)>	afterWrite;
};

// One row of the table. The name becomes both the test's name and the PDF's file name, so it must
// be unique and consist of characters GoogleTest accepts in a test name. Every text in present
// must be found in the print and none of those in absent.
struct MouldCase {
	const char *	name;
	std::function<void(MouldContext &, VALLORN::Project &, VlrReportSettings &)>	arrange;
	std::vector<std::string>	present;
	std::vector<std::string>	absent;
};

// GoogleTest finds this overload through the argument's type and shows the case by name in its
// messages; without it the struct would appear as a dump of bytes.
void PrintTo(const MouldCase & c, std::ostream * os) { *os << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one HandlerFixture already has.
class MouldFramePrint : public HandlerFixture, public ::testing::WithParamInterface<MouldCase> {};

// The order matters: baseline first, then arrange, so that a case can override any setting; then
// the files, then afterWrite, so that a case can delete or replace a file that exists; the report
// comes last and sees the finished state.
TEST_P(MouldFramePrint, printsItsChecks) {
	const MouldCase & c = GetParam();
	load(copyExample(m_tmp.m_path, "Wall1D"));
	VALLORN::Project & p = handler().project();
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoldGrowth};
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_MouldRisk};
	s.m_mouldCheckIsopleths = true;
	s.m_mouldCheckVTT = true;
	s.m_mouldCheckConstruction = false;
	MouldContext ctx;
	// The state at 0 h and 48 hourly results at 20 C and 50 %, dry enough to pass all checks.
	// Since add appends, a case with another climate first assigns a new Surface; otherwise its
	// values would follow these 49.
	ctx.surface.add(49, 20, 50);
	c.arrange(ctx, p, s);

	const std::string dir = m_tmp.path("surface");
	std::filesystem::create_directories(dir);
	ctx.surface.write(dir);
	// Empty for the cases that use the files as written; calling an empty std::function would
	// throw.
	if (ctx.afterWrite)
		ctx.afterWrite(dir);

	ReportOn<VlrReportOutput1D> report(s, p);
	// Points the report at the hand-written files in place of the project's own results directory.
	// This and the following assignments must stand between the report's construction and
	// printing.
	report.m_outputHelper.m_resultsDirectory = KOR::Path(dir);
	report.m_projectHelper.m_leftInterfaceSide = ctx.firstSide;
	report.m_projectHelper.m_rightInterfaceSide = ctx.lastSide;
	report.m_projectHelper.m_projectType = ctx.projectType;
	const std::string text = printToPdf(report, QString::fromStdString(m_tmp.path(std::string(c.name) + ".pdf")));
	// An empty text is taken as a missing tool, and the skip comes before the checks because the
	// expected sentences could not be found in it.
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	// The frame's title is expected in every case, also where the frame goes on to print nothing
	// but the reason why it cannot assess.
	EXPECT_TRUE(contains(text, "Check for mould risk at inner surface")) << text;
	for (const std::string & t : c.present)
		EXPECT_TRUE(contains(text, t)) << "missing: " << t << "\n" << text;
	for (const std::string & t : c.absent)
		EXPECT_FALSE(contains(text, t)) << "present: " << t << "\n" << text;
}

namespace {

// Tells how far the frame got. Cases rejected for the kind of simulation, the assessment settings,
// the dimension or the interfaces list it as absent; a case with unusable data, such as the
// missing file, still has it but lacks RH_TITLE.
const char * const INTRO = "According to DIN 4108-3, Annex D, a mould risk assessment can be carried out in 2 steps:";
const char * const RH_TITLE = "Check for 80% relative humidity according to DIN 4108-2";
const char * const ISO_TITLE = "Check using Isopleth method according to WTA 6.3";
const char * const VTT_TITLE = "Check using VTT model according to WTA 6.3";
// DRY_RH and WET_RH are the two verdicts of the 80 % check. Cases at the limit list one as present
// and the other as absent, so that printing both would fail too.
const char * const DRY_RH = "No value is higher than 80%. Mould growth is very unlikely.";
const char * const WET_RH = "At least one value is higher than 80% RH. Mould growth is possible.";

// For a row that runs on the unchanged baseline.
void noop(MouldContext &, VALLORN::Project &, VlrReportSettings &) {}

} // namespace

// The rows go from refusals before any data is read, through unusable data files, to climates at
// the limits of the checks and finally the switches. The frame is expected to print a reason for
// each refusal instead of a verdict. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(Cases, MouldFramePrint, ::testing::Values(
	MouldCase{"thermalOnly", [](MouldContext &, VALLORN::Project & p, VlrReportSettings &) {
			// The frame recognises a thermal simulation by the balance equation module, not by
			// absent humidity files: the files are written in this case as well.
			p.init.balanceEquationModule = "BEHeat";
		}, {"This is a pure thermal simulation. No moisture related assessments are possible."}, {INTRO, RH_TITLE}},
	MouldCase{"noMoldGrowth", [](MouldContext &, VALLORN::Project & p, VlrReportSettings &) {
			p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation};
		}, {"Mould risk check is disabled in assessment settings."}, {INTRO}},
	MouldCase{"twoDimensional", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.projectType = PH::PT_2D;
		}, {"Construction is not one-dimensional. A mould risk assessment is currently not possible."}, {INTRO}},
	MouldCase{"insideAtBothEnds", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			// The last side stays indoor, so both ends are inside and there is no single inner
			// surface to assess. The next row shows that inside against ground is accepted.
			c.firstSide = PH::S_Indoor;
		}, {"Construction has a non valid interface definition (e.g. both sides outside)."}, {INTRO}},
	MouldCase{"insideAndGround", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.firstSide = PH::S_Indoor;
			c.lastSide = PH::S_Ground;
		}, {INTRO, RH_TITLE, DRY_RH, ISO_TITLE, VTT_TITLE}, {"non valid interface"}},
	MouldCase{"aFileMissing", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			// Removes just the humidity file; the temperature file remains, so half of the pair
			// must not be enough for an assessment.
			c.afterWrite = [](const std::string & d) { std::filesystem::remove(d + "/Internal_MouldCheckRH.v6o"); };
		}, {INTRO, "Data not valid.", "Output data doesn't exist."}, {RH_TITLE}},
	MouldCase{"humidityWithoutTimePoints", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.afterWrite = [](const std::string & d) {
				// A well-formed file with a header but no values, which has to give another reason
				// than a file that does not exist.
				VlrMouldTest::writeResultFile(d + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", "%", {}, {});
			};
		}, {"Data not valid.", "Relative humidity data not valid (no time points)."}, {RH_TITLE}},
	MouldCase{"countsDiffer", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.afterWrite = [](const std::string & d) {
				// Two humidity values against the 49 temperatures of the baseline: the series
				// cannot be paired hour by hour.
				VlrMouldTest::writeResultFile(d + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", "%", {0, 3600}, {50, 50});
			};
		}, {"Temperature and relative humidity data not valid (not the same size)."}, {RH_TITLE}},
	MouldCase{"aBrokenFileIsAReason", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.afterWrite = [](const std::string & d) { std::ofstream(d + "/Internal_MouldCheckRH.v6o") << "garbage\n"; };
		}, {"Data not valid."}, {RH_TITLE}},
	MouldCase{"exactly80Passes", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.surface = Surface();
			// Pins the comparison as strictly greater: 49 values of exactly 80 % still count as
			// not higher than 80 %.
			c.surface.add(49, 20, 80.0);
		}, {DRY_RH}, {WET_RH}},
	MouldCase{"twoDaysAt90Germinate", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			// the initial state, then two days of results
			c.surface = Surface();
			c.surface.add(50, 20, 90);
		}, {WET_RH, "The isopleth mould check according to WTA 6.3 shows the following result: Mould growth is possible."}, {}},
	MouldCase{"aWetStartThatDriesIsNoRisk", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			// only the initial state is wet: the first result already lies below 70 %
			c.surface = Surface();
			// 49 values, of which the one at 0 h is left out: 48 remain, none above 80 %, with a
			// maximum of 65.0 %. The absent "95.0 %" shows that the initial state does not slip
			// into the maximum either.
			c.surface.add(1, 20, 95).add(48, 20, 65);
		}, {DRY_RH, "Highest relative humidity at the inner surface in the last year: 65.0 %. 0 of 48 hourly values lie above 80 %.",
			"The isopleth mould check according to WTA 6.3 shows the following result: No risk for mould growth.",
			"The VTT mould risk assessment shows the following result: No risk for mould growth."},
		{WET_RH, "Mould growth is possible.", "95.0 %"}},
	MouldCase{"theInitialStateAlone", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.surface = Surface();
			// With the initial state left out nothing remains, so the frame must refuse the data
			// instead of giving a verdict on an empty series.
			c.surface.add(1, 20, 95);
		}, {"Data not valid.", "Mould check data not valid (no time points after the start of the simulation)."}, {RH_TITLE}},
	MouldCase{"indexOneButNotTwo", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.surface = Surface();
			// The + 1 turns an index into a count: if level 1 is reached at index h, then h + 1
			// wet values cover indices 0 to h, and the climate turns dry directly after the
			// threshold. The index thus gets to 1 but stays below 2, which is medium and not yet
			// high risk.
			c.surface.add(hoursToIndex(1) + 1, 20, 95).add(200, 20, 50);
		}, {"The VTT mould risk assessment shows the following result: Medium risk for mould growth."},
		{"High risk for mould growth."}},
	MouldCase{"growthOfTheFirstYearCarriesOver", [](MouldContext & c, VALLORN::Project &, VlrReportSettings & s) {
			// a month of growth, then two dry years: the last year starts from the grown index
			s.m_mouldCheckIsopleths = false;
			c.surface = Surface();
			// 721 wet values are the initial state and 720 hours, or 30 days. With the 2 * 8760 -
			// 720 = 16800 dry ones the series has 17521 values, from 0 h to 17520 h, exactly two
			// years. The last year is dry throughout, hence DRY_RH, while the index still shows
			// high risk; a calculation restarted for the last year would find none.
			c.surface.add(721, 20, 95).add(2 * 8760 - 720, 20, 50);
		}, {"High risk for mould growth.", DRY_RH}, {"No risk for mould growth.", ISO_TITLE}},
	MouldCase{"halfHourStepsAreRefused", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.surface = Surface();
			c.surface.step = 1800;
			// 97 values 1800 s apart span 48 h. The VTT title is printed, followed by the refusal
			// in place of a result, although the climate is wet enough for growth.
			c.surface.add(97, 20, 95);
		}, {VTT_TITLE, "Data not valid.", "The VTT mould index needs hourly values, but the step from 0 h to 0.5 h lasts 1800 s."},
		{"The VTT mould risk assessment show"}},
	MouldCase{"dryHoursGrowNothing", [](MouldContext & c, VALLORN::Project &, VlrReportSettings &) {
			c.surface = Surface();
			// 0 % is a legal humidity and must not make the data invalid; the 24 wet hours that
			// follow are too few for a risk.
			c.surface.add(24, 20, 0).add(24, 20, 99);
		}, {"The VTT mould risk assessment shows the following result: No risk for mould growth."}, {"Data not valid."}},
	MouldCase{"switchesOff", [](MouldContext &, VALLORN::Project &, VlrReportSettings & s) {
			s.m_mouldCheckIsopleths = false;
			// The 80 % check has no switch here, so its title and verdict remain when both other
			// methods are off.
			s.m_mouldCheckVTT = false;
		}, {RH_TITLE, DRY_RH}, {ISO_TITLE, VTT_TITLE, "isopleth mould check", "VTT mould risk"}},
	MouldCase{"withTheSketch", [](MouldContext &, VALLORN::Project &, VlrReportSettings & s) {
			s.m_mouldCheckConstruction = true;
		}, {"Construction sketch with marked area (boundary) for mould check.", RH_TITLE}, {}},
	MouldCase{"withoutTheSketch", noop, {RH_TITLE}, {"Construction sketch with marked area"}}
), [](const ::testing::TestParamInfo<MouldCase> & i) { return std::string(i.param.name); });


class MouldFrameSketch : public HandlerFixture {};

// Builds the frame itself rather than a PDF, because the marker's position and pen can be read
// from the sketch's setup but not from extracted text.
TEST_F(MouldFrameSketch, markerAtTheInnerSurface) {
	load(copyExample(m_tmp.m_path, "Wall1D"));
	VALLORN::Project & p = handler().project();
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoldGrowth};
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_mouldCheckConstruction = true;
	ReportOn<VlrReportOutput1D> report(s, p);
	// This directory is never created, so the frame ends with the message about missing data and
	// the sketch is tested without result files.
	report.m_outputHelper.m_resultsDirectory = KOR::Path(m_tmp.path("none"));
	double thickness = 0;
	for (double d : report.m_projectHelper.constructionSteps1D().m_values)
		thickness += d;
	// Makes sure the wall has a real thickness. With 0 the expected marker positions of both
	// passes would be the same and the loop would prove nothing.
	ASSERT_NEAR(thickness, 0.375, 1e-6);
	QImage device(1000, 1400, QImage::Format_ARGB32);
	// Mirrors the wall: with the inside on the left the marker belongs at 0, with the inside on
	// the right at 0.375 m, the sum of the layer steps.
	for (int insideRight = 0; insideRight < 2; ++insideRight) {
		report.m_projectHelper.m_leftInterfaceSide = insideRight ? PH::S_Outdoor : PH::S_Indoor;
		report.m_projectHelper.m_rightInterfaceSide = insideRight ? PH::S_Indoor : PH::S_Outdoor;
		// A new frame for each pass, built after the sides were set, so nothing of the first
		// orientation remains in the second.
		VlrReportFrameAssessmentMouldRisk frame(&report, report.textDocument());
		frame.update(&device, 1000);
		const Wendle::ConstructionViewSetup1D & setup = frame.sketchHelper().setup();
		// An assertion that ends the test, since the following lines index the first marker.
		ASSERT_EQ(setup.m_markers.size(), 1);
		EXPECT_NEAR(setup.m_markers[0].m_pos, insideRight ? thickness : 0, 1e-12);
		EXPECT_EQ(setup.m_markers[0].m_label, QString("Mould check"));
		EXPECT_EQ(setup.m_markers[0].m_pen.color(), QColor("aqua"));
		EXPECT_EQ(setup.m_options, 7);
		// title, introduction, sketch, the legend of its numbered layers, caption, the data message
		EXPECT_TRUE(frame.sketchHelper().numbersLayers());
		EXPECT_EQ(frame.items().size(), 6u);
	}
}


// *** 2D moisture accumulation ***

struct AccumulationContext {
	// Masses in kg at the start and after each year. The baseline rises by 2.00 % in the first
	// year and by 0.5 / 102 = 0.49 % in the second, so with the limit of 1 % the steady state
	// comes after 2 years.
	std::vector<double>	annual{100, 102, 102.5};
	bool				hasRecords = true;
	// When false the record is still there but not marked as yearly, which differs from having no
	// records at all and has its own message.
	bool				yearlyRecord = true;
	bool				active = true;
	bool				thermalOnly = false;
	// The largest change per year, in percent, that still counts as steady.
	double				percentage = 1.0;
	// Seconds simulated so far. The default of 3 years of 365 days equals the duration set in the
	// test, so the calculation appears as finished.
	double				reached = 3 * 31536000.0;
	// Takes precedence over hourly: the broken file is written even though hourly is true.
	bool				brokenHourly = false;
	bool				hourly = true;
};

struct AccumulationCase {
	const char *	name;
	std::function<void(AccumulationContext &)>	arrange;
	std::vector<std::string>	present;
	std::vector<std::string>	absent;
};

void PrintTo(const AccumulationCase & c, std::ostream * os) { *os << c.name; }

class MoistureAccumulation2DPrint : public HandlerFixture, public ::testing::WithParamInterface<AccumulationCase> {};

// Here the helper's fields stand in for a solver run: they are set by hand after the report was
// constructed and before it is printed. The annual record carries the verdict, the hourly file
// just feeds the chart.
TEST_P(MoistureAccumulation2DPrint, printsTheCheck) {
	const AccumulationCase & c = GetParam();
	AccumulationContext ctx;
	c.arrange(ctx);
	// The section example makes this the 2D variant; the 1D check is tested separately below.
	load(copyExample(m_tmp.m_path, "Section2D"));
	VALLORN::Project & p = handler().project();
	p.init.interval.setStartAndDuration(0, 3, KOR::Unit("a"));
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_MoistureAccumulation};
	s.m_moistureAccumulationCheckPercentage = ctx.percentage;
	const std::string dir = m_tmp.path("results2d");
	std::filesystem::create_directories(dir);
	const std::string hourlyFile = dir + "/" + VlrReportOutputHelper::HOURLY_FILE;
	if (ctx.brokenHourly)
		std::ofstream(hourlyFile) << "not a result file\n";
	else if (ctx.hourly)
		writeMassFile(hourlyFile, {0, 3600, 7200, 10800}, {100, 100.5, 101, 101.2});

	ReportOn<VlrReportOutput2D> report(s, p);
	VlrReportOutputHelper & out = report.m_outputHelper;
	out.m_hasHeatBalance = true;
	out.m_hasMoistureBalance = !ctx.thermalOnly;
	out.m_hasMoistureAccumulation = ctx.active;
	out.m_restartTime = ctx.reached;
	out.m_simulationDuration = 3 * 31536000.0;
	out.m_simulationFinished = true;
	out.m_resultsDirectory = KOR::Path(dir);
	// Drops any records the helper already holds, so the verdict rests on the one record added
	// below, or on none in the case without records.
	out.m_outputData.clear();
	if (ctx.hasRecords) {
		VlrReportOutputData r;
		r.m_kind = 0;
		// -1 stands for no single layer: the record holds the mass of the whole construction.
		r.m_layerIndex = -1;
		r.m_yearly = ctx.yearlyRecord;
		std::vector<double> t;
		// Places value i at the end of year i, with a year of 365 * 86400 = 31536000 s; the first
		// value is the mass at the start.
		for (std::size_t i = 0; i < ctx.annual.size(); ++i)
			t.push_back(i * 31536000.0);
		r.m_timePoints = KOR::UnitVector(t.begin(), t.end(), KOR::Unit("s"));
		r.m_values = KOR::UnitVector(ctx.annual.begin(), ctx.annual.end(), KOR::Unit("kg"));
		out.m_outputData.push_back(r);
	}
	const std::string text = printToPdf(report, QString::fromStdString(m_tmp.path(std::string(c.name) + ".pdf")));
	if (text.empty())
		GTEST_SKIP() << "pdftotext missing";
	for (const std::string & t : c.present)
		EXPECT_TRUE(contains(text, t)) << "missing: " << t << "\n" << text;
	for (const std::string & t : c.absent)
		EXPECT_FALSE(contains(text, t)) << "present: " << t << "\n" << text;
}

namespace {
const char * const ACTIVATE = "Please activate it (menu: Reports - Assessment settings) and start simulation (again).";
// The note belongs to a limit that deviates from the standard one: it is absent at 1.0 % and
// present at 1.5 %.
const char * const NOTE = "In this case a different criterion is used:";
}

// Growth of 100, 103, 106.09 is 3 % in both years and never steady; a single value leaves no year
// to compare; 0 after 0 must count as no change instead of dividing by zero. For the calculation
// time, 400 d 5 h less one year of 365 d gives 1 a 35 d 5 h. A broken hourly file costs the chart
// and adds a reason, a missing one costs the chart silently, and in both cases the verdict stays.
INSTANTIATE_TEST_SUITE_P(Cases, MoistureAccumulation2DPrint, ::testing::Values(
	AccumulationCase{"steadyAfterTwoYears", [](AccumulationContext &) {},
		{"Moisture accumulation check", "Available time 3 a 0 d 0 h", "Calculation finished",
		 "Steady state reached after 2 years.", "No risk for moisture accumulation.", "Moisture mass in kg/m"}, {NOTE}},
	AccumulationCase{"steadyAfterOneYear", [](AccumulationContext & c) { c.annual = {100, 100.5}; },
		{"Steady state reached after 1 year."}, {"after 1 years"}},
	AccumulationCase{"drying", [](AccumulationContext & c) { c.annual = {100, 98}; },
		{"The construction is constantly drying"}, {}},
	AccumulationCase{"threePercentAYear", [](AccumulationContext & c) { c.annual = {100, 103, 106.09}; },
		{"Steady state not reached.", "Extend simulation time up to 10 years."}, {}},
	AccumulationCase{"oneValue", [](AccumulationContext & c) { c.annual = {100}; },
		{"Steady state not reached."}, {}},
	AccumulationCase{"zeroAfterZero", [](AccumulationContext & c) { c.annual = {0, 0}; },
		{"Steady state reached after 1 year."}, {"nan", "inf"}},
	AccumulationCase{"oneAndAHalfPercentPrintsTheNote", [](AccumulationContext & c) { c.percentage = 1.5; },
		{"In this case a different criterion is used: the accumulation check uses a maximum change rate of 1.5 %."}, {}},
	AccumulationCase{"calculationTime", [](AccumulationContext & c) { c.reached = (400 * 24 + 5) * 3600.0; },
		{"Available time 1 a 35 d 5 h"}, {}},
	AccumulationCase{"noRecords", [](AccumulationContext & c) { c.hasRecords = false; },
		{"No output data available.", ACTIVATE}, {"Steady state", "Moisture mass in kg"}},
	AccumulationCase{"notActivated", [](AccumulationContext & c) { c.active = false; },
		{"Assessment for moisture accumulation is not activated.", ACTIVATE}, {"Steady state"}},
	AccumulationCase{"noAnnualRecord", [](AccumulationContext & c) { c.yearlyRecord = false; },
		{"No data for moisture accumulation check.", "Please start simulation (again)."}, {"Steady state"}},
	AccumulationCase{"unreadableHourlyFile", [](AccumulationContext & c) { c.brokenHourly = true; },
		{"Steady state reached after 2 years.", "The hourly moisture mass cannot be shown:"}, {"Moisture mass in kg"}},
	AccumulationCase{"noHourlyFile", [](AccumulationContext & c) { c.hourly = false; },
		{"Steady state reached after 2 years."}, {"Moisture mass in kg", "cannot be shown"}},
	AccumulationCase{"thermalOnly", [](AccumulationContext & c) { c.thermalOnly = true; },
		{"This is a pure thermal simulation. No moisture related assessments are possible."},
		{"Moisture accumulation check", "Available time"}}
), [](const ::testing::TestParamInfo<AccumulationCase> & i) { return std::string(i.param.name); });


/*	The 1D check gives the masses per square metre of wall: a mass of the whole modelled body
	(kg, older results) is divided by the wall's cross-section, a mass per square metre (as
	the solver now writes it) is taken as it is.
*/
class MoistureAccumulation1DPrint : public HandlerFixture {};

// Both units carry the same numbers, 2.0 and 2.02. In kg they are divided by the cross-section of
// 0.5 m * 1 m = 0.5 m2, giving 4.000 and 4.040; in kg/m2 they stay. The change is 0.02 / 2.0 =
// 1.00 % either way, so the masses tell whether the division was made.
TEST_F(MoistureAccumulation1DPrint, massesPerSquareMetreOfWall) {
	struct Case {
		const char *	unit;
		const char *	line;
	};
	// a wall modelled 0.5 m x 1 m: 2 kg of it are 4 kg per square metre
	const Case cases[] = {
		{ "kg", "Year 1: 1.00 % (4.000 kg/m\u00b2 to 4.040 kg/m\u00b2)" },
		{ "kg/m2", "Year 1: 1.00 % (2.000 kg/m\u00b2 to 2.020 kg/m\u00b2)" }
	};
	load(copyExample(m_tmp.m_path, "Wall1D"));
	VALLORN::Project & p = handler().project();
	const std::vector<double> width = {0.5}, depth = {1.0};
	// Width and depth of the modelled body, whose product is the cross-section. They replace the
	// example's own steps before a report is constructed.
	p.discretization.m_ySteps = KOR::UnitVector(width.begin(), width.end(), KOR::Unit("m"));
	p.discretization.m_zSteps = KOR::UnitVector(depth.begin(), depth.end(), KOR::Unit("m"));
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_MoistureAccumulation};
	s.m_moistAccumulationFromTotal = true;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.unit);
		ReportOn<VlrReportOutput1D> report(s, p);
		VlrReportOutputHelper & out = report.m_outputHelper;
		out.m_hasHeatBalance = true;
		out.m_hasMoistureBalance = true;
		out.m_hasMoistureAccumulation = true;
		// Reached time and duration are both one year, so the calculation counts as finished with
		// one yearly change to judge.
		out.m_restartTime = 31536000.0;
		out.m_simulationDuration = 31536000.0;
		out.m_simulationFinished = true;
		out.m_resultsDirectory = KOR::Path(m_tmp.path("none"));
		out.m_outputData.clear();
		VlrReportOutputData r;
		r.m_kind = 0;
		r.m_layerIndex = -1;
		r.m_yearly = true;
		const std::vector<double> t = {0, 31536000.0}, v = {2.0, 2.02};
		r.m_timePoints = KOR::UnitVector(t.begin(), t.end(), KOR::Unit("s"));
		r.m_values = KOR::UnitVector(v.begin(), v.end(), KOR::Unit(c.unit));
		out.m_outputData.push_back(r);
		// pdftotext breaks the lines of the table cell
		const std::string text = QString::fromStdString(printToPdf(report, QString::fromStdString(m_tmp.path("mass.pdf"))))
			.simplified().toStdString();
		if (text.empty())
			GTEST_SKIP() << "pdftotext missing";
		EXPECT_TRUE(contains(text, c.line)) << "missing: " << c.line << "\n" << text;
	}
}

/*	The reading the assessment page shows is the one the frame takes: a project without
	single-layer outputs is assessed over the whole construction, whatever reading by layers
	the program's report settings keep from an earlier project; the settings stay as they are.
*/
TEST_F(MoistureAccumulation1DPrint, aProjectWithoutLayerOutputsIsAssessedAsAWhole) {
	struct Case {
		const char *	name;
		bool			fromTotal;		///< the stored reading
		bool			showLayers;		///< the stored "Show content of all layers"
	};
	// The second row is the real test: the stored settings ask for layers while the results have
	// none. The first shows that the same output comes from settings that already fit.
	const Case cases[] = {
		{ "total", true, false },
		{ "layers, from an earlier project", false, true },
	};
	load(copyExample(m_tmp.m_path, "Wall1D"));
	VALLORN::Project & p = handler().project();
	p.assessment.m_assessmentTypes = {VALLORN::Assessment::AT_MoistureAccumulation};
	VlrReportSettings & s = *m_settings->m_reportSettings;
	s.m_frames = {RF_MoistureAccumulation};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Set anew in each pass, because both reports share the one settings object of the
		// fixture.
		s.m_moistAccumulationFromTotal = c.fromTotal;
		s.m_singleMoistAccumulationOutput = c.showLayers;
		ReportOn<VlrReportOutput1D> report(s, p);
		VlrReportOutputHelper & out = report.m_outputHelper;
		out.m_hasHeatBalance = true;
		out.m_hasMoistureBalance = true;
		out.m_hasMoistureAccumulation = true;
		// States that the results hold no outputs by layer. This has to outweigh the stored
		// reading in the second row.
		out.m_hasSingleMoistureAccumulation = false;
		out.m_restartTime = 31536000.0;
		out.m_simulationDuration = 31536000.0;
		out.m_simulationFinished = true;
		out.m_resultsDirectory = KOR::Path(m_tmp.path("none"));
		out.m_outputData.clear();
		VlrReportOutputData r;
		r.m_kind = 0;
		r.m_layerIndex = -1;
		r.m_yearly = true;
		const std::vector<double> t = {0, 31536000.0}, v = {2.0, 2.02};
		r.m_timePoints = KOR::UnitVector(t.begin(), t.end(), KOR::Unit("s"));
		// Already per square metre, so the expected masses are the record's own numbers whatever
		// the wall's cross-section.
		r.m_values = KOR::UnitVector(v.begin(), v.end(), KOR::Unit("kg/m2"));
		out.m_outputData.push_back(r);
		// Asks the helper for the reading in force, which may differ from the stored one: in the
		// second row fromTotal is false and yet the whole construction is read.
		EXPECT_TRUE(out.readsTotalConstruction(s));
		EXPECT_FALSE(out.showsLayerContents(s));
		const std::string text = QString::fromStdString(printToPdf(report, QString::fromStdString(m_tmp.path("whole.pdf"))))
			.simplified().toStdString();
		if (text.empty())
			GTEST_SKIP() << "pdftotext missing";
		EXPECT_TRUE(contains(text, "Year 1: 1.00 % (2.000 kg/m\u00b2 to 2.020 kg/m\u00b2)")) << text;
		// Would appear if the frame looked for layer records that the results do not have.
		EXPECT_FALSE(contains(text, "no data available")) << text;
		EXPECT_FALSE(contains(text, "Moisture content over time for all layers.")) << text;
		// Checked after printing: the fallback applies to this report alone, so a later project
		// with layer outputs still finds the user's choice.
		EXPECT_EQ(s.m_moistAccumulationFromTotal, c.fromTotal) << "the report changes no setting";
		EXPECT_EQ(s.m_singleMoistAccumulationOutput, c.showLayers);
	}
}
