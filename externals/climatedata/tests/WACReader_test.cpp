/*	Tests of the WAC reader on small synthetic climate tables written by the tests. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"

#include "ZELM_ClimateDataLoader.h"
#include "ZELM_SolarRadiationModel.h"

#include <VallornTestSupport.h>

using ZELM::ClimateDataLoader;
using ZELM::SolarRadiationModel;

namespace {

// Checks the WAC reader on tables that a WAC object describes and its text() turns into a file. A
// test takes a valid layout, changes single fields and compares either the loaded data or the
// exception. The data tests cover the two ways of reading time: a full hourly year without time
// points, and a series that keeps its time stamps. Expected direct radiation comes from a
// SolarRadiationModel set to the same location and time zone. Line numbers in the expected
// messages follow from the header count, so a change of the layout moves them.
const char * const FID = "[ClimateDataLoader::readClimateDataWAC]";
const double YEAR = 31536000;

/*! Layout of a synthetic WAC file. */
struct WAC {
	unsigned int				headerCount = 10;
	std::string					timeZone = "1";
	std::string					timeStep = "1";
	// The cells of a row must follow this order; a test that reorders the captions has to build
	// its rows to match.
	std::vector<std::string>	captions = { "TIME", "TA", "HREL", "ISGH", "ISD", "WD", "WS", "ILAH", "PSTA", "RN" };
	std::vector<std::vector<std::string> > rows;
	// Set only to make the header disagree with the table.
	int							declaredLines = -1;		///< -1: the number of rows
	int							declaredColumns = -1;	///< -1: the number of captions

	std::string text() const {
		std::ostringstream s;
		s << "WAC\tsynthetic\n" << headerCount << "\n";
		std::vector<std::string> header = {
			"  Synthetic City \t", "comment text", "13.75\tLongitude [Deg]", "51.05\tLatitude [Deg]", "112\tElevation [m]",
			timeZone + "\tTime zone [h]", timeStep + "\tTime step [h]",
			std::to_string(declaredLines < 0 ? rows.size() : static_cast<std::size_t>(declaredLines)) + "\tlines",
			std::to_string(declaredColumns < 0 ? captions.size() : static_cast<std::size_t>(declaredColumns)) + "\tcolumns",
			"an extra header line", "another one" };
		// Written as i + 1 < headerCount because headerCount - 1 would wrap around for an unsigned
		// count of 0.
		for (unsigned int i = 0; i + 1 < headerCount; ++i)
			s << (i < header.size() ? header[i] : std::string("filler")) << "\n";
		for (std::size_t c = 0; c < captions.size(); ++c)
			s << (c ? "\t" : "") << captions[c];
		s << "\r\n";
		for (const std::vector<std::string> & r : rows) {
			for (std::size_t c = 0; c < r.size(); ++c)
				s << (c ? "\t" : "") << r[c];
			s << "\n";
		}
		return s.str();
	}
};

/*! "yyyy-MM-dd hh:mm" of hour k of a 365-day year (k = 0: 01:00 on January 1). */
std::string stamp(int year, unsigned int secondsOfYear) {
	// Days of the year before each month. The closing 365 ends the search below, so secondsOfYear
	// must stay under 31536000; a larger value would run past the table.
	static const unsigned int monthStart[] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
	unsigned int day = secondsOfYear / 86400;
	unsigned int month = 0;
	// Day 59 passes 31 and 59 but not 90, so month is 2 and the date becomes March 1 (59 - 59 +
	// 1).
	while (day >= monthStart[month + 1])
		++month;
	unsigned int rest = secondsOfYear % 86400;
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%04d-%02u-%02u %02u:%02u", year, month + 1, day - monthStart[month] + 1, rest / 3600, rest % 3600 / 60);
	return buf;
}

/*! Hourly rows for the default captions: TA, HREL (fraction), ISGH, ISD, WD, WS, ILAH, PSTA (hPa), RN. */
std::vector<std::vector<std::string> > hourlyRows() {
	std::vector<std::vector<std::string> > rows;
	for (unsigned int k = 0; k < 8760; ++k) {
		// The stamp marks the end of the hour. For k = 8759 the remainder is 0, so the last row is
		// stamped January 1, 00:00 of the same year, which keeps stamp() within its table. Global
		// radiation runs from 100 to 399 against a diffuse 50, so the difference stays positive.
		rows.push_back({ stamp(2011, (k + 1) * 3600 % static_cast<unsigned int>(YEAR)), std::to_string(k % 30 - 10.0),
						 std::to_string(0.5 + (k % 40) / 100.0), std::to_string(100.0 + k % 300), "50",
						 std::to_string(k % 360), "2.5", "310", "1013.25", k == 7 ? "-9999" : "0.5" });
	}
	return rows;
}

} // namespace


