/*
 * Draws a colour grid from its own cells instead of a resampled raster. setData() checks the grid,
 * borrows the arrays of the data object and derives values on the grid lines, first along x, then
 * at the corners; the drawing methods and point queries only read these tables. An empty corner
 * table means that no usable grid is loaded, so value(), renderImage() and contourLines() test it
 * first. Contour segments travel as a map from level to point pairs, from which labelAnchors()
 * picks the places for the text in drawContourLines().
 */
#include "Plv_PlotSpectrogram.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include <QFontMetrics>
#include <QPainter>

#include <qwt_color_map.h>
#include <qwt_scale_map.h>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include "Plv_ConstructionLineDrawing.h"
#include "Plv_Utilities.h"

namespace PLV {

namespace {

// Marks places without a value. It compares unequal even to itself, so tests have to use
// std::isnan().
const double NaN = std::numeric_limits<double>::quiet_NaN();

// the triangle cases: vertex states (0 below, 1 on, 2 above the level) of V1, V2, V3
const int TRIANGLE_CASES[3][3][3] = {
	{ {0, 0, 8}, {0, 2, 5}, {7, 6, 9} },
	{ {0, 3, 4}, {1, 10, 1}, {4, 3, 0} },
	{ {9, 6, 7}, {5, 2, 0}, {8, 0, 0} }
};

struct Vertex {
	double x, y, z;
};

// Linear interpolation along the edge p-q. The ends must lie on opposite sides of the level, else
// hq - hp may be zero. With x = 0, z = 1 and x = 10, z = 5, level 2 gives hp = -1, hq = 3 and x =
// 10 / 4 = 2.5.
QPointF crossing(const Vertex & p, const Vertex & q, double level) {
	const double hp = p.z - level;
	const double hq = q.z - level;
	return QPointF((hq * p.x - hp * q.x) / (hq - hp), (hq * p.y - hp * q.y) / (hq - hp));
}

} // namespace


PlotSpectrogram::PlotSpectrogram(const QString & title) :
	QwtPlotSpectrogram(title),
	m_constructionLines(KOR::Unit(1u)),
	m_constructionLinePen(Qt::black),
	m_labelFont("Helvetica", 8, 700, false),
	m_labelBackground(QColor(0, 0, 0, 0), Qt::SolidPattern)
{
}


PlotSpectrogram::~PlotSpectrogram() = default;


// The unchecked cast relies on the data having been installed through setData() of this class.
ColorGrid3DData * PlotSpectrogram::data() {
	return static_cast<ColorGrid3DData *>(QwtPlotSpectrogram::data());
}


const ColorGrid3DData * PlotSpectrogram::data() const {
	return static_cast<const ColorGrid3DData *>(QwtPlotSpectrogram::data());
}


// Only forgets the borrowed arrays, which belong to the data object, and empties the derived
// tables.
void PlotSpectrogram::clearGrid() {
	m_xGridSize = m_yGridSize = m_nx = m_ny = m_valueCount = 0;
	m_xGrid = m_yGrid = m_values = nullptr;
	m_rowValues.clear();
	m_cornerValues.clear();
}


bool PlotSpectrogram::setData(ColorGrid3DData * d, bool interpolation) {
	QwtPlotSpectrogram::setData(d);	// owned from now on
	// The old pointers refer to the previous data set, so they are dropped before any early
	// return. After a refusal data() still returns the new object, but the grid stays empty.
	clearGrid();
	m_interpolation = interpolation;
	if (d == nullptr)
		return false;
	const unsigned int nx = d->xValueCount();
	const unsigned int ny = d->yValueCount();
	// For 3 x 2 values the x grid needs 3 coordinates (values on them) or 4 (values between them),
	// and the y grid needs 3. The indexing below depends on these sizes.
	if ((d->xGridSize() != nx && d->xGridSize() != nx + 1) || d->yGridSize() != ny + 1 || nx == 0 || ny == 0) {
		KOR::message(KOR::FormatText("Colour grid of %1 x %2 values does not fit its grid of %3 x %4 coordinates.")
					 .arg(nx).arg(ny).arg(d->xGridSize()).arg(d->yGridSize()),
					 KOR::MSG_ERROR, "[PlotSpectrogram::setData]", 1);
		return false;
	}
	m_xGridSize = d->xGridSize();
	m_xGrid = d->xGrid();
	m_yGridSize = d->yGridSize();
	m_yGrid = d->yGrid();
	m_nx = nx;
	m_ny = ny;
	m_valueCount = nx * ny;
	m_values = d->values();

	const double * X = m_xGrid;
	m_rowValues.assign(ny, std::vector<double>(m_xGridSize, NaN));
	for (unsigned int r = 0; r < ny; ++r) {
		const double * row = m_values + static_cast<std::size_t>(r) * nx;
		std::vector<double> & rv = m_rowValues[r];
		if (m_xGridSize == nx) {
			rv.assign(row, row + nx);
			continue;
		}
		for (unsigned int c = 0; c < nx; ++c) {
			const double v = row[c];
			if (std::isnan(v))
				continue;
			// An inner grid line gets the two neighbours weighted by cell width, which equals
			// linear interpolation between the cell centres. With X = 0, 1, 4 and values 10, 20,
			// the line at 1 gets 10 + 10 * 1 / 4 = 12.5.
			if (c > 0 && !std::isnan(row[c - 1])) {
				const double L = row[c - 1];
				const double wl = X[c] - X[c - 1];
				const double wr = X[c + 1] - X[c];
				rv[c] = L + (v - L) * wl / (wl + wr);
			}
			else
				rv[c] = v;
			// The right edge takes the cell's own value at the end of the row or before a gap;
			// otherwise the next pass sets it. The column test comes first so that row[nx] is
			// never read.
			if (c == nx - 1 || std::isnan(row[c + 1]))
				rv[c + 1] = v;
		}
	}

	const double * Y = m_yGrid;
	m_cornerValues.assign(m_yGridSize, std::vector<double>(m_xGridSize, NaN));
	// The outer grid lines have a row on one side only and take over its values unchanged.
	m_cornerValues[0] = m_rowValues[0];
	m_cornerValues[ny] = m_rowValues[ny - 1];
	for (unsigned int j = 1; j < ny; ++j) {
		const std::vector<double> & below = m_rowValues[j - 1];
		const std::vector<double> & above = m_rowValues[j];
		const double wu = Y[j + 1] - Y[j];
		const double wd = Y[j] - Y[j - 1];
		for (unsigned int i = 0; i < m_xGridSize; ++i) {
			const double U = above[i];
			const double D = below[i];
			// The same weighting in y: heights wd = 1 and wu = 3 with D = 10 and U = 20 give 20 -
			// 10 * 3 / 4 = 12.5, closer to the thinner row. Beside a gap the side that has a value
			// counts alone, so a corner stays NaN only if both are missing.
			if (!std::isnan(U) && !std::isnan(D))
				m_cornerValues[j][i] = U + (D - U) * wu / (wd + wu);
			else if (!std::isnan(U))
				m_cornerValues[j][i] = U;
			else if (!std::isnan(D))
				m_cornerValues[j][i] = D;
		}
	}
	return true;
}


QRectF PlotSpectrogram::boundingRect() const {
	if (m_xGrid == nullptr || m_yGrid == nullptr)
		return QwtPlotSpectrogram::boundingRect();
	return QRectF(QPointF(m_xGrid[0], m_yGrid[0]), QPointF(m_xGrid[m_xGridSize - 1], m_yGrid[m_yGridSize - 1])).normalized();
}


double PlotSpectrogram::value(double x, double y) const {
	if (m_cornerValues.empty())
		return NaN;
	// Finds the first coordinate not below x, so the grid has to ascend, and a point on an inner
	// grid line belongs to the cell before it. With X = 0, 1, 4, x = 1 gives column 0, x = 9
	// column 1 and x = -5 column 0.
	unsigned int i = 0;
	while (i < m_xGridSize - 1 && !(x <= m_xGrid[i]))
		++i;
	unsigned int j = 0;
	while (j < m_yGridSize - 1 && !(y <= m_yGrid[j]))
		++j;
	const int cell = static_cast<int>((j == 0 ? 0 : j - 1) * m_nx + (i == 0 ? 0 : i - 1));
	return value(cell, x, y);
}


// Evaluates cell k, counted row by row, without checking that (x, y) lies inside it. With
// interpolation, a point outside is therefore extrapolated from that cell's corners.
double PlotSpectrogram::value(int k, double x, double y) const {
	if (k < 0 || static_cast<unsigned int>(k) >= m_valueCount)
		return NaN;
	const unsigned int r = static_cast<unsigned int>(k) / m_nx;
	const unsigned int c = static_cast<unsigned int>(k) % m_nx;
	if (m_interpolation) {
		if (m_xGridSize == 1 || m_yGridSize == 1)
			return m_cornerValues[r][c];
		// with values on the grid coordinates the last column has no cell to its right
		const unsigned int c1 = std::min(c + 1, m_xGridSize - 1);
		// In the last column of values on grid coordinates c1 equals c, so dx is 0 and only y is
		// interpolated.
		const double dx = m_xGrid[c1] - m_xGrid[c];
		const double a = dx != 0 ? (x - m_xGrid[c]) / dx : 0;
		const double b = (y - m_yGrid[r]) / (m_yGrid[r + 1] - m_yGrid[r]);
		const std::vector<double> & C0 = m_cornerValues[r];
		const std::vector<double> & C1 = m_cornerValues[r + 1];
		return (1 - a) * (1 - b) * C0[c] + a * (1 - b) * C0[c1] + (1 - a) * b * C1[c] + a * b * C1[c1];
	}
	if (m_xGridSize != m_nx || m_xGridSize == 1)
		return m_values[k];
	if (c + 1 >= m_xGridSize)
		return m_rowValues[r][c];
	// Without interpolation, values on the coordinates show the nearer one. Between 10 and 20, x =
	// 15 still takes the left value and x = 16 the right one.
	const double t = (x - m_xGrid[c]) / (m_xGrid[c + 1] - m_xGrid[c]);
	return t <= 0.5 ? m_rowValues[r][c] : m_rowValues[r][c + 1];
}


QImage PlotSpectrogram::renderImage(const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & area,
									const QSize & imageSize) const
{
	if (m_cornerValues.empty() || imageSize.isEmpty())
		return QImage();
	const QRectF rect = QwtScaleMap::transform(xMap, yMap, area);
	const QwtColorMap * cmap = colorMap();
	const bool rgbMap = cmap == nullptr || cmap->format() == QwtColorMap::RGB;
	QImage image(imageSize, rgbMap ? QImage::Format_ARGB32 : QImage::Format_Indexed8);
	// Both branches start fully transparent, so cells that are skipped later let the background
	// show through.
	if (rgbMap)
		image.fill(0u);
	else {
		image.setColorCount(1);
		image.setColor(0, 0u);
		image.fill(0u);
	}
	const QwtInterval zInterval = data()->interval(Qt::ZAxis);
	if (!zInterval.isValid()) {
		KOR::message("Invalid data/z-value range.", KOR::MSG_ERROR, "[PlvSpectrogramChart::renderImage]", 1);
		return image;
	}
	const int left = truncatedPixel(rect.left());
	const int top = truncatedPixel(rect.top());
	const int right = left + image.width();		// exclusive
	const int bottom = top + image.height();	// exclusive
	if (rgbMap && cmap != nullptr) {
		const bool onGrid = m_xGridSize == m_nx;
		for (unsigned int k = 0; k < m_valueCount; ++k) {
			if (std::isnan(m_values[k]))
				continue;
			const unsigned int r = k / m_nx;
			const unsigned int c = k % m_nx;
			// The last value on the grid coordinates has no cell to its right, and m_xGrid[c + 1]
			// would lie past the array.
			if (onGrid && c == m_nx - 1)
				continue;
			const double x1 = xMap.transform(m_xGrid[c]), x2 = xMap.transform(m_xGrid[c + 1]);
			const double y1 = yMap.transform(m_yGrid[r]), y2 = yMap.transform(m_yGrid[r + 1]);
			// The minimum and maximum cope with maps that run backwards, as screen y usually does.
			// The upper bound is exclusive, so neighbouring cells share an edge without painting a
			// pixel twice; the limits left, top, right and bottom keep the writes inside the
			// image.
			const int colFrom = std::max(truncatedPixel(std::min(x1, x2)), left);
			const int colTo = std::min(truncatedPixel(std::max(x1, x2)), right);
			const int rowFrom = std::max(truncatedPixel(std::min(y1, y2)), top);
			const int rowTo = std::min(truncatedPixel(std::max(y1, y2)), bottom);
			for (int py = rowFrom; py < rowTo; ++py) {
				const double y = yMap.invTransform(py);
				QRgb * line = reinterpret_cast<QRgb *>(image.scanLine(py - top));
				for (int px = colFrom; px < colTo; ++px) {
					const double v = value(static_cast<int>(k), xMap.invTransform(px), y);
					// A cell with a value can still interpolate to NaN if a corner is missing;
					// such pixels become opaque white, unlike the transparent skipped cells.
					line[px - left] = std::isnan(v) ? 0xFFFFFFFFu : cmap->rgb(zInterval, v);
				}
			}
		}
	}
	if (rgbMap) {
		QPainter painter(&image);
		// The maps deliver canvas pixels, while the image starts at (left, top).
		painter.translate(-left, -top);
		drawBoundaryLines(&painter, rect, xMap, yMap);
	}
	return image;
}


// Uses the item's own levels. The rect and raster are only tested for validity; the segments
// always come from the whole grid.
QwtRasterData::ContourLines PlotSpectrogram::renderContourLines(const QRectF & rect, const QSize & raster) const {
	return contourLines(rect, raster, contourLevels());
}


QwtRasterData::ContourLines PlotSpectrogram::contourLines(const QRectF & rect, const QSize & raster, const QList<double> & levels) const {
	QwtRasterData::ContourLines result;
	if (levels.isEmpty() || !rect.isValid() || !raster.isValid() || m_xGridSize <= 1 || m_yGridSize <= 1 || m_cornerValues.empty())
		return result;
	const bool ignoreOnLevel = testConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel);
	const QwtInterval zInterval = data()->interval(Qt::ZAxis);
	const bool ignoreOutOfRange = testConrecFlag(QwtRasterData::IgnoreOutOfRange) && zInterval.isValid();
	for (unsigned int i = 1; i < m_xGridSize; ++i) {
		for (unsigned int j = 1; j < m_yGridSize; ++j) {
			Vertex P[6];
			P[1] = Vertex{ m_xGrid[i - 1], m_yGrid[j - 1], m_cornerValues[j - 1][i - 1] };
			P[2] = Vertex{ m_xGrid[i], m_yGrid[j - 1], m_cornerValues[j - 1][i] };
			P[3] = Vertex{ m_xGrid[i], m_yGrid[j], m_cornerValues[j][i] };
			P[4] = Vertex{ m_xGrid[i - 1], m_yGrid[j], m_cornerValues[j][i - 1] };
			if (std::isnan(P[1].z) || std::isnan(P[2].z) || std::isnan(P[3].z) || std::isnan(P[4].z))
				continue;
			const double zmin = std::min(std::min(P[1].z, P[2].z), std::min(P[3].z, P[4].z));
			const double zmax = std::max(std::max(P[1].z, P[2].z), std::max(P[3].z, P[4].z));
			if (ignoreOutOfRange && (!zInterval.contains(zmin) || !zInterval.contains(zmax)))
				continue;
			// Taking the first and last level as the extremes requires the levels in ascending
			// order.
			if (zmax < levels.front() || zmin > levels.back())
				continue;
			// The corners 1 to 4 run round the cell and 5 repeats the first, so triangle k is
			// corner k, centre 0, corner k + 1. For corners 0, 0, 4, 4 the centre is 2, and level
			// 1 yields three segments: cases 7, 9 and 8 in triangles 1, 2 and 4, none in triangle
			// 3.
			P[5] = P[1];
			P[0] = Vertex{ 0.5 * (P[1].x + P[2].x), 0.5 * (P[1].y + P[4].y), 0.25 * (P[1].z + P[2].z + P[3].z + P[4].z) };
			for (double level : levels) {
				if (level < zmin || level > zmax)
					continue;
				QPolygonF & lines = result[level];
				for (int k = 1; k <= 4; ++k) {
					const Vertex v[3] = { P[k], P[0], P[k + 1] };
					int state[3];
					for (int m = 0; m < 3; ++m)
						state[m] = v[m].z < level ? 0 : (v[m].z == level ? 1 : 2);
					const int c = TRIANGLE_CASES[state[0]][state[1]][state[2]];
					const QPointF p1(v[0].x, v[0].y), p2(v[1].x, v[1].y), p3(v[2].x, v[2].y);
					switch (c) {
						case 1: lines << p1 << p2; break;
						case 2: lines << p2 << p3; break;
						case 3: lines << p3 << p1; break;
						case 4: lines << p1 << crossing(v[1], v[2], level); break;
						case 5: lines << p2 << crossing(v[2], v[0], level); break;
						case 6: lines << p3 << crossing(v[0], v[1], level); break;
						case 7: lines << crossing(v[0], v[1], level) << crossing(v[1], v[2], level); break;
						case 8: lines << crossing(v[1], v[2], level) << crossing(v[2], v[0], level); break;
						case 9: lines << crossing(v[2], v[0], level) << crossing(v[0], v[1], level); break;
						case 10:
							// The whole triangle lies on the level; only its outer edge is drawn,
							// and not even that if the flag asks to ignore such triangles.
							if (!ignoreOnLevel)
								lines << p3 << p1;
							break;
						default: break;
					}
				}
				// result[level] created an entry on access. Removing an empty one lets the drawing
				// treat a missing key as a level without segments.
				if (lines.isEmpty())
					result.remove(level);
			}
		}
	}
	return result;
}


