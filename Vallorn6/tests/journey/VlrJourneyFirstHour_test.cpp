/*	Journeys of a new user's first hour off the paths the other journeys walk.

	J8: the program is started as the installation guide shows it, with the project named
	relative to the working directory, while that directory is not the project's. Both
	solvers, started from the simulation view, get a project path that holds in their own
	working directory; both runs end with exit code 0 and write their results.

	J9: the console solver started from the simulation view shows its output in the
	program's own window while it runs (the window that stands in for a terminal, as on a
	desktop without one), and the page shows the run's end with exit code 0. A project
	that passes the project check but fails at the solver's set-up (a climate file with a gap
	of 7 hours in its air temperature, one more than interpolation bridges): the
	page and the window show the solver's error text and exit code 1, and the window stays
	open although it closes after a successful run.

	Wall1D reaches a steady state under its constant climate (outside 0 C, inside 20 C): what
	enters the wall at the inside leaves it at the outside, which the J8 runs check of both
	solvers' results.

	J10: the example ExteriorWall with its climate file stripped of the longwave counter
	radiation (the file holds the other series), while its outdoor interface still asks for
	longwave radiation. The user opens it through the File menu and presses Start on the
	simulation page, then Run in the menu: each time the project check's window says that the
	simulation was not started and shows the errors whole (wrapped, not cut); the program asked
	for no solver process.

	J13: on a desktop that has no program for the local help files, the user presses the Help
	button of the output list: a message names the help file, and its "Copy path" button puts
	the path on the clipboard.
*/

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <VallornGuiTestSupport.h>

#include "VlrJourneySupport.h"
#include "VlrMainWindow.h"
#include "VlrOutputListWidget.h"
#include "VlrSimulationStartWidget.h"
#include "VlrSolverOutputWindow.h"
#include <Wendle_ProcessRun.h>
#include "VlrWorkerQueue.h"

using namespace VlrJourney;

namespace {

const double YEAR = 365 * 24 * 3600.0;

/*! Header lines of an EPW file before its first hour. */
const int EPW_HEADER_LINES = 8;
/*! Field of the dry-bulb temperature in an EPW data line (0-based). */
const int EPW_FIELD_TEMPERATURE = 6;

/*! The working directory of the process, set while alive. */
class WorkingDirectory {
public:
	explicit WorkingDirectory(const QString & dir) : m_old(QDir::currentPath()) { m_ok = QDir::setCurrent(dir); }
	~WorkingDirectory() { QDir::setCurrent(m_old); }
	bool ok() const { return m_ok; }
private:
	QString	m_old;
	bool	m_ok = false;
};

} // namespace


class JourneyFirstHour : public JourneyFixture {
protected:
	/*! For screenshots on a real display the window fits on its screen, as a user's would. */
	void fitWindowOnScreen() {
		if (qEnvironmentVariableIsSet("VALLORN_SCREENSHOT_DIR") && m_window->screen() != nullptr)
			m_window->resize(m_window->size().boundedTo(m_window->screen()->availableSize() - QSize(20, 40)));
	}

	/*! The page's state line and error text. */
	QString runStatus(VlrSimulationStartWidget * page) const {
		return page->findChild<QLabel *>("labelRunStatus")->text();
	}
	QString runError(VlrSimulationStartWidget * page) const {
		QPlainTextEdit * t = page->findChild<QPlainTextEdit *>("textRunError");
		return t->isVisible() ? t->toPlainText() : QString();
	}

	/*! The steady state of Wall1D at the end of the year in the results of the last run. */
	void expectSteadyStateResults(const QString & project) {
		const ResultSeries inside = readResult(project, "Heat flux inside.v6o");
		const ResultSeries outside = readResult(project, "Heat flux outside.v6o");
		ASSERT_FALSE(inside.times.empty());
		ASSERT_FALSE(outside.times.empty());
		EXPECT_DOUBLE_EQ(inside.times.back(), YEAR) << "the run reached the end of the year";
		const double qi = inside.values.back().front();
		const double qe = outside.values.back().front();
		EXPECT_GT(qi, 0);
		EXPECT_NEAR(-qe / qi, 1.0, 0.01) << "steady state: what enters leaves";
	}
};


