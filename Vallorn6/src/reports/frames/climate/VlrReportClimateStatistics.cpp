/*
 * Turns the series of a climate data loader into the figures and curves of the climate frames.
 * Each of the three evaluations builds the time axis in h, has the lengths of its series checked
 * against it, and only then walks over the intervals between value i - 1 and value i. The results
 * carry counts and lengths of the valid intervals, from which a caller tells an undefined value
 * from a true zero and passes that on to valueText(). The loader itself is only read.
 */
#include "VlrReportClimateStatistics.h"

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_Math.h>
#include <KOR_UnitVector.h>

#include <ZELM_ClimateDataLoader.h>
#include <ZELM_SolarRadiationModel.h>

#include "VlrReportHtmlText.h"

namespace VlrReportClimateStatistics {

const char * const TEXT_CANNOT_READ_CLIMATE_DATA = QT_TRANSLATE_NOOP("VlrReportFrameInterfacesAndClimate",
	"Cannot read climate data:");
// The macro only marks the text for translation and leaves it as it is; locationReadErrorHtml()
// looks it up at run time in the context it is given.
const char * const TEXT_ERROR_READING_LOCATION_DATA = QT_TRANSLATE_NOOP("VlrReportFrameClimateDescription",
	"Error while reading location data");

namespace {

const char * const MSG_SERIES_LENGTHS = "Climate data series '%1' holds %2 values, but series '%3' holds %4.";
const char * const MSG_SERIES_TIME_AXIS = "Climate data series '%1' holds %2 values, but the data have %3 time points.";
const char * const MSG_SERIES_TOO_LONG = "Climate data series '%1' holds %2 values, more than the %3 hours of a year of hourly data.";

/*! Degrees to radians for the location of the radiation model. */
const double DEG_TO_RAD = 0.017453292519943295;
const double PI = 3.14159265358979323846;

/*! Names of the loader's series in messages, by ZELM::ClimateDataLoader::component_t. */
const char * seriesName(int quantity) {
	switch (quantity) {
		case ZELM::ClimateDataLoader::CQ_TEMPERATURE:			return "air temperature";
		case ZELM::ClimateDataLoader::CQ_DIRECT_RADIATION:		return "direct radiation";
		case ZELM::ClimateDataLoader::CQ_DIFFUSE_RADIATION:		return "diffuse radiation";
		case ZELM::ClimateDataLoader::CQ_WIND_DIRECTION:		return "wind direction";
		case ZELM::ClimateDataLoader::CQ_WIND_VELOCITY:			return "wind velocity";
		case ZELM::ClimateDataLoader::CQ_RAIN:					return "rain";
		default:												return "climate quantity";
	}
}

/*! Checks that the given series all hold as many values as the first one and that they fit the
	time axis: one value per time point, or at most one year of hourly values without time points.
	Returns the common length.
*/
std::size_t checkedLength(const ZELM::ClimateDataLoader & climate, std::initializer_list<int> quantities,
						  const std::vector<double> & timeAxis, const char * funcId)
{
	// The first quantity is the reference for the others and is named in each message, so the list
	// must not be empty.
	const int first = *quantities.begin();
	const std::size_t n = climate.m_data[first].size();
	for (int q : quantities) {
		const std::size_t m = climate.m_data[q].size();
		if (m != n)
			throw KOR::Exception(KOR::FormatText(MSG_SERIES_LENGTHS).arg(seriesName(first)).arg(n)
								 .arg(seriesName(q)).arg(m), funcId);
	}
	// Time points demand an exact match, while plain hourly data may be shorter than the axis: 24
	// values pass, 8761 do not.
	if (!climate.m_dataTimePoints.empty()) {
		if (n != timeAxis.size())
			throw KOR::Exception(KOR::FormatText(MSG_SERIES_TIME_AXIS).arg(seriesName(first)).arg(n)
								 .arg(timeAxis.size()), funcId);
	}
	else if (n > timeAxis.size()) {
		throw KOR::Exception(KOR::FormatText(MSG_SERIES_TOO_LONG).arg(seriesName(first)).arg(n)
							 .arg(timeAxis.size()), funcId);
	}
	// From here on every index below n is valid in the checked series and in the time axis, which
	// the loops of the callers rely on.
	return n;
}

/*! True when both ends of interval i hold values (neither is the missing-value marker). */
bool valid(const std::vector<double> & series, std::size_t i) {
	// Needs i >= 1, which is why the loops start at 1.
	return !ZELM::ClimateDataLoader::isMissing(series[i - 1]) && !ZELM::ClimateDataLoader::isMissing(series[i]);
}

} // namespace


WallSector wallSector(double directionDeg) {
	// North lies on both sides of 0 degrees and is tested first, so that each later test needs
	// only an upper bound. Exactly 45 is east, exactly 315 is west.
	if (directionDeg < 45 || directionDeg > 315)
		return WS_North;
	if (directionDeg < 135)
		return WS_East;
	if (directionDeg < 225)
		return WS_South;
	return WS_West;
}


std::vector<double> timeAxisInHours(const ZELM::ClimateDataLoader & climate) {
	KOR::UnitVector axis;
	if (!climate.m_dataTimePoints.empty()) {
		axis = KOR::UnitVector(climate.m_dataTimePoints.begin(), climate.m_dataTimePoints.end(), KOR::Unit("s"));
	}
	else {
		std::vector<double> hours(ZELM::ClimateDataLoader::HOURS_PER_YEAR);
		for (std::size_t i = 0; i < hours.size(); ++i)
			hours[i] = static_cast<double>(i);
		axis = KOR::UnitVector(hours.begin(), hours.end(), KOR::Unit("h"));
	}
	// Changes only an axis made from time points, for example 5400 s to 1.5 h; the hourly axis is
	// in h already.
	axis.convert(KOR::Unit("h"));
	return axis.m_values;
}


TemperatureAndRain temperatureAndRain(const ZELM::ClimateDataLoader & climate) {
	const char * const FUNC_ID = "[VlrReportClimateStatistics::temperatureAndRain]";
	const std::vector<double> t = timeAxisInHours(climate);
	const std::size_t n = checkedLength(climate,
		{ ZELM::ClimateDataLoader::CQ_RAIN, ZELM::ClimateDataLoader::CQ_TEMPERATURE }, t, FUNC_ID);
	const std::vector<double> & T = climate.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
	const std::vector<double> & r = climate.m_data[ZELM::ClimateDataLoader::CQ_RAIN];

	TemperatureAndRain result;
	double temperatureIntegral = 0;
	// With fewer than two values the loop does not run and the result keeps its zeros, which its
	// has...() methods report as undefined.
	for (std::size_t i = 1; i < n; ++i) {
		const double dt = t[i] - t[i - 1];
		++result.intervals;
		if (valid(T, i)) {
			// Time is added only along with a temperature, so gaps do not pull the mean towards 0.
			// Values 10, 12, 20 at 0, 1 and 4 h give (11 * 1 + 16 * 3) / 4 = 14.75.
			result.totalTime += dt;
			temperatureIntegral += (T[i - 1] + T[i]) / 2 * dt;
		}
		if (valid(r, i)) {
			result.rainLoad += (r[i - 1] + r[i]) / 2 * dt;
			++result.rainIntervals;
		}
	}
	if (result.totalTime > 0)
		result.meanTemperature = temperatureIntegral / result.totalTime;
	return result;
}


RainAndWind rainAndWind(const ZELM::ClimateDataLoader & climate) {
	const char * const FUNC_ID = "[VlrReportClimateStatistics::rainAndWind]";
	const std::vector<double> t = timeAxisInHours(climate);
	const std::size_t n = checkedLength(climate,
		{ ZELM::ClimateDataLoader::CQ_RAIN, ZELM::ClimateDataLoader::CQ_WIND_VELOCITY,
		  ZELM::ClimateDataLoader::CQ_WIND_DIRECTION }, t, FUNC_ID);
	const std::vector<double> & r = climate.m_data[ZELM::ClimateDataLoader::CQ_RAIN];
	const std::vector<double> & v = climate.m_data[ZELM::ClimateDataLoader::CQ_WIND_VELOCITY];
	const std::vector<double> & d = climate.m_data[ZELM::ClimateDataLoader::CQ_WIND_DIRECTION];

	RainAndWind result;
	for (std::size_t i = 1; i < n; ++i) {
		const double dt = t[i] - t[i - 1];
		++result.intervals;
		// Rain and wind are judged separately, so a gap in one does not drop the other from the
		// sums.
		const bool hasRain = valid(r, i);
		const bool hasWind = valid(v, i);
		const double rain = hasRain ? (r[i - 1] + r[i]) / 2 * dt : 0;
		const double wind = hasWind ? (v[i - 1] + v[i]) / 2 * dt : 0;
		if (hasRain) {
			result.totalRainSum += rain;
			++result.rainIntervals;
		}
		if (hasWind) {
			result.totalWind += wind;
			result.totalTime += dt;
		}
		// The totals above are already updated at this point. An interval without a direction thus
		// counts in them but in no sector, and the sector sums may stay below the total.
		if (!valid(d, i))
			continue;
		// A plain average of 350 and 10 degrees would be 180 and put a north wind into the south
		// sector, hence the angle mean.
		const WallSector s = wallSector(KOR::meanAngle(d[i - 1], d[i]));
		if (hasRain) {
			result.sectorRain[s] += rain;
			++result.sectorRainIntervals;
		}
		if (hasWind) {
			result.sectorWind[s] += wind;
			result.sectorTime[s] += dt;
		}
	}
	return result;
}


RadiationSeries radiationSeries(const ZELM::ClimateDataLoader & climate) {
	const char * const FUNC_ID = "[VlrReportClimateStatistics::radiationSeries]";
	const std::vector<double> t = timeAxisInHours(climate);
	const std::size_t n = checkedLength(climate,
		{ ZELM::ClimateDataLoader::CQ_DIRECT_RADIATION, ZELM::ClimateDataLoader::CQ_DIFFUSE_RADIATION }, t, FUNC_ID);

	ZELM::SolarRadiationModel model;
	model.m_climateDataLoader = climate;
	const unsigned int horizontal = model.addSurface(0, 0);
	// Both angles are in radians: PI is south and 3 * PI / 2 is west, clockwise from north, and PI
	// / 2 stands the surface upright. The returned indices select the surface in radiationLoad()
	// below.
	const unsigned int south = model.addSurface(PI, PI / 2);
	const unsigned int west = model.addSurface(3 * PI / 2, PI / 2);
	model.m_latitude = climate.m_latitudeInDegree * DEG_TO_RAD;
	model.m_longitude = climate.m_longitudeInDegree * DEG_TO_RAD;
	// the time zone comes with the copied loader
	// only the radiation that reaches the wall from the sky, none reflected by the ground
	model.m_albedo = 0;
	// time points count from the start of the data's own year, hourly data are cyclic
	const int year = climate.m_startYear;

	RadiationSeries result;
	// The test keeps the unsigned n - 1 from wrapping to a huge reserve when the series are empty.
	const std::size_t intervals = n > 1 ? n - 1 : 0;
	result.midTimes.reserve(intervals);
	result.horizontal.reserve(intervals);
	result.south.reserve(intervals);
	result.west.reserve(intervals);
	const std::vector<double> & tp = climate.m_dataTimePoints;
	for (std::size_t i = 1; i < n; ++i) {
		// in s from the time points themselves, so that the model sees exactly the mid-time
		const double midTime = tp.empty() ? (i - 0.5) * 3600 : (tp[i - 1] + tp[i]) / 2;
		// Set once per interval, before the three surfaces are asked, so that they share one
		// moment. For hourly data i = 13 gives 12.5 * 3600 = 45000 s.
		model.setTime(year, midTime);
		double direct = 0, diffuse = 0, incidence = 0;
		model.radiationLoad(horizontal, direct, diffuse, incidence);
		result.horizontal.push_back(direct + diffuse);
		model.radiationLoad(south, direct, diffuse, incidence);
		result.south.push_back(direct + diffuse);
		model.radiationLoad(west, direct, diffuse, incidence);
		result.west.push_back(direct + diffuse);
		// The same moment as midTime, but in h for the chart axis: 12.5 for the example of 45000
		// s.
		result.midTimes.push_back((t[i - 1] + t[i]) / 2);
	}
	return result;
}


QString valueText(double value, bool defined, int decimals) {
	if (!defined)
		return QStringLiteral("n/a");
	// The L makes Qt write the number with the separators of the default locale.
	return QString("%L1").arg(value, 0, 'f', decimals);
}


QString locationReadErrorHtml(const char * context, const QString & message) {
	// Both texts go in with a single arg() call, so a "%1" or "%2" inside the message stays as it
	// is. The message is escaped because it lands in HTML, where < or & would be read as markup.
	return QString("<h2>%1: %2</h2>")
		.arg(QCoreApplication::translate(context, TEXT_ERROR_READING_LOCATION_DATA), htmlEscapedText(message));
}

} // namespace VlrReportClimateStatistics
