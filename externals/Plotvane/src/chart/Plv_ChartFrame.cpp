/*
 * Owns one chart and renders it through QwtPlotRenderer into a caller's painter, at a width the
 * caller picks and a height taken from the chart widget's own proportions.
 */
#include "Plv_ChartFrame.h"

#include <QPainter>
#include <QPaintDevice>

#include <qwt_plot_renderer.h>

#include "Plv_Chart.h"

namespace PLV {

ChartFrame::ChartFrame(QObject * parent) : QObject(parent), m_chart(new Chart) {}


ChartFrame::~ChartFrame() {
	delete m_chart;
}


void ChartFrame::setChartModel(AbstractChartModel * model) {
	m_chart->setModel(model);
}


double ChartFrame::frameHeight(QPaintDevice * paintDevice, double width) const {
	if (paintDevice == nullptr)
		return 0;
	const double w = width > 0 ? width : paintDevice->width();
	const QRect g = m_chart->geometry();
	if (g.width() <= 0)
		return 0;	// no geometry, no aspect ratio
	// A geometry of 400 x 300 and a width of 200 give 200 * 300 / 400 = 150; w is a double, so the
	// division keeps fractions.
	return w * g.height() / g.width();
}


void ChartFrame::drawFrame(QPainter * painter, const QPointF & topLeft, double width) {
	QPaintDevice * device = painter->device();
	if (device == nullptr)
		return;
	const double w = width > 0 ? width : device->width();
	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(QwtPlotRenderer::DiscardBackground);
	renderer.render(m_chart, painter, QRectF(topLeft, QSizeF(w, frameHeight(device, w))));
}

} // namespace PLV
