/*	Checks and derivations of the save action. */
#include "RmzClimateConverter.h"

#include <cmath>

#include <QCoreApplication>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Math.h"
#include "KOR_Physics.h"

#include "ZELM_SolarRadiationModel.h"

#include "RmzClimateDescription.h"

namespace RmzClimateConverter {

namespace {

const char * const FUNC_ID_CONTAINER = "[RmzClimateConverter::containerData]";

// The placeholders are filled in order with the quantity name, its number of values and the number
// of time points.
const char * const MSG_LENGTH_MISMATCH	= "The series of '%1' holds %2 values, but there are %3 time points.";
const char * const MSG_NO_TEMPERATURE	= "No temperature data.";

/*! Texts of the location check, translated in the context "MainWindow". */
const char * const MSG_NO_FORMATS		= QT_TRANSLATE_NOOP("MainWindow", "No climate formats defined");
const char * const MSG_NO_TEMP			= QT_TRANSLATE_NOOP("MainWindow", "No temperature data.");
const char * const MSG_NO_HUMIDITY		= QT_TRANSLATE_NOOP("MainWindow", "No data for relative humidity.");
const char * const MSG_NO_CITY			= QT_TRANSLATE_NOOP("MainWindow", "Please enter the city.");
const char * const MSG_EQUALS			= QT_TRANSLATE_NOOP("MainWindow", "The %1 must not contain '=': '%2'.");
// %5 stands behind both limits, so one arg() call puts the unit after the minimum and the maximum
// alike.
const char * const MSG_RANGE			= QT_TRANSLATE_NOOP("MainWindow", "The %1 %2 lies outside %3%5 to %4%5.");
const char * const MSG_COMMENT_LONG		= QT_TRANSLATE_NOOP("MainWindow", "The comment is %1 bytes long, but at most %2 bytes can be stored.");

// QT_TRANSLATE_NOOP only marks the texts for extraction and leaves them as they are; the lookup
// happens here at run time, under the same context name.
QString tr(const char * text) {
	return QCoreApplication::translate("MainWindow", text);
}

// Written into gaps by this code and recognised again through ClimateDataLoader::isMissing(), so
// the parser's marker and the loader's test have to agree.
const double MISSING = RmzTextParser::MISSING_VALUE;
const double SECONDS_PER_HOUR = 3600;
const double DEG_TO_RAD = 3.14159265358979323846 / 180;
/*! Stefan-Boltzmann constant in W/m2K4. */
const double STEFAN_BOLTZMANN = 5.67e-8;
/*! Width in rad over which the direct radiation fades in after sunrise. */
const double SUNRISE_WIDTH = 1e-4;

bool isMissing(double v) {
	return ZELM::ClimateDataLoader::isMissing(v);
}

/*! The series of a kind converted into a unit; empty when the kind was not parsed. */
std::vector<double> source(const RmzParsedData & parsed, int kind, const char * unit) {
	auto it = parsed.series.find(kind);
	if (it == parsed.series.end())
		return std::vector<double>();
	return convertedValues(it->second, KOR::Unit(std::string(unit)));
}

// True as soon as the kind has an entry, even if all its values are missing.
bool has(const RmzParsedData & parsed, int kind) {
	return parsed.series.count(kind) > 0;
}

/*! a - b value by value; missing where either is missing. */
std::vector<double> difference(const std::vector<double> & a, const std::vector<double> & b) {
	// The loop runs over the length of a, so b must be at least as long. containerData() compares
	// the lengths of all series before it calls this.
	std::vector<double> d(a.size(), MISSING);
	for (std::size_t i = 0; i < a.size(); ++i)
		if (!isMissing(a[i]) && !isMissing(b[i]))
			d[i] = a[i] - b[i];
	return d;
}

/*! A radiation model at the location (latitude, longitude, time zone of the meta data). */
void setupRadiationModel(ZELM::SolarRadiationModel & model, const RmzLocation & location) {
	// The model takes its angles in radians while the meta data holds degrees; the time zone is
	// passed on unconverted.
	model.m_latitude = location.latitude * DEG_TO_RAD;
	model.m_longitude = location.longitude * DEG_TO_RAD;
	model.m_climateDataLoader.m_timeZone = location.timeZone;
}

} // namespace


// Looks only at the column kinds, not at any data, so it can run before the file is parsed. The
// message is set only when the result is false.
bool checkContainerPossible(const RmzFormatSpecification & spec, QString & message) {
	if (!spec.isValid()) {
		message = tr(MSG_NO_FORMATS);
		return false;
	}
	bool temperature = false, humidity = false;
	for (const RmzColumnSpecification & c : spec.columns) {
		temperature = temperature || c.kind == ClimateKind::Temperature;
		// Any one of the three kinds is enough, because containerData() can compute relative
		// humidity from dew point or vapour pressure together with the temperature.
		humidity = humidity || c.kind == ClimateKind::RelativeHumidity || c.kind == ClimateKind::DewPointTemperature ||
				   c.kind == ClimateKind::VaporPressure;
	}
	if (!temperature) {
		message = tr(MSG_NO_TEMP);
		return false;
	}
	if (!humidity) {
		message = tr(MSG_NO_HUMIDITY);
		return false;
	}
	return true;
}


// Returns the first problem found as translated text, or an empty string when the location passes.
// The order is city, '=' in the short texts, numeric ranges, then comment length.
QString checkLocation(const RmzLocation & location) {
	if (location.city.trimmed().isEmpty())
		return tr(MSG_NO_CITY);
	const std::pair<const char *, const QString *> texts[] = {
		{ QT_TRANSLATE_NOOP("MainWindow", "city"), &location.city },
		{ QT_TRANSLATE_NOOP("MainWindow", "country"), &location.country },
		{ QT_TRANSLATE_NOOP("MainWindow", "WMO code"), &location.wmoCode },
		{ QT_TRANSLATE_NOOP("MainWindow", "source"), &location.source }
	};
	// Both texts go into one arg() call, which replaces them together; with chained calls, a "%2"
	// typed by the user would itself be taken for a placeholder.
	for (const auto & t : texts)
		if (t.second->contains('='))
			return tr(MSG_EQUALS).arg(tr(t.first), *t.second);
	// the unit as a reader writes it after a limit: a degree sign right after the number
	struct Range { const char * name; double value, min, max; const char * unit; };
	const Range ranges[] = {
		{ QT_TRANSLATE_NOOP("MainWindow", "latitude"), location.latitude, -90, 90, "\u00b0" },
		{ QT_TRANSLATE_NOOP("MainWindow", "longitude"), location.longitude, -180, 180, "\u00b0" },
		{ QT_TRANSLATE_NOOP("MainWindow", "time zone"), location.timeZone, -12, 14, " h" },
		{ QT_TRANSLATE_NOOP("MainWindow", "elevation"), location.elevation, -500, 9000, " m" }
	};
	// The condition is written as a negated "inside" test so that NaN is rejected too, as every
	// comparison with NaN is false. The limits themselves are allowed: latitude 90 passes, 90.5
	// does not.
	for (const Range & r : ranges)
		if (!(r.value >= r.min && r.value <= r.max))
			return tr(MSG_RANGE).arg(tr(r.name)).arg(r.value).arg(r.min).arg(r.max).arg(QString::fromUtf8(r.unit));
	// The limit counts UTF-8 bytes, not characters: an umlaut takes two bytes, so a comment can be
	// too long with fewer characters than the limit.
	const int commentBytes = location.comment.toUtf8().size();
	if (commentBytes > MAX_COMMENT_BYTES)
		return tr(MSG_COMMENT_LONG).arg(commentBytes).arg(MAX_COMMENT_BYTES);
	return QString();
}


// Expects time points in seconds at the end of each hour: 3600 for the first value, 7200 for the
// second, and so on. A series starting at 0 is therefore not an hourly year.
bool isHourlyYear(const std::vector<double> & timePoints) {
	if (timePoints.size() != ZELM::ClimateDataLoader::HOURS_PER_YEAR)
		return false;
	for (std::size_t i = 0; i < timePoints.size(); ++i)
		if (!KOR::equalWithinTolerance(timePoints[i], (i + 1) * SECONDS_PER_HOUR))
			return false;
	return true;
}


// The conversion also changes the missing marker, for instance by an offset or a factor, and it
// would then pass for a real value. The gaps are therefore looked up in the unconverted series and
// marked again afterwards.
std::vector<double> convertedValues(const KOR::UnitVector & series, const KOR::Unit & target) {
	KOR::UnitVector converted(series);
	converted.convert(target);
	for (std::size_t i = 0; i < series.m_values.size(); ++i)
		if (isMissing(series.m_values[i]))
			converted.m_values[i] = MISSING;
	return converted.m_values;
}


// Copies without checking; the ranges are tested in checkLocation(). The short texts are trimmed,
// the comment is kept as entered.
void setLocation(ZELM::ClimateDataLoader & c, const RmzLocation & location) {
	c.m_city = location.city.trimmed().toStdString();
	c.m_country = location.country.trimmed().toStdString();
	c.m_wmoCode = location.wmoCode.trimmed().toStdString();
	c.m_source = location.source.trimmed().toStdString();
	c.m_comment = location.comment.toStdString();
	c.m_latitudeInDegree = location.latitude;
	c.m_longitudeInDegree = location.longitude;
	c.m_timeZone = location.timeZone;
	c.m_elevation = std::round(location.elevation);	// the container keeps whole metres
}


// Takes each quantity from its own column if there is one and otherwise derives it from related
// columns. The order matters: temperature comes first because humidity needs it, and the long-wave
// part reads both.
ZELM::ClimateDataLoader containerData(const RmzParsedData & parsed, const RmzLocation & location) {
	const char * const FUNC_ID = FUNC_ID_CONTAINER;
	using ZELM::ClimateDataLoader;
	auto timeIt = parsed.series.find(ClimateKind::Time);
	if (timeIt == parsed.series.end() || !has(parsed, ClimateKind::Temperature))
		throw KOR::Exception(MSG_NO_TEMPERATURE, FUNC_ID);
	const std::vector<double> & time = timeIt->second.m_values;
	// All later loops index several series with the same i up to n, so unequal lengths must be
	// stopped here.
	const std::size_t n = time.size();
	for (const auto & s : parsed.series)
		if (s.second.m_values.size() != n)
			throw KOR::Exception(KOR::FormatText(MSG_LENGTH_MISMATCH)
								 .arg(RmzClimateDescription(s.first).name.toStdString()).arg(s.second.m_values.size()).arg(n), FUNC_ID);

	ClimateDataLoader c;
	setLocation(c, location);
	c.m_startYear = parsed.startYear;
	// Time points are stored only when they differ from the plain hourly year; otherwise the
	// member keeps its initial state.
	if (!isHourlyYear(time))
		c.m_dataTimePoints = time;
	// Every quantity starts as n missing values, so one without a source column, or a single hour
	// that cannot be derived, simply stays missing.
	for (std::vector<double> & s : c.m_data)
		s.assign(n, MISSING);

	try {
		// temperature
		const std::vector<double> T = source(parsed, ClimateKind::Temperature, "C");
		c.m_data[ClimateDataLoader::CQ_TEMPERATURE] = T;

		// relative humidity
		std::vector<double> & rh = c.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
		if (has(parsed, ClimateKind::RelativeHumidity))
			rh = source(parsed, ClimateKind::RelativeHumidity, "%");
		else if (has(parsed, ClimateKind::DewPointTemperature)) {
			const std::vector<double> Td = source(parsed, ClimateKind::DewPointTemperature, "C");
			for (std::size_t i = 0; i < n; ++i) {
				if (isMissing(T[i]) || isMissing(Td[i]))
					continue;
				// The constants differ above and below freezing. At T = 20 and Td = 10 the base is
				// 119.8 / 129.8 = 0.923, and its 8.02th power gives about 52.6 %. Td equal to T
				// gives 100 %.
				const double shift = T[i] >= 0 ? 109.8 : 148.6;
				const double exponent = T[i] >= 0 ? 8.02 : 12.3;
				const double base = (Td[i] + shift) / (T[i] + shift);
				if (base >= 0)		// a dew point below -109.8 C (-148.6 C) is no dew point
					rh[i] = KOR::f_pow(base, exponent) * 100;
			}
		}
		else if (has(parsed, ClimateKind::VaporPressure)) {
			const std::vector<double> p = source(parsed, ClimateKind::VaporPressure, "Pa");
			for (std::size_t i = 0; i < n; ++i)
				if (!isMissing(T[i]) && !isMissing(p[i]))
					rh[i] = p[i] / KOR::saturationVaporPressure(T[i] + 273.15) * 100;
		}

		// direct radiation normal to the sun
		ZELM::SolarRadiationModel model;
		setupRadiationModel(model, location);
		const bool haveGlobal = has(parsed, ClimateKind::SWRadiationHorizontal);
		std::vector<double> & directNormal = c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION];
		if (has(parsed, ClimateKind::DirectRadiationNormal))
			directNormal = source(parsed, ClimateKind::DirectRadiationNormal, "W/m2");
		else {
			// Stays empty when there is neither a direct column nor global plus diffuse; the loop
			// below then does nothing and the direct radiation remains missing.
			std::vector<double> directHorizontal;
			if (has(parsed, ClimateKind::SWRadiationDirect))
				directHorizontal = source(parsed, ClimateKind::SWRadiationDirect, "W/m2");
			else if (haveGlobal && has(parsed, ClimateKind::SWRadiationDiffuse))
				directHorizontal = difference(source(parsed, ClimateKind::SWRadiationHorizontal, "W/m2"),
											  source(parsed, ClimateKind::SWRadiationDiffuse, "W/m2"));
			for (std::size_t i = 0; i < directHorizontal.size(); ++i)
				if (!isMissing(directHorizontal[i]))
					model.convertHorizontalToNormalRadiation(time[i], directHorizontal[i], directNormal[i]);
		}

		// diffuse radiation on the horizontal
		std::vector<double> & diffuse = c.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION];
		if (has(parsed, ClimateKind::SWRadiationDiffuse))
			diffuse = source(parsed, ClimateKind::SWRadiationDiffuse, "W/m2");
		else if (haveGlobal && has(parsed, ClimateKind::SWRadiationDirect))
			diffuse = difference(source(parsed, ClimateKind::SWRadiationHorizontal, "W/m2"),
								 source(parsed, ClimateKind::SWRadiationDirect, "W/m2"));
		else if (haveGlobal && has(parsed, ClimateKind::DirectRadiationNormal)) {
			const std::vector<double> global = source(parsed, ClimateKind::SWRadiationHorizontal, "W/m2");
			const std::vector<double> dn = source(parsed, ClimateKind::DirectRadiationNormal, "W/m2");
			for (std::size_t i = 0; i < n; ++i) {
				if (isMissing(global[i]) || isMissing(dn[i]))
					continue;
				// The sun position must be updated for this time point before the elevation angle
				// is read, since the model keeps the angle of the last update.
				model.updateSunPosition(model.equationOfTime(model.localMeanTime(time[i])));
				const double h = model.m_elevationAngle;
				// Projects the normal radiation onto the horizontal: 500 W/m2 at 30 degrees
				// elevation gives 250, so a global value of 400 leaves 150 as diffuse. With the
				// sun at or below the horizon, the whole global value counts as diffuse.
				const double horizontalPart = (h <= 0 || dn[i] <= 0) ? 0 : KOR::smoothStep(h, SUNRISE_WIDTH) * dn[i] * std::sin(h);
				diffuse[i] = global[i] - horizontalPart;
			}
		}

