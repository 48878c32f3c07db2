/*	Tests of the binary climate container: byte layout of the writer, write-read
	round trips, the key-value header rules and the handling of damaged files.
*/
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"

#include "ZELM_ClimateDataLoader.h"

#include <VallornTestSupport.h>

using ZELM::ClimateDataLoader;

namespace {

// Place of origin the tests expect in exceptions of the container reader, whether a file or a byte
// string is read.
const char * const FID = "[ClimateDataLoader::readClimateDataKOR]";

// Appends the value lowest byte first by shifting, so the result doesn't depend on the byte order
// of the machine: 15 becomes 0F 00 00 00.
void putU32(std::string & s, std::uint32_t v) {
	for (int i = 0; i < 4; ++i)
		s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Copies the eight bytes as they lie in memory, so no value is rounded or changed on its way into
// the container.
void putDouble(std::string & s, double d) {
	char b[8];
	std::memcpy(b, &d, 8);
	s.append(b, 8);
}

// Counterpart of putU32(). The caller must make sure that pos + 3 lies inside the string. The cast
// to unsigned char keeps bytes from 0x80 upward from being sign-extended, which would set all
// higher bits of the result.
std::uint32_t getU32(const std::string & s, std::size_t pos) {
	std::uint32_t v = 0;
	for (int i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[pos + i])) << (8 * i);
	return v;
}

/*! Container bytes built by hand from header texts, equal-length series and time points. */
std::string container(const std::vector<std::string> & texts, const std::vector<std::vector<double> > & series,
					  const std::vector<double> & timePoints, unsigned char major = 1)
{
	// The fixed part takes 20 bytes: magic text at 0, version word at 8, a zero word at 12 and the
	// number of header texts at 16. The first header text therefore starts at offset 20, which the
	// offsets in the expected error messages rely on.
	std::string s = "CLDFRLZ!";
	s += static_cast<char>(major);
	// Fills the version word up to four bytes. The count is given explicitly because a literal
	// made of zero characters would end at its first one and append nothing.
	s += std::string(3, '\0');
	putU32(s, 0);
	putU32(s, static_cast<std::uint32_t>(texts.size()));
	for (const std::string & t : texts) {
		putU32(s, static_cast<std::uint32_t>(t.size()));
		s += t;
	}
	for (const std::vector<double> & v : series) {
		putU32(s, static_cast<std::uint32_t>(v.size()));
		for (double d : v)
			putDouble(s, d);
	}
	// The count is written even when there are no time points; a zero here marks hourly data
	// without time stamps.
	putU32(s, static_cast<std::uint32_t>(timePoints.size()));
	for (double d : timePoints)
		putDouble(s, d);
	return s;
}

/*! Nine series of n values each, value k of series q being q * 1000 + k. */
std::vector<std::vector<double> > series(std::size_t n) {
	// Value 2 of series 4 is 4002, for example. The series start at different values, so swapped
	// or shifted series show up in a comparison.
	std::vector<std::vector<double> > v(9);
	for (unsigned int q = 0; q < 9; ++q)
		for (std::size_t k = 0; k < n; ++k)
			v[q].push_back(q * 1000.0 + k);
	return v;
}

/*! Reads a container from bytes into the loader. */
void readBytes(ClimateDataLoader & l, const std::string & bytes, bool headerOnly = false) {
	std::istringstream in(bytes, std::ios::binary);
	l.readClimateDataKOR(in, headerOnly);
}

} // namespace


