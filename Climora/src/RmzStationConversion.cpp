/*	Station description files and the conversion of a station's weather file. */
#include "RmzStationConversion.h"

#include <cmath>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_UnitVector.h"

#include "ZELM_SolarRadiationModel.h"

#include "RmzClimateDescription.h"
#include "RmzClimateFileWriter.h"
#include "RmzFormatSpecification.h"
#include "RmzTextParser.h"

namespace RmzStationConversion {

namespace {

// The two public function names serve as exception context for their helpers too: hourlyRain(),
// fromTextLayout() and convertAndWrite() all report under the convert() id.
const char * const FUNC_ID_READ = "[RmzStationConversion::readDescription]";
const char * const FUNC_ID_CONVERT = "[RmzStationConversion::convert]";

// The placeholders are filled by position through chained arg() calls, so reordering %1, %2 and %3
// in a text means checking the calls that use it.
const char * const MSG_CANNOT_READ		= "Cannot read the station description file '%1'.";
const char * const MSG_LINE				= "Station description file '%1', line %2: %3";
const char * const MSG_NO_EQUALS		= "expected KEY=value, found '%1'.";
const char * const MSG_UNKNOWN_KEY		= "the key '%1' is unknown.";
const char * const MSG_NOT_A_NUMBER		= "the %1 '%2' is not a number.";
const char * const MSG_BAD_SCALE		= "'%1' is no scale of a climate quantity (expected <keyword>*<factor>, e.g. Temperature*0.1).";
const char * const MSG_MISSING_KEY		= "Station description file '%1' lacks the key %2.";
const char * const MSG_FORMAT_FILE		= "Cannot use the format specification file: %1";
const char * const MSG_NO_DATA			= "The weather file '%1' holds no climate data that the format specification describes.";
const char * const MSG_NOT_HOURLY_YEAR	= "The weather file '%1' does not hold the 8760 hourly values of one year.";
const char * const MSG_RAIN_FILE		= "Cannot read the rain file '%1': %2";
const char * const MSG_RAIN_QUANTITY	= "The rain file '%1' holds '%2' in %3, not RainFluxHorizontal in l/m2h or kg/m2h.";
const char * const MSG_RAIN_HOURS		= "The rain file '%1' must hold one value at the middle of every hour of the year (8760 values at "
										  "1800 s, 5400 s, ...); it holds %2 values.";
const char * const MSG_CONVERSION		= "Cannot convert the weather file '%1'.";

const double SECONDS_PER_HOUR = 3600;

std::string str(const QString & s) {
	return s.toStdString();
}

/*! The keys of a description, in the order of the file comment. */
const char * const KEYS[] = { "SOURCE_FILE", "FORMAT_FILE", "SCALE", "RAIN_FILE", "CITY", "COUNTRY", "WMO", "LATITUDE",
							  "LONGITUDE", "ELEVATION", "TIMEZONE", "SOURCE", "CLIMATE", "LICENCE", "NOTE" };
// Each entry must also stand in KEYS, because readDescription() rejects an unknown key before it
// records it as seen; a name missing there could never satisfy the check. The check asks whether
// the key occurs, not whether its value is filled.
const char * const REQUIRED_KEYS[] = { "SOURCE_FILE", "CITY", "LATITUDE", "LONGITUDE", "ELEVATION", "TIMEZONE", "CLIMATE", "LICENCE" };

/*! The ClimateKind of a quantity keyword; -1 when no kind has it. */
int kindOfKeyword(const QString & keyword) {
	// The test for an empty keyword keeps a scale item such as "*0.1", whose keyword part is "",
	// from matching a kind that has no keyword of its own.
	for (int k = 0; k < ClimateKind::NUM_KINDS; ++k)
		if (!keyword.isEmpty() && RmzClimateDescription(k).keyword == keyword)
			return k;
	return -1;
}

/*! The rain series of a one-quantity file in l/m2h, one value per hour of the year, and the
	line of the file of each value.
*/
std::vector<double> hourlyRain(const QString & file, std::vector<unsigned int> & lines) {
	std::vector<double> timePoints, values;
	std::string comment, quantity, errorLine;
	KOR::Unit unit;
	int result = 0;
	try {
		// The reader can fail in two ways, by an exception or by a result code with the offending
		// line in errorLine; both end in the same message about the rain file.
		result = ZELM::ClimateDataLoader::readCCDFile(KOR::Path(str(file)), timePoints, values, comment, quantity, unit,
													  errorLine, lines);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_RAIN_FILE).arg(str(file)).arg(ex.what()), FUNC_ID_CONVERT);
	}
	if (result != ZELM::ClimateDataLoader::RR_SUCCESS)
		throw KOR::Exception(KOR::FormatText(MSG_RAIN_FILE).arg(str(file))
							 .arg(ZELM::ClimateDataLoader::errorMessage(result, KOR::Path(str(file)), errorLine)), FUNC_ID_CONVERT);
	// one litre of rain water weighs one kilogram
	const KOR::Unit perArea(std::string("L/m2h")), massPerArea(std::string("kg/m2h"));
	// The base units are compared instead of the unit names, so a unit that shares its base unit
	// with either of the two is accepted and converted below.
	const bool litres = unit.baseUnitIndex() == perArea.baseUnitIndex();
	const bool kilograms = unit.baseUnitIndex() == massPerArea.baseUnitIndex();
	if (quantity != "RainFluxHorizontal" || (!litres && !kilograms))
		throw KOR::Exception(KOR::FormatText(MSG_RAIN_QUANTITY).arg(str(file)).arg(quantity).arg(unit.name()), FUNC_ID_CONVERT);
	// The time points must match exactly, in order and without gaps: 1800 s for k = 0, 5400 s for
	// k = 1, up to 31534200 s for k = 8759. Comparing doubles with == works here because these
	// whole numbers are represented exactly.
	bool hourly = timePoints.size() == ZELM::ClimateDataLoader::HOURS_PER_YEAR;
	for (std::size_t k = 0; hourly && k < timePoints.size(); ++k)
		hourly = timePoints[k] == k * SECONDS_PER_HOUR + SECONDS_PER_HOUR / 2;
	if (!hourly)
		throw KOR::Exception(KOR::FormatText(MSG_RAIN_HOURS).arg(str(file)).arg(timePoints.size()), FUNC_ID_CONVERT);
	KOR::UnitVector rain;
	rain.m_unit = unit;
	rain.m_values = values;
	// The target is the unit of the same base as the file's unit. Either way the numbers returned
	// are l/m2h, since a kilogram of rain per square metre is a litre per square metre.
	rain.convert(litres ? perArea : massPerArea);
	return rain.m_values;
}

