/*	The built-in climate database data/DB_climate as the location trees read it: every
	station listed without a warning, its description fields filled, one year of hourly
	values, and its yearly means equal to those of its source weather file, which the
	test reads on its own (TMY3 CSV, TMY2 fixed columns, EPW and the rain files). The
	counter radiation of the NREL stations, which their files lack, is checked against
	the sky emissivity model at single hours; the made-up sites against the long-wave
	radiation of their EPW files.
*/
#include <cmath>
#include <iterator>
#include <fstream>
#include <map>
#include <sstream>

#include <QDir>

#include <gtest/gtest.h>

#include "VallornTestSupport.h"
#include "ZelmGUI_ClimateTreeModelDatabase.h"
#include "ZELM_SolarRadiationModel.h"

using ZELM::ClimateDataLoader;
using namespace ZELMGUI;

#ifndef VALLORN_SOURCE_DIR
#error "VALLORN_SOURCE_DIR must name the top of the source tree"
#endif

namespace {

const QString DATABASE = QString(VALLORN_SOURCE_DIR) + "/data/DB_climate";
const std::string SOURCES = std::string(VALLORN_SOURCE_DIR) + "/data/climate-sources";
const std::string EXAMPLE_CLIMATE = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate";

/*! One hour of a source weather file, in the units of the container. */
struct SourceHour {
	double	temperature = 0;		// C
	double	relativeHumidity = 0;	// %
	double	globalRadiation = 0;	// W/m2 (Wh/m2 of the hour)
	double	directNormal = 0;		// W/m2
	double	diffuse = 0;			// W/m2
	double	opaqueSkyCover = 0;		// tenths (TMY) or -1
	double	counterRadiation = -1;	// W/m2 of the file (EPW) or -1
	double	rain = -1;				// mm of the hour or -1
};

std::vector<std::string> split(const std::string & line, char divider) {
	std::vector<std::string> fields;
	std::stringstream s(line);
	std::string f;
	while (std::getline(s, f, divider))
		fields.push_back(f);
	return fields;
}

std::vector<std::string> fileLines(const std::string & path) {
	std::ifstream in(path);
	EXPECT_TRUE(in.good()) << path;
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line)) {
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (!line.empty())
			lines.push_back(line);
	}
	return lines;
}

/*! TMY3 CSV: two header lines, then the hours; fields by the column names of line 2. */
std::vector<SourceHour> readTMY3(const std::string & path) {
	const std::vector<std::string> lines = fileLines(path);
	std::vector<SourceHour> hours;
	if (lines.size() < 2)
		return hours;
	const std::vector<std::string> names = split(lines[1], ',');
	std::map<std::string, std::size_t> col;
	for (std::size_t i = 0; i < names.size(); ++i)
		col[names[i]] = i;
	for (std::size_t r = 2; r < lines.size(); ++r) {
		const std::vector<std::string> f = split(lines[r], ',');
		auto num = [&](const char * name) { return std::stod(f.at(col.at(name))); };
		SourceHour h;
		h.temperature = num("Dry-bulb (C)");
		h.relativeHumidity = num("RHum (%)");
		h.globalRadiation = num("GHI (W/m^2)");
		h.directNormal = num("DNI (W/m^2)");
		h.diffuse = num("DHI (W/m^2)");
		h.opaqueSkyCover = num("OpqCld (tenths)");
		hours.push_back(h);
	}
	return hours;
}

/*! TMY2: one header line, fixed columns as the TMY2 manual lays them out (1-based). */
std::vector<SourceHour> readTMY2(const std::string & path) {
	const std::vector<std::string> lines = fileLines(path);
	std::vector<SourceHour> hours;
	for (std::size_t r = 1; r < lines.size(); ++r) {
		const std::string & l = lines[r];
		auto num = [&](int first, int last) { return std::stod(l.substr(std::size_t(first - 1), std::size_t(last - first + 1))); };
		SourceHour h;
		h.globalRadiation = num(18, 21);
		h.directNormal = num(24, 27);
		h.diffuse = num(30, 33);
		h.opaqueSkyCover = num(64, 65);
		h.temperature = num(68, 71) / 10;
		h.relativeHumidity = num(80, 82);
		hours.push_back(h);
	}
	return hours;
}