// Compares the written file with bytes assembled by container(), not with what the reader makes of
// it, so matching errors in writer and reader can't hide each other.
TEST(ClimateContainer, WriterByteLayout) {
	VallornTest::TempDir dir;
	ClimateDataLoader l;
	l.m_country = "Germany";
	l.m_city = "Dresden";
	l.m_wmoCode = "10488";
	l.m_source = "synthetic";
	l.m_timeZone = 1;
	l.m_latitudeInDegree = 52.516667;
	l.m_longitudeInDegree = 13.75;
	l.m_startYear = 2011;
	l.m_elevation = 112;
	l.m_comment = "a comment";
	std::vector<std::vector<double> > s = series(3);
	for (unsigned int q = 0; q < 9; ++q)
		l.m_data[q] = s[q];
	l.m_dataTimePoints = { 0, 3600, 7200 };
	const std::string fname = dir.path("layout.c6b");
	l.writeClimateDataKOR(fname);

	const std::string bytes = VallornTest::TempDir::readFile(fname);
	// The order of the texts is part of the comparison. The latitude 52.516667 is expected as
	// 52.5167, that is with six significant digits, so a header number with more digits doesn't
	// survive a round trip exactly.
	const std::string expected = container(
		{ "COUNTRY=Germany", "CITY=Dresden", "WMO=10488", "SOURCE=synthetic", "TIMEZONE=1", "LATITUDE=52.5167",
		  "LONGITUDE=13.75", "STARTYEAR=2011", "ELEVATION=112", "COMMENT=a comment" },
		s, { 0, 3600, 7200 });
	EXPECT_EQ(bytes.substr(0, 8), "CLDFRLZ!");
	EXPECT_EQ(getU32(bytes, 8), 1u);
	EXPECT_EQ(getU32(bytes, 12), 0u);
	// Ten header texts are counted at offset 16. The first has its length at 20 and its characters
	// from 24 on: COUNTRY=Germany is 15 bytes long.
	EXPECT_EQ(getU32(bytes, 16), 10u);
	EXPECT_EQ(getU32(bytes, 20), 15u);
	EXPECT_EQ(bytes.substr(24, 15), "COUNTRY=Germany");
	EXPECT_EQ(bytes, expected);
}


// Writes a full year without time points and reads it through the file interface. The header
// numbers have few enough digits to come back exactly despite being stored as text.
TEST(ClimateContainer, RoundTripHourlyData) {
	VallornTest::TempDir dir;
	ClimateDataLoader a;
	a.m_country = "Deutschland";
	a.m_city = "Test City";
	a.m_wmoCode = "12345";
	a.m_source = "unit test";
	a.m_timeZone = 5.5;			// a half-hour zone keeps its half hour
	a.m_latitudeInDegree = -33.5;
	a.m_longitudeInDegree = 151.25;
	a.m_elevation = 64;
	a.m_startYear = 1999;
	a.m_comment = "line 1\nline 2";
	std::vector<std::vector<double> > s = series(8760);
	for (unsigned int q = 0; q < 9; ++q)
		a.m_data[q] = s[q];
	// Hour 17 becomes the first problem of series 0. The values of that series equal their index,
	// so those from index 101 on also exceed 100 and raise the second flag.
	a.m_data[0][17] = -9999;
	const std::string fname = dir.path("year.c6b");
	a.writeClimateDataKOR(fname);

	ClimateDataLoader b;
	// Old sky cover values are put in first, because the check below that the vector is empty
	// would otherwise hold even if reading never cleared it.
	b.m_skyCover.assign(5, 1.0);
	b.readClimateData(fname, false);
	EXPECT_EQ(b.m_country, a.m_country);
	EXPECT_EQ(b.m_city, a.m_city);
	EXPECT_EQ(b.m_wmoCode, a.m_wmoCode);
	EXPECT_EQ(b.m_source, a.m_source);
	EXPECT_EQ(b.m_comment, a.m_comment);
	EXPECT_DOUBLE_EQ(b.m_timeZone, 5.5);
	EXPECT_DOUBLE_EQ(b.m_latitudeInDegree, -33.5);
	EXPECT_DOUBLE_EQ(b.m_longitudeInDegree, 151.25);
	EXPECT_DOUBLE_EQ(b.m_elevation, 64);
	EXPECT_EQ(b.m_startYear, 1999);
	for (unsigned int q = 0; q < 9; ++q)
		EXPECT_EQ(b.m_data[q], a.m_data[q]) << "series " << q;
	EXPECT_TRUE(b.m_dataTimePoints.empty());
	EXPECT_TRUE(b.m_skyCover.empty());
	EXPECT_EQ(b.m_quantityFlags[0], 2 | 4);	// flags computed after reading: missing and above 100 C
	EXPECT_EQ(b.m_firstProblemIndex[0].first, 17);
}


