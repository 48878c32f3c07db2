/*	Tests of the graphical solver's message handlers: the collecting start-up handler and the
	window's handler with its HTML lines, colours, last lines, verbosity gate and indentation,
	and the thread capture that keeps a worker's statistics messages out of the console view.
*/
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>

#include "ConsoleMessageHandler.h"
#include "GUIMessageHandler.h"

namespace {

// Feeds raw texts to the two message handlers and compares what comes out with hand-written
// expectations. For the window's handler, the output is a pair of signals per message, one with
// the HTML and one with the plain last line, recorded by signal spies connected before the message
// is sent. The collecting handler is checked through its list of stored strings. The last test
// installs a window handler as the process-wide one and sends from two threads at once, so it has
// to put the default handler back before its local handler goes out of scope.
struct HtmlCase {
	const char *		name;
	std::string			text;
	KOR::msg_type_t		type;
	int					indentation;
	QString				html;
	QString				lastLine;
};

// Lets GoogleTest print a failing parameter by its name instead of as raw bytes.
std::ostream & operator<<(std::ostream & os, const HtmlCase & c) { return os << c.name; }

// The inner text must already be escaped, with &nbsp; for spaces and <br> for line breaks, as only
// the wrapper is added here.
QString span(const QString & inner, const char * color) {
	return "<span style=\"white-space:pre; color:" + QString(color) + "\">" + inner + "</span>";
}

// Only one final line feed is dropped: "text\n\n" becomes "text<br>" in the HTML, and its last
// line is the empty string after the remaining line feed.
const HtmlCase HTML_CASES[] = {
	{ "ProgressWithSignsAndLineFeed", "a < b > c\n", KOR::MSG_PROGRESS, 0,
	  span("a&nbsp;&lt;&nbsp;b&nbsp;&gt;&nbsp;c", "#000000"), "a < b > c" },
	{ "MultiLine", "first\nsecond line\n", KOR::MSG_PROGRESS, 0, span("first<br>second&nbsp;line", "#000000"),
	  "second line" },
	{ "WindowsLineEndBeforeLineFeed", "text\r\n\n", KOR::MSG_PROGRESS, 0, span("text", "#000000"), "text" },
	{ "DoubleLineFeedKeepsAnEmptyLastLine", "text\n\n", KOR::MSG_PROGRESS, 0, span("text<br>", "#000000"), "" },
	{ "IndentedTwoLevels", "x", KOR::MSG_PROGRESS, 2, span("&nbsp;&nbsp;&nbsp;&nbsp;x", "#000000"), "    x" },
	{ "Warning", "careful", KOR::MSG_WARNING, 0, span("careful", "#aa8800"), "careful" },
	{ "Error", "broken", KOR::MSG_ERROR, 0, span("broken", "#bb0000"), "broken" },
	{ "Debug", "detail", KOR::MSG_DEBUG, 0, span("detail", "#808000"), "detail" },
	{ "Utf8", "W\xc3\xa4rme", KOR::MSG_PROGRESS, 0, span(QString::fromUtf8("W\xc3\xa4rme"), "#000000"),
	  QString::fromUtf8("W\xc3\xa4rme") }
};

class GUIHandlerHtml : public ::testing::TestWithParam<HtmlCase> {};

} // namespace


TEST_P(GUIHandlerHtml, SignalsCarryHtmlLineAndLastLine) {
	const HtmlCase & c = GetParam();
	GUIMessageHandler handler(nullptr, false);
	handler.setIndentation(c.indentation);
	QSignalSpy html(&handler, &GUIMessageHandler::newMessage);
	QSignalSpy last(&handler, &GUIMessageHandler::lastLineOfMessage);
	handler.msg(c.text, c.type, "[test]", 1);
	// The counts are asserted, not merely expected, because at(0) below needs a recorded signal.
	ASSERT_EQ(html.count(), 1);
	ASSERT_EQ(last.count(), 1);
	EXPECT_EQ(html.at(0).at(0).toString(), c.html);
	EXPECT_EQ(last.at(0).at(0).toString(), c.lastLine);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Messages, GUIHandlerHtml, ::testing::ValuesIn(HTML_CASES),
						 [](const ::testing::TestParamInfo<HtmlCase> & i) { return std::string(i.param.name); });


