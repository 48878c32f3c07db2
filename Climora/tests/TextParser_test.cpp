/*	Climate text parser on small fixture files: fixed-width columns with header lines and
	right-aligned counts, divider formats, time units, missing values and the errors that
	name the line, the column and the cell.
*/
#include <gtest/gtest.h>

#include "VallornTestName.h"
#include "VallornTestSupport.h"

#include "ClimoraTestFiles.h"
#include "RmzClimateDescription.h"
#include "RmzTextParser.h"

using ClimoraTest::Col;
using ClimoraTest::lines;
using ClimoraTest::spec;

namespace {

// A plain number that equals itself, so whole vectors holding gaps can be compared with EXPECT_EQ;
// a NaN in its place would make each such comparison fail.
const double MISSING = RmzTextParser::MISSING_VALUE;

// Runs the whole path from disk: the text is written to a file, parsed by a parser built for this
// call, and the result is returned by value. dir is declared first so that it outlives the parse
// that reads from it.
RmzParsedData parseText(const std::string & text, const RmzFormatSpecification & s) {
	VallornTest::TempDir dir;
	const std::string file = dir.writeFile("climate.txt", text);
	return RmzTextParser(s).parse(KOR::Path(file));
}

// Gives the numbers of one series, or an empty vector if the parser made no series of that kind. A
// lost series thus shows as a readable mismatch instead of an exception from at(); an absent and
// an empty series look the same here.
std::vector<double> values(const RmzParsedData & d, int kind) {
	auto it = d.series.find(kind);
	return it == d.series.end() ? std::vector<double>() : it->second.m_values;
}

} // namespace

// hour (width 4, right-aligned), temperature (6), relative humidity (4)
const std::vector<Col> FIXED_COLUMNS = { { 0, 0, 4, "h" }, { 1, 4, 6, "C" }, { 2, 10, 4, "%" } };

// Three lines are skipped as header, the third of them blank. After that each row is cut by
// character: of "   1  12.5  80" the characters 0 to 3 are the hour, 4 to 9 the temperature and 10
// to 13 the humidity, with the blanks around each number dropped.
TEST(RmzTextParser, FixedWidthCutsAtThePositionsOfTheLineAsShown) {
	// the header's time cell "2024" is a number: it must not become data; the blank line counts
	const std::string text = lines({ "2024 Vallornheim station", "hour  temp  rh", "", "   1  12.5  80",
									 "   9  13.0  81", "  10  13.5  82", "" });
	const RmzParsedData d = parseText(text, spec(FIXED_COLUMNS, 3));
	// The first hour is 1, so the hours are taken as a count from one and lowered by one: 1, 9 and
	// 10 become 0, 8 and 9 hours, given in seconds.
	EXPECT_EQ(values(d, 0), (std::vector<double>{ 0, 8 * 3600., 9 * 3600. }));
	EXPECT_EQ(values(d, 1), (std::vector<double>{ 12.5, 13.0, 13.5 }));
	EXPECT_EQ(values(d, 2), (std::vector<double>{ 80, 81, 82 }));
	// The time series comes out in seconds although its column was described in hours; the
	// temperature keeps the unit of its column.
	EXPECT_EQ(d.series.at(0).m_unit.name(), "s");
	EXPECT_EQ(d.series.at(1).m_unit.name(), "C");
	// No column gives a year, and the start year is then 2007. The 2024 of the header has no
	// influence on it.
	EXPECT_EQ(d.startYear, 2007);

	// the same data without header give the same series
	const RmzParsedData plain = parseText(lines({ "   1  12.5  80", "   9  13.0  81", "  10  13.5  82" }), spec(FIXED_COLUMNS, 0));
	// values() gives an empty vector for an absent kind, so the loop below looks at kinds 0 to 2
	// only; the size shows whether one of the two results holds a further series.
	EXPECT_EQ(plain.series.size(), d.series.size());
	for (int kind : { 0, 1, 2 })
		EXPECT_EQ(values(plain, kind), values(d, kind)) << kind;
}

TEST(RmzTextParser, LinesEndedByCarriageReturnsAreNumberedLikeLineFeeds) {
	// The header is "head" and the blank line after it. Were the blank line not counted, the row
	// of hour 1 would be skipped as header and 12.5 lost. The lone carriage return between the
	// rows must end a line as well, or both rows would run together into one.
	const RmzParsedData d = parseText("head\r\n\r\n   1  12.5  80\r   2  13.0  81\r\n", spec(FIXED_COLUMNS, 2));
	EXPECT_EQ(values(d, 1), (std::vector<double>{ 12.5, 13.0 }));
}

