/*	Bracketed units of captions and headers in display form, as a table of texts; texts without
	a unit name in brackets come back unchanged.
*/
#include <gtest/gtest.h>

#include <VallornTestName.h>

#include "VlrDisplayUnitText.h"

namespace {

struct UnitTextCase {
	const char * text;		// as written in the source
	const char * shown;		// UTF-8
};

class DisplayUnitTextTest : public ::testing::TestWithParam<UnitTextCase> {};

TEST_P(DisplayUnitTextTest, bracketedUnitsAreShownAsReadersWriteThem) {
	EXPECT_EQ(VlrDisplayUnitText::withDisplayUnits(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
	Texts, DisplayUnitTextTest,
	::testing::Values(
		UnitTextCase{ "Moisture content in [m3/m3]", "Moisture content in [m\u00b3/m\u00b3]" },
		UnitTextCase{ "\u03bb\n[W/mK]", "\u03bb\n[W/(m\u00b7K)]" },
		UnitTextCase{ "Temperature in [C]", "Temperature in [\u00b0C]" },
		UnitTextCase{ "RH\n[-]", "RH\n[\u2013]" },
		UnitTextCase{ "\u00b5-value in [---]", "\u00b5-value in [\u2013]" },
		UnitTextCase{ "Relative humidity [%]", "Relative humidity [%]" },
		UnitTextCase{ "Logarithmic liquid diffusivity in [log(m2/s)]", "Logarithmic liquid diffusivity in [log(m\u00b2/s)]" },
		UnitTextCase{ "pC\n[logPa]", "pC\n[log(Pa)]" },
		UnitTextCase{ "Kl\n[log(s)]", "Kl\n[log(s)]" },
		UnitTextCase{ "Aw [kg/m2s05] and w [kg/m3]", "Aw [kg/(m\u00b2\u00b7s\u00bd)] and w [kg/m\u00b3]" },
		// no unit name, nothing to do; an open bracket stays
		UnitTextCase{ "Kirchhoff potential", "Kirchhoff potential" },
		UnitTextCase{ "List [see below]", "List [see below]" },
		UnitTextCase{ "Open [m3", "Open [m3" }),
	[](const ::testing::TestParamInfo<UnitTextCase> & i) {
		// the texts' words with the case's index: two texts may differ only in their marks
		return VallornTest::testName(i.param.text) + "_" + std::to_string(i.index);
	});

} // namespace
