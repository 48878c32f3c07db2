/*	The chart widget bound to a line chart model: series and markers built from the model
	and following its structural signals, the mirrored series and axis properties, update
	batching, the axis range rules, and a model deleted while bound.
*/
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_Chart.h>
#include <Plv_ChartAxis.h>
#include <Plv_CurveTracker.h>
#include <Plv_DateScaleDraw.h>
#include <Plv_Legend.h>
#include <Plv_LegendItem.h>
#include <Plv_LineSeries.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_Marker.h>
#include <Plv_PlotCurve.h>
#include <Plv_PlotPanner.h>
#include <Plv_PlotRescaler.h>
#include <Plv_PlotZoomer.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "ChartTestSupport.h"

namespace PLV {
/*! Lets the tests drive an axis directly. */
class ChartAxisTestAccess {
public:
	// These calls reach the axis without passing through a model, so a test can check the axis
	// rules alone.
	static void setMinMax(ChartAxis * a, double mi, double ma) { a->setMinMax(mi, ma); }
	static void setLogarithmic(ChartAxis * a) { a->setLogarithmic(); }
	static void setTitleSpacing(ChartAxis * a, int s) { a->setTitleSpacing(s); }
};
} // namespace PLV

using PLV::AbstractChartModel;
using PLV::Chart;
using PLV::ChartAxis;
using PLV::LineSeries;
using PLV::LineSeriesContentModel;
using PlotvaneTest::pixelsOf;
using PlotvaneTest::rendered;
using PlotvaneTest::ReplotCounter;
using PlotvaneTest::vec;

namespace {

// Stands for a missing value in curve data and for a missing bound in the range cases.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;
const auto Y2 = AbstractChartModel::Y2Axis;

// Gives null for an index past the end as well as for a series of another type, because
// dynamic_cast passes null through.
const LineSeries * lineSeries(const Chart & chart, unsigned int i) {
	return dynamic_cast<const LineSeries *>(chart.seriesAt(i));
}

const PLV::PlotCurve * curveOf(const Chart & chart, unsigned int i) {
	const LineSeries * s = lineSeries(chart, i);
	// Tests that use the result without a null check first assert or set up the number of series.
	return s == nullptr ? nullptr : s->curve();
}

/*! A model with two series (temperature left, humidity right) over hours. */
void fillTwoSeries(LineSeriesContentModel & model) {
	// The two units differ, so the second set lands on the right axis: 20..23 C on the left,
	// 50..70 % on the right.
	model.addDataSet(vec({0, 1, 2, 3}, "h"), vec({20, 21, 23, 22}, "C"), "Temperature");
	model.addDataSet(vec({0, 1, 2, 3}, "h"), vec({50, 60, 70, 65}, "%"), "Humidity");
}

/*! A line model whose x axis has no unit. */
class NoUnitModel : public LineSeriesContentModel {
public:
	// Answers 0 for the unit (role 15) of the x axis and leaves all else to the base class. The
	// chart then cannot find a unit for x and gives up building its series.
	QVariant axisData(AxisPosition position, int role) const override {
		if (position == XAxis && role == 15)
			return 0u;
		return LineSeriesContentModel::axisData(position, role);
	}
};

} // namespace


// *** binding and structure ***

TEST(ChartBinding, SeriesFollowTheModelSidesAndTitles) {
	// The model is filled before it is bound, so setModel itself has to build the series, choose
	// their sides and switch the right axis on.
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 2u);
	EXPECT_EQ(chart.seriesAt(0)->title(), QString("Temperature"));
	EXPECT_EQ(chart.seriesAt(1)->title(), QString("Humidity"));
	EXPECT_TRUE(chart.seriesAt(0)->isLeftAxisAttached());
	EXPECT_FALSE(chart.seriesAt(1)->isLeftAxisAttached());
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	// An index one past the end gives null instead of failing.
	EXPECT_EQ(chart.seriesAt(2), nullptr);
	// The values 0 and 5 lie outside the axis types, and both give null.
	EXPECT_EQ(chart.axis(static_cast<ChartAxis::AxisType>(0)), nullptr);
	EXPECT_EQ(chart.axis(static_cast<ChartAxis::AxisType>(5)), nullptr);
	EXPECT_EQ(chart.axis(ChartAxis::LeftAxis)->axisId(), int(QwtPlot::yLeft));
	EXPECT_EQ(chart.axis(ChartAxis::BottomAxis)->axisId(), int(QwtPlot::xBottom));
	EXPECT_EQ(curveOf(chart, 0)->dataSize(), 4u);
	EXPECT_DOUBLE_EQ(curveOf(chart, 0)->sample(2).y(), 23);
	EXPECT_DOUBLE_EQ(curveOf(chart, 1)->sample(1).y(), 60);
}

// Goes through the bindings a chart can meet: a model, null, the same model again twice, and
// another model without null in between. After each change the former model must have no more
// effect.
TEST(ChartBinding, UnbindRebindAndAnotherModel) {
	LineSeriesContentModel model;
	fillTwoSeries(model);
	// The marker is put into the model before binding, so it reaches the chart through setModel
	// and not through the insert signal.
	PLV::Marker mk;
	mk.m_xPos = 1.5;
	model.insertMarker(0, mk);
	Chart chart;
	chart.setModel(&model);
	ASSERT_EQ(chart.markerCount(), 1u);
	EXPECT_DOUBLE_EQ(chart.markerAt(0)->xValue(), 1.5);

	// Binding null removes series and markers but leaves the model's own contents, which is why
	// the later binding finds them again.
	chart.setModel(nullptr);
	EXPECT_EQ(chart.seriesCount(), 0u);
	EXPECT_EQ(chart.markerCount(), 0u);
	EXPECT_EQ(chart.model(), nullptr);
	// unbound: model changes reach nothing
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "Third");
	EXPECT_EQ(chart.seriesCount(), 0u);

	chart.setModel(&model);
	// Three now, as the set added while unbound is read from the model on binding.
	EXPECT_EQ(chart.seriesCount(), 3u);
	EXPECT_EQ(chart.markerCount(), 1u);
	chart.setModel(&model);		// the same model again rebuilds
	EXPECT_EQ(chart.seriesCount(), 3u);

	LineSeriesContentModel other;
	other.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "Other");
	chart.setModel(&other);
	ASSERT_EQ(chart.seriesCount(), 1u);
	EXPECT_EQ(chart.seriesAt(0)->title(), QString("Other"));
	model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "Fourth");	// the old model is disconnected
	EXPECT_EQ(chart.seriesCount(), 1u);
}

// The model is empty when bound, so each series reaches the chart through the model's signals.
TEST(ChartStructure, InsertedRemovedAndChangedSeries) {
	LineSeriesContentModel model;
	Chart chart;
	chart.setModel(&model);
	EXPECT_EQ(chart.seriesCount(), 0u);
	const char * titles[] = {"s0", "s1", "s2", "s3", "s4"};
	for (const char * t : titles)
		model.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), t);
	ASSERT_EQ(chart.seriesCount(), 5u);
	for (unsigned int i = 0; i < 5; ++i)
		EXPECT_EQ(chart.seriesAt(i)->title(), QString(titles[i]));

	// Removed from the highest index down, so that each index still means the same series: s3, s2
	// and s1 go, s0 and s4 remain.
	model.removeDataSet(3);
	model.removeDataSet(2);
	model.removeDataSet(1);
	ASSERT_EQ(chart.seriesCount(), 2u);
	EXPECT_EQ(chart.seriesAt(0)->title(), QString("s0"));
	EXPECT_EQ(chart.seriesAt(1)->title(), QString("s4"));

	// The new arrays have three points instead of two. The curve must end up unlocked and must
	// read the new arrays, not the replaced ones.
	model.setValues(1, vec({0, 1, 2}, "h"), vec({7, 8, 9}, "C"));
	const PLV::PlotCurve * c = curveOf(chart, 1);
	ASSERT_NE(c, nullptr);
	EXPECT_EQ(c->lockCount(), 0);
	ASSERT_EQ(c->dataSize(), 3u);
	EXPECT_DOUBLE_EQ(c->sample(2).y(), 9);
}

