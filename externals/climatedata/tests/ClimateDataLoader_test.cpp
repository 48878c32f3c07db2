/*	Tests of the climate data loader: interpolation of hourly and time-stamped
	data, missing values, cyclic use, series length checks, data status flags and
	the choice of reader by extension.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KOR_Exception.h"

#include "ZELM_ClimateDataLoader.h"

#include <VallornTestSupport.h>

using ZELM::ClimateDataLoader;

namespace {

// Runs ClimateDataLoader on data put directly into its public vectors, so that apart from the
// reader test no climate file is needed. setTime() takes a year and seconds and writes one
// interpolated value per quantity to m_currentData, which the tests then read. The content of
// m_dataTimePoints decides how time is understood: empty means 8760 hourly values, points that
// pass checkForValidCyclicData() repeat each year, and points from 0 to the full year are bound to
// m_startYear. Failures arrive as KOR::Exception with a message stack, innermost first, and must
// leave m_currentData as it was.
const double YEAR = 31536000;

/*! A loader with hourly data: quantity q holds value k at hour k times (q + 1). */
ClimateDataLoader hourlyLoader() {
	ClimateDataLoader l;
	// The factor (q + 1) gives each quantity its own slope, so a value taken from the wrong series
	// shows up in the result. At hour 10 quantity 0 holds 10 and quantity 7 holds 80.
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q) {
		l.m_data[q].resize(8760);
		for (unsigned int k = 0; k < 8760; ++k)
			l.m_data[q][k] = k * (q + 1.0);
	}
	return l;
}

/*! A loader with time points and the same values for all quantities. */
ClimateDataLoader timePointLoader(const std::vector<double> & tp, const std::vector<double> & values) {
	ClimateDataLoader l;
	// Each series needs exactly as many values as there are time points, otherwise setTime()
	// throws. m_startYear keeps its default of 2007 here, so tests of absolute series must set it
	// or pass 2007.
	l.m_dataTimePoints = tp;
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		l.m_data[q] = values;
	return l;
}

} // namespace


TEST(ClimateDataLoader, Defaults) {
	ClimateDataLoader l;
	EXPECT_EQ(l.m_startYear, 2007);
	EXPECT_EQ(l.m_currentData[ClimateDataLoader::CQ_TEMPERATURE], 5.0);
	EXPECT_EQ(l.m_currentData[ClimateDataLoader::CQ_RELATIVE_HUMIDITY], 10.0);
	// The loop may start at 2 because temperature and relative humidity, the only quantities with
	// a default other than zero, have the indices 0 and 1.
	for (unsigned int q = 2; q < ClimateDataLoader::NUM_CQ; ++q)
		EXPECT_EQ(l.m_currentData[q], 0.0);
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q) {
		// Flag 1 is also what updateQuantityFlags() gives an empty series, so a new loader already
		// agrees with its empty data.
		EXPECT_EQ(l.m_quantityFlags[q], 1);
		EXPECT_TRUE(l.m_data[q].empty());
	}
	EXPECT_EQ(l.m_timeZone, 0);
	EXPECT_TRUE(l.m_city.empty());
}


