/*
 * Draws the cells and the coordinate markers of the construction view and turns mouse presses on
 * cells into selections. A left press runs Qt's own handling with the scene's signals blocked and
 * posts the actual selection with a zero timer, to be applied once the event is over. A plain
 * press then selects the cell, while a Shift press widens the view's selection rectangle to
 * include it. Both also record the cell as the view's starting point for keyboard moves.
 */
#include "VlrConstructionGraphicsItems.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

#include "VlrConstructionGraphicsView.h"
#include "VlrSettings.h"

VlrGraphicsItemDiscElement::VlrGraphicsItemDiscElement(double x, double y, double width, double height,
													   unsigned int column, unsigned int row, QGraphicsItem * parent) :
	QGraphicsRectItem(x, y, width, height, parent), m_column(column), m_row(row)
{
	setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
	setZValue(2);
	setPen(Qt::NoPen);
}


void VlrGraphicsItemDiscElement::setColor(const QColor & color) {
	setBrush(QBrush(color, Qt::SolidPattern));
}


void VlrGraphicsItemDiscElement::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	painter->setPen(Qt::NoPen);
	painter->setBrush(brush());
	painter->drawRect(rect());
	// The selection colour is a second rectangle over the material colour. As the base class's
	// paint is not called, Qt's dashed selection frame does not appear.
	if (isSelected()) {
		painter->setBrush(QBrush(selectedElementsColor, Qt::SolidPattern));
		painter->drawRect(rect());
	}
}


void VlrGraphicsItemDiscElement::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	if (event->button() != Qt::LeftButton) {
		QGraphicsRectItem::mousePressEvent(event);
		return;
	}
	// Hides the intermediate selection changes of Qt's press handling from the view. The deferred
	// slot lifts the block, so each path from here has to post one.
	if (scene() != nullptr)
		scene()->blockSignals(true);
	if (event->modifiers() & Qt::ShiftModifier)
		QTimer::singleShot(0, this, &VlrGraphicsItemDiscElement::shiftSelectRightAfterEvent);
	else
		QTimer::singleShot(0, this, &VlrGraphicsItemDiscElement::selectRightAfterEvent);
	QGraphicsRectItem::mousePressEvent(event);
	// left unaccepted: the view starts its rubber band from here
	event->ignore();
}


void VlrGraphicsItemDiscElement::selectRightAfterEvent() {
	if (scene() == nullptr)
		return;
	// Signals must be on again before setSelected, or the view's onSelectionChanged would miss the
	// new selection.
	scene()->blockSignals(false);
	VlrConstructionGraphicsScene * s = qobject_cast<VlrConstructionGraphicsScene *>(scene());
	if (s != nullptr)
		s->m_view->m_keyFocus = this;
	setSelected(true);
}


void VlrGraphicsItemDiscElement::shiftSelectRightAfterEvent() {
	if (scene() == nullptr)
		return;
	scene()->blockSignals(false);
	VlrConstructionGraphicsScene * s = qobject_cast<VlrConstructionGraphicsScene *>(scene());
	if (s == nullptr)
		return;
	VlrConstructionGraphicsView * view = s->m_view;
	view->m_keyFocus = this;
	if (!view->hasSelection()) {
		setSelected(true);
		return;
	}
	// Grows to the bounding rectangle: columns 1..2 in row 0 and a Shift press on column 4, row 3
	// give columns 1..4, rows 0..3.
	KOR::rectangle<unsigned int> r = view->m_selectionRect;
	r.left = std::min(r.left, m_column);
	r.right = std::max(r.right, m_column);
	r.bottom = std::min(r.bottom, m_row);
	r.top = std::max(r.top, m_row);
	view->setSelectionRect(r);
}


VlrGraphicsItemCoordinateElement::VlrGraphicsItemCoordinateElement(double x, double y, bool highlighted,
																   QGraphicsItem * parent) :
	QGraphicsRectItem(x - 3, y - 3, 6, 6, parent), m_highlighted(highlighted), m_x(x), m_y(y)
{
	// Highlighted markers lie above the highlight rectangles (100) and side lines (149, 150),
	// ordinary ones below them.
	setZValue(highlighted ? 160 : 50);
}


void VlrGraphicsItemCoordinateElement::setRadius(double r) {
	m_radius = r;
	// The rectangle encloses exactly the circle of radius 0.7 r that paint draws. Changing one
	// factor without the other would clip the marker or leave traces.
	setRect(m_x - 0.7 * r, m_y - 0.7 * r, 1.4 * r, 1.4 * r);
}


void VlrGraphicsItemCoordinateElement::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	painter->save();
	painter->translate(m_x, m_y);
	const double r = 0.7 * m_radius;
	// The focal point is off-centre towards positive x and y, which is the upper right on screen
	// because the view flips y. A radius of 10 gives a circle of 7 with the focus at (1.4, 1.4).
	QRadialGradient g(QPointF(0, 0), r, QPointF(0.14 * m_radius, 0.14 * m_radius));
	if (m_highlighted) {
		g.setColorAt(0, QColor(255, 255, 255));
		g.setColorAt(0.8, QColor(0, 0, 150));
		g.setColorAt(1, QColor(0, 0, 128));
	}
	else {
		g.setColorAt(0, QColor(255, 0, 0));
		g.setColorAt(0.8, QColor(128, 0, 0));
		g.setColorAt(1, QColor(64, 0, 0));
	}
	painter->setPen(Qt::NoPen);
	painter->setBrush(g);
	painter->drawEllipse(QPointF(0, 0), r, r);
	painter->restore();
}
