/*	Tests of KOR::Time (calendar arithmetic, date parsing, time texts) and of
	KOR::WallClockTimer (without waiting: a test timer moves its start time back).
*/
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_StopWatch.h"
#include "KOR_Time.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

// One year is 365 * 86400 seconds. The expected values below count no leap day, so every calendar
// year has this length.
const double SPY = 31536000;

/*! Day of the year at the start of month m (0-based), summed from the month lengths. */
int daysBeforeMonth(int m) {
	// February has 28 days, so the twelve lengths add up to 365 and agree with SPY. For m = 2 the
	// sum is 31 + 28 = 59, the day index of 1 March.
	const int lengths[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	int d = 0;
	for (int i = 0; i < m; ++i)
		d += lengths[i];
	return d;
}

} // namespace


// *** Calendar arithmetic ***

TEST(Time, NegativeSecondsBorrowYears) {
	const KOR::Time a(2000, -10);
	EXPECT_EQ(a.m_year, 1999);
	EXPECT_DOUBLE_EQ(a.m_seconds, 31535990);

	// Two borrowed years still leave -5 s, so a third is needed: 2000 - 3 = 1997, with SPY - 5
	// left over.
	const KOR::Time b(2000, -2 * SPY - 5);
	EXPECT_EQ(b.m_year, 1997);
	EXPECT_DOUBLE_EQ(b.m_seconds, SPY - 5);

	const KOR::Time c(2000, 2.5 * SPY);		// no carry
	EXPECT_EQ(c.m_year, 2000);
	EXPECT_DOUBLE_EQ(c.m_seconds, 2.5 * SPY);

	// 100 - 200 = -100 s borrows a year. Adding 200 then gives SPY + 100 and the year stays 2000,
	// so one moment can have two field pairs (here also 2001 with 100 s). Comparing fields one by
	// one does not compare times.
	KOR::Time d(2001, 100);
	d.addSeconds(-200);
	EXPECT_EQ(d.m_year, 2000);
	EXPECT_DOUBLE_EQ(d.m_seconds, SPY - 100);
	d += 200;
	EXPECT_EQ(d.m_year, 2000);
	EXPECT_DOUBLE_EQ(d.m_seconds, SPY + 100);

	// absurd values end quickly instead of counting years one by one
	const KOR::Time e(0, -1e25);
	// Only the range is checked. Near 1e25 neighbouring doubles lie about two billion seconds
	// apart, so an exact remainder would mean nothing.
	EXPECT_GE(e.m_seconds, 0);
	EXPECT_LT(e.m_seconds, SPY);
	// An infinite count has no remainder to borrow for, so the year must stay as it was given.
	const KOR::Time f(0, -std::numeric_limits<double>::infinity());
	EXPECT_EQ(f.m_year, 0);
}

TEST(Time, YearsThatDoNotFitAreClamped) {
	// counts of seconds far beyond any calendar: the year stays within ten million years of
	// year 0 (an int holds it), the seconds within the year, and every text can be made
	const double inf = std::numeric_limits<double>::infinity();
	struct Case { int year; double seconds; int expectedYear; };
	// The last row needs 3.0e14 / SPY = 9512937.6 years, so 9512938 are borrowed and the result
	// stays just inside the limit. The rows with the int limits have harmless seconds: there the
	// year itself is out of range, and one more borrow from the smallest int would overflow.
	const Case cases[] = {
		{ 2000, -1e25, -10000000 },
		{ 2000, -1e300, -10000000 },
		{ std::numeric_limits<int>::min(), -1, -10000000 },
		{ 2000, 1e25, 10000000 },
		{ std::numeric_limits<int>::max(), 5, 10000000 },
		{ 2000, -3.2e14, -10000000 },	// 10.1 million years before 2000
		{ 2000, -3.0e14, 2000 - 9512938 },	// 9.5 million years: still a calendar year
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.seconds);
		KOR::Time t(c.year, c.seconds);
		const std::string date = t.toDateTimeFormat('.');
		const std::string shortDate = t.shortDateTimeText();
		EXPECT_FALSE(date.empty());
		EXPECT_FALSE(shortDate.empty());
		t.toTOYFormat(1);	// no undefined conversion of the seconds
		// Negative seconds are borrowed on construction, so the clamped year can be read from
		// m_year. Positive seconds are not carried into the year, so for them the limit shows only
		// once a text is made.
		if (c.seconds < 0) {
			EXPECT_EQ(t.m_year, c.expectedYear);
			EXPECT_GE(t.m_seconds, 0);
		}
		else {
			EXPECT_NE(date.find(std::to_string(c.expectedYear)), std::string::npos) << date;
		}
	}
	// For values that are not finite only the presence of a text is required, not its content. The
	// TOY calls just have to return, since an exception would fail the test.
	for (double s : { inf, -inf, std::nan("") }) {
		SCOPED_TRACE(s);
		KOR::Time t(2000, s);
		EXPECT_FALSE(t.toDateTimeFormat('.').empty());
		EXPECT_FALSE(t.shortDateTimeText().empty());
		t.toTOYFormat(0);
		t.toTOYFormat(3);
		EXPECT_FALSE(KOR::Time::timeOfDayText(s).empty());
	}
}

