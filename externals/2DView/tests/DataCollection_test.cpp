/*	Set-up from a project, data collection, grid geometry and the value records. */
#include <gtest/gtest.h>

#include <QTextStream>

#include <KOR_MessageHandler.h>
#include <VallornTestSupport.h>

#include "TwoDViewTestSupport.h"
#include "V2D_DataCollection2D.h"
#include "V2D_Messages.h"

using namespace TwoDViewTest;
typedef VALLORN::Assignment A;

namespace {

// --- material colours -------------------------------------------------------------------

struct AlphaCase {
	// Becomes the test's name suffix through the lambda at the instantiation, so it has to be
	// unique in the suite and made of letters, digits and underscores.
	const char *	name;
	int				alpha;
	// Differs from the given alpha for nearly transparent colours, which are drawn fully opaque
	// instead.
	int				expectedAlpha;
};

// googletest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as raw bytes, because the struct has no stream operator.
void PrintTo(const AlphaCase & c, std::ostream * os) { *os << c.name; }

class MaterialColorAlpha : public ::testing::TestWithParam<AlphaCase> {};

// Changes the alpha in the project before the set-up is built, because the constructor is where
// the project's colours are turned into QColor values.
TEST_P(MaterialColorAlpha, ColorKeepsComponentsAndUsableAlpha) {
	VALLORN::Project p = smallProject();
	p.materials.m_materialReferences[0].m_color.m_alpha = GetParam().alpha;
	V2D::ConstructionViewSetup2D s(&p, false);
	// at() throws for a missing name, whereas operator[] would quietly insert an invalid colour.
	QColor c = s.m_materialColors.at("Brick");
	ASSERT_TRUE(c.isValid());
	EXPECT_EQ(c.red(), 200);
	EXPECT_EQ(c.green(), 80);
	EXPECT_EQ(c.blue(), 40);
	EXPECT_EQ(c.alpha(), GetParam().expectedAlpha);
	// the drawn material gets that colour
	V2D::DataCollection2D dc(s, true);
	// Has to be an ASSERT, since the next line indexes the vector and would read past the end of
	// an empty one.
	ASSERT_EQ(dc.materialAssignments().size(), 2u);
	EXPECT_EQ(dc.materialAssignments()[0].m_color, c);
}

// The cases sit on both sides of the threshold: 15 still becomes 255, while 16 is kept as given.
INSTANTIATE_TEST_SUITE_P(Alpha, MaterialColorAlpha, ::testing::Values(
	AlphaCase{"zero", 0, 255}, AlphaCase{"one", 1, 255}, AlphaCase{"fifteen", 15, 255},
	AlphaCase{"sixteen", 16, 16}, AlphaCase{"opaque", 255, 255}),
	[](const ::testing::TestParamInfo<AlphaCase> & i) { return std::string(i.param.name); });


TEST(ConstructionViewSetup2D, CopiesStepsAndAssignmentsByKind) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	EXPECT_EQ(s.m_xSteps, (std::vector<double>{0.1, 0.1, 0.1, 0.1}));
	EXPECT_EQ(s.m_ySteps.size(), 3u);
	EXPECT_EQ(s.assignments(A::AT_Material).size(), 2u);
	EXPECT_EQ(s.assignments(A::AT_Interface).size(), 2u);
	EXPECT_EQ(s.assignments(A::AT_ContactCondition).size(), 1u);
	EXPECT_EQ(s.assignments(A::AT_Output).size(), 2u);
	EXPECT_EQ(s.m_reportHeight, -1);
	EXPECT_EQ(s.m_scale, 1.0);
	EXPECT_EQ(s.m_viewSettings, ConstructionViewSettings());
}


// Both added materials must be sorted out before merging starts. Each costs one warning and leaves
// the rest of the set-up usable.
TEST(ConstructionViewSetup2D, MergingDropsMaterialsOutsideTheGridWithWarning) {
	VALLORN::Project p = smallProject();
	// Columns 2 to 9 start inside the grid but run past its last column 3. Such a range is dropped
	// as a whole, not cut down to columns 2 and 3.
	p.assignments.m_assignments.push_back(assignment(A::AT_Material, A::AL_Element, "Brick", 2, 0, 9, 1));
	VALLORN::Assignment unset;
	unset.m_type = A::AT_Material;
	unset.m_location = A::AL_Element;
	unset.m_reference = "Plaster";
	p.assignments.m_assignments.push_back(unset);
	VallornTest::CapturingMessageHandler log;
	V2D::ConstructionViewSetup2D s(&p, true); // merging alone would throw for the unset range
	EXPECT_EQ(log.count(KOR::MSG_WARNING), 2u);
	for (const auto & e : log.ofType(KOR::MSG_WARNING))
		EXPECT_EQ(e.level, -1);
	// the two placeable materials are merged and cover the same cells
	V2D::DataCollection2D dc(s, true);
	// Sums the covered cells instead of comparing ranges, so the check holds however merging cuts
	// the areas up. Both range ends are inclusive, hence the + 1: columns 0 to 3 in two rows give
	// 4 * 2 = 8 cells, and the Plaster in columns 0 to 1 of row 2 adds 2, which makes 10.
	int cells = 0;
	for (const V2D::MaterialAssignment & m : dc.materialAssignments())
		cells += (m.m_xEnd - m.m_xStart + 1) * (m.m_yEnd - m.m_yStart + 1);
	EXPECT_EQ(cells, 4 * 2 + 2);
}

