/*	The chart-side series of a vector-field chart: one arrow per point, the samples copied
	from the model's arrays.
*/
#ifndef Plv_VectorFieldSeriesH
#define Plv_VectorFieldSeriesH

#include <qwt_interval.h>

#include "Plv_ChartSeries.h"

namespace PLV {

class PlotVectorField;

/*! Vector-field series on a vector-field item. */
class PLV_EXPORT VectorFieldSeries : public ChartSeries {
	Q_OBJECT
public:
	/*! Item with an empty title, attached to nothing. */
	VectorFieldSeries();
	ChartSeriesInfos::SeriesType type() const override { return ChartSeriesInfos::VectorFieldSeries; }
	const PlotVectorField * vectorField() const;

private:
	VectorFieldSeries(Chart * chart, const QString & title);
	PlotVectorField * item();
	/*! n samples (x, y, vx, vy), copied; missing arrays give no samples. */
	void setData(unsigned int n, const double * x, const double * y, const double * vx, const double * vy);
	/*! Magnitude range of the colour map. */
	void setZValueRange(const QwtInterval & range);

	friend class Chart;
};

} // namespace PLV

#endif // Plv_VectorFieldSeriesH
