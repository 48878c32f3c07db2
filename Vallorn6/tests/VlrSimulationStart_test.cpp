/*	The start page as the user drives it: options, the command line, and the solver start
	with the run request dialog, checked against what a stub solver recorded and what
	stays on disk.
*/
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <VallornGuiTestSupport.h>

#include <Wendle_ProcessLauncher.h>
#include <Wendle_SimulationQueueWidget.h>
#include <Wendle_ValidatingLineEdit.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include <KOR_Path.h>

#include <VALLORN_MODEL_OutputFolderLock.h>

#include "VlrSimulationRunRequestDialog.h"
#include "VlrSimulationTestSupport.h"
#include "VlrSolverOutputWindow.h"
#include <Wendle_ProcessRun.h>

namespace {

/*! Writes a small file (a marker whose survival the tests check). */
void writeFile(const QString & path, const QByteArray & content = "old") {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(content);
}

class SimulationStartTest : public SimulationViewFixture {
protected:
	QString projectFile() const { return m_tmp.filePath("projects/Wall.v6p"); }
	QString outputDir() const { return m_tmp.filePath("projects/Wall"); }

	/*! Clicks Start (or the test button); the run request dialog, when it appears, is
		answered by the button named (empty: Cancel) with the clear box set as given.
	*/
	void clickStart(QAbstractButton * button, const QString & answer, bool clearBox) {
		const bool handled = VallornGuiTest::handleNextDialog(
			[&]() { QTest::mouseClick(button, Qt::LeftButton); },
			[&](QDialog * d) {
				QCheckBox * box = d->findChild<QCheckBox *>("checkBoxClearResultDir");
				ASSERT_NE(box, nullptr);
				if (box->isChecked() != clearBox)
					QTest::mouseClick(box, Qt::LeftButton);
				if (answer != "Cancel")
					QTest::mouseClick(d->findChild<QPushButton *>(answer), Qt::LeftButton);
			},
			answer != "Cancel");		// a start button accepts already; accepting again keeps its mode
		EXPECT_TRUE(handled);
	}
};

} // namespace


TEST_F(SimulationStartTest, freshInstallationDefaultsAndCommandLine) {
	openProject(projectFile());
	VlrSimulationStartWidget * w = startWidget();
	EXPECT_TRUE(child<QRadioButton>("radioButtonGraphicalSolver")->isChecked());
	EXPECT_FALSE(child<QCheckBox>("checkBoxCloseOnExit")->isEnabled());
	EXPECT_EQ(child<QComboBox>("comboBoxVerboseLevel")->currentText(), "Normal");
	EXPECT_EQ(w->commandArguments(), QStringList{ "--verbosity-level=1" });
	EXPECT_EQ(w->solverExecutable(), m_installDir + "/VallornSolverUI");
	EXPECT_EQ(child<QLineEdit>("lineEditCmdLine")->text(),
			  QString("'%1' --verbosity-level=1 %2").arg(m_installDir + "/VallornSolverUI", projectFile()));
}


TEST_F(SimulationStartTest, optionBoxesGiveArgumentsInSolverOrder) {
	openProject(projectFile());
	QTest::mouseClick(child<QRadioButton>("radioButtonConsoleSolver"), Qt::LeftButton);
	EXPECT_TRUE(child<QCheckBox>("checkBoxCloseOnExit")->isEnabled());
	EXPECT_FALSE(m_settings->m_propertyMap[VlrSettings::PT_UseModernSolver].toBool());
	for (const char * name : { "checkBoxDisablePeriodicRestartFileWriting", "checkBoxCloseOnExit", "checkBoxStepStats",
							   "checkBoxDisableHeaders" })
		QTest::mouseClick(child<QCheckBox>(name), Qt::LeftButton);
	child<QComboBox>("comboBoxVerboseLevel")->setCurrentIndex(3);
	EXPECT_EQ(startWidget()->commandArguments(),
			  (QStringList{ "--disable-headers", "--step-stats", "--close-on-exit", "--disable-periodic-restart-file-writing",
							"--verbosity-level=3" }));
	EXPECT_EQ(startWidget()->solverExecutable(), m_installDir + "/VallornSolver");

	QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_EQ(s.args, (QStringList{ "--disable-headers", "--step-stats", "--close-on-exit",
									"--disable-periodic-restart-file-writing", "--verbosity-level=3", projectFile() }));
	EXPECT_EQ(s.cwd, QFileInfo(projectFile()).absolutePath());
	EXPECT_GE(s.nice, Wendle::ProcessLauncher::DEFAULT_NICE_INCREMENT > 19 ? 19 : Wendle::ProcessLauncher::DEFAULT_NICE_INCREMENT);
}


TEST_F(SimulationStartTest, threadEditEmptyOrEight) {
	openProject(projectFile());
	Wendle::ValidatingLineEdit * threads = child<Wendle::ValidatingLineEdit>("lineEditNumThreads");
	threads->setFocus();
	threads->selectAll();
	QTest::keyClicks(threads, "8");
	QTest::keyClick(threads, Qt::Key_Return);
	EXPECT_EQ(m_settings->m_propertyMap[VlrSettings::PT_NumParallelThreads].toInt(), 8);
	EXPECT_EQ(startWidget()->commandArguments(), (QStringList{ "--verbosity-level=1", "--num-threads=8" }));

	threads->selectAll();
	QTest::keyClicks(threads, "65");		// out of range: nothing stored
	QTest::keyClick(threads, Qt::Key_Return);
	EXPECT_EQ(m_settings->m_propertyMap[VlrSettings::PT_NumParallelThreads].toInt(), 8);
	EXPECT_EQ(startWidget()->commandArguments(), QStringList{ "--verbosity-level=1" });

	threads->selectAll();
	QTest::keyClick(threads, Qt::Key_Delete);
	QTest::keyClick(threads, Qt::Key_Return);
	EXPECT_EQ(m_settings->m_propertyMap[VlrSettings::PT_NumParallelThreads].toInt(), 0);
	EXPECT_EQ(startWidget()->commandArguments(), QStringList{ "--verbosity-level=1" });
}


