/*	Checks of the climate data a run takes: plausible values and data that cover the run. */
#include "VALLORN_MODEL_ClimateChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>

#include <ZELM_ClimateDataLoader.h>
#include <ZELM_SolarRadiationModel.h>

namespace VALLORN_MODEL {

namespace {

const char * const FUNC_ID = "[ModelImpl::setupClimateData]";

// Where a value comes from (the first part of ERR_IMPLAUSIBLE).
const char * const SRC_LOCATION_FILE	= "Climate data file '%1'";
const char * const SRC_CONDITION_FILE	= "Climate condition '%1' (%2, file '%3')";
const char * const SRC_CONDITION		= "Climate condition '%1' (%2)";

const char * const ERR_IMPLAUSIBLE		= "%1: %2 %3 %4%5 lies outside the plausible range %6 to %7 %4. "
										  "Correct the value or choose other climate data.";
const char * const TXT_AT_HOURLY		= " in hour %1 of the year (day %2, %3 to %4)";
const char * const TXT_AT_TIME			= " at hour %1 (%2)";
const char * const TXT_DATA_LINE		= "Line %1 of '%2' gives it: field 3 (%3) holds %4 %5.";
const char * const TXT_MARKER_IN_FILE	= " -9999 marks a missing value in location climate data; a data file of a climate "
										  "condition holds a value at every time point it lists.";
const char * const TXT_CONSTANT			= "constant value";
const char * const TXT_VALUE			= "value";
const char * const ERR_ALBEDO			= "The ground albedo %1 lies outside the plausible range 0 to 1 (the share of the "
										  "short-wave radiation that the ground reflects).";

const char * const ERR_DATA_BEGIN		= "Climate condition '%1' (file '%2'): the data begin at %3, after the start of the "
										  "run at %4. Give data from the start of the run, or switch on 'ExtendData' to "
										  "use the first value before them.";
const char * const ERR_DATA_END			= "Climate condition '%1' (file '%2'): the data end at %3, before the end of the run "
										  "at %4. Give data up to the end of the run, or switch on 'ExtendData' to keep the "
										  "last value after them.";
const char * const ERR_CYCLIC_END		= "Climate condition '%1' (file '%2'): the data end at %3, more than one data "
										  "interval (%4) before %5, up to which the run uses this cyclic condition (one "
										  "year that repeats). Give data for the whole year, or switch on 'ExtendData' to "
										  "keep the last value after them.";
const char * const WARN_DATA_BEGIN		= "Climate condition '%1' (file '%2'): the data begin at %3, after the start of the "
										  "run at %4; before them the first value is used (ExtendData).";
const char * const WARN_DATA_END		= "Climate condition '%1' (file '%2'): the data end at %3, before %4; after them "
										  "the last value is used (ExtendData).";
const char * const ERR_LOCATION_CYCLIC	= "Climate data file '%1': the data end at %2, more than one data interval (%3) "
										  "before %4, up to which the run uses these data (one year that repeats). Give "
										  "data for the whole year.";
const char * const ERR_LOCATION_RANGE	= "Climate data file '%1': the data cover %2 to %3 of the year %4, but the run "
										  "lasts from %5 to %6 of the year %7.";
const char * const TXT_END_OF_YEAR		= "the end of the year (day 365)";

const char * const ERR_ALL_MISSING		= "Climate data file '%1' holds no value of the %2 (every value is marked missing), "
										  "but the project takes the %2 from it. Choose climate data that hold it, or give "
										  "the %2 by a climate condition of its own.";
const char * const ERR_GAP_TOO_LONG		= "Climate data file '%1': the %2 is missing%3 for %4 h, longer than the %5 h that "
										  "are filled by interpolation. Mend the data or choose other climate data.";
const char * const ERR_GAP_AT_END		= "Climate data file '%1': the %2 is missing%3 up to the %4 of the data, which do "
										  "not repeat, so there is no value on that side to interpolate from. Mend the data "
										  "or choose other climate data.";
const char * const TXT_START			= "start";
const char * const TXT_END				= "end";
const char * const WARN_GAPS_FILLED		= "Climate data file '%1': %2 missing values of the %3 were filled by linear "
										  "interpolation between the neighbouring values. Gaps: %4; the first%5, %6 h long; "
										  "the longest%7, %8 h long.";
const char * const WARN_NIGHT_FILLED	= "Climate data file '%1': %2 missing values of the %3 lie in hours with the sun "
										  "below the horizon and were set to 0 W/m2.";
const char * const WARN_NO_RAIN			= "Climate data file '%1' holds no rain values; the run takes every hour as free of "
										  "rain.";
const char * const ERR_RAIN_MISSING		= "Climate data file '%1': the rain is missing%2 (%3 values in all). Missing rain is "
										  "not filled in: only a file without any rain is taken as rain-free. Mend the data "
										  "or choose other climate data.";

/*! Longest gap filled by interpolation, h: a weather front passes in less, so a longer gap
	would be invented weather.
*/
const double MAX_GAP_HOURS = 6;
/*! Longest gap of the solar radiation filled by interpolation, daylight hours: clouds change
	the radiation within hours.
*/
const double MAX_RADIATION_GAP_HOURS = 3;
const char * const TXT_END_OF_RUN		= "the end of the run at %1";
const char * const WARN_DATA_GAP		= "Climate condition '%1' (file '%2'): the time points step from line %3 (%4) to "
										  "line %5 (%6) by %7, where the file's usual step is %8 (%9 such step(s) in the "
										  "file). The values in between are interpolated linearly; look whether lines "
										  "are missing there.";
/*! A step between the time points of a data file larger than this many usual steps is
	named, in files of at least MIN_STEPS steps (fewer give no usual step).
*/
const double GAP_FACTOR = 24;
const std::size_t MIN_STEPS = 8;

/*! Seconds of one 365-day year. */
const double YEAR = ZELM::ClimateDataLoader::SECONDS_PER_YEAR;
/*! Share of the range by which a value may pass a bound (rounding of unit conversions). */
const double RANGE_TOLERANCE = 1e-9;
/*! Distance below which two times count as the same, s (rounding of time axes). */
const double TIME_TOLERANCE = 1e-6;

/*! A checked climate condition quantity: the loader quantity whose plausible range it has,
	and the unit in which messages show it.
*/
struct CheckedQuantity {
	VALLORN::ClimateCond::condition_t	type;
	int									loaderQuantity;
	const char *						unit;
};

typedef ZELM::ClimateDataLoader Loader;
typedef VALLORN::ClimateCond CC;

const CheckedQuantity CHECKED[] = {
	{ CC::C_Temperature,				Loader::CQ_TEMPERATURE,					"C" },
	{ CC::C_RelativeHumidity,			Loader::CQ_RELATIVE_HUMIDITY,			"%" },
	{ CC::C_GasPressure,				Loader::CQ_AIR_PRESSURE,				"Pa" },
	{ CC::C_RainFluxNormal,				Loader::CQ_RAIN,						"mm/h" },
	{ CC::C_RainFluxHorizontal,			Loader::CQ_RAIN,						"mm/h" },
	{ CC::C_WindDirection,				Loader::CQ_WIND_DIRECTION,				"Deg" },
	{ CC::C_WindVelocity,				Loader::CQ_WIND_VELOCITY,				"m/s" },
	{ CC::C_SWRadiationImposed,			Loader::CQ_DIRECT_RADIATION,			"W/m2" },
	{ CC::C_SWRadiationDirect,			Loader::CQ_DIRECT_RADIATION,			"W/m2" },
	{ CC::C_SWRadiationDiffuse,			Loader::CQ_DIFFUSE_RADIATION,			"W/m2" },
	{ CC::C_LWRadiationSkyEmission,		Loader::CQ_LONGWAVE_COUNTER_RADIATION,	"W/m2" },
	{ CC::C_LWRadiationGroundEmission,	Loader::CQ_LONGWAVE_COUNTER_RADIATION,	"W/m2" }
};

/*! Names and units of the location climate quantities in messages (index component_t). */
const char * const LOADER_NAMES[Loader::NUM_CQ] = {
	"air temperature", "relative humidity", "direct radiation (normal to the sun)",
	"diffuse radiation (horizontal)", "wind direction", "wind velocity",
	"long-wave counter radiation", "air pressure", "rain"
};
const char * const LOADER_UNITS[Loader::NUM_CQ] = { "C", "%", "W/m2", "W/m2", "Deg", "m/s", "W/m2", "Pa", "mm/h" };

/*! The checked quantity of a condition type, nullptr for types that are not checked. */
const CheckedQuantity * checkedQuantity(int type) {
	for (const CheckedQuantity & c : CHECKED)
		if (c.type == type)
			return &c;
	return nullptr;
}

/*! A value of a climate condition in the message unit of its quantity (conditions hold base units). */
double toMessageUnit(const CheckedQuantity & q, double baseValue) {
	// rain: kg/m2s or l/m2s (one litre of water is one kilogram) to mm/h
	if (q.loaderQuantity == Loader::CQ_RAIN)
		return baseValue * 3600;
	const KOR::Unit unit{ std::string(q.unit) };
	double v = baseValue;
	KOR::UnitList::instance().convert(KOR::Unit(unit.baseUnitIndex()), unit, v);
	return v;
}

/*! True when a value lies within the plausible range of a loader quantity (bounds included). */
bool plausible(int loaderQuantity, double value) {
	const std::pair<double, double> r = Loader::plausibleRange(static_cast<unsigned int>(loaderQuantity));
	const double tol = RANGE_TOLERANCE * (r.second - r.first);
	return value >= r.first - tol && value <= r.second + tol;	// false for NaN
}

/*! A number for messages: six significant digits. */
std::string numberText(double v) {
	char buf[32];
	std::snprintf(buf, sizeof(buf), "%.6g", v);
	return buf;
}

/*! A time of the year as the climate files write it: "day 4, 12:30:00" (day 0 is 1 January). */
std::string dayTimeText(double t) {
	const long long s = static_cast<long long>(std::floor(t + 0.5));
	const long long day = s / 86400;
	const long long r = s - day * 86400;
	char buf[64];
	std::snprintf(buf, sizeof(buf), "day %lld, %02lld:%02lld:%02lld", day, r / 3600, r / 60 % 60, r % 60);
	return buf;
}

/*! A time as hour and day: " at hour 108.5 (day 4, 12:30:00)". */
std::string timeText(double t) {
	return KOR::FormatText(TXT_AT_TIME).arg(numberText(t / 3600)).arg(dayTimeText(t)).str();
}

/*! The index of the point of a data file at time point t (s) of a condition's data, the size
	of the lines when there is none. Cyclic data whose last point lies at the end of the year
	hold it at time 0.
*/
std::size_t lineOfTimePoint(const DataFileLines & lines, double t) {
	const std::vector<double> & tp = lines.timePoints;
	const std::vector<double>::const_iterator it = std::lower_bound(tp.begin(), tp.end(), t - TIME_TOLERANCE);
	if (it != tp.end() && std::fabs(*it - t) <= TIME_TOLERANCE)
		return static_cast<std::size_t>(it - tp.begin());
	if (std::fabs(t) <= TIME_TOLERANCE && !tp.empty() && std::fabs(tp.back() - YEAR) <= TIME_TOLERANCE)
		return tp.size() - 1;
	return lines.lineNumbers.size();
}

/*! A duration in h, or in d from two days on. */
std::string durationText(double seconds) {
	if (seconds >= 2 * 86400)
		return numberText(seconds / 86400) + " d";
	return numberText(seconds / 3600) + " h";
}

/*! The latest time of the year (0 to one year) that a run over [runStart, runEnd] takes
	from data of one year that repeat.
*/
double latestTimeOfYear(double runStart, double runEnd) {
	if (runEnd - runStart >= YEAR)
		return YEAR;
	double start = std::fmod(runStart, YEAR);
	if (start < 0)
		start += YEAR;
	return std::min(YEAR, start + (runEnd - runStart));
}

/*! Where the run needs data of one year up to (message text). */
std::string neededUpToText(double latest) {
	return latest >= YEAR - TIME_TOLERANCE ? std::string(TXT_END_OF_YEAR)
										   : KOR::FormatText(TXT_END_OF_RUN).arg(dayTimeText(latest)).str();
}

/*! Where value i of the location data lies: " in hour 12 of the year (day 0, 12:00 to 13:00)"
	for hourly data, " at hour 108.5 (day 4, 12:30:00)" for time points.
*/
std::string locationPositionText(const ZELM::ClimateDataLoader & loader, std::size_t i) {
	if (loader.m_dataTimePoints.empty()) {
		char from[8], to[8];
		std::snprintf(from, sizeof(from), "%02u:00", static_cast<unsigned int>(i % 24));
		std::snprintf(to, sizeof(to), "%02u:00", static_cast<unsigned int>(i % 24 + 1));
		return KOR::FormatText(TXT_AT_HOURLY).arg(static_cast<unsigned int>(i))
			   .arg(static_cast<unsigned int>(i / 24)).arg(from).arg(to).str();
	}
	if (i < loader.m_dataTimePoints.size())
		return timeText(loader.m_dataTimePoints[i]);
	return std::string();
}

/*! True when the sun is above the horizon at some time of the hour a radiation value stands
	for (its start, middle or end), so that the value may be above 0.
*/
bool daylight(ZELM::SolarRadiationModel & model, double tMiddle) {
	for (double t : { tMiddle - 1800, tMiddle, tMiddle + 1800 }) {
		model.updateSunPosition(model.equationOfTime(model.localMeanTime(t)));
		if (model.m_elevationAngle > 0)
			return true;
	}
	return false;
}

/*! The loader quantities that the location climate conditions of a run take. */
std::set<int> takenLoaderQuantities(const std::set<int> & conditions) {
	std::set<int> q;
	for (int c : conditions) {
		switch (c) {
			case CC::C_Temperature :			q.insert(Loader::CQ_TEMPERATURE); break;
			case CC::C_RelativeHumidity :		q.insert(Loader::CQ_RELATIVE_HUMIDITY); break;
			case CC::C_GasPressure :			q.insert(Loader::CQ_AIR_PRESSURE); break;
			case CC::C_RainFluxHorizontal :
			case CC::C_RainFluxNormal :			q.insert(Loader::CQ_RAIN); break;
			case CC::C_WindDirection :			q.insert(Loader::CQ_WIND_DIRECTION); break;
			case CC::C_WindVelocity :			q.insert(Loader::CQ_WIND_VELOCITY); break;
			// the radiation on a surface needs both parts
			case CC::C_SWRadiationDirect :
			case CC::C_SWRadiationDiffuse :
			case CC::C_SWRadiationImposed :		q.insert(Loader::CQ_DIRECT_RADIATION);
												q.insert(Loader::CQ_DIFFUSE_RADIATION); break;
			case CC::C_LWRadiationSkyEmission :	q.insert(Loader::CQ_LONGWAVE_COUNTER_RADIATION); break;
			default : ;
		}
	}
	return q;
}

} // namespace


void fillLocationClimateGaps(ZELM::SolarRadiationModel & model, const std::string & file,
							 const std::set<int> & takenConditions)
{
	ZELM::ClimateDataLoader & loader = model.m_climateDataLoader;
	const bool hourly = loader.m_dataTimePoints.empty();
	bool changed = false;
	for (int q : takenLoaderQuantities(takenConditions)) {
		std::vector<double> & d = loader.m_data[static_cast<std::size_t>(q)];
		std::size_t missing = 0, firstMissing = d.size();
		for (std::size_t i = 0; i < d.size(); ++i)
			if (Loader::isMissing(d[i])) {
				if (missing++ == 0)
					firstMissing = i;
			}
		if (missing == 0)
			continue;

		if (q == Loader::CQ_RAIN) {
			if (missing == d.size()) {
				// a weather file without rain (EPW files often have none): the run goes rain-free
				std::fill(d.begin(), d.end(), 0.0);
				changed = true;
				KOR::message(KOR::FormatText(WARN_NO_RAIN).arg(file), KOR::MSG_WARNING, FUNC_ID, 1);
				continue;
			}
			throw KOR::Exception(KOR::FormatText(ERR_RAIN_MISSING).arg(file).arg(locationPositionText(loader, firstMissing))
								 .arg(missing), FUNC_ID);
		}
		if (missing == d.size())
			throw KOR::Exception(KOR::FormatText(ERR_ALL_MISSING).arg(file).arg(LOADER_NAMES[q]), FUNC_ID);

		double maxGap = MAX_GAP_HOURS;
		std::size_t night = 0;
		if (q == Loader::CQ_DIRECT_RADIATION || q == Loader::CQ_DIFFUSE_RADIATION) {
			maxGap = MAX_RADIATION_GAP_HOURS;
			// without the sun there is no short-wave radiation: such hours are no gap
			for (std::size_t i = 0; i < d.size(); ++i) {
				if (!Loader::isMissing(d[i]))
					continue;
				const double tMiddle = hourly ? i * 3600.0 + 1800 : loader.m_dataTimePoints[i];
				if (!daylight(model, tMiddle)) {
					d[i] = 0;
					++night;
				}
			}
			if (night > 0) {
				changed = true;
				KOR::message(KOR::FormatText(WARN_NIGHT_FILLED).arg(file).arg(night).arg(LOADER_NAMES[q]),
							 KOR::MSG_WARNING, FUNC_ID, 1);
			}
		}
		const Loader::GapFill fill = loader.fillGaps(static_cast<unsigned int>(q), maxGap);
		if (fill.refused) {
			if (fill.refusedAtEnd)
				throw KOR::Exception(KOR::FormatText(ERR_GAP_AT_END).arg(file).arg(LOADER_NAMES[q])
									 .arg(locationPositionText(loader, fill.refusedIndex))
									 .arg(fill.refusedIndex == 0 ? TXT_START : TXT_END), FUNC_ID);
			throw KOR::Exception(KOR::FormatText(ERR_GAP_TOO_LONG).arg(file).arg(LOADER_NAMES[q])
								 .arg(locationPositionText(loader, fill.refusedIndex)).arg(numberText(fill.refusedHours))
								 .arg(numberText(maxGap)), FUNC_ID);
		}
		if (fill.filled > 0) {
			changed = true;
			KOR::message(KOR::FormatText(WARN_GAPS_FILLED).arg(file).arg(fill.filled).arg(LOADER_NAMES[q]).arg(fill.gaps)
						 .arg(locationPositionText(loader, fill.firstGapIndex)).arg(numberText(fill.firstGapHours))
						 .arg(locationPositionText(loader, fill.longestGapIndex)).arg(numberText(fill.longestGapHours)),
						 KOR::MSG_WARNING, FUNC_ID, 1);
		}
	}
	if (changed)
		loader.updateQuantityFlags();
}


void checkLocationClimateValues(const ZELM::ClimateDataLoader & loader, const std::string & file) {
	for (int q = 0; q < Loader::NUM_CQ; ++q) {
		const std::vector<double> & d = loader.m_data[static_cast<std::size_t>(q)];
		for (std::size_t i = 0; i < d.size(); ++i) {
			if (Loader::isMissing(d[i]) || plausible(q, d[i]))
				continue;
			const std::string at = locationPositionText(loader, i);
			const std::pair<double, double> r = Loader::plausibleRange(static_cast<unsigned int>(q));
			throw KOR::Exception(KOR::FormatText(ERR_IMPLAUSIBLE)
								 .arg(KOR::FormatText(SRC_LOCATION_FILE).arg(file).str()).arg(LOADER_NAMES[q])
								 .arg(numberText(d[i])).arg(LOADER_UNITS[q]).arg(at)
								 .arg(numberText(r.first)).arg(numberText(r.second)), FUNC_ID);
		}
	}
}


void checkLocationClimateCoverage(const ZELM::ClimateDataLoader & loader, const std::string & file,
								  int startYear, double runStart, double runEnd)
{
	const std::vector<double> & tp = loader.m_dataTimePoints;
	if (tp.size() < 2)
		return;		// hourly data of a year, or too few points (refused by the loader)
	const bool cyclic = tp.back() <= YEAR && !(tp.front() == 0 && tp.back() == YEAR);
	if (cyclic) {
		const double latest = latestTimeOfYear(runStart, runEnd);
		const double interval = tp[tp.size() - 1] - tp[tp.size() - 2];
		if (latest - tp.back() > interval + TIME_TOLERANCE)
			throw KOR::Exception(KOR::FormatText(ERR_LOCATION_CYCLIC).arg(file).arg(dayTimeText(tp.back()))
								 .arg(durationText(interval)).arg(neededUpToText(latest)), FUNC_ID);
		return;
	}
	// an absolute series: the run's times on the data's time axis
	const double offset = (startYear - loader.m_startYear) * YEAR;
	if (runStart + offset < tp.front() - TIME_TOLERANCE || runEnd + offset > tp.back() + TIME_TOLERANCE)
		throw KOR::Exception(KOR::FormatText(ERR_LOCATION_RANGE).arg(file)
							 .arg(dayTimeText(tp.front())).arg(dayTimeText(tp.back())).arg(loader.m_startYear)
							 .arg(dayTimeText(runStart)).arg(dayTimeText(runEnd)).arg(startYear), FUNC_ID);
}


void checkClimateConditionValues(const VALLORN::ClimateCond & cc, const std::string & file) {
	checkClimateConditionValues(cc, file, DataFileLines());
}


void checkClimateConditionValues(const VALLORN::ClimateCond & cc, const std::string & file,
								 const DataFileLines & lines)
{
	const CheckedQuantity * q = checkedQuantity(cc.m_type);
	if (q == nullptr)
		return;
	const std::string keyword = VALLORN::KeywordList::Keyword("ClimateCond::condition_t", cc.m_type);
	const std::pair<double, double> r = Loader::plausibleRange(static_cast<unsigned int>(q->loaderQuantity));
	auto refuse = [&](const std::string & source, const std::string & what, double baseValue, const std::string & at) {
		throw KOR::Exception(KOR::FormatText(ERR_IMPLAUSIBLE).arg(source).arg(what)
							 .arg(numberText(toMessageUnit(*q, baseValue))).arg(q->unit).arg(at)
							 .arg(numberText(r.first)).arg(numberText(r.second)), FUNC_ID);
	};

	if (cc.m_kind == CC::K_Constant) {
		const KOR::Parameter & p = cc.m_para[CC::P_ConstantValue];
		if (!p.m_name.empty() && !plausible(q->loaderQuantity, toMessageUnit(*q, p.m_value)))
			refuse(KOR::FormatText(SRC_CONDITION).arg(cc.m_name).arg(keyword).str(), TXT_CONSTANT, p.m_value, "");
	}
	else if (cc.m_kind == CC::K_TabulatedData) {
		const std::vector<double> & x = cc.m_data.m_x;
		const std::vector<double> & y = cc.m_data.m_y;
		for (std::size_t i = 0; i < y.size(); ++i) {
			if (plausible(q->loaderQuantity, toMessageUnit(*q, y[i])))
				continue;
			const std::string source = KOR::FormatText(SRC_CONDITION_FILE).arg(cc.m_name).arg(keyword).arg(file).str();
			const std::string at = i < x.size() ? timeText(x[i]) : std::string();
			const std::size_t k = i < x.size() ? lineOfTimePoint(lines, x[i]) : lines.lineNumbers.size();
			if (k >= lines.lineNumbers.size() || k >= lines.values.size())
				refuse(source, TXT_VALUE, y[i], at);
			// the line that holds the value, as the file gives it
			std::string where = KOR::FormatText(TXT_DATA_LINE).arg(lines.lineNumbers[k]).arg(file)
								.arg(lines.quantity).arg(numberText(lines.values[k])).arg(lines.unit).str();
			if (Loader::isMissing(lines.values[k]))
				where += TXT_MARKER_IN_FILE;
			const KOR::Exception implausible(KOR::FormatText(ERR_IMPLAUSIBLE).arg(source).arg(TXT_VALUE)
											 .arg(numberText(toMessageUnit(*q, y[i]))).arg(q->unit).arg(at)
											 .arg(numberText(r.first)).arg(numberText(r.second)), FUNC_ID);
			throw KOR::Exception(implausible, where, FUNC_ID);
		}
	}
}


void warnDataFileGaps(const VALLORN::ClimateCond & cc, const std::string & file, const DataFileLines & lines) {
	const std::vector<double> & tp = lines.timePoints;
	if (tp.size() < MIN_STEPS + 1 || lines.lineNumbers.size() != tp.size())
		return;
	std::vector<double> steps(tp.size() - 1);
	for (std::size_t i = 0; i + 1 < tp.size(); ++i)
		steps[i] = tp[i + 1] - tp[i];
	std::vector<double> sorted = steps;
	std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
	const double usual = sorted[sorted.size() / 2];
	std::size_t first = steps.size(), count = 0;
	for (std::size_t i = 0; i < steps.size(); ++i)
		if (steps[i] > GAP_FACTOR * usual) {
			if (count++ == 0)
				first = i;
		}
	if (count == 0)
		return;
	KOR::message(KOR::FormatText(WARN_DATA_GAP).arg(cc.m_name).arg(file).arg(lines.lineNumbers[first])
				 .arg(dayTimeText(tp[first])).arg(lines.lineNumbers[first + 1]).arg(dayTimeText(tp[first + 1]))
				 .arg(durationText(steps[first])).arg(durationText(usual)).arg(count), KOR::MSG_WARNING, FUNC_ID, 1);
}


void checkClimateConditionCoverage(const VALLORN::ClimateCond & cc, const std::string & file,
								   double runStart, double runEnd)
{
	const std::vector<double> & x = cc.m_data.m_x;
	if (cc.m_kind != CC::K_TabulatedData || x.size() < 2)
		return;
	const bool extend = cc.isFlagOn(CC::F_ExtendData);
	if (cc.isFlagOn(CC::F_Cyclic)) {
		const double latest = latestTimeOfYear(runStart, runEnd);
		const double interval = x[x.size() - 1] - x[x.size() - 2];
		if (latest - x.back() <= interval + TIME_TOLERANCE)
			return;
		if (!extend)
			throw KOR::Exception(KOR::FormatText(ERR_CYCLIC_END).arg(cc.m_name).arg(file).arg(dayTimeText(x.back()))
								 .arg(durationText(interval)).arg(neededUpToText(latest)), FUNC_ID);
		KOR::message(KOR::FormatText(WARN_DATA_END).arg(cc.m_name).arg(file).arg(dayTimeText(x.back()))
					 .arg(neededUpToText(latest)), KOR::MSG_WARNING, FUNC_ID, 1);
		return;
	}
	if (x.front() > runStart + TIME_TOLERANCE) {
		if (!extend)
			throw KOR::Exception(KOR::FormatText(ERR_DATA_BEGIN).arg(cc.m_name).arg(file).arg(dayTimeText(x.front()))
								 .arg(dayTimeText(runStart)), FUNC_ID);
		KOR::message(KOR::FormatText(WARN_DATA_BEGIN).arg(cc.m_name).arg(file).arg(dayTimeText(x.front()))
					 .arg(dayTimeText(runStart)), KOR::MSG_WARNING, FUNC_ID, 1);
	}
	if (x.back() < runEnd - TIME_TOLERANCE) {
		if (!extend)
			throw KOR::Exception(KOR::FormatText(ERR_DATA_END).arg(cc.m_name).arg(file).arg(dayTimeText(x.back()))
								 .arg(dayTimeText(runEnd)), FUNC_ID);
		KOR::message(KOR::FormatText(WARN_DATA_END).arg(cc.m_name).arg(file).arg(dayTimeText(x.back()))
					 .arg(KOR::FormatText(TXT_END_OF_RUN).arg(dayTimeText(runEnd)).str()), KOR::MSG_WARNING, FUNC_ID, 1);
	}
}


void checkAlbedo(double albedo) {
	if (!(albedo >= 0 && albedo <= 1))
		throw KOR::Exception(KOR::FormatText(ERR_ALBEDO).arg(numberText(albedo)), FUNC_ID);
}

} // namespace VALLORN_MODEL
