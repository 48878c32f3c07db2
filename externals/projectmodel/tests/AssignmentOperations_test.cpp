/*	Tests of the assignment operations of the editing program: equal-text
	rectangles, merging and simplifying material assignments in the x-y plane,
	stacking boxes over z layers, renaming references and the project checks.
*/
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include "VALLORN_AssignmentOperations.h"
#include "VALLORN_EqualTextRectangles.h"
#include "VALLORN_Project.h"

#include <VallornTestSupport.h>

using namespace VALLORN;

namespace {

// The first index is the row and the second the column, so grid[0][2] is the text in column 2 of
// row 0.
typedef std::vector<std::vector<std::string> > Grid;

// Writes column before row, with inclusive last indices. A blank follows each rectangle, so
// non-empty expected strings end in a blank and an empty list gives "".
std::string describe(const std::vector<TextRectangle> & rects) {
	std::string s;
	for (const TextRectangle & r : rects)
		s += "(" + std::to_string(r.firstColumn) + "," + std::to_string(r.firstRow) + "," + std::to_string(r.lastColumn) +
			 "," + std::to_string(r.lastRow) + "," + r.text + ") ";
	return s;
}

// Corners are inclusive cell indices. The z layers come last here because most tests work in layer
// 0, while the Range constructor takes z1 between y1 and x2; mixing up the two orders would still
// compile.
Assignment material(const std::string & ref, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2,
					unsigned int z1 = 0, unsigned int z2 = 0, const std::string & name = std::string())
{
	Assignment a(Assignment::AT_Material);
	a.m_location = Assignment::AL_Element;
	a.m_reference = ref;
	a.m_name = name;
	a.m_range = Range(x1, y1, z1, x2, y2, z2);
	return a;
}

// The range keeps the zeros of the typed constructor, which is why these entries show up as [0 0 0
// 0 0 0] in the expected texts.
Assignment other(Assignment::type_t type, const std::string & ref, Assignment::location_t loc = Assignment::AL_Left) {
	Assignment a(type);
	a.m_location = loc;
	a.m_reference = ref;
	return a;
}

/*! "ref [x1 y1 z1 x2 y2 z2] name" of each assignment. */
std::vector<std::string> texts(const std::vector<Assignment> & list) {
	std::vector<std::string> t;
	for (const Assignment & a : list) {
		// Order is left, bottom, back, right, top, front. The name is added only when it is set,
		// so a lost name shows as a shorter text.
		const Range & r = a.m_range;
		t.push_back(a.m_reference + " [" + std::to_string(r.m_left) + " " + std::to_string(r.m_bottom) + " " +
					std::to_string(r.m_back) + " " + std::to_string(r.m_right) + " " + std::to_string(r.m_top) + " " +
					std::to_string(r.m_front) + "]" + (a.m_name.empty() ? "" : " " + a.m_name));
	}
	return t;
}

/*! The owner of each cell (x, y) of a list's material assignments, later ones winning. */
std::map<std::pair<unsigned int, unsigned int>, std::string> cellOwners(const std::vector<Assignment> & list) {
	// Writing the same key again replaces the earlier owner, which models "later wins". The name
	// is part of the owner, so "Brick/left" and "Brick/right" differ. The z layers are not looked
	// at, so the map suits lists that lie in one layer.
	std::map<std::pair<unsigned int, unsigned int>, std::string> cells;
	for (const Assignment & a : list)
		if (a.m_type == Assignment::AT_Material)
			for (unsigned int x = a.m_range.m_left; x <= a.m_range.m_right; ++x)
				for (unsigned int y = a.m_range.m_bottom; y <= a.m_range.m_top; ++y)
					cells[std::make_pair(x, y)] = a.m_reference + "/" + a.m_name;
	return cells;
}

} // namespace


