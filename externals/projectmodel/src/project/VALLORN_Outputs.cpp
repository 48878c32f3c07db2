/*	The Outputs section: reading and checks. */
#include "VALLORN_Outputs.h"

#include <sstream>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_UnitDimension.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_ReadRangeXML.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const MSG_READING_GRIDS		= "Error reading output grids.";
const char * const MSG_READING_FILES		= "Error reading output files.";
const char * const MSG_UNKNOWN_PARAMETER	= "Unknown KOR Parameter tag with name '%1' in Outputs element.";
const char * const MSG_NOT_A_TIME_UNIT		= "Unit '%1' in 'Outputs' section is not a time unit.";
const char * const MSG_UNKNOWN_UNIT			= "Unknown unit '%1' in 'Outputs' section.";
const char * const MSG_UNKNOWN_FLAG			= "Unknown flag '%1' in 'Outputs' section.";
const char * const MSG_INVALID_INTEGER		= "Invalid parameter value for '%1' property.";
const char * const MSG_READING_OUTPUTS		= "Error reading Outputs element.";
const char * const MSG_INVALID_OUTPUTS		= "Outputs have invalid parameters.";

const char * const CATEGORY_PARA			= "Outputs::para_t";
const char * const CATEGORY_INTPARA			= "Outputs::intpara_t";

/*! Checks that a given parameter lies within [low, high] in unit (both bounds included). */
void checkRange(const KOR::Parameter & p, double low, double high, const char * unit) {
	// The method names describe the role of p: it must be an upper bound of low, then a lower
	// bound of high. Giving the bounds a unit makes them comparable with p, whose value is held in
	// base units.
	p.checkIfValueIsUpperBound(KOR::Parameter(p.m_name, low, unit), true);
	p.checkIfValueIsLowerBound(KOR::Parameter(p.m_name, high, unit), true);
}

} // namespace


// These defaults also decide what is written, because writeXML() compares the section with a
// default-constructed one. Changing a value here changes which projects omit it.
Outputs::Outputs() :
	timeUnit("h")
{
	para[P_MaximumHygricRH].set(KeywordList::Keyword(CATEGORY_PARA, P_MaximumHygricRH), std::string("95 %"));
	intPara[IP_AsciiPrecision].set(KeywordList::Keyword(CATEGORY_INTPARA, IP_AsciiPrecision), -1);
}


// Children may come in any order. The definitions are not linked to their grids here; call
// assignGrid() on each once the grid list has its final size, since the links point into that
// list.
void Outputs::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Outputs::readXML]";
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & cName = c->ValueStr();
			if (cName == "OutputGrids") {
				try {
					read_range_XML(c->FirstChildElement(), grids);
				}
				catch (KOR::Exception & ex) {
					throw KOR::Exception(ex, MSG_READING_GRIDS, FUNC_ID);
				}
			}
			else if (cName == "OutputFiles") {
				try {
					read_range_XML(c->FirstChildElement(), files);
				}
				catch (KOR::Exception & ex) {
					// Adds the list as context; the outer handler then puts the section message on
					// top.
					throw KOR::Exception(ex, MSG_READING_FILES, FUNC_ID);
				}
			}
			else if (cName == "KOR:Parameter") {
				std::string name, unit;
				double value;
				readParameterElement(c, name, unit, value);
				int idx;
				try {
					idx = KeywordList::Enumeration(CATEGORY_PARA, name);
				}
				catch (KOR::Exception & ex) {
					// An unknown name ends the reading here, so idx is a valid index into para
					// below.
					throw KOR::Exception(ex, KOR::FormatText(MSG_UNKNOWN_PARAMETER).arg(name), FUNC_ID);
				}
				const std::string keyword = KeywordList::Keyword(CATEGORY_PARA, idx);
				// A value without a unit is stored as it stands and must already be in the base
				// unit: a reference temperature of 20 C has to be given as 293.15.
				if (unit.empty())
					para[idx].set(keyword, value);
				else {
					// The dimension is checked before anything is stored, so a unit of another
					// quantity leaves the parameter untouched.
					KOR::requireUnitDimension(keyword, unit, KeywordList::Unit(CATEGORY_PARA, idx), FUNC_ID);
					setParameterFromElement(para[idx], keyword, value, unit, FUNC_ID);
				}
			}
			else if (cName == "KOR:Unit") {
				std::string name, text;
				xmlAttributeText(c, "name", false, name, text);
				if (name != "TimeUnit")
					throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_UNIT).arg(name), FUNC_ID);
				const KOR::Unit u(text);
				// Comparing base units admits every unit that reduces to seconds, such as "h" or
				// "d". The member is assigned only after this test and keeps its former value on
				// failure.
				if (u.baseUnitIndex() != KOR::Unit("s").baseUnitIndex())
					throw KOR::Exception(KOR::FormatText(MSG_NOT_A_TIME_UNIT).arg(text), FUNC_ID);
				timeUnit = u;
			}
			else if (cName == "KOR:Flag") {
				std::string name, text;
				xmlAttributeText(c, "name", false, name, text);
				if (name != "BinaryFormat")
					throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_FLAG).arg(name), FUNC_ID);
				binaryFormat.set(name, text);
			}
			else if (KeywordList::HasKeyword(CATEGORY_INTPARA, cName)) {
				std::stringstream strm(xmlElementText(c));
				int val;
				// Extraction fails for text that does not begin with a number and for a value
				// outside the range of int.
				if (!(strm >> val))
					throw KOR::Exception(KOR::FormatText(MSG_INVALID_INTEGER).arg(cName), FUNC_ID);
				intPara[KeywordList::Enumeration(CATEGORY_INTPARA, cName)].set(cName, val);
			}
			// any other element is ignored
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READING_OUTPUTS, FUNC_ID);
	}
}


// Stops at the first violation. An empty name marks a parameter as not given, and its range is
// then not tested.
void Outputs::checkParameters() const {
	const char * const FUNC_ID = "[Outputs::checkParameters]";
	try {
		if (!para[P_MaximumHygricRH].m_name.empty())
			checkRange(para[P_MaximumHygricRH], 0, 100, "%");
		if (!para[P_HygricExpansionRHRef].m_name.empty())
			checkRange(para[P_HygricExpansionRHRef], 0, 100, "%");
		// the reference temperature is bounded in C: a range of 0 to 100 K would reject every
		// realistic reference (20 C is 293.15 K)
		if (!para[P_ThermalExpansionTRef].m_name.empty())
			checkRange(para[P_ThermalExpansionTRef], 0, 100, "C");
		// Grids are checked in file order, and this is also where warnings about ignored start
		// times appear. Run it before the intervals are completed with setupIntervals().
		for (const OutputGrid & g : grids)
			g.checkParameters();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_OUTPUTS, FUNC_ID);
	}
}

} // namespace VALLORN
