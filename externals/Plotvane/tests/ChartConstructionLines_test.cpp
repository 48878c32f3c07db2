/*	Construction lines over line charts and colour grids, scales drawn inside the canvas and
	the chart's time frame.
*/
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include <qwt_plot_marker.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_draw.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <MORVA_ConstructionLines2D.h>

#include <Plv_Chart.h>
#include <Plv_ColorGridSeries.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_PlotScaleItem.h>
#include <Plv_PlotSpectrogram.h>

#include <VallornTestSupport.h>

#include "ChartTestSupport.h"
#include "PlotvaneTestSupport.h"

using PLV::AbstractChartModel;
using PLV::Chart;
using PlotvaneTest::pixelsOf;
using PlotvaneTest::rendered;
using PlotvaneTest::vec;

namespace {

/*! Three thin lines (material borders) at 0.1, 0.2, 0.3 m and two thick ones (boundary) at 0 and 0.4 m. */
MORVA::ConstructionLines2D wallLines() {
	MORVA::ConstructionLines2D l;
	for (double x : {0.1, 0.2, 0.3})
		l.m_verticalMaterialLines.push_back({x, 0, 1});
	for (double x : {0.0, 0.4})
		l.m_verticalBoundaryLines.push_back({x, 0, 1});
	l.m_horizontalBoundaryLines.push_back({0.5, 0, 0.4});
	return l;
}

/*! A profile over the wall's inner part with its construction lines. */
class ProfileModel : public PLV::LineSeriesContentModel {
public:
	ProfileModel() { addDataSet(vec({0.05, 0.15, 0.25, 0.35}, "m"), vec({20, 15, 10, 5}, "C"), "Temperature"); }
	const MORVA::ConstructionLines2D * constructionLines() const override { return &m_lines; }
	MORVA::ConstructionLines2D m_lines = wallLines();
};

/*! A colour grid of the wall with its construction lines. */
class WallGrid : public PlotvaneTest::GridModel {
public:
	WallGrid() : PlotvaneTest::GridModel({0, 0.2, 0.4}, {0, 0.5, 1}, 2, 2, {1, 2, 3, 4}) {}
	const MORVA::ConstructionLines2D * constructionLines() const override { return &m_lines; }
	MORVA::ConstructionLines2D m_lines = wallLines();
};

} // namespace

