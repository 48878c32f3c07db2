/*
 * Connects a chart series to a vector-field plot item. Both constructors create a PlotVectorField,
 * which is what makes the unchecked casts of m_ser in item() and vectorField() valid; the setters
 * pass their data on to that item.
 */
#include "Plv_VectorFieldSeries.h"

#include <QVector>

#include "Plv_Chart.h"
#include "Plv_PlotVectorField.h"

namespace PLV {

VectorFieldSeries::VectorFieldSeries() : ChartSeries(new PlotVectorField(QString())) {}

VectorFieldSeries::VectorFieldSeries(Chart * chart, const QString & title) :
	ChartSeries(new PlotVectorField(title), chart)
{
}

PlotVectorField * VectorFieldSeries::item() {
	return static_cast<PlotVectorField *>(m_ser);
}

const PlotVectorField * VectorFieldSeries::vectorField() const {
	return static_cast<const PlotVectorField *>(m_ser);
}

void VectorFieldSeries::setData(unsigned int n, const double * x, const double * y, const double * vx, const double * vy) {
	QVector<QwtAddons::VectorFieldSample> samples;
	// If one array is missing, the empty list still replaces the earlier samples, so old arrows
	// vanish.
	if (x != nullptr && y != nullptr && vx != nullptr && vy != nullptr) {
		samples.reserve(static_cast<int>(n));
		for (unsigned int i = 0; i < n; ++i)
			samples.push_back({x[i], y[i], vx[i], vy[i]});
	}
	item()->setSamples(samples);
}

void VectorFieldSeries::setZValueRange(const QwtInterval & range) {
	item()->setMagnitudeRange(range);
}

} // namespace PLV
