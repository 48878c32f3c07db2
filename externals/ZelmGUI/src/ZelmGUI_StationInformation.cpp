/*
 * Fills a station record by one of two routes and answers questions about its data. A catalogue
 * entry comes in through fromJSON() and parse(), after which complete() can add the long names
 * that parse() does not read. A climate file comes in through readInfo(), which lets m_loader read
 * it and then copies the loader's values into the record. The time span and the container output
 * work on what m_loader holds, so they depend on an earlier readInfo() with data.
 */
#include "ZelmGUI_StationInformation.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>

#include "KOR_Exception.h"
#include "KOR_MultiLanguageString.h"

namespace ZELMGUI {

namespace {

const double SECONDS_PER_DAY = 86400;
/*! The year of the climate files (no leap days) [d]. */
const double DAYS_PER_YEAR = 365;

/*! Number of a catalogue value; -999 for anything that is no number. */
double numberOf(const QJsonValue & v) {
	return v.isDouble() ? v.toDouble() : -999;
}

/*! Integer of a catalogue value; -999 for anything that is no whole number. */
double integerOf(const QJsonValue & v) {
	if (!v.isDouble())
		return -999;
	double d = v.toDouble();
	// A whole number such as 1 passes, while 5.5 differs from its floor 5 and gives -999.
	return d == std::floor(d) ? d : -999;
}

QString multiLanguageText(const std::string & encoded, const QString & langId) {
	// the language's text, else the English one, else a text without language ids
	KOR::MultiLanguageString text(encoded);
	// An empty language id is treated as "en", so the lookup is not made with an empty key.
	std::string lang = langId.isEmpty() ? std::string("en") : langId.toStdString();
	return QString::fromStdString(text.string(lang, "en"));
}

} // namespace


StationInformation::StationInformation(QString langId) :
	m_langId(std::move(langId))
{}


StationInformation::StationInformation(const QString & name, const QString & filename, ClimateSource source,
									   QString langId) :
	m_climateSource(source),
	m_name(name),
	m_filename(filename),
	m_langId(std::move(langId))
{}


StationInformation StationInformation::fromJSON(const QString & jsonText, QString langId) {
	QJsonParseError error;
	QJsonDocument doc = QJsonDocument::fromJson(jsonText.toUtf8(), &error);
	StationInformation empty(langId);
	if (error.error != QJsonParseError::NoError)
		return empty;
	// parse() may fail halfway with some members already set, so it works on a record of its own
	// and the untouched one is returned on failure.
	StationInformation record(langId);
	if (!record.parse(doc.object()))
		return empty;
	return record;
}


// Tables pair each key with a pointer to its member, so a new plain key needs just a table row.
// Keys absent from the entry leave their members unchanged, and unknown keys are ignored.
bool StationInformation::parse(const QJsonObject & entry) {
	m_climateSource = CS_REMOTE;
	struct NumberKey {
		const char *	key;
		double *		target;
	};
	const NumberKey numbers[] = {
		{"coord_latitude", &m_latitude}, {"coord_longitude", &m_longitude}, {"elevation", &m_elevation},
		{"average_temperature", &m_averageTemperature}, {"annual_precipitation", &m_annualPrecipitation}
	};
	struct TextKey {
		const char *	key;
		QString *		target;
	};
	const TextKey texts[] = {
		{"name", &m_name}, {"city", &m_city}, {"country", &m_country}, {"province", &m_province},
		{"source", &m_source}, {"wmo_code", &m_wmoCode}, {"filename", &m_filename}
	};
	struct FlagKey {
		const char *	key;
		bool *			target;
	};
	const FlagKey flags[] = {
		{"contains_rain", &m_containsRain}, {"contains_shortwave_radiation", &m_containsShortwaveRadiation},
		{"contains_drivingRain", &m_containsDrivingRain}, {"contains_longwave_radiation", &m_containsLongwaveRadiation},
		{"contains_temperature", &m_containsTemperature}, {"contains_relhum", &m_containsRelHum}
	};

	for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
		const QString & key = it.key();
		const QJsonValue v = it.value();
		bool known = false;
		// A wrong type is tolerated here: a text key without a string becomes empty, a flag
		// without a boolean becomes false. The number keys below reject the entry instead.
		for (const TextKey & t : texts)
			if (key == QLatin1String(t.key)) {
				*t.target = v.toString();
				known = true;
			}
		for (const FlagKey & f : flags)
			if (key == QLatin1String(f.key)) {
				*f.target = v.toBool(false);
				known = true;
			}
		if (known)
			continue;
		for (const NumberKey & n : numbers)
			if (key == QLatin1String(n.key)) {
				double d = numberOf(v);
				// The limit catches the -999 of numberOf() without comparing doubles for equality.
				// A real value below -998 is rejected too; a temperature of -40 passes.
				if (d < -998)
					return false;
				*n.target = d;
			}
		if (key == "time_zone") {
			double d = integerOf(v);
			if (d < -998)
				return false;
			m_timeZone = static_cast<int>(d);
		}
		else if (key == "comments") {
			// Comments may come as an array of lines or as one string; ["a", "b"] is stored as two
			// lines joined by a line break.
			if (v.isArray()) {
				QStringList lines;
				for (const QJsonValue & line : v.toArray())
					lines << line.toString();
				m_comments = lines.join("\n");
			}
			else
				m_comments = v.toString();
		}
	}
	return true;
}


