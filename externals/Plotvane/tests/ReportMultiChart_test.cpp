/*	The report items with several time-line charts: where the charts lie in the item
	(stacked and side by side), what the axis setters do per chart, the checked chart
	number, drawing and the position after it, the structured description, shared copies,
	and the abstract frame that adds its text after the derived frame's items. With
	VALLORN_SCREENSHOT_DIR set, a report page with a time-line item and a turned
	multi-chart item is saved as "plotvane-report-multichart.png".
*/
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include <Wendle_Report.h>
#include <Wendle_ReportText.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_ReportFrameItemTimeLineDataChart.h>
#include <Plv_ReportFrameItemTimeLineDataMultiChart.h>
#include <Plv_ReportFrameTimeLineDataMultiChartVertical.h>

#include "ChartTestSupport.h"

using PLV::AbstractChartModel;
using PLV::ReportFrameItemTimeLineDataMultiChart;
using PLV::ReportFrameItemTimeLineDataMultiChartVertical;
using PlotvaneTest::vec;

namespace {

const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;

/*! Milliseconds since 1970 of a date at 00:00 UTC, counted from days. */
double msOf(int year, int month, int day) {
	// Counting whole days keeps the local time zone and daylight saving out of the result. 1
	// January 2000 lies 10957 days after the start of 1970, which gives 946684800000 ms.
	return static_cast<double>(QDate(1970, 1, 1).daysTo(QDate(year, month, day))) * 86400000.0;
}

/*! The bounding box of what is not white in a region. */
QRect ink(const QImage & img, const QRect & region) {
	// Starts as a null rectangle, so the first union yields just that pixel, and an entirely white
	// region returns an empty box. The comparison includes the alpha value, so the image has to be
	// filled with opaque white before anything is drawn.
	QRect box;
	for (int y = region.top(); y <= region.bottom(); ++y)
		for (int x = region.left(); x <= region.right(); ++x)
			if (img.pixel(x, y) != qRgb(255, 255, 255))
				box |= QRect(x, y, 1, 1);
	return box;
}

/*! A year of hourly outdoor temperatures: a yearly and a daily wave. */
void hourlyYear(std::vector<double> & hours, std::vector<double> & values, double mean, double amplitude) {
	// 8760 is 365 x 24. The yearly wave is lowest at hour 0 and highest at hour 4380: with mean 10
	// and amplitude 10 these two values are 0 and 20. A negative amplitude turns the wave over, so
	// the maximum falls at the start of the year. The daily wave adds up to 3 either way.
	hours.resize(8760);
	values.resize(8760);
	for (int i = 0; i < 8760; ++i) {
		hours[i] = i;
		values[i] = mean - amplitude * std::cos(i / 8760.0 * 2 * M_PI) + 3 * std::sin(i / 24.0 * 2 * M_PI);
	}
}

} // namespace


// *** where the charts lie ***

struct GeometryCase {
	const char *	name;
	bool			sideBySide;
	// The number asked for, not the number expected: 0 still builds one chart. The expected number
	// is the length of the offsets list.
	unsigned int	count;
	double			width;
	double			height;
	QSize			chartSize;
	// The start of each chart along the direction in which the charts follow each other: y for
	// stacked charts, x for charts side by side.
	std::vector<int> offsets;
	QRectF			rect;
	// GoogleTest finds this function by argument lookup and prints the case's name instead of the
	// raw bytes of the structure.
	friend void PrintTo(const GeometryCase & c, std::ostream * os) { *os << c.name; }
};

class ReportMultiChartGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ReportMultiChartGeometry, ChartsOffsetsAndRectangle) {
	const GeometryCase & c = GetParam();
	QImage page(10, 10, QImage::Format_ARGB32);
	// The item is seen through two of its bases. This pointer owns it, while the second one only
	// gives access to the chart entries and must not be used after the owner is gone.
	std::unique_ptr<Wendle::ReportFrameItemBase> item;
	const PLV::ReportFrameItemTimeLineChartsBase * charts = nullptr;
	if (c.sideBySide) {
		auto v = new ReportFrameItemTimeLineDataMultiChartVertical(&page, c.width, c.height, c.count, true, 0, 0, "", "T", false, 8);
		charts = v;
		item.reset(v);
	}
	else {
		// The argument order differs between the two classes: here the count follows the width and
		// the height comes last, while the side-by-side constructor takes width, height and count
		// in a row.
		auto s = new ReportFrameItemTimeLineDataMultiChart(&page, c.width, c.count, true, 0, 0, "", "T", false, 8, c.height);
		charts = s;
		item.reset(s);
	}
	// Fatal on a mismatch, because the loop below indexes the expected offsets with the chart
	// number and would read past their end.
	ASSERT_EQ(charts->chartCount(), c.offsets.size());
	// before the first layout the item holds the last chart's geometry
	EXPECT_EQ(item->currentRect(), QRectF(QPointF(0, 0), QSizeF(c.chartSize)));
	for (unsigned int i = 0; i < charts->chartCount(); ++i) {
		SCOPED_TRACE(i);
		// A chart's own geometry stays at the origin whatever its place in the item. The place is
		// held only in the entry's offset, which is applied when drawing.
		EXPECT_EQ(charts->entries()[i].m_chart->geometry(), QRect(QPoint(0, 0), c.chartSize));
		EXPECT_EQ(charts->entries()[i].m_offset, c.offsets[i]);
		// The chart has to show the model of its own entry, or data added to one chart number
		// would turn up in another chart.
		EXPECT_EQ(charts->entries()[i].m_chart->model(), charts->entries()[i].m_model.get());
	}
	item->setCurrentRect();
	// The whole rectangle is made of truncated chart sizes and gaps of 5. For three stacked charts
	// of height 120.5 this is 3 x 120 + 2 x 5 = 370, although the offsets advance by the
	// untruncated 125.5.
	EXPECT_EQ(item->currentRect(), c.rect);
}

