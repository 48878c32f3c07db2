/*	Display texts of unit names: what screens and reports show for the units files hold. */
#include <gtest/gtest.h>

#include <VallornTestName.h>

#include <QLocale>

#include <Wendle_DisplayUnit.h>

namespace {

struct UnitCase {
	const char * name;
	const char * shown;	// UTF-8
};

const UnitCase UNIT_CASES[] = {
	{ "C", "\u00b0C" },
	{ "K", "K" },
	{ "%", "%" },
	{ "---", "\u2013" },
	{ "-", "\u2013" },
	{ "kg/m3", "kg/m\u00b3" },
	{ "m3/m3", "m\u00b3/m\u00b3" },
	{ "W/m2", "W/m\u00b2" },
	{ "W/m2K", "W/(m\u00b2\u00b7K)" },
	{ "W/mK", "W/(m\u00b7K)" },
	{ "J/kgK", "J/(kg\u00b7K)" },
	{ "J/m3K", "J/(m\u00b3\u00b7K)" },
	{ "kg/m2s", "kg/(m\u00b2\u00b7s)" },
	{ "kg/m2s05", "kg/(m\u00b2\u00b7s\u00bd)" },
	{ "kg/m2h", "kg/(m\u00b2\u00b7h)" },
	{ "l/m2h", "l/(m\u00b2\u00b7h)" },
	{ "l/m2a", "l/(m\u00b2\u00b7a)" },
	{ "mm/a", "mm/a" },
	{ "m/s", "m/s" },
	{ "s/m", "s/m" },
	{ "1/s", "1/s" },
	{ "Deg", "\u00b0" },
	{ "kWh/m2", "kWh/m\u00b2" },
	{ "mg/m3", "mg/m\u00b3" },
	{ "kg/kg", "kg/kg" },
	{ "kg", "kg" },
	{ "m2", "m\u00b2" },
	// a prefixed pascal alone is one symbol; in a product "hPa" is hours times pascals
	{ "hPa", "hPa" },
	{ "kPa", "kPa" },
	{ "m3/m2hPa", "m\u00b3/(m\u00b2\u00b7h\u00b7Pa)" },
	// not a unit name of that form: as it stands
	{ "", "" },
	{ "undefined", "undefined" },
	{ "kg/m3/s", "kg/m3/s" },
};

class DisplayUnitCases : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DisplayUnitCases, unitNameGivesItsDisplayText) {
	const UnitCase & c = GetParam();
	EXPECT_EQ(Wendle::displayUnit(QString::fromLatin1(c.name)).toStdString(), std::string(c.shown)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Units, DisplayUnitCases, ::testing::ValuesIn(UNIT_CASES),
	[](const ::testing::TestParamInfo<UnitCase> & i) {
		// "-" and "" have no letters: the index tells them apart
		return VallornTest::testName(i.param.name) + "_" + std::to_string(i.index);
	});

} // namespace


TEST(DisplayUnit, valuesCarryTheirUnitExceptWhenDimensionless) {
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	EXPECT_EQ(Wendle::valueWithUnit(20, "C").toStdString(), "20 \u00b0C");
	EXPECT_EQ(Wendle::valueWithUnit(0.6, "---").toStdString(), "0.6");
	EXPECT_EQ(Wendle::valueWithUnit(2.5, "W/m2K", 'f', 1).toStdString(), "2.5 W/(m\u00b2\u00b7K)");
	EXPECT_EQ(Wendle::valueWithUnit(86400, "s").toStdString(), "86,400 s");
	EXPECT_EQ(Wendle::valueWithUnit(90, "Deg").toStdString(), "90\u00b0");
	QLocale::setDefault(QLocale::c());
}
