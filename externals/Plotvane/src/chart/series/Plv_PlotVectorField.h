/*	The plot item of vector-field charts: arrows on top of the construction lines. Arrow
	lengths are clamped (a zero vector stays invisible, a short one is drawn at least the
	minimum length, a long one at most the maximum length), the arrows are thin or filled,
	drawn in one colour or coloured by the colour map over their magnitude, and optionally
	thinned to one per raster cell.
*/
#ifndef Plv_PlotVectorFieldH
#define Plv_PlotVectorFieldH

#include <QColor>
#include <QPen>
#include <QString>

#include <QwtAddons_PlotVectorField.h>

#include <MORVA_ConstructionLines2D.h>

#include "Plv_Export.h"

class QwtScaleMap;

namespace PLV {

/*! Vector-field plot item with clamped arrows and construction lines. */
class PLV_EXPORT PlotVectorField : public QwtAddons::PlotVectorField {
public:
	/*! Antialiased, thin arrows, lengths 0 to 50 pixels, no construction lines. */
	explicit PlotVectorField(const QString & title = QString());
	~PlotVectorField() override;

	/*! Installs a thin arrow (head width 6) or a filled arrow (head width 6, tail width 1),
		stores the longest and shortest drawn length in pixels and sets the pixels per unit
		of magnitude.
	*/
	void setArrowAttributes(bool thinArrow, double maximumLength, double minimumLength, double scaleFactor);
	/*! The drawn length in pixels: 0 for a zero length, else the scaled magnitude clamped
		to the minimum and maximum arrow length.
	*/
	double arrowLength(double magnitude) const override;
	double maximumArrowLength() const { return m_maximumArrowLength; }
	double minimumArrowLength() const { return m_minimumArrowLength; }

	/*! Pen and brush colour of arrows not coloured by magnitude. */
	void setArrowColor(const QColor & color);
	/*! The brush colour. */
	QColor arrowColor() const;
	using QwtAddons::PlotVectorField::arrowColor;

	/*! One arrow per raster cell. */
	void setRasterEnabled(bool enabled) { setPaintAttribute(FilterVectors, enabled); }
	bool rasterEnabled() const { return testPaintAttribute(FilterVectors); }

	/*! Copies the lines and both unit fields. */
	void setConstructionLines(const MORVA::ConstructionLines2D & lines) { m_constructionLines = lines; }
	void setConstructionLinePen(const QPen & pen) { m_constructionLinePen = pen; }
	QPen boundaryPen() const { return m_constructionLinePen; }
	/*! Thin lines with the pen, thick lines with twice its width, clipped to the rect. A
		horizontal line is drawn down to one pixel below the rect, a vertical line up to the
		current pen width beside it.
	*/
	void drawBoundaryLines(QPainter * painter, const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap) const;

	/*! The construction lines without antialiasing, then the arrows on top. */
	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					const QRectF & canvasRect, int from, int to) const override;

private:
	MORVA::ConstructionLines2D	m_constructionLines;
	QPen						m_constructionLinePen;
	double						m_maximumArrowLength = 50;
	double						m_minimumArrowLength = 0;
};

} // namespace PLV

#endif // Plv_PlotVectorFieldH
