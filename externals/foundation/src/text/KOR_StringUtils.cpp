/*	Text utilities and number conversion. */
#include "KOR_StringUtils.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include <fast_float/fast_float.h>

#include "KOR_Exception.h"

namespace KOR {

// The double conversions below write NaN as this text and compare with it exactly when reading. A
// changed spelling must be followed by NAN_STRING_LENGTH, or number lists no longer recognise it.
const char * const NAN_STRING = "1.#QNAN";
/*! Length of NAN_STRING. */
static const std::size_t NAN_STRING_LENGTH = 7;
// Holds no line feed, so a text trimmed with this set keeps its '\n'; splitAnyOf passes a wider
// set of its own.
const char * const TRIM_CHARACTERS = " \t\r";

/*! Message of all failed number conversions. */
static const char * const MSG_CANNOT_CONVERT = "Could not convert '%1' into value.";
/*! Message of a failed bool conversion. */
static const char * const MSG_CANNOT_CONVERT_BOOL = "Could not convert '%1' into bool.";
/*! Message of a word in a number list that is not a number (%1 the word, %2 its zero-based position). */
static const char * const MSG_INVALID_NUMBER_IN_LIST = "'%1' at character pos #%2 is not a valid number.";
/*! Message of an unreadable version text. */
static const char * const MSG_BAD_VERSION = "Cannot parse version string '%1'";
/*! Message of a content line before the first keyword line. */
static const char * const MSG_EXPECTED_KEYWORD = "Expected keyword/section title!";
/*! Message of a content line before the first section title. */
static const char * const MSG_EXPECTED_SECTION = "Expected section header in first non-empty line:\n'%1'";

// Reads an integer through a stream with the classic locale, so a global locale with digit
// grouping has no influence. Leading white space is skipped and reading stops at the first
// character that does not fit: "12 mm" gives 12. An empty text, a text without a leading number
// and a value outside the range of T make the extraction fail and throw.
template <typename T>
static T string2integer(const std::string & str) {
	std::istringstream strm(str);
	strm.imbue(std::locale::classic());
	T val;
	if (!(strm >> val))
		throw Exception(FormatText(MSG_CANNOT_CONVERT).arg(str), "[string2val]");
	return val;
}

template <>
int string2val<int>(const std::string & str) {
	return string2integer<int>(str);
}

template <>
unsigned int string2val<unsigned int>(const std::string & str) {
	// stream extraction of unsigned types accepts a '-' and wraps around; refuse it
	std::size_t pos = str.find_first_not_of(" \t\r\n\v\f");
	// Looks past the same white space that the extraction would skip, so " -1" is refused as well;
	// with 32 bits it would otherwise arrive as 4294967295.
	if (pos != std::string::npos && str[pos] == '-')
		throw Exception(FormatText(MSG_CANNOT_CONVERT).arg(str), "[string2val]");
	return string2integer<unsigned int>(str);
}

template <>
bool string2val<bool>(const std::string & str) {
	// Exact comparison without trimming or case conversion: "True" and " 1" end in the exception.
	if (str == "true" || str == "1")
		return true;
	if (str == "false" || str == "0")
		return false;
	throw Exception(FormatText(MSG_CANNOT_CONVERT_BOOL).arg(str), "[KOR::string2val<bool>]");
}

template <>
double string2val<double>(const std::string & str) {
	// Has to come before the parser, which would take the leading "1." and stop at '#'.
	if (str == NAN_STRING)
		return std::numeric_limits<double>::quiet_NaN();
	double val = 0;
	// Independent of the locale. Unlike the integer conversion it skips no leading white space;
	// characters after the number are not looked at, so "1.5 m" gives 1.5.
	fast_float::from_chars_result res = fast_float::from_chars(str.data(), str.data() + str.size(), val);
	// A magnitude outside the double range is accepted with the value the parser stored; only a
	// text without a number throws.
	if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range)
		throw Exception(FormatText(MSG_CANNOT_CONVERT).arg(str), "[KOR::string2val<double>]");
	return val;
}


