/*
 * Settles which session file to use, then starts the program unless the held one still runs. The
 * session file comes first, so a missing one is written even when the program turns out to be
 * running.
 */
#include "VlrPostProcessingStart.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "VlrPostProcessing.h"
#include "VlrPostProcessingSession.h"
#include "VlrProjectHandler.h"
#include "VlrSettings.h"

namespace {
QString tr(const char * text) { return QCoreApplication::translate("VlrPostProcessing", text); }
}

void openResultsInPostProcessing(QWidget * parent, Wendle::ProcessHandle & held) {
	QString sessionFile;
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	// Without a saved project the program starts with no session file, as it does when the file
	// dialog is cancelled.
	if (handler.isValid() && !handler.projectFile().isEmpty()) {
		const QString projectFile = handler.projectFile();
		sessionFile = findPostProcessingSessionFile(projectFile);
		if (sessionFile.isEmpty()) {
			// several session files: the user chooses
			sessionFile = QFileDialog::getOpenFileName(parent, tr("Select post-processing session file"),
				QFileInfo(projectFile).absolutePath(), tr("Post-processing session files (*.k2)"), nullptr,
				VlrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
		}
		else if (!QFileInfo::exists(sessionFile)) {
			QString error;
			if (!writePostProcessingSessionFile(handler.project(), projectFile, sessionFile, error)) {
				QMessageBox::warning(parent, tr("Post-processing"), error);
				// The path was never written, so it must not be passed on; the program still
				// starts, without it.
				sessionFile.clear();
			}
		}
	}
	// Must precede startPostProcessing(), which overwrites the handle.
	if (!raisePostProcessingWindow(held)) {
		QMessageBox::information(parent, tr("Post-processing"),
								 tr("The post-processing program is running already; please switch to its window."));
		return;
	}
	if (!startPostProcessing(held, sessionFile))
		QMessageBox::critical(parent, tr("Error running Kelvane"),
							  tr("Could not start executable '%1'.").arg(VlrSettings::instance().m_kelvaneExecutable));
}