TEST(GUIHandler, VerbosityGatePassesErrorsDebugAndLevelMinusOne) {
	GUIMessageHandler handler(nullptr, false);
	handler.setConsoleVerbosityLevel(1);
	QSignalSpy html(&handler, &GUIMessageHandler::newMessage);
	QSignalSpy last(&handler, &GUIMessageHandler::lastLineOfMessage);
	struct Row { KOR::msg_type_t type; int level; bool shown; };
	const Row rows[] = {
		{ KOR::MSG_PROGRESS, 2, false }, { KOR::MSG_CONTINUED, 2, false }, { KOR::MSG_WARNING, 3, false },
		{ KOR::MSG_PROGRESS, 1, true }, { KOR::MSG_PROGRESS, -1, true }, { KOR::MSG_ERROR, 4, true },
		{ KOR::MSG_DEBUG, 4, true }
	};
	// Running total over the rows: the three hidden ones leave it at 0, the four shown ones raise
	// it to 4.
	int expected = 0;
	for (const Row & r : rows) {
		handler.msg("m", r.type, "[test]", r.level);
		if (r.shown)
			++expected;
		EXPECT_EQ(html.count(), expected) << "type " << r.type << " level " << r.level;
		EXPECT_EQ(last.count(), expected);
	}
}


TEST(ConsoleHandler, CollectsEntriesWithoutFinalLineFeed) {
	ConsoleMessageHandler handler;
	handler.msg("with line feed\n", KOR::MSG_PROGRESS, "[a]", 1);
	// An empty message leaves no entry, hence four expected strings from five calls.
	handler.msg("", KOR::MSG_PROGRESS, "[a]", 1);
	handler.msg("without", KOR::MSG_ERROR, nullptr, 5);
	handler.msg("two\nlines\n\n", KOR::MSG_WARNING, "[b]", 0);
	// Affects only messages sent afterwards: two levels put four spaces before "deep".
	handler.setIndentation(2);
	handler.msg("deep\n", KOR::MSG_PROGRESS, "[c]", 1);
	const std::vector<std::string> expected = { "with line feed", "without", "two\nlines\n", "    deep" };
	EXPECT_EQ(handler.m_messages, expected);
}


// The worker thread's statistics messages go only to its capture; messages the GUI thread sends
// meanwhile reach the console view (the signals) and never the captured text.
TEST(GUIHandler, ThreadCaptureKeepsOtherThreadsMessagesApart) {
	GUIMessageHandler handler(nullptr, false);
	KOR::MessageHandlerStore::instance().setMessageHandler(&handler);
	QStringList shown;
	// Without a context object the lambda runs directly in the thread that emits the signal, so
	// the list is read only after both threads are joined.
	QObject::connect(&handler, &GUIMessageHandler::lastLineOfMessage, [&shown](QString line) { shown.append(line); });

	ConsoleMessageHandler captured;
	std::atomic<bool> workerDone(false);
	std::atomic<int> rounds(0);
	std::thread worker([&]() {
		for (int i = 0; i < 200; ++i) {
			// Lives for one round only, so capturing starts and ends 200 times while the other
			// thread keeps sending.
			GUIMessageHandler::ThreadCapture capture(&captured);
			KOR::message("statistics " + std::to_string(i) + "\n", KOR::MSG_PROGRESS, "[worker]", 1);
			++rounds;
		}
		workerDone = true;
	});
	int guiMessages = 0;
	// Runs on until the worker is done, but sends at least 50 messages even if the worker finishes
	// first.
	while (!workerDone || guiMessages < 50) {
		KOR::message("gui " + std::to_string(guiMessages) + "\n", KOR::MSG_PROGRESS, "[gui]", 1);
		++guiMessages;
	}
	worker.join();
	// the worker's own messages after its capture reach the console view again
	std::thread after([]() { KOR::message("worker after\n", KOR::MSG_PROGRESS, "[worker]", 1); });
	after.join();
	// Delivers anything still queued for this thread before the handler is replaced and the list
	// is checked.
	QCoreApplication::processEvents();
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();

	// Comes after the default handler is restored, since a failed assertion returns at once and
	// would leave the store pointing to a destroyed local.
	ASSERT_EQ(captured.m_messages.size(), 200u);
	for (std::size_t i = 0; i < captured.m_messages.size(); ++i)
		EXPECT_EQ(captured.m_messages[i], "statistics " + std::to_string(i));
	int guiShown = 0;
	for (const QString & line : shown) {
		EXPECT_FALSE(line.startsWith("statistics")) << line.toStdString();
		if (line.startsWith("gui "))
			++guiShown;
	}
	// Equality shows that no message of this thread was lost, duplicated or diverted into the
	// capture.
	EXPECT_EQ(guiShown, guiMessages);
	EXPECT_TRUE(shown.contains("worker after"));
}
