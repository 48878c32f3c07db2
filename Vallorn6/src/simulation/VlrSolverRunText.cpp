#include "VlrSolverRunText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <Wendle_ProcessRun.h>

#include "VlrSimulationStartWidget.h"

namespace {

/*! The graphical solver's line at the end of its solver thread, and what it adds after a
	user's Abort ("Run aborted at t=... (...)." or "Run aborted.").
*/
const char * const SCREENLOG_THREAD_FINISHED = "Solver thread has finished.";
const char * const SCREENLOG_ABORTED = "Run aborted";
/*! Bytes of the screen log's end that are read for that line. */
const qint64 SCREENLOG_TAIL_BYTES = 16 * 1024;
/*! Name of the file the page's runs write their output to, in the log folder. */
const char * const SOLVER_OUTPUT_FILE = "solver_output.txt";

QString tr(const char * text) {
	return QCoreApplication::translate("VlrSolverRun", text);
}

/*! The output folder of a project: its path without the extension. */
QString outputDirOf(const QString & projectFile) {
	const QFileInfo info(projectFile);
	return info.absoluteDir().filePath(info.completeBaseName());
}

} // namespace


/*! The time of a user's Abort in the graphical solver as its screen log tells it after this
	run ("t=... (...)"; empty when the line names none); a null text when the run's last
	end in the log is no Abort.
*/
static QString abortTimeInScreenLog(const Wendle::ProcessRun & run) {
	QFile log(solverScreenLogFile(run.projectFile()));
	// a log the run has not written is that of an earlier run
	if (!log.open(QIODevice::ReadOnly) || QFileInfo(log).lastModified() < run.startTime())
		return QString();
	if (log.size() > SCREENLOG_TAIL_BYTES)
		log.seek(log.size() - SCREENLOG_TAIL_BYTES);
	const QString tail = QString::fromUtf8(log.readAll());
	// the solver thread's last end: finished, or aborted with the time reached
	const int end = tail.lastIndexOf(SCREENLOG_THREAD_FINISHED);
	if (end < 0)
		return QString();
	const QString line = tail.mid(end).section('\n', 0, 0);
	const int at = line.indexOf(SCREENLOG_ABORTED);
	if (at < 0)
		return QString();
	QString where = line.mid(at + int(qstrlen(SCREENLOG_ABORTED))).trimmed();
	if (where.startsWith("at "))
		where = where.mid(3);
	if (where.endsWith('.'))
		where.chop(1);
	return where.isNull() ? QString("") : where;
}


bool isGraphicalSolverRun(const Wendle::ProcessRun & run) {
	return QFileInfo(run.program()).completeBaseName() == VlrSimulationStartWidget::GRAPHICAL_SOLVER;
}


QString solverScreenLogFile(const QString & projectFile) {
	return outputDirOf(projectFile) + "/log/screenlog.txt";
}


QString solverOutputFile(const QString & projectFile) {
	return outputDirOf(projectFile) + "/log/" + SOLVER_OUTPUT_FILE;
}


bool solverRunWasStopped(const Wendle::ProcessRun & run, QString * stoppedAt) {
	if (!run.hasEnded() || run.pid() == 0 || run.exitCode() == 0)
		return false;
	if (isGraphicalSolverRun(run) && stoppedAt != nullptr)
		*stoppedAt = abortTimeInScreenLog(run);
	if (run.stopRequested())
		return true;
	const int code = run.exitCode();
	if (code == SOLVER_EXIT_CODE_ABORTED || code == SOLVER_EXIT_CODE_SIGINT || code == SOLVER_EXIT_CODE_SIGTERM)
		return true;
	return isGraphicalSolverRun(run) && !abortTimeInScreenLog(run).isNull();
}


bool solverRunFailed(const Wendle::ProcessRun & run) {
	return run.hasEnded() && !run.succeeded() && !solverRunWasStopped(run);
}


QString solverRunStatusText(const Wendle::ProcessRun & run) {
	const QString project = QFileInfo(run.projectFile()).fileName();
	if (run.isRunning()) {
		if (run.stopRequested())
			return tr("The solver on '%1' has been asked to stop (process %2).").arg(project).arg(run.pid());
		return isGraphicalSolverRun(run)
			? tr("The graphical solver is running on '%1' (process %2).").arg(project).arg(run.pid())
			: tr("The console solver is running on '%1' (process %2).").arg(project).arg(run.pid());
	}
	if (run.pid() == 0)
		return tr("The solver could not be started: %1").arg(run.errorString());
	if (run.exitCode() == 0)
		return tr("The solver run on '%1' has finished successfully (exit code 0).").arg(project);
	QString stoppedAt;
	if (solverRunWasStopped(run, &stoppedAt)) {
		const QString wayOn = tr("Continue it with Start simulation and Continue.");
		return stoppedAt.isEmpty()
			? tr("The solver run on '%1' was stopped. %2").arg(project, wayOn)
			: tr("The solver run on '%1' was stopped at %2. %3").arg(project, stoppedAt, wayOn);
	}
	if (run.exitCode() == Wendle::ProcessRun::EXIT_CODE_ABNORMAL)
		return tr("The solver run on '%1' ended abnormally: %2").arg(project, run.errorString());
	return tr("The solver run on '%1' has failed (exit code %2).").arg(project).arg(run.exitCode());
}


QString solverRunErrorText(const Wendle::ProcessRun & run) {
	const QStringList all = run.output().split('\n');
	int last = all.size() - 1;
	while (last >= 0 && all[last].trimmed().isEmpty())
		--last;
	// the solver indents its progress lines and writes its messages of a failure at the
	// start of the line: the block of those at the end is what went wrong
	QStringList lines;
	for (int i = last; i >= 0 && lines.size() < SOLVER_ERROR_TEXT_LINES; --i) {
		const QString & line = all[i];
		if (line.trimmed().isEmpty() || line.front().isSpace())
			break;
		lines.prepend(line.trimmed());
	}
	if (lines.isEmpty()) {
		for (int i = last; i >= 0 && lines.size() < SOLVER_ERROR_TEXT_LINES; --i)
			if (!all[i].trimmed().isEmpty())
				lines.prepend(all[i].trimmed());
	}
	if (lines.isEmpty())
		return run.errorString();
	return lines.join('\n');
}