TEST_F(JourneyFirstHour, J8_relativeProjectPathRunsWithBothSolvers) {
	const QString project = copyExample("Wall1D");
	// "Vallorn6 Wall1D/Wall1D.v6p" typed in the folder above the project's
	const QString startDir = m_tmp.path();
	const QString relative = "Wall1D/Wall1D.v6p";
	WorkingDirectory cwd(startDir);
	ASSERT_TRUE(cwd.ok());
	m_window.reset();
	m_settings->m_initialProjectFile = relative;
	m_window.reset(new VlrMainWindow);
	m_window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
	m_window->resize(1600, 1000);
	QElapsedTimer t;
	t.start();
	while (VlrWorkerQueue::instance().hasQueuedWorkers() && t.elapsed() < 30000)
		QTest::qWait(20);
	ASSERT_TRUE(m_window->m_projectHandler.isValid()) << "the project named on the command line is open";
	const QString absolute = QDir::cleanPath(QFileInfo(project).absoluteFilePath());
	EXPECT_EQ(m_window->m_projectHandler.projectFile(), absolute);
	EXPECT_EQ(m_settings->m_recentProjects.value(0), absolute);

	fitWindowOnScreen();
	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	// the solvers run in the project's folder, where the relative path leads nowhere: the
	// main program's working directory is left as well, as a user's shell may be
	ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));

	struct Case { const char * name; bool graphical; };
	for (const Case c : { Case{ "console", false }, Case{ "graphical", true } }) {
		SCOPED_TRACE(c.name);
		SolverEnd end;
		{
			// the graphical solver's window runs offscreen as the test does
			EnvironmentValue platform("QT_QPA_PLATFORM", "offscreen");
			end = runSolverFromStartPage(c.graphical, true);
		}
		ASSERT_TRUE(end.ended) << "the solver did not end";
		ASSERT_EQ(end.exitCode, 0) << page->lastRun()->output().toStdString() << screenLog(project).toStdString();
		Wendle::ProcessRun * run = page->lastRun();
		ASSERT_NE(run, nullptr);
		EXPECT_EQ(run->projectFile(), absolute);
		EXPECT_FALSE(run->output().contains("does not exist")) << run->output().toStdString();
		EXPECT_TRUE(runStatus(page).contains("finished successfully (exit code 0)")) << runStatus(page).toStdString();
		EXPECT_TRUE(runError(page).isEmpty());
		expectSteadyStateResults(project);
		screenshot(QString("J8_%1_%2_run_ended").arg(c.graphical ? "02" : "01", c.name));
	}
}


