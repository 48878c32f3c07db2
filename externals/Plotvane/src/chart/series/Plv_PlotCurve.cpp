/*
 * Draws a curve straight from arrays it doesn't own and shuts off access to them while a lock
 * count is above 0. Under a lock the accessors answer with placeholders, setRawSamples() refuses
 * new arrays, and drawing and tracking do nothing. Unlocked, drawSeries() hands Qwt either the
 * whole range or, with the NaN check on, one run of valid samples after the other. The remaining
 * classes thin out curve points, fix a layout option and copy a marker record into a Qwt marker.
 */
#include "Plv_PlotCurve.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <QPainter>

#include <qwt_graphic.h>
#include <qwt_painter.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

namespace PLV {

namespace {

const char * const DISABLED = "Do not call this! Method disabled by private overload.";

} // namespace


PlotCurve::PlotCurve() : QwtPlotCurve(), m_emptyData(new SeriesDataEmpty) { setTrackerEnabled(true); }
PlotCurve::PlotCurve(const QString & title) : QwtPlotCurve(title), m_emptyData(new SeriesDataEmpty) {
	setTrackerEnabled(true);
}
PlotCurve::PlotCurve(const QwtText & title) : QwtPlotCurve(title), m_emptyData(new SeriesDataEmpty) {
	setTrackerEnabled(true);
}


PlotCurve::~PlotCurve() {
	// The placeholder is lent out by data() but never handed to the Qwt base as its series data,
	// so it has to be deleted here.
	delete m_emptyData;
}


QwtSeriesData<QPointF> * PlotCurve::data() {
	// Qwt's own data() is not virtual: a call through a QwtPlotCurve pointer gets the real data
	// despite the lock.
	if (m_lockCount > 0)
		return m_emptyData;
	return QwtPlotCurve::data();
}


const QwtSeriesData<QPointF> * PlotCurve::data() const {
	if (m_lockCount > 0)
		return m_emptyData;
	return QwtPlotCurve::data();
}


size_t PlotCurve::dataSize() const {
	if (m_lockCount > 0)
		return 0;
	return QwtPlotCurve::dataSize();
}


QRectF PlotCurve::dataRect() const {
	// Qwt's autoscaling skips a rectangle of negative width or height, so a locked curve doesn't
	// affect the axes.
	if (m_lockCount > 0)
		return QRectF(1, 1, -2, -2);
	return QwtPlotCurve::dataRect();
}


double PlotCurve::x(int index) const {
	if (m_lockCount > 0)
		return 0;
	// The index is not checked; it must be below dataSize().
	return QwtPlotCurve::data()->sample(static_cast<size_t>(index)).x();
}


double PlotCurve::y(int index) const {
	if (m_lockCount > 0)
		return 0;
	return QwtPlotCurve::data()->sample(static_cast<size_t>(index)).y();
}


void PlotCurve::setRawSamples(const double * xData, const double * yData, int size) {
	// The arrays are dropped, not kept for later, so the caller has to hand them over again after
	// unlocking.
	if (m_lockCount > 0)
		return;
	QwtPlotCurve::setRawSamples(xData, yData, size);
}


bool PlotCurve::setRawSamples(const double * xData, const double * yData, int size, QString & errorText) {
	if (m_lockCount > 0) {
		errorText = "curve is locked";
		return false;
	}
	QwtPlotCurve::setRawSamples(xData, yData, size);
	return true;
}


QRectF PlotCurve::boundingRect() const {
	if (m_lockCount > 0)
		return QRectF(1, 1, -2, -2);
	// Each axis starts as an inverted range (1 to -1) and keeps it when it has no number, so an
	// all-NaN y still leaves a usable x range. The axes are scanned apart: (1, 5), (2, NaN), (NaN,
	// 3) give x 1 to 2 and y 3 to 5. The scan runs on each call, so values changed in place are
	// seen.
	double xmin = 1, xmax = -1, ymin = 1, ymax = -1;
	bool xFound = false, yFound = false;
	const QwtSeriesData<QPointF> * d = QwtPlotCurve::data();
	const size_t n = QwtPlotCurve::dataSize();
	for (size_t i = 0; i < n; ++i) {
		const QPointF p = d->sample(i);
		if (!std::isnan(p.x())) {
			if (!xFound) { xmin = xmax = p.x(); xFound = true; }
			else { xmin = std::min(xmin, p.x()); xmax = std::max(xmax, p.x()); }
		}
		if (!std::isnan(p.y())) {
			if (!yFound) { ymin = ymax = p.y(); yFound = true; }
			else { ymin = std::min(ymin, p.y()); ymax = std::max(ymax, p.y()); }
		}
	}
	return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax));
}


