/*	Tests of the solar radiation model: the sun position steps against values
	worked out from their formulas, the radiation on surfaces of several
	orientations, physical sanity (no direct radiation at night or on surfaces
	facing away from the sun) and the horizontal-to-normal conversion.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KOR_Exception.h"

#include "ZELM_ClimateDataLoader.h"
#include "ZELM_SolarRadiationModel.h"

#include <VallornTestSupport.h>

using ZELM::ClimateDataLoader;
using ZELM::SolarRadiationModel;

namespace {

const double PI = 3.141592653589793;
const double DEG = 0.01745329252;
const double YEAR = 31536000;

/*! Hourly climate of constant direct normal radiation I and diffuse radiation D. */
ClimateDataLoader constantRadiation(double I, double D) {
	ClimateDataLoader l;
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		l.m_data[q].assign(8760, 0.0);
	l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION].assign(8760, I);
	l.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION].assign(8760, D);
	return l;
}

/*! Sun position worked out step by step for latitude lat, longitude lonDeg (degrees), time zone tz. */
struct SunByHand {
	double apparentTime, declination, elevation, azimuth;
	SunByHand(double t, double lat, double lonDeg, double tz) {
		double lmt = t - 240 * (15 * tz - lonDeg);			// 4 minutes per degree
		if (lmt < 0) lmt += YEAR; else if (lmt > YEAR) lmt -= YEAR;
		const double B = (lmt / 86400 - 81) * 2 * PI / 365;
		apparentTime = lmt + 60 * (9.87 * std::sin(2 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B));
		if (apparentTime < 0) apparentTime += YEAR; else if (apparentTime > YEAR) apparentTime -= YEAR;
		const double n = apparentTime / 86400;
		declination = 23.45 * DEG * std::sin((n + 284) * 2 * PI / 365);
		const double hourAngle = (n - std::floor(n) - 0.5) * 2 * PI;	// 0 at solar noon
		elevation = std::asin(std::cos(hourAngle) * std::cos(declination) * std::cos(lat) + std::sin(declination) * std::sin(lat));
		const double f = n - std::floor(n);
		azimuth = std::atan2(std::sin(2 * PI * f) * std::cos(declination),
							 std::cos(2 * PI * f) * std::sin(lat) * std::cos(declination) + std::cos(lat) * std::sin(declination));
		if (azimuth < 0) azimuth += 2 * PI;
	}
};

} // namespace


TEST(SolarRadiationModel, Defaults) {
	SolarRadiationModel m;
	EXPECT_DOUBLE_EQ(m.m_latitude, 0.891863247772);
	EXPECT_DOUBLE_EQ(m.m_longitude, 0.239110107524);
	EXPECT_DOUBLE_EQ(m.m_albedo, 0.2);
	EXPECT_TRUE(m.m_surfaces.empty());
	// sun position of time 0 at the default location: midnight, the sun below the horizon
	SunByHand s(0, 0.891863247772, 0.239110107524 / DEG, 0);
	EXPECT_NEAR(m.m_elevationAngle, s.elevation, 1e-12);
	EXPECT_NEAR(m.m_declination, s.declination, 1e-9);
	EXPECT_LT(m.m_elevationAngle, 0);
}


TEST(SolarRadiationModel, AddSurface) {
	SolarRadiationModel m;
	EXPECT_EQ(m.addSurface(0, 0), 0u);
	EXPECT_EQ(m.addSurface(1e-6, 0), 0u);
	EXPECT_EQ(m.addSurface(PI, PI / 2), 1u);
	EXPECT_EQ(m.addSurface(PI + 2e-5, PI / 2), 2u);
	EXPECT_EQ(m.addSurface(PI, PI / 2 - 5e-6), 1u);
	EXPECT_EQ(m.m_surfaces.size(), 3u);
	double dir = -1, dif = -1, ang = -1;
	m.radiationLoad(2, dir, dif, ang);
	EXPECT_EQ(dir, 0);
	EXPECT_EQ(dif, 0);
	EXPECT_EQ(ang, 0);
	VallornTest::expectKORException([&]() { m.radiationLoad(3, dir, dif, ang); }, "Invalid surface ID 3.",
							 "[SolarRadiationModel::radiationLoad]");
}


