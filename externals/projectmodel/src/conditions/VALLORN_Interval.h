/*	A time span of the project.

	An interval is given by a start and either an end or a duration, with an optional
	step size that only the owners of the interval use. Schedules, output grids and the
	simulation interval of the Init section hold intervals; they read them from an
	element whose children are "KOR:Parameter" elements, check them and ask for their
	end time. All values are held in seconds (the base unit of their time unit).
*/
#ifndef VALLORN_IntervalH
#define VALLORN_IntervalH

#include "KOR_Parameter.h"

class TiXmlElement;

namespace KOR {
class Unit;
}

namespace VALLORN {

/*! A time span: Start and End, or Start and Duration, plus an optional StepSize.
	A parameter counts as given when its name is not empty. Plain value type.
*/
class Interval {
public:
	/*! Parameters, keyword category "Interval::para_t". */
	enum para_t {
		P_Start,		///< Start time point.
		P_End,			///< End time point.
		P_Duration,		///< Length of the interval (alternative to P_End).
		P_StepSize,		///< Step size within the interval (used by the owners only).
		NUM_P
	};

	/*! Start given with 0 in the unit "d"; End, Duration and StepSize not given. */
	Interval();

	/*! Reads the interval from an element whose children are all "KOR:Parameter" elements
		named by "Interval::para_t" keywords (values converted from their units into seconds).
		Parameters not named in the element keep their values.
		Throws KOR::Exception ("[Interval::readXML]") "Expected element 'KOR:Parameter' in
		'Interval' element." for another child, and "<cause>\nError reading KOR:Parameter element
		in 'Interval' element." for any failure while reading one parameter (unknown keyword,
		unknown unit, element errors).
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an "Interval" element with one "KOR:Parameter" per given parameter in index
		order (values in their units); a Start of 0 d is left out, as the reader assumes it.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Checks the parameters in a fixed order and throws KOR::Exception
		("[Interval::checkParameters]") at the first fault: Start missing or negative, both End
		and Duration, a negative Duration, neither End nor Duration, a negative End, End before Start.
	*/
	void checkParameters() const;

	/*! End time in seconds: Start + Duration when Duration is given, else the value of End. */
	double endTime() const;

	/*! Length in seconds: endTime() - Start. */
	double duration() const;

	/*! Sets Start and Duration (each named by its keyword) from two values in one unit;
		End is left as it is.
		\param start Start time point in unit.
		\param duration Duration in unit.
		\param unit Time unit of both values (converted into seconds).
	*/
	void setStartAndDuration(double start, double duration, const KOR::Unit & unit);

	/*! True when any of the four parameters differs (KOR::Parameter::operator!=). */
	bool operator!=(const Interval & other) const;
	/*! Negation of operator!=. */
	bool operator==(const Interval & other) const { return !operator!=(other); }

	/*! The parameters, indexed by para_t; values in seconds. */
	KOR::Parameter	m_para[NUM_P];
};

} // namespace VALLORN

#endif // VALLORN_IntervalH
