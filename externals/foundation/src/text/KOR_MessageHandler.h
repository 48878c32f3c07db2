/*	The process-wide message handler.

	Every progress report, warning, error and debug text goes through
	KOR::message(), which forwards it (on the OpenMP master thread only) to the
	installed MessageHandler. The handler decides by type and verbosity level
	whether the message reaches the console, the log file or both:

	- errors and debug messages always reach both;
	- progress, continued and warning messages reach the console when their level
	  is not above the console threshold (default 4), and the log file when their
	  level is not 0 and not above the log-file threshold (default 2).

	Log line: time stamp, tab, type label, function id left-aligned in 40 columns,
	tab, two blanks per indentation level, text.

	Threads: one process-wide recursive lock (MessageHandlerStore::messageMutex())
	is held while a message is written, while an exception's message stack is
	written, while a handler is installed or removed and while an installed handler
	is destroyed. Messages of several threads (for example a Qt worker thread and the
	GUI thread) therefore come out whole, one after the other, and a handler is never
	switched or destroyed in the middle of a message. A handler's msg() must not wait
	for another thread (no blocking queued call into the GUI thread): that thread may
	itself be waiting for the lock. Messages of OpenMP threads other than the master
	thread are still dropped.
*/
#ifndef KOR_MessageHandlerH
#define KOR_MessageHandlerH

#include <atomic>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>

namespace KOR {

class FormatText;

/*! Message types. */
enum msg_type_t {
	MSG_PROGRESS	= 0,	///< Progress text; carries its own line ends.
	MSG_CONTINUED	= 1,	///< Continues the line a progress message began.
	MSG_WARNING		= 2,	///< Warning; a line end is added.
	MSG_ERROR		= 3,	///< Error; always shown; a line end is added.
	MSG_DEBUG		= 4		///< Debug output; always shown; a line end is added.
};

/*! Sends a message to the current handler (only on the OpenMP master thread;
	other threads' messages are dropped). The function does not filter.
	\param msg Message text (UTF-8).
	\param t Message type.
	\param func_id Function id such as "[Path::parentPath]", may be nullptr.
	\param verbose_level Smaller means more important; -1 passes every threshold.
*/
void message(const std::string & msg, msg_type_t t, const char * func_id, int verbose_level);

/*! Same as above; the text is formatted on the master thread only, and not at all when the
	current handler is a plain MessageHandler that would drop the message (isFilteredOut()).
*/
void message(const FormatText & msg, msg_type_t t, const char * func_id, int verbose_level);


/*! Writes messages to the console and the log file. Derived handlers (GUI programs)
	override msg() and may override openLogFile().
*/
class MessageHandler {
public:
	/*! Console text attributes (bit 8 intensity, 4 red, 2 green, 1 blue). */
	enum ConsoleColor {
		CONSOLE_WHITE			= 7,
		CONSOLE_BRIGHT_RED		= 12,
		CONSOLE_BRIGHT_MAGENTA	= 13,
		CONSOLE_BRIGHT_YELLOW	= 14,
		CONSOLE_BRIGHT_WHITE	= 15
	};

	/*! Defaults: column width 40, console level 4, log level 2; console colour 15 is set before
		the first console text.
	*/
	MessageHandler();
	/*! With consoleOutput false the handler never writes to the console (standard output), not
		even errors or colour changes: for libraries loaded by other programs, whose messages go to
		the log file only. Otherwise as the default constructor.
	*/
	explicit MessageHandler(bool consoleOutput);
	/*! Closes the log file; if this handler is installed, the default handler becomes current.
		Runs under the message lock. A derived handler that is installed should make the default
		handler current in its own destructor, before its own members are gone.
	*/
	virtual ~MessageHandler();

	MessageHandler(const MessageHandler &) = delete;
	MessageHandler & operator=(const MessageHandler &) = delete;

	/*! Writes one message to console and/or log file according to type and thresholds.
		Log line: time stamp and tab, type label ("[Progress]\t", "[Warning ]\t", "[Error   ]\t",
		"[Debug   ]\t"), function id left-aligned in m_functionIdColumnWidth columns (blanks when
		func_id is nullptr) and tab, two blanks per indentation level, text; every inner line of a
		multi-line text repeats this prefix. Warnings, errors and debug texts get a line end, progress
		texts carry their own; MSG_CONTINUED texts are written alone. Level-0 progress, continued and
		warning messages go to the console only. The log file is flushed after each message.
		A message that isFilteredOut() returns before the clock is read or any text is built.
	*/
	virtual void msg(const std::string & msg, msg_type_t t, const char * func_id, int verbose_level);

	/*! True when msg() of this class writes nothing for a message of this type and level:
		an unknown type, or a progress, continued or warning message whose level is above
		both thresholds. Errors and debug messages are never filtered out.
	*/
	bool isFilteredOut(msg_type_t t, int verbose_level) const;

	/*! Opens the log file (closing an open one first).
		\param logfile File name (UTF-8); empty: no log file.
		\param append Appends to an existing file (with a separator line) when true.
		\param errmsg Set to "Cannot open/create logfile '<name>'." on failure.
		\return true on success or when no log file is wanted (empty name, log level 0).
	*/
	virtual bool openLogFile(const std::string & logfile, bool append, std::string & errmsg);

