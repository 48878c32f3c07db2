/*	Report frame items with several time-line charts in one item, so that charts that
	belong together are laid out, paged and described as one: stacked one below the other,
	or side by side with each chart turned so that its time axis runs upward. The charts
	are addressed by their number, counted from 0. Copies share the charts.
*/
#ifndef Plv_ReportFrameItemTimeLineDataMultiChartH
#define Plv_ReportFrameItemTimeLineDataMultiChartH

#include <QCoreApplication>
#include <QString>

#include "Plv_Export.h"
#include "Plv_ReportFrameItemTimeLineChartsBase.h"

namespace PLV {

/*! Time-line charts one below the other, 5 units apart, each as wide as the item. */
class PLV_EXPORT ReportFrameItemTimeLineDataMultiChart : public ReportFrameItemTimeLineChartsBase {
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

	/*! One image block "ReportFrameItemTimeLineDataMultiChart", "Chart.", with the PNG. */
	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	/*! The widest chart, and the heights of all charts with 5 between them. */
	void setCurrentRect() override;
};


/*! Time-line charts side by side, 5 units apart, each turned by 90 degrees so that its time
	axis runs upward.
*/
class PLV_EXPORT ReportFrameItemTimeLineDataMultiChartVertical : public ReportFrameItemTimeLineChartsBase {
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

	/*! One image block "ReportFrameItemTimeLineDataMultiChartVertical", "Chart." (translated),
		with the PNG.
	*/
	void appendSemanticBlocks(QList<Wendle::SemanticBlock> & blocks) const override;
	/*! From the first chart's left to the last chart's right edge, as high as a chart. */
	void setCurrentRect() override;
};

} // namespace PLV

#endif // Plv_ReportFrameItemTimeLineDataMultiChartH
