/*	Writers of the parts that the section writers of the project file share. */
#include "VALLORN_WriteElements.h"

#include <tinyxml.h>

#include "KOR_Flag.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"
#include "KOR_XMLHelpers.h"

#include "VALLORN_KeywordList.h"

namespace VALLORN {

// Unit name and number must both belong to the input/output unit. The number held internally is in
// the base unit: 50 % is held as 0.5, and writing that next to "%" would be read back as 0.5 %.
void writeParameterXML(TiXmlNode * parent, const KOR::Parameter & para) {
	KOR::appendParameterElementValue(parent, para.m_name, para.m_ioUnit.name(), para.valueInIOUnit());
}


// Integer parameters carry no unit, hence the empty unit text.
void writeIntParameterXML(TiXmlNode * parent, const KOR::IntegerParameter & para) {
	KOR::appendParameterElement(parent, para.m_name, std::string(), para.m_value, true);
}


void writeFlagXML(TiXmlNode * parent, const KOR::Flag & flag) {
	KOR::appendSingleAttributeElement(parent, "KOR:Flag", "name", flag.m_name, flag.isEnabled() ? "true" : "false");
}


// Writes the keyword as element text, so the file does not depend on the numeric values of the
// enumeration.
TiXmlElement * writeKeywordElementXML(TiXmlNode * parent, const char * elementName, const char * category, int index) {
	return KOR::appendSingleAttributeElement(parent, elementName, nullptr, std::string(),
											 KeywordList::Keyword(category, index));
}


// The comment is appended first so that it stands above its element; a null comment is left out.
TiXmlElement * beginSectionXML(TiXmlNode * parent, const char * comment, const char * elementName) {
	if (comment != nullptr)
		KOR::appendComment(parent, comment);
	return KOR::appendSingleAttributeElement(parent, elementName, nullptr, std::string(), std::string());
}

} // namespace VALLORN
