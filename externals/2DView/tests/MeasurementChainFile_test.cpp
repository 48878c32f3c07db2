/*	Measurement-chain files: writer, reader and the errors of broken files. */
#include <gtest/gtest.h>

#include <QFile>

#include <VallornTestSupport.h>

#include "V2D_MeasurementChainInfo.h"

namespace {

// Builds one chain element. The defaults for direction and type matter for materials too: a
// material is written without edge attributes, so these values must compare equal to what the
// reader leaves in such an element.
MeasurementChainElementInfo element(bool material, int x1, int y1, int x2, int y2, int dir = 2, int type = 4) {
	MeasurementChainElementInfo e;
	e.m_isMaterial = material;
	e.m_xStart = x1; e.m_yStart = y1; e.m_xEnd = x2; e.m_yEnd = y2;
	e.m_edgeDirection = dir;
	e.m_edgeType = type;
	return e;
}


// Converts to UTF-8 and returns the path of the written file, ready to be passed to the reader.
std::string writeFile(VallornTest::TempDir & dir, const std::string & name, const QString & text) {
	return dir.writeFile(name, text.toStdString());
}


// Writes two chains and expects equal ones back in the same order. The edges cover the directions
// 1, 2, 4 and 8 and the types 0 to 3, so a wrong word for one of them breaks the comparison; type
// 4 has its own test.
TEST(MeasurementChainFile, WrittenChainsReadBack) {
	MeasurementChainInfo h;
	h.m_orientation = 1;
	h.m_elements = {element(true, 0, 0, 3, 1), element(false, 0, 2, 1, 2, 1, 0), element(false, 3, 0, 3, 1, 4, 1),
					element(false, 0, 0, 0, 2, 2, 2), element(false, 0, 1, 3, 1, 8, 3)};
	MeasurementChainInfo v;
	v.m_orientation = 2;
	v.m_elements = {element(true, 0, 2, 1, 2)};
	QString text = V2D::writeMeasurementChainFile({h, v});
	EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\""));
	EXPECT_TRUE(text.contains("<VallornProject xmlns=\"urn:vallorn:project:6\">"));
	// Direction 4 and type 1 belong to the third element of the horizontal chain, the one edge
	// here on the right side.
	EXPECT_TRUE(text.contains("<Assignment type=\"Edge\" edgeType=\"Contact\" edgeDirection=\"Right\">"));
	// Pins the layout as well: four more spaces for each nesting level and the four range numbers
	// separated by single blanks.
	EXPECT_TRUE(text.contains("\n        <Assignment type=\"Material\">\n            <Range>0 0 3 1</Range>"));
	VallornTest::TempDir dir;
	std::vector<MeasurementChainInfo> back = V2D::readMeasurementChainFile(
		QString::fromStdString(writeFile(dir, "c.xml", text)));
	// Stops here on a wrong count, since the lines below index the vector.
	ASSERT_EQ(back.size(), 2u);
	EXPECT_EQ(back[0], h);
	EXPECT_EQ(back[1], v);
}


// Type 4 is written as OpenInterface, but the reader also has to accept Unknow, with exactly this
// spelling, for the same type.
TEST(MeasurementChainFile, TypeWordsOfUnknownEdges) {
	MeasurementChainInfo h;
	h.m_elements = {element(false, 0, 0, 3, 0, 4, 4)};
	QString text = V2D::writeMeasurementChainFile({h});
	EXPECT_TRUE(text.contains("edgeType=\"OpenInterface\""));
	// Swaps the word in the finished text, so that the rest of the file stays just as the writer
	// makes it.
	text.replace("OpenInterface", "Unknow");
	VallornTest::TempDir dir;
	auto back = V2D::readMeasurementChainFile(QString::fromStdString(writeFile(dir, "c.xml", text)));
	ASSERT_EQ(back.size(), 1u);
	EXPECT_EQ(back[0].m_elements[0].m_edgeType, 4);
}


const char * const HEAD = "<?xml version=\"1.0\"?>\n<VallornProject>\n";

