/*	Climate text parser. */
#include "RmzTextParser.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <set>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

#include "RmzClimateDescription.h"

namespace {

const char * const FUNC_ID_PARSE = "[RmzTextParser::parse]";

const char * const MSG_INVALID_SPEC		= "The format specification is not valid.";
const char * const MSG_SECOND_COLUMN	= "Two columns describe '%1'; a climate quantity may be given by one column only.";
const char * const MSG_NOT_A_NUMBER		= "Line %1, column %2 (%3): '%4' is not a number.";
const char * const MSG_NOT_A_MONTH		= "Line %1, column %2 (%3): '%4' is not a month number from 1 to 12.";
const char * const MSG_NOT_A_DATE		= "Line %1, column %2 (%3): '%4' is neither a date (MM/DD/YYYY, MM/DD or YYYY-MM-DD) "
										  "nor a time of day (hh:mm, hh:mm:ss or the hour 0 to 24).";
const char * const MSG_NOT_IN_FORMAT	= "Line %1, column %2 (%3): '%4' does not have the time format %5.";
const char * const MSG_LEAP_DAY_ROWS	= "%1 lines of 29 February (lines %2 to %3) were left out: the climate data use a year "
										  "of 365 days.";
const char * const MSG_TIME_NOT_AFTER	= "Line %1: the time point %2 s is not after the time point %3 s of line %4.";
const char * const MSG_TIME_CELL_RANGE	= "Line %1, column %2 (%3): the time '%4' lies beyond the range of time points "
										  "(-2147483647 s to 2147483647 s, about 68 years).";
const char * const MSG_TIME_RANGE		= "Line %1: the time point %2 s lies beyond the range of time points "
										  "(-2147483647 s to 2147483647 s, about 68 years).";
const char * const MSG_PROCESS_LINE		= "Error in FileReaderDataProcessorQStringList::processLine.\n %1";

/*! Byte-order mark of UTF-8 texts. */
const char * const UTF8_BOM = "\xEF\xBB\xBF";

/*! Seconds per unit of the time units that scale a count. */
double secondsPerTimeUnit(const QString & unitName) {
	if (unitName == "s")	return 1;
	if (unitName == "min")	return 60;
	if (unitName == "h")	return 3600;
	if (unitName == "d")	return 86400;
	if (unitName == "a")	return 31536000;
	return 0;
}

/*! Largest magnitude of a time point in seconds: the climate files keep time points that
	fit into a 32-bit signed count of seconds.
*/
const double MAX_TIME_POINT = 2147483647.0;

/*! Days of a 365-day year before the first day of each month. */
const int DAYS_BEFORE_MONTH[12] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };

