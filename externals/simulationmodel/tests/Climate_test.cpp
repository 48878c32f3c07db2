/*	Tests of the climate data set-up and the climate values at a time point: location
	data from a climate container written by the test, the location-generated climate
	conditions (air pressure included), custom locations, radiation surfaces, tabulated
	climate data files and their errors.
*/
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_StringUtils.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include <ZELM_ClimateDataLoader.h>
#include <ZELM_SolarRadiationModel.h>

#include "VALLORN_MODEL_ClimateChecks.h"

#include <MORVA_Morva.h>

#include "ModelSetupTestHelpers.h"

using namespace ModelSetupTest;
using VALLORN::ClimateCond;
using VALLORN_MODEL::ModelImpl;
using ZELM::ClimateDataLoader;

namespace {

const char * const FUNC_ID = "[ModelImpl::setupClimateData]";
const double DEG2RAD = 0.01745329252;
const double HOUR = 3600;
const double YEAR = 31536000;

// Hourly series of the test container (k = hour index 0 ... 8759).
// Temperature, humidity, wind, long-wave and pressure stand for the end of hour k, that is
// (k + 1) * 3600 s; radiation and rain for its middle, k * 3600 + 1800 s.
double temperatureC(int k)	{ return (k % 24) - 5.0; }
double humidityPct(int k)	{ return 50.0 + (k % 10); }
double diffuse(int k)		{ return 100.0 + 10.0 * (k % 4); }
double windVelocity(int k)	{ return k % 6; }
double counterRad(int k)	{ return 300.0 + (k % 3); }
double pressure(int k)		{ return 100000.0 + 10.0 * (k % 50); }
double rainMMh(int k)		{ return 3.6 * (k % 2); }

/*! Writes a climate container with the series above, located at 51 N, 13.7 E, 120 m, UTC+1. */
std::string writeContainer(const VallornTest::TempDir & dir) {
	ClimateDataLoader c;
	c.m_city = "Testtown";
	c.m_country = "Nowhere";
	c.m_latitudeInDegree = 51;
	c.m_longitudeInDegree = 13.7;
	c.m_elevation = 120;
	c.m_timeZone = 1;
	c.m_startYear = 2019;
	for (auto & series : c.m_data)
		series.resize(ClimateDataLoader::HOURS_PER_YEAR, 0);
	for (int k = 0; k < static_cast<int>(ClimateDataLoader::HOURS_PER_YEAR); ++k) {
		c.m_data[ClimateDataLoader::CQ_TEMPERATURE][k] = temperatureC(k);
		c.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][k] = humidityPct(k);
		c.m_data[ClimateDataLoader::CQ_DIRECT_RADIATION][k] = 0;
		c.m_data[ClimateDataLoader::CQ_DIFFUSE_RADIATION][k] = diffuse(k);
		c.m_data[ClimateDataLoader::CQ_WIND_DIRECTION][k] = 180;
		c.m_data[ClimateDataLoader::CQ_WIND_VELOCITY][k] = windVelocity(k);
		c.m_data[ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION][k] = counterRad(k);
		c.m_data[ClimateDataLoader::CQ_AIR_PRESSURE][k] = pressure(k);
		c.m_data[ClimateDataLoader::CQ_RAIN][k] = rainMMh(k);
	}
	const std::string path = (dir.m_path / "location.c6b").string();
	c.writeClimateDataKOR(KOR::Path(path));
	return path;
}

/*! XML of a constant climate condition. */
std::string constantClimate(const std::string & name, const std::string & type, double value, const std::string & unit) {
	return "<ClimateCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"Constant\">"
		   "<KOR:Parameter name=\"ConstantValue\" unit=\"" + unit + "\">" + KOR::val2string(value) +
		   "</KOR:Parameter></ClimateCondition>";
}

/*! XML of a tabulated climate condition reading a file; cyclic when given. */
std::string tabulatedClimate(const std::string & name, const std::string & file, const std::string & cyclic = std::string()) {
	std::string s = "<ClimateCondition name=\"" + name + "\" type=\"Temperature\" kind=\"TabulatedData\">"
					"<Filename>" + file + "</Filename>";
	if (!cyclic.empty())
		s += "<KOR:Flag name=\"Cyclic\">" + cyclic + "</KOR:Flag>";
	return s + "</ClimateCondition>";
}

/*! XML of a detailed interface with orientation and inclination in Deg. */
std::string orientedInterface(const std::string & name, double orientation, double inclination) {
	return "<Interface name=\"" + name + "\" type=\"Detailed\">"
		   "<KOR:Parameter name=\"Orientation\" unit=\"Deg\">" + KOR::val2string(orientation) + "</KOR:Parameter>"
		   "<KOR:Parameter name=\"Inclination\" unit=\"Deg\">" + KOR::val2string(inclination) + "</KOR:Parameter>"
		   "</Interface>";
}

/*! A project read into a model (not set up), written from its Init parameters, climate
	conditions and interfaces; the run directory lies in the same temporary directory.
*/
struct ClimateProject {
	ClimateProject(const std::string & simulationParameters, const std::string & climateConds,
				   const std::string & interfaces)
	{
		const std::string conditions = "<ClimateConditions>" + climateConds + "</ClimateConditions>"
									   "<Interfaces>" + interfaces + "</Interfaces>";
		const std::string init = "<SimulationParameter>" + simulationParameters + "</SimulationParameter>";
		const std::string file = writeProject(dir, "climate.v6p", "0.1 0.1", "1", "1", "", conditions, "", init);
		model.reset(new TestModel(file));
		(*model)->project.placeholders["Project Directory"] = KOR::Path(dir.m_path.string());
	}
	ModelImpl & operator*() { return **model; }

	VallornTest::TempDir			dir;
	std::unique_ptr<TestModel>		model;
};

/*! Init text naming the location file. */
std::string locationFile(const std::string & path) {
	return "<ClimateDataFilePath>" + path + "</ClimateDataFilePath>";
}

/*! The climate condition of that name (nullptr when there is none). */
const ClimateCond * climateCond(ModelImpl & m, const std::string & name) {
	for (const ClimateCond & c : m.project.conditions.climateConditions)
		if (c.m_name == name)
			return &c;
	return nullptr;
}

/*! True when a progress message with exactly this text was recorded. */
bool hasMessage(const VallornTest::CapturingMessageHandler & capture, const std::string & text) {
	for (const auto & e : capture.entries)
		if (e.text == text)
			return true;
	return false;
}

/*! Linear interpolation at t between (t0, v0) and (t1, v1). */
double lerp(double t, double t0, double v0, double t1, double v1) {
	return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

} // namespace


