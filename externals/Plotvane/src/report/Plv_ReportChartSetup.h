/*	The standard set-up of the chart that a report item owns (library-internal): font,
	margins, white canvas, geometry, and the model's titles, legend, scaling, fonts and grid.
*/
#ifndef Plv_ReportChartSetupH
#define Plv_ReportChartSetupH

#include <QFont>
#include <QString>

class QColor;

namespace KOR {
class Unit;
class UnitVector;
}

namespace PLV {

class AbstractChartModel;
class Chart;
class LineSeriesContentModel;

/*! What a report item's chart looks like before the data come. */
struct ReportChartLook {
	int			m_pointSize = 10;
	/*! Empty: the chart widget's own family. */
	QString		m_fontFamily;
	bool		m_xAutoScale = true;
	bool		m_yAutoScale = true;
	/*! Grid pens on the x axis as well as on the left y axis. */
	bool		m_xGrid = true;
};

/*! Sets up chart and model as report items need them and binds the chart to the model.
	\return the chart geometry (x 0, y 0, width, height).
*/
QRect setupReportChart(Chart & chart, AbstractChartModel & model, int width, int height, const QString & xTitle,
					   const QString & yTitle, const ReportChartLook & look);

/*! Adds a data set to a report item's line model: the first sets the left y axis unit,
	later ones show the legend. \return its series index.
*/
int addReportSeries(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
					const QString & title);
/*! Adds a line series with a solid pen of the colour and width. */
void addReportLine(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
				   const QString & title, const QColor & color, int penWidth);
/*! Chart title and, when given, its font. */
void setReportChartTitle(AbstractChartModel & model, const QString & title, const QFont * font);

/*! Sets up a time-line chart: fonts of the point size in "Roboto", the legend font (and,
	with legendSpacing, a legend spacing of half the point size); with timeAxis a date axis
	over the year 2000 with one day of room at both ends and month labels, in ms, else an
	automatically scaled x axis. Binds the chart to the model.
	
eturn the chart geometry (x 0, y 0, width, height).
*/
QRect setupTimeLineReportChart(Chart & chart, LineSeriesContentModel & model, int width, int height, bool timeAxis,
							   const QString & xTitle, const QString & yTitle, int pointSize, bool legendSpacing);
/*! Gives the chart's texts the colour black for printing. */
void setBlackChartTexts(Chart & chart);
/*! True when the two numbers differ by at most 1e-10 (no range to show). */
bool isEmptyReportRange(double maximum, double minimum);
/*! The left y axis of a time-line chart with at least one series: a fixed range, and the
	unit when it has the axis's base unit; automatic scaling for an empty range.
*/
void setReportValueAxis(LineSeriesContentModel & model, bool autoScale, double maximum, double minimum,
						const KOR::Unit & unit);

} // namespace PLV

#endif // Plv_ReportChartSetupH
