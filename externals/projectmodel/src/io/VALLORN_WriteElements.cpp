/*	Writers of the parts that the section writers of the project file share. */
#include "VALLORN_WriteElements.h"

#include <tinyxml.h>

#include "KOR_Flag.h"
#include "KOR_IntegerParameter.h"
#include "KOR_Parameter.h"
#include "KOR_XMLHelpers.h"

#include "VALLORN_KeywordList.h"

namespace VALLORN {

namespace {

/*! Writes the given entries of the array that are to be written in the form (see writeParametersXML()). */
template <typename T, typename W>
void writeEntries(TiXmlNode * parent, const T * entries, const T * defaults, int n, bool writeCompleteForm, W write) {
	// Index order gives the elements a stable sequence in the file. The entry and its default are
	// matched by index alone, so both arrays need the same layout and at least n entries.
	for (int i = 0; i < n; ++i) {
		if (entries[i].m_name.empty())
			continue;
		// Equality is expressed through operator!=, the only comparison that T has to offer. The
		// complete form, or a null defaults array, bypasses the comparison.
		if (defaults != nullptr && !writeCompleteForm && !(entries[i] != defaults[i]))
			continue;
		write(parent, entries[i]);
	}
}

} // namespace


void writeParameterXML(TiXmlNode * parent, const KOR::Parameter & para) {
	// Unit name and number both come from the input/output unit. Writing m_value here would pair a
	// base-unit number with the wrong unit.
	KOR::appendParameterElementValue(parent, para.m_name, para.m_ioUnit.name(), para.valueInIOUnit());
}


void writeIntParameterXML(TiXmlNode * parent, const KOR::IntegerParameter & para) {
	KOR::appendParameterElement(parent, para.m_name, std::string(), para.m_value, true);
}


void writeFlagXML(TiXmlNode * parent, const KOR::Flag & flag) {
	KOR::appendSingleAttributeElement(parent, "KOR:Flag", "name", flag.m_name, flag.isEnabled() ? "true" : "false");
}


void writeParametersXML(TiXmlNode * parent, const KOR::Parameter * paras, const KOR::Parameter * defaults, int n,
						bool writeCompleteForm)
{
	// T is deduced from both array arguments; a nullptr passed by the caller already has the type
	// const KOR::Parameter * here, so the deduction still works.
	writeEntries(parent, paras, defaults, n, writeCompleteForm, writeParameterXML);
}


void writeIntParametersXML(TiXmlNode * parent, const KOR::IntegerParameter * paras, const KOR::IntegerParameter * defaults,
						   int n, bool writeCompleteForm)
{
	writeEntries(parent, paras, defaults, n, writeCompleteForm, writeIntParameterXML);
}


void writeFlagsXML(TiXmlNode * parent, const KOR::Flag * flags, const KOR::Flag * defaults, int n, bool writeCompleteForm) {
	writeEntries(parent, flags, defaults, n, writeCompleteForm, writeFlagXML);
}


TiXmlElement * writeKeywordElementXML(TiXmlNode * parent, const char * elementName, const char * category, int index) {
	// The keyword is looked up before the append call runs, so an index without keyword throws
	// while parent is still unchanged.
	return KOR::appendSingleAttributeElement(parent, elementName, nullptr, std::string(),
											 KeywordList::Keyword(category, index));
}


TiXmlElement * beginSectionXML(TiXmlNode * parent, const char * comment, const char * elementName) {
	// Nodes are appended at the end of parent, so the comment must go in first to stand above its
	// section.
	if (comment != nullptr)
		KOR::appendComment(parent, comment);
	return KOR::appendSingleAttributeElement(parent, elementName, nullptr, std::string(), std::string());
}

} // namespace VALLORN
