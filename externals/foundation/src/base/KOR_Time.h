/*	Points in time of the simulation calendar and time texts.

	Simulation and climate time is kept as a year and the seconds since the start
	of that year, in a calendar of 365-day years (31536000 s) without leap days.
	KOR::Time holds such a point, builds it from calendar fields or formatted date
	texts (climate files) and writes durations and times as texts for logs,
	progress lines and summaries.
*/
#ifndef KOR_TimeH
#define KOR_TimeH

#include <string>
#include <vector>

namespace KOR {

/*! A year and the seconds since the start of that year (365-day years, no leap days).
	The fields are public: callers read them directly.
*/
class Time {
public:
	/*! Year of an unset time. */
	static constexpr int UNSET_YEAR = -1000000;
	/*! Seconds of one year (365 days). */
	static constexpr double SECONDS_PER_YEAR = 31536000;

	/*! Indices into the result of formatFieldPositions(). */
	enum FieldPosition {
		FP_YEAR4,	///< Four-digit year "yyyy".
		FP_YEAR2,	///< Two-digit year "yy" (read as 2000 + yy).
		FP_MONTH,	///< Month "MM" (1..12).
		FP_DAY,		///< Day of month "dd" (from 1).
		FP_HOUR,	///< Hour "hh".
		FP_MINUTE,	///< Minute "mm".
		FP_SECOND,	///< Second "ss".
		NUM_FP
	};

	/*! The unset time (year UNSET_YEAR, 0 s). */
	Time() = default;
	/*! A time of the given year and seconds; negative seconds borrow whole years
		(the year decreases, 31536000 s are added, until the seconds are not negative).
		Seconds of a year or more stay as they are.
	*/
	Time(int year, double seconds);

	/*! Adds seconds, then borrows years for negative seconds as the constructor does. */
	void addSeconds(double seconds);
	/*! Same as addSeconds(). */
	Time & operator+=(double seconds) { addSeconds(seconds); return *this; }

	/*! This time becomes the span from the earlier time to it, as whole years (year
		field) and the remaining seconds (above 0 up to 31536000 inclusive stay in the
		seconds). When the earlier time lies after this time, this time becomes unset.
	*/
	Time & operator-=(const Time & earlier);
	/*! A copy of this time minus the other time (see operator-=), unset when negative. */
	Time toReferenceYear(const Time & other) const;

	/*! Seconds from this time to the other: other.seconds - seconds + (other.year - year) * 31536000. */
	double secondsUntil(const Time & other) const;

	/*! Sets the time from calendar fields: the year is stored first, then the fields are
		checked, then seconds = start of month + day * 86400 + seconds.
		\param month 0..11
		\param day Day of the month counted from 0, 0..31 (month lengths are not checked)
		\param seconds Seconds within the day, below 86400
		Throws ("[Time::set]", checked in this order) "Invalid month", "Invalid day", "Invalid seconds".
	*/
	void set(int year, unsigned int month, unsigned int day, double seconds);

	/*! False only for the unset time (year UNSET_YEAR). */
	bool isValid() const { return m_year != UNSET_YEAR; }

	/*! The time from calendar fields as set() takes them, or the unset time when set() fails. */
	static Time fromDate(int year, unsigned int month, unsigned int day, double seconds);
	/*! Reads "dd.MM.yyyy hh:mm:ss" (':' and '.' read as blanks, six integers); the unset time
		when the text does not hold six integers or a field is out of range.
	*/
	static Time fromDateTimeFormat(const std::string & text);
	/*! "dd<sep>MM<sep>yyyy " followed by timeOfDayText(); whole years beyond the seconds are
		carried into the year first. Example with '.': "01.01.2020  6:30:00".
	*/
	std::string toDateTimeFormat(char separator) const;

	/*! The current local date and time formatted with the C library's strftime language into
		at most 79 characters; an empty format means "%a, %d %b %Y %H:%M:%S %z". A text that
		does not fit gives an empty result.
		Throws "Time is out of range, error calling std::localtime()." ("[Time::dateRFC2822]")
		when the local time cannot be computed.
	*/
	static std::string dateRFC2822(const std::string & format = std::string());

	/*! Character positions of the fields of a date format such as "yyyy-MM-dd hh:mm",
		indexed by FieldPosition (NUM_FP values); -1 for an absent field. Only runs of
		exactly four "y" or two "y", "M", "d", "h", "m", "s" count; fields are searched in
		the order y, M, d, h, m, s at each reading position, and the reading position moves
		one more character on after the checks (so fields must be separated unless they
		follow in that order).
	*/
	static std::vector<int> formatFieldPositions(const std::string & format);

	/*! Reads a date text laid out at the given field positions (formatFieldPositions()).
		Month m adds the start of month m (1-based), day d adds (d - 1) days, hours, minutes
		and seconds add their seconds; with leapDay set, months after February add one more
		day. Without year field the year is UNSET_YEAR but the seconds are computed.
		Any failure (both or no positions, a short text, a non-digit, a month above 12)
		gives the unset time.
	*/
	static Time fromFormattedText(const std::string & text, const std::vector<int> & positions, bool leapDay);

	/*! A duration with a fitting unit, number right-aligned in 6 characters with 3 decimals
		(milliseconds without decimals): "   500 ms", " 1.500 min", " 1.000 h", " 1.000 a".
	*/
	static std::string durationText(double seconds);
	/*! A duration converted from "s" into the named unit (KOR::UnitList; an unknown name
		throws there), right-aligned in 7 characters with 3 decimals (0 for "ms"), a blank and
		the unit name; a name shorter than 3 characters is followed by (4 - length) blanks.
	*/
	static std::string durationInUnitText(double seconds, const std::string & unit);
	/*! Unit name for showing a duration: "a" above 15552000 s, "d" above 43200 s, "h" above
		1800 s, "min" above 180 s, "s" above 1 s, otherwise "ms".
	*/
	static std::string fittingTimeUnit(double seconds);

	/*! Time of day of this time's seconds, see timeOfDayText(double). */
	std::string timeOfDayText() const { return timeOfDayText(m_seconds); }
	/*! "hh:mm:ss" of the seconds (truncated, modulo 86400) with a blank in place of the tens
		digit of hours below 10 (" 9:05:03").
	*/
	static std::string timeOfDayText(double seconds);
	/*! "dd.MM.yy " followed by timeOfDayText(), whole years of the seconds carried into the
		year ("05.03.01  9:05:03").
	*/
	std::string shortDateTimeText() const;
	/*! The seconds (truncated; the year is ignored) as a duration text in one of five forms:
		0 "   1 day ,  2 hours,  3 minutes and  4 seconds" (milli-seconds below 1 s),
		1 the same preceded by years, 2 "   1 d   2 h   3 min   4 s", 3 the same preceded by
		years " a", 4 "  1 d 02:03:04". Parts that are 0 are left out in forms 0 to 3.
		Throws "Unsupported format flag." ("[Time::toTOYFormat]") for other format numbers.
	*/
	std::string toTOYFormat(int format) const;

	/*! Calendar year; UNSET_YEAR marks an unset time. */
	int		m_year = UNSET_YEAR;
	/*! Seconds since the start of the year, normally 0 to below 31536000. */
	double	m_seconds = 0;
};

/*! A duration converted from "s" into the named unit, right-aligned in 7 characters with
	3 decimals (0 for "ms"), a blank and the unit name (no padding after the name).
	An unknown unit name throws in KOR::UnitList.
*/
std::string formatTimeInUnit(double seconds, const std::string & unit);

} // namespace KOR

#endif // KOR_TimeH
