/*	The statistics of the location-climate report frames: wall sectors of wind directions,
	trapezoid means and sums over hourly and time-stamped data, rain and wind per wall, solar
	radiation on a horizontal surface and on south and west walls at the mid-time of each
	interval, and broken series that must give an error instead of a read past the end.
*/
#include <cmath>

#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Math.h>
#include <KOR_Path.h>

#include <ZELM_ClimateDataLoader.h>
#include <ZELM_SolarRadiationModel.h>

#include "VlrLocaleGuard.h"
#include "VlrReportClimateStatistics.h"

namespace {

using ZELM::ClimateDataLoader;
using namespace VlrReportClimateStatistics;

const double PI = 3.14159265358979323846;

/*! A loader whose nine series hold n copies of the given values (quantity order of component_t). */
ClimateDataLoader constantClimate(std::size_t n, double temperature = 10, double rain = 0,
								  double direct = 0, double diffuse = 0)
{
	ClimateDataLoader c;
	const double values[ClimateDataLoader::NUM_CQ] = { temperature, 80, direct, diffuse, 180, 2, 300, 101325, rain };
	for (int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		c.m_data[q].assign(n, values[q]);
	return c;
}

/*! A loader with time points (in s) and the given series; every other series constant. */
ClimateDataLoader timedClimate(const std::vector<double> & timePoints) {
	ClimateDataLoader c = constantClimate(timePoints.size());
	c.m_dataTimePoints = timePoints;
	return c;
}

/*! The radiation model set up as the frames use it, on the loader's data. */
struct ReferenceModel {
	explicit ReferenceModel(const ClimateDataLoader & c) {
		model.m_climateDataLoader = c;
		horizontal = model.addSurface(0, 0);
		south = model.addSurface(PI, PI / 2);
		west = model.addSurface(1.5 * PI, PI / 2);
		model.m_latitude = c.m_latitudeInDegree * PI / 180;
		model.m_longitude = c.m_longitudeInDegree * PI / 180;
		model.m_albedo = 0;
	}
	double global(unsigned int surface) const {
		double direct, diffuse, angle;
		model.radiationLoad(surface, direct, diffuse, angle);
		return direct + diffuse;
	}
	ZELM::SolarRadiationModel model;
	unsigned int horizontal, south, west;
};


TEST(ClimateStatisticsTest, windDirectionsFallIntoTheirWallSectors) {
	struct Case { double direction; WallSector sector; };
	const Case cases[] = {
		{ 0, WS_North }, { 44.999, WS_North }, { 45, WS_East }, { 90, WS_East }, { 134.999, WS_East },
		{ 135, WS_South }, { 224.999, WS_South }, { 225, WS_West }, { 270, WS_West }, { 315, WS_West },
		{ 315.001, WS_North }, { 320, WS_North }, { 359, WS_North }, { 360, WS_North }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.direction);
		EXPECT_EQ(wallSector(c.direction), c.sector);
	}
	// the mean of 350 and 10 degrees points north, not south as the plain average would
	const double mean = KOR::meanAngle(350, 10);
	EXPECT_NEAR(std::fmod(mean, 360), 0, 1e-9);
	EXPECT_EQ(wallSector(mean), WS_North);
}


TEST(ClimateStatisticsTest, constantHourlyYearGivesItsTemperatureAndTheRainOf8759Hours) {
	const ClimateDataLoader c = constantClimate(ClimateDataLoader::HOURS_PER_YEAR, 10, 0.1);
	const TemperatureAndRain s = temperatureAndRain(c);
	EXPECT_EQ(s.intervals, 8759u);
	EXPECT_NEAR(s.totalTime, 8759, 1e-9);
	EXPECT_NEAR(s.meanTemperature, 10, 1e-12);
	EXPECT_NEAR(s.rainLoad, 875.9, 1e-9);
	VlrLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedKingdom));
	EXPECT_EQ(valueText(s.meanTemperature, s.hasMeanTemperature(), 1), QString("10.0"));
	EXPECT_EQ(valueText(s.rainLoad, s.hasRainLoad(), 0), QString("876"));
	VlrLocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(valueText(s.meanTemperature, s.hasMeanTemperature(), 1), QString("10,0"));
}