TEST(ClimateContainer, HeaderTexts) {
	const std::vector<std::vector<double> > s = series(2);
	const std::vector<double> tp = { 0, 3600 };
	ClimateDataLoader l;
	// Only the first '=' splits a comment text, so the rest keeps its own signs. The unknown key
	// is passed over, blanks around key and value are dropped, and an empty value is accepted.
	readBytes(l, container({ "CITY=X", "COMMENT=a=b==c", "TIMEZONE=-3.7", "ELEVATION=64.5", "UNKNOWN=1", "STARTYEAR=1987",
							 "LATITUDE = 47.25 ", "WMO=" }, s, tp));
	EXPECT_EQ(l.m_comment, "a=b=c");
	EXPECT_DOUBLE_EQ(l.m_timeZone, -3.7);	// kept as real number, not truncated
	EXPECT_DOUBLE_EQ(l.m_elevation, 64);	// read as integer
	EXPECT_EQ(l.m_startYear, 1987);
	EXPECT_DOUBLE_EQ(l.m_latitudeInDegree, 47.25);
	EXPECT_EQ(l.m_wmoCode, "");
	EXPECT_EQ(l.m_dataTimePoints, tp);

	// The same loader is read again, so the empty comment also shows that the earlier a=b=c is
	// replaced. COMMENT may stand without '=', while CITY in the same form is refused below.
	readBytes(l, container({ "CITY=Y", "COMMENT" }, s, tp));
	EXPECT_EQ(l.m_comment, "");

	VallornTest::expectKORException([&]() { readBytes(l, container({ "CITY" }, s, tp)); }, "Invalid key-value format.", FID);
	VallornTest::expectKORException([&]() { readBytes(l, container({ "CITY=a=b" }, s, tp)); }, "Invalid key-value format.", FID);
	VallornTest::expectKORException([&]() { readBytes(l, container({ "" }, s, tp)); }, "Invalid key-value format.", FID);
	// The outer message quotes the whole header text; the front of the message stack holds the
	// original cause, the failed conversion of the value.
	KOR::Exception ex = VallornTest::catchKORException([&]() { readBytes(l, container({ "CITY=a", "LATITUDE=north" }, s, tp)); });
	EXPECT_EQ(std::string(ex.what()), "Invalid value in header text 'LATITUDE=north'.");
	EXPECT_EQ(ex.messageStack().front().m_what, "Could not convert 'north' into value.");
	// One byte above the longest accepted text of 2000 bytes. The reported offset 20 is that of
	// the length field, not of the first character.
	VallornTest::expectKORException([&]() { readBytes(l, container({ std::string(2001, 'C') }, s, tp)); },
				"Error reading header text #1 (starting at byte offset 20).", FID);
}


TEST(ClimateContainer, MissingCityAndEmptyHeader) {
	VallornTest::CapturingMessageHandler messages;
	const std::vector<std::vector<double> > s = series(2);
	ClimateDataLoader l;
	// A header without a city gets the placeholder and one warning. Without any header text, as in
	// the second half of the test, neither city nor country is touched.
	readBytes(l, container({ "COUNTRY=Z" }, s, { 0, 1 }));
	EXPECT_EQ(l.m_city, "---");
	EXPECT_EQ(messages.count(KOR::MSG_WARNING, "Missing CITY name."), 1u);

	// no header texts: the location stays as it was, the series are read
	ClimateDataLoader k;
	k.m_city = "Old";
	k.m_country = "Land";
	k.m_latitudeInDegree = 12;
	readBytes(k, container({}, s, { 0, 1 }));
	EXPECT_EQ(k.m_city, "Old");
	EXPECT_EQ(k.m_country, "Land");
	EXPECT_EQ(k.m_latitudeInDegree, 12);
	EXPECT_EQ(k.m_data[3], s[3]);
}


