#include "Plv_ReportFrameItemChart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QMargins>
#include <QPainter>

#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include "Plv_Chart.h"

namespace PLV {

ReportFrameItemChart::ReportFrameItemChart(Chart * chart, QPaintDevice * paintDevice, double width,
										   unsigned int spaceBefore, unsigned int spaceAfter, bool splittable) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable), m_chart(chart)
{
}


ReportFrameItemChart::~ReportFrameItemChart() = default;


namespace {

/*! Share of the chart's height that a legend below or above the canvas may take at most. */
const double REPORT_LEGEND_RATIO = 0.6;

/*! How far the last major label of the bottom axis reaches past the chart's right end, in
	the painter's pixels: the plot layout measures the labels with the screen's fonts, the
	painter draws them with the device's, which on a printer are many times wider.
*/
int bottomLabelOverhang(const Chart * chart, const QPainter * painter, double chartWidth) {
	if (!chart->axisEnabled(QwtPlot::xBottom) || painter->device() == nullptr)
		return 0;
	const QwtScaleDiv & div = chart->axisScaleDiv(QwtPlot::xBottom);
	const QList<double> ticks = div.ticks(QwtScaleDiv::MajorTick);
	const double range = div.upperBound() - div.lowerBound();
	if (ticks.isEmpty() || range <= 0)
		return 0;
	// the largest tick is the rightmost label
	const double last = *std::max_element(ticks.begin(), ticks.end());
	const QwtScaleDraw * draw = chart->axisScaleDraw(QwtPlot::xBottom);
	if (draw == nullptr || !draw->hasComponent(QwtAbstractScaleDraw::Labels))
		return 0;
	const QFontMetricsF fm(chart->axisWidget(QwtPlot::xBottom)->font(), painter->device());
	const double halfLabel = 0.5 * fm.horizontalAdvance(draw->label(last).text());
	// the canvas takes less than the chart's width: count the room right of the tick on 80 % of it
	const double room = (div.upperBound() - last) / range * 0.8 * chartWidth;
	return std::max(0, static_cast<int>(std::ceil(halfLabel - room)));
}

/*! Room between an axis' title and its labels, in the chart's layout pixels. */
const int REPORT_AXIS_TITLE_GAP = 4;

} // namespace


void ReportFrameItemChart::renderChart(Chart * chart, QPainter * painter, const QPointF & pos, bool upright) {
	// the renderer keeps the contents margins of a chart drawn without background: widen the
	// right one for the last date or value label, and let a long legend take the room it needs
	const QMargins margins = chart->contentsMargins();
	const double ratio = chart->plotLayout()->legendRatio();
	QMargins wider = margins;
	wider.setRight(margins.right() + bottomLabelOverhang(chart, painter, chart->width()));
	chart->setContentsMargins(wider);
	chart->plotLayout()->setLegendRatio(std::max(ratio, REPORT_LEGEND_RATIO));
	// an axis thickness fixed by the title spacing leaves a negative spacing where title and
	// labels need more: on paper the title then runs over the labels; keep them apart
	int spacings[QwtPlot::axisCnt];
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
		QwtScaleWidget * w = chart->axisWidget(axis);
		spacings[axis] = w != nullptr ? w->spacing() : 0;
		if (w != nullptr && chart->axisEnabled(axis) && !w->title().isEmpty() && spacings[axis] < REPORT_AXIS_TITLE_GAP)
			w->setSpacing(REPORT_AXIS_TITLE_GAP);
	}
	chart->render(painter, pos, upright, QwtPlotRenderer::FrameWithScales,
				  QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
		QwtScaleWidget * w = chart->axisWidget(axis);
		if (w != nullptr && w->spacing() != spacings[axis])
			w->setSpacing(spacings[axis]);
	}
	chart->plotLayout()->setLegendRatio(ratio);
	chart->setContentsMargins(margins);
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
