/*	The "Sketch2DOptions" element and the stored chain descriptions inside it. */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <VallornTestSupport.h>

#include "V2D_ConstructionViewSettings.h"

namespace {

/*! Options written into a document and printed. */
std::string written(const ConstructionViewSettings & s) {
	TiXmlDocument doc;
	// The document takes ownership of the element in LinkEndChild and deletes it with itself, so
	// there is no delete here.
	TiXmlElement * root = new TiXmlElement("Sketch");
	doc.LinkEndChild(root);
	s.writeXML(root);
	TiXmlPrinter printer;
	doc.Accept(&printer);
	return printer.CStr();
}


/*! Reads options from a text that holds one "Sketch" element around the options. */
void readFrom(ConstructionViewSettings & s, const std::string & xml) {
	TiXmlDocument doc;
	doc.Parse(xml.c_str());
	// A failed assertion ends only this helper: text that does not parse is reported and never
	// reaches readXML, but the calling test carries on.
	ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
	// The outer element is passed, not the options element itself: readXML looks for
	// "Sketch2DOptions" below it, which is why the test texts always have both levels.
	s.readXML(doc.RootElement());
}


std::string options(const std::string & children) {
	return "<Sketch><Sketch2DOptions>" + children + "</Sketch2DOptions></Sketch>";
}


MeasurementChainInfo chain(int orientation, std::vector<MeasurementChainElementInfo> elements) {
	MeasurementChainInfo c;
	c.m_orientation = orientation;
	c.m_elements = elements;
	return c;
}


// Gives filled options with chains and all three style lists. They are built afresh on each call,
// so a test can read into one copy and compare it with a second call's result as the untouched
// state.
ConstructionViewSettings changedSettings() {
	ConstructionViewSettings s;
	s.m_objectVisibilities = {{V2D::Grey, V2D::Visible, V2D::Hidden, V2D::Visible, V2D::Grey, V2D::Visible}};
	s.m_backgroundColor = QColor(10, 20, 30);
	s.m_gridColor = QColor(200, 100, 0);
	s.m_gridVisible = true;
	s.m_labelFontSize = 14;
	s.m_labelUnit = "cm";
	s.m_lineWidth = 3;
	s.m_chainSpacing = 40;
	s.m_reportScaleFactor = 0.75;
	s.m_reportLabelScaleFactor = 2.25;
	MeasurementChainElementInfo edge;
	edge.m_isMaterial = false;
	edge.m_xStart = 0; edge.m_yStart = 2; edge.m_xEnd = 1; edge.m_yEnd = 2;
	edge.m_edgeDirection = 1; edge.m_edgeType = 0;
	MeasurementChainElementInfo mat;
	mat.m_xStart = 0; mat.m_yStart = 0; mat.m_xEnd = 3; mat.m_yEnd = 1;
	s.m_measurementChains = {chain(1, {mat, edge}), chain(2, {mat})};
	V2D::AreaStyle st;
	st.m_color = QColor(0, 128, 255);
	st.m_alpha = 200;
	st.m_brush = Qt::CrossPattern;
	st.m_visible = false;
	s.m_sourceStyles["Heating"] = st;
	s.m_outputStyles["Temperature"] = V2D::AreaStyle();
	s.m_initialStyles["Start"] = st;
	return s;
}


TEST(SketchOptions, DefaultsRoundTripWithSixVisibilityNumbers) {
	std::string xml = written(ConstructionViewSettings());
	// The numbers mean 0 visible, 1 grey and 2 hidden, so by default the first three groups show
	// and the last three do not.
	EXPECT_NE(xml.find("<ObjectsVisibility>0 0 0 2 2 2</ObjectsVisibility>"), std::string::npos) << xml;
	EXPECT_NE(xml.find("<!--Options for one 2D sketch used in 2D report-->"), std::string::npos);
	EXPECT_NE(xml.find("<ReportScaleFactor>1</ReportScaleFactor>"), std::string::npos);
	EXPECT_NE(xml.find("<ReportLabelScaleFactor>4.5</ReportLabelScaleFactor>"), std::string::npos);
	EXPECT_NE(xml.find("<MeasurementChains"), std::string::npos);
	ConstructionViewSettings back;
	readFrom(back, xml);
	EXPECT_EQ(back, ConstructionViewSettings());
}


TEST(SketchOptions, ChangedOptionsRoundTripWithChainsAndStyles) {
	ConstructionViewSettings s = changedSettings();
	// The colour read back must be the opaque one; it is then replaced by the original so that the
	// remaining options can be compared in one go.
	s.m_backgroundColor.setAlpha(80); // alpha is not written
	std::string xml = written(s);
	// Colour and transparency are separate attributes. QColor(0, 128, 255) becomes #0080ff, as 128
	// is hexadecimal 80, and Qt::CrossPattern is written as its enum value 11.
	EXPECT_NE(xml.find("<SourceStyle Name=\"Heating\" Color=\"#0080ff\" Alpha=\"200\" Brush=\"11\" Visible=\"false\""),
			  std::string::npos) << xml;
	EXPECT_NE(xml.find("<!--Parameter for a complete measurement chain-->"), std::string::npos);
	ConstructionViewSettings back;
	readFrom(back, xml);
	EXPECT_EQ(back.m_backgroundColor, QColor(10, 20, 30));
	back.m_backgroundColor = s.m_backgroundColor;
	EXPECT_EQ(back, s);
	EXPECT_EQ(back.m_measurementChains[0].m_elements[1].m_edgeType, 0);
}


struct VisibilityCase {
	const char *		name;
	std::string			children;
	ObjectVisibilities	expected;
};

void PrintTo(const VisibilityCase & c, std::ostream * os) { *os << c.name; }

class VisibilityText : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(VisibilityText, Groups) {
	ConstructionViewSettings s;
	// Starting with all groups visible shows which ones the reading leaves alone: a group without
	// a number must stay visible.
	s.m_objectVisibilities = V2D::allVisible();
	readFrom(s, options(GetParam().children));
	EXPECT_EQ(s.m_objectVisibilities, GetParam().expected);
}

const V2D::ObjectsVisibility V = V2D::Visible, G = V2D::Grey, H = V2D::Hidden;

// Five numbers serve six groups by using the fourth for both group 3 and group 4: 0 1 0 2 1 gives
// V, G, V, H, H, G. Without a style list element the last three groups are hidden whatever their
// numbers say; an empty list is enough to prevent this. A number outside 0 to 2 falls back to the
// default of its own group, so 7 in first place gives Visible and -1 in fourth place gives Hidden.
INSTANTIATE_TEST_SUITE_P(Cases, VisibilityText, ::testing::Values(
	VisibilityCase{"five_numbers", "<ObjectsVisibility>0 1 0 2 1</ObjectsVisibility><SourceStyles/>",
				   {{V, G, V, H, H, G}}},
	VisibilityCase{"six_numbers_with_style_list", "<ObjectsVisibility>1 0 1 0 0 1</ObjectsVisibility><SourceStyles/>",
				   {{G, V, G, V, V, G}}},
	VisibilityCase{"no_style_list_hides_conditions", "<ObjectsVisibility>1 0 1 0 0 1</ObjectsVisibility>",
				   {{G, V, G, H, H, H}}},
	VisibilityCase{"three_numbers_keep_rest", "<ObjectsVisibility>2 2 2</ObjectsVisibility><OutputStyles/>",
				   {{H, H, H, V, V, V}}},
	VisibilityCase{"seven_is_group_default", "<ObjectsVisibility>7 0 0 -1 1 1</ObjectsVisibility><SourceStyles/>",
				   {{V, V, V, H, G, G}}}),
	[](const ::testing::TestParamInfo<VisibilityCase> & i) { return std::string(i.param.name); });


TEST(SketchOptions, VisibilityOutOfRangeWarns) {
	VallornTest::CapturingMessageHandler log;
	ConstructionViewSettings s;
	readFrom(s, options("<ObjectsVisibility>0 7 0 2 2 2</ObjectsVisibility><SourceStyles/>"));
	EXPECT_EQ(s.m_objectVisibilities[1], V2D::Visible);
	// Asserted, since the next lines read the first entry. Groups count from 0, so the second
	// number belongs to group 1.
	ASSERT_EQ(log.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(log.entries[0].text, "Visibility 7 of object group 1 in 'Sketch2DOptions' is not 0, 1 or 2; using 0.");
	EXPECT_EQ(log.entries[0].level, -1);
}


struct BrokenCase {
	const char *	name;
	std::string		children;
	std::string		element;
	std::string		inner;		///< a message expected deeper in the stack, empty for none
};

void PrintTo(const BrokenCase & c, std::ostream * os) { *os << c.name; }

class BrokenOptions : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenOptions, FailAndLeaveTheOptionsAsTheyWere) {
	const BrokenCase & c = GetParam();
	ConstructionViewSettings s = changedSettings();
	TiXmlDocument doc;
	// Valid options stand before and after the broken one, with values other than those of
	// changedSettings (font size 20 against 14, line width 5 against 3). If reading stored values
	// as it went along, the final comparison would find the new font size and background.
	doc.Parse(options("<LabelFontSize>20</LabelFontSize><BackGroundColor>#ffffff</BackGroundColor>" + c.children +
					  "<LineWidth>5</LineWidth>").c_str());
	KOR::Exception ex = VallornTest::expectKORException([&]() { s.readXML(doc.RootElement()); },
		"Invalid format of xml element '" + c.element + "' in section 'Sketch2DOptions'",
		"[ConstructionViewSettings::readXML]");
	if (!c.inner.empty()) {
		EXPECT_TRUE(VallornTest::stackHas(ex, c.inner)) << VallornTest::stackText(ex);
	}
	EXPECT_EQ(s, changedSettings()); // nothing half read, chains kept
}

// An error deep inside a chain is still reported under 'MeasurementChains', the direct child of
// the options; the inner text checks that the exception's stack also names the element itself,
// such as 'xEnd'.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenOptions, ::testing::Values(
	BrokenCase{"letter_in_visibility", "<ObjectsVisibility>0 0 x 2 2 2</ObjectsVisibility>", "ObjectsVisibility",
			   "Invalid format of xml element 'ObjectsVisibility' in section 'Sketch2DOptions ObjectsVisibility'"},
	BrokenCase{"font_size_word", "<LabelFontSize>big</LabelFontSize>", "LabelFontSize",
			   "Could not convert 'big' into value."},
	BrokenCase{"chain_number", "<MeasurementChains><MeasurementChainInfo><Orientation>up</Orientation>"
			   "</MeasurementChainInfo></MeasurementChains>", "MeasurementChains",
			   "Invalid format of xml element 'Orientation' in section 'MeasurementChainInfo'"},
	BrokenCase{"chain_element_number", "<MeasurementChains><MeasurementChainInfo><MeasurementChainElementInfo>"
			   "<xEnd>?</xEnd></MeasurementChainElementInfo></MeasurementChainInfo></MeasurementChains>",
			   "MeasurementChains", "Invalid format of xml element 'xEnd' in section 'MeasurementChainInfo'"}),
	[](const ::testing::TestParamInfo<BrokenCase> & i) { return std::string(i.param.name); });


