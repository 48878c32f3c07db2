/*	The climate side of the standard interfaces.

	Each interface climate model holds one climate data model under shared ownership. It
	names and defines the climate conditions that the interface's boundary conditions
	refer to, tells which climate condition types it needs in the project and, for the
	adaptive indoor and ground standards, computes their hourly values from the location's
	climate data and stores them as tabulated data in the project's climate conditions,
	optionally writing each series to a climate data file (".ccd").

	Classes: ClimateModelDataNothing (no standard climate), ClimateModelDataLocationData
	(the location's outdoor climate), ClimateModelDataConstantTemperatureRH (constant
	temperature and humidity), ClimateModelDataDIN4108CriticalGround (annual sine
	temperature, constant humidity), and the five generated standards
	ClimateModelDataASHRAE160SimplifiedIndoor, ClimateModelDataASHRAE160IntermediateIndoor,
	ClimateModelDataWTA2014Indoor, ClimateModelDataWTA2025Indoor and
	ClimateModelDataWTA2025Ground (derived from ClimateModelDataGenerated). Failures are reported by false results; errors of the
	called parts (units, splines, files) pass through as KOR::Exception.
*/
#ifndef VALLORN_ClimateModelDataH
#define VALLORN_ClimateModelDataH

#include <map>
#include <set>
#include <string>
#include <vector>

#include "VALLORN_ClimateCond.h"
#include "VALLORN_ClimateFormulas.h"
#include "VALLORN_InterfaceModelKey.h"

namespace ZELM {
class ClimateDataLoader;
}

namespace VALLORN {

class InterfaceDataIndoorASHRAE160Intermediate;
class InterfaceDataIndoorASHRAE160Simplified;
class InterfaceDataIndoorWTA2014;
class InterfaceDataIndoorWTA2025;
class InterfaceDataGround;

/*! Export request of generated climate data. */
struct ClimateDataExport {
	/*! Directory for the climate data files; empty = write no files. */
	std::string		m_directory;
	/*! When set, the generated conditions refer to the written files afterwards. */
	bool			m_useWrittenFiles = false;
};

/*! Base of the climate data models (see file comment). */
class ClimateModelDataBase {
public:
	/*! Stores identification and interface name; no conditions defined yet. */
	ClimateModelDataBase(const InterfaceModelKey & identification, const std::string & interfaceName) :
		m_identification(identification), m_interfaceName(interfaceName)
	{}
	virtual ~ClimateModelDataBase();

	/*! The climate condition types (ClimateCond::condition_t) this climate needs in the project. */
	virtual std::set<int> requiredClimateConds() const = 0;
	/*! Defines the climate conditions of this climate in m_definedConditions. */
	virtual bool setupClimateConds() = 0;
	/*! Completes the project's climate conditions of this climate from the location data.
		The base version returns needsNoGeneration() of the same arguments.
		\param conditions The project's climate conditions (generated ones are filled in place).
		\param climate The location's climate data, nullptr when the project has none.
		\param exportRequest Where to write the generated series.
	*/
	virtual bool generateClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
									 const ClimateDataExport & exportRequest);
	/*! The quantities of the location climate data (ClimateCond::condition_t) from which
		generateClimateData() computes this climate; empty for a climate that needs none.
	*/
	virtual std::set<int> locationClimateConds() const { return std::set<int>(); }
	/*! True when the defined conditions are complete without generated data. */
	virtual bool needsNoGeneration(const std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
								   const ClimateDataExport & exportRequest) const = 0;

	/*! True when every required type has a condition in the list: with byName one of that type
		whose ID name is the generated name of this climate, else any of that type.
	*/
	bool hasRequiredClimateConds(const std::vector<ClimateCond> & conditions, bool byName) const;

	/*! Interface type and the three climate types of the interface model. */
	InterfaceModelKey					m_identification;
	/*! Name of the interface. */
	std::string							m_interfaceName;
	/*! Conditions of this climate by ClimateCond::condition_t (owned copies). */
	std::map<int, ClimateCond>			m_definedConditions;
};