TEST(WACReader, HourlyAnnualData) {
	VallornTest::TempDir dir;
	WAC w;
	w.rows = hourlyRows();
	w.rows[3][2] = "-9999";		// a missing humidity stays missing, not -999900 %
	const std::string fname = dir.writeFile("year.wac", w.text());
	ClimateDataLoader l;
	// A leftover value, to show that reading clears the sky cover.
	l.m_skyCover = { 1 };
	l.readClimateData(fname, false);
	EXPECT_EQ(l.m_city, "Synthetic City");
	EXPECT_EQ(l.m_comment, "comment text");
	EXPECT_DOUBLE_EQ(l.m_longitudeInDegree, 13.75);
	EXPECT_DOUBLE_EQ(l.m_latitudeInDegree, 51.05);
	EXPECT_DOUBLE_EQ(l.m_elevation, 112);
	EXPECT_DOUBLE_EQ(l.m_timeZone, 1);
	EXPECT_EQ(l.m_startYear, 2011);
	EXPECT_TRUE(l.m_dataTimePoints.empty());	// hourly data although there is a TIME column
	EXPECT_TRUE(l.m_skyCover.empty());
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		ASSERT_EQ(l.m_data[q].size(), 8760u);

	SolarRadiationModel sun;
	sun.m_latitude = 51.05 * 0.01745329252;
	sun.m_longitude = 13.75 * 0.01745329252;
	sun.m_climateDataLoader.m_timeZone = 1;
	unsigned int lit = 0;
	// 13 shares no factor with 24, so the samples pass through each hour of the day.
	for (unsigned int k = 0; k < 8760; k += 13) {
		SCOPED_TRACE(k);
		EXPECT_NEAR(l.m_data[ClimateDataLoader::CQ_TEMPERATURE][k], k % 30 - 10.0, 1e-9);
		if (k != 3) {
			EXPECT_NEAR(l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][k], 100 * (0.5 + (k % 40) / 100.0), 1e-6);
		}
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][k], 50);
		// The file gives hPa, the loader holds Pa: 1013.25 * 100.
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][k], 101325);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_WIND_VELOCITY][k], 2.5);
		EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION][k], 310);
		// direct = global - diffuse, converted to normal at the middle of the hour
		double expected = 0;
		sun.convertHorizontalToNormalRadiation(k * 3600.0 + 1800, 100.0 + k % 300 - 50, expected);
		EXPECT_NEAR(l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][k], expected, 1e-9);
		// The conversion above has moved the sun to this hour, so the elevation belongs to k; the
		// order of the two matters.
		if (sun.m_elevationAngle <= 0) {
			EXPECT_EQ(l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][k], 0);
		}
		else
			++lit;
	}
	// Guards against a comparison that only ever matched zeros at night.
	EXPECT_GT(lit, 200u);
	EXPECT_EQ(l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][3], -9999);
	EXPECT_EQ(l.m_data[ClimateDataLoader::CQ_RAIN][7], -9999);
	// One missing value is enough to set the flag, and the index of the first one is kept for the
	// report.
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RELATIVE_HUMIDITY], 2);
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_RELATIVE_HUMIDITY].first, 3);
}


