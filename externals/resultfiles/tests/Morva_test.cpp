/*	Tests of the output data file object: header bytes and text of both forms,
	write-read round trips, appending after reopening, truncation, lazy loading, the
	header reading rules, former-generation files, damaged files and binary files
	beyond 4 GiB.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_ProcessSetup.h"

#include "MORVA_GeoFile.h"
#include "MORVA_Morva.h"

#include <VallornTestSupport.h>

#include "ResultFilesTestHelpers.h"

using MORVA::Morva;
using MORVA::GeoFile;

namespace {

using ResultFilesTest::pad;
using ResultFilesTest::putDouble;
using ResultFilesTest::putU32;
using ResultFilesTest::putI32;
using VallornTest::TempDir;
// A string goes into the file as a little-endian 32-bit length followed by its characters, with no
// terminating zero. "C" becomes 01 00 00 00 43, which is the layout the version 7 binary header is
// compared with below.
void putString(std::string & s, const std::string & t) {
	putU32(s, static_cast<std::uint32_t>(t.size()));
	s += t;
}
// The former generation counts the terminating zero in the length and stores it too, so "h"
// becomes 02 00 00 00 68 00. Mixing this up with putString shifts every field that follows by one
// byte.
void putTerminated(std::string & s, const std::string & t) {
	putU32(s, static_cast<std::uint32_t>(t.size() + 1));
	s += t;
	s += '\0';
}
// Assembles the number byte by byte, so the result does not depend on the byte order of the host
// or on the alignment of pos. The cast to unsigned char keeps a byte such as 0xFF from being
// sign-extended and setting all higher bits.
std::uint32_t getU32(const std::string & s, std::size_t pos) {
	std::uint32_t v = 0;
	for (int i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[pos + i])) << (8 * i);
	return v;
}
// Copies the bytes instead of casting the pointer, because a record starts wherever the header
// ends, and that need not be a multiple of 8. The value is taken in the byte order of the host.
double getDouble(const std::string & s, std::size_t pos) {
	double d;
	std::memcpy(&d, s.data() + pos, 8);
	return d;
}

/*! A field output of three elements in hours. */
void fieldOutput(Morva & m, const std::string & fname, bool binary) {
	// Only the object is filled here; no file is opened. The extension in fname has to match the
	// binary flag, since writeHeader refuses a name with the wrong one.
	m.m_filename = fname;
	m.m_isBinary = binary;
	m.m_type = Morva::T_FIELD;
	m.m_projectFile = "/projects/wall.vlr";
	m.m_quantity = "Temperature";
	m.m_quantityKeyword = "Temperature";
	m.m_spaceType = Morva::ST_SINGLE;
	m.m_timeType = Morva::TT_NONE;
	m.m_valueUnit = "C";
	m.m_timeUnit = "h";
	// The length of each text set here enters the byte positions checked in
	// BinaryHeaderBytesAndRecords, so changing one means recalculating the offsets there.
	m.m_geoFilename = "wall_1234.g6a";
	m.m_geoFileHash = 1234567;
	m.m_startYear = 2011;
	// Three indices of a FIELD with SINGLE values make three values per time point, so appendData
	// has to be given vectors of exactly three.
	m.m_indices = { 4, 5, 9 };
}

/*! Writes the three-element output with n time points (hourly). */
void writeSeries(Morva & m, unsigned int n) {
	// The header comes first because it opens the stream that appendData needs. Times are passed
	// in seconds and stored in the time unit of the object: with "h", row i = 2 is stored as 2,
	// 2.5, 3.25, -2.
	m.writeHeader();
	for (unsigned int i = 0; i < n; ++i)
		m.appendData(i * 3600.0, std::vector<double>({ i + 0.5, i + 1.25, -1.0 * i }));
	// Closing writes the rows still held in memory. Without it a test that reads the file right
	// afterwards could miss the last rows.
	m.closeFile();
}

/*! Binary v6 header built by hand. */
std::string binaryHeader(std::uint32_t valueCount, const std::vector<std::uint32_t> & indices, int spaceType,
						 bool fixOffset = true, const std::string & timeUnit = "h")
{
	// The fields follow one another without padding, in the order the reader expects. Nothing here
	// checks that valueCount fits the indices, so a caller can build a contradictory header on
	// purpose.
	std::string s = "V6OBRLZ!";
	putU32(s, 7);
	putU32(s, 0);
	putU32(s, 0);			// data offset, filled in below
	putU32(s, valueCount);
	putI32(s, 0);
	putString(s, "p.vlr");
	putString(s, "g.g6b");
	putU32(s, 99);
	// The creation time takes eight bytes in this version, while the former generation stores it
	// in four.
	s.append(8, '\0');
	putString(s, "Q");
	putString(s, "QKW");
	putI32(s, spaceType);
	putI32(s, 0);
	putString(s, "C");
	putString(s, timeUnit);
	putI32(s, 2000);
	// The count comes before the indices themselves; they are the last part of the header, and the
	// data section begins right after them.
	putU32(s, static_cast<std::uint32_t>(indices.size()));
	for (std::uint32_t i : indices)
		putU32(s, i);
	// The total length is known only once everything has been appended, so the offset is patched
	// in afterwards. It sits at byte 16, behind 8 bytes of identification and two 4-byte numbers.
	// Replacing 4 bytes by 4 leaves the length unchanged, so the stored value stays right.
	if (fixOffset) {
		std::string off;
		putU32(off, static_cast<std::uint32_t>(s.size()));
		s.replace(16, 4, off);
	}
	return s;
}

} // namespace


