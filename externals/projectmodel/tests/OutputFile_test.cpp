/*	Tests of output definitions. */
#include <gtest/gtest.h>

#include "VALLORN_OutputFile.h"
#include "VALLORN_OutputGrid.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::CapturingMessageHandler;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::expectStackTexts;
using VallornTest::stackTexts;

// An outdated quantity name is replaced while reading, so m_quantity differs from the text in the
// XML. The other values arrive unchanged.
TEST(OutputFile, readAndRename) {
	CapturingMessageHandler rec;
	XmlDoc doc("<OutputFile name=\"heat\">"
			   "<Quantity unit=\"W/m2\">ThermalLoadMediaFlow</Quantity>"
			   "<TimeType>Integral</TimeType><SpaceType>Mean</SpaceType>"
			   "<OutputGrid>hourly</OutputGrid></OutputFile>");
	OutputFile f;
	f.readXML(doc.root());
	EXPECT_EQ(f.m_name, "heat");
	EXPECT_EQ(f.m_quantity, "ThermalLoadGroundWaterFlow");
	EXPECT_EQ(f.m_unit, "W/m2");
	EXPECT_EQ(f.m_timeType, OutputFile::OTT_Integral);
	EXPECT_EQ(f.m_spaceType, OutputFile::OST_Mean);
	EXPECT_EQ(f.m_gridName, "hourly");
	ASSERT_EQ(rec.ofType(KOR::MSG_WARNING).size(), 1u);
	// This indexes all messages, not just the warnings, so it also requires that nothing was
	// reported before the renaming.
	EXPECT_EQ(rec.entries[0].text, "Renaming output quantity 'ThermalLoadMediaFlow' -> 'ThermalLoadGroundWaterFlow'.\n");
	EXPECT_EQ(rec.entries[0].id, "[OutputFile::readXML]");
	EXPECT_EQ(rec.entries[0].level, 1);
}

TEST(OutputFile, defaultsAndCopy) {
	OutputFile f;
	// Comparing with the literal pins the numeric default, so a change to the enumerations that
	// shifts it shows up here.
	EXPECT_EQ(f.m_timeType, 5);
	EXPECT_EQ(f.m_spaceType, 5);
	EXPECT_EQ(f.m_grid, nullptr);
	OutputGrid g;
	int slot = 0;
	f.m_grid = &g;
	f.m_runtimeSlot = &slot;
	f.m_objectIndices.insert(3);
	// Copying is shallow for the two pointers: the copy refers to the same grid and the same slot,
	// and neither is duplicated. Both must therefore outlive every copy. The index set is carried
	// over as well.
	OutputFile copy(f);
	EXPECT_EQ(copy.m_grid, &g);
	EXPECT_EQ(copy.m_runtimeSlot, &slot);
	EXPECT_EQ(copy.m_objectIndices.count(3), 1u);
}

TEST(OutputFile, readErrors) {
	struct Case { const char * xml; std::vector<std::string> stack; };
	// A missing name is reported alone, without the "Error reading OutputFile data." entry that
	// the other failures get on top. The three cases that follow each leave out one required
	// element and supply the other two. In the last case the unknown tag is reported although the
	// required elements are missing too, so tags are examined before completeness. Unlike in the
	// model settings, an unknown tag is an error here.
	const Case cases[] = {
		{ "<OutputFile><Quantity>T</Quantity></OutputFile>", { "Missing name attribute in OutputFile definition." } },
		{ "<OutputFile name=\"o\"><SpaceType>Mean</SpaceType><OutputGrid>g</OutputGrid></OutputFile>",
		  { "Missing TimeType element in output definition 'o'.", "Error reading OutputFile data." } },
		{ "<OutputFile name=\"o\"><TimeType>None</TimeType><OutputGrid>g</OutputGrid></OutputFile>",
		  { "Missing SpaceType element in output definition 'o'.", "Error reading OutputFile data." } },
		{ "<OutputFile name=\"o\"><TimeType>None</TimeType><SpaceType>Mean</SpaceType></OutputFile>",
		  { "Missing OutputGrid element in output definition 'o'.", "Error reading OutputFile data." } },
		{ "<OutputFile name=\"o\"><TimeType>None</TimeType><SpaceType>Average</SpaceType></OutputFile>",
		  { "", "Error reading OutputFile data." } },
		{ "<OutputFile name=\"o\"><Format/></OutputFile>",
		  { "Unknown XML tag with name 'Format' in OutputFile.", "Error reading OutputFile data." } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		OutputFile f;
		KOR::Exception ex = catchKORException([&] { f.readXML(doc.root()); });
		// A mismatch ends the test before back() is called, which would be undefined on an empty
		// stack.
		ASSERT_TRUE(expectStackTexts(ex, c.stack));
		EXPECT_EQ(ex.messageStack().back().m_where, "[OutputFile::readXML]");
	}
}

TEST(OutputFile, assignGridTakesFirstOfName) {
	// Two grids share the name "b", so only the address can tell which one was chosen. The pointer
	// refers to an element of this vector, which must not reallocate while the output file uses
	// it.
	std::vector<OutputGrid> grids(3);
	grids[0].m_name = "a";
	grids[1].m_name = "b";
	grids[2].m_name = "b";
	OutputFile f;
	f.m_name = "out";
	f.m_gridName = "b";
	f.assignGrid(grids);
	EXPECT_EQ(f.m_grid, &grids[1]);
	// Names are compared with case: "B" doesn't match "b", and a name without a match throws.
	f.m_gridName = "B";
	KOR::Exception ex = catchKORException([&] { f.assignGrid(grids); });
	EXPECT_STREQ(ex.what(), "Output grid 'B' referenced from output file 'out' is not defined.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[OutputFile::assignGrid]");
}
