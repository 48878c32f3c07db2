/*
 * Shows the server's job list and lets the user refresh it, kill or remove a job and download its
 * results. Button slots write a command and tell the client base what to wait for; the answer
 * comes back through its signals, and a job list reply refills the table. Each row keeps its job's
 * data in the item of the first column, which the buttons and the message box below read instead
 * of a separate job list. m_selectedPath carries the selection across refills, and m_downloadFile
 * is set just while a download is under way. setClientBase() must come before any use of the
 * connection.
 */
#include "RSC_StatusWidget.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include "RSC_RemoteSolverClientBase.h"
#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

namespace {

// Two characters, a backslash and a bar, matched by split() as plain text and not as a pattern.
const char * const PROGRESS_SEPARATOR = "\\|";

// The order must match the header labels and the item array in fillTable(). A table with NUM_C
// columns is one that fillTable() has set up; other methods test for this before they touch its
// items.
enum Column { C_User, C_Solver, C_Status, C_Path, C_Progress, NUM_C };

// Keeps the end of a long text, not its start.
QString lastChars(const QString & text) {
	return text.size() > StatusWidget::PROGRESS_CHARS ? text.right(StatusWidget::PROGRESS_CHARS) : text;
}

// split() returns at least one part, so last() has an entry even for an empty text. "a\|b" gives
// "b".
QString currentProgressMessage(const QString & progress) {
	return progress.split(PROGRESS_SEPARATOR).last();
}

} // namespace


StatusWidget::StatusWidget(QWidget * parent) :
	QWidget(parent),
	m_autoRefreshTimer(new QTimer(this))
{
	QVBoxLayout * layout = new QVBoxLayout(this);
	QHBoxLayout * top = new QHBoxLayout;
	m_pushButtonStatus = new QPushButton(tr("Refresh"), this);
	m_pushButtonStatus->setObjectName("pushButtonStatus");
	top->addWidget(m_pushButtonStatus);
	top->addWidget(new QLabel(tr("Auto-refresh interval [s]"), this));
	m_spinBoxAutoRefresh = new QSpinBox(this);
	m_spinBoxAutoRefresh->setObjectName("spinBoxAutoRefresh");
	// 0 switches the automatic refresh off.
	m_spinBoxAutoRefresh->setRange(0, 60);
	m_spinBoxAutoRefresh->setToolTip(tr("Set number of seconds before status is refreshed automatically."));
	top->addWidget(m_spinBoxAutoRefresh);
	top->addStretch(1);
	layout->addLayout(top);
	layout->addWidget(new QLabel(tr("Jobs on server:"), this));
	m_tableWidgetStatus = new QTableWidget(this);
	m_tableWidgetStatus->setObjectName("tableWidgetStatus");
	QFont small = m_tableWidgetStatus->font();
	small.setPointSize(8);
	m_tableWidgetStatus->setFont(small);
	m_tableWidgetStatus->setAlternatingRowColors(true);
	m_tableWidgetStatus->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableWidgetStatus->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_tableWidgetStatus->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_tableWidgetStatus->setTextElideMode(Qt::ElideMiddle);
	m_tableWidgetStatus->verticalHeader()->setVisible(false);
	m_tableWidgetStatus->horizontalHeader()->setStretchLastSection(true);
	layout->addWidget(m_tableWidgetStatus, 1);
	m_plainTextEdit = new QPlainTextEdit(this);
	m_plainTextEdit->setObjectName("plainTextEdit");
	m_plainTextEdit->setReadOnly(true);
	m_plainTextEdit->setMaximumHeight(100);
	QFont mono("Consolas", 8);
	mono.setStyleHint(QFont::Monospace);
	m_plainTextEdit->setFont(mono);
	layout->addWidget(m_plainTextEdit);
	QHBoxLayout * buttons = new QHBoxLayout;
	m_pushButtonKill = new QPushButton(tr("Kill"), this);
	m_pushButtonKill->setObjectName("pushButtonKill");
	m_pushButtonRemove = new QPushButton(tr("Remove"), this);
	m_pushButtonRemove->setObjectName("pushButtonRemove");
	m_pushButtonDownload = new QPushButton(tr("Get Results"), this);
	m_pushButtonDownload->setObjectName("pushButtonDownload");
	m_progressBar = new QProgressBar(this);
	m_progressBar->setObjectName("progressBar");
	m_progressBar->setValue(0);
	m_progressBar->setEnabled(false);
	for (QWidget * w : std::initializer_list<QWidget *>{ m_pushButtonKill, m_pushButtonRemove, m_pushButtonDownload })
		buttons->addWidget(w);
	buttons->addWidget(m_progressBar, 1);
	layout->addLayout(buttons);

	connect(m_pushButtonStatus, &QPushButton::clicked, this, &StatusWidget::on_pushButtonStatus_clicked);
	connect(m_pushButtonKill, &QPushButton::clicked, this, &StatusWidget::on_pushButtonKill_clicked);
	connect(m_pushButtonRemove, &QPushButton::clicked, this, &StatusWidget::on_pushButtonRemove_clicked);
	connect(m_pushButtonDownload, &QPushButton::clicked, this, &StatusWidget::on_pushButtonDownload_clicked);
	connect(m_spinBoxAutoRefresh, SIGNAL(valueChanged(int)), this, SLOT(on_spinBoxAutoRefresh_valueChanged(int)));
	connect(m_tableWidgetStatus, &QTableWidget::itemSelectionChanged, this, &StatusWidget::on_tableWidgetStatus_itemSelectionChanged);
	connect(m_autoRefreshTimer, &QTimer::timeout, this, &StatusWidget::onAutoRefreshTimeout);
	// No row exists yet, so this starts the widget with all three job buttons disabled.
	on_tableWidgetStatus_itemSelectionChanged();
}