/*! One start against the disk as it was left by an earlier run. */
struct StartCase {
	const char *	name;
	bool			testInit;			///< the test button instead of Start
	const char *	layout;				///< "none", "run" (results+log), "resultsOnly", "file" (a file blocks the directory)
	const char *	answer;				///< run request dialog button, "Cancel", or nullptr when no dialog is expected
	bool			clearBox;
	const char *	extraArg;			///< start-mode argument, nullptr: none
	bool			started;
	bool			oldResultsKept;
	const char *	message;			///< part of the expected message, nullptr: none
};

const StartCase START_CASES[] = {
	{ "firstRun", false, "none", nullptr, false, nullptr, true, true, nullptr },
	{ "startClearsRunDirectory", false, "run", "pushButtonStart", true, nullptr, true, false, nullptr },
	{ "startWithoutClearKeepsFiles", false, "run", "pushButtonStart", false, nullptr, true, true, nullptr },
	{ "startKeepsDirectoryWithoutLog", false, "resultsOnly", "pushButtonStart", true, nullptr, true, true, nullptr },
	{ "continueRestarts", false, "run", "pushButtonContinue", true, "--restart", true, true, nullptr },
	{ "cancelStartsNothing", false, "run", "Cancel", true, nullptr, false, true, nullptr },
	{ "fileBlocksOutputDirectory", false, "file", nullptr, false, nullptr, false, true, "There is already a file" },
	{ "testInitIgnoresBlockingFile", true, "file", nullptr, false, "--test-init", true, true, nullptr },
	// the main program removes nothing; the user is asked first (the solver writes new result files)
	{ "testInitKeepsOldRun", true, "run", nullptr, false, "--test-init", true, true, nullptr },
};

class SimulationStartCases : public SimulationStartTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SimulationStartCases, argumentsAndWhatStaysOnDisk) {
	const StartCase & c = GetParam();
	openProject(projectFile());
	const QString layout = c.layout;
	QStringList kept;
	if (layout == "run" || layout == "resultsOnly") {
		writeFile(outputDir() + "/results/T.d6o");
		kept << outputDir() + "/results/T.d6o";
		writeFile(outputDir() + "/var/restart.bin");
		kept << outputDir() + "/var/restart.bin";
		if (layout == "run") {
			writeFile(outputDir() + "/log/screenlog.txt");
			kept << outputDir() + "/log/screenlog.txt";
		}
	}
	else if (layout == "file") {
		writeFile(outputDir(), "not a directory");
		kept << outputDir();
	}

	QAbstractButton * button = c.testInit ? static_cast<QAbstractButton *>(child<QToolButton>("toolButtonTestInit"))
										  : child<QPushButton>("pushButtonStart");
	if (c.message != nullptr) {
		const QString text = VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(button, Qt::LeftButton); },
																 QMessageBox::Ok);
		EXPECT_TRUE(text.contains(c.message)) << text.toStdString();
	}
	else if (c.answer != nullptr) {
		clickStart(button, c.answer, c.clearBox);
	}
	else if (c.testInit && layout == "run") {
		// over the results of a run the test of the set-up asks first; Yes tests it
		const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
			[&]() { QTest::mouseClick(button, Qt::LeftButton); }, QMessageBox::Yes);
		EXPECT_TRUE(seen.appeared) << "no question before the old run's results are replaced";
	}
	else {
		const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
			[&]() { QTest::mouseClick(button, Qt::LeftButton); }, QMessageBox::Ok, nullptr, 300);
		EXPECT_FALSE(seen.appeared) << seen.text.toStdString();
	}

	const StubStart s = waitForStart(c.started ? 5000 : 500);
	EXPECT_EQ(s.started, c.started);
	if (c.started) {
		QStringList expected{ "--verbosity-level=1" };
		if (c.extraArg != nullptr)
			expected << c.extraArg;
		expected << projectFile();
		EXPECT_EQ(s.args, expected);
	}
	for (const QString & f : kept)
		EXPECT_EQ(QFileInfo(f).isFile(), c.oldResultsKept) << f.toStdString();
	EXPECT_TRUE(QFile::exists(projectFile()));
}

INSTANTIATE_TEST_SUITE_P(Start, SimulationStartCases, ::testing::ValuesIn(START_CASES),
						 [](const ::testing::TestParamInfo<StartCase> & i) { return std::string(i.param.name); });


TEST_F(SimulationStartTest, folderOfARunningSolverIsNeitherClearedNorStartedAgain) {
	openProject(projectFile());
	writeFile(outputDir() + "/results/T.v6o");
	writeFile(outputDir() + "/log/screenlog.txt");
	writeFile(outputDir() + "/var/restart.bin");
	// a solver holds the folder, as a running one does
	VALLORN_MODEL::OutputFolderLock running;
	running.acquire(KOR::Path(outputDir().toStdString()));
	// also after a clean-up deleted its lock file: then who holds the folder is unknown
	const QString withPid = QString("A solver (process %1) is still running on this project and writing into its output "
									"folder '%2'. Wait until that run has ended, or stop it, before you start or continue the "
									"simulation.").arg(::getpid()).arg(outputDir());
	const QString withoutPid = QString("A solver is still running on this project and writing into its output folder '%1'. "
									   "Wait until that run has ended, or stop it, before you start or continue the "
									   "simulation.").arg(outputDir());
	struct Case { const char * button; bool deleteLockFile; QString text; };
	const Case cases[] = {
		{ "pushButtonStart", false, withPid },
		{ "toolButtonTestInit", false, withPid },
		{ "pushButtonStart", true, withoutPid },
		{ "toolButtonTestInit", true, withoutPid },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.button) + (c.deleteLockFile ? ", lock file deleted" : ""));
		if (c.deleteLockFile)
			QFile::remove(outputDir() + "/" + VALLORN_MODEL::OutputFolderLock::LOCK_FILE_NAME);
		const QString text = VallornGuiTest::answerNextMessageBox(
			[&]() { QTest::mouseClick(child<QAbstractButton>(c.button), Qt::LeftButton); }, QMessageBox::Ok);
		EXPECT_EQ(text, c.text) << text.toStdString();
		EXPECT_FALSE(waitForStart(300).started);
		for (const char * f : { "/results/T.v6o", "/log/screenlog.txt", "/var/restart.bin" })
			EXPECT_TRUE(QFileInfo(outputDir() + f).isFile()) << f;
	}
	// the run has ended: the start asks how to go on, as after every run
	running.release();
	clickStart(child<QPushButton>("pushButtonStart"), "pushButtonContinue", false);
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_EQ(s.args, (QStringList{ "--verbosity-level=1", "--restart", projectFile() }));
}


