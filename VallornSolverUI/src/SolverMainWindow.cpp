#include "SolverMainWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_UnitList.h>

#include <TIVANO_IntegratorInterface.h>
#include <TIVANO_IntegratorSundialsCVODE.h>
#include <TIVANO_ModelInterface.h>

#include <VALLORN_ArgParser.h>
#include <VALLORN_Version.h>

#include <VALLORN_MODEL_Directories.h>

#include <Wendle_TextEndFollower.h>

#include "GUIMessageHandler.h"
#include "qlevchartwidget.h"
#include "qlevdefaultchartseries.h"
#include "Solver1DProfileView.h"
#include "SolverThread.h"

namespace {

const char * const FUNC_ID_SETUP	= "[SolverMainWindow::setupAndRunSolver]";
const char * const FUNC_ID_BUTTON	= "[SolverMainWindow::on_pushButton_clicked]";

const char * const MSG_NO_LOG_FILE	= "Cannot create log file, outputs will only be printed on screen.";
const char * const MSG_FINISHED		= "Solver thread has finished.\n";
const char * const MSG_ABORTING		= "Signaling solver thread to abort.\n";
/*! The end of a run the user aborted: the same first sentence as after a complete run (tests,
	scripts and users look for it), then the simulation time reached, written as the solver
	writes its start and stop times.
*/
const char * const MSG_FINISHED_ABORTED_AT	= "Solver thread has finished. Run aborted at t=%1 (%2).\n";
/*! The same for an abort before the integrator was set up (no simulation time yet). */
const char * const MSG_FINISHED_ABORTED		= "Solver thread has finished. Run aborted.\n";

const char * const SCREENLOG_FILE	= "screenlog.txt";
const char * const RESTART_FILE		= "restart.bin";

/*! Width of the function-id column of the log file. */
const int FUNCTION_ID_COLUMN_WIDTH	= 48;
/*! Redraws while the thread runs at most this often, s. */
const double REDRAW_INTERVAL		= 0.2;

/*! The chart margins of the window. */
void setChartMargins(QLEVChartWidget * chart) {
	chart->setMarginLeft(70);
	chart->setMarginRight(10);
	chart->setMarginTop(10);
}

} // namespace


