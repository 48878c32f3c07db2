/*	Range texts of the assignment tables: written in 2D, 3D and a decimal-comma locale, read back
	as a table of texts, and checked against the grid before anything is changed.
*/
#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>
#include <VALLORN_Disc.h>
#include <VALLORN_Project.h>

#include "VlrAssignmentRangeText.h"
#include "VlrLocaleGuard.h"

namespace {

using VALLORN::Assignment;
using VALLORN::Range;
using namespace VlrAssignmentRangeText;

// The index text of the plane form leaves out the third and sixth index, so 0 0 0 4 2 1 is written
// as 0 0 4 2. Points are written with three decimals and a semicolon between the coordinates,
// which keeps them apart when the locale puts a comma inside each number.
TEST(RangeTextTest, planeAndThreeDimensionalTextsInTheUsersLocale) {
	Assignment range(Assignment::AT_Material);
	range.m_location = Assignment::AL_Element;
	range.m_range = Range(0, 0, 0, 4, 2, 1);
	Assignment point(Assignment::AT_Output);
	point.m_location = Assignment::AL_Coordinate;
	point.m_x = 0.125;
	point.m_y = 1.5;
	VlrLocaleGuard c(QLocale::c());
	EXPECT_EQ(rangeText(range, false), QString("0 0 4 2"));
	EXPECT_EQ(rangeText(range, true), QString("0 0 0 4 2 1"));
	EXPECT_EQ(rangeText(point, false), QString("(0.125;1.500)"));
	// m_z is not set above, so the third coordinate shows the value a new assignment starts with.
	EXPECT_EQ(rangeText(point, true), QString("(0.125;1.500;0.000)"));
	VlrLocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(rangeText(point, false), QString("(0,125;1,500)"));
	// read back in that locale, and the C form too
	Assignment back = stringToRange("(0,25;1,5)", Assignment::AL_Coordinate);
	// 0.25 and 1.5 have exact binary forms, so comparing with == needs no tolerance.
	EXPECT_EQ(back.m_x, 0.25);
	EXPECT_EQ(back.m_y, 1.5);
	back = stringToRange("(0.25;1.5)", Assignment::AL_Coordinate);
	EXPECT_EQ(back.m_x, 0.25);
}

// One text and what reading it gives. range is compared for locations other than AL_Coordinate, x,
// y and z for AL_Coordinate only, and neither when ok is false, so those cases just fill the
// fields with defaults.
struct ParseCase {
	const char *	name;
	const char *	text;
	int				location;
	bool			ok;
	Range			range;
	double			x, y, z;
};

// GoogleTest finds this through the namespace of ParseCase and prints the case's name instead of
// its raw bytes. It has to stay in the same namespace as the type.
void PrintTo(const ParseCase & c, std::ostream * os) {
	*os << c.name;
}

class StringToRangeTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StringToRangeTest, readsOrRefuses) {
	const ParseCase & c = GetParam();
	VlrLocaleGuard locale(QLocale::c());
	// FAIL() returns from the test body, so a text that is wrongly accepted ends the test here. An
	// exception of a type other than KOR::Exception is not caught below and is reported by
	// GoogleTest as a failure.
	if (!c.ok) {
		try {
			stringToRange(c.text, c.location);
			FAIL() << "accepted";
		}
		catch (KOR::Exception & e) {
			EXPECT_STREQ(e.what(), "Invalid format.");
		}
		return;
	}
	Assignment a = stringToRange(c.text, c.location);
	// The text does not tell what kind of assignment it belongs to, so the result keeps NUM_AT as
	// its type.
	EXPECT_EQ(a.m_type, Assignment::NUM_AT);
	if (c.location == Assignment::AL_Coordinate) {
		EXPECT_EQ(a.m_x, c.x);
		EXPECT_EQ(a.m_y, c.y);
		EXPECT_EQ(a.m_z, c.z);
		// A point leaves the index range as a default Range, which keeps the two forms from
		// mixing.
		EXPECT_EQ(a.m_range, Range());
	}
	else
		EXPECT_EQ(a.m_range, c.range);
}

