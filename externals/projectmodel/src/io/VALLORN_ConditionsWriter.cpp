/*	Writing the Conditions section: interfaces, schedules and the condition definitions.

	The section has the same content in both project file forms. Climate conditions leave
	out values equal to those of a default-constructed climate condition; every other
	definition writes every value that is given (a parameter, integer parameter or flag
	with a name).
*/
#include "VALLORN_Conditions.h"

#include <tinyxml.h>

#include "KOR_XMLHelpers.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_WriteElements.h"

namespace VALLORN {

namespace {

// Builds the Conditions part of the project file as a TinyXML tree. Conditions::writeXML() goes
// through the lists in a fixed order, writeListXML() creates the element of each list that has
// entries, and the writeXML() of each definition attaches its own element to the parent it is
// given. Optional content is dropped by the small helpers, so the definitions can call them
// without testing first. The definitions are only read, and the tree is the only thing changed.
const char * const COMMENT_CONDITIONS = "Conditions data, specifies how construction interacts with environment";

// Shared by boundary and field conditions, whose climate reference arrays are both indexed by this
// enumeration.
const char * const CATEGORY_CC = "ClimateCond::condition_t";

/*! Appends an element with the text when the text is not empty. */
void writeTextIfGiven(TiXmlElement * e, const char * elementName, const std::string & text) {
	if (!text.empty())
		KOR::appendSingleAttributeElement(e, elementName, nullptr, std::string(), text);
}

/*! Appends "CCReference" (attribute "type" = keyword of the category) when the name is not empty. */
void writeClimateReference(TiXmlElement * e, const char * category, int index, const std::string & name) {
	// An empty name marks an unused slot, so callers can run over the whole reference array
	// without a test of their own.
	if (!name.empty())
		KOR::appendSingleAttributeElement(e, "CCReference", "type", KeywordList::Keyword(category, index), name);
}

/*! Appends a keyword element when the enumeration value is not the undefined one. */
void writeChoice(TiXmlElement * e, const char * elementName, const char * category, int value, int undefined) {
	// The caller chooses which value counts as undefined. For climate types it is the size of the
	// category, which has no keyword, so the test must come before the lookup.
	if (value != undefined)
		writeKeywordElementXML(e, elementName, category, value);
}

/*! Appends the list element and one element per definition. */
template <typename T>
void writeList(TiXmlElement * parent, const char * listName, const std::vector<T> & list) {
	// The list element is created first because the definitions attach themselves to it as
	// children. T needs a const writeXML() that can be called with the parent alone.
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, listName, nullptr, std::string(), std::string());
	for (const T & d : list)
		d.writeXML(e);
}

} // namespace


void Conditions::writeXML(TiXmlElement * root, bool writeCompleteForm) const {
	// Tested before anything is appended, so that a project without conditions gets neither a
	// section element nor a separator. A new list has to be added here too, or a project holding
	// only that list would lose it.
	const bool empty = interfaces.empty() && schedules.empty() && climateConditions.empty() &&
					   boundaryConditions.empty() && initialConditions.empty() && fieldConditions.empty() &&
					   contactConditions.empty() && solutionDefinitions.empty();
	if (empty)
		return;
	TiXmlElement * e = beginSectionXML(root, COMMENT_CONDITIONS, "Conditions");
	// This array alone sets the order of the lists in the file; a list missing from it is not
	// written.
	const conditionList_t order[] = { CL_Interfaces, CL_Schedules, CL_ClimateConditions, CL_BoundaryConditions,
									  CL_InitialConditions, CL_FieldConditions, CL_ContactConditions,
									  CL_SolutionDefinitions };
	for (conditionList_t l : order)
		writeListXML(e, l, writeCompleteForm);
	// Goes to the root, so it stands behind the section and not inside it.
	KOR::appendSeparatorComment(root);
}


void Conditions::writeListXML(TiXmlElement * parent, conditionList_t list, bool writeCompleteForm) const {
	// Starts as true so that a list value without a case below returns early, before a keyword is
	// looked up for it.
	bool empty = true;
	switch (list) {
		case CL_Schedules :				empty = schedules.empty(); break;
		case CL_Interfaces :			empty = interfaces.empty(); break;
		case CL_ClimateConditions :		empty = climateConditions.empty(); break;
		case CL_BoundaryConditions :	empty = boundaryConditions.empty(); break;
		case CL_InitialConditions :		empty = initialConditions.empty(); break;
		case CL_FieldConditions :		empty = fieldConditions.empty(); break;
		case CL_ContactConditions :		empty = contactConditions.empty(); break;
		case CL_SolutionDefinitions :	empty = solutionDefinitions.empty(); break;
		default : ;
	}
	if (empty)
		return;
	// Appended only after the early return, so an empty list leaves no trace in the section.
	KOR::appendComment(parent, std::string());
	const char * name = KeywordList::Keyword("Conditions::conditionList_t", list);
	switch (list) {
		case CL_Schedules :				writeList(parent, name, schedules); break;
		case CL_Interfaces :			writeList(parent, name, interfaces); break;
		case CL_ClimateConditions :		writeList(parent, name, climateConditions); break;
		case CL_BoundaryConditions : {
			// The boundary condition writer also takes the form flag, which writeList() does not
			// pass on, so the list element and the loop are spelled out here.
			TiXmlElement * e = KOR::appendSingleAttributeElement(parent, name, nullptr, std::string(), std::string());
			for (const BoundaryCond & bc : boundaryConditions)
				bc.writeXML(e, writeCompleteForm);
		} break;
		case CL_InitialConditions :		writeList(parent, name, initialConditions); break;
		case CL_FieldConditions :		writeList(parent, name, fieldConditions); break;
		case CL_ContactConditions :		writeList(parent, name, contactConditions); break;
		// solution definitions have no file form: the list element stays empty
		default :
			KOR::appendSingleAttributeElement(parent, name, nullptr, std::string(), std::string());
	}
}


