/*	Tests of data-file headers, binary vector and text encodings, buffer forms and file streams. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_MessageHandler.h"
#include "KOR_Path.h"
#include "KOR_Version.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

/*! Magic word of four characters, first character in the lowest byte. */
constexpr std::uint32_t magic(const char (&s)[5]) {
	// Each character passes through unsigned char first, because a plain char may be signed and a
	// value above 127 would then spread ones into the higher bytes. "TSTB" gives 0x42545354. The
	// parameter type char[5] admits just four characters and the closing zero.
	return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) |
		   static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
		   static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 16 |
		   static_cast<std::uint32_t>(static_cast<unsigned char>(s[3])) << 24;
}

// BIN1 and TXT1 differ in their last character only. The first word alone therefore tells the
// reader which form follows, while SECOND is shared by both forms.
const std::uint32_t BIN1 = magic("TSTB");
const std::uint32_t TXT1 = magic("TSTA");
const std::uint32_t SECOND = magic("RLZ!");

/*! Raw bytes as a string (for comparisons with stream contents). */
std::string bytes(std::initializer_list<int> b) {
	std::string s;
	// Bytes are appended one at a time, so zeros inside the list survive; a string built from a
	// plain literal would end at the first of them.
	for (int c : b)
		s += static_cast<char>(c);
	return s;
}

/*! Little-endian bytes of a 32-bit count. */
std::string countBytes(std::uint32_t n) {
	std::string s(4, '\0');
	// Copies the count in the byte order of the host, so the result is little-endian on a
	// little-endian machine: 3 becomes 03 00 00 00.
	std::memcpy(&s[0], &n, 4);
	return s;
}

} // namespace


// *** Headers ***

TEST(VersionHeader, BinaryBytes) {
	std::stringstream s;
	KOR::Version::write(s, BIN1, SECOND, TXT1, SECOND, true, 7, 0);
	// The binary form takes 16 bytes: two magic words, then major and minor as four bytes each,
	// lowest byte first.
	EXPECT_EQ(s.str(), std::string("TSTBRLZ!") + bytes({7, 0, 0, 0, 0, 0, 0, 0}));
	bool isBinary = false;
	// The start values differ from the expected ones, so a read that left minor untouched could
	// not pass for a correct 0.
	unsigned int major = 99, minor = 99;
	KOR::Version::read(s, BIN1, SECOND, TXT1, SECOND, isBinary, major, minor);
	EXPECT_TRUE(isBinary);
	EXPECT_EQ(major, 7u);
	EXPECT_EQ(minor, 0u);
	// Reading must stop right behind the 16 header bytes, because the data of the file is read
	// from that position next.
	EXPECT_EQ(s.tellg(), std::streampos(16));
}

TEST(VersionHeader, TextBytes) {
	std::stringstream s;
	KOR::Version::write(s, BIN1, SECOND, TXT1, SECOND, false, 7, 12);
	// The text form is 16 characters long as well: eight of magic words, a blank, then major and
	// minor padded to three digits with a point between them.
	EXPECT_EQ(s.str(), "TSTARLZ! 007.012");
	bool isBinary = true;
	unsigned int major = 0, minor = 0;
	KOR::Version::read(s, BIN1, SECOND, TXT1, SECOND, isBinary, major, minor);
	EXPECT_FALSE(isBinary);
	EXPECT_EQ(major, 7u);
	EXPECT_EQ(minor, 12u);
}

TEST(VersionHeader, RoundTripBothForms) {
	// The numbers have one, two and three digits, so the text form has to pad with two, one and no
	// zeros.
	const unsigned int versions[][2] = { {0, 0}, {1, 2}, {7, 0}, {12, 255}, {255, 255}, {100, 9} };
	for (bool binary : {true, false}) {
		for (const auto & v : versions) {
			SCOPED_TRACE(std::string(binary ? "binary " : "text ") + std::to_string(v[0]) + "." + std::to_string(v[1]));
			std::stringstream s;
			KOR::Version::write(s, BIN1, SECOND, TXT1, SECOND, binary, v[0], v[1]);
			EXPECT_EQ(s.str().size(), 16u);
			// Starts with the opposite of the expected flag, so the check fails unless read() sets
			// it.
			bool isBinary = !binary;
			unsigned int major = 0, minor = 0;
			KOR::Version::read(s, BIN1, SECOND, TXT1, SECOND, isBinary, major, minor);
			EXPECT_EQ(isBinary, binary);
			EXPECT_EQ(major, v[0]);
			EXPECT_EQ(minor, v[1]);
		}
	}
}