std::string val2string(int val) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << val;
	return strm.str();
}

std::string val2string(unsigned int val) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << val;
	return strm.str();
}

// Uses the stream's default of six significant digits, so 1234567.0 becomes "1.23457e+06". Where
// the value must read back unchanged, val2stringExact is needed.
std::string val2string(double val) {
	if (std::isnan(val))
		return NAN_STRING;
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << val;
	return strm.str();
}

std::string val2string(double val, int precision) {
	if (std::isnan(val))
		return NAN_STRING;
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	// The precision counts significant digits, not decimals: 1234.5 with 3 gives "1.23e+03". A
	// negative precision selects the stream default of 6.
	strm << std::setprecision(precision < 0 ? 6 : precision) << val;
	return strm.str();
}

// Tries growing digit counts until the text parses back to the same double. 0.1 is done at 6
// digits as "0.1"; 1.0/3 needs 16, because "0.333333333333333" with 15 digits is a different
// double.
std::string val2stringExact(double val) {
	if (std::isnan(val))
		return NAN_STRING;
	// Handled before the loop, so the spelling of infinity does not depend on the stream.
	if (std::isinf(val))
		return val > 0 ? "inf" : "-inf";
	// 17 significant digits always suffice for an IEEE double; fewer give the shorter text
	// that people wrote
	const int MIN_DIGITS = 6;
	const int MAX_DIGITS = 17;
	std::string text;
	for (int digits = MIN_DIGITS; digits <= MAX_DIGITS; ++digits) {
		text = val2string(val, digits);
		double back = 0;
		const fast_float::from_chars_result res = fast_float::from_chars(text.data(), text.data() + text.size(), back);
		// Exact comparison is intended: the text must restore the same value. If no digit count
		// passes, the text with 17 digits is returned.
		if (res.ec == std::errc() && back == val)
			break;
	}
	return text;
}

std::string intToString(int val) {
	return val2string(val);
}


/*! Whitespace of number lists. */
static inline bool isNumberListSpace(char c) {
	return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/*! True when the token (after an optional '-') starts with a letter: fast_float would
	accept "nan" and "inf", which number lists refuse.
*/
static inline bool startsWithNanOrInf(const char * first, const char * last) {
	if (first != last && *first == '-')
		++first;
	if (first == last)
		return false;
	char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*first)));
	return c == 'n' || c == 'i';
}

// Cuts the text into words at white space and converts each one. Numbers are appended directly, so
// when a bad word throws, vec holds the values read before it. Only the start of a word has to be
// a number: "3.5m" gives 3.5.
void string2valueVector(const std::string & str, std::vector<double> & vec) {
	vec.clear();
	if (str.empty())
		return;
	const char * text = str.data();
	const std::size_t n = str.size();
	std::size_t i = 0;
	while (i < n) {
		while (i < n && isNumberListSpace(text[i]))
			++i;
		if (i >= n)
			break;
		// Kept for the error message, which names the offset of the word in the whole text: in "1
		// 2 x" the bad word is at position 4.
		std::size_t start = i;
		while (i < n && !isNumberListSpace(text[i]))
			++i;
		const char * first = text + start;
		const char * last = text + i;
		// our own NaN text, as val2string writes it, reads back as NaN (the parser alone
		// would stop at the '#' and silently give 1)
		if (static_cast<std::size_t>(last - first) == NAN_STRING_LENGTH && std::memcmp(first, NAN_STRING, NAN_STRING_LENGTH) == 0) {
			vec.push_back(std::numeric_limits<double>::quiet_NaN());
			continue;
		}
		double val = 0;
		// Preset to failure, so a word starting with 'n' or 'i' skips the parser and still takes
		// the common error path below.
		fast_float::from_chars_result res{first, std::errc::invalid_argument};
		if (!startsWithNanOrInf(first, last))
			res = fast_float::from_chars(first, last, val);
		if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range)
			throw Exception(FormatText(MSG_INVALID_NUMBER_IN_LIST)
							.arg(std::string(first, last)).arg(start), "[KOR::string2valueVector]");
		vec.push_back(val);
	}
}


