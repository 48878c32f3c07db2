/*
 * Drives one PlotCurve of a line chart over x and y arrays that belong to the caller. The series
 * remembers the array pointers and marker settings, while pen, brush and style live in the curve.
 * setData() stores the pointers and offers them to the curve, which refuses them while locked;
 * updateBoundaryRect() offers them again. After a setData() during a lock, call unlockSeries() and
 * then updateBoundaryRect(), or the curve goes on with its former arrays.
 */
#include "Plv_LineSeries.h"

#include <qwt_symbol.h>

#include "Plv_Chart.h"
#include "Plv_PlotCurve.h"

namespace PLV {

namespace {
/*! The one sample at (0, 0) of an empty series. */
const double EMPTY_X[1] = {0.0};
const double EMPTY_Y[1] = {0.0};
}

LineSeries::LineSeries(Chart * chart, int n, const double * x, const double * y, const QString & title,
					   bool nanCheck, QColor color)
	: ChartSeries(new PlotCurve(title), chart)
{
	setData(n, x, y);
	setColor(color);
	PlotCurve * c = plotCurve();
	c->setBrush(Qt::NoBrush);
	c->setNaNCheck(nanCheck);
	c->setCurveFitter(new DataReductionCurveFitter);
}

// No arrays are set here, so the curve has no samples until setData() is called.
LineSeries::LineSeries(Chart * chart, const QString & title, bool nanCheck)
	: ChartSeries(new PlotCurve(title), chart)
{
	setColor(Qt::black);
	PlotCurve * c = plotCurve();
	c->setBrush(Qt::NoBrush);
	c->setNaNCheck(nanCheck);
	// The curve takes ownership of the fitter.
	c->setCurveFitter(new DataReductionCurveFitter);
}

PlotCurve * LineSeries::plotCurve() const {
	return static_cast<PlotCurve *>(m_ser);
}

const PlotCurve * LineSeries::curve() const {
	return plotCurve();
}

void LineSeries::replotChart() {
	if (m_chart != nullptr)
		m_chart->replot();
}

bool LineSeries::setData(int n, const double * x, const double * y) {
	if (m_ser == nullptr)
		return false;
	// The curve keeps pointers, so the placeholder sample has to be in static storage. A negative
	// count or a null array ends here as well.
	if (n <= 0 || x == nullptr || y == nullptr) {
		m_n = 1;
		m_x = EMPTY_X;
		m_y = EMPTY_Y;
	}
	else {
		m_n = n;
		m_x = x;
		m_y = y;
	}
	QString error;
	return plotCurve()->setRawSamples(m_x, m_y, m_n, error);
}

void LineSeries::updateBoundaryRect() {
	if (m_ser != nullptr)
		plotCurve()->setRawSamples(m_x, m_y, m_n);
}

void LineSeries::lockSeries() {
	// Locks are counted in the curve, so each one needs its own unlockSeries().
	if (m_ser != nullptr)
		plotCurve()->lockData();
}

void LineSeries::unlockSeries() {
	if (m_ser != nullptr)
		plotCurve()->unlockData();
}

QPen LineSeries::pen() const {
	if (m_ser == nullptr) {
		Chart::reportFailedPrecondition("[LineSeries::pen]", "m_ser");
		return QPen();
	}
	// color() and width() read through this method and so give the default pen's values without an
	// item.
	return plotCurve()->pen();
}

QColor LineSeries::color() const {
	return pen().color();
}

int LineSeries::width() const {
	return pen().width();
}

const QBrush & LineSeries::brush() const {
	return plotCurve()->brush();
}

void LineSeries::setPen(const QPen & pen) {
	if (m_ser == nullptr) {
		Chart::reportFailedPrecondition("[LineSeries::setPen]", "m_ser");
		return;
	}
	plotCurve()->setPen(pen);
	replotChart();
}

void LineSeries::setColor(const QColor & color) {
	if (m_ser == nullptr) {
		Chart::reportFailedPrecondition("[LineSeries::setColor]", "m_ser");
		return;
	}
	// Works on a copy of the current pen, so width and line style survive the colour change.
	QPen p = plotCurve()->pen();
	p.setColor(color);
	plotCurve()->setPen(p);
	replotChart();
}

void LineSeries::setLineWidth(int width) {
	if (m_ser == nullptr) {
		Chart::reportFailedPrecondition("[LineSeries::setLineWidth]", "m_ser");
		return;
	}
	QPen p = plotCurve()->pen();
	p.setWidth(width);
	plotCurve()->setPen(p);
	replotChart();
}

void LineSeries::setBrush(const QBrush & brush) {
	plotCurve()->setBrush(brush);
}

void LineSeries::setType(QwtPlotCurve::CurveStyle style) {
	if (plotCurve()->style() == style)
		return;
	// A change of style drops the brush, so setBrush() has to come after setType(). Setting the
	// same style again keeps the brush.
	plotCurve()->setBrush(Qt::NoBrush);
	plotCurve()->setStyle(style);
	replotChart();
}

void LineSeries::setInverted(bool inverted) {
	plotCurve()->setCurveAttribute(QwtPlotCurve::Inverted, inverted);
	replotChart();
}

void LineSeries::setLegendIconStyle(int style) {
	const bool on = style != 0;
	// With both attributes off, PlotCurve::legendIcon() falls back to a filled box for a curve
	// with a line style, unless LegendShowBrush is set.
	plotCurve()->setLegendAttribute(QwtPlotCurve::LegendShowLine, on);
	plotCurve()->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, on);
}

void LineSeries::setLegendIconSize(const QSize & size) {
	// A dimension of 0 or less keeps its current value: (0, 12) on an 8 by 8 icon gives 8 by 12.
	QSize s = plotCurve()->legendIconSize();
	if (size.height() > 0)
		s.setHeight(size.height());
	if (size.width() > 0)
		s.setWidth(size.width());
	plotCurve()->setLegendIconSize(s);
}

void LineSeries::setLegendIconVisible(bool visible) {
	setShowInLegend(visible);
}

void LineSeries::setMarkerStyle(int style) {
	if (style == m_markerStyle)
		return;
	m_markerStyle = style;
	updateMarker();
	replotChart();
}

void LineSeries::setMarkerColor(const QColor & color) {
	if (color == m_markerColor)
		return;
	m_markerColor = color;
	updateMarker();
	replotChart();
}

void LineSeries::setMarkerSize(unsigned int size) {
	if (size == m_markerSize)
		return;
	m_markerSize = size;
	updateMarker();
	replotChart();
}

void LineSeries::setMarkerFilled(bool filled) {
	if (filled == m_markerFilled)
		return;
	m_markerFilled = filled;
	updateMarker();
	replotChart();
}

void LineSeries::updateMarker() {
	// Style -1 removes the symbol. Colour, size and fill set meanwhile are only stored and show
	// once a style is chosen.
	if (m_markerStyle == -1) {
		if (plotCurve()->symbol() != nullptr)
			plotCurve()->setSymbol(nullptr);
		return;
	}
	const QPen pen(QBrush(m_markerColor), 1);
	const QBrush brush = m_markerFilled ? QBrush(m_markerColor) : QBrush(Qt::NoBrush);
	const int s = static_cast<int>(m_markerSize);
	// Builds a new symbol on each change; the curve owns it and deletes the one before. The style
	// number is cast unchecked, so it must be a QwtSymbol::Style value.
	plotCurve()->setSymbol(new QwtSymbol(static_cast<QwtSymbol::Style>(m_markerStyle), brush, pen, QSize(s, s)));
}

} // namespace PLV
