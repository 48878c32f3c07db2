/*	The plot items: curves on raw arrays (lock, NaN runs, bounding rectangle, legend icon,
	tracker texts, data reduction), the colour-grid item (row, corner and pixel values,
	contours, labels, construction lines), the vector-field item (clamped arrows, construction
	lines under the arrows) and the in-canvas scale item, drawn offscreen.
*/
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <qwt_color_map.h>
#include <qwt_graphic.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>

#include <Plv_PlotCurve.h>
#include <Plv_PlotScaleItem.h>
#include <Plv_PlotSpectrogram.h>
#include <Plv_PlotVectorField.h>

#include <QwtAddons_PlotTracker.h>

#include <VallornTestSupport.h>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! Records the ranges the base curve draws. */
class RecordingCurve : public PLV::PlotCurve {
public:
	mutable std::vector<std::pair<int, int>> drawn;
	void draw(QPainter * p, const QwtScaleMap & xm, const QwtScaleMap & ym, int from, int to) const {
		drawSeries(p, xm, ym, QRectF(0, 0, 100, 100), from, to);
	}
protected:
	void drawCurve(QPainter *, int, const QwtScaleMap &, const QwtScaleMap &, const QRectF &, int from, int to) const override {
		drawn.emplace_back(from, to);
	}
};

QwtScaleMap map(double s1, double s2, double p1, double p2) {
	QwtScaleMap m;
	m.setScaleInterval(s1, s2);
	m.setPaintInterval(p1, p2);
	return m;
}

} // namespace

// *** curves ***

TEST(PlotCurve, NaNRunsAreDrawnAsSeparatePieces) {
	const double x[] = { 0, 1, 2, 3 };
	const double y[] = { 0, NaN, 2, 3 };
	RecordingCurve curve;
	curve.setRawSamples(x, y, 4);
	QImage image(100, 100, QImage::Format_ARGB32);
	QPainter painter(&image);
	curve.draw(&painter, map(0, 3, 0, 100), map(0, 3, 100, 0), 0, -1);
	EXPECT_EQ(curve.drawn, (std::vector<std::pair<int, int>>{ {0, 3} }));	// without the check: one piece
	curve.drawn.clear();
	curve.setNaNCheck(true);
	curve.draw(&painter, map(0, 3, 0, 100), map(0, 3, 100, 0), 0, -1);
	EXPECT_EQ(curve.drawn, (std::vector<std::pair<int, int>>{ {0, 0}, {2, 3} }));

	const double y2[] = { 1, 2, NaN, NaN };
	curve.setRawSamples(x, y2, 4);
	curve.drawn.clear();
	curve.draw(&painter, map(0, 3, 0, 100), map(0, 3, 100, 0), 0, -1);
	EXPECT_EQ(curve.drawn, (std::vector<std::pair<int, int>>{ {0, 1} }));
}

TEST(PlotCurve, ALockedCurveNeverReadsItsArrays) {
	RecordingCurve curve;
	{
		auto x = std::make_unique<double[]>(3);
		auto y = std::make_unique<double[]>(3);
		for (int i = 0; i < 3; ++i) { x[i] = i; y[i] = 2 * i; }
		curve.setRawSamples(x.get(), y.get(), 3);
		EXPECT_EQ(curve.boundingRect(), QRectF(QPointF(0, 0), QPointF(2, 4)));
		curve.lockData();
		curve.lockData();
	}	// the arrays are freed while the curve is locked
	QImage image(100, 100, QImage::Format_ARGB32);
	QPainter painter(&image);
	curve.draw(&painter, map(0, 3, 0, 100), map(0, 3, 100, 0), 0, -1);
	EXPECT_TRUE(curve.drawn.empty());
	EXPECT_EQ(curve.dataSize(), 0u);
	EXPECT_FALSE(curve.boundingRect().isValid());
	EXPECT_FALSE(curve.dataRect().isValid());
	EXPECT_EQ(curve.data()->size(), 1u);
	EXPECT_EQ(curve.data()->sample(5), QPointF(0, 0));
	EXPECT_EQ(curve.data()->boundingRect(), QRectF(0, 0, 0, 0));
	EXPECT_EQ(curve.x(1), 0.0);
	EXPECT_FALSE(curve.trackerInfoAt(QPointF(1, 2)).valid);
	QString error;
	const double x2[] = { 5, 6 };
	EXPECT_FALSE(curve.setRawSamples(x2, x2, 2, error));
	EXPECT_EQ(error, QString("curve is locked"));
	curve.unlockData();
	EXPECT_EQ(curve.lockCount(), 1);
	curve.unlockData();
	curve.unlockData();	// nothing at 0
	EXPECT_EQ(curve.lockCount(), 0);
	EXPECT_TRUE(curve.setRawSamples(x2, x2, 2, error));
	curve.draw(&painter, map(0, 6, 0, 100), map(0, 6, 100, 0), 0, -1);
	EXPECT_EQ(curve.drawn.size(), 1u);
}

TEST(PlotCurve, BoundingRectIgnoresNaN) {
	const double x[] = { NaN, NaN };
	const double y[] = { 1, 5 };
	PLV::PlotCurve curve("c");
	curve.setRawSamples(x, y, 2);
	const QRectF r = curve.boundingRect();
	EXPECT_EQ(r.left(), 1);
	EXPECT_EQ(r.right(), -1);
	EXPECT_EQ(r.top(), 1);
	EXPECT_EQ(r.bottom(), 5);
	PLV::PlotCurve empty;
	EXPECT_EQ(empty.boundingRect(), QRectF(1, 1, -2, -2));
}

