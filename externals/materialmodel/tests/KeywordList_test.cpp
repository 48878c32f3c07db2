/*	Tests of the material keyword list. */
#include <gtest/gtest.h>

#include <string>

#include <KOR_Exception.h>

#include <MM_KeywordList.h>

#include "MM_TestHelpers.h"

using MM::KeywordList;

namespace {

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


TEST(KeywordList, TableShape) {
	EXPECT_EQ(KeywordList::categoryCount(), 34);
	EXPECT_EQ(KeywordList::entryCount(), 283);
	for (int i = 0; i < 34; ++i) {
		SCOPED_TRACE(ALL_CATEGORIES[i]);
		EXPECT_EQ(KeywordList::categoryIndex(ALL_CATEGORIES[i]), i);
	}
	EXPECT_EQ(KeywordList::categoryIndex("Nonsense::Category"), -1);
	EXPECT_EQ(KeywordList::MaxIndex("MaterialIdentification::Flags"), 256);
	EXPECT_EQ(KeywordList::MaxIndex("Material::ParaTransport"), 21);
	EXPECT_EQ(KeywordList::MaxIndex("MeasuredData::Experiments"), 128);
}


// Keyword and Enumeration are inverse on written forms, for every entry of the table.
TEST(KeywordList, KeywordEnumerationRoundTrip) {
	int entries = 0;
	for (const char * cat : ALL_CATEGORIES) {
		const int maxIdx = KeywordList::MaxIndex(cat);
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
			EXPECT_EQ(kw.find(' '), std::string::npos);
			bool deprecated = true;
			EXPECT_EQ(KeywordList::Enumeration(cat, kw, &deprecated), v);
			EXPECT_FALSE(deprecated);
			EXPECT_TRUE(KeywordList::KeywordExists(cat, kw));
		}
	}
	EXPECT_EQ(entries, 283);
}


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
		bool depr = !c.deprecated;
		EXPECT_EQ(KeywordList::Enumeration(c.cat, c.kw, &depr), c.value);
		EXPECT_EQ(depr, c.deprecated);
	}
	EXPECT_EQ(KeywordList::Keyword("Material::ParaStorage", 1), "CE");
	EXPECT_EQ(KeywordList::Keyword("MoistureStorage::Functions", 2), "Theta_l(RH)");
}


TEST(KeywordList, Errors) {
	// a value without entry in a bit-set category
	try {
		KeywordList::Keyword("MaterialIdentification::Flags", 3);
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
		KeywordList::Enumeration("Material::ParaStorage", "");
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Cannot determine enumeration value for enumeration type 'Material::ParaStorage' and keyword ''.");
		EXPECT_EQ(ex.messageStack().back().m_where, "[KeywordList::Enumeration]");
	}
	// matching is case-sensitive and exact
	EXPECT_THROW(KeywordList::Enumeration("Material::ParaStorage", "rho"), KOR::Exception);
	EXPECT_THROW(KeywordList::Enumeration("Material::ParaStorage", "RHO "), KOR::Exception);
	EXPECT_FALSE(KeywordList::KeywordExists("Material::ParaTransport", "RHO"));

	for (int which = 0; which < 3; ++which) {
		try {
			if (which == 0) KeywordList::KeywordExists("Nonsense::Category", "RHO");
			if (which == 1) KeywordList::Enumeration("Nonsense::Category", "RHO");
			if (which == 2) KeywordList::MaxIndex("Nonsense::Category");
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Invalid enumeration type 'Nonsense::Category'.");
			EXPECT_EQ(ex.messageStack().back().m_where, "[KeywordList::MaxIndex]");
		}
	}
}
