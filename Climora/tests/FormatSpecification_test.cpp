/*	Format specification and format file: round trips in both formats, column checks,
	refused saves and loads that leave the specification unchanged.
*/
#include <gtest/gtest.h>

#include <QFile>

#include "VallornTestSupport.h"

#include "ClimoraTestFiles.h"
#include "RmzClimateDescription.h"
#include "RmzFormatSpecification.h"

using ClimoraTest::spec;

namespace {

// Compares the columns in order. Format type, first data row, divider and time format are left
// out, so a test that needs them checks them itself. The ASSERT on the size leaves this helper but
// not the calling test; it keeps the loop from indexing past the shorter list.
void expectSameColumns(const RmzFormatSpecification & a, const RmzFormatSpecification & b) {
	ASSERT_EQ(a.columns.size(), b.columns.size());
	for (int i = 0; i < a.columns.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(a.columns[i].start, b.columns[i].start);
		EXPECT_EQ(a.columns[i].width, b.columns[i].width);
		EXPECT_EQ(a.columns[i].kind, b.columns[i].kind);
		EXPECT_EQ(a.columns[i].unit, b.columns[i].unit);
		EXPECT_EQ(a.columns[i].unitName, b.columns[i].unitName);
	}
}

} // namespace

TEST(RmzFormatSpecification, ColumnFormatRoundTrip) {
	VallornTest::TempDir dir;
	// Two columns of kind 0 stand side by side, days and hours: time may be described more than
	// once, while a second temperature is refused.
	const RmzFormatSpecification s = spec({ { 0, 0, 4, "d" }, { 0, 4, 3, "h" }, { 1, 8, 6, "K" }, { 3, 14, 7, "hPa" },
											{ 6, 21, 5, "mm/h" } }, 3);
	const QString file = QString::fromStdString(dir.path("format.txt"));
	// An empty string means success; otherwise save returns the reason. The same holds for load,
	// checkColumn and checkTimeFormat.
	ASSERT_EQ(s.save(file), QString());
	// Type 0 and first data row 3, then the 5 columns, then the kind 0 that begins the first
	// column's line.
	EXPECT_EQ(VallornTest::TempDir::readFile(dir.path("format.txt")).substr(0, 8), "0 3\n5\n0 ");

	RmzFormatSpecification read;
	ASSERT_EQ(read.load(file), QString());
	EXPECT_EQ(read.type, RmzFormatSpecification::ColumnFormat);
	EXPECT_EQ(read.firstDataRow, 3);
	expectSameColumns(read, s);
	// the time columns keep the default unit "h" beside their own unit names
	EXPECT_EQ(read.columns[0].unit.name(), "h");
}

TEST(RmzFormatSpecification, DividerFormatRoundTripKeepsTheDivider) {
	VallornTest::TempDir dir;
	// The starts are field indices, given as 0, 2, 1 on purpose: the file must keep the order of
	// description and not sort by field.
	const RmzFormatSpecification s = spec({ { 0, 0, 1, "h" }, { 1, 2, 1, "C" }, { 2, 1, 1, "%" } }, 1,
										  RmzFormatSpecification::DividerFormat, ';');
	const QString file = QString::fromStdString(dir.path("format.txt"));
	ASSERT_EQ(s.save(file), QString());
	// The first line has a third number for this type, the character code of the divider: ';' is
	// 59.
	EXPECT_EQ(VallornTest::TempDir::readFile(dir.path("format.txt")).substr(0, 9), "1 1 59\n3\n");
	RmzFormatSpecification read;
	ASSERT_EQ(read.load(file), QString());
	EXPECT_EQ(read.type, RmzFormatSpecification::DividerFormat);
	EXPECT_EQ(read.divider, ';');
	expectSameColumns(read, s);
}

