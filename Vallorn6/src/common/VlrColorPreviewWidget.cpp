#include "VlrColorPreviewWidget.h"

#include <algorithm>

#include <QPainter>

VlrColorPreviewWidget::VlrColorPreviewWidget(QWidget * parent) :
	QWidget(parent),
	m_highlightColor(64, 64, 64, 196),
	m_selectionColor(0, 0, 96, 128)
{
	setMinimumSize(420, 150);
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}


void VlrColorPreviewWidget::setHighlightColor(const QColor & c) {
	m_highlightColor = c;
	update();
}


void VlrColorPreviewWidget::setSelectionColor(const QColor & c) {
	m_selectionColor = c;
	update();
}


QRectF VlrColorPreviewWidget::sampleArea(const QSize & widgetSize) {
	return QRectF(8, 8, widgetSize.width() - 16, widgetSize.height() - 38);
}


void VlrColorPreviewWidget::drawSampleBlock(QPainter & p, const QRectF & r, const QColor & c, double s) {
	p.fillRect(r, c);
	p.save();
	p.setClipRect(r);
	p.setPen(QPen(QColor(40, 40, 40, 75), 0.5, Qt::SolidLine));
	for (double x = r.left() + s; x < r.right(); x += s)
		p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
	for (double y = r.top() + s; y < r.bottom(); y += s)
		p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
	p.restore();
	p.setPen(QPen(QColor(30, 30, 30), 1.5, Qt::SolidLine));
	p.setBrush(Qt::NoBrush);
	p.drawRect(r);
}


void VlrColorPreviewWidget::paintEvent(QPaintEvent *) {
	QPainter p(this);
	p.setRenderHint(QPainter::Antialiasing, false);
	p.fillRect(rect(), palette().base());

	const QRectF R = sampleArea(size());
	const double W = R.width();
	const double H = R.height();
	const double s = std::max(H / 12, 5.0);

	drawSampleBlock(p, QRectF(R.left(), R.top(), 0.12 * W, H), QColor(20, 200, 205), s);
	drawSampleBlock(p, QRectF(R.left() + 0.12 * W, R.top(), 0.23 * W, H), QColor(245, 160, 60), s);
	drawSampleBlock(p, QRectF(R.left() + 0.35 * W, R.top(), 0.14 * W, H), QColor(130, 125, 110), s);
	drawSampleBlock(p, QRectF(R.left() + 0.49 * W, R.top(), 0.10 * W, H), QColor(45, 195, 115), s);
	const double left5 = R.left() + 0.59 * W;
	drawSampleBlock(p, QRectF(left5, R.top(), R.right() - 8 - left5, H), QColor(245, 245, 245), s);

	p.fillRect(QRectF(R.left() + 0.20 * W, R.top() + 0.3 * H, 0.40 * W, 0.4 * H), m_highlightColor);
	p.fillRect(QRectF(R.left() + 0.68 * W, R.top() + 0.3 * H, 0.20 * W, 0.4 * H), m_selectionColor);

	// legend: text, swatch, text, swatch on one line
	const QPen textPen(palette().text().color(), 1);
	p.setPen(textPen);
	const QFontMetrics fm = p.fontMetrics();
	const int h = fm.height();
	const int y = height() - h - 5;
	int x = int(R.left());
	const auto legendEntry = [&](const QString & text, const QColor & c) {
		const int w = fm.horizontalAdvance(text);
		p.setPen(textPen);
		p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, text);
		x += w + 8;
		const QRect swatch(x, y + (h - 10) / 2, 18, 10);
		p.fillRect(swatch, c);
		p.setBrush(Qt::NoBrush);
		p.drawRect(swatch);
		x += 18 + 26;
	};
	legendEntry(tr("Highlight"), m_highlightColor);
	legendEntry(tr("Selection"), m_selectionColor);
}
