/*	Dragging the in-canvas legend: the drag starts only with a left press on the legend,
	the legend may pass the left and top edge by one pixel but never the right or bottom
	one, and on release it snaps to the nearest corner with its offsets written into the
	chart model (roles 5 and 11); ties go to the first of top left, top right, bottom
	right, bottom left.
*/
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_Chart.h>
#include <Plv_LegendItem.h>
#include <Plv_LegendItemMover.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_PlotZoomer.h>

#include <VallornTestSupport.h>

#include "ChartTestSupport.h"

using PLV::Chart;
using PLV::LineSeriesContentModel;
using PlotvaneTest::vec;

namespace {

void mouseEvent(QWidget * w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
	QMouseEvent e(type, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
	QCoreApplication::sendEvent(w, &e);
}

/*! A shown chart with its legend inside the canvas at the top left, 10 pixels from both edges. */
struct MoverChart {
	std::unique_ptr<LineSeriesContentModel> model = std::make_unique<LineSeriesContentModel>();
	Chart chart;
	explicit MoverChart(int widthExtra = 0) {
		model->addDataSet(vec({0, 1, 2}, "h"), vec({20, 21, 22}, "C"), "Temperature");
		model->addDataSet(vec({0, 1, 2}, "h"), vec({22, 20, 21}, "C"), "Surface");
		model->setData(true, 3);
		model->setData(4, 4);
		model->setData(1, 5);
		model->setData(QSize(10, 10), 11);
		chart.resize(600 + widthExtra, 400);
		chart.setModel(model.get());
		chart.show();
		EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
		chart.replot();
	}
	QWidget * canvas() { return chart.canvas(); }
	QRectF canvasRect() { return QRectF(canvas()->contentsRect()); }
	QRect legend() { return chart.legendItem()->geometry(canvasRect()); }
	int W() { return canvas()->contentsRect().width(); }
	int H() { return canvas()->contentsRect().height(); }
	void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { mouseEvent(canvas(), QEvent::MouseButtonPress, p, b, b); }
	void moveTo(QPoint p, Qt::MouseButtons held = Qt::LeftButton) {
		mouseEvent(canvas(), QEvent::MouseMove, p, Qt::NoButton, held);
	}
	void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
		mouseEvent(canvas(), QEvent::MouseButtonRelease, p, b, Qt::NoButton);
	}
	/*! A left drag of the legend by (dx, dy) in two steps. */
	void dragLegend(int dx, int dy) {
		const QPoint from = legend().center();
		press(from);
		moveTo(from + QPoint(dx / 2, dy / 2));
		moveTo(from + QPoint(dx, dy));
		release(from + QPoint(dx, dy));
	}
};

} // namespace

struct DropCase {
	const char *	name;
	// the drop position as offsets from the top left edge; a value below -1000 means
	// "as far as the canvas allows" (right or bottom edge), TIE half way between the edges
	int				a, b;
	int				corner;		// expected model role 5
};

const int FAR = -100000;
const int TIE = -200000;

class ChartLegendDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(ChartLegendDrop, SnapsToTheNearestCornerAndWritesTheModel) {
	const DropCase & c = GetParam();
	int extra = 0;
	{
		// a tie needs an even free width (counted to one pixel beyond the right edge)
		MoverChart probe;
		if ((probe.W() - probe.legend().width() + 1) % 2 != 0)
			extra = 1;
	}
	MoverChart m(extra);
	const QRect g = m.legend();
	ASSERT_EQ(g.left() - m.canvas()->contentsRect().left(), 10);
	const int w = g.width(), h = g.height(), W = m.W(), H = m.H();
	auto target = [](int v, int free) { return v == FAR ? free + 500 : v == TIE ? (free + 1) / 2 : v; };
	const int a0 = target(c.a, W - w), b0 = target(c.b, H - h);
	// the offsets the drag can reach
	const int a = std::max(-1, std::min(a0, W - w));
	const int b = std::max(-1, std::min(b0, H - h));
	if (c.a == TIE) {
		ASSERT_EQ(a, W - w - a + 1) << "left and right distance equal";
	}
	m.dragLegend(a0 - 10, b0 - 10);

