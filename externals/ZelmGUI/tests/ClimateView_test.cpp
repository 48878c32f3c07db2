/*	The preview charts of a station's climate data. */
#include <QTemporaryDir>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <gtest/gtest.h>

#include "VallornGuiTestSupport.h"
#include "ZelmGUITestSupport.h"
#include "ZelmGUI_ClimateViewWidget.h"
#include "ZelmGUI_StationInformation.h"

using namespace ZELMGUI;
typedef ZELM::ClimateDataLoader Loader;

namespace {

StationInformation exampleStation() {
	StationInformation s("en");
	s.readInfo(QFileInfo(ZelmGUITest::exampleClimateFile()), CS_FILE_ABSOLUTE, true, false);
	return s;
}

/*! A record with the given loader, as if read from the file name. */
StationInformation stationWith(const Loader & loader, const QString & fileName) {
	StationInformation s("en");
	s.m_loader = loader;
	s.m_loader.checkData();
	s.m_fileInfo = QFileInfo(fileName);
	s.m_hasData = true;
	return s;
}

TEST(ClimateView, exampleMeanTemperatureAndRain) {
	ClimateViewWidget view;
	EXPECT_FALSE(view.chart(Loader::CQ_TEMPERATURE)->isVisibleTo(&view));
	StationInformation s = exampleStation();
	view.setClimate(s);

	// trapezoidal mean of the loader's values over their hourly times (end of each hour)
	const std::vector<double> & T = s.loader().m_data[Loader::CQ_TEMPERATURE];
	double sum = 0;
	for (std::size_t i = 1; i < T.size(); ++i)
		sum += (T[i - 1] + T[i]) / 2 / 24;
	double mean = sum / (8759 / 24.0);
	EXPECT_EQ(view.meanTemperatureText(), QString("%1 \u00b0C").arg(mean, 0, 'f', 2));
	EXPECT_NEAR(mean, 9.4, 0.15);

	EXPECT_EQ(view.curve(Loader::CQ_TEMPERATURE)->dataSize(), 8760u);
	EXPECT_EQ(view.curve(Loader::CQ_DIRECT_RADIATION)->dataSize(), 8760u);
	EXPECT_EQ(view.curve(Loader::CQ_RELATIVE_HUMIDITY)->dataSize(), 8760u);
	// the file's precipitation, 780.1 mm: the trapezoid over the 8759 h between its first and
	// last value (779.25 mm, less half of the last hour's 1.7 mm) per year of them
	EXPECT_EQ(view.curve(Loader::CQ_RAIN)->dataSize(), 8760u);
	EXPECT_EQ(view.rainLoadText(), "779 l/(m\u00b2\u00b7a)");
	QwtPlot * rain = view.chart(Loader::CQ_RAIN);
	EXPECT_TRUE(rain->isVisibleTo(&view));
	EXPECT_DOUBLE_EQ(rain->axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0);
	EXPECT_DOUBLE_EQ(rain->axisScaleDiv(QwtPlot::xBottom).upperBound(), 365);
	EXPECT_EQ(view.curve(Loader::CQ_TEMPERATURE)->sample(0).x(), 1 / 24.0);
}

TEST(ClimateView, constantTemperatureAndRainLoad) {
	Loader l;
	for (auto & series : l.m_data)
		series.assign(8760, 10.0);
	l.m_data[Loader::CQ_RAIN].assign(8760, 0.5);
	ClimateViewWidget view;
	view.setClimate(stationWith(l, "/nonexistent/const.c6b"));
	EXPECT_EQ(view.meanTemperatureText(), "10.00 \u00b0C");
	// 0.5 l/m2h over a year of 8760 h (the 8759 h between first and last point, per year of them)
	EXPECT_EQ(view.rainLoadText(), "4380 l/(m\u00b2\u00b7a)");
}

TEST(ClimateView, rainLoadOfAFileOfSeveralYearsIsTheLoadOfOneYear) {
	// hourly time points over two and over three years, the same rain every hour
	for (int years : { 2, 3 }) {
		SCOPED_TRACE(years);
		Loader l;
		const std::size_t n = std::size_t(years) * 8760;
		for (std::size_t i = 0; i < n; ++i)
			l.m_dataTimePoints.push_back(3600.0 * double(i + 1));
		for (auto & series : l.m_data)
			series.assign(n, 10.0);
		l.m_data[Loader::CQ_RAIN].assign(n, 0.1);
		ClimateViewWidget view;
		view.setClimate(stationWith(l, QString("/nonexistent/years%1.c6b").arg(years)));
		ASSERT_EQ(view.curve(Loader::CQ_RAIN)->dataSize(), n);
		EXPECT_EQ(view.rainLoadText(), "876 l/(m\u00b2\u00b7a)");	// 0.1 l/m2h * 8760 h
	}
}

TEST(ClimateView, sameFileIsNotReadAgain) {
	ClimateViewWidget view;
	StationInformation s = exampleStation();
	view.setClimate(s);
	const QString text = view.meanTemperatureText();
	StationInformation changed = s;
	changed.m_loader.m_data[0].assign(8760, 30.0);
	view.setClimate(changed);
	EXPECT_EQ(view.meanTemperatureText(), text);
}

TEST(ClimateView, noUsableDataGivesEmptyChartsAndNoMeans) {
	Loader l;
	for (auto & series : l.m_data)
		series.assign(8760, Loader::MISSING_VALUE);
	StationInformation s = stationWith(l, "/nonexistent/empty.c6b");
	s.m_hasData = false;
	ClimateViewWidget view;
	view.setClimate(s);
	for (int q : {0, 1, 2, 3, 6, 8})
		EXPECT_EQ(view.curve(q)->dataSize(), 0u) << q;
	// zeros would read like the means of a real climate
	EXPECT_EQ(view.meanTemperatureText(), "---");
	EXPECT_EQ(view.rainLoadText(), "---");

	// no climate at all (nothing chosen in the tree), after one with data
	view.setClimate(stationWith(Loader(), "/nonexistent/other.c6b"));
	view.setClimate(StationInformation());
	EXPECT_EQ(view.meanTemperatureText(), "---");
	EXPECT_EQ(view.rainLoadText(), "---");
}

TEST(ClimateView, shortDataAndSingleTimePoint) {
	Loader shortData;
	for (auto & series : shortData.m_data)
		series.assign(100, 10.0); // shorter than the 8760 hours of data without time points
	ClimateViewWidget view;
	view.setClimate(stationWith(shortData, "/nonexistent/short.c6b"));
	EXPECT_EQ(view.curve(Loader::CQ_TEMPERATURE)->dataSize(), 0u);
	EXPECT_EQ(view.meanTemperatureText(), "0.00 \u00b0C");

	Loader single;
	single.m_dataTimePoints = {3600};
	for (auto & series : single.m_data)
		series.assign(1, 10.0);
	view.setClimate(stationWith(single, "/nonexistent/single.c6b"));
	EXPECT_EQ(view.meanTemperatureText(), "0.00 \u00b0C");
	// the time axis stays 0 .. 365 d once fixed
	EXPECT_DOUBLE_EQ(view.chart(0)->axisScaleDiv(QwtPlot::xBottom).upperBound(), 365);
}

struct SpanCase {
	friend void PrintTo(const SpanCase & c, std::ostream * os) { *os << c.hours << " h"; }
	std::size_t		hours;
	const char *	meanCaption;
	const char *	rainCaption;
	const char *	rain;		// 0.5 l/(m2 h) over the span
};

class ClimateViewSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(ClimateViewSpan, dataOfLessThanAYearShowTheNumbersOfTheirSpan) {
	const SpanCase & c = GetParam();
	Loader l;
	for (std::size_t i = 0; i < c.hours; ++i)
		l.m_dataTimePoints.push_back(3600.0 * double(i + 1));
	for (auto & series : l.m_data)
		series.assign(c.hours, 10.0);
	l.m_data[Loader::CQ_RAIN].assign(c.hours, 0.5);
	ClimateViewWidget view;
	view.setClimate(stationWith(l, QString("/nonexistent/span%1.c6b").arg(c.hours)));
	EXPECT_EQ(view.meanTemperatureCaption(), QString::fromUtf8(c.meanCaption));
	EXPECT_EQ(view.meanTemperatureText(), "10.00 \u00b0C");
	EXPECT_EQ(view.rainLoadCaption(), QString::fromUtf8(c.rainCaption));
	EXPECT_EQ(view.rainLoadText(), QString::fromUtf8(c.rain));
}

INSTANTIATE_TEST_SUITE_P(Table, ClimateViewSpan, ::testing::Values(
	SpanCase{ 120, "Mean temperature over 5 days:", "Rain load over 5 days:", "60.0 l/m\u00b2" },
	SpanCase{ 24, "Mean temperature over 1 day:", "Rain load over 1 day:", "12.0 l/m\u00b2" },
	SpanCase{ 36, "Mean temperature over 36 hours:", "Rain load over 36 hours:", "18.0 l/m\u00b2" },
	SpanCase{ 60, "Mean temperature over 2.5 days:", "Rain load over 2.5 days:", "30.0 l/m\u00b2" },
	// a year and more: per year
	SpanCase{ 8760, "Annual mean temperature:", "Annual rain load:", "4380 l/(m\u00b2\u00b7a)" },
	SpanCase{ 2 * 8760, "Annual mean temperature:", "Annual rain load:", "4380 l/(m\u00b2\u00b7a)" }),
	[](const ::testing::TestParamInfo<SpanCase> & i) { return std::to_string(i.param.hours) + "hours"; });

} // namespace
