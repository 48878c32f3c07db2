/*	The report frame item that draws a chart its caller keeps: its size from the chart
	geometry, its drawing at a position, its structured description with a PNG, and copies.
*/
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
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
#include <Plv_ReportFrameItemTimeLineDataChart.h>

#include <QDateTime>

#include <KOR_Unit.h>

#include "ChartTestSupport.h"

using PLV::AbstractChartModel;
using PLV::ReportFrameItemBarDataChart;
using PLV::ReportFrameItemChart;
using PLV::ReportFrameItemLineDataChart;
using PLV::ReportFrameItemTimeLineDataChart;
using PlotvaneTest::vec;
using L = PLV::AbstractLineSeriesModel;

namespace {

// Fixture for the items that draw a caller's chart; tests of items with charts of their own use it
// mainly for the page. The chart gets its content from the model and its size from setGeometry,
// and the page is the device handed to the items' constructors.
class ReportChartItem : public ::testing::Test {
protected:
	ReportChartItem() : page(1000, 800, QImage::Format_ARGB32) {}
	void SetUp() override {
		// One series of four points. The tests count on it: CopiesDrawTheSameChartAndLeaveIt
		// expects one series, and SeriesWithLineAndSymbolPrintsBoth expects four symbols.
		model.addDataSet(PlotvaneTest::vec({0, 1, 2, 3}, "h"), PlotvaneTest::vec({5, 7, 6, 8}, "C"), "Temperature");
		chart.setModel(&model);
		// An item around this chart reports and draws 400 x 200, whatever width its own
		// constructor is given.
		chart.setGeometry(0, 0, 400, 200);
		page.fill(Qt::white);
	}
	/*! The bounding box of what is not white. */
	static QRect ink(const QImage & img) {
		// Starts as a null rectangle, which the union ignores, so an image without ink returns an
		// empty box. Ink at (50, 30) and (60, 35) alone gives a box at (50, 30) of 11 x 6 pixels.
		QRect box;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if (img.pixel(x, y) != qRgb(255, 255, 255) && qAlpha(img.pixel(x, y)) != 0)
					box |= QRect(x, y, 1, 1);
		return box;
	}
	// Paints onto a fresh white image of the page's size and leaves the page itself as it was. Two
	// results therefore have the same size and background, and can be compared with == to tell
	// whether two items draw alike.
	QImage drawn(ReportFrameItemChart & item, const QPointF & pos) {
		QImage img(page.size(), QImage::Format_ARGB32);
		img.fill(Qt::white);
		QPainter p(&img);
		item.drawItem(&p, pos);
		return img;
	}

	// Declared before the chart and so destroyed after it: the chart holds a pointer to this model
	// for as long as it lives.
	PLV::LineSeriesContentModel	model;
	PLV::Chart					chart;
	QImage						page;
};

} // namespace


TEST_F(ReportChartItem, SizeComesFromTheChart) {
	// The width of 800 does not stretch the 400 x 200 chart. The 5 and the 10 come back as the
	// space before and after the item.
	ReportFrameItemChart item(&chart, &page, 800, 5, 10, false);
	item.setCurrentRect();
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, 200));
	EXPECT_DOUBLE_EQ(item.spaceBefore(), 5);
	EXPECT_DOUBLE_EQ(item.spaceAfter(), 10);
}

TEST_F(ReportChartItem, DrawnAtThePositionInsideItsRectangle) {
	ReportFrameItemChart item(&chart, &page, 800, 0, 0, false);
	item.setCurrentRect();
	// With the item at (50, 30), ink may lie only in x 50 to 449 and y 30 to 229. The lower bounds
	// of 300 and 150 pixels catch a chart that is inside the rectangle but drawn far too small.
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
	// The item appends to the caller's list, so starting from an empty one makes the size check
	// count this item's blocks alone.
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1);
	EXPECT_EQ(blocks[0].kind, Wendle::SemanticBlock::Image);
	EXPECT_EQ(blocks[0].typeName, QString("ReportFrameItemChart"));
	EXPECT_EQ(blocks[0].description, QString("Chart."));
	QImage png;
	ASSERT_TRUE(png.loadFromData(blocks[0].imageBytes, "PNG"));
	// The picture has the size of the chart's geometry, not the 800 given as width.
	EXPECT_EQ(png.size(), QSize(400, 200));
	EXPECT_FALSE(ink(png).isEmpty());
}

