/*	Construction drawing: one routine for widget, export and report. */
#include "Wendle_ConstructionView.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace Wendle {

double ConstructionViewSetup1D::totalWidth() const {
	double w = 0;
	for (const ConstructionLayer & l : m_layers)
		w += l.m_width;
	return w;
}

void paintConstruction(QPainter * painter, const QRectF & rect, const ConstructionViewSetup1D & setup) {
	painter->save();
	QFont font = painter->font();
	font.setPointSizeF(font.pointSizeF() * setup.m_scale);
	painter->setFont(font);
	QFontMetricsF fm(font, painter->device());
	const double line = fm.height();
	// side labels above, dimensions below, the layers between
	const QRectF layersRect(rect.left(), rect.top() + 1.5 * line, rect.width(),
							rect.height() - 1.5 * line - ((setup.m_options & ConstructionViewSetup1D::ShowDimensions) ? 1.5 * line : 0));
	painter->setPen(Qt::black);
	painter->drawText(QRectF(rect.left(), rect.top(), rect.width() / 2, line), Qt::AlignLeft | Qt::AlignVCenter, setup.m_leftLabel);
	painter->drawText(QRectF(rect.center().x(), rect.top(), rect.width() / 2, line), Qt::AlignRight | Qt::AlignVCenter, setup.m_rightLabel);
	const double total = setup.totalWidth();
	if (total <= 0 || layersRect.height() <= 0) {
		painter->restore();
		return;
	}
	const double pxPerM = layersRect.width() / total;
	double x = layersRect.left();
	for (const ConstructionLayer & l : setup.m_layers) {
		QRectF r(x, layersRect.top(), l.m_width * pxPerM, layersRect.height());
		painter->setPen(QPen(Qt::black, 0));
		painter->setBrush(l.m_color);
		painter->drawRect(r);
		if (setup.m_options & ConstructionViewSetup1D::ShowLayerNames) {
			// the name runs upwards inside the layer when it is narrow, shortened with "..." to
			// the layer's height; a layer thinner than a line of text shows no name (it would be
			// drawn over the layer's borders): the material's colour names it in the legend or
			// the materials table beside the drawing
			painter->save();
			painter->setPen(Qt::black);
			if (fm.horizontalAdvance(l.m_name) > r.width() - 4) {
				const QString shown = r.width() >= fm.height() ? fm.elidedText(l.m_name, Qt::ElideRight, r.height() - 4)
															   : QString();
				// an ellipsis alone names nothing
				if (shown.size() > 1) {
					painter->translate(r.center());
					painter->rotate(-90);
					painter->drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), Qt::AlignCenter, shown);
				}
			}
			else
				painter->drawText(r, Qt::AlignCenter, l.m_name);
			painter->restore();
		}
		if (setup.m_options & ConstructionViewSetup1D::ShowDimensions) {
			// centred below its layer; a label wider than a layer at either end of the drawing
			// is moved inwards so that it ends at the drawing's edge and is not cut off there
			const QString dimension = QString::number(l.m_width * 1000, 'g', 4);
			const double labelWidth = fm.horizontalAdvance(dimension);
			double labelLeft = r.center().x() - labelWidth / 2;
			labelLeft = std::max(rect.left(), std::min(labelLeft, rect.right() - labelWidth));
			painter->drawText(QRectF(labelLeft, layersRect.bottom() + 0.25 * line, labelWidth, line), Qt::AlignCenter, dimension);
		}
		x += r.width();
	}
	if (setup.m_rangeEnd > setup.m_rangeStart) {
		painter->setPen(setup.m_rangePen);
		painter->setBrush(setup.m_rangeBrush);
		painter->drawRect(QRectF(layersRect.left() + setup.m_rangeStart * pxPerM, layersRect.top(),
								 (setup.m_rangeEnd - setup.m_rangeStart) * pxPerM, layersRect.height()));
	}
	for (const ConstructionViewSetup1D::MarkerLine & m : setup.m_markers) {
		double mx = layersRect.left() + m.m_pos * pxPerM;
		painter->setPen(m.m_pen);
		painter->drawLine(QPointF(mx, layersRect.top()), QPointF(mx, layersRect.bottom()));
		// the label beside the line, clear of the layers' top edge; on the side with room for
		// it, so that a line at the right end (an inner surface) keeps its label in the drawing
		if (m.m_label.isEmpty())
			continue;
		const double gap = 0.3 * line;
		const double labelWidth = fm.horizontalAdvance(m.m_label);
		const bool rightOfLine = mx + gap + labelWidth <= rect.right() || mx - gap - labelWidth < rect.left();
		const QRectF labelRect = rightOfLine ? QRectF(mx + gap, layersRect.top() + 0.2 * line, rect.right() - mx - gap, line)
											 : QRectF(rect.left(), layersRect.top() + 0.2 * line, mx - gap - rect.left(), line);
		const Qt::Alignment align = (rightOfLine ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
		// on a white ground, and in a darker shade of a light pen colour, readable on any layer
		const QRectF box = painter->boundingRect(labelRect, int(align), m.m_label).adjusted(-1, 0, 1, 0);
		painter->fillRect(box, Qt::white);
		QColor textColor = m.m_pen.color();
		if (0.299 * textColor.red() + 0.587 * textColor.green() + 0.114 * textColor.blue() > 140)
			textColor = textColor.darker(160);
		painter->setPen(textColor);
		painter->drawText(labelRect, int(align), m.m_label);
	}
	painter->restore();
}


ConstructionView::ConstructionView(QWidget * parent) : QWidget(parent) {
	setBackgroundRole(QPalette::Base);
	setAutoFillBackground(true);
}

void ConstructionView::setData(const ConstructionViewSetup1D & setup) {
	m_setup = setup;
	update();
}

void ConstructionView::setLeftLabel(const QString & text) {
	m_setup.m_leftLabel = text;
	update();
}

void ConstructionView::setRightLabel(const QString & text) {
	m_setup.m_rightLabel = text;
	update();
}

void ConstructionView::paintEvent(QPaintEvent *) {
	QPainter p(this);
	paintConstruction(&p, QRectF(rect()).adjusted(4, 4, -4, -4), m_setup);
}

void ConstructionView::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	emit resized();
}


ReportFrameItemConstructionView::ReportFrameItemConstructionView(const ConstructionViewSetup1D & setup,
	QPaintDevice * paintDevice, double width, bool horizontal, double spaceBefore, double spaceAfter, bool splittable) :
	ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable), m_setup(setup), m_horizontal(horizontal)
{
}

QString ReportFrameItemConstructionView::posText() const {
	return QStringLiteral("construction ") + ReportFrameItemBase::posText();
}

void ReportFrameItemConstructionView::setCurrentRect() {
	m_currentRect = QRectF(0, 0, m_width, m_width * (m_horizontal ? 1.0 / 3.0 : 2.0 / 3.0));
}

void ReportFrameItemConstructionView::drawItem(QPainter * painter, const QPointF & pos) {
	paintConstruction(painter, m_currentRect.translated(pos), m_setup);
}

} // namespace Wendle
