/*	Raw binary helpers shared by the readers and writers of the result and geometry
	files (internal to the library): magic words, raw values in host byte order and
	the truncation check that names the item and its byte offset.
*/
#ifndef MORVA_BinaryIOH
#define MORVA_BinaryIOH

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace MORVA {
namespace BinaryIO {

/*! Magic word of four characters, first character in the lowest byte. */
constexpr std::uint32_t magic(const char (&s)[5]) {
	return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) |
		   static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
		   static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 16 |
		   static_cast<std::uint32_t>(static_cast<unsigned char>(s[3])) << 24;
}

/*! Writes the raw bytes of a trivially copyable value. */
template <typename T>
void writeRaw(std::ostream & out, const T & v) {
	out.write(reinterpret_cast<const char *>(&v), sizeof(T));
}

/*! Current read position, -1 when the stream cannot tell. */
inline std::streamoff position(std::istream & in) {
	return static_cast<std::streamoff>(in.tellg());
}

/*! Byte offset as text ("?" when unknown, i.e. negative). */
inline std::string offsetText(std::streamoff offset) {
	return offset >= 0 ? std::to_string(static_cast<long long>(offset)) : std::string("?");
}

/*! Throws KOR::Exception "Unexpected end of data while reading <item> (starting at byte
	offset <start>)." with function id funcId when the stream has failed; an unknown
	offset (start < 0) is shown as "?".
*/
void checkStream(std::istream & in, const std::string & item, std::streamoff start, const char * funcId);

} // namespace BinaryIO
} // namespace MORVA

#endif // MORVA_BinaryIOH
