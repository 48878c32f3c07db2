/*
 * Writes Qt diagnostics to standard output and guards the construction of the main window, where
 * an exception ends in log entries, a message box and the result false.
 */
#include "VlrStartup.h"

#include <cstdio>

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

void vlrQtMessageOutput(QtMsgType type, const QMessageLogContext & context, const QString & msg) {
	(void)type;
	(void)context;
	const QByteArray text = msg.toUtf8();
	std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
	std::fputc('\n', stdout);
	// Flushed at once, so the line is out even if the program ends abnormally right after it.
	std::fflush(stdout);
}


bool vlrConstructGuarded(const std::function<void()> & construct) {
	const char * const FUNC_ID = "[main]";
	QString text;
	try {
		construct();
		return true;
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		text = QString::fromStdString(ex.msgStack());
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
		text = QString::fromUtf8(ex.what());
	}
	KOR::message("The main window could not be created.", KOR::MSG_ERROR, FUNC_ID, -1);
	// A message box needs a living QApplication, so the caller has to create that first.
	QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Vallorn cannot start"),
						  QCoreApplication::translate("main", "The program could not start:\n%1").arg(text));
	return false;
}
