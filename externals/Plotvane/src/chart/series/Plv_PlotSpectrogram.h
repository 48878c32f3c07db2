/*	The plot item of colour grids: image, contour lines and contour labels computed from the
	rectilinear grid of a ColorGrid3DData rather than from a sampled raster. Values sit in the
	grid cells or on the x grid coordinates; the values on the grid lines and corners are
	derived once per data set; each pixel of a cell shows the cell value or a bilinear
	interpolation; contours are traced cell by cell (four triangles around the cell centre)
	and labelled at chosen places; construction lines are drawn over the grid.
*/
#ifndef Plv_PlotSpectrogramH
#define Plv_PlotSpectrogramH

#include <vector>

#include <QBrush>
#include <QFont>
#include <QPen>

#include <qwt_plot_spectrogram.h>

#include <MORVA_ConstructionLines2D.h>
#include <MORVA_GeoFile.h>

#include "Plv_ColorGrid3DData.h"
#include "Plv_Export.h"

class QwtScaleMap;

namespace PLV {

/*! Colour-grid plot item. */
class PLV_EXPORT PlotSpectrogram : public QwtPlotSpectrogram {
public:
	/*! Label placement bits. */
	enum LabelPlacement {
		LabelSpread		= 1,	///< spread along the line
		LabelLeftmost	= 2,	///< at the leftmost point
		LabelRightmost	= 4,	///< at the rightmost point
		LabelLowest		= 8,	///< at the lowest point (data y)
		LabelHighest	= 16	///< at the highest point (data y)
	};

	explicit PlotSpectrogram(const QString & title = QString());
	~PlotSpectrogram() override;

	/*! Takes the data (the item owns it from then on, also when it is refused) and prepares
		the row and corner values. Grid sizes that break the contract (x: nx or nx + 1,
		y: ny + 1) are refused with an error message; nothing is drawn then.
		\return false for a refused data set.
	*/
	bool setData(ColorGrid3DData * data, bool interpolation);
	/*! The data held (null before the first setData()). */
	ColorGrid3DData * data();
	const ColorGrid3DData * data() const;

	void setInterpolation(bool interpolation) { m_interpolation = interpolation; }
	bool interpolation() const { return m_interpolation; }
	void setContourPen(const QPen & pen) { m_contourPen = pen; }
	void setConstructionLinePen(const QPen & pen) { m_constructionLinePen = pen; }
	QPen boundaryPen() const { return m_constructionLinePen; }
	/*! Copies the lines and both unit fields. */
	void setConstructionLines(const MORVA::ConstructionLines2D & lines) { m_constructionLines = lines; }
	void setLabelBackground(const QBrush & brush) { m_labelBackground = brush; }
	void setLabelFont(const QFont & font) { m_labelFont = font; }
	void setLabelMargin(int margin) { m_labelMargin = margin; }
	void setLabelPlacement(unsigned int placement) { m_labelPlacement = placement; }
	unsigned int labelPlacement() const { return m_labelPlacement; }
	/*! Every how many levels get labels; values below 1 become 1. */
	void setLabelStep(int step) { m_labelStep = step < 1 ? 1 : step; }
	int labelStep() const { return m_labelStep; }
	void setLabelsPerContourLevel(int count) { m_labelsPerContourLevel = count; }

	/*! The value at a plot position (NaN where there is none); outside the grid the
		outermost cells are used.
	*/
	double value(double x, double y) const;
	/*! The grid rectangle. */
	QRectF boundingRect() const override;
	/*! A copy of the contour pen coloured by the colour map at the level. */
	QPen contourPen(double level) const override;

	/*! The contour segments of every level (points 2m and 2m + 1 form a segment). */
	QwtRasterData::ContourLines contourLines(const QRectF & rect, const QSize & raster, const QList<double> & levels) const;
	/*! The segments the label anchors are chosen from for one level (used by the drawing). */
	std::vector<int> labelAnchors(const QPolygonF & lines, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								  const QRectF & labelArea) const;

protected:
	QImage renderImage(const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & area, const QSize & imageSize) const override;
	QwtRasterData::ContourLines renderContourLines(const QRectF & rect, const QSize & raster) const override;
	void drawContourLines(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						  const QwtRasterData::ContourLines & lines) const override;
	/*! The value at (x, y) of the plane through the three element centres carrying the three
		values; NaN when the centres lie on one line.
	*/
	static double triangleInterpolate(const MORVA::GeoFile::Element & e1, const MORVA::GeoFile::Element & e2,
									  const MORVA::GeoFile::Element & e3, double v1, double v2, double v3, double x, double y);
	/*! Thin lines with the pen, thick lines with twice its width, clipped to the rect. */
	void drawBoundaryLines(QPainter * painter, const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap) const;

private:
	double value(int cellIndex, double x, double y) const;
	void clearGrid();

	unsigned int		m_xGridSize = 0;
	const double *		m_xGrid = nullptr;
	unsigned int		m_yGridSize = 0;
	const double *		m_yGrid = nullptr;
	unsigned int		m_nx = 0;
	unsigned int		m_ny = 0;
	unsigned int		m_valueCount = 0;
	const double *		m_values = nullptr;
	std::vector<std::vector<double>>	m_rowValues;
	std::vector<std::vector<double>>	m_cornerValues;
	bool				m_interpolation = false;
	MORVA::ConstructionLines2D	m_constructionLines;
	QPen				m_constructionLinePen;
	QPen				m_contourPen;
	QFont				m_labelFont;
	QBrush				m_labelBackground;
	int					m_labelsPerContourLevel = 2;
	int					m_labelMargin = 15;
	int					m_labelStep = 1;
	unsigned int		m_labelPlacement = 16;
};

} // namespace PLV

#endif // Plv_PlotSpectrogramH
