/*	Tests of the plot add-ons on plots laid out offscreen: arrow lengths and directions in
	pixels, the raster filter's mean arrows, colours by magnitude (read back from the
	rendered canvas), the tracker's rows and bold nearest row after QTest mouse moves, and
	linear interpolation on curves against a table.
*/
#include <gtest/gtest.h>

#include <cmath>

#include <QImage>
#include <QTest>

#include <qwt_color_map.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include <VallornGuiTestSupport.h>

#include "QwtAddons_PlotTracker.h"
#include "QwtAddons_PlotVectorField.h"
#include "QwtAddons_TrackerInterface.h"

using namespace QwtAddons;

namespace {

/*! A plot 0..10 x 0..10 without margins between canvas and scale ends, laid out. */
struct TestPlot {
	QwtPlot plot;
	TestPlot() {
		plot.setAxisScale(QwtPlot::xBottom, 0, 10);
		plot.setAxisScale(QwtPlot::yLeft, 0, 10);
		plot.setAxisAutoScale(QwtPlot::xBottom, false);
		plot.setAxisAutoScale(QwtPlot::yLeft, false);
		plot.resize(600, 500);
		plot.show();
		EXPECT_TRUE(QTest::qWaitForWindowExposed(&plot));
		plot.replot();
		QCoreApplication::processEvents();
	}
	QwtScaleMap xMap() const { return plot.canvasMap(QwtPlot::xBottom); }
	QwtScaleMap yMap() const { return plot.canvasMap(QwtPlot::yLeft); }
	QRectF canvasRect() const { return QRectF(plot.canvas()->contentsRect()); }
};

/*! A vector field whose arrows a test can check: pixels per plot unit are the maps'. */
class LongArrows : public PlotVectorField {
public:
	double arrowLength(double magnitude) const override { return 10 + magnitude; }
};

} // namespace

TEST(PlotVectorField, ArrowLengthAndDirectionInPixels) {
	TestPlot t;
	PlotVectorField field;
	field.setMagnitudeScaleFactor(20); // 20 px per unit
	field.setSamples({{2, 2, 1, 0}, {5, 5, 0, 2}, {8, 8, -3, -4}});
	QVector<PlotVectorField::Arrow> a = field.arrows(t.xMap(), t.yMap(), t.canvasRect(), 0, -1);
	ASSERT_EQ(a.size(), 3);
	// along x: 20 px to the right
	EXPECT_NEAR(a[0].dx, 20, 1e-9);
	EXPECT_NEAR(a[0].dy, 0, 1e-9);
	EXPECT_NEAR(a[0].pos.x(), t.xMap().transform(2), 1e-9);
	// along +y: up on the screen, 40 px
	EXPECT_NEAR(a[1].dx, 0, 1e-9);
	EXPECT_NEAR(a[1].dy, -40, 1e-9);
	// (-3, -4): magnitude 5, 100 px; on screen left and down, in the ratio of the pixel scales
	EXPECT_NEAR(std::hypot(a[2].dx, a[2].dy), 100, 1e-9);
	EXPECT_LT(a[2].dx, 0);
	EXPECT_GT(a[2].dy, 0);
	const double sx = t.xMap().pDist() / 10, sy = t.yMap().pDist() / 10;
	EXPECT_NEAR(a[2].dy / a[2].dx, -(4 * sy) / (3 * sx), 1e-9);

	// the virtual length is used
	LongArrows custom;
	custom.setSamples({{2, 2, 1, 0}});
	a = custom.arrows(t.xMap(), t.yMap(), t.canvasRect(), 0, -1);
	ASSERT_EQ(a.size(), 1);
	EXPECT_NEAR(a[0].dx, 11, 1e-9);
}