TEST(ClimateDataLoader, HourlyInterpolationAtHourBoundaries) {
	ClimateDataLoader l = hourlyLoader();
	const unsigned int T = ClimateDataLoader::CQ_TEMPERATURE;
	const unsigned int I = ClimateDataLoader::CQ_DIRECT_RADIATION;	// 3 * k
	const unsigned int R = ClimateDataLoader::CQ_RAIN;				// 9 * k
	// Both columns follow from where a value sits in its hour. At 1800 s the temperature lies
	// halfway between value 8759 at 0 h (the last one of the year before) and value 0 at 1 h,
	// which gives 4379.5. At 3600 s the radiation lies halfway between 0 at 0.5 h and 3 at 1.5 h,
	// which gives 1.5.
	struct Case { double t; double temperature; double direct; };
	// end-of-hour values: value k at (k + 1) h; middle-of-hour values: value k at k h + 0.5 h
	const Case cases[] = {
		{ 0,			8759,					0.5 * 3 * 8759 },
		{ 1800,			0.5 * 8759,				0 },
		{ 3600,			0,						0.5 * 3 * 1 },
		{ 5400,			0.5,					3 * 1 },
		{ 3600 * 100,	99,						3 * 99.5 },
		{ YEAR - 1800,	8758.5,					3 * 8759 },
		{ YEAR,			8759,					0.5 * 3 * 8759 },	// cyclic: the next year starts again
		{ 2 * YEAR,		8759,					0.5 * 3 * 8759 },
		{ 2 * YEAR + 3600, 0,					0.5 * 3 * 1 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE("t = " + std::to_string(c.t));
		// The year 2010 differs from the default start year 2007 on purpose of the check: hourly
		// data repeat, so the year has no influence on the result.
		l.setTime(2010, c.t);
		EXPECT_NEAR(l.m_currentData[T], c.temperature, 1e-9);
		EXPECT_NEAR(l.m_currentData[I], c.direct, 1e-9);
		// Rain is a middle-of-hour quantity like the direct radiation, and its factor 9 is three
		// times the radiation's 3, so the same column serves both.
		EXPECT_NEAR(l.m_currentData[R], c.direct * 3, 1e-9);
	}
}


TEST(ClimateDataLoader, MissingValuesAreReplacedBeforeInterpolation) {
	ClimateDataLoader l = hourlyLoader();
	const unsigned int T = ClimateDataLoader::CQ_TEMPERATURE;
	const unsigned int P = ClimateDataLoader::CQ_AIR_PRESSURE;
	const unsigned int D = ClimateDataLoader::CQ_DIFFUSE_RADIATION;
	l.m_data[T][10] = -9999;	// stands for 11 h
	l.m_data[P][10] = -9999;
	l.m_data[D][10] = -9999;	// stands for 10.5 h

	l.setTime(0, 11 * 3600);
	EXPECT_DOUBLE_EQ(l.m_currentData[T], 20);			// replacement value at the data point
	EXPECT_DOUBLE_EQ(l.m_currentData[P], 101325);
	// half an hour away the result mixes the replacement, never the marker
	l.setTime(0, 11.5 * 3600);
	// At 11.5 h the neighbours are index 10 (11 h, replaced by 20) and index 11 (12 h, value 11),
	// hence 15.5. The pressure has the factor 8, so its intact neighbour is 88.
	EXPECT_DOUBLE_EQ(l.m_currentData[T], 0.5 * 20 + 0.5 * 11);
	EXPECT_DOUBLE_EQ(l.m_currentData[P], 0.5 * 101325 + 0.5 * 11 * 8);
	l.setTime(0, 10 * 3600);
	// At 10 h the diffuse radiation lies between index 9 at 9.5 h (9 * 4 = 36) and the missing
	// index 10 at 10.5 h, which counts as 0, hence 18.
	EXPECT_DOUBLE_EQ(l.m_currentData[D], 0.5 * 9 * 4 + 0.5 * 0);
	l.setTime(0, 10.5 * 3600);
	EXPECT_DOUBLE_EQ(l.m_currentData[T], 0.5 * 9 + 0.5 * 20);
	EXPECT_DOUBLE_EQ(l.m_currentData[D], 0);

	// the same with time points
	ClimateDataLoader tl = timePointLoader({ 0, 3600, 7200 }, { 10, -9999, 30 });
	tl.setTime(2007, 3600);
	EXPECT_DOUBLE_EQ(tl.m_currentData[T], 20);
	tl.setTime(2007, 1800);
	EXPECT_DOUBLE_EQ(tl.m_currentData[T], 15);
	// The humidity tells replacement from bridging. For the temperature both give 15, since the
	// replacement 20 is also the mean of 10 and 30. Here the replacement 80 gives 45, while a line
	// from 10 to 30 would give 15.
	EXPECT_DOUBLE_EQ(tl.m_currentData[ClimateDataLoader::CQ_RELATIVE_HUMIDITY], 0.5 * 10 + 0.5 * 80);
	for (double v : tl.m_currentData)
		EXPECT_GT(v, -1000);
}


TEST(ClimateDataLoader, HourlyDataOfWrongLengthAreRefused) {
	// without time points values are indexed by the hour of the year: 8760 are needed
	for (std::size_t n : { std::size_t(0), std::size_t(24), std::size_t(8759), std::size_t(8761) }) {
		SCOPED_TRACE(n);
		ClimateDataLoader l = hourlyLoader();
		// Only one quantity gets the wrong length, so the check has to cover each series and name
		// the one at fault. A series that is too long is refused as well, although every index of
		// the year exists in it.
		l.m_data[ClimateDataLoader::CQ_WIND_VELOCITY].resize(n);
		// A marker value: the lengths must be checked before the first result is written, or a
		// failed call would leave a mix of old and new values.
		l.m_currentData[0] = 123;
		VallornTest::expectKORException([&]() { l.setTime(0, YEAR - 1); },
			"Hourly climate data without time points must hold 8760 values per quantity, but quantity #5 holds "
			+ std::to_string(n) + " values.", "[ClimateDataLoader::setTime]");
		EXPECT_EQ(l.m_currentData[0], 123); // unchanged on failure
	}
	ClimateDataLoader empty;
	VallornTest::catchKORException([&]() { empty.setTime(0, 0); });
	ClimateDataLoader l = hourlyLoader();
	VallornTest::expectKORException([&]() { l.setTime(0, std::nan("")); }, "Invalid time point (not a finite number).", "[ClimateDataLoader::setTime]");
	VallornTest::catchKORException([&]() { l.setTime(0, HUGE_VAL); });
}


TEST(ClimateDataLoader, TimePointsCyclicAndAbsolute) {
	const unsigned int T = ClimateDataLoader::CQ_TEMPERATURE;
	// ending one hour before the year's end: cyclic
	ClimateDataLoader cyc = timePointLoader({ 3600, 7200, YEAR - 3600 }, { 1, 2, 3 });
	EXPECT_NO_THROW(cyc.checkForValidCyclicData());
	// The values are held at the ends, not interpolated across the turn of the year. Between 3 at
	// one hour before and 1 at one hour after midnight a bridge would give 2 here.
	cyc.setTime(1990, 0);					// before the first point: the first values
	EXPECT_DOUBLE_EQ(cyc.m_currentData[T], 1);
	cyc.setTime(1990, YEAR - 1);			// after the last point: the last values
	EXPECT_DOUBLE_EQ(cyc.m_currentData[T], 3);
	cyc.setTime(1990, 5400);
	EXPECT_DOUBLE_EQ(cyc.m_currentData[T], 1.5);
	cyc.setTime(1990, YEAR + 5400);			// the year repeats
	EXPECT_DOUBLE_EQ(cyc.m_currentData[T], 1.5);
	cyc.setTime(1990, 7200);
	EXPECT_DOUBLE_EQ(cyc.m_currentData[T], 2);

	// from 0 to the full year: an absolute series in the data's start year
	ClimateDataLoader abs = timePointLoader({ 0, YEAR / 2, YEAR }, { 0, 10, 20 });
	// These points hold both 0 and the full year, which checkForValidCyclicData() refuses, so
	// setTime() counts from the start of m_startYear instead of repeating the data.
	abs.m_startYear = 2000;
	abs.setTime(2000, YEAR / 4);
	EXPECT_DOUBLE_EQ(abs.m_currentData[T], 5);
	abs.setTime(2000, YEAR);
	EXPECT_DOUBLE_EQ(abs.m_currentData[T], 20);
	// The year difference shifts the time by whole years: (1999 - 2000) * YEAR + 1.25 * YEAR =
	// 0.25 * YEAR, which lies halfway between the first two points.
	abs.setTime(1999, YEAR + YEAR / 4);		// the same moment counted from the year before
	EXPECT_DOUBLE_EQ(abs.m_currentData[T], 5);
	abs.m_currentData[T] = -1;
	// One second into 2001 is YEAR + 1 on the data's time axis, just past the last point, while
	// YEAR itself was still accepted above. The call for 1999 further down misses the range at the
	// other end, at -YEAR.
	KOR::Exception ex = VallornTest::catchKORException([&]() { abs.setTime(2001, 1); });
	EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateDataLoader::setTime]");
	EXPECT_NE(std::string(ex.what()).find("Time point out of range of time points vector (2001;1), data available for interval"),
			  std::string::npos) << ex.what();
	EXPECT_NE(std::string(ex.what()).find("start year of simulation 2001, start year of climate data 2000."), std::string::npos);
	EXPECT_DOUBLE_EQ(abs.m_currentData[T], -1);
	VallornTest::catchKORException([&]() { abs.setTime(1999, 0); });
}


