/*	The data of one colour grid for the colour-grid plot item, without copying: x and y
	grid coordinates (ascending), the values row after row (x index fastest, NaN for no
	value) and the z interval. The arrays belong to the caller and must outlive the object.
*/
#ifndef Plv_ColorGrid3DDataH
#define Plv_ColorGrid3DDataH

#include <qwt_raster_data.h>

#include "Plv_Export.h"

namespace PLV {

/*! Colour grid data on Qwt raster data. */
class PLV_EXPORT ColorGrid3DData : public QwtRasterData {
public:
	/*! Both grid sizes must be at least 1. */
	ColorGrid3DData(unsigned int xGridSize, const double * xGrid, unsigned int yGridSize, const double * yGrid,
					unsigned int xValueCount, unsigned int yValueCount, const double * values);
	~ColorGrid3DData() override;

	/*! Stores the z interval (also in the raster data, so that Qwt's items see it); other
		axes are not accepted.
	*/
	void setInterval(Qt::Axis axis, const QwtInterval & interval) override;
	/*! The z interval for Qt::ZAxis, an invalid interval for the other axes. */
	const QwtInterval & interval(Qt::Axis axis) const;
	/*! 0 everywhere: the plot item computes its values itself. */
	double value(double x, double y) const override;

	unsigned int xGridSize() const { return m_xGridSize; }
	const double * xGrid() const { return m_xGrid; }
	unsigned int yGridSize() const { return m_yGridSize; }
	const double * yGrid() const { return m_yGrid; }
	unsigned int xValueCount() const { return m_xValueCount; }
	unsigned int yValueCount() const { return m_yValueCount; }
	const double * values() const { return m_values; }

private:
	unsigned int	m_xGridSize;
	const double *	m_xGrid;
	unsigned int	m_yGridSize;
	const double *	m_yGrid;
	unsigned int	m_xValueCount;
	unsigned int	m_yValueCount;
	const double *	m_values;
	QwtInterval		m_zInterval;
	QwtInterval		m_invalid;
};

} // namespace PLV

#endif // Plv_ColorGrid3DDataH