TEST(Time, UnsetTime) {
	const KOR::Time t;
	EXPECT_EQ(t.m_year, KOR::Time::UNSET_YEAR);
	EXPECT_EQ(t.m_seconds, 0);
	EXPECT_FALSE(t.isValid());
	// Year 0 with 0 seconds is a real time, so zeroed fields must not be taken for an unset one.
	EXPECT_TRUE(KOR::Time(0, 0).isValid());
}

TEST(Time, SecondsUntilAndDifference) {
	const KOR::Time a(2001, 100);
	const KOR::Time b(2003, 50);
	// The result is signed and is positive when the argument is the later time: two years plus 50
	// - 100 seconds.
	EXPECT_DOUBLE_EQ(a.secondsUntil(b), 2 * SPY - 50);
	EXPECT_DOUBLE_EQ(b.secondsUntil(a), -(2 * SPY - 50));

	KOR::Time span = b;
	span -= a;
	// The difference is 2 years and -50 s, which borrows to 1 year and SPY - 50 s. In such a span
	// m_year is a number of years, not a calendar year.
	EXPECT_EQ(span.m_year, 1);
	EXPECT_DOUBLE_EQ(span.m_seconds, SPY - 50);

	const KOR::Time oneYear = KOR::Time(2002, 100).toReferenceYear(a);
	EXPECT_EQ(oneYear.m_year, 0);	// exactly one year stays in the seconds
	EXPECT_DOUBLE_EQ(oneYear.m_seconds, SPY);

	// A reference later than the time itself gives an unset time with 0 seconds, whereas
	// secondsUntil() reports the same order as a negative number.
	const KOR::Time negative = a.toReferenceYear(b);
	EXPECT_FALSE(negative.isValid());
	EXPECT_EQ(negative.m_seconds, 0);
}

TEST(Time, SetFromCalendarFields) {
	KOR::Time t;
	// Month and day count from 0, so this is 1 February, 01:00: 31 * 86400 + 3600 = 2682000.
	t.set(2001, 1, 0, 3600);
	EXPECT_EQ(t.m_year, 2001);
	EXPECT_DOUBLE_EQ(t.m_seconds, 2682000);	// 31 days and one hour
	for (unsigned int m = 0; m < 12; ++m) {
		// Day index 30 is accepted in every month, because set() does not look at month lengths.
		// In February it gives day 31 + 30 = 61 of the year, which is 3 March. The fraction in
		// 86399.5 must be kept.
		t.set(1999, m, 30, 86399.5);
		EXPECT_DOUBLE_EQ(t.m_seconds, (daysBeforeMonth(static_cast<int>(m)) + 30) * 86400.0 + 86399.5) << m;
	}
}

TEST(Time, SetChecksFieldsInOrderAfterStoringTheYear) {
	KOR::Time t(1990, 5);
	// All three fields are out of range here, and the month is reported because it is checked
	// first. Each of the next calls repairs one field to reach the next check.
	expectKORException([&]{ t.set(2001, 12, 40, 90000); }, "Invalid month", "[Time::set]");
	// The year is already stored when the exception leaves set(), so a caller that catches it
	// holds a changed object.
	EXPECT_EQ(t.m_year, 2001);
	expectKORException([&]{ t.set(2002, 11, 32, 90000); }, "Invalid day", "[Time::set]");
	// Day index 31 still passes the day check, so the message is about the seconds. 86400 is the
	// first value refused there.
	expectKORException([&]{ t.set(2002, 11, 31, 86400); }, "Invalid seconds", "[Time::set]");
	// negative values passed as unsigned wrap around and are refused
	expectKORException([&]{ t.set(2002, static_cast<unsigned int>(-1), 0, 0); }, "Invalid month", "[Time::set]");
}