TEST(Morva, AdjustFileName) {
	Morva m;
	struct Case { const char * name; bool binary; const char * expected; };
	// The extensions .out, .v6b and .v6o are replaced by the one that fits the form, as is a
	// missing one. Another extension such as .txt is kept and the new one is added behind it.
	const Case cases[] = {
		{ "/r/out.out", true,  "/r/out.v6b" },
		{ "/r/out.txt", false, "/r/out.txt.v6o" },
		{ "/r/out.v6b", false, "/r/out.v6o" },
		{ "/r/out.v6o", true,  "/r/out.v6b" },
		{ "/r/out",     false, "/r/out.v6o" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		m.m_filename = c.name;
		m.m_isBinary = c.binary;
		m.adjustFileName();
		EXPECT_EQ(m.m_filename.str(), c.expected);
	}
	// An empty path has no name to attach an extension to, so it is an error and not a file called
	// just ".v6o".
	m.m_filename = KOR::Path();
	VallornTest::expectKORException([&]() { m.adjustFileName(); }, "Missing or invalid filename.", "[Morva::adjustFileName]");
}


TEST(Morva, ValuesPerTimePoint) {
	Morva m;
	m.m_indices = { 1, 2, 3, 4 };
	struct Case { int type; int space; unsigned int expected; };
	// MEAN and INTEGRAL condense all indices to one value, and so does an undefined space type
	// here. SINGLE yields one value per index. REFERENCE is the exception: even with MEAN it keeps
	// one value for each of its four indices.
	const Case cases[] = {
		{ Morva::T_FIELD, Morva::ST_SINGLE, 4 }, { Morva::T_FIELD, Morva::ST_MEAN, 1 },
		{ Morva::T_FLUX, Morva::ST_INTEGRAL, 1 }, { Morva::T_REFERENCE, Morva::ST_MEAN, 4 },
		{ Morva::T_FLUX, Morva::ST_UNDEFINED, 1 }
	};
	for (const Case & c : cases) {
		m.m_type = c.type;
		m.m_spaceType = c.space;
		EXPECT_EQ(m.computeValuesPerTimePoint(), c.expected) << c.type << " " << c.space;
	}
}


TEST(Morva, BinaryHeaderBytesAndRecords) {
	VallornTest::TempDir dir;
	Morva m;
	fieldOutput(m, dir.path("t.v6b"), true);
	writeSeries(m, 3);
	// The whole file is read back as raw bytes and checked against fixed positions, independent of
	// the reader in Morva. A mistake made alike in writing and reading would pass the round-trip
	// test but not this one.
	const std::string b = TempDir::readFile(dir.path("t.v6b"));
	EXPECT_EQ(b.substr(0, 8), "V6OBRLZ!");
	EXPECT_EQ(getU32(b, 8), 7u);
	EXPECT_EQ(getU32(b, 12), 0u);
	EXPECT_EQ(getU32(b, 20), 3u);			// values per time point
	EXPECT_EQ(getU32(b, 24), 0u);			// TYPE
	EXPECT_EQ(getU32(b, 28), 18u);			// PROJECT_FILE length
	EXPECT_EQ(b.substr(32, 18), "/projects/wall.vlr");
	// From here on p walks through the header. It starts behind the project file: 28 bytes of
	// fixed fields and type, 4 bytes of length and 18 characters make 50.
	std::size_t p = 50;
	EXPECT_EQ(getU32(b, p), 13u);
	EXPECT_EQ(b.substr(p + 4, 13), "wall_1234.g6a");
	// Skips the length and the text of the geometry file name, 4 + 13 bytes.
	p += 17;
	EXPECT_EQ(getU32(b, p), 1234567u);
	p += 4 + 8;								// hash, CREATED
	// The explicit length 15 is needed because the literal contains zero bytes, at which the
	// std::string constructor taking just a pointer would stop. It covers 4 bytes of length, 0x0B
	// = 11, and the 11 letters.
	EXPECT_EQ(b.substr(p, 15), std::string("\x0B\0\0\0Temperature", 15));
	// The quantity and its keyword hold the same text and take 15 bytes each; the two type numbers
	// add 4 bytes each.
	p += 15 + 15 + 8;						// QUANTITY, QUANTITY_KW, SPACE_TYPE and TIME_TYPE
	EXPECT_EQ(b.substr(p, 5), std::string("\x01\0\0\0C", 5));
	p += 5;
	EXPECT_EQ(b.substr(p, 5), std::string("\x01\0\0\0h", 5));
	p += 5;
	EXPECT_EQ(getU32(b, p), 2011u);
	EXPECT_EQ(getU32(b, p + 4), 3u);
	// The indices start at p + 8, behind the start year and their count, so the third one is at p
	// + 16.
	EXPECT_EQ(getU32(b, p + 16), 9u);
	const std::uint32_t dataOffset = getU32(b, 16);
	// Year, count and three indices take 4 + 4 + 12 = 20 bytes, and the data starts directly
	// behind them. With p at 127 the offset is 147.
	EXPECT_EQ(dataOffset, p + 20);
	// records: time in TIME_UNIT, then the values; record r at offset + 32 r
	ASSERT_EQ(b.size(), dataOffset + 3 * 32u);
	EXPECT_EQ(getDouble(b, dataOffset + 32), 1.0);		// 3600 s in h
	// Record 2 begins 64 bytes into the data; its first 8 bytes are the time, so the first value
	// is at 64 + 8 and the third at 64 + 24.
	EXPECT_EQ(getDouble(b, dataOffset + 64 + 8), 2.5);
	EXPECT_EQ(getDouble(b, dataOffset + 64 + 24), -2.0);
}


TEST(Morva, AsciiHeaderAndDataLines) {
	VallornTest::TempDir dir;
	Morva m;
	fieldOutput(m, dir.path("t.v6o"), false);
	writeSeries(m, 2);
	std::istringstream text(TempDir::readFile(dir.path("t.v6o")));
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(text, line))
		lines.push_back(line);
	// Fourteen header lines, the empty line that ends the header and two data lines.
	ASSERT_EQ(lines.size(), 17u);
	EXPECT_EQ(lines[0], "V6OARLZ! 007.000");
	EXPECT_EQ(lines[1], "TYPE          = FIELD");
	EXPECT_EQ(lines[2], "PROJECT_FILE  = /projects/wall.vlr");
	EXPECT_EQ(lines[3].substr(0, 16), "CREATED       = ");
	// Only the length is checked, since the text changes with the moment of writing. ctime yields
	// 24 characters plus a line feed, and the line feed must not appear in the file as an extra
	// line.
	EXPECT_EQ(lines[3].size(), 16u + 24u);	// the ctime text
	EXPECT_EQ(lines[4], "GEO_FILE      = wall_1234.g6a");
	EXPECT_EQ(lines[5], "GEO_FILE_HASH = 1234567");
	EXPECT_EQ(lines[6], "QUANTITY      = Temperature");
	EXPECT_EQ(lines[7], "QUANTITY_KW   = Temperature");
	EXPECT_EQ(lines[8], "SPACE_TYPE    = SINGLE");
	EXPECT_EQ(lines[9], "TIME_TYPE     = NONE");
	EXPECT_EQ(lines[10], "VALUE_UNIT    = C");
	EXPECT_EQ(lines[11], "TIME_UNIT     = h");
	EXPECT_EQ(lines[12], "START_YEAR    = 2011");
	// The blank after the last index belongs to the format, as does the tab after the last value
	// of a data line.
	EXPECT_EQ(lines[13], "INDICES       = 4 5 9 ");
	EXPECT_EQ(lines[14], "");
	// time left-aligned in at least 12 characters, a blank and a tab, values in at least 15 and a tab
	EXPECT_EQ(lines[15], pad("0", 12) + " \t" + pad("0.5", 15) + "\t" + pad("1.25", 15) + "\t" + pad("-0", 15) + "\t");
	EXPECT_EQ(lines[16], pad("1", 12) + " \t" + pad("1.5", 15) + "\t" + pad("2.25", 15) + "\t" + pad("-1", 15) + "\t");

	// precision and fixed notation apply to the data lines
	Morva p;
	fieldOutput(p, dir.path("p.v6o"), false);
	// The number format must be set before the rows are appended, because rows are turned into
	// text with it. The time follows it too: 5400 s are 1.5 h and appear as "1.500".
	p.m_asciiPrecision = 3;
	p.m_numberFormat = std::ios_base::fixed;
	p.writeHeader();
	p.appendData(5400, std::vector<double>({ 1.0 / 3, 2, 1e5 }));
	p.closeFile();
	const std::string ptext = TempDir::readFile(dir.path("p.v6o"));
	EXPECT_NE(ptext.find("\n" + pad("1.500", 12) + " \t" + pad("0.333", 15) + "\t" + pad("2.000", 15) + "\t" + pad("100000.000", 15) + "\t\n"),
			  std::string::npos) << ptext;

	Morva bad;
	fieldOutput(bad, dir.path("bad.v6o"), false);
	// The type is turned into its keyword while the header is written, so an undefined one is
	// reported by writeHeader through type2string.
	bad.m_type = Morva::T_UNDEFINED;
	VallornTest::expectKORException([&]() { bad.writeHeader(); }, "Invalid/undefined type.", "[Morva::type2string]");
}


/*! Number format of ASCII data lines: a precision (-1 none) and a notation. */
struct NumberFormatCase {
	// Becomes the last part of the test name, so it has to be unique within the suite and made of
	// characters that gtest accepts.
	const char *			m_name;
	// A negative value leaves the precision at the stream default of 6 digits. Zero is a real
	// setting and differs from that.
	int						m_precision;
	// Empty flags stand for the general notation, which changes between plain and exponent form
	// with the size of the number.
	std::ios_base::fmtflags	m_notation;
};

// The class adds nothing of its own; it exists so that the test below runs once for each number
// format.
class AsciiDataLines : public ::testing::TestWithParam<NumberFormatCase> {};