TEST(VersionHeader, EncodeTextVersion) {
	std::uint32_t w1 = 0, w2 = 0;
	// The version is packed into one number, major above the low eight bits and minor within them:
	// 7.0 is 1792 and 255.42 is 65322.
	KOR::Version::encodeTextVersion((7u << 8) + 0u, w1, w2);
	std::string text(8, '\0');
	// The eight characters are spread over two words, four in each. Copying the words back in
	// memory order restores the text, which begins with the blank that separates it from the magic
	// words.
	std::memcpy(&text[0], &w1, 4);
	std::memcpy(&text[4], &w2, 4);
	EXPECT_EQ(text, " 007.000");
	KOR::Version::encodeTextVersion((255u << 8) + 42u, w1, w2);
	std::memcpy(&text[0], &w1, 4);
	std::memcpy(&text[4], &w2, 4);
	EXPECT_EQ(text, " 255.042");
}

TEST(VersionHeader, Errors) {
	const char * const ID = "[Version::read]";
	bool isBinary;
	unsigned int major, minor;
	struct Case { std::string data; const char * message; };
	// The first row matches neither first word, and the next two pass the first word in binary and
	// text form but fail on the second. The last two end before the first word is complete, which
	// is reported like an unknown format.
	const Case cases[] = {
		{ "XXXXRLZ!" + bytes({1, 0, 0, 0, 0, 0, 0, 0}),	"Invalid magic header or unknown file format." },
		{ "TSTBRLZ?" + bytes({1, 0, 0, 0, 0, 0, 0, 0}),	"Wrong second magic number!" },
		{ "TSTAXLZ! 001.000",								"Wrong second magic number!" },
		{ "",												"Invalid magic header or unknown file format." },
		{ "TST",											"Invalid magic header or unknown file format." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.data);
		std::stringstream s(c.data);
		expectKORException([&] { KOR::Version::read(s, BIN1, SECOND, TXT1, SECOND, isBinary, major, minor); }, c.message, ID);
	}
}

TEST(VersionHeader, CompilerVersion) {
	std::string text = KOR::Version::compilerVersionText();
	// rfind() with start position 0 can match at the very beginning only, which makes this a
	// prefix test.
	EXPECT_EQ(text.rfind("Compiled with ", 0), 0u);
	std::size_t pos = text.find(", version ID          ");
	ASSERT_NE(pos, std::string::npos);
	// 22 is the length of the searched label: 12 characters up to "ID" and 10 blanks. The check
	// before it must end the test on npos, since there would be no valid position to count from.
	std::string id = text.substr(pos + 22);
	ASSERT_FALSE(id.empty());
	EXPECT_EQ(id.back(), '\n');
	// The newline has to go first, as the next check accepts nothing but digits.
	id.pop_back();
	EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);

	// This handler installs itself on construction, so it must exist before the message is sent.
	VallornTest::CapturingMessageHandler handler;
	KOR::Version::printCompilerVersion();
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, text);
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(handler.entries[0].id, "[Version::printCompilerVersion]");
	EXPECT_EQ(handler.entries[0].level, 1);
}

TEST(VersionHeader, LesserVersionNumber) {
	struct Case { const char * a; const char * b; bool lesser; };
	const Case cases[] = {
		{ "6.1.9",		"6.1.10",	true },		// numbers, not texts
		{ "6.1.10",		"6.1.9",	false },
		{ "6.2.0",		"6.10.0",	true },
		{ "5.9.9",		"6.0.0",	true },
		{ "6.0.0",		"6.0.0",	false },
		{ " 6 . 1 . 2 ","6.1.3",	true },
		{ "6.1.2.7",	"6.1.2",	false },	// further parts are ignored
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.a) + " < " + c.b);
		EXPECT_EQ(KOR::Version::lesserVersionNumber(c.a, c.b), c.lesser);
	}
	// A part is missing on the left, a part on the right is not a number, and one text is empty: a
	// fault on either side is enough for the exception.
	const char * bad[][2] = { {"6.1", "6.1.0"}, {"6.1.0", "x.1.0"}, {"", "1.2.3"} };
	for (const auto & b : bad) {
		SCOPED_TRACE(std::string(b[0]) + " / " + b[1]);
		expectKORException([&] { KOR::Version::lesserVersionNumber(b[0], b[1]); },
						   "Bad version numbers.", "[Version::lesserVersionNumber]");
	}
}