TEST_F(ReportChartItem, CopiesDrawTheSameChartAndLeaveIt) {
	// On the heap, so that the original and its copy can be destroyed in the middle of the test
	// while the assigned item goes on.
	auto item = std::make_unique<ReportFrameItemChart>(&chart, &page, 800, 0, 0, false);
	item->setCurrentRect();
	auto copy = std::make_unique<ReportFrameItemChart>(*item);
	// Built with no chart, another width and the other flag value, so that the checks after the
	// assignment can only pass if the chart and the rectangle really come from the right-hand
	// side.
	ReportFrameItemChart assigned(nullptr, &page, 10, 0, 0, true);
	assigned = *item;
	EXPECT_EQ(copy->chart(), &chart);
	EXPECT_EQ(assigned.chart(), &chart);
	EXPECT_EQ(assigned.currentRect(), item->currentRect());
	// The reference picture. The copy has to match it pixel by pixel, and so does the assigned
	// item once the other two are gone.
	const QImage a = drawn(*item, QPointF(10, 10));
	EXPECT_EQ(drawn(*copy, QPointF(10, 10)), a);
	item.reset();
	copy.reset();
	// the chart is the caller's: still bound and drawable
	EXPECT_EQ(chart.seriesCount(), 1u);
	// Would fail or crash if destroying one of the other items had deleted the shared chart or
	// changed its look.
	EXPECT_EQ(drawn(assigned, QPointF(10, 10)), a);
}


// *** items with a chart of their own ***

TEST_F(ReportChartItem, LineItemSetUpAndSeries) {
	// The fractional width is cut, not rounded: 601.7 becomes 601, and the height is half of it,
	// again cut to 300.
	ReportFrameItemLineDataChart item(&page, 601.7, 0, 0, "Time [h]", "Temperature [C]", false);
	item.setCurrentRect();
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 601, 300));
	// A reference into the item's own model. It is read to the end of the test, also after
	// clearLineData, which therefore has to empty this model rather than replace it.
	const PLV::LineSeriesContentModel & m = *item.model();
	EXPECT_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText).toString(), QString("Time [h]"));
	EXPECT_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisLabelFont).value<QFont>().pointSize(), 10);
	EXPECT_EQ(m.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisGridPen).value<QPen>().style(), Qt::DotLine);
	EXPECT_FALSE(m.data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_EQ(item.chart()->model(), item.model());

	// The first series settles the unit of the y axis, here C, and leaves the legend hidden, since
	// a single series needs none to be told apart.
	item.addLineData(vec({0, 1, 2}, "h"), vec({20, 21, 19}, "C"), "Inside", Qt::red, 2);
	EXPECT_FALSE(m.data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_EQ(KOR::Unit(m.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisUnit).toUInt()).name(), "C");
	// The values come in K while the axis is in C: 293.15 K is 20 C. Both are units of
	// temperature, so the series fits the axis that the first one set up.
	item.addMarkerData(vec({0.5, 1.5}, "h"), vec({293.15, 294.15}, "K"), "Measured", Qt::blue, 7,
					   ReportFrameItemLineDataChart::Diamond);
	EXPECT_TRUE(m.data(AbstractChartModel::LegendVisible).toBool());	// shown with the second series
	ASSERT_EQ(m.seriesCount(), 2);
	EXPECT_EQ(m.seriesData(0, L::SeriesPen).value<QPen>().color(), QColor(Qt::red));
	EXPECT_EQ(m.seriesData(0, L::SeriesPen).value<QPen>().width(), 2);
	// A line style of -1 marks a series drawn without a line, with its symbols alone.
	EXPECT_EQ(m.seriesData(1, L::SeriesLineStyle).toInt(), -1);
	EXPECT_EQ(m.seriesData(1, L::SeriesMarkerColor).value<QColor>(), QColor(Qt::blue));
	EXPECT_EQ(m.seriesData(1, L::SeriesColor).value<QColor>(), QColor(Qt::blue));
	EXPECT_EQ(m.seriesData(1, L::SeriesMarkerSize).toUInt(), 7u);
	// Diamond reaches the model as the plain number 2, so the order of the item's marker enum has
	// to agree with the style numbers the model uses.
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

// One call of setAxis and what it should do. The cases are filled by position, and the maximum
// stands before the minimum as in setAxis, so swapping the two fields would silently reverse the
// ranges.
struct AxisCase {
	const char *	name;
	bool			xAxis;
	bool			autoScale;
	double			maximum;
	double			minimum;
	// True where the range should reach the axis: autoscaling is off and the maximum lies above
	// the minimum.
	bool			rangeSet;
};

class ReportLineItemAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ReportLineItemAxis, RangeOnlyWithoutAutoScaleAndForARealRange) {
	const AxisCase & c = GetParam();
	QImage page(10, 10, QImage::Format_ARGB32);
	ReportFrameItemLineDataChart item(&page, 400, 0, 0, "x", "y", false);
	// The series comes first, with the units that setAxis is given below (h and C), so that the
	// limits read back need no conversion.
	item.addLineData(vec({0, 1}, "h"), vec({1, 2}, "C"), "T", Qt::red, 1);
	const auto axis = c.xAxis ? AbstractChartModel::XAxis : AbstractChartModel::YAxis;
	// Taken before the call, as the value the maximum must still have when the range is refused.
	const QVariant oldMax = item.model()->axisData(axis, AbstractChartModel::AxisMaximum);
	item.setAxis(c.xAxis, c.autoScale, KOR::Unit(c.xAxis ? "h" : "C"), c.maximum, c.minimum);
	// The autoscale flag follows the argument even when the range is refused: 5 to 5 with
	// autoscaling off turns autoscaling off but keeps the old maximum.
	EXPECT_EQ(item.model()->axisData(axis, AbstractChartModel::AxisAutoscale).toBool(), c.autoScale);
	if (c.rangeSet) {
		EXPECT_DOUBLE_EQ(item.model()->axisData(axis, AbstractChartModel::AxisMinimum).toDouble(), c.minimum);
		EXPECT_DOUBLE_EQ(item.model()->axisData(axis, AbstractChartModel::AxisMaximum).toDouble(), c.maximum);
	}
	else {
		EXPECT_EQ(item.model()->axisData(axis, AbstractChartModel::AxisMaximum), oldMax);
	}
}

