/*	The base of the report items that hold several time-line charts: one line model and
	one chart per entry, shared between copies of the item, each with its offset inside the
	item. Holds the data operations that address a chart by its number, with the number
	checked, and the drawing of the charts one after the other.
*/
#ifndef Plv_ReportFrameItemTimeLineChartsBaseH
#define Plv_ReportFrameItemTimeLineChartsBaseH

#include <memory>
#include <vector>

#include <QRect>
#include <QString>

#include <Wendle_ReportFrame.h>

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

/*! Base of the multi-chart items. Copies share the charts and models. */
class PLV_EXPORT ReportFrameItemTimeLineChartsBase : public Wendle::ReportFrameItemBase {
public:
	~ReportFrameItemTimeLineChartsBase() override;
	ReportFrameItemTimeLineChartsBase(const ReportFrameItemTimeLineChartsBase &) = default;
	ReportFrameItemTimeLineChartsBase & operator=(const ReportFrameItemTimeLineChartsBase &) = default;

	unsigned int chartCount() const { return static_cast<unsigned int>(m_entries.size()); }
	const std::vector<ReportChartEntry> & entries() const { return m_entries; }

	/*! The operations below throw KOR::Exception for an index at or above chartCount(),
		before changing anything. As the time-line item's operations, except setTimeAxis.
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

	/*! Draws the charts with black texts, the first at pos. */
	void drawItem(QPainter * painter, const QPointF & pos) override;
	/*! Draws the charts one after the other, moving pos to each chart's origin (its y when
		upright, else its x, from the truncated start); pos ends at the last chart's origin.
		Turned charts are drawn with their time axis upward.
	*/
	void drawItem(QPainter * painter, QPointF & pos);

protected:
	/*! Builds count charts (one for a count of 0), each of chartSize, chart i at the offset
		i * offsetStep (truncated), set up as time-line charts (see setupTimeLineReportChart()
		without legend spacing); the current rectangle is a chart's geometry.
		\param itemName Class name of the item, for the function ids of errors.
		\param upright False: the charts are turned by 90 degrees counter-clockwise.
	*/
	ReportFrameItemTimeLineChartsBase(QPaintDevice * paintDevice, double width, unsigned int spaceBefore,
									  unsigned int spaceAfter, bool splittable, const char * itemName, bool upright,
									  unsigned int count, const QSize & chartSize, double offsetStep, bool timeAxis,
									  const QString & xAxisTitle, const QString & yAxisTitle, int fontPointSize);
	/*! The block of the item (image kind, its class name, the description, its PNG). */
	void appendChartBlock(QList<Wendle::SemanticBlock> & blocks, const QString & description) const;

private:
	LineSeriesContentModel & model(unsigned int index, const char * operation) const;

	QString							m_itemName;
	bool							m_upright;
	std::vector<ReportChartEntry>	m_entries;
};

} // namespace PLV

#endif // Plv_ReportFrameItemTimeLineChartsBaseH
