/*	Tests of the EPW reader on small synthetic weather files written by the tests. */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "ZELM_ClimateDataLoader.h"

#include <VallornTestSupport.h>

using ZELM::ClimateDataLoader;

namespace {

const char * const FID = "[ClimateDataLoader::readClimateDataEPW]";

/*! Values of the synthetic year at hour i. */
double temperature(unsigned int i)	{ return -5.0 + (i % 24); }
double humidity(unsigned int i)		{ return 50.0 + (i % 40); }
double pressure(unsigned int i)		{ return 100000.0 + i; }
double longwave(unsigned int i)		{ return 300.0 + (i % 10); }
double directNormal(unsigned int i)	{ return (i % 500) * 1.0; }
double diffuse(unsigned int i)		{ return (i % 200) * 1.0; }
double windDir(unsigned int i)		{ return (i % 360) * 1.0; }
double windSpeed(unsigned int i)	{ return (i % 10) / 2.0; }
double skyCover(unsigned int i)		{ return (i % 11) * 1.0; }

/*! Liquid precipitation depth in mm (field 33) and the hours it covers (field 34) at hour i:
	1.0 mm in one hour at every third hour, none otherwise; the precipitable water (field 28)
	is 3.5 cm throughout and must never show up as rain.
*/
double rainDepth(unsigned int i)	{ return i % 3 == 0 ? 1.0 : 0.0; }
const char * const PRECIPITABLE_WATER = "3.5";

/*! Month and day (both from 1) of a day of the 365-day year (from 0). */
std::pair<unsigned int, unsigned int> monthDay(unsigned int dayOfYear) {
	static const unsigned int DAYS[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	unsigned int m = 0;
	while (dayOfYear >= DAYS[m])
		dayOfYear -= DAYS[m++];
	return std::make_pair(m + 1, dayOfYear + 1);
}

/*! A synthetic EPW file with the given number of data lines, one per hour of the year in order. */
std::string epw(unsigned int hours, const std::string & timeZone = "1.0", const std::string & line7 = "COMMENTS 2,Second comment",
				unsigned int missingTemperatureHour = 99999)
{
	std::ostringstream s;
	s << "LOCATION,\"Testville, North\",-,Testland,Synthetic source,012345,51.05,13.75," << timeZone << ",112.0\r\n";
	s << "DESIGN CONDITIONS,0\n";
	s << "TYPICAL/EXTREME PERIODS,0\n";
	s << "GROUND TEMPERATURES,0\n";
	s << "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n";
	s << "COMMENTS 1, Synthetic data for tests \n";
	s << line7 << "\n";
	if (line7.find("COMMENTS") != std::string::npos)
		s << "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";
	for (unsigned int i = 0; i < hours; ++i) {
		const std::pair<unsigned int, unsigned int> md = monthDay(i / 24);
		s << 2009 + (i > 8000 ? 1 : 0) << "," << md.first << "," << md.second << "," << 1 + i % 24 << ",60,?9?9?9?9E0?9?9?9?9*9?9?9?9?9?9?9?9?9*_*9*9*9?9*9,";
		s << (i == missingTemperatureHour ? 99.9 : temperature(i)) << ",0.5," << humidity(i) << "," << pressure(i) << ",0,0,"
		  << longwave(i) << ",0," << directNormal(i) << "," << diffuse(i) << ",0,0,0,0,"
		  << windDir(i) << "," << windSpeed(i) << "," << skyCover(i) << ",5,9999,999999,9,999999999," << PRECIPITABLE_WATER << ",0.1,0,88,0.0,"
		  << rainDepth(i) << ",1.0\r\n";
	}
	return s.str();
}

} // namespace


TEST(EPWReader, FullYear) {
	VallornTest::TempDir dir;
	const std::string fname = dir.writeFile("year.epw", epw(8760, "1.0", "COMMENTS 2,Second comment", 5));
	ClimateDataLoader l;
	l.m_dataTimePoints = { 1, 2 };
	l.readClimateData(fname, false);
	EXPECT_EQ(l.m_city, "Testville, North");	// quoted field with a comma, quotes removed
	EXPECT_EQ(l.m_country, "Testland");
	EXPECT_EQ(l.m_source, "Synthetic source");
	EXPECT_EQ(l.m_wmoCode, "012345");
	EXPECT_DOUBLE_EQ(l.m_latitudeInDegree, 51.05);
	EXPECT_DOUBLE_EQ(l.m_longitudeInDegree, 13.75);
	EXPECT_DOUBLE_EQ(l.m_timeZone, 1);
	EXPECT_DOUBLE_EQ(l.m_elevation, 112);
	EXPECT_EQ(l.m_comment, "Synthetic data for tests\nSecond comment");
	EXPECT_EQ(l.m_startYear, 2009);
	EXPECT_TRUE(l.m_dataTimePoints.empty());
	ASSERT_EQ(l.m_skyCover.size(), 8760u);
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		ASSERT_EQ(l.m_data[q].size(), 8760u);
	for (unsigned int i : { 0u, 1u, 4u, 6u, 4000u, 8759u }) {
		SCOPED_TRACE(i);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE][i], temperature(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][i], humidity(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][i], pressure(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION][i], longwave(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][i], directNormal(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][i], diffuse(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_WIND_DIRECTION][i], windDir(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_WIND_VELOCITY][i], windSpeed(i));
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_RAIN][i], rainDepth(i));
		EXPECT_DOUBLE_EQ(l.m_skyCover[i], skyCover(i));
	}
	// the missing marker 99.9 becomes -9999
	EXPECT_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE][5], -9999);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_TEMPERATURE], 2);
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_TEMPERATURE].first, 5);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RAIN], 0);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_DIRECT_RADIATION], 0);
	EXPECT_NO_THROW(l.setTime(2009, 1000));
}


