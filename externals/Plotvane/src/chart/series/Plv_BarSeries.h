/*	The chart-side series of a bar chart: grouped (or stacked) bars over labelled categories,
	one bar set per category with one bar per value index. Filled from the bar chart model.
*/
#ifndef Plv_BarSeriesH
#define Plv_BarSeriesH

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

#include <qwt_column_symbol.h>
#include <qwt_plot_multi_barchart.h>

#include "Plv_ChartSeries.h"

namespace PLV {

class AbstractBarSeriesModel;

/*! Bar series on a multi-bar chart item. */
class PLV_EXPORT BarSeries : public ChartSeries {
	Q_OBJECT
public:
	/*! Gives the bottom axis a plain scale draw again when it still shows the category labels. */
	~BarSeries() override;
	ChartSeriesInfos::SeriesType type() const override { return ChartSeriesInfos::BarSeries; }

	/*! Fills the item from the model; false (item unchanged) for a null model or unusable data. */
	bool setData(const AbstractBarSeriesModel * model);

	/*! Fill colour (Window) and frame colour (Dark) of the bars of one value index. */
	void setBarPalette(unsigned int index, const QPalette & palette);
	/*! Fill colour with a black frame. */
	void setBarColor(unsigned int index, const QColor & color);
	void setBarFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style);
	void setBarLineWidth(unsigned int index, int width);
	/*! Titles of the values of a set (one legend entry each). */
	void setBarTitles(const QList<QString> & titles);
	void setBaseline(double baseline);
	void setLayoutHint(double hint);
	void setLayoutPolicy(QwtPlotAbstractBarChart::LayoutPolicy policy);
	void setMargin(int margin);
	void setSpacing(int spacing);
	void setOrientation(Qt::Orientation orientation);
	/*! Grouped or stacked bars. */
	void setBarChartStyle(QwtPlotMultiBarChart::ChartStyle style);

	int setCount() const { return m_setCount; }
	int valuesPerSet() const { return m_valuesPerSet; }
	const QwtPlotMultiBarChart * barChart() const { return static_cast<const QwtPlotMultiBarChart *>(m_ser); }

private:
	/*! Attaches the item and installs the category label scale draw on the bottom axis. */
	BarSeries(Chart * chart, const QString & title);
	QwtPlotMultiBarChart * item() { return static_cast<QwtPlotMultiBarChart *>(m_ser); }
	/*! A new box symbol with the unchanged properties of the current one of that index. */
	QwtColumnSymbol * symbolFrom(unsigned int index) const;

	int m_setCount = 0;
	int m_valuesPerSet = 0;

	friend class Chart;
};

} // namespace PLV

#endif // Plv_BarSeriesH