// *** Date texts ***

TEST(Time, FormatFieldPositions) {
	struct Case {
		const char *		format;
		std::vector<int>	expected;	// yyyy, yy, MM, dd, hh, mm, ss
	};
	// Positions count from 0 and -1 marks a missing field. Case matters: MM is the month and mm
	// the minute. A yyyy run fills only the first slot and leaves yy at -1.
	const std::vector<Case> cases = {
		{ "yyyy-MM-dd hh:mm",	{ 0, -1, 5, 8, 11, 14, -1 } },
		{ "",					{ -1, -1, -1, -1, -1, -1, -1 } },
		{ "dd.MM.yy hh:mm:ss",	{ -1, 6, 3, 0, 9, 12, 15 } },
		{ "yyyyMMddhhmmss",		{ 0, -1, 4, 6, 8, 10, 12 } },
		{ "yyy-MM",				{ -1, -1, 4, -1, -1, -1, -1 } },	// a run of 3 is no year
		{ "MM/dd/yyyy",			{ 6, -1, 0, 3, -1, -1, -1 } },
		{ "hh:mm dd MM",		{ -1, -1, 9, 6, 0, 3, -1 } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.format);
		EXPECT_EQ(KOR::Time::formatFieldPositions(c.format), c.expected);
	}
}

TEST(Time, FromFormattedText) {
	// The positions are found once per format and can then be used for any number of texts.
	const std::vector<int> pos = KOR::Time::formatFieldPositions("yyyy-MM-dd hh:mm");
	const KOR::Time t = KOR::Time::fromFormattedText("2001-03-05 10:30", pos, false);
	EXPECT_EQ(t.m_year, 2001);
	// 5 March is day index 59 + 4 = 63, and with 10:30 this makes 5443200 + 37800 = 5481000 s.
	EXPECT_DOUBLE_EQ(t.m_seconds, 59 * 86400.0 + 4 * 86400 + 10 * 3600 + 30 * 60);
	// The last argument makes February 29 days long: 5481000 + 86400 = 5567400. It takes effect
	// even for 2001, so the caller decides about the leap day, not the year in the text.
	EXPECT_DOUBLE_EQ(KOR::Time::fromFormattedText("2001-03-05 10:30", pos, true).m_seconds, 5567400);

	// every month against the summed month lengths; the leap day only after February
	for (int m = 1; m <= 12; ++m) {
		SCOPED_TRACE(m);
		const std::string text = std::string("1999-") + (m < 10 ? "0" : "") + std::to_string(m) + "-02 00:00";
		// Day 02 has index 1, hence one full day on top of the months before.
		const double expected = (daysBeforeMonth(m - 1) + 1) * 86400.0;
		EXPECT_DOUBLE_EQ(KOR::Time::fromFormattedText(text, pos, false).m_seconds, expected);
		EXPECT_DOUBLE_EQ(KOR::Time::fromFormattedText(text, pos, true).m_seconds, expected + (m > 2 ? 86400 : 0));
	}

	const std::vector<int> yy = KOR::Time::formatFieldPositions("dd.MM.yy hh:mm:ss");
	const KOR::Time u = KOR::Time::fromFormattedText("31.12.07 23:59:58", yy, false);
	// A two-digit year is placed in the 2000s: 07 becomes 2007.
	EXPECT_EQ(u.m_year, 2007);
	EXPECT_DOUBLE_EQ(u.m_seconds, SPY - 2);
}

TEST(Time, FromFormattedTextFailures) {
	const std::vector<int> pos = KOR::Time::formatFieldPositions("yyyy-MM-dd hh:mm");
	const std::vector<std::string> bad = {
		"2001-03-x5 10:30",		// letter in the day
		"2001-03-05 10:3",		// too short
		"2001-13-05 10:30",		// no such month
		"",
	};
	// Unreadable text does not throw. The result is an unset time with 0 seconds, with nothing
	// left over from fields that were read before the bad one.
	for (const std::string & text : bad) {
		SCOPED_TRACE(text);
		const KOR::Time t = KOR::Time::fromFormattedText(text, pos, false);
		EXPECT_EQ(t.m_year, KOR::Time::UNSET_YEAR);
		EXPECT_EQ(t.m_seconds, 0);
	}
	EXPECT_FALSE(KOR::Time::fromFormattedText("2001 01", {0, 0, -1, -1, -1, -1, -1}, false).isValid());	// both years
	EXPECT_FALSE(KOR::Time::fromFormattedText("2001", {-1, -1, -1, -1, -1, -1, -1}, false).isValid());	// no field
	EXPECT_FALSE(KOR::Time::fromFormattedText("2001", {0, -1}, false).isValid());						// short list
}