/*! EPW: eight header lines, then the hours (fields 6 temperature, 8 relative humidity,
	12 horizontal infrared, 13 global, 14 direct normal, 15 diffuse); the rain of the
	one-quantity file beside it ("day hh:mm:ss value" lines after the quantity line).
*/
std::vector<SourceHour> readEPW(const std::string & path, const std::string & rainPath) {
	const std::vector<std::string> lines = fileLines(path);
	std::vector<SourceHour> hours;
	for (std::size_t r = 8; r < lines.size(); ++r) {
		const std::vector<std::string> f = split(lines[r], ',');
		SourceHour h;
		h.temperature = std::stod(f.at(6));
		h.relativeHumidity = std::stod(f.at(8));
		h.counterRadiation = std::stod(f.at(12));
		h.globalRadiation = std::stod(f.at(13));
		h.directNormal = std::stod(f.at(14));
		h.diffuse = std::stod(f.at(15));
		h.opaqueSkyCover = -1;
		hours.push_back(h);
	}
	std::size_t k = 0;
	for (const std::string & line : fileLines(rainPath)) {
		if (line[0] == '#' || line.find(':') == std::string::npos)
			continue;
		std::istringstream s(line);
		std::string day, clock;
		double value = 0;
		s >> day >> clock >> value;
		if (k < hours.size())
			hours[k].rain = value;
		++k;
	}
	EXPECT_EQ(k, hours.size()) << rainPath;
	return hours;
}

/*! Counter radiation after Clark and Allen with the cloud correction of Walton, from the
	temperature (C), relative humidity (%) and opaque sky cover (tenths) of one hour, with
	the dew point of the power-law approximation of the relative humidity.
*/
double skyModel(double temperature, double relativeHumidity, double N) {
	const double T = temperature + 273.15;
	const double phi = relativeHumidity / 100;
	const double Td = T < 273.15 ? std::pow(phi, 1 / 12.3) * (T - 124.55) + 124.55 : std::pow(phi, 1 / 8.02) * (T - 163.35) + 163.35;
	const double emissivity = (0.787 + 0.764 * std::log(Td / 273)) * (1 + 0.0224 * N - 0.0035 * N * N + 0.00028 * N * N * N);
	return emissivity * 5.67e-8 * T * T * T * T;
}

struct Expected {
	const char *	name;			///< file base name, shown in the tree
	const char *	category;
	const char *	city;
	const char *	country;
	double			latitude, longitude, elevation;
	int				timeZone;
	const char *	climateType;
	bool			hasRain;
	/*! Yearly means of the source as the issue states them (-1: see the file). */
	double			temperature, relativeHumidity, globalRadiation;
};

const Expected STATIONS[] = {
	{ "Sand Point (Alaska)", "United States", "Sand Point, Alaska", "United States", 55.317, -160.517, 7, -9, "cold maritime", false, 4.4, 73.5, 829 },
	{ "Greensboro (North Carolina)", "United States", "Greensboro, North Carolina", "United States", 36.1, -79.95, 273, -5, "humid subtropical", false,
	  14.4, 69.5, 1566 },
	{ "Miami (Florida)", "United States", "Miami, Florida", "United States", 25.8, -80.2667, 2, -5, "hot humid", false, -1, -1, -1 },
	{ "Vallornheim", "Made up", "Vallornheim", "made up", 50.5, 9.0, 200, 1, "temperate (central European)", true, -1, -1, -1 },
	{ "Kharsand", "Made up", "Kharsand", "made up", 30.5, 8.0, 450, 1, "arid (hot desert)", true, -1, -1, -1 },
};

std::vector<SourceHour> sourceOf(const std::string & name) {
	if (name == "Sand Point (Alaska)")
		return readTMY3(SOURCES + "/nrel/703165TY.csv");
	if (name == "Greensboro (North Carolina)")
		return readTMY3(SOURCES + "/nrel/723170TYA.CSV");
	if (name == "Miami (Florida)")
		return readTMY2(SOURCES + "/nrel/12839.tm2");
	if (name == "Vallornheim")
		return readEPW(EXAMPLE_CLIMATE + "/Vallornheim.epw", EXAMPLE_CLIMATE + "/Vallornheim_Rain.ccd");
	return readEPW(SOURCES + "/made-up/Kharsand.epw", SOURCES + "/made-up/Kharsand_Rain.ccd");
}

double mean(const std::vector<double> & v) {
	double s = 0;
	for (double x : v)
		s += x;
	return v.empty() ? 0 : s / double(v.size());
}

/*! The database read once, as the wizard's location tree reads it. */
class ShippedClimateDatabase : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		VallornTest::CapturingMessageHandler messages;
		Settings settings;
		settings.m_climateDatabaseDir = DATABASE;
		m_model = new ClimateTreeModelDatabase(nullptr);
		m_model->updateData(settings);
		m_warnings = messages.texts(KOR::MSG_WARNING);
		for (const std::string & e : messages.texts(KOR::MSG_ERROR))
			m_warnings.push_back(e);
	}
	static void TearDownTestSuite() {
		delete m_model;
		m_model = nullptr;
	}
	static const StationInformation * station(const QString & name) {
		for (const StationInformation & s : m_model->stations())
			if (s.m_name == name)
				return &s;
		return nullptr;
	}

	static ClimateTreeModelDatabase *	m_model;
	static std::vector<std::string>		m_warnings;
};