/*! No standard climate: needs and defines nothing. */
class ClimateModelDataNothing : public ClimateModelDataBase {
public:
	using ClimateModelDataBase::ClimateModelDataBase;
	std::set<int> requiredClimateConds() const override { return std::set<int>(); }
	bool setupClimateConds() override { return true; }
	bool needsNoGeneration(const std::vector<ClimateCond> &, const ZELM::ClimateDataLoader *,
						   const ClimateDataExport &) const override { return true; }
};


/*! The outdoor climate of the project location: needs its eight quantities, defines nothing. */
class ClimateModelDataLocationData : public ClimateModelDataBase {
public:
	using ClimateModelDataBase::ClimateModelDataBase;
	/*! Temperature, RelativeHumidity, RainFluxHorizontal, WindDirection, WindVelocity,
		SWRadiationDirect, SWRadiationDiffuse, LWRadiationSkyEmission.
	*/
	std::set<int> requiredClimateConds() const override;
	bool setupClimateConds() override { return true; }
	bool needsNoGeneration(const std::vector<ClimateCond> &, const ZELM::ClimateDataLoader *,
						   const ClimateDataExport &) const override { return true; }
};


/*! Constant temperature and relative humidity. */
class ClimateModelDataConstantTemperatureRH : public ClimateModelDataBase {
public:
	/*! \param temperature In C. \param relativeHumidity In %. */
	ClimateModelDataConstantTemperatureRH(const InterfaceModelKey & identification, const std::string & interfaceName,
										  double temperature, double relativeHumidity) :
		ClimateModelDataBase(identification, interfaceName),
		m_temperature(temperature), m_relativeHumidity(relativeHumidity)
	{}
	std::set<int> requiredClimateConds() const override;
	/*! Two Constant conditions named by generatedClimateCondName(); for user indoor climates
		the names get "_" and the value with one decimal appended ("_20.0").
	*/
	bool setupClimateConds() override;
	bool needsNoGeneration(const std::vector<ClimateCond> &, const ZELM::ClimateDataLoader *,
						   const ClimateDataExport &) const override { return true; }

	/*! Temperature, C. */
	double	m_temperature;
	/*! Relative humidity, %. */
	double	m_relativeHumidity;
};


/*! Ground after DIN 4108-3, critical case: annual sine of 9 C +- 8 K, constant humidity. */
class ClimateModelDataDIN4108CriticalGround : public ClimateModelDataBase {
public:
	/*! \param relativeHumidity In %. */
	ClimateModelDataDIN4108CriticalGround(const InterfaceModelKey & identification, const std::string & interfaceName,
										  double relativeHumidity) :
		ClimateModelDataBase(identification, interfaceName), m_relativeHumidity(relativeHumidity)
	{}
	std::set<int> requiredClimateConds() const override;
	/*! Temperature: Sinus with mean 9 C, amplitude 8 K, period 365 d, phase shift -10648800 s;
		relative humidity: Constant, the humidity limited to 0..100 %.
	*/
	bool setupClimateConds() override;
	bool needsNoGeneration(const std::vector<ClimateCond> &, const ZELM::ClimateDataLoader *,
						   const ClimateDataExport &) const override { return true; }

	/*! Relative humidity, %. */
	double	m_relativeHumidity;
};


/*! Base of the generated standards: temperature and relative humidity computed from the location
	data by a formula. Both are required and defined under their generated names as ZELM
	conditions, and they always need generation (generateClimateData() of the derived class).
*/
class ClimateModelDataGenerated : public ClimateModelDataBase {
public:
	using ClimateModelDataBase::ClimateModelDataBase;
	/*! Temperature and relative humidity. */
	std::set<int> requiredClimateConds() const override;
	/*! The outdoor air temperature (the formulas that also read the humidity say so). */
	std::set<int> locationClimateConds() const override { return { ClimateCond::C_Temperature }; }
	bool setupClimateConds() override;
	bool needsNoGeneration(const std::vector<ClimateCond> &, const ZELM::ClimateDataLoader *,
						   const ClimateDataExport &) const override { return false; }
};


