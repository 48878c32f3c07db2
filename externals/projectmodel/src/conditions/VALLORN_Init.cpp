/*	The Init section: defaults, reading and checks. */
#include "VALLORN_Init.h"

#include <sstream>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_ParameterRanges.h"
#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// In these templates %1 and %2 are placeholders filled in order by KOR::FormatText::arg(). This
// first text serves two purposes: readXML() issues it as a warning and carries on, while
// readGeneralParametersXML() throws it as an error.
const char * const MSG_UNKNOWN_INIT_CHILD		= "Unknown element '%1' in 'Init' section.";
const char * const MSG_INVALID_FORMAT			= "Invalid format of xml element '%1' in section 'Init'";
const char * const MSG_INVALID_FORMAT_STD		= "%1\nInvalid format of xml element '%2' in section 'Init'";
const char * const MSG_EXPECTED_MODULE			= "Expected child element 'Module'in element '%1'.";
const char * const MSG_INVALID_LAMBDA			= "Invalid parameter value for LambdaSelection property.";
const char * const MSG_INVALID_INTEGER			= "Invalid parameter value for '%1' property.";
const char * const MSG_INVALID_INIT				= "Init has invalid parameters.";

// Noun phrases that tell checkParameterRanges() which group of values a range table belongs to.
// They are passed together with SECTION_NAME, so they stop at the word "section" and leave the
// name itself out.
const char * const OBJECT_SIMULATION_INTERVAL	= "the simulation interval of section";
const char * const OBJECT_SOLVER_SETTINGS		= "the solver settings of section";
const char * const SECTION_NAME					= "Init";

/*! Longest simulation taken: beyond this no construction, climate or material data hold. */
const double MAX_SIMULATION_YEARS				= 1000;

/*! The simulation must cover some time and no absurd span (the output intervals, whose
	duration 0 means "to the end", are checked by the outputs).
*/
const ParameterRange SIMULATION_INTERVAL_RANGES[] = {
	{ Interval::P_Duration,	RL_Excluded, 0, RL_Included, MAX_SIMULATION_YEARS, "a" },
	{ Interval::P_End,		RL_Excluded, 0, RL_Included, MAX_SIMULATION_YEARS, "a" },
};

/*! Step sizes, tolerances and counts of the integrator and the equation solvers: each must
	be positive (an order, iteration count or Krylov dimension at least 1); a relative
	tolerance of 1 or more would accept any solution; the volume exponent of the error weights
	lies between 0 (no volume factor) and 1 (errors of the element's whole content).
*/
const ParameterRange SOLVER_SETTINGS_RANGES[] = {
	{ SolverSettings::P_MaxTimeStep,				RL_Excluded, 0, RL_None, 0, "s" },
	{ SolverSettings::P_MinTimeStep,				RL_Excluded, 0, RL_None, 0, "s" },
	{ SolverSettings::P_InitialTimeStep,			RL_Excluded, 0, RL_None, 0, "s" },
	{ SolverSettings::P_RelTol,						RL_Excluded, 0, RL_Excluded, 1, nullptr },
	{ SolverSettings::P_AbsTolEnergy,				RL_Excluded, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_AbsTolMoisture,				RL_Excluded, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_AbsTolAir,					RL_Excluded, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_AbsTolSalt,					RL_Excluded, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_AbsTolPollutant,			RL_Excluded, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_NonlinSolverConvCoeff,		RL_Excluded, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_IterativeSolverConvCoeff,	RL_Excluded, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_MaxOrder,					RL_Included, 1, RL_Included, 5, nullptr },
	{ SolverSettings::P_MaxNonlinIter,				RL_Included, 1, RL_None, 0, nullptr },
	{ SolverSettings::P_MaxKrylovDim,				RL_Included, 1, RL_None, 0, nullptr },
	{ SolverSettings::P_LESBandWidth,				RL_Included, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_PreBandWidth,				RL_Included, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_PreILUWidth,				RL_Included, 0, RL_None, 0, nullptr },
	{ SolverSettings::P_ErrorWeightVolumeExponent,	RL_Included, 0, RL_Included, 1, nullptr },
};

