/*	The Init section of a project: simulation-wide settings.

	The balance equation module and the flux and source modules that replace its standard
	ones, the simulated interval, location and reference parameters, physics switches,
	default initial conditions, the location climate data file, the lambda selection and
	the solver, salt model and pollutant model settings.
*/
#ifndef VALLORN_InitH
#define VALLORN_InitH

#include <map>
#include <string>

#include "KOR_Flag.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"
#include "KOR_Path.h"

#include "VALLORN_Interval.h"
#include "VALLORN_ModelSettingsSalt.h"
#include "VALLORN_ModelSettingsVOC.h"
#include "VALLORN_SolverSettings.h"

class TiXmlElement;

namespace VALLORN {

/*! The Init section (see file comment). Plain value type. */
class Init {
public:
	/*! Parameters, keyword category "Init::para_t". */
	enum para_t {
		P_IsothermalTRef,		///< Reference temperature of isothermal calculations (default 20 C).
		P_Longitude,			///< Longitude of the location.
		P_Latitude,				///< Latitude of the location.
		P_Height,				///< Height of the location.
		P_Albedo,				///< Albedo of the surrounding ground (default 0.2).
		NUM_P
	};

	/*! Integer parameters, keyword category "Init::intpara_t". */
	enum intpara_t {
		IP_StartYear,			///< Calendar year in which the simulation starts (default 2007).
		IP_TimeZone,			///< Time zone of the location.
		NUM_IP
	};

	/*! Switches, keyword category "Init::flag_t". */
	enum flag_t {
		F_UseKirchhoffPotential,	///< Default on.
		F_UseBouyancyLiquid,		///< Default off.
		F_UseBouyancyGas,			///< Default off.
		F_PreventOverfilling,		///< Default on.
		F_UseIce,					///< Not given by default.
		F_UseCustomLocation,		///< Not given by default.
		F_UseStrictMaterialChecks,	///< Default on.
		F_UseUpperTemperatureLimit,	///< Default on.
		NUM_F
	};

	/*! Default initial conditions, keyword category "Init::defaultInitialCondition_t". */
	enum defaultInitialCondition_t {
		DIC_DefaultTemperature,			///< Default 20 C.
		DIC_DefaultRelativeHumidity,	///< Default 80 %.
		NUM_DIC
	};

	/*! Lambda selection, keyword category "Init::lambdaSelection_t". */
	enum lambdaSelection_t {
		LS_LambdaDry,
		LS_LambdaDesign,
		LS_LambdaMoistureDependent,
		NUM_LS
	};

	/*! All members at their defaults (see the enumerations): module "BEHeat", interval from
		0 d lasting 5 d, lambda selection LambdaMoistureDependent; set entries carry their keyword
		as name.
	*/
	Init();

	/*! Reads the Init element: children "SimulationParameter", "SolverParameter",
		"ModelSettingsSalt" and "ModelSettingsVOC"; other children only give a warning.
		Throws KOR::Exception ("[Init::readXML]") on top of "Invalid format of xml element '%1'
		in section 'Init'". Only what the file names is overwritten.
	*/
	void readXML(const TiXmlElement * element);

	/*! Reads a SimulationParameter element. Throws KOR::Exception
		("[Init::readGeneralParametersXML]"): "Unknown element '%1' in 'Init' section." for
		unknown children, and every error of a child on top of "Invalid format of xml element
		'%1' in section 'Init'".
	*/
	void readGeneralParametersXML(const TiXmlElement * element);

	/*! Appends the comment "Model data, solver settings, general parameters", the "Init" element
		(SimulationParameter, SolverParameter, ModelSettingsSalt, ModelSettingsVOC) and the
		separator comment; nothing when the section equals a default-constructed one.
		\param writeCompleteForm When false, values equal to the defaults are left out.
	*/
	void writeXML(TiXmlElement * root, bool writeCompleteForm) const;

	/*! Appends the "SimulationParameter" element (always, when the section is written). */
	void writeSimulationParameterXML(TiXmlElement * parent, bool writeCompleteForm) const;

	/*! True when any written member differs: modules and overrides, interval, flags, parameters,
		integer parameters, default initial conditions, climate file (path text), lambda
		selection, salt, pollutant and solver settings.
	*/
	bool operator!=(const Init & other) const;

	/*! Checks the interval. Throws KOR::Exception ("[Init::checkParameters]") on top of
		"Init has invalid parameters.".
	*/
	void checkParameters() const;

	/*! Identifier of the balance equation module. */
	std::string							balanceEquationModule;
	/*! Flux modules: module identifier to the identifier of the module it replaces. */
	std::map<std::string, std::string>	fluxModules;
	/*! Source modules: module identifier to the identifier of the module it replaces. */
	std::map<std::string, std::string>	sourceModules;
	/*! The simulated time interval. */
	Interval							interval;
	/*! Parameters, indexed by para_t, values in base units. */
	KOR::Parameter						para[NUM_P];
	/*! Integer parameters, indexed by intpara_t. */
	KOR::IntegerParameter				intPara[NUM_IP];
	/*! Switches, indexed by flag_t. */
	KOR::Flag							flags[NUM_F];
	/*! Default initial conditions, indexed by defaultInitialCondition_t, values in base units. */
	KOR::Parameter						defaultInitialConditions[NUM_DIC];
	/*! Solver choices and limits. */
	SolverSettings						solverSettings;
	/*! Salt model settings. */
	ModelSettingsSalt					modelSettingsSalt;
	/*! Pollutant model settings. */
	ModelSettingsVOC					modelSettingsVOC;
	/*! Climate data file of the location (may start with a placeholder). */
	KOR::Path							climateDataFilePath;
	/*! Index in "Init::lambdaSelection_t". */
	int									lambdaSelection = LS_LambdaMoistureDependent;
};

} // namespace VALLORN

#endif // VALLORN_InitH
