/*	The chart widget on bar, colour-grid and vector-field models: the series built from the
	model, the mirrored series roles, the colour bar, contour levels, equal axis scales and
	the failing builds with their messages.
*/
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <qwt_color_map.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_BarLabelScaleDraw.h>
#include <Plv_BarSeries.h>
#include <Plv_BarSeriesContentModel.h>
#include <Plv_Chart.h>
#include <Plv_ChartAxis.h>
#include <Plv_ColorGridSeries.h>
#include <Plv_IsSeriesType.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_PlotRescaler.h>
#include <Plv_PlotSpectrogram.h>
#include <Plv_PlotVectorField.h>
#include <Plv_PlotZoomer.h>
#include <Plv_VectorFieldSeries.h>

#include <VallornTestSupport.h>

#include "ChartTestSupport.h"
#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::AbstractColorGridSeriesModel;
using PLV::AbstractVectorFieldSeriesModel;
using PLV::Chart;
using PLV::ColorGridSeries;
using PlotvaneTest::FieldModel;
using PlotvaneTest::GridModel;
using PlotvaneTest::rendered;
using PlotvaneTest::ReplotCounter;
using PlotvaneTest::vec;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const auto X = AbstractChartModel::XAxis;
const auto Y = AbstractChartModel::YAxis;
const auto Y2 = AbstractChartModel::Y2Axis;

/*! 4 columns and 3 rows over x 0..4 m and y 0..3 m, values 0..11 row after row. */
std::unique_ptr<GridModel> smallGrid() {
	// Value = 4 * row + column, so column 2 in row 1 holds 6. The tests below rely on this and on
	// the range 0..11.
	std::vector<double> values;
	for (int i = 0; i < 12; ++i)
		values.push_back(i);
	// The grids are cell edges and so one longer than the cell counts: 5 x positions for 4
	// columns, 4 y positions for 3 rows.
	return std::make_unique<GridModel>(std::vector<double>{0, 1, 2, 3, 4}, std::vector<double>{0, 1, 2, 3}, 4u, 3u, values);
}

// Gives null when the first series is of another kind. The pointer belongs to the chart and must
// not be used after the series has been replaced.
const ColorGridSeries * gridSeries(const Chart & chart) {
	return dynamic_cast<const ColorGridSeries *>(chart.seriesAt(0));
}

const PLV::VectorFieldSeries * fieldSeries(const Chart & chart) {
	return dynamic_cast<const PLV::VectorFieldSeries *>(chart.seriesAt(0));
}

const PLV::BarSeries * barSeries(const Chart & chart) {
	return dynamic_cast<const PLV::BarSeries *>(chart.seriesAt(0));
}

} // namespace


// *** contour levels ***

struct LevelCase {
	const char *		name;
	double				min, max, interval;
	// When filled, the levels are compared one by one and count is ignored; when empty, only the
	// number of levels is compared with count.
	std::vector<double>	levels;		// empty: none
	int					count;		// expected number when the list is long (levels empty)
};

class ContourLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ContourLevels, EveryIntervalFromTheMinimumBelowTheMaximum) {
	const LevelCase & c = GetParam();
	const QList<double> levels = ColorGridSeries::contourLevels(c.min, c.max, c.interval);
	if (!c.levels.empty()) {
		// Has to stop the test on a mismatch, since the loop indexes the expected levels with the
		// positions of the computed ones.
		ASSERT_EQ(levels.size(), static_cast<int>(c.levels.size()));
		for (int i = 0; i < levels.size(); ++i)
			EXPECT_NEAR(levels[i], c.levels[static_cast<size_t>(i)], 1e-12);
	}
	else
		EXPECT_EQ(levels.size(), c.count);
}

