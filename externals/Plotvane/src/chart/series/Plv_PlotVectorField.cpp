/*
 * Draws arrows over construction lines within a single series pass. drawSeries() paints the lines
 * first and then hands over to the base class for the arrows, whose lengths are limited by the
 * arrowLength() override. The limits come from setArrowAttributes(), which also replaces the arrow
 * symbol and the scale factor, so all of these change together.
 */
#include "Plv_PlotVectorField.h"

#include <QPainter>

#include <KOR_Unit.h>

#include "Plv_ConstructionLineDrawing.h"

namespace PLV {

PlotVectorField::PlotVectorField(const QString & title) :
	QwtAddons::PlotVectorField(title),
	m_constructionLines(KOR::Unit(1u)),
	m_constructionLinePen(Qt::black)
{
	setRenderHint(QwtPlotItem::RenderAntialiased, true);
}


PlotVectorField::~PlotVectorField() = default;


void PlotVectorField::setArrowAttributes(bool thinArrow, double maximumLength, double minimumLength, double scaleFactor) {
	if (thinArrow)
		setSymbol(new QwtAddons::VectorFieldThinArrow(6));
	else
		setSymbol(new QwtAddons::VectorFieldArrow(6, 1));
	m_maximumArrowLength = maximumLength;
	m_minimumArrowLength = minimumLength;
	setMagnitudeScaleFactor(scaleFactor);
}


// The zero test has to come before the minimum, or a zero vector would be drawn at minimum length.
// With limits 5 and 50, a scaled length of 2 becomes 5 and 80 becomes 50.
double PlotVectorField::arrowLength(double magnitude) const {
	const double a = QwtAddons::PlotVectorField::arrowLength(magnitude);
	if (a == 0.0)
		return 0.0;	// a zero vector stays invisible
	if (a < m_minimumArrowLength)
		return m_minimumArrowLength;
	if (a > m_maximumArrowLength)
		return m_maximumArrowLength;
	return a;
}


// Changes copies of the current pen and brush, so width and style survive.
void PlotVectorField::setArrowColor(const QColor & color) {
	QPen p = pen();
	p.setColor(color);
	setPen(p);
	QBrush b = brush();
	b.setColor(color);
	setBrush(b);
}


QColor PlotVectorField::arrowColor() const {
	return brush().color();
}


void PlotVectorField::drawBoundaryLines(QPainter * painter, const QRectF & rect, const QwtScaleMap & xMap,
										const QwtScaleMap & yMap) const
{
	ConstructionLineClip clip;
	clip.below = 1;
	clip.penWidthBeside = true;
	drawConstructionLines(painter, m_constructionLines, m_constructionLinePen, rect, xMap, yMap, clip);
}


void PlotVectorField::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								 const QRectF & canvasRect, int from, int to) const
{
	if (painter == nullptr)
		return;
	// Antialiasing is off for the construction lines only; the item's own render hint decides
	// again for the arrows.
	painter->setRenderHint(QPainter::Antialiasing, false);
	drawBoundaryLines(painter, canvasRect, xMap, yMap);
	// the arrows on top of the construction lines
	painter->setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
	QwtAddons::PlotVectorField::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}

} // namespace PLV
