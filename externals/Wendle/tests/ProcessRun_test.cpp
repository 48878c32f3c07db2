/*	Tests of Wendle::ProcessRun with the launcher probe: the arguments arrive verbatim in
	the working directory at lowered priority, the exit code and the output file are taken;
	a run in its own session is the leader of a new session and outlives its run object,
	an attached one is stopped with SIGTERM first, SIGKILL only after the stop grace.
*/
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Wendle_ProcessLauncher.h"
#include "Wendle_ProcessRun.h"

using Wendle::ProcessRun;

namespace {

/*! Waits (at most 30 s) until the file exists. */
bool waitForFile(const QString & path) {
	for (int i = 0; i < 3000 && !QFileInfo::exists(path); ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	return QFileInfo::exists(path);
}

/*! Process id, session id and process group the probe recorded. */
struct Session {
	long pid = 0, sid = 0, pgrp = 0;
};

Session readSession(const QString & record) {
	Session s;
	QFile f(record + ".session");
	if (waitForFile(f.fileName()) && f.open(QIODevice::ReadOnly)) {
		const QList<QByteArray> parts = f.readAll().simplified().split(' ');
		if (parts.size() == 3) {
			s.pid = parts[0].toLong();
			s.sid = parts[1].toLong();
			s.pgrp = parts[2].toLong();
		}
	}
	return s;
}

class ProcessRunTest : public ::testing::Test {
protected:
	QString file(const QString & name) const { return m_dir.filePath(name); }
	/*! A run of the probe: record file, hold file (or "-"), exit code, arguments. */
	std::unique_ptr<ProcessRun> probe(const QString & hold, int exitCode, const QStringList & args = {}) {
		QStringList a;
		a << file("rec.txt") << hold << QString::number(exitCode) << args;
		return std::unique_ptr<ProcessRun>(new ProcessRun(LAUNCHER_PROBE, a));
	}
	QString holdFile() {
		const QString hold = file("hold");
		QFile(hold).open(QIODevice::WriteOnly);
		return hold;
	}
	QTemporaryDir	m_dir;
};

struct SessionCase {
	const char *	name;
	bool			ownSession;
};

class ProcessRunSessions : public ProcessRunTest, public ::testing::WithParamInterface<SessionCase> {};

} // namespace


/*	Arguments verbatim (no shell), working directory, priority, output file with its
	carriage returns as line ends, exit code; the session: a new one led by the program, or
	the caller's.
*/
TEST_P(ProcessRunSessions, startsFollowsAndEnds) {
	const SessionCase & c = GetParam();
	const QStringList awkward = { "with blanks  twice", "\"quoted\" 'single'", "$(touch INJECTED)", "", "Wärme.v6p" };
	const QString wd = file("work dir");
	ASSERT_TRUE(QDir().mkpath(wd));
	qputenv("LAUNCHER_PROBE_OUTPUT", "first line\r\nprogress 1\rprogress 2\rlast line\n");
	std::unique_ptr<ProcessRun> run = probe("-", 3, awkward);
	run->setWorkingDirectory(wd);
	run->setNiceIncrement(5);
	run->setOwnSession(c.ownSession);
	run->setOutputFile(file("out.txt"));
	QSignalSpy finished(run.get(), &ProcessRun::finished);
	ASSERT_TRUE(run->start()) << run->errorString().toStdString();
	qunsetenv("LAUNCHER_PROBE_OUTPUT");
	EXPECT_GT(run->pid(), 0);
	ASSERT_TRUE(finished.wait(30000));
	EXPECT_EQ(finished.at(0).at(0).toInt(), 3);
	EXPECT_EQ(run->exitCode(), 3);
	EXPECT_TRUE(run->hasEnded());
	EXPECT_FALSE(run->isRunning());
	EXPECT_EQ(run->output(), "first line\nprogress 1\nprogress 2\nlast line\n");

	QFile rec(file("rec.txt"));
	ASSERT_TRUE(rec.open(QIODevice::ReadOnly));
	const QList<QByteArray> lines = rec.readAll().split('\n');
	ASSERT_GE(lines.size(), 2);
	EXPECT_EQ(QFileInfo(QString::fromUtf8(lines[0].mid(4))).canonicalFilePath(), QFileInfo(wd).canonicalFilePath());
	errno = 0;
	EXPECT_GE(lines[1].mid(5).toInt(), std::min(19, getpriority(PRIO_PROCESS, 0) + 5));
	QStringList args;
	for (int i = 2; i < lines.size(); ++i) {
		const int colon = lines[i].indexOf(':');
		if (colon > 0)
			args << QString::fromUtf8(lines[i].mid(colon + 1));
	}
	EXPECT_EQ(args, awkward);
	EXPECT_FALSE(QFileInfo::exists(wd + "/INJECTED"));

	const Session s = readSession(file("rec.txt"));
	EXPECT_EQ(s.pid, run->pid());
	if (c.ownSession) {
		EXPECT_EQ(s.sid, s.pid) << "the program leads a session of its own";
		EXPECT_EQ(s.pgrp, s.pid);
	}
	else {
		EXPECT_EQ(s.sid, long(getsid(0)));
		EXPECT_EQ(s.pgrp, long(getpgrp()));
	}
}

const SessionCase SESSION_CASES[] = { { "ownSession", true }, { "attached", false } };
INSTANTIATE_TEST_SUITE_P(Sessions, ProcessRunSessions, ::testing::ValuesIn(SESSION_CASES),
						 [](const ::testing::TestParamInfo<SessionCase> & i) { return std::string(i.param.name); });


/*! A run in its own session goes on when its run object (its owner) goes. */
TEST_F(ProcessRunTest, ownSessionRunOutlivesItsRunObject) {
	const QString hold = holdFile();
	qputenv("LAUNCHER_PROBE_ON_TERM", "143");
	std::unique_ptr<ProcessRun> run = probe(hold, 0);
	run->setOwnSession(true);
	ASSERT_TRUE(run->start());
	qunsetenv("LAUNCHER_PROBE_ON_TERM");
	const qint64 pid = run->pid();
	ASSERT_TRUE(waitForFile(file("rec.txt")));
	run.reset();
	const Wendle::ProcessHandle h{ pid, Wendle::ProcessLauncher::processStartTime(pid) };
	EXPECT_TRUE(Wendle::ProcessLauncher::isRunning(h)) << "the program runs on";
	EXPECT_FALSE(QFileInfo::exists(file("rec.txt.term"))) << "and got no SIGTERM";
	// let it end; it is still this process' child
	QFile::remove(hold);
	int status = 0;
	ASSERT_EQ(::waitpid(pid_t(pid), &status, 0), pid_t(pid));
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}


/*	Stopping: SIGTERM, and the program's own end (143 after its restart block) is taken;
	a program that stays after SIGTERM is killed once the grace has passed, also when the
	run object goes first.
*/
TEST_F(ProcessRunTest, stopSendsSigtermFirstAndKillsOnlyAfterTheGrace) {
	const QString hold = holdFile();
	{
		qputenv("LAUNCHER_PROBE_ON_TERM", "143");
		std::unique_ptr<ProcessRun> run = probe(hold, 0);
		ASSERT_TRUE(run->start());
		qunsetenv("LAUNCHER_PROBE_ON_TERM");
		ASSERT_TRUE(waitForFile(file("rec.txt.session")));
		QSignalSpy finished(run.get(), &ProcessRun::finished);
		run->requestStop();
		EXPECT_TRUE(run->stopRequested());
		ASSERT_TRUE(finished.wait(30000));
		EXPECT_EQ(run->exitCode(), 143);
		EXPECT_EQ(run->exitSignal(), 0);
		EXPECT_TRUE(QFileInfo::exists(file("rec.txt.term")));
	}
	for (const bool destroyFirst : { false, true }) {
		SCOPED_TRACE(destroyFirst ? "run object destroyed" : "stop requested");
		QFile::remove(file("rec.txt.term"));
		QFile::remove(file("rec.txt.session"));
		qputenv("LAUNCHER_PROBE_ON_TERM", "stay");
		std::unique_ptr<ProcessRun> run = probe(hold, 0);
		// long enough for the signal handler to run on a busy machine
		run->setStopGrace(2000);
		ASSERT_TRUE(run->start());
		qunsetenv("LAUNCHER_PROBE_ON_TERM");
		ASSERT_TRUE(waitForFile(file("rec.txt.session")));
		const qint64 pid = run->pid();
		if (destroyFirst) {
			run.reset();
		}
		else {
			QSignalSpy finished(run.get(), &ProcessRun::finished);
			run->requestStop();
			ASSERT_TRUE(finished.wait(30000));
			EXPECT_EQ(run->exitCode(), ProcessRun::EXIT_CODE_ABNORMAL);
			EXPECT_EQ(run->exitSignal(), SIGKILL);
		}
		EXPECT_TRUE(QFileInfo::exists(file("rec.txt.term"))) << "SIGTERM came first";
		EXPECT_FALSE(QFileInfo::exists(QString("/proc/%1").arg(pid)));
	}
}


/*! A program that cannot be started: no run, the reason named. */
TEST_F(ProcessRunTest, startFailuresAreReported) {
	struct Case { const char * name; QString program; QString workDir; };
	const Case cases[] = {
		{ "missing program", file("no such program"), QString() },
		{ "missing working directory", LAUNCHER_PROBE, file("no such folder") },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ProcessRun run(c.program, { file("rec.txt"), "-", "0" });
		run.setWorkingDirectory(c.workDir);
		QSignalSpy finished(&run, &ProcessRun::finished);
		EXPECT_FALSE(run.start());
		EXPECT_TRUE(run.hasEnded());
		EXPECT_FALSE(run.isRunning());
		EXPECT_EQ(run.pid(), 0);
		EXPECT_FALSE(run.errorString().isEmpty());
		EXPECT_EQ(finished.count(), 0);
	}
	EXPECT_FALSE(QFileInfo::exists(file("rec.txt")));
}
