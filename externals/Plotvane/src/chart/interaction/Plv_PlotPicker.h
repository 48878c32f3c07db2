/*	A picker on a chart canvas with the chart's position text, hidden while selecting. */
#ifndef Plv_PlotPickerH
#define Plv_PlotPickerH

#include <qwt_plot_picker.h>

#include "Plv_Export.h"
#include "Plv_PlotPickerText.h"

namespace PLV {

/*! Plot picker showing the chart's position text while not selecting. */
class PLV_EXPORT PlotPicker : public QwtPlotPicker, public PlotPickerText {
	Q_OBJECT
public:
	PlotPicker(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * xChartAxis);

	/*! The position text for the current rubber band. */
	QwtText trackerText(const QPoint & pos) const override;

protected:
	/*! No position text while selecting. */
	void begin() override;
	/*! The position text again. */
	bool end(bool ok = true) override;
};

} // namespace PLV

#endif // Plv_PlotPickerH