/*! Days of each month of a 365-day year. */
const int DAYS_IN_MONTH[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

/*! Name of the time unit of date and clock texts. */
const char * const FORMAT_UNIT = "Format";

/*! Range of the year numbers that a time column in "a" may hold instead of a count. */
const double FIRST_FOUR_DIGIT_YEAR = 1000;
const double LAST_FOUR_DIGIT_YEAR = 9999;

/*! Reads a text that is wholly one finite number in C notation (an optional sign,
	digits with an optional decimal point and exponent).
*/
bool wholeFiniteNumber(const QString & text, double & value) {
	std::string s = text.toStdString();
	if (!s.empty() && s[0] == '+')
		s.erase(0, 1);
	if (s.empty() || s[0] == '+')
		return false;
	const char * first = s.data();
	const char * last = s.data() + s.size();
	const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
	return r.ec == std::errc() && r.ptr == last && std::isfinite(value);
}

/*! Reads a text of decimal digits only. */
bool digitsOnly(const QString & text, int & value) {
	if (text.isEmpty() || text.size() > 9)
		return false;
	for (QChar c : text)
		if (!c.isDigit() || c.unicode() > '9')
			return false;
	value = text.toInt();
	return true;
}

/*! Seconds from the start of the year at the start of a calendar day of a 365-day year;
	false for a month outside 1 to 12 or a day outside the month (29 February included).
*/
bool dayStart(int month, int day, double & seconds) {
	if (month < 1 || month > 12 || day < 1 || day > DAYS_IN_MONTH[month - 1])
		return false;
	seconds = (DAYS_BEFORE_MONTH[month - 1] + day - 1) * 86400.0;
	return true;
}

/*! Seconds of a time cell in the unit "Format": a date (MM/DD/YYYY, MM/DD or YYYY-MM-DD)
	gives the start of its day in the year, whatever the year (the year of a series that
	spans several years is given by a column in "a"); a time of day (hh:mm or hh:mm:ss, or
	a bare hour) gives its seconds from midnight, 24:00 being the end of the day.
*/
bool formatSeconds(const QString & text, double & seconds) {
	int a = 0, b = 0, c = 0;
	const QStringList slash = text.split('/');
	if (slash.size() == 2 || slash.size() == 3) {
		if (!digitsOnly(slash[0], a) || !digitsOnly(slash[1], b) || (slash.size() == 3 && !digitsOnly(slash[2], c)))
			return false;
		return dayStart(a, b, seconds);
	}
	const QStringList dash = text.split('-');
	if (dash.size() == 3) {
		if (!digitsOnly(dash[0], a) || !digitsOnly(dash[1], b) || !digitsOnly(dash[2], c) || dash[0].size() != 4)
			return false;
		return dayStart(b, c, seconds);
	}
	const QStringList colon = text.split(':');
	if (colon.size() > 3)
		return false;
	int parts[3] = { 0, 0, 0 };
	for (int i = 0; i < colon.size(); ++i)
		if (!digitsOnly(colon[i], parts[i]) || (i > 0 && colon[i].size() != 2))
			return false;
	if (parts[1] > 59 || parts[2] > 59 || parts[0] > 24 || (parts[0] == 24 && (parts[1] > 0 || parts[2] > 0)))
		return false;
	seconds = parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
	return true;
}

} // namespace


bool RmzTextParser::timeFromText(const QString & text, const QString & format, double & seconds, bool & leapDay) {
	leapDay = false;
	int year = -1, month = -1, day = -1, hour = -1, minute = 0, second = 0;
	struct Field { const char * name; int * target; int minDigits, maxDigits; };
	const Field fields[6] = { { "yyyy", &year, 4, 4 }, { "MM", &month, 1, 2 }, { "dd", &day, 1, 2 },
							  { "hh", &hour, 1, 2 }, { "mm", &minute, 2, 2 }, { "ss", &second, 2, 2 } };
	int i = 0;
	for (int f = 0; f < format.size(); ) {
		const Field * field = nullptr;
		for (const Field & candidate : fields)
			if (format.midRef(f).startsWith(QLatin1String(candidate.name))) {
				field = &candidate;
				break;
			}
		if (field == nullptr) {
			// a separator stands for itself; a blank also for a run of blanks (column layouts)
			if (i >= text.size() || text[i] != format[f])
				return false;
			if (format[f] == ' ')
				while (i + 1 < text.size() && text[i + 1] == ' ')
					++i;
			++i;
			++f;
			continue;
		}
		int n = 0;
		while (i + n < text.size() && n < field->maxDigits && text[i + n].isDigit() && text[i + n].unicode() <= '9')
			++n;
		if (n < field->minDigits || !digitsOnly(text.mid(i, n), *field->target))
			return false;
		i += n;
		f += static_cast<int>(std::strlen(field->name));
	}
	if (i != text.size())
		return false;
	double t = 0;
	if (month >= 0) {
		if (month == 2 && day == 29) {
			leapDay = true;
			return true;
		}
		if (!dayStart(month, day, t))
			return false;
	}
	if (hour >= 0) {
		if (hour > 24 || minute > 59 || second > 59 || (hour == 24 && (minute > 0 || second > 0)))
			return false;
		t += hour * 3600.0 + minute * 60.0 + second;
	}
	seconds = t;
	return true;
}


namespace {

/*! True for a blank text and for "nan" in any letter case, the data cells without value. */
bool isMissingText(const QString & text) {
	return text.isEmpty() || text.compare("nan", Qt::CaseInsensitive) == 0;
}

/*! True for a blank or a tabulator. */
bool isBlank(QChar c) {
	return c == ' ' || c == '\t';
}

} // namespace