TEST(ChartConstructionLines, LineChartMarkersThickerAtTheBoundary) {
	ProfileModel model;
	const QPen pen(QColor(255, 0, 255), 1.0);
	model.setData(pen, 21);
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(&model);
	const QList<QwtPlotMarker *> & lines = chart.constructionLineMarkers();
	ASSERT_EQ(lines.size(), 5);
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(lines[i]->lineStyle(), QwtPlotMarker::VLine);
		EXPECT_DOUBLE_EQ(lines[i]->z(), 5);
		EXPECT_DOUBLE_EQ(lines[i]->linePen().widthF(), i < 3 ? 1.0 : 3.0) << i;
	}
	EXPECT_DOUBLE_EQ(lines[3]->xValue(), 0.0);
	// the boundary lines widen the automatic x scale beyond the data, y stays with the data
	EXPECT_LE(chart.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
	EXPECT_GE(chart.axisScaleDiv(QwtPlot::xBottom).upperBound(), 0.4);
	EXPECT_GT(chart.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
	model.setData(false, 3);
	EXPECT_GT(pixelsOf(rendered(chart), QColor(255, 0, 255)), 100);

	model.setData(false, 20);
	EXPECT_TRUE(chart.constructionLineMarkers().isEmpty());
	EXPECT_EQ(pixelsOf(rendered(chart), QColor(255, 0, 255)), 0);
	model.setData(true, 20);
	EXPECT_EQ(chart.constructionLineMarkers().size(), 5);
	// unbinding leaves them, the next model's rebuild replaces them
	chart.setModel(nullptr);
	EXPECT_EQ(chart.constructionLineMarkers().size(), 5);
	PLV::LineSeriesContentModel plain;
	plain.addDataSet(vec({0, 1}, "m"), vec({0, 1}, "C"), "Plain");
	chart.setModel(&plain);
	EXPECT_TRUE(chart.constructionLineMarkers().isEmpty());
}

TEST(ChartConstructionLines, ColourGridGetsTheLinesAndPen) {
	WallGrid model;
	const QPen pen(QColor(255, 0, 255), 2.0);
	model.setData(pen, 21);
	model.setData(false, 3);
	Chart chart;
	chart.resize(500, 400);
	chart.setModel(&model);
	const PLV::ColorGridSeries * s = dynamic_cast<const PLV::ColorGridSeries *>(chart.seriesAt(0));
	ASSERT_NE(s, nullptr);
	EXPECT_EQ(s->spectrogram()->boundaryPen(), pen);
	EXPECT_GT(pixelsOf(rendered(chart), QColor(255, 0, 255)), 100);
	model.setData(false, 20);
	EXPECT_EQ(s->spectrogram()->boundaryPen().style(), Qt::NoPen);
	EXPECT_EQ(pixelsOf(rendered(chart), QColor(255, 0, 255)), 0);
	EXPECT_TRUE(chart.constructionLineMarkers().isEmpty());
}

TEST(ChartInsideScales, RoleNineteenMovesTheTicksIntoTheCanvas) {
	PLV::LineSeriesContentModel model;
	model.addDataSet(vec({0, 1}, "m"), vec({0, 1}, "C"), "Left");
	model.addDataSet(vec({0, 1}, "m"), vec({0, 50}, "%"), "Right");
	Chart chart;
	chart.setModel(&model);
	for (int i = 0; i < 4; ++i)
		EXPECT_FALSE(chart.insideScale(i)->isVisible()) << i;
	EXPECT_TRUE(chart.axisScaleDraw(QwtPlot::xBottom)->hasComponent(QwtAbstractScaleDraw::Ticks));

	model.setData(true, 19);
	for (int i = 0; i < 4; ++i)
		EXPECT_TRUE(chart.insideScale(i)->isVisible()) << i;
	for (int id : {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight})
		EXPECT_FALSE(chart.axisScaleDraw(id)->hasComponent(QwtAbstractScaleDraw::Ticks)) << id;
	// with the right axis of a line chart the ticks at the right edge are the right axis'
	EXPECT_EQ(chart.insideScale(3)->yAxis(), QwtPlot::yRight);
	model.setAxisData(false, AbstractChartModel::Y2Axis, 0);
	model.setData(false, 19);
	model.setData(true, 19);
	EXPECT_EQ(chart.insideScale(3)->yAxis(), QwtPlot::yLeft);
	EXPECT_EQ(chart.insideScale(3)->xAxis(), QwtPlot::xBottom);
	model.setData(false, 19);
	EXPECT_FALSE(chart.insideScale(0)->isVisible());
	EXPECT_TRUE(chart.axisScaleDraw(QwtPlot::yLeft)->hasComponent(QwtAbstractScaleDraw::Ticks));
}

TEST(ChartTimeFrame, IndexStartAndDates) {
	Chart chart;
	EXPECT_EQ(chart.currentTimeIndex(), 0xFFFFFFFFu);
	EXPECT_EQ(chart.startDate().m_year, 2000);
	EXPECT_DOUBLE_EQ(chart.startDate().m_seconds, 0);

	chart.setTimeFrame({0, 3600, 7200, 10800, 14400}, KOR::Time(2020, 86400));
	EXPECT_EQ(chart.nTimePoints(), 5u);
	EXPECT_EQ(chart.currentTimeIndex(), 4u);
	EXPECT_DOUBLE_EQ(chart.endDate().m_seconds, 86400 + 14400);
	chart.setCurrentTimeIndex(1);
	EXPECT_DOUBLE_EQ(chart.currentDate().m_seconds, 86400 + 3600);
	EXPECT_EQ(chart.currentDate().m_year, 2020);

	// no time points: only the start date changes
	chart.setTimeFrame({}, KOR::Time(2021, 0));
	EXPECT_EQ(chart.currentTimeIndex(), 1u);
	EXPECT_EQ(chart.startDate().m_year, 2021);

	// a time point before the start borrows a year
	chart.setTimeFrame({-10}, KOR::Time(2000, 0));
	EXPECT_EQ(chart.currentDate().m_year, 1999);
	EXPECT_DOUBLE_EQ(chart.currentDate().m_seconds, 31535990);
}
