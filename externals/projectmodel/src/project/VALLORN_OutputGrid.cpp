/*	Output grids: reading, checks, completion and the output time queries. */
#include "VALLORN_OutputGrid.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_MessageHandler.h"
#include "KOR_Unit.h"

#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"

namespace VALLORN {

namespace {

const char * const MSG_MISSING_NAME			= "Missing name attribute in OutputGrid definition.";
const char * const MSG_UNKNOWN_TAG			= "Unknown XML tag with name '%1' in OutputGrid.";
const char * const MSG_READING_GRID			= "Error reading OutputGrid data.";
const char * const MSG_NO_INTERVALS			= "Output Grid '%1' does not have any intervals.";
const char * const MSG_INVALID_INTERVAL		= "Interval #%1 from Output Grid '%2' has invalid parameters.";
const char * const MSG_START_IGNORED		= "Interval #%1 in output grid '%2' defines a start time '%3' which is ignored. Only the first interval may define a start time.";
const char * const MSG_NO_STEPSIZE			= "Interval #%1 in Output Grid '%2' does not have a STEPSIZE  parameter.";
const char * const MSG_STEPSIZE_NOT_POSITIVE = "STEPSIZE  parameter of interval #%1 in Output Grid '%2' is <= 0 (which is invalid).";

// Serves both as the end of an open last interval and as the answer "no further output".
const double LARGEST_TIME = std::numeric_limits<double>::max();

/*! a lies before b within the grid tolerance. */
inline bool before(double a, double b) {
	// Equal values count as before: for a = b = 0 the test is 0 < 1e-12, which only the absolute
	// term makes true.
	return a < b * (1 + OutputGrid::EPS) + OutputGrid::EPS;
}

/*! True when the start value is other than 0 (a NaN counts as other than 0). */
inline bool startGiven(const Interval & iv) {
	return !(iv.m_para[Interval::P_Start].m_value == 0);
}

} // namespace


void OutputGrid::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[OutputGrid::readXML]";
	m_name = requiredAttribute(element, "name", MSG_MISSING_NAME, FUNC_ID);
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			if (c->ValueStr() != "Interval")
				throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(c->ValueStr()), FUNC_ID);
			// The interval is appended first and filled in place, so a failed read leaves it in
			// the list.
			m_intervals.push_back(Interval());
			m_intervals.back().readXML(c);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_READING_GRID, FUNC_ID);
	}
}


// Call this before setupIntervals(), which writes start times into the later intervals; afterwards
// those would be reported as ignored user input.
void OutputGrid::checkParameters() const {
	const char * const FUNC_ID = "[OutputGrid::checkParameters]";
	if (m_intervals.empty())
		throw KOR::Exception(KOR::FormatText(MSG_NO_INTERVALS).arg(m_name), FUNC_ID);
	for (unsigned int i = 0; i < m_intervals.size(); ++i) {
		const Interval & iv = m_intervals[i];
		const unsigned int p = i + 1;
		try {
			iv.checkParameters();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_INTERVAL).arg(p).arg(m_name), FUNC_ID);
		}
		if (i > 0 && startGiven(iv))
			KOR::message(KOR::FormatText(MSG_START_IGNORED).arg(p).arg(m_name)
						 .arg(iv.m_para[Interval::P_Start].toString(true)), KOR::MSG_WARNING, FUNC_ID, -1);
		const KOR::Parameter & step = iv.m_para[Interval::P_StepSize];
		// An empty parameter name means "not given", which keeps a missing step apart from a step
		// of 0.
		if (step.m_name.empty())
			throw KOR::Exception(KOR::FormatText(MSG_NO_STEPSIZE).arg(p).arg(m_name), FUNC_ID);
		// The negated comparison also rejects NaN, for which every ordered comparison is false.
		if (!(step.m_value > 0))
			throw KOR::Exception(KOR::FormatText(MSG_STEPSIZE_NOT_POSITIVE).arg(p).arg(m_name), FUNC_ID);
	}
}