/*! The container of a text layout described by a format specification file. */
ZELM::ClimateDataLoader fromTextLayout(const RmzStationDescription & station) {
	RmzFormatSpecification spec;
	const QString reason = spec.load(station.formatFile);
	if (!reason.isEmpty())
		throw KOR::Exception(KOR::FormatText(MSG_FORMAT_FILE).arg(str(reason)), FUNC_ID_CONVERT);
	RmzParsedData parsed = RmzTextParser(spec).parse(KOR::Path(str(station.sourceFile)));
	// The parser returns no series at all when the file has no lines or only blank ones from the
	// first data row on.
	if (parsed.series.empty())
		throw KOR::Exception(KOR::FormatText(MSG_NO_DATA).arg(str(station.sourceFile)), FUNC_ID_CONVERT);
	QString message;
	if (!RmzClimateConverter::checkContainerPossible(spec, message))
		throw KOR::Exception(str(message), FUNC_ID_CONVERT);
	// The factors must be applied before containerData() converts units and derives quantities, or
	// those would be computed from the raw numbers. With Temperature*0.1 a raw 94 becomes 9.4. A
	// kind listed twice is multiplied by both factors.
	for (const std::pair<int, double> & s : station.scales) {
		auto it = parsed.series.find(s.first);
		// A factor for a quantity that the format specification has no column for is passed over
		// without an error.
		if (it == parsed.series.end())
			continue;
		// The missing marker must stay as it is: multiplied by 0.1, -9999 would become -999.9 and
		// no longer be the marker.
		for (double & v : it->second.m_values)
			if (!ZELM::ClimateDataLoader::isMissing(v))
				v *= s.second;
	}
	return RmzClimateConverter::containerData(parsed, station.location);
}

} // namespace


