/*	Item delegate that draws a cell's decoration pixmap itself: scaled into the top-left corner,
	as high as the cell and as wide as the pixmap or the cell, whichever is narrower.
*/
#ifndef VlrInterfaceItemDelegateH
#define VlrInterfaceItemDelegateH

#include <QStyledItemDelegate>

class VlrInterfaceItemDelegate : public QStyledItemDelegate {
	Q_OBJECT
public:
	explicit VlrInterfaceItemDelegate(QObject * parent = nullptr);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! The rectangle the pixmap is drawn into within a cell. */
	static QRect pixmapRect(const QRect & cell, const QSize & pixmapSize);
};

#endif // VlrInterfaceItemDelegateH
