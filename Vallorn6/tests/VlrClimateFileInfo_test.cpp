/*	The climate file descriptor on containers the tests write, and the annual climate view. */
#include <cmath>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include <VALLORN_Project.h>
#include <ZELM_ClimateDataLoader.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrClimateFileInfo.h"
#include "VlrClimateViewWidget.h"
#include "VlrDrivingRainSource.h"
#include "VlrTestFixture.h"

using ZELM::ClimateDataLoader;

// Gives the tests the charts, their models and the texts of the two annual figures. The index is a
// value of the view's CI_ enumeration and is not checked, so it must stay below NUM_CI.
class VlrClimateViewWidgetTest {
public:
	static PLV::LineSeriesContentModel * model(VlrClimateViewWidget & w, int i) { return w.m_models[std::size_t(i)]; }
	static PLV::Chart * chart(VlrClimateViewWidget & w, int i) { return w.m_charts[std::size_t(i)]; }
	// The text as displayed, with rounding and unit, or "-" when there is no data.
	static QString mean(VlrClimateViewWidget & w) { return w.m_labelMeanTemperature->text(); }
	static QString rain(VlrClimateViewWidget & w) { return w.m_labelRainLoad->text(); }
};

namespace {

/*! A loader with plausible hourly values of one year in every quantity. */
ClimateDataLoader completeYear() {
	ClimateDataLoader l;
	// Texts carry a language id before each version, separated by bars; the reader picks one by
	// the program's language.
	l.m_city = "de:Dresden|en:Dresden city";
	l.m_country = "de:Deutschland|en:Germany";
	l.m_source = "Test data";
	l.m_comment = "written by the test";
	// Longitude, latitude, elevation and time zone all differ from the descriptor's defaults, so a
	// test can tell values that were read from values that were never set.
	l.m_longitudeInDegree = 12.5;
	l.m_latitudeInDegree = 48.25;
	l.m_elevation = 230;
	l.m_timeZone = 2;
	l.m_startYear = 2011;
	// Fills each quantity first, so none counts as missing; tests then spoil or replace single
	// ones. No time points are set, which stands for hourly values of one year.
	for (int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		l.m_data[std::size_t(q)].assign(8760, 1.0);
	// Replaces the 1.0 from the loop, as the pressure needs a value of a realistic size.
	l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE].assign(8760, 101325);
	// Runs between 0 and 20 and starts at exactly 10, so the temperature varies but stays
	// plausible.
	for (std::size_t i = 0; i < 8760; ++i)
		l.m_data[ClimateDataLoader::CQ_TEMPERATURE][i] = 10 + 10 * std::sin(i * 0.001);
	return l;
}

/*! The same values at explicit time points (hourly, from 0 h) over n hours. */
ClimateDataLoader withTimePoints(std::size_t hours) {
	ClimateDataLoader l = completeYear();
	// Shortens the year or extends it with each quantity's own first value, so pressure goes on
	// with 101325 and temperature with 10, and all stay plausible.
	for (auto & v : l.m_data)
		v.resize(hours, v.front());
	l.m_dataTimePoints.resize(hours);
	// In seconds from 0, so n points span n - 1 hours. A span of exactly one year needs 8761
	// points.
	for (std::size_t i = 0; i < hours; ++i)
		l.m_dataTimePoints[i] = i * 3600.0;
	return l;
}

class ClimateFileInfoTest : public VlrProgramFixture {
protected:
	// Writes the loader as a container into the test's directory and returns the file in the form
	// readInfo() takes.
	QFileInfo write(const ClimateDataLoader & l, const std::string & name) {
		const std::string file = m_dir.path(name);
		l.writeClimateDataKOR(KOR::Path(file));
		return QFileInfo(QString::fromStdString(file));
	}
	VallornTest::TempDir m_dir{ "vallorn_climatefile" };
};

TEST_F(ClimateFileInfoTest, defaultDescriptorHasNothingAndTheDefaultLocation) {
	VlrClimateFileInfo info;
	// The flags are joined with "or", so a single one that is set makes the check fail.
	EXPECT_FALSE(info.hasTemperature() || info.hasRelativeHumidity() || info.hasSolarRadiation() ||
				 info.hasLongWaveRadiation() || info.hasDrivingRain());
	EXPECT_DOUBLE_EQ(info.m_longitude, 13.737);
	EXPECT_DOUBLE_EQ(info.m_latitude, 51.05);
	EXPECT_EQ(info.m_elevation, 0);
	EXPECT_EQ(info.m_timeZone, 1);
	EXPECT_EQ(info.m_database, 2);
}

TEST_F(ClimateFileInfoTest, fullReadTakesLocationTextsAndStatusHeaderOnlyReadMarksNothingPresent) {
	// Must be set before the read, because the city, country and other texts are chosen while
	// reading.
	m_settings->m_langId = "de";
	QFileInfo file = write(completeYear(), "Dresden.c6b");
	VlrClimateFileInfo info;
	// The second argument false reads only the header: the city is known afterwards, but no
	// quantity counts as present.
	info.readInfo(file, false, false);
	EXPECT_EQ(info.m_fileName, QString("Dresden.c6b"));
	EXPECT_FALSE(info.hasTemperature() || info.hasRelativeHumidity() || info.hasSolarRadiation() ||
				 info.hasLongWaveRadiation() || info.hasDrivingRain());
	EXPECT_EQ(info.m_city, QString("Dresden"));

	// The same descriptor again, now with the data; the flags must change from absent to present.
	info.readInfo(file, true, false);
	EXPECT_TRUE(info.hasTemperature() && info.hasRelativeHumidity() && info.hasSolarRadiation() &&
				info.hasLongWaveRadiation() && info.hasDrivingRain());
	// Taken from the "de:" part. Source and comment were written without a language id and must
	// come back unchanged.
	EXPECT_EQ(info.m_country, QString("Deutschland"));
	EXPECT_EQ(info.m_source, QString("Test data"));
	EXPECT_EQ(info.m_comment, QString("written by the test"));
	EXPECT_DOUBLE_EQ(info.m_longitude, 12.5);
	EXPECT_DOUBLE_EQ(info.m_latitude, 48.25);
	EXPECT_DOUBLE_EQ(info.m_elevation, 230);
	EXPECT_EQ(info.m_timeZone, 2);
	// The file has no time points, so its values count as one year that repeats.
	EXPECT_EQ(info.m_usageInfo, QString("One year, cyclic use."));
	EXPECT_EQ(info.m_loader.m_data[ClimateDataLoader::CQ_TEMPERATURE].size(), 8760u);
}

struct StatusCase {
	const char *	name;
	int				quantity;
	double			badValue;
	// In the cases below, 2 belongs to the marker -9999 and 4 to a number outside the plausible
	// range.
	int				status;
	// What must still be present with the bad value in place. Relative humidity has no field,
	// since it is present in each case.
	bool			temperature, solar, longWave, drivingRain;
};

void PrintTo(const StatusCase & c, std::ostream * os) { *os << c.name; }

class ClimateFileStatus : public ClimateFileInfoTest, public ::testing::WithParamInterface<StatusCase> {};

// A single bad hour is enough to make the quantity's group absent, while the other groups must
// stay present.
TEST_P(ClimateFileStatus, oneBadValueMakesItsGroupAbsent) {
	const StatusCase & c = GetParam();
	ClimateDataLoader l = completeYear();
	// Hour 4000 lies in the middle of the year, so a check of the first or last values alone would
	// miss it.
	l.m_data[std::size_t(c.quantity)][4000] = c.badValue;
	VlrClimateFileInfo info;
	info.readInfo(write(l, "bad.c6b"), true, false);
	EXPECT_EQ(info.m_dataStatus[std::size_t(c.quantity)], c.status);
	EXPECT_EQ(info.hasTemperature(), c.temperature);
	EXPECT_EQ(info.hasSolarRadiation(), c.solar);
	EXPECT_EQ(info.hasLongWaveRadiation(), c.longWave);
	EXPECT_EQ(info.hasDrivingRain(), c.drivingRain);
	EXPECT_TRUE(info.hasRelativeHumidity());
}

// A group falls with any one of its parts: bad diffuse radiation takes away solar radiation
// although the direct part is good, and a bad wind direction takes away driving rain although the
// rain is good.
INSTANTIATE_TEST_SUITE_P(Statuses, ClimateFileStatus, ::testing::Values(
	StatusCase{ "temperatureMissing", ClimateDataLoader::CQ_TEMPERATURE, -9999, 2, false, true, true, true },
	StatusCase{ "temperatureImplausible", ClimateDataLoader::CQ_TEMPERATURE, 150, 4, false, true, true, true },
	StatusCase{ "diffuseImplausible", ClimateDataLoader::CQ_DIFFUSE_RADIATION, 2000, 4, true, false, true, true },
	StatusCase{ "longWaveMissing", ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION, -9999, 2, true, true, false, true },
	StatusCase{ "windDirectionImplausible", ClimateDataLoader::CQ_WIND_DIRECTION, 400, 4, true, true, true, false }),
	[](const ::testing::TestParamInfo<StatusCase> & i) { return std::string(i.param.name); });

struct UsageCase {
	const char *	name;
	// The number of hourly time points, starting at 0 h; the span is one hour less.
	std::size_t		hours;
	const char *	usage;
};

void PrintTo(const UsageCase & c, std::ostream * os) { *os << c.name; }

class ClimateFileUsage : public ClimateFileInfoTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ClimateFileUsage, periodOfUseFollowsTheTimePoints) {
	VlrClimateFileInfo info;
	info.readInfo(write(withTimePoints(GetParam().hours), "span.c6b"), true, false);
	EXPECT_EQ(info.m_usageInfo, QString(GetParam().usage));
}

