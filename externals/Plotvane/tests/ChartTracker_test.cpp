/*	The position text of zoomer and picker and the value tracker: the text parts by rubber
	band and unit, date-time x values and colour-grid values, and the tracker rows (at most
	20, highest value first, the nearest bold, curves without a value left out).
*/
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_Chart.h>
#include <Plv_ChartAxis.h>
#include <Plv_CurveTracker.h>
#include <Plv_IsSeriesType.h>
#include <Plv_LineSeries.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_PlotCurve.h>
#include <Plv_PlotPicker.h>
#include <Plv_PlotZoomer.h>

#include <VallornTestSupport.h>

#include "ChartTestSupport.h"
#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::Chart;
using PLV::LineSeriesContentModel;
using PlotvaneTest::vec;

namespace {

// Marks a grid cell that holds no value.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;
const auto Y2 = AbstractChartModel::Y2Axis;

/*! Fixed ranges on a line model: x 0..100 m, left 0..50 C, right 0..200 %. */
void fixRanges(AbstractChartModel & model, const double ranges[3][2]) {
	// The loop index becomes the axis position, so the rows of ranges must stand in the order x,
	// left, right.
	for (int p = 0; p < 3; ++p) {
		const auto pos = static_cast<AbstractChartModel::AxisPosition>(p);
		// Role 7 switches automatic scaling off, so that the minimum (role 4) and the maximum
		// (role 3) set next decide the range and not the data.
		model.setAxisData(false, pos, 7);
		model.setAxisData(ranges[p][0], pos, 4);
		model.setAxisData(ranges[p][1], pos, 3);
	}
}

// The model is declared before the chart, so the chart is destroyed first and stays bound to a
// living model to its end.
struct ShownLineChart {
	LineSeriesContentModel model;
	Chart chart;
	explicit ShownLineChart(bool right = true) {
		// The C locale gives numbers a decimal point, which the patterns in numbersOf and shapeOf
		// expect.
		QLocale::setDefault(QLocale::c());
		model.addDataSet(vec({0, 100}, "m"), vec({0, 50}, "C"), "Left");
		if (right)
			model.addDataSet(vec({0, 100}, "m"), vec({0, 200}, "%"), "Right");
		const double ranges[3][2] = {{0, 100}, {0, 50}, {0, 200}};
		fixRanges(model, ranges);
		chart.resize(600, 400);
		chart.setModel(&model);
		chart.show();
		// The canvas geometry that xAt and yAt read is settled once the window is exposed. EXPECT
		// is used because the ASSERT macros return from the function, which a constructor does not
		// allow.
		EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
	}
	/*! Values of a canvas pixel computed from the canvas geometry and the fixed ranges
		(pixels 0 to width - 1 span the scale, frame included).
	*/
	double xAt(int px) const { return px * 100.0 / (chart.canvas()->width() - 1); }
	// Pixel rows count downwards while values grow upwards, hence h - py. With a canvas 301 pixels
	// high, h is 300 and row 120 gives 180 * 50 / 300 = 30 on the left axis and 120 on the right.
	double yAt(int py, double range) const {
		const int h = chart.canvas()->height() - 1;
		return (h - py) * range / h;
	}
};

/*! The numbers of a position text, in order. */
std::vector<double> numbersOf(const QString & text) {
	// Picks out every match of the number pattern, with sign, fraction and exponent: "30.5 m, 12
	// C" gives 30.5 and 12. A digit inside a unit would count as a number too.
	std::vector<double> n;
	QRegularExpressionMatchIterator it = QRegularExpression("-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?").globalMatch(text);
	while (it.hasNext())
		n.push_back(it.next().captured(0).toDouble());
	return n;
}

/*! The text without its numbers, which shows its structure. */
QString shapeOf(const QString & text) {
	// Uses the same pattern as numbersOf, so each # stands for one number found there: "30.5 m, 12
	// C" becomes "# m, # C".
	QString s = text;
	s.replace(QRegularExpression("-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?"), "#");
	return s;
}

} // namespace


// *** position text ***