// Side by side, the gaps are taken off before the width is shared out: three charts in 610.5 get
// (610.5 - 15 + 5) / 3, truncated to 200. When nothing is left, as with a width of 3, each side is
// held at 1, so the second chart starts at 1 + 5 = 6. The names become part of the test names and
// must therefore be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Layouts, ReportMultiChartGeometry, ::testing::Values(
	// height 0: half the width; 5 between the charts
	GeometryCase{"stacked_two", false, 2, 400, 0, QSize(400, 200), {0, 205}, QRectF(0, 0, 400, 405)},
	// offsets from the untruncated height: 2 x 125.5 = 251
	GeometryCase{"stacked_three_fraction", false, 3, 400.9, 120.5, QSize(400, 120), {0, 125, 251}, QRectF(0, 0, 400, 370)},
	GeometryCase{"stacked_ten_is_used", false, 1, 300, 10, QSize(300, 10), {0}, QRectF(0, 0, 300, 10)},
	GeometryCase{"stacked_none_builds_one", false, 0, 300, 0, QSize(300, 150), {0}, QRectF(0, 0, 300, 150)},
	// (400 - 10 + 5) / 2 = 197
	GeometryCase{"side_two", true, 2, 400, 300, QSize(197, 300), {0, 202}, QRectF(0, 0, 399, 300)},
	GeometryCase{"side_three", true, 3, 610.5, 250.7, QSize(200, 250), {0, 205, 410}, QRectF(0, 0, 610, 250)},
	GeometryCase{"side_too_narrow", true, 2, 3, 0.5, QSize(1, 1), {0, 6}, QRectF(0, 0, 7, 1)},
	GeometryCase{"side_none_builds_one", true, 0, 200, 100, QSize(200, 100), {0}, QRectF(0, 0, 200, 100)}),
	[](const ::testing::TestParamInfo<GeometryCase> & i) { return std::string(i.param.name); });


// *** the charts' models ***

namespace {

// Three stacked charts of 500 x 150 on a time axis, without data. With gaps of 5 they start at 0,
// 155 and 310, which the drawing tests below rely on.
class ReportMultiChart : public ::testing::Test {
protected:
	ReportMultiChart() : page(1200, 1000, QImage::Format_ARGB32),
		stacked(&page, 500, 3, true, 0, 0, "", "Temperature [C]", false, 9, 150) {}

	// Gives read access to the model of one chart. The number is not checked here, so it has to be
	// below 3.
	const PLV::LineSeriesContentModel & model(unsigned int i) const { return *stacked.entries()[i].m_model; }

	// Has to stay declared before the item: members are built in this order, and the item's
	// constructor is given the address of the page.
	QImage	page;
	ReportFrameItemTimeLineDataMultiChart	stacked;
};

} // namespace