// 17521 points span exactly two years. 16644 points span 16643 h, about 1.9 years, and give 1, so
// the count is cut and not rounded. A single point spans nothing and gives 0. Only the 8760 points
// of one year are cyclic.
INSTANTIATE_TEST_SUITE_P(Spans, ClimateFileUsage, ::testing::Values(
	UsageCase{ "oneYearOfTimePoints", 8760, "One year, cyclic use." },
	UsageCase{ "twoYears", 2 * 8760 + 1, "2 years, non-cyclic use." },
	UsageCase{ "almostTwoYears", 16644, "1 years, non-cyclic use." },
	UsageCase{ "oneTimePoint", 1, "0 years, non-cyclic use." }),
	[](const ::testing::TestParamInfo<UsageCase> & i) { return std::string(i.param.name); });

struct CityCase {
	const char *	name;
	const char *	encoded;
	const char *	city;
};

void PrintTo(const CityCase & c, std::ostream * os) { *os << c.name; }

class ClimateFileCity : public ClimateFileInfoTest, public ::testing::WithParamInterface<CityCase> {};

// The order of choice is the program's language, then English, then an empty text; another
// language is never shown in their place.
TEST_P(ClimateFileCity, cityInTheProgramsLanguageElseEnglishElseEmpty) {
	m_settings->m_langId = "fr";
	ClimateDataLoader l = completeYear();
	l.m_city = GetParam().encoded;
	VlrClimateFileInfo info;
	// The header is enough here, as the city is stored there.
	info.readInfo(write(l, "city.c6b"), false, false);
	EXPECT_EQ(info.m_city, QString::fromUtf8(GetParam().city));
}

