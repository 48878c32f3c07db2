/*	Settings of the salt transport model in the Init section. */
#include "VALLORN_ModelSettingsSalt.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// Reads the salt model settings, a database path and a species text, from the child elements of
// one XML element. Both are stored as found, without checking that the file exists or the species
// are known.
const char * const MSG_UNKNOWN_ELEMENT		= "Unknown element '%1' in 'ModelSettingsSalt' section.";
const char * const MSG_INVALID_FORMAT		= "Invalid format of xml element '%1' in section 'ModelSettingsSalt'";
const char * const MSG_INVALID_FORMAT_STD	= "%1\nInvalid format of xml element '%2' in section 'ModelSettingsSalt'";

/*! Verbosity level of the unknown-element warnings. */
const int WARNING_LEVEL = 1;

} // namespace


void ModelSettingsSalt::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ModelSettingsSalt::readXML]";
	// A missing child leaves its member as it was, and a repeated one overwrites the earlier
	// value. An unknown tag only gives a warning, so the remaining children are still read.
	readChildElements(element, MSG_INVALID_FORMAT, MSG_INVALID_FORMAT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & tag) {
		if (tag == "SaltDatabase")
			m_saltDatabase = KOR::Path(xmlElementText(c));
		else if (tag == "SaltSpeciesIDs")
			m_saltSpeciesIDs = xmlElementText(c);
		else
			KOR::message(KOR::FormatText(MSG_UNKNOWN_ELEMENT).arg(tag), KOR::MSG_WARNING, nullptr, WARNING_LEVEL);
	});
}

} // namespace VALLORN