TEST(ClimateDataLoader, TimePointSizeMismatch) {
	ClimateDataLoader l = timePointLoader({ 0, 3600, 7200 }, { 1, 2, 3 });
	// At 100 s only the first two points would be needed, and rain still has both values. The
	// sizes must match all the same.
	l.m_data[ClimateDataLoader::CQ_RAIN].pop_back();
	VallornTest::expectKORException([&]() { l.setTime(2007, 100); }, "Mismatching sizes of time points vector and data vectors.",
				"[ClimateDataLoader::setTime]");
}


TEST(ClimateDataLoader, CheckForValidCyclicData) {
	const char * const FID = "[ClimateDataLoader::checkForValidCyclicData]";
	ClimateDataLoader l;
	VallornTest::expectKORException([&]() { l.checkForValidCyclicData(); }, "Missing data, at least two time points are required.", FID);
	l.m_dataTimePoints = { 0 };
	VallornTest::expectKORException([&]() { l.checkForValidCyclicData(); }, "Missing data, at least two time points are required.", FID);
	l.m_dataTimePoints = { 0, YEAR + 1 };
	VallornTest::expectKORException([&]() { l.checkForValidCyclicData(); }, "Time points must not exceed 365 d for cyclic use.", FID);
	// In a repeating year 0 d and 365 d are the same moment, so two values would compete for it.
	// Either end alone is accepted, as the cases below show.
	l.m_dataTimePoints = { 0, YEAR };
	VallornTest::expectKORException([&]() { l.checkForValidCyclicData(); }, "Must not have time point 0 d and 365 d for cyclic use.", FID);
	l.m_dataTimePoints = { 1, YEAR };
	EXPECT_NO_THROW(l.checkForValidCyclicData());
	VallornTest::expectKORException([&]() { ClimateDataLoader::checkForValidCyclicData({ 0, YEAR }); },
				"Must not have time point 0 d and 365 d for cyclic use.", FID);
	EXPECT_NO_THROW(ClimateDataLoader::checkForValidCyclicData({ 0, YEAR - 3600 }));
}


