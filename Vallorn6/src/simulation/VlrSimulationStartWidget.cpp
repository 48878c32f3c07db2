/*
 * Builds the page that starts the solver on the open project, follows its runs and reports how
 * they ended. The option widgets feed updateCommandLine(), which keeps the executable and argument
 * list that both startSimulation() and the simulation queue use. A start passes through saving,
 * the project check, the folder lock and the question about old results before startSolverRun()
 * creates the process object. Runs and output windows are direct children of the page, and the
 * lookups find them by searching those children. When a run ends, onRunFinished() updates the page
 * or writes to the log window, depending on which project is open.
 */
#include "VlrSimulationStartWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <VALLORN_MODEL_OutputFolderLock.h>

#include <Wendle_Directories.h>
#include <Wendle_ProcessLauncher.h>
#include <Wendle_ProcessRun.h>
#include <Wendle_SimulationQueueWidget.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrLogFileDialog.h"
#include "VlrMaterialCheckDialog.h"
#include "VlrProjectCheck.h"
#include "VlrProjectCheckProgramContext.h"
#include "VlrProjectHandler.h"
#include "VlrRemoteSolverSubmitWidget.h"
#include "VlrSettings.h"
#include "VlrSimulationRunRequestDialog.h"
#include "VlrSolverOutputWindow.h"
#include "VlrSolverRunText.h"

// Base names without a platform suffix: findExecutable() gets them as they are, and
// updateCommandLine() appends the suffix itself when it has to make up a path for a solver that
// was not found.
const char * const VlrSimulationStartWidget::CONSOLE_SOLVER = "VallornSolver";
const char * const VlrSimulationStartWidget::GRAPHICAL_SOLVER = "VallornSolverUI";

