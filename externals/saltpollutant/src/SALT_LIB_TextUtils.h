/*	Text helpers of the salt and VOC database readers: splitting a text into
	lines and entries, and the trimming and blank-line rules of the file layout.
*/
#ifndef SALT_LIB_TextUtilsH
#define SALT_LIB_TextUtilsH

#include <string>
#include <vector>

namespace SALT_LIB {

/*! The lines of a text split at line feeds; a final line feed gives no extra empty line.
	Carriage returns stay part of their line.
*/
std::vector<std::string> splitLines(const std::string & text);

/*! Splits a text into entries: every line that contains the keyword (every line when the
	keyword is empty) begins a new entry made of the line and a line feed; every other line
	and a line feed is appended to the last entry.
	\param entries Emptied first.
	\param skipComments Skips non-empty lines that begin with '#' (the VOC database's rule).
	\return false when a line comes before the first entry; true otherwise (also for an
		empty text, which gives no entries).
*/
bool splitEntries(const std::string & text, std::vector<std::string> & entries, const std::string & keyword,
				  bool skipComments = false);

/*! True when the line is made only of blanks and tabs (or is empty). */
bool isBlankLine(const std::string & line);

/*! True when the line is made only of '#', blanks, tabs and carriage returns (or is empty). */
bool isHashAndBlankLine(const std::string & line);

/*! The text after the keyword and one further character (the separator), trimmed of blanks,
	tabs and carriage returns; empty when the line ends before. Precondition: the keyword
	occurs in the line at pos.
*/
std::string textAfterKeyword(const std::string & line, std::size_t pos, std::size_t keywordLength);

} // namespace SALT_LIB

#endif // SALT_LIB_TextUtilsH