TEST(EPWReader, HeaderOnlyAndHalfHourZones) {
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	l.m_data[0] = { 1, 2 };
	// a half-hour zone (India) keeps its half hour
	l.readClimateData(dir.writeFile("india.epw", epw(3, "5.5")), true);
	EXPECT_DOUBLE_EQ(l.m_timeZone, 5.5);
	EXPECT_EQ(l.m_city, "Testville, North");
	EXPECT_EQ(l.m_data[0], std::vector<double>({ 1, 2 }));
	l.readClimateData(dir.writeFile("nf.epw", epw(0, "-3.5")), true);
	EXPECT_DOUBLE_EQ(l.m_timeZone, -3.5);
}


TEST(EPWReader, WithoutSecondCommentLine) {
	// line 7 is the data periods line itself: the data start at line 8
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	l.readClimateData(dir.writeFile("nocomment.epw", epw(8760, "1", "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31")), false);
	EXPECT_EQ(l.m_comment, "Synthetic data for tests");
	EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE][0], temperature(0));
}


TEST(EPWReader, ShortAndBrokenFiles) {
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	const std::string fname = dir.writeFile("short.epw", epw(8000));
	KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateDataEPW(fname, false); });
	ASSERT_EQ(ex.messageStack().size(), 3u);
	EXPECT_EQ(ex.messageStack()[0].m_what, "Line 8009 of '" + fname + "' is missing: the file ends after 8000 data "
			  "lines, but the year has 8760 hours, one data line each (the first hour missing is month 11, day 30, hour 9).");
	EXPECT_EQ(ex.messageStack()[1].m_what, "Error reading file '" + fname + "' for hour 8000.");
	EXPECT_EQ(ex.messageStack()[2].m_what, "Error reading file '" + fname + "'.");
	EXPECT_EQ(ex.messageStack()[2].m_where, FID);

	// a field that is no number: the hour and the file are named
	std::string broken = epw(8760);
	std::size_t pos = broken.find("\n2009,1,1,1,60,");
	pos = broken.find("\n", pos + 1);	// line of hour 1
	std::size_t field6 = pos + 1;
	for (int i = 0; i < 6; ++i)
		field6 = broken.find(',', field6) + 1;
	broken.replace(field6, broken.find(',', field6) - field6, "warm");
	const std::string bname = dir.writeFile("broken.epw", broken);
	ex = VallornTest::catchKORException([&]() { l.readClimateDataEPW(bname, false); });
	EXPECT_EQ(std::string(ex.what()), "Error reading file '" + bname + "'.");
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading file '" + bname + "' for hour 1.")) << VallornTest::stackText(ex);
	EXPECT_TRUE(VallornTest::stackHas(ex, "Could not convert 'warm' into value.")) << VallornTest::stackText(ex);

	VallornTest::expectKORException([&]() { l.readClimateDataEPW(dir.writeFile("empty.epw", ""), false); },
							 "Error reading file '" + dir.path("empty.epw") + "'.", FID);
	ex = VallornTest::catchKORException([&]() { l.readClimateDataEPW(dir.writeFile("bad1.epw", "LOCATION,a,b\n"), false); });
	EXPECT_EQ(ex.messageStack()[0].m_what, "Error reading line 1, bad format.");
	ex = VallornTest::catchKORException([&]() { l.readClimateDataEPW(dir.writeFile("empty2.epw", ""), true); });
	EXPECT_EQ(ex.messageStack()[0].m_what, "Error reading line 1.");
	// a binary file is refused, not read
	ex = VallornTest::catchKORException([&]() { l.readClimateData(dir.writeFile("bin.epw", std::string("CLDFRLZ!\x01\0\0\0", 12)), false); });
	EXPECT_EQ(std::string(ex.what()), "Error reading climate data file.");
}


