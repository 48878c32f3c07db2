/*
 * Paints a white page outline fitted into the widget and lets the chart render itself into it at
 * export size, with the painter scaling the result down or up. The chart is switched to its export
 * state before the rendering and reset after it, so the two calls have to stay paired.
 */
#include "Plv_ChartRenderWidget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <qwt_plot_renderer.h>

#include "Plv_Chart.h"

namespace PLV {

double logicalScreenDpi(QWidget * widget, const QPoint & point) {
	QScreen * screen = nullptr;
	if (widget != nullptr)
		screen = widget->screen();
	// The static screen lookups need an application object, so each fallback checks for one first.
	if (screen == nullptr && QGuiApplication::instance() != nullptr)
		screen = QGuiApplication::screenAt(point);
	if (screen == nullptr && QGuiApplication::instance() != nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen == nullptr)
		return 96;
	const double dpi = screen->logicalDotsPerInch();
	return dpi > 0 ? dpi : 96;
}


ChartRenderWidget::ChartRenderWidget(QWidget * parent) : QWidget(parent) {}


QSize ChartRenderWidget::previewSize(const QSize & widgetSize, double aspectRatio) {
	int w = widgetSize.width();
	int h = widgetSize.height();
	// A 400 x 300 widget with ratio 2 gives d = 200, below 300, so the outline is 400 x 200; with
	// ratio 1, d = 400 is too high and the width shrinks to 300.
	const int d = static_cast<int>(w / aspectRatio);
	if (d < h)
		h = d;
	else
		w = static_cast<int>(h * aspectRatio);
	return QSize(w, h);
}


void ChartRenderWidget::paintEvent(QPaintEvent * event) {
	QWidget::paintEvent(event);
	if (m_chart == nullptr)
		return;
	const QSize outline = previewSize(size(), m_aspectRatio);
	const int w = outline.width();
	const int h = outline.height();

	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(QwtPlotRenderer::DiscardFlags(m_discardFlags));
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);

	QPainter painter(this);
	painter.setPen(QPen());
	painter.drawRect(0, 0, w, h);
	const QRect inner(1, 1, w - 2, h - 2);
	painter.fillRect(inner, Qt::white);

	m_chart->prepareForVectorExport(!(m_discardFlags & QwtPlotRenderer::DiscardLegend), m_dataReduction);
	const int dpi = static_cast<int>(logicalScreenDpi(this, QPoint(0, 0)));
	// The window is the export size in logical pixels: 254 mm at 96 dpi is 960. Mapping it onto
	// the inner rectangle keeps fonts and spacings in proportion to the exported page.
	const QRect window(0, 0, static_cast<int>(m_sizeMM.width() / 25.4 * dpi), static_cast<int>(m_sizeMM.height() / 25.4 * dpi));
	painter.setWindow(window);
	painter.setViewport(inner);
	painter.setRenderHint(QPainter::Antialiasing, true);
	m_chart->renderForExport(renderer, &painter, window);
	painter.end();
	m_chart->resetAfterVectorExport();
}

} // namespace PLV