TEST(SetupClimateDataTest, LocationFromContainerReplacesProjectLocation) {
	VallornTest::TempDir data;
	const std::string container = writeContainer(data);
	ClimateProject p(locationFile(container) +
					 "<KOR:Parameter name=\"Longitude\" unit=\"Deg\">5</KOR:Parameter>",
					 constantClimate("Indoor", "Temperature", 20, "C"), orientedInterface("Facade", 180, 90));
	ModelImpl & m = *p;
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupClimateData());

	const VALLORN::Init & init = m.project.init;
	EXPECT_NEAR(init.para[VALLORN::Init::P_Longitude].get_value("Deg"), 13.7, 1e-9);
	EXPECT_NEAR(init.para[VALLORN::Init::P_Latitude].get_value("Deg"), 51, 1e-9);
	EXPECT_NEAR(init.para[VALLORN::Init::P_Height].get_value("m"), 120, 1e-9);
	EXPECT_EQ(init.intPara[VALLORN::Init::IP_TimeZone].m_name, "TimeZone");
	EXPECT_EQ(init.intPara[VALLORN::Init::IP_TimeZone].m_value, 1);
	for (const char * text : { "Using longitude 13.7 Deg from weather data file.\n",
							   "Using latitude 51 Deg from weather data file.\n",
							   "Using height 120 m from weather data file.\n",
							   "Using timezone 1 UTC from weather data file.\n" })
	{
		EXPECT_TRUE(hasMessage(capture, text)) << text;
	}
	EXPECT_NEAR(m.solarRadiationModel.m_latitude, 51 * DEG2RAD, 1e-6);
	EXPECT_NEAR(m.solarRadiationModel.m_longitude, 13.7 * DEG2RAD, 1e-6);
	// hourly data without time points take the project's start year (default 2007)
	EXPECT_EQ(m.solarRadiationModel.m_climateDataLoader.m_startYear, 2007);

	// the project's own condition, then the nine location conditions in their fixed order
	const std::vector<std::string> expected = {
		"Indoor",
		"[current location]::Temperature", "[current location]::RelativeHumidity",
		"[current location]::WindDirection", "[current location]::WindVelocity",
		"[current location]::SWRadiationDirect", "[current location]::SWRadiationDiffuse",
		"[current location]::RainFluxHorizontal", "[current location]::LWRadiationSkyEmission",
		"[current location]::GasPressure" };
	const std::vector<ClimateCond> & ccs = m.project.conditions.climateConditions;
	ASSERT_EQ(ccs.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i) {
		EXPECT_EQ(ccs[i].m_name, expected[i]);
		EXPECT_EQ(ccs[i].m_kind, i == 0 ? ClimateCond::K_Constant : ClimateCond::K_ZELM);
	}
	// the air pressure condition has a defined value before the first time point
	EXPECT_DOUBLE_EQ(climateCond(m, "[current location]::GasPressure")->m_currentValue, 101325);

	// horizontal surface first, then the facade's
	EXPECT_EQ(m.solarRadiationModel.m_surfaces.size(), 2u);
	EXPECT_EQ(m.project.conditions.interfaces[0].solarSurfaceId, 1);
	EXPECT_TRUE(hasMessage(capture, "Surface #0 registered for horizontal plane\n"));
	EXPECT_TRUE(hasMessage(capture, "Surface #1 registered: orientation/inclination = 180.00/ 90.00 Deg\n"));
}


TEST(SetupClimateDataTest, CustomLocationNeedsLongitudeLatitudeAndTimeZone) {
	VallornTest::TempDir data;
	const std::string container = writeContainer(data);
	const std::string lon = "<KOR:Parameter name=\"Longitude\" unit=\"Deg\">10</KOR:Parameter>";
	const std::string lat = "<KOR:Parameter name=\"Latitude\" unit=\"Deg\">45</KOR:Parameter>";
	const std::string tz = "<TimeZone>2</TimeZone>";
	struct Case {
		std::string	parameters;
		std::string	message;	// empty: the set-up passes
	};
	const Case cases[] = {
		{ lon + lat + tz, "" },	// Height is not required
		{ lat + tz, "Missing Longitude parameter (since custom location is selected)." },
		{ lon + tz, "Missing Latitude parameter (since custom location is selected)." },
		{ lon + lat, "Missing TimeZone parameter (since custom location is selected)." },
		{ tz, "Missing Longitude parameter (since custom location is selected)." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.parameters);
		ClimateProject p(locationFile(container) + "<KOR:Flag name=\"UseCustomLocation\">true</KOR:Flag>" + c.parameters,
						 "", "");
		ModelImpl & m = *p;
		VallornTest::CapturingMessageHandler capture;
		if (!c.message.empty()) {
			VallornTest::expectKORException([&]() { m.setupClimateData(); }, c.message, FUNC_ID);
			continue;
		}
		ASSERT_NO_THROW(m.setupClimateData());
		// the project's own location is kept and used
		EXPECT_NEAR(m.project.init.para[VALLORN::Init::P_Longitude].get_value("Deg"), 10, 1e-9);
		EXPECT_TRUE(m.project.init.para[VALLORN::Init::P_Height].m_name.empty());
		EXPECT_NEAR(m.solarRadiationModel.m_latitude, 45 * DEG2RAD, 1e-6);
		EXPECT_DOUBLE_EQ(m.solarRadiationModel.m_climateDataLoader.m_timeZone, 2);
		EXPECT_FALSE(hasMessage(capture, "Using longitude 13.7 Deg from weather data file.\n"));
	}
}


TEST(SetupClimateDataTest, OwnConditionWithGeneratedNameOnlyFailsWithLocationFile) {
	VallornTest::TempDir data;
	const std::string container = writeContainer(data);
	const std::string own = constantClimate("[current location]::Temperature", "Temperature", 5, "C");
	{
		ClimateProject p(locationFile(container), own, "");
		VallornTest::expectKORException([&]() { (*p).setupClimateData(); },
			"ID name '[current location]::Temperature' of climate condition matches auto-generated ID name from "
			"climate data loader. Please rename your own ClimateCond definition.", FUNC_ID);
	}
	{
		ClimateProject p("", own, "");
		ModelImpl & m = *p;
		VallornTest::CapturingMessageHandler capture;
		ASSERT_NO_THROW(m.setupClimateData());
		EXPECT_EQ(m.project.conditions.climateConditions.size(), 1u);
	}
}


TEST(SetupClimateDataTest, WithoutLocationFile) {
	// two interfaces of equal angles share a surface, the vertical south one gets its own
	ClimateProject p("", constantClimate("Indoor", "Temperature", 20, "C") +
					 constantClimate("RH", "RelativeHumidity", 60, "%"),
					 orientedInterface("A", 180, 90) + orientedInterface("B", 0, 0) +
					 orientedInterface("C", 180.0000001, 90));
	ModelImpl & m = *p;
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupClimateData());
	EXPECT_EQ(m.project.conditions.climateConditions.size(), 2u);	// nothing generated
	const auto & ifaces = m.project.conditions.interfaces;
	EXPECT_EQ(ifaces[0].solarSurfaceId, 1);
	EXPECT_EQ(ifaces[1].solarSurfaceId, 0);	// horizontal
	EXPECT_EQ(ifaces[2].solarSurfaceId, 1);
	EXPECT_EQ(m.solarRadiationModel.m_surfaces.size(), 2u);

	// the constants get their values; the radiation model stays untouched
	const std::array<double, ClimateDataLoader::NUM_CQ> before = m.solarRadiationModel.m_climateDataLoader.m_currentData;
	m.m_t = 7200;
	m.updateClimateConditions();
	EXPECT_DOUBLE_EQ(climateCond(m, "Indoor")->m_currentValue, 293.15);
	EXPECT_DOUBLE_EQ(climateCond(m, "RH")->m_currentValue, 0.6);
	EXPECT_EQ(m.solarRadiationModel.m_climateDataLoader.m_currentData, before);
}


TEST(SetupClimateDataTest, LocationDataRequiredWithoutLocationFile) {
	{
		ClimateProject p("", "", orientedInterface("Ground", 0, 90));
		ModelImpl & m = *p;
		m.project.conditions.interfaces[0].m_climateTypeGround = VALLORN::Interface::CTG_GroundDIN4108_3_L1M;
		VallornTest::expectKORException([&]() { m.setupClimateData(); },
			"Ground interface 'Ground' of type 'GroundDIN4108_3_L1M' requires location temperature climate data "
			"(a climate data container).", FUNC_ID);
	}
	{
		ClimateProject p("", "", "");
		ModelImpl & m = *p;
		VALLORN::BoundaryCond bc;
		bc.m_name = "Sun";
		bc.m_type = VALLORN::BoundaryCond::C_ShortWaveRadiation;
		bc.m_kind = VALLORN::BoundaryCond::K_ImposedFlux;
		m.project.conditions.boundaryConditions.push_back(bc);
		VallornTest::CapturingMessageHandler capture;
		EXPECT_NO_THROW(m.setupClimateData());	// an imposed flux needs no weather data
	}
	{
		ClimateProject p("", "", "");
		ModelImpl & m = *p;
		VALLORN::BoundaryCond bc;
		bc.m_name = "Sun";
		bc.m_type = VALLORN::BoundaryCond::C_ShortWaveRadiation;
		bc.m_kind = static_cast<VALLORN::BoundaryCond::kind_t>(VALLORN::BoundaryCond::K_ImposedFlux + 1);
		m.project.conditions.boundaryConditions.push_back(bc);
		VallornTest::expectKORException([&]() { m.setupClimateData(); },
			"Boundary conditions of type 'Short wave radiation' require weather data (a climate data container).", FUNC_ID);
	}
}


