/*	Charts as a user sees them: a line chart on a date-time axis with a gap of missing
	values and markers, a colour grid with labelled contour lines and construction lines, and
	the heat flux of that grid as a vector field coloured by magnitude, all built from the
	chart models. Under scripts/gui-screenshots.sh the window is saved as "plotvane-charts.png".
*/
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QWidget>

#include <qwt_color_map.h>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_widget.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Plv_AbstractColorGridSeriesModel.h>
#include <Plv_AbstractVectorFieldSeriesModel.h>
#include <Plv_ColorMap.h>
#include <Plv_DateScaleDraw.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_PlotCurve.h>
#include <Plv_PlotSpectrogram.h>
#include <Plv_PlotVectorField.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#define PLOTVANE_TEST_GUI_PRINTTO
#include "PlotvaneTestSupport.h"

namespace {

// Marks missing values, both in the line series and in the colour grid.
const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! The line chart of a content model on a date-time x axis. */
QwtPlot * lineChart(PLV::LineSeriesContentModel & model, QWidget * parent) {
	auto * plot = new QwtPlot(parent);
	plot->setTitle(model.data(PLV::AbstractChartModel::TitleText).toString());
	plot->setCanvasBackground(Qt::white);
	// The plot takes ownership of the scale draw and, below, of the scale engine. The formats are
	// set first, so the axis never draws with others.
	auto * dateDraw = new PLV::DateScaleDraw;
	dateDraw->setDateFormats(model.axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeFormats).toStringList());
	plot->setAxisScaleDraw(QwtPlot::xBottom, dateDraw);
	plot->setAxisScaleEngine(QwtPlot::xBottom, new PLV::DateScaleEngine);
	// Reads the title meant for display, since the plain title text set by the test still contains
	// the placeholder $unit.
	plot->setAxisTitle(QwtPlot::yLeft, model.axisData(PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisDisplayTitleText).toString());
	auto * grid = new QwtPlotGrid;
	grid->setPen(model.axisData(PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisGridPen).value<QPen>());
	grid->attach(plot);
	for (int i = 0; i < model.seriesCount(); ++i) {
		auto * curve = new PLV::PlotCurve(model.seriesData(i, PLV::AbstractLineSeriesModel::SeriesTitle).toString());
		curve->setPen(model.seriesData(i, PLV::AbstractLineSeriesModel::SeriesPen).value<QPen>());
		curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
		// The temperatures contain NaN for missing hours. Without this check those points would
		// enter the drawing of the curve instead of leaving a gap.
		curve->setNaNCheck(true);
		// Raw samples are not copied: the curve keeps pointers into the model's arrays. The model
		// must outlive the plot, and its values must be final before this function is called.
		curve->setRawSamples(model.xValues(static_cast<unsigned int>(i)), model.yValues(static_cast<unsigned int>(i)),
							 model.seriesData(i, PLV::AbstractLineSeriesModel::SeriesValueCount).toInt());
		curve->attach(plot);
	}
	for (int i = 0; i < model.markerCount(); ++i) {
		auto * marker = new PLV::PlotMarker;
		marker->setProperties(model.markerData(i, PLV::AbstractCartesianChartModel::MarkerRecord).value<PLV::Marker>());
		marker->attach(plot);
	}
	return plot;
}

/*! The temperature of the colour grid at a point, and its gradient. */
double temperature(double x, double y, double & dTdx, double & dTdy) {
	// A bell-shaped bump of height 8 around (0.5, 0.4) on top of a linear fall of 25 per metre. At
	// its centre the result is 20 - 12.5 + 8 = 15.5.
	const double e = 8 * std::exp(-((x - 0.5) * (x - 0.5) + (y - 0.4) * (y - 0.4)) / 0.02);
	// The derivative of the exponent is -2 (x - 0.5) / 0.02, times the bump itself. At the centre
	// both bump terms vanish and the gradient is (-25, 0). A change of the formula above has to be
	// repeated in these two lines.
	dTdx = -25 - e * 2 * (x - 0.5) / 0.02;
	dTdy = -e * 2 * (y - 0.4) / 0.02;
	return 20 - 25 * x + e;
}