/*	A solver that takes the folder while the run request dialog is open (another program, the
	queue, a shell): a fresh start with "Clear result directory" refuses, names the solver's
	process and removes nothing, and no solver is started.
*/
TEST_F(SimulationStartTest, clearingRefusesAFolderASolverTookWhileTheDialogWasOpen) {
	openProject(projectFile());
	const QStringList files = { "/results/T.v6o", "/log/screenlog.txt", "/var/restart.bin" };
	for (const QString & f : files)
		writeFile(outputDir() + f);
	VALLORN_MODEL::OutputFolderLock other;
	QStringList messages;
	bool dialogSeen = false;
	VallornGuiTest::runModals([&]() { QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton); },
							  [&](QWidget * modal) {
		if (VlrSimulationRunRequestDialog * d = qobject_cast<VlrSimulationRunRequestDialog *>(modal)) {
			dialogSeen = true;
			// the solver starts while the user reads the question
			other.acquire(KOR::Path(outputDir().toStdString()));
			QCheckBox * box = d->findChild<QCheckBox *>("checkBoxClearResultDir");
			if (!box->isChecked())
				QTest::mouseClick(box, Qt::LeftButton);
			QTest::mouseClick(d->findChild<QPushButton *>("pushButtonStart"), Qt::LeftButton);
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(modal)) {
			messages << box->text();
			box->button(QMessageBox::Ok)->click();
		}
		else
			modal->close();
	});
	EXPECT_TRUE(dialogSeen);
	ASSERT_EQ(messages.size(), 1);
	EXPECT_TRUE(messages[0].contains(QString("A solver (process %1) is running on this project").arg(::getpid())))
		<< messages[0].toStdString();
	EXPECT_TRUE(messages[0].contains("Nothing was removed.")) << messages[0].toStdString();
	for (const QString & f : files)
		EXPECT_TRUE(QFileInfo(outputDir() + f).isFile()) << f.toStdString();
	EXPECT_FALSE(waitForStart(300).started);
	EXPECT_TRUE(other.isHeld());
}


TEST_F(SimulationStartTest, missingProgramIsReportedAndNothingStarts) {
	openProject(projectFile());
	QFile::remove(m_installDir + "/VallornSolverUI");
	const QString text = VallornGuiTest::answerNextMessageBox(
		[&]() { QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton); }, QMessageBox::Ok);
	// the message names the places looked in: the installation directory, the build tree's
	// folder of the solver beside it, then PATH
	const QString buildTreeSolver = QDir::cleanPath(m_installDir + "/../VallornSolverUI/VallornSolverUI");
	EXPECT_TRUE(text.startsWith(QString("Cannot find solver executable '%1'.\nLooked in: '%1', '%2' and the folders on PATH (")
									.arg(m_installDir + "/VallornSolverUI", buildTreeSolver))) << text.toStdString();
	EXPECT_FALSE(waitForStart(300).started);
}


TEST_F(SimulationStartTest, bothSolversOfABuildTreeAreFoundAndStarted) {
	// a build tree: the program in build/Vallorn6, each solver in a folder of its own name
	const QString build = m_tmp.filePath("build");
	m_settings->m_installDir = build + "/Vallorn6";
	QDir().mkpath(m_settings->m_installDir);
	for (const char * name : { VlrSimulationStartWidget::CONSOLE_SOLVER, VlrSimulationStartWidget::GRAPHICAL_SOLVER }) {
		const QString exe = QString("%1/%2/%2").arg(build, name);
		QDir().mkpath(QFileInfo(exe).absolutePath());
		ASSERT_TRUE(QFile::copy(VALLORN_STUB_SOLVER, exe));
		QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}
	openProject(projectFile());
	for (const char * name : { VlrSimulationStartWidget::GRAPHICAL_SOLVER, VlrSimulationStartWidget::CONSOLE_SOLVER }) {
		SCOPED_TRACE(name);
		if (QString(name) == VlrSimulationStartWidget::CONSOLE_SOLVER)
			QTest::mouseClick(child<QRadioButton>("radioButtonConsoleSolver"), Qt::LeftButton);
		const QString expected = QString("%1/%2/%2").arg(build, name);
		EXPECT_EQ(startWidget()->solverExecutable(), expected);
		const QString shown = child<QLineEdit>("lineEditCmdLine")->text();
		EXPECT_TRUE(shown.startsWith(expected + " ") || shown.startsWith("'" + expected + "' ")) << shown.toStdString();
		// the first run has made the output folder (its output file is in there): the second asks
		if (QFileInfo(outputDir()).isDir())
			clickStart(child<QPushButton>("pushButtonStart"), "pushButtonStart", false);
		else
			QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
		const StubStart s = waitForStart();
		ASSERT_TRUE(s.started);
		EXPECT_EQ(s.args.last(), projectFile());
		EXPECT_EQ(s.cwd, QFileInfo(projectFile()).absolutePath());
	}
}


TEST_F(SimulationStartTest, unsavedProjectIsSavedThroughTheFileDialogFirst) {
	openProject(QString());
	const QString target = m_tmp.filePath("chosen/Named.v6p");
	QDir().mkpath(QFileInfo(target).absolutePath());
	const bool handled = VallornGuiTest::handleNextDialog(
		[&]() { QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton); },
		[&](QDialog * d) {
			QFileDialog * f = qobject_cast<QFileDialog *>(d);
			ASSERT_NE(f, nullptr);
			f->findChild<QLineEdit *>("fileNameEdit")->setText(target);
		},
		true);
	ASSERT_TRUE(handled);
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_TRUE(QFile::exists(target));
	EXPECT_EQ(s.args.last(), target);
}


TEST_F(SimulationStartTest, refusedSaveStartsNothing) {
	openProject(QString());
	VallornGuiTest::handleNextDialog([&]() { QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton); },
									 nullptr, false);
	EXPECT_FALSE(waitForStart(300).started);
}


