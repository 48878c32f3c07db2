/*
 * Holds one or more time-line charts in a single report item, each with its own model and an
 * offset from the item's start. The constructor creates and sets up all the entries; afterwards
 * the calls with an index reach their chart through model(), which rejects numbers that do not
 * exist. Drawing goes through the entries in order and places each by its offset, downwards when
 * upright and along x when turned. Series, title and value axis are handled by the shared report
 * chart helpers.
 */
#include "Plv_ReportFrameItemTimeLineChartsBase.h"

#include <QDateTime>
#include <QPointF>
#include <QSize>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include "Plv_Chart.h"
#include "Plv_LineSeriesContentModel.h"
#include "Plv_ReportChartSetup.h"
#include "Plv_ReportFrameItemChart.h"

namespace PLV {

namespace {

/*! Error of a chart number that the item does not have. */
const char * const CHART_INDEX_OUT_OF_RANGE = "Chart index %1 is out of range, the item has %2 chart(s).";

const qint64 DAY_MS = 86400000;

using M = AbstractChartModel;

} // namespace


ReportFrameItemTimeLineChartsBase::ReportFrameItemTimeLineChartsBase(
		QPaintDevice * paintDevice, double width, unsigned int spaceBefore, unsigned int spaceAfter, bool splittable,
		const char * itemName, bool upright, unsigned int count, const QSize & chartSize, double offsetStep,
		bool timeAxis, const QString & xAxisTitle, const QString & yAxisTitle, int fontPointSize) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_itemName(itemName), m_upright(upright)
{
	// A count of 0 still gives one chart, so index 0 is valid after construction.
	const unsigned int n = count == 0 ? 1 : count;
	m_entries.resize(n);
	for (unsigned int i = 0; i < n; ++i) {
		ReportChartEntry & e = m_entries[i];
		e.m_model = std::make_shared<LineSeriesContentModel>();
		e.m_chart = std::make_shared<Chart>();
		// Multiplied first and cut to an integer afterwards, so fractions do not add up: a step of
		// 150.5 gives 0, 150 and 301.
		e.m_offset = static_cast<int>(i * offsetStep);
		setupTimeLineReportChart(*e.m_chart, *e.m_model, chartSize.width(), chartSize.height(), timeAxis, xAxisTitle,
								 yAxisTitle, fontPointSize, false);
		// the last chart's geometry until the first layout
		m_currentRect = QRectF(e.m_chart->geometry());
	}
}


ReportFrameItemTimeLineChartsBase::~ReportFrameItemTimeLineChartsBase() = default;


void ReportFrameItemTimeLineChartsBase::appendChartBlock(QList<Wendle::SemanticBlock> & blocks,
														 const QString & description) const
{
	QByteArray png;
	// rendering draws through the item, which is not const
	const_cast<ReportFrameItemTimeLineChartsBase *>(this)->renderItemToPng(png);
	// The block carries the name given to the constructor, so derived items appear under their own
	// type name.
	blocks.push_back(ReportFrameItemChart::chartBlock(m_itemName, description, png));
}


// Common access check of the calls with an index: with two charts, index 2 throws, and the
// operation name shows in the error which call failed. The method is const but returns a
// changeable model, since the entries only point to their models.
LineSeriesContentModel & ReportFrameItemTimeLineChartsBase::model(unsigned int index, const char * operation) const {
	if (index >= m_entries.size())
		throw KOR::Exception(KOR::FormatText(CHART_INDEX_OUT_OF_RANGE).arg(index).arg(static_cast<unsigned int>(m_entries.size())),
							 QString("[%1::%2]").arg(m_itemName, operation).toStdString());
	return *m_entries[index].m_model;
}


void ReportFrameItemTimeLineChartsBase::addLineData(unsigned int index, const KOR::UnitVector & x, const KOR::UnitVector & y,
									   const QString & title, const QColor & color, int penWidth)
{
	addReportLine(model(index, "addLineData"), x, y, title, color, penWidth);
}


void ReportFrameItemTimeLineChartsBase::setChartTitle(unsigned int index, const QString & title, QFont * font) {
	setReportChartTitle(model(index, "setChartTitle"), title, font);
}


// With dateTime the axis is placed by year, month and day, and unit, maximum and minimum are
// ignored; without it the date is ignored and the axis takes the unit. Limits are written only
// when automatic scaling is off.
void ReportFrameItemTimeLineChartsBase::setTimeAxis(unsigned int index, bool autoScale, bool dateTime, int year, int month, int day,
									   double maximum, double minimum, const KOR::Unit & unit)
{
	LineSeriesContentModel & m = model(index, "setTimeAxis");
	m.setAxisData(dateTime, M::XAxis, M::AxisDateTimeEnabled);
	// Midnight in UTC, so the position does not depend on the time zone of the machine.
	const QDateTime start(QDate(year, month, day), QTime(0, 0), Qt::UTC);
	if (dateTime)
		m.setAxisData(start, M::XAxis, M::AxisDateTimeZero);
	else
		m.setAxisData(unit.id(), M::XAxis, M::AxisUnit);
	m.setAxisData(autoScale, M::XAxis, M::AxisAutoscale);
	if (autoScale)
		return;
	if (dateTime) {
		// a date axis starts a day before the start; the given range is not used
		m.setAxisData(static_cast<double>(start.toMSecsSinceEpoch() - DAY_MS), M::XAxis, M::AxisMinimum);
	}
	else if (!isEmptyReportRange(maximum, minimum)) {
		// Reached for a plain number axis with a real range; for an empty one the former limits
		// remain.
		m.setAxisData(minimum, M::XAxis, M::AxisMinimum);
		m.setAxisData(maximum, M::XAxis, M::AxisMaximum);
	}
}


void ReportFrameItemTimeLineChartsBase::setValueAxis(unsigned int index, bool autoScale, double maximum, double minimum,
										const KOR::Unit & unit)
{
	setReportValueAxis(model(index, "setValueAxis"), autoScale, maximum, minimum, unit);
}


// Empties the models only; charts, offsets and axis set-up objects remain for new data.
void ReportFrameItemTimeLineChartsBase::clearLineData() {
	for (ReportChartEntry & e : m_entries)
		e.m_model->clear();
}


void ReportFrameItemTimeLineChartsBase::drawItem(QPainter * painter, const QPointF & pos) {
	// The copy selects the overload with a changeable point. Passing pos itself would call this
	// same function again without end. The caller's position stays unchanged.
	QPointF p(pos);
	drawItem(painter, p);
}


// Moves pos while drawing and leaves it at the start of the last chart: from y 100 with offsets 0
// and 150, it ends at 250. The other coordinate is not changed.
void ReportFrameItemTimeLineChartsBase::drawItem(QPainter * painter, QPointF & pos) {
	const bool upright = m_upright;
	// Taken once before the loop, because pos is overwritten and the offsets count from the item's
	// start, not from the previous chart.
	const int start = static_cast<int>(upright ? pos.y() : pos.x());
	for (const ReportChartEntry & e : m_entries) {
		// Set before rendering on each pass; the palette is not restored afterwards, so the
		// chart's texts stay black.
		setBlackChartTexts(*e.m_chart);
		if (upright)
			pos.setY(start + e.m_offset);
		else
			pos.setX(start + e.m_offset);
		ReportFrameItemChart::renderChart(e.m_chart.get(), painter, pos, upright);
	}
}

} // namespace PLV