void FileReaderDataProcessorQStringList::processLine(const std::string & line) {
	try {
		m_lines.append(QString::fromUtf8(line.data(), static_cast<int>(line.size())));
	}
	catch (std::exception & ex) {
		throw KOR::Exception(KOR::FormatText(MSG_PROCESS_LINE).arg(ex.what()), "[FileReaderDataProcessorQStringList::processLine]");
	}
}


RmzTextParser::RmzTextParser(const RmzFormatSpecification & spec, QObject * parent) :
	QObject(parent),
	m_spec(spec)
{
	for (int i = 0; i < m_spec.columns.size(); ++i) {
		const RmzColumnSpecification & c = m_spec.columns[i];
		if (c.kind == ClimateKind::Time)
			m_timeColumns.push_back(i);
		else
			m_dataColumns.push_back(i);
		m_cellParts.push_back(c.kind == ClimateKind::Time && c.unitName == FORMAT_UNIT
							  ? RmzFormatSpecification::timeFormatParts(c.timeFormat) : 1);
	}
}


QStringList RmzTextParser::readLines(const KOR::Path & path) {
	QStringList lines;
	if (!path.exists())
		return lines;
	// read here rather than by the foundation's file reader, which takes two line feeds in a
	// row as one line end: blank lines must keep their numbers, as the editor shows them
	QFile file(QString::fromStdString(path.str()));
	if (!file.open(QIODevice::ReadOnly))
		return lines;
	QByteArray bytes = file.readAll();
	if (file.error() != QFileDevice::NoError)
		return lines;
	if (bytes.startsWith(UTF8_BOM))
		bytes.remove(0, 3);
	FileReaderDataProcessorQStringList processor(lines);
	int begin = 0;
	const int n = bytes.size();
	for (int i = 0; i < n; ++i) {
		const char c = bytes[i];
		if (c != '\n' && c != '\r')
			continue;
		processor.processLine(std::string(bytes.constData() + begin, static_cast<std::size_t>(i - begin)));
		if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
			++i;	// CR LF is one line end
		begin = i + 1;
	}
	if (begin < n)
		processor.processLine(std::string(bytes.constData() + begin, static_cast<std::size_t>(n - begin)));
	return lines;
}


QStringList RmzTextParser::splitFields(const QString & line, int divider, int maxFields) {
	const QString trimmed = line.trimmed();
	if (maxFields < 0) {
		if (divider == ' ')
			return trimmed.split(QRegularExpression("[ \\t]+"));
		return trimmed.split(QChar(divider));
	}
	// the first fields only: a line of millions of fields is not cut whole for a few columns
	QStringList fields;
	const int n = trimmed.size();
	int i = 0;
	while (fields.size() < maxFields) {
		int j = i;
		if (divider == ' ') {
			while (j < n && !isBlank(trimmed[j]))
				++j;
			fields << trimmed.mid(i, j - i);
			while (j < n && isBlank(trimmed[j]))
				++j;
			if (j >= n)
				break;
			i = j;
		}
		else {
			j = trimmed.indexOf(QChar(divider), i);
			if (j < 0) {
				fields << trimmed.mid(i);
				break;
			}
			fields << trimmed.mid(i, j - i);
			i = j + 1;
		}
	}
	return fields;
}


int RmzTextParser::fieldAtPosition(const QString & line, int position, int divider) {
	int lead = 0;
	while (lead < line.size() && line[lead].isSpace())
		++lead;
	int field = 0;
	for (int i = lead; i < position && i < line.size(); ++i) {
		if (divider == ' ') {
			// a run of blanks counts once, when it ends before the position
			if (isBlank(line[i]) && i + 1 < line.size() && !isBlank(line[i + 1]) && i + 1 <= position)
				++field;
		}
		else if (line[i] == QChar(divider))
			++field;
	}
	return field;
}


