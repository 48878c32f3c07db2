/*	Text helpers of the salt and VOC database readers. */
#include "SALT_LIB_TextUtils.h"

#include <KOR_StringUtils.h>

namespace SALT_LIB {

std::vector<std::string> splitLines(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t start = 0;
	// The strict bound drops the empty piece after a final line feed: "a\n" ends with start 2
	// equal to the size, while "a\n\nb" keeps its empty middle line.
	while (start < text.size()) {
		std::size_t end = text.find('\n', start);
		if (end == std::string::npos) {
			lines.push_back(text.substr(start));
			break;
		}
		lines.push_back(text.substr(start, end - start));
		start = end + 1;
	}
	return lines;
}


bool splitEntries(const std::string & text, std::vector<std::string> & entries, const std::string & keyword,
				  bool skipComments)
{
	entries.clear();
	for (const std::string & line : splitLines(text)) {
		// Tested before the keyword, so a '#' line holding the keyword begins no entry, and one
		// ahead of the first entry causes no failure.
		if (skipComments && !line.empty() && line[0] == '#')
			continue;
		if (line.find(keyword) != std::string::npos)
			entries.push_back(line + "\n");
		else if (entries.empty())
			return false;
		else
			entries.back() += line + "\n";
	}
	return true;
}


bool isBlankLine(const std::string & line) {
	// A carriage return counts as content here, unlike in isHashAndBlankLine.
	return line.find_first_not_of(" \t") == std::string::npos;
}


bool isHashAndBlankLine(const std::string & line) {
	return line.find_first_not_of("# \t\r") == std::string::npos;
}


std::string textAfterKeyword(const std::string & line, std::size_t pos, std::size_t keywordLength) {
	const std::size_t start = pos + keywordLength + 1;
	// substr throws when start exceeds the size: "KEY" with length 3 gives start 4.
	if (start >= line.size())
		return std::string();
	return KOR::trimmedCopy(line.substr(start));
}

} // namespace SALT_LIB