TEST(EPWReader, NonFiniteValuesAreRefusedWithTheirLine) {
	// numbers that parse but are no values: each is named with its field, line and file
	VallornTest::TempDir dir;
	for (const char * text : { "inf", "-inf", "nan", "1e999" }) {
		SCOPED_TRACE(text);
		std::string data = epw(8760);
		std::size_t pos = data.find("\n2009,1,1,1,60,");
		pos = data.find("\n", pos + 1);	// line of hour 1, line 10 of the file
		std::size_t field7 = pos + 1;
		for (int i = 0; i < 6; ++i)
			field7 = data.find(',', field7) + 1;
		data.replace(field7, data.find(',', field7) - field7, text);
		const std::string fname = dir.writeFile("nonfinite.epw", data);
		ClimateDataLoader l;
		KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateDataEPW(fname, false); });
		EXPECT_EQ(std::string(ex.what()), "Error reading file '" + fname + "'.");
		EXPECT_TRUE(VallornTest::stackHas(ex, "Value '" + std::string(text) + "' in field 7 of line 10 of '" + fname +
										  "' is not a finite number.")) << VallornTest::stackText(ex);
	}
}


namespace {

/*! The EPW file of epw(8760) with fields 33 and 34 of the data lines of the given hours
	replaced (hours in increasing order).
*/
std::string withRainFields(const std::vector<std::pair<unsigned int, std::pair<std::string, std::string> > > & lines) {
	std::string data = epw(8760);
	std::size_t start = data.find("\n2009,1,1,1,60,") + 1;
	unsigned int hour = 0;
	for (const auto & l : lines) {
		for (; hour < l.first; ++hour)
			start = data.find('\n', start) + 1;
		std::size_t field33 = start;
		for (int k = 0; k < 33; ++k)
			field33 = data.find(',', field33) + 1;
		const std::size_t end = data.find('\r', field33);
		data.replace(field33, end - field33, l.second.first + "," + l.second.second);
	}
	return data;
}

} // namespace


TEST(EPWReader, RainIsDepthOverPeriodWithMissingMarkers) {
	// field 33 is the depth in mm (missing: 999), field 34 the hours it covers (missing: 99,
	// where 99 and 0 count as one hour); the rate is in mm/h
	struct Case {
		unsigned int	hour;
		const char *	depth;
		const char *	period;
		double			rate;
	};
	const double MISSING = ClimateDataLoader::MISSING_VALUE;
	const Case cases[] = {
		{ 10, "2.4", "1", 2.4 },
		{ 11, "6.0", "3", 2.0 },		// collected over three hours
		{ 12, "1.5", "0", 1.5 },		// no period: one hour
		{ 13, "1.5", "99", 1.5 },		// missing period: one hour
		{ 14, "0", "6", 0 },
		{ 15, "999", "1", MISSING },	// missing depth
		{ 16, "999", "99", MISSING },
		{ 17, "999.0", "0", MISSING },	// the marker written as a decimal
		{ 18, "99", "1", 99 },			// the period's marker is a depth like any other
		{ 19, "9.99", "1", 9.99 },
	};
	std::vector<std::pair<unsigned int, std::pair<std::string, std::string> > > lines;
	for (const Case & c : cases)
		lines.push_back({ c.hour, { c.depth, c.period } });
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	l.readClimateData(dir.writeFile("rain.epw", withRainFields(lines)), false);
	const std::vector<double> & rain = l.m_data[ClimateDataLoader::CQ_RAIN];
	ASSERT_EQ(rain.size(), 8760u);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.hour);
		EXPECT_DOUBLE_EQ(rain[c.hour], c.rate);
	}
	EXPECT_DOUBLE_EQ(rain[9], rainDepth(9));	// neighbours untouched
	EXPECT_DOUBLE_EQ(rain[20], rainDepth(20));
	// a missing value is flagged and, like every missing rain value, gives no rain
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RAIN], 2);
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_RAIN].first, 15);
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_RAIN].second, -1);

	// the rain stands for the middle of its hour: at 10:30 the value of hour 10, at 11:00
	// halfway to that of hour 11, at 15:30 (missing) no rain
	l.setTime(2009, 10 * 3600 + 1800);
	EXPECT_DOUBLE_EQ(l.m_currentData[ClimateDataLoader::CQ_RAIN], 2.4);
	l.setTime(2009, 11 * 3600);
	EXPECT_DOUBLE_EQ(l.m_currentData[ClimateDataLoader::CQ_RAIN], 2.2);
	l.setTime(2009, 15 * 3600 + 1800);
	EXPECT_DOUBLE_EQ(l.m_currentData[ClimateDataLoader::CQ_RAIN], 0);
}