TEST(SketchOptions, ScaleFactorsAtLeastOneTenth) {
	// 0 and -3 are raised to the lower limit 0.1, and 0.1 itself stays; 2.5 further down shows a
	// larger factor passing unchanged.
	for (const char * value : {"0", "-3", "0.1"}) {
		SCOPED_TRACE(value);
		ConstructionViewSettings s;
		readFrom(s, options(std::string("<ReportScaleFactor>") + value + "</ReportScaleFactor><ReportLabelScaleFactor>" +
							value + "</ReportLabelScaleFactor>"));
		EXPECT_DOUBLE_EQ(s.m_reportScaleFactor, 0.1);
		EXPECT_DOUBLE_EQ(s.m_reportLabelScaleFactor, 0.1);
	}
	ConstructionViewSettings s;
	readFrom(s, options("<ReportScaleFactor>2.5</ReportScaleFactor>"));
	EXPECT_DOUBLE_EQ(s.m_reportScaleFactor, 2.5);
}


TEST(SketchOptions, OtherElementOnlyEmptiesChains) {
	ConstructionViewSettings s = changedSettings();
	// Font size 30 sits in a foreign element and is not read, so 14 stays. The chains are the
	// exception: without an options element they are emptied, while the styles remain.
	readFrom(s, "<Sketch><Other><LabelFontSize>30</LabelFontSize></Other></Sketch>");
	ConstructionViewSettings expected = changedSettings();
	expected.m_measurementChains.clear();
	EXPECT_EQ(s, expected);
}


