/*	A button that shows a colour and lets the user pick another. */
#include "Wendle_ColorButton.h"

#include <QApplication>
#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>

namespace Wendle {

// Draws a push button with its contents area filled in the current colour and opens a colour
// dialog on a click. setColor() stores the colour, renews the tool tip and asks for a repaint,
// whether called from outside or from onClicked(). Only onClicked() emits colorChanged(), so a
// slot may call setColor() without starting a signal loop.
ColorButton::ColorButton(QWidget * parent) :
	QPushButton(parent),
	m_color(Qt::white)
{
	setMinimumWidth(40);
	setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	connect(this, &QPushButton::clicked, this, &ColorButton::onClicked);
}


void ColorButton::setColor(const QColor & color) {
	m_color = color;
	// Opaque red reads #ff0000, half transparent red #80ff0000, with the alpha first.
	setToolTip(color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
	update();
}


QSize ColorButton::sizeHint() const {
	const QSize h = QPushButton::sizeHint();
	return QSize(qMax(80, 3*h.height()), h.height());
}


void ColorButton::paintEvent(QPaintEvent * e) {
	QPushButton::paintEvent(e);
	QPainter p(this);
	QStyleOptionButton opt;
	initStyleOption(&opt);
	QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 2, -2, -2);
	// a checkered ground shows transparency
	if (m_color.alpha() < 255) {
		p.fillRect(r, Qt::white);
		p.fillRect(r, QBrush(Qt::lightGray, Qt::Dense4Pattern));
	}
	p.fillRect(r, isEnabled() ? m_color : palette().color(QPalette::Disabled, QPalette::Button));
	p.setPen(palette().color(QPalette::Dark));
	// A one-pixel pen draws a rectangle one pixel wider and higher than given, so it is made
	// smaller to stay inside the swatch.
	p.drawRect(r.adjusted(0, 0, -1, -1));
}


void ColorButton::onClicked() {
	QColorDialog::ColorDialogOptions opts;
	if (m_alphaEnabled)
		opts |= QColorDialog::ShowAlphaChannel;
	if (QApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
		opts |= QColorDialog::DontUseNativeDialog;
	QColor c = QColorDialog::getColor(m_color, this, tr("Select colour"), opts);
	// A cancelled dialog gives an invalid colour.
	if (!c.isValid() || c == m_color)
		return;
	setColor(c);
	emit colorChanged();
}

} // namespace Wendle