/*! A colour grid of 12 x 8 cells of unequal widths with a warm spot and a wall outline. */
struct GridData {
	// The coordinates are cell edges, so there is one more of them than cells: 13 and 9 for 12 x 8
	// values.
	std::vector<double> x, y, values;
	GridData() {
		// The first six cells are 0.05 wide and the other six 0.1. Both branches meet at 0.3,
		// where the wall has its layer joint, and the last edge is 0.9.
		for (int i = 0; i <= 12; ++i)
			x.push_back(i < 6 ? i * 0.05 : 0.3 + (i - 6) * 0.1);
		for (int j = 0; j <= 8; ++j)
			y.push_back(j * 0.1);
		// The values are stored row by row with x running fastest, so cell (i, j) is at index j *
		// 12 + i. Each takes the temperature at the cell's centre.
		for (int j = 0; j < 8; ++j)
			for (int i = 0; i < 12; ++i) {
				const double cx = 0.5 * (x[i] + x[i + 1]), cy = 0.5 * (y[j] + y[j + 1]);
				double dx = 0, dy = 0;
				values.push_back(temperature(cx, cy, dx, dy));
			}
		// Index 11 is the last cell of the lowest row, between x = 0.8 and 0.9.
		values[11] = NaN;	// one cell without value
	}
};

/*! The wall of the grid: outer surfaces and one layer joint at x = 0.3 m. */
MORVA::ConstructionLines2D wallOutline() {
	MORVA::ConstructionLines2D lines(KOR::Unit("m"));
	// Each line is given as its fixed coordinate followed by start and end along the other axis:
	// here x = 0.3, from y = 0 to 0.8.
	lines.m_verticalMaterialLines.push_back({0.3, 0, 0.8});
	lines.m_verticalBoundaryLines.push_back({0.0, 0, 0.8});
	lines.m_verticalBoundaryLines.push_back({0.9, 0, 0.8});
	lines.m_horizontalBoundaryLines.push_back({0.0, 0, 0.9});
	lines.m_horizontalBoundaryLines.push_back({0.8, 0, 0.9});
	return lines;
}

QwtPlot * colorGridChart(const GridData & g, QWidget * parent) {
	auto * plot = new QwtPlot(parent);
	plot->setTitle("Temperature field [C]");
	plot->setCanvasBackground(Qt::white);
	PLV::ColorMap map;
	map.setLinearMap(QColor("#0000ff"), QColor("#ff0000"), 10);
	auto * s = new PLV::PlotSpectrogram("Temperature");
	// Passes the edge counts 13 and 9 and the cell counts 12 and 8 separately, with raw pointers
	// into the grid data, which the test keeps until the window is gone.
	auto * data = new PLV::ColorGrid3DData(static_cast<unsigned int>(g.x.size()), g.x.data(),
										   static_cast<unsigned int>(g.y.size()), g.y.data(), 12, 8, g.values.data());
	// The same 5 to 25 is used for the colour bar and its axis. All three have to agree, or the
	// bar would assign wrong temperatures to the colours.
	data->setInterval(Qt::ZAxis, QwtInterval(5, 25));
	// The spectrogram takes ownership of its colour map, and so does the colour bar. Each
	// therefore gets an object of its own; a shared one would be deleted twice.
	s->setColorMap(PLV::ColorMapCreator::createColorMap(map, false));
	s->setData(data, true);
	s->setDisplayMode(QwtPlotSpectrogram::ContourMode, true);
	s->setDefaultContourPen(QPen(Qt::black, 1));
	QList<double> levels;
	// Gives the ten levels 6, 8 and so on up to 24, all inside the colour range.
	for (double l = 6; l < 25; l += 2)
		levels << l;
	s->setContourLevels(levels);
	s->setLabelStep(2);
	s->setLabelPlacement(PLV::PlotSpectrogram::LabelHighest);
	s->setLabelBackground(QBrush(QColor(255, 255, 255, 200)));
	s->setConstructionLines(wallOutline());
	s->setConstructionLinePen(QPen(Qt::black, 1));
	s->attach(plot);
	// Fixes the axes to the outer edges of the grid, so no empty border appears around the cells.
	plot->setAxisScale(QwtPlot::xBottom, 0, 0.9);
	plot->setAxisScale(QwtPlot::yLeft, 0, 0.8);
	plot->setAxisTitle(QwtPlot::xBottom, "x [m]");
	plot->setAxisTitle(QwtPlot::yLeft, "y [m]");
	// colour bar
	plot->enableAxis(QwtPlot::yRight);
	QwtScaleWidget * bar = plot->axisWidget(QwtPlot::yRight);
	bar->setColorBarEnabled(true);
	bar->setColorMap(QwtInterval(5, 25), PLV::ColorMapCreator::createColorMap(map, false));
	plot->setAxisScale(QwtPlot::yRight, 5, 25);
	return plot;
}

