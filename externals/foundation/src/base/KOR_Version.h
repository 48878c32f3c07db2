/*	The 16-byte header of the package's data files.

	Binary and text forms of a data file (result, geometry and climate files, for
	example) open with the same kind of header: two magic words and the format's
	major and minor version. Each format chooses its own magic words: four ASCII
	characters whose first character is the lowest byte of the 32-bit word, so the
	file shows them in reading order.

	Binary form:	magic 1, magic 2, version word (bits 0-7 major, 8-15 minor), 0.
	Text form:		magic 1, magic 2, " MMM", ".mmm" (three digits each, leading zeros).
*/
#ifndef KOR_VersionH
#define KOR_VersionH

#include <cstdint>
#include <iosfwd>
#include <string>

namespace KOR {

/*! Static operations on data-file headers and version numbers. */
class Version {
public:
	/*! Reads and checks a 16-byte header.
		\param in Stream positioned at the header; afterwards it stands behind it.
		\param firstMagicBinary, secondMagicBinary Magic words of the binary form.
		\param firstMagicText, secondMagicText Magic words of the text form.
		\param isBinary Set when the binary magics were found.
		\param majorVersion, minorVersion The version found (0 to 255).
		Throws "Wrong second magic number!" or "Invalid magic header or unknown file
		format." ("[Version::read]"). The stream state is not tested: a caller that
		needs to know about a short file checks the stream afterwards.
	*/
	static void read(std::istream & in,
					 std::uint32_t firstMagicBinary, std::uint32_t secondMagicBinary,
					 std::uint32_t firstMagicText, std::uint32_t secondMagicText,
					 bool & isBinary, unsigned int & majorVersion, unsigned int & minorVersion);

	/*! Writes a 16-byte header in binary form (binary magics) or text form (text
		magics). Versions are taken modulo 256. The caller checks the stream.
	*/
	static void write(std::ostream & out,
					  std::uint32_t firstMagicBinary, std::uint32_t secondMagicBinary,
					  std::uint32_t firstMagicText, std::uint32_t secondMagicText,
					  bool binary, unsigned int majorVersion, unsigned int minorVersion);

	/*! The two words of the text form for version = major << 8 + minor:
		' ' and three digits of major, '.' and three digits of minor, each word in file
		order (first character lowest byte).
	*/
	static void encodeTextVersion(unsigned int version, std::uint32_t & majorWord, std::uint32_t & minorWord);

	/*! Sends one progress message (level 1) naming the compiler and its numeric
		version id ("[Version::printCompilerVersion]").
	*/
	static void printCompilerVersion();

	/*! The line printCompilerVersion() sends: "Compiled with <name>, version ID" +
		ten blanks + numeric id + line feed.
	*/
	static std::string compilerVersionText();

	/*! True when the version text "major.minor.patch" is lower than the other one
		(numbers compared, not texts: 6.2.0 is lower than 6.10.0).
		Throws "Bad version numbers." ("[Version::lesserVersionNumber]") when either
		text does not hold three numbers.
	*/
	static bool lesserVersionNumber(const std::string & version, const std::string & otherVersion);
};

} // namespace KOR

#endif // KOR_VersionH