// Levels start at the minimum and stay below the maximum: -10..5 in steps of 5 gives -10, -5 and
// 0, but not 5. A NaN bound, a step that is not positive or a reversed range gives none. So does a
// huge count: 1e6 / 1e-3 would be 1e9 levels, whereas a thousand are still built.
INSTANTIATE_TEST_SUITE_P(Cases, ContourLevels, ::testing::Values(
	LevelCase{"QuarterSteps", 0, 1, 0.25, {0, 0.25, 0.5, 0.75}, 0},
	LevelCase{"NegativeRange", -10, 5, 5, {-10, -5, 0}, 0},
	LevelCase{"EqualBounds", 3, 3, 1, {}, 0},
	LevelCase{"ZeroInterval", 0, 1, 0, {}, 0},
	LevelCase{"NegativeInterval", 0, 1, -0.5, {}, 0},
	LevelCase{"NaNMinimum", NaN, 1, 0.1, {}, 0},
	LevelCase{"NaNMaximum", 0, NaN, 0.1, {}, 0},
	LevelCase{"MinimumAboveMaximum", 2, 1, 0.1, {}, 0},
	LevelCase{"ThousandLevelsAllowed", 0, 1000, 1, {}, 1000},
	LevelCase{"TinyIntervalOnAWideRangeGivesNone", 0, 1e6, 1e-3, {}, 0}),
	[](const ::testing::TestParamInfo<LevelCase> & i) { return std::string(i.param.name); });


// *** colour grids ***

TEST(ChartColorGrid, SeriesColourBarAndUnitsFromTheModel) {
	auto model = smallGrid();
	// Declared after the model and therefore destroyed before it, so the model outlives the chart
	// that shows it.
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(model.get());
	ASSERT_EQ(chart.seriesCount(), 1u);
	const ColorGridSeries * s = gridSeries(chart);
	ASSERT_NE(s, nullptr);
	EXPECT_TRUE(PLV::IsSeriesType(PLV::ChartSeriesInfos::ColorGridSeries)(s));
	EXPECT_FALSE(PLV::IsSeriesType(PLV::ChartSeriesInfos::LineSeries)(s));
	// the value axis is switched on in the model and shown as a colour bar over the range 0..11
	EXPECT_TRUE(model->axisData(Y2, 0).toBool());
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	// The same widget is checked again after the range has changed, so the colour bar has to be
	// updated in place.
	const QwtScaleWidget * bar = chart.axisWidget(QwtPlot::yRight);
	EXPECT_TRUE(bar->isColorBarEnabled());
	EXPECT_DOUBLE_EQ(bar->colorBarInterval().minValue(), 0);
	EXPECT_DOUBLE_EQ(bar->colorBarInterval().maxValue(), 11);
	EXPECT_DOUBLE_EQ(chart.axisScaleDiv(QwtPlot::yRight).upperBound(), 11);
	EXPECT_DOUBLE_EQ(s->spectrogram()->data()->interval(Qt::ZAxis).maxValue(), 11);
	// The zoomer gets the units of both axes and of the values from the model.
	EXPECT_EQ(chart.zoomer()->m_xUnit, "m");
	EXPECT_EQ(chart.zoomer()->m_yLeftUnit, "m");
	EXPECT_EQ(chart.zoomer()->m_valueUnit, "C");
	// the value of a cell: column 2, row 1
	EXPECT_DOUBLE_EQ(s->spectrogram()->value(2.5, 1.5), 6);

	// a fixed value range moves colour bar, scale and data interval
	model->setSeriesData(false, 0, AbstractColorGridSeriesModel::ColorGridAutoScale);
	// With automatic scaling off, the two limits replace the data range. They are wider than the
	// data (0..11), so -5 and 20 can only come from these roles.
	model->setSeriesData(-5.0, 0, AbstractColorGridSeriesModel::ColorGridMinimumZ);
	model->setSeriesData(20.0, 0, AbstractColorGridSeriesModel::ColorGridMaximumZ);
	EXPECT_DOUBLE_EQ(bar->colorBarInterval().minValue(), -5);
	EXPECT_DOUBLE_EQ(bar->colorBarInterval().maxValue(), 20);
	EXPECT_DOUBLE_EQ(gridSeries(chart)->spectrogram()->data()->interval(Qt::ZAxis).minValue(), -5);
}