TEST(SetupClimateDataTest, InterfaceErrors) {
	{
		ClimateProject p("", "", orientedInterface("Facade", 90, 90));
		ModelImpl & m = *p;
		m.project.conditions.interfaces[0].m_para[VALLORN::Interface::P_Inclination].m_name.clear();
		VallornTest::expectKORException([&]() { m.setupClimateData(); },
			"Interface definition 'Facade' requires orientation and inclination parameters.", FUNC_ID);
	}
	{
		ClimateProject p("", "", orientedInterface("Facade", 90, 90));
		ModelImpl & m = *p;
		m.project.conditions.interfaces[0].m_interfaceModel.reset();
		VallornTest::expectKORException([&]() { m.setupClimateData(); }, "Error getting interface model.", FUNC_ID);
	}
}


TEST(SetupClimateDataTest, MissingContainerFile) {
	ClimateProject p(locationFile("${Project Directory}/missing.c6b"), "", "");
	ModelImpl & m = *p;
	const std::string full = (p.dir.m_path / "missing.c6b").string();
	KOR::Exception ex = VallornTest::expectKORException([&]() { m.setupClimateData(); },
		"Climate data container file '${Project Directory}/missing.c6b' (with full path '" + full +
		"') could not be read correctly!", FUNC_ID);
	EXPECT_GE(ex.messageStack().size(), 2u);
}


TEST(UpdateClimateConditionsTest, LocationValuesInterpolatedAndCyclic) {
	VallornTest::TempDir data;
	const std::string container = writeContainer(data);
	// model time 0 is the start of the interval: 1 h into the year
	ClimateProject p(locationFile(container) +
					 "<Interval><KOR:Parameter name=\"Start\" unit=\"h\">1</KOR:Parameter>"
					 "<KOR:Parameter name=\"Duration\" unit=\"a\">2</KOR:Parameter></Interval>", "", "");
	ModelImpl & m = *p;
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupClimateData());

	auto value = [&](const char * q) {
		return climateCond(m, std::string("[current location]::") + q)->m_currentValue;
	};

	struct Case {
		double	time;		// time of the year, s
		double	T;			// C
		double	RH;			// %
		double	p;			// Pa
		double	rain;		// mm/h
		double	diffuse;	// W/m2
		double	wind;		// m/s
	};
	const Case cases[] = {
		// 1.5 h: half-way between the end of hours 0 and 1; middle of hour 1
		{ 5400, lerp(5400, HOUR, temperatureC(0), 2 * HOUR, temperatureC(1)),
				lerp(5400, HOUR, humidityPct(0), 2 * HOUR, humidityPct(1)),
				lerp(5400, HOUR, pressure(0), 2 * HOUR, pressure(1)), rainMMh(1), diffuse(1),
				lerp(5400, HOUR, windVelocity(0), 2 * HOUR, windVelocity(1)) },
		// 10 h: end of hour 9; half-way between the middles of hours 9 and 10
		{ 36000, temperatureC(9), humidityPct(9), pressure(9),
				 (rainMMh(9) + rainMMh(10)) / 2, (diffuse(9) + diffuse(10)) / 2, windVelocity(9) },
		// 20 min: before the end of hour 0 the year wraps to the end of the last hour
		{ 1200, lerp(1200, 0, temperatureC(8759), HOUR, temperatureC(0)),
				lerp(1200, 0, humidityPct(8759), HOUR, humidityPct(0)),
				lerp(1200, 0, pressure(8759), HOUR, pressure(0)),
				lerp(1200, -1800, rainMMh(8759), 1800, rainMMh(0)),
				lerp(1200, -1800, diffuse(8759), 1800, diffuse(0)),
				lerp(1200, 0, windVelocity(8759), HOUR, windVelocity(0)) },
		// the second year repeats the first
		{ YEAR + 5400, lerp(5400, HOUR, temperatureC(0), 2 * HOUR, temperatureC(1)),
				lerp(5400, HOUR, humidityPct(0), 2 * HOUR, humidityPct(1)),
				lerp(5400, HOUR, pressure(0), 2 * HOUR, pressure(1)), rainMMh(1), diffuse(1),
				lerp(5400, HOUR, windVelocity(0), 2 * HOUR, windVelocity(1)) }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.time);
		m.m_t = c.time - HOUR;	// model time = time of the year - START
		m.updateClimateConditions();
		EXPECT_NEAR(value("Temperature"), c.T + 273.15, 1e-9);
		EXPECT_NEAR(value("RelativeHumidity"), c.RH / 100, 1e-12);
		EXPECT_NEAR(value("GasPressure"), c.p, 1e-7);
		EXPECT_NEAR(value("RainFluxHorizontal"), c.rain / 3600, 1e-12);
		EXPECT_NEAR(value("SWRadiationDiffuse"), c.diffuse, 1e-9);
		EXPECT_NEAR(value("WindVelocity"), c.wind, 1e-9);
		EXPECT_NEAR(value("WindDirection"), 180 * DEG2RAD, 1e-12);
		// long-wave counter radiation stands for the end of the hour, like the temperature
		const double tYear = std::fmod(c.time, YEAR);
		const int k = static_cast<int>(tYear / HOUR);	// the value at (k + 1) h follows the one at k h
		const double lwBefore = k == 0 ? counterRad(8759) : counterRad(k - 1);
		EXPECT_NEAR(value("LWRadiationSkyEmission"), lerp(tYear, k * HOUR, lwBefore, (k + 1) * HOUR, counterRad(k)), 1e-9);
		EXPECT_DOUBLE_EQ(value("SWRadiationDirect"), 0);	// no direct radiation in the data
	}
	// a rain of 3.6 mm/h is 0.001 kg/m2s
	m.m_t = 5400 - HOUR;
	m.updateClimateConditions();
	EXPECT_NEAR(value("RainFluxHorizontal"), 0.001, 1e-15);
}