// *** Length-prefixed vectors and texts ***

TEST(BinaryVector, RoundTripIsBitExact) {
	// Includes values that == cannot verify: -0.0 equals 0.0, and NaN differs even from itself.
	// 1e-308 and denorm_min() are subnormal and would be lost if they were flushed to zero.
	const std::vector<double> values = { 0.0, -0.0, 1.0 / 3.0, 1e-308, -1e308,
		std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
		std::numeric_limits<double>::denorm_min() };
	std::stringstream s;
	KOR::write_vector_binary(s, values);
	// Eight values give 4 + 8 * 8 = 68 bytes: the count and the raw doubles, with nothing in
	// between.
	EXPECT_EQ(s.str().size(), 4 + 8 * values.size());
	EXPECT_EQ(s.str().substr(0, 4), countBytes(static_cast<std::uint32_t>(values.size())));
	std::vector<double> back = { 5.0 };
	KOR::read_vector_binary(s, back, 100);
	// Must end the test on a mismatch, because memcmp() below would otherwise read beyond the
	// shorter vector.
	ASSERT_EQ(back.size(), values.size());
	EXPECT_EQ(std::memcmp(back.data(), values.data(), 8 * values.size()), 0);

	const std::vector<std::uint32_t> ints = { 0u, 1u, 4294967295u, 123456u };
	std::stringstream si;
	KOR::write_vector_binary(si, ints);
	std::vector<std::uint32_t> intsBack;
	// The maximum equals the stored count of 4, so the limit itself is still allowed.
	KOR::read_vector_binary(si, intsBack, 4);
	EXPECT_EQ(intsBack, ints);
}

TEST(BinaryVector, CountsAndErrors) {
	const char * const ID = "[read_vector_binary]";
	// count 3 above a maximum of 2: nothing after the count is read
	std::stringstream s(countBytes(3) + std::string(24, 'x'));
	std::vector<double> v = { 1.0 };
	expectKORException([&] { KOR::read_vector_binary(s, v, 2); }, "Vector length exceeds given maximum!", ID);
	EXPECT_EQ(s.tellg(), std::streampos(4));
	// The length is checked before the vector is resized, so the caller's old content stays.
	EXPECT_EQ(v.size(), 1u);

	std::stringstream zero(countBytes(0));
	v = { 1.0, 2.0 };
	// A count of 0 is valid and empties the vector rather than leaving the old values.
	KOR::read_vector_binary(zero, v, 10);
	EXPECT_TRUE(v.empty());

	std::stringstream empty;
	expectKORException([&] { KOR::read_vector_binary(empty, v, 10); }, "Error reading from input stream!", ID);
	// Only two of the four count bytes are present. The explicit length is needed because one of
	// them is zero.
	std::stringstream shortCount(std::string("\x01\x00", 2));
	expectKORException([&] { KOR::read_vector_binary(shortCount, v, 10); }, "Error reading from input stream!", ID);

	// data shorter than the count: vector sized, stream tells
	std::stringstream truncated(countBytes(2) + std::string(8, '\0'));
	// Short data does not throw, unlike a short count: 16 bytes are announced and 8 are there.
	// Callers have to check the stream state themselves, as the size of the vector does not reveal
	// the loss.
	KOR::read_vector_binary(truncated, v, 10);
	EXPECT_EQ(v.size(), 2u);
	EXPECT_TRUE(truncated.fail());
}

