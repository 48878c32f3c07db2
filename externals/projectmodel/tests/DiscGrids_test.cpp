/*	Tests of the range text, order and containment, and of the two index grids built from the
	assignments: boundary-id grid and assignment grid.
*/
#include <gtest/gtest.h>

#include "VALLORN_Assignment.h"
#include "VALLORN_DiscGrids.h"
#include "VALLORN_MaterialReference.h"

#include "DiscTestHelpers.h"
#include "VallornTestSupport.h"

using namespace VALLORN;
using VallornTest::expectKORException;
using DiscTest::assignment;
using DiscTest::materials;

namespace {

// Sets of positions in the assignment list. Comparing whole sets makes a surplus index fail just
// like a missing one.
typedef std::set<unsigned int> Set;

} // namespace

// --- ranges -------------------------------------------------------------------------------------

struct RangeTextCase {
	const char *	name;
	const char *	text;
	Range			expected;
};

// gtest finds this overload through the type's own namespace, so it must stay beside the struct;
// failures then show the case name.
void PrintTo(const RangeTextCase & c, std::ostream * os) { *os << c.name; }

class RangeFromString : public ::testing::TestWithParam<RangeTextCase> {};

TEST_P(RangeFromString, readsBothFormsInOrder) {
	// Both sides go through toString(), so a mismatch shows readable ranges.
	EXPECT_EQ(Range::fromString(GetParam().text).toString(), GetParam().expected.toString());
}

// The Range arguments are one corner (x, y, z) and then the opposite one. Four numbers leave out
// z, which becomes 0 in both corners: "1 2 3 4" covers x 1 to 3 and y 2 to 4. If the higher corner
// comes first, the corners are swapped, so "3 4 1 2" gives the same range.
INSTANTIATE_TEST_SUITE_P(Range, RangeFromString, ::testing::Values(
	RangeTextCase{"fourNumbers", "1 2 3 4", Range(1, 2, 0, 3, 4, 0)},
	RangeTextCase{"fourNumbersBackwards", "3 4 1 2", Range(1, 2, 0, 3, 4, 0)},
	RangeTextCase{"sixNumbers", "1 2 3 4 5 6", Range(1, 2, 3, 4, 5, 6)},
	RangeTextCase{"sixNumbersBackwards", "4 5 6 1 2 3", Range(1, 2, 3, 4, 5, 6)},
	RangeTextCase{"whiteSpace", "\t 0  0\n7 0 ", Range(0, 0, 0, 7, 0, 0)}),
	[](const ::testing::TestParamInfo<RangeTextCase> & info) { return std::string(info.param.name); });

// A wrong count, no text at all and a single bad token are all refused. "1 2 x 4" has the right
// number of tokens, so counting them is not enough. The message quotes the input unchanged.
TEST(Range, fromStringRejectsWhatIsNoRange) {
	for (const char * text : {"1 2 3", "a b c d", "", "1 2 x 4"})
		expectKORException([&]() { Range::fromString(text); },
						   std::string("Invalid or unsupported range format '") + text + "'", "[Range::fromString]");
}

TEST(Range, orderIsLexicographicOverTheSixIndices) {
	// The array is in ascending order, so the position is the expected rank. Running through all
	// 36 pairs also checks that no range is less than itself and that no two are each less than
	// the other.
	const Range r[] = {Range(0, 0, 0, 0, 0, 0), Range(0, 0, 0, 0, 0, 1), Range(0, 0, 0, 1, 0, 0),
					   Range(0, 0, 1, 0, 0, 0), Range(0, 1, 0, 0, 0, 0), Range(1, 0, 0, 0, 0, 0)};
	for (std::size_t i = 0; i < 6; ++i)
		for (std::size_t j = 0; j < 6; ++j)
			EXPECT_EQ(r[i] < r[j], i < j) << i << " " << j;
}

