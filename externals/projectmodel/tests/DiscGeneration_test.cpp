/*	Tests of the grid generator: splitting one width into steps (equidistant, geometric series from
	one or both sides, stretch function, maximum step), replacing grid lines with the update of the
	assignments, the first cell of a range and the automatic discretisation of a range. Expected
	steps are worked out by hand from the splitting rules.
*/
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "VALLORN_Assignment.h"
#include "VALLORN_DiscGrids.h"
#include "VALLORN_MaterialReference.h"

#include "DiscTestHelpers.h"
#include "VallornTestSupport.h"

using namespace VALLORN;
using VallornTest::CapturingMessageHandler;
using VallornTest::expectKORException;
using DiscTest::assignment;
using DiscTest::ranges;
using DiscTest::steps;

namespace {

const double UNLIMITED = std::numeric_limits<double>::max();

std::vector<double> repeat(double v, unsigned int n) { return std::vector<double>(n, v); }

std::vector<double> join(std::initializer_list<std::vector<double> > parts) {
	std::vector<double> r;
	for (const std::vector<double> & p : parts)
		r.insert(r.end(), p.begin(), p.end());
	return r;
}

double total(const std::vector<double> & v) { return std::accumulate(v.begin(), v.end(), 0.0); }

} // namespace

// --- splitting one width ------------------------------------------------------------------------

struct SplitCase {
	const char *							name;
	double									width;
	std::function<void(std::vector<double> &)>	split;
	std::vector<double>						expected;
};

void PrintTo(const SplitCase & c, std::ostream * os) { *os << c.name; }

class WidthSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(WidthSplit, givesTheStepsWorkedOutByHand) {
	const SplitCase & c = GetParam();
	std::vector<double> s = {42}; // the result replaces what was there
	c.split(s);
	ASSERT_EQ(s.size(), c.expected.size());
	for (std::size_t i = 0; i < s.size(); ++i)
		EXPECT_NEAR(s[i], c.expected[i], 1e-12) << "step " << i;
	EXPECT_NEAR(total(s), c.width, 1e-15) << "the steps must add up to the width";
}

