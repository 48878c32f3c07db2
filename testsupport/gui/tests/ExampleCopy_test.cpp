/*	The copies of shipped examples that tests start from: everything of the example folder
	but the results folder a run in the source tree left beside a project file.
*/
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornTestSupport.h>

namespace {

namespace fs = std::filesystem;

/*! Writes a file below root, with the folders it needs. */
void put(const fs::path & root, const std::string & name, const std::string & content) {
	fs::create_directories((root / name).parent_path());
	std::ofstream(root / name, std::ios::binary) << content;
}

/*! An examples folder as the README's set-up run leaves it: ExteriorWall was run in place. */
class ExampleCopyTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_src = m_work.m_path / "examples";
		put(m_work.m_path, "examples/ExteriorWall/ExteriorWall.v6p", "<project/>");
		put(m_work.m_path, "examples/ExteriorWall/Outdoor.c6b", "climate");
		put(m_work.m_path, "examples/ExteriorWall/ExteriorWall/results/Temperature.v6o", "rows");
		put(m_work.m_path, "examples/ExteriorWall/ExteriorWall/log/summary.txt", "Steps=1");
		// a folder of an example that is no results folder: no project file of its name beside it
		put(m_work.m_path, "examples/ExteriorWall/climate/Indoor.ccd", "indoor");
		put(m_work.m_path, "examples/materials/Brick.m6", "brick");
	}

	VallornTest::TempDir	m_work;
	fs::path				m_src;
};

TEST_F(ExampleCopyTest, CopiesTheExamplesWithoutTheResultsOfARunInPlace) {
	const fs::path target = m_work.m_path / "copy";
	VallornTest::copyExampleTree(m_src, target);
	EXPECT_EQ(VallornTest::TempDir::readFile(target / "ExteriorWall/ExteriorWall.v6p"), "<project/>");
	EXPECT_TRUE(fs::exists(target / "ExteriorWall/Outdoor.c6b"));
	EXPECT_TRUE(fs::exists(target / "ExteriorWall/climate/Indoor.ccd"));
	EXPECT_TRUE(fs::exists(target / "materials/Brick.m6"));
	EXPECT_FALSE(fs::exists(target / "ExteriorWall/ExteriorWall"));
	// the source keeps its results
	EXPECT_TRUE(fs::exists(m_src / "ExteriorWall/ExteriorWall/log/summary.txt"));
}

TEST_F(ExampleCopyTest, OneExampleFolderIsCopiedTheSameWayOverAnEarlierCopy) {
	const fs::path target = m_work.m_path / "copy" / "ExteriorWall";
	put(m_work.m_path, "copy/ExteriorWall/Outdoor.c6b", "old");
	VallornTest::copyExampleTree(m_src / "ExteriorWall", target);
	EXPECT_EQ(VallornTest::TempDir::readFile(target / "Outdoor.c6b"), "climate");
	EXPECT_FALSE(fs::exists(target / "ExteriorWall"));
}

} // namespace