TEST(ClimateDataLoader, CheckTimePoints) {
	ClimateDataLoader l;
	EXPECT_TRUE(l.checkTimePoints());
	// Equal neighbours pass; only a step backwards is an error. An empty vector passes too.
	l.m_dataTimePoints = { 0, 10, 10, 20 };
	EXPECT_TRUE(l.checkTimePoints());
	l.m_dataTimePoints = { 0, 10, 5, 20 };
	std::string msg;
	EXPECT_FALSE(l.checkTimePoints(&msg));
	// The position is the index of the point that steps back (2, holding 5), whereas the value
	// printed is that of the point before it (10). The message pointer is optional.
	EXPECT_EQ(msg, "Error at position 2  at data point 10.000000");
	EXPECT_FALSE(l.checkTimePoints());
}


TEST(ClimateDataLoader, QuantityFlags) {
	ClimateDataLoader l = hourlyLoader();
	// The flags are bits: 1 for a series without any value other than zero, 2 for missing values,
	// 4 for implausible ones, and 0 when nothing was found. The loop sets a plain base year per
	// quantity, into which single faults are then placed.
	for (unsigned int k = 0; k < 8760; ++k) {
		l.m_data[ClimateDataLoader::CQ_TEMPERATURE][k] = 10;
		l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][k] = 50;
		l.m_data[ClimateDataLoader::CQ_RAIN][k] = 0;
		l.m_data[ClimateDataLoader::CQ_WIND_DIRECTION][k] = -9999;
		l.m_data[ClimateDataLoader::CQ_WIND_VELOCITY][k] = 0.0005;	// within the zero band
		l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][k] = 101325;
		l.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][k] = 100;
		l.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][k] = 100;
		l.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION][k] = 300;
	}
	l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][77] = 150;
	l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][99] = 150;
	l.m_data[ClimateDataLoader::CQ_TEMPERATURE][5] = -9999.4;	// integer part -9999: missing
	l.m_data[ClimateDataLoader::CQ_TEMPERATURE][6] = -9999;
	l.m_data[ClimateDataLoader::CQ_TEMPERATURE][8] = -100;		// bounds are plausible
	l.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][3] = 200001;
	l.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION].clear();
	l.updateQuantityFlags();

	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_TEMPERATURE], 2);
	// The pair holds the index of the first missing and of the first implausible value, -1 where
	// there is none. The -100 at index 8 therefore leaves the second entry at -1.
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_TEMPERATURE], std::make_pair(5, -1));
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RELATIVE_HUMIDITY], 4);
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_RELATIVE_HUMIDITY], std::make_pair(-1, 77));
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_RAIN], 1);
	// Missing values do not count as values other than zero, so a series of nothing but markers
	// gets both bits.
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_WIND_DIRECTION], 1 | 2);
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_WIND_DIRECTION], std::make_pair(0, -1));
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_WIND_VELOCITY], 1);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_AIR_PRESSURE], 4);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_DIRECT_RADIATION], 0);
	EXPECT_EQ(l.m_quantityFlags[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION], 1);
	EXPECT_EQ(l.m_firstProblemIndex[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION], std::make_pair(-1, -1));
}


