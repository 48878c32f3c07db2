/*
 * Computes the geometry of two multi-chart layouts, stacked and side by side, on top of a common
 * base that builds, holds and draws the charts. Each constructor hands the base one chart size and
 * the step between chart origins, which is the chart's extent plus the spacing. Later,
 * setCurrentRect() derives the item's rectangle from the actual chart geometries, not from the
 * constructor's numbers.
 */
#include "Plv_ReportFrameItemTimeLineDataMultiChart.h"

#include <algorithm>

#include <QSize>

#include "Plv_Chart.h"

namespace PLV {

namespace {

/*! Space between the charts of a multi-chart item, in device pixels. */
const int CHART_SPACING = 5;

// Applies the base's rule that a count of 0 means one chart, which also keeps the division in
// sideBySideChartWidth() away from zero.
unsigned int chartsOf(unsigned int count) {
	return count == 0 ? 1 : count;
}

/*! Height of a stacked chart: the given one, or half the width below 10. */
double stackedChartHeight(double width, double chartHeight) {
	// The half is kept as a fraction: a width of 601 gives 300.5, so the charts are 300 high and
	// the step is 305.5.
	return chartHeight < 10 ? static_cast<int>(width) / 2.0 : chartHeight;
}

/*! Width of each of n charts side by side with the spacing between them, at least 1. */
int sideBySideChartWidth(double width, unsigned int n) {
	// n charts have n - 1 gaps, hence one spacing is added back. Width 500 with 3 charts: 500 - 15
	// + 5 = 490, so each is 163 wide.
	const int total = std::max(1, static_cast<int>(width) - CHART_SPACING * static_cast<int>(n) + CHART_SPACING);
	return std::max(1, total / static_cast<int>(n));
}

} // namespace


// *** stacked ***

ReportFrameItemTimeLineDataMultiChart::ReportFrameItemTimeLineDataMultiChart(
		QPaintDevice * paintDevice, double width, unsigned int chartCount, bool timeAxis, unsigned int spaceBefore,
		unsigned int spaceAfter, const QString & xAxisTitle, const QString & yAxisTitle, bool splittable,
		int fontPointSize, double chartHeight) :
	ReportFrameItemTimeLineChartsBase(paintDevice, width, spaceBefore, spaceAfter, splittable,
									  "ReportFrameItemTimeLineDataMultiChart", true, chartCount,
									  QSize(static_cast<int>(width), static_cast<int>(stackedChartHeight(width, chartHeight))),
									  stackedChartHeight(width, chartHeight) + CHART_SPACING, timeAxis, xAxisTitle,
									  yAxisTitle, fontPointSize)
{
}


ReportFrameItemTimeLineDataMultiChart::~ReportFrameItemTimeLineDataMultiChart() = default;


void ReportFrameItemTimeLineDataMultiChart::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	appendChartBlock(blocks, "Chart.");
}


void ReportFrameItemTimeLineDataMultiChart::setCurrentRect() {
	int width = 0;
	// Starts one spacing below zero because the loop adds a spacing for each chart: two charts of
	// 300 give -5 + 305 + 305 = 605.
	int height = -CHART_SPACING;
	for (const ReportChartEntry & e : entries()) {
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
	ReportFrameItemTimeLineChartsBase(paintDevice, width, spaceBefore, spaceAfter, splittable,
									  "ReportFrameItemTimeLineDataMultiChartVertical", false, chartCount,
									  QSize(sideBySideChartWidth(width, chartsOf(chartCount)), std::max(1, static_cast<int>(height))),
									  sideBySideChartWidth(width, chartsOf(chartCount)) + CHART_SPACING, timeAxis,
									  xAxisTitle, yAxisTitle, fontPointSize)
{
}


ReportFrameItemTimeLineDataMultiChartVertical::~ReportFrameItemTimeLineDataMultiChartVertical() = default;


void ReportFrameItemTimeLineDataMultiChartVertical::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	appendChartBlock(blocks, tr("Chart."));
}


void ReportFrameItemTimeLineDataMultiChartVertical::setCurrentRect() {
	int width = 1;
	int height = 1;
	for (const ReportChartEntry & e : entries()) {
		// The offset already contains the gaps: charts 163 wide at 0, 168 and 336 give a width of
		// 499.
		width = std::max(width, e.m_chart->geometry().width() + e.m_offset);
		height = std::max(height, e.m_chart->geometry().height());
	}
	m_currentRect = QRectF(0, 0, width, height);
}

} // namespace PLV