TEST(EqualTextRectangles, SplitsIntoMaximalRectangles) {
	struct Case { const char * name; Grid grid; std::string expected; };
	// A rectangle first grows to the right and then down, as long as the full width matches. In
	// "staircase" the A at column 0, row 0 takes columns 0 to 1; row 1 has a B in column 1, so it
	// stays one row high and the A below starts anew. In "heightKeepsWidth" the A starting in row
	// 1 is one column wide and keeps that width in row 2, leaving the last A alone. An empty text
	// counts like any other.
	const Case cases[] = {
		{ "empty", {}, "" },
		{ "uniform", { {"A", "A", "A"}, {"A", "A", "A"} }, "(0,0,2,1,A) " },
		{ "staircase", { {"A", "A", "B"}, {"A", "B", "B"} }, "(0,0,1,0,A) (2,0,2,1,B) (0,1,0,1,A) (1,1,1,1,B) " },
		{ "emptyTexts", { {"", "", "A"}, {"", "", "A"} }, "(0,0,1,1,) (2,0,2,1,A) " },
		{ "heightKeepsWidth", { {"A", "A"}, {"A", "B"}, {"A", "A"} }, "(0,0,1,0,A) (0,1,0,2,A) (1,1,1,1,B) (1,2,1,2,A) " }
	};
	for (const Case & c : cases)
		EXPECT_EQ(describe(equalTextRectangles(c.grid)), c.expected) << c.name;
	// Rows of different length are refused, since columns could not be compared across them.
	EXPECT_THROW(equalTextRectangles({ {"A", "B"}, {"A"} }), KOR::Exception);
}


TEST(AssignmentOperations, ConstructionAndEquality) {
	const Assignment a(Assignment::AT_Material);
	EXPECT_EQ(a.m_type, Assignment::AT_Material);
	// The typed constructor starts with zeros, whereas a default Assignment has an unset range.
	EXPECT_EQ(a.m_range, Range(0, 0, 0, 0, 0, 0));
	EXPECT_EQ(a.m_anisotropyInitType, Assignment::AI_UUU);
	EXPECT_TRUE(a.m_reference.empty() && a.m_name.empty() && a.m_rotationMatrices.empty());
	EXPECT_EQ(a.m_x, 0);

	Assignment b = material("Brick", 0, 0, 1, 1);
	Assignment c = b;
	c.m_name = "other name";
	c.m_anisotropyInitType = Assignment::AI_VVV;
	EXPECT_TRUE(b == c);	// names and mappings are not compared
	c.m_range.m_front = 1;
	EXPECT_FALSE(b == c);
	// Starts again from an equal copy, so that the location is the sole difference in the next
	// comparison.
	c = b;
	c.m_location = Assignment::AL_Left;
	EXPECT_FALSE(b == c);
}


TEST(AssignmentOperations, MergeAssignments) {
	struct Case { const char * name; std::vector<Assignment> list; std::vector<std::string> expected; };
	// In "laterWins" Lime takes x 1 to 2 and cuts Brick into cells 0 and 3; the result is grouped
	// by material, not in the order of the cells. VOID covers its cell but yields no entry. Layers
	// 1 to 2 come back as layer 0. Other kinds move to the front in their given order, as B before
	// A shows.
	const Case cases[] = {
		{ "neighboursMerge", { material("Brick", 0, 0, 1, 2), material("Brick", 2, 0, 3, 2) }, { "Brick [0 0 0 3 2 0]" } },
		{ "laterWins", { material("Brick", 0, 0, 3, 0), material("Lime", 1, 0, 2, 0) },
		  { "Brick [0 0 0 0 0 0]", "Brick [3 0 0 3 0 0]", "Lime [1 0 0 2 0 0]" } },
		{ "voidAndUncoveredGiveNothing", { material("VOID", 0, 0, 0, 0), material("Brick", 2, 0, 2, 0) }, { "Brick [2 0 0 2 0 0]" } },
		{ "zIgnored", { material("Brick", 0, 0, 1, 1, 1, 2) }, { "Brick [0 0 0 1 1 0]" } },
		{ "otherKindsFirst", { material("Brick", 0, 0, 0, 0), other(Assignment::AT_Interface, "Outside"),
							   material("Brick", 1, 0, 1, 0), other(Assignment::AT_Output, "T", Assignment::AL_Element) },
		  { "Outside [0 0 0 0 0 0]", "T [0 0 0 0 0 0]", "Brick [0 0 0 1 0 0]" } },
		{ "onlyOtherKinds", { other(Assignment::AT_Interface, "B"), other(Assignment::AT_Interface, "A") },
		  { "B [0 0 0 0 0 0]", "A [0 0 0 0 0 0]" } }
	};
	for (const Case & c : cases)
		EXPECT_EQ(texts(mergeAssignments(c.list)), c.expected) << c.name;

	// the merged assignments are fresh: name and mapping of the input are not kept
	Assignment named = material("Brick", 0, 0, 1, 1, 0, 0, "wall");
	named.m_anisotropyInitType = Assignment::AI_VVV;
	const std::vector<Assignment> merged = mergeAssignments({ named });
	ASSERT_EQ(merged.size(), 1u);
	EXPECT_TRUE(merged[0].m_name.empty());
	EXPECT_EQ(merged[0].m_anisotropyInitType, Assignment::AI_UUU);
	EXPECT_EQ(merged[0].m_location, Assignment::AL_Element);

	// The typed constructor would give a valid range of zeros, so the range is replaced by an
	// unset one, which cannot be placed on the grid.
	Assignment unset(Assignment::AT_Material);
	unset.m_range = Range();
	EXPECT_THROW(mergeAssignments({ unset }), KOR::Exception);
}


