/*	Tests of the one-quantity climate readers: ".ccd" text files and table columns,
	with their result codes and error texts.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_Unit.h"

#include "ZELM_ClimateDataLoader.h"

#include <VallornTestSupport.h>

using ZELM::ClimateDataLoader;

namespace {

/*! Result of one reader call. */
struct CCDResult {
	// 0 for success, 1 for a file that cannot be opened, 2 for a header problem, 3 for time points
	// out of order, 4 for a malformed data row; errorMessage() turns the same numbers into text.
	int							code;
	// Seconds counted from day 0, 00:00:00, whatever time unit the source file uses.
	std::vector<double>			tp;
	std::vector<double>			values;
	std::string					comment;
	std::string					quantity;
	KOR::Unit					unit;
	// For ".ccd" files this is "#", the line's number within the file and the line's text, such as
	// "#  3: TEMPER"; the column reader may leave it empty or put a plain message here.
	std::string					errorLine;
};

// Starts from a fresh result on each call, so nothing carries over between reads. An exception
// from the reader passes straight through, which the unknown-unit check relies on.
CCDResult readCCD(const std::string & fname) {
	CCDResult r;
	r.code = ClimateDataLoader::readCCDFile(fname, r.tp, r.values, r.comment, r.quantity, r.unit, r.errorLine);
	return r;
}

// The reference is a file path, optionally followed by "?n" to choose the value column. The column
// reader has no comment output, so that field stays empty.
CCDResult readColumn(const std::string & ref) {
	CCDResult r;
	r.code = ClimateDataLoader::readCSVDataColumn(ref, r.tp, r.values, r.quantity, r.unit, r.errorLine);
	return r;
}

} // namespace


TEST(OneQuantityFiles, CCDFile) {
	VallornTest::TempDir dir;
	// Mixes what the reader must tolerate: CRLF and LF endings, an empty "#" line, blank and
	// whitespace-only lines before the header and between data, extra header words, a tab as
	// separator and a note after a value.
	const std::string fname = dir.writeFile("t.ccd",
		"# Outdoor temperature\r\n"
		"#\n"
		"\n"
		"#   measured at the station\n"
		"   \t\n"
		"TEMPER   C   further words\n"
		"# a comment line after the header\n"
		"0 00:00:00 5.0\n"
		"\n"
		"0 01:00:00 6.5   # a note\n"
		"1 00:00:30\t-2\r\n");
	CCDResult r = readCCD(fname);
	ASSERT_EQ(r.code, 0) << r.errorLine;
	// The last point is day 1 plus 30 s: 86400 + 30 = 86430.
	EXPECT_EQ(r.tp, std::vector<double>({ 0, 3600, 86430 }));
	EXPECT_EQ(r.values, std::vector<double>({ 5.0, 6.5, -2 }));
	// Just the "#" lines before the header count. Each is trimmed, including the carriage return,
	// and ends in one newline; the empty one is dropped, and neither the line after the header nor
	// the trailing note gets in.
	EXPECT_EQ(r.comment, "Outdoor temperature\nmeasured at the station\n");
	EXPECT_EQ(r.quantity, "TEMPER");
	EXPECT_EQ(r.unit.name(), "C");

	// the lines of the points, counted over the whole file (comment and blank lines included)
	std::vector<double> tp, values;
	std::string comment, quantity, errorLine;
	KOR::Unit unit;
	std::vector<unsigned int> lines;
	ASSERT_EQ(ClimateDataLoader::readCCDFile(fname, tp, values, comment, quantity, unit, errorLine, lines), 0);
	// The header is the sixth line, a comment follows it and a blank line separates the first two
	// points, hence 8, 10 and 11.
	EXPECT_EQ(lines, std::vector<unsigned int>({ 8, 10, 11 }));
	EXPECT_EQ(tp, r.tp);
}


