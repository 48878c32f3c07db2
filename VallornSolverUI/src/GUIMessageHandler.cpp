/*
 * Routes each message along one of two paths. If the calling thread has a capture, the message
 * goes to that target and nowhere else; otherwise it goes to the base handler first and then, if
 * its verbosity allows, as signals to the window. The capture is a thread-local pointer, so
 * setting it needs no lock and leaves other threads alone.
 */
#include "GUIMessageHandler.h"

#include <QStringList>

const char * const GUIMessageHandler::COLOR_PROGRESS	= "#000000";
const char * const GUIMessageHandler::COLOR_WARNING		= "#aa8800";
const char * const GUIMessageHandler::COLOR_ERROR		= "#bb0000";
const char * const GUIMessageHandler::COLOR_DEBUG		= "#808000";

namespace {

/*! The capture of the calling thread, nullptr when none. */
thread_local KOR::MessageHandler * threadCapture = nullptr;

} // namespace


GUIMessageHandler::ThreadCapture::ThreadCapture(KOR::MessageHandler * target) :
	m_previous(threadCapture)
{
	threadCapture = target;
}


GUIMessageHandler::ThreadCapture::~ThreadCapture() {
	threadCapture = m_previous;
}


GUIMessageHandler::GUIMessageHandler(QObject * parent, bool consoleOutput) :
	QObject(parent),
	KOR::MessageHandler(consoleOutput)
{
}


GUIMessageHandler::~GUIMessageHandler() {
	KOR::MessageHandlerStore & store = KOR::MessageHandlerStore::instance();
	if (store.messageHandler() == this)
		store.setDefaultMessageHandler();
}


const char * GUIMessageHandler::colorOf(KOR::msg_type_t t) {
	switch (t) {
		case KOR::MSG_WARNING :	return COLOR_WARNING;
		case KOR::MSG_ERROR :	return COLOR_ERROR;
		case KOR::MSG_DEBUG :	return COLOR_DEBUG;
		default :				return COLOR_PROGRESS;
	}
}


QString GUIMessageHandler::htmlLine(const QString & text, const char * color) {
	QString escaped = text;
	escaped.replace(' ', "&nbsp;");
	escaped.replace('<', "&lt;");
	escaped.replace('>', "&gt;");
	// Comes after the brackets are escaped, or the tag put in here would be escaped too.
	escaped.replace('\n', "<br>");
	// arg() with two values fills both places in one pass, so a "%2" inside the text stays as it
	// is.
	return QString("<span style=\"white-space:pre; color:%2\">%1</span>").arg(escaped, QString::fromLatin1(color));
}


void GUIMessageHandler::msg(const std::string & msg, KOR::msg_type_t t, const char * func_id, int verbose_level) {
	if (threadCapture != nullptr) {
		threadCapture->msg(msg, t, func_id, verbose_level);
		return;
	}
	KOR::MessageHandler::msg(msg, t, func_id, verbose_level);

	const bool gated = t == KOR::MSG_PROGRESS || t == KOR::MSG_CONTINUED || t == KOR::MSG_WARNING;
	if (gated && verbose_level > consoleVerbosityLevel())
		return;

	QString text = QString::fromUtf8(msg.c_str(), static_cast<int>(msg.size()));
	if (text.endsWith('\n'))
		text.chop(1);
	if (text.endsWith("\r\n"))
		text.chop(2);
	text.prepend(QString(std::max(0, indentation()) * 2, ' '));
	// Taken after indenting, so a one-line text keeps its blanks here, while the last of several
	// lines has none added.
	const QString lastLine = text.split('\n').last();
	emit newMessage(htmlLine(text, colorOf(t)));
	emit lastLineOfMessage(lastLine);
}
