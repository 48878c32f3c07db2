/*
 * Turns mouse and wheel input into changes of the view's transform and scroll bars. With rectangle
 * zoom enabled, a left press starts a band that the move handler resizes and the release handler
 * converts into a scene rectangle to fit. A right press starts a pan, which the move handler
 * carries out by scrolling; a release without enough movement fits the whole scene instead. Each
 * gesture has its own flag that lives from press to release, and events not used by the band also
 * go to the base class.
 */
#include "V2D_GraphicsView2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QDebug>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <QWheelEvent>

#include "V2D_GraphicsScene2D.h"

namespace V2D {

namespace {

const double ZOOM_STEP = 1.2;
/*! A right-button drag that moves no further than this (Manhattan, pixels) is a click. */
const int PAN_CLICK_DISTANCE = 3;
/*! A rubber band must be wider and higher than this (pixels) to zoom. */
const int MIN_RUBBER_BAND = 6;

} // namespace


GraphicsView2D::GraphicsView2D(QWidget * parent) : QGraphicsView(parent) {
	// The negative factor makes scene y grow upwards. Later zooming multiplies by positive
	// factors, so the flip persists.
	scale(1, -1);
	setMouseTracking(true);
	setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
	// labels and cosmetic pens reach beyond the items' rectangles: repaint whole
	setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
	m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
	m_rubberBand->hide();
}


void GraphicsView2D::zoomIn() {
	scaleView(ZOOM_STEP);
}


void GraphicsView2D::zoomOut() {
	scaleView(1 / ZOOM_STEP);
}


void GraphicsView2D::fitToMaximalSize() {
	if (qobject_cast<GraphicsScene2D *>(scene()) == nullptr)
		return;
	fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}


void GraphicsView2D::scaleView(double scaleFactor) {
	scale(scaleFactor, scaleFactor);
}


void GraphicsView2D::setRectZoomEnabled(bool enabled) {
	m_rectZoomEnabled = enabled;
	// Disabling during a drag drops the band without zooming; the release then goes to the base
	// class.
	if (!enabled && m_rectZoomActive) {
		m_rectZoomActive = false;
		m_rubberBand->hide();
	}
}


// Each show event refits, so an earlier zoom does not survive hiding the view.
void GraphicsView2D::showEvent(QShowEvent * event) {
	QGraphicsView::showEvent(event);
	fitToMaximalSize();
}


void GraphicsView2D::wheelEvent(QWheelEvent * event) {
	const ViewportAnchor anchor = transformationAnchor();
	setTransformationAnchor(AnchorUnderMouse);
	// A usual notch of 120 gives 1.2^0.5, about 1.095, so two notches equal one zoomIn(). A
	// negative delta gives the reciprocal.
	const double f = std::pow(ZOOM_STEP, event->angleDelta().y() / 240.0);
	scale(f, f);
	setTransformationAnchor(anchor);
	event->accept();
}


void GraphicsView2D::mousePressEvent(QMouseEvent * event) {
	if (m_rectZoomEnabled && event->button() == Qt::LeftButton) {
		m_rectZoomActive = true;
		m_rubberBandOrigin = event->pos();
		m_rubberBand->setGeometry(QRect(m_rubberBandOrigin, QSize()));
		m_rubberBand->show();
		event->accept();
		return;
	}
	QGraphicsView::mousePressEvent(event);
	if (event->button() == Qt::RightButton) {
		m_panning = true;
		m_panMoved = false;
		m_panStartPos = event->pos();
		m_lastPanPos = event->pos();
	}
}


void GraphicsView2D::mouseMoveEvent(QMouseEvent * event) {
	if (m_rectZoomActive) {
		// as wide and high as the mouse moved (a QRect of two corners would count one more)
		const QPoint p = event->pos();
		m_rubberBand->setGeometry(QRect(QPoint(std::min(p.x(), m_rubberBandOrigin.x()), std::min(p.y(), m_rubberBandOrigin.y())),
										QSize(std::abs(p.x() - m_rubberBandOrigin.x()), std::abs(p.y() - m_rubberBandOrigin.y()))));
		event->accept();
		return;
	}
	QGraphicsView::mouseMoveEvent(event);
	if (!m_panning || (event->modifiers() & Qt::ControlModifier))
		return;
	// The flag stays set once raised, so a drag that returns to its start is still no click. A
	// move by (2, 1) has length 3 and counts as a click, (2, 2) does not.
	if ((event->pos() - m_panStartPos).manhattanLength() > PAN_CLICK_DISTANCE)
		m_panMoved = true;
	if (horizontalScrollBar()->isVisible() || verticalScrollBar()->isVisible())
		viewport()->setCursor(Qt::ClosedHandCursor);
	// Last minus current: dragging 5 pixels to the right lowers the scroll value by 5, so the
	// content follows the mouse.
	const QPoint delta = m_lastPanPos - event->pos();
	horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
	verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
	m_lastPanPos = event->pos();
}


void GraphicsView2D::mouseReleaseEvent(QMouseEvent * event) {
	if (m_rectZoomActive && event->button() == Qt::LeftButton) {
		m_rectZoomActive = false;
		const QRect band = m_rubberBand->geometry().normalized();
		m_rubberBand->hide();
		// Both sides must exceed the limit: 7 x 7 zooms, 40 x 6 only removes the band.
		if (band.width() > MIN_RUBBER_BAND && band.height() > MIN_RUBBER_BAND) {
			QRectF r = mapToScene(band).boundingRect().normalized();
			if (!r.isEmpty())
				fitInView(r, Qt::KeepAspectRatio);
		}
		event->accept();
		return;
	}
	QGraphicsView::mouseReleaseEvent(event);
	if (event->button() == Qt::RightButton && m_panning) {
		if (!m_panMoved)
			fitToMaximalSize();
		m_panning = false;
		viewport()->setCursor(Qt::ArrowCursor);
	}
}

} // namespace V2D
