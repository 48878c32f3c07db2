/*	Reading and writing of data-file headers. */
#include "KOR_Version.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

namespace KOR {

// Handles the 16-byte header that opens a data file and compares dotted version numbers. read()
// takes four 32-bit words and lets the first decide between binary and text form; write() puts out
// the same four words, so the two have to change together. Text versions leave through
// encodeTextVersion() and come back through textGroupValue(). Nothing is kept between calls; what
// advances is the caller's stream.
static const char * const MSG_WRONG_SECOND_MAGIC	= "Wrong second magic number!";
static const char * const MSG_INVALID_MAGIC			= "Invalid magic header or unknown file format.";
static const char * const MSG_BAD_VERSIONS			= "Bad version numbers.";

/*! Reads one 32-bit word in machine byte order (0 when the stream has too few bytes). */
static std::uint32_t readWord(std::istream & in) {
	std::uint32_t w = 0;
	in.read(reinterpret_cast<char *>(&w), sizeof(w));
	return w;
}

/*! Writes one 32-bit word in machine byte order. */
static void writeWord(std::ostream & out, std::uint32_t w) {
	out.write(reinterpret_cast<const char *>(&w), sizeof(w));
}

/*! Value of the three digit characters behind the lead character of a text version
	group (" 007", ".012"); the characters are not tested for being digits.
*/
static unsigned int textGroupValue(const char group[4]) {
	return static_cast<unsigned int>((group[1] - '0') * 100 + (group[2] - '0') * 10 + (group[3] - '0'));
}

void Version::read(std::istream & in,
				   std::uint32_t firstMagicBinary, std::uint32_t secondMagicBinary,
				   std::uint32_t firstMagicText, std::uint32_t secondMagicText,
				   bool & isBinary, unsigned int & majorVersion, unsigned int & minorVersion)
{
	const char * const FUNC_ID = "[Version::read]";
	std::uint32_t magic = readWord(in);
	if (magic == firstMagicBinary) {
		if (readWord(in) != secondMagicBinary)
			throw Exception(MSG_WRONG_SECOND_MAGIC, FUNC_ID);
		// The outputs are assigned only after both magic words matched, so the caller's variables
		// stay untouched when a magic check throws.
		isBinary = true;
		std::uint32_t version = readWord(in);
		// Major is the low byte here: version 5.3 is stored as 3 * 256 + 5 = 773, and 773 & 0xFF
		// gives 5, 773 >> 8 gives 3.
		majorVersion = version & 0xFF;
		minorVersion = (version >> 8) & 0xFF;
		// Has to be consumed although its value is ignored; otherwise the stream would stand 12
		// bytes into the header instead of behind it.
		readWord(in); // reserved
	}
	else if (magic == firstMagicText) {
		if (readWord(in) != secondMagicText)
			throw Exception(MSG_WRONG_SECOND_MAGIC, FUNC_ID);
		isBinary = false;
		char groups[8] = {0};
		in.read(groups, sizeof(groups));
		// Major is the high byte here, the reverse of the binary word: " 005" and ".003" give 5 *
		// 256 + 3 = 1283.
		unsigned int version = (textGroupValue(groups) << 8) + textGroupValue(groups + 4);
		majorVersion = (version >> 8) & 0xFF;
		minorVersion = version & 0xFF;
	}
	else
		throw Exception(MSG_INVALID_MAGIC, FUNC_ID);
}

void Version::write(std::ostream & out,
					std::uint32_t firstMagicBinary, std::uint32_t secondMagicBinary,
					std::uint32_t firstMagicText, std::uint32_t secondMagicText,
					bool binary, unsigned int majorVersion, unsigned int minorVersion)
{
	// Without the masks a major of 256 would spill into the minor byte of the binary word.
	majorVersion &= 0xFF;
	minorVersion &= 0xFF;
	if (binary) {
		writeWord(out, firstMagicBinary);
		writeWord(out, secondMagicBinary);
		writeWord(out, (minorVersion << 8) + majorVersion);
		writeWord(out, 0);
	}
	else {
		writeWord(out, firstMagicText);
		writeWord(out, secondMagicText);
		std::uint32_t majorWord = 0, minorWord = 0;
		encodeTextVersion((majorVersion << 8) + minorVersion, majorWord, minorWord);
		writeWord(out, majorWord);
		writeWord(out, minorWord);
	}
}

/*! Builds one text group: the lead character and three digits, in file order. */
static std::uint32_t textGroup(char lead, unsigned int value) {
	char group[4];
	group[0] = lead;
	group[1] = static_cast<char>('0' + (value / 100) % 10);
	group[2] = static_cast<char>('0' + (value / 10) % 10);
	group[3] = static_cast<char>('0' + value % 10);
	std::uint32_t w = 0;
	// Copying bytes instead of shifting them lets writeWord() put the characters out in reading
	// order on a machine of either byte order.
	std::memcpy(&w, group, sizeof(w));
	return w;
}

void Version::encodeTextVersion(unsigned int version, std::uint32_t & majorWord, std::uint32_t & minorWord) {
	majorWord = textGroup(' ', (version >> 8) & 0xFF);
	minorWord = textGroup('.', version & 0xFF);
}

std::string Version::compilerVersionText() {
#if defined(__clang__)
	// Clang is tested before GCC because it defines __GNUC__ as well.
	const char * name = "Clang";
	long id = __clang_major__ * 10000L + __clang_minor__ * 100L + __clang_patchlevel__;
#elif defined(__GNUC__)
	const char * name = "GCC";
	long id = __GNUC__ * 10000L + __GNUC_MINOR__ * 100L + __GNUC_PATCHLEVEL__;
#elif defined(_MSC_VER)
	const char * name = "Microsoft Visual C++";
	long id = _MSC_VER;
#else
	const char * name = "unknown compiler";
	long id = 0;
#endif
	return std::string("Compiled with ") + name + ", version ID" + std::string(10, ' ') + std::to_string(id) + "\n";
}

void Version::printCompilerVersion() {
	message(compilerVersionText(), MSG_PROGRESS, "[Version::printCompilerVersion]", 1);
}

bool Version::lesserVersionNumber(const std::string & version, const std::string & otherVersion) {
	unsigned int a[3], b[3];
	if (!decodeVersionNumber(version, a[0], a[1], a[2]) || !decodeVersionNumber(otherVersion, b[0], b[1], b[2]))
		throw Exception(MSG_BAD_VERSIONS, "[Version::lesserVersionNumber]");
	for (int i = 0; i < 3; ++i) {
		if (a[i] < b[i])
			return true;
		// Ends the comparison at the first differing number: for 6.10.0 against 6.2.7 the 10 > 2
		// decides, and without this return the patch 0 < 7 would wrongly give true. Equal versions
		// fall through to false.
		if (a[i] > b[i])
			return false;
	}
	return false;
}

} // namespace KOR
