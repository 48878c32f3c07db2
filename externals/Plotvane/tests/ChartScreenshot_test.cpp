/*	The chart widget as a user sees it: a year of hourly air temperature (left axis) and
	relative humidity (right axis) of the example climate on a date-time x axis, with a
	marker, the legend inside the canvas and the value tracker at a mouse position; and a
	colour grid of a wall's temperature with contour lines, construction lines and its
	colour bar. Saved as "plotvane-chart-climate.png" and "plotvane-chart-colourgrid.png"
	from the offscreen renderer, and through the screenshot helper under
	scripts/gui-screenshots.sh.
*/
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <qwt_scale_map.h>

#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <ZELM_ClimateDataLoader.h>

#include <MORVA_ConstructionLines2D.h>

#include <Plv_BarSeriesContentModel.h>
#include <Plv_Chart.h>
#include <Plv_ColorGridSeries.h>
#include <Plv_CurveTracker.h>
#include <Plv_PlotSpectrogram.h>
#include <Plv_LegendItem.h>
#include <Plv_LineSeries.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_Marker.h>

#include <VallornGuiTestSupport.h>

#define PLOTVANE_TEST_GUI_PRINTTO
#include "PlotvaneTestSupport.h"

namespace {
/*! Where the offscreen renderings go: the screenshot directory (made when missing, as the
	screenshot helper makes it), else the temporary one.
*/
QString screenshotDir() {
	if (!qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR"))
		return QDir::tempPath();
	const QString dir = qEnvironmentVariable("VALLORN_SCREENSHOT_DIR");
	QDir().mkpath(dir);
	return dir;
}
} // namespace

TEST(ChartScreenshot, ClimateYearOnADateTimeAxis) {
	ZELM::ClimateDataLoader loader;
	loader.readClimateData(KOR::Path(std::string(VALLORN_EXAMPLES_DIR) + "/ExteriorWall/climate/Vallornheim.epw"), false);
	const std::vector<double> & temperature = loader.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	const std::vector<double> & humidity = loader.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
	ASSERT_EQ(temperature.size(), 8760u);

	std::vector<double> hours(temperature.size());
	for (std::size_t i = 0; i < hours.size(); ++i)
		hours[i] = static_cast<double>(i) + 1;	// end of each hour

	PLV::LineSeriesContentModel model;
	const auto X = PLV::AbstractChartModel::XAxis;
	model.setAxisData(KOR::Unit("ms").id(), X, 15);
	model.setAxisData(true, X, 26);
	model.setAxisData(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), X, 27);
	model.setAxisData(QString("Date"), X, 2);
	model.setAxisData(QString("Air temperature [$unit]"), PLV::AbstractChartModel::YAxis, 2);
	model.setAxisData(QString("Relative humidity [$unit]"), PLV::AbstractChartModel::Y2Axis, 2);
	model.setData(QString("Vallornheim: hourly climate"), 0);
	model.addDataSet(KOR::UnitVector(hours.begin(), hours.end(), KOR::Unit("h")),
					 KOR::UnitVector(temperature.begin(), temperature.end(), KOR::Unit("C")), "Air temperature");
	model.addDataSet(KOR::UnitVector(hours.begin(), hours.end(), KOR::Unit("h")),
					 KOR::UnitVector(humidity.begin(), humidity.end(), KOR::Unit("%")), "Relative humidity");
	model.setSeriesData(QColor(200, 30, 30), 0, 5);
	model.setSeriesData(1, 0, 4);
	model.setSeriesData(QColor(30, 80, 200, 160), 1, 5);
	model.setSeriesData(1, 1, 4);

	model.setData(true, 3);
	model.setData(4, 4);			// inside the canvas
	model.setData(1, 5);			// top left
	model.setData(true, 6);
	model.setData(QColor(Qt::white), 9);
	model.setData(0.8, 10);
	model.setData(QSize(10, 10), 11);