// Missing parts count as 0, so "2" gives 2, 0, 0; parts after the third are ignored. On failure
// this form throws, and the arguments may already have changed: for "1.x" patch and minor are 0 by
// then while major keeps its old value.
void decode_version_number(const std::string & versionString, unsigned int & major, unsigned int & minor, unsigned int & patch) {
	std::vector<std::string> tokens;
	// The splitter returns at least one token, so tokens[0] below exists even for an empty text;
	// converting that empty token then throws.
	splitText(versionString, tokens, '.', true);
	try {
		patch = 0;
		minor = 0;
		if (tokens.size() > 2)
			patch = string2val<unsigned int>(tokens[2]);
		if (tokens.size() > 1)
			minor = string2val<unsigned int>(tokens[1]);
		major = string2val<unsigned int>(tokens[0]);
	}
	catch (Exception &) {
		// the conversion error itself is of no use to the reader of the message
		throw Exception(FormatText(MSG_BAD_VERSION).arg(versionString), "[decode_version_number]");
	}
}


/*! Reads the first n parts of a version text (split at '.', trimmed, empty parts dropped) as
	unsigned numbers into numbers; false, numbers unchanged, when there are fewer parts or one
	does not convert.
*/
static bool decodeVersionParts(const std::string & versionString, std::size_t n, unsigned int * numbers) {
	std::vector<std::string> parts;
	splitAnyOf(versionString, parts, ".", SF_TRIM_TOKENS);
	// Only too few parts are refused. With n = 2 the text "1.2.3" passes and its third part is
	// never converted.
	if (parts.size() < n)
		return false;
	// Collected separately first: in "1.x" the 1 converts before the x fails, and the caller's
	// numbers must not be left half written.
	std::vector<unsigned int> values;
	try {
		for (std::size_t i = 0; i < n; ++i)
			values.push_back(string2val<unsigned int>(parts[i]));
	}
	catch (Exception &) {
		return false;
	}
	for (std::size_t i = 0; i < n; ++i)
		numbers[i] = values[i];
	return true;
}


// Unlike the throwing form, this one needs both parts to be present ("2" returns false) and writes
// the arguments only on success.
bool decode_version_number(const std::string & versionString, unsigned int & major, unsigned int & minor) {
	unsigned int v[2];
	if (!decodeVersionParts(versionString, 2, v))
		return false;
	major = v[0];
	minor = v[1];
	return true;
}


bool decodeVersionNumber(const std::string & versionString, unsigned int & major, unsigned int & minor,
						 unsigned int & patch)
{
	unsigned int v[3];
	if (!decodeVersionParts(versionString, 3, v))
		return false;
	major = v[0];
	minor = v[1];
	patch = v[2];
	return true;
}


/*! Shared splitter of splitText and splitToList. */
template <typename Container>
static std::size_t splitTextImpl(const std::string & str, Container & tokens, char separator, bool trim) {
	tokens.clear();
	std::string token;
	// Emptiness is tested before trimming. Adjacent separators therefore give no token, but one
	// that trims to nothing is kept: with trim, "a,,b" split at ',' has two tokens and "a, ,b" has
	// three, the middle one empty.
	auto flush = [&]() {
		if (token.empty())
			return;
		if (trim)
			trimInPlace(token);
		tokens.push_back(token);
		token.clear();
	};
	for (char c : str) {
		if (c == separator)
			flush();
		else
			token += c;
	}
	flush();
	// Guarantees at least one token, so callers such as decode_version_number may read the first
	// without a check.
	if (tokens.empty())
		tokens.push_back(std::string());
	return tokens.size();
}

std::size_t splitText(const std::string & str, std::vector<std::string> & tokens, char separator, bool trim) {
	return splitTextImpl(str, tokens, separator, trim);
}

std::size_t splitToList(const std::string & str, std::list<std::string> & tokens, char separator, bool trim) {
	return splitTextImpl(str, tokens, separator, trim);
}