RmzCellTable RmzTextParser::splitColumns(const QStringList & lines) const {
	RmzCellTable table;
	const int nColumns = m_spec.columns.size();
	for (int c = 0; c < nColumns; ++c)
		table.cells.append(QStringList());
	int fieldsNeeded = 0;
	for (int c = 0; c < nColumns; ++c)
		fieldsNeeded = std::max(fieldsNeeded, m_spec.columns[c].start + m_cellParts[static_cast<std::size_t>(c)]);
	for (int i = std::max(0, m_spec.firstDataRow); i < lines.size(); ++i) {
		const QString & line = lines[i];
		if (line.trimmed().isEmpty())
			continue;
		table.lineNumbers.push_back(i);
		if (m_spec.type == RmzFormatSpecification::DividerFormat) {
			const QStringList fields = splitFields(line, m_spec.divider, fieldsNeeded);
			for (int c = 0; c < nColumns; ++c) {
				const int f = m_spec.columns[c].start;
				const int parts = m_cellParts[static_cast<std::size_t>(c)];
				if (parts == 1) {
					table.cells[c].append(f >= 0 && f < fields.size() ? fields[f].trimmed() : QString());
					continue;
				}
				// a date and a clock time in fields side by side: one text, as the format writes it
				QStringList words;
				for (int i = f; i >= 0 && i < fields.size() && i < f + parts; ++i)
					words << fields[i].trimmed();
				table.cells[c].append(words.join(' '));
			}
		}
		else {
			for (int c = 0; c < nColumns; ++c) {
				const RmzColumnSpecification & col = m_spec.columns[c];
				const int parts = m_cellParts[static_cast<std::size_t>(c)];
				if (parts == 1) {
					table.cells[c].append(line.mid(col.start, col.width).trimmed());
					continue;
				}
				// the words of a date and a clock time from the column's start on, whatever
				// blanks or tabulators lie between them
				const QStringList words = line.mid(col.start).simplified().split(' ', Qt::SkipEmptyParts);
				table.cells[c].append(QStringList(words.mid(0, parts)).join(' '));
			}
		}
	}
	return table;
}


RmzParsedData RmzTextParser::parse(const KOR::Path & path) const {
	return parseLines(readLines(path));
}


