/*	Placement of output assignments in the output frames and the time texts of output grids: the
	cases of one- and two-dimensional constructions, and indices beyond the step lists, which must
	be clamped and never read past the end.
*/
#include <gtest/gtest.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_Disc.h>

#include "VlrReportOutputFunctions.h"

namespace {

using VALLORN::Assignment;
using VALLORN::Range;
using PH = VlrReportProjectHelper;

// The index of a range that was not set. The tables below expect it to behave like any index
// beyond the step lists: the sums stop at the end of the list.
const unsigned int U = Range::UNSET;

// Builds an output assignment for a cell range with inclusive ends. The arguments go by axis (x1,
// x2, y1, y2), while Range takes the first corner and then the last, so they are reordered here.
// The y indices default to row 0 for the 1D x cases; the 1D y cases have to pass x as 0, 0 first.
Assignment assignment(Assignment::location_t location, unsigned int x1, unsigned int x2,
					  unsigned int y1 = 0, unsigned int y2 = 0)
{
	Assignment a(Assignment::AT_Output);
	a.m_location = location;
	a.m_range = Range(x1, y1, 0, x2, y2, 0);
	return a;
}

// The size of the span picks the unit, and its sign is kept: below 3600 s minutes, up to and
// including 86400 s hours, above that days. So 86400 gives "24 h" but 86401 gives "1.00001 d", and
// -7200 gives "-2 h". Numbers carry six significant digits at most: 3599 / 60 prints as 59.9833.
TEST(ReportOutputFunctionsTest, timeSpansInMinutesHoursAndDays) {
	struct Case { double seconds; const char * text; };
	const Case cases[] = {
		{ 0, "0 min" }, { 180, "3 min" }, { 1800, "30 min" }, { 3599, "59.9833 min" },
		{ 3600, "1 h" }, { 86400, "24 h" }, { 86401, "1.00001 d" }, { 172800, "2 d" },
		{ 129600, "1.5 d" }, { -7200, "-2 h" }, { -1800, "-30 min" }, { -172800, "-2 d" },
		{ 365 * 86400.0, "365 d" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.seconds);
		EXPECT_EQ(formatTimeSpan(c.seconds), QString(c.text));
	}
}

TEST(ReportOutputFunctionsTest, boundaryMarkersOfOneDimensionalConstructions) {
	// These widths put the cell edges at 0, 0.1, 0.3 and 0.6, the only positions the table can
	// expect.
	const std::vector<double> steps = { 0.1, 0.2, 0.3 };
	struct Case { const char * what; Assignment a; PH::ProjectType type; double position; bool applies; };
	// An element gets a marker only where its range touches an end of the construction. The start
	// wins if it touches both: cells 0 to 2 give 0, cells 1 to 2 give 0.6. Sides are summed along
	// the construction's own axis, left and bottom up to the first index, right and top through
	// the last. Where no marker applies, the position is expected to be 0.
	const Case cases[] = {
		{ "element of cell 0", assignment(Assignment::AL_Element, 0, 0), PH::PT_1DX, 0, true },
		{ "element from cell 0 to the end", assignment(Assignment::AL_Element, 0, 2), PH::PT_1DX, 0, true },
		{ "element of the last cell", assignment(Assignment::AL_Element, 2, 2), PH::PT_1DX, 0.6, true },
		{ "element of cells 1 to 2", assignment(Assignment::AL_Element, 1, 2), PH::PT_1DX, 0.6, true },
		{ "element inside", assignment(Assignment::AL_Element, 1, 1), PH::PT_1DX, 0, false },
		{ "right side of cell 2", assignment(Assignment::AL_Right, 2, 2), PH::PT_1DX, 0.6, true },
		{ "right side of cell 0", assignment(Assignment::AL_Right, 0, 0), PH::PT_1DX, 0.1, true },
		// the right side of a range lies behind its last cell, not its first
		{ "right side of cells 0 to 1", assignment(Assignment::AL_Right, 0, 1), PH::PT_1DX, 0.3, true },
		{ "left side of cell 0", assignment(Assignment::AL_Left, 0, 0), PH::PT_1DX, 0, true },
		{ "left side of cell 2", assignment(Assignment::AL_Left, 2, 2), PH::PT_1DX, 0.3, true },
		{ "top in a 1D x construction", assignment(Assignment::AL_Top, 1, 1), PH::PT_1DX, 0, false },
		{ "bottom of row 1", assignment(Assignment::AL_Bottom, 0, 0, 1, 1), PH::PT_1DY, 0.1, true },
		{ "top of rows 0 to 1", assignment(Assignment::AL_Top, 0, 0, 0, 1), PH::PT_1DY, 0.3, true },
		{ "element of row 0", assignment(Assignment::AL_Element, 0, 0, 0, 0), PH::PT_1DY, 0, true },
		{ "element of the last row", assignment(Assignment::AL_Element, 0, 0, 2, 2), PH::PT_1DY, 0.6, true },
		{ "element of row 1", assignment(Assignment::AL_Element, 0, 0, 1, 1), PH::PT_1DY, 0, false },
		{ "right in a 1D y construction", assignment(Assignment::AL_Right, 0, 0, 2, 2), PH::PT_1DY, 0, false },
		{ "2D construction", assignment(Assignment::AL_Left, 0, 0), PH::PT_2D, 0, false },
		// indices beyond the list add no width
		{ "right side beyond the list", assignment(Assignment::AL_Right, 5, 7), PH::PT_1DX, 0.6, true },
		{ "left side beyond the list", assignment(Assignment::AL_Left, 9, 9), PH::PT_1DX, 0.6, true },
		{ "element beyond the list", assignment(Assignment::AL_Element, 4, 6), PH::PT_1DX, 0.6, true },
		{ "unset range", assignment(Assignment::AL_Right, U, U), PH::PT_1DX, 0.6, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		const std::pair<double, bool> m = boundaryMarkerPosition(c.a, steps, c.type);
		// The positions are sums of doubles, and 0.1 + 0.2 is not exactly 0.3, hence the
		// tolerance.
		EXPECT_NEAR(m.first, c.position, 1e-12);
		EXPECT_EQ(m.second, c.applies);
		// the sketch draws a marker line exactly where one applies, else a marked range
		EXPECT_EQ(usesBoundaryMarker1D(c.a, steps, c.type), c.applies);
	}
	// With three steps the same assignment gets a line at 0.6; without steps there is no edge to
	// draw it on.
	EXPECT_FALSE(usesBoundaryMarker1D(assignment(Assignment::AL_Right, 2, 2), {}, PH::PT_1DX));
	// no steps: nothing to sum
	EXPECT_EQ(boundaryMarkerPosition(assignment(Assignment::AL_Right, 2, 2), {}, PH::PT_1DX).first, 0);
}

TEST(ReportOutputFunctionsTest, startAndThicknessOfOneDimensionalAssignments) {
	const std::vector<double> steps = { 0.1, 0.2, 0.3 };
	struct Case { const char * what; Assignment a; PH::ProjectType type; double start, thickness; };
	// Located by its coordinate instead of a cell range. The 1D span ignores m_x = 0.25 and is
	// expected as 0, 0.
	Assignment point(Assignment::AT_Output);
	point.m_location = Assignment::AL_Coordinate;
	point.m_x = 0.25;
	const Case cases[] = {
		{ "cell 1", assignment(Assignment::AL_Element, 1, 1), PH::PT_1DX, 0.1, 0.2 },
		{ "whole construction", assignment(Assignment::AL_Element, 0, 2), PH::PT_1DX, 0, 0.6 },
		{ "row 2 of a 1D y construction", assignment(Assignment::AL_Element, 0, 0, 2, 2), PH::PT_1DY, 0.3, 0.3 },
		{ "cells 1 to 9", assignment(Assignment::AL_Element, 1, 9), PH::PT_1DX, 0.1, 0.5 },
		{ "cells beyond the list", assignment(Assignment::AL_Element, 3, 7), PH::PT_1DX, 0.6, 0 },
		{ "coordinate", point, PH::PT_1DX, 0, 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		const std::pair<double, double> s = assignmentSpan1D(c.a, steps, c.type);
		EXPECT_NEAR(s.first, c.start, 1e-12);
		EXPECT_NEAR(s.second, c.thickness, 1e-12);
	}
	const std::pair<double, double> none = assignmentSpan1D(assignment(Assignment::AL_Element, 1, 1), {}, PH::PT_1DX);
	EXPECT_EQ(none.first, 0);
	EXPECT_EQ(none.second, 0);
}

// Each axis is summed and cut as in the 1D span, x and y independently: x cells 2 to 5 lie past
// the grid and give x = 3 with width 0, while row 0 keeps its height of 0.5. The side plays no
// part, so the left side of cell (0, 1) gives the whole cell.
TEST(ReportOutputFunctionsTest, rectanglesOfTwoDimensionalAssignments) {
	VALLORN::Disc disc;
	// The edges lie at 0, 1, 3 in x and at 0, 0.5, 1 in y; they differ so that mixed-up axes show
	// in the results.
	disc.m_xSteps.m_values = { 1, 2 };
	disc.m_ySteps.m_values = { 0.5, 0.5 };
	// Unlike in the 1D span, the coordinate is used here: it becomes the corner of a rectangle
	// without extent.
	Assignment point(Assignment::AT_Output);
	point.m_location = Assignment::AL_Coordinate;
	point.m_x = 0.3;
	point.m_y = 0.7;
	struct Case { const char * what; Assignment a; QRectF r; };
	const Case cases[] = {
		{ "cell (1, 1)", assignment(Assignment::AL_Element, 1, 1, 1, 1), QRectF(1, 0.5, 2, 0.5) },
		{ "whole construction", assignment(Assignment::AL_Element, 0, 1, 0, 1), QRectF(0, 0, 3, 1) },
		{ "left side of cell (0, 1)", assignment(Assignment::AL_Left, 0, 0, 1, 1), QRectF(0, 0.5, 1, 0.5) },
		{ "coordinate", point, QRectF(0.3, 0.7, 0, 0) },
		{ "x cells beyond the grid", assignment(Assignment::AL_Element, 2, 5, 0, 0), QRectF(3, 0, 0, 0.5) },
		{ "range into the grid's end", assignment(Assignment::AL_Element, 1, 8, 1, 8), QRectF(1, 0.5, 2, 0.5) },
		{ "unset range", assignment(Assignment::AL_Element, U, U, U, U), QRectF(3, 1, 0, 0) },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		const QRectF r = assignmentRectangle(c.a, disc);
		EXPECT_NEAR(r.x(), c.r.x(), 1e-12);
		EXPECT_NEAR(r.y(), c.r.y(), 1e-12);
		EXPECT_NEAR(r.width(), c.r.width(), 1e-12);
		EXPECT_NEAR(r.height(), c.r.height(), 1e-12);
	}
	// Both lists are cleared explicitly, so the case does not depend on what a new Disc holds.
	// Cell (1, 1) then has nothing to sum on either axis.
	VALLORN::Disc empty;
	empty.m_xSteps.m_values.clear();
	empty.m_ySteps.m_values.clear();
	const QRectF r = assignmentRectangle(assignment(Assignment::AL_Element, 1, 1, 1, 1), empty);
	EXPECT_EQ(r, QRectF(0, 0, 0, 0));
}

} // namespace