/*! Project names a shell would take apart arrive as one argument each. */
TEST_F(SimulationStartTest, unusualProjectNamesArriveUnchanged) {
	for (const QString & name : { QString("with blanks/my wall.v6p"), QString("quote/a \"b\" 'c'.v6p"),
								  QString("subst/$(touch x);`y`.v6p") }) {
		const QString file = m_tmp.filePath(name);
		openProject(file);
		QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
		const StubStart s = waitForStart();
		ASSERT_TRUE(s.started) << name.toStdString();
		EXPECT_EQ(s.args, (QStringList{ "--verbosity-level=1", file }));
		EXPECT_EQ(s.cwd, QFileInfo(file).absolutePath());
	}
	EXPECT_FALSE(QFile::exists(m_tmp.filePath("subst/x")));
	EXPECT_FALSE(QFile::exists(m_tmp.filePath("x")));
}


TEST_F(SimulationStartTest, runActionStartsLikeTheStartButton) {
	openProject(projectFile());
	m_window->action("actionRunSimulation")->trigger();
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_EQ(s.args, (QStringList{ "--verbosity-level=1", projectFile() }));
}


TEST_F(SimulationStartTest, runRequestDialogBoxFollowsTheSetting) {
	m_settings->m_propertyMap[VlrSettings::PT_ClearResultDirBeforeStart] = false;
	VlrSimulationRunRequestDialog dlg;
	QCheckBox * box = dlg.findChild<QCheckBox *>("checkBoxClearResultDir");
	EXPECT_FALSE(box->isChecked());
	int mode = -1;
	VallornGuiTest::handleNextDialog([&]() { mode = dlg.requestStartMode(); },
									 [&](QDialog *) { QTest::mouseClick(box, Qt::LeftButton); }, false);
	EXPECT_EQ(mode, VlrSimulationStartWidget::StartCancelled);
	EXPECT_TRUE(m_settings->m_propertyMap[VlrSettings::PT_ClearResultDirBeforeStart].toBool());
	VallornGuiTest::handleNextDialog([&]() { mode = dlg.requestStartMode(); },
									 [&](QDialog * d) { QTest::mouseClick(d->findChild<QPushButton *>("pushButtonContinue"), Qt::LeftButton); },
									 true);
	EXPECT_EQ(mode, VlrSimulationStartWidget::StartContinue);
	VallornGuiTest::screenshot(&dlg, "simulation-run-request");
}


/*! The post-processing action writes the session file once and does not start the program twice. */
TEST_F(SimulationStartTest, postProcessingGetsSessionFileAndStartsOnce) {
	openProject(projectFile());
	m_settings->m_kelvaneExecutable = m_installDir + "/VallornSolver";
	qputenv("VALLORN_STUB_WAIT_MS", "3000");
	m_window->action("actionViewExternalPostProcessing")->trigger();
	const QString session = m_tmp.filePath("projects/projects.k2");
	StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_EQ(s.args, QStringList{ session });
	ASSERT_TRUE(QFile::exists(session));
	const Wendle::ProcessHandle first{ s.pid, Wendle::ProcessLauncher::processStartTime(s.pid) };
	ASSERT_TRUE(Wendle::ProcessLauncher::isRunning(first));

	// still running: the user is told, nothing is started
	const QString text = VallornGuiTest::answerNextMessageBox(
		[&]() { m_window->action("actionViewExternalPostProcessing")->trigger(); }, QMessageBox::Ok);
	EXPECT_TRUE(text.contains("running already")) << text.toStdString();
	EXPECT_FALSE(waitForStart(300).started);
	qunsetenv("VALLORN_STUB_WAIT_MS");

	// ended: started again on the same (kept) session file
	writeFile(session, "kept");
	ASSERT_TRUE(waitUntil([&]() { return !Wendle::ProcessLauncher::isRunning(first); }, 60000));
	m_window->action("actionViewExternalPostProcessing")->trigger();
	s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_EQ(s.args, QStringList{ session });
	QFile f(session);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray("kept"));
}


/*! The queue tab runs the current project with the page's solver and options. */
TEST_F(SimulationStartTest, queueTabRunsProjectsWithThePagesOptions) {
	const QString second = m_tmp.filePath("other/Second wall.v6p");
	openProject(second);
	QTabWidget * tabs = child<QTabWidget>("tabWidgetSolverChoices");
	tabs->setCurrentWidget(child<QWidget>("tabSimulationQueue"));
	QTest::mouseClick(child<QPushButton>("pushButtonAddCurrent"), Qt::LeftButton);
	openProject(projectFile());
	QTest::mouseClick(child<QPushButton>("pushButtonAddCurrent"), Qt::LeftButton);
	Wendle::SimulationQueueWidget * queue = child<Wendle::SimulationQueueWidget>("widgetSimulationQueue");
	EXPECT_EQ(queue->projects(), (QStringList{ second, projectFile() }));
	EXPECT_EQ(queue->argumentsFor(second), (QStringList{ "--verbosity-level=1", second }));
	m_window->action("actionViewShowSimulationView")->trigger();
	m_window->resize(1400, 800);
	VallornGuiTest::screenshot(m_window.get(), "simulation-queue-two-projects");

	// the stub writes one record: run the first alone
	QTableWidget * table = queue->findChild<QTableWidget *>("tableWidgetProjects");
	table->setCurrentCell(1, 0);
	// the queue's own button: the remote solver tab has a "Remove" of the same name
	QTest::mouseClick(queue->findChild<QPushButton *>("pushButtonRemove"), Qt::LeftButton);
	QTest::mouseClick(child<QPushButton>("pushButtonRun"), Qt::LeftButton);
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_EQ(s.args, (QStringList{ "--verbosity-level=1", second }));
	EXPECT_GE(s.nice, 10);
	ASSERT_TRUE(waitUntil([&]() { return !queue->isRunning(); }, 30000));
	EXPECT_EQ(table->item(0, 1)->text(), "Finished");
}