TEST(ClimateStatisticsTest, unevenTimePointsAreIntegratedAsTrapezoids) {
	// intervals of 1 h and 2 h: temperature integral 5 + 30 = 35 K h over 3 h, rain 2 + 4 mm
	ClimateDataLoader c = timedClimate({ 0, 3600, 10800 });
	c.m_data[ClimateDataLoader::CQ_TEMPERATURE] = { 0, 10, 20 };
	c.m_data[ClimateDataLoader::CQ_RAIN] = { 1, 3, 1 };
	const TemperatureAndRain s = temperatureAndRain(c);
	EXPECT_EQ(s.intervals, 2u);
	EXPECT_NEAR(s.totalTime, 3, 1e-12);
	EXPECT_NEAR(s.meanTemperature, 35.0 / 3, 1e-12);
	EXPECT_NEAR(s.rainLoad, 6, 1e-12);
}


TEST(ClimateStatisticsTest, hourlyTimePointsInSecondsGiveTheSameStatisticsAsPlainHourlyData) {
	ClimateDataLoader hourly = constantClimate(ClimateDataLoader::HOURS_PER_YEAR);
	for (unsigned int i = 0; i < ClimateDataLoader::HOURS_PER_YEAR; ++i) {
		hourly.m_data[ClimateDataLoader::CQ_TEMPERATURE][i] = 10 - 8 * std::cos(2 * PI * i / 8760.0);
		hourly.m_data[ClimateDataLoader::CQ_RAIN][i] = (i % 7) * 0.05;
		hourly.m_data[ClimateDataLoader::CQ_WIND_DIRECTION][i] = (i * 37) % 360;
		hourly.m_data[ClimateDataLoader::CQ_WIND_VELOCITY][i] = 1 + (i % 5);
	}
	ClimateDataLoader timed = hourly;
	for (unsigned int i = 0; i < ClimateDataLoader::HOURS_PER_YEAR; ++i)
		timed.m_dataTimePoints.push_back(i * 3600.0);

	const std::vector<double> axis = timeAxisInHours(hourly);
	ASSERT_EQ(axis.size(), 8760u);
	EXPECT_EQ(axis.front(), 0);
	EXPECT_EQ(axis.back(), 8759);
	EXPECT_EQ(timeAxisInHours(timed), axis);

	const TemperatureAndRain a = temperatureAndRain(hourly);
	const TemperatureAndRain b = temperatureAndRain(timed);
	EXPECT_DOUBLE_EQ(a.meanTemperature, b.meanTemperature);
	EXPECT_DOUBLE_EQ(a.rainLoad, b.rainLoad);
	const RainAndWind ra = rainAndWind(hourly);
	const RainAndWind rb = rainAndWind(timed);
	for (int s = 0; s < NUM_WS; ++s) {
		EXPECT_DOUBLE_EQ(ra.sectorRain[s], rb.sectorRain[s]);
		EXPECT_DOUBLE_EQ(ra.meanWindSpeed(WallSector(s)), rb.meanWindSpeed(WallSector(s)));
	}
	// the split by direction loses no rain
	EXPECT_NEAR(ra.totalRain(), a.rainLoad, 1e-9);
}