// While the model swaps its arrays, a curve that still read them could reach freed memory. The
// lock covers that time: a locked curve reports no points and no bounding rectangle.
TEST(ChartStructure, SeriesLockedBetweenAnnouncedChangeAndItsEnd) {
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.setModel(&model);
	// the chart locks from the change announcement until the change ends
	QMetaObject::invokeMethod(&chart, "onSeriesAboutToBeChanged", Q_ARG(int, 0), Q_ARG(int, 1));
	// The arguments 0 and 1 are the first and last series of the change, so both curves are
	// locked, as the checks on series 0 and series 1 show.
	EXPECT_EQ(curveOf(chart, 0)->lockCount(), 1);
	EXPECT_EQ(curveOf(chart, 1)->dataSize(), 0u);
	EXPECT_FALSE(curveOf(chart, 1)->boundingRect().isValid());
	QMetaObject::invokeMethod(&chart, "onSeriesChanged", Q_ARG(int, 0), Q_ARG(int, 1));
	EXPECT_EQ(curveOf(chart, 0)->lockCount(), 0);
	EXPECT_EQ(curveOf(chart, 1)->dataSize(), 4u);

	// a model reset locks every series before the model changes anything, then replaces them
	int lockSeenAtReset = -1;
	// Records the lock count at the moment of the reset. It stays at -1 if the signal doesn't come
	// or the chart has no series by then.
	QObject::connect(&model, &AbstractChartModel::modelReset, [&]() {
		if (chart.seriesCount() > 0)
			lockSeenAtReset = curveOf(chart, 0)->lockCount();
	});
	// Cuts the chart's own connections to the reset signal. Otherwise the chart would replace its
	// series before the lambda above, which was connected later, could look at them.
	QObject::disconnect(&model, &AbstractChartModel::modelReset, &chart, nullptr);
	model.clear();
	EXPECT_EQ(lockSeenAtReset, 1);
	// Binding again restores the connection cut above. The cleared model gives no series.
	chart.setModel(&model);
	EXPECT_EQ(chart.seriesCount(), 0u);
}

// Each marker's x equals its index at first, so the positions left at the end show which markers
// were changed and removed.
TEST(ChartStructure, MarkersInsertedChangedRemoved) {
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.setModel(&model);
	for (int i = 0; i < 4; ++i) {
		PLV::Marker mk;
		mk.m_xPos = i;
		model.insertMarker(i, mk);
	}
	ASSERT_EQ(chart.markerCount(), 4u);
	PLV::Marker changed;
	changed.m_xPos = 2.5;
	changed.m_label = "peak";
	model.setMarkerData(2, changed);
	EXPECT_DOUBLE_EQ(chart.markerAt(2)->xValue(), 2.5);
	EXPECT_EQ(chart.markerAt(2)->label().text(), QString("peak"));
	// Removing index 1 moves the markers behind it down by one: the changed one at 2.5 goes from 2
	// to 1 and the one at 3 from 3 to 2.
	model.removeMarker(1);
	ASSERT_EQ(chart.markerCount(), 3u);
	EXPECT_DOUBLE_EQ(chart.markerAt(0)->xValue(), 0);
	EXPECT_DOUBLE_EQ(chart.markerAt(1)->xValue(), 2.5);
	EXPECT_DOUBLE_EQ(chart.markerAt(2)->xValue(), 3);
}

// The model holds two series, yet none is built when the x unit is undefined, and the error is
// reported once instead of once per series.
TEST(ChartStructure, UndefinedUnitStopsTheRebuildWithItsMessage) {
	NoUnitModel model;
	fillTwoSeries(model);
	// Must exist before setModel, because the message is issued during binding.
	VallornTest::CapturingMessageHandler messages;
	Chart chart;
	chart.setModel(&model);
	EXPECT_EQ(chart.seriesCount(), 0u);
	EXPECT_EQ(messages.count(KOR::MSG_ERROR,
							 "Error creating line series from model, probably incomplete model implementation."), 1u);
}

// Calling an allow function without a prohibit before it, and calling clear, are reported as
// failed preconditions, and the chart stays usable.
TEST(ChartStructure, MisusedBatchingAndClearAreReported) {
	VallornTest::CapturingMessageHandler messages;
	Chart chart;
	chart.allowUpdate();
	chart.allowUpdateAndReplot();
	chart.clear();
	// One message for each of the two allow calls.
	EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Precondition failed: m_noUpdateCounter > 0"), 2u);
	EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Precondition failed: Do not ever ever call this function!"), 1u);
	// the counter did not go below 0: one batch still replots
	ReplotCounter * counter = new ReplotCounter;
	// The plot deletes its attached items, so the counter needs no delete here.
	counter->attach(&chart);
	chart.prohibitUpdate();
	chart.replot();
	// Inside a batch an explicit replot is held back too, and the end of the batch makes up for it
	// once.
	EXPECT_EQ(counter->count, 0);
	chart.allowUpdateAndReplot();
	EXPECT_EQ(counter->count, 1);
}


// *** a model deleted while bound ***

TEST(ChartDeletedModel, SeriesStayButNeverReadTheFreedArrays) {
	// The reverse of the other tests: the chart outlives its model. It is declared outside the
	// block, and the model dies at the block's closing brace while still bound.
	Chart chart;
	chart.resize(400, 300);
	QColor red(Qt::red);
	{
		auto model = std::make_unique<LineSeriesContentModel>();
		model->addDataSet(vec({0, 1, 2, 3}, "h"), vec({20, 25, 21, 24}, "C"), "Temperature");
		model->setSeriesData(red, 0, 5);
		model->setData(false, 3);	// no legend: its icon shows the curve colour without data
		model->setData(true, 15);	// the value tracker reads the curves under the mouse
		chart.setModel(model.get());
		// Shows that the curve can be found by its colour at all. Without this the later checks
		// for 0 red pixels would prove nothing.
		ASSERT_GT(pixelsOf(rendered(chart), red), 20) << "the curve is drawn while the model lives";
	}
	EXPECT_EQ(chart.model(), nullptr);
	ASSERT_EQ(chart.seriesCount(), 1u);
	const PLV::PlotCurve * c = curveOf(chart, 0);
	// The curve stays locked from the deletion on, which is what keeps every later drawing from
	// reading the freed arrays.
	EXPECT_GT(c->lockCount(), 0);
	EXPECT_EQ(c->dataSize(), 0u);
	chart.replot();
	// This goes through the plot renderer and the grab below through the widget's own painting, so
	// both ways of drawing are covered.
	EXPECT_EQ(pixelsOf(rendered(chart), red), 0);
	chart.show();
	QImage grabbed = chart.grab().toImage();
	EXPECT_EQ(pixelsOf(grabbed, red), 0);
	// hovering and dragging over the canvas reads no data either
	for (int x = 10; x < chart.canvas()->width(); x += 40) {
		// Moves the mouse across the canvas in steps of 40 pixels, so that the tracker, switched
		// on in the model, is asked for values at many x positions.
		QMouseEvent move(QEvent::MouseMove, QPoint(x, 50), chart.canvas()->mapToGlobal(QPoint(x, 50)), Qt::NoButton,
						 Qt::NoButton, Qt::NoModifier);
		QCoreApplication::sendEvent(chart.canvas(), &move);
	}
	QCoreApplication::processEvents();
	EXPECT_EQ(pixelsOf(chart.grab().toImage(), red), 0);
	// The curve has no points to offer, so the tracker finds no rows.
	EXPECT_TRUE(chart.tracker()->currentRows().isEmpty());

	// a later model binds as usual
	LineSeriesContentModel next;
	next.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "Next");
	chart.setModel(&next);
	ASSERT_EQ(chart.seriesCount(), 1u);
	// The lock belongs to the curves of the deleted model, and the new ones start unlocked.
	EXPECT_EQ(curveOf(chart, 0)->lockCount(), 0);
	EXPECT_EQ(curveOf(chart, 0)->dataSize(), 2u);
}


// *** update batching ***

TEST(ChartBatching, NestedBatchesReplotOnce) {
	// Every replot is counted by an item attached to the plot, and the count is put back to 0
	// before each part.
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.setModel(&model);
	ReplotCounter * counter = new ReplotCounter;
	counter->attach(&chart);

	model.setSeriesData(QColor(Qt::green), 0, 5);
	EXPECT_GE(counter->count, 1) << "a property outside a batch replots";

	counter->count = 0;
	// Two batches are opened, so the first allow merely lowers the depth from 2 to 1, and the
	// second ends the batch and replots once for both changes.
	chart.prohibitUpdate();
	chart.prohibitUpdate();
	model.setSeriesData(QColor(Qt::blue), 0, 5);
	model.setSeriesData(QColor(Qt::red), 1, 5);
	chart.allowUpdateAndReplot();
	EXPECT_EQ(counter->count, 0);
	chart.allowUpdateAndReplot();
	EXPECT_EQ(counter->count, 1);

	// the model's own batch costs one replot as well
	counter->count = 0;
	// Emits the model's own batch signals by hand. The two property changes between them must end
	// in a single replot when modelChanged arrives.
	emit model.modelAboutToBeChanged();
	model.setSeriesData(QColor(Qt::green), 0, 5);
	model.setSeriesData(int(QwtPlotCurve::Sticks), 1, 7);
	emit model.modelChanged();
	EXPECT_EQ(counter->count, 1);

	// a role above the table changes nothing and does not replot
	counter->count = 0;
	QMetaObject::invokeMethod(&chart, "onSeriesViewChanged", Q_ARG(int, 0), Q_ARG(int, 1), Q_ARG(int, 16));
	// The slot is called directly with role 16, so that the chart and not the model has to turn
	// the role down.
	EXPECT_EQ(counter->count, 0);
}


