/*	The Conditions section: reading and checks. */
#include "VALLORN_Conditions.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_ReadRangeXML.h"

namespace VALLORN {

namespace {

const char * const MSG_UNKNOWN_TAG		= "Unknown XML tag '%1' in 'Conditions' section.";
const char * const MSG_READING_LIST		= "Error reading elements in section '%1'.";
const char * const MSG_INVALID			= "Conditions have invalid parameters.";

// Stops at the first entry whose check throws, so later entries of the list stay unchecked; an
// empty list passes.
template <typename T>
void checkAll(const std::vector<T> & list) {
	for (const T & e : list)
		e.checkParameters();
}

} // namespace


// Each child goes through two separate steps, the tag lookup and the reading of its entries. Each
// has its own try block, so an unknown tag and a faulty entry get different messages on top of the
// original error. Lists are not cleared first: two Interfaces elements with 2 and 3 entries leave
// 5 in the vector.
void Conditions::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Conditions::readXML]";
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string cName = c->ValueStr();
		int list;
		try {
			list = KeywordList::Enumeration("Conditions::conditionList_t", cName);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_UNKNOWN_TAG).arg(cName), FUNC_ID);
		}
		try {
			// Null when the list element has no child elements.
			const TiXmlElement * first = c->FirstChildElement();
			switch (list) {
				case CL_Schedules :				read_range_XML(first, schedules); break;
				case CL_Interfaces :			read_range_XML(first, interfaces); break;
				case CL_ClimateConditions :		read_range_XML(first, climateConditions); break;
				case CL_BoundaryConditions :	read_range_XML(first, boundaryConditions); break;
				case CL_InitialConditions :		read_range_XML(first, initialConditions); break;
				case CL_FieldConditions :		read_range_XML(first, fieldConditions); break;
				case CL_ContactConditions :		read_range_XML(first, contactConditions); break;
				default : ; // solution definitions are not read from the file
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_READING_LIST).arg(cName), FUNC_ID);
		}
	}
}


// The order decides which fault is reported when several lists are wrong: a bad contact condition
// hides a bad interface until it is corrected. Schedules take no part in the check.
void Conditions::checkParameters() const {
	try {
		checkAll(contactConditions);
		checkAll(fieldConditions);
		checkAll(initialConditions);
		checkAll(climateConditions);
		checkAll(boundaryConditions);
		checkAll(interfaces);
		checkAll(solutionDefinitions);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID, "[Conditions::checkParameters]");
	}
}

} // namespace VALLORN