TEST(ClimateStatisticsTest, rainAndWindGoToTheSectorOfTheMeanDirectionOfEachInterval) {
	// interval directions 125 (E), 180 (S), 230 (W), 305 (W) and mean(350, 10) = 0 (N);
	// the last interval lasts 2 h
	ClimateDataLoader c = timedClimate({ 0, 3600, 7200, 10800, 14400, 21600 });
	c.m_data[ClimateDataLoader::CQ_WIND_DIRECTION] = { 90, 160, 200, 260, 350, 10 };
	c.m_data[ClimateDataLoader::CQ_RAIN] = { 1, 1, 3, 3, 5, 5 };
	c.m_data[ClimateDataLoader::CQ_WIND_VELOCITY] = { 2, 2, 4, 4, 6, 6 };
	const RainAndWind s = rainAndWind(c);
	EXPECT_EQ(s.intervals, 5u);
	EXPECT_NEAR(s.sectorRain[WS_East], 1, 1e-12);
	EXPECT_NEAR(s.sectorRain[WS_South], 2, 1e-12);
	EXPECT_NEAR(s.sectorRain[WS_West], 3 + 4, 1e-12);
	EXPECT_NEAR(s.sectorRain[WS_North], 5 * 2, 1e-12);
	EXPECT_NEAR(s.totalRain(), 20, 1e-12);
	EXPECT_NEAR(s.sectorRain[0] + s.sectorRain[1] + s.sectorRain[2] + s.sectorRain[3], 20, 1e-12);
	EXPECT_NEAR(s.meanWindSpeed(WS_East), 2, 1e-12);
	EXPECT_NEAR(s.meanWindSpeed(WS_South), 3, 1e-12);
	EXPECT_NEAR(s.meanWindSpeed(WS_West), 4.5, 1e-12);
	EXPECT_NEAR(s.meanWindSpeed(WS_North), 6, 1e-12);
	EXPECT_NEAR(s.meanWindSpeed(), (2 + 3 + 4 + 5 + 12) / 6.0, 1e-12);
}


TEST(ClimateStatisticsTest, emptySectorsAndTooFewValuesShowNotAvailable) {
	VlrLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedKingdom));
	// wind from the south only: the other walls get no rain and have no mean wind speed
	ClimateDataLoader south = timedClimate({ 0, 3600, 7200 });
	south.m_data[ClimateDataLoader::CQ_RAIN] = { 1, 1, 1 };
	const RainAndWind s = rainAndWind(south);
	EXPECT_TRUE(s.hasMeanWindSpeed(WS_South));
	EXPECT_EQ(valueText(s.meanWindSpeed(WS_South), s.hasMeanWindSpeed(WS_South), 1), QString("2.0"));
	for (WallSector w : { WS_North, WS_East, WS_West }) {
		EXPECT_FALSE(s.hasMeanWindSpeed(w));
		EXPECT_EQ(valueText(s.meanWindSpeed(w), s.hasMeanWindSpeed(w), 1), QString("n/a"));
		EXPECT_EQ(valueText(s.sectorRain[w], s.hasSectorRain(), 1), QString("0.0"));
	}

	// one value, and no data at all: nothing over any interval
	const ClimateDataLoader one = timedClimate({ 3600 });
	const ClimateDataLoader none;
	for (const ClimateDataLoader * c : { &one, &none }) {
		const TemperatureAndRain t = temperatureAndRain(*c);
		EXPECT_EQ(t.intervals, 0u);
		EXPECT_EQ(valueText(t.meanTemperature, t.hasMeanTemperature(), 1), QString("n/a"));
		EXPECT_EQ(valueText(t.rainLoad, t.hasRainLoad(), 0), QString("n/a"));
		const RainAndWind r = rainAndWind(*c);
		EXPECT_EQ(valueText(r.totalRain(), r.hasRain(), 1), QString("n/a"));
		EXPECT_EQ(valueText(r.meanWindSpeed(), r.hasMeanWindSpeed(), 1), QString("n/a"));
		EXPECT_TRUE(radiationSeries(*c).horizontal.empty());
	}
}