struct TextCase {
	// Also becomes the last part of the test's name, so it must be unique and made of letters and
	// digits.
	const char *			name;
	QwtPicker::RubberBand	band;
	const char *			rightUnit;
	const char *			shape;		// numbers as #
	// A sum of bits: 6 is 2 + 4, so left and right are expected and x is not.
	int						parts;		// which values: 1 x, 2 left, 4 right
};

class ChartPositionText : public ::testing::TestWithParam<TextCase> {};

// Builds the text object by hand instead of taking the chart's zoomer, so that each case can set
// its own right unit, including an empty one and "undefined".
TEST_P(ChartPositionText, PartsByRubberBandAndRightUnit) {
	const TextCase & c = GetParam();
	ShownLineChart s;
	PLV::PlotPickerText text(s.chart.axis(PLV::ChartAxis::BottomAxis));
	text.m_xUnit = "m";
	text.m_yLeftUnit = "C";
	text.m_yRightUnit = c.rightUnit;
	const QPoint p(150, 120);
	const QString t = text.composeTrackerText(&s.chart, c.band, p).text();
	EXPECT_EQ(shapeOf(t), c.shape) << t.toStdString();
	std::vector<double> expected;
	// The expected values are pushed in the order in which the text lists them: x, left, right.
	if (c.parts & 1)
		expected.push_back(s.xAt(p.x()));
	if (c.parts & 2)
		expected.push_back(s.yAt(p.y(), 50));
	if (c.parts & 4)
		expected.push_back(s.yAt(p.y(), 200));
	const std::vector<double> got = numbersOf(t);
	// Stops here on a different count, since the loop below indexes both lists with the same i.
	ASSERT_EQ(got.size(), expected.size()) << t.toStdString();
	// The tolerance is a thousandth of the value plus 0.001, which allows for the rounding in the
	// text: 0.031 for 30, and still 0.001 for a value of 0.
	for (size_t i = 0; i < got.size(); ++i)
		EXPECT_NEAR(got[i], expected[i], 1e-3 * std::abs(expected[i]) + 1e-3) << t.toStdString();
}

// The horizontal line band shows x alone, the vertical line band the y values alone, and the
// others all of them. An empty right unit and "undefined" both drop the right part.
INSTANTIATE_TEST_SUITE_P(Bands, ChartPositionText, ::testing::Values(
	TextCase{"HLineXOnly", QwtPicker::HLineRubberBand, "%", "# m", 1},
	TextCase{"VLineLeftAndRight", QwtPicker::VLineRubberBand, "%", "# C, # %", 6},
	TextCase{"VLineWithoutRight", QwtPicker::VLineRubberBand, "", "# C", 2},
	TextCase{"VLineRightUndefined", QwtPicker::VLineRubberBand, "undefined", "# C", 2},
	TextCase{"RectAll", QwtPicker::RectRubberBand, "%", "# m, # C, # %", 7},
	TextCase{"RectWithoutRight", QwtPicker::RectRubberBand, "undefined", "# m, # C", 3},
	TextCase{"CrossAll", QwtPicker::CrossRubberBand, "%", "# m, # C, # %", 7},
	TextCase{"NoBandWithoutRight", QwtPicker::NoRubberBand, "", "# m, # C", 3}),
	[](const ::testing::TestParamInfo<TextCase> & i) { return std::string(i.param.name); });

// Binding a model fills the unit texts of the zoomer and of the tracker. Binding null empties the
// zoomer's again, so no unit of the former model lingers.
TEST(ChartPositionTextUnits, ChartFillsAndClearsTheUnitTexts) {
	ShownLineChart s;
	PLV::PlotZoomer * z = s.chart.zoomer();
	EXPECT_EQ(z->m_xUnit, "m");
	EXPECT_EQ(z->m_yLeftUnit, "C");
	EXPECT_EQ(z->m_yRightUnit, "%");
	EXPECT_EQ(s.chart.tracker()->m_xUnit, "m");
	EXPECT_EQ(s.chart.tracker()->m_yRightUnit, "%");
	// the zoomer shows the text of its rubber band
	EXPECT_EQ(shapeOf(z->trackerText(QPoint(100, 100)).text()), "# m, # C, # %");
	z->m_enabled = false;
	// A disabled zoomer gives an empty text although its units are still set.
	EXPECT_TRUE(z->trackerText(QPoint(100, 100)).text().isEmpty());
	z->m_enabled = true;
	s.chart.setModel(nullptr);
	EXPECT_TRUE(z->m_xUnit.isEmpty());
	EXPECT_TRUE(z->m_yLeftUnit.isEmpty());
	EXPECT_TRUE(z->m_valueUnit.isEmpty());
}