void Interface::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "Interface", "name", m_name, std::string());
	e->SetAttribute("type", KeywordList::Keyword("Interface::type_t", m_type));
	// Orientation 0 Deg and inclination 90 Deg are left out of the file. An inclination of 90 Deg
	// is skipped, while 45 Deg is written. In the file, a given default therefore looks the same
	// as a parameter that was not given.
	const KOR::Parameter defaultOrientation(KeywordList::Keyword("Interface::para_t", P_Orientation), 0, "Deg");
	const KOR::Parameter defaultInclination(KeywordList::Keyword("Interface::para_t", P_Inclination), 90, "Deg");
	for (int i = 0; i < NUM_P; ++i) {
		const KOR::Parameter & p = m_para[i];
		// A parameter without a name counts as not given.
		if (p.m_name.empty())
			continue;
		if ((i == P_Orientation && p == defaultOrientation) || (i == P_Inclination && p == defaultInclination))
			continue;
		writeParameterXML(e, p);
	}
	writeFlagsXML(e, m_flag, nullptr, NUM_F, true);
	// The references keep the order of the vector.
	for (const std::string & ref : m_bcReferences)
		KOR::appendSingleAttributeElement(e, "BCReference", nullptr, std::string(), ref);
	// The undefined value passed here is the size of each category. An outdoor interface whose
	// indoor type is 8 and ground type is 4 thus writes neither of those two elements.
	writeChoice(e, "ClimateTypeIndoor", "Interface::climateTypeIndoor_t", m_climateTypeIndoor, NUM_CTI);
	writeChoice(e, "IndoorWTAType", "Interface::indoorWTAType_t", m_indoorWTAType, NUM_WTA);
	writeChoice(e, "IndoorASHRAE160OccupancyType", "Interface::indoorASHRAE160Occupancy_t", m_ashrae160Occupancy, NUM_AO);
	writeChoice(e, "IndoorASHRAE160VentilationType", "Interface::indoorASHRAE160Ventilation_t", m_ashrae160Ventilation, NUM_AV);
	writeChoice(e, "ClimateTypeOutdoor", "Interface::climateTypeOutdoor_t", m_climateTypeOutdoor, NUM_CTO);
	writeChoice(e, "ClimateTypeGround", "Interface::climateTypeGround_t", m_climateTypeGround, NUM_CTG);
	// the thermal coupling is the reader's default and is never written
	writeChoice(e, "FMUInterfaceType", "Interface::fmuInterface_t", m_fmuInterfaceType, FMU_FMUThermal);
	writeChoice(e, "OtherSideType", "Interface::otherSideType_t", m_otherSideType, NUM_OS);
}


void Schedule::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "Schedule", "name", m_name, std::string());
	// Written in both states, so a disabled schedule is marked explicitly.
	e->SetAttribute("enabled", m_enabled ? "true" : "false");
	for (const Interval & iv : m_intervals)
		iv.writeXML(e);
}


void ClimateCond::writeXML(TiXmlElement * parent) const {
	// A fresh object supplies the comparison values for parameters and flags. Changing what the
	// default constructor sets therefore also changes which values are left out of the file.
	const ClimateCond defaults;
	KOR::appendComment(parent, std::string());
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "ClimateCondition", "name", m_name, std::string());
	e->SetAttribute("type", KeywordList::Keyword("ClimateCond::condition_t", m_type));
	e->SetAttribute("kind", KeywordList::Keyword("ClimateCond::kind_t", m_kind));
	if (m_filename.isValid())
		KOR::appendSingleAttributeElement(e, "Filename", nullptr, std::string(), m_filename.str());
	writeTextIfGiven(e, "Species", m_species);
	// in both forms only what differs from a fresh climate condition
	writeParametersXML(e, m_para, defaults.m_para, NUM_P, false);
	writeFlagsXML(e, m_flag, defaults.m_flag, NUM_F, false);
}


