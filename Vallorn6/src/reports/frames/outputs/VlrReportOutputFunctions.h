/*	Where the output frames place an output assignment and how they write the times of an output
	grid: time spans in min, h or d, the boundary marker or the start and thickness of an
	assignment in the layer sketch of a one-dimensional construction, and the rectangle of an
	assignment in a two-dimensional construction.

	Assignment indices beyond the step lists are clamped to the last step: nothing is read past
	the end of a list, and cells that do not exist add no width.
*/
#ifndef VlrReportOutputFunctionsH
#define VlrReportOutputFunctionsH

#include <utility>
#include <vector>

#include <QRectF>
#include <QString>

#include "VlrReportProjectHelper.h"

namespace VALLORN {
	class Assignment;
	class Disc;
}

/*! A time span in s as "%1 %2": in h (t / 3600) when 3600 <= |t| <= 86400, in d (t / 86400) when
	|t| > 86400, else in min (t / 60); the number with six significant digits, the unit word not
	translated ("30 min", "24 h", "1.5 d", "-2 h").
*/
QString formatTimeSpan(double seconds);

/*! The position in m of the marker line of a boundary assignment in a one-dimensional
	construction, and whether a marker line applies:
	- 1D x: Left at the left edge of the first x cell, Right at the right edge of the last x cell;
	  Element at 0 when it starts with cell 0, else at the right edge of its last cell when that
	  is the last cell of the construction;
	- 1D y: Bottom and Top likewise with the y cells, Element as in 1D x with the y indices;
	- any other combination: (0, false).
	The position is the sum of the step widths up to that edge.
*/
std::pair<double, bool> boundaryMarkerPosition(const VALLORN::Assignment & a, const std::vector<double> & steps,
											   VlrReportProjectHelper::ProjectType projectType);

/*! True when the layer sketch marks a one-dimensional assignment with a marker line rather than
	a marked range: the step list is not empty and the assignment lies on a side of the
	construction's direction (Left or Right in 1D x, Bottom or Top in 1D y) or is an Element
	range that begins with the first cell or reaches the last one (or beyond).
*/
bool usesBoundaryMarker1D(const VALLORN::Assignment & a, const std::vector<double> & steps,
						  VlrReportProjectHelper::ProjectType projectType);

/*! Start and thickness (or height) in m of an assignment in a one-dimensional construction: the
	step widths before its first cell and those of its cells (x indices for 1D x, y indices
	otherwise); (0, 0) for a Coordinate assignment or an empty step list.
*/
std::pair<double, double> assignmentSpan1D(const VALLORN::Assignment & a, const std::vector<double> & steps,
										   VlrReportProjectHelper::ProjectType projectType);

/*! The rectangle (x, y, width, height) in m that an assignment covers in a two-dimensional
	construction; for a Coordinate assignment its point with width and height 0.
*/
QRectF assignmentRectangle(const VALLORN::Assignment & a, const VALLORN::Disc & disc);

#endif // VlrReportOutputFunctionsH
