/*	Keeps a fixed aspect ratio between the bottom and the left axis of a chart, the ratio
	taken from the axes' units (x in m and y in mm gives the factor 1000).
*/
#ifndef Plv_PlotRescalerH
#define Plv_PlotRescalerH

#include <qwt_plot_rescaler.h>

#include "Plv_Export.h"

namespace PLV {

class Chart;

/*! The chart's rescaler; switched off until the chart enables it. */
class PLV_EXPORT PlotRescaler : public QwtPlotRescaler {
public:
	explicit PlotRescaler(Chart * chart);
	/*! Left: the left axis follows the bottom one; else the bottom axis follows the left one. */
	void setAdjustingLeftAxis(bool left);
	/*! Added to both bounds of every synchronised interval. */
	void setOffset(double offset) { m_offset = offset; }
	double offset() const { return m_offset; }

protected:
	QwtInterval syncScale(int axis, const QwtInterval & reference, const QSize & size) const override;

private:
	double	m_offset = 0;
	Chart *	m_chart = nullptr;
};

} // namespace PLV

#endif // Plv_PlotRescalerH