// *** mirroring of series properties ***

struct SeriesRoleCase {
	const char *	name;
	int				role;
	QVariant		value;
	// Looks at the curve as Qwt draws it, not at the value stored in the model, so a role that is
	// stored but not passed on fails.
	std::function<bool(const PLV::PlotCurve &)> check;
};

// Lets the test framework print a failing case by its name; by default it would print the bytes of
// the struct.
void PrintTo(const SeriesRoleCase & c, std::ostream * os) { *os << c.name; }

// Has no state of its own, since each case builds its own model and chart in the test body.
class ChartSeriesRole : public ::testing::TestWithParam<SeriesRoleCase> {};

TEST_P(ChartSeriesRole, SetThroughTheModelShowsOnTheCurve) {
	const SeriesRoleCase & c = GetParam();
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.setModel(&model);
	// Separates a value the model refuses from one the chart fails to show. The second case is
	// what the test is about.
	ASSERT_TRUE(model.setSeriesData(c.value, 0, c.role)) << "the model refused the value";
	const PLV::PlotCurve * curve = curveOf(chart, 0);
	ASSERT_NE(curve, nullptr);
	EXPECT_TRUE(c.check(*curve));
	// the other series is untouched by a property of series 0
	EXPECT_EQ(curveOf(chart, 1)->title().text(), QString("Humidity"));
}

// Each value differs from what fillTwoSeries leaves, so the check cannot pass without the change.
// For role 6, false means the right axis, and for role 11 it takes the curve out of the legend.
INSTANTIATE_TEST_SUITE_P(Roles, ChartSeriesRole, ::testing::Values(
	SeriesRoleCase{"Title", 1, QString("Air"), [](const PLV::PlotCurve & c) { return c.title().text() == "Air"; }},
	SeriesRoleCase{"Pen", 3, QPen(QBrush(Qt::darkCyan), 3, Qt::DashLine),
		[](const PLV::PlotCurve & c) { return c.pen().color() == QColor(Qt::darkCyan) && c.pen().style() == Qt::DashLine && c.pen().width() == 3; }},
	SeriesRoleCase{"LineWidth", 4, 5, [](const PLV::PlotCurve & c) { return c.pen().width() == 5; }},
	SeriesRoleCase{"Colour", 5, QColor(Qt::magenta), [](const PLV::PlotCurve & c) { return c.pen().color() == QColor(Qt::magenta); }},
	SeriesRoleCase{"RightAxis", 6, false, [](const PLV::PlotCurve & c) { return c.yAxis() == QwtPlot::yRight; }},
	SeriesRoleCase{"Steps", 7, int(QwtPlotCurve::Steps), [](const PLV::PlotCurve & c) { return c.style() == QwtPlotCurve::Steps; }},
	SeriesRoleCase{"MarkerStyle", 8, int(QwtSymbol::Rect),
		[](const PLV::PlotCurve & c) { return c.symbol() != nullptr && c.symbol()->style() == QwtSymbol::Rect; }},
	SeriesRoleCase{"Inverted", 9, true, [](const PLV::PlotCurve & c) { return c.testCurveAttribute(QwtPlotCurve::Inverted); }},
	SeriesRoleCase{"HiddenInLegend", 11, false, [](const PLV::PlotCurve & c) { return !c.testItemAttribute(QwtPlotItem::Legend); }},
	SeriesRoleCase{"Brush", 15, QBrush(Qt::yellow), [](const PLV::PlotCurve & c) { return c.brush().color() == QColor(Qt::yellow); }}
), [](const ::testing::TestParamInfo<SeriesRoleCase> & i) { return std::string(i.param.name); });

// The symbol is put together from four roles: 8 for the style, 12 for the size, 13 for the filling
// and 14 for the colour. The colour goes to the outline as well as to the filling.
TEST(ChartSeriesMarker, SymbolFollowsStyleSizeColourAndFill) {
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.setModel(&model);
	model.setSeriesData(int(QwtSymbol::Ellipse), 0, 8);
	model.setSeriesData(7u, 0, 12);
	model.setSeriesData(true, 0, 13);
	model.setSeriesData(QColor(Qt::darkGreen), 0, 14);
	const QwtSymbol * s = curveOf(chart, 0)->symbol();
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->style(), QwtSymbol::Ellipse);
	EXPECT_EQ(s->size(), QSize(7, 7));
	EXPECT_EQ(s->brush().color(), QColor(Qt::darkGreen));
	EXPECT_EQ(s->brush().style(), Qt::SolidPattern);
	EXPECT_EQ(s->pen().color(), QColor(Qt::darkGreen));
	EXPECT_EQ(s->pen().width(), 1);
	model.setSeriesData(false, 0, 13);
	// The symbol is fetched from the curve again instead of using s, because a curve deletes its
	// old symbol when it is given another one.
	EXPECT_EQ(curveOf(chart, 0)->symbol()->brush().style(), Qt::NoBrush);
	// Style -1 is Qwt's "no symbol", and the curve then has a null symbol.
	model.setSeriesData(-1, 0, 8);
	EXPECT_EQ(curveOf(chart, 0)->symbol(), nullptr);
}

// The icon settings belong to the whole chart: role 7 is the style and role 8 the width. They are
// set before binding first and changed while bound later, so both ways are checked.
TEST(ChartSeriesLegendIcon, StyleOneTakesTheChartWidth) {
	LineSeriesContentModel model;
	fillTwoSeries(model);
	model.setData(1, 7);
	model.setData(20, 8);
	Chart chart;
	chart.setModel(&model);
	EXPECT_EQ(curveOf(chart, 0)->legendIconSize(), QSize(20, 9));
	// Style 0 ignores the width of 20: the icon becomes a square of 9 by 9 and shows no line.
	model.setData(0, 7);
	EXPECT_EQ(curveOf(chart, 0)->legendIconSize(), QSize(9, 9));
	EXPECT_FALSE(curveOf(chart, 0)->testLegendAttribute(QwtPlotCurve::LegendShowLine));
}


// *** mirroring of axis properties ***

TEST(ChartAxisRoles, RangeTitleEnabledGridAndEngines) {
	// Each role is set on the model and read back from the axis or from the Qwt object behind it,
	// for several roles in both directions, so that switching off is covered as well.
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.resize(400, 300);
	chart.setModel(&model);
	model.setAxisData(false, X, 7);
	// The maximum is set before the minimum, and the axis must end at 2..10 whatever range it
	// passes through between the two calls.
	model.setAxisData(10.0, X, 3);
	model.setAxisData(2.0, X, 4);
	EXPECT_DOUBLE_EQ(chart.axis(ChartAxis::BottomAxis)->minimum(), 2);
	EXPECT_DOUBLE_EQ(chart.axis(ChartAxis::BottomAxis)->maximum(), 10);
	EXPECT_FALSE(chart.axis(ChartAxis::BottomAxis)->isAutoScaleEnabled());
	model.setAxisData(true, X, 7);
	EXPECT_TRUE(chart.axis(ChartAxis::BottomAxis)->isAutoScaleEnabled());

	// The placeholder $unit is replaced by the axis unit, here h.
	model.setAxisData(QString("Time [$unit]"), X, 2);
	EXPECT_EQ(chart.axis(ChartAxis::BottomAxis)->title(), QString("Time [h]"));

	model.setAxisData(false, Y2, 0);
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
	model.setAxisData(true, Y2, 0);
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));

	// Role 5 switches the logarithmic scale on and off.
	model.setAxisData(true, Y, 5);
	EXPECT_TRUE(chart.axis(ChartAxis::LeftAxis)->isLogarithmic());
	model.setAxisData(false, Y, 5);
	EXPECT_FALSE(chart.axis(ChartAxis::LeftAxis)->isLogarithmic());

	// Role 26 makes the axis a date-time axis, which also needs its own scale draw for the labels.
	model.setAxisData(true, X, 26);
	EXPECT_TRUE(chart.axis(ChartAxis::BottomAxis)->isDateTime());
	EXPECT_NE(dynamic_cast<const PLV::DateScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
	// Role 5 would otherwise replace the date scale by a logarithmic one.
	model.setAxisData(true, X, 5);		// ignored on a date-time axis
	EXPECT_TRUE(chart.axis(ChartAxis::BottomAxis)->isDateTime());
	model.setAxisData(false, X, 26);
	EXPECT_FALSE(chart.axis(ChartAxis::BottomAxis)->isDateTime());

	// Role 16 is the major grid of an axis, role 20 its minor grid and role 17 the pen of the
	// major lines.
	model.setAxisData(false, X, 16);
	EXPECT_FALSE(chart.grid()->xEnabled());
	model.setAxisData(true, Y, 20);
	EXPECT_TRUE(chart.grid()->yMinEnabled());
	model.setAxisData(QPen(QBrush(Qt::darkRed), 2), X, 17);
	EXPECT_EQ(chart.grid()->majorPen().color(), QColor(Qt::darkRed));

	model.setAxisData(45.0, Y, 12);
	EXPECT_DOUBLE_EQ(chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->labelRotation(), 45);
	// The limit on major ticks is kept by the chart axis and handed on to the plot, and the two
	// must agree.
	model.setAxisData(3, Y, 14);
	EXPECT_EQ(chart.axis(ChartAxis::LeftAxis)->axisMaxMajor(), 3);
	EXPECT_EQ(chart.axisMaxMajor(QwtPlot::yLeft), 3);
}

