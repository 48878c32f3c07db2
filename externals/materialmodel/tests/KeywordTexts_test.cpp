/*	Tests of the descriptions and default units of the material keyword list. */
#include <gtest/gtest.h>

#include <string>

#include <KOR_Exception.h>

#include <MM_KeywordList.h>

#include "VallornTestSupport.h"

using MM::KeywordList;

namespace {

// Position equals category number: keywordText(4, 11) below and the name
// "MaterialIdentification::Ident" at position 4 address the same category. Inserting a name
// anywhere but at its place in the library's table shifts all that follow.
const char * const CATEGORIES[] = {
	"AirTransport::Functions", "Foils::Ident", "Foils::Param", "Foils::Functions",
	"MaterialIdentification::Ident", "MaterialIdentification::Flags",
	"MaterialIdentification::SamplingMethods", "MaterialIdentification::FlagsPreV6",
	"MaterialIdentification::HatchingType", "Material::Sections", "Material::SectionsPreV6",
	"Material::ParaStorage", "Material::ParaTransport", "Material::ParaMechanical",
	"MaterialCategory::CategoryID", "MeasuredData::Sections", "MeasuredData::WaterRetentionValues",
	"MeasuredData::WaterVapourPermeabilityValues", "MeasuredData::LiquidWaterConductivityValues",
	"MeasuredData::WaterUptakeValues", "MeasuredData::DryingValues0", "MeasuredData::DryingValues1",
	"MeasuredData::GeometryKeys", "MeasuredData::ExperimentKeys", "MeasuredData::Experiments",
	"ModelHandler::ModelIdentifier", "MoistureStorage::Functions", "MoistureStorage::ModelTypes",
	"MoistureTransport::Functions", "MoistureTransport::ModelTypes", "ThermalStorage::Functions",
	"ThermalTransport::Functions", "VaporContactResistanceModel::Param",
	"VaporContactResistanceModel::Functions"
};

// Returned by keywordText as an ordinary string, so a caller has to compare with it to notice a
// pair without entry; Keyword, Description and Unit throw instead.
const std::string ERROR_TEXT = "KEYWORD_ERROR_STRING: Invalid type index";

// Expected results for one pair of category and index. The texts are compared in full, so the
// library's spelling must be repeated here letter by letter.
struct TextCase {
	const char *	category;
	int				index;
	std::string		description;
	// True when the entry has no description of its own; description then holds the keyword text,
	// for example "NON_LOG_PC".
	bool			noDescription;
	std::string		unit;
};

// Adds nothing to the GoogleTest base; it only ties the TEST_P body to the TextCase rows.
class KeywordTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(KeywordTexts, DescriptionAndUnit) {
	const TextCase & c = GetParam();
	// Begins with the negated expectation: if Description left the flag alone, the comparison two
	// lines on would fail for every row.
	bool noDesc = !c.noDescription;
	EXPECT_EQ(KeywordList::Description(c.category, c.index, &noDesc), c.description);
	EXPECT_EQ(noDesc, c.noDescription);
	EXPECT_EQ(KeywordList::Unit(c.category, c.index), c.unit);
}

// No name generator is given, so GoogleTest numbers the rows from 0. Inserting a row in the middle
// renames the tests after it, which matters for filters that select them by number.
INSTANTIATE_TEST_SUITE_P(Entries, KeywordTexts, ::testing::Values(
	TextCase{ "MaterialIdentification::Ident", 11, "COLOUR COLOR", true, "" },
	TextCase{ "MaterialIdentification::Ident", 27, "Name used in simulation software", false, "" },
	TextCase{ "MaterialIdentification::Ident", 39, "Notes from manufacturer", false, "" },
	TextCase{ "Material::ParaStorage", 0, "Bulk density of dry material", false, "kg/m3" },
	TextCase{ "Material::ParaStorage", 5, "Maxiumum moisture content allowed (material must not get wet)", false, "m3/m3" },
	TextCase{ "Material::ParaTransport", 1, "Water uptake coefficient", false, "kg/m2s05" },
	TextCase{ "Material::ParaTransport", 9, "Water vapor diffusion resistance factor in material direction v", false, "-" },
	TextCase{ "Material::ParaTransport", 19, "Liquid water diffusivity at effective saturation in material direction w", false, "m2/s" },
	TextCase{ "Material::ParaTransport", 21, "Design value of thermal conductivity", false, "W/mK" },
	TextCase{ "Material::ParaMechanical", 4, "Hygric expansion coefficient (volumetric moisture content) in material direction v", false, "m3m/m3m" },
	TextCase{ "Material::ParaMechanical", 5, "Thermal expansion coefficient in material direction w", false, "mm/mK" },
	TextCase{ "MaterialIdentification::Flags", 8, "No liquid water transport through the materials.", false, "" },
	TextCase{ "MaterialIdentification::Flags", 256, "Liquid water transport is only valid when gravity and y-direction transport are enabled.", false, "" },
	TextCase{ "MaterialIdentification::SamplingMethods", 3, "casted and cutted by KOR", false, "" },
	TextCase{ "MaterialIdentification::HatchingType", 0, "code according DIN ISO 128-50 no, DIN 1356-1 8.1", false, "" },
	TextCase{ "MaterialIdentification::HatchingType", 12, "code according DIN ISO 128-50 SN24", false, "" },
	TextCase{ "MaterialIdentification::HatchingType", 13, "None", true, "" },
	TextCase{ "MaterialCategory::CategoryID", 13, "Miscellaneous", false, "" },
	TextCase{ "Foils::Param", 0, "sd-value", false, "m" },
	TextCase{ "Foils::Param", 3, "Parameter a for square scaling function for adaptive foil model positive direction", false, "-" },
	TextCase{ "VaporContactResistanceModel::Param", 7, "Parameter c for square scaling function for adaptive foil model negative direction", false, "-" },
	TextCase{ "MeasuredData::WaterRetentionValues", 0, "NON_LOG_PC", true, "Pa" },
	TextCase{ "MeasuredData::WaterVapourPermeabilityValues", 2, "MEW", true, "-" },
	TextCase{ "MeasuredData::LiquidWaterConductivityValues", 1, "MINIMUM", true, "s" },
	TextCase{ "MeasuredData::WaterUptakeValues", 0, "Mass", false, "Kg" },
	TextCase{ "MeasuredData::DryingValues1", 3, "Boundary Relative Humidity", false, "%" },
	TextCase{ "MeasuredData::DryingValues1", 9, "Sample Temperature", false, "K" },
	TextCase{ "MeasuredData::ExperimentKeys", 2, "X_VALUES", true, "" },
	TextCase{ "MeasuredData::ExperimentKeys", 19, "DATE_BC", true, "s" },
	TextCase{ "MeasuredData::ExperimentKeys", 23, "BC_RH_1", true, "%" },
	TextCase{ "MeasuredData::ExperimentKeys", 29, "SAMPLE_TEMPERATURE_5", true, "K" },
	TextCase{ "MeasuredData::Experiments", 4, "K_l(Thetal)", false, "" },
	TextCase{ "MeasuredData::Experiments", 8, "WATER_RETENTION", true, "" },
	TextCase{ "MoistureStorage::ModelTypes", 1, "van Genuchten MRC-Model", false, "" },
	TextCase{ "MoistureTransport::ModelTypes", 0, "Serial Parallel vapor transport model", false, "" },
	TextCase{ "MoistureTransport::Functions", 0, "lgKl(Theta_l) lgKl(Ol)", true, "" }
));

// Uses both ways of addressing an entry, by number in keywordText and by name in the other
// functions, and requires the same answer from them.
TEST(KeywordTexts, EveryEntryHasDescriptionAndUnit) {
	// the whole table: no entry may run past the description and unit lists
	for (int c = 0; c < KeywordList::categoryCount(); ++c) {
		const int maxIdx = KeywordList::MaxIndex(CATEGORIES[c]);
		// MaxIndex itself is a valid value, for example 21 in "Material::ParaTransport", hence
		// "<=".
		for (int v = 0; v <= maxIdx; ++v) {
			const std::string text = KeywordList::keywordText(c, v);
			if (text == ERROR_TEXT) {
				EXPECT_THROW(KeywordList::Description(CATEGORIES[c], v), KOR::Exception) << CATEGORIES[c] << v;
				// The remaining checks need an entry; on a gap Keyword would throw and end the
				// whole test.
				continue;
			}
			// Only the first written form counts as the keyword. With one form there is no space,
			// find gives npos and the text is compared whole.
			EXPECT_EQ(KeywordList::Keyword(CATEGORIES[c], v), text.substr(0, text.find(' ')));
			// Cleared for each entry, so a value left from the entry before cannot lead into the
			// comparison below.
			bool noDesc = false;
			const std::string desc = KeywordList::Description(CATEGORIES[c], v, &noDesc);
			EXPECT_FALSE(desc.empty()) << CATEGORIES[c] << " " << v;
			if (noDesc)
				EXPECT_EQ(desc, text);
			// Unit must know each existing entry, also one that has no unit to speak of; throwing
			// is reserved for pairs without entry.
			EXPECT_NO_THROW(KeywordList::Unit(CATEGORIES[c], v)) << CATEGORIES[c] << " " << v;
		}
	}
}

// Contrasts the two styles of error: keywordText answers with the error text, the functions
// addressed by name throw.
TEST(KeywordTexts, PairsOutsideTheTable) {
	EXPECT_EQ(KeywordList::keywordText(-1, 0), ERROR_TEXT);
	// 34 is the number of categories and so one past the last valid number, 33.
	EXPECT_EQ(KeywordList::keywordText(34, 0), ERROR_TEXT);
	EXPECT_EQ(KeywordList::keywordText(5, 3), ERROR_TEXT);
	// The raw text holds both spellings, of which Keyword would return only "COLOUR".
	EXPECT_EQ(KeywordList::keywordText(4, 11), "COLOUR COLOR");

	struct Case { const char * category; int index; const char * message; };
	const Case cases[] = {
		{ "MaterialIdentification::Flags", 3, "Cannot determine default unit for enumeration type 'MaterialIdentification::Flags' and index '3'." },
		{ "No::Such", 0, "Cannot determine default unit for enumeration type 'No::Such' and index '0'." }
	};
	// A gap in a known category and an unknown category must lead to the same form of message,
	// filled with the requested name and index.
	for (const Case & c : cases) {
		try {
			KeywordList::Unit(c.category, c.index);
			// Reached only if Unit did not throw; the loop then still tests the next row.
			ADD_FAILURE() << c.category;
		}
		catch (KOR::Exception & ex) {
			EXPECT_TRUE(VallornTest::stackHas(ex, c.message)) << VallornTest::stackText(ex);
		}
	}
	// The message must speak of the description, not of the unit, so the two functions can be told
	// apart in an error report.
	try {
		KeywordList::Description("No::Such", 2);
		ADD_FAILURE();
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(VallornTest::stackHas(ex, "Cannot determine description for enumeration type 'No::Such' and index '2'."));
	}
	// Sampling methods have no value 0, so a zero-initialised index is rejected by Keyword and,
	// below, by Description.
	EXPECT_THROW(KeywordList::Keyword("MaterialIdentification::SamplingMethods", 0), KOR::Exception);
	EXPECT_THROW(KeywordList::Keyword("No::Such", 0), KOR::Exception);
	EXPECT_THROW(KeywordList::Description("MaterialIdentification::SamplingMethods", 0), KOR::Exception);
}

} // namespace
