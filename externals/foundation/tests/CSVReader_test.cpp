/*	Tests of KOR::CSVReader: captions, units, rows, separators, line ends and errors. */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_CSVReader.h"
#include "KOR_Exception.h"
#include "KOR_Path.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

using Strings = std::vector<std::string>;

namespace {

/*! Parses the text; returns the exception's message stack as "what@where" entries
	(empty when parsing succeeded).
*/
Strings parse(KOR::CSVReader & reader, const std::string & text, bool headerOnly, bool units, bool lenient) {
	// An exception of another type is not caught here and fails the calling test. A failing parse
	// leaves the reader as it was at the error, so callers can still inspect its rows.
	std::istringstream in(text);
	try {
		reader.parse(in, headerOnly, units, lenient);
	}
	catch (KOR::Exception & ex) {
		Strings stack;
		// The stack order is kept, so the entry at index 0 is the innermost cause.
		for (const KOR::Exception::MsgInfo & m : ex.messageStack())
			stack.push_back(m.m_what + "@" + m.m_where);
		return stack;
	}
	return Strings();
}

} // namespace


TEST(CSVReader, TableWithUnits) {
	KOR::CSVReader r;
	EXPECT_EQ(r.m_separator, '\t');
	// The three flags after the text are headerOnly, units and lenient. The token 1.#QNAN counts
	// as a number here and is accepted although lenient is off.
	ASSERT_TRUE(parse(r, "Time [h]\tTemperature [C]\tRH [%]\n0\t20.5\t50\n1\t-3.25e1\t1.#QNAN\n", false, true, false).empty());
	EXPECT_EQ(r.m_captions, (Strings{ "Time", "Temperature", "RH" }));
	EXPECT_EQ(r.m_units, (Strings{ "h", "C", "%" }));
	EXPECT_EQ(r.m_nColumns, 3u);
	EXPECT_EQ(r.m_nRows, 2u);
	ASSERT_EQ(r.m_values.size(), 2u);
	EXPECT_EQ(r.m_values[0], (std::vector<double>{ 0.0, 20.5, 50.0 }));
	EXPECT_DOUBLE_EQ(r.m_values[1][1], -32.5);
	// NaN compares unequal to itself, so this row can't be checked as a whole vector like the row
	// before it.
	EXPECT_TRUE(std::isnan(r.m_values[1][2]));
}

TEST(CSVReader, UnitExtractionCases) {
	struct Case { const char * caption; const char * name; const char * unit; };
	const Case cases[] = {
		{ "Temperature [C]",		"Temperature",			"C" },
		{ "A [x] B [y]",			"A [x] B",				"y" },		// the last pair counts
		{ "Odd ]x[",				"Odd ]x[",				"" },		// last ']' before last '['
		{ "Plain",					"Plain",				"" },
		{ "\"Quoted\" [kg/m3]",		"Quoted",				"kg/m3" },
		{ "Flux [ W/m2 ]",			"Flux",					" W/m2 " },	// unit untrimmed
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.caption);
		KOR::CSVReader r;
		// Only the caption line is needed, so the header is parsed without rows.
		ASSERT_TRUE(parse(r, std::string(c.caption) + "\n", true, true, false).empty());
		ASSERT_EQ(r.m_captions.size(), 1u);
		EXPECT_EQ(r.m_captions[0], c.name);
		// A caption without a unit still adds an empty entry, which keeps m_units at the same
		// indexes as m_captions.
		ASSERT_EQ(r.m_units.size(), 1u);
		EXPECT_EQ(r.m_units[0], c.unit);
	}
	// without unit extraction the captions stay as they are
	KOR::CSVReader r;
	ASSERT_TRUE(parse(r, "Temperature [C]\tRH [%]\n", true, false, false).empty());
	EXPECT_EQ(r.m_captions, (Strings{ "Temperature [C]", "RH [%]" }));
	EXPECT_TRUE(r.m_units.empty());
}

// One reader is used twice: the second parse must replace the captions, raise the column count
// from 2 to 3 and drop the two old rows, although it reads no rows itself.
TEST(CSVReader, HeaderOnlyAndRepeatedReads) {
	KOR::CSVReader r;
	ASSERT_TRUE(parse(r, "a\tb\n1\t2\n3\t4\n", false, false, false).empty());
	EXPECT_EQ(r.m_nRows, 2u);
	ASSERT_TRUE(parse(r, "x\ty\tz\n1\t2\t3\n", true, false, false).empty());
	EXPECT_EQ(r.m_captions, (Strings{ "x", "y", "z" }));
	EXPECT_EQ(r.m_nColumns, 3u);
	EXPECT_EQ(r.m_nRows, 0u);
	EXPECT_TRUE(r.m_values.empty());
}

TEST(CSVReader, CrLfLinesAndLastLineWithoutEnd) {
	KOR::CSVReader r;
	// Three cases in one text: CR LF line ends, an empty line between the rows, and a last row
	// that ends with the text.
	ASSERT_TRUE(parse(r, "Time [h]\tValue\r\n0\t1\r\n\r\n1\t2", false, true, false).empty());
	EXPECT_EQ(r.m_captions, (Strings{ "Time", "Value" })); // no CR in the last caption
	EXPECT_EQ(r.m_units, (Strings{ "h", "" }));
	// Three lines follow the captions, but the empty one adds no row.
	EXPECT_EQ(r.m_nRows, 2u);
	EXPECT_EQ(r.m_values[1], (std::vector<double>{ 1.0, 2.0 }));

	// Without unit extraction the CR must be removed from the last caption too.
	KOR::CSVReader plain;
	ASSERT_TRUE(parse(plain, "A\tB\r\n", true, false, false).empty());
	EXPECT_EQ(plain.m_captions, (Strings{ "A", "B" }));
}

