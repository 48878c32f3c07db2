/*	What the climate condition preview draws for each kind of condition, against values the
	tests compute themselves (sine waves, file columns read directly).
*/
#include <cmath>
#include <fstream>
#include <sstream>

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <MORVA_Morva.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrClimateDataPreview.h"
#include "VlrClimateDataPreviewWidget.h"
#include "VlrTestFixture.h"

using VALLORN::ClimateCond;

// Hands out the widget's own pointers, not copies, so a test sees what the widget does to its
// chart, model and button later on. It stands outside the anonymous namespace because a class
// inside one could not be named as a friend by the widget's header.
class VlrClimateDataPreviewWidgetTest {
public:
	static PLV::LineSeriesContentModel * model(VlrClimateDataPreviewWidget & w) { return w.m_chartModel; }
	static PLV::Chart * chart(VlrClimateDataPreviewWidget & w) { return w.m_chart; }
	static QTextBrowser * messageView(VlrClimateDataPreviewWidget & w) { return w.m_messageView; }
	static QPushButton * reloadButton(VlrClimateDataPreviewWidget & w) { return w.m_reloadButton; }
};

namespace {

// The whole text expected when a condition has nothing to draw; compared in full, so a changed
// wording fails here.
const char * const NO_DATA = "No data available or bad/missing parametrization.";
// Only the first part of a message: it ends in a line break and the error's own text follows
// directly, as in COMPUTING + "Empty file.".
const char * const COMPUTING = "Error reading CCD file/computing data, error message was:\n";

// A bare condition with no parameters, file name or flags; the callers add what the kind needs,
// and some tests leave these out on purpose.
ClimateCond condition(ClimateCond::condition_t type, ClimateCond::kind_t kind) {
	ClimateCond cc;
	cc.m_name = "Preview";
	cc.m_type = type;
	cc.m_kind = kind;
	return cc;
}

void setPara(ClimateCond & cc, ClimateCond::para_t p, const char * name, double value, const char * unit) {
	cc.m_para[p] = KOR::Parameter(name, value, unit);
}

// Mean 10 C with a wave of 5 K over one day, shifted by 6 h; the double wave adds 8 K over one
// year, shifted by 0.67 a. PreviewSine repeats these numbers as literals in its formula, so both
// places must change together.
ClimateCond sine(bool doubleWave) {
	ClimateCond cc = condition(ClimateCond::C_Temperature, doubleWave ? ClimateCond::K_DoubleSinus : ClimateCond::K_Sinus);
	setPara(cc, ClimateCond::P_MeanValue, "MeanValue", 10, "C");
	setPara(cc, ClimateCond::P_Amplitude1, "Amplitude1", 5, "K");
	setPara(cc, ClimateCond::P_OscPeriod1, "OscPeriod1", 1, "d");
	setPara(cc, ClimateCond::P_PhaseShift1, "PhaseShift1", 6, "h");
	if (doubleWave) {
		setPara(cc, ClimateCond::P_Amplitude2, "Amplitude2", 8, "K");
		setPara(cc, ClimateCond::P_OscPeriod2, "OscPeriod2", 1, "a");
		setPara(cc, ClimateCond::P_PhaseShift2, "PhaseShift2", 0.67, "a");
	}
	return cc;
}

// The file may carry a column suffix such as "?4". The cyclic flag is left alone here, and tests
// that need it off set it themselves.
ClimateCond fileCondition(ClimateCond::condition_t type, const std::string & file, bool interpolate = true) {
	ClimateCond cc = condition(type, ClimateCond::K_TabulatedData);
	cc.m_filename = KOR::Path(file);
	// The flag is written only to switch interpolation off; otherwise the condition keeps its
	// default.
	if (!interpolate)
		cc.m_flag[ClimateCond::F_UseInterpolation].set("UseInterpolation", false);
	return cc;
}

/*! The curve's points back in base units (s and the quantity's base unit). */
void toBaseUnits(VlrClimateDataPreview::Curve & c) {
	c.m_timePoints.convert(KOR::Unit("s"));
	// The target unit comes from the values' own unit, so temperatures end in K and rain in an
	// amount per second. The curve is changed in place: unit names must be checked before this
	// call.
	c.m_values.convert(KOR::Unit(c.m_values.m_unit.baseUnitIndex()));
}

class ClimateDataPreviewTest : public VlrProgramFixture {
protected:
	// GoogleTest builds a new fixture object for each test, so each test has a TempDir object of
	// its own.
	VallornTest::TempDir m_dir{ "vallorn_preview" };
};


// *** Conditions without file ***

struct MessageCase {
	// Becomes part of the test's name, so it must be unique and hold only letters, digits or
	// underscores.
	const char *	name;
	ClimateCond		cc;
	const char *	message;
};

// GoogleTest finds this by the argument's type and prints the short name instead of the bytes of
// the struct; it must stay in the namespace of the type.
void PrintTo(const MessageCase & c, std::ostream * os) { *os << c.name; }

class PreviewMessage : public ClimateDataPreviewTest, public ::testing::WithParamInterface<MessageCase> {};

// Both halves matter: a message must come with an empty curve, since a caller may look at either.
TEST_P(PreviewMessage, conditionGivesTheMessageAndNoPoints) {
	ClimateCond cc = GetParam().cc;
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	EXPECT_EQ(c.m_message, QString(GetParam().message));
	EXPECT_TRUE(c.m_values.empty());
}

// The values are built before a fixture object exists, so no case can use the temporary directory.
// The unsupported extension fails under another first line than COMPUTING, which tells a failed
// read from a failed computation.
INSTANTIATE_TEST_SUITE_P(Conditions, PreviewMessage, ::testing::Values(
	MessageCase{ "defaultCondition", ClimateCond(), NO_DATA },
	MessageCase{ "noType", condition(ClimateCond::NUM_C, ClimateCond::K_Constant), NO_DATA },
	MessageCase{ "external", condition(ClimateCond::C_Temperature, ClimateCond::K_External), NO_DATA },
	MessageCase{ "locationClimate", ClimateCond(ClimateCond::C_Temperature), NO_DATA },
	MessageCase{ "dataFileWithoutFile", condition(ClimateCond::C_Temperature, ClimateCond::K_TabulatedData), NO_DATA },
	MessageCase{ "unsupportedExtension", fileCondition(ClimateCond::C_Temperature, "/nowhere/data.xyz"),
				 "Error reading climate data file, error message was:\nCannot open file '/nowhere/data.xyz'." }),
	[](const ::testing::TestParamInfo<MessageCase> & i) { return std::string(i.param.name); });

// A constant needs just two points, 0 d and 1 d, both with the same value in the unit the
// parameter was given in.
TEST_F(ClimateDataPreviewTest, constantIsALineOverOneDay) {
	ClimateCond cc = condition(ClimateCond::C_Temperature, ClimateCond::K_Constant);
	setPara(cc, ClimateCond::P_ConstantValue, "ConstantValue", 21.5, "C");
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	ASSERT_EQ(c.m_message, QString());
	EXPECT_EQ(c.m_timePoints.m_values, std::vector<double>({ 0, 1 }));
	EXPECT_EQ(c.m_timePoints.m_unit.name(), "d");
	// Fatal, because the checks below index elements 0 and 1.
	ASSERT_EQ(c.m_values.size(), 2u);
	EXPECT_EQ(c.m_values.m_unit.name(), "C");
	EXPECT_NEAR(c.m_values.m_values[0], 21.5, 1e-12);
	EXPECT_NEAR(c.m_values.m_values[1], 21.5, 1e-12);
	EXPECT_EQ(c.m_xTitle, QString("Time [d]"));
	// The unit's name stays "C" while the title writes the degree sign, so the two are checked
	// separately.
	EXPECT_EQ(c.m_yTitle, QString::fromUtf8("Temperature [\u00b0C]"));
}

struct SineCase {
	const char *	name;
	bool			doubleWave;
	// The length of the whole curve, and the base of the expected step: 1/3000 of it.
	double			longestPeriod;	// s
	const char *	xUnit;
};

void PrintTo(const SineCase & c, std::ostream * os) { *os << c.name; }

class PreviewSine : public ClimateDataPreviewTest, public ::testing::WithParamInterface<SineCase> {};

// 3001 points make 3000 equal steps: 28.8 s for the one-day wave and 10512 s for the one-year
// wave, which still leaves about eight points in each day.
TEST_P(PreviewSine, spansTheLongestPeriodWith3001PointsOfTheWave) {
	ClimateCond cc = sine(GetParam().doubleWave);
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	ASSERT_EQ(c.m_message, QString());
	EXPECT_EQ(c.m_timePoints.m_unit.name(), GetParam().xUnit);
	EXPECT_EQ(c.m_xTitle, QString("Time [%1]").arg(GetParam().xUnit));
	// The unit and title had to be read first; from here on times are in s and values in K.
	toBaseUnits(c);
	// Fatal, since the loop below reads up to index 3000.
	ASSERT_EQ(c.m_timePoints.size(), 3001u);
	ASSERT_EQ(c.m_values.size(), 3001u);
	// The tolerance grows with the span: 0.0864 s for a day, about 31.5 s for a year.
	EXPECT_NEAR(c.m_timePoints.m_values.back(), GetParam().longestPeriod, 1e-6 * GetParam().longestPeriod);
	// the wave computed here: mean + A1 sin(2 pi (t + s1) / P1) [+ A2 sin(2 pi (t + s2) / P2)], in K
	const double pi = std::acos(-1.0);
	// The largest deviation is collected and checked once, so a wrong wave gives one failure and
	// not thousands.
	double maxDev = 0;
	for (unsigned int i = 0; i < 3001; ++i) {
		const double t = i * GetParam().longestPeriod / 3000;
		// 283.15 K is the mean of 10 C. At t = 0 the shift of 6 h is a quarter of the day, the
		// sine is 1 and the single wave starts at 288.15 K.
		double expected = 283.15 + 5 * std::sin(2 * pi * (t + 6 * 3600) / 86400);
		// A year counts 365 days here, that is 31536000 s, for the period as well as for the
		// shift.
		if (GetParam().doubleWave)
			expected += 8 * std::sin(2 * pi * (t + 0.67 * 31536000) / 31536000);
		EXPECT_NEAR(c.m_timePoints.m_values[i], t, 1e-6 * GetParam().longestPeriod) << i;
		maxDev = std::max(maxDev, std::fabs(c.m_values.m_values[i] - expected));
	}
	EXPECT_LT(maxDev, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Waves, PreviewSine, ::testing::Values(
	SineCase{ "sineOfOneDay", false, 86400, "d" },
	SineCase{ "doubleSineOfOneDayAndOneYear", true, 31536000, "a" }),
	[](const ::testing::TestParamInfo<SineCase> & i) { return std::string(i.param.name); });

// Compares the curve with the condition's own calculation, where PreviewSine uses a formula
// written out in the test.
TEST_F(ClimateDataPreviewTest, sineValuesAreWhatTheConditionComputes) {
	ClimateCond cc = sine(true);
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	ASSERT_EQ(c.m_message, QString());
	toBaseUnits(c);
	// A second object with the same parameters, so nothing that curveOf() did to the first can
	// enter the comparison.
	ClimateCond reference = sine(true);
	// The year and the preparation come before the first value is calculated.
	reference.m_startYear = 2007;
	reference.prepareCalculation();
	// Steps of 250 give 13 samples, from index 0 to the last point, 3000.
	for (unsigned int i = 0; i < 3001; i += 250) {
		// Takes the time in s, hence the conversion above, and leaves its result in
		// m_currentValue, which is valid for this time only.
		reference.calcCurrentValue(2007, c.m_timePoints.m_values[i]);
		EXPECT_NEAR(c.m_values.m_values[i], reference.m_currentValue, 1e-9) << i;
	}
}


// *** Data files ***

TEST_F(ClimateDataPreviewTest, tableWithoutInterpolationIsAStepCurveWithRisersJustBeforeEachPoint) {
	std::string file = m_dir.writeFile("data.tsv", "Time [h]\tTemperature [C]\n0\t10\n1\t12\n2\t11\n3\t15\n");
	ClimateCond cc = fileCondition(ClimateCond::C_Temperature, file, false);
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	ASSERT_EQ(c.m_message, QString());
	EXPECT_EQ(c.m_timePoints.m_unit.name(), "h");
	toBaseUnits(c);
	// Four rows give seven points: the first, then two for each later row. The earlier value is
	// held until 1e-5 s before the row's time, where the next value takes over.
	const std::vector<double> t = { 0, 3600 - 1e-5, 3600, 7200 - 1e-5, 7200, 10800 - 1e-5, 10800 };
	const std::vector<double> v = { 10, 10, 12, 12, 11, 11, 15 };
	ASSERT_EQ(c.m_timePoints.size(), t.size());
	for (std::size_t i = 0; i < t.size(); ++i) {
		// The tolerance of 1e-7 s is well below the gap of 1e-5 s, so a riser placed exactly on
		// the row's time would fail.
		EXPECT_NEAR(c.m_timePoints.m_values[i], t[i], 1e-7) << i;
		EXPECT_NEAR(c.m_values.m_values[i], v[i] + 273.15, 1e-9) << i;
	}
}

struct TableCase {
	const char *	name;
	const char *	fileName;
	const char *	content;
	// Appended to the path as it stands; an empty text leaves the choice of column to the default.
	const char *	column;		// suffix of the reference
	const char *	message;	// after the common prefix; empty: a curve with these values
	std::vector<double> values;	// C
};

void PrintTo(const TableCase & c, std::ostream * os) { *os << c.name; }

class PreviewTable : public ClimateDataPreviewTest, public ::testing::WithParamInterface<TableCase> {};

// An empty message in the case means success and selects the comparison of values; any other text
// must follow the COMPUTING prefix exactly.
TEST_P(PreviewTable, tableGivesItsColumnOrTheError) {
	const TableCase & tc = GetParam();
	std::string file = m_dir.writeFile(tc.fileName, tc.content);
	ClimateCond cc = fileCondition(ClimateCond::C_Temperature, file + tc.column);
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	if (std::string(tc.message).empty()) {
		ASSERT_EQ(c.m_message, QString());
		// Exact equality works because the curve is still in the file's unit and the values are
		// whole numbers.
		EXPECT_EQ(c.m_values.m_values, tc.values);
	}
	else {
		EXPECT_EQ(c.m_message, QString(COMPUTING) + tc.message);
	}
}

// Columns count from 0 with the time column included: "?4" is column D with 4 and 8, and "?5" is
// one past the end.
const char * const FIVE_COLUMNS = "Time [h]\tA [C]\tB [C]\tC [C]\tD [C]\n0\t1\t2\t3\t4\n1\t5\t6\t7\t8\n";

// The cases without a suffix read the first column after the time, as { 3, 4 } shows.
INSTANTIATE_TEST_SUITE_P(Tables, PreviewTable, ::testing::Values(
	TableCase{ "unknownUnit", "u.tsv", "Time [h]\tTemperature [Grad]\n0\t1\n1\t2\n", "", "Undefined/unknown unit.", {} },
	TableCase{ "columnFiveOfFive", "five.tsv", FIVE_COLUMNS, "?5", "Not enough columns.", {} },
	TableCase{ "columnFourOfFive", "five.tsv", FIVE_COLUMNS, "?4", "", { 4, 8 } },
	TableCase{ "emptyTable", "empty.tsv", "Time [h]\tTemperature [C]\n", "", "Empty file.", {} },
	TableCase{ "capitalExtension", "upper.CSV", "Time [h]\tTemperature [C]\n0\t3\n2\t4\n", "", "", { 3, 4 } }),
	[](const ::testing::TestParamInfo<TableCase> & i) { return std::string(i.param.name); });

TEST_F(ClimateDataPreviewTest, resultFileGivesItsFirstColumn) {
	const std::string file = m_dir.path("out.v6o");
	{
		// Writes the result file in a scope of its own; the header goes before the data, and the
		// file is closed before the preview reads it.
		MORVA::Morva m;
		m.m_filename = file;
		m.m_isBinary = false;
		m.m_type = MORVA::Morva::T_FIELD;
		m.m_projectFile = "/projects/wall.v6p";
		m.m_quantity = "Temperature";
		m.m_quantityKeyword = "Temperature";
		m.m_spaceType = MORVA::Morva::ST_SINGLE;
		m.m_timeType = MORVA::Morva::TT_NONE;
		m.m_valueUnit = "C";
		m.m_timeUnit = "h";
		m.m_geoFilename = "wall_1234.g6a";
		m.m_geoFileHash = 1234567;
		m.m_startYear = 2011;
		// One index, so each appendData() call below passes a vector of one value.
		m.m_indices = { 4 };
		m.writeHeader();
		for (unsigned int i = 0; i < 5; ++i)
			m.appendData(i * 3600.0, std::vector<double>({ 20.0 + i }));
		m.closeFile();
	}
	ClimateCond cc = fileCondition(ClimateCond::C_Temperature, file);
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2011);
	ASSERT_EQ(c.m_message, QString());
	EXPECT_EQ(c.m_values.m_values, std::vector<double>({ 20, 21, 22, 23, 24 }));
	// The times were appended in s and come back in the file's time unit: 3600 s is 1 h.
	EXPECT_EQ(c.m_timePoints.m_values, std::vector<double>({ 0, 1, 2, 3, 4 }));
}

// The file is well formed and can be read; it is the percentage offered for a temperature that
// must fail, so the message has the prefix of the computing stage.
TEST_F(ClimateDataPreviewTest, quantityInAUnitOfAnotherDimensionIsRefused) {
	std::string file = m_dir.writeFile("rh.ccd", "RelativeHumidity %\n\n0 00:00:00 50\n0 01:00:00 60\n");
	ClimateCond cc = fileCondition(ClimateCond::C_Temperature, file);
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	EXPECT_TRUE(c.m_message.startsWith(COMPUTING)) << c.m_message.toStdString();
	EXPECT_TRUE(c.m_values.empty());
}

TEST_F(ClimateDataPreviewTest, exampleRainFileGivesEveryValueOfTheFile) {
	const std::string file = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate/Vallornheim_Rain.ccd";
	// the file read here: hourly values in kg/m2h of water, that is l/m2h
	std::vector<double> t, v;
	{
		std::ifstream in(file);
		std::string line;
		bool header = true;
		while (std::getline(in, line)) {
			if (header) {
				// Everything up to and including the line that starts with the quantity is header;
				// data begins on the next line.
				if (line.rfind("RainFluxHorizontal", 0) == 0)
					header = false;
				continue;
			}
			if (line.empty())
				continue;
			std::istringstream ls(line);
			int day; std::string time; double value;
			ls >> day >> time >> value;
			// Cuts hh:mm:ss at fixed positions, so each part needs two digits. Day 1 at 02:00:00
			// becomes 86400 + 7200 = 93600 s.
			int h = std::stoi(time.substr(0, 2)), m = std::stoi(time.substr(3, 2)), s = std::stoi(time.substr(6, 2));
			t.push_back(day * 86400.0 + h * 3600 + m * 60 + s);
			v.push_back(value);
		}
	}
	// 365 days of 24 values; this also stops the test when the file could not be opened and the
	// vectors stayed empty.
	ASSERT_EQ(t.size(), 8760u);
	ClimateCond cc = fileCondition(ClimateCond::C_RainFluxHorizontal, file);
	VlrClimateDataPreview::Curve c = VlrClimateDataPreview::curveOf(cc, 2007);
	ASSERT_EQ(c.m_message, QString());
	EXPECT_EQ(c.m_values.m_unit, KOR::Unit(VALLORN::KeywordList::Unit("ClimateCond::condition_t", ClimateCond::C_RainFluxHorizontal)));
	toBaseUnits(c);
	ASSERT_EQ(c.m_values.size(), 8760u);
	for (std::size_t i = 0; i < t.size(); ++i) {
		// Fatal inside the loop, so a shifted curve stops at its first wrong point instead of
		// reporting thousands.
		ASSERT_NEAR(c.m_timePoints.m_values[i], t[i], 1e-6) << i;
		// The file's values are per hour, the base unit is per second: 3.6 becomes 0.001.
		ASSERT_NEAR(c.m_values.m_values[i], v[i] / 3600, 1e-12) << i;
	}
}


// *** The widget ***

TEST_F(ClimateDataPreviewTest, widgetShowsChartOrMessageAndReloadsAnEditedFile) {
	VlrClimateDataPreviewWidget w;
	w.resize(500, 350);
	w.show();
	// isVisible() is true for a child only once its window is shown, so the visibility checks
	// below depend on this.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	// Fetched once and used to the end: the widget must refill this model on a reload and not
	// replace it.
	PLV::LineSeriesContentModel * model = VlrClimateDataPreviewWidgetTest::model(w);

	w.setClimateData(ClimateCond());
	EXPECT_FALSE(VlrClimateDataPreviewWidgetTest::chart(w)->isVisible());
	EXPECT_TRUE(VlrClimateDataPreviewWidgetTest::messageView(w)->isVisible());
	EXPECT_EQ(VlrClimateDataPreviewWidgetTest::messageView(w)->toPlainText(), QString(NO_DATA));
	// Without a file there is nothing to reload.
	EXPECT_FALSE(VlrClimateDataPreviewWidgetTest::reloadButton(w)->isVisible());

	std::string file = m_dir.writeFile("data.tsv", "Time [h]\tTemperature [C]\n0\t10\n1\t12\n");
	ClimateCond cc = fileCondition(ClimateCond::C_Temperature, file);
	cc.m_flag[ClimateCond::F_Cyclic].set("Cyclic", false);
	w.setClimateData(cc);
	EXPECT_TRUE(VlrClimateDataPreviewWidgetTest::chart(w)->isVisible());
	EXPECT_FALSE(VlrClimateDataPreviewWidgetTest::messageView(w)->isVisible());
	QPushButton * reload = VlrClimateDataPreviewWidgetTest::reloadButton(w);
	ASSERT_TRUE(reload->isVisible());
	EXPECT_EQ(reload->text(), QString("Reload data from data file"));
	ASSERT_EQ(model->seriesCount(), 1);
	EXPECT_EQ(model->axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText).toString(),
			  QString::fromUtf8("Temperature [\u00b0C]"));
	EXPECT_EQ(model->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText).toString(),
			  QString("Time [h]"));
	EXPECT_FALSE(model->data(PLV::AbstractChartModel::LegendVisible).toBool());
	// The model holds the value in the displayed unit, 12 C, not in K.
	EXPECT_DOUBLE_EQ(model->yValues(0)[1], 12);

	// the file changes outside; Reload shows it without any other input
	m_dir.writeFile("data.tsv", "Time [h]\tTemperature [C]\n0\t10\n1\t30\n2\t31\n");
	// The condition is unchanged and only the file differs, so the new numbers can come from
	// nothing but a fresh read.
	QTest::mouseClick(reload, Qt::LeftButton);
	ASSERT_EQ(model->seriesCount(), 1);
	EXPECT_DOUBLE_EQ(model->yValues(0)[1], 30);
	// The series must grow as well: the first file had two rows, this one has three.
	EXPECT_DOUBLE_EQ(model->yValues(0)[2], 31);

	// an error replaces the chart by its message
	m_dir.writeFile("data.tsv", "Time [h]\tTemperature [C]\n");
	QTest::mouseClick(reload, Qt::LeftButton);
	EXPECT_FALSE(VlrClimateDataPreviewWidgetTest::chart(w)->isVisible());
	// A reload that fails must not leave the earlier curve on show.
	EXPECT_EQ(VlrClimateDataPreviewWidgetTest::messageView(w)->toPlainText(), QString(COMPUTING) + "Empty file.");
}

} // namespace
