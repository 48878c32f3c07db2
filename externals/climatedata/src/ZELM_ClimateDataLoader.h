/*	Climate data of one location.

	ZELM::ClimateDataLoader holds a location record and nine series of climate
	quantities, either as 8760 hourly values of one 365-day year (used cyclically
	year after year) or as values at explicit time points. Its readers fill it from
	the package's binary climate container (".c6b"), EPW and WAC files and German
	test reference year files (".dat"); setTime() then gives the nine values at any
	simulation time. The one-quantity text readers for ".ccd" files and table
	columns are static members that fill plain vectors.

	All fields are public value members: the simulation model, the readers and the
	climate data tools read and set them directly, and loaders are copied by value.
*/
#ifndef ZELM_ClimateDataLoaderH
#define ZELM_ClimateDataLoaderH

#include <array>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "KOR_Path.h"
#include "KOR_Unit.h"

namespace ZELM {

/*! Climate data of one location: location record, nine climate series and the
	values interpolated at the last setTime().
	Units are fixed per quantity (see component_t); -9999 marks a missing value in
	every series. A year has 365 days (31536000 s); there are no leap days.
	Hourly data (no time points) hold 8760 values per quantity: value k of a
	quantity that stands for the end of the hour belongs to (k + 1) * 3600 s, value k
	of a quantity that stands for the middle of the hour (radiation, rain) to
	k * 3600 + 1800 s. Data with time points belong to m_dataTimePoints.
*/
class ClimateDataLoader {
public:
	/*! The climate quantities: index into m_data, m_currentData, m_quantityFlags and
		m_firstProblemIndex.
	*/
	enum component_t {
		CQ_TEMPERATURE,					///< Air temperature in C (end of hour).
		CQ_RELATIVE_HUMIDITY,			///< Relative humidity in % (end of hour).
		CQ_DIRECT_RADIATION,			///< Direct short-wave radiation normal to the sun in W/m2 (middle of hour).
		CQ_DIFFUSE_RADIATION,			///< Diffuse short-wave radiation on a horizontal plane in W/m2 (middle of hour).
		CQ_WIND_DIRECTION,				///< Wind direction in degrees clockwise from north (end of hour).
		CQ_WIND_VELOCITY,				///< Wind velocity in m/s (end of hour).
		CQ_LONGWAVE_COUNTER_RADIATION,	///< Long-wave atmospheric counter radiation in W/m2 (end of hour).
		CQ_AIR_PRESSURE,				///< Air pressure in Pa (end of hour).
		CQ_RAIN,						///< Rain in mm/h (= l/m2h, middle of hour).
		NUM_CQ
	};

	/*! Short names of the quantity indexes used by the report and climate tools. */
	static constexpr int Temperature		= CQ_TEMPERATURE;
	static constexpr int RelativeHumidity	= CQ_RELATIVE_HUMIDITY;

	/*! Value that marks a missing climate value. */
	static constexpr double MISSING_VALUE = -9999;
	/*! Number of hourly values of one year. */
	static constexpr unsigned int HOURS_PER_YEAR = 8760;
	/*! Seconds of one 365-day year. */
	static constexpr double SECONDS_PER_YEAR = 31536000;

	/*! Result codes of readCCDFile() and readCSVDataColumn(), see errorMessage(). */
	enum ReadResult {
		RR_SUCCESS			= 0,	///< File read.
		RR_FILE_NOT_FOUND	= 1,	///< File missing or not readable.
		RR_BAD_HEADER		= 2,	///< Header or caption problem.
		RR_BAD_TIME_POINT	= 3,	///< A time point not greater than the previous one.
		RR_BAD_LINE			= 4		///< A line or table that cannot be read.
	};

	/*! Empty location texts, location numbers 0, no data, start year 2007, current
		values 5, 10 and seven zeros, every quantity flag 1, first-problem indexes (0, 0).
	*/
	ClimateDataLoader();

	// *** Reading location climate files ***

	/*! Reads a climate file, choosing the reader by the file extension (compared
		without regard to case): "epw", "c6b" (binary container), "wac" or "dat"
		(test reference year).
		\param fname The climate file.
		\param headerOnly Read only the location record and leave the value series as
			they were.
		Throws KOR::Exception whose outermost message is "Error reading climate data
		file." ("[ClimateDataLoader::readClimateData]") on any failure, also for an
		unknown extension; the loader may then hold a partly read file.
	*/
	void readClimateData(const KOR::Path & fname, bool headerOnly);