TEST(EPWReader, RainOfAYearWithAllMarkersIsMissing) {
	std::vector<std::pair<unsigned int, std::pair<std::string, std::string> > > lines;
	for (unsigned int i = 0; i < 8760; ++i)
		lines.push_back({ i, { "999", "99" } });
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	l.readClimateData(dir.writeFile("norain.epw", withRainFields(lines)), false);
	const std::vector<double> & rain = l.m_data[ClimateDataLoader::CQ_RAIN];
	ASSERT_EQ(rain.size(), 8760u);
	EXPECT_EQ(std::count(rain.begin(), rain.end(), ClimateDataLoader::MISSING_VALUE), 8760);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RAIN], 1 | 2);
}


TEST(EPWReader, RainFieldsThatAreNoNumbersNameTheirLine) {
	VallornTest::TempDir dir;
	for (const auto & f : { std::make_pair("wet", "1"), std::make_pair("1.0", "inf") }) {
		SCOPED_TRACE(f.first);
		const std::string fname = dir.writeFile("badrain.epw", withRainFields({ { 1, { f.first, f.second } } }));
		ClimateDataLoader l;
		KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateDataEPW(fname, false); });
		EXPECT_EQ(std::string(ex.what()), "Error reading file '" + fname + "'.");
		EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading file '" + fname + "' for hour 1.")) << VallornTest::stackText(ex);
	}
}


namespace {

/*! The lines of a text (split at '\n', the line ends kept out). */
std::vector<std::string> splitLines(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t start = 0;
	for (std::size_t pos; (pos = text.find('\n', start)) != std::string::npos; start = pos + 1)
		lines.push_back(text.substr(start, pos - start));
	if (start < text.size())
		lines.push_back(text.substr(start));
	return lines;
}

std::string joinLines(const std::vector<std::string> & lines) {
	std::string s;
	for (const std::string & l : lines)
		s += l + "\n";
	return s;
}

/*! Index of the first data line in the lines of epw(): location, six header lines, data periods. */
const std::size_t FIRST_DATA_LINE = 8;

/*! A data line of epw() with its month, day and hour fields set. */
std::string withDate(std::string line, int month, int day, int hour) {
	const std::size_t rest = line.find(',', line.find(',', line.find(',', line.find(',') + 1) + 1) + 1);
	return line.substr(0, line.find(',') + 1) + std::to_string(month) + "," + std::to_string(day) + "," +
		   std::to_string(hour) + line.substr(rest);
}

/*! A fault in the data lines of a year: the file's lines are changed, the reader must refuse
	the file with a message that holds the given text.
*/
struct OrderCase {
	const char *	name;
	std::function<void(std::vector<std::string> &)> change;
	std::string		expected;
};

std::ostream & operator<<(std::ostream & os, const OrderCase & c) { return os << c.name; }

class EPWHourOrder : public ::testing::TestWithParam<OrderCase> {};

} // namespace


