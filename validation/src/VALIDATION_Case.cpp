/*	Reading of case files and discovery of case folders. */
#include "VALIDATION_Case.h"
#include "VALIDATION_TextLines.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>

namespace fs = std::filesystem;

namespace VALIDATION {

const char * const CASE_FILE_NAME = "case.txt";

namespace {

const char * const MSG_CANNOT_OPEN			= "Cannot open case file '%1'.";
const char * const MSG_BAD_LINE				= "%1, line %2: expected 'NAME', 'PROJECT' or 'REFERENCE = value', found '%3'";
const char * const MSG_INCOMPLETE			= "%1: a case needs a PROJECT and at least one REFERENCE.";
const char * const MSG_NO_PROJECT			= "%1: project file '%2' not found.";
const char * const MSG_NOT_A_FOLDER			= "'%1' is not a folder.";

} // namespace


// Drops any folder part and the last extension: "EN15026.v6p" gives "EN15026", and "a.b.v6p" gives
// "a.b".
std::string Case::id() const {
	return fs::path(project).stem().string();
}


Case readCase(const std::string & dir) {
	const fs::path file = fs::path(dir) / CASE_FILE_NAME;
	const std::vector<TextLine> lines = contentLines(file.string(), MSG_CANNOT_OPEN);
	Case c;
	c.dir = dir;
	std::vector<std::string> referenceFiles;
	// Keys may come in any order. A repeated NAME or PROJECT replaces the earlier one, while
	// REFERENCE lines add up in file order.
	for (const TextLine & line : lines) {
		const std::string & t = line.text;
		// The first '=' splits the line, so a value may itself contain '='. Without one the key
		// stays empty and the line ends in the error branch, as does a key with an empty value.
		const std::size_t eq = t.find('=');
		const std::string key = (eq == std::string::npos) ? std::string() : KOR::trimmedCopy(t.substr(0, eq));
		const std::string value = (eq == std::string::npos) ? std::string() : KOR::trimmedCopy(t.substr(eq + 1));
		if (key == "NAME" && !value.empty())
			c.name = value;
		else if (key == "PROJECT" && !value.empty())
			c.project = value;
		else if (key == "REFERENCE" && !value.empty())
			referenceFiles.push_back(value);
		else
			throw std::runtime_error(KOR::FormatText(MSG_BAD_LINE).arg(file.string()).arg(line.number).arg(t).str());
	}
	if (c.project.empty() || referenceFiles.empty())
		throw std::runtime_error(KOR::FormatText(MSG_INCOMPLETE).arg(file.string()).str());
	if (!fs::is_regular_file(fs::path(dir) / c.project))
		throw std::runtime_error(KOR::FormatText(MSG_NO_PROJECT).arg(file.string()).arg(c.project).str());
	// The fallback takes the name from project, so it has to follow the check that project is set.
	if (c.name.empty())
		c.name = c.id();
	// Reading comes last, after the cheaper checks. The paths are joined to the case folder, and
	// an error from readReference passes through to the caller.
	for (const std::string & r : referenceFiles)
		c.references.push_back(readReference((fs::path(dir) / r).lexically_normal().string()));
	return c;
}


std::vector<std::string> findCases(const std::string & dir) {
	if (!fs::is_directory(dir))
		throw std::runtime_error(KOR::FormatText(MSG_NOT_A_FOLDER).arg(dir).str());
	std::vector<std::string> found;
	// A folder that is itself a case is the sole result; its subfolders are not searched.
	if (fs::is_regular_file(fs::path(dir) / CASE_FILE_NAME)) {
		found.push_back(dir);
		return found;
	}
	for (const fs::directory_entry & e : fs::recursive_directory_iterator(dir)) {
		if (e.is_regular_file() && e.path().filename() == CASE_FILE_NAME)
			found.push_back(e.path().parent_path().string());
	}
	// Directory iteration has no specified order; sorting makes the sequence of cases repeatable.
	std::sort(found.begin(), found.end());
	return found;
}

} // namespace VALIDATION
