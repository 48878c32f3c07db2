/*	Tests of the adaptive indoor and ground climate formulas and their time-series functions.

	Expected values are computed by hand from the formulas. Saturation vapour pressures are
	those of Lowe's polynomial over water:
	  p_sat(283.15 K) = 1227.0737 Pa, p_sat(288.15 K) = 1704.1902 Pa,
	  p_sat(294.25 K) = 2501.1979 Pa, p_sat(296.15 K) = 2808.4230 Pa.
*/
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ZELM_ClimateDataLoader.h"

#include "VALLORN_ClimateCond.h"
#include "VALLORN_ClimateFormulas.h"

#include "ProjectTestFixtures.h"

using namespace VALLORN;
using VallornTest::constantYear;

namespace {

const double HOUR = 3600;
const int DAYS_PER_MONTH[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

/*! Hourly year whose temperature equals the month number (0 in January ... 11 in December). */
ZELM::ClimateDataLoader monthStepYear() {
	ZELM::ClimateDataLoader c = constantYear(0, 80);
	std::vector<double> & T = c.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	unsigned int h = 0;
	for (int m = 0; m < 12; ++m)
		for (int k = 0; k < DAYS_PER_MONTH[m] * 24; ++k)
			T[h++] = m;
	return c;
}

/*! Value of a computed condition at point i. */
double at(const ClimateCond & c, std::size_t i) { return c.m_data.y()[i]; }

} // namespace


TEST(ClimateFormulas, runningMeanTrapezoidWindow) {
	// linear ramp v = t in hours: every trapezoid mean is exact
	std::vector<double> t, v, out;
	for (int i = 0; i < 48; ++i) {
		t.push_back(i * HOUR);
		v.push_back(i);
	}
	ASSERT_TRUE(runningMean(t, v, 24, out));
	EXPECT_EQ(out[0], 0);
	EXPECT_NEAR(out[10], 5.0, 1e-12);	// mean of 0..10 h since the first point
	EXPECT_NEAR(out[24], 12.0, 1e-12);	// window reaches exactly back to the first point
	EXPECT_NEAR(out[30], 18.0, 1e-12);	// mean of hours 6 to 30
	EXPECT_NEAR(out[47], 35.0, 1e-12);	// mean of hours 23 to 47

	// window start between two points: 2 h spacing, 3 h window, at 10 h the window starts at
	// 7 h with the interpolated value 7, the mean of the line from 7 to 10 is 8.5
	std::vector<double> t2, v2;
	for (int i = 0; i < 8; ++i) {
		t2.push_back(2 * i * HOUR);
		v2.push_back(2 * i);
	}
	ASSERT_TRUE(runningMean(t2, v2, 3, out));
	EXPECT_NEAR(out[5], 8.5, 1e-12);

	// zig-zag 0, 2, 0, 2 with a 2 h window: both trapezoids of the window hold 1 h * (0 + 2) / 2
	std::vector<double> t3 = { 0, HOUR, 2 * HOUR, 3 * HOUR }, v3 = { 0, 2, 0, 2 };
	ASSERT_TRUE(runningMean(t3, v3, 2, out));
	EXPECT_NEAR(out[1], 1.0, 1e-12);
	EXPECT_NEAR(out[2], 1.0, 1e-12);
	EXPECT_NEAR(out[3], 1.0, 1e-12);
}

TEST(ClimateFormulas, runningMeanStandardYearAndFailures) {
	std::vector<double> t, out;
	std::vector<double> v(8760, 7.5);
	ASSERT_TRUE(runningMean(t, v, 24, out));
	ASSERT_EQ(t.size(), 8760u);
	EXPECT_EQ(t[1], HOUR);
	EXPECT_EQ(t.back(), 8759 * HOUR);
	for (std::size_t i = 0; i < out.size(); i += 97)
		EXPECT_NEAR(out[i], 7.5, 1e-12);

	std::vector<double> empty;
	std::vector<double> v8759(8759, 1.0);
	EXPECT_FALSE(runningMean(empty, v8759, 24, out));
	EXPECT_FALSE(runningMean(empty, std::vector<double>(), 24, out));
	std::vector<double> repeated = { 0, HOUR, HOUR }, v3 = { 1, 2, 3 };
	EXPECT_FALSE(runningMean(repeated, v3, 24, out));
	std::vector<double> shortT = { 0, HOUR };
	EXPECT_FALSE(runningMean(shortT, v3, 24, out));
	std::vector<double> t3 = { 0, HOUR, 2 * HOUR };
	EXPECT_FALSE(runningMean(t3, v3, 0, out));
}

TEST(ClimateFormulas, blockMeanCountsFromFirstPoint) {
	std::vector<double> t, v, out;
	for (int i = 0; i < 48; ++i) {
		t.push_back(5000 + i * HOUR);
		v.push_back(i);
	}
	ASSERT_TRUE(blockMean(t, v, 24, out));
	EXPECT_EQ(out[0], 11.5);	// (0 + ... + 23) / 24
	EXPECT_EQ(out[23], 11.5);
	EXPECT_EQ(out[24], 35.5);	// (24 + ... + 47) / 24
	// the mean is not weighted by time
	std::vector<double> t2 = { 0, 1, 86399, 86400 }, v2 = { 1, 2, 6, 10 };
	ASSERT_TRUE(blockMean(t2, v2, 24, out));
	EXPECT_EQ(out[0], 3);
	EXPECT_EQ(out[2], 3);
	EXPECT_EQ(out[3], 10);
	std::vector<double> empty;
	EXPECT_FALSE(blockMean(empty, std::vector<double>(8759, 1.0), 24, out));
	EXPECT_FALSE(blockMean(t2, v2, 0, out));
}

TEST(ClimateFormulas, monthOfYear) {
	EXPECT_EQ(monthOfYear(0), 0);
	EXPECT_EQ(monthOfYear(31536000), 0);
	EXPECT_EQ(monthOfYear(-3600), 11);
	EXPECT_EQ(monthOfYear(31 * 86400), 1);
	EXPECT_EQ(monthOfYear(31 * 86400 - 1), 0);
	EXPECT_EQ(monthOfYear(59 * 86400 - 1), 1);
	EXPECT_EQ(monthOfYear(334 * 86400), 11);
	EXPECT_EQ(monthOfYear(2 * 31536000 + 181 * 86400), 6);
}

TEST(ClimateFormulas, annualMeanAndAmplitude) {
	ZELM::ClimateDataLoader c = monthStepYear();
	double mean, amp;
	ASSERT_TRUE(annualMeanAndAmplitude(c.m_data[0], std::vector<double>(), mean, amp));
	// sum over months of m * days / 365 = 2017 / 365
	EXPECT_NEAR(mean, 2017.0 / 365, 1e-12);
	EXPECT_NEAR(amp, 5.5, 1e-12);	// (11 - 0) / 2
	EXPECT_FALSE(annualMeanAndAmplitude(std::vector<double>(), std::vector<double>(), mean, amp));
	EXPECT_FALSE(annualMeanAndAmplitude(std::vector<double>(3, 1.0), std::vector<double>(2, 1.0), mean, amp));
}

TEST(ClimateFormulas, ashrae160Simplified) {
	struct Case { double Tout; bool cooling; double Tin; double rh; };
	const Case cases[] = {
		{ 18.3, false, 21.1, 0.683 },	// RH (18.3 + 50) / 100
		{ 20, false, 22.8, 0.7 },		// 20 + 2.8; daily mean 20 gives 0.7
		{ 20, true, 22.8, 0.7 },
		{ 25, false, 27.8, 0.7 },
		{ 25, true, 23.9, 0.7 },
		{ -10, false, 21.1, 0.4 },
		{ 0, false, 21.1, 0.5 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.Tout);
		ZELM::ClimateDataLoader clim = constantYear(c.Tout, 50);
		ClimateCond T, RH;
		ASHRAE160SimplifiedParameters para;
		para.m_cooling = c.cooling;
		ASSERT_TRUE(ashrae160SimplifiedIndoorClimate(T, RH, &clim, para));
		EXPECT_EQ(T.m_kind, ClimateCond::K_TabulatedData);
		EXPECT_EQ(RH.m_kind, ClimateCond::K_TabulatedData);
		ASSERT_EQ(T.m_data.size(), 8760u);
		EXPECT_EQ(T.m_data.x()[100], 100 * HOUR);
		EXPECT_NEAR(at(T, 100), c.Tin + 273.15, 1e-9);
		EXPECT_NEAR(at(RH, 100), c.rh, 1e-9);
	}
	ClimateCond T, RH;
	EXPECT_FALSE(ashrae160SimplifiedIndoorClimate(T, RH, nullptr, ASHRAE160SimplifiedParameters()));
	ZELM::ClimateDataLoader shortYear = constantYear(10, 50);
	shortYear.m_data[0].resize(8759);
	EXPECT_FALSE(ashrae160SimplifiedIndoorClimate(T, RH, &shortYear, ASHRAE160SimplifiedParameters()));
}

TEST(ClimateFormulas, ashrae160Intermediate) {
	// outdoor 10 C, 50 %: running mean 10 <= 18.3 gives 294.25 K indoors;
	// pv = 0.5 * 1227.0737 = 613.5368 Pa, dp = G * 136000 / (A * V)
	ZELM::ClimateDataLoader clim = constantYear(10, 50);
	struct Case { unsigned int bedrooms; bool tub; int vent; double rh; };
	const Case cases[] = {
		{ 0, false, 0, 0.5560055 },		// G 8e-5, A 5.6e-5, V 250: dp 777.14 Pa, (613.54 + 777.14) / 2501.20
		{ 1, false, 0, 0.5560055 },
		{ 2, false, 0, 0.6336825 },		// G 1e-4: dp 971.43
		{ 3, false, 0, 0.7113596 },		// G 1.2e-4: dp 1165.71
		{ 5, false, 0, 0.7890367 },		// G 1.4e-4: dp 1360
		{ 5, true, 0, 0.8472945 },		// G 1.55e-4: dp 1505.71
		{ 0, false, 1, 0.8667137 },		// A 2.8e-5: dp 1554.29
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.bedrooms);
		ASHRAE160IntermediateParameters p;
		p.m_bedrooms = c.bedrooms;
		p.m_jettedTub = c.tub;
		p.m_ventilation = c.vent;
		ClimateCond T, RH;
		ASSERT_TRUE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
		EXPECT_NEAR(at(T, 500), 294.25, 1e-9);
		EXPECT_NEAR(at(RH, 500), c.rh, 1e-6);
	}
	ClimateCond T, RH;
	ASHRAE160IntermediateParameters p;
	// user ventilation 0.5 1/h = 1.3889e-4 1/s: dp 313.34 Pa, RH 0.3705748
	p.m_ventilation = 2;
	p.m_airChangeRate = 0.5;
	ASSERT_TRUE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
	EXPECT_NEAR(at(RH, 0), 0.3705748, 1e-6);
	p.m_airChangeRate = 0;
	EXPECT_FALSE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
	p.m_ventilation = 3;
	EXPECT_FALSE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
	// with cooling: (0.4 k pv + 0.004) / k = 0.4 * 613.54 + 651.60 = 897.01 Pa, RH 0.3586326
	p = ASHRAE160IntermediateParameters();
	p.m_cooling = true;
	ASSERT_TRUE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
	EXPECT_NEAR(at(RH, 0), 0.3586326, 1e-6);
	// dehumidification caps at the set point, and every humidity at 1
	p = ASHRAE160IntermediateParameters();
	p.m_dehumidification = true;
	p.m_humiditySetpoint = 0.45;
	ASSERT_TRUE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
	EXPECT_DOUBLE_EQ(at(RH, 0), 0.45);
	p = ASHRAE160IntermediateParameters();
	p.m_occupancy = 1;
	p.m_moistureGenerationRate = 1e-2;
	ASSERT_TRUE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
	EXPECT_EQ(at(RH, 0), 1.0);
	// missing data, unequal series and a building without volume fail
	EXPECT_FALSE(ashrae160IntermediateIndoorClimate(T, RH, nullptr, ASHRAE160IntermediateParameters()));
	ZELM::ClimateDataLoader unequal = clim;
	unequal.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY].resize(100);
	EXPECT_FALSE(ashrae160IntermediateIndoorClimate(T, RH, &unequal, ASHRAE160IntermediateParameters()));
	p = ASHRAE160IntermediateParameters();
	p.m_buildingVolume = 0;
	EXPECT_FALSE(ashrae160IntermediateIndoorClimate(T, RH, &clim, p));
}