TEST_P(EPWHourOrder, IsRefusedNamingTheLine) {
	VallornTest::TempDir dir;
	std::vector<std::string> lines = splitLines(epw(8760));
	GetParam().change(lines);
	const std::string fname = dir.writeFile("order.epw", joinLines(lines));
	ClimateDataLoader l;
	KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateData(fname, false); });
	const std::string expected = KOR::FormatText(GetParam().expected).arg(fname).str();
	EXPECT_TRUE(VallornTest::stackHas(ex, expected)) << VallornTest::stackText(ex);
}

INSTANTIATE_TEST_SUITE_P(Faults, EPWHourOrder, ::testing::Values(
	// a July hour in place of 1 January 13:00 (lines 21 and 4509 of the file swapped)
	OrderCase{ "swapped", [](std::vector<std::string> & l) { std::swap(l[FIRST_DATA_LINE + 12], l[FIRST_DATA_LINE + 4500]); },
			   "Line 21 of '%1' holds month 7, day 7, hour 13, but month 1, day 1, hour 13 belongs there. The data lines "
			   "must hold every hour of the year once, in order. Hours before it are missing, or lines are out of order." },
	OrderCase{ "duplicated", [](std::vector<std::string> & l) {
				   l.insert(l.begin() + FIRST_DATA_LINE + 12, l[FIRST_DATA_LINE + 12]); },
			   "Line 22 of '%1' holds month 1, day 1, hour 13, but month 1, day 1, hour 14 belongs there. The data lines "
			   "must hold every hour of the year once, in order. The line repeats the hour of the line before it." },
	OrderCase{ "missing", [](std::vector<std::string> & l) { l.erase(l.begin() + FIRST_DATA_LINE + 12); },
			   "Line 21 of '%1' holds month 1, day 1, hour 14, but month 1, day 1, hour 13 belongs there. The data lines "
			   "must hold every hour of the year once, in order. Hours before it are missing, or lines are out of order." },
	OrderCase{ "no hour of the year", [](std::vector<std::string> & l) {
				   l[FIRST_DATA_LINE + 30] = withDate(l[FIRST_DATA_LINE + 30], 2, 31, 7); },
			   "Line 39 of '%1' has month 2, day 31, hour 7, which is no hour of the year." },
	OrderCase{ "hour 0", [](std::vector<std::string> & l) { l[FIRST_DATA_LINE] = withDate(l[FIRST_DATA_LINE], 1, 1, 0); },
			   "Line 9 of '%1' has month 1, day 1, hour 0, which is no hour of the year." },
	OrderCase{ "half a leap day", [](std::vector<std::string> & l) {
				   for (int h = 12; h >= 1; --h)
					   l.insert(l.begin() + FIRST_DATA_LINE + 59 * 24, withDate(l[FIRST_DATA_LINE + 59 * 24 - 1], 2, 29, h)); },
			   "Line 1437 of '%1': 29 February holds 12 lines instead of 24, one per hour in order." },
	OrderCase{ "leap day out of place", [](std::vector<std::string> & l) {
				   l.insert(l.begin() + FIRST_DATA_LINE + 100, withDate(l[FIRST_DATA_LINE + 100], 2, 29, 1)); },
			   "Line 109 of '%1': 29 February holds 0 lines instead of 24, one per hour in order." }
), [](const ::testing::TestParamInfo<OrderCase> & info) {
	std::string n = info.param.name;
	std::replace(n.begin(), n.end(), ' ', '_');
	return n;
});


TEST(EPWReader, LeapDayIsSkippedWithOneNote) {
	// a leap year's file: the 24 hours of 29 February are dropped, 1 March follows 28 February
	VallornTest::TempDir dir;
	std::vector<std::string> lines = splitLines(epw(8760));
	const std::size_t march1 = FIRST_DATA_LINE + 59 * 24;
	for (int h = 24; h >= 1; --h) {
		// values that must not show up anywhere: 77 C
		std::string leap = withDate(lines[march1 - 1], 2, 29, h);
		std::size_t f6 = 0;
		for (int k = 0; k < 6; ++k)
			f6 = leap.find(',', f6) + 1;
		leap.replace(f6, leap.find(',', f6) - f6, "77");
		lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(march1), leap);
	}
	const std::string fname = dir.writeFile("leap.epw", joinLines(lines));
	VallornTest::CapturingMessageHandler log;
	ClimateDataLoader l;
	l.readClimateData(fname, false);
	ASSERT_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE].size(), 8760u);
	for (unsigned int i = 0; i < 8760; ++i)
		ASSERT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE][i], temperature(i)) << "hour " << i;
	EXPECT_EQ(log.count(KOR::MSG_WARNING, "The 24 lines of 29 February in '" + fname +
						"' were skipped: the climate data use a year of 365 days."), 1u);
}