		// wind
		if (has(parsed, ClimateKind::WindDirection))
			c.m_data[ClimateDataLoader::CQ_WIND_DIRECTION] = source(parsed, ClimateKind::WindDirection, "Deg");
		if (has(parsed, ClimateKind::WindVelocity))
			c.m_data[ClimateDataLoader::CQ_WIND_VELOCITY] = source(parsed, ClimateKind::WindVelocity, "m/s");

		// long-wave counter radiation
		std::vector<double> & counter = c.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION];
		if (has(parsed, ClimateKind::LWRadiationSkyEmission))
			counter = source(parsed, ClimateKind::LWRadiationSkyEmission, "W/m2");
		else if (has(parsed, ClimateKind::CloudCoverage)) {
			const std::vector<double> N = source(parsed, ClimateKind::CloudCoverage, "1/10");
			for (std::size_t i = 0; i < n; ++i) {
				// A negative humidity is skipped because it would be raised to a fractional power
				// below.
				if (isMissing(T[i]) || isMissing(rh[i]) || isMissing(N[i]) || rh[i] < 0)
					continue;
				const double TK = T[i] + 273.15;
				const double phi = rh[i] / 100;
				// Inverts the dew point relation used for the humidity, now in kelvin: 273.15 -
				// 109.8 = 163.35 and 273.15 - 148.6 = 124.55.
				const double Td = TK < 273.15 ? KOR::f_pow(phi, 1 / 12.3) * (TK - 124.55) + 124.55
											  : KOR::f_pow(phi, 1 / 8.02) * (TK - 163.35) + 163.35;
				// Keeps the logarithm's argument positive; the negated form also catches NaN.
				if (!(Td > 0) || !(TK > 0))
					continue;
				const double emissivity = 0.787 + 0.764 * KOR::f_log(Td / 273);
				// N is in tenths: a clear sky gives 1, full cover (N = 10) gives 1 + 0.224 - 0.35
				// + 0.28 = 1.154. With Td = 273 K the emissivity is 0.787, so clear air at 283.15
				// K yields about 287 W/m2.
				const double cloudFactor = 1 + 0.0224 * N[i] - 0.0035 * N[i] * N[i] + 0.00028 * N[i] * N[i] * N[i];
				counter[i] = emissivity * cloudFactor * STEFAN_BOLTZMANN * TK * TK * TK * TK;
			}
		}

		// air pressure and rain
		if (has(parsed, ClimateKind::GasPressure))
			c.m_data[ClimateDataLoader::CQ_AIR_PRESSURE] = source(parsed, ClimateKind::GasPressure, "Pa");
		if (has(parsed, ClimateKind::RainFluxHorizontal))
			c.m_data[ClimateDataLoader::CQ_RAIN] = source(parsed, ClimateKind::RainFluxHorizontal, "l/m2h");
	}
	catch (KOR::Exception & ex) {
		// Adds the context to a failed conversion or derivation. The container is a local object,
		// so the caller never receives a partly filled one.
		throw KOR::Exception(ex, "Cannot prepare the climate container data.", FUNC_ID);
	}
	return c;
}

} // namespace RmzClimateConverter
