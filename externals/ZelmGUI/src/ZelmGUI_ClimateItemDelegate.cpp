/*
 * Draws the data kinds of a station as coloured bars in a tree cell. dataKindBits packs the
 * station's flags into a bit array, a model gives that as the cell's decoration, and paint turns
 * it into a pixmap; cells with other decorations go to QItemDelegate.
 */
#include "ZelmGUI_ClimateItemDelegate.h"

#include <algorithm>

#include <QPainter>

#include "ZelmGUI_StationInformation.h"

namespace ZELMGUI {

QBitArray dataKindBits(const StationInformation & s) {
	QBitArray bits(5);
	bits.setBit(0, s.m_containsTemperature);
	bits.setBit(1, s.m_containsRelHum);
	bits.setBit(2, s.m_containsShortwaveRadiation);
	bits.setBit(3, s.m_containsLongwaveRadiation);
	bits.setBit(4, s.m_containsDrivingRain);
	return bits;
}


ClimateItemDelegate::ClimateItemDelegate(Settings settings, QObject * parent) :
	QItemDelegate(parent),
	m_settings(std::move(settings))
{}


// An unset bit leaves its place white, so each kind keeps its position: bit 3 fills x = 18 to 23
// whether or not bits 0 to 2 are set.
QPixmap ClimateItemDelegate::createTypePixmap(const QBitArray & bits, const QRect & rect) const {
	const int height = rect.height() - 2;
	if (height <= 0)
		return QPixmap();
	QPixmap pixmap(36, height);
	pixmap.fill(QColor(255, 255, 255));
	QPainter p(&pixmap);
	p.setPen(Qt::NoPen);
	for (int i = 0; i < 5 && i < bits.size(); ++i) {
		if (!bits.testBit(i))
			continue;
		p.setBrush(m_settings.m_colors[static_cast<std::size_t>(i)]);
		p.drawRect(6 * i, 0, 6, height);
	}
	return pixmap;
}


QSize ClimateItemDelegate::sizeHint(const QStyleOptionViewItem & option, const QModelIndex & index) const {
	QSize size = QItemDelegate::sizeHint(option, index);
	QVariant v = index.model() ? index.data(Qt::DecorationRole) : QVariant();
	// 40 is the 36 of the pixmap plus 4 spare pixels.
	if (v.isValid() && v.canConvert<QBitArray>())
		size.setWidth(std::max(size.width(), 40));
	return size;
}


void ClimateItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	QVariant v = index.model() ? index.data(Qt::DecorationRole) : QVariant();
	if (v.isValid() && v.canConvert<QBitArray>()) {
		QPixmap pixmap = createTypePixmap(v.toBitArray(), option.rect);
		if (!pixmap.isNull()) {
			// A cell narrower than 36 squeezes the bars instead of letting them spill into the
			// next column.
			QRect target(option.rect.topLeft(), QSize(std::min(pixmap.width(), option.rect.width()), option.rect.height()));
			painter->drawPixmap(target, pixmap);
			return;
		}
	}
	QItemDelegate::paint(painter, option, index);
}

} // namespace ZELMGUI
