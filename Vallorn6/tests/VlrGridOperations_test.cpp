/*	The grid operations of the construction editor on a small grid of 3 x 2 cells:

		x steps 0.1 0.2 0.3, y steps 0.4 0.5, one z step of 1 m
		"M1" over columns 0..1, "M2" over column 2; an interface on the right side of column 1,
		a contact condition on the left side of column 0, an element output in cell (2, 1) and
		a coordinate output at (0.35, 0.45).
*/
#include <numeric>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <VALLORN_DiscGrids.h>
#include <VALLORN_MaterialReference.h>

#include "VlrGridOperations.h"

namespace {

using namespace VlrGridOperations;
using VALLORN::Assignment;
using VALLORN::Range;

// Positions in SmallGrid::assignments, in the order its constructor pushes them. They hold only
// while nothing has been erased. The coordinate output is last on purpose: loops over k < 5 then
// visit exactly the assignments that have a cell range.
enum { A_M1, A_M2, A_INTERFACE, A_CONTACT, A_OUTPUT, A_COORDINATE };

// The reference is the name that ties an assignment to its data; for materials it must match a
// name in SmallGrid::materials to fill a cell.
Assignment make(Assignment::type_t t, Assignment::location_t l, const char * ref, const Range & r) {
	Assignment a(t);
	a.m_location = l;
	a.m_reference = ref;
	a.m_range = r;
	return a;
}

// Each test builds its own instance and changes it in place. A second, const instance serves as
// the untouched state to compare with.
struct SmallGrid {
	VALLORN::Disc					disc;
	std::vector<Assignment>			assignments;
	std::vector<VALLORN::MaterialReference> materials;

	SmallGrid() {
		disc.m_xSteps.m_values = {0.1, 0.2, 0.3};
		disc.m_ySteps.m_values = {0.4, 0.5};
		disc.m_zSteps.m_values = {1.0};
		// Range takes left, bottom, z start, right, top, z end, with both ends inclusive. (0, 0,
		// 0, 1, 1, 0) is columns 0..1 and rows 0..1, so M1 fills four of the six cells.
		assignments.push_back(make(Assignment::AT_Material, Assignment::AL_Element, "M1", Range(0, 0, 0, 1, 1, 0)));
		assignments.push_back(make(Assignment::AT_Material, Assignment::AL_Element, "M2", Range(2, 0, 0, 2, 1, 0)));
		assignments.push_back(make(Assignment::AT_Interface, Assignment::AL_Right, "I", Range(1, 0, 0, 1, 1, 0)));
		assignments.push_back(make(Assignment::AT_ContactCondition, Assignment::AL_Left, "C", Range(0, 0, 0, 0, 1, 0)));
		assignments.push_back(make(Assignment::AT_Output, Assignment::AL_Element, "O", Range(2, 1, 0, 2, 1, 0)));
		// The point is placed by position instead of by cells, so its range stays unset. x = 0.35
		// falls in column 2 (0.3 .. 0.6) and y = 0.45 in row 1 (0.4 .. 0.9).
		Assignment point(Assignment::AT_Output);
		point.m_location = Assignment::AL_Coordinate;
		point.m_reference = "P";
		point.m_x = 0.35;
		point.m_y = 0.45;
		assignments.push_back(point);
		for (const char * n : {"M1", "M2"}) {
			VALLORN::MaterialReference m;
			m.m_name = n;
			materials.push_back(m);
		}
	}

	// Builds the cell view anew from the present steps and assignments. A grid fetched earlier
	// does not follow later changes, so call this again after an operation.
	VALLORN::Disc::AssignmentGrid grid() const {
		VALLORN::Disc::AssignmentGrid g;
		VALLORN::Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(disc.m_xSteps.size()),
												static_cast<unsigned int>(disc.m_ySteps.size()),
												static_cast<unsigned int>(disc.m_zSteps.size()), assignments, materials, g);
		return g;
	}
};

