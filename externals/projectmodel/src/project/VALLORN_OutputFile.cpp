/*	Output definitions: reading and the link to their grid. */
#include "VALLORN_OutputFile.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_OutputGrid.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const MSG_MISSING_NAME		= "Missing name attribute in OutputFile definition.";
const char * const MSG_RENAMING			= "Renaming output quantity 'ThermalLoadMediaFlow' -> 'ThermalLoadGroundWaterFlow'.\n";
const char * const MSG_UNKNOWN_TAG		= "Unknown XML tag with name '%1' in OutputFile.";
const char * const MSG_NO_TIMETYPE		= "Missing TimeType element in output definition '%1'.";
const char * const MSG_NO_SPACETYPE		= "Missing SpaceType element in output definition '%1'.";
const char * const MSG_NO_GRID			= "Missing OutputGrid element in output definition '%1'.";
const char * const MSG_READING_FILE		= "Error reading OutputFile data.";
const char * const MSG_GRID_UNDEFINED	= "Output grid '%1' referenced from output file '%2' is not defined.";

/*! Former name of the ground water heat load output. */
const char * const QUANTITY_OLD_NAME	= "ThermalLoadMediaFlow";
const char * const QUANTITY_NEW_NAME	= "ThermalLoadGroundWaterFlow";

} // namespace


// Fields are set while the children are read, so an exception leaves the object partly filled. A
// repeated child replaces the value of the earlier one. Start from a fresh object: the checks
// after the loop only notice a missing element while the fields still hold their initial values.
void OutputFile::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[OutputFile::readXML]";
	m_name = requiredAttribute(element, "name", MSG_MISSING_NAME, FUNC_ID);
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & cName = c->ValueStr();
			if (cName == "Quantity") {
				m_quantity = xmlElementText(c);
				if (m_quantity == QUANTITY_OLD_NAME) {
					KOR::message(MSG_RENAMING, KOR::MSG_WARNING, FUNC_ID, 1);
					m_quantity = QUANTITY_NEW_NAME;
				}
				// The attribute pointer is null when the unit is absent, and a std::string must
				// not be assigned a null pointer.
				const char * unit = c->Attribute("unit");
				if (unit != nullptr)
					m_unit = unit;
			}
			else if (cName == "TimeType")
				m_timeType = static_cast<time_type_t>(KeywordList::Enumeration("OutputFile::time_type_t", xmlElementText(c)));
			else if (cName == "SpaceType")
				m_spaceType = static_cast<space_type_t>(KeywordList::Enumeration("OutputFile::space_type_t", xmlElementText(c)));
			else if (cName == "OutputGrid")
				m_gridName = xmlElementText(c);
			else
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(cName), FUNC_ID);
		}
		// The checks wait until the loop is done, so the children may come in any order. NUM_OTT
		// is the initial value from the class, hence still finding it means that no TimeType was
		// read.
		if (m_timeType == NUM_OTT)
			throw KOR::Exception(KOR::FormatText(MSG_NO_TIMETYPE).arg(m_name), FUNC_ID);
		if (m_spaceType == NUM_OST)
			throw KOR::Exception(KOR::FormatText(MSG_NO_SPACETYPE).arg(m_name), FUNC_ID);
		if (m_gridName.empty())
			throw KOR::Exception(KOR::FormatText(MSG_NO_GRID).arg(m_name), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READING_FILE, FUNC_ID);
	}
}


// With duplicate grid names the first one wins. When no name matches, an earlier link stays as it
// was.
void OutputFile::assignGrid(const std::vector<OutputGrid> & grids) {
	for (const OutputGrid & g : grids) {
		if (g.m_name == m_gridName) {
			// This points into the caller's vector. A copied project section therefore still
			// refers to the grids of its source until assignGrid() is called with its own list.
			m_grid = &g;
			return;
		}
	}
	throw KOR::Exception(KOR::FormatText(MSG_GRID_UNDEFINED).arg(m_gridName).arg(m_name), "[OutputFile::assignGrid]");
}

} // namespace VALLORN
