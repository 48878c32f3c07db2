/*	Writing the Init section: simulation parameters, solver settings, salt and pollutant settings.

	Every value that equals the one of a freshly constructed Init is left out in the compact
	form; the reader starts from such an object and so restores it. The "Interval" element
	written here is shared by the schedules and the output grids.
*/
#include "VALLORN_Init.h"

#include <tinyxml.h>

#include "KOR_StringUtils.h"
#include "KOR_XMLHelpers.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_WriteElements.h"

namespace VALLORN {

namespace {

const char * const COMMENT_INIT = "Model data, solver settings, general parameters";

/*! Significant digits of the default initial conditions (as of every other parameter value). */
const int VALUE_DIGITS = 10;

/*! True when any entry of the two arrays differs (operator!= of the entry type). */
template <typename T>
bool arraysDiffer(const T * a, const T * b, int n) {
	for (int i = 0; i < n; ++i)
		if (a[i] != b[i])
			return true;
	return false;
}

/*! Appends a FluxModules or SourceModules element with one "Module" per override. */
void writeModules(TiXmlElement * parent, const char * elementName, const std::map<std::string, std::string> & modules) {
	if (modules.empty())
		return;
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, elementName, nullptr, std::string(), std::string());
	for (const auto & m : modules)
		KOR::appendSingleAttributeElement(e, "Module", "overrides", m.second, m.first);
}

} // namespace


bool Init::operator!=(const Init & other) const {
	return balanceEquationModule != other.balanceEquationModule
		|| fluxModules != other.fluxModules
		|| sourceModules != other.sourceModules
		|| interval != other.interval
		|| arraysDiffer(flags, other.flags, NUM_F)
		|| arraysDiffer(para, other.para, NUM_P)
		|| arraysDiffer(intPara, other.intPara, NUM_IP)
		|| arraysDiffer(defaultInitialConditions, other.defaultInitialConditions, NUM_DIC)
		|| climateDataFilePath.str() != other.climateDataFilePath.str()
		|| lambdaSelection != other.lambdaSelection
		|| modelSettingsSalt != other.modelSettingsSalt
		|| modelSettingsVOC != other.modelSettingsVOC
		|| solverSettings != other.solverSettings;
}


void Init::writeXML(TiXmlElement * root, bool writeCompleteForm) const {
	if (!(*this != Init()))
		return;
	TiXmlElement * e = beginSectionXML(root, COMMENT_INIT, "Init");
	writeSimulationParameterXML(e, writeCompleteForm);
	solverSettings.writeXML(e, writeCompleteForm);
	modelSettingsSalt.writeXML(e);
	modelSettingsVOC.writeXML(e);
	KOR::appendSeparatorComment(root);
}


void Init::writeSimulationParameterXML(TiXmlElement * parent, bool writeCompleteForm) const {
	const Init defaults;
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "SimulationParameter", nullptr, std::string(), std::string());
	KOR::appendSingleAttributeElement(e, "BalanceEquationModule", nullptr, std::string(), balanceEquationModule);
	writeModules(e, "FluxModules", fluxModules);
	writeModules(e, "SourceModules", sourceModules);
	if (writeCompleteForm || interval != defaults.interval)
		interval.writeXML(e);
	if (climateDataFilePath.isValid())
		KOR::appendSingleAttributeElement(e, "ClimateDataFilePath", nullptr, std::string(), climateDataFilePath.str());
	writeParametersXML(e, para, defaults.para, NUM_P, writeCompleteForm);
	writeIntParametersXML(e, intPara, defaults.intPara, NUM_IP, writeCompleteForm);
	for (int i = 0; i < NUM_F; ++i) {
		if (!writeCompleteForm && flags[i] == defaults.flags[i])
			continue;
		if (flags[i].m_name.empty())
			KOR::appendSingleAttributeElement(e, "KOR:Flag", "name", KeywordList::Keyword("Init::flag_t", i), "false");
		else
			writeFlagXML(e, flags[i]);
	}
	for (int i = 0; i < NUM_DIC; ++i) {
		const KOR::Parameter & p = defaultInitialConditions[i];
		if (p.m_name.empty() || (!writeCompleteForm && p == defaults.defaultInitialConditions[i]))
			continue;
		// the value with the digits of every other parameter: six would change a value such as
		// 12.3456789 C on every save
		TiXmlElement * d = KOR::appendSingleAttributeElement(e, "DefaultInitialCondition", "name", p.m_name,
															 KOR::val2string(p.valueInIOUnit(), VALUE_DIGITS));
		d->SetAttribute("unit", p.m_ioUnit.name());
	}
	if (writeCompleteForm || lambdaSelection != defaults.lambdaSelection)
		writeKeywordElementXML(e, "LambdaSelection", "Init::lambdaSelection_t", lambdaSelection);
}