TEST(ClimateFormulas, wta2014) {
	WTA2014IndoorParameters p;
	p.m_lowTemperature = 20;
	p.m_highTemperature = 24;
	p.m_lowRelativeHumidity = 30;
	p.m_highRelativeHumidity = 60;
	struct Case { double Tout, Tin, rh; };
	const Case cases[] = {
		{ 15, 22, 0.55 },	// T midpoint; w = 25 / 30: (1/6) 0.3 + (5/6) 0.6
		{ 5, 20, 0.45 },	// w = 0.5: midpoint of the humidities
		{ 10, 20, 0.5 },	// w = 2/3
		{ 20, 24, 0.6 },
		{ -15, 20, 0.3 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.Tout);
		ZELM::ClimateDataLoader clim = constantYear(c.Tout, 99);
		ClimateCond T, RH;
		ASSERT_TRUE(wta2014IndoorClimate(T, RH, &clim, p));
		EXPECT_NEAR(at(T, 42), c.Tin + 273.15, 1e-9);
		EXPECT_NEAR(at(RH, 42), c.rh, 1e-12);
	}
}

TEST(ClimateFormulas, wta2025Indoor) {
	// outdoor 15 C, 80 %: T_in = 21 + 4 * (15 - 10) / 10 = 23 C; X = 4.25 - 4 * (15 + 5) / 25 = 1.05 g/m3;
	// rho = 0.8 * 1704.1902 / (461.89 * 288.15) = 0.010243559 kg/m3;
	// RH = (0.00105 + rho) * 461.89 * 296.15 / 2808.4230 = 0.5500708
	ZELM::ClimateDataLoader clim = constantYear(15, 80);
	WTA2025IndoorParameters p;
	ClimateCond T, RH;
	ASSERT_TRUE(wta2025IndoorClimate(T, RH, &clim, p));
	EXPECT_NEAR(at(T, 7), 296.15, 1e-9);
	EXPECT_NEAR(at(RH, 7), 0.5500708, 1e-6);

	// above the upper threshold: 25 C with the limit, else the line continued: 25 + 0.4 * 5 = 27 C
	ZELM::ClimateDataLoader warm = constantYear(25, 50);
	ASSERT_TRUE(wta2025IndoorClimate(T, RH, &warm, p));
	EXPECT_NEAR(at(T, 7), 25 + 273.15, 1e-9);
	p.m_limitTemperature = false;
	ASSERT_TRUE(wta2025IndoorClimate(T, RH, &warm, p));
	EXPECT_NEAR(at(T, 7), 27 + 273.15, 1e-9);

	ZELM::ClimateDataLoader unequal = clim;
	unequal.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY].pop_back();
	EXPECT_FALSE(wta2025IndoorClimate(T, RH, &unequal, p));
	EXPECT_FALSE(wta2025IndoorClimate(T, RH, nullptr, p));
}

