/*	The start page of the simulation view: chooses the console or graphical solver and its
	options, shows the command line and starts the solver on the saved project.

	The solver is started as a separate program with an argument list (no shell), at
	lowered priority, in a session of its own: it is independent of the main program (no
	signal to the program or its terminal reaches it, and it goes on when the program ends
	or is killed); its output goes into the file "log/solver_output.txt" of the output
	folder. While the program runs, the page follows it until it ends: it shows that a run
	is going and how it ended (the exit code, the solver's error text when it failed, a stop
	by the user with the way on); the console solver's output is shown in a window of its
	own while it runs, one window per run. The end of a run of another project than the
	open one is told in the log window. A run starts only after
	the project check: errors stop it, warnings are shown with the choice to start anyway
	(the solver would otherwise end on the first error, far from where the user could mend
	it). An existing output directory is
	continued or started afresh after asking the user; it is cleared only when the user
	asked for a clear start and it holds a run's "results" and "log", and only while the page
	holds the folder's lock (a solver started meanwhile keeps its folder).
*/
#ifndef VlrSimulationStartWidgetH
#define VlrSimulationStartWidgetH

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <Wendle_ProcessRun.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace Wendle {
	class SimulationQueueWidget;
	class ValidatingLineEdit;
}

class VlrSimulationRunRequestDialog;
class VlrSolverOutputWindow;

/*! Start page of a run: solver choice, options, command line and start. */
class VlrSimulationStartWidget : public QWidget {
	Q_OBJECT
public:
	/*! Kinds of starts, shared with the run request dialog. */
	enum StartMode {
		StartNew = 0,
		StartContinue = 1,
		StartTestInit = 2,
		StartCancelled = 3
	};

	/*! Base names of the two solver programs in the installation directory. */
	static const char * const CONSOLE_SOLVER;
	static const char * const GRAPHICAL_SOLVER;

	explicit VlrSimulationStartWidget(QWidget * parent = nullptr);
	/*! Stores the column state of the simulation queue. */
	~VlrSimulationStartWidget() override;

	/*! Option arguments of the current settings (without start mode and project file). */
	const QStringList & commandArguments() const { return m_cmdArgs; }
	/*! Path of the chosen solver program (as looked for in the installation directory). */
	const QString & solverExecutable() const { return m_solverExecutable; }

	/*! The start sequence for the mode; every failure is shown in a message box. */
	void startSimulation(int startMode);

	/*! The run started last (null before the first start). */
	Wendle::ProcessRun * lastRun() const;
	/*! The run of the project started last (null when there is none). */
	Wendle::ProcessRun * lastRunOf(const QString & projectFile) const;
	/*! The output window of the last run while it is open (console solver only). */
	VlrSolverOutputWindow * outputWindow() const;
	/*! The output window of the run while it is open. */
	VlrSolverOutputWindow * outputWindowOf(const Wendle::ProcessRun * run) const;
	/*! The project files of the runs started here that still go (they go on after the program's end). */
	QStringList runningProjects() const;
	/*! The simulation queue of the page. */
	Wendle::SimulationQueueWidget * simulationQueue() const { return m_widgetSimulationQueue; }

	/*! The project check before a run is started: without findings true; with errors the
		check's window says that the run was not started, and false; with warnings or
		potential errors only, the window asks, and true when the user chose "Start anyway".
	*/
	bool projectCheckAllowsStart();

	/*! Before a test of the set-up: true when the output folder holds no run's results (no
		restart blocks, no statistics), else the user's answer to whether the test may replace them.
	*/
	bool testInitMayReplaceResults(const QString & outputDir);

signals:
	/*! A solver program was started on the project (process id of the started program). */
	void solverStarted(qint64 pid);
	/*! A solver started by the page has ended (its process id and exit code; -1 for a crash,
		a signal or a failed start).
	*/
	void solverFinished(qint64 pid, int exitCode);
	/*! The start sequence is about to start the solver program (sent before the process is
		created; a start refused earlier sends nothing).
	*/
	void solverStartRequested(QString executable, QStringList arguments);
	/*! The project check's window shown before a start asks to edit the object of a finding. */
	void editProjectObjectRequested(int category, QString objectName, int assignmentIndex);
	/*! The same window asks to replace a deprecated material by its successor. */
	void replaceDeprecatedMaterialRequested(QString objectName);

public slots:
	void onProjectModified(int modificationType, void * data);
	void onUpdateActions();
	void on_pushButtonStart_clicked();
	void on_toolButtonTestInit_clicked();
	void onVerbosityLevelChanged(int index);
	void updateCommandLine();
	void on_radioButtonGraphicalSolver_toggled(bool checked);
	void on_pushButtonShowScreenLog_clicked();
	void on_lineEditNumThreads_editingFinished();
	/*! Shows the output window of the last console run of the open project (again). */
	void on_pushButtonShowSolverOutput_clicked();

private:
	/*! Starts the solver at lowered priority in the project's directory with the option
		arguments followed by the (absolute) project file, as a run the page follows.
		\return the run (a child of the page); null when the program could not be started.
	*/
	Wendle::ProcessRun * startSolverRun(const QString & projectFile, const QStringList & args);
	/*! The end of a run: the state line and error text for the open project, a line in the
		log window for another one, the test run's screen log.
	*/
	void onRunFinished(Wendle::ProcessRun * run, bool showScreenLogAfter);
	/*! The state line and error text of the open project's last run. */
	void updateRunStatus();
	/*! Clears the output folder while holding its lock; false after a message when another
		solver holds it or the folder cannot be cleared (then nothing, or only what could
		be, was removed).
	*/
	bool clearOutputFolder(const QString & outputDir);
	/*! The screen log of the project in the log file dialog. */
	void showScreenLog(const QString & projectFile);
	/*! Removes ended runs that neither are the last one nor have an open window. */
	void dropEndedRuns();

	QTabWidget *					m_tabWidgetSolverChoices;
	QRadioButton *					m_radioButtonGraphicalSolver;
	QRadioButton *					m_radioButtonConsoleSolver;
	QCheckBox *						m_checkBoxDisableHeaders;
	QCheckBox *						m_checkBoxStepStats;
	QCheckBox *						m_checkBoxDisablePeriodicRestartFileWriting;
	QCheckBox *						m_checkBoxCloseOnExit;
	QComboBox *						m_comboBoxVerboseLevel;
	Wendle::ValidatingLineEdit *	m_lineEditNumThreads;
	QLineEdit *						m_lineEditCmdLine;
	QPushButton *					m_pushButtonStart;
	QToolButton *					m_toolButtonTestInit;
	QPushButton *					m_pushButtonShowScreenLog;
	QPushButton *					m_pushButtonShowSolverOutput;
	QLabel *						m_labelRunStatus;
	/*! The error text of a failed run: a text view, which wraps long paths anywhere
		instead of widening the page as a label would.
	*/
	QPlainTextEdit *				m_textRunError;
	Wendle::SimulationQueueWidget *	m_widgetSimulationQueue;

	/*! Option arguments, in the order the solver documents them. */
	QStringList						m_cmdArgs;
	/*! Command line shown to the user. */
	QString							m_commandLine;
	/*! Path of the solver program. */
	QString							m_solverExecutable;
	/*! Where the solver was looked for when it was not found (empty when it was). */
	QString							m_solverNotFound;
	/*! Created on first need, kept. */
	VlrSimulationRunRequestDialog *	m_runRequestDialog = nullptr;
	/*! The run started last (a child of the page, as all its runs). */
	QPointer<Wendle::ProcessRun>	m_lastRun;
};

#endif // VlrSimulationStartWidgetH
