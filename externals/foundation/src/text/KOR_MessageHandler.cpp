/*	Message routing to console and log file. */
#include "KOR_MessageHandler.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <typeinfo>
#include <vector>

#include <unistd.h>

#include "KOR_FormatText.h"
#include "KOR_Path.h"
#include "KOR_FileUtils.h"

namespace KOR {

/*! Labels of the log file, eleven characters each (indexed by msg_type_t). */
static const char * const MSG_LABELS[] = {
	"[Progress]\t",
	"[Progress]\t",
	"[Warning ]\t",
	"[Error   ]\t",
	"[Debug   ]\t"
};

/*! Separator written before the messages of a continued run. */
static const char * const LOGFILE_CONTINUED_SEPARATOR = "\n----------- continued -------------\n";

/*! The holder while it exists (nullptr before its creation and after its destruction). */
static MessageHandlerStore * g_store = nullptr;

/*! Set once the holder has been destroyed at process exit: messages sent later (from
	destructors of other static objects) have no handler left and are dropped.
*/
static bool g_storeDestroyed = false;

/*! Set once a write to standard output failed (a pipe whose reader has gone, a full disk
	behind a redirection): from then on there is no console, and nothing more is written there.
	The log file keeps every message either way.
*/
static std::atomic<bool> g_consoleLost(false);

/*! Size of the time-stamp buffer kept on the stack; longer formats get a heap buffer. */
static const std::size_t TIME_STAMP_STACK_BUFFER_SIZE = 1024;


void message(const std::string & msg, msg_type_t t, const char * func_id, int verbose_level) {
#pragma omp master
	{
		std::lock_guard<std::recursive_mutex> lock(MessageHandlerStore::messageMutex());
		if (!g_storeDestroyed)
			MessageHandlerStore::instance().messageHandler()->msg(msg, t, func_id, verbose_level);
	}
}


void message(const FormatText & msg, msg_type_t t, const char * func_id, int verbose_level) {
#pragma omp master
	{
		std::lock_guard<std::recursive_mutex> lock(MessageHandlerStore::messageMutex());
		if (!g_storeDestroyed) {
			MessageHandler * handler = MessageHandlerStore::instance().messageHandler();
			// The base handler would drop the message anyway: skip building the text.
			// Derived handlers filter by their own rules and always get the text.
			if (typeid(*handler) != typeid(MessageHandler) || !handler->isFilteredOut(t, verbose_level))
				handler->msg(msg.str(), t, func_id, verbose_level);
		}
	}
}


// *** MessageHandler ***

MessageHandler::MessageHandler() {
}


MessageHandler::MessageHandler(bool consoleOutput) :
	m_consoleOutput(consoleOutput)
{
}


MessageHandler::~MessageHandler() {
	std::lock_guard<std::recursive_mutex> lock(MessageHandlerStore::messageMutex());
	closeLogFile();
	// nothing to reinstall before the holder exists or after it is gone (the holder clears
	// g_store before it destroys its own default handler)
	if (g_store != nullptr && g_store->m_current.load() == this)
		g_store->setDefaultMessageHandler();
}


bool MessageHandler::isFilteredOut(msg_type_t t, int verbose_level) const {
	if (t < MSG_PROGRESS || t > MSG_DEBUG)
		return true;
	if (t == MSG_ERROR || t == MSG_DEBUG)
		return false;
	return verbose_level > m_verbosityLevelLogfile && verbose_level > m_verbosityLevelConsole;
}


void MessageHandler::msg(const std::string & msg, msg_type_t t, const char * func_id, int verbose_level) {
	// reject cheaply before reading the clock or building texts
	if (isFilteredOut(t, verbose_level))
		return;
	const bool alwaysShown = (t == MSG_ERROR || t == MSG_DEBUG);

	const bool toConsole = m_consoleOutput && (alwaysShown || verbose_level <= m_verbosityLevelConsole);
	const bool toLog = m_logfile && (alwaysShown || (verbose_level != 0 && verbose_level <= m_verbosityLevelLogfile));

	std::string indent;
	if (m_indentation > 0)
		indent.assign(2*static_cast<std::size_t>(m_indentation), ' ');

	if (toLog) {
		if (t == MSG_CONTINUED) {
			*m_logfile << msg;
		}
		else {
			// time stamp
			// time stamp; one that does not fit the buffer comes out empty, the tab stays
			std::string stamp;
			if (!m_timeFormat.empty()) {
				std::time_t now = std::time(nullptr);
				std::tm local;
				localtime_r(&now, &local);
				const std::size_t bufSize = m_timeFormat.size() + 500;
				char stackBuf[TIME_STAMP_STACK_BUFFER_SIZE];
				std::vector<char> heapBuf;
				char * buf = stackBuf;
				if (bufSize > TIME_STAMP_STACK_BUFFER_SIZE) {
					heapBuf.resize(bufSize);
					buf = heapBuf.data();
				}
				std::size_t len = std::strftime(buf, bufSize, m_timeFormat.c_str(), &local);
				stamp.assign(buf, len);
				stamp += '\t';
			}
			// function id column
			std::string column;
			if (func_id != nullptr)
				column = func_id;
			if (m_functionIdColumnWidth > 0 && column.size() < static_cast<std::size_t>(m_functionIdColumnWidth))
				column.append(static_cast<std::size_t>(m_functionIdColumnWidth) - column.size(), ' ');
			column += '\t';
			std::string prefix = stamp + MSG_LABELS[t] + column + indent;
			// every inner line feed gets the full prefix
			std::string text;
			text.reserve(msg.size());
			for (std::size_t i = 0; i < msg.size(); ++i) {
				text += msg[i];
				if (msg[i] == '\n' && i + 1 < msg.size())
					text += prefix;
			}
			*m_logfile << prefix << text;
			if (t != MSG_PROGRESS)
				*m_logfile << '\n';
		}
	}

	if (toConsole) {
		// the console's normal colours before the first text (not at construction: a handler that
		// never writes to the console leaves it alone)
		if (!m_consoleColorsSet) {
			setConsoleTextColor(CONSOLE_BRIGHT_WHITE);
			m_consoleColorsSet = true;
		}
		switch (t) {
			case MSG_PROGRESS:
				printConsole(indent + msg);
				break;
			case MSG_CONTINUED:
				printConsole(msg);
				break;
			case MSG_WARNING:
				setConsoleTextColor(CONSOLE_BRIGHT_YELLOW);
				printConsole(indent + msg + "\n");
				setConsoleTextColor(CONSOLE_BRIGHT_WHITE);
				break;
			case MSG_ERROR:
				setConsoleTextColor(CONSOLE_BRIGHT_RED);
				printConsole(indent + msg + "\n");
				setConsoleTextColor(CONSOLE_BRIGHT_WHITE);
				break;
			case MSG_DEBUG:
				setConsoleTextColor(CONSOLE_BRIGHT_MAGENTA);
				printConsole(indent + msg + "\n");
				setConsoleTextColor(CONSOLE_BRIGHT_WHITE);
				break;
		}
	}

	if (m_logfile)
		m_logfile->flush();
}


bool MessageHandler::openLogFile(const std::string & logfile, bool append, std::string & errmsg) {
	closeLogFile();
	if (logfile.empty() || m_verbosityLevelLogfile == 0)
		return true;
	try {
		Path p(logfile);
		m_logfile.reset(createOutputFile(p, append ? std::ios_base::app : std::ios_base::trunc));
		if (m_logfile && append)
			*m_logfile << LOGFILE_CONTINUED_SEPARATOR << std::endl;
	}
	catch (...) {
		// a name that cannot be turned into a path is reported like a file that cannot be opened
		m_logfile.reset();
	}
	if (!m_logfile || !m_logfile->good()) {
		closeLogFile();
		errmsg = "Cannot open/create logfile '" + logfile + "'.";
		return false;
	}
	m_logfileName = logfile;
	return true;
}


void MessageHandler::closeLogFile() {
	if (m_logfile) {
		m_logfile->close();
		m_logfile.reset();
	}
	m_logfileName.clear();
}


void MessageHandler::printConsole(const std::string & text) {
	if (g_consoleLost.load())
		return;
	// the Linux console takes UTF-8 bytes as they are
	std::fwrite(text.data(), 1, text.size(), stdout);
	std::fflush(stdout);
	if (std::ferror(stdout) != 0) {
		g_consoleLost = true;
		std::clearerr(stdout);
	}
}


void MessageHandler::setupUtf8Console() {
	// terminals on this platform use UTF-8 already; no font or code page to set
}


void MessageHandler::setConsoleTextColor(int textAttribute) {
	// asked every time: standard output may be redirected while the program runs, and a
	// file or pipe must not receive escape sequences
	if (g_consoleLost.load() || ::isatty(STDOUT_FILENO) == 0)
		return;
	// map the attribute bits (8 intensity, 4 red, 2 green, 1 blue) to an ANSI colour
	int ansi = 30 + ((textAttribute & 4) ? 1 : 0) + ((textAttribute & 2) ? 2 : 0) + ((textAttribute & 1) ? 4 : 0);
	if (textAttribute == CONSOLE_BRIGHT_WHITE || textAttribute == CONSOLE_WHITE) {
		std::fputs("\033[0m", stdout); // normal text: the terminal's own colours
		return;
	}
	std::fprintf(stdout, "\033[%s%dm", (textAttribute & 8) ? "1;" : "", ansi);
}


// *** IndentationGuard ***

IndentationGuard::IndentationGuard() {
#pragma omp master
	{
		std::lock_guard<std::recursive_mutex> lock(MessageHandlerStore::messageMutex());
		if (!g_storeDestroyed) {
			m_handler = MessageHandlerStore::instance().messageHandler();
			m_handler->increaseIndentation();
		}
	}
}


IndentationGuard::~IndentationGuard() {
	if (m_handler != nullptr) {
		std::lock_guard<std::recursive_mutex> lock(MessageHandlerStore::messageMutex());
		m_handler->decreaseIndentation();
	}
}


// *** MessageHandlerStore ***

MessageHandlerStore & MessageHandlerStore::instance() {
	static MessageHandlerStore store; // thread-safe one-time initialisation
	return store;
}


std::recursive_mutex & MessageHandlerStore::messageMutex() {
	// created on first use and never destroyed: messages may still be sent from destructors
	// of static objects after the holder is gone
	static std::recursive_mutex * mutex = new std::recursive_mutex;
	return *mutex;
}


MessageHandlerStore::MessageHandlerStore() :
	m_default(new MessageHandler)
{
	m_current.store(m_default.get());
	g_store = this;
}


MessageHandlerStore::~MessageHandlerStore() {
	std::lock_guard<std::recursive_mutex> lock(messageMutex());
	m_current.store(m_default.get());
	g_storeDestroyed = true;
	g_store = nullptr;
	m_default.reset(); // closes its log file
	m_current.store(nullptr);
}


void MessageHandlerStore::setMessageHandler(MessageHandler * handler) {
	std::lock_guard<std::recursive_mutex> lock(messageMutex());
	m_current.store(handler == nullptr ? m_default.get() : handler, std::memory_order_release);
}


void MessageHandlerStore::setDefaultMessageHandler() {
	std::lock_guard<std::recursive_mutex> lock(messageMutex());
	m_current.store(m_default.get(), std::memory_order_release);
}

} // namespace KOR