TEST(OneQuantityFiles, CCDErrors) {
	VallornTest::TempDir dir;
	struct Case {
		const char *	content;
		int				code;
		const char *	errorLine;
	};
	// Each content holds one faulty line, and the expected error quotes it in full, trailing note
	// included. A further word after the value is refused unless "#" introduces it. Day 30000
	// gives 30000 * 86400 = 2592000000 s, above the signed limit of 2147483647, and
	// 9223372036854775808 is one more than a signed 64-bit integer can hold.
	const Case cases[] = {
		{ "#c\n\nTEMPER\n0 00:00:00 1\n",						2, "#  3: TEMPER" },
		{ "T C\n0 00:00:00 1\n0 00:00:00 2\n",					3, "#  3: 0 00:00:00 2" },
		{ "T C\n0 01:00:00 1\n0 00:30:00 2\n",					3, "#  3: 0 00:30:00 2" },
		{ "T C\n0 01:00:00 5.0 x\n",							4, "#  2: 0 01:00:00 5.0 x" },
		{ "T C\n0 01:00 5.0\n",									4, "#  2: 0 01:00 5.0" },
		{ "T C\n0 01:00:00.5 5.0\n",							4, "#  2: 0 01:00:00.5 5.0" },
		{ "T C\n0 01:00:00 5.0 6\n",							4, "#  2: 0 01:00:00 5.0 6" },
		{ "T C\n0 01:00:00 abc # note\n",						4, "#  2: 0 01:00:00 abc # note" },
		{ "T C\n99999999999 00:00:00 1\n",						4, "#  2: 99999999999 00:00:00 1" },
		{ "T C\n30000 00:00:00 1\n",							4, "#  2: 30000 00:00:00 1" },	// beyond 32-bit seconds
		// values that are no finite number, or not one number
		{ "T C\n0 01:00:00 inf\n",								4, "#  2: 0 01:00:00 inf" },
		{ "T C\n0 01:00:00 -nan\n",							4, "#  2: 0 01:00:00 -nan" },
		{ "T C\n0 01:00:00 1e400\n",							4, "#  2: 0 01:00:00 1e400" },
		{ "T C\n0 01:00:00 0x10\n",							4, "#  2: 0 01:00:00 0x10" },
		{ "T C\n0 01:00:00 1e\n",								4, "#  2: 0 01:00:00 1e" },
		{ "T C\n0 01:00:00 +-1\n",								4, "#  2: 0 01:00:00 +-1" },
		{ "T C\n0 01:00:00 1.5.2\n",							4, "#  2: 0 01:00:00 1.5.2" },
		{ "T C\n0 01:00:00 -\n",								4, "#  2: 0 01:00:00 -" },
		// time fields that are no whole number
		{ "T C\n0 +-1:00:00 1\n",								4, "#  2: 0 +-1:00:00 1" },
		{ "T C\n0 1e1:00:00 1\n",								4, "#  2: 0 1e1:00:00 1" },
		{ "T C\n9223372036854775808 00:00:00 1\n",				4, "#  2: 9223372036854775808 00:00:00 1" }
	};
	// Gives each case a file name of its own within the shared directory.
	int i = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.content);
		CCDResult r = readCCD(dir.writeFile("e" + std::to_string(i++) + ".ccd", c.content));
		EXPECT_EQ(r.code, c.code);
		EXPECT_EQ(r.errorLine, c.errorLine);
	}

	// a file without header line: success with nothing read
	CCDResult r = readCCD(dir.writeFile("empty.ccd", "# only a comment\n\n"));
	EXPECT_EQ(r.code, 0);
	EXPECT_TRUE(r.tp.empty());
	EXPECT_TRUE(r.quantity.empty());

	// path() is used here without writing a file, so opening fails and code 1 comes back instead
	// of an exception.
	EXPECT_EQ(readCCD(dir.path("missing.ccd")).code, 1);

	// an unknown unit leaves the reader with the unit list's error
	VallornTest::expectKORException([&]() { readCCD(dir.writeFile("u.ccd", "T furlongs\n0 00:00:00 1\n")); },
							 "Unit 'furlongs' not found.", "[Unit::set]");
}


