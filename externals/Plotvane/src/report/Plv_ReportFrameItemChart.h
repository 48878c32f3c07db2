/*	A report frame item that draws a chart the caller keeps (the chart's widget geometry
	gives the item's size).
*/
#ifndef Plv_ReportFrameItemChartH
#define Plv_ReportFrameItemChartH

#include <Wendle_ReportFrame.h>

#include "Plv_Export.h"

namespace PLV {

class Chart;

class PLV_EXPORT ReportFrameItemChart : public Wendle::ReportFrameItemBase {
public:
	/*! The chart is not owned and not touched; it must live, with its geometry set, as long
		as the item is drawn.
	*/
	ReportFrameItemChart(Chart * chart, QPaintDevice * paintDevice, double width, unsigned int spaceBefore,
						 unsigned int spaceAfter, bool splittable);
	/*! Copies draw the same chart. */
	ReportFrameItemChart(const ReportFrameItemChart &) = default;
	ReportFrameItemChart & operator=(const ReportFrameItemChart &) = default;
	~ReportFrameItemChart() override;

	/*! One image block "ReportFrameItemChart", "Chart.", with the item as PNG. */
	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	/*! Draws the chart with its top left corner at pos. */
	void drawItem(QPainter * painter, const QPointF & pos) override;
	/*! The chart widget's geometry. */
	void setCurrentRect() override;

	Chart * chart() const { return m_chart; }

	/*! How report items draw a chart: upright or turned, framed with its scales, without
		background and canvas background.
	*/
	static void renderChart(Chart * chart, QPainter * painter, const QPointF & pos, bool upright = true);
	/*! The block of a report chart item (image kind, the class name, "Chart.", the PNG). */
	static Wendle::SemanticBlock chartBlock(const QString & typeName, const QString & description, const QByteArray & png);

private:
	Chart *	m_chart;
};

} // namespace PLV

#endif // Plv_ReportFrameItemChartH
