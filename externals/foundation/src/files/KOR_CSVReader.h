/*	Reader of table files: a caption line and rows of numbers.

	The first line holds one caption per column, optionally with a unit in square
	brackets ("Temperature [C]"); every further non-blank line holds one number per
	column. Columns are separated by one separator character, tab by default.
	Double-quoted fields may hold the separator. CR LF and LF line ends are read alike.
*/
#ifndef KOR_CSVReaderH
#define KOR_CSVReaderH

#include <iosfwd>
#include <string>
#include <vector>

namespace KOR {

class Path;

/*! Table reader. Set m_separator before reading; read() or parse() replace all
	results. After a failed read the members hold what was parsed up to the failing
	line, with m_nRows still 0.
*/
class CSVReader {
public:
	/*! Reads a table file.
		\param filename File to read (text mode).
		\param headerOnly Stop after the caption line (m_nRows stays 0).
		\param extractUnits Take the text between the last '[' and the last ']' of each
			caption as its unit and the trimmed text before the '[' as the caption.
		\param lenient Keep empty fields and store NaN for values that cannot be read.
		Throws "File doesn't exist or cannot open/access file." and the errors of
		parse(), each wrapped in "Error reading file '%1'." ("[CSVReader::read]").
	*/
	void read(const Path & filename, bool headerOnly, bool extractUnits, bool lenient = false);

	/*! Parses a table from a stream; see read() for the flags.
		Throws ("[CSVReader::parse]") "Wrong number of columns in line #%1!" and, when
		not lenient, "Error reading value in column %1 in line #%2." around the number
		conversion error. Lines are counted from 1 behind the caption line, blank lines
		included; columns from 0.
	*/
	void parse(std::istream & in, bool headerOnly, bool extractUnits, bool lenient = false);

	/*! Column separator; tab in a new reader. */
	char								m_separator = '\t';
	/*! One caption per column. */
	std::vector<std::string>			m_captions;
	/*! One unit text per caption when units were extracted (empty text: no unit), else empty. */
	std::vector<std::string>			m_units;
	/*! One row of values per data line, one value per column. */
	std::vector<std::vector<double> >	m_values;
	/*! Number of captions. */
	unsigned int						m_nColumns = 0;
	/*! Number of rows after a complete read; 0 after a header-only or failed read. */
	unsigned int						m_nRows = 0;
};

} // namespace KOR

#endif // KOR_CSVReaderH