TEST(BinaryString, LengthPrefixed) {
	// The explicit length 10 keeps the zero byte inside the last text. The stored count is in
	// bytes, so a character encoded in several bytes counts more than once.
	const std::string texts[] = { "", "a", "Wärme\tund\nFeuchte", std::string("nul\0inside", 10) };
	for (const std::string & t : texts) {
		SCOPED_TRACE(t);
		std::stringstream s;
		KOR::write_binary_string(s, t);
		EXPECT_EQ(s.str(), countBytes(static_cast<std::uint32_t>(t.size())) + t);
		std::string back = "previous";
		KOR::read_string_binary(s, back, 100);
		EXPECT_EQ(back, t);
	}
	std::stringstream e;
	KOR::write_binary_string(e, "");
	EXPECT_EQ(e.str(), std::string(4, '\0'));

	std::stringstream tooLong(countBytes(11) + "hello world");
	std::string out;
	expectKORException([&] { KOR::read_string_binary(tooLong, out, 10); },
					   "String length exceeds given maximum!", "[read_string_binary]");
}

TEST(BinaryString, Terminated) {
	const char * const ID = "[read_string_binary_with_termination_character]";
	std::string out = "x";
	// The count includes the closing zero, so an empty text is stored with count 1.
	std::stringstream one(countBytes(1) + std::string(1, '\0'));
	KOR::read_string_binary_with_termination_character(one, out, 10);
	EXPECT_EQ(out, "");

	std::stringstream abc(countBytes(4) + std::string("abc\0", 4) + "next");
	KOR::read_string_binary_with_termination_character(abc, out, 10);
	EXPECT_EQ(out, "abc");
	// Four count bytes and four text bytes were consumed; "next" remains for the following read.
	EXPECT_EQ(abc.tellg(), std::streampos(8));

	// Count 0 is an error in this format, as it leaves no room for the closing zero.
	std::stringstream zero(countBytes(0));
	expectKORException([&] { KOR::read_string_binary_with_termination_character(zero, out, 10); },
					   "Invalid string length, must be > 0!", ID);
	std::stringstream big(countBytes(11) + std::string(11, 'a'));
	expectKORException([&] { KOR::read_string_binary_with_termination_character(big, out, 10); },
					   "String length exceeds given maximum!", ID);
	// The third and last counted byte is 'c' instead of zero.
	std::stringstream noTerm(countBytes(3) + "abc");
	expectKORException([&] { KOR::read_string_binary_with_termination_character(noTerm, out, 10); },
					   "Invalid string format, missing termination character!", ID);
	// Here the stream ends after two of three bytes. This is reported as a missing terminator, not
	// as a read error.
	std::stringstream ended(countBytes(3) + "ab");
	expectKORException([&] { KOR::read_string_binary_with_termination_character(ended, out, 10); },
					   "Invalid string format, missing termination character!", ID);
}


// *** Buffer forms ***

TEST(BufferForm, SerializeDeserializeRecreate) {
	const std::vector<double> d = { 1.5, -2.25, 1e300, 0.0 };
	const std::vector<unsigned int> u = { 7u, 0u, 4294967295u };
	const std::vector<double> none;
	// Room for three blocks, each with its own count: 36 bytes for d, 16 for u and 4 for the empty
	// vector, 56 in all. The fill is not zero, so a skipped count or zero value would not go
	// unnoticed.
	std::vector<char> buffer(4 + 8 * d.size() + 4 + 4 * u.size() + 4, '\x55');

	void * pos = buffer.data();
	// Each call moves pos behind what it wrote, so consecutive calls pack the blocks without gaps.
	// The caller must provide enough room, since only the position is passed.
	KOR::serializeVector(pos, d);
	EXPECT_EQ(static_cast<char *>(pos) - buffer.data(), static_cast<std::ptrdiff_t>(4 + 8 * d.size()));
	KOR::serializeVector(pos, u);
	KOR::serializeVector(pos, none);
	EXPECT_EQ(static_cast<char *>(pos) - buffer.data(), static_cast<std::ptrdiff_t>(buffer.size()));
	EXPECT_EQ(std::string(buffer.data(), 4), countBytes(4));

	// exact-size form
	std::vector<double> d2(d.size(), 0.0);
	std::vector<unsigned int> u2(u.size(), 0u);
	std::vector<double> none2;
	pos = buffer.data();
	// This form needs a target that already has the stored size, and the blocks must be read in
	// the order they were written.
	KOR::deserializeVector(pos, d2);
	KOR::deserializeVector(pos, u2);
	KOR::deserializeVector(pos, none2);
	EXPECT_EQ(d2, d);
	EXPECT_EQ(u2, u);
	EXPECT_EQ(static_cast<char *>(pos) - buffer.data(), static_cast<std::ptrdiff_t>(buffer.size()));

	// resizing form
	std::vector<double> d3 = { 9.0 };
	std::vector<unsigned int> u3(10, 1u);
	std::vector<double> none3 = { 1.0, 2.0 };
	pos = buffer.data();
	// The targets start with wrong sizes: d3 has to grow from 1 to 4, u3 to shrink from 10 to 3,
	// and none3 to become empty.
	KOR::recreateVector(pos, d3);
	KOR::recreateVector(pos, u3);
	KOR::recreateVector(pos, none3);
	EXPECT_EQ(d3, d);
	EXPECT_EQ(u3, u);
	EXPECT_TRUE(none3.empty());
	EXPECT_EQ(static_cast<char *>(pos) - buffer.data(), static_cast<std::ptrdiff_t>(buffer.size()));
}

