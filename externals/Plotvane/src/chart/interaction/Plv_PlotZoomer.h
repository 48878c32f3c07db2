/*	Rectangle zoom on a chart canvas that writes the zoomed ranges into the chart model
	instead of setting the plot axes itself; the chart follows the model. Can pick one point
	(for a marker) and then zooms again.
*/
#ifndef Plv_PlotZoomerH
#define Plv_PlotZoomerH

#include <qwt_plot_zoomer.h>

#include "Plv_Export.h"
#include "Plv_PlotPickerText.h"

namespace PLV {

class ChartAxis;

/*! The chart's zoomer on the bottom and left axes. */
class PLV_EXPORT PlotZoomer : public QwtPlotZoomer, public PlotPickerText {
	Q_OBJECT
public:
	PlotZoomer(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * xChartAxis);

	/*! The next click is a point selection (signal selected(QPointF)); then zooming resumes. */
	void enablePickMarkerPositionMode();
	bool pickMarkerPositionMode() const { return m_pickMarkerPosition; }

	/*! Qwt's minimum, with a tiny height on a logarithmic left axis. */
	QSizeF minZoomSize() const override;

	/*! The position text for the current rubber band. */
	QwtText trackerText(const QPoint & pos) const override;

protected:
	void begin() override;
	bool end(bool ok = true) override;
	/*! A drag smaller than 10 pixels in both directions is no zoom; zooms are at least 51 x 51. */
	bool accept(QPolygon & selection) const override;
	/*! Writes the zoom rectangle into the model. */
	void rescale() override;

private:
	bool				m_pickMarkerPosition = false;
};

} // namespace PLV

#endif // Plv_PlotZoomerH