TEST_F(JourneyFirstHour, J9_consoleSolverOutputShownAndItsEndOnThePage) {
	const QString project = copyExample("Wall1D");
	openProjectFromFileMenu(project);
	if (HasFatalFailure())
		return;
	fitWindowOnScreen();
	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	// what the user sees while the solver writes: the window with its text, the run going
	bool shownWhileRunning = false;
	QString statusWhileRunning;
	QMetaObject::Connection watch = QObject::connect(page, &VlrSimulationStartWidget::solverStarted, page, [&]() {
		Wendle::ProcessRun * run = page->lastRun();
		VlrSolverOutputWindow * window = page->outputWindow();
		ASSERT_TRUE(run != nullptr && window != nullptr) << "the console run has no output window";
		QObject::connect(run, &Wendle::ProcessRun::outputReceived, window, [&, run, window]() {
			if (shownWhileRunning || !run->isRunning())
				return;
			if (window->isVisible() && window->outputText().contains("VALLORN 6 Solver")) {
				shownWhileRunning = true;
				statusWhileRunning = page->findChild<QLabel *>("labelRunStatus")->text();
				screenshot(window, "J9_01_output_window_running");
			}
		});
	});
	const SolverEnd end = runSolverFromStartPage(false, false);
	QObject::disconnect(watch);
	ASSERT_TRUE(end.ended);
	ASSERT_EQ(end.exitCode, 0) << screenLog(project).toStdString();
	EXPECT_TRUE(shownWhileRunning) << "no output was shown while the solver ran";
	EXPECT_TRUE(statusWhileRunning.contains("The console solver is running on 'Wall1D.v6p'"))
		<< statusWhileRunning.toStdString();
	VlrSolverOutputWindow * window = page->outputWindow();
	ASSERT_NE(window, nullptr) << "without close-on-exit the window stays";
	EXPECT_TRUE(window->isVisible());
	EXPECT_TRUE(window->outputText().contains("Solver statistics")) << "the whole output, to its last lines";
	EXPECT_TRUE(window->statusText().contains("finished successfully (exit code 0)")) << window->statusText().toStdString();
	EXPECT_TRUE(runStatus(page).contains("finished successfully (exit code 0)")) << runStatus(page).toStdString();
	EXPECT_TRUE(runError(page).isEmpty());
	screenshot(window, "J9_02_output_window_finished");
	screenshot("J9_03_page_after_success");
	expectSteadyStateResults(project);
	QTest::mouseClick(window->findChild<QPushButton *>("pushButtonClose"), Qt::LeftButton);
	EXPECT_TRUE(VallornGuiTest::waitFor([&]() { return page->outputWindow() == nullptr; }, 10000));

	// a copy of ExteriorWall whose climate file lacks 7 hours of air temperature: the project
	// check lets it pass (the file holds the quantity), the solver's set-up refuses the gap,
	// longer than interpolation may bridge, and says where it is
	const QString brokenProject = copyExample("ExteriorWall");
	{
		QFile f(QFileInfo(brokenProject).absolutePath() + "/climate/Vallornheim.epw");
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
		f.close();
		// the eight header lines, then hours 100 to 106 of the year: the temperature field marked missing
		for (int line = EPW_HEADER_LINES + 100; line < EPW_HEADER_LINES + 107; ++line) {
			QStringList fields = lines[line].split(',');
			ASSERT_GT(fields.size(), EPW_FIELD_TEMPERATURE);
			fields[EPW_FIELD_TEMPERATURE] = "99.9";
			lines[line] = fields.join(',');
		}
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
		f.write(lines.join('\n').toUtf8());
	}
	openProjectFromFileMenu(brokenProject);
	if (HasFatalFailure())
		return;
	page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	// with close-on-exit: the window closes after a success only
	const int widthBefore = m_window->width();
	const SolverEnd failed = runSolverFromStartPage(false, true);
	ASSERT_TRUE(failed.ended);
	EXPECT_EQ(failed.exitCode, 1);
	EXPECT_TRUE(runStatus(page).contains("'ExteriorWall.v6p' has failed (exit code 1)")) << runStatus(page).toStdString();
	const QString error = runError(page);
	EXPECT_TRUE(error.contains("the air temperature is missing in hour 100 of the year")) << error.toStdString();
	EXPECT_TRUE(error.contains("Critical error, simulation aborted.")) << error.toStdString();
	EXPECT_FALSE(error.contains("Reading material file")) << "progress is no part of the error: " << error.toStdString();
	QWidget * errorView = page->findChild<QWidget *>("textRunError");
	ASSERT_NE(errorView, nullptr);
	EXPECT_LT(errorView->minimumSizeHint().width(), 300) << "the error's long paths would widen the page";
	QApplication::processEvents();
	EXPECT_EQ(m_window->width(), widthBefore);
	window = page->outputWindow();
	ASSERT_NE(window, nullptr) << "a failed run keeps its window";
	EXPECT_TRUE(window->isVisible());
	EXPECT_TRUE(window->outputText().contains("longer than the 6 h that are filled by interpolation"))
		<< window->outputText().toStdString();
	EXPECT_TRUE(window->statusText().contains("has failed (exit code 1)")) << window->statusText().toStdString();
	screenshot(window, "J9_04_output_window_failed");
	screenshot("J9_05_page_after_failure");
	screenshotOfLogDialog("J9_06_log_after_failure");
}

