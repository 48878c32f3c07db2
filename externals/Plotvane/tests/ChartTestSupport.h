/*	Helpers of the chart widget's tests: unit vectors from numbers, the chart rendered into
	an image, counting pixels of a colour, and counting the plot's real replots.
*/
#ifndef ChartTestSupportH
#define ChartTestSupportH

#include <cstdlib>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

#include <qwt_plot_item.h>
#include <qwt_plot_renderer.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_Chart.h>

namespace PlotvaneTest {

inline KOR::UnitVector vec(std::vector<double> values, const char * unit) {
	return KOR::UnitVector(values.begin(), values.end(), KOR::Unit(unit));
}

/*! Renders the chart into an image of its size. */
inline QImage rendered(PLV::Chart & chart) {
	QImage img(chart.size(), QImage::Format_ARGB32);
	img.fill(Qt::white);
	QwtPlotRenderer renderer;
	renderer.renderTo(&chart, img);
	return img;
}

/*! Number of pixels of the image (or of a region of it) close to a colour. */
inline int pixelsOf(const QImage & img, const QColor & c, const QRect & region = QRect()) {
	const QRect r = region.isNull() ? img.rect() : region;
	int n = 0;
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x) {
			const QColor p = img.pixelColor(x, y);
			if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 && std::abs(p.blue() - c.blue()) < 40)
				++n;
		}
	return n;
}

/*! Number of pixels on the image's outermost row and column on each side that are not
	white: a drawing that keeps every text whole inside the image leaves them blank.
*/
inline int inkOnEdges(const QImage & img) {
	int n = 0;
	for (int x = 0; x < img.width(); ++x)
		for (int y : {0, img.height() - 1})
			n += img.pixelColor(x, y).lightness() < 200 ? 1 : 0;
	for (int y = 1; y + 1 < img.height(); ++y)
		for (int x : {0, img.width() - 1})
			n += img.pixelColor(x, y).lightness() < 200 ? 1 : 0;
	return n;
}

/*! Counts the plot's real replots: every replot updates the axes, which tells each item
	with scale interest the new scales.
*/
class ReplotCounter : public QwtPlotItem {
public:
	ReplotCounter() { setItemInterest(QwtPlotItem::ScaleInterest, true); }
	void draw(QPainter *, const QwtScaleMap &, const QwtScaleMap &, const QRectF &) const override {}
	void updateScaleDiv(const QwtScaleDiv &, const QwtScaleDiv &) override { ++count; }
	int count = 0;
};

} // namespace PlotvaneTest

#endif // ChartTestSupportH
