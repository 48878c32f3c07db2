/*	Tests of grid ranges, rotation matrices and assignments. */
#include <sstream>

#include <gtest/gtest.h>

#include "VALLORN_Assignment.h"
#include "VALLORN_Disc.h"
#include "VALLORN_Range.h"
#include "VALLORN_RotationMatrix.h"

#include "VallornTestSupport.h"
#include "XMLTestHelpers.h"

using namespace VALLORN;
using VallornTest::XmlDoc;
using VallornTest::catchKORException;
using VallornTest::expectStackTexts;
using VallornTest::stackTexts;

namespace {

// The range comes back even when reading failed, so ok has to be checked too. The cast is needed
// because a stream converts to bool only explicitly.
Range readRange(const std::string & text, bool & ok) {
	std::stringstream strm(text);
	Range r;
	ok = static_cast<bool>(strm >> r);
	return r;
}

} // namespace

TEST(Range, textFormsOrderAndEncode) {
	struct Case { const char * text; const char * encoded; const char * message; };
	// Four numbers are x1 y1 x2 y2 in layer 0, six are x1 y1 z1 x2 y2 z2. "3 0 1 5" is ordered to
	// left 1, bottom 0, right 3, top 5. A fifth number without a sixth gives no z range. Writing
	// uses the short form when both layers are 0, so "0 0 0 4 4 0" comes back as "0 0 4 4".
	const Case cases[] = {
		{ "3 0 1 5",		"1 0 3 5",			"[1, 0, 0] - [3, 5, 0]" },
		{ "0 0 1 4 4 1",	"0 0 1 4 4 1",		"[0, 0, 1] - [4, 4, 1]" },
		{ "0 0 0 4 4 0",	"0 0 4 4",			"[0, 0, 0] - [4, 4, 0]" },
		{ "1 2 3 4 5",		"1 2 3 4",			"[1, 2, 0] - [3, 4, 0]" },	// fifth number ignored
		{ "5 6 7 1 2 3",	"1 2 3 5 6 7",		"[1, 2, 3] - [5, 6, 7]" },	// every direction ordered
		{ "  2\t3\n4 5 ",	"2 3 4 5",			"[2, 3, 0] - [4, 5, 0]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		bool ok;
		Range r = readRange(c.text, ok);
		EXPECT_TRUE(ok);
		EXPECT_EQ(r.encodedString(), c.encoded);
		EXPECT_EQ(r.toString(), c.message);
		// the encoded form reads back to the same range
		Range back = readRange(r.encodedString(), ok);
		// Guards files that are saved and read again: the short form must not lose the layers.
		EXPECT_TRUE(ok);
		EXPECT_EQ(back, r);
	}
}

TEST(Range, tooFewNumbersFailAndLeaveRangeUnchanged) {
	for (const char * text : { "1 2 3", "", "a b c d", "1 2 x 4" }) {
		SCOPED_TRACE(text);
		std::stringstream strm(text);
		// Nines in every field make a partly stored result visible: "1 2 x 4" has read two numbers
		// before it fails.
		Range r(9, 9, 9, 9, 9, 9);
		EXPECT_FALSE(static_cast<bool>(strm >> r));
		EXPECT_EQ(r, Range(9, 9, 9, 9, 9, 9));
	}
}

TEST(Range, readXMLErrorNamesText) {
	// An empty element is an error like one with too few numbers, and not a default range.
	for (const char * xml : { "<Range>1 2 3</Range>", "<Range/>" }) {
		SCOPED_TRACE(xml);
		XmlDoc doc(xml);
		Range r;
		KOR::Exception ex = catchKORException([&] { r.readXML(doc.root()); });
		EXPECT_EQ(ex.messageStack().back().m_where, "[Range::readXML]");
	}
	XmlDoc doc("<Range>1 2 3</Range>");
	Range r;
	KOR::Exception ex = catchKORException([&] { r.readXML(doc.root()); });
	EXPECT_STREQ(ex.what(), "Error reading range '1 2 3'.");
	XmlDoc empty("<Range/>");
	ex = catchKORException([&] { r.readXML(empty.root()); });
	EXPECT_STREQ(ex.what(), "Error reading range ''.");
	// The failed reads above used the same object, and it is still unset.
	EXPECT_EQ(r, Range());
}

TEST(RotationMatrix, readForms) {
	RotationMatrix m;
	// A new matrix has three rows; each read below sets the size anew, so a smaller matrix may
	// follow a larger one.
	EXPECT_EQ(m.m_rows, 3u);
	m.read("[1, 0; 0, 1]");
	ASSERT_EQ(m.m_rows, 2u);
	ASSERT_EQ(m.m_cols, 2u);
	EXPECT_EQ(m.value(0, 0), 1);
	EXPECT_EQ(m.value(0, 1), 0);
	EXPECT_EQ(m.value(1, 0), 0);
	EXPECT_EQ(m.value(1, 1), 1);

	m.read("[2]");
	ASSERT_EQ(m.m_rows, 1u);
	EXPECT_EQ(m.value(0, 0), 2);

	// a row with fewer values leaves the rest at 0; cell (r, c) is column c, element r
	m.read("[1, 2, 3; 4, 5; 7, 8, 9]");
	// The second row has two values, so value(1, 2) stays 0. Storage is by column: m_columns[1][0]
	// is the same cell as value(0, 1), and swapping the indices would transpose the matrix.
	ASSERT_EQ(m.m_rows, 3u);
	EXPECT_EQ(m.value(0, 1), 2);
	EXPECT_EQ(m.m_columns[1][0], 2);
	EXPECT_EQ(m.value(1, 1), 5);
	EXPECT_EQ(m.value(1, 2), 0);
	EXPECT_EQ(m.value(2, 2), 9);
}

TEST(RotationMatrix, rowWiderThanMatrixIsRejected) {
	RotationMatrix m;
	// The number of rows also sets the permitted width. Two rows allow two values, so three in row
	// 1 are too many.
	KOR::Exception ex = catchKORException([&] { m.read("[1, 2, 3; 4, 5, 6]"); });
	EXPECT_STREQ(ex.what(), "Row #1 of rotation matrix '[1, 2, 3; 4, 5, 6]' holds more than 2 values.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[RotationMatrix::read]");
	// One row allows one value. The width is checked before the text is converted, so 'x' is not
	// what gets reported.
	ex = catchKORException([&] { m.read("[1, x]"); });
	EXPECT_STREQ(ex.what(), "Row #1 of rotation matrix '[1, x]' holds more than 1 values.");
	// With a second row the width fits, and now the conversion of 'x' fails.
	ex = catchKORException([&] { m.read("[1, x; 0, 1]"); });
	EXPECT_STREQ(ex.what(), "Could not convert 'x' into value.");
}

TEST(Assignment, defaults) {
	Assignment a;
	// NUM_AT, with the value 6, stands for a type not yet set.
	EXPECT_EQ(a.m_type, Assignment::NUM_AT);
	EXPECT_EQ(a.m_type, 6);
	EXPECT_EQ(a.m_range, Range(Range::UNSET, Range::UNSET, Range::UNSET, Range::UNSET, Range::UNSET, Range::UNSET));
	EXPECT_EQ(a.m_anisotropyInitType, Assignment::AI_UUU);
	EXPECT_TRUE(a.m_reference.empty());
	EXPECT_TRUE(a.m_rotationMatrices.empty());
	EXPECT_EQ(a.m_x, 0);
}

TEST(Assignment, readFullElement) {
	XmlDoc doc(
		"<Assignment type=\"Material\" location=\"Element\">\n"
		"  <Reference>Brick</Reference>\n"
		"  <Name>first</Name>\n"
		"  <AssignmentName>second</AssignmentName>\n"
		"  <Range>0 0 4 2</Range>\n"
		"  <Mapping>UVW</Mapping>\n"
		"  <DirectionRotationMatrix>\n"
		"    <RotationMatrixInstance elementID=\"3\">[1, 0; 0, 1]</RotationMatrixInstance>\n"
		"    <RotationMatrixInstance elementID=\"3\">[2]</RotationMatrixInstance>\n"
		"    <RotationMatrixInstance elementID=\"-1\">[5]</RotationMatrixInstance>\n"
		"  </DirectionRotationMatrix>\n"
		"</Assignment>");
	Assignment a;
	// Name and AssignmentName both write m_name, so the later element, "second", wins.
	a.readXML(doc.root());
	EXPECT_EQ(a.m_type, Assignment::AT_Material);
	EXPECT_EQ(a.m_location, Assignment::AL_Element);
	EXPECT_EQ(a.m_reference, "Brick");
	EXPECT_EQ(a.m_name, "second");
	EXPECT_EQ(a.m_range, Range(0, 0, 0, 4, 2, 0));
	EXPECT_EQ(a.m_anisotropyInitType, Assignment::AI_UVW);
	// Three instances give two entries, since the element ID is the key; a negative ID is
	// accepted.
	ASSERT_EQ(a.m_rotationMatrices.size(), 2u);
	EXPECT_EQ(a.m_rotationMatrices[3].m_rows, 1u);	// the second matrix of element 3 replaces the first
	EXPECT_EQ(a.m_rotationMatrices[3].value(0, 0), 2);
	EXPECT_EQ(a.m_rotationMatrices[-1].value(0, 0), 5);
	// An element assignment is described by its range alone. Other locations add their keyword, as
	// the next test shows.
	EXPECT_EQ(a.locationDescription(), "[0, 0, 0] - [4, 2, 0]");
}

TEST(Assignment, coordinateAndSideDescriptions) {
	XmlDoc doc("<Assignment type=\"Output\" location=\"Coordinate\">"
			   "<Reference>T</Reference><Range>0 0 4 0</Range>"
			   "<KOR:Point3D>0.5 0.25 0</KOR:Point3D></Assignment>");
	Assignment a;
	a.readXML(doc.root());
	EXPECT_EQ(a.m_x, 0.5);
	EXPECT_EQ(a.m_y, 0.25);
	EXPECT_EQ(a.locationDescription(), "[0, 0, 0] - [4, 0, 0] : Coordinate");

	// There is no Reference element here, and reading accepts that.
	XmlDoc left("<Assignment type=\"Interface\" location=\"Left\"><Range>0 0 4 0</Range></Assignment>");
	Assignment b;
	b.readXML(left.root());
	EXPECT_EQ(b.locationDescription(), "[0, 0, 0] - [4, 0, 0] : Left");
}

TEST(Assignment, readErrors) {
	struct Case {
		const char * xml;
		std::vector<std::string> stack;	// innermost first; empty texts are not compared
	};
	// Missing attributes give a single entry; a bad value or a bad child adds an outer one naming
	// the attribute or element. Interface and ContactCondition refuse the location Element, which
	// Material accepts, so the location can be judged only together with the type. Texts left
	// empty come from the keyword lookup.
	const Case cases[] = {
		{ "<Assignment location=\"Left\"/>", { "Expected 'type' attribute in Assignment." } },
		{ "<Assignment type=\"Material\"/>", { "Expected 'location' attribute in Assignment." } },
		{ "<Assignment type=\"Materials\" location=\"Left\"/>",
		  { "", "Invalid value for 'type' attribute in Assignment." } },
		{ "<Assignment type=\"Material\" location=\"Middle\"/>",
		  { "", "Invalid value for 'location' attribute in Assignment." } },
		{ "<Assignment type=\"Interface\" location=\"Element\"/>",
		  { "Invalid location for assignment of type 'Interface'.", "Invalid value for 'location' attribute in Assignment." } },
		{ "<Assignment type=\"ContactCondition\" location=\"Element\"/>",
		  { "Invalid location for assignment of type 'ContactCondition'.", "Invalid value for 'location' attribute in Assignment." } },
		{ "<Assignment type=\"Material\" location=\"Element\"><Color/></Assignment>",
		  { "Unknown XML tag with name 'Color' in Assignment element.", "Error reading element 'Color' in Assignment element." } },
		{ "<Assignment type=\"Material\" location=\"Element\"><Range>1</Range></Assignment>",
		  { "Error reading range '1'.", "Error reading element 'Range' in Assignment element." } },
		{ "<Assignment type=\"Material\" location=\"Element\"><Mapping>XYZ</Mapping></Assignment>",
		  { "", "Error reading element 'Mapping' in Assignment element." } },
		{ "<Assignment type=\"Material\" location=\"Element\"><DirectionRotationMatrix>"
		  "<RotationMatrixInstance elementID=\"abc\">[1]</RotationMatrixInstance></DirectionRotationMatrix></Assignment>",
		  { "Could not convert 'abc' into value.", "Error reading element 'DirectionRotationMatrix' in Assignment element." } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		XmlDoc doc(c.xml);
		Assignment a;
		KOR::Exception ex = catchKORException([&] { a.readXML(doc.root()); });
		ASSERT_TRUE(expectStackTexts(ex, c.stack));
		EXPECT_EQ(ex.messageStack().back().m_where, "[Assignment::readXML]");
	}
	// the point element reports with a standard exception, which is turned into a KOR::Exception
	XmlDoc doc("<Assignment type=\"Output\" location=\"Coordinate\"><KOR:Point3D>1 2</KOR:Point3D></Assignment>");
	Assignment a;
	KOR::Exception ex = catchKORException([&] { a.readXML(doc.root()); });
	// Here there is a single entry, unlike the two of the table: the whole report is in one text,
	// with the element on its own line.
	ASSERT_EQ(ex.messageStack().size(), 1u);
	const std::string what = ex.what();
	// Searching backwards from position 0 can match only at the start, so this tests the beginning
	// of the text.
	EXPECT_EQ(what.rfind("Error in XML file, line 1: ", 0), 0u) << what;
	EXPECT_NE(what.find("\nError reading element 'KOR:Point3D in Assignment element."), std::string::npos) << what;
}

TEST(Assignment, checkAgainstGrid) {
	// The step counts are the cell counts, so valid indices are 0 to 4 in x, 0 to 2 in y and just
	// 0 in z.
	Disc disc;
	disc.m_xSteps.m_values.assign(5, 0.01);		// nx = 5
	disc.m_ySteps.m_values.assign(3, 0.1);		// ny = 3
	disc.m_zSteps.m_values.assign(1, 1);		// nz = 1
	struct Case { Range r; const char * msg; };
	// The lower index is tested before the upper one: with 5 in both, 'left' is reported, and with
	// 5 in the upper one alone, 'right'. The same holds for y and z. An unset range fails at its
	// first value.
	const Case cases[] = {
		{ Range(0, 0, 0, 4, 2, 0), nullptr },
		{ Range(5, 0, 0, 5, 2, 0), "Invalid attribute 'left' in Range." },
		{ Range(0, 0, 0, 5, 2, 0), "Invalid attribute 'right' in Range." },
		{ Range(0, 3, 0, 4, 3, 0), "Invalid attribute 'bottom' in Range." },
		{ Range(0, 0, 0, 4, 3, 0), "Invalid attribute 'top' in Range." },
		{ Range(0, 0, 1, 4, 2, 1), "Invalid attribute 'back' in Range." },
		{ Range(0, 0, 0, 4, 2, 1), "Invalid attribute 'front' in Range." },
		{ Range(), "Invalid attribute 'left' in Range." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.r.toString());
		Assignment a;
		a.m_location = Assignment::AL_Element;
		a.m_reference = "Brick";
		a.m_range = c.r;
		// A null message marks the range that must pass.
		if (c.msg == nullptr) {
			EXPECT_NO_THROW(a.checkParameters(disc));
			continue;
		}
		KOR::Exception ex = catchKORException([&] { a.checkParameters(disc); });
		ASSERT_EQ(ex.messageStack().size(), 2u);
		EXPECT_EQ(stackTexts(ex)[0], c.msg);
		// The name in the text is the reference; m_name is empty here.
		EXPECT_EQ(stackTexts(ex)[1], "Assignment with name 'Brick' and range '" + c.r.encodedString() + "' has invalid parameters.");
		EXPECT_EQ(ex.messageStack()[1].m_where, "[Assignment::checkParameters]");
	}
	// a coordinate assignment ignores its range; only negative coordinates fail
	Assignment p;
	p.m_location = Assignment::AL_Coordinate;
	// The range is still unset, which would fail for an element, and the coordinates are 0, which
	// is allowed.
	EXPECT_NO_THROW(p.checkParameters(disc));
	p.m_x = -0.001;
	KOR::Exception ex = catchKORException([&] { p.checkParameters(disc); });
	EXPECT_EQ(stackTexts(ex)[0], "Invalid x-coordinate.");
	// Puts x back in order, so that z is the one invalid coordinate left.
	p.m_x = 0;
	p.m_z = -1;
	ex = catchKORException([&] { p.checkParameters(disc); });
	EXPECT_EQ(stackTexts(ex)[0], "Invalid z-coordinate.");
}