	/*! Reads a binary climate container from a stream opened in binary mode (a file
		or a memory stream with downloaded bytes).
		\param in Stream positioned at the container's first byte.
		\param headerOnly Stop after the header texts.
		Throws KOR::Exception ("[ClimateDataLoader::readClimateDataKOR]") for wrong
		magics, an unsupported version, bad header texts, series of different lengths,
		hourly series without time points that do not hold 8760 values, and truncated
		data (the message names the byte offset).
	*/
	void readClimateDataKOR(std::istream & in, bool headerOnly);

	/*! Writes the loader as binary climate container: header, ten key-value texts
		(COUNTRY, CITY, WMO, SOURCE, TIMEZONE, LATITUDE, LONGITUDE, STARTYEAR,
		ELEVATION, COMMENT), the nine series and the time points.
		Writes only what the reader accepts: header texts of at most 2000 bytes, no '='
		in a value other than the comment, nine series of equal length (at most 10,000,000
		values, all finite), 8760 hourly values without time points or one time point per value.
		The target directory must exist.
		Throws KOR::Exception ("[ClimateDataLoader::writeClimateDataKOR]") for data the
		reader would refuse (before the file is touched), a file that cannot be opened and
		a failed write.
	*/
	void writeClimateDataKOR(const KOR::Path & fname) const;

	/*! Reads an EPW weather file (location line, two comment lines, 8760 data lines).
		The rain series is the liquid precipitation depth (mm, missing marker 999) over
		the hours it covers (missing marker 99 or 0: one hour), in mm/h.
		Each data line's month, day and hour (1 to 24) must name the hour of the year its
		position stands for; a leap year's 29 February (24 lines in order after 28 February)
		is skipped with one warning.
		Throws KOR::Exception ("[ClimateDataLoader::readClimateDataEPW]") also for lines out
		of order, repeated or missing (naming the line); failures after opening are wrapped
		in "Error reading file '%1'.".
	*/
	void readClimateDataEPW(const KOR::Path & fname, bool headerOnly);

	/*! Reads a WAC file (tab-separated climate table with header lines), hourly annual
		data or a time-stamped series.
		Throws KOR::Exception ("[ClimateDataLoader::readClimateDataWAC]"); failures after
		opening are wrapped in "Error reading file '%1'.".
	*/
	void readClimateDataWAC(const KOR::Path & fname, bool headerOnly);

	/*! Reads a German test reference year file of 2017 (".dat", position in Lambert
		conformal conic coordinates, 8760 rows of 17 numbers).
		Throws KOR::Exception ("[ClimateDataLoader::readClimateDataBBSRDat]"); failures
		after opening are wrapped in "Error reading file '%1'.".
	*/
	void readClimateDataBBSRDat(const KOR::Path & fname, bool headerOnly);

	/*! The number after the first ':' of a test reference year header line such as
		"Rechtswert : 4201500 Meter" (leading white space skipped, text after the number
		ignored).
		Throws "Invalid header.\n" for a line that is empty or has no ':', and "Invalid
		header line '%1', expected format <keyword> : <value> <unit>.\n" when no number
		follows ("[ZELM::ClimateDataLoader::valueFromParaString]").
	*/
	static double valueFromParaString(const std::string & line);

	// *** Using the data ***

	/*! Interpolates all nine quantities at a time and stores them in m_currentData.
		\param year Calendar year in which the simulation starts (used only for data
			with time points that are not cyclic).
		\param t Time in s since the start of that year.
		Missing values (-9999) of the data points are replaced by the quantity's
		replacement value (20 C, 80 %, 101325 Pa, otherwise 0) before interpolating, so
		no result is mixed with the marker. A run does not rely on this for what it takes
		from the data: its set-up fills short gaps (fillGaps()) and refuses the rest.
		Throws KOR::Exception ("[ClimateDataLoader::setTime]") for data whose series
		lengths do not fit the time points (hourly data: 8760 values), and for a time
		outside an absolute (non-cyclic) series; m_currentData then keeps its values.
		Allocates nothing.
	*/
	void setTime(int year, double t);

	/*! Checks that the time points can be used cyclically: at least two points, the
		last at most 31536000 s and not both 0 and 31536000 s.
		Throws KOR::Exception ("[ClimateDataLoader::checkForValidCyclicData]").
	*/
	void checkForValidCyclicData() const;
	/*! The same check for a given list of time points in s. */
	static void checkForValidCyclicData(const std::vector<double> & timePoints);

	/*! True when the time points are empty or never decrease.
		\param message When given and the result is false, set to "Error at position i
			at data point x" with i the first index (from 1) whose predecessor is
			greater, and x that predecessor.
	*/
	bool checkTimePoints(std::string * message = nullptr) const;

