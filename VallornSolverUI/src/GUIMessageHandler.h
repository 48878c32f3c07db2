/*	The message handler of the graphical solver while its window is open: writes console and
	log file as the handler base does and sends every message as a coloured HTML line and its
	last line as plain text, by Qt signals, to the window.

	A thread may capture its own messages for a while (ThreadCapture): they then go only to
	the capturing handler, not to console, log file or window, while the messages of every
	other thread go on as before. The monitoring framework collects its statistics text so,
	in the worker thread, without swapping the process-wide handler.
*/
#ifndef GUIMessageHandlerH
#define GUIMessageHandlerH

#include <QObject>
#include <QString>

#include <KOR_MessageHandler.h>

/*! The window's message handler (see file comment). */
class GUIMessageHandler : public QObject, public KOR::MessageHandler {
	Q_OBJECT
public:
	/*! Colours of the message types in the console view. */
	static const char * const COLOR_PROGRESS;
	static const char * const COLOR_WARNING;
	static const char * const COLOR_ERROR;
	static const char * const COLOR_DEBUG;

	/*! While it lives, the messages of the thread that made it go only to the target handler
		(not owned). Captures nest; each restores the one before.
	*/
	class ThreadCapture {
	public:
		explicit ThreadCapture(KOR::MessageHandler * target);
		~ThreadCapture();
		ThreadCapture(const ThreadCapture &) = delete;
		ThreadCapture & operator=(const ThreadCapture &) = delete;
	private:
		KOR::MessageHandler * m_previous;
	};

	/*! consoleOutput false: nothing goes to standard output (for embedding and tests). */
	explicit GUIMessageHandler(QObject * parent = nullptr, bool consoleOutput = true);
	/*! Makes the default handler current when this one is installed. */
	~GUIMessageHandler() override;

	/*! The captured thread's message goes to its capture only. Otherwise: console and log
		file as the base; then, unless a progress or warning message lies above the console
		verbosity level, newMessage() with the HTML line and lastLineOfMessage() with the last
		line of the text.
	*/
	void msg(const std::string & msg, KOR::msg_type_t t, const char * func_id, int verbose_level) override;

	/*! The HTML line of a text (already indented): blanks as "&nbsp;", "<" and ">" escaped,
		line feeds as "<br>", in a span with white-space:pre and the colour.
	*/
	static QString htmlLine(const QString & text, const char * color);
	/*! Colour of a message type. */
	static const char * colorOf(KOR::msg_type_t t);

signals:
	/*! The message as one HTML line. */
	void newMessage(QString html);
	/*! The last line of the message, plain. */
	void lastLineOfMessage(QString line);
};

#endif // GUIMessageHandlerH
