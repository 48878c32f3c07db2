/*	The standard set-up of the chart that a report item owns (library-internal): font,
	margins, white canvas, geometry, and the model's titles, legend, scaling, fonts and grid.
*/
#ifndef Plv_ReportChartSetupH
#define Plv_ReportChartSetupH

#include <QFont>
#include <QString>

class QColor;

namespace KOR {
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

} // namespace PLV

#endif // Plv_ReportChartSetupH
