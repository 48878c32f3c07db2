/*	Parsing of caption line, units and value rows of table files. */
#include "KOR_CSVReader.h"

#include <fstream>
#include <limits>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_Path.h"
#include "KOR_StringUtils.h"

namespace KOR {

// Turns a separated text table into captions, optional units and rows of doubles. read() opens the
// file and passes the stream to parse(), which clears the earlier results, splits the caption line
// and then converts line by line. The number of captions fixes the width that each later row must
// have.
static const char * const MSG_CANNOT_OPEN		= "File doesn't exist or cannot open/access file.";
static const char * const MSG_ERROR_READING		= "Error reading file '%1'.";
static const char * const MSG_WRONG_COLUMNS		= "Wrong number of columns in line #%1!";
static const char * const MSG_BAD_VALUE			= "Error reading value in column %1 in line #%2.";

/*! Characters trimmed from units-stripped captions and from value tokens. */
static const char * const FIELD_TRIM_CHARACTERS = " \t\r\"";
/*! Characters of a line that holds no data. */
static const char * const BLANK_LINE_CHARACTERS = "\n\r\t ";

void CSVReader::read(const Path & filename, bool headerOnly, bool extractUnits, bool lenient) {
	const char * const FUNC_ID = "[CSVReader::read]";
	try {
		std::ifstream in;
		if (!openInputFile(in, filename, std::ios_base::in))
			throw Exception(MSG_CANNOT_OPEN, FUNC_ID);
		parse(in, headerOnly, extractUnits, lenient);
	}
	catch (Exception & ex) {
		// Also catches the open failure thrown above, so each Exception leaving read() names the
		// file.
		throw Exception(ex, FormatText(MSG_ERROR_READING).arg(filename), FUNC_ID);
	}
}

void CSVReader::parse(std::istream & in, bool headerOnly, bool extractUnits, bool lenient) {
	const char * const FUNC_ID = "[CSVReader::parse]";
	const std::string separators(1, m_separator);
	const int flags = SF_QUOTED_TOKENS | (lenient ? SF_KEEP_EMPTY : 0);

	m_captions.clear();
	m_units.clear();
	m_values.clear();
	m_nRows = 0;

	std::string line;
	std::getline(in, line);
	// the CR of a CR LF line end is no part of the last caption
	if (!line.empty() && line.back() == '\r')
		line.pop_back();
	splitAnyOf(line, m_captions, separators, flags);
	m_nColumns = static_cast<unsigned int>(m_captions.size());

	if (extractUnits) {
		for (std::string & caption : m_captions) {
			std::size_t open = caption.rfind('[');
			std::size_t close = caption.rfind(']');
			if (open == std::string::npos || close == std::string::npos || open >= close) {
				// An empty unit is stored so that m_units keeps the same indices as m_captions.
				m_units.push_back(std::string());
				continue;
			}
			// For "Temperature [C]" open is 12 and close is 14, so the unit is the one character
			// at 13, and erasing from 12 leaves "Temperature " to be trimmed.
			m_units.push_back(caption.substr(open + 1, close - open - 1));
			caption.erase(open);
			trimInPlace(caption, FIELD_TRIM_CHARACTERS);
		}
	}
	if (headerOnly)
		return;

	std::vector<std::string> tokens;
	unsigned int lineNumber = 0;
	while (std::getline(in, line)) {
		++lineNumber;
		if (line.find_first_not_of(BLANK_LINE_CHARACTERS) == std::string::npos)
			continue;
		splitAnyOf(line, tokens, separators, flags);
		// Also removes the CR that a CR LF line end leaves on the last value; only the caption
		// line had it cut off before splitting.
		for (std::string & t : tokens)
			trimInPlace(t, FIELD_TRIM_CHARACTERS);
		// Must come before the conversion loop, which writes row[i] for each token into a row of
		// m_nColumns values.
		if (tokens.size() != m_nColumns)
			throw Exception(FormatText(MSG_WRONG_COLUMNS).arg(lineNumber), FUNC_ID);
		std::vector<double> row(m_nColumns);
		for (std::size_t i = 0; i < tokens.size(); ++i) {
			try {
				row[i] = string2val<double>(tokens[i]);
			}
			catch (Exception & ex) {
				if (!lenient)
					throw Exception(ex, FormatText(MSG_BAD_VALUE).arg(i).arg(lineNumber), FUNC_ID);
				row[i] = std::numeric_limits<double>::quiet_NaN();
			}
		}
		// Reached only by fully converted rows, so an error in a later line leaves no partial row
		// behind.
		m_values.push_back(row);
	}
	m_nRows = static_cast<unsigned int>(m_values.size());
}

} // namespace KOR
