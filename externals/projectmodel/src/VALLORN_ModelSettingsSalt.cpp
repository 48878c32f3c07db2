/*	Settings of the salt transport model in the Init section. */
#include "VALLORN_ModelSettingsSalt.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// Both format messages name the element; the second one also starts with the text of the standard
// exception, which is therefore its first argument.
const char * const MSG_UNKNOWN_ELEMENT		= "Unknown element '%1' in 'ModelSettingsSalt' section.";
const char * const MSG_INVALID_FORMAT		= "Invalid format of xml element '%1' in section 'ModelSettingsSalt'";
const char * const MSG_INVALID_FORMAT_STD	= "%1\nInvalid format of xml element '%2' in section 'ModelSettingsSalt'";

/*! Verbosity level of the unknown-element warnings. */
const int WARNING_LEVEL = 1;

} // namespace


// Reads the child elements in document order. A setting without an element keeps its value, a
// repeated element replaces the earlier one, and an unknown element gives a warning without
// stopping the reading.
void ModelSettingsSalt::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ModelSettingsSalt::readXML]";
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & tag = c->ValueStr();
		try {
			if (tag == "SaltDatabase")
				m_saltDatabase = KOR::Path(xmlElementText(c));
			else if (tag == "SaltSpeciesIDs")
				m_saltSpeciesIDs = xmlElementText(c);
			else
				KOR::message(KOR::FormatText(MSG_UNKNOWN_ELEMENT).arg(tag), KOR::MSG_WARNING, nullptr, WARNING_LEVEL);
		}
		catch (KOR::Exception & ex) {
			// Keeps the caught exception as the cause below the new message.
			throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_FORMAT).arg(tag), FUNC_ID);
		}
		catch (std::exception & ex) {
			// A standard exception is not passed on as a cause, so its text is put into the
			// message.
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_FORMAT_STD).arg(ex.what()).arg(tag), FUNC_ID);
		}
	}
}

} // namespace VALLORN
