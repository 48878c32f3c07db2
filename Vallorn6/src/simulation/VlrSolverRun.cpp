#include "VlrSolverRun.h"

#include <QFileInfo>

#include <Wendle_ProcessLauncher.h>

namespace {

/*! Time a solver gets to end after SIGTERM before it is killed, in ms: the console solver
	finishes its current step and writes a restart block first.
*/
const int STOP_GRACE_MS = 5000;

} // namespace


VlrSolverRun::VlrSolverRun(const QString & projectFile, const QString & executable, bool graphical, QObject * parent) :
	QObject(parent),
	m_projectFile(projectFile),
	m_executable(executable),
	m_graphical(graphical),
	m_process(new QProcess(this))
{
	m_process->setProcessChannelMode(QProcess::MergedChannels);
	connect(m_process, &QProcess::readyRead, this, &VlrSolverRun::onReadyRead);
	connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &VlrSolverRun::onFinished);
	connect(m_process, &QProcess::errorOccurred, this, &VlrSolverRun::onErrorOccurred);
}


VlrSolverRun::~VlrSolverRun() {
	if (m_process->state() == QProcess::NotRunning)
		return;
	// no signals of a half-destroyed owner from here on
	m_process->disconnect(this);
	m_process->terminate();
	if (!m_process->waitForFinished(STOP_GRACE_MS)) {
		m_process->kill();
		m_process->waitForFinished(STOP_GRACE_MS);
	}
}


bool VlrSolverRun::start(const QStringList & arguments, const QString & workingDirectory, int niceIncrement) {
	Q_ASSERT(!m_running && !m_ended);
	if (!QFileInfo(m_executable).isExecutable()) {
		m_error = tr("Cannot run '%1'.").arg(m_executable);
		m_ended = true;
		return false;
	}
	QStringList runArguments;
	const QString program = Wendle::ProcessLauncher::commandFor(m_executable, arguments, niceIncrement, runArguments);
	if (!workingDirectory.isEmpty())
		m_process->setWorkingDirectory(workingDirectory);
	// a solver never waits for a key on our pipe, but it must not read the program's input either
	m_process->setStandardInputFile(QProcess::nullDevice());
	m_process->start(program, runArguments);
	if (!m_process->waitForStarted()) {
		// errorOccurred() has set the error text and ended the run
		m_ended = true;
		m_running = false;
		return false;
	}
	m_pid = m_process->processId();
	m_running = true;
	return true;
}


void VlrSolverRun::requestStop() {
	if (!m_running)
		return;
	m_stopRequested = true;
	m_process->terminate();
}


QString VlrSolverRun::errorText() const {
	const QStringList all = m_output.split('\n');
	int last = all.size() - 1;
	while (last >= 0 && all[last].trimmed().isEmpty())
		--last;
	// the solver indents its progress lines and writes its messages of a failure at the
	// start of the line: the block of those at the end is what went wrong
	QStringList lines;
	for (int i = last; i >= 0 && lines.size() < ERROR_TEXT_LINES; --i) {
		const QString & line = all[i];
		if (line.trimmed().isEmpty() || line.front().isSpace())
			break;
		lines.prepend(line.trimmed());
	}
	if (lines.isEmpty()) {
		for (int i = last; i >= 0 && lines.size() < ERROR_TEXT_LINES; --i)
			if (!all[i].trimmed().isEmpty())
				lines.prepend(all[i].trimmed());
	}
	if (lines.isEmpty())
		return m_error;
	return lines.join('\n');
}


void VlrSolverRun::onReadyRead() {
	QString text = QString::fromLocal8Bit(m_process->readAll());
	if (text.isEmpty())
		return;
	// a carriage return of a progress line becomes a line end: the text is read as a log
	text.replace("\r\n", "\n");
	text.replace('\r', '\n');
	m_output += text;
	if (m_output.size() > MAX_KEPT_OUTPUT)
		m_output.remove(0, m_output.size() - MAX_KEPT_OUTPUT);
	emit outputReceived(text);
}


void VlrSolverRun::onFinished(int exitCode, QProcess::ExitStatus status) {
	// the last output before the end is read before the end is told
	onReadyRead();
	if (status == QProcess::CrashExit && m_error.isEmpty())
		m_error = tr("The solver ended abnormally (it crashed or was stopped by a signal).");
	end(status == QProcess::NormalExit ? exitCode : EXIT_CODE_ABNORMAL);
}


void VlrSolverRun::onErrorOccurred(QProcess::ProcessError error) {
	if (error == QProcess::FailedToStart) {
		m_error = tr("Cannot run '%1': %2").arg(m_executable, m_process->errorString());
		// a run that never started sends no finished() of its process
		if (m_running)
			end(EXIT_CODE_ABNORMAL);
	}
}


void VlrSolverRun::end(int exitCode) {
	if (m_ended && !m_running)
		return;
	m_exitCode = exitCode;
	m_running = false;
	m_ended = true;
	emit finished(exitCode);
}