TEST(PlotCurve, LegendIconOfAPlainCurveIsItsPenColour) {
	PLV::PlotCurve curve("c");
	curve.setPen(QPen(Qt::red, 2));
	const QwtGraphic icon = curve.legendIcon(0, QSizeF(8, 6));
	const QImage image = icon.toImage();
	ASSERT_FALSE(image.isNull());
	EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::red));
	EXPECT_EQ(QColor(image.pixel(6, 4)), QColor(Qt::red));
	EXPECT_TRUE(curve.legendIcon(0, QSizeF(0, 6)).isNull());
}

namespace {

/*! One tracker text: locale, value, text. */
struct TrackerTextCase {
	const char *	name;
	QLocale::Language	language;
	double			value;
	const char *	text;
};

void PrintTo(const TrackerTextCase & c, std::ostream * os) { *os << c.name; }

class TrackerText : public ::testing::TestWithParam<TrackerTextCase> {
protected:
	void TearDown() override { QLocale::setDefault(m_saved); }
	QLocale m_saved;
};

} // namespace

TEST_P(TrackerText, ValueRightAlignedThenTitle) {
	QLocale::setDefault(QLocale(GetParam().language));
	PLV::PlotCurve curve("T");
	QwtAddons::TrackerInfo info;
	info.valid = true;
	info.value = GetParam().value;
	EXPECT_EQ(curve.trackerValueText(info), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Table, TrackerText, ::testing::Values(
	TrackerTextCase{ "Rounded",		QLocale::English, 3.14159,	"  3.14: T" },
	TrackerTextCase{ "Negative",	QLocale::English, -2.5,		" -2.50: T" },
	TrackerTextCase{ "Wider",		QLocale::English, 12345.678, "12,345.68: T" },
	TrackerTextCase{ "German",		QLocale::German,  1.5,		"  1,50: T" }
), [](const ::testing::TestParamInfo<TrackerTextCase> & i) { return std::string(i.param.name); });

TEST(PlotCurve, TrackerRowIsTheInterpolatedValueAndTheTitle) {
	const QLocale saved;
	QLocale::setDefault(QLocale(QLocale::English));
	const double x[] = { 0, 2, 4 };
	const double y[] = { 0, 4, NaN };
	QwtPlot plot;
	plot.setAxisScale(QwtPlot::xBottom, 0, 4);
	plot.setAxisScale(QwtPlot::yLeft, 0, 4);
	plot.resize(200, 100);
	auto * curve = new PLV::PlotCurve("Air");
	curve->setPen(QPen(Qt::blue));
	curve->setNaNCheck(true);
	curve->setRawSamples(x, y, 3);
	curve->attach(&plot);
	plot.replot();

	const QwtAddons::TrackerInfo info = curve->trackerInfoAt(QPointF(1, 0.5));
	ASSERT_TRUE(info.valid);
	EXPECT_DOUBLE_EQ(info.value, 2.0);
	EXPECT_DOUBLE_EQ(info.distance, 1.5);
	EXPECT_EQ(info.color, QColor(Qt::blue));
	EXPECT_FALSE(curve->trackerInfoAt(QPointF(3, 0)).valid);	// the segment to a NaN value
	EXPECT_FALSE(curve->trackerInfoAt(QPointF(5, 0)).valid);	// beyond the curve

	// the tracker shows the value text alone: it already names the curve
	QwtAddons::PlotTracker tracker(&plot);
	const QPoint pos(plot.canvasMap(QwtPlot::xBottom).transform(1), plot.canvasMap(QwtPlot::yLeft).transform(2));
	const QList<QwtAddons::TrackerRow> rows = tracker.trackerDataAt(pos);
	ASSERT_EQ(rows.size(), 1);
	const QwtAddons::TrackerInfo atPixel = curve->trackerInfoAt(tracker.plotPosition(pos));
	EXPECT_NEAR(atPixel.value, 2.0, 0.1);
	EXPECT_EQ(rows[0].text, curve->trackerValueText(atPixel));
	EXPECT_TRUE(rows[0].text.endsWith(": Air"));
	EXPECT_EQ(rows[0].text.count("Air"), 1);
	EXPECT_EQ(rows[0].color, QColor(Qt::blue));
	curve->lockData();
	EXPECT_TRUE(tracker.trackerDataAt(pos).isEmpty());
	QLocale::setDefault(saved);
}

TEST(DataReductionCurveFitter, RaisesTheToleranceUntil500PointsRemain) {
	VallornTest::CapturingMessageHandler handler;
	PLV::DataReductionCurveFitter fitter;
	QPolygonF line;
	for (int i = 0; i < 100000; ++i)
		line << QPointF(i, 2 * i);
	const QPolygonF reduced = fitter.fitCurve(line);
	// collinear: only the ends of the chunks of 100 remain, 2000 points, more than 500 at every
	// tolerance, so all four are tried
	EXPECT_EQ(reduced.size(), 2000);
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Data reduction (tol=0.1): 100000   -> 2000\n");
	EXPECT_EQ(handler.entries[0].level, 2);

	// a curve whose points all leave the line by more than 0.01 needs the largest tolerance
	// a short curve is weeded at the first tolerance
	QPolygonF bend;
	for (int i = 0; i < 400; ++i)
		bend << QPointF(i, i < 200 ? 0 : i - 200);
	const QPolygonF b = fitter.fitCurve(bend);
	EXPECT_LE(b.size(), 16);
	EXPECT_EQ(handler.entries.back().text.substr(0, 27), "Data reduction (tol=0.0001)");
}

// *** colour grid ***

namespace {

int g_deletedData = 0;

/*! Counts its destruction. */
class CountedData : public PLV::ColorGrid3DData {
public:
	using PLV::ColorGrid3DData::ColorGrid3DData;
	~CountedData() override { ++g_deletedData; }
};

/*! Exposes the protected drawing operations. */
class TestSpectrogram : public PLV::PlotSpectrogram {
public:
	using PLV::PlotSpectrogram::renderImage;
	using PLV::PlotSpectrogram::drawBoundaryLines;
	using PLV::PlotSpectrogram::drawContourLines;
};

/*! Reaches the plane interpolation of element centres. */
struct TestSpectrogramPlane : public PLV::PlotSpectrogram {
	static double plane(const MORVA::GeoFile::Element & a, const MORVA::GeoFile::Element & b, const MORVA::GeoFile::Element & c,
						double va, double vb, double vc, double x, double y) {
		return triangleInterpolate(a, b, c, va, vb, vc, x, y);
	}
};

// two cells of widths 1 and 3 in x, one row of height 2
const double X2[] = { 0, 1, 4 };
const double Y1[] = { 0, 2 };

} // namespace

TEST(PlotSpectrogram, RowCornerAndBilinearValuesOfUnequalCells) {
	const double v[] = { 1, 3 };
	TestSpectrogram s;
	ASSERT_TRUE(s.setData(new PLV::ColorGrid3DData(3, X2, 2, Y1, 2, 1, v), false));
	// cell values: each position shows its cell, a position on a grid line the cell left of it
	EXPECT_EQ(s.value(0.5, 1), 1);
	EXPECT_EQ(s.value(1.0, 1), 1);
	EXPECT_EQ(s.value(2.0, 1), 3);
	EXPECT_EQ(s.value(-5, -5), 1);	// outside: the outermost cell
	EXPECT_EQ(s.value(9, 9), 3);
	// interpolated: the row value on the shared line lies between the cell centres 0.5 and 2.5:
	// 1 + (3 - 1) * 1 / (1 + 3) = 1.5; the outer lines carry the cell values
	s.setInterpolation(true);
	EXPECT_DOUBLE_EQ(s.value(1.0, 1), 1.5);
	EXPECT_DOUBLE_EQ(s.value(0.0, 0), 1);
	EXPECT_DOUBLE_EQ(s.value(4.0, 2), 3);
	EXPECT_DOUBLE_EQ(s.value(2.5, 1), 1.5 + 0.5 * 1.5);	// halfway between 1.5 and 3
	EXPECT_EQ(s.boundingRect(), QRectF(0, 0, 4, 2));
}

TEST(PlotSpectrogram, ValuesOnTheGridCoordinates) {
	const double X[] = { 0, 10 };
	const double v[] = { 2, 8 };
	TestSpectrogram s;
	ASSERT_TRUE(s.setData(new PLV::ColorGrid3DData(2, X, 2, Y1, 2, 1, v), false));
	EXPECT_EQ(s.value(4, 1), 2);
	EXPECT_EQ(s.value(5, 1), 2);
	EXPECT_EQ(s.value(6, 1), 8);
	s.setInterpolation(true);
	EXPECT_DOUBLE_EQ(s.value(4, 1), 2 + 0.4 * 6);
}

TEST(PlotSpectrogram, ARefusedDataSetIsTakenAndDeleted) {
	VallornTest::CapturingMessageHandler handler;
	const double v[] = { 1, 2, 3 };
	g_deletedData = 0;
	{
		TestSpectrogram s;
		EXPECT_TRUE(s.setData(new CountedData(3, X2, 2, Y1, 3, 1, v), false));	// values on the 3 x coordinates: fits
		EXPECT_EQ(g_deletedData, 0);
		EXPECT_FALSE(s.setData(new CountedData(3, X2, 3, X2, 2, 1, v), false));	// y grid of 3 for one row
		EXPECT_EQ(g_deletedData, 1);	// the previous one
		EXPECT_TRUE(std::isnan(s.value(0.5, 1)));
		EXPECT_TRUE(s.renderImage(map(0, 4, 0, 40), map(0, 2, 20, 0), QRectF(0, 0, 4, 2), QSize(40, 20)).isNull());
		EXPECT_TRUE(s.contourLines(QRectF(0, 0, 4, 2), QSize(4, 2), { 1.5 }).isEmpty());
	}
	EXPECT_EQ(g_deletedData, 2);
	EXPECT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_ERROR);
}

