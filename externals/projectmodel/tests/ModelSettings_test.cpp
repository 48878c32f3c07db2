/*	Tests of the salt and pollutant model settings. */
#include <gtest/gtest.h>

#include "VALLORN_ModelSettingsSalt.h"
#include "VALLORN_ModelSettingsVOC.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::ModelSettingsSalt;
using VALLORN::ModelSettingsVOC;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

// Defaults are checked on a fresh object before the same object is read, so values that the XML
// doesn't mention can be seen to survive readXML().
TEST(ModelSettingsSalt, DefaultsAndReading) {
	ModelSettingsSalt s;
	EXPECT_TRUE(s.m_saltDatabase.str().empty());
	EXPECT_TRUE(s.m_saltSpeciesIDs.empty());
	EXPECT_TRUE(s.m_generateOutputs);
	EXPECT_TRUE(s.m_reservedParameter.m_name.empty());

	XmlDoc doc("<ModelSettingsSalt><SaltDatabase>${Install Directory}/salts/</SaltDatabase>"
			   "<SaltSpeciesIDs>Na+ Cl- NaCl</SaltSpeciesIDs><Other/></ModelSettingsSalt>");
	// The handler has to exist before readXML() runs, because it collects the warning that is
	// raised during reading.
	VallornTest::CapturingMessageHandler rec;
	s.readXML(doc.root());
	// The placeholder stays in the path as written; reading doesn't replace it with a directory.
	EXPECT_EQ(s.m_saltDatabase, KOR::Path("${Install Directory}/salts/"));
	EXPECT_EQ(s.m_saltSpeciesIDs, "Na+ Cl- NaCl");
	EXPECT_TRUE(s.m_generateOutputs);
	const auto warnings = rec.ofType(KOR::MSG_WARNING);
	// ASSERT stops the test here if the count is wrong, since the next line indexes the first
	// warning.
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_EQ(warnings[0].text, "Unknown element 'Other' in 'ModelSettingsSalt' section.");
}

TEST(ModelSettingsVOC, MaterialMapping) {
	// Four elements give three map entries. "Plaster==A==B" is split at the first separator only,
	// so the value is "A==B". An empty left side is a legal key. The first Brick line has blanks
	// and a tab around its key, yet the later "Brick==Brick 2" replaces it, which shows that the
	// key is trimmed before it is stored.
	XmlDoc doc("<ModelSettingsVOC>"
			   "<VOCDatabase>${Project Directory}/voc.db</VOCDatabase>"
			   "<VOCID>Toluene</VOCID>"
			   "<MaterialMapping>  Brick \t==  Clay brick\r</MaterialMapping>"
			   "<MaterialMapping>Plaster==A==B</MaterialMapping>"
			   "<MaterialMapping>==Default</MaterialMapping>"
			   "<MaterialMapping>Brick==Brick 2</MaterialMapping>"
			   "</ModelSettingsVOC>");
	ModelSettingsVOC v;
	v.readXML(doc.root());
	EXPECT_EQ(v.m_vocDatabase, KOR::Path("${Project Directory}/voc.db"));
	EXPECT_EQ(v.m_vocID, "Toluene");
	const std::map<std::string, std::string> expected{
		{"", "Default"}, {"Brick", "Brick 2"}, {"Plaster", "A==B"}};
	EXPECT_EQ(v.m_materialMapping, expected);
}

TEST(ModelSettingsVOC, Errors) {
	// A single "=" doesn't count as the separator, so "Brick=Clay" fails just as "Brick" does.
	for (const char * text : { "Brick=Clay", "=", "Brick" }) {
		SCOPED_TRACE(text);
		XmlDoc doc(std::string("<ModelSettingsVOC><MaterialMapping>") + text + "</MaterialMapping></ModelSettingsVOC>");
		ModelSettingsVOC v;
		KOR::Exception ex = catchKORException([&] { v.readXML(doc.root()); });
		EXPECT_EQ(stackTexts(ex), (std::vector<std::string>{
			"Invalid format of value'" + std::string(text) + "' for 'MaterialMapping' parameter, expected == separator.",
			"Invalid format of xml element 'MaterialMapping' in section 'ModelSettingsVOC'"}));
		// The stack runs from the innermost cause to the outermost context, so back() is the entry
		// added by readXML().
		EXPECT_EQ(ex.messageStack().back().m_where, "[ModelSettingsVOC::readXML]");
	}
	// An unknown element is only a warning and reading goes on, whereas a malformed mapping
	// throws.
	XmlDoc doc("<ModelSettingsVOC><Unknown/></ModelSettingsVOC>");
	VallornTest::CapturingMessageHandler rec;
	ModelSettingsVOC v;
	v.readXML(doc.root());
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	EXPECT_EQ(rec.ofType(KOR::MSG_WARNING)[0].text, "Unknown element 'Unknown' in 'ModelSettingsVOC' section.");
}

TEST(ModelSettings, Comparison) {
	ModelSettingsSalt salt;
	ModelSettingsSalt salt2;
	salt2.m_generateOutputs = false;	// not part of the project file, not compared
	EXPECT_FALSE(salt != salt2);
	salt2.m_saltSpeciesIDs = "Na+";
	EXPECT_TRUE(salt != salt2);

	ModelSettingsVOC voc;
	ModelSettingsVOC voc2;
	EXPECT_TRUE(voc == voc2);
	voc2.m_materialMapping["Brick"] = "Clay";
	EXPECT_TRUE(voc != voc2);
}
