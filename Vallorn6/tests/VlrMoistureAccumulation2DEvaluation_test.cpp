/*	The evaluation of the 2D moisture accumulation check without a report: the steady-state
	search on annual values, the texts that depend on it and the hourly moisture mass read
	from a hand-written result file.
*/
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VallornTestSupport.h"
#include "VlrMoistureAccumulation2DEvaluation.h"
#include "VlrMouldTestFiles.h"

namespace {

using Texts = VlrMoistureAccumulation2DTexts;

// One row of the steady-state table: the input (annual values and limit) and the expected result.
// An expected rate belongs to a pair of neighbouring annual values, so three values give two
// rates, and one or no value gives none.
struct SteadyCase {
	std::string			name;
	std::vector<double>	annual;
	// The limit in percent, whereas the rates are fractions: 1.0 here is compared with rates such
	// as 0.005.
	double				percentage;
	// Index of the first annual value whose change from its predecessor meets the limit, or -1 if
	// there is none. With 100, 102, 102.5 and 1 %, the change 0.02 fails and 0.5 / 102 = 0.0049
	// passes, hence 2.
	int					steadyYear;
	// Means something only together with a steadyYear other than -1: a series of one value or none
	// has drying set as well, yet its text is "Steady state not reached."
	bool				drying;
	std::vector<double>	rates;
	std::string			text;
};

/*! The case name in place of the bytes of the case (CTest names and failure output). */
void PrintTo(const SteadyCase & c, std::ostream * os) { *os << c.name; }

class MoistureAccumulation2DSteadyStateTest : public ::testing::TestWithParam<SteadyCase> {};

TEST_P(MoistureAccumulation2DSteadyStateTest, SearchAndText) {
	const SteadyCase & c = GetParam();
	const VlrMoistureAccumulation2DSteadyState s = moistureAccumulation2DSteadyState(c.annual, c.percentage);
	EXPECT_EQ(s.steadyYear, c.steadyYear);
	EXPECT_EQ(s.drying, c.drying);
	// Stops the test on a difference in length, since the loop indexes both vectors by the same k.
	ASSERT_EQ(s.rates.size(), c.rates.size());
	for (std::size_t k = 0; k < s.rates.size(); ++k) {
		// The difference of two equal infinities is NaN, which lies within no tolerance. The exact
		// comparison also checks the sign.
		if (std::isinf(c.rates[k]))
			EXPECT_EQ(s.rates[k], c.rates[k]);
		else
			EXPECT_NEAR(s.rates[k], c.rates[k], 1e-12) << "rate " << k;
	}
	// The text is made from the computed result, not from the expected fields, so search and
	// wording are checked as a chain.
	EXPECT_EQ(Texts::steadyState(s.steadyYear, s.drying).toStdString(), c.text);
}

const double INF = std::numeric_limits<double>::infinity();

// A rate is the change divided by the previous value. Where that value is zero, no change gives 0,
// growth gives INF and loss gives -INF. A loss counts as meeting the limit however large it is:
// 100 to 98 is -0.02 and ends the search in year 1 as drying. The names become part of the test
// names, so they must be unique and without blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Annual, MoistureAccumulation2DSteadyStateTest, ::testing::Values(
	SteadyCase{ "SteadyAfterTwoYears", { 100, 102, 102.5 }, 1.0, 2, false, { 0.02, 0.5 / 102 },
				"Steady state reached after 2 years." },
	SteadyCase{ "SteadyAfterOneYear", { 100, 100.5 }, 1.0, 1, false, { 0.005 }, "Steady state reached after 1 year." },
	SteadyCase{ "Drying", { 100, 98 }, 1.0, 1, true, { -0.02 }, "The construction is constantly drying" },
	SteadyCase{ "ThreePercentAYear", { 100, 103, 106.09 }, 1.0, -1, false, { 0.03, 0.03 }, "Steady state not reached." },
	SteadyCase{ "OneValue", { 100 }, 1.0, -1, true, {}, "Steady state not reached." },
	SteadyCase{ "NoValues", {}, 1.0, -1, true, {}, "Steady state not reached." },
	SteadyCase{ "ZeroAfterZero", { 0, 0 }, 1.0, 1, false, { 0 }, "Steady state reached after 1 year." },
	SteadyCase{ "GrowthFromZero", { 0, 5, 5.01 }, 1.0, 2, false, { INF, 0.01 / 5 }, "Steady state reached after 2 years." },
	SteadyCase{ "LossToBelowZero", { 0, -1 }, 1.0, 1, true, { -INF }, "The construction is constantly drying" },
	SteadyCase{ "OneAndAHalfPercent", { 100, 101.4 }, 1.5, 1, false, { 0.014 }, "Steady state reached after 1 year." },
	SteadyCase{ "OneAndAHalfPercentNotMet", { 100, 101.6, 103.2256 }, 1.5, -1, false, { 0.016, 0.016 },
				"Steady state not reached." },
	SteadyCase{ "TwoPercent", { 100, 101.5 }, 2.0, 1, false, { 0.015 }, "Steady state reached after 1 year." }
), [](const ::testing::TestParamInfo<SteadyCase> & info) { return info.param.name; });