// Differs from splitText in that it never trims and returns an empty vector when there is no
// token.
std::vector<std::string> splitToVector(const std::string & str, char separator, int maxTokens) {
	std::vector<std::string> tokens;
	std::string token;
	for (char c : str) {
		if (c == separator) {
			if (!token.empty()) {
				tokens.push_back(token);
				token.clear();
				// Stops as soon as the limit is reached and drops the rest of the text: "a,b,c"
				// with a limit of 2 gives "a" and "b". -1 means no limit; 0 acts like 1, since the
				// test runs after a token was added.
				if (maxTokens != -1 && static_cast<int>(tokens.size()) >= maxTokens)
					return tokens;
			}
		}
		else
			token += c;
	}
	if (!token.empty())
		tokens.push_back(token);
	return tokens;
}


std::size_t splitAnyOf(const std::string & str, std::vector<std::string> & tokens, const std::string & separators, int flags) {
	tokens.clear();
	const bool trim = (flags & SF_TRIM_TOKENS) != 0;
	const bool keepEmpty = (flags & SF_KEEP_EMPTY) != 0;
	const bool quotes = (flags & SF_QUOTED_TOKENS) != 0;
	// An empty text has no tokens even with SF_KEEP_EMPTY, whereas a text of one separator then
	// gives two empty ones.
	if (str.empty())
		return 0;
	std::string token;
	bool quoted = false;
	auto flush = [&]() {
		// a token with quotes (escaped ones included) loses the quotes at its ends first,
		// so blanks outside the quotes keep them in the token
		if (quotes && token.find('"') != std::string::npos)
			trimInPlace(token, "\"");
		// Names its own set because the tokens may come from text of several lines, and a line
		// feed should be trimmed here as well.
		if (trim)
			trimInPlace(token, " \t\r\n");
		// Tested after trimming, so with SF_TRIM_TOKENS a token of blanks is dropped unless
		// SF_KEEP_EMPTY is set.
		if (!token.empty() || keepEmpty)
			tokens.push_back(token);
		token.clear();
	};
	for (std::size_t i = 0; i < str.size(); ++i) {
		char c = str[i];
		// A quote after a backslash does not switch the state. The quotes stay in the token for
		// now, because flush() recognises a quoted token by them: "a,b",c split at ',' gives a,b
		// and c. Without a closing quote the rest of the text becomes one token.
		if (quotes && c == '"' && !(i > 0 && str[i-1] == '\\')) {
			quoted = !quoted;
			token += c;
			continue;
		}
		if (quoted) {
			token += c;
			continue;
		}
		if (separators.find(c) != std::string::npos)
			flush();
		else
			token += c;
	}
	flush();
	return tokens.size();
}


// A comma inside quotes does not separate. The quotes remain in the fields, and a doubled quote
// switches the state twice, so it leaves it as it was.
void splitCSVLine(const std::string & line, std::vector<std::string> & fields) {
	fields.clear();
	std::string field;
	bool quoted = false;
	for (char c : line) {
		if (c == '"') {
			quoted = !quoted;
			field += c;
		}
		else if (c == ',' && !quoted) {
			fields.push_back(field);
			field.clear();
		}
		else
			field += c;
	}
	// A comma at the end adds no field: "a,b," gives two fields, while the gap inside "a,,b" is
	// kept as an empty one.
	if (!field.empty())
		fields.push_back(field);
}


// Splits at the first '=', so the value may contain more of them: "a=b=c" gives "a" and "b=c".
// Without '=' the whole text goes into value untrimmed and the key is emptied, which lets the
// caller treat it as a plain line.
bool splitKeyValue(const std::string & str, std::string & key, std::string & value) {
	std::size_t pos = str.find('=');
	if (pos == std::string::npos) {
		key.clear();
		value = str;
		return false;
	}
	key = trimmedCopy(str.substr(0, pos));
	value = trimmedCopy(str.substr(pos + 1));
	return true;
}


