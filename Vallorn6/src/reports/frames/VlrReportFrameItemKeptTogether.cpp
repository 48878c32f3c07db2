/*
 * Stacks two owned items and presents them to the frame as a single item; setCurrentRect()
 * measures both, and drawItem() relies on the heights found there.
 */
#include "VlrReportFrameItemKeptTogether.h"

#include <algorithm>

VlrReportFrameItemKeptTogether::VlrReportFrameItemKeptTogether(Wendle::ReportFrameItemBase * first, double gap,
															   Wendle::ReportFrameItemBase * second) :
	Wendle::ReportFrameItemBase(first->paintDevice(), std::max(first->width(), second->width()), first->spaceBefore(),
								second->spaceAfter(), false),
	m_first(first),
	m_second(second),
	m_gap(gap)
{
}


void VlrReportFrameItemKeptTogether::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	m_first->appendSemanticBlocks(blocks);
	m_second->appendSemanticBlocks(blocks);
}


// Device and width are handed down before measuring, as the heights may depend on them. Heights of
// 30 and 200 with a gap of 5 give 235, and the second item is drawn 35 below the first.
void VlrReportFrameItemKeptTogether::setCurrentRect() {
	m_first->setDevice(m_paintDevice, m_width);
	m_second->setDevice(m_paintDevice, m_width);
	m_first->setCurrentRect();
	m_second->setCurrentRect();
	m_currentRect = QRectF(0, 0, m_width, m_first->currentRect().height() + m_gap + m_second->currentRect().height());
}


void VlrReportFrameItemKeptTogether::drawItem(QPainter * painter, const QPointF & pos) {
	m_first->drawItem(painter, pos);
	m_second->drawItem(painter, pos + QPointF(0, m_first->currentRect().height() + m_gap));
}