// Reads the whole file first, then handles it line by line: each key is checked against KEYS,
// noted in seen and its value stored. Missing required keys can be reported only after the last
// line, so that message names no line.
RmzStationDescription readDescription(const QString & path) {
	const char * const FUNC_ID = FUNC_ID_READ;
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
		throw KOR::Exception(KOR::FormatText(MSG_CANNOT_READ).arg(str(path)), FUNC_ID);
	const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
	// Paths are resolved against the folder of the description and not the working directory, so
	// the result does not depend on where the program is started. An absolute path in the file is
	// kept.
	const QDir dir = QFileInfo(path).absoluteDir();

	RmzStationDescription d;
	QStringList seen;
	int lineNo = 0;
	// Captures lineNo by reference, so an error carries the line being read at that moment. It
	// only builds the exception; the caller has to throw it.
	auto lineError = [&](const KOR::FormatText & reason) {
		return KOR::Exception(KOR::FormatText(MSG_LINE).arg(str(path)).arg(lineNo).arg(reason.str()), FUNC_ID);
	};
	auto number = [&](const QString & key, const QString & value) {
		bool ok = false;
		const double v = value.toDouble(&ok);
		if (!ok || !std::isfinite(v))
			throw lineError(KOR::FormatText(MSG_NOT_A_NUMBER).arg(str(key.toLower())).arg(str(value)));
		return v;
	};
	for (const QString & raw : lines) {
		// Counted before blank and comment lines are skipped, so the numbers in messages start at
		// 1 and agree with a text editor.
		++lineNo;
		// Trimming also removes the carriage return that splitting at '\n' leaves on files with CR
		// LF line ends.
		const QString line = raw.trimmed();
		if (line.isEmpty() || line.startsWith('#'))
			continue;
		// The first '=' divides key and value, so a value may itself contain '='. An index of -1
		// (no '=') and 0 (no key before it) are both refused.
		const int eq = line.indexOf('=');
		if (eq < 1)
			throw lineError(KOR::FormatText(MSG_NO_EQUALS).arg(str(line)));
		const QString key = line.left(eq).trimmed();
		const QString value = line.mid(eq + 1).trimmed();
		bool known = false;
		for (const char * k : KEYS)
			known = known || key == QLatin1String(k);
		if (!known)
			throw lineError(KOR::FormatText(MSG_UNKNOWN_KEY).arg(str(key)));
		// Repeating a key is no error: a later SCALE or NOTE adds to the earlier ones, while for
		// the other keys the last value wins.
		seen << key;
		if (key == "SOURCE_FILE")
			d.sourceFile = dir.absoluteFilePath(value);
		else if (key == "FORMAT_FILE")
			d.formatFile = dir.absoluteFilePath(value);
		else if (key == "RAIN_FILE")
			d.rainFile = dir.absoluteFilePath(value);
		else if (key == "SCALE") {
			for (const QString & item : value.split(' ', Qt::SkipEmptyParts)) {
				const QStringList parts = item.split('*');
				// Both ternaries guard the access to parts: an item without exactly one '*' gives
				// kind -1 and leaves ok false, so it falls into the error below. Blanks around the
				// '*' would split the item and fail the same way.
				const int kind = parts.size() == 2 ? kindOfKeyword(parts[0]) : -1;
				bool ok = false;
				const double factor = parts.size() == 2 ? parts[1].toDouble(&ok) : 0;
				if (kind < 0 || !ok || !std::isfinite(factor))
					throw lineError(KOR::FormatText(MSG_BAD_SCALE).arg(str(item)));
				d.scales.emplace_back(kind, factor);
			}
		}
		else if (key == "CITY")
			d.location.city = value;
		else if (key == "COUNTRY")
			d.location.country = value;
		else if (key == "WMO")
			d.location.wmoCode = value;
		else if (key == "SOURCE")
			d.location.source = value;
		else if (key == "LATITUDE")
			d.location.latitude = number(key, value);
		else if (key == "LONGITUDE")
			d.location.longitude = number(key, value);
		else if (key == "ELEVATION")
			d.location.elevation = number(key, value);
		else if (key == "TIMEZONE")
			d.location.timeZone = number(key, value);
		else if (key == "CLIMATE")
			d.climate = value;
		else if (key == "LICENCE")
			d.licence = value;
		else if (key == "NOTE")
			d.notes << value;
	}
	for (const char * k : REQUIRED_KEYS)
		if (!seen.contains(QLatin1String(k)))
			throw KOR::Exception(KOR::FormatText(MSG_MISSING_KEY).arg(str(path)).arg(k), FUNC_ID);
	return d;
}