TEST(OneQuantityFiles, CCDNumberForms) {
	// every form a number may take in a data line, with the value it stands for
	struct Case {
		const char *	time;
		const char *	value;
		double			tp;
		double			expected;
	};
	// The fields add up as day * 86400 + hour * 3600 + minute * 60 + second: "+1 +01:+02:+03" is
	// 86400 + 3600 + 120 + 3 = 90123. Numbers too small for a double are accepted, unlike 1e400,
	// which is refused as too large.
	const Case cases[] = {
		{ "0 01:00:00",		"1.5e3",	3600,	1500 },
		{ "0 01:00:00",		"1.5E+3",	3600,	1500 },
		{ "0 01:00:00",		"+2",		3600,	2 },
		{ "0 01:00:00",		"-.5",		3600,	-0.5 },
		{ "0 01:00:00",		"5.",		3600,	5 },
		{ "0 01:00:00",		"-0",		3600,	0 },
		{ "0 01:00:00",		"0.1",		3600,	0.1 },
		{ "0 01:00:00",		"1e-320",	3600,	1e-320 },	// below the normal range: kept
		{ "0 01:00:00",		"1e-400",	3600,	0 },		// beneath every double: 0
		{ "+1 +01:+02:+03",	"7",		90123,	7 },		// plus signs in the time fields
		{ "0001 00:00:07",	"7",		86407,	7 },		// leading zeros
		{ "-0 00:00:00",	"7",		0,		7 }
	};
	VallornTest::TempDir dir;
	int i = 0;
	for (const Case & c : cases) {
		const std::string line = std::string(c.time) + " " + c.value;
		SCOPED_TRACE(line);
		CCDResult r = readCCD(dir.writeFile("n" + std::to_string(i++) + ".ccd", "T C\n" + line + "\n"));
		ASSERT_EQ(r.code, 0) << r.errorLine;
		// Must be an ASSERT: it leaves the test before values[0] is accessed on an empty vector.
		ASSERT_EQ(r.values.size(), 1u);
		EXPECT_EQ(r.tp[0], c.tp);
		// Compared exactly, so 0.1 and 1e-320 must come back as the very double the compiler makes
		// of the literal. Since -0.0 == 0.0, the sign of a zero is not distinguished.
		EXPECT_EQ(r.values[0], c.expected);
	}
}


TEST(OneQuantityFiles, TableColumn) {
	VallornTest::TempDir dir;
	const std::string tsv = dir.writeFile("table.tsv",
		"Time [h]\tTemperature [C]\tRelative humidity [%]\n"
		"0\t5\t80\n"
		"1\t6\t75\n"
		"2.5\t7\t70\n");
	// Without a "?n" suffix the first value column is read. Times are converted from the header's
	// unit, so 2.5 h becomes 9000 s.
	CCDResult r = readColumn(tsv);
	ASSERT_EQ(r.code, 0);
	EXPECT_EQ(r.tp, std::vector<double>({ 0, 3600, 9000 }));
	EXPECT_EQ(r.values, std::vector<double>({ 5, 6, 7 }));
	EXPECT_EQ(r.quantity, "Temperature");
	EXPECT_EQ(r.unit.name(), "C");

	// Value columns count from 1 and the time column is left out, so 2 is the humidity.
	r = readColumn(tsv + "?2");
	ASSERT_EQ(r.code, 0);
	EXPECT_EQ(r.values, std::vector<double>({ 80, 75, 70 }));
	EXPECT_EQ(r.quantity, "Relative humidity");
	EXPECT_EQ(r.unit.name(), "%");

	// One past the last value column counts as a header problem, with no line to quote.
	r = readColumn(tsv + "?3");
	EXPECT_EQ(r.code, 2);
	EXPECT_EQ(r.errorLine, "");
	// the column given separately
	CCDResult c;
	// The plain path with column 2 must give the same data as the "?2" suffix.
	c.code = ClimateDataLoader::readCSVDataColumn(tsv, 2, c.tp, c.values, c.quantity, c.unit, c.errorLine);
	ASSERT_EQ(c.code, 0);
	EXPECT_EQ(c.values, std::vector<double>({ 80, 75, 70 }));
	EXPECT_EQ(c.tp, std::vector<double>({ 0, 3600, 9000 }));

	// Commas separate the columns here, and a heading without brackets yields the unit "-". Day 1
	// becomes 86400 s.
	const std::string csv = dir.writeFile("table.csv", "Time [d],Rain\n0,1.5\n1,0\n");
	r = readColumn(csv);
	ASSERT_EQ(r.code, 0);
	EXPECT_EQ(r.tp, std::vector<double>({ 0, 86400 }));
	EXPECT_EQ(r.values, std::vector<double>({ 1.5, 0 }));
	EXPECT_EQ(r.unit.name(), "-");

	// In a table an unknown unit is reported by code and text, whereas the ".ccd" reader throws
	// for it.
	r = readColumn(dir.writeFile("badunit.tsv", "Time [h]\tX [parsec]\n0\t1\n"));
	EXPECT_EQ(r.code, 2);
	EXPECT_EQ(r.errorLine, "Undefined/unknown value unit.");
	r = readColumn(dir.writeFile("notime.tsv", "Time\tX [C]\n0\t1\n"));
	EXPECT_EQ(r.code, 2);

	EXPECT_EQ(readColumn(dir.path("missing.tsv")).code, 1);
	// With a time column alone, the default first value column does not exist.
	EXPECT_EQ(readColumn(dir.writeFile("one.tsv", "Time [h]\n0\n")).code, 2);
	// unreadable rows and a time column that is no time: code 4, the error goes to the log
	VallornTest::CapturingMessageHandler messages;
	// The second row has a time but no value. The message handler has to be in place before this
	// call to catch what is logged.
	EXPECT_EQ(readColumn(dir.writeFile("ragged.tsv", "Time [h]\tX [C]\n0\t1\n1\n")).code, 4);
	// "C" is a known unit but not one of time, so this gives 4, while a time heading with no unit
	// at all gives 2.
	EXPECT_EQ(readColumn(dir.writeFile("nottime.tsv", "Time [C]\tX [C]\n0\t1\n")).code, 4);
	EXPECT_FALSE(messages.entries.empty());
}


