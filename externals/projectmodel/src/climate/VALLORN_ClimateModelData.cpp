/*	Climate data models of the standard interfaces. */
#include "VALLORN_ClimateModelData.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "KOR_FormatText.h"
#include "KOR_Path.h"

#include "VALLORN_GeneratedClimateCondName.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceData.h"
#include "VALLORN_KeywordList.h"

namespace VALLORN {

namespace {

// Turns interface settings into climate conditions in two stages. setupClimateConds() writes
// conditions into m_definedConditions; constant and sine climates are complete at that point,
// while the formula-based standards get only named placeholders. generateClimateData() then looks
// up those names in the project's own condition list, lets the formula fill the matches in place
// and passes them on for export. Setup therefore has to run first, and the project list has to
// contain conditions with the defined names before generation can succeed.
const char * const HEADER_INDOOR = "Indoor climate data generated for interface '%1'";
const char * const HEADER_GROUND = "Ground climate data generated for interface '%1'";

/*! One year of 365 days in s. */
const double SECONDS_PER_YEAR = 31536000;
/*! Phase shift of the DIN 4108-3 critical ground temperature: a quarter year plus 32 days, s. */
const double CRITICAL_GROUND_PHASE_SHIFT = -(SECONDS_PER_YEAR / 4 + 32 * 86400);

// Parameters carry the keyword of their para_t value as name, so the name always belongs to the
// index under which it is stored in m_para.
std::string paraKeyword(int p) {
	return KeywordList::Keyword("ClimateCond::para_t", p);
}

/*! A climate condition of the given type, name and kind (defaults otherwise). */
ClimateCond definedCondition(int type, const std::string & name, ClimateCond::kind_t kind) {
	// The type arrives as int because the sets and maps of the models are keyed by int; the cast
	// expects a valid condition_t value and does not check it.
	ClimateCond c;
	c.m_type = static_cast<ClimateCond::condition_t>(type);
	c.m_name = name;
	c.m_kind = kind;
	return c;
}

/*! Defines the Temperature and RelativeHumidity placeholders (kind ZELM) of a generated standard. */
bool setupGeneratedConds(ClimateModelDataBase & m) {
	// Assigning by type makes a repeated setup replace the placeholders instead of adding to them.
	// The names use the interface name as it stands, without the character replacement applied for
	// files.
	for (int type : { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity })
		m.m_definedConditions[type] = definedCondition(type,
			generatedClimateCondName(type, m.m_identification, m.m_interfaceName), ClimateCond::K_ZELM);
	return true;
}

/*! The first condition of the list with that type and name, nullptr when there is none. */
ClimateCond * findCondition(std::vector<ClimateCond> & conditions, int type, const std::string & name) {
	// The result points into the vector, so it is valid only until the vector is resized or
	// reordered. With duplicates the first match wins.
	for (ClimateCond & c : conditions)
		if (c.m_type == type && c.m_name == name)
			return &c;
	return nullptr;
}

/*! Generation of the five standards: finds the project's conditions of the defined names,
	runs the formula on them and exports them.
*/
template <typename Formula>
bool generateFromFormula(const ClimateModelDataBase & m, std::vector<ClimateCond> & conditions,
						 const ClimateDataExport & exportRequest, const char * headerTemplate, Formula formula)
{
	// The names are read from the stored definitions rather than generated again, so the search
	// uses exactly what setup defined. find() is used because m is const and operator[] would
	// insert a missing entry; without a definition the search name is empty.
	auto definedName = [&](int type) {
		std::map<int, ClimateCond>::const_iterator it = m.m_definedConditions.find(type);
		return it == m.m_definedConditions.end() ? std::string() : it->second.m_name;
	};
	// These are the project's conditions, not the copies in m_definedConditions, which keep their
	// placeholder state after generation.
	ClimateCond * T = findCondition(conditions, ClimateCond::C_Temperature, definedName(ClimateCond::C_Temperature));
	ClimateCond * RH = findCondition(conditions, ClimateCond::C_RelativeHumidity, definedName(ClimateCond::C_RelativeHumidity));
	// Both conditions are checked before the formula runs, so a missing one leaves the other
	// untouched.
	if (T == nullptr || RH == nullptr)
		return false;
	// A formula that fails ends the generation before any file is written.
	if (!formula(*T, *RH))
		return false;
	// Only the file name and the header text use the cleaned interface name; the conditions keep
	// their names.
	const std::string fileInterfaceName = interfaceNameForFiles(m.m_interfaceName);
	const std::string header = KOR::FormatText(headerTemplate).arg(fileInterfaceName).str();
	// Temperature is exported first. If writing the humidity throws, the temperature file already
	// exists and its condition may already refer to it.
	exportGeneratedClimateCond(*T, m.m_identification, fileInterfaceName, exportRequest, header);
	exportGeneratedClimateCond(*RH, m.m_identification, fileInterfaceName, exportRequest, header);
	return true;
}

// Shared by the constant, the DIN and the generated climates, each of which returns a copy. It is
// built during static initialisation, so requiredClimateConds() must not be called from static
// initialisers of other source files.
const std::set<int> TEMPERATURE_AND_HUMIDITY = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity };

} // namespace