// Keyword categories of the enumerations in Init. The index the keyword list returns for a
// category is used directly as an array index or enumeration value, so the keywords and the
// enumerators must keep the same order.
const char * const CATEGORY_PARA		= "Init::para_t";
const char * const CATEGORY_INTPARA		= "Init::intpara_t";
const char * const CATEGORY_FLAG		= "Init::flag_t";
const char * const CATEGORY_DIC			= "Init::defaultInitialCondition_t";
const char * const CATEGORY_LAMBDA		= "Init::lambdaSelection_t";

/*! Reads the Module children of a FluxModules or SourceModules element into the map. */
void readModules(const TiXmlElement * e, std::map<std::string, std::string> & modules, const char * funcId) {
	// Entries are added to what the map already holds; nothing is cleared first, so a second
	// FluxModules or SourceModules element extends the first.
	for (const TiXmlElement * m = e->FirstChildElement(); m != nullptr; m = m->NextSiblingElement()) {
		if (m->ValueStr() != "Module")
			throw KOR::Exception(KOR::FormatText(MSG_EXPECTED_MODULE).arg(e->ValueStr()), funcId);
		// The module's own identifier is the key and the module it replaces is the value. When an
		// identifier occurs twice, the later "overrides" wins.
		std::string overrides, id;
		xmlAttributeText(m, "overrides", false, overrides, id);
		modules[id] = overrides;
	}
}

} // namespace


// These defaults are also the reference for writing: in short form, values equal to them are left
// out of the project file. Changing one therefore changes the meaning of existing files that do
// not state the value. Longitude, latitude, height, time zone and two of the flags are
// deliberately not set here and so remain "not given".
Init::Init() :
	balanceEquationModule("BEHeat")
{
	interval.m_para[Interval::P_Duration] = KOR::Parameter(KeywordList::Keyword("Interval::para_t", Interval::P_Duration), 5, "d");
	para[P_IsothermalTRef] = KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, P_IsothermalTRef), 20, "C");
	para[P_Albedo] = KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, P_Albedo), 0.2, "---");
	intPara[IP_StartYear].set(KeywordList::Keyword(CATEGORY_INTPARA, IP_StartYear), 2007);
	const flag_t onFlags[] = { F_UseKirchhoffPotential, F_PreventOverfilling, F_UseStrictMaterialChecks, F_UseUpperTemperatureLimit };
	for (flag_t f : onFlags)
		flags[f].set(KeywordList::Keyword(CATEGORY_FLAG, f), true);
	// Setting a flag to false is not the same as leaving it alone: these two get their keyword as
	// name and count as given but off, whereas F_UseIce and F_UseCustomLocation stay without a
	// name.
	const flag_t offFlags[] = { F_UseBouyancyLiquid, F_UseBouyancyGas };
	for (flag_t f : offFlags)
		flags[f].set(KeywordList::Keyword(CATEGORY_FLAG, f), false);
	defaultInitialConditions[DIC_DefaultTemperature] =
		KOR::Parameter(KeywordList::Keyword(CATEGORY_DIC, DIC_DefaultTemperature), 20, "C");
	// Values are kept in base units, so 80 % is held as 0.8 and the 20 C above as 293.15 K.
	defaultInitialConditions[DIC_DefaultRelativeHumidity] =
		KOR::Parameter(KeywordList::Keyword(CATEGORY_DIC, DIC_DefaultRelativeHumidity), 80, "%");
}