TEST(WACReader, TimeStampedSeries) {
	VallornTest::TempDir dir;
	WAC w;
	w.timeStep = "0.5";
	// The time column stands in the middle to show that columns are found by caption, not by
	// position. ISDH is direct radiation on the horizontal and is used as it is, while ISGH in the
	// other tests needs the diffuse part subtracted.
	w.captions = { "TA", "HREL", "ISDH", "ISD", "TIME", "WV" };
	// five half-hourly lines from March 1, one line a year later
	for (unsigned int k = 0; k < 5; ++k)
		w.rows.push_back({ std::to_string(k), "0.8", "0", "0", stamp(2010, 59 * 86400 + k * 1800), "3" });
	w.rows.push_back({ "9", "0.8", "200", "40", stamp(2011, 59 * 86400 + 43200), "3" });
	ClimateDataLoader l;
	l.readClimateData(dir.writeFile("series.wac", w.text()), false);
	EXPECT_EQ(l.m_startYear, 2010);
	ASSERT_EQ(l.m_dataTimePoints.size(), 6u);
	for (unsigned int k = 0; k < 5; ++k)
		EXPECT_DOUBLE_EQ(l.m_dataTimePoints[k], 59 * 86400.0 + k * 1800);
	// Time points count seconds from the start of the first year and run on across the year's end:
	// 31536000 + 5097600 + 43200 = 36676800.
	EXPECT_DOUBLE_EQ(l.m_dataTimePoints[5], YEAR + 59 * 86400.0 + 43200);
	EXPECT_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE], std::vector<double>({ 0, 1, 2, 3, 4, 9 }));
	EXPECT_DOUBLE_EQ(l.m_data[ClimateDataLoader::CQ_WIND_VELOCITY][2], 3);
	// columns the file lacks are missing values
	for (unsigned int q : { ClimateDataLoader::CQ_WIND_DIRECTION, ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION,
							ClimateDataLoader::CQ_AIR_PRESSURE, ClimateDataLoader::CQ_RAIN })
		EXPECT_EQ(l.m_data[q], std::vector<double>(6, -9999)) << q;
	// a series over two years sees the sun of its day of the year
	SolarRadiationModel sun;
	sun.m_latitude = 51.05 * 0.01745329252;
	sun.m_longitude = 13.75 * 0.01745329252;
	sun.m_climateDataLoader.m_timeZone = 1;
	double expected = 0;
	// The sun is taken at the stamped time itself, without the half hour added for annual data,
	// and at the day of the year rather than at the running time. The 200 is the ISDH value, not
	// reduced by the diffuse 40.
	sun.convertHorizontalToNormalRadiation(59 * 86400.0 + 43200, 200, expected);
	// A value above 200 proves that the sun is up here, so the next check does not compare two
	// zeros.
	EXPECT_GT(expected, 200);
	EXPECT_NEAR(l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][5], expected, 1e-9);
	// 100 s after the first point lies between two time points, so this needs interpolation over
	// the unevenly spaced series.
	EXPECT_NO_THROW(l.setTime(2010, 59 * 86400.0 + 100));
}


TEST(WACReader, HeaderRules) {
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	WAC w;
	w.rows = { { stamp(2010, 0), "1", "0.5", "100", "50", "0", "1", "300", "1000", "0" } };
	w.timeZone = "23";
	l.readClimateData(dir.writeFile("tz23.wac", w.text()), true);
	// Zones given on a 0 to 24 h scale are brought to the signed form by subtracting 24: 23 - 24 =
	// -1, and below 13.5 - 24 = -10.5.
	EXPECT_DOUBLE_EQ(l.m_timeZone, -1);
	w.timeZone = "5.5";		// half-hour zones are not truncated
	l.readClimateData(dir.writeFile("tz55.wac", w.text()), true);
	EXPECT_DOUBLE_EQ(l.m_timeZone, 5.5);
	w.timeZone = "13.5";
	l.readClimateData(dir.writeFile("tz135.wac", w.text()), true);
	EXPECT_DOUBLE_EQ(l.m_timeZone, -10.5);

	w.timeZone = "1";
	w.headerCount = 12;	// further header lines are ignored
	l.readClimateData(dir.writeFile("n12.wac", w.text()), false);
	EXPECT_EQ(l.m_data[ClimateDataLoader::CQ_TEMPERATURE], std::vector<double>({ 1 }));

	// One header line short, which must fail even when only the header is asked for.
	w.headerCount = 9;
	KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(dir.writeFile("n9.wac", w.text()), true); });
	EXPECT_EQ(ex.messageStack()[0].m_what, "Missing header lines, expected at least 9 lines.");
	EXPECT_EQ(std::string(ex.what()), "Error reading file '" + dir.path("n9.wac") + "'.");
	EXPECT_EQ(ex.messageStack().back().m_where, FID);
}


