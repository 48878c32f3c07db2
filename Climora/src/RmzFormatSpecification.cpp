/*	Format specification and format file.

	Format file (plain text, decimal integers, fields separated by one blank):
	line 1 the type and the first data row (the divider's character code as third
	field in the divider format), line 2 the number of columns, then one line per
	column with kind, start, width, unit name and the unit's index in the unit list; a
	time column in "Format" may add its time format ("dd.MM.yyyy hh:mm", blanks kept as
	single blanks) after the index.
	The unit is taken by its name when the file is read; the index is written for
	older readers and not trusted.
*/
#include "RmzFormatSpecification.h"

#include <algorithm>

#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include "KOR_Exception.h"
#include "KOR_UnitList.h"

#include "RmzClimateDescription.h"

namespace {

/*! Translated text of this file's context. */
QString tr(const char * text) {
	// The context string must equal the one in the QT_TRANSLATE_NOOP entries below; with another
	// one the lookup finds no translation and the source text is returned.
	return QCoreApplication::translate("RmzFormatSpecification", text);
}

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it untranslated.
// Each use therefore goes through tr(), which looks the text up at that moment, in the language
// then installed.
const char * const MSG_BAD_KIND			= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The climate type %1 is unknown.");
const char * const MSG_BAD_START		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The start column %1 is negative.");
const char * const MSG_BAD_WIDTH		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The column width %1 is below 1.");
const char * const MSG_BAD_TIME_UNIT	= QT_TRANSLATE_NOOP("RmzFormatSpecification", "'%1' is no time unit; time columns are given in s, min, h, d, M, a or Format.");
const char * const MSG_UNKNOWN_UNIT		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The unit '%1' is unknown.");
const char * const MSG_UNFITTING_UNIT	= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The unit '%1' does not fit '%2' (unit %3).");
const char * const MSG_SECOND_COLUMN	= QT_TRANSLATE_NOOP("RmzFormatSpecification", "'%1' is already described by another column.");
const char * const MSG_INVALID			= QT_TRANSLATE_NOOP("RmzFormatSpecification", "No climate formats defined");
const char * const MSG_TOO_MANY			= QT_TRANSLATE_NOOP("RmzFormatSpecification", "%1 columns are described, but a format file holds at most %2.");
const char * const MSG_CANNOT_WRITE		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "Cannot write format file '%1': %2");
const char * const MSG_CANNOT_READ		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "Cannot open format file '%1' for reading: %2");
const char * const MSG_LINE_ERROR		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "Format file '%1', line %2: %3");
const char * const MSG_TIME_FORMAT_CHAR	= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The time format '%1' holds '%2', which is none of the fields yyyy, MM, dd, hh, mm and ss nor a separator (T included).");
const char * const MSG_TIME_FORMAT_TWICE	= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The time format '%1' holds the field %2 twice.");
const char * const MSG_TIME_FORMAT_DATE	= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The time format '%1' needs the day (dd) and the month (MM) together, and the year (yyyy) only with them.");
const char * const MSG_TIME_FORMAT_EMPTY	= QT_TRANSLATE_NOOP("RmzFormatSpecification", "The time format '%1' needs a date (dd and MM) or an hour (hh) before minutes and seconds.");
const char * const MSG_FILE_ENDS		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "Format file '%1' ends after line %2, but %3 column lines were announced.");
const char * const MSG_BAD_HEADER		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "expected the format type (0 or 1) and the first data row (0 or more), and the divider's character code for type 1, found '%1'.");
const char * const MSG_BAD_COUNT		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "expected the number of columns (1 to %1), found '%2'.");
const char * const MSG_BAD_COLUMN		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "expected climate type, start column, column width, unit name and unit index, found '%1'.");
const char * const MSG_EXTRA_LINE		= QT_TRANSLATE_NOOP("RmzFormatSpecification", "unexpected text '%1' after the last column.");

/*! Characters code range of a divider that a line can hold. */
const int MIN_DIVIDER_CODE = 1;
// The upper end is the largest UTF-16 code unit, the most that a single QChar can hold. The lower
// end keeps the null character out.
const int MAX_DIVIDER_CODE = 0xFFFF;

/*! Reads a whole decimal integer. */
bool toInt(const QString & text, int & value) {
	// QString::toInt() returns 0 on failure, so the variable is overwritten even then and its
	// earlier value is lost; callers have to test the result first. Texts such as "1.5", "12a" or
	// an empty one are refused.
	bool ok = false;
	value = text.toInt(&ok);
	return ok;
}

} // namespace