// --- data collection ---------------------------------------------------------------------

TEST(DataCollection2D, BuildsMaterialsEdgesAndAreas) {
	VallornTest::CapturingMessageHandler log;
	// The set-up is a temporary that ends with this statement, so the collection must own whatever
	// it still needs afterwards.
	V2D::DataCollection2D dc(smallSetup(), true);
	ASSERT_TRUE(dc.isValid());
	ASSERT_EQ(dc.materialAssignments().size(), 2u);
	EXPECT_EQ(dc.materialAssignments()[1].m_name, "Plaster");
	// The order of the edges is part of what is tested, because the checks below address them by
	// index.
	ASSERT_EQ(dc.edges().size(), 3u);
	// interfaces first, then the contact
	EXPECT_EQ(dc.edges()[0].m_edgeType, V2D::ET_Boundary);
	EXPECT_EQ(dc.edges()[0].m_edgeDirection, V2D::ED_Left);
	EXPECT_EQ(dc.edges()[1].m_edgeDirection, V2D::ED_Top);
	EXPECT_EQ(dc.edges()[1].m_color, QColor(0, 160, 0));
	EXPECT_EQ(dc.edges()[2].m_edgeType, V2D::ET_Contact);
	EXPECT_EQ(dc.edges()[2].m_edgeDirection, V2D::ED_Right);
	EXPECT_EQ(dc.fieldConditionAreas().size(), 1u);
	EXPECT_EQ(dc.initialConditionAreas().size(), 1u);
	ASSERT_EQ(dc.outputAreas().size(), 2u);
	// the probe at (0.15 m, 0.06 m) lies in column 1, row 1
	EXPECT_EQ(dc.outputAreas()[1].m_xStart, 1);
	EXPECT_EQ(dc.outputAreas()[1].m_yStart, 1);
	EXPECT_EQ(log.count(KOR::MSG_WARNING), 0u);
}


// An edge needs one of the four sides of the drawing plane. An element location names no side and
// the back lies parallel to the plane, so neither can be drawn. Each costs only its own edge: the
// three edges of the small set-up remain.
TEST(DataCollection2D, InterfaceWithoutSideIsSkippedWithWarning) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	s.m_assignments[A::AT_Interface].push_back(assignment(A::AT_Interface, A::AL_Element, "Loose", 0, 0, 1, 1));
	s.m_assignments[A::AT_ContactCondition].push_back(assignment(A::AT_ContactCondition, A::AL_Back, "Glue", 0, 0, 1, 1));
	VallornTest::CapturingMessageHandler log;
	V2D::DataCollection2D dc(s, true); // once threw "Interface without direction!" for the whole sketch
	EXPECT_EQ(dc.edges().size(), 3u);
	EXPECT_EQ(log.count(KOR::MSG_WARNING, "Ignoring interface assignment 'Loose' without side in 2D view."), 1u);
	EXPECT_EQ(log.count(KOR::MSG_WARNING, "Ignoring interface assignment 'Glue' without side in 2D view."), 1u);
	EXPECT_EQ(log.ofType(KOR::MSG_WARNING)[0].level, -1);
	// The conversion itself still throws, so code that calls it directly must filter such
	// locations or catch the exception.
	EXPECT_THROW(V2D::edgeDirectionFromLocation(A::AL_Element), std::runtime_error);
}