/*	A started program is announced with its process, which runs the solver on the project
	(the priority program replaces itself by the solver, so the process id stays); a start that
	fails announces nothing.
*/
TEST_F(SimulationStartTest, startedSolverIsAnnouncedWithItsProcess) {
	openProject(projectFile());
	QSignalSpy announced(m_window->findChild<VlrSimulationStartWidget *>(), &VlrSimulationStartWidget::solverStarted);
	const QString stub = m_installDir + "/VallornSolverUI";
	const QString away = m_installDir + "/away";
	ASSERT_TRUE(QFile::rename(stub, away));
	VallornGuiTest::answerNextMessageBox([&]() { QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton); },
										 QMessageBox::Ok);
	EXPECT_EQ(announced.count(), 0);
	ASSERT_TRUE(QFile::rename(away, stub));

	qputenv("VALLORN_STUB_WAIT_MS", "3000");
	QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
	qunsetenv("VALLORN_STUB_WAIT_MS");
	ASSERT_EQ(announced.count(), 1);
	const qint64 pid = announced.first().first().toLongLong();
	ASSERT_GT(pid, 0);
	ASSERT_TRUE(waitForStart().started);
	QFile cmdline(QString("/proc/%1/cmdline").arg(pid));
	ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly)) << "the announced process runs";
	const QList<QByteArray> argv = cmdline.readAll().split('\0');
	ASSERT_FALSE(argv.isEmpty());
	EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(argv.front())).fileName(), QString("VallornSolverUI"));
	EXPECT_TRUE(argv.contains(projectFile().toLocal8Bit()));
}


namespace {

/*! A run's end as the page and the console output window show it. */
struct RunEndCase {
	const char *	name;
	bool			graphical;
	bool			closeOnExit;
	int				exitCode;
	const char *	output;			///< what the solver writes
	bool			windowStays;	///< the output window is open after the end
	const char *	status;			///< part of the page's state line after the end
	const char *	error;			///< the page's error text (null: none shown; no error style)
	const char *	screenLog;		///< what the solver writes into its screen log (null: nothing)
};

const RunEndCase RUN_END_CASES[] = {
	{ "consoleSuccessKeepsWindow", false, false, 0, "Integrating\nstep 1\nstep 2\n", true,
	  "'Wall.v6p' has finished successfully (exit code 0)", nullptr, nullptr },
	{ "consoleSuccessClosesWindowOnExit", false, true, 0, "Integrating\nstep 1\n", false,
	  "'Wall.v6p' has finished successfully (exit code 0)", nullptr, nullptr },
	{ "consoleFailureKeepsWindowDespiteCloseOnExit", false, true, 1,
	  "Project read successfully.\n  Reading material file 'Brick.m6'.\r\nCannot open file: '../materials/Brick.m6'\nCritical error, simulation aborted.\n",
	  true, "'Wall.v6p' has failed (exit code 1)", "Cannot open file: '../materials/Brick.m6'\nCritical error, simulation aborted.",
	  nullptr },
	{ "graphicalFailureShowsErrorWithoutWindow", true, false, 4, "Project file 'Wall.v6p' cannot be set up.\n", false,
	  "'Wall.v6p' has failed (exit code 4)", "Project file 'Wall.v6p' cannot be set up.", nullptr },
	// the user's stops: no failure, the way on shown
	{ "graphicalAbortByExitCode", true, false, 3, "Solver thread has finished. Run aborted.\n", false,
	  "'Wall.v6p' was stopped. Continue it with Start simulation and Continue.", nullptr, nullptr },
	{ "graphicalAbortFromTheScreenLog", true, false, 1, "  progress\n", false,
	  "'Wall.v6p' was stopped at t=864000 (11.01. 00:00). Continue it with Start simulation and Continue.", nullptr,
	  "Solver thread has finished. Run aborted at t=864000 (11.01. 00:00).\n" },
	{ "consoleStoppedBySigterm", false, false, 143, "  progress\nStopped by signal 15; continue the run with --restart.\n", true,
	  "'Wall.v6p' was stopped. Continue it with Start simulation and Continue.", nullptr, nullptr },
	{ "consoleStoppedBySigint", false, true, 130, "  progress\nStopped by signal 2; continue the run with --restart.\n", true,
	  "'Wall.v6p' was stopped. Continue it with Start simulation and Continue.", nullptr, nullptr },
	// an earlier Abort in the log does not make a later failure a stop
	{ "failureAfterAnEarlierAbortIsAFailure", true, false, 1, "Cannot read the climate file.\n", false,
	  "'Wall.v6p' has failed (exit code 1)", "Cannot read the climate file.",
	  "Solver thread has finished. Run aborted at t=864000 (11.01. 00:00).\nSolver thread has finished.\n" },
};

class SimulationRunEndCases : public SimulationStartTest, public ::testing::WithParamInterface<RunEndCase> {};

/*! A start with a project as the check sees it: the window that appears (if any), how the
	user answers it, and whether the start went on to the solver.
*/
struct CheckedStartCase {
	const char *	name;
	/*! Spoils the passing project before it is saved (nullptr: left as it is). */
	void			(*spoil)(VALLORN::Project &);
	/*! The check's window appears. */
	bool			window;
	/*! Its start choice is offered (warnings only); otherwise it says the run was refused. */
	bool			offersStart;
	/*! The user's answer: "pushButtonStartAnyway", or empty for Close / Cancel. */
	const char *	answer;
	/*! A finding the window shows in full. */
	const char *	finding;
	bool			started;
	/*! Started with the Run entry of the menu instead of the Start button. */
	bool			viaMenu;
};

void removeGrid(VALLORN::Project & p) {
	p.discretization.m_xSteps.clear();
}

/*! An extra assignment outside the grid: a warning of the check (the solver ignores it). */
void addRangeOutsideGrid(VALLORN::Project & p) {
	VALLORN::Assignment a(VALLORN::Assignment::AT_Material);
	a.m_location = VALLORN::Assignment::AL_Element;
	a.m_reference = "Brick";
	a.m_range.set(5, 0, 0, 5, 0, 0);
	p.assignments.m_assignments.push_back(a);
}

const CheckedStartCase CHECKED_START_CASES[] = {
	{ "passingProjectStartsWithoutQuestion", nullptr, false, false, "", "", true, false },
	{ "errorsRefuseTheStart", removeGrid, true, false, "", "The discretization contains invalid element dimensions.", false, false },
	{ "errorsRefuseTheRunEntryToo", removeGrid, true, false, "", "The discretization contains invalid element dimensions.", false, true },
	{ "warningsCancelledStartNothing", addRangeOutsideGrid, true, true, "", "has an invalid range", false, false },
	{ "warningsStartAnyway", addRangeOutsideGrid, true, true, "pushButtonStartAnyway", "has an invalid range", true, false },
	{ "warningsAskAgainAtTheRunEntry", addRangeOutsideGrid, true, true, "pushButtonStartAnyway", "has an invalid range", true, true },
};

class CheckedStart : public SimulationStartTest, public ::testing::WithParamInterface<CheckedStartCase> {};

/*! The texts of all items of the tree, with their tool tips. */
QStringList treeTexts(const QTreeWidget * tree, QStringList * toolTips = nullptr) {
	QStringList texts;
	for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it) {
		texts << (*it)->text(0);
		if (toolTips != nullptr)
			*toolTips << (*it)->toolTip(0);
	}
	return texts;
}

} // namespace


