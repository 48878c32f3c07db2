/*	Cutting a climate text file into series of numbers.

	RmzTextParser cuts the lines of a climate text file by a format specification
	into cells and turns them into time-ordered series, one per climate quantity,
	each carrying its unit. Lines before the first data row are header lines; from
	the first data row on every non-blank line is a data line, and a cell that is
	not a number is an error that names the line, the column and the text.
*/
#ifndef RmzTextParserH
#define RmzTextParserH

#include <map>
#include <vector>

#include <QObject>
#include <QStringList>

#include "KOR_FileReader.h"
#include "KOR_Path.h"
#include "KOR_UnitVector.h"

#include "RmzFormatSpecification.h"

/*! Line processor of the file reader that appends every line to a QStringList. */
class FileReaderDataProcessorQStringList : public KOR::AbstractFileReaderDataProcessor {
public:
	/*! \param lines Target list (not owned; must outlive the processor). */
	explicit FileReaderDataProcessorQStringList(QStringList & lines) : m_lines(lines) {}
	/*! Appends the line (UTF-8). A standard exception while appending becomes a
		KOR::Exception ("[FileReaderDataProcessorQStringList::processLine]").
	*/
	void processLine(const std::string & line) override;
	/*! The number of lines in the list. */
	int lineCount() const override { return m_lines.size(); }
private:
	QStringList &	m_lines;
};


/*! The parsed series of a climate text file. */
struct RmzParsedData {
	/*! One series per ClimateKind; kind 0 holds the time points in s (unit "s") from the
		start of startYear. Missing values are -9999.
	*/
	std::map<int, KOR::UnitVector>	series;
	/*! Calendar year of time point 0: 2007, or the first year of a time column in "a"
		that holds four-digit years.
	*/
	int								startYear = 2007;
	/*! Zero-based line (as the editor numbers them) of every time point. */
	std::vector<int>				lineNumbers;
	/*! What the parse left out and the user should know (the lines of 29 February). */
	QStringList						notes;
};


/*! The data lines of a file cut into cells. */
struct RmzCellTable {
	/*! Zero-based line number (as the editor numbers them) of every row. */
	std::vector<int>	lineNumbers;
	/*! Per column of the specification: the cell texts of every row, trimmed. */
	QList<QStringList>	cells;
};


/*! Parser of climate text files by a format specification. */
class RmzTextParser : public QObject {
	Q_OBJECT
public:
	/*! Missing value of every climate series. */
	static constexpr double MISSING_VALUE = -9999;

	/*! Copies the specification and sorts its columns into time and data columns. */
	explicit RmzTextParser(const RmzFormatSpecification & spec, QObject * parent = nullptr);

	/*! Parses the file.
		\return The series; empty when the file is missing, cannot be read or holds no
			data line.
		Time columns add up: counts in s, min, h, d and a (a count that starts at 1 in the
		first data row counts from 0), a month number in M (the days before the month), and
		texts in "Format": a date MM/DD/YYYY, MM/DD or YYYY-MM-DD gives the start of its day
		in the year whatever its year (the months of a typical year come from different
		years), a time of day hh:mm, hh:mm:ss or a bare hour gives its seconds from
		midnight, so "01/01/1997" and "01:00" give 3600 s, the end of the first hour. A
		column with a time format reads its texts by timeFromText(); a line whose date is
		29 February is left out (the climate data have 365 days), said in the notes.
		Throws KOR::Exception ("[RmzTextParser::parse]") for an invalid specification, a
		second column of a data kind, a time cell or data cell that is not wholly a finite
		number (a blank or "nan" data cell is missing), a month outside 1 to 12, a "Format"
		cell that is no date or time of day (or a day outside its month), and a time
		point that is not after the one before; the message names the line as the editor
		numbers it, the column and the cell's text.
	*/
	RmzParsedData parse(const KOR::Path & path) const;

	/*! Parses the lines of a file as readLines() gives them, as parse() does. */
	RmzParsedData parseLines(const QStringList & lines) const;

	/*! Seconds of the year of a date or time text in a time format (see
		RmzFormatSpecification::checkTimeFormat()): yyyy four digits, MM, dd and hh one or two,
		mm and ss two; other characters stand for themselves, a blank for a run of blanks.
		A date gives the start of its day in the 365-day year whatever its year, a time of day
		its seconds from midnight (24:00 the end of the day), both together their sum.
		\param leapDay Set when the text is a date of 29 February (seconds then unchanged).
		\return false when the text does not have the format or is no date or time.
	*/
	static bool timeFromText(const QString & text, const QString & format, double & seconds, bool & leapDay);

	/*! All lines of the file (UTF-8, behind a byte-order mark), split at line feeds,
		carriage returns and CR LF pairs, blank lines kept; empty when the file is missing
		or cannot be read.
	*/
	static QStringList readLines(const KOR::Path & path);

	/*! The non-blank lines from the first data row on, cut into cells: column format at
		the character positions of the line as shown, divider format into the fields of
		the trimmed line; every cell trimmed.
	*/
	RmzCellTable splitColumns(const QStringList & lines) const;

	/*! The fields of a line in the divider format: the trimmed line cut at every divider,
		empty fields kept; a blank divider (32) takes every run of blanks and tabulators
		as one divider.
		\param maxFields The first fields only (all when negative).
	*/
	static QStringList splitFields(const QString & line, int divider, int maxFields = -1);

	/*! The zero-based field of the divider format in which a character position of the
		line as shown lies (positions in leading blanks give field 0).
	*/
	static int fieldAtPosition(const QString & line, int position, int divider);

private:
	RmzFormatSpecification	m_spec;
	/*! Indexes of the time columns (kind 0), in column order. */
	std::vector<int>		m_timeColumns;
	/*! Indexes of the data columns, in column order. */
	std::vector<int>		m_dataColumns;
	/*! Per column: the fields or words its cell takes (several for a date and a clock time). */
	std::vector<int>		m_cellParts;
};

#endif // RmzTextParserH