// The range is taken for 30 to 100 on x and -10 to 40 on y. It is refused for 5 to 5, which has no
// extent, and for -10 to 40 while autoscaling is on.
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
	// The bars stand at 0, 1 and 2, and the axis reaches half a step beyond the first and the
	// last, from -0.5 to 2.5, so that the outer bars are not cut. That is why autoscaling has to
	// be off here.
	EXPECT_DOUBLE_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisMinimum).toDouble(), -0.5);
	EXPECT_DOUBLE_EQ(m.axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisMaximum).toDouble(), 2.5);
	EXPECT_EQ(KOR::Unit(m.axisData(AbstractChartModel::YAxis, AbstractChartModel::AxisUnit).toUInt()).name(), "kWh");
	EXPECT_EQ(item.chart()->seriesCount(), 1u);
	// the bars are drawn in their colour
	QImage img(page.size(), QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	item.drawItem(&p, QPointF(0, 0));
	// Ends the painting before the pixels are counted.
	p.end();
	EXPECT_GT(PlotvaneTest::pixelsOf(img, QColor("#d7191c")), 500);
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1);
	EXPECT_EQ(blocks[0].typeName, QString("ReportFrameItemBarDataChart"));
}


// *** the time-line item ***

namespace {

/*! Milliseconds since 1970 of a date at 00:00 UTC, counted here from days. */
double msOf(int year, int month, int day) {
	// A day has 24 * 60 * 60 * 1000 = 86400000 ms. For 1 January 2000 this gives 10957 days, or
	// 946684800000 ms. QDate knows no time zone, so no local offset or summer time gets in.
	return static_cast<double>(QDate(1970, 1, 1).daysTo(QDate(year, month, day))) * 86400000.0;
}

// Reads an axis value as a number. A QVariant that can't be converted reads as 0, so a missing
// value would show up as 0 and not as an error.
double axisValue(const PLV::LineSeriesContentModel & m, AbstractChartModel::AxisPosition axis, int role) {
	return m.axisData(axis, role).toDouble();
}

} // namespace

// A height given to the time-line item and the height it should take at a width of 400. Below 10
// the given height is dropped for half the width, so 9.9 gives 200 while 10 stays 10. A usable
// height is cut to whole pixels: 305.8 becomes 305.
struct HeightCase {
	const char *	name;
	double			height;
	int				expected;
};

class ReportTimeLineHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(ReportTimeLineHeight, GivenOrHalfTheWidth) {
	QImage page(10, 10, QImage::Format_ARGB32);
	ReportFrameItemTimeLineDataChart item(&page, 400, false, 0, 0, "", "Moisture", false, 9, GetParam().height);
	item.setCurrentRect();
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, GetParam().expected));
	// The third constructor argument is false here and the x axis scales itself. With true, as in
	// TimeLineItemSpansTheYear2000, it gets a fixed range instead.
	EXPECT_TRUE(item.model()->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisAutoscale).toBool());
}

INSTANTIATE_TEST_SUITE_P(Heights, ReportTimeLineHeight, ::testing::Values(
	HeightCase{"zero", 0, 200}, HeightCase{"below_ten", 9.9, 200}, HeightCase{"ten", 10, 10}, HeightCase{"given", 305.8, 305}),
	[](const ::testing::TestParamInfo<HeightCase> & i) { return std::string(i.param.name); });