SolverMainWindow::SolverMainWindow(QWidget * parent) :
	QDialog(parent),
	m_displayTimeUnit("s"),
	m_displayStepUnit("s")
{
	buildForm();
	m_consoleFollower = new Wendle::TextEndFollower(m_textBrowserConsoleLog);
	m_redrawTimer.setIntervalLength(REDRAW_INTERVAL);

	m_messageHandler = new GUIMessageHandler(this);
	connect(m_messageHandler, &GUIMessageHandler::newMessage, this, &SolverMainWindow::onNewMessage);
	// back on the console: its end, unless the user had scrolled up
	connect(m_tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
		if (index == m_tabWidget->indexOf(m_tabLogfile) && m_consoleFollower->follows())
			scrollConsoleToEnd();
		updateStatusLineVisibility();
	});
	connect(m_messageHandler, &GUIMessageHandler::lastLineOfMessage, this, &SolverMainWindow::onNewLastLine);
	KOR::MessageHandlerStore::instance().setMessageHandler(m_messageHandler);

	m_solverThread = new SolverThread(this);
	connect(m_solverThread, &QThread::finished, this, &SolverMainWindow::onSolverThreadFinished);
	connect(m_solverThread, &SolverThread::cacheUpdated, this, &SolverMainWindow::onCacheUpdated);

	setWindowTitle(tr("VALLORN 6 Graphical Solver - Version %1").arg(VALLORN::SOLVER_VERSION));
	m_widget1DProfiles->setDataSource(&m_solverThread->framework());

	m_textBrowserConsoleLog->setFont(QFont("Consolas", 10));
	m_textBrowserConsoleLog->setContextMenuPolicy(Qt::NoContextMenu);
	m_textBrowserConsoleLog->setReadOnly(true);
	m_textBrowserConsoleLog->setUndoRedoEnabled(false);
	// log lines keep their columns and indentation: scrolled, not wrapped
	m_textBrowserConsoleLog->setLineWrapMode(QPlainTextEdit::NoWrap);
	m_plainTextEditCurrentStats->setFont(QFont("Consolas", 9));
	m_labelStatus->setFont(QFont("Consolas", 10));
	m_labelStatus->installEventFilter(this);
	updateStatusLineVisibility();

	m_diagramTimeSteps->setY2AxisVisible(false);
	m_diagramTimeSteps->m_xAxis->setLabel(tr("Simulation time [%1]").arg("s"));
	m_diagramTimeSteps->m_yAxis->setLabel(tr("Time step size [%1]").arg("s"));
	m_diagramTimeSteps->m_yAxis->setNumberFormat('f');
	setChartMargins(m_diagramTimeSteps);
	m_timeStepSeries = new QLEVDefaultChartSeries(m_diagramTimeSteps);
	m_diagramTimeSteps->addSeries(m_timeStepSeries);

	m_diagramFails->setX2AxisVisible(false);
	m_diagramFails->m_xAxis->setLabel(tr("Simulation time [%1]").arg("s"));
	m_diagramFails->m_yAxis->setLabel(tr("Fails"));
	m_diagramFails->m_yAxis->setNumberFormat('f');
	m_diagramFails->m_yAxis->setPrecision(0);
	setChartMargins(m_diagramFails);
	m_convFailSeries = new QLEVDefaultChartSeries(m_diagramFails);
	m_errTestFailSeries = new QLEVDefaultChartSeries(m_diagramFails);
	m_diagramFails->addSeries(m_convFailSeries);
	m_diagramFails->addSeries(m_errTestFailSeries);
	// two curves of one colour scheme: the legend tells them apart
	m_convFailSeries->m_name = tr("Convergence failures");
	m_errTestFailSeries->m_name = tr("Error test failures");
	m_diagramFails->setLegendVisible(true);
	// whole numbers of days or hours as "100", not "1e+02"
	m_diagramTimeSteps->m_xAxis->setPrecision(6);
	m_diagramFails->m_xAxis->setPrecision(6);

	m_displayTimes.m_unit = m_displayTimeUnit;
	m_displayStepSizes.m_unit = m_displayStepUnit;
	setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
	// within the room a laptop screen (1366x768) leaves beside panel and frame, and never
	// larger than the screen it opens on
	QSize first(1200, 700);
	if (QScreen * s = screen())
		first = first.boundedTo(s->availableGeometry().size() - QSize(40, 40));
	resize(first);
}


SolverMainWindow::~SolverMainWindow() {
	// destroying a running QThread ends the process: the run stops at its next step first
	if (m_solverThread->isRunning()) {
		m_closeRequested = true;
		m_solverThread->framework().setAbortRequested(true);
		m_solverThread->wait();
	}
	disconnect(m_solverThread, nullptr, this, nullptr);
	KOR::MessageHandlerStore & store = KOR::MessageHandlerStore::instance();
	if (store.messageHandler() == m_messageHandler)
		store.setDefaultMessageHandler();
}