// e = 0.5 * 1.25 + 1.6 = 2.225: the stretch function's counts are 3 for 0.2 m with 0.01 m
// (one side: floor(1/(-0.95 tanh(e)/e + 1) + 0.5) = 2, raised to 3; both sides:
// floor(1/(-0.9 tanh(e)/(2e) + 0.5) + 0.5) = 3); positions by tanh.
INSTANTIATE_TEST_SUITE_P(Disc, WidthSplit, ::testing::Values(
	SplitCase{"equidistantSevenOf0_03", 0.2, [](std::vector<double> & s) { Disc::equidistantDisc(0.2, 0.03, s); },
			  repeat(0.2 / 7, 7)},
	SplitCase{"equidistantNarrowerThanTarget", 0.02, [](std::vector<double> & s) { Disc::equidistantDisc(0.02, 0.03, s); },
			  {0.02}},
	SplitCase{"widthNotAboveMinimum", 0.01, [](std::vector<double> & s) { Disc::discretizeWidth(0.01, 3, 0.01, UNLIMITED, 1.2, true, s); },
			  {0.01}},
	SplitCase{"modeZeroKeepsTheWidth", 0.5, [](std::vector<double> & s) { Disc::discretizeWidth(0.5, 0, 0.01, 0.1, 1.2, true, s); },
			  {0.5}},
	SplitCase{"minimumAboveAThirdGivesThirds", 0.2, [](std::vector<double> & s) { Disc::discretizeWidth(0.2, 3, 0.1, UNLIMITED, 1.2, true, s); },
			  {0.2 / 3, 0.2 / 3, 0.2 - 2 * (0.2 / 3)}},
	SplitCase{"bothSidesRatioOne", 1.0, [](std::vector<double> & s) { Disc::doubleSidedDisc(1.0, 0.1, 1, s); },
			  repeat(0.1, 10)},
	// 10 mm, then 30 mm left: halves of 15 >= 10
	SplitCase{"bothSidesHalvesMirrored", 0.05, [](std::vector<double> & s) { Disc::doubleSidedDisc(0.05, 0.01, 2, s); },
			  {0.01, 0.015, 0.015, 0.01}},
	// 10 20 40, then 60 mm left: halves of 30 < 40, one middle element
	SplitCase{"bothSidesOneMiddleElement", 0.2, [](std::vector<double> & s) { Disc::doubleSidedDisc(0.2, 0.01, 2, s); },
			  {0.01, 0.02, 0.04, 0.06, 0.04, 0.02, 0.01}},
	// 10, then 35 mm left, less than 3 * 15: thirds of 11.67 >= 10, three in the middle
	SplitCase{"bothSidesThreeThirds", 0.055, [](std::vector<double> & s) { Disc::doubleSidedDisc(0.055, 0.01, 1.5, s); },
			  {0.01, 0.035 / 3, 0.035 / 3, 0.035 / 3, 0.01}},
	// 20, then 45 mm left, less than 3 * 22: thirds of 15 < 20, two halves in the middle
	SplitCase{"bothSidesTwoHalves", 0.085, [](std::vector<double> & s) { Disc::doubleSidedDisc(0.085, 0.02, 1.1, s); },
			  {0.02, 0.0225, 0.0225, 0.02}},
	// 0.1 0.2 0.4, the remaining 0.3 shared with the 0.4 step
	SplitCase{"oneSideRemainderShared", 1.0, [](std::vector<double> & s) { Disc::singleSidedDisc(1.0, 0.1, 2, s); },
			  join({{0.1, 0.2}, repeat(0.7 / 3, 3)})},
	SplitCase{"higherSideIsReversed", 1.0, [](std::vector<double> & s) { Disc::discretizeWidth(1.0, 2, 0.1, UNLIMITED, 2, true, s); },
			  join({repeat(0.7 / 3, 3), {0.2, 0.1}})},
	SplitCase{"maximumSplitsTheWideStep", 0.7, [](std::vector<double> & s) { s = {0.1, 0.5, 0.1}; Disc::limitMaximumStep(s, 0.2); },
			  {0.1, 0.5 / 3, 0.5 / 3, 0.5 / 3, 0.1}},
	// 60 mm above 50: the share 30 mm is below both 40 mm neighbours, which join: 140 mm in 3
	SplitCase{"maximumTakesLargerNeighbours", 0.2, [](std::vector<double> & s) { Disc::discretizeWidth(0.2, 3, 0.01, 0.05, 2, true, s); },
			  join({{0.01, 0.02}, repeat(0.14 / 3, 3), {0.02, 0.01}})},
	SplitCase{"stretchFunctionOneSide", 0.2, [](std::vector<double> & s) { Disc::discretizeWidth(0.2, 1, 0.01, UNLIMITED, 2.225, false, s); },
			  {0.015318027488711583, 0.05567327019047928, 0.12900870232080913}},
	SplitCase{"stretchFunctionBothSides", 0.2, [](std::vector<double> & s) { Disc::discretizeWidth(0.2, 3, 0.01, UNLIMITED, 2.225, false, s); },
			  {0.03549564883959543, 0.12900870232080913, 0.03549564883959544}}),
	[](const ::testing::TestParamInfo<SplitCase> & info) { return std::string(info.param.name); });


TEST(Disc, seriesRejectMinimumAboveAThird) {
	std::vector<double> s;
	const char * const msg = "Minimum step size is too large, must be smaller than minimum element width / 3.";
	expectKORException([&]() { Disc::doubleSidedDisc(0.2, 0.1, 1.2, s); }, msg, "[Disc::doubleSidedDisc]");
	expectKORException([&]() { Disc::singleSidedDisc(0.2, 0.1, 1.2, s); }, msg, "[Disc::doubleSidedDisc]");
}

