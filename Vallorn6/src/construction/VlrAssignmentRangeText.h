/*	The range texts of the assignment tables: cell ranges as "x1 y1 x2 y2" (plane grids) or
	"x1 y1 z1 x2 y2 z2" (grids with several z steps), coordinates as "(x;y)" or "(x;y;z)" with
	the decimal separator of the user's locale. Typed texts are read back and checked against the
	grid before anything is changed.
*/
#ifndef VlrAssignmentRangeTextH
#define VlrAssignmentRangeTextH

#include <QString>

#include <VALLORN_Assignment.h>

namespace VALLORN {
	class Disc;
}

namespace VlrAssignmentRangeText {

/*! The text of the assignment's range or coordinate; threeD for grids with several z steps. */
QString rangeText(const VALLORN::Assignment & a, bool threeD);

/*! Reads a range text for an assignment at the location: coordinates "(x;y)" or "(x;y;z)"
	(user's locale, then C locale; separators "(); \t"), other locations four or six unsigned
	numbers split at white space. The result is a default assignment with the read values.
	Throws KOR::Exception "Invalid format." ("[VlrAssignmentsTableWidget::stringToRange]").
*/
VALLORN::Assignment stringToRange(const QString & text, int location);

/*! Checks a read range against the grid: every first index not above its last index, all
	within the grid, and z indices given for a grid with several z steps. On failure returns
	false with the allowed indices in allowed (e.g. "x 0..4, y 0..2").
*/
bool fitsGrid(const VALLORN::Range & range, const VALLORN::Disc & disc, QString & allowed);

} // namespace VlrAssignmentRangeText

#endif // VlrAssignmentRangeTextH