// Defined here, where QFile and QTemporaryDir are complete types, as deleting them through their
// owning pointers requires. A QTemporaryDir by default takes its files with it, so a result has to
// be copied elsewhere to outlive it.
StatusWidget::~StatusWidget() = default;


// Call once: connections to an earlier client are not removed, and a second call with the same one
// would make every slot run twice.
void StatusWidget::setClientBase(RemoteSolverClientBase * clientBase) {
	m_clientBase = clientBase;
	connect(clientBase, &RemoteSolverClientBase::connectionStateChanged, this, &StatusWidget::onConnectionStateChanged);
	connect(clientBase, &RemoteSolverClientBase::newMessageReceived, this, &StatusWidget::onNewMessageReceived);
	connect(clientBase, &RemoteSolverClientBase::progress, this, &StatusWidget::onProgress);
	connect(clientBase, &RemoteSolverClientBase::msgReceived, this, &StatusWidget::onMsgReceived);
	connect(clientBase, &RemoteSolverClientBase::downloadFailed, this, &StatusWidget::onDownloadFailed);
}


void StatusWidget::readSettings(const QString & organization, const QString & application) {
	QSettings s(organization, application);
	// A missing entry reads as 0, and 0 leaves the timer stopped.
	const unsigned int interval = s.value("ClientConfig/AutoRefreshInterval", 0u).toUInt();
	if (interval != 0) {
		// Blocked so that setting the value does not start the timer through the spin box's slot;
		// it is started explicitly below.
		m_spinBoxAutoRefresh->blockSignals(true);
		m_spinBoxAutoRefresh->setValue(static_cast<int>(qMin(interval, 60u)));
		m_spinBoxAutoRefresh->blockSignals(false);
		m_autoRefreshTimer->start(static_cast<int>(interval) * 1000);
	}
}


