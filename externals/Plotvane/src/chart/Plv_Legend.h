/*	The legend widget beside the canvas: keeps its labels' spacing for labels created later. */
#ifndef Plv_LegendH
#define Plv_LegendH

#include <qwt_legend.h>
#include <qwt_plot.h>

#include "Plv_Export.h"

namespace PLV {

/*! Legend widget of a chart; inserts itself into the plot at the given position. */
class PLV_EXPORT Legend : public QwtLegend {
	Q_OBJECT
public:
	Legend(QwtPlot * parent, QwtPlot::LegendPosition position);
	/*! Spacing of every label, also of labels created later. */
	void setSpacing(int spacing);
	/*! Maximum number of columns, then a geometry update. */
	void setMaxColumns(unsigned int columns);

public slots:
	/*! Leaves the entries in the order in which the plot gives them. */
	void sortLegend();

protected:
	QWidget * createWidget(const QwtLegendData & data) const override;

private:
	int m_spacing = 5;
};

} // namespace PLV

#endif // Plv_LegendH
