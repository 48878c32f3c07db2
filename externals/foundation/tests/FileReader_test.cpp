/*	Tests of KOR::FileReader: line ends, chunking, byte-order marks, markers, limits and errors. */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FileReader.h"
#include "KOR_MessageHandler.h"
#include "KOR_Path.h"

#include <VallornTestSupport.h>

using VallornTest::expectKORException;

using KOR::FileReader;
using KOR::Path;
using Lines = std::vector<std::string>;

namespace {

/*! Processor that throws on a chosen line. */
class FailingProcessor : public KOR::AbstractFileReaderDataProcessor {
public:
	FailingProcessor(int failAt, bool korException) : m_failAt(failAt), m_kor(korException) {}
	void processLine(const std::string & line) override {
		if (++m_count == m_failAt) {
			if (m_kor)
				throw KOR::Exception("Bad record '" + line + "'.", "[Test::processLine]");
			throw std::runtime_error("record failure");
		}
	}
	int lineCount() const override { return m_count; }
private:
	int		m_count = 0;
	int		m_failAt;
	bool	m_kor;
};

/*! Processor that keeps no count. */
class UncountedProcessor : public KOR::AbstractFileReaderDataProcessor {
public:
	void processLine(const std::string & line) override { lines.push_back(line); }
	int lineCount() const override { return -1; }
	Lines lines;
};

/*! Notifier that records its calls. */
class RecordingNotifier : public KOR::ProgressNotifier {
public:
	void notify(double fraction) override { fractions.push_back(fraction); }
	void notify() override { ++plain; }
	std::vector<double> fractions;
	int plain = 0;
};

/*! Files in a fresh temporary directory. */
class FileReaderTest : public ::testing::Test {
protected:
	/*! Writes the bytes into a new file and returns its path. */
	Path file(const std::string & name, const std::string & content) const {
		return Path(m_dir.writeFile(name, content));
	}
	VallornTest::TempDir m_dir{"kor_filereader_test"};
};

/*! Lines of the text through the line loop with the given chunk size. */
Lines loopLines(const std::string & content, unsigned int chunkSize, std::int64_t * result = nullptr) {
	std::istringstream in(content);
	Lines lines;
	KOR::FileReaderDataProcessorLinesVector proc(&lines);
	std::int64_t r = FileReader::readFunct(in, &proc, chunkSize, Lines(), 0, nullptr, 0);
	if (result != nullptr)
		*result = r;
	return lines;
}

} // namespace


