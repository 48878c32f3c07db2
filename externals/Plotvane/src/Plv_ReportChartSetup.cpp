/*
 * Gives a report item's chart and its model a common starting look. Font, margins, canvas and
 * geometry concern the widget and are set on the chart; titles, legend, scaling, axis fonts and
 * grid pens are written to the model. The chart is bound to the model last and takes those values
 * over in one pass.
 */
#include "Plv_ReportChartSetup.h"

#include <QPen>
#include <QRect>

#include "Plv_AbstractChartModel.h"
#include "Plv_Chart.h"

namespace PLV {

QRect setupReportChart(Chart & chart, AbstractChartModel & model, int width, int height, const QString & xTitle,
					   const QString & yTitle, const ReportChartLook & look)
{
	QFont font = chart.font();
	font.setPointSize(look.m_pointSize);
	if (!look.m_fontFamily.isEmpty())
		font.setFamily(look.m_fontFamily);
	chart.setAutoReplot(false);
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setCanvasBackground(QBrush(QColor(255, 255, 255, 255)));
	const QRect geometry(0, 0, width, height);
	chart.setGeometry(geometry);

	using M = AbstractChartModel;
	model.setData(QString(), M::TitleText);
	model.setAxisData(xTitle, M::XAxis, M::AxisTitleText);
	model.setAxisData(yTitle, M::YAxis, M::AxisTitleText);
	model.setData(false, M::LegendVisible);
	// A false flag writes nothing, so the model then keeps the scaling it already has.
	if (look.m_xAutoScale)
		model.setAxisData(true, M::XAxis, M::AxisAutoscale);
	if (look.m_yAutoScale)
		model.setAxisData(true, M::YAxis, M::AxisAutoscale);
	// Pen width 0 is cosmetic in Qt: one pixel wide at any painter scale.
	const QPen major(QBrush(Qt::gray, Qt::SolidPattern), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
	const QPen minor(QBrush(Qt::lightGray, Qt::SolidPattern), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
	for (M::AxisPosition axis : {M::XAxis, M::YAxis}) {
		model.setAxisData(font, axis, M::AxisTitleFont);
		model.setAxisData(font, axis, M::AxisLabelFont);
		if (axis == M::YAxis || look.m_xGrid) {
			model.setAxisData(major, axis, M::AxisGridPen);
			model.setAxisData(minor, axis, M::AxisMinorGridPen);
		}
	}
	// The chart keeps a plain pointer without owning the model.
	chart.setModel(&model);
	return geometry;
}

} // namespace PLV