namespace {

/*! Modification type of a whole new project. */
const int MODIFIED_WHOLE_PROJECT = 0xff0001;

/*! Settings key of the queue's column state. */
const char * const QUEUE_COLUMN_STATE_KEY = "SimulationQueue/ProjectColumnState";

/*! A shown argument: in single quotes when it holds anything a reader could take apart. */
QString displayedArgument(const QString & arg) {
	// The pattern finds nothing in an empty string, so emptiness is tested separately: an empty
	// argument is shown as '' and does not vanish from the line. A path such as /data/my house is
	// quoted because of its blank.
	if (!arg.isEmpty() && arg.indexOf(QRegExp("[^A-Za-z0-9_./=+:,-]")) == -1)
		return arg;
	QString s = arg;
	// A single quote cannot stand inside single quotes in a shell, so the quoted text is closed,
	// an escaped quote is added and the text is opened again: it's becomes 'it'\''s'.
	s.replace("'", "'\\''");
	return "'" + s + "'";
}

void showSolverError(QWidget * parent, const QString & title, const QString & text) {
	QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

/*! Colour of the state line and error text of a failed run (the error colour of the dialogs). */
const char * const RUN_ERROR_COLOR = "#800000";
/*! Function id of the page's lines in the log window. */
const char * const FUNC_ID_RUN_END = "[VlrSimulationStartWidget::onRunFinished]";

/*! Lines of the error text shown without scrolling (a failure's messages are a few lines). */
const int RUN_ERROR_VISIBLE_LINES = 8;

} // namespace


// The order matters here: the widgets are built and named first, then filled from the settings,
// then connected by name, and the first updateCommandLine() comes after that, when every widget it
// reads exists.
VlrSimulationStartWidget::VlrSimulationStartWidget(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * masterLayout = new QVBoxLayout(this);
	masterLayout->setObjectName("masterLayout");
	masterLayout->setContentsMargins(0, 0, 0, 0);

	m_tabWidgetSolverChoices = new QTabWidget(this);
	m_tabWidgetSolverChoices->setObjectName("tabWidgetSolverChoices");
	masterLayout->addWidget(m_tabWidgetSolverChoices);

	QWidget * tabLocalSolver = new QWidget(m_tabWidgetSolverChoices);
	tabLocalSolver->setObjectName("tabLocalSolver");
	m_tabWidgetSolverChoices->addTab(tabLocalSolver, tr("Start Simulation"));
	QVBoxLayout * localLayout = new QVBoxLayout(tabLocalSolver);

	QGroupBox * groupSolver = new QGroupBox(tr("Solver"), tabLocalSolver);
	QVBoxLayout * solverLayout = new QVBoxLayout(groupSolver);
	m_radioButtonGraphicalSolver = new QRadioButton(tr("Modern solver (graphical interface)"), groupSolver);
	m_radioButtonGraphicalSolver->setObjectName("radioButtonGraphicalSolver");
	m_radioButtonGraphicalSolver->setChecked(true);
	m_radioButtonConsoleSolver = new QRadioButton(tr("Classical console solver"), groupSolver);
	m_radioButtonConsoleSolver->setObjectName("radioButtonConsoleSolver");
	solverLayout->addWidget(m_radioButtonGraphicalSolver);
	solverLayout->addWidget(m_radioButtonConsoleSolver);
	localLayout->addWidget(groupSolver);

	QGroupBox * groupOptions = new QGroupBox(tr("Solver options"), tabLocalSolver);
	QGridLayout * optionsLayout = new QGridLayout(groupOptions);
	optionsLayout->addWidget(new QLabel(tr("Solver message detail:"), groupOptions), 0, 0);
	m_comboBoxVerboseLevel = new QComboBox(groupOptions);
	m_comboBoxVerboseLevel->setObjectName("comboBoxVerboseLevel");
	optionsLayout->addWidget(m_comboBoxVerboseLevel, 0, 1);
	m_checkBoxDisableHeaders = new QCheckBox(tr("Disable periodic headers"), groupOptions);
	m_checkBoxDisableHeaders->setObjectName("checkBoxDisableHeaders");
	optionsLayout->addWidget(m_checkBoxDisableHeaders, 1, 0, 1, 2);
	m_checkBoxStepStats = new QCheckBox(tr("Write statistics for each internal solver step"), groupOptions);
	m_checkBoxStepStats->setObjectName("checkBoxStepStats");
	optionsLayout->addWidget(m_checkBoxStepStats, 2, 0, 1, 2);
	m_checkBoxDisablePeriodicRestartFileWriting =
		new QCheckBox(tr("Disable periodic restart file writing (may improve performance)"), groupOptions);
	m_checkBoxDisablePeriodicRestartFileWriting->setObjectName("checkBoxDisablePeriodicRestartFileWriting");
	optionsLayout->addWidget(m_checkBoxDisablePeriodicRestartFileWriting, 3, 0, 1, 2);
	m_checkBoxCloseOnExit = new QCheckBox(tr("Close solver output window after a successful run"), groupOptions);
	m_checkBoxCloseOnExit->setObjectName("checkBoxCloseOnExit");
	m_checkBoxCloseOnExit->setToolTip(tr("The console solver's output window closes itself when the run ends "
										 "successfully; after a failed run it stays open with the solver's error text."));
	optionsLayout->addWidget(m_checkBoxCloseOnExit, 4, 0, 1, 2);
	optionsLayout->addWidget(new QLabel(tr("Number of parallel threads:"), groupOptions), 5, 0);
	m_lineEditNumThreads = new Wendle::ValidatingLineEdit(groupOptions);
	m_lineEditNumThreads->setObjectName("lineEditNumThreads");
	optionsLayout->addWidget(m_lineEditNumThreads, 5, 1);
	optionsLayout->setColumnStretch(1, 1);
	localLayout->addWidget(groupOptions);

	QGroupBox * groupStart = new QGroupBox(tr("Start"), tabLocalSolver);
	QGridLayout * startLayout = new QGridLayout(groupStart);
	startLayout->addWidget(new QLabel(tr("Command line:"), groupStart), 0, 0, 1, 3);
	m_lineEditCmdLine = new QLineEdit(groupStart);
	m_lineEditCmdLine->setObjectName("lineEditCmdLine");
	m_lineEditCmdLine->setReadOnly(true);
	startLayout->addWidget(m_lineEditCmdLine, 1, 0, 1, 3);
	startLayout->addWidget(new QLabel(tr("Start simulation:"), groupStart), 2, 0);
	m_pushButtonStart = new QPushButton(groupStart);
	m_pushButtonStart->setObjectName("pushButtonStart");
	m_pushButtonStart->setIcon(QIcon(":/gfx/actions/64x64/sim_start.png"));
	m_pushButtonStart->setIconSize(QSize(32, 32));
	m_pushButtonStart->setToolTip(tr("Starts the simulation."));
	startLayout->addWidget(m_pushButtonStart, 2, 1);
	startLayout->addWidget(new QLabel(tr("Test simulation setup"), groupStart), 3, 0);
	m_toolButtonTestInit = new QToolButton(groupStart);
	m_toolButtonTestInit->setObjectName("toolButtonTestInit");
	m_toolButtonTestInit->setText("...");
	m_toolButtonTestInit->setIcon(QIcon(":/gfx/actions/64x64/sim_start.png"));
	m_toolButtonTestInit->setIconSize(QSize(32, 32));
	m_toolButtonTestInit->setMinimumSize(40, 39);
	m_toolButtonTestInit->setToolTip(tr("Initialises the simulation without running it."));
	startLayout->addWidget(m_toolButtonTestInit, 3, 1);
	m_pushButtonShowScreenLog = new QPushButton(tr("Show log file..."), groupStart);
	m_pushButtonShowScreenLog->setObjectName("pushButtonShowScreenLog");
	m_pushButtonShowSolverOutput = new QPushButton(tr("Show solver output..."), groupStart);
	m_pushButtonShowSolverOutput->setObjectName("pushButtonShowSolverOutput");
	m_pushButtonShowSolverOutput->setToolTip(tr("Shows the output of the last console solver run."));
	// Stays disabled until updateRunStatus() finds a console solver run of the open project.
	m_pushButtonShowSolverOutput->setEnabled(false);
	// side by side: the panel keeps its height on a laptop screen with large fonts
	QHBoxLayout * showLayout = new QHBoxLayout;
	showLayout->addWidget(m_pushButtonShowScreenLog);
	showLayout->addWidget(m_pushButtonShowSolverOutput);
	startLayout->addLayout(showLayout, 4, 0, 1, 3);
	// what the last run does or how it ended
	m_labelRunStatus = new QLabel(tr("No simulation has been started yet."), groupStart);
	m_labelRunStatus->setObjectName("labelRunStatus");
	m_labelRunStatus->setWordWrap(true);
	m_labelRunStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
	startLayout->addWidget(m_labelRunStatus, 5, 0, 1, 3);
	m_textRunError = new QPlainTextEdit(groupStart);
	m_textRunError->setObjectName("textRunError");
	m_textRunError->setReadOnly(true);
	m_textRunError->setFrameShape(QFrame::NoFrame);
	m_textRunError->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
	m_textRunError->setStyleSheet(QString("QPlainTextEdit { color: %1; background: transparent; }").arg(RUN_ERROR_COLOR));
	// Limits the field to the visible lines plus frame and a small margin; longer texts scroll.
	// With a line spacing of 16 pixels and a frame width of 0 this gives 16 * 8 + 0 + 8 = 136
	// pixels.
	m_textRunError->setMaximumHeight(m_textRunError->fontMetrics().lineSpacing() * RUN_ERROR_VISIBLE_LINES +
									 2 * m_textRunError->frameWidth() + 8);
	m_textRunError->setVisible(false);
	startLayout->addWidget(m_textRunError, 6, 0, 1, 3);
	startLayout->setColumnStretch(2, 1);
	localLayout->addWidget(groupStart);
	localLayout->addStretch(1);

	QWidget * tabSimulationQueue = new QWidget(m_tabWidgetSolverChoices);
	tabSimulationQueue->setObjectName("tabSimulationQueue");
	m_tabWidgetSolverChoices->addTab(tabSimulationQueue, tr("Simulation Queue"));
	QVBoxLayout * queueLayout = new QVBoxLayout(tabSimulationQueue);
	m_widgetSimulationQueue = new Wendle::SimulationQueueWidget(tabSimulationQueue);
	m_widgetSimulationQueue->setObjectName("widgetSimulationQueue");
	queueLayout->addWidget(m_widgetSimulationQueue);

	QWidget * tabRemoteSolver = new QWidget(m_tabWidgetSolverChoices);
	tabRemoteSolver->setObjectName("tabRemoteSolver");
	m_tabWidgetSolverChoices->addTab(tabRemoteSolver, tr("Remote Solver"));
	QVBoxLayout * remoteLayout = new QVBoxLayout(tabRemoteSolver);
	VlrRemoteSolverSubmitWidget * remote = new VlrRemoteSolverSubmitWidget(tabRemoteSolver);
	remote->setObjectName("widgetRSS");
	remoteLayout->addWidget(remote);

	// verbosity levels, index = level
	m_comboBoxVerboseLevel->addItem(tr("Minimum"), 0);
	// The order of the items is part of the solver interface: updateCommandLine() passes the
	// current index and not the item data, so an item inserted in between would shift the levels
	// after it.
	m_comboBoxVerboseLevel->addItem(tr("Normal"), 1);
	m_comboBoxVerboseLevel->addItem(tr("Detailed"), 2);
	m_comboBoxVerboseLevel->addItem(tr("Very Detailed"), 3);

	VlrSettings & s = VlrSettings::instance();
	// Counterpart of the destructor, which stores this state under the same key.
	m_widgetSimulationQueue->setProjectColumnState(
		QSettings(s.m_organization, s.m_applicationName).value(QUEUE_COLUMN_STATE_KEY).toByteArray());
	m_lineEditNumThreads->setup(1, 64, tr("Number of parallel threads, should be less or equal to the number of physical CPU cores."),
								true, true);
	m_lineEditNumThreads->m_acceptOnlyInteger = true;
	// An empty field is a valid input meaning automatic: updateCommandLine() then leaves out the
	// thread option altogether.
	m_lineEditNumThreads->setEmptyAllowed(true, tr("auto (using OMP_NUM_THREADS if set)", "as in automatic"));
	bool ok = false;
	// A missing entry, text that is no number and 0 all lead to the empty field. 0 is what
	// on_lineEditNumThreads_editingFinished() stores for an empty field, so the automatic choice
	// survives being stored and read back.
	const int threads = s.m_propertyMap.value(VlrSettings::PT_NumParallelThreads).toInt(&ok);
	if (ok && threads > 0)
		m_lineEditNumThreads->setValue(threads);
	else
		m_lineEditNumThreads->setText(QString());

	m_comboBoxVerboseLevel->setCurrentIndex(1);
	m_checkBoxCloseOnExit->setChecked(false);

	// This slot does not follow the on_name_signal pattern, so connectSlotsByName() does not pick
	// it up and it is connected by hand.
	connect(m_comboBoxVerboseLevel, SIGNAL(currentIndexChanged(int)), this, SLOT(onVerbosityLevelChanged(int)));
	// clicked() reports the user's clicks but not setChecked(); code that changes one of these
	// boxes has to call updateCommandLine() itself.
	for (QCheckBox * c : { m_checkBoxDisableHeaders, m_checkBoxStepStats, m_checkBoxDisablePeriodicRestartFileWriting,
						   m_checkBoxCloseOnExit })
		connect(c, &QCheckBox::clicked, this, &VlrSimulationStartWidget::updateCommandLine);

	// Without a stored choice the graphical solver is selected. Its toggled slot is not connected
	// yet, so setting the button here does not write the setting back.
	const QVariant modern = s.m_propertyMap.value(VlrSettings::PT_UseModernSolver);
	if (modern.isValid() && !modern.toBool())
		m_radioButtonConsoleSolver->setChecked(true);
	else
		m_radioButtonGraphicalSolver->setChecked(true);
	// Done by hand because on_radioButtonGraphicalSolver_toggled(), which otherwise does it, is
	// not connected until the next step.
	m_checkBoxCloseOnExit->setEnabled(!m_radioButtonGraphicalSolver->isChecked());

	// Finds the on_name_signal slots through the object names of the child widgets. A widget
	// renamed or created after this call would lose its slot, with no more than a warning at run
	// time.
	QMetaObject::connectSlotsByName(this);
	updateCommandLine();

	// The page can exist without a project handler. Everything that may run in that state asks
	// hasInstance() first and works with an empty project file.
	if (VlrProjectHandler::hasInstance()) {
		connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrSimulationStartWidget::onProjectModified);
		connect(&VlrProjectHandler::instance(), &VlrProjectHandler::updateActions, this, &VlrSimulationStartWidget::onUpdateActions);
	}
	m_tabWidgetSolverChoices->setCurrentIndex(0);