// The lines are joined without a line feed at the end; the notes keep the order they have in the
// description.
QString containerComment(const RmzStationDescription & station, bool hasRain) {
	QStringList lines;
	lines << QString("Climate type: %1.").arg(station.climate);
	lines << QString("Licence: %1.").arg(station.licence);
	if (!hasRain)
		lines << QString("No rain data.");
	lines << station.notes;
	return lines.join('\n');
}


ZELM::ClimateDataLoader convert(const RmzStationDescription & station) {
	// For callers that do not need the rain file's line numbers; they are collected and dropped.
	std::vector<unsigned int> rainLines;
	return convert(station, rainLines);
}


ZELM::ClimateDataLoader convert(const RmzStationDescription & station, std::vector<unsigned int> & rainLines) {
	const char * const FUNC_ID = FUNC_ID_CONVERT;
	// A copy, because the composed comment is added to it later while the description stays
	// unchanged. Checking it here lets a bad location fail before the files are read.
	RmzLocation location = station.location;
	const QString reason = RmzClimateConverter::checkLocation(location);
	if (!reason.isEmpty())
		throw KOR::Exception(str(reason), FUNC_ID);

	ZELM::ClimateDataLoader c;
	try {
		// Having a format file is what selects the text parser; otherwise the loader reads the
		// weather file itself.
		if (station.formatFile.isEmpty())
			c.readClimateData(KOR::Path(str(station.sourceFile)), false);
		else
			c = fromTextLayout(station);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_CONVERSION).arg(str(station.sourceFile)), FUNC_ID);
	}
	// Data with time points of their own are refused even if there are 8760 of them, since the
	// hour is taken from the index from here on. The length is tested on the first series.
	if (!c.m_dataTimePoints.empty() || c.m_data[0].size() != ZELM::ClimateDataLoader::HOURS_PER_YEAR)
		throw KOR::Exception(KOR::FormatText(MSG_NOT_HOURLY_YEAR).arg(str(station.sourceFile)), FUNC_ID);
	c.m_skyCover.clear();
	// Replaces whatever rain the weather file supplied. Without a rain file that rain stays and
	// rainLines is not touched, so the caller should pass an empty vector.
	if (!station.rainFile.isEmpty())
		c.m_data[ZELM::ClimateDataLoader::CQ_RAIN] = hourlyRain(station.rainFile, rainLines);

	// One present value is enough, from either source. This has to follow the rain replacement,
	// because the comment states whether there is rain.
	bool hasRain = false;
	for (double v : c.m_data[ZELM::ClimateDataLoader::CQ_RAIN])
		hasRain = hasRain || !ZELM::ClimateDataLoader::isMissing(v);
	location.comment = containerComment(station, hasRain);
	// The second check covers the comment, which did not exist at the first one.
	const QString commentReason = RmzClimateConverter::checkLocation(location);
	if (!commentReason.isEmpty())
		throw KOR::Exception(str(commentReason), FUNC_ID);
	RmzClimateConverter::setLocation(c, location);
	c.m_startYear = 2007;	// hourly data of one year, used cyclically
	// Runs after the last change to the series, so that the flags are set from the final data.
	c.updateQuantityFlags();
	return c;
}