TEST(AssignmentOperations, MergedCellsBelongToTheLastAssignment) {
	// an overlapping patchwork: every cell keeps the material the last assignment gave it
	const std::vector<Assignment> list = { material("A", 0, 0, 5, 4), material("B", 1, 1, 3, 3), material("A", 2, 2, 2, 2),
										   material("C", 4, 0, 5, 1), material("B", 0, 4, 5, 4) };
	// The first A covers 6 * 5 = 30 cells and the later entries lie inside it, so 30 cells have an
	// owner. The input has no names; merging drops names, and cellOwners would otherwise report a
	// difference.
	const std::vector<Assignment> merged = mergeAssignments(list);
	std::map<std::pair<unsigned int, unsigned int>, std::string> expected = cellOwners(list);
	EXPECT_EQ(cellOwners(merged), expected);
	// the merged rectangles do not overlap: one entry per covered cell
	std::size_t cells = 0;
	// The owners alone would not reveal an overlap, because cellOwners hides it. The summed areas
	// do: a cell covered twice makes the sum larger than the number of map entries.
	for (const Assignment & a : merged)
		cells += (a.m_range.m_right - a.m_range.m_left + 1)*(a.m_range.m_top - a.m_range.m_bottom + 1);
	EXPECT_EQ(cells, expected.size());
}


TEST(AssignmentOperations, SimplifyAssignmentsKeepsNamesAndMappings) {
	const std::vector<Assignment> list = { material("Brick", 0, 0, 1, 0, 0, 0, "left"), material("Brick", 2, 0, 3, 0, 0, 0, "right"),
										   other(Assignment::AT_Interface, "Outside"), material("Brick", 0, 1, 3, 1, 0, 0, "left") };
	// Names act as a border here. "left" starts with x 0 to 1 in row 0 and grows into row 1;
	// "right" keeps x 2 to 3 of row 0; the rest of row 1, x 2 to 3, becomes a second "left" entry.
	const std::vector<Assignment> s = simplifyAssignments(list);
	EXPECT_EQ(texts(s), (std::vector<std::string>{ "Outside [0 0 0 0 0 0]", "Brick [0 0 0 1 1 0] left",
												   "Brick [2 0 0 3 0 0] right", "Brick [2 1 0 3 1 0] left" }));
	EXPECT_EQ(cellOwners(s), cellOwners(list));

	// Both cells hold Brick and touch, but their mappings differ. mergeAssignments would join
	// them; this function must not, or one mapping would be lost.
	Assignment mapped = material("Brick", 0, 0, 0, 0);
	mapped.m_anisotropyInitType = Assignment::AI_VUW;
	const std::vector<Assignment> m = simplifyAssignments({ mapped, material("Brick", 1, 0, 1, 0) });
	ASSERT_EQ(m.size(), 2u);
	EXPECT_EQ(m[0].m_anisotropyInitType, Assignment::AI_VUW);

	const std::vector<Assignment> none = { other(Assignment::AT_Interface, "B"), other(Assignment::AT_Interface, "A") };
	EXPECT_EQ(texts(simplifyAssignments(none)), texts(none));
}


