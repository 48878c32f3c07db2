/*	A shipped example project written by the project file writer runs in the console solver to
	the same results as the original: every result file has the same data rows, and its header
	differs at most in the creation time, the name of the project file and the name of the
	geometry file (which carries a hash of the project file's text); the geometry files
	themselves are equal.

	Each example is copied twice into a temporary folder (with the shared materials folder beside
	it); in the second copy the project file is replaced by the written one, so both projects
	keep their file name and their placeholders resolve the same way. Both runs go at the same
	time, one thread each.
*/
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <VallornExampleCopy.h>
#include <VallornProgressGuard.h>
#include <VallornTestSupport.h>

#include "KOR_StringUtils.h"

#include "VALLORN_Project.h"

namespace fs = std::filesystem;

namespace {

const char * const SOLVER = VALLORN_SOLVER_EXE;
const char * const EXAMPLES = VALLORN_EXAMPLES_DIR;

struct WrittenCase {
	std::string	example;
	bool		complete;
};

std::string caseName(const ::testing::TestParamInfo<WrittenCase> & info) {
	return info.param.example + (info.param.complete ? "_complete" : "_compact");
}

/*! Header lines (keyword to value) and data lines of a result file. */
struct ResultFile {
	std::map<std::string, std::string>	header;
	std::vector<std::string>			rows;
};

ResultFile readResultFile(const fs::path & file) {
	ResultFile r;
	std::ifstream in(file);
	std::string line;
	while (std::getline(in, line)) {
		const std::size_t eq = line.find('=');
		if (eq != std::string::npos)
			r.header[line.substr(0, eq)] = line.substr(eq + 1);
		else if (!line.empty())
			r.rows.push_back(line);
	}
	return r;
}

class WrittenProjectRun : public ::testing::TestWithParam<WrittenCase> {};

} // namespace


TEST_P(WrittenProjectRun, givesTheResultsOfTheOriginal) {
	const WrittenCase & c = GetParam();
	VallornTest::CapturingMessageHandler rec;
	VallornTest::TempDir work;
	const fs::path original = work.m_path / "original";
	const fs::path written = work.m_path / "written";
	VallornTest::copyExampleTree(EXAMPLES, original);
	VallornTest::copyExampleTree(EXAMPLES, written);

	const std::string projectFile = c.example + ".v6p";
	VALLORN::Project p;
	p.readXML((original / c.example / projectFile).string(), false);
	p.writeXML((written / c.example / projectFile).string(), c.complete);
	ASSERT_NE(VallornTest::TempDir::readFile(original / c.example / projectFile),
			  VallornTest::TempDir::readFile(written / c.example / projectFile));

	// both runs at once
	auto command = [&](const fs::path & root) {
		return "(cd '" + (root / c.example).string() + "' && '" + SOLVER + "' -x --num-threads=1 '" +
			   projectFile + "' < /dev/null > '" + (root / "run.out").string() + "' 2>&1; echo $? > '" +
			   (root / "run.rc").string() + "')";
	};
	const std::string cmd = command(original) + " & " + command(written) + " & wait";
	ASSERT_EQ(VallornTest::runGuarded(cmd, work.m_path), 0);
	for (const fs::path & root : { original, written })
		ASSERT_EQ(VallornTest::TempDir::readFile(root / "run.rc"), "0\n") << VallornTest::TempDir::readFile(root / "run.out");

	const fs::path originalResults = original / c.example / c.example / "results";
	const fs::path writtenResults = written / c.example / c.example / "results";
	unsigned int compared = 0;
	for (const fs::directory_entry & e : fs::directory_iterator(originalResults)) {
		if (e.path().extension() != ".v6o")
			continue;
		SCOPED_TRACE(e.path().filename().string());
		const fs::path other = writtenResults / e.path().filename();
		ASSERT_TRUE(fs::is_regular_file(other));
		ResultFile a = readResultFile(e.path());
		ResultFile b = readResultFile(other);
		EXPECT_FALSE(a.rows.empty());
		EXPECT_EQ(a.rows, b.rows);
		const std::string geoFile = KOR::trimmedCopy(a.header["GEO_FILE      "]);
		EXPECT_EQ(VallornTest::TempDir::readFile(originalResults / geoFile),
				  VallornTest::TempDir::readFile(writtenResults / KOR::trimmedCopy(b.header["GEO_FILE      "])));
		for (const char * keyword : { "CREATED       ", "PROJECT_FILE  ", "GEO_FILE      " }) {
			EXPECT_EQ(a.header.count(keyword), 1u) << keyword;
			a.header.erase(keyword);
			b.header.erase(keyword);
		}
		EXPECT_EQ(a.header, b.header);
		++compared;
	}
	EXPECT_GT(compared, 0u);
	unsigned int writtenFiles = 0;
	for (const fs::directory_entry & e : fs::directory_iterator(writtenResults))
		writtenFiles += e.path().extension() == ".v6o" ? 1 : 0;
	EXPECT_EQ(writtenFiles, compared);
}

INSTANTIATE_TEST_SUITE_P(Examples, WrittenProjectRun, ::testing::Values(
	WrittenCase{ "Wall1D", false },
	WrittenCase{ "Wall1D", true },
	WrittenCase{ "Section2D", false },
	WrittenCase{ "Section2D", true },
	WrittenCase{ "ExteriorWall", false }
), caseName);
