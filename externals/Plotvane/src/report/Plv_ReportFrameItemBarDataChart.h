/*	A report frame item with a bar chart of its own: one set of labelled bars. */
#ifndef Plv_ReportFrameItemBarDataChartH
#define Plv_ReportFrameItemBarDataChartH

#include <QColor>
#include <QList>
#include <QString>

#include <Wendle_ReportFrame.h>

#include "Plv_Export.h"

namespace KOR {
class UnitVector;
}

namespace PLV {

class BarSeriesContentModel;
class Chart;

class PLV_EXPORT ReportFrameItemBarDataChart : public Wendle::ReportFrameItemBase {
public:
	/*! The chart is width wide and half as high; the y axis scales automatically. */
	ReportFrameItemBarDataChart(QPaintDevice * paintDevice, double width, unsigned int spaceBefore, unsigned int spaceAfter,
								const QString & xAxisTitle, const QString & yAxisTitle, bool splittable);
	~ReportFrameItemBarDataChart() override;
	/*! Owns chart and model: no copies. */
	ReportFrameItemBarDataChart(const ReportFrameItemBarDataChart &) = delete;
	ReportFrameItemBarDataChart & operator=(const ReportFrameItemBarDataChart &) = delete;

	/*! One bar per value (at least one, as many labels as values), at the integer positions. */
	void addBarData(const QList<QString> & labels, const KOR::UnitVector & values, const QString & title, const QColor & color);
	/*! Removes the bars. */
	void clearLineData();

	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, const QPointF & pos) override;
	void setCurrentRect() override;

	const Chart * chart() const { return m_chart; }
	const BarSeriesContentModel * model() const { return m_model; }

private:
	BarSeriesContentModel *	m_model;
	Chart *					m_chart;
};

} // namespace PLV

#endif // Plv_ReportFrameItemBarDataChartH