// *** Helpers ***

std::string formatOneDecimal(double value) {
	// Fixed notation keeps the trailing zero and rounds: 20 gives "20.0" and 49.96 gives "50.0".
	// The stream takes the global C++ locale, which decides the decimal separator.
	std::ostringstream strm;
	strm << std::fixed << std::setprecision(1) << value;
	return strm.str();
}


std::string interfaceNameForFiles(const std::string & interfaceName) {
	std::string s = interfaceName;
	// One character is replaced by one, so the length stays the same: "C:/wall" becomes "C__wall".
	std::replace_if(s.begin(), s.end(), [](char c) { return c == '\\' || c == '/' || c == ':'; }, '_');
	return s;
}


std::string fileNameSafeText(const std::string & text) {
	std::string s = text;
	// Applied to the whole generated name, so it also covers characters that do not come from the
	// interface name. It replaces '&', '?' and '*' in addition to the set of
	// interfaceNameForFiles().
	std::replace_if(s.begin(), s.end(), [](char c) {
		return c == '\\' || c == '/' || c == ':' || c == '&' || c == '?' || c == '*';
	}, '_');
	return s;
}


void exportGeneratedClimateCond(ClimateCond & cond, const InterfaceModelKey & identification,
								const std::string & interfaceName, const ClimateDataExport & exportRequest,
								const std::string & header)
{
	// Without a directory the condition keeps its data in memory, even when m_useWrittenFiles is
	// set.
	if (exportRequest.m_directory.empty())
		return;
	const std::string fileName = fileNameSafeText(generatedClimateCondName(cond.m_type, identification, interfaceName)) + ".ccd";
	const KOR::Path path = KOR::Path(exportRequest.m_directory) / fileName;
	// The file is written before the condition is changed, so a write error leaves the kind and
	// file name as they were.
	cond.writeCCDFile(path, header, true);
	if (exportRequest.m_useWrittenFiles) {
		cond.m_kind = ClimateCond::K_TabulatedData;
		cond.m_filename = path;
	}
}


// *** ClimateModelDataBase ***

ClimateModelDataBase::~ClimateModelDataBase() = default;


bool ClimateModelDataBase::generateClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
											   const ClimateDataExport & exportRequest)
{
	// For climates that are complete after setup this yields true and leaves the list alone. A
	// class derived from ClimateModelDataGenerated gets false here unless it overrides the method.
	return needsNoGeneration(conditions, climate, exportRequest);
}


bool ClimateModelDataBase::hasRequiredClimateConds(const std::vector<ClimateCond> & conditions, bool byName) const {
	// A climate that requires nothing passes even with an empty list; otherwise the first type
	// without a match decides the result.
	for (int type : requiredClimateConds()) {
		const std::string name = byName ? generatedClimateCondName(type, m_identification, m_interfaceName) : std::string();
		bool found = false;
		for (const ClimateCond & c : conditions) {
			if (c.m_type == type && (!byName || c.m_name == name)) {
				found = true;
				break;
			}
		}
		if (!found)
			return false;
	}
	return true;
}


// *** Location data ***