TEST(ChartColorGrid, DisplayModeContoursAndPens) {
	auto model = smallGrid();
	Chart chart;
	chart.setModel(model.get());
	using M = AbstractColorGridSeriesModel;
	// Held across all the role changes below, so the test depends on each role changing the
	// existing item and not building a new series.
	const PLV::PlotSpectrogram * item = gridSeries(chart)->spectrogram();
	EXPECT_TRUE(item->testDisplayMode(QwtPlotSpectrogram::ImageMode));
	EXPECT_FALSE(item->testDisplayMode(QwtPlotSpectrogram::ContourMode));

	model->setSeriesData(2.5, 0, M::ColorGridContourInterval);
	// Mode 2 shows contours only and mode 3 image and contours; a fresh model shows the image
	// only.
	model->setSeriesData(2, 0, M::ColorGridDisplayMode);
	EXPECT_FALSE(item->testDisplayMode(QwtPlotSpectrogram::ImageMode));
	EXPECT_TRUE(item->testDisplayMode(QwtPlotSpectrogram::ContourMode));
	const QList<double> levels = item->contourLevels();
	ASSERT_EQ(levels.size(), 5);	// 0, 2.5, 5, 7.5, 10 below 11
	EXPECT_DOUBLE_EQ(levels.back(), 10);
	model->setSeriesData(3, 0, M::ColorGridDisplayMode);
	EXPECT_TRUE(item->testDisplayMode(QwtPlotSpectrogram::ImageMode));
	EXPECT_TRUE(item->testDisplayMode(QwtPlotSpectrogram::ContourMode));

	// an interval the levels cannot be built from leaves no levels (and no endless loop)
	model->setSeriesData(0.0, 0, M::ColorGridContourInterval);
	EXPECT_TRUE(item->contourLevels().isEmpty());
	model->setSeriesData(-1.0, 0, M::ColorGridContourInterval);
	EXPECT_TRUE(item->contourLevels().isEmpty());
	// Over the range 0..11 this step would mean about 1.1e10 levels, so it is treated like an
	// unusable interval.
	model->setSeriesData(1e-9, 0, M::ColorGridContourInterval);
	EXPECT_TRUE(item->contourLevels().isEmpty());

	// contour pen: the stored pen, or no default pen when the colour map colours the lines
	const QPen pen(Qt::darkGreen, 2, Qt::DashLine);
	model->setSeriesData(pen, 0, M::ColorGridContourPen);
	EXPECT_EQ(item->defaultContourPen(), pen);
	EXPECT_EQ(gridSeries(chart)->contourPen(), pen);
	// With NoPen as default pen, Qwt asks the item for a pen per level, which is how the lines get
	// their own colours. The stored pen is kept meanwhile and returns when the role is switched
	// off.
	model->setSeriesData(true, 0, M::ColorGridContourIntervalColor);
	EXPECT_EQ(item->defaultContourPen().style(), Qt::NoPen);
	model->setSeriesData(false, 0, M::ColorGridContourIntervalColor);
	EXPECT_EQ(item->defaultContourPen(), pen);

	model->setSeriesData(0, 0, M::ColorGridInterpolationMode);
	EXPECT_FALSE(gridSeries(chart)->isInterpolated());
	model->setSeriesData(2, 0, M::ColorGridInterpolationMode);
	EXPECT_TRUE(gridSeries(chart)->isInterpolated());
	model->setSeriesData(9u, 0, M::ColorGridContourLabelPlacement);
	EXPECT_EQ(item->labelPlacement(), 9u);
	// Hiding the colour bar takes the whole right axis away, as the axis serves only as the bar's
	// scale here.
	model->setSeriesData(false, 0, M::ColorGridColorBarVisible);
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
}

// A replot is costly, so a role change must cause exactly one, and a batch of changes must cause
// one in total.
TEST(ChartColorGrid, OneReplotPerRoleAndPerBatch) {
	auto model = smallGrid();
	Chart chart;
	chart.setModel(model.get());
	ReplotCounter * counter = new ReplotCounter;
	counter->attach(&chart);
	using M = AbstractColorGridSeriesModel;
	struct Step { int role; QVariant value; };
	for (const Step & s : {Step{M::ColorGridDisplayMode, 3}, Step{M::ColorGridContourInterval, 2.0},
						   Step{M::ColorGridAutoScale, false}, Step{M::ColorGridContourPen, QPen(Qt::red)}}) {
		// Reset before each step, so the count belongs to this role alone and the replots of
		// setModel() are left out.
		counter->count = 0;
		model->setSeriesData(s.value, 0, s.role);
		EXPECT_EQ(counter->count, 1) << "role " << s.role;
	}
	counter->count = 0;
	// Up to allowUpdateAndReplot() the changes are taken over without drawing; that call then
	// makes up for them with a single replot.
	chart.prohibitUpdate();
	model->setSeriesData(1, 0, M::ColorGridDisplayMode);
	model->setSeriesData(false, 0, M::ColorGridColorBarVisible);	// two model signals
	EXPECT_EQ(counter->count, 0);
	chart.allowUpdateAndReplot();
	EXPECT_EQ(counter->count, 1);
}