// Works from front to back, because each start comes from the end of a predecessor that must be
// complete itself.
void OutputGrid::setupIntervals() {
	const char * const FUNC_ID = "[OutputGrid::setupIntervals]";
	const std::size_t n = m_intervals.size();
	if (n == 0)
		return;
	m_intervals[0].checkParameters();
	const std::string startName = KeywordList::Keyword("Interval::para_t", Interval::P_Start);
	for (std::size_t i = 1; i < n; ++i) {
		try {
			m_intervals[i - 1].checkParameters();
		}
		catch (KOR::Exception & ex) {
			// The failed interval has index i - 1, so i is its position counted from 1.
			throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_INTERVAL).arg(static_cast<unsigned int>(i)).arg(m_name), FUNC_ID);
		}
		Interval & iv = m_intervals[i];
		// The warning has to come before the assignment below, since it prints the start value
		// that is about to be overwritten.
		if (startGiven(iv))
			KOR::message(KOR::FormatText(MSG_START_IGNORED).arg(static_cast<unsigned int>(i + 1)).arg(m_name)
						 .arg(iv.m_para[Interval::P_Start].toString(true)), KOR::MSG_WARNING, FUNC_ID, -1);
		iv.m_para[Interval::P_Start].set(startName, m_intervals[i - 1].endTime(), KOR::Unit("s"));
	}
	Interval & last = m_intervals.back();
	KOR::Parameter & duration = last.m_para[Interval::P_Duration];
	// A duration of 0 stands for an open end. Clearing it lets the next test treat it like a
	// missing one, while a given END stays in force.
	if (!duration.m_name.empty() && duration.m_value == 0)
		duration.clear();
	if (duration.m_name.empty() && last.m_para[Interval::P_End].m_name.empty())
		last.m_para[Interval::P_End].set(KeywordList::Keyword("Interval::para_t", Interval::P_End),
										 LARGEST_TIME, KOR::Unit("s"));
}


// Expects chained intervals in time order. With a first interval from 0 to 100 in steps of 30, t =
// 90 leads to 120, which is past the end; the search moves on and returns 100, the start of the
// second interval.
double OutputGrid::nextOutputTime(double t) const {
	for (const Interval & iv : m_intervals) {
		const double S = iv.m_para[Interval::P_Start].m_value;
		const double E = iv.endTime();
		const double D = iv.m_para[Interval::P_StepSize].m_value;
		if (before(S, t) && before(t, E)) {
			// without a positive step the interval has no output points (an unchecked grid
			// must not hang the run)
			if (!(D > 0))
				continue;
			// Rounding can place this candidate on t itself. For S = 0, D = 0.1 and t = 0.3 the
			// quotient is just below 3, so k = 3 and c is about 0.3; the loop below then moves on
			// to 0.4. A t just under S starts at S and is moved on in the same way.
			double k = (t < S) ? 0 : std::floor((t - S) / D) + 1;
			double c = S + k * D;
			const double limit = t * (1 + EPS) + EPS;
			bool stalled = false;
			while (c < limit) {
				// Adding D may leave c unchanged, as with 1e17 + 1 in double precision, and the
				// loop would then never end.
				const double next = c + D;
				if (next == c) {	// step below the resolution of c
					stalled = true;
					break;
				}
				c = next;
			}
			if (stalled)
				continue;
			if (E > c)
				return c;
			// Rounding may put the last point just past the end: with D = 0.1, E = 0.3 and t =
			// 0.2, c is 0.30000000000000004. Testing the tolerance in both directions still
			// accepts it.
			if (c * (1 + EPS) + EPS > E && E * (1 + EPS) + EPS > c)
				return c; // output due at the end of the interval
		}
		else if (S > t)
			return S; // interval has not begun
	}
	return LARGEST_TIME;
}


bool OutputGrid::isActive(double t) const {
	for (const Interval & iv : m_intervals) {
		const double S = iv.m_para[Interval::P_Start].m_value;
		const double E = iv.endTime();
		const double D = iv.m_para[Interval::P_StepSize].m_value;
		// A time on the border of two intervals belongs to both, so a miss in one must not end the
		// search. With 0 to 100 in steps of 30 followed by an interval from 100, t = 100 misses 90
		// in the first and matches the start of the second.
		if (!(before(S, t) && before(t, E)))
			continue;
		if (t < S || !(D > 0))
			continue;
		const double k = std::floor((t - S) / D);
		const double tk = S + k * D;
		if (tk * (1 + EPS) + EPS > t && t * (1 + EPS) + EPS > tk)
			return true;
	}
	return false;
}

} // namespace VALLORN
