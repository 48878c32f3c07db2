/*	The zoomable mesh view: zoom levels and their limits, the upward y axis, the wheel, and
	the grid lines counted in the rendered picture.
*/
#include <cmath>

#include <QGraphicsScene>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include "VlrZoomMeshGraphicsView.h"

namespace {

/*! The view with a count of its zoom-change hook. */
class CountingView : public VlrZoomMeshGraphicsView {
public:
	CountingView() {
		setFrameShape(QFrame::NoFrame);
		setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		setScene(&m_scene);
	}
	void afterZoomChanged() override { ++m_zoomChanges; }
	/*! Sends a wheel turn. */
	void turnWheel(int delta) {
		const QPointF pos(width() / 2.0, height() / 2.0);
		QWheelEvent e(pos, mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
					  Qt::NoScrollPhase, false);
		QApplication::sendEvent(viewport(), &e);
	}
	QGraphicsScene	m_scene;
	int				m_zoomChanges = 0;
};


TEST(ZoomMeshViewTest, levelsScaleAndLimits) {
	CountingView v;
	EXPECT_EQ(v.zoomLevel(), -2);
	EXPECT_TRUE(v.transform().isIdentity());	// the start level is not applied
	v.setZoomLevel(20);
	EXPECT_NEAR(v.scaleFactor(), 10.0, 1e-12);
	EXPECT_NEAR(v.transform().m11(), 10.0, 1e-12);
	EXPECT_NEAR(v.transform().m22(), -10.0, 1e-12);
	v.setZoomLevel(-20);
	EXPECT_NEAR(v.scaleFactor(), 0.1, 1e-12);
	v.setZoomLevel(5000);
	EXPECT_EQ(v.zoomLevel(), 3000);
	v.zoomIn();
	EXPECT_EQ(v.zoomLevel(), 3000);
	v.setZoomLevel(-3000);
	v.zoomOut();
	EXPECT_EQ(v.zoomLevel(), -3000);
	EXPECT_EQ(v.m_zoomChanges, 6);
	v.setZoomLevel(0);
	v.zoomIn();
	EXPECT_NEAR(v.scaleFactor(), std::pow(10.0, 0.05), 1e-12);
}


TEST(ZoomMeshViewTest, yAxisUpAfterZoomDownAfterReset) {
	CountingView v;
	v.resize(200, 200);
	v.setZoomLevel(0);
	EXPECT_LT(v.mapFromScene(QPointF(0, 50)).y(), v.mapFromScene(QPointF(0, 0)).y());
	const int changes = v.m_zoomChanges;
	v.resetZoom();
	EXPECT_EQ(v.zoomLevel(), 0);
	EXPECT_TRUE(v.transform().isIdentity());
	EXPECT_GT(v.mapFromScene(QPointF(0, 50)).y(), v.mapFromScene(QPointF(0, 0)).y());
	EXPECT_EQ(v.m_zoomChanges, changes);
}


TEST(ZoomMeshViewTest, wheelStepsOneLevelWhateverTheTurn) {
	CountingView v;
	v.resize(200, 200);
	v.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
	v.setZoomLevel(0);
	v.turnWheel(120 * 8);
	EXPECT_EQ(v.zoomLevel(), 1);
	v.turnWheel(-1);
	v.turnWheel(-2400);
	EXPECT_EQ(v.zoomLevel(), -1);
	EXPECT_EQ(v.m_zoomChanges, 4);
	EXPECT_NEAR(v.transform().m22(), -std::pow(10.0, -0.05), 1e-12);
}


TEST(ZoomMeshViewTest, nonPositiveStepAndResolutionIgnored) {
	CountingView v;
	v.setGridStep(0);
	v.setResolution(-1);
	EXPECT_DOUBLE_EQ(v.resolution(), 100.0);
	v.setResolution(50);
	EXPECT_DOUBLE_EQ(v.resolution(), 50.0);
}


/*! Columns of one picture row with the colour, and the columns themselves. */
QList<int> columnsOfColour(const QImage & image, int row, const QColor & colour) {
	QList<int> columns;
	for (int x = 0; x < image.width(); ++x)
		if (image.pixelColor(x, row) == colour)
			columns.append(x);
	return columns;
}

struct GridCase {
	const char * name;
	int zoomLevel;
	double gridStep;
	int majorSpacing;		///< pixels; 0: no major lines
	int minorSpacing;		///< pixels; 0: no minor lines
};

void PrintTo(const GridCase & c, std::ostream * os) { *os << c.name; }

class GridLinesTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLinesTest, linesInThePicture) {
	const GridCase & c = GetParam();
	const QColor MAJOR(175, 175, 255), MINOR(220, 220, 255);
	CountingView v;
	v.setGridStep(c.gridStep);
	v.resize(301, 201);
	v.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
	v.setZoomLevel(c.zoomLevel);
	const QImage image = v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
	const QPoint origin = v.mapFromScene(QPointF(0, 0));