struct GridSizeCase {
	const char *	name;
	// xGrid and yGrid count the grid coordinates, nx and ny the values per row and per column.
	unsigned int	xGrid, nx, yGrid, ny;
	const char *	error;		// null: accepted
};

class ChartColorGridSizes : public ::testing::TestWithParam<GridSizeCase> {};

TEST_P(ChartColorGridSizes, GridAndValueCountsMustMatch) {
	const GridSizeCase & c = GetParam();
	std::vector<double> xg, yg;
	for (unsigned int i = 0; i < c.xGrid; ++i)
		xg.push_back(i);
	for (unsigned int i = 0; i < c.yGrid; ++i)
		yg.push_back(i);
	// The value vector always fits nx * ny, so a refusal can only come from the grid lengths.
	GridModel model(xg, yg, c.nx, c.ny, std::vector<double>(c.nx * c.ny, 1.0));
	// Installed before the model is set, because the message is issued during setModel().
	VallornTest::CapturingMessageHandler messages;
	Chart chart;
	chart.setModel(&model);
	// the series is kept either way; refused data reaches the item not at all
	ASSERT_EQ(chart.seriesCount(), 1u);
	// The data pointer of the item tells whether the series took the model's data, since the
	// series itself exists in both cases.
	const bool hasData = gridSeries(chart)->spectrogram()->data() != nullptr;
	if (c.error == nullptr) {
		EXPECT_TRUE(hasData);
		EXPECT_EQ(messages.count(KOR::MSG_ERROR), 0u);
	}
	else {
		EXPECT_FALSE(hasData);
		// Stops the test when the message is absent; the next line would otherwise index an empty
		// list.
		ASSERT_EQ(messages.count(KOR::MSG_ERROR, c.error), 1u);
		EXPECT_EQ(messages.ofType(KOR::MSG_ERROR)[0].id, "[ColorGridSeries::setData]");
	}
}

// The two directions follow different rules. With 5 x coordinates both 4 and 5 columns are
// accepted, 6 are not. In y the grid must be exactly one longer than the rows: for 4 rows 5 is
// accepted, 4 and 6 are refused.
INSTANTIATE_TEST_SUITE_P(Sizes, ChartColorGridSizes, ::testing::Values(
	GridSizeCase{"CellEdges", 5, 4, 5, 4, nullptr},
	GridSizeCase{"ValuesOnTheXGrid", 5, 5, 5, 4, nullptr},
	GridSizeCase{"TooManyColumns", 5, 6, 5, 4, "Invalid x-grid and x-value sizes."},
	GridSizeCase{"YGridOfTheRowCount", 5, 4, 4, 4, "Invalid y-grid and y-value sizes."},
	GridSizeCase{"YGridTooLong", 5, 4, 6, 4, "Invalid y-grid and y-value sizes."}),
	[](const ::testing::TestParamInfo<GridSizeCase> & i) { return std::string(i.param.name); });

