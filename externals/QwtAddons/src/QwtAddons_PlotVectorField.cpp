/*	Drawing of the vector-field item: mapping, raster filter, arrows. */
#include "QwtAddons_PlotVectorField.h"

#include <cmath>
#include <map>

#include <QPainter>
#include <QPainterPath>

#include <qwt_color_map.h>
#include <qwt_graphic.h>
#include <qwt_scale_map.h>

namespace QwtAddons {

// Turns samples of position and vector into pixel arrows and paints them. drawSeries() passes the
// scale maps to arrows(), which yields one arrow per sample or one mean arrow per raster cell, and
// drawSymbols() then hands each to drawSymbol(), which places, turns and colours the symbol's
// path. Direction comes from the axis scales, while length comes only from arrowLength(), so
// zooming turns arrows but does not stretch them. Setters store a value and call itemChanged(),
// adding legendChanged() where the legend icon depends on it.
double VectorFieldSample::magnitude() const {
	return std::sqrt(vx * vx + vy * vy);
}

VectorFieldArrowSymbol::VectorFieldArrowSymbol(Style style, double headWidth, double headLength, double tailWidth) :
	m_style(style), m_headWidth(headWidth), m_headLength(headLength), m_tailWidth(tailWidth)
{
}

// Builds the arrow along +x so that the caller only has to move and rotate the painter. Thin gives
// an open line with two strokes, Filled a closed outline.
QPainterPath VectorFieldArrowSymbol::path(double length) const {
	QPainterPath p;
	// Limits the head so it never reaches behind the origin: with a head length of 8 and a length
	// of 5 the head becomes 5 and no tail is left.
	const double head = std::min(m_headLength, length);
	const double hw = m_headWidth / 2;
	if (m_style == Thin) {
		p.moveTo(0, 0);
		p.lineTo(length, 0);
		p.moveTo(length - head, -hw);
		p.lineTo(length, 0);
		p.lineTo(length - head, hw);
		return p;
	}
	const double tw = m_tailWidth / 2;
	p.moveTo(0, -tw);
	p.lineTo(length - head, -tw);
	p.lineTo(length - head, -hw);
	p.lineTo(length, 0);
	p.lineTo(length - head, hw);
	p.lineTo(length - head, tw);
	p.lineTo(0, tw);
	p.closeSubpath();
	return p;
}


namespace {

/*! The samples of a vector field; the bounding rectangle spans the positions. */
class VectorFieldData : public QwtArraySeriesData<VectorFieldSample> {
public:
	explicit VectorFieldData(const QVector<VectorFieldSample> & samples = QVector<VectorFieldSample>()) :
		QwtArraySeriesData<VectorFieldSample>(samples) {}
	QRectF boundingRect() const override {
		// A negative width marks a rectangle not yet computed. One sample gives width 0, which
		// counts as computed, and an empty series keeps the invalid rectangle. The cache needs no
		// reset because setSamples() creates a new data object.
		if (d_boundingRect.width() < 0.0) {
			const QVector<VectorFieldSample> & s = d_samples;
			if (s.isEmpty())
				return d_boundingRect;
			double x0 = s[0].x, x1 = s[0].x, y0 = s[0].y, y1 = s[0].y;
			for (const VectorFieldSample & p : s) {
				x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
				y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
			}
			d_boundingRect = QRectF(x0, y0, x1 - x0, y1 - y0);
		}
		return d_boundingRect;
	}
};

} // namespace

PlotVectorField::PlotVectorField(const QString & title) :
	QwtPlotSeriesItem(QwtText(title)), m_symbol(new VectorFieldArrowSymbol)
{
	// The series store takes ownership of the data and deletes the previous object when it is
	// replaced.
	setData(new VectorFieldData());
	setItemAttribute(QwtPlotItem::Legend, true);
	setItemAttribute(QwtPlotItem::AutoScale, true);
	setZ(20);
}

PlotVectorField::~PlotVectorField() = default;

void PlotVectorField::setSamples(const QVector<VectorFieldSample> & samples) {
	setData(new VectorFieldData(samples));
}

void PlotVectorField::setPaintAttribute(PaintAttribute attribute, bool on) {
	if (on)
		m_attributes |= attribute;
	else
		m_attributes &= ~attribute;
	itemChanged();
}

bool PlotVectorField::testPaintAttribute(PaintAttribute attribute) const {
	return (m_attributes & attribute) != 0;
}

void PlotVectorField::setRasterSize(int pixels) {
	// arrows() divides by this size, so it must not fall below 1.
	m_rasterSize = std::max(1, pixels);
	itemChanged();
}

void PlotVectorField::setMagnitudeRange(const QwtInterval & range) {
	m_magnitudeRange = range;
	itemChanged();
}

void PlotVectorField::setMagnitudeScaleFactor(double factor) {
	m_scaleFactor = factor;
	itemChanged();
}

double PlotVectorField::arrowLength(double magnitude) const {
	return magnitude * m_scaleFactor;
}

void PlotVectorField::setSymbol(VectorFieldArrowSymbol * symbol) {
	// Keeps m_symbol non-null, which drawSymbol() and legendIcon() rely on when they dereference
	// it without a test.
	m_symbol.reset(symbol != nullptr ? symbol : new VectorFieldArrowSymbol);
	itemChanged();
	legendChanged();
}

void PlotVectorField::setIndicatorOrigin(IndicatorOrigin origin) {
	m_origin = origin;
	itemChanged();
}

void PlotVectorField::setColorMap(QwtColorMap * colorMap) {
	m_colorMap.reset(colorMap);
	itemChanged();
	legendChanged();
}

void PlotVectorField::setPen(const QPen & pen) {
	m_pen = pen;
	itemChanged();
	legendChanged();
}

void PlotVectorField::setBrush(const QBrush & brush) {
	m_brush = brush;
	itemChanged();
	legendChanged();
}

QColor PlotVectorField::arrowColor(double magnitude) const {
	// An invalid range cannot be mapped to colours, so the pen's colour is used even when a colour
	// map is set.
	if (m_colorMap != nullptr && m_magnitudeRange.isValid())
		return QColor::fromRgba(m_colorMap->rgb(m_magnitudeRange, magnitude));
	return m_pen.color();
}

QVector<PlotVectorField::Arrow> PlotVectorField::arrows(const QwtScaleMap & xMap, const QwtScaleMap & yMap,
														const QRectF & canvasRect, int from, int to) const {
	QVector<Arrow> result;
	const QwtSeriesData<VectorFieldSample> * series = data();
	if (series == nullptr)
		return result;
	// A negative end means up to the last sample. For an empty series it stays -1, so neither loop
	// runs from index 0.
	if (to < 0)
		to = static_cast<int>(series->size()) - 1;
	// pixels per plot unit along each axis, with the screen's y downwards
	auto pixelsPerUnit = [](const QwtScaleMap & m) {
		// The sign is kept on purpose: a y axis of 0..10 mapped to pixels 500..0 gives -50, which
		// turns upward vectors into negative screen y. Equal scale ends give 0 instead of a
		// division by zero.
		return m.s2() != m.s1() ? (m.p2() - m.p1()) / (m.s2() - m.s1()) : 0.0;
	};
	const double sx = pixelsPerUnit(xMap);
	const double sy = pixelsPerUnit(yMap);
	auto toArrow = [&](double px, double py, double u, double v) {
		Arrow a;
		a.pos = QPointF(px, py);
		a.magnitude = std::sqrt(u * u + v * v);
		// direction on the screen (negative pixels per unit for y upwards)
		double ex = u * sx, ey = v * sy;
		double len = std::sqrt(ex * ex + ey * ey);
		double pixels = arrowLength(a.magnitude);
		// Normalises the screen direction, then applies the pixel length. With sy = -50, a vector
		// (0, 2) and a scale factor of 20, ey is -100, len 100 and pixels 40, so dy is -40. A zero
		// vector yields a zero arrow, which drawSymbol() skips.
		a.dx = len > 0 ? ex / len * pixels : 0;
		a.dy = len > 0 ? ey / len * pixels : 0;
		return a;
	};
	if (!testPaintAttribute(FilterVectors)) {
		for (int i = from; i <= to; ++i) {
			VectorFieldSample s = series->sample(static_cast<size_t>(i));
			result.push_back(toArrow(xMap.transform(s.x), yMap.transform(s.y), s.vx, s.vy));
		}
		return result;
	}
	// the mean of every raster cell, drawn at the cell's centre
	struct Cell { double u = 0, v = 0; int n = 0; };
	std::map<std::pair<int, int>, Cell> cells;
	const double n = m_rasterSize;
	for (int i = from; i <= to; ++i) {
		VectorFieldSample s = series->sample(static_cast<size_t>(i));
		double px = xMap.transform(s.x) - canvasRect.left(), py = yMap.transform(s.y) - canvasRect.top();
		// Samples off the canvas must not enter a mean. Dropping negative offsets also makes the
		// integer casts below round down, so cells left of or above the canvas cannot merge into
		// column or row 0.
		if (px < 0 || py < 0 || px >= canvasRect.width() || py >= canvasRect.height())
			continue;
		// With a raster of 50, a sample at offset (175, 75) falls into cell (3, 1), whose centre
		// is again (175, 75).
		Cell & c = cells[std::make_pair(static_cast<int>(px / n), static_cast<int>(py / n))];
		c.u += s.vx;
		c.v += s.vy;
		++c.n;
	}
	for (const auto & kv : cells) {
		double cx = canvasRect.left() + (kv.first.first + 0.5) * n;
		double cy = canvasRect.top() + (kv.first.second + 0.5) * n;
		// Averages the components, not the magnitudes, so opposite vectors cancel: (1, 0) and (-1,
		// 0) give magnitude 0 and no visible arrow. The count is at least 1 because a cell is
		// created only when a sample is added.
		result.push_back(toArrow(cx, cy, kv.second.u / kv.second.n, kv.second.v / kv.second.n));
	}
	return result;
}

void PlotVectorField::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								 const QRectF & canvasRect, int from, int to) const {
	drawSymbols(painter, arrows(xMap, yMap, canvasRect, from, to));
}

