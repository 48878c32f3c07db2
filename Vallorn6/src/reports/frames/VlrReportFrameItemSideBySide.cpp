/*
 * Draws two owned items in equal columns; setCurrentRect() sets their widths and has to run before
 * drawItem(), which takes the column positions from the same width and gap.
 */
#include "VlrReportFrameItemSideBySide.h"

#include <algorithm>

VlrReportFrameItemSideBySide::VlrReportFrameItemSideBySide(Wendle::ReportFrameItemBase * left, double gap,
														   Wendle::ReportFrameItemBase * right, double spaceBefore,
														   double spaceAfter) :
	Wendle::ReportFrameItemBase(left->paintDevice(), left->width() + gap + right->width(), spaceBefore, spaceAfter, false),
	m_left(left),
	m_right(right),
	m_gap(gap)
{
}


void VlrReportFrameItemSideBySide::setCurrentRect() {
	// The items' own widths no longer count here: 300 and 180 with a gap of 20 make 500, and both
	// get 240. The right one is then drawn at x = 260.
	const double half = std::max(0.0, (m_width - m_gap) / 2);
	m_left->setDevice(m_paintDevice, half);
	m_right->setDevice(m_paintDevice, half);
	m_left->setCurrentRect();
	m_right->setCurrentRect();
	const double h = std::max(m_left->currentRect().height(), m_right->currentRect().height());
	m_currentRect = QRectF(0, 0, m_width, h);
}


void VlrReportFrameItemSideBySide::drawItem(QPainter * painter, const QPointF & pos) {
	m_left->drawItem(painter, pos);
	m_right->drawItem(painter, pos + QPointF((m_width - m_gap) / 2 + m_gap, 0));
}
