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

/*! Converts a text into a value (only the specialisations below exist).

	- int, unsigned int: standard stream extraction in the classic locale; leading
	  whitespace is skipped and reading stops at the first character that cannot continue
	  the number ("12abc" gives 12, "3.7" gives 3). An unsigned value refuses a leading '-'
	  (stream extraction would wrap "-1" around to 4294967295).
	  Throws "Could not convert '%1' into value." ("[string2val]") when no number can be read
	  or it does not fit the type.
	- double: exactly "1.#QNAN" gives a quiet NaN; otherwise locale-independent parsing with
	  '.' as decimal point: no leading whitespace and no leading '+'; "nan", "inf" and
	  "infinity" (any case, optional '-') are accepted; characters after the number are
	  ignored ("1.5abc" gives 1.5); values beyond the double range become infinity or zero.
	  Throws "Could not convert '%1' into value." ("[KOR::string2val<double>]").
	- bool: exactly "true" or "1" give true, "false" or "0" give false; any other text throws
	  "Could not convert '%1' into bool." ("[KOR::string2val<bool>]").
*/
template <typename T>
T string2val(const std::string & str);

template <> int string2val<int>(const std::string & str);
template <> unsigned int string2val<unsigned int>(const std::string & str);
template <> double string2val<double>(const std::string & str);
template <> bool string2val<bool>(const std::string & str);

/*! Decimal text of an integer. */
std::string val2string(int val);
/*! Decimal text of an unsigned integer. */
std::string val2string(unsigned int val);
/*! Text of a double in default stream format (6 significant digits, fixed or scientific
	notation as the stream chooses, no trailing zeros); NaN gives "1.#QNAN".
*/
std::string val2string(double val);
/*! Text of a double in default stream format with the given number of significant digits
	(negative: 6); NaN gives "1.#QNAN".
*/
std::string val2string(double val, int precision);
/*! Shortest text of a double in default stream format (at least 6 significant digits, at most
	17) that string2val<double>() reads back to exactly the same value; NaN gives "1.#QNAN",
	infinities "inf" and "-inf". For values that hold geometry (grid widths, coordinates) and
	table points, which must not change when a file is saved and read again.
*/
std::string val2stringExact(double val);
/*! Decimal text of an integer (same as val2string(int)). */
std::string intToString(int val);

/*! Reads a list of numbers separated by blanks, tabs, line feeds or carriage returns
	(vertical tab and form feed are no separators). The vector is cleared first; an empty
	text gives an empty vector. Each word is read as by string2val<double> ("1.#QNAN" gives
	NaN, characters after a valid number are ignored), except that the words "nan" and "inf"
	are no numbers here.
	Throws "'%1' at character pos #%2 is not a valid number." ("[KOR::string2valueVector]")
	with the word and its zero-based character position; the vector then holds the values
	read before it.
*/
void string2valueVector(const std::string & str, std::vector<double> & vec);

/*! Reads "major.minor.patch" (split at '.', parts trimmed, empty parts dropped; a missing
	minor or patch gives 0). Throws "Cannot parse version string '%1'" ("[decode_version_number]")
	when a part cannot be read as an unsigned number, also for an empty text.
*/
void decode_version_number(const std::string & versionString, unsigned int & major, unsigned int & minor, unsigned int & patch);
/*! Reads the first two numbers of "major.minor[...]" (split at '.', parts trimmed of blanks,
	tabs, carriage returns and line feeds, empty parts dropped). Never throws.
	\return false (outputs unchanged) when there are fewer than two parts or one does not convert.
*/
bool decode_version_number(const std::string & versionString, unsigned int & major, unsigned int & minor);
/*! The editing programs' form of the three-number decoding: reads the first three numbers of
	"major.minor.patch[...]" like the two-number form (parts trimmed, empty parts dropped,
	further parts ignored). Never throws; unlike decode_version_number() above a missing part
	is no 0 but a failure.
	\return false (outputs unchanged) when there are fewer than three parts or one does not convert.
*/
bool decodeVersionNumber(const std::string & versionString, unsigned int & major, unsigned int & minor,
						 unsigned int & patch);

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

/*! UTF-8 to wide text (on this platform: one wchar_t per code point); invalid sequences
	become U+FFFD. The text is read up to its first zero byte, like a C text.
*/
std::wstring UTF8ToWstring(const std::string & utf8str);
/*! Wide text to UTF-8; invalid code points (surrogates, beyond U+10FFFF) become U+FFFD.
	The text is read up to its first zero character.
*/
std::string WstringToUTF8(const std::wstring & wideText);
/*! Text in the local encoding to wide text. Valid UTF-8 (the encoding of this platform)
	is decoded as UTF-8, other texts as ISO 8859-1. Only the low 8 bits of codePage are used.
*/
std::wstring ANSIToWstring(const std::string & ansiString, unsigned int codePage = 0);

/*! The system's text for an error code (0: the calling thread's errno); for a code the system
	has no text for, "Cannot retrieve error message with id " and the code. Never throws.
*/
std::string systemErrorMessage(int errorCode = 0);

} // namespace KOR

#endif // KOR_StringUtilsH