TEST(PlotVectorField, RasterFilterGivesOneMeanArrowPerCell) {
	TestPlot t;
	PlotVectorField field;
	field.setPaintAttribute(PlotVectorField::FilterVectors);
	const int cell = 50;
	field.setRasterSize(cell);
	// four samples into one cell (pixels near the canvas's top left), one into another
	const QRectF c = t.canvasRect();
	auto plotAt = [&](double px, double py) {
		return QPointF(t.xMap().invTransform(c.left() + px), t.yMap().invTransform(c.top() + py));
	};
	QVector<VectorFieldSample> s;
	for (QPointF pix : {QPointF(5, 5), QPointF(40, 10), QPointF(10, 45), QPointF(49, 49)}) {
		QPointF p = plotAt(pix.x(), pix.y());
		s.push_back({p.x(), p.y(), pix.x() < 20 ? 1.0 : 3.0, 0});
	}
	QPointF far = plotAt(175, 75);
	s.push_back({far.x(), far.y(), 0, 1});
	field.setSamples(s);
	QVector<PlotVectorField::Arrow> a = field.arrows(t.xMap(), t.yMap(), c, 0, -1);
	ASSERT_EQ(a.size(), 2);
	// the cell (0,0): mean u of 1, 3, 1, 3 = 2, drawn at the cell's centre
	EXPECT_NEAR(a[0].pos.x(), c.left() + 25, 1e-9);
	EXPECT_NEAR(a[0].pos.y(), c.top() + 25, 1e-9);
	EXPECT_NEAR(a[0].magnitude, 2, 1e-9);
	EXPECT_NEAR(a[1].pos.x(), c.left() + 175, 1e-9);
	EXPECT_NEAR(a[1].pos.y(), c.top() + 75, 1e-9);
	EXPECT_NEAR(a[1].magnitude, 1, 1e-9);
}

TEST(PlotVectorField, ColoursByMagnitudeOnTheCanvas) {
	TestPlot t;
	t.plot.setCanvasBackground(Qt::white);
	PlotVectorField * field = new PlotVectorField(QStringLiteral("flux"));
	field->setSymbol(new VectorFieldArrowSymbol(VectorFieldArrowSymbol::Filled, 14, 14, 8));
	field->setColorMap(new QwtLinearColorMap(Qt::blue, Qt::red));
	field->setMagnitudeRange(QwtInterval(0, 1));
	field->setMagnitudeScaleFactor(80);
	field->setSamples({{2, 5, 0.5, 0}, {6, 5, 1.0, 0}});
	field->attach(&t.plot);
	t.plot.replot();
	QImage img = t.plot.canvas()->grab().toImage();
	// the middle of each arrow's tail (tail origin: the arrow starts at the sample)
	auto pixelAt = [&](double x, double y, double dxPixels) {
		QPointF p(t.xMap().transform(x) + dxPixels - t.canvasRect().left(), t.yMap().transform(y) - t.canvasRect().top());
		return QColor(img.pixel(p.toPoint()));
	};
	QColor weak = pixelAt(2, 5, 20), strong = pixelAt(6, 5, 40);
	EXPECT_EQ(strong, QColor(Qt::red));
	EXPECT_NEAR(weak.red(), 128, 3);
	EXPECT_NEAR(weak.blue(), 127, 3);
	// behind the tail origin nothing is drawn
	EXPECT_EQ(pixelAt(6, 5, -5), QColor(Qt::white));
	EXPECT_EQ(field->arrowColor(0), QColor(Qt::blue));

	// one colour: pen and brush
	field->setColorMap(nullptr);
	field->setPen(QPen(Qt::darkGreen));
	field->setBrush(Qt::darkGreen);
	t.plot.replot();
	img = t.plot.canvas()->grab().toImage();
	EXPECT_EQ(pixelAt(6, 5, 40), QColor(Qt::darkGreen));
	// head origin: the arrow ends at the sample, so it lies left of it
	field->setIndicatorOrigin(PlotVectorField::OriginHead);
	t.plot.replot();
	img = t.plot.canvas()->grab().toImage();
	EXPECT_EQ(pixelAt(6, 5, -40), QColor(Qt::darkGreen));
	EXPECT_EQ(pixelAt(6, 5, 20), QColor(Qt::white));
	EXPECT_FALSE(field->legendIcon(0, QSizeF(20, 10)).isNull());
	EXPECT_EQ(field->boundingRect(), QRectF(2, 5, 4, 0));
}

struct InterpolationCase {
	const char *	name;
	Qt::Orientation	orientation;
	double			value;
	double			expected;	///< NaN: outside
};

class InterpolatedValueAt : public ::testing::TestWithParam<InterpolationCase> {};