QwtGraphic PlotCurve::legendIcon(int, const QSizeF & size) const {
	if (size.isEmpty())
		return QwtGraphic();
	QwtGraphic graphic;
	graphic.setDefaultSize(size);
	// Keeps the pen width constant when the legend scales the graphic.
	graphic.setRenderHint(QwtGraphic::RenderPensUnscaled, true);
	QPainter painter(&graphic);
	painter.setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
	const QRectF r(0, 0, size.width(), size.height());
	const bool noAttributes = !testLegendAttribute(QwtPlotCurve::LegendShowLine) &&
		!testLegendAttribute(QwtPlotCurve::LegendShowSymbol) && !testLegendAttribute(QwtPlotCurve::LegendShowBrush);
	if (noAttributes || testLegendAttribute(QwtPlotCurve::LegendShowBrush)) {
		QBrush b = brush();
		// With no legend attribute and no brush, a curve with a line style gets a box in its pen
		// colour, so that its entry isn't blank.
		if (b.style() == Qt::NoBrush && noAttributes && style() != QwtPlotCurve::NoCurve)
			b = QBrush(pen().color(), Qt::SolidPattern);
		if (b.style() != Qt::NoBrush)
			painter.fillRect(r, b);
	}
	if (testLegendAttribute(QwtPlotCurve::LegendShowLine) && pen().style() != Qt::NoPen) {
		QPen pn = pen();
		// Other caps would extend the line beyond its end points at the icon's edges.
		pn.setCapStyle(Qt::FlatCap);
		painter.setPen(pn);
		const double y = 0.5 * size.height();
		QwtPainter::drawLine(&painter, 0.0, y, size.width(), y);
	}
	// a series of symbols without line shows its symbol, whatever the icon style says
	const bool symbolOnly = style() == QwtPlotCurve::NoCurve && symbol() != nullptr && symbol()->style() != QwtSymbol::NoSymbol;
	if ((testLegendAttribute(QwtPlotCurve::LegendShowSymbol) || symbolOnly) && symbol() != nullptr)
		symbol()->drawSymbol(&painter, r);
	return graphic;
}


QwtAddons::TrackerInfo PlotCurve::trackerInfoAt(const QPointF & plotPos) const {
	if (m_lockCount > 0)
		return QwtAddons::TrackerInfo();	// the arrays may be reallocated meanwhile
	return QwtAddons::curveTrackerInfoAt(this, plotPos);
}


QString PlotCurve::trackerValueText(const QwtAddons::TrackerInfo & info) const {
	// 3.14159 becomes "3.14" with two leading blanks; longer numbers are not cut. The title is
	// inserted last, so a "%1" inside it stays plain text.
	return QString("%L1: %2").arg(info.value, 6, 'f', 2, QLatin1Char(' ')).arg(title().text());
}


QString PlotCurve::trackerData() const {
	return title().text();
}


QString PlotCurve::trackerRowText(const QwtAddons::TrackerInfo & info) const {
	return trackerValueText(info);
}


