/*	The geometry behind the two-dimensional construction input: material rectangles in metres
	(y upwards), the automatic grid made from their edges and the conversion into grid steps and
	material assignments of cell ranges, and back.

	The automatic grid collects the edges of every usable rectangle (finite numbers, width and
	height above 1e-12), merges edges that lie within the merge tolerance of the first edge of
	their cluster into their mean and takes the differences of neighbouring lines as steps.
	A rectangle covers the cells between the lines of its edges; a later rectangle of the list
	wins where rectangles overlap, "VOID" leaves its cells without material.
*/
#ifndef VlrInput2DConstructionGridH
#define VlrInput2DConstructionGridH

#include <map>
#include <string>
#include <vector>

#include <QColor>
#include <QString>

#include <VALLORN_Assignment.h>

namespace VlrInput2DConstructionGrid {

/*! The name of a void rectangle: its cells get no material. */
extern const char * const VOID_NAME;

/*! One material rectangle; lengths in m, (x, y) is the bottom-left corner. */
struct MaterialRect {
	QString		name;
	double		x = 0;
	double		y = 0;
	double		width = 0.5;
	double		height = 0.5;

	/*! Same name and each number within 1e-12. */
	bool operator==(const MaterialRect & other) const;
	bool operator!=(const MaterialRect & other) const { return !operator==(other); }
};

/*! Grid lines and steps of the automatic grid, in m, in increasing position. */
struct AutoGrid {
	std::vector<double>	xLines;
	std::vector<double>	yLines;
	std::vector<double>	xSteps;
	std::vector<double>	ySteps;
};

/*! The merge tolerance as used: 1e-4 for a non-finite or negative value, else at least 1e-12. */
double sanitizedTolerance(double tolerance);

/*! True when the rectangle gives grid lines: finite numbers, width and height above 1e-12. */
bool contributesLines(const MaterialRect & rect);

/*! Sorts the lines and replaces each cluster (values within the tolerance of the cluster's
	smallest value) by its mean.
*/
void mergeCloseLines(std::vector<double> & lines, double tolerance);

/*! The positions as text (shortest default stream form), separated by ", ". */
std::string joinLineValues(const std::vector<double> & lines);

/*! Index of the nearest line within the tolerance (the lower one on a tie), -1 when none. */
int findLineIndex(const std::vector<double> & lines, double value, double tolerance);

/*! The automatic grid of the rectangles (see file comment). Empty when no rectangle gives lines. */
AutoGrid computeAutoGrid(const std::vector<MaterialRect> & rects, double tolerance);

/*! The log line "AutoGrid: %1 x-lines [%2], %3 y-lines [%4]" of the grid. */
std::string autoGridLogText(const AutoGrid & grid);

/*! One material Element assignment per rectangle whose edges find distinct lines of the grid,
	in list order (overlapping ranges stay). The indices of the rectangles that cover no cell
	(thinner than the tolerance, unusable numbers) go to leftOut when given.
*/
std::vector<VALLORN::Assignment> rectangleAssignments(const std::vector<MaterialRect> & rects, const AutoGrid & grid,
													  double tolerance, std::vector<unsigned int> * leftOut = nullptr);

/*! The rectangles of the material Element assignments that fit the steps (first indices not
	above the last ones, last index + 1 a grid line), with positive sizes, in list order.
*/
std::vector<MaterialRect> rectanglesFromGrid(const std::vector<double> & xSteps, const std::vector<double> & ySteps,
											 const std::vector<VALLORN::Assignment> & assignments);

/*! Fill colour of a material: white for "VOID", the mapped colour, else the next colour of the
	twelve-colour palette (entry: number of map entries modulo 12), which is then mapped.
*/
QColor colorForMaterial(std::map<QString, QColor> & colors, const QString & name);

} // namespace VlrInput2DConstructionGrid

#endif // VlrInput2DConstructionGridH