/*	A title longer than its axis breaks between its words, never inside its unit: laid out
	at every width from the unit's width to the whole title's, no line ends inside "[...]".
*/
TEST(ChartAxisRoles, TitleBreaksBetweenWordsAndKeepsItsUnitWhole) {
	// Lays the plot's title text out in a text document at many widths and checks where its lines
	// end, so that no single window size decides the result.
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.resize(400, 300);
	chart.setModel(&model);
	// The title holds characters outside ASCII, so it is read explicitly as UTF-8.
	const QString title = QString::fromUtf8("Moisture content [m³/m³]");
	model.setAxisData(title, AbstractChartModel::YAxis, AbstractChartModel::AxisTitleText);
	EXPECT_EQ(chart.axis(ChartAxis::LeftAxis)->title(), title);
	const QwtText text = chart.axisTitle(QwtPlot::yLeft);
	const QFontMetricsF fm(text.font());
	int layouts = 0;
	// Starts just above the width of the unit, because in a narrower line the unit could not stay
	// whole at all, and ends just above the full title, where one line is enough.
	for (double w = fm.horizontalAdvance(QString::fromUtf8("[m³/m³]")) + 2; w < fm.horizontalAdvance(title) + 10; w += 2) {
		QTextDocument doc;
		doc.setDefaultFont(text.font());
		// Without a margin the whole width w is available to the text.
		doc.setDocumentMargin(0);
		doc.setHtml(text.text());
		doc.setTextWidth(w);
		doc.size();		// lays it out
		const QTextBlock b = doc.begin();
		// Takes out the word joiners (U+2060), which show nothing but forbid a line break. What is
		// left must be the title as set.
		const QString shown = b.text().remove(QChar(0x2060));
		ASSERT_EQ(shown, title);
		// positions in the laid-out text, which holds the invisible joiners
		const int open = b.text().indexOf('['), close = b.text().indexOf(']');
		for (int i = 0; i + 1 < b.layout()->lineCount(); ++i) {
			// The index just behind the line's last character.
			const int end = b.layout()->lineAt(i).textStart() + b.layout()->lineAt(i).textLength();
			// Counted without joiners, '[' is at 17 and ']' at 23. A line may end at 17, before
			// the bracket, or at 24, behind it, but an end of 20 would split the unit after its
			// slash.
			EXPECT_FALSE(end > open && end <= close) << "at " << w << " px: " << b.text().left(end).toStdString();
		}
		if (b.layout()->lineCount() > 1)
			++layouts;
	}
	// Makes sure the check above was really used: if the title never wrapped, the inner loop would
	// have nothing to examine.
	EXPECT_GT(layouts, 10) << "widths at which the title takes several lines";
}

// Role 24 sets the thickness of the whole scale widget, not a gap. The spacing between title and
// labels is what results from it, and the axis must report the value the widget uses.
TEST(ChartAxisRoles, TitleSpacingGivesTheScaleWidgetHeight) {
	LineSeriesContentModel model;
	fillTwoSeries(model);
	Chart chart;
	chart.resize(400, 300);
	chart.setModel(&model);
	QFont small;
	// Small fonts keep labels and title within the smaller thickness of 40.
	small.setPixelSize(9);
	model.setAxisData(small, X, 8);
	model.setAxisData(small, X, 9);
	model.setAxisData(QString("Time [$unit]"), X, 2);
	for (int thickness : {40, 60}) {
		model.setAxisData(thickness, X, 24);
		// The chart is not shown, so the layout has to be asked for explicitly before the height
		// is read.
		chart.updateLayout();
		EXPECT_EQ(chart.axisWidget(QwtPlot::xBottom)->height(), thickness);
		EXPECT_EQ(chart.axis(ChartAxis::BottomAxis)->titleSpacing(), chart.axisWidget(QwtPlot::xBottom)->spacing());
	}
}


// *** axis range rules ***

struct RangeCase {
	// Names the case in the test list. The two bounds asked for and the two expected from the axis
	// follow.
	const char *	name;
	double			min, max;
	double			expectedMin, expectedMax;
};

void PrintTo(const RangeCase & c, std::ostream * os) { *os << c.name; }

class ChartAxisRange : public ::testing::TestWithParam<RangeCase> {};

// Checks how the axis repairs a range that cannot be drawn: equal bounds are spread, a missing
// bound is derived from the other one, and the minimum stays below the maximum.
TEST_P(ChartAxisRange, SetMinMax) {
	const RangeCase & c = GetParam();
	Chart chart;
	ChartAxis * a = chart.axis(ChartAxis::LeftAxis);
	// Starts from a range that no case expects, so a request that is ignored shows up as 100..200.
	PLV::ChartAxisTestAccess::setMinMax(a, 100, 200);
	PLV::ChartAxisTestAccess::setMinMax(a, c.min, c.max);
	EXPECT_DOUBLE_EQ(a->minimum(), c.expectedMin);
	EXPECT_DOUBLE_EQ(a->maximum(), c.expectedMax);
}

// Equal bounds move apart by a tenth of their size: 5 gives 4.5..5.5 and -5 gives -5.5..-4.5, with
// the lower one still first. For 0 a tenth would be nothing, so the range becomes 0..1, as it does
// when both are missing.
INSTANTIATE_TEST_SUITE_P(Rules, ChartAxisRange, ::testing::Values(
	RangeCase{"Plain", 2, 8, 2, 8},
	RangeCase{"EqualPositive", 5, 5, 4.5, 5.5},
	RangeCase{"EqualZero", 0, 0, 0, 1},
	RangeCase{"MissingMinimum", NaN, 10, 9, 10},
	RangeCase{"MissingMaximum", 10, NaN, 10, 11},
	RangeCase{"BothMissing", NaN, NaN, 0, 1},
	RangeCase{"EqualNegativeKeepsTheOrder", -5, -5, -5.5, -4.5},
	RangeCase{"MissingMinimumNegative", NaN, -10, -11, -10},
	RangeCase{"MissingMaximumNegative", -10, NaN, -10, -9}
), [](const ::testing::TestParamInfo<RangeCase> & i) { return std::string(i.param.name); });

// Setting a range that is already in place must leave the axis untouched. The test shows this with
// a tick division put in by hand, which a newly set scale would replace.
TEST(ChartAxisRangeLog, UnchangedCheckComparesLogarithms) {
	Chart chart;
	ChartAxis * a = chart.axis(ChartAxis::LeftAxis);
	PLV::ChartAxisTestAccess::setLogarithmic(a);
	PLV::ChartAxisTestAccess::setMinMax(a, 1, 1000);
	EXPECT_DOUBLE_EQ(a->minimum(), 1);
	// an unchanged request leaves the axis (and its frozen division) alone
	chart.setAxisScaleDiv(QwtPlot::yLeft, QwtScaleDiv(1, 1000, QList<double>(), QList<double>(), QList<double>() << 1 << 1000));
	// The division set by hand has two major ticks, at 1 and 1000. Two are still there afterwards,
	// so the request did not set the scale again.
	PLV::ChartAxisTestAccess::setMinMax(a, 1, 1000);
	EXPECT_EQ(chart.axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick).size(), 2);
	// 0 is compared as 1e-300, far from 1: the scale is set again
	PLV::ChartAxisTestAccess::setMinMax(a, 0, 1000);
	// A count other than 2 means the division made by hand has been replaced.
	EXPECT_NE(chart.axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick).size(), 2);
}


