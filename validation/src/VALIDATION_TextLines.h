/*	The lines of the checker's own text files (case and reference files) that carry content:
	trimmed, without blank lines and without comment lines starting with '#'.
*/
#ifndef VALIDATION_TextLinesH
#define VALIDATION_TextLinesH

#include <string>
#include <vector>

namespace VALIDATION {

/*! One content line and its number in the file (counted from 1). */
struct TextLine {
	unsigned int	number;
	std::string		text;
};

/*! The content lines of a file; throws std::runtime_error with the text cannotOpen (with %1
	the path) when the file cannot be read.
*/
std::vector<TextLine> contentLines(const std::string & path, const char * cannotOpen);

} // namespace VALIDATION

#endif // VALIDATION_TextLinesH