// Reduces a name derived from a server path to a plain file name. "/data/job 1.7z" becomes
// "job1.7z", and ".." becomes "results". Leading dots go last, because removing other characters
// can bring a dot to the front, as in " .x".
QString StatusWidget::sanitizedFileName(const QString & name) {
	const QStringList parts = name.split(QRegularExpression("[/\\\\]"), Qt::SkipEmptyParts);
	QString last = parts.isEmpty() ? QString() : parts.last();
	last.remove(QRegularExpression("[^A-Za-z0-9._-]"));
	// no name of dots alone, no hidden file
	while (last.startsWith('.'))
		last.remove(0, 1);
	return last.isEmpty() ? QString("results") : last;
}


// Picks a free name in a temporary directory made on first use. If "job.7z" exists, "job.1.7z" and
// then "job.2.7z" are tried. An empty result means that no directory could be made, and the caller
// then gives up the download.
QString StatusWidget::downloadFileName(int, const QString & defaultFileName, const QString &) {
	if (!m_downloadDir || !m_downloadDir->isValid())
		m_downloadDir.reset(new QTemporaryDir);
	if (!m_downloadDir->isValid())
		return QString();
	const QString base = sanitizedFileName(defaultFileName);
	QString candidate = m_downloadDir->filePath(base);
	for (int n = 1; QFileInfo::exists(candidate); ++n)
		candidate = m_downloadDir->filePath(QFileInfo(base).completeBaseName() + QString(".%1.7z").arg(n));
	return candidate;
}


// Shows a message box when it fails, so it suits user actions; code run by a timer has to test the
// socket itself first.
bool StatusWidget::connected() {
	if (m_clientBase != nullptr && m_clientBase->m_tcpSocket->state() == QAbstractSocket::ConnectedState)
		return true;
	QMessageBox::critical(this, tr("Not connected"), tr("Login and connection required."));
	return false;
}


void StatusWidget::on_pushButtonStatus_clicked() {
	if (!connected())
		return;
	// The wait starts only if the command was written, otherwise the reply timer would run for
	// nothing.
	if (RemoteSolverClientCommands::sendCommand(m_clientBase->m_tcpSocket, MT_JobListRequest))
		m_clientBase->expectReply(false);
}


void StatusWidget::onAutoRefreshTimeout() {
	// Tested here and not left to connected(), which would raise a message box at each tick while
	// offline. A tick that finds the button disabled is dropped, not made up later.
	if (m_pushButtonStatus->isEnabled() && m_clientBase != nullptr &&
		m_clientBase->m_tcpSocket->state() == QAbstractSocket::ConnectedState)
		on_pushButtonStatus_clicked();
}


void StatusWidget::onNewMessageReceived(int, qint64 totalSize) {
	// Kept as the divisor for onProgress().
	m_messageSize = totalSize;
	m_progressBar->setEnabled(true);
	m_progressBar->setRange(0, 1000);
}


// With a total of 20000 bytes, 5000 received give 250 on the bar's range of 0 to 1000. An unknown
// total of 0 shows 0 instead of dividing by it.
void StatusWidget::onProgress(qint64 bytesSoFar, bool enabled) {
	// permille: results can exceed the int range of the bar
	m_progressBar->setValue(m_messageSize > 0 ? static_cast<int>(bytesSoFar * 1000 / m_messageSize) : 0);
	m_progressBar->setEnabled(enabled);
}


