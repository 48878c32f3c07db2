/*	Identifiers from display names, with and without simplification. */
#include <gtest/gtest.h>

#include "VlrConvertToIdentifier.h"

namespace {

// Feeds a table of texts through convertToIdentifier and compares the results, one named test per
// row.
struct IdentifierCase {
	const char *	name;
	const char *	text;
	bool			simplify;
	const char *	identifier;
};

// With simplify, a run of blanks and underscores shrinks to one underscore and disappears beside a
// hyphen: "a_-b c-_d" becomes "a-b_c-d". Without it each blank is replaced singly.
const IdentifierCase CASES[] = {
	{ "blanksEachBecomeUnderscore", "a  b c", false, "a__b_c" },
	{ "underscoresKeptWithoutSimplify", "a_ _b", false, "a___b" },
	{ "runsBecomeOneUnderscore", "a  _ b", true, "a_b" },
	{ "hyphenWithBlanks", "Wall - inside", true, "Wall-inside" },
	{ "hyphenWithUnderscoreOneSide", "a_-b c-_d", true, "a-b_c-d" },
	{ "plainTextUnchanged", "ClimateCond.Temp", true, "ClimateCond.Temp" },
	{ "plainTextUnchangedNoSimplify", "ClimateCond.Temp", false, "ClimateCond.Temp" },
	{ "tabsAndNonAsciiStay", "T\t\xc3\xa4u\xc3\x9f", true, "T\t\xc3\xa4u\xc3\x9f" },
};

class IdentifierCases : public ::testing::TestWithParam<IdentifierCase> {};

} // namespace

TEST_P(IdentifierCases, converted) {
	const IdentifierCase & c = GetParam();
	// The texts are UTF-8 bytes, hence fromUtf8 on the way in and toStdString, which gives UTF-8
	// again, on the way out.
	EXPECT_EQ(convertToIdentifier(QString::fromUtf8(c.text), c.simplify).toStdString(), c.identifier);
}

// The name becomes part of the test name, so it must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Identifier, IdentifierCases, ::testing::ValuesIn(CASES),
						 [](const ::testing::TestParamInfo<IdentifierCase> & i) { return std::string(i.param.name); });