TEST(BufferForm, PointerFormsMatchReferenceForms) {
	const std::vector<double> d = { 3.0, 4.0 };
	const std::vector<unsigned int> u = { 5u };
	std::vector<char> a(4 + 16 + 4 + 4), b(a.size());
	void * pa = a.data();
	KOR::serializeVector(pa, d);
	KOR::serializeVector(pa, u);
	void * pb = b.data();
	// The pointer form takes the address of the position and advances it through that, with the
	// same bytes as a result.
	KOR::serializeVector(&pb, d);
	KOR::serializeVector(&pb, u);
	EXPECT_EQ(a, b);
	EXPECT_EQ(static_cast<char *>(pb) - b.data(), static_cast<std::ptrdiff_t>(b.size()));

	std::vector<double> d2(2);
	std::vector<unsigned int> u2;
	pb = b.data();
	KOR::deserializeVector(&pb, d2);
	// Continues at offset 20, where deserializeVector() left pb behind the two doubles. Both
	// reading forms can thus be mixed on one buffer.
	KOR::recreateVector(&pb, u2);
	EXPECT_EQ(d2, d);
	EXPECT_EQ(u2, u);
	std::vector<double> wrong(3);
	// The reads above moved pb to the end, so it has to be set back to the block with count 2.
	pb = b.data();
	expectKORException([&] { KOR::deserializeVector(&pb, wrong); },
					   "Invalid vector size 2, expected 3.", "KOR::deserializeVector(double)");
}

TEST(BufferForm, SizeMismatch) {
	std::vector<char> buffer(4 + 8 * 4);
	void * pos = buffer.data();
	KOR::serializeVector(pos, std::vector<double>{ 1, 2, 3, 4 });

	std::vector<double> five(5, 0.0);
	pos = buffer.data();
	expectKORException([&] { KOR::deserializeVector(pos, five); },
					   "Invalid vector size 4, expected 5.", "KOR::deserializeVector(double)");
	EXPECT_EQ(pos, static_cast<void *>(buffer.data())); // position unchanged
	// As the failed call did not move pos, the same block can be read again. The resizing form
	// cuts the target from five to four values.
	KOR::recreateVector(pos, five);
	EXPECT_EQ(five, (std::vector<double>{ 1, 2, 3, 4 }));

	std::vector<char> ubuffer(4 + 4 * 2);
	pos = ubuffer.data();
	KOR::serializeVector(pos, std::vector<unsigned int>{ 1, 2 });
	std::vector<unsigned int> three(3, 0u);
	pos = ubuffer.data();
	expectKORException([&] { KOR::deserializeVector(pos, three); },
					   "Invalid vector size 2, expected 3.", "KOR::deserializeVector(unsigned int)");
}


// *** File streams ***

/*! Files in a fresh temporary directory. */
class FileStreams : public ::testing::Test {
protected:
	KOR::Path in(const std::string & rel) const { return KOR::Path(m_dir.path(rel)); }
	static std::string content(const KOR::Path & p) { return VallornTest::TempDir::readFile(p.str()); }
	// The framework builds a new fixture object for each test, so no test sees the files of
	// another.
	VallornTest::TempDir m_dir{"kor_fileutils_test"};
};