TEST(RmzTextParser, SemicolonDividerKeepsEmptyFieldsAsMissingValues) {
	const std::string text = lines({ "hour;T;RH", "1;12.5;80", "2;;81", " 3 ; 14 ; nan " });
	// The humidity column is listed before the temperature on purpose: the field number in each
	// entry decides which cell is read, not the place of the entry in the list.
	const RmzParsedData d = parseText(text, spec({ { 0, 0, 1, "h" }, { 2, 2, 1, "%" }, { 1, 1, 1, "C" } }, 1,
												 RmzFormatSpecification::DividerFormat, ';'));
	EXPECT_EQ(values(d, 0), (std::vector<double>{ 0, 3600, 7200 }));
	// An empty field still counts as a field, so 81 stays in the humidity column and the gap falls
	// to the temperature of the second row. Only quantities may have gaps; a blank time cell is an
	// error, see the case BlankTimeCell.
	EXPECT_EQ(values(d, 1), (std::vector<double>{ 12.5, MISSING, 14 }));
	EXPECT_EQ(values(d, 2), (std::vector<double>{ 80, 81, MISSING }));
}

TEST(RmzTextParser, SpaceDividerTakesRunsOfBlanksAndTabsAsOne) {
	// Blanks at the start of a line must not open an empty field, or all columns of the first and
	// third row would move by one. A run that mixes blanks and tabs counts as one divider too.
	const std::string text = lines({ "  0 \t 12.5   80", "1 13\t\t81", "   2   14  82   " });
	const RmzParsedData d = parseText(text, spec({ { 0, 0, 1, "h" }, { 1, 1, 1, "C" }, { 2, 2, 1, "%" } }, 0,
												 RmzFormatSpecification::DividerFormat, ' '));
	// The first hour is 0, so nothing is subtracted here, unlike in a file whose hours begin at 1.
	EXPECT_EQ(values(d, 0), (std::vector<double>{ 0, 3600, 7200 }));
	EXPECT_EQ(values(d, 1), (std::vector<double>{ 12.5, 13, 14 }));
	EXPECT_EQ(values(d, 2), (std::vector<double>{ 80, 81, 82 }));
}

// Maps a character position in a line to the index of its field. A divider belongs to the field it
// ends: position 7 of the first text is the semicolon that closes the empty field 2, and position
// 3 of the second is a blank after field 0.
TEST(RmzTextParser, FieldAtPositionFollowsTheDividers) {
	const QString semicolons = "  1;22;;333";
	EXPECT_EQ(RmzTextParser::fieldAtPosition(semicolons, 0, ';'), 0);
	EXPECT_EQ(RmzTextParser::fieldAtPosition(semicolons, 2, ';'), 0);
	EXPECT_EQ(RmzTextParser::fieldAtPosition(semicolons, 4, ';'), 1);
	EXPECT_EQ(RmzTextParser::fieldAtPosition(semicolons, 7, ';'), 2);
	EXPECT_EQ(RmzTextParser::fieldAtPosition(semicolons, 8, ';'), 3);
	const QString blanks = " 1  22\t 333";
	EXPECT_EQ(RmzTextParser::fieldAtPosition(blanks, 1, ' '), 0);
	EXPECT_EQ(RmzTextParser::fieldAtPosition(blanks, 3, ' '), 0);
	EXPECT_EQ(RmzTextParser::fieldAtPosition(blanks, 4, ' '), 1);
	EXPECT_EQ(RmzTextParser::fieldAtPosition(blanks, 9, ' '), 2);
	// Ties the position lookup to splitFields: the last character of a line must lie in the last
	// field, index 3 of four fields with semicolons and index 2 of three with blanks. If the two
	// counted differently, a position would point to the wrong column.
	for (const QString & line : { semicolons, blanks }) {
		const int divider = line == semicolons ? ';' : ' ';
		const QStringList fields = RmzTextParser::splitFields(line, divider);
		EXPECT_EQ(fields.last(), "333");
		EXPECT_EQ(RmzTextParser::fieldAtPosition(line, line.size() - 1, divider), fields.size() - 1);
	}
}

// One table entry for the time columns. Each string in rows must hold as many cells as there are
// units, because the test reads the temperature from the field right after them.
struct TimeUnitCase {
	const char *				name;
	std::vector<std::string>	units;		///< one time column per unit, in this order
	std::vector<std::string>	rows;		///< the time cells of a row, blank separated
	// The expected time points, one per row, in seconds from the start of startYear.
	std::vector<double>			seconds;
	int							startYear;
};

class RmzTextParserTimeUnits : public ::testing::TestWithParam<TimeUnitCase> {};

