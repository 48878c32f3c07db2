/*	Tests of the profile page on a model set up from an example (not run): the cache filled by
	forced progress calls, the series and pens of the first update, the time unit of the
	integral chart as the run goes on, the progress bar, and a two-dimensional construction.
*/
#include <QMutexLocker>
#include <QPen>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <Plv_Chart.h>
#include <Plv_LineSeriesContentModel.h>

#include "Solver1DProfileView.h"
#include "SolverUITestSupport.h"

using namespace SolverUITest;
using PLV::AbstractChartModel;
using PLV::AbstractLineSeriesModel;

namespace {

/*! A model set up (not run) from an example, and a profile view on its framework. */
struct SetUpModel {
	explicit SetUpModel(const std::string & name) : example(name) {
		args = parsedArgs({ "VallornSolverUI", "--num-threads=1", example.project() });
		VallornTest::CapturingMessageHandler quiet;
		thread.setupDirectories(*args);
		thread.model().init(*args);
		view.setDataSource(&thread.framework());
	}
	/*! One forced cache update at t, then the view's update. */
	void update(double t) {
		MonitoringSolverFramework & fw = thread.framework();
		fw.m_lastUpdateTime = MonitoringSolverFramework::FORCED_UPDATE;
		{
			VallornTest::CapturingMessageHandler quiet;
			fw.writeProgress(t, false);
		}
		QMutexLocker lock(&fw.m_cacheMutex);
		view.updateProfiles(t);
	}
	ExampleCopy								example;
	std::unique_ptr<VALLORN::ArgParser>		args;
	SolverThread							thread;
	Solver1DProfileView						view;
};

QColor penColor(const PLV::LineSeriesContentModel * m, int series) {
	return m->seriesData(series, AbstractLineSeriesModel::SeriesPen).value<QPen>().color();
}

} // namespace


TEST(ProfileView, SeriesPensUnitsAndProgressOfAOneDimensionalWall) {
	SetUpModel m("Wall1D");
	const double end = m.thread.framework().profileSetup().endTime;
	ASSERT_GT(end, 3600.0);
	EXPECT_EQ(m.view.m_progressBar->value(), 0);

	m.update(60);
	// temperatures, then relative humidities on the right axis; moisture; its integral
	ASSERT_EQ(m.view.m_modelProfile1->seriesCount(), 6);
	ASSERT_EQ(m.view.m_modelProfile2->seriesCount(), 3);
	ASSERT_EQ(m.view.m_modelIntegral->seriesCount(), 1);
	// the legend names each line (quantity, current profile or envelope); the axes carry the units
	// (in two legend columns: temperature beside humidity, row by row current, minimum, maximum)
	const char * titles1[] = { "Temperature", "Relative humidity", "Temperature, minimum",
							   "Relative humidity, minimum", "Temperature, maximum", "Relative humidity, maximum" };
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(m.view.m_modelProfile1->seriesData(i, AbstractLineSeriesModel::SeriesTitle).toString(), titles1[i]);
	EXPECT_EQ(m.view.m_modelProfile2->seriesData(2, AbstractLineSeriesModel::SeriesTitle).toString(),
			  "Moisture content, maximum");
	EXPECT_TRUE(m.view.m_modelProfile1->data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_TRUE(m.view.m_modelProfile2->data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_FALSE(m.view.m_modelIntegral->data(AbstractChartModel::LegendVisible).toBool());
	// current profile solid, minimum dashed, maximum dotted, on both profile charts
	const Qt::PenStyle styles[] = { Qt::SolidLine, Qt::DashLine, Qt::DotLine };
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(m.view.m_modelProfile1->seriesData(i, AbstractLineSeriesModel::SeriesPen).value<QPen>().style(),
				  styles[i / 2]) << i;
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(m.view.m_modelProfile2->seriesData(i, AbstractLineSeriesModel::SeriesPen).value<QPen>().style(),
				  styles[i]) << i;
	EXPECT_EQ(m.view.m_modelProfile1->data(AbstractChartModel::LegendMaxColumns).toInt(), 2);
	for (int i = 0; i < 6; ++i) {
		// temperatures on the left axis in red, humidities on the right in blue
		const bool temperature = i % 2 == 0;
		EXPECT_EQ(m.view.m_modelProfile1->seriesData(i, AbstractLineSeriesModel::SeriesLeftAxis).toBool(), temperature) << i;
		EXPECT_EQ(penColor(m.view.m_modelProfile1, i), QColor(temperature ? "#b02020" : "#1E90FF")) << i;
	}
	EXPECT_EQ(penColor(m.view.m_modelProfile2, 0), QColor("#0000CD"));
	EXPECT_EQ(penColor(m.view.m_modelProfile2, 1), QColor("#0000CD"));
	EXPECT_EQ(m.view.m_modelIntegral->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText).toString(),
			  "Time [s]");
	EXPECT_FALSE(m.view.m_chartProfile2->isHidden());

	// past 180 s the integral's times are minutes, past 1800 s hours
	struct Step { double t; const char * unit; double factor; };
	const Step steps[] = { { 200, "min", 60 }, { 1200, "min", 60 }, { 2000, "h", 3600 } };
	std::vector<double> times = { 60 };
	for (const Step & s : steps) {
		SCOPED_TRACE(s.t);
		m.update(s.t);
		times.push_back(s.t);
		EXPECT_EQ(m.view.m_modelIntegral->axisData(AbstractChartModel::XAxis, AbstractChartModel::AxisTitleText).toString(),
				  QString("Time [%1]").arg(s.unit));
		const double * x = m.view.m_modelIntegral->xValues(0);
		ASSERT_EQ(m.view.m_modelIntegral->seriesData(0, AbstractLineSeriesModel::SeriesValueCount).toInt(),
				  static_cast<int>(times.size()));
		for (std::size_t i = 0; i < times.size(); ++i)
			EXPECT_NEAR(x[i], times[i] / s.factor, 1e-9);
	}
	// the series were made once; the profiles keep their positions
	EXPECT_EQ(m.view.m_modelProfile1->seriesCount(), 6);

	m.update(end / 2);
	EXPECT_EQ(m.view.m_progressBar->value(), 500);
	m.update(end * 1.01);
	EXPECT_EQ(m.view.m_progressBar->value(), 1000);
}


TEST(ProfileView, TwoDimensionalSectionMovesOnlyTheProgressBar) {
	SetUpModel m("Section2D");
	const double end = m.thread.framework().profileSetup().endTime;
	EXPECT_EQ(m.thread.framework().profileSetup().geometryType, 2);
	m.update(end / 4);
	EXPECT_EQ(m.view.m_progressBar->value(), 250);
	EXPECT_EQ(m.view.m_modelProfile1->seriesCount(), 0);
	EXPECT_EQ(m.view.m_modelIntegral->seriesCount(), 0);
	EXPECT_TRUE(m.thread.framework().m_profiles.empty());
	EXPECT_EQ(m.thread.framework().m_profileTimes.size(), 1u);
}
