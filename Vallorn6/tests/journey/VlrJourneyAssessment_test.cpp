/*	Journey J1: a user opens the shipped example ExteriorWall through the File menu, starts the
	console solver from the simulation view, waits for the run and opens the assessment report
	(Reports menu). The report's verdicts on moisture accumulation, frost and the 80 % mould test
	equal what the rules of the assessments give when applied here to the run's result files:

	- moisture accumulation: yearly moisture mass v of the whole wall; rate r(k) = (v(k) - v(k-1))
	  / v(k-1); steady at the first year with r below 1 %, drying when every rate is negative;
	- frost: at the last output time, the elements with a positive ice criterion integral form
	  runs along the wall; none: the wall passes;
	- mould, 80 % test: any relative humidity above 80 % at the inner surface in the last year.
*/
#include <algorithm>
#include <cmath>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QTest>

#include <KOR_Path.h>
#include <MORVA_GeoFile.h>

#include <VALLORN_Project.h>

#include "VlrJourneySupport.h"
#include "VlrMainWindow.h"
#include "VlrReportSettings.h"
#include "VlrSettings.h"
#include "VlrSimulationStartWidget.h"

using namespace VlrJourney;

namespace {

const double SECONDS_PER_YEAR = 31536000;

/*! The two verdict lines of the moisture accumulation frame for a yearly series. */
struct MoistureVerdict {
	std::vector<double>	rates;
	int					steadyIndex = -1;
	bool				drying = true;
	QString				steadyText;
	QString				resultText;
};

MoistureVerdict moistureVerdict(const std::vector<double> & v, double percentage, double simulatedSeconds) {
	MoistureVerdict m;
	for (std::size_t k = 1; k < v.size(); ++k) {
		const double r = (v[k] - v[k - 1]) / v[k - 1];
		m.rates.push_back(r);
		if (r < percentage / 100) {
			m.steadyIndex = int(k);
			break;
		}
	}
	for (double r : m.rates)
		m.drying = m.drying && r < 0;
	if (m.steadyIndex == -1)
		m.steadyText = "Steady state not reached.";
	else if (m.drying)
		m.steadyText = "The construction is constantly drying";
	else
		m.steadyText = QString("Steady state reached after %1 %2.").arg(m.steadyIndex).arg(m.steadyIndex == 1 ? "year" : "years");
	if (m.steadyIndex != -1)
		m.resultText = "No risk for moisture accumulation.";
	else if (simulatedSeconds / 3600 / 24 / 365 < 10)
		m.resultText = "Extend simulation time up to 10 years.";
	else
		m.resultText = "Moisture increase over 10 years. Risk for moisture accumumlation is given.";
	return m;
}

/*! Runs of neighbouring elements with a positive value: (first, last) column. */
std::vector<std::pair<unsigned int, unsigned int>> frostRuns(const std::vector<double> & cells) {
	std::vector<std::pair<unsigned int, unsigned int>> runs;
	int open = -1;
	for (unsigned int i = 0; i < cells.size(); ++i) {
		if (std::isnan(cells[i]))
			continue;
		if (cells[i] > 0 && open < 0)
			open = int(i);
		else if (cells[i] <= 0 && open >= 0) {
			runs.emplace_back(unsigned(open), i - 1);
			open = -1;
		}
	}
	if (open >= 0)
		runs.emplace_back(unsigned(open), unsigned(cells.size() - 1));
	return runs;
}

} // namespace


class JourneyAssessment : public JourneyFixture {};

