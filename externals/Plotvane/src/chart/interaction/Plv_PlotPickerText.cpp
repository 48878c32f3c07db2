/*
 * Converts a canvas pixel to plot coordinates and formats them with their units. The rubber band
 * first selects which coordinates appear; a colour grid as the chart's first series then replaces
 * that choice if a value unit is set. The result is rich text, so markup in a unit is rendered.
 */
#include "Plv_PlotPickerText.h"

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include "Plv_Chart.h"
#include "Plv_ChartAxis.h"
#include "Plv_ColorGridSeries.h"
#include "Plv_PlotSpectrogram.h"

namespace PLV {

namespace {
/*! A unit text that names a unit. */
bool present(const QString & unit) {
	return !unit.isEmpty() && unit != "undefined";
}
QString part(double value, const QString & unit) {
	// The L prints the number in the default locale's notation, with its decimal and group
	// separators.
	return QString("%L1 %2").arg(value, 0, 'g').arg(unit);
}
} // namespace

QwtText PlotPickerText::composeTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand,
										   const QPoint & pos) const {
	if (!m_enabled || plot == nullptr)
		return QwtText();
	const double x = plot->canvasMap(QwtPlot::xBottom).invTransform(pos.x());
	const double yL = plot->canvasMap(QwtPlot::yLeft).invTransform(pos.y());
	const double yR = plot->canvasMap(QwtPlot::yRight).invTransform(pos.y());
	QString xPart = part(x, m_xUnit);
	if (m_xAxis != nullptr && m_xAxis->isDateTime())
		xPart = m_xAxis->label(x, 1).text();
	const QString leftPart = part(yL, m_yLeftUnit);
	const QString rightPart = part(yR, m_yRightUnit);
	const bool right = present(m_yRightUnit);
	QString text;
	switch (rubberBand) {
		case QwtPicker::HLineRubberBand:
			text = xPart;
			break;
		case QwtPicker::VLineRubberBand:
			text = right ? QString("%1, %2").arg(leftPart, rightPart) : leftPart;
			break;
		default:
			text = right ? QString("%1, %2, %3").arg(xPart, leftPart, rightPart) : QString("%1, %2").arg(xPart, leftPart);
			break;
	}
	// With a grid the text is x, left y and value for every rubber band, and a right y is dropped
	// even if it has a unit.
	if (present(m_valueUnit)) {
		const Chart * chart = qobject_cast<const Chart *>(plot);
		const ColorGridSeries * grid =
			chart == nullptr ? nullptr : dynamic_cast<const ColorGridSeries *>(chart->seriesAt(0));
		if (grid != nullptr) {
			// NaN means that the grid has no value at this point; the coordinates are still shown,
			// without a value part.
			const double v = grid->spectrogram()->value(x, yL);
			if (std::isnan(v))
				text = QString("%1, %2").arg(xPart, leftPart);
			else
				text = QString("%1, %2, %3").arg(xPart, leftPart, part(v, m_valueUnit));
		}
	}
	return QwtText(text, QwtText::RichText);
}

} // namespace PLV