// The French version is found although it is not first. A text without language ids gives an empty
// city even if it looks usable. The escapes are the UTF-8 bytes of one letter.
INSTANTIATE_TEST_SUITE_P(Cities, ClimateFileCity, ::testing::Values(
	CityCase{ "ownLanguage", "en:Cologne|fr:Cologne-sur-Rhin|de:K\xc3\xb6ln", "Cologne-sur-Rhin" },
	CityCase{ "englishFallback", "en:Cologne|de:K\xc3\xb6ln", "Cologne" },
	CityCase{ "neither", "de:K\xc3\xb6ln", "" },
	CityCase{ "withoutLanguageIds", "Cologne", "" }),
	[](const ::testing::TestParamInfo<CityCase> & i) { return std::string(i.param.name); });

TEST_F(ClimateFileInfoTest, secondFullReadOfTheSameFileReusesTheDataAndClearNameClears) {
	QFileInfo file = write(completeYear(), "reuse.c6b");
	VlrClimateFileInfo info;
	info.m_name = "reuse";
	// The third argument false keeps the name the caller has set.
	info.readInfo(file, true, false);
	EXPECT_EQ(info.m_name, QString("reuse"));
	// the file goes away: a second full read takes the data held already
	ASSERT_TRUE(QFile::remove(file.absoluteFilePath()));
	// With the file gone, success shows that the held data was used. The third argument true must
	// still clear the name, even when nothing is read.
	EXPECT_NO_THROW(info.readInfo(file, true, true));
	EXPECT_TRUE(info.hasTemperature());
	EXPECT_EQ(info.m_name, QString());
	// a header-only read always goes to the file
	EXPECT_THROW(info.readInfo(file, false, false), KOR::Exception);
}