// *** drawing ***

TEST(ChartDrawing, CurveColourAndCurrentTimeMarker) {
	// The drawing is checked through the colours in a rendered image, so the chart needs no
	// window.
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 3600, 7200}, "s"), vec({20, 25, 21}, "C"), "Temperature");
	model.setSeriesData(QColor(Qt::blue), 0, 5);
	Chart chart;
	chart.resize(400, 300);
	chart.setModel(&model);
	EXPECT_GT(pixelsOf(rendered(chart), QColor(Qt::blue)), 20);

	model.setSeriesData(QColor(Qt::red), 0, 5);
	QImage img = rendered(chart);
	// The former colour must be gone entirely, in the curve as well as in the legend icon.
	EXPECT_EQ(pixelsOf(img, QColor(Qt::blue)), 0);
	EXPECT_GT(pixelsOf(img, QColor(Qt::red)), 20);

	EXPECT_EQ(chart.currentTimeMarker(), nullptr);
	// The time is set before the marker is switched on, so the marker has to take its position
	// when it is created.
	model.setData(3600.0, 24);
	model.setData(true, 23);
	ASSERT_NE(chart.currentTimeMarker(), nullptr);
	EXPECT_DOUBLE_EQ(chart.currentTimeMarker()->xValue(), 3600);
	model.setData(false, 23);
	EXPECT_EQ(chart.currentTimeMarker(), nullptr);
}

// One curve lacks a y value and the other an x value, both at the fourth point. The segments on
// either side of that point must be missing, which leaves 2..4 m empty.
TEST(ChartDrawing, MissingValuesBreakACurveOverALengthAxis) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1, 2, 3, 4, 5, 6}, "m"), vec({1, 1, 1, NaN, 1, 1, 1}, "C"), "Profile");
	model.addDataSet(vec({0, 1, 2, NaN, 4, 5, 6}, "m"), vec({1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5}, "C"), "Gap in x");
	model.setSeriesData(QColor(Qt::red), 1, 5);
	model.setSeriesData(QColor(Qt::red), 0, 5);
	// Without the legend no red icon can add to the pixel counts.
	model.setData(false, 3);
	// The left range of 0..2 puts the first curve, at y = 1, on the middle row of the canvas.
	const double ranges[2][2] = {{0, 6}, {0, 2}};
	for (int p = 0; p < 2; ++p) {
		const auto pos = static_cast<AbstractChartModel::AxisPosition>(p);
		model.setAxisData(false, pos, 7);
		model.setAxisData(ranges[p][0], pos, 4);
		model.setAxisData(ranges[p][1], pos, 3);
	}
	Chart chart;
	chart.resize(600, 300);
	chart.setModel(&model);
	const QImage img = rendered(chart);
	// the first curve's row over x 0.2 .. 1.8 m and 4.2 .. 5.8 m; nothing at all over the gap
	// 2.2 .. 3.8 m (without the NaN check the missing x draws lines across the canvas)
	const QRect canvas = chart.canvas()->geometry();
	const QRect cr = chart.canvas()->contentsRect();
	// The first and last pixel stand for 0 and 6 m, hence the width less 1. With 601 pixels one
	// metre takes 100.
	const double pxPerMetre = (cr.width() - 1) / 6.0;
	const int row = canvas.top() + cr.top() + (cr.height() - 1) / 2;
	// A strip seven pixels high around the middle row. At 100 pixels per metre, 0.2 to 1.8 m
	// starts 20 pixels from the left and is 160 wide.
	auto band = [&](double from, double to) {
		return QRect(canvas.left() + cr.left() + static_cast<int>(from * pxPerMetre), row - 3,
					 static_cast<int>((to - from) * pxPerMetre), 7);
	};
	EXPECT_GT(pixelsOf(img, QColor(Qt::red), band(0.2, 1.8)), 50);
	const QRect gap = band(2.2, 3.8);
	// Looks at nearly the full height of the canvas, not just the curve's row, so that it also
	// catches the second curve and slanting lines. Two pixels at top and bottom are left to the
	// frame.
	EXPECT_EQ(pixelsOf(img, QColor(Qt::red), QRect(gap.left(), canvas.top() + 2, gap.width(), canvas.height() - 4)), 0);
	EXPECT_GT(pixelsOf(img, QColor(Qt::red), band(4.2, 5.8)), 50);
}


// *** legend ***

namespace {

/*! A chart on a two-series model with a visible legend at a position. */
struct LegendChart {
	// The model outlives the chart, as it is declared first. Legend visibility (role 3) and
	// position (role 4) are set before binding, so the legend is built by setModel.
	LineSeriesContentModel model;
	Chart chart;
	explicit LegendChart(int position) {
		fillTwoSeries(model);
		model.setData(true, 3);
		model.setData(position, 4);
		chart.resize(500, 400);
		chart.setModel(&model);
	}
};

} // namespace

// Positions 0, 1 and 2 use a legend widget to the left, to the right and below, while position 4
// uses a plot item inside the canvas. At most one of the two may exist at a time.
TEST(ChartLegend, PositionsSwitchBetweenWidgetAndItem) {
	LegendChart c(1);
	LineSeriesContentModel & model = c.model;
	Chart & chart = c.chart;
	ASSERT_NE(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.legendItem(), nullptr);
	EXPECT_EQ(chart.plotLayout()->legendPosition(), QwtPlot::RightLegend);
	EXPECT_EQ(chart.legend(), chart.legendWidget());

	model.setData(2, 4);
	ASSERT_NE(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.plotLayout()->legendPosition(), QwtPlot::BottomLegend);

	model.setData(4, 4);
	EXPECT_EQ(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.legend(), nullptr);
	ASSERT_NE(chart.legendItem(), nullptr);
	// The list holds non-const items, so the pointer has to lose its const to be looked up.
	EXPECT_TRUE(chart.itemList(QwtPlotItem::Rtti_PlotLegend).contains(
		const_cast<PLV::LegendItem *>(chart.legendItem())));

	model.setData(false, 3);
	EXPECT_EQ(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.legendItem(), nullptr);
	// A position set while the legend is hidden is remembered and takes effect when it is shown
	// again, here on the left.
	model.setData(0, 4);		// hidden: nothing appears
	EXPECT_EQ(chart.legendWidget(), nullptr);
	model.setData(true, 3);
	ASSERT_NE(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.plotLayout()->legendPosition(), QwtPlot::LeftLegend);
}

struct AlignmentCase {
	const char *	name;
	// A value for chart role 5, not the number of a role.
	int				role;
	Qt::Alignment	alignment;
};

class ChartLegendAlignment : public ::testing::TestWithParam<AlignmentCase> {};

// Position 4 is needed, as the alignment belongs to the legend item inside the canvas.
TEST_P(ChartLegendAlignment, InsideTheCanvas) {
	LegendChart c(4);
	c.model.setData(GetParam().role, 5);
	ASSERT_NE(c.chart.legendItem(), nullptr);
	EXPECT_EQ(c.chart.legendItem()->alignment(), GetParam().alignment);
}

INSTANTIATE_TEST_SUITE_P(Roles, ChartLegendAlignment, ::testing::Values(
	AlignmentCase{"LeftCentre", 0, Qt::AlignLeft | Qt::AlignVCenter},
	AlignmentCase{"TopLeft", 1, Qt::AlignTop | Qt::AlignLeft},
	AlignmentCase{"TopCentre", 2, Qt::AlignTop | Qt::AlignHCenter},
	AlignmentCase{"TopRight", 3, Qt::AlignTop | Qt::AlignRight},
	AlignmentCase{"RightCentre", 4, Qt::AlignRight | Qt::AlignVCenter},
	AlignmentCase{"BottomRight", 5, Qt::AlignBottom | Qt::AlignRight},
	AlignmentCase{"BottomCentre", 6, Qt::AlignBottom | Qt::AlignHCenter},
	AlignmentCase{"BottomLeft", 7, Qt::AlignBottom | Qt::AlignLeft}
), [](const ::testing::TestParamInfo<AlignmentCase> & i) { return std::string(i.param.name); });

