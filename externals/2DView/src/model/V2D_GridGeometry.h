/*	Grid geometry of a sketch: the construction grid in millimetres and the scene
	rectangles of cell ranges. The interactive view mirrors y itself; for report
	rendering the geometry mirrors y, so that row 0 lies at the bottom of the picture.
*/
#ifndef V2D_GridGeometryH
#define V2D_GridGeometryH

#include <vector>

#include <QRectF>

namespace V2D {

class GridGeometry {
public:
	/*! Empty geometry. */
	GridGeometry() = default;
	/*! From the grid steps in metres; when either vector is empty the geometry is empty
		(vectors kept as given, minimum step and total height 0).
	*/
	GridGeometry(const std::vector<double> & xStepsM, const std::vector<double> & yStepsM, bool mirrorY);

	/*! True when x or y steps are empty. */
	bool isEmpty() const { return m_xSteps.empty() || m_ySteps.empty(); }

	/*! Scene rectangle (mm) of the inclusive cell range. Indices are clipped to the grid
		(a negative first index counts as 0, a last index past the grid as the last cell),
		so that no range reads past the step vectors. Null for an empty geometry.
	*/
	QRectF rect(int xStart, int yStart, int xEnd, int yEnd) const;
	/*! (0, 0) to the total width and height, unmirrored; null when empty. */
	QRectF wholeRect() const;

	/*! True when the inclusive range lies within the grid with first <= last. */
	bool containsRange(int xStart, int yStart, int xEnd, int yEnd) const;

	std::vector<double>	m_xSteps;		///< mm
	std::vector<double>	m_ySteps;		///< mm
	double				m_minStep = 0;	///< smallest of all steps, mm
	bool				m_mirrorY = false;
	double				m_totalHeight = 0;	///< sum of y steps, mm
};

} // namespace V2D

#endif // V2D_GridGeometryH