TEST(WACReader, Errors) {
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	struct Case {
		std::string		name;
		WAC				wac;
		std::string		inner;
	};
	std::vector<Case> cases;
	WAC base;
	// The second row has diffuse 120 above global 100, so the unchanged base is itself the first
	// error case. Cases derived from it must fail for their own reason first or repair this value.
	base.rows = { { stamp(2010, 3600), "1", "0.5", "100", "50", "0", "1", "300", "1000", "0" },
				  { stamp(2010, 7200), "1", "0.5", "100", "120", "0", "1", "300", "1000", "0" } };
	base.timeStep = "0.5";
	// line 12 is the captions line (N = 10), data line k is line 12 + k
	cases.push_back({ "global", base, "Error in line #2 (total line #14): global radiation intensity must not be smaller than diffuse radiation intensity!" });
	WAC w = base;
	// Without a recognised time column the two rows could only be an annual file, which needs
	// 8760.
	w.captions[0] = "DATE";
	cases.push_back({ "notime", w, "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time difference." });
	w = base;
	w.captions[4] = "ISDX";
	cases.push_back({ "nodiffuse", w, "Diffuse radiation is required to split global radiation into direct radiation component!" });
	w = base;
	w.captions[3] = "GLOB";
	cases.push_back({ "nodirect", w, "Missing direct radiation or global radiation, either must be present!" });
	w = base;
	w.rows[1].pop_back();
	cases.push_back({ "columns", w, "Error reading data line #2 (total line #14); not enough columns (expected 10 columns, got 9 columns)!" });
	w = base;
	w.declaredLines = 3;
	// Repairs the radiation values, so that the absent third line is the only thing wrong.
	w.rows[1][4] = "50";
	cases.push_back({ "lines", w, "Error reading data line #3 (total line #15), last successfully read line was '" + stamp(2010, 7200)
								  + "\t1\t0.5\t100\t50\t0\t1\t300\t1000\t0'." });
	w = base;
	// The cells give blanks around a tab; such a line counts as empty, not as a row with too few
	// columns.
	w.rows[0] = { " ", " " };
	cases.push_back({ "empty", w, "Missing data, empty line encountered in data line #1 (total line #13), expected 2 lines of data." });
	w = base;
	w.rows[0][0] = "March 1st";
	cases.push_back({ "date", w, "Error parsing date/time entry in line #1 (total line #13)" });
	w = base;
	// The rows are cut to five cells as well, so they agree with the header and only the captions
	// reach further. The message counts columns from 0: TIME is 0 and WD is 5.
	w.declaredColumns = 5;
	for (auto & r : w.rows)
		r.resize(5);
	cases.push_back({ "beyond", w, "Column 'WD' (column #5 of the captions in line #12) lies beyond the 5 columns of a data line given in the header." });
	w = base;
	w.rows[0][1] = "mild";
	cases.push_back({ "value", w, "Error reading value in column 'TA' of data line #1 (total line #13)." });

	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const std::string fname = dir.writeFile(c.name + ".wac", c.wac.text());
		KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(fname, false); });
		EXPECT_TRUE(VallornTest::stackHas(ex, c.inner)) << VallornTest::stackText(ex);
		EXPECT_EQ(std::string(ex.what()), "Error reading file '" + fname + "'.");
	}

	// foreign and truncated headers
	KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(dir.writeFile("epw.wac", "LOCATION,x\n"), false); });
	EXPECT_EQ(ex.messageStack()[0].m_what, "Invalid file format, expected WAC in line 1.");
	ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(dir.writeFile("n.wac", "WAC\nmany\n"), false); });
	// Entry 0 is the innermost message. Here the failed number conversion lies below, so the
	// reader's own text is entry 1.
	EXPECT_EQ(ex.messageStack()[1].m_what, "Error reading number of header lines from line 2.");
	ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(dir.writeFile("cut.wac", "WAC\n10\ncity\ncomment\n"), false); });
	// The file has four lines, so the fifth is the first that cannot be read.
	EXPECT_EQ(ex.messageStack()[0].m_what, "Expected header lines (offset) 10, but got an error reading line #5.");
	ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(dir.writeFile("huge.wac", "WAC\n4294967295\ncity\n"), false); });
	// 4294967295 is the largest 32-bit unsigned number, and adding 1 to it would wrap to 0.
	// Reading must still stop at the first absent line, the fourth.
	EXPECT_EQ(ex.messageStack()[0].m_what, "Expected header lines (offset) 4294967295, but got an error reading line #4.");
	std::string noCaptions = base.text();
	// Cuts the text right before the captions, leaving a full header and nothing after it.
	noCaptions = noCaptions.substr(0, noCaptions.find("TIME\t"));
	ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(dir.writeFile("nocap.wac", noCaptions), false); });
	EXPECT_EQ(ex.messageStack()[0].m_what, "Error reading last header line with table captions.");
	WAC badHeader = base;
	badHeader.timeZone = "CET";
	ex = VallornTest::catchKORException([&]() { l.readClimateDataWAC(dir.writeFile("tz.wac", badHeader.text()), false); });
	EXPECT_EQ(ex.messageStack()[1].m_what, "Invalid value in header line #8 'CET\tTime zone [h]'.");
}
