/*
 * Brings a chart widget and its model into the state in which report items draw them.
 * setupTimeLineReportChart writes the legend and date axis settings into the model and then passes
 * on to setupReportChart, which adds the common settings and binds the chart last. Data come
 * afterwards: addReportLine appends through addReportSeries and uses the returned index to give
 * the new series its pen. setReportValueAxis relies on this order, because it leaves a model
 * without series unchanged. No state is kept here between calls; everything goes into the chart
 * and model passed in.
 */
#include "Plv_ReportChartSetup.h"

#include <QDateTime>
#include <QPalette>
#include <QPen>
#include <QRect>
#include <QStringList>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_Chart.h"
#include "Plv_LineSeriesContentModel.h"

namespace PLV {

QRect setupReportChart(Chart & chart, AbstractChartModel & model, int width, int height, const QString & xTitle,
					   const QString & yTitle, const ReportChartLook & look)
{
	// Starts from a copy of the widget's font, so an empty family changes the point size alone.
	QFont font = chart.font();
	font.setPointSize(look.m_pointSize);
	if (!look.m_fontFamily.isEmpty())
		font.setFamily(look.m_fontFamily);
	// Keeps the changes that follow from each triggering a replot.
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
	// the legend in the size of the axes' texts, as the time-line charts have it
	if (look.m_fontFamily.isEmpty())
		model.setData(font, M::LegendFont);
	// False is not written to the model, so the fixed limits that setupTimeLineReportChart has
	// stored before this call stay in force.
	if (look.m_xAutoScale)
		model.setAxisData(true, M::XAxis, M::AxisAutoscale);
	if (look.m_yAutoScale)
		model.setAxisData(true, M::YAxis, M::AxisAutoscale);
	// Width 0 is Qt's cosmetic pen: one pixel wide whatever the painter's scale.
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
	// Bound last, when titles, fonts and grid pens are already in the model.
	chart.setModel(&model);
	return geometry;
}


int addReportSeries(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
					const QString & title)
{
	// The first series decides the axis unit, so the unit is set before its data go in. Later
	// series leave the axis unit alone.
	if (model.seriesCount() == 0) {
		model.setAxisData(y.m_unit.id(), AbstractChartModel::YAxis, AbstractChartModel::AxisUnit);
		model.addDataSet(x, y, title);
		return 0;
	}
	model.addDataSet(x, y, title);
	model.setData(true, AbstractChartModel::LegendVisible);
	// The new series is the last one: adding to a model with one series gives a count of 2 and
	// returns 1.
	return model.seriesCount() - 1;
}


void addReportLine(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
				   const QString & title, const QColor & color, int penWidth)
{
	const int i = addReportSeries(model, x, y, title);
	const QPen pen(QBrush(color, Qt::SolidPattern), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	model.setSeriesData(pen, i, AbstractLineSeriesModel::SeriesPen);
}


// A null font leaves the model's title font as it is.
void setReportChartTitle(AbstractChartModel & model, const QString & title, const QFont * font) {
	model.setData(title, AbstractChartModel::TitleText);
	if (font != nullptr)
		model.setData(*font, AbstractChartModel::TitleFont);
}


namespace {

const qint64 DAY_MS = 86400000;
// 365 days of DAY_MS; the product exceeds 32 bits, hence qint64.
const qint64 YEAR_MS = 31536000000;

} // namespace


QRect setupTimeLineReportChart(Chart & chart, LineSeriesContentModel & model, int width, int height, bool timeAxis,
							   const QString & xTitle, const QString & yTitle, int pointSize, bool legendSpacing)
{
	using M = AbstractChartModel;
	ReportChartLook look;
	look.m_pointSize = pointSize;
	look.m_fontFamily = "Roboto";
	look.m_xAutoScale = !timeAxis;
	QFont font = chart.font();
	font.setPointSize(pointSize);
	font.setFamily(look.m_fontFamily);
	// setupReportChart sets the legend font for an empty family only. This look names one, so the
	// legend font has to be set here.
	model.setData(font, M::LegendFont);
	// Integer division: a point size of 9 gives a spacing of 4.
	if (legendSpacing)
		model.setData(pointSize / 2, M::LegendSpacing);
	if (timeAxis) {
		model.setAxisData(true, M::XAxis, M::AxisDateTimeEnabled);
		const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
		model.setAxisData(origin, M::XAxis, M::AxisDateTimeZero);
		// toStringList returns a copy, so the changed list must be written back as a whole.
		QStringList formats = model.axisData(M::XAxis, M::AxisDateTimeFormats).toStringList();
		Q_ASSERT(formats.size() == 8);
		// The assertion is gone in release builds; this test then keeps indexes 6 and 7 within the
		// list.
		if (formats.size() == 8) {
			// month and year intervals show the month's name
			formats[6] = "MMM";
			formats[7] = "MMM";
			model.setAxisData(formats, M::XAxis, M::AxisDateTimeFormats);
		}
		model.setAxisData(false, M::XAxis, M::AxisAutoscale);
		model.setAxisData(static_cast<double>(origin.toMSecsSinceEpoch() - DAY_MS), M::XAxis, M::AxisMinimum);
		// Counted from 1 January 2000, 365 days reach 31 December and the extra day 1 January
		// 2001, 0:00 UTC. The minimum is 31 December 1999.
		model.setAxisData(static_cast<double>(origin.toMSecsSinceEpoch() + YEAR_MS + DAY_MS), M::XAxis, M::AxisMaximum);
		model.setAxisData(KOR::Unit("ms").id(), M::XAxis, M::AxisUnit);
	}
	return setupReportChart(chart, model, width, height, xTitle, yTitle, look);
}


void setBlackChartTexts(Chart & chart) {
	QPalette pal = chart.palette();
	pal.setColor(QPalette::Text, Qt::black);
	chart.setPalette(pal);
}


// Both comparisons must hold, so the order of the arguments does not matter: 5 and 5 are empty, 1
// and 5 are not, whichever is the maximum.
bool isEmptyReportRange(double maximum, double minimum) {
	return minimum <= maximum + 1e-10 && maximum <= minimum + 1e-10;
}


void setReportValueAxis(LineSeriesContentModel & model, bool autoScale, double maximum, double minimum,
						const KOR::Unit & unit)
{
	using M = AbstractChartModel;
	if (model.seriesCount() == 0)
		return;
	// An empty range would give the axis no extent, so it falls back to automatic scaling and the
	// unit is not touched.
	if (autoScale || isEmptyReportRange(maximum, minimum)) {
		model.setAxisData(true, M::YAxis, M::AxisAutoscale);
		return;
	}
	model.setAxisData(false, M::YAxis, M::AxisAutoscale);
	model.setAxisData(minimum, M::YAxis, M::AxisMinimum);
	model.setAxisData(maximum, M::YAxis, M::AxisMaximum);
	// A unit with id 0 leaves the axis unit as it is; the limits above stay set.
	if (unit.id() == 0)
		return;
	try {
		// The axis stores its unit as an id. Building a unit from it can throw, which is why the
		// block is guarded; the range is already set by then.
		const KOR::Unit current(model.axisData(M::YAxis, M::AxisUnit).toUInt());
		if (unit.baseUnitIndex() == current.baseUnitIndex())
			model.setAxisData(unit.id(), M::YAxis, M::AxisUnit);
	}
	catch (...) {
		// an axis without a valid unit takes no other
	}
}

} // namespace PLV