TEST(PlotSpectrogram, ZIntervalAgreesWithTheQwtItem) {
	const double v[] = { 1, 3 };
	TestSpectrogram s;
	auto * d = new PLV::ColorGrid3DData(3, X2, 2, Y1, 2, 1, v);
	d->setInterval(Qt::ZAxis, QwtInterval(0, 8));
	s.setData(d, true);
	EXPECT_EQ(s.QwtPlotSpectrogram::interval(Qt::ZAxis), QwtInterval(0, 8));
	EXPECT_EQ(s.data()->interval(Qt::ZAxis), QwtInterval(0, 8));
}

TEST(PlotSpectrogram, ImagePixelsNaNCellsAndNaNCorners) {
	VallornTest::CapturingMessageHandler handler;
	// three cells of width 1: values 0, NaN, 8
	const double X[] = { 0, 1, 2, 3 };
	const double v[] = { 0, NaN, 8 };
	TestSpectrogram s;
	auto * d = new PLV::ColorGrid3DData(4, X, 2, Y1, 3, 1, v);
	s.setColorMap(new QwtLinearColorMap(Qt::black, Qt::blue));
	s.setData(d, false);
	const QwtScaleMap xm = map(0, 3, 0, 30), ym = map(0, 2, 20, 0);
	// without a z interval: an error and a transparent image
	QImage img = s.renderImage(xm, ym, QRectF(0, 0, 3, 2), QSize(30, 20));
	EXPECT_EQ(qAlpha(img.pixel(5, 10)), 0);
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].text, "Invalid data/z-value range.");

	d->setInterval(Qt::ZAxis, QwtInterval(0, 8));
	img = s.renderImage(xm, ym, QRectF(0, 0, 3, 2), QSize(30, 20));
	EXPECT_EQ(QColor(img.pixel(5, 10)), QColor(Qt::black));		// value 0
	EXPECT_EQ(qAlpha(img.pixel(15, 10)), 0);					// the NaN cell stays transparent
	EXPECT_EQ(QColor(img.pixel(25, 10)), QColor(Qt::blue));		// value 8
	// interpolated: the corners at x = 1 and 2 next to the NaN cell are the neighbours' values,
	// the cell at the left edge is drawn, no pixel of the NaN cell
	s.setInterpolation(true);
	img = s.renderImage(xm, ym, QRectF(0, 0, 3, 2), QSize(30, 20));
	EXPECT_EQ(qAlpha(img.pixel(15, 10)), 0);
	EXPECT_EQ(QColor(img.pixel(2, 10)), QColor(Qt::black));

	// a NaN corner inside a drawn cell gives white pixels
	const double X3[] = { 0, 1, 2 };
	const double Y3[] = { 0, 1, 2 };
	TestSpectrogram t;
	// values on the grid lines, two rows of three with a NaN column in the middle
	const double w2[] = { 4, NaN, 4, 4, NaN, 4 };
	auto * d3 = new PLV::ColorGrid3DData(3, X3, 3, Y3, 3, 2, w2);
	d3->setInterval(Qt::ZAxis, QwtInterval(0, 8));
	t.setColorMap(new QwtLinearColorMap(Qt::black, Qt::blue));
	ASSERT_TRUE(t.setData(d3, true));
	const QImage img2 = t.renderImage(map(0, 2, 0, 20), map(0, 2, 20, 0), QRectF(0, 0, 2, 2), QSize(20, 20));
	// cell 0 spans x 0..1: its right corners lie on the NaN column x = 1
	EXPECT_EQ(img2.pixel(8, 15), 0xFFFFFFFFu);
}

