/*	Allowed ranges of the input values of a project object, as tables.

	Each object type (boundary condition, simulation interval, solver settings, ...) lists
	its parameters with their physical or plausible range in one table; one function checks
	a parameter array against such a table at set-up, so that a NaN, a negative value where
	the quantity cannot be negative, or a value beyond anything physical stops the run with
	a message that names the parameter, the object and the value, before any step.
*/
#ifndef VALLORN_ParameterRangesH
#define VALLORN_ParameterRangesH

#include <cstddef>
#include <string>

namespace KOR {
class Parameter;
}

namespace VALLORN {

/*! Limit kinds of a ParameterRange. */
enum RangeLimit {
	RL_None,		///< no limit on this side
	RL_Included,	///< the limit itself is allowed
	RL_Excluded		///< the limit itself is refused
};

/*! The allowed range of one parameter of an object: every given value must be a finite
	number within the limits, which are given in the range's unit.
*/
struct ParameterRange {
	int				para;		///< index in the object's parameter array
	RangeLimit		lowKind;
	double			low;		///< lower limit in unit
	RangeLimit		highKind;
	double			high;		///< upper limit in unit
	/*! Unit of the limits (the parameter's value is converted into it); nullptr for a
		parameter whose unit depends on the object's type: the limits are then in its base
		unit, which matters only for limits other than 0.
	*/
	const char *	unit;
};

/*! Checks the given parameters of an object against a range table; parameters without
	name (not given) are skipped.
	\param paras The object's parameter array, indexed by ParameterRange::para.
	\param objectKind What the object is, as a user reads it ("boundary condition").
	\param objectName The object's name in the project.
	Throws KOR::Exception (funcId) "Parameter '%1' of %2 '%3' is %4 %5: it must be %6." with
	the value in the unit the file gave, or "Parameter '%1' of %2 '%3' is not a finite number."
	or, for a unit that cannot be converted into the range's unit, "Parameter '%1' of %2 '%3'
	has the unit '%4', which cannot be converted into '%5'.".
*/
void checkParameterRanges(const KOR::Parameter * paras, const ParameterRange * first, const ParameterRange * last,
						  const char * objectKind, const std::string & objectName, const char * funcId);

/*! The same for a table given as array. */
template <std::size_t N>
void checkParameterRanges(const KOR::Parameter * paras, const ParameterRange (&table)[N],
						  const char * objectKind, const std::string & objectName, const char * funcId)
{
	checkParameterRanges(paras, table, table + N, objectKind, objectName, funcId);
}

/*! The rule of a range as a user reads it, e.g. ">= 0 W/m2K and <= 1e+06 W/m2K". */
std::string rangeRuleText(const ParameterRange & range);

} // namespace VALLORN

#endif // VALLORN_ParameterRangesH
