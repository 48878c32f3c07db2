/*	Tests of the profile page on a model set up from an example (not run): the cache filled by
	forced progress calls, the series and pens of the first update, the time unit of the
	integral chart as the run goes on, the progress bar, and a two-dimensional construction.
*/
#include <algorithm>
#include <cmath>
#include <limits>

#include <QLabel>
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


// The envelopes hold the extremes of every accepted step, not of the steps that happened to
// fall on a (wall-clock throttled) cache update: a spike between two redraws is kept.
TEST(ProfileView, EnvelopesHoldEveryStepWhateverTheRedrawTiming) {
	SetUpModel m("Wall1D");
	MonitoringSolverFramework & fw = m.thread.framework();
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = fw.profileSetup();
	ASSERT_EQ(setup.profiles.size(), 1u);
	ASSERT_GE(setup.temperatureIndex, 0);
	ASSERT_GE(setup.relativeHumidityIndex, 0);
	ASSERT_GE(setup.moistureMassDensityIndex, 0);
	// the test plays the integrator: it writes the states of each step into the model's table
	VALLORN_MODEL::ValueTable & states = const_cast<VALLORN_MODEL::ValueTable &>(*setup.elementStates);
	const std::vector<unsigned int> & elements = setup.profiles[0].elementIndices;
	const std::size_t n = elements.size();
	ASSERT_GE(n, 2u);
	const auto setStates = [&](double step) {
		for (std::size_t k = 0; k < n; ++k) {
			VALLORN_MODEL::ValueRow s = states[elements[k]];
			// element k follows its own curve, so the extremes fall on different steps
			const double phase = step + double(k);
			s[std::size_t(setup.temperatureIndex)] = 273.15 + 10 + 20 * std::sin(phase);
			s[std::size_t(setup.relativeHumidityIndex)] = 0.5 + 0.4 * std::cos(phase);
			s[std::size_t(setup.moistureMassDensityIndex)] = 5 + std::sin(2 * phase);
		}
	};

	struct Extremes { std::vector<double> lo, hi; };
	Extremes T{ std::vector<double>(n, 1e300), std::vector<double>(n, -1e300) }, RH = T, W = T;
	const auto note = [&]() {
		for (std::size_t k = 0; k < n; ++k) {
			const VALLORN_MODEL::ConstValueRow s = states[elements[k]];
			const double v[3] = { s[std::size_t(setup.temperatureIndex)] - 273.15,
								  s[std::size_t(setup.relativeHumidityIndex)] * 100,
								  s[std::size_t(setup.moistureMassDensityIndex)] };
			Extremes * e[3] = { &T, &RH, &W };
			for (int q = 0; q < 3; ++q) {
				e[q]->lo[k] = std::min(e[q]->lo[k], v[q]);
				e[q]->hi[k] = std::max(e[q]->hi[k], v[q]);
			}
		}
	};

	VallornTest::CapturingMessageHandler quiet;
	// one redraw at the start, then 200 steps of which the redraw throttle lets none through
	// (a slow machine between two redraws), outputs every tenth step, then the next redraw
	setStates(0);
	note();
	fw.m_lastUpdateTime = MonitoringSolverFramework::FORCED_UPDATE;
	fw.writeProgress(0, false);
	for (int i = 1; i <= 200; ++i) {
		setStates(0.1 * i);
		note();
		fw.m_lastUpdateTime = std::numeric_limits<double>::max() / 2;	// not due yet
		fw.writeProgress(60.0 * i, i % 10 == 0);
	}
	ASSERT_EQ(fw.m_profileTimes.size(), 1u) << "no redraw in between";
	setStates(20.05);
	note();
	fw.m_lastUpdateTime = MonitoringSolverFramework::FORCED_UPDATE;
	fw.writeProgress(60.0 * 201, false);
	ASSERT_EQ(fw.m_profileTimes.size(), 2u);

	QMutexLocker lock(&fw.m_cacheMutex);
	const MonitoringSolverFramework::ProfileRecord & r = fw.m_profiles[0];
	using MSF = MonitoringSolverFramework;
	for (std::size_t k = 0; k < n; ++k) {
		SCOPED_TRACE(k);
		EXPECT_DOUBLE_EQ(r.m_values[MSF::PV_MinTemperature][k], T.lo[k]);
		EXPECT_DOUBLE_EQ(r.m_values[MSF::PV_MaxTemperature][k], T.hi[k]);
		EXPECT_DOUBLE_EQ(r.m_values[MSF::PV_MinRelativeHumidity][k], RH.lo[k]);
		EXPECT_DOUBLE_EQ(r.m_values[MSF::PV_MaxRelativeHumidity][k], RH.hi[k]);
		EXPECT_DOUBLE_EQ(r.m_values[MSF::PV_MinMoistureContent][k], W.lo[k]);
		EXPECT_DOUBLE_EQ(r.m_values[MSF::PV_MaxMoistureContent][k], W.hi[k]);
	}
	// 200 steps over 20 rad: every element saw both extremes of its temperature curve
	EXPECT_NEAR(r.m_values[MSF::PV_MinTemperature][0], -10, 1e-2);
	EXPECT_NEAR(r.m_values[MSF::PV_MaxTemperature][0], 30, 1e-2);
	// the current profile is that of the last step
	EXPECT_NEAR(r.m_values[MSF::PV_Temperature][0], 10 + 20 * std::sin(20.05), 1e-9);
}


