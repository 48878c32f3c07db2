/*	Tests of the colour value: packed forms, HTML and decimal texts, keyword
	lines and the written text form.
*/
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KOR_Color.h"
#include "KOR_Exception.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

namespace {

/*! "r,g,b,a" of a colour, for compact comparisons. */
std::string components(const KOR::Color & c) {
	return std::to_string(c.m_red) + "," + std::to_string(c.m_green) + "," +
			std::to_string(c.m_blue) + "," + std::to_string(c.m_alpha);
}

} // namespace


TEST(Color, PackedForms) {
	KOR::Color def;
	EXPECT_EQ(components(def), "1,1,1,1");
	EXPECT_TRUE(def.m_name.empty());

	KOR::Color c(0x80FF4010u);
	EXPECT_EQ(components(c), "255,64,16,128");
	EXPECT_EQ(c.argb(), 0x80FF4010u);

	KOR::Color bgr = KOR::Color::fromBGR(0x00102030u);
	EXPECT_EQ(components(bgr), "48,32,16,255");
	EXPECT_EQ(bgr.argb(), 0xFF302010u);
	// the high byte of a BGR value is not used
	EXPECT_EQ(components(KOR::Color::fromBGR(0xAB102030u)), "48,32,16,255");
}


TEST(Color, FromHtml) {
	struct Case { std::string m_text; std::string m_components; };
	const std::vector<Case> cases = {
		{ "#ff8000", "255,128,0,255" },
		{ "#FF8000", "255,128,0,255" },
		{ "#80ff8000", "255,128,0,128" },
		{ "#00ff8000", "255,128,0,0" },
		{ "#ffff8000", "255,128,0,255" },
		{ "#000000", "0,0,0,255" },
		// trailing blanks do not count towards the length of the six-digit form
		{ "#ff8000 \t", "255,128,0,255" },
		// reading stops at the first character that is no hexadecimal digit
		{ "#ff80zz", "0,255,128,255" },
		// decimal numbers: BGR order with alpha 255 up to 0x7FFFFFFF, ARGB above
		{ "255", "255,0,0,255" },
		{ "65280", "0,255,0,255" },
		{ "16711680", "0,0,255,255" },
		{ "4294901760", "255,0,0,255" },
		{ "2147483648", "0,0,0,128" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_text);
		KOR::Color col = KOR::Color::fromHtml(c.m_text);
		EXPECT_EQ(components(col), c.m_components);
		EXPECT_TRUE(col.m_name.empty());
	}
}


TEST(Color, FromHtmlErrors) {
	for (const std::string text : {"", "#", "#xyz", "red", "# ", "99999999999", "#1ffffffff"}) {
		SCOPED_TRACE("'" + text + "'");
		expectKORException([&]{ KOR::Color::fromHtml(text); }, "Cannot convert string into a color.", "[Color::fromHtml]");
	}
}


TEST(Color, HtmlTextRoundTrip) {
	// every alpha reads back as written, also 0 (fully transparent) and the small alphas whose
	// hexadecimal text would otherwise be shorter than eight digits
	const std::vector<unsigned int> values = { 0xFFFF8000u, 0x80123456u, 0x01ABCDEFu, 0xFF000000u, 0x10FFFFFFu,
											   0x00FF8000u, 0x00000000u, 0x01010101u, 0x0F000000u };
	for (unsigned int v : values) {
		KOR::Color c(v);
		SCOPED_TRACE(c.toHtml());
		EXPECT_EQ(KOR::Color::fromHtml(c.toHtml()), c);
		EXPECT_EQ(c.toHtml().size(), 9u);
	}
	EXPECT_EQ(KOR::Color(0xFFFF8000u).toHtml(), "#ffff8000");
	KOR::Color transparent(0x00FF8000u);
	EXPECT_EQ(transparent.toHtml(), "#00ff8000");
	EXPECT_EQ(components(KOR::Color::fromHtml(transparent.toHtml())), "255,128,0,0");
	// the default colour of a material reference (all components 1)
	EXPECT_EQ(KOR::Color().toHtml(), "#01010101");
	// hexText() keeps its six digits for alpha 0 (opaque again when read)
	EXPECT_EQ(transparent.hexText(), "#ff8000");
	EXPECT_EQ(components(KOR::Color::fromHtml(transparent.hexText())), "255,128,0,255");
	EXPECT_EQ(KOR::Color(0x01000000u).hexText(), "#01000000");
}


TEST(Color, ReadKeywordLines) {
	struct Case { std::string m_data; std::string m_components; };
	const std::vector<Case> cases = {
		{ "COLOUR = #ff8000", "255,128,0,255" },
		{ "COLOR=#80ff8000", "255,128,0,128" },
		// alpha 0 from a colour line means opaque
		{ "COLOUR = #00ff8000", "255,128,0,255" },
		{ "COLOUR = 255\r", "255,0,0,255" },
		// other keywords are ignored, a later colour line replaces an earlier one
		{ "NAME = Brick\nCOLOUR = #ff0000\nCOLOUR = #0000ff\n", "0,0,255,255" },
		// keywords are case-sensitive
		{ "colour = #ff0000", "1,1,1,1" },
		{ "", "1,1,1,1" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_data);
		KOR::Color col;
		col.read(c.m_data);
		EXPECT_EQ(components(col), c.m_components);
	}
}


TEST(Color, ReadErrors) {
	struct Case { std::string m_data; std::string m_inner; std::string m_before; };
	const std::vector<Case> cases = {
		{ "COLOUR = red", "Invalid parameter for keyword COLOUR.", "1,1,1,1" },
		{ "just text", "Keyword expected", "1,1,1,1" },
		// an empty line between keyword lines is an error as well
		{ "COLOUR = #ff0000\n\nNAME = x", "Keyword expected", "255,0,0,255" },
		// a colour set by an earlier line stays when a later line fails
		{ "COLOUR = #00ff00\nCOLOUR = #", "Invalid parameter for keyword COLOUR.", "0,255,0,255" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_data);
		KOR::Color col;
		const KOR::Exception ex = expectKORException([&]{ col.read(c.m_data); },
													 "Error reading colour from data:\n" + c.m_data, "[Color::read]");
		// the conversion's own message is not kept
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(ex.messageStack()[0].m_what, c.m_inner);
		EXPECT_EQ(ex.messageStack()[0].m_where, "[Color::read]");
		EXPECT_EQ(components(col), c.m_before);
	}
}


TEST(Color, WriteKeywordLineReadsBack) {
	KOR::Color c(0x80123456u);
	std::stringstream strm;
	c.write(strm, 2);
	EXPECT_EQ(strm.str(), "  COLOUR                   = #80123456\n");
	KOR::Color back;
	std::string line = strm.str();
	back.read(line.substr(0, line.size() - 1));
	EXPECT_EQ(back, c);
}