TEST(CSVReader, OtherSeparatorAndQuotes) {
	KOR::CSVReader r;
	r.m_separator = ',';
	// The separator inside the quotes does not split the caption, the quotes are removed from
	// captions and values, and blanks around a number are accepted.
	ASSERT_TRUE(parse(r, "\"Name, long\",B\n\"1\", 2 \n", false, false, false).empty());
	EXPECT_EQ(r.m_captions, (Strings{ "Name, long", "B" }));
	EXPECT_EQ(r.m_values[0], (std::vector<double>{ 1.0, 2.0 }));
}

TEST(CSVReader, EmptyFields) {
	// not lenient: the empty token is dropped and the row has too few columns
	KOR::CSVReader r;
	EXPECT_EQ(parse(r, "a\tb\tc\n1\t\t3\n", false, false, false),
			  (Strings{ "Wrong number of columns in line #1!@[CSVReader::parse]" }));
	EXPECT_EQ(r.m_nRows, 0u);
	// lenient: the field becomes NaN
	KOR::CSVReader l;
	ASSERT_TRUE(parse(l, "a\tb\tc\n1\t\t3\n", false, false, true).empty());
	ASSERT_EQ(l.m_nRows, 1u);
	EXPECT_EQ(l.m_values[0][0], 1.0);
	// The NaN holds the place of the empty field, so the 3 stays in the third column.
	EXPECT_TRUE(std::isnan(l.m_values[0][1]));
	EXPECT_EQ(l.m_values[0][2], 3.0);
}

TEST(CSVReader, LineNumbersCountBlankLines) {
	KOR::CSVReader r;
	// line 1 blank, line 2 good, line 3 bad
	EXPECT_EQ(parse(r, "a\tb\n \t\r\n1\t2\n1\t2\t3\n", false, false, false),
			  (Strings{ "Wrong number of columns in line #3!@[CSVReader::parse]" }));
	// the rows before the failing line stay, the row count stays 0
	ASSERT_EQ(r.m_values.size(), 1u);
	// m_nRows does not follow m_values when parsing fails: here one row is stored while the count
	// is 0.
	EXPECT_EQ(r.m_nRows, 0u);
}

TEST(CSVReader, BadValues) {
	KOR::CSVReader r;
	Strings stack = parse(r, "a\tb\n1\t2\n3\tabc\n", false, false, false);
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_EQ(stack[0], "Could not convert 'abc' into value.@[KOR::string2val<double>]");
	EXPECT_EQ(stack[1], "Error reading value in column 1 in line #2.@[CSVReader::parse]");

	KOR::CSVReader l;
	// The same text succeeds when lenient: the unreadable value becomes NaN and its row is kept.
	ASSERT_TRUE(parse(l, "a\tb\n1\t2\n3\tabc\n", false, false, true).empty());
	EXPECT_EQ(l.m_nRows, 2u);
	EXPECT_TRUE(std::isnan(l.m_values[1][1]));
}

TEST(CSVReader, ReadFiles) {
	const VallornTest::TempDir dir("kor_csvreader_test");
	// The file name contains a blank, so the path handling is covered as well.
	KOR::Path file(dir.writeFile("Klima Daten.tsv", "Time [h]\tTemperature [C]\r\n0\t5.5\r\n1\t6\r\n"));
	KOR::CSVReader r;
	r.read(file, false, true);
	EXPECT_EQ(r.m_captions, (Strings{ "Time", "Temperature" }));
	EXPECT_EQ(r.m_nRows, 2u);
	EXPECT_EQ(r.m_values[1], (std::vector<double>{ 1.0, 6.0 }));

	KOR::Path missing(dir.path("missing.tsv"));
	const KOR::Exception exMissing = expectKORException([&]{ r.read(missing, false, false); },
														"Error reading file '" + missing.str() + "'.", "[CSVReader::read]");
	// read() adds its own entry with the file name on top of the cause, for a file that can't be
	// opened as for a parse error below.
	ASSERT_EQ(exMissing.messageStack().size(), 2u);
	EXPECT_EQ(exMissing.messageStack()[0].m_what, "File doesn't exist or cannot open/access file.");
	EXPECT_EQ(exMissing.messageStack()[0].m_where, "[CSVReader::read]");

	// The only row has one value for two captions, so the failure comes from parsing and not from
	// opening the file.
	KOR::Path bad(dir.writeFile("bad.tsv", "a\tb\n1\n"));
	const KOR::Exception exBad = expectKORException([&]{ r.read(bad, false, false); },
													"Error reading file '" + bad.str() + "'.", "[CSVReader::read]");
	ASSERT_EQ(exBad.messageStack().size(), 2u);
	EXPECT_EQ(exBad.messageStack()[0].m_what, "Wrong number of columns in line #1!");
}
