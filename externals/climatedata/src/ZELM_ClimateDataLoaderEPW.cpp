/*	EPW weather file reader.

	EPW files hold a location line, six further header lines and 8760 comma-separated
	data lines of one year. Only the quantities the transport models use are taken.
	Rain is the liquid precipitation depth of a line divided by the period in hours
	it was collected over, a rate in mm/h (= kg/m2h) that, like all radiation and
	rain values, stands for the middle of the hour. The precipitable water of the
	air column (another field) is no rain.
*/
#include "ZELM_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

#include "ZELM_TextLines.h"

namespace ZELM {

namespace {

const char * const FUNC_ID_EPW = "[ClimateDataLoader::readClimateDataEPW]";

const char * const MSG_FILE_NOT_ACCESSIBLE	= "Climate data file '%1' does not exist or is not accessible.";
const char * const MSG_ERROR_READING_FILE	= "Error reading file '%1'.";
const char * const MSG_ERROR_LINE1			= "Error reading line 1.";
const char * const MSG_BAD_LINE1			= "Error reading line 1, bad format.";
const char * const MSG_ERROR_HOUR			= "Error reading file '%1' for hour %2.";
const char * const MSG_NOT_FINITE			= "Value '%1' in field %2 of line %3 of '%4' is not a finite number.";
const char * const MSG_BAD_DATE				= "Line %1 of '%2' has month %3, day %4, hour %5, which is no hour of the year.";
const char * const MSG_OUT_OF_ORDER			= "Line %1 of '%2' holds month %3, day %4, hour %5, but month %6, day %7, hour %8 "
											  "belongs there. The data lines must hold every hour of the year "
											  "once, in order.";
const char * const TXT_DUPLICATE			= " The line repeats the hour of the line before it.";
const char * const TXT_GAP					= " Hours before it are missing, or lines are out of order.";
const char * const MSG_LEAP_DAY_INCOMPLETE	= "Line %1 of '%2': 29 February holds %3 lines instead of 24, one per hour in order.";
const char * const MSG_LEAP_DAY_SKIPPED		= "The 24 lines of 29 February in '%1' were skipped: the climate data use a year of 365 days.";
const char * const MSG_LINE_MISSING			= "Line %1 of '%2' is missing: the file ends after %3 data lines, but the year has "
											  "8760 hours, one data line each (the first hour missing is month %4, day %5, hour %6).";
const char * const MSG_TOO_FEW_FIELDS		= "Line %1 of '%2' holds %3 comma-separated field(s), a data line at least 35: field %4 "
											  "(%5) and the fields after it are missing. Found: '%6'.";
const char * const MSG_EMPTY_LINE			= "Line %1 of '%2' is empty, where the data line of month %3, day %4, hour %5 belongs.";
const char * const MSG_FIELD_NOT_A_NUMBER	= "Line %1 of '%2', field %3 (%4): found '%5', which is not a number.";
const char * const MSG_FIELD_EMPTY			= "Line %1 of '%2', field %3 (%4) is empty; a number belongs there.";
const char * const MSG_LINES_AFTER_YEAR		= "'%1' holds %2 more line(s) after the 8760 hours of the year, from line %3 on "
											  "('%4'); they were not read.";

/*! Names of the fields of a data line (counted from 1), as the format gives them. */
const char * const FIELD_NAMES[] = {
	"year", "month", "day", "hour", "minute", "data source and uncertainty flags", "dry bulb temperature",
	"dew point temperature", "relative humidity", "atmospheric station pressure",
	"extraterrestrial horizontal radiation", "extraterrestrial direct normal radiation",
	"horizontal infrared radiation intensity", "global horizontal radiation", "direct normal radiation",
	"diffuse horizontal radiation", "global horizontal illuminance", "direct normal illuminance",
	"diffuse horizontal illuminance", "zenith luminance", "wind direction", "wind speed", "total sky cover",
	"opaque sky cover", "visibility", "ceiling height", "present weather observation", "present weather codes",
	"precipitable water", "aerosol optical depth", "snow depth", "days since last snowfall", "albedo",
	"liquid precipitation depth", "liquid precipitation quantity"
};

/*! Longest part of a line quoted in a message. */
const std::size_t QUOTED_LINE_LENGTH = 120;

/*! Minimum number of fields of the location line and of a data line. */
const std::size_t LOCATION_FIELDS = 10;
const std::size_t DATA_FIELDS = 35;

static_assert(sizeof(FIELD_NAMES) / sizeof(FIELD_NAMES[0]) == DATA_FIELDS, "one name per field of a data line");

/*! The line as a message quotes it: its start when it is long. */
std::string quotedLine(const std::string & line) {
	if (line.size() <= QUOTED_LINE_LENGTH)
		return line;
	return line.substr(0, QUOTED_LINE_LENGTH) + "...";
}

/*! A data field, the quantity it fills and the value that marks a missing entry. */
struct EPWField {
	unsigned int	field;
	int				quantity;	///< component_t, or -1 for the sky cover
	double			missingMarker;
};

const EPWField EPW_FIELDS[] = {
	{  6, ClimateDataLoader::CQ_TEMPERATURE,				99.9 },
	{  8, ClimateDataLoader::CQ_RELATIVE_HUMIDITY,			999 },
	{  9, ClimateDataLoader::CQ_AIR_PRESSURE,				999999 },
	{ 12, ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION,	9999 },
	{ 14, ClimateDataLoader::CQ_DIRECT_RADIATION,			9999 },
	{ 15, ClimateDataLoader::CQ_DIFFUSE_RADIATION,			9999 },
	{ 20, ClimateDataLoader::CQ_WIND_DIRECTION,				999 },
	{ 21, ClimateDataLoader::CQ_WIND_VELOCITY,				999 },
	{ 22, -1,												99 }
};

/*! Rain fields: the liquid precipitation depth in mm and the hours it covers. */
const EPWField RAIN_DEPTH = { 33, ClimateDataLoader::CQ_RAIN, 999 };
const EPWField RAIN_PERIOD = { 34, ClimateDataLoader::CQ_RAIN, 99 };

/*! Fields of a data line that give month, day and hour (1 to 24, the hour ending then). */
const unsigned int MONTH_FIELD = 1;
const unsigned int DAY_FIELD = 2;
const unsigned int HOUR_FIELD = 3;

/*! Days of the months of the 365-day year. */
const unsigned int DAYS_IN_MONTH[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

/*! Month, day and hour (each from 1) of the hourly value k (from 0) of the 365-day year. */
void calendarHour(unsigned int k, unsigned int & month, unsigned int & day, unsigned int & hour) {
	unsigned int dayOfYear = k / 24;
	hour = k % 24 + 1;
	month = 0;
	while (month < 11 && dayOfYear >= DAYS_IN_MONTH[month])
		dayOfYear -= DAYS_IN_MONTH[month++];
	++month;
	day = dayOfYear + 1;
}

double number(const std::string & field);

/*! Whole number of a month, day or hour field; -1 for anything else. */
int calendarField(const std::string & field) {
	double v;
	try {
		v = number(field);
	}
	catch (KOR::Exception &) {
		return -1;
	}
	if (!(v >= 0 && v <= 100) || v != std::floor(v))
		return -1;
	return static_cast<int>(v);
}

/*! The hour of the year (from 0) of a month, day and hour (each from 1), or -1 when the three
	name no hour of the 365-day year (29 February is handled by the caller).
*/
int hourOfYear(int month, int day, int hour) {
	if (month < 1 || month > 12 || day < 1 || hour < 1 || hour > 24 || day > static_cast<int>(DAYS_IN_MONTH[month - 1]))
		return -1;
	int days = day - 1;
	for (int m = 0; m < month - 1; ++m)
		days += static_cast<int>(DAYS_IN_MONTH[m]);
	return days * 24 + hour - 1;
}

/*! Values within this distance of a missing marker count as missing. */
const double MARKER_TOLERANCE = 1e-10;

/*! A field without the double quotes of the CSV form and without surrounding blanks. */
std::string unquoted(const std::string & field) {
	std::string s;
	s.reserve(field.size());
	for (char c : field)
		if (c != '"')
			s += c;
	KOR::trimInPlace(s);
	return s;
}

/*! Number of a field (blanks around it allowed). */
double number(const std::string & field) {
	return KOR::string2val<double>(KOR::trimmedCopy(field));
}

/*! The number of data field i (from 0) of a line. A field that is empty or no number throws
	the conversion failure extended by a message that names line, field and what it holds.
*/
double fieldNumber(const std::vector<std::string> & fields, unsigned int i, unsigned int lineNo, const KOR::Path & fname) {
	try {
		return number(fields[i]);
	}
	catch (KOR::Exception & ex) {
		const std::string found = KOR::trimmedCopy(fields[i]);
		if (found.empty())
			throw KOR::Exception(ex, KOR::FormatText(MSG_FIELD_EMPTY).arg(lineNo).arg(fname).arg(i + 1)
								 .arg(FIELD_NAMES[i]), FUNC_ID_EPW);
		throw KOR::Exception(ex, KOR::FormatText(MSG_FIELD_NOT_A_NUMBER).arg(lineNo).arg(fname).arg(i + 1)
							 .arg(FIELD_NAMES[i]).arg(quotedLine(found)), FUNC_ID_EPW);
	}
}

/*! The finite number of a data field, or MISSING_VALUE for its missing marker.
	Throws for a field that is no number or not finite (naming field, line and file).
*/
double dataValue(const std::vector<std::string> & fields, const EPWField & f, unsigned int lineNo,
				 const KOR::Path & fname)
{
	double val = fieldNumber(fields, f.field, lineNo, fname);
	if (!std::isfinite(val))
		throw KOR::Exception(KOR::FormatText(MSG_NOT_FINITE).arg(KOR::trimmedCopy(fields[f.field]))
							 .arg(f.field + 1).arg(lineNo).arg(fname), FUNC_ID_EPW);
	if (std::fabs(val - f.missingMarker) < MARKER_TOLERANCE)
		val = ClimateDataLoader::MISSING_VALUE;
	return val;
}

/*! Rain rate in mm/h of a data line: depth over the collection period, a missing or zero
	period counting as one hour; MISSING_VALUE when the depth is missing.
*/
double rainRate(const std::vector<std::string> & fields, unsigned int lineNo, const KOR::Path & fname) {
	const double depth = dataValue(fields, RAIN_DEPTH, lineNo, fname);
	double hours = dataValue(fields, RAIN_PERIOD, lineNo, fname);
	if (ClimateDataLoader::isMissing(depth))
		return ClimateDataLoader::MISSING_VALUE;
	if (ClimateDataLoader::isMissing(hours) || hours == 0)
		hours = 1;
	return depth / hours;
}

} // namespace


void ClimateDataLoader::readClimateDataEPW(const KOR::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = FUNC_ID_EPW;
	std::ifstream in;
	if (!KOR::openInputFile(in, fname))
		throw KOR::Exception(KOR::FormatText(MSG_FILE_NOT_ACCESSIBLE).arg(fname), FUNC_ID);

	try {
		// *** location line ***
		std::string line;
		unsigned int lineNo = 0;
		auto readCounted = [&](std::string & l) {
			++lineNo;
			return detail::readLine(in, l);
		};
		if (!readCounted(line))
			throw KOR::Exception(MSG_ERROR_LINE1, FUNC_ID);
		KOR::trimInPlace(line);
		std::vector<std::string> fields;
		KOR::splitCSVLine(line, fields);
		if (fields.size() < LOCATION_FIELDS)
			throw KOR::Exception(MSG_BAD_LINE1, FUNC_ID);
		m_city = unquoted(fields[1]);
		m_country = unquoted(fields[3]);
		m_source = unquoted(fields[4]);
		m_wmoCode = unquoted(fields[5]);
		m_latitudeInDegree = number(unquoted(fields[6]));
		m_longitudeInDegree = number(unquoted(fields[7]));
		// kept as real number: EPW files of half-hour zones give e.g. 5.5
		m_timeZone = number(unquoted(fields[8]));
		m_elevation = number(unquoted(fields[9]));

		// *** header lines 2 to 8 ***
		for (unsigned int i = 2; i <= 5; ++i)
			readCounted(line);
		if (readCounted(line)) {
			KOR::splitCSVLine(line, fields);
			if (fields.size() == 2)
				m_comment = KOR::trimmedCopy(fields[1]);
		}
		if (readCounted(line)) {
			KOR::splitCSVLine(line, fields);
			if (fields.size() == 2) {
				std::string second = KOR::trimmedCopy(fields[1]);
				if (!second.empty())
					m_comment += "\n" + second;
			}
			// line 7 is the second comment line: the data periods line follows
			if (!fields.empty() && fields[0].size() > 7 && fields[0].find("COMMENTS") != std::string::npos)
				readCounted(line);
		}

		if (headerOnly)
			return;

		// *** data lines ***
		for (unsigned int q = 0; q < NUM_CQ; ++q) {
			m_data[q].clear();
			m_data[q].reserve(HOURS_PER_YEAR);
		}
		m_skyCover.clear();
		m_skyCover.reserve(HOURS_PER_YEAR);
		m_dataTimePoints.clear();
		m_startYear = -9999;

		// every line must hold the hour that its position stands for: a swapped, repeated or
		// lost line would otherwise shift the weather against the calendar without a word
		unsigned int leapDayLines = 0;
		int previousHour = -2;		// hour of the year of the line before (-2: none yet)
		for (unsigned int i = 0; i < HOURS_PER_YEAR; ) {
			fields.clear();
			const bool haveLine = readCounted(line);
			if (haveLine) {
				KOR::trimInPlace(line);
				if (!line.empty())
					KOR::splitCSVLine(line, fields);
			}
			if (fields.size() < DATA_FIELDS) {
				// where and what: the line number, the first field missing and the line as found
				unsigned int em, ed, eh;
				calendarHour(i, em, ed, eh);
				std::string where;
				if (!haveLine)
					where = KOR::FormatText(MSG_LINE_MISSING).arg(lineNo).arg(fname).arg(i + leapDayLines).arg(em).arg(ed).arg(eh).str();
				else if (line.empty())
					where = KOR::FormatText(MSG_EMPTY_LINE).arg(lineNo).arg(fname).arg(em).arg(ed).arg(eh).str();
				else
					where = KOR::FormatText(MSG_TOO_FEW_FIELDS).arg(lineNo).arg(fname).arg(fields.size())
							.arg(fields.size() + 1).arg(FIELD_NAMES[fields.size()]).arg(quotedLine(line)).str();
				throw KOR::Exception(KOR::Exception(where, FUNC_ID), KOR::FormatText(MSG_ERROR_HOUR).arg(fname).arg(i), FUNC_ID);
			}
			const int month = calendarField(fields[MONTH_FIELD]);
			const int day = calendarField(fields[DAY_FIELD]);
			const int hour = calendarField(fields[HOUR_FIELD]);
			if (month == 2 && day == 29) {
				// a leap year's extra day: its 24 hours in order, right after 28 February
				if (i != 59 * 24 || hour != static_cast<int>(leapDayLines) + 1)
					throw KOR::Exception(KOR::FormatText(MSG_LEAP_DAY_INCOMPLETE).arg(lineNo).arg(fname)
										 .arg(leapDayLines), FUNC_ID);
				++leapDayLines;
				continue;
			}
			if (leapDayLines != 0 && leapDayLines != 24)
				throw KOR::Exception(KOR::FormatText(MSG_LEAP_DAY_INCOMPLETE).arg(lineNo).arg(fname)
									 .arg(leapDayLines), FUNC_ID);
			const int found = hourOfYear(month, day, hour);
			if (found < 0)
				throw KOR::Exception(KOR::FormatText(MSG_BAD_DATE).arg(lineNo).arg(fname)
									 .arg(KOR::trimmedCopy(fields[MONTH_FIELD])).arg(KOR::trimmedCopy(fields[DAY_FIELD]))
									 .arg(KOR::trimmedCopy(fields[HOUR_FIELD])), FUNC_ID);
			if (found != static_cast<int>(i)) {
				unsigned int em, ed, eh;
				calendarHour(i, em, ed, eh);
				std::string msg = KOR::FormatText(MSG_OUT_OF_ORDER).arg(lineNo).arg(fname).arg(month).arg(day).arg(hour)
								  .arg(em).arg(ed).arg(eh).str();
				if (found == previousHour)
					msg += TXT_DUPLICATE;
				else if (found > static_cast<int>(i))
					msg += TXT_GAP;
				throw KOR::Exception(msg, FUNC_ID);
			}
			previousHour = found;
			try {
				if (m_startYear == -9999) {
					try {
						m_startYear = KOR::string2val<int>(fields[0]);
					}
					catch (KOR::Exception & ex) {
						throw KOR::Exception(ex, KOR::FormatText(MSG_FIELD_NOT_A_NUMBER).arg(lineNo).arg(fname).arg(1)
											 .arg(FIELD_NAMES[0]).arg(quotedLine(KOR::trimmedCopy(fields[0]))), FUNC_ID);
					}
				}
				for (const EPWField & f : EPW_FIELDS) {
					const double val = dataValue(fields, f, lineNo, fname);
					if (f.quantity < 0)
						m_skyCover.push_back(val);
					else
						m_data[f.quantity].push_back(val);
				}
				m_data[CQ_RAIN].push_back(rainRate(fields, lineNo, fname));
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_HOUR).arg(fname).arg(i), FUNC_ID);
			}
			++i;
		}
		if (leapDayLines == 24)
			KOR::message(KOR::FormatText(MSG_LEAP_DAY_SKIPPED).arg(fname), KOR::MSG_WARNING, FUNC_ID, 1);
		// lines after the year (stray lines, a repeated last hour, a second year) are not read,
		// but not without a word; blank lines at the end are no data
		unsigned int firstUnread = 0, unread = 0;
		std::string firstUnreadText;
		while (readCounted(line)) {
			if (detail::isBlankLine(line))
				continue;
			if (unread++ == 0) {
				firstUnread = lineNo;
				firstUnreadText = KOR::trimmedCopy(line);
			}
		}
		if (unread > 0)
			KOR::message(KOR::FormatText(MSG_LINES_AFTER_YEAR).arg(fname).arg(unread).arg(firstUnread)
						 .arg(quotedLine(firstUnreadText)), KOR::MSG_WARNING, FUNC_ID, 1);
		updateQuantityFlags();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING_FILE).arg(fname), FUNC_ID);
	}
}

} // namespace ZELM
