/*	Range texts of the assignment tables: written in 2D, 3D and a decimal-comma locale, read back
	as a table of texts, and checked against the grid before anything is changed.
*/
#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <VALLORN_Disc.h>

#include "VlrAssignmentRangeText.h"

namespace {

using VALLORN::Assignment;
using VALLORN::Range;
using namespace VlrAssignmentRangeText;

class LocaleGuard {
public:
	explicit LocaleGuard(const QLocale & l) : m_old(QLocale()) { QLocale::setDefault(l); }
	~LocaleGuard() { QLocale::setDefault(m_old); }
private:
	QLocale m_old;
};

TEST(RangeTextTest, planeAndThreeDimensionalTextsInTheUsersLocale) {
	Assignment range(Assignment::AT_Material);
	range.m_location = Assignment::AL_Element;
	range.m_range = Range(0, 0, 0, 4, 2, 1);
	Assignment point(Assignment::AT_Output);
	point.m_location = Assignment::AL_Coordinate;
	point.m_x = 0.125;
	point.m_y = 1.5;
	LocaleGuard c(QLocale::c());
	EXPECT_EQ(rangeText(range, false), QString("0 0 4 2"));
	EXPECT_EQ(rangeText(range, true), QString("0 0 0 4 2 1"));
	EXPECT_EQ(rangeText(point, false), QString("(0.125;1.500)"));
	EXPECT_EQ(rangeText(point, true), QString("(0.125;1.500;0.000)"));
	LocaleGuard de(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(rangeText(point, false), QString("(0,125;1,500)"));
	// read back in that locale, and the C form too
	Assignment back = stringToRange("(0,25;1,5)", Assignment::AL_Coordinate);
	EXPECT_EQ(back.m_x, 0.25);
	EXPECT_EQ(back.m_y, 1.5);
	back = stringToRange("(0.25;1.5)", Assignment::AL_Coordinate);
	EXPECT_EQ(back.m_x, 0.25);
}

struct ParseCase {
	const char *	name;
	const char *	text;
	int				location;
	bool			ok;
	Range			range;
	double			x, y, z;
};

void PrintTo(const ParseCase & c, std::ostream * os) {
	*os << c.name;
}

class StringToRangeTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StringToRangeTest, readsOrRefuses) {
	const ParseCase & c = GetParam();
	LocaleGuard locale(QLocale::c());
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
	EXPECT_EQ(a.m_type, Assignment::NUM_AT);
	if (c.location == Assignment::AL_Coordinate) {
		EXPECT_EQ(a.m_x, c.x);
		EXPECT_EQ(a.m_y, c.y);
		EXPECT_EQ(a.m_z, c.z);
		EXPECT_EQ(a.m_range, Range());
	}
	else
		EXPECT_EQ(a.m_range, c.range);
}

const unsigned int U = Range::UNSET;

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