void StatusWidget::onMsgReceived(int msgType) {
	switch (msgType) {
		case MT_LoginSuccessful:
		case MT_LoggedOut:
			m_tableWidgetStatus->setRowCount(0);
			// Dropping the columns also makes fillTable() treat the next list as a first one and
			// set up headers and widths again.
			m_tableWidgetStatus->setColumnCount(0);
			break;
		case MT_JobList:
			fillTable();
			break;
		case MT_JobAccepted:
		case MT_JobListChanged:
			// Asks for a fresh list; its reply arrives as MT_JobList, which sends no further
			// request, so this does not loop.
			on_pushButtonStatus_clicked();
			break;
		case MT_JobResults:
			if (m_downloadFile) {
				// Copied first, because the file object is gone by the time the path is used.
				const QString path = m_downloadFile->fileName();
				// Buffered data may reach the disk only now, so a full disk can still show up
				// here; the result counts as complete only if this succeeds.
				const bool ok = m_downloadFile->flush();
				m_downloadFile->close();
				// Released before the signal, so that a receiver finds the file closed and no
				// download pending.
				m_downloadFile.reset();
				if (ok)
					emit downloadComplete(path);
				else {
					QFile::remove(path);
					QMessageBox::critical(this, tr("Download failed"), tr("Job download failed."));
				}
			}
			break;
		case MT_JobKilled:
			QMessageBox::information(this, tr("Job Kill"), tr("Job terminated via signal (may take a second to actually stop)."));
			// Runs after the box is closed, which gives the job a moment to stop before the list
			// is read again.
			on_pushButtonStatus_clicked();
			break;
		default:
			break;
	}
	updateProgressMessages();
}


void StatusWidget::onDownloadFailed(const QString & reason) {
	if (!m_downloadFile)
		return;
	// a partial archive is no result
	const QString path = m_downloadFile->fileName();
	// Closed before the removal, since Windows does not delete a file that is open. The message
	// box comes last: it runs its own event loop, and by then the download must already be over
	// for any slot called from it.
	m_downloadFile->close();
	m_downloadFile.reset();
	QFile::remove(path);
	QMessageBox::critical(this, tr("Download failed"), tr("Job download failed.") + "\n" + reason);
}


// Rebuilds the table from the client base's last message, so it has to run while that message is
// still the job list.
void StatusWidget::fillTable() {
	QList<RemoteSolverClientCommands::JobInfo> jobs;
	if (!RemoteSolverClientCommands::readJobList(m_clientBase->m_message.data, jobs)) {
		QMessageBox::critical(this, tr("Invalid server reply"), tr("Invalid server reply (mismatching versions of server and client?)."));
		m_tableWidgetStatus->setRowCount(0);
		m_tableWidgetStatus->setColumnCount(0);
		m_tableWidgetStatus->clear();
		return;
	}
	emit m_clientBase->addStatusMessage(tr("%1 jobs for this user").arg(jobs.size()));
	// True before the first list, after a login or logout and after an invalid reply, since all of
	// these leave the table without columns.
	const bool first = m_tableWidgetStatus->columnCount() != NUM_C;
	if (!first) {
		const int row = selectedRow();
		// Rows may move or vanish in the new list, so the selection is remembered by path. With no
		// row selected, the path remembered earlier stays in force.
		if (row >= 0)
			m_selectedPath = m_tableWidgetStatus->item(row, C_User)->data(PathRole).toString();
	}
	else {
		m_tableWidgetStatus->verticalHeader()->setDefaultSectionSize(18);
		m_tableWidgetStatus->setColumnCount(NUM_C);
		m_tableWidgetStatus->setHorizontalHeaderLabels({ tr("User ID"), tr("Solver ID"), tr("Status"), tr("Path"), tr("Progress Msg") });
	}
	// Keeps itemSelectionChanged from running the slot on half-filled rows, whose items may not
	// exist yet.
	m_tableWidgetStatus->blockSignals(true);
	// With sorting on, setting an item in the sorted column could move the row at once, and the
	// job's remaining items would land in another row.
	m_tableWidgetStatus->setSortingEnabled(false);
	m_tableWidgetStatus->setRowCount(jobs.size());
	QFont mono("Consolas", 8);
	mono.setStyleHint(QFont::Monospace);
	for (int r = 0; r < jobs.size(); ++r) {
		const RemoteSolverClientCommands::JobInfo & job = jobs[r];
		QTableWidgetItem * items[NUM_C] = { new QTableWidgetItem(job.userId), new QTableWidgetItem(job.solverId),
			new QTableWidgetItem(job.status), new QTableWidgetItem(job.path),
			new QTableWidgetItem(lastChars(currentProgressMessage(job.progressMessages))) };
		// the job travels with its row, whatever the sorting
		items[C_User]->setData(BelongsToUserRole, job.belongsToUser);
		items[C_User]->setData(PathRole, job.path);
		items[C_User]->setData(ProgressRole, job.progressMessages);
		items[C_Progress]->setFont(mono);
		if (job.status.startsWith("Running"))
			items[C_Status]->setForeground(QColor(200, 0, 0));
		else if (job.status.startsWith("Queued"))
			items[C_Status]->setForeground(QColor(0, 200, 0));
		for (int c = 0; c < NUM_C; ++c) {
			if (!job.belongsToUser) {
				// Without the selectable flag the row of another user's job cannot be selected, so
				// it never reaches the job buttons. The grey is set after the status colours and
				// replaces them.
				items[c]->setFlags(Qt::ItemIsEnabled);
				items[c]->setForeground(Qt::gray);
			}
			// The table takes ownership of the item and deletes the one it replaces.
			m_tableWidgetStatus->setItem(r, c, items[c]);
		}
	}
	// Sorts at once. From here on a row number no longer matches the index in jobs, which is why
	// the selection below is found by path.
	m_tableWidgetStatus->setSortingEnabled(true);
	// Only for a first list, so that widths set by the user survive a refresh.
	if (first)
		for (int c = C_User; c <= C_Path; ++c)
			m_tableWidgetStatus->resizeColumnToContents(c);
	m_tableWidgetStatus->blockSignals(false);
	if (!m_selectedPath.isEmpty()) {
		for (int r = 0; r < m_tableWidgetStatus->rowCount(); ++r)
			if (m_tableWidgetStatus->item(r, C_User)->data(PathRole).toString() == m_selectedPath)
				m_tableWidgetStatus->selectRow(r);
	}
	// Called directly, because the signals were blocked and the status of a job may have changed
	// even where the selection did not.
	on_tableWidgetStatus_itemSelectionChanged();
}