// Builds a blank-divided file from the table entry: one header line, then the time cells of each
// row followed by a constant 20 as temperature. All time columns have kind 0, and the parser adds
// them up to one time point per row.
TEST_P(RmzTextParserTimeUnits, TimeCellsBecomeSecondsOfTheStartYear) {
	const TimeUnitCase & c = GetParam();
	std::vector<Col> cols;
	for (std::size_t i = 0; i < c.units.size(); ++i)
		cols.push_back({ 0, static_cast<int>(i), 1, c.units[i] });
	// The time columns take the fields 0 to units.size() - 1, so the temperature stands at index
	// units.size().
	cols.push_back({ 1, static_cast<int>(c.units.size()), 1, "C" });
	std::vector<std::string> text = { "time temperature" };
	for (const std::string & r : c.rows)
		text.push_back(r + " 20");
	const RmzParsedData d = parseText(lines(text), spec(cols, 1, RmzFormatSpecification::DividerFormat, ' '));
	EXPECT_EQ(values(d, 0), c.seconds);
	EXPECT_EQ(d.startYear, c.startYear);
}

// The first row decides for each column whether it counts from one. "1 1" in days and hours gives
// 0 and "2 1" one day, while "2 5" stays two days and five hours; in "1 0" the year is lowered but
// the day is not. Month 12, day 31, hour 24 gives 334 + 30 days and 23 hours. Cells of the unit
// "Format" are not lowered: 01:00 is 3600 s and a bare 24 is 86400 s. A year in a date is dropped,
// so 1997, 1990 and 2001 follow each other within 2007, whereas the year column 2010 sets the
// start year.
INSTANTIATE_TEST_SUITE_P(Table, RmzTextParserTimeUnits, ::testing::Values(
	TimeUnitCase{ "HoursFromOne", { "h" }, { "1", "2", "3" }, { 0, 3600, 7200 }, 2007 },
	TimeUnitCase{ "HoursFromZero", { "h" }, { "0", "1", "2" }, { 0, 3600, 7200 }, 2007 },
	TimeUnitCase{ "HoursFromFive", { "h" }, { "5", "6" }, { 5 * 3600., 6 * 3600. }, 2007 },
	TimeUnitCase{ "Seconds", { "s" }, { "3600", "7200.5" }, { 3600, 7200.5 }, 2007 },
	TimeUnitCase{ "MinutesFromOne", { "min" }, { "1", "31" }, { 0, 1800 }, 2007 },
	TimeUnitCase{ "DaysPlusHoursFromOne", { "d", "h" }, { "1 1", "1 24", "2 1" }, { 0, 23 * 3600., 86400 }, 2007 },
	TimeUnitCase{ "DaysPlusHoursFromZeroAndFive", { "d", "h" }, { "2 5", "2 6" }, { 2 * 86400. + 5 * 3600., 2 * 86400. + 6 * 3600. }, 2007 },
	TimeUnitCase{ "MonthDayHour", { "M", "d", "h" }, { "1 1 1", "2 1 1", "12 31 24" },
				  { 0, 31 * 86400., 364 * 86400. + 23 * 3600. }, 2007 },
	TimeUnitCase{ "FourDigitYears", { "a", "h" }, { "2010 0", "2010 1", "2011 0" }, { 0, 3600, 31536000 }, 2010 },
	TimeUnitCase{ "YearCountsFromOne", { "a", "d" }, { "1 0", "2 0" }, { 0, 31536000 }, 2007 },
	// a typical year: months of different years, hours ending at 01:00 ... 24:00
	TimeUnitCase{ "TypicalYearDateAndClock", { "Format", "Format" },
				  { "01/01/1997 01:00", "01/01/1997 24:00", "02/01/1990 01:00", "12/31/2001 24:00" },
				  { 3600, 86400, 31 * 86400. + 3600, 31536000 }, 2007 },
	TimeUnitCase{ "IsoDateAndSeconds", { "Format", "Format" }, { "2023-03-01 00:00:30", "2023-03-01 13:05" },
				  { 59 * 86400. + 30, 59 * 86400. + 13 * 3600. + 300 }, 2007 },
	TimeUnitCase{ "MonthDayAndBareClockHour", { "M", "d", "Format" }, { "1 1 1", "1 1 24", "12 31 24" },
				  { 3600, 86400, 31536000 }, 2007 },
	TimeUnitCase{ "DateWithoutYear", { "Format" }, { "03/01", "12/31" }, { 59 * 86400., 364 * 86400. }, 2007 }
), [](const ::testing::TestParamInfo<TimeUnitCase> & info) { return std::string(info.param.name); });