// Each block has its own handler, model and chart, so messages of one case cannot be counted in
// the next.
TEST(ChartColorGrid, FailingBuildsAndRefusedLogarithm) {
	using VallornTest::CapturingMessageHandler;
	{
		auto model = smallGrid();
		// The chart builds a colour grid only from a model with a single series; with two it
		// reports the error and stays empty.
		model->m_seriesCount = 2;
		CapturingMessageHandler messages;
		Chart chart;
		chart.setModel(model.get());
		EXPECT_EQ(chart.seriesCount(), 0u);
		EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Failed to add ColorGridSeries to chart, probably due to "
											   "missing/inconsistent data in ColorGridSeriesModel."), 1u);
	}
	{
		GridModel model({0, 1}, {0, 1}, 1, 1, {1});
		// Unit id 0 is set before the chart sees the model, so the build itself fails and no
		// series is added.
		model.setAxisData(0u, Y, AbstractChartModel::AxisUnit);
		CapturingMessageHandler messages;
		Chart chart;
		chart.setModel(&model);
		EXPECT_EQ(chart.seriesCount(), 0u);
		EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Invalid x-unit or y-unit returned from ColorGridSeriesModel."), 1u);
	}
	{
		auto model = smallGrid();
		CapturingMessageHandler messages;
		Chart chart;
		chart.setModel(model.get());
		// Here the chart is already built. The refusal therefore has to come from the handling of
		// the axis change, and the axis stays linear.
		model->setAxisData(true, Y, 5);
		EXPECT_EQ(messages.count(KOR::MSG_ERROR, "Cannot set logarithmic axis for colormap plot."), 1u);
		EXPECT_FALSE(chart.axis(PLV::ChartAxis::LeftAxis)->isLogarithmic());
	}
}

TEST(ChartColorGrid, DeletedModelLeavesTheChartDrawingItsOwnCopy) {
	// Declared outside the inner block so that it outlives the model, the reverse of the other
	// colour grid tests.
	Chart chart;
	chart.resize(400, 300);
	double before = NaN;
	QImage imageBefore;
	{
		auto model = smallGrid();
		chart.setModel(model.get());
		// Column 2, row 1 of the small grid, that is 6; neither NaN nor the overwritten -1000
		// could pass for it afterwards.
		before = gridSeries(chart)->spectrogram()->value(2.5, 1.5);
		imageBefore = rendered(chart);
		std::fill(model->m_values.begin(), model->m_values.end(), -1000.0);	// overwritten, then freed
	}
	// the series copied grid and values: drawing and the position value read no freed memory
	EXPECT_EQ(rendered(chart), imageBefore);
	EXPECT_DOUBLE_EQ(gridSeries(chart)->spectrogram()->value(2.5, 1.5), before);
}

TEST(ChartColorGrid, ImageShowsTheColourMapEnds) {
	auto model = smallGrid();
	model->setData(false, 3);
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(model.get());
	const QImage img = rendered(chart);
	// The canvas rectangle is in chart coordinates, which are also the pixel coordinates of the
	// rendered image. Sampling 10 pixels inside the corners keeps clear of the canvas edge and
	// stays within the corner cells.
	const QRect canvas = chart.canvas()->geometry();
	// lowest cell (value 0) bottom left red, highest (11) top right blue: the default map
	const QColor low = img.pixelColor(canvas.left() + 10, canvas.bottom() - 10);
	const QColor high = img.pixelColor(canvas.right() - 10, canvas.top() + 10);
	// Bounds instead of exact colours, so small differences in rendering do not matter.
	EXPECT_GT(low.red(), 200);
	EXPECT_LT(low.blue(), 60);
	EXPECT_GT(high.blue(), 200);
	EXPECT_LT(high.red(), 60);
}


// *** equal scales (axis role 6) ***

TEST(ChartProportionalAxes, OneAxisFollowsTheOtherThroughTheRescaler) {
	auto model = smallGrid();
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(model.get());
	PLV::PlotRescaler * rescaler = chart.rescaler();
	EXPECT_FALSE(rescaler->isEnabled());

	// This value turns up again below as the offset of the rescaler.
	model->setAxisData(-1.0, X, 4);
	// Making x proportional turns the other axis into the reference: y keeps its scale, and x is
	// fitted to it with the ratio 1.
	model->setAxisData(true, X, 6);
	EXPECT_TRUE(rescaler->isEnabled());
	EXPECT_EQ(rescaler->referenceAxis(), QwtPlot::yLeft);
	EXPECT_DOUBLE_EQ(rescaler->aspectRatio(QwtPlot::xBottom), 1.0);
	EXPECT_DOUBLE_EQ(rescaler->offset(), -1.0);

	// y proportional too: the axis just changed wins, x is switched off in the model
	model->setAxisData(true, Y, 6);
	// Both axes cannot follow each other, so the chart writes the loser's role back into the
	// model. The model then agrees with what is drawn.
	EXPECT_FALSE(model->axisData(X, 6).toBool());
	EXPECT_TRUE(rescaler->isEnabled());
	EXPECT_EQ(rescaler->referenceAxis(), QwtPlot::xBottom);
	EXPECT_DOUBLE_EQ(rescaler->aspectRatio(QwtPlot::yLeft), 1.0);

	// x was switched off for good when y took over, so with y off as well no axis is proportional
	// and the rescaler stops.
	model->setAxisData(false, Y, 6);
	EXPECT_FALSE(rescaler->isEnabled());

	// line charts have no equal scales
	PLV::LineSeriesContentModel lines;
	// Both axes are in metres, so differing units cannot be the reason why the rescaler stays off.
	lines.addDataSet(vec({0, 1}, "m"), vec({0, 1}, "m"), "Line");
	chart.setModel(&lines);
	lines.setAxisData(true, X, 6);
	EXPECT_FALSE(rescaler->isEnabled());
}