	setTabOrder(m_tabWidgetSolverChoices, m_radioButtonGraphicalSolver);
	setTabOrder(m_radioButtonGraphicalSolver, m_comboBoxVerboseLevel);
	setTabOrder(m_comboBoxVerboseLevel, m_checkBoxDisableHeaders);
	setTabOrder(m_checkBoxDisableHeaders, m_checkBoxStepStats);
	setTabOrder(m_checkBoxStepStats, m_lineEditNumThreads);
	setTabOrder(m_lineEditNumThreads, m_lineEditCmdLine);
	setTabOrder(m_lineEditCmdLine, m_pushButtonStart);
	setTabOrder(m_pushButtonStart, m_pushButtonShowScreenLog);
	setTabOrder(m_pushButtonShowScreenLog, m_pushButtonShowSolverOutput);
}


// The queue widget is still alive here: Qt deletes child objects in the base class destructor,
// after this body has run.
VlrSimulationStartWidget::~VlrSimulationStartWidget() {
	const VlrSettings & s = VlrSettings::instance();
	QSettings(s.m_organization, s.m_applicationName).setValue(QUEUE_COLUMN_STATE_KEY, m_widgetSimulationQueue->projectColumnState());
}


// The run started last on this page, whatever project it belongs to; lastRunOf() gives the one for
// a certain project.
Wendle::ProcessRun * VlrSimulationStartWidget::lastRun() const {
	return m_lastRun;
}