ZELM::ClimateDataLoader convertAndWrite(const QString & descriptionFile, const QString & targetFile) {
	const RmzStationDescription station = readDescription(descriptionFile);
	RmzClimateFileWriter::SavePlan plan;
	// convert() also fills plan.rainLines, which belong to the rain file named on the next line.
	plan.container = convert(station, plan.rainLines);
	plan.rainFile = station.rainFile;
	plan.location = station.location;
	plan.knownFormat = true;
	// Fills plan.targets, so it must come before write() and before targets.front() is used.
	RmzClimateFileWriter::chooseTargets(plan, RmzClimateFileWriter::OnlyC6b, targetFile);
	RmzClimateFileWriter::write(plan, station.sourceFile);
	const std::string unrecorded = RmzClimateFileWriter::unrecordedValuesText(plan, plan.targets.front().path, station.sourceFile);
	// Only a warning: the container has already been written at this point and is returned as
	// usual.
	if (!unrecorded.empty())
		KOR::message(unrecorded, KOR::MSG_WARNING, FUNC_ID_CONVERT, 1);
	return plan.container;
}


YearlyFigures yearlyFigures(const ZELM::ClimateDataLoader & c) {
	typedef ZELM::ClimateDataLoader L;
	YearlyFigures f;
	ZELM::SolarRadiationModel model;
	model.m_latitude = c.m_latitudeInDegree * ZELM::SolarRadiationModel::DEG2RAD;
	model.m_longitude = c.m_longitudeInDegree * ZELM::SolarRadiationModel::DEG2RAD;
	model.m_climateDataLoader.m_timeZone = c.m_timeZone;
	// The temperature series sets the number of hours. Diffuse, direct and rain are indexed below
	// without a length check, so they must be at least as long.
	const std::size_t n = c.m_data[L::CQ_TEMPERATURE].size();
	double rain = 0;
	bool anyRain = false;
	// means of the values present: a missing value (-9999) is no temperature of -9999 C
	std::size_t count[L::NUM_CQ] = {};
	// Indexed like m_data, so the order must follow component_t. The fields of f first hold sums
	// and become means after the loop; nullptr marks a quantity that gets no mean, though its
	// missing hours are still counted.
	double * const sums[L::NUM_CQ] = { &f.temperature, &f.relativeHumidity, nullptr, nullptr, nullptr, &f.windVelocity,
									   &f.counterRadiation, nullptr, nullptr };
	f.hours = n;
	for (std::size_t k = 0; k < n; ++k) {
		for (unsigned int q = 0; q < L::NUM_CQ; ++q) {
			// An hour beyond the end of a shorter series counts as missing, so an empty series is
			// missing in all n hours.
			if (k >= c.m_data[q].size() || L::isMissing(c.m_data[q][k])) {
				++f.missing[q];
				continue;
			}
			if (sums[q] == nullptr)
				continue;
			*sums[q] += c.m_data[q][k];
			++count[q];
		}
		// The sun is placed at the middle of the hour, 1800 s for k = 0. The call sets
		// m_elevationAngle, which must be read only afterwards.
		model.updateSunPosition(model.equationOfTime(model.localMeanTime(k * SECONDS_PER_HOUR + SECONDS_PER_HOUR / 2)));
		const double h = model.m_elevationAngle;
		const double diffuse = c.m_data[L::CQ_DIFFUSE_RADIATION][k], direct = c.m_data[L::CQ_DIRECT_RADIATION][k];
		// An hour that lacks both parts is counted once. The part that is present still enters the
		// sum below.
		if (L::isMissing(diffuse) || L::isMissing(direct))
			++f.radiationMissing;
		if (!L::isMissing(diffuse))
			f.globalRadiation += diffuse;
		// Below the horizon the sine is negative and would subtract radiation. With the sun 30
		// degrees high, 800 W/m2 direct normal adds 400 W/m2 on the horizontal.
		if (h > 0 && !L::isMissing(direct))
			f.globalRadiation += direct * std::sin(h);
		const double r = c.m_data[L::CQ_RAIN][k];
		if (!L::isMissing(r)) {
			// Each value is a rate in l/m2h that lasts one hour, so the plain sum is the yearly
			// depth in mm.
			rain += r;
			anyRain = true;
		}
	}
	// Divides by the hours that have a value, not by n. With none, the mean stays 0 and only
	// missing tells that it is no figure.
	for (unsigned int q = 0; q < L::NUM_CQ; ++q)
		if (sums[q] != nullptr && count[q] > 0)
			*sums[q] /= static_cast<double>(count[q]);
	f.globalRadiation /= 1000;	// Wh/m2 to kWh/m2
	// Distinguishes a year without data (-1) from a dry year with recorded zeros (0).
	f.rain = anyRain ? rain : -1;
	return f;
}


