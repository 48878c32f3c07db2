/*	The chart's handle on one series: owns the Qwt plot item that draws it (a curve, a bar
	chart, a spectrogram or a vector field) and knows the chart it is attached to.
*/
#ifndef Plv_ChartSeriesH
#define Plv_ChartSeriesH

#include <QObject>
#include <QString>

#include "Plv_ChartSeriesInfos.h"
#include "Plv_Export.h"

class QwtPlotItem;

namespace PLV {

class Chart;

/*! Base of the chart's series objects, one plot item each. Created and owned by the chart. */
class PLV_EXPORT ChartSeries : public QObject {
	Q_OBJECT
public:
	/*! Detaches the item from the chart (when attached) and deletes it. */
	~ChartSeries() override;

	/*! The series kind; 0 in the base. */
	virtual ChartSeriesInfos::SeriesType type() const { return ChartSeriesInfos::UnknownSeries; }

	/*! True when the item uses the left y axis. */
	bool isLeftAxisAttached() const;
	/*! The item's title text, empty without an item. */
	QString title() const;
	/*! The plot item (owned by the series). */
	const QwtPlotItem * plotItem() const { return m_ser; }

public slots:
	/*! Nothing in the base; a locked line series draws nothing until unlocked. */
	virtual void lockSeries() {}
	/*! Nothing in the base. */
	virtual void unlockSeries() {}

protected:
	/*! Holds the item, attaches nothing. */
	explicit ChartSeries(QwtPlotItem * item);
	/*! Holds the item and attaches it to the chart when both are given. */
	ChartSeries(QwtPlotItem * item, Chart * chart);

	QwtPlotItem *	m_ser = nullptr;
	Chart *			m_chart = nullptr;

	/*! The item's legend attribute. */
	void setShowInLegend(bool show);

private:
	void addToChart(Chart * chart);
	void attachToLeftAxis();
	void attachToRightAxis();
	void setTitle(QString title);

	friend class Chart;
};

} // namespace PLV

#endif // Plv_ChartSeriesH