TEST(Time, FromFormattedTextWithoutYearOrWithSingleDigit) {
	// without year field the year stays unset, the seconds are still computed
	const KOR::Time t = KOR::Time::fromFormattedText("02 06:00", KOR::Time::formatFieldPositions("dd hh"), false);
	EXPECT_EQ(t.m_year, KOR::Time::UNSET_YEAR);
	// Day 02 means one full day has passed. The format ends after hh, so the ":00" left in the
	// text is ignored.
	EXPECT_DOUBLE_EQ(t.m_seconds, 86400 + 6 * 3600);
	// a single field read from a short text as one digit
	const KOR::Time d = KOR::Time::fromFormattedText("5", KOR::Time::formatFieldPositions("dd"), false);
	EXPECT_DOUBLE_EQ(d.m_seconds, 4 * 86400);
	// A year gets no such leniency: one digit is too short for yyyy.
	EXPECT_FALSE(KOR::Time::fromFormattedText("5", KOR::Time::formatFieldPositions("yyyy"), false).isValid());
}

TEST(Time, DateTimeFormatRoundTrip) {
	KOR::Time t;
	t.set(2020, 0, 0, 6 * 3600 + 30 * 60);
	// The hour is padded with a blank, not a zero, which gives two blanks after the date.
	EXPECT_EQ(t.toDateTimeFormat('.'), "01.01.2020  6:30:00");

	struct Case {
		int		year;
		unsigned int month, day;
		double	seconds;
		const char * text;
	};
	const std::vector<Case> cases = {
		{ 2007, 11, 30, 86399, "31.12.2007 23:59:59" },
		{ 1999, 1, 27, 0, "28.02.1999  0:00:00" },
		{ 2021, 6, 14, 12 * 3600 + 5 * 60 + 9, "15.07.2021 12:05:09" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		const KOR::Time a = KOR::Time::fromDate(c.year, c.month, c.day, c.seconds);
		EXPECT_EQ(a.toDateTimeFormat('.'), c.text);
		// Reading the text back also covers the blank-padded hour, as in " 0:00:00".
		const KOR::Time b = KOR::Time::fromDateTimeFormat(c.text);
		EXPECT_EQ(b.m_year, a.m_year);
		EXPECT_DOUBLE_EQ(b.m_seconds, a.m_seconds);
	}
	// seconds beyond the year roll into the next year; another separator
	EXPECT_EQ(KOR::Time(2019, SPY + 86400).toDateTimeFormat('/'), "02/01/2020  0:00:00");
}

TEST(Time, DateTimeFormatRefusesBadTexts) {
	const std::vector<std::string> bad = {
		"00.01.2020 00:00:00",		// day 0
		"01.00.2020 00:00:00",		// month 0
		"01.13.2020 00:00:00",
		"33.01.2020 00:00:00",		// day index 32
		"01.01.2020 24:00:00",		// 86400 s
		"01.01.2020 06:30",			// five numbers
		"first of January",
	};
	// The fields in these texts count from 1, unlike those of set() and fromDate(), so day 0 and
	// month 0 must be refused.
	for (const std::string & text : bad) {
		SCOPED_TRACE(text);
		EXPECT_FALSE(KOR::Time::fromDateTimeFormat(text).isValid());
	}
	// fromDate() answers a bad month with an unset time, where set() throws.
	EXPECT_FALSE(KOR::Time::fromDate(2020, 12, 0, 0).isValid());
	// month lengths are not checked: 31 February is 3 March
	EXPECT_DOUBLE_EQ(KOR::Time::fromDateTimeFormat("31.02.2021 00:00:00").m_seconds, (31 + 30) * 86400.0);
}

TEST(Time, DateRFC2822) {
	// An empty format selects the full mail date. The clock decides the value, so only its shape
	// can be compared.
	const std::string now = KOR::Time::dateRFC2822("");
	EXPECT_TRUE(std::regex_match(now, std::regex("[A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} \\d{4} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}"))) << now;
	const std::string year = KOR::Time::dateRFC2822("%Y");
	EXPECT_TRUE(std::regex_match(year, std::regex("\\d{4}"))) << year;
	EXPECT_EQ(KOR::Time::dateRFC2822(std::string(80, 'x')), "");	// does not fit into 79 characters
	EXPECT_EQ(KOR::Time::dateRFC2822(std::string(79, 'x')), std::string(79, 'x'));
}


// *** Duration and time texts ***

TEST(Time, DurationText) {
	// The unit changes as soon as one whole unit is reached, so 90 s appear as 1.5 min, although
	// fittingTimeUnit() still chooses "s" up to 180 s.
	const std::vector<std::pair<double, std::string> > cases = {
		{ 0.5, "   500 ms" },
		{ 0, "     0 ms" },
		{ 59.5, "59.500 s" },
		{ 90, " 1.500 min" },
		{ 3600, " 1.000 h" },
		{ 2 * 86400, " 2.000 d" },
		{ SPY, " 1.000 a" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.first);
		EXPECT_EQ(KOR::Time::durationText(c.first), c.second);
	}
}

TEST(Time, DurationInUnitText) {
	EXPECT_EQ(KOR::Time::durationInUnitText(90, "min"), "  1.500 min");
	EXPECT_EQ(KOR::Time::durationInUnitText(0.25, "ms"), "    250 ms  ");
	EXPECT_EQ(KOR::Time::durationInUnitText(7200, "h"), "  2.000 h   ");
	EXPECT_EQ(KOR::Time::durationInUnitText(SPY / 2, "a"), "  0.500 a   ");
	// The free function gives the same number and unit without the trailing blanks that
	// durationInUnitText() adds after "h".
	EXPECT_EQ(KOR::formatTimeInUnit(7200, "h"), "  2.000 h");
	EXPECT_THROW(KOR::Time::durationInUnitText(1, "fortnight"), KOR::Exception);
	EXPECT_THROW(KOR::Time::durationInUnitText(1, "m"), KOR::Exception);	// not a time unit
}

TEST(Time, FittingTimeUnit) {
	// The pairs sit on both sides of each limit, and the limit itself still belongs to the smaller
	// unit: 3 min, 30 min, 12 h and 180 days.
	const std::vector<std::pair<double, std::string> > cases = {
		{ 0.5, "ms" }, { 1, "ms" }, { 1.001, "s" }, { 180, "s" }, { 181, "min" }, { 1800, "min" },
		{ 1801, "h" }, { 43200, "h" }, { 43201, "d" }, { 15552000, "d" }, { 15552001, "a" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.first);
		EXPECT_EQ(KOR::Time::fittingTimeUnit(c.first), c.second);
	}
}

TEST(Time, TimeOfDayAndShortDateTexts) {
	// Fractions are cut off, not rounded: 3.9 s is shown as 03.
	EXPECT_EQ(KOR::Time::timeOfDayText(9 * 3600 + 5 * 60 + 3.9), " 9:05:03");
	EXPECT_EQ(KOR::Time::timeOfDayText(0), " 0:00:00");
	EXPECT_EQ(KOR::Time::timeOfDayText(86399), "23:59:59");
	// Whole days are dropped: of 3 days and 3661 s only 3661 s remain, which is 1:01:01.
	EXPECT_EQ(KOR::Time(2000, 3 * 86400 + 3661).timeOfDayText(), " 1:01:01");

	const double march5 = (daysBeforeMonth(2) + 4) * 86400.0 + 9 * 3600 + 5 * 60 + 3;
	EXPECT_EQ(KOR::Time(2001, march5).shortDateTimeText(), "05.03.01  9:05:03");
	// A surplus year held in the seconds is rolled over for the text, so this prints the same date
	// as 2001 with march5.
	EXPECT_EQ(KOR::Time(2000, SPY + march5).shortDateTimeText(), "05.03.01  9:05:03");
	EXPECT_EQ(KOR::Time(2010, SPY - 1).shortDateTimeText(), "31.12.10 23:59:59");
}

TEST(Time, TOYFormats) {
	// 86400 + 7200 + 180 + 4 = 93784. The texts are made from the seconds alone; the year 2000
	// does not appear in them.
	const KOR::Time t(2000, 93784);		// 1 day, 2 hours, 3 minutes, 4 seconds
	EXPECT_EQ(t.toTOYFormat(0), "   1 day ,  2 hours,  3 minutes and  4 seconds");
	EXPECT_EQ(t.toTOYFormat(1), "   1 day ,  2 hours,  3 minutes and  4 seconds");
	EXPECT_EQ(t.toTOYFormat(2), "   1 d   2 h   3 min   4 s");
	EXPECT_EQ(t.toTOYFormat(3), "   1 d   2 h   3 min   4 s");
	EXPECT_EQ(t.toTOYFormat(4), "  1 d 02:03:04");

	const KOR::Time y(2000, SPY + 2 * 86400 + 60);
	// Format 0 has no years and counts 365 + 2 days, while format 1 splits the year off. Parts
	// that are zero, here hours and seconds, are left out.
	EXPECT_EQ(y.toTOYFormat(0), " 367 days,  1 minute ");
	EXPECT_EQ(y.toTOYFormat(1), "   1 year    2 days,  1 minute ");
	EXPECT_EQ(y.toTOYFormat(3), "   1 a   2 d   1 min");
	EXPECT_EQ(KOR::Time(2000, 3601).toTOYFormat(0), " 1 hour  and  1 second ");

	// With every part zero, formats 0 to 3 have nothing to print, so callers must expect an empty
	// text. Format 4 has a fixed layout and prints its zeros.
	for (int f = 0; f <= 3; ++f)
		EXPECT_EQ(KOR::Time(2000, 0).toTOYFormat(f), "") << f;
	EXPECT_EQ(KOR::Time(2000, 0).toTOYFormat(4), "  0 d 00:00:00");
	EXPECT_EQ(KOR::Time(2000, 0.25).toTOYFormat(0), "250 milli-seconds");
	EXPECT_EQ(KOR::Time(2000, 0.25).toTOYFormat(1), "");
	expectKORException([&]{ t.toTOYFormat(5); }, "Unsupported format flag.", "[Time::toTOYFormat]");
}


// *** Wall-clock timer ***

namespace {

/*! A timer whose start can be moved back, to test the interval logic without waiting. */
class ShiftableTimer : public KOR::WallClockTimer {
public:
	// m_startTime is in seconds, while elapsed() and stop() return milliseconds. An earlier start
	// looks like time that has passed.
	void pretendElapsed(double seconds) { m_startTime -= seconds; }
};

} // namespace

TEST(WallClockTimer, IntervalCompletedCatchesUpOneIntervalPerCall) {
	ShiftableTimer timer;
	EXPECT_DOUBLE_EQ(timer.intervalLength(), 15);
	EXPECT_FALSE(timer.intervalCompleted());
	// 16 s pass the mark at 15 s and move it on to 30 s, so the second call finds nothing due. The
	// test itself may take up to about 14 s before that fails.
	timer.pretendElapsed(16);
	EXPECT_TRUE(timer.intervalCompleted());
	EXPECT_FALSE(timer.intervalCompleted());
	timer.pretendElapsed(30);		// 46 s: marks 30 and 45 are due
	EXPECT_TRUE(timer.intervalCompleted());
	EXPECT_TRUE(timer.intervalCompleted());
	EXPECT_FALSE(timer.intervalCompleted());

	timer.start();					// resets start and mark
	EXPECT_FALSE(timer.intervalCompleted());
	timer.setIntervalLength(2);
	// With a length of 2 s, the marks at 2 and 4 s are due after 5 s, and the next one is at 6 s.
	timer.pretendElapsed(5);
	EXPECT_TRUE(timer.intervalCompleted());
	EXPECT_TRUE(timer.intervalCompleted());
	EXPECT_FALSE(timer.intervalCompleted());
}

TEST(WallClockTimer, StopFreezesElapsedTime) {
	ShiftableTimer timer;
	timer.pretendElapsed(2);
	const double ms = timer.stop();
	EXPECT_GE(ms, 2000);
	// Real time runs on during the test, so the upper bound is loose enough for a slow machine.
	EXPECT_LT(ms, 60000);
	// Two reads must both equal the value from stop(): reading neither restarts the clock nor adds
	// to it.
	EXPECT_DOUBLE_EQ(timer.elapsed(), ms);
	EXPECT_DOUBLE_EQ(timer.elapsed(), ms);
	timer.start();
	EXPECT_LT(timer.elapsed(), 60000);
	EXPECT_GE(timer.elapsed(), 0);
}