TEST(ClimateContainer, HeaderOnlyLeavesDataUntouched) {
	ClimateDataLoader l;
	l.m_data[0] = { 1, 2, 3 };
	l.m_skyCover = { 4 };
	l.m_dataTimePoints = { 5, 6, 7 };
	// The body is a complete, valid year, so the old values survive because the series are skipped
	// and not because reading them failed.
	readBytes(l, container({ "CITY=H", "TIMEZONE=2" }, series(8760), {}), true);
	EXPECT_EQ(l.m_city, "H");
	EXPECT_EQ(l.m_timeZone, 2);
	EXPECT_EQ(l.m_data[0], std::vector<double>({ 1, 2, 3 }));
	EXPECT_EQ(l.m_skyCover, std::vector<double>({ 4 }));
	EXPECT_EQ(l.m_dataTimePoints, std::vector<double>({ 5, 6, 7 }));
}


TEST(ClimateContainer, RefusedContents) {
	ClimateDataLoader l;
	std::vector<std::vector<double> > s = series(4);
	// Series 3 now holds three values where series 0 to 2 hold four. The number in the message
	// counts from 0.
	s[3].pop_back();
	VallornTest::expectKORException([&]() { readBytes(l, container({ "CITY=a" }, s, { 0, 1, 2, 3 })); },
				"Error reading data file, data vector #3 has length 3, but should have length 4 as all previous vectors.", FID);

	std::string bytes = container({ "CITY=a" }, series(1), { 0 });
	std::string wrong = bytes;
	// The magic text is checked as two numbers: byte 2 belongs to the first and byte 7 to the
	// second, each with its own message.
	wrong[2] = 'X';
	VallornTest::expectKORException([&]() { readBytes(l, wrong); }, "Wrong first magic number!", FID);
	wrong = bytes;
	wrong[7] = '?';
	VallornTest::expectKORException([&]() { readBytes(l, wrong); }, "Wrong second magic number!", FID);
	VallornTest::expectKORException([&]() { readBytes(l, container({ "CITY=a" }, series(1), { 0 }, 2)); }, "Unsupported file version.", FID);
	wrong = bytes;
	wrong[9] = 7;	// bytes 9 to 11 of the version word are not checked
	EXPECT_NO_THROW(readBytes(l, wrong));
	// The blank after the last escape is needed: a hexadecimal escape takes in all hex digits that
	// follow, so a letter a directly behind it would become part of the character.
	VallornTest::expectKORException([&]() { readBytes(l, "PK\x03\x04 a zip file"); }, "Wrong first magic number!", FID);
}


TEST(ClimateContainer, HourlySeriesMustHoldOneYear) {
	// without time points the series are indexed by the hour of the year
	ClimateDataLoader l;
	// No values at all, too few, and one more than the 8760 hours of a 365-day year.
	for (std::size_t n : { std::size_t(0), std::size_t(100), std::size_t(8761) }) {
		SCOPED_TRACE(n);
		VallornTest::expectKORException([&]() { readBytes(l, container({ "CITY=a" }, series(n), {})); },
					"Climate data without time points must hold 8760 hourly values per quantity, but the data vectors hold "
					+ std::to_string(n) + " values.", FID);
	}
	EXPECT_NO_THROW(readBytes(l, container({ "CITY=a" }, series(8760), {})));
	EXPECT_NO_THROW(l.setTime(2000, 12345));
}