void PlotCurve::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						   const QRectF & canvasRect, int from, int to) const
{
	const size_t n = dataSize();	// 0 while locked: the arrays are not read
	if (m_lockCount > 0 || painter == nullptr || n == 0)
		return;
	// A negative end index means the last sample, as in Qwt. It is resolved here because the loop
	// below needs the real index.
	if (to < 0)
		to = static_cast<int>(n) - 1;
	if (!m_nanCheck) {
		QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
		return;
	}
	const QwtSeriesData<QPointF> * d = QwtPlotCurve::data();
	// Start of the current run of valid samples, -1 outside a run. With a NaN at index 2 of 0 to
	// 5, the runs 0 to 1 and 3 to 5 are drawn apart, which leaves the gap in the line.
	int runStart = -1;
	for (int i = from; i <= to; ++i) {
		const QPointF p = d->sample(static_cast<size_t>(i));
		const bool valid = !std::isnan(p.x()) && !std::isnan(p.y());
		if (valid && runStart < 0)
			runStart = i;
		else if (!valid && runStart >= 0) {
			QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, runStart, i - 1);
			runStart = -1;
		}
	}
	// A run that reaches the end of the range meets no NaN to close it and is drawn here.
	if (runStart >= 0)
		QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, runStart, to);
}


void PlotCurve::drawSymbols(QPainter * painter, const QwtSymbol & symbol, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
							const QRectF & canvasRect, int from, int to) const
{
	QwtPlotCurve::drawSymbols(painter, symbol, xMap, yMap, canvasRect, from, to);
}


// These overloads hide Qwt's setData() from callers of this class. Qwt's own setRawSamples() still
// works, as the base method is not virtual.
void PlotCurve::setData(const QList<double> &, const QList<double> &) { throw std::logic_error(DISABLED); }
void PlotCurve::setData(const QPolygonF &) { throw std::logic_error(DISABLED); }
void PlotCurve::setData(const double *, const double *, int) { throw std::logic_error(DISABLED); }
void PlotCurve::setData(QwtSeriesData<QPointF> *) { throw std::logic_error(DISABLED); }


QPolygonF DataReductionCurveFitter::fitCurve(const QPolygonF & points) const {
	// fitCurve() is const and the tolerance is not: one weeding fitter per tolerance
	double tolerance = 1e-4;
	QPolygonF result;
	for (;;) {
		// Each pass starts from the original points, with tolerances 1e-4, 1e-3, 1e-2 and 0.1, so
		// the errors of the passes don't add up.
		QwtWeedingCurveFitter fitter(tolerance);
		// Chunks are weeded one by one, which bounds the cost on long curves. Each keeps its two
		// ends, so 30000 points in 300 chunks leave at least 600; the tolerance limit below is
		// what ends the loop then.
		fitter.setChunkSize(100);
		result = fitter.fitCurve(points);
		if (result.size() <= 500 || tolerance >= 0.1)
			break;
		tolerance *= 10;
	}
	KOR::message(KOR::FormatText("Data reduction (tol=%3): %1   -> %2\n").arg(points.size()).arg(result.size()).arg(tolerance),
				 KOR::MSG_PROGRESS, "[DataReductionCurveFitter::fitCurve]", 2);
	return result;
}


void PlotLayout::activate(const QwtPlot * plot, const QRectF & rect, Options options) {
	// Adds the flag to the caller's options, which stay in force.
	QwtPlotLayout::activate(plot, rect, options | QwtPlotLayout::IgnoreFrames);
}


void PlotMarker::setProperties(const Marker & m) {
	// The record holds plain values that are cast to Qt and Qwt enums without a check, so they
	// must be valid there.
	setLineStyle(static_cast<QwtPlotMarker::LineStyle>(m.m_markerType));
	setXValue(m.m_xPos);
	setYValue(m.m_yPos);
	setXAxis(m.m_xAxisID);
	setYAxis(m.m_yAxisID);
	QwtText label(m.m_label);
	// The font has to be set before setLabel(), which takes a copy of the text.
	label.setFont(m.m_labelFont);
	setLabel(label);
	setLabelAlignment(static_cast<Qt::Alignment>(m.m_labelAlignment));
	setLabelOrientation(static_cast<Qt::Orientation>(m.m_labelOrientation));
	setSpacing(m.m_spacing);
	setLinePen(m.m_pen);
	setZ(m.m_zOrder);
}

} // namespace PLV