void PlotVectorField::drawSymbols(QPainter * painter, const QVector<Arrow> & arrowList) const {
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
	for (const Arrow & a : arrowList)
		drawSymbol(painter, a.pos.x(), a.pos.y(), a.dx, a.dy, a.magnitude);
	painter->restore();
}

void PlotVectorField::drawSymbol(QPainter * painter, double x, double y, double vx, double vy, double magnitude) const {
	const double length = std::sqrt(vx * vx + vy * vy);
	if (length <= 0)
		return;
	double shift = 0; // along the arrow, where its tail begins relative to the position
	// For a length of 40 the tail starts at -40 for OriginHead, -20 for OriginCenter and 0 for
	// OriginTail.
	if (m_origin == OriginHead)
		shift = -length;
	else if (m_origin == OriginCenter)
		shift = -length / 2;
	painter->save();
	painter->translate(x, y);
	// Both atan2 and the painter work with y downwards here, so (0, -40) gives -90 degrees and
	// points up. The shift has to follow the rotation to run along the arrow rather than along the
	// screen's x axis.
	painter->rotate(std::atan2(vy, vx) * 180.0 / M_PI);
	painter->translate(shift, 0);
	QPen pen = m_pen;
	QBrush brush = m_brush;
	if (m_colorMap != nullptr) {
		QColor c = arrowColor(magnitude);
		// Only the colour of the pen changes, so its width and style survive, whereas the brush is
		// replaced as a whole by a solid one.
		pen.setColor(c);
		brush = QBrush(c);
	}
	painter->setPen(pen);
	// The thin path is open, and a brush would fill the area between its head strokes.
	painter->setBrush(m_symbol->style() == VectorFieldArrowSymbol::Filled ? brush : QBrush(Qt::NoBrush));
	painter->drawPath(m_symbol->path(length));
	painter->restore();
}

