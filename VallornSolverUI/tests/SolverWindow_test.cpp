/*	Tests of the solver window with its worker thread, on copies of the example projects:
	a complete run (profiles, counters, throttled cache, statistics text, messages of the GUI
	thread during the statistics), Abort, Close, close-on-exit, the restart listing, a
	two-dimensional construction, many updates between redraws, and a window destroyed
	during its run.
*/
#include <cmath>
#include <fstream>
#include <sstream>
#include <mutex>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <gui/VallornGuiTestSupport.h>

#include <KOR_MessageHandler.h>

#include <TIVANO_IntegratorSundialsCVODE.h>

#include "GUIMessageHandler.h"
#include "qlevchartwidget.h"
#include "qlevdefaultchartseries.h"
#include "Solver1DProfileView.h"
#include "SolverUITestSupport.h"

using namespace SolverUITest;
typedef MonitoringSolverFramework MSF;

namespace {

/*! Last data line of a result file. */
std::vector<double> lastRow(const std::filesystem::path & file) {
	const std::vector<std::vector<double> > rows = VallornTest::resultFileRows(file);
	return rows.empty() ? std::vector<double>() : rows.back();
}

/*! Last data line of the integrator's statistics table: time, steps, rhs evaluations, linear
	set-ups, nonlinear iterations, convergence failures, error test failures, order, step size.
*/
std::vector<double> lastStatisticsRow(const std::filesystem::path & file) {
	std::ifstream in(file);
	std::string line, last;
	while (std::getline(in, line))
		if (!line.empty() && line.find("Time") == std::string::npos)
			last = line;
	std::istringstream strm(last);
	std::vector<double> row;
	double v;
	while (strm >> v)
		row.push_back(v);
	return row;
}

} // namespace


