/*
 * Lets Qwt shift the scales first and then reads the resulting intervals back into the chart
 * model, so that model and plot agree after a pan.
 */
#include "Plv_PlotPanner.h"

#include "Plv_AbstractChartModel.h"
#include "Plv_Chart.h"

namespace PLV {

PlotPanner::PlotPanner(QWidget * canvas) : QwtPlotPanner(canvas) {}

void PlotPanner::moveCanvas(int dx, int dy) {
	QwtPlotPanner::moveCanvas(dx, dy);
	Chart * chart = qobject_cast<Chart *>(plot());
	if (chart == nullptr || chart->model() == nullptr)
		return;
	AbstractChartModel * model = chart->model();
	struct AxisPair { AbstractChartModel::AxisPosition position; int plotAxis; };
	const AxisPair axes[3] = {{AbstractChartModel::XAxis, QwtPlot::xBottom},
							  {AbstractChartModel::YAxis, QwtPlot::yLeft},
							  {AbstractChartModel::Y2Axis, QwtPlot::yRight}};
	for (const AxisPair & a : axes) {
		if (a.position != AbstractChartModel::XAxis && !model->axisData(a.position, 0).toBool())
			continue;
		const QwtInterval iv = chart->axisInterval(a.plotAxis);
		// Role 7 is the automatic range; it goes off so that the minimum (role 4) and maximum
		// (role 3) written next can hold.
		model->setAxisData(false, a.position, 7);
		model->setAxisData(iv.minValue(), a.position, 4);
		model->setAxisData(iv.maxValue(), a.position, 3);
	}
}

} // namespace PLV