TEST(DataCollection2D, RangesOutsideTheGridAreDroppedWithWarning) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	// Column 4 is the first index past the grid, whose four columns run from 0 to 3.
	s.m_assignments[A::AT_Material].push_back(assignment(A::AT_Material, A::AL_Element, "Brick", 0, 0, 4, 1));
	s.m_assignments[A::AT_Interface].push_back(assignment(A::AT_Interface, A::AL_Left, "Outside", 0, 0, 0, 7));
	s.m_assignments[A::AT_FieldCondition].push_back(
		assignment(A::AT_FieldCondition, A::AL_Element, "Heating", 0, 0, VALLORN::Range::UNSET, VALLORN::Range::UNSET));
	VallornTest::CapturingMessageHandler log;
	V2D::DataCollection2D dc(s, true);
	EXPECT_EQ(dc.materialAssignments().size(), 2u);
	EXPECT_EQ(dc.edges().size(), 3u);
	EXPECT_EQ(dc.fieldConditionAreas().size(), 1u);
	// The texts are indexed below, which also fixes the order of the warnings: materials are
	// converted before interfaces.
	ASSERT_EQ(log.count(KOR::MSG_WARNING), 3u);
	for (const auto & e : log.ofType(KOR::MSG_WARNING))
		EXPECT_EQ(e.level, -1);
	EXPECT_NE(log.texts(KOR::MSG_WARNING)[0].find("'Brick'"), std::string::npos);
	EXPECT_NE(log.texts(KOR::MSG_WARNING)[1].find("'Outside'"), std::string::npos);
}


// Two reasons to leave a material out without a message: its name has no entry among the material
// colours, or it is assigned to a side instead of an element. A range outside the grid, in
// contrast, does warn.
TEST(DataCollection2D, MaterialWithoutColourIsLeftOutSilently) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	s.m_assignments[A::AT_Material].push_back(assignment(A::AT_Material, A::AL_Element, "Unknown", 0, 0, 1, 1));
	s.m_assignments[A::AT_Material].push_back(assignment(A::AT_Material, A::AL_Left, "Brick", 0, 0, 1, 1));
	VallornTest::CapturingMessageHandler log;
	V2D::DataCollection2D dc(s, true);
	EXPECT_EQ(dc.materialAssignments().size(), 2u);
	// Checks the whole log and not just the warnings, so a note of any other kind would fail here
	// too.
	EXPECT_TRUE(log.entries.empty());
}


// One direction without steps is enough to make the collection invalid. Asking it for a rectangle
// stays allowed and gives a null one.
TEST(DataCollection2D, EmptyStepsGiveInvalidCollection) {
	V2D::ConstructionViewSetup2D s = smallSetup();
	s.m_ySteps.clear();
	VallornTest::CapturingMessageHandler log;
	V2D::DataCollection2D dc(s, true);
	EXPECT_FALSE(dc.isValid());
	EXPECT_TRUE(dc.gridGeometry().rect(0, 0, 1, 1).isNull());
	EXPECT_TRUE(dc.materialAssignments().empty());
	EXPECT_TRUE(log.entries.empty());
}


struct AreaCase {
	const char *		name;
	VALLORN::Assignment	assignment;
	// When false, the expected cells are not compared, so the zeros in those cases mean nothing.
	bool				valid;
	// First and last cell of the area, both inclusive.
	int					x1, y1, x2, y2;
	bool				warns;
};

void PrintTo(const AreaCase & c, std::ostream * os) { *os << c.name; }

class ToAreaAssignment : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ToAreaAssignment, ByLocation) {
	const AreaCase & c = GetParam();
	V2D::DataCollection2D dc(smallSetup(), true);
	// Created only after the collection is built, so the counts below cover this single
	// conversion.
	VallornTest::CapturingMessageHandler log;
	V2D::AreaAssignment a = dc.toAreaAssignment(c.assignment);
	EXPECT_EQ(a.m_valid, c.valid);
	// Name and type are filled in even for an invalid area, so callers have to ask m_valid before
	// they use the cells.
	EXPECT_EQ(a.m_name, QString::fromStdString(c.assignment.m_reference));
	EXPECT_EQ(a.m_type, (int)c.assignment.m_type);
	if (c.valid) {
		EXPECT_EQ(a.m_xStart, c.x1);
		EXPECT_EQ(a.m_yStart, c.y1);
		EXPECT_EQ(a.m_xEnd, c.x2);
		EXPECT_EQ(a.m_yEnd, c.y2);
	}
	EXPECT_EQ(log.count(KOR::MSG_WARNING), c.warns ? 1u : 0u);
	// Compared as std::string because == on two char pointers would compare addresses.
	if (std::string(c.name) == "left_side") {
		ASSERT_EQ(log.entries.size(), 1u);
		EXPECT_EQ(log.entries[0].text, "Ignoring area assignment 'Probe' with side-based location in 2D view.");
		EXPECT_EQ(log.entries[0].id, "[V2D::DataCollection2D::toAreaAssignment]");
		EXPECT_EQ(log.entries[0].level, 3);	// a debug verbosity: side outputs are normal in 2D
	}
}

