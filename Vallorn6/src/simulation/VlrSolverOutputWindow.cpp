#include "VlrSolverOutputWindow.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "VlrSolverRun.h"

namespace {

/*! Colour of the state line of a failed run (the error colour of the program's dialogs). */
const char * const ERROR_COLOR = "#800000";

} // namespace


VlrSolverOutputWindow::VlrSolverOutputWindow(VlrSolverRun * run, bool closeOnSuccess, QWidget * parent) :
	QDialog(parent, Qt::Window),
	m_run(run),
	m_closeOnSuccess(closeOnSuccess)
{
	Q_ASSERT(run != nullptr);
	setObjectName("VlrSolverOutputWindow");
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
	connect(run, &VlrSolverRun::outputReceived, this, &VlrSolverOutputWindow::appendOutput);
	connect(run, &VlrSolverRun::finished, this, &VlrSolverOutputWindow::onFinished);
	updateStatus();
	resize(900, 560);
}


QString VlrSolverOutputWindow::outputText() const {
	return m_plainTextEditOutput->toPlainText();
}


QString VlrSolverOutputWindow::statusText() const {
	return m_labelStatus->text();
}


QString VlrSolverOutputWindow::runStatusText(const VlrSolverRun & run) {
	const QString project = QFileInfo(run.projectFile()).fileName();
	if (run.isRunning()) {
		if (run.stopRequested())
			return tr("The solver on '%1' has been asked to stop (process %2).").arg(project).arg(run.pid());
		return run.isGraphical()
			? tr("The graphical solver is running on '%1' (process %2).").arg(project).arg(run.pid())
			: tr("The console solver is running on '%1' (process %2).").arg(project).arg(run.pid());
	}
	if (run.pid() == 0)
		return tr("The solver could not be started: %1").arg(run.errorString());
	if (run.stopRequested())
		return tr("The solver run on '%1' was stopped.").arg(project);
	if (run.exitCode() == VlrSolverRun::EXIT_CODE_ABNORMAL)
		return tr("The solver run on '%1' ended abnormally: %2").arg(project, run.errorString());
	if (run.exitCode() == 0)
		return tr("The solver run on '%1' has finished successfully (exit code 0).").arg(project);
	return tr("The solver run on '%1' has failed (exit code %2).").arg(project).arg(run.exitCode());
}


void VlrSolverOutputWindow::appendOutput(const QString & text) {
	if (text.isEmpty())
		return;
	// the view follows the end unless the user has scrolled up to read
	QScrollBar * bar = m_plainTextEditOutput->verticalScrollBar();
	const bool atEnd = bar->value() == bar->maximum();
	QTextCursor c(m_plainTextEditOutput->document());
	c.movePosition(QTextCursor::End);
	c.insertText(text);
	if (atEnd) {
		// the scroll range grows only when the view lays out the new lines: the view's own
		// cursor at the end keeps the last line in view once it has
		m_plainTextEditOutput->moveCursor(QTextCursor::End);
		m_plainTextEditOutput->ensureCursorVisible();
	}
}


void VlrSolverOutputWindow::onFinished() {
	updateStatus();
	if (m_closeOnSuccess && m_run && m_run->succeeded())
		close();
}


void VlrSolverOutputWindow::updateStatus() {
	const bool running = m_run && m_run->isRunning();
	m_pushButtonStop->setEnabled(running && !m_run->stopRequested());
	if (!m_run) {
		m_labelStatus->clear();
		return;
	}
	m_labelStatus->setText(runStatusText(*m_run));
	const bool failed = m_run->hasEnded() && !m_run->succeeded();
	m_labelStatus->setStyleSheet(failed ? QString("color: %1; font-weight: bold;").arg(ERROR_COLOR) : QString());
}