/*	The page follows the run it started: the state line says that it runs and then how it
	ended, a failed run shows the solver's last lines; the console solver's window shows its
	output and closes itself only after a success when close-on-exit is ticked.
*/
TEST_P(SimulationRunEndCases, endShownOnPageAndInOutputWindow) {
	const RunEndCase & c = GetParam();
	openProject(projectFile());
	VlrSimulationStartWidget * page = startWidget();
	QLabel * status = child<QLabel>("labelRunStatus");
	QPlainTextEdit * error = child<QPlainTextEdit>("textRunError");
	QRadioButton * solver = child<QRadioButton>(c.graphical ? "radioButtonGraphicalSolver" : "radioButtonConsoleSolver");
	QTest::mouseClick(solver, Qt::LeftButton, Qt::NoModifier, QPoint(8, solver->height() / 2));
	QCheckBox * close = child<QCheckBox>("checkBoxCloseOnExit");
	if (close->isChecked() != c.closeOnExit)
		QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, QPoint(8, close->height() / 2));

	// the stub waits, so that the running state can be seen
	qputenv("VALLORN_STUB_OUTPUT", c.output);
	qputenv("VALLORN_STUB_EXIT_CODE", QByteArray::number(c.exitCode));
	qputenv("VALLORN_STUB_WAIT_MS", "1500");
	if (c.screenLog != nullptr)
		qputenv("VALLORN_STUB_SCREENLOG", c.screenLog);
	QSignalSpy finished(page, &VlrSimulationStartWidget::solverFinished);
	QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
	qunsetenv("VALLORN_STUB_SCREENLOG");
	qunsetenv("VALLORN_STUB_OUTPUT");
	qunsetenv("VALLORN_STUB_EXIT_CODE");
	qunsetenv("VALLORN_STUB_WAIT_MS");
	ASSERT_NE(page->lastRun(), nullptr);
	const qint64 pid = page->lastRun()->pid();
	EXPECT_TRUE(status->text().contains(QString("solver is running on 'Wall.v6p' (process %1)").arg(pid)))
		<< status->text().toStdString();
	QPointer<VlrSolverOutputWindow> window = page->outputWindow();
	EXPECT_EQ(window != nullptr, !c.graphical) << "only the console solver gets the output window";
	if (window) {
		EXPECT_TRUE(window->isVisible());
			const QString firstLine = QString(c.output).section('\n', 0, 0).trimmed();
		ASSERT_FALSE(firstLine.isEmpty());
		EXPECT_TRUE(waitUntil([&]() { return window && window->outputText().contains(firstLine); }, 10000));
		EXPECT_TRUE(page->lastRun()->isRunning()) << "the output is shown while the solver runs";
	}

	ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
	EXPECT_EQ(finished.first().at(0).toLongLong(), pid);
	EXPECT_EQ(finished.first().at(1).toInt(), c.exitCode);
	EXPECT_TRUE(status->text().contains(c.status)) << status->text().toStdString();
	EXPECT_EQ(status->styleSheet().contains("#800000"), c.error != nullptr) << "the error style for a failure only";
	EXPECT_EQ(error->isVisibleTo(page), c.error != nullptr);
	if (c.error != nullptr) {
		// the failure's own lines, not the progress before them
		EXPECT_EQ(error->toPlainText(), QString(c.error));
	}
	QApplication::processEvents();
	EXPECT_EQ(window != nullptr && window->isVisible(), c.windowStays);
	if (window && c.windowStays) {
		EXPECT_EQ(window->statusText(), status->text());
		EXPECT_TRUE(window->outputText().contains(QString(c.output).replace("\r\n", "\n").trimmed()))
			<< window->outputText().toStdString();
		EXPECT_FALSE(window->findChild<QPushButton *>("pushButtonStop")->isEnabled()) << "nothing left to stop";
	}
	// the output of a console run can be shown again from the page
	QPushButton * again = child<QPushButton>("pushButtonShowSolverOutput");
	EXPECT_EQ(again->isEnabled(), !c.graphical);
	if (!c.graphical) {
		if (window)
			window->close();
		EXPECT_TRUE(VallornGuiTest::waitFor([&]() { return page->outputWindow() == nullptr; }, 10000));
		QTest::mouseClick(again, Qt::LeftButton);
		ASSERT_NE(page->outputWindow(), nullptr);
		EXPECT_TRUE(page->outputWindow()->outputText().contains(QString(c.output).replace("\r\n", "\n").trimmed()));
	}
}

INSTANTIATE_TEST_SUITE_P(RunEnd, SimulationRunEndCases, ::testing::ValuesIn(RUN_END_CASES),
						 [](const ::testing::TestParamInfo<RunEndCase> & i) { return std::string(i.param.name); });