TEST(ClimateStatisticsTest, missingValuesAddNothingToTheirQuantity) {
	VlrLocaleGuard en(QLocale(QLocale::English, QLocale::UnitedKingdom));
	const double M = ClimateDataLoader::MISSING_VALUE;
	// a file without rain data: every rain value missing
	ClimateDataLoader noRain = constantClimate(ClimateDataLoader::HOURS_PER_YEAR, 10, M);
	const TemperatureAndRain t = temperatureAndRain(noRain);
	EXPECT_EQ(valueText(t.meanTemperature, t.hasMeanTemperature(), 1), QString("10.0"));
	EXPECT_EQ(valueText(t.rainLoad, t.hasRainLoad(), 0), QString("n/a"));
	const RainAndWind w = rainAndWind(noRain);
	EXPECT_EQ(valueText(w.totalRain(), w.hasRain(), 1), QString("n/a"));
	EXPECT_EQ(valueText(w.sectorRain[WS_South], w.hasSectorRain(), 1), QString("n/a"));
	EXPECT_EQ(valueText(w.meanWindSpeed(WS_South), w.hasMeanWindSpeed(WS_South), 1), QString("2.0"));

	// one missing temperature spoils its two intervals only
	ClimateDataLoader gap = timedClimate({ 0, 3600, 7200, 10800 });
	gap.m_data[ClimateDataLoader::CQ_TEMPERATURE] = { 10, M, 10, 20 };
	gap.m_data[ClimateDataLoader::CQ_RAIN] = { 1, 1, 1, 1 };
	const TemperatureAndRain g = temperatureAndRain(gap);
	EXPECT_NEAR(g.totalTime, 1, 1e-12);
	EXPECT_NEAR(g.meanTemperature, 15, 1e-12);
	EXPECT_NEAR(g.rainLoad, 3, 1e-12);

	// a missing wind direction: the rain and wind of its intervals count in the totals only
	gap.m_data[ClimateDataLoader::CQ_WIND_DIRECTION] = { 180, 180, M, 180 };
	gap.m_data[ClimateDataLoader::CQ_WIND_VELOCITY] = { 2, 2, 4, 4 };
	const RainAndWind d = rainAndWind(gap);
	EXPECT_NEAR(d.totalRain(), 3, 1e-12);
	EXPECT_NEAR(d.sectorRain[WS_South], 1, 1e-12);
	EXPECT_NEAR(d.meanWindSpeed(), (2 + 3 + 4) / 3.0, 1e-12);
	EXPECT_NEAR(d.meanWindSpeed(WS_South), 2, 1e-12);
}