	PLV::Marker midsummer;
	midsummer.m_xPos = static_cast<double>(QDateTime(QDate(2026, 6, 21), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
	midsummer.m_label = "21 June";
	midsummer.m_pen = QPen(QBrush(Qt::darkGreen), 2, Qt::DashLine);
	model.insertMarker(0, midsummer);
	model.setData(true, 15);		// value tracker

	PLV::Chart chart;
	chart.resize(1000, 500);
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 2u);
	ASSERT_EQ(chart.markerCount(), 1u);
	ASSERT_NE(chart.legendItem(), nullptr);
	EXPECT_TRUE(chart.axis(PLV::ChartAxis::BottomAxis)->isDateTime());

	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	chart.replot();
	// the mouse over the canvas at 10 August
	const double august = static_cast<double>(QDateTime(QDate(2026, 8, 10), QTime(14, 0), Qt::UTC).toMSecsSinceEpoch());
	const QPoint mouse(static_cast<int>(chart.canvasMap(QwtPlot::xBottom).transform(august)), chart.canvas()->height() / 3);
	QMouseEvent move(QEvent::MouseMove, mouse, chart.canvas()->mapToGlobal(mouse), Qt::NoButton, Qt::NoButton,
					 Qt::NoModifier);
	QCoreApplication::sendEvent(chart.canvas(), &move);
	QCoreApplication::processEvents();
	EXPECT_EQ(chart.tracker()->currentRows().size(), 2);

	const QString file = screenshotDir() + "/plotvane-chart-climate-offscreen.png";
	ASSERT_TRUE(VallornGuiTest::renderToPng(&chart, file));
	QImage img(file);
	ASSERT_FALSE(img.isNull());
	VallornGuiTest::screenshot(&chart, "plotvane-chart-climate");
}

/*! The steady temperature of a wall corner: 20 C inside (right, top), -5 C outside, a
	concrete pillar in the lower left; smooth enough for contours.
*/
TEST(ChartScreenshot, ColourGridWithContoursAndColourBar) {
	const unsigned int nx = 60, ny = 45;
	std::vector<double> xg, yg, values;
	for (unsigned int i = 0; i <= nx; ++i)
		xg.push_back(0.8 * i / nx);
	for (unsigned int j = 0; j <= ny; ++j)
		yg.push_back(0.6 * j / ny);
	for (unsigned int j = 0; j < ny; ++j)
		for (unsigned int i = 0; i < nx; ++i) {
			const double x = 0.8 * (i + 0.5) / nx, y = 0.6 * (j + 0.5) / ny;
			const double fx = 1 - std::exp(-x / 0.18), fy = 1 - std::exp(-y / 0.14);
			values.push_back(-5 + 25 * fx * fy);
		}
	struct Corner : PlotvaneTest::GridModel {
		using PlotvaneTest::GridModel::GridModel;
		const MORVA::ConstructionLines2D * constructionLines() const override { return &m_lines; }
		MORVA::ConstructionLines2D m_lines;
	};
	Corner model(xg, yg, nx, ny, values);
	model.m_lines.m_verticalMaterialLines.push_back({0.36, 0, 0.6});
	model.m_lines.m_horizontalMaterialLines.push_back({0.3, 0, 0.8});
	model.m_lines.m_verticalBoundaryLines.push_back({0.0, 0, 0.6});
	model.m_lines.m_horizontalBoundaryLines.push_back({0.0, 0, 0.8});
	using M = PLV::AbstractColorGridSeriesModel;
	const auto X = PLV::AbstractChartModel::XAxis, Y = PLV::AbstractChartModel::YAxis,
			   Y2 = PLV::AbstractChartModel::Y2Axis;
	model.setData(QString("Wall corner: temperature"), 0);
	model.setData(false, 3);
	model.setAxisData(QString("x [$unit]"), X, 2);
	model.setAxisData(QString("y [$unit]"), Y, 2);
	model.setAxisData(QString("Temperature [$unit]"), Y2, 2);
	model.setSeriesData(3, 0, M::ColorGridDisplayMode);
	model.setSeriesData(2.5, 0, M::ColorGridContourInterval);
	model.setSeriesData(QPen(QColor(40, 40, 40), 1), 0, M::ColorGridContourPen);
	model.setData(QPen(Qt::black, 1.5), 21);

	PLV::Chart chart;
	chart.resize(900, 620);
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 1u);
	const PLV::ColorGridSeries * s = dynamic_cast<const PLV::ColorGridSeries *>(chart.seriesAt(0));
	ASSERT_NE(s, nullptr);
	const PLV::Range range = model.seriesData(0, M::ColorGridValueRange).value<PLV::Range>();
	EXPECT_DOUBLE_EQ(range.first, -5);
	EXPECT_DOUBLE_EQ(range.second, 20);
	EXPECT_EQ(s->spectrogram()->contourLevels().size(), 10);	// -5, -2.5 .. 17.5
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));

	const QString file = screenshotDir() + "/plotvane-chart-colourgrid-offscreen.png";
	ASSERT_TRUE(VallornGuiTest::renderToPng(&chart, file));
	ASSERT_FALSE(QImage(file).isNull());
	VallornGuiTest::screenshot(&chart, "plotvane-chart-colourgrid");
}