// Changes str itself and returns it, so the call can be used directly in a comparison. Both
// "[Title]" and "Title=" become "Title". The bracket is tested before the '=', so "[Title=]" loses
// both, while "[Title]=" keeps its bracket as "Title]".
std::string & stripSectionTitle(std::string & str) {
	if (str.empty())
		return str;
	std::size_t first = (str[0] == '[') ? 1 : 0;
	std::size_t last = str.size(); // one past the last kept character
	// The comparison with first keeps the end from passing the start: "[" alone ends with both at
	// 1 and becomes an empty text.
	if (last > first && str[last-1] == ']')
		--last;
	if (last > first && str[last-1] == '=')
		--last;
	if (last <= first)
		str.clear();
	else
		str = str.substr(first, last - first);
	return str;
}


// Each line that equals the keyword after stripping opens a new block, and the lines up to the
// next one are collected in it. With the keyword "MAT", the lines "[MAT]", "a=1", "[MAT]", "b=2"
// give the two blocks "a=1\n" and "b=2\n". Other section titles count as content.
void explode_section(const std::string & str, const std::string & keyword, std::vector<std::string> & blocks) {
	blocks.clear();
	std::istringstream strm(str);
	std::string line;
	while (std::getline(strm, line)) {
		// Cuts comments before trimming, so a line holding only a comment becomes empty and is
		// skipped.
		std::size_t pos = line.find(';');
		if (pos != std::string::npos)
			line.erase(pos);
		trimInPlace(line);
		if (line.empty())
			continue;
		// Stripped as a copy, because a line that is not the keyword goes into the block with its
		// brackets.
		std::string title = line;
		if (stripSectionTitle(title) == keyword) {
			blocks.push_back(std::string());
			continue;
		}
		if (blocks.empty())
			throw Exception(MSG_EXPECTED_KEYWORD, "[explode_section]");
		blocks.back() += line;
		blocks.back() += '\n';
	}
}


// Sorts the lines into one list per title, at the same index as in sectionTitles. A title that
// never appears leaves its list empty; one that appears again continues its list. Content lines
// are stored untrimmed.
void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & sectionTitles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars)
{
	sections.clear();
	sections.resize(sectionTitles.size());
	// One past the last index stands for "no section yet". Once a title was found this value never
	// returns, so the exception below can only occur while all sections are still empty.
	std::size_t current = sectionTitles.size(); // none
	for (const std::string & line : lines) {
		std::size_t pos = line.find_first_not_of(TRIM_CHARACTERS);
		if (pos == std::string::npos)
			continue;
		// Only the first character that is not blank decides; a comment character further along
		// stays part of the line.
		if (commentChars.find(line[pos]) != std::string::npos)
			continue;
		std::string title = trimmedCopy(line);
		stripSectionTitle(title);
		std::size_t i = 0;
		for (; i < sectionTitles.size(); ++i)
			if (sectionTitles[i] == title)
				break;
		if (i < sectionTitles.size()) {
			current = i;
			continue;
		}
		if (current == sectionTitles.size())
			throw Exception(FormatText(MSG_EXPECTED_SECTION).arg(line),
							"[KOR::explode_sections]");
		sections[current].push_back(line);
	}
}


void trimInPlace(std::string & str, const std::string & trimChars) {
	std::size_t first = str.find_first_not_of(trimChars);
	if (first == std::string::npos) {
		str.clear();
		return;
	}
	std::size_t last = str.find_last_not_of(trimChars);
	// Here last is valid, because a character to keep was found above. For "  ab " first is 2 and
	// last is 3, which gives a length of 2.
	str = str.substr(first, last - first + 1);
}

std::string trimmedCopy(const std::string & str, const std::string & trimChars) {
	std::string s(str);
	trimInPlace(s, trimChars);
	return s;
}

void trimAll(std::list<std::string> & strings) {
	for (std::string & s : strings)
		trimInPlace(s);
}