// The data come in days while the axis unit is milliseconds. The expected date is the axis label
// of the value under the pixel, so the test doesn't depend on a date format.
TEST(ChartPositionTextUnits, DateTimeAxisGivesTheDateLabel) {
	LineSeriesContentModel model;
	model.setAxisData(KOR::Unit("ms").id(), X, AbstractChartModel::AxisUnit);
	model.setAxisData(true, X, 26);
	model.addDataSet(vec({0, 10}, "d"), vec({1, 2}, "C"), "Daily");
	Chart chart;
	chart.resize(600, 400);
	chart.setModel(&model);
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	ASSERT_TRUE(chart.axis(PLV::ChartAxis::BottomAxis)->isDateTime());
	PLV::PlotPickerText text(chart.axis(PLV::ChartAxis::BottomAxis));
	text.m_xUnit = "ms";
	text.m_yLeftUnit = "C";
	const QPoint p(200, 100);
	const QString t = text.composeTrackerText(&chart, QwtPicker::CrossRubberBand, p).text();
	const double x = chart.canvasMap(QwtPlot::xBottom).invTransform(p.x());
	const QString date = chart.axis(PLV::ChartAxis::BottomAxis)->label(x, 1).text();
	// Without this check an empty label on both sides would let the comparison below pass.
	ASSERT_FALSE(date.isEmpty());
	EXPECT_TRUE(t.startsWith(date + ", ")) << t.toStdString() << " / " << date.toStdString();
	// The date replaces number and unit, so the x unit must not show up behind it.
	EXPECT_FALSE(t.contains(" ms")) << t.toStdString();
}

TEST(ChartPositionTextUnits, ColourGridValueAndItsGap) {
	QLocale::setDefault(QLocale::c());
	// 2 x 1 cells over x 0..2 m, y 0..1 m: 7.5 C and no value
	PlotvaneTest::GridModel model({0, 1, 2}, {0, 1}, 2, 1, {7.5, NaN});
	model.setSeriesData(0, 0, PLV::AbstractColorGridSeriesModel::ColorGridInterpolationMode);
	// The third row gives the right axis position 7..8, which encloses the one cell value, 7.5.
	const double ranges[3][2] = {{0, 2}, {0, 1}, {7, 8}};
	fixRanges(model, ranges);
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(&model);
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	const PLV::PlotZoomer * z = chart.zoomer();
	const QRect r = chart.canvas()->contentsRect();
	// A quarter of the width is x = 0.5 m, inside the first cell, and three quarters is x = 1.5 m,
	// inside the second.
	const QPoint inFirst(r.left() + r.width() / 4, r.center().y());
	const QPoint inSecond(r.left() + 3 * r.width() / 4, r.center().y());
	const QString t1 = z->composeTrackerText(&chart, QwtPicker::RectRubberBand, inFirst).text();
	EXPECT_EQ(shapeOf(t1), "# m, # m, # C") << t1.toStdString();
	// The cell value is the last number of the text, after x and y.
	EXPECT_DOUBLE_EQ(numbersOf(t1).back(), 7.5);
	const QString t2 = z->composeTrackerText(&chart, QwtPicker::RectRubberBand, inSecond).text();
	// Over the cell without a value the third part is left out altogether, its unit included.
	EXPECT_EQ(shapeOf(t2), "# m, # m") << t2.toStdString();
}