// A complete run of Wall1D, watched as a user watches it.
TEST(SolverWindow, Wall1DRunProfilesCountersAndThrottledCache) {
	ExampleCopy example("Wall1D");
	QElapsedTimer sinceConstruction;
	sinceConstruction.start();
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;

	// cache updates timed where they are emitted
	std::vector<qint64> emitted;
	std::mutex emittedMutex;
	QObject::connect(w.m_solverThread, &SolverThread::cacheUpdated, w.m_solverThread, [&]() {
		std::lock_guard<std::mutex> lock(emittedMutex);
		emitted.push_back(sinceConstruction.elapsed());
	}, Qt::DirectConnection);

	// during the run the tabs of profiles and statistics wait for data; the console is shown
	EXPECT_EQ(w.m_tabWidget->currentIndex(), SolverMainWindow::TAB_CONSOLE);
	EXPECT_FALSE(w.m_tabWidget->isTabEnabled(SolverMainWindow::TAB_STATISTICS));
	EXPECT_EQ(w.m_lineEditProjectFile->text(), "Wall1D.v6p");
	EXPECT_TRUE(w.m_lineEditCommandLine->text().contains("-n=1")) << w.m_lineEditCommandLine->text().toStdString();
	EXPECT_FALSE(w.m_lineEditCommandLine->text().contains('\n'));

	// the GUI thread talks while the worker builds its statistics texts
	int probes = 0;
	while (!run.console().contains("Solver thread has finished.") && probes < 100000) {
		KOR::message("gui probe " + std::to_string(probes) + "\n", KOR::MSG_PROGRESS, "[test]", 1);
		++probes;
		QTest::qWait(2);
	}
	ASSERT_TRUE(run.waitFinished());
	const qint64 runTime = sinceConstruction.elapsed();
	EXPECT_EQ(w.exitCode(), 0);
	EXPECT_FALSE(run.console().contains("Run aborted"));
	EXPECT_FALSE(w.m_pushButtonAbort->isEnabled());
	EXPECT_TRUE(w.isVisible());

	// each probe reached the console view, none the statistics text
	const QString console = run.console();
	for (int i = 0; i < probes; i += std::max(1, probes / 50))
		EXPECT_TRUE(console.contains(QString("gui probe %1\n").arg(i)) || console.endsWith(QString("gui probe %1").arg(i)))
			<< "probe " << i;
	EXPECT_FALSE(w.m_plainTextEditCurrentStats->toPlainText().contains("gui probe"));
	EXPECT_TRUE(w.m_plainTextEditCurrentStats->toPlainText().contains("Solver statistics"));
	EXPECT_EQ(QString::fromStdString(w.m_solverThread->framework().m_statisticsText).indexOf("gui probe"), -1);

	// no two cache updates within 300 ms, the first not before 300 ms; a run of a second
	// or more gives at least two (a faster one may give only the first, one of less than
	// 300 ms none: the window then fills the cache once after the run, and shows its
	// statistics and profiles all the same)
	if (runTime >= 1000) {
		EXPECT_GE(emitted.size(), 2u) << "run of " << runTime << " ms";
	}
	EXPECT_TRUE(w.m_tabWidget->isTabEnabled(SolverMainWindow::TAB_STATISTICS)) << "run of " << runTime << " ms";
	EXPECT_EQ(w.m_tabWidget->currentWidget(), w.m_tab1DProfiles) << "run of " << runTime << " ms";
	if (!emitted.empty()) {
		EXPECT_GE(emitted.front(), 300);
	}
	for (std::size_t i = 1; i < emitted.size(); ++i)
		EXPECT_GE(emitted[i] - emitted[i - 1], 300) << "updates " << i - 1 << " and " << i;

	// both tabs are open; the profiles of the one-dimensional wall are shown
	EXPECT_TRUE(w.m_tabWidget->isTabEnabled(w.m_tabWidget->indexOf(w.m_tabSolverStats)));
	EXPECT_EQ(w.m_tabWidget->currentWidget(), w.m_tab1DProfiles);
	EXPECT_EQ(w.m_widget1DProfiles->m_progressBar->value(), 1000);

	// the series hold the window's current arrays
	const int n = static_cast<int>(w.m_displayTimes.m_values.size());
	EXPECT_EQ(w.m_timeStepSeries->m_count, n);
	EXPECT_EQ(w.m_timeStepSeries->m_x, w.m_displayTimes.m_values.data());
	EXPECT_EQ(w.m_timeStepSeries->m_y, w.m_displayStepSizes.m_values.data());
	EXPECT_EQ(w.m_errTestFailSeries->m_y, w.m_errTestFails.data());
	EXPECT_EQ(w.m_diagramTimeSteps->m_xAxis->label(), "Simulation time [a]");

	MSF & fw = w.m_solverThread->framework();
	QMutexLocker lock(&fw.m_cacheMutex);
	// counters 0 to 4 are the integrator's figures in its statistics table
	const TIVANO::IntegratorSundialsCVODE * cvode = dynamic_cast<const TIVANO::IntegratorSundialsCVODE *>(fw.m_integrator);
	ASSERT_NE(cvode, nullptr);
	const std::vector<double> stats = lastStatisticsRow(example.outputDir() / "log" / "integrator_cvode_stats.tsv");
	ASSERT_GE(stats.size(), 7u);
	EXPECT_EQ(cvode->counter(0), static_cast<int>(stats[1]));
	EXPECT_EQ(cvode->counter(4), static_cast<int>(stats[2]));
	EXPECT_EQ(cvode->counter(1), static_cast<int>(stats[4]));
	EXPECT_EQ(cvode->counter(2), static_cast<int>(stats[5]));
	EXPECT_EQ(cvode->counter(3), static_cast<int>(stats[6]));
	EXPECT_EQ(fw.m_steps, cvode->counter(0));

	// the cached profiles at the end are the profile outputs at the end time
	const VALLORN_MODEL::ModelImpl::ProfileSetup & setup = fw.profileSetup();
	ASSERT_EQ(fw.m_profiles.size(), 1u);
	const MSF::ProfileRecord & r = fw.m_profiles[0];
	const std::vector<unsigned int> & elements = setup.profiles[0].elementIndices;
	struct Output { const char * file; MSF::ProfileVector vector; double tolerance; };
	const Output outputs[] = {
		{ "Temperature profile.v6o", MSF::PV_Temperature, 1e-3 },
		{ "Relative humidity profile.v6o", MSF::PV_RelativeHumidity, 1e-3 },
		{ "Moisture mass density profile.v6o", MSF::PV_MoistureContent, 1e-3 }
	};
	for (const Output & o : outputs) {
		SCOPED_TRACE(o.file);
		const std::vector<double> row = lastRow(example.results() / o.file);
		ASSERT_EQ(row.size(), elements.size() + 1);
		for (std::size_t k = 0; k < elements.size(); ++k) {
			const double expected = row[1 + elements[k]];
			EXPECT_NEAR(r.m_values[o.vector][k], expected, o.tolerance * std::max(1.0, std::fabs(expected))) << "point " << k;
		}
	}
	// the envelopes enclose the current profile
	for (std::size_t k = 0; k < elements.size(); ++k) {
		EXPECT_LE(r.m_values[MSF::PV_MinTemperature][k], r.m_values[MSF::PV_Temperature][k]);
		EXPECT_GE(r.m_values[MSF::PV_MaxTemperature][k], r.m_values[MSF::PV_Temperature][k]);
		EXPECT_LE(r.m_values[MSF::PV_MinMoistureContent][k], r.m_values[MSF::PV_MoistureContent][k]);
		EXPECT_GE(r.m_values[MSF::PV_MaxRelativeHumidity][k], r.m_values[MSF::PV_RelativeHumidity][k]);
	}
	// the last integral value is the total moisture mass output at the end time
	const std::vector<double> total = lastRow(example.results() / "Moisture mass total.v6o");
	ASSERT_EQ(total.size(), 2u);
	ASSERT_FALSE(r.m_values[MSF::PV_IntegralMoisture].empty());
	EXPECT_NEAR(r.m_values[MSF::PV_IntegralMoisture].back(), total[1], 1e-4 * std::fabs(total[1]));
	EXPECT_EQ(r.m_values[MSF::PV_IntegralMoisture].size(), fw.m_profileTimes.size());
}


