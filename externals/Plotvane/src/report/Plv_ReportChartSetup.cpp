#include "Plv_ReportChartSetup.h"

#include <QPen>
#include <QRect>

#include <KOR_UnitVector.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_Chart.h"
#include "Plv_LineSeriesContentModel.h"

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
	if (look.m_xAutoScale)
		model.setAxisData(true, M::XAxis, M::AxisAutoscale);
	if (look.m_yAutoScale)
		model.setAxisData(true, M::YAxis, M::AxisAutoscale);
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
	chart.setModel(&model);
	return geometry;
}


int addReportSeries(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
					const QString & title)
{
	if (model.seriesCount() == 0) {
		model.setAxisData(y.m_unit.id(), AbstractChartModel::YAxis, AbstractChartModel::AxisUnit);
		model.addDataSet(x, y, title);
		return 0;
	}
	model.addDataSet(x, y, title);
	model.setData(true, AbstractChartModel::LegendVisible);
	return model.seriesCount() - 1;
}


void addReportLine(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
				   const QString & title, const QColor & color, int penWidth)
{
	const int i = addReportSeries(model, x, y, title);
	const QPen pen(QBrush(color, Qt::SolidPattern), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	model.setSeriesData(pen, i, AbstractLineSeriesModel::SeriesPen);
}


void setReportChartTitle(AbstractChartModel & model, const QString & title, const QFont * font) {
	model.setData(title, AbstractChartModel::TitleText);
	if (font != nullptr)
		model.setData(*font, AbstractChartModel::TitleFont);
}

} // namespace PLV