/*! Indoor climate after ASHRAE 160, simplified method (generated from the location data). */
class ClimateModelDataASHRAE160SimplifiedIndoor : public ClimateModelDataGenerated {
public:
	/*! Copies the parameters of the record (its defaults when record is nullptr). */
	ClimateModelDataASHRAE160SimplifiedIndoor(const InterfaceModelKey & identification, const std::string & interfaceName,
											  const InterfaceDataIndoorASHRAE160Simplified * record);
	bool generateClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
							 const ClimateDataExport & exportRequest) override;

	ASHRAE160SimplifiedParameters	m_para;
};


/*! Indoor climate after ASHRAE 160, intermediate method (generated from the location data). */
class ClimateModelDataASHRAE160IntermediateIndoor : public ClimateModelDataGenerated {
public:
	/*! Copies the parameters of the record (its defaults when record is nullptr). */
	ClimateModelDataASHRAE160IntermediateIndoor(const InterfaceModelKey & identification, const std::string & interfaceName,
												const InterfaceDataIndoorASHRAE160Intermediate * record);
	/*! The outdoor air temperature and relative humidity. */
	std::set<int> locationClimateConds() const override {
		return { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity };
	}
	bool generateClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
							 const ClimateDataExport & exportRequest) override;

	ASHRAE160IntermediateParameters	m_para;
};


/*! Indoor climate after WTA 6-2 (2014) (generated from the location data). */
class ClimateModelDataWTA2014Indoor : public ClimateModelDataGenerated {
public:
	/*! Copies the parameters of the record (its defaults when record is nullptr). */
	ClimateModelDataWTA2014Indoor(const InterfaceModelKey & identification, const std::string & interfaceName,
								  const InterfaceDataIndoorWTA2014 * record);
	bool generateClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
							 const ClimateDataExport & exportRequest) override;

	WTA2014IndoorParameters			m_para;
};


/*! Indoor climate after WTA 6-2 (2025) (generated from the location data). */
class ClimateModelDataWTA2025Indoor : public ClimateModelDataGenerated {
public:
	/*! Copies the parameters of the record (its defaults when record is nullptr). */
	ClimateModelDataWTA2025Indoor(const InterfaceModelKey & identification, const std::string & interfaceName,
								  const InterfaceDataIndoorWTA2025 * record);
	/*! The outdoor air temperature and relative humidity. */
	std::set<int> locationClimateConds() const override {
		return { ClimateCond::C_Temperature, ClimateCond::C_RelativeHumidity };
	}
	bool generateClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
							 const ClimateDataExport & exportRequest) override;

	WTA2025IndoorParameters			m_para;
};


/*! Ground climate after WTA 6-2 (2025) (generated from the location data). */
class ClimateModelDataWTA2025Ground : public ClimateModelDataGenerated {
public:
	/*! Copies depth, diffusivity, phase shift and WTA humidity of the record (the ground type 3
		record's values when record is nullptr).
	*/
	ClimateModelDataWTA2025Ground(const InterfaceModelKey & identification, const std::string & interfaceName,
								  const InterfaceDataGround * record);
	bool generateClimateData(std::vector<ClimateCond> & conditions, const ZELM::ClimateDataLoader * climate,
							 const ClimateDataExport & exportRequest) override;

	WTA2025GroundParameters			m_para;
};


/*! The value with one decimal in fixed notation ("20.0"). */
std::string formatOneDecimal(double value);

/*! The interface name with every '\', '/' and ':' replaced by '_'. */
std::string interfaceNameForFiles(const std::string & interfaceName);

/*! The text with every '\', '/', ':', '&', '?' and '*' replaced by '_'. */
std::string fileNameSafeText(const std::string & text);

/*! Writes a generated condition to "<generated name>.ccd" in the export directory (nothing when
	the directory is empty), values in the quantity's default unit, the header as comment lines;
	with m_useWrittenFiles the condition becomes TabulatedData referring to the written file.
	Throws the condition's file writing errors.
*/
void exportGeneratedClimateCond(ClimateCond & cond, const InterfaceModelKey & identification,
								const std::string & interfaceName, const ClimateDataExport & exportRequest,
								const std::string & header);

} // namespace VALLORN

#endif // VALLORN_ClimateModelDataH