// Selection works by whole rows and one at a time, so the first selected item stands for the row;
// -1 means none.
int StatusWidget::selectedRow() const {
	const QList<QTableWidgetItem *> selected = m_tableWidgetStatus->selectedItems();
	return selected.isEmpty() ? -1 : selected.first()->row();
}


// Starts with all three buttons off and enables what the job's state allows. A "Queued" job can be
// removed, a "Running" one killed, a "Processed" one removed and, once its current message starts
// with "Ready for download:", downloaded. Any other status, or another user's job, leaves them
// off.
void StatusWidget::on_tableWidgetStatus_itemSelectionChanged() {
	m_pushButtonKill->setEnabled(false);
	m_pushButtonDownload->setEnabled(false);
	m_pushButtonRemove->setEnabled(false);
	const int row = selectedRow();
	if (row >= 0 && m_tableWidgetStatus->columnCount() == NUM_C) {
		const QTableWidgetItem * first = m_tableWidgetStatus->item(row, C_User);
		const QString status = m_tableWidgetStatus->item(row, C_Status)->text();
		if (first->data(BelongsToUserRole).toBool()) {
			if (status.startsWith("Processed")) {
				m_pushButtonRemove->setEnabled(true);
				// the whole current message, not the shortened column
				if (currentProgressMessage(first->data(ProgressRole).toString()).startsWith("Ready for download:"))
					m_pushButtonDownload->setEnabled(true);
			}
			else if (status.startsWith("Queued")) {
				m_pushButtonRemove->setEnabled(true);
			}
			else if (status.startsWith("Running")) {
				m_pushButtonKill->setEnabled(true);
			}
		}
	}
	updateProgressMessages();
}