ClimateTreeModelDatabase * ShippedClimateDatabase::m_model = nullptr;
std::vector<std::string> ShippedClimateDatabase::m_warnings;

} // namespace


TEST_F(ShippedClimateDatabase, EveryStationIsListedUnderItsCategoryWithoutAWarning) {
	EXPECT_EQ(m_warnings, std::vector<std::string>());
	ASSERT_EQ(m_model->stations().size(), std::size(STATIONS));
	// in the order of their paths, whatever order the file system lists them in
	QStringList names;
	for (const StationInformation & s : m_model->stations())
		names << s.m_name;
	EXPECT_EQ(names, QStringList({ "Kharsand", "Vallornheim", "Greensboro (North Carolina)", "Miami (Florida)", "Sand Point (Alaska)" }));
	for (const Expected & e : STATIONS) {
		SCOPED_TRACE(e.name);
		const QModelIndex item = m_model->itemByName(e.name);
		ASSERT_TRUE(item.isValid());
		EXPECT_EQ(m_model->namePath(item), QStringList({ e.category, e.name }));
	}
}


TEST_F(ShippedClimateDatabase, DescriptionFieldsAreFilled) {
	for (const Expected & e : STATIONS) {
		SCOPED_TRACE(e.name);
		const StationInformation * s = station(e.name);
		ASSERT_NE(s, nullptr);
		EXPECT_EQ(s->m_climateSource, CS_DATABASE);
		EXPECT_EQ(s->m_city, e.city);
		EXPECT_EQ(s->m_countryLong, e.country);
		EXPECT_DOUBLE_EQ(s->m_latitude, e.latitude);
		EXPECT_DOUBLE_EQ(s->m_longitude, e.longitude);
		EXPECT_DOUBLE_EQ(s->m_elevation, e.elevation);
		EXPECT_EQ(s->m_timeZone, e.timeZone);
		EXPECT_FALSE(s->m_source.isEmpty());
		EXPECT_EQ(s->m_nonCyclic, 0);
		const QStringList comment = s->m_comments.split('\n');
		EXPECT_EQ(comment.value(0), QString("Climate type: %1.").arg(e.climateType));
		EXPECT_TRUE(comment.value(1).startsWith("Licence: ")) << comment.value(1).toStdString();
		EXPECT_EQ(comment.contains("No rain data."), !e.hasRain);
	}
}


TEST_F(ShippedClimateDatabase, EveryStationHoldsOneCompleteYearOfHourlyValues) {
	for (const Expected & e : STATIONS) {
		SCOPED_TRACE(e.name);
		const StationInformation * s = station(e.name);
		ASSERT_NE(s, nullptr);
		const ClimateDataLoader & c = s->loader();
		EXPECT_TRUE(c.m_dataTimePoints.empty());
		for (int q = 0; q < ClimateDataLoader::NUM_CQ; ++q) {
			SCOPED_TRACE(q);
			EXPECT_EQ(c.m_data[std::size_t(q)].size(), ClimateDataLoader::HOURS_PER_YEAR);
			// complete and plausible, except the rain that the NREL stations lack entirely
			if (q == ClimateDataLoader::CQ_RAIN && !e.hasRain)
				EXPECT_EQ(c.m_quantityFlags[std::size_t(q)], 1 | 2);
			else
				EXPECT_EQ(c.m_quantityFlags[std::size_t(q)], 0);
		}
		EXPECT_TRUE(s->m_containsTemperature && s->m_containsRelHum && s->m_containsShortwaveRadiation &&
					s->m_containsLongwaveRadiation);
		EXPECT_EQ(s->m_containsRain, e.hasRain);
		EXPECT_EQ(s->m_containsDrivingRain, e.hasRain);
	}
}


