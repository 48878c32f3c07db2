/*	Content lines of the checker's text files. */
#include "VALIDATION_TextLines.h"

#include <fstream>
#include <stdexcept>

#include <KOR_FormatText.h>
#include <KOR_StringUtils.h>

namespace VALIDATION {

// Reads a file line by line and keeps the trimmed lines with content. The counter advances before
// the filter, so a line after two comment lines still gets number 3, as an editor shows it.
std::vector<TextLine> contentLines(const std::string & path, const char * cannotOpen) {
	std::ifstream in(path);
	if (!in)
		throw std::runtime_error(KOR::FormatText(cannotOpen).arg(path).str());
	std::vector<TextLine> lines;
	std::string line;
	unsigned int number = 0;
	while (std::getline(in, line)) {
		++number;
		const std::string t = KOR::trimmedCopy(line);
		if (!t.empty() && t[0] != '#')
			lines.push_back(TextLine{ number, t });
	}
	return lines;
}

} // namespace VALIDATION