// Both -9999 and NaN in a quantity column turn into the parser's own missing value, and the row
// with its time point is kept. NaN is the exception among the special number words: inf is
// refused, see the case Infinity.
TEST(RmzTextParser, MissingValueMarkersOfTheFileStayMissing) {
	const RmzParsedData d = parseText(lines({ "1 -9999", "2 NaN", "3 4.5" }),
									  spec({ { 0, 0, 1, "h" }, { 1, 1, 1, "C" } }, 0, RmzFormatSpecification::DividerFormat, ' '));
	EXPECT_EQ(values(d, 1), (std::vector<double>{ MISSING, MISSING, 4.5 }));
}

TEST(RmzTextParser, MissingOrBlankFileGivesNoData) {
	VallornTest::TempDir dir;
	const RmzFormatSpecification s = spec(FIXED_COLUMNS);
	// none.txt is never written, only its path is formed. A file that does not exist gives an
	// empty result, not an exception, so a caller has to look at the series to notice it.
	EXPECT_TRUE(RmzTextParser(s).parse(KOR::Path(dir.path("none.txt"))).series.empty());
	// Lines holding nothing but blanks and tabs are passed over. This differs from a line with
	// data whose time cell alone is blank, which is refused.
	EXPECT_TRUE(RmzTextParser(s).parse(KOR::Path(dir.writeFile("blank.txt", "\n  \n\t\n"))).series.empty());
	// only header lines
	EXPECT_TRUE(RmzTextParser(spec(FIXED_COLUMNS, 2)).parse(KOR::Path(dir.writeFile("head.txt", "a\nb\n"))).series.empty());
}

// One file text and the complete message its parse must raise.
struct ParseErrorCase {
	const char *	name;
	std::string		text;
	std::string		message;
};