TEST(FileReaderLineEnds, Table) {
	struct Case { std::string content; Lines lines; };
	const Case cases[] = {
		{ "a\nb\n",				{ "a", "b" } },
		{ "a\r\nb\r\n",			{ "a", "b" } },
		{ "a\rb\r",				{ "a", "b" } },
		{ "a\n\rb\n\r",			{ "a", "b" } },		// LF CR is one line end
		{ "a\n\nb\n",			{ "a", "b" } },		// LF LF is one line end
		{ "a\r\n\r\nb\r\n",		{ "a", "", "b" } },	// CR LF CR LF: one empty line
		{ "a\n\n\nb\n",			{ "a", "", "b" } },	// three line-end bytes: one empty line
		{ "  x\ty  \n",			{ "  x\ty  " } },	// lines are not trimmed
		{ "",					{} },
		{ "\n",					{ "" } },
		// text behind the last line end is the last line
		{ "a\nb",				{ "a", "b" } },
		{ "a\r\nlast",			{ "a", "last" } },
		{ "single",				{ "single" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(::testing::PrintToString(c.content));
		std::int64_t result = -2;
		EXPECT_EQ(loopLines(c.content, 4096, &result), c.lines);
		EXPECT_EQ(result, static_cast<std::int64_t>(c.content.size())); // end of stream
	}
}

TEST(FileReaderLineEnds, LfAndCrLfFilesGiveTheSameLines) {
	const std::string lf = "Header line\n1\t2\t3\n4\t5\t6\nend";
	std::string crlf;
	for (char c : lf) {
		if (c == '\n')
			crlf += '\r';
		crlf += c;
	}
	EXPECT_EQ(loopLines(lf, 4096), loopLines(crlf, 4096));
	EXPECT_EQ(loopLines(crlf, 4096), (Lines{ "Header line", "1\t2\t3", "4\t5\t6", "end" }));
}

TEST(FileReaderLineEnds, ResultDoesNotDependOnChunkSize) {
	const std::string content = "first\r\nsecond\r\n\r\nfourth\n\rfifth\r\r\r\nlast";
	const Lines expected = loopLines(content, 4096);
	EXPECT_EQ(expected, (Lines{ "first", "second", "", "fourth", "fifth", "", "last" }));
	for (unsigned int chunk : { 1u, 2u, 3u, 5u, 6u, 7u, 13u, 64u }) {
		SCOPED_TRACE(chunk);
		std::int64_t result = 0;
		EXPECT_EQ(loopLines(content, chunk, &result), expected);
		EXPECT_EQ(result, static_cast<std::int64_t>(content.size()));
	}
}

TEST(FileReaderLineEnds, StartInsideALineEnd) {
	// starting on the LF of a CR LF pair: that LF completes the line end before
	std::istringstream in("a\r\nb\nc");
	in.seekg(2);
	Lines lines;
	KOR::FileReaderDataProcessorLinesVector proc(&lines);
	EXPECT_EQ(FileReader::readFunct(in, &proc, 4096, Lines(), 0, nullptr, 0), 6);
	EXPECT_EQ(lines, (Lines{ "b", "c" }));
}

TEST(FileReaderLoop, Errors) {
	const char * const ID = "[FileReader::readFunct]";
	std::istringstream in("a\nb\nc\n");
	expectKORException([&]{ FileReader::readFunct(in, nullptr, 16, Lines(), 0, nullptr, 0); },
					   "Data processor not valid", ID);
	Lines lines;
	KOR::FileReaderDataProcessorLinesVector proc(&lines);
	std::istringstream failed("x");
	failed.setstate(std::ios_base::failbit);
	expectKORException([&]{ FileReader::readFunct(failed, &proc, 16, Lines(), 0, nullptr, 0); },
					   "Invalid input stream state", ID);
	// processor errors: a KOR::Exception gets a message added, others become one
	FailingProcessor korFail(2, true);
	const KOR::Exception korEx = expectKORException([&]{ FileReader::readFunct(in, &korFail, 16, Lines(), 0, nullptr, 0); },
													"Error reading file.", ID);
	ASSERT_EQ(korEx.messageStack().size(), 2u);
	EXPECT_EQ(korEx.messageStack()[0].m_what, "Bad record 'b'.");
	std::istringstream in2("a\nb\n");
	FailingProcessor stdFail(1, false);
	const KOR::Exception stdEx = expectKORException([&]{ FileReader::readFunct(in2, &stdFail, 16, Lines(), 0, nullptr, 0); },
													"record failure", ID);
	EXPECT_EQ(stdEx.messageStack().size(), 1u);
}

TEST(FileReaderLoop, LineLimitCountsFromProcessorState) {
	const std::string content = "l1\r\nl2\r\nl3\r\nl4\r\n";
	for (unsigned int chunk : { 1u, 4u, 6u, 4096u }) {
		SCOPED_TRACE(chunk);
		std::istringstream in(content);
		Lines lines = { "already there" };
		KOR::FileReaderDataProcessorLinesVector proc(&lines);
		// the limit counts on top of what the processor holds
		std::int64_t r = FileReader::readFunct(in, &proc, chunk, Lines(), 2, nullptr, 0);
		EXPECT_EQ(lines, (Lines{ "already there", "l1", "l2" }));
		EXPECT_EQ(r, 8); // behind both bytes of the second line end
	}
	// a processor without count is not limited
	std::istringstream in(content);
	UncountedProcessor uncounted;
	FileReader::readFunct(in, &uncounted, 4096, Lines(), 1, nullptr, 0);
	EXPECT_EQ(uncounted.lines.size(), 4u);
}

TEST(FileReaderLoop, Progress) {
	const std::string content = "aa\nbb\ncc\ndd";
	std::istringstream in(content);
	Lines lines;
	KOR::FileReaderDataProcessorLinesVector proc(&lines);
	RecordingNotifier notifier;
	FileReader::readFunct(in, &proc, 4, Lines(), 0, &notifier, static_cast<std::int64_t>(content.size()));
	ASSERT_EQ(notifier.fractions.size(), 4u); // after every line, the last one included
	for (std::size_t i = 1; i < notifier.fractions.size(); ++i)
		EXPECT_LE(notifier.fractions[i-1], notifier.fractions[i]);
	EXPECT_DOUBLE_EQ(notifier.fractions.back(), 1.0);
	EXPECT_EQ(notifier.plain, 0);

	std::istringstream in2(content);
	RecordingNotifier noTotal;
	FileReader::readFunct(in2, &proc, 4, Lines(), 0, &noTotal, 0);
	EXPECT_TRUE(noTotal.fractions.empty());
	EXPECT_EQ(noTotal.plain, 4);
}


// *** Whole files ***

TEST_F(FileReaderTest, ReadAllLinesAndByteOrderMark) {
	const std::string content = "\xEF\xBB\xBF" "first\r\nsecond\r\nthird";
	Path p = file("bom.txt", content);
	Lines lines;
	EXPECT_EQ(FileReader::readAllLines(p, lines), static_cast<std::int64_t>(content.size()));
	EXPECT_EQ(lines, (Lines{ "first", "second", "third" }));

	// a start offset inside the mark still starts behind it
	lines.clear();
	FileReader::readAllLines(p, lines, Lines(), 2);
	EXPECT_EQ(lines, (Lines{ "first", "second", "third" }));
	// a larger offset wins
	lines.clear();
	FileReader::readAllLines(p, lines, Lines(), 10);
	EXPECT_EQ(lines, (Lines{ "second", "third" }));
}

TEST(FileReaderByteOrderMarks, Table) {
	struct Case { std::vector<unsigned char> b; unsigned int length; };
	const Case cases[] = {
		{ {0xEF, 0xBB, 0xBF, 'a'}, 3 },  { {0xFE, 0xFF, 0, 'a'}, 2 },     { {0xFF, 0xFE, 'a', 0}, 2 },
		{ {0xFF, 0xFE, 0, 0}, 4 },       { {0, 0, 0xFE, 0xFF}, 4 },       { {0x2B, 0x2F, 0x76, 0x38}, 4 },
		{ {0x2B, 0x2F, 0x76, 0x41}, 0 }, { {0xF7, 0x64, 0x4C, 'a'}, 3 },  { {0xDD, 0x73, 0x66, 0x73}, 4 },
		{ {0x0E, 0xFE, 0xFF, 'a'}, 3 },  { {0xFB, 0xEE, 0x28, 0xFF}, 4 }, { {0xFB, 0xEE, 0x28, 'a'}, 3 },
		{ {0x84, 0x31, 0x95, 0x33}, 4 }, { {'a', 'b', 'c', 'd'}, 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(::testing::PrintToString(c.b));
		EXPECT_EQ(FileReader::byteOrderMarkLength(c.b.data()), c.length);
	}
}

TEST_F(FileReaderTest, Markers) {
	const std::string content = "line one\nline two\n  MARK and more\nafter\n";
	Path p = file("marker.txt", content);
	Lines lines;
	std::int64_t r = FileReader::readAllLines(p, lines, Lines{ "MARK" });
	// the marker line is processed; the result is the offset of its line end
	EXPECT_EQ(lines, (Lines{ "line one", "line two", "  MARK and more" }));
	EXPECT_EQ(r, static_cast<std::int64_t>(content.find("more") + 4));
	EXPECT_EQ(content[static_cast<std::size_t>(r)], '\n');

	// a marker after other text does not stop; a second marker of the list does
	Path q = file("marker2.txt", "x MARK\n\tEND\nrest\n");
	lines.clear();
	r = FileReader::readAllLines(q, lines, Lines{ "MARK", "END" });
	EXPECT_EQ(lines, (Lines{ "x MARK", "\tEND" }));
	EXPECT_EQ(r, 11);

	// a marker on a last line without line end: stops at the end of the file
	Path e = file("marker3.txt", "a\nMARK");
	lines.clear();
	EXPECT_EQ(FileReader::readAllLines(e, lines, Lines{ "MARK" }), 6);
	EXPECT_EQ(lines, (Lines{ "a", "MARK" }));
}

TEST_F(FileReaderTest, ReadAllFailures) {
	Path missing(m_dir.path("missing.txt"));
	Lines lines;
	expectKORException([&]{ FileReader::readAllLines(missing, lines); },
					   "Cannot open input file '" + missing.str() + "' for reading", "[FileReader::readAll]");
	Path p = file("data.txt", "r1\nr2\nr3\n");
	FailingProcessor proc(3, true);
	const KOR::Exception ex = expectKORException([&]{ FileReader::readAll(p, &proc); }, "Error reading file.", "");
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(ex.messageStack()[0].m_what, "Bad record 'r3'.");
}


// *** Reader objects ***

TEST_F(FileReaderTest, ReadFirstWithLimit) {
	std::string ten;
	for (int i = 1; i <= 10; ++i)
		ten += "line " + std::to_string(i) + "\r\n";
	FileReader reader(file("ten.txt", ten), 8);
	EXPECT_TRUE(reader.valid());
	EXPECT_EQ(reader.readFirst(3, 0, nullptr), FileReader::READ_LIMIT_REACHED);
	EXPECT_EQ(reader.m_firstLines, (Lines{ "line 1", "line 2", "line 3" }));
	EXPECT_EQ(reader.position(), 24); // behind the third CR LF

	// each call starts again at the file's start
	EXPECT_EQ(reader.readFirst(0, 0, nullptr), FileReader::READ_END_OF_FILE);
	EXPECT_EQ(reader.m_firstLines.size(), 10u);
	EXPECT_EQ(reader.position(), static_cast<std::int64_t>(ten.size()));

	// the data behind the header can be read from the position
	EXPECT_EQ(reader.readFirst(3, 0, nullptr), FileReader::READ_LIMIT_REACHED);
	Lines rest;
	FileReader::readAllLines(reader.filename(), rest, Lines(), reader.position());
	EXPECT_EQ(rest.size(), 7u);
	EXPECT_EQ(rest.front(), "line 4");

	FileReader two(file("two.txt", "a\nb\n"), 4096);
	EXPECT_EQ(two.readFirst(3, 0, nullptr), FileReader::READ_END_OF_FILE);
	EXPECT_EQ(two.m_firstLines, (Lines{ "a", "b" }));

	// the last line without line end is not lost
	FileReader noEnd(file("noend.txt", "a\nb\nlast"), 4096);
	RecordingNotifier notifier;
	EXPECT_EQ(noEnd.readFirst(0, 0, &notifier), FileReader::READ_END_OF_FILE);
	EXPECT_EQ(noEnd.m_firstLines, (Lines{ "a", "b", "last" }));
	EXPECT_EQ(notifier.plain, 3); // readFirst reports without a total
}

TEST_F(FileReaderTest, ReadFirstSkipsBytes) {
	FileReader reader(file("hdr.bin", "HEADER01line a\nline b\n"), 4096);
	EXPECT_EQ(reader.readFirst(0, 8, nullptr), FileReader::READ_END_OF_FILE);
	EXPECT_EQ(reader.m_firstLines, (Lines{ "line a", "line b" }));

	FileReader bom(file("bom.txt", "\xEF\xBB\xBFx\ny\n"), 4096);
	EXPECT_EQ(bom.readFirst(0, 1, nullptr), FileReader::READ_END_OF_FILE);
	EXPECT_EQ(bom.m_firstLines, (Lines{ "x", "y" })); // the mark counts into the skipped bytes

	VallornTest::CapturingMessageHandler handler;
	Path shortFile = file("short.txt", "0123456789");
	FileReader tooShort(shortFile, 4096);
	EXPECT_EQ(tooShort.readFirst(0, 16, nullptr), FileReader::READ_END_OF_FILE);
	EXPECT_EQ(tooShort.position(), -1);
	ASSERT_EQ(handler.entries.size(), 1u);
	EXPECT_EQ(handler.entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(handler.entries[0].text, "No further content after reading 16 first bytes of file: " + shortFile.str());
	EXPECT_EQ(handler.entries[0].id, "[FileReader::readFirst]");
}

TEST_F(FileReaderTest, ReadFirstErrors) {
	const char * const ID = "[FileReader::readFirst]";
	Path missing(m_dir.path("missing.txt"));
	FileReader none(missing, 4096);
	EXPECT_FALSE(none.valid());
	expectKORException([&]{ none.readFirst(0, 0, nullptr); }, "Cannot open input file: " + missing.str(), ID);

	Path tiny = file("tiny.txt", "ab\n");
	FileReader small(tiny, 4096);
	const KOR::Exception ex = expectKORException([&]{ small.readFirst(0, 0, nullptr); },
												 "Error reading file header from file: " + tiny.str() + ".", ID);
	ASSERT_EQ(ex.messageStack().size(), 2u);
	EXPECT_EQ(ex.messageStack()[0].m_what, "Error reading requested number of bytes from file.");
	EXPECT_EQ(ex.messageStack()[0].m_where, "[FileReader::firstBytes]");

	// a directory is no file
	FileReader dir(Path(m_dir.m_path.string()), 4096);
	EXPECT_FALSE(dir.valid());
	expectKORException([&]{ dir.firstBytes(2); },
					   "Invalid file path or error opening file for reading.", "[FileReader::firstBytes]");
}

TEST_F(FileReaderTest, FirstBytes) {
	FileReader reader(file("bytes.bin", std::string("\x01\x02\x03\xFF", 4)), 4096);
	EXPECT_EQ(reader.firstBytes(3), (std::vector<unsigned char>{ 1, 2, 3 }));
	EXPECT_EQ(reader.firstBytes(4), (std::vector<unsigned char>{ 1, 2, 3, 255 })); // back at the start
	expectKORException([&]{ reader.firstBytes(5); },
					   "Error reading requested number of bytes from file.", "[FileReader::firstBytes]");
	EXPECT_EQ(reader.firstBytes(1), (std::vector<unsigned char>{ 1 })); // usable after the failure
}