TEST(SetupClimateDataTest, TabulatedDataAndExtendData) {
	VallornTest::TempDir data;
	// simulation of 2 h; data from 0 to 2 h end at the simulation end (a series that ends
	// earlier is refused, see ClimateCoverageTest)
	data.writeFile("toEnd.ccd", "# test data\nTemperature C\n0 00:00:00 10\n0 01:00:00 14\n0 02:00:00 18\n");
	data.writeFile("table.CSV", "Time [h]\tTemperature [C]\n0\t0\n1\t10\n2\t20\n");
	const std::string d = data.m_path.string() + "/";
	ClimateProject p("<Interval><KOR:Parameter name=\"Duration\" unit=\"h\">2</KOR:Parameter></Interval>",
					 tabulatedClimate("ToEnd", d + "toEnd.ccd", "false") +
					 tabulatedClimate("ToEndCyclic", d + "toEnd.ccd") +
					 tabulatedClimate("Table", d + "table.CSV", "false"), "");
	ModelImpl & m = *p;
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupClimateData());
	EXPECT_TRUE(hasMessage(capture, d + "toEnd.ccd\n"));
	for (const auto & e : capture.entries)
		EXPECT_NE(e.type, KOR::MSG_WARNING) << e.text;

	EXPECT_TRUE(climateCond(m, "ToEnd")->isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_EQ(climateCond(m, "ToEnd")->m_flag[ClimateCond::F_ExtendData].m_name, "ExtendData");
	EXPECT_FALSE(climateCond(m, "ToEndCyclic")->isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_TRUE(climateCond(m, "Table")->isFlagOn(ClimateCond::F_ExtendData));

	// values between the data points and at the simulation end
	m.m_t = 1800;
	m.updateClimateConditions();
	EXPECT_NEAR(climateCond(m, "ToEnd")->m_currentValue, 12 + 273.15, 1e-9);
	EXPECT_NEAR(climateCond(m, "Table")->m_currentValue, 5 + 273.15, 1e-9);
	// at the simulation end the extended series gives its last value
	m.m_t = 7200;
	EXPECT_NO_THROW(m.updateClimateConditions());
	EXPECT_NEAR(climateCond(m, "ToEnd")->m_currentValue, 18 + 273.15, 1e-9);
}


TEST(SetupClimateDataTest, TabulatedDataErrors) {
	VallornTest::TempDir data;
	data.writeFile("t.ccd.txt", "Temperature C\n0 00:00:00 10\n0 01:00:00 14\n");
	data.writeFile("bad.ccd", "Temperature C\n0 00:00:00 10\n0 00:00:00 14\n");
	const std::string d = data.m_path.string() + "/";
	{
		ClimateProject p("", tabulatedClimate("T", d + "t.ccd.txt"), "");
		KOR::Exception ex = VallornTest::expectKORException([&]() { (*p).setupClimateData(); },
			"Error reading climate data file '" + d + "t.ccd.txt'.", FUNC_ID);
		EXPECT_TRUE(VallornTest::stackHas(ex, "Unrecognized file format or invalid extension in climate data file '" +
										  d + "t.ccd.txt'.")) << VallornTest::stackText(ex);
	}
	{
		ClimateProject p("", tabulatedClimate("T", d + "bad.ccd"), "");
		KOR::Exception ex = VallornTest::expectKORException([&]() { (*p).setupClimateData(); },
			"Error reading climate data file '" + d + "bad.ccd'.", FUNC_ID);
		ASSERT_GE(ex.messageStack().size(), 2u);
		// the reader's own error text for a repeated time point
		EXPECT_NE(ex.messageStack()[ex.messageStack().size() - 2].m_what.find("Invalid time point"), std::string::npos)
			<< VallornTest::stackText(ex);
	}
}


TEST(SetupClimateDataTest, TabulatedDataFromOutputFile) {
	// an output file of an earlier run as climate data: its first value per time point
	VallornTest::TempDir data;
	MORVA::Morva f;
	f.m_filename = KOR::Path((data.m_path / "rh").string());
	f.m_isBinary = false;
	f.m_type = MORVA::Morva::T_FIELD;
	f.m_spaceType = MORVA::Morva::ST_SINGLE;
	f.m_timeType = MORVA::Morva::TT_NONE;
	f.m_quantity = "Relative humidity";
	f.m_quantityKeyword = "RelativeHumidity";
	f.m_valueUnit = "%";
	f.m_timeUnit = "h";
	f.m_projectFile = "earlier.v6p";
	f.m_startYear = 2007;
	f.m_indices = { 4, 5 };
	f.adjustFileName();
	f.writeHeader();
	f.appendData(0, std::vector<double>{ 50, 1 });
	f.appendData(3600, std::vector<double>{ 70, 1 });
	f.appendData(7200, std::vector<double>{ 60, 1 });
	f.closeFile();

	ClimateProject p("<Interval><KOR:Parameter name=\"Duration\" unit=\"h\">2</KOR:Parameter></Interval>",
					 "<ClimateCondition name=\"RH\" type=\"RelativeHumidity\" kind=\"TabulatedData\"><Filename>" +
					 f.m_filename.str() + "</Filename><KOR:Flag name=\"Cyclic\">false</KOR:Flag></ClimateCondition>", "");
	ModelImpl & m = *p;
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupClimateData());
	// the file's quantity name is taken as the condition's keyword: no mismatch warning
	for (const auto & e : capture.entries)
		EXPECT_NE(e.type, KOR::MSG_WARNING) << e.text;
	EXPECT_TRUE(climateCond(m, "RH")->isFlagOn(ClimateCond::F_ExtendData));
	m.m_t = 1800;
	m.updateClimateConditions();
	EXPECT_NEAR(climateCond(m, "RH")->m_currentValue, 0.6, 1e-12);
	m.m_t = 5400;
	m.updateClimateConditions();
	EXPECT_NEAR(climateCond(m, "RH")->m_currentValue, 0.65, 1e-12);
}