void SolverMainWindow::buildForm() {
	setObjectName("SolverMainWindow");
	resize(856, 661);
	QVBoxLayout * mainLayout = new QVBoxLayout(this);
	mainLayout->setObjectName("verticalLayout_3");

	QGroupBox * groupBox = new QGroupBox(tr("Simulation Job Data"), this);
	groupBox->setObjectName("groupBox");
	QGridLayout * grid = new QGridLayout(groupBox);
	grid->setObjectName("gridLayout");
	QLabel * label = new QLabel(tr("Project file: "), groupBox);
	label->setObjectName("label");
	QLabel * label2 = new QLabel(tr("Command line arguments:"), groupBox);
	label2->setObjectName("label_2");
	m_lineEditProjectFile = new QLineEdit(groupBox);
	m_lineEditProjectFile->setObjectName("lineEditProjectFile");
	m_lineEditProjectFile->setReadOnly(true);
	m_lineEditCommandLine = new QLineEdit(groupBox);
	m_lineEditCommandLine->setObjectName("lineEditCommandLine");
	m_lineEditCommandLine->setReadOnly(true);
	grid->addWidget(label, 0, 0);
	grid->addWidget(m_lineEditProjectFile, 0, 1);
	grid->addWidget(label2, 1, 0);
	grid->addWidget(m_lineEditCommandLine, 1, 1);
	mainLayout->addWidget(groupBox);

	m_tabWidget = new QTabWidget(this);
	m_tabWidget->setObjectName("tabWidget");
	m_tabWidget->setTabPosition(QTabWidget::West);

	m_tabLogfile = new QWidget;
	m_tabLogfile->setObjectName("tabLogfile");
	QVBoxLayout * consoleLayout = new QVBoxLayout(m_tabLogfile);
	consoleLayout->setObjectName("verticalLayout_2");
	consoleLayout->setContentsMargins(0, 0, 0, 0);
	m_textBrowserConsoleLog = new QPlainTextEdit(m_tabLogfile);
	m_textBrowserConsoleLog->setObjectName("textBrowserConsoleLog");
	consoleLayout->addWidget(m_textBrowserConsoleLog);
	m_tabWidget->addTab(m_tabLogfile, tr("Console output"));

	m_tab1DProfiles = new QWidget;
	m_tab1DProfiles->setObjectName("tab1DProfiles");
	QVBoxLayout * profileLayout = new QVBoxLayout(m_tab1DProfiles);
	profileLayout->setObjectName("verticalLayout_4");
	profileLayout->setContentsMargins(0, 0, 0, 0);
	m_widget1DProfiles = new Solver1DProfileView(m_tab1DProfiles);
	m_widget1DProfiles->setObjectName("widget1DProfiles");
	profileLayout->addWidget(m_widget1DProfiles);
	m_tabWidget->addTab(m_tab1DProfiles, tr("Current profiles"));

	m_tabSolverStats = new QWidget;
	m_tabSolverStats->setObjectName("tabSolverStats");
	QVBoxLayout * statsLayout = new QVBoxLayout(m_tabSolverStats);
	statsLayout->setObjectName("verticalLayout");
	statsLayout->setContentsMargins(0, 0, 0, 0);
	m_splitter = new QSplitter(Qt::Vertical, m_tabSolverStats);
	m_splitter->setObjectName("splitter");
	QWidget * layoutWidget = new QWidget(m_splitter);
	layoutWidget->setObjectName("layoutWidget");
	QHBoxLayout * chartsLayout = new QHBoxLayout(layoutWidget);
	chartsLayout->setObjectName("horizontalLayout_2");
	chartsLayout->setContentsMargins(0, 0, 0, 0);
	m_diagramTimeSteps = new QLEVChartWidget(layoutWidget);
	m_diagramTimeSteps->setObjectName("diagramTimeSteps");
	m_diagramFails = new QLEVChartWidget(layoutWidget);
	m_diagramFails->setObjectName("diagramFails");
	chartsLayout->addWidget(m_diagramTimeSteps);
	chartsLayout->addWidget(m_diagramFails);
	m_splitter->addWidget(layoutWidget);
	m_plainTextEditCurrentStats = new QPlainTextEdit(m_splitter);
	m_plainTextEditCurrentStats->setObjectName("plainTextEditCurrentStats");
	m_plainTextEditCurrentStats->setMinimumHeight(230);
	m_plainTextEditCurrentStats->setBaseSize(0, 230);
	m_plainTextEditCurrentStats->setReadOnly(true);
	m_plainTextEditCurrentStats->setLineWrapMode(QPlainTextEdit::NoWrap);
	m_plainTextEditCurrentStats->setFont(QFont("Courier New", 8));
	m_splitter->addWidget(m_plainTextEditCurrentStats);
	statsLayout->addWidget(m_splitter);
	m_tabWidget->addTab(m_tabSolverStats, tr("Solver Statistics"));
	m_tabWidget->setCurrentIndex(TAB_STATISTICS);
	mainLayout->addWidget(m_tabWidget);

	QHBoxLayout * buttons = new QHBoxLayout;
	buttons->setObjectName("horizontalLayout");
	// the status line: the last line of the output, where no profile view shows it; it takes
	// the room left of the buttons and never widens the window (a longer line is elided)
	m_labelStatus = new QLabel(this);
	m_labelStatus->setObjectName("labelStatus");
	m_labelStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
	m_labelStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
	buttons->addWidget(m_labelStatus, 1);
	buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
	m_pushButtonAbort = new QPushButton(tr("Abort"), this);
	m_pushButtonAbort->setObjectName("pushButtonAbort");
	m_pushButtonAbort->setAutoDefault(false);
	m_pushButtonClose = new QPushButton(tr("Close"), this);
	m_pushButtonClose->setObjectName("pushButtonClose");
	m_pushButtonClose->setAutoDefault(false);
	buttons->addWidget(m_pushButtonAbort);
	buttons->addWidget(m_pushButtonClose);
	mainLayout->addLayout(buttons);

	QMetaObject::connectSlotsByName(this);
}


