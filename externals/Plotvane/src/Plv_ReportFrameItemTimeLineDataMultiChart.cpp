/*
 * Lays out several time-line charts as one report item, either stacked or turned and side by side.
 * Each constructor works out a chart size and an offset step and hands both to the shared chart
 * list, which keeps the data and does the drawing; the items differ in the direction of the step
 * and in the upright flag passed to draw(). The rectangle starts as that of a single chart and
 * setCurrentRect() later replaces it by the extent of all charts.
 */
#include "Plv_ReportFrameItemTimeLineDataMultiChart.h"

#include <algorithm>

#include <QSize>

#include "Plv_Chart.h"
#include "Plv_ReportFrameItemChart.h"

namespace PLV {

namespace {

/*! Space between the charts of a multi-chart item, in device pixels. */
const int CHART_SPACING = 5;

// Follows the chart list's rule that a count of 0 still builds one chart; without it the width
// would be divided by zero.
unsigned int chartsOf(unsigned int count) {
	return count == 0 ? 1 : count;
}

/*! Height of a stacked chart: the given one, or half the width below 10. */
double stackedChartHeight(double width, double chartHeight) {
	// The width is cut to an integer before it is halved: 301.7 gives 150.5. The constructor cuts
	// this again for the chart size, 150, but keeps the fraction in the offset step, 155.5.
	return chartHeight < 10 ? static_cast<int>(width) / 2.0 : chartHeight;
}

/*! Width of each of n charts side by side with the spacing between them, at least 1. */
int sideBySideChartWidth(double width, unsigned int n) {
	// n charts have n - 1 gaps, so one spacing is added back: a width of 500 with 3 charts leaves
	// 500 - 15 + 5 = 490, which is 163 per chart with 1 unit unused at the right.
	const int total = std::max(1, static_cast<int>(width) - CHART_SPACING * static_cast<int>(n) + CHART_SPACING);
	return std::max(1, total / static_cast<int>(n));
}

} // namespace


// *** stacked ***

ReportFrameItemTimeLineDataMultiChart::ReportFrameItemTimeLineDataMultiChart(
		QPaintDevice * paintDevice, double width, unsigned int chartCount, bool timeAxis, unsigned int spaceBefore,
		unsigned int spaceAfter, const QString & xAxisTitle, const QString & yAxisTitle, bool splittable,
		int fontPointSize, double chartHeight) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_charts("ReportFrameItemTimeLineDataMultiChart", chartCount,
			 QSize(static_cast<int>(width), static_cast<int>(stackedChartHeight(width, chartHeight))),
			 stackedChartHeight(width, chartHeight) + CHART_SPACING, timeAxis, xAxisTitle, yAxisTitle, fontPointSize)
{
	// the last chart's geometry until the first layout
	m_currentRect = QRectF(m_charts.chartGeometry());
}


ReportFrameItemTimeLineDataMultiChart::~ReportFrameItemTimeLineDataMultiChart() = default;


void ReportFrameItemTimeLineDataMultiChart::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	QByteArray png;
	// The block carries a picture of this very item, so the describing method has to run the
	// rendering and casts its own constness away for it.
	const_cast<ReportFrameItemTimeLineDataMultiChart *>(this)->renderItemToPng(png);
	blocks.push_back(ReportFrameItemChart::chartBlock("ReportFrameItemTimeLineDataMultiChart", "Chart.", png));
}


void ReportFrameItemTimeLineDataMultiChart::drawItem(QPainter * painter, const QPointF & pos) {
	// draw() moves the position it is given; the copy keeps the caller's point in place.
	QPointF p(pos);
	m_charts.draw(painter, p, true);
}


void ReportFrameItemTimeLineDataMultiChart::drawItem(QPainter * painter, QPointF & pos) {
	m_charts.draw(painter, pos, true);
}


void ReportFrameItemTimeLineDataMultiChart::setCurrentRect() {
	int width = 0;
	// Starts one spacing below zero because the loop adds a spacing for each chart: two charts of
	// height 150 give -5 + 155 + 155 = 305.
	int height = -CHART_SPACING;
	for (const ReportChartEntry & e : m_charts.entries()) {
		width = std::max(width, e.m_chart->geometry().width());
		height += e.m_chart->geometry().height() + CHART_SPACING;
	}
	m_currentRect = QRectF(0, 0, width, height);
}


// *** side by side, turned ***

ReportFrameItemTimeLineDataMultiChartVertical::ReportFrameItemTimeLineDataMultiChartVertical(
		QPaintDevice * paintDevice, double width, double height, unsigned int chartCount, bool timeAxis,
		unsigned int spaceBefore, unsigned int spaceAfter, const QString & xAxisTitle, const QString & yAxisTitle,
		bool splittable, int fontPointSize) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_charts("ReportFrameItemTimeLineDataMultiChartVertical", chartCount,
			 QSize(sideBySideChartWidth(width, chartsOf(chartCount)), std::max(1, static_cast<int>(height))),
			 sideBySideChartWidth(width, chartsOf(chartCount)) + CHART_SPACING, timeAxis, xAxisTitle, yAxisTitle,
			 fontPointSize)
{
	m_currentRect = QRectF(m_charts.chartGeometry());
}


ReportFrameItemTimeLineDataMultiChartVertical::~ReportFrameItemTimeLineDataMultiChartVertical() = default;


void ReportFrameItemTimeLineDataMultiChartVertical::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	QByteArray png;
	const_cast<ReportFrameItemTimeLineDataMultiChartVertical *>(this)->renderItemToPng(png);
	blocks.push_back(ReportFrameItemChart::chartBlock("ReportFrameItemTimeLineDataMultiChartVertical", tr("Chart."), png));
}


void ReportFrameItemTimeLineDataMultiChartVertical::drawItem(QPainter * painter, const QPointF & pos) {
	QPointF p(pos);
	m_charts.draw(painter, p, false);
}


void ReportFrameItemTimeLineDataMultiChartVertical::drawItem(QPainter * painter, QPointF & pos) {
	m_charts.draw(painter, pos, false);
}


void ReportFrameItemTimeLineDataMultiChartVertical::setCurrentRect() {
	int width = 1;
	int height = 1;
	for (const ReportChartEntry & e : m_charts.entries()) {
		// The offset is an x position here, so the last chart's right edge decides: three charts
		// of width 163 at 0, 168 and 336 give 499.
		width = std::max(width, e.m_chart->geometry().width() + e.m_offset);
		height = std::max(height, e.m_chart->geometry().height());
	}
	m_currentRect = QRectF(0, 0, width, height);
}

} // namespace PLV