QRectF PlotVectorField::boundingRect() const {
	// Covers the sample positions only. Arrow lengths are in pixels and do not widen the range
	// used for autoscaling.
	return dataRect();
}

QwtGraphic PlotVectorField::legendIcon(int, const QSizeF & size) const {
	QwtGraphic icon;
	icon.setDefaultSize(size);
	if (size.isEmpty())
		return icon;
	QPainter painter(&icon);
	painter.setRenderHint(QPainter::Antialiasing, true);
	// The icon shows the colour at the middle of the range, for example at 0.5 for 0..1.
	const double mid = m_magnitudeRange.isValid() ? (m_magnitudeRange.minValue() + m_magnitudeRange.maxValue()) / 2 : 0;
	QPen pen = m_pen;
	QBrush brush = m_brush;
	if (m_colorMap != nullptr) {
		pen.setColor(arrowColor(mid));
		brush = QBrush(arrowColor(mid));
	}
	painter.setPen(pen);
	painter.setBrush(m_symbol->style() == VectorFieldArrowSymbol::Filled ? brush : QBrush(Qt::NoBrush));
	painter.translate(1, size.height() / 2);
	// The arrow spans the icon's width less one pixel on each side, so a width of 20 gives a
	// length of 18, whatever the scale factor and indicator origin are.
	painter.drawPath(m_symbol->path(size.width() - 2));
	return icon;
}

} // namespace QwtAddons
