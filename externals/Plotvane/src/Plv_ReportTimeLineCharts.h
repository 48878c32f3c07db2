/*	The charts of a report item that holds several time-line charts: one line model and
	one chart per entry, shared between copies of the item, each with its offset inside the
	item. Holds the data operations that address a chart by its number, with the number
	checked.
*/
#ifndef Plv_ReportTimeLineChartsH
#define Plv_ReportTimeLineChartsH

#include <memory>
#include <vector>

#include <QRect>
#include <QString>

#include "Plv_Export.h"

class QColor;
class QFont;
class QPainter;
class QPointF;
class QSize;

namespace KOR {
class Unit;
class UnitVector;
}

namespace PLV {

class Chart;
class LineSeriesContentModel;

/*! One chart of a multi-chart item. The chart is declared after the model, so that it goes
	first when the last holder lets go.
*/
struct ReportChartEntry {
	std::shared_ptr<LineSeriesContentModel>	m_model;
	std::shared_ptr<Chart>					m_chart;
	/*! Position of the chart inside the item (y when stacked, x when side by side). */
	int										m_offset = 0;
};

/*! The chart list of a multi-chart item. Copies share the charts and models. */
class PLV_EXPORT ReportTimeLineCharts {
public:
	/*! Builds count charts (one for a count of 0), each of chartSize, chart i at the offset
		i * offsetStep (truncated), set up as time-line charts (see setupTimeLineReportChart()
		without legend spacing).
		\param itemName Class name of the item, for the function ids of errors.
	*/
	ReportTimeLineCharts(const char * itemName, unsigned int count, const QSize & chartSize, double offsetStep,
						 bool timeAxis, const QString & xAxisTitle, const QString & yAxisTitle, int fontPointSize);

	unsigned int count() const { return static_cast<unsigned int>(m_entries.size()); }
	const std::vector<ReportChartEntry> & entries() const { return m_entries; }
	/*! Geometry of every chart (x 0, y 0, width, height). */
	QRect chartGeometry() const;

	/*! The operations below throw KOR::Exception for an index at or above count(), before
		changing anything.
	*/
	void addLineData(unsigned int index, const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
					 const QColor & color, int penWidth);
	void setChartTitle(unsigned int index, const QString & title, QFont * font);
	/*! The x axis: date display from year-month-day 00:00 UTC (then the range starts a day
		before it when not scaled automatically), or a numeric axis in the unit with the range.
	*/
	void setTimeAxis(unsigned int index, bool autoScale, bool dateTime, int year, int month, int day, double maximum,
					 double minimum, const KOR::Unit & unit);
	/*! As the time-line item's value axis. */
	void setValueAxis(unsigned int index, bool autoScale, double maximum, double minimum, const KOR::Unit & unit);
	/*! Removes the series of every chart. */
	void clearLineData();

	/*! Draws the charts one after the other, moving pos to each chart's origin (its y when
		upright, else its x, from the truncated start); pos ends at the last chart's origin.
		Turned charts are drawn with their time axis upward.
	*/
	void draw(QPainter * painter, QPointF & pos, bool upright) const;

private:
	LineSeriesContentModel & model(unsigned int index, const char * operation) const;

	QString							m_itemName;
	std::vector<ReportChartEntry>	m_entries;
};

} // namespace PLV

#endif // Plv_ReportTimeLineChartsH
