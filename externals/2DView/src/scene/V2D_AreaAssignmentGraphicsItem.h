/*	Area of a condition, output or highlight in the sketch: a hatched, half transparent
	rectangle in its style; areas too small to see get a 7-pixel marker.
*/
#ifndef V2D_AreaAssignmentGraphicsItemH
#define V2D_AreaAssignmentGraphicsItemH

#include <QGraphicsRectItem>

#include "V2D_AreaStyle.h"
#include "V2D_ItemLook.h"

namespace V2D {

class AreaAssignmentGraphicsItem : public QGraphicsRectItem {
public:
	/*! \param assignmentType VALLORN::Assignment::type_t, 6 for highlight areas. */
	AreaAssignmentGraphicsItem(const QString & name, int assignmentType, QGraphicsItem * parent = nullptr);

	const QString & name() const { return m_name; }
	int assignmentType() const { return m_assignmentType; }
	const AreaStyle & areaStyle() const { return m_style; }
	/*! Stores the style and shows or hides the item by its visible flag. */
	void setAreaStyle(const AreaStyle & style);
	void setGreyed(bool greyed) { m_greyed = greyed; update(); }
	bool greyed() const { return m_greyed; }

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;
	int type() const override { return AREA_ITEM_TYPE; }

	/*! Fills and outlines the rectangle: with a brush, fill plus darker hatch and outline;
		without (Qt::NoBrush) only a thin darker outline.
	*/
	static void drawArea(QPainter * painter, const QRectF & rect, const QColor & color, int brush);

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;

private:
	QString		m_name;
	int			m_assignmentType;
	AreaStyle	m_style;
	bool		m_greyed = false;
};

} // namespace V2D

#endif // V2D_AreaAssignmentGraphicsItemH
