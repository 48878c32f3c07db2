/*	What the plot tracker asks of plot items, and linear interpolation on curves.

	Qwt 6.1.4 plot items have no tracker virtuals and no tracker item attribute, so items
	that the tracker shall list implement PlotItemTrackerInterface and opt in with
	setTrackerEnabled(). TrackedCurve is a curve that does so with interpolated values.
*/
#ifndef QwtAddons_TrackerInterfaceH
#define QwtAddons_TrackerInterfaceH

#include <QColor>
#include <QPointF>
#include <QString>

#include <qwt_plot_curve.h>

namespace QwtAddons {

/*! What an item tells the tracker at a position. */
struct TrackerInfo {
	bool	valid = false;		///< false: the item has nothing at this position
	double	value = 0;			///< the item's value there (plot units)
	double	distance = 0;		///< distance in plot units between the item's point and the cursor
	QColor	color;				///< colour of the row's marker
};

/*! Tracker support of a plot item. */
class PlotItemTrackerInterface {
public:
	virtual ~PlotItemTrackerInterface() = default;
	/*! The item's value at the plot position (for a curve: at the position's x). */
	virtual TrackerInfo trackerInfoAt(const QPointF & plotPos) const = 0;
	/*! Text of the item's row for the info (default: the value with 4 significant digits). */
	virtual QString trackerValueText(const TrackerInfo & info) const;
	/*! Title of the item's row. */
	virtual QString trackerData() const = 0;
	/*! The whole text of the item's row (default: "<trackerData()>: <trackerValueText()>");
		items whose value text already names them return it alone.
	*/
	virtual QString trackerRowText(const TrackerInfo & info) const;

	/*! Opt-in flag: only enabled items are listed. */
	void setTrackerEnabled(bool on) { m_trackerEnabled = on; }
	bool isTrackerEnabled() const { return m_trackerEnabled; }

private:
	bool m_trackerEnabled = true;
};

/*! The curve's linear interpolation at a value.
	\param orientation Qt::Horizontal: value is an x, the y is returned; Qt::Vertical: value
		is a y, the x is returned.
	\return The interpolated value on the first segment that holds the value; NaN when no
		segment does (outside the curve, or an empty curve).
*/
double interpolatedValueAt(const QwtPlotCurve * curve, Qt::Orientation orientation, double value);

/*! What a curve tells the tracker at a plot position: its interpolated value at the
	position's x (interpolatedValueAt()), the distance to the position's y and the pen colour;
	invalid where no segment holds the x.
*/
TrackerInfo curveTrackerInfoAt(const QwtPlotCurve * curve, const QPointF & plotPos);

/*! A curve listed by the tracker with its value interpolated at the cursor's x. */
class TrackedCurve : public QwtPlotCurve, public PlotItemTrackerInterface {
public:
	explicit TrackedCurve(const QString & title = QString()) : QwtPlotCurve(title) {}
	TrackerInfo trackerInfoAt(const QPointF & plotPos) const override;
	QString trackerData() const override { return title().text(); }
};

} // namespace QwtAddons

#endif // QwtAddons_TrackerInterfaceH