TEST(OneQuantityFiles, ErrorMessages) {
	// Code 0 yields an empty text even when an error line is passed. Code 1 uses the file name,
	// the others insert the error line unchanged, and a number outside the known codes falls back
	// to the last text.
	EXPECT_EQ(ClimateDataLoader::errorMessage(0, "f.ccd", "x"), "");
	EXPECT_EQ(ClimateDataLoader::errorMessage(1, "/data/f.ccd", "x"), "Cannot open file '/data/f.ccd'.");
	EXPECT_EQ(ClimateDataLoader::errorMessage(2, "f.ccd", "#  3: TEMPER"), "Bad header format in line #  3: TEMPER");
	EXPECT_EQ(ClimateDataLoader::errorMessage(3, "f.ccd", "#  4: l"),
			  "Invalid time point (non monotonic increasing or duplicate time point in line #  4: l");
	EXPECT_EQ(ClimateDataLoader::errorMessage(4, "f.ccd", "#  5: l"), "Invalid format of line #  5: l");
	EXPECT_EQ(ClimateDataLoader::errorMessage(17, "f.ccd", "L"),
			  "Unknown error in line L\n(ZELM developers should add error text here!)");
}


// *** Writing one-quantity files ***

TEST(CCDWriter, WrittenFileReadsBackWithKeywordUnitCommentAndData) {
	VallornTest::TempDir dir;
	const std::string fname = dir.path("rain.ccd");
	// any keyword and unit of the unit list; day numbers, hours above 9 and values of many magnitudes
	const std::vector<double> tp = { 0, 1800, 86399, 86400, 31536000, 2147483647 };
	// The times paired with these include 86399 and 86400, the smallest allowed step of one second
	// across midnight, and 2147483647, the largest time the writer accepts (day 24855, 3:14:07).
	const std::vector<double> values = { 0, 1.25, -3.5e-7, 12345.6, 1e30, -42 };
	ClimateDataLoader::writeCCDFile(fname, tp, values, "City: Vallornheim\n\n  Source: test \r\n", "RainFluxNormal",
									KOR::Unit(std::string("L/m2h")));
	// The first 70 characters end exactly after the first data line. The blank comment line is
	// gone, the others are trimmed and prefixed with "# ", and the hour is padded with a space
	// rather than a zero, which the reader must accept.
	EXPECT_EQ(VallornTest::TempDir::readFile(fname).substr(0, 70),
			  "# City: Vallornheim\n# Source: test\n\nRainFluxNormal L/m2h\n0  0:00:00 0\n");
	const CCDResult r = readCCD(fname);
	ASSERT_EQ(r.code, ClimateDataLoader::RR_SUCCESS) << r.errorLine;
	EXPECT_EQ(r.quantity, "RainFluxNormal");
	EXPECT_EQ(r.unit.name(), "L/m2h");
	EXPECT_EQ(r.comment, "City: Vallornheim\nSource: test\n");
	EXPECT_EQ(r.tp, tp);
	// The loop below indexes both vectors by the same i, so a size mismatch has to end the test
	// first.
	ASSERT_EQ(r.values.size(), values.size());
	// The tolerance is relative because the magnitudes run from 1e-7 to 1e30: 12345.6 may be off
	// by about 0.12, while 0 must return exactly.
	for (std::size_t i = 0; i < values.size(); ++i)
		EXPECT_NEAR(r.values[i], values[i], std::fabs(values[i]) * 1e-5) << i;
}

