/*	Tests of opening and closing the message handler's log file. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KOR_MessageHandler.h"
#include "KOR_Path.h"

#include <VallornTestSupport.h>

namespace fs = std::filesystem;

namespace {

/*! Handler without time stamps, so that log lines can be compared exactly. */
class PlainLogHandler : public KOR::MessageHandler {
public:
	PlainLogHandler() { m_timeFormat.clear(); }
};

/*! Log line of a warning as the handler writes it (no time stamp, id column of 40). */
std::string warningLine(const std::string & id, const std::string & text) {
	std::string column = id;
	column.resize(40, ' ');
	return "[Warning ]\t" + column + "\t" + text + "\n";
}

/*! Log files in a fresh temporary directory. */
class LogFileTest : public ::testing::Test {
protected:
	std::string logName(const std::string & name) const { return m_dir.path(name); }
	static std::string content(const std::string & name) { return VallornTest::TempDir::readFile(name); }
	VallornTest::TempDir m_dir{"kor_logfile_test"};
};

} // namespace


TEST_F(LogFileTest, NoLogFileWanted) {
	PlainLogHandler h;
	std::string err = "untouched";
	EXPECT_TRUE(h.openLogFile("", false, err));
	EXPECT_EQ(err, "untouched");

	h.setLogfileVerbosityLevel(0);
	const std::string name = logName("screenlog.txt");
	EXPECT_TRUE(h.openLogFile(name, false, err));
	h.msg("not logged", KOR::MSG_ERROR, "[Test]", 1);
	EXPECT_FALSE(fs::exists(name));
}

TEST_F(LogFileTest, TruncateStartsEmpty) {
	const std::string name = m_dir.writeFile("screenlog.txt", "previous run\n");
	PlainLogHandler h;
	std::string err;
	ASSERT_TRUE(h.openLogFile(name, false, err));
	EXPECT_EQ(content(name), "");
	h.msg("Something odd", KOR::MSG_WARNING, "[Solver::run]", 1);
	// written and flushed at once
	EXPECT_EQ(content(name), warningLine("[Solver::run]", "Something odd"));
}

TEST_F(LogFileTest, AppendWritesSeparatorBetweenBlankLines) {
	const std::string name = m_dir.writeFile("screenlog.txt", "previous run\n");
	PlainLogHandler h;
	std::string err;
	ASSERT_TRUE(h.openLogFile(name, true, err));
	h.msg("second run", KOR::MSG_WARNING, "[Test]", 1);
	EXPECT_EQ(content(name), "previous run\n"
							 "\n----------- continued -------------\n\n" +
							 warningLine("[Test]", "second run"));
}

TEST_F(LogFileTest, UnopenableFileReportsAndConsoleContinues) {
	// the error text holds the name exactly as passed in
	const std::string name = " " + logName("no/such/dir/screenlog.txt");
	PlainLogHandler h;
	std::string err;
	EXPECT_FALSE(h.openLogFile(name, false, err));
	EXPECT_EQ(err, "Cannot open/create logfile '" + name + "'.");
	EXPECT_FALSE(fs::exists(KOR::Path(name).str()));
	h.msg("console only", KOR::MSG_WARNING, "[Test]", 1); // must not crash
	h.closeLogFile();
	EXPECT_FALSE(h.openLogFile(name, true, err));
}

TEST_F(LogFileTest, NameIsNormalisedAsPath) {
	const std::string name = logName("log.txt");
	std::string messy = "  " + name + "\t";
	for (char & c : messy)
		if (c == '/')
			c = '\\';
	PlainLogHandler h;
	std::string err;
	ASSERT_TRUE(h.openLogFile(messy, false, err));
	h.msg("x", KOR::MSG_WARNING, "[Test]", 1);
	EXPECT_EQ(content(name), warningLine("[Test]", "x"));
}

TEST_F(LogFileTest, CloseAndReopen) {
	const std::string first = logName("first.txt");
	const std::string second = logName("second.txt");
	PlainLogHandler h;
	std::string err;
	ASSERT_TRUE(h.openLogFile(first, false, err));
	h.msg("one", KOR::MSG_WARNING, "[Test]", 1);
	// opening another file closes the first
	ASSERT_TRUE(h.openLogFile(second, false, err));
	h.msg("two", KOR::MSG_WARNING, "[Test]", 1);
	h.closeLogFile();
	h.msg("three", KOR::MSG_WARNING, "[Test]", 1);
	h.closeLogFile(); // closing twice is harmless
	EXPECT_EQ(content(first), warningLine("[Test]", "one"));
	EXPECT_EQ(content(second), warningLine("[Test]", "two"));
}

TEST_F(LogFileTest, DestructorClosesTheFile) {
	const std::string name = logName("screenlog.txt");
	{
		PlainLogHandler h;
		std::string err;
		ASSERT_TRUE(h.openLogFile(name, false, err));
		h.msg("last words", KOR::MSG_ERROR, "[Test]", 1);
	}
	// the file can be opened for appending by the next run
	PlainLogHandler next;
	std::string err;
	ASSERT_TRUE(next.openLogFile(name, true, err));
	const std::string text = content(name);
	EXPECT_NE(text.find("last words\n"), std::string::npos);
	EXPECT_NE(text.find("----------- continued -------------"), std::string::npos);
}
