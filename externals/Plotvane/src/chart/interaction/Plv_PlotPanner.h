/*	Panning on a chart canvas; the new ranges go into the chart model. */
#ifndef Plv_PlotPannerH
#define Plv_PlotPannerH

#include <qwt_plot_panner.h>

#include "Plv_Export.h"

namespace PLV {

/*! The chart's panner. */
class PLV_EXPORT PlotPanner : public QwtPlotPanner {
	Q_OBJECT
public:
	explicit PlotPanner(QWidget * canvas);

public slots:
	/*! Shifts the plot's scales, then writes the visible axes' ranges into the model. */
	void moveCanvas(int dx, int dy) override;
};

} // namespace PLV

#endif // Plv_PlotPannerH