// A word between the numbers of a range is skipped, not counted: "1 x 2 3 4" still yields 1, 2, 3
// and 4.
TEST(MeasurementChainFile, RangeNumbersAroundAWord) {
	VallornTest::TempDir dir;
	std::string path = dir.writeFile("c.xml", std::string(HEAD) +
		"<MeasurementChain orientation=\"Vertical\">\n<Assignment type=\"Material\"><Range>1 x 2 3 4</Range></Assignment>\n"
		"</MeasurementChain>\n</VallornProject>\n");
	auto back = V2D::readMeasurementChainFile(QString::fromStdString(path));
	ASSERT_EQ(back.size(), 1u);
	EXPECT_EQ(back[0].m_orientation, 2);
	// Also shows that a material read from a file has the same direction and type as the defaults
	// of element().
	EXPECT_EQ(back[0].m_elements[0], element(true, 1, 2, 3, 4));
}


// A damaged or incomplete file and its expected outcome. Either the reader throws with the error
// text, or it returns chains and reports through the damage text; an error case leaves the other
// two expectations unchecked.
struct BrokenFile {
	const char *	name;
	// Text that follows the two header lines, up to the end of the file.
	std::string		body;
	std::string		error;		///< expected error text; empty: no error
	std::size_t		chains;		///< chains returned without error
	std::string		damage;		///< expected damage message
};

void PrintTo(const BrokenFile & c, std::ostream * os) { *os << c.name; }

class BrokenChainFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenChainFile, ErrorWithLineOrPartialImport) {
	const BrokenFile & c = GetParam();
	VallornTest::TempDir dir;
	QString path = QString::fromStdString(dir.writeFile("c.xml", HEAD + c.body));
	// Starts with old text, so that the complete file shows that the reader clears the message and
	// does not just leave it alone.
	QString damage = "old";
	if (!c.error.empty()) {
		// The message is compared as a whole, line number included, so a changed wording breaks
		// these cases.
		std::string what = VallornTest::expectStdException([&]() { V2D::readMeasurementChainFile(path, &damage); });
		EXPECT_EQ(what, c.error);
		return;
	}
	std::vector<MeasurementChainInfo> chains = V2D::readMeasurementChainFile(path, &damage);
	EXPECT_EQ(chains.size(), c.chains);
	EXPECT_EQ(damage.toStdString(), c.damage);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenChainFile, ::testing::Values(
	BrokenFile{"three_numbers",
		"<MeasurementChain orientation=\"Horizontal\">\n<Assignment type=\"Material\">\n<Range>1 2 3</Range>\n</Assignment>\n"
		"</MeasurementChain></VallornProject>",
		"Invalid measurement chain file, line 6: Range '1 2 3' holds fewer than four numbers.", 0, ""},
	BrokenFile{"unknown_word",
		"<MeasurementChain orientation=\"Horizontal\">\n<Assignment type=\"Edge\" edgeType=\"Boundary\" edgeDirection=\"Up\">"
		"<Range>1 2 3 4</Range></Assignment>\n</MeasurementChain></VallornProject>",
		"Invalid measurement chain file, line 4: Interface without direction!", 0, ""},
	BrokenFile{"no_orientation",
		"<MeasurementChain>\n<Assignment type=\"Material\"><Range>1 2 3 4</Range></Assignment>\n</MeasurementChain>"
		"</VallornProject>",
		"Invalid measurement chain file, line 3: Measurement Chain without orientation!", 0, ""},
	BrokenFile{"assignment_before_chain",
		"\n<Assignment type=\"Material\"><Range>1 2 3 4</Range></Assignment>\n</VallornProject>",
		"Invalid measurement chain file, line 4: Assignment outside of a MeasurementChain element.", 0, ""},
	BrokenFile{"cut_off",
		"<MeasurementChain orientation=\"Horizontal\">\n<Assignment type=\"Material\"><Range>0 0 3 1</Range></Assignment>\n"
		"</MeasurementChain>\n<MeasurementChain orientation=\"Vertical\">\n<Assignment type=\"Material\"><Range>0 0",
		"", 2, "The file is damaged after line 7; 2 chains were read."},
	BrokenFile{"complete", "<MeasurementChain orientation=\"Horizontal\"/>\n</VallornProject>\n", "", 1, ""}),
	[](const ::testing::TestParamInfo<BrokenFile> & i) { return std::string(i.param.name); });


// A file that cannot be found raises an exception naming the path, instead of giving an empty list
// that would look like a file without chains.
TEST(MeasurementChainFile, MissingFile) {
	VallornTest::TempDir dir;
	std::string path = dir.path("none.xml");
	EXPECT_EQ(VallornTest::expectStdException([&]() { V2D::readMeasurementChainFile(QString::fromStdString(path)); }),
			  "file not found: " + path);
}

} // namespace
