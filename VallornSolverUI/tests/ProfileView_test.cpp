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
	EXPECT_EQ(m.view.m_modelProfile1->seriesData(0, AbstractLineSeriesModel::SeriesTitle).toString(), "Temperatures [C]");
	EXPECT_EQ(m.view.m_modelProfile1->seriesData(4, AbstractLineSeriesModel::SeriesTitle).toString(),
			  "Min. Relative Humidity [%]");
	EXPECT_TRUE(m.view.m_modelProfile1->seriesData(0, AbstractLineSeriesModel::SeriesLeftAxis).toBool());
	EXPECT_FALSE(m.view.m_modelProfile1->seriesData(3, AbstractLineSeriesModel::SeriesLeftAxis).toBool());
	EXPECT_EQ(penColor(m.view.m_modelProfile1, 0), QColor("#b02020"));
	EXPECT_EQ(penColor(m.view.m_modelProfile1, 2), QColor("#a00000"));
	EXPECT_EQ(penColor(m.view.m_modelProfile1, 3), QColor("#00BFFF"));
	EXPECT_EQ(m.view.m_modelProfile1->seriesData(1, AbstractLineSeriesModel::SeriesPen).value<QPen>().style(), Qt::DashLine);
	EXPECT_EQ(penColor(m.view.m_modelProfile2, 0), QColor("#0000CD"));
	EXPECT_EQ(penColor(m.view.m_modelProfile2, 1), QColor("#191970"));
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