// The size check comes first so that the loop can't index past the end of actual. A failed ASSERT
// leaves only this helper; the calling test carries on. The tolerance absorbs rounding from summed
// or subtracted widths.
void expectSteps(const std::vector<double> & actual, const std::vector<double> & expected) {
	ASSERT_EQ(actual.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(actual[i], expected[i], 1e-12) << "step " << i;
}

/*! The x (dir 1) or y (dir 2) index pair of a range. */
std::pair<unsigned int, unsigned int> span(const Range & r, int dir) {
	// Any dir other than 1 is read as y. Callers get the crosswise direction with 3 - dir, which
	// turns 1 into 2 and 2 into 1.
	return dir == 1 ? std::make_pair(r.m_left, r.m_right) : std::make_pair(r.m_bottom, r.m_top);
}


// The cases fill this as an aggregate, so the order of the fields matters. For a refused case only
// refusal and limit are compared; steps, spans and coordinate are read only after success.
struct InsertCase {
	const char *	name;
	int				dir;
	unsigned int	index;
	// True puts the new step on the lower side of index (left or below), false on the upper side
	// (right or above).
	bool			before;
	InsertMode		mode;
	// The meaning depends on mode. IM_Add: width of the new step. IM_Split: width of the part on
	// the chosen side, so 0.1 right of a 0.3 column leaves 0.2 and 0.1. IM_Insert: total of
	// selection and new step, so 0.5 over a selection of 0.3 gives a new step of 0.2.
	double			size;
	unsigned int	selFirst;
	unsigned int	selLast;
	InsertResult::refusal_t refusal;
	// The bound reported with a refusal: the width of the step to split, or the sum of the
	// selected steps.
	double			limit;
	std::vector<double> steps;
	/*! Index pairs in dir of M1, M2, interface, contact, element output. */
	std::vector<std::pair<unsigned int, unsigned int> > spans;
	/*! Coordinate of the point in dir afterwards. */
	double			coordinate;
};

void PrintTo(const InsertCase & c, std::ostream * os) {
	*os << c.name;
}

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertTest, stepsAssignmentsAndRefusals) {
	const InsertCase & c = GetParam();
	SmallGrid g;
	const SmallGrid before;
	InsertResult r = insertStep(c.dir, c.index, c.before, c.mode, c.size, c.selFirst, c.selLast, g.disc, g.assignments);
	EXPECT_EQ(r.refusal, c.refusal);
	// A refusal must leave steps and assignments as they were. The early return is also needed
	// because refused cases have an empty spans list, which the loops below would index.
	if (!r.ok()) {
		EXPECT_NEAR(r.limit, c.limit, 1e-12);
		expectSteps(g.disc.m_xSteps.m_values, before.disc.m_xSteps.m_values);
		expectSteps(g.disc.m_ySteps.m_values, before.disc.m_ySteps.m_values);
		EXPECT_EQ(g.assignments, before.assignments);
		return;
	}
	expectSteps(c.dir == 1 ? g.disc.m_xSteps.m_values : g.disc.m_ySteps.m_values, c.steps);
	// Inserting neither adds nor drops an assignment, so the A_ positions remain usable below.
	ASSERT_EQ(g.assignments.size(), 6u);
	for (unsigned int k = 0; k < 5; ++k)
		EXPECT_EQ(span(g.assignments[k].m_range, c.dir), c.spans[k]) << "assignment " << k;
	// the other direction is untouched
	for (unsigned int k = 0; k < 5; ++k)
		EXPECT_EQ(span(g.assignments[k].m_range, 3 - c.dir), span(before.assignments[k].m_range, 3 - c.dir));
	EXPECT_NEAR(c.dir == 1 ? g.assignments[A_COORDINATE].m_x : g.assignments[A_COORDINATE].m_y, c.coordinate, 1e-12);
}

typedef std::pair<unsigned int, unsigned int> P;