QStringList RmzFormatSpecification::timeUnitNames() {
	// checkColumn() compares names with this list by exact case: "M" and "d" are accepted, "D" is
	// not.
	return QStringList() << "s" << "min" << "h" << "d" << "M" << "a" << "Format";
}


bool RmzFormatSpecification::isValid() const {
	// This covers only what makes a layout usable as a whole. Negative starts, unfitting units and
	// repeated kinds are not looked at here; checkColumn() refuses those before a column joins.
	if (type == NoFormat || columns.isEmpty())
		return false;
	// The divider counts only in the divider format; the column format is valid whatever value it
	// holds.
	if (type == DividerFormat && (divider < MIN_DIVIDER_CODE || divider > MAX_DIVIDER_CODE))
		return false;
	for (const RmzColumnSpecification & c : columns)
		if (c.width < 1 || !RmzClimateDescription::isKnownKind(c.kind))
			return false;
	return true;
}


RmzColumnSpecification RmzFormatSpecification::column(int index) const {
	// An index such as -1 (no selection) is allowed. The default column it yields has width 0, so
	// it would fail isValid() if it were appended unchanged.
	if (index < 0 || index >= columns.size())
		return RmzColumnSpecification();
	return columns[index];
}


QStringList RmzFormatSpecification::timeFormats() {
	// Each entry has to pass checkTimeFormat(), because load() runs that check on the format it
	// reads back.
	return QStringList() << "dd.MM.yyyy hh:mm" << "dd.MM.yyyy hh:mm:ss" << "yyyy-MM-dd hh:mm" << "yyyy-MM-ddThh:mm:ss"
						 << "MM/dd/yyyy hh:mm" << "dd.MM.yyyy" << "yyyy-MM-dd" << "MM/dd/yyyy" << "hh:mm" << "hh:mm:ss";
}


int RmzFormatSpecification::timeFormatParts(const QString & format) {
	// Runs of blanks count as one separator. An empty format splits into no parts, and the lower
	// limit of 1 keeps such a column reading one field.
	return std::max(1, format.split(' ', Qt::SkipEmptyParts).size());
}


QString RmzFormatSpecification::checkTimeFormat(const QString & format) {
	if (format.isEmpty())
		return QString();
	// The counts follow the order of FIELDS: 0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second.
	// The checks after the loop rely on these positions.
	int count[6] = { 0, 0, 0, 0, 0, 0 };
	static const char * const FIELDS[6] = { "yyyy", "MM", "dd", "hh", "mm", "ss" };
	// The scan takes a whole field where one starts and otherwise one separator. In "dd.MM.yyyy"
	// it steps from 0 to 2, 3, 5, 6 and 10. The comparison is case-sensitive, which keeps MM
	// (month) apart from mm (minute). A leftover letter is refused: "ddd" gives one dd and then a
	// stray d.
	for (int i = 0; i < format.size(); ) {
		int f = 0;
		while (f < 6 && !format.midRef(i).startsWith(QLatin1String(FIELDS[f])))
			++f;
		if (f < 6) {
			++count[f];
			i += static_cast<int>(std::strlen(FIELDS[f]));
		}
		else if (format[i].isLetterOrNumber() && format[i] != 'T')	// the T of ISO 8601 separates date and time
			return tr(MSG_TIME_FORMAT_CHAR).arg(format).arg(format[i]);
		else
			++i;
	}
	// Repeated fields are reported before the combinations are judged, so "hh:mm:hh" is refused
	// for its second hh.
	for (int f = 0; f < 6; ++f)
		if (count[f] > 1)
			return tr(MSG_TIME_FORMAT_TWICE).arg(format).arg(FIELDS[f]);
	const bool month = count[1] > 0, day = count[2] > 0, year = count[0] > 0, hour = count[3] > 0;
	// Day and month must appear together, and a year needs both: "dd.yyyy" and "yyyy" fail here,
	// "dd.MM" passes.
	if (month != day || (year && !month))
		return tr(MSG_TIME_FORMAT_DATE).arg(format);
	// Neither date nor hour remains for forms such as "mm:ss" or a lone separator.
	if (!month && !hour)
		return tr(MSG_TIME_FORMAT_EMPTY).arg(format);
	// A date alone does not carry minutes: "dd.MM.yyyy mm" gets past the previous test and is
	// refused here, since its minutes belong to no hour.
	if ((count[4] > 0 || count[5] > 0) && !hour)
		return tr(MSG_TIME_FORMAT_EMPTY).arg(format);
	return QString();
}