namespace {

/*! A data line of epw() cut after its first n fields. */
std::string firstFields(const std::string & line, unsigned int n) {
	std::size_t end = 0;
	for (unsigned int k = 0; k < n; ++k)
		end = line.find(',', end) + 1;
	return line.substr(0, end - 1);
}

/*! A data line of epw() with field k (from 0) replaced. */
std::string withField(const std::string & line, unsigned int k, const std::string & text) {
	std::size_t start = 0;
	for (unsigned int i = 0; i < k; ++i)
		start = line.find(',', start) + 1;
	return line.substr(0, start) + text + line.substr(line.find(',', start));
}

/*! A data line fault: the file's lines are changed; the reader refuses the file with the
	hour of the line (the reader's own text), and in addition a text that names the file's
	line, the field and what it holds (%1 the file, %2 the start of the line as found).
*/
struct LineCase {
	const char *	name;
	std::function<void(std::vector<std::string> &)> change;
	unsigned int	hour;
	std::string		detail;
	std::string		conversion;	///< the conversion failure that comes first, if any
};

std::ostream & operator<<(std::ostream & os, const LineCase & c) { return os << c.name; }

class EPWDataLine : public ::testing::TestWithParam<LineCase> {};

/*! A line as messages quote it: without its line end and surrounding blanks, cut after 120
	characters.
*/
std::string quoted(std::string line) {
	while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
		line.pop_back();
	return line.size() > 120 ? line.substr(0, 120) + "..." : line;
}

/*! Line 29 of epw()'s file holds hour 20 (1 January, 21:00). */
const std::size_t LINE_29 = 28;

} // namespace


TEST_P(EPWDataLine, IsRefusedNamingLineFieldAndWhatItHolds) {
	VallornTest::TempDir dir;
	std::vector<std::string> lines = splitLines(epw(8760));
	GetParam().change(lines);
	const std::string fname = dir.writeFile("line.epw", joinLines(lines));
	ClimateDataLoader l;
	KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateData(fname, false); });
	const std::vector<KOR::Exception::MsgInfo> & stack = ex.messageStack();
	// innermost first: the conversion failure (when there is one), where and what, the hour
	// and the file (the reader's texts), the loader's text
	std::vector<std::string> expected;
	if (!GetParam().conversion.empty())
		expected.push_back(GetParam().conversion);
	expected.push_back(KOR::FormatText(GetParam().detail).arg(fname).arg(quoted(lines[LINE_29])).str());
	expected.push_back(KOR::FormatText("Error reading file '%1' for hour %2.").arg(fname).arg(GetParam().hour).str());
	expected.push_back("Error reading file '" + fname + "'.");
	expected.push_back("Error reading climate data file.");
	ASSERT_EQ(stack.size(), expected.size()) << VallornTest::stackText(ex);
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_EQ(stack[i].m_what, expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Faults, EPWDataLine, ::testing::Values(
	LineCase{ "last line missing", [](std::vector<std::string> & l) { l.pop_back(); }, 8759,
			  "Line 8768 of '%1' is missing: the file ends after 8759 data lines, but the year has 8760 hours, one data "
			  "line each (the first hour missing is month 12, day 31, hour 24).", "" },
	LineCase{ "cut after field 15", [](std::vector<std::string> & l) { l[LINE_29] = firstFields(l[LINE_29], 15); }, 20,
			  "Line 29 of '%1' holds 15 comma-separated field(s), a data line at least 35: field 16 (diffuse horizontal "
			  "radiation) and the fields after it are missing. Found: '%2'.", "" },
	LineCase{ "semicolons", [](std::vector<std::string> & l) {
				  std::replace(l[LINE_29].begin(), l[LINE_29].end(), ',', ';'); }, 20,
			  "Line 29 of '%1' holds 1 comma-separated field(s), a data line at least 35: field 2 (month) and the fields "
			  "after it are missing. Found: '%2'.", "" },
	LineCase{ "empty line", [](std::vector<std::string> & l) { l[LINE_29] = " \r"; }, 20,
			  "Line 29 of '%1' is empty, where the data line of month 1, day 1, hour 21 belongs.", "" },
	LineCase{ "field 7 empty", [](std::vector<std::string> & l) { l[LINE_29] = withField(l[LINE_29], 6, ""); }, 20,
			  "Line 29 of '%1', field 7 (dry bulb temperature) is empty; a number belongs there.",
			  "Could not convert '' into value." },
	LineCase{ "a word in field 10", [](std::vector<std::string> & l) { l[LINE_29] = withField(l[LINE_29], 9, "high"); }, 20,
			  "Line 29 of '%1', field 10 (atmospheric station pressure): found 'high', which is not a number.",
			  "Could not convert 'high' into value." },
	LineCase{ "a word in the rain", [](std::vector<std::string> & l) { l[LINE_29] = withField(l[LINE_29], 33, " wet "); }, 20,
			  "Line 29 of '%1', field 34 (liquid precipitation depth): found 'wet', which is not a number.",
			  "Could not convert 'wet' into value." },
	LineCase{ "a year that is no number", [](std::vector<std::string> & l) {
				  l[FIRST_DATA_LINE] = withField(l[FIRST_DATA_LINE], 0, "MMIX"); }, 0,
			  "Line 9 of '%1', field 1 (year): found 'MMIX', which is not a number.",
			  "Could not convert 'MMIX' into value." }
), [](const ::testing::TestParamInfo<LineCase> & info) {
	std::string n = info.param.name;
	std::replace(n.begin(), n.end(), ' ', '_');
	return n;
});


