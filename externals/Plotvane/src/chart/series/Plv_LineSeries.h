/*	One series of a line chart: a PlotCurve reading the model's x and y arrays in place, and
	the appearance setters that the chart calls from its model slots.
*/
#ifndef Plv_LineSeriesH
#define Plv_LineSeriesH

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QSize>

#include <qwt_plot_curve.h>

#include "Plv_ChartSeries.h"

namespace PLV {

class PlotCurve;

/*! A line series; created by the chart only. */
class PLV_EXPORT LineSeries : public ChartSeries {
	Q_OBJECT
public:
	ChartSeriesInfos::SeriesType type() const override { return ChartSeriesInfos::LineSeries; }

	/*! Stores the arrays (not copied) and hands them to the curve; false when the curve is
		locked (the stored arrays are replaced all the same). 0 points give one point at (0, 0).
	*/
	bool setData(int n, const double * x, const double * y);
	/*! Hands the stored arrays to the curve again (nothing while locked). */
	virtual void updateBoundaryRect();

	QPen pen() const;
	QColor color() const;
	int width() const;
	const QBrush & brush() const;
	/*! The curve (owned by the series). */
	const PlotCurve * curve() const;

public slots:
	void lockSeries() override;
	void unlockSeries() override;

private:
	LineSeries(Chart * chart, int n, const double * x, const double * y, const QString & title,
			   bool nanCheck, QColor color);
	LineSeries(Chart * chart, const QString & title, bool nanCheck);

	PlotCurve * plotCurve() const;
	void replotChart();
	void setPen(const QPen & pen);
	void setColor(const QColor & color);
	void setLineWidth(int width);
	void setBrush(const QBrush & brush);
	void setType(QwtPlotCurve::CurveStyle style);
	void setInverted(bool inverted);
	void setFitted(bool) {}
	void setLegendIconStyle(int style);
	void setLegendIconSize(const QSize & size);
	void setLegendIconVisible(bool visible);
	void setMarkerStyle(int style);
	void setMarkerColor(const QColor & color);
	void setMarkerSize(unsigned int size);
	void setMarkerFilled(bool filled);
	void updateMarker();

	int				m_n = 0;
	const double *	m_x = nullptr;
	const double *	m_y = nullptr;
	int				m_markerStyle = -1;
	QColor			m_markerColor;
	unsigned int	m_markerSize = 0;
	bool			m_markerFilled = false;

	friend class Chart;
};

} // namespace PLV

#endif // Plv_LineSeriesH
