/*
 * Shows a graphics scene above a grid that is painted straight onto the viewport. A whole-number
 * zoom level becomes a scale of 10^(level/20), which applyZoom() puts into the view's transform;
 * the paint event reads the scale back from that transform, so the grid also fits after
 * resetZoom(). The grid lines are kept in viewport pixels between paints and are rebuilt when the
 * origin, the spacing or the widget size differs.
 */
#include "VlrZoomMeshGraphicsView.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

/*! Equal within a relative 1e-12, or an absolute 1e-12 where one of them is zero. */
bool nearlyEqual(double a, double b) {
	if (a == 0 || b == 0)
		return std::fabs(a - b) <= 1e-12;
	return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

} // namespace


VlrZoomMeshGraphicsView::VlrZoomMeshGraphicsView(QWidget * parent) :
	QGraphicsView(parent)
{
	setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
	setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}


void VlrZoomMeshGraphicsView::setGridColor(const QColor & color) {
	m_gridColor = color;
	viewport()->update();
}


void VlrZoomMeshGraphicsView::setGridEnabled(bool enabled) {
	m_gridEnabled = enabled;
	viewport()->update();
}


void VlrZoomMeshGraphicsView::zoomIn() {
	setZoomLevel(m_zoomLevel + 1);
}


void VlrZoomMeshGraphicsView::zoomOut() {
	setZoomLevel(m_zoomLevel - 1);
}


void VlrZoomMeshGraphicsView::setZoomLevel(int level) {
	m_zoomLevel = std::min(MAX_ZOOM_LEVEL, std::max(MIN_ZOOM_LEVEL, level));
	applyZoom();
	afterZoomChanged();
}


double VlrZoomMeshGraphicsView::scaleFactor() const {
	return std::pow(10.0, m_zoomLevel / 20.0);
}


void VlrZoomMeshGraphicsView::resetZoom() {
	m_zoomLevel = 0;
	resetTransform();
}


void VlrZoomMeshGraphicsView::setGridStep(double step) {
	if (step <= 0)
		return;
	m_gridStep = step;
	viewport()->update();
}


void VlrZoomMeshGraphicsView::setResolution(double resolution) {
	if (resolution <= 0)
		return;
	m_resolution = resolution;
	viewport()->update();
}


void VlrZoomMeshGraphicsView::applyZoom() {
	const double s = scaleFactor();
	// Replaces the transform instead of multiplying onto it, so repeated zooming piles up no
	// rounding error. The negative vertical factor turns the y axis upwards.
	setTransform(QTransform(s, 0, 0, -s, 0, 0), false);
}


void VlrZoomMeshGraphicsView::mouseMoveEvent(QMouseEvent * event) {
	QGraphicsView::mouseMoveEvent(event);
	m_mouseScenePos = mapToScene(event->pos());
	viewport()->update();
}


void VlrZoomMeshGraphicsView::wheelEvent(QWheelEvent * event) {
	// one level per event, whatever the rotation
	const int step = event->angleDelta().y() < 0 ? -1 : 1;
	m_zoomLevel = std::min(MAX_ZOOM_LEVEL, std::max(MIN_ZOOM_LEVEL, m_zoomLevel + step));
	applyZoom();
	afterZoomChanged();
	event->accept();
}


void VlrZoomMeshGraphicsView::addLines(QVarLengthArray<QLineF, 100> & lines, const QPointF & origin, double spacing,
									   const QSize & size)
{
	// Starts at the first line right of 0: with origin 25 and spacing 10, floor(1 - 2.5) is -2,
	// which gives -20 + 25 = 5. The loop needs a positive spacing to advance.
	for (double x = std::floor(1 - origin.x() / spacing) * spacing + origin.x(); x < size.width(); x += spacing)
		lines.append(QLineF(x, 0, x, size.height()));
	for (double y = std::floor(1 - origin.y() / spacing) * spacing + origin.y(); y < size.height(); y += spacing)
		lines.append(QLineF(0, y, size.width(), y));
}


void VlrZoomMeshGraphicsView::updateGridLines(const QPointF & origin, double spacing) {
	if (spacing == m_cachedSpacing && nearlyEqual(origin.x(), m_cachedOrigin.x()) && nearlyEqual(origin.y(), m_cachedOrigin.y())
		&& size() == m_cachedSize)
		return;
	m_cachedOrigin = origin;
	m_cachedSpacing = spacing;
	m_cachedSize = size();
	m_majorLines.clear();
	// Lines closer than 2 pixels are left out, which also bounds their number. A major spacing of
	// 15 gets no minor lines (1.5 pixels apart), one of 20 does (2).
	if (spacing >= 2)
		addLines(m_majorLines, origin, spacing, size());
	m_minorLines.clear();
	if (spacing / 10 >= 2)
		addLines(m_minorLines, origin, spacing / 10, size());
}


void VlrZoomMeshGraphicsView::paintEvent(QPaintEvent * event) {
	if (m_gridEnabled) {
		QPainter painter(viewport());
		const QPoint origin = mapFromScene(QPointF(0, 0));
		updateGridLines(QPointF(origin), m_gridStep * m_resolution * transform().m11());
		painter.setPen(QColor(220, 220, 255, 255));
		painter.drawLines(m_minorLines.constData(), m_minorLines.size());
		painter.setPen(m_gridColor);
		painter.drawLines(m_majorLines.constData(), m_majorLines.size());
		// Must end before the base class opens its own painter on the same viewport; the scene
		// then lands on top of the grid.
		painter.end();
	}
	QGraphicsView::paintEvent(event);
}