TEST(SolarRadiationModel, SunPositionSteps) {
	SolarRadiationModel m;
	const double lat = 48.1 * DEG;
	const double lonDeg = 11.6;
	m.m_latitude = lat;
	m.m_longitude = lonDeg * DEG;
	m.m_climateDataLoader.m_timeZone = 1;

	// local mean time: 240 s per degree west of the zone meridian (15 deg E)
	EXPECT_NEAR(m.localMeanTime(100000), 100000 - 240 * (15 - lonDeg), 1e-6);
	EXPECT_NEAR(m.localMeanTime(10), 10 - 240 * (15 - lonDeg) + YEAR, 1e-6);
	EXPECT_DOUBLE_EQ(m.hourAngle(100000), m.localMeanTime(100000));
	// a half-hour zone shifts the solar time by half an hour against the whole zone
	m.m_climateDataLoader.m_timeZone = 1.5;
	EXPECT_NEAR(m.localMeanTime(100000), 100000 - 240 * (22.5 - lonDeg), 1e-6);
	m.m_climateDataLoader.m_timeZone = 1;

	// zones at the date line: the meridian difference goes the short way round
	m.m_climateDataLoader.m_timeZone = 12;
	m.m_longitude = -175 * DEG;			// 15 * 12 + 175 = 355 degrees, i.e. -5 degrees
	EXPECT_NEAR(m.localMeanTime(100000), 100000 + 240 * 5, 1e-6);
	m.m_climateDataLoader.m_timeZone = -12;
	m.m_longitude = 175 * DEG;
	EXPECT_NEAR(m.localMeanTime(100000), 100000 - 240 * 5, 1e-6);
	m.m_climateDataLoader.m_timeZone = 1;
	m.m_longitude = lonDeg * DEG;

	// equation of time on day 81 (B = 0): -7.53 min
	EXPECT_NEAR(m.equationOfTime(81 * 86400.0), 81 * 86400.0 - 60 * 7.53, 1e-6);

	// solar noon on day 172: the sun due south at 90 deg - latitude + declination
	const double noon = 172 * 86400.0 + 43200;
	double az = m.updateSunPosition(noon);
	const double decl = 0.409279709594 * std::sin((172.5 + 284) * 2 * PI / 365);
	EXPECT_NEAR(m.m_declination, decl, 1e-12);
	EXPECT_NEAR(az, PI, 1e-9);
	EXPECT_NEAR(m.m_elevationAngle, PI / 2 - lat + decl, 1e-9);
	// 6 h before apparent noon near the equinox: the sun rises in the east
	const double n = 80.25;
	m.updateSunPosition(n * 86400);
	const double declEq = 0.409279709594 * std::sin((n + 284) * 2 * PI / 365);
	EXPECT_NEAR(m.m_elevationAngle, std::asin(std::sin(declEq) * std::sin(lat)), 1e-9);
	EXPECT_NEAR(m.m_azimuth, std::atan2(std::cos(declEq), std::cos(lat) * std::sin(declEq)), 1e-9);
	EXPECT_NEAR(m.m_azimuth, PI / 2, 0.01);

	// whole chain against the step-by-step values for a few standard times
	for (double t : { 0.0, 3.2e6, 172 * 86400.0 + 40000, 250 * 86400.0 + 60000, YEAR - 100 }) {
		SCOPED_TRACE(t);
		SunByHand s(t, lat, lonDeg, 1);
		m.updateSunPosition(m.equationOfTime(m.localMeanTime(t)));
		EXPECT_NEAR(m.m_elevationAngle, s.elevation, 1e-6);
		EXPECT_NEAR(m.m_azimuth, s.azimuth, 1e-6);
	}
}


