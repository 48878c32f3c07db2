/*	Tests of Wendle::ProcessLauncher with a probe program that records how it was
	started: arguments arrive verbatim (no shell), the working directory is set, the
	priority is lowered in the program itself, and a process counts as running only
	while its id names the process started (start time) and it is not a zombie.
*/
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Wendle_ProcessLauncher.h"

using Wendle::ProcessHandle;
using Wendle::ProcessLauncher;

namespace {

/*! What the probe recorded. */
struct ProbeRecord {
	QString		cwd;
	int			nice = -100;
	QStringList	args;
};

/*! Waits (at most 10 s) for the probe's record file and reads it. */
bool readRecord(const QString & path, ProbeRecord & rec) {
	for (int i = 0; i < 1000 && !QFileInfo::exists(path); ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return false;
	QByteArray text = f.readAll();
	int pos = 0;
	auto line = [&]() {
		int end = text.indexOf('\n', pos);
		QByteArray l = text.mid(pos, end - pos);
		pos = end + 1;
		return l;
	};
	rec.cwd = QString::fromUtf8(line().mid(4));
	rec.nice = line().mid(5).toInt();
	while (pos < text.size()) {
		int colon = text.indexOf(':', pos);
		int len = text.mid(pos, colon - pos).toInt();
		rec.args << QString::fromUtf8(text.mid(colon + 1, len));
		pos = colon + 1 + len + 1;
	}
	return true;
}

/*! Waits until the predicate holds, at most the given time. */
template <typename Pred>
bool waitFor(Pred pred, int ms = 30000) {
	for (int i = 0; i < ms / 10; ++i) {
		if (pred())
			return true;
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	return pred();
}

/*! Arguments that a shell or a hand-made command text would change. */
const QStringList AWKWARD_ARGS = {
	QStringLiteral("plain"),
	QStringLiteral("with blanks  twice"),
	QStringLiteral("\"quoted\" and 'single'"),
	QStringLiteral("back\\slash\\\\"),
	QStringLiteral("$(touch INJECTED)"),
	QStringLiteral("`touch INJECTED`"),
	QStringLiteral("a; touch INJECTED"),
	QStringLiteral("%PROJECT%"),
	QStringLiteral(""),
	QStringLiteral("Wärme Ölraum.vlr"),
	QStringLiteral("*")
};

class ProcessLauncherTest : public ::testing::Test {
protected:
	QString file(const QString & name) const { return m_dir.filePath(name); }
	/*! Probe arguments: record file, hold file (or "-"), exit code, then the arguments. */
	QStringList probeArgs(const QString & record, const QString & hold, int exitCode,
						  const QStringList & args) const {
		return QStringList() << record << hold << QString::number(exitCode) << args;
	}
	/*! A working directory with blanks and a quote in its name. */
	QString workDir() const {
		QString d = file(QStringLiteral("work dir \"x\""));
		QDir().mkpath(d);
		return d;
	}

	/*! Checks what the probe recorded: the arguments verbatim, the working directory,
		a lowered priority, nothing run by a shell.
	*/
	void expectProbeRun(const QString & record, const QString & wd) const {
		ProbeRecord rec;
		ASSERT_TRUE(readRecord(record, rec));
		EXPECT_EQ(rec.args, AWKWARD_ARGS);
		EXPECT_EQ(QFileInfo(rec.cwd).canonicalFilePath(), QFileInfo(wd).canonicalFilePath());
		errno = 0;
		int parentNice = getpriority(PRIO_PROCESS, 0);
		EXPECT_TRUE(rec.nice > parentNice || (rec.nice == 19 && parentNice == 19))
			<< "child " << rec.nice << ", parent " << parentNice;
		EXPECT_FALSE(QFileInfo::exists(QDir(wd).filePath(QStringLiteral("INJECTED"))));
		EXPECT_FALSE(QFileInfo::exists(QStringLiteral("INJECTED")));
	}

	QTemporaryDir	m_dir;
};

} // namespace

TEST_F(ProcessLauncherTest, DetachedArgumentsDirectoryAndPriority) {
	const QString record = file(QStringLiteral("rec.txt"));
	const QString wd = workDir();
	ProcessHandle h = ProcessLauncher::startDetached(QStringLiteral(LAUNCHER_PROBE),
													 probeArgs(record, QStringLiteral("-"), 0, AWKWARD_ARGS), wd);
	ASSERT_TRUE(h.isValid());
	expectProbeRun(record, wd);
}

TEST_F(ProcessLauncherTest, MissingProgram) {
	EXPECT_FALSE(ProcessLauncher::startDetached(file(QStringLiteral("no such program")), {}, QString()).isValid());
	EXPECT_FALSE(ProcessLauncher::startDetached(QStringLiteral("vallorn-no-such-program"), {}, QString(), 0).isValid());
}

TEST_F(ProcessLauncherTest, IsRunningFollowsTheProcess) {
	const QString record = file(QStringLiteral("rec.txt"));
	const QString hold = file(QStringLiteral("hold"));
	QFile(hold).open(QIODevice::WriteOnly);
	ProcessHandle held;
	ASSERT_TRUE(ProcessLauncher::startDetachedUnlessRunning(held, QStringLiteral(LAUNCHER_PROBE),
															probeArgs(record, hold, 0, {}), QString()));
	ProbeRecord rec;
	ASSERT_TRUE(readRecord(record, rec));
	EXPECT_TRUE(ProcessLauncher::isRunning(held));
	// not started twice while it runs
	ProcessHandle before = held;
	EXPECT_FALSE(ProcessLauncher::startDetachedUnlessRunning(held, QStringLiteral(LAUNCHER_PROBE),
															 probeArgs(record, hold, 0, {}), QString()));
	EXPECT_EQ(held.pid, before.pid);

	// the same pid with another start time is another process
	ProcessHandle reused = held;
	reused.startTime += 1;
	EXPECT_FALSE(ProcessLauncher::isRunning(reused));

	// ended (reaped or zombie): not running
	QFile::remove(hold);
	EXPECT_TRUE(waitFor([&]() { return !ProcessLauncher::isRunning(held); }));
}

TEST(ProcessLauncher, OwnProcessAndZombie) {
	ProcessHandle self;
	self.pid = QCoreApplication::applicationPid();
	self.startTime = ProcessLauncher::processStartTime(self.pid);
	EXPECT_GT(self.startTime, 0u);
	EXPECT_TRUE(ProcessLauncher::isRunning(self));
	EXPECT_FALSE(ProcessLauncher::isRunning(ProcessHandle()));

	// a child that has ended but is not reaped yet is a zombie: it has ended
	pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0)
		_exit(0);
	ProcessHandle z;
	z.pid = child;
	z.startTime = ProcessLauncher::processStartTime(child);
	EXPECT_TRUE(waitFor([&]() { return !ProcessLauncher::isRunning(z); }));
	EXPECT_GT(ProcessLauncher::processStartTime(child), 0u); // still there, as a zombie
	int status = 0;
	waitpid(child, &status, 0);
}

TEST(ProcessLauncher, FindExecutable) {
	QTemporaryDir dir;
	const QString tool = dir.filePath(QStringLiteral("VallornTool"));
	QFile f(tool);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write("#!/bin/sh\n");
	f.close();
	f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	QFile plain(dir.filePath(QStringLiteral("sh")));
	ASSERT_TRUE(plain.open(QIODevice::WriteOnly)); // not executable: PATH is used
	plain.close();

	EXPECT_EQ(ProcessLauncher::findExecutable(QStringLiteral("VallornTool"), dir.path()), QFileInfo(tool).absoluteFilePath());
	EXPECT_EQ(ProcessLauncher::findExecutable(QStringLiteral("sh"), dir.path()), QStandardPaths::findExecutable(QStringLiteral("sh")));
	EXPECT_FALSE(ProcessLauncher::findExecutable(QStringLiteral("sh"), dir.path()).isEmpty());
	EXPECT_TRUE(ProcessLauncher::findExecutable(QStringLiteral("vallorn-no-such-program"), dir.path()).isEmpty());
	EXPECT_EQ(ProcessLauncher::findExecutable(tool, QString()), QFileInfo(tool).absoluteFilePath());
	EXPECT_TRUE(ProcessLauncher::executableSuffix().isEmpty());
}


/*! A lookup case: the files laid out below a temporary root, the installation directory
	given to the lookup and where the program is expected (empty: not found).
*/
struct LookupCase {
	const char *	name;
	const char *	executables;	///< ';'-separated paths below the root made executable
	const char *	plainFiles;		///< ';'-separated paths below the root made without execute permission
	const char *	pathDirs;		///< ';'-separated folders below the root put before PATH
	const char *	installDir;		///< below the root
	const char *	expected;		///< below the root; empty: not found
};

const LookupCase LOOKUP_CASES[] = {
	// an installed tree: all programs in the folder of the main program
	{ "installedTree", "prefix/bin/Vallorn6;prefix/bin/VallornTool", "", "", "prefix/bin", "prefix/bin/VallornTool" },
	// a build tree: every program in its own folder beside the main program's
	{ "buildTree", "build/Vallorn6/Vallorn6;build/VallornTool/VallornTool", "", "", "build/Vallorn6",
	  "build/VallornTool/VallornTool" },
	// the own folder comes before the build tree's and PATH
	{ "ownFolderFirst", "tree/bin/VallornTool;tree/VallornTool/VallornTool;onpath/VallornTool", "", "onpath",
	  "tree/bin", "tree/bin/VallornTool" },
	{ "buildTreeBeforePath", "build/VallornTool/VallornTool;onpath/VallornTool", "", "onpath", "build/Vallorn6",
	  "build/VallornTool/VallornTool" },
	{ "pathLast", "onpath/VallornTool", "", "onpath", "build/Vallorn6", "onpath/VallornTool" },
	// a file without execute permission or a folder of the program's name is passed over
	{ "notExecutablePassedOver", "build/VallornTool/VallornTool", "build/Vallorn6/VallornTool", "", "build/Vallorn6",
	  "build/VallornTool/VallornTool" },
	{ "folderOfTheNameIsNoProgram", "", "build/VallornTool/VallornTool/x", "", "build/VallornTool", "" },
	{ "notFound", "build/Other/Other", "", "", "build/Vallorn6", "" },
};

class ProgramLookup : public ::testing::TestWithParam<LookupCase> {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_root.isValid());
		m_path = qgetenv("PATH");
	}
	void TearDown() override { qputenv("PATH", m_path); }
	QString at(const QString & rel) const { return QDir::cleanPath(QDir(m_root.path()).absoluteFilePath(rel)); }
	void write(const QString & rel, bool executable) {
		const QString path = at(rel);
		ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
		QFile f(path);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("#!/bin/sh\n");
		f.close();
		QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
		if (executable)
			p |= QFile::ExeOwner;
		f.setPermissions(p);
	}
	QTemporaryDir	m_root;
	QByteArray		m_path;
};

