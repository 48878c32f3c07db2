/*
 * Chooses the type for each cell by the text in column 0 of its row, so a matching row turns bold
 * as a whole.
 */
#include "VlrBoldFaceItemDelegate.h"

void VlrBoldFaceItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	const QString name = index.sibling(index.row(), 0).data(Qt::DisplayRole).toString();
	if (name != m_boldName) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	QStyleOptionViewItem bold(option);
	bold.font.setBold(true);
	QItemDelegate::paint(painter, bold, index);
}