TEST(ClimateDataLoader, ReaderChoiceAndErrors) {
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateData(dir.writeFile("x.txt", "data"), false); });
	EXPECT_EQ(std::string(ex.what()), "Error reading climate data file.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[ClimateDataLoader::readClimateData]");
	// Two entries, both from readClimateData(): the inner one gives the cause, the outer one is
	// the general text that what() returns.
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(ex.messageStack()[0].m_what, "Unknown/unsupported climate data file format.");
	EXPECT_EQ(ex.messageStack()[0].m_where, "[ClimateDataLoader::readClimateData]");

	const std::string missing = dir.path("missing.C6B");	// the extension is compared without case
	ex = VallornTest::catchKORException([&]() { l.readClimateData(missing, false); });
	EXPECT_EQ(std::string(ex.what()), "Error reading climate data file.");
	EXPECT_EQ(ex.messageStack()[0].m_what, "Climate data file '" + missing + "' does not exist or is not accessible.");
	EXPECT_EQ(ex.messageStack()[0].m_where, "[ClimateDataLoader::readClimateDataKOR]");

	for (const char * name : { "missing.epw", "missing.WAC", "missing.dat" }) {
		SCOPED_TRACE(name);
		ex = VallornTest::catchKORException([&]() { l.readClimateData(dir.path(name), true); });
		EXPECT_EQ(std::string(ex.what()), "Error reading climate data file.");
		EXPECT_EQ(ex.messageStack()[0].m_what, "Climate data file '" + dir.path(name) + "' does not exist or is not accessible.");
	}
}