TEST_F(ReportChartItem, TimeLineItemSpansTheYear2000) {
	ReportFrameItemTimeLineDataChart item(&page, 600, true, 0, 0, "", "Temperature [C]", false, 8, 0);
	const PLV::LineSeriesContentModel & m = *item.model();
	const auto X = AbstractChartModel::XAxis;
	EXPECT_TRUE(m.axisData(X, AbstractChartModel::AxisDateTimeEnabled).toBool());
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
	EXPECT_FALSE(m.axisData(X, AbstractChartModel::AxisAutoscale).toBool());
	// The axis starts a day before its zero date and ends on 1 January 2001. From day 10956 to day
	// 11323 after 1970 that is 367 days, the leap year 2000 plus one.
	EXPECT_DOUBLE_EQ(axisValue(m, X, AbstractChartModel::AxisMinimum), msOf(1999, 12, 31));
	EXPECT_DOUBLE_EQ(axisValue(m, X, AbstractChartModel::AxisMaximum), msOf(2001, 1, 1));
	EXPECT_EQ(KOR::Unit(m.axisData(X, AbstractChartModel::AxisUnit).toUInt()).name(), "ms");
	const QStringList formats = m.axisData(X, AbstractChartModel::AxisDateTimeFormats).toStringList();
	ASSERT_EQ(formats.size(), 8);
	EXPECT_EQ(formats[6], QString("MMM"));
	EXPECT_EQ(formats[7], QString("MMM"));
	EXPECT_EQ(m.data(AbstractChartModel::LegendSpacing).toInt(), 4);
	EXPECT_EQ(m.data(AbstractChartModel::LegendFont).value<QFont>().pointSize(), 8);
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisLabelFont).value<QFont>().family(), QString("Roboto"));

	// a year of hourly values in hours is drawn over the date axis
	std::vector<double> hours(8760), temps(8760);
	// 8760 values are 365 days of 24 hours, and 6.283 is close to two pi, so the temperature runs
	// through one sine wave between 0 and 20 C. In the leap year 2000 the last value falls on 30
	// December at 23:00, still inside the fixed axis.
	for (int i = 0; i < 8760; ++i) {
		hours[i] = i;
		temps[i] = 10 + 10 * std::sin(i / 8760.0 * 6.283);
	}
	// The times are hours from the axis' zero date while the axis itself is in ms, so the curve
	// only shows up if the values are converted and shifted to the year 2000.
	item.addLineData(vec(hours, "h"), vec(temps, "C"), "Outdoor", Qt::blue, 1);
	QImage img(page.size(), QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	item.drawItem(&p, QPointF(0, 0));
	p.end();
	EXPECT_GT(PlotvaneTest::pixelsOf(img, Qt::blue), 300);
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1);
	EXPECT_EQ(blocks[0].typeName, QString("ReportFrameItemTimeLineDataChart"));
	QImage png;
	ASSERT_TRUE(png.loadFromData(blocks[0].imageBytes, "PNG"));
	// The height of 0 passed to the constructor stands for half the width.
	EXPECT_EQ(png.size(), QSize(600, 300));
	// the labels at the ends of both scales (the top value, the months' descenders) stay whole
	EXPECT_EQ(PlotvaneTest::inkOnEdges(png), 0);
	// Keeps the picture for looking at when the variable names a folder. The checks do not depend
	// on it.
	if (qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR"))
		png.save(QDir(qEnvironmentVariable("VALLORN_SCREENSHOT_DIR")).filePath("plotvane-report-timeline.png"));
}

TEST_F(ReportChartItem, ValueTitleLongerThanItsAxisBreaksIntoLines) {
	const QString title = "Moisture content of the outer leaf of the wall as function of capillary pressure [kg/m3]";
	// The height of 120 pixels makes the value axis far shorter than the title, which is what
	// forces the title onto several lines.
	ReportFrameItemTimeLineDataChart item(&page, 600, true, 0, 0, "", title, false, 8, 120);
	std::vector<double> hours(100), values(100);
	// 100 points 87.6 hours apart reach 8672.4 h, nearly the whole year, and the values climb from
	// 0 to 9 over and over.
	for (int i = 0; i < 100; ++i) {
		hours[i] = i * 87.6;
		values[i] = i % 10;
	}
	item.addLineData(vec(hours, "h"), vec(values, "kg/m3"), "Outer leaf", Qt::blue, 1);
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1);
	QImage png;
	ASSERT_TRUE(png.loadFromData(blocks[0].imageBytes, "PNG"));
	ASSERT_EQ(png.height(), 120);
	// one line of the title would be three times the axis' length: cut at both ends
	ASSERT_GT(QFontMetrics(item.chart()->axisTitle(QwtPlot::yLeft).font()).horizontalAdvance(title), 3 * png.height());
	// Together with the length check above this shows that the title was broken: more than 360
	// pixels of text on one line could not stay clear of the edges of a picture 120 pixels high.
	EXPECT_EQ(PlotvaneTest::inkOnEdges(png), 0);
}

