/*	Tests of placeholder texts: parsing of "%N", "%%" and lone percent signs, substitution
	(missing, repeated and unused arguments), and the formatting of each argument type.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

struct ParseCase {
	const char *				format;
	std::vector<std::string>	args;
	const char *				expected;
};

std::string substitute(const ParseCase & c) {
	KOR::FormatText ft(c.format);
	for (const std::string & a : c.args)
		ft.arg(a);
	return ft.str();
}

} // namespace


TEST(FormatText, ParsingAndSubstitution) {
	const std::vector<ParseCase> cases = {
		{ "", {}, "" },
		{ "", { "a" }, "" },
		{ "no placeholders", { "ignored" }, "no placeholders" },
		{ "Invalid value to '--%1' option.", { "verbosity-level" }, "Invalid value to '--verbosity-level' option." },
		// a lone percent sign stays, also at the end after a number
		{ "value 100%", {}, "value 100%" },
		{ "value 100%", { "x" }, "value 100%" },
		{ "%", {}, "%" },
		{ "%a and %b", { "x" }, "%a and %b" },
		{ "50 % off", {}, "50 % off" },
		{ "%1%", { "a" }, "a%" },
		// doubled percent signs
		{ "%%", {}, "%" },
		{ "100%% sure", {}, "100% sure" },
		{ "%%1", { "x" }, "%1" },
		{ "%%%1", { "x" }, "%x" },
		{ "%%%%", {}, "%%" },
		{ "%%%", {}, "%%" },
		// placeholders next to each other, in any order, repeated
		{ "%1%2", { "a", "b" }, "ab" },
		{ "%2 before %1", { "x", "y" }, "y before x" },
		{ "%1, %1 and %1", { "z" }, "z, z and z" },
		{ "[%1]", { "" }, "[]" },
		// missing arguments and placeholder 0 reappear
		{ "%1 %2 %3", { "a", "b" }, "a b %3" },
		{ "%0", { "a" }, "%0" },
		{ "%3", {}, "%3" },
		{ "%01", { "a" }, "a" },
		{ "%007x", {}, "%7x" },
		{ "%10", { "1" }, "%10" },
		{ "%10", { "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten" }, "ten" },
		{ "%1 0", { "a" }, "a 0" },
		// an argument text holding a placeholder is not substituted again
		{ "%1 %2", { "%2", "b" }, "%2 b" },
		{ "%4294967295", {}, "%4294967295" },
	};
	for (const ParseCase & c : cases) {
		SCOPED_TRACE(std::string("format '") + c.format + "'");
		EXPECT_EQ(substitute(c), c.expected);
	}
}


TEST(FormatText, PlaceholderNumberTooLargeThrows) {
	const std::vector<std::string> digits = { "99999999999", "4294967296" };
	for (const std::string & d : digits) {
		SCOPED_TRACE(d);
		const KOR::Exception ex = expectKORException([&]{ KOR::FormatText ft("Value %" + d + " here"); },
													 "Could not convert '" + d + "' into value.", "[string2val]");
		EXPECT_EQ(ex.messageStack().size(), 1u);
	}
}


TEST(FormatText, TextArguments) {
	EXPECT_EQ(KOR::FormatText("[%1]").arg("ab", 5).str(), "[   ab]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(std::string("ab"), 5, true).str(), "[ab   ]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg("ab", 5, false).str(), "[   ab]");
	// a longer text is never cut
	EXPECT_EQ(KOR::FormatText("[%1]").arg("abcdefg", 3).str(), "[abcdefg]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg("abc", 3, true).str(), "[abc]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg("ab", 0).str(), "[ab]");
	const char * cText = "c-text";
	EXPECT_EQ(KOR::FormatText("%1").arg(cText).str(), "c-text");
	// UTF-8 bytes pass unchanged
	EXPECT_EQ(KOR::FormatText("%1").arg("W\xC3\xA4rme").str(), "W\xC3\xA4rme");
}


TEST(FormatText, IntegerArguments) {
	EXPECT_EQ(KOR::FormatText("[%1]").arg(12, 5).str(), "[   12]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(-12, 5).str(), "[  -12]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(-2147483647 - 1).str(), "[-2147483648]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(123456, 3).str(), "[123456]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(4294967295u).str(), "[4294967295]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(5u, 3).str(), "[  5]");
	const std::size_t big = 10000000000ull;	// needs more than 32 bits
	EXPECT_EQ(KOR::FormatText("[%1]").arg(big).str(), "[10000000000]");
	EXPECT_EQ(KOR::FormatText("[%1]").arg(std::size_t(7), 4).str(), "[   7]");
	std::vector<int> v(3);
	EXPECT_EQ(KOR::FormatText("%1 values").arg(v.size()).str(), "3 values");
}


TEST(FormatText, RealArguments) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	struct Case { double value; int width; char format; int precision; char fill; const char * expected; };
	const std::vector<Case> cases = {
		// default path: general format, 6 significant digits, own NaN text
		{ 1.0/3.0, 0, 'g', -1, ' ', "0.333333" },
		{ 1e6, 0, 'g', -1, ' ', "1e+06" },
		{ 2.5, 0, 'g', -1, ' ', "2.5" },
		{ -0.001, 0, 'g', -1, ' ', "-0.001" },
		{ 123456789.0, 0, 'g', -1, ' ', "1.23457e+08" },
		{ nan, 0, 'g', -1, ' ', "1.#QNAN" },
		{ -nan, 0, 'g', -1, ' ', "1.#QNAN" },
		{ inf, 0, 'g', -1, ' ', "inf" },
		// precision and fill character are not applied on the default path
		{ 1.0/3.0, 0, 'g', 2, '*', "0.333333" },
		// formatted path
		{ 2.5, 8, 'f', 2, ' ', "    2.50" },
		{ 2.5, 8, 'f', 2, '0', "00002.50" },
		{ 2.5, 0, 'f', 2, ' ', "2.50" },
		{ 2.5, 0, 'f', -1, ' ', "2.500000" },
		{ 2.5, 2, 'f', 3, ' ', "2.500" },		// never cut
		{ 12345.678, 0, 'e', 3, ' ', "1.235e+04" },
		{ 12345.678, 0, 'E', 3, ' ', "1.235e+04" },	// lower-case exponent letter also for 'E'
		{ 12345.678, 12, 'e', 2, '_', "____1.23e+04" },
		{ 1.0/3.0, 10, 'g', -1, ' ', "  0.333333" },
		{ 1.0/3.0, 6, 'g', 2, '#', "##0.33" },
		{ 1.0/3.0, 0, 'x', 3, ' ', "0.333" },		// any other character: general format
		{ -1.5, 6, 'f', 1, ' ', "  -1.5" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("expected '") + c.expected + "'");
		EXPECT_EQ(KOR::FormatText("%1").arg(c.value, c.width, c.format, c.precision, c.fill).str(), c.expected);
	}
	// defaults of the trailing parameters
	EXPECT_EQ(KOR::FormatText("%1").arg(0.1).str(), "0.1");
	EXPECT_EQ(KOR::FormatText("%1").arg(2.5, 6).str(), "   2.5");
	EXPECT_EQ(KOR::FormatText("%1").arg(2.5, 6, 'f').str(), "2.500000");
}


TEST(FormatText, ArgumentsAfterStrChangeLaterResults) {
	KOR::FormatText ft("%1-%2");
	ft.arg("a");
	EXPECT_EQ(ft.str(), "a-%2");
	EXPECT_EQ(ft.str(), "a-%2");	// str() does not change the object
	ft.arg(2);
	EXPECT_EQ(ft.str(), "a-2");
	ft.arg("unused");
	EXPECT_EQ(ft.str(), "a-2");
}


TEST(FormatText, IsAPlainValue) {
	KOR::FormatText original("%1 %2");
	original.arg("x");
	KOR::FormatText copy(original);
	copy.arg("y");
	EXPECT_EQ(original.str(), "x %2");
	EXPECT_EQ(copy.str(), "x y");
	original = copy;
	EXPECT_EQ(original.str(), "x y");
}


TEST(FormatText, MixedArgumentsInOneExpression) {
	EXPECT_EQ(KOR::FormatText("Interval #%1 '%2' from %3 to %4 (%5%%).")
				  .arg(3).arg("summer").arg(12.5).arg(std::size_t(20)).arg(99.5, 0, 'f', 1).str(),
			  "Interval #3 'summer' from 12.5 to 20 (99.5%).");
}
