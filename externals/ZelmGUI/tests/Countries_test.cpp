/*	The embedded country table: continents, country and province names. */
#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUI_Countries.h"

using namespace ZELMGUI;

namespace {

// Checks the embedded country table through Countries. A parameter table maps keys to continents,
// and two plain tests look up country and province names and then walk over the rows. Each test
// builds its own Countries, so nothing is shared and the tests can run in any order. A key that is
// not found gives CT_SOMEWHERE or an empty string, and the walk makes sure that no row carries
// CT_SOMEWHERE itself, so the value stays a clear sign of a failed lookup.
struct ContinentCase {
	friend void PrintTo(const ContinentCase & c, std::ostream * os) { *os << c.name; }
	const char *	name;
	const char *	key;
	Continents		continent;
};

class CountryContinent : public ::testing::TestWithParam<ContinentCase> {};

TEST_P(CountryContinent, keyGivesContinent) {
	Countries countries;
	EXPECT_EQ(countries.continent(GetParam().key), GetParam().continent);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The key is compared with its case: "DEU" gives CT_EUROPE, but "deu" ends at
// CT_SOMEWHERE like an unknown or an empty key.
INSTANTIATE_TEST_SUITE_P(Table, CountryContinent, ::testing::Values(
	ContinentCase{"Germany", "DEU", CT_EUROPE},
	ContinentCase{"SpainUnderAfrica", "ESP", CT_AFRICA},
	ContinentCase{"IsraelUnderEurope", "ISR", CT_EUROPE},
	ContinentCase{"RussiaUnderAsia", "RUS", CT_ASIA},
	ContinentCase{"IndonesiaUnderPacific", "IDN", CT_SOUTH_PACIFIC},
	ContinentCase{"Brazil", "BRA", CT_SOUTH_AMERICA},
	ContinentCase{"California", "California", CT_NORTH_AMERICA},
	ContinentCase{"HeardIsland", "HMD", CT_ANTARCTICA},
	ContinentCase{"LowerCaseKey", "deu", CT_SOMEWHERE},
	ContinentCase{"UnknownKey", "XYZ", CT_SOMEWHERE},
	ContinentCase{"EmptyKey", "", CT_SOMEWHERE}),
	[](const ::testing::TestParamInfo<ContinentCase> & info) { return std::string(info.param.name); });


TEST(Countries, namesAndProvinces) {
	Countries countries;
	EXPECT_EQ(countries.longCountry("DEU"), "Germany");
	EXPECT_EQ(countries.longCountry("CIV"), "Cote d-Ivoire");
	EXPECT_EQ(countries.longCountry("XYZ"), "");
	EXPECT_EQ(countries.longProvince("DEU", "BY"), "Bayern");
	EXPECT_EQ(countries.longProvince("DEU", "BW"), "Baden-Wurttemberg");
	EXPECT_EQ(countries.longProvince("DEU", "TH"), "Thuringen");
	EXPECT_EQ(countries.longProvince("DEU", "XX"), "");
	EXPECT_EQ(countries.longProvince("XYZ", "BY"), "");
	EXPECT_EQ(countries.longProvince("California", "California"), "CTZ 2016");
	EXPECT_EQ(countries.longProvince("GBR", "WAL"), "Wales");
	EXPECT_EQ(countries.longProvince("GBR", "NIR"), "Northern Ireland");
}

TEST(Countries, tableRowsAreSortedPlainAscii) {
	Countries countries;
	ASSERT_FALSE(countries.countries().isEmpty());
	// An empty string sorts before any code, so the first row passes. The strict comparison also
	// rules out two rows with the same code.
	QString previous;
	for (const Country & c : countries.countries()) {
		EXPECT_LT(previous, c.m_code);
		previous = c.m_code;
		QStringList texts = c.m_provinces.values();
		texts.append(c.m_name);
		for (const QString & text : texts)
			for (QChar ch : text)
				EXPECT_LT(ch.unicode(), 128) << c.m_code.toStdString() << ": " << text.toStdString();
		EXPECT_NE(c.m_continent, CT_SOMEWHERE) << c.m_code.toStdString();
	}
	for (const Country & c : countries.countries()) {
		if (c.m_code == "DEU") {
			EXPECT_EQ(c.m_provinces.size(), 16);
		}
		if (c.m_code == "HMD") {
			EXPECT_TRUE(c.m_provinces.isEmpty());
		}
	}
}

} // namespace