	/*! Closes and releases the log file stream, if any. */
	void closeLogFile();
	/*! The name of the open log file (as given to openLogFile()), empty without one. */
	const std::string & logfileName() const { return m_logfileName; }

	/*! Sets the console threshold: progress, continued and warning messages reach the console
		when their level is not above it.
	*/
	void setConsoleVerbosityLevel(int level) { m_verbosityLevelConsole = level; }
	/*! Sets the log-file threshold: progress, continued and warning messages of a level other
		than 0 reach the log file when their level is not above it. With 0, openLogFile() opens no file.
	*/
	void setLogfileVerbosityLevel(int level) { m_verbosityLevelLogfile = level; }
	/*! The console threshold (default 4); read by code that composes optional messages only when they would be shown. */
	int consoleVerbosityLevel() const { return m_verbosityLevelConsole; }
	/*! The log-file threshold (default 2). */
	int logfileVerbosityLevel() const { return m_verbosityLevelLogfile; }

	/*! Indentation level + 1 (two blanks per level). Master thread only; see also IndentationGuard. */
	void increaseIndentation() { ++m_indentation; }
	/*! Indentation level - 1. Master thread only. */
	void decreaseIndentation() { --m_indentation; }
	/*! The indentation level (0 or less: no indentation). */
	int indentation() const { return m_indentation; }
	/*! Sets the indentation level. Master thread only. */
	void setIndentation(int level) { m_indentation = level; }

	/*! Writes the text (UTF-8 bytes, unchanged) to standard output and flushes it. */
	static void printConsole(const std::string & text);
	/*! Prepares the console for UTF-8 output (nothing to do on a UTF-8 terminal). */
	static void setupUtf8Console();
	/*! Sets the console text colour (ANSI sequences, only when standard output is a terminal;
		15 and 7 restore the terminal's normal colours).
	*/
	static void setConsoleTextColor(int textAttribute);

	/*! Text member kept for derived handlers; unused by the base class. */
	std::string		m_contextName;
	/*! Width of the function-id column in the log file. */
	int				m_functionIdColumnWidth = 40;

protected:
	/*! Console verbosity threshold. */
	int				m_verbosityLevelConsole = 4;
	/*! Log-file verbosity threshold. */
	int				m_verbosityLevelLogfile = 2;
	/*! Log file stream, nullptr when no log file is open. */
	std::unique_ptr<std::ofstream>	m_logfile;
	/*! Name of the open log file, empty when none is open. */
	std::string		m_logfileName;
	/*! Time-stamp format (strftime language); empty: no time stamp. */
	std::string		m_timeFormat = "%Y-%m-%d %H:%M:%S";
	/*! Indentation level. */
	int				m_indentation = 0;
	/*! False: nothing is written to the console (see MessageHandler(bool)). */
	bool			m_consoleOutput = true;
	/*! Set once the console colours were set before the first console text. */
	bool			m_consoleColorsSet = false;
};


/*! Holder of the process-wide default handler and the current handler. */
class MessageHandlerStore {
public:
	/*! The holder, created on first use (thread-safe). */
	static MessageHandlerStore & instance();

	/*! The current handler (never nullptr). Readers that only query thresholds may call this
		without the lock; writing goes through KOR::message().
	*/
	MessageHandler * messageHandler() const { return m_current.load(std::memory_order_acquire); }
	/*! Installs a handler (not owned; caller keeps it alive while installed, or destroys it,
		which reinstalls the default handler). nullptr reinstalls the default handler.
		Waits until a message being written by another thread is complete.
	*/
	void setMessageHandler(MessageHandler * handler);
	/*! Same as setMessageHandler(). */
	void setHandler(MessageHandler * handler) { setMessageHandler(handler); }
	/*! Makes the default handler current again (under the message lock). */
	void setDefaultMessageHandler();

	/*! The process-wide recursive lock of all message output. Held by KOR::message(),
		Exception::writeMessageStackToError() (so that a stack comes out as one block),
		handler installation and removal and the destructor of MessageHandler. Code that writes
		several messages that belong together may hold it as well. Exists for the whole process
		life, also while static objects are destroyed at exit.
	*/
	static std::recursive_mutex & messageMutex();

	/*! Makes the default handler current and destroys it (closing its log file). Runs at process
		exit; messages sent after it are dropped.
	*/
	~MessageHandlerStore();

private:
	MessageHandlerStore();

	std::unique_ptr<MessageHandler>	m_default;
	std::atomic<MessageHandler *>	m_current{nullptr}; ///< Not owned.
	friend class MessageHandler;
};


/*! Raises the indentation of the current message handler for the lifetime of the guard:

		KOR::message("Reading materials.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
		{
			KOR::IndentationGuard indent;
			... messages here are indented one level deeper, also when an exception leaves the block
		}

	Only the OpenMP master thread changes the indentation; a guard made on another thread does nothing.
	The handler that was raised is the one lowered again (not owned; it must outlive the guard).
*/
class IndentationGuard {
public:
	/*! Raises the current handler's indentation by one (master thread only). */
	IndentationGuard();
	/*! Lowers the indentation of the handler raised by the constructor. */
	~IndentationGuard();

	IndentationGuard(const IndentationGuard &) = delete;
	IndentationGuard & operator=(const IndentationGuard &) = delete;

private:
	MessageHandler * m_handler = nullptr; ///< Not owned; nullptr when nothing was raised.
};

} // namespace KOR

#endif // KOR_MessageHandlerH