/*! The heat flux -grad T of the colour grid's temperature on a point grid of 2 cm. */
class HeatFluxModel : public PlotvaneTest::FieldModel {
public:
	// Starts with empty vectors and fills the inherited ones here, in step, so that one index
	// addresses the same point in all four.
	HeatFluxModel() : PlotvaneTest::FieldModel({}, {}, {}, {}) {
		for (int j = 0; j < 40; ++j)
			for (int i = 0; i < 45; ++i) {
				// The points sit in the middle of squares of 2 cm: x runs from 0.01 to 0.89 and y
				// from 0.01 to 0.79, which gives 45 x 40 = 1800 points inside the wall.
				const double x = 0.01 + 0.02 * i, y = 0.01 + 0.02 * j;
				double dx = 0, dy = 0;
				temperature(x, y, dx, dy);
				m_x.push_back(x);
				m_y.push_back(y);
				// Heat flows from warm to cold, hence the sign change. The conductivity is taken
				// as 1.
				m_u.push_back(-dx);
				m_v.push_back(-dy);
			}
	}
};

/*! The vector field of the model, configured from its roles as the chart does. */
QwtPlot * vectorFieldChart(const HeatFluxModel & model, QWidget * parent) {
	using M = PLV::AbstractVectorFieldSeriesModel;
	auto * plot = new QwtPlot(parent);
	plot->setTitle("Heat flux [W/m2]");
	plot->setCanvasBackground(Qt::white);
	auto * field = new PLV::PlotVectorField("Heat flux");
	QVector<QwtAddons::VectorFieldSample> samples;
	const unsigned int n = model.seriesData(0, M::VectorFieldPointCount).toUInt();
	// These pointers lead into the model's own vectors, so they are used up at once: the loop
	// below copies the values into samples.
	const double * x = model.seriesData(0, M::VectorFieldXValues).value<const double *>();
	const double * y = model.seriesData(0, M::VectorFieldYValues).value<const double *>();
	const double * u = model.seriesData(0, M::VectorFieldUValues).value<const double *>();
	const double * v = model.seriesData(0, M::VectorFieldVValues).value<const double *>();
	for (unsigned int i = 0; i < n; ++i)
		samples.push_back({ x[i], y[i], u[i], v[i] });
	field->setSamples(samples);
	field->setRasterEnabled(model.seriesData(0, M::VectorFieldRasterEnabled).toBool());
	field->setRasterSize(model.seriesData(0, M::VectorFieldRasterSize).toInt());
	field->setIndicatorOrigin(static_cast<QwtAddons::PlotVectorField::IndicatorOrigin>(
								  model.seriesData(0, M::VectorFieldIndicatorOrigin).toInt()));
	// The maximum length is passed before the minimum.
	field->setArrowAttributes(model.seriesData(0, M::VectorFieldThinArrow).toBool(),
							  model.seriesData(0, M::VectorFieldMaximumArrowLength).toDouble(),
							  model.seriesData(0, M::VectorFieldMinimumArrowLength).toDouble(),
							  model.seriesData(0, M::VectorFieldArrowScaleFactor).toDouble());
	// Read once for both the arrows and the colour bar, so the two cannot drift apart.
	const PLV::Range range = model.seriesData(0, M::VectorFieldValueRange).value<PLV::Range>();
	const PLV::ColorMap map = model.seriesData(0, M::VectorFieldColorMap).value<PLV::ColorMap>();
	if (model.seriesData(0, M::VectorFieldColoredArrowsEnabled).toBool()) {
		field->setColorMap(PLV::ColorMapCreator::createColorMap(map, false));
		field->setMagnitudeRange(QwtInterval(range.first, range.second));
	}
	else
		field->setArrowColor(model.seriesData(0, M::VectorFieldUniformArrowColor).value<QColor>());
	field->setConstructionLines(wallOutline());
	field->setConstructionLinePen(QPen(Qt::gray, 1));
	field->attach(plot);
	plot->setAxisScale(QwtPlot::xBottom, 0, 0.9);
	plot->setAxisScale(QwtPlot::yLeft, 0, 0.8);
	plot->setAxisTitle(QwtPlot::xBottom, "x [m]");
	plot->setAxisTitle(QwtPlot::yLeft, "y [m]");
	// The bar gets another colour map object made from the same description, again because the
	// scale widget owns the one it receives.
	if (model.seriesData(0, M::VectorFieldColorBarVisible).toBool()) {
		plot->enableAxis(QwtPlot::yRight);
		QwtScaleWidget * bar = plot->axisWidget(QwtPlot::yRight);
		bar->setColorBarEnabled(true);
		bar->setColorMap(QwtInterval(range.first, range.second), PLV::ColorMapCreator::createColorMap(map, false));
		plot->setAxisScale(QwtPlot::yRight, range.first, range.second);
	}
	return plot;
}

} // namespace

