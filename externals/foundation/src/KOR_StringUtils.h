/*	Text utilities and number conversion.

	All texts inside the package are UTF-8 byte strings; wide texts exist only
	at calls into the operating system. Numbers are read independently of the
	locale with '.' as decimal point; a NaN is written as "1.#QNAN" and read back.
	Failures throw KOR::Exception with the function id in square brackets.
*/
#ifndef KOR_StringUtilsH
#define KOR_StringUtilsH

#include <list>
#include <string>
#include <vector>

namespace KOR {

/*! Text written for a NaN and read back as quiet NaN. */
extern const char * const NAN_STRING;

/*! Default trim set: blank, tab and carriage return. */
extern const char * const TRIM_CHARACTERS;

/*! Converts a text into a value. Integers: leading whitespace skipped, reading stops
	at the first character that cannot continue the number ("12abc" gives 12).
	Doubles: no leading whitespace or '+', trailing characters ignored, "1.#QNAN" is NaN.
	Throws "Could not convert '%1' into value.".
*/
template <typename T>
T string2val(const std::string & str);

template <> int string2val<int>(const std::string & str);
template <> unsigned int string2val<unsigned int>(const std::string & str);
template <> double string2val<double>(const std::string & str);

/*! Decimal text of an integer. */
std::string val2string(int val);
/*! Decimal text of an unsigned integer. */
std::string val2string(unsigned int val);
/*! Text of a double in default stream format (6 significant digits); NaN gives "1.#QNAN". */
std::string val2string(double val);

/*! Reads a whitespace-separated list of numbers (blank, tab, line feed, carriage return).
	The vector is replaced. Throws with function id "[KOR::string2valueVector]" naming
	the offending token and its zero-based character position.
*/
void string2valueVector(const std::string & str, std::vector<double> & vec);

/*! Reads "major.minor.patch" (missing parts give 0).
	Throws "Cannot parse version string '%1'" ("[decode_version_number]").
*/
void decode_version_number(const std::string & versionString, unsigned int & major, unsigned int & minor, unsigned int & patch);

/*! Splits at a separator, dropping empty tokens; with trim, tokens are trimmed after the
	emptiness test. No token at all yields one empty token. Returns the token count.
*/
std::size_t splitText(const std::string & str, std::vector<std::string> & tokens, char separator, bool trim = false);
/*! Same as splitText, into a list. */
std::size_t splitToList(const std::string & str, std::list<std::string> & tokens, char separator, bool trim = false);
/*! Splits at a separator, dropping empty tokens, at most maxTokens tokens (-1: no limit). */
std::vector<std::string> splitToVector(const std::string & str, char separator, int maxTokens = -1);

/*! Flags of splitAnyOf(). */
enum SplitFlags {
	SF_TRIM_TOKENS		= 1,	///< Trim blanks, tabs, carriage returns and line feeds.
	SF_KEEP_EMPTY		= 2,	///< Keep empty tokens.
	SF_QUOTED_TOKENS	= 4		///< Double-quoted parts do not split.
};
/*! Splits at any character of separators; see SplitFlags. Returns the token count. */
std::size_t splitAnyOf(const std::string & str, std::vector<std::string> & tokens, const std::string & separators, int flags = 0);
/*! Splits a comma-separated line; quotes toggle the quoted state and stay in the field. */
void splitCSVLine(const std::string & line, std::vector<std::string> & fields);
/*! Splits "key = value" at the first '='; both sides trimmed. Without '=' the key is
	empty, the value the whole text, and the result false.
*/
bool splitKeyValue(const std::string & str, std::string & key, std::string & value);

/*! Splits a text into blocks, each opened by a line holding the keyword
	(optionally as "[KEYWORD]" or "KEYWORD="). ';' starts a comment.
	Throws "Expected keyword/section title!" ("[explode_section]").
*/
void explode_section(const std::string & str, const std::string & keyword, std::vector<std::string> & blocks);
/*! Sorts lines into sections by their title lines; lines whose first non-blank
	character is a comment character are skipped.
	Throws "Expected section header in first non-empty line:\n'%1'" ("[KOR::explode_sections]").
*/
void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & sectionTitles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars);
/*! Removes a leading '[' and a trailing ']' and/or '=' in place; returns the text. */
std::string & stripSectionTitle(std::string & str);

/*! Trims the characters of the set from both ends, in place. */
void trimInPlace(std::string & str, const std::string & trimChars = TRIM_CHARACTERS);
/*! Returns a trimmed copy. */
std::string trimmedCopy(const std::string & str, const std::string & trimChars = TRIM_CHARACTERS);
/*! Trims every element of the list (default trim set). */
void trimAll(std::list<std::string> & strings);

/*! Replace modes of replaceText(). */
enum ReplaceMode {
	RM_REPLACE_ALL		= 1,
	RM_REPLACE_FIRST	= 2,
	RM_REPLACE_LAST		= 3
};
/*! Replaces occurrences of the search text; other modes return the text unchanged. */
std::string replaceText(const std::string & str, const std::string & search, const std::string & replacement, int mode);

/*! Case-insensitive equality (C library lower-case conversion, byte-wise). */
bool nocaseEqual(const std::string & s1, const std::string & s2);
/*! Case-insensitive search; npos when not found or str is empty, 0 for an empty search text. */
std::size_t nocaseFind(const std::string & str, const std::string & search);
/*! Lower-case copy (ASCII letters only in the C locale). */
std::string toLowerCopy(std::string s);
/*! Upper-case copy (ASCII letters only in the C locale). */
std::string toUpperCopy(std::string s);

/*! UTF-8 to wide text; invalid sequences become U+FFFD. */
std::wstring UTF8ToWstring(const std::string & utf8str);
/*! Wide text to UTF-8; invalid code points become U+FFFD. */
std::string WstringToUTF8(const std::wstring & wide);
/*! Text in the local encoding to wide text. Valid UTF-8 (the encoding of this platform)
	is decoded as UTF-8, other texts as ISO 8859-1. Only the low 8 bits of codePage are used.
*/
std::wstring ANSIToWstring(const std::string & ansiString, unsigned int codePage = 0);

/*! The system's text for an error code (0: the calling thread's errno). Never throws. */
std::string systemErrorMessage(int errorCode = 0);

} // namespace KOR

#endif // KOR_StringUtilsH