TEST_F(ReportChartItem, TimeAxisAndValueAxis) {
	ReportFrameItemTimeLineDataChart item(&page, 600, true, 0, 0, "", "Moisture", false, 10, 0);
	const PLV::LineSeriesContentModel & m = *item.model();
	const auto X = AbstractChartModel::XAxis;
	const auto Y = AbstractChartModel::YAxis;
	// before any series the value axis is left alone
	item.setValueAxis(false, 100, 30, KOR::Unit("kg/m3"));
	// Still autoscaled although the call asked for a fixed range. Callers therefore have to add a
	// series before they set the value axis.
	EXPECT_TRUE(m.axisData(Y, AbstractChartModel::AxisAutoscale).toBool());

	// Remembered to show that the next call, which sets start date and unit, leaves the date
	// formats alone.
	const QStringList formatsBefore = m.axisData(X, AbstractChartModel::AxisDateTimeFormats).toStringList();
	item.setTimeAxis(true, true, 2010, 1, 1, 0, 0, KOR::Unit("d"), QString());
	EXPECT_TRUE(m.axisData(X, AbstractChartModel::AxisDateTimeEnabled).toBool());
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC));
	EXPECT_EQ(KOR::Unit(m.axisData(X, AbstractChartModel::AxisUnit).toUInt()).name(), "d");
	EXPECT_TRUE(m.axisData(X, AbstractChartModel::AxisAutoscale).toBool());
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisDateTimeFormats).toStringList(), formatsBefore);

	// Turning autoscaling off moves only the lower end of the time axis, to the day before the
	// start date, so the maximum is noted first. For a start on 1 January 2010 the minimum is 31
	// December 2009, or 1262217600000 ms.
	const double oldMax = axisValue(m, X, AbstractChartModel::AxisMaximum);
	item.setTimeAxis(false, true, 2010, 1, 1, 0, 0, KOR::Unit("d"), "dd.MM.");
	EXPECT_FALSE(m.axisData(X, AbstractChartModel::AxisAutoscale).toBool());
	EXPECT_DOUBLE_EQ(axisValue(m, X, AbstractChartModel::AxisMinimum), msOf(2009, 12, 31));
	EXPECT_DOUBLE_EQ(axisValue(m, X, AbstractChartModel::AxisMaximum), oldMax);
	// A single format given to setTimeAxis fills all eight places of the list, so the labels look
	// the same whatever the step between them.
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisDateTimeFormats).toStringList(), QStringList(QVector<QString>(8, "dd.MM.").toList()));

	// Gives the value axis its unit, kg/m3, and makes the setValueAxis calls below take effect.
	item.addLineData(vec({0, 10, 20}, "d"), vec({50, 60, 55}, "kg/m3"), "Water content", Qt::darkBlue, 1);
	item.setValueAxis(false, 100, 30, KOR::Unit("kg/m3"));
	EXPECT_FALSE(m.axisData(Y, AbstractChartModel::AxisAutoscale).toBool());
	EXPECT_DOUBLE_EQ(axisValue(m, Y, AbstractChartModel::AxisMinimum), 30);
	EXPECT_DOUBLE_EQ(axisValue(m, Y, AbstractChartModel::AxisMaximum), 100);
	// a unit of the same base unit is taken after the range, which the model then converts
	item.setValueAxis(false, 100, 30, KOR::Unit("g/m3"));
	EXPECT_EQ(KOR::Unit(m.axisData(Y, AbstractChartModel::AxisUnit).toUInt()).name(), "g/m3");
	// The limits are read in the unit the axis had before the call, not in the one passed: 30 is
	// set as 30 kg/m3 and becomes 30000 once the axis changes to g/m3.
	EXPECT_DOUBLE_EQ(axisValue(m, Y, AbstractChartModel::AxisMinimum), 30 * 1000.0);
	EXPECT_DOUBLE_EQ(axisValue(m, Y, AbstractChartModel::AxisMaximum), 100 * 1000.0);
	item.setValueAxis(false, 90, 20, KOR::Unit("m"));	// another kind of unit is ignored
	EXPECT_EQ(KOR::Unit(m.axisData(Y, AbstractChartModel::AxisUnit).toUInt()).name(), "g/m3");
	// A range without extent turns autoscaling on even though the call asks for it off. The line
	// item's setAxis differs: with 5 to 5 it leaves autoscaling off.
	item.setValueAxis(false, 6, 6, KOR::Unit("g/m3"));
	EXPECT_TRUE(m.axisData(Y, AbstractChartModel::AxisAutoscale).toBool());

	// The first number limits the minor steps and the second the major ones, and both go to the x
	// axis.
	item.setAxisScaleLimits(3, 7);
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisMaxMinorScale).toInt(), 3);
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisMaxMajorScale).toInt(), 7);
}