void SolverMainWindow::setupAndRunSolver(VALLORN::ArgParser & args) {
	m_solverThread->setupDirectories(args);
	const VALLORN_MODEL::Directories & dirs = m_solverThread->model().directories();
	m_closeRequested = args.flagEnabled(KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT);

	if (args.flagEnabled(KOR::SolverArgsParser::OPT_RESTART_INFO)) {
		TIVANO::SolverControlFramework::printRestartFileInfo(dirs.m_varDir / RESTART_FILE);
		m_exitCode = 0;
		m_pushButtonAbort->setEnabled(false);
		if (m_closeRequested)
			QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
		return;
	}

	const int verbosityLevel = KOR::string2val<int>(args.option(KOR::SolverArgsParser::OPT_VERBOSITY_LEVEL));
	m_messageHandler->setConsoleVerbosityLevel(verbosityLevel);
	m_messageHandler->m_functionIdColumnWidth = FUNCTION_ID_COLUMN_WIDTH;

	std::string errmsg;
	if (!m_messageHandler->openLogFile((dirs.m_logDir / SCREENLOG_FILE).str(), args.m_restart, errmsg)) {
		KOR::message(errmsg, KOR::MSG_WARNING, FUNC_ID_SETUP, -1);
		KOR::message(MSG_NO_LOG_FILE, KOR::MSG_WARNING, FUNC_ID_SETUP, -1);
	}
	if (args.m_args.size() >= 2)
		m_lineEditProjectFile->setText(QString::fromStdString(KOR::Path(args.m_args[1]).filename().str()));
	// the parser puts each option on a line of its own: one line here
	m_lineEditCommandLine->setText(QString::fromStdString(args.commandLine()).replace("\n ", " "));

	m_tabWidget->setTabEnabled(TAB_PROFILES, false);
	m_tabWidget->setTabEnabled(TAB_STATISTICS, false);
	m_tabWidget->setCurrentIndex(TAB_CONSOLE);

	m_redrawTimer.start();
	m_solverThread->start(QThread::InheritPriority);
}


void SolverMainWindow::onNewMessage(QString html) {
	m_textBrowserConsoleLog->appendHtml(html);
	// the range has followed the new line already; this keeps the end also where the view
	// had been moved without the user (the text cursor brought into view when shown)
	m_consoleFollower->keepEnd();
}


void SolverMainWindow::scrollConsoleToEnd() {
	QPlainTextEdit * log = m_textBrowserConsoleLog;
	// from the top, the cursor at the end scrolls until the last line is at the bottom
	log->verticalScrollBar()->setValue(0);
	log->moveCursor(QTextCursor::End);
	log->ensureCursorVisible();
	log->horizontalScrollBar()->setValue(0);
	m_consoleFollower->scrollToEnd();
}


