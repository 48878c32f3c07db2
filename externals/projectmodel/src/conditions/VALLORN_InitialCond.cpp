/*	Initial conditions: the starting value of one state quantity. */
#include "VALLORN_InitialCond.h"

#include <cmath>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_UnitDimension.h"
#include "KOR_MessageHandler.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const CATEGORY_CONDITION	= "InitialCond::condition_t";

/*! Name under which the value parameter is stored. */
const char * const VALUE_PARAMETER_NAME = "Value";

const char * const MSG_EXPECTED_NAME	= "Expected 'name' attribute in InitialCondition.";
const char * const MSG_EXPECTED_TYPE	= "Expected 'type' attribute in InitialCondition.";
const char * const MSG_UNEXPECTED_NAME	= "Expected KOR:Parameter xml-tag with name 'Value', but name was '%1'.";
const char * const MSG_UNKNOWN_TAG		= "Unknown XML tag with name '%1' in InitialCondition element.";
const char * const MSG_ERROR_READING	= "Error reading InitialCondition element '%1'.";

const char * const MSG_NO_VALUE			= "Initial condition '%1' does not have a value.";
const char * const MSG_TEMPERATURE_LOW	= "Initial condition '%1' has probably an invalid temperature (<= -50 C).";
const char * const MSG_TEMPERATURE_HIGH	= "Initial condition '%1' has probably an invalid temperature (>= 100 C).";
const char * const MSG_VOLUMETRIC		= "Initial condition '%1' has an invalid volumetric content (< 0 m3/m3).";
const char * const MSG_MASS_BY_MASS		= "Initial condition '%1' has an invalid mass content (< 0 kg/kg).";
const char * const MSG_RH_NEGATIVE		= "Initial condition '%1' has an invalid relative humidity (< 0 %%).";
const char * const MSG_BELOW_ABSOLUTE_ZERO	= "Initial condition '%1' has a temperature below absolute zero (%2 K).";
const char * const MSG_NOT_FINITE			= "Initial condition '%1' has a value that is not a finite number.";
const char * const MSG_TEMPERATURE_IMPLAUSIBLE	= "Initial condition '%1' has a temperature of %2 C, outside the range of "
												  "air temperatures from %3 to %4 C.";
const char * const MSG_RH_ABOVE_ONE		= "Initial condition '%1' has an invalid relative humidity (> 100 %%).";
const char * const MSG_PC				= "Initial condition '%1' has an invalid capillary pressure (>= 0 Pa).";
const char * const MSG_MASS_DENSITY		= "Initial condition '%1' has an invalid mass density (< 0 kg/m3).";
const char * const MSG_NO_TYPE			= "Initial condition '%1' does not have a valid condition type.";

/*! -50 C in K as double arithmetic gives it (273.15 - 50 = 223.14999999999998). */
const double TEMPERATURE_LOW_LIMIT = 273.15 - 50;
/*! 100 C in K. */
const double TEMPERATURE_HIGH_LIMIT = 373.15;
/*! The plausible air temperatures of the climate data, in C: a construction does not start
	outside them, and the material functions are not made for such states (1e6 C ran to the
	end with the surfaces shown at the upper temperature limit).
*/
const double PLAUSIBLE_TEMPERATURE_MIN = -100;
const double PLAUSIBLE_TEMPERATURE_MAX = 100;
/*! 0 C in K. */
const double ZERO_CELSIUS = 273.15;
/*! Verbosity level of the warnings. */
const int WARNING_LEVEL = 1;

} // namespace


void InitialCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[InitialCond::readXML]";

	m_name = requiredAttribute(element, "name", MSG_EXPECTED_NAME, FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration(CATEGORY_CONDITION,
								requiredAttribute(element, "type", MSG_EXPECTED_TYPE, FUNC_ID)));

	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string & tag = c->ValueStr();
			if (tag == "Reference") {
				m_reference = xmlElementText(c);
			}
			else if (tag == "KOR:Parameter") {
				std::string name, unit;
				double value = 0;
				readParameterElement(c, name, unit, value);
				if (name != VALUE_PARAMETER_NAME)
					KOR::message(KOR::FormatText(MSG_UNEXPECTED_NAME).arg(name), KOR::MSG_WARNING, FUNC_ID, WARNING_LEVEL);
				// the value is one of the condition's quantity
				KOR::requireUnitDimension(VALUE_PARAMETER_NAME, unit, KeywordList::Unit(CATEGORY_CONDITION, m_type), FUNC_ID);
				setParameterFromElement(m_value, VALUE_PARAMETER_NAME, value, unit, FUNC_ID);
			}
			else {
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(tag), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_ERROR_READING).arg(m_name), FUNC_ID);
	}
}


void InitialCond::checkParameters() const {
	const char * const FUNC_ID = "[InitialCond::checkParameters]";
	auto fail = [&](const char * msg) {
		throw KOR::Exception(KOR::FormatText(msg).arg(m_name), FUNC_ID);
	};

	if (m_value.m_name.empty())
		fail(MSG_NO_VALUE);
	const double v = m_value.m_value;
	if (!std::isfinite(v))
		fail(MSG_NOT_FINITE);
	switch (m_type) {
		case C_Temperature :
			if (v < 0)
				throw KOR::Exception(KOR::FormatText(MSG_BELOW_ABSOLUTE_ZERO).arg(m_name).arg(v), FUNC_ID);
			if (v <= TEMPERATURE_LOW_LIMIT)
				KOR::message(KOR::FormatText(MSG_TEMPERATURE_LOW).arg(m_name), KOR::MSG_WARNING, FUNC_ID, WARNING_LEVEL);
			if (v >= TEMPERATURE_HIGH_LIMIT)
				KOR::message(KOR::FormatText(MSG_TEMPERATURE_HIGH).arg(m_name), KOR::MSG_WARNING, FUNC_ID, WARNING_LEVEL);
			// compared in K, as a value given in C was converted (100 C is 373.15 K and passes)
			if (v < PLAUSIBLE_TEMPERATURE_MIN + ZERO_CELSIUS || v > PLAUSIBLE_TEMPERATURE_MAX + ZERO_CELSIUS)
				throw KOR::Exception(KOR::FormatText(MSG_TEMPERATURE_IMPLAUSIBLE).arg(m_name).arg(v - ZERO_CELSIUS)
					.arg(PLAUSIBLE_TEMPERATURE_MIN).arg(PLAUSIBLE_TEMPERATURE_MAX), FUNC_ID);
			break;
		case C_MoistureContent :
		case C_SolutionContent :
			if (v < 0)
				fail(MSG_VOLUMETRIC);
			break;
		case C_MoistureMassByMass :
			if (v < 0)
				fail(MSG_MASS_BY_MASS);
			break;
		case C_RelativeHumidity :
			if (v < 0)
				fail(MSG_RH_NEGATIVE);
			if (v > 1)
				fail(MSG_RH_ABOVE_ONE);
			break;
		case C_CapillaryPressure :
			if (v >= 0)
				fail(MSG_PC);
			break;
		case C_MoistureMass :
		case C_VOCMass :
		case C_SolutionMass :
		case C_SaltMass :
			if (v < 0)
				fail(MSG_MASS_DENSITY);
			break;
		case NUM_C :
			fail(MSG_NO_TYPE);
			break;
		default :	// values above the no-type value are not tested
			break;
	}
}

} // namespace VALLORN
