/*	A report item that places two items next to each other: each gets half of the width
	less half the gap, the row is as high as the higher one.
*/
#ifndef VlrReportFrameItemSideBySideH
#define VlrReportFrameItemSideBySideH

#include <memory>

#include <Wendle_ReportFrame.h>

class VlrReportFrameItemSideBySide : public Wendle::ReportFrameItemBase {
public:
	/*! Takes both items (owned). \param gap Space between them, device pixels. */
	VlrReportFrameItemSideBySide(Wendle::ReportFrameItemBase * left, double gap, Wendle::ReportFrameItemBase * right,
								 double spaceBefore, double spaceAfter);

	void drawItem(QPainter * painter, const QPointF & pos) override;
	void setCurrentRect() override;

	Wendle::ReportFrameItemBase * left() const { return m_left.get(); }
	Wendle::ReportFrameItemBase * right() const { return m_right.get(); }

private:
	std::shared_ptr<Wendle::ReportFrameItemBase>	m_left;
	std::shared_ptr<Wendle::ReportFrameItemBase>	m_right;
	double											m_gap;
};

#endif // VlrReportFrameItemSideBySideH