	// expected offsets: the distance to the corner's two edges
	const int left = std::min(a, W - w), top = std::min(b, H - h);
	// the right and bottom anchors count from one pixel beyond the edge
	const int right = std::max(0, W - a - w + 1), bottom = std::max(0, H - b - h + 1);
	const QSize expected = c.corner == 1 ? QSize(left, top) : c.corner == 3 ? QSize(right, top)
						 : c.corner == 5 ? QSize(right, bottom) : QSize(left, bottom);
	EXPECT_EQ(m.model->data(5).toInt(), c.corner);
	EXPECT_EQ(m.model->data(11).toSize(), expected);
	const Qt::Alignment al = m.chart.legendItem()->alignment();
	EXPECT_EQ(bool(al & Qt::AlignRight), c.corner == 3 || c.corner == 5);
	EXPECT_EQ(bool(al & Qt::AlignBottom), c.corner == 5 || c.corner == 7);
	// the legend stays where it was dropped
	EXPECT_EQ(m.legend().topLeft() - m.canvas()->contentsRect().topLeft(), QPoint(a, b));
	EXPECT_TRUE(m.chart.legendItem()->isVisible());
	EXPECT_FALSE(m.chart.legendItemMover()->isDragging());
}

INSTANTIATE_TEST_SUITE_P(Drops, ChartLegendDrop, ::testing::Values(
	DropCase{"NearTopLeft", 30, 25, 1},
	DropCase{"PastTheTopLeftEdgeByOnePixel", -50, -50, 1},
	DropCase{"TopRight", FAR, 20, 3},
	DropCase{"BottomRightEdge", FAR, FAR, 5},
	DropCase{"BottomLeft", 5, FAR, 7},
	DropCase{"TieTopLeftBeforeTopRight", TIE, 0, 1}),
	[](const ::testing::TestParamInfo<DropCase> & i) { return std::string(i.param.name); });

TEST(ChartLegendMover, OnlyALeftPressOnTheLegendStartsADrag) {
	MoverChart m;
	PLV::PlotZoomer * zoomer = m.chart.zoomer();
	const QRect g = m.legend();
	// beside the legend the zoomer gets the press
	m.press(g.bottomRight() + QPoint(40, 40));
	EXPECT_FALSE(m.chart.legendItemMover()->isDragging());
	EXPECT_TRUE(zoomer->isActive());
	m.release(g.bottomRight() + QPoint(40, 40));
	// the right button on the legend is the zoomer's as well
	m.press(g.center(), Qt::RightButton);
	EXPECT_FALSE(m.chart.legendItemMover()->isDragging());
	m.release(g.center(), Qt::RightButton);

	// a left press on the legend: no zoom rectangle, the legend hidden, the position text off
	m.press(g.center());
	EXPECT_TRUE(m.chart.legendItemMover()->isDragging());
	EXPECT_FALSE(zoomer->isActive());
	EXPECT_FALSE(m.chart.legendItem()->isVisible());
	EXPECT_FALSE(zoomer->m_enabled);
	EXPECT_FALSE(m.chart.legendItemMover()->maskHint().isEmpty());
	m.moveTo(g.center() + QPoint(30, 0));
	m.release(g.center() + QPoint(30, 0));
	EXPECT_TRUE(zoomer->m_enabled);
	EXPECT_EQ(zoomer->zoomRectIndex(), 0u);
	EXPECT_TRUE(m.chart.legendItemMover()->maskHint().isEmpty());
}

TEST(ChartLegendMover, ADragEndingWithoutModelSnapsAndWritesNothing) {
	MoverChart m;
	const QRect g = m.legend();
	m.press(g.center());
	m.moveTo(g.center() + QPoint(2000, 2000));
	m.model.reset();
	EXPECT_EQ(m.chart.model(), nullptr);
	m.release(g.center() + QPoint(2000, 2000));
	ASSERT_NE(m.chart.legendItem(), nullptr);
	EXPECT_TRUE(m.chart.legendItem()->isVisible());
	const Qt::Alignment al = m.chart.legendItem()->alignment();
	EXPECT_TRUE(al & Qt::AlignRight);
	EXPECT_TRUE(al & Qt::AlignBottom);
	// at the right edge: the anchor counts from one pixel beyond it
	EXPECT_EQ(m.chart.legendItem()->offsetInCanvas(Qt::Horizontal), 1);
	EXPECT_EQ(m.legend().right(), m.canvas()->contentsRect().right());
}

TEST(ChartLegendMover, ALegendRemovedDuringTheDragEndsItQuietly) {
	MoverChart m;
	const QRect g = m.legend();
	m.press(g.center());
	ASSERT_TRUE(m.chart.legendItemMover()->isDragging());
	m.model->setData(false, 3);		// another view hides the legend: the item is deleted
	EXPECT_EQ(m.chart.legendItem(), nullptr);
	m.moveTo(g.center() + QPoint(50, 50));
	EXPECT_TRUE(m.chart.legendItemMover()->maskHint().isEmpty());
	m.release(g.center() + QPoint(50, 50));
	EXPECT_FALSE(m.chart.legendItemMover()->isDragging());
	EXPECT_EQ(m.model->data(5).toInt(), 1);		// nothing written
	EXPECT_EQ(m.model->data(11).toSize(), QSize(10, 10));
	EXPECT_TRUE(m.chart.zoomer()->m_enabled);
}