TEST_F(JourneyAssessment, J1_exteriorWallRunAndAssessmentReport) {
	// 1. open the example through the File menu
	const QString project = copyExample("ExteriorWall");
	openProjectFromFileMenu(project);
	if (HasFatalFailure())
		return;
	screenshot("J1_01_open");

	// 2. the simulation view, console solver
	ASSERT_NE(showSimulationStartPage(), nullptr);
	screenshot("J1_02_simulation_page");
	const SolverEnd end = runSolverFromStartPage(false, true);
	ASSERT_TRUE(end.ended);
	ASSERT_EQ(end.exitCode, 0) << screenLog(project).toStdString();
	screenshotOfLogDialog("J1_03_run_log");

	// 3. reference values from the result files
	const VALLORN::Project & p = m_window->m_projectHandler.project();
	const double duration = p.init.interval.duration();	// s
	const VlrReportSettings & rs = *m_settings->m_reportSettings;
	ASSERT_TRUE(rs.m_moistAccumulationFromTotal) << "the default assesses the whole wall";

	const ResultSeries yearly = readResult(project, "Internal_MoistMassIntegral.v6o");
	ASSERT_GE(yearly.times.size(), 2u) << "a year of results holds its start and its end";
	EXPECT_EQ(yearly.valueUnit, "kg/m2") << "the mass per square metre of the wall";
	EXPECT_DOUBLE_EQ(yearly.times.back(), duration);
	const MoistureVerdict moisture = moistureVerdict(yearly.firstColumn(), rs.m_moistureAccumulationCheckPercentage, duration);
	ASSERT_FALSE(moisture.rates.empty());
	// the yearly mass is the hourly mass at the year's end
	const ResultSeries hourly = readResult(project, "Internal_MoistMassIntegral_1h.v6o");
	ASSERT_FALSE(hourly.times.empty());
	EXPECT_DOUBLE_EQ(hourly.times.back(), duration);
	EXPECT_NEAR(hourly.values.back().front(), yearly.values.back().front(), 1e-6 * std::fabs(yearly.values.back().front()));

	const ResultSeries ice = readResult(project, "Internal_IceCheckIntegral.v6o");
	ASSERT_FALSE(ice.times.empty());
	MORVA::GeoFile geo;
	const QString geoPath = QFileInfo(QString::fromStdString(ice.file)).dir().absoluteFilePath(QString::fromStdString(ice.geoFile));
	ASSERT_NO_THROW(geo.read(KOR::Path(geoPath.toStdString())));
	ASSERT_GE(geo.m_xWidths.size(), 2u);
	std::vector<double> cells(geo.m_xWidths.size(), std::numeric_limits<double>::quiet_NaN());
	for (std::size_t c = 0; c < ice.indices.size(); ++c) {
		ASSERT_LT(ice.indices[c], geo.m_elements.size());
		cells[geo.m_elements[ice.indices[c]].i] = ice.values.back()[c];
	}
	const std::vector<std::pair<unsigned int, unsigned int>> runs = frostRuns(cells);

	const ResultSeries rh = readResult(project, "Internal_MouldCheckRH.v6o");
	ASSERT_FALSE(rh.times.empty());
	const double rhFactor = rh.valueUnit == "%" ? 1 : 100;	// "%" or a fraction
	// the last year (t_end - 1 a, t_end]; the first time point is the initial state, no result
	const double lastYearStart = std::max(0.0, rh.times.back() - SECONDS_PER_YEAR);
	double maxRh = -1;
	int lastYearValues = 0, above80 = 0;
	for (std::size_t i = 1; i < rh.times.size(); ++i)
		if (rh.times[i] > lastYearStart) {
			const double v = rh.values[i].front() * rhFactor;
			maxRh = std::max(maxRh, v);
			++lastYearValues;
			above80 += v > 80 ? 1 : 0;
		}
	ASSERT_GE(maxRh, 0);
	double frostHours = 0;
	for (double v : cells)
		if (v > frostHours)
			frostHours = v;

	// 4. the assessment report (Reports menu)
	QString text;
	ASSERT_TRUE(withReportPreview("actionReportsOutputData", [&](QDialog * preview, Wendle::Report * report) {
		screenshot(preview, "J1_04_assessment_report");
		text = reportText(report);
		// the user leaves only the assessments in the report to see them on the first page
		for (QCheckBox * c : preview->findChildren<QCheckBox *>())
			if (c->isChecked() && (c->text() == "Project information" || c->text() == "Solver data" ||
								   c->text() == "Construction sketch"))
				QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(8, c->height() / 2));
		QApplication::processEvents();
		screenshot(preview, "J1_05_assessment_pages");
	}));
	ASSERT_FALSE(text.isEmpty());
	const std::string shown = text.toStdString();
	EXPECT_FALSE(text.contains("No output data available")) << shown;

	// moisture accumulation
	EXPECT_TRUE(text.contains("Moisture accumulation check")) << shown;
	EXPECT_TRUE(text.contains("Calculation finished")) << shown;
	EXPECT_TRUE(text.contains(moisture.steadyText)) << "expected '" << moisture.steadyText.toStdString()
		<< "' for the yearly rate " << moisture.rates.front() * 100 << " %\n" << shown;
	EXPECT_TRUE(text.contains(moisture.resultText)) << moisture.resultText.toStdString() << "\n" << shown;
	// the yearly changes the verdict rests on
	QLocale plain;
	plain.setNumberOptions(QLocale::OmitGroupSeparator);
	EXPECT_TRUE(text.contains("Yearly change of the moisture content")) << shown;
	const std::vector<double> v = yearly.firstColumn();
	for (std::size_t k = 1; k < v.size(); ++k) {
		const QString line = QString::fromUtf8("Year %1: %2 % (%3 kg/m\u00b2 to %4 kg/m\u00b2)").arg(k).arg(plain.toString(100 * moisture.rates[k - 1], 'f', 2))
			.arg(plain.toString(v[k - 1], 'f', 3)).arg(plain.toString(v[k], 'f', 3));
		EXPECT_TRUE(text.contains(line)) << "expected '" << line.toStdString() << "'\n" << shown;
	}

	// frost
	EXPECT_TRUE(text.contains("Check for frost risk")) << shown;
	EXPECT_FALSE(text.contains("Error in freezing assessment.")) << shown;
	if (runs.empty()) {
		EXPECT_TRUE(text.contains("No area with frost risk found.")) << shown;
		EXPECT_TRUE(text.contains("The construction fulfils the frost criterion.")) << shown;
	}
	else {
		const QString count = runs.size() == 1 ? QString("One area") : runs.size() == 2 ? QString("Two areas")
							: QString("%1 areas").arg(runs.size());
		EXPECT_TRUE(text.contains(count + " with frost risk found.")) << shown;
		for (const std::pair<unsigned int, unsigned int> & r : runs) {
			double pos = 0, thickness = 0;
			for (unsigned int i = 0; i < r.first; ++i)
				pos += geo.m_xWidths[i];
			for (unsigned int i = r.first; i <= r.second; ++i)
				thickness += geo.m_xWidths[i];
			EXPECT_TRUE(text.contains(QLocale().toString(pos * 1000, 'f', 1))) << pos << "\n" << shown;
			EXPECT_TRUE(text.contains(QLocale().toString(thickness * 1000, 'f', 1))) << thickness << "\n" << shown;
		}
	}

	const QString hours = QString("Longest time in which the frost criterion held at one place: %1 h.")
		.arg(QString::number(frostHours, 'f', 0));
	EXPECT_TRUE(text.contains(hours)) << "expected '" << hours.toStdString() << "'\n" << shown;

	// mould, 80 % test
	const QString figures = QString("Highest relative humidity at the inner surface in the last year: %1 %. "
									"%2 of %3 hourly values lie above 80 %.")
		.arg(QLocale().toString(maxRh, 'f', 1)).arg(above80).arg(lastYearValues);
	EXPECT_TRUE(text.contains(figures)) << "expected '" << figures.toStdString() << "'\n" << shown;
	EXPECT_TRUE(text.contains("Check for mould risk at inner surface")) << shown;
	EXPECT_FALSE(text.contains("Mould risk check is disabled")) << shown;
	EXPECT_FALSE(text.contains("Data not valid.")) << shown;
	if (maxRh > 80)
		EXPECT_TRUE(text.contains("At least one value is higher than 80% RH. Mould growth is possible.")) << maxRh << "\n" << shown;
	else
		EXPECT_TRUE(text.contains("No value is higher than 80%. Mould growth is very unlikely.")) << maxRh << "\n" << shown;

	// the figures of the run, for the record
	std::cout << "J1: yearly moisture mass " << yearly.values.front().front() << " -> " << yearly.values.back().front()
			  << " kg, rate " << moisture.rates.front() * 100 << " %/a; frost runs " << runs.size()
			  << ", longest frost criterion " << frostHours << " h; max. RH inner surface in the last year " << maxRh
			  << " %, " << above80 << " of " << lastYearValues << " hourly values above 80 %" << std::endl;
}
