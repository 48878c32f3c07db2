/*
 * Turns grid steps given in metres into scene rectangles in millimetres. The constructor scales
 * the steps once and caches the smallest step and the total height; the rectangle methods then add
 * up steps from the origin to find the lines around a cell range. Mirroring relies on the cached
 * height, so the y steps and the height must change together.
 */
#include "V2D_GridGeometry.h"

#include <algorithm>
#include <numeric>

namespace V2D {

GridGeometry::GridGeometry(const std::vector<double> & xStepsM, const std::vector<double> & yStepsM, bool mirrorY) :
	m_xSteps(xStepsM), m_ySteps(yStepsM), m_mirrorY(mirrorY)
{
	// Must come before min_element, whose result for an empty vector may not be dereferenced.
	if (isEmpty())
		return;
	for (double & s : m_xSteps)
		s *= 1000;
	for (double & s : m_ySteps)
		s *= 1000;
	m_minStep = std::min(*std::min_element(m_xSteps.begin(), m_xSteps.end()),
						 *std::min_element(m_ySteps.begin(), m_ySteps.end()));
	m_totalHeight = std::accumulate(m_ySteps.begin(), m_ySteps.end(), 0.0);
}


namespace {

/*! Sum of steps [0, n) with n clipped to 0..size. */
double sumBefore(const std::vector<double> & steps, long long n) {
	n = std::max<long long>(0, std::min<long long>(n, (long long)steps.size()));
	return std::accumulate(steps.begin(), steps.begin() + n, 0.0);
}

} // namespace


QRectF GridGeometry::rect(int xStart, int yStart, int xEnd, int yEnd) const {
	if (isEmpty())
		return QRectF();
	double left = sumBefore(m_xSteps, xStart);
	// The last index is inclusive, hence one step more: with steps 100, 200, 300 the range 1 to 1
	// spans 100 to 300. Widening first keeps the largest int from overflowing.
	double right = sumBefore(m_xSteps, (long long)xEnd + 1);
	double top = sumBefore(m_ySteps, yStart);
	double bottom = sumBefore(m_ySteps, (long long)yEnd + 1);
	if (m_mirrorY) {
		// The two edges swap roles so that top stays the smaller value: with height 1000, 0 to 300
		// becomes 700 to 1000.
		double t = m_totalHeight - bottom;
		bottom = m_totalHeight - top;
		top = t;
	}
	return QRectF(QPointF(left, top), QPointF(right, bottom));
}


QRectF GridGeometry::wholeRect() const {
	if (isEmpty())
		return QRectF();
	return QRectF(0, 0, std::accumulate(m_xSteps.begin(), m_xSteps.end(), 0.0), m_totalHeight);
}


bool GridGeometry::containsRange(int xStart, int yStart, int xEnd, int yEnd) const {
	return xStart >= 0 && yStart >= 0 && xStart <= xEnd && yStart <= yEnd &&
		   xEnd < (int)m_xSteps.size() && yEnd < (int)m_ySteps.size();
}

} // namespace V2D
