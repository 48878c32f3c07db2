/*	The start page of the simulation view: chooses the console or graphical solver and its
	options, shows the command line and starts the solver on the saved project.

	The solver is started as a separate program with an argument list (no shell), at
	lowered priority, and is not followed afterwards. A run starts only after the project
	check: errors stop it, warnings are shown with the choice to start anyway (the solver
	would otherwise end on the first error, far from where the user could mend it). An
	existing output directory is
	continued or started afresh after asking the user; it is removed only when the user
	asked for a clear start and it holds a run's "results" and "log".
*/
#ifndef VlrSimulationStartWidgetH
#define VlrSimulationStartWidgetH

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace Wendle {
	class SimulationQueueWidget;
	class ValidatingLineEdit;
}

class VlrSimulationRunRequestDialog;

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

	/*! The project check before a run is started: without findings true; with errors the
		check's window says that the run was not started, and false; with warnings or
		potential errors only, the window asks, and true when the user chose "Start anyway".
	*/
	bool projectCheckAllowsStart();

	/*! Starts the solver detached at lowered priority in the project's directory with the
		option arguments followed by the project file; pid (when given) receives the process
		id of the started program. \return true when it started.
	*/
	static bool startSolverProcess(const QString & projectFile, const QString & executable, const QStringList & args,
								   qint64 * pid = nullptr);

signals:
	/*! A solver program was started on the project (process id of the started program). */
	void solverStarted(qint64 pid);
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

private:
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
};

#endif // VlrSimulationStartWidgetH
