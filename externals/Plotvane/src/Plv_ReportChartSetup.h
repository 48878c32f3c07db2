/*	The standard set-up of the chart that a report item owns (library-internal): font,
	margins, white canvas, geometry, and the model's titles, legend, scaling, fonts and grid.
*/
#ifndef Plv_ReportChartSetupH
#define Plv_ReportChartSetupH

#include <QFont>
#include <QString>

namespace PLV {

class AbstractChartModel;
class Chart;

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

} // namespace PLV

#endif // Plv_ReportChartSetupH