TEST(ClimateStatisticsTest, seriesThatDoNotFitGiveTheFramesReadError) {
	struct Case { const char * what; int quantity; std::size_t size; bool timed; };
	const Case cases[] = {
		{ "short rain series", ClimateDataLoader::CQ_RAIN, 8759, false },
		{ "short temperature series", ClimateDataLoader::CQ_TEMPERATURE, 100, false },
		{ "short wind velocity series", ClimateDataLoader::CQ_WIND_VELOCITY, 8000, false },
		{ "short wind direction series", ClimateDataLoader::CQ_WIND_DIRECTION, 3, false },
		{ "diffuse radiation longer than the time points", ClimateDataLoader::CQ_DIFFUSE_RADIATION, 5, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ClimateDataLoader climate = c.timed ? timedClimate({ 0, 3600, 7200, 10800 })
											: constantClimate(ClimateDataLoader::HOURS_PER_YEAR);
		climate.m_data[c.quantity].resize(c.size, 1);
		bool thrown = false;
		try {
			temperatureAndRain(climate);
			rainAndWind(climate);
			radiationSeries(climate);
		}
		catch (KOR::Exception & ex) {
			thrown = true;
			const QString message = QString::fromStdString(ex.what());
			EXPECT_TRUE(message.contains(QString::number(c.size))) << ex.what();
			EXPECT_EQ(locationReadErrorHtml("VlrReportFrameClimateAdditional", message),
					  "<h2>Error while reading location data: " + message.toHtmlEscaped() + "</h2>");
		}
		EXPECT_TRUE(thrown);
	}
	// plain hourly values beyond one year have no time: refused instead of read past the axis
	ClimateDataLoader tooLong = constantClimate(ClimateDataLoader::HOURS_PER_YEAR + 1);
	EXPECT_THROW(temperatureAndRain(tooLong), KOR::Exception);
	EXPECT_THROW(rainAndWind(tooLong), KOR::Exception);
	EXPECT_THROW(radiationSeries(tooLong), KOR::Exception);
	// the texts the frames show around the message
	EXPECT_STREQ(TEXT_CANNOT_READ_CLIMATE_DATA, "Cannot read climate data:");
	EXPECT_STREQ(TEXT_ERROR_READING_LOCATION_DATA, "Error while reading location data");
}


TEST(ClimateStatisticsTest, diffuseSkyRadiationReachesAWallWithHalfItsHorizontalValue) {
	// without direct radiation and ground reflection a vertical wall sees half the sky
	const ClimateDataLoader c = constantClimate(ClimateDataLoader::HOURS_PER_YEAR, 10, 0, 0, 100);
	const RadiationSeries r = radiationSeries(c);
	ASSERT_EQ(r.horizontal.size(), 8759u);
	ASSERT_EQ(r.south.size(), 8759u);
	ASSERT_EQ(r.west.size(), 8759u);
	ASSERT_EQ(r.midTimes.size(), 8759u);
	EXPECT_DOUBLE_EQ(r.midTimes.front(), 0.5);
	EXPECT_DOUBLE_EQ(r.midTimes.back(), 8758.5);
	for (std::size_t i : { std::size_t(0), std::size_t(4000), std::size_t(8758) }) {
		SCOPED_TRACE(i);
		EXPECT_NEAR(r.horizontal[i], 100, 1e-9);
		EXPECT_NEAR(r.south[i], 50, 1e-9);
		EXPECT_NEAR(r.west[i], 50, 1e-9);
	}
}


TEST(ClimateStatisticsTest, radiationOfEachIntervalIsTheModelsValueAtItsMidTime) {
	ClimateDataLoader c = constantClimate(ClimateDataLoader::HOURS_PER_YEAR, 10, 0, 0, 100);
	for (unsigned int i = 0; i < ClimateDataLoader::HOURS_PER_YEAR; ++i)
		c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][i] = 400 + 400 * std::sin(2 * PI * i / 24.0);
	c.m_latitudeInDegree = 51.05;
	c.m_longitudeInDegree = 15;
	c.m_timeZone = 1;
	const RadiationSeries r = radiationSeries(c);
	ASSERT_EQ(r.horizontal.size(), 8759u);

	ReferenceModel ref(c);
	// hours around noon of a summer day and a winter morning; interval i ends at hour i
	for (std::size_t i : { std::size_t(171 * 24 + 8), std::size_t(171 * 24 + 12), std::size_t(171 * 24 + 17),
						   std::size_t(10 * 24 + 9) })
	{
		SCOPED_TRACE(i);
		EXPECT_DOUBLE_EQ(r.midTimes[i - 1], i - 0.5);
		ref.model.setTime(2007, (i - 0.5) * 3600);
		EXPECT_DOUBLE_EQ(r.horizontal[i - 1], ref.global(ref.horizontal));
		EXPECT_DOUBLE_EQ(r.south[i - 1], ref.global(ref.south));
		EXPECT_DOUBLE_EQ(r.west[i - 1], ref.global(ref.west));
		// and not at the end of the interval
		ref.model.setTime(2007, i * 3600.0);
		EXPECT_NE(r.horizontal[i - 1], ref.global(ref.horizontal));
	}
	// at 11:30 the sun stands east of south: the west wall gets only its half of the sky
	const std::size_t noon = 171 * 24 + 12;
	EXPECT_NEAR(r.west[noon - 1], 50, 1e-9);
	EXPECT_GT(r.south[noon - 1], 150);
	EXPECT_GT(r.horizontal[noon - 1], r.south[noon - 1]);
}


