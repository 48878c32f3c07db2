/*
 * Holds one Qwt plot item for a chart and passes axis, legend and title settings on to it. The
 * item comes in through the constructor and dies with the series. The chart pointer is set in
 * addToChart() alone, so it stays null for an unattached item, and the axis methods then change
 * the item without enabling a chart axis.
 */
#include "Plv_ChartSeries.h"

#include <qwt_plot_item.h>
#include <qwt_text.h>

#include "Plv_Chart.h"

namespace PLV {

ChartSeries::ChartSeries(QwtPlotItem * item) : m_ser(item) {}

ChartSeries::ChartSeries(QwtPlotItem * item, Chart * chart) : m_ser(item) {
	if (item != nullptr && chart != nullptr)
		addToChart(chart);
}

ChartSeries::~ChartSeries() {
	if (m_ser != nullptr && m_chart != nullptr)
		m_ser->detach();
	delete m_ser;
}

void ChartSeries::addToChart(Chart * chart) {
	if (chart == nullptr || m_ser == nullptr)
		return;
	m_ser->attach(chart);
	m_chart = chart;
}

void ChartSeries::attachToLeftAxis() {
	// Acts only on an item now on the right axis. The right axis stays enabled, since other series
	// may still use it.
	if (m_ser == nullptr || m_ser->yAxis() != QwtPlot::yRight)
		return;
	m_ser->setYAxis(QwtPlot::yLeft);
	if (m_chart != nullptr)
		m_chart->enableAxis(QwtPlot::yLeft, true);
}

void ChartSeries::attachToRightAxis() {
	if (m_ser == nullptr || m_ser->yAxis() != QwtPlot::yLeft)
		return;
	m_ser->setYAxis(QwtPlot::yRight);
	if (m_chart != nullptr)
		m_chart->enableAxis(QwtPlot::yRight, true);
}

bool ChartSeries::isLeftAxisAttached() const {
	return m_ser != nullptr && m_ser->yAxis() == QwtPlot::yLeft;
}

void ChartSeries::setShowInLegend(bool show) {
	if (m_ser != nullptr)
		m_ser->setItemAttribute(QwtPlotItem::Legend, show);
}

void ChartSeries::setTitle(QString title) {
	if (m_ser == nullptr) {
		Chart::reportFailedPrecondition("[ChartSeries::setTitle]", "m_ser");
		return;
	}
	// Stricter than title(), which needs the item but no chart.
	if (m_chart == nullptr) {
		Chart::reportFailedPrecondition("[ChartSeries::setTitle]", "m_chart");
		return;
	}
	m_ser->setTitle(title);
}

QString ChartSeries::title() const {
	if (m_ser == nullptr)
		return QString();
	return m_ser->title().text();
}

} // namespace PLV