/*! The heat flux around a cold corner as arrows coloured by magnitude, with the colour bar. */
TEST(ChartScreenshot, VectorFieldWithColourBar) {
	std::vector<double> x, y, u, v;
	for (int j = 0; j < 24; ++j)
		for (int i = 0; i < 32; ++i) {
			const double px = 0.0125 + 0.025 * i, py = 0.0125 + 0.025 * j;
			x.push_back(px);
			y.push_back(py);
			// -grad of T = -5 + 25 (1 - exp(-x/0.18)) (1 - exp(-y/0.14))
			const double ex = std::exp(-px / 0.18), ey = std::exp(-py / 0.14);
			u.push_back(-25 * ex / 0.18 * (1 - ey));
			v.push_back(-25 * (1 - ex) * ey / 0.14);
		}
	PlotvaneTest::FieldModel model(x, y, u, v);
	using M = PLV::AbstractVectorFieldSeriesModel;
	model.setData(QString("Wall corner: heat flux"), 0);
	model.setAxisData(QString("x [$unit]"), PLV::AbstractChartModel::XAxis, 2);
	model.setAxisData(QString("y [$unit]"), PLV::AbstractChartModel::YAxis, 2);
	model.setAxisData(QString("Magnitude [$unit]"), PLV::AbstractChartModel::Y2Axis, 2);
	model.setSeriesData(false, 0, M::VectorFieldRasterEnabled);
	model.setSeriesData(0.15, 0, M::VectorFieldArrowScaleFactor);
	model.setSeriesData(22.0, 0, M::VectorFieldMaximumArrowLength);

	PLV::Chart chart;
	chart.resize(900, 620);
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 1u);
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	const QString file = screenshotDir() + "/plotvane-chart-vectorfield-offscreen.png";
	ASSERT_TRUE(VallornGuiTest::renderToPng(&chart, file));
	VallornGuiTest::screenshot(&chart, "plotvane-chart-vectorfield");
}

/*! Monthly moisture content of two layers as grouped bars over month labels. */
TEST(ChartScreenshot, GroupedBarsOverMonths) {
	PLV::BarSeriesContentModel model;
	const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
	std::vector<KOR::UnitVector> values;
	for (int m = 0; m < 12; ++m) {
		const double season = std::cos(2 * 3.14159265 * m / 12);
		const std::vector<double> layer = {12 + 6 * season, 5 + 2 * season};
		values.push_back(KOR::UnitVector(layer.begin(), layer.end(), KOR::Unit("kg/m3")));
	}
	model.setValues(months, values, "Moisture content");
	model.setData(QString("Monthly mean moisture content"), 0);
	model.setAxisData(QString("Moisture content [$unit]"), PLV::AbstractChartModel::YAxis, 2);
	model.setValueColor(0, QColor(70, 110, 180));
	model.setValueColor(1, QColor(220, 150, 60));
	model.setAxisData(QString("Month"), PLV::AbstractChartModel::XAxis, 2);
	model.setAxisData(12, PLV::AbstractChartModel::XAxis, 14);		// a label per month
	model.setAxisData(0, PLV::AbstractChartModel::XAxis, 13);

	PLV::Chart chart;
	chart.resize(900, 500);
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 1u);
	const QString file = screenshotDir() + "/plotvane-chart-bars-offscreen.png";
	ASSERT_TRUE(VallornGuiTest::renderToPng(&chart, file));

	// what the picture shows: the titles, and per month two bars as high as the layers' values
	EXPECT_EQ(chart.title().text(), QString("Monthly mean moisture content"));
	// (the unit's characters are joined so that it does not break; the joiners show nothing)
	EXPECT_EQ(chart.axisTitle(QwtPlot::yLeft).text().remove(QChar(0x2060)), QString("Moisture content [kg/m3]"));
	EXPECT_EQ(chart.axisTitle(QwtPlot::xBottom).text(), QString("Month"));
	chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	const QImage canvas = chart.canvas()->grab().toImage();
	const QwtScaleMap y = chart.canvasMap(QwtPlot::yLeft);
	const QColor colours[2] = {QColor(70, 110, 180), QColor(220, 150, 60)};
	for (int layer = 0; layer < 2; ++layer) {
		SCOPED_TRACE(layer);
		auto near = [&](const QColor & p) {
			return std::abs(p.red() - colours[layer].red()) < 12 && std::abs(p.green() - colours[layer].green()) < 12
				   && std::abs(p.blue() - colours[layer].blue()) < 12;
		};
		// the columns in the layer's colour, grouped into bars, each with its highest filled row
		std::vector<int> tops;
		int lastColumn = -2;
		for (int x = 0; x < canvas.width(); ++x) {
			int top = -1;
			for (int row = 0; row < canvas.height() && top < 0; ++row)
				if (near(canvas.pixelColor(x, row)))
					top = row;
			if (top < 0)
				continue;
			if (x > lastColumn + 1)
				tops.push_back(top);
			tops.back() = std::min(tops.back(), top);
			lastColumn = x;
		}
		ASSERT_EQ(tops.size(), 12u);
		for (int m = 0; m < 12; ++m) {
			const double season = std::cos(2 * 3.14159265 * m / 12);
			const double expected = layer == 0 ? 12 + 6 * season : 5 + 2 * season;
			EXPECT_NEAR(y.invTransform(tops[m]), expected, 0.15) << months[m].toStdString();
		}
	}
	VallornGuiTest::screenshot(&chart, "plotvane-chart-bars");
}
