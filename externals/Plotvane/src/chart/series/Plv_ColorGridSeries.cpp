/*
 * Feeds a spectrogram item with a private copy of a rectilinear grid and derives its contour
 * levels. setData() checks and copies the arrays, then gives the item a data object that reads
 * those copies. New data, a new z range, a new contour interval and a display mode with contours
 * all end in updateContourLevels(), which spreads the stored interval over the data's z range. A
 * NaN interval means that none was set yet.
 */
#include "Plv_ColorGridSeries.h"

#include <cmath>
#include <limits>

#include <QDebug>

#include <KOR_Exception.h>

#include "Plv_Chart.h"
#include "Plv_ColorGrid3DData.h"
#include "Plv_PlotSpectrogram.h"

namespace PLV {

ColorGridSeries::ColorGridSeries() :
	ChartSeries(new PlotSpectrogram(QString())),
	m_contourInterval(std::numeric_limits<double>::quiet_NaN())
{
}

ColorGridSeries::ColorGridSeries(Chart * chart, const QString & title) :
	ChartSeries(new PlotSpectrogram(title), chart),
	m_contourInterval(std::numeric_limits<double>::quiet_NaN())
{
}

PlotSpectrogram * ColorGridSeries::item() {
	return static_cast<PlotSpectrogram *>(m_ser);
}

const PlotSpectrogram * ColorGridSeries::spectrogram() const {
	return static_cast<const PlotSpectrogram *>(m_ser);
}

bool ColorGridSeries::isInterpolated() const {
	return spectrogram()->interpolation();
}

QList<double> ColorGridSeries::contourLevels(double min, double max, double interval) {
	QList<double> levels;
	// Written as a negation so that a NaN interval is refused too.
	if (!(interval > 0) || std::isnan(min) || std::isnan(max) || min > max)
		return levels;
	if ((max - min) / interval > MAX_CONTOUR_LEVELS) {
		qDebug() << "Contour interval" << interval << "gives more than" << MAX_CONTOUR_LEVELS
				 << "levels between" << min << "and" << max << ", no contour levels set.";
		return levels;
	}
	// For example 0 to 10 with interval 2.5 gives 0, 2.5, 5 and 7.5. At 1e17 an added 1 is lost in
	// rounding and the level would stand still, so the size check inside ends the loop.
	for (double level = min; level < max; level += interval) {
		levels.push_back(level);
		if (levels.size() > MAX_CONTOUR_LEVELS)		// an interval lost in rounding
			return QList<double>();
	}
	return levels;
}

void ColorGridSeries::setData(unsigned int xGridSize, const double * xGrid, unsigned int yGridSize, const double * yGrid,
							  unsigned int nx, unsigned int ny, const double * values) {
	const char * const FUNC_ID = "[ColorGridSeries::setData]";
	// The x grid may have one coordinate per value or one more, the y grid must have one more: nx
	// = 3 and ny = 2 need 3 or 4 x and exactly 3 y coordinates.
	if (xGridSize != nx && xGridSize != nx + 1)
		throw KOR::Exception("Invalid x-grid and x-value sizes.", FUNC_ID);
	if (yGridSize != ny + 1)
		throw KOR::Exception("Invalid y-grid and y-value sizes.", FUNC_ID);
	const size_t count = static_cast<size_t>(nx) * ny;
	if ((xGridSize > 0 && xGrid == nullptr) || (yGridSize > 0 && yGrid == nullptr) || (count > 0 && values == nullptr))
		throw KOR::Exception("Missing grid coordinates or values.", FUNC_ID);
	// The copies and the data object are built before a member changes, so an exception up to here
	// leaves the old grid in use.
	std::vector<double> xs(xGrid, xGrid + xGridSize);
	std::vector<double> ys(yGrid, yGrid + yGridSize);
	std::vector<double> vs(values, values + count);
	ColorGrid3DData * data = new ColorGrid3DData(xGridSize, xs.data(), yGridSize, ys.data(), nx, ny, vs.data());
	// the buffers move with the swap; the item's old data still reads the old ones until replaced
	m_xGrid.swap(xs);
	m_yGrid.swap(ys);
	m_values.swap(vs);
	item()->setData(data, false);
	item()->setDisplayMode(QwtPlotSpectrogram::ImageMode, true);
	updateContourLevels();
}

void ColorGridSeries::setDisplayMode(int mode) {
	if (mode <= 0)
		return;
	item()->setDisplayMode(QwtPlotSpectrogram::ImageMode, mode != 2);
	item()->setDisplayMode(QwtPlotSpectrogram::ContourMode, mode >= 2);
	if (mode >= 2)
		updateContourLevels();
}

void ColorGridSeries::updateContourLevels() {
	const ColorGrid3DData * data = item()->data();
	// Without an interval the item keeps the levels it has. An interval of 0 or below gives an
	// empty list, which removes them.
	if (data == nullptr || std::isnan(m_contourInterval))
		return;
	const QwtInterval z = data->interval(Qt::ZAxis);
	item()->setContourLevels(contourLevels(z.minValue(), z.maxValue(), m_contourInterval));
}

void ColorGridSeries::setContourInterval(double interval) {
	if (std::isnan(interval))
		return;
	m_contourInterval = interval;
	updateContourLevels();
}

void ColorGridSeries::setZValueRange(const QwtInterval & range) {
	ColorGrid3DData * data = item()->data();
	if (data == nullptr)
		return;
	// The range is set on the current data object, so it has to be given again after setData() has
	// replaced that object.
	data->setInterval(Qt::ZAxis, range);
	updateContourLevels();
}

void ColorGridSeries::setContourPen(const QPen & pen) {
	m_contourPen = pen;
	// Qwt takes a default pen of style NoPen as the request to ask for a pen per level, which lets
	// the colour map decide. Any other default pen draws all the lines alike.
	item()->setDefaultContourPen(m_contourIntervalColor ? QPen(Qt::NoPen) : m_contourPen);
	item()->setContourPen(m_contourPen);
}

void ColorGridSeries::setContourIntervalColor(bool fromColorMap) {
	if (fromColorMap == m_contourIntervalColor)
		return;
	m_contourIntervalColor = fromColorMap;
	setContourPen(m_contourPen);
}

void ColorGridSeries::setInterpolation(bool interpolation) {
	item()->setInterpolation(interpolation);
	if (m_chart != nullptr)
		m_chart->replot();
}

void ColorGridSeries::setLabelPlacement(unsigned int flags) {
	item()->setLabelPlacement(flags);
}

void ColorGridSeries::setLabelPlacement(bool on, unsigned int flag) {
	const unsigned int current = item()->labelPlacement();
	// Changes the given bits only: from 5, flag 2 on gives 7 and flag 4 off gives 1.
	item()->setLabelPlacement(on ? (current | flag) : (current & ~flag));
}

void ColorGridSeries::setLabelStep(int step) {
	item()->setLabelStep(step);
}

void ColorGridSeries::setNPerLevel(int n) {
	item()->setLabelsPerContourLevel(n);
}

} // namespace PLV
