/*	The input text conversions under the German and the C locale, and the names of new list
	items: tables of texts against what they must give.
*/
#include <vector>

#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "VlrConvertToIdentifier.h"
#include "VlrDateFromString.h"
#include "VlrLocaleAwareToDouble.h"
#include "VlrParameterFromString.h"
#include "VlrUniqueName.h"

namespace {

/*! A text, the locale it is read in, and the parameter it gives (ok false: refused). */
struct ParameterCase {
	const char *	name;
	const char *	locale;		///< "de_DE" or "C"
	const char *	text;
	bool			ok;
	// For refused texts this and the unit are not looked at; the table fills them with 0 and "".
	double			baseValue;	///< value in the base unit
	const char *	unit;
};

std::ostream & operator<<(std::ostream & os, const ParameterCase & c) { return os << c.name; }

class ParameterTexts : public ::testing::TestWithParam<ParameterCase> {
protected:
	// The default locale is shared by the whole process, so TearDown() puts the C locale back;
	// otherwise later tests would read numbers the German way.
	void SetUp() override { QLocale::setDefault(QLocale(GetParam().locale)); }
	void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(ParameterTexts, ReadAsTheUserTypedThem) {
	const ParameterCase & c = GetParam();
	// Filled beforehand so that a refused text can be shown to leave name and value alone.
	KOR::Parameter p("Untouched", 7, "m");
	const bool ok = parameterFromString(QString::fromUtf8(c.text), "Value", p);
	ASSERT_EQ(ok, c.ok);
	if (!c.ok) {
		EXPECT_EQ(p.m_name, "Untouched");		// a refused text changes nothing
		EXPECT_DOUBLE_EQ(p.m_value, 7);
		return;
	}
	EXPECT_EQ(p.m_name, "Value");
	// The tolerance is relative with a floor of 1e-9. The value is compared in the base unit: 20 C
	// is 293.15 K, and 2.5 h is 2.5 * 3600 = 9000 s, here with a tolerance of 9e-6.
	EXPECT_NEAR(p.m_value, c.baseValue, 1e-9 * std::max(1.0, std::abs(c.baseValue)));
	EXPECT_EQ(p.m_ioUnit.name(), c.unit);
}

// "2.5 h" is accepted under de_DE as well, since the number is read in the C locale when the
// German reading fails. Exactly two words are needed, a number and a known unit: a missing unit
// and a third word are both refused.
INSTANTIATE_TEST_SUITE_P(Table, ParameterTexts, ::testing::Values(
	ParameterCase{ "BlankC", "C", "20 C", true, 293.15, "C" },
	ParameterCase{ "TabC", "C", "20\tC", true, 293.15, "C" },
	ParameterCase{ "BlankGerman", "de_DE", "20 C", true, 293.15, "C" },
	ParameterCase{ "DecimalCommaGerman", "de_DE", "2,5 h", true, 9000, "h" },
	ParameterCase{ "DecimalPointGerman", "de_DE", "2.5 h", true, 9000, "h" },
	ParameterCase{ "DecimalPointC", "C", "2.5 h", true, 9000, "h" },
	ParameterCase{ "UnknownUnit", "C", "20 parsec", false, 0, "" },
	ParameterCase{ "NoNumber", "de_DE", "warm C", false, 0, "" },
	ParameterCase{ "MissingUnit", "C", "20", false, 0, "" },
	ParameterCase{ "ThirdWord", "C", "20 C now", false, 0, "" },
	ParameterCase{ "Empty", "C", "", false, 0, "" }
), [](const ::testing::TestParamInfo<ParameterCase> & info) { return std::string(info.param.name); });


TEST(LocaleAwareToDouble, LocaleFirstThenCAndAFlag) {
	// No fixture resets the locale here, so the test itself must return to C, which the last two
	// checks need as well.
	QLocale::setDefault(QLocale("de_DE"));
	bool ok = false;
	EXPECT_DOUBLE_EQ(localeAwareToDouble("0,5", &ok), 0.5);
	EXPECT_TRUE(ok);
	EXPECT_DOUBLE_EQ(localeAwareToDouble("0.5", &ok), 0.5);	// the C reading after the German one failed
	EXPECT_TRUE(ok);
	EXPECT_DOUBLE_EQ(localeAwareToDouble("1.000", &ok), 1000);	// both read it: the German grouping wins
	EXPECT_DOUBLE_EQ(localeAwareToDouble("", &ok), 0);
	EXPECT_FALSE(ok);
	// The flag pointer may be left out; a failed reading then shows as a plain 0, the same as a
	// typed zero.
	EXPECT_DOUBLE_EQ(localeAwareToDouble("x"), 0);
	QLocale::setDefault(QLocale::c());
	// Under the C locale there is no second reading with a decimal comma: the fallback goes from
	// the user's locale to C and not the other way.
	EXPECT_DOUBLE_EQ(localeAwareToDouble("0,5", &ok), 0);
	EXPECT_FALSE(ok);
}


TEST(ConvertToIdentifier, BlanksUnderscoresAndHyphens) {
	// Without simplifying, each blank becomes one underscore, so two blanks give two. With it, a
	// run of blanks and underscores shrinks to one underscore, and next to a hyphen it disappears.
	const std::vector<std::tuple<const char *, bool, const char *>> cases = {
		{ "Outside air", false, "Outside_air" },
		{ "Outside  air", false, "Outside__air" },
		{ "Outside _ air", true, "Outside_air" },
		{ "north - east", true, "north-east" },
		{ "north_- east", true, "north-east" },
		{ "Plain", true, "Plain" },
		{ "Plain", false, "Plain" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(convertToIdentifier(std::get<0>(c), std::get<1>(c)), QString(std::get<2>(c)))
			<< std::get<0>(c) << " simplify " << std::get<1>(c);
}


TEST(DateFromString, OnlyDayMonthYearWithDots) {
	EXPECT_EQ(dateFromString("31.12.2026"), QDate(2026, 12, 31));
	EXPECT_FALSE(dateFromString("2026-12-31").isValid());
	EXPECT_FALSE(dateFromString("12/31/2026").isValid());
	EXPECT_FALSE(dateFromString("Thu 31 December 2026").isValid());
	// The form is right here but there is no month 13, so the date is invalid and does not roll
	// over into the next year.
	EXPECT_FALSE(dateFromString("31.13.2026").isValid());
}


// uniqueName() takes a list of any such item type here; the item has to offer its name as m_name.
struct Named {
	std::string m_name;
};

/*! Existing names, the base and the name that a new item gets. */
struct NameCase {
	const char *				name;
	std::vector<const char *>	existing;
	const char *				base;
	const char *				expected;
};

std::ostream & operator<<(std::ostream & os, const NameCase & c) { return os << c.name; }

class UniqueNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(UniqueNames, FirstFreeName) {
	std::vector<Named> list;
	for (const char * n : GetParam().existing)
		list.push_back(Named{ n });
	EXPECT_EQ(uniqueName(GetParam().base, list), GetParam().expected);
}

// With a non-empty list the base loses its last bracket first, even if the full base is free: "A
// [1] [2]" becomes "A [1]". If the shortened name is taken, counting starts at 2, so "Foil" and
// "Foil [7]" lead to "Foil [2]" and not to 8. Names differing in case are different names.
INSTANTIATE_TEST_SUITE_P(Table, UniqueNames, ::testing::Values(
	NameCase{ "EmptyListKeepsTheBase", {}, "A [1] [2]", "A [1] [2]" },
	NameCase{ "CutAtTheLastBracket", { "X" }, "A [1] [2]", "A [1]" },
	NameCase{ "FoilWithoutFoil", { "Foil [7]" }, "Foil [7]", "Foil" },
	NameCase{ "FoilWithFoil", { "Foil", "Foil [7]" }, "Foil [7]", "Foil [2]" },
	NameCase{ "SecondNew", { "New output grid" }, "New output grid", "New output grid [2]" },
	NameCase{ "ThirdNew", { "New output grid", "New output grid [2]" }, "New output grid", "New output grid [3]" },
	NameCase{ "CaseCounts", { "new schedule" }, "New schedule", "New schedule" }
), [](const ::testing::TestParamInfo<NameCase> & info) { return std::string(info.param.name); });

} // namespace