std::string replaceText(const std::string & str, const std::string & search, const std::string & replacement, int mode) {
	// An empty search text matches at every position, so the loop for all occurrences would insert
	// without end.
	if (search == replacement || search.empty())
		return str;
	std::string result(str);
	switch (mode) {
		case RM_REPLACE_ALL : {
			std::size_t pos = 0;
			while ((pos = result.find(search, pos)) != std::string::npos) {
				result.replace(pos, search.size(), replacement);
				// Continues behind the inserted text. Replacing "a" by "aa" would otherwise find
				// its own output again; this way "aba" becomes "aabaa".
				pos += replacement.size();
			}
		} break;
		case RM_REPLACE_FIRST : {
			std::size_t pos = result.find(search);
			if (pos != std::string::npos)
				result.replace(pos, search.size(), replacement);
		} break;
		case RM_REPLACE_LAST : {
			std::size_t pos = result.rfind(search);
			if (pos != std::string::npos)
				result.replace(pos, search.size(), replacement);
		} break;
		// An unknown mode returns the text unchanged.
		default : ;
	}
	return result;
}


static inline char lowerChar(char c) {
	// std::tolower is undefined for negative values, which bytes above 0x7F have where char is
	// signed; hence the cast. Conversion goes byte by byte, so letters of several UTF-8 bytes are
	// not folded as characters.
	return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool nocaseEqual(const std::string & s1, const std::string & s2) {
	if (s1.size() != s2.size())
		return false;
	for (std::size_t i = 0; i < s1.size(); ++i)
		if (lowerChar(s1[i]) != lowerChar(s2[i]))
			return false;
	return true;
}

// Returns the offset of the first match. The empty text is tested first, so an empty search in an
// empty text gives npos, where std::string::find would give 0.
std::size_t nocaseFind(const std::string & str, const std::string & search) {
	if (str.empty())
		return std::string::npos;
	if (search.empty())
		return 0;
	if (search.size() > str.size())
		return std::string::npos;
	for (std::size_t i = 0; i + search.size() <= str.size(); ++i) {
		std::size_t j = 0;
		for (; j < search.size(); ++j)
			if (lowerChar(str[i+j]) != lowerChar(search[j]))
				break;
		if (j == search.size())
			return i;
	}
	return std::string::npos;
}

std::string toLowerCopy(std::string s) {
	for (char & c : s)
		c = lowerChar(c);
	return s;
}

std::string toUpperCopy(std::string s) {
	for (char & c : s)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return s;
}


/*! Replacement character for invalid sequences. */
static const wchar_t REPLACEMENT_CHARACTER = 0xFFFD;

/*! Decodes UTF-8; returns false if any sequence was invalid (those become U+FFFD). */
static bool decodeUtf8(const std::string & s, std::wstring & out) {
	out.clear();
	// Enough for any input, since each byte yields at most one wide character.
	out.reserve(s.size());
	bool valid = true;
	const std::size_t n = s.size();
	std::size_t i = 0;
	while (i < n) {
		unsigned char c = static_cast<unsigned char>(s[i]);
		if (c < 0x80) {
			out += static_cast<wchar_t>(c);
			++i;
			continue;
		}
		unsigned int len = 0;
		unsigned long cp = 0;
		unsigned long minCp = 0;
		// The lead byte gives the sequence length and the top bits of the code point. minCp is the
		// smallest value that needs this length and serves to refuse overlong forms: C0 80 would
		// decode to 0, below 0x80.
		if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; minCp = 0x80; }
		else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; minCp = 0x800; }
		else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; minCp = 0x10000; }
		else {
			out += REPLACEMENT_CHARACTER;
			valid = false;
			++i;
			continue;
		}
		std::size_t j = 1;
		// Adds six bits per continuation byte: C3 A4 starts with 3 and becomes (3 << 6) | 0x24 =
		// 0xE4. A foreign byte or the end of the text leaves j below len, which marks the sequence
		// as cut off.
		for (; j < len && i + j < n; ++j) {
			unsigned char cc = static_cast<unsigned char>(s[i+j]);
			if ((cc & 0xC0) != 0x80)
				break;
			cp = (cp << 6) | (cc & 0x3F);
		}
		if (j < len || cp < minCp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
			out += REPLACEMENT_CHARACTER;
			valid = false;
			// Skips only the lead byte and the continuation bytes already taken, so the byte that
			// broke the sequence is decoded anew: C3 41 gives U+FFFD followed by 'A'.
			i += (j > 0 ? j : 1);
			continue;
		}
		out += static_cast<wchar_t>(cp);
		i += len;
	}
	return valid;
}

