/*	The window of the graphical solver: the job (project file and command line), the console
	output in colour, the current profiles of a one-dimensional construction and the solver
	statistics with charts of the step size and the solver failures, with Abort and Close.
	It owns the solver thread and the message handler of the running program, starts the
	run in setupAndRunSolver() and redraws its views from the thread's progress cache, at
	most every 0.2 s while the thread runs.
*/
#ifndef SolverMainWindowH
#define SolverMainWindowH

#include <vector>

#include <QDialog>

#include <KOR_StopWatch.h>
#include <KOR_UnitVector.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class GUIMessageHandler;
class QLEVChartWidget;
class QLEVDefaultChartSeries;
class Solver1DProfileView;
class SolverThread;

namespace Wendle {
	class TextEndFollower;
}

namespace VALLORN {
	class ArgParser;
}

/*! The solver window (see file comment). */
class SolverMainWindow : public QDialog {
	Q_OBJECT
public:
	/*! Tab positions after construction. */
	enum Tab { TAB_CONSOLE, TAB_PROFILES, TAB_STATISTICS };

	explicit SolverMainWindow(QWidget * parent = nullptr);
	/*! A running thread is asked to abort and waited for. */
	~SolverMainWindow() override;

	/*! Creates the output directories, then lists the restart file ("restart-info") or opens
		the log file and starts the run. The parser must outlive the run.
		Throws KOR::Exception on set-up errors.
	*/
	void setupAndRunSolver(VALLORN::ArgParser & args);

	/*! Exit code of the program after a run that the user stopped (Abort, or Close during
		the run): a code of its own, so that a caller tells a stop from a failure.
	*/
	static constexpr int EXIT_CODE_ABORTED = 3;

	/*! 0 after a completed run or the restart listing, EXIT_CODE_ABORTED after a run the user
		stopped, 1 after a failed run (and while no run has ended).
	*/
	int exitCode() const { return m_exitCode; }

	SolverThread *			m_solverThread;
	GUIMessageHandler *		m_messageHandler;

	QLineEdit *				m_lineEditProjectFile;
	QLineEdit *				m_lineEditCommandLine;
	QTabWidget *			m_tabWidget;
	QWidget *				m_tabLogfile;
	QWidget *				m_tab1DProfiles;
	QWidget *				m_tabSolverStats;
	QPlainTextEdit *		m_textBrowserConsoleLog;
	Solver1DProfileView *	m_widget1DProfiles;
	QSplitter *				m_splitter;
	QLEVChartWidget *		m_diagramTimeSteps;
	QLEVChartWidget *		m_diagramFails;
	QPlainTextEdit *		m_plainTextEditCurrentStats;
	/*! The status line beside the buttons: the output's last line, shown while no profile
		view (which has its own) is on screen.
	*/
	QLabel *				m_labelStatus;
	QPushButton *			m_pushButtonAbort;
	QPushButton *			m_pushButtonClose;

	QLEVDefaultChartSeries *	m_timeStepSeries;
	QLEVDefaultChartSeries *	m_convFailSeries;
	QLEVDefaultChartSeries *	m_errTestFailSeries;

	/*! Histories of the progress points (x values of the series: m_displayTimes). */
	KOR::UnitVector			m_displayTimes;
	std::vector<double>		m_rawTimes;
	KOR::UnitVector			m_displayStepSizes;
	std::vector<double>		m_rawStepSizes;
	std::vector<double>		m_convFails;
	std::vector<double>		m_errTestFails;

public slots:
	void onNewMessage(QString html);
	void onNewLastLine(QString line);
	void onCacheUpdated();
	void onSolverThreadFinished();
	void on_pushButtonClose_clicked();
	void on_pushButtonAbort_clicked();

protected:
	/*! Refused while the thread runs (behaves as Close then). */
	void closeEvent(QCloseEvent * e) override;
	/*! The status line's text fitted anew when its room changes; the console's navigation
		keys scroll it through its scroll bar.
	*/
	bool eventFilter(QObject * watched, QEvent * e) override;

private:
	void buildForm();
	/*! Enables the statistics tab and shows the profiles tab (removes it for a geometry
		without profiles): once the run has data for them.
	*/
	void showResultTabs();
	/*! Asks the running thread to abort. */
	void requestAbort();
	/*! Shows the end of the console log in a full page, with its first column. The scroll range
		of the log is computed for the last line at the top while the console tab is hidden, so
		the end is brought into view through the cursor, not the range.
	*/
	void scrollConsoleToEnd();
	/*! The status line's text, elided to its room (the whole line as its tool tip then). */
	void showStatusText();
	/*! Shows the status line unless the profile view is the current tab. */
	void updateStatusLineVisibility();

	bool					m_closeRequested = false;
	/*! The console follows new output unless the user scrolled up. */
	Wendle::TextEndFollower *	m_consoleFollower = nullptr;
	/*! The whole text of the status line. */
	QString					m_statusText;
	KOR::Unit				m_displayTimeUnit;
	KOR::Unit				m_displayStepUnit;
	KOR::WallClockTimer		m_redrawTimer;
	int						m_exitCode = 1;
};

#endif // SolverMainWindowH
