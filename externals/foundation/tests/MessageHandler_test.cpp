/*	Tests of message routing and layout: which output (console, log file) receives a
	message of a given type and level, the exact log line with time stamp, label,
	function-id column and indentation, multi-line prefixes, the log file's life cycle,
	the handler holder's fallback to its default handler, and that only the OpenMP
	master thread writes.
*/
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <omp.h>
#include <atomic>

#include "KOR_Exception.h"

#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include <VallornTestSupport.h>

#include "FoundationTestHelpers.h"

namespace {

using KORTest::RecordingHandler;
using VallornTest::StdoutCapture;

/*! Splits a text into lines, each keeping its line feed. */
std::vector<std::string> linesOf(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t start = 0;
	while (start < text.size()) {
		std::size_t end = text.find('\n', start);
		if (end == std::string::npos)
			end = text.size() - 1;
		lines.push_back(text.substr(start, end - start + 1));
		start = end + 1;
	}
	return lines;
}

/*! True when the text starts with the pattern, in which '9' stands for any decimal digit. */
bool startsWithPattern(const std::string & text, const std::string & pattern) {
	if (text.size() < pattern.size())
		return false;
	for (std::size_t i = 0; i < pattern.size(); ++i) {
		if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i])
			return false;
	}
	return true;
}

/*! Removes the default time stamp ("YYYY-MM-DD hh:mm:ss" and a tab) from the start of a
	log line; fails the test when the line does not start with one.
*/
std::string withoutTimeStamp(const std::string & line) {
	EXPECT_TRUE(startsWithPattern(line, "9999-99-99 99:99:99\t")) << "no time stamp in: '" << line << "'";
	return line.size() >= 20 ? line.substr(20) : std::string();
}

const std::string BLANKS40(40, ' ');

/*! Gives tests access to the protected time-stamp format. */
class StampFormatHandler : public KOR::MessageHandler {
public:
	explicit StampFormatHandler(const std::string & format) { m_timeFormat = format; }
};



/*! A handler with its log file in a fresh temporary directory. The handler is installed
	so that KOR::message() reaches it; the default handler is current again afterwards.
*/
class MessageHandlerLog : public ::testing::Test {
protected:
	void TearDown() override {
		KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
	}

	/*! Opens the log of the handler (truncating) and installs the handler. */
	void openLog(KOR::MessageHandler & h) {
		std::string err;
		ASSERT_TRUE(h.openLogFile(m_logPath.string(), false, err)) << err;
		KOR::MessageHandlerStore::instance().setMessageHandler(&h);
	}

	std::string log() const { return VallornTest::TempDir::readFile(m_logPath); }

	VallornTest::TempDir	m_dir{"kor_msg_test"};
	std::filesystem::path	m_logPath = m_dir.m_path / "screenlog.txt";
};

} // namespace


TEST(MessageHandlerDefaults, SettingsAsDocumented) {
	KOR::MessageHandler h;
	EXPECT_EQ(h.m_functionIdColumnWidth, 40);
	EXPECT_EQ(h.consoleVerbosityLevel(), 4);
	EXPECT_EQ(h.logfileVerbosityLevel(), 2);
	EXPECT_EQ(h.indentation(), 0);
	EXPECT_TRUE(h.m_contextName.empty());
}


// The log line layout: time stamp, label, function-id column, indentation, text.
TEST_F(MessageHandlerLog, ProgressLineWithoutFunctionId) {
	KOR::MessageHandler h;
	openLog(h);
	StdoutCapture cap;
	KOR::message("word\n", KOR::MSG_PROGRESS, nullptr, 1);
	EXPECT_EQ(cap.finish(), "word\n");
	std::vector<std::string> lines = linesOf(log());
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_EQ(withoutTimeStamp(lines[0]), "[Progress]\t" + BLANKS40 + "\tword\n");
}


