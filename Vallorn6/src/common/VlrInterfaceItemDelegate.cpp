#include "VlrInterfaceItemDelegate.h"

#include <QPainter>
#include <QPixmap>

VlrInterfaceItemDelegate::VlrInterfaceItemDelegate(QObject * parent) :
	QStyledItemDelegate(parent)
{
}


QRect VlrInterfaceItemDelegate::pixmapRect(const QRect & cell, const QSize & pixmapSize) {
	return QRect(cell.topLeft(), QSize(std::min(pixmapSize.width(), cell.width()), cell.height()));
}


void VlrInterfaceItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	const QVariant decoration = index.data(Qt::DecorationRole);
	if (!decoration.canConvert<QPixmap>() || decoration.value<QPixmap>().isNull()) {
		QStyledItemDelegate::paint(painter, option, index);
		return;
	}
	const QPixmap pixmap = decoration.value<QPixmap>();
	QStyleOptionViewItem opt = option;
	initStyleOption(&opt, index);
	opt.icon = QIcon();
	opt.features &= ~QStyleOptionViewItem::HasDecoration;
	QStyledItemDelegate::paint(painter, opt, QModelIndex());
	painter->drawPixmap(pixmapRect(option.rect, pixmap.size()), pixmap);
}
