/*	A report frame item with a line chart of its own: lines and symbol-only series from
	unit vectors, axis ranges, a title.
*/
#ifndef Plv_ReportFrameItemLineDataChartH
#define Plv_ReportFrameItemLineDataChartH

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

class PLV_EXPORT ReportFrameItemLineDataChart : public Wendle::ReportFrameItemBase {
public:
	/*! Symbol styles of symbol-only series (the line model's marker style numbers). */
	enum MarkerStyle {
		NoSymbol = -1, Ellipse, Rect, Diamond, Triangle, DTriangle, UTriangle, LTriangle, RTriangle, Cross, XCross,
		HLine, VLine, Star1, Star2, Hexagon
	};

	/*! The chart is width wide and half as high; both axes scale automatically. */
	ReportFrameItemLineDataChart(QPaintDevice * paintDevice, double width, unsigned int spaceBefore, unsigned int spaceAfter,
								 const QString & xAxisTitle, const QString & yAxisTitle, bool splittable);
	~ReportFrameItemLineDataChart() override;
	/*! Owns chart and model: no copies. */
	ReportFrameItemLineDataChart(const ReportFrameItemLineDataChart &) = delete;
	ReportFrameItemLineDataChart & operator=(const ReportFrameItemLineDataChart &) = delete;

	/*! A line series; the first sets the left y axis unit, the second shows the legend.
		\throw KOR::Exception for units the chart cannot take.
	*/
	void addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title, const QColor & color,
					 int penWidth);
	/*! A series of symbols without line. */
	void addMarkerData(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title, const QColor & color,
					   int symbolSize, MarkerStyle style);
	/*! Unit, automatic scaling and (without automatic scaling, for a range that is not
		empty) minimum and maximum of the x axis (xAxis true) or the left y axis.
	*/
	void setAxis(bool xAxis, bool autoScale, const KOR::Unit & unit, double maximum, double minimum);
	void setChartTitle(const QString & title, QFont * font);
	/*! Removes every series. */
	void clearLineData();

	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, const QPointF & pos) override;
	void setCurrentRect() override;

	const Chart * chart() const { return m_chart; }
	const LineSeriesContentModel * model() const { return m_model; }

private:
	LineSeriesContentModel *	m_model;
	Chart *						m_chart;
};

} // namespace PLV

#endif // Plv_ReportFrameItemLineDataChartH
