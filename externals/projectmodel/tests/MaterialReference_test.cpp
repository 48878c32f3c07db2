/*	Tests of material references of the Materials section. */
#include <gtest/gtest.h>

#include "VALLORN_MaterialReference.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using VALLORN::MaterialReference;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::stackTexts;

// The default colour is not all zero: red and alpha are both 1. Compare with KOR::Color() rather
// than with zero to find out whether a colour was set.
TEST(MaterialReference, Defaults) {
	MaterialReference m;
	EXPECT_TRUE(m.m_name.empty());
	EXPECT_TRUE(m.m_filePath.str().empty());
	EXPECT_EQ(m.m_color, KOR::Color());
	EXPECT_EQ(m.m_color.m_red, 1);
	EXPECT_EQ(m.m_color.m_alpha, 1);
	EXPECT_EQ(m.m_hatchCode, 0);
}

TEST(MaterialReference, ReadXML) {
	XmlDoc doc("<MaterialReference name=\"Brick\" color=\"#ff8000\" hatchCode=\"13px\">"
			   "${Material Database}/Brick_12.m6</MaterialReference>");
	MaterialReference m;
	m.readXML(doc.root());
	EXPECT_EQ(m.m_name, "Brick");
	EXPECT_EQ(m.m_color, KOR::Color::fromHtml("#ff8000"));
	// The hex pairs ff, 80 and 00 give 255, 128 and 0.
	EXPECT_EQ(m.m_color.m_red, 255);
	EXPECT_EQ(m.m_color.m_green, 128);
	EXPECT_EQ(m.m_color.m_blue, 0);
	// The attribute is 13px: the leading number is taken and the text after it is ignored.
	EXPECT_EQ(m.m_hatchCode, 13);
	EXPECT_EQ(m.m_filePath, KOR::Path("${Material Database}/Brick_12.m6"));

	// without optional attributes: empty name, default colour and hatch code, empty path
	XmlDoc bare("<MaterialReference/>");
	MaterialReference b;
	// Preset so that the empty name below shows that readXML resets a missing attribute instead of
	// keeping the old value.
	b.m_name = "old";
	b.readXML(bare.root());
	EXPECT_TRUE(b.m_name.empty());
	EXPECT_EQ(b.m_color, KOR::Color());
	EXPECT_EQ(b.m_hatchCode, 0);
	EXPECT_TRUE(b.m_filePath.str().empty());
}

TEST(MaterialReference, Errors) {
	{
		XmlDoc doc("<MaterialReference name=\"a\" color=\"#zz\">m.m6</MaterialReference>");
		MaterialReference m;
		KOR::Exception ex = catchKORException([&] { m.readXML(doc.root()); });
		std::vector<std::string> texts = stackTexts(ex);
		// Has to hold before texts[1] is read. The stack runs from the inside out: entry 0 comes
		// from Color::fromHtml, entry 1 is added by readXML.
		ASSERT_EQ(texts.size(), 2u);	// the colour error is kept below
		EXPECT_EQ(texts[1], "Error decoding color from string '#zz'.");
		EXPECT_EQ(ex.messageStack()[0].m_where, "[Color::fromHtml]");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[MaterialReference::readXML]");
	}
	{
		XmlDoc doc("<MaterialReference name=\"a\" hatchCode=\"dots\">m.m6</MaterialReference>");
		MaterialReference m;
		KOR::Exception ex = catchKORException([&] { m.readXML(doc.root()); });
		// Unlike 13px, dots has no leading number. The error arises in readXML itself, so there is
		// just one entry.
		EXPECT_EQ(stackTexts(ex), std::vector<std::string>{"Error decoding hatch code from string 'dots'."});
		EXPECT_EQ(ex.messageStack()[0].m_where, "[MaterialReference::readXML]");
	}
}