// A failed read leaves the descriptor without file and names, but does not reset the other fields.
TEST_F(ClimateFileInfoTest, missingFileThrowsAndLeavesNoFile) {
	VlrClimateFileInfo info;
	info.m_name = "x";
	// A value other than the default 1, so that the last check can tell an untouched time zone
	// from a reset one.
	info.m_timeZone = 5;
	try {
		info.readInfo(QFileInfo(QString::fromStdString(m_dir.path("none.c6b"))), true, false);
		// Reached only if readInfo() returns normally.
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Could not read climate file");
		// More than one text means that the cause is kept below the general message.
		EXPECT_GT(VallornTest::stackTexts(ex).size(), 1u);
	}
	EXPECT_TRUE(info.m_fileInfo.filePath().isEmpty());
	EXPECT_EQ(info.m_fileName, QString());
	EXPECT_EQ(info.m_name, QString());
	EXPECT_EQ(info.m_timeZone, 5);
}


// *** The annual climate view ***

class ClimateViewTest : public ClimateFileInfoTest {
protected:
	// Writes the loader and reads it back in full, so the view is tested with data that went
	// through a file.
	VlrClimateFileInfo read(const ClimateDataLoader & l, const std::string & name) {
		VlrClimateFileInfo info;
		info.readInfo(write(l, name), true, false);
		return info;
	}
};

// The expected mean is computed from a loader of the test's own, independent of the descriptor and
// the widget.
TEST_F(ClimateViewTest, exampleClimateMeanIsTheTrapezoidalMeanOfTheLoadersData) {
	const std::string file = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate/Vallornheim.epw";
	ClimateDataLoader loader;
	loader.readClimateData(KOR::Path(file), false);
	const std::vector<double> & T = loader.m_data[ClimateDataLoader::CQ_TEMPERATURE];
	ASSERT_EQ(T.size(), 8760u);
	// Without time points the values belong to the ends of the hours; the sum and the span below
	// rest on that.
	ASSERT_TRUE(loader.m_dataTimePoints.empty());
	// hourly values at the end of each hour, 1/24 d to 365 d
	double sum = 0;
	// 8759 intervals of 1/24 d, each with the mean of its two ends. The span is the same 8759 / 24
	// d, so a constant temperature gives itself.
	for (std::size_t i = 1; i < 8760; ++i)
		sum += (T[i] + T[i - 1]) / 2 / 24;
	const double mean = sum / (365 - 1.0 / 24);

	VlrClimateFileInfo info;
	info.readInfo(QFileInfo(QString::fromStdString(file)), true, false);
	VlrClimateViewWidget w;
	w.updateCharts(info);
	EXPECT_EQ(VlrClimateViewWidgetTest::mean(w), QString::fromUtf8("%1 \u00b0C").arg(mean, 0, 'f', 2));
	ASSERT_EQ(VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Temperature)->seriesCount(), 1);
	const double * x = VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Temperature)->xValues(0);
	ASSERT_NE(x, nullptr);
	EXPECT_TRUE(VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Temperature)
					->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeEnabled).toBool());
	const QStringList formats = VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Rain)
		->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeFormats).toStringList();
	// Fatal, because last() must not be called on an empty list.
	ASSERT_EQ(formats.size(), 8);
	EXPECT_EQ(formats.last(), QString("---"));	// one cyclic year: no year in the dates
}

