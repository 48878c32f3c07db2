/*	Tests of the material identification and category. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Color.h>
#include <KOR_Exception.h>

#include <MM_MaterialCategory.h>
#include <MM_MaterialIdentification.h>

#include "MM_TestHelpers.h"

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


TEST(MaterialIdentification, DefaultColourRotation) {
	const unsigned int bgr[5] = { 0x604040, 0x209040, 0xa02050, 0xf0f010, 0x1010ff };
	std::vector<KOR::Color> colours;
	for (int i = 0; i < 6; ++i)
		colours.push_back(MaterialIdentification().m_color);
	// consecutive identifications take consecutive entries; the sixth repeats the first
	EXPECT_EQ(colours[5], colours[0]);
	int start = -1;
	for (int k = 0; k < 5; ++k)
		if (colours[0] == KOR::Color::fromBGR(bgr[k]))
			start = k;
	ASSERT_GE(start, 0);
	for (int i = 0; i < 5; ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(colours[i], KOR::Color::fromBGR(bgr[(start + i) % 5]));
	}
	// copies do not advance the rotation; clear keeps the colour
	MaterialIdentification a;
	MaterialIdentification b(a);
	MaterialIdentification c;
	EXPECT_EQ(c.m_color, KOR::Color::fromBGR(bgr[(start + 7) % 5]));
	b.clear();
	EXPECT_EQ(b.m_color, a.m_color);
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