TEST(RmzFormatSpecification, CheckColumnRefusesWhatCannotBeParsed) {
	RmzFormatSpecification s = spec({ { 1, 0, 5, "C" } });
	KOR::Unit unit;
	EXPECT_EQ(s.checkColumn(5, 4, 2, "%", unit), QString());
	EXPECT_EQ(unit.name(), "%");
	// A time column accepts the unit name "M", but the unit handed back is "h"; the name itself is
	// kept apart in the column's unitName.
	EXPECT_EQ(s.checkColumn(5, 4, 0, "M", unit), QString());
	EXPECT_EQ(unit.name(), "h");
	// Each case has one fault, checked against a specification that already holds a temperature.
	// The first is refused although its unit K differs from the C described there.
	struct Case { int start, width, kind; const char * unit; const char * message; };
	const Case cases[] = {
		{ 0, 5, 1, "K", "'Temperature' is already described by another column." },
		{ -1, 5, 2, "%", "The start column -1 is negative." },
		{ 0, 0, 2, "%", "The column width 0 is below 1." },
		{ 0, 2, 35, "-", "The climate type 35 is unknown." },
		{ 0, 2, 0, "Date", "'Date' is no time unit; time columns are given in s, min, h, d, M, a or Format." },
		{ 0, 2, 2, "Pa", "The unit 'Pa' does not fit 'Relative humidity' (unit %)." },
		{ 0, 2, 2, "percent", "The unit 'percent' is unknown." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		EXPECT_EQ(s.checkColumn(c.start, c.width, c.kind, c.unit, unit), c.message);
	}
}

TEST(RmzFormatSpecification, SaveRefusesInvalidAndOverlongSpecificationsAndReportsWriteFailures) {
	VallornTest::TempDir dir;
	const QString file = QString::fromStdString(dir.path("format.txt"));
	EXPECT_EQ(RmzFormatSpecification().save(file), "No climate formats defined");
	RmzFormatSpecification many;
	many.type = RmzFormatSpecification::ColumnFormat;
	// Kinds run from 1 to 30 and repeat from i = 30 on, and addColumn takes them without
	// complaint. The expected answer is nevertheless the count of 51, so save looks at the number
	// before the single columns.
	for (int i = 0; i < 51; ++i)
		many.addColumn(i, 1, 1 + i % 30, KOR::Unit(std::string("-")), "-");
	EXPECT_EQ(many.save(file), "51 columns are described, but a format file holds at most 50.");
	// Neither refused save may have created the file.
	EXPECT_FALSE(QFile::exists(file));

	const QString inMissingDir = QString::fromStdString(dir.path("no/format.txt"));
	// The start of the message is compared, and what follows the file name is left open.
	EXPECT_TRUE(spec({ { 1, 0, 5, "C" } }).save(inMissingDir).startsWith("Cannot write format file '" + inMissingDir + "'"));
}

// The content of a broken format file and the complaint it must cause.
struct BadFormatFile {
	const char *	name;
	const char *	content;
	const char *	error;		///< the reason after "Format file '<path>', line N: "
};

class RmzFormatSpecificationBadFile : public ::testing::TestWithParam<BadFormatFile> {};

TEST_P(RmzFormatSpecificationBadFile, LoadFailsNamingTheLineAndKeepsTheSpecification) {
	VallornTest::TempDir dir;
	const std::string file = dir.writeFile("format.txt", GetParam().content);
	// A filled specification with values unlike those in the broken files, so that a partly
	// applied load would show.
	RmzFormatSpecification s = spec({ { 1, 3, 5, "C" } }, 2);
	const QString error = s.load(QString::fromStdString(file));
	EXPECT_EQ(error, QString("Format file '%1', %2").arg(QString::fromStdString(file), GetParam().error));
	// The one column must still be there before it is indexed.
	ASSERT_EQ(s.columns.size(), 1);
	EXPECT_EQ(s.columns[0].start, 3);
	EXPECT_EQ(s.firstDataRow, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, RmzFormatSpecificationBadFile, ::testing::Values(
	BadFormatFile{ "NoColumns", "0 0\n0\n", "line 2: expected the number of columns (1 to 50), found '0'." },
	BadFormatFile{ "FiftyOneColumns", "0 0\n51\n", "line 2: expected the number of columns (1 to 50), found '51'." },
	BadFormatFile{ "TypeTwo", "2 0\n1\n1 0 5 C 1\n", "line 1: expected the format type (0 or 1) and the first data row "
				   "(0 or more), and the divider's character code for type 1, found '2 0'." },
	BadFormatFile{ "DividerWithoutCode", "1 0\n1\n1 0 1 C 1\n", "line 1: expected the format type (0 or 1) and the first "
				   "data row (0 or more), and the divider's character code for type 1, found '1 0'." },
	BadFormatFile{ "KindOutOfRange", "0 0\n1\n35 0 5 C 1\n", "line 3: The climate type 35 is unknown." },
	BadFormatFile{ "NegativeStart", "0 0\n1\n1 -2 5 C 1\n", "line 3: The start column -2 is negative." },
	BadFormatFile{ "ZeroWidth", "0 0\n\n1\n\n1 0 0 C 1\n", "line 5: The column width 0 is below 1." },
	BadFormatFile{ "UnknownUnit", "0 0\n1\n1 0 5 Celsius 1\n", "line 3: The unit 'Celsius' is unknown." },
	BadFormatFile{ "UnfittingUnit", "0 0\n1\n1 0 5 m/s 1\n", "line 3: The unit 'm/s' does not fit 'Temperature' (unit C)." },
	BadFormatFile{ "SecondTemperature", "0 0\n2\n1 0 5 C 1\n1 6 5 K 2\n",
				   "line 4: 'Temperature' is already described by another column." },
	BadFormatFile{ "TextForNumber", "0 0\n1\n1 zero 5 C 1\n", "line 3: expected climate type, start column, column "
				   "width, unit name and unit index, found '1 zero 5 C 1'." },
	BadFormatFile{ "ExtraLine", "0 0\n1\n1 0 5 C 1\n2 5 5 % 3\n", "line 4: unexpected text '2 5 5 % 3' after the last column." }
), [](const ::testing::TestParamInfo<BadFormatFile> & info) { return std::string(info.param.name); });

TEST(RmzFormatSpecification, LoadOfATruncatedOrMissingFileFails) {
	VallornTest::TempDir dir;
	const std::string file = dir.writeFile("format.txt", "0 0\n3\n1 0 5 C 1\n");
	RmzFormatSpecification s;
	EXPECT_EQ(s.load(QString::fromStdString(file)),
			  QString("Format file '%1' ends after line 3, but 3 column lines were announced.").arg(QString::fromStdString(file)));
	// The one readable column is not kept: a load that fails midway leaves nothing behind.
	EXPECT_TRUE(s.columns.isEmpty());
	EXPECT_TRUE(s.load(QString::fromStdString(dir.path("none.txt"))).startsWith("Cannot open format file"));
}

TEST(RmzFormatSpecification, ValidityAndColumnAccess) {
	RmzFormatSpecification s;
	EXPECT_FALSE(s.isValid());
	s = spec({ { 1, 0, 5, "C" } });
	EXPECT_TRUE(s.isValid());
	// An index outside the list gives a placeholder column instead of an access out of range: kind
	// 35, the unknown one, and width 0.
	EXPECT_EQ(s.column(-1).kind, 35);
	EXPECT_EQ(s.column(1).width, 0);
	s.columns[0].width = 0;
	EXPECT_FALSE(s.isValid());
	// the divider format needs a divider character
	s = spec({ { 1, 0, 1, "C" } }, 0, RmzFormatSpecification::DividerFormat, 0);
	// A divider of 0 makes the specification invalid although its column is fine; setting ';'
	// alone repairs it.
	EXPECT_FALSE(s.isValid());
	s.divider = ';';
	EXPECT_TRUE(s.isValid());
}


TEST(RmzFormatSpecification, TimeFormatsAreKeptInTheFileAndChecked) {
	VallornTest::TempDir dir;
	RmzFormatSpecification s = spec({ { 0, 0, 16, "Format" }, { 1, 17, 5, "C" } }, 1);
	// The spec helper has no parameter for the time format, so it is set afterwards. It contains a
	// blank, which the file must bring back as part of the format.
	s.columns[0].timeFormat = "dd.MM.yyyy hh:mm";
	const QString file = QString::fromStdString(dir.path("format.txt"));
	ASSERT_EQ(s.save(file), QString());
	RmzFormatSpecification read;
	ASSERT_EQ(read.load(file), QString());
	expectSameColumns(read, s);
	// Checked separately, because expectSameColumns does not compare time formats.
	EXPECT_EQ(read.columns[0].timeFormat, "dd.MM.yyyy hh:mm");
	EXPECT_EQ(read.columns[1].timeFormat, QString());

	// a file of a column without a time format reads as before; a format after a unit that
	// takes none is refused
	dir.writeFile("old.txt", "0 1\n1\n0 0 16 Format 16\n");
	ASSERT_EQ(read.load(QString::fromStdString(dir.path("old.txt"))), QString());
	// The object still held "dd.MM.yyyy hh:mm" from the load before; an empty format shows that
	// loading replaces the old columns.
	EXPECT_EQ(read.columns[0].timeFormat, QString());
	dir.writeFile("bad.txt", "0 1\n1\n0 0 16 h 16 dd.MM.yyyy\n");
	EXPECT_NE(read.load(QString::fromStdString(dir.path("bad.txt"))), QString());

	// The formats offered for choice must pass the same check as typed ones.
	for (const QString & f : RmzFormatSpecification::timeFormats())
		EXPECT_EQ(RmzFormatSpecification::checkTimeFormat(f), QString()) << f.toStdString();
	// A format and a part of its message. Upper and lower case matter: MM is the month and mm the
	// minute, so "mm:ss" has neither date nor hour, and 'Y' is no field although yyyy is.
	const std::pair<const char *, const char *> refused[] = {
		{ "dd.yyyy hh:mm", "needs the day (dd) and the month (MM) together" },
		{ "yyyy", "needs the day (dd) and the month (MM) together" },
		{ "mm:ss", "needs a date (dd and MM) or an hour (hh)" },
		{ "dd.MM.yyyy hh:mm:hh", "holds the field hh twice" },
		{ "dd.MM.YYYY", "holds 'Y', which is none of the fields" },
	};
	for (const auto & r : refused)
		EXPECT_TRUE(RmzFormatSpecification::checkTimeFormat(r.first).contains(r.second)) << r.first;
}