TEST(Range, containsWithInclusiveBoundsInAllDirections) {
	const Range box(1, 1, 1, 3, 3, 3);
	EXPECT_TRUE(box.contains(box));
	// A single cell that touches the lower x bound and the upper z bound at once: both bounds
	// belong to the box.
	EXPECT_TRUE(box.contains(Range(1, 2, 3, 1, 2, 3)));
	EXPECT_FALSE(box.contains(Range(0, 1, 1, 3, 3, 3)));
	EXPECT_FALSE(box.contains(Range(1, 1, 1, 3, 4, 3)));
	EXPECT_FALSE(box.contains(Range(1, 1, 1, 3, 3, 4)));
	// Containment has a direction: the small range shares a corner with the box but does not hold
	// it.
	EXPECT_FALSE(Range(1, 1, 1, 1, 1, 1).contains(box));
}

// --- boundary-id grid ---------------------------------------------------------------------------

TEST(BoundaryIDGrid, interfaceSidesAsBitsAndCellsOutsideSkipped) {
	std::vector<Assignment> list = {
		assignment(Assignment::AT_Interface, Assignment::AL_Left, "I1", Range(0, 0, 0, 0, 1, 0)),
		assignment(Assignment::AT_Interface, Assignment::AL_Top, "I2", Range(0, 1, 0, 2, 1, 0)),
		// beyond the grid: only the cells inside get the bit
		assignment(Assignment::AT_Interface, Assignment::AL_Right, "I3", Range(2, 0, 0, 5, 7, 0)),
		// other kinds and element locations carry no side
		assignment(Assignment::AT_Output, Assignment::AL_Left, "O", Range(1, 0, 0, 1, 0, 0)),
		assignment(Assignment::AT_Interface, Assignment::AL_Element, "I4", Range(1, 0, 0, 1, 0, 0))};
	Disc::BoundaryIDGrid g;
	Disc::updateBoundaryIDGrid(3, 2, 1, list, g);
	// The masks are nested by z, then y, then x. ASSERT ends the test on a wrong shape before the
	// loops below index into it.
	ASSERT_EQ(g.m_masks.size(), 1u);
	ASSERT_EQ(g.m_masks[0].size(), 2u);
	ASSERT_EQ(g.m_masks[0][0].size(), 3u);
	// Rows come first here, while mask() takes x first. Cell (0,1) collects Left from I1 and Top
	// from I2. I3 spans columns 2 to 5 and rows 0 to 7, of which only column 2 with rows 0 and 1
	// exists, so (2,1) has Top and Right.
	const unsigned int expected[2][3] = {
		{Disc::BoundaryIDGrid::S_Left, 0, Disc::BoundaryIDGrid::S_Right},
		{Disc::BoundaryIDGrid::S_Left | Disc::BoundaryIDGrid::S_Top, Disc::BoundaryIDGrid::S_Top,
		 Disc::BoundaryIDGrid::S_Top | Disc::BoundaryIDGrid::S_Right}};
	for (unsigned int y = 0; y < 2; ++y)
		for (unsigned int x = 0; x < 3; ++x)
			EXPECT_EQ(g.mask(x, y, 0), expected[y][x]) << x << "," << y;
	// a rebuild starts from scratch
	Disc::updateBoundaryIDGrid(3, 2, 1, std::vector<Assignment>(), g);
	// This cell held two bits after the first build, so a leftover would show.
	EXPECT_EQ(g.mask(0, 1, 0), 0u);
}

// --- assignment grid ----------------------------------------------------------------------------