// Finds the most recently created run of a project, running or ended, or null for an empty name or
// a project without runs. The loop does not stop at the first match, so the last one wins.
Wendle::ProcessRun * VlrSimulationStartWidget::lastRunOf(const QString & projectFile) const {
	if (projectFile.isEmpty())
		return nullptr;
	// Must be normalised the same way as in startSolverRun(), because the paths are compared as
	// plain text. For example, /data/x/../house.xml and /data/house.xml both give /data/house.xml.
	const QString project = QDir::cleanPath(QFileInfo(projectFile).absoluteFilePath());
	Wendle::ProcessRun * last = nullptr;
	// children in the order of their creation
	for (Wendle::ProcessRun * run : findChildren<Wendle::ProcessRun *>(QString(), Qt::FindDirectChildrenOnly))
		if (run->projectFile() == project)
			last = run;
	return last;
}


VlrSolverOutputWindow * VlrSimulationStartWidget::outputWindow() const {
	return outputWindowOf(m_lastRun);
}


// Looks for a visible window of the run. A hidden one does not count, so a caller that wants to
// show the output then creates a new window.
VlrSolverOutputWindow * VlrSimulationStartWidget::outputWindowOf(const Wendle::ProcessRun * run) const {
	if (run == nullptr)
		return nullptr;
	for (VlrSolverOutputWindow * w : findChildren<VlrSolverOutputWindow *>(QString(), Qt::FindDirectChildrenOnly))
		if (w->run() == run && w->isVisible())
			return w;
	return nullptr;
}


// One entry for each run that is going, as an absolute path. Duplicates are not removed: two live
// runs of one project give its path twice.
QStringList VlrSimulationStartWidget::runningProjects() const {
	QStringList projects;
	for (const Wendle::ProcessRun * run : findChildren<Wendle::ProcessRun *>(QString(), Qt::FindDirectChildrenOnly))
		if (run->isRunning())
			projects << run->projectFile();
	return projects;
}


// Changes inside a project are ignored, since neither the command line nor the run status depends
// on the project's contents, just on which file is open.
void VlrSimulationStartWidget::onProjectModified(int modificationType, void * /*data*/) {
	if (modificationType == MODIFIED_WHOLE_PROJECT) {
		updateCommandLine();
		updateRunStatus();
	}
}


// The signal brings no modification type, so both parts are rebuilt each time.
void VlrSimulationStartWidget::onUpdateActions() {
	updateCommandLine();
	updateRunStatus();
}


// StartNew is just the wish at this point: if an output folder exists, the user's answer in
// startSimulation() can turn it into a continued run or cancel it.
void VlrSimulationStartWidget::on_pushButtonStart_clicked() {
	startSimulation(StartNew);
}


void VlrSimulationStartWidget::on_toolButtonTestInit_clicked() {
	// the screen log is shown once the test run has ended (see onRunFinished)
	startSimulation(StartTestInit);
}


void VlrSimulationStartWidget::onVerbosityLevelChanged(int) {
	updateCommandLine();
}