void SolverSettings::writeXML(TiXmlElement * parent, bool writeCompleteForm) const {
	const SolverSettings defaults;
	if (!(*this != defaults))
		return;
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "SolverParameter", nullptr, std::string(), std::string());
	if (writeCompleteForm || m_integrator != I_Auto)
		writeKeywordElementXML(e, "Integrator", "SolverSettings::integrator_t", m_integrator);
	if (m_lesSolver != LES_Auto)
		writeKeywordElementXML(e, "LESSolver", "SolverSettings::lesSolver_t", m_lesSolver);
	// "Auto" is written as it is: the reader takes it, and a saved project keeps its choice
	if (writeCompleteForm || m_preconditioner != PC_Auto)
		writeKeywordElementXML(e, "Preconditioner", "SolverSettings::precond_t", m_preconditioner);
	writeParametersXML(e, m_para, defaults.m_para, NUM_P, writeCompleteForm);
	writeFlagsXML(e, m_flag, defaults.m_flag, NUM_F, writeCompleteForm);
}


void ModelSettingsSalt::writeXML(TiXmlElement * parent) const {
	if (!(*this != ModelSettingsSalt()))
		return;
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "ModelSettingsSalt", nullptr, std::string(), std::string());
	if (m_saltDatabase.isValid())
		KOR::appendSingleAttributeElement(e, "SaltDatabase", nullptr, std::string(), m_saltDatabase.str());
	if (!m_saltSpeciesIDs.empty())
		KOR::appendSingleAttributeElement(e, "SaltSpeciesIDs", nullptr, std::string(), m_saltSpeciesIDs);
}


void ModelSettingsVOC::writeXML(TiXmlElement * parent) const {
	if (!(*this != ModelSettingsVOC()))
		return;
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "ModelSettingsVOC", nullptr, std::string(), std::string());
	if (m_vocDatabase.isValid())
		KOR::appendSingleAttributeElement(e, "VOCDatabase", nullptr, std::string(), m_vocDatabase.str());
	if (!m_vocID.empty())
		KOR::appendSingleAttributeElement(e, "VOCID", nullptr, std::string(), m_vocID);
	for (const auto & m : m_materialMapping)
		KOR::appendSingleAttributeElement(e, "MaterialMapping", nullptr, std::string(), m.first + " == " + m.second);
}


void Interval::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "Interval", nullptr, std::string(), std::string());
	// the reader starts from a start at 0 d; a start at 0 in another unit is written, so that
	// the unit in which it is shown survives (a NaN is not 0 and is written as well)
	const KOR::Parameter & defaultStart = Interval().m_para[P_Start];
	for (int i = 0; i < NUM_P; ++i) {
		const KOR::Parameter & p = m_para[i];
		if (p.m_name.empty())
			continue;
		if (i == P_Start && p.m_value == 0 && p.m_ioUnit == defaultStart.m_ioUnit && p.m_name == defaultStart.m_name)
			continue;
		writeParameterXML(e, p);
	}
}

} // namespace VALLORN