namespace {

/*! The example's weather file. */
const std::string EXAMPLE_EPW = std::string(VALLORN_SOURCE_DIR) + "/data/examples/ExteriorWall/climate/Vallornheim.epw";

/*! A copy of the example's weather file in dir with field `field` (counted from 0) of the data
	line of hour `hour` replaced by `value`; its path.
*/
std::string patchedEPW(const VallornTest::TempDir & dir, unsigned int hour, unsigned int field, const std::string & value) {
	std::string text = VallornTest::TempDir::readFile(EXAMPLE_EPW);
	std::size_t start = 0;
	for (unsigned int n = 0; n < 8 + hour; ++n)		// eight header lines
		start = text.find('\n', start) + 1;
	std::size_t f = start;
	for (unsigned int k = 0; k < field; ++k)
		f = text.find(',', f) + 1;
	const std::size_t end = text.find_first_of(",\n", f);
	text.replace(f, end - f, value);
	return dir.writeFile("patched.epw", text);
}

/*! Init text of a run from day 0 over the given duration in d. */
std::string runOfDays(double days) {
	return "<Interval><KOR:Parameter name=\"Duration\" unit=\"d\">" + KOR::val2string(days) + "</KOR:Parameter></Interval>";
}

/*! XML of a tabulated climate condition of any type with its flags. */
std::string tabulated(const std::string & name, const std::string & type, const std::string & file,
					  bool cyclic, bool extend = false)
{
	return "<ClimateCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"TabulatedData\">"
		   "<Filename>" + file + "</Filename>"
		   "<KOR:Flag name=\"Cyclic\">" + (cyclic ? "true" : "false") + "</KOR:Flag>" +
		   (extend ? "<KOR:Flag name=\"ExtendData\">true</KOR:Flag>" : "") + "</ClimateCondition>";
}

/*! A one-quantity file of hourly rain in kg/m2h over the given days, at the middle of each
	hour or at its start; the value of hour `wetHour` is `wetValue`, the others 0.5.
*/
std::string rainFile(const VallornTest::TempDir & dir, const std::string & name, unsigned int days,
					 unsigned int wetHour = 0, const std::string & wetValue = "0.5", bool midHour = true)
{
	std::string text = "# rain\nRainFluxHorizontal kg/m2h\n\n";
	for (unsigned int h = 0; h < days * 24; ++h) {
		char line[64];
		std::snprintf(line, sizeof(line), "%u %02u:%s:00 ", h / 24, h % 24, midHour ? "30" : "00");
		text += line + (h == wetHour ? wetValue : std::string("0.5")) + "\n";
	}
	return dir.writeFile(name, text);
}

/*! A climate container of constant hourly values (order of component_t), one value replaced. */
std::string containerWith(const VallornTest::TempDir & dir, int quantity, unsigned int hour, double value) {
	ClimateDataLoader c;
	c.m_city = "Testtown";
	const double values[ClimateDataLoader::NUM_CQ] = { 10, 70, 0, 0, 180, 3, 300, 101325, 0 };
	for (int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
		c.m_data[std::size_t(q)].assign(ClimateDataLoader::HOURS_PER_YEAR, values[q]);
	c.m_data[std::size_t(quantity)][hour] = value;
	const std::string path = (dir.m_path / "location.c6b").string();
	c.writeClimateDataKOR(KOR::Path(path));
	return path;
}

/*! A WAC table of four hourly lines from 2023-01-01 01:00, relative humidity `rh` (a fraction)
	in the third.
*/
std::string wacFile(const VallornTest::TempDir & dir, const std::string & rh) {
	std::string text = "WAC\ttest\n10\nTestcity\ncomment\n13.7\n51\n120\n1\n1\n4\n5\n";
	text += "TIME\tTA\tHREL\tISDH\tISD\n";
	const char * const hum[] = { "0.5", "0.6", nullptr, "0.7" };
	for (int k = 0; k < 4; ++k)
		text += "2023-01-01 0" + std::to_string(k + 1) + ":00\t5\t" + (hum[k] ? hum[k] : rh) + "\t0\t0\n";
	return dir.writeFile("location.wac", text);
}

} // namespace


/*	The faults found with out-of-range climate data, each refused at the set-up with the file,
	the time and the value: no run takes them.
*/
TEST(ClimatePlausibilityTest, ImplausibleValuesAreRefusedWithFileHourAndValue) {
	struct Case {
		const char *	name;
		std::function<std::string(const VallornTest::TempDir &, std::string &, std::string &)> make;	// location file; sets init and conditions
		std::vector<std::string> expected;	// parts of the message, the file name included by "@"
	};
	const Case cases[] = {
		{ "EPW diffuse radiation -5000 W/m2",
		  [](const VallornTest::TempDir & d, std::string &, std::string &) { return patchedEPW(d, 12, 15, "-5000"); },
		  { "Climate data file '@'", "diffuse radiation (horizontal) -5000 W/m2 in hour 12 of the year (day 0, 12:00 to 13:00)",
			"lies outside the plausible range 0 to 1500 W/m2." } },
		{ "EPW direct radiation 1e9 W/m2",
		  [](const VallornTest::TempDir & d, std::string &, std::string &) { return patchedEPW(d, 4000, 14, "1e9"); },
		  { "Climate data file '@'", "direct radiation (normal to the sun) 1e+09 W/m2 in hour 4000 of the year (day 166, 16:00 to 17:00)",
			"0 to 1500 W/m2" } },
		{ "EPW relative humidity 150 %",
		  [](const VallornTest::TempDir & d, std::string &, std::string &) { return patchedEPW(d, 8759, 8, "150"); },
		  { "Climate data file '@'", "relative humidity 150 % in hour 8759 of the year (day 364, 23:00 to 24:00)", "0 to 100 %" } },
		{ "container wind velocity 130 m/s",
		  [](const VallornTest::TempDir & d, std::string &, std::string &) {
			  return containerWith(d, ClimateDataLoader::CQ_WIND_VELOCITY, 7, 130); },
		  { "Climate data file '@'", "wind velocity 130 m/s in hour 7 of the year (day 0, 07:00 to 08:00)", "0 to 120 m/s" } },
		{ "container air pressure -1 Pa",
		  [](const VallornTest::TempDir & d, std::string &, std::string &) {
			  return containerWith(d, ClimateDataLoader::CQ_AIR_PRESSURE, 30, -1); },
		  { "air pressure -1 Pa in hour 30 of the year (day 1, 06:00 to 07:00)", "0 to 200000 Pa" } },
		{ "WAC relative humidity 1.5",
		  [](const VallornTest::TempDir & d, std::string &, std::string &) { return wacFile(d, "1.5"); },
		  { "Climate data file '@'", "relative humidity 150 % at hour 3 (day 0, 03:00:00)", "0 to 100 %" } },
		{ "rain file 1e30 mm/h",
		  [](const VallornTest::TempDir & d, std::string &, std::string & conds) {
			  const std::string f = rainFile(d, "rain.ccd", 365, 108, "1e30");
			  conds = tabulated("Rain", "RainFluxHorizontal", f, true);
			  return f; },
		  { "Climate condition 'Rain' (RainFluxHorizontal, file '@')", "value 1e+30 mm/h at hour 108.5 (day 4, 12:30:00)",
			"0 to 100 mm/h" } },
		{ "constant temperature 150 C",
		  [](const VallornTest::TempDir &, std::string &, std::string & conds) {
			  conds = constantClimate("Hot", "Temperature", 150, "C");
			  return std::string(); },
		  { "Climate condition 'Hot' (Temperature): constant value 150 C lies outside the plausible range -100 to 100 C." } },
		{ "constant rain -2 mm/h",
		  [](const VallornTest::TempDir &, std::string &, std::string & conds) {
			  conds = constantClimate("Dry", "RainFluxNormal", -2, "l/m2h");
			  return std::string(); },
		  { "Climate condition 'Dry' (RainFluxNormal): constant value -2 mm/h", "0 to 100 mm/h" } },
		{ "albedo -0.2",
		  [](const VallornTest::TempDir &, std::string & init, std::string &) {
			  init = "<KOR:Parameter name=\"Albedo\" unit=\"---\">-0.2</KOR:Parameter>";
			  return EXAMPLE_EPW; },
		  { "The ground albedo -0.2 lies outside the plausible range 0 to 1" } },
		{ "5-day rain file under Cyclic",
		  [](const VallornTest::TempDir & d, std::string & init, std::string & conds) {
			  const std::string f = rainFile(d, "rain5d.ccd", 5);
			  conds = tabulated("Rain", "RainFluxHorizontal", f, true);
			  init = "<Interval><KOR:Parameter name=\"Duration\" unit=\"a\">1</KOR:Parameter></Interval>";
			  return f; },
		  { "Climate condition 'Rain' (file '@')", "the data end at day 4, 23:30:00, more than one data interval (1 h) "
			"before the end of the year (day 365)", "switch on 'ExtendData'" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir data;
		std::string init, conds;
		const std::string file = c.make(data, init, conds);
		const bool location = file.size() > 4 && (file.substr(file.size() - 4) != ".ccd");
		ClimateProject p(init + (location ? locationFile(file) : std::string()), conds, "");
		KOR::Exception ex = VallornTest::catchKORException([&]() { (*p).setupClimateData(); });
		const std::string text = VallornTest::stackText(ex);
		for (std::string part : c.expected) {
			const std::size_t at = part.find('@');
			if (at != std::string::npos)
				part.replace(at, 1, file);
			EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
		}
	}
}


TEST(ClimatePlausibilityTest, ValuesAtTheBoundsAndMissingValuesAreTaken) {
	VallornTest::TempDir data;
	// 100 %, -100 C, 100 mm/h, 360 Deg, 1500 W/m2: bounds included
	const std::string conds =
		constantClimate("Saturated", "RelativeHumidity", 100, "%") + constantClimate("Cold", "Temperature", -100, "C") +
		constantClimate("Cloudburst", "RainFluxNormal", 100, "l/m2h") + constantClimate("North", "WindDirection", 360, "Deg") +
		constantClimate("Sun", "SWRadiationImposed", 1500, "W/m2") +
		// a quantity without a plausible range is not checked
		constantClimate("Share", "Percentage", 500, "%") +
		tabulated("Rain", "RainFluxHorizontal", rainFile(data, "rain.ccd", 365, 20, "100"), true);
	// the EPW file with a missing humidity (marker 999) and a missing rain (marker 999)
	VallornTest::TempDir epwDir;
	const std::string epw = patchedEPW(epwDir, 100, 8, "999");
	ClimateProject p(runOfDays(365) + locationFile(epw), conds, "");
	ModelImpl & m = *p;
	ASSERT_NO_THROW(m.setupClimateData());
	const ClimateDataLoader & l = m.solarRadiationModel.m_climateDataLoader;
	EXPECT_EQ(l.m_data[ClimateDataLoader::CQ_RELATIVE_HUMIDITY][100], ClimateDataLoader::MISSING_VALUE);
}


TEST(ClimatePlausibilityTest, ShippedClimateDataAreTaken) {
	// the example's weather file and every container of the built-in climate database
	std::vector<std::string> files = { EXAMPLE_EPW };
	const std::string db = std::string(VALLORN_SOURCE_DIR) + "/data/DB_climate";
	for (const char * c : { "/United States/Sand Point (Alaska).c6b", "/United States/Greensboro (North Carolina).c6b",
							"/United States/Miami (Florida).c6b", "/Made up/Vallornheim.c6b", "/Made up/Kharsand.c6b" })
		files.push_back(db + c);
	for (const std::string & f : files) {
		SCOPED_TRACE(f);
		ClimateProject p(runOfDays(730) + locationFile(f), "", "");
		EXPECT_NO_THROW((*p).setupClimateData());
	}
	// and the example's own rain file for the year
	VallornTest::TempDir data;
	ClimateProject p(runOfDays(365), tabulated("Rain", "RainFluxHorizontal", std::string(VALLORN_SOURCE_DIR) +
					 "/data/examples/ExteriorWall/climate/Vallornheim_Rain.ccd", true), "");
	EXPECT_NO_THROW((*p).setupClimateData());
}


/*	Data that end before the run ends: refused, or with ExtendData a warning that says where they
	end; cyclic data stand for a year and must reach its end where the run needs it.
*/
TEST(ClimateCoverageTest, DataThatEndBeforeTheRunAreRefusedOrExtendedWithAWarning) {
	struct Case {
		const char *	name;
		double			runDays;
		unsigned int	dataDays;	// hourly rain from day 0
		bool			midHour;	// at the middle of each hour (from 00:30), else at its start (from 00:00)
		bool			cyclic;
		bool			extend;
		const char *	error;		// part of the refusal, empty: taken
		const char *	warning;	// part of the warning, empty: none
	};
	const Case cases[] = {
		{ "cyclic year", 730, 365, true, true, false, "", "" },
		{ "cyclic 5 days, run of 3 days", 3, 5, true, true, false, "", "" },
		{ "cyclic 5 days, run of 5 days", 5, 5, true, true, false, "", "" },	// 30 min after the data: within their interval
		{ "cyclic 5 days, run of 5 days and 1 h", 5 + 1.0 / 24, 5, true, true, false,		// 1.5 h after the data
		  "the data end at day 4, 23:30:00, more than one data interval (1 h) before the end of the run at day 5, 01:00:00", "" },
		{ "cyclic 5 days, run of 6 days", 6, 5, true, true, false,
		  "the data end at day 4, 23:30:00, more than one data interval (1 h) before the end of the run at day 6, 00:00:00", "" },
		{ "cyclic 5 days, year", 365, 5, true, true, false, "before the end of the year (day 365)", "" },
		{ "cyclic 5 days, year, ExtendData", 365, 5, true, true, true, "",
		  "the data end at day 4, 23:30:00, before the end of the year (day 365); after them the last value is used (ExtendData)." },
		{ "absolute 5 days, run of 5 days", 5, 5, false, false, false,
		  "the data end at day 4, 23:00:00, before the end of the run at day 5, 00:00:00.", "" },
		{ "absolute 5 days, run of 6 days, ExtendData", 6, 5, false, false, true, "",
		  "the data end at day 4, 23:00:00, before the end of the run at day 6, 00:00:00; after them the last value is used" },
		{ "absolute 5 days, run of 4 days", 4, 5, false, false, false, "", "" },
		// data at the middle of the hours begin half an hour after the start of the run
		{ "absolute 5 days at the middle of the hours, run of 4 days", 4, 5, true, false, false,
		  "the data begin at day 0, 00:30:00, after the start of the run at day 0, 00:00:00", "" },
		{ "absolute 5 days at the middle of the hours, run of 4 days, ExtendData", 4, 5, true, false, true, "",
		  "before them the first value is used (ExtendData)." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir data;
		const std::string f = rainFile(data, "rain.ccd", c.dataDays, 0, "0.5", c.midHour);
		ClimateProject p(runOfDays(c.runDays), tabulated("Rain", "RainFluxHorizontal", f, c.cyclic, c.extend), "");
		VallornTest::CapturingMessageHandler capture;
		if (*c.error) {
			KOR::Exception ex = VallornTest::catchKORException([&]() { (*p).setupClimateData(); });
			EXPECT_NE(std::string(ex.what()).find(c.error), std::string::npos) << ex.what();
			EXPECT_NE(std::string(ex.what()).find("Climate condition 'Rain' (file '" + f + "')"), std::string::npos) << ex.what();
			continue;
		}
		ASSERT_NO_THROW((*p).setupClimateData());
		std::vector<std::string> warnings;
		for (const auto & e : capture.entries)
			if (e.type == KOR::MSG_WARNING)
				warnings.push_back(e.text);
		if (*c.warning) {
			ASSERT_EQ(warnings.size(), 1u);
			EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
			EXPECT_NE(warnings[0].find(f), std::string::npos) << warnings[0];
		}
		else
			EXPECT_TRUE(warnings.empty()) << warnings[0];
	}
}


TEST(ClimateCoverageTest, LocationDataWithTimePointsMustCoverTheRun) {
	// WAC files with time stamps: four hours, used cyclically (within the first year), or as an
	// absolute series when they lie in a later year than the run starts in
	VallornTest::TempDir data;
	const std::string wac = wacFile(data, "0.65");
	{
		ClimateProject p("<Interval><KOR:Parameter name=\"Duration\" unit=\"h\">4</KOR:Parameter></Interval>" +
						 locationFile(wac), "", "");
		EXPECT_NO_THROW((*p).setupClimateData());
	}
	{
		ClimateProject p(runOfDays(1) + locationFile(wac), "", "");
		KOR::Exception ex = VallornTest::catchKORException([&]() { (*p).setupClimateData(); });
		EXPECT_NE(std::string(ex.what()).find("Climate data file '" + wac + "': the data end at day 0, 04:00:00, more than one "
											  "data interval (1 h) before the end of the run at day 1, 00:00:00"),
				  std::string::npos) << ex.what();
	}
}


TEST(ClimateFileErrorsTest, RainFileErrorsNameTheResolvedPath) {
	// the file is named with its placeholder in the project; the error shows where it was looked for
	VallornTest::TempDir data;
	data.writeFile("rain.ccd", "RainFluxHorizontal kg/m2h\n0 00:30:00 1\n0 00:30:00 2\n");
	ClimateProject p("", tabulated("Rain", "RainFluxHorizontal", "${Project Directory}/rain.ccd", true), "");
	(*p).project.placeholders["Project Directory"] = KOR::Path(data.m_path.string());
	KOR::Exception ex = VallornTest::catchKORException([&]() { (*p).setupClimateData(); });
	EXPECT_EQ(std::string(ex.what()), "Error reading climate data file '" + data.m_path.string() + "/rain.ccd'.");
	EXPECT_EQ(VallornTest::stackText(ex).find("${"), std::string::npos) << VallornTest::stackText(ex);
}


namespace {

/*! Hourly location data at 51 N, 13.7 E, UTC+1 whose every series is a straight line in the
	hour index (so that interpolation over a gap gives the very values that were removed), and
	the radiation model that owns them.
*/
struct GapData {
	GapData() {
		model.m_latitude = 51 * DEG2RAD;
		model.m_longitude = 13.7 * DEG2RAD;
		ClimateDataLoader & l = model.m_climateDataLoader;
		l.m_timeZone = 1;
		for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
			l.m_data[q].resize(ClimateDataLoader::HOURS_PER_YEAR);
		for (unsigned int k = 0; k < ClimateDataLoader::HOURS_PER_YEAR; ++k)
			for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q)
				l.m_data[q][k] = exact(q, k);
	}
	static double exact(unsigned int q, unsigned int k) {
		if (q == ClimateDataLoader::CQ_AIR_PRESSURE)
			return 90000 + k;
		if (q == ClimateDataLoader::CQ_WIND_DIRECTION)
			return 100 + k * 0.01;
		return 1 + k * 0.01;
	}
	std::vector<double> & series(unsigned int q) { return model.m_climateDataLoader.m_data[q]; }
	void remove(unsigned int q, unsigned int from, unsigned int count) {
		for (unsigned int k = from; k < from + count; ++k)
			series(q)[k % ClimateDataLoader::HOURS_PER_YEAR] = ClimateDataLoader::MISSING_VALUE;
	}
	ZELM::SolarRadiationModel model;
};

const std::set<int> ALL_TAKEN = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_GasPressure,
								  ClimateCond::C_RainFluxHorizontal, ClimateCond::C_WindDirection,
								  ClimateCond::C_WindVelocity, ClimateCond::C_SWRadiationDirect,
								  ClimateCond::C_LWRadiationSkyEmission };

} // namespace


/*	Short gaps are bridged by the straight line between their neighbours, with one warning per
	quantity: the test data are straight lines, so the filled values must be the removed ones.
*/
TEST(ClimateGapTest, ShortGapsAreInterpolatedWithOneWarningPerQuantity) {
	struct Case {
		const char *	name;
		unsigned int	quantity;
		std::vector<std::pair<unsigned int, unsigned int> > gaps;	// first hour, count
		std::string		warning;
	};
	const Case cases[] = {
		{ "temperature, 6 h and 1 h", ClimateDataLoader::CQ_TEMPERATURE, { { 100, 6 }, { 4000, 1 } },
		  "Climate data file 'gaps.c6b': 7 missing values of the air temperature were filled by linear interpolation "
		  "between the neighbouring values. Gaps: 2; the first in hour 100 of the year (day 4, 04:00 to 05:00), 6 h long; "
		  "the longest in hour 100 of the year (day 4, 04:00 to 05:00), 6 h long." },
		{ "humidity, the longest second", ClimateDataLoader::CQ_RELATIVE_HUMIDITY, { { 10, 1 }, { 30, 5 } },
		  "Climate data file 'gaps.c6b': 6 missing values of the relative humidity were filled by linear interpolation "
		  "between the neighbouring values. Gaps: 2; the first in hour 10 of the year (day 0, 10:00 to 11:00), 1 h long; "
		  "the longest in hour 30 of the year (day 1, 06:00 to 07:00), 5 h long." },
		{ "air pressure", ClimateDataLoader::CQ_AIR_PRESSURE, { { 5000, 3 } }, "3 missing values of the air pressure" },
		{ "wind velocity", ClimateDataLoader::CQ_WIND_VELOCITY, { { 7, 6 } }, "6 missing values of the wind velocity" },
		{ "long-wave radiation", ClimateDataLoader::CQ_LONGWAVE_COUNTER_RADIATION, { { 8000, 2 } },
		  "2 missing values of the long-wave counter radiation" },
		// noon of 1 July: daylight throughout
		{ "diffuse radiation, 3 daylight hours", ClimateDataLoader::CQ_DIFFUSE_RADIATION, { { 181 * 24 + 11, 3 } },
		  "3 missing values of the diffuse radiation (horizontal)" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		GapData d;
		for (const auto & g : c.gaps)
			d.remove(c.quantity, g.first, g.second);
		VallornTest::CapturingMessageHandler log;
		ASSERT_NO_THROW(VALLORN_MODEL::fillLocationClimateGaps(d.model, "gaps.c6b", ALL_TAKEN));
		for (unsigned int k = 0; k < ClimateDataLoader::HOURS_PER_YEAR; ++k)
			ASSERT_NEAR(d.series(c.quantity)[k], GapData::exact(c.quantity, k), 1e-9) << "hour " << k;
		const std::vector<std::string> warnings = log.texts(KOR::MSG_WARNING);
		ASSERT_EQ(warnings.size(), 1u);
		EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
		EXPECT_EQ(d.model.m_climateDataLoader.m_quantityFlags[c.quantity] & 2, 0);	// nothing missing any more
	}
}


TEST(ClimateGapTest, GapsOverTheYearsEndAndOfTheWindDirection) {
	// hourly data repeat: a gap from 22:00 on 31 December to 02:00 on 1 January lies between
	// hour 8757 and hour 2 of the next year, 5 h apart
	{
		GapData d;
		d.remove(ClimateDataLoader::CQ_TEMPERATURE, 8758, 4);	// hours 8758, 8759, 0, 1
		std::vector<double> & t = d.series(ClimateDataLoader::CQ_TEMPERATURE);
		const double before = t[8757], after = t[2];
		VallornTest::CapturingMessageHandler log;
		VALLORN_MODEL::fillLocationClimateGaps(d.model, "wrap.c6b", ALL_TAKEN);
		EXPECT_NEAR(t[8758], before + (after - before) * 1 / 5, 1e-9);
		EXPECT_NEAR(t[8759], before + (after - before) * 2 / 5, 1e-9);
		EXPECT_NEAR(t[0], before + (after - before) * 3 / 5, 1e-9);
		EXPECT_NEAR(t[1], before + (after - before) * 4 / 5, 1e-9);
		ASSERT_EQ(log.count(KOR::MSG_WARNING), 1u);
		EXPECT_NE(log.texts(KOR::MSG_WARNING)[0].find("4 missing values of the air temperature"), std::string::npos);
		EXPECT_NE(log.texts(KOR::MSG_WARNING)[0].find("Gaps: 1; the first in hour 8758 of the year (day 364, 22:00 to 23:00), 4 h long"),
				  std::string::npos) << log.texts(KOR::MSG_WARNING)[0];
	}
	// the wind turns from 350 through north to 20 Deg: the short way, not back through south
	{
		GapData d;
		std::vector<double> & w = d.series(ClimateDataLoader::CQ_WIND_DIRECTION);
		w[99] = 350;
		d.remove(ClimateDataLoader::CQ_WIND_DIRECTION, 100, 2);
		w[102] = 20;
		VallornTest::CapturingMessageHandler log;
		VALLORN_MODEL::fillLocationClimateGaps(d.model, "wind.c6b", ALL_TAKEN);
		EXPECT_NEAR(w[100], 0, 1e-9);
		EXPECT_NEAR(w[101], 10, 1e-9);
	}
}


/*	Data whose gaps cannot be bridged are refused at the set-up with the file, the quantity and
	the first hour of the gap; nothing has been changed when that happens.
*/
TEST(ClimateGapTest, MissingSeriesAndLongGapsAreRefused) {
	struct Case {
		const char *	name;
		std::function<void(GapData &)> change;
		std::string		message;
	};
	const unsigned int JULY_1_NOON = 181 * 24 + 11;
	const Case cases[] = {
		{ "every temperature missing", [](GapData & d) { d.remove(ClimateDataLoader::CQ_TEMPERATURE, 0, 8760); },
		  "Climate data file 'bad.c6b' holds no value of the air temperature (every value is marked missing), but the "
		  "project takes the air temperature from it. Choose climate data that hold it, or give the air temperature by a "
		  "climate condition of its own." },
		{ "every humidity missing", [](GapData & d) { d.remove(ClimateDataLoader::CQ_RELATIVE_HUMIDITY, 0, 8760); },
		  "Climate data file 'bad.c6b' holds no value of the relative humidity" },
		{ "temperature 7 h", [](GapData & d) { d.remove(ClimateDataLoader::CQ_TEMPERATURE, 200, 7); },
		  "Climate data file 'bad.c6b': the air temperature is missing in hour 200 of the year (day 8, 08:00 to 09:00) "
		  "for 7 h, longer than the 6 h that are filled by interpolation. Mend the data or choose other climate data." },
		{ "wind direction 7 h over the year's end", [](GapData & d) { d.remove(ClimateDataLoader::CQ_WIND_DIRECTION, 8757, 7); },
		  "the wind direction is missing in hour 8757 of the year (day 364, 21:00 to 22:00) for 7 h, longer than the 6 h" },
		{ "direct radiation 4 daylight hours", [=](GapData & d) {
			  d.remove(ClimateDataLoader::CQ_DIRECT_RADIATION, JULY_1_NOON, 4); },
		  "the direct radiation (normal to the sun) is missing in hour 4355 of the year (day 181, 11:00 to 12:00) for 4 h, "
		  "longer than the 3 h" },
		{ "rain missing in some hours", [](GapData & d) { d.remove(ClimateDataLoader::CQ_RAIN, 50, 1); },
		  "Climate data file 'bad.c6b': the rain is missing in hour 50 of the year (day 2, 02:00 to 03:00) (1 values in "
		  "all). Missing rain is not filled in: only a file without any rain is taken as rain-free." },
		{ "time points: gap at the start of data that do not repeat", [](GapData & d) {
			  ClimateDataLoader & l = d.model.m_climateDataLoader;
			  l.m_dataTimePoints.clear();
			  for (unsigned int k = 0; k < 8760; ++k)
				  l.m_dataTimePoints.push_back(k * 7200.0);		// two years: an absolute series
			  d.remove(ClimateDataLoader::CQ_TEMPERATURE, 0, 2); },
		  "Climate data file 'bad.c6b': the air temperature is missing at hour 0 (day 0, 00:00:00) up to the start of "
		  "the data, which do not repeat" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		GapData d;
		c.change(d);
		const std::array<std::vector<double>, ClimateDataLoader::NUM_CQ> before = d.model.m_climateDataLoader.m_data;
		KOR::Exception ex = VallornTest::catchKORException([&]() {
			VALLORN_MODEL::fillLocationClimateGaps(d.model, "bad.c6b", ALL_TAKEN); });
		EXPECT_NE(VallornTest::stackText(ex).find(c.message), std::string::npos) << VallornTest::stackText(ex);
		EXPECT_EQ(ex.messageStack().back().m_where, FUNC_ID);
		for (unsigned int q = 0; q < ClimateDataLoader::NUM_CQ; ++q) {
			if (q != ClimateDataLoader::CQ_DIRECT_RADIATION && q != ClimateDataLoader::CQ_DIFFUSE_RADIATION) {
				EXPECT_EQ(d.model.m_climateDataLoader.m_data[q], before[q]) << "quantity " << q;
			}
		}
	}
}


TEST(ClimateGapTest, NightRadiationNoRainAndQuantitiesNotTaken) {
	// 1 January, 00:00 to 07:00: the sun is below the horizon at 51 N, so a 7 h gap of the
	// radiation is no gap of daylight; the hours get 0 W/m2
	{
		GapData d;
		d.remove(ClimateDataLoader::CQ_DIFFUSE_RADIATION, 0, 7);
		VallornTest::CapturingMessageHandler log;
		ASSERT_NO_THROW(VALLORN_MODEL::fillLocationClimateGaps(d.model, "night.c6b", ALL_TAKEN));
		for (unsigned int k = 0; k < 7; ++k)
			EXPECT_EQ(d.series(ClimateDataLoader::CQ_DIFFUSE_RADIATION)[k], 0) << k;
		EXPECT_EQ(log.count(KOR::MSG_WARNING, "Climate data file 'night.c6b': 7 missing values of the diffuse radiation "
							"(horizontal) lie in hours with the sun below the horizon and were set to 0 W/m2."), 1u);
	}
	// a weather file without any rain: a rain-free year, said once
	{
		GapData d;
		d.remove(ClimateDataLoader::CQ_RAIN, 0, 8760);
		VallornTest::CapturingMessageHandler log;
		ASSERT_NO_THROW(VALLORN_MODEL::fillLocationClimateGaps(d.model, "dry.epw", ALL_TAKEN));
		EXPECT_EQ(std::count(d.series(ClimateDataLoader::CQ_RAIN).begin(), d.series(ClimateDataLoader::CQ_RAIN).end(), 0.0),
				  8760);
		EXPECT_EQ(log.texts(KOR::MSG_WARNING), std::vector<std::string>{
			"Climate data file 'dry.epw' holds no rain values; the run takes every hour as free of rain." });
	}
	// what the project does not take from the file is left as it is, however much is missing
	{
		GapData d;
		d.remove(ClimateDataLoader::CQ_TEMPERATURE, 0, 8760);
		d.remove(ClimateDataLoader::CQ_WIND_VELOCITY, 10, 100);
		const std::set<int> humidityOnly = { ClimateCond::C_RelativeHumidity };
		VallornTest::CapturingMessageHandler log;
		ASSERT_NO_THROW(VALLORN_MODEL::fillLocationClimateGaps(d.model, "partial.c6b", humidityOnly));
		EXPECT_EQ(d.series(ClimateDataLoader::CQ_WIND_VELOCITY)[50], ClimateDataLoader::MISSING_VALUE);
		EXPECT_EQ(log.count(KOR::MSG_WARNING), 0u);
	}
}


/*	A value of a data file that a run must not take is named by its line as well: the
	hour alone leaves the user to count lines, and -9999 (the missing-value marker of the
	location climate) is a value like any other in such a file.
*/
TEST(ClimatePlausibilityTest, ImplausibleValuesOfDataFilesNameTheirLine) {
	struct Case {
		const char *	name;
		std::function<std::string(const VallornTest::TempDir &)> file;	// the data file of a condition "C"
		const char *	type;
		std::string		line;		// expected, the file included by "@"
		bool			marker;		// the note on -9999 follows
	};
	const Case cases[] = {
		{ "rain -9999 (line 112, hour 108)", [](const VallornTest::TempDir & d) { return rainFile(d, "r.ccd", 365, 108, "-9999"); },
		  "RainFluxHorizontal", "Line 112 of '@' gives it: field 3 (RainFluxHorizontal) holds -9999 kg/m2h.", true },
		{ "rain 1e30 in the first line", [](const VallornTest::TempDir & d) { return rainFile(d, "r.ccd", 365, 0, "1e30"); },
		  "RainFluxHorizontal", "Line 4 of '@' gives it: field 3 (RainFluxHorizontal) holds 1e+30 kg/m2h.", false },
		{ "temperature at the end of a cyclic year (moved to its start)", [](const VallornTest::TempDir & d) {
			  // hours written as "0 h:00:00", the last at exactly one year
			  std::string text = "Temperature C\n# hourly, at the end of each hour\n";
			  for (unsigned int h = 1; h <= 8760; ++h)
				  text += "0 " + std::to_string(h) + ":00:00 " + (h == 8760 ? "150" : "10") + "\n";
			  return d.writeFile("t.ccd", text); },
		  "Temperature", "Line 8762 of '@' gives it: field 3 (Temperature) holds 150 C.", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir data;
		const std::string file = c.file(data);
		ClimateProject p("", tabulated("C", c.type, file, true), "");
		KOR::Exception ex = VallornTest::catchKORException([&]() { (*p).setupClimateData(); });
		const std::vector<KOR::Exception::MsgInfo> & stack = ex.messageStack();
		ASSERT_EQ(stack.size(), 2u) << VallornTest::stackText(ex);
		// the range message first, then the line
		EXPECT_NE(stack[0].m_what.find("Climate condition 'C' (" + std::string(c.type) + ", file '" + file + "')"),
				  std::string::npos) << stack[0].m_what;
		EXPECT_NE(stack[0].m_what.find("lies outside the plausible range"), std::string::npos) << stack[0].m_what;
		std::string line = c.line;
		line.replace(line.find('@'), 1, file);
		if (c.marker)
			line += " -9999 marks a missing value in location climate data; a data file of a climate condition "
					"holds a value at every time point it lists.";
		EXPECT_EQ(stack[1].m_what, line);
	}
}


/*	A data file may hold sparse time points, but a jump in an evenly spaced series is mostly
	lost lines: the interpolation across it would invent the values between. It is named by
	one warning; the run goes on.
*/
TEST(ClimateCoverageTest, AJumpInTheSpacingOfADataFileIsNamedByOneWarning) {
	// hourly rain, at the middle of each hour, of a year; lines 4 + h
	auto hourly = [](const std::vector<std::pair<unsigned int, unsigned int> > & deleted) {
		std::string text = "# rain\nRainFluxHorizontal kg/m2h\n\n";
		for (unsigned int h = 0; h < 8760; ++h) {
			bool skip = false;
			for (const auto & d : deleted)
				skip = skip || (h >= d.first && h < d.second);
			if (!skip)
				text += std::to_string(h / 24) + " " + std::to_string(h % 24) + ":30:00 0.2\n";
		}
		return text;
	};
	struct Case {
		const char *	name;
		std::string		text;
		std::string		warning;	// empty: none; the file by "@"
	};
	const Case cases[] = {
		{ "day 1 06:30 to day 59 23:30 deleted", hourly({ { 30, 1440 } }),
		  "Climate condition 'R' (file '@'): the time points step from line 33 (day 1, 05:30:00) to line 34 (day 60, "
		  "00:30:00) by 58.7917 d, where the file's usual step is 1 h (1 such step(s) in the file). The values in between "
		  "are interpolated linearly; look whether lines are missing there." },
		{ "two days deleted in two places", hourly({ { 100, 148 }, { 5000, 5026 } }),
		  "Climate condition 'R' (file '@'): the time points step from line 103 (day 4, 03:30:00) to line 104 (day 6, "
		  "04:30:00) by 2.04167 d, where the file's usual step is 1 h (2 such step(s) in the file). The values in "
		  "between are interpolated linearly; look whether lines are missing there." },
		{ "23 lines deleted: a step of 24 usual steps", hourly({ { 100, 123 } }), "" },
		{ "the whole year", hourly({}), "" },
		{ "monthly values", "RainFluxHorizontal kg/m2h\n0 00:00:00 0.1\n31 00:00:00 0.2\n59 00:00:00 0.1\n90 00:00:00 0\n"
		  "120 00:00:00 0.3\n151 00:00:00 0.1\n181 00:00:00 0\n212 00:00:00 0.2\n243 00:00:00 0.1\n273 00:00:00 0\n"
		  "304 00:00:00 0.1\n334 00:00:00 0.2\n", "" },
		{ "two points", "RainFluxHorizontal kg/m2h\n0 00:00:00 0.1\n364 00:00:00 0.1\n", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VallornTest::TempDir data;
		const std::string file = data.writeFile("r.ccd", c.text);
		ClimateProject p("", tabulated("R", "RainFluxHorizontal", file, true), "");
		VallornTest::CapturingMessageHandler capture;
		ASSERT_NO_THROW((*p).setupClimateData());
		std::string warning = c.warning;
		if (!warning.empty())
			warning.replace(warning.find('@'), 1, file);
		EXPECT_EQ(capture.count(KOR::MSG_WARNING), warning.empty() ? 0u : 1u);
		for (const auto & e : capture.entries) {
			if (e.type == KOR::MSG_WARNING) {
				EXPECT_EQ(e.text, warning);
			}
		}
	}
}
