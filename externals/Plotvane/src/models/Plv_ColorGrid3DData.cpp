/*
 * Carries borrowed grid and value arrays with their sizes to the plot item; after construction
 * only the z interval can change.
 */
#include "Plv_ColorGrid3DData.h"

#include <stdexcept>

namespace PLV {

ColorGrid3DData::ColorGrid3DData(unsigned int xGridSize, const double * xGrid, unsigned int yGridSize, const double * yGrid,
								 unsigned int xValueCount, unsigned int yValueCount, const double * values) :
	m_xGridSize(xGridSize),
	m_xGrid(xGrid),
	m_yGridSize(yGridSize),
	m_yGrid(yGrid),
	m_xValueCount(xValueCount),
	m_yValueCount(yValueCount),
	m_values(values)
{
	// Only the grid sizes are checked; the caller answers for the pointers and value counts.
	if (xGridSize < 1 || yGridSize < 1)
		throw std::invalid_argument("colour grid without grid coordinates");
}


ColorGrid3DData::~ColorGrid3DData() = default;


void ColorGrid3DData::setInterval(Qt::Axis axis, const QwtInterval & interval) {
	// Calls for x and y are dropped without an error.
	if (axis != Qt::ZAxis)
		return;
	m_zInterval = interval;
	QwtRasterData::setInterval(axis, interval);
}


const QwtInterval & ColorGrid3DData::interval(Qt::Axis axis) const {
	return axis == Qt::ZAxis ? m_zInterval : m_invalid;
}


double ColorGrid3DData::value(double, double) const {
	return 0;
}

} // namespace PLV
