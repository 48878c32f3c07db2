/*	The range texts of the assignment tables: cell ranges as "x1 y1 x2 y2" (plane grids) or
	"x1 y1 z1 x2 y2 z2" (grids with several z steps), coordinates as "(x;y)" or "(x;y;z)" with
	the decimal separator of the user's locale. Typed texts are read back and checked against the
	grid before anything is changed.
	Beside the index texts that a user types, the texts a reader sees: where on the construction
	an assignment lies (positions in mm from the grid's origin, the layers it covers) and the side
	it applies to, as the interfaces name it ("Left side (outside)").
*/
#ifndef VlrAssignmentRangeTextH
#define VlrAssignmentRangeTextH

#include <QString>

#include <VALLORN_Assignment.h>

namespace VALLORN {
	class Disc;
	class Project;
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

/*! Where the range or point lies, in mm from the grid's origin: "x 0–365 mm" for a line of
	cells (one row, one slice), "x 0–100 mm, y 50–200 mm" for a plane grid, a z range added for
	grids with several z steps. A side assignment gives the face position along its normal
	("x = 0 mm" for the left side). Coordinates as "x = 120 mm, y = 50 mm". Empty when the
	range does not fit the grid.
*/
QString positionText(const VALLORN::Assignment & a, const VALLORN::Disc & disc);

/*! The side or part of the range that the assignment applies to: "Cells", "Point",
	"Left side", "Right side", ... For an interface assignment the interface's kind is added
	where it tells the side's role: "Left side (outside)" for an outdoor interface,
	"Right side (inside)" for an indoor one.
*/
QString locationText(const VALLORN::Assignment & a, const VALLORN::Project & p);

/*! What a reader sees for the assignment's range: the names of the materials it covers
	(not for material assignments, whose name is shown beside) and the position text,
	e.g. "Brick, Plaster: x 0–300 mm". Falls back to the index text when the range does not
	fit the grid.
*/
QString rangeMeaning(const VALLORN::Assignment & a, const VALLORN::Project & p);

} // namespace VlrAssignmentRangeText

#endif // VlrAssignmentRangeTextH
