/*	The chart widget as a user sees it: a year of hourly air temperature (left axis) and
	relative humidity (right axis) of the example climate on a date-time x axis, with a
	marker and the legend inside the canvas. Saved as "plotvane-chart-climate.png" from the offscreen renderer, and through
	the screenshot helper under scripts/gui-screenshots.sh.
*/
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QImage>

#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <ZELM_ClimateDataLoader.h>

#include <Plv_Chart.h>
#include <Plv_LegendItem.h>
#include <Plv_LineSeries.h>
#include <Plv_LineSeriesContentModel.h>
#include <Plv_Marker.h>

#include <VallornGuiTestSupport.h>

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

	PLV::Chart chart;
	chart.resize(1000, 500);
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 2u);
	ASSERT_EQ(chart.markerCount(), 1u);
	ASSERT_NE(chart.legendItem(), nullptr);
	EXPECT_TRUE(chart.axis(PLV::ChartAxis::BottomAxis)->isDateTime());

	const QString dir = qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR")
		? qEnvironmentVariable("VALLORN_SCREENSHOT_DIR") : QDir::tempPath();
	const QString file = dir + "/plotvane-chart-climate-offscreen.png";
	ASSERT_TRUE(VallornGuiTest::renderToPng(&chart, file));
	QImage img(file);
	ASSERT_FALSE(img.isNull());
	VallornGuiTest::screenshot(&chart, "plotvane-chart-climate");
}
