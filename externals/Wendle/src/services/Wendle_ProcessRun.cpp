/*	The run of a program: fork and exec by hand (a session of its own needs setsid() in the
	new process before the program runs), the end taken with waitpid on the run's own
	process id, the output file followed from the event loop.
*/
#include "Wendle_ProcessRun.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

namespace Wendle {

namespace {

/*! Signals whose handling the new process starts with at their defaults (the caller may
	catch or ignore them; the program decides for itself).
*/
const int RESET_SIGNALS[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD, SIGUSR1, SIGUSR2 };

/*! Closes every descriptor from first on, but keep. */
void closeDescriptorsFrom(int first, int keep) {
	if (keep > first)
		::close_range(unsigned(first), unsigned(keep - 1), 0);
	::close_range(unsigned(keep >= first ? keep + 1 : first), ~0U, 0);
}

/*! Writes the errno of a failed step into the pipe and ends the new process. Only
	async-signal-safe calls: the caller may have other threads.
*/
[[noreturn]] void failChild(int errorPipe) {
	const int e = errno;
	ssize_t n = ::write(errorPipe, &e, sizeof(e));
	(void)n;
	::_exit(127);
}

} // namespace


ProcessRun::ProcessRun(const QString & program, const QStringList & arguments, QObject * parent) :
	QObject(parent),
	m_program(program),
	m_arguments(arguments),
	m_pollTimer(new QTimer(this)),
	m_killTimer(new QTimer(this))
{
	m_pollTimer->setInterval(POLL_INTERVAL_MS);
	connect(m_pollTimer, &QTimer::timeout, this, &ProcessRun::poll);
	m_killTimer->setSingleShot(true);
	connect(m_killTimer, &QTimer::timeout, this, [this]() {
		if (m_running)
			::kill(pid_t(m_pid), SIGKILL);
	});
}


ProcessRun::~ProcessRun() {
	if (!m_running)
		return;
	// no signals of a half-destroyed owner from here on
	blockSignals(true);
	if (m_ownSession)
		return;		// it runs on, independent of the caller
	requestStop();
	if (!waitForEnd(m_stopGraceMs)) {
		::kill(pid_t(m_pid), SIGKILL);
		reap(true);
	}
}


bool ProcessRun::start() {
	Q_ASSERT(!m_running && !m_ended);
	QString program = m_program;
	if (!program.contains('/'))
		program = QStandardPaths::findExecutable(program);
	const QFileInfo info(program);
	if (program.isEmpty() || !info.isFile() || !info.isExecutable()) {
		m_error = tr("Cannot run '%1'.").arg(m_program);
		m_ended = true;
		return false;
	}

	// everything the new process needs is made before the fork: after it, in a program
	// with threads, only async-signal-safe calls are allowed
	const QByteArray path = QFile::encodeName(program);
	std::vector<QByteArray> args;
	args.push_back(path);
	for (const QString & a : m_arguments)
		args.push_back(QFile::encodeName(a));
	std::vector<char *> argv;
	for (QByteArray & a : args)
		argv.push_back(a.data());
	argv.push_back(nullptr);
	const QByteArray workDir = QFile::encodeName(m_workingDirectory);

	const int nullIn = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
	int out = -1;
	if (!m_outputFile.isEmpty()) {
		out = ::open(QFile::encodeName(m_outputFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
		if (out < 0) {
			m_error = tr("Cannot create the output file '%1': %2").arg(m_outputFile, QString::fromLocal8Bit(std::strerror(errno)));
			if (nullIn >= 0)
				::close(nullIn);
			m_ended = true;
			return false;
		}
	}
	int errorPipe[2];
	if (nullIn < 0 || ::pipe2(errorPipe, O_CLOEXEC) != 0) {
		m_error = tr("Cannot run '%1': %2").arg(m_program, QString::fromLocal8Bit(std::strerror(errno)));
		if (nullIn >= 0)
			::close(nullIn);
		if (out >= 0)
			::close(out);
		m_ended = true;
		return false;
	}
	const bool ownSession = m_ownSession;
	const int niceIncrement = m_niceIncrement;

	m_startTime = QDateTime::currentDateTime();
	const pid_t pid = ::fork();
	if (pid == 0) {
		// the new process
		sigset_t none;
		::sigemptyset(&none);
		::sigprocmask(SIG_SETMASK, &none, nullptr);
		struct sigaction dfl;
		std::memset(&dfl, 0, sizeof(dfl));
		dfl.sa_handler = SIG_DFL;
		for (int s : RESET_SIGNALS)
			::sigaction(s, &dfl, nullptr);
		if (ownSession && ::setsid() < 0)
			failChild(errorPipe[1]);
		if (!workDir.isEmpty() && ::chdir(workDir.constData()) != 0)
			failChild(errorPipe[1]);
		if (niceIncrement > 0) {
			errno = 0;
			if (::nice(niceIncrement) == -1 && errno != 0)
				failChild(errorPipe[1]);
		}
		if (::dup2(nullIn, STDIN_FILENO) < 0)
			failChild(errorPipe[1]);
		if (out >= 0 && (::dup2(out, STDOUT_FILENO) < 0 || ::dup2(out, STDERR_FILENO) < 0))
			failChild(errorPipe[1]);
		closeDescriptorsFrom(3, errorPipe[1]);
		::execv(argv[0], argv.data());
		failChild(errorPipe[1]);
	}
	::close(errorPipe[1]);
	::close(nullIn);
	if (out >= 0)
		::close(out);
	if (pid < 0) {
		m_error = tr("Cannot run '%1': %2").arg(m_program, QString::fromLocal8Bit(std::strerror(errno)));
		::close(errorPipe[0]);
		m_ended = true;
		return false;
	}
	// the pipe closes at the exec (nothing read) or carries the errno of the failed step
	int childErrno = 0;
	ssize_t n;
	do
		n = ::read(errorPipe[0], &childErrno, sizeof(childErrno));
	while (n < 0 && errno == EINTR);
	::close(errorPipe[0]);
	if (n == ssize_t(sizeof(childErrno))) {
		int status = 0;
		while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
		m_error = tr("Cannot run '%1': %2").arg(m_program, QString::fromLocal8Bit(std::strerror(childErrno)));
		m_ended = true;
		return false;
	}
	m_pid = pid;
	m_running = true;
	if (!m_outputFile.isEmpty()) {
		m_reader = new QFile(m_outputFile, this);
		if (!m_reader->open(QIODevice::ReadOnly)) {
			delete m_reader;
			m_reader = nullptr;
		}
	}
	m_pollTimer->start();
	return true;
}


void ProcessRun::requestStop() {
	if (!m_running)
		return;
	m_stopRequested = true;
	::kill(pid_t(m_pid), SIGTERM);
	if (m_stopGraceMs >= 0 && !m_killTimer->isActive())
		m_killTimer->start(m_stopGraceMs);
}


bool ProcessRun::waitForEnd(int ms) {
	QElapsedTimer t;
	t.start();
	while (m_running) {
		if (reap(false))
			return true;
		if (t.elapsed() >= ms)
			return false;
		QThread::msleep(10);
	}
	return true;
}


void ProcessRun::poll() {
	readOutput();
	reap(false);
}


void ProcessRun::readOutput() {
	if (m_reader == nullptr)
		return;
	const QByteArray bytes = m_reader->readAll();
	if (bytes.isEmpty())
		return;
	if (m_decoder == nullptr)
		m_decoder = QTextCodec::codecForLocale()->makeDecoder();
	QString text = m_decoder->toUnicode(bytes);
	// a carriage return of a progress line becomes a line end: the text is read as a log
	if (m_pendingCarriageReturn)
		text.prepend('\r');
	m_pendingCarriageReturn = text.endsWith('\r');
	if (m_pendingCarriageReturn)
		text.chop(1);
	text.replace("\r\n", "\n");
	text.replace('\r', '\n');
	if (text.isEmpty())
		return;
	m_output += text;
	if (m_output.size() > MAX_KEPT_OUTPUT)
		m_output.remove(0, m_output.size() - MAX_KEPT_OUTPUT);
	emit outputReceived(text);
}


bool ProcessRun::reap(bool block) {
	if (!m_running)
		return true;
	int status = 0;
	pid_t r;
	do
		r = ::waitpid(pid_t(m_pid), &status, block ? 0 : WNOHANG);
	while (r < 0 && errno == EINTR);
	if (r == 0)
		return false;
	if (r < 0) {
		// taken by someone else: its end is unknown
		m_error = tr("The end of the program could not be followed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
		status = -1;
	}
	end(status);
	return true;
}


void ProcessRun::end(int status) {
	m_pollTimer->stop();
	m_killTimer->stop();
	// the last output before the end is read before the end is told
	readOutput();
	if (m_pendingCarriageReturn) {
		m_pendingCarriageReturn = false;
		m_output += '\n';
		emit outputReceived(QStringLiteral("\n"));
	}
	if (m_reader != nullptr) {
		m_reader->close();
		delete m_reader;
		m_reader = nullptr;
	}
	delete m_decoder;
	m_decoder = nullptr;
	if (status != -1 && WIFEXITED(status))
		m_exitCode = WEXITSTATUS(status);
	else {
		m_exitCode = EXIT_CODE_ABNORMAL;
		if (status != -1 && WIFSIGNALED(status)) {
			m_exitSignal = WTERMSIG(status);
			m_error = tr("The program ended abnormally (%1).").arg(QString::fromLocal8Bit(::strsignal(m_exitSignal)));
		}
	}
	m_running = false;
	m_ended = true;
	emit finished(m_exitCode);
}

} // namespace Wendle
