#include "Plv_ReportFrameItemChart.h"

#include "Plv_Chart.h"

namespace PLV {

ReportFrameItemChart::ReportFrameItemChart(Chart * chart, QPaintDevice * paintDevice, double width,
										   unsigned int spaceBefore, unsigned int spaceAfter, bool splittable) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable), m_chart(chart)
{
}


ReportFrameItemChart::~ReportFrameItemChart() = default;


void ReportFrameItemChart::renderChart(Chart * chart, QPainter * painter, const QPointF & pos, bool upright) {
	chart->render(painter, pos, upright, QwtPlotRenderer::FrameWithScales,
				  QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
}


Wendle::SemanticBlock ReportFrameItemChart::chartBlock(const QString & typeName, const QString & description,
													   const QByteArray & png)
{
	Wendle::SemanticBlock b;
	b.kind = Wendle::SemanticBlock::Image;	// the framework's kind of drawings and charts
	b.typeName = typeName;
	b.description = description;
	b.imageBytes = png;
	return b;
}


void ReportFrameItemChart::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	QByteArray png;
	// rendering draws through the item, which is not const
	const_cast<ReportFrameItemChart *>(this)->renderItemToPng(png);
	blocks.push_back(chartBlock("ReportFrameItemChart", "Chart.", png));
}


void ReportFrameItemChart::drawItem(QPainter * painter, const QPointF & pos) {
	renderChart(m_chart, painter, pos);
}


void ReportFrameItemChart::setCurrentRect() {
	m_currentRect = QRectF(m_chart->geometry());
}

} // namespace PLV