TEST_F(ReportMultiChart, EveryChartIsATimeLineChart) {
	// An untouched model, used as the reference for a setting that the item is expected to leave
	// alone.
	PLV::LineSeriesContentModel plain;
	for (unsigned int i = 0; i < 3; ++i) {
		SCOPED_TRACE(i);
		const PLV::LineSeriesContentModel & m = model(i);
		EXPECT_TRUE(m.axisData(X, AbstractChartModel::AxisDateTimeEnabled).toBool());
		EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
		EXPECT_FALSE(m.axisData(X, AbstractChartModel::AxisAutoscale).toBool());
		// The initial range runs from one day before the origin to the start of the following
		// year. As 2000 is a leap year, that is 367 days.
		EXPECT_DOUBLE_EQ(m.axisData(X, AbstractChartModel::AxisMinimum).toDouble(), msOf(1999, 12, 31));
		EXPECT_DOUBLE_EQ(m.axisData(X, AbstractChartModel::AxisMaximum).toDouble(), msOf(2001, 1, 1));
		EXPECT_EQ(KOR::Unit(m.axisData(X, AbstractChartModel::AxisUnit).toUInt()).name(), "ms");
		const QStringList formats = m.axisData(X, AbstractChartModel::AxisDateTimeFormats).toStringList();
		// Stops the test when the list has another length, since entries 6 and 7 are read next.
		ASSERT_EQ(formats.size(), 8);
		EXPECT_EQ(formats[6], QString("MMM"));
		EXPECT_EQ(formats[7], QString("MMM"));
		EXPECT_TRUE(m.axisData(Y, AbstractChartModel::AxisAutoscale).toBool());
		EXPECT_EQ(m.axisData(Y, AbstractChartModel::AxisTitleText).toString(), QString("Temperature [C]"));
		// No series has been added yet. The legend appears only once a chart has more than one, as
		// the data test shows.
		EXPECT_FALSE(m.data(AbstractChartModel::LegendVisible).toBool());
		const QFont legendFont = m.data(AbstractChartModel::LegendFont).value<QFont>();
		EXPECT_EQ(legendFont.pointSize(), 9);
		EXPECT_EQ(legendFont.family(), QString("Roboto"));
		EXPECT_EQ(m.axisData(Y, AbstractChartModel::AxisLabelFont).value<QFont>().pointSize(), 9);
		// unlike the single time-line item, the legend spacing stays the model's
		EXPECT_EQ(m.data(AbstractChartModel::LegendSpacing), plain.data(AbstractChartModel::LegendSpacing));
	}
	// without the time axis flag the x axis scales itself
	QImage small(10, 10, QImage::Format_ARGB32);
	// The last chart is inspected, so a flag that reached only the first chart would be noticed.
	ReportFrameItemTimeLineDataMultiChartVertical numeric(&small, 400, 300, 2, false, 0, 0, "Depth", "T", false, 10);
	const PLV::LineSeriesContentModel & n = *numeric.entries()[1].m_model;
	EXPECT_FALSE(n.axisData(X, AbstractChartModel::AxisDateTimeEnabled).toBool());
	EXPECT_TRUE(n.axisData(X, AbstractChartModel::AxisAutoscale).toBool());
}

// One call of setTimeAxis and the x axis expected after it. NaN stands for a limit that the call
// must leave as it was, because the old value is known only at run time.
struct TimeAxisCase {
	const char *	name;
	bool			autoScale;
	bool			dateTime;
	// The maximum comes before the minimum here, in the same order as in the arguments of
	// setTimeAxis.
	double			maximum;
	double			minimum;
	const char *	unit;
	// expected x axis afterwards
	const char *	expectedUnit;
	double			expectedMinimum;	// NaN: unchanged
	double			expectedMaximum;	// NaN: unchanged
	friend void PrintTo(const TimeAxisCase & c, std::ostream * os) { *os << c.name; }
};

class ReportMultiChartTimeAxis : public ::testing::TestWithParam<TimeAxisCase> {};