	/*! Recomputes m_quantityFlags and m_firstProblemIndex from the series:
		bit 1 when a series is empty, all missing or all zero (within 0.001), bit 2 when
		a value is missing, bit 4 when a value lies outside the quantity's plausible range.
	*/
	void updateQuantityFlags();
	/*! Same as updateQuantityFlags(). */
	void checkData() { updateQuantityFlags(); }

	/*! What fillGaps() found and did in one series. Gap lengths are in h: the time the
		missing values of a gap stand for (one hour per value of hourly data, else the
		interval from the point before each missing value).
	*/
	struct GapFill {
		/*! True when the series holds values but every one is missing (nothing changed). */
		bool		allMissing = false;
		/*! Number of values filled (0 when refused). */
		std::size_t	filled = 0;
		/*! Number of gaps (runs of missing values). */
		std::size_t	gaps = 0;
		/*! Index of the first missing value of the first gap, and the gap's length. */
		std::size_t	firstGapIndex = 0;
		double		firstGapHours = 0;
		/*! Index of the first missing value of the longest gap, and its length. */
		std::size_t	longestGapIndex = 0;
		double		longestGapHours = 0;
		/*! True when a gap could not be filled (nothing changed): it is longer than allowed,
			or it lies at the start or end of data that are not cyclic (refusedAtEnd).
		*/
		bool		refused = false;
		bool		refusedAtEnd = false;
		std::size_t	refusedIndex = 0;
		double		refusedHours = 0;
	};

	/*! Fills the missing values (-9999) of one series by linear interpolation in time between
		the valid values around each gap. Hourly data and cyclic time points are one year that
		repeats: a gap at the start or end of the year is bridged by the values at the other
		end. The wind direction is interpolated along the shorter arc (350 and 10 Deg give 0).
		Changes nothing when every value is missing or when a gap is longer than maxGapHours
		(or has a valid value on one side only); the result says which.
		Does not update the quantity flags.
	*/
	GapFill fillGaps(unsigned int quantity, double maxGapHours);

	// *** One-quantity climate files ***

	/*! Reads a one-quantity climate text file (".ccd"): comment lines ('#'), a header
		line with quantity name and unit name, data lines "day hh:mm:ss value".
		\param fname The file.
		\param timePoints Time points in s (strictly increasing).
		\param values Values in the unit of the header line (not converted).
		\param comment Text of the leading comment lines, each followed by "\n".
		\param quantityName First word of the header line.
		\param unit Unit named by the second word of the header line; an unknown name
			throws "Unit '%1' not found." from the unit list.
		\param errorLine For results 2 to 4: "#nnn: line" with the line number in three
			characters and the offending line.
		\return A ReadResult code; outputs may hold partial data on failure.
	*/
	static int readCCDFile(const KOR::Path & fname,
						   std::vector<double> & timePoints, std::vector<double> & values,
						   std::string & comment, std::string & quantityName, KOR::Unit & unit,
						   std::string & errorLine);
	/*! Same as above; also gives the line number (from 1) of the data line of every point, so
		that a message about a value can name the line it stands in.
	*/
	static int readCCDFile(const KOR::Path & fname,
						   std::vector<double> & timePoints, std::vector<double> & values,
						   std::string & comment, std::string & quantityName, KOR::Unit & unit,
						   std::string & errorLine, std::vector<unsigned int> & lineNumbers);

	/*! Writes a one-quantity climate text file (".ccd") that readCCDFile() reads back:
		the comment lines as "# " lines (one "# " line for an empty comment), an empty line,
		the quantity line "<quantityName> <unit name>", then one line per point with the day
		number, the time of day "hh:mm:ss" (a blank in place of the tens digit of an hour
		below 10) and the value with six significant digits. Time points are written in
		whole seconds (fractions are truncated).
		\param fname Target file (truncated; removed again when writing fails).
		\param timePoints Time points in s, one per value.
		\param values Values in the given unit (written as they are).
		\param comment Comment text; its non-empty lines, trimmed of blanks, tabs and
			carriage returns, become the comment lines.
		\param quantityName Quantity keyword: one word, not beginning with '#'.
		\param unit Unit of the values (a unit of the unit list, not "undefined").
		Throws KOR::Exception ("[ClimateDataLoader::writeCCDFile]") before the file is
		touched for data the reader would refuse (sizes that differ, a quantity name or unit
		that is not one word, a time point that is negative, beyond 2^31 - 1 s or whose whole
		seconds do not increase strictly, a value that is not finite), and when the file
		cannot be opened or written.
	*/
	static void writeCCDFile(const KOR::Path & fname,
							 const std::vector<double> & timePoints, const std::vector<double> & values,
							 const std::string & comment, const std::string & quantityName,
							 const KOR::Unit & unit);