TEST_P(InterpolatedValueAt, Table) {
	const InterpolationCase & c = GetParam();
	QwtPlotCurve curve;
	// x rising, y first rising then falling
	curve.setSamples(QVector<QPointF>{{0, 0}, {1, 10}, {3, 20}, {4, 12}});
	double v = interpolatedValueAt(&curve, c.orientation, c.value);
	if (std::isnan(c.expected))
		EXPECT_TRUE(std::isnan(v)) << v;
	else
		EXPECT_NEAR(v, c.expected, 1e-12);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Curve, InterpolatedValueAt, ::testing::Values(
	InterpolationCase{"FirstPoint", Qt::Horizontal, 0, 0},
	InterpolationCase{"InFirstSegment", Qt::Horizontal, 0.25, 2.5},
	InterpolationCase{"OnInnerPoint", Qt::Horizontal, 1, 10},
	InterpolationCase{"InSecondSegment", Qt::Horizontal, 2, 15},
	InterpolationCase{"InFallingSegment", Qt::Horizontal, 3.5, 16},
	InterpolationCase{"LastPoint", Qt::Horizontal, 4, 12},
	InterpolationCase{"LeftOutside", Qt::Horizontal, -0.1, NaN},
	InterpolationCase{"RightOutside", Qt::Horizontal, 4.1, NaN},
	InterpolationCase{"VerticalFirstSegment", Qt::Vertical, 5, 0.5},
	InterpolationCase{"VerticalFirstHolder", Qt::Vertical, 15, 2},
	InterpolationCase{"VerticalAbove", Qt::Vertical, 21, NaN},
	InterpolationCase{"NaNValue", Qt::Horizontal, NaN, NaN}),
	[](const ::testing::TestParamInfo<InterpolationCase> & info) { return std::string(info.param.name); });

TEST(InterpolatedValueAtEdge, EmptyAndSinglePointCurves) {
	QwtPlotCurve empty;
	EXPECT_TRUE(std::isnan(interpolatedValueAt(&empty, Qt::Horizontal, 0)));
	EXPECT_TRUE(std::isnan(interpolatedValueAt(nullptr, Qt::Horizontal, 0)));
	QwtPlotCurve one;
	one.setSamples(QVector<QPointF>{{2, 7}});
	EXPECT_EQ(interpolatedValueAt(&one, Qt::Horizontal, 2), 7);
	EXPECT_TRUE(std::isnan(interpolatedValueAt(&one, Qt::Horizontal, 3)));
}

namespace {

/*! A plot with two tracked curves: y = x and y = 10 - x over 0..10, and the tracker. */
struct TrackerPlot : TestPlot {
	TrackedCurve * rising = new TrackedCurve(QStringLiteral("Temperature"));
	TrackedCurve * falling = new TrackedCurve(QStringLiteral("Relative humidity"));
	PlotTracker * tracker = nullptr;
	TrackerPlot() {
		rising->setSamples(QVector<QPointF>{{0, 0}, {10, 10}});
		rising->setPen(QPen(Qt::red, 2));
		falling->setSamples(QVector<QPointF>{{0, 10}, {10, 0}});
		falling->setPen(QPen(Qt::blue, 2));
		rising->attach(&plot);
		falling->attach(&plot);
		tracker = new PlotTracker(&plot);
		plot.replot();
	}
	QPoint canvasPos(double x, double y) const {
		return QPoint(qRound(xMap().transform(x)), qRound(yMap().transform(y)));
	}
	/*! Moves the mouse over the canvas; on a real display the move arrives later, so
		wait (at most 20 s) until the tracker has seen it.
	*/
	void moveMouse(const QPoint & pos) {
		QTest::mouseMove(plot.canvas(), pos);
		for (int i = 0; i < 2000 && tracker->trackerPosition() != pos; ++i)
			QTest::qWait(10);
	}
};

} // namespace

