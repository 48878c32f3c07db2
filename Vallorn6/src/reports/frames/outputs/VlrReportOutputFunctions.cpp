/*
 * Turns the cell indices of an output assignment into metres and a number of seconds into readable
 * text. Positions and widths come from sumOfSteps(), which clamps the index range, so a range
 * reaching past the grid ends at the grid's edge. For a step list that is not empty,
 * usesBoundaryMarker1D() and boundaryMarkerPosition() apply the same conditions, so a change to
 * one needs the same change in the other. The functions keep no state and can be called in any
 * order.
 */
#include "VlrReportOutputFunctions.h"

#include <cmath>

#include <VALLORN_Assignment.h>
#include <VALLORN_Disc.h>

namespace {

const double SECONDS_PER_HOUR = 3600;
const double SECONDS_PER_DAY = 86400;

/*! Sum of the step widths of the cells first..last (inclusive), cells beyond the list left out;
	0 when the range is empty. Indices are signed so that "the cell before cell 0" (-1) is empty.
*/
double sumOfSteps(const std::vector<double> & steps, long long first, long long last) {
	// The size is made signed so that it compares correctly with negative indices. For an empty
	// list last becomes -1 and the loop does not run. With widths 0.1, 0.2, 0.3 and cells 1..9,
	// last becomes 2 and the sum is 0.5.
	const long long n = static_cast<long long>(steps.size());
	if (first < 0)
		first = 0;
	if (last > n - 1)
		last = n - 1;
	double sum = 0;
	for (long long i = first; i <= last; ++i)
		sum += steps[static_cast<std::size_t>(i)];
	return sum;
}

/*! Position of the right (or top) edge of cell e: the widths of cells 0..e. */
double edgePosition(const std::vector<double> & steps, long long e) {
	return sumOfSteps(steps, 0, e);
}

/*! First and last cell index of the assignment along the construction of a 1D project. */
std::pair<long long, long long> indices1D(const VALLORN::Assignment & a, VlrReportProjectHelper::ProjectType type) {
	if (type == VlrReportProjectHelper::PT_1DX)
		return std::pair<long long, long long>(a.m_range.m_left, a.m_range.m_right);
	return std::pair<long long, long long>(a.m_range.m_bottom, a.m_range.m_top);
}

} // namespace


QString formatTimeSpan(double seconds) {
	// The magnitude selects the unit while value keeps the sign: 5400 gives "1.5 h", -90 gives
	// "-1.5 min".
	const double t = std::fabs(seconds);
	double value = seconds / 60;
	const char * unit = "min";
	if (t >= SECONDS_PER_HOUR && t <= SECONDS_PER_DAY) {
		value = seconds / SECONDS_PER_HOUR;
		unit = "h";
	}
	else if (t > SECONDS_PER_DAY) {
		value = seconds / SECONDS_PER_DAY;
		unit = "d";
	}
	return QString("%1 %2").arg(QString::number(value, 'g', 6), QLatin1String(unit));
}


std::pair<double, bool> boundaryMarkerPosition(const VALLORN::Assignment & a, const std::vector<double> & steps,
											   VlrReportProjectHelper::ProjectType projectType)
{
	using VALLORN::Assignment;
	const bool x = projectType == VlrReportProjectHelper::PT_1DX;
	if (!x && projectType != VlrReportProjectHelper::PT_1DY)
		return std::make_pair(0.0, false);
	const std::pair<long long, long long> cells = indices1D(a, projectType);
	const long long n = static_cast<long long>(steps.size());

	// The near side lies before the first cell: with widths 0.1, 0.2, 0.3 and first cell 2, cells
	// 0..1 add up to 0.3. First cell 0 asks for edge -1, which is an empty sum and gives 0.
	if ((x && a.m_location == Assignment::AL_Left) || (!x && a.m_location == Assignment::AL_Bottom))
		return std::make_pair(edgePosition(steps, cells.first - 1), true);
	// the far side of a range lies behind its last cell
	if ((x && a.m_location == Assignment::AL_Right) || (!x && a.m_location == Assignment::AL_Top))
		return std::make_pair(edgePosition(steps, cells.second), true);
	// The start is tested first, so a range covering the whole construction is marked at 0 and not
	// at its far edge. A range touching neither end falls through to (0, false).
	if (a.m_location == Assignment::AL_Element) {
		if (cells.first == 0)
			return std::make_pair(0.0, true);
		if (cells.second + 1 >= n)
			return std::make_pair(edgePosition(steps, cells.second), true);
	}
	return std::make_pair(0.0, false);
}


bool usesBoundaryMarker1D(const VALLORN::Assignment & a, const std::vector<double> & steps,
						  VlrReportProjectHelper::ProjectType projectType)
{
	using VALLORN::Assignment;
	if (steps.empty())
		return false;
	const bool x = projectType == VlrReportProjectHelper::PT_1DX;
	if (!x && projectType != VlrReportProjectHelper::PT_1DY)
		return false;
	if (x && (a.m_location == Assignment::AL_Left || a.m_location == Assignment::AL_Right))
		return true;
	if (!x && (a.m_location == Assignment::AL_Bottom || a.m_location == Assignment::AL_Top))
		return true;
	if (a.m_location != Assignment::AL_Element)
		return false;
	const std::pair<long long, long long> cells = indices1D(a, projectType);
	return cells.first == 0 || cells.second >= static_cast<long long>(steps.size()) - 1;
}


std::pair<double, double> assignmentSpan1D(const VALLORN::Assignment & a, const std::vector<double> & steps,
										   VlrReportProjectHelper::ProjectType projectType)
{
	if (a.m_location == VALLORN::Assignment::AL_Coordinate || steps.empty())
		return std::make_pair(0.0, 0.0);
	const std::pair<long long, long long> cells = indices1D(a, projectType);
	// With widths 0.1, 0.2, 0.3 and cells 1..2 the start is 0.1 and the thickness 0.5.
	return std::make_pair(sumOfSteps(steps, 0, cells.first - 1), sumOfSteps(steps, cells.first, cells.second));
}


QRectF assignmentRectangle(const VALLORN::Assignment & a, const VALLORN::Disc & disc) {
	if (a.m_location == VALLORN::Assignment::AL_Coordinate)
		return QRectF(a.m_x, a.m_y, 0, 0);
	const std::vector<double> & xs = disc.m_xSteps.m_values;
	const std::vector<double> & ys = disc.m_ySteps.m_values;
	const long long x1 = a.m_range.m_left, x2 = a.m_range.m_right;
	const long long y1 = a.m_range.m_bottom, y2 = a.m_range.m_top;
	// QRectF takes a width and a height, not a second corner. The y value is summed from the
	// bottom cell upwards, so top() of the result is the lower edge in the construction.
	return QRectF(sumOfSteps(xs, 0, x1 - 1), sumOfSteps(ys, 0, y1 - 1),
				  sumOfSteps(xs, x1, x2), sumOfSteps(ys, y1, y2));
}