namespace {

/*! A cloud of hourly surface points and six isopleth-like curves, as the mould frame draws them. */
void fillIsoplethChart(ReportFrameItemLineDataChart & item, bool withCurves) {
	std::vector<double> t, rh;
	// The cloud runs from 10 C and 40 % to 19.95 C and 59.9 %, well below the curves, so the two
	// do not overlap.
	for (int i = 0; i < 200; ++i) {
		t.push_back(10 + 0.05 * i);
		rh.push_back(40 + 0.1 * i);
	}
	item.addMarkerData(vec(t, "C"), vec(rh, "%"), "Surface data", QColor("skyblue"), 2, ReportFrameItemLineDataChart::XCross);
	if (!withCurves)
		return;
	const char * const names[] = {"Germination after 1 day", "Germination after 2 days", "Germination after 4 days",
								  "Germination after 8 days", "Germination after 16 days", "Limit for germination"};
	// Curve j falls from 100 - 3j to 90 - 3j, the last one from 85 to 75. Only that one is red and
	// 2 wide, and as the last series added it lets LongLegendFitsBelowTheCanvas find the end of
	// the legend by its colour. With the cloud the legend has seven entries.
	for (int j = 0; j < 6; ++j)
		item.addLineData(vec({0, 30}, "C"), vec({100.0 - 3 * j, 90.0 - 3 * j}, "%"), names[j], j == 5 ? Qt::red : Qt::blue,
						 j == 5 ? 2 : 1);
}

/*! The item's PNG block as an image. */
QImage itemPng(const Wendle::ReportFrameItemBase & item) {
	// The block brings a picture of full size without a call of setCurrentRect beforehand; the
	// tests that use this helper make none. Without a block, or with bytes that are no PNG, the
	// image stays null, which callers check first.
	QList<Wendle::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	QImage png;
	if (!blocks.isEmpty())
		png.loadFromData(blocks[0].imageBytes, "PNG");
	return png;
}

} // namespace