TEST(PlotTracker, RowsAndNearestFollowTheMouse) {
	TrackerPlot t;
	struct Move { double x, y; int nearest; };
	const Move moves[] = {
		{2, 1, 0},		// close to y = x
		{2, 8, 1},		// close to y = 10 - x
		{7.5, 7, 0},
	};
	// the cursor sits on whole pixels: values agree to a pixel's worth of x
	const double pixel = 10.0 / t.canvasRect().width();
	auto valueOf = [](const QString & text, const QString & title) {
		EXPECT_TRUE(text.startsWith(title + QStringLiteral(": "))) << text.toStdString();
		return text.mid(title.size() + 2).toDouble();
	};
	for (const Move & m : moves) {
		SCOPED_TRACE(m.x);
		QPoint pos = t.canvasPos(m.x, m.y);
		t.moveMouse(pos);
		ASSERT_EQ(t.tracker->trackerPosition(), pos);
		QRect box = t.tracker->trackerRect(QFont());
		ASSERT_FALSE(box.isEmpty());
		EXPECT_TRUE(t.plot.canvas()->rect().contains(box)) << "box inside the canvas";
		EXPECT_FALSE(box.contains(pos)) << "box beside the cursor";
		QList<TrackerRow> rows = t.tracker->currentRows();
		ASSERT_EQ(rows.size(), 2);
		EXPECT_NEAR(valueOf(rows[0].text, QStringLiteral("Temperature")), m.x, pixel);
		EXPECT_NEAR(valueOf(rows[1].text, QStringLiteral("Relative humidity")), 10 - m.x, pixel);
		EXPECT_EQ(rows[0].color, QColor(Qt::red));
		EXPECT_EQ(rows[0].nearest, m.nearest == 0);
		EXPECT_EQ(rows[1].nearest, m.nearest == 1);
		EXPECT_NEAR(t.tracker->title(pos).mid(4).toDouble(), m.x, pixel);
	}
}

TEST(PlotTracker, OptOutAndOutsideTheCurves) {
	TrackerPlot t;
	t.falling->setTrackerEnabled(false);
	QList<TrackerRow> rows = t.tracker->trackerDataAt(t.canvasPos(3, 3));
	ASSERT_EQ(rows.size(), 1);
	EXPECT_TRUE(rows[0].nearest);
	// beyond the curves' x range no row is shown
	t.rising->setSamples(QVector<QPointF>{{0, 0}, {5, 5}});
	EXPECT_TRUE(t.tracker->trackerDataAt(t.canvasPos(8, 3)).isEmpty());
	// a near-corner cursor keeps the box inside the canvas
	t.falling->setTrackerEnabled(true);
	QPoint corner = t.canvasPos(9.9, 0.1);
	t.moveMouse(corner);
	QRect box = t.tracker->trackerRect(QFont());
	EXPECT_TRUE(t.plot.canvas()->rect().contains(box));
}

TEST(PlotTracker, ScreenshotVectorFieldWithTracker) {
	TrackerPlot t;
	t.plot.setTitle(QStringLiteral("Heat flux and profiles"));
	t.plot.setAxisTitle(QwtPlot::xBottom, QStringLiteral("x [m]"));
	t.plot.setAxisTitle(QwtPlot::yLeft, QStringLiteral("y [m]"));
	t.plot.setCanvasBackground(Qt::white);
	PlotVectorField * field = new PlotVectorField(QStringLiteral("Heat flux"));
	QVector<VectorFieldSample> s;
	for (int i = 0; i <= 10; ++i)
		for (int j = 0; j <= 10; ++j) {
			double x = i, y = j;
			s.push_back({x, y, -(y - 5) * 0.2, (x - 5) * 0.2}); // a vortex around (5, 5)
		}
	field->setSamples(s);
	field->setSymbol(new VectorFieldArrowSymbol(VectorFieldArrowSymbol::Filled, 8, 8, 2));
	QwtLinearColorMap * map = new QwtLinearColorMap(QColor(40, 60, 200), QColor(220, 40, 30));
	map->addColorStop(0.5, QColor(40, 180, 60));
	field->setColorMap(map);
	field->setMagnitudeRange(QwtInterval(0, 1.4));
	field->setMagnitudeScaleFactor(25);
	field->setIndicatorOrigin(PlotVectorField::OriginCenter);
	field->attach(&t.plot);
	// room for the arrows at the borders and for the last scale label
	t.plot.setAxisScale(QwtPlot::xBottom, -0.6, 10.6);
	t.plot.setAxisScale(QwtPlot::yLeft, -0.6, 10.6);
	t.plot.axisWidget(QwtPlot::xBottom)->setMinBorderDist(0, 16);
	t.plot.resize(700, 520);
	t.plot.updateLayout();
	t.plot.replot();
	QCoreApplication::processEvents();
	t.moveMouse(t.canvasPos(3.2, 3.6));
	VallornGuiTest::screenshot(&t.plot, QStringLiteral("qwtaddons_vectorfield_tracker"));
	EXPECT_EQ(t.tracker->currentRows().size(), 2);
}