TEST(ClimateDataLoader, CopiesAreIndependent) {
	ClimateDataLoader a = hourlyLoader();
	a.m_city = "A";
	ClimateDataLoader b = a;
	b.m_city = "B";
	b.m_data[0][0] = 42;
	EXPECT_EQ(a.m_city, "A");
	EXPECT_EQ(a.m_data[0][0], 0);
}


/*	Gaps of data with time points every 2 h that repeat each year (0 to 364 d 22 h): a gap's
	length is the time its missing points stand for, and a gap over the year's end is bridged
	by the points at the other end, 365 d later.
*/
TEST(ClimateDataLoader, GapsOfCyclicTimePointsAreMeasuredInHours) {
	// A gap's hours are its missing points times the 2 h each stands for, not the distance between
	// the intact neighbours. Three points make 6 h and are filled at the limit of 6, although the
	// neighbours are 8 h apart; four points make 8 h and are refused.
	struct Case {
		const char *	name;
		std::size_t		first, count;		// missing points (wrapping around the year)
		bool			refused;
		double			hours;				// of the gap
	};
	const std::size_t N = 4380;				// points every 2 h over one year
	const Case cases[] = {
		{ "3 points, 6 h", 100, 3, false, 6 },
		{ "4 points, 8 h", 100, 4, true, 8 },
		{ "over the year's end, 3 points", N - 2, 3, false, 6 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ClimateDataLoader l;
		for (std::size_t k = 0; k < N; ++k)
			l.m_dataTimePoints.push_back(k * 7200.0);
		for (auto & s : l.m_data)
			s.assign(N, 1);
		std::vector<double> & t = l.m_data[ClimateDataLoader::CQ_TEMPERATURE];
		for (std::size_t k = 0; k < N; ++k)
			t[k] = 0.001 * k;
		// fillGaps() works in place and t refers to the loader's own series, so the original
		// values must be copied before the markers are set.
		const std::vector<double> before = t;
		for (std::size_t k = 0; k < c.count; ++k)
			t[(c.first + k) % N] = ClimateDataLoader::MISSING_VALUE;
		const ClimateDataLoader::GapFill f = l.fillGaps(ClimateDataLoader::CQ_TEMPERATURE, 6);
		EXPECT_EQ(f.refused, c.refused);
		if (c.refused) {
			EXPECT_EQ(f.refusedIndex, c.first);
			EXPECT_DOUBLE_EQ(f.refusedHours, c.hours);
			EXPECT_TRUE(ClimateDataLoader::isMissing(t[c.first]));	// nothing changed
			continue;
		}
		EXPECT_EQ(f.filled, c.count);
		// The gap over the year's end touches both ends of the vector but must count as one gap,
		// not two.
		EXPECT_EQ(f.gaps, 1u);
		EXPECT_DOUBLE_EQ(f.longestGapHours, c.hours);
		// straight line between the points around the gap, the year's end unwrapped
		const std::size_t prev = (c.first + N - 1) % N, next = (c.first + c.count) % N;
		// Points past the turn of the year are moved by 365 d so that time increases along the
		// gap. With first = 4378 the missing indices are 4378, 4379 and 0, between 4377 (4.377)
		// and 1 (0.001). Index 0 lies three of four steps along, so it becomes 4.377 - 0.75 *
		// 4.376 = 1.095.
		const double tPrev = prev * 7200.0 - (prev > c.first ? 31536000 : 0);
		const double tNext = next * 7200.0 + (next < c.first ? 31536000 : 0);
		for (std::size_t k = 0; k < c.count; ++k) {
			const std::size_t i = (c.first + k) % N;
			const double ti = i * 7200.0 + (i < c.first ? 31536000 : 0);
			EXPECT_NEAR(t[i], before[prev] + (before[next] - before[prev]) * (ti - tPrev) / (tNext - tPrev), 1e-12) << i;
		}
	}
}
