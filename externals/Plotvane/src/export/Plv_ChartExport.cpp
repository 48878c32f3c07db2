/*	The chart's export states (thin pens for vector output, the in-canvas legend as the
	export asks), its rendering onto a painter, upright or turned, and the clipboard copies.
*/
#include "Plv_Chart.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QMargins>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <qwt_plot_grid.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include <EmfPaintDevice.h>

#include "Plv_AbstractChartModel.h"
#include "Plv_LegendItem.h"
#include "Plv_LineSeries.h"
#include "Plv_PlotCurve.h"
#include "Plv_PlotScaleItem.h"

namespace PLV {

namespace {

/*! Scale draws take whole pen widths: 0 is the thinnest (cosmetic) line. */
const int THIN_SCALE_PEN_WIDTH = 0;

} // namespace


void Chart::prepareForBitmapExport(bool showLegend) {
	if (m_legendItem == nullptr)
		return;
	const bool modelShows = m_model != nullptr && m_model->data(AbstractChartModel::LegendVisible).toBool();
	m_legendItem->setVisible(modelShows && showLegend);
}


void Chart::resetAfterBitmapExport() {
	if (m_legendItem == nullptr)
		return;
	m_legendItem->setVisible(m_model != nullptr && m_model->data(AbstractChartModel::LegendVisible).toBool());
}


void Chart::prepareForVectorExport(bool showLegend, bool reduceData) {
	QPen major = m_grid->majorPen();
	major.setWidthF(0.5);
	m_grid->setMajorPen(major);
	QPen minor = m_grid->minorPen();
	minor.setWidthF(0.5);
	m_grid->setMinorPen(minor);

	if (m_legendItem != nullptr) {
		const bool modelShows = m_model != nullptr && m_model->data(AbstractChartModel::LegendVisible).toBool();
		m_legendItem->setVisible(modelShows && showLegend);
		if (m_model != nullptr && m_model->data(AbstractChartModel::LegendHasFrame).toBool()) {
			QPen border;
			border.setWidthF(0.5);
			m_legendItem->setBorderPen(border);
		}
	}

	const int axes[] = {QwtPlot::yLeft, QwtPlot::yRight, QwtPlot::xBottom};
	for (int a : axes)
		axisWidget(a)->scaleDraw()->setPenWidth(THIN_SCALE_PEN_WIDTH);
	for (PlotScaleItem * item : m_insideScales)
		item->scaleDraw()->setPenWidth(THIN_SCALE_PEN_WIDTH);

	if (m_model != nullptr && m_model->chartType() == ChartSeriesInfos::LineSeries) {
		for (ChartSeries * s : m_series) {
			if (s->type() == ChartSeriesInfos::LineSeries)
				static_cast<LineSeries *>(s)->plotCurve()->setCurveAttribute(QwtPlotCurve::Fitted, reduceData);
		}
	}

	QPalette pal = palette();
	pal.setColor(QPalette::Window, Qt::white);
	setPalette(pal);
}


void Chart::resetAfterVectorExport() {
	// the model holds twice the pen width
	int majorWidth = 1;
	int minorWidth = 1;
	if (m_model != nullptr) {
		majorWidth = static_cast<int>(m_model->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisGridPenWidth).toInt() / 2.0);
		minorWidth = static_cast<int>(m_model->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisMinorGridPenWidth).toInt() / 2.0);
	}
	QPen major = m_grid->majorPen();
	major.setWidth(majorWidth);
	m_grid->setMajorPen(major);
	QPen minor = m_grid->minorPen();
	minor.setWidth(minorWidth);
	m_grid->setMinorPen(minor);

	if (m_legendItem != nullptr) {
		m_legendItem->setVisible(m_model != nullptr && m_model->data(AbstractChartModel::LegendVisible).toBool());
		if (m_model != nullptr && m_model->data(AbstractChartModel::LegendHasFrame).toBool())
			m_legendItem->setBorderPen(QPen(Qt::black));
	}

	const int axes[] = {QwtPlot::yLeft, QwtPlot::yRight, QwtPlot::xBottom};
	for (int a : axes)
		axisWidget(a)->scaleDraw()->setPenWidth(1);
	for (PlotScaleItem * item : m_insideScales)
		item->scaleDraw()->setPenWidth(1);

	if (m_model != nullptr && m_model->chartType() == ChartSeriesInfos::LineSeries) {
		for (ChartSeries * s : m_series) {
			if (s->type() == ChartSeriesInfos::LineSeries)
				static_cast<LineSeries *>(s)->plotCurve()->setCurveAttribute(QwtPlotCurve::Fitted, false);
		}
	}

	QPalette pal = palette();
	pal.setColor(QPalette::Window, QPalette().color(QPalette::Window));
	setPalette(pal);
}


void Chart::render(QPainter * painter, const QPointF & position, bool upright, QwtPlotRenderer::LayoutFlag layoutFlag,
				   const QFlags<QwtPlotRenderer::DiscardFlag> & discardFlags)
{
	// the divisions of date-time axes for the size drawn, with the fonts of the painter's device
	fitDateAxes(painter->device());
	updateAxes();
	prepareForVectorExport(true, false);
	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(discardFlags);
	renderer.setLayoutFlag(layoutFlag, true);
	QRectF rect(position, QSizeF(size()));
	painter->save();
	// the renderer keeps the contents margins only when it paints the background; without them
	// the labels at the ends of the scales (and their descenders) fall outside the chart's rectangle
	const QMargins margins = discardFlags.testFlag(QwtPlotRenderer::DiscardBackground) ? contentsMargins() : QMargins();
	if (!upright) {
		// turned about the position: the rectangle lies left of the new origin, so that after
		// the turn it hangs below the position (also when its x is not 0)
		painter->translate(position);
		rect = QRectF(-rect.height(), 0, rect.height(), rect.width());
		painter->rotate(-90);
	}
	rect = rect.marginsRemoved(QMarginsF(margins));
	renderer.render(this, painter, rect);
	painter->restore();
	resetAfterVectorExport();
}


void Chart::renderForExport(QwtPlotRenderer & renderer, QPainter * painter, const QRectF & target) {
	const double pad = std::max(2.0, std::round(std::min(target.width(), target.height()) / 100));
	if (!renderer.testDiscardFlag(QwtPlotRenderer::DiscardBackground))
		painter->fillRect(target, palette().brush(backgroundRole()));
	renderer.render(this, painter, target.adjusted(pad, pad, -pad, -pad));
}


void Chart::copyToClipboardAsPixmap() {
	const QPixmap pixmap = grab();
	QApplication::clipboard()->setPixmap(pixmap);
	QMessageBox::information(this, QString(), tr("Image has been copied to the clipboard."), QMessageBox::Ok);
}


void Chart::copyToClipboardAsEMF() {
	QwtPlotRenderer renderer;
	renderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground, true);
	renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground, true);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales, true);
	const double ratio = logicalDpiX() > 0 ? static_cast<double>(physicalDpiX()) / logicalDpiX() : 1.0;
	const QSize emfSize(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
	EmfPaintDevice device(emfSize);
	if (physicalDpiX() > 0)
		device.setResolution(physicalDpiX());
	prepareForVectorExport(true, true);
	{
		QPainter painter(&device);
		renderer.render(this, &painter, QRectF(0, 0, emfSize.width(), emfSize.height()));
	}
	resetAfterVectorExport();
	// the device completes the clipboard picture when it goes out of scope
}

} // namespace PLV