// Goes by the current row, which can differ from the selected one.
void StatusWidget::updateProgressMessages() {
	m_plainTextEdit->clear();
	const int row = m_tableWidgetStatus->currentRow();
	// Guards the item() call below, which returns null for a cell that does not exist.
	if (row < 0 || m_tableWidgetStatus->columnCount() != NUM_C || row >= m_tableWidgetStatus->rowCount())
		return;
	// Each message is shortened on its own and gets its own line, so a long one does not push out
	// the others.
	QStringList parts = m_tableWidgetStatus->item(row, C_User)->data(ProgressRole).toString().split(PROGRESS_SEPARATOR);
	for (QString & p : parts)
		p = lastChars(p);
	m_plainTextEdit->setPlainText(parts.join('\n'));
}


// Shared by kill and remove. The selection is tested first, so that without a row nothing happens,
// not even the message about a missing connection.
void StatusWidget::sendPathCommand(int type) {
	const int row = selectedRow();
	if (row < 0 || !connected())
		return;
	const QString path = m_tableWidgetStatus->item(row, C_User)->data(PathRole).toString();
	// Lets the next fillTable() select the same job again, if it is still listed.
	m_selectedPath = path;
	RemoteSolverClientCommands::sendStringCommand(m_clientBase->m_tcpSocket, type, path);
	m_clientBase->expectReply(false);
}


void StatusWidget::on_pushButtonKill_clicked() {
	sendPathCommand(MT_KillJob);
}


void StatusWidget::on_pushButtonRemove_clicked() {
	sendPathCommand(MT_RemoveJob);
}


void StatusWidget::on_pushButtonDownload_clicked() {
	const int row = selectedRow();
	if (row < 0 || !connected())
		return;
	const QString path = m_tableWidgetStatus->item(row, C_User)->data(PathRole).toString();
	// The archive is named after the directory that holds the job's path: "/data/job1/model" gives
	// "/data/job1.7z", which downloadFileName() cuts to "job1.7z".
	const QString defaultName = QFileInfo(path).path() + ".7z";
	emit m_clientBase->addStatusMessage(tr("Downloading job #%1").arg(row + 1));
	const QString file = downloadFileName(row, defaultName, path);
	if (file.isEmpty())
		return;
	// Opened before the command is sent, so that an unwritable target asks nothing of the server.
	// Until the member takes it over, this pointer closes the file on every early return.
	std::unique_ptr<QFile> target(new QFile(file));
	if (!target->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
		QMessageBox::critical(this, tr("Download failed"), tr("Job download failed.") + "\n" + target->errorString());
		return;
	}
	if (!RemoteSolverClientCommands::sendStringCommand(m_clientBase->m_tcpSocket, MT_DownloadJob, path)) {
		target->close();
		QFile::remove(file);
		QMessageBox::critical(this, tr("Download failed"), RemoteSolverClientCommands::lastErrorMessage);
		return;
	}
	m_selectedPath = path;
	// The member must own the file before its raw pointer is handed on: the client base writes
	// into it without owning it, so it has to stay open until the results are complete or
	// downloadFailed arrives.
	m_downloadFile = std::move(target);
	m_clientBase->expectDownload(m_downloadFile.get());
}


// Every change restarts the interval from zero: 15 means the next refresh comes 15000 ms from now.
void StatusWidget::on_spinBoxAutoRefresh_valueChanged(int value) {
	m_autoRefreshTimer->stop();
	if (value > 0)
		m_autoRefreshTimer->start(value * 1000);
}


void StatusWidget::onConnectionStateChanged(bool ready) {
	m_pushButtonStatus->setEnabled(ready);
	m_tableWidgetStatus->setEnabled(ready);
	if (ready) {
		// Derives the button states from the selected job again, instead of enabling all three.
		on_tableWidgetStatus_itemSelectionChanged();
	}
	else {
		// The row can stay selected while offline, so the buttons are switched off here regardless
		// of it.
		m_pushButtonDownload->setEnabled(false);
		m_pushButtonKill->setEnabled(false);
		m_pushButtonRemove->setEnabled(false);
	}
}

} // namespace RSC
