/*	Material area of the sketch: a rectangle in the material's colour, half transparent and
	raised while selected, grey when its group is greyed.
*/
#ifndef V2D_MaterialAssignmentGraphicsItemH
#define V2D_MaterialAssignmentGraphicsItemH

#include <QGraphicsRectItem>

#include "V2D_ItemLook.h"
#include "V2D_MaterialAssignment.h"

namespace V2D {

class MaterialAssignmentGraphicsItem : public QGraphicsRectItem {
public:
	MaterialAssignmentGraphicsItem(const MaterialAssignment & record, QGraphicsItem * parent = nullptr);

	const MaterialAssignment & record() const { return m_record; }
	void setGreyed(bool greyed) { m_greyed = greyed; update(); }
	bool greyed() const { return m_greyed; }

	QRectF boundingRect() const override;
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;
	int type() const override { return MATERIAL_ITEM_TYPE; }

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;

private:
	MaterialAssignment	m_record;
	bool				m_greyed = false;
};

} // namespace V2D

#endif // V2D_MaterialAssignmentGraphicsItemH
