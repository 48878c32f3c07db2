/*	Schedules: switching something on during chosen time intervals.

	Boundary conditions, field conditions and other definitions refer to a schedule by
	its name. The source modules and the air flow solver ask isActive() at every model
	evaluation, so the test walks the few intervals once and allocates nothing.
*/
#ifndef VALLORN_ScheduleH
#define VALLORN_ScheduleH

#include <string>
#include <vector>

#include "VALLORN_Interval.h"

class TiXmlElement;

namespace VALLORN {

/*! A named, switchable list of intervals. Plain value type: copies copy all intervals. */
class Schedule {
public:
	/*! Empty name, enabled, no intervals. */
	Schedule() = default;

	/*! Reads a schedule element: required attributes "name" and "enabled" ("true" or "1" is on,
		any other text off), and one or more "Interval" children that are appended to m_intervals.
		Throws KOR::Exception ("[Schedule::readXML]") "Missing attribute 'name' in 'Schedule' element.",
		"Missing attribute 'enabled' in 'Schedule' element." and "Expected element 'Interval' in
		'Schedule' element." (another child, or no interval at all); interval errors pass unchanged.
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends a "Schedule" element (attributes "name", "enabled") with one "Interval" per interval. */
	void writeXML(TiXmlElement * parent) const;

	/*! True when the schedule is enabled and t lies in one of its intervals (both ends included,
		with a relative and absolute tolerance of 1e-12), or when the last interval is open (neither
		End nor a non-zero Duration) and has started. Const, allocates nothing.
		\param t Simulation time in seconds.
	*/
	bool isActive(double t) const;

	/*! ID name by which definitions refer to the schedule. */
	std::string				m_name;
	/*! A disabled schedule is never active. */
	bool					m_enabled = true;
	/*! The intervals in file order. */
	std::vector<Interval>	m_intervals;
};

} // namespace VALLORN

#endif // VALLORN_ScheduleH