struct CCDWriterRefusal {
	// Becomes part of the test's name, so it must be unique in the table and consist of letters,
	// digits or underscores.
	const char *			name;
	std::vector<double>		tp;
	std::vector<double>		values;
	std::string				quantity;
	// Left empty to request a default-constructed unit, which the writer reports as 'undefined'.
	std::string				unit;
	std::string				message;
};

// GoogleTest needs a class to carry the parameter type for TEST_P; no shared setup is required.
class CCDWriterRefuses : public ::testing::TestWithParam<CCDWriterRefusal> {};

TEST_P(CCDWriterRefuses, DataItsReaderWouldRefuseAndLeavesNoFile) {
	VallornTest::TempDir dir;
	const std::string fname = dir.path("x.ccd");
	const CCDWriterRefusal & c = GetParam();
	VallornTest::expectKORException([&] {
		ClimateDataLoader::writeCCDFile(fname, c.tp, c.values, "", c.quantity, c.unit.empty() ? KOR::Unit() : KOR::Unit(c.unit));
	}, c.message, "[ClimateDataLoader::writeCCDFile]");
	// A refusal must not leave an empty or half-written file behind.
	EXPECT_FALSE(std::filesystem::exists(fname));
}

// Numbers in the messages count from 1. Times 10 and 10.5 are refused because the format holds
// whole seconds: both would land on second 10, and the reader rejects duplicates with code 3.
// Likewise 2147483648 is just one above the limit, and the reader rejects NaN with code 4.
INSTANTIATE_TEST_SUITE_P(Table, CCDWriterRefuses, ::testing::Values(
	CCDWriterRefusal{ "SizeMismatch", { 0, 1 }, { 1 }, "Temperature", "C", "2 time points but 1 values." },
	CCDWriterRefusal{ "TwoWordQuantity", { 0 }, { 1 }, "Air temperature", "C", "Quantity name 'Air temperature' is not one word." },
	CCDWriterRefusal{ "EmptyQuantity", { 0 }, { 1 }, "", "C", "Quantity name '' is not one word." },
	CCDWriterRefusal{ "CommentQuantity", { 0 }, { 1 }, "#T", "C", "Quantity name '#T' is not one word." },
	CCDWriterRefusal{ "UndefinedUnit", { 0 }, { 1 }, "Temperature", "", "Unit 'undefined' cannot be written as the unit of a climate data file." },
	CCDWriterRefusal{ "NegativeTime", { -1, 0 }, { 1, 2 }, "Temperature", "C", "Time point #1 (-1 s) is negative or beyond 2147483647 s." },
	CCDWriterRefusal{ "TimeBeyond32Bit", { 0, 2147483648.0 }, { 1, 2 }, "Temperature", "C",
					  "Time point #2 (2.14748e+09 s) is negative or beyond 2147483647 s." },
	CCDWriterRefusal{ "SameWholeSecond", { 10, 10.5 }, { 1, 2 }, "Temperature", "C",
					  "Time point #2 (10.5 s) does not lie at least one second after the one before it." },
	CCDWriterRefusal{ "FallingTime", { 20, 10 }, { 1, 2 }, "Temperature", "C",
					  "Time point #2 (10 s) does not lie at least one second after the one before it." },
	CCDWriterRefusal{ "NotFinite", { 0, 1 }, { 1, std::numeric_limits<double>::quiet_NaN() }, "Temperature", "C",
					  "Value #2 is not a finite number." }
), [](const ::testing::TestParamInfo<CCDWriterRefusal> & info) { return std::string(info.param.name); });

TEST(CCDWriter, UnopenableFileIsReported) {
	VallornTest::TempDir dir;
	// The directory is never created, so opening fails. The data passed below is valid, which lets
	// the writer get past its data checks to that point.
	const std::string fname = dir.path("missing_dir/x.ccd");
	VallornTest::expectKORException([&] {
		ClimateDataLoader::writeCCDFile(fname, { 0 }, { 1 }, "", "Temperature", KOR::Unit(std::string("C")));
	}, "Cannot open climate data file '" + fname + "' for writing.", "[ClimateDataLoader::writeCCDFile]");
}
