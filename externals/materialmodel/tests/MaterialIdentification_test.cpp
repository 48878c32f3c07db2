/*	Tests of the material identification and category. */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <KOR_Color.h>
#include <KOR_Exception.h>

#include <MM_Material.h>
#include <MM_MaterialCategory.h>
#include <MM_MaterialIdentification.h>

#include "MM_TestHelpers.h"
#include "VallornTestSupport.h"

using MM::MaterialCategory;
using MM::MaterialIdentification;
using MMTest::MessageRecorder;

TEST(MaterialCategory, Set) {
	struct Case { const char * text; int first, second, third; int warnings; };
	const Case cases[] = {
		{ "BRICK, PLASTER",		3, 2, 0, 0 },
		{ "3 2",				3, 2, 0, 0 },
		{ "BRICK -",			3, 0, 0, 0 },
		{ "BRICK, Nonsense",	3, 0, 0, 1 },
		{ "INSULATION,TIMBER,SOIL", 6, 8, 10, 0 },
		{ "5, 4, Bad",			5, 4, 0, 1 },
		{ "MISC",				13, 0, 0, 0 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		MessageRecorder rec;
		MaterialCategory cat;
		cat.set(c.text);
		EXPECT_EQ(cat.m_first, c.first);
		EXPECT_EQ(cat.m_second, c.second);
		EXPECT_EQ(cat.m_third, c.third);
		EXPECT_EQ(cat.m_text, c.text);
		EXPECT_EQ(rec.count(KOR::MSG_WARNING), c.warnings);
	}
}


TEST(MaterialCategory, SetFailures) {
	for (const char * text : { "0", "Nonsense", "" }) {
		SCOPED_TRACE(text);
		MessageRecorder rec;
		MaterialCategory cat;
		try {
			cat.set(text);
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Invalid parameter value '" + std::string(text) + "' for keyword 'CATEGORY'!");
			EXPECT_EQ(ex.messageStack().back().m_where, "[MaterialCategory::set]  ");
		}
		EXPECT_EQ(rec.count(KOR::MSG_ERROR), 1);
	}
}


TEST(MaterialCategory, DefaultHatching) {
	const int expected[14] = { 13, 11, 9, 5, 3, 3, 10, 9, 6, 13, 0, 12, 11, 8 };
	for (int c = 0; c < 14; ++c) {
		SCOPED_TRACE(c);
		EXPECT_EQ(MaterialCategory(c, 0, 0).defaultHatching(), expected[c]);
	}
	EXPECT_EQ(MaterialCategory(99, 0, 0).defaultHatching(), 13);
}


/*! A V6 material file with only an identification section. */
std::string identificationOnlyFile(const std::string & identLines) {
	return std::string("V6MARLZ! 006.002\n\n[IDENTIFICATION]\n") + identLines + "\n";
}

TEST(MaterialIdentification, ColourOfAMaterialWithoutOneDependsOnTheMaterialAlone) {
	const unsigned int bgr[5] = { 0x604040, 0x209040, 0xa02050, 0xf0f010, 0x1010ff };
	VallornTest::TempDir dir("mm_colour");
	const std::string brick = dir.writeFile("Brick_11.m6", identificationOnlyFile("  NAME = EN: Brick"));
	const std::string lime = dir.writeFile("Lime_12.m6", identificationOnlyFile("  NAME = EN: Lime plaster"));
	const std::string nameless = dir.writeFile("Nameless_13.m6", identificationOnlyFile("  COUNTRY = DE"));
	const std::string coloured = dir.writeFile("Coloured_14.m6",
		identificationOnlyFile("  NAME = EN: Brick\n  COLOUR = #ff102030"));

	// reads the files in the given order into one reused material, with unrelated
	// identifications made in between, and returns the colour of each file
	auto coloursInOrder = [&](const std::vector<std::string> & files) {
		std::map<std::string, KOR::Color> colours;
		MM::Material m;
		for (const std::string & f : files) {
			MaterialIdentification unrelated;
			(void)unrelated;
			m.read(KOR::Path(f));
			colours[f] = m.m_identification.m_color;
		}
		return colours;
	};
	const auto forward = coloursInOrder({ coloured, brick, lime, nameless });
	const auto backward = coloursInOrder({ nameless, lime, brick, coloured, brick });
	for (const std::string & f : { brick, lime, nameless, coloured }) {
		SCOPED_TRACE(f);
		EXPECT_EQ(forward.at(f), backward.at(f));
	}
	// the file's own colour wins, and a colour read before does not stay with the next file
	EXPECT_EQ(forward.at(coloured), KOR::Color::fromHtml("#ff102030"));
	EXPECT_EQ(forward.at(brick), MaterialIdentification::derivedColor(KOR::MultiLanguageString("EN: Brick"), 11));
	// without a name the ID decides
	EXPECT_EQ(forward.at(nameless), MaterialIdentification::derivedColor(KOR::MultiLanguageString(), 13));

	// derived colours come from the default set, and different names spread over it
	std::set<unsigned int> used;
	for (int i = 0; i < 20; ++i) {
		const KOR::Color c = MaterialIdentification::derivedColor(KOR::MultiLanguageString("EN: Material " + std::to_string(i)), 0);
		bool known = false;
		for (unsigned int k : bgr)
			if (c == KOR::Color::fromBGR(k)) {
				known = true;
				used.insert(k);
			}
		EXPECT_TRUE(known) << i;
	}
	EXPECT_GT(used.size(), 2u);
	// same name, same colour, whatever the ID; no name: the ID decides
	EXPECT_EQ(MaterialIdentification::derivedColor(KOR::MultiLanguageString("EN: Brick"), 1),
			  MaterialIdentification::derivedColor(KOR::MultiLanguageString("EN: Brick"), 2));
	std::set<unsigned int> byId;
	for (int id = 1; id <= 20; ++id)
		byId.insert(MaterialIdentification::derivedColor(KOR::MultiLanguageString(), id).argb());
	EXPECT_GT(byId.size(), 2u);

	// new identifications all start with the same colour; clear keeps it
	MaterialIdentification a, b;
	EXPECT_EQ(a.m_color, b.m_color);
	EXPECT_EQ(a.m_color, KOR::Color::fromBGR(bgr[0]));
	b.m_color = KOR::Color::fromBGR(bgr[3]);
	b.clear();
	EXPECT_EQ(b.m_color, KOR::Color::fromBGR(bgr[3]));
	EXPECT_EQ(KOR::Color::fromBGR(0x209040).m_red, 0x40);
}


TEST(MaterialIdentification, ReadLines) {
	MessageRecorder rec;
	MaterialIdentification id;
	id.read({
		"NAME = en:Brick|de:Ziegel",
		"SOURCE = en:Lab",
		"COLOR = #ff8000",
		"FLAGS = AIR_TIGHT",
		"FLAGS = VAPOR_TIGHT",
		"HATCHING = 27",
		"DBTYPE = 1, 4,7",
		"QUALITY_FLAGS = ff",
		"CATEGORY = BRICK, PLASTER",
		"SAMPLING_METHOD = S_CAST_KOR",
		"USE_INSTEAD = 42",
		"IMAGE = images/brick.png",
		"UNKNOWN_KEY = 5"
	});
	EXPECT_EQ(id.m_name.string("en"), "Brick");
	EXPECT_EQ(id.m_name.string("de"), "Ziegel");
	EXPECT_EQ(id.m_laboratory.string("en"), "Lab");
	EXPECT_EQ(id.m_color.m_red, 255);
	EXPECT_EQ(id.m_color.m_green, 128);
	EXPECT_EQ(id.m_color.m_blue, 0);
	EXPECT_EQ(id.m_flags, 6);
	EXPECT_EQ(id.m_hatching, 13);
	EXPECT_EQ(id.m_dataSets, std::vector<int>({1, 4, 7}));
	EXPECT_EQ(id.m_qualityFlags, 255u);
	EXPECT_EQ(id.m_category.m_first, 3);
	EXPECT_EQ(id.m_category.m_second, 2);
	EXPECT_EQ(id.m_samplingMethod, 4);
	EXPECT_EQ(id.m_useInstead, 42);
	EXPECT_EQ(id.m_image.str(), "images/brick.png");
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Invalid keyword found in identification section 'UNKNOWN_KEY'."), 1);

	MaterialIdentification h;
	h.readLine("HATCHING = -1");
	EXPECT_EQ(h.m_hatching, 13);
	h.readLine("HATCHING = 5");
	EXPECT_EQ(h.m_hatching, 5);

	id.clear();
	EXPECT_EQ(id.m_flags, 0);
	EXPECT_EQ(id.m_hatching, 13);
	EXPECT_EQ(id.m_aquisitionID, -1);
	EXPECT_EQ(id.m_frostDamageCheck, -1);
	EXPECT_TRUE(id.m_dataSets.empty());
	EXPECT_EQ(id.m_name.string("en"), "");
}


TEST(MaterialIdentification, ReadErrors) {
	struct Case { const char * line; const char * innermost; };
	const Case cases[] = {
		{ "NAME", "Expected keyword, got 'NAME'!" },
		{ "NAME =  ", "Missing value for keyword 'NAME'!" },
		{ "FLAGS = WATERTIGHT", "Cannot determine enumeration value for enumeration type 'MaterialIdentification::Flags' and keyword 'WATERTIGHT'." },
		{ "QUALITY_FLAGS = xyz", "Invalid parameter value 'xyz' for keyword 'QUALITY_FLAGS'!" },
		{ "USE_INSTEAD = abc", "Could not convert 'abc' into value." },
		{ "DBTYPE = 1, x", "Could not convert 'x' into value." },
		{ "SAMPLING_METHOD = S_UNKNOWN", "" },
		{ "COLOUR = nocolour", "" },
		{ "CATEGORY = 0", "" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.line);
		MessageRecorder rec;
		MaterialIdentification id;
		try {
			id.read({ c.line });
			FAIL() << "expected exception";
		}
		catch (KOR::Exception & ex) {
			if (c.innermost[0] != '\0') {
				EXPECT_EQ(ex.messageStack().front().m_what, c.innermost);
			}
			EXPECT_STREQ(ex.what(), "Error reading material identification section!");
			EXPECT_EQ(ex.messageStack().back().m_where, "[MaterialIdentification::read]");
		}
	}
	// the flag failure names the token and the keyword
	MessageRecorder rec;
	MaterialIdentification id;
	try {
		id.setFlags("AIR BOGUS");
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid parameter value 'BOGUS' for keyword 'FLAGS'!");
		EXPECT_EQ(ex.messageStack().back().m_where, "[MaterialIdentification::setFlags]  ");
	}
	EXPECT_EQ(id.m_flags, 1);
}


TEST(MaterialIdentification, PreV6Lines) {
	MessageRecorder rec;
	MaterialIdentification id;
	id.readPreV6({
		"UNIQUE_ID = 17",
		"NAME = Old brick",
		"FLAGS = AIRTIGHT",
		"FLAGS = WATERTIGHT ONLY_HYGROSCOPIC BOGUS",
		"SAMPLINGDATE = 1999-01-01",
		"DATE = 1998-12-31",
		"SAMPLINGMETHOD = 1",
		"SOURCE = Some lab",
		"CLASSIFICATION = 4 stones",
		"CATEGORY = BRICK",
		"MASTERFORMAT2 = x",
		"DBTYPE = MASONRY,Unknown,GENERIC",
		"DEPRICATED_STATE = 12",
		"COUNTRY = DE",
		"WHATEVER = 3",
		"PRODUCER = "
	});
	EXPECT_EQ(id.m_name.string("en", true), "Old brick");
	EXPECT_EQ(id.m_flags, 8);							// the second FLAGS line replaces the first
	EXPECT_EQ(id.m_samplingDate, "1999-01-01");
	EXPECT_NE(id.m_date, "1998-12-31");					// the date of reading is used
	EXPECT_FALSE(id.m_date.empty());
	EXPECT_EQ(id.m_laboratory.string("en", true), "Some lab");
	EXPECT_EQ(id.m_category.m_first, 3);				// CATEGORY after CLASSIFICATION wins
	EXPECT_EQ(id.m_hatching, 5);						// from the category: Masonry
	EXPECT_EQ(id.m_dataSets, std::vector<int>({5, 1}));
	EXPECT_EQ(id.m_useInstead, 12);
	EXPECT_EQ(id.m_country, "DE");
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "Flag ONLY_HYGROSCOPIC is no longer supported! Skipping it now."), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "An unsigned int must be selected for sampling method!"), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "CLASSIFICATION is obsolete!"), 1);
	EXPECT_EQ(rec.count(KOR::MSG_WARNING, "MASTERFORMAT2N is obsolete!"), 1);
	EXPECT_EQ(rec.count(KOR::MSG_ERROR), 1);			// the unknown flag BOGUS

	MaterialIdentification c;
	c.readPreV6({ "CLASSIFICATION = 6" });
	EXPECT_EQ(c.m_category.m_first, 6);
	EXPECT_EQ(c.m_hatching, 10);

	// an empty FLAGS value clears the flags
	MaterialIdentification f;
	f.m_flags = 5;
	f.readLinePreV6("FLAGS = ");
	EXPECT_EQ(f.m_flags, 0);

	try {
		MaterialIdentification bad;
		bad.readPreV6({ "NAME = x", "no equals sign" });
		FAIL() << "expected exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messageStack().front().m_what, "Expected keyword, got 'no equals sign'!");
		EXPECT_STREQ(ex.what(), "Error reading basic parameters from string:\n-----\nNAME = xno equals sign\n-----\n");
		EXPECT_EQ(ex.messageStack().back().m_where, "[Material::readASCIIPreV6Parameters]");
	}
}