std::set<int> ClimateModelDataLocationData::requiredClimateConds() const {
	// setupClimateConds() of this class defines none of these, so all eight have to be present in
	// the project's list.
	return { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity, ClimateCond::C_RainFluxHorizontal,
			 ClimateCond::C_WindDirection, ClimateCond::C_WindVelocity, ClimateCond::C_SWRadiationDirect,
			 ClimateCond::C_SWRadiationDiffuse, ClimateCond::C_LWRadiationSkyEmission };
}


// *** Constant temperature and humidity ***

std::set<int> ClimateModelDataConstantTemperatureRH::requiredClimateConds() const {
	return TEMPERATURE_AND_HUMIDITY;
}


bool ClimateModelDataConstantTemperatureRH::setupClimateConds() {
	const bool userClimate = (m_identification.m_indoorType == Interface::CTI_IndoorUserData);
	// The three arrays run in parallel: index 0 is temperature in C, index 1 relative humidity in
	// %.
	const int types[2] = { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity };
	const double values[2] = { m_temperature, m_relativeHumidity };
	const char * units[2] = { "C", "%" };
	for (int i = 0; i < 2; ++i) {
		// For a user climate of 20 C and 50 % the two names end in "_20.0" and "_50.0".
		std::string name = generatedClimateCondName(types[i], m_identification, m_interfaceName);
		// user climates differ by their values, which therefore become part of the name
		if (userClimate)
			name += "_" + formatOneDecimal(values[i]);
		ClimateCond c = definedCondition(types[i], name, ClimateCond::K_Constant);
		c.m_para[ClimateCond::P_ConstantValue] = KOR::Parameter(paraKeyword(ClimateCond::P_ConstantValue), values[i], units[i]);
		// The condition is a copy of the current values; after a change of m_temperature or
		// m_relativeHumidity setup has to run again.
		m_definedConditions[types[i]] = c;
	}
	return true;
}


// *** DIN 4108-3 critical ground ***

std::set<int> ClimateModelDataDIN4108CriticalGround::requiredClimateConds() const {
	return TEMPERATURE_AND_HUMIDITY;
}


bool ClimateModelDataDIN4108CriticalGround::setupClimateConds() {
	ClimateCond T = definedCondition(ClimateCond::C_Temperature,
		generatedClimateCondName(ClimateCond::C_Temperature, m_identification, m_interfaceName), ClimateCond::K_Sinus);
	// Mean 9 C and amplitude 8 K let the temperature swing between 1 C and 17 C. The amplitude is
	// a difference and is therefore given in K, so that no Celsius offset applies to it.
	T.m_para[ClimateCond::P_MeanValue] = KOR::Parameter(paraKeyword(ClimateCond::P_MeanValue), 9, "C");
	T.m_para[ClimateCond::P_Amplitude1] = KOR::Parameter(paraKeyword(ClimateCond::P_Amplitude1), 8, "K");
	T.m_para[ClimateCond::P_OscPeriod1] = KOR::Parameter(paraKeyword(ClimateCond::P_OscPeriod1), SECONDS_PER_YEAR, "s");
	// The shift is a quarter year of 7884000 s plus 32 days of 2764800 s, together 10648800 s,
	// with negative sign.
	T.m_para[ClimateCond::P_PhaseShift1] = KOR::Parameter(paraKeyword(ClimateCond::P_PhaseShift1), CRITICAL_GROUND_PHASE_SHIFT, "s");
	m_definedConditions[ClimateCond::C_Temperature] = T;

	ClimateCond RH = definedCondition(ClimateCond::C_RelativeHumidity,
		generatedClimateCondName(ClimateCond::C_RelativeHumidity, m_identification, m_interfaceName), ClimateCond::K_Constant);
	// The limit applies to the defined condition only, the member keeps its value: 120 becomes 100
	// and -5 becomes 0.
	RH.m_para[ClimateCond::P_ConstantValue] = KOR::Parameter(paraKeyword(ClimateCond::P_ConstantValue),
		std::max(0.0, std::min(100.0, m_relativeHumidity)), "%");
	m_definedConditions[ClimateCond::C_RelativeHumidity] = RH;
	return true;
}


// *** Generated standards ***

