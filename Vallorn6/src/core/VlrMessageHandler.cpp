/*
 * Passes each message to the base handler first, then emits it as a signal if the console level
 * admits it.
 */
#include "VlrMessageHandler.h"

VlrMessageHandler::VlrMessageHandler(QObject * parent) :
	QObject(parent)
{
}


void VlrMessageHandler::msg(const std::string & msg, KOR::msg_type_t t, const char * func_id, int verbose_level) {
	KOR::MessageHandler::msg(msg, t, func_id, verbose_level);
	if (verbose_level > consoleVerbosityLevel())
		return;
	emit msgReceived(int(t), QString::fromUtf8(msg.c_str()).trimmed());
}