TEST(SolarRadiationModel, RadiationOnSurfaces) {
	SolarRadiationModel m;
	const double lat = 52 * DEG;
	m.m_latitude = lat;
	m.m_longitude = 15 * DEG;	// on the zone meridian
	m.m_climateDataLoader = constantRadiation(800, 100);
	m.m_climateDataLoader.m_timeZone = 1;
	m.m_albedo = 0.25;
	const unsigned int horiz = m.addSurface(0, 0);
	const unsigned int south = m.addSurface(PI, PI / 2);
	const unsigned int north = m.addSurface(0, PI / 2);
	const unsigned int east = m.addSurface(PI / 2, PI / 2);
	const unsigned int west = m.addSurface(3 * PI / 2, PI / 2);
	const unsigned int roof = m.addSurface(PI, 30 * DEG);

	// a summer afternoon, sun in the south-west
	const double t = 180 * 86400.0 + 15 * 3600;
	m.setTime(2020, t);
	SunByHand s(t, lat, 15, 1);
	const double h = s.elevation, A = s.azimuth;
	ASSERT_GT(h, 0.3);
	ASSERT_GT(A, PI);
	ASSERT_LT(A, 1.5 * PI);
	double dir, dif, ang;

	m.radiationLoad(horiz, dir, dif, ang);
	EXPECT_NEAR(dir, 800 * std::sin(h), 1e-6);
	EXPECT_NEAR(dif, 100, 1e-9);
	EXPECT_NEAR(ang, 1.570796327 - h, 1e-6);

	// vertical walls: cos(incidence) = cos(A - orientation) cos h, view factor 1/2 to the sky
	const double groundAndSky = 0.5 * 100 + 0.5 * 0.25 * (100 + std::sin(h) * 800);
	m.radiationLoad(south, dir, dif, ang);
	EXPECT_NEAR(dir, 800 * std::cos(A - PI) * std::cos(h), 1e-6);
	EXPECT_NEAR(ang, std::acos(std::cos(A - PI) * std::cos(h)), 1e-6);
	EXPECT_NEAR(dif, groundAndSky, 1e-6);
	m.radiationLoad(west, dir, dif, ang);
	EXPECT_NEAR(dir, 800 * std::cos(A - 1.5 * PI) * std::cos(h), 1e-6);
	// walls facing away from the sun get no direct radiation, but diffuse radiation
	for (unsigned int id : { north, east }) {
		m.radiationLoad(id, dir, dif, ang);
		EXPECT_EQ(dir, 0) << id;
		EXPECT_NEAR(ang, 1.570796327, 1e-12);
		EXPECT_NEAR(dif, groundAndSky, 1e-6);
	}
	// a south roof of 30 deg
	m.radiationLoad(roof, dir, dif, ang);
	const double c = std::cos(A - PI) * std::sin(30 * DEG) * std::cos(h) + std::cos(30 * DEG) * std::sin(h);
	const double v = std::cos(15 * DEG) * std::cos(15 * DEG);
	EXPECT_NEAR(dir, 800 * c, 1e-6);
	EXPECT_NEAR(dif, v * 100 + (1 - v) * 0.25 * (100 + std::sin(h) * 800), 1e-6);

	// a surface facing the sun receives the full direct normal radiation
	const unsigned int facing = m.addSurface(m.m_azimuth, PI / 2 - m.m_elevationAngle);
	m.setTime(2020, t);
	m.radiationLoad(facing, dir, dif, ang);
	EXPECT_NEAR(dir, 800, 1e-6);
	EXPECT_NEAR(ang, 0, 1e-3);
}


TEST(SolarRadiationModel, SouthWallAtSolarNoon) {
	SolarRadiationModel m;
	m.m_climateDataLoader = constantRadiation(500, 50);
	m.m_climateDataLoader.m_timeZone = 1;
	const unsigned int south = m.addSurface(PI, PI / 2);
	// find the standard time of apparent solar noon on day 100 by bisection of the azimuth
	double lo = 100 * 86400.0 + 6 * 3600, hi = 100 * 86400.0 + 18 * 3600;
	for (int i = 0; i < 60; ++i) {
		double mid = 0.5 * (lo + hi);
		m.updateSunPosition(m.equationOfTime(m.localMeanTime(mid)));
		(m.m_azimuth < PI ? lo : hi) = mid;
	}
	m.setTime(2020, lo);
	double dir, dif, ang;
	m.radiationLoad(south, dir, dif, ang);
	EXPECT_NEAR(ang, m.m_elevationAngle, 1e-6);
	EXPECT_NEAR(dir, 500 * std::cos(m.m_elevationAngle), 1e-4);
}