const std::string EXPLANATION = "According to DIN 4108-3, a construction has no risk of further moistening if the moisture content in the total construction is stable over time within 10 years. Stable means that the accumulation of moisture from year to year is below 1 %.";

// The base text keeps its 1 % whatever the limit is. A note follows for a limit other than 1.0, a
// stricter one such as 0.5 included, and gives the number with one decimal (2.0, not 2).
TEST(MoistureAccumulation2DTextsTest, NoteOnAChangedCriterion) {
	EXPECT_EQ(Texts::explanation(1.0).toStdString(), EXPLANATION);
	EXPECT_EQ(Texts::explanation(1.5).toStdString(), EXPLANATION +
			  "<br>In this case a different criterion is used: the accumulation check uses a maximum change rate of 1.5 %.");
	EXPECT_EQ(Texts::explanation(2.0).toStdString(), EXPLANATION +
			  "<br>In this case a different criterion is used: the accumulation check uses a maximum change rate of 2.0 %.");
	EXPECT_TRUE(Texts::explanation(0.5).endsWith("maximum change rate of 0.5 %."));
}

// The argument is in seconds and a year counts 365 days, without leap days: 400 days are 1 a and
// 35 d.
TEST(MoistureAccumulation2DTextsTest, CalculationTime) {
	const double HOUR = 3600, DAY = 86400;
	EXPECT_EQ(Texts::calculationTime(400 * DAY + 5 * HOUR), "1 a 35 d 5 h");
	EXPECT_EQ(Texts::calculationTime(HOUR), "0 a 0 d 1 h");
	EXPECT_EQ(Texts::calculationTime(365 * DAY), "1 a 0 d 0 h");
	EXPECT_EQ(Texts::calculationTime(10 * 365 * DAY + 364 * DAY + 23 * HOUR), "10 a 364 d 23 h");
	// Less than an hour of output still counts as output and reads as zeros. Only zero or a
	// negative time gives the "No output data" text.
	EXPECT_EQ(Texts::calculationTime(1799), "0 a 0 d 0 h");
	EXPECT_EQ(Texts::calculationTime(0), "No output data");
	EXPECT_EQ(Texts::calculationTime(-5), "No output data");
}


TEST(MoistureAccumulation2DTextsTest, RowsWhenThereIsNothingToEvaluate) {
	const QString ACTIVATE = "Please activate it (menu: Reports - Assessment settings) and start simulation (again).";
	QString row2 = "unchanged", row3 = "unchanged";
	// With all three conditions met the function returns false and leaves both rows alone, so the
	// caller's own texts survive.
	EXPECT_FALSE(Texts::missingDataRows(true, true, true, row2, row3));
	EXPECT_EQ(row2, "unchanged");
	EXPECT_EQ(row3, "unchanged");
	// no records at all, whatever else holds
	EXPECT_TRUE(Texts::missingDataRows(false, true, true, row2, row3));
	EXPECT_EQ(row2, "No output data available.");
	EXPECT_EQ(row3, ACTIVATE);
	EXPECT_TRUE(Texts::missingDataRows(true, false, true, row2, row3));
	EXPECT_EQ(row2, "Assessment for moisture accumulation is not activated.");
	EXPECT_EQ(row3, ACTIVATE);
	// Here the assessment is active and only its data are absent, so the hint asks for a new
	// simulation and no longer for activation.
	EXPECT_TRUE(Texts::missingDataRows(true, true, false, row2, row3));
	EXPECT_EQ(row2, "No data for moisture accumulation check.");
	EXPECT_EQ(row3, "Please start simulation (again).");
}


// ---- the hourly file ---------------------------------------------------------------------

TEST(MoistureMassHourlyTest, NoFileNoChart) {
	// A missing file is a normal state: no chart, and no reason to report either, unlike the
	// unreadable file in the last test.
	VallornTest::TempDir dir;
	const VlrMoistureMassHourly h = readHourlyMoistureMass(KOR::Path(dir.m_path.string()));
	EXPECT_FALSE(h.hasChart());
	EXPECT_TRUE(h.reason.isEmpty());
}