// An element range is taken over as it is, a point becomes the single cell holding it. The point
// at x = 0.1 m lies on the border of columns 0 and 1 and goes to column 0; one far outside ends in
// the last cell (3, 2). A negative coordinate gives an invalid area without a warning, while row 3
// in a grid of rows 0 to 2 does warn.
INSTANTIATE_TEST_SUITE_P(Locations, ToAreaAssignment, ::testing::Values(
	AreaCase{"element", assignment(A::AT_Output, A::AL_Element, "T", 1, 0, 2, 1), true, 1, 0, 2, 1, false},
	AreaCase{"left_side", assignment(A::AT_Output, A::AL_Left, "Probe", 0, 0, 0, 2), false, 0, 0, 0, 0, true},
	AreaCase{"front_side", assignment(A::AT_FieldCondition, A::AL_Front, "F", 0, 0, 0, 2), false, 0, 0, 0, 0, true},
	AreaCase{"origin", pointAssignment(A::AT_FieldCondition, "P", 0.0, 0.0), true, 0, 0, 0, 0, false},
	AreaCase{"column_border", pointAssignment(A::AT_FieldCondition, "P", 0.1, 0.01), true, 0, 0, 0, 0, false},
	AreaCase{"far_beyond", pointAssignment(A::AT_FieldCondition, "P", 50.0, 30.0), true, 3, 2, 3, 2, false},
	AreaCase{"negative_x", pointAssignment(A::AT_FieldCondition, "P", -0.01, 0.05), false, 0, 0, 0, 0, false},
	AreaCase{"past_grid", assignment(A::AT_Output, A::AL_Element, "T", 0, 0, 2, 3), false, 0, 0, 0, 0, true}),
	[](const ::testing::TestParamInfo<AreaCase> & i) { return std::string(i.param.name); });


struct CellCase {
	const char *		name;
	// Cell sizes in millimetres, while the coordinate is given in metres.
	std::vector<double>	steps;
	double				coordinate;
	// Index of the cell, or -1 when there is none.
	int					expected;
};

void PrintTo(const CellCase & c, std::ostream * os) { *os << c.name; }

class CellIndex : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellIndex, CellHoldingCoordinate) {
	EXPECT_EQ(V2D::DataCollection2D::cellIndex(GetParam().steps, GetParam().coordinate), GetParam().expected);
}

// With steps of 100, 100 and 50 the cells end at 100, 200 and 250 mm. 0.15 m is 150 mm and falls
// into cell 1; 0.2 m lies exactly on a border and still belongs to cell 1; 7 m is past the end and
// gives the last cell 2. Even slightly negative values give -1.
INSTANTIATE_TEST_SUITE_P(Cases, CellIndex, ::testing::Values(
	CellCase{"zero", {100, 100, 50}, 0.0, 0},
	CellCase{"inside_second", {100, 100, 50}, 0.15, 1},
	CellCase{"border_is_lower_cell", {100, 100, 50}, 0.2, 1},
	CellCase{"beyond_is_last", {100, 100, 50}, 7.0, 2},
	CellCase{"negative", {100, 100, 50}, -1e-6, -1},
	CellCase{"empty", {}, 0.0, -1}),
	[](const ::testing::TestParamInfo<CellCase> & i) { return std::string(i.param.name); });


TEST(DataCollection2D, FindsRecordsByExactRange) {
	V2D::DataCollection2D dc(smallSetup(), true);
	EXPECT_EQ(dc.findMaterialAssignment(0, 2, 1, 2).m_name, "Plaster");
	// A range lying partly inside the Plaster is no match; the result is then a default record
	// with an empty name.
	EXPECT_TRUE(dc.findMaterialAssignment(0, 2, 1, 1).m_name.isEmpty());
	V2D::Edge e = dc.findEdge(0, 2, 1, 2, V2D::ED_Top);
	EXPECT_EQ(e.m_edgeType, V2D::ET_Boundary);
	V2D::Edge other = dc.findEdge(0, 2, 1, 2, V2D::ED_Bottom);
	EXPECT_EQ(other.m_edgeType, V2D::ET_None);
	// The direction of an edge that was not found is just the default and looks like a real top
	// edge, so only the type tells whether the search succeeded.
	EXPECT_EQ(other.m_edgeDirection, V2D::ED_Top);
	EXPECT_FALSE(other.m_color.isValid());
}

// --- grid geometry and records ------------------------------------------------------------

