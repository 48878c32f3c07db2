/*	The description of a climate text file's layout and its format file.

	A climate text file that the program does not read by its extension is described
	by a format specification: the first data line, the cut of the lines into columns
	(fixed character ranges, or fields between dividers) and the quantity and unit of
	every column. The specification can be kept in a small text file, so that a
	recurring layout has to be described only once.
*/
#ifndef RmzFormatSpecificationH
#define RmzFormatSpecificationH

#include <QList>
#include <QString>

#include "KOR_Unit.h"

/*! One described column. Plain value type. */
class RmzColumnSpecification {
public:
	/*! Column format: zero-based offset of the first character in the line as shown.
		Divider format: zero-based field number.
	*/
	int			start = 0;
	/*! Number of characters (column format); 1 in the divider format. */
	int			width = 0;
	/*! ClimateKind of the column; 35 ("Unknown") in a default column. */
	int			kind = 35;
	/*! Unit of the column's values. */
	KOR::Unit	unit;
	/*! The unit as chosen; for time columns one of "s", "min", "h", "d", "M", "a" and
		"Format" (a date or a time of day given as text, see RmzTextParser::parse()).
	*/
	QString		unitName;
	/*! For a time column in "Format": the form of its texts, e.g. "dd.MM.yyyy hh:mm" (see
		RmzTextParser::timeFromText()); empty: dates and clock times recognised by their form.
		A form of several parts separated by blanks reads as many parts of the line from the
		column's start (see RmzFormatSpecification::timeFormatParts()): a date and a clock
		time in two columns of the file make one time column.
	*/
	QString		timeFormat;
};


/*! Layout of a climate text file. Plain value type. */
class RmzFormatSpecification {
public:
	/*! Ways of cutting a line into cells. */
	enum type_t {
		ColumnFormat	= 0,	///< Every column is a fixed range of characters.
		DividerFormat	= 1,	///< Columns are fields between divider characters.
		NoFormat		= 2		///< A new, empty specification.
	};

	/*! Most columns a format file holds. */
	static const int MAX_COLUMNS = 50;
	/*! Character code of the default divider (tabulator). */
	static const int DEFAULT_DIVIDER = 9;

	/*! Time units of time columns, in the order the unit box offers them. */
	static QStringList timeUnitNames();

	/*! True when the type is not NoFormat, there is at least one column, every column
		has a width of at least 1 and a known kind (0 to 34), and the divider format has
		a divider character.
	*/
	bool isValid() const;

	/*! The column at the index; the default column for an index outside the list. */
	RmzColumnSpecification column(int index) const;

	/*! Time formats offered for time columns in "Format", in the order the format box shows them. */
	static QStringList timeFormats();

	/*! Appends a column. */
	void addColumn(int start, int width, int kind, const KOR::Unit & unit, const QString & unitName,
				   const QString & timeFormat = QString());

	/*! Checks that a column may join the columns of this specification: a known kind,
		start at least 0, width at least 1, a unit name that fits the kind (a time unit
		of timeUnitNames() for kind 0, else a unit of the unit list with the base unit of
		the kind's default unit), and no second column of a data kind.
		\param unit Set from the unit name (the default unit "h" for time columns).
		\return An empty text when it may, else the reason.
	*/
	QString checkColumn(int start, int width, int kind, const QString & unitName, KOR::Unit & unit) const;

	/*! Number of parts of a time format, separated by blanks ("dd.MM.yyyy hh:mm" has two);
		1 for an empty format. A time column reads that many fields (divider format) or
		blank-separated words (column format) from its start.
	*/
	static int timeFormatParts(const QString & format);

	/*! Checks the time format of a time column in "Format": empty, or a form that holds the
		day and the month together or neither, the year only with them, and at least a date
		or an hour; each of the fields yyyy, MM, dd, hh, mm and ss at most once.
		\return An empty text when it is usable, else the reason.
	*/
	static QString checkTimeFormat(const QString & format);

	/*! Writes the format file (replaced only when complete).
		A time column in "Format" with a time format has the format after its unit index, so
		that files without one stay as they were.
		\return An empty text on success, else the reason (also for an invalid
			specification and for more than MAX_COLUMNS columns, when nothing is written).
	*/
	QString save(const QString & path) const;

	/*! Reads a format file. On success the specification holds what the file says; on
		failure it is unchanged.
		\return An empty text on success, else the reason, naming the file's line.
	*/
	QString load(const QString & path);

	/*! ColumnFormat, DividerFormat or NoFormat. */
	int			type = NoFormat;
	/*! Zero-based number of the first data line as the editor numbers the lines (blank
		lines included); the lines before it are header lines.
	*/
	int			firstDataRow = 0;
	/*! Character code of the divider (DividerFormat); 32 (blank) counts a run of blanks
		and tabulators as one divider.
	*/
	int			divider = DEFAULT_DIVIDER;
	/*! The columns, in the order of the column table. */
	QList<RmzColumnSpecification>	columns;
};

#endif // RmzFormatSpecificationH
