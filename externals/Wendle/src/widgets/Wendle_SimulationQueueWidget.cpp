/*
 * Runs the projects of a table one at a time, the table itself being the queue. runQueue() begins
 * at row 0; startRow() launches a process, whose finished signal leads through onJobFinished() to
 * startRow() for the next row, until no row is left or m_stopped is set. m_run tells whether a
 * process is going and m_runningRow which row it belongs to, so code that edits the table has to
 * keep that number right. The executable and the argument template have to be set before the run.
 */
#include "Wendle_SimulationQueueWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Wendle_ProcessLauncher.h"
#include "Wendle_ProcessRun.h"

namespace Wendle {

namespace {
/*! The full project path of a row, kept with its project item. */
const int PROJECT_ROLE = Qt::UserRole + 1;
}

SimulationQueueWidget::SimulationQueueWidget(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * layout = new QVBoxLayout(this);
	m_table = new QTableWidget(0, NUM_COL, this);
	m_table->setObjectName("tableWidgetProjects");
	m_table->setHorizontalHeaderLabels({ tr("Project"), tr("Status") });
	m_table->horizontalHeader()->setStretchLastSection(true);
	m_table->horizontalHeader()->setSectionsMovable(true);
	m_table->setColumnWidth(ColProject, 300);
	m_table->verticalHeader()->setVisible(false);
	m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_table->setSelectionMode(QAbstractItemView::SingleSelection);
	m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

	// above the table (it may be taller than the screen beside long option pages), in two
	// rows, so that the queue fits beside them, so that the queue fits beside the option pages
	QHBoxLayout * editButtons = new QHBoxLayout;
	QHBoxLayout * runButtons = new QHBoxLayout;
	QHBoxLayout * buttons = editButtons;
	// buttons is captured by reference, so assigning runButtons to it below sends the later
	// buttons to the second row.
	auto button = [this, &buttons](const char * name, const QString & text) {
		QPushButton * b = new QPushButton(text, this);
		b->setObjectName(name);
		buttons->addWidget(b);
		return b;
	};
	m_addButton = button("pushButtonAddCurrent", tr("Add current project"));
	m_removeButton = button("pushButtonRemove", tr("Remove"));
	m_upButton = button("pushButtonUp", tr("Up"));
	m_downButton = button("pushButtonDown", tr("Down"));
	editButtons->addStretch(1);
	buttons = runButtons;
	m_runButton = button("pushButtonRun", tr("Run queue"));
	m_stopButton = button("pushButtonStop", tr("Stop"));
	runButtons->addStretch(1);
	layout->addLayout(editButtons);
	layout->addLayout(runButtons);
	layout->addWidget(m_table);

	connect(m_addButton, &QPushButton::clicked, this, &SimulationQueueWidget::onAddCurrent);
	connect(m_removeButton, &QPushButton::clicked, this, &SimulationQueueWidget::onRemove);
	connect(m_upButton, &QPushButton::clicked, this, &SimulationQueueWidget::onMoveUp);
	connect(m_downButton, &QPushButton::clicked, this, &SimulationQueueWidget::onMoveDown);
	connect(m_runButton, &QPushButton::clicked, this, &SimulationQueueWidget::runQueue);
	connect(m_stopButton, &QPushButton::clicked, this, &SimulationQueueWidget::stop);
	// Connected once the buttons exist, since updateButtons() uses all of them.
	connect(m_table, &QTableWidget::itemSelectionChanged, this, &SimulationQueueWidget::updateButtons);
	updateButtons();
}


void SimulationQueueWidget::setCurrentProject(const QString & projectFile) {
	m_currentProject = projectFile;
	updateButtons();
}


void SimulationQueueWidget::setProjectDisplayBasePath(const QString & path) {
	m_displayBasePath = path;
	// Only the shown text changes; running and comparing use the full path in PROJECT_ROLE.
	for (int r = 0; r < m_table->rowCount(); ++r)
		m_table->item(r, ColProject)->setText(displayName(m_table->item(r, ColProject)->data(PROJECT_ROLE).toString()));
}


QByteArray SimulationQueueWidget::projectColumnState() const {
	return m_table->horizontalHeader()->saveState();
}


void SimulationQueueWidget::setProjectColumnState(const QByteArray & state) {
	if (!state.isEmpty())
		m_table->horizontalHeader()->restoreState(state);
}


QStringList SimulationQueueWidget::projects() const {
	QStringList list;
	for (int r = 0; r < m_table->rowCount(); ++r)
		list << m_table->item(r, ColProject)->data(PROJECT_ROLE).toString();
	return list;
}


// Paths are compared as plain text, so two spellings of one file count as two projects. A row
// added during a run is still reached, as startRow() reads the row count afresh.
void SimulationQueueWidget::addProject(const QString & projectFile) {
	if (projectFile.isEmpty() || projects().contains(projectFile))
		return;
	const int row = m_table->rowCount();
	m_table->insertRow(row);
	QTableWidgetItem * item = new QTableWidgetItem(displayName(projectFile));
	item->setData(PROJECT_ROLE, projectFile);
	item->setToolTip(projectFile);
	m_table->setItem(row, ColProject, item);
	m_table->setItem(row, ColStatus, new QTableWidgetItem(tr("Waiting")));
	updateButtons();
}


// Splits first and replaces afterwards, so blanks in the path do no harm: "-n 4 %PROJECT%" with
// "/data/my run" gives three arguments, the last being the whole path. Quotes in the template do
// not group words.
QStringList SimulationQueueWidget::argumentsFor(const QString & projectFile) const {
	QStringList args;
	for (QString a : m_argumentTemplate.split(' ', Qt::SkipEmptyParts))
		args << a.replace("%PROJECT%", projectFile);
	return args;
}


void SimulationQueueWidget::runQueue() {
	if (isRunning() || m_table->rowCount() == 0)
		return;
	m_stopped = false;
	// Results of an earlier run are wiped, and projects that finished then are run again.
	for (int r = 0; r < m_table->rowCount(); ++r)
		setStatus(r, tr("Waiting"));
	startRow(0);
}


// Only asks the process to end; onJobFinished() then marks the row and lets startRow() close the
// queue. Without a process just the flag is set, which runQueue() clears again.
void SimulationQueueWidget::stop() {
	m_stopped = true;
	if (m_run != nullptr) {
		m_run->requestStop();
		setStatus(m_runningRow, tr("Stopping"));
		m_stopButton->setEnabled(false);
	}
}


QString SimulationQueueWidget::runningProject() const {
	if (m_run == nullptr || m_runningRow < 0 || m_runningRow >= m_table->rowCount())
		return QString();
	return m_table->item(m_runningRow, ColProject)->data(PROJECT_ROLE).toString();
}


// The end of the queue and a stop both arrive in the first branch, which emits queueFinished; rows
// not reached after a stop keep the status Waiting. If no project can be started, the calls run
// through to that branch within runQueue(), so the signal can come before it returns.
void SimulationQueueWidget::startRow(int row) {
	if (row >= m_table->rowCount() || m_stopped) {
		m_runningRow = -1;
		updateButtons();
		emit queueFinished();
		return;
	}
	const QString project = m_table->item(row, ColProject)->data(PROJECT_ROLE).toString();
	m_runningRow = row;
	ProcessRun * run = new ProcessRun(m_executable, argumentsFor(project), this);
	run->setProjectFile(project);
	run->setWorkingDirectory(QFileInfo(project).absolutePath());
	run->setNiceIncrement(ProcessLauncher::DEFAULT_NICE_INCREMENT);
	if (!run->start()) {
		// The error text has to be read before the delete. m_run is not set and finished not
		// connected yet, so a failed start does not also reach onJobFinished().
		setStatus(row, tr("Failed: %1").arg(run->errorString()));
		delete run;
		startRow(row + 1);
		return;
	}
	m_run = run;
	setStatus(row, tr("Running"));
	updateButtons();
	connect(run, &ProcessRun::finished, this, &SimulationQueueWidget::onJobFinished);
}


void SimulationQueueWidget::onJobFinished(int exitCode) {
	const int row = m_runningRow;
	ProcessRun * job = m_run;
	// Emptied before startRow(), so that isRunning() is already false if the queue ends there and
	// updateButtons() enables Run again.
	m_run = nullptr;
	if (row >= 0 && row < m_table->rowCount()) {
		// Checked before the exit code: a process that ends with 0 after Stop shows Stopped, not
		// Finished.
		if (m_stopped)
			setStatus(row, tr("Stopped"));
		else if (exitCode == 0)
			setStatus(row, tr("Finished"));
		else if (exitCode == ProcessRun::EXIT_CODE_ABNORMAL)
			setStatus(row, tr("Failed: %1").arg(job != nullptr ? job->errorString() : QString()));
		else
			setStatus(row, tr("Failed (exit code %1)").arg(exitCode));
	}
	// Deleted later, as the job is still emitting the signal that led here.
	if (job != nullptr)
		job->deleteLater();
	startRow(row + 1);
}


void SimulationQueueWidget::setStatus(int row, const QString & status) {
	m_table->item(row, ColStatus)->setText(status);
}


void SimulationQueueWidget::onAddCurrent() {
	addProject(m_currentProject);
}


// Other rows may be removed while one runs. With row 2 running, removing row 0 shifts it to row 1;
// m_runningRow follows, and the next start is row 2, the former row 3.
void SimulationQueueWidget::onRemove() {
	const int row = m_table->currentRow();
	if (row < 0 || row == m_runningRow)
		return;
	m_table->removeRow(row);
	if (m_runningRow > row)
		--m_runningRow;
	updateButtons();
}


void SimulationQueueWidget::onMoveUp() {
	moveRow(m_table->currentRow(), m_table->currentRow() - 1);
}


void SimulationQueueWidget::onMoveDown() {
	moveRow(m_table->currentRow(), m_table->currentRow() + 1);
}


void SimulationQueueWidget::moveRow(int from, int to) {
	// the queue is not reordered while it runs: the running row's position decides what runs next
	if (isRunning() || from < 0 || to < 0 || from >= m_table->rowCount() || to >= m_table->rowCount())
		return;
	// takeItem() empties both cells without deleting their items; setItem() would delete an item
	// it found in the cell.
	for (int c = 0; c < NUM_COL; ++c) {
		QTableWidgetItem * a = m_table->takeItem(from, c);
		QTableWidgetItem * b = m_table->takeItem(to, c);
		m_table->setItem(from, c, b);
		m_table->setItem(to, c, a);
	}
	m_table->setCurrentCell(to, ColProject);
}


void SimulationQueueWidget::updateButtons() {
	const int row = m_table->currentRow();
	const bool running = isRunning();
	m_addButton->setEnabled(!m_currentProject.isEmpty());
	m_removeButton->setEnabled(row >= 0 && row != m_runningRow);
	m_upButton->setEnabled(!running && row > 0);
	m_downButton->setEnabled(!running && row >= 0 && row + 1 < m_table->rowCount());
	m_runButton->setEnabled(!running && m_table->rowCount() > 0);
	m_stopButton->setEnabled(running);
}


QString SimulationQueueWidget::displayName(const QString & projectFile) const {
	if (m_displayBasePath.isEmpty())
		return projectFile;
	// With the base /p, /p/a/x is shown as a/x, while /q/x gives ../q/x and is therefore shown in
	// full.
	const QString rel = QDir(m_displayBasePath).relativeFilePath(projectFile);
	return rel.startsWith("..") ? projectFile : rel;
}

} // namespace Wendle