TEST_F(FileStreams, CreateOutputFileModes) {
	KOR::Path p = in("Wärme-Datei.txt");
	{
		// The caller owns the returned stream. The enclosing block destroys it, which writes out
		// buffered text and closes the file before content() reads it.
		std::unique_ptr<std::ofstream> out(KOR::createOutputFile(p, std::ios_base::trunc));
		ASSERT_TRUE(out->good());
		*out << "first\n";
	}
	{
		std::unique_ptr<std::ofstream> out(KOR::createOutputFile(p, std::ios_base::app));
		*out << "second\n";
	}
	EXPECT_EQ(content(p), "first\nsecond\n");
	{
		// The flag selects appending: false replaces the existing content, true further below adds
		// to it.
		std::unique_ptr<std::ofstream> out(KOR::createOutputFile(p, false));
		*out << "new";
	}
	EXPECT_EQ(content(p), "new");
	{
		std::unique_ptr<std::ofstream> out(KOR::createOutputFile(p, true));
		*out << "+";
	}
	EXPECT_EQ(content(p), "new+");
	{
		// binary: bytes unchanged
		std::unique_ptr<std::ofstream> out(KOR::createOutputFile(p, std::ios_base::binary | std::ios_base::trunc));
		// Text mode may translate line ends on some platforms, for example "\n" to "\r\n" on
		// Windows, and the stored count of 2 would no longer match the bytes.
		KOR::write_binary_string(*out, "\r\n");
	}
	EXPECT_EQ(content(p), countBytes(2) + "\r\n");
}

TEST_F(FileStreams, FailuresLeaveFailedStreams) {
	// A directory cannot be opened as a file. The result is still a stream object and not a null
	// pointer, so callers must test its state.
	std::unique_ptr<std::ofstream> dirStream(KOR::createOutputFile(KOR::Path(m_dir.m_path.string()), std::ios_base::trunc));
	ASSERT_NE(dirStream, nullptr);
	EXPECT_TRUE(dirStream->fail());
	*dirStream << "ignored"; // writes into a failed stream are ignored

	// Missing parent directories are not created; the open fails instead.
	std::unique_ptr<std::ofstream> missingDir(KOR::createOutputFile(in("no/such/dir/x.txt"), std::ios_base::trunc));
	EXPECT_TRUE(missingDir->fail());

	std::ifstream input;
	// The open functions report failure twice, by their return value and by the state of the
	// stream, and do not throw.
	EXPECT_FALSE(KOR::openInputFile(input, in("missing.txt"), std::ios_base::binary));
	EXPECT_TRUE(input.fail());
	std::ofstream output;
	EXPECT_FALSE(KOR::openOutputFile(output, in("no/x.txt"), std::ios_base::trunc));
	EXPECT_TRUE(output.fail());
}

TEST_F(FileStreams, OpenInputAndOutput) {
	KOR::Path p = in("data.bin");
	std::ofstream out;
	ASSERT_TRUE(KOR::openOutputFile(out, p, std::ios_base::binary | std::ios_base::trunc));
	KOR::Version::write(out, BIN1, SECOND, TXT1, SECOND, true, 3, 4);
	KOR::write_vector_binary(out, std::vector<double>{ 1.0, 2.0 });
	// Closing writes out the buffer; without it the input stream below could find an incomplete
	// file.
	out.close();

	std::ifstream input;
	// a stream left failed by an earlier attempt is usable after a successful open
	input.setstate(std::ios_base::failbit);
	ASSERT_TRUE(KOR::openInputFile(input, p, std::ios_base::binary));
	bool isBinary = false;
	unsigned int major = 0, minor = 0;
	// Header and vector must be read in the order of writing: the header ends at byte 16, where
	// the count of the vector begins.
	KOR::Version::read(input, BIN1, SECOND, TXT1, SECOND, isBinary, major, minor);
	std::vector<double> v;
	KOR::read_vector_binary(input, v, 10);
	EXPECT_TRUE(isBinary);
	EXPECT_EQ(major, 3u);
	EXPECT_EQ(minor, 4u);
	EXPECT_EQ(v, (std::vector<double>{ 1.0, 2.0 }));
}