// The schedule, the climate conditions, the other interface and the contact condition are written
// as names, not as nested definitions. The name stored here must therefore match the name of the
// definition it refers to.
void BoundaryCond::writeXML(TiXmlElement * parent, bool /*writeCompleteForm*/) const {
	KOR::appendComment(parent, std::string());
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "BoundaryCondition", "name", m_name, std::string());
	e->SetAttribute("type", KeywordList::Keyword("BoundaryCond::condition_t", m_type));
	e->SetAttribute("kind", KeywordList::Keyword("BoundaryCond::kind_t", m_kind));
	writeTextIfGiven(e, "Schedule", m_scheduleName);
	writeParametersXML(e, m_para, nullptr, NUM_P, true);
	writeFlagsXML(e, m_flag, nullptr, NUM_F, true);
	// The name decides whether an output appears and isEnabled() decides its text. A named output
	// that is switched off is written as "false", while one without a name is left out.
	for (int i = 0; i < NUM_O; ++i)
		if (!m_outputs[i].m_name.empty())
			KOR::appendSingleAttributeElement(e, "Output", "name", m_outputs[i].m_name,
											  m_outputs[i].isEnabled() ? "true" : "false");
	writeIntParametersXML(e, m_intPara, nullptr, NUM_IP, true);
	// The index j is both the slot and the climate condition type, so the "type" keyword records
	// which slot a reference belongs to. The references come out in ascending order of type.
	for (int j = 0; j < ClimateCond::NUM_C; ++j)
		writeClimateReference(e, CATEGORY_CC, j, m_ccReferences[j]);
	writeTextIfGiven(e, "OtherInterfaceReference", m_otherInterfaceReference);
	writeTextIfGiven(e, "ContactConditionName", m_contactConditionName);
}


// The value is written without a test for a name, unlike the parameters of the other conditions.
// Number and unit name both come from the IO unit of the parameter and must stay paired, or the
// written number would mean a different value.
void InitialCond::writeXML(TiXmlElement * parent) const {
	KOR::appendComment(parent, std::string());
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "InitialCondition", "name", m_name, std::string());
	e->SetAttribute("type", KeywordList::Keyword("InitialCond::condition_t", m_type));
	writeTextIfGiven(e, "Reference", m_reference);
	// the value is always named "Value", whatever name the condition's parameter has
	KOR::appendParameterElementValue(e, "Value", m_value.m_ioUnit.name(), m_value.valueInIOUnit());
}


void FieldCond::writeXML(TiXmlElement * parent) const {
	KOR::appendComment(parent, std::string());
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "FieldCondition", "name", m_name, std::string());
	e->SetAttribute("type", KeywordList::Keyword("FieldCond::condition_t", m_type));
	writeTextIfGiven(e, "Schedule", m_scheduleName);
	writeParametersXML(e, m_para, nullptr, NUM_P, true);
	writeIntParametersXML(e, m_intPara, nullptr, NUM_IP, true);
	writeFlagsXML(e, m_flag, nullptr, NUM_F, true);
	// Uses the same slot scheme as the boundary conditions.
	for (int j = 0; j < ClimateCond::NUM_C; ++j)
		writeClimateReference(e, CATEGORY_CC, j, m_ccReferences[j]);
	// Additional climate references lie in an array of their own with their own keyword category.
	// They are written slot by slot and not in a loop, so a further slot needs its own call.
	writeClimateReference(e, "FieldCond::additionalClimate_t", AC_AmbientTemperature,
						  m_additionalCCReferences[AC_AmbientTemperature]);
	writeTextIfGiven(e, "SensorOutputReference", m_sensorOutputReference);
	writeTextIfGiven(e, "OtherInterfaceReference", m_otherInterfaceReference);
}


void ContactCond::writeXML(TiXmlElement * parent) const {
	KOR::appendComment(parent, std::string());
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "ContactCondition", "name", m_name, std::string());
	e->SetAttribute("type", KeywordList::Keyword("ContactCond::condition_t", m_type));
	// NUM_K stands for no kind and has no keyword, so the attribute is left out altogether.
	if (m_kind != NUM_K)
		e->SetAttribute("kind", KeywordList::Keyword("ContactCond::kind_t", m_kind));
	writeParametersXML(e, m_para, nullptr, NUM_P, true);
	writeFlagsXML(e, m_flag, nullptr, NUM_F, true);
	// A function without x values counts as not given. The others are written under the keyword of
	// their index, with x values in "---" and y values in "m".
	for (int i = 0; i < NUM_FUN; ++i)
		if (!m_functions[i].x().empty())
			KOR::appendLinearSplineElement(e, KeywordList::Keyword("ContactCond::function_t", i), "linear",
										   "---", m_functions[i].x(), "m", m_functions[i].y());
	writeTextIfGiven(e, "FoilName", m_foilName);
}

} // namespace VALLORN
