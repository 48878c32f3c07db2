/*	Tests of the material keyword list. */
#include <cctype>
#include <gtest/gtest.h>

#include <string>

#include <KOR_Exception.h>

#include <MM_KeywordList.h>

#include "MM_TestHelpers.h"
#include "VallornTestSupport.h"

using MM::KeywordList;

namespace {

// The order is significant: the position of a name is its category number, which TableShape checks
// entry by entry. Later tests loop over category numbers and take the matching name from this
// array, so a name out of place would pair the number of one category with the name of another.
const char * const ALL_CATEGORIES[] = {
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

} // namespace


// Pins the size of the table. A new category needs a new name in ALL_CATEGORIES as well as new
// literals here, because EveryEntryHasDescriptionAndUnit indexes that array up to categoryCount().
TEST(KeywordList, TableShape) {
	EXPECT_EQ(KeywordList::categoryCount(), 34);
	EXPECT_EQ(KeywordList::entryCount(), 283);
	for (int i = 0; i < 34; ++i) {
		// Adds the category name to a failure message, which would otherwise show only two
		// differing numbers.
		SCOPED_TRACE(ALL_CATEGORIES[i]);
		EXPECT_EQ(KeywordList::categoryIndex(ALL_CATEGORIES[i]), i);
	}
	// An unknown name is answered with -1 here and not with an exception, unlike MaxIndex,
	// KeywordExists and Enumeration, which throw for it.
	EXPECT_EQ(KeywordList::categoryIndex("Nonsense::Category"), -1);
	// MaxIndex is the highest value in use, not the number of entries: the flags reach 256, yet
	// value 3 in between has no entry.
	EXPECT_EQ(KeywordList::MaxIndex("MaterialIdentification::Flags"), 256);
	EXPECT_EQ(KeywordList::MaxIndex("Material::ParaTransport"), 21);
	EXPECT_EQ(KeywordList::MaxIndex("MeasuredData::Experiments"), 128);
}


// Keyword and Enumeration are inverse on written forms, for every entry of the table.
TEST(KeywordList, KeywordEnumerationRoundTrip) {
	// Counts the values that really have an entry. Keyword throws for gaps and the loop skips
	// them, so without this total a Keyword that threw too often would go unnoticed.
	int entries = 0;
	for (const char * cat : ALL_CATEGORIES) {
		const int maxIdx = KeywordList::MaxIndex(cat);
		// The upper bound is inclusive because MaxIndex is itself a valid value; with "<" the last
		// entry of each category would be left out.
		for (int v = 0; v <= maxIdx; ++v) {
			std::string kw;
			try {
				kw = KeywordList::Keyword(cat, v);
			}
			catch (KOR::Exception &) {
				continue; // value without entry (bit-set categories, sampling methods)
			}
			++entries;
			SCOPED_TRACE(std::string(cat) + " " + kw);
			// One entry can hold several written forms separated by a space, such as "COLOUR
			// COLOR". A space in the result would mean that Keyword had not cut the text down to
			// the first form.
			EXPECT_EQ(kw.find(' '), std::string::npos);
			// Starts with the opposite of the expected result, so the check below passes only if
			// Enumeration really writes to the flag.
			bool deprecated = true;
			EXPECT_EQ(KeywordList::Enumeration(cat, kw, &deprecated), v);
			EXPECT_FALSE(deprecated);
			EXPECT_TRUE(KeywordList::KeywordExists(cat, kw));
		}
	}
	// The same number as entryCount() in TableShape; both literals change together when an entry
	// is added or removed.
	EXPECT_EQ(entries, 283);
}


// Reads old and current spellings. Several spellings may share one value, and only the flag tells
// them apart: "CET" and "CE" both give 1, but just "CET" is reported as deprecated.
TEST(KeywordList, DeprecatedForms) {
	struct Case { const char * cat; const char * kw; int value; bool deprecated; };
	const Case cases[] = {
		{ "Material::ParaStorage", "CET", 1, true },
		{ "Material::ParaStorage", "CE", 1, false },
		{ "Material::ParaStorage", "O80", 6, true },
		{ "Material::ParaTransport", "KLSAT", 4, true },
		{ "Material::ParaTransport", "KGDRY", 6, true },
		{ "MaterialIdentification::Flags", "FOILS", 64, false },
		{ "MaterialIdentification::Ident", "COLOR", 11, true },
		{ "MaterialIdentification::Ident", "SOURCE", 4, true },
		{ "MoistureStorage::Functions", "Theta_l(RH)_de", 2, true },
		{ "MoistureStorage::Functions", "Ol(RH)", 2, true },
		{ "MoistureTransport::Functions", "My(Phi)", 3, true },
		{ "MaterialIdentification::FlagsPreV6", "AIR_TIGHT", 1, true },
		{ "AirTransport::Functions", "Kg(Ol)", 0, true }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.kw);
		// Preset to the wrong answer for each row, so an untouched flag fails for current and
		// deprecated spellings alike.
		bool depr = !c.deprecated;
		EXPECT_EQ(KeywordList::Enumeration(c.cat, c.kw, &depr), c.value);
		EXPECT_EQ(depr, c.deprecated);
	}
	// The way back yields the current form: value 1 was reached from both "CET" and "CE", but is
	// written as "CE". A deprecated spelling that is read and written again is thereby replaced.
	EXPECT_EQ(KeywordList::Keyword("Material::ParaStorage", 1), "CE");
	EXPECT_EQ(KeywordList::Keyword("MoistureStorage::Functions", 2), "Theta_l(RH)");
}


