/*	Edge of the sketch: an interface or contact line (thick) or a side of a material area
	(thin), black while selected or greyed.
*/
#ifndef V2D_EdgeGraphicsItemH
#define V2D_EdgeGraphicsItemH

#include <QGraphicsLineItem>

#include "V2D_Edge.h"
#include "V2D_ItemLook.h"

namespace V2D {

class EdgeGraphicsItem : public QGraphicsLineItem {
public:
	EdgeGraphicsItem(const Edge & record, QGraphicsItem * parent = nullptr);

	const Edge & record() const { return m_record; }
	void setGreyed(bool greyed) { m_greyed = greyed; update(); }
	bool greyed() const { return m_greyed; }

	/*! The pen the edge is drawn with (cosmetic, width in pixels). */
	QPen edgePen() const;

	QRectF boundingRect() const override;
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;
	int type() const override { return EDGE_ITEM_TYPE; }

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;

private:
	Edge	m_record;
	bool	m_greyed = false;
};

} // namespace V2D

#endif // V2D_EdgeGraphicsItemH