// parameters with which a series or a count would never end are refused instead
TEST(Disc, parametersThatWouldNotEndAreRefused) {
	std::vector<double> s;
	auto refused = [&](std::function<void()> f) {
		bool thrown = false;
		try { f(); } catch (KOR::Exception &) { thrown = true; }
		EXPECT_TRUE(thrown);
	};
	refused([&]() { Disc::doubleSidedDisc(1, 0, 1.2, s); });
	refused([&]() { Disc::singleSidedDisc(1, 0.01, 0.5, s); });
	refused([&]() { Disc::discretizeWidth(1, 3, 0, UNLIMITED, 1.2, true, s); });
	refused([&]() { Disc::discretizeWidth(1, 3, -0.01, UNLIMITED, 1.2, true, s); });
	refused([&]() { Disc::discretizeWidth(1, 1, 0.01, UNLIMITED, 0.9, true, s); });
	refused([&]() { Disc::discretizeWidth(1, 1, 0.01, UNLIMITED, 0, false, s); });
	refused([&]() { Disc::discretizeWidth(1, 1, 0.01, 0, 1.2, true, s); });
	refused([&]() { Disc::equidistantDisc(1, 0, s); });
	refused([&]() { std::vector<double> v = {1}; Disc::limitMaximumStep(v, -1); });
}

// a step limit ends the generation of a tiny step at once, with a text that tells it apart;
// without a limit, and within it, the steps are those of the unlimited call
TEST(Disc, stepLimitEndsTinyStepsAtOnce) {
	const char * const msg = "The grid would have more than 1000 steps in one direction.";
	const char * const id = "[Disc::checkStepLimit]";
	std::vector<double> s;
	const auto start = std::chrono::steady_clock::now();
	expectKORException([&]() { Disc::equidistantDisc(1, 1e-12, s, 1000); }, msg, id);
	expectKORException([&]() { Disc::discretizeWidth(1, 3, 1e-12, UNLIMITED, 1.0, true, s, 1000); }, msg, id);
	expectKORException([&]() { Disc::discretizeWidth(1, 1, 1e-12, UNLIMITED, 1.0, true, s, 1000); }, msg, id);
	// a coarse series whose maximum step would split it too finely
	expectKORException([&]() { Disc::discretizeWidth(1, 1, 0.1, 1e-9, 1.3, true, s, 1000); }, msg, id);
	EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
	try {
		Disc::equidistantDisc(1, 1e-12, s, 1000);
	}
	catch (KOR::Exception & ex) {
		EXPECT_TRUE(Disc::exceedsStepLimit(ex));
		EXPECT_TRUE(Disc::exceedsStepLimit(KOR::Exception(ex, "wrapped", "[caller]")));
	}
	EXPECT_FALSE(Disc::exceedsStepLimit(KOR::Exception("other", "[Disc::equidistantDisc]")));

	std::vector<double> limited, free;
	Disc::discretizeWidth(1, 3, 0.001, 0.05, 1.3, true, limited, 1000);
	Disc::discretizeWidth(1, 3, 0.001, 0.05, 1.3, true, free);
	EXPECT_EQ(limited, free);
	Disc::equidistantDisc(1, 0.001, limited, 1000);	// exactly the limit
	EXPECT_EQ(limited.size(), 1000u);

	// a direction: the steps outside the range count, and each later line takes one
	KOR::UnitVector x = steps({0.5, 0.5, 0.5}), y = steps({1}), z = steps({1});
	std::vector<Assignment> list;
	Range r(1, 0, 0, 1, 0, 0);
	expectKORException([&]() { Disc::discretizeDirection(x, y, z, list, 1, r, true, 0, 0.001, 0, 0, false, 500); },
					   "The grid would have more than 500 steps in one direction.", id);
	Disc::discretizeDirection(x, y, z, list, 1, r, true, 0, 0.001, 0, 0, false, 502);
	EXPECT_EQ(x.size(), 502u);
}

// --- index adjustment ---------------------------------------------------------------------------

struct AdjustCase {
	const char *	name;
	unsigned int	F, L;
	unsigned int	expF, expL;
};

