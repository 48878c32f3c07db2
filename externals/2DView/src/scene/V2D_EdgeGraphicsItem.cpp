/*
 * Draws one edge record as a line whose pen follows the edge type, selection and greying.
 * edgePen() is evaluated at each paint, so a changed state needs only a repaint. Hovering sends
 * the record's text to the scene, and leaving sends an empty one.
 */
#include "V2D_EdgeGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "V2D_SelectionText.h"

namespace V2D {

EdgeGraphicsItem::EdgeGraphicsItem(const Edge & record, QGraphicsItem * parent) :
	QGraphicsLineItem(parent), m_record(record)
{
	bool thick = record.m_edgeType == ET_Boundary || record.m_edgeType == ET_Contact;
	setZValue(thick ? 3 : 2);
	setFlag(ItemIsSelectable);
	setAcceptHoverEvents(true);
}


QPen EdgeGraphicsItem::edgePen() const {
	// Greyed edges are black already, so selecting one shows only in its width, 6 to 8 or 1 to 2
	// pixels.
	QPen pen(isSelected() || m_greyed ? QColor(Qt::black) : m_record.m_color);
	const bool sel = isSelected();
	switch (m_record.m_edgeType) {
		case ET_Boundary: pen.setWidth(sel ? 8 : 6); pen.setStyle(Qt::SolidLine); break;
		case ET_Contact: pen.setWidth(sel ? 8 : 6); pen.setStyle(Qt::DashLine); break;
		case ET_OpenInterface: pen.setWidth(sel ? 2 : 1); pen.setStyle(Qt::DashDotLine); break;
		default: pen.setWidth(sel ? 2 : 1); pen.setStyle(Qt::SolidLine); break;
	}
	pen.setCosmetic(true);
	return pen;
}


QRectF EdgeGraphicsItem::boundingRect() const {
	return QGraphicsLineItem::boundingRect().adjusted(0.25, 0.25, -0.25, -0.25);
}


void EdgeGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	painter->setPen(edgePen());
	painter->drawLine(line());
}


void EdgeGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, hoverText(m_record));
}


void EdgeGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, QString());
}


// The base handler would apply its own selection rules; the scene has already set the selection.
void EdgeGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	event->accept();
}

} // namespace V2D
