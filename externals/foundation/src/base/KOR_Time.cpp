/*	Simulation calendar times, date parsing and time texts. */
#include "KOR_Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"

namespace KOR {

// Message texts
static const char * const MSG_INVALID_MONTH		= "Invalid month";
static const char * const MSG_INVALID_DAY		= "Invalid day";
static const char * const MSG_INVALID_SECONDS	= "Invalid seconds";
static const char * const MSG_LOCALTIME_FAILED	= "Time is out of range, error calling std::localtime().";
static const char * const MSG_UNSUPPORTED_TOY	= "Unsupported format flag.";

/*! Format of dateRFC2822() for an empty format text. */
static const char * const RFC2822_FORMAT = "%a, %d %b %Y %H:%M:%S %z";
/*! Buffer of dateRFC2822(): at most 79 characters and the terminator. */
static const std::size_t RFC2822_BUFFER_SIZE = 80;

static const double SECONDS_PER_DAY = 86400;
/*! Month lengths in days, January first. */
static const int MONTH_LENGTH[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
/*! Day of the year at the start of each month, January first. */
static const int MONTH_START[12] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };

/*! Borrowing or carrying one year at a time is exact; beyond this many years the count is
	computed at once, so that absurd values cannot keep the loops running for ages.
*/
static const double MAX_YEAR_LOOP = 1000;


/*! Years are kept within this distance from year 0: a time beyond it (a count of seconds
	of no physical meaning) is clamped to the first or last second of the limit year, so
	that the year always fits its integer and every loop over years ends.
*/
static const int MAX_ABS_YEAR = 10000000;

/*! Limit of the whole seconds that the texts compute with (within a 64-bit integer). */
static const double MAX_WHOLE_SECONDS = 9.0e18;


/*! Whole seconds of a value as 64-bit integer: NaN gives 0, values beyond the integer range
	are clamped (a plain conversion of them is undefined).
*/
static long long wholeSeconds(double seconds) {
	if (std::isnan(seconds))
		return 0;
	return static_cast<long long>(std::max(-MAX_WHOLE_SECONDS, std::min(MAX_WHOLE_SECONDS, seconds)));
}


/*! Moves whole years into the year while the seconds are negative. */
static void borrowYears(int & year, double & seconds) {
	if (!(seconds < 0) || std::isinf(seconds))
		return;
	if (year < -MAX_ABS_YEAR) {
		year = -MAX_ABS_YEAR;
		seconds = 0;
		return;
	}
	if (seconds < -MAX_YEAR_LOOP * Time::SECONDS_PER_YEAR) {
		const double years = std::ceil(-seconds / Time::SECONDS_PER_YEAR);
		if (static_cast<double>(year) - years < -MAX_ABS_YEAR) {
			year = -MAX_ABS_YEAR;
			seconds = 0;
			return;
		}
		year -= static_cast<int>(years);
		seconds += years * Time::SECONDS_PER_YEAR;
	}
	while (seconds < 0) {
		--year;
		seconds += Time::SECONDS_PER_YEAR;
	}
}


/*! Moves whole years out of the seconds: while seconds >= limit (or > limit when strict). */
static void carryYears(int & year, double & seconds, bool strict) {
	if (std::isinf(seconds) || std::isnan(seconds))
		return;
	if (year > MAX_ABS_YEAR) {
		year = MAX_ABS_YEAR;
		seconds = std::min(seconds, Time::SECONDS_PER_YEAR - 1);
		return;
	}
	if (seconds > MAX_YEAR_LOOP * Time::SECONDS_PER_YEAR) {
		const double years = std::floor(seconds / Time::SECONDS_PER_YEAR) - 1;
		if (static_cast<double>(year) + years > MAX_ABS_YEAR) {
			year = MAX_ABS_YEAR;
			seconds = Time::SECONDS_PER_YEAR - 1;
			return;
		}
		year += static_cast<int>(years);
		seconds -= years * Time::SECONDS_PER_YEAR;
	}
	while (strict ? seconds > Time::SECONDS_PER_YEAR : seconds >= Time::SECONDS_PER_YEAR) {
		++year;
		seconds -= Time::SECONDS_PER_YEAR;
	}
}


Time::Time(int year, double seconds) :
	m_year(year),
	m_seconds(seconds)
{
	borrowYears(m_year, m_seconds);
}


void Time::addSeconds(double seconds) {
	m_seconds += seconds;
	borrowYears(m_year, m_seconds);
}


Time & Time::operator-=(const Time & earlier) {
	// both in the year of the earlier time
	const double d = (m_seconds - earlier.m_seconds)
			+ (static_cast<double>(m_year) - static_cast<double>(earlier.m_year)) * SECONDS_PER_YEAR;
	if (d < 0) {
		m_year = UNSET_YEAR;
		m_seconds = 0;
		return *this;
	}
	m_year = 0;
	m_seconds = d;
	carryYears(m_year, m_seconds, true);
	return *this;
}


Time Time::toReferenceYear(const Time & other) const {
	Time t(*this);
	t -= other;
	return t;
}


double Time::secondsUntil(const Time & other) const {
	return other.m_seconds - m_seconds + (static_cast<double>(other.m_year) - m_year) * SECONDS_PER_YEAR;
}


void Time::set(int year, unsigned int month, unsigned int day, double seconds) {
	const char * const FUNC_ID = "[Time::set]";
	m_year = year;
	if (month > 11)
		throw Exception(MSG_INVALID_MONTH, FUNC_ID);
	if (day > 31)
		throw Exception(MSG_INVALID_DAY, FUNC_ID);
	if (seconds >= SECONDS_PER_DAY)
		throw Exception(MSG_INVALID_SECONDS, FUNC_ID);
	m_seconds = MONTH_START[month] * SECONDS_PER_DAY + day * SECONDS_PER_DAY + seconds;
}


Time Time::fromDate(int year, unsigned int month, unsigned int day, double seconds) {
	Time t;
	try {
		t.set(year, month, day, seconds);
	}
	catch (std::exception &) {
		return Time();
	}
	return t;
}


Time Time::fromDateTimeFormat(const std::string & text) {
	std::string s(text);
	for (char & c : s)
		if (c == ':' || c == '.')
			c = ' ';
	std::istringstream in(s);
	int day, month, year, hour, minute, second;
	if (!(in >> day >> month >> year >> hour >> minute >> second))
		return Time();
	const double secondsOfDay = hour * 3600.0 + minute * 60.0 + second;
	// 0-based month and day; 0 in the text wraps around to an invalid index
	return fromDate(year, static_cast<unsigned int>(month - 1), static_cast<unsigned int>(day - 1), secondsOfDay);
}


/*! Splits seconds within a year into the month index (0..11) and the rest. */
static int splitMonth(double & seconds) {
	int month = 0;
	while (month < 11 && seconds >= MONTH_LENGTH[month] * SECONDS_PER_DAY) {
		seconds -= MONTH_LENGTH[month] * SECONDS_PER_DAY;
		++month;
	}
	return month;
}


std::string Time::toDateTimeFormat(char separator) const {
	int year = m_year;
	double s = m_seconds;
	carryYears(year, s, false);
	const int month = splitMonth(s);
	const long long secs = wholeSeconds(s);
	const long long day = secs / 86400;
	const long long secondsOfDay = secs - 86400 * day;
	std::ostringstream out;
	out << std::setfill('0') << std::right
		<< std::setw(2) << day + 1 << separator
		<< std::setw(2) << month + 1 << separator
		<< std::setw(4) << year << ' '
		<< timeOfDayText(static_cast<double>(secondsOfDay));
	return out.str();
}


std::string Time::dateRFC2822(const std::string & format) {
	const std::time_t now = std::time(nullptr);
	std::tm local;
	if (localtime_r(&now, &local) == nullptr)
		throw Exception(MSG_LOCALTIME_FAILED, "[Time::dateRFC2822]");
	char buffer[RFC2822_BUFFER_SIZE];
	const std::size_t len = std::strftime(buffer, RFC2822_BUFFER_SIZE, format.empty() ? RFC2822_FORMAT : format.c_str(), &local);
	return std::string(buffer, len);
}


std::vector<int> Time::formatFieldPositions(const std::string & format) {
	std::vector<int> pos(NUM_FP, -1);
	const std::size_t n = format.size();
	std::size_t i = 0;
	// length of the run of character c starting at i
	auto runLength = [&](char c) {
		std::size_t j = i;
		while (j < n && format[j] == c)
			++j;
		return j - i;
	};
	// a field whose position is unknown takes a run of exactly 'width' letters
	auto check = [&](char c, int field, std::size_t width) {
		if (i < n && format[i] == c && pos[field] == -1) {
			const std::size_t len = runLength(c);
			if (len == width)
				pos[field] = static_cast<int>(i);
			i += len;
		}
	};
	while (i < n) {
		if (i < n && format[i] == 'y' && pos[FP_YEAR4] == -1 && pos[FP_YEAR2] == -1) {
			const std::size_t len = runLength('y');
			if (len == 4)
				pos[FP_YEAR4] = static_cast<int>(i);
			else if (len == 2)
				pos[FP_YEAR2] = static_cast<int>(i);
			i += len;
		}
		check('M', FP_MONTH, 2);
		check('d', FP_DAY, 2);
		check('h', FP_HOUR, 2);
		check('m', FP_MINUTE, 2);
		check('s', FP_SECOND, 2);
		++i;
	}
	return pos;
}


/*! Reads 'width' decimal digits at pos; false when one is missing or not a digit. */
static bool readDigits(const std::string & text, int pos, int width, int & value) {
	value = 0;
	for (int k = 0; k < width; ++k) {
		const std::size_t idx = static_cast<std::size_t>(pos + k);
		if (pos < 0 || idx >= text.size())
			return false;
		const char c = text[idx];
		if (c < '0' || c > '9')
			return false;
		value = value * 10 + (c - '0');
	}
	return true;
}


Time Time::fromFormattedText(const std::string & text, const std::vector<int> & positions, bool leapDay) {
	if (positions.size() < NUM_FP)
		return Time();
	const bool hasYear4 = positions[FP_YEAR4] >= 0;
	const bool hasYear2 = positions[FP_YEAR2] >= 0;
	if (hasYear4 && hasYear2)
		return Time();
	int fieldCount = 0;
	int largestOther = -1;
	for (int f = 0; f < NUM_FP; ++f) {
		if (positions[f] < 0)
			continue;
		++fieldCount;
		if (f != FP_YEAR4 && positions[f] > largestOther)
			largestOther = positions[f];
	}
	if (fieldCount == 0)
		return Time();

	const std::size_t required = (hasYear4 && positions[FP_YEAR4] > largestOther)
			? static_cast<std::size_t>(positions[FP_YEAR4]) + 4
			: static_cast<std::size_t>(largestOther) + 2;
	int width = 2;
	if (text.size() < required) {
		// a single short field such as "5" for the day "dd" is read as one digit
		if (fieldCount != 1 || hasYear4 || static_cast<std::size_t>(largestOther) >= text.size())
			return Time();
		width = 1;
	}

	int year = UNSET_YEAR;
	int v = 0;
	if (hasYear4) {
		if (!readDigits(text, positions[FP_YEAR4], 4, v))
			return Time();
		year = v;
	}
	else if (hasYear2) {
		if (!readDigits(text, positions[FP_YEAR2], width, v))
			return Time();
		year = 2000 + v;
	}

	double seconds = 0;
	if (positions[FP_MONTH] >= 0) {
		if (!readDigits(text, positions[FP_MONTH], width, v))
			return Time();
		if (v > 12)
			return Time();	// no such month
		if (v >= 2)
			seconds += MONTH_START[v - 1] * SECONDS_PER_DAY;
		if (v > 2 && leapDay)
			seconds += SECONDS_PER_DAY;
	}
	if (positions[FP_DAY] >= 0) {
		if (!readDigits(text, positions[FP_DAY], width, v))
			return Time();
		seconds += (v - 1) * SECONDS_PER_DAY;
	}
	if (positions[FP_HOUR] >= 0) {
		if (!readDigits(text, positions[FP_HOUR], width, v))
			return Time();
		seconds += v * 3600.0;
	}
	if (positions[FP_MINUTE] >= 0) {
		if (!readDigits(text, positions[FP_MINUTE], width, v))
			return Time();
		seconds += v * 60.0;
	}
	if (positions[FP_SECOND] >= 0) {
		if (!readDigits(text, positions[FP_SECOND], width, v))
			return Time();
		seconds += v;
	}
	Time t;
	t.m_year = year;
	t.m_seconds = seconds;
	return t;
}


std::string Time::durationText(double seconds) {
	std::ostringstream out;
	out << std::fixed << std::setprecision(3) << std::right;
	if (seconds < 1)
		out << std::setprecision(0) << std::setw(6) << seconds * 1000 << " ms";
	else if (seconds < 60)
		out << std::setw(6) << seconds << " s";
	else if (seconds < 3600)
		out << std::setw(6) << seconds / 60 << " min";
	else if (seconds < 86400)
		out << std::setw(6) << seconds / 3600 << " h";
	else if (seconds < SECONDS_PER_YEAR)
		out << std::setw(6) << seconds / 86400 << " d";
	else
		out << std::setw(6) << seconds / SECONDS_PER_YEAR << " a";
	return out.str();
}


/*! The value of 'seconds' in the named unit, fixed with 3 decimals (0 for "ms"), width 7. */
static std::string durationNumberInUnit(double seconds, const std::string & unit) {
	double v = seconds;
	UnitList::instance().convert(Unit("s"), Unit(unit), v);
	std::ostringstream out;
	out << std::fixed << std::setprecision(unit == "ms" ? 0 : 3) << std::right << std::setw(7) << v;
	return out.str();
}


std::string Time::durationInUnitText(double seconds, const std::string & unit) {
	std::string text = durationNumberInUnit(seconds, unit) + " " + unit;
	if (unit.size() < 3)
		text.append(4 - unit.size(), ' ');
	return text;
}


std::string formatTimeInUnit(double seconds, const std::string & unit) {
	return durationNumberInUnit(seconds, unit) + " " + unit;
}


std::string Time::fittingTimeUnit(double seconds) {
	if (seconds > 15552000)
		return "a";
	if (seconds > 43200)
		return "d";
	if (seconds > 1800)
		return "h";
	if (seconds > 180)
		return "min";
	if (seconds > 1)
		return "s";
	return "ms";
}


std::string Time::timeOfDayText(double seconds) {
	long long s = wholeSeconds(seconds) % 86400;
	if (s < 0)
		s += 86400;
	const long long h = s / 3600;
	const long long m = (s % 3600) / 60;
	const long long sec = s % 60;
	std::ostringstream out;
	if (h < 10)
		out << ' ' << h;
	else
		out << h;
	out << ':' << std::setfill('0') << std::setw(2) << m << ':' << std::setw(2) << sec;
	return out.str();
}


std::string Time::shortDateTimeText() const {
	int year = m_year;
	double s = m_seconds;
	carryYears(year, s, false);
	const int month = splitMonth(s);
	const long long day = wholeSeconds(s / 86400);
	const double secondsOfDay = s - day * 86400.0;
	int yy = year % 100;
	if (yy < 0)
		yy += 100;
	std::ostringstream out;
	out << std::setfill('0')
		<< std::setw(2) << day + 1 << '.'
		<< std::setw(2) << month + 1 << '.'
		<< std::setw(2) << yy << ' '
		<< timeOfDayText(secondsOfDay);
	return out.str();
}


/*! Appends one part "<number><name>" of a duration text unless the number is 0.
	The separator goes before it when text has been written already; with the plural
	rule the name gets an "s" for numbers other than 1 and a blank for 1.
*/
static void appendPart(std::ostringstream & out, bool & written, long long number, int width,
					   const char * name, const char * separator, bool plural)
{
	if (number == 0)
		return;
	if (written)
		out << separator;
	out << std::setw(width) << number << name;
	if (plural)
		out << (number == 1 ? " " : "s");
	written = true;
}


std::string Time::toTOYFormat(int format) const {
	const long long total = wholeSeconds(m_seconds);
	const long long SPY = static_cast<long long>(SECONDS_PER_YEAR);
	std::ostringstream out;
	out << std::right;
	bool written = false;
	switch (format) {
		case 0 :
		case 1 : {
			long long rest = total;
			if (format == 1) {
				appendPart(out, written, rest / SPY, 4, " year", "", true);
				rest %= SPY;
			}
			appendPart(out, written, rest / 86400, 4, " day", "", true);
			rest %= 86400;
			appendPart(out, written, rest / 3600, 2, " hour", ", ", true);
			rest %= 3600;
			appendPart(out, written, rest / 60, 2, " minute", ", ", true);
			appendPart(out, written, rest % 60, 2, " second", " and ", true);
			if (format == 0 && m_seconds > 0 && m_seconds < 1)
				appendPart(out, written, wholeSeconds(m_seconds * 1000), 3, " milli-second", " and ", true);
		} break;

		case 2 :
		case 3 : {
			long long rest = total;
			if (format == 3) {
				appendPart(out, written, rest / SPY, 4, " a", "", false);
				rest %= SPY;
			}
			appendPart(out, written, rest / 86400, 4, " d", "", false);
			rest %= 86400;
			appendPart(out, written, rest / 3600, 2, " h", "  ", false);
			rest %= 3600;
			appendPart(out, written, rest / 60, 2, " min", "  ", false);
			appendPart(out, written, rest % 60, 2, " s", "  ", false);
		} break;

		case 4 : {
			const long long days = total / 86400;
			const long long rest = total % 86400;
			out << std::setw(3) << days << " d " << std::setfill('0')
				<< std::setw(2) << rest / 3600 << ':'
				<< std::setw(2) << (rest % 3600) / 60 << ':'
				<< std::setw(2) << rest % 60;
		} break;

		default :
			throw Exception(MSG_UNSUPPORTED_TOY, "[Time::toTOYFormat]");
	}
	return out.str();
}

} // namespace KOR