// Ranges that contain the divided or extended step grow by one, and those behind it shift by one.
// Interface and contact grow only along their side: a new row takes them from rows 0..1 to 0..2,
// while across it they stay one column thick. Splitting keeps the total width, so the point stays
// at 0.35; inserting 0.2 before column 0 moves it to 0.55. A split size of 0.3 - 5e-8 is still
// refused for a 0.3 column, so nearly equal counts as equal.
INSTANTIATE_TEST_SUITE_P(
	Modes, InsertTest,
	::testing::Values(
		// new column left of column 2: M2 covers both parts, the point before the old right edge stays
		InsertCase{"addLeftOfColumn2", 1, 2, true, IM_Add, 0.05, 2, 2, InsertResult::R_None, 0,
				   {0.1, 0.2, 0.05, 0.3}, {P(0, 1), P(2, 3), P(1, 1), P(0, 0), P(2, 3)}, 0.35},
		// right of column 0: M1 grows, the sides stay one column thick, the point moves by 0.05
		InsertCase{"addRightOfColumn0", 1, 0, false, IM_Add, 0.05, 0, 0, InsertResult::R_None, 0,
				   {0.1, 0.05, 0.2, 0.3}, {P(0, 2), P(3, 3), P(2, 2), P(0, 0), P(3, 3)}, 0.40},
		InsertCase{"splitRight", 1, 2, false, IM_Split, 0.1, 2, 2, InsertResult::R_None, 0, {0.1, 0.2, 0.2, 0.1},
				   {P(0, 1), P(2, 3), P(1, 1), P(0, 0), P(2, 3)}, 0.35},
		InsertCase{"splitLeft", 1, 1, true, IM_Split, 0.05, 1, 1, InsertResult::R_None, 0, {0.1, 0.05, 0.15, 0.3},
				   {P(0, 2), P(3, 3), P(2, 2), P(0, 0), P(3, 3)}, 0.35},
		InsertCase{"splitNotSmaller", 1, 2, false, IM_Split, 0.3 - 5e-8, 2, 2, InsertResult::R_NotSmallerThanStep, 0.3,
				   {}, {}, 0},
		// selection 0.1 + 0.2 with 0.5: the new column is 0.2
		InsertCase{"insertBeside", 1, 0, true, IM_Insert, 0.5, 0, 1, InsertResult::R_None, 0, {0.2, 0.1, 0.2, 0.3},
				   {P(0, 2), P(3, 3), P(2, 2), P(0, 0), P(3, 3)}, 0.55},
		InsertCase{"insertNotLarger", 1, 0, true, IM_Insert, 0.3, 0, 1, InsertResult::R_NotLargerThanSelection, 0.3,
				   {}, {}, 0},
		// rows: above row 1, the point lies below the old top
		InsertCase{"rowAbove", 2, 1, false, IM_Add, 0.1, 1, 1, InsertResult::R_None, 0, {0.4, 0.5, 0.1},
				   {P(0, 2), P(0, 2), P(0, 2), P(0, 2), P(1, 2)}, 0.45},
		InsertCase{"rowBelowMovesPoint", 2, 0, true, IM_Add, 0.1, 0, 0, InsertResult::R_None, 0, {0.1, 0.4, 0.5},
				   {P(0, 2), P(0, 2), P(0, 2), P(0, 2), P(2, 2)}, 0.55},
		InsertCase{"rowInsertCountsAllSelectedRows", 2, 1, false, IM_Insert, 0.9, 0, 1,
				   InsertResult::R_NotLargerThanSelection, 0.9, {}, {}, 0},
		InsertCase{"outsideGrid", 1, 3, true, IM_Add, 0.1, 3, 3, InsertResult::R_OutsideGrid, 0, {}, {}, 0}),
	[](const ::testing::TestParamInfo<InsertCase> & info) { return std::string(info.param.name); });


// xAfter is compared only if the point is still there, so cases with kept == false may leave it 0.
struct RemoveCoordinateCase {
	const char *	name;
	double			x;
	bool			kept;
	double			xAfter;
};

void PrintTo(const RemoveCoordinateCase & c, std::ostream * os) {
	*os << c.name;
}

class RemoveCoordinateTest : public ::testing::TestWithParam<RemoveCoordinateCase> {};

// removing column 1 (0.1 .. 0.3)
TEST_P(RemoveCoordinateTest, pointsInsideTheStripGoOthersShift) {
	const RemoveCoordinateCase & c = GetParam();
	SmallGrid g;
	g.assignments[A_COORDINATE].m_x = c.x;
	removeSteps(1, 1, 1, g.disc, g.assignments);
	expectSteps(g.disc.m_xSteps.m_values, {0.1, 0.3});
	// The point has to be searched for by location: the interface lies on column 1 alone and goes
	// with it, so A_COORDINATE no longer gives the right position.
	bool found = false;
	for (const Assignment & a : g.assignments)
		if (a.m_location == Assignment::AL_Coordinate) {
			found = true;
			EXPECT_NEAR(a.m_x, c.xAfter, 1e-15);
		}
	EXPECT_EQ(found, c.kept);
}