QPen PlotSpectrogram::contourPen(double level) const {
	QPen pen(m_contourPen);
	if (colorMap() != nullptr && data() != nullptr)
		pen.setColor(QColor::fromRgba(colorMap()->rgb(data()->interval(Qt::ZAxis), level)));
	return pen;
}


// Returns even indices, each the start of a segment, so that the caller may read the point after
// it. Spread anchors ignore the label area, while the extreme ones need their start point inside
// it. A segment chosen by several placements is returned several times.
std::vector<int> PlotSpectrogram::labelAnchors(const QPolygonF & lines, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
											   const QRectF & labelArea) const
{
	std::vector<int> anchors;
	const int n = lines.size();
	if ((m_labelPlacement & LabelSpread) && m_labelsPerContourLevel > 0) {
		// Half the spacing, made even to hit a segment start. For 40 points and 2 labels s is 10,
		// giving the anchors 10 and 30; for 12 points and 4 labels it drops to 0, giving one label
		// at 0.
		int s = (n / 2) / m_labelsPerContourLevel;
		if (s % 2 == 1)
			--s;
		const int first = s;
		while (s < n - 1) {
			anchors.push_back(s);
			if (first <= 0)
				break;	// too few points to spread: one label
			s += 2 * first;
		}
	}
	int leftmost = -1, rightmost = -1, lowest = -1, highest = -1;
	for (int k = 0; k + 1 < n; k += 2) {
		const QPointF & p = lines[k];
		const QPoint screen(truncatedPixel(xMap.transform(p.x())), truncatedPixel(yMap.transform(p.y())));
		if (screen.x() < labelArea.left() || screen.x() > labelArea.right() ||
			screen.y() < labelArea.top() || screen.y() > labelArea.bottom())
			continue;
		if (leftmost < 0 || p.x() < lines[leftmost].x())	leftmost = k;
		if (rightmost < 0 || p.x() > lines[rightmost].x())	rightmost = k;
		if (lowest < 0 || p.y() < lines[lowest].y())		lowest = k;
		if (highest < 0 || p.y() > lines[highest].y())		highest = k;
	}
	if ((m_labelPlacement & LabelLeftmost) && leftmost >= 0)	anchors.push_back(leftmost);
	if ((m_labelPlacement & LabelRightmost) && rightmost >= 0)	anchors.push_back(rightmost);
	if ((m_labelPlacement & LabelLowest) && lowest >= 0)		anchors.push_back(lowest);
	if ((m_labelPlacement & LabelHighest) && highest >= 0)		anchors.push_back(highest);
	return anchors;
}


