/*
 * Keeps a line chart and its model for one report item and fills them from unit vectors. The
 * constructor sets both up with the default look; addLineData and addMarkerData then append series
 * through the shared helpers, which also look after the y axis unit and the legend. Axis and title
 * calls write to the model, while drawing and the item's size are taken from the chart.
 */
#include "Plv_ReportFrameItemLineDataChart.h"

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include "Plv_Chart.h"
#include "Plv_LineSeriesContentModel.h"
#include "Plv_ReportChartSetup.h"
#include "Plv_ReportFrameItemChart.h"

namespace PLV {

ReportFrameItemLineDataChart::ReportFrameItemLineDataChart(QPaintDevice * paintDevice, double width, unsigned int spaceBefore,
														   unsigned int spaceAfter, const QString & xAxisTitle,
														   const QString & yAxisTitle, bool splittable) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_model(new LineSeriesContentModel), m_chart(new Chart)
{
	// The fraction is cut off before halving: a width of 401.7 gives a chart of 401 by 200.
	const int w = static_cast<int>(width);
	m_currentRect = QRectF(setupReportChart(*m_chart, *m_model, w, w / 2, xAxisTitle, yAxisTitle, ReportChartLook()));
}


ReportFrameItemLineDataChart::~ReportFrameItemLineDataChart() {
	// The chart goes before the model it is bound to.
	delete m_chart;
	delete m_model;
}


void ReportFrameItemLineDataChart::addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
											   const QColor & color, int penWidth)
{
	addReportLine(*m_model, x, y, title, color, penWidth);
}


void ReportFrameItemLineDataChart::addMarkerData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
												 const QColor & color, int symbolSize, MarkerStyle style)
{
	// The index belongs to the series just added; every setting below must use it, or it would
	// change another series.
	const int i = addReportSeries(*m_model, x, y, title);
	using L = AbstractLineSeriesModel;
	// Line style -1 draws no connecting line, so only the symbols remain.
	m_model->setSeriesData(-1, i, L::SeriesLineStyle);
	m_model->setSeriesData(color, i, L::SeriesMarkerColor);
	m_model->setSeriesData(color, i, L::SeriesColor);
	m_model->setSeriesData(static_cast<unsigned int>(symbolSize), i, L::SeriesMarkerSize);
	// The enum value is passed on as a plain number, from NoSymbol as -1 to Hexagon as 14.
	// Reordering MarkerStyle would therefore change the symbols drawn.
	m_model->setSeriesData(static_cast<int>(style), i, L::SeriesMarkerStyle);
}


void ReportFrameItemLineDataChart::setAxis(bool xAxis, bool autoScale, const KOR::Unit & unit, double maximum, double minimum) {
	const AbstractChartModel::AxisPosition axis = xAxis ? AbstractChartModel::XAxis : AbstractChartModel::YAxis;
	m_model->setAxisData(unit.id(), axis, AbstractChartModel::AxisUnit);
	m_model->setAxisData(autoScale, axis, AbstractChartModel::AxisAutoscale);
	// Equal limits are not written. With automatic scaling off and both limits at 5, the axis
	// keeps its former limits; setReportValueAxis would return to automatic scaling instead.
	const bool same = minimum <= maximum + 1e-10 && maximum <= minimum + 1e-10;
	if (!autoScale && !same) {
		m_model->setAxisData(minimum, axis, AbstractChartModel::AxisMinimum);
		m_model->setAxisData(maximum, axis, AbstractChartModel::AxisMaximum);
	}
}


void ReportFrameItemLineDataChart::setChartTitle(const QString & title, QFont * font) {
	setReportChartTitle(*m_model, title, font);
}


void ReportFrameItemLineDataChart::clearLineData() {
	// The item stays usable: the next series added counts as the first again and sets the y axis
	// unit.
	m_model->clear();
}


void ReportFrameItemLineDataChart::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	QByteArray png;
	const_cast<ReportFrameItemLineDataChart *>(this)->renderItemToPng(png);
	blocks.push_back(ReportFrameItemChart::chartBlock("ReportFrameItemLineDataChart", "Chart.", png));
}


void ReportFrameItemLineDataChart::drawItem(QPainter * painter, const QPointF & pos) {
	ReportFrameItemChart::renderChart(m_chart, painter, pos);
}


void ReportFrameItemLineDataChart::setCurrentRect() {
	m_currentRect = QRectF(m_chart->geometry());
}

} // namespace PLV
