/*	Settings of the pollutant (VOC) transport model in the Init section. */
#include "VALLORN_ModelSettingsVOC.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// Reads the pollutant model settings from the child elements of one XML element: database path,
// pollutant ID and material mappings. Unknown tags only give a warning, but a mapping without its
// separator stops the reading with an exception.
const char * const MSG_INVALID_MAPPING		= "Invalid format of value'%1' for 'MaterialMapping' parameter, "
											  "expected == separator.";
const char * const MSG_UNKNOWN_ELEMENT		= "Unknown element '%1' in 'ModelSettingsVOC' section.";
const char * const MSG_INVALID_FORMAT		= "Invalid format of xml element '%1' in section 'ModelSettingsVOC'";
const char * const MSG_INVALID_FORMAT_STD	= "%1\nInvalid format of xml element '%2' in section 'ModelSettingsVOC'";

/*! Separator between material name and data set name of a mapping. */
const char * const MAPPING_SEPARATOR = "==";
/*! Characters trimmed from both sides of a mapping. */
const char * const MAPPING_TRIM_CHARACTERS = " \t\r";

/*! Verbosity level of the unknown-element warnings. */
const int WARNING_LEVEL = 1;

} // namespace


void ModelSettingsVOC::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ModelSettingsVOC::readXML]";
	readChildElements(element, MSG_INVALID_FORMAT, MSG_INVALID_FORMAT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & tag) {
		if (tag == "VOCDatabase") {
			m_vocDatabase = KOR::Path(xmlElementText(c));
		}
		else if (tag == "VOCID") {
			m_vocID = xmlElementText(c);
		}
		else if (tag == "MaterialMapping") {
			const std::string text = xmlElementText(c);
			// Only the first separator splits: "Brick == A==B" is found at position 6 and gives
			// the key "Brick" and the value "A==B".
			const std::size_t pos = text.find(MAPPING_SEPARATOR);
			if (text.size() <= 1 || pos == std::string::npos)
				throw KOR::Exception(KOR::FormatText(MSG_INVALID_MAPPING).arg(text), FUNC_ID);
			std::string key = text.substr(0, pos);
			// The 2 is the length of MAPPING_SEPARATOR and must change with it. If nothing follows
			// the separator, substr starts at the end of the text and the value is empty, which is
			// accepted.
			std::string value = text.substr(pos + 2);
			// Trimming the key matters for the map, as "Brick==X" and "Brick == X" must address
			// the same entry.
			KOR::trimInPlace(key, MAPPING_TRIM_CHARACTERS);
			KOR::trimInPlace(value, MAPPING_TRIM_CHARACTERS);
			m_materialMapping[key] = value;
		}
		else {
			KOR::message(KOR::FormatText(MSG_UNKNOWN_ELEMENT).arg(tag), KOR::MSG_WARNING, nullptr, WARNING_LEVEL);
		}
	});
}

} // namespace VALLORN