/*! The text up to its first zero character (the whole text when it holds none):
	conversions treat a text as a zero-terminated C text.
*/
template <typename StringT>
static StringT upToFirstZero(const StringT & s) {
	std::size_t pos = s.find(typename StringT::value_type(0));
	return pos == StringT::npos ? s : s.substr(0, pos);
}

std::wstring UTF8ToWstring(const std::string & utf8str) {
	std::wstring result;
	if (utf8str.empty())
		return result;
	// The result flag is ignored on purpose of this conversion: invalid sequences simply remain as
	// U+FFFD, whereas ANSIToWstring uses the flag to choose another encoding.
	decodeUtf8(upToFirstZero(utf8str), result);
	return result;
}

std::string WstringToUTF8(const std::wstring & wideText) {
	std::string out;
	if (wideText.empty())
		return out;
	const std::wstring wide = upToFirstZero(wideText);
	out.reserve(wide.size());
	for (wchar_t wc : wide) {
		// Each wide character is taken as a whole code point, and surrogates are replaced rather
		// than joined in pairs. A negative wchar_t turns into a very large value here and is
		// caught by the range test.
		unsigned long cp = static_cast<unsigned long>(wc);
		if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
			cp = REPLACEMENT_CHARACTER;
		if (cp < 0x80)
			out += static_cast<char>(cp);
		else if (cp < 0x800) {
			out += static_cast<char>(0xC0 | (cp >> 6));
			out += static_cast<char>(0x80 | (cp & 0x3F));
		}
		else if (cp < 0x10000) {
			// Spreads the bits as 4, 6 and 6: U+20AC becomes E2 82 AC.
			out += static_cast<char>(0xE0 | (cp >> 12));
			out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
			out += static_cast<char>(0x80 | (cp & 0x3F));
		}
		else {
			out += static_cast<char>(0xF0 | (cp >> 18));
			out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
			out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
			out += static_cast<char>(0x80 | (cp & 0x3F));
		}
	}
	return out;
}

std::wstring ANSIToWstring(const std::string & ansiString, unsigned int codePage) {
	(void)(codePage & 0xFF); // one local encoding on this platform
	std::wstring result;
	if (ansiString.empty())
		return result;
	const std::string text = upToFirstZero(ansiString);
	// UTF-8 is tried first because text in ISO 8859-1 with accented letters rarely forms valid
	// sequences: a lone E4 fails here and is then read as U+00E4.
	if (decodeUtf8(text, result))
		return result;
	// not UTF-8: take the bytes as ISO 8859-1
	result.clear();
	// ISO 8859-1 byte values equal the code points. Going through unsigned char keeps bytes above
	// 0x7F from turning negative.
	for (char c : text)
		result += static_cast<wchar_t>(static_cast<unsigned char>(c));
	return result;
}


std::string systemErrorMessage(int errorCode) {
	// 0 asks for the last error of the calling thread. errno is read before anything else, since
	// later library calls may change it.
	if (errorCode == 0)
		errorCode = errno;
	const std::string noText = "Cannot retrieve error message with id " + std::to_string(errorCode);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
	// the C library makes up "Unknown error N" for codes it does not know: that is no system text
	if (strerrorname_np(errorCode) == nullptr)
		return noText;
#endif
	char buf[512];
	buf[0] = '\0';
	// GNU strerror_r returns the text (possibly not in buf)
	const char * text = strerror_r(errorCode, buf, sizeof(buf));
	if (text == nullptr || *text == '\0')
		return noText;
	return text;
}

} // namespace KOR