TEST(PlotvaneCharts, LineChartColourGridAndVectorField) {
	// Created before any model or chart, so that it also catches messages from their construction.
	VallornTest::CapturingMessageHandler handler;
	// a day of hourly temperatures with a gap of three missing hours, in h since 1 March 2021
	PLV::LineSeriesContentModel model;
	model.setData("Outdoor climate", PLV::AbstractChartModel::TitleText);
	model.setAxisData("Temperature [$unit]", PLV::AbstractChartModel::YAxis, PLV::AbstractChartModel::AxisTitleText);
	model.setAxisData(QDateTime(QDate(2021, 3, 1), QTime(0, 0), Qt::UTC), PLV::AbstractChartModel::XAxis,
					  PLV::AbstractChartModel::AxisDateTimeZero);
	// The date axis is switched on before the data is added, so the marker below can take its
	// position from x values that already fit the axis.
	model.setAxisData(true, PLV::AbstractChartModel::XAxis, PLV::AbstractChartModel::AxisDateTimeEnabled);
	std::vector<double> t, temp, rh;
	// Includes both ends, so there are 49 samples over 48 hours. The wave crosses 5 at hour 9 and
	// is lowest at hour 3 with -1. Hours 14 to 16 of the first day are missing.
	for (int h = 0; h <= 48; ++h) {
		t.push_back(h);
		const bool missing = h >= 14 && h <= 16;
		temp.push_back(missing ? NaN : 5 + 6 * std::sin((h - 9) * 3.14159265 / 12));
		rh.push_back(70 - 20 * std::sin((h - 9) * 3.14159265 / 12));
	}
	model.addDataSet(KOR::UnitVector(t.begin(), t.end(), KOR::Unit("h")), KOR::UnitVector(temp.begin(), temp.end(), KOR::Unit("C")), "Air temperature");
	// These values only create the series. They are replaced further down, once the dew point has
	// been derived from them.
	model.addDataSet(KOR::UnitVector(t.begin(), t.end(), KOR::Unit("h")), KOR::UnitVector(rh.begin(), rh.end(), KOR::Unit("C")), "Dew point (shifted)");
	for (int i = 0; i < 2; ++i)
		model.setSeriesData(2, i, PLV::AbstractLineSeriesModel::SeriesLineWidth);
	PLV::Marker noon;
	// Taken from the model's stored x values, because the axis counts in milliseconds and a plain
	// 12 would lie far off the visible range.
	noon.m_xPos = model.xValues(0)[12];
	noon.m_label = "noon";
	noon.m_pen = QPen(QColor("#4daf4a"), 2, Qt::DashLine);
	model.insertMarker(0, noon);
	PLV::Marker freezing;
	// This type makes the marker use its y position, giving a horizontal line at 0.
	freezing.m_markerType = 1;
	freezing.m_yPos = 0;
	freezing.m_label = "0 C";
	freezing.m_labelAlignment = Qt::AlignRight | Qt::AlignTop;
	freezing.m_labelOrientation = Qt::Horizontal;
	freezing.m_pen = QPen(QColor("#377eb8"), 1);
	model.insertMarker(1, freezing);
	// the second series is a dew point in C, drawn on the left axis next to the temperature
	for (std::size_t i = 0; i < rh.size(); ++i)
		rh[i] = temp[i] - 4 - 0.05 * rh[i];
	// At hour 9 the new value is 5 - 4 - 0.05 * 70 = -2.5. A missing temperature gives NaN here
	// too, so both curves have the same gap. This has to happen before the chart is built, as its
	// curves point straight at the model's arrays.
	model.setValues(1, KOR::UnitVector(t.begin(), t.end(), KOR::Unit("h")), KOR::UnitVector(rh.begin(), rh.end(), KOR::Unit("C")));

	GridData grid;
	HeatFluxModel flux;
	flux.setSeriesData(30, 0, PLV::AbstractVectorFieldSeriesModel::VectorFieldRasterSize);
	flux.setSeriesData(0.8, 0, PLV::AbstractVectorFieldSeriesModel::VectorFieldArrowScaleFactor);
	flux.setSeriesData(4, 0, PLV::AbstractVectorFieldSeriesModel::VectorFieldMinimumArrowLength);
	flux.setSeriesData(28, 0, PLV::AbstractVectorFieldSeriesModel::VectorFieldMaximumArrowLength);
	// Declared after the model, the grid and the flux, so it is destroyed before them. Its plots
	// hold pointers to that data and would otherwise be left with dangling ones.
	QWidget window;
	window.setWindowTitle("Plotvane charts");
	auto * layout = new QGridLayout(&window);
	// The line chart spans both columns of the upper row, with the two field charts side by side
	// below it.
	layout->addWidget(lineChart(model, &window), 0, 0, 1, 2);
	layout->addWidget(colorGridChart(grid, &window), 1, 0);
	layout->addWidget(vectorFieldChart(flux, &window), 1, 1);
	window.resize(1400, 950);

	const QString file = QDir::temp().filePath("plotvane-charts-test.png");
	// Fatal, because the checks after it read the written file back.
	ASSERT_TRUE(VallornGuiTest::renderToPng(&window, file));
	const QImage image(file);
	EXPECT_GE(image.width(), 1400);
	VallornGuiTest::screenshot(&window, "plotvane-charts");
	QFile::remove(file);
	// The streamed text is evaluated only when the check fails, so entry 0 is not touched while
	// the list is empty.
	EXPECT_TRUE(handler.entries.empty()) << handler.entries[0].text;
}
