/*
 * Passes events on to QApplication inside a try block. KOR::Exception is caught before its base
 * std::exception, so that its message stack reaches the log.
 */
#include "VlrDebugApplication.h"

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

bool VlrDebugApplication::notify(QObject * receiver, QEvent * event) {
	const char * const FUNC_ID = "[VlrDebugApplication::notify]";
	try {
		return QApplication::notify(receiver, event);
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		KOR::message("KOR::Exception caught.", KOR::MSG_ERROR, FUNC_ID, -1);
	}
	catch (std::exception & ex) {
		KOR::message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	return false;
}