TEST(SolarRadiationModel, NightGivesNoDirectRadiation) {
	SolarRadiationModel m;
	m.m_climateDataLoader = constantRadiation(700, 40);
	m.m_climateDataLoader.m_timeZone = 1;
	m.m_albedo = 0.3;
	std::vector<unsigned int> ids = { m.addSurface(0, 0), m.addSurface(PI, PI / 2), m.addSurface(PI / 4, PI / 3),
									  m.addSurface(0, PI) };
	m.setTime(2020, 10 * 86400.0 + 1 * 3600);	// 1 am in January
	ASSERT_LT(m.m_elevationAngle, 0);
	double dir, dif, ang;
	for (unsigned int id : ids) {
		m.radiationLoad(id, dir, dif, ang);
		EXPECT_EQ(dir, 0);
		EXPECT_EQ(ang, 1.570796327);
		const double b = m.m_surfaces[id].second;
		const double v = std::cos(b / 2) * std::cos(b / 2);
		EXPECT_NEAR(dif, id == 0 ? 40 : (1 - v) * 0.3 * 40 + v * 40, 1e-9);
	}
	// no diffuse radiation at all
	m.m_climateDataLoader = constantRadiation(700, 0);
	m.setTime(2020, 10 * 86400.0 + 1 * 3600);
	for (unsigned int id : ids) {
		m.radiationLoad(id, dir, dif, ang);
		EXPECT_EQ(dif, 0);
	}
	// every hour of the year: no direct radiation with the sun below the horizon, never negative
	m.m_climateDataLoader = constantRadiation(700, 40);
	for (unsigned int hour = 0; hour < 8760; hour += 7) {
		m.setTime(2020, hour * 3600.0 + 600);
		for (unsigned int id : ids) {
			m.radiationLoad(id, dir, dif, ang);
			EXPECT_GE(dir, 0);
			EXPECT_GE(dif, 0);
			if (m.m_elevationAngle <= 0) {
				EXPECT_EQ(dir, 0);
			}
			EXPECT_LE(dir, 700 + 1e-9);
		}
	}
}


TEST(SolarRadiationModel, SunriseFadeIn) {
	SolarRadiationModel m;
	m.m_climateDataLoader = constantRadiation(1000, 0);
	m.m_climateDataLoader.m_timeZone = 1;
	const unsigned int horiz = m.addSurface(0, 0);
	// standard time at which the sun stands 0.5e-4 rad above the horizon on day 150
	double lo = 150 * 86400.0, hi = 150 * 86400.0 + 12 * 3600;
	for (int i = 0; i < 80; ++i) {
		double mid = 0.5 * (lo + hi);
		m.updateSunPosition(m.equationOfTime(m.localMeanTime(mid)));
		(m.m_elevationAngle < 0.5e-4 ? lo : hi) = mid;
	}
	m.setTime(2020, hi);
	const double h = m.m_elevationAngle;
	ASSERT_GT(h, 0);
	ASSERT_LT(h, 1e-4);
	double dir, dif, ang;
	m.radiationLoad(horiz, dir, dif, ang);
	const double x = 1 - h / 1e-4;
	EXPECT_NEAR(dir, std::sin(h) * 1000 * (1 + x * x * (2 * x - 3)), 1e-9);
	EXPECT_LT(dir, std::sin(h) * 1000);

	// the clear-sky limit is 0 below 0.001 rad
	double normal = -1;
	m.convertHorizontalToNormalRadiation(hi, 5, normal);
	EXPECT_EQ(normal, 0);
}