// Abort: the run ends with the abort error, the window stays open; a second Abort does nothing.
// Meanwhile many updates arrive between two redraws, and the window is resized and its chart
// zoomed: the series draw from the window's current arrays.
TEST(SolverWindow, AbortKeepsTheWindowOpenAndSeriesFollowTheArrays) {
	ExampleCopy example("ExteriorWall");
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;
	ASSERT_TRUE(run.waitUpdates(3));

	// many updates with redraws held back (the redraw timer passes at most one per 0.2 s)
	for (int i = 0; i < 300; ++i)
		w.onCacheUpdated();
	const int n = static_cast<int>(w.m_displayTimes.m_values.size());
	EXPECT_GE(n, 303);
	for (const QLEVDefaultChartSeries * s : { w.m_timeStepSeries, w.m_convFailSeries, w.m_errTestFailSeries }) {
		EXPECT_EQ(s->m_count, n);
		EXPECT_EQ(s->m_x, w.m_displayTimes.m_values.data());
	}
	EXPECT_EQ(w.m_convFailSeries->m_y, w.m_convFails.data());
	w.m_tabWidget->setCurrentWidget(w.m_tabSolverStats);
	w.resize(1000, 700);
	QApplication::processEvents();
	QLEVChartWidget * chart = w.m_diagramTimeSteps;
	const QRectF area = chart->plotArea();
	const QPoint from(static_cast<int>(area.left() + 0.1 * area.width()), static_cast<int>(area.top() + 0.1 * area.height()));
	const QPoint to(static_cast<int>(area.left() + 0.5 * area.width()), static_cast<int>(area.top() + 0.9 * area.height()));
	QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
	QMouseEvent move(QEvent::MouseMove, to, chart->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(chart, &move);
	QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);
	EXPECT_FALSE(chart->m_xAxis->automaticScaling());

	QTest::mouseClick(w.m_pushButtonAbort, Qt::LeftButton);
	ASSERT_TRUE(run.waitFinished());
	const QString console = run.console();
	EXPECT_TRUE(console.contains("Signaling solver thread to abort."));
	EXPECT_TRUE(console.contains("Simulation aborted on user request."));
	EXPECT_TRUE(console.contains("Critical error, simulation aborted."));
	EXPECT_TRUE(w.isVisible());
	EXPECT_EQ(w.exitCode(), SolverMainWindow::EXIT_CODE_ABORTED);
	EXPECT_FALSE(w.m_pushButtonAbort->isEnabled());
	// the final forced update added the point of the time reached: the last point, after those
	// of the updates that arrived meanwhile (the more, the slower the run and the redraws)
	ASSERT_GE(static_cast<int>(w.m_displayTimes.m_values.size()), n + 1);
	EXPECT_EQ(w.m_rawTimes.size(), w.m_displayTimes.m_values.size());
	EXPECT_EQ(w.m_rawTimes.back(), w.m_solverThread->framework().m_integrator->t());
	// the status line keeps the sentence of a finished run and tells the time the run reached
	// (the time of the last point; the date part is the model's text for that time)
	const QString status = w.m_widget1DProfiles->m_labelProgress->text();
	const QRegularExpression abortedAt("^Solver thread has finished\\. Run aborted at t=(\\S+) \\((.+)\\)\\.$");
	const QRegularExpressionMatch m = abortedAt.match(status);
	ASSERT_TRUE(m.hasMatch()) << status.toStdString();
	bool isNumber = false;
	const double t = m.captured(1).toDouble(&isNumber);
	ASSERT_TRUE(isNumber) << status.toStdString();
	EXPECT_NEAR(t, w.m_rawTimes.back(), 1e-5 * w.m_rawTimes.back() + 1) << status.toStdString();
	EXPECT_GT(t, 0);
	EXPECT_EQ(m.captured(2).toStdString(), w.m_solverThread->model().modelInterface()->simTimeToDateText(w.m_rawTimes.back()));
	EXPECT_TRUE(console.contains(status)) << console.toStdString();
	// as the user sees it: the console's last line, and the status line below the profiles
	w.m_tabWidget->setCurrentIndex(SolverMainWindow::TAB_CONSOLE);
	QApplication::processEvents();
	VallornGuiTest::screenshot(&w, "VallornSolverUI_AfterAbort_Console");
	if (w.m_tabWidget->indexOf(w.m_tab1DProfiles) >= 0 && w.m_tabWidget->isTabEnabled(SolverMainWindow::TAB_PROFILES)) {
		w.m_tabWidget->setCurrentWidget(w.m_tab1DProfiles);
		QApplication::processEvents();
		VallornGuiTest::screenshot(&w, "VallornSolverUI_AfterAbort_Profiles");
	}

	QTest::mouseClick(w.m_pushButtonAbort, Qt::LeftButton);
	QApplication::processEvents();
	EXPECT_EQ(run.console().count("Signaling solver thread to abort."), 1);
	QTest::mouseClick(w.m_pushButtonClose, Qt::LeftButton);
	EXPECT_FALSE(w.isVisible());
}


