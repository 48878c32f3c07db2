/*
 * Lists the interpolated y values of the tracked curves at the cursor's x position, one coloured
 * row per curve, with the nearest marked. trackerDataAt() converts the cursor to all axes,
 * collects the curves with a visible value, cuts them down to MAX_ROWS and has rowTextAt() format
 * each one. A visibility flag gates the box and switches the vertical line along with it.
 */
#include "Plv_CurveTracker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <QwtAddons_TrackerInterface.h>

#include "Plv_PlotCurve.h"

namespace PLV {

// The canvas must not be null. Its parent is taken as the plot; title() and trackerDataAt() return
// empty results when plot() is null.
CurveTracker::CurveTracker(QWidget * canvas, const ChartAxis * xAxis) :
	QwtAddons::PlotTracker(qobject_cast<QwtPlot *>(canvas->parentWidget())),
	PlotPickerText(xAxis)
{
	const QColor navy("Navy");
	setRubberBandPen(QPen(navy));
	setBorderPen(QPen(navy));
	setBorderRadius(10);
	setBackground(QBrush(QColor(255, 255, 255, 180), Qt::SolidPattern));
	setColumns(1);
	QFont titleFont("Consolas", 10);
	titleFont.setWeight(QFont::Bold);
	setTitleFont(titleFont);
	setTitleAlignment(Qt::AlignRight | Qt::AlignVCenter);
	setRowFont(QFont("Consolas", 9));
	setVisible(false);
}

void CurveTracker::setVisible(bool visible) {
	m_visible = visible;
	// The rubber band has to follow the flag, or the vertical line would stay while trackerRect()
	// and drawTracker() hide the box.
	setRubberBand(visible ? QwtPicker::VLineRubberBand : QwtPicker::NoRubberBand);
	if (QWidget * w = parentWidget())
		w->update();
}

QString CurveTracker::title(const QPoint & pos) const {
	if (plot() == nullptr)
		return QString();
	return composeTrackerText(plot(), QwtPicker::CrossRubberBand, pos).text();
}

QString CurveTracker::rowTextAt(const QwtPlotItem * item, const QPointF & pos) const {
	const QwtPlotCurve * curve = dynamic_cast<const QwtPlotCurve *>(item);
	if (curve == nullptr)
		return QString();
	const double y = QwtAddons::interpolatedValueAt(curve, Qt::Horizontal, pos.x());
	if (std::isnan(y))
		return QString();
	if (!(curve->boundingRect().width() > 0))
		return QString();
	// The title is filled in last, so a "%1" within it stays as text. With precision 2 and fixed
	// notation the field is 6 wide, and 3.14159 becomes "  3.14", which lines up the rows in a
	// monospaced font.
	return QString("%L1: %2").arg(y, m_numberPrecision + 4, m_numberFormat, m_numberPrecision, QChar(' '))
		.arg(curve->title().text());
}

QList<QwtAddons::TrackerRow> CurveTracker::trackerDataAt(const QPoint & pos) const {
	QList<QwtAddons::TrackerRow> rows;
	const QwtPlot * p = plot();
	if (p == nullptr)
		return rows;
	// the cursor in the values of every axis
	double mouse[QwtPlot::axisCnt];
	QwtInterval visible[QwtPlot::axisCnt];
	for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
		const QwtScaleMap map = p->canvasMap(axis);
		const bool vertical = axis == QwtPlot::yLeft || axis == QwtPlot::yRight;
		mouse[axis] = map.invTransform(vertical ? pos.y() : pos.x());
		// An inverted axis has its minimum above its maximum, and contains() would reject every
		// value of such an interval.
		visible[axis] = p->axisInterval(axis).normalized();
	}
	struct Candidate {
		double				y;
		const PlotCurve *	curve;
	};
	std::vector<Candidate> candidates;
	for (const QwtPlotItem * item : p->itemList()) {
		const PlotCurve * curve = dynamic_cast<const PlotCurve *>(item);
		if (curve == nullptr || !curve->isTrackerEnabled())
			continue;
		// a curve without extent in x (one point, a vertical line) gets no row (rowTextAt()):
		// it takes neither a place among the rows nor the mark of the nearest
		if (!(curve->boundingRect().width() > 0))
			continue;
		const double y = QwtAddons::interpolatedValueAt(curve, Qt::Horizontal, mouse[curve->xAxis()]);
		if (std::isnan(y) || !visible[curve->yAxis()].contains(y))
			continue;
		candidates.push_back({y, curve});
	}
	// Ascending order is what the replacement below relies on; equal values stay in item order.
	std::stable_sort(candidates.begin(), candidates.end(),
					 [](const Candidate & a, const Candidate & b) { return a.y < b.y; });
	struct Kept {
		double				distance;
		const PlotCurve *	curve;
	};
	std::vector<Kept> kept;
	for (const Candidate & c : candidates) {
		const double distance = std::abs(mouse[c.curve->yAxis()] - c.y);
		if (static_cast<int>(kept.size()) < MAX_ROWS) {
			kept.push_back({distance, c.curve});
			continue;
		}
		// With a shared y axis the first farther entry is also the farthest, because values arrive
		// in ascending order. Were MAX_ROWS 3, a cursor at 10 and values 1, 8, 9, 11 would drop 1
		// when 11 arrives. An equal distance replaces nothing, and appending keeps the list
		// ascending.
		auto farther = std::find_if(kept.begin(), kept.end(), [distance](const Kept & k) { return k.distance > distance; });
		if (farther != kept.end()) {
			kept.erase(farther);
			kept.push_back({distance, c.curve});
		}
	}
	// the nearest is marked among the rows shown: a curve left out never takes the mark
	int nearest = -1;
	double nearestDistance = 0;
	// Walking backwards puts the highest value in the first row.
	for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
		const PlotCurve * curve = it->curve;
		const QString text = rowTextAt(curve, QPointF(mouse[curve->xAxis()], mouse[curve->yAxis()]));
		if (text.isEmpty())
			continue;
		QwtAddons::TrackerRow row;
		row.text = text;
		row.color = curve->pen().color();
		if (nearest < 0 || it->distance <= nearestDistance) {	// on a tie the lower value, as the rows are listed
			// Taken before the row is appended, so the size is this row's index; skipped curves
			// don't shift it.
			nearest = rows.size();
			nearestDistance = it->distance;
		}
		rows.push_back(row);
	}
	// Marked only now, since a later row could still have been nearer; with no rows there is
	// nothing to mark.
	if (nearest >= 0)
		rows[nearest].nearest = true;
	return rows;
}

QRect CurveTracker::trackerRect(const QFont & font) const {
	// An empty rectangle while hidden, so the box takes up no area.
	if (!m_visible)
		return QRect();
	return QwtAddons::PlotTracker::trackerRect(font);
}

void CurveTracker::drawTracker(QPainter * painter) const {
	if (m_visible)
		QwtAddons::PlotTracker::drawTracker(painter);
}

} // namespace PLV