class RmzTextParserErrors : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(RmzTextParserErrors, BadCellsAndTimesNameTheLine) {
	VallornTest::TempDir dir;
	const std::string file = dir.writeFile("climate.txt", GetParam().text);
	VallornTest::expectKORException([&] { RmzTextParser(spec(FIXED_COLUMNS, 1)).parse(KOR::Path(file)); },
									GetParam().message, "[RmzTextParser::parse]");
	// A failed parse must leave the user's file as it was.
	EXPECT_EQ(VallornTest::TempDir::readFile(file), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, RmzTextParserErrors, ::testing::Values(
	ParseErrorCase{ "TextCell", lines({ "head", "   1  12.5  80", "   2  warm  81" }),
					"Line 2, column 2 (Temperature): 'warm' is not a number." },
	ParseErrorCase{ "DecimalComma", lines({ "head", "   1   2,5  80" }), "Line 1, column 2 (Temperature): '2,5' is not a number." },
	ParseErrorCase{ "TrailingLetters", lines({ "head", "   1  12.5  8x" }),
					"Line 1, column 3 (Relative humidity): '8x' is not a number." },
	ParseErrorCase{ "Infinity", lines({ "head", "   1   inf  80" }), "Line 1, column 2 (Temperature): 'inf' is not a number." },
	ParseErrorCase{ "TimeCellNotANumber", lines({ "head", "   1  12.5  80", "", " 2h   13.0  80" }),
					"Line 3, column 1 (Time): '2h' is not a number." },
	ParseErrorCase{ "BlankTimeCell", lines({ "head", "   1  12.5  80", "      13.0  80" }),
					"Line 2, column 1 (Time): '' is not a number." },
	ParseErrorCase{ "TimeRepeated", lines({ "head", "   1  12.5  80", "   1  13.0  80" }),
					"Line 2: the time point 0 s is not after the time point 0 s of line 1." },
	ParseErrorCase{ "TimeGoingBack", lines({ "head", "   1  12.5  80", "   3  13.0  80", "   2  13.0  80" }),
					"Line 3: the time point 3600 s is not after the time point 7200 s of line 2." },
	// the first row decides whether the counts start at 1: a huge value there must not break that decision
	ParseErrorCase{ "HugeTimeInFirstRow", lines({ "head", "1e20  12.5  80" }),
					"Line 1, column 1 (Time): the time '1e20' lies beyond the range of time points "
					"(-2147483647 s to 2147483647 s, about 68 years)." },
	ParseErrorCase{ "TimeBeyondRangeLater", lines({ "head", "   1  12.5  80", " 6e5  13.0  80" }),
					"Line 2, column 1 (Time): the time '6e5' lies beyond the range of time points "
					"(-2147483647 s to 2147483647 s, about 68 years)." },
	ParseErrorCase{ "NegativeTimeBeyondRange", lines({ "head", "-1e9  12.5  80" }),
					"Line 1, column 1 (Time): the time '-1e9' lies beyond the range of time points "
					"(-2147483647 s to 2147483647 s, about 68 years)." }
), [](const ::testing::TestParamInfo<ParseErrorCase> & info) { return std::string(info.param.name); });

// The limit applies to seconds, not to the number in the cell: 596523 h are 2147482800 s and just
// fit, one hour more would be 2147486400 s.
TEST(RmzTextParser, TimePointsWithinTheRangeAreTakenAndTheirSumIsChecked) {
	// 596523 h is the last whole hour within the range
	const RmzFormatSpecification hours = spec({ { 0, 0, 1, "h" }, { 1, 1, 1, "C" } }, 0, RmzFormatSpecification::DividerFormat, ' ');
	EXPECT_EQ(values(parseText(lines({ "0 20", "596523 21" }), hours), 0), (std::vector<double>{ 0, 596523 * 3600. }));
	// a day column and an hour column each within the range, their sum beyond it
	VallornTest::TempDir dir;
	// 20000 days are 1.728e9 s and 300000 hours 1.08e9 s, each allowed alone, but together they
	// make 2.808e9 s. The zeros in the first row keep both columns from being lowered by one.
	const std::string file = dir.writeFile("climate.txt", lines({ "0 0 20", "20000 300000 21" }));
	const RmzFormatSpecification daysAndHours = spec({ { 0, 0, 1, "d" }, { 0, 1, 1, "h" }, { 1, 2, 1, "C" } }, 0,
													 RmzFormatSpecification::DividerFormat, ' ');
	// The message gives the line but no column, since the sum belongs to no single cell.
	VallornTest::expectKORException([&] { RmzTextParser(daysAndHours).parse(KOR::Path(file)); },
									"Line 1: the time point 2.808e+09 s lies beyond the range of time points "
									"(-2147483647 s to 2147483647 s, about 68 years).", "[RmzTextParser::parse]");
}

TEST(RmzTextParser, FormatCellsThatAreNoDateOrTimeOfDayNameTheLine) {
	const RmzFormatSpecification s = spec({ { 0, 0, 1, "Format" }, { 1, 1, 1, "C" } }, 0, RmzFormatSpecification::DividerFormat, ' ');
	for (const char * cell : { "02/29/2001", "13/01/2001", "00/10", "1/2/3/4", "24:01", "25", "12:60", "1:5", "2023-13-01",
							   "23-01-01", "1.5", "-1", "noon", "01/0x" }) {
		// Adds the cell to the failure text; otherwise a failure in this loop would not tell which
		// one it was.
		SCOPED_TRACE(cell);
		VallornTest::TempDir dir;
		const std::string file = dir.writeFile("climate.txt", lines({ "01:00 20", std::string(cell) + " 21" }));
		VallornTest::expectKORException([&] { RmzTextParser(s).parse(KOR::Path(file)); },
										"Line 1, column 1 (Time): '" + std::string(cell) + "' is neither a date (MM/DD/YYYY, "
										"MM/DD or YYYY-MM-DD) nor a time of day (hh:mm, hh:mm:ss or the hour 0 to 24).",
										"[RmzTextParser::parse]");
	}
}

// The first row has the valid month 1, the second the month 13, which must not run over into the
// next year. The fourth field is described by no column in this half and is ignored.
TEST(RmzTextParser, MonthOutsideTheYearAndSecondColumnOfAKindAreRefused) {
	VallornTest::TempDir dir;
	const std::string file = dir.writeFile("climate.txt", lines({ "1 1 20 21", "13 1 20 21" }));
	const RmzFormatSpecification months = spec({ { 0, 0, 1, "M" }, { 0, 1, 1, "h" }, { 1, 2, 1, "C" } }, 0,
											   RmzFormatSpecification::DividerFormat, ' ');
	VallornTest::expectKORException([&] { RmzTextParser(months).parse(KOR::Path(file)); },
									"Line 1, column 1 (Time): '13' is not a month number from 1 to 12.", "[RmzTextParser::parse]");
	// Time may be spread over several columns because their values are added; a quantity may not.
	// The hour field is 1 in both rows, which would also be refused as a repeated time point, so
	// the expected message demands that the columns are checked before the rows are read.
	const RmzFormatSpecification twice = spec({ { 0, 1, 1, "h" }, { 1, 2, 1, "C" }, { 1, 3, 1, "C" } }, 0,
											  RmzFormatSpecification::DividerFormat, ' ');
	VallornTest::expectKORException([&] { RmzTextParser(twice).parse(KOR::Path(file)); },
									"Two columns describe 'Temperature'; a climate quantity may be given by one column only.",
									"[RmzTextParser::parse]");
}


namespace {

/*! A text read in a time format: the seconds of the year it gives, or a refusal. */
struct TimeTextCase {
	const char *	text;
	const char *	format;
	// The expected return value. If it is false, neither seconds nor leapDay is looked at.
	bool			ok;
	// Compared only for an accepted text that is not a leap day; the other entries carry 0 as a
	// filler.
	double			seconds;
	// 29 February is a valid text, so it is accepted, but marked by this flag because the 365-day
	// year has no place for it.
	bool			leapDay;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimeTextCase. Without it the parameter would be printed as raw bytes.
void PrintTo(const TimeTextCase & c, std::ostream * os) { *os << c.text << " as " << c.format; }

class RmzTextParserTimeFormats : public ::testing::TestWithParam<TimeTextCase> {};

const double DAY = 86400, HOUR = 3600;

} // namespace

TEST_P(RmzTextParserTimeFormats, TextBecomesSecondsOfThe365DayYear) {
	const TimeTextCase & c = GetParam();
	// No entry expects a negative time, so a call that reports success without setting the seconds
	// fails the comparison below.
	double seconds = -1;
	bool leap = false;
	// An assertion that ends the test, because the output values mean nothing once the return
	// value is wrong.
	ASSERT_EQ(RmzTextParser::timeFromText(QString::fromUtf8(c.text), QString::fromUtf8(c.format), seconds, leap), c.ok);
	if (!c.ok)
		return;
	EXPECT_EQ(leap, c.leapDay);
	if (!c.leapDay) {
		EXPECT_DOUBLE_EQ(seconds, c.seconds);
	}
}

// 1 March lies 31 + 28 = 59 days after the start of the year, in 2024 as in 2023, and 13:30 adds
// 13.5 hours. The format is strict about order, separators and leftover text, but lenient about
// one-digit days, months and hours and about the number of blanks. A year for yyyy needs four
// digits. 24:00 is the end of the day and accepted, 24:30 is not.
INSTANTIATE_TEST_SUITE_P(Forms, RmzTextParserTimeFormats, ::testing::Values(
	// 1 March 13:30 is day 59 of the 365-day year in every form, whatever the year
	TimeTextCase{ "01.03.2024 13:30", "dd.MM.yyyy hh:mm", true, 59 * DAY + 13.5 * HOUR, false },
	TimeTextCase{ "01.03.2023 13:30:15", "dd.MM.yyyy hh:mm:ss", true, 59 * DAY + 13.5 * HOUR + 15, false },
	TimeTextCase{ "2023-03-01 13:30", "yyyy-MM-dd hh:mm", true, 59 * DAY + 13.5 * HOUR, false },
	TimeTextCase{ "2023-03-01T13:30:00", "yyyy-MM-ddThh:mm:ss", true, 59 * DAY + 13.5 * HOUR, false },
	TimeTextCase{ "03/01/2023 13:30", "MM/dd/yyyy hh:mm", true, 59 * DAY + 13.5 * HOUR, false },
	TimeTextCase{ "1.3.2023 9:05", "dd.MM.yyyy hh:mm", true, 59 * DAY + 9 * HOUR + 300, false },	// one-digit day, month, hour
	TimeTextCase{ "01.03.2023   13:30", "dd.MM.yyyy hh:mm", true, 59 * DAY + 13.5 * HOUR, false },	// blanks of a fixed layout
	TimeTextCase{ "31.12.2023", "dd.MM.yyyy", true, 364 * DAY, false },
	TimeTextCase{ "24:00", "hh:mm", true, DAY, false },
	TimeTextCase{ "29.02.2024 05:00", "dd.MM.yyyy hh:mm", true, 0, true },
	// refusals: another form, a day outside its month, times beyond the day
	TimeTextCase{ "2023-03-01 13:30", "dd.MM.yyyy hh:mm", false, 0, false },
	TimeTextCase{ "01.03.2023", "dd.MM.yyyy hh:mm", false, 0, false },
	TimeTextCase{ "01.03.2023 13:30 x", "dd.MM.yyyy hh:mm", false, 0, false },
	TimeTextCase{ "31.04.2023 10:00", "dd.MM.yyyy hh:mm", false, 0, false },
	TimeTextCase{ "01.13.2023 10:00", "dd.MM.yyyy hh:mm", false, 0, false },
	TimeTextCase{ "01.03.2023 24:30", "dd.MM.yyyy hh:mm", false, 0, false },
	TimeTextCase{ "01.03.2023 10:60", "dd.MM.yyyy hh:mm", false, 0, false },
	TimeTextCase{ "01.03.23 10:00", "dd.MM.yyyy hh:mm", false, 0, false }
), [](const ::testing::TestParamInfo<TimeTextCase> & i) {
	// the text and its format; blanks of a fixed layout named apart from the single blank
	return VallornTest::testName(std::string(i.param.text) + " as " + i.param.format) +
		   (std::string(i.param.text).find("  ") != std::string::npos ? "_spaced" : "");
});


TEST(RmzTextParser, DateAndTimeColumnsFormOneTimePointAndLeapDayLinesAreLeftOut) {
	// dd.mm.yyyy<TAB>hh:mm: the date column gives the day, the time column the hour ending then
	RmzFormatSpecification s = spec({ { 0, 0, 1, "Format" }, { 0, 1, 1, "Format" }, { 1, 2, 1, "C" } }, 1,
									RmzFormatSpecification::DividerFormat, '\t');
	// Each index refers to the order of the list given to spec() above: the date column first,
	// then the clock time. Each column gets its own format and the two results are added.
	s.columns[0].timeFormat = "dd.MM.yyyy";
	s.columns[1].timeFormat = "hh:mm";
	const std::string text = lines({ "Datum\tZeit\tT", "28.02.2024\t23:00\t1.5", "29.02.2024\t01:00\t9", "29.02.2024\t02:00\t9",
									 "01.03.2024\t01:00\t2.5", "01.03.2024\t02:00\t3" });
	const RmzParsedData d = parseText(text, s);
	// 28 February is day 58 counted from 0, and 1 March follows as day 59 although 2024 is a leap
	// year. Hour 01:00 stays one hour, since cells read by a format are not lowered.
	EXPECT_EQ(values(d, 0), (std::vector<double>{ 58 * DAY + 23 * HOUR, 59 * DAY + HOUR, 59 * DAY + 2 * HOUR }));
	// A left-out line loses its whole row, so the two values of 9 are gone here too and both
	// series keep the same length.
	EXPECT_EQ(values(d, 1), (std::vector<double>{ 1.5, 2.5, 3 }));
	EXPECT_EQ(d.notes, QStringList{ "2 lines of 29 February (lines 2 to 3) were left out: the climate data use a year of 365 days." });

	// one ISO 8601 column; a text in another form names line, column and the format
	RmzFormatSpecification iso = spec({ { 0, 0, 1, "Format" }, { 1, 1, 1, "C" } }, 0, RmzFormatSpecification::DividerFormat, ';');
	// The T is a literal character of the format, so date and time form one part without a blank
	// and stand in a single field.
	iso.columns[0].timeFormat = "yyyy-MM-ddThh:mm:ss";
	EXPECT_EQ(values(parseText(lines({ "2023-01-01T01:00:00;4", "2023-01-01T02:00:00;5" }), iso), 0),
			  (std::vector<double>{ HOUR, 2 * HOUR }));
	// With semicolons as divider the blank does not split the cell, so it is quoted whole. Because
	// a format is set, the message names that format instead of the list of forms known without
	// one.
	VallornTest::expectKORException([&] { parseText(lines({ "2023-01-01T01:00:00;4", "01.01.2023 02:00;5" }), iso); },
									"Line 1, column 1 (Time): '01.01.2023 02:00' does not have the time format "
									"yyyy-MM-ddThh:mm:ss.", "[RmzTextParser::parse]");
}


// A date-time format of two blank-separated parts in one time column takes the date and the
// clock time from the two columns of the file where they stand: two fields of a divider format
// (tabulators, semicolons or runs of blanks between them), two words from the column's start
// in the column format, whatever width the column was given.
struct TwoPartCase {
	const char *	name;
	int				type;		///< RmzFormatSpecification::type_t
	int				divider;
	int				start;		///< of the time column (field or character)
	int				width;		///< of the time column (characters; 1 in the divider format)
	std::string		first;		///< the first data line
	std::string		second;
};

class RmzTextParserTwoPartFormat : public ::testing::TestWithParam<TwoPartCase> {};

// Feeds the lines straight to parseLines, without a file. The time column is described once, at
// the start of the date; the parser must fetch the clock time from the next field or word by
// itself.
TEST_P(RmzTextParserTwoPartFormat, DateAndClockTimeInTwoColumnsMakeOneTimePoint) {
	const TwoPartCase & c = GetParam();
	RmzFormatSpecification s;
	s.type = c.type;
	s.divider = c.divider;
	s.firstDataRow = 1;
	s.addColumn(c.start, c.width, ClimateKind::Time, KOR::Unit(std::string("h")), "Format", "dd.MM.yyyy hh:mm");
	// Fields keep their numbers from the file: although the time column uses the fields 0 and 1,
	// the temperature is still field 2.
	const bool divided = c.type == RmzFormatSpecification::DividerFormat;
	// the temperature after the date and the time: the third field, or the characters 17 to 20
	s.addColumn(divided ? 2 : 17, divided ? 1 : 4, ClimateKind::Temperature, KOR::Unit(std::string("C")), "C");
	const RmzParsedData d = RmzTextParser(s).parseLines(QStringList{ "Date Time T", QString::fromStdString(c.first),
																	 QString::fromStdString(c.second) });
	// 1 January 01:00 is one hour, 2 January 00:30 is one day and 1800 s.
	EXPECT_EQ(values(d, ClimateKind::Time), (std::vector<double>{ HOUR, DAY + 30 * 60 }));
	EXPECT_EQ(values(d, ClimateKind::Temperature), (std::vector<double>{ 12.5, -3 }));
}

// The last two cases differ only in the width of the time column: 10 characters cover the date, 16
// the date and the clock time. Both must give the same time points. "-3.0" is written out there to
// fill the four characters of the temperature.
INSTANTIATE_TEST_SUITE_P(Cases, RmzTextParserTwoPartFormat, ::testing::Values(
	TwoPartCase{ "Tabulators", RmzFormatSpecification::DividerFormat, '\t', 0, 1, "01.01.2023\t01:00\t12.5",
				 "02.01.2023\t00:30\t-3" },
	TwoPartCase{ "Semicolons", RmzFormatSpecification::DividerFormat, ';', 0, 1, "01.01.2023;01:00;12.5",
				 "02.01.2023;00:30;-3" },
	TwoPartCase{ "BlankRuns", RmzFormatSpecification::DividerFormat, ' ', 0, 1, "01.01.2023   01:00  12.5",
				 "02.01.2023 \t00:30  -3" },
	TwoPartCase{ "ColumnsOfTheDateOnly", RmzFormatSpecification::ColumnFormat, 0, 0, 10, "01.01.2023 01:00 12.5",
				 "02.01.2023 00:30 -3.0" },
	TwoPartCase{ "ColumnsOverBoth", RmzFormatSpecification::ColumnFormat, 0, 0, 16, "01.01.2023 01:00 12.5",
				 "02.01.2023 00:30 -3.0" }
), [](const ::testing::TestParamInfo<TwoPartCase> & i) { return std::string(i.param.name); });

// The format has two parts, but the line ends after the date. The parser must report the cell it
// found against the full format and not take the date alone as midnight.
TEST(RmzTextParser, TwoPartFormatWithoutItsSecondFieldNamesTheCell) {
	RmzFormatSpecification s;
	s.type = RmzFormatSpecification::DividerFormat;
	s.divider = '\t';
	s.addColumn(0, 1, ClimateKind::Time, KOR::Unit(std::string("h")), "Format", "dd.MM.yyyy hh:mm");
	s.addColumn(1, 1, ClimateKind::Temperature, KOR::Unit(std::string("C")), "C");
	VallornTest::expectKORException([&] { RmzTextParser(s).parseLines(QStringList{ "01.01.2023" }); },
									"Line 0, column 1 (Time): '01.01.2023' does not have the time format dd.MM.yyyy hh:mm.",
									"[RmzTextParser::parse]");
	// Parts are counted by the blanks between them, which is how many fields or words a time
	// column takes. The T joins date and time into one part, and an empty format still counts as
	// one.
	EXPECT_EQ(RmzFormatSpecification::timeFormatParts("dd.MM.yyyy hh:mm"), 2);
	EXPECT_EQ(RmzFormatSpecification::timeFormatParts("yyyy-MM-ddThh:mm:ss"), 1);
	EXPECT_EQ(RmzFormatSpecification::timeFormatParts(""), 1);
}

// The first fields of a line are those of the whole line cut, for every divider and limit.
TEST(RmzTextParser, FirstFieldsAreThoseOfTheWholeLine) {
	// In this test the array hides the function lines() of ClimoraTest. The entries cover empty
	// fields, a trailing divider, runs of blanks, an empty line and one of blanks only.
	const std::pair<QString, int> lines[] = { { "  1;22;;333;", ';' }, { " 1  22\t 333 ", ' ' }, { "a\tb\t\tc", '\t' },
											  { "", ';' }, { "   ", ' ' } };
	for (const auto & l : lines) {
		const QStringList all = RmzTextParser::splitFields(l.first, l.second);
		// The limit 0 must give no fields at all, not all of them, and the last one lies above the
		// number of fields, where the result is simply the whole list.
		for (int n = 0; n <= all.size() + 1; ++n)
			EXPECT_EQ(RmzTextParser::splitFields(l.first, l.second, n), all.mid(0, n)) << l.first.toStdString() << " " << n;
	}
}
