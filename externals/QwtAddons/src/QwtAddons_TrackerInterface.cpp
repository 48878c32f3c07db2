/*	Linear interpolation on curves and the tracker rows of curves. */
#include "QwtAddons_TrackerInterface.h"

#include <cmath>
#include <limits>

namespace QwtAddons {

QString PlotItemTrackerInterface::trackerValueText(const TrackerInfo & info) const {
	return info.valid ? QString::number(info.value, 'g', 4) : QString();
}

double interpolatedValueAt(const QwtPlotCurve * curve, Qt::Orientation orientation, double value) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	if (curve == nullptr || curve->dataSize() == 0 || std::isnan(value))
		return nan;
	const bool horizontal = orientation == Qt::Horizontal;
	auto along = [&](const QPointF & p) { return horizontal ? p.x() : p.y(); };
	auto across = [&](const QPointF & p) { return horizontal ? p.y() : p.x(); };
	const size_t n = curve->dataSize();
	QPointF prev = curve->sample(0);
	if (n == 1)
		return along(prev) == value ? across(prev) : nan;
	for (size_t i = 1; i < n; ++i) {
		QPointF cur = curve->sample(i);
		double a0 = along(prev), a1 = along(cur);
		if ((a0 <= value && value <= a1) || (a1 <= value && value <= a0)) {
			if (a1 == a0)
				return across(prev);
			double t = (value - a0) / (a1 - a0);
			return across(prev) + t * (across(cur) - across(prev));
		}
		prev = cur;
	}
	return nan;
}

TrackerInfo TrackedCurve::trackerInfoAt(const QPointF & plotPos) const {
	TrackerInfo info;
	double y = interpolatedValueAt(this, Qt::Horizontal, plotPos.x());
	if (std::isnan(y))
		return info;
	info.valid = true;
	info.value = y;
	info.distance = std::abs(y - plotPos.y());
	info.color = pen().color();
	return info;
}

} // namespace QwtAddons