void RmzFormatSpecification::addColumn(int start, int width, int kind, const KOR::Unit & unit, const QString & unitName,
									   const QString & timeFormat)
{
	// Nothing is checked here. Callers pass values that checkColumn() accepted, with the unit it
	// set; load() does so for each column line.
	RmzColumnSpecification c;
	c.start = start;
	c.width = width;
	c.kind = kind;
	c.unit = unit;
	c.unitName = unitName;
	c.timeFormat = timeFormat;
	columns.append(c);
}


QString RmzFormatSpecification::checkColumn(int start, int width, int kind, const QString & unitName, KOR::Unit & unit) const {
	if (!RmzClimateDescription::isKnownKind(kind))
		return tr(MSG_BAD_KIND).arg(kind);
	if (start < 0)
		return tr(MSG_BAD_START).arg(start);
	if (width < 1)
		return tr(MSG_BAD_WIDTH).arg(width);
	// The description is built only after the kind is known to be valid; its default unit and name
	// serve the checks below.
	const RmzClimateDescription desc(kind);
	if (kind == ClimateKind::Time) {
		if (!timeUnitNames().contains(unitName))
			return tr(MSG_BAD_TIME_UNIT).arg(unitName);
		// Every time column gets the default unit, whichever time unit was chosen; the choice
		// survives only in unitName. The early return also skips the test for a second column, so
		// a layout may hold several time columns.
		unit = desc.unit;
		return QString();
	}
	try {
		// An unknown name can show itself in two ways, as the id 0 or as an exception from the
		// constructor, and both lead to the same message.
		const KOR::Unit u(unitName.toStdString());
		if (u.id() == 0)
			return tr(MSG_UNKNOWN_UNIT).arg(unitName);
		// Units fit when they share a base unit, which means that values can be converted between
		// them.
		if (u.baseUnitIndex() != desc.unit.baseUnitIndex())
			return tr(MSG_UNFITTING_UNIT).arg(unitName, desc.name, QString::fromStdString(desc.unit.name()));
		// The caller's unit is set before the duplicate test below, so it may have changed even
		// when a reason is returned.
		unit = u;
	}
	catch (KOR::Exception &) {
		return tr(MSG_UNKNOWN_UNIT).arg(unitName);
	}
	// The new column is compared with those already in the list, so it must be checked before it
	// is appended; afterwards it would find itself.
	for (const RmzColumnSpecification & c : columns)
		if (c.kind == kind)
			return tr(MSG_SECOND_COLUMN).arg(desc.name);
	return QString();
}


QString RmzFormatSpecification::save(const QString & path) const {
	// Both refusals come before the file is opened, so an existing format file stays untouched.
	if (!isValid())
		return tr(MSG_INVALID);
	if (columns.size() > MAX_COLUMNS)
		return tr(MSG_TOO_MANY).arg(columns.size()).arg(MAX_COLUMNS);
	// QSaveFile writes to a temporary file, and only commit() puts it in the place of the old one.
	// Each return before that discards the temporary.
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly))
		return tr(MSG_CANNOT_WRITE).arg(path, file.errorString());
	QTextStream out(&file);
	out.setCodec("UTF-8");
	// The divider is written as a number because a blank or tabulator as a character would vanish
	// when load() splits the line at blanks. A tabulator layout with data from row 3 starts with
	// "1 3 9".
	out << type << ' ' << firstDataRow;
	if (type == DividerFormat)
		out << ' ' << divider;
	out << '\n' << columns.size() << '\n';
	for (const RmzColumnSpecification & c : columns) {
		// The order of these fields is the one load() expects. The time format comes last because
		// it may hold blanks itself, and load() takes the rest of the line for it.
		out << c.kind << ' ' << c.start << ' ' << c.width << ' ' << c.unitName << ' ' << c.unit.id();
		if (!c.timeFormat.isEmpty())
			out << ' ' << c.timeFormat;
		out << '\n';
	}
	// The stream buffers its text, so it must be flushed before its status says anything and
	// before commit() closes the file.
	out.flush();
	if (out.status() != QTextStream::Ok || !file.commit())
		return tr(MSG_CANNOT_WRITE).arg(path, file.errorString());
	return QString();
}