/*! Screen and print resolutions (dots per inch of the item's device). */
class ReportLineItemResolution : public ::testing::TestWithParam<int> {
protected:
	// An inch is 0.0254 m, so 96 dpi becomes 3780 dots per metre and 300 dpi becomes 11811. The
	// device is never looked at as a picture: it tells the item its resolution, and has to do so
	// before the item is built.
	ReportLineItemResolution() : device(10, 10, QImage::Format_ARGB32) {
		device.setDotsPerMeterX(qRound(GetParam() / 0.0254));
		device.setDotsPerMeterY(qRound(GetParam() / 0.0254));
	}
	/*! A 16 cm wide chart on the device. */
	double width() const { return 16 / 2.54 * GetParam(); }
	// The resolution is part of the file name, so the runs of one test do not overwrite each
	// other's picture.
	void save(const QImage & png, const QString & name) const {
		if (qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR"))
			png.save(QDir(qEnvironmentVariable("VALLORN_SCREENSHOT_DIR")).filePath(QString("%1-%2.png").arg(name).arg(GetParam())));
	}
	QImage device;
};

TEST_P(ReportLineItemResolution, SymbolOnlySeriesPrintsItsSymbolsOnCanvasAndInLegend) {
	ReportFrameItemLineDataChart item(&device, width(), 0, 0, "Temperature in C", "Relative humidity in %", false);
	// five points far apart, one line far from them
	item.addMarkerData(vec({5, 10, 15, 20, 25}, "C"), vec({40, 45, 50, 55, 60}, "%"), "Surface data", QColor("skyblue"), 7,
					   ReportFrameItemLineDataChart::XCross);
	item.addLineData(vec({0, 30}, "C"), vec({90, 80}, "%"), "Limit for germination", Qt::red, 2);
	const QImage png = itemPng(item);
	ASSERT_FALSE(png.isNull());
	save(png, "plotvane-report-symbols");
	// 1 at 96 dpi and 3.125 at 300 dpi. Each cross is asked for at least 8 pixels on the screen,
	// which makes the bound for all five 40 there and 125 in print.
	const double scale = GetParam() / 96.0;
	// above the legend, which takes the lowest tenth: five crosses, each several pixels of the colour
	const int legendTop = png.height() * 9 / 10;
	EXPECT_GT(PlotvaneTest::pixelsOf(png, QColor("skyblue"), QRect(0, 0, png.width(), legendTop)), 5 * 8 * scale);
	// the legend entry of the series shows its symbol
	EXPECT_GT(PlotvaneTest::pixelsOf(png, QColor("skyblue"), QRect(0, legendTop, png.width(), png.height() - legendTop)), 0);
	if (GetParam() != 96)
		return;
	// and no line joins them: nothing of the colour halfway between the first two points (on
	// the screen's resolution the chart widget's layout is the printed one)
	const PLV::Chart * c = item.chart();
	const QRect canvas = c->canvas()->geometry();
	// (7.5, 42.5) is the middle between the points (5, 40) and (10, 45). transform counts from the
	// canvas' corner, so the canvas' position in the widget is added to reach the pixel in the
	// picture.
	const QPoint half(int(canvas.left() + c->transform(QwtPlot::xBottom, 7.5)), int(canvas.top() + c->transform(QwtPlot::yLeft, 42.5)));
	EXPECT_EQ(PlotvaneTest::pixelsOf(png, QColor("skyblue"), QRect(half - QPoint(2, 2), QSize(5, 5))), 0);
	// The counterpart to the blank 5 x 5 square: a wider one around the same spot does hold symbol
	// pixels. Without it a wrongly computed spot on empty canvas would pass as well.
	EXPECT_GT(PlotvaneTest::pixelsOf(png, QColor("skyblue"), QRect(half - QPoint(60, 60), QSize(120, 120))), 8);
}

TEST_P(ReportLineItemResolution, LongLegendFitsBelowTheCanvas) {
	ReportFrameItemLineDataChart item(&device, width(), 0, 0, "Temperature in C", "Relative humidity in %", false);
	fillIsoplethChart(item, true);
	const QImage png = itemPng(item);
	ASSERT_FALSE(png.isNull());
	save(png, "plotvane-report-isopleths");
	// the last entry, "Limit for germination", is drawn whole: nothing cut at the item's edges
	EXPECT_EQ(PlotvaneTest::inkOnEdges(png), 0);
	// and its red icon, last of all, stands whole below the canvas
	const double scale = GetParam() / 96.0;
	const int top = png.height() * 85 / 100;
	// An area grows with the square of the resolution, so the 40 pixels asked for at 96 dpi become
	// 390 at 300 dpi.
	EXPECT_GT(PlotvaneTest::pixelsOf(png, Qt::red, QRect(0, top, png.width(), png.height() - top)), int(40 * scale * scale));
}

TEST_F(ReportChartItem, SeriesWithLineAndSymbolPrintsBoth) {
	// The symbol and the line get different colours so that each can be counted on its own. All
	// four settings go to series 0, the one from SetUp, before the item draws.
	model.setSeriesData(QColor(Qt::red), 0, L::SeriesMarkerColor);
	model.setSeriesData(9u, 0, L::SeriesMarkerSize);
	model.setSeriesData(static_cast<int>(ReportFrameItemLineDataChart::Rect), 0, L::SeriesMarkerStyle);
	model.setSeriesData(QPen(QBrush(Qt::blue), 2), 0, L::SeriesPen);
	ReportFrameItemChart item(&chart, &page, 400, 0, 0, false);
	item.setCurrentRect();
	const QImage img = drawn(item, QPointF(0, 0));
	EXPECT_GT(PlotvaneTest::pixelsOf(img, Qt::blue), 100);		// the line
	// A square of 9 x 9 has 81 pixels. Asking for 40 of each leaves room for blended edges and for
	// the line, yet three full squares with little else would hardly do.
	EXPECT_GT(PlotvaneTest::pixelsOf(img, Qt::red), 4 * 40);		// four filled squares
}


/*! Screen and print resolutions: the pixel width of a 16 cm wide chart on each. */
class ReportTimeLineResolution : public ::testing::TestWithParam<int> {};

TEST_P(ReportTimeLineResolution, LastDateLabelOfAnAutoScaledTimeAxisStaysInside) {
	const int dpi = GetParam();
	QImage page(10, 10, QImage::Format_ARGB32);
	page.setDotsPerMeterX(qRound(dpi / 0.0254));
	page.setDotsPerMeterY(qRound(dpi / 0.0254));
	ReportFrameItemTimeLineDataChart item(&page, 16 / 2.54 * dpi, false, 0, 0, "", "Relative humidity in %", false, 10, 0);
	std::vector<double> s, rh;
	// The end is included: 505 hourly points cover 21 whole days up to 1814400 s, so the curve
	// ends exactly at midnight.
	for (int i = 0; i <= 21 * 24; ++i) {
		s.push_back(i * 3600.0);
		rh.push_back(40 + 10 * std::sin(i / 50.0));
	}
	item.addLineData(vec(s, "s"), vec(rh, "%"), "Relative humidity", QColor("skyblue"), 2);
	// Drawn up to the last time of the curve, so it does not widen the autoscaled time axis.
	item.addLineData(vec({0, s.back()}, "s"), vec({80, 80}, "%"), "Limit", Qt::blue, 4);
	item.setTimeAxis(true, true, 2023, 1, 1, 0, 0, KOR::Unit("d"), QString());
	item.setAxisScaleLimits(5, 6);
	// Comes after the series because setValueAxis does nothing while the chart is empty.
	item.setValueAxis(false, 100, 30, KOR::Unit());
	const QImage png = itemPng(item);
	ASSERT_FALSE(png.isNull());
	if (qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR"))
		png.save(QDir(qEnvironmentVariable("VALLORN_SCREENSHOT_DIR")).filePath(QString("plotvane-report-timeline-days-%1.png").arg(dpi)));
	// A date label that ran over the right end of the axis would be cut there and leave ink on the
	// picture's edge.
	EXPECT_EQ(PlotvaneTest::inkOnEdges(png), 0);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ReportTimeLineResolution, ::testing::Values(96, 300, 1200),
						 [](const ::testing::TestParamInfo<int> & info) { return "dpi" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Dpi, ReportLineItemResolution, ::testing::Values(96, 300),
						 [](const ::testing::TestParamInfo<int> & info) { return "dpi" + std::to_string(info.param); });


namespace {

/*! From the left, over the rows from the top down to the given row: the width of the first run
	of inked columns and of the blank run after it.
*/
std::pair<int, int> firstInkRunAndGap(const QImage & img, int lastRow) {
	// A column counts as inked when one of its pixels above the given row is darker than 200 of
	// 255 in lightness, so pale blended fringes count as blank.
	auto inked = [&](int x) {
		for (int y = 0; y < lastRow; ++y)
			if (img.pixelColor(x, y).lightness() < 200)
				return true;
		return false;
	};
	// Skips the left margin, then measures the run and the gap. With ink in columns 5 to 16 and
	// again from 23, start is 5, end is 17 and x stops at 23, which returns (12, 6). A blank image
	// returns (0, 0).
	int x = 0;
	while (x < img.width() && !inked(x))
		++x;
	const int start = x;
	while (x < img.width() && inked(x))
		++x;
	const int end = x;
	while (x < img.width() && !inked(x))
		++x;
	return std::make_pair(end - start, x - end);
}

} // namespace


/*! The report preview's, the screen's and a print resolution. */
class ReportValueAxisResolution : public ::testing::TestWithParam<int> {};

TEST_P(ReportValueAxisResolution, ValueAxisTitleStandsApartFromTheTickLabels) {
	// a yearly moisture-mass chart as the moisture accumulation frame draws it
	const int dpi = GetParam();
	QImage page(10, 10, QImage::Format_ARGB32);
	page.setDotsPerMeterX(qRound(dpi / 0.0254));
	page.setDotsPerMeterY(qRound(dpi / 0.0254));
	// as wide as the text of an A4 page with margins of 2 cm
	ReportFrameItemTimeLineDataChart item(&page, 17 / 2.54 * dpi, false, 0, 0, "", "Moisture mass in kg", false, 10, 0);
	std::vector<double> s, mass;
	// Four values a day for 365 days, between 2 and 12 kg, which stay inside the fixed range of 0
	// to 14 set below.
	for (int i = 0; i <= 365 * 4; ++i) {
		s.push_back(i * 6 * 3600.0);
		mass.push_back(7 + 5 * std::sin(i / 100.0));
	}
	item.addLineData(vec(s, "s"), vec(mass, "kg"), "Moisture content", Qt::blue, 2);
	item.setTimeAxis(true, true, 2023, 1, 1, 0, 0, KOR::Unit("d"), QString());
	// two-digit labels beside the title's middle
	item.setValueAxis(false, 14, 0, KOR::Unit());
	// drawn as the report preview draws its pages, smoothed
	item.setCurrentRect();
	const QRectF rect = item.currentRect();
	QImage png(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
	png.setDotsPerMeterX(page.dotsPerMeterX());
	png.setDotsPerMeterY(page.dotsPerMeterY());
	png.fill(Qt::white);
	{
		// The inner block ends the painter before the picture is saved and measured.
		QPainter p(&png);
		p.setRenderHint(QPainter::Antialiasing);
		p.setRenderHint(QPainter::TextAntialiasing);
		// Moves the item's own corner to the picture's corner, so the columns are counted from the
		// item's left edge.
		item.drawItem(&p, QPointF(0, 0) - rect.topLeft());
	}
	if (qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR"))
		png.save(QDir(qEnvironmentVariable("VALLORN_SCREENSHOT_DIR")).filePath(QString("plotvane-report-mass-%1.png").arg(dpi)));
	// from the left: the upright title, one line high, then a gap before the tick labels (above
	// the bottom axis, whose date labels start further left)
	const QFontMetricsF title(item.chart()->axisTitle(QwtPlot::yLeft).font(), &page);
	const std::pair<int, int> runAndGap = firstInkRunAndGap(png, png.height() * 3 / 4);
	// If the title touched the tick labels, the two would form one run wider than a line of text.
	EXPECT_LE(runAndGap.first, std::ceil(title.height()));
	// The gap grows with the resolution: 6 columns at 300 dpi and 2 at 96. At 72 dpi the division
	// gives 1, and the lower bound of 2 applies.
	EXPECT_GE(runAndGap.second, std::max(2, dpi / 48)) << "blank columns between the title and the labels";
}

INSTANTIATE_TEST_SUITE_P(Dpi, ReportValueAxisResolution, ::testing::Values(72, 96, 300),
						 [](const ::testing::TestParamInfo<int> & info) { return "dpi" + std::to_string(info.param); });