std::set<int> ClimateModelDataGenerated::requiredClimateConds() const {
	return TEMPERATURE_AND_HUMIDITY;
}


bool ClimateModelDataGenerated::setupClimateConds() {
	// The placeholders hold no values yet; generateClimateData() of the derived class supplies
	// them in the project's list.
	return setupGeneratedConds(*this);
}


// *** ASHRAE 160 simplified ***

ClimateModelDataASHRAE160SimplifiedIndoor::ClimateModelDataASHRAE160SimplifiedIndoor(
	const InterfaceModelKey & identification, const std::string & interfaceName,
	const InterfaceDataIndoorASHRAE160Simplified * record) :
	ClimateModelDataGenerated(identification, interfaceName)
{
	// The record is copied and no pointer to it is kept, so it may be deleted after construction,
	// and later edits of it do not reach m_para.
	const InterfaceDataIndoorASHRAE160Simplified r = record != nullptr ? *record : InterfaceDataIndoorASHRAE160Simplified();
	m_para.m_cooling = r.m_cooling;
}

bool ClimateModelDataASHRAE160SimplifiedIndoor::generateClimateData(std::vector<ClimateCond> & conditions,
	const ZELM::ClimateDataLoader * climate, const ClimateDataExport & exportRequest)
{
	// The lambda captures by reference, which holds because generateFromFormula() calls it before
	// returning. A null climate is not checked here but handed to the formula.
	return generateFromFormula(*this, conditions, exportRequest, HEADER_INDOOR, [&](ClimateCond & T, ClimateCond & RH) {
		return ashrae160SimplifiedIndoorClimate(T, RH, climate, m_para);
	});
}


// *** ASHRAE 160 intermediate ***

ClimateModelDataASHRAE160IntermediateIndoor::ClimateModelDataASHRAE160IntermediateIndoor(
	const InterfaceModelKey & identification, const std::string & interfaceName,
	const InterfaceDataIndoorASHRAE160Intermediate * record) :
	ClimateModelDataGenerated(identification, interfaceName)
{
	const InterfaceDataIndoorASHRAE160Intermediate r = record != nullptr ? *record : InterfaceDataIndoorASHRAE160Intermediate();
	m_para.m_occupancy = r.m_occupancy;
	// The code is taken over unchecked; an unknown ventilation type shows up only later, as a
	// false result of the generation.
	m_para.m_ventilation = r.m_ventilation;
	m_para.m_cooling = r.m_cooling;
	m_para.m_dehumidification = r.m_dehumidification;
	m_para.m_bedrooms = r.m_bedrooms;
	m_para.m_jettedTub = r.m_jettedTub;
	// This and the next three values are copied without conversion, so the record has to use the
	// units of the parameter struct: kg/s, m3, 1/h and a fraction.
	m_para.m_moistureGenerationRate = r.m_moistureGenerationRate;
	m_para.m_buildingVolume = r.m_buildingVolume;
	m_para.m_airChangeRate = r.m_airChangeRate;
	m_para.m_humiditySetpoint = r.m_humiditySetpoint;
}

bool ClimateModelDataASHRAE160IntermediateIndoor::generateClimateData(std::vector<ClimateCond> & conditions,
	const ZELM::ClimateDataLoader * climate, const ClimateDataExport & exportRequest)
{
	return generateFromFormula(*this, conditions, exportRequest, HEADER_INDOOR, [&](ClimateCond & T, ClimateCond & RH) {
		return ashrae160IntermediateIndoorClimate(T, RH, climate, m_para);
	});
}


// *** WTA 6-2 2014 indoor ***

ClimateModelDataWTA2014Indoor::ClimateModelDataWTA2014Indoor(const InterfaceModelKey & identification,
	const std::string & interfaceName, const InterfaceDataIndoorWTA2014 * record) :
	ClimateModelDataGenerated(identification, interfaceName)
{
	const InterfaceDataIndoorWTA2014 r = record != nullptr ? *record : InterfaceDataIndoorWTA2014(Interface::NUM_WTA);
	m_para.m_highTemperature = r.m_highTemperature;
	m_para.m_lowTemperature = r.m_lowTemperature;
	// Both humidities are percentages here, unlike the humidity set point of the ASHRAE
	// intermediate method, which is a fraction.
	m_para.m_highRelativeHumidity = r.m_highRelativeHumidity;
	m_para.m_lowRelativeHumidity = r.m_lowRelativeHumidity;
}

