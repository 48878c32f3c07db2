/*	The data of the mould check read from hand-written result files, and the three checks on
	them with their verdicts: without a report, from files to series or reason to verdict.
*/
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "MouldMessages.h"
#include "MouldVTTModel.h"
#include "VallornTestSupport.h"
#include "VlrMouldCheckData.h"
#include "VlrMouldRiskEvaluation.h"
#include "VlrMouldTestFiles.h"

using VlrMouldTest::Surface;
using VlrMouldTest::writeResultFile;

namespace {

const double YEAR = 31536000;

// ---- reading and checking ---------------------------------------------------------------

struct DataCase {
	std::string									name;
	std::function<void(const std::string &)>	write;
	std::string									reason;	// the reason, or its start when it ends in "*"
};

/*! The case name in place of the bytes of the case (CTest names and failure output). */
void PrintTo(const DataCase & c, std::ostream * os) { *os << c.name; }

class MouldCheckDataReasonTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(MouldCheckDataReasonTest, Reason) {
	const DataCase & c = GetParam();
	VallornTest::TempDir dir;
	c.write(dir.m_path.string());
	const VlrMouldCheckData data = readMouldCheckData(KOR::Path(dir.m_path.string()));
	EXPECT_FALSE(data.valid());
	if (!c.reason.empty() && c.reason.back() == '*')
		EXPECT_TRUE(data.reason.startsWith(QString::fromStdString(c.reason.substr(0, c.reason.size() - 1))))
			<< data.reason.toStdString();
	else
		EXPECT_EQ(data.reason.toStdString(), c.reason);
	EXPECT_TRUE(data.whole.time.empty());
}

void temperatureOnly(const std::string & d) {
	writeResultFile(d + "/Internal_MouldCheckTemperature.v6o", "Temperature", "C", { 0, 3600 }, { 20, 20 });
}
void humidityOnly(const std::string & d) {
	writeResultFile(d + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", "%", { 0, 3600 }, { 90, 90 });
}

INSTANTIATE_TEST_SUITE_P(Files, MouldCheckDataReasonTest, ::testing::Values(
	DataCase{ "NoFiles", [](const std::string &) {}, "Output data doesn't exist." },
	DataCase{ "HumidityFileMissing", temperatureOnly, "Output data doesn't exist." },
	DataCase{ "TemperatureFileMissing", humidityOnly, "Output data doesn't exist." },
	DataCase{ "TemperatureWithoutTimePoints", [](const std::string & d) {
		writeResultFile(d + "/Internal_MouldCheckTemperature.v6o", "Temperature", "C", {}, {});
		humidityOnly(d);
	}, "Temperature data not valid (no time points)." },
	DataCase{ "HumidityWithoutTimePoints", [](const std::string & d) {
		temperatureOnly(d);
		writeResultFile(d + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", "%", {}, {});
	}, "Relative humidity data not valid (no time points)." },
	DataCase{ "CountsDiffer", [](const std::string & d) {
		temperatureOnly(d);
		writeResultFile(d + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", "%", { 0, 3600, 7200 }, { 90, 90, 90 });
	}, "Temperature and relative humidity data not valid (not the same size)." },
	DataCase{ "HumidityInALengthUnit", [](const std::string & d) {
		temperatureOnly(d);
		writeResultFile(d + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", "m", { 0, 3600 }, { 90, 90 });
	}, "Mould check data not valid. *" },
	DataCase{ "UnknownTemperatureUnit", [](const std::string & d) {
		writeResultFile(d + "/Internal_MouldCheckTemperature.v6o", "Temperature", "degrees", { 0, 3600 }, { 20, 20 });
		humidityOnly(d);
	}, "Mould check data not valid. *" }
), [](const ::testing::TestParamInfo<DataCase> & info) { return info.param.name; });


TEST(MouldCheckDataTest, ABrokenFileGivesItsMessagesAsReason) {
	// in a directory whose name holds "<": the reason is rich text, the name shows as typed
	VallornTest::TempDir base;
	const std::filesystem::path dir = base.m_path / "wall <2>";
	std::filesystem::create_directory(dir);
	temperatureOnly(dir.string());
	std::ofstream(dir / "Internal_MouldCheckRH.v6o") << "this is not a result file\n";
	VlrMouldCheckData data;
	ASSERT_NO_THROW(data = readMouldCheckData(KOR::Path(dir.string())));
	EXPECT_FALSE(data.valid());
	EXPECT_TRUE(data.reason.contains("Internal_MouldCheckRH.v6o")) << data.reason.toStdString();
	EXPECT_TRUE(data.reason.contains("wall &lt;2&gt;")) << data.reason.toStdString();
	EXPECT_FALSE(data.reason.contains("<2>"));
}

TEST(MouldCheckDataTest, UnitsOfTheFilesAreConverted) {
	VallornTest::TempDir dir;
	Surface().add(3, 20, 95).add(2, 5.5, 80).write(dir.m_path.string(), "K", "---");
	const VlrMouldCheckData data = readMouldCheckData(KOR::Path(dir.m_path.string()));
	ASSERT_TRUE(data.valid()) << data.reason.toStdString();
	EXPECT_EQ(data.whole.time.m_unit.name(), "s");
	EXPECT_EQ(data.whole.temperature.m_unit.name(), "C");
	EXPECT_EQ(data.whole.relativeHumidity.m_unit.name(), "%");
	EXPECT_EQ(data.whole.time.m_values, (std::vector<double>{ 0, 3600, 7200, 10800, 14400 }));
	const std::vector<double> T = { 20, 20, 20, 5.5, 5.5 }, RH = { 95, 95, 95, 80, 80 };
	for (std::size_t i = 0; i < 5; ++i) {
		EXPECT_NEAR(data.whole.temperature.m_values[i], T[i], 1e-10);
		EXPECT_NEAR(data.whole.relativeHumidity.m_values[i], RH[i], 1e-10);
	}
}

TEST(MouldCheckDataTest, ARunShorterThanAYearIsAssessedAfterItsStart) {
	VallornTest::TempDir dir;
	Surface().add(100, 20, 90).write(dir.m_path.string());
	const VlrMouldCheckData data = readMouldCheckData(KOR::Path(dir.m_path.string()));
	ASSERT_TRUE(data.valid());
	EXPECT_EQ(data.lastYearStart, 0);
	EXPECT_EQ(data.lastYearEnd, 99 * 3600);
	// the initial state at t = 0 is no result of the run
	EXPECT_EQ(data.lastYearFirstIndex, 1u);
	ASSERT_EQ(data.lastYear.time.size(), 99u);
	EXPECT_EQ(data.lastYear.time.m_values.front(), 3600);
	EXPECT_EQ(data.lastYear.relativeHumidity.size(), 99u);
}

struct WindowCase {
	std::string				name;
	std::vector<double>		times;		// s
	std::size_t				firstIndex;	// of the assessed values
};

void PrintTo(const WindowCase & c, std::ostream * os) { *os << c.name; }

class MouldCheckLastYearWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(MouldCheckLastYearWindowTest, OpenAtItsStartClosedAtItsEnd) {
	const WindowCase & c = GetParam();
	VlrMouldCheckData data;
	data.whole.time = KOR::UnitVector(c.times.begin(), c.times.end(), KOR::Unit("s"));
	data.whole.temperature = KOR::UnitVector(c.times.begin(), c.times.end(), KOR::Unit("C"));
	data.whole.relativeHumidity = KOR::UnitVector(c.times.begin(), c.times.end(), KOR::Unit("%"));
	cutMouldCheckLastYear(data);
	EXPECT_EQ(data.lastYearFirstIndex, c.firstIndex);
	EXPECT_EQ(data.lastYear.time.m_values, std::vector<double>(c.times.begin() + std::ptrdiff_t(c.firstIndex), c.times.end()));
	EXPECT_EQ(data.lastYearEnd, c.times.back());
}

INSTANTIATE_TEST_SUITE_P(Windows, MouldCheckLastYearWindowTest, ::testing::Values(
	// one year exactly: t = 0 is both the initial state and the point one year before the end
	WindowCase{ "OneYearDropsTheInitialState", { 0, 3600, YEAR / 2, YEAR }, 1 },
	// the point exactly one year before the end belongs to the year before
	WindowCase{ "TwoYearsFromAfterTheYearBoundary", { 0, YEAR - 3600, YEAR, YEAR + 3600, 2 * YEAR }, 3 },
	// a year start between two time points: the cut starts at the later one
	WindowCase{ "YearStartBetweenTimePoints", { 0, 1000, YEAR / 2, YEAR + 1500 }, 2 },
	// a run that does not start at 0: its first point is still the initial state
	WindowCase{ "ShortRunStartingLater", { 7200, 10800, 14400 }, 1 }
), [](const ::testing::TestParamInfo<WindowCase> & info) { return info.param.name; });

TEST(MouldCheckDataTest, TheLastYearOfTwo) {
	VallornTest::TempDir dir;
	Surface().add(8760, 20, 90).add(8761, 15, 60).write(dir.m_path.string());
	const VlrMouldCheckData data = readMouldCheckData(KOR::Path(dir.m_path.string()));
	ASSERT_TRUE(data.valid());
	EXPECT_EQ(data.lastYearEnd, 2 * YEAR);
	EXPECT_EQ(data.lastYearStart, YEAR);
	EXPECT_EQ(data.lastYearFirstIndex, 8761u);
	// 8760 hourly values: (1 a, 2 a]
	ASSERT_EQ(data.lastYear.time.size(), 8760u);
	EXPECT_EQ(data.lastYear.time.m_values.front(), YEAR + 3600);
	EXPECT_EQ(data.lastYear.temperature.m_values.front(), 15);
	EXPECT_EQ(data.lastYear.temperature.m_unit.name(), "C");
	EXPECT_EQ(data.lastYear.relativeHumidity.m_values.back(), 60);
}

TEST(MouldCheckDataTest, TheInitialStateAloneCannotBeAssessed) {
	// one time point, or several at the start time: no result after the initial state
	for (const std::vector<double> & t : { std::vector<double>{ 0 }, std::vector<double>{ 3600, 3600, 3600 } }) {
		SCOPED_TRACE(t.size());
		VallornTest::TempDir dir;
		const std::vector<double> T(t.size(), 20), RH(t.size(), 95);
		writeResultFile(dir.m_path.string() + "/Internal_MouldCheckTemperature.v6o", "Temperature", "C", t, T);
		writeResultFile(dir.m_path.string() + "/Internal_MouldCheckRH.v6o", "RelativeHumidity", "%", t, RH);
		const VlrMouldCheckData data = readMouldCheckData(KOR::Path(dir.m_path.string()));
		EXPECT_FALSE(data.valid());
		EXPECT_EQ(data.reason.toStdString(), "Mould check data not valid (no time points after the start of the simulation).");
		EXPECT_TRUE(data.whole.time.empty());
		EXPECT_TRUE(data.lastYear.time.empty());
	}
}


// ---- the checks ---------------------------------------------------------------------------

VlrMouldCheckData dataOf(const Surface & s) {
	VallornTest::TempDir dir;
	s.write(dir.m_path.string());
	VlrMouldCheckData data = readMouldCheckData(KOR::Path(dir.m_path.string()));
	EXPECT_TRUE(data.valid()) << data.reason.toStdString();
	return data;
}

const QString RH_NOTE = "<br>Please note that this test is very much on the safe side. Values above 80% do not mean that mould will grow. In this case, further testing using a dynamic prediction method is required.";

TEST(MouldRiskEvaluationTest, EightyPercentExactlyPasses) {
	const VlrMouldRiskEvaluation at80 = evaluateMouldRisk(dataOf(Surface().add(48, 20, 70).add(1, 20, 80.0)), {});
	EXPECT_FALSE(at80.rhAboveLimit);
	EXPECT_EQ(at80.rhVerdict(), "No value is higher than 80%. Mould growth is very unlikely." + RH_NOTE);
	const VlrMouldRiskEvaluation above = evaluateMouldRisk(dataOf(Surface().add(48, 20, 70).add(1, 20, 80.001)), {});
	EXPECT_TRUE(above.rhAboveLimit);
	EXPECT_EQ(above.rhVerdict(), "At least one value is higher than 80% RH. Mould growth is possible." + RH_NOTE);
}

TEST(MouldRiskEvaluationTest, TwoDaysAt90PercentMayGrowMould) {
	// the initial state and 48 h after it: the intervals after the first result count
	const VlrMouldRiskEvaluation e = evaluateMouldRisk(dataOf(Surface().add(50, 20, 90)), {});
	EXPECT_NEAR(e.germinationSums[1], 1.0, 1e-12);
	EXPECT_TRUE(e.isoplethRisk);
	EXPECT_EQ(e.isoplethVerdict(), "The isopleth mould check according to WTA 6.3 shows the following result:<br>"
								   "<font color=\"red\">Mould growth is possible.</font>");
	// an hour short of it
	const VlrMouldRiskEvaluation shorter = evaluateMouldRisk(dataOf(Surface().add(49, 20, 90)), {});
	EXPECT_NEAR(shorter.germinationSums[1], 47.0 / 48, 1e-12);
	EXPECT_FALSE(shorter.isoplethRisk);
}

TEST(MouldRiskEvaluationTest, TheLimitCurveAloneIsNoRisk) {
	// a month at 76 % and 20 C: above LIM (75.659 %) all the time, below the 16-day curve
	const VlrMouldRiskEvaluation e = evaluateMouldRisk(dataOf(Surface().add(722, 20, 76)), {});
	EXPECT_EQ(e.germinationSums[5], 720);
	EXPECT_FALSE(e.isoplethRisk);
	EXPECT_EQ(e.isoplethVerdict(), "The isopleth mould check according to WTA 6.3 shows the following result:<br>"
								   "<font color=\"green\">No risk for mould growth.</font>");
}

struct LevelCase {
	std::string	name;
	Surface		surface;
	int			level;
	QString		verdict;
};

/*! The case name in place of the bytes of the case (CTest names and failure output). */
void PrintTo(const LevelCase & c, std::ostream * os) { *os << c.name; }

class MouldVTTLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MouldVTTLevelTest, LevelAndVerdict) {
	const LevelCase & c = GetParam();
	const VlrMouldRiskEvaluation e = evaluateMouldRisk(dataOf(c.surface), {});
	EXPECT_TRUE(e.vttReason.isEmpty());
	EXPECT_EQ(e.vttLevel, c.level);
	EXPECT_EQ(e.vttVerdict(), "The VTT mould risk assessment shows the following result:<br>" + c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Levels, MouldVTTLevelTest, ::testing::Values(
	LevelCase{ "NoGrowth", Surface().add(500, 20, 75), 0, "<font color=\"green\">No risk for mould growth.</font>" },
	// 400 h at 95 %: the index reaches 1.40, then declines
	LevelCase{ "ReachesOneNotTwo", Surface().add(401, 20, 95).add(300, 20, 50), 1,
			   "<font color=\"#b8860b\">Medium risk for mould growth.</font>" },
	LevelCase{ "ReachesTwo", Surface().add(721, 20, 95), 2, "<font color=\"red\">High risk for mould growth.</font>" }
), [](const ::testing::TestParamInfo<LevelCase> & info) { return info.param.name; });

TEST(MouldRiskEvaluationTest, GrowthOfAnEarlierYearCarriesIntoTheLastYear) {
	// a wet month at the start of the first year, dry ever after: the index of the whole run
	// declines slowly and is still above 2 in the last year
	const Surface s = Surface().add(721, 20, 95).add(2 * 8760 - 720, 20, 50);
	const VlrMouldCheckData data = dataOf(s);
	const VlrMouldRiskEvaluation e = evaluateMouldRisk(data, {});
	ASSERT_EQ(e.vttIndex.size(), data.lastYear.time.size());
	const KOR::UnitVector whole = vttMouldIndex(data.whole.time, data.whole.temperature, data.whole.relativeHumidity, 1, 1, 4);
	EXPECT_EQ(e.vttIndex.m_values.front(), whole.m_values[data.lastYearFirstIndex]);
	EXPECT_EQ(e.vttIndex.m_values.back(), whole.m_values.back());
	EXPECT_GT(e.vttIndex.m_values.front(), 2.7);
	EXPECT_GT(e.vttIndex.m_values.back(), 2.1);
	EXPECT_EQ(e.vttLevel, 2);
	// the last year alone never leaves 0
	const KOR::UnitVector alone = vttMouldIndex(data.lastYear.time, data.lastYear.temperature, data.lastYear.relativeHumidity, 1, 1, 4);
	EXPECT_EQ(*std::max_element(alone.m_values.begin(), alone.m_values.end()), 0);
}

TEST(MouldRiskEvaluationTest, HalfHourStepsGiveTheReasonForTheVTTCheckOnly) {
	Surface s;
	s.step = 1800;
	s.add(97, 20, 90);
	const VlrMouldRiskEvaluation e = evaluateMouldRisk(dataOf(s), {});
	EXPECT_EQ(e.vttReason.toStdString(),
			  KOR::FormatText(MouldMessages::VTT_STEP_NOT_HOURLY).arg(0.0).arg(0.5).arg(1800.0).str());
	EXPECT_TRUE(e.vttIndex.empty());
	// the germination sums take the times: 47.5 h at 90 % after the first result
	EXPECT_NEAR(e.germinationSums[1], 95.0 / 96, 1e-12);
	EXPECT_EQ(e.germinationSums[5], 95);
	EXPECT_FALSE(e.isoplethRisk);
	EXPECT_TRUE(e.rhAboveLimit);
}

TEST(MouldRiskEvaluationTest, AWetInitialStateThatDriesAtOnceIsNoRisk) {
	// the user starts the wall at 95 %; within three hours the surface lies below 70 % and
	// stays there for a year: none of the three checks may see mould from the start value
	Surface s;
	s.add(1, 20, 95).add(1, 20, 78).add(1, 20, 72).add(8758, 20, 65);
	const VlrMouldCheckData data = dataOf(s);
	ASSERT_EQ(data.whole.time.m_values.back(), YEAR);
	const VlrMouldRiskEvaluation e = evaluateMouldRisk(data, {});
	EXPECT_FALSE(e.rhAboveLimit);
	EXPECT_EQ(e.rhValueCount, 8760u);
	EXPECT_EQ(e.rhValuesAboveLimit, 0u);
	EXPECT_DOUBLE_EQ(e.rhMaximum, 78);
	EXPECT_EQ(e.rhFigures().toStdString(),
			  "Highest relative humidity at the inner surface in the last year: 78.0 %. 0 of 8760 hourly values lie above 80 %.");
	EXPECT_EQ(e.rhVerdict(), "No value is higher than 80%. Mould growth is very unlikely." + RH_NOTE);
	EXPECT_EQ(e.germinationSums[0], 0);
	EXPECT_EQ(e.germinationSums[1], 0);
	EXPECT_FALSE(e.isoplethRisk);
	EXPECT_EQ(e.vttLevel, 0);
}

TEST(MouldRiskEvaluationTest, SwitchedOffChecksAreNotRun) {
	Surface s;
	s.step = 1800;
	s.add(97, 20, 95);
	VlrMouldRiskOptions off;
	off.isopleths = false;
	off.vtt = false;
	const VlrMouldRiskEvaluation e = evaluateMouldRisk(dataOf(s), off);
	EXPECT_TRUE(e.rhAboveLimit);
	EXPECT_EQ(e.germinationSums, (std::array<double, 6>{{ 0, 0, 0, 0, 0, 0 }}));
	EXPECT_FALSE(e.isoplethRisk);
	EXPECT_TRUE(e.vttReason.isEmpty());
	EXPECT_TRUE(e.vttIndex.empty());
}

TEST(MouldRiskEvaluationTest, TheSettingsClassesAreUsed) {
	// 400 h at 95 %: very sensitive surfaces reach index 1, resistant ones do not
	const VlrMouldCheckData data = dataOf(Surface().add(401, 20, 95));
	VlrMouldRiskOptions resistant;
	resistant.vttSurface = 4;
	EXPECT_EQ(evaluateMouldRisk(data, {}).vttLevel, 1);
	EXPECT_EQ(evaluateMouldRisk(data, resistant).vttLevel, 0);
	const KOR::UnitVector expected = vttMouldIndex(data.whole.time, data.whole.temperature, data.whole.relativeHumidity, 1, 4, 4);
	EXPECT_EQ(evaluateMouldRisk(data, resistant).vttIndex.m_values,
			  std::vector<double>(expected.m_values.begin() + 1, expected.m_values.end()));
}

} // namespace