// Rebuilds the executable path, the argument list, the shown command line and the queue's settings
// from the widgets. The project file is left out of m_cmdArgs on purpose: startSolverRun() appends
// it for a direct start, and the queue fills in its own placeholder. Options that belong to a
// single start, --restart and --test-init, are added to a copy in startSimulation() and so do not
// leak into later runs or the queue.
void VlrSimulationStartWidget::updateCommandLine() {
	m_cmdArgs.clear();
	if (m_checkBoxDisableHeaders->isChecked())
		m_cmdArgs << "--disable-headers";
	if (m_checkBoxStepStats->isChecked())
		m_cmdArgs << "--step-stats";
	if (m_checkBoxCloseOnExit->isChecked())
		m_cmdArgs << "--close-on-exit";
	if (m_checkBoxDisablePeriodicRestartFileWriting->isChecked())
		m_cmdArgs << "--disable-periodic-restart-file-writing";
	m_cmdArgs << QString("--verbosity-level=%1").arg(m_comboBoxVerboseLevel->currentIndex());
	// An invalid number is treated like an empty field and the option is left out. The text 4
	// gives --num-threads=4.
	if (m_lineEditNumThreads->isValid() && !m_lineEditNumThreads->text().trimmed().isEmpty())
		m_cmdArgs << QString("--num-threads=%1").arg(static_cast<int>(m_lineEditNumThreads->value()));

	const QString installDir = VlrSettings::instance().m_installDir;
	const QString baseName = m_radioButtonConsoleSolver->isChecked() ? CONSOLE_SOLVER : GRAPHICAL_SOLVER;
	// the solver of an installed tree, of the build tree, else on PATH
	m_solverExecutable = Wendle::ProcessLauncher::findExecutable(baseName, installDir, m_solverNotFound);
	// Keeps a readable path in the command line even when no solver was found. startSimulation()
	// tests whether the file exists and then shows the reason held in m_solverNotFound.
	if (m_solverExecutable.isEmpty())
		m_solverExecutable = installDir + "/" + baseName + Wendle::ProcessLauncher::executableSuffix();

	const QString projectFile = VlrProjectHandler::hasInstance() ? VlrProjectHandler::instance().projectFile() : QString();
	// This string is for reading and copying. The process gets its arguments as a list, so the
	// quoting has no influence on a run. Without a project the line ends in ''.
	QStringList shown;
	shown << displayedArgument(m_solverExecutable);
	for (const QString & a : m_cmdArgs)
		shown << displayedArgument(a);
	shown << displayedArgument(projectFile);
	m_commandLine = shown.join(" ");
	m_lineEditCmdLine->setText(m_commandLine);
	m_lineEditCmdLine->setToolTip(m_commandLine);
	// setText() leaves the cursor at the end, which would scroll a long line so that the
	// executable at its start is out of view.
	m_lineEditCmdLine->setCursorPosition(0);

	m_widgetSimulationQueue->setCurrentProject(projectFile);
	m_widgetSimulationQueue->setProjectDisplayBasePath(projectFile.isEmpty() ? QString() : QFileInfo(projectFile).absolutePath());
	m_widgetSimulationQueue->setExecutable(m_solverExecutable);
	// Joining with blanks loses nothing as long as no argument contains one, which holds for the
	// fixed options and whole numbers collected above. An option carrying a path would need
	// quoting here.
	m_widgetSimulationQueue->setArgumentTemplate(m_cmdArgs.join(" ") + " %PROJECT%");
}


// The two radio buttons share a group box and exclude each other, so this one signal covers a
// switch in either direction. The choice goes into the settings map, from which the constructor
// reads it.
void VlrSimulationStartWidget::on_radioButtonGraphicalSolver_toggled(bool checked) {
	m_checkBoxCloseOnExit->setEnabled(!checked);
	VlrSettings::instance().m_propertyMap[VlrSettings::PT_UseModernSolver] = checked;
	updateCommandLine();
}


void VlrSimulationStartWidget::on_pushButtonShowScreenLog_clicked() {
	showScreenLog(VlrProjectHandler::instance().projectFile());
}


// Shows the solver's log from the output folder beside the project file and returns when the
// dialog is closed. For /data/house.xml the log is /data/house/log/screenlog.txt. Just the last
// suffix is cut off, so a.b.xml leads to the folder a.b.
void VlrSimulationStartWidget::showScreenLog(const QString & projectFile) {
	const QFileInfo info(projectFile);
	const QString logFile = info.absoluteDir().filePath(info.completeBaseName() + "/log/screenlog.txt");
	VlrLogFileDialog dlg(this);
	dlg.setLogFile(logFile, projectFile, false);
	dlg.exec();
}


// An invalid input is not stored, so the setting keeps its last valid number; the command line is
// rebuilt in both cases and then goes without the thread option.
void VlrSimulationStartWidget::on_lineEditNumThreads_editingFinished() {
	if (m_lineEditNumThreads->isValid()) {
		int n = 0;
		if (!m_lineEditNumThreads->text().trimmed().isEmpty())
			n = static_cast<int>(m_lineEditNumThreads->value());
		VlrSettings::instance().m_propertyMap[VlrSettings::PT_NumParallelThreads] = n;
	}
	updateCommandLine();
}


