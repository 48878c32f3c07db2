/*	Writing the Discretization section and assignment ranges. */
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "VALLORN_Disc.h"

#include "XMLTestHelpers.h"

using VallornTest::WrittenXml;
using VallornTest::separatorText;

namespace {

// Each call writes into a document of its own, so the returned text holds just what writeXML added
// for this grid.
std::string written(const VALLORN::Disc & d) {
	WrittenXml x;
	d.writeXML(x.root());
	return x.text();
}

} // namespace


TEST(DiscWriter, defaultGridWritesNothing) {
	EXPECT_EQ(written(VALLORN::Disc()), "");
}


TEST(DiscWriter, stepsAndRotation) {
	VALLORN::Disc d;
	// In double arithmetic 0.65 * 0.001 is not 0.00065 but 0.0006500000000000001, so the expected
	// text shows that the writer keeps enough digits to recover the exact value.
	d.m_xSteps.m_values = { 0.65 * 0.001, 0.01 };
	EXPECT_EQ(written(d), "<!--Discretization data (grid and sketches)--><Discretization>"
						  "<XSteps unit=\"m\">0.0006500000000000001 0.01 </XSteps></Discretization>" + separatorText());
	d.m_ySteps.m_values = { 0.5 };
	// Two z widths differ from the default of one step, so the z vector has to appear in the text
	// as well.
	d.m_zSteps.m_values = { 1, 1 };
	d.m_thetaZ.set("ThetaZ", 30.5, "Deg");
	EXPECT_EQ(written(d), "<!--Discretization data (grid and sketches)--><Discretization>"
						  "<XSteps unit=\"m\">0.0006500000000000001 0.01 </XSteps><YSteps unit=\"m\">0.5 </YSteps>"
						  "<ZSteps unit=\"m\">1 1 </ZSteps><KOR:Parameter name=\"ThetaZ\" unit=\"Deg\">30.5</KOR:Parameter>"
						  "</Discretization>" + separatorText());

	// everything reads back as it was: the widths exactly, the rotation with its unit
	WrittenXml x;
	d.writeXML(x.root());
	VALLORN::Disc back;
	back.readXML(x.root()->FirstChildElement("Discretization"));
	EXPECT_EQ(back.m_xSteps.m_values, d.m_xSteps.m_values);
	EXPECT_EQ(back.m_ySteps.m_values, d.m_ySteps.m_values);
	EXPECT_EQ(back.m_zSteps.m_values, d.m_zSteps.m_values);
	EXPECT_FALSE(back.m_thetaZ != d.m_thetaZ);
}


TEST(DiscWriter, maximumElementWidthReadsBackInItsUnit) {
	VALLORN::Disc d;
	d.m_maxElementWidth.set("MaxElementWidth", 5, "mm");
	// a grid of default steps is written for the setting alone
	EXPECT_EQ(written(d), "<!--Discretization data (grid and sketches)--><Discretization>"
						  "<KOR:Parameter name=\"MaxElementWidth\" unit=\"mm\">5</KOR:Parameter>"
						  "</Discretization>" + separatorText());
	WrittenXml x;
	d.writeXML(x.root());
	VALLORN::Disc back;
	// readXML throws when the x vector is empty after reading. The width set beforehand stays in
	// place because the section has no XSteps element.
	back.m_xSteps.m_values = {1};	// the section holds no x steps here
	back.readXML(x.root()->FirstChildElement("Discretization"));
	// The value is held in metres and the unit of the file is kept beside it: 5 mm is stored as
	// 0.005 and can be written as 5 mm again.
	EXPECT_DOUBLE_EQ(back.m_maxElementWidth.m_value, 0.005);
	EXPECT_EQ(back.m_maxElementWidth.m_ioUnit.name(), "mm");
}


TEST(RangeWriter, planeAndSpatialRanges) {
	// The arguments are i, j, k of the first corner, then of the last. With both k at 0 the short
	// form of four numbers is written; a last k of 5 needs all six.
	const struct { VALLORN::Range range; const char * text; } cases[] = {
		{ VALLORN::Range(1, 2, 0, 3, 4, 0), "<Range>1 2 3 4</Range>" },
		{ VALLORN::Range(1, 2, 0, 3, 4, 5), "<Range>1 2 0 3 4 5</Range>" },
	};
	for (const auto & c : cases) {
		WrittenXml x;
		c.range.writeXML(x.root());
		EXPECT_EQ(x.text(), c.text);
		VALLORN::Range back;
		back.readXML(x.root()->FirstChildElement());
		// For the short form this holds only if reading sets both k to 0.
		EXPECT_EQ(back, c.range);
	}
}
