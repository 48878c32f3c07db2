/*	Readers of the keyword-indexed parts of condition and section elements. */
#include "VALLORN_KeywordElements.h"

#include <locale>
#include <sstream>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_Flag.h"
#include "KOR_FormatText.h"
#include "KOR_UnitDimension.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"

#include "VALLORN_KeywordList.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const MSG_INVALID_INTPARA	= "Invalid parameter value for '%1' property.";
const char * const MSG_DIFFERENCE_WITH_OFFSET = "Parameter '%1' is a temperature difference and must be given in %2, "
	"not in %3 (%4 %3 would be taken as the temperature %5 %2).";

/*! The keywords whose values are differences or shifts of a temperature (an amplitude, a shift
	added to tabulated data, a control band): a unit with a zero point of its own (C) cannot
	express them, since its conversion adds the offset of the zero point.
*/
struct DifferenceKeyword { const char * category; const char * keyword; };
const DifferenceKeyword DIFFERENCE_KEYWORDS[] = {
	{ "ClimateCond::para_t", "Amplitude1" },
	{ "ClimateCond::para_t", "Amplitude2" },
	{ "ClimateCond::para_t", "ShiftValue" },
	{ "FieldCond::para_t", "LimitDeltaT" },
};

/*! Throws when a difference keyword comes in a unit that converts with an offset. */
void requireDifferenceUnit(const char * category, const std::string & keyword, double value, const std::string & unit,
						   const char * funcId)
{
	bool difference = false;
	for (const DifferenceKeyword & k : DIFFERENCE_KEYWORDS)
		difference = difference || (keyword == k.keyword && std::string(category) == k.category);
	if (!difference || unit.empty())
		return;
	const KOR::Unit from(unit);
	const KOR::Unit base(from.baseUnitIndex());
	double zero = 0;
	KOR::UnitList::instance().convert(from, base, zero);
	if (zero == 0)
		return;
	double taken = value;
	KOR::UnitList::instance().convert(from, base, taken);
	throw KOR::Exception(KOR::FormatText(MSG_DIFFERENCE_WITH_OFFSET).arg(keyword).arg(base.name()).arg(unit)
						 .arg(value).arg(taken), funcId);
}

} // namespace


const char * requiredAttribute(const TiXmlElement * element, const char * attribName,
							   const char * missingMsg, const char * funcId)
{
	const char * attrib = element->Attribute(attribName);
	if (attrib == nullptr)
		throw KOR::Exception(missingMsg, funcId);
	return attrib;
}


void setKeywordParameter(KOR::Parameter * paras, const char * category, const std::string & name,
						 double value, const std::string & unit, const char * funcId)
{
	const int idx = KeywordList::Enumeration(category, name);
	// a unit of another dimension than the keyword's would be taken for a value it is not
	KOR::requireUnitDimension(KeywordList::Keyword(category, idx), unit, KeywordList::Unit(category, idx), funcId);
	requireDifferenceUnit(category, KeywordList::Keyword(category, idx), value, unit, funcId);
	setParameterFromElement(paras[idx], KeywordList::Keyword(category, idx), value, unit, funcId);
}


void readKeywordParameter(const TiXmlElement * element, const char * category, KOR::Parameter * paras,
						  const char * funcId)
{
	std::string name, unit;
	double value = 0;
	readParameterElement(element, name, unit, value);
	setKeywordParameter(paras, category, name, value, unit, funcId);
}


void setKeywordFlag(KOR::Flag * flags, const char * category, const std::string & name, const std::string & text) {
	const int idx = KeywordList::Enumeration(category, name);
	flags[idx].set(KeywordList::Keyword(category, idx), text);
}


void readKeywordFlag(const TiXmlElement * element, const char * category, KOR::Flag * flags) {
	std::string name, text;
	xmlAttributeText(element, "name", false, name, text);
	setKeywordFlag(flags, category, name, text);
}


void readKeywordIntParameter(const TiXmlElement * element, const char * category, KOR::IntegerParameter * intParas,
							 const char * funcId)
{
	const std::string & tag = element->ValueStr();
	std::istringstream strm(xmlElementText(element));
	strm.imbue(std::locale::classic());
	int value = 0;
	if (!(strm >> value))
		throw KOR::Exception(KOR::FormatText(MSG_INVALID_INTPARA).arg(tag), funcId);
	const int idx = KeywordList::Enumeration(category, tag);
	intParas[idx].set(KeywordList::Keyword(category, idx), value);
}

} // namespace VALLORN
