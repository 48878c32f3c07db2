/*
 * Draws one coloured rectangle whose look follows its selected and greyed states, and reports its
 * record's text as a status message while the mouse is over it.
 */
#include "V2D_MaterialAssignmentGraphicsItem.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "V2D_SelectionText.h"

namespace V2D {

MaterialAssignmentGraphicsItem::MaterialAssignmentGraphicsItem(const MaterialAssignment & record, QGraphicsItem * parent) :
	QGraphicsRectItem(parent), m_record(record)
{
	setBrush(QBrush(record.m_color, Qt::SolidPattern));
	setFlag(ItemIsSelectable);
	setAcceptHoverEvents(true);
}


// The bare rectangle is enough because paint() uses no pen that could reach beyond it.
QRectF MaterialAssignmentGraphicsItem::boundingRect() const {
	return rect();
}


void MaterialAssignmentGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	QColor c = m_record.m_color;
	c.setAlphaF(isSelected() ? 0.5 : 1.0);
	setZValue(isSelected() ? 1 : 0);
	// Greying replaces the colour and alpha chosen above: a selected area becomes translucent
	// light blue, others take their grey from greyLevel().
	if (m_greyed)
		c = isSelected() ? QColor(173, 216, 230, 200) : greyLevel(c, 255);
	painter->setPen(Qt::NoPen);
	painter->setBrush(c);
	painter->drawRect(rect());
}


void MaterialAssignmentGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, hoverText(m_record));
}


void MaterialAssignmentGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {
	sendStatusMessage(this, QString());
}


void MaterialAssignmentGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	event->accept(); // the scene selects
}

} // namespace V2D
