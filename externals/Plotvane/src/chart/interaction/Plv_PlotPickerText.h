/*	The position text next to the cursor on a chart canvas: x, left y, right y and, on
	colour grids, the grid value, each with its unit. Shared by the zoomer, the picker and
	the value tracker; the chart writes the unit texts.
*/
#ifndef Plv_PlotPickerTextH
#define Plv_PlotPickerTextH

#include <QPoint>
#include <QString>

#include <qwt_picker.h>
#include <qwt_text.h>

#include "Plv_Export.h"

class QwtPlot;

namespace PLV {

class ChartAxis;

/*! Composes the position text of a canvas pixel. */
class PLV_EXPORT PlotPickerText {
public:
	explicit PlotPickerText(const ChartAxis * xAxis) : m_xAxis(xAxis) {}

	/*! The text for a pixel of the plot's canvas; empty while not enabled. */
	QwtText composeTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand, const QPoint & pos) const;

	/*! Unit text of the x value. */
	QString				m_xUnit;
	/*! Unit text of the left y value. */
	QString				m_yLeftUnit;
	/*! Unit text of the right y value; empty or "undefined": no right value. */
	QString				m_yRightUnit;
	/*! Unit text of the colour-grid value; empty or "undefined": no value part. */
	QString				m_valueUnit;
	/*! False makes the text empty. */
	bool				m_enabled = true;
	/*! The chart's x axis, for date-time labels. */
	const ChartAxis *	m_xAxis = nullptr;
};

} // namespace PLV

#endif // Plv_PlotPickerTextH