TEST_P(ReportMultiChartTimeAxis, OnlyTheAddressedChart) {
	const TimeAxisCase & c = GetParam();
	QImage page(10, 10, QImage::Format_ARGB32);
	ReportFrameItemTimeLineDataMultiChartVertical item(&page, 400, 300, 2, true, 0, 0, "", "T", false, 10);
	// Both are references to the live models, so reads after the call see its effect. Chart 1 is
	// addressed and chart 0 serves as the control.
	const PLV::LineSeriesContentModel & m = *item.entries()[1].m_model;
	const PLV::LineSeriesContentModel & other = *item.entries()[0].m_model;
	// The limits have to be copied before the call, as the cases with NaN compare against them
	// afterwards.
	const double min0 = m.axisData(X, AbstractChartModel::AxisMinimum).toDouble();
	const double max0 = m.axisData(X, AbstractChartModel::AxisMaximum).toDouble();
	item.setTimeAxis(1, c.autoScale, c.dateTime, 2012, 1, 1, c.maximum, c.minimum, KOR::Unit(c.unit));

	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisDateTimeEnabled).toBool(), c.dateTime);
	EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisAutoscale).toBool(), c.autoScale);
	// A date axis stays in ms even when the limits are passed in days. A numeric axis takes over
	// the unit of the call.
	EXPECT_EQ(KOR::Unit(m.axisData(X, AbstractChartModel::AxisUnit).toUInt()).name(), c.expectedUnit);
	if (c.dateTime) {
		EXPECT_EQ(m.axisData(X, AbstractChartModel::AxisDateTimeZero).toDateTime(),
				  QDateTime(QDate(2012, 1, 1), QTime(0, 0), Qt::UTC));
	}
	// The NaN test is needed because NaN is unequal to every number, itself included, so it could
	// not serve as an expected value directly.
	EXPECT_DOUBLE_EQ(m.axisData(X, AbstractChartModel::AxisMinimum).toDouble(),
					 std::isnan(c.expectedMinimum) ? min0 : c.expectedMinimum);
	EXPECT_DOUBLE_EQ(m.axisData(X, AbstractChartModel::AxisMaximum).toDouble(),
					 std::isnan(c.expectedMaximum) ? max0 : c.expectedMaximum);
	// chart 0 is left as built
	EXPECT_EQ(other.axisData(X, AbstractChartModel::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
	EXPECT_DOUBLE_EQ(other.axisData(X, AbstractChartModel::AxisMinimum).toDouble(), msOf(1999, 12, 31));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportMultiChartTimeAxis, ::testing::Values(
	// a date axis takes only the start: 31 December 2011; the range 0..100 is not used
	TimeAxisCase{"date_fixed_sets_minimum_only", false, true, 100, 0, "d", "ms", msOf(2011, 12, 31), NAN},
	TimeAxisCase{"date_auto", true, true, 100, 0, "d", "ms", NAN, NAN},
	// a numeric axis takes the unit and the range
	TimeAxisCase{"numeric_fixed", false, false, 100, 10, "d", "d", 10, 100},
	TimeAxisCase{"numeric_empty_range_kept", false, false, 5, 5, "h", "h", NAN, NAN},
	TimeAxisCase{"numeric_auto", true, false, 100, 10, "h", "h", NAN, NAN}),
	[](const ::testing::TestParamInfo<TimeAxisCase> & i) { return std::string(i.param.name); });

TEST_F(ReportMultiChart, DataAndValueAxisPerChart) {
	// Chart 0 is left without data on purpose, for the value axis check further down. Hours are
	// converted when they are stored on the date axis: the 24 h sample becomes 86400000 ms plus
	// the 946684800000 ms of the origin, so 946771200000.
	stacked.addLineData(1, vec({0, 24, 48}, "h"), vec({5, 7, 6}, "C"), "Outdoor", Qt::blue, 2);
	stacked.addLineData(1, vec({0, 24, 48}, "h"), vec({293.15, 294.15, 293.65}, "K"), "Indoor", Qt::red, 1);
	stacked.addLineData(2, vec({0, 1}, "d"), vec({60, 70}, "%"), "Humidity", Qt::darkGreen, 1);
	EXPECT_EQ(model(0).seriesCount(), 0);
	// Stops here on a wrong number, because series 0 of this chart is read below.
	ASSERT_EQ(model(1).seriesCount(), 2);
	EXPECT_EQ(model(2).seriesCount(), 1);
	EXPECT_TRUE(model(1).data(AbstractChartModel::LegendVisible).toBool());	// two series
	EXPECT_FALSE(model(2).data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_EQ(model(1).seriesData(0, PLV::AbstractLineSeriesModel::SeriesPen).value<QPen>().color(), QColor(Qt::blue));
	EXPECT_EQ(model(1).seriesData(0, PLV::AbstractLineSeriesModel::SeriesPen).value<QPen>().width(), 2);
	// on the date axis the x values are milliseconds after the origin
	EXPECT_DOUBLE_EQ(model(1).xValues(0)[1], msOf(2000, 1, 2));
	EXPECT_EQ(KOR::Unit(model(2).axisData(Y, AbstractChartModel::AxisUnit).toUInt()).name(), "%");

	QFont font("Roboto", 14);
	// The font is handed over by pointer, and other calls in these tests pass a null pointer to
	// give none. Only chart 2 gets a title, so chart 0 shows whether the setter strays.
	stacked.setChartTitle(2, "Relative humidity", &font);
	EXPECT_EQ(model(2).data(AbstractChartModel::TitleText).toString(), QString("Relative humidity"));
	EXPECT_EQ(model(2).data(AbstractChartModel::TitleFont).value<QFont>().pointSize(), 14);
	EXPECT_TRUE(model(0).data(AbstractChartModel::TitleText).toString().isEmpty());

	// the value axis: no series, nothing; a fixed range; an empty range scales itself
	stacked.setValueAxis(0, false, 1500, 0, KOR::Unit("C"));
	EXPECT_TRUE(model(0).axisData(Y, AbstractChartModel::AxisAutoscale).toBool());
	// The maximum is passed before the minimum, so this asks for the range 30 to 100.
	stacked.setValueAxis(2, false, 100, 30, KOR::Unit("%"));
	EXPECT_FALSE(model(2).axisData(Y, AbstractChartModel::AxisAutoscale).toBool());
	EXPECT_DOUBLE_EQ(model(2).axisData(Y, AbstractChartModel::AxisMinimum).toDouble(), 30);
	EXPECT_DOUBLE_EQ(model(2).axisData(Y, AbstractChartModel::AxisMaximum).toDouble(), 100);
	// The fixed range of chart 2 must not reach its neighbour, which has series of its own and
	// still scales itself.
	EXPECT_TRUE(model(1).axisData(Y, AbstractChartModel::AxisAutoscale).toBool());
	// Equal limits span nothing, so the call turns automatic scaling back on, although its first
	// flag asks for a fixed range and chart 2 had one until now.
	stacked.setValueAxis(2, false, 6, 6, KOR::Unit("%"));
	EXPECT_TRUE(model(2).axisData(Y, AbstractChartModel::AxisAutoscale).toBool());

	// Takes no chart number and empties all charts of the item at once.
	stacked.clearLineData();
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_EQ(model(i).seriesCount(), 0);
}

TEST_F(ReportMultiChart, ChartNumberBeyondTheLastThrowsAndChangesNothing) {
	// Both vectors are usable data, so the chart number is the only reason for addLineData to
	// throw. They must outlive the list of calls, whose lambdas capture them by reference.
	const KOR::UnitVector x = vec({0, 1}, "h");
	const KOR::UnitVector y = vec({1, 2}, "C");
	struct Op {
		const char *				name;
		std::function<void()>		call;
	};
	// With three charts, 3 is the first number out of range. 4000000000 exceeds the largest 32-bit
	// signed value: converted to int it would become -294967296 and slip through a signed
	// comparison with the count.
	const std::vector<Op> ops = {
		{"addLineData", [&] { stacked.addLineData(3, x, y, "T", Qt::red, 1); }},
		{"setChartTitle", [&] { stacked.setChartTitle(3, "Title", nullptr); }},
		{"setTimeAxis", [&] { stacked.setTimeAxis(3, false, true, 2012, 1, 1, 10, 0, KOR::Unit("d")); }},
		{"setValueAxis", [&] { stacked.setValueAxis(4000000000u, false, 10, 0, KOR::Unit("C")); }},
	};
	for (const Op & op : ops) {
		SCOPED_TRACE(op.name);
		try {
			op.call();
			// Reached only when the call returns normally. It records the failure without leaving
			// the loop, so the remaining setters are still tried.
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & ex) {
			// Guards the access to the last message, which would be undefined on an empty stack.
			ASSERT_FALSE(ex.messageStack().empty());
			EXPECT_EQ(ex.messageStack().back().m_where, "[ReportFrameItemTimeLineDataMultiChart::" + std::string(op.name) + "]");
			EXPECT_NE(ex.msgStack().find("the item has 3 chart(s)"), std::string::npos) << ex.msgStack();
		}
	}
	// The number has to be checked before anything is written: no chart may have gained a series
	// or a title, and the origin is still the one from construction.
	for (unsigned int i = 0; i < 3; ++i) {
		EXPECT_EQ(model(i).seriesCount(), 0);
		EXPECT_TRUE(model(i).data(AbstractChartModel::TitleText).toString().isEmpty());
		EXPECT_EQ(model(i).axisData(X, AbstractChartModel::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
	}
	// the side-by-side item names itself
	QImage small(10, 10, QImage::Format_ARGB32);
	// A count of 0 builds one chart, so number 1 is already beyond the last.
	ReportFrameItemTimeLineDataMultiChartVertical side(&small, 400, 300, 0, true, 0, 0, "", "T", false, 10);
	try {
		side.setChartTitle(1, "Title", nullptr);
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & ex) {
		ASSERT_FALSE(ex.messageStack().empty());
		EXPECT_EQ(ex.messageStack().back().m_where, "[ReportFrameItemTimeLineDataMultiChartVertical::setChartTitle]");
		EXPECT_EQ(ex.msgStack(), "Chart index 1 is out of range, the item has 1 chart(s).");
	}
}


// *** drawing ***

TEST_F(ReportMultiChart, StackedChartsAreDrawnInTheirBands) {
	// 8000 h are about 333 days, so the line crosses most of the 367 days on the axis and leaves
	// enough blue in every band.
	for (unsigned int i = 0; i < 3; ++i)
		stacked.addLineData(i, vec({0, 2000, 4000, 8000}, "h"), vec({-5, 20, 10, 0}, "C"), "T", Qt::blue, 2);
	stacked.setCurrentRect();
	// A new QImage holds undefined pixels, and the ink search counts everything that is not white.
	page.fill(Qt::white);
	QPainter p(&page);
	// Fractions are used on purpose, to tell a truncated coordinate from one that is passed
	// through unchanged.
	QPointF pos(20.8, 30.9);
	stacked.drawItem(&p, pos);
	// The painter is ended before the image is read, so that all drawing has reached the pixels.
	p.end();
	// the position ends at the third chart's origin: the truncated top plus its offset
	const int offset2 = stacked.entries()[2].m_offset;
	EXPECT_EQ(offset2, 310);
	// Only the stacking direction is moved and truncated: y goes from 30.9 to 30 + 310 = 340,
	// while x keeps its fraction.
	EXPECT_DOUBLE_EQ(pos.y(), 30 + offset2);
	EXPECT_DOUBLE_EQ(pos.x(), 20.8);
	// each band of 500 x 150 holds one chart with its blue line; nothing outside
	for (unsigned int i = 0; i < 3; ++i) {
		SCOPED_TRACE(i);
		// Slightly larger than the chart's 500 x 150, to leave room for lines drawn on the right
		// and lower edge.
		const QRect band(20, 30 + stacked.entries()[i].m_offset, 502, 151);
		EXPECT_GT(PlotvaneTest::pixelsOf(page, Qt::blue, band), 200);
		const QRect box = ink(page, band);
		// Counting blue pixels alone would also accept a chart squeezed into a corner. The extent
		// of the ink shows that it fills its band.
		EXPECT_GT(box.width(), 400);
		EXPECT_GT(box.height(), 120);
	}
	// The item ends at 30 + 3 x 150 + 2 x 5 = 490. The two rows after that are left as a
	// tolerance.
	EXPECT_TRUE(ink(page, QRect(0, 30 + 462, 1200, 1000 - 492)).isEmpty());
	// the const form leaves the caller's position alone
	const QPointF fixed(0, 0);
	QImage again(page.size(), QImage::Format_ARGB32);
	again.fill(Qt::white);
	QPainter q(&again);
	// The constant point selects the overload that cannot report a new position. The third chart
	// is still expected at 310, so the offsets are applied there too.
	stacked.drawItem(&q, fixed);
	q.end();
	EXPECT_EQ(fixed, QPointF(0, 0));
	EXPECT_GT(PlotvaneTest::pixelsOf(again, Qt::blue, QRect(0, 310, 502, 151)), 200);
}

TEST_F(ReportMultiChart, SideBySideChartsAreTurned) {
	// Each chart is (400 - 10 + 5) / 2 = 197 wide after truncation, and the second starts at 197 +
	// 5 = 202. The item is therefore 399 wide, not 400.
	ReportFrameItemTimeLineDataMultiChartVertical side(&page, 400, 600, 2, true, 0, 0, "", "Temperature [C]", false, 9);
	// chart 1: a steady rise over the year
	std::vector<double> hours, temps;
	hourlyYear(hours, temps, 10, 10);
	side.addLineData(0, vec(hours, "h"), vec(temps, "C"), "Outdoor", Qt::blue, 1);
	// Two points are enough for a straight line. It covers 365 days and climbs from 0 to 100, so
	// its direction on the page shows how the axes were turned.
	side.addLineData(1, vec({0, 8760}, "h"), vec({0, 100}, "C"), "Rise", Qt::red, 2);
	side.setCurrentRect();
	EXPECT_EQ(side.currentRect(), QRectF(0, 0, 399, 600));
	page.fill(Qt::white);
	QPainter p(&page);
	QPointF pos(100.6, 50.2);
	side.drawItem(&p, pos);
	p.end();
	// The roles of the coordinates are swapped against the stacked item: x is truncated and moved
	// on to the second chart, and y keeps its fraction.
	EXPECT_DOUBLE_EQ(pos.x(), 100 + 202);
	EXPECT_DOUBLE_EQ(pos.y(), 50.2);
	// each chart stays in its column, 197 wide and 600 high
	const QRect left(100, 50, 197, 601), right(302, 50, 198, 601);
	EXPECT_GT(PlotvaneTest::pixelsOf(page, Qt::blue, left), 500);
	// Each chart has a colour of its own, so a single red pixel here would mean that the second
	// chart reaches into the first column.
	EXPECT_EQ(PlotvaneTest::pixelsOf(page, Qt::red, left), 0);
	EXPECT_GT(PlotvaneTest::pixelsOf(page, Qt::red, right), 200);
	EXPECT_TRUE(ink(page, QRect(0, 0, 100, 1000)).isEmpty());
	// The charts end at 50 + 600 = 650, with two rows of tolerance before the blank part begins.
	EXPECT_TRUE(ink(page, QRect(0, 652, 1200, 348)).isEmpty());
	// turned: the time axis runs upward and the values grow to the left, so the rising red
	// line spans most of the column's height and leans from bottom right to top left
	const QRect redBox = [&] {
		// Asking the shared counter about one pixel at a time applies the same notion of red as
		// the counts above, which an exact comparison of colours might not.
		QRect box;
		for (int y = right.top(); y <= right.bottom(); ++y)
			for (int x = right.left(); x <= right.right(); ++x)
				if (PlotvaneTest::pixelsOf(page, Qt::red, QRect(x, y, 1, 1)) == 1)
					box |= QRect(x, y, 1, 1);
		return box;
	}();
	EXPECT_GT(redBox.height(), 400);
	EXPECT_LT(redBox.width(), 197);
	// The value -1 means not found yet. As the columns are scanned from the left, the first hit
	// kept for each row is its leftmost red pixel.
	int redAtTop = -1, redAtBottom = -1;
	for (int x = right.left(); x <= right.right(); ++x) {
		if (PlotvaneTest::pixelsOf(page, Qt::red, QRect(x, redBox.top(), 1, 1)) == 1 && redAtTop < 0)
			redAtTop = x;
		if (PlotvaneTest::pixelsOf(page, Qt::red, QRect(x, redBox.bottom(), 1, 1)) == 1 && redAtBottom < 0)
			redAtBottom = x;
	}
	ASSERT_GE(redAtTop, 0);
	ASSERT_GE(redAtBottom, 0);
	// Image rows count downward, so the top row shows the end of the year. The highest value has
	// to lie at least 50 pixels to the left of the lowest.
	EXPECT_LT(redAtTop + 50, redAtBottom);
}

TEST_F(ReportMultiChart, OneChartBlockWithThePngOfTheItem) {
	stacked.addLineData(0, vec({0, 4000}, "h"), vec({0, 10}, "C"), "T", Qt::blue, 1);
	stacked.setCurrentRect();
	QImage small(10, 10, QImage::Format_ARGB32);
	ReportFrameItemTimeLineDataMultiChartVertical side(&small, 400, 300, 2, true, 0, 0, "", "T", false, 10);
	side.setCurrentRect();
	// Holds a plain pointer to the base class, so both kinds of item go through the same checks.
	// The items above own themselves and outlive the loop.
	struct Expected {
		const Wendle::ReportFrameItemBase *	item;
		const char *						name;
		QSize								size;
	};
	for (const Expected & e : {Expected{&stacked, "ReportFrameItemTimeLineDataMultiChart", QSize(500, 460)},
							   Expected{&side, "ReportFrameItemTimeLineDataMultiChartVertical", QSize(399, 300)}}) {
		SCOPED_TRACE(e.name);
		// A fresh list for each item, because the call appends. The three or two charts must still
		// give a single block.
		QList<Wendle::SemanticBlock> blocks;
		e.item->appendSemanticBlocks(blocks);
		ASSERT_EQ(blocks.size(), 1);
		EXPECT_EQ(blocks[0].kind, Wendle::SemanticBlock::Image);
		EXPECT_EQ(blocks[0].typeName, QString(e.name));
		EXPECT_EQ(blocks[0].description, QString("Chart."));
		QImage png;
		ASSERT_TRUE(png.loadFromData(blocks[0].imageBytes, "PNG"));
		// The picture has the size of the whole item, not of one chart: 3 x 150 + 2 x 5 = 460 high
		// when stacked, 2 x 197 + 5 = 399 wide side by side.
		EXPECT_EQ(png.size(), e.size);
	}
}


// *** copies ***

TEST_F(ReportMultiChart, CopiesShareTheCharts) {
	auto original = std::make_unique<ReportFrameItemTimeLineDataMultiChart>(&page, 300, 2, true, 0, 0, "", "T", false, 10, 0);
	const PLV::Chart * chart1 = original->entries()[1].m_chart.get();
	// Built with another width, chart count and axis type, so that anything the assignment failed
	// to take over would show.
	ReportFrameItemTimeLineDataMultiChart assigned(&page, 100, 1, false, 0, 0, "", "", false, 10, 0);
	assigned = *original;
	ReportFrameItemTimeLineDataMultiChart copied(*original);
	EXPECT_EQ(assigned.chartCount(), 2u);
	EXPECT_EQ(assigned.entries()[1].m_chart.get(), chart1);
	EXPECT_EQ(copied.entries()[1].m_chart.get(), chart1);
	// Height 0 gives half of the width of 300, so the second chart starts at 150 + 5.
	EXPECT_EQ(assigned.entries()[1].m_offset, 155);
	// data added through one holder is seen by the others
	original->addLineData(1, vec({0, 1000}, "h"), vec({1, 2}, "C"), "T", Qt::blue, 1);
	EXPECT_EQ(assigned.entries()[1].m_model->seriesCount(), 1);
	original.reset();
	// the charts live on with the remaining holders and still draw
	EXPECT_EQ(assigned.entries()[1].m_model.use_count(), 2);
	// Two owners of the model remain, the assigned and the copied item. The chart is not counted
	// among them: it refers to the model without owning it, so an entry has to keep both together.
	EXPECT_EQ(assigned.entries()[1].m_chart->model(), assigned.entries()[1].m_model.get());
	page.fill(Qt::white);
	QPainter p(&page);
	assigned.drawItem(&p, QPointF(0, 0));
	p.end();
	EXPECT_GT(PlotvaneTest::pixelsOf(page, Qt::blue, QRect(0, 155, 300, 150)), 50);
}


// *** the abstract frame ***

namespace {

/*! A frame with one turned multi-chart item and a caption text. */
class ClimateChartsFrame : public PLV::ReportFrameTimeLineDataMultiChartVertical {
public:
	ClimateChartsFrame(Wendle::Report * report, QTextDocument * doc) :
		PLV::ReportFrameTimeLineDataMultiChartVertical(report, doc)
	{
		// The text is set on construction, so it is there when an update measures its height and
		// appends the text item.
		m_textFrame.setText("<p>Outdoor temperature and relative humidity over the year.</p>");
		m_spaceBefore = 12;
	}
	void setConfiguration() override {
		m_configuration.m_chartCount = 2;
		m_configuration.m_height = 500;
	}
	// Called once per update of the frame. The configuration has to be filled first, since the
	// item's height and chart count are read from it.
	void createItems(QPaintDevice * device, double width) override {
		++m_created;
		setConfiguration();
		auto item = new ReportFrameItemTimeLineDataMultiChartVertical(device, width, m_configuration.m_height,
				m_configuration.m_chartCount, true, 0, 0, "", "", false, m_configuration.m_fontPointSize);
		std::vector<double> hours, temps, rh;
		hourlyYear(hours, temps, 10, 9);
		// The negative amplitude puts the highest humidity, about 87, at the start of the year,
		// opposite to the temperature. With the daily wave the values stay between 60 and 90.
		hourlyYear(hours, rh, 75, -12);
		item->addLineData(0, vec(hours, "h"), vec(temps, "C"), "Temperature", QColor("#c0392b"), 1);
		item->setChartTitle(0, "Temperature [C]", nullptr);
		item->addLineData(1, vec(hours, "h"), vec(rh, "%"), "Relative humidity", QColor("#2471a3"), 1);
		item->setChartTitle(1, "Relative humidity [%]", nullptr);
		// Has to follow addLineData, because setting the value axis of a chart without series does
		// nothing.
		item->setValueAxis(1, false, 100, 0, KOR::Unit("%"));
		addItem(item);
	}
	// Measures the text anew, so the test can compare it with the height that the frame stored
	// during its update.
	double textHeight(QPaintDevice * device, double width) const { return m_textFrame.frameRect(device, width).height(); }
	int	m_created = 0;
};

/*! A report of a time-line chart and the frame above. */
class ClimateReport : public Wendle::Report {
public:
	// The numbers select the frames to show and have to match those used when registering them.
	ClimateReport() : Wendle::Report(new Wendle::ReportSettingsBase, 10) { reportSettings()->m_frames = {1, 2}; }
	// Left empty because the frames generate their own series.
	void setReportData(const Wendle::ReportData *) override {}
	void setFrames() override;
};

class TimeLineFrame : public Wendle::ReportFrameBase {
public:
	using Wendle::ReportFrameBase::ReportFrameBase;
	// The item is added before the base class update is called, so that call already finds it
	// among the frame's items.
	void update(QPaintDevice * device, double width) override {
		auto item = new PLV::ReportFrameItemTimeLineDataChart(device, width, true, 0, 20, "", "Temperature [C]", false, 9, 0);
		std::vector<double> hours, temps;
		hourlyYear(hours, temps, 10, 9);
		item->addLineData(vec(hours, "h"), vec(temps, "C"), "Outdoor", QColor("#c0392b"), 1);
		item->setChartTitle("Outdoor temperature", nullptr);
		addItem(item);
		Wendle::ReportFrameBase::update(device, width);
	}
};

// Defined outside the class because it creates a TimeLineFrame, which is declared only after the
// report.
void ClimateReport::setFrames() {
	registerFrame(new TimeLineFrame(this, textDocument()), 1);
	registerFrame(new ClimateChartsFrame(this, textDocument()), 2);
}

} // namespace

TEST(ReportMultiChartFrame, TextItemAfterTheDerivedFramesItems) {
	QTextDocument doc;
	QImage device(800, 1000, QImage::Format_ARGB32);
	// Built without a report: the frame can create and measure its items from the device and the
	// document alone.
	ClimateChartsFrame frame(nullptr, &doc);
	EXPECT_DOUBLE_EQ(frame.textFrameHeight(), 0);
	frame.update(&device, 600);
	EXPECT_EQ(frame.m_created, 1);
	// Fatal, as both items are accessed by position below. The casts then check the order as well
	// as the types: charts first, text second.
	ASSERT_EQ(frame.items().size(), 2u);
	auto charts = dynamic_cast<ReportFrameItemTimeLineDataMultiChartVertical *>(frame.items()[0].get());
	ASSERT_NE(charts, nullptr);
	EXPECT_EQ(charts->currentRect(), QRectF(0, 0, 599, 500));	// (600 - 5) / 2 = 297 wide, the second at 302
	auto text = dynamic_cast<Wendle::ReportFrameItemTextFrame *>(frame.items()[1].get());
	ASSERT_NE(text, nullptr);
	// The spacing set in the frame's constructor ends up on the text item.
	EXPECT_DOUBLE_EQ(text->spaceBefore(), 12);
	EXPECT_DOUBLE_EQ(text->spaceAfter(), 0);
	EXPECT_FALSE(text->isSplittable());
	EXPECT_GT(frame.textFrameHeight(), 5);
	EXPECT_DOUBLE_EQ(frame.textFrameHeight(), frame.textHeight(&device, 600));
	EXPECT_DOUBLE_EQ(text->currentRect().height(), frame.textFrameHeight());
}

TEST(ReportMultiChartFrame, PageWithATimeLineAndTurnedCharts) {
	ClimateReport report;
	// Has to run before the layout, as it registers the frames that are placed on the page.
	report.setFrames();
	QImage page(900, 1250, QImage::Format_ARGB32);
	page.fill(Qt::white);
	// The area is the image less a margin of 20 on every side: 900 - 40 = 860 and 1250 - 40 =
	// 1210. The painter is moved by the same margin below.
	const auto pages = report.layoutPages(&page, 860, 1210);
	ASSERT_EQ(pages.size(), 1u);
	{
		// The inner block ends the painter before the pixels are counted and the image is saved.
		QPainter p(&page);
		p.translate(20, 20);
		report.drawFullPage(&p, pages[0], 860);
	}
	// both turned charts draw their lines: dark red left, blue right
	EXPECT_GT(PlotvaneTest::pixelsOf(page, QColor("#2471a3")), 1000);
	// The limit is twice that of the blue line because this red is used twice, in the time-line
	// chart and in the left turned chart.
	EXPECT_GT(PlotvaneTest::pixelsOf(page, QColor("#c0392b")), 2000);
	if (qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR"))
		page.save(QDir(qEnvironmentVariable("VALLORN_SCREENSHOT_DIR")).filePath("plotvane-report-multichart.png"));
}