void PrintTo(const AdjustCase & c, std::ostream * os) { *os << c.name; }

class AdjustIndexRange : public ::testing::TestWithParam<AdjustCase> {};

// old cells 3 ... 4 become new cells 3 ... 7 (g = +3)
TEST_P(AdjustIndexRange, followsTheReplacedCells) {
	const AdjustCase & c = GetParam();
	unsigned int F = c.F, L = c.L;
	Disc::adjustIndexRange(F, L, 3, 4, 3, 7);
	EXPECT_EQ(F, c.expF);
	EXPECT_EQ(L, c.expL);
}

INSTANTIATE_TEST_SUITE_P(Disc, AdjustIndexRange, ::testing::Values(
	AdjustCase{"before", 0, 2, 0, 2},
	AdjustCase{"after", 5, 6, 8, 9},
	AdjustCase{"inside", 4, 4, 3, 7},
	AdjustCase{"exactly", 3, 4, 3, 7},
	AdjustCase{"fromInsideBeyond", 4, 6, 3, 9},
	AdjustCase{"fromFirstBeyond", 3, 5, 3, 8},
	AdjustCase{"spanning", 1, 6, 1, 9},
	AdjustCase{"endingOnLast", 1, 4, 1, 7},
	AdjustCase{"endingInside", 1, 3, 1, 2}),
	[](const ::testing::TestParamInfo<AdjustCase> & info) { return std::string(info.param.name); });

// --- replacing grid lines -----------------------------------------------------------------------