namespace {

// one cell 0..2 x 0..1 with corners 0 at x = 0 and 4 at x = 2, centre value 2 at (1, 0.5); the four
// triangles (P1 P0 P2), (P2 P0 P3), (P3 P0 P4), (P4 P0 P1) cut by a level
struct LevelCase {
	const char *	name;
	double			level;
	int				segments;
	double			x;			// every point of the level lies at this x
};

void PrintTo(const LevelCase & c, std::ostream * os) { *os << c.name; }

class RampLevels : public ::testing::TestWithParam<LevelCase> {};

} // namespace

TEST_P(RampLevels, SegmentsOfTheTriangleCases) {
	const LevelCase & c = GetParam();
	const double X[] = { 0, 2 };
	const double Y[] = { 0, 1 };
	const double v[] = { 0, 4 };
	TestSpectrogram s;
	ASSERT_TRUE(s.setData(new PLV::ColorGrid3DData(2, X, 2, Y, 2, 1, v), true));
	s.setConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel, false);
	const QwtRasterData::ContourLines lines = s.contourLines(QRectF(0, 0, 2, 1), QSize(10, 10), { c.level });
	const QPolygonF poly = lines.value(c.level);
	EXPECT_EQ(poly.size(), 2 * c.segments);
	for (const QPointF & p : poly)
		EXPECT_NEAR(p.x(), c.x, 1e-12) << p.y();
}

INSTANTIATE_TEST_SUITE_P(Table, RampLevels, ::testing::Values(
	LevelCase{"BelowAll", -1, 0, 0},
	LevelCase{"OnTheLowCorners", 0, 1, 0},		// left triangle, case 3: the edge P1-P4
	LevelCase{"CrossingAtAQuarter", 1, 3, 0.5},	// bottom, top and left triangles, cases 7 to 9
	LevelCase{"ThroughTheCentre", 2, 2, 1},		// bottom and top triangles, case 5
	LevelCase{"OnTheHighCorners", 4, 1, 2},		// right triangle, case 3: the edge P2-P3
	LevelCase{"AboveAll", 5, 0, 0}
), [](const ::testing::TestParamInfo<LevelCase> & i) { return std::string(i.param.name); });