// The item pointer is fetched once and used throughout, so the test also relies on these roles
// changing the existing item instead of replacing it.
TEST(ChartLegend, ItemFrameBackgroundOffsetColumnsSpacingFont) {
	LegendChart c(4);
	LineSeriesContentModel & model = c.model;
	const PLV::LegendItem * item = c.chart.legendItem();
	ASSERT_NE(item, nullptr);
	model.setData(true, 6);
	EXPECT_EQ(item->borderPen().style(), Qt::SolidLine);
	EXPECT_EQ(item->borderPen().color(), QColor(Qt::black));
	model.setData(false, 6);
	EXPECT_EQ(item->borderPen().style(), Qt::NoPen);
	model.setData(QColor(Qt::yellow), 9);
	model.setData(0.5, 10);
	// rgb() leaves the transparency out, so colour and alpha are checked apart.
	EXPECT_EQ(item->backgroundBrush().color().rgb(), QColor(Qt::yellow).rgb());
	// An opacity of 0.5 gives 0.5 * 255 = 127.5, cut to 127.
	EXPECT_EQ(item->backgroundBrush().color().alpha(), 127);
	// The width of the size is the horizontal offset and its height the vertical one.
	model.setData(QSize(12, 30), 11);
	EXPECT_EQ(item->offsetInCanvas(Qt::Horizontal), 12);
	EXPECT_EQ(item->offsetInCanvas(Qt::Vertical), 30);
	model.setData(2, 12);
	EXPECT_EQ(item->maxColumns(), 2u);
	model.setData(7, 13);
	EXPECT_EQ(item->itemSpacing(), 7);
	QFont f;
	f.setPixelSize(17);
	model.setData(f, 14);
	EXPECT_EQ(item->font().pixelSize(), 17);
}

// Finds the legend by its opaque green background: it must fill part of its own quarter of the
// canvas and be absent from the quarter diagonally opposite.
TEST(ChartLegendDrawing, ItemSitsInItsCornerAtItsOffset) {
	LegendChart lc(4);
	LineSeriesContentModel & model = lc.model;
	Chart & chart = lc.chart;
	model.setData(QColor(0, 200, 0), 9);
	model.setData(1.0, 10);
	model.setData(QSize(10, 10), 11);
	const QColor green(0, 200, 0);
	struct Corner { int role; bool right; bool bottom; };
	for (Corner c : {Corner{1, false, false}, Corner{3, true, false}, Corner{5, true, true}, Corner{7, false, true}}) {
		model.setData(c.role, 5);
		const QImage img = rendered(chart);
		const QRect canvas = chart.canvas()->geometry();
		const int w = canvas.width() / 2, h = canvas.height() / 2;
		const QRect tl(canvas.left(), canvas.top(), w, h);
		// Moves the top left quarter by half the canvas to the right or down. The opposite quarter
		// below uses the same shifts the other way round.
		const QRect quadrant = tl.translated(c.right ? w : 0, c.bottom ? h : 0);
		EXPECT_GT(pixelsOf(img, green, quadrant), 100) << "corner role " << c.role;
		EXPECT_EQ(pixelsOf(img, green, tl.translated(c.right ? 0 : w, c.bottom ? 0 : h)), 0) << "corner role " << c.role;
		// the offset of 10 keeps a strip at the border free (the canvas frame takes a pixel or two)
		const QRect strip = c.right ? QRect(canvas.right() - 6, canvas.top() + 1, 6, canvas.height() - 2)
									: QRect(canvas.left() + 1, canvas.top() + 1, 6, canvas.height() - 2);
		// The strip covers the six pixels next to the legend's side of the canvas. With an offset
		// of 10 the background starts behind it.
		EXPECT_EQ(pixelsOf(img, green, strip), 0) << "corner role " << c.role;
	}
}


// *** zoom and pan through the mouse ***