TEST(ClimateContainer, TruncatedFilesGiveErrorsWithOffsets) {
	const std::string bytes = container({ "CITY=Truncated", "COMMENT=c" }, series(3), { 0, 60, 120 });
	ClimateDataLoader ok;
	// The uncut bytes must be readable first, otherwise the errors below would prove nothing about
	// the cuts.
	ASSERT_NO_THROW(readBytes(ok, bytes));
	// every prefix of the file is refused with an error, never read as valid data
	for (std::size_t len = 0; len < bytes.size(); ++len) {
		SCOPED_TRACE(len);
		// A new loader for each length, so nothing from a longer or shorter prefix carries over.
		ClimateDataLoader l;
		KOR::Exception ex = VallornTest::catchKORException([&]() { readBytes(l, bytes.substr(0, len)); });
		EXPECT_EQ(ex.messageStack().back().m_where, FID);
	}
	ClimateDataLoader l;
	// cut inside the time points: the message names them and where they start
	const std::size_t timePointsStart = bytes.size() - 4 - 3 * 8;
	// Five bytes less cut into the last time point. The message gives the offset of the vector's
	// count, which lies 4 + 3 * 8 = 28 bytes before the end of the full file.
	VallornTest::expectKORException([&]() { readBytes(l, bytes.substr(0, bytes.size() - 5)); },
				"Unexpected end of data while reading the time points vector (starting at byte offset "
				+ std::to_string(timePointsStart) + ").", FID);
	// cut inside the second header text
	VallornTest::expectKORException([&]() { readBytes(l, bytes.substr(0, 20 + 4 + 14 + 6)); },
				"Unexpected end of data while reading header text #2 (starting at byte offset 38).", FID);
}


TEST(ClimateContainer, FileErrorsNameTheFile) {
	VallornTest::TempDir dir;
	const std::string bytes = container({ "CITY=Truncated" }, series(3), { 0, 60, 120 });
	// Ten bytes less remove the last time point and two bytes of the one before it.
	const std::string fname = dir.writeFile("cut.c6b", bytes.substr(0, bytes.size() - 10));
	ClimateDataLoader l;
	// The outermost message is general; the file name appears in an entry deeper in the message
	// stack.
	KOR::Exception ex = VallornTest::catchKORException([&]() { l.readClimateData(fname, false); });
	EXPECT_EQ(std::string(ex.what()), "Error reading climate data file.");
	EXPECT_TRUE(VallornTest::stackHas(ex, "Error reading file '" + fname + "'.")) << VallornTest::stackText(ex);
}


TEST(ClimateContainer, DamagedBytesGiveErrorsNotCrashes) {
	// every byte of a small container set to 0x00 and to 0xFF: the reader either reads it or
	// throws a KOR::Exception, never anything else
	const std::string bytes = container({ "CITY=Damaged", "COMMENT=c", "TIMEZONE=1" }, series(3), { 0, 60, 120 });
	// The damage also hits length fields: 0xFF in the highest byte of a count asks for more than
	// four billion entries. A failed allocation would arrive as a standard exception and be
	// reported as a test failure together with its byte position.
	for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
		for (char value : { '\0', '\xFF' }) {
			std::string damaged = bytes;
			damaged[pos] = value;
			ClimateDataLoader l;
			try {
				readBytes(l, damaged);
			}
			catch (KOR::Exception &) {
			}
			catch (std::exception & ex) {
				ADD_FAILURE() << "byte " << pos << ": " << ex.what();
			}
		}
	}
}


namespace {

/*! A loader with three time-stamped values per series that the writer accepts. */
ClimateDataLoader writableLoader() {
	// Each refusal case changes one thing in this loader, so the message it gets can only come
	// from that change. The comment holds a '=' on purpose, since that is allowed there but not in
	// the city.
	ClimateDataLoader l;
	l.m_city = "Dresden";
	l.m_comment = "a = b";
	const std::vector<std::vector<double> > s = series(3);
	for (unsigned int q = 0; q < 9; ++q)
		l.m_data[q] = s[q];
	l.m_dataTimePoints = { 0, 3600, 7200 };
	return l;
}

// One refusal case: how the valid loader is spoiled and the exact message the writer must then
// give.
struct RefusedWrite {
	// Becomes part of the test name, so it must be unique among the cases and consist of letters,
	// digits and underscores.
	const char *							name;
	// A plain function pointer, so the lambdas given for it can't capture anything.
	void									(*change)(ClimateDataLoader &);
	std::string								message;
};

class ClimateContainerRefusedWrite : public ::testing::TestWithParam<RefusedWrite> {};

} // namespace