// *** vector fields ***

TEST(ChartVectorField, SamplesAndArrowRoles) {
	// The arguments are x, y, then the two vector components. The vectors are (1,0), (0,2) and
	// (3,4) with magnitudes 1, 2 and 5, which gives the colour range 1..5 checked below.
	FieldModel model({0, 1, 2}, {0, 0, 1}, {1, 0, 3}, {0, 2, 4});
	Chart chart;
	chart.resize(400, 300);
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 1u);
	const PLV::PlotVectorField * field = fieldSeries(chart)->vectorField();
	ASSERT_EQ(field->dataSize(), 3u);
	EXPECT_DOUBLE_EQ(field->sample(2).vx, 3);
	EXPECT_DOUBLE_EQ(field->sample(2).vy, 4);
	EXPECT_EQ(chart.zoomer()->m_valueUnit, "W/m2");
	// coloured arrows (default) over the magnitude range 1..5 with a colour bar
	EXPECT_NE(field->colorMap(), nullptr);
	EXPECT_DOUBLE_EQ(field->magnitudeRange().maxValue(), 5);
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	EXPECT_DOUBLE_EQ(chart.axisWidget(QwtPlot::yRight)->colorBarInterval().minValue(), 1);

	using M = AbstractVectorFieldSeriesModel;
	// The field pointer is kept from here on, so these roles too have to act on the existing item.
	model.setSeriesData(false, 0, M::VectorFieldRasterEnabled);
	EXPECT_FALSE(field->rasterEnabled());
	model.setSeriesData(7, 0, M::VectorFieldRasterSize);
	EXPECT_EQ(field->rasterSize(), 7);
	model.setSeriesData(0, 0, M::VectorFieldIndicatorOrigin);
	EXPECT_EQ(field->indicatorOrigin(), QwtAddons::PlotVectorField::OriginHead);
	model.setSeriesData(false, 0, M::VectorFieldThinArrow);
	model.setSeriesData(30.0, 0, M::VectorFieldMaximumArrowLength);
	model.setSeriesData(4.0, 0, M::VectorFieldMinimumArrowLength);
	// Pixels per unit of magnitude, limited by the two lengths above: magnitude 1 gives 10, while
	// 0.1 would give 1 and is raised to the minimum of 4.
	model.setSeriesData(10.0, 0, M::VectorFieldArrowScaleFactor);
	EXPECT_EQ(field->symbol()->style(), QwtAddons::VectorFieldArrowSymbol::Filled);
	EXPECT_DOUBLE_EQ(field->maximumArrowLength(), 30);
	EXPECT_DOUBLE_EQ(field->minimumArrowLength(), 4);
	EXPECT_DOUBLE_EQ(field->arrowLength(1.0), 10);
	EXPECT_DOUBLE_EQ(field->arrowLength(0.1), 4);
	model.setSeriesData(QColor(Qt::darkRed), 0, M::VectorFieldUniformArrowColor);
	EXPECT_EQ(field->arrowColor(), QColor(Qt::darkRed));

	// one colour: no colour map, no colour bar, whatever role 12 says
	model.setSeriesData(false, 0, M::VectorFieldColoredArrowsEnabled);
	EXPECT_EQ(field->colorMap(), nullptr);
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
	// The bar needs both roles, coloured arrows and visible bar. Asking for it while the arrows
	// have one colour shows nothing; the next step brings it back by switching the colours on, and
	// the last one hides it although the colours stay.
	model.setSeriesData(true, 0, M::VectorFieldColorBarVisible);
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
	model.setSeriesData(true, 0, M::VectorFieldColoredArrowsEnabled);
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	model.setSeriesData(false, 0, M::VectorFieldColorBarVisible);
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
}


