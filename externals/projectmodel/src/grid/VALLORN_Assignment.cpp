/*	Reading and checking assignments. */
#include "VALLORN_Assignment.h"

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"

#include "VALLORN_Disc.h"
#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// Fills an assignment from its XML element and, as a separate step, tests whether it fits a grid.
// readXML settles type and location first, because their combination is restricted, and then hands
// each child element to the branch for its tag; it knows nothing of the grid. checkParameters
// needs the Disc, and there the location decides whether the point or the range is tested. Fields
// whose child element is absent keep the values they had before.
const char * const MSG_NO_TYPE				= "Expected 'type' attribute in Assignment.";
const char * const MSG_INVALID_TYPE			= "Invalid value for 'type' attribute in Assignment.";
const char * const MSG_NO_LOCATION			= "Expected 'location' attribute in Assignment.";
const char * const MSG_INVALID_LOCATION		= "Invalid value for 'location' attribute in Assignment.";
const char * const MSG_LOCATION_FOR_TYPE	= "Invalid location for assignment of type '%1'.";
const char * const MSG_UNKNOWN_TAG			= "Unknown XML tag with name '%1' in Assignment element.";
const char * const MSG_READING_ELEMENT		= "Error reading element '%1' in Assignment element.";
const char * const MSG_READING_ELEMENT_STD	= "%1\nError reading element '%2 in Assignment element.";
const char * const MSG_INVALID_X			= "Invalid x-coordinate.";
const char * const MSG_INVALID_Y			= "Invalid y-coordinate.";
const char * const MSG_INVALID_Z			= "Invalid z-coordinate.";
const char * const MSG_INVALID_LEFT			= "Invalid attribute 'left' in Range.";
const char * const MSG_INVALID_RIGHT		= "Invalid attribute 'right' in Range.";
const char * const MSG_INVALID_BOTTOM		= "Invalid attribute 'bottom' in Range.";
const char * const MSG_INVALID_TOP			= "Invalid attribute 'top' in Range.";
const char * const MSG_INVALID_BACK			= "Invalid attribute 'back' in Range.";
const char * const MSG_INVALID_FRONT		= "Invalid attribute 'front' in Range.";
const char * const MSG_INVALID_ASSIGNMENT	= "Assignment with name '%1' and range '%2' has invalid parameters.";

} // namespace


void Assignment::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Assignment::readXML]";

	const char * attrib = requiredAttribute(element, "type", MSG_NO_TYPE, FUNC_ID);
	try {
		m_type = static_cast<type_t>(KeywordList::Enumeration("Assignment::type_t", attrib));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_TYPE, FUNC_ID);
	}

	attrib = element->Attribute("location");
	if (attrib == nullptr)
		throw KOR::Exception(MSG_NO_LOCATION, FUNC_ID);
	try {
		// Needs m_type, so the type has to be read first. The combination test sits inside the try
		// block, which puts its error beneath the general message about the 'location' attribute.
		m_location = static_cast<location_t>(KeywordList::Enumeration("Assignment::location_t", attrib));
		// interfaces and contact conditions act on faces, never on whole cells
		if ((m_type == AT_Interface || m_type == AT_ContactCondition) && m_location == AL_Element)
			throw KOR::Exception(KOR::FormatText(MSG_LOCATION_FOR_TYPE)
								 .arg(KeywordList::Keyword("Assignment::type_t", m_type)), FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_INVALID_LOCATION, FUNC_ID);
	}

	// Errors thrown in the handler, including the one for an unknown tag, get the element name
	// added by readChildElements, so the branches need no try block of their own.
	readChildElements(element, MSG_READING_ELEMENT, MSG_READING_ELEMENT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & cName) {
		if (cName == "Reference")
			m_reference = xmlElementText(c);
		else if (cName == "AssignmentName" || cName == "Name")
			m_name = xmlElementText(c);
		else if (cName == "Range")
			m_range.readXML(c);
		else if (cName == "KOR:Point3D") {
			// The reader also delivers an id and a hint, which are not kept. Reading into locals
			// leaves the stored point unchanged if the element turns out to be faulty.
			unsigned int id;
			std::string hint;
			double x, y, z;
			readPoint3DElement(c, id, hint, x, y, z);
			m_x = x;
			m_y = y;
			m_z = z;
		}
		else if (cName == "Mapping")
			m_anisotropyInitType = static_cast<AnisotropyInitType>(
				KeywordList::Enumeration("Assignment::AnisotropyInitType", xmlElementText(c)));
		else if (cName == "DirectionRotationMatrix") {
			for (const TiXmlElement * m = c->FirstChildElement(); m != nullptr; m = m->NextSiblingElement()) {
				const char * idText = m->Attribute("elementID");
				// Building a std::string from a null pointer is undefined, so a missing attribute
				// is converted as empty text.
				int elementId = KOR::string2val<int>(idText != nullptr ? std::string(idText) : std::string());
				// The matrix is read completely before the map is touched, so a failed read adds
				// no entry. A repeated element id replaces the earlier matrix.
				RotationMatrix mat;
				mat.read(xmlElementText(m));
				m_rotationMatrices[elementId] = mat;
			}
		}
		else
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(cName), FUNC_ID);
	});
}


void Assignment::checkParameters(const Disc & disc) const {
	const char * const FUNC_ID = "[Assignment::checkParameters]";
	try {
		// Only one of the two descriptions is in use: the range of a Coordinate assignment is not
		// examined, nor is the point of any other.
		if (m_location == AL_Coordinate) {
			if (m_x < 0)
				throw KOR::Exception(MSG_INVALID_X, FUNC_ID);
			if (m_y < 0)
				throw KOR::Exception(MSG_INVALID_Y, FUNC_ID);
			if (m_z < 0)
				throw KOR::Exception(MSG_INVALID_Z, FUNC_ID);
		}
		else {
			// Side locations are tested like whole cells, since their range also holds cell
			// indices and the location merely picks the side. Indices count from 0: with 10 x
			// steps, 9 is the largest valid one and 10 is refused. A direction without steps
			// refuses every index.
			const std::size_t nx = disc.m_xSteps.size();
			const std::size_t ny = disc.m_ySteps.size();
			const std::size_t nz = disc.m_zSteps.size();
			if (m_range.m_left >= nx)
				throw KOR::Exception(MSG_INVALID_LEFT, FUNC_ID);
			if (m_range.m_right >= nx)
				throw KOR::Exception(MSG_INVALID_RIGHT, FUNC_ID);
			if (m_range.m_bottom >= ny)
				throw KOR::Exception(MSG_INVALID_BOTTOM, FUNC_ID);
			if (m_range.m_top >= ny)
				throw KOR::Exception(MSG_INVALID_TOP, FUNC_ID);
			if (m_range.m_back >= nz)
				throw KOR::Exception(MSG_INVALID_BACK, FUNC_ID);
			if (m_range.m_front >= nz)
				throw KOR::Exception(MSG_INVALID_FRONT, FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_ASSIGNMENT).arg(m_reference).arg(m_range.encodedString()),
							 FUNC_ID);
	}
}


std::string Assignment::locationDescription() const {
	std::string text = m_range.toString();
	// The bounds keep an unset or out-of-range location from being looked up as a keyword. A
	// Coordinate assignment gets its keyword too, but behind the range text, not the point.
	if (m_location != AL_Element && m_location >= 0 && m_location < NUM_AL)
		text += std::string(" : ") + KeywordList::Keyword("Assignment::location_t", m_location);
	return text;
}

} // namespace VALLORN