// Close during the run: the window asks the thread to abort and closes when it has ended.
TEST(SolverWindow, CloseDuringTheRunClosesAfterTheThread) {
	ExampleCopy example("ExteriorWall");
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;
	ASSERT_TRUE(run.waitUpdates(1));
	QTest::mouseClick(w.m_pushButtonClose, Qt::LeftButton);
	// refused while the thread still runs
	EXPECT_TRUE(w.isVisible() || !w.m_solverThread->isRunning());
	ASSERT_TRUE(run.waitFinished());
	QApplication::processEvents();
	EXPECT_FALSE(w.isVisible());
	EXPECT_TRUE(run.console().contains("Signaling solver thread to abort."));
	EXPECT_TRUE(run.console().contains("Simulation aborted on user request."));
	EXPECT_EQ(w.exitCode(), SolverMainWindow::EXIT_CODE_ABORTED);
}


// "close-on-exit": the window closes by itself after a complete run.
TEST(SolverWindow, CloseOnExitClosesByItself) {
	ExampleCopy example("Wall1D");
	WindowRun run(example, { "-x", "--num-threads=1" });
	ASSERT_TRUE(run.waitFinished());
	EXPECT_TRUE(QTest::qWaitFor([&]() { return !run.m_window->isVisible(); }, 5000));
	EXPECT_EQ(run.m_window->exitCode(), 0);
}


// "restart-info" lists the check points of a finished run and starts no thread.
TEST(SolverWindow, RestartInfoListsTimePointsWithoutRun) {
	ExampleCopy example("Wall1D");
	{
		WindowRun first(example, { "--num-threads=1" });
		ASSERT_TRUE(first.waitFinished());
		ASSERT_EQ(first.m_window->exitCode(), 0);
	}
	WindowRun info(example, { "--restart-info" });
	QApplication::processEvents();
	SolverMainWindow & w = *info.m_window;
	EXPECT_FALSE(w.m_solverThread->isRunning());
	EXPECT_TRUE(w.m_rawTimes.empty());
	EXPECT_FALSE(info.console().contains("Solver thread has finished."));
	EXPECT_TRUE(info.console().contains("Time points stored in restart file:\n   1.000 a")) << info.console().toStdString();
	EXPECT_EQ(w.m_tabWidget->currentWidget(), w.m_tabSolverStats);
	EXPECT_EQ(w.exitCode(), 0);
	QTest::mouseClick(w.m_pushButtonClose, Qt::LeftButton);
	EXPECT_FALSE(w.isVisible());

	// with close-on-exit the listing closes the window by itself
	WindowRun scripted(example, { "-x", "--restart-info" });
	EXPECT_TRUE(QTest::qWaitFor([&]() { return !scripted.m_window->isVisible(); }, 5000));
	EXPECT_EQ(scripted.m_window->exitCode(), 0);
}