TEST(GridGeometry, RectanglesInMillimetresMirroredForReports) {
	// Steps go in as metres and come out as millimetres. The smallest step is taken over both
	// directions, here 50 from the rows. Column 1 runs from 100 to 300 and row 0 from 0 to 50.
	V2D::GridGeometry g({0.1, 0.2}, {0.05, 0.15}, false);
	EXPECT_DOUBLE_EQ(g.m_minStep, 50);
	EXPECT_DOUBLE_EQ(g.m_totalHeight, 200);
	EXPECT_EQ(g.rect(1, 0, 1, 0), QRectF(QPointF(100, 0), QPointF(300, 50)));
	EXPECT_EQ(g.wholeRect(), QRectF(0, 0, 300, 200));
	// Mirroring counts heights from the total of 200: row 0 with its 50 mm lies between 150 and
	// 200, row 1 between 0 and 150.
	V2D::GridGeometry m({0.1, 0.2}, {0.05, 0.15}, true);
	// row 0 lies at the bottom of the picture
	EXPECT_EQ(m.rect(0, 0, 0, 0), QRectF(QPointF(0, 150), QPointF(100, 200)));
	EXPECT_EQ(m.rect(0, 1, 0, 1), QRectF(QPointF(0, 0), QPointF(100, 150)));
	// indices past the grid are clipped instead of read past the steps
	EXPECT_EQ(g.rect(-3, 0, 9, 7), QRectF(0, 0, 300, 200));
	EXPECT_TRUE(V2D::GridGeometry({0.1}, {}, false).isEmpty());
	EXPECT_TRUE(V2D::GridGeometry({0.1}, {}, false).rect(0, 0, 0, 0).isNull());
}


TEST(Records, ValidityAndInformationTexts) {
	V2D::NameColor nc("Brick", QColor());
	// An invalid colour is replaced by a fully transparent red, so the stored colour is valid but
	// paints nothing.
	EXPECT_EQ(nc.m_color, QColor(255, 0, 0, 0));
	// Starts and ends in column 2, which isValid() turns down; the same rows with columns 1 to 2
	// pass.
	V2D::MaterialAssignment single(nc, 2, 0, 2, 3);
	EXPECT_FALSE(single.isValid());
	EXPECT_TRUE(V2D::MaterialAssignment(nc, 1, 0, 2, 3).isValid());
	EXPECT_THROW(V2D::MaterialAssignment(nc, std::vector<int>{1, 2, 3}), std::out_of_range);
	EXPECT_FALSE(V2D::Edge(V2D::ED_Top, V2D::ET_Boundary, Qt::black, 1, 1, 1, 1).isValid());
	EXPECT_FALSE(V2D::Edge(V2D::ED_Top, V2D::ET_None, Qt::black, 0, 1, 3, 1).isValid());
	// Equality ignores the colour: black and red edges of the same place and type are equal.
	EXPECT_EQ(V2D::Edge(V2D::ED_Top, 1, Qt::black, 0, 1, 3, 1), V2D::Edge(V2D::ED_Top, 1, Qt::red, 0, 1, 3, 1));

	QString text;
	QTextStream out(&text);
	V2D::Edge(V2D::ED_Right, V2D::ET_None, Qt::black, 0, 1, 0, 4).writeInfo(out);
	// The stream buffers its output, so the string is complete only after a flush.
	out.flush();
	EXPECT_EQ(text, "### Edge\nObject Type: OpenInterface\nEdge: RightEdge\n  xStart: 0\n  yStart: 1\n  xEnd: 0\n  yEnd: 4\n");
	text.clear();
	V2D::MaterialAssignment(V2D::NameColor("Brick", QColor(200, 80, 40)), 0, 1, 2, 3).writeInfo(out);
	out.flush();
	// The colour is written in hexadecimal: 200, 80 and 40 become c8, 50 and 28.
	EXPECT_TRUE(text.startsWith("### Material Assignment\nName: Brick\nColor: #c85028\n  xStart: 0\n"));
	EXPECT_THROW(V2D::sideCells(single, 3), std::invalid_argument);
	// The top side runs along columns 1 to 3 at the fixed row 5, the bottom side at row 2, so row
	// numbers grow upwards.
	V2D::SideCells top = V2D::sideCells(V2D::MaterialAssignment(nc, 1, 2, 3, 5), V2D::ED_Top);
	EXPECT_EQ(top.m_from, 1);
	EXPECT_EQ(top.m_to, 3);
	EXPECT_EQ(top.m_fixed, 5);
	EXPECT_EQ(V2D::sideCells(V2D::MaterialAssignment(nc, 1, 2, 3, 5), V2D::ED_Bottom).m_fixed, 2);
}

} // namespace