TEST_F(ShippedClimateDatabase, YearlyMeansEqualThoseOfTheSourceFiles) {
	std::map<std::string, double> meanTemperature, rainOfYear;
	for (const Expected & e : STATIONS) {
		SCOPED_TRACE(e.name);
		const StationInformation * s = station(e.name);
		ASSERT_NE(s, nullptr);
		const ClimateDataLoader & c = s->loader();
		const std::vector<SourceHour> source = sourceOf(e.name);
		ASSERT_EQ(source.size(), ClimateDataLoader::HOURS_PER_YEAR);

		double T = 0, rh = 0, global = 0, rain = 0;
		for (const SourceHour & h : source) {
			T += h.temperature;
			rh += h.relativeHumidity;
			global += h.globalRadiation;
			rain += std::max(h.rain, 0.0);
		}
		T /= double(source.size());
		rh /= double(source.size());
		global /= 1000;

		// the figures of the source files as published
		if (e.temperature >= 0) {
			EXPECT_NEAR(T, e.temperature, 0.05);
			EXPECT_NEAR(rh, e.relativeHumidity, 0.05);
			EXPECT_NEAR(global, e.globalRadiation, 0.5);
		}
		// the container holds the same temperatures and humidities, hour by hour
		EXPECT_NEAR(mean(c.m_data[ClimateDataLoader::CQ_TEMPERATURE]), T, 1e-9);
		EXPECT_NEAR(mean(c.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY]), rh, 1e-9);
		for (std::size_t k = 0; k < source.size(); k += 997) {
			EXPECT_NEAR(c.m_data[ClimateDataLoader::CQ_TEMPERATURE][k], source[k].temperature, 1e-9) << k;
			EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][k], source[k].directNormal) << k;
			EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][k], source[k].diffuse) << k;
		}

		// the global radiation as the solver gets it: diffuse plus direct normal on the
		// horizontal by the solver's sun position in the middle of each hour
		ZELM::SolarRadiationModel model;
		model.m_latitude = c.m_latitudeInDegree * ZELM::SolarRadiationModel::DEG2RAD;
		model.m_longitude = c.m_longitudeInDegree * ZELM::SolarRadiationModel::DEG2RAD;
		model.m_climateDataLoader.m_timeZone = c.m_timeZone;
		double recomputed = 0;
		for (std::size_t k = 0; k < ClimateDataLoader::HOURS_PER_YEAR; ++k) {
			model.updateSunPosition(model.equationOfTime(model.localMeanTime(k * 3600.0 + 1800)));
			const double h = model.m_elevationAngle;
			recomputed += c.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][k] +
						  (h > 0 ? c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][k] * std::sin(h) : 0);
		}
		EXPECT_NEAR(recomputed / 1000, global, 0.01 * global);

		if (e.hasRain) {
			double containerRain = 0;
			for (double r : c.m_data[ClimateDataLoader::CQ_RAIN])
				containerRain += r;
			EXPECT_NEAR(containerRain, rain, 1e-6);
			EXPECT_GT(rain, 50);
		}
		meanTemperature[e.name] = T;
		rainOfYear[e.name] = rain;
	}
	// the bands of the climate types
	EXPECT_GT(meanTemperature["Miami (Florida)"] - meanTemperature["Sand Point (Alaska)"], 15);
	EXPECT_GT(meanTemperature["Greensboro (North Carolina)"], meanTemperature["Sand Point (Alaska)"]);
	EXPECT_LT(meanTemperature["Greensboro (North Carolina)"], meanTemperature["Miami (Florida)"]);
	EXPECT_LT(rainOfYear["Kharsand"], 0.25 * rainOfYear["Vallornheim"]);
	EXPECT_GT(meanTemperature["Kharsand"], meanTemperature["Vallornheim"] + 8);
}


TEST_F(ShippedClimateDatabase, CounterRadiationFollowsTheSkyModelOrTheEPWFile) {
	for (const Expected & e : STATIONS) {
		SCOPED_TRACE(e.name);
		const StationInformation * s = station(e.name);
		ASSERT_NE(s, nullptr);
		const std::vector<double> & L = s->loader().m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION];
		const std::vector<SourceHour> source = sourceOf(e.name);
		ASSERT_EQ(source.size(), L.size());
		// a winter night, a summer noon, a cloudy and a clear hour, the last hour
		for (std::size_t k : { std::size_t(2), std::size_t(4000), std::size_t(4380 + 12), std::size_t(6001), std::size_t(8759) }) {
			SCOPED_TRACE(k);
			if (source[k].counterRadiation >= 0)
				EXPECT_DOUBLE_EQ(L[k], source[k].counterRadiation);
			else
				EXPECT_NEAR(L[k], skyModel(source[k].temperature, source[k].relativeHumidity, source[k].opaqueSkyCover), 1e-9 * L[k]);
		}
	}
	// the model worked by hand: 10 C and 80 % give a dew point of 6.71 C (279.86 K), the clear
	// sky emissivity 0.8060, overcast (10 tenths) raises it by 15.4 % to 0.9301: 339.0 W/m2
	EXPECT_NEAR(skyModel(10, 80, 10), 339.0, 0.05);
}
