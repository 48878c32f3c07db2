/*	Journeys of runs that belong to the user, not to the program's window.

	J14: the user starts ExteriorWall (cut to 60 days) with the console solver from the
	simulation page, and the program then dies: killed with SIGKILL, or with SIGINT to its
	process group as Ctrl+C in the terminal that started it sends it. The solver runs on to
	its end: exit code 0, log/summary.txt written, and the results equal those of a run that
	nothing interrupted. The program is this test program started once more (a second process
	that plays the main program and reports the solver's process id); the solver, whose
	parent it was, becomes the child of the test process when it dies.

	J15: two console runs of two projects at once: ExteriorWall (two years) runs while a copy whose climate
	file lacks 7 hours of air temperature fails at its set-up. Each run has its own output
	window; the page shows the end of the open project's run (exit code 1 and the solver's
	error text), the log window the end of the other one (exit code 0), and both windows show
	their run's end.

	J16: a queue run of ExteriorWall goes when the user closes the program. The question comes:
	Cancel keeps the program open and the queue running; "Stop the queue" stops the solver
	(exit code 143, SIGTERM) with a restart block, the program closes once the solver has
	ended, and "VallornSolver --restart" continues the run to its end.
*/

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <Wendle_ProcessLauncher.h>
#include <Wendle_ProcessRun.h>
#include <Wendle_SimulationQueueWidget.h>

#include <VallornGuiTestSupport.h>

#include "VlrJourneySupport.h"
#include "VlrLogWidget.h"
#include "VlrMainWindow.h"
#include "VlrSimulationStartWidget.h"
#include "VlrSolverOutputWindow.h"

using namespace VlrJourney;

