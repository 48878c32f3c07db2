/*	A named vector of values with one unit.

	All values of a UnitVector are in its unit. Converting the vector converts all
	values in place (adding a constant, multiplying by a factor, or the logarithmic
	and square-root conversions) and then sets the target unit. Discretisation
	steps, climate time series and chart data are held this way.
*/
#ifndef KOR_UnitVectorH
#define KOR_UnitVectorH

#include <iosfwd>
#include <string>
#include <vector>

#include "KOR_Unit.h"

namespace KOR {

/*! Values with one unit. Plain value type. */
class UnitVector {
public:
	/*! Empty name, unit "undefined", no values. */
	UnitVector() = default;
	/*! The values of the range [first, last) in the given unit; empty name. */
	template <typename InputIt>
	UnitVector(InputIt first, InputIt last, const Unit & unit) :
		m_unit(unit), m_values(first, last)
	{}

	/*! Converts all values in place into the target unit, then holds that unit. Nothing
		happens when the target is the current unit. Throws the unit list's relation errors
		(e.g. "Can't relate unit [m] to [s]!") and the errors of convert_special(); on failure
		values and unit stay unchanged.
	*/
	void convert(const Unit & target);

	/*! Converts one value from the vector's unit into the target unit, treating the
		logarithmic units leniently: log values at or below -50 map to exactly 1e-50 (and
		base values at or below 1e-50 to exactly -50), so concentrations of zero stay
		representable. Throws "Conversion error (square-root of negative number)!"
		("[UnitVector::convert_special]") for a negative value converted to "sqrt(s)"
		or "sqrt(h)"; the value is unchanged then.
	*/
	void convert_special(const Unit & target, double & value) const;

	/*! Reads blank-separated numbers and an optional trailing unit name ("1 2 3 g/m3").
		Every word that is a complete number is a value; the first other word ends the values
		and is the unit name. With takeUnit the vector takes that unit and is converted into its
		base unit, so it always ends in the base unit; without takeUnit a trailing word sets the
		unit to "undefined". Without trailing word the unit stays as it was.
		Throws ("[UnitVector::read]") "Error reading vector data. String was empty or did not
		contain any values (started with string or similar)!" (values then empty) and
		"Invalid vector unit '%1'!" (values read, unit unchanged).
	*/
	void read(const std::string & text, bool takeUnit);

	/*! Removes all values and sets the unit to "undefined"; the name stays. */
	void clear();

	/*! count copies of value, in the named unit (throws "Unit '%1' not found." ("[Unit::set]")
		for unknown names; the vector is unchanged then).
	*/
	void resize(unsigned int count, double value, const std::string & unitName);

	/*! Writes indent blanks, every value followed by one blank (in the stream's current number
		format) and, with writeUnit, the unit name directly behind the last blank. No line end.
		A standard exception while writing is reported as error message and thrown as
		"Error writing unit vector!" ("[UnitVector::write]").
	*/
	void write(std::ostream & out, unsigned int indent, bool writeUnit) const;

	/*! The text write() gives with indentation 0 and default number format ("0.01 0.02 m"
		written as "0.01 0.02 " followed by "m").
	*/
	std::string toString(bool writeUnit = true) const;

	/*! Number of values. */
	std::size_t size() const { return m_values.size(); }
	/*! True when there are no values. */
	bool empty() const { return m_values.empty(); }

	/*! True when the units differ, the numbers of values differ or any pair of values is not
		equal (a NaN is unequal to everything). Names are not compared.
	*/
	bool operator!=(const UnitVector & other) const;
	/*! Negation of operator!=. */
	bool operator==(const UnitVector & other) const { return !operator!=(other); }

	/*! Name (keyword); may be empty. */
	std::string			m_name;
	/*! The unit of all values. */
	Unit				m_unit;
	/*! The values, in m_unit. */
	std::vector<double>	m_values;
};

} // namespace KOR

#endif // KOR_UnitVectorH
