/*	Tests of merging neighbouring grid lines that hold the same assignments. */
#include <gtest/gtest.h>

#include "VALLORN_Assignment.h"
#include "VALLORN_DiscGrids.h"
#include "VALLORN_MaterialReference.h"

#include "DiscTestHelpers.h"

using namespace VALLORN;
using DiscTest::assignment;
using DiscTest::steps;

namespace {

/*! A grid of columns and rows with the assignments; merge() runs the operation on it. */
class Merge : public ::testing::Test {
protected:
	// Set the steps, the assignments and m_range before calling. Bit 1 of the mask selects
	// columns, bit 2 rows. The assignment grid is built anew from the members on each call, so it
	// fits the current steps.
	void merge(int mask) {
		Disc::AssignmentGrid grid;
		Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(m_x.size()), static_cast<unsigned int>(m_y.size()),
									   static_cast<unsigned int>(m_z.size()), m_list, m_materials, grid);
		// Steps, assignments and range are changed in place, and the tests read the result from
		// the members. The local grid still describes the state before the merge and is dropped.
		Disc::mergeEqualNeighbours(grid, m_x, m_y, m_z, m_list, mask, m_range);
	}

	// The qualified name is needed: inside the class, plain ranges would find this member, which
	// takes no list.
	std::vector<std::string> ranges() const { return DiscTest::ranges(m_list); }

	std::vector<MaterialReference>	m_materials = DiscTest::materials({"A", "B"});
	// One row and one stack plane by default, so a test about columns only has to set m_x.
	KOR::UnitVector					m_x, m_y = steps({1}), m_z = steps({1});
	std::vector<Assignment>			m_list;
	// Input and output: it limits which lines may merge, and afterwards it covers the lines that
	// are left of them.
	Range							m_range;
};

} // namespace


TEST_F(Merge, equalColumnsBecomeOneOfTheirSummedWidth) {
	m_x = steps({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 1, 0, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(2, 0, 0, 4, 0, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(5, 0, 0, 5, 0, 0)),
			  // on column 3 alone: covers the merged column afterwards
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(3, 0, 0, 3, 0, 0)),
			  assignment(Assignment::AT_Output, Assignment::AL_Coordinate, "point", Range())};
	// The point lies in old column 4, which runs from 1.0 to 1.5. Merging keeps the total width,
	// so the coordinate needs no shift.
	m_list[4].m_x = 1.25;
	m_range = Range(0, 0, 0, 5, 0, 0);
	merge(1);
	// The vectors are compared exactly, so the sums are written out in the order of the columns;
	// adding in another order could differ in the last bit.
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.1 + 0.2, 0.3 + 0.4 + 0.5, 0.6}));
	const std::vector<std::string> r = ranges();
	// The point has no cell range of its own, so only the four element assignments are compared.
	EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 4),
			  std::vector<std::string>({"0 0 0 0", "1 0 1 0", "2 0 2 0", "1 0 1 0"}));
	EXPECT_EQ(m_range.m_right, 2u);
	EXPECT_DOUBLE_EQ(m_list[4].m_x, 1.25);	// points keep their place
}

TEST_F(Merge, aSideAssignmentBetweenColumnsKeepsThemApart) {
	m_x = steps({0.1, 0.1, 0.1, 0.1, 0.1});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 4, 0, 0)),
			  assignment(Assignment::AT_Interface, Assignment::AL_Left, "I", Range(3, 0, 0, 3, 0, 0))};
	m_range = Range(2, 0, 0, 4, 0, 0);
	merge(1);
	// 2 | 3 4: the interface lies between 2 and 3; 0 and 1 are outside the range
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.1, 0.1, 0.1, 0.2}));
	// Old columns 3 and 4 become column 3. The material shrinks from 0 to 4 to 0 to 3, and the
	// interface keeps its index and still lies on the left of the merged column.
	EXPECT_EQ(ranges(), std::vector<std::string>({"0 0 3 0", "3 0 3 0"}));
	EXPECT_EQ(m_range.m_right, 3u);
}

