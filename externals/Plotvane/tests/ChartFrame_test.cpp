/*	The chart frame: a chart of its own drawn at a width with the aspect ratio of its
	widget geometry, into any painter.
*/
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <Plv_Chart.h>
#include <Plv_ChartFrame.h>
#include <Plv_LineSeriesContentModel.h>

#include "ChartTestSupport.h"

namespace {

class ChartFrame : public ::testing::Test {
protected:
	void SetUp() override {
		model.addDataSet(PlotvaneTest::vec({0, 1, 2, 3}, "h"), PlotvaneTest::vec({5, 7, 6, 8}, "C"), "Temperature");
		frame.setChartModel(&model);
		frame.chart()->setGeometry(0, 0, 600, 300);
	}
	/*! The bounding box of what is not white. */
	static QRect ink(const QImage & img) {
		QRect box;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if (img.pixel(x, y) != qRgb(255, 255, 255))
					box |= QRect(x, y, 1, 1);
		return box;
	}

	PLV::LineSeriesContentModel	model;
	PLV::ChartFrame				frame;
};

} // namespace

TEST_F(ChartFrame, HeightFollowsTheChartsAspectRatio) {
	EXPECT_EQ(frame.chart()->model(), &model);
	QImage device(1000, 800, QImage::Format_ARGB32);
	EXPECT_DOUBLE_EQ(frame.frameHeight(&device, 400), 200);
	EXPECT_DOUBLE_EQ(frame.frameHeight(&device, 0), 500);	// the device's width
	EXPECT_DOUBLE_EQ(frame.frameHeight(&device, -3), 500);
	EXPECT_DOUBLE_EQ(frame.frameHeight(nullptr, 400), 0);
	// a chart without geometry has no aspect ratio: no height rather than a division by 0
	frame.chart()->setGeometry(0, 0, 0, 0);
	EXPECT_DOUBLE_EQ(frame.frameHeight(&device, 400), 0);
}

TEST_F(ChartFrame, DrawnAtTheWidthAndItsHeight) {
	QImage device(1000, 800, QImage::Format_ARGB32);
	device.fill(Qt::white);
	QPainter p(&device);
	frame.drawFrame(&p, QPointF(0, 100), 0);	// the device's width
	p.end();
	const QRect box = ink(device);
	EXPECT_TRUE(QRect(0, 100, 1000, 500).contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
	EXPECT_GT(box.width(), 950);
	EXPECT_GT(box.height(), 450);

	QImage small(1000, 800, QImage::Format_ARGB32);
	small.fill(Qt::white);
	QPainter q(&small);
	frame.drawFrame(&q, QPointF(50, 20), 300);
	q.end();
	const QRect smallBox = ink(small);
	EXPECT_TRUE(QRect(50, 20, 300, 150).contains(smallBox));
	EXPECT_GT(smallBox.width(), 250);
	// the chart's own widget is left as it was
	EXPECT_EQ(frame.chart()->geometry(), QRect(0, 0, 600, 300));
}

TEST_F(ChartFrame, PainterWithoutDeviceDrawsNothing) {
	QPainter idle;
	frame.drawFrame(&idle, QPointF(0, 0), 400);	// no crash, nothing to draw on
	EXPECT_FALSE(idle.isActive());
}