TEST(AssignmentOperations, PrototypesCompareAllButTheRange) {
	// The list is searched and extended by assignmentPrototypeIndex itself: an equal entry gives
	// its index, otherwise the assignment is appended and gets the new last index.
	std::vector<Assignment> prototypes;
	Assignment a = material("Brick", 0, 0, 1, 1);
	EXPECT_EQ(assignmentPrototypeIndex(a, prototypes), 0u);
	// Another range alone still finds entry 0, so many rectangles can share one prototype.
	EXPECT_EQ(assignmentPrototypeIndex(material("Brick", 5, 5, 6, 6), prototypes), 0u);
	Assignment b = a;
	b.m_name = "n";
	EXPECT_EQ(assignmentPrototypeIndex(b, prototypes), 1u);
	Assignment c = a;
	// A default matrix stored for one element is enough to make a new prototype; asking again then
	// finds it at 2.
	c.m_rotationMatrices[3] = RotationMatrix();
	EXPECT_EQ(assignmentPrototypeIndex(c, prototypes), 2u);
	EXPECT_EQ(assignmentPrototypeIndex(c, prototypes), 2u);
	Assignment d = a;
	d.m_x = std::nan("");
	EXPECT_EQ(assignmentPrototypeIndex(d, prototypes), 3u);
	EXPECT_EQ(assignmentPrototypeIndex(d, prototypes), 4u);	// a NaN equals nothing
	// The entries are a, b, c and twice d, as the NaN coordinate kept d from being found again.
	EXPECT_EQ(prototypes.size(), 5u);
}


TEST(AssignmentBoxes, LayerRectanglesAndRecords) {
	// x 0..2, y 0..1: columns 0 and 1 equal
	const std::vector<std::vector<int> > grid = { { 0, 1 }, { 0, 1 }, { -1, 1 } };
	// The grid is indexed [x][y] and holds prototype indices, with -1 for a cell without one.
	const LayerRectangles layer = indexGridRectangles(grid, 2, 1);
	// Neighbouring equal columns share one start, and the last number is the end, one past the
	// last index: columns 0 to 1 and 2, rows 0 and 1.
	EXPECT_EQ(layer.columnStarts, (std::vector<unsigned int>{ 0, 2, 3 }));
	EXPECT_EQ(layer.rowStarts, (std::vector<unsigned int>{ 0, 1, 2 }));
	const std::vector<RectangleRecord> records = indexGridRectangleList(layer);
	// The cell x 2, y 0 holds -1 and gives no record. Prototype 1 runs across both column groups
	// and is joined into one record, x 0 to 2.
	ASSERT_EQ(records.size(), 2u);
	EXPECT_EQ(records[0].prototype, 0u);
	EXPECT_EQ(records[0].firstX, 0u);
	EXPECT_EQ(records[0].lastX, 1u);
	EXPECT_EQ(records[0].lastY, 0u);
	EXPECT_EQ(records[1].prototype, 1u);
	EXPECT_EQ(records[1].firstX, 0u);
	EXPECT_EQ(records[1].firstY, 1u);
	EXPECT_EQ(records[1].lastX, 2u);
	EXPECT_EQ(records[1].lastY, 1u);
}