TEST_P(AsciiDataLines, HaveTheCharactersOfTheStreamInsertion) {
	const NumberFormatCase & c = GetParam();
	const double inf = std::numeric_limits<double>::infinity();
	// values wider than their field, tiny and huge ones, signed zero, denormals, limits, values
	// that round up to one more digit, and non-numbers
	const std::vector<double> values = { 0.5, -0.0, 1.0 / 3, -2.0 / 3 * 1e-7, 123456789.123, 1e300, -4.9e-324,
		2.2250738585072014e-308, std::numeric_limits<double>::max(), 1e21, 999999.5, 0.000123456, 100, -inf,
		inf, std::nan(""), 1e-300, -1e300, 9.9999996, 0.099999999951, 1.5e-310, 0.0 };
	// In hours these are 0, 0.5, 1e7 and a small fraction, so the time column too passes through
	// plain and exponent forms.
	const std::vector<double> times = { 0, 1800, 3600 * 1e7, 7.123456789 };

	// A standard stream produces the reference text, so the test demands agreement character by
	// character and not just values that read back alike. Padding, signs of zero and the spelling
	// of non-numbers are covered this way.
	std::ostringstream expected;
	if (c.m_precision >= 0)
		expected.precision(c.m_precision);
	// The mask clears any notation set before, and with empty flags the stream is left in general
	// notation.
	expected.setf(c.m_notation, std::ios_base::floatfield);
	for (double t : times) {
		// The left alignment stays in force for all later output, but a width applies to the next
		// item only and is therefore set again for each value.
		expected << std::left << std::setw(12) << t / 3600 << " \t";
		for (double v : values)
			expected << std::setw(15) << v << '\t';
		expected << '\n';
	}
	// each row written at once, in blocks that end within the second row, and in one block
	for (std::size_t blockSize : { std::size_t(0), std::size_t(500), std::size_t(64 * 1024) }) {
		SCOPED_TRACE(blockSize);
		VallornTest::TempDir dir;
		Morva m;
		fieldOutput(m, dir.path("f.v6o"), false);
		// The object derives its values per time point from the indices, so their number has to
		// equal that of the test values. The indices themselves do not matter here.
		m.m_indices.resize(values.size());
		m.m_asciiPrecision = c.m_precision;
		m.m_numberFormat = static_cast<int>(c.m_notation);
		m.writeHeader();
		// With 22 values a row in the default notation has 12 + 2 + 22 * 16 + 1 = 367 characters,
		// so a block of 500 ends inside the second row. The text in the file must not depend on
		// where blocks end.
		m.setRowBlockSize(blockSize);
		for (double t : times)
			m.appendData(t, values);
		m.closeFile();
		const std::string text = TempDir::readFile(dir.path("f.v6o"));
		// The first empty line closes the header, hence the data begins two characters after the
		// position found.
		const std::size_t dataStart = text.find("\n\n");
		ASSERT_NE(dataStart, std::string::npos);
		EXPECT_EQ(text.substr(dataStart + 2), expected.str());
	}
}

INSTANTIATE_TEST_SUITE_P(Morva, AsciiDataLines, ::testing::Values(
		NumberFormatCase{ "Default", -1, std::ios_base::fmtflags() },
		NumberFormatCase{ "Precision0", 0, std::ios_base::fmtflags() },
		NumberFormatCase{ "Precision8", 8, std::ios_base::fmtflags() },
		NumberFormatCase{ "Precision17", 17, std::ios_base::fmtflags() },
		NumberFormatCase{ "Fixed3", 3, std::ios_base::fixed },
		NumberFormatCase{ "Fixed0", 0, std::ios_base::fixed },
		NumberFormatCase{ "Scientific4", 4, std::ios_base::scientific },
		NumberFormatCase{ "Scientific15", 15, std::ios_base::scientific },
		NumberFormatCase{ "BeyondTheFastPath60", 60, std::ios_base::fixed }),
	[](const ::testing::TestParamInfo<NumberFormatCase> & info) { return std::string(info.param.m_name); });


TEST(Morva, RoundTripsInBothForms) {
	VallornTest::TempDir dir;
	for (bool binary : { true, false }) {
		SCOPED_TRACE(binary);
		const std::string fname = dir.path(binary ? "r.v6b" : "r.v6o");
		Morva w;
		fieldOutput(w, fname, binary);
		writeSeries(w, 5);

		Morva r;
		// The form is not told to the object; reading finds it out and sets m_isBinary
		// accordingly. The time points are read along with the header, the values are not.
		r.read(fname);
		EXPECT_EQ(r.m_isBinary, binary);
		EXPECT_EQ(r.m_majorFileVersion, 7u);
		EXPECT_EQ(r.m_type, Morva::T_FIELD);
		EXPECT_EQ(r.m_projectFile, "/projects/wall.vlr");
		EXPECT_EQ(r.m_quantity, "Temperature");
		EXPECT_EQ(r.m_quantityKeyword, "Temperature");
		EXPECT_EQ(r.m_spaceType, Morva::ST_SINGLE);
		EXPECT_EQ(r.m_timeType, Morva::TT_NONE);
		EXPECT_EQ(r.m_valueUnit, "C");
		EXPECT_EQ(r.m_timeUnit, "h");
		EXPECT_EQ(r.m_geoFilename.str(), "wall_1234.g6a");
		EXPECT_EQ(r.m_geoFileHash, 1234567u);
		EXPECT_EQ(r.m_startYear, 2011);
		EXPECT_EQ(r.m_indices, std::vector<unsigned int>({ 4, 5, 9 }));
		EXPECT_EQ(r.m_valuesPerTimePoint, 3u);
		EXPECT_EQ(r.m_dataFormat, Morva::DF_UNDEFINED);	// several indices and no geometry at hand
		ASSERT_EQ(r.m_timepoints.size(), 5u);
		for (unsigned int i = 0; i < 5; ++i)
			EXPECT_DOUBLE_EQ(r.m_timepoints[i], i * 3600.0);
		// The first request for a time index loads its values from the file. The pointer gives
		// access to one row of m_valuesPerTimePoint numbers.
		const double * v = r.data(3);
		ASSERT_NE(v, nullptr);
		EXPECT_DOUBLE_EQ(v[0], 3.5);
		EXPECT_DOUBLE_EQ(v[1], 4.25);
		EXPECT_DOUBLE_EQ(v[2], -3);
		// With several values per time point the vector takes the first value of each row, as the
		// expected 0.5, 1.5 and so on show. Only row 3 had been requested before, so the others
		// are loaded on the way.
		EXPECT_EQ(r.dataVector(), std::vector<double>({ 0.5, 1.5, 2.5, 3.5, 4.5 }));

		// header only: no time points
		Morva h;
		h.read(fname, true);
		EXPECT_TRUE(h.m_timepoints.empty());
		EXPECT_EQ(h.m_indices.size(), 3u);

		// read, load, rewrite: the same content
		for (unsigned int i = 0; i < r.m_timepoints.size(); ++i)
			r.data(i);
		// Writing goes to the file the object was read from. All rows must have been loaded by
		// then, as write() checks each of them for the right number of values before it accepts
		// the data.
		r.write();
		Morva again;
		again.read(fname);
		EXPECT_EQ(again.m_timepoints, r.m_timepoints);
		EXPECT_EQ(again.dataVector(), r.dataVector());
	}
}


TEST(Morva, BinaryDataOffsetOfTimeIndex) {
	VallornTest::TempDir dir;
	const std::string fname = dir.path("o.v6b");
	Morva w;
	fieldOutput(w, fname, true);
	writeSeries(w, 3);
	std::string b = TempDir::readFile(fname);
	// Taking the offset from the header keeps the test independent of the header's length.
	const std::uint32_t offset = getU32(b, 16);
	// change the values of time index 1 in the file: they sit at offset + 40
	std::string v;
	putDouble(v, 11); putDouble(v, 22); putDouble(v, 33);
	// One record of 32 bytes plus the 8-byte time of the next gives 40; the 24 bytes replaced are
	// its three values. The length stays the same, so neighbouring records do not move.
	b.replace(offset + 40, 24, v);
	// The unnamed stream is destroyed at the end of the statement, which closes the file before it
	// is read.
	std::ofstream(fname, std::ios::binary) << b;
	Morva r;
	r.read(fname);
	// The changed numbers prove that values come from the file at the computed position; index 2
	// then shows that the neighbour still reads 2.5.
	const double * d = r.data(1);
	EXPECT_EQ(d[0], 11);
	EXPECT_EQ(d[2], 33);
	EXPECT_EQ(r.data(2)[0], 2.5);
	// Indices count from zero, so with three time points the index 3 is the first invalid one.
	VallornTest::expectKORException([&]() { r.data(3); }, "Invalid time index 3, the file holds 3 time points.", "[Morva::data]");
}


