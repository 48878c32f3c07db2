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

#include "VALLORN_KeywordList.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const MSG_INVALID_INTPARA	= "Invalid parameter value for '%1' property.";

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
