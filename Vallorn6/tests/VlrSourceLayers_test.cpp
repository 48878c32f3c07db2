/*	The folders of the main program's sources stand in layers (src/README.md draws them): a
	file includes files of its own folder and of the rows below it, never of its own row or
	above. The rows are read from the README's drawing, every include line of every source
	is resolved to the header it names (every folder is on the include path), and each one
	that points sideways or up is reported with its file and line.
*/
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path SRC = fs::path(VALLORN_SOURCE_DIR) / "Vallorn6" / "src";

/*! The row of each top-level folder, counted from the top of the README's drawing (main.cpp
	is row 0); the text of a line after the folder names is its description.
*/
std::map<std::string, int> readRows(std::string & error) {
	std::map<std::string, int> rows;
	std::ifstream in(SRC / "README.md");
	if (!in) {
		error = "cannot read " + (SRC / "README.md").string();
		return rows;
	}
	std::string line;
	bool inDrawing = false;
	int row = -1;
	const std::regex folderToken("^[a-z0-9_]+/$");
	while (std::getline(in, line)) {
		if (line.rfind("```", 0) == 0) {
			if (inDrawing)
				break;
			inDrawing = true;
			continue;
		}
		if (!inDrawing || line.find("---") != std::string::npos)
			continue;
		// columns are parted by two blanks or more; names of folders are single tokens ending in '/'
		std::vector<std::string> columns;
		std::string rest = line;
		std::smatch m;
		const std::regex column("\\s*(\\S+(?: \\S+)*)");
		while (std::regex_search(rest, m, column)) {
			columns.push_back(m[1]);
			rest = m.suffix();
		}
		bool folderInLine = false;
		for (const std::string & c : columns) {
			if (c == "main.cpp") {
				rows["main.cpp"] = row = 0;
				folderInLine = true;
				continue;
			}
			if (!std::regex_match(c, folderToken))
				continue;
			if (!folderInLine)
				++row;
			folderInLine = true;
			rows[c.substr(0, c.size() - 1)] = row;
		}
	}
	if (rows.empty())
		error = "no drawing of the layers found in the README";
	return rows;
}

/*! The top-level folder of a file below src ("main.cpp" for the file of that name). */
std::string topFolder(const fs::path & file) {
	const fs::path rel = fs::relative(file, SRC);
	return rel.begin() == rel.end() ? std::string() : rel.begin()->string();
}

} // namespace


TEST(SourceLayers, readmeDrawsEveryFolder) {
	std::string error;
	const std::map<std::string, int> rows = readRows(error);
	ASSERT_TRUE(error.empty()) << error;
	// the drawing as the README gives it, top down
	EXPECT_EQ(rows.at("main.cpp"), 0);
	EXPECT_LT(rows.at("app"), rows.at("properties"));
	EXPECT_EQ(rows.at("interfaces"), rows.at("import"));
	EXPECT_EQ(rows.at("database"), rows.at("conditions"));
	EXPECT_LT(rows.at("database"), rows.at("materials"));
	EXPECT_EQ(rows.at("materials"), rows.at("simulation"));
	EXPECT_LT(rows.at("simulation"), rows.at("checks"));
	EXPECT_LT(rows.at("checks"), rows.at("undo"));
	EXPECT_LT(rows.at("undo"), rows.at("common"));
	EXPECT_LT(rows.at("common"), rows.at("core"));
	for (const fs::directory_entry & e : fs::directory_iterator(SRC)) {
		if (e.is_directory()) {
			EXPECT_EQ(rows.count(e.path().filename().string()), 1u) << "folder not in the README: " << e.path().filename();
		}
	}
}


TEST(SourceLayers, includesPointDownOnly) {
	std::string error;
	const std::map<std::string, int> rows = readRows(error);
	ASSERT_TRUE(error.empty()) << error;

	// every header of the sources by its name (the include lines give names only)
	std::map<std::string, std::set<std::string>> foldersOfHeader;
	std::vector<fs::path> sources;
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(SRC)) {
		if (!e.is_regular_file())
			continue;
		const std::string ext = e.path().extension().string();
		if (ext == ".h")
			foldersOfHeader[e.path().filename().string()].insert(topFolder(e.path()));
		if (ext == ".h" || ext == ".cpp")
			sources.push_back(e.path());
	}
	ASSERT_GT(sources.size(), 100u);

	const std::regex includeLine("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]");
	std::vector<std::string> wrong;
	for (const fs::path & file : sources) {
		const std::string own = topFolder(file);
		const std::string ownKey = file.filename() == "main.cpp" && own == "main.cpp" ? "main.cpp" : own;
		ASSERT_EQ(rows.count(ownKey), 1u) << file;
		const int ownRow = rows.at(ownKey);
		std::ifstream in(file);
		std::string line;
		int lineNumber = 0;
		while (std::getline(in, line)) {
			++lineNumber;
			std::smatch m;
			if (!std::regex_search(line, m, includeLine))
				continue;
			const std::string name = fs::path(m[1].str()).filename().string();
			const auto found = foldersOfHeader.find(name);
			if (found == foldersOfHeader.end())
				continue;	// a header of a library or of Qt
			for (const std::string & target : found->second) {
				if (target == own)
					continue;
				if (rows.at(target) <= ownRow) {
					std::ostringstream s;
					s << fs::relative(file, SRC).string() << ":" << lineNumber << " (" << own << ", row " << ownRow
					  << ") includes " << name << " of " << target << " (row " << rows.at(target) << ")";
					wrong.push_back(s.str());
				}
			}
		}
	}
	std::string all;
	for (const std::string & w : wrong)
		all += w + "\n";
	EXPECT_TRUE(wrong.empty()) << wrong.size() << " includes point sideways or up:\n" << all;
}