// Constant input makes both annual figures easy to check by hand: the mean is the constant, and
// the load is the hourly rain times the hours of a year.
TEST_F(ClimateViewTest, constantTemperatureAndHourlyRainGiveTheirTexts) {
	ClimateDataLoader l = completeYear();
	l.m_data[ClimateDataLoader::CQ_TEMPERATURE].assign(8760, 10);
	l.m_data[ClimateDataLoader::CQ_RAIN].assign(8760, 0.1);
	VlrClimateViewWidget w;
	w.updateCharts(read(l, "const.c6b"));
	EXPECT_EQ(VlrClimateViewWidgetTest::mean(w), QString::fromUtf8("10.00 \u00b0C"));
	// 0.1 l/m2h x 8760 h per year of the file's span
	EXPECT_EQ(VlrClimateViewWidgetTest::rain(w), QString::fromUtf8("876 l/(m\u00b2\u00b7a)"));
	// every chart draws its series on the date axis
	for (int i = 0; i < VlrClimateViewWidget::NUM_CI; ++i) {
		// Direct and diffuse radiation share one chart; the others have one series each.
		const int n = i == VlrClimateViewWidget::CI_ShortwaveRadiation ? 2 : 1;
		EXPECT_EQ(VlrClimateViewWidgetTest::model(w, i)->seriesCount(), n) << i;
		// Counted in the chart as well as in the model, since a filled model that is not attached
		// would draw nothing.
		EXPECT_EQ(VlrClimateViewWidgetTest::chart(w, i)->seriesCount(), unsigned(n)) << i;
	}
}

// A quantity that is zero all year counts as not measured: the rain chart stays empty and the
// radiation chart keeps only its diffuse curve.
TEST_F(ClimateViewTest, missingQuantitiesHaveNoSeriesAndDescriptorWithoutDataClearsTheTexts) {
	ClimateDataLoader l = completeYear();
	l.m_data[ClimateDataLoader::CQ_RAIN].assign(8760, 0);		// all zero: no rain data
	l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION].assign(8760, 0);
	VlrClimateViewWidget w;
	w.updateCharts(read(l, "norain.c6b"));
	EXPECT_EQ(VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Rain)->seriesCount(), 0);
	EXPECT_EQ(VlrClimateViewWidgetTest::rain(w), QString("no rain data in this file"));
	EXPECT_EQ(VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Temperature)->data(PLV::AbstractChartModel::TitleText)
				  .toString(), QString::fromUtf8("Temperature in [\u00b0C]"));
	// only the diffuse radiation on a fresh widget
	PLV::LineSeriesContentModel * sw = VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_ShortwaveRadiation);
	// Fatal, because the title of series 0 is read next.
	ASSERT_EQ(sw->seriesCount(), 1);
	EXPECT_EQ(sw->seriesData(0, PLV::AbstractLineSeriesModel::SeriesTitle).toString(),
			  QString("Diffuse radiation on horizontal surface"));
	// Makes sure there is a number to clear before the empty descriptor comes.
	EXPECT_NE(VlrClimateViewWidgetTest::mean(w), QString("-"));

	// a descriptor without data: no chart keeps a model, no number of the earlier file stays
	w.updateCharts(VlrClimateFileInfo());
	// The models are detached from the charts, so no curve of the earlier file can stay visible.
	for (int i = 0; i < VlrClimateViewWidget::NUM_CI; ++i)
		EXPECT_EQ(VlrClimateViewWidgetTest::chart(w, i)->model(), nullptr) << i;
	EXPECT_EQ(VlrClimateViewWidgetTest::mean(w), QString("-"));
	EXPECT_EQ(VlrClimateViewWidgetTest::rain(w), QString("-"));
}

