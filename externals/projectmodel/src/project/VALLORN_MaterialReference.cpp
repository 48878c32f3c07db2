/*	One entry of the project's Materials section. */
#include "VALLORN_MaterialReference.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"

#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// Reads one material reference from its XML element: name, colour and hatch code from attributes,
// the file path from the element text. Members are assigned one after the other, so a failing
// attribute leaves the earlier ones already changed and the path untouched.
const char * const MSG_INVALID_COLOR		= "Error decoding color from string '%1'.";
const char * const MSG_INVALID_HATCH_CODE	= "Error decoding hatch code from string '%1'.";

} // namespace


void MaterialReference::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[MaterialReference::readXML]";

	const char * attrib = element->Attribute("name");
	// A missing name resets the member, whereas a missing colour or hatch code keeps its previous
	// value. The null test is needed because a string cannot be built from a null pointer.
	m_name = (attrib != nullptr) ? attrib : "";

	attrib = element->Attribute("color");
	if (attrib != nullptr) {
		try {
			m_color = KOR::Color::fromHtml(attrib);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_COLOR).arg(attrib), FUNC_ID);
		}
	}

	attrib = element->Attribute("hatchCode");
	if (attrib != nullptr) {
		try {
			m_hatchCode = KOR::string2val<int>(attrib);
		}
		catch (KOR::Exception &) {
			// the conversion's own text adds nothing to the attribute text
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_HATCH_CODE).arg(attrib), FUNC_ID);
		}
	}

	m_filePath = KOR::Path(xmlElementText(element));
}

} // namespace VALLORN