TEST(AssignmentBoxes, StackingOverLayers) {
	struct Case { const char * name; std::vector<Assignment> list; std::vector<std::string> expected; };
	// A box grows in z while the same rectangle with the same name follows in the next layer. A
	// missing layer 1 ends it. In "changingRectangle" x shrinks from 0..1 to 0 at layer 2, so the
	// box closes at layer 1 and a new one starts; the shared column x 0 is not carried on through.
	const Case cases[] = {
		{ "consecutiveLayersStack", { material("Brick", 0, 0, 1, 1, 0, 0), material("Brick", 0, 0, 1, 1, 1, 1) },
		  { "Brick [0 0 0 1 1 1]" } },
		{ "gapGivesTwoBoxes", { material("Brick", 0, 0, 1, 1, 0, 0), material("Brick", 0, 0, 1, 1, 2, 2) },
		  { "Brick [0 0 0 1 1 0]", "Brick [0 0 2 1 1 2]" } },
		{ "namesSeparate", { material("Brick", 0, 0, 0, 0, 0, 1, "a"), material("Brick", 1, 0, 1, 0, 0, 1, "b") },
		  { "Brick [0 0 0 0 0 1] a", "Brick [1 0 0 1 0 1] b" } },
		{ "changingRectangle", { material("Brick", 0, 0, 1, 0, 0, 1), material("Brick", 0, 0, 0, 0, 2, 2) },
		  { "Brick [0 0 0 1 0 1]", "Brick [0 0 2 0 0 2]" } }
	};
	for (const Case & c : cases)
		EXPECT_EQ(texts(mergeAssignmentBoxes(c.list, Assignment::AT_Material, "Brick", Assignment::AL_Element)), c.expected) << c.name;

	// only the selected definition at the selected location; faces are returned unchanged
	const std::vector<Assignment> mixed = { material("Brick", 0, 0, 0, 0), material("Lime", 1, 0, 1, 0),
											other(Assignment::AT_Interface, "Out"), other(Assignment::AT_Interface, "Out") };
	EXPECT_EQ(texts(mergeAssignmentBoxes(mixed, Assignment::AT_Material, "Lime", Assignment::AL_Element)),
			  (std::vector<std::string>{ "Lime [1 0 0 1 0 0]" }));
	// Two identical interface entries remain two: they are not fused.
	EXPECT_EQ(mergeAssignmentBoxes(mixed, Assignment::AT_Interface, "Out", Assignment::AL_Left).size(), 2u);
	// No match gives an empty list and not an exception.
	EXPECT_TRUE(mergeAssignmentBoxes(mixed, Assignment::AT_Material, "None", Assignment::AL_Element).empty());

	// all materials of a list, other kinds in front
	EXPECT_EQ(texts(simplifyAssignmentBoxes({ material("Brick", 0, 0, 0, 0, 0, 0), other(Assignment::AT_Interface, "Out"),
											  material("Brick", 0, 0, 0, 0, 1, 1), material("Lime", 1, 0, 1, 0, 1, 1) })),
			  (std::vector<std::string>{ "Out [0 0 0 0 0 0]", "Brick [0 0 0 0 0 1]", "Lime [1 0 1 1 0 1]" }));
}


TEST(ProjectEditor, RenameAssignmentReferencesOfOneKind) {
	Project p;
	p.assignments.m_assignments = { other(Assignment::AT_ContactCondition, "Gap"), other(Assignment::AT_Interface, "Gap"),
									other(Assignment::AT_ContactCondition, "Other"), other(Assignment::AT_ContactCondition, "Gap") };
	// Kind and reference must both match. The first and the last entry are renamed, so the search
	// goes on after a hit, while the interface also called "Gap" keeps its name.
	p.renameAssignmentReferences(Assignment::AT_ContactCondition, "Gap", "Joint");
	EXPECT_EQ(texts(p.assignments.m_assignments), (std::vector<std::string>{ "Joint [0 0 0 0 0 0]", "Gap [0 0 0 0 0 0]",
																			 "Other [0 0 0 0 0 0]", "Joint [0 0 0 0 0 0]" }));
}


TEST(ProjectEditor, SanityChecksWrapTheCause) {
	Project p;
	// An empty project is enough to fail the checks.
	KOR::Exception ex = VallornTest::catchKORException([&]() { p.GUISanityChecks(); });
	EXPECT_EQ(std::string(ex.what()), "Project has invalid/missing parameters.");
	EXPECT_EQ(ex.messageStack().back().m_where, "[Project::GUISanityChecks]");
	// At least one entry must lie below the wrapping message. The test leaves open which missing
	// parameter is reported first.
	EXPECT_GE(ex.messageStack().size(), 2u);
}
