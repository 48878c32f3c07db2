/*
 * Offers the Qt pen styles as line samples and reports the choice as a Qt::PenStyle. The row
 * number is the numeric value of the style, so the combo box, its delegate and the signal convert
 * by a plain cast. Inserting, removing or sorting rows would break that.
 */
#include "Plv_PenStyleComboBox.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace PLV {

void PenStyleDelegate::drawSample(QPainter * painter, const QRect & rect, Qt::PenStyle style) {
	painter->save();
	painter->setPen(QPen(QBrush(Qt::black), 2, style));
	const int mid = rect.top() + rect.height() / 2;
	painter->drawLine(rect.left() + 2, mid, rect.right() - 2, mid);
	painter->restore();
}


void PenStyleDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	// The base class goes first, as its background and selection would cover the sample.
	QItemDelegate::paint(painter, option, index);
	drawSample(painter, option.rect, static_cast<Qt::PenStyle>(index.row()));
}


PenStyleComboBox::PenStyleComboBox(QWidget * parent) : QComboBox(parent) {
	qRegisterMetaType<Qt::PenStyle>("Qt::PenStyle");	// for queued connections of the signal
	setEditable(false);
	// Qt numbers the styles from 0 without gaps, so row 3 is Qt::DotLine.
	for (int style = Qt::NoPen; style <= Qt::CustomDashLine; ++style)
		addItem(QString(), style);
	setItemDelegate(new PenStyleDelegate(this));
	// Connected after the filling, so the index change caused by the first item is not passed on.
	connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PenStyleComboBox::translateCurrentIndex);
}


void PenStyleComboBox::translateCurrentIndex(int index) {
	emit currentIndexChanged(static_cast<Qt::PenStyle>(index));
}


void PenStyleComboBox::paintEvent(QPaintEvent *) {
	QStylePainter painter(this);
	painter.setPen(palette().color(QPalette::Text));
	painter.setRenderHint(QPainter::SmoothPixmapTransform);
	QStyleOptionComboBox opt;
	initStyleOption(&opt);
	painter.drawComplexControl(QStyle::CC_ComboBox, opt);
	const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
	PenStyleDelegate::drawSample(&painter, field, currentStyle());
}

} // namespace PLV
