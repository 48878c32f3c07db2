/*	Report frame items with several time-line charts in one item, so that charts that
	belong together are laid out, paged and described as one: stacked one below the other,
	or side by side with each chart turned so that its time axis runs upward. The charts
	are addressed by their number, counted from 0. Copies share the charts.
*/
#ifndef Plv_ReportFrameItemTimeLineDataMultiChartH
#define Plv_ReportFrameItemTimeLineDataMultiChartH

#include <QCoreApplication>
#include <QString>

#include <Wendle_ReportFrame.h>

#include "Plv_Export.h"
#include "Plv_ReportTimeLineCharts.h"

namespace PLV {

/*! Time-line charts one below the other, 5 units apart, each as wide as the item. */
class PLV_EXPORT ReportFrameItemTimeLineDataMultiChart : public Wendle::ReportFrameItemBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameItemTimeLineDataMultiChart)
public:
	/*! chartCount charts (one for 0), each width wide and chartHeight high (half the width
		for a height below 10), fonts of the point size; with timeAxis date axes over the year
		2000.
	*/
	ReportFrameItemTimeLineDataMultiChart(QPaintDevice * paintDevice, double width, unsigned int chartCount, bool timeAxis,
										  unsigned int spaceBefore, unsigned int spaceAfter, const QString & xAxisTitle,
										  const QString & yAxisTitle, bool splittable, int fontPointSize,
										  double chartHeight);
	~ReportFrameItemTimeLineDataMultiChart() override;
	/*! Copies share charts and models. */
	ReportFrameItemTimeLineDataMultiChart(const ReportFrameItemTimeLineDataMultiChart &) = default;
	ReportFrameItemTimeLineDataMultiChart & operator=(const ReportFrameItemTimeLineDataMultiChart &) = default;

	/*! Per chart; each throws KOR::Exception for an index at or above chartCount(), changing
		nothing. As the time-line item's operations, except setTimeAxis: a date axis takes
		only its start (the range begins a day before it), a numeric axis the unit and range.
	*/
	void addLineData(unsigned int index, const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
					 const QColor & color, int penWidth) { m_charts.addLineData(index, x, y, title, color, penWidth); }
	void setChartTitle(unsigned int index, const QString & title, QFont * font) { m_charts.setChartTitle(index, title, font); }
	void setTimeAxis(unsigned int index, bool autoScale, bool dateTime, int year, int month, int day, double maximum,
					 double minimum, const KOR::Unit & unit)
	{ m_charts.setTimeAxis(index, autoScale, dateTime, year, month, day, maximum, minimum, unit); }
	void setValueAxis(unsigned int index, bool autoScale, double maximum, double minimum, const KOR::Unit & unit)
	{ m_charts.setValueAxis(index, autoScale, maximum, minimum, unit); }
	void clearLineData() { m_charts.clearLineData(); }

	/*! One image block "ReportFrameItemTimeLineDataMultiChart", "Chart.", with the PNG. */
	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	/*! Draws the charts with black texts, the first with its top at pos. */
	void drawItem(QPainter * painter, const QPointF & pos) override;
	/*! As drawItem(); pos ends at the last chart's top left corner. */
	void drawItem(QPainter * painter, QPointF & pos);
	/*! The widest chart, and the heights of all charts with 5 between them. */
	void setCurrentRect() override;

	unsigned int chartCount() const { return m_charts.count(); }
	const ReportTimeLineCharts & charts() const { return m_charts; }

private:
	ReportTimeLineCharts	m_charts;
};


/*! Time-line charts side by side, 5 units apart, each turned by 90 degrees so that its time
	axis runs upward.
*/
class PLV_EXPORT ReportFrameItemTimeLineDataMultiChartVertical : public Wendle::ReportFrameItemBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameItemTimeLineDataMultiChartVertical)
public:
	/*! chartCount charts (one for 0) sharing the width, 5 units apart, each height high
		(at least 1 by 1); fonts of the point size; with timeAxis date axes over the year 2000.
	*/
	ReportFrameItemTimeLineDataMultiChartVertical(QPaintDevice * paintDevice, double width, double height,
												  unsigned int chartCount, bool timeAxis, unsigned int spaceBefore,
												  unsigned int spaceAfter, const QString & xAxisTitle,
												  const QString & yAxisTitle, bool splittable, int fontPointSize);
	~ReportFrameItemTimeLineDataMultiChartVertical() override;
	/*! Copies share charts and models. */
	ReportFrameItemTimeLineDataMultiChartVertical(const ReportFrameItemTimeLineDataMultiChartVertical &) = default;
	ReportFrameItemTimeLineDataMultiChartVertical & operator=(const ReportFrameItemTimeLineDataMultiChartVertical &) = default;

	/*! As those of the stacked item. */
	void addLineData(unsigned int index, const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title,
					 const QColor & color, int penWidth) { m_charts.addLineData(index, x, y, title, color, penWidth); }
	void setChartTitle(unsigned int index, const QString & title, QFont * font) { m_charts.setChartTitle(index, title, font); }
	void setTimeAxis(unsigned int index, bool autoScale, bool dateTime, int year, int month, int day, double maximum,
					 double minimum, const KOR::Unit & unit)
	{ m_charts.setTimeAxis(index, autoScale, dateTime, year, month, day, maximum, minimum, unit); }
	void setValueAxis(unsigned int index, bool autoScale, double maximum, double minimum, const KOR::Unit & unit)
	{ m_charts.setValueAxis(index, autoScale, maximum, minimum, unit); }
	void clearLineData() { m_charts.clearLineData(); }

	/*! One image block "ReportFrameItemTimeLineDataMultiChartVertical", "Chart." (translated),
		with the PNG.
	*/
	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	/*! Draws the turned charts with black texts, the first with its left edge at pos. */
	void drawItem(QPainter * painter, const QPointF & pos) override;
	/*! As drawItem(); pos ends at the last chart's top left corner. */
	void drawItem(QPainter * painter, QPointF & pos);
	/*! From the first chart's left to the last chart's right edge, as high as a chart. */
	void setCurrentRect() override;

	unsigned int chartCount() const { return m_charts.count(); }
	const ReportTimeLineCharts & charts() const { return m_charts; }

private:
	ReportTimeLineCharts	m_charts;
};

} // namespace PLV

#endif // Plv_ReportFrameItemTimeLineDataMultiChartH