TEST(Disc, modifyStepsMovesWidensAndFollowsPoints) {
	std::vector<double> x = {0.1, 0.2, 0.3, 0.4, 0.5};
	std::vector<Assignment> list = {
		assignment(Assignment::AT_Material, Assignment::AL_Element, "after", Range(3, 0, 0, 4, 1, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "spanning", Range(0, 0, 0, 4, 1, 0)),
		assignment(Assignment::AT_Output, Assignment::AL_Element, "exactly", Range(1, 0, 0, 1, 0, 0)),
		assignment(Assignment::AT_Interface, Assignment::AL_Right, "rightSide", Range(0, 0, 0, 1, 1, 0)),
		assignment(Assignment::AT_Interface, Assignment::AL_Left, "leftSide", Range(1, 0, 0, 3, 1, 0)),
		assignment(Assignment::AT_Output, Assignment::AL_Coordinate, "pointRight", Range()),
		assignment(Assignment::AT_Output, Assignment::AL_Coordinate, "pointLeft", Range())};
	list[5].m_x = 0.35;
	list[6].m_x = 0.25;
	Disc::modifySteps(1, {0.05, 0.1, 0.05}, 1, 1, 5, 2, 1, x, list);
	EXPECT_EQ(x, std::vector<double>({0.1, 0.05, 0.1, 0.05, 0.3, 0.4, 0.5}));
	EXPECT_EQ(ranges(list), std::vector<std::string>({"5 0 6 1", "0 0 6 1", "1 0 3 0", "3 0 3 1", "1 0 1 1",
													  list[5].m_range.encodedString(), list[6].m_range.encodedString()}));
	EXPECT_DOUBLE_EQ(list[5].m_x, 0.35);	// right of the cell: moved by the change of width, 0
	EXPECT_DOUBLE_EQ(list[6].m_x, 0.25);

	// a wider replacement moves points at or beyond the upper face
	list[5].m_x = 0.5;
	Disc::modifySteps(1, {0.2, 0.2}, 0, 0, 7, 2, 1, x, list);
	EXPECT_DOUBLE_EQ(list[5].m_x, 0.8);
	EXPECT_DOUBLE_EQ(list[6].m_x, 0.55);
	EXPECT_EQ(list[0].m_range.encodedString(), "6 0 7 1");
}

TEST(Disc, modifyStepsWithoutStepsRemovesTheCellsAndTheirAssignments) {
	std::vector<double> x = {0.1, 0.2, 0.3, 0.4, 0.5};
	std::vector<Assignment> list = {
		assignment(Assignment::AT_Output, Assignment::AL_Element, "on3", Range(3, 0, 0, 3, 0, 0)),
		assignment(Assignment::AT_Interface, Assignment::AL_Top, "top3", Range(3, 0, 0, 3, 0, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "spanning", Range(2, 0, 0, 4, 0, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "later", Range(4, 0, 0, 4, 0, 0)),
		assignment(Assignment::AT_Output, Assignment::AL_Coordinate, "point", Range())};
	list[4].m_x = 1.2;
	Disc::modifySteps(1, {}, 3, 3, 5, 1, 1, x, list);
	EXPECT_EQ(x, std::vector<double>({0.1, 0.2, 0.3, 0.5}));
	ASSERT_EQ(list.size(), 3u);
	EXPECT_EQ(list[0].m_reference, "spanning");
	EXPECT_EQ(ranges({list[0], list[1]}), std::vector<std::string>({"2 0 3 0", "3 0 3 0"}));
	EXPECT_DOUBLE_EQ(list[2].m_x, 0.8);

	expectKORException([&]() { Disc::modifySteps(3, {}, 0, 0, 4, 1, 1, x, list); }, "Invalid argument for dir.",
					   "[Disc::modifySteps]");
}

// --- first cell of a range ----------------------------------------------------------------------

TEST(Disc, discretizeDirectionStopsAtTheFirstCellNotWiderThanTheMinimum) {
	KOR::UnitVector x = steps({0.05, 0.2}), y = steps({0.2}), z = steps({1});
	std::vector<Assignment> list;
	Range r(0, 0, 0, 1, 0, 0);
	Disc::discretizeDirection(x, y, z, list, 1 | 2, r, false, 3, 0.05, UNLIMITED, 2, true);
	EXPECT_EQ(x.m_values, std::vector<double>({0.05, 0.2}));
	EXPECT_EQ(y.m_values, std::vector<double>({0.2}));	// not even y
	EXPECT_EQ(r.toString(), Range(0, 0, 0, 1, 0, 0).toString());

	// y alone: split, and the range's last y index covers the new rows
	Disc::discretizeDirection(x, y, z, list, 2, r, false, 3, 0.01, UNLIMITED, 2, true);
	EXPECT_EQ(y.size(), 7u);
	EXPECT_EQ(r.m_top, 6u);
	// equidistant: the minimum is the step
	r.m_left = r.m_right = 1;
	Disc::discretizeDirection(x, y, z, list, 1, r, true, 0, 0.05, UNLIMITED, 2, true);
	ASSERT_EQ(x.size(), 5u);
	for (double w : x.m_values)
		EXPECT_NEAR(w, 0.05, 1e-15);
	EXPECT_EQ(r.m_right, 4u);
}

// --- automatic discretisation -------------------------------------------------------------------

class AutoDisc : public ::testing::Test {
protected:
	void run(int mask, double sMin, double stretch, const std::set<std::string> & singleCell = std::set<std::string>()) {
		Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(m_x.size()), static_cast<unsigned int>(m_y.size()),
									   static_cast<unsigned int>(m_z.size()), m_list, m_materials, m_grid);
		Disc::autoDisc(m_grid, m_x, m_y, m_z, m_list, mask, m_range, sMin, UNLIMITED, stretch, true, 0, singleCell);
	}

	CapturingMessageHandler			m_messages;
	std::vector<MaterialReference>	m_materials = DiscTest::materials({"A", "B"});
	Disc::AssignmentGrid			m_grid;
	KOR::UnitVector					m_x, m_y = steps({1}), m_z = steps({1});
	std::vector<Assignment>			m_list;
	Range							m_range;
};

TEST_F(AutoDisc, layerBetweenVoidColumnsWithoutInterfacesStaysOneElement) {
	m_x = steps({0.1, 0.2, 0.1});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(1, 0, 0, 1, 0, 0))};
	m_range = Range(0, 0, 0, 2, 0, 0);
	run(1, 0.01, 2);
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.1, 0.2, 0.1}));
	EXPECT_EQ(m_range.m_right, 2u);
}

