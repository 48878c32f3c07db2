/*
 * Follows one solver run in a window that doesn't block the program. The constructor copies the
 * output the run already holds and then connects to its signals, so later text comes through
 * appendOutput() and the end through onFinished(). updateStatus() works out the state line and the
 * stop button afresh from the run at each call. The run may be destroyed while the window is open,
 * so the guarded m_run is tested before each later use.
 */
#include "VlrSolverOutputWindow.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <Wendle_ProcessRun.h>

#include "VlrSolverRunText.h"

namespace {

/*! Colour of the state line of a failed run (the error colour of the program's dialogs). */
const char * const ERROR_COLOR = "#800000";

} // namespace


VlrSolverOutputWindow::VlrSolverOutputWindow(Wendle::ProcessRun * run, bool closeOnSuccess, QWidget * parent) :
	QDialog(parent, Qt::Window),
	m_run(run),
	m_closeOnSuccess(closeOnSuccess)
{
	Q_ASSERT(run != nullptr);
	setObjectName("VlrSolverOutputWindow");
	// close() also deletes the window, which drops its connections to the run; a pointer kept
	// elsewhere must be guarded.
	setAttribute(Qt::WA_DeleteOnClose);
	setModal(false);
	setWindowTitle(tr("Solver output - %1").arg(QFileInfo(run->projectFile()).fileName()));

	QVBoxLayout * layout = new QVBoxLayout(this);
	m_labelStatus = new QLabel(this);
	m_labelStatus->setObjectName("labelStatus");
	m_labelStatus->setWordWrap(true);
	m_labelStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
	layout->addWidget(m_labelStatus);

	m_plainTextEditOutput = new QPlainTextEdit(this);
	m_plainTextEditOutput->setObjectName("plainTextEditOutput");
	m_plainTextEditOutput->setReadOnly(true);
	m_plainTextEditOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
	m_plainTextEditOutput->setMaximumBlockCount(MAX_SHOWN_LINES);
	m_plainTextEditOutput->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
	layout->addWidget(m_plainTextEditOutput, 1);
	m_follower = new Wendle::TextEndFollower(m_plainTextEditOutput);

	QHBoxLayout * buttons = new QHBoxLayout;
	buttons->addStretch(1);
	m_pushButtonStop = new QPushButton(tr("Stop solver"), this);
	m_pushButtonStop->setObjectName("pushButtonStop");
	m_pushButtonStop->setToolTip(tr("Asks the solver to stop after its current step; it writes a restart file first."));
	buttons->addWidget(m_pushButtonStop);
	m_pushButtonClose = new QPushButton(tr("Close"), this);
	m_pushButtonClose->setObjectName("pushButtonClose");
	m_pushButtonClose->setToolTip(tr("Closes this window; a running solver goes on."));
	buttons->addWidget(m_pushButtonClose);
	layout->addLayout(buttons);

	connect(m_pushButtonStop, &QPushButton::clicked, this, [this]() {
		if (m_run)
			m_run->requestStop();
		updateStatus();
	});
	connect(m_pushButtonClose, &QPushButton::clicked, this, &QDialog::close);

	// what the run wrote before the window was made, then what follows
	appendOutput(run->output());
	connect(run, &Wendle::ProcessRun::outputReceived, this, &VlrSolverOutputWindow::appendOutput);
	connect(run, &Wendle::ProcessRun::finished, this, &VlrSolverOutputWindow::onFinished);
	// For a run that has already ended, this call sets the final state; closing on success hangs
	// on finished() alone.
	updateStatus();
	resize(900, 560);
}


// Holds at most the newest MAX_SHOWN_LINES lines: after 50200 lines, the first 200 are gone.
QString VlrSolverOutputWindow::outputText() const {
	return m_plainTextEditOutput->toPlainText();
}


QString VlrSolverOutputWindow::statusText() const {
	return m_labelStatus->text();
}


void VlrSolverOutputWindow::appendOutput(const QString & text) {
	if (text.isEmpty())
		return;
	// A cursor of its own leaves the user's cursor and selection alone. insertText() goes on in
	// the last line, as a piece may end in mid-line: "ab" and then "cd" give "abcd", where
	// appendPlainText() would make two lines.
	QTextCursor c(m_plainTextEditOutput->document());
	c.movePosition(QTextCursor::End);
	c.insertText(text);
	m_follower->keepEnd();
}


void VlrSolverOutputWindow::onFinished() {
	updateStatus();
	if (m_closeOnSuccess && m_run && m_run->succeeded())
		close();
}


void VlrSolverOutputWindow::updateStatus() {
	const bool running = m_run && m_run->isRunning();
	// Goes grey at the first stop request, since the button's handler calls this right after
	// requestStop().
	m_pushButtonStop->setEnabled(running && !m_run->stopRequested());
	if (!m_run) {
		m_labelStatus->clear();
		return;
	}
	m_labelStatus->setText(solverRunStatusText(*m_run));
	// a run the user stopped is no failure
	const bool failed = solverRunFailed(*m_run);
	// The empty style sheet gives the label its normal look back.
	m_labelStatus->setStyleSheet(failed ? QString("color: %1; font-weight: bold;").arg(ERROR_COLOR) : QString());
}