TEST(KeywordList, Errors) {
	// a value without entry in a bit-set category
	try {
		// 3 lies below the maximum of 256, so a plain range check would accept it. Flag values
		// such as 8, 64 and 256 have entries, combinations of bits do not.
		KeywordList::Keyword("MaterialIdentification::Flags", 3);
		// FAIL leaves the test function at once, so the remaining checks do not run when no
		// exception comes.
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Cannot determine keyword for enumeration type 'MaterialIdentification::Flags' and index '3'.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[KeywordList::Keyword]");
	}
	// sampling method 0 has no entry
	EXPECT_THROW(KeywordList::Keyword("MaterialIdentification::SamplingMethods", 0), KOR::Exception);
	EXPECT_THROW(KeywordList::Keyword("Nonsense::Category", 0), KOR::Exception);

	try {
		// The third argument may be left out when the caller does not care whether the spelling is
		// deprecated.
		KeywordList::Enumeration("Material::ParaStorage", "");
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Cannot determine enumeration value for enumeration type 'Material::ParaStorage' and keyword ''.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[KeywordList::Enumeration]");
	}
	// matching is case-sensitive and exact
	EXPECT_THROW(KeywordList::Enumeration("Material::ParaStorage", "rho"), KOR::Exception);
	// The trailing space is not trimmed, so callers must pass a keyword without surrounding
	// blanks.
	EXPECT_THROW(KeywordList::Enumeration("Material::ParaStorage", "RHO "), KOR::Exception);
	// A known category that lacks the keyword gives false; only an unknown category makes
	// KeywordExists throw, as the loop below checks.
	EXPECT_FALSE(KeywordList::KeywordExists("Material::ParaTransport", "RHO"));

	// Each pass calls one of three functions with the same unknown category. All of them must fail
	// with the same text.
	for (int which = 0; which < 3; ++which) {
		try {
			if (which == 0) KeywordList::KeywordExists("Nonsense::Category", "RHO");
			if (which == 1) KeywordList::Enumeration("Nonsense::Category", "RHO");
			if (which == 2) KeywordList::MaxIndex("Nonsense::Category");
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Invalid enumeration type 'Nonsense::Category'.");
			// The origin is MaxIndex even when KeywordExists or Enumeration was called, so moving
			// the category check into those functions would change the reported location.
			EXPECT_EQ(ex.messageStack().back().m_where, "[KeywordList::MaxIndex]");
		}
	}
}


// *** Descriptions and default units ***

namespace {

// keywordText returns this text for a pair without entry instead of throwing. The loop over the
// whole table recognises gaps by comparing with it, so it must equal the library's text exactly.
const std::string ERROR_TEXT = "KEYWORD_ERROR_STRING: Invalid type index";

// One entry of the table with its expected texts. If noDescription is true, the expected
// description is the keyword text itself with all its written forms, as in "COLOUR COLOR" for
// index 11.
struct TextCase {
	const char *	category;
	int				index;
	std::string		description;
	bool			noDescription;
	std::string		unit;
};

// Carries only the parameter. The plain TEST cases below share the name but do not use this
// fixture, and run once.
class KeywordTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(KeywordTexts, DescriptionAndUnit) {
	const TextCase & c = GetParam();
	// Starts inverted so that Description has to set the flag in both directions.
	bool noDesc = !c.noDescription;
	EXPECT_EQ(KeywordList::Description(c.category, c.index, &noDesc), c.description);
	EXPECT_EQ(noDesc, c.noDescription);
	EXPECT_EQ(KeywordList::Unit(c.category, c.index), c.unit);
}

// Samples entries with and without a description. Each pair of category and index may appear only
// once, since the test name is built from it and GoogleTest requires unique names.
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
), [](const ::testing::TestParamInfo<TextCase> & info) {
	// "Material_ParaStorage_0": the category's letters and digits, '_' for its separator, and the index
	std::string name;
	// Names may contain only letters, digits and underscores. Of "::" the first colon adds the
	// underscore and the second adds nothing, as no colon follows it: "Foils::Param" with index 0
	// becomes "Foils_Param_0". Reading c[1] stays in bounds because the last character is followed
	// by the terminator.
	for (const char * c = info.param.category; *c != '\0'; ++c)
		if (std::isalnum(static_cast<unsigned char>(*c)))
			name += *c;
		else if (*c == ':' && c[1] == ':')
			name += '_';
	return name + "_" + std::to_string(info.param.index);
});

