/*
 * Draws one set of labelled bars as a report item, with a chart and model that it creates and
 * deletes itself. The constructor prepares both through setupReportChart, and addBarData later
 * supplies the bars together with the x range that fits them. Drawing and the PNG for semantic
 * blocks share the rendering code of ReportFrameItemChart.
 */
#include "Plv_ReportFrameItemBarDataChart.h"

#include <vector>

#include <KOR_UnitVector.h>

#include "Plv_BarSeriesContentModel.h"
#include "Plv_Chart.h"
#include "Plv_ReportChartSetup.h"
#include "Plv_ReportFrameItemChart.h"

namespace PLV {

ReportFrameItemBarDataChart::ReportFrameItemBarDataChart(QPaintDevice * paintDevice, double width, unsigned int spaceBefore,
														 unsigned int spaceAfter, const QString & xAxisTitle,
														 const QString & yAxisTitle, bool splittable) :
	Wendle::ReportFrameItemBase(paintDevice, width, spaceBefore, spaceAfter, splittable),
	m_model(new BarSeriesContentModel), m_chart(new Chart)
{
	// Automatic x scaling is left out because addBarData fixes the x range from the number of
	// labels.
	ReportChartLook look;
	look.m_xAutoScale = false;
	look.m_xGrid = false;
	const int w = static_cast<int>(width);
	m_currentRect = QRectF(setupReportChart(*m_chart, *m_model, w, w / 2, xAxisTitle, yAxisTitle, look));
}


// The chart is bound to the model, so it goes first and never refers to a deleted model.
ReportFrameItemBarDataChart::~ReportFrameItemBarDataChart() {
	delete m_chart;
	delete m_model;
}


void ReportFrameItemBarDataChart::addBarData(const QList<QString> & labels, const KOR::UnitVector & values,
											 const QString & title, const QColor & color)
{
	std::vector<KOR::UnitVector> bars;
	// Splits the values into vectors of one element each, as &v to &v + 1 spans just v: 3, 5 and 4
	// become three bars, all in the unit of the input.
	for (double v : values.m_values)
		bars.push_back(KOR::UnitVector(&v, &v + 1, values.m_unit));
	m_model->setAxisData(values.m_unit.id(), AbstractChartModel::YAxis, AbstractChartModel::AxisUnit);
	m_model->setValues(QStringList(labels), bars, title);
	m_model->setValueColor(0, color);
	m_model->setAxisData(false, AbstractChartModel::XAxis, AbstractChartModel::AxisAutoscale);
	// Half a position of room on either side keeps the outer bars whole: three labels sit at 0, 1
	// and 2, and the axis runs from -0.5 to 2.5.
	m_model->setAxisData(-0.5, AbstractChartModel::XAxis, AbstractChartModel::AxisMinimum);
	m_model->setAxisData(labels.size() - 0.5, AbstractChartModel::XAxis, AbstractChartModel::AxisMaximum);
}


void ReportFrameItemBarDataChart::clearLineData() {
	m_model->clear();
}


void ReportFrameItemBarDataChart::appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const {
	QByteArray png;
	const_cast<ReportFrameItemBarDataChart *>(this)->renderItemToPng(png);
	blocks.push_back(ReportFrameItemChart::chartBlock("ReportFrameItemBarDataChart", "Chart.", png));
}


void ReportFrameItemBarDataChart::drawItem(QPainter * painter, const QPointF & pos) {
	ReportFrameItemChart::renderChart(m_chart, painter, pos);
}


void ReportFrameItemBarDataChart::setCurrentRect() {
	m_currentRect = QRectF(m_chart->geometry());
}

} // namespace PLV