TEST(PlotSpectrogram, CrossingPointsOfARamp) {
	// one cell 0..2 x 0..1, corners 0 at x = 0 and 4 at x = 2: level 1 crosses at x = 0.5
	const double X[] = { 0, 2 };
	const double Y[] = { 0, 1 };
	const double v[] = { 0, 4 };
	TestSpectrogram s;
	ASSERT_TRUE(s.setData(new PLV::ColorGrid3DData(2, X, 2, Y, 2, 1, v), true));
	const QwtRasterData::ContourLines lines = s.contourLines(QRectF(0, 0, 2, 1), QSize(10, 10), { 1.0 });
	ASSERT_TRUE(lines.contains(1.0));
	for (const QPointF & p : lines[1.0])
		EXPECT_NEAR(p.x(), 0.5, 1e-12) << p.y();
	EXPECT_EQ(lines[1.0].size(), 6);	// bottom, top and left triangles
	// a grid of one x coordinate has no contours
	const double X1[] = { 0 };
	const double v1[] = { 1 };
	TestSpectrogram one;
	ASSERT_TRUE(one.setData(new PLV::ColorGrid3DData(1, X1, 2, Y, 1, 1, v1), true));
	EXPECT_TRUE(one.contourLines(QRectF(0, 0, 1, 1), QSize(10, 10), { 1.0 }).isEmpty());
	// all vertices on the level are left out with the flag
	const double flat[] = { 1, 1 };
	TestSpectrogram f;
	ASSERT_TRUE(f.setData(new PLV::ColorGrid3DData(2, X, 2, Y, 2, 1, flat), true));
	f.setConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel, false);
	EXPECT_EQ(f.contourLines(QRectF(0, 0, 2, 1), QSize(10, 10), { 1.0 })[1.0].size(), 8);
	f.setConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel, true);
	EXPECT_TRUE(f.contourLines(QRectF(0, 0, 2, 1), QSize(10, 10), { 1.0 }).isEmpty());
}

TEST(PlotSpectrogram, LabelAnchorsAndMargin) {
	TestSpectrogram s;
	s.setLabelPlacement(PLV::PlotSpectrogram::LabelHighest);
	const QwtScaleMap xm = map(0, 100, 0, 100), ym = map(0, 100, 100, 0);
	const QRectF area = QRectF(0, 0, 100, 100).adjusted(15, 15, -15, -15);
	QPolygonF segs;
	segs << QPointF(20, 20) << QPointF(30, 30) << QPointF(40, 80) << QPointF(50, 80) << QPointF(50, 95) << QPointF(60, 95);
	EXPECT_EQ(s.labelAnchors(segs, xm, ym, area), std::vector<int>{ 2 });	// y 95 lies in the margin
	QPolygonF edge;
	edge << QPointF(5, 50) << QPointF(6, 50) << QPointF(95, 50) << QPointF(96, 50);
	EXPECT_TRUE(s.labelAnchors(edge, xm, ym, area).empty());
	s.setLabelPlacement(PLV::PlotSpectrogram::LabelSpread);
	s.setLabelsPerContourLevel(1);
	// few points: one spread label, and the loop ends
	QPolygonF two;
	two << QPointF(20, 20) << QPointF(30, 30);
	EXPECT_EQ(s.labelAnchors(two, xm, ym, area), std::vector<int>{ 0 });
	s.setLabelStep(0);
	EXPECT_EQ(s.labelStep(), 1);
}

namespace {

/*! A plot of 200 x 100 canvas pixels with fixed scales. */
std::unique_ptr<QwtPlot> plotOf(double x0, double x1, double y0, double y1) {
	auto plot = std::make_unique<QwtPlot>();
	plot->setAxisScale(QwtPlot::xBottom, x0, x1);
	plot->setAxisScale(QwtPlot::yLeft, y0, y1);
	plot->enableAxis(QwtPlot::xBottom, false);
	plot->enableAxis(QwtPlot::yLeft, false);
	static_cast<QwtPlotCanvas *>(plot->canvas())->setFrameStyle(QFrame::NoFrame);
	plot->canvas()->setContentsMargins(0, 0, 0, 0);
	plot->plotLayout()->setCanvasMargin(0);
	plot->setContentsMargins(0, 0, 0, 0);
	plot->resize(200, 100);
	return plot;
}

QImage render(QwtPlot & plot) {
	plot.replot();	// brings the scales up to date
	QImage image(plot.size(), QImage::Format_ARGB32);
	image.fill(Qt::white);
	QwtPlotRenderer renderer;
	renderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground, true);
	renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground, true);
	renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasFrame, true);
	renderer.renderTo(&plot, image);
	if (!qgetenv("PLOTVANE_DUMP").isEmpty())
		image.save(QString("/tmp/plotvane_%1.png").arg(reinterpret_cast<quintptr>(&plot)));
	return image;
}

} // namespace

TEST(PlotSpectrogram, ConstructionLinesOnTheCanvas) {
	const double X[] = { 0, 10 };
	const double Y[] = { 0, 10 };
	const double v[] = { 1 };
	auto plot = plotOf(0, 10, 0, 10);
	auto * s = new TestSpectrogram;
	auto * d = new PLV::ColorGrid3DData(2, X, 2, Y, 1, 1, v);
	d->setInterval(Qt::ZAxis, QwtInterval(0, 2));
	s->setColorMap(new QwtLinearColorMap(Qt::white, Qt::white));
	s->setData(d, false);
	MORVA::ConstructionLines2D lines(KOR::Unit(1u));
	lines.m_verticalMaterialLines.push_back({5, 0, 10});
	s->setConstructionLines(lines);
	s->setConstructionLinePen(QPen(Qt::red, 1));
	s->attach(plot.get());
	const QImage image = render(*plot);
	int red = 0;
	for (int x = 0; x < image.width(); ++x)
		if (QColor(image.pixel(x, 50)) == QColor(Qt::red))
			++red;
	EXPECT_GE(red, 1);
	EXPECT_LE(red, 2);
}

