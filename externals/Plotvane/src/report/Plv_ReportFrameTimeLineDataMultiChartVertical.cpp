/*
 * Lays out a frame of chart items followed by a text. The derived class adds its charts first, the
 * text item comes last, and the base update runs once all items are there.
 */
#include "Plv_ReportFrameTimeLineDataMultiChartVertical.h"

namespace PLV {

ReportFrameTimeLineDataMultiChartVertical::ReportFrameTimeLineDataMultiChartVertical(Wendle::Report * report,
																					 QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_textFrame(textDocument)
{
}


ReportFrameTimeLineDataMultiChartVertical::~ReportFrameTimeLineDataMultiChartVertical() = default;


void ReportFrameTimeLineDataMultiChartVertical::update(QPaintDevice * paintDevice, double width) {
	createItems(paintDevice, width);
	m_textFrameHeight = m_textFrame.frameRect(paintDevice, width).height();
	// The item gets a pointer to the member m_textFrame, so it depends on this frame staying
	// alive.
	addItem(new Wendle::ReportFrameItemTextFrame(&m_textFrame, paintDevice, width, m_spaceBefore, 0, false));
	Wendle::ReportFrameBase::update(paintDevice, width);
}

} // namespace PLV
