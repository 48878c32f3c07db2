/*	The items of the construction view: one rectangle per grid element and a round marker per
	coordinate assignment.
*/
#ifndef VlrConstructionGraphicsItemsH
#define VlrConstructionGraphicsItemsH

#include <QGraphicsRectItem>
#include <QObject>

/*! One grid element (column, row) in the colour of its material. */
class VlrGraphicsItemDiscElement : public QObject, public QGraphicsRectItem {
	Q_OBJECT
public:
	/*! Position and size in scene units. */
	VlrGraphicsItemDiscElement(double x, double y, double width, double height, unsigned int column,
							   unsigned int row, QGraphicsItem * parent = nullptr);
	/*! Solid brush of the colour. */
	void setColor(const QColor & color);

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	unsigned int	m_column;
	unsigned int	m_row;

public slots:
	/*! Deferred selection after a press: selects this element. */
	void selectRightAfterEvent();
	/*! Deferred selection after a Shift press: extends the view's selection to this element. */
	void shiftSelectRightAfterEvent();

protected:
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;
};


/*! Marker of a coordinate assignment, kept at a fixed screen size by the view. */
class VlrGraphicsItemCoordinateElement : public QGraphicsRectItem {
public:
	/*! Centre in scene units. */
	VlrGraphicsItemCoordinateElement(double x, double y, bool highlighted, QGraphicsItem * parent = nullptr);
	/*! Radius in scene units; the item covers the square of side 1.4 r around the centre. */
	void setRadius(double r);
	double radius() const { return m_radius; }
	bool highlighted() const { return m_highlighted; }

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

private:
	bool	m_highlighted;
	double	m_x;
	double	m_y;
	double	m_radius = 5;
};

#endif // VlrConstructionGraphicsItemsH