// *** bar charts ***

namespace {
std::unique_ptr<PLV::BarSeriesContentModel> monthlyBars() {
	auto model = std::make_unique<PLV::BarSeriesContentModel>();
	// One vector per month, holding a value for each bar of that group: March is {8, 30}, so
	// sample 2 has 30 as its second value.
	model->setValues({"Jan", "Feb", "Mar"}, {vec({10, 20}, "kg/m2"), vec({12, 18}, "kg/m2"), vec({8, 30}, "kg/m2")},
					 "Moisture");
	return model;
}
} // namespace

TEST(ChartBars, SetsLabelsAndLayoutFromTheModel) {
	auto model = monthlyBars();
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(model.get());
	ASSERT_EQ(chart.seriesCount(), 1u);
	const PLV::BarSeries * s = barSeries(chart);
	ASSERT_NE(s, nullptr);
	EXPECT_TRUE(PLV::IsSeriesType(PLV::ChartSeriesInfos::BarSeries)(s));
	// A set is a category on the x axis, here a month; the values per set are the bars standing
	// side by side in it.
	EXPECT_EQ(s->setCount(), 3);
	EXPECT_EQ(s->valuesPerSet(), 2);
	ASSERT_EQ(s->barChart()->dataSize(), 3u);
	EXPECT_DOUBLE_EQ(s->barChart()->sample(2).set[1], 30);
	const auto * labels = dynamic_cast<const PLV::BarLabelScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom));
	// The bottom axis must have received the label scale draw; with another kind the cast gives
	// null and the labels could not be read.
	ASSERT_NE(labels, nullptr);
	EXPECT_EQ(labels->labels(), QStringList({"Jan", "Feb", "Mar"}));
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
	EXPECT_EQ(chart.zoomer()->m_yLeftUnit, "kg/m2");
	// the automatic x scale shows the outer groups whole: half a category beyond both
	const QRectF bounds = s->barChart()->boundingRect();
	// The groups sit at 0, 1 and 2, so half a category on either side gives -0.5..2.5.
	EXPECT_DOUBLE_EQ(bounds.left(), -0.5);
	EXPECT_DOUBLE_EQ(bounds.right(), 2.5);
	// Bounds rather than equality, because the scale engine may widen the interval to round steps.
	EXPECT_LE(chart.axisScaleDiv(QwtPlot::xBottom).lowerBound(), -0.5);
	EXPECT_GE(chart.axisScaleDiv(QwtPlot::xBottom).upperBound(), 2.5);

	using M = PLV::AbstractBarSeriesModel;
	// From here on the series pointer from above is reused: layout roles must change the bar item
	// in place.
	model->setSeriesData(7, 0, M::BarSpacing);
	model->setSeriesData(3, 0, M::BarMargin);
	model->setSeriesData(2.5, 0, M::BarBaseline);
	model->setSeriesData(1, 0, M::BarChartStyle);
	model->setSeriesData(static_cast<int>(Qt::Horizontal), 0, M::BarOrientation);
	model->setSeriesData(0.8, 0, M::BarLayoutHint);
	model->setSeriesData(static_cast<int>(QwtPlotAbstractBarChart::FixedSampleSize), 0, M::BarLayoutPolicy);
	EXPECT_EQ(s->barChart()->spacing(), 7);
	EXPECT_EQ(s->barChart()->margin(), 3);
	EXPECT_DOUBLE_EQ(s->barChart()->baseline(), 2.5);
	EXPECT_EQ(s->barChart()->style(), QwtPlotMultiBarChart::Stacked);
	EXPECT_EQ(s->barChart()->orientation(), Qt::Horizontal);
	EXPECT_DOUBLE_EQ(s->barChart()->layoutHint(), 0.8);
	EXPECT_EQ(s->barChart()->layoutPolicy(), QwtPlotAbstractBarChart::FixedSampleSize);

	// The index is the position within a group, not the group: this colours the second bar of
	// every month.
	model->setValueColor(1, Qt::darkCyan);
	model->setValueFrameLineWidth(1, 3);
	const QwtColumnSymbol * sym = s->barChart()->symbol(1);
	ASSERT_NE(sym, nullptr);
	EXPECT_EQ(sym->palette().color(QPalette::Window), QColor(Qt::darkCyan));
	EXPECT_EQ(sym->lineWidth(), 3);
	EXPECT_EQ(sym->style(), QwtColumnSymbol::Box);
}