QStringList parts(const char * list) {
	return QString::fromLatin1(list).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

TEST_P(ProgramLookup, findsTheProgramInOrderOrNamesThePlaces) {
	const LookupCase & c = GetParam();
	for (const QString & f : parts(c.executables))
		write(f, true);
	for (const QString & f : parts(c.plainFiles))
		write(f, false);
	QStringList path;
	for (const QString & d : parts(c.pathDirs))
		path << at(d);
	path << QString::fromLocal8Bit(m_path);
	qputenv("PATH", path.join(QLatin1Char(':')).toLocal8Bit());
	QDir().mkpath(at(c.installDir));

	QString notFound;
	const QString found = ProcessLauncher::findExecutable(QStringLiteral("VallornTool"), at(c.installDir), notFound);
	const QString expected = QString::fromLatin1(c.expected);
	if (!expected.isEmpty()) {
		EXPECT_EQ(found, at(expected));
		EXPECT_TRUE(notFound.isEmpty()) << notFound.toStdString();
		EXPECT_EQ(ProcessLauncher::findExecutable(QStringLiteral("VallornTool"), at(c.installDir)), found);
		return;
	}
	EXPECT_TRUE(found.isEmpty()) << found.toStdString();
	// the message names both places in the order they were tried, then PATH with its folders
	const QString own = at(QString(c.installDir) + "/VallornTool");
	const QString build = at(QString(c.installDir) + "/../VallornTool/VallornTool");
	EXPECT_EQ(notFound, QString("Looked in: '%1', '%2' and the folders on PATH (%3).").arg(own, build, path.join(':')));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramLookup, ::testing::ValuesIn(LOOKUP_CASES),
						 [](const ::testing::TestParamInfo<LookupCase> & i) { return std::string(i.param.name); });

TEST(ProcessLauncher, searchedPlacesTextForOneFileAndWithoutInstallDirectory) {
	EXPECT_EQ(ProcessLauncher::searchedPlacesText(QStringList{ "/x/lib.so" }, false), "Looked in: '/x/lib.so'.");
	EXPECT_EQ(ProcessLauncher::searchedPlacesText(QStringList{ "/a", "/b", "/c" }, false), "Looked in: '/a', '/b' and '/c'.");
	EXPECT_TRUE(ProcessLauncher::executableCandidates(QStringLiteral("VallornTool"), QString()).isEmpty());
	// a path that names no program is named as it is
	QString notFound;
	EXPECT_TRUE(ProcessLauncher::findExecutable(QStringLiteral("/no/such/VallornTool"), QString(), notFound).isEmpty());
	EXPECT_EQ(notFound, "Looked in: '/no/such/VallornTool'.");
}
