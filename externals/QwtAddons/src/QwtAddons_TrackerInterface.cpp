/*	Linear interpolation on curves and the tracker rows of curves. */
#include "QwtAddons_TrackerInterface.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>

namespace QwtAddons {

// Finds a curve's value at the cursor by linear interpolation and turns it into the text and data
// of a tracker row. NaN from interpolatedValueAt() means no value, and curveTrackerInfoAt()
// translates it into an info that stays invalid, for which the value text is empty.
QString PlotItemTrackerInterface::trackerValueText(const TrackerInfo & info) const {
	return info.valid ? QString::number(info.value, 'g', 4) : QString();
}

QString PlotItemTrackerInterface::trackerRowText(const TrackerInfo & info) const {
	return QCoreApplication::translate("QwtAddons::PlotTracker", "%1: %2").arg(trackerData(), trackerValueText(info));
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
	// A single point has no segment, so only an exact match counts.
	if (n == 1)
		return along(prev) == value ? across(prev) : nan;
	for (size_t i = 1; i < n; ++i) {
		QPointF cur = curve->sample(i);
		double a0 = along(prev), a1 = along(cur);
		// Tests both directions, since values may fall along the curve. The first match wins: on
		// (0,0), (1,10), (3,20), (4,12), y = 15 gives t = 0.5 and x = 2, though the last segment
		// holds 15 too.
		if ((a0 <= value && value <= a1) || (a1 <= value && value <= a0)) {
			// Avoids dividing by zero on a segment with equal ends.
			if (a1 == a0)
				return across(prev);
			double t = (value - a0) / (a1 - a0);
			return across(prev) + t * (across(cur) - across(prev));
		}
		prev = cur;
	}
	return nan;
}

TrackerInfo curveTrackerInfoAt(const QwtPlotCurve * curve, const QPointF & plotPos) {
	TrackerInfo info;
	double y = interpolatedValueAt(curve, Qt::Horizontal, plotPos.x());
	// Also catches a null curve, so the pen below is read only from an existing one.
	if (std::isnan(y))
		return info;
	info.valid = true;
	info.value = y;
	info.distance = std::abs(y - plotPos.y());
	info.color = curve->pen().color();
	return info;
}

TrackerInfo TrackedCurve::trackerInfoAt(const QPointF & plotPos) const {
	return curveTrackerInfoAt(this, plotPos);
}

} // namespace QwtAddons