TEST_F(MessageHandlerLog, FunctionIdColumn) {
	struct Case { const char * id; int width; std::string column; };
	const std::vector<Case> cases = {
		{ "[ArgParser::addOption]", 40, "[ArgParser::addOption]" + std::string(18, ' ') + "\t" },
		// a longer id is not cut
		{ "[AVeryLongClassNameForTesting::withAnEvenLongerMethodName]", 40,
		  "[AVeryLongClassNameForTesting::withAnEvenLongerMethodName]\t" },
		{ "[A::b]", 48, "[A::b]" + std::string(42, ' ') + "\t" },
		{ nullptr, 48, std::string(48, ' ') + "\t" },
		{ "", 10, std::string(10, ' ') + "\t" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.id == nullptr ? "(no id)" : c.id);
		KOR::MessageHandler h;
		h.m_functionIdColumnWidth = c.width;
		openLog(h);
		StdoutCapture cap;
		h.msg("text", KOR::MSG_WARNING, c.id, 1);
		EXPECT_EQ(cap.finish(), "text\n");
		std::vector<std::string> lines = linesOf(log());
		ASSERT_EQ(lines.size(), 1u);
		EXPECT_EQ(withoutTimeStamp(lines[0]), "[Warning ]\t" + c.column + "text\n");
	}
}