void PlotSpectrogram::drawContourLines(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
									   const QwtRasterData::ContourLines & lines) const
{
	QwtPlotSpectrogram::drawContourLines(painter, xMap, yMap, lines);
	// With the image shown, renderImage() has already painted these lines into it.
	if (!testDisplayMode(QwtPlotSpectrogram::ImageMode))
		drawBoundaryLines(painter, painter->window(), xMap, yMap);
	if (m_labelPlacement == 0)
		return;
	const QRectF area = QRectF(painter->window()).adjusted(m_labelMargin, m_labelMargin, -m_labelMargin, -m_labelMargin);
	if (area.width() <= 0 || area.height() <= 0 || xMap.sDist() == 0)
		return;
	// Pixels per x unit over pixels per y unit, which turns a data slope into a screen slope.
	// Spans of 10 and 100 on 200 x 100 pixels give 10 * 2 = 20.
	const double ratio = (yMap.sDist() / xMap.sDist()) * (area.width() / area.height());
	const QList<double> levels = contourLevels();
	// The loop ends only because setLabelStep() keeps the step at 1 or more.
	for (int li = 0; li < levels.size(); li += m_labelStep) {
		const double level = levels[li];
		QPen pen = defaultContourPen();
		if (pen.style() == Qt::NoPen)
			pen = contourPen(level);
		if (pen.style() == Qt::NoPen)
			continue;
		auto it = lines.constFind(level);
		if (it == lines.constEnd())
			continue;
		const QPolygonF & poly = it.value();
		const QString text = QString::number(level, 'g', 6);
		const QRect textRect = QFontMetrics(m_labelFont).boundingRect(text);
		const int offset = -(textRect.width() / 2);
		painter->setFont(m_labelFont);
		painter->setBrush(m_labelBackground);
		for (int k : labelAnchors(poly, xMap, yMap, area)) {
			const QPointF & p = poly[k];
			const QPointF & q = poly[k + 1];
			// Negated because the painter rotates clockwise. A segment running left is turned by
			// another half circle to keep the text upright: straight left gives -180 - 180 = -360,
			// which is horizontal.
			double angle = -std::atan2(q.y() - p.y(), ratio * (q.x() - p.x())) * 57.29577951308232;
			if (q.x() - p.x() < 0)
				angle -= 180;
			painter->save();
			// The order matters: move to the anchor, rotate about it, then shift by half the text
			// width along the rotated baseline to centre the text.
			painter->translate(truncatedPixel(xMap.transform(p.x())), truncatedPixel(yMap.transform(p.y())));
			painter->rotate(angle);
			painter->translate(offset, 0.1 * textRect.top());
			painter->setPen(Qt::NoPen);
			painter->fillRect(textRect, m_labelBackground);
			painter->setPen(pen);
			painter->drawText(0, 0, text);
			painter->restore();
		}
	}
}