TEST(Morva, AppendAfterReopening) {
	VallornTest::TempDir dir;
	for (bool binary : { true, false }) {
		SCOPED_TRACE(binary);
		const std::string fname = dir.path(binary ? "a.v6b" : "a.v6o");
		Morva w;
		fieldOutput(w, fname, binary);
		w.m_asciiPrecision = 4;
		writeSeries(w, 2);
		Morva c;
		// The precision is not part of the file, so whoever continues an output has to set it on
		// the object. Reopening must leave it alone, although it replaces the properties that the
		// header does hold.
		c.m_asciiPrecision = 4;
		c.reopenForWriting(fname);
		EXPECT_EQ(c.m_asciiPrecision, 4);
		// Reopening takes over the header but no earlier time points. The object can append
		// without holding the existing rows in memory.
		EXPECT_TRUE(c.m_timepoints.empty());
		EXPECT_EQ(c.m_quantity, "Temperature");
		c.appendData(7200, std::vector<double>({ 9.125, 8, 7 }));
		c.closeFile();
		Morva r;
		r.read(fname);
		ASSERT_EQ(r.m_timepoints.size(), 3u);
		EXPECT_DOUBLE_EQ(r.m_timepoints[2], 7200);
		EXPECT_DOUBLE_EQ(r.data(2)[0], 9.125);

		// reopening and rereading under the object's own file name (which both clear)
		r.reopenForWriting(r.m_filename);
		EXPECT_EQ(r.m_filename.str(), KOR::Path(fname).str());
		r.appendData(10800, std::vector<double>({ 1, 2, 3 }));
		r.closeFile();
		r.read(r.m_filename);
		ASSERT_EQ(r.m_timepoints.size(), 4u);
		EXPECT_DOUBLE_EQ(r.m_timepoints[3], 10800);
	}
	Morva none;
	KOR::Exception ex = VallornTest::catchKORException([&]() { none.reopenForWriting(dir.path("missing.v6b")); });
	// The outermost message names the file, while its cause lies deeper in the message stack. The
	// last stack entry belongs to this outermost message.
	EXPECT_EQ(std::string(ex.what()), "Error reading Morva file '" + dir.path("missing.v6b") + "'");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Morva::reopenForWriting]");
}


TEST(Morva, RowBlocksReachTheFileWholeAndComplete) {
	// rows wait in memory until a block is full, a flush or the end of the file; whatever
	// ends the stream (closing, reopening, another object moved onto it) writes them first
	VallornTest::TempDir dir;
	for (bool binary : { true, false }) {
		SCOPED_TRACE(binary);
		const std::string fname = dir.path(binary ? "b.v6b" : "b.v6o");
		Morva w;
		fieldOutput(w, fname, binary);
		w.writeHeader();
		// Brings the header to disk, so the size taken next is that of the header alone and
		// everything beyond it is row data.
		w.flushRows();
		const std::uintmax_t headerSize = std::filesystem::file_size(fname);
		// Asks the file system and not the object, which is how the test can tell rows kept in
		// memory from rows that have reached the file.
		auto dataBytes = [&]() { return std::filesystem::file_size(fname) - headerSize; };
		auto row = [](unsigned int i) { return std::vector<double>({ i + 0.5, i + 1.25, -1.0 * i }); };

		// one row: 32 bytes in binary, 12 + 2 + 3 * 16 + 1 characters in ASCII
		const std::uintmax_t rowBytes = binary ? 32 : 63;
		// Three rows make 96 bytes in binary and 189 characters in ASCII. The size is chosen to
		// match whole rows so that the third one fills the block exactly.
		w.setRowBlockSize(3 * rowBytes);
		EXPECT_EQ(w.rowBlockSize(), 3 * rowBytes);
		w.appendData(0, row(0));
		w.appendData(3600, row(1));
		EXPECT_EQ(dataBytes(), 0u) << "two rows stay in memory";
		w.appendData(7200, row(2));
		EXPECT_EQ(dataBytes(), 3 * rowBytes) << "the third row fills the block";
		w.appendData(10800, row(3));
		// An explicit flush writes a block that is not full: row 3 alone brings the file to four
		// rows.
		w.flushRows();
		EXPECT_EQ(dataBytes(), 4 * rowBytes);
		w.appendData(14400, row(4));
		w.closeFile();
		EXPECT_EQ(dataBytes(), 5 * rowBytes);

		// reopened, the object keeps its block size; moving another object onto it writes its rows
		w.reopenForWriting(fname);
		EXPECT_EQ(w.rowBlockSize(), 3 * rowBytes);
		w.appendData(18000, row(5));
		EXPECT_EQ(dataBytes(), 5 * rowBytes);
		// The assignment discards the old stream of w, and row 5 is still waiting for it. It has
		// to be written before the stream is replaced, or the file would end after five rows.
		w = Morva();
		EXPECT_EQ(dataBytes(), 6 * rowBytes);

		Morva r;
		r.read(fname);
		ASSERT_EQ(r.m_timepoints.size(), 6u);
		for (unsigned int i = 0; i < 6; ++i) {
			EXPECT_DOUBLE_EQ(r.m_timepoints[i], i * 3600.0);
			EXPECT_EQ(std::vector<double>(r.data(i), r.data(i) + 3), row(i)) << i;
		}
	}
}


TEST(Morva, RowsThatCannotBeWrittenAreAnError) {
	// kept rows beyond the file-size limit fail when they are written, and the file is named;
	// in a child, for which the limit and the ignored signal hold
	VallornTest::TempDir dir;
	// Both names are fixed before the fork, so parent and child use the same files.
	const std::string fname = dir.path("limited.v6b");
	const std::string report = dir.path("report.txt");
	const pid_t child = ::fork();
	if (child == 0) {
		// Exceeding the limit raises SIGXFSZ, whose default action ends the process. With the
		// signal ignored the write itself fails, and the object can report that as an exception.
		KOR::ignoreFileSizeLimitSignal();
		std::string message;
		try {
			Morva m;
			fieldOutput(m, fname, true);
			m.writeHeader();
			m.flushRows();
			// The header is flushed first so that its size is known. The 40 extra bytes leave room
			// for one whole record of 32 bytes and for 8 bytes of the next, so the failure comes
			// in the middle of the data.
			const rlim_t size = static_cast<rlim_t>(std::filesystem::file_size(fname)) + 40;
			const struct rlimit limit = { size, size };
			if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
				::_exit(3);
			// Three records of 32 bytes stay below 1000, so nothing is written during appendData
			// and the error has to come from flushRows.
			m.setRowBlockSize(1000);
			for (unsigned int i = 0; i < 3; ++i)
				m.appendData(i * 3600.0, std::vector<double>({ 1, 2, 3 }));
			m.flushRows();
		}
		catch (KOR::Exception & ex) {
			message = std::string(ex.what()) + " " + ex.messageStack().back().m_where;
		}
		// The result travels through a file because failed expectations in the child would not
		// reach the parent. The stream is closed at the end of this statement, which matters as
		// _exit runs no destructors. The limit holds for this file as well: about 147 + 40 bytes
		// are available for the message.
		std::ofstream(report) << message;
		::_exit(message.empty() ? 2 : 0);
	}
	int status = 0;
	ASSERT_EQ(::waitpid(child, &status, 0), child);
	// Told apart from a normal end, a signal here means that the limit ended the process instead
	// of leading to an error.
	ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
	// Exit code 0 means that an exception was caught, 2 that none came, and 3 that the limit could
	// not be set.
	EXPECT_EQ(WEXITSTATUS(status), 0);
	EXPECT_EQ(TempDir::readFile(report), "Error writing file '" + fname + "'. [Morva::flushRows]");
}


TEST(Morva, IncompleteLastRecord) {
	VallornTest::TempDir dir;
	VallornTest::CapturingMessageHandler messages;
	const std::string fname = dir.path("cut.v6b");
	Morva w;
	fieldOutput(w, fname, true);
	writeSeries(w, 4);
	const std::string b = TempDir::readFile(fname);
	// Cutting 10 bytes leaves 22 of the 32 bytes of the fourth record: its time is still complete,
	// but its values are not.
	std::ofstream(fname, std::ios::binary | std::ios::trunc) << b.substr(0, b.size() - 10);
	// the complete records are read, the broken one is left out with a warning
	Morva r;
	r.read(fname);
	EXPECT_EQ(r.m_timepoints.size(), 3u);
	EXPECT_EQ(messages.entries.size(), 1u);
	EXPECT_EQ(messages.entries[0].type, KOR::MSG_WARNING);
	// appending after a run that stopped while writing realigns the file first
	Morva c;
	// The 22 left-over bytes have to go before anything is appended. Otherwise the new record
	// would start inside the broken one, and the reader, which counts in steps of 32 bytes, would
	// take both from the wrong places.
	c.reopenForWriting(fname);
	c.appendData(3 * 3600.0, std::vector<double>({ 1, 2, 3 }));
	c.closeFile();
	Morva a;
	a.read(fname);
	ASSERT_EQ(a.m_timepoints.size(), 4u);
	EXPECT_DOUBLE_EQ(a.m_timepoints[3], 3 * 3600.0);
	// The new record takes the place of the broken one at index 3, and the record before it is
	// unchanged.
	EXPECT_EQ(a.data(3)[2], 3);
	EXPECT_EQ(a.data(2)[0], 2.5);
}