void SolverMainWindow::onNewLastLine(QString line) {
	m_widget1DProfiles->setLastLine(line);
	const QString labelled = Solver1DProfileView::progressText(line);
	m_statusText = labelled.isEmpty() ? line : labelled;
	showStatusText();
}


void SolverMainWindow::showStatusText() {
	const int room = m_labelStatus->contentsRect().width();
	const QString shown = room > 0 ? m_labelStatus->fontMetrics().elidedText(m_statusText, Qt::ElideRight, room)
								   : m_statusText;
	m_labelStatus->setText(shown);
	m_labelStatus->setToolTip(shown == m_statusText ? QString() : m_statusText);
}


void SolverMainWindow::updateStatusLineVisibility() {
	// the profile view has a status line of its own
	const bool profilesShown = m_tabWidget->indexOf(m_tab1DProfiles) >= 0 && m_tabWidget->currentWidget() == m_tab1DProfiles;
	m_labelStatus->setVisible(!profilesShown);
}


bool SolverMainWindow::eventFilter(QObject * watched, QEvent * e) {
	if (watched == m_labelStatus && e->type() == QEvent::Resize)
		showStatusText();
	return QDialog::eventFilter(watched, e);
}


void SolverMainWindow::showResultTabs() {
	m_tabWidget->setTabEnabled(m_tabWidget->indexOf(m_tabSolverStats), true);
	const int geometry = m_solverThread->framework().profileSetup().geometryType;
	const int profilesTab = m_tabWidget->indexOf(m_tab1DProfiles);
	if (geometry == 0 || geometry == 1) {
		m_tabWidget->setTabEnabled(profilesTab, true);
		m_tabWidget->setCurrentIndex(profilesTab);
	}
	else if (profilesTab >= 0)
		m_tabWidget->removeTab(profilesTab);
	updateStatusLineVisibility();
}


void SolverMainWindow::onCacheUpdated() {
	MonitoringSolverFramework & fw = m_solverThread->framework();
	QMutexLocker lock(&fw.m_cacheMutex);

	m_rawTimes.push_back(fw.m_simTime);
	m_rawStepSizes.push_back(fw.m_lastStepSize);
	m_convFails.push_back(fw.m_convFails);
	m_errTestFails.push_back(fw.m_errTestFails);
	const QString statistics = QString::fromStdString(fw.m_statisticsText);

	if (m_rawStepSizes.size() == 2)
		showResultTabs();

	double t = fw.m_simTime;
	KOR::UnitList::instance().convert(KOR::Unit("s"), m_displayTimeUnit, t);
	m_displayTimes.m_values.push_back(t);
	double dt = fw.m_lastStepSize;
	KOR::UnitList::instance().convert(KOR::Unit("s"), m_displayStepUnit, dt);
	m_displayStepSizes.m_values.push_back(dt);

	const KOR::Unit timeUnit(KOR::Time::fittingTimeUnit(fw.m_simTime));
	const KOR::Unit stepUnit(KOR::Time::fittingTimeUnit(*std::max_element(m_rawStepSizes.begin(), m_rawStepSizes.end())));
	if (timeUnit.id() != m_displayTimeUnit.id()) {
		m_displayTimeUnit = timeUnit;
		const QString label = tr("Simulation time [%1]").arg(QString::fromStdString(timeUnit.name()));
		m_diagramTimeSteps->m_xAxis->setLabel(label);
		m_diagramFails->m_xAxis->setLabel(label);
		m_displayTimes = KOR::UnitVector(m_rawTimes.begin(), m_rawTimes.end(), KOR::Unit("s"));
		m_displayTimes.convert(timeUnit);
	}
	if (stepUnit.id() != m_displayStepUnit.id()) {
		m_displayStepUnit = stepUnit;
		m_diagramTimeSteps->m_yAxis->setLabel(tr("Time step size [%1]").arg(QString::fromStdString(stepUnit.name())));
		m_displayStepSizes = KOR::UnitVector(m_rawStepSizes.begin(), m_rawStepSizes.end(), KOR::Unit("s"));
		m_displayStepSizes.convert(stepUnit);
	}

	// the series read the arrays in place: they get them after every append, since an append may
	// move them and a resize or zoom draws the series before the next throttled redraw
	const int n = static_cast<int>(m_displayTimes.m_values.size());
	m_timeStepSeries->setData(n, m_displayTimes.m_values.data(), m_displayStepSizes.m_values.data());
	m_convFailSeries->setData(n, m_displayTimes.m_values.data(), m_convFails.data());
	m_errTestFailSeries->setData(n, m_displayTimes.m_values.data(), m_errTestFails.data());

	if (!m_solverThread->isRunning() || m_redrawTimer.intervalCompleted()) {
		m_diagramTimeSteps->updateChart();
		m_diagramFails->updateChart();
		m_plainTextEditCurrentStats->setPlainText(statistics);
		if (m_tabWidget->indexOf(m_tab1DProfiles) >= 0)
			m_widget1DProfiles->updateProfiles(fw.m_simTime);
	}
}