TEST(ClimateStatisticsTest, unevenTimePointsTakeTheRadiationAtTheirOwnMidTimes) {
	// a summer day with readings at 10, 11, 13 and 16 h; and the same in the following year, as
	// an absolute series that the model must read in the data's own year
	const double day = 171 * 86400.0;
	for (double yearOffset : { 0.0, ClimateDataLoader::SECONDS_PER_YEAR }) {
		SCOPED_TRACE(yearOffset);
		ClimateDataLoader c = timedClimate({ yearOffset + day + 10 * 3600, yearOffset + day + 11 * 3600,
											 yearOffset + day + 13 * 3600, yearOffset + day + 16 * 3600 });
		c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION] = { 300, 700, 800, 500 };
		c.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION] = { 100, 150, 120, 90 };
		c.m_latitudeInDegree = 48.8;
		c.m_longitudeInDegree = 9.2;
		c.m_timeZone = 1;
		c.m_startYear = 2020;
		const RadiationSeries r = radiationSeries(c);
		ASSERT_EQ(r.horizontal.size(), 3u);
		const double mid[] = { 10.5, 12, 14.5 };
		ReferenceModel ref(c);
		for (std::size_t k = 0; k < 3; ++k) {
			SCOPED_TRACE(k);
			EXPECT_NEAR(r.midTimes[k], (yearOffset + day) / 3600 + mid[k], 1e-9);
			ref.model.setTime(2020, yearOffset + day + mid[k] * 3600);
			EXPECT_DOUBLE_EQ(r.horizontal[k], ref.global(ref.horizontal));
			EXPECT_DOUBLE_EQ(r.south[k], ref.global(ref.south));
			EXPECT_DOUBLE_EQ(r.west[k], ref.global(ref.west));
			EXPECT_GT(r.horizontal[k], 0);
		}
	}
}


TEST(ClimateStatisticsTest, exampleClimateFileGivesConsistentStatistics) {
	ClimateDataLoader c;
	c.readClimateData(KOR::Path(VALLORN_SOURCE_DIR "/data/examples/ExteriorWall/climate/Vallornheim.epw"), false);
	const TemperatureAndRain t = temperatureAndRain(c);
	EXPECT_EQ(t.intervals, 8759u);
	EXPECT_GT(t.meanTemperature, -5);
	EXPECT_LT(t.meanTemperature, 20);
	const RainAndWind w = rainAndWind(c);
	double time = 0;
	for (double s : w.sectorTime)
		time += s;
	EXPECT_NEAR(time, 8759, 1e-6);
	EXPECT_TRUE(t.hasMeanTemperature());
	EXPECT_EQ(w.hasRain(), t.hasRainLoad());
	if (t.hasRainLoad())
		EXPECT_NEAR(w.totalRain(), t.rainLoad, 1e-6 * (1 + t.rainLoad));
	else // a file without rain data shows no rain at all, not -9999 mm per hour summed up
		EXPECT_EQ(valueText(w.totalRain(), w.hasRain(), 1), QString("n/a"));

	const RadiationSeries r = radiationSeries(c);
	ASSERT_EQ(r.south.size(), 8759u);
	double horizontal = 0, south = 0, west = 0, maximum = 0;
	for (std::size_t i = 0; i < r.south.size(); ++i) {
		EXPECT_GE(r.horizontal[i], 0);
		EXPECT_GE(r.south[i], 0);
		EXPECT_GE(r.west[i], 0);
		horizontal += r.horizontal[i];
		south += r.south[i];
		west += r.west[i];
		maximum = std::max(maximum, r.horizontal[i]);
	}
	// at 50 degrees north a south wall gets more sun over the year than a west wall, and the
	// horizontal chart's fixed range of 1500 W/m2 holds every value
	EXPECT_GT(horizontal, 0);
	EXPECT_GT(south, west);
	EXPECT_LT(maximum, 1500);
}

} // namespace
