/*	The value tracker of a chart: a box beside the cursor with a vertical line through it,
	headed by the position text and listing, for the curves at the cursor's x, the
	interpolated value and the curve title, highest value first, the nearest curve bold.
*/
#ifndef Plv_CurveTrackerH
#define Plv_CurveTrackerH

#include <QPointF>

#include <QwtAddons_PlotTracker.h>

#include "Plv_Export.h"
#include "Plv_PlotPickerText.h"

class QwtPlotItem;

namespace PLV {

/*! The chart's value tracker; hidden until the chart shows it. */
class PLV_EXPORT CurveTracker : public QwtAddons::PlotTracker, public PlotPickerText {
	Q_OBJECT
public:
	/*! Most rows listed. */
	static const int MAX_ROWS = 20;

	/*! Tracker on the canvas of a chart (the canvas' parent), hidden, format 'f', precision 2. */
	CurveTracker(QWidget * canvas, const ChartAxis * xAxis);

	/*! Visible: a vertical line through the cursor and the box; hidden: neither. */
	void setVisible(bool visible);
	bool isVisible() const { return m_visible; }
	/*! 'f', 'e' or 'g', as for QString::arg. */
	void setNumberFormat(char format) { m_numberFormat = format; }
	char numberFormat() const { return m_numberFormat; }
	void setNumberPrecision(int precision) { m_numberPrecision = precision; }
	int numberPrecision() const { return m_numberPrecision; }

	/*! The position text of the cross-hair. */
	QString title(const QPoint & pos) const override;
	/*! The rows at a canvas position (at most MAX_ROWS, highest value first). */
	QList<QwtAddons::TrackerRow> trackerDataAt(const QPoint & pos) const override;
	/*! One curve's row text at a plot position (on the curve's axes): "<value>: <title>";
		empty for items that are not curves, outside the curve's x range and for curves
		without extent in x.
	*/
	QString rowTextAt(const QwtPlotItem * item, const QPointF & pos) const;

	QRect trackerRect(const QFont & font) const override;
	void drawTracker(QPainter * painter) const override;

private:
	bool	m_visible = false;
	char	m_numberFormat = 'f';
	int		m_numberPrecision = 2;
};

} // namespace PLV

#endif // Plv_CurveTrackerH