TEST(PlotScaleItem, TicksStayOnTheCanvasEdgesAfterAResize) {
	auto plot = plotOf(0, 10, 0, 10);
	auto * top = new PLV::PlotScaleItem(QwtScaleDraw::BottomScale);
	top->attach(plot.get());
	for (QSize size : { QSize(200, 100), QSize(300, 160) }) {
		plot->resize(size);
		const QImage image = render(*plot);
		bool tickAtTop = false;
		for (int x = 0; x < image.width(); ++x)
			tickAtTop = tickAtTop || QColor(image.pixel(x, 1)) != QColor(Qt::white);
		EXPECT_TRUE(tickAtTop) << size.width();
		bool tickInMiddle = false;
		for (int x = 0; x < image.width(); ++x)
			tickInMiddle = tickInMiddle || QColor(image.pixel(x, image.height() / 2)) != QColor(Qt::white);
		EXPECT_FALSE(tickInMiddle);
	}
}

TEST(PlotSpectrogram, BoundaryLinesAreClippedToTheRect) {
	TestSpectrogram s;
	MORVA::ConstructionLines2D lines(KOR::Unit(1u));
	lines.m_horizontalMaterialLines.push_back({-0.1, 0, 10});	// one pixel below the bottom edge
	lines.m_horizontalMaterialLines.push_back({5, -5, 20});		// longer than the canvas
	lines.m_verticalBoundaryLines.push_back({5, 0, 10});		// thick
	s.setConstructionLines(lines);
	s.setConstructionLinePen(QPen(Qt::red, 1));
	QImage image(100, 102, QImage::Format_ARGB32);
	image.fill(Qt::white);
	{
		QPainter painter(&image);
		s.drawBoundaryLines(&painter, QRectF(0, 0, 100, 100), map(0, 10, 0, 100), map(0, 10, 100, 0));
	}
	EXPECT_EQ(QColor(image.pixel(20, 101)), QColor(Qt::white));	// one pixel below the rect: not drawn
	EXPECT_EQ(QColor(image.pixel(0, 50)), QColor(Qt::red));		// clipped at the left edge
	EXPECT_EQ(QColor(image.pixel(99, 50)), QColor(Qt::red));
	EXPECT_EQ(QColor(image.pixel(50, 20)), QColor(Qt::red));		// the thick vertical line
	EXPECT_EQ(QColor(image.pixel(49, 20)), QColor(Qt::red));		// two pixels wide
	s.setConstructionLinePen(Qt::NoPen);
	image.fill(Qt::white);
	{
		QPainter painter(&image);
		s.drawBoundaryLines(&painter, QRectF(0, 0, 100, 100), map(0, 10, 0, 100), map(0, 10, 100, 0));
	}
	EXPECT_EQ(QColor(image.pixel(50, 20)), QColor(Qt::white));
}

TEST(PlotMarker, TakesEverySettingOfTheRecord) {
	PLV::Marker m;
	m.m_markerType = 1;
	m.m_xPos = 3;
	m.m_yPos = 4.5;
	m.m_xAxisID = QwtPlot::xTop;
	m.m_yAxisID = QwtPlot::yRight;
	m.m_label = "limit";
	m.m_labelFont = QFont("Serif", 14);
	m.m_labelAlignment = Qt::AlignRight | Qt::AlignTop;
	m.m_labelOrientation = Qt::Horizontal;
	m.m_spacing = 3;
	m.m_pen = QPen(Qt::blue, 2, Qt::DotLine);
	m.m_zOrder = 7;
	PLV::PlotMarker marker;
	marker.setProperties(m);
	EXPECT_EQ(marker.lineStyle(), QwtPlotMarker::HLine);
	EXPECT_EQ(marker.value(), QPointF(3, 4.5));
	EXPECT_EQ(marker.xAxis(), int(QwtPlot::xTop));
	EXPECT_EQ(marker.yAxis(), int(QwtPlot::yRight));
	EXPECT_EQ(marker.label().text(), QString("limit"));
	EXPECT_EQ(marker.label().font().pointSize(), 14);
	EXPECT_EQ(marker.labelAlignment(), Qt::AlignRight | Qt::AlignTop);
	EXPECT_EQ(marker.labelOrientation(), Qt::Horizontal);
	EXPECT_EQ(marker.spacing(), 3);
	EXPECT_EQ(marker.linePen(), QPen(Qt::blue, 2, Qt::DotLine));
	EXPECT_EQ(marker.z(), 7);
}

TEST(PlotSpectrogram, PlaneThroughThreeElementCentres) {
	MORVA::GeoFile::Element a, b, c;
	a.x = 0; a.y = 0;
	b.x = 2; b.y = 0;
	c.x = 0; c.y = 4;
	// the plane v = 1 + 3 x + 0.5 y
	EXPECT_DOUBLE_EQ(TestSpectrogramPlane::plane(a, b, c, 1, 7, 3, 1, 2), 5);
	EXPECT_DOUBLE_EQ(TestSpectrogramPlane::plane(a, b, c, 1, 7, 3, 2, 0), 7);
	MORVA::GeoFile::Element d;
	d.x = 4; d.y = 0;
	EXPECT_TRUE(std::isnan(TestSpectrogramPlane::plane(a, b, d, 1, 2, 3, 1, 1)));	// on one line
}

