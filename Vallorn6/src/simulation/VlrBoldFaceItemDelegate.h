/*	Draws the row whose first column holds a given name in bold type (the current VOC). */
#ifndef VlrBoldFaceItemDelegateH
#define VlrBoldFaceItemDelegateH

#include <QItemDelegate>

/*! Bold rows by the text of their first column. */
class VlrBoldFaceItemDelegate : public QItemDelegate {
public:
	explicit VlrBoldFaceItemDelegate(QObject * parent = nullptr) : QItemDelegate(parent) {}

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! The first-column text of the rows drawn in bold (exact comparison). */
	QString		m_boldName;
};

#endif // VlrBoldFaceItemDelegateH
