/*
 * Chooses the file that a job's archive is downloaded to. The base class's proposal is taken when
 * it can be written. Otherwise a warning is logged and the user picks a file, so the caller gets
 * the proposal, the user's choice or, after cancelling, an empty name.
 */
#include "VlrRemoteSolverStatusWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <Wendle_Directories.h>

#include "VlrProjectHandler.h"
#include "VlrSettings.h"

VlrRemoteSolverStatusWidget::VlrRemoteSolverStatusWidget(QWidget * parent) : RSC::StatusWidget(parent) {
}


QString VlrRemoteSolverStatusWidget::downloadFileName(int row, const QString & defaultFileName, const QString & jobPath) {
	const char * const FUNC_ID = "[VlrRemoteSolverStatusWidget::downloadFileName]";
	// a private directory below the system's temporary one: no other user can place a file
	// or link under the name beforehand
	const QString candidate = RSC::StatusWidget::downloadFileName(row, defaultFileName, jobPath);
	if (Wendle::Directories::checkForWriteAccess(candidate))
		return candidate;
	const QString name = sanitizedFileName(defaultFileName);
	// An empty proposal would leave the warning without a path, so the temporary directory with
	// the sanitised name stands in for it, in the message only.
	const QString shown = candidate.isEmpty() ? QDir(QDir::tempPath()).filePath(name) : candidate;
	KOR::message(KOR::FormatText("Cannot write to temporary file '%1'").arg(shown.trimmed().toStdString()),
				 KOR::MSG_WARNING, FUNC_ID, -1);
	const QString projectFile = VlrProjectHandler::instance().projectFile();
	const QString start = projectFile.isEmpty() ? name : QFileInfo(projectFile).absoluteDir().filePath(name);
	return QFileDialog::getSaveFileName(this, tr("Save results file"), start, tr("All files (*.*)"), nullptr,
		VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
}