// The contents must be checked before the file is opened for writing, because opening would
// already empty it. The earlier content is there to reveal a wrong order.
TEST_P(ClimateContainerRefusedWrite, ThrowsAndLeavesTheFileAlone) {
	VallornTest::TempDir dir;
	const std::string fname = dir.writeFile("old.c6b", "previous content");
	ClimateDataLoader l = writableLoader();
	GetParam().change(l);
	VallornTest::expectKORException([&]() { l.writeClimateDataKOR(fname); }, GetParam().message,
									"[ClimateDataLoader::writeClimateDataKOR]");
	EXPECT_EQ(VallornTest::TempDir::readFile(fname), "previous content");
}

// The length limit covers key and '=' too: COMMENT= takes 8 bytes, so 1993 characters give 2001,
// and CITY= takes 5, so 2000 give 2005. In the message on the infinite value the position counts
// from 1 (index 2 is value 3), while the data vectors count from 0.
INSTANTIATE_TEST_SUITE_P(Contents, ClimateContainerRefusedWrite, ::testing::Values(
	RefusedWrite{ "LongComment", [](ClimateDataLoader & l) { l.m_comment = std::string(1993, 'x'); },
				  "Header text COMMENT is 2001 bytes long, but at most 2000 bytes can be stored." },
	RefusedWrite{ "LongCity", [](ClimateDataLoader & l) { l.m_city = std::string(2000, 'x'); },
				  "Header text CITY is 2005 bytes long, but at most 2000 bytes can be stored." },
	RefusedWrite{ "EqualsInCity", [](ClimateDataLoader & l) { l.m_city = "a=b"; },
				  "Header value of CITY must not contain '=' (value 'a=b')." },
	RefusedWrite{ "UnequalSeries", [](ClimateDataLoader & l) { l.m_data[4].push_back(1); },
				  "Error reading data file, data vector #4 has length 4, but should have length 3 as all previous vectors." },
	RefusedWrite{ "HourlyNotOneYear", [](ClimateDataLoader & l) { l.m_dataTimePoints.clear(); },
				  "Climate data without time points must hold 8760 hourly values per quantity, but the data vectors hold 3 values." },
	RefusedWrite{ "TimePointsCount", [](ClimateDataLoader & l) { l.m_dataTimePoints.pop_back(); },
				  "The time points vector has length 2, but the data vectors have length 3." },
	RefusedWrite{ "InfiniteValue", [](ClimateDataLoader & l) { l.m_data[1][2] = std::numeric_limits<double>::infinity(); },
				  "Value 3 of data vector #1 is not a finite number." }
), [](const ::testing::TestParamInfo<RefusedWrite> & info) { return std::string(info.param.name); });


TEST(ClimateContainer, WriterLimitsAndFileErrors) {
	VallornTest::TempDir dir;
	// the longest accepted comment and a comment with '=' come back unchanged
	ClimateDataLoader l = writableLoader();
	// With the 8 bytes of COMMENT= this makes exactly 2000, the largest length accepted.
	l.m_comment = std::string(1992, 'y');
	// The demand for finite numbers applies to the data vectors; a latitude that is not a number
	// is written and read back as such.
	l.m_latitudeInDegree = std::nan("");
	const std::string fname = dir.path("limit.c6b");
	l.writeClimateDataKOR(fname);
	ClimateDataLoader back;
	back.readClimateData(fname, false);
	EXPECT_EQ(back.m_comment, l.m_comment);
	EXPECT_TRUE(std::isnan(back.m_latitudeInDegree));
	EXPECT_EQ(back.m_dataTimePoints, l.m_dataTimePoints);

	const std::string missing = dir.path("no/such/dir/c.c6b");
	// The writer doesn't create missing directories, so opening the file fails.
	VallornTest::expectKORException([&]() { writableLoader().writeClimateDataKOR(missing); },
									"Couldn't open climate data file '" + missing + "' for writing.",
									"[ClimateDataLoader::writeClimateDataKOR]");
	// a full device: the write fails after opening
	if (std::ifstream("/dev/full").good())
		VallornTest::expectKORException([&]() { writableLoader().writeClimateDataKOR(std::string("/dev/full")); },
										"Error writing climate data file '/dev/full'.",
										"[ClimateDataLoader::writeClimateDataKOR]");
}