TEST(EPWReader, LinesAfterTheYearAreNotReadWithOneWarning) {
	// the reader takes the 8760 hours; whatever follows is named once: its first line and
	// how many lines were not read (blank lines at the end are no data)
	struct Case {
		const char *	name;
		std::function<void(std::vector<std::string> &)> change;
		unsigned int	unread;		///< 0: no warning
		const char *	firstUnread;
	};
	const Case cases[] = {
		{ "two lines of garbage", [](std::vector<std::string> & l) {
			  l.push_back("this is not an EPW line");
			  l.push_back("2023,13,40,99,60,x,1e30"); }, 2, "this is not an EPW line" },
		{ "31 December 24:00 once more", [](std::vector<std::string> & l) { l.push_back(l.back()); }, 1, nullptr },
		{ "a second year", [](std::vector<std::string> & l) {
			  const std::vector<std::string> year(l.begin() + FIRST_DATA_LINE, l.end());
			  l.insert(l.end(), year.begin(), year.end()); }, 8760, nullptr },
		{ "blank lines after garbage", [](std::vector<std::string> & l) {
			  l.push_back(""); l.push_back("x"); l.push_back(" \r"); l.push_back("y"); }, 2, "x" },
		{ "blank lines only", [](std::vector<std::string> & l) { l.push_back(""); l.push_back("\t \r"); }, 0, nullptr },
	};
	VallornTest::TempDir dir;
	const std::vector<std::string> year = splitLines(epw(8760));
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<std::string> lines = year;
		c.change(lines);
		const std::string fname = dir.writeFile("after.epw", joinLines(lines));
		VallornTest::CapturingMessageHandler log;
		ClimateDataLoader l;
		l.readClimateData(fname, false);
		ASSERT_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE].size(), 8760u);
		for (unsigned int i = 0; i < 8760; i += 97)
			ASSERT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE][i], temperature(i)) << "hour " << i;
		EXPECT_EQ(l.m_startYear, 2009);
		if (c.unread == 0) {
			EXPECT_EQ(log.count(KOR::MSG_WARNING), 0u);
			continue;
		}
		// the first line after the year is line 8769; blank ones before it are skipped
		const unsigned int firstLine = c.firstUnread != nullptr && std::string(c.firstUnread) == "x" ? 8770 : 8769;
		const std::string shown = c.firstUnread != nullptr ? c.firstUnread : quoted(lines[firstLine - 1]);
		EXPECT_EQ(log.count(KOR::MSG_WARNING), 1u);
		EXPECT_EQ(log.count(KOR::MSG_WARNING, KOR::FormatText("'%1' holds %2 more line(s) after the 8760 hours of the "
							"year, from line %3 on ('%4'); they were not read.").arg(fname).arg(c.unread)
							.arg(firstLine).arg(shown).str()), 1u);
	}
}