namespace {

/*! Environment of the second process that plays the main program in J14. */
const char * const ENV_PROGRAM_PROJECT = "VALLORN_J14_PROJECT";
const char * const ENV_PROGRAM_PID_FILE = "VALLORN_J14_PID_FILE";

/*! Days of ExteriorWall in J14: enough to run on after the program, short for a test. */
const char * const J14_DAYS = "60";
/*! Days of ExteriorWall's run in J15, which goes on while the other one starts and fails. */
const char * const J15_DAYS = "730";
/*! Days of ExteriorWall in J16: the run goes on while the user answers the question. */
const char * const J16_DAYS = "730";

const double DAY = 24 * 3600.0;

/*! A copy of the project file beside it (the same climate and materials), its path. */
QString copyProjectAs(const QString & project, const QString & baseName) {
	const QString copy = QFileInfo(project).absolutePath() + "/" + baseName + ".v6p";
	QFile::remove(copy);
	EXPECT_TRUE(QFile::copy(project, copy));
	return copy;
}

/*! The output folder of a project. */
QString outputDir(const QString & project) {
	const QFileInfo f(project);
	return f.absolutePath() + "/" + f.completeBaseName();
}

/*! Runs the console solver of the build on the project with the arguments, to its end; its exit code. */
int runConsoleSolver(const QStringList & args, const QString & project) {
	const QString solver = Wendle::ProcessLauncher::findExecutable(VlrSimulationStartWidget::CONSOLE_SOLVER,
																   QString(VALLORN6_PROGRAM_DIR));
	EXPECT_FALSE(solver.isEmpty());
	Wendle::ProcessRun run(solver, QStringList(args) << project);
	run.setWorkingDirectory(QFileInfo(project).absolutePath());
	run.setOutputFile(QFileInfo(project).absolutePath() + "/" + QFileInfo(project).completeBaseName() + ".out");
	if (!run.start()) {
		ADD_FAILURE() << run.errorString().toStdString();
		return -1;
	}
	EXPECT_TRUE(run.waitForEnd(SOLVER_TIMEOUT_MS));
	return run.exitCode();
}

/*! Waits (the event loop running) until the condition holds, at most ms. */
bool waitUntil(const std::function<bool()> & condition, int ms) {
	return VallornGuiTest::waitFor(condition, ms);
}

/*! The text of a file, empty when it cannot be read. */
QString fileText(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace


class JourneyIndependentRuns : public JourneyFixture {
protected:
	/*! Every result file of the two projects' runs holds the same time points and values. */
	void expectEqualResults(const QString & project, const QString & reference) {
		const QStringList files = QDir(outputDir(reference) + "/results").entryList({ "*.v6o" }, QDir::Files, QDir::Name);
		ASSERT_FALSE(files.isEmpty());
		EXPECT_EQ(QDir(outputDir(project) + "/results").entryList({ "*.v6o" }, QDir::Files, QDir::Name), files);
		for (const QString & f : files) {
			SCOPED_TRACE(f.toStdString());
			const ResultSeries a = readResult(project, f);
			const ResultSeries b = readResult(reference, f);
			ASSERT_FALSE(b.times.empty());
			EXPECT_EQ(a.times, b.times);
			EXPECT_EQ(a.values, b.values);
		}
	}

	/*! The text the log window shows. */
	QString logWindowText() {
		VlrLogWidget * log = m_window->findChild<VlrLogWidget *>();
		return log != nullptr ? log->textEdit()->toPlainText() : QString();
	}
};


/*	The main program's side of J14, run only in the second process that J14 starts: opens the
	project, starts the console solver from the page, writes its process id into the file
	named and goes on until it is killed.
*/
TEST_F(JourneyIndependentRuns, DISABLED_J14_programSide) {
	const QString project = qEnvironmentVariable(ENV_PROGRAM_PROJECT);
	const QString pidFile = qEnvironmentVariable(ENV_PROGRAM_PID_FILE);
	if (project.isEmpty() || pidFile.isEmpty())
		GTEST_SKIP() << "the main program's side of J14 (started by J14)";
	m_stepPrefix = "J14_program_";
	openProjectFromFileMenu(project);
	ASSERT_FALSE(HasFatalFailure());
	ASSERT_NE(showSimulationStartPage(), nullptr);
	const qint64 pid = startSolverFromStartPage(false, false);
	ASSERT_GT(pid, 0);
	{
		QFile f(pidFile + ".part");
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(QByteArray::number(pid) + "\n");
	}
	ASSERT_TRUE(QFile::rename(pidFile + ".part", pidFile));
	// the program at work, as a user's, until it is killed
	for (;;)
		QTest::qWait(100);
}


TEST_F(JourneyIndependentRuns, J14_solverRunsOnWhenTheProgramIsKilled) {
	const QString example = copyExample("ExteriorWall");
	setProjectDuration(example, J14_DAYS);
	ASSERT_FALSE(HasFatalFailure());
	// the run nothing interrupts, with the page's arguments
	const QString reference = copyProjectAs(example, "Reference");
	ASSERT_EQ(runConsoleSolver({ "--verbosity-level=1" }, reference), 0) << fileText(outputDir(reference) + "/log/screenlog.txt").toStdString();

	struct Case {
		const char *	name;
		bool			processGroupSigint;	///< Ctrl+C in the program's terminal; else kill -9 of the program
	};
	for (const Case c : { Case{ "SIGKILL", false }, Case{ "SIGINT_to_process_group", true } }) {
		SCOPED_TRACE(c.name);
		const QString project = copyProjectAs(example, QString("Killed_%1").arg(c.name));
		const QString pidFile = m_tmp.filePath(QString("solver_pid_%1").arg(c.name));
		// the main program: this test program once more, playing it, in a process group of its own
		qputenv(ENV_PROGRAM_PROJECT, project.toUtf8());
		qputenv(ENV_PROGRAM_PID_FILE, pidFile.toUtf8());
		Wendle::ProcessRun program(QCoreApplication::applicationFilePath(),
								   { "--gtest_also_run_disabled_tests", "--gtest_filter=JourneyIndependentRuns.DISABLED_J14_programSide" });
		program.setOwnSession(true);
		program.setOutputFile(m_tmp.filePath(QString("program_%1.txt").arg(c.name)));
		ASSERT_TRUE(program.start()) << program.errorString().toStdString();
		qunsetenv(ENV_PROGRAM_PROJECT);
		qunsetenv(ENV_PROGRAM_PID_FILE);
		ASSERT_TRUE(waitUntil([&]() { return QFile::exists(pidFile) || program.hasEnded(); }, 120000))
			<< "the program did not start the solver";
		ASSERT_TRUE(QFile::exists(pidFile)) << "the program ended before it started the solver:\n"
											<< fileText(program.outputFile()).toStdString();
		const qint64 solverPid = fileText(pidFile).trimmed().toLongLong();
		ASSERT_GT(solverPid, 0);
		const Wendle::ProcessHandle solver{ solverPid, Wendle::ProcessLauncher::processStartTime(solverPid) };
		ASSERT_TRUE(Wendle::ProcessLauncher::isRunning(solver)) << "the solver ended before the program was killed";

		if (c.processGroupSigint)
			ASSERT_EQ(::kill(-pid_t(program.pid()), SIGINT), 0);
		else
			ASSERT_EQ(::kill(pid_t(program.pid()), SIGKILL), 0);
		ASSERT_TRUE(program.waitForEnd(30000)) << "the program outlived its signal";
		EXPECT_EQ(program.exitSignal(), c.processGroupSigint ? SIGINT : SIGKILL);

		// the solver, orphaned, is now this process' child
		const SolverEnd end = waitForProcess(solverPid, SOLVER_TIMEOUT_MS);
		ASSERT_TRUE(end.ended);
		EXPECT_EQ(end.exitCode, 0) << fileText(outputDir(project) + "/log/screenlog.txt").toStdString();
		EXPECT_TRUE(QFileInfo(outputDir(project) + "/log/summary.txt").isFile()) << "the run wrote its statistics";
		EXPECT_TRUE(fileText(outputDir(project) + "/log/solver_output.txt").contains("Solver statistics"))
			<< "the solver's output went on to its end";
		expectEqualResults(project, reference);
		std::cout << "J14 (" << c.name << "): the solver ended with exit code " << end.exitCode
				  << " after the program was gone" << std::endl;
	}
}


TEST_F(JourneyIndependentRuns, J15_twoConsoleRunsEachWithItsWindowAndEnd) {
	m_stepPrefix = "J15_";
	const QString good = copyExample("ExteriorWall");
	// two years: the run still goes when the second one has started and ended
	setProjectDuration(good, J15_DAYS);
	ASSERT_FALSE(HasFatalFailure());
	// a copy whose climate lacks 7 hours of air temperature: the solver's set-up refuses it
	const QString brokenDir = m_tmp.filePath("Broken");
	ASSERT_TRUE(QDir().mkpath(brokenDir + "/climate"));
	const QString broken = brokenDir + "/Broken.v6p";
	ASSERT_TRUE(QFile::copy(good, broken));
	{
		const QString epw = QFileInfo(good).absolutePath() + "/climate/Vallornheim.epw";
		QStringList lines = fileText(epw).split('\n');
		for (int line = 8 + 100; line < 8 + 107; ++line) {
			QStringList fields = lines[line].split(',');
			ASSERT_GT(fields.size(), 6);
			fields[6] = "99.9";
			lines[line] = fields.join(',');
		}
		QFile f(brokenDir + "/climate/Vallornheim.epw");
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(lines.join('\n').toUtf8());
	}
	// the broken copy's other climate files and its materials, as beside the example
	for (const QString & c : QDir(QFileInfo(good).absolutePath() + "/climate").entryList(QDir::Files))
		QFile::copy(QFileInfo(good).absolutePath() + "/climate/" + c, brokenDir + "/climate/" + c);

	openProjectFromFileMenu(good);
	ASSERT_FALSE(HasFatalFailure());
	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	const qint64 goodPid = startSolverFromStartPage(false, false);
	ASSERT_GT(goodPid, 0);
	QPointer<Wendle::ProcessRun> goodRun = page->lastRun();
	ASSERT_NE(goodRun, nullptr);
	QPointer<VlrSolverOutputWindow> goodWindow = page->outputWindowOf(goodRun);
	ASSERT_NE(goodWindow, nullptr);

	openProjectFromFileMenu(broken);
	ASSERT_FALSE(HasFatalFailure());
	page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	ASSERT_TRUE(goodRun && goodRun->isRunning()) << "the first run ended before the second started: not at once";
	const SolverEnd failed = runSolverFromStartPage(false, false);
	ASSERT_TRUE(failed.ended);
	EXPECT_EQ(failed.exitCode, 1);
	QPointer<Wendle::ProcessRun> brokenRun = page->lastRun();
	QPointer<VlrSolverOutputWindow> brokenWindow = page->outputWindowOf(brokenRun);
	ASSERT_NE(brokenWindow, nullptr);
	EXPECT_TRUE(goodWindow && goodWindow->isVisible()) << "the second run closed the first run's window";
	EXPECT_TRUE(brokenWindow->isVisible());
	EXPECT_TRUE(goodRun && goodRun->isRunning()) << "both run at once";
	// the open project's run: its end on the page and in its window
	const QString status = page->findChild<QLabel *>("labelRunStatus")->text();
	EXPECT_TRUE(status.contains("'Broken.v6p' has failed (exit code 1)")) << status.toStdString();
	QPlainTextEdit * errorView = page->findChild<QPlainTextEdit *>("textRunError");
	EXPECT_TRUE(errorView->isVisible());
	EXPECT_TRUE(errorView->toPlainText().contains("the air temperature is missing in hour 100 of the year"))
		<< errorView->toPlainText().toStdString();
	EXPECT_TRUE(brokenWindow->statusText().contains("has failed (exit code 1)"));
	EXPECT_TRUE(brokenWindow->outputText().contains("Critical error, simulation aborted."));
	screenshot(goodWindow, "J15_01_first_run_going");
	screenshot(brokenWindow, "J15_02_second_run_failed");

	// the other project's run ends while Broken is open: its window and the log window tell it
	ASSERT_TRUE(waitUntil([&]() { return goodRun == nullptr || goodRun->hasEnded(); }, SOLVER_TIMEOUT_MS));
	ASSERT_NE(goodRun, nullptr);
	EXPECT_EQ(goodRun->exitCode(), 0);
	ASSERT_TRUE(goodWindow != nullptr && goodWindow->isVisible());
	EXPECT_TRUE(goodWindow->statusText().contains("'ExteriorWall.v6p' has finished successfully (exit code 0)"))
		<< goodWindow->statusText().toStdString();
	EXPECT_TRUE(goodWindow->outputText().contains("Solver statistics"));
	EXPECT_TRUE(logWindowText().contains("The solver run on 'ExteriorWall.v6p' has finished successfully (exit code 0)."))
		<< logWindowText().right(2000).toStdString();
	EXPECT_TRUE(page->findChild<QLabel *>("labelRunStatus")->text().contains("'Broken.v6p' has failed (exit code 1)"))
		<< "the page stays with the open project";
	screenshot(goodWindow, "J15_03_first_run_finished");
	screenshot("J15_04_page_and_log");
	const ResultSeries r = readResult(good, "Surface temperature inside.v6o");
	ASSERT_FALSE(r.times.empty());
	EXPECT_DOUBLE_EQ(r.times.back(), std::stod(J15_DAYS) * DAY);
}


TEST_F(JourneyIndependentRuns, J16_queueRunWhenTheProgramIsClosed) {
	m_stepPrefix = "J16_";
	const QString project = copyExample("ExteriorWall");
	setProjectDuration(project, J16_DAYS);
	ASSERT_FALSE(HasFatalFailure());
	openProjectFromFileMenu(project);
	ASSERT_FALSE(HasFatalFailure());
	VlrSimulationStartWidget * page = showSimulationStartPage();
	ASSERT_NE(page, nullptr);
	QRadioButton * console = page->findChild<QRadioButton *>("radioButtonConsoleSolver");
	QTest::mouseClick(console, Qt::LeftButton, Qt::NoModifier, QPoint(8, console->height() / 2));
	if (!QFileInfo(page->solverExecutable()).isExecutable()) {
		qputenv("PATH", QByteArray(VALLORN_SOLVER_DIRS) + ":" + m_oldPath);
		page->updateCommandLine();
	}
	QTabWidget * tabs = page->findChild<QTabWidget *>("tabWidgetSolverChoices");
	tabs->setCurrentWidget(page->findChild<QWidget *>("tabSimulationQueue"));
	Wendle::SimulationQueueWidget * queue = page->simulationQueue();
	QTest::mouseClick(queue->findChild<QPushButton *>("pushButtonAddCurrent"), Qt::LeftButton);
	ASSERT_EQ(queue->projects(), QStringList{ project });
	QTest::mouseClick(queue->findChild<QPushButton *>("pushButtonRun"), Qt::LeftButton);
	ASSERT_TRUE(queue->isRunning());
	QPointer<Wendle::ProcessRun> run = queue->currentRun();
	ASSERT_NE(run, nullptr);
	QSignalSpy finished(run.data(), &Wendle::ProcessRun::finished);
	// the solver is in its time loop: it has written its first restart block
	const QString screenLog = outputDir(project) + "/log/screenlog.txt";
	ASSERT_TRUE(waitUntil([&]() { return fileText(screenLog).contains("Wrote restart file.") || !queue->isRunning(); }, 60000));
	ASSERT_TRUE(queue->isRunning()) << "the queue's run ended before the program was closed";
	screenshot("J16_01_queue_running");

	// the question, answered Cancel and then "Stop the queue"
	struct Answer { const char * name; bool stop; };
	for (const Answer a : { Answer{ "Cancel", false }, Answer{ "Stop the queue", true } }) {
		SCOPED_TRACE(a.name);
		bool asked = false;
		VallornGuiTest::runModals([&]() { m_window->close(); }, [&](QWidget * modal) {
			QMessageBox * box = qobject_cast<QMessageBox *>(modal);
			ASSERT_NE(box, nullptr) << modal->windowTitle().toStdString();
			asked = true;
			EXPECT_TRUE(box->text().contains("The simulation queue is running 'ExteriorWall.v6p'")) << box->text().toStdString();
			QPushButton * stop = box->findChild<QPushButton *>("pushButtonStopQueue");
			ASSERT_NE(stop, nullptr);
			EXPECT_EQ(stop->text(), "Stop the queue");
			ASSERT_NE(box->button(QMessageBox::Cancel), nullptr);
			if (a.stop) {
				screenshot(box, "J16_02_question");
				stop->click();
			}
			else
				box->button(QMessageBox::Cancel)->click();
		});
		EXPECT_TRUE(asked) << "closing with the queue running asked nothing";
		if (!a.stop) {
			EXPECT_TRUE(m_window->isVisible()) << "Cancel keeps the program open";
			EXPECT_TRUE(queue->isRunning()) << "and the queue running";
			EXPECT_TRUE(run && run->isRunning());
		}
	}
	// the program closes once the solver has ended after SIGTERM, with its restart block
	ASSERT_TRUE(waitUntil([&]() { return !m_window->isVisible(); }, 120000)) << "the program did not close";
	ASSERT_TRUE(finished.count() == 1) << "the solver had not ended when the program closed";
	EXPECT_EQ(finished.first().first().toInt(), 143) << "stopped by SIGTERM, not killed";
	EXPECT_TRUE(fileText(screenLog).contains("Stopped by signal 15; continue the run with --restart."));
	EXPECT_GT(QFileInfo(outputDir(project) + "/var/restart.bin").size(), 0);
	const ResultSeries stopped = readResult(project, "Surface temperature inside.v6o");
	ASSERT_FALSE(stopped.times.empty());
	EXPECT_LT(stopped.times.back(), std::stod(J16_DAYS) * DAY) << "the run was stopped before its end";

	// the run goes on from its restart block to the end
	ASSERT_EQ(runConsoleSolver({ "--verbosity-level=1", "--restart" }, project), 0) << fileText(screenLog).right(3000).toStdString();
	const ResultSeries continued = readResult(project, "Surface temperature inside.v6o");
	ASSERT_FALSE(continued.times.empty());
	EXPECT_DOUBLE_EQ(continued.times.back(), std::stod(J16_DAYS) * DAY);
	std::cout << "J16: stopped at " << stopped.times.back() / DAY << " d, continued to " << continued.times.back() / DAY
			  << " d" << std::endl;
}