TEST(Morva, WriteChecks) {
	VallornTest::TempDir dir;
	Morva m;
	// The name has the ASCII extension although the object is binary, which writeHeader is to
	// refuse.
	fieldOutput(m, dir.path("x.v6o"), true);
	VallornTest::expectKORException([&]() { m.appendData(0, std::vector<double>({ 1, 2, 3 })); }, "File not opened for writing.",
							"[Morva::appendData]");
	VallornTest::expectKORException([&]() { m.writeHeader(); },
		"Invalid filename (extension) of output file '" + dir.path("x.v6o") + "', should have been '" + dir.path("x.v6b") + "'!\n",
		"[Morva::writeHeader]");
	// The name is checked before the file is opened, so a refused name leaves no empty file
	// behind.
	EXPECT_FALSE(std::ifstream(dir.path("x.v6o")).good());
	m.m_filename = KOR::Path();
	VallornTest::expectKORException([&]() { m.writeHeader(); }, "Invalid filename or no filename set.", "[Morva::writeHeader]");
	m.m_filename = dir.path("nodir/x.v6b");
	VallornTest::expectKORException([&]() { m.writeHeader(); }, "Couldn't open output file '" + dir.path("nodir/x.v6b") + "'.",
							"[Morva::writeHeader]");

	Morva t;
	fieldOutput(t, dir.path("t.v6b"), true);
	// A unit that exists but does not measure time gets through writeHeader; it is noticed when
	// the first time has to be converted for a row.
	t.m_timeUnit = "C";
	t.writeHeader();
	KOR::Exception ex = VallornTest::catchKORException([&]() { t.appendData(0, std::vector<double>({ 1, 2, 3 })); });
	EXPECT_EQ(std::string(ex.what()), "Invalid time unit in Morva container.");
	// A valid unit is restored so that the number of values is now the one thing wrong.
	t.m_timeUnit = "h";
	VallornTest::expectKORException([&]() { t.appendData(0, std::vector<double>({ 1, 2 })); },
		"Number of values 2 does not match the number of values per time point 3.", "[Morva::appendData]");
	t.closeFile();

	// a file that was read is written back only after its values were loaded
	Morva w;
	fieldOutput(w, dir.path("w.v6b"), true);
	writeSeries(w, 2);
	Morva r;
	r.read(dir.path("w.v6b"));
	// After reading, the rows exist but are empty until requested. Writing them back like that
	// would lose the data, so the consistency check stops it.
	VallornTest::expectKORException([&]() { r.write(); },
		"Vector of values for time index 0 does not hold the right amount of values: has 0, should be 3.",
		"[Morva::checkDataConsistency]");
	// The sizes of both vectors are compared before the single rows: row 0 is still empty, yet the
	// message is now about the sizes.
	r.m_values.pop_back();
	VallornTest::expectKORException([&]() { r.write(); }, "Time points and value vector have different sizes: 2 <-> 1 elements.",
							"[Morva::checkDataConsistency]");
}


TEST(Morva, TruncateData) {
	Morva m;
	EXPECT_FALSE(m.truncateData(10));
	m.m_timepoints = { 0, 10, 20, 30 };
	m.m_values.assign(4, std::vector<double>(1, 1.0));
	// Times, values and text lines run in parallel, one entry per time point, and truncating must
	// shorten all three alike.
	m.m_valueLines.assign(4, " 1");
	// The last time is 30, so nothing lies at or after 31 and the return value says that nothing
	// was removed.
	EXPECT_FALSE(m.truncateData(31));
	EXPECT_EQ(m.m_timepoints.size(), 4u);
	EXPECT_TRUE(m.truncateData(20));		// the third time point and all after it go
	EXPECT_EQ(m.m_timepoints, std::vector<double>({ 0, 10 }));
	EXPECT_EQ(m.m_values.size(), 2u);
	EXPECT_EQ(m.m_valueLines.size(), 2u);
	// A time before the first one removes everything that is left.
	EXPECT_TRUE(m.truncateData(-5));
	EXPECT_TRUE(m.m_timepoints.empty());
	EXPECT_TRUE(m.m_values.empty());
	EXPECT_TRUE(m.m_valueLines.empty());
}


TEST(Morva, AsciiHeaderRules) {
	VallornTest::TempDir dir;
	// The INDICES line ends the header: the data lines of this text follow it directly, without an
	// empty line between. The body therefore has to finish with INDICES, as keywords after it
	// would be taken for data.
	auto header = [](const std::string & body) {
		return "V6OARLZ! 007.000\n" + body + "\n3600 \t1.5\t2.5\t\n  \t \n7200\t3\t4\n";
	};
	Morva m;
	m.read(dir.writeFile("a.v6o", header(
		"TYPE          = FLUX\n"
		"TIME_UNIT     = h\n"
		"TIME_UNIT     =\n"					// nothing after '=': skipped
		"GEO_FILE_HASH = 12ab\n"
		"#START_YEAR   = 1999 #\n"			// '#' at both ends is removed
		"QUANTITY_KW   = Flux\n"
		"QUANTITY      = Heat flux\n"
		"SPACE_TYPE    = SINGLE\n"
		"UNKNOWN_KEY   = 5\n"
		"INDICES       = 1 2 ")));
	EXPECT_EQ(m.m_type, Morva::T_FLUX);
	// The second TIME_UNIT line has no value and leaves the earlier "h" in place instead of
	// clearing it.
	EXPECT_EQ(m.m_timeUnit, "h");
	// The digits at the start count and the rest "ab" is dropped. A value without any leading
	// digit is an error, as the case table below shows.
	EXPECT_EQ(m.m_geoFileHash, 12u);
	EXPECT_EQ(m.m_startYear, 1999);
	EXPECT_EQ(m.m_quantityKeyword, "Flux");
	EXPECT_EQ(m.m_quantity, "Heat flux");
	EXPECT_EQ(m.m_indices, std::vector<unsigned int>({ 1, 2 }));
	EXPECT_EQ(m.m_valuesPerTimePoint, 2u);
	// data lines: a line of blanks and a tab adds nothing; times converted from h to s
	ASSERT_EQ(m.m_timepoints.size(), 2u);
	// The number 3600 in the file is in hours, hence 3600 * 3600 s. Time points are kept in
	// seconds whatever the unit of the file.
	EXPECT_DOUBLE_EQ(m.m_timepoints[0], 3600.0 * 3600);
	EXPECT_DOUBLE_EQ(m.m_timepoints[1], 7200.0 * 3600);
	// Until this call the values are kept as the text of their line. Parsing happens on the first
	// request, and the text is then given up in favour of the numbers.
	const double * v = m.data(0);
	EXPECT_EQ(v[0], 1.5);
	EXPECT_EQ(v[1], 2.5);
	EXPECT_TRUE(m.m_valueLines[0].empty());	// the text is released once parsed

	Morva lower;
	lower.read(dir.writeFile("b.v6o", header("TYPE = flux\nTIME_UNIT = s\nSPACE_TYPE = MEAN\nINDICES = 1 2 3 ")), true);
	EXPECT_EQ(lower.m_type, Morva::T_UNDEFINED);	// matching is case-sensitive
	EXPECT_EQ(lower.m_valuesPerTimePoint, 1u);		// MEAN of a type other than REFERENCE: one value
	Morva ref;
	ref.read(dir.writeFile("c.v6o", header("TYPE = REFERENCE\nTIME_UNIT = s\nSPACE_TYPE = MEAN\nINDICES = 1 2 3 4")), true);
	EXPECT_EQ(ref.m_valuesPerTimePoint, 4u);
	// A REFERENCE output is a time series even with four indices and no geometry, whereas the
	// FIELD output of the round-trip test stays undefined without one.
	EXPECT_EQ(ref.m_dataFormat, Morva::DF_TIME_SERIES);

	// An empty inner text marks a header that must be accepted; otherwise it is the message
	// expected somewhere in the stack.
	struct Case { std::string body; std::string inner; };
	const Case cases[] = {
		{ "GEO_FILE_HASH = x\nINDICES = 1",		"Invalid value for GEO_FILE_HASH keyword." },
		{ "START_YEAR =  \t\nINDICES = 1",		"" },		// blanks only after '=': trimmed away, line skipped
		{ "START_YEAR = = 5\nINDICES = 1",		"Invalid value for START_YEAR keyword." },
		{ "TYPE = FIELD\nINDICES = x",			"" },
		{ "TYPE = FIELD",						"Missing INDICES line, header of output file incomplete." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.body);
		Morva e;
		const std::string f = dir.writeFile("e.v6o", "V6OARLZ! 007.000\n" + c.body + "\n");
		if (c.inner.empty()) {
			EXPECT_NO_THROW(e.read(f, true));
			continue;
		}
		KOR::Exception ex = VallornTest::catchKORException([&]() { e.read(f, true); });
		EXPECT_TRUE(VallornTest::stackHas(ex, c.inner)) << VallornTest::stackText(ex);
		EXPECT_TRUE(VallornTest::stackHas(ex, "Error on reading ASCII header from file."));
		// Whatever the cause, the outermost message names the file, and the more specific ones
		// stay available below it.
		EXPECT_EQ(std::string(ex.what()), "Error reading Morva file '" + f + "'");
	}
	// a value that is no number in a data line
	Morva d;
	// The time is parsed while reading, so a bad one makes read() fail, unlike a bad row of
	// values, which shows only when it is requested. The message quotes the trimmed text "x1" and
	// the whole line.
	KOR::Exception ex = VallornTest::catchKORException([&]() {
		d.read(dir.writeFile("d.v6o", "V6OARLZ! 007.000\nTIME_UNIT = s\nINDICES = 1\n\n  x1 \t 2\n"));
	});
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error parsing time point from line '  x1 \t 2', using substr 'x1'.")) << VallornTest::stackText(ex);
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error extracting data from line '  x1 \t 2'."));
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading ASCII data."));
	// too few values at a time point
	Morva f;
	// Reading succeeds although the row holds one value where two indices ask for two, because the
	// row is still unparsed text. The count is checked by data().
	f.read(dir.writeFile("f.v6o", "V6OARLZ! 007.000\nTIME_UNIT = s\nSPACE_TYPE = SINGLE\nINDICES = 1 2\n\n0 \t1\t\n"));
	VallornTest::expectKORException([&]() { f.data(0); },
		"Not enough values for time index 0 in output file, only got 1 values, but needed 2.", "[Morva::data]");
}