// Solves for the plane's slopes a and b by Cramer's rule. For centres (0,0), (1,0), (0,1) with
// values 1, 3, 4 they are 2 and 3, so (0.5, 0.5) gives 3.5. Points outside the triangle are
// extrapolated.
double PlotSpectrogram::triangleInterpolate(const MORVA::GeoFile::Element & e1, const MORVA::GeoFile::Element & e2,
											const MORVA::GeoFile::Element & e3, double v1, double v2, double v3, double x, double y)
{
	const double dx2 = e2.x - e1.x, dy2 = e2.y - e1.y;
	const double dx3 = e3.x - e1.x, dy3 = e3.y - e1.y;
	const double det = dx2 * dy3 - dx3 * dy2;
	if (det == 0)
		return NaN;
	const double a = ((v2 - v1) * dy3 - (v3 - v1) * dy2) / det;
	const double b = (dx2 * (v3 - v1) - dx3 * (v2 - v1)) / det;
	return v1 + a * (x - e1.x) + b * (y - e1.y);
}


void PlotSpectrogram::drawBoundaryLines(QPainter * painter, const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap) const {
	drawConstructionLines(painter, m_constructionLines, m_constructionLinePen, rect, xMap, yMap, ConstructionLineClip());
}

} // namespace PLV
