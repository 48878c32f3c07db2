/*	Byte and text builders shared by the result file tests: hand-made binary file
	images (little-endian fields) and fixed-width ASCII columns. Temporary
	directories, exception checks and message capture come from VallornTestSupport.h.
*/
#ifndef ResultFilesTestHelpersH
#define ResultFilesTestHelpersH

#include <cstdint>
#include <cstring>
#include <string>

namespace ResultFilesTest {

/*! The text padded with blanks to at least w characters. */
inline std::string pad(const std::string & s, std::size_t w) {
	return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}

/*! Appends a 32-bit unsigned integer, little-endian. */
inline void putU32(std::string & s, std::uint32_t v) {
	for (int i = 0; i < 4; ++i)
		s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

/*! Appends a 32-bit signed integer, little-endian (two's complement). */
inline void putI32(std::string & s, std::int32_t v) {
	putU32(s, static_cast<std::uint32_t>(v));
}

/*! Appends the 8 bytes of a double as held in memory. */
inline void putDouble(std::string & s, double d) {
	char b[8];
	std::memcpy(b, &d, 8);
	s.append(b, 8);
}

} // namespace ResultFilesTest

#endif // ResultFilesTestHelpersH
