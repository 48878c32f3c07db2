/*	Starting programs without a shell at lowered priority; /proc for their state. */
#include "Wendle_ProcessLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Wendle {

/*! Name of the coreutils program that lowers the priority and runs the program. */
static const char * const NICE_PROGRAM = "nice";

/*! Index of the start time among the fields behind the command name of /proc/<pid>/stat
	(field 22 overall; the state, field 3, has index 0).
*/
static const int STAT_START_TIME_INDEX = 19;

namespace {

ProcessLauncher::DetachedStartObserver & detachedStartObserver() {
	static ProcessLauncher::DetachedStartObserver observer;
	return observer;
}

/*! The fields of /proc/<pid>/stat behind the command name (which may hold blanks and
	parentheses, so the text is split after the last ')'); empty when there is no such
	process.
*/
QList<QByteArray> statFields(qint64 pid) {
	if (pid <= 0)
		return QList<QByteArray>();
	QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
	if (!f.open(QIODevice::ReadOnly))
		return QList<QByteArray>();
	QByteArray text = f.readAll();
	int close = text.lastIndexOf(')');
	if (close < 0)
		return QList<QByteArray>();
	return text.mid(close + 1).simplified().split(' ');
}

/*! The program path: a bare name is looked up on PATH (empty when it is not there). */
QString resolveProgram(const QString & program) {
	if (program.isEmpty() || program.contains(QLatin1Char('/')))
		return program;
	return QStandardPaths::findExecutable(program);
}

/*! True when the path names an executable file. */
bool isExecutableFile(const QString & path) {
	QFileInfo info(path);
	return !path.isEmpty() && info.isFile() && info.isExecutable();
}

} // namespace


QString ProcessLauncher::commandFor(const QString & program, const QStringList & arguments, int niceIncrement,
									QStringList & runArguments) {
	if (niceIncrement <= 0) {
		runArguments = arguments;
		return program;
	}
	QString nice = QStandardPaths::findExecutable(QString::fromLatin1(NICE_PROGRAM));
	if (nice.isEmpty()) {
		runArguments = arguments;
		return program;
	}
	runArguments = QStringList() << QStringLiteral("-n") << QString::number(niceIncrement) << QStringLiteral("--")
								 << program;
	runArguments << arguments;
	return nice;
}

ProcessHandle ProcessLauncher::startDetached(const QString & programPath, const QStringList & arguments,
											 const QString & workingDirectory, int niceIncrement) {
	ProcessHandle h;
	// nice would start and then end in an error of its own: check the program first
	const QString program = resolveProgram(programPath);
	if (!isExecutableFile(program))
		return h;
	QStringList runArgs;
	QString runProgram = commandFor(program, arguments, niceIncrement, runArgs);
	qint64 pid = 0;
	if (!QProcess::startDetached(runProgram, runArgs, workingDirectory, &pid) || pid <= 0)
		return h;
	h.pid = pid;
	h.startTime = processStartTime(pid);
	if (detachedStartObserver())
		detachedStartObserver()(program, arguments);
	return h;
}


void ProcessLauncher::setDetachedStartObserver(DetachedStartObserver observer) {
	detachedStartObserver() = std::move(observer);
}

bool ProcessLauncher::startDetachedUnlessRunning(ProcessHandle & held, const QString & program,
												 const QStringList & arguments, const QString & workingDirectory,
												 int niceIncrement) {
	if (isRunning(held))
		return false;
	held = startDetached(program, arguments, workingDirectory, niceIncrement);
	return held.isValid();
}

bool ProcessLauncher::isRunning(const ProcessHandle & handle) {
	if (!handle.isValid())
		return false;
	QList<QByteArray> fields = statFields(handle.pid);
	if (fields.size() <= STAT_START_TIME_INDEX)
		return false;
	const QByteArray & state = fields[0];
	if (state == "Z" || state == "X" || state == "x")
		return false; // ended, waiting to be reaped
	return fields[STAT_START_TIME_INDEX].toULongLong() == handle.startTime;
}

quint64 ProcessLauncher::processStartTime(qint64 pid) {
	QList<QByteArray> fields = statFields(pid);
	if (fields.size() <= STAT_START_TIME_INDEX)
		return 0;
	return fields[STAT_START_TIME_INDEX].toULongLong();
}

QStringList ProcessLauncher::executableCandidates(const QString & baseName, const QString & installDirectory) {
	if (baseName.isEmpty() || installDirectory.isEmpty())
		return QStringList();
	const QString name = baseName + executableSuffix();
	const QDir install(installDirectory);
	return QStringList()
		   << QDir::cleanPath(install.absoluteFilePath(name))
		   << QDir::cleanPath(install.absoluteFilePath(QStringLiteral("../") + baseName + QLatin1Char('/') + name));
}


QString ProcessLauncher::findExecutable(const QString & baseName, const QString & installDirectory) {
	QString notFound;
	return findExecutable(baseName, installDirectory, notFound);
}


QString ProcessLauncher::findExecutable(const QString & baseName, const QString & installDirectory, QString & notFound) {
	notFound.clear();
	if (baseName.isEmpty())
		return QString();
	if (baseName.contains(QLatin1Char('/'))) {
		QFileInfo info(baseName);
		if (info.isFile() && info.isExecutable())
			return info.absoluteFilePath();
		notFound = searchedPlacesText(QStringList() << info.absoluteFilePath(), false);
		return QString();
	}
	const QStringList candidates = executableCandidates(baseName, installDirectory);
	for (const QString & c : candidates) {
		if (isExecutableFile(c))
			return c;
	}
	const QString onPath = QStandardPaths::findExecutable(baseName + executableSuffix());
	if (onPath.isEmpty())
		notFound = searchedPlacesText(candidates, true);
	return onPath;
}


QString ProcessLauncher::searchedPlacesText(const QStringList & candidates, bool withPath) {
	QStringList quoted;
	for (const QString & c : candidates)
		quoted << QStringLiteral("'%1'").arg(QDir::toNativeSeparators(c));
	if (withPath) {
		const QString path = qEnvironmentVariable("PATH");
		quoted << (path.isEmpty() ? QObject::tr("the folders on PATH (not set)")
								  : QObject::tr("the folders on PATH (%1)").arg(path));
	}
	if (quoted.isEmpty())
		return QString();
	QString places = quoted.last();
	if (quoted.size() > 1)
		places = QObject::tr("%1 and %2").arg(QStringList(quoted.mid(0, quoted.size() - 1)).join(QStringLiteral(", ")),
											   quoted.last());
	return QObject::tr("Looked in: %1.").arg(places);
}


QString ProcessLauncher::firstExistingFile(const QStringList & candidates) {
	for (const QString & c : candidates) {
		if (!c.isEmpty() && QFileInfo(c).isFile())
			return c;
	}
	return QString();
}


} // namespace Wendle
