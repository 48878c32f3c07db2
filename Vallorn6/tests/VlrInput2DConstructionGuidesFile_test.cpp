/*	The guides file of the two-dimensional construction input: what is written, what is read back,
	and broken files that must leave the guides as they were.
*/
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "VlrInput2DConstructionGuidesFile.h"

namespace {

using namespace VlrInput2DConstructionGuidesFile;

// The open is checked with EXPECT_TRUE because gtest's ASSERT macros return without a value and so
// cannot be used in a function that returns one. After a failed open the test goes on with an
// empty array and fails again at its comparison.
QByteArray readAll(const QString & fileName) {
	QFile f(fileName);
	EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fileName.toStdString();
	return f.readAll();
}

TEST(GuidesFileTest, writesBothSectionsEvenWhenEmptyAndLoadingThatClearsTheGuides) {
	EXPECT_EQ(documentText(Guides()),
			  QByteArray("<!DOCTYPE helper_lines>\n<helperLines version=\"1\">\n  <horizontal/>\n  <vertical/>\n"
						 "</helperLines>\n"));
	Guides g;
	g.horizontal = {1.0};
	// Starts at 7 so that the 0 checked below can only come from parse() setting it.
	unsigned int skipped = 7;
	QString error;
	ASSERT_TRUE(parse(documentText(Guides()), g, skipped, error));
	EXPECT_TRUE(g.horizontal.empty());
	EXPECT_TRUE(g.vertical.empty());
	EXPECT_EQ(skipped, 0u);
}

TEST(GuidesFileTest, roundTripKeeps16DigitsAndOrderOfWritingIsTheListOrder) {
	QTemporaryDir dir;
	Guides g;
	// Deliberately unsorted, and 1/3 needs more than 16 digits: the file must show this order and
	// the rounded digits, while read() returns the positions in ascending order.
	g.horizontal = {1.0 / 3.0, 0.1, -2.5e-7};
	g.vertical = {999999.123456789, 0};
	const QString name = dir.filePath("lines.hlml");
	QString error;
	ASSERT_TRUE(write(name, g, error)) << error.toStdString();
	QByteArray text = readAll(name);
	EXPECT_TRUE(text.contains("<line pos=\"0.3333333333333333\"/>"));
	EXPECT_TRUE(text.contains("<line pos=\"0.1\"/>"));
	// 1/3 stands before 0.1 in the text as in the list, so write() does not sort; the sorting
	// belongs to reading.
	EXPECT_LT(text.indexOf("0.3333"), text.indexOf("\"0.1\""));
	EXPECT_FALSE(text.startsWith("<?xml"));

	Guides back;
	unsigned int skipped = 0;
	ASSERT_TRUE(read(name, back, skipped, error));
	// read back sorted
	ASSERT_EQ(back.horizontal.size(), 3u);
	EXPECT_EQ(back.horizontal[0], -2.5e-7);
	EXPECT_EQ(back.horizontal[1], 0.1);
	// Sixteen significant digits do not bring back every double to the last bit, so this value is
	// compared with a tolerance and not with EXPECT_EQ.
	EXPECT_NEAR(back.horizontal[2], 1.0 / 3.0, 1e-16);
	ASSERT_EQ(back.vertical.size(), 2u);
	EXPECT_NEAR(back.vertical[1], 999999.123456789, 1e-9);
}

TEST(GuidesFileTest, extensionIsAppendedOnlyWhenMissing) {
	EXPECT_EQ(withExtension("/tmp/lines"), QString("/tmp/lines.hlml"));
	EXPECT_EQ(withExtension("/tmp/lines.HLML"), QString("/tmp/lines.HLML"));
	// The dot in the directory name a.b does not count as an extension; the line above shows that
	// the case of an existing one is ignored and kept.
	EXPECT_EQ(withExtension("/tmp/a.b/lines"), QString("/tmp/a.b/lines.hlml"));
}

struct ReadCase {
	const char *		name;
	const char *		text;
	std::vector<double>	horizontal;
	std::vector<double>	vertical;
	unsigned int		skipped;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ReadCase;
// without it a failure prints the raw bytes of the struct.
void PrintTo(const ReadCase & c, std::ostream * os) {
	*os << c.name;
}

class GuidesReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GuidesReadTest, positionsSortedAndBadOnesCounted) {
	const ReadCase & c = GetParam();
	Guides g;
	unsigned int skipped = 99;
	QString error;
	ASSERT_TRUE(parse(QByteArray(c.text), g, skipped, error)) << error.toStdString();
	EXPECT_EQ(g.horizontal, c.horizontal);
	EXPECT_EQ(g.vertical, c.vertical);
	EXPECT_EQ(skipped, c.skipped);
}

// In nonFiniteAndHuge five of seven lines are counted as skipped: nan, inf, -inf, 1e9 and the one
// without pos; -1000000 is still accepted. Elements of another name and a second section of the
// same kind are passed over without being counted.
INSTANTIATE_TEST_SUITE_P(
	Files, GuidesReadTest,
	::testing::Values(
		ReadCase{"abcSkipped",
				 "<helperLines><vertical><line pos=\"2.5\"/><line pos=\"0.5\"/><line pos=\"abc\"/></vertical>"
				 "</helperLines>",
				 {}, {0.5, 2.5}, 1},
		ReadCase{"onlyFirstSection",
				 "<helperLines><horizontal><line pos=\"1\"/></horizontal><horizontal><line pos=\"2\"/></horizontal>"
				 "</helperLines>",
				 {1}, {}, 0},
		ReadCase{"nonFiniteAndHuge",
				 "<helperLines><horizontal><line pos=\"nan\"/><line pos=\"inf\"/><line pos=\"-inf\"/>"
				 "<line pos=\"1e9\"/><line pos=\"-1000000\"/><line/><line pos=\"3\"/></horizontal></helperLines>",
				 {-1000000, 3}, {}, 5},
		ReadCase{"otherElementsIgnored",
				 "<helperLines version=\"7\"><horizontal><guide pos=\"5\"/><line pos=\"4\"/></horizontal>"
				 "<other/></helperLines>",
				 {4}, {}, 0},
		ReadCase{"noSections", "<helperLines/>", {}, {}, 0}),
	[](const ::testing::TestParamInfo<ReadCase> & info) { return std::string(info.param.name); });


struct BrokenCase {
	const char *	name;
	const char *	text;
	const char *	messageStart;
};

void PrintTo(const BrokenCase & c, std::ostream * os) {
	*os << c.name;
}

class GuidesBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(GuidesBrokenTest, refusedWithMessageAndGuidesUnchanged) {
	const BrokenCase & c = GetParam();
	Guides g;
	// Both lists and the counter get values of their own, so a parse() that clears or fills any of
	// them before it finds the error is noticed.
	g.horizontal = {1.5};
	g.vertical = {2.5};
	unsigned int skipped = 42;
	QString error;
	EXPECT_FALSE(parse(QByteArray(c.text), g, skipped, error));
	EXPECT_TRUE(error.startsWith(c.messageStart)) << error.toStdString();
	EXPECT_EQ(g.horizontal, std::vector<double>{1.5});
	EXPECT_EQ(g.vertical, std::vector<double>{2.5});
	EXPECT_EQ(skipped, 42u);
}

// The expected texts end before the column number, which is left to the XML parser; for the empty
// text the line is left open too.
INSTANTIATE_TEST_SUITE_P(
	Files, GuidesBrokenTest,
	::testing::Values(BrokenCase{"badRoot", "<HelperLines/>", "Invalid root element. Expected 'helperLines'."},
					  BrokenCase{"cutOff", "<helperLines><horizontal><line pos=\"1\"",
								 "Invalid file format at line 1, column "},
					  BrokenCase{"empty", "", "Invalid file format at line "},
					  BrokenCase{"notXml", "abc", "Invalid file format at line 1, column "}),
	[](const ::testing::TestParamInfo<BrokenCase> & info) { return std::string(info.param.name); });


TEST(GuidesFileTest, missingFileAndUnwritableFileGiveTheirMessagesAndTheOldFileStays) {
	QTemporaryDir dir;
	Guides g;
	unsigned int skipped = 0;
	QString error;
	EXPECT_FALSE(read(dir.filePath("none.hlml"), g, skipped, error));
	EXPECT_EQ(error, "Cannot open file:\n" + dir.filePath("none.hlml"));

	// a directory as file name, a file below a plain file
	g.horizontal = {1};
	EXPECT_FALSE(write(dir.path(), g, error));
	EXPECT_EQ(error, "Cannot open file for writing:\n" + dir.path());
	{
		// The inner block closes the file, so "plain" exists as an ordinary file before a path
		// below it is tried.
		QFile f(dir.filePath("plain"));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	}
	EXPECT_FALSE(write(dir.filePath("plain/lines.hlml"), g, error));
	EXPECT_EQ(error, "Cannot open file for writing:\n" + dir.filePath("plain/lines.hlml"));
}

TEST(GuidesFileTest, failedWriteLeavesTheOldFileByteIdentical) {
	QTemporaryDir dir;
	const QString sub = dir.filePath("ro");
	ASSERT_TRUE(QDir().mkdir(sub));
	const QString name = sub + "/old.hlml";
	{
		QFile f(name);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("old contents");
	}
	// The directory loses its write right, not old.hlml. Opening the old file in place would still
	// work; creating a new file beside it does not.
	QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
	Guides g;
	g.horizontal = {1};
	QString error;
	const bool written = write(name, g, error);
	// Restored before any check or skip can leave the test, because QTemporaryDir cannot delete a
	// file from a directory without write permission.
	QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	if (written)
		GTEST_SKIP() << "running with rights that ignore directory permissions";
	EXPECT_EQ(error, "Cannot open file for writing:\n" + name);
	EXPECT_EQ(readAll(name), QByteArray("old contents"));
}

TEST(GuidesFileTest, skippedNoteNamesTheCount) {
	EXPECT_TRUE(skippedText(0).isEmpty());
	// Just the start is compared, which leaves the ending of "position" and the rest of the
	// sentence free.
	EXPECT_TRUE(skippedText(3).startsWith("3 guide position"));
}

} // namespace