namespace {

/*! Field of the horizontal infrared (counter) radiation in an EPW data line (0-based). */
const int EPW_FIELD_COUNTER_RADIATION = 12;
/*! The EPW mark of a missing counter radiation value. */
const char * const EPW_MISSING_COUNTER_RADIATION = "9999";

/*! Marks the counter radiation of every hour of the EPW file as missing. */
bool dropCounterRadiation(const QString & epwFile) {
	QFile f(epwFile);
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
		return false;
	QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
	f.close();
	bool inData = false;
	int changed = 0;
	for (QString & line : lines) {
		if (!inData) {
			inData = line.startsWith("DATA PERIODS");
			continue;
		}
		QStringList fields = line.split(',');
		if (fields.size() <= EPW_FIELD_COUNTER_RADIATION)
			continue;
		fields[EPW_FIELD_COUNTER_RADIATION] = EPW_MISSING_COUNTER_RADIATION;
		line = fields.join(',');
		++changed;
	}
	if (changed == 0 || !f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
		return false;
	f.write(lines.join('\n').toUtf8());
	return true;
}

} // namespace


class JourneyCheckAndHelp : public JourneyFixture {
protected:
	/*! Checks the window shown before a start: it says the run was not started, offers no
		start, and shows every message whole; the texts of the error messages.
	*/
	QStringList inspectRefusal(QDialog * d) {
		QStringList errors;
		EXPECT_EQ(d->objectName(), "VlrMaterialCheckDialog");
		QLabel * question = d->findChild<QLabel *>("labelStartQuestion");
		EXPECT_TRUE(question != nullptr && question->isVisible());
		if (question != nullptr) {
			EXPECT_TRUE(question->text().contains("was not started")) << question->text().toStdString();
		}
		EXPECT_EQ(d->findChild<QPushButton *>("pushButtonStartAnyway"), nullptr);
		QTreeWidget * tree = d->findChild<QTreeWidget *>("treeWidget");
		EXPECT_NE(tree, nullptr);
		if (tree == nullptr)
			return errors;
		tree->expandAll();
		QApplication::processEvents();
		const QFontMetrics fm(tree->font());
		for (QTreeWidgetItemIterator it(tree); *it; ++it) {
			QTreeWidgetItem * item = *it;
			if (item->parent() == nullptr || item->parent()->parent() == nullptr)
				continue;		// categories and objects: short names
			const QString text = item->text(0);
			// as many lines as the text needs at the row's width: nothing of it is cut off
			const QRect row = tree->visualItemRect(item);
			const QRect needed = fm.boundingRect(QRect(0, 0, row.width() - 8, 100000), Qt::TextWordWrap, text);
			EXPECT_GE(row.height(), needed.height()) << text.toStdString();
			EXPECT_LE(row.right(), tree->viewport()->width()) << text.toStdString();
			EXPECT_EQ(item->toolTip(0), text);
			if (item->parent()->parent()->parent() == nullptr && item->foreground(0).color() == QColor("#C00000"))
				errors << text;
		}
		return errors;
	}
};


TEST_F(JourneyCheckAndHelp, J10_projectWithCheckErrorsIsNotStartedAndTheCheckShowsTheErrorsInFull) {
	m_stepPrefix = "J10_";
	const QString project = copyExample("ExteriorWall");
	ASSERT_TRUE(dropCounterRadiation(QFileInfo(project).absolutePath() + "/climate/Vallornheim.epw"));
	openProjectFromFileMenu(project);
	if (HasFatalFailure())
		return;
	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	QSignalSpy requested(page, &VlrSimulationStartWidget::solverStartRequested);
	QSignalSpy started(page, &VlrSimulationStartWidget::solverStarted);
	QPushButton * start = page->findChild<QPushButton *>("pushButtonStart");
	ASSERT_NE(start, nullptr);

	const QString longWave = "Longwave radiation boundary condition 'Outside:Outside long-wave radiation' requires "
							 "counter-radiation data.";
	// the Start button, then Run in the Simulation menu: the same refusal
	struct Way { const char * name; std::function<void()> press; };
	const Way WAYS[] = {
		{ "start_button", [&]() { QTest::mouseClick(start, Qt::LeftButton); } },
		{ "run_menu", [&]() { m_window->action("actionRunSimulation")->trigger(); } },
	};
	for (const Way & way : WAYS) {
		SCOPED_TRACE(way.name);
		QStringList errors;
		const bool shown = VallornGuiTest::handleNextDialog(way.press, [&](QDialog * d) {
			// a narrow window: the long findings wrap
			d->resize(560, 520);
			QApplication::processEvents();
			errors = inspectRefusal(d);
			screenshot(d, QString("J10_check_refuses_start_%1").arg(way.name));
		}, false);
		ASSERT_TRUE(shown) << "no project check window before the start";
		EXPECT_TRUE(errors.contains(longWave)) << errors.join("\n").toStdString();
		// what the program asked for: no solver process
		EXPECT_EQ(requested.count(), 0);
		EXPECT_EQ(started.count(), 0);
	}
	screenshot("J10_after_refusal");
	const QFileInfo info(project);
	EXPECT_FALSE(QFileInfo::exists(info.absolutePath() + "/" + info.completeBaseName())) << "no output folder was made";
}


namespace {

/*! Stands in for a desktop without a viewer: Qt's openUrl() reports false when the handler it
	has for a scheme cannot be called, which is what this receiver, without the slot named,
	gives.
*/
class NoViewer : public QObject {
public:
	NoViewer() { QDesktopServices::setUrlHandler("file", this, "openWithNoProgram"); }
	~NoViewer() override { QDesktopServices::unsetUrlHandler("file"); }
};

} // namespace


TEST_F(JourneyCheckAndHelp, J13_helpOnADesktopWithoutViewerNamesTheFile) {
	m_stepPrefix = "J13_";
	openProjectFromFileMenu(copyExample("Wall1D"));
	if (HasFatalFailure())
		return;
	m_window->action("actionViewShowConstruction")->trigger();
	QDockWidget * dock = m_window->findChild<QDockWidget *>("OutputDockWidget");
	ASSERT_NE(dock, nullptr);
	dock->show();
	dock->raise();
	QApplication::processEvents();
	VlrOutputListWidget * outputs = m_window->findChild<VlrOutputListWidget *>();
	ASSERT_NE(outputs, nullptr);
	QToolButton * help = nullptr;
	for (QToolButton * b : outputs->findChildren<QToolButton *>())
		if (b->defaultAction() != nullptr && b->defaultAction()->objectName() == "actionHelp")
			help = b;
	ASSERT_NE(help, nullptr);
	ASSERT_TRUE(VallornGuiTest::waitFor([help]() { return help->isVisible(); }, 10000));

	const QString file = QUrl(VlrSettings::localHelpFileUrl(VlrSettings::UT_HelpOutputs, "en")).toLocalFile();
	ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
	QApplication::clipboard()->clear();
	NoViewer noViewer;
	QString text;
	const bool shown = VallornGuiTest::handleNextDialog([help]() { QTest::mouseClick(help, Qt::LeftButton); },
		[&](QDialog * d) {
			QMessageBox * box = qobject_cast<QMessageBox *>(d);
			ASSERT_NE(box, nullptr) << d->metaObject()->className();
			text = box->text();
			screenshot(box, "J13_help_without_viewer");
			QPushButton * copy = box->findChild<QPushButton *>("pushButtonCopyPath");
			ASSERT_NE(copy, nullptr);
			QTest::mouseClick(copy, Qt::LeftButton);
		}, false);
	ASSERT_TRUE(shown) << "the Help button said nothing";
	EXPECT_TRUE(text.contains(file)) << text.toStdString();
	EXPECT_EQ(QApplication::clipboard()->text(), file);
}