// The keys "continent", "country_long" and "province_long" are written for other readers of the
// entry; parse() skips them. Comments go out as one string even if they were read from an array.
QJsonObject StationInformation::toJSON() const {
	QJsonObject o;
	o.insert("name", m_name);
	o.insert("continent", static_cast<int>(m_continent));
	o.insert("city", m_city);
	o.insert("country", m_country);
	o.insert("country_long", m_countryLong);
	o.insert("province", m_province);
	o.insert("province_long", m_provinceLong);
	o.insert("source", m_source);
	o.insert("wmo_code", m_wmoCode);
	o.insert("coord_latitude", m_latitude);
	o.insert("coord_longitude", m_longitude);
	o.insert("elevation", m_elevation);
	o.insert("time_zone", m_timeZone);
	o.insert("average_temperature", m_averageTemperature);
	o.insert("annual_precipitation", m_annualPrecipitation);
	o.insert("contains_rain", m_containsRain);
	o.insert("contains_shortwave_radiation", m_containsShortwaveRadiation);
	o.insert("contains_drivingRain", m_containsDrivingRain);
	o.insert("contains_longwave_radiation", m_containsLongwaveRadiation);
	o.insert("contains_temperature", m_containsTemperature);
	o.insert("contains_relhum", m_containsRelHum);
	o.insert("comments", m_comments);
	o.insert("filename", m_filename);
	return o;
}


void StationInformation::complete(const Countries & countries) {
	// Without a country key the names and continent already held stay as they are. The province is
	// looked up within its country, so it needs this key as well.
	if (m_country.isEmpty())
		return;
	m_countryLong = countries.longCountry(m_country);
	m_continent = countries.continent(m_country);
	if (!m_province.isEmpty())
		m_provinceLong = countries.longProvince(m_country, m_province);
}


