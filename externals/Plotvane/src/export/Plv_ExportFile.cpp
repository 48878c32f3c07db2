/*
 * Fills a save file through a callback and commits it on success; failures go to a box or the
 * message handler.
 */
#include "Plv_ExportFile.h"

#include <QMessageBox>
#include <QSaveFile>

#include <KOR_MessageHandler.h>

namespace PLV {

bool writeExportFile(const QString & fileName, const std::function<bool(QIODevice &)> & write) {
	QSaveFile file(fileName);
	if (!file.open(QIODevice::WriteOnly))
		return false;
	if (!write(file)) {
		file.cancelWriting();
		return false;
	}
	// commit() also returns false when an earlier write failed.
	return file.commit();
}


void reportExportError(QWidget * parent, bool interactive, const QString & title, const QString & text,
					   const char * funcId)
{
	if (interactive)
		QMessageBox::critical(parent, title, text);
	else
		KOR::message(text.toStdString(), KOR::MSG_ERROR, funcId, -1);
}

} // namespace PLV