// Stands for an index that was not typed. Four numbers leave the third and sixth index at this
// value rather than at 0, and the grid check below relies on that difference.
const unsigned int U = Range::UNSET;

// Reading judges the form of the text only: 4 2 0 0 is accepted as typed although it is reversed,
// and fitsGrid refuses the same range further down. The lambda turns each case name into part of
// the test name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
	Texts, StringToRangeTest,
	::testing::Values(
		ParseCase{"four", "0 0 4 2", Assignment::AL_Element, true, Range(0, 0, U, 4, 2, U), 0, 0, 0},
		ParseCase{"fourWithRunsOfBlanksAndTab", " 1  2\t3 4 ", Assignment::AL_Left, true, Range(1, 2, U, 3, 4, U), 0, 0, 0},
		ParseCase{"six", "0 0 0 4 2 1", Assignment::AL_Top, true, Range(0, 0, 0, 4, 2, 1), 0, 0, 0},
		ParseCase{"reversedIsReadAsTyped", "4 2 0 0", Assignment::AL_Element, true, Range(4, 2, U, 0, 0, U), 0, 0, 0},
		ParseCase{"three", "1 2 3", Assignment::AL_Element, false, Range(), 0, 0, 0},
		ParseCase{"five", "1 2 3 4 5", Assignment::AL_Element, false, Range(), 0, 0, 0},
		ParseCase{"negative", "-1 0 2 2", Assignment::AL_Element, false, Range(), 0, 0, 0},
		ParseCase{"decimal", "0 0 1.5 2", Assignment::AL_Element, false, Range(), 0, 0, 0},
		ParseCase{"word", "a b c d", Assignment::AL_Element, false, Range(), 0, 0, 0},
		ParseCase{"empty", "", Assignment::AL_Element, false, Range(), 0, 0, 0},
		ParseCase{"point2", "(0.25;1.5)", Assignment::AL_Coordinate, true, Range(), 0.25, 1.5, 0},
		ParseCase{"point3", "(1;2;3)", Assignment::AL_Coordinate, true, Range(), 1, 2, 3},
		ParseCase{"pointBlanks", " ( 1 ; 2 ) ", Assignment::AL_Coordinate, true, Range(), 1, 2, 0},
		ParseCase{"pointOne", "(1)", Assignment::AL_Coordinate, false, Range(), 0, 0, 0},
		ParseCase{"pointFour", "(1;2;3;4)", Assignment::AL_Coordinate, false, Range(), 0, 0, 0},
		ParseCase{"pointWord", "(x;2)", Assignment::AL_Coordinate, false, Range(), 0, 0, 0}),
	[](const ::testing::TestParamInfo<ParseCase> & info) { return std::string(info.param.name); });

// One range against a grid with nz slices. allowed is the text of the permitted indices, expected
// whether or not the range fits.
struct FitCase {
	const char *	name;
	unsigned int	nz;
	Range			range;
	bool			fits;
	const char *	allowed;
};

void PrintTo(const FitCase & c, std::ostream * os) {
	*os << c.name;
}

class FitsGridTest : public ::testing::TestWithParam<FitCase> {};

// The grid has 5 columns and 3 rows, so the highest indices are 4 and 2. With one slice the limits
// name x and y only; with two, z 0..1 is added.
TEST_P(FitsGridTest, rangesPastTheGridReversedOrWithoutZInThreeDAreRefused) {
	const FitCase & c = GetParam();
	VALLORN::Disc disc;
	disc.m_xSteps.m_values.assign(5, 0.1);
	disc.m_ySteps.m_values.assign(3, 0.1);
	disc.m_zSteps.m_values.assign(c.nz, 0.1);
	QString allowed;
	EXPECT_EQ(fitsGrid(c.range, disc, allowed), c.fits);
	EXPECT_EQ(allowed, QString(c.allowed));
}

