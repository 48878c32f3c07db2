/*	The message handler of Vallorn6: console and log file as the foundation's handler, and
	every message the console shows also as signal for the log view.
*/
#ifndef VlrMessageHandlerH
#define VlrMessageHandlerH

#include <QObject>

#include <KOR_MessageHandler.h>

/*! Message handler that also hands messages to the log view. */
class VlrMessageHandler : public QObject, public KOR::MessageHandler {
	Q_OBJECT
public:
	explicit VlrMessageHandler(QObject * parent = nullptr);

	/*! Console and log file by the base's rules; then, when the level is at most the console
		level, msgReceived() with the text trimmed. Runs in the sending thread.
	*/
	void msg(const std::string & msg, KOR::msg_type_t t, const char * func_id, int verbose_level) override;

signals:
	/*! A message (type, text) for the log view. */
	void msgReceived(int type, QString msg);
};

#endif // VlrMessageHandlerH