struct ProgressLineCase {
	const char *	name;
	const char *	line;
	const char *	shown;	// empty: the line is not a progress line
};

class ProgressLine : public ::testing::TestWithParam<ProgressLineCase> {};

TEST_P(ProgressLine, FieldsAreNamed) {
	EXPECT_EQ(Solver1DProfileView::progressText(QString::fromUtf8(GetParam().line)).toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Lines, ProgressLine, ::testing::Values(
	ProgressLineCase{ "withDate", "305.708 d   02.11.20 17:00:00 5.505 s     55.536 d/s   60.100 d/s   1.023 min",
		"Simulated time: 305.708 d (02.11.20 17:00:00)   Elapsed time: 5.505 s   "
		"Mean speed: 55.536 d/s   Current speed: 60.100 d/s   Time left: 1.023 min" },
	ProgressLineCase{ "timeLeftUnknownIntermediate", "  2.000 h   01.01.20 02:00:00   120 ms       16.667 h/s   16.667 h/s   --- *",
		"Simulated time: 2.000 h (01.01.20 02:00:00)   Elapsed time: 120 ms   "
		"Mean speed: 16.667 h/s   Current speed: 16.667 h/s   Time left: unknown" },
	ProgressLineCase{ "withoutDate", "1.500 a 3.000 min 182.500 d/s 180.000 d/s 2.000 s",
		"Simulated time: 1.500 a   Elapsed time: 3.000 min   "
		"Mean speed: 182.500 d/s   Current speed: 180.000 d/s   Time left: 2.000 s" },
	ProgressLineCase{ "header", "Simtime     Simdate           Realtime    MeanSpeed    CurrentSpeed ETC", "" },
	ProgressLineCase{ "message", "Writing outputs.", "" }
), [](const ::testing::TestParamInfo<ProgressLineCase> & i) { return std::string(i.param.name); });

TEST(ProfileView, LastLineShowsNamedFieldsOrTheLineItself) {
	Solver1DProfileView view;
	view.setLastLine("10.000 d 11.01.20 00:00:00 1.000 s 10.000 d/s 10.000 d/s 35.500 s");
	EXPECT_TRUE(view.m_labelProgress->text().startsWith("Simulated time: 10.000 d (11.01.20 00:00:00)"))
		<< view.m_labelProgress->text().toStdString();
	view.setLastLine("Simulation finished.");
	EXPECT_EQ(view.m_labelProgress->text(), QString("Simulation finished."));
}