QString RmzFormatSpecification::load(const QString & path) {
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
		return tr(MSG_CANNOT_READ).arg(path, file.errorString());
	QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
	if (!lines.isEmpty() && lines.back().isEmpty())
		lines.removeLast();	// the line feed that ends the last line

	// Everything is read into a local specification and copied to this object at the very end,
	// which leaves the object unchanged on each error return.
	RmzFormatSpecification spec;
	int lineNo = 0;					// number of the line last looked at, counted from 1
	int expectedColumns = -1;		// -1 until line 2 was read
	// The line number is captured by reference, so the message names the line being read when the
	// error occurs.
	auto lineError = [&](const QString & reason) {
		return tr(MSG_LINE_ERROR).arg(path).arg(lineNo).arg(reason);
	};
	bool haveHeader = false;
	for (const QString & rawLine : lines) {
		// Blank lines are skipped but counted, so that the numbers in messages match those of a
		// text editor.
		++lineNo;
		const QString line = rawLine.trimmed();
		if (line.isEmpty())
			continue;
		const QStringList f = line.split(' ', Qt::SkipEmptyParts);
		if (!haveHeader) {
			int t = -1, row = -1, div = DEFAULT_DIVIDER;
			// The number of fields must suit the type: "0 5" and "1 5 59" are accepted, "1 5"
			// lacks its divider and "0 5 9" has one too many. With two fields the divider keeps
			// its default.
			const bool ok = (f.size() == 2 || f.size() == 3) && toInt(f[0], t) && toInt(f[1], row) &&
							(t == ColumnFormat || t == DividerFormat) && row >= 0 &&
							(f.size() == 2 ? t == ColumnFormat
										   : (t == DividerFormat && toInt(f[2], div) &&
											  div >= MIN_DIVIDER_CODE && div <= MAX_DIVIDER_CODE));
			if (!ok)
				return lineError(tr(MSG_BAD_HEADER).arg(line));
			spec.type = t;
			spec.firstDataRow = row;
			spec.divider = div;
			haveHeader = true;
		}
		else if (expectedColumns < 0) {
			int n = 0;
			if (f.size() != 1 || !toInt(f[0], n) || n < 1 || n > MAX_COLUMNS)
				return lineError(tr(MSG_BAD_COUNT).arg(MAX_COLUMNS).arg(line));
			expectedColumns = n;
		}
		else if (spec.columns.size() < expectedColumns) {
			// The unit index must be an integer, but its value goes no further; the unit comes
			// from the name.
			int kind = 0, start = 0, width = 0, unitIndex = 0;
			// a time column in "Format" may have its time format after the unit index (blanks in it kept)
			if (f.size() < 5 || !toInt(f[0], kind) || !toInt(f[1], start) || !toInt(f[2], width) || !toInt(f[4], unitIndex))
				return lineError(tr(MSG_BAD_COLUMN).arg(line));
			// More than five fields are allowed only for a time column in "Format". With
			// "dd.MM.yyyy hh:mm" the line has seven, and fields 5 and 6 are joined again by one
			// blank.
			const bool formatted = f.size() > 5 && kind == 0 && f[3] == "Format";
			if (f.size() != 5 && !formatted)
				return lineError(tr(MSG_BAD_COLUMN).arg(line));
			KOR::Unit unit;
			// The check runs against the columns read so far, so a repeated data kind is reported
			// at its second line.
			QString reason = spec.checkColumn(start, width, kind, f[3], unit);
			const QString timeFormat = formatted ? QStringList(f.mid(5)).join(' ') : QString();
			if (reason.isEmpty())
				reason = checkTimeFormat(timeFormat);
			if (!reason.isEmpty())
				return lineError(reason);
			spec.addColumn(start, width, kind, unit, f[3], timeFormat);
		}
		else
			return lineError(tr(MSG_EXTRA_LINE).arg(line));
	}
	// Reached when the lines run out too early. Without a column count no number was announced,
	// and the message then uses 1, the least a file can have.
	if (expectedColumns < 0 || spec.columns.size() < expectedColumns)
		return tr(MSG_FILE_ENDS).arg(path).arg(lineNo).arg(expectedColumns < 0 ? 1 : expectedColumns);
	*this = spec;
	return QString();
}