void SolverMainWindow::onSolverThreadFinished() {
	m_pushButtonAbort->setEnabled(false);
	m_exitCode = m_solverThread->failed() ? 1 : 0;
	MonitoringSolverFramework & fw = m_solverThread->framework();
	// a run that ended on the user's abort says so on the status line, with the time reached;
	// the flag alone is not enough: a run may complete while the request is on its way
	if (fw.abortRequested() && m_solverThread->failed()) {
		m_exitCode = EXIT_CODE_ABORTED;
		TIVANO::ModelInterface * model = m_solverThread->model().modelInterface();
		if (fw.m_integrator != nullptr && model != nullptr) {
			const double t = fw.m_integrator->t();
			KOR::message(KOR::FormatText(MSG_FINISHED_ABORTED_AT).arg(t).arg(model->simTimeToDateText(t)),
						 KOR::MSG_PROGRESS, FUNC_ID_BUTTON, -1);
		}
		else
			KOR::message(MSG_FINISHED_ABORTED, KOR::MSG_PROGRESS, FUNC_ID_BUTTON, -1);
	}
	else
		KOR::message(MSG_FINISHED, KOR::MSG_PROGRESS, FUNC_ID_BUTTON, -1);
	if (m_consoleFollower->follows() && m_textBrowserConsoleLog->isVisible())
		scrollConsoleToEnd();
	if (m_closeRequested) {
		close();
		return;
	}
	// a run shorter than the cache's update interval has filled the cache never before: its
	// integrator's own step counter tells whether there is anything to show
	const TIVANO::IntegratorSundialsCVODE * cvode = dynamic_cast<const TIVANO::IntegratorSundialsCVODE *>(fw.m_integrator);
	if (fw.m_integrator != nullptr && (fw.m_steps != 0 || (cvode != nullptr && cvode->counter(0) != 0))) {
		fw.m_lastUpdateTime = MonitoringSolverFramework::FORCED_UPDATE;
		fw.setAbortRequested(false);
		fw.writeProgress(fw.m_integrator->t(), false);
		onCacheUpdated();
		// the tabs wait for a second update during the run; after it the first is enough
		if (m_rawStepSizes.size() == 1)
			showResultTabs();
	}
}


void SolverMainWindow::requestAbort() {
	KOR::message(MSG_ABORTING, KOR::MSG_PROGRESS, FUNC_ID_BUTTON, -1);
	m_solverThread->framework().setAbortRequested(true);
}


void SolverMainWindow::on_pushButtonAbort_clicked() {
	if (m_solverThread->isRunning())
		requestAbort();
}


void SolverMainWindow::on_pushButtonClose_clicked() {
	if (!m_solverThread->isRunning()) {
		close();
		return;
	}
	m_closeRequested = true;
	requestAbort();
}


void SolverMainWindow::closeEvent(QCloseEvent * e) {
	if (m_solverThread->isRunning()) {
		e->ignore();
		on_pushButtonClose_clicked();
		return;
	}
	e->accept();
}
