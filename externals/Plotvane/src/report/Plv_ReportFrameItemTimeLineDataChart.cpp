/*
 * Keeps one line chart with its own series model as a report item. The constructor creates both
 * and has setupTimeLineReportChart() prepare them for the computed size; the rectangle it returns
 * becomes the item's first one. Data, title and axis calls then change only the model, while
 * drawing and measuring go through the chart. The description of the item is an image block built
 * from a PNG rendering of the item itself.
 */
#include "Plv_ReportFrameItemTimeLineDataChart.h"

#include <QDateTime>
#include <QStringList>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include "Plv_Chart.h"
#include "Plv_LineSeriesContentModel.h"
#include "Plv_ReportChartSetup.h"
#include "Plv_ReportFrameItemChart.h"

namespace PLV {

namespace {

const qint64 DAY_MS = 86400000;

using M = AbstractChartModel;

} // namespace


ReportFrameItemTimeLineDataChart::ReportFrameItemTimeLineDataChart(QPaintDevice * paintDevice, double width, bool timeAxis,
																   unsigned int spaceBefore, unsigned int spaceAfter,
																   const QString & xAxisTitle, const QString & yAxisTitle,
																   bool splittable, int fontPointSize, double height) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_model(new LineSeriesContentModel), m_chart(new Chart)
{
	const int w = static_cast<int>(width);
	// The fraction of the width is cut off before halving: a width of 601.7 with height 0 gives
	// 601 by 300.
	const int h = height < 10 ? w / 2 : static_cast<int>(height);
	m_currentRect = QRectF(setupTimeLineReportChart(*m_chart, *m_model, w, h, timeAxis, xAxisTitle, yAxisTitle,
													fontPointSize, true));
}


ReportFrameItemTimeLineDataChart::~ReportFrameItemTimeLineDataChart() {
	// The chart goes before the model it was set up with, so it never outlives it.
	delete m_chart;
	delete m_model;
}


void ReportFrameItemTimeLineDataChart::addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
												   const QColor & color, int penWidth)
{
	addReportLine(*m_model, x, y, title, color, penWidth);
}


void ReportFrameItemTimeLineDataChart::clearLineData() {
	m_model->clear();
}


void ReportFrameItemTimeLineDataChart::setChartTitle(const QString & title, QFont * font) {
	setReportChartTitle(*m_model, title, font);
}


void ReportFrameItemTimeLineDataChart::setTimeAxis(bool autoScale, bool dateTime, int year, int month, int day, double maximum,
												   double minimum, const KOR::Unit & unit, const QString & format)
{
	m_model->setAxisData(dateTime, M::XAxis, M::AxisDateTimeEnabled);
	const QDateTime start(QDate(year, month, day), QTime(0, 0), Qt::UTC);
	if (dateTime)
		m_model->setAxisData(start, M::XAxis, M::AxisDateTimeZero);
	m_model->setAxisData(unit.id(), M::XAxis, M::AxisUnit);
	m_model->setAxisData(autoScale, M::XAxis, M::AxisAutoscale);
	if (!format.isEmpty()) {
		// Every entry is overwritten and the list keeps its length, so the new format holds
		// whichever entry is picked.
		QStringList formats = m_model->axisData(M::XAxis, M::AxisDateTimeFormats).toStringList();
		for (QString & f : formats)
			f = format;
		m_model->setAxisData(formats, M::XAxis, M::AxisDateTimeFormats);
	}
	// With automatic scaling the maximum and minimum passed in are ignored.
	if (autoScale)
		return;
	if (!isEmptyReportRange(maximum, minimum)) {
		m_model->setAxisData(minimum, M::XAxis, M::AxisMinimum);
		m_model->setAxisData(maximum, M::XAxis, M::AxisMaximum);
	}
	else if (dateTime) {
		// Date axis limits are milliseconds since 1970 UTC. A start of 2000-01-02 gives
		// 946771200000 - 86400000 = 946684800000, which is 2000-01-01 00:00. Only the minimum is
		// set here; the maximum stays as it was, and a numeric axis with an empty range keeps both
		// limits.
		m_model->setAxisData(static_cast<double>(start.toMSecsSinceEpoch() - DAY_MS), M::XAxis, M::AxisMinimum);
	}
}


void ReportFrameItemTimeLineDataChart::setValueAxis(bool autoScale, double maximum, double minimum, const KOR::Unit & unit) {
	setReportValueAxis(*m_model, autoScale, maximum, minimum, unit);
}


void ReportFrameItemTimeLineDataChart::setAxisScaleLimits(int maxMinorIntervals, int maxMajorIntervals) {
	m_model->setAxisData(maxMinorIntervals, M::XAxis, M::AxisMaxMinorScale);
	m_model->setAxisData(maxMajorIntervals, M::XAxis, M::AxisMaxMajorScale);
}


void ReportFrameItemTimeLineDataChart::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	QByteArray png;
	const_cast<ReportFrameItemTimeLineDataChart *>(this)->renderItemToPng(png);
	blocks.push_back(ReportFrameItemChart::chartBlock("ReportFrameItemTimeLineDataChart", "Chart.", png));
}


void ReportFrameItemTimeLineDataChart::drawItem(QPainter * painter, const QPointF & pos) {
	setBlackChartTexts(*m_chart);
	ReportFrameItemChart::renderChart(m_chart, painter, pos);
}


void ReportFrameItemTimeLineDataChart::setCurrentRect() {
	m_currentRect = QRectF(m_chart->geometry());
}

} // namespace PLV