TEST(AssignmentGrid, materialsLaterOverEarlierVoidAndUnknownNames) {
	// The grid cells point at the elements of this vector rather than holding copies, so it must
	// outlive the grid and must not be reallocated while the grid is in use.
	const std::vector<MaterialReference> mats = materials({"Brick", "Wool"});
	std::vector<Assignment> list = {
		assignment(Assignment::AT_Material, Assignment::AL_Element, "Brick", Range(0, 0, 0, 4, 0, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "Wool", Range(3, 0, 0, 4, 0, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "VOID", Range(4, 0, 0, 4, 0, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "Unknown", Range(0, 0, 0, 0, 0, 0)),
		// the case of the name counts
		assignment(Assignment::AT_Material, Assignment::AL_Element, "wool", Range(1, 0, 0, 1, 0, 0))};
	Disc::AssignmentGrid g;
	Disc::updateDiscAssignmentGrid(5, 1, 1, list, mats, g);
	// Columns 0 and 1 stay Brick because "Unknown" and "wool" match no material and change
	// nothing. Column 3 goes from Brick to Wool. Column 4 goes from Brick to Wool and is then
	// emptied by VOID, which differs from an unknown name in that it clears the cell.
	const MaterialReference * expected[5] = {&mats[0], &mats[0], &mats[0], &mats[1], nullptr};
	for (unsigned int x = 0; x < 5; ++x)
		EXPECT_EQ(g.cell(x, 0, 0).m_material, expected[x]) << x;
}

TEST(AssignmentGrid, facesAreRecordedOnTheCellWithTheHigherIndex) {
	// The numbers at the line ends are the list positions that the grid stores. Inserting or
	// moving an entry shifts the sets expected below.
	std::vector<Assignment> list = {
		assignment(Assignment::AT_Interface, Assignment::AL_Right, "inner", Range(2, 0, 0, 2, 1, 0)),	// 0
		assignment(Assignment::AT_Interface, Assignment::AL_Right, "outer", Range(4, 0, 0, 4, 0, 0)),	// 1
		assignment(Assignment::AT_Output, Assignment::AL_Left, "left", Range(0, 1, 0, 3, 1, 0)),		// 2
		assignment(Assignment::AT_Output, Assignment::AL_Element, "all", Range(0, 0, 0, 4, 1, 0)),		// 3
		assignment(Assignment::AT_Output, Assignment::AL_Bottom, "bottom", Range(1, 0, 0, 1, 1, 0)),	// 4
		assignment(Assignment::AT_Output, Assignment::AL_Top, "top", Range(1, 0, 0, 1, 1, 0)),		// 5
		assignment(Assignment::AT_Output, Assignment::AL_Top, "midTop", Range(3, 0, 0, 3, 0, 0)),		// 6
		// a two-dimensional grid: back and front lands on the single stack plane
		assignment(Assignment::AT_Output, Assignment::AL_Back, "back", Range(0, 0, 0, 0, 0, 0)),		// 7
		assignment(Assignment::AT_Output, Assignment::AL_Front, "front", Range(0, 0, 0, 0, 0, 0)),	// 8
		// points are skipped, also outside the grid
		assignment(Assignment::AT_Output, Assignment::AL_Coordinate, "point", Range())};				// 9
	Disc::AssignmentGrid g;
	Disc::updateDiscAssignmentGrid(5, 2, 1, list, std::vector<MaterialReference>(), g);
	ASSERT_EQ(g.m_nx, 5u);
	ASSERT_EQ(g.m_cells.size(), 1u);

	// "Right" on column 2: the left face of column 3
	for (unsigned int y = 0; y < 2; ++y) {
		// The mark is masked out because cell (3,1) also carries the lower y mark, set by
		// "midTop".
		EXPECT_EQ(g.cell(3, y, 0).m_faceMarks & Disc::CellAssignments::FM_LowerX, 1u) << y;
		EXPECT_TRUE(g.cell(3, y, 0).m_left.count(0)) << y;
		// The shared face is recorded once, so the cell on its lower side shows nothing. Code that
		// looks for the right side of column 2 has to ask column 3.
		EXPECT_TRUE(g.cell(2, y, 0).m_right.empty()) << y;
	}
	// "Right" on the last column: its right set, no face mark
	EXPECT_EQ(g.cell(4, 0, 0).m_right, Set({1}));
	// Beyond the last column there is no cell to take the face, so the upper set is used. Marks
	// stand for lower faces only, so a check of the marks alone would miss this assignment.
	EXPECT_EQ(g.cell(4, 0, 0).m_faceMarks, 0u);
	// "Left" over row 1: each cell of the first column only
	EXPECT_EQ(g.cell(0, 1, 0).m_left, Set({2}));
	// A side assignment means the outer side of its whole range, not the side of each cell in it:
	// column 1 is covered by the range but gets nothing.
	EXPECT_EQ(g.cell(1, 1, 0).m_left, Set());
	EXPECT_EQ(g.cell(0, 1, 0).m_faceMarks, unsigned(Disc::CellAssignments::FM_LowerX));
	// elements
	for (unsigned int x = 0; x < 5; ++x)
		EXPECT_EQ(g.cell(x, 1, 0).m_elements, Set({3})) << x;
	// "Bottom" on row 0, "Top" on the last row
	EXPECT_EQ(g.cell(1, 0, 0).m_bottom, Set({4}));
	EXPECT_EQ(g.cell(1, 0, 0).m_faceMarks & Disc::CellAssignments::FM_LowerY, 2u);
	// The range covers both rows and its upper side is the edge of the grid, so the index stays in
	// the top set of the last row.
	EXPECT_EQ(g.cell(1, 1, 0).m_top, Set({5}));
	// "Top" on row 0 of two: the bottom face of row 1
	EXPECT_EQ(g.cell(3, 1, 0).m_bottom, Set({6}));
	EXPECT_EQ(g.cell(3, 1, 0).m_faceMarks & Disc::CellAssignments::FM_LowerY, 2u);
	EXPECT_TRUE(g.cell(3, 0, 0).m_top.empty());
	// back and front
	EXPECT_EQ(g.cell(0, 0, 0).m_back, Set({7}));
	// Only the back side leaves a mark, being the lower z face. The front side of the last plane
	// goes into its set alone, as the right side does on the last column.
	EXPECT_EQ(g.cell(0, 0, 0).m_faceMarks, unsigned(Disc::CellAssignments::FM_LowerZ));
	EXPECT_EQ(g.cell(0, 0, 0).m_front, Set({8}));
}

TEST(AssignmentGrid, invertedAndOutOfGridRangesStopTheRebuild) {
	const char * const FUNC_ID = "[Discretization::updateDiscAssignmentGrid]";
	Disc::AssignmentGrid g;
	// Both indices of "Flux" exist in the three columns; only their order (2 before 1) is wrong.
	// The valid entry in front of it shows how far the rebuild gets.
	std::vector<Assignment> inverted = {
		assignment(Assignment::AT_Output, Assignment::AL_Element, "O", Range(0, 0, 0, 0, 0, 0)),
		assignment(Assignment::AT_Output, Assignment::AL_Element, "Flux", Range(2, 0, 0, 1, 0, 0))};
	// Entries are applied one after the other and nothing is rolled back when one throws. A caller
	// that catches the exception holds a partly filled grid and must rebuild it before use.
	expectKORException([&]() { Disc::updateDiscAssignmentGrid(3, 1, 1, inverted, std::vector<MaterialReference>(), g); },
					   "Invalid range '[2, 0, 0] - [1, 0, 0]' in assignment 'Flux'.", FUNC_ID);
	// the cells set by earlier assignments stay
	EXPECT_EQ(g.cell(0, 0, 0).m_elements, Set({0}));

	// an interface reaching beyond the grid is fine for the boundary-id grid, not here
	std::vector<Assignment> beyond = {
		assignment(Assignment::AT_Interface, Assignment::AL_Left, "Outside", Range(0, 0, 0, 0, 3, 0))};
	// With two rows the last valid y index is 1, so the upper bound 3 is refused, although rows 0
	// and 1 could have been served.
	expectKORException([&]() { Disc::updateDiscAssignmentGrid(3, 2, 1, beyond, std::vector<MaterialReference>(), g); },
					   "An index in the range '[0, 0, 0] - [0, 3, 0]' in assignment 'Outside' is out of grid range.",
					   FUNC_ID);
	Disc::BoundaryIDGrid b;
	Disc::updateBoundaryIDGrid(3, 2, 1, beyond, b);
	// The same range is cut to the grid here: row 1 gets its bit, rows 2 and 3 are passed over.
	EXPECT_EQ(b.mask(0, 1, 0), unsigned(Disc::BoundaryIDGrid::S_Left));
}