/*! "Stop solver" in the output window ends a run that would go on, and the page says so. */
TEST_F(SimulationStartTest, stopButtonEndsTheRunningSolver) {
	openProject(projectFile());
	QRadioButton * console = child<QRadioButton>("radioButtonConsoleSolver");
	QTest::mouseClick(console, Qt::LeftButton, Qt::NoModifier, QPoint(8, console->height() / 2));
	VlrSimulationStartWidget * page = startWidget();
	QSignalSpy finished(page, &VlrSimulationStartWidget::solverFinished);
	qputenv("VALLORN_STUB_WAIT_MS", "600000");
	QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
	qunsetenv("VALLORN_STUB_WAIT_MS");
	ASSERT_TRUE(waitForStart().started);
	VlrSolverOutputWindow * window = page->outputWindow();
	ASSERT_NE(window, nullptr);
	QPushButton * stop = window->findChild<QPushButton *>("pushButtonStop");
	ASSERT_TRUE(stop->isEnabled());
	QTest::mouseClick(stop, Qt::LeftButton);
	ASSERT_TRUE(finished.count() == 1 || finished.wait(30000)) << "the solver did not stop";
	QLabel * status = child<QLabel>("labelRunStatus");
	EXPECT_TRUE(status->text().contains("'Wall.v6p' was stopped. Continue it with Start simulation and Continue."))
		<< status->text().toStdString();
	EXPECT_TRUE(status->styleSheet().isEmpty()) << "a stop is told in the page's normal colour";
	EXPECT_FALSE(child<QPlainTextEdit>("textRunError")->isVisibleTo(page)) << "a stop is no error";
	EXPECT_EQ(window->statusText(), status->text());
}


/*	A project opened or saved under a path relative to the working directory is held
	absolute and clean: the solver, started in the project's folder, gets a path that holds
	there, and the recent files name the file wherever the program starts next.
*/
TEST_F(SimulationStartTest, relativeProjectPathIsHeldAbsoluteAndReachesTheSolver) {
	// a project that loads: the example Wall1D with the materials it references as ../materials
	const QString examples = QString(VALLORN_SOURCE_DIR) + "/data/examples/";
	ASSERT_TRUE(QDir().mkpath(m_tmp.filePath("projects")));
	ASSERT_TRUE(QDir().mkpath(m_tmp.filePath("materials")));
	for (const QString & m : QDir(examples + "materials").entryList({ "*.m6" }))
		ASSERT_TRUE(QFile::copy(examples + "materials/" + m, m_tmp.filePath("materials/" + m)));
	ASSERT_TRUE(QFile::copy(examples + "Wall1D/Wall1D.v6p", projectFile()));
	const QString old = QDir::currentPath();
	ASSERT_TRUE(QDir::setCurrent(m_tmp.path()));
	VlrProjectHandler & h = m_window->m_projectHandler;
	h.loadProject(nullptr, "projects/./../projects//Wall.v6p", true);
	const QString loaded = h.projectFile();
	ASSERT_TRUE(h.saveProject(nullptr, "projects/Copy of wall", false));
	const QString saved = h.projectFile();
	ASSERT_TRUE(QDir::setCurrent(old));
	EXPECT_EQ(loaded, projectFile());
	EXPECT_EQ(m_settings->m_recentProjects.value(0), projectFile());
	EXPECT_EQ(saved, m_tmp.filePath("projects/Copy of wall.v6p"));
	EXPECT_EQ(VlrProjectHandler::absoluteProjectPath(QString()), QString());

	h.loadProject(nullptr, projectFile(), true);
	QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_EQ(s.args.value(s.args.size() - 1), projectFile());
	EXPECT_EQ(s.cwd, QFileInfo(projectFile()).absolutePath());
}


/*	A solver started from the page is independent of the program: closing the program asks
	nothing, sends the solver nothing, and the solver runs on in a session of its own with
	its output in the output folder's log.
*/
TEST_F(SimulationStartTest, closingLeavesThePagesRunsRunning) {
	openProject(projectFile());
	VlrSimulationStartWidget * page = startWidget();
	QRadioButton * console = child<QRadioButton>("radioButtonConsoleSolver");
	QTest::mouseClick(console, Qt::LeftButton, Qt::NoModifier, QPoint(8, console->height() / 2));
	qputenv("VALLORN_STUB_WAIT_MS", "600000");
	qputenv("VALLORN_STUB_OUTPUT", "started\n");
	QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
	qunsetenv("VALLORN_STUB_WAIT_MS");
	qunsetenv("VALLORN_STUB_OUTPUT");
	ASSERT_TRUE(waitForStart().started);
	ASSERT_NE(page->lastRun(), nullptr);
	const qint64 pid = page->lastRun()->pid();
	const Wendle::ProcessHandle solver{ pid, Wendle::ProcessLauncher::processStartTime(pid) };
	EXPECT_EQ(page->runningProjects(), QStringList{ projectFile() });
	EXPECT_EQ(::getsid(pid_t(pid)), pid_t(pid)) << "the solver leads a session of its own";
	EXPECT_NE(::getpgid(pid_t(pid)), ::getpgrp());
	EXPECT_TRUE(waitUntil([&]() { return page->outputWindow() != nullptr && page->outputWindow()->outputText().contains("started"); }, 10000));
	QFile out(outputDir() + "/log/solver_output.txt");
	ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << "the output goes where it outlives the program";
	EXPECT_EQ(out.readAll(), QByteArray("started\n"));

	const VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox([&]() { m_window->close(); },
																				 QMessageBox::No, nullptr, 300);
	EXPECT_FALSE(seen.appeared) << seen.text.toStdString();
	EXPECT_FALSE(m_window->isVisible());
	m_window.reset();
	EXPECT_TRUE(Wendle::ProcessLauncher::isRunning(solver)) << "the solver runs on after the program";
	// the test ends it (it is still this process' child)
	::kill(pid_t(pid), SIGKILL);
	int st = 0;
	EXPECT_EQ(::waitpid(pid_t(pid), &st, 0), pid_t(pid));
}


