#include "Plv_ReportFrameItemTimeLineDataChart.h"

#include <QDateTime>
#include <QPalette>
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
const qint64 YEAR_MS = 31536000000;

using M = AbstractChartModel;

} // namespace


ReportFrameItemTimeLineDataChart::ReportFrameItemTimeLineDataChart(QPaintDevice * paintDevice, double width, bool timeAxis,
																   unsigned int spaceBefore, unsigned int spaceAfter,
																   const QString & xAxisTitle, const QString & yAxisTitle,
																   bool splittable, int fontPointSize, double height) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_model(new LineSeriesContentModel), m_chart(new Chart)
{
	ReportChartLook look;
	look.m_pointSize = fontPointSize;
	look.m_fontFamily = "Roboto";
	look.m_xAutoScale = !timeAxis;
	const int w = static_cast<int>(width);
	const int h = height < 10 ? w / 2 : static_cast<int>(height);
	QFont font = m_chart->font();
	font.setPointSize(fontPointSize);
	font.setFamily(look.m_fontFamily);
	m_model->setData(font, M::LegendFont);
	m_model->setData(fontPointSize / 2, M::LegendSpacing);
	if (timeAxis) {
		m_model->setAxisData(true, M::XAxis, M::AxisDateTimeEnabled);
		const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
		m_model->setAxisData(origin, M::XAxis, M::AxisDateTimeZero);
		QStringList formats = m_model->axisData(M::XAxis, M::AxisDateTimeFormats).toStringList();
		Q_ASSERT(formats.size() == 8);
		if (formats.size() == 8) {
			formats[6] = "MMM";
			formats[7] = "MMM";
			m_model->setAxisData(formats, M::XAxis, M::AxisDateTimeFormats);
		}
		m_model->setAxisData(false, M::XAxis, M::AxisAutoscale);
		m_model->setAxisData(static_cast<double>(origin.toMSecsSinceEpoch() - DAY_MS), M::XAxis, M::AxisMinimum);
		m_model->setAxisData(static_cast<double>(origin.toMSecsSinceEpoch() + YEAR_MS + DAY_MS), M::XAxis, M::AxisMaximum);
		m_model->setAxisData(KOR::Unit("ms").id(), M::XAxis, M::AxisUnit);
	}
	m_currentRect = QRectF(setupReportChart(*m_chart, *m_model, w, h, xAxisTitle, yAxisTitle, look));
}


ReportFrameItemTimeLineDataChart::~ReportFrameItemTimeLineDataChart() {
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
		QStringList formats = m_model->axisData(M::XAxis, M::AxisDateTimeFormats).toStringList();
		for (QString & f : formats)
			f = format;
		m_model->setAxisData(formats, M::XAxis, M::AxisDateTimeFormats);
	}
	if (autoScale)
		return;
	const bool same = minimum <= maximum + 1e-10 && maximum <= minimum + 1e-10;
	if (!same) {
		m_model->setAxisData(minimum, M::XAxis, M::AxisMinimum);
		m_model->setAxisData(maximum, M::XAxis, M::AxisMaximum);
	}
	else if (dateTime) {
		m_model->setAxisData(static_cast<double>(start.toMSecsSinceEpoch() - DAY_MS), M::XAxis, M::AxisMinimum);
	}
}


void ReportFrameItemTimeLineDataChart::setValueAxis(bool autoScale, double maximum, double minimum, const KOR::Unit & unit) {
	if (m_model->seriesCount() == 0)
		return;
	const bool same = minimum <= maximum + 1e-10 && maximum <= minimum + 1e-10;
	if (autoScale || same) {
		m_model->setAxisData(true, M::YAxis, M::AxisAutoscale);
		return;
	}
	m_model->setAxisData(false, M::YAxis, M::AxisAutoscale);
	m_model->setAxisData(minimum, M::YAxis, M::AxisMinimum);
	m_model->setAxisData(maximum, M::YAxis, M::AxisMaximum);
	if (unit.id() == 0)
		return;
	try {
		const KOR::Unit current(m_model->axisData(M::YAxis, M::AxisUnit).toUInt());
		if (unit.baseUnitIndex() == current.baseUnitIndex())
			m_model->setAxisData(unit.id(), M::YAxis, M::AxisUnit);
	}
	catch (...) {
		// an axis without a valid unit takes no other
	}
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
	QPalette pal = m_chart->palette();
	pal.setColor(QPalette::Text, Qt::black);
	m_chart->setPalette(pal);
	ReportFrameItemChart::renderChart(m_chart, painter, pos);
}


void ReportFrameItemTimeLineDataChart::setCurrentRect() {
	m_currentRect = QRectF(m_chart->geometry());
}

} // namespace PLV
