/*	A queue of project files run one after another with one solver program.

	Each project is started through the process launcher with the argument template split
	at blanks; "%PROJECT%" in an argument stands for the project file, which so stays one
	argument whatever it holds (blanks, quotes, "$(...)"). No shell is involved. The table
	shows the state of each row; Stop ends the running project and the queue.

	The queue's runs belong to the program that shows it (it must be there to start the
	next project): Stop, and the end of the widget with a run going, ask the solver to stop
	(SIGTERM: the console solver ends after its step with a restart block, from which the
	run can be continued), and kill it only when it has not ended after the stop grace.
*/
#ifndef Wendle_SimulationQueueWidgetH
#define Wendle_SimulationQueueWidgetH

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include "Wendle_ProcessRun.h"

class QPushButton;
class QTableWidget;

namespace Wendle {


/*! Project table (add, remove, reorder), run in order, status per row, Stop. */
class SimulationQueueWidget : public QWidget {
	Q_OBJECT
public:
	/*! Columns of the project table. */
	enum Column { ColProject, ColStatus, NUM_COL };

	explicit SimulationQueueWidget(QWidget * parent = nullptr);

	/*! The solver program every queued project is run with. */
	void setExecutable(const QString & executable) { m_executable = executable; }
	/*! Options joined by blanks, "%PROJECT%" where the project file goes. */
	void setArgumentTemplate(const QString & argumentTemplate) { m_argumentTemplate = argumentTemplate; }
	/*! The project "Add current project" adds. */
	void setCurrentProject(const QString & projectFile);
	/*! Projects below this directory are shown relative to it. */
	void setProjectDisplayBasePath(const QString & path);

	/*! Column widths and order of the project table (QHeaderView::saveState). */
	QByteArray projectColumnState() const;
	void setProjectColumnState(const QByteArray & state);

	/*! The queued project files, in order. */
	QStringList projects() const;
	/*! Appends a project file (one that is queued already is not added twice). */
	void addProject(const QString & projectFile);
	/*! The arguments a project is started with. */
	QStringList argumentsFor(const QString & projectFile) const;
	/*! True while a project of the queue runs. */
	bool isRunning() const { return m_run != nullptr; }
	/*! The project file that runs now; empty while the queue does not run. */
	QString runningProject() const;
	/*! The run of the project that runs now (null while the queue does not run). */
	ProcessRun * currentRun() const { return m_run; }

signals:
	/*! The queue ran to its end or was stopped. */
	void queueFinished();

public slots:
	void runQueue();
	void stop();

private slots:
	void onAddCurrent();
	void onRemove();
	void onMoveUp();
	void onMoveDown();
	void onJobFinished(int exitCode);

private:
	void startRow(int row);
	void setStatus(int row, const QString & status);
	void moveRow(int from, int to);
	void updateButtons();
	QString displayName(const QString & projectFile) const;

	QTableWidget *			m_table;
	QPushButton *			m_addButton;
	QPushButton *			m_removeButton;
	QPushButton *			m_upButton;
	QPushButton *			m_downButton;
	QPushButton *			m_runButton;
	QPushButton *			m_stopButton;
	QString					m_executable;
	QString					m_argumentTemplate;
	QString					m_currentProject;
	QString					m_displayBasePath;
	QPointer<ProcessRun>	m_run;
	int						m_runningRow = -1;
	bool					m_stopped = false;
};

} // namespace Wendle

#endif // Wendle_SimulationQueueWidgetH
