/*	Dimension check of a value's unit against the unit the value must be converted to.

	A reader that knows the unit a parameter must have (from a keyword list or from the
	kind of the element it reads) calls requireUnitDimension() with the unit the file
	gives: a unit of the same dimension (kJ/kgK for J/kgK, C for K) passes and converts
	as before, a unit of another dimension (W/mK where W/m2K belongs) is an error that
	names the parameter, the unit given and the unit expected; the callers add the file.
*/
#ifndef KOR_UnitDimensionH
#define KOR_UnitDimensionH

#include <string>

namespace KOR {

/*! True when both names are units of the list with the same base unit (a value in one converts
	to the other). An unknown unit name gives false. Never throws.
*/
bool sameUnitDimension(const std::string & given, const std::string & expected);

/*! Throws KOR::Exception "Parameter '%1' is given in unit '%2', which does not convert to the
	expected unit '%3'." (with funcId) when the given unit is not of the expected unit's dimension.
	Nothing is checked when expected is empty (the value has no fixed unit) or not a unit of the
	list, or when given is empty or not a unit of the list (the reader that converts the value
	reports a missing or unknown unit itself).
*/
void requireUnitDimension(const std::string & parameter, const std::string & given, const std::string & expected,
						  const char * funcId);

} // namespace KOR

#endif // KOR_UnitDimensionH