// Takes a start from the click to the running process. Each check that fails or is declined
// returns before anything is started, so the order decides what the user is asked first and what
// may already have changed: the project is saved early, and old results are cleared late, after
// the executable and the lock have been checked. The start mode passed in can be replaced by the
// user's answer about an existing output folder.
void VlrSimulationStartWidget::startSimulation(int startMode) {
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	if (!handler.isValid())
		return;
	// The solver reads the project from its file, so unsaved changes would be missing from the
	// run. Declining to save cancels the start.
	if (handler.isModified() || handler.projectFile().isEmpty()) {
		if (!handler.requestSave())
			return;
	}
	// Read after saving, because a project without a file gets its name there.
	const QString projectFile = handler.projectFile();
	// an initialisation test is how a user looks at the solver's own view of a setup: it
	// is not held back by the check
	if (startMode != StartTestInit && !projectCheckAllowsStart())
		return;

	// Saving may have changed the project file, and this call also looks for the solver again, so
	// the test below uses a current path.
	updateCommandLine();
	if (!QFileInfo(m_solverExecutable).isFile()) {
		showSolverError(this, tr("Solver error"),
						tr("Cannot find solver executable '%1'.").arg(m_solverExecutable) + "\n" + m_solverNotFound);
		return;
	}
	QStringList args = m_cmdArgs;

	// The output folder is the project path without its extension: /data/house.xml writes into
	// /data/house.
	const KOR::Path outputDir = KOR::Path(projectFile.toStdString()).withoutExtension();
	const QString outputDirText = QString::fromStdString(outputDir.str());
	// a solver still writing into the folder: neither a second run nor clearing the folder
	long holderPid = 0;
	// Applies to test runs too, since they write into the same folder. This merely asks about the
	// lock and does not take it; clearOutputFolder() takes it for the time of the removal. A
	// process id of 0 means that the holder is not known, and the text then leaves it out.
	if (outputDir.isDirectory() && VALLORN_MODEL::OutputFolderLock::isLocked(outputDir, holderPid)) {
		const QString text = holderPid > 0
			? tr("A solver (process %1) is still running on this project and writing into its output folder '%2'. "
				 "Wait until that run has ended, or stop it, before you start or continue the simulation.")
				  .arg(holderPid).arg(outputDirText)
			: tr("A solver is still running on this project and writing into its output folder '%1'. "
				 "Wait until that run has ended, or stop it, before you start or continue the simulation.")
				  .arg(outputDirText);
		showSolverError(this, tr("Simulation already running"), text);
		return;
	}
	// Without an existing folder there is nothing to continue or clear, and the run starts without
	// a question. A test run skips this block, even if a plain file has the folder's name;
	// startSolverRun() then puts the output elsewhere.
	if (startMode != StartTestInit && outputDir.exists()) {
		if (!outputDir.isDirectory()) {
			showSolverError(this, tr("Solver error"),
							tr("There is already a file with the name of the output directory to be created '%1'. "
							   "Please remove this file or save the project with a new name!").arg(outputDirText));
			return;
		}
		// Created at the first need and then reused for later starts; the page owns it as its
		// parent.
		if (m_runRequestDialog == nullptr)
			m_runRequestDialog = new VlrSimulationRunRequestDialog(this);
		// From here on the user's answer counts and not the button that was pressed.
		startMode = m_runRequestDialog->requestStartMode();
		if (startMode == StartCancelled)
			return;
		if (startMode == StartNew) {
			// only a run's own directory is cleared, and only when the user asked for it
			const bool isRunDir = (outputDir / "results").exists() && (outputDir / "log").exists();
			// A folder lacking results or log is left as it is and the run goes on. If clearing
			// was tried and failed, the start is given up, so that a new run does not mix with
			// leftovers.
			if (m_runRequestDialog->clearResultDir() && isRunDir && !clearOutputFolder(outputDirText))
				return;
		}
		else if (startMode == StartContinue) {
			args << "--restart";
		}
	}
	if (startMode == StartTestInit) {
		// the solver's set-up writes new, empty result files: the results of a run there would be lost
		if (!testInitMayReplaceResults(outputDirText))
			return;
		args << "--test-init";
	}

	const bool graphical = m_radioButtonGraphicalSolver->isChecked();
	// Sent before the process is created, so receivers also hear of a start that then fails. The
	// arguments do not include the project file, which startSolverRun() adds.
	emit solverStartRequested(m_solverExecutable, args);
	Wendle::ProcessRun * run = startSolverRun(projectFile, args);
	if (run == nullptr) {
		showSolverError(this, tr("Error running solver"), tr("Could not start solver executable '%1'.").arg(m_solverExecutable));
		return;
	}
	// a test run with "close on exit" shows its screen log when it has ended
	const bool showLogAfter = startMode == StartTestInit && !graphical && m_checkBoxCloseOnExit->isChecked();
	// The page is the context object of the connection, so the lambda is no longer called once the
	// page has been destroyed.
	connect(run, &Wendle::ProcessRun::finished, this, [this, run, showLogAfter]() { onRunFinished(run, showLogAfter); });
	if (!graphical) {
		// every run has its own window: the windows of other runs stay
		VlrSolverOutputWindow * window = new VlrSolverOutputWindow(run, m_checkBoxCloseOnExit->isChecked(), this);
		window->show();
	}
	updateRunStatus();
	emit solverStarted(run->pid());
}


// Returns true without asking when the folder shows no trace of a real run; otherwise the user
// decides, with No as the default.
bool VlrSimulationStartWidget::testInitMayReplaceResults(const QString & outputDir) {
	// a run that computed steps left its restart blocks, one that ended its statistics; a
	// test of the set-up writes neither
	const QDir results(outputDir + "/results");
	// QFileInfo gives a size of 0 for a missing file, so a missing and an empty restart file count
	// the same. A restart file of 4096 bytes leads to the question, and so does an existing
	// summary.txt beside an empty restart file.
	if (QFileInfo(outputDir + "/var/restart.bin").size() == 0 && !QFileInfo::exists(outputDir + "/log/summary.txt"))
		return true;
	QMessageBox box(QMessageBox::Warning, tr("Test simulation setup"),
					tr("The test of the simulation setup writes new, empty result files into '%1': the results of "
					   "the last run there are replaced. Test the setup anyway?").arg(results.path()),
					QMessageBox::Yes | QMessageBox::No, this);
	box.setDefaultButton(QMessageBox::No);
	return box.exec() == QMessageBox::Yes;
}