// A single point gives no curve, and like a missing file it is not reported as an error.
TEST(MoistureMassHourlyTest, OnePointNoChart) {
	VallornTest::TempDir dir;
	VlrMouldTest::writeResultFile(dir.path(VLR_MOIST_MASS_HOURLY_FILE), "MoistureMass", "kg", { 0 }, { 12 });
	const VlrMoistureMassHourly h = readHourlyMoistureMass(KOR::Path(dir.m_path.string()));
	EXPECT_FALSE(h.hasChart());
	EXPECT_TRUE(h.reason.isEmpty());
}

TEST(MoistureMassHourlyTest, ValuesAsTheFileHoldsThem) {
	VallornTest::TempDir dir;
	VlrMouldTest::writeResultFile(dir.path(VLR_MOIST_MASS_HOURLY_FILE), "MoistureMass", "kg",
								  { 0, 3600, 7200 }, { 12, 12.5, 12.25 });
	const VlrMoistureMassHourly h = readHourlyMoistureMass(KOR::Path(dir.m_path.string()));
	ASSERT_TRUE(h.hasChart());
	EXPECT_TRUE(h.reason.isEmpty());
	EXPECT_EQ(h.time.m_unit.name(), "s");
	// The parentheses keep the preprocessor from splitting the braced list at its commas into
	// further macro arguments.
	EXPECT_EQ(h.time.m_values, (std::vector<double>{ 0, 3600, 7200 }));
	EXPECT_EQ(h.mass.m_unit.name(), "kg");
	EXPECT_EQ(h.mass.m_values, (std::vector<double>{ 12, 12.5, 12.25 }));
}

/*	The integral over the element volumes, of a section 0.5 m deep: twice the numbers per
	metre; 1 m deep: the same numbers per metre; rotation-symmetric: the body's mass in kg.
*/
TEST(MoistureMassHourlyTest, ShownPerMetreOfTheSectionsDepth) {
	const std::vector<double> kg = { 12, 12.5, 12.25 };
	const KOR::UnitVector file(kg.begin(), kg.end(), KOR::Unit("kg"));
	// Dividing by the depth gives the mass per metre: 12 / 0.5 = 24, 12.5 / 0.5 = 25, 12.25 / 0.5
	// = 24.5.
	const VlrMoistureMassOfSection half = moistureMassOfSection(file, 0.5);
	EXPECT_EQ(half.mass.m_values, (std::vector<double>{ 24, 25, 24.5 }));
	EXPECT_EQ(half.mass.m_unit.name(), "kg/m");
	EXPECT_EQ(half.title, QString("Moisture mass in kg/m"));
	// The numbers stay the same at a depth of 1 m, but the title still has to change to kg/m.
	const VlrMoistureMassOfSection one = moistureMassOfSection(file, 1.0);
	EXPECT_EQ(one.mass.m_values, kg);
	EXPECT_EQ(one.title, QString("Moisture mass in kg/m"));
	// Depth 0 marks the rotation-symmetric case: nothing is divided, and values and unit stay as
	// in the file.
	const VlrMoistureMassOfSection body = moistureMassOfSection(file, 0);
	EXPECT_EQ(body.mass.m_values, kg);
	EXPECT_EQ(body.mass.m_unit.name(), "kg");
	EXPECT_EQ(body.title, QString("Moisture mass in kg"));
	// the solver writes the mass per metre of depth itself: never divided a second time
	const KOR::UnitVector perMetre(kg.begin(), kg.end(), KOR::Unit("kg/m"));
	// The unit of the input decides, not the depth alone: values already in kg/m stay 12, 12.5,
	// 12.25 despite the depth of 0.5.
	const VlrMoistureMassOfSection written = moistureMassOfSection(perMetre, 0.5);
	EXPECT_EQ(written.mass.m_values, kg);
	EXPECT_EQ(written.mass.m_unit.name(), "kg/m");
	EXPECT_EQ(written.title, QString("Moisture mass in kg/m"));
}

TEST(MoistureMassHourlyTest, AnUnreadableFileGivesItsMessages) {
	VallornTest::TempDir dir;
	// The stream is a temporary, so the file is flushed and closed at the end of this statement,
	// before it is read.
	std::ofstream(dir.path(VLR_MOIST_MASS_HOURLY_FILE)) << "garbage & more\n";
	VlrMoistureMassHourly h;
	// A parse failure must come back in the result and not as an exception. h is declared outside
	// the macro because the checks below still need it.
	ASSERT_NO_THROW(h = readHourlyMoistureMass(KOR::Path(dir.m_path.string())));
	EXPECT_FALSE(h.hasChart());
	EXPECT_TRUE(h.reason.contains(VLR_MOIST_MASS_HOURLY_FILE)) << h.reason.toStdString();
}

} // namespace