void StationInformation::readInfo(const QFileInfo & fileInfo, ClimateSource source, bool readData, bool clearName) {
	const char * const FUNC_ID = "[StationInformation::readInfo]";
	// Cleared before reading, so that a failed or header-only read leaves a record that
	// writeKORFile() refuses.
	m_hasData = false;
	m_climateSource = source;
	// The comparison must come before m_fileInfo is overwritten, because it decides below whether
	// the loaded data belong to this file.
	const bool sameFile = (fileInfo == m_fileInfo);
	if (!sameFile) {
		m_fileInfo = fileInfo;
		m_filename = fileInfo.fileName();
	}
	if (clearName)
		m_name.clear();

	const bool haveData = !m_loader.m_data[0].empty();
	// Reading is skipped only if data are wanted, the file is the same and the loader already
	// holds values. A header-only request goes to the loader every time.
	if (!(readData && sameFile && haveData)) {
		try {
			m_loader.readClimateData(KOR::Path(fileInfo.absoluteFilePath().toStdString()), !readData);
		}
		catch (KOR::Exception & ex) {
			// Forgetting the file makes the next call for the same path count as a new file, so it
			// is read again instead of relying on a half-filled loader.
			m_fileInfo = QFileInfo();
			m_filename.clear();
			m_name.clear();
			throw KOR::Exception(ex, "Could not read climate file", FUNC_ID);
		}
	}

	typedef ZELM::ClimateDataLoader L;
	if (readData) {
		// A quantity counts as present when its flag is 0. Short-wave radiation needs both the
		// direct and the diffuse part; driving rain needs wind direction, wind velocity and rain
		// together.
		const auto & s = m_loader.m_quantityFlags;
		m_containsRain = s[L::CQ_RAIN] == 0;
		m_containsShortwaveRadiation = s[L::CQ_DIRECT_RADIATION] == 0 && s[L::CQ_DIFFUSE_RADIATION] == 0;
		m_containsLongwaveRadiation = s[L::CQ_LONGWAVE_COUNTER_RADIATION] == 0;
		m_containsTemperature = s[L::CQ_TEMPERATURE] == 0;
		m_containsRelHum = s[L::CQ_RELATIVE_HUMIDITY] == 0;
		m_containsDrivingRain = s[L::CQ_WIND_DIRECTION] == 0 && s[L::CQ_WIND_VELOCITY] == 0 && s[L::CQ_RAIN] == 0;
		m_hasData = m_containsTemperature || m_containsRelHum || m_containsShortwaveRadiation
				|| m_containsLongwaveRadiation || m_containsDrivingRain;
	}
	else {
		// After a header-only read nothing is known about the quantities, so flags from an earlier
		// file must not survive.
		m_containsRain = m_containsShortwaveRadiation = m_containsLongwaveRadiation = false;
		m_containsTemperature = m_containsRelHum = m_containsDrivingRain = false;
	}

	// These copies are also made when reading was skipped, so a language set with setLangId()
	// since the last call takes effect on the city and country names.
	m_city = multiLanguageText(m_loader.m_city, m_langId);
	m_countryLong = multiLanguageText(m_loader.m_country, m_langId);
	m_source = QString::fromStdString(m_loader.m_source);
	m_comments = QString::fromStdString(m_loader.m_comment);
	m_longitude = m_loader.m_longitudeInDegree;
	m_latitude = m_loader.m_latitudeInDegree;
	m_elevation = m_loader.m_elevation;
	m_timeZone = static_cast<int>(m_loader.m_timeZone);

	m_nonCyclic = 0;
	// Data without time points count as cyclic. For the others the loader's check reports
	// unsuitable data by an exception, which is turned into the flag here and does not reach the
	// caller.
	if (!m_loader.m_dataTimePoints.empty()) {
		try {
			m_loader.checkForValidCyclicData();
		}
		catch (KOR::Exception &) {
			m_nonCyclic = 1;
		}
	}
}


double StationInformation::dataSpanDays() const {
	const std::vector<double> & t = m_loader.m_dataTimePoints;
	if (t.empty())
		return ZELM::ClimateDataLoader::HOURS_PER_YEAR / 24.0;
	if (t.size() < 2)
		return 0;
	// The first interval is added because the first value covers the time before its point. Hourly
	// points from 3600 s to 86400 s span 82800 s, plus 3600 s gives 86400 s, which is one day.
	return (t.back() - t.front() + (t[1] - t[0])) / SECONDS_PER_DAY;
}


bool StationInformation::coversYear() const {
	// The tolerance of one hour is 1/24 day, so the limit is about 364.958 days: 8760 hourly
	// values reach it, 8758 values (about 364.917 days) do not.
	return dataSpanDays() >= DAYS_PER_YEAR - 1 / 24.0;
}


bool StationInformation::writeKORFile(const KOR::Path & path) const {
	if (!m_hasData)
		return false;
	m_loader.writeClimateDataKOR(path);
	return true;
}

} // namespace ZELMGUI