// A two-dimensional construction loses the profiles tab at the second update; the statistics
// tab opens then.
TEST(SolverWindow, TwoDimensionalSectionLosesTheProfilesTab) {
	ExampleCopy example("Section2D");
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;
	ASSERT_TRUE(run.waitUpdates(1));
	if (w.m_rawTimes.size() == 1) {
		EXPECT_GE(w.m_tabWidget->indexOf(w.m_tab1DProfiles), 0);
	}
	ASSERT_TRUE(run.waitUpdates(2));
	EXPECT_EQ(w.m_tabWidget->indexOf(w.m_tab1DProfiles), -1);
	EXPECT_EQ(w.m_tabWidget->count(), 2);
	EXPECT_TRUE(w.m_tabWidget->isTabEnabled(w.m_tabWidget->indexOf(w.m_tabSolverStats)));
	QTest::mouseClick(w.m_pushButtonAbort, Qt::LeftButton);
	ASSERT_TRUE(run.waitFinished());
}


// Destroying the window during the run stops the thread first (a running QThread destroyed
// would end the process).
TEST(SolverWindow, DestroyedDuringTheRunStopsTheThread) {
	ExampleCopy example("ExteriorWall");
	WindowRun run(example, { "--num-threads=1" });
	ASSERT_TRUE(run.waitUpdates(1));
	SolverThread * thread = run.m_window->m_solverThread;
	ASSERT_TRUE(thread->isRunning());
	run.m_window.reset();
	// the default handler is current again, and the program goes on
	EXPECT_EQ(dynamic_cast<GUIMessageHandler *>(KOR::MessageHandlerStore::instance().messageHandler()), nullptr);
}


// Nothing clipped on the window's tabs mid-run, on laptop and desktop screens; it opens
// within the room the smallest of them leaves.
TEST(SolverWindow, NothingClippedMidRun) {
	ExampleCopy example("ExteriorWall");
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;
	const QSize laptop = VallornGuiTest::SCREEN_CASES[0].room();
	EXPECT_LE(w.width(), laptop.width());
	EXPECT_LE(w.height(), laptop.height());
	ASSERT_TRUE(run.waitUpdates(12));
	const QStringList lines = VallornGuiTest::clippedOnScreens(&w, {});
	EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
	QTest::mouseClick(w.m_pushButtonAbort, Qt::LeftButton);
	ASSERT_TRUE(run.waitFinished());
}


// The window in the middle of an ExteriorWall run, on each of its tabs (saved when
// VALLORN_SCREENSHOT_DIR is set).
TEST(SolverWindow, ScreenshotsMidRun) {
	ExampleCopy example("ExteriorWall");
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;
	ASSERT_TRUE(run.waitUpdates(12));
	w.m_tabWidget->setCurrentWidget(w.m_tab1DProfiles);
	QApplication::processEvents();
	VallornGuiTest::screenshot(&w, "VallornSolverUI_Profiles");
	w.m_tabWidget->setCurrentWidget(w.m_tabSolverStats);
	QApplication::processEvents();
	VallornGuiTest::screenshot(&w, "VallornSolverUI_Statistics");
	w.m_tabWidget->setCurrentWidget(w.m_tabLogfile);
	QApplication::processEvents();
	VallornGuiTest::screenshot(&w, "VallornSolverUI_Console");
	QTest::mouseClick(w.m_pushButtonAbort, Qt::LeftButton);
	ASSERT_TRUE(run.waitFinished());
	EXPECT_GE(w.m_rawTimes.size(), 12u);
}


