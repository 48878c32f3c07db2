/*
 * Draws an assignment area as a coloured rectangle, with a hatch if the style has one, and adds a
 * marker of fixed screen size where the area would be too small to see. The style is stored by its
 * setter and turned into colours only when painting, together with the selected and greyed states.
 * Hovering sends a text to the scene and leaving sends an empty one.
 */
#include "V2D_AreaAssignmentGraphicsItem.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "V2D_SelectionText.h"

namespace V2D {

namespace {

/*! Areas narrower or lower than this on screen (pixels) get the marker. */
const double SMALL_AREA_PIXELS = 4;
/*! Half size of the marker in pixels (7 x 7). */
const double MARKER_HALF_PIXELS = 3.5;
/*! Above this view scale an area is large enough anyway. */
const double MARKER_MAX_SCALE = 10;

} // namespace


AreaAssignmentGraphicsItem::AreaAssignmentGraphicsItem(const QString & name, int assignmentType, QGraphicsItem * parent) :
	QGraphicsRectItem(parent), m_name(name), m_assignmentType(assignmentType)
{
	setZValue(1.5);
	setFlag(ItemIsSelectable);
	setAcceptHoverEvents(true);
}


void AreaAssignmentGraphicsItem::setAreaStyle(const AreaStyle & style) {
	m_style = style;
	setVisible(style.m_visible);
	update();
}


void AreaAssignmentGraphicsItem::drawArea(QPainter * painter, const QRectF & rect, const QColor & color, int brush) {
	if (brush != Qt::NoBrush) {
		// A hatch brush leaves gaps between its lines, so the plain colour is laid beneath it
		// first.
		painter->fillRect(rect, color);
		QColor hatch = color.darker(185);
		hatch.setAlpha(color.alpha());
		painter->setBrush(QBrush(hatch, (Qt::BrushStyle)brush));
		QPen pen(hatch.darker(160), 1);
		// A cosmetic pen keeps its width in pixels at every zoom.
		pen.setCosmetic(true);
		painter->setPen(pen);
		painter->drawRect(rect);
	}
	else {
		painter->setBrush(Qt::NoBrush);
		QPen pen(color.darker(180), 1);
		pen.setCosmetic(true);
		painter->setPen(pen);
		painter->drawRect(rect);
	}
}


void AreaAssignmentGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	QColor c = m_style.m_color;
	int alpha = m_style.m_alpha;
	// Selection shows as a denser colour: alpha 100 becomes 140, and 230 stops at 255.
	if (isSelected())
		alpha = std::min(alpha + 40, 255);
	c.setAlpha(std::max(0, std::min(alpha, 255)));
	if (m_greyed)
		c = greyLevel(c, c.alpha());
	const QRectF r = rect();
	drawArea(painter, r, c, m_style.m_brush);

	const QTransform & t = painter->worldTransform();
	// The length of each transformed unit vector gives pixels per scene unit; unlike m11 and m22
	// alone, it also holds when the view is rotated or mirrored.
	const double sx = std::hypot(t.m11(), t.m12());
	const double sy = std::hypot(t.m21(), t.m22());
	// The tests for positive scales protect the divisions below. An area 2 units wide at scale 1.5
	// covers 3 pixels and gets the marker.
	if (sx > 0 && sy > 0 && std::max(sx, sy) < MARKER_MAX_SCALE &&
		(r.width() * sx < SMALL_AREA_PIXELS || r.height() * sy < SMALL_AREA_PIXELS))
	{
		// Dividing by the scale cancels the zoom: at scale 0.5 the marker is 14 units wide, which
		// is 7 pixels.
		const double hx = MARKER_HALF_PIXELS / sx, hy = MARKER_HALF_PIXELS / sy;
		QRectF marker(r.center().x() - hx, r.center().y() - hy, 2 * hx, 2 * hy);
		QColor mc = m_style.m_color;
		// The lower bound of 200 keeps the marker visible when the area itself is nearly
		// transparent.
		mc.setAlpha(std::max(c.alpha(), 200));
		drawArea(painter, marker, mc, m_style.m_brush);
		QPen pen(mc.darker(200), 2);
		pen.setCosmetic(true);
		painter->setPen(pen);
		painter->setBrush(Qt::NoBrush);
		painter->drawRect(marker);
	}
}


void AreaAssignmentGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, areaHoverText(m_assignmentType, m_name));
}


void AreaAssignmentGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, QString());
}


void AreaAssignmentGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	// Accepting keeps the press from going on to items beneath. The base handler, which would
	// change the selection, is not called.
	event->accept();
}

} // namespace V2D
