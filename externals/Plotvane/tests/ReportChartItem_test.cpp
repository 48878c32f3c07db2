/*	The report frame item that draws a chart its caller keeps: its size from the chart
	geometry, its drawing at a position, its structured description with a PNG, and copies.
*/
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_ReportFrameItemChart.h>

#include "ChartTestSupport.h"

using PLV::ReportFrameItemChart;

namespace {

class ReportChartItem : public ::testing::Test {
protected:
	ReportChartItem() : page(1000, 800, QImage::Format_ARGB32) {}
	void SetUp() override {
		model.addDataSet(PlotvaneTest::vec({0, 1, 2, 3}, "h"), PlotvaneTest::vec({5, 7, 6, 8}, "C"), "Temperature");
		chart.setModel(&model);
		chart.setGeometry(0, 0, 400, 200);
		page.fill(Qt::white);
	}
	/*! The bounding box of what is not white. */
	static QRect ink(const QImage & img) {
		QRect box;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if (img.pixel(x, y) != qRgb(255, 255, 255) && qAlpha(img.pixel(x, y)) != 0)
					box |= QRect(x, y, 1, 1);
		return box;
	}
	QImage drawn(ReportFrameItemChart & item, const QPointF & pos) {
		QImage img(page.size(), QImage::Format_ARGB32);
		img.fill(Qt::white);
		QPainter p(&img);
		item.drawItem(&p, pos);
		return img;
	}

	PLV::LineSeriesContentModel	model;
	PLV::Chart					chart;
	QImage						page;
};

} // namespace


TEST_F(ReportChartItem, SizeComesFromTheChart) {
	ReportFrameItemChart item(&chart, &page, 800, 5, 10, false);
	item.setCurrentRect();
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, 200));
	EXPECT_DOUBLE_EQ(item.spaceBefore(), 5);
	EXPECT_DOUBLE_EQ(item.spaceAfter(), 10);
}

TEST_F(ReportChartItem, DrawnAtThePositionInsideItsRectangle) {
	ReportFrameItemChart item(&chart, &page, 800, 0, 0, false);
	item.setCurrentRect();
	const QRect box = ink(drawn(item, QPointF(50, 30)));
	EXPECT_FALSE(box.isEmpty());
	EXPECT_TRUE(QRect(50, 30, 400, 200).contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
	EXPECT_GT(box.width(), 300);
	EXPECT_GT(box.height(), 150);
	// drawing leaves the chart as on screen
	EXPECT_EQ(chart.palette().color(QPalette::Window), QPalette().color(QPalette::Window));
}

TEST_F(ReportChartItem, OneChartBlockWithThePng) {
	ReportFrameItemChart item(&chart, &page, 800, 0, 0, false);
	item.setCurrentRect();
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1);
	EXPECT_EQ(blocks[0].kind, Wendle::SemanticBlock::Image);
	EXPECT_EQ(blocks[0].typeName, QString("ReportFrameItemChart"));
	EXPECT_EQ(blocks[0].description, QString("Chart."));
	QImage png;
	ASSERT_TRUE(png.loadFromData(blocks[0].imageBytes, "PNG"));
	EXPECT_EQ(png.size(), QSize(400, 200));
	EXPECT_FALSE(ink(png).isEmpty());
}

TEST_F(ReportChartItem, CopiesDrawTheSameChartAndLeaveIt) {
	auto item = std::make_unique<ReportFrameItemChart>(&chart, &page, 800, 0, 0, false);
	item->setCurrentRect();
	auto copy = std::make_unique<ReportFrameItemChart>(*item);
	ReportFrameItemChart assigned(nullptr, &page, 10, 0, 0, true);
	assigned = *item;
	EXPECT_EQ(copy->chart(), &chart);
	EXPECT_EQ(assigned.chart(), &chart);
	EXPECT_EQ(assigned.currentRect(), item->currentRect());
	const QImage a = drawn(*item, QPointF(10, 10));
	EXPECT_EQ(drawn(*copy, QPointF(10, 10)), a);
	item.reset();
	copy.reset();
	// the chart is the caller's: still bound and drawable
	EXPECT_EQ(chart.seriesCount(), 1u);
	EXPECT_EQ(drawn(assigned, QPointF(10, 10)), a);
}