// The cases enclose the edge tolerance from both sides: 0.5e-8 outside the strip still counts as
// on it, 2e-8 outside does not. A point beyond the right edge moves left by the removed width of
// 0.2, from 0.3 + 2e-8 to 0.1 + 2e-8.
INSTANTIATE_TEST_SUITE_P(Edges, RemoveCoordinateTest,
						 ::testing::Values(RemoveCoordinateCase{"justBeforeLeftEdge", 0.1 - 2e-8, true, 0.1 - 2e-8},
										   RemoveCoordinateCase{"onLeftEdgeWithinTolerance", 0.1 - 0.5e-8, false, 0},
										   RemoveCoordinateCase{"inside", 0.2, false, 0},
										   RemoveCoordinateCase{"onRightEdgeWithinTolerance", 0.3 + 0.5e-8, false, 0},
										   RemoveCoordinateCase{"justBeyondRightEdge", 0.3 + 2e-8, true, 0.1 + 2e-8}),
						 [](const ::testing::TestParamInfo<RemoveCoordinateCase> & info) {
							 return std::string(info.param.name);
						 });

TEST(RemoveStepsTest, assignmentsOnTheRemovedColumnGoOthersShiftOrShrink) {
	SmallGrid g;
	removeSteps(1, 2, 2, g.disc, g.assignments);
	expectSteps(g.disc.m_xSteps.m_values, {0.1, 0.2});
	// M2, the element output and the point (0.35) lay on column 2 alone
	ASSERT_EQ(g.assignments.size(), 3u);
	// The remaining assignments keep their relative order, but the A_ positions are no longer
	// valid, hence the check by reference.
	EXPECT_EQ(g.assignments[0].m_reference, "M1");
	EXPECT_EQ(g.assignments[1].m_reference, "I");
	EXPECT_EQ(g.assignments[2].m_reference, "C");

	SmallGrid rows;
	// Row 0 takes 0.4 off the bottom. Ranges over rows 0..1 shrink to the single row left, the
	// element output slides from row 1 to row 0, and the point goes from 0.45 to 0.05.
	removeSteps(2, 0, 0, rows.disc, rows.assignments);
	expectSteps(rows.disc.m_ySteps.m_values, {0.5});
	for (unsigned int k = 0; k < 5; ++k)
		EXPECT_EQ(span(rows.assignments[k].m_range, 2), P(0, 0)) << k;
	EXPECT_NEAR(rows.assignments[A_COORDINATE].m_y, 0.05, 1e-12);
	// Columns end at 2, so a last index of 5 is rejected with an exception instead of being cut to
	// the grid.
	EXPECT_THROW(removeSteps(1, 2, 5, rows.disc, rows.assignments), KOR::Exception);
}


// without must list its positions in ascending order, because the test erases them from the back.
// steps is read only when collapses is true.
struct MergeCase {
	const char *	name;
	int				dir;
	Range			range;
	/*! Assignments taken out of the fixture before merging. */
	std::vector<unsigned int> without;
	bool			collapses;
	std::vector<double> steps;
};

void PrintTo(const MergeCase & c, std::ostream * os) {
	*os << c.name;
}

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, collapsesExactlyWhenNeighboursAreEqual) {
	const MergeCase & c = GetParam();
	SmallGrid g;
	// Erasing from the highest position down keeps the lower ones valid: for {A_M2, A_OUTPUT}
	// position 4 goes first, then 1.
	for (auto it = c.without.rbegin(); it != c.without.rend(); ++it)
		g.assignments.erase(g.assignments.begin() + *it);
	// mergeRange changes the range it is given, so it works on a copy of the const parameter.
	// After a merge the copy must cover a single step in dir.
	Range r = c.range;
	EXPECT_EQ(mergeRange(c.dir, g.grid(), g.disc, g.assignments, r), c.collapses);
	if (c.collapses) {
		expectSteps(c.dir == 1 ? g.disc.m_xSteps.m_values : g.disc.m_ySteps.m_values, c.steps);
		EXPECT_EQ(span(r, c.dir).first, span(r, c.dir).second);
	}
}