TEST(SolarRadiationModel, HorizontalToNormalConversion) {
	SolarRadiationModel m;
	m.m_climateDataLoader.m_timeZone = 1;
	const double t = 172 * 86400.0 + 12 * 3600;
	double normal = -1;

	// small values: direct normal = horizontal / sin h
	m.convertHorizontalToNormalRadiation(t, 100, normal);
	const double h = m.m_elevationAngle;
	ASSERT_GT(h, 0.5);
	EXPECT_NEAR(normal, 100 / std::sin(h), 1e-9);

	// large values are cut to the clear-sky beam radiation
	m.convertHorizontalToNormalRadiation(t, 5000, normal);
	const double s = m.equationOfTime(m.localMeanTime(t));
	// optical depth: linear between June 22 (day 172, 0.205) and July 22 (day 202, 0.207)
	const double day = s / 86400;
	ASSERT_GT(day, 172);
	ASSERT_LT(day, 202);
	const double depth = 0.205 + (0.207 - 0.205) * (s - 172 * 86400.0) / (30 * 86400.0);
	const double E = 1366.1 * (1 + 0.033 * std::cos(2 * PI * s / (86400.0 * 365)));
	EXPECT_NEAR(normal, E * std::exp(-depth / std::sin(h)), 1e-9);
	EXPECT_LT(normal, 5000 / std::sin(h));

	// without optical depth only the extraterrestrial radiation limits
	m.m_useOpticalDepth = false;
	m.convertHorizontalToNormalRadiation(t, 5000, normal);
	EXPECT_NEAR(normal, E, 1e-9);

	// at night and without radiation: 0
	m.convertHorizontalToNormalRadiation(172 * 86400.0, 100, normal);
	EXPECT_EQ(normal, 0);
	m.convertHorizontalToNormalRadiation(t, 0, normal);
	EXPECT_EQ(normal, 0);

	// the optical depth table: 14 points, month points at day 22
	ASSERT_EQ(m.m_opticalDepthSpline.size(), 14u);
	EXPECT_EQ(m.m_opticalDepthSpline.x()[1], 21 * 86400.0);
	EXPECT_EQ(m.m_opticalDepthSpline.x()[3], (59 + 21) * 86400.0);
	EXPECT_EQ(m.m_opticalDepthSpline.x()[13], YEAR);
	EXPECT_EQ(m.m_opticalDepthSpline.y()[7], 0.207);
}


TEST(SolarRadiationModel, ClimateErrorsPassThrough) {
	SolarRadiationModel m;
	m.addSurface(0, 0);
	// no climate data loaded: the loader refuses to interpolate
	VallornTest::expectKORException([&]() { m.setTime(2020, 1000); },
		"Hourly climate data without time points must hold 8760 values per quantity, but quantity #0 holds 0 values.",
		"[ClimateDataLoader::setTime]");
}


TEST(SolarRadiationModel, ChangedLocationAndInclinationsCountFromTheNextTime) {
	// a model that has been used, then moved and its surfaces tilted, gives the values of a
	// fresh model set up that way, by day and by night
	auto setUp = [](SolarRadiationModel & m, double lat, double roofInclination) {
		m.m_latitude = lat;
		m.m_longitude = 15 * DEG;
		m.m_climateDataLoader = constantRadiation(800, 100);
		m.m_climateDataLoader.m_timeZone = 1;
		m.addSurface(0, 0);
		m.addSurface(PI, PI / 2);
		m.addSurface(PI, roofInclination);
	};
	const double times[] = { 180 * 86400.0 + 15 * 3600, 180 * 86400.0 + 1 * 3600 };
	for (double t : times) {
		SCOPED_TRACE(t);
		SolarRadiationModel used;
		setUp(used, 52 * DEG, 30 * DEG);
		used.setTime(2020, t - 3600);
		used.m_latitude = 40 * DEG;
		used.m_surfaces[2].second = 60 * DEG;
		used.setTime(2020, t);

		SolarRadiationModel fresh;
		setUp(fresh, 40 * DEG, 60 * DEG);
		fresh.setTime(2020, t);
		EXPECT_EQ(used.m_elevationAngle, fresh.m_elevationAngle);
		EXPECT_EQ(used.m_azimuth, fresh.m_azimuth);
		for (unsigned int id = 0; id < 3; ++id) {
			double dir[2], dif[2], ang[2];
			used.radiationLoad(id, dir[0], dif[0], ang[0]);
			fresh.radiationLoad(id, dir[1], dif[1], ang[1]);
			EXPECT_EQ(dir[0], dir[1]) << id;
			EXPECT_EQ(dif[0], dif[1]) << id;
			EXPECT_EQ(ang[0], ang[1]) << id;
		}
	}
}