/*	The set-up test of the console solver with close-on-exit shows the run's screen log once
	the test run has ended (its window has closed itself), not at a guessed moment before.
*/
TEST_F(SimulationStartTest, setupTestWithCloseOnExitShowsTheLogAfterItsEnd) {
	openProject(projectFile());
	VlrSimulationStartWidget * page = startWidget();
	QRadioButton * console = child<QRadioButton>("radioButtonConsoleSolver");
	QTest::mouseClick(console, Qt::LeftButton, Qt::NoModifier, QPoint(8, console->height() / 2));
	QCheckBox * close = child<QCheckBox>("checkBoxCloseOnExit");
	QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, QPoint(8, close->height() / 2));
	ASSERT_TRUE(close->isChecked());
	bool endedBeforeLog = false;
	qputenv("VALLORN_STUB_WAIT_MS", "1000");
	const bool shown = VallornGuiTest::handleNextDialog(
		[&]() { QTest::mouseClick(child<QToolButton>("toolButtonTestInit"), Qt::LeftButton); },
		[&](QDialog * d) {
			EXPECT_EQ(d->metaObject()->className(), std::string("VlrLogFileDialog"));
			endedBeforeLog = page->lastRun() != nullptr && page->lastRun()->hasEnded();
		}, false, 30000);
	qunsetenv("VALLORN_STUB_WAIT_MS");
	EXPECT_TRUE(shown) << "no screen log after the test run";
	EXPECT_TRUE(endedBeforeLog);
	EXPECT_EQ(page->outputWindow(), nullptr) << "the successful test run's window has closed";
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_TRUE(s.args.contains("--test-init"));
	EXPECT_TRUE(s.args.contains("--close-on-exit"));
}


/*	The project check comes before every start: errors refuse it, warnings ask each time. */
TEST_P(CheckedStart, theCheckPrecedesTheSolver) {
	const CheckedStartCase & c = GetParam();
	openProject(projectFile(), c.spoil);
	QSignalSpy requested(startWidget(), &VlrSimulationStartWidget::solverStartRequested);
	m_window->action("actionViewShowSimulationView")->trigger();
	const auto start = [&]() {
		if (c.viaMenu)
			m_window->action("actionRunSimulation")->trigger();
		else
			QTest::mouseClick(child<QPushButton>("pushButtonStart"), Qt::LeftButton);
	};
	if (!c.window) {
		start();
	}
	else {
		const bool handled = VallornGuiTest::handleNextDialog(start, [&](QDialog * d) {
			EXPECT_EQ(d->objectName(), "VlrMaterialCheckDialog");
			QLabel * question = d->findChild<QLabel *>("labelStartQuestion");
			ASSERT_NE(question, nullptr);
			EXPECT_TRUE(question->isVisible());
			EXPECT_EQ(question->text().contains("not started"), !c.offersStart) << question->text().toStdString();
			QPushButton * startAnyway = d->findChild<QPushButton *>("pushButtonStartAnyway");
			EXPECT_EQ(startAnyway != nullptr, c.offersStart);
			// the finding is there in full, also as tool tip
			QTreeWidget * tree = d->findChild<QTreeWidget *>("treeWidget");
			QStringList tips;
			const QStringList texts = treeTexts(tree, &tips);
			const int i = texts.indexOf(QRegularExpression(".*" + QRegularExpression::escape(c.finding) + ".*"));
			ASSERT_GE(i, 0) << texts.join("\n").toStdString();
			EXPECT_EQ(tips[i], texts[i]);
			VallornGuiTest::screenshot(d, QString("vallorn6-start-check-%1").arg(c.name));
			if (QString(c.answer) == "pushButtonStartAnyway" && startAnyway != nullptr)
				QTest::mouseClick(startAnyway, Qt::LeftButton);
		}, QString(c.answer) == "pushButtonStartAnyway");
		EXPECT_TRUE(handled);
	}
	// the solver was asked for exactly when the start went on
	ASSERT_EQ(requested.count(), c.started ? 1 : 0);
	if (c.started) {
		EXPECT_EQ(requested.first().at(0).toString(), m_installDir + "/VallornSolverUI");
		ASSERT_TRUE(waitForStart().started);
	}
}

INSTANTIATE_TEST_SUITE_P(Check, CheckedStart, ::testing::ValuesIn(CHECKED_START_CASES),
						 [](const ::testing::TestParamInfo<CheckedStartCase> & i) { return std::string(i.param.name); });


TEST_F(SimulationStartTest, initialisationTestIsNotHeldBackByTheCheck) {
	openProject(projectFile(), removeGrid);
	QSignalSpy requested(startWidget(), &VlrSimulationStartWidget::solverStartRequested);
	QTest::mouseClick(child<QToolButton>("toolButtonTestInit"), Qt::LeftButton);
	ASSERT_EQ(requested.count(), 1);
	EXPECT_TRUE(requested.first().at(1).toStringList().contains("--test-init"));
	const StubStart s = waitForStart();
	ASSERT_TRUE(s.started);
	EXPECT_TRUE(s.args.contains("--test-init"));
}


/*	A test of the set-up writes new, empty result files: over the results of a run (its
	statistics there) the page asks first, and No starts nothing and keeps the folder.
*/
TEST_F(SimulationStartTest, setupTestOverTheResultsOfARunAsksFirst) {
	openProject(projectFile());
	const QString outputDir = QFileInfo(projectFile()).absolutePath() + "/Wall";
	QDir().mkpath(outputDir + "/log");
	QDir().mkpath(outputDir + "/results");
	writeFile(outputDir + "/log/summary.txt", "IntegratorSteps=168\n");
	VlrSimulationStartWidget * page = startWidget();
	QSignalSpy requested(page, &VlrSimulationStartWidget::solverStartRequested);
	QToolButton * test = child<QToolButton>("toolButtonTestInit");
	VallornGuiTest::MessageBoxSeen seen = VallornGuiTest::watchNextMessageBox(
		[&]() { QTest::mouseClick(test, Qt::LeftButton); }, QMessageBox::No);
	ASSERT_TRUE(seen.appeared);
	EXPECT_EQ(seen.title, "Test simulation setup");
	EXPECT_TRUE(seen.text.contains("the results of the last run there are replaced")) << seen.text.toStdString();
	EXPECT_EQ(requested.count(), 0);
	EXPECT_TRUE(QFileInfo::exists(outputDir + "/log/summary.txt"));
	seen = VallornGuiTest::watchNextMessageBox([&]() { QTest::mouseClick(test, Qt::LeftButton); }, QMessageBox::Yes);
	ASSERT_TRUE(seen.appeared);
	ASSERT_EQ(requested.count(), 1);
	EXPECT_TRUE(requested.first().at(1).toStringList().contains("--test-init"));
	EXPECT_TRUE(waitForStart().started);
}