// In equalColumns 0.1 and 0.2 become one column of 0.3 beside the old 0.3 one; the interface is on
// the outer right side of the pair and does not keep them apart. In equalRows 0.4 and 0.5 add up
// to 0.9.
INSTANTIATE_TEST_SUITE_P(
	Selections, MergeTest,
	::testing::Values(
		MergeCase{"differentMaterials", 1, Range(1, 0, 0, 2, 1, 0), {}, false, {}},
		// the interface on column 1's right side lies between columns 1 and 2
		MergeCase{"interfaceBetween", 1, Range(1, 0, 0, 2, 1, 0), {A_M2, A_OUTPUT}, false, {}},
		MergeCase{"equalColumns", 1, Range(0, 0, 0, 1, 1, 0), {A_CONTACT}, true, {0.3, 0.3}},
		// the element output in cell (2, 1) makes the rows differ
		MergeCase{"rowsWithOutput", 2, Range(0, 0, 0, 2, 1, 0), {}, false, {}},
		MergeCase{"equalRows", 2, Range(0, 0, 0, 2, 1, 0), {A_OUTPUT}, true, {0.9}}),
	[](const ::testing::TestParamInfo<MergeCase> & info) { return std::string(info.param.name); });

TEST(RemoveCalculationGridTest, withoutSelectionMergesWholeGridKeepingDifferentLines) {
	SmallGrid g;
	// With four columns the fixture's ranges no longer fit, so those of M1, M2, the interface and
	// the element output are set again below. The contact stays on column 0.
	g.disc.m_xSteps.m_values = {0.1, 0.1, 0.1, 0.3};	// columns 0..2 are M1, but the interface splits
	g.assignments[A_M1].m_range = Range(0, 0, 0, 2, 1, 0);
	g.assignments[A_M2].m_range = Range(3, 0, 0, 3, 1, 0);
	g.assignments[A_INTERFACE].m_range = Range(2, 0, 0, 2, 1, 0);
	g.assignments[A_OUTPUT].m_range = Range(3, 1, 0, 3, 1, 0);
	// An unset Range stands for no selection, and the whole grid is then worked on. Columns 0..2
	// become one of 0.3, so M1 and the interface end on column 0 and M2 moves from column 3 to 1.
	removeCalculationGrid(g.grid(), g.disc, g.assignments, Range());
	expectSteps(g.disc.m_xSteps.m_values, {0.3, 0.3});
	expectSteps(g.disc.m_ySteps.m_values, {0.4, 0.5});	// the output keeps the rows apart
	EXPECT_EQ(g.assignments[A_M1].m_range, Range(0, 0, 0, 0, 1, 0));
	EXPECT_EQ(g.assignments[A_INTERFACE].m_range, Range(0, 0, 0, 0, 1, 0));
	EXPECT_EQ(g.assignments[A_M2].m_range, Range(1, 0, 0, 1, 1, 0));
}

TEST(VoidTest, appendsVoidMaterialLastSoThatItEmptiesTheCells) {
	SmallGrid g;
	// Covers columns 1..2 of row 0, one cell of M1 and one of M2. Their own assignments stay in
	// the list; the later entry wins when the cells are filled, which is why it has to be appended
	// at the end.
	assignVoid(Range(1, 0, 0, 2, 0, 0), g.assignments);
	ASSERT_EQ(g.assignments.size(), 7u);
	const Assignment & v = g.assignments.back();
	EXPECT_EQ(v.m_type, Assignment::AT_Material);
	EXPECT_EQ(v.m_location, Assignment::AL_Element);
	EXPECT_EQ(v.m_reference, "VOID");
	VALLORN::Disc::AssignmentGrid cells = g.grid();
	EXPECT_EQ(cells.cell(1, 0, 0).m_material, nullptr);
	EXPECT_EQ(cells.cell(2, 0, 0).m_material, nullptr);
	// Stops the test before the next line would dereference a null material.
	ASSERT_NE(cells.cell(0, 0, 0).m_material, nullptr);
	EXPECT_EQ(cells.cell(0, 0, 0).m_material->m_name, "M1");
}

