/*	Line reading shared by the text climate readers (internal header).

	Climate text files come from many tools and platforms: lines may end in LF or
	CR LF. The readers work on lines without their line-end characters.
*/
#ifndef ZELM_TextLinesH
#define ZELM_TextLinesH

#include <istream>
#include <string>

namespace ZELM {
namespace detail {

/*! Reads one line and removes a trailing carriage return.
	\return false when no line could be read (end of file or stream error).
*/
inline bool readLine(std::istream & in, std::string & line) {
	if (!std::getline(in, line))
		return false;
	if (!line.empty() && line.back() == '\r')
		line.pop_back();
	return true;
}

/*! True when the line is empty or holds only blanks, tabs and carriage returns. */
inline bool isBlankLine(const std::string & line) {
	return line.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace detail
} // namespace ZELM

#endif // ZELM_TextLinesH