	/*! Reads one column of a tab- or comma-separated table with captions and units
		("Time [h]", "Temperature [C]").
		\param fname Table path, optionally followed by "?N" to select column N
			(counted from 0; column 0 holds the times; default 1).
		\param timePoints Column 0 converted from its unit into s.
		\param values The selected column, not converted.
		\param quantityName Caption of the selected column.
		\param unit Unit of the selected column ("-" when it has none).
		\param errorLine Text detail of result 2 (may be empty).
		\return A ReadResult code; table read errors are written to the log and give 4.
	*/
	static int readCSVDataColumn(const KOR::Path & fname,
								 std::vector<double> & timePoints, std::vector<double> & values,
								 std::string & quantityName, KOR::Unit & unit,
								 std::string & errorLine);
	/*! Same as above with the column given separately (counted from 0, 1 is the first
		value column); a "?N" in the path is not read.
	*/
	static int readCSVDataColumn(const KOR::Path & fname, unsigned int column,
								 std::vector<double> & timePoints, std::vector<double> & values,
								 std::string & quantityName, KOR::Unit & unit,
								 std::string & errorLine);

	/*! The message text of a result code of readCCDFile() or readCSVDataColumn().
		\param errorCode The code (0 gives an empty text).
		\param fname File reference (used by code 1).
		\param errorLine Error line of the reader (used by codes 2 and above).
	*/
	static std::string errorMessage(int errorCode, const KOR::Path & fname, const std::string & errorLine);

	// *** Quantity properties ***

	/*! Plausible range [min, max] of a quantity (bounds included). */
	static std::pair<double, double> plausibleRange(unsigned int quantity);
	/*! Value used in place of a missing value of a quantity in setTime(). */
	static double replacementValue(unsigned int quantity);
	/*! True when a value marks a missing value (its integer part is -9999). */
	static bool isMissing(double value) {
		return value > -10000 && value <= -9999;
	}

	// *** Location ***

	/*! Longitude in degrees, east positive. */
	double			m_longitudeInDegree;
	/*! Latitude in degrees, north positive. */
	double			m_latitudeInDegree;
	/*! Elevation in m. */
	double			m_elevation;
	/*! Time zone in hours from UTC. Held as real number so that half-hour zones
		(India +5.5, Newfoundland -3.5) give the right solar time.
	*/
	double			m_timeZone;
	/*! Station or city name. */
	std::string		m_city;
	/*! Country. */
	std::string		m_country;
	/*! WMO station number as text. */
	std::string		m_wmoCode;
	/*! Source of the data. */
	std::string		m_source;
	/*! Comment, lines separated by "\n". */
	std::string		m_comment;

	// *** Data ***

	/*! Values per quantity (index component_t), all of one length. */
	std::array<std::vector<double>, NUM_CQ>		m_data;
	/*! Total sky cover of EPW files in tenths (-9999 after a test reference year,
		empty after WAC files and containers).
	*/
	std::vector<double>			m_skyCover;
	/*! Time of each value in s from the start of m_startYear, strictly increasing;
		empty for hourly annual data.
	*/
	std::vector<double>			m_dataTimePoints;
	/*! Calendar year of the first value. */
	int							m_startYear;

	/*! Values at the last setTime(), index component_t. */
	std::array<double, NUM_CQ>	m_currentData;
	/*! Data status per quantity: 0 valid, else bits 1 (empty, all missing or all zero),
		2 (a value missing), 4 (a value out of range).
	*/
	std::array<int, NUM_CQ>		m_quantityFlags;
	/*! Per quantity: index of the first missing value and of the first value out of
		range, -1 when none.
	*/
	std::array<std::pair<int, int>, NUM_CQ>	m_firstProblemIndex;
};

/*! Inverse Lambert conformal conic projection of the German test reference years
	(EPSG 3034: GRS 80 ellipsoid, standard parallels 35 and 65 degrees north, origin
	52 degrees north and 10 degrees east, false easting 4000000 m, false northing
	2800000 m).
	\param easting, northing Projected coordinates in m.
	\param latitudeInDegree, longitudeInDegree The geographic position in degrees.
*/
void lambertConformalConicToLatLon(double easting, double northing,
								   double & latitudeInDegree, double & longitudeInDegree);

} // namespace ZELM

#endif // ZELM_ClimateDataLoaderH
