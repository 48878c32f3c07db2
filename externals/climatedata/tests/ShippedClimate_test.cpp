/*	The synthetic outdoor climate shipped with the examples, read with the EPW
	reader as the solver reads it: a complete year, the location of its header,
	and values that a mid-European climate has (yearly mean temperature, solar
	radiation only while the sun is up, plausible radiation totals, the year's
	precipitation).
*/
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "ZELM_ClimateDataLoader.h"

using ZELM::ClimateDataLoader;

namespace {

const char * const EPW_FILE = VALLORN_EXAMPLES_DIR "/ExteriorWall/climate/Vallornheim.epw";

double mean(const std::vector<double> & v) {
	return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

} // namespace


TEST(ShippedClimate, ExampleYearReadsCompleteAndPlausible) {
	ClimateDataLoader l;
	l.readClimateData(EPW_FILE, false);
	EXPECT_EQ(l.m_city, "Vallornheim");
	EXPECT_NEAR(l.m_latitudeInDegree, 50.5, 1e-9);
	EXPECT_NEAR(l.m_longitudeInDegree, 9.0, 1e-9);
	EXPECT_DOUBLE_EQ(l.m_timeZone, 1);
	for (int q : { ClimateDataLoader::CQ_TEMPERATURE, ClimateDataLoader::CQ_RELATIVE_HUMIDITY,
				   ClimateDataLoader::CQ_DIRECT_RADIATION, ClimateDataLoader::CQ_DIFFUSE_RADIATION,
				   ClimateDataLoader::CQ_WIND_DIRECTION, ClimateDataLoader::CQ_WIND_VELOCITY,
				   ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION, ClimateDataLoader::CQ_AIR_PRESSURE })
	{
		SCOPED_TRACE(q);
		ASSERT_EQ(l.m_data[q].size(), 8760u);
		EXPECT_EQ(l.m_quantityFlags[q], 0);	// nothing missing, nothing out of range
	}
	const std::vector<double> & T = l.m_data[ClimateDataLoader::CQ_TEMPERATURE];
	EXPECT_NEAR(mean(T), 9.5, 1.0);
	EXPECT_GT(*std::min_element(T.begin(), T.end()), -30);
	EXPECT_LT(*std::max_element(T.begin(), T.end()), 40);
	const std::vector<double> & rh = l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
	EXPECT_GT(*std::min_element(rh.begin(), rh.end()), 5);
	EXPECT_LE(*std::max_element(rh.begin(), rh.end()), 100);

	// the direct normal radiation stays below the solar constant; at local midnight (hour 0 of
	// each day, 23:30 - 00:30 in zone +1 at 9 degrees east) it is zero all year
	const std::vector<double> & direct = l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION];
	const std::vector<double> & diffuse = l.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION];
	EXPECT_LT(*std::max_element(direct.begin(), direct.end()), 1361);
	for (unsigned int day = 0; day < 365; ++day) {
		EXPECT_EQ(direct[day * 24], 0) << "day " << day;
		EXPECT_EQ(diffuse[day * 24], 0) << "day " << day;
	}
	// diffuse radiation on the horizontal over the year, kWh/m2: a fair part of the global radiation
	const double diffuseSum = std::accumulate(diffuse.begin(), diffuse.end(), 0.0) / 1000;
	EXPECT_GT(diffuseSum, 300);
	EXPECT_LT(diffuseSum, 800);
	// the liquid precipitation of the file, snow water included: 780.1 mm in 1023 wet hours,
	// nothing missing and no hour above the plausible 100 mm/h
	const std::vector<double> & rain = l.m_data[ClimateDataLoader::CQ_RAIN];
	ASSERT_EQ(rain.size(), 8760u);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RAIN], 0);
	EXPECT_NEAR(std::accumulate(rain.begin(), rain.end(), 0.0), 780.1, 0.05);
	EXPECT_EQ(std::count_if(rain.begin(), rain.end(), [](double r) { return r > 0; }), 1023);
}