// Walks through all values from 0 to MaxIndex of each category and requires that keywordText,
// Keyword, Description and Unit agree on which pairs exist.
TEST(KeywordTexts, EveryEntryHasDescriptionAndUnit) {
	// the whole table: no entry may run past the description and unit lists
	for (int c = 0; c < KeywordList::categoryCount(); ++c) {
		const int maxIdx = KeywordList::MaxIndex(ALL_CATEGORIES[c]);
		for (int v = 0; v <= maxIdx; ++v) {
			const std::string text = KeywordList::keywordText(c, v);
			if (text == ERROR_TEXT) {
				// A gap in the keyword table must also be a gap for Description, which reports it
				// by throwing.
				EXPECT_THROW(KeywordList::Description(ALL_CATEGORIES[c], v), KOR::Exception) << ALL_CATEGORIES[c] << v;
				continue;
			}
			// Keyword is the part before the first space: "COLOUR COLOR" gives "COLOUR". For a
			// single form find returns npos, and substr then keeps the whole text.
			EXPECT_EQ(KeywordList::Keyword(ALL_CATEGORIES[c], v), text.substr(0, text.find(' ')));
			bool noDesc = false;
			const std::string desc = KeywordList::Description(ALL_CATEGORIES[c], v, &noDesc);
			EXPECT_FALSE(desc.empty()) << ALL_CATEGORIES[c] << " " << v;
			if (noDesc) {
				// Without a description of its own an entry falls back to the full keyword text,
				// not just to its first form.
				EXPECT_EQ(desc, text);
			}
			EXPECT_NO_THROW(KeywordList::Unit(ALL_CATEGORIES[c], v)) << ALL_CATEGORIES[c] << " " << v;
		}
	}
}

TEST(KeywordTexts, PairsOutsideTheTable) {
	// Valid category numbers run from 0 to 33, so -1 and 34 are the nearest ones outside on either
	// side.
	EXPECT_EQ(KeywordList::keywordText(-1, 0), ERROR_TEXT);
	EXPECT_EQ(KeywordList::keywordText(34, 0), ERROR_TEXT);
	// Category 5 is "MaterialIdentification::Flags", whose value 3 is a gap inside the valid
	// range.
	EXPECT_EQ(KeywordList::keywordText(5, 3), ERROR_TEXT);
	EXPECT_EQ(KeywordList::keywordText(4, 11), "COLOUR COLOR");

	struct Case { const char * category; int index; const char * message; };
	const Case cases[] = {
		{ "MaterialIdentification::Flags", 3, "Cannot determine default unit for enumeration type 'MaterialIdentification::Flags' and index '3'." },
		{ "No::Such", 0, "Cannot determine default unit for enumeration type 'No::Such' and index '0'." }
	};
	for (const Case & c : cases) {
		try {
			KeywordList::Unit(c.category, c.index);
			// ADD_FAILURE records the failure and goes on, so the remaining rows are still tested.
			ADD_FAILURE() << c.category;
		}
		catch (KOR::Exception & ex) {
			EXPECT_TRUE(VallornTest::stackHas(ex, c.message)) << VallornTest::stackText(ex);
		}
	}
	// Description wraps an unknown category in its own message, which names both the category and
	// the index.
	try {
		KeywordList::Description("No::Such", 2);
		ADD_FAILURE();
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(VallornTest::stackHas(ex, "Cannot determine description for enumeration type 'No::Such' and index '2'."));
	}
	EXPECT_THROW(KeywordList::Keyword("MaterialIdentification::SamplingMethods", 0), KOR::Exception);
	EXPECT_THROW(KeywordList::Keyword("No::Such", 0), KOR::Exception);
	EXPECT_THROW(KeywordList::Description("MaterialIdentification::SamplingMethods", 0), KOR::Exception);
}

} // namespace