namespace {

// button is the one that caused the event and held are those down afterwards. Hence a press has
// its button in both, a move has none as its cause, and a release leaves none held.
void mouseEvent(QWidget * w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
				Qt::KeyboardModifiers mods = Qt::NoModifier) {
	QMouseEvent e(type, p, w->mapToGlobal(p), button, held, mods);
	// sendEvent returns after the event has been handled, so a test can check its effect at once.
	QCoreApplication::sendEvent(w, &e);
}

/*! Press, two moves with the button held, release. */
void drag(QWidget * w, QPoint from, QPoint to, Qt::MouseButton button) {
	mouseEvent(w, QEvent::MouseButtonPress, from, button, button);
	// The point halfway gives the picker a real path to follow instead of one jump.
	mouseEvent(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
	mouseEvent(w, QEvent::MouseMove, to, Qt::NoButton, button);
	mouseEvent(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

void click(QWidget * w, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods = Qt::NoModifier) {
	mouseEvent(w, QEvent::MouseButtonPress, p, button, button, mods);
	mouseEvent(w, QEvent::MouseButtonRelease, p, button, Qt::NoButton, mods);
}

/*! A shown chart on a line model with fixed ranges x 0..100, left y 0..50, right y 0..200. */
struct InteractiveChart {
	// Both series run from corner to corner of their ranges, and the right range is four times the
	// left. One canvas row thus stands for a left value and for four times that value on the
	// right.
	LineSeriesContentModel model;
	Chart chart;
	InteractiveChart() {
		model.addDataSet(vec({0, 50, 100}, "m"), vec({0, 25, 50}, "C"), "Left");
		model.addDataSet(vec({0, 50, 100}, "m"), vec({0, 100, 200}, "%"), "Right");
		model.setData(false, 3);
		const double ranges[3][2] = {{0, 100}, {0, 50}, {0, 200}};
		for (int p = 0; p < 3; ++p) {
			const auto pos = static_cast<AbstractChartModel::AxisPosition>(p);
			model.setAxisData(false, pos, 7);
			model.setAxisData(ranges[p][0], pos, 4);
			model.setAxisData(ranges[p][1], pos, 3);
		}
		chart.resize(600, 400);
		chart.setModel(&model);
		chart.show();
		EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
	}
	QWidget * canvas() { return chart.canvas(); }
	// Reads from the model, not from the chart, because zooming and panning have to write their
	// ranges back there. Role 4 is the minimum and role 3 the maximum.
	double axis(AbstractChartModel::AxisPosition p, int role) { return model.axisData(p, role).toDouble(); }
	bool autoScale(AbstractChartModel::AxisPosition p) { return model.axisData(p, 7).toBool(); }
	/*! Values per pixel of the canvas, from its geometry and the old range. */
	double xPerPixel(double range) { return range / (canvas()->contentsRect().width() - 1); }
	double yPerPixel(double range) { return range / (canvas()->contentsRect().height() - 1); }
};

} // namespace

// A drag of 9 by 9 pixels is taken as a slip and ignored, while one of 10 by 2 counts. As its
// rectangle would be too narrow to be useful, both sides grow to 51 pixels around its centre.
TEST(ChartZoom, SmallDragsDoNotZoomNarrowDragsGrowTo51Pixels) {
	InteractiveChart c;
	drag(c.canvas(), QPoint(100, 100), QPoint(109, 109), Qt::LeftButton);
	EXPECT_DOUBLE_EQ(c.axis(X, 4), 0);
	EXPECT_DOUBLE_EQ(c.axis(X, 3), 100);
	EXPECT_EQ(c.chart.zoomer()->zoomRectIndex(), 0u);

	drag(c.canvas(), QPoint(100, 100), QPoint(110, 102), Qt::LeftButton);
	ASSERT_EQ(c.chart.zoomer()->zoomRectIndex(), 1u);
	const double xw = c.axis(X, 3) - c.axis(X, 4);
	const double yh = c.axis(Y, 3) - c.axis(Y, 4);
	// 51 pixels have 50 steps between them, hence 50 times the value per pixel.
	EXPECT_NEAR(xw, 50 * c.xPerPixel(100), 0.03 * xw);
	EXPECT_NEAR(yh, 50 * c.yPerPixel(50), 0.03 * yh);
	// centred on the drag: x pixel 105 of the canvas
	const double xCentre = 105 * c.xPerPixel(100);
	// The drag runs from pixel 100 to 110, so its middle is 105, and two pixels of tolerance allow
	// for rounding.
	EXPECT_NEAR((c.axis(X, 3) + c.axis(X, 4)) / 2, xCentre, 2 * c.xPerPixel(100));
	// A zoomed axis has to leave automatic scaling, or the next replot would bring back the full
	// range.
	EXPECT_FALSE(c.autoScale(X));
	EXPECT_FALSE(c.autoScale(Y));
	EXPECT_FALSE(c.autoScale(Y2));
	// the right axis shows the same pixel rows: four times the left range
	EXPECT_NEAR(c.axis(Y2, 3) - c.axis(Y2, 4), 4 * yh, 4 * c.yPerPixel(50) * 4);
	// the chart follows the model
	EXPECT_NEAR(c.chart.axis(ChartAxis::BottomAxis)->minimum(), c.axis(X, 4), 1e-9);
}

// Each zoom puts a rectangle on the zoomer's stack. A right click goes down one step, and a left
// click with Control goes to the bottom at once.
TEST(ChartZoom, RightClickStepsBackControlClickReturnsToTheBase) {
	InteractiveChart c;
	drag(c.canvas(), QPoint(50, 50), QPoint(300, 250), Qt::LeftButton);
	const double firstMin = c.axis(X, 4), firstMax = c.axis(X, 3);
	drag(c.canvas(), QPoint(60, 60), QPoint(200, 150), Qt::LeftButton);
	ASSERT_EQ(c.chart.zoomer()->zoomRectIndex(), 2u);
	click(c.canvas(), QPoint(100, 100), Qt::RightButton);
	EXPECT_EQ(c.chart.zoomer()->zoomRectIndex(), 1u);
	// The step back must restore the range of the first zoom in the model, not just the zoomer's
	// index.
	EXPECT_NEAR(c.axis(X, 4), firstMin, 1e-9);
	EXPECT_NEAR(c.axis(X, 3), firstMax, 1e-9);

	// Zooms in again, so that there are two levels and the Control click has to skip one.
	drag(c.canvas(), QPoint(60, 60), QPoint(200, 150), Qt::LeftButton);
	click(c.canvas(), QPoint(100, 100), Qt::LeftButton, Qt::ControlModifier);
	EXPECT_EQ(c.chart.zoomer()->zoomRectIndex(), 0u);
	// The base means automatic scaling on all three axes, even though this chart started with
	// fixed ranges.
	EXPECT_TRUE(c.autoScale(X));
	EXPECT_TRUE(c.autoScale(Y));
	EXPECT_TRUE(c.autoScale(Y2));
	EXPECT_TRUE(c.chart.axis(ChartAxis::BottomAxis)->isAutoScaleEnabled());
}

// The contents follow the mouse, so the range moves against the drag: 50 pixels to the left raise
// x by 50 pixels' worth, and 20 pixels down raise y by 20 pixels' worth.
TEST(ChartPan, MiddleDragWritesTheShiftedRanges) {
	InteractiveChart c;
	drag(c.canvas(), QPoint(300, 200), QPoint(250, 220), Qt::MiddleButton);
	const double dx = 50 * c.xPerPixel(100);
	const double dy = 20 * c.yPerPixel(50);
	EXPECT_NEAR(c.axis(X, 4), dx, 0.05 * dx);
	// The tolerance is measured by the shift and not by the bound of about 100, which would hide a
	// wrong shift.
	EXPECT_NEAR(c.axis(X, 3), 100 + dx, 0.05 * dx);
	EXPECT_NEAR(c.axis(Y, 4), dy, 0.1 * dy);
	EXPECT_NEAR(c.axis(Y, 3), 50 + dy, 0.1 * dy);
	EXPECT_FALSE(c.autoScale(X));
	EXPECT_EQ(c.chart.zoomer()->zoomRectIndex(), 0u) << "panning is no zoom";
}

// Pick mode holds for one click: it reports the position, changes no range and switches itself
// off, so the next drag zooms as usual.
TEST(ChartZoom, PickModeSelectsOnceThenZoomsAgain) {
	InteractiveChart c;
	int picks = 0;
	QPointF picked;
	// The signal is overloaded, and the cast chooses the version with a single point.
	QObject::connect(c.chart.zoomer(), static_cast<void (QwtPlotPicker::*)(const QPointF &)>(&QwtPlotPicker::selected),
					 [&](const QPointF & p) { ++picks; picked = p; });
	c.chart.zoomer()->enablePickMarkerPositionMode();
	click(c.canvas(), QPoint(150, 100), Qt::LeftButton);
	EXPECT_EQ(picks, 1);
	EXPECT_NEAR(picked.x(), 150 * c.xPerPixel(100), 2 * c.xPerPixel(100));
	EXPECT_FALSE(c.chart.zoomer()->pickMarkerPositionMode());
	EXPECT_DOUBLE_EQ(c.axis(X, 4), 0) << "a pick is no zoom";
	drag(c.canvas(), QPoint(50, 50), QPoint(300, 250), Qt::LeftButton);
	// Still one pick, as the drag was handled as a zoom.
	EXPECT_EQ(picks, 1);
	EXPECT_EQ(c.chart.zoomer()->zoomRectIndex(), 1u);
}

// Near the low end of a logarithmic axis a useful zoom is tiny in plain values, for instance 9e-6
// from 1e-6 to 1e-5. The zoomer's usual minimum height would refuse it.
TEST(ChartZoom, LogarithmicLeftAxisAllowsTinyHeights) {
	InteractiveChart c;
	// Read before the switch to the logarithmic scale, to show below that the limit has really
	// come down.
	const double qwtMinimum = c.chart.zoomer()->minZoomSize().height();
	c.model.setAxisData(true, Y, 5);
	EXPECT_DOUBLE_EQ(c.chart.zoomer()->minZoomSize().height(), 1e-50);
	EXPECT_GT(qwtMinimum, 1e-50);
}


// *** rescaler ***

struct RescalerCase {
	const char *	name;
	const char *	xUnit;
	const char *	yUnit;
	// True if the left axis is fitted to the bottom one, false for the other way round.
	bool			adjustLeft;
	double			ratio;
};

class ChartRescaler : public ::testing::TestWithParam<RescalerCase> {};

// For equal lengths on screen the rescaler needs the factor between the two axis units. It sits on
// the axis being adjusted, while the other one is the reference.
TEST_P(ChartRescaler, AspectRatioIsTheUnitFactor) {
	const RescalerCase & c = GetParam();
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, c.xUnit), vec({0, 1}, c.yUnit), "s");
	Chart chart;
	chart.setModel(&model);
	EXPECT_FALSE(chart.rescaler()->isEnabled());
	chart.rescaler()->setAdjustingLeftAxis(c.adjustLeft);
	const int adjusted = c.adjustLeft ? QwtPlot::yLeft : QwtPlot::xBottom;
	const int reference = c.adjustLeft ? QwtPlot::xBottom : QwtPlot::yLeft;
	EXPECT_EQ(chart.rescaler()->referenceAxis(), reference);
	EXPECT_DOUBLE_EQ(chart.rescaler()->aspectRatio(adjusted), c.ratio);
	// A ratio of 0 keeps the right axis out of the rescaling.
	EXPECT_DOUBLE_EQ(chart.rescaler()->aspectRatio(QwtPlot::yRight), 0);
}

// The bottom axis is fixed at 0..2 m and the left one, in millimetres, is fitted to it. If 400
// pixels show 2 m, each is 5 mm, so 300 pixels of height must show 1500 mm.
TEST(ChartRescalerScale, EqualLengthsPerPixelInMetresAndMillimetres) {
	LineSeriesContentModel model;
	model.addDataSet(vec({0, 2}, "m"), vec({0, 500}, "mm"), "s");
	model.setAxisData(false, X, 7);
	model.setAxisData(0.0, X, 4);
	model.setAxisData(2.0, X, 3);
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(&model);
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	chart.rescaler()->setAdjustingLeftAxis(true);
	chart.rescaler()->setEnabled(true);
	// Rescaling is asked for explicitly, and the replot after it brings the axis intervals up to
	// date before they are read.
	chart.rescaler()->rescale();
	chart.replot();
	const QRect canvas = chart.canvas()->contentsRect();
	const double metresPerPixelX = (chart.axisInterval(QwtPlot::xBottom).width()) / canvas.width();
	// Divided by 1000 to turn millimetres into metres.
	const double metresPerPixelY = chart.axisInterval(QwtPlot::yLeft).width() / 1000.0 / canvas.height();
	EXPECT_NEAR(metresPerPixelY, metresPerPixelX, 0.05 * metresPerPixelX);
}

// One millimetre is 0.001 m, so either pairing of the two units gives 0.001. Units that cannot be
// converted into each other, such as hours and degrees, keep the neutral ratio 1.
INSTANTIATE_TEST_SUITE_P(Units, ChartRescaler, ::testing::Values(
	RescalerCase{"LeftFollowsMetresMillimetres", "m", "mm", true, 0.001},
	RescalerCase{"BottomFollowsMillimetresMetres", "mm", "m", false, 0.001},
	RescalerCase{"SameUnit", "m", "m", true, 1},
	RescalerCase{"UnrelatedUnitsKeepOne", "h", "C", true, 1}
), [](const ::testing::TestParamInfo<RescalerCase> & i) { return std::string(i.param.name); });


// Date-time axes take no more ticks than their labels leave room for: over spans from an hour
// to years, at chart widths of a window and of a report, no two neighbouring labels overlap
// (widths from the font metrics against the drawn tick spacing), at least three ticks remain,
// and a year is divided in months.
struct DateSpanCase {
	const char * name;
	double spanHours;
	int width;
	// True to measure a window on screen, false to draw into an image without showing the chart.
	bool shown;
	int firstWidth;		///< drawn at this width first (0: not)
	bool autoScale;		///< range from a curve over the span, else set
};

class ChartDateAxis : public ::testing::TestWithParam<DateSpanCase> {};

// Divides the axis, takes the ticks that result and compares the distance of each pair with the
// room their labels need. The steps before that bring the chart to its final width in the ways the
// cases name.
TEST_P(ChartDateAxis, NeighbouringLabelsNeverOverlap) {
	const DateSpanCase & c = GetParam();
	Chart chart;
	// The plot takes ownership of the scale draw and of the scale engine.
	chart.setAxisScaleDraw(QwtPlot::xBottom, new PLV::DateScaleDraw);
	chart.setAxisScaleEngine(QwtPlot::xBottom, new PLV::DateScaleEngine);
	// Allows up to 20 major ticks, more than the labels leave room for at these widths, so the
	// limit must come from the label widths.
	chart.setAxisMaxMajor(QwtPlot::xBottom, 20);
	// Midnight in UTC, so the ticks do not depend on the time zone of the machine.
	const double start = double(QDateTime(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
	const double end = start + c.spanHours * 3600000.0;
	if (c.autoScale) {
		QwtPlotCurve * curve = new QwtPlotCurve;
		// Two points are enough: automatic scaling takes its range from the curve's bounding
		// rectangle.
		curve->setSamples(QVector<QPointF>{ QPointF(start, 0), QPointF(end, 1) });
		curve->attach(&chart);
		chart.setAxisAutoScale(QwtPlot::xBottom, true);
	}
	else
		chart.setAxisScale(QwtPlot::xBottom, start, end);
	if (c.firstWidth > 0) {
		// divided once for another width, as a report chart laid out before it is printed
		chart.resize(c.firstWidth, 400);
		QImage image(chart.size(), QImage::Format_ARGB32);
		QPainter painter(&image);
		// This drawing leaves a tick division for the first width behind. The chart must not reuse
		// it at the second width, where fewer labels fit.
		chart.render(&painter, QPointF(0, 0), true, QwtPlotRenderer::FrameWithScales, QwtPlotRenderer::DiscardNone);
	}
	chart.resize(c.width, 400);
	if (c.shown) {
		chart.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
		chart.replot();
		QCoreApplication::processEvents();
	}
	else {
		QImage image(chart.size(), QImage::Format_ARGB32);
		QPainter painter(&image);
		chart.render(&painter, QPointF(0, 0), true, QwtPlotRenderer::FrameWithScales, QwtPlotRenderer::DiscardNone);
	}
	const QwtScaleDraw * draw = chart.axisScaleDraw(QwtPlot::xBottom);
	const QList<double> ticks = chart.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
	// Few ticks would make it easy to avoid overlaps, so a minimum is required too.
	ASSERT_GE(ticks.size(), 3) << "a date axis needs some labels";
	const QFontMetricsF fm(chart.axisFont(QwtPlot::xBottom));
	// the pixel positions of the ticks on the laid-out axis (the map of a canvas as wide as the
	// widget less the left axis, for the chart that is not shown)
	QwtScaleMap map = chart.canvasMap(QwtPlot::xBottom);
	// Without a shown window the canvas has no laid-out width, so the pixel range of the map is
	// set by hand.
	if (!c.shown)
		map.setPaintInterval(0, c.width - chart.axisWidget(QwtPlot::yLeft)->sizeHint().width());
	QStringList labels;
	for (int i = 0; i < ticks.size(); ++i) {
		labels << draw->label(ticks[i]).text();
		// The first tick has no neighbour on its left.
		if (i == 0)
			continue;
		const double spacing = map.transform(ticks[i]) - map.transform(ticks[i - 1]);
		// Labels are centred on their ticks, so two of them need half of each width between them:
		// 60 and 40 pixels need more than 50.
		const double halfWidths = (fm.size(0, labels[i - 1]).width() + fm.size(0, labels[i]).width()) / 2;
		EXPECT_GT(spacing, halfWidths) << labels[i - 1].toStdString() << " | " << labels[i].toStdString();
	}
	// removeDuplicates returns how many it took out. Two equal labels would mean the format is too
	// coarse for the spacing of the ticks.
	EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(" | ").toStdString();
	// Among the cases just the spans of 365 days fall into this range.
	if (c.spanHours >= 24 * 300 && c.spanHours <= 24 * 400) {
		// a year: month ticks, on the first of a month
		EXPECT_GE(ticks.size(), 4);
		for (double t : ticks) {
			const QDateTime d = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(t), Qt::UTC);
			EXPECT_EQ(d.date().day(), 1) << d.toString(Qt::ISODate).toStdString();
		}
		EXPECT_NE(chart.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick).size(), 2);
	}
}

// The spans are given in hours. Two of the cases with a first width go from 1200 to 350 pixels
// without automatic scaling, and one does so with it.
INSTANTIATE_TEST_SUITE_P(Spans, ChartDateAxis, ::testing::Values(
	DateSpanCase{"OneHour", 1, 600, true, 0, false},
	DateSpanCase{"OneDay", 24, 600, true, 0, false},
	DateSpanCase{"TenDays", 240, 600, true, 0, false},
	DateSpanCase{"OneMonth", 31 * 24, 600, true, 0, false},
	DateSpanCase{"OneYear", 365 * 24, 600, true, 0, false},
	DateSpanCase{"ThreeYears", 3 * 365 * 24, 600, true, 0, false},
	DateSpanCase{"OneMonthNarrow", 31 * 24, 350, true, 0, false},
	DateSpanCase{"OneYearNarrow", 365 * 24, 350, true, 0, false},
	DateSpanCase{"TenDaysInAReport", 240, 600, false, 0, false},
	DateSpanCase{"OneYearInAReport", 365 * 24, 600, false, 0, false},
	DateSpanCase{"ThreeHoursInANarrowerReport", 3, 350, false, 1200, false},
	DateSpanCase{"OneMonthShownNarrower", 31 * 24, 350, true, 1200, false},
	DateSpanCase{"ThreeHoursAutomaticInAReport", 3, 600, false, 0, true},
	DateSpanCase{"TenDaysAutomatic", 240, 600, true, 0, true},
	DateSpanCase{"TwoYearsAutomaticNarrower", 2 * 365 * 24, 350, true, 1200, true}
), [](const ::testing::TestParamInfo<DateSpanCase> & i) { return std::string(i.param.name); });


// A shown chart with a fixed date range divides its axis again when it is resized: narrow it
// keeps few month ticks, widened it shows every month of the year.
TEST(ChartDateAxisResize, FixedYearTakesEveryMonthWhenWidened) {
	// With a fixed range nothing but the new width can cause the axis to be divided again, so the
	// tick count shows whether resizing does it.
	Chart chart;
	chart.setAxisScaleDraw(QwtPlot::xBottom, new PLV::DateScaleDraw);
	chart.setAxisScaleEngine(QwtPlot::xBottom, new PLV::DateScaleEngine);
	chart.setAxisMaxMajor(QwtPlot::xBottom, 12);
	const double start = double(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
	// 2001 has 365 days, so the range ends exactly on 1 January 2002.
	chart.setAxisScale(QwtPlot::xBottom, start, start + 365 * 86400000.0);
	chart.resize(300, 300);
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	chart.replot();
	const int narrow = chart.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick).size();
	// At 300 pixels the labels of all months do not fit side by side.
	EXPECT_LT(narrow, 12);
	chart.resize(1300, 300);
	// The resize is handled in the event loop, so the comparison is repeated until it holds or
	// times out. There are 13 ticks because both 1 January 2001 and 1 January 2002 count, with 12
	// months between them.
	QTRY_COMPARE(chart.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick).size(), 13);
	// the range stayed as set
	EXPECT_DOUBLE_EQ(chart.axisScaleDiv(QwtPlot::xBottom).lowerBound(), start);
	EXPECT_DOUBLE_EQ(chart.axisScaleDiv(QwtPlot::xBottom).upperBound(), start + 365 * 86400000.0);
}