RmzParsedData RmzTextParser::parseLines(const QStringList & lines) const {
	const char * const FUNC_ID = FUNC_ID_PARSE;
	if (!m_spec.isValid())
		throw KOR::Exception(MSG_INVALID_SPEC, FUNC_ID);
	std::set<int> dataKinds;
	for (int c : m_dataColumns)
		if (!dataKinds.insert(m_spec.columns[c].kind).second)
			throw KOR::Exception(KOR::FormatText(MSG_SECOND_COLUMN)
								 .arg(RmzClimateDescription(m_spec.columns[c].kind).name.toStdString()), FUNC_ID);

	RmzParsedData result;
	if (lines.isEmpty())
		return result;
	const RmzCellTable table = splitColumns(lines);
	if (table.lineNumbers.empty())
		return result;

	auto columnName = [&](int c) {
		return RmzClimateDescription(m_spec.columns[c].kind).name.toStdString();
	};
	auto notANumber = [&](const char * msg, std::size_t row, int c) {
		return KOR::Exception(KOR::FormatText(msg).arg(table.lineNumbers[row]).arg(c + 1).arg(columnName(c))
							  .arg(table.cells[c][static_cast<int>(row)].toStdString()), FUNC_ID);
	};

	for (int c : m_dataColumns)
		result.series[m_spec.columns[c].kind].m_unit = m_spec.columns[c].unit;
	KOR::UnitVector & time = result.series[ClimateKind::Time];
	time.m_unit = KOR::Unit(std::string("s"));

	// counts that start at 1 (hour 1, day 1) become offsets from 0; decided on the first data row
	std::vector<double> countOffset(m_spec.columns.size(), 0);
	int yearColumn = -1;
	for (int c : m_timeColumns) {
		const QString & unitName = m_spec.columns[c].unitName;
		if (unitName == FORMAT_UNIT)
			continue;	// dates and clock times count from nothing
		double v = 0;
		if (!wholeFiniteNumber(table.cells[c][0], v))
			throw notANumber(MSG_NOT_A_NUMBER, 0, c);
		if (unitName == "a" && yearColumn < 0 && v == std::floor(v) && v >= FIRST_FOUR_DIGIT_YEAR && v <= LAST_FOUR_DIGIT_YEAR) {
			yearColumn = c;
			result.startYear = static_cast<int>(v);
			countOffset[c] = v;
		}
		else if (unitName != "M" && v >= 1 && v < 2)
			countOffset[c] = 1;	// the value truncated to a whole number is 1
	}

	// the 24 hours of a leap day have no place in the 365-day year: their lines are left out
	int leapDayLines = 0, firstLeapDayLine = 0, lastLeapDayLine = 0;
	bool previousRow = false;		// a row has been taken
	int previousLine = 0;			// its line
	for (std::size_t r = 0; r < table.lineNumbers.size(); ++r) {
		const int row = static_cast<int>(r);
		double t = 0;
		bool leapDay = false;
		for (int c : m_timeColumns) {
			const QString & unitName = m_spec.columns[c].unitName;
			double v = 0;
			if (unitName == FORMAT_UNIT) {
				const QString & format = m_spec.columns[c].timeFormat;
				if (format.isEmpty()) {
					if (!formatSeconds(table.cells[c][row], v))
						throw notANumber(MSG_NOT_A_DATE, r, c);
				}
				else {
					bool leap = false;
					if (!timeFromText(table.cells[c][row], format, v, leap))
						throw KOR::Exception(KOR::FormatText(MSG_NOT_IN_FORMAT).arg(table.lineNumbers[r]).arg(c + 1)
											 .arg(columnName(c)).arg(table.cells[c][row].toStdString())
											 .arg(format.toStdString()), FUNC_ID);
					leapDay = leapDay || leap;
				}
				t += v;
				continue;
			}
			if (!wholeFiniteNumber(table.cells[c][row], v))
				throw notANumber(MSG_NOT_A_NUMBER, r, c);
			if (unitName == "M") {
				if (v != std::floor(v) || v < 1 || v > 12)
					throw notANumber(MSG_NOT_A_MONTH, r, c);
				t += DAYS_BEFORE_MONTH[static_cast<int>(v) - 1] * 86400.0;
			}
			else {
				// (a year column counts from its first year)
				const double seconds = (v - countOffset[c]) * secondsPerTimeUnit(unitName);
				if (std::fabs(seconds) > MAX_TIME_POINT)
					throw notANumber(MSG_TIME_CELL_RANGE, r, c);
				t += seconds;
			}
		}
		if (leapDay) {
			if (leapDayLines++ == 0)
				firstLeapDayLine = table.lineNumbers[r];
			lastLeapDayLine = table.lineNumbers[r];
			continue;
		}
		if (std::fabs(t) > MAX_TIME_POINT)
			throw KOR::Exception(KOR::FormatText(MSG_TIME_RANGE).arg(table.lineNumbers[r]).arg(t), FUNC_ID);
		if (previousRow && !(t > time.m_values.back()))
			throw KOR::Exception(KOR::FormatText(MSG_TIME_NOT_AFTER).arg(table.lineNumbers[r]).arg(t)
								 .arg(time.m_values.back()).arg(previousLine), FUNC_ID);
		time.m_values.push_back(t);
		previousRow = true;
		previousLine = table.lineNumbers[r];
		result.lineNumbers.push_back(previousLine);
		for (int c : m_dataColumns) {
			const QString & text = table.cells[c][row];
			double v = MISSING_VALUE;
			if (!isMissingText(text) && !wholeFiniteNumber(text, v))
				throw notANumber(MSG_NOT_A_NUMBER, r, c);
			result.series[m_spec.columns[c].kind].m_values.push_back(v);
		}
	}
	if (leapDayLines > 0)
		result.notes << QString::fromStdString(KOR::FormatText(MSG_LEAP_DAY_ROWS).arg(leapDayLines)
											   .arg(firstLeapDayLine).arg(lastLeapDayLine).str());
	return result;
}