void Init::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Init::readXML]";
	// The helper calls the lambda for the children of the element and puts the format messages on
	// top of errors raised there, so the branches can throw without naming the enclosing element
	// themselves.
	readChildElements(element, MSG_INVALID_FORMAT, MSG_INVALID_FORMAT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & cName) {
		if (cName == "SimulationParameter")
			readGeneralParametersXML(c);
		else if (cName == "SolverParameter")
			solverSettings.readXML(c);
		else if (cName == "ModelSettingsSalt")
			modelSettingsSalt.readXML(c);
		else if (cName == "ModelSettingsVOC")
			modelSettingsVOC.readXML(c);
		else
			KOR::message(KOR::FormatText(MSG_UNKNOWN_INIT_CHILD).arg(cName), KOR::MSG_WARNING, nullptr, -1);
	});
}


void Init::readGeneralParametersXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Init::readGeneralParametersXML]";
	readChildElements(element, MSG_INVALID_FORMAT, MSG_INVALID_FORMAT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & cName) {
		// Fixed tag names are tested first. Integer parameters have no common tag: their keyword
		// is itself the element name, so they are looked up in the keyword list last, just before
		// a tag is rejected as unknown.
		if (cName == "BalanceEquationModule")
			balanceEquationModule = xmlElementText(c);
		else if (cName == "FluxModules")
			readModules(c, fluxModules, FUNC_ID);
		else if (cName == "SourceModules")
			readModules(c, sourceModules, FUNC_ID);
		else if (cName == "Interval")
			interval.readXML(c);
		else if (cName == "ClimateDataFilePath")
			climateDataFilePath = KOR::Path(xmlElementText(c));
		else if (cName == "KOR:Parameter")
			readKeywordParameter(c, CATEGORY_PARA, para, FUNC_ID);
		else if (cName == "KOR:Flag")
			readKeywordFlag(c, CATEGORY_FLAG, flags);
		else if (cName == "DefaultInitialCondition")
			readKeywordParameter(c, CATEGORY_DIC, defaultInitialConditions, FUNC_ID);
		else if (cName == "LambdaSelection") {
			// Caught here so that the message names the LambdaSelection property; the keyword
			// list's own error is kept beneath it.
			try {
				lambdaSelection = KeywordList::Enumeration(CATEGORY_LAMBDA, xmlElementText(c));
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, MSG_INVALID_LAMBDA, FUNC_ID);
			}
		}
		else if (KeywordList::HasKeyword(CATEGORY_INTPARA, cName)) {
			std::stringstream strm(xmlElementText(c));
			int val;
			// Extraction fails for empty text, for text that does not begin with an integer and
			// for numbers outside the range of int. The parameter then keeps its previous value,
			// because set() is reached only after this test.
			if (!(strm >> val))
				throw KOR::Exception(KOR::FormatText(MSG_INVALID_INTEGER).arg(cName), FUNC_ID);
			const int idx = KeywordList::Enumeration(CATEGORY_INTPARA, cName);
			intPara[idx].set(KeywordList::Keyword(CATEGORY_INTPARA, idx), val);
		}
		else
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_INIT_CHILD).arg(cName), FUNC_ID);
	});
}


// Stops at the first fault found, so one call reports one problem even if several values are out
// of range.
void Init::checkParameters() const {
	const char * const FUNC_ID = "[Init::checkParameters]";
	try {
		interval.checkParameters();
		// Applies limits that hold for the simulation interval but not for intervals in general: a
		// duration of 0 is refused here, the default of 5 d passes, and 1000 a is the last value
		// accepted.
		checkParameterRanges(interval.m_para, SIMULATION_INTERVAL_RANGES, OBJECT_SIMULATION_INTERVAL, SECTION_NAME, FUNC_ID);
		// Bounds may be inclusive or exclusive per entry: a maximum order of 5 passes and 6 does
		// not, while a relative tolerance of exactly 1 is already refused.
		checkParameterRanges(solverSettings.m_para, SOLVER_SETTINGS_RANGES, OBJECT_SOLVER_SETTINGS, SECTION_NAME, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		// Only KOR::Exception gets the section message on top; exceptions of other types leave the
		// method unchanged.
		throw KOR::Exception(ex, MSG_INVALID_INIT, "[Init::checkParameters]");
	}
}

} // namespace VALLORN