// Runs the project checks and decides whether the start may go on. No findings let it pass without
// a dialog, errors refuse it, and any lesser finding leaves the choice to the user.
bool VlrSimulationStartWidget::projectCheckAllowsStart() {
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	const VlrProjectCheckFindings findings = runProjectChecks(handler.project(), VlrProjectCheckProgramContext(handler));
	const int worst = worstSeverity(findings);
	if (worst == PCS_None)
		return true;
	VlrMaterialCheckDialog dlg(findings, this);
	dlg.setStartQuestion(worst == PCS_Error ? VlrMaterialCheckDialog::SQ_StartRefused
											: VlrMaterialCheckDialog::SQ_StartAnyway);
	// Passes the dialog's requests on as signals of the page. They can arrive while exec() is
	// still running, that is, in the middle of startSimulation().
	connect(&dlg, &VlrMaterialCheckDialog::editProjectObjectRequested, this,
			&VlrSimulationStartWidget::editProjectObjectRequested);
	connect(&dlg, &VlrMaterialCheckDialog::replaceDeprecatedMaterialRequested, this,
			&VlrSimulationStartWidget::replaceDeprecatedMaterialRequested);
	dlg.exec();
	// With an error the result is false whatever the dialog returns, so the refusal does not
	// depend on which buttons it offers.
	return worst != PCS_Error && dlg.startAnywayChosen();
}


// Empties the output folder but keeps the folder itself and its lock file. Returns false if the
// lock could not be taken or an entry could not be removed; in the second case other entries may
// already be gone. The user has been told by then, so the caller just stops.
bool VlrSimulationStartWidget::clearOutputFolder(const QString & outputDir) {
	// the folder's lock keeps every solver out while the folder is cleared: one that holds
	// it is running there, and its folder is not touched
	VALLORN_MODEL::OutputFolderLock lock;
	try {
		lock.acquire(KOR::Path(outputDir.toStdString()));
	}
	catch (KOR::Exception & ex) {
		long holderPid = 0;
		// Called for the process id alone: it separates a running solver, which gets a text naming
		// the process, from other reasons such as a folder that cannot be written, which get the
		// exception's text.
		VALLORN_MODEL::OutputFolderLock::isLocked(KOR::Path(outputDir.toStdString()), holderPid);
		const QString text = holderPid > 0
			? tr("A solver (process %1) is running on this project and writing into its output folder '%2'. "
				 "Nothing was removed. Wait until that run has ended, or stop it, before you start the simulation afresh.")
				  .arg(holderPid).arg(outputDir)
			: tr("The output folder '%1' cannot be cleared: %2. Nothing was removed.").arg(outputDir, QString::fromStdString(ex.what()));
		showSolverError(this, tr("Simulation already running"), text);
		return false;
	}
	// everything but the lock file, which is held
	QDir dir(outputDir);
	bool ok = true;
	// Hidden entries are included so that nothing of the old run stays behind, and QDir::System is
	// what makes Qt list links whose target no longer exists.
	for (const QFileInfo & entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
		if (entry.fileName() == VALLORN_MODEL::OutputFolderLock::LOCK_FILE_NAME)
			continue;
		// isDir() follows links, hence the extra test: a link to a folder is removed as a link.
		// Treating it as a folder would delete the contents of its target, which may lie outside
		// the output folder.
		const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
																  : QFile::remove(entry.filePath());
		// The removal comes before the combined result, so one entry that cannot be removed does
		// not keep the rest from being tried.
		ok = ok && removed;
	}
	// Released after the last removal, so no solver gets in while the folder is half empty, and
	// before the caller starts its own solver, which the lock would otherwise keep out. The error
	// box below also opens without holding it.
	lock.release();
	if (!ok)
		showSolverError(this, tr("Solver error"),
						tr("Cannot remove result directory '%1', maybe files are still being used?").arg(outputDir));
	return ok;
}


// Creates, configures and starts the process object. Returns null if the start fails; otherwise
// the run is owned by the page and has become the last run.
Wendle::ProcessRun * VlrSimulationStartWidget::startSolverRun(const QString & projectFile, const QStringList & args) {
	// Comes before the new run exists. The previous run is still m_lastRun here, so it outlasts
	// this call and can go at a later start.
	dropEndedRuns();
	// the solver runs in the project's folder: it gets the project file by its absolute path,
	// whatever the main program's own working directory is
	const QFileInfo project(projectFile);
	const QString absoluteProject = QDir::cleanPath(project.absoluteFilePath());
	QStringList arguments = args;
	// The project file is the last argument, after all options, in the same place as the
	// placeholder in the queue's template.
	arguments << absoluteProject;
	Wendle::ProcessRun * run = new Wendle::ProcessRun(m_solverExecutable, arguments, this);
	// The key by which lastRunOf() finds the run, so it has to be the cleaned absolute path.
	run->setProjectFile(absoluteProject);
	run->setWorkingDirectory(project.absolutePath());
	run->setNiceIncrement(Wendle::ProcessLauncher::DEFAULT_NICE_INCREMENT);
	// independent of the main program: no signal to it or its terminal reaches the solver,
	// which goes on when the program ends; its output goes where it outlives the program
	run->setOwnSession(true);
	QString outputFile = solverOutputFile(absoluteProject);
	// mkpath() also succeeds if the folder is already there; it fails, for example, when a file
	// has the folder's name.
	const bool temporaryOutput = !QDir().mkpath(QFileInfo(outputFile).absolutePath());
	if (temporaryOutput) {
		// a file where the output folder belongs (a set-up test starts all the same)
		outputFile = QDir(Wendle::Directories::tmpDir()).filePath(
			QString("solver_output_%1_%2.txt").arg(QCoreApplication::applicationPid()).arg(quintptr(run)));
	}
	run->setOutputFile(outputFile);
	if (!run->start()) {
		// Can be deleted at once: the page has not connected anything to it and m_lastRun still
		// names the previous run. Left among the children, it would be taken by lastRunOf() for
		// the project's latest run.
		delete run;
		return nullptr;
	}
	if (temporaryOutput) {
		// the run has read it whole when it tells its end
		connect(run, &Wendle::ProcessRun::finished, run, [outputFile]() { QFile::remove(outputFile); });
	}
	m_lastRun = run;
	return run;
}


