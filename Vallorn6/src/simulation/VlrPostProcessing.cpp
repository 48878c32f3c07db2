/*
 * Finds a project's session file and starts the external program on it, with the caller's handle
 * remembering the running process between calls.
 */
#include "VlrPostProcessing.h"

#include <QDir>
#include <QFileInfo>

#include <KOR_MessageHandler.h>

#include "VlrSettings.h"

QString findPostProcessingSessionFile(const QString & projectFile) {
	const QDir dir = QFileInfo(projectFile).absoluteDir();
	const QStringList sessions = dir.entryList(QStringList{ "*.k2" }, QDir::Files, QDir::Name);
	// An empty result tells the caller to let the user choose.
	if (sessions.size() > 1)
		return QString();
	if (sessions.size() == 1)
		return dir.absoluteFilePath(sessions.front());
	// "/data/house/a.v6p" gives "/data/house/house.k2"; the file need not exist yet.
	const QString name = dir.dirName().isEmpty() || dir.isRoot() ? QString("analysis") : dir.dirName();
	return dir.absoluteFilePath(name + ".k2");
}


bool raisePostProcessingWindow(Wendle::ProcessHandle & held) {
	if (held.isValid() && Wendle::ProcessLauncher::isRunning(held))
		return false;
	held = Wendle::ProcessHandle();
	return true;
}


bool startPostProcessing(Wendle::ProcessHandle & held, const QString & sessionFile) {
	const QString program = VlrSettings::instance().m_kelvaneExecutable;
	QStringList arguments;
	if (!sessionFile.isEmpty())
		arguments << sessionFile;
	// Overwrites the held handle, so call raisePostProcessingWindow() first or a running program
	// is forgotten.
	held = Wendle::ProcessLauncher::startDetached(program, arguments, QString());
	if (!held.isValid()) {
		KOR::message(QString("Cannot start the post-processing program '%1'.").arg(program).toStdString(), KOR::MSG_ERROR,
					 "[startPostProcessing]", -1);
		return false;
	}
	return true;
}
