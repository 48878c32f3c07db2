/*	Tests of the unit dimension check: units that convert pass, units of another dimension are
	refused with the parameter and both units named.
*/
#include <gtest/gtest.h>

#include "KOR_Exception.h"
#include "KOR_UnitDimension.h"

#include "VallornTestSupport.h"

namespace {

struct UnitCase {
	const char *	name;
	const char *	given;
	const char *	expected;
	bool			accepted;
};

class UnitDimensionTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitDimensionTest, SameDimensionPassesOtherIsRefused) {
	const UnitCase & c = GetParam();
	EXPECT_EQ(KOR::sameUnitDimension(c.given, c.expected), c.accepted);
	if (c.accepted)
		EXPECT_NO_THROW(KOR::requireUnitDimension("P", c.given, c.expected, "[test]"));
	else
		VallornTest::expectKORException([&]() { KOR::requireUnitDimension("P", c.given, c.expected, "[test]"); },
			std::string("Parameter 'P' is given in unit '") + c.given +
			"', which does not convert to the expected unit '" + c.expected + "'.", "[test]");
}

INSTANTIATE_TEST_SUITE_P(Units, UnitDimensionTest, ::testing::Values(
	UnitCase{ "CelsiusForKelvin", "C", "K", true },
	UnitCase{ "KiloJoulePerKgKelvin", "kJ/kgK", "J/kgK", true },
	UnitCase{ "SameUnit", "W/m2K", "W/m2K", true },
	UnitCase{ "PercentForDimensionless", "%", "---", true },
	UnitCase{ "HoursForDays", "h", "d", true },
	UnitCase{ "ConductivityForTransferCoefficient", "W/mK", "W/m2K", false },
	UnitCase{ "TransferCoefficientForConductivity", "W/m2K", "W/mK", false },
	UnitCase{ "PowerDensityForTemperature", "W/m2", "C", false },
	UnitCase{ "LengthForTime", "m", "s", false },
	UnitCase{ "ConductivityForHeatExchangerCoefficient", "W/mK", "W/K", false }
), [](const ::testing::TestParamInfo<UnitCase> & info) { return std::string(info.param.name); });

} // namespace


TEST(UnitDimension, NothingToCheckAgainst) {
	// no fixed unit, no unit given, or a unit the list lacks (its reader reports an unknown given unit)
	EXPECT_FALSE(KOR::sameUnitDimension("furlong", "m"));
	EXPECT_NO_THROW(KOR::requireUnitDimension("P", "furlong", "m", "[test]"));
	EXPECT_NO_THROW(KOR::requireUnitDimension("P", "W/mK", "", "[test]"));
	EXPECT_NO_THROW(KOR::requireUnitDimension("P", "", "W/m2K", "[test]"));
	EXPECT_NO_THROW(KOR::requireUnitDimension("P", "W/mK", "no-such-unit", "[test]"));
}