// Reports the end of a run in one of three ways. The last run of the open project updates the
// page, the last run of another project goes to the log window, and a run already followed by a
// newer one of its project is not reported in either place. solverFinished is sent in all three
// cases.
void VlrSimulationStartWidget::onRunFinished(Wendle::ProcessRun * run, bool showScreenLogAfter) {
	const QString projectFile = VlrProjectHandler::hasInstance() ? VlrProjectHandler::instance().projectFile() : QString();
	if (lastRunOf(projectFile) == run)
		updateRunStatus();
	else if (lastRunOf(run->projectFile()) == run) {
		// the run of a project that is no longer open: its end in the log window
		const QString text = solverRunStatusText(*run);
		// A failure is logged as a warning together with the solver's error text, if there is one;
		// other endings are plain progress messages.
		if (solverRunFailed(*run)) {
			const QString error = solverRunErrorText(*run);
			KOR::message((error.isEmpty() ? text : text + "\n" + error).toStdString(), KOR::MSG_WARNING, FUNC_ID_RUN_END, 0);
		}
		else
			KOR::message((text + "\n").toStdString(), KOR::MSG_PROGRESS, FUNC_ID_RUN_END, 0);
	}
	// Sent before the log dialog opens, since that dialog blocks until the user closes it and
	// receivers would hear of the end too late.
	emit solverFinished(run->pid(), run->exitCode());
	if (showScreenLogAfter)
		showScreenLog(run->projectFile());
}


// Shows the state of the open project's last run. Every path sets text, colour and error field
// anew, so that nothing of a previously shown project remains.
void VlrSimulationStartWidget::updateRunStatus() {
	// the page speaks of the open project: the run of another one goes on in its own window
	// (also while the program closes, after its project handler has gone)
	const QString projectFile = VlrProjectHandler::hasInstance() ? VlrProjectHandler::instance().projectFile() : QString();
	Wendle::ProcessRun * run = lastRunOf(projectFile);
	// Offered for console solver runs; the slot behind the button makes the same test again.
	m_pushButtonShowSolverOutput->setEnabled(run != nullptr && !isGraphicalSolverRun(*run));
	if (run == nullptr) {
		m_labelRunStatus->setText(tr("No simulation has been started yet."));
		m_labelRunStatus->setStyleSheet(QString());
		m_textRunError->clear();
		m_textRunError->setVisible(false);
		return;
	}
	m_labelRunStatus->setText(solverRunStatusText(*run));
	// a run the user stopped is told in the page's normal colour
	const bool failed = solverRunFailed(*run);
	m_labelRunStatus->setStyleSheet(failed ? QString("color: %1; font-weight: bold;").arg(RUN_ERROR_COLOR) : QString());
	const QString error = failed ? solverRunErrorText(*run) : QString();
	m_textRunError->setPlainText(error);
	// A failed run without an error text shows just the coloured state line, with no empty field
	// below it.
	m_textRunError->setVisible(!error.isEmpty());
}


// Brings the run's open window to the front or creates a new one, which also works for a run that
// has already ended.
void VlrSimulationStartWidget::on_pushButtonShowSolverOutput_clicked() {
	const QString projectFile = VlrProjectHandler::hasInstance() ? VlrProjectHandler::instance().projectFile() : QString();
	Wendle::ProcessRun * run = lastRunOf(projectFile);
	if (run == nullptr || isGraphicalSolverRun(*run))
		return;
	VlrSolverOutputWindow * window = outputWindowOf(run);
	// False switches off closing on exit, whatever the check box says: a window the user has asked
	// for should stay open.
	if (window == nullptr)
		window = new VlrSolverOutputWindow(run, false, this);
	window->show();
	// show() does nothing for a window that is already visible, so raising and activating bring it
	// out from behind others.
	window->raise();
	window->activateWindow();
}


// Frees run objects that are no longer needed; as children of the page they would otherwise pile
// up until it is destroyed. With three ended runs of one project and a window open on the first,
// the second is dropped while the first and third stay.
void VlrSimulationStartWidget::dropEndedRuns() {
	// a run stays while it goes, while its window is open and while it is the last run of its project
	const QList<VlrSolverOutputWindow *> windows = findChildren<VlrSolverOutputWindow *>(QString(), Qt::FindDirectChildrenOnly);
	for (Wendle::ProcessRun * run : findChildren<Wendle::ProcessRun *>(QString(), Qt::FindDirectChildrenOnly)) {
		if (!run->hasEnded() || run == m_lastRun || lastRunOf(run->projectFile()) == run)
			continue;
		bool shown = false;
		// Hidden windows count here, unlike in outputWindowOf(), because they still refer to their
		// run.
		for (VlrSolverOutputWindow * w : windows)
			shown = shown || w->run() == run;
		if (!shown)
			run->deleteLater();
	}
}
