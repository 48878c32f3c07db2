/*	What the location-climate report frames compute from a climate file: the yearly mean air
	temperature and rain load, the horizontal rain and the mean wind speed split by wind direction
	into the four wall orientations, and the global solar radiation on a horizontal surface and on
	walls facing south and west.

	All sums are trapezoid integrals over the intervals between neighbouring values on the time
	axis of the data (the file's time points, or the hours 0 to 8759 of plain hourly data). An
	interval with a missing value (-9999) at either end adds nothing to the sums of that quantity
	(files without rain data hold nothing but missing rain values), so a quantity without any
	valid interval is not defined rather than a large negative number. The series lengths are
	checked before anything is read, so a broken file gives an exception and never a read past the
	end of a series. A value over no interval (fewer than two values, or a
	wall sector into which no interval falls) is marked as not defined; the frames show it as "n/a".
*/
#ifndef VlrReportClimateStatisticsH
#define VlrReportClimateStatisticsH

#include <vector>

#include <QString>

namespace ZELM {
	class ClimateDataLoader;
}

namespace VlrReportClimateStatistics {

/*! The wall orientation that a wind from a direction strikes. */
enum WallSector {
	WS_North,
	WS_East,
	WS_South,
	WS_West,
	NUM_WS
};

/*! The sector of a wind direction in degrees clockwise from north, [0, 360]: north below 45 and
	above 315, east from 45 to below 135, south from 135 to below 225, west from 225 up to 315.
*/
WallSector wallSector(double directionDeg);

/*! The time axis of the loader's values in h: its time points converted from s, or the 8760 hours
	0, 1, ..., 8759 when it holds none.
*/
std::vector<double> timeAxisInHours(const ZELM::ClimateDataLoader & climate);

/*! Yearly mean air temperature and rain load (climate description frame). */
struct TemperatureAndRain {
	/*! Number of intervals (values - 1, 0 for fewer than two values). */
	unsigned int	intervals = 0;
	/*! Length in h of the intervals with valid temperatures. */
	double			totalTime = 0;
	/*! Trapezoid mean of the air temperature in C; defined when totalTime > 0. */
	double			meanTemperature = 0;
	/*! Number of intervals with valid rain values. */
	unsigned int	rainIntervals = 0;
	/*! Trapezoid sum of the rain in mm (rain in mm/h over hours); defined when rainIntervals > 0. */
	double			rainLoad = 0;

	bool hasMeanTemperature() const { return totalTime > 0; }
	bool hasRainLoad() const { return rainIntervals > 0; }
};

/*! Computes mean temperature and rain load.
	Throws KOR::Exception ("[VlrReportClimateStatistics::temperatureAndRain]") when the temperature
	and the rain series differ in length, or do not fit the time axis.
*/
TemperatureAndRain temperatureAndRain(const ZELM::ClimateDataLoader & climate);

/*! Horizontal rain and mean wind speed per wall sector (interfaces and additional climate frames). */
struct RainAndWind {
	/*! Number of intervals. */
	unsigned int	intervals = 0;
	/*! Number of intervals with valid rain values. */
	unsigned int	rainIntervals = 0;
	/*! Number of intervals with valid rain values and wind directions (split into sectors). */
	unsigned int	sectorRainIntervals = 0;
	/*! Trapezoid rain sum in mm of all intervals with valid rain values. */
	double			totalRainSum = 0;
	/*! Per sector: trapezoid rain sum in mm. */
	double			sectorRain[NUM_WS] = {0, 0, 0, 0};
	/*! Per sector: trapezoid integral of the wind velocity in m/s * h. */
	double			sectorWind[NUM_WS] = {0, 0, 0, 0};
	/*! Per sector: length in h of the intervals with valid wind velocities. */
	double			sectorTime[NUM_WS] = {0, 0, 0, 0};
	/*! Wind integral over all intervals with valid wind velocities in m/s * h. */
	double			totalWind = 0;
	/*! Length in h of the intervals with valid wind velocities. */
	double			totalTime = 0;

	/*! The horizontal rain in mm: the sum of the four sector rain sums for complete data, which
		includes the rain of intervals without wind direction.
	*/
	double totalRain() const { return totalRainSum; }
	/*! Mean wind speed of all intervals in m/s; defined when totalTime > 0. */
	double meanWindSpeed() const { return totalTime > 0 ? totalWind / totalTime : 0; }
	/*! Mean wind speed of the intervals of a sector in m/s; defined when its time is > 0. */
	double meanWindSpeed(WallSector s) const { return sectorTime[s] > 0 ? sectorWind[s] / sectorTime[s] : 0; }

	bool hasRain() const { return rainIntervals > 0; }
	/*! True when rain could be split by wind direction (a sector without wind then has 0 mm). */
	bool hasSectorRain() const { return sectorRainIntervals > 0; }
	bool hasMeanWindSpeed() const { return totalTime > 0; }
	bool hasMeanWindSpeed(WallSector s) const { return sectorTime[s] > 0; }
};

/*! Computes the rain and wind statistics: each interval's rain and wind parts go to the sector of
	the mean direction (KOR::meanAngle) of its two wind directions.
	Throws KOR::Exception ("[VlrReportClimateStatistics::rainAndWind]") when the rain, wind
	velocity and wind direction series differ in length, or do not fit the time axis.
*/
RainAndWind rainAndWind(const ZELM::ClimateDataLoader & climate);

/*! Global (direct plus diffuse) solar radiation on three surfaces, one value per interval of the
	time axis, each taken at the interval's mid-time (t[i-1] + t[i]) / 2.
*/
struct RadiationSeries {
	/*! Mid-times of the intervals in h (the time axis of the three series). */
	std::vector<double>	midTimes;
	/*! On a horizontal surface, W/m2. */
	std::vector<double>	horizontal;
	/*! On a vertical wall facing south, W/m2. */
	std::vector<double>	south;
	/*! On a vertical wall facing west, W/m2. */
	std::vector<double>	west;
};

/*! Computes the radiation series with a ZELM::SolarRadiationModel on a copy of the loader:
	latitude, longitude and time zone of the loader, albedo 0 (no radiation reflected by the
	ground onto the walls).
	Throws KOR::Exception ("[VlrReportClimateStatistics::radiationSeries]") when the direct or the
	diffuse radiation series does not fit the time axis; errors of the radiation model (broken
	series) pass through.
*/
RadiationSeries radiationSeries(const ZELM::ClimateDataLoader & climate);

/*! A statistics value as table text: "%L1" in fixed notation with the given decimals, or "n/a"
	when it is not defined.
*/
QString valueText(double value, bool defined, int decimals);

/*! Heading text of the interfaces-and-climate frame's table when the climate file cannot be read or
	evaluated (translation context "VlrReportFrameInterfacesAndClimate").
*/
extern const char * const TEXT_CANNOT_READ_CLIMATE_DATA;
/*! Lead text of the location-climate frames' error heading (translation contexts
	"VlrReportFrameClimateDescription" and "VlrReportFrameClimateAdditional").
*/
extern const char * const TEXT_ERROR_READING_LOCATION_DATA;

/*! The error heading of a location-climate frame: "<h2>%1: %2</h2>" with %1 the translation of
	TEXT_ERROR_READING_LOCATION_DATA in the frame's context and %2 the HTML-escaped message.
*/
QString locationReadErrorHtml(const char * context, const QString & message);

} // namespace VlrReportClimateStatistics

#endif // VlrReportClimateStatisticsH
