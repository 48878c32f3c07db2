/*	A plot item that draws a vector field as arrows (velocity, vapour or heat flux).

	Qwt 6.1.4 has no vector-field item; this one fills the gap until the package moves to
	a Qwt that has one. Each sample is a position (x, y) with a vector (vx, vy) in plot
	coordinates. The arrow's length in pixels is arrowLength() of the vector's magnitude,
	its direction the vector's on the screen. With the raster filter on, the canvas is
	split into square cells and each cell shows one arrow: the mean of the samples in it.
*/
#ifndef QwtAddons_PlotVectorFieldH
#define QwtAddons_PlotVectorFieldH

#include <memory>

#include <QBrush>
#include <QPen>
#include <QVector>

#include <qwt_interval.h>
#include <qwt_plot_seriesitem.h>
#include <qwt_series_data.h>
#include <qwt_series_store.h>

class QwtColorMap;

namespace QwtAddons {

/*! One sample of a vector field: position and vector, in plot coordinates. */
struct VectorFieldSample {
	double x = 0;
	double y = 0;
	double vx = 0;	///< vector component along x
	double vy = 0;	///< vector component along y
	/*! Length of the vector. */
	double magnitude() const;
};

/*! How an arrow is drawn. */
class VectorFieldArrowSymbol {
public:
	enum Style {
		Thin,	///< a line with two head strokes, in the pen
		Filled	///< a filled arrow with a tail of tailWidth pixels, in the brush (outline in the pen)
	};
	explicit VectorFieldArrowSymbol(Style style = Thin, double headWidth = 6, double headLength = 8,
									double tailWidth = 2);
	Style style() const { return m_style; }
	double headWidth() const { return m_headWidth; }
	double headLength() const { return m_headLength; }
	double tailWidth() const { return m_tailWidth; }
	/*! The arrow from (0,0) along the positive x axis, of the given length in pixels
		(a head longer than the arrow is shortened to it).
	*/
	QPainterPath path(double length) const;

private:
	Style	m_style;
	double	m_headWidth;
	double	m_headLength;
	double	m_tailWidth;
};

/*! A thin arrow: a line with two head strokes. */
class VectorFieldThinArrow : public VectorFieldArrowSymbol {
public:
	explicit VectorFieldThinArrow(double headWidth = 6) : VectorFieldArrowSymbol(Thin, headWidth, headWidth * 4 / 3, 0) {}
};

/*! A filled arrow with a tail. */
class VectorFieldArrow : public VectorFieldArrowSymbol {
public:
	explicit VectorFieldArrow(double headWidth = 6, double tailWidth = 1) :
		VectorFieldArrowSymbol(Filled, headWidth, headWidth * 4 / 3, tailWidth) {}
};

/*! The vector-field plot item. */
class PlotVectorField : public QwtPlotSeriesItem, public QwtSeriesStore<VectorFieldSample> {
public:
	/*! Where the arrow stands relative to its sample's position. */
	enum IndicatorOrigin {
		OriginHead = 0,		///< the head points at the position
		OriginTail = 1,		///< the arrow starts at the position
		OriginCenter = 2	///< the arrow's middle is at the position
	};
	/*! Options of drawing. */
	enum PaintAttribute {
		FilterVectors = 0x01	///< one mean arrow per raster cell
	};
	/*! rtti of this item (QwtPlotItem::Rtti_PlotUserItem based). */
	static constexpr int Rtti_PlotVectorField = QwtPlotItem::Rtti_PlotUserItem + 30;

	explicit PlotVectorField(const QString & title = QString());
	~PlotVectorField() override;
	int rtti() const override { return Rtti_PlotVectorField; }

	void setSamples(const QVector<VectorFieldSample> & samples);

	void setPaintAttribute(PaintAttribute attribute, bool on = true);
	bool testPaintAttribute(PaintAttribute attribute) const;
	/*! Edge length in pixels of the raster cells of FilterVectors (at least 1). */
	void setRasterSize(int pixels);
	int rasterSize() const { return m_rasterSize; }

	/*! Range of magnitudes the colour map spans. */
	void setMagnitudeRange(const QwtInterval & range);
	QwtInterval magnitudeRange() const { return m_magnitudeRange; }
	/*! Pixels per unit of magnitude of arrowLength(). */
	void setMagnitudeScaleFactor(double factor);
	double magnitudeScaleFactor() const { return m_scaleFactor; }
	/*! Length in pixels of the arrow for a magnitude: magnitude times the scale factor. */
	virtual double arrowLength(double magnitude) const;

	/*! Takes ownership of the symbol (nullptr: a thin default arrow). */
	void setSymbol(VectorFieldArrowSymbol * symbol);
	const VectorFieldArrowSymbol * symbol() const { return m_symbol.get(); }

	void setIndicatorOrigin(IndicatorOrigin origin);
	IndicatorOrigin indicatorOrigin() const { return m_origin; }

	/*! Takes ownership of the colour map; with one, arrows are coloured by magnitude over
		magnitudeRange(), else drawn in pen() and brush(). nullptr removes it.
	*/
	void setColorMap(QwtColorMap * colorMap);
	const QwtColorMap * colorMap() const { return m_colorMap.get(); }
	void setPen(const QPen & pen);
	QPen pen() const { return m_pen; }
	void setBrush(const QBrush & brush);
	QBrush brush() const { return m_brush; }

	/*! Colour of an arrow of this magnitude (the colour map's, or the pen's). */
	QColor arrowColor(double magnitude) const;

	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					const QRectF & canvasRect, int from, int to) const override;
	QRectF boundingRect() const override;
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;

	/*! One arrow to draw: position and vector, both in pixels (y downwards). */
	struct Arrow {
		QPointF	pos;
		double	dx;
		double	dy;
		double	magnitude;	///< in plot units, for the colour
	};
	/*! The arrows drawSeries() draws for the samples from..to (filtered when on). */
	QVector<Arrow> arrows(const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & canvasRect,
						  int from, int to) const;

protected:
	/*! Draws the arrows. */
	virtual void drawSymbols(QPainter * painter, const QVector<Arrow> & arrows) const;
	/*! Draws one arrow at a position, its vector in pixels. */
	virtual void drawSymbol(QPainter * painter, double x, double y, double vx, double vy, double magnitude) const;

private:
	int										m_attributes = 0;
	int										m_rasterSize = 20;
	QwtInterval								m_magnitudeRange{0.0, 1.0};
	double									m_scaleFactor = 1.0;
	std::unique_ptr<VectorFieldArrowSymbol>	m_symbol;
	IndicatorOrigin							m_origin = OriginTail;
	std::unique_ptr<QwtColorMap>			m_colorMap;
	QPen									m_pen{Qt::black};
	QBrush									m_brush{Qt::black};
};

} // namespace QwtAddons

#endif // QwtAddons_PlotVectorFieldH