TEST(PlotSpectrogram, TheOtherTriangleCases) {
	// values on the x coordinates 0 and 1 in two rows at y 0..1 and 1..2: the corner rows are
	// row 0, the mean of both rows and row 1
	const double X[] = { 0, 1 };
	const double Y[] = { 0, 1, 2 };
	auto segments = [&](const double * v, bool ignoreOnLevel) {
		TestSpectrogram s;
		EXPECT_TRUE(s.setData(new PLV::ColorGrid3DData(2, X, 3, Y, 2, 2, v), true));
		s.setConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel, ignoreOnLevel);
		return s.contourLines(QRectF(0, 0, 1, 2), QSize(10, 10), { 1.0 }).value(1.0);
	};
	// lower cell corners 1, 0, 2, 1 (centre 1): cases 1, 5, 2 and 10; upper cell corners 1, 2,
	// 4, 1 (centre 2): case 3
	const double onLevel[] = { 1, 0, 1, 4 };
	EXPECT_EQ(segments(onLevel, false).size(), 2 * 5);
	EXPECT_EQ(segments(onLevel, true).size(), 2 * 4);	// case 10 left out
	// lower cell corners 1, 3, -5, 3 (centre 0.5): cases 4, 9, 8 and 6; upper cell corners
	// 3, -5, -13, 5 (centre -2.5): cases 9, 8 and 7
	const double straddle[] = { 1, 3, 5, -13 };
	const QPolygonF lines = segments(straddle, true);
	ASSERT_EQ(lines.size(), 2 * 7);
	// case 4 of the first triangle: from P1 to the crossing on the edge from the centre
	// (0.5, 0.5, 0.5) to P2 (1, 0, 3), a fifth of the way: (0.6, 0.4)
	EXPECT_EQ(lines[0], QPointF(0, 0));
	EXPECT_NEAR(lines[1].x(), 0.6, 1e-12);
	EXPECT_NEAR(lines[1].y(), 0.4, 1e-12);
}


// *** vector field ***

TEST(PlotVectorField, DefaultsArrowShapesAndColour) {
	PLV::PlotVectorField field("flux");
	EXPECT_EQ(field.title().text(), QString("flux"));
	EXPECT_TRUE(field.testRenderHint(QwtPlotItem::RenderAntialiased));
	EXPECT_EQ(field.boundaryPen(), QPen(Qt::black));
	EXPECT_EQ(field.maximumArrowLength(), 50.0);
	EXPECT_EQ(field.minimumArrowLength(), 0.0);
	EXPECT_FALSE(field.rasterEnabled());
	field.setRasterEnabled(true);
	EXPECT_TRUE(field.testPaintAttribute(QwtAddons::PlotVectorField::FilterVectors));

	field.setArrowAttributes(false, 40, 2, 5);
	ASSERT_NE(field.symbol(), nullptr);
	EXPECT_EQ(field.symbol()->style(), QwtAddons::VectorFieldArrowSymbol::Filled);
	EXPECT_EQ(field.symbol()->headWidth(), 6.0);
	EXPECT_EQ(field.symbol()->tailWidth(), 1.0);
	EXPECT_EQ(field.maximumArrowLength(), 40.0);
	EXPECT_EQ(field.minimumArrowLength(), 2.0);
	EXPECT_EQ(field.magnitudeScaleFactor(), 5.0);
	field.setArrowAttributes(true, 50, 0, 1);
	EXPECT_EQ(field.symbol()->style(), QwtAddons::VectorFieldArrowSymbol::Thin);
	EXPECT_EQ(field.symbol()->headWidth(), 6.0);

	field.setArrowColor(QColor("#3050c0"));
	EXPECT_EQ(field.pen().color(), QColor("#3050c0"));
	EXPECT_EQ(field.brush().color(), QColor("#3050c0"));
	EXPECT_EQ(field.arrowColor(), QColor("#3050c0"));
}

namespace {

/*! One clamped arrow: magnitude scaled to pixels, the length drawn. */
struct ArrowCase {
	const char *	name;
	double			magnitude;
	double			length;
};

void PrintTo(const ArrowCase & c, std::ostream * os) { *os << c.name; }

class ArrowLength : public ::testing::TestWithParam<ArrowCase> {};

} // namespace