// The load is divided by the years the file spans: two years collect 1752 l/m2, which is again 876
// for one year.
TEST_F(ClimateViewTest, rainLoadOfAFileOfSeveralYearsIsTheLoadOfOneYear) {
	// hourly rain of 0.1 l/m2h over one, two and three years of explicit time points
	for (std::size_t years : { 1, 2, 3 }) {
		// Adds the number of years to a failure message, as the checks are the same in each round.
		SCOPED_TRACE(years);
		// The extra point closes the last hour, so the span is exactly the given number of years.
		ClimateDataLoader l = withTimePoints(years * 8760 + 1);
		l.m_data[ClimateDataLoader::CQ_RAIN].assign(years * 8760 + 1, 0.1);
		VlrClimateViewWidget w;
		w.updateCharts(read(l, "years" + std::to_string(years) + ".c6b"));
		ASSERT_EQ(VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Rain)->seriesCount(), 1);
		EXPECT_EQ(VlrClimateViewWidgetTest::rain(w), QString::fromUtf8("876 l/(m\u00b2\u00b7a)"));	// 0.1 l/m2h x 8760 h
	}
}

TEST_F(ClimateViewTest, sameDescriptorTwiceDrawsNothingTheSecondTime) {
	VlrClimateFileInfo info = read(completeYear(), "twice.c6b");
	VlrClimateViewWidget w;
	w.updateCharts(info);
	PLV::LineSeriesContentModel * m = VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Temperature);
	// Connected after the first update, so it counts only what the second one does.
	QSignalSpy spy(m, &PLV::AbstractChartModel::seriesChanged);
	// the same file, other numbers: the second call must not look at them
	info.m_loader.m_data[ClimateDataLoader::CQ_TEMPERATURE].assign(8760, 99);
	w.updateCharts(info);
	EXPECT_EQ(spy.count(), 0);
	EXPECT_NE(VlrClimateViewWidgetTest::mean(w), QString("99.00 C"));
	EXPECT_EQ(VlrClimateViewWidgetTest::chart(w, VlrClimateViewWidget::CI_Temperature)->model(), m);
}

// One widget takes both files in turn, so the test also covers the change from a day axis to a
// date axis.
TEST_F(ClimateViewTest, shortSpanGetsADayAxisAndTwoYearsDatesWithYear) {
	VlrClimateViewWidget w;
	// 8712 points fall short of a full year, so the axis counts days and needs a title that says
	// so.
	w.updateCharts(read(withTimePoints(363 * 24), "short.c6b"));
	PLV::LineSeriesContentModel * rain = VlrClimateViewWidgetTest::model(w, VlrClimateViewWidget::CI_Rain);
	EXPECT_FALSE(rain->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeEnabled).toBool());
	EXPECT_EQ(rain->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText).toString(),
			  QString("Time in [d]"));

	w.updateCharts(read(withTimePoints(2 * 8760 + 1), "two.c6b"));
	EXPECT_TRUE(rain->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeEnabled).toBool());
	// The title of the day axis must go when the dates come.
	EXPECT_EQ(rain->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisTitleText).toString(), QString());
	// The axis starts on 1 January of the file's start year, 2011. It is given in UTC so that the
	// local time zone cannot shift it.
	EXPECT_EQ(rain->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeZero).toDateTime(),
			  QDateTime(QDate(2011, 1, 1), QTime(0, 0), Qt::UTC));
	// Over several years the dates need the year; for one cyclic year the last format is "---"
	// instead.
	EXPECT_EQ(rain->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeFormats).toStringList().last(),
			  QString("yyyy"));
}

