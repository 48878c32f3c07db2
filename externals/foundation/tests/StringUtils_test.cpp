/*	Tests of the text utilities: number conversion (with the package's NaN text), number
	lists, version texts, the splitters, key/value lines, keyword blocks and sections,
	trimming, replacing, case-insensitive comparison, UTF-8/wide conversion and system
	error texts.
*/
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_StringUtils.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

using Strings = std::vector<std::string>;


// *** Number conversion ***

TEST(StringToInt, ReadsTheLeadingNumber) {
	struct Case { const char * text; int value; };
	// Leading white space is skipped and reading stops at the first character that does not belong
	// to an integer, so "3.7" gives 3 without rounding. The smallest int is written as a
	// difference, because the literal 2147483648 does not fit into int.
	const std::vector<Case> cases = {
		{ "42", 42 }, { "  42 apples", 42 }, { "\t\n 8", 8 }, { "-17", -17 }, { "+5", 5 },
		{ "12abc", 12 }, { "3.7", 3 }, { "64.5", 64 }, { "2147483647", 2147483647 },
		{ "-2147483648", -2147483647 - 1 }, { "007", 7 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(KOR::string2val<int>(c.text), c.value);
	}
}


TEST(StringToInt, FailuresNameTheText) {
	// Overflow is a failure and is not cut to the limit: "2147483648" is one above the largest
	// int, "-2147483649" one below the smallest. The quotes in the message make empty and blank
	// texts visible.
	const Strings bad = { "abc", "", " ", "-", "x12", "2147483648", "-2147483649", "99999999999" };
	for (const std::string & t : bad) {
		SCOPED_TRACE("'" + t + "'");
		expectKORException([&]() { KOR::string2val<int>(t); }, "Could not convert '" + t + "' into value.", "[string2val]");
	}
}


TEST(StringToUnsigned, RangeAndSign) {
	EXPECT_EQ(KOR::string2val<unsigned int>("4294967295"), 4294967295u);
	EXPECT_EQ(KOR::string2val<unsigned int>(" 12x"), 12u);
	EXPECT_EQ(KOR::string2val<unsigned int>("+7"), 7u);
	EXPECT_EQ(KOR::string2val<unsigned int>("0"), 0u);
	// a negative number is refused rather than wrapped around
	const Strings bad = { "-1", "  -1", "-0", "4294967296", "", "u" };
	// Even "-0" fails, although its value would fit, so it is the sign that is refused and not the
	// value. Blanks in front do not hide it.
	for (const std::string & t : bad) {
		SCOPED_TRACE("'" + t + "'");
		expectKORException([&]() { KOR::string2val<unsigned int>(t); }, "Could not convert '" + t + "' into value.", "[string2val]");
	}
}


TEST(StringToDouble, Values) {
	const double inf = std::numeric_limits<double>::infinity();
	struct Case { const char * text; double value; };
	// A number outside the range of double is no error, unlike for int: "1e999" becomes infinity
	// and "1e-999" becomes 0. An unfinished exponent is dropped, a comma ends the number, and
	// "0x10" stops at the 'x' and gives 0.
	const std::vector<Case> cases = {
		{ "1.5", 1.5 }, { "-2.25", -2.25 }, { "1.5e", 1.5 }, { "1e+", 1.0 }, { "2,5", 2.0 },
		{ "1.5abc", 1.5 }, { ".5", 0.5 }, { "5.", 5.0 }, { "1E3", 1000.0 }, { "2e-3", 0.002 },
		{ "-inf", -inf }, { "inf", inf }, { "Infinity", inf }, { "INF", inf },
		{ "1e999", inf }, { "-1e999", -inf }, { "1e-999", 0.0 },
		{ "0x10", 0.0 },
		// starts like the NaN text but is not it: the number ends at the '#'
		{ "1.#QNAM", 1.0 }, { "1.#", 1.0 }, { "1.#QNAN0", 1.0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(KOR::string2val<double>(c.text), c.value);
	}
	// These need a loop of their own, because NaN compares unequal to everything, itself included,
	// and EXPECT_EQ would fail.
	const Strings nans = { "1.#QNAN", "nan", "NaN", "-nan", "nan(123)" };
	for (const std::string & t : nans) {
		SCOPED_TRACE(t);
		EXPECT_TRUE(std::isnan(KOR::string2val<double>(t)));
	}
}


TEST(StringToDouble, Failures) {
	// Stricter at the start than the int conversion, which skips blanks and takes a plus sign: "
	// 1.5" and "+1" fail here. Text from files or users has to be trimmed before it is converted.
	const Strings bad = { " 1.5", "+1", "", "e5", "-", "abc", ".", "\t2" };
	for (const std::string & t : bad) {
		SCOPED_TRACE("'" + t + "'");
		expectKORException([&]() { KOR::string2val<double>(t); }, "Could not convert '" + t + "' into value.",
						   "[KOR::string2val<double>]");
	}
}


// The whole text has to match. There is no skipping of blanks, no other case and no ignored rest,
// so "false " and "True" fail where a number with such extras might still be read.
TEST(StringToBool, ExactWordsOnly) {
	EXPECT_TRUE(KOR::string2val<bool>("true"));
	EXPECT_TRUE(KOR::string2val<bool>("1"));
	EXPECT_FALSE(KOR::string2val<bool>("false"));
	EXPECT_FALSE(KOR::string2val<bool>("0"));
	const Strings bad = { "True", "yes", " 1", "2", "", "false " };
	for (const std::string & t : bad) {
		SCOPED_TRACE("'" + t + "'");
		expectKORException([&]() { KOR::string2val<bool>(t); }, "Could not convert '" + t + "' into bool.",
						   "[KOR::string2val<bool>]");
	}
}


// The default form has 6 significant digits and therefore loses information: 1234567 becomes
// "1.23457e+06", which reads back as 1234570. Values that must survive writing need more digits or
// val2stringExact().
TEST(ValueToString, DefaultStreamForm) {
	EXPECT_EQ(KOR::val2string(0), "0");
	EXPECT_EQ(KOR::val2string(-15), "-15");
	EXPECT_EQ(KOR::val2string(4294967295u), "4294967295");
	EXPECT_EQ(KOR::intToString(-2147483647 - 1), "-2147483648");
	struct Case { double value; const char * text; };
	const std::vector<Case> cases = {
		{ 0.1, "0.1" }, { 1234567.0, "1.23457e+06" }, { 100.0, "100" }, { 1e-5, "1e-05" },
		{ -2.5, "-2.5" }, { 1.0/3.0, "0.333333" }, { 0.0, "0" },
		{ std::numeric_limits<double>::infinity(), "inf" }, { -std::numeric_limits<double>::infinity(), "-inf" },
		{ std::numeric_limits<double>::quiet_NaN(), "1.#QNAN" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(KOR::val2string(c.value), c.text);
	}
	// The second argument counts significant digits, not decimals. A value of -1 gives the default
	// form, and the NaN text does not depend on it.
	EXPECT_EQ(KOR::val2string(1.0/3.0, 3), "0.333");
	EXPECT_EQ(KOR::val2string(1234567.0, 10), "1234567");
	EXPECT_EQ(KOR::val2string(1234567.0, -1), "1.23457e+06");
	EXPECT_EQ(KOR::val2string(std::numeric_limits<double>::quiet_NaN(), 10), "1.#QNAN");
}


// The exact form: the shortest text of at least 6 significant digits that reads back to the
// same double, so a value that was typed with few digits keeps its short text.
TEST(ValueToString, ExactFormIsShortAndReadsBack) {
	struct Case { double value; const char * text; };
	// Digits are added until the text reads back: 1234567 needs 7 of them, and 0.65 * 0.001 is not
	// the double nearest to 0.00065, so it needs its long text. The lower limit of 6 digits
	// explains "4.94066e-324", where "5e-324" would also read back.
	const std::vector<Case> cases = {
		{ 2.5, "2.5" }, { 0.1, "0.1" }, { 1234567.0, "1234567" }, { 0.123456789, "0.123456789" },
		{ 1e-5, "1e-05" }, { 0.65 * 0.001, "0.0006500000000000001" }, { 1.0/3.0, "0.3333333333333333" },
		{ 0.0, "0" }, { -0.0, "-0" }, { 5e-324, "4.94066e-324" },
		{ std::numeric_limits<double>::infinity(), "inf" }, { -std::numeric_limits<double>::infinity(), "-inf" },
		{ std::numeric_limits<double>::quiet_NaN(), "1.#QNAN" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(KOR::val2stringExact(c.value), c.text);
	}
	// The factor walks through 18 decades in some 590 steps with ever different digits; -v / 3
	// adds negative values. The comparison is exact on purpose, since a tolerance would hide a
	// lost last digit.
	for (double v = 1e-9; v < 1e9; v *= 1.0731) {
		EXPECT_EQ(KOR::string2val<double>(KOR::val2stringExact(v)), v);
		EXPECT_EQ(KOR::string2val<double>(KOR::val2stringExact(-v / 3)), -v / 3);
	}
	EXPECT_TRUE(std::isinf(KOR::string2val<double>(KOR::val2stringExact(std::numeric_limits<double>::infinity()))));
}


TEST(ValueToString, RoundTrips) {
	// NaN survives a write and read
	EXPECT_TRUE(std::isnan(KOR::string2val<double>(KOR::val2string(std::numeric_limits<double>::quiet_NaN()))));
	// with 17 significant digits every double reads back exactly
	const std::vector<double> values = { 0.1, 1.0/3.0, -273.15, 6.02214076e23, 1e-300, 5e-324,
										 std::numeric_limits<double>::max(), 2.0/7.0 };
	for (double v : values) {
		SCOPED_TRACE(v);
		EXPECT_EQ(KOR::string2val<double>(KOR::val2string(v, 17)), v);
	}
	for (int i : { 0, 1, -1, 2147483647, -2147483647 - 1 })
		EXPECT_EQ(KOR::string2val<int>(KOR::val2string(i)), i);
}


// *** Number lists ***

TEST(NumberList, Values) {
	struct Case { const char * text; std::vector<double> values; };
	// Blank, tab, carriage return and line feed separate the words, and runs of them count as one.
	// An empty or blank text is a valid empty list. Too large a number becomes infinity, although
	// the word "inf" itself is refused in this list.
	const std::vector<Case> cases = {
		{ "1 2\t3\r\n", { 1, 2, 3 } },
		{ "", {} },
		{ " \t\r\n ", {} },
		{ "  7", { 7 } },
		{ "-1.5e2\n\n0.25", { -150, 0.25 } },
		{ "1.5abc 2", { 1.5, 2 } },		// characters after a valid number are ignored
		{ "1\v2 3", { 1, 3 } },			// vertical tab is no separator: the word is 1\v2
		{ "1e999 -1e999", { std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		std::vector<double> v = { 99, 98 };	// replaced
		KOR::string2valueVector(c.text, v);
		// Plain comparison is enough because no row holds a NaN; that case has its own test below.
		EXPECT_EQ(v, c.values);
	}
}


TEST(NumberList, OwnNanTextReadsBackAsNan) {
	std::vector<double> v;
	// The NaN text starts with "1.", so without special treatment it would silently read as 1. A
	// list accepts this one spelling but refuses "nan".
	KOR::string2valueVector(KOR::val2string(1.5) + " " + KOR::val2string(std::numeric_limits<double>::quiet_NaN()) + " 3", v);
	ASSERT_EQ(v.size(), 3u);
	EXPECT_EQ(v[0], 1.5);
	EXPECT_TRUE(std::isnan(v[1]));
	EXPECT_EQ(v[2], 3);
}


TEST(NumberList, WordsThatAreNoNumbers) {
	struct Case { const char * text; const char * word; std::size_t pos; };
	// The position is the zero-based offset of the word in the text: in "  1 2 abc 4" the 'a' has
	// index 6. The list is stricter than string2val<double>, which reads "nan", "inf" and
	// "Infinity".
	const std::vector<Case> cases = {
		{ "1 x 3", "x", 2 },
		{ "nan", "nan", 0 },
		{ "1 NaN", "NaN", 2 },
		{ "inf", "inf", 0 },
		{ " -inf", "-inf", 1 },
		{ "Infinity", "Infinity", 0 },
		{ "1\t\t+1", "+1", 3 },
		{ "  1 2 abc 4", "abc", 6 },
		{ "1,5 -", "-", 4 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		std::vector<double> v;
		expectKORException([&]() { KOR::string2valueVector(c.text, v); },
						   std::string("'") + c.word + "' at character pos #" + std::to_string(c.pos) + " is not a valid number.",
						   "[KOR::string2valueVector]");
	}
	// the values before the failure are kept
	std::vector<double> v;
	EXPECT_THROW(KOR::string2valueVector("1 2 x", v), KOR::Exception);
	EXPECT_EQ(v, (std::vector<double>{ 1, 2 }));
}


// *** Version texts ***

TEST(VersionNumber, ThreeParts) {
	struct Case { const char * text; unsigned int major, minor, patch; };
	// Missing parts become 0, a fourth part is ignored, blanks around the parts are allowed, and
	// empty parts are skipped, so "6..1" is version 6.1.0 and not 6.0.1.
	const std::vector<Case> cases = {
		{ "6.1", 6, 1, 0 }, { "6.1.8", 6, 1, 8 }, { "7", 7, 0, 0 }, { " 6 . 2 . 3 ", 6, 2, 3 },
		{ "6..1", 6, 1, 0 }, { "1.2.3.4", 1, 2, 3 }, { "10.20.30", 10, 20, 30 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		// Started at 99, so that the 0 of a missing part is seen to be written and not left over.
		unsigned int ma = 99, mi = 99, pa = 99;
		KOR::decode_version_number(c.text, ma, mi, pa);
		EXPECT_EQ(ma, c.major);
		EXPECT_EQ(mi, c.minor);
		EXPECT_EQ(pa, c.patch);
	}
	const Strings bad = { "6.x", "", "x.1", "6.1.y", "-1.0", "." };
	for (const std::string & t : bad) {
		SCOPED_TRACE("'" + t + "'");
		unsigned int ma, mi, pa;
		// The helper returns the caught exception, so that the stack can be examined after text
		// and function id have been compared.
		const KOR::Exception ex = expectKORException([&]{ KOR::decode_version_number(t, ma, mi, pa); },
													 "Cannot parse version string '" + t + "'", "[decode_version_number]");
		// the conversion error is not kept
		EXPECT_EQ(ex.messageStack().size(), 1u);
	}
}


// Reports failure by its result and not by an exception. Two parts are required, so "6" fails
// although the throwing form accepts it; a third part is ignored.
TEST(VersionNumber, TwoParts) {
	unsigned int ma = 0, mi = 0;
	EXPECT_TRUE(KOR::decode_version_number("6.1", ma, mi));
	EXPECT_EQ(ma, 6u);
	EXPECT_EQ(mi, 1u);
	EXPECT_TRUE(KOR::decode_version_number(" 5 .\t8 .9\n", ma, mi));
	EXPECT_EQ(ma, 5u);
	EXPECT_EQ(mi, 8u);
	EXPECT_TRUE(KOR::decode_version_number("4..2", ma, mi));
	EXPECT_EQ(ma, 4u);
	EXPECT_EQ(mi, 2u);
	for (const char * t : { "6", "", "6.x", "x.6", ".", "6." }) {
		SCOPED_TRACE(t);
		// Set again in each round, because the results must stay untouched on failure, even for
		// "6.x", where the first part is readable.
		ma = 77;
		mi = 77;
		EXPECT_FALSE(KOR::decode_version_number(t, ma, mi));
		EXPECT_EQ(ma, 77u);
		EXPECT_EQ(mi, 77u);
	}
}


TEST(VersionNumber, ThreePartsWithoutException) {
	struct Case { const char * text; unsigned int major, minor, patch; };
	const Case good[] = {
		{ "6.2.0", 6, 2, 0 }, { " 6 .\t1 . 10\n", 6, 1, 10 }, { "6..1..2", 6, 1, 2 }, { "7.0.1.99", 7, 0, 1 }
	};
	for (const Case & c : good) {
		SCOPED_TRACE(c.text);
		unsigned int ma = 0, mi = 0, pa = 0;
		EXPECT_TRUE(KOR::decodeVersionNumber(c.text, ma, mi, pa));
		EXPECT_EQ(ma, c.major);
		EXPECT_EQ(mi, c.minor);
		EXPECT_EQ(pa, c.patch);
	}
	// a missing part is a failure here (the throwing form reads it as 0)
	for (const char * t : { "6.1", "", "6.1.x", "x.1.2", "..", "6.1." }) {
		SCOPED_TRACE(t);
		// The same rule with three parts: in "6.1.x" two good parts are read, yet none of them
		// reaches the results. Callers can therefore keep defaults in these variables.
		unsigned int ma = 77, mi = 77, pa = 77;
		EXPECT_FALSE(KOR::decodeVersionNumber(t, ma, mi, pa));
		EXPECT_EQ(ma, 77u);
		EXPECT_EQ(mi, 77u);
		EXPECT_EQ(pa, 77u);
	}
}


// *** Splitters ***

TEST(SplitText, TokensAndTrimming) {
	struct Case { const char * text; char sep; bool trim; Strings tokens; };
	// Empty tokens are dropped, but a text without any token gives one empty token, so ",,," and
	// "" both yield a single "". The caller finds at least one element in each of these cases and
	// cannot use the count to detect an empty text.
	const std::vector<Case> cases = {
		{ "a,,b,", ',', false, { "a", "b" } },
		{ ",,,", ',', false, { "" } },
		{ "", ',', false, { "" } },
		{ "a, ,b", ',', true, { "a", "", "b" } },	// trimmed after the emptiness test
		{ "a, ,b", ',', false, { "a", " ", "b" } },
		{ " a , b ", ',', true, { "a", "b" } },
		{ "\ta\r", ',', true, { "a" } },
		{ "a\nb", ',', true, { "a\nb" } },			// line feed is not in the trim set
		{ "abc", ',', false, { "abc" } },
		{ "1.2.3", '.', false, { "1", "2", "3" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		Strings tokens = { "old" };
		EXPECT_EQ(KOR::splitText(c.text, tokens, c.sep, c.trim), c.tokens.size());
		EXPECT_EQ(tokens, c.tokens);
		// The list form has to agree with the vector form in every row; both replace the old
		// content and return the number of tokens.
		std::list<std::string> list = { "old" };
		EXPECT_EQ(KOR::splitToList(c.text, list, c.sep, c.trim), c.tokens.size());
		EXPECT_EQ(Strings(list.begin(), list.end()), c.tokens);
	}
}


TEST(SplitToVector, MaximumTokenCount) {
	struct Case { const char * text; int max; Strings tokens; };
	// A limit of -1 means no limit. With a limit the remaining text is thrown away and not joined
	// to the last token: "a,b,c" with 2 loses "c". Other than splitText(), an empty text gives no
	// token.
	const std::vector<Case> cases = {
		{ "a,b,c", 2, { "a", "b" } },
		{ "a,b,c", -1, { "a", "b", "c" } },
		{ "a,b,c", 3, { "a", "b", "c" } },
		{ "a,b,c,", 3, { "a", "b", "c" } },
		{ "a,b", 1, { "a" } },
		{ "a,,b", -1, { "a", "b" } },
		{ "", -1, {} },
		{ ",,", -1, {} },
		{ " a ", -1, { " a " } },	// never trimmed
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.text) + " max " + std::to_string(c.max));
		EXPECT_EQ(KOR::splitToVector(c.text, ',', c.max), c.tokens);
	}
}


TEST(SplitAnyOf, FlagsAndQuotes) {
	// The flags are single bits, so they can be combined with '|'. Their numbers are checked below
	// because the flags travel as a plain int.
	const int TRIM = KOR::SF_TRIM_TOKENS, KEEP = KOR::SF_KEEP_EMPTY, QUOTES = KOR::SF_QUOTED_TOKENS;
	EXPECT_EQ(TRIM, 1);
	EXPECT_EQ(KEEP, 2);
	EXPECT_EQ(QUOTES, 4);
	struct Case { const char * text; const char * seps; int flags; Strings tokens; };
	// With trimming, emptiness is tested after the trim, the other way round than in splitText():
	// " \n " gives nothing without the keep flag. Quotes are removed before the trim, so in "
	// \"a\" " the outer blanks protect them. An empty text gives no token even when empty ones are
	// kept.
	const std::vector<Case> cases = {
		{ "x;\"a;b\";y", ";", QUOTES, { "x", "a;b", "y" } },
		{ " \"a\" ", ";", TRIM | QUOTES, { "\"a\"" } },		// blanks outside the quotes keep them
		{ "\"a\"", ";", QUOTES, { "a" } },
		{ "\"a;b\"", ";", 0, { "\"a", "b\"" } },				// no quote handling without flag 4
		{ "a;;b;", ";", 0, { "a", "b" } },
		{ "a;;b;", ";", KEEP, { "a", "", "b", "" } },
		{ ";a", ";", KEEP, { "", "a" } },
		{ "a, b;c", ",;", TRIM, { "a", "b", "c" } },
		{ "a, b;c", ",;", 0, { "a", " b", "c" } },
		{ "a\n;\tb\r", ";", TRIM, { "a", "b" } },				// flag 1 also trims line feeds
		{ " \n ", ";", TRIM, {} },
		{ " \n ", ";", TRIM | KEEP, { "" } },
		{ "", ";", KEEP, {} },
		{ "\"a\" \"b c\"", " ", QUOTES, { "a", "b c" } },
		// an escaped quote does not toggle and stays in the token with its backslash
		{ "a\\\"b;c\"d;e\"", ";", QUOTES, { "a\\\"b", "c\"d;e" } },
		// escaped quotes count as quotes when the token's ends are cleaned
		{ "say \\\"hi\\\"", " ", QUOTES, { "say", "\\\"hi\\" } },
		{ "\"\"", ";", QUOTES, {} },
		{ "\"\"", ";", QUOTES | KEEP, { "" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("'") + c.text + "' flags " + std::to_string(c.flags));
		Strings tokens = { "old" };
		// The separators are a set of characters, each of which splits by itself; ",;" is not
		// searched as a two-character text.
		EXPECT_EQ(KOR::splitAnyOf(c.text, tokens, c.seps, c.flags), c.tokens.size());
		EXPECT_EQ(tokens, c.tokens);
	}
}


// Quotes keep a comma from splitting but remain part of the field, and blanks are kept as well. A
// comma at the end opens no further field, so "a," and "a" have the same number of fields; code
// that counts columns has to allow for this. An unclosed quote runs to the end of the line.
TEST(SplitCSVLine, Fields) {
	struct Case { const char * line; Strings fields; };
	const std::vector<Case> cases = {
		{ "a,,\"b,c\",", { "a", "", "\"b,c\"" } },	// no empty last field, quotes stay
		{ "", {} },
		{ ",", { "" } },
		{ "a", { "a" } },
		{ ",a", { "", "a" } },
		{ " a , b ", { " a ", " b " } },
		{ "\"x", { "\"x" } },
		{ "1,2,3", { "1", "2", "3" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.line);
		Strings fields = { "old" };
		KOR::splitCSVLine(c.line, fields);
		EXPECT_EQ(fields, c.fields);
	}
}


TEST(SplitKeyValue, FirstEqualsSign) {
	struct Case { const char * text; bool result; const char * key; const char * value; };
	// The first '=' splits, so a value may contain more of them. Key and value are trimmed when
	// there is one. Without it the key is emptied and the value receives the whole text untrimmed.
	// A true result does not promise a key: "=v" gives an empty one.
	const std::vector<Case> cases = {
		{ "key = value", true, "key", "value" },
		{ "a=b=c", true, "a", "b=c" },
		{ " k \t= \r", true, "k", "" },
		{ "=v", true, "", "v" },
		{ "no equals sign ", false, "", "no equals sign " },	// value unchanged
		{ "", false, "", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		std::string key = "oldkey", value = "oldvalue";
		EXPECT_EQ(KOR::splitKeyValue(c.text, key, value), c.result);
		EXPECT_EQ(key, c.key);
		EXPECT_EQ(value, c.value);
	}
}


// *** Sections and keyword blocks ***

TEST(StripSectionTitle, Forms) {
	struct Case { const char * text; const char * title; };
	// Brackets need not come in pairs, and the '=' goes as well when it stands before the closing
	// bracket, as in "[TITLE=]". Texts made of such marks alone become empty.
	const std::vector<Case> cases = {
		{ "[TITLE]", "TITLE" }, { "TITLE", "TITLE" }, { "TITLE=", "TITLE" }, { "[TITLE=]", "TITLE" },
		{ "[A B]", "A B" }, { "x]", "x" }, { "[x", "x" },
		{ "[", "" }, { "=", "" }, { "[]", "" }, { "]", "" }, { "[=]", "" }, { "", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		std::string s = c.text;
		std::string & r = KOR::stripSectionTitle(s);
		// Compares addresses: the function changes its argument and returns that same object, so
		// calls can be chained, but the original text is gone.
		EXPECT_EQ(&r, &s);
		EXPECT_EQ(s, c.title);
	}
}


TEST(ExplodeSection, BlocksPerKeywordLine) {
	// Four keyword lines in three spellings give four blocks. Comments after ';', blank lines and
	// outer blanks vanish, and each line kept ends with a line feed, even the last one that had
	// none. "MODEL" directly followed by "[MODEL]" leaves the empty third block.
	const std::string text =
		"; leading comment\n"
		"[MODEL]\n"
		"  TYPE = A   ; comment\n"
		"\n"
		"X = 1\r\n"
		"MODEL=\n"
		"TYPE=B\n"
		"MODEL\n"
		"[MODEL]\n"
		"last line without line feed";
	Strings blocks = { "old" };
	KOR::explode_section(text, "MODEL", blocks);
	EXPECT_EQ(blocks, (Strings{ "TYPE = A\nX = 1\n", "TYPE=B\n", "", "last line without line feed\n" }));

	// An empty text is no error; the result is cleared, so the four blocks from above do not
	// remain.
	KOR::explode_section("", "MODEL", blocks);
	EXPECT_TRUE(blocks.empty());

	// the keyword is compared case-sensitively; content before the first keyword line fails
	for (const char * bad : { "X = 1\n[MODEL]\n", "[model]\nX = 1\n" }) {
		SCOPED_TRACE(bad);
		expectKORException([&]() { KOR::explode_section(bad, "MODEL", blocks); }, "Expected keyword/section title!",
						   "[explode_section]");
	}
}


TEST(ExplodeSections, LinesPerTitle) {
	const Strings lines = {
		"",
		"  # comment",
		"; comment",
		"\r",
		"[HEADER]   ",
		"a = 1",
		"  indented ",
		"x # not a comment here",
		"\t[DATA]",
		"1 2",
		"[UNKNOWN]",
		"[HEADER]",		// continues the same section
		"b = 2",
	};
	std::vector<Strings> sections = { { "old" } };
	// The results follow the order of the title list, not of the file, and a title without lines
	// gets an empty entry. Titles are recognized despite blanks around them, whereas content lines
	// keep theirs. A bracketed text that is not in the list, like "[UNKNOWN]", is ordinary content
	// of the current section.
	KOR::explode_sections(lines, { "HEADER", "DATA", "EMPTY" }, sections, ";#");
	ASSERT_EQ(sections.size(), 3u);
	EXPECT_EQ(sections[0], (Strings{ "a = 1", "  indented ", "x # not a comment here", "b = 2" }));
	EXPECT_EQ(sections[1], (Strings{ "1 2", "[UNKNOWN]" }));
	EXPECT_TRUE(sections[2].empty());
}


TEST(ExplodeSections, ContentBeforeTheFirstTitle) {
	// Blank and comment lines may stand before the first title, anything else may not, because it
	// would belong to no section. The message quotes the offending line.
	std::vector<Strings> sections;
	expectKORException([&]() { KOR::explode_sections({ "  ", "# c", "content", "[HEADER]" }, { "HEADER" }, sections, ";#"); },
					   "Expected section header in first non-empty line:\n'content'", "[KOR::explode_sections]");
	// without comment characters a '#' line is content
	expectKORException([&]() { KOR::explode_sections({ "# c", "[HEADER]" }, { "HEADER" }, sections, ""); },
					   "Expected section header in first non-empty line:\n'# c'", "[KOR::explode_sections]");
}


// *** Trimming, replacing, case ***

TEST(Trim, DefaultAndOwnSets) {
	struct Case { const char * text; const char * trimmed; };
	// The default set is blank, tab and carriage return. A line feed is not in it and also shields
	// what lies behind it: "\r\n" becomes "\n".
	const std::vector<Case> cases = {
		{ " \t\r ", "" }, { "\nx\n", "\nx\n" }, { " a b ", "a b" }, { "", "" }, { "x", "x" },
		{ "\r\n", "\n" }, { "\t a\t", "a" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(KOR::trimmedCopy(c.text), c.trimmed);
		std::string s = c.text;
		KOR::trimInPlace(s);
		EXPECT_EQ(s, c.trimmed);
	}
	// A set given by the caller replaces the default one. Characters inside the text stay, so
	// "xxaxbxx" keeps its middle 'x'.
	EXPECT_EQ(KOR::trimmedCopy("xxaxbxx", "x"), "axb");
	EXPECT_EQ(KOR::trimmedCopy("\"quoted\"", "\""), "quoted");
	EXPECT_EQ(KOR::trimmedCopy(" \n x \n ", " \n"), "x");
	std::list<std::string> list = { " a ", "\tb", "  ", "c\r" };
	// Entries that become empty stay in the list, so its length and the positions of the others do
	// not change.
	KOR::trimAll(list);
	EXPECT_EQ(Strings(list.begin(), list.end()), (Strings{ "a", "b", "", "c" }));
}


TEST(ReplaceText, Modes) {
	struct Case { const char * text; const char * search; const char * repl; int mode; const char * result; };
	// The search goes on behind each replacement: "aaaa" with "aa" to "a" gives "a" + "a" = "aa",
	// where a new search would shrink it to "a". For "a" to "aa" a new search would not end. Modes
	// outside 1 to 3 return the text unchanged and raise no error.
	const std::vector<Case> cases = {
		{ "aaa", "a", "b", 1, "bbb" },
		{ "aXbXc", "X", "-", 3, "aXb-c" },
		{ "aXbXc", "X", "-", 2, "a-bXc" },
		{ "aXbXc", "X", "-", 1, "a-b-c" },
		{ "abc", "a", "aa", 1, "aabc" },		// replacements are not searched again
		{ "aaaa", "aa", "a", 1, "aa" },
		{ "abab", "ab", "", 1, "" },
		{ "aaa", "a", "a", 1, "aaa" },
		{ "abc", "x", "y", 1, "abc" },
		{ "", "a", "b", 1, "" },
		{ "abc", "", "y", 1, "abc" },			// empty search text: unchanged, no endless loop
		{ "abc", "", "y", 3, "abc" },
		{ "aXb", "X", "-", 0, "aXb" },
		{ "aXb", "X", "-", 4, "aXb" },
		{ "aXb", "X", "-", -1, "aXb" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.text) + " mode " + std::to_string(c.mode));
		EXPECT_EQ(KOR::replaceText(c.text, c.search, c.repl, c.mode), c.result);
	}
	// The rows above use bare numbers; these lines tie them to the named constants.
	EXPECT_EQ(KOR::RM_REPLACE_ALL, 1);
	EXPECT_EQ(KOR::RM_REPLACE_FIRST, 2);
	EXPECT_EQ(KOR::RM_REPLACE_LAST, 3);
}


TEST(NoCase, EqualFindAndConvert) {
	EXPECT_TRUE(KOR::nocaseEqual("Hello", "hELLO"));
	EXPECT_TRUE(KOR::nocaseEqual("", ""));
	EXPECT_FALSE(KOR::nocaseEqual("abc", "abcd"));
	EXPECT_FALSE(KOR::nocaseEqual("abc", "abd"));
	// bytes of UTF-8 sequences are not letters in the C locale
	EXPECT_FALSE(KOR::nocaseEqual("\xC3\x84", "\xC3\xA4"));

	const std::size_t npos = std::string::npos;
	EXPECT_EQ(KOR::nocaseFind("Hello World", "WORLD"), 6u);
	EXPECT_EQ(KOR::nocaseFind("xyz", "Y"), 1u);
	EXPECT_EQ(KOR::nocaseFind("aaa", "AA"), 0u);
	// An empty search text is found at 0 in a text with content but not in an empty one.
	// std::string::find() returns 0 for both, so it cannot simply take the place of this function.
	EXPECT_EQ(KOR::nocaseFind("abc", ""), 0u);
	EXPECT_EQ(KOR::nocaseFind("", ""), npos);
	EXPECT_EQ(KOR::nocaseFind("", "a"), npos);
	EXPECT_EQ(KOR::nocaseFind("abc", "abcd"), npos);
	EXPECT_EQ(KOR::nocaseFind("abc", "d"), npos);
	EXPECT_EQ(KOR::nocaseFind("abcABC", "cA"), 2u);

	// Bytes of 0x80 and above pass unchanged, so a UTF-8 text stays valid and keeps its length, at
	// the price that letters such as the final one here keep their case.
	EXPECT_EQ(KOR::toLowerCopy("MiXeD 1 \xC3\x84"), "mixed 1 \xC3\x84");
	EXPECT_EQ(KOR::toUpperCopy("MiXeD 1 \xC3\xA4"), "MIXED 1 \xC3\xA4");
}


// *** Encodings ***

TEST(Encoding, Utf8AndWideRoundTrip) {
	EXPECT_EQ(KOR::UTF8ToWstring(""), L"");
	EXPECT_EQ(KOR::WstringToUTF8(L""), "");
	EXPECT_EQ(KOR::UTF8ToWstring("plain"), L"plain");
	EXPECT_EQ(KOR::UTF8ToWstring("W\xC3\xA4rme"), L"W\u00e4rme");
	// Three bytes carry one character: E2 gives 2, 82 gives 2 and AC gives 0x2C, together 0x2000 +
	// 0x80 + 0x2C = 0x20AC.
	EXPECT_EQ(KOR::UTF8ToWstring("\xE2\x82\xAC"), L"\u20ac");
	EXPECT_EQ(KOR::WstringToUTF8(L"W\u00e4rme \u20ac"), "W\xC3\xA4rme \xE2\x82\xAC");
	// The texts cover sequences of one to four bytes, so each length class is converted both ways.
	const Strings texts = { "abc", "W\xC3\xA4rme", "\xE2\x82\xAC 5", "\xF0\x9F\x98\x80 smile", "\xC2\xB5g/m3",
							"\xE6\x97\xA5\xE6\x9C\xAC" };
	for (const std::string & t : texts) {
		SCOPED_TRACE(t);
		EXPECT_EQ(KOR::WstringToUTF8(KOR::UTF8ToWstring(t)), t);
	}
	// With a two-byte wchar_t the same character takes a surrogate pair, so the check for a single
	// wide character holds only for four bytes.
	if (sizeof(wchar_t) == 4) {
		// one wide character per code point on this platform
		EXPECT_EQ(KOR::UTF8ToWstring("\xF0\x9F\x98\x80"), std::wstring(1, wchar_t(0x1F600)));
	}
}


TEST(Encoding, InvalidSequencesBecomeReplacementCharacters) {
	const std::wstring R(1, wchar_t(0xFFFD));
	EXPECT_EQ(KOR::UTF8ToWstring("a\xFFz"), L"a" + R + L"z");
	EXPECT_EQ(KOR::UTF8ToWstring("\xC3"), R);					// truncated sequence
	// The byte after a broken sequence is not swallowed: the lead byte alone is replaced and the
	// 'x' survives.
	EXPECT_EQ(KOR::UTF8ToWstring("\xC3x"), R + L"x");
	EXPECT_EQ(KOR::UTF8ToWstring("\x80"), R);					// lone continuation byte
	// C0 AF would decode to 0x2F, a slash, in one byte more than allowed. The test asks only that
	// no slash appears and a replacement character does, since the number of these is not fixed
	// here.
	std::wstring overlong = KOR::UTF8ToWstring("\xC0\xAF");		// overlong '/'
	EXPECT_EQ(overlong.find(L'/'), std::wstring::npos);
	EXPECT_NE(overlong.find(wchar_t(0xFFFD)), std::wstring::npos);
	// The three bytes would decode to 0xD800, which is half of a surrogate pair and no character
	// by itself.
	std::wstring surrogate = KOR::UTF8ToWstring("\xED\xA0\x80");	// encoded surrogate
	EXPECT_NE(surrogate.find(wchar_t(0xFFFD)), std::wstring::npos);
	EXPECT_EQ(surrogate.find(wchar_t(0xD800)), std::wstring::npos);
	// invalid code points on the way back
	EXPECT_EQ(KOR::WstringToUTF8(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD");
	// texts are read like C texts, up to the first zero
	EXPECT_EQ(KOR::UTF8ToWstring(std::string("ab\0cd", 5)), L"ab");
	// The length of 5 is needed to get the zero and the text behind it into the string; built from
	// the literal alone, it would already end at the zero.
	EXPECT_EQ(KOR::WstringToUTF8(std::wstring(L"ab\0cd", 5)), "ab");
}


TEST(Encoding, LocalEncodingToWide) {
	EXPECT_EQ(KOR::ANSIToWstring(""), L"");
	EXPECT_EQ(KOR::ANSIToWstring("plain", 0), L"plain");
	// UTF-8 is tried first and applies to the text as a whole. Latin-1 text that happens to form
	// valid UTF-8, such as the bytes C3 A4, is therefore read as one character and not as two.
	EXPECT_EQ(KOR::ANSIToWstring("W\xC3\xA4rme", 0), L"W\u00e4rme");	// UTF-8 is this platform's local encoding
	EXPECT_EQ(KOR::ANSIToWstring("W\xE4rme", 0), L"W\u00e4rme");		// otherwise taken as ISO 8859-1
	// 0x100 has zero in its low 8 bits, so this call has to give the same as the one above.
	EXPECT_EQ(KOR::ANSIToWstring("W\xE4rme", 0x100), L"W\u00e4rme");	// only the low 8 bits of the code page count
	// the way the command-line parser turns an argument into UTF-8
	EXPECT_EQ(KOR::WstringToUTF8(KOR::ANSIToWstring("C:/Projekte/W\xE4rme.d6p", 0)), "C:/Projekte/W\xC3\xA4rme.d6p");
}


TEST(SystemErrorMessage, TextsAndUnknownCodes) {
	EXPECT_EQ(KOR::systemErrorMessage(ENOENT), std::strerror(ENOENT));
	// Code 0 asks for the current errno. It is set directly before the call, and the text is
	// stored before anything else runs, because later calls may change errno.
	errno = EACCES;
	const std::string lastError = KOR::systemErrorMessage(0);
	EXPECT_EQ(lastError, std::strerror(EACCES));
	// An unknown number gives a text that names it, so the caller gets a usable message without
	// testing the code first.
	EXPECT_EQ(KOR::systemErrorMessage(987654), "Cannot retrieve error message with id 987654");
}