TEST_F(MessageHandlerLog, LabelsAndLineEndsByType) {
	struct Case { KOR::msg_type_t type; const char * label; const char * consoleEnd; const char * logEnd; };
	const std::vector<Case> cases = {
		{ KOR::MSG_PROGRESS, "[Progress]\t", "", "" },
		{ KOR::MSG_WARNING,  "[Warning ]\t", "\n", "\n" },
		{ KOR::MSG_ERROR,    "[Error   ]\t", "\n", "\n" },
		{ KOR::MSG_DEBUG,    "[Debug   ]\t", "\n", "\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.label);
		KOR::MessageHandler h;
		openLog(h);
		StdoutCapture cap;
		h.msg("abc", c.type, "[F::g]", 1);
		EXPECT_EQ(cap.finish(), std::string("abc") + c.consoleEnd);
		std::string text = log();
		ASSERT_GE(text.size(), 20u);
		EXPECT_EQ(withoutTimeStamp(text), std::string(c.label) + "[F::g]" + std::string(34, ' ') + "\tabc" + c.logEnd);
	}
}


// Which outputs receive a message, with the default thresholds (console 4, log file 2).
TEST_F(MessageHandlerLog, RoutingByTypeAndLevel) {
	struct Case { KOR::msg_type_t type; int level; bool console; bool logfile; };
	const std::vector<Case> cases = {
		{ KOR::MSG_PROGRESS,  1, true,  true  },
		{ KOR::MSG_PROGRESS,  2, true,  true  },
		{ KOR::MSG_PROGRESS,  3, true,  false },
		{ KOR::MSG_PROGRESS,  4, true,  false },
		{ KOR::MSG_PROGRESS,  5, false, false },
		{ KOR::MSG_PROGRESS,  0, true,  false },	// level 0: console only
		{ KOR::MSG_PROGRESS, -1, true,  true  },	// passes every threshold
		{ KOR::MSG_CONTINUED, 2, true,  true  },
		{ KOR::MSG_CONTINUED, 3, true,  false },
		{ KOR::MSG_CONTINUED, 0, true,  false },
		{ KOR::MSG_CONTINUED, 5, false, false },
		{ KOR::MSG_WARNING,   1, true,  true  },
		{ KOR::MSG_WARNING,   3, true,  false },
		{ KOR::MSG_WARNING,   0, true,  false },
		{ KOR::MSG_WARNING,   5, false, false },
		{ KOR::MSG_ERROR,    10, true,  true  },	// errors always
		{ KOR::MSG_ERROR,     0, true,  true  },
		{ KOR::MSG_DEBUG,    10, true,  true  },	// debug messages always
		{ KOR::MSG_DEBUG,     0, true,  true  },
		{ static_cast<KOR::msg_type_t>(5), 1, false, false },	// unknown types write nothing
		{ static_cast<KOR::msg_type_t>(7), 1, false, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(c.level));
		KOR::MessageHandler h;
		openLog(h);
		StdoutCapture cap;
		KOR::message("m\n", c.type, "[T::t]", c.level);
		std::string console = cap.finish();
		EXPECT_EQ(!console.empty(), c.console) << "console: '" << console << "'";
		std::string logText = log();
		EXPECT_EQ(!logText.empty(), c.logfile) << "log: '" << logText << "'";
		EXPECT_EQ(h.isFilteredOut(c.type, c.level), !c.console && !c.logfile);
	}
}


TEST_F(MessageHandlerLog, ThresholdsCanBeChanged) {
	KOR::MessageHandler h;
	openLog(h);
	h.setConsoleVerbosityLevel(1);
	h.setLogfileVerbosityLevel(6);
	EXPECT_EQ(h.consoleVerbosityLevel(), 1);
	EXPECT_EQ(h.logfileVerbosityLevel(), 6);
	StdoutCapture cap;
	KOR::message("log only\n", KOR::MSG_PROGRESS, nullptr, 5);
	KOR::message("both\n", KOR::MSG_PROGRESS, nullptr, 1);
	KOR::message("nowhere\n", KOR::MSG_WARNING, nullptr, 7);
	EXPECT_EQ(cap.finish(), "both\n");
	std::vector<std::string> lines = linesOf(log());
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(withoutTimeStamp(lines[0]), "[Progress]\t" + BLANKS40 + "\tlog only\n");
	EXPECT_EQ(withoutTimeStamp(lines[1]), "[Progress]\t" + BLANKS40 + "\tboth\n");
}


TEST_F(MessageHandlerLog, MultiLineTextGetsPrefixOnEveryLine) {
	KOR::MessageHandler h;
	openLog(h);
	h.increaseIndentation();
	StdoutCapture cap;
	KOR::message("first\nsecond\n", KOR::MSG_PROGRESS, "[M::l]", 1);
	// the console indents the start of the text only
	EXPECT_EQ(cap.finish(), "  first\nsecond\n");
	const std::string prefix = "[Progress]\t[M::l]" + std::string(34, ' ') + "\t  ";
	std::vector<std::string> lines = linesOf(log());
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(withoutTimeStamp(lines[0]), prefix + "first\n");
	EXPECT_EQ(withoutTimeStamp(lines[1]), prefix + "second\n");
}


TEST_F(MessageHandlerLog, MultiLineWarningWithoutFinalLineFeed) {
	KOR::MessageHandler h;
	openLog(h);
	h.increaseIndentation();
	h.increaseIndentation();
	StdoutCapture cap;
	KOR::message("a\nb", KOR::MSG_WARNING, nullptr, 1);
	EXPECT_EQ(cap.finish(), "    a\nb\n");
	const std::string prefix = "[Warning ]\t" + BLANKS40 + "\t    ";
	std::vector<std::string> lines = linesOf(log());
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(withoutTimeStamp(lines[0]), prefix + "a\n");
	EXPECT_EQ(withoutTimeStamp(lines[1]), prefix + "b\n");
}


TEST_F(MessageHandlerLog, IndentationAppliesToAllTypesAndNotBelowZero) {
	KOR::MessageHandler h;
	openLog(h);
	h.decreaseIndentation();	// -1: no indentation
	StdoutCapture cap;
	KOR::message("e", KOR::MSG_ERROR, nullptr, 1);
	h.setIndentation(1);
	KOR::message("d", KOR::MSG_DEBUG, nullptr, 1);
	EXPECT_EQ(cap.finish(), "e\n  d\n");
	std::vector<std::string> lines = linesOf(log());
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(withoutTimeStamp(lines[0]), "[Error   ]\t" + BLANKS40 + "\te\n");
	EXPECT_EQ(withoutTimeStamp(lines[1]), "[Debug   ]\t" + BLANKS40 + "\t  d\n");
}


TEST_F(MessageHandlerLog, ContinuedMessageExtendsTheProgressLine) {
	KOR::MessageHandler h;
	openLog(h);
	h.increaseIndentation();
	StdoutCapture cap;
	KOR::message("Reading file ...", KOR::MSG_PROGRESS, "[R::r]", 1);
	KOR::message(" done\n", KOR::MSG_CONTINUED, "[R::r]", 1);
	EXPECT_EQ(cap.finish(), "  Reading file ... done\n");
	std::vector<std::string> lines = linesOf(log());
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_EQ(withoutTimeStamp(lines[0]), "[Progress]\t[R::r]" + std::string(34, ' ') + "\t  Reading file ... done\n");
}


TEST_F(MessageHandlerLog, FormattedMessage) {
	KOR::MessageHandler h;
	openLog(h);
	StdoutCapture cap;
	KOR::message(KOR::FormatText("Value %1 of '%2'.").arg(42).arg("x"), KOR::MSG_WARNING, nullptr, 1);
	// filtered out: nothing anywhere
	KOR::message(KOR::FormatText("Hidden %1.").arg(1), KOR::MSG_PROGRESS, nullptr, 5);
	EXPECT_EQ(cap.finish(), "Value 42 of 'x'.\n");
	std::vector<std::string> lines = linesOf(log());
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_EQ(withoutTimeStamp(lines[0]), "[Warning ]\t" + BLANKS40 + "\tValue 42 of 'x'.\n");
}


TEST_F(MessageHandlerLog, EmptyTimeStampFormatWritesNoStampAndNoTab) {
	StampFormatHandler h("");
	openLog(h);
	StdoutCapture cap;
	KOR::message("x\ny\n", KOR::MSG_PROGRESS, nullptr, 1);
	cap.finish();
	EXPECT_EQ(log(), "[Progress]\t" + BLANKS40 + "\tx\n[Progress]\t" + BLANKS40 + "\ty\n");
}


TEST_F(MessageHandlerLog, TimeStampTooLongForItsBufferComesOutEmptyButKeepsTheTab) {
	// 300 times "%Y": 600 format characters give 1200 characters, more than 600 + 500
	std::string format;
	for (int i = 0; i < 300; ++i)
		format += "%Y";
	StampFormatHandler h(format);
	openLog(h);
	StdoutCapture cap;
	KOR::message("x\n", KOR::MSG_PROGRESS, nullptr, 1);
	cap.finish();
	EXPECT_EQ(log(), "\t[Progress]\t" + BLANKS40 + "\tx\n");
}


TEST_F(MessageHandlerLog, OwnTimeStampFormat) {
	StampFormatHandler h("%Y|");
	openLog(h);
	StdoutCapture cap;
	KOR::message("x", KOR::MSG_ERROR, nullptr, 1);
	cap.finish();
	const std::string text = log();
	EXPECT_TRUE(startsWithPattern(text, "9999|\t")) << text;
	EXPECT_EQ(text.substr(std::min<std::size_t>(6, text.size())), "[Error   ]\t" + BLANKS40 + "\tx\n");
}


TEST_F(MessageHandlerLog, LogIsFlushedAfterEveryMessage) {
	KOR::MessageHandler h;
	openLog(h);
	StdoutCapture cap;
	KOR::message("one\n", KOR::MSG_PROGRESS, nullptr, 1);
	// read while the handler still holds the stream open
	EXPECT_EQ(linesOf(log()).size(), 1u);
	KOR::message("two", KOR::MSG_ERROR, nullptr, 1);
	EXPECT_EQ(linesOf(log()).size(), 2u);
	cap.finish();
}


TEST_F(MessageHandlerLog, ConsoleGetsPlainTextWhenNotATerminal) {
	// standard output is a file here: no colour escape sequences, UTF-8 bytes unchanged
	KOR::MessageHandler h;
	openLog(h);
	StdoutCapture cap;
	KOR::message("W\xC3\xA4rme \xE2\x82\xAC", KOR::MSG_WARNING, nullptr, 1);
	KOR::message("Fehler", KOR::MSG_ERROR, nullptr, 1);
	KOR::MessageHandler::printConsole("raw");
	EXPECT_EQ(cap.finish(), "W\xC3\xA4rme \xE2\x82\xAC\nFehler\nraw");
}


// *** Log file life cycle ***

TEST_F(MessageHandlerLog, NoLogFileForEmptyNameOrLogLevelZero) {
	std::string err;
	{
		KOR::MessageHandler h;
		EXPECT_TRUE(h.openLogFile("", false, err));
		EXPECT_TRUE(err.empty());
	}
	{
		KOR::MessageHandler h;
		h.setLogfileVerbosityLevel(0);
		EXPECT_TRUE(h.openLogFile(m_logPath.string(), false, err));
		EXPECT_TRUE(err.empty());
		StdoutCapture cap;
		h.msg("still on the console", KOR::MSG_ERROR, nullptr, 1);
		EXPECT_EQ(cap.finish(), "still on the console\n");
	}
	EXPECT_FALSE(std::filesystem::exists(m_logPath));
}


TEST_F(MessageHandlerLog, AppendWritesSeparatorTruncateStartsEmpty) {
	{
		std::ofstream out(m_logPath);
		out << "previous run\n";
	}
	std::string err;
	{
		KOR::MessageHandler h;
		ASSERT_TRUE(h.openLogFile(m_logPath.string(), true, err)) << err;
		StdoutCapture cap;
		h.msg("x", KOR::MSG_ERROR, nullptr, 1);
	}
	std::string text = VallornTest::TempDir::readFile(m_logPath);
	const std::string head = "previous run\n\n----------- continued -------------\n\n";
	ASSERT_EQ(text.substr(0, head.size()), head);
	EXPECT_EQ(withoutTimeStamp(text.substr(head.size())), "[Error   ]\t" + BLANKS40 + "\tx\n");

	{
		KOR::MessageHandler h;
		ASSERT_TRUE(h.openLogFile(m_logPath.string(), false, err)) << err;
		EXPECT_EQ(VallornTest::TempDir::readFile(m_logPath), "");
	}
}


TEST_F(MessageHandlerLog, LogFileThatCannotBeCreated) {
	const std::string name = (m_dir.m_path / "missing_dir" / "log.txt").string();
	KOR::MessageHandler h;
	KOR::MessageHandlerStore::instance().setMessageHandler(&h);
	std::string err;
	EXPECT_FALSE(h.openLogFile(name, false, err));
	EXPECT_EQ(err, "Cannot open/create logfile '" + name + "'.");
	// the handler stays usable, on the console
	StdoutCapture cap;
	KOR::message("console only\n", KOR::MSG_PROGRESS, nullptr, 1);
	EXPECT_EQ(cap.finish(), "console only\n");
}


TEST_F(MessageHandlerLog, ReopeningAndClosing) {
	const std::filesystem::path second = m_dir.m_path / "second.txt";
	KOR::MessageHandler h;
	openLog(h);
	std::string err;
	ASSERT_TRUE(h.openLogFile(second.string(), false, err));	// closes the first one
	StdoutCapture cap;
	KOR::message("to second", KOR::MSG_ERROR, nullptr, 1);
	h.closeLogFile();
	KOR::message("to none", KOR::MSG_ERROR, nullptr, 1);
	EXPECT_EQ(cap.finish(), "to second\nto none\n");
	EXPECT_EQ(log(), "");
	EXPECT_EQ(linesOf(VallornTest::TempDir::readFile(second)).size(), 1u);
}


// *** Handler holder ***

TEST(MessageHandlerStore, InstallAndFallBackOnDestruction) {
	KOR::MessageHandlerStore & store = KOR::MessageHandlerStore::instance();
	store.setDefaultMessageHandler();
	KOR::MessageHandler * defaultHandler = store.messageHandler();
	ASSERT_NE(defaultHandler, nullptr);
	{
		RecordingHandler rec;
		store.setMessageHandler(&rec);
		EXPECT_EQ(store.messageHandler(), &rec);
		KOR::message("hello", KOR::MSG_PROGRESS, "[X::y]", 3);
		KOR::message(KOR::FormatText("n=%1").arg(5), KOR::MSG_DEBUG, nullptr, 7);
		ASSERT_EQ(rec.m_records.size(), 2u);
		EXPECT_EQ(rec.m_records[0].text, "hello");
		EXPECT_EQ(rec.m_records[0].type, KOR::MSG_PROGRESS);
		EXPECT_EQ(rec.m_records[0].funcId, "[X::y]");
		EXPECT_EQ(rec.m_records[0].level, 3);
		EXPECT_EQ(rec.m_records[1].text, "n=5");
		EXPECT_FALSE(rec.m_records[1].hasFuncId);
		EXPECT_EQ(rec.m_records[1].level, 7);
	}
	// destroying the installed handler reinstalls the default one
	EXPECT_EQ(store.messageHandler(), defaultHandler);
	StdoutCapture cap;
	KOR::message("still here\n", KOR::MSG_PROGRESS, nullptr, 1);
	EXPECT_EQ(cap.finish(), "still here\n");
}


TEST(MessageHandlerStore, DestroyingAHandlerThatIsNotInstalledChangesNothing) {
	KOR::MessageHandlerStore & store = KOR::MessageHandlerStore::instance();
	RecordingHandler installed;
	store.setHandler(&installed);
	{
		RecordingHandler other;
	}
	EXPECT_EQ(store.messageHandler(), &installed);
	store.setDefaultMessageHandler();
	EXPECT_NE(store.messageHandler(), &installed);
	store.setMessageHandler(nullptr);	// same as the default
	EXPECT_NE(store.messageHandler(), nullptr);
}


TEST(MessageHandlerStore, MessageFunctionsDoNotFilter) {
	// a derived handler sees every message, also those the base class would drop
	RecordingHandler rec;
	KOR::MessageHandlerStore::instance().setMessageHandler(&rec);
	KOR::message("deep", KOR::MSG_PROGRESS, nullptr, 99);
	KOR::message(KOR::FormatText("deep %1").arg(2), KOR::MSG_WARNING, nullptr, 99);
	KOR::message("odd type", static_cast<KOR::msg_type_t>(6), nullptr, 1);
	ASSERT_EQ(rec.m_records.size(), 3u);
	EXPECT_EQ(rec.m_records[1].text, "deep 2");
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
}


TEST(MessageHandlerThreads, OnlyTheMasterThreadWrites) {
	RecordingHandler rec;
	KOR::MessageHandlerStore::instance().setMessageHandler(&rec);
	omp_set_dynamic(0);
	int teamSize = 0;
#pragma omp parallel num_threads(4)
	{
#pragma omp single
		teamSize = omp_get_num_threads();
		KOR::message("plain", KOR::MSG_ERROR, nullptr, 1);
		KOR::message(KOR::FormatText("formatted %1").arg(omp_get_thread_num()), KOR::MSG_ERROR, nullptr, 1);
	}
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
	if (teamSize < 2)
		GTEST_SKIP() << "no parallel team available";
	ASSERT_EQ(rec.m_records.size(), 2u);
	EXPECT_EQ(rec.m_records[0].thread, 0);
	EXPECT_EQ(rec.m_records[1].thread, 0);
	EXPECT_EQ(rec.m_records[1].text, "formatted 0");
}


// *** Indentation guard ***

/*! Records messages without any lock of its own and counts calls that overlap: writes one
	character at a time with a yield in between, so that two threads inside msg() at once
	would interleave their texts or be caught by the overlap counter. Makes the default
	handler current in its destructor while its own records still exist.
*/
class UnguardedHandler : public KOR::MessageHandler {
public:
	~UnguardedHandler() override {
		if (KOR::MessageHandlerStore::instance().messageHandler() == this)
			KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
	}
	void msg(const std::string & text, KOR::msg_type_t, const char *, int) override {
		if (m_inside.fetch_add(1) != 0)
			++m_overlaps;
		std::string copy;
		for (char c : text) {
			copy += c;
			std::this_thread::yield();
		}
		m_texts.push_back(copy);
		m_inside.fetch_sub(1);
	}
	std::vector<std::string>	m_texts;
	std::atomic<int>			m_inside{0};
	std::atomic<int>			m_overlaps{0};
};

/*! The text of message m of thread t: its own name repeated, so that a torn text shows. */
std::string threadMessage(int t, int m) {
	std::string name = "t" + std::to_string(t) + "m" + std::to_string(m) + ";";
	std::string text;
	for (int i = 0; i < 8; ++i)
		text += name;
	return text;
}

TEST(MessageHandlerThreads, MessagesOfSeveralThreadsArriveWholeWhileTheHandlerIsSwitched) {
	const int THREADS = 4;
	const int MESSAGES = 150;
	UnguardedHandler a;
	UnguardedHandler b;
	std::atomic<bool> running{true};
	std::vector<std::thread> senders;
	for (int t = 0; t < THREADS; ++t) {
		senders.emplace_back([t]() {
			for (int m = 0; m < MESSAGES; ++m) {
				if (m % 2 == 0)
					KOR::message(threadMessage(t, m), KOR::MSG_PROGRESS, "[sender]", 100);
				else
					KOR::message(KOR::FormatText("%1").arg(threadMessage(t, m)), KOR::MSG_PROGRESS, "[sender]", 100);
			}
		});
	}
	// the handler is switched, and short-lived handlers come and go, while the threads send
	// (level 100: what reaches the default handler in between is filtered out there)
	std::thread switcher([&]() {
		int i = 0;
		while (running) {
			if (i % 3 == 2) {
				UnguardedHandler shortLived;
				KOR::MessageHandlerStore::instance().setMessageHandler(&shortLived);
				std::this_thread::yield();
			}
			else
				KOR::MessageHandlerStore::instance().setMessageHandler(i % 3 == 0 ? &a : &b);
			++i;
		}
	});
	for (std::thread & s : senders)
		s.join();
	running = false;
	switcher.join();
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();

	EXPECT_EQ(a.m_overlaps.load(), 0);
	EXPECT_EQ(b.m_overlaps.load(), 0);
	std::vector<std::string> all = a.m_texts;
	all.insert(all.end(), b.m_texts.begin(), b.m_texts.end());
	std::sort(all.begin(), all.end());
	for (const std::string & text : all) {
		std::string name = text.substr(0, text.find(';') + 1);
		std::string whole;
		for (int i = 0; i < 8; ++i)
			whole += name;
		EXPECT_EQ(text, whole);
	}
	// no message was delivered twice (some reached the short-lived handlers)
	EXPECT_TRUE(std::adjacent_find(all.begin(), all.end()) == all.end());
	EXPECT_LE(all.size(), static_cast<std::size_t>(THREADS*MESSAGES));
}

TEST(MessageHandlerThreads, AnExceptionStackComesOutAsOneBlock) {
	UnguardedHandler rec;
	KOR::MessageHandlerStore::instance().setMessageHandler(&rec);
	KOR::Exception inner("stack inner", "[inner]");
	KOR::Exception middle(inner, "stack middle", "[middle]");
	KOR::Exception outer(middle, "stack outer", "[outer]");
	const int STACKS = 40;
	std::thread writer([&]() {
		for (int i = 0; i < STACKS; ++i)
			outer.writeMessageStackToError();
	});
	std::thread other([]() {
		for (int m = 0; m < 3*STACKS; ++m)
			KOR::message(threadMessage(9, m), KOR::MSG_PROGRESS, "[other]", 100);
	});
	writer.join();
	other.join();
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();

	ASSERT_EQ(rec.m_texts.size(), static_cast<std::size_t>(3*STACKS + 3*STACKS));
	int stacks = 0;
	for (std::size_t i = 0; i < rec.m_texts.size(); ++i) {
		if (rec.m_texts[i] != "stack inner")
			continue;
		ASSERT_LT(i + 2, rec.m_texts.size());
		EXPECT_EQ(rec.m_texts[i + 1], "stack middle");
		EXPECT_EQ(rec.m_texts[i + 2], "stack outer");
		++stacks;
	}
	EXPECT_EQ(stacks, STACKS);
}

TEST(IndentationGuard, RaisesForItsScopeAlsoWhenAnExceptionLeaves) {
	KOR::MessageHandler h;
	KOR::MessageHandlerStore::instance().setMessageHandler(&h);
	{
		KOR::IndentationGuard g1;
		EXPECT_EQ(h.indentation(), 1);
		{
			KOR::IndentationGuard g2;
			EXPECT_EQ(h.indentation(), 2);
		}
		EXPECT_EQ(h.indentation(), 1);
	}
	EXPECT_EQ(h.indentation(), 0);
	try {
		KOR::IndentationGuard g;
		EXPECT_EQ(h.indentation(), 1);
		throw std::runtime_error("leave the scope");
	}
	catch (std::runtime_error &) {}
	EXPECT_EQ(h.indentation(), 0);

	omp_set_dynamic(0);
#pragma omp parallel num_threads(4)
	{
		KOR::IndentationGuard g;	// only the master thread raises
#pragma omp barrier
#pragma omp master
		EXPECT_EQ(h.indentation(), 1);
#pragma omp barrier
	}
	EXPECT_EQ(h.indentation(), 0);
	KOR::MessageHandlerStore::instance().setDefaultMessageHandler();
}


// *** Process exit ***

namespace {

/*! Sends a message from its destructor, which runs at process exit after the holder's. */
struct LateSender {
	~LateSender() {
		KOR::message("late message", KOR::MSG_ERROR, "[LateSender::~LateSender]", 1);
		KOR::message(KOR::FormatText("late %1").arg(2), KOR::MSG_ERROR, nullptr, 1);
	}
};

void sendLateMessageAtExit() {
	static LateSender late;	// constructed before the holder, so destroyed after it
	KOR::message("first message\n", KOR::MSG_PROGRESS, nullptr, 1);
	std::exit(0);
}

} // namespace

TEST(MessageHandlerExitDeathTest, MessagesAfterTheHolderIsGoneAreDropped) {
	// a fresh process, in which the holder does not exist yet
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(sendLateMessageAtExit(), ::testing::ExitedWithCode(0), "");
}