TEST_F(AutoDisc, finerTowardsInterfacesAndMaterialNeighbours) {
	// A 50 mm with an interface on the left, B 200 mm, a void column on the right
	m_x = steps({0.05, 0.2, 0.1});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 0, 0, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(1, 0, 0, 1, 0, 0)),
			  assignment(Assignment::AT_Interface, Assignment::AL_Left, "I", Range(0, 0, 0, 0, 0, 0)),
			  assignment(Assignment::AT_Output, Assignment::AL_Element, "O", Range(0, 0, 0, 2, 0, 0))};
	m_range = Range(0, 0, 0, 2, 0, 0);
	run(1 | 2 | 4, 0.01, 2);
	// A: both sides (mode 3); B: only towards A (mode 1): 10 20 40 80 leave 50, 80 joins: 130/3;
	// the void column: mode 0
	EXPECT_EQ(m_x.size(), 4u + 6u + 1u);
	const std::vector<double> expected = join({{0.01, 0.015, 0.015, 0.01}, {0.01, 0.02, 0.04}, repeat(0.13 / 3, 3), {0.1}});
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(m_x.m_values[i], expected[i], 1e-12) << i;
	EXPECT_EQ(ranges(m_list), std::vector<std::string>({"0 0 3 0", "4 0 9 0", "0 0 0 0", "0 0 10 0"}));
	EXPECT_EQ(m_range.m_right, 10u);
	EXPECT_EQ(m_y.m_values, std::vector<double>({1}));
	// the progress lines name the columns from 0 within the range and their disc mode
	const std::vector<std::string> texts = m_messages.texts();
	EXPECT_NE(std::find(texts.begin(), texts.end(), "  Discretizing column 1 (dx=0.2) with discMode 1 into "), texts.end());
	EXPECT_NE(std::find(texts.begin(), texts.end(), "6 elements\n"), texts.end());
}

TEST_F(AutoDisc, linesOfSingleCellMaterialsStayOneElement) {
	// A 50 mm with an interface on the left, then B 200 mm; in a second case B sits below A in a
	// second row of the same columns, so the columns hold more than B
	m_x = steps({0.05, 0.2});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 0, 0, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(1, 0, 0, 1, 0, 0)),
			  assignment(Assignment::AT_Interface, Assignment::AL_Left, "I", Range(0, 0, 0, 0, 0, 0))};
	m_range = Range(0, 0, 0, 1, 0, 0);
	run(1, 0.01, 2, {"B"});
	// A is still fine towards B (a material neighbour); B keeps its single element
	EXPECT_EQ(m_x.size(), 5u);
	EXPECT_NEAR(m_x.m_values.back(), 0.2, 1e-15);
	EXPECT_EQ(ranges(m_list), std::vector<std::string>({"0 0 3 0", "4 0 4 0", "0 0 0 0"}));

	m_x = steps({0.05, 0.2});
	m_y = steps({0.1, 0.1});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 0, 1, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(1, 0, 0, 1, 0, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(1, 1, 0, 1, 1, 0))};
	m_range = Range(0, 0, 0, 1, 1, 0);
	run(1, 0.01, 2, {"B"});
	// column 1 holds A in its upper row: it is split (towards A at its left)
	EXPECT_GT(m_x.size(), 5u);
}

