/*	Reading of case files and discovery of case folders. */
#include "VALIDATION_Case.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <KOR_FormatText.h>

namespace fs = std::filesystem;

namespace VALIDATION {

const char * const CASE_FILE_NAME = "case.txt";

namespace {

const char * const MSG_CANNOT_OPEN			= "Cannot open case file '%1'.";
const char * const MSG_BAD_LINE				= "%1, line %2: expected 'NAME', 'PROJECT' or 'REFERENCE = value', found '%3'";
const char * const MSG_INCOMPLETE			= "%1: a case needs a PROJECT and at least one REFERENCE.";
const char * const MSG_NO_PROJECT			= "%1: project file '%2' not found.";
const char * const MSG_NOT_A_FOLDER			= "'%1' is not a folder.";

std::string trim(const std::string & s) {
	const std::size_t a = s.find_first_not_of(" \t\r");
	if (a == std::string::npos)
		return std::string();
	const std::size_t b = s.find_last_not_of(" \t\r");
	return s.substr(a, b - a + 1);
}

} // namespace


std::string Case::id() const {
	return fs::path(project).stem().string();
}


Case readCase(const std::string & dir) {
	const fs::path file = fs::path(dir) / CASE_FILE_NAME;
	std::ifstream in(file);
	if (!in)
		throw std::runtime_error(KOR::FormatText(MSG_CANNOT_OPEN).arg(file.string()).str());
	Case c;
	c.dir = dir;
	std::vector<std::string> referenceFiles;
	std::string line;
	unsigned int lineNo = 0;
	while (std::getline(in, line)) {
		++lineNo;
		const std::string t = trim(line);
		if (t.empty() || t[0] == '#')
			continue;
		const std::size_t eq = t.find('=');
		const std::string key = (eq == std::string::npos) ? std::string() : trim(t.substr(0, eq));
		const std::string value = (eq == std::string::npos) ? std::string() : trim(t.substr(eq + 1));
		if (key == "NAME" && !value.empty())
			c.name = value;
		else if (key == "PROJECT" && !value.empty())
			c.project = value;
		else if (key == "REFERENCE" && !value.empty())
			referenceFiles.push_back(value);
		else
			throw std::runtime_error(KOR::FormatText(MSG_BAD_LINE).arg(file.string()).arg(lineNo).arg(t).str());
	}
	if (c.project.empty() || referenceFiles.empty())
		throw std::runtime_error(KOR::FormatText(MSG_INCOMPLETE).arg(file.string()).str());
	if (!fs::is_regular_file(fs::path(dir) / c.project))
		throw std::runtime_error(KOR::FormatText(MSG_NO_PROJECT).arg(file.string()).arg(c.project).str());
	if (c.name.empty())
		c.name = c.id();
	for (const std::string & r : referenceFiles)
		c.references.push_back(readReference((fs::path(dir) / r).lexically_normal().string()));
	return c;
}


std::vector<std::string> findCases(const std::string & dir) {
	if (!fs::is_directory(dir))
		throw std::runtime_error(KOR::FormatText(MSG_NOT_A_FOLDER).arg(dir).str());
	std::vector<std::string> found;
	if (fs::is_regular_file(fs::path(dir) / CASE_FILE_NAME)) {
		found.push_back(dir);
		return found;
	}
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(dir)) {
		if (e.is_regular_file() && e.path().filename() == CASE_FILE_NAME)
			found.push_back(e.path().parent_path().string());
	}
	std::sort(found.begin(), found.end());
	return found;
}

} // namespace VALIDATION