namespace {

const char * const TXT_SUMMARY_HEAD		= "%1: %2\n";
const char * const TXT_PART_OF_YEAR		= " (of %1 h, %2 h missing)";
const char * const TXT_RADIATION_PART	= " (of %1 h, direct or diffuse radiation missing in %2 h)";
const char * const TXT_MISSING_HEAD		= "  missing values (of %1 h): ";
const char * const TXT_NO_VALUE			= "no %1 data";

/*! Names of the quantities in the summary (index component_t). */
const char * const SUMMARY_NAMES[ZELM::ClimateDataLoader::NUM_CQ] = {
	"temperature", "relative humidity", "direct radiation", "diffuse radiation", "wind direction",
	"wind velocity", "counter radiation", "air pressure", "rain"
};

/*! A number with a fixed count of decimals. */
std::string fixed(double v, int decimals) {
	// snprintf() cuts off a longer number instead of writing past the buffer, and the text is
	// still terminated.
	char buf[64];
	std::snprintf(buf, sizeof(buf), "%.*f", decimals, v);
	return buf;
}

/*! "mean temperature 9.4 C", with the hours it is of when some are missing, or "no
	temperature data" when all are.
*/
std::string meanText(const YearlyFigures & f, unsigned int q, const char * what, double value, int decimals,
					 const char * unit)
{
	// The comparison also holds for a container of zero hours, which then reads as having no data.
	if (f.missing[q] >= f.hours)
		return KOR::FormatText(TXT_NO_VALUE).arg(SUMMARY_NAMES[q]).str();
	std::string text = std::string(what) + " " + fixed(value, decimals) + " " + unit;
	// With 60 of 8760 hours missing this adds " (of 8700 h, 60 h missing)".
	if (f.missing[q] > 0)
		text += KOR::FormatText(TXT_PART_OF_YEAR).arg(f.hours - f.missing[q]).arg(f.missing[q]).str();
	return text;
}

} // namespace


std::string summaryText(const QString & target, const ZELM::ClimateDataLoader & c) {
	typedef ZELM::ClimateDataLoader L;
	const YearlyFigures f = yearlyFigures(c);
	std::string text = KOR::FormatText(TXT_SUMMARY_HEAD).arg(str(target)).arg(c.m_city).str();
	text += "  " + meanText(f, L::CQ_TEMPERATURE, "mean temperature", f.temperature, 1, "C");
	text += ", " + meanText(f, L::CQ_RELATIVE_HUMIDITY, "mean relative humidity", f.relativeHumidity, 1, "%");
	text += ", global radiation " + fixed(f.globalRadiation, 0) + " kWh/m2";
	// Radiation has its own note because it depends on two series; radiationMissing counts the
	// hours in which either is absent.
	if (f.radiationMissing > 0)
		text += KOR::FormatText(TXT_RADIATION_PART).arg(f.hours - f.radiationMissing).arg(f.radiationMissing).str();
	text += ",\n  " + meanText(f, L::CQ_LONGWAVE_COUNTER_RADIATION, "mean counter radiation", f.counterRadiation, 0, "W/m2");
	text += ", " + meanText(f, L::CQ_WIND_VELOCITY, "mean wind velocity", f.windVelocity, 1, "m/s");
	// The sign is tested first, so that the marker -1 is never printed as an amount of rain.
	text += ", " + (f.rain < 0 ? std::string("no rain data")
							   : meanText(f, L::CQ_RAIN, "rain", f.rain, 0, "mm"));
	text += "\n" + KOR::FormatText(TXT_MISSING_HEAD).arg(f.hours).str();
	// Lists every quantity, zeros included, also those for which no yearly figure is shown, such
	// as wind direction and air pressure.
	for (unsigned int q = 0; q < L::NUM_CQ; ++q)
		text += std::string(q > 0 ? ", " : "") + SUMMARY_NAMES[q] + " " + std::to_string(f.missing[q]);
	return text + "\n";
}

} // namespace RmzStationConversion
