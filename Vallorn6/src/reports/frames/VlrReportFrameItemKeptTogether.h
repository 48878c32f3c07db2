/*	A report item that keeps two items on one page, the second below the first: a heading
	with the chart or table it names, a chart with its caption. The pair moves to the next
	page whole, so that no heading is left alone at the foot of a page.
*/
#ifndef VlrReportFrameItemKeptTogetherH
#define VlrReportFrameItemKeptTogetherH

#include <memory>

#include <Wendle_ReportFrame.h>

class VlrReportFrameItemKeptTogether : public Wendle::ReportFrameItemBase {
public:
	/*! Takes both items (owned); both get the whole width. \param gap Space between them,
		device pixels. The pair takes the space before the first item and after the second.
	*/
	VlrReportFrameItemKeptTogether(Wendle::ReportFrameItemBase * first, double gap, Wendle::ReportFrameItemBase * second);

	/*! The blocks of both items, in order. */
	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, const QPointF & pos) override;
	void setCurrentRect() override;

	Wendle::ReportFrameItemBase * first() const { return m_first.get(); }
	Wendle::ReportFrameItemBase * second() const { return m_second.get(); }

private:
	std::shared_ptr<Wendle::ReportFrameItemBase>	m_first;
	std::shared_ptr<Wendle::ReportFrameItemBase>	m_second;
	double											m_gap;
};

#endif // VlrReportFrameItemKeptTogetherH
