/*	Schedules: switching something on during chosen time intervals. */
#include "VALLORN_Schedule.h"

#include <tinyxml.h>

#include "KOR_Exception.h"

#include "VALLORN_KeywordElements.h"

namespace VALLORN {

namespace {

const char * const MSG_MISSING_NAME		= "Missing attribute 'name' in 'Schedule' element.";
const char * const MSG_MISSING_ENABLED	= "Missing attribute 'enabled' in 'Schedule' element.";
const char * const MSG_EXPECTED_INTERVAL = "Expected element 'Interval' in 'Schedule' element.";

/*! Relative and absolute tolerance of the interval tests, so that a time computed with
	rounding errors still counts as lying on an interval end.
*/
const double TIME_TOLERANCE = 1e-12;
/*! A duration within +-this value counts as zero (an open interval). */
const double ZERO_DURATION = 1e-10;

} // namespace


void Schedule::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Schedule::readXML]";
	m_name = requiredAttribute(element, "name", MSG_MISSING_NAME, FUNC_ID);
	const std::string enabled(requiredAttribute(element, "enabled", MSG_MISSING_ENABLED, FUNC_ID));
	m_enabled = (enabled == "true" || enabled == "1");

	const TiXmlElement * c = element->FirstChildElement();
	if (c == nullptr && m_intervals.empty())
		throw KOR::Exception(MSG_EXPECTED_INTERVAL, FUNC_ID);
	for (; c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() != "Interval")
			throw KOR::Exception(MSG_EXPECTED_INTERVAL, FUNC_ID);
		Interval iv;
		iv.readXML(c);
		m_intervals.push_back(iv);
	}
}


bool Schedule::isActive(double t) const {
	if (!m_enabled)
		return false;
	const double tTol = t * (1 + TIME_TOLERANCE) + TIME_TOLERANCE;
	for (const Interval & iv : m_intervals) {
		const double start = iv.m_para[Interval::P_Start].m_value;
		const double end = iv.endTime();
		if (tTol > start && end * (1 + TIME_TOLERANCE) + TIME_TOLERANCE > t)
			return true;
	}
	if (m_intervals.empty())
		return false;

	// only the last interval can be open: it then stays active for good once started
	const Interval & last = m_intervals.back();
	const KOR::Parameter & duration = last.m_para[Interval::P_Duration];
	if (!duration.m_name.empty() && (duration.m_value < -ZERO_DURATION || duration.m_value > ZERO_DURATION))
		return false;
	if (!last.m_para[Interval::P_End].m_name.empty())
		return false;
	return tTol > last.m_para[Interval::P_Start].m_value;
}

} // namespace VALLORN