// The drag machine starts a selection on press and ends it on release. In between the picker sets
// its tracker mode to AlwaysOff, and afterwards the mode from before must be back.
TEST(ChartPicker, TextHiddenWhileSelecting) {
	ShownLineChart s;
	PLV::PlotPicker picker(QwtPlot::xBottom, QwtPlot::yLeft, s.chart.canvas(), s.chart.axis(PLV::ChartAxis::BottomAxis));
	// The picker takes ownership of the state machine.
	picker.setStateMachine(new QwtPickerDragRectMachine);
	picker.setRubberBand(QwtPicker::RectRubberBand);
	picker.setTrackerMode(QwtPicker::AlwaysOn);
	picker.m_yRightUnit = "undefined";
	QMouseEvent press(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QCoreApplication::sendEvent(s.chart.canvas(), &press);
	EXPECT_TRUE(picker.isActive());
	EXPECT_EQ(picker.trackerMode(), QwtPicker::AlwaysOff);
	QMouseEvent move(QEvent::MouseMove, QPoint(90, 90), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QCoreApplication::sendEvent(s.chart.canvas(), &move);
	QMouseEvent release(QEvent::MouseButtonRelease, QPoint(90, 90), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
	QCoreApplication::sendEvent(s.chart.canvas(), &release);
	EXPECT_FALSE(picker.isActive());
	EXPECT_EQ(picker.trackerMode(), QwtPicker::AlwaysOn);
}


// *** value tracker ***

namespace {
/*! n horizontal lines y = 1 .. n over x 0..10 (unit "-"), left axis 0..30. */
struct ManyLines {
	// Declared before the chart, so that it outlives it.
	LineSeriesContentModel model;
	Chart chart;
	explicit ManyLines(int n) {
		QLocale::setDefault(QLocale::c());
		for (int i = 1; i <= n; ++i)
			model.addDataSet(vec({0, 10}, "h"), vec({double(i), double(i)}, "C"), QString("Line %1").arg(i));
		const double ranges[3][2] = {{0, 10}, {0, 30}, {0, 1}};
		fixRanges(model, ranges);
		chart.resize(600, 500);
		chart.setModel(&model);
		chart.show();
		EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
	}
	/*! The canvas pixel of a left-axis value at x = 5. */
	QPoint at(double y) const {
		// x may be cut to a whole pixel because the lines are horizontal, but y is rounded, since
		// it decides which line is nearest.
		return QPoint(static_cast<int>(chart.canvasMap(QwtPlot::xBottom).transform(5)),
					  static_cast<int>(std::lround(chart.canvasMap(QwtPlot::yLeft).transform(y))));
	}
};
} // namespace

TEST(ChartTracker, TwentyRowsHighestFirstNearestBold) {
	ManyLines m(25);
	const QList<QwtAddons::TrackerRow> rows = m.chart.tracker()->trackerDataAt(m.at(20));
	ASSERT_EQ(rows.size(), 20);
	// the 20 nearest to 20 are kept: 6 .. 25, listed from the highest value
	EXPECT_EQ(rows.front().text, " 25.00: Line 25");
	// Numbers are padded to six characters, so 6.00 has two blanks before it where 25.00 has one.
	EXPECT_EQ(rows.back().text, "  6.00: Line 6");
	int bold = 0;
	for (const QwtAddons::TrackerRow & r : rows)
		if (r.nearest) {
			++bold;
			EXPECT_EQ(r.text, " 20.00: Line 20");
		}
	// Counted over all rows, so a second bold row would fail as well.
	EXPECT_EQ(bold, 1);
}

// Of five curves just "Temperature" has a value to show at x = 5. The cursor sits at y = 2, where
// several of the others have points, so nearness alone would pick them.
TEST(ChartTracker, CurvesWithoutAValueAreLeftOut) {
	LineSeriesContentModel model;
	QLocale::setDefault(QLocale::c());
	model.addDataSet(vec({0, 10}, "h"), vec({1.5, 1.5}, "C"), "Temperature");
	model.addDataSet(vec({4, 4}, "h"), vec({2, 3}, "C"), "Vertical");		// no extent in x
	model.addDataSet(vec({5}, "h"), vec({2}, "C"), "One point");
	model.addDataSet(vec({0, 10}, "h"), vec({40, 40}, "C"), "Above");		// outside 0..30
	model.addDataSet(vec({6, 10}, "h"), vec({2, 2}, "C"), "Later");			// starts right of x = 5
	const double ranges[3][2] = {{0, 10}, {0, 30}, {0, 1}};
	fixRanges(model, ranges);
	Chart chart;
	chart.resize(600, 500);
	chart.setModel(&model);
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	const QPoint p(static_cast<int>(chart.canvasMap(QwtPlot::xBottom).transform(5)),
				   static_cast<int>(chart.canvasMap(QwtPlot::yLeft).transform(2)));
	const QList<QwtAddons::TrackerRow> rows = chart.tracker()->trackerDataAt(p);
	ASSERT_EQ(rows.size(), 1);
	EXPECT_EQ(rows[0].text, "  1.50: Temperature");
	EXPECT_TRUE(rows[0].nearest);

	// a single point exactly under the cursor, nearer than the row shown, is left out and
	// does not take the bold mark from it (its x is the cursor's to the last bit, as on a
	// screen where the pixel falls on it)
	const double xAtCursor = chart.canvasMap(QwtPlot::xBottom).invTransform(p.x());
	model.addDataSet(vec({xAtCursor}, "h"), vec({2.1}, "C"), "Under the cursor");
	// Delivers the posted layout requests, so that the maps read below belong to the layout with
	// the longer legend.
	QCoreApplication::sendPostedEvents();
	// The case needs the point's x to equal the cursor's exactly. If the new layout had changed
	// the canvas width, the test would no longer check what it is for.
	ASSERT_EQ(chart.canvasMap(QwtPlot::xBottom).invTransform(p.x()), xAtCursor);
	// the legend has grown: the cursor is put on the point again in height
	const QPoint onPoint(p.x(), static_cast<int>(std::lround(chart.canvasMap(QwtPlot::yLeft).transform(2.1))));
	const QList<QwtAddons::TrackerRow> withPoint = chart.tracker()->trackerDataAt(onPoint);
	ASSERT_EQ(withPoint.size(), 1);
	EXPECT_EQ(withPoint[0].text, "  1.50: Temperature");
	EXPECT_TRUE(withPoint[0].nearest) << "the one row shown is the nearest";

	// format and precision from the chart roles 16 and 17
	model.setData(static_cast<int>('e'), 16);
	// Format 'e' with 3 digits turns 1.5 into 1.500e+00.
	model.setData(3, 17);
	EXPECT_EQ(chart.tracker()->trackerDataAt(p)[0].text, "1.500e+00: Temperature");
}

// Role 15 starts off: the zoomer shows its text and the tracker is hidden. Switching it on swaps
// the two, so that both texts don't appear at once.
TEST(ChartTracker, RoleFifteenSwitchesBetweenZoomerTextAndTracker) {
	ManyLines m(3);
	PLV::CurveTracker * t = m.chart.tracker();
	EXPECT_FALSE(t->isVisible());
	EXPECT_TRUE(m.chart.zoomer()->m_enabled);
	const QPoint p = m.at(2);
	QMouseEvent move(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
	QCoreApplication::sendEvent(m.chart.canvas(), &move);
	EXPECT_TRUE(t->trackerRect(t->titleFont()).isEmpty());
	// Compares colours exactly, so pixels blended by smoothing are not counted.
	auto navyPixels = [&]() {
		const QImage img = m.chart.canvas()->grab().toImage();
		int n = 0;
		for (int y = 0; y < img.height(); ++y)
			for (int x = 0; x < img.width(); ++x)
				if (img.pixelColor(x, y) == QColor("Navy"))
					++n;
		return n;
	};
	EXPECT_EQ(navyPixels(), 0) << "a hidden tracker draws neither line nor box";

	m.model.setData(true, 15);
	EXPECT_TRUE(t->isVisible());
	EXPECT_FALSE(m.chart.zoomer()->m_enabled);
	EXPECT_EQ(t->rubberBand(), QwtPicker::VLineRubberBand);
	// A move to another pixel, sent now that the tracker is visible, gives it a cursor position to
	// compute its rows for.
	QMouseEvent move2(QEvent::MouseMove, p + QPoint(1, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
	QCoreApplication::sendEvent(m.chart.canvas(), &move2);
	// Lets pending repaints run before the box and the canvas are examined.
	QCoreApplication::processEvents();
	const QRect box = t->trackerRect(t->titleFont());
	EXPECT_FALSE(box.isEmpty());
	EXPECT_EQ(t->currentRows().size(), 3);
	EXPECT_GT(navyPixels(), 20) << "vertical line and box border";
	// the header is the position text of the cross-hair
	EXPECT_EQ(shapeOf(t->title(p)), "# h, # C");
}