TEST(ClimateFormulas, wta2025Ground) {
	// monthly step year: Tm = 2017 / 365 = 5.5260274 C, amplitude 5.5 K;
	// k = sqrt(pi / (0.0048 * 8760)) = 0.2733394 1/m
	ZELM::ClimateDataLoader clim = monthStepYear();
	WTA2025GroundParameters p;
	p.m_depth = 0;
	p.m_relativeHumidity = 1.2;
	ClimateCond T, RH;
	ASSERT_TRUE(wta2025GroundClimate(T, RH, &clim, p));
	ASSERT_EQ(T.m_data.size(), 8760u);
	// depth 0: 5.5 cos(2 pi (0 - 4704) / 8760) + 5.5260274 + 273.15
	EXPECT_NEAR(at(T, 0), 273.3238765, 1e-6);
	EXPECT_NEAR(at(T, 1000), 273.8099737, 1e-6);	// t = 1000 h
	EXPECT_EQ(at(RH, 0), 1.0);						// humidity limited to 1
	// depth 1 m: amplitude damped by exp(-0.2733394) = 0.7608345 and the phase shifted by 0.2733394
	p.m_depth = 1;
	p.m_relativeHumidity = -0.1;
	ASSERT_TRUE(wta2025GroundClimate(T, RH, &clim, p));
	EXPECT_NEAR(at(T, 0), 275.0152626, 1e-6);
	EXPECT_NEAR(at(T, 1000), 274.5847064, 1e-6);
	EXPECT_EQ(at(RH, 0), 0.0);
	p.m_diffusivity = 0;
	EXPECT_FALSE(wta2025GroundClimate(T, RH, &clim, p));
	EXPECT_FALSE(wta2025GroundClimate(T, RH, nullptr, WTA2025GroundParameters()));
}
