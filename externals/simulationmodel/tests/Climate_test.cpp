/*	Tests of the climate data set-up and the climate values at a time point: location
	data from a climate container written by the test, the location-generated climate
	conditions (air pressure included), custom locations, radiation surfaces, tabulated
	climate data files and their errors.
*/
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VallornTestSupport.h>

#include <KOR_StringUtils.h>

#include <VALLORN_BoundaryCond.h>
#include <VALLORN_ClimateCond.h>
#include <VALLORN_Interface.h>

#include <ZELM_ClimateDataLoader.h>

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
	// simulation of 2 h; data from 0 to 2 h end at the simulation end, data to 2 h - 1 s do not
	data.writeFile("toEnd.ccd", "# test data\nTemperature C\n0 00:00:00 10\n0 01:00:00 14\n0 02:00:00 18\n");
	data.writeFile("short.ccd", "Temperature C\n0 00:00:00 10\n0 01:59:59 18\n");
	data.writeFile("table.CSV", "Time [h]\tTemperature [C]\n0\t0\n1\t10\n2\t20\n");
	const std::string d = data.m_path.string() + "/";
	ClimateProject p("<Interval><KOR:Parameter name=\"Duration\" unit=\"h\">2</KOR:Parameter></Interval>",
					 tabulatedClimate("ToEnd", d + "toEnd.ccd", "false") +
					 tabulatedClimate("ToEndCyclic", d + "toEnd.ccd") +
					 tabulatedClimate("Short", d + "short.ccd", "false") +
					 tabulatedClimate("Table", d + "table.CSV", "false"), "");
	ModelImpl & m = *p;
	VallornTest::CapturingMessageHandler capture;
	ASSERT_NO_THROW(m.setupClimateData());
	EXPECT_TRUE(hasMessage(capture, d + "toEnd.ccd\n"));

	EXPECT_TRUE(climateCond(m, "ToEnd")->isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_EQ(climateCond(m, "ToEnd")->m_flag[ClimateCond::F_ExtendData].m_name, "ExtendData");
	EXPECT_FALSE(climateCond(m, "ToEndCyclic")->isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_FALSE(climateCond(m, "Short")->isFlagOn(ClimateCond::F_ExtendData));
	EXPECT_TRUE(climateCond(m, "Table")->isFlagOn(ClimateCond::F_ExtendData));

	// values between the data points and at the simulation end
	m.m_t = 1800;
	m.updateClimateConditions();
	EXPECT_NEAR(climateCond(m, "ToEnd")->m_currentValue, 12 + 273.15, 1e-9);
	EXPECT_NEAR(climateCond(m, "Table")->m_currentValue, 5 + 273.15, 1e-9);
	// at the simulation end the extended series gives its last value; the series that ends
	// one second earlier is not extended and refuses the time point
	m.m_t = 7200;
	EXPECT_THROW(m.updateClimateConditions(), KOR::Exception);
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
