/*	A report frame item with a line chart of time series of its own; the x axis can show
	dates from an origin.
*/
#ifndef Plv_ReportFrameItemTimeLineDataChartH
#define Plv_ReportFrameItemTimeLineDataChartH

#include <QColor>
#include <QFont>
#include <QString>

#include <Wendle_ReportFrame.h>

#include "Plv_Export.h"

namespace KOR {
class Unit;
class UnitVector;
}

namespace PLV {

class Chart;
class LineSeriesContentModel;

class PLV_EXPORT ReportFrameItemTimeLineDataChart : public Wendle::ReportFrameItemBase {
public:
	/*! A chart width wide and height high (half the width for a height below 10), fonts of the
		point size; with timeAxis a date axis over the year 2000 (one day of room at both ends).
	*/
	ReportFrameItemTimeLineDataChart(QPaintDevice * paintDevice, double width, bool timeAxis, unsigned int spaceBefore,
									 unsigned int spaceAfter, const QString & xAxisTitle, const QString & yAxisTitle,
									 bool splittable, int fontPointSize, double height);
	~ReportFrameItemTimeLineDataChart() override;
	/*! Owns chart and model: no copies. */
	ReportFrameItemTimeLineDataChart(const ReportFrameItemTimeLineDataChart &) = delete;
	ReportFrameItemTimeLineDataChart & operator=(const ReportFrameItemTimeLineDataChart &) = delete;

	/*! As the line chart item's. */
	void addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title, const QColor & color,
					 int penWidth);
	void clearLineData();
	void setChartTitle(const QString & title, QFont * font);
	/*! The x axis: date display from year-month-day 00:00 UTC, unit, scaling, range, and one
		format for every date interval when format is not empty.
	*/
	void setTimeAxis(bool autoScale, bool dateTime, int year, int month, int day, double maximum, double minimum,
					 const KOR::Unit & unit, const QString & format);
	/*! The left y axis (with at least one series): a fixed range, and the unit when it has
		the axis's base unit; automatic scaling for an empty range.
	*/
	void setValueAxis(bool autoScale, double maximum, double minimum, const KOR::Unit & unit);
	void setAxisScaleLimits(int maxMinorIntervals, int maxMajorIntervals);

	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	/*! Draws the chart with black texts. */
	void drawItem(QPainter * painter, const QPointF & pos) override;
	void setCurrentRect() override;

	const Chart * chart() const { return m_chart; }
	const LineSeriesContentModel * model() const { return m_model; }

private:
	LineSeriesContentModel *	m_model;
	Chart *						m_chart;
};

} // namespace PLV

#endif // Plv_ReportFrameItemTimeLineDataChartH