TEST(ChartBars, NewValuesReplaceTheBarsAndAnUndefinedUnitBuildsNothing) {
	auto model = monthlyBars();
	Chart chart;
	chart.setModel(model.get());
	// Changes both the number of groups and the bars per group, so everything taken over from the
	// first values has to be replaced, the labels included.
	model->setValues({"A", "B"}, {vec({1}, "kg/m2"), vec({2}, "kg/m2")}, "Two");
	ASSERT_EQ(chart.seriesCount(), 1u);
	EXPECT_EQ(barSeries(chart)->barChart()->dataSize(), 2u);
	const auto * labels = dynamic_cast<const PLV::BarLabelScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom));
	EXPECT_EQ(labels->labels(), QStringList({"A", "B"}));
	// A cleared model is still attached to the chart, but there is nothing left to build a series
	// from.
	model->clear();
	EXPECT_EQ(chart.seriesCount(), 0u);

	// A model of none of the kinds the chart can draw; setting it leaves the chart without series.
	PlotvaneTest::CartesianTestModel none;
	chart.setModel(&none);
	EXPECT_EQ(chart.seriesCount(), 0u);

	// a line model next shows numbers, not category labels, on the bottom axis
	chart.setModel(model.get());
	PLV::LineSeriesContentModel lines;
	lines.addDataSet(vec({0, 1}, "m"), vec({0, 1}, "C"), "Line");
	chart.setModel(&lines);
	// A null cast is the wanted outcome: the scale draw with the category labels must not outlast
	// the bar model.
	EXPECT_EQ(dynamic_cast<const PLV::BarLabelScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
	EXPECT_EQ(chart.axis(PLV::ChartAxis::BottomAxis)->label(1.0, 0).text(), "1");
}

namespace PLV {
/*! A bar model whose second group has no values. */
class HoleyBarModel : public BarSeriesContentModel {
public:
	// Off at first, so that the chart can build a complete series before values go missing.
	bool hole = false;
	// Only group 1 is affected, so a reader that copies group by group has already taken group 0
	// when it meets the null.
	const double * yValues(unsigned int groupIndex) const override {
		return hole && groupIndex == 1 ? nullptr : BarSeriesContentModel::yValues(groupIndex);
	}
};
} // namespace PLV

TEST(ChartBars, MissingGroupValuesKeepThePreviousBars) {
	PLV::HoleyBarModel model;
	model.setValues({"Jan", "Feb"}, {vec({1, 2}, "kg/m2"), vec({3, 4}, "kg/m2")}, "Bars");
	Chart chart;
	chart.setModel(&model);
	// The chart hands out its series as const. The cast lets the test call setData() directly and
	// see its result, which the path through the model signals does not return.
	PLV::BarSeries * s = const_cast<PLV::BarSeries *>(barSeries(chart));
	ASSERT_NE(s, nullptr);
	model.hole = true;
	EXPECT_FALSE(s->setData(&model));
	EXPECT_FALSE(s->setData(nullptr));
	// Both refusals must leave the old bars untouched, so a refused setData() may not clear or
	// partly fill the item. Group 1, the one now missing, still starts with 3.
	ASSERT_EQ(s->barChart()->dataSize(), 2u);
	EXPECT_DOUBLE_EQ(s->barChart()->sample(1).set[0], 3);
	// a symbol made for an index without one has a plain frame
	s->setBarLineWidth(5, 2);
	ASSERT_NE(s->barChart()->symbol(5), nullptr);
	EXPECT_EQ(s->barChart()->symbol(5)->frameStyle(), QwtColumnSymbol::Plain);
	EXPECT_EQ(s->barChart()->symbol(5)->lineWidth(), 2);
}
