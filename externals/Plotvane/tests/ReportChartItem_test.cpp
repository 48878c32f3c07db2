/*	The report frame item that draws a chart its caller keeps: its size from the chart
	geometry, its drawing at a position, its structured description with a PNG, and copies.
*/
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <string>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_BarSeriesContentModel.h>
#include <Plv_ReportFrameItemBarDataChart.h>
#include <Plv_ReportFrameItemChart.h>
#include <Plv_ReportFrameItemLineDataChart.h>

#include <KOR_Unit.h>

#include "ChartTestSupport.h"

using PLV::AbstractChartModel;
using PLV::ReportFrameItemBarDataChart;
using PLV::ReportFrameItemChart;
using PLV::ReportFrameItemLineDataChart;
using PlotvaneTest::vec;
using L = PLV::AbstractLineSeriesModel;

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


// *** items with a chart of their own ***

TEST_F(ReportChartItem, LineItemSetUpAndSeries) {
	ReportFrameItemLineDataChart item(&page, 601.7, 0, 0, "Time [h]", "Temperature [C]", false);
	item.setCurrentRect();
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 601, 300));
	const PLV::LineSeriesContentModel & m = *item.model();
	EXPECT_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText).toString(), QString("Time [h]"));
	EXPECT_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisLabelFont).value<QFont>().pointSize(), 10);
	EXPECT_EQ(m.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisGridPen).value<QPen>().style(), Qt::DotLine);
	EXPECT_FALSE(m.data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_EQ(item.chart()->model(), item.model());

	item.addLineData(vec({0, 1, 2}, "h"), vec({20, 21, 19}, "C"), "Inside", Qt::red, 2);
	EXPECT_FALSE(m.data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_EQ(KOR::Unit(m.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisUnit).toUInt()).name(), "C");
	item.addMarkerData(vec({0.5, 1.5}, "h"), vec({293.15, 294.15}, "K"), "Measured", Qt::blue, 7,
					   ReportFrameItemLineDataChart::Diamond);
	EXPECT_TRUE(m.data(AbstractChartModel::LegendVisible).toBool());	// shown with the second series
	ASSERT_EQ(m.seriesCount(), 2);
	EXPECT_EQ(m.seriesData(0, L::SeriesPen).value<QPen>().color(), QColor(Qt::red));
	EXPECT_EQ(m.seriesData(0, L::SeriesPen).value<QPen>().width(), 2);
	EXPECT_EQ(m.seriesData(1, L::SeriesLineStyle).toInt(), -1);
	EXPECT_EQ(m.seriesData(1, L::SeriesMarkerColor).value<QColor>(), QColor(Qt::blue));
	EXPECT_EQ(m.seriesData(1, L::SeriesColor).value<QColor>(), QColor(Qt::blue));
	EXPECT_EQ(m.seriesData(1, L::SeriesMarkerSize).toUInt(), 7u);
	EXPECT_EQ(m.seriesData(1, L::SeriesMarkerStyle).toInt(), 2);

	// a new first series after clearing brings its own y unit
	item.clearLineData();
	item.addLineData(vec({0, 1}, "h"), vec({50, 60}, "%"), "Humidity", Qt::darkGreen, 1);
	EXPECT_EQ(KOR::Unit(m.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisUnit).toUInt()).name(), "%");

	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1);
	EXPECT_EQ(blocks[0].typeName, QString("ReportFrameItemLineDataChart"));
	EXPECT_EQ(blocks[0].description, QString("Chart."));
	QImage png;
	ASSERT_TRUE(png.loadFromData(blocks[0].imageBytes, "PNG"));
	EXPECT_EQ(png.size(), QSize(601, 300));
}

struct AxisCase {
	const char *	name;
	bool			xAxis;
	bool			autoScale;
	double			maximum;
	double			minimum;
	bool			rangeSet;
};

class ReportLineItemAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ReportLineItemAxis, RangeOnlyWithoutAutoScaleAndForARealRange) {
	const AxisCase & c = GetParam();
	QImage page(10, 10, QImage::Format_ARGB32);
	ReportFrameItemLineDataChart item(&page, 400, 0, 0, "x", "y", false);
	item.addLineData(vec({0, 1}, "h"), vec({1, 2}, "C"), "T", Qt::red, 1);
	const auto axis = c.xAxis ? AbstractChartModel::XAxis : AbstractChartModel::YAxis;
	const QVariant oldMax = item.model()->axisData(axis, AbstractChartModel::AxisMaximum);
	item.setAxis(c.xAxis, c.autoScale, KOR::Unit(c.xAxis ? "h" : "C"), c.maximum, c.minimum);
	EXPECT_EQ(item.model()->axisData(axis, AbstractChartModel::AxisAutoscale).toBool(), c.autoScale);
	if (c.rangeSet) {
		EXPECT_DOUBLE_EQ(item.model()->axisData(axis, AbstractChartModel::AxisMinimum).toDouble(), c.minimum);
		EXPECT_DOUBLE_EQ(item.model()->axisData(axis, AbstractChartModel::AxisMaximum).toDouble(), c.maximum);
	}
	else {
		EXPECT_EQ(item.model()->axisData(axis, AbstractChartModel::AxisMaximum), oldMax);
	}
}

INSTANTIATE_TEST_SUITE_P(Axes, ReportLineItemAxis, ::testing::Values(
	AxisCase{"x_fixed", true, false, 100, 30, true},
	AxisCase{"y_empty_range_untouched", false, false, 5, 5, false},
	AxisCase{"y_auto_range_untouched", false, true, 40, -10, false},
	AxisCase{"y_fixed", false, false, 40, -10, true}),
	[](const ::testing::TestParamInfo<AxisCase> & i) { return std::string(i.param.name); });

TEST_F(ReportChartItem, BarItemPutsEachBarOnItsPosition) {
	ReportFrameItemBarDataChart item(&page, 500, 0, 0, "Month", "Heat [kWh]", false);
	item.setCurrentRect();
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 500, 250));
	item.addBarData({"Jan", "Feb", "Mar"}, vec({120, 95, 60}, "kWh"), "Heating", QColor("#d7191c"));
	const PLV::BarSeriesContentModel & m = *item.model();
	EXPECT_FALSE(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisAutoscale).toBool());
	EXPECT_DOUBLE_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisMinimum).toDouble(), -0.5);
	EXPECT_DOUBLE_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisMaximum).toDouble(), 2.5);
	EXPECT_EQ(KOR::Unit(m.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisUnit).toUInt()).name(), "kWh");
	EXPECT_EQ(item.chart()->seriesCount(), 1u);
	// the bars are drawn in their colour
	QImage img(page.size(), QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	item.drawItem(&p, QPointF(0, 0));
	p.end();
	EXPECT_GT(PlotvaneTest::pixelsOf(img, QColor("#d7191c")), 500);
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1);
	EXPECT_EQ(blocks[0].typeName, QString("ReportFrameItemBarDataChart"));
}