/*! The view of a year as photographed: the two annual figures, then the five charts top to
	bottom with their titles in display units and their series on a date axis; nothing cut.
*/
TEST_F(ClimateViewTest, screenshot) {
	// Kept after writing, because the expected mean is computed from its temperatures further
	// down.
	const ClimateDataLoader year = completeYear();
	VlrClimateViewWidget w;
	w.resize(490, 900);
	w.updateCharts(read(year, "shot.c6b"));
	w.show();
	VallornGuiTest::screenshot(&w, "VlrClimateViewWidget");

	// hourly values at the end of each hour: the trapezoidal mean over 1/24 d to 365 d
	const std::vector<double> & T = year.m_data[ClimateDataLoader::CQ_TEMPERATURE];
	// The same rule as for the example climate: 8759 intervals of 1/24 d, divided by their total
	// length.
	double sum = 0;
	for (std::size_t i = 1; i < T.size(); ++i)
		sum += (T[i] + T[i - 1]) / 2 / 24;
	EXPECT_EQ(VlrClimateViewWidgetTest::mean(w), QString::fromUtf8("%1 \u00b0C").arg(sum / (365 - 1.0 / 24), 0, 'f', 2));
	// 1 l/(m2 h) in every hour of the year
	EXPECT_EQ(VlrClimateViewWidgetTest::rain(w), QString::fromUtf8("8760 l/(m\u00b2\u00b7a)"));

	struct ChartCase { int index; const char * name; const char * title; unsigned int series; };
	// The order of the rows is the expected order from top to bottom, so a row may not be moved
	// without moving its chart.
	const ChartCase charts[] = {
		{ VlrClimateViewWidget::CI_Temperature, "widgetChartTemperature", "Temperature in [\u00b0C]", 1 },
		// direct and diffuse radiation
		{ VlrClimateViewWidget::CI_ShortwaveRadiation, "widgetChartShortwaveRadiation", "Shortwave solar radiation in [W/m\u00b2]", 2 },
		{ VlrClimateViewWidget::CI_RelativeHumidity, "widgetChartRelativeHumidity", "Relative humidity in [%]", 1 },
		{ VlrClimateViewWidget::CI_LongwaveRadiation, "widgetChartLongwaveRadiation", "Sky radiation in [W/m\u00b2]", 1 },
		{ VlrClimateViewWidget::CI_Rain, "widgetChartRain", "Rain in [l/(m\u00b2\u00b7h)]", 1 },
	};
	// Below any valid position, so a first chart at y = 0 still passes.
	int above = -1;
	for (const ChartCase & c : charts) {
		SCOPED_TRACE(c.name);
		PLV::Chart * chart = w.findChild<PLV::Chart *>(c.name);
		ASSERT_NE(chart, nullptr);
		// The object name and the index must lead to the same chart, or the table would check one
		// and the model another.
		EXPECT_EQ(chart, VlrClimateViewWidgetTest::chart(w, c.index));
		EXPECT_TRUE(chart->isVisible());
		// Positions are relative to the parent widget, so the comparison holds for charts with a
		// common parent.
		EXPECT_GT(chart->y(), above) << "the charts stand in the order of the list";
		above = chart->y();
		EXPECT_EQ(chart->title().text(), QString::fromUtf8(c.title));
		EXPECT_EQ(chart->seriesCount(), c.series);
		// one year: months on a date axis, which needs no title
		EXPECT_TRUE(VlrClimateViewWidgetTest::model(w, c.index)
						->axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeEnabled).toBool());
		EXPECT_EQ(chart->axisTitle(QwtPlot::xBottom).text(), QString());
	}
	// On failure the message describes the texts that are cut off.
	const QList<VallornGuiTest::ClippedText> clipped = VallornGuiTest::clippedTexts(&w);
	EXPECT_TRUE(clipped.isEmpty()) << VallornGuiTest::describe(clipped).toStdString();
}

} // namespace