bool ClimateModelDataWTA2014Indoor::generateClimateData(std::vector<ClimateCond> & conditions,
	const ZELM::ClimateDataLoader * climate, const ClimateDataExport & exportRequest)
{
	return generateFromFormula(*this, conditions, exportRequest, HEADER_INDOOR, [&](ClimateCond & T, ClimateCond & RH) {
		return wta2014IndoorClimate(T, RH, climate, m_para);
	});
}


// *** WTA 6-2 2025 indoor ***

ClimateModelDataWTA2025Indoor::ClimateModelDataWTA2025Indoor(const InterfaceModelKey & identification,
	const std::string & interfaceName, const InterfaceDataIndoorWTA2025 * record) :
	ClimateModelDataGenerated(identification, interfaceName)
{
	const InterfaceDataIndoorWTA2025 r = record != nullptr ? *record : InterfaceDataIndoorWTA2025(Interface::WTA_IndoorWTANormalLoad);
	m_para.m_maxIndoorTemperature = r.m_maxIndoorTemperature;
	m_para.m_minIndoorTemperature = r.m_minIndoorTemperature;
	m_para.m_upperTemperatureThreshold = r.m_upperTemperatureThreshold;
	m_para.m_lowerTemperatureThreshold = r.m_lowerTemperatureThreshold;
	m_para.m_upperMoistureThreshold = r.m_upperMoistureThreshold;
	m_para.m_lowerMoistureThreshold = r.m_lowerMoistureThreshold;
	// Low and high refer to the outdoor temperature, not to the size of the excess: the struct
	// defaults are 4.25 g/m3 at low and 0.25 g/m3 at high temperature.
	m_para.m_moistureExcessLow = r.m_moistureExcessLow;
	m_para.m_moistureExcessHigh = r.m_moistureExcessHigh;
	// The record's cooling flag becomes the temperature limit: when set, the indoor temperature
	// stays at the maximum above the upper threshold.
	m_para.m_limitTemperature = r.m_cooling;
}

bool ClimateModelDataWTA2025Indoor::generateClimateData(std::vector<ClimateCond> & conditions,
	const ZELM::ClimateDataLoader * climate, const ClimateDataExport & exportRequest)
{
	// This formula also reads the outdoor humidity, which is why the class extends
	// locationClimateConds(); both have to change together.
	return generateFromFormula(*this, conditions, exportRequest, HEADER_INDOOR, [&](ClimateCond & T, ClimateCond & RH) {
		return wta2025IndoorClimate(T, RH, climate, m_para);
	});
}


// *** WTA 6-2 2025 ground ***

ClimateModelDataWTA2025Ground::ClimateModelDataWTA2025Ground(const InterfaceModelKey & identification,
	const std::string & interfaceName, const InterfaceDataGround * record) :
	ClimateModelDataGenerated(identification, interfaceName)
{
	const InterfaceDataGround r = record != nullptr ? *record : InterfaceDataGround(Interface::CTG_GroundWTA_6_2_2025);
	m_para.m_depth = r.m_depth;
	m_para.m_diffusivity = r.m_diffusivity;
	// Given in hours, whereas the DIN 4108-3 ground uses seconds; the struct default of 4704 h
	// equals 196 days.
	m_para.m_phaseShift = r.m_phaseShift;
	// A fraction, not a percentage as in the DIN 4108-3 ground, and passed on without limiting
	// because the formula does that.
	m_para.m_relativeHumidity = r.m_wtaRelativeHumidity;
}

bool ClimateModelDataWTA2025Ground::generateClimateData(std::vector<ClimateCond> & conditions,
	const ZELM::ClimateDataLoader * climate, const ClimateDataExport & exportRequest)
{
	return generateFromFormula(*this, conditions, exportRequest, HEADER_GROUND, [&](ClimateCond & T, ClimateCond & RH) {
		return wta2025GroundClimate(T, RH, climate, m_para);
	});
}

} // namespace VALLORN