TEST_F(Merge, columnsThatDifferOutsideTheSelectedRowsStay) {
	m_x = steps({0.1, 0.1});
	m_y = steps({0.1, 0.1});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 1, 1, 0)),
			  assignment(Assignment::AT_Output, Assignment::AL_Element, "O", Range(1, 1, 0, 1, 1, 0))};
	// The output sits in row 1, outside this range. Removing a column line affects every row of
	// the grid, so all rows have to agree, not just the selected ones.
	m_range = Range(0, 0, 0, 1, 0, 0);	// row 0 only
	merge(1);
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.1, 0.1}));
}

TEST_F(Merge, upperFacesOnTheLastRowCount) {
	m_x = steps({0.1, 0.1, 0.1});
	// With a single row, "roof" has no cell above it to take the face and is found only in the top
	// sets of columns 1 and 2. A comparison without the upper sets would merge column 0 with them
	// and stretch the interface over it.
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 2, 0, 0)),
			  assignment(Assignment::AT_Interface, Assignment::AL_Top, "roof", Range(1, 0, 0, 2, 0, 0))};
	m_range = Range(0, 0, 0, 2, 0, 0);
	merge(1);
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.1, 0.2}));
	EXPECT_EQ(ranges(), std::vector<std::string>({"0 0 1 0", "1 0 1 0"}));
}

TEST_F(Merge, singleLineRangeLeavesTheDirection) {
	m_x = steps({0.1, 0.1});
	m_y = steps({0.1, 0.1});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 1, 1, 0))};
	// Rows 0 and 1 are equal, but the range holds row 1 alone, so there is no pair to merge. Row 0
	// may not be drawn in from outside.
	m_range = Range(0, 1, 0, 1, 1, 0);
	merge(1 | 2);
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.2}));
	EXPECT_EQ(m_y.m_values, std::vector<double>({0.1, 0.1}));
	EXPECT_EQ(m_range.toString(), Range(0, 1, 0, 0, 1, 0).toString());
}

TEST_F(Merge, rowsAreComparedOnTheGridAtEntry) {
	// columns 0 and 1 merge; rows 0 and 1 are equal in every column; done in one call or two
	m_x = steps({0.1, 0.1});
	m_y = steps({0.2, 0.2, 0.2});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 1, 1, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(0, 2, 0, 1, 2, 0))};
	m_range = Range(0, 0, 0, 1, 2, 0);
	// Both directions are handled in one call on a grid built once, with two columns and three
	// rows.
	merge(1 | 2);
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.2}));
	EXPECT_EQ(m_y.m_values, std::vector<double>({0.4, 0.2}));
	// Rows 0 and 1 become row 0, so B moves from row 2 to row 1, and both materials end on the
	// single column 0.
	EXPECT_EQ(ranges(), std::vector<std::string>({"0 0 0 0", "0 1 0 1"}));
	EXPECT_EQ(m_range.toString(), Range(0, 0, 0, 0, 1, 0).toString());
}

TEST_F(Merge, twoAssignmentsOfOneMaterialMergeAcrossTheirBorder) {
	m_x = steps({0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
	// Columns 2 and 3 come from different list entries but hold the same material, and for
	// materials that is what counts. Outputs are told apart by their list position instead.
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 2, 0, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(3, 0, 0, 5, 0, 0))};
	m_range = Range(2, 0, 0, 3, 0, 0);
	merge(1);
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.1, 0.1, 0.2, 0.1, 0.1}));
	// The merged column 2 goes to the second assignment alone: the first now ends at 1, so the two
	// do not overlap.
	EXPECT_EQ(ranges(), std::vector<std::string>({"0 0 1 0", "2 0 4 0"}));
	EXPECT_EQ(m_range.m_right, 2u);
}