TEST(DiscModeOfLine, fromInterfacesAndMaterialNeighbours) {
	// columns: void | A (interface left) | B | void | A | A (interface right)
	CapturingMessageHandler quiet;
	const std::vector<MaterialReference> materials = DiscTest::materials({"A", "B"});
	const std::vector<Assignment> list = {
		assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(1, 0, 0, 1, 0, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(2, 0, 0, 2, 0, 0)),
		assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(4, 0, 0, 5, 0, 0)),
		assignment(Assignment::AT_Interface, Assignment::AL_Left, "I", Range(1, 0, 0, 1, 0, 0)),
		assignment(Assignment::AT_Interface, Assignment::AL_Right, "J", Range(5, 0, 0, 5, 0, 0))};
	Disc::AssignmentGrid grid;
	Disc::BoundaryIDGrid bid;
	Disc::updateDiscAssignmentGrid(6, 1, 1, list, materials, grid);
	Disc::updateBoundaryIDGrid(6, 1, 1, list, bid);
	const int expected[6] = {0, 3, 1, 0, 2, 3};
	for (unsigned int i = 0; i < 6; ++i)
		EXPECT_EQ(Disc::discModeOfLine(grid, bid, 1, i), expected[i]) << "column " << i;
	// a line of B alone counts as one element
	EXPECT_EQ(Disc::discModeOfLine(grid, bid, 1, 2, {"B"}), 0);
	EXPECT_EQ(Disc::discModeOfLine(grid, bid, 1, 1, {"B"}), 3);
	// rows: the single row has material cells, but no interface at its top or bottom
	EXPECT_EQ(Disc::discModeOfLine(grid, bid, 2, 0), 0);
}

TEST_F(AutoDisc, stackPlanesTowardsTheFrontInterfaceAndTheNeighbourMaterial) {
	m_x = steps({1});
	m_z = steps({0.05, 0.2});
	m_list = {assignment(Assignment::AT_Material, Assignment::AL_Element, "A", Range(0, 0, 0, 0, 0, 0)),
			  assignment(Assignment::AT_Material, Assignment::AL_Element, "B", Range(0, 0, 1, 0, 0, 1)),
			  assignment(Assignment::AT_Interface, Assignment::AL_Front, "I", Range(0, 0, 1, 0, 0, 1))};
	m_range = Range(0, 0, 0, 0, 0, 1);
	run(4, 0.01, 2);
	// plane 0: fine towards B only (mode 2): 10 20 leave 20, 20 joins: 40/3, reversed;
	// plane 1: fine at both sides (mode 3)
	const std::vector<double> expected = join({repeat(0.04 / 3, 3), {0.01}, {0.01, 0.02, 0.04, 0.06, 0.04, 0.02, 0.01}});
	ASSERT_EQ(m_z.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(m_z.m_values[i], expected[i], 1e-12) << i;
	EXPECT_EQ(ranges(m_list), std::vector<std::string>({"0 0 0 0 0 3", "0 0 4 0 0 10", "0 0 10 0 0 10"}));
	EXPECT_EQ(m_range.m_front, 10u);
	const std::vector<std::string> texts = m_messages.texts();
	EXPECT_NE(std::find(texts.begin(), texts.end(), "  Discretizing stack plane 0 (dx=0.05) with discMode 2 into "), texts.end());
}

TEST_F(AutoDisc, aRangeOutsideTheGridOrAGridOfOtherStepsIsRefused) {
	m_x = steps({0.05, 0.2});
	m_range = Range(0, 0, 0, 2, 0, 0);
	expectKORException([&]() { run(1, 0.01, 2); }, "Range [0, 0, 0] - [2, 0, 0] lies outside the grid of 2 x 1 x 1 cells.",
					   "[Disc::autoDisc]");
	EXPECT_EQ(m_x.m_values, std::vector<double>({0.05, 0.2}));

	// the assignment grid must belong to the step vectors
	m_range = Range(0, 0, 0, 1, 0, 0);
	Disc::updateDiscAssignmentGrid(2, 1, 1, m_list, m_materials, m_grid);
	m_x = steps({0.05, 0.2, 0.1});
	expectKORException([&]() { Disc::autoDisc(m_grid, m_x, m_y, m_z, m_list, 1, m_range, 0.01, UNLIMITED, 2, true); },
					   "The assignment grid of 2 x 1 x 1 cells does not belong to the grid of 3 x 1 x 1 cells.",
					   "[Disc::autoDisc]");
}
