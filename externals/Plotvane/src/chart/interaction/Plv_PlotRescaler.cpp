#include "Plv_PlotRescaler.h"

#include <qwt_plot_canvas.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_Chart.h"

namespace PLV {

PlotRescaler::PlotRescaler(Chart * chart) :
	QwtPlotRescaler(chart->canvas(), QwtPlot::xBottom, QwtPlotRescaler::Fitting),
	m_chart(chart)
{
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
		setExpandingDirection(axis, QwtPlotRescaler::ExpandUp);
		setAspectRatio(axis, 0.0);
	}
}

void PlotRescaler::setAdjustingLeftAxis(bool left) {
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
		setAspectRatio(axis, 0.0);
	const int adjusted = left ? QwtPlot::yLeft : QwtPlot::xBottom;
	setReferenceAxis(left ? QwtPlot::xBottom : QwtPlot::yLeft);
	setAspectRatio(adjusted, 1.0);
	if (m_chart == nullptr || m_chart->model() == nullptr)
		return;
	try {
		const AbstractChartModel * model = m_chart->model();
		const KOR::Unit xUnit(model->axisData(AbstractChartModel::XAxis, 15).toUInt());
		const KOR::Unit yUnit(model->axisData(AbstractChartModel::YAxis, 15).toUInt());
		double factor = 1;
		unsigned int op = 0;
		// Qwt divides the adjusted length by the ratio: with x in m and y in mm the ratio is
		// 0.001, so that the left axis shows 1000 times the bottom axis' numbers per pixel
		if (left)
			yUnit.relationTo(xUnit, factor, op);
		else
			xUnit.relationTo(yUnit, factor, op);
		if (op == KOR::Unit::OP_MULTIPLY)
			setAspectRatio(adjusted, factor);
	}
	catch (...) {
		// units that do not relate keep the ratio 1
	}
}

QwtInterval PlotRescaler::syncScale(int axis, const QwtInterval & reference, const QSize & size) const {
	const QwtInterval iv = QwtPlotRescaler::syncScale(axis, reference, size);
	return QwtInterval(iv.minValue() + m_offset, iv.maxValue() + m_offset);
}

} // namespace PLV