// Where the driving rain of a project comes from when its rain condition refers to a climate
// condition of its own; the project page shows it under the location file's rain load.
namespace {

// A negative rain type leaves the boundary condition without a rain reference, and a null file
// leaves the climate condition without a file name. The type is an int so that -1 can stand for
// "none".
VALLORN::Project rainProject(int rainType, const char * file) {
	VALLORN::Project p;
	VALLORN::ClimateCond cc;
	cc.m_name = "Vallornheim rain";
	if (file != nullptr)
		cc.m_filename = KOR::Path(file);
	VALLORN::ClimateCond temp;
	temp.m_name = "Outdoor temperature";
	// The rain condition must stay last: one test removes it with pop_back() to leave a reference
	// that leads nowhere.
	p.conditions.climateConditions = { temp, cc };
	VALLORN::BoundaryCond heat;
	heat.m_name = "Heat";
	heat.m_ccReferences[VALLORN::ClimateCond::C_Temperature] = "Outdoor temperature";
	VALLORN::BoundaryCond rain;
	rain.m_name = "Rain";
	if (rainType >= 0)
		rain.m_ccReferences[rainType] = "Vallornheim rain";
	// A boundary condition without rain comes first, so the search has to go past it to find the
	// one that counts.
	p.conditions.boundaryConditions = { heat, rain };
	return p;
}

} // namespace

TEST(DrivingRainSourceTest, namesTheClimateConditionAndItsFile) {
	using VALLORN::ClimateCond;
	// Only the last part of the path is shown; the placeholder in front of it does not appear.
	EXPECT_EQ(VlrDrivingRainSource::text(rainProject(ClimateCond::C_RainFluxHorizontal, "${Example Climate}/Vallornheim_Rain.ccd")),
			  QString("Driving rain from climate condition 'Vallornheim rain' (file Vallornheim_Rain.ccd)"));
	// Rain normal to the surface is accepted like horizontal rain, and a condition without a file
	// still gets its name shown.
	EXPECT_EQ(VlrDrivingRainSource::text(rainProject(ClimateCond::C_RainFluxNormal, nullptr)),
			  QString("Driving rain from climate condition 'Vallornheim rain' (no file)"));
	// no rain reference, or one to a climate condition that does not exist: nothing to name
	EXPECT_EQ(VlrDrivingRainSource::text(rainProject(-1, "rain.ccd")), QString());
	VALLORN::Project p = rainProject(ClimateCond::C_RainFluxHorizontal, "rain.ccd");
	// The boundary condition still refers to "Vallornheim rain", which is now gone; the result is
	// an empty text and not an error.
	p.conditions.climateConditions.pop_back();
	EXPECT_EQ(VlrDrivingRainSource::text(p), QString());
}

TEST_F(ClimateViewTest, rainSourceShownUnderTheRainLoadOnlyWhenGiven) {
	VlrClimateViewWidget w;
	// Shown first, because every child of a hidden window counts as invisible and the checks would
	// say nothing.
	w.show();
	QLabel * source = w.findChild<QLabel *>("labelRainSource");
	ASSERT_NE(source, nullptr);
	EXPECT_FALSE(source->isVisible());
	// The label takes the text as given and appears at once, without climate data being loaded.
	w.setRainSource("Driving rain from climate condition 'R' (file r.ccd)");
	EXPECT_TRUE(source->isVisible());
	EXPECT_EQ(source->text(), QString("Driving rain from climate condition 'R' (file r.ccd)"));
	// An empty text hides the label again, so the source of one project does not stay for the
	// next.
	w.setRainSource(QString());
	EXPECT_FALSE(source->isVisible());
}