TEST(Morva, BinaryHeaderChecks) {
	VallornTest::TempDir dir;
	Morva m;
	std::string bytes = binaryHeader(4, { 1, 2, 3, 4 }, Morva::ST_SINGLE);
	// One record of a time and four values follows the header. The time 2 is in hours and is
	// expected back as 7200 s.
	putDouble(bytes, 2);
	for (int i = 0; i < 4; ++i)
		putDouble(bytes, i);
	m.read(dir.writeFile("ok.v6b", bytes));
	EXPECT_EQ(m.m_timepoints, std::vector<double>({ 7200 }));
	EXPECT_EQ(m.m_quantityKeyword, "QKW");
	EXPECT_EQ(m.m_startYear, 2000);

	// The number of values is stored in the header and also follows from the indices and the space
	// type. The reader compares both, since a wrong one would give a wrong record length.
	KOR::Exception ex = VallornTest::catchKORException([&]() { m.read(dir.writeFile("n.v6b", binaryHeader(5, { 1, 2, 3, 4 }, Morva::ST_SINGLE)), true); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "Number of values in data section 5  defined at header start does not match number of values "
										 "computed from INDICES and SPACE_TYPE = 4.")) << VallornTest::stackText(ex);
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading binary header."));
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error on reading binary header from file."));

	// Without the patch the offset stays 0, which cannot equal the position reached after reading
	// the header.
	ex = VallornTest::catchKORException([&]() { m.read(dir.writeFile("o.v6b", binaryHeader(1, { 1 }, Morva::ST_MEAN, false)), true); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "Data section offset defined at header start does not match file offset after reading header section."));

	// A length limit guards the text fields, so that a damaged length does not lead to a huge
	// allocation; 101 characters are over the limit for this one.
	std::string longUnit = binaryHeader(1, { 1 }, Morva::ST_SINGLE, true, std::string(101, 's'));
	ex = VallornTest::catchKORException([&]() { m.read(dir.writeFile("u.v6b", longUnit), true); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading TIME_UNIT property in header: String length exceeds given maximum!"))
		<< VallornTest::stackText(ex);

	// every cut-off header is refused with an error naming the file, never read as valid
	const std::string full = binaryHeader(2, { 7, 8 }, Morva::ST_SINGLE);
	// The last length tried is one byte short of a complete header. The same object is used for
	// all attempts, so a failed read must not disturb the next one.
	for (std::size_t len = 0; len < full.size(); ++len) {
		SCOPED_TRACE(len);
		const std::string f = dir.writeFile("cut.v6b", full.substr(0, len));
		ex = VallornTest::catchKORException([&]() { m.read(f); });
		EXPECT_EQ(std::string(ex.what()), "Error reading Morva file '" + f + "'");
	}
	// GEO_FILE starts at 28 + 4 + 5 = 37, behind the fixed fields and the length and text of
	// "p.vlr". At 40 bytes just three of the four bytes of its length are there.
	ex = VallornTest::catchKORException([&]() { m.read(dir.writeFile("cut.v6b", full.substr(0, 40))); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading GEO_FILE property in header: Unexpected end of data while reading GEO_FILE "
										 "(starting at byte offset 37).")) << VallornTest::stackText(ex);

	ex = VallornTest::catchKORException([&]() { m.read(dir.writeFile("zip.v6b", "PK\x03\x04 certainly no output file at all, but long enough")); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "File format not recognized!"));
	ex = VallornTest::catchKORException([&]() { m.read(dir.path("none.v6b")); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "File '" + dir.path("none.v6b") + "' doesn't exist."));
	ex = VallornTest::catchKORException([&]() { m.read(KOR::Path()); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "No filename or invalid file path given."));
}


TEST(Morva, DataVectorAndMessages) {
	VallornTest::CapturingMessageHandler messages;
	Morva m;
	VallornTest::expectKORException([&]() { m.dataVector(); }, "No data in output file.", "[Morva::dataVector]");
	m.m_timeUnit = "h";
	m.m_indices = { 1 };
	m.m_spaceType = Morva::ST_SINGLE;
	m.m_type = Morva::T_FIELD;
	m.m_valuesPerTimePoint = 1;
	// The times are deliberately out of order. The values come back in stored order, unsorted, and
	// the disorder is reported as a debug message and not as an error.
	m.m_timepoints = { 0, 3600, 1800 };
	m.m_values = { { 1 }, { 2 }, { 3 } };
	EXPECT_EQ(m.dataVector(), std::vector<double>({ 1, 2, 3 }));
	ASSERT_EQ(messages.entries.size(), 1u);
	EXPECT_EQ(messages.entries[0].type, KOR::MSG_DEBUG);
	// The message gives the times in the unit of the object: 1800 s are 0.500 h and follow 3600 s,
	// which are 1.000 h.
	EXPECT_EQ(messages.entries[0].text, "Time value   0.500 h    follows   1.000 h   , not monotonically increasing time points found.");
}


TEST(Morva, DetermineDataFormat) {
	VallornTest::CapturingMessageHandler messages;
	// A grid of 3 columns and 2 rows. Elements are numbered row by row, n = 3 * j + i, so elements
	// 0 to 2 form the first row and element 4 lies at i = 1, j = 1.
	GeoFile g;
	g.m_majorFileVersion = 7;
	g.m_xWidths = { 1, 1, 1 };
	g.m_yWidths = { 1, 1 };
	g.m_zWidths = { 1 };
	for (unsigned int j = 0; j < 2; ++j)
		for (unsigned int i = 0; i < 3; ++i) {
			GeoFile::Element e;
			// The number is taken before the element is added, so it equals the position in the
			// vector. The indices of the output refer to that position.
			e.n = static_cast<unsigned int>(g.m_elements.size());
			e.i = i;
			e.j = j;
			g.m_elements.push_back(e);
		}
	Morva m;
	m.m_type = Morva::T_FIELD;
	m.m_spaceType = Morva::ST_SINGLE;
	m.m_indices = { 0, 1, 2 };
	EXPECT_EQ(m.determineDataFormat(g), Morva::DF_PROFILE);
	// The ranges hold the lowest and highest i, then the lowest and highest j. Here i runs from 0
	// to 2 while j stays at 0: one direction varies, which makes a profile.
	EXPECT_EQ(m.m_indexRanges[0], 0);
	EXPECT_EQ(m.m_indexRanges[1], 2);
	EXPECT_EQ(m.m_indexRanges[2], 0);
	EXPECT_EQ(m.m_indexRanges[3], 0);
	// Elements 0 and 4 differ in both i and j, so the data spans a plane.
	m.m_indices = { 0, 4 };
	EXPECT_EQ(m.determineDataFormat(g), Morva::DF_2D_FIELD);
	m.m_indices = { 3 };
	EXPECT_EQ(m.determineDataFormat(g), Morva::DF_TIME_SERIES);
	// The valid cases must pass silently, so that each message counted below belongs to a failing
	// case.
	EXPECT_TRUE(messages.entries.empty());

	// Six elements allow indices 0 to 5. An index beyond them is reported through the message
	// handler and leaves the format undefined; nothing is thrown.
	m.m_indices = { 0, 6 };
	EXPECT_EQ(m.determineDataFormat(g), Morva::DF_UNDEFINED);
	EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Invalid element index #6, elements vector has only 6 entries."), 1u);
	// Two indices naming the same element are neither a single value nor spread in any direction.
	m.m_indices = { 2, 2 };
	EXPECT_EQ(m.determineDataFormat(g), Morva::DF_UNDEFINED);
	EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Cannot determine data format."), 1u);
	// The indices of a flux refer to sides and not to elements, and this geometry has none.
	m.m_type = Morva::T_FLUX;
	EXPECT_EQ(m.determineDataFormat(g), Morva::DF_UNDEFINED);
	EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Missing/empty sides vector in Geometry file."), 1u);
	GeoFile empty;
	EXPECT_EQ(m.determineDataFormat(empty), Morva::DF_UNDEFINED);
	EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Empty/uninitialized geometry data."), 1u);
	EXPECT_EQ(m.m_dataFormat, Morva::DF_UNDEFINED);
}


TEST(Morva, FormerGenerationAscii) {
	VallornTest::TempDir dir;
	VallornTest::CapturingMessageHandler messages;
	// This generation carries its geometry in the header, as tables that each end with an empty
	// line, and uses ELEMENTS in place of INDICES. The last number of an element line is the
	// identifier of its material; 7 is missing from the material table on purpose.
	const std::string text =
		"Vallorn 5 Output file (ASCII)\n"
		"TYPE          = FIELD\n"
		"QUANTITY      = Moisture content\n"
		"SPACE_TYPE    = SINGLE\n"
		"TIME_UNIT     = d\n"
		"VALUE_UNIT    = kg/m3\n"
		"TABLE  MATERIALS\n"
		"3 255 Brick\n"
		"\n"
		"TABLE  GRID\n"
		"0.1 0.1 \n"
		"1 \n"
		"1\n"
		"\n"
		"TABLE  ELEMENT_GEOMETRY\n"
		"0 0.05 0.5 0 0 3\n"
		"1 0.15 0.5 1 0 7\n"
		"ELEMENTS = 0 1 \n"
		"\n"
		"1 \t0.5\t0.75\t\n";
	Morva m;
	// The extension .out says nothing about the form; the first line of the file decides.
	m.read(dir.writeFile("old.out", text));
	EXPECT_EQ(m.m_majorFileVersion, 5u);
	EXPECT_FALSE(m.m_isBinary);
	EXPECT_EQ(m.m_quantity, "Moisture content");
	EXPECT_EQ(m.m_indices, std::vector<unsigned int>({ 0, 1 }));
	ASSERT_TRUE(m.m_geometry != nullptr);
	// No separate geometry file is needed: with the built-in geometry the format is known right
	// after reading. Both elements share j = 0, so it is a profile.
	EXPECT_EQ(m.m_dataFormat, Morva::DF_PROFILE);
	// 255 is 0x000000FF, and the lowest byte holds red.
	EXPECT_EQ(m.m_geometry->m_materials[0].color.m_red, 255);	// colours as 0x00BBGGRR
	// material identifiers become table positions; the unknown identifier 7 becomes 0
	EXPECT_EQ(m.m_geometry->m_elements[0].matnr, 0u);
	EXPECT_EQ(m.m_geometry->m_elements[1].matnr, 0u);
	EXPECT_EQ(messages.count(KOR::MSG_WARNING,
		"Error in geometry data, element #1 references material with ID #7, which does not exist in materials table.\n"), 1u);
	EXPECT_EQ(m.m_geometry->m_constructionLines.m_verticalMaterialLines.size(), 1u);
	ASSERT_EQ(m.m_timepoints.size(), 1u);
	// One day is 86400 s.
	EXPECT_DOUBLE_EQ(m.m_timepoints[0], 86400);
	EXPECT_EQ(m.data(0)[1], 0.75);
}


TEST(Morva, FormerGenerationBinary) {
	VallornTest::TempDir dir;
	std::string b = "Vallorn 5 Output file - binary";
	// The identification takes a fixed 40 bytes, filled up with blanks, and the first field begins
	// directly behind it.
	b.resize(40, ' ');
	putI32(b, 1);								// FLUX
	putTerminated(b, "/p/old.prj");
	// Four bytes for the creation time; neither a geometry file name with hash nor a quantity
	// keyword is stored in this generation.
	putI32(b, 1000000);
	putTerminated(b, "Heat flux");
	putI32(b, 0);
	putI32(b, 1);
	putTerminated(b, "W/m2");
	putTerminated(b, "h");
	// The geometry is collected in a string of its own because its size in bytes is stored in
	// front of it.
	std::string geo;
	// One material: identifier 5, colour and name. The name here has its length in front but no
	// terminating zero, unlike the texts of the header.
	putU32(geo, 1); putU32(geo, 5); putU32(geo, 0xFF808080u); putU32(geo, 1); geo += "B";
	putU32(geo, 2); putDouble(geo, 0.1); putDouble(geo, 0.1);
	putU32(geo, 1); putDouble(geo, 1);
	putU32(geo, 1); putDouble(geo, 1);
	putU32(geo, 2);
	for (std::uint32_t n = 0; n < 2; ++n) {
		putU32(geo, n); putU32(geo, 0); putDouble(geo, 0.05 + 0.1 * n); putDouble(geo, 0.5);
		putU32(geo, n); putU32(geo, 0); putU32(geo, 5); putU32(geo, 0);
	}
	putU32(geo, 3);
	for (std::uint32_t n = 0; n < 3; ++n) {
		putU32(geo, n); putU32(geo, 0); putDouble(geo, 0.1 * n); putDouble(geo, 0.5);
		// The single byte is followed by seven more, so each side takes 40 bytes like an element:
		// 4 + 4 + 8 + 8 + 4 + 4 + 8.
		putU32(geo, n); putU32(geo, 0); geo += '\0'; geo += std::string(7, '\0');
	}
	putU32(b, static_cast<std::uint32_t>(geo.size()));
	b += geo;
	// The output is a flux, so its three indices name sides and not the two elements.
	putU32(b, 3); putU32(b, 0); putU32(b, 1); putU32(b, 2);
	putTerminated(b, "HDR_END");
	// Records have the same layout as in the newer files, a time in hours and then the values,
	// with no offset in the header: the data starts right after the end tag.
	putDouble(b, 1); putDouble(b, 10); putDouble(b, 20); putDouble(b, 30);
	putDouble(b, 2); putDouble(b, 11); putDouble(b, 21); putDouble(b, 31);

	Morva m;
	m.read(dir.writeFile("old.bin", b));
	EXPECT_EQ(m.m_majorFileVersion, 5u);
	EXPECT_TRUE(m.m_isBinary);
	EXPECT_EQ(m.m_type, Morva::T_FLUX);
	EXPECT_EQ(m.m_createdTime, 1000000);
	EXPECT_EQ(m.m_quantity, "Heat flux");
	EXPECT_EQ(m.m_timeType, Morva::TT_MEAN);
	EXPECT_EQ(m.m_valueUnit, "W/m2");
	EXPECT_EQ(m.m_valuesPerTimePoint, 3u);
	EXPECT_EQ(m.m_dataFormat, Morva::DF_PROFILE);
	EXPECT_EQ(m.m_timepoints, std::vector<double>({ 3600, 7200 }));
	EXPECT_EQ(m.data(1)[2], 31);
	EXPECT_EQ(m.m_geometry->m_elements[1].matnr, 0u);	// identifier 5 is table row 0

	// a wrong geometry size and a wrong end tag
	std::string wrongSize = b;
	// Finds the geometry block by its content and steps back over the 4-byte size in front of it.
	const std::size_t sizePos = b.find(geo) - 4;
	std::string s;
	// The size no longer agrees with what the geometry takes when read, and the reader must notice
	// this instead of continuing at a shifted position.
	putU32(s, static_cast<std::uint32_t>(geo.size() + 4));
	wrongSize.replace(sizePos, 4, s);
	KOR::Exception ex = VallornTest::catchKORException([&]() { m.read(dir.writeFile("old2.bin", wrongSize)); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "[Morva::readBinaryHeader]  Size mismatch in geometry section!")) << VallornTest::stackText(ex);
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading binary header (pre V6 version)."));
	std::string wrongTag = b;
	// The new tag has the same length, so the layout is intact and its text alone is wrong.
	wrongTag.replace(wrongTag.find("HDR_END"), 7, "HDR_BAD");
	ex = VallornTest::catchKORException([&]() { m.read(dir.writeFile("old3.bin", wrongTag)); });
	EXPECT_TRUE(VallornTest::stackHas(ex, "Binary header data corrupt!")) << VallornTest::stackText(ex);
	// every cut-off header is refused
	const std::size_t headerEnd = b.find("HDR_END") + 8;
	for (std::size_t len = 40; len < headerEnd; len += 7) {
		SCOPED_TRACE(len);
		const std::string f = dir.writeFile("cut.bin", b.substr(0, len));
		VallornTest::catchKORException([&]() { m.read(f); });
	}
}


TEST(Morva, BinaryFilesBeyondFourGiB) {
	// a sparse file: the records between the first and the last are zeros on disk
	VallornTest::TempDir dir;
	const std::string fname = dir.path("big.v6b");
	Morva w;
	w.m_filename = fname;
	w.m_isBinary = true;
	w.m_type = Morva::T_FIELD;
	w.m_spaceType = Morva::ST_SINGLE;
	w.m_timeUnit = "s";
	w.m_valueUnit = "C";
	const unsigned int nValues = 1000000;		// the largest INDICES list: records of 8 MB
	w.m_indices.resize(nValues);
	for (unsigned int i = 0; i < nValues; ++i)
		w.m_indices[i] = i;
	w.writeHeader();
	w.closeFile();
	// One time and a million values make 8,000,008 bytes. The 64-bit type carries over into the
	// products below; in 32 bits the position of the last record would wrap around.
	const std::uint64_t recordSize = 8ull * (nValues + 1);
	const std::uint64_t offset = std::filesystem::file_size(fname);
	// 540 records take 4,320,004,320 bytes and 4 GiB are 4,294,967,296, so the last record starts
	// beyond what 32 bits can address.
	const unsigned int nRecords = 540;			// 540 * 8 MB > 4 GiB
	{
		// Opening for reading and writing keeps the header already in the file; opening for
		// writing alone would empty it.
		std::fstream f(fname, std::ios::in | std::ios::out | std::ios::binary);
		for (unsigned int r = 0; r < nRecords; ++r) {
			// Seeking beyond the end and writing there leaves a gap that reads as zeros and takes
			// no disk space where the file system supports it. Just the time of each record is
			// written.
			f.seekp(static_cast<std::streamoff>(offset + r * recordSize));
			const double t = r * 60.0;
			f.write(reinterpret_cast<const char *>(&t), 8);
		}
		// values of the last record: its first value, and the last byte of the file
		const double first = 42.5, last = -7.25;
		f.seekp(static_cast<std::streamoff>(offset + (nRecords - 1) * recordSize + 8));
		f.write(reinterpret_cast<const char *>(&first), 8);
		// The last value ends exactly at the end of the last record. Writing it gives the file its
		// full length, without which that record would count as incomplete.
		f.seekp(static_cast<std::streamoff>(offset + nRecords * recordSize - 8));
		f.write(reinterpret_cast<const char *>(&last), 8);
		if (!f.good())
			GTEST_SKIP() << "cannot create a sparse file of more than 4 GiB here";
	}
	ASSERT_GT(std::filesystem::file_size(fname), 4ull * 1024 * 1024 * 1024);

	Morva r;
	r.read(fname);
	ASSERT_EQ(r.m_timepoints.size(), nRecords);
	EXPECT_EQ(r.m_timepoints[nRecords - 1], (nRecords - 1) * 60.0);
	EXPECT_EQ(r.m_timepoints[300], 300 * 60.0);
	// The first and the last value of the last record show that its position and its length are
	// both computed without loss beyond 4 GiB.
	const double * v = r.data(nRecords - 1);
	EXPECT_EQ(v[0], 42.5);
	EXPECT_EQ(v[nValues - 1], -7.25);
	// An early record that was left as a gap reads as zeros, so values from the last one have not
	// ended up here.
	EXPECT_EQ(r.data(2)[0], 0.0);
}


TEST(Morva, DamagedBytesGiveErrorsNotCrashes) {
	// every byte of a small binary output file set to 0x00 and to 0xFF: reading it and its
	// values either works or throws a KOR::Exception, never anything else
	VallornTest::TempDir dir;
	Morva w;
	fieldOutput(w, dir.path("d.v6b"), true);
	writeSeries(w, 2);
	const std::string bytes = TempDir::readFile(dir.path("d.v6b"));
	// With a header of 147 bytes and two records of 32 there are 211 positions, each tried with
	// two values. Lengths, counts, offsets, types and data are all hit in turn.
	for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
		for (char value : { '\0', '\xFF' }) {
			std::string damaged = bytes;
			damaged[pos] = value;
			const std::string f = dir.writeFile("damaged.v6b", damaged);
			Morva r;
			// The handler for KOR::Exception comes first, so that an expected error is accepted
			// there and what reaches the second one counts as a failure.
			try {
				r.read(f);
				// The values are requested as well, since damage may stay unnoticed by read() and
				// show up when a row is loaded.
				for (unsigned int i = 0; i < r.m_timepoints.size(); ++i)
					r.data(i);
				if (!r.m_timepoints.empty() && r.m_valuesPerTimePoint > 0)
					r.dataVector();
			}
			catch (KOR::Exception &) {
			}
			catch (std::exception & ex) {
				ADD_FAILURE() << "byte " << pos << ": " << ex.what();
			}
		}
	}
}


TEST(Morva, ObjectsMoveIntoContainers) {
	VallornTest::TempDir dir;
	std::vector<Morva> outputs;
	for (unsigned int k = 0; k < 5; ++k) {
		// Growing the vector moves the objects created so far to new memory while their streams
		// are open. That is why back() is called anew each time and no reference is kept across
		// the loop.
		outputs.emplace_back();
		fieldOutput(outputs.back(), dir.path("m" + std::to_string(k) + ".v6b"), true);
		outputs.back().writeHeader();	// the open stream moves with the object when the vector grows
	}
	// All streams are used after the last move. A stream lost on the way would make appendData
	// fail for want of an open file.
	for (Morva & m : outputs) {
		m.appendData(0, std::vector<double>({ 1, 2, 3 }));
		m.closeFile();
	}
	Morva r;
	// The first object has been in the vector from the start and so has gone through each growth,
	// which makes its file the one to check.
	r.read(dir.path("m0.v6b"));
	EXPECT_EQ(r.m_timepoints.size(), 1u);
	EXPECT_EQ(r.data(0)[2], 3);
}