// scale factor 2 pixels per unit, lengths between 3 and 50 pixels
TEST_P(ArrowLength, IsClampedButAZeroVectorStaysInvisible) {
	PLV::PlotVectorField field;
	field.setArrowAttributes(true, 50, 3, 2);
	EXPECT_DOUBLE_EQ(field.arrowLength(GetParam().magnitude), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowLength, ::testing::Values(
	ArrowCase{ "Zero",			0,		0 },
	ArrowCase{ "Tiny",			1e-9,	3 },
	ArrowCase{ "BelowMinimum",	0.1,	3 },
	ArrowCase{ "AtMinimum",		1.5,	3 },
	ArrowCase{ "Between",		10,		20 },
	ArrowCase{ "AtMaximum",		25,		50 },
	ArrowCase{ "AboveMaximum",	40,		50 }
), [](const ::testing::TestParamInfo<ArrowCase> & i) { return std::string(i.param.name); });

namespace {

/*! Leftmost and rightmost column of a pixel not white in rows y0..y1; (-1, -1) for none. */
std::pair<int, int> inkColumns(const QImage & image, int y0, int y1) {
	std::pair<int, int> c(-1, -1);
	for (int y = y0; y <= y1; ++y)
		for (int x = 0; x < image.width(); ++x)
			if (QColor(image.pixel(x, y)) != QColor(Qt::white)) {
				if (c.first < 0 || x < c.first)
					c.first = x;
				c.second = std::max(c.second, x);
			}
	return c;
}

} // namespace

TEST(PlotVectorField, ArrowsOfPoint2ZeroAnd80PixelsAreDrawn3NotAtAllAnd50Long) {
	// one pixel per unit; the arrows start at x = 20 and point right
	PLV::PlotVectorField field;
	field.setArrowAttributes(true, 50, 3, 1);
	field.setIndicatorOrigin(QwtAddons::PlotVectorField::OriginTail);
	field.setRenderHint(QwtPlotItem::RenderAntialiased, false);
	field.setArrowColor(Qt::red);
	field.setRasterEnabled(false);
	field.setSamples({ {20, 50, 0.2, 0}, {20, 30, 0, 0}, {20, 10, 80, 0} });
	const QwtScaleMap xm = map(0, 200, 0, 200), ym = map(0, 60, 60, 0);
	const QVector<QwtAddons::PlotVectorField::Arrow> arrows = field.arrows(xm, ym, QRectF(0, 0, 200, 60), 0, -1);
	ASSERT_EQ(arrows.size(), 3);
	EXPECT_DOUBLE_EQ(std::hypot(arrows[0].dx, arrows[0].dy), 3.0);
	EXPECT_DOUBLE_EQ(std::hypot(arrows[1].dx, arrows[1].dy), 0.0);
	EXPECT_DOUBLE_EQ(std::hypot(arrows[2].dx, arrows[2].dy), 50.0);

	QImage image(200, 60, QImage::Format_ARGB32);
	image.fill(Qt::white);
	{
		QPainter painter(&image);
		field.drawSeries(&painter, xm, ym, QRectF(0, 0, 200, 60), 0, -1);
	}
	const std::pair<int, int> shortArrow = inkColumns(image, 6, 14);	// at y = 50: row 10
	const std::pair<int, int> zero = inkColumns(image, 26, 34);
	const std::pair<int, int> longArrow = inkColumns(image, 46, 54);
	EXPECT_EQ(shortArrow.first, 20);
	EXPECT_NEAR(shortArrow.second - shortArrow.first, 3, 1);
	EXPECT_EQ(zero.first, -1);
	EXPECT_EQ(longArrow.first, 20);
	EXPECT_NEAR(longArrow.second - longArrow.first, 50, 1);
}

TEST(PlotVectorField, ConstructionLinesReachOnePixelBeyondTheCanvas) {
	// rect 100 x 100 pixels in an image with room around it; 10 pixels per unit
	MORVA::ConstructionLines2D lines(KOR::Unit(1u));
	lines.m_horizontalMaterialLines.push_back({-0.1, 0, 10});	// one pixel below the bottom edge
	lines.m_horizontalMaterialLines.push_back({10, 0, 10});		// on the top edge
	lines.m_verticalMaterialLines.push_back({10.1, 0, 10});		// one pixel right of the right edge
	lines.m_horizontalBoundaryLines.push_back({-0.3, 0, 10});	// three pixels below: never drawn
	const QwtScaleMap xm = map(0, 10, 0, 100), ym = map(0, 10, 100, 0);
	auto draw = [&](auto & item) {
		item.setConstructionLines(lines);
		item.setConstructionLinePen(QPen(Qt::red, 1));
		QImage image(106, 106, QImage::Format_ARGB32);
		image.fill(Qt::white);
		{
			QPainter painter(&image);
			item.drawBoundaryLines(&painter, QRectF(0, 0, 100, 100), xm, ym);
		}
		return image;
	};
	PLV::PlotVectorField field;
	const QImage byField = draw(field);
	EXPECT_EQ(QColor(byField.pixel(20, 101)), QColor(Qt::red));
	EXPECT_EQ(QColor(byField.pixel(20, 0)), QColor(Qt::red));
	EXPECT_EQ(QColor(byField.pixel(101, 50)), QColor(Qt::red));
	EXPECT_EQ(QColor(byField.pixel(20, 103)), QColor(Qt::white));
	TestSpectrogram grid;
	const QImage byGrid = draw(grid);
	EXPECT_EQ(QColor(byGrid.pixel(20, 101)), QColor(Qt::white));
	EXPECT_EQ(QColor(byGrid.pixel(20, 0)), QColor(Qt::red));
	EXPECT_EQ(QColor(byGrid.pixel(101, 50)), QColor(Qt::white));
}

TEST(PlotVectorField, ArrowsLieOnTopOfSharpConstructionLines) {
	auto plot = plotOf(0, 10, 0, 5);
	auto * field = new PLV::PlotVectorField;
	field->setArrowAttributes(true, 50, 0, 10);
	field->setIndicatorOrigin(QwtAddons::PlotVectorField::OriginTail);
	field->setArrowColor(Qt::blue);
	field->setSamples({ {3, 2.475, 6, 0} });	// 60 pixels, drawn 50 long from (60, 50.5)
	MORVA::ConstructionLines2D lines(KOR::Unit(1u));
	lines.m_verticalMaterialLines.push_back({5, 0, 5});		// crosses the arrow at x = 100
	lines.m_verticalMaterialLines.push_back({9, 0, 5});		// beyond the arrow's end
	field->setConstructionLines(lines);
	field->setConstructionLinePen(QPen(Qt::red, 1));
	field->attach(plot.get());
	const QImage image = render(*plot);
	const int row = 50;
	const QColor crossing(image.pixel(100, row));	// the arrow over the line
	EXPECT_GT(crossing.blue(), 200);
	EXPECT_LT(crossing.red(), 60);
	EXPECT_EQ(QColor(image.pixel(100, 20)), QColor(Qt::red));	// the line, not antialiased
	EXPECT_EQ(QColor(image.pixel(99, 20)), QColor(Qt::white));
	EXPECT_EQ(QColor(image.pixel(101, 20)), QColor(Qt::white));
	EXPECT_EQ(QColor(image.pixel(180, row)), QColor(Qt::red));
	EXPECT_EQ(QColor(image.pixel(140, row)), QColor(Qt::white));	// the arrow ends at 110
}
