/*
 * Supplies the shared position text and switches the tracker off before a selection begins and on
 * again as it ends, whether the selection is accepted or not.
 */
#include "Plv_PlotPicker.h"

namespace PLV {

PlotPicker::PlotPicker(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * xChartAxis) :
	QwtPlotPicker(xAxis, yAxis, canvas),
	PlotPickerText(xChartAxis)
{
}

QwtText PlotPicker::trackerText(const QPoint & pos) const {
	return composeTrackerText(plot(), rubberBand(), pos);
}

void PlotPicker::begin() {
	setTrackerMode(QwtPicker::AlwaysOff);
	QwtPicker::begin();
}

bool PlotPicker::end(bool ok) {
	setTrackerMode(QwtPicker::AlwaysOn);
	return QwtPicker::end(ok);
}

} // namespace PLV