// Each refused case breaks one rule: pastX goes to 5 where 4 is the last column, and
// fourNumbersIn3D has fitting x and y indices but leaves z unset on a grid with two slices. The
// same range 0 0 4 2 passes as inside2D.
INSTANTIATE_TEST_SUITE_P(
	Ranges, FitsGridTest,
	::testing::Values(FitCase{"inside2D", 1, Range(0, 0, U, 4, 2, U), true, "x 0..4, y 0..2"},
					  FitCase{"pastX", 1, Range(0, 0, U, 5, 2, U), false, "x 0..4, y 0..2"},
					  FitCase{"pastY", 1, Range(0, 0, U, 4, 3, U), false, "x 0..4, y 0..2"},
					  FitCase{"reversed", 1, Range(4, 2, U, 0, 0, U), false, "x 0..4, y 0..2"},
					  FitCase{"inside3D", 2, Range(0, 0, 0, 4, 2, 1), true, "x 0..4, y 0..2, z 0..1"},
					  FitCase{"fourNumbersIn3D", 2, Range(0, 0, U, 4, 2, U), false, "x 0..4, y 0..2, z 0..1"},
					  FitCase{"pastZ", 2, Range(0, 0, 0, 4, 2, 2), false, "x 0..4, y 0..2, z 0..1"}),
	[](const ::testing::TestParamInfo<FitCase> & info) { return std::string(info.param.name); });

} // namespace

// What a reader sees: a 1D wall of 15 mm plaster, 300 mm brick, 10 mm plaster (one row, one
// slice), an outdoor interface on the left, an indoor one on the right.
class RangeMeaningTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The cell edges lie at 0, 15, 115, 215, 315 and 325 mm; the positions expected below are
		// read off these sums.
		m_project.discretization.m_xSteps = steps({ 15, 100, 100, 100, 10 }, "mm");
		m_project.discretization.m_ySteps = steps({ 1 }, "m");
		m_project.discretization.m_zSteps = steps({ 1 }, "m");
		VALLORN::Interface out;
		out.m_name = "Outside";
		out.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
		VALLORN::Interface in;
		in.m_name = "Inside";
		in.m_type = VALLORN::Interface::IT_EngineeringIndoor;
		VALLORN::Interface joint;
		joint.m_name = "Joint";
		joint.m_type = VALLORN::Interface::IT_Detailed;
		m_project.conditions.interfaces = { out, in, joint };
		// Brick comes first although it lies in the middle, so a text that names the layers from
		// left to right cannot simply follow the order of this list.
		m_project.assignments.m_assignments = { make(Assignment::AT_Material, Assignment::AL_Element, "Brick", 1, 3),
												make(Assignment::AT_Material, Assignment::AL_Element, "Lime plaster", 0, 0),
												make(Assignment::AT_Material, Assignment::AL_Element, "Gypsum plaster", 4, 4) };
	}
	static KOR::UnitVector steps(const std::vector<double> & v, const char * unit) {
		return KOR::UnitVector(v.begin(), v.end(), KOR::Unit(unit));
	}
	// Spans the cells from left to right in the single row and slice, so the y and z indices are
	// all 0.
	static Assignment make(Assignment::type_t type, Assignment::location_t loc, const char * ref, unsigned int left,
						   unsigned int right)
	{
		Assignment a(type);
		a.m_location = loc;
		a.m_reference = ref;
		a.m_range = Range(left, 0, 0, right, 0, 0);
		return a;
	}
	VALLORN::Project m_project;
};

// An assignment over the cells left to right, with the two texts expected for it: the place in
// words and the position in the wall.
struct MeaningCase {
	const char *			name;
	Assignment::type_t		type;
	Assignment::location_t	location;
	const char *			reference;
	unsigned int			left;
	unsigned int			right;
	const char *			location_text;	// UTF-8
	const char *			meaning;		// UTF-8
};

