/*	Checks of the climate data a run takes, made once at the solver's set-up.

	Readers and the climate tools only flag values outside the plausible range of their
	quantity (the climate data manager shows them so that they can be mended); a run
	must not take them, nor use a series beyond its data: a negative radiation, a
	humidity of 150 % or a series that stops after five days would give results that look
	right and are not. These checks refuse such data with the file, the time and the value.
*/
#ifndef VALLORN_MODEL_ClimateChecksH
#define VALLORN_MODEL_ClimateChecksH

#include <set>
#include <string>
#include <vector>

namespace ZELM {
class ClimateDataLoader;
class SolarRadiationModel;
}

namespace VALLORN {
class ClimateCond;
}

namespace VALLORN_MODEL {

/*! Refuses location climate data with a value outside the plausible range of its quantity
	(ZELM::ClimateDataLoader::plausibleRange(), bounds included) or that is not a number.
	Missing values (-9999) are left to the loader, which replaces them.
	\param loader The data as read.
	\param file The climate file, named in the message.
	Throws KOR::Exception ("[ModelImpl::setupClimateData]") naming the file, the quantity,
	the value with its unit and the hour of the first such value (series in quantity order).
*/
void checkLocationClimateValues(const ZELM::ClimateDataLoader & loader, const std::string & file);

/*! Deals with the missing values (-9999) of the location climate quantities that the run takes
	(a replacement such as 20 C for a whole series would give results that look right and are not):
	- a quantity whose every value is missing is refused;
	- gaps of at most 6 h in temperature, humidity, pressure, wind and long-wave radiation, and of
	  at most 3 daylight hours in the direct and the diffuse solar radiation, are filled by linear
	  interpolation (hours with the sun below the horizon get no solar radiation), with one warning
	  per quantity naming the file, the count of filled values, the first and the longest gap;
	  hourly data and cyclic time points bridge a gap over the end of the year with the values at
	  the other end; a longer gap, or one at the start or end of data that are not cyclic, is
	  refused with its first hour;
	- rain that is missing throughout (a weather file without rain) is taken as a rain-free year,
	  said once in the log; rain missing in some hours only is refused.
	\param model The radiation model, its location and time zone set; its loader holds the data.
	\param file The climate file, named in the messages.
	\param takenConditions The location climate quantities the run takes (ClimateCond::condition_t).
	Throws KOR::Exception ("[ModelImpl::setupClimateData]").
*/
void fillLocationClimateGaps(ZELM::SolarRadiationModel & model, const std::string & file,
							 const std::set<int> & takenConditions);

/*! Refuses location climate data with time points that do not cover the run. Hourly data
	of one year always do. Time points that the loader uses cyclically must reach to within
	their last interval of the latest time of the year the run uses; an absolute series must
	hold the whole run.
	\param loader The data as read (m_startYear set).
	\param file The climate file, named in the message.
	\param startYear Calendar year in which the run starts.
	\param runStart, runEnd The run's interval in s since the start of that year.
	Throws KOR::Exception ("[ModelImpl::setupClimateData]").
*/
void checkLocationClimateCoverage(const ZELM::ClimateDataLoader & loader, const std::string & file,
								  int startYear, double runStart, double runEnd);

/*! Refuses a constant climate condition, or a data point of a tabulated one as prepared for
	the run (shift and clipping applied), whose value lies outside the plausible range of its
	quantity: temperature -100 to 100 C, relative humidity 0 to 100 %, short-wave radiation
	and long-wave emissions 0 to 1500 W/m2, wind direction 0 to 360 Deg, wind velocity 0 to
	120 m/s, air pressure 0 to 200000 Pa, rain 0 to 100 mm/h; other quantities are not checked.
	\param cc The condition, after prepareCalculation().
	\param file Its data file with resolved placeholders (tabulated data), else empty.
	Throws KOR::Exception ("[ModelImpl::setupClimateData]") naming the condition, the file,
	the value with its unit and, for data, its time.
*/
void checkClimateConditionValues(const VALLORN::ClimateCond & cc, const std::string & file);

/*! Where the points of a tabulated climate condition stand in its data file: the time point
	(s) and the line (from 1) of every point as read, in the file's order. Empty when the
	reader gives no lines.
*/
struct DataFileLines {
	std::vector<double>			timePoints;
	std::vector<unsigned int>	lineNumbers;
	std::string					quantity;	///< the quantity name of the file
	std::string					unit;		///< the unit of its values
	std::vector<double>			values;		///< the values as the file gives them
};

/*! As above; a refused data point is named by its line in the data file as well (by its time
	point; for cyclic data the point moved from the end of the year to its start is the last
	line), with the value as the line gives it.
*/
void checkClimateConditionValues(const VALLORN::ClimateCond & cc, const std::string & file,
								 const DataFileLines & lines);

/*! Warns when the time points of a data file jump: a step more than 24 times the
	usual step (the median), in a file of at least 8 steps. A file may hold sparse
	time points by design, but in an evenly spaced series such a step is mostly lines lost,
	and the linear interpolation across it invents the values in between. One warning names
	the first such step by its lines and times, the usual step and the number of such steps.
	\param cc The condition (named in the message).
	\param file Its data file.
	\param lines The points of the file with their lines (nothing is checked without lines).
*/
void warnDataFileGaps(const VALLORN::ClimateCond & cc, const std::string & file, const DataFileLines & lines);

/*! Checks that the data of a tabulated climate condition cover the run. Without Cyclic the
	data must begin at the latest at the run's start and end at the earliest at its end;
	with Cyclic (data of one year that repeats) they must reach to within their last interval
	of the latest time of the year the run uses (the end of the year for a run of a year or
	across its end). Where they do not, the condition is refused, unless ExtendData is on:
	then a warning says where the data end and that the end value is kept from there.
	\param cc The condition, after setData() and prepareCalculation().
	\param file Its data file with resolved placeholders, named in the message.
	\param runStart, runEnd The run's interval in s on the condition's time axis.
	Throws KOR::Exception ("[ModelImpl::setupClimateData]").
*/
void checkClimateConditionCoverage(const VALLORN::ClimateCond & cc, const std::string & file,
								   double runStart, double runEnd);

/*! Refuses a ground albedo (reflected share of the short-wave radiation) outside 0 to 1.
	Throws KOR::Exception ("[ModelImpl::setupClimateData]").
*/
void checkAlbedo(double albedo);

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ClimateChecksH