	// a row between horizontal lines: the vertical lines cross it
	const int row = origin.y() + 1 + (c.minorSpacing > 1 ? 1 : 0);
	const QList<int> major = columnsOfColour(image, row, MAJOR);
	const QList<int> minor = columnsOfColour(image, row, MINOR);
	auto expected = [&](int spacing, bool skipMajor) {
		QList<int> cols;
		if (spacing == 0)
			return cols;
		for (int x = 1; x < image.width(); ++x)
			if ((x - origin.x()) % spacing == 0 && !(skipMajor && c.majorSpacing > 0 && (x - origin.x()) % c.majorSpacing == 0))
				cols.append(x);
		return cols;
	};
	EXPECT_EQ(major, expected(c.majorSpacing, false));
	EXPECT_EQ(minor, expected(c.minorSpacing, true));
	EXPECT_EQ(v.majorLineCount() > 0, c.majorSpacing > 0);
	EXPECT_EQ(v.minorLineCount() > 0, c.minorSpacing > 0);

	v.setGridEnabled(false);
	const QImage plain = v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
	EXPECT_TRUE(columnsOfColour(plain, row, MAJOR).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Spacings, GridLinesTest, ::testing::Values(
	// step 0.1 at resolution 100: 10 pixels at scale 1, minor lines 1 pixel apart are left out
	GridCase{ "scaleOneMajorOnly", 0, 0.1, 10, 0 },
	GridCase{ "scaleTenMinorAppear", 20, 0.1, 100, 10 },
	GridCase{ "belowTwoPixelsNothing", -40, 0.1, 0, 0 },
	GridCase{ "coarseStep", 0, 0.5, 50, 5 }
), [](const ::testing::TestParamInfo<GridCase> & i) { return std::string(i.param.name); });

} // namespace

namespace {

/*! Number of pixels of the colour on the picture's row, and on its column. */
int pixelsInRow(const QImage & image, int row, const QColor & colour) {
	return columnsOfColour(image, row, colour).size();
}

int pixelsInColumn(const QImage & image, int column, const QColor & colour) {
	int n = 0;
	for (int y = 0; y < image.height(); ++y)
		if (image.pixelColor(column, y) == colour)
			++n;
	return n;
}

TEST(ZoomMeshViewScreenshotTest, gridUnderAConstruction) {
	const QColor BRICK(200, 120, 80), INSULATION(240, 230, 140), MAJOR(175, 175, 255), MINOR(220, 220, 255);
	CountingView v;
	// a brick wall with insulation, 10 pixels per scene unit: minor lines 10 pixels apart
	v.m_scene.addRect(QRectF(0, 0, 20, 15), QPen(Qt::black, 0), QBrush(BRICK));
	v.m_scene.addRect(QRectF(20, 0, 8, 15), QPen(Qt::black, 0), QBrush(INSULATION));
	v.m_scene.setSceneRect(QRectF(-20, -15, 50, 35));
	v.resize(500, 350);
	v.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
	v.setZoomLevel(20);
	VallornGuiTest::screenshot(&v, "Vallorn6_ZoomMeshGraphicsView");
	EXPECT_NEAR(v.scaleFactor(), 10.0, 1e-12);
	const QImage image = v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
	// the brick 20 x 15 units (200 x 150 pixels, less its outline), the insulation 8 units
	// beside it on the right, both above the scene's y = 0 (the y axis points up)
	const QPoint brick = v.mapFromScene(QPointF(10, 7.5));
	const QPoint insulation = v.mapFromScene(QPointF(24, 7.5));
	EXPECT_EQ(image.pixelColor(brick), BRICK);
	EXPECT_EQ(image.pixelColor(insulation), INSULATION);
	EXPECT_NEAR(pixelsInRow(image, brick.y(), BRICK), 199, 1);
	EXPECT_NEAR(pixelsInColumn(image, brick.x(), BRICK), 149, 1);
	EXPECT_NEAR(pixelsInRow(image, insulation.y(), INSULATION), 79, 1);
	EXPECT_GT(insulation.x(), brick.x());
	EXPECT_EQ(image.pixelColor(v.mapFromScene(QPointF(10, 14.5))), BRICK);
	EXPECT_NE(image.pixelColor(v.mapFromScene(QPointF(10, -0.5))), BRICK);
	EXPECT_LT(v.mapFromScene(QPointF(10, 15)).y(), v.mapFromScene(QPointF(10, 0)).y());
	// below the construction the grid: major lines every 10 units (100 pixels), minor lines
	// every unit between them
	const QPoint origin = v.mapFromScene(QPointF(0, 0));
	const int row = v.mapFromScene(QPointF(0, -5.5)).y();
	QList<int> major, minor;
	for (int x = 1; x < image.width(); ++x) {
		if ((x - origin.x()) % 100 == 0)
			major.append(x);
		else if ((x - origin.x()) % 10 == 0)
			minor.append(x);
	}
	EXPECT_EQ(columnsOfColour(image, row, MAJOR), major);
	EXPECT_EQ(columnsOfColour(image, row, MINOR), minor);
}

} // namespace