// Column i becomes 2 - i, so M1 on 0..1 lands on 1..2, and left and right sides change places. The
// point is measured from the other edge of the 0.6 wide grid: 0.6 - 0.35 = 0.25. y must not
// change.
TEST(MirrorTest, leftRightSwapsSidesRangesAndCoordinates) {
	SmallGrid g;
	mirror(1, g.disc, g.assignments);
	expectSteps(g.disc.m_xSteps.m_values, {0.3, 0.2, 0.1});
	EXPECT_EQ(g.assignments[A_M1].m_range, Range(1, 0, 0, 2, 1, 0));
	EXPECT_EQ(g.assignments[A_M2].m_range, Range(0, 0, 0, 0, 1, 0));
	EXPECT_EQ(g.assignments[A_INTERFACE].m_location, Assignment::AL_Left);
	EXPECT_EQ(g.assignments[A_INTERFACE].m_range, Range(1, 0, 0, 1, 1, 0));
	EXPECT_EQ(g.assignments[A_CONTACT].m_location, Assignment::AL_Right);
	EXPECT_EQ(g.assignments[A_CONTACT].m_range, Range(2, 0, 0, 2, 1, 0));
	EXPECT_NEAR(g.assignments[A_COORDINATE].m_x, 0.25, 1e-12);
	EXPECT_NEAR(g.assignments[A_COORDINATE].m_y, 0.45, 1e-15);
}

TEST(MirrorTest, topBottomSwapsRowsAndTwiceIsTheIdentityInBothDirections) {
	SmallGrid g;
	// The contact is moved to the top side of cell (0, 1), since a left side would not show the
	// exchange of top and bottom.
	g.assignments[A_CONTACT].m_location = Assignment::AL_Top;
	g.assignments[A_CONTACT].m_range = Range(0, 1, 0, 0, 1, 0);
	mirror(2, g.disc, g.assignments);
	expectSteps(g.disc.m_ySteps.m_values, {0.5, 0.4});
	EXPECT_EQ(g.assignments[A_CONTACT].m_location, Assignment::AL_Bottom);
	EXPECT_EQ(g.assignments[A_CONTACT].m_range, Range(0, 0, 0, 0, 0, 0));
	EXPECT_EQ(g.assignments[A_OUTPUT].m_range, Range(2, 0, 0, 2, 0, 0));
	// The rows add up to 0.9, so 0.45 is the middle and maps onto itself.
	EXPECT_NEAR(g.assignments[A_COORDINATE].m_y, 0.45, 1e-12);

	for (int dir : {1, 2}) {
		SmallGrid a;
		const SmallGrid original;
		mirror(dir, a.disc, a.assignments);
		mirror(dir, a.disc, a.assignments);
		// Step widths are compared exactly: mirroring only reverses their order, so doing it twice
		// must give back the same values.
		EXPECT_EQ(a.disc.m_xSteps.m_values, original.disc.m_xSteps.m_values);
		EXPECT_EQ(a.disc.m_ySteps.m_values, original.disc.m_ySteps.m_values);
		EXPECT_EQ(a.assignments, original.assignments);
		EXPECT_NEAR(a.assignments[A_COORDINATE].m_x, 0.35, 1e-12);
		EXPECT_NEAR(a.assignments[A_COORDINATE].m_y, 0.45, 1e-12);
	}
}

// Both directions of the switch are checked on the same disc, with the geometry type read after
// each. The assignments are compared once at the end, so neither switch may have touched them.
TEST(RotationTest, zStepZeroOnOneMetreOffAssignmentsUntouched) {
	SmallGrid g;
	const SmallGrid original;
	setRotationSymmetric(g.disc, true);
	EXPECT_EQ(g.disc.m_zSteps.m_values, std::vector<double>{0.0});
	EXPECT_EQ(g.disc.m_zSteps.m_unit.name(), "m");
	EXPECT_EQ(g.disc.geometryType(), VALLORN::Disc::G_RSym);
	setRotationSymmetric(g.disc, false);
	EXPECT_EQ(g.disc.m_zSteps.m_values, std::vector<double>{1.0});
	EXPECT_EQ(g.disc.geometryType(), VALLORN::Disc::G_2D);
	EXPECT_EQ(g.assignments, original.assignments);
}

TEST(WholeGridTest, rangeOverAllCellsUnsetWhenEmpty) {
	SmallGrid g;
	EXPECT_EQ(wholeGrid(g.disc), Range(0, 0, 0, 2, 1, 0));
	// One direction without steps is enough to leave no cells. The result is then the same unset
	// Range that removeCalculationGrid takes as no selection.
	g.disc.m_ySteps.m_values.clear();
	EXPECT_EQ(wholeGrid(g.disc), Range());
}

} // namespace