TEST(SketchOptions, StyleEntries) {
	ConstructionViewSettings s = changedSettings();
	// The entry without a name is dropped, while the tag name does not matter, so "Any" counts as
	// a style. The list read replaces the old one: "Temperature" is gone, leaving A and B.
	readFrom(s, options("<OutputStyles><OutputStyle Color=\"#ff0000\"/>"
						"<OutputStyle Name=\"A\" Visible=\"True\" Alpha=\"x\"/>"
						"<Any Name=\"B\" Color=\"#00ff00\" Alpha=\"33px\" Brush=\"0\"/></OutputStyles>"));
	ASSERT_EQ(s.m_outputStyles.size(), 2u);
	// The capitalised "True" does not count as true, so A is hidden. An alpha without leading
	// digits gives the default 120, while "33px" gives 33. A missing colour gives yellow, and a
	// missing Visible attribute gives visible.
	EXPECT_FALSE(s.m_outputStyles["A"].m_visible);
	EXPECT_EQ(s.m_outputStyles["A"].m_alpha, 120);
	EXPECT_EQ(s.m_outputStyles["A"].m_color, QColor(Qt::yellow));
	EXPECT_EQ(s.m_outputStyles["B"].m_alpha, 33);
	EXPECT_EQ(s.m_outputStyles["B"].m_brush, 0);
	EXPECT_TRUE(s.m_outputStyles["B"].m_visible);
	EXPECT_EQ(s.m_sourceStyles, changedSettings().m_sourceStyles); // other lists untouched
}

} // namespace