void PrintTo(const MeaningCase & c, std::ostream * os) {
	*os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test. TestWithParam
// would bring in a second Test base.
class RangeMeaningCaseTest : public RangeMeaningTest, public ::testing::WithParamInterface<MeaningCase> {};

TEST_P(RangeMeaningCaseTest, sidesLayersAndPositionsInMM) {
	const MeaningCase & c = GetParam();
	VlrLocaleGuard lc(QLocale::c());
	// The assignment is not added to the project, which only supplies the grid, the materials and
	// the interfaces that the texts draw on.
	const Assignment a = make(c.type, c.location, c.reference, c.left, c.right);
	EXPECT_EQ(locationText(a, m_project), QString::fromUtf8(c.location_text));
	EXPECT_EQ(rangeMeaning(a, m_project), QString::fromUtf8(c.meaning));
}

// A left side is placed at the left edge of its cell and a right side at the right edge: cell 4
// ends at 325 mm, cell 3 at 315 mm. In pastTheGrid index 7 is beyond the last cell 4, so no
// position can be worked out and the plane index text 2 0 7 0 is expected.
INSTANTIATE_TEST_SUITE_P(
	Wall, RangeMeaningCaseTest,
	::testing::Values(
		// a material's own name stands beside it: only where it lies
		MeaningCase{"material", Assignment::AT_Material, Assignment::AL_Element, "Brick", 1, 3, "Cells", "x 15\u2013315 mm"},
		MeaningCase{"outdoorLeft", Assignment::AT_Interface, Assignment::AL_Left, "Outside", 0, 0, "Left side (outside)",
					"Lime plaster: x = 0 mm"},
		MeaningCase{"indoorRight", Assignment::AT_Interface, Assignment::AL_Right, "Inside", 4, 4, "Right side (inside)",
					"Gypsum plaster: x = 325 mm"},
		// a detailed interface says nothing of its side's role
		MeaningCase{"detailed", Assignment::AT_Interface, Assignment::AL_Right, "Joint", 3, 3, "Right side",
					"Brick: x = 315 mm"},
		MeaningCase{"outputOverLayers", Assignment::AT_Output, Assignment::AL_Element, "Moisture", 0, 4, "Cells",
					"Lime plaster, Brick, Gypsum plaster: x 0\u2013325 mm"},
		// indices past the grid keep their index text
		MeaningCase{"pastTheGrid", Assignment::AT_Output, Assignment::AL_Element, "Moisture", 2, 7, "Cells", "2 0 7 0"}),
	[](const ::testing::TestParamInfo<MeaningCase> & info) { return std::string(info.param.name); });

// With two rows the y position appears as well. Cells 1 to 2 reach from 15 to 215 mm, and the top
// of row 1 is at 50 + 12.5 = 62.5 mm, written with a decimal comma.
TEST_F(RangeMeaningTest, planeGridsAndPointsInTheUsersLocale) {
	m_project.discretization.m_ySteps = steps({ 0.05, 0.0125 }, "m");
	VlrLocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
	Assignment top = make(Assignment::AT_ContactCondition, Assignment::AL_Top, "Rain", 1, 2);
	// make() sets the y indices to 0, so the rows are set here by hand.
	top.m_range.m_bottom = 0;
	top.m_range.m_top = 1;
	EXPECT_EQ(positionText(top, m_project.discretization), QString::fromUtf8("x 15\u2013215 mm, y = 62,5 mm"));
	Assignment point(Assignment::AT_Output);
	point.m_location = Assignment::AL_Coordinate;
	// Coordinates are in metres and shown in mm. 1.2 m lies beyond the 325 mm wall and is still
	// written out, since the position of a point does not depend on the cells.
	point.m_x = 1.2;
	point.m_y = 0.0125;
	// long walls keep their digits together (no group separator)
	EXPECT_EQ(positionText(point, m_project.discretization), QString("x = 1200 mm, y = 12,5 mm"));
	EXPECT_EQ(locationText(point, m_project), QString("Point"));
}