// Window behaviour without a run: the time unit of the first point, and the console that follows
// new output only while the user has not scrolled up.
TEST(SolverWindow, FirstPointUnitsAndConsoleFollowing) {
	SolverMainWindow w;
	w.resize(900, 600);
	w.show();
	MonitoringSolverFramework & fw = w.m_solverThread->framework();
	fw.m_simTime = 0.5;
	fw.m_lastStepSize = 0.001;
	w.onCacheUpdated();
	EXPECT_EQ(w.m_diagramTimeSteps->m_xAxis->label(), "Simulation time [ms]");
	EXPECT_EQ(w.m_diagramFails->m_xAxis->label(), "Simulation time [ms]");
	EXPECT_EQ(w.m_diagramTimeSteps->m_yAxis->label(), "Time step size [ms]");
	ASSERT_EQ(w.m_displayTimes.m_values.size(), 1u);
	EXPECT_NEAR(w.m_displayTimes.m_values[0], 500, 1e-9);
	EXPECT_NEAR(w.m_displayStepSizes.m_values[0], 1, 1e-9);
	// a later point in hours converts the whole history
	fw.m_simTime = 7200;
	fw.m_lastStepSize = 90;
	w.onCacheUpdated();
	EXPECT_EQ(w.m_diagramTimeSteps->m_xAxis->label(), "Simulation time [h]");
	EXPECT_EQ(w.m_diagramTimeSteps->m_yAxis->label(), "Time step size [s]");
	EXPECT_NEAR(w.m_displayTimes.m_values[0], 0.5 / 3600, 1e-12);
	EXPECT_NEAR(w.m_displayTimes.m_values[1], 2, 1e-12);
	EXPECT_NEAR(w.m_displayStepSizes.m_values[1], 90, 1e-12);

	// the console as the user reads it: on its tab
	w.m_tabWidget->setCurrentWidget(w.m_tabLogfile);
	QScrollBar * bar = w.m_textBrowserConsoleLog->verticalScrollBar();
	for (int i = 0; i < 200; ++i)
		w.onNewMessage(QString("line %1").arg(i));
	ASSERT_GT(bar->maximum(), 0);
	EXPECT_EQ(bar->value(), bar->maximum());
	// the user's scrolling acts through the bar (the wheel, keys and clicks: SolverConsole_test.cpp)
	bar->triggerAction(QAbstractSlider::SliderToMinimum);
	w.onNewMessage("while scrolled up");
	EXPECT_EQ(bar->value(), 0);
	bar->triggerAction(QAbstractSlider::SliderToMaximum);
	w.onNewMessage("back at the end");
	EXPECT_EQ(bar->value(), bar->maximum());
}


// After a complete run the console holds the whole log and shows its end: the finishing
// lines in view, not an empty page or the last line alone.
TEST(SolverWindow, ConsoleAfterTheRunShowsTheWholeLogAtItsEnd) {
	ExampleCopy example("Wall1D");
	WindowRun run(example, { "--num-threads=1" });
	SolverMainWindow & w = *run.m_window;
	ASSERT_TRUE(run.waitFinished());
	// the run has moved to the profiles; the user comes back to the console
	EXPECT_EQ(w.m_tabWidget->currentWidget(), w.m_tab1DProfiles);
	w.m_tabWidget->setCurrentWidget(w.m_tabLogfile);
	QApplication::processEvents();
	QPlainTextEdit * log = w.m_textBrowserConsoleLog;
	EXPECT_GT(log->document()->blockCount(), 20);
	EXPECT_TRUE(run.console().contains("Solver thread has finished."));
	// the last line stands at the bottom of the view, a full page of lines above it
	QTextCursor end(log->document());
	end.movePosition(QTextCursor::End);
	const QRect endRect = log->cursorRect(end);
	const int page = log->viewport()->height();
	const int line = log->fontMetrics().lineSpacing();
	EXPECT_LE(endRect.bottom(), page);
	EXPECT_GT(endRect.top(), page - 3 * line) << "last line at y " << endRect.top() << " of " << page;
	const QTextBlock first = log->cursorForPosition(QPoint(2, 2)).block();
	EXPECT_LT(first.blockNumber(), log->document()->lastBlock().blockNumber() - 5) << first.text().toStdString();
	EXPECT_EQ(log->horizontalScrollBar()->value(), 0);
	VallornGuiTest::screenshot(&w, "VallornSolverUI_ConsoleAfterRun");
}
