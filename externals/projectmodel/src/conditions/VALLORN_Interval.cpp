/*	A time span of the project. */
#include "VALLORN_Interval.h"

#include <cmath>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Unit.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

// Reads, checks and evaluates a time span whose end is stored either directly or as a length.
// readXML only collects parameters, so an incomplete or contradictory set gets through it and is
// caught by checkParameters. That check belongs before endTime and duration, which compute from
// whatever is stored and decide nothing but which of the two forms applies.
const char * const CATEGORY_PARA = "Interval::para_t";

const char * const MSG_NOT_FINITE			= "Parameter '%1' of the interval is not a finite number.";
const char * const MSG_EXPECTED_PARAMETER	= "Expected element 'KOR:Parameter' in 'Interval' element.";
const char * const MSG_ERROR_READING_PARA	= "%1\nError reading KOR:Parameter element in 'Interval' element.";
const char * const MSG_NO_START				= "Interval has no START parameter (specified or generated).";
const char * const MSG_INVALID_START		= "Interval has an invalid START parameter.";
const char * const MSG_END_AND_DURATION		= "Interval defines both END and DURATION parameter, only one is allowed.";
const char * const MSG_NEGATIVE_DURATION	= "DURATION parameter is negative in interval.";
const char * const MSG_NO_END				= "Interval has neither END nor DURATION parameter.";
const char * const MSG_INVALID_END			= "Invalid end time point defined in interval.";
const char * const MSG_END_BEFORE_START		= "End time point preceedes start time point in interval.";

} // namespace


Interval::Interval() {
	// Start counts as given from the outset, so an element that names only a duration of 7200 s
	// passes the start check and runs from 0 to 7200 s.
	m_para[P_Start] = KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, P_Start), 0, "d");
}


void Interval::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Interval::readXML]";
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		// This test stays outside the try block, so its message goes out without the "Error
		// reading" text added.
		if (c->ValueStr() != "KOR:Parameter")
			throw KOR::Exception(MSG_EXPECTED_PARAMETER, FUNC_ID);
		try {
			std::string name, unit;
			double value = 0;
			readParameterElement(c, name, unit, value);
			setKeywordParameter(m_para, CATEGORY_PARA, name, value, unit, FUNC_ID);
		}
		catch (std::exception & ex) {	// KOR::Exception included: the cause becomes part of one new message
			throw KOR::Exception(KOR::FormatText(MSG_ERROR_READING_PARA).arg(ex.what()), FUNC_ID);
		}
	}
}


void Interval::checkParameters() const {
	const char * const FUNC_ID = "[Interval::checkParameters]";
	const KOR::Parameter & start = m_para[P_Start];
	const KOR::Parameter & end = m_para[P_End];
	const KOR::Parameter & duration = m_para[P_Duration];
	if (start.m_name.empty())
		throw KOR::Exception(MSG_NO_START, FUNC_ID);
	// Must precede the range tests: comparisons with NaN are false, so a NaN value would pass all
	// of them.
	for (const KOR::Parameter * p : { &start, &end, &duration })
		if (!p->m_name.empty() && !std::isfinite(p->m_value))
			throw KOR::Exception(KOR::FormatText(MSG_NOT_FINITE).arg(p->m_name), FUNC_ID);
	if (start.m_value < 0)
		throw KOR::Exception(MSG_INVALID_START, FUNC_ID);
	if (!duration.m_name.empty()) {
		if (!end.m_name.empty())
			throw KOR::Exception(MSG_END_AND_DURATION, FUNC_ID);
		if (duration.m_value < 0)
			throw KOR::Exception(MSG_NEGATIVE_DURATION, FUNC_ID);
		// With neither start nor duration negative, the end cannot lie before the start, so the
		// end tests below are not needed. A duration of zero is accepted; Schedule::isActive
		// treats it as open in the last interval.
		return;
	}
	if (end.m_name.empty())
		throw KOR::Exception(MSG_NO_END, FUNC_ID);
	if (end.m_value < 0)
		throw KOR::Exception(MSG_INVALID_END, FUNC_ID);
	// Equal start and end are allowed and give an interval of length zero.
	if (start.m_value > end.m_value)
		throw KOR::Exception(MSG_END_BEFORE_START, FUNC_ID);
}


double Interval::endTime() const {
	// Duration wins over End. This matters after setStartAndDuration, which may leave an older End
	// in place. Start 3600 and Duration 1800 give 5400.
	if (!m_para[P_Duration].m_name.empty())
		return m_para[P_Start].m_value + m_para[P_Duration].m_value;
	return m_para[P_End].m_value;
}


double Interval::duration() const {
	return endTime() - m_para[P_Start].m_value;
}


void Interval::setStartAndDuration(double start, double duration, const KOR::Unit & unit) {
	m_para[P_Start].set(KeywordList::Keyword(CATEGORY_PARA, P_Start), start, unit);
	m_para[P_Duration].set(KeywordList::Keyword(CATEGORY_PARA, P_Duration), duration, unit);
}


bool Interval::operator!=(const Interval & other) const {
	// Compares the parameters as stored, not the span they describe: 0 to 60 s written with End
	// differs from the same span written with Duration.
	for (int i = 0; i < NUM_P; ++i)
		if (m_para[i] != other.m_para[i])
			return true;
	return false;
}

} // namespace VALLORN
